// The summary and the game over reached from real boards: the letter rooms
// and the wheel rooms lead to them as a match does.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services.h"
#include "shell/results.h"
#include "startup/save_helpers.h"
#include "startup/saved_game.h"
#include "tests/results/results_support.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// The active player picks a letter on the on-screen keys of the letter room.
void pick(Harness& h, const std::string& letter) {
  G().gLiberaToque = 1;
  h.enter("responder_offline", 2);
  // A failed assertion here returns from this helper alone, so the calling test still runs on to
  // its own room check.
  ASSERT_TRUE(h.tap_entity("obj_tecla_" + letter));
}

std::vector<std::pair<double, double>> sorted_places(Harness& h, const std::string& kind) {
  auto v = places(h, kind);
  // Pairs order by x and then y, so the tests can compare whole lists whatever order the entities
  // come in.
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

TEST(FromBoards, OnePlayerOutOfLivesLeavesTheOfferAndSeesTheResult) {
  Harness h;
  match("classico", 1);
  board({"SOL", "LUA", "MAR"}, 1);
  G().gPontos1 = 2200;
  G().gTempo = 61;
  // Zero lives still lets the player pick; the next miss takes the count to -1 and opens the
  // offer. No word on this board has a z.
  G().gVidas = 0;
  // Writes a save first, so that the check for no save at the end proves the game's end removed
  // it.
  gravaJogoSalvo();
  pick(h, "z");
  ASSERT_TRUE(h.run_until_room("pre_game_over", 200));
  h.step();
  ASSERT_TRUE(h.tap_entity("obj_pre_sair"));
  ASSERT_TRUE(h.run_until_room("game_over_offline", 200));
  h.step();
  EXPECT_EQ(text_at(h, 310, 367), "Ana");
  EXPECT_EQ(text_at(h, 522, 482), "2200");
  // 63 seconds: the 61 set above plus two more counted on the way here.
  EXPECT_EQ(text_at(h, 463, 600), "1 minuto e 3 segundos");
  EXPECT_TRUE(places(h, "obj_trofeu").empty());
  EXPECT_FALSE(jogo_salvo_existe());
  EXPECT_EQ(G().gLevelResultado, -1);
}

TEST(FromBoards, TwoPlayersFourthBoardThenTheSummaryThenTheEnd) {
  Harness h;
  match("classico", 2);
  // One s fills all three words, 3 + 2 + 4 = 9 letters, so a single pick completes the fourth
  // board.
  board({"SSS", "SS", "SSSS"}, 4);
  G().gPontos1 = 500, G().gPontos2 = 2000;
  G().gTempo = 400;
  G().gValorLetra = 100;
  pick(h, "s");
  ASSERT_TRUE(h.run_until_room("parcial", 200));
  h.step();
  EXPECT_EQ(text_at(h, 28, 369), "FIM DA 4\u00AA RODADA DE PERGUNTAS");
  // The summary shows the leader's score, not that of the player who just picked.
  EXPECT_EQ(text_at(h, 524, 484), "2000");
  EXPECT_EQ(text_at(h, 465, 592), "6 minutos e 40 segundos");
  // 500 + 9 letters * 100 = 1400, still below the other player's 2000, so only one trophy is
  // expected later.
  EXPECT_EQ(G().gPontos1, 1400);
  ASSERT_TRUE(h.tap_entity("obj_btn_continuar1"));
  // The wheel room does not begin a fifth board.
  ASSERT_TRUE(h.run_until_room("game_over_offline", 20));
  h.step();
  EXPECT_EQ(sorted_places(h, "obj_trofeu"), (std::vector<std::pair<double, double>>{{1132, 310}}));
  EXPECT_EQ(text_at(h, 37, 603), "1400");
  EXPECT_EQ(text_at(h, 677, 603), "2000");
  EXPECT_EQ(text_at(h, 677, 440), "Bruno");
  EXPECT_FALSE(jogo_salvo_existe());
}

TEST(FromBoards, ThreePlayersTiedEachGetATrophy) {
  Harness h;
  match("classico", 3);
  board({"SSS", "SS", "SSSS"}, 4);
  // The third player picks and gains 9 * 100, so 1000 becomes 1900 and all three tie.
  G().gPontos1 = 1900, G().gPontos2 = 1900, G().gPontos3 = 1000;
  G().gJogadorAtivo = 3;
  G().gValorLetra = 100;
  pick(h, "s");
  ASSERT_TRUE(h.run_until_room("parcial", 200));
  h.step();
  EXPECT_EQ(text_at(h, 524, 484), "1900");
  ASSERT_TRUE(h.tap_entity("obj_btn_continuar1"));
  ASSERT_TRUE(h.run_until_room("game_over_offline", 20));
  h.step();
  EXPECT_EQ(sorted_places(h, "obj_trofeu"),
            (std::vector<std::pair<double, double>>{{492, 350}, {492, 555}, {1134, 350}}));
  // Three players leave the fourth small panel out.
  EXPECT_EQ(h.runtime().count<obj_box_game_over_peq_4>(), 0u);
  EXPECT_EQ(text_at(h, 30, 600), "1900");
  ASSERT_TRUE(h.tap_entity("obj_btn_menu"));
  h.step();
  EXPECT_EQ(h.room(), "menu");
}
