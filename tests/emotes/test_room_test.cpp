// The emotes' test screen: the opponent's emotes at their parts' offsets from
// the screen's point, each part where the layout puts it, as the emotes exist.
#include <gtest/gtest.h>

#include "avatar/personagem.h"
#include "emotes/test_room.h"
#include "platform/runtime.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "tests/support/harness.h"

namespace velmora::test {
namespace {

TEST(EmoteTestScreen, LaysThePartsOutAtTheirOffsets) {
  Harness h;
  G().gPrimeiraVez = 0;
  h.enter(rooms::teste_taunt_msg);
  auto* t = h.runtime().find<obj_teste_taunt>();
  ASSERT_NE(t, nullptr);
  auto* adv = h.runtime().find<obj_personagem_adversario>();
  ASSERT_NE(adv, nullptr);
  EXPECT_EQ(adv->image_xscale, 0.46);
  EXPECT_FALSE(adv->personagemSalvo.empty());  // a made-up opponent to wear
  const struct {
    const char* kind;
    double dx, dy;
  } parts[] = {
      {"obj_body_jetpack_adv", 0, 0},
      {"obj_body_bracos_jetpack_adv", -25, 73},
      {"obj_body_deal_adv", 120, 120},
      {"obj_body_bracos_deal_adv", 115, 44},
      {"obj_body_beleza_adv", 240, 200},
      {"obj_body_bracos_beleza_adv", 224, 332},
      {"obj_body_ligando_adv", 360, 300},
      {"obj_body_head_ligando_adv", 360, 300},
      {"obj_body_bracos_ligando_adv", 365, 332},
      {"obj_body_risada_adv", 480, 400},
      {"obj_body_head_risada_adv", 477, 398},
  };
  int laid = 0;
  for (const auto& p : parts) {
    if (!Runtime::kind_known(p.kind)) continue;  // that emote is not built yet
    Entity* e = h.runtime().find(p.kind);
    ASSERT_NE(e, nullptr) << p.kind;
    EXPECT_EQ(e->x, t->x + p.dx) << p.kind;
    EXPECT_EQ(e->y, t->y + p.dy) << p.kind;
    ++laid;
  }
  // The two emotes without a tile play too: muscles for the player, strength on both sides.
  for (const char* k : {"obj_body_musculos", "obj_body_forca", "obj_body_forca_adv"})
    if (Runtime::kind_known(k)) {
      EXPECT_TRUE(h.runtime().exists(k)) << k;
    }
  RecordProperty("parts_laid_out", laid);
  // The player's saved outfit is what the player's emotes wear.
  auto* p = h.runtime().find<obj_personagem>();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->visible);
  EXPECT_FALSE(p->personagemSalvo.empty());
}

}  // namespace
}  // namespace velmora::test
