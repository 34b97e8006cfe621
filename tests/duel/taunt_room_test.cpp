// The duel room's message pickers and speech boxes, played through the real room.
#include <gtest/gtest.h>

#include <algorithm>

#include "avatar/personagem.h"
#include "duel/taunts.h"
#include "platform/canvas.h"
#include "platform/sprite_cache.h"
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
    h.enter("jogo_online");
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

// The pickers' close button and right-hand tiles lie over the wheel: a tap on
// them must not wait in the frozen wheel and spin it once the picker closes.
TEST(TauntPicker, TapsOnThePickerNeverSpinTheWheel) {
  struct Case {
    const char* opener;
    const char* target;
    std::size_t n;
  };
  for (const Case& c : {Case{"obj_mensagem_box", "obj_box_fecha_box", 0},
                        Case{"obj_mensagem_box", "obj_box_taunt_msg", 3},
                        Case{"obj_taunt_box", "obj_box_fecha_box", 0},
                        Case{"obj_taunt_box", "obj_box_taunt_peq", 7}}) {
    DuelRoom d;
    G().gMoedas = 99999;  // every tile buys and chooses
    const double angle = d.wheel()->image_angle;
    ASSERT_TRUE(d.h.tap_entity(c.opener)) << c.opener;
    d.h.step();
    ASSERT_TRUE(d.h.tap_entity(c.target, c.n)) << c.target;
    d.h.step(40);
    EXPECT_EQ(d.h.room(), "jogo_online") << c.opener << " " << c.target;
    if (d.h.room() != "jogo_online") continue;
    EXPECT_EQ(d.wheel()->spinning, 0) << c.opener << " " << c.target;
    EXPECT_EQ(d.wheel()->image_angle, angle) << c.opener << " " << c.target;
    EXPECT_EQ(d.wheel()->liberado, 1) << c.opener << " " << c.target;
  }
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

TEST(TauntPicker, ThePlayersSoundFollowsTheSoundSwitch) {
  for (double som : {1.0, 0.0}) {
    DuelRoom d;
    G().gSom = som;
    auto& played = d.h.engine().recorder.played;
    played.clear();
    mostrar_msg(false, "spr_msg_uau");
    d.h.step(9);  // the box shows at 5 frames, the sound follows 5 frames later
    EXPECT_EQ(std::count(played.begin(), played.end(), "snd_taunt_uau"), 0) << som;
    d.h.step(2);
    EXPECT_EQ(std::count(played.begin(), played.end(), "snd_taunt_uau"), som == 1 ? 1 : 0) << som;
  }
}

// Seeded duels whose first spin stops on the pass sector, in the player's turn
// (a short swipe: a drawn force) and in the computer's (its own spin). The pass
// arms the opponent's taunt timer; "advPassou" always sends its row's message,
// "passou" when the draw allows, so the seeds go on until one shows it.
TEST(OpponentTaunts, APassOfEitherSideMakesTheOpponentTaunt) {
  struct Case {
    int active;
    const char* acao;
  };
  for (const Case& c : {Case{1, "advPassou"}, Case{2, "passou"}}) {
    int passes = 0, shown = 0;
    for (std::uint64_t seed = 1; seed <= 120 && shown == 0; ++seed) {
      Harness::Options o;
      o.seed = seed;
      Harness h(o);
      to_menu(h);
      duel_ready();
      const int p = int(seed % 4);
      G().gPersonalidadeAdv = p;
      G().gJogadorAtivo = c.active;
      h.enter("jogo_online");
      h.step(10);
      if (c.active == 1) h.swipe(1300, 300, 1200, 300, 4);
      for (int f = 0; f < 400 && h.room() == "jogo_online" && G().gAcaoRobo != c.acao; ++f)
        h.step();
      if (G().gAcaoRobo != c.acao) continue;  // a value sector: the letter room
      ++passes;
      auto* adv = h.runtime().find<obj_personagem_adversario>();
      ASSERT_NE(adv, nullptr) << seed;
      EXPECT_EQ(adv->alarm[obj_personagem_adversario::kDecidirProvocacao], 5) << seed;
      std::vector<std::string> row;
      for (int r = 0; r <= 9; ++r) {
        std::string m = provocacao_adv(c.acao, p, r);
        if (!m.empty()) row.push_back("spr_msg_" + m);
      }
      h.step(5 + 5 + 5);  // decided, the box made, the box shown
      auto boxes = h.runtime().all<obj_box_msg_taunt_adv>();
      if (c.acao == std::string("advPassou")) {
        EXPECT_EQ(boxes.size(), 1u) << seed;
      }
      if (boxes.empty()) continue;
      ++shown;
      EXPECT_NE(std::find(row.begin(), row.end(), boxes[0]->spriteMsg), row.end())
          << seed << " " << boxes[0]->spriteMsg;
      EXPECT_TRUE(boxes[0]->visible) << seed;
      EXPECT_TRUE(h.runtime().exists<obj_msg_taunt_adv>()) << seed;
    }
    EXPECT_GT(passes, 0) << c.acao;
    EXPECT_GT(shown, 0) << c.acao;
  }
}

TEST(MessageShop, PagesKeepTheIconsOffUntilTheShopCloses) {
  Harness h;
  to_menu(h);
  h.step(5);
  auto icon = [&] { return dynamic_cast<Botao*>(h.runtime().find("obj_placar_icone")); };
  ASSERT_NE(icon(), nullptr);
  const std::size_t coin_boxes = h.runtime().all("obj_box_moedas_total").size();
  ASSERT_TRUE(h.tap_entity("obj_btn_anim_msg"));
  EXPECT_EQ(h.runtime().count<obj_box_taunt_msg>(), 12u);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(h.tap_entity(k % 2 ? "obj_btn_ver_msg" : "obj_btn_ver_animacao"));
    h.step(10);
    EXPECT_EQ(icon()->liberado, 0) << k;
    EXPECT_EQ(h.runtime().count<obj_box_taunt_msg>(), 12u);
    EXPECT_EQ(h.runtime().all("obj_btn_video_pequeno").size(), 2u);  // the menu's and the page's
  }
  // The close button stands over the mascot box: the tap stays on the shop.
  ASSERT_TRUE(h.tap_entity("obj_box_fecha_box"));
  h.step(6);
  ASSERT_EQ(h.room(), "menu");
  EXPECT_EQ(icon()->liberado, 1);
  EXPECT_FALSE(h.runtime().exists<obj_box_taunt_grande>());
  EXPECT_EQ(h.runtime().all("obj_btn_video_pequeno").size(), 1u);
  EXPECT_EQ(h.runtime().all("obj_box_moedas_total").size(), coin_boxes);
}

// Each page of the menu's shop is a page of its own: its backdrop is opaque
// over the whole screen and every picture of the menu stands behind it.
TEST(MessageShop, EachPageHidesTheMenuWhole) {
  Harness h;
  to_menu(h);
  h.step(5);
  std::vector<int> menu;
  for (Entity* e : h.runtime().entities()) menu.push_back(e->id);
  ASSERT_TRUE(h.tap_entity("obj_btn_anim_msg"));
  for (const char* page : {"", "obj_btn_ver_animacao", "obj_btn_ver_emotes"}) {
    SCOPED_TRACE(*page ? page : "first page");
    if (*page) {
      ASSERT_TRUE(h.tap_entity(page));
    }
    h.step(3);
    auto* backdrop = h.runtime().find<obj_box_taunt_grande>();
    ASSERT_NE(backdrop, nullptr);
    SpriteImage img = sprite_image(backdrop->sprite_index, 0);
    ASSERT_FALSE(img.placeholder);
    ASSERT_GE(img.image->width(), 1366);
    ASSERT_GE(img.image->height(), 768);
    EXPECT_EQ(backdrop->x, 0);
    EXPECT_EQ(backdrop->y, 0);
    int seen_through = 0;
    for (int y = 0; y < 768; y += 7)
      for (int x = 0; x < 1366; x += 7) seen_through += img.image->alpha_at(x, y) < 255;
    EXPECT_EQ(seen_through, 0);
    for (int id : menu) {
      Entity* e = h.runtime().instance_find_id(id);
      if (e && e->visible && !e->sprite_index.empty()) {
        EXPECT_GT(e->depth, backdrop->depth) << e->kind() << " at " << e->x << ", " << e->y;
      }
    }
  }
}

}  // namespace
}  // namespace velmora::test
