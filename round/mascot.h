#pragma once
// The mascot companion: the player's piggy bank beside the board. Coins fall
// into it, it explains itself once, and in the letter rooms it sells letters.
// Timer 0 (one coin) and timer 5 (a coin shower) are started by others.
#include <string>

#include "platform/runtime.h"
#include "round/wheel.h"
#include "startup/rewarded_video.h"
#include "startup/room_names.h"

namespace velmora {

// The mascot and its balloons share one layer over the board and the wheel
// room's names; the dim overlay lies just behind them.
inline constexpr int kMascotDepth = -300;
inline constexpr int kOverlayDepth = -290;

// A bought letter's price: 1 coin with the bat, else 2.
double preco_letra();

class obj_porco : public Entity {
  VELMORA_KIND(obj_porco, Entity)
 public:
  enum Timer {
    kMoedaRoda = 0,    // one coin for the wheel's 500 sector
    kVoar = 1,         // a bought letter: fly to its cell
    kVoltar = 2,       // back to the resting place
    kChuvaMoedas = 5,  // the video's coins, five in a row
    kRevelar = 10,     // at the cell: show the letter
    kLiberar = 11,     // rested: touch is free again
  };
  void create() override;
  void step() override;
  void alarm_event(int i) override;
  void draw() override;
  void touch_release() override;
  // The wheel stopped on 500: a coin drops soon.
  void reward_wheel_coin() { alarm[kMoedaRoda] = 5; }
  // A watched video paid its coins: they rain down one by one.
  void rain_video_coins() { alarm[kChuvaMoedas] = 5; }

  double voando = 0;
  double xVoar = 0, yVoar = 0;
  double coinsAnim = 0;
  double IndexPalavraEscolhida = 0;  // the bought letter's word, 0 to 2
  double posDescoberta = 0;          // its cell in that word, from 1
  std::string letraDraw;
  double vspeed = 0;  // the pernilongo's bob

  // Where the mascot rests in the letter rooms.
  static constexpr double kRestX = 1202, kRestY = 599;

 protected:
  // The twin's differences.
  virtual bool tutorial_in_letter_rooms() const { return false; }
  virtual bool sells_in(const std::string& room) const;
  virtual void refusal_place(double& bx, double& by) const;
  virtual void after_coins() {}
  // The bars that turn this mascot's bob.
  virtual const char* bar_kind() const { return "obj_mascote_colisao"; }

 private:
  void look(bool flying);
  void balloon_place(double& bx, double& by) const;
  void wheel_room_tap();
  void buy_letter();
  void fly();
  void bob();
  void reveal();
  void drop_coin();
  template <class Balloon>
  void refuse();

  double rest_x_ = kRestX, rest_y_ = kRestY;
  bool bars_checked_ = false;
  bool busy_ = false;  // a purchase under way, from the payment to the unlock
};

// The twin: its tutorial shows in every room, it sells only in `responder`,
// its refusals stand elsewhere, and its coins count toward the coin achievements.
class obj_porco1 : public obj_porco {
  VELMORA_KIND(obj_porco1, obj_porco)
 protected:
  bool tutorial_in_letter_rooms() const override { return true; }
  bool sells_in(const std::string& room) const override { return room == rooms::responder; }
  void refusal_place(double& bx, double& by) const override;
  void after_coins() override;
  const char* bar_kind() const override { return "obj_mascote_colisao1"; }
};

// What every balloon of the mascot has: a tail towards its mascot, and a fade.
class MascotBalloon : public Entity {
 public:
  enum Timer { kSumir = 0 };  // starts the fade
  void create() override;
  void step() override;
  void draw() override;
  void start_fade() { fading_ = true; }

  int mascot_id = 0;  // the mascot the tail points at

 protected:
  virtual void draw_content() {}
  bool fading_ = false;
  long born_ = 0;  // the frame it came up in
};

// Frame 0: the coin balloon (fades after 45 frames; any later release closes it).
// Frames 1 to 3: the tutorial's pages; each release turns one.
class obj_balao_msg : public MascotBalloon {
  VELMORA_KIND(obj_balao_msg, MascotBalloon)
 public:
  void create() override;
  void step() override;
  void alarm_event(int i) override;
  void start_tutorial();
  bool tutorial() const { return tutorial_; }

 protected:
  void draw_content() override;

 private:
  bool tutorial_ = false;
};

// The refusal balloons: they fade 60 frames after they came up; a tap closes them.
class RefusalBalloon : public MascotBalloon {
 public:
  void create() override;
  void alarm_event(int i) override;
  void touch_release() override;
};
class obj_balao_msg_nao_posso_ajudar : public RefusalBalloon {
  VELMORA_KIND(obj_balao_msg_nao_posso_ajudar, RefusalBalloon)
 public:
  void create() override;
};
class obj_balao_msg_sem_moedas : public RefusalBalloon {
  VELMORA_KIND(obj_balao_msg_sem_moedas, RefusalBalloon)
 public:
  void create() override;
};

// The dim overlay behind the tutorial.
class obj_fundo_preto : public Entity {
  VELMORA_KIND(obj_fundo_preto, Entity)
 public:
  void create() override;
};

// Invisible bars above and below the mascot that turn its bob round.
class obj_mascote_colisao : public Entity {
  VELMORA_KIND(obj_mascote_colisao, Entity)
 public:
  void create() override;
};
class obj_mascote_colisao1 : public obj_mascote_colisao {
  VELMORA_KIND(obj_mascote_colisao1, obj_mascote_colisao)
};

// The letter rooms' buy-a-letter button: the mascot's own tap.
class obj_btn_comprar_letra : public Entity {
  VELMORA_KIND(obj_btn_comprar_letra, Entity)
 public:
  void create() override;
  void touch_release() override;
};

// The wheel rooms' rewarded-video button. It pays only the videos it asked for.
class obj_btn_video1 : public WheelRoomButton {
  VELMORA_KIND(obj_btn_video1, WheelRoomButton)
 public:
  enum Timer { kPagar = 1 };  // the reward was granted and saved: let the mascot pay
  void create() override;
  void touch_release() override;
  void async_social(const AsyncEvent& ev) override;
  void alarm_event(int i) override;
  void draw() override;

  // The last answer, as the advert network told it.
  RespostaVideo resposta;
};

// Kinds and pictures; call before the rooms are entered.
void register_mascot();

}  // namespace velmora
