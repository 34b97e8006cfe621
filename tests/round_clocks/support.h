#pragma once
#include "tests/support/board.h"
// Shared set-up of the clock and computer tests: a booted game, a board of
// our choosing and a room entered directly.
#include <string>
#include <vector>

#include "startup/globals.h"
#include "tests/support/harness.h"

namespace velmora::test {

// A board of up to three answers, as the draw would leave it.

// Music and sound on or off, as the sound switch leaves them.
void set_sound(bool on);
// Enters `room` directly (one frame stepped: the entry's frame).
void enter(Harness& h, const std::string& room);

}  // namespace velmora::test
