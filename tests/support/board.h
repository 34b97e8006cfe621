#pragma once
// A board as the word draw leaves it: answers on rows 1 to 3, their masks and
// letter count, every other board list empty.
#include <string>
#include <vector>

namespace velmora::test {
void put_board(const std::vector<std::string>& answers, int rodada = 1,
               const std::string& theme = "CASA");
}
