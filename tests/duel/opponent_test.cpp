// The made-up opponent: its name lists, and many lobbies' draws.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "duel/lobby.h"
#include "duel/opponent.h"
#include "platform/random.h"
#include "platform/utf8.h"
#include "startup/text.h"
#include "tests/duel/duel_support.h"

namespace velmora::test {
namespace {

// Checks the random opponent in two ways: directly, through the name lists and repeated calls of
// make_up_opponent, and through the lobby room, which makes one up when its alarm runs out.
// many_lobbies holds every draw to the rules for a single opponent and returns tallies, which its
// caller compares with the ranges and frequencies expected over 600 draws. Input and result both
// live in the globals, so state left by an earlier draw or visit has to be cleared first.
TEST(OpponentNames, TwoListsOfHandlesWithOneEntryTwice) {
  struct List {
    const std::vector<std::string>& names;
    std::size_t size;
  };
  for (const List& l : {List{opponent_names_boy(), 72}, List{opponent_names_girl(), 75}}) {
    EXPECT_EQ(l.names.size(), l.size);
    std::map<std::string, int> seen;
    for (const std::string& n : l.names) {
      ++seen[n];
      const long len = string_length(n);
      EXPECT_TRUE(len >= 2 && len <= 14) << n;
      EXPECT_EQ(n.find('#'), std::string::npos) << n;
      EXPECT_EQ(n.find('|'), std::string::npos) << n;
    }
    int twice = 0;
    for (auto& [n, k] : seen) {
      EXPECT_LE(k, 2) << n;
      // Adds one for each name seen twice, so a list may repeat exactly one name: 72 entries for
      // boys are 71 different names.
      twice += k == 2;
    }
    EXPECT_EQ(twice, 1);
  }
}

// Tallies over many draws. The two trophy limits start out of reach, so the first draw replaces
// both.
struct Drawn {
  std::map<std::string, int> difficulty;
  long min_adv = 1 << 30, max_adv = -1;
  int boys = 0, girls = 0, costumes = 0;
};

// Makes up `n` opponents for a player with `trofeus`, checking each one's shape.
Drawn many_lobbies(Harness& h, double trofeus, int n) {
  Drawn d;
  for (int k = 0; k < n; ++k) {
    G().gTemas.clear();
    G().gHistoricoAdv.clear();
    G().gTrofeus = trofeus;
    make_up_opponent();
    const Globals& g = G();
    const bool girl = g.gPersonagemSexoAdversario == "menina";
    (girl ? d.girls : d.boys) += 1;
    const auto& names = girl ? opponent_names_girl() : opponent_names_boy();
    EXPECT_NE(std::find(names.begin(), names.end(), g.gNome2), names.end()) << g.gNome2;

    // Field order: body parts, five accessories from acc on, the skin at acc + 5, then two hair
    // colours and three zeros for a girl or four zeros for a boy, and the sex last.
    DsList f = Split(g.gPersonagemAdversarioLinha, "|");
    EXPECT_EQ(f.size(), girl ? 21u : 18u) << g.gPersonagemAdversarioLinha;
    EXPECT_EQ(f.str(f.size() - 1), g.gPersonagemSexoAdversario);
    const auto& counts = opponent_part_counts(girl);
    for (std::size_t i = 0; i < counts.size(); ++i) {
      EXPECT_GE(f.num(i), 1);
      // Parts are numbered from 1 and stop one below the count: a count of 4 would allow 1 to 3.
      EXPECT_LE(f.num(i), counts[i] - 1);
    }
    const std::size_t acc = counts.size();
    for (int s = 0; s < 5; ++s) {
      double v = f.num(acc + std::size_t(s));
      AccessoryRange r = opponent_accessory_range(girl, s);
      EXPECT_TRUE(v == 0 || (v >= r.first && v <= r.last)) << s << " " << v;
    }
    const double skin = f.num(acc + 5);
    EXPECT_TRUE(skin >= 0 && skin <= 5);
    if (girl) {
      EXPECT_EQ(f.str(acc + 6), f.str(acc + 7));  // the two hair colours
      EXPECT_TRUE(f.num(acc + 6) >= 0 && f.num(acc + 6) <= 11);
      for (std::size_t i = acc + 8; i < acc + 11; ++i) EXPECT_EQ(f.str(i), "0");
    } else {
      for (std::size_t i = acc + 6; i < acc + 10; ++i) EXPECT_EQ(f.str(i), "0");
    }

    const long adv = long(g.gTrofeusAdv);
    d.min_adv = std::min(d.min_adv, adv);
    d.max_adv = std::max(d.max_adv, adv);
    ++d.difficulty[g.gDificuldadePC];
    const long own = long(trofeus);
    // With 1000 trophies the player gets facil against 999 or fewer, medio against 1000 to 1015
    // and dificil from 1016 up.
    const char* want = own > adv ? "facil" : own >= adv - 15 ? "medio" : "dificil";
    EXPECT_EQ(g.gDificuldadePC, want);
    EXPECT_TRUE(g.gPersonalidadeAdv >= 0 && g.gPersonalidadeAdv <= 3);

    EXPECT_EQ(g.gHistoricoAdv.size(), 5u);
    for (std::size_t i = 0; i < g.gHistoricoAdv.size(); ++i) {
      double v = g.gHistoricoAdv.num(i);
      EXPECT_TRUE(v == -1 || v == 0 || v == 1);
    }
    EXPECT_EQ(g.gTemas.size(), 19u);
    for (std::size_t i = 0; i < g.gTemas.size(); ++i) EXPECT_EQ(g.gTemas.num(i), double(i + 1));
    EXPECT_EQ(g.gModoJogo, "ia");
    EXPECT_EQ(g.gTempo, 160);
    EXPECT_EQ(g.gTempo2, 160);
    EXPECT_EQ(g.gJogadores, 2);
    EXPECT_EQ(g.gJogadorAtivo, 1);

    if (g.gTrajeAtivoAdversario.empty()) {
      EXPECT_TRUE(g.gTrajeListaAdversario.empty());
    } else {
      ++d.costumes;
      // The set's record as start-up seeded it: picture, offsets, flag.
      EXPECT_EQ(g.gTrajeListaAdversario.size(), 4u);
      EXPECT_EQ(g.gTrajeListaAdversario.str(0), "spr_traje_" + g.gTrajeAtivoAdversario);
    }
  }
  (void)h;
  return d;
}

TEST(Opponent, ManyLobbiesStayInsideTheirWindows) {
  Harness h;
  to_menu(h);
  struct Case {
    double trofeus;
    long lo, hi;  // the opponent's trophies
    std::set<std::string> levels;
  };
  const Case cases[] = {
      // No trophies: 0 to 45 against the player, so never easy.
      {0, 0, 45, {"medio", "dificil"}},
      {1000, 945, 1045, {"facil", "medio", "dificil"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trofeus);
    // Seeding before each case makes its draws repeatable and independent of the case before.
    random_set_seed(77);
    Drawn d = many_lobbies(h, c.trofeus, 600);
    EXPECT_GE(d.min_adv, c.lo);
    EXPECT_LE(d.max_adv, c.hi);
    std::set<std::string> got;
    for (auto& [k, n] : d.difficulty) got.insert(k);
    // Equality demands that each listed level turns up, not just that no other does.
    EXPECT_EQ(got, c.levels);
    // Boys 6 in 12, girls 6 in 12; a costume 9 in 60.
    EXPECT_GT(d.boys, 220);
    EXPECT_GT(d.girls, 220);
    // 600 draws at 9 in 60 give about 90 costumes, so the limits of 40 and 150 leave room for
    // chance.
    EXPECT_GT(d.costumes, 40);
    EXPECT_LT(d.costumes, 150);
  }
}

TEST(Opponent, TheLobbyWaitsThenMakesUpTheOpponentOnce) {
  Harness h;
  to_menu(h);
  std::set<int> waits;
  for (int k = 0; k < 40; ++k) {
    G().gNome2 = "";
    h.enter("lobby");
    auto* lobby = h.runtime().find<obj_lobby>();
    ASSERT_NE(lobby, nullptr);
    // Read straight after entry, before any step counts it down, so that the frames stepped can be
    // compared with it.
    const int armed = lobby->alarm[obj_lobby::kMakeUp];
    int frames = 0;
    while (h.room() == "lobby" && frames < 400) {
      EXPECT_EQ(G().gNome2, "");
      h.step();
      ++frames;
    }
    EXPECT_EQ(frames, armed);
    EXPECT_GE(frames, obj_lobby::kWaitMin);
    EXPECT_LE(frames, obj_lobby::kWaitMax);
    waits.insert(frames);
    EXPECT_EQ(h.room(), "jokenpo");
    EXPECT_NE(G().gNome2, "");
    to_menu(h);
    EXPECT_EQ(G().gHistoricoAdv.size(), 0u);  // the menu's reset
  }
  // More than 10 different waits in 40 visits show that the wait varies and is not a fixed delay.
  EXPECT_GT(waits.size(), 10u);
}

// The exit is tapped 20 frames in, while the lobby still waits. A made-up opponent would have left
// a name and 19 entries in gTemas, so finding both empty shows that the draw never ran.
TEST(Opponent, LeavingTheLobbyEarlyMakesNothingUp) {
  Harness h;
  to_menu(h);
  G().gNome2 = "";
  h.enter("lobby");
  // The player's five results under the search, as the save holds them.
  EXPECT_EQ(h.runtime().count<HistoricoIcon>(), 5u);
  h.step(20);
  ASSERT_TRUE(h.tap_entity("obj_btn_sair_mult"));
  h.step();
  EXPECT_EQ(h.room(), "menu");
  EXPECT_EQ(G().gNome2, "");
  EXPECT_EQ(G().gPersonagemAdversarioLinha, "");
  EXPECT_EQ(G().gTemas.size(), 0u);
}

}  // namespace
}  // namespace velmora::test
