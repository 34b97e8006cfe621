#pragma once
// The computer's robot figure and the wheel's decorations.
#include <cstddef>

#include "platform/runtime.h"

namespace velmora {

// Shows what the computer did last (gAcaoRobo, read once at creation).
class obj_robozinho : public Entity {
  VELMORA_KIND(obj_robozinho, Entity)
 public:
  enum Timer {
    kDesanimar = 0,  // the miss animation, played once and held on its frame 14
    kEsperar = 1,    // back to waiting
  };
  void create() override;
  // A turn passed on the wheel: the computer's own slumps it, the player's sets it waiting.
  void react_to_pass(bool computers_turn) { alarm[computers_turn ? kDesanimar : kEsperar] = 5; }
  void step() override;
  void alarm_event(int i) override;
  void animation_end() override;
  // The computer's turn in the letter room: it thinks until its letter is checked.
  void think();

 private:
  bool thinking_ = false;
  std::size_t letters_at_think_ = 0;  // the letters checked when it began to think
};

class obj_ponteiro1 : public Entity {
  VELMORA_KIND(obj_ponteiro1, Entity)
 public:
  void create() override;
};
class obj_roda_luzes1 : public Entity {
  VELMORA_KIND(obj_roda_luzes1, Entity)
 public:
  void create() override;
};
// Decorative wheels that turn 5 degrees a frame without end.
class obj_roda_display : public Entity {
  VELMORA_KIND(obj_roda_display, Entity)
 public:
  void create() override;
  void step() override;
};
class obj_roda_no_ads : public Entity {
  VELMORA_KIND(obj_roda_no_ads, Entity)
 public:
  void create() override;
  void step() override;
};

void register_robot();  // the robot, the decorations and their sprites

}  // namespace velmora
