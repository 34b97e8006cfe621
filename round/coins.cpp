/*
 * Drops coins onto the mascot and shows the coin total in two kinds of box. A falling coin is only
 * a picture and a sound: it moves each step until it touches a mascot or leaves the screen, and
 * never changes gMoedas. Both boxes read gMoedas afresh at every draw, so they follow a change
 * without being told. The sprite names set in the create methods are the ones register_coins
 * paints.
 */
#include "round/coins.h"

#include <cmath>
#include <string>

#include "platform/draw.h"
#include "platform/ds.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "round/mascot.h"
#include "round/mascot_art.h"
#include "startup/artkit.h"
#include "startup/globals.h"

namespace velmora {

namespace {
constexpr int kDisplayW = 190, kDisplayH = 58;
constexpr int kBoxW = 250, kBoxH = 84;
}  // namespace

bool boxes_touch(const Entity& a, const Entity& b) {
  double l1, t1, r1, b1, l2, t2, r2, b2;
  if (!a.mask_box(l1, t1, r1, b1) || !b.mask_box(l2, t2, r2, b2)) return false;
  // The comparisons are strict, so boxes that merely share an edge do not touch: spans 0 to 10 and
  // 10 to 20 fail on 10 < 10.
  return l1 < r2 && l2 < r1 && t1 < b2 && t2 < b1;
}

void obj_coin::create() {
  sprite_index = "spr_coin";
  image_speed = 0.25;
  depth = kMascotDepth;
  // The count includes this coin, so 1 means that no other is falling.
  if (always_sounds() || rt().count<obj_coin>() == 1) audio_play_sound("snd_coin", 100, false);
}

void obj_coin::step() {
  y += 4;
  for (obj_porco* p : rt().all<obj_porco>())
    if (boxes_touch(*this, *p)) {
      instance_destroy();
      return;
    }
  // With no mascot below, the coin leaves at the bottom of the screen.
  if (y > 900) instance_destroy();
}

void obj_coin_display::create() {
  sprite_index = "spr_coin_display";
  image_speed = 0;
  depth = kMascotDepth - 1;  // in front of the mascot
}

void obj_coin_display::draw() {
  draw_self();
  draw_set_font("font_msg_sem_moedas");
  draw_set_color(c_black);
  draw_set_alpha(1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::middle);
  // The coin is centred at 29 with radius 23 and so ends at 52, which leaves 10 pixels before the
  // text at 62.
  draw_text(x + 62, y + (kDisplayH - 4) / 2.0, "x" + number_to_string(G().gMoedas));
  // Drawing settings outlast this call, so alignment and colour are put back for whatever draws
  // next.
  draw_set_valign(VAlign::top);
  draw_set_color(c_white);
}

void obj_box_total_moedas::create() {
  sprite_index = "spr_box_total_moedas";
  image_speed = 0;
  depth = kMascotDepth;
}

void obj_box_total_moedas::draw() {
  draw_self();
  std::string n = number_to_string(G().gMoedas);
  draw_set_font("font_moedas_grande");
  draw_set_alpha(1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::middle);
  double tx = x + 86, ty = y + (kBoxH - 4) / 2.0;
  draw_set_color(c_black);
  draw_text(tx + 3, ty + 3, n);
  draw_set_color(pal::orange);
  draw_text(tx, ty, n);
  draw_set_valign(VAlign::top);
  draw_set_color(c_white);
}

void register_coins() {
  Runtime::register_kind<obj_coin>();
  Runtime::register_kind<obj_coin_saindo>();
  Runtime::register_kind<obj_coin_display>();
  Runtime::register_kind<obj_box_total_moedas>();
  // The falling coin turns as it falls.
  sprite_register({"spr_coin", kCoinSize, kCoinSize, kCoinOx, kCoinOy, 8, 1, [](Canvas& c, int f) {
                     const double r = kCoinSize / 2.0;
                     // The cosine goes from 1 at frame 0 through 0 at frame 4 to about -0.92 at
                     // frame 7, so the eight frames cover half a turn.
                     paint_coin(c, r, r, r - 2, true, std::cos(M_PI * f / 8));
                   }});
  // A light pill, so the dark count beside the coin reads on the dark stage.
  sprite_register({"spr_coin_display", kDisplayW, kDisplayH, 0, 0, 1, 1, [](Canvas& c, int) {
                     double h = kDisplayH - 4;
                     c.round_rect(2, 6, kDisplayW, kDisplayH, h / 2, solid(pal::stage_dark, 0.45));
                     c.round_rect(0, 0, kDisplayW - 2, h, h / 2, solid(pal::stage_dark));
                     // Inset by 3 on each side, the face is 48 high, and its radius of 27 - 3 = 24
                     // keeps the ends fully round.
                     c.round_rect(3, 3, kDisplayW - 5, h - 3, h / 2 - 3,
                                  vgrad(c_white, make_color_rgb(0xF6, 0xE7, 0xB8), 3, h - 3));
                     paint_coin(c, h / 2 + 2, h / 2, h / 2 - 4, true);
                   }});
  sprite_register({"spr_box_total_moedas", kBoxW, kBoxH, 0, 0, 1, 1, [](Canvas& c, int) {
                     paint_panel(c, 0, 0, kBoxW, kBoxH, pal::stage_violet, true);
                     // The centre height of 40 matches the line the total is written on.
                     paint_coin(c, 44, (kBoxH - 4) / 2.0, 28, true);
                   }});
}

}  // namespace velmora
