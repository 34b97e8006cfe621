// What the wheel rooms show side by side stays apart on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatar/personagem.h"
#include "platform/ini.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "tests/support/harness.h"
#include "tests/support/layout.h"

using namespace velmora;
using namespace velmora::test;

// The avatar's figure (its body picture) keeps off the player boxes, the turn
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
      ini_open(kSaveFile);
      ini_write_string("personagem", "1", sexo);
      ini_close();
      Globals& g = G();
      g.gPersonagemSexo = sexo;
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
      const Box me = painted(*avatar);
      ASSERT_FALSE(me.empty());
      EXPECT_TRUE(me.inside(kScreen)) << describe(me);
      for (Entity* e : h.runtime().entities()) {
        if (e == avatar || !e->visible || e->sprite_index.empty()) continue;
        const std::string k = e->kind();
        // The wheel's lights ring the wheel; the hand hint comes and goes over it.
        if (k == "obj_roda_luzes1" || k == "obj_hand_arrow") continue;
        EXPECT_FALSE(me.meets(painted(*e)))
            << k << " " << describe(painted(*e)) << " under " << describe(me);
      }
    }
}
