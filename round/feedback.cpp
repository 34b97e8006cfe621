/*
 * Shows two passing effects, a banner and a burst of particles, each as an entity that counts its
 * frames in step and destroys itself when they run out, so its creator keeps no hold on it.
 * show_special_sector creates the banner and then gives it one of two sprites; register_feedback
 * supplies those sprites, so it has to run before the first banner is shown. The celebration
 * carries its own particle system, filled once in create, then moved by step and painted by draw.
 */
#include "round/feedback.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

constexpr int kBannerW = 900, kBannerH = 170;
// The three parts add up to 52 frames: growing in frames 0 to 7, holding from 8 to 41 and fading
// from 42 to 51.
constexpr int kBannerIn = 8, kBannerHold = 34, kBannerOut = 10;
constexpr int kFestaFrames = 60;

// A ribbon with folded ends and the sector's words in big outlined letters.
void paint_banner(Canvas& c, const char* text, Color base) {
  const double w = kBannerW, h = kBannerH, m = 70, top = 30, bottom = h - 30;
  for (int side = 0; side < 2; ++side) {
    // The folded tails behind the band.
    double x0 = side ? w - 4 : 4, x1 = side ? w - m - 30 : m + 30, dir = side ? -1 : 1;
    // The fifth point cuts the notch in the tail's end: on the left side x0 is 4, so it lies 34 px
    // in at x 38, halfway up the tail.
    std::vector<Pt> tail = {{x0, top + 22},
                            {x1, top + 22},
                            {x1, bottom + 22},
                            {x0, bottom + 22},
                            {x0 + dir * 34, (top + bottom) / 2 + 22}};
    c.polygon(tail, solid(shade(base, -0.45)));
    c.polygon_outline(tail, 3, solid(pal::stage_dark));
  }
  paint_panel(c, m, top - 18, w - 2 * m, bottom - top + 36, base, true);
  paint_label(c, w / 2, h / 2 + 2, text, 76, w - 2 * m - 60);
}

}  // namespace

void obj_faixa_roda::create() {
  depth = -400;  // over the wheel, the boxes and the host; under a message box
  image_speed = 0;
}

void obj_faixa_roda::step() {
  if (++age >= kBannerIn + kBannerHold + kBannerOut) instance_destroy();
}

void obj_faixa_roda::draw() {
  // Sweeps in growing from a thin band, holds with a slight beat, then fades.
  double k = 1, a = 1;
  if (age < kBannerIn) {
    double t = double(age + 1) / kBannerIn;
    // Ends at exactly 1 when t is 1 (0.6 + 0.5 - 0.1), so the hold starts without a jump in size.
    k = 0.6 + 0.5 * t - 0.1 * t * t;
    a = t;
  } else if (age >= kBannerIn + kBannerHold) {
    a = 1 - double(age - kBannerIn - kBannerHold) / kBannerOut;
  } else {
    k = 1 + 0.03 * std::sin((age - kBannerIn) * M_PI / 8);
  }
  draw_sprite_ext(sprite_index, 0, x, y, k, k, 0, c_white, std::max(0.0, a));
}

void obj_festa_quadro::create() {
  depth = -50;  // over the board and its letters
  ParticleType confetti;
  confetti.shape = ParticleShape::confetti;
  confetti.size_min = 8, confetti.size_max = 14;
  confetti.speed_min = 5, confetti.speed_max = 12;
  confetti.dir_min = 50, confetti.dir_max = 130;
  confetti.gravity = 0.35;
  confetti.spin_min = -12, confetti.spin_max = 12;
  confetti.alpha_start = 1, confetti.alpha_end = 0.2;
  confetti.life_min = 40, confetti.life_max = kFestaFrames;
  // A copy, so the stars keep the confetti's spin, fade and lifetimes; set those before this line.
  ParticleType star = confetti;
  star.shape = ParticleShape::star;
  star.size_min = 12, star.size_max = 20;
  star.dir_min = 0, star.dir_max = 360;
  star.speed_min = 3, star.speed_max = 8;
  star.gravity = 0.15;
  const Color colours[] = {pal::gold, pal::red, pal::green, pal::cyan, pal::orange, c_white};
  for (int i = 0; i < 6; ++i) {
    confetti.color_start = confetti.color_end = colours[i];
    parts_.burst(confetti, 120 + 180.0 * i, 560, 14);
  }
  star.color_start = pal::gold, star.color_end = pal::gold_shade;
  for (double bx : {300.0, 683.0, 1060.0}) parts_.burst(star, bx, 330, 10);
}

void obj_festa_quadro::step() {
  parts_.step();
  // Thirty frames more than the longest particle life, so the last pieces die before their system
  // does.
  if (++age >= kFestaFrames + 30) instance_destroy();
}

void obj_festa_quadro::draw() {
  if (rt().renderer) parts_.draw(*rt().renderer);
}

void show_special_sector(bool pass) {
  auto* b = rt().instance_create<obj_faixa_roda>(683, 300);
  b->sprite_index = pass ? "spr_faixa_passa_vez" : "spr_faixa_perde_tudo";
}

void register_feedback() {
  Runtime::register_kind<obj_faixa_roda>();
  Runtime::register_kind<obj_festa_quadro>();
  sprite_register("spr_faixa_perde_tudo", kBannerW, kBannerH, 1, kBannerW / 2.0, kBannerH / 2.0, 0,
                  [](Canvas& c, int) { paint_banner(c, "PERDE TUDO", pal::red); });
  sprite_register("spr_faixa_passa_vez", kBannerW, kBannerH, 1, kBannerW / 2.0, kBannerH / 2.0, 0,
                  [](Canvas& c, int) { paint_banner(c, "PASSA A VEZ", pal::stage_blue); });
}

}  // namespace velmora
