#include "round/round.h"

#include "round/computer.h"
#include "round/feedback.h"
#include "round/mascot.h"

namespace velmora {
void register_round() {
  register_clocks_and_computer();
  register_feedback();
  register_letter_rooms();
  register_mascot();  // places itself in the letter rooms, so after them
  register_wheel_rooms();
}
}  // namespace velmora
