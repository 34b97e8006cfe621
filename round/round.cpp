#include "round/round.h"

namespace velmora {
void register_round() {
  register_letter_rooms();
  register_wheel_rooms();
}
}  // namespace velmora
