// The duel room's message pickers and speech boxes, played through the real room.
#include <gtest/gtest.h>

#include "duel/taunts.h"
#include "round/wheel.h"
#include "startup/save_helpers.h"
#include "tests/duel/duel_support.h"

namespace velmora::test {
namespace {

struct DuelRoom {
  Harness h;
  DuelRoom() {
    to_menu(h);
    duel_ready();
    go(h, "jogo_online");
    h.step(10);
  }
  obj_roda* wheel() { return h.runtime().find<obj_roda>(); }
};

TEST(TauntPicker, FreezesTheWheelAndFreesItAfterClosing) {
  DuelRoom d;
  ASSERT_NE(d.wheel(), nullptr);
  ASSERT_TRUE(d.h.tap_entity("obj_mensagem_box"));
  d.h.step();
  EXPECT_TRUE(d.h.runtime().exists<obj_box_taunt_grande>());
  EXPECT_EQ(d.h.runtime().count<obj_box_taunt_msg>(), 14u);
  EXPECT_EQ(d.wheel()->liberado, 0);
  // A second tap on the other picker while one stands opens nothing more.
  ASSERT_TRUE(d.h.tap_entity("obj_mensagem_novo_box"));
  EXPECT_EQ(d.h.runtime().count<obj_box_taunt_msg>(), 14u);
  // An owned message (the first tile, "sorte") is sent and the picker closes.
  ASSERT_TRUE(d.h.tap_entity("obj_box_taunt_msg"));
  d.h.step();
  EXPECT_FALSE(d.h.runtime().exists<obj_box_taunt_grande>());
  EXPECT_EQ(d.h.runtime().count<obj_box_msg_taunt>(), 1u);
  d.h.step(6);
  EXPECT_EQ(d.wheel()->liberado, 1);
  EXPECT_TRUE(d.h.runtime().exists<obj_msg_taunt>());
}

TEST(TauntPicker, TwoMessagesInARowLeaveOneBox) {
  DuelRoom d;
  mostrar_msg(false, "spr_msg_sorte");
  d.h.step(20);
  mostrar_msg(false, "spr_msg_bom_jogo");
  d.h.step(10);
  auto boxes = d.h.runtime().all<obj_box_msg_taunt>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->spriteMsg, "spr_msg_bom_jogo");
  EXPECT_EQ(d.h.runtime().count<obj_msg_taunt>(), 1u);
  d.h.step(120);
  EXPECT_EQ(d.h.runtime().count<obj_box_msg_taunt>(), 0u);
  EXPECT_EQ(d.h.runtime().count<obj_msg_taunt>(), 0u);
}

TEST(TauntPicker, BuyingWritesCoinsAndTierTogether) {
  DuelRoom d;
  G().gMoedas = 25;
  ASSERT_TRUE(d.h.tap_entity("obj_mensagem_box"));
  d.h.step();
  // The third tile is "muito_bem", 25 coins on a new save.
  ASSERT_TRUE(d.h.tap_entity("obj_box_taunt_msg", 2));
  d.h.step();
  EXPECT_EQ(G().gMoedas, 0);
  EXPECT_EQ(d.h.read_ini(kSaveFile, "msgs", "spr_msg_muito_bem", ""), "6");
  EXPECT_EQ(d.h.read_ini_real(kSaveFile, "JogoSalvo", "moedas", -1), 0);
  EXPECT_EQ(d.h.runtime().count<obj_box_msg_taunt>(), 1u);
}

}  // namespace
}  // namespace velmora::test
