#pragma once
// Rock-paper-scissors against the made-up opponent, then the winner's choice
// of the duel's type. The opponent's sign and choice are the game's own draws.
#include <string>

#include "platform/runtime.h"
#include "shell/controls.h"

namespace velmora {

inline constexpr const char* kPedra = "pedra";
inline constexpr const char* kPapel = "papel";
inline constexpr const char* kTesoura = "tesoura";

// Who wins: 0 tie, 1 the first sign, 2 the second.
int jokenpo_vencedor(const std::string& a, const std::string& b);
// The sign that loses to `s`.
std::string jokenpo_perde_para(const std::string& s);

// The referee.
class obj_jokenpo : public Entity {
  VELMORA_KIND(obj_jokenpo, Entity)
 public:
  enum Timer {
    kResult = 0,          // 60 frames after the judging: replay, or on to the choice
    kTick = 1,            // the countdown
    kFillSign = 2,        // a player who did not choose in time
    kChoicePhase = 3,     // 5 frames after the result
    kSilentChoice = 4,    // the countdown reached 0 with no type chosen
    kOpponentChoice = 5,  // the opponent won and chooses
    kLeave = 6,           // to the duel room
  };
  static constexpr int kTickEvery = 30, kWaitPieces = 5, kShort = 5, kResultShown = 60,
                       kOpponentThinks = 75;

  std::string msg;
  int liberaJogo = 0, escolherModo = 0;
  int tempo = 6;
  std::string escolhaPlayer1, escolhaPlayer2;
  int vencedor = -1;
  int liberado = 0;

  void create() override;
  void step() override;
  void alarm_event(int i) override;
  void draw() override;

  // The choice for a side: a coin toss between the two types, once.
  void escolhe_modo();
  bool modo_escolhido() const;

 private:
  void tick();
  void judge();
  void begin_choice_phase();
  void move_pieces();
  void swap_marker();
  void draw_names() const;
};

// Brings the pieces out 30 frames after the screen starts.
class obj_server_or_cliente : public Entity {
  VELMORA_KIND(obj_server_or_cliente, Entity)
 public:
  enum Timer { kPieces = 0 };
  static constexpr int kWait = 30;
  void create() override;
  void alarm_event(int i) override;
  void draw() override {}
};

class PecaJokenpo : public Entity {
 public:
  std::string valor;
  double speed = 0;
  void move_towards(double tx, double ty, double v);
  void step() override;

 protected:
  void look(const char* sign);
};
// The player's pieces: a tap chooses.
class PecaJogador : public PecaJokenpo {
 public:
  void touch_release() override;
};
class obj_pedra : public PecaJogador {
  VELMORA_KIND(obj_pedra, PecaJogador)
 public:
  void create() override { look(kPedra); }
};
class obj_papel : public PecaJogador {
  VELMORA_KIND(obj_papel, PecaJogador)
 public:
  void create() override { look(kPapel); }
};
class obj_tesoura : public PecaJogador {
  VELMORA_KIND(obj_tesoura, PecaJogador)
 public:
  void create() override { look(kTesoura); }
};
// The opponent's pieces: greyed and turned, they only move.
class PecaAdversario : public PecaJokenpo {
 protected:
  void look_opponent(const char* sign);
};
class obj_pedra_des : public PecaAdversario {
  VELMORA_KIND(obj_pedra_des, PecaAdversario)
 public:
  void create() override { look_opponent(kPedra); }
};
class obj_papel_des : public PecaAdversario {
  VELMORA_KIND(obj_papel_des, PecaAdversario)
 public:
  void create() override { look_opponent(kPapel); }
};
class obj_tesoura_des : public PecaAdversario {
  VELMORA_KIND(obj_tesoura_des, PecaAdversario)
 public:
  void create() override { look_opponent(kTesoura); }
};

// The ring around the player's chosen piece.
class obj_circulo_verde : public Entity {
  VELMORA_KIND(obj_circulo_verde, Entity)
 public:
  void create() override;
};

// The two duel types: frame 0 not chosen, 1 chosen.
class BotaoTipoDuelo : public Botao {
 public:
  void create() override;
  void on_tap() override;
  bool escolhido() const { return image_index >= 1; }
  void marca() { image_index = 1; }

 protected:
  virtual bool rapido() const = 0;
};
class obj_btn_online_jogar_turnos : public BotaoTipoDuelo {
  VELMORA_KIND(obj_btn_online_jogar_turnos, BotaoTipoDuelo)
 public:
  obj_btn_online_jogar_turnos() { sprite_index = "spr_btn_online_jogar_turnos"; }

 protected:
  bool rapido() const override { return false; }
};
class obj_btn_online_jogar_rapido : public BotaoTipoDuelo {
  VELMORA_KIND(obj_btn_online_jogar_rapido, BotaoTipoDuelo)
 public:
  obj_btn_online_jogar_rapido() { sprite_index = "spr_btn_online_jogar_rapido"; }

 protected:
  bool rapido() const override { return true; }
};

void register_jokenpo();

}  // namespace velmora
