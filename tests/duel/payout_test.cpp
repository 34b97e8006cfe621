// Trophies and coins of a duel, by outcome and the gap between the two sides.
#include <gtest/gtest.h>

#include "duel/opponent.h"

namespace velmora {
namespace {

struct Case {
  DuelOutcome o;
  long own, theirs;
  long trofeus, moedas;
};

TEST(DuelPayout, FollowsTheTableForEveryGap) {
  using O = DuelOutcome;
  // r = 5 + d/30 rounded half up: gaps 0, 15, 570, 600, 3000 give r 5, 6, 24, 25, 105.
  const Case cases[] = {
      // own >= theirs
      {O::win, 0, 0, 5, 10},
      {O::win, 115, 100, 6, 10},
      {O::win, 670, 100, 24, 16},
      {O::win, 700, 100, 3, 9},
      {O::win, 3000, 0, 1, 8},
      {O::loss, 100, 100, 5, 3},
      {O::loss, 115, 100, 6, 3},
      {O::loss, 670, 100, 24, 3},
      {O::loss, 700, 100, 25, 3},
      {O::loss, 3000, 0, 105, 3},
      {O::draw, 100, 100, 5, 3},
      {O::draw, 115, 100, 6, 3},
      {O::draw, 670, 100, 24, 3},
      {O::draw, 700, 100, 3, 3},
      {O::draw, 3000, 0, 1, 3},
      // own < theirs
      {O::win, 100, 115, 6, 10},
      {O::win, 100, 670, 24, 16},
      {O::win, 100, 700, 25, 16},
      {O::win, 0, 3000, 100, 25},
      {O::loss, 100, 115, 4, 3},
      {O::loss, 100, 670, 4, 3},
      {O::loss, 100, 700, 3, 3},
      {O::loss, 0, 3000, 1, 3},
      {O::draw, 100, 115, 6, 3},
      {O::draw, 100, 670, 24, 3},
      {O::draw, 100, 700, 25, 3},
      {O::draw, 0, 3000, 50, 3},
      // the edges of the ladder: r 50 (gap 1350) and 100 (gap 2850), and own 1000 against 0
      {O::win, 1350, 0, 2, 9},
      {O::win, 2850, 0, 1, 8},
      {O::win, 1000, 0, 3, 9},
      {O::loss, 0, 1350, 2, 3},
      {O::draw, 0, 2850, 50, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.o) << " own " << c.own << " theirs " << c.theirs);
    DuelPayout p = duel_payout(c.o, c.own, c.theirs);
    EXPECT_EQ(p.trofeus, c.trofeus);
    EXPECT_EQ(p.moedas, c.moedas);
  }
}

TEST(DuelPayout, ALossNeverTakesTheTotalBelowZero) {
  EXPECT_EQ(trophies_after(DuelOutcome::loss, 3, 5), 0);
  EXPECT_EQ(trophies_after(DuelOutcome::loss, 3000, 105), 2895);
  EXPECT_EQ(trophies_after(DuelOutcome::win, 0, 100), 100);
  EXPECT_EQ(trophies_after(DuelOutcome::draw, 0, 50), 50);
  // Bad totals from outside count as 0.
  DuelPayout p = duel_payout(DuelOutcome::loss, -20, 0);
  EXPECT_EQ(p.trofeus, 5);
  EXPECT_EQ(trophies_after(DuelOutcome::loss, 0, p.trofeus), 0);
}

}  // namespace
}  // namespace velmora
