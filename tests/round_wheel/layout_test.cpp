// What the wheel rooms show side by side stays apart on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatar/personagem.h"
#include "startup/globals.h"
#include "tests/support/harness.h"
#include "tests/support/layout.h"

using namespace velmora;
using namespace velmora::test;

// The avatar's figure keeps off the player boxes, the turn
// arrow at either player, the host, the robot, the wheel and the buttons, for
// one and two players, against the computer, and both sexes.
TEST(WheelRoomLayout, TheAvatarStandsClearOfEverythingElse) {
  struct Case {
    const char* mode;
    int players, active;
  };
  const Case cases[] = {{"classico", 1, 1}, {"classico", 2, 1}, {"classico", 2, 2}, {"ia", 2, 1}};
  for (const char* sexo : {"menino", "menina"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(sexo) + " " + c.mode + " " + std::to_string(c.players) +
                   " players, player " + std::to_string(c.active));
      Harness h;
      wear_saved_sex(sexo);
      Globals& g = G();
      g.gJogadores = c.players;
      g.gJogadorAtivo = c.active;
      g.gModoJogo = c.mode;
      g.gPiggy = "nao";
      set_sound(false);
      g.gSortea = 0;
      g.gRodada = 1;
      h.enter("jogo1");
      h.step(3);
      auto* avatar = h.runtime().find<obj_personagem>();
      ASSERT_NE(avatar, nullptr);
      const Box me = drawn_by(*avatar);
      ASSERT_FALSE(me.empty());
      EXPECT_TRUE(me.inside(kScreen)) << describe(me);
      // The wheel's lights ring the wheel; the hand hint comes and goes over it.
      EXPECT_EQ(entities_meeting(me, *avatar, {"obj_roda_luzes1", "obj_hand_arrow"}),
                std::vector<std::string>{})
          << describe(me);
    }
}
