// Rock-paper-scissors and the duel-type choice, frame by frame from the entry.
#include <gtest/gtest.h>

#include "duel/jokenpo.h"
#include "duel/lobby.h"
#include "tests/duel/duel_support.h"

namespace velmora::test {
namespace {

// Frames counted from the screen's entry (frame 0).
struct Screen {
  Harness h;
  int t = 0;
  Screen() {
    to_menu(h);
    duel_ready();
    h.enter("jokenpo");
  }
  obj_jokenpo* ref() { return h.runtime().find<obj_jokenpo>(); }
  void to(int frame) {
    ASSERT_GE(frame, t);
    h.step(frame - t);
    t = frame;
  }
  // A tap lands in the frame it is made.
  void tap_at(int frame, double x, double y) {
    to(frame - 1);
    h.tap(x, y);
    t = frame;
  }
  std::size_t pieces() { return h.runtime().count<PecaJokenpo>(); }
  BotaoTipoDuelo* turn() { return h.runtime().find<obj_btn_online_jogar_turnos>(); }
  BotaoTipoDuelo* fast() { return h.runtime().find<obj_btn_online_jogar_rapido>(); }
};

constexpr double kRockX = 132, kRockY = 118, kPaperY = 367;
constexpr double kTurnX = 324, kFastX = 1033, kButtonsY = 537;

TEST(Jokenpo, APlayerWhoNeverChoosesLosesAndTheOpponentChooses) {
  Screen s;
  EXPECT_EQ(s.ref()->tempo, 6);
  EXPECT_EQ(s.ref()->msg, "ADVERSÁRIO CONECTANDO. AGUARDE...");
  s.to(29);
  EXPECT_EQ(s.pieces(), 0u);
  EXPECT_EQ(s.ref()->liberaJogo, 0);
  s.to(30);
  EXPECT_EQ(s.pieces(), 6u);
  EXPECT_EQ(s.ref()->liberaJogo, 1);
  EXPECT_TRUE(s.h.runtime().exists("obj_bolinha_pre_game_over"));
  EXPECT_EQ(s.ref()->tempo, 6);
  // The opponent's pieces are greyed and turned.
  for (Entity* e : s.h.runtime().all("obj_papel_des")) {
    EXPECT_EQ(e->image_angle, 180);
    EXPECT_EQ(e->image_blend, make_color_rgb(128, 128, 128));
  }
  // Ticks 5 frames after the pieces, then every 30: 6, 5, ..., 0, 0, then the end.
  const int ticks[] = {35, 65, 95, 125, 155, 185, 215};
  for (int k = 0; k < 7; ++k) {
    s.to(ticks[k] - 1);
    EXPECT_EQ(s.ref()->tempo, 6 - k) << ticks[k];
    s.to(ticks[k]);
    EXPECT_EQ(s.ref()->tempo, 5 - k) << ticks[k];
  }
  s.to(245);
  EXPECT_EQ(s.ref()->tempo, -2);
  EXPECT_FALSE(s.h.runtime().exists("obj_bolinha_pre_game_over"));
  EXPECT_EQ(s.ref()->escolhaPlayer1, "");
  EXPECT_EQ(s.ref()->vencedor, -1);
  s.to(250);
  const std::string theirs = s.ref()->escolhaPlayer2;
  EXPECT_EQ(s.ref()->escolhaPlayer1, jokenpo_perde_para(theirs));
  EXPECT_EQ(s.ref()->vencedor, 2);
  s.to(309);
  EXPECT_EQ(G().gJogadorAtivo, 1);
  s.to(310);
  EXPECT_EQ(G().gJogadorAtivo, 2);
  EXPECT_EQ(s.ref()->escolherModo, 0);
  s.to(315);
  EXPECT_EQ(s.ref()->escolherModo, 1);
  EXPECT_EQ(s.ref()->tempo, 9);
  EXPECT_EQ(s.pieces(), 0u);
  EXPECT_EQ(s.h.runtime().count<HistoricoIcon>(), 10u);
  for (HistoricoIcon* i : s.h.runtime().all<HistoricoIcon>())
    EXPECT_DOUBLE_EQ(i->image_xscale, 0.9);
  EXPECT_EQ(s.h.runtime().all("obj_box_trofeu").size(), 2u);
  ASSERT_NE(s.turn(), nullptr);
  // The player lost: the buttons take no tap; the opponent chooses after 75 frames.
  s.tap_at(330, kFastX, kButtonsY);
  EXPECT_FALSE(s.ref()->modo_escolhido());
  s.to(389);
  EXPECT_FALSE(s.ref()->modo_escolhido());
  s.to(390);
  EXPECT_TRUE(s.ref()->modo_escolhido());
  const bool fast = s.fast()->escolhido();
  EXPECT_EQ(G().gModoJogo, fast ? "ia_tempo" : "ia");
  // The choice phase lasts 335 frames whatever was chosen.
  s.to(649);
  EXPECT_EQ(s.h.room(), "jokenpo");
  s.to(650);
  EXPECT_NE(s.h.room(), "jokenpo");
  EXPECT_EQ(G().gTempo, fast ? 150 : 160);
  EXPECT_EQ(G().gTempo2, 160);
}

TEST(Jokenpo, ThePlayersFirstTapCountsAndTheWinnerChoosesTheFastDuel) {
  Screen s;
  s.to(30);
  s.ref()->escolhaPlayer2 = kTesoura;
  s.tap_at(40, kRockX, kRockY);
  EXPECT_EQ(s.ref()->escolhaPlayer1, kPedra);
  Entity* ring = s.h.runtime().find("obj_circulo_verde");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->x, 132);
  EXPECT_EQ(ring->y, 18 + 100);
  // A second tap changes nothing.
  s.tap_at(50, kRockX, kPaperY);
  EXPECT_EQ(s.ref()->escolhaPlayer1, kPedra);
  s.to(244);
  EXPECT_EQ(s.ref()->vencedor, -1);
  s.to(245);
  EXPECT_EQ(s.ref()->vencedor, 1);
  EXPECT_FALSE(s.h.runtime().exists("obj_circulo_verde"));
  // The chosen pieces move to the middle and stop there.
  s.to(270);
  Entity* rock = s.h.runtime().find("obj_pedra");
  Entity* scissors = s.h.runtime().find("obj_tesoura_des");
  EXPECT_GE(rock->x, 683 - 250);
  EXPECT_LT(rock->x, 683 - 250 + 30);
  EXPECT_LE(scissors->x, 683 + 250);
  EXPECT_EQ(s.h.runtime().find("obj_papel")->x, 16);
  s.to(305);
  EXPECT_EQ(G().gJogadorAtivo, 1);
  s.to(310);
  s.tap_at(320, kFastX, kButtonsY);
  EXPECT_TRUE(s.fast()->escolhido());
  EXPECT_EQ(G().gModoJogo, "ia_tempo");
  s.tap_at(330, kTurnX, kButtonsY);
  EXPECT_FALSE(s.turn()->escolhido());
  EXPECT_EQ(G().gModoJogo, "ia_tempo");
  s.to(644);
  EXPECT_EQ(s.h.room(), "jokenpo");
  EXPECT_EQ(G().gTempo, 160);
  s.to(645);
  EXPECT_EQ(G().gTempo, 150);
  EXPECT_EQ(G().gTempo2, 160);
  // The fast duel goes straight on to its letter room.
  EXPECT_TRUE(s.h.room() == "jogo_online" || s.h.room() == "responder_rapido") << s.h.room();
}

TEST(Jokenpo, ATieReplaysTheScreenWithTheSameOpponent) {
  Screen s;
  s.to(30);
  s.ref()->escolhaPlayer2 = kPedra;
  s.tap_at(60, kRockX, kRockY);
  s.to(245);
  EXPECT_EQ(s.ref()->vencedor, 0);
  s.to(304);
  EXPECT_EQ(s.ref()->vencedor, 0);
  s.to(305);
  EXPECT_EQ(s.h.room(), "jokenpo");
  ASSERT_NE(s.ref(), nullptr);
  EXPECT_EQ(s.ref()->vencedor, -1);
  EXPECT_EQ(s.ref()->tempo, 6);
  EXPECT_EQ(s.pieces(), 0u);
  EXPECT_EQ(G().gNome2, "Lari");
  EXPECT_EQ(G().gTemas.size(), 19u);
  EXPECT_EQ(G().gTempo, 160);
  EXPECT_EQ(G().gJogadorAtivo, 1);
}

TEST(Jokenpo, TapsWhileTheCountdownShowsZeroAndASilentWinnerGetsAChoice) {
  Screen s;
  s.to(30);
  s.ref()->escolhaPlayer2 = kTesoura;
  s.tap_at(190, kRockX, kRockY);  // the countdown shows 0
  EXPECT_EQ(s.ref()->escolhaPlayer1, "");
  s.to(250);
  EXPECT_EQ(s.ref()->vencedor, 2);  // filled with the losing sign

  Screen w;
  w.to(30);
  w.ref()->escolhaPlayer2 = kTesoura;
  w.tap_at(180, kRockX, kRockY);  // the last tap that counts: 1 is shown
  EXPECT_EQ(w.ref()->escolhaPlayer1, kPedra);
  w.to(310);
  EXPECT_EQ(w.ref()->escolherModo, 1);
  // No tap: 5 frames after the countdown reaches 0, a type is chosen for the player.
  w.to(579);
  EXPECT_EQ(w.ref()->tempo, 1);
  w.to(580);
  EXPECT_EQ(w.ref()->tempo, 0);
  w.tap_at(582, kTurnX, kButtonsY);  // too late for the player's own tap
  w.to(584);
  EXPECT_FALSE(w.ref()->modo_escolhido());
  w.to(585);
  EXPECT_TRUE(w.ref()->modo_escolhido());
}

}  // namespace
}  // namespace velmora::test
