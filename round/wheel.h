#pragma once
// The prize wheel obj_roda and the wheel rooms' controller obj_controll.
// Other entities drive the wheel through its fields: a force in rotateForce
// spins it, liberado = 0 freezes it, timer 1 frees it again 5 frames later.
#include <string>

#include "platform/color.h"
#include "platform/runtime.h"

namespace velmora {

class Canvas;

// A wheel-room button that the controller disables while a touch may be
// starting a spin (the stop button, the save-and-exit button, the
// rewarded-video button): derive from it with VELMORA_KIND(obj_x, WheelRoomButton).
class WheelRoomButton : public Entity {
 public:
  double liberado = 1;  // 1 = accepts a tap
};

// The sectors, in the order in which they reach the pointer as the angle grows.
inline constexpr int kSectors = 10;
inline constexpr double kSectorDegrees = 36;
// Angle (degrees) at which sector 0 (the 500) ends; sector i ends 36 degrees later each.
inline constexpr double kFirstBound = 17.04;
// Value of each sector; 0 is the special sector.
inline constexpr int kSectorValue[kSectors] = {500, 400, 300, 0, 200, 400, 200, 300, 100, 200};
inline constexpr int kSpecialSector = 3;

// The sector under the pointer for a stop position (angle / 24), 0..9:
// the first bound the position does not exceed, past the last bound sector 0.
int sector_at(double stopPosition);
// Its value: 100..500, 0 for the special sector.
inline int sector_value(double stopPosition) { return kSectorValue[sector_at(stopPosition)]; }

// The wheel's art (the face for one player reads "PERDE TUDO", the other "PASSA A VEZ").
Color sector_color(int sector);
inline constexpr int kWheelRadius = 250;  // sectors' radius in spr_roda
void paint_wheel(Canvas& c, int face);

class obj_roda : public Entity {
  VELMORA_KIND(obj_roda, Entity)
 public:
  double rotateForce = 0;  // degrees this frame; 0.7 less after each turning frame
  double spinning = 0;
  double liberado = 1;  // 0 = frozen: no turning, stopping or reading
  double stopPosition = 0;
  double result = 0;  // -1 between a stop and its reading; then the outcome

  // The rotation angle is image_angle (growing angles turn counter-clockwise).
  double angle() const { return image_angle; }
  // No force waiting, not turning and not about to leave for the letter room.
  bool at_rest() const { return spinning == 0 && rotateForce <= 0 && alarm[kIrLetras] == -1; }

  enum Timer {
    kLiberar = 1,    // the wheel may turn again
    kIrLetras = 11,  // on to the letter room after the sector's reaction
  };
  void create() override;
  void step() override;
  void alarm_event(int i) override;
  // Frees a frozen wheel `frames` from now (the duel's taunt picker, when it closes).
  void free_after(int frames) { alarm[kLiberar] = frames; }

 private:
  void read_sector();
  void value_sector(int value);
  void special_one_player();
  void special_pass();
};

// The turn arrow beside the active player's box (no behaviour of its own).
class obj_arrow : public Entity {
  VELMORA_KIND(obj_arrow, Entity)
 public:
  void create() override;
};

// The mosquito's +250: rises 4 px a frame until the room is left.
class obj_250_pontos : public Entity {
  VELMORA_KIND(obj_250_pontos, Entity)
 public:
  void create() override;
  void step() override;
};

class obj_controll : public Entity {
  VELMORA_KIND(obj_controll, Entity)
 public:
  double drag_start = 0;  // x of the press that began the swipe; 0 = none under way
  double drag_end = 0;
  double mostraNome1 = 1, mostraNome2 = 1;
  double posxArrow1 = 648, posyArrow1 = 26, posxArrow2 = 648, posyArrow2 = 406;
  double distancia = 0;
  double xMin = 610, yMin = 570;

  enum Timer {
    kBotoes = 1,           // the room's buttons answer again
    kPerdeuTudo = 2,       // the lose-everything call
    kPassaVez = 3,         // the pass call
    kLiberarRoda = 4,      // after a call: the wheel turns again
    kGiroComputador = 10,  // the computer's spin
  };
  void create() override;
  void step() override;
  void alarm_event(int i) override;
  void draw() override;
  // The wheel took a sector that calls out (the wheel stays frozen until the call ends).
  void call_lose_everything() { alarm[kPerdeuTudo] = 1; }
  void call_pass() { alarm[kPassaVez] = 1; }

  // Force of a spin from a swipe's distance (a leftward swipe is positive).
  static double swipe_force(double distance);
  static constexpr double kForcePerPixel = 0.066;

 private:
  void entry();
  void lay_out_players();
  void swipe();
  void set_buttons(double liberado);
};

// An opponent's figure standing in a wheel room (the duel gives one) reacts
// to a pass of the turn.
class PassReaction {
 public:
  virtual ~PassReaction() = default;
  virtual void react_to_pass() = 0;
};

// Where the arrow stands beside player n (1..4) in the current room, for the
// player count; false when there is no place for that player.
bool arrow_place(int player, double& x, double& y, bool after_pass);

// Entities of the room that are exactly of `kind` (not of a kind derived from it).
Entity* find_exact(const std::string& kind);

void register_wheel();       // obj_roda, obj_arrow, obj_250_pontos and their sprites
void register_wheel_room();  // obj_controll
}  // namespace velmora
