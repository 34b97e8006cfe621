#pragma once
// The small entities of the wheel rooms: stop controls, the back-to-game
// button, player boxes, the spin hint, the heart, the host and the life marks.
#include "platform/runtime.h"
#include "round/wheel.h"

namespace velmora {

// A tap ends the match: the saved game is closed, lives 0, the local game over.
class StopButton : public WheelRoomButton {
 public:
  void create() override;
  void touch_release() override;
  void draw() override;
};
// The stop button the controller disables while a touch may start a spin.
class obj_btn_parar : public StopButton {
  VELMORA_KIND(obj_btn_parar, StopButton)
};
// Its twin, outside the controller's reach.
class obj_btn_parar1 : public StopButton {
  VELMORA_KIND(obj_btn_parar1, StopButton)
};

// Stop control for screens without the wheel-room controller; keeps the lives.
class obj_parar_box : public Entity {
  VELMORA_KIND(obj_parar_box, Entity)
 public:
  double liberado = 1;
  void create() override;
  void touch_release() override;
};

// Back to the wheel room of the player count.
class obj_voltar_jogo : public Entity {
  VELMORA_KIND(obj_voltar_jogo, Entity)
 public:
  void create() override;
  void touch_release() override;
};

class obj_box_jogador1 : public Entity {
  VELMORA_KIND(obj_box_jogador1, Entity)
 public:
  void create() override;
};
class obj_box_jogador11 : public Entity {
  VELMORA_KIND(obj_box_jogador11, Entity)
 public:
  void create() override;
};
class obj_box_jogador2 : public Entity {
  VELMORA_KIND(obj_box_jogador2, Entity)
 public:
  void create() override;
};
// Which player a box belongs to (1 to 4; 0 for none).
int box_player(const Entity& box);
// Gives the active player's box its highlighted frame, the others the plain one.
void highlight_active_box();

// The small boxes of three and four players.
class SmallPlayerBox : public Entity {
 public:
  void create() override;
};
class obj_box_jogador_peq_1 : public SmallPlayerBox {
  VELMORA_KIND(obj_box_jogador_peq_1, SmallPlayerBox)
};
class obj_box_jogador_peq_2 : public SmallPlayerBox {
  VELMORA_KIND(obj_box_jogador_peq_2, SmallPlayerBox)
};
class obj_box_jogador_peq_3 : public SmallPlayerBox {
  VELMORA_KIND(obj_box_jogador_peq_3, SmallPlayerBox)
};
class obj_box_jogador_peq_4 : public SmallPlayerBox {
  VELMORA_KIND(obj_box_jogador_peq_4, SmallPlayerBox)
};

// The pointing hand that invites the swipe: shows 85 frames, hides 120.
class obj_hand_arrow : public Entity {
  VELMORA_KIND(obj_hand_arrow, Entity)
 public:
  enum Timer { kMostrar = 0, kEsconder = 1 };
  void create() override;
  void alarm_event(int i) override;
};

// A still heart, one-player games only.
class obj_heart : public Entity {
  VELMORA_KIND(obj_heart, Entity)
 public:
  void create() override;
};

// The show's host: a short gesture one frame after entry, then every 140 frames.
class obj_grumel : public Entity {
  VELMORA_KIND(obj_grumel, Entity)
 public:
  enum Timer { kGesto = 0, kParar = 1 };
  void create() override;
  void alarm_event(int i) override;

 private:
  bool gestures_ = false;  // false until the first gesture has found its own picture
};

// One of the four life marks of a single player: frame 0 free, 1 a life lost.
class obj_marca_erro : public Entity {
  VELMORA_KIND(obj_marca_erro, Entity)
 public:
  void create() override;
};

// Kinds with no behaviour that the controller removes: per-board marks and
// the spin-again token displays.
class obj_erro : public Entity {
  VELMORA_KIND(obj_erro, Entity)
};
class obj_rodinha : public Entity {
  VELMORA_KIND(obj_rodinha, Entity)
};
class obj_display_rodar_de_novo : public Entity {
  VELMORA_KIND(obj_display_rodar_de_novo, Entity)
};

void register_wheel_buttons();  // kinds and sprites

}  // namespace velmora
