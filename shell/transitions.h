#pragma once
// Animated screen changes: the old picture fades, slides, is pushed or zooms
// away over the new screen. The game's own screens change at once; the two
// test screens room_test1 and room_test2 show every kind.
#include <string>

#include "platform/runtime.h"

namespace velmora {

inline constexpr int kTransitionKinds = 12;

// One running transition; it lives across the screen change it makes.
class sys_transition : public Entity {
  VELMORA_KIND(sys_transition, Entity)
  std::string next_room;
  int transition_kind = 0;  // the effect, 0..11
  double length = 30;       // frames
  Color color = c_black;    // of the fade through a colour (kind 0)
  bool jam = true;          // pending input is cleared every frame while it runs
  int current_step = 0;
  int surface_from = 0, surface_to = 0;
  bool changed = false;  // the target screen has been asked for

  void create() override;
  void begin_step() override;
  void draw() override;
  void destroy_event() override;
};

// Changes to `room` with the effect `kind`; a length above 0, a colour of 0
// or more and a jam flag of 0 or 1 replace the defaults (30 frames, black,
// input cleared). A kind outside 0..11 changes the screen at once; a
// transition asked while one runs is ignored.
void room_goto_transition(const std::string& room, int kind, double length = -1, long color = -1,
                          int jam = -1);

// The test screens' controller: the space key changes screen with the next kind.
class obj_test_controller : public Entity {
  VELMORA_KIND(obj_test_controller, Entity)
  int next_transition = 0;
  void create() override;
  void step() override;
  void draw() override;
};

void register_transitions();

}  // namespace velmora
