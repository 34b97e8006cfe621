// The picture caches stay within their budgets (forgetting what was drawn
// longest ago, never what the current frame uses) and the painter thread
// paints ahead and on request without the game's thread waiting for it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/canvas.h"
#include "platform/sdl_renderer.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"

using namespace velmora;

namespace {

constexpr int kSide = 100;  // 40000 bytes a frame
constexpr std::size_t kFrame = kSide * kSide * 4;

Color shade_of(int i) {
  return make_color_rgb(20 + i * 9 % 200, 200 - i * 7 % 180, 60 + i * 5 % 150);
}

// Forty sprites of one solid colour each, and one that paints another into itself.
void register_tiles() {
  for (int i = 0; i < 40; ++i)
    sprite_register("spr_cache_" + std::to_string(i), kSide, kSide, 1, 0, 0,
                    [i](Canvas& c, int) { c.fill(solid(shade_of(i))); });
  SpriteDef d;
  d.name = "spr_cache_moldura";
  d.width = d.height = kSide;
  d.paint = [](Canvas& c, int) {
    c.draw(*sprite_image("spr_cache_7", 0).image, 0, 0);
    c.rect(0, 0, kSide, 10, solid(c_black));
  };
  d.paint_ahead = false;
  sprite_register(d);
}

struct Caches : ::testing::Test {
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    register_tiles();
    sprite_cache_clear();
    old_budget = sprite_cache_budget();
  }
  void TearDown() override {
    sprite_paint_ahead_stop();
    sprite_cache_set_budget(old_budget);
    sprite_cache_clear();
  }
  std::size_t old_budget = 0;
};

}  // namespace

TEST_F(Caches, PaintedFramesStayWithinTheBudgetAndComeBackTheSame) {
  sprite_cache_set_budget(10 * kFrame);
  // One frame draws fifteen: all of them stay while that frame lasts.
  std::vector<const Canvas*> now;
  for (int i = 0; i < 15; ++i)
    now.push_back(sprite_image("spr_cache_" + std::to_string(i), 0).image);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(now[std::size_t(i)]->color_at(50, 50), shade_of(i));
  EXPECT_EQ(sprite_cache_bytes(), 15 * kFrame);
  // Later frames draw one each: the cache goes back under its budget.
  for (int i = 15; i < 40; ++i) {
    sprite_cache_next_frame();
    EXPECT_EQ(sprite_image("spr_cache_" + std::to_string(i), 0).image->color_at(5, 5), shade_of(i));
    EXPECT_LE(sprite_cache_bytes(), 10 * kFrame) << i;
  }
  // A frame forgotten long ago is painted again, the same.
  sprite_cache_next_frame();
  EXPECT_EQ(sprite_image("spr_cache_0", 0).image->color_at(50, 50), shade_of(0));
  EXPECT_LE(sprite_cache_bytes(), 10 * kFrame);
}

TEST_F(Caches, TexturesStayWithinTheirBudgetAndDrawRight) {
  auto sw = SoftwareRenderer::create(400, 300);
  ASSERT_TRUE(sw);
  sw->set_texture_budget(6 * kFrame);
  for (int i = 0; i < 40; ++i) {
    sw->begin_frame(400, 300, c_black);
    sw->sprite("spr_cache_" + std::to_string(i), 0, 10, 10, 1, 1, 0, c_white, 1);
    sw->sprite("spr_cache_3", 0, 200, 10, 1, 1, 0, c_white, 1);  // drawn every frame: kept
    sw->end_frame();
    EXPECT_EQ(sw->pixel(50, 50), shade_of(i)) << i;
    EXPECT_EQ(sw->pixel(250, 50), shade_of(3)) << i;
    EXPECT_LE(sw->texture_bytes(), 6 * kFrame) << i;
  }
}

TEST_F(Caches, ThePainterThreadPaintsAheadAndOnRequest) {
  sprite_cache_set_budget(std::size_t(256) << 20);  // room for every sprite of this program
  sprite_paint_ahead_start();
  // Asked for before the thread came to it: no picture now, never a wait.
  SpriteImage first = sprite_image_if_ready("spr_cache_moldura", 0);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  SpriteImage img = first;
  while (!img.image && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sprite_paint_ahead_collect(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    img = sprite_image_if_ready("spr_cache_moldura", 0);
  }
  ASSERT_TRUE(img.image);
  // Painted on the thread with another sprite inside it, as on the game's thread.
  EXPECT_EQ(img.image->color_at(50, 50), shade_of(7));
  EXPECT_EQ(img.image->color_at(50, 5), c_black);
  // The rest is painted ahead, up to half the budget.
  int got = 0;
  while (got < 40 && std::chrono::steady_clock::now() < until) {
    got += sprite_paint_ahead_collect(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (sprite_cache_bytes() >= 41 * kFrame) break;
  }
  EXPECT_GE(sprite_cache_bytes(), 41 * kFrame);
  EXPECT_LE(sprite_cache_bytes(), sprite_cache_budget() / 2 + kFrame);
  sprite_paint_ahead_stop();  // joins
  // Without the thread a picture is painted when asked.
  sprite_cache_clear();
  EXPECT_TRUE(sprite_image_if_ready("spr_cache_5", 0).image);
}

// A sprite still on the painter thread is not ready to draw, and asking does
// not wait; once painted it is, and drawn it shows in that same frame.
TEST_F(Caches, ASpriteIsReadyOnlyOnceItCanBeDrawn) {
  auto sw = SoftwareRenderer::create(400, 300);
  ASSERT_TRUE(sw);
  sprite_paint_ahead_start();
  EXPECT_FALSE(sw->sprite_ready("spr_cache_moldura", 0));
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool ready = false;
  while (!ready && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ready = sw->sprite_ready("spr_cache_moldura", 0);
  }
  ASSERT_TRUE(ready);
  sw->begin_frame(400, 300, c_white);
  sw->sprite("spr_cache_moldura", 0, 10, 10, 1, 1, 0, c_white, 1);
  sw->end_frame();
  EXPECT_EQ(sw->pixel(50, 50), shade_of(7));
  // A name no painter knows is drawn as its placeholder at once.
  EXPECT_TRUE(sw->sprite_ready("spr_cache_nenhum", 0));
}

// A large turned sprite is sampled by our own code on the software renderer:
// it must land where SDL's turning put it, mirrored ones too.
TEST_F(Caches, ALargeTurnedSpriteLandsWhereItShould) {
  const Color red = make_color_rgb(220, 30, 30), blue = make_color_rgb(30, 30, 220);
  sprite_register("spr_cache_metades", 200, 200, 1, 100, 100, [&](Canvas& c, int) {
    c.rect(0, 0, 100, 200, solid(red));
    c.rect(100, 0, 200, 200, solid(blue));
  });
  auto sw = SoftwareRenderer::create(600, 400);
  ASSERT_TRUE(sw);
  struct Case {
    double xscale, angle;
    Color up, down, left, right;  // 60 pixels from the centre
  } cases[] = {
      {1, 0, 0, 0, red, blue},   {1, 90, blue, red, 0, 0},   // turning counter-clockwise
      {1, -90, red, blue, 0, 0}, {-1, 90, red, blue, 0, 0},  // mirrored, then turned
      {1, 180, 0, 0, blue, red},
  };
  for (const Case& k : cases) {
    sw->begin_frame(600, 400, c_black);
    sw->sprite("spr_cache_metades", 0, 300, 200, k.xscale, 1, k.angle, c_white, 1);
    sw->end_frame();
    std::string what = std::to_string(k.xscale) + " " + std::to_string(k.angle);
    if (k.up) {
      EXPECT_EQ(sw->pixel(300, 140), k.up) << what;
    }
    if (k.down) {
      EXPECT_EQ(sw->pixel(300, 260), k.down) << what;
    }
    if (k.left) {
      EXPECT_EQ(sw->pixel(240, 200), k.left) << what;
    }
    if (k.right) {
      EXPECT_EQ(sw->pixel(360, 200), k.right) << what;
    }
    EXPECT_EQ(sw->pixel(300, 320), c_black) << what;  // nothing beyond the picture
    EXPECT_EQ(sw->pixel(180, 200), c_black) << what;
  }
}
