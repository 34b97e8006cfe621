// The duel's end screen: the result saved at entry, the celebration, the
// doubling video and the way back to the menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "avatar/personagem.h"
#include "duel/game_over.h"
#include "duel/lobby.h"
#include "platform/services.h"
#include "startup/save_helpers.h"
#include "tests/duel/duel_support.h"

namespace velmora::test {
namespace {

// Drives the end of a duel through a real room change: the tests set the globals a finished duel
// leaves, enter game_over, then step frames and check globals, save file and entities. Entry
// itself decides the winner and pays, so mode and scores must be set before it and the old coin
// balance read before it. Frames count from entry: icons come at 10 and the menu at 150, unless a
// video holds the room.
long played(Harness& h, const std::string& clip) {
  auto& p = h.engine().recorder.played;
  return std::count(p.begin(), p.end(), clip);
}

// One duel and what entry must make of it. vencedor is 1 for the player, 2 for the opponent and 0
// for a draw, while historico stores the same results as 1, 0 and -1.
struct Case {
  const char* what;
  const char* mode;
  double p1, p2, words1, words2;
  double own, theirs;
  int vencedor;
  double trofeus_after, moedas_paid, historico;
  int trophy_frame;
  long t;
};

// The table mixes outcome and trophy gap: at 3000 against 0 a loss costs 105 and leaves 2895,
// while a draw from 0 against 3000 still gains 50.
TEST(DuelGameOver, SavesTheResultAndCelebratesTheWinner) {
  const Case cases[] = {
      {"turn win, even", "ia", 900, 300, 0, 0, 100, 100, 1, 105, 10, 1, 0, 5},
      {"turn loss, stronger", "ia", 0, 5000, 0, 0, 3000, 0, 2, 2895, 3, 0, 1, 105},
      {"turn draw, weaker", "ia", 500, 500, 0, 0, 0, 3000, 0, 50, 3, -1, 0, 50},
      {"loss below zero", "ia", 100, 200, 0, 0, 3, 3, 2, 0, 3, 0, 1, 5},
      // The fast duel: the words solved alone decide.
      {"fast win", "ia_tempo", 0, 9000, 4, 3, 1000, 0, 1, 1003, 9, 1, 0, 3},
      {"fast draw", "ia_tempo", 9000, 0, 2, 2, 100, 100, 0, 105, 3, -1, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    to_menu(h);
    duel_ready(c.own, c.theirs);
    Globals& g = G();
    g.gModoJogo = c.mode;
    g.gPontos1 = c.p1;
    g.gPontos2 = c.p2;
    g.gPalavraAcertos1 = c.words1;
    g.gPalavraAcertos2 = c.words2;
    const double coins = g.gMoedas;
    h.enter("game_over");
    auto* go_ = h.runtime().find<obj_gameover>();
    ASSERT_NE(go_, nullptr);
    EXPECT_EQ(go_->vencedor, c.vencedor);
    EXPECT_EQ(g.gTrofeus, c.trofeus_after);
    EXPECT_EQ(g.gMoedas, coins + c.moedas_paid);
    // Saved at once, before anything is shown.
    EXPECT_EQ(h.read_ini_real(kSaveFile, "trofeus", "1"), c.trofeus_after);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), coins + c.moedas_paid);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "historico", "5"), c.historico);
    // The fallback of -5 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", -5), 0);
    auto* tb = h.runtime().find<obj_trofeu_box_peq>();
    auto* mb = h.runtime().find<obj_moedas_box_peq>();
    ASSERT_TRUE(tb && mb);
    EXPECT_EQ(int(tb->image_index), c.trophy_frame);
    // The box shows the full amount even when the total stops at zero: 3 trophies less 5 leave 0,
    // and the box still says 5.
    EXPECT_EQ(tb->trofeusQtd, c.t);
    EXPECT_EQ(double(mb->moedasQtd), c.moedas_paid);
    // Both avatars react 5 frames on: the winner cheers (the player also on a draw).
    auto* me = h.runtime().find<obj_personagem>();
    auto* them = h.runtime().find<obj_personagem_adversario>();
    ASSERT_TRUE(me && them);
    const bool player_cheers = c.vencedor != 2;
    EXPECT_GT(me->alarm[player_cheers ? obj_personagem::kVitoria : obj_personagem::kDerrota], 0);
    EXPECT_GT(them->alarm[player_cheers ? obj_personagem_adversario::kDerrota
                                        : obj_personagem_adversario::kVitoria],
              0);
    // A fast duel also overwrites the player's points at entry: the fast win goes from 0 to 5000,
    // the fast draw from 9000 to 0.
    if (std::string(c.mode) == "ia_tempo") {
      EXPECT_EQ(g.gPontos1, c.vencedor == 1 ? 5000 : 0);
    }

    // Ten frames later: icons over both sides, confetti and the cheer or boo.
    h.step(9);
    EXPECT_EQ(h.runtime().count<HistoricoIcon>(), 0u);
    h.step();
    EXPECT_EQ(h.runtime().count<HistoricoIcon>(), 2u);
    auto* paper = h.runtime().find<obj_papel_picado>();
    ASSERT_NE(paper, nullptr);
    if (c.vencedor == 1) {
      EXPECT_TRUE(paper->bursts >= 8 && paper->bursts <= 12) << paper->bursts;
      EXPECT_EQ(played(h, "snd_taunt_yahoo"), 1);
      EXPECT_NE(h.runtime().find("obj_historico_icon_vitoria"), nullptr);
    } else if (c.vencedor == 2) {
      EXPECT_TRUE(paper->bursts >= 6 && paper->bursts <= 8) << paper->bursts;
      EXPECT_EQ(played(h, "snd_taunt_vaia"), 1);
    } else {
      EXPECT_EQ(paper->bursts, 0);
      EXPECT_EQ(h.runtime().all("obj_historico_icon_vazio").size(), 2u);
      EXPECT_EQ(played(h, "snd_taunt_yahoo") + played(h, "snd_taunt_vaia"), 0);
    }
    EXPECT_EQ(paper->particles(), std::size_t(paper->bursts) * 64);
    // With the 10 frames already stepped this reaches frame 149, the last one before the menu.
    h.step(139);
    EXPECT_EQ(h.room(), "game_over");
    h.step();
    EXPECT_EQ(h.room(), "menu");
  }
}

// The win pays 10 coins at entry and 10 more once the video is over. Until then the room must stay
// open past frame 150, or the second payment would come after the screen had gone.
TEST(DuelGameOver, TheDoublingVideoPaysWhenItEndsAfterTheScreensTime) {
  Harness h;
  to_menu(h);
  duel_ready(100, 100);
  G().gPontos1 = 1200;
  G().gPontos2 = 300;
  const double dia = G().gPontosDia;
  desktop_knobs().video_frames = 240;  // longer than the screen's own 150 frames
  services().ads->prepare();
  h.step(40);
  const double coins = G().gMoedas;
  h.enter("game_over");
  EXPECT_EQ(G().gMoedas, coins + 10);
  EXPECT_EQ(G().gPontosDia, dia + 1200);
  h.step(10);
  ASSERT_TRUE(h.tap_entity("obj_btn_video_dobrar"));
  // Used once: a second tap asks for nothing.
  const auto asked = std::count(service_log().begin(), service_log().end(), "video show");
  h.tap_entity("obj_btn_video_dobrar");
  EXPECT_EQ(std::count(service_log().begin(), service_log().end(), "video show"), asked);
  h.step(200);
  EXPECT_EQ(h.room(), "game_over");  // held for the video it asked for
  ASSERT_TRUE(h.run_until_room("menu", 200));
  EXPECT_EQ(G().gMoedas, coins + 20);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), coins + 20);
  // The day's points took the duel's score once.
  EXPECT_EQ(G().gPontosDia, dia + 1200);
}

// Here the video takes 20 frames and ends well before frame 150, so the box can be read while
// still on screen. One point is enough for the win, worth 10 coins and shown as 20.
TEST(DuelGameOver, TheCoinBoxShowsTheDoubledCoins) {
  Harness h;
  to_menu(h);
  duel_ready(100, 100);
  G().gPontos1 = 1;
  desktop_knobs().video_frames = 20;
  services().ads->prepare();
  h.step(40);
  h.enter("game_over");
  ASSERT_TRUE(h.tap_entity("obj_btn_video_dobrar"));
  h.step(40);
  EXPECT_EQ(h.runtime().find<obj_moedas_box_peq>()->moedasQtd, 20);
  EXPECT_EQ(h.room(), "game_over");
}

}  // namespace
}  // namespace velmora::test
