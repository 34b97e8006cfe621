#pragma once
// Shared set-up of the letter-room tests: a booted game with a board of our choosing.
#include <string>
#include <vector>

#include "startup/globals.h"
#include "tests/support/harness.h"

namespace velmora::test {

// A board of up to three answers, as the draw would leave it.
void set_board(const std::vector<std::string>& answers, const std::string& theme = "CASA",
               int rodada = 1);
// Enters a letter room with the board already set; sound off unless asked.
void enter_letter_room(Harness& h, const std::string& room, bool sound = false);

// Every room entered, with the frame it opened on.
struct RoomLog {
  struct Entry {
    long frame;
    std::string room;
  };
  std::vector<Entry> entries;
  explicit RoomLog(Harness& h);
  // The first room entered after frame `from`; "" when none.
  const Entry* first_after(long from) const;
};

}  // namespace velmora::test
