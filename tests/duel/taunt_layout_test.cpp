// Where the taunt messages land: a speech bubble keeps clear of its side's
// life marks, trophy box and the buttons below, and a picker's sticker keeps
// inside its tile and off its price.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "duel/taunts.h"
#include "platform/canvas.h"
#include "platform/sprite_cache.h"
#include "tests/duel/duel_support.h"
#include "tests/support/layout.h"

namespace velmora::test {
namespace {

struct Rect {
  double l, t, r, b;
  bool holds(double x, double y) const { return x >= l && x < r && y >= t && y < b; }
};

Rect mask(const Entity& e) {
  Rect m{};
  e.mask_box(m.l, m.t, m.r, m.b);
  return m;
}

// Calls `at` with the screen point of every painted pixel of a sprite call's
// picture in `frame`, drawn at its place, origin and scale.
void each_painted(const DrawCall& d, int frame, const std::function<void(double, double)>& at) {
  SpriteImage img = sprite_image(d.name, frame);
  ASSERT_FALSE(img.placeholder) << d.name;
  const Canvas& c = *img.image;
  for (int py = 0; py < c.height(); ++py)
    for (int px = 0; px < c.width(); ++px)
      if (c.alpha_at(px, py) > 40)
        at(d.x + (px + 0.5 - img.xorig) * d.xscale, d.y + (py + 0.5 - img.yorig) * d.yscale);
}

// The entity's picture as it stands (its own draw may place it elsewhere).
DrawCall as_placed(const Entity& e) {
  DrawCall d;
  d.name = e.sprite_index;
  d.x = e.x;
  d.y = e.y;
  d.xscale = e.image_xscale;
  d.yscale = e.image_yscale;
  return d;
}

// The entity's picture where its own draw puts it.
DrawCall as_drawn(Entity& e) {
  std::vector<DrawCall> calls;
  drawn_alone(e, &calls);
  for (const DrawCall& c : calls)
    if (c.op == "sprite") return c;
  ADD_FAILURE() << e.kind() << " draws no picture";
  return as_placed(e);
}

TEST(SpeechBubbles, KeepClearOfTheMarksTheTrophyBoxesAndTheButtons) {
  for (bool adversario : {false, true})
    for (const TauntMsg& m : taunt_msgs()) {
      const std::string sprite = std::string("spr_msg_") + m.nome;
      SCOPED_TRACE(sprite + (adversario ? ", opponent" : ", player"));
      Harness h;
      to_menu(h);
      duel_ready();
      h.enter("jogo_online");
      h.step(10);
      mostrar_msg(adversario, sprite);
      h.step(6);
      Entity* shown = h.runtime().find(adversario ? "obj_msg_taunt_adv" : "obj_msg_taunt");
      ASSERT_NE(shown, nullptr);
      std::vector<std::pair<std::string, Rect>> keep;
      for (const char* kind :
           {"obj_marca_vida_online", "obj_box_trofeu", "obj_btn_parar", "obj_btn_video1",
            "obj_mensagem_box", "obj_mensagem_novo_box", "obj_taunt_box"})
        for (Entity* e : h.runtime().all(kind)) keep.push_back({kind, mask(*e)});
      ASSERT_GE(keep.size(), 12u);
      int hits = 0;
      std::string first;
      each_painted(as_drawn(*shown), 0, [&](double x, double y) {
        for (auto& [kind, r] : keep)
          if (r.holds(x, y) && hits++ == 0) first = kind;
      });
      EXPECT_EQ(hits, 0) << "the bubble covers " << first;
    }
}

TEST(PickerTiles, EveryStickerKeepsInsideItsTileAndOffItsPrice) {
  for (const char* opener : {"obj_mensagem_box", "obj_mensagem_novo_box"}) {
    SCOPED_TRACE(opener);
    Harness h;
    to_menu(h);
    duel_ready();
    h.enter("jogo_online");
    h.step(10);
    ASSERT_TRUE(h.tap_entity(opener));
    h.step(3);
    auto tiles = h.runtime().all<obj_box_taunt_msg>();
    auto shown = h.runtime().all<obj_box_msg_display>();
    ASSERT_EQ(tiles.size(), 14u);
    ASSERT_EQ(shown.size(), 14u);
    for (std::size_t k = 0; k < tiles.size(); ++k) {
      const Entity& tile = *tiles[k];
      const Entity& d = *shown[k];
      SCOPED_TRACE(d.sprite_index);
      // The tile's panel inside its gold trim, and its price tag.
      const Rect inner{tile.x + 10, tile.y + 10, tile.x + 241, tile.y + 226};
      const Rect price{tile.x + 150, tile.y + 196, tile.x + 244, tile.y + 232};
      const bool priced = int(tile.image_index) != kFaixaComprada;
      for (int frame : {0, 4}) {
        int out = 0, on_price = 0;
        each_painted(as_placed(d), frame, [&](double x, double y) {
          if (!inner.holds(x, y)) ++out;
          if (priced && price.holds(x, y)) ++on_price;
        });
        EXPECT_EQ(out, 0) << "frame " << frame << " beyond the tile";
        EXPECT_EQ(on_price, 0) << "frame " << frame << " over the price";
      }
    }
  }
}

}  // namespace
}  // namespace velmora::test
