#pragma once
// A board as the word draw leaves it: answers on rows 1 to 3, their masks and
// letter count, every other board list empty.
#include <string>
#include <vector>

namespace velmora::test {
class Harness;

void put_board(const std::vector<std::string>& answers, int rodada = 1,
               const std::string& theme = "CASA");
// Enters `room` at the start of a turn: no letter waiting, the keys take taps.
void enter_turn(Harness& h, const std::string& room);
// The same into a letter room with the board already set; sound off unless asked.
void enter_letter_room(Harness& h, const std::string& room, bool sound = false);
}  // namespace velmora::test
