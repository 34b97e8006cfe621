// How the result screens look: texts inside their bars, panels with an
// unbroken rim, the offer's buttons placed evenly about its clock.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "shell/results.h"
#include "tests/results/results_support.h"

using namespace velmora;
using namespace velmora::test;

namespace {

const DrawCall* text_call(const Harness& h, const std::string& s, double x, double y) {
  for (const DrawCall& c : h.renderer.calls)
    if (c.op == "text" && c.name == s && c.x == x && c.y == y) return &c;
  return nullptr;
}
double right_edge(const DrawCall& c) { return c.x + string_width(c.font, c.name) * c.xscale; }

bool gold(Color c) { return color_r(c) > 150 && color_b(c) < 110 && color_r(c) > color_b(c) + 80; }

}  // namespace

TEST(ResultLayout, LongNamesStayInsideTheirBars) {
  const std::string longest(18, 'W');  // the menu's name field keeps 18 characters
  // Where each player's white name bar ends, by the number of players.
  const struct {
    int players;
    std::vector<std::pair<double, double>> at;  // top left of each name
    std::vector<double> bar_end;
  } cases[] = {
      {1, {{310, 367}}, {1348}},
      {2, {{37, 440}, {677, 440}}, {602, 1240}},
      {3, {{30, 330}, {667, 330}, {30, 530}}, {472, 1113, 472}},
      {4, {{30, 330}, {667, 330}, {30, 530}, {667, 530}}, {472, 1113, 472, 1113}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.players);
    Harness h;
    match("classico", c.players);
    G().gNome1 = G().gNome2 = G().gNome3 = G().gNome4 = longest;
    h.enter("game_over_offline", 2);
    for (std::size_t k = 0; k < c.at.size(); ++k) {
      const DrawCall* t = text_call(h, longest, c.at[k].first, c.at[k].second);
      ASSERT_NE(t, nullptr) << "player " << k + 1;
      EXPECT_LE(right_edge(*t), c.bar_end[k]) << "player " << k + 1;
    }
    // A short name keeps its full size.
    match("classico", c.players);
    h.enter("game_over_offline", 2);
    const DrawCall* ana = text_call(h, "Ana", c.at[0].first, c.at[0].second);
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ(ana->xscale, 1);
  }
}

TEST(ResultLayout, TheCongratulationLineAndTheNameShareTheNameBarWithoutTouching) {
  const std::string line = "Parabéns! Você fez o máximo de pontos.";
  for (const std::string& name :
       {std::string("Ana"), std::string("Jogador 1"), std::string(18, 'W')}) {
    SCOPED_TRACE(name);
    Harness h;
    match("classico", 1);
    G().gNome1 = name;
    G().gRodada = 200;
    h.enter("game_over_offline", 2);
    const DrawCall* n = text_call(h, name, 310, 367);
    const DrawCall* p = text_call(h, line, 312, 395);
    ASSERT_TRUE(n && p);
    FontMetrics m = font_metrics(n->font);
    double ascent = m.ascent, descent = m.descent, cap = m.cap_height;
    // The name's letters end at its baseline; the line's capitals start below it.
    double name_baseline = n->y + ascent * n->yscale;
    double line_caps_top = p->y + (ascent - cap) * p->yscale;
    EXPECT_LE(name_baseline, line_caps_top);
    // Both inside the name bar (323 + 34 to 323 + 104) and its width.
    EXPECT_LE(p->y + (ascent + descent) * p->yscale, 323 + 104);
    EXPECT_LE(right_edge(*n), 1348);
    EXPECT_LE(right_edge(*p), 1348);
  }
}

TEST(ResultLayout, EveryResultPanelKeepsAnUnbrokenGoldRim) {
  for (const char* name :
       {"spr_box_parcial", "spr_box_game_over_1", "spr_box_game_over_2", "spr_box_game_over_2_dir",
        "spr_box_game_over_peq", "spr_box_game_over_peq_dir"}) {
    SCOPED_TRACE(name);
    Harness h;  // sprites registered
    const SpriteDef* d = sprite_find(name);
    ASSERT_NE(d, nullptr);
    Canvas c(d->width, d->height);
    c.clear();
    d->paint(c, 0);
    // The panel may stand in from the sprite's left: its first painted column.
    int x0 = 0;
    while (x0 < d->width && c.alpha_at(x0, d->height / 2) == 0) ++x0;
    // The rim runs 3 to 7 px inside the panel, whose bottom 4 px are its shadow.
    const int w = d->width - x0, bottom = d->height - 4;
    const int corner = int(std::min(w, bottom) * 0.12 + 6) + 4;
    for (int x = x0 + corner; x < d->width - corner; x += 3) {
      EXPECT_TRUE(gold(c.color_at(x, 5))) << "top, x " << x;
      EXPECT_TRUE(gold(c.color_at(x, bottom - 5))) << "bottom, x " << x;
    }
    for (int y = corner; y < bottom - corner; y += 3) {
      EXPECT_TRUE(gold(c.color_at(x0 + 5, y))) << "left, y " << y;
      EXPECT_TRUE(gold(c.color_at(d->width - 6, y))) << "right, y " << y;
    }
  }
}

// The panels of every player count stand centred: as far from the left edge
// as from the right.
TEST(ResultLayout, PanelsCentredForEveryPlayerCount) {
  for (int players = 1; players <= 4; ++players) {
    SCOPED_TRACE(players);
    Harness h;
    match("classico", players);
    h.enter("game_over_offline", 2);
    double left = 1e9, right = -1e9;
    for (const char* kind :
         {"obj_box_game_over_1", "obj_box_game_over_2_1", "obj_box_game_over_2_2",
          "obj_box_game_over_peq_1", "obj_box_game_over_peq_2", "obj_box_game_over_peq_3",
          "obj_box_game_over_peq_4"})
      for (Entity* e : h.runtime().all(kind)) {
        SpriteImage img = sprite_image(e->sprite_index, 0);
        ASSERT_FALSE(img.placeholder);
        const int y = img.image->height() / 2;
        for (int x = 0; x < img.image->width(); ++x)
          if (img.image->alpha_at(x, y) > 0) {
            left = std::min(left, e->x + x);
            right = std::max(right, e->x + x + 1);
          }
      }
    ASSERT_LT(left, right);
    EXPECT_NEAR(left, 1366 - right, 1.5);
  }
}

TEST(ResultLayout, TheOffersButtonsStandEvenlyAboutTheClock) {
  Harness h;
  match("classico", 1);
  G().gVidas = -1;
  h.enter("pre_game_over", 2);
  auto box = [&](const std::string& kind, double& l, double& r) {
    double t, b;
    Entity* e = h.runtime().find(kind);
    ASSERT_NE(e, nullptr) << kind;
    e->mask_box(l, t, r, b);
  };
  double wl, wr, sl, sr, cl, cr;
  box("obj_pre_assistir", wl, wr);
  box("obj_pre_sair", sl, sr);
  box("obj_pre_game", cl, cr);
  EXPECT_GT(cl - wr, 0);
  EXPECT_GT(sl - cr, 0);
  EXPECT_NEAR(cl - wr, sl - cr, 2);
  // The countdown's digit stands in the middle of the clock.
  EXPECT_NEAR((cl + cr) / 2, 602, 2);
}

// Every value of the board summary and the game over stands in a white bar
// the same way: the bar starts a fixed margin before the value, and the
// value's capitals sit in the bar's middle, whatever its spot on the screen.
TEST(ResultLayout, EveryValueSitsInItsBarTheSameWay) {
  struct Case {
    const char* room;
    int players;
  };
  for (const Case& c :
       {Case{"parcial", 1}, Case{"game_over_offline", 1}, Case{"game_over_offline", 2},
        Case{"game_over_offline", 3}, Case{"game_over_offline", 4}}) {
    SCOPED_TRACE(std::string(c.room) + ", " + std::to_string(c.players));
    Harness h;
    match("classico", c.players);
    G().gPontos1 = 1234;
    G().gRodada = 2;
    G().gTempo = 75;
    h.enter(c.room, 2);
    std::vector<Entity*> panels;
    for (Entity* e : h.runtime().entities())
      if (e->sprite_index.rfind("spr_box_game_over", 0) == 0 ||
          e->sprite_index == "spr_box_parcial")
        panels.push_back(e);
    ASSERT_FALSE(panels.empty());
    // Whether the panels paint white at a point of the screen.
    auto white = [&](double sx, double sy) {
      for (Entity* e : panels) {
        SpriteImage img = sprite_image(e->sprite_index, 0);
        int px = int(sx - e->x + img.xorig), py = int(sy - e->y + img.yorig);
        if (px < 0 || py < 0 || px >= img.image->width() || py >= img.image->height()) continue;
        Color k = img.image->color_at(px, py);
        if (img.image->alpha_at(px, py) > 200 && color_r(k) > 225 && color_g(k) > 225 &&
            color_b(k) > 225)
          return true;
      }
      return false;
    };
    const FontMetrics m = font_metrics("font_sf");
    int values = 0;
    for (const DrawCall& t : h.renderer.calls) {
      if (t.op != "text" || t.font != "font_sf") continue;
      SCOPED_TRACE(t.name);
      ++values;
      const double caps_top = t.y + (m.ascent - m.cap_height) * t.yscale,
                   caps_bottom = t.y + m.ascent * t.yscale, mid = (caps_top + caps_bottom) / 2;
      ASSERT_TRUE(white(t.x + 2, mid)) << "no bar at " << t.x << ", " << t.y;
      double left = t.x;
      while (white(left - 1, mid)) --left;
      double top = mid, bottom = mid;
      while (white(t.x + 2, top - 1)) --top;
      while (white(t.x + 2, bottom + 1)) ++bottom;
      EXPECT_NEAR(t.x - left, 9, 3) << "margin before the value";
      // The congratulation line shares the name's bar: only the name is centred.
      if (t.yscale == 1) {
        EXPECT_NEAR((top + bottom) / 2, mid, 3) << "bar " << top << ".." << bottom;
      }
      EXPECT_LT(top, caps_top);
      EXPECT_GT(bottom, caps_bottom);
    }
    EXPECT_GE(values, c.players * 2);
  }
}
