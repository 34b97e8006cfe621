// Every screen of the game, entered in each kind of match: nothing it draws
// may be missing its art.
#include <gtest/gtest.h>

#include <set>

#include "platform/sprites.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

// The named rooms and the registered ones are the same set: a misspelt name
// would lead nowhere, a room without a name is reached only by a literal.
TEST(Screens, RoomNamesAreExactlyTheRegisteredRooms) {
  Harness h;
  const std::vector<std::string> names = h.runtime().room_names();
  const std::set<std::string> registered(names.begin(), names.end());
  std::set<std::string> named;
  for (const char* r : rooms::all) {
    EXPECT_TRUE(named.insert(r).second) << r << " named twice";
    EXPECT_TRUE(registered.count(r)) << r << " names no room";
  }
  for (const std::string& r : registered)
    EXPECT_TRUE(named.count(r)) << r << " has no name constant";
}

TEST(Screens, EveryRoomDrawsOnlyPaintedSprites) {
  struct Match {
    std::string mode;
    int players;
  };
  const Match matches[] = {{"classico", 1}, {"classico", 4}, {"tempo", 1},
                           {"ia", 2},       {"ia_tempo", 2}, {"desafios", 1}};
  std::set<std::string> missing, seen;
  for (const Match& m : matches) {
    Harness h;
    for (const std::string& room : h.runtime().room_names()) {
      if (room == "inicio") continue;
      Globals& g = G();
      g.gModoJogo = m.mode;
      g.gJogadores = m.players;
      g.gJogadorAtivo = 1;
      g.gTemas.clear();
      for (int t = 1; t <= 19; ++t) g.gTemas.add(double(t));
      g.gTempo = m.mode == "ia_tempo" ? 150 : m.mode == "desafios" ? 60 : 0;
      g.gTempo2 = 160;
      g.gDesafioAtivo = m.mode == "desafios" ? 1 : 0;
      g.gSortea = 1;
      h.runtime().room_goto(room);
      for (int f = 0; f < 40; ++f) {
        h.step();
        seen.insert(h.room());
        for (auto& c : h.renderer.calls)
          if ((c.op == "sprite" || c.op == "sprite_part") && !sprite_exists(c.name))
            missing.insert(c.name + " in " + h.room() + " (" + m.mode + ")");
      }
    }
  }
  std::string list;
  for (auto& s : missing) list += "\n  " + s;
  EXPECT_GE(seen.size(), 20u);
  EXPECT_TRUE(missing.empty()) << "drawn without a painter:" << list;
}
