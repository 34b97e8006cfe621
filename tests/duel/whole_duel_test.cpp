// A whole duel through the real rooms: menu, lobby, rock-paper-scissors, the
// duel's wheel room, its end screen and back to the menu, with the result saved.
#include <gtest/gtest.h>

#include "duel/duel_room.h"
#include "duel/jokenpo.h"
#include "startup/save_helpers.h"
#include "tests/duel/duel_support.h"

namespace velmora::test {
namespace {

TEST(WholeDuel, FromTheMenuToTheEndScreenAndBack) {
  Harness h;
  to_menu(h);
  G().gTrofeus = 40;
  ASSERT_TRUE(h.tap_entity("obj_btn_online"));
  ASSERT_TRUE(h.run_until_room("lobby", 5));
  ASSERT_TRUE(h.run_until_room("jokenpo", 260));
  const std::string nome = G().gNome2;
  EXPECT_FALSE(nome.empty());
  // Play each screen of rock-paper-scissors (ties replay it) and pick the turn duel.
  for (int k = 0; k < 4000 && h.room() == "jokenpo"; ++k) {
    auto* j = h.runtime().find<obj_jokenpo>();
    if (j && j->liberaJogo == 1 && j->escolhaPlayer1.empty() && j->tempo > 0 && j->tempo < 5)
      h.tap_entity("obj_papel");
    else if (j && j->escolherModo == 1 && j->tempo > 0 && j->tempo < 8 && !j->modo_escolhido())
      h.tap_entity("obj_btn_online_jogar_turnos");
    else
      h.step();
  }
  ASSERT_NE(h.room(), "jokenpo");
  EXPECT_EQ(G().gNome2, nome);
  // The fast duel goes on to its own letter room; either way the duel ends on its clock.
  if (G().gModoJogo == "ia") {
    ASSERT_EQ(h.room(), "jogo_online");
    EXPECT_EQ(h.runtime().count<obj_marca_vida_online>(), 6u);
    EXPECT_EQ(h.runtime().all("obj_box_trofeu").size(), 2u);
  }
  const double antes = G().gTrofeus, adv = G().gTrofeusAdv;
  // The player never plays: in the turn duel the player's bank runs out (if the
  // opponent started, it plays its own turns first); the fast duel's clock runs out.
  ASSERT_TRUE(h.run_until_room("game_over", 30 * 600)) << h.room();
  const double depois = G().gTrofeus;
  EXPECT_NE(depois, antes);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "trofeus", "1"), depois);
  EXPECT_NE(h.read_ini_real(kSaveFile, "historico", "5", -9), -9);
  ASSERT_TRUE(h.run_until_room("menu", 151));
  EXPECT_EQ(G().gTrofeus, depois);
  (void)adv;
}

}  // namespace
}  // namespace velmora::test
