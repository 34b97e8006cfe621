#include "emotes/props.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "duel/effects.h"
#include "emotes/engine.h"
#include "platform/canvas.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/room_names.h"

namespace velmora {

namespace {
constexpr double kPi = 3.14159265358979;
constexpr const char* kOverlay = "obj_box_taunt_grande";
const Color kInk = pal::stage_dark;

bool na_pagina() { return rt().exists(kOverlay); }

void set_scale(Entity& e, double s) { e.image_xscale = e.image_yscale = s; }

// The props are painted at twice their size and averaged down: small, with
// smooth edges.
void at_half(Canvas& dst, const std::function<void(Canvas&)>& paint) {
  Canvas big(dst.width() * 2, dst.height() * 2);
  paint(big);
  const auto& in = big.pixels();
  auto& out = dst.pixels();
  for (int y = 0; y < dst.height(); ++y)
    for (int x = 0; x < dst.width(); ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < 4; ++k) {
        const std::uint32_t px = in[(2 * y + k / 2) * big.width() + 2 * x + k % 2];
        const double pa = (px >> 24) & 255;
        r += (px & 255) * pa;
        g += ((px >> 8) & 255) * pa;
        b += ((px >> 16) & 255) * pa;
        a += pa;
      }
      if (a <= 0) {
        out[y * dst.width() + x] = 0;
        continue;
      }
      auto ch = [&](double v) { return std::uint32_t(std::lround(v / a)) & 255; };
      out[y * dst.width() + x] =
          ch(r) | ch(g) << 8 | ch(b) << 16 | (std::uint32_t(std::lround(a / 4)) & 255) << 24;
    }
}

// --- art ------------------------------------------------------------------------

constexpr int kBolaFrames = 16;
void paint_bola(Canvas& c, int f) {
  const double cx = 32, cy = 32, r = 26;
  const Color laranja = make_color_rgb(0xF2, 0x7A, 0x1A);
  c.circle(cx, cy, r + 3, solid(kInk));
  c.circle(cx, cy, r, radial(shade(laranja, 0.35), shade(laranja, -0.25), cx - 8, cy - 9, r * 1.5));
  // The ball turns about its upright axis: four seams a quarter turn apart,
  // each drawn on the side that faces us.
  c.line(cx - r + 1, cy, cx + r - 1, cy, 2.6, solid(kInk));
  for (int q = 0; q < 4; ++q) {
    const double lon = 2 * kPi * f / (kBolaFrames * 2.0) + q * kPi / 2;
    if (std::cos(lon) <= 0) continue;
    Pt a{cx, cy - r + 1};
    for (int k = 1; k <= 16; ++k) {
      const double lat = -kPi / 2 + kPi * k / 16;
      const Pt b{cx + (r - 1) * std::cos(lat) * std::sin(lon), cy + (r - 1) * std::sin(lat)};
      c.line(a.x, a.y, b.x, b.y, 2.6, solid(kInk));
      a = b;
    }
  }
  c.ring(cx, cy, r, r + 3, solid(kInk));
  c.ellipse(cx - 9, cy - 11, 7, 4, solid(c_white, 0.45));
}

constexpr int kCameraFrames = 30;
void paint_camera(Canvas& c, int f) {
  const double w = 128, h = 110;
  // It rises into place, aims, clicks at 20 with the flash, then rests.
  const double lift = 20 + (f < 12 ? 10 * (1 - f / 12.0) : 0);
  const double x0 = 14, y0 = 30 + lift, x1 = w - 14, y1 = h - 8 + lift;
  const Color corpo = make_color_rgb(0x3A, 0x3F, 0x4B);
  c.round_rect(x0 + 18, y0 - 14, x0 + 52, y0 + 4, 5, solid(kInk));
  c.round_rect(x0 + 21, y0 - 11, x0 + 49, y0 + 2, 3, solid(make_color_rgb(0xDD, 0xE3, 0xEA)));
  c.round_rect(x1 - 30, y0 - 10, x1 - 10, y0 + 2, 4, solid(kInk));
  const bool apertado = f >= 18 && f <= 21;
  c.round_rect(x1 - 27, y0 - 7 + (apertado ? 3 : 0), x1 - 13, y0 + 2, 3, solid(pal::red));
  c.round_rect(x0 - 3, y0 - 3, x1 + 3, y1 + 3, 14, solid(kInk));
  c.round_rect(x0, y0, x1, y1, 12, vgrad(shade(corpo, 0.25), shade(corpo, -0.2), y0, y1));
  c.rect(x0, y0 + 14, x1, y0 + 22, solid(shade(corpo, -0.35)));
  const double lx = (x0 + x1) / 2, ly = (y0 + y1) / 2 + 4;
  c.circle(lx, ly, 29, solid(kInk));
  c.circle(lx, ly, 25, solid(make_color_rgb(0xB0, 0xB8, 0xC4)));
  c.circle(lx, ly, 19, radial(make_color_rgb(0x4F, 0x7C, 0xD9), kInk, lx - 5, ly - 5, 22));
  c.circle(lx - 6, ly - 6, 5, solid(c_white, 0.7));
  // The flash: brightest at the click, gone after a few frames.
  if (f >= 20 && f < 26) {
    const double k = 1 - (f - 20) / 6.0;
    const double fx = x0 + 35, fy = y0 - 6;
    c.circle(fx, fy, 14 + 26 * k, solid(c_white, 0.35 * k));
    c.star(fx, fy, 18 + 22 * k, 6 + 4 * k, solid(c_white, 0.9 * k), 8, 90 + f * 7);
    c.circle(fx, fy, 8, solid(make_color_rgb(0xFF, 0xF6, 0xB0), k));
  }
}

constexpr int kFogueteFrames = 12;
void paint_foguete(Canvas& c, int f) {
  const double cx = 40;
  const Color casco = make_color_rgb(0xF4, 0xF4, 0xF8), faixa = pal::red;
  // The flame flickers under the rocket, sparks falling off it.
  const double chama = 20 + 8 * std::sin(2 * kPi * f / kFogueteFrames) + (f % 3) * 2;
  c.polygon({{cx - 12, 124}, {cx + 12, 124}, {cx, 124 + chama + 10}}, solid(pal::orange));
  c.polygon({{cx - 7, 124}, {cx + 7, 124}, {cx, 124 + chama}}, solid(pal::gold));
  for (int i = 0; i < 3; ++i) {
    const double t = std::fmod(f / double(kFogueteFrames) + i / 3.0, 1.0);
    c.circle(cx + (i - 1) * 14 * t, 130 + 34 * t, 3 * (1 - t) + 1, solid(pal::gold, 1 - t));
  }
  // Fins, body, nose and window.
  c.polygon({{cx - 16, 92}, {cx - 30, 128}, {cx - 12, 120}}, solid(kInk));
  c.polygon({{cx + 16, 92}, {cx + 30, 128}, {cx + 12, 120}}, solid(kInk));
  c.polygon({{cx - 15, 96}, {cx - 26, 124}, {cx - 12, 117}}, solid(pal::stage_blue));
  c.polygon({{cx + 15, 96}, {cx + 26, 124}, {cx + 12, 117}}, solid(pal::stage_blue));
  c.round_rect(cx - 17, 34, cx + 17, 127, 12, solid(kInk));
  c.round_rect(cx - 14, 37, cx + 14, 124, 10, vgrad(casco, shade(casco, -0.25), 37, 124));
  c.rect(cx - 14, 92, cx + 14, 104, solid(faixa));
  c.polygon({{cx - 17, 40}, {cx, 2}, {cx + 17, 40}}, solid(kInk));
  c.polygon({{cx - 13, 39}, {cx, 8}, {cx + 13, 39}}, vgrad(shade(faixa, 0.3), faixa, 8, 39));
  c.circle(cx, 62, 10, solid(kInk));
  c.circle(cx, 62, 7, radial(pal::cyan, pal::stage_blue, cx - 2, 60, 9));
  c.rect(cx - 4, 114, cx + 4, 124, solid(kInk, 0.6));
}

}  // namespace

// --- ball ---------------------------------------------------------------------------

void obj_taunt_bola::create() {
  sprite_index = "spr_taunt_bola";
  if (na_pagina()) {
    depth = kDepthPropPagina;
  } else {
    depth = kDepthPropJogo;
    set_scale(*this, 1.3);
  }
}
void obj_taunt_bola_adv::create() {
  sprite_index = "spr_taunt_bola";
  depth = kDepthPropJogo;
}

// --- camera -------------------------------------------------------------------------

void obj_taunt_camera::create() {
  sprite_index = "spr_taunt_camera";
  if (na_pagina()) {
    depth = kDepthPropPagina;
  } else {
    depth = kDepthPropJogo;
    set_scale(*this, 1.2);
  }
  anterior_ = image_index;
}

void obj_taunt_camera::step() {
  // The click belongs to a game screen: never on the page, never in the menu.
  // Compared on crossing, so it comes once at any playback speed.
  if (!na_pagina() && rt().room() != rooms::menu && cruzou(anterior_, image_index, kClique))
    audio_play_sound("snd_taunt_foto", 10, false);
  anterior_ = image_index;
}

void obj_taunt_camera::animation_end() {
  image_speed = 0;
  image_index = sprite_get_number(sprite_index) - 1;
  anterior_ = image_index;
}

void obj_taunt_camera_adv::create() {
  sprite_index = "spr_taunt_camera";
  depth = kDepthPropJogo;
}

// --- rocket -------------------------------------------------------------------------

void obj_taunt_foguete::create() {
  sprite_index = "spr_taunt_foguete";
  image_speed = 0.65;
  if (na_pagina()) {
    depth = kDepthPropPagina;
    set_scale(*this, 0.64);
  } else {
    depth = kDepthPropJogo;
  }
}

void obj_taunt_foguete::alarm_event(int i) {
  if (i != kFimShow) return;
  rt().destroy_all<obj_controller>();
  instance_destroy();
}

void register_emote_props() {
  Runtime::register_kind<obj_taunt_bola>();
  Runtime::register_kind<obj_taunt_bola_adv>();
  Runtime::register_kind<obj_taunt_camera>();
  Runtime::register_kind<obj_taunt_camera_adv>();
  Runtime::register_kind<obj_taunt_foguete>();
  auto half = [](void (*paint)(Canvas&, int)) {
    return [paint](Canvas& c, int f) { at_half(c, [&](Canvas& big) { paint(big, f); }); };
  };
  sprite_register("spr_taunt_bola", 32, 32, kBolaFrames, 16, 16, half(paint_bola));
  // The photo's arms hold the camera to the eyes: created at the body + (20, -30)
  // it lands over the face at the game's 1.2, and the page's figure stands under it.
  sprite_register("spr_taunt_camera", 64, 70, kCameraFrames, -10, -62, half(paint_camera));
  sprite_register("spr_taunt_foguete", 40, 82, kFogueteFrames, 20, 65, half(paint_foguete));
}

}  // namespace velmora
