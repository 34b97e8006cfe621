/*
 * Shares one StandInLook, created with its callbacks empty on first call.
 */
#include "platform/stand_in_look.h"

namespace velmora {

StandInLook& stand_in_look() {
  static StandInLook look;
  return look;
}

}  // namespace velmora
