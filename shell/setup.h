#pragma once
// The set-up of a local game: the free-play choice, players and names, mode,
// the computer's level and the themes.
#include <string>

#include "shell/controls.h"
#include "startup/room_names.h"

namespace velmora {

// --- pre_modos ---
class obj_btn_fases_classico : public Botao {
  VELMORA_KIND(obj_btn_fases_classico, Botao)
  obj_btn_fases_classico();
  void on_tap() override;
};
class obj_btn_fases : public Botao {
  VELMORA_KIND(obj_btn_fases, Botao)
  obj_btn_fases();
  void on_tap() override;
};

// Resumes the saved game straight into the letter room; nothing when none can be played.
class obj_btn_jogo_salvo : public Botao {
  VELMORA_KIND(obj_btn_jogo_salvo, Botao)
  obj_btn_jogo_salvo();
  void on_tap() override;
};
// Adds the themes 1 to 19 to the list, and nothing else.
class obj_btn_jogar : public Botao {
  VELMORA_KIND(obj_btn_jogar, Botao)
  obj_btn_jogar();
  void on_tap() override;
};

// --- jogadores ---
class obj_jogadores : public Entity {
  VELMORA_KIND(obj_jogadores, Entity)
  void create() override;
};
class obj_1jogador : public Botao {
  VELMORA_KIND(obj_1jogador, Botao)
  void create() override;
  void on_tap() override;
};
class obj_vs_ia : public Botao {
  VELMORA_KIND(obj_vs_ia, Botao)
  void create() override;
  void on_tap() override;
};

// Two to four players, asking every name with a blocking prompt in turn.
class BotaoJogadoresBloqueante : public Botao {
 public:
  virtual int players() const = 0;
  void create() override;
  void on_tap() override;
};
class obj_2jogadores : public BotaoJogadoresBloqueante {
  VELMORA_KIND(obj_2jogadores, BotaoJogadoresBloqueante)
  int players() const override { return 2; }
};
class obj_3jogadores : public BotaoJogadoresBloqueante {
  VELMORA_KIND(obj_3jogadores, BotaoJogadoresBloqueante)
  int players() const override { return 3; }
};
class obj_4jogadores : public BotaoJogadoresBloqueante {
  VELMORA_KIND(obj_4jogadores, BotaoJogadoresBloqueante)
  int players() const override { return 4; }
};

// Two to four players, with every name prompt open at once.
class BotaoJogadoresAssincrono : public Botao {
 public:
  enum Timer { kSeguir = 1 };       // every name is in: on to the themes
  int pNome[4] = {-1, -1, -1, -1};  // pNome1 to pNome4: the open requests
  bool answered[4] = {false, false, false, false};
  bool last_named = false;  // the last player's answer gave a name
  virtual int players() const = 0;
  void create() override;
  void on_tap() override;
  void async_dialog(const AsyncEvent& e) override;
  void alarm_event(int i) override;
};
class obj_2jogadores1 : public BotaoJogadoresAssincrono {
  VELMORA_KIND(obj_2jogadores1, BotaoJogadoresAssincrono)
  int players() const override { return 2; }
};
class obj_3jogadores1 : public BotaoJogadoresAssincrono {
  VELMORA_KIND(obj_3jogadores1, BotaoJogadoresAssincrono)
  int players() const override { return 3; }
};
class obj_4jogadores1 : public BotaoJogadoresAssincrono {
  VELMORA_KIND(obj_4jogadores1, BotaoJogadoresAssincrono)
  int players() const override { return 4; }
};

// --- modos ---
class obj_marca_parada : public Entity {
  VELMORA_KIND(obj_marca_parada, Entity)
  void create() override;
  void draw() override {}
};
// Slides in from one side until it meets the stopper mark.
class BotaoDeslizante : public Botao {
 public:
  int dir = 1;  // +1 from the left, -1 from the right
  void step() override;
};
class obj_btn_classico : public BotaoDeslizante {
  VELMORA_KIND(obj_btn_classico, BotaoDeslizante)
  obj_btn_classico();
  void on_tap() override;
};
class obj_btn_classico1 : public obj_btn_classico {
  VELMORA_KIND(obj_btn_classico1, obj_btn_classico)
};
class obj_btn_tempo : public BotaoDeslizante {
  VELMORA_KIND(obj_btn_tempo, BotaoDeslizante)
  obj_btn_tempo();
  void on_tap() override;
};
class obj_btn_tempo1 : public obj_btn_tempo {
  VELMORA_KIND(obj_btn_tempo1, obj_btn_tempo)
};
class obj_btn_desafios1 : public BotaoDeslizante {
  VELMORA_KIND(obj_btn_desafios1, BotaoDeslizante)
  obj_btn_desafios1();
  void on_tap() override;
};
// The first layout's challenge button: sets the mode and stays.
class obj_btn_desafios : public BotaoDeslizante {
  VELMORA_KIND(obj_btn_desafios, BotaoDeslizante)
  obj_btn_desafios();
  void on_tap() override;
};

// --- dificuldade_pc ---
class BoxNivel : public Botao {
 public:
  void choose(const char* nivel);
};
class obj_box_pc_facil : public BoxNivel {
  VELMORA_KIND(obj_box_pc_facil, BoxNivel)
  obj_box_pc_facil() { sprite_index = "spr_box_pc_facil"; }
  void on_tap() override { choose(difficulty::facil); }
};
class obj_box_pc_medio : public BoxNivel {
  VELMORA_KIND(obj_box_pc_medio, BoxNivel)
  obj_box_pc_medio() { sprite_index = "spr_box_pc_medio"; }
  void on_tap() override { choose(difficulty::normal); }
};
class obj_box_pc_dificil : public BoxNivel {
  VELMORA_KIND(obj_box_pc_dificil, BoxNivel)
  obj_box_pc_dificil() { sprite_index = "spr_box_pc_dificil"; }
  void on_tap() override { choose(difficulty::dificil); }
};
class obj_box_pc_facil1 : public obj_box_pc_facil {
  VELMORA_KIND(obj_box_pc_facil1, obj_box_pc_facil)
};
class obj_box_pc_medio1 : public obj_box_pc_medio {
  VELMORA_KIND(obj_box_pc_medio1, obj_box_pc_medio)
};
class obj_box_pc_dificil1 : public obj_box_pc_dificil {
  VELMORA_KIND(obj_box_pc_dificil1, obj_box_pc_dificil)
};
class obj_robozinho_display11 : public Entity {
  VELMORA_KIND(obj_robozinho_display11, Entity)
  void create() override;
};
class obj_robozinho_display21 : public Entity {
  VELMORA_KIND(obj_robozinho_display21, Entity)
  void create() override;
};
class obj_robozinho_display31 : public Entity {
  VELMORA_KIND(obj_robozinho_display31, Entity)
  void create() override;
};

// --- temas ---
class obj_temas : public Entity {
  VELMORA_KIND(obj_temas, Entity)
  void create() override;
};
class BlocoTema : public Entity {
 public:
  int tema = 0;
  int ativo = 1;
  void create() override;
  void touch_release() override;
  void draw() override;
};
class obj_check_ativo : public BlocoTema {
  VELMORA_KIND(obj_check_ativo, BlocoTema)
};
class obj_check_ativo1 : public BlocoTema {
  VELMORA_KIND(obj_check_ativo1, BlocoTema)
  void create() override;
};
class obj_btn_continuar1 : public Botao {
  VELMORA_KIND(obj_btn_continuar1, Botao)
  obj_btn_continuar1();
  void on_tap() override;
};
class obj_btn_continuar : public Botao {
  VELMORA_KIND(obj_btn_continuar, Botao)
  obj_btn_continuar();
  void on_tap() override;
};

// A screen title painted as a sprite (set by the layout's creation code).
class obj_titulo : public Entity {
  VELMORA_KIND(obj_titulo, Entity)
};

// Every player-count button lifts the coins to this floor.
inline constexpr double kCoinFloor = 4;
// The prompt texts of the player names.
std::string player_question(int k);
// The wheel room of a local game of n players.
const char* wheel_room_for(double players);

void register_setup();

}  // namespace velmora
