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

void enter_letter_room(Harness& h, const std::string& room, bool sound) {
  Globals& g = G();
  g.gSom = g.gMusica = sound ? 1 : 0;
  g.gEsperarSom = sound ? 1 : 0;
  g.gLetraWaiting = "";
  g.gLiberaToque = 1;
  h.runtime().room_goto(room);
  h.step();
}

RoomLog::RoomLog(Harness& h) {
  Runtime* rt = &h.runtime();
  rt->on_room_start = [this, rt] { entries.push_back({rt->frame_count, rt->room()}); };
}

const RoomLog::Entry* RoomLog::first_after(long from) const {
  for (const Entry& e : entries)
    if (e.frame > from) return &e;
  return nullptr;
}

}  // namespace velmora::test
