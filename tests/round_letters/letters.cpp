#include "tests/round_letters/letters.h"
#include "tests/support/board.h"

#include "platform/utf8.h"
#include "round/match.h"

namespace velmora::test {

void set_board(const std::vector<std::string>& answers, const std::string& theme, int rodada) {
  double sortea = G().gSortea;  // these boards leave the next draw as it was
  put_board(answers, rodada, theme);
  G().gSortea = sortea;
}

}  // namespace velmora::test
