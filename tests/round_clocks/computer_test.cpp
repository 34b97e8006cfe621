// The computer's letter, the fast duel's word credits and a whole local game
// against the computer.
#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <set>

#include "platform/random.h"
#include "round/computer.h"
#include "round/keys.h"
#include "round/letter_room.h"
#include "round/wheel.h"
#include "startup/globals.h"
#include "tests/support/board.h"
#include "tests/support/harness.h"

namespace velmora::test {
namespace {

// The computer's turn in the local game, in its letter room.
void computer_turn(Harness& h, const std::string& level) {
  Globals& g = G();
  set_sound(false);
  g.gModoJogo = "ia";
  g.gJogadores = 2;
  g.gJogadorAtivo = 2;
  g.gDificuldadePC = level;
  g.gValorLetra = 300;
  // The globals and the board must be in place before the entry, because the computer has already
  // put its letter in gLetraIA when this returns.
  enter_turn(h, "responder_offline");
}

// The case of a pick tells how it was made: upper case for a letter aimed at the board, lower case
// for a free one. The cast is needed because std::isupper is undefined for negative char values.
bool is_upper(const std::string& s) {
  return s.size() == 1 && std::isupper(static_cast<unsigned char>(s[0]));
}

// The letters still hidden on a row.
std::set<char> hidden_letters(int row) {
  std::set<char> out;
  // Rows count from 1, the list from 0. A star marks a cell with nothing left to find, be it a
  // space or a letter already found.
  std::string mask = G().gListaResposta.str(std::size_t(row - 1));
  for (char c : mask)
    if (c != '*') out.insert(c);
  return out;
}

}  // namespace

TEST(ComputerLetter, EachLevelAimsAtItsRate) {
  struct Case {
    const char* level;
    double rate;
  };
  // The levels normal and medio must give the same rate.
  const Case cases[] = {{"facil", 0.505}, {"normal", 0.63}, {"medio", 0.63}, {"dificil", 0.755}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Harness h;
    put_board({"BANANA", "UVA VERDE", "ABACAXI"});
    computer_turn(h, c.level);
    // Seeding after the entry makes the sequence below independent of the draws the entry itself
    // used up.
    random_set_seed(77);
    const int n = 20000;
    int aimed = 0;
    for (int i = 0; i < n; ++i) aimed += is_upper(pick_computer_letter()) ? 1 : 0;
    // With 20000 picks the standard error is at most about 0.0035, so a margin of 0.015 allows for
    // chance yet still tells the levels apart.
    EXPECT_NEAR(double(aimed) / n, c.rate, 0.015);
  }
}

TEST(ComputerLetter, NeverPicksALetterAlreadyTried) {
  Harness h;
  put_board({"BANANA", "UVA VERDE", "ABACAXI"});
  // Tried already: a, n (found), e, x (found) and six letters that missed.
  const std::string tried = "anexqwrtyz";
  Globals& g = G();
  for (char c : tried) g.gListaLetrasUsadas.add(std::string(1, c));
  // The masks have to agree with the list of used letters. Starring out the tried ones turns
  // BANANA into B***** and UVA*VERDE into UV**V**D*.
  for (int r = 1; r <= 3; ++r) {
    std::string m = g.gListaResposta.str(std::size_t(r - 1));
    for (char& c : m)
      if (tried.find(char(std::tolower(c))) != std::string::npos) c = '*';
    g.gListaResposta.replace(std::size_t(r - 1), m);
  }
  computer_turn(h, "facil");
  random_set_seed(5);
  int aimed = 0, free = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string l = pick_computer_letter();
    ASSERT_EQ(l.size(), 1u);
    char low = char(std::tolower(l[0]));
    ASSERT_EQ(tried.find(low), std::string::npos) << l;
    // The key on screen must agree with the list: a letter offered by the computer has to belong
    // to a key still unused.
    ASSERT_FALSE(find_key(low)->used()) << l;
    if (is_upper(l)) {
      ++aimed;
      bool on_board = false;
      // Masks are in upper case like the aimed picks, so the two compare directly. One row that
      // still hides the letter is enough.
      for (int r = 1; r <= 3; ++r) on_board = on_board || hidden_letters(r).count(l[0]);
      EXPECT_TRUE(on_board) << l;
    } else {
      ++free;
    }
  }
  // Both kinds must turn up, or one branch of the loop would have passed without checking a single
  // letter.
  EXPECT_GT(aimed, 0);
  EXPECT_GT(free, 0);
}

TEST(ComputerLetter, AimsOnlyAtTheWordsStillIncomplete) {
  struct Case {
    std::vector<std::string> masks;  // the board's masked answers
    int open_row;                    // 0: none left
  };
  // Each case leaves one row open, or none. The second has a space inside its open row, and that
  // star must not be taken for a letter.
  const Case cases[] = {
      {{"******", "*********", "ABACAXI"}, 3},
      {{"******", "UVA*VERDE", "*******"}, 2},
      {{"BANANA", "*********", "*******"}, 1},
      {{"******", "*********", "*******"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open_row);
    Harness h;
    put_board({"BANANA", "UVA VERDE", "ABACAXI"});
    for (std::size_t i = 0; i < 3; ++i) G().gListaResposta.replace(i, c.masks[i]);
    computer_turn(h, "dificil");
    random_set_seed(11);
    std::set<char> allowed = c.open_row ? hidden_letters(c.open_row) : std::set<char>{};
    int aimed = 0;
    for (int i = 0; i < 500; ++i) {
      std::string l = pick_computer_letter();
      ASSERT_EQ(l.size(), 1u);
      // Free letters may fall outside the open row, so only the aimed ones are held against it.
      if (!is_upper(l)) continue;
      ++aimed;
      EXPECT_TRUE(allowed.count(l[0])) << l;
    }
    // At this level's rate of 0.755 about 377 of the 500 picks are aimed, so 300 leaves a wide
    // margin for chance.
    if (c.open_row)
      EXPECT_GT(aimed, 300);
    else
      EXPECT_EQ(aimed, 0);  // nothing left to aim at: free letters only
  }
}

TEST(ComputerLetter, AnAccentedCellIsAimedAsItsPlainLetter) {
  struct Case {
    const char* mask;
    const char* aimed;
  };
  // Each mask leaves one cell of the answer open. The third cell is Ú and the second Ç, yet the
  // picks must be U and C, the plain letters that the mask holds and the keys carry.
  const Case cases[] = {{"**U***", "U"}, {"*C****", "C"}, {"A*****", "A"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    Harness h;
    put_board({"AÇÚCAR"}, 10);
    G().gListaResposta.replace(0, c.mask);
    computer_turn(h, "facil");
    random_set_seed(3);
    int aimed = 0;
    for (int i = 0; i < 200; ++i) {
      std::string l = pick_computer_letter();
      if (!is_upper(l)) continue;
      ++aimed;
      EXPECT_EQ(l, c.aimed);
    }
    // The rate of 0.505 gives about 101 aimed picks in 200, so more than 50 is a loose lower
    // limit.
    EXPECT_GT(aimed, 50);
  }
}

TEST(ComputerTurn, TheLetterIsCheckedBetween45And120FramesAfterEntry) {
  std::set<int> delays;
  // Every seed starts a new game. Each delay must lie in the range, and together they must give at
  // least two different values, which a fixed delay would not.
  for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Harness::Options o;
    o.seed = seed;
    Harness h(o);
    put_board({"BANANA", "UVA VERDE", "ABACAXI"});
    computer_turn(h, "normal");
    Globals& g = G();
    ASSERT_FALSE(g.gLetraIA.empty());
    EXPECT_EQ(g.gLiberaToque, 0);
    // The player's keys refuse taps during the computer's visit.
    ASSERT_TRUE(h.tap_entity("obj_tecla_b"));
    EXPECT_TRUE(g.gListaLetras.empty());
    // The tap above already used one frame, so the count starts at 1. The limit of 200 lies beyond
    // the longest delay and ends the loop if no letter ever comes.
    int t = 1;
    while (g.gListaLetras.empty() && t < 200) {
      h.step();
      ++t;
    }
    EXPECT_GE(t, 45);
    EXPECT_LE(t, 120);
    delays.insert(t);
    // The pick may be in either case, but the checked letter is stored in lower case.
    EXPECT_EQ(g.gListaLetras.str(0), std::string(1, char(std::tolower(g.gLetraIA[0]))));
  }
  EXPECT_GT(delays.size(), 1u);
}

// A draw that hands out the values given, and records what was asked.
struct Script {
  std::deque<long> values;
  std::vector<std::pair<long, long>> asked;
  // The returned function holds a pointer to this Script, so the Script must outlive it and stay
  // where it is. A draw beyond the scripted values returns -1 and is still recorded, so the count
  // of draws exposes it.
  Draw draw() {
    return [this](long lo, long hi) {
      asked.push_back({lo, hi});
      long v = values.empty() ? -1 : values.front();
      if (!values.empty()) values.pop_front();
      return v;
    };
  }
};

TEST(FastDuel, TicksCreditWordsByLevel) {
  struct Case {
    const char* level;
    double ticks_before;
    std::vector<long> draws;  // empty: no draw may be asked for
    long hi;                  // the draw's upper end
    double credit;
    double ticks_after;
  };
  // Draws begin at 19 ticks for facil, 15 for medio and 13 for dificil. The first two credit a
  // word on a 0 only; dificil gives none for 3, one for 4 or 8 and two for 9. A credit sets the
  // ticks back to 0, otherwise they go up by one: facil at 19 ends at 0 on a 0 and at 20 on a 1.
  const Case cases[] = {
      {"facil", 18, {}, 0, 0, 19},    {"facil", 19, {0}, 3, 1, 0},   {"facil", 19, {1}, 3, 0, 20},
      {"facil", 25, {3}, 3, 0, 26},   {"medio", 14, {}, 0, 0, 15},   {"medio", 15, {0}, 2, 1, 0},
      {"medio", 15, {2}, 2, 0, 16},   {"dificil", 12, {}, 0, 0, 13}, {"dificil", 13, {3}, 9, 0, 14},
      {"dificil", 13, {4}, 9, 1, 0},  {"dificil", 13, {8}, 9, 1, 0}, {"dificil", 30, {9}, 9, 2, 0},
      {"normal", 100, {}, 0, 0, 101}, {"", 100, {}, 0, 0, 101},
  };
  Harness h;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " at " + std::to_string(int(c.ticks_before)));
    G().gDificuldadePC = c.level;
    // Starting from 4 shows that credits are added to the words already there and do not replace
    // them.
    G().gPalavraAcertos2 = 4;
    Script s;
    s.values.assign(c.draws.begin(), c.draws.end());
    double ticks = c.ticks_before;
    fast_duel_tick(ticks, s.draw());
    EXPECT_EQ(G().gPalavraAcertos2 - 4, c.credit);
    EXPECT_EQ(ticks, c.ticks_after);
    // This must stop the case on a mismatch, since the next check reads the first recorded draw.
    ASSERT_EQ(s.asked.size(), c.draws.size());
    if (!s.asked.empty()) {
      EXPECT_EQ(s.asked[0], std::make_pair(0L, c.hi));
    }
  }
}

TEST(FastDuel, TheRoomTicksOnceASecondAndCountsAfreshEachBoard) {
  Harness h;
  set_sound(false);
  Globals& g = G();
  g.gModoJogo = "ia_tempo";
  g.gJogadores = 2;
  g.gJogadorAtivo = 1;
  g.gDificuldadePC = "dificil";
  g.gTempo = 150;
  g.gPalavraAcertos2 = 0;
  put_board({"BANANA", "UVA VERDE", "ABACAXI"});
  enter_turn(h, "responder_rapido");
  auto* r = h.runtime().find<obj_responder>();
  ASSERT_NE(r, nullptr);
  h.step(29);
  EXPECT_EQ(r->contaTempoAcerto, 0);
  h.step(1);
  EXPECT_EQ(r->contaTempoAcerto, 1);
  // Twelve more seconds bring the count to 13, the last value reached without a draw at this
  // level.
  h.step(30 * 12);
  EXPECT_EQ(r->contaTempoAcerto, 13);
  EXPECT_EQ(g.gPalavraAcertos2, 0);  // nothing before the fourteenth second
  // From the fourteenth second on a credit comes sooner or later, and resets the count.
  int t = 0;
  // Credits depend on chance here, so the loop waits for one, for 40 seconds at most.
  while (g.gPalavraAcertos2 == 0 && t < 30 * 40) {
    h.step();
    ++t;
  }
  EXPECT_GT(g.gPalavraAcertos2, 0);
  EXPECT_LE(r->contaTempoAcerto, 1);
  // A new board restarts the room, and the count with it.
  r->contaTempoAcerto = 9;
  h.runtime().room_restart();
  h.step();
  // The room was restarted, so the entity is looked up again and the old pointer is not read.
  r = h.runtime().find<obj_responder>();
  EXPECT_EQ(r->contaTempoAcerto, 0);
}

// A whole local game against the computer: from the player-count screen to
// the end screen, the player tapping free keys and swiping the wheel.
class LocalGame : public ::testing::TestWithParam<const char*> {};

TEST_P(LocalGame, PlaysToItsEnd) {
  const std::string level = GetParam();
  Harness h;
  Globals& g = G();
  set_sound(false);
  h.enter("jogadores");
  ASSERT_TRUE(h.tap_entity("obj_vs_ia"));
  ASSERT_TRUE(h.run_until_room("dificuldade_pc", 30));
  // The level normal is chosen with the box named medio, and the check after the tap confirms
  // which level was stored.
  const char* box = level == "facil"    ? "obj_box_pc_facil"
                    : level == "normal" ? "obj_box_pc_medio"
                                        : "obj_box_pc_dificil";
  ASSERT_TRUE(h.tap_entity(box));
  ASSERT_TRUE(h.run_until_room("temas", 30));
  EXPECT_EQ(g.gDificuldadePC, level);
  ASSERT_TRUE(h.tap_entity("obj_btn_continuar1"));
  ASSERT_TRUE(h.run_until_room("jogo1", 30));
  EXPECT_EQ(g.gModoJogo, "ia");
  EXPECT_EQ(g.gNome2, "Computador");

  long start = h.runtime().frame_count;
  int computer_picks = 0, player_picks = 0;
  std::string last_room = h.room();
  // The guard ends a game that gets stuck; the check on the room after the loop then reports it.
  for (int guard = 0; guard < 60000 && h.room() != "game_over_offline"; ++guard) {
    const std::string r = h.room();
    // The turn is counted only on the pass where the room has just changed, so one visit counts
    // once however many frames it lasts.
    if (r == "responder_offline" && last_room != r && g.gJogadorAtivo == 2) ++computer_picks;
    last_room = r;
    if (g.gJogadorAtivo == 1 && r == "jogo1") {
      auto* roda = h.runtime().find<obj_roda>();
      // The wheel is swiped only at rest; while it spins the loop falls through to a plain step.
      if (roda && roda->at_rest()) {
        h.swipe(1250, 300, 800, 300, 6);
        continue;
      }
    } else if (g.gJogadorAtivo == 1 && r == "responder_offline" && g.gLiberaToque == 1) {
      // The player takes the first key still unused without looking at the board, so hits and
      // misses both occur.
      for (obj_tecla* k : h.runtime().all<obj_tecla>())
        if (!k->used()) {
          h.tap_entity(k->kind());
          ++player_picks;
          break;
        }
      continue;
    }
    h.step();
  }
  ASSERT_EQ(h.room(), "game_over_offline");
  EXPECT_GT(computer_picks, 0);
  EXPECT_GT(player_picks, 0);
  // The game clock counted the time played, wheel rooms and letter rooms alike.
  double seconds = double(h.runtime().frame_count - start) / 30;
  // Time played is compared with the frames run, at 30 a second. The clock may lag, since not
  // every frame has to be counted, but it may never run ahead of real time.
  EXPECT_GT(g.gTempo, seconds * 0.5);
  EXPECT_LE(g.gTempo, seconds);
}

INSTANTIATE_TEST_SUITE_P(EachLevel, LocalGame, ::testing::Values("facil", "normal", "dificil"));

}  // namespace velmora::test
