// The desktop's name dialogs: asked together, they are answered in the order
// they were asked, so the first name typed is player 1's.
#include <gtest/gtest.h>

#include "platform/services.h"
#include "startup/globals.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

TEST(NamePrompts, PlayersAreAskedFirstToLast) {
  Harness h;
  G().gPrimeiraVez = 0;
  h.enter("jogadores");
  ASSERT_TRUE(h.tap_entity("obj_3jogadores1"));
  const char* typed[] = {"Ana", "Bruno", "Caio"};
  for (int k = 0; k < 3; ++k) {
    h.step();
    h.step();
    std::string asks = "Qual o nome do jogador " + std::to_string(k + 1) + "?";
    EXPECT_TRUE(h.renderer.drew_text(asks)) << asks;
    for (int other = 1; other <= 3; ++other)
      if (other != k + 1) {
        EXPECT_FALSE(h.renderer.drew_text("Qual o nome do jogador " + std::to_string(other) + "?"));
      }
    ASSERT_TRUE(services().text->answer_open(typed[k], false));
  }
  EXPECT_TRUE(h.run_until_room("temas", 30));
  EXPECT_EQ(G().gNome1, "Ana");
  EXPECT_EQ(G().gNome2, "Bruno");
  EXPECT_EQ(G().gNome3, "Caio");
}
