#pragma once
// Shared set-up of the letter-room tests: a booted game with a board of our choosing.
#include <string>
#include <vector>

#include "startup/globals.h"
#include "tests/support/board.h"
#include "tests/support/harness.h"

namespace velmora::test {

// A board of up to three answers, as the draw would leave it.
void set_board(const std::vector<std::string>& answers, const std::string& theme = "CASA",
               int rodada = 1);

}  // namespace velmora::test
