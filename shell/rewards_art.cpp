// Pictures of the rewards, the local scoreboard and the mascot shop: video
// buttons, the coin total, the chests with their bars, the big coin, the
// scoreboard's panel and buttons, the six mascot boxes in their three states.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas.h"
#include "platform/sprites.h"
#include "shell/mascot_shop.h"
#include "shell/rewards.h"
#include "shell/scores.h"
#include "startup/artkit.h"
#include "startup/mascots.h"

namespace velmora {

namespace {
const Color kDark = pal::stage_dark;
const Color kWood = make_color_rgb(0xA0, 0x5A, 0x2C);
const Color kWoodDark = make_color_rgb(0x6E, 0x37, 0x18);
const Color kGrey = make_color_rgb(0x9A, 0xA0, 0xB0);

Paint glossy(Color col, double y0, double y1) {
  return vgrad(shade(col, 0.35), shade(col, -0.2), y0, y1);
}
void box(Canvas& c, double x1, double y1, double x2, double y2, double r, const Paint& p,
         double line = 3) {
  c.round_rect(x1 - line, y1 - line, x2 + line, y2 + line, r + line, solid(kDark));
  c.round_rect(x1, y1, x2, y2, r, p);
}
void poly(Canvas& c, const std::vector<Pt>& pts, const Paint& p, double line = 3) {
  c.polygon(pts, p);
  c.polygon_outline(pts, line, solid(kDark));
}
Label dark_label(int size, double max_w) {
  Label l;
  l.size = size;
  l.color = kDark;
  l.outline = 0;
  l.max_width = max_w;
  return l;
}

// A play mark in a white disc.
void play_mark(Canvas& c, double cx, double cy, double r, Color col) {
  c.circle(cx, cy, r + 3, solid(kDark));
  c.circle(cx, cy, r, solid(c_white));
  c.polygon({{cx - r * 0.33, cy - r * 0.55}, {cx + r * 0.6, cy}, {cx - r * 0.33, cy + r * 0.55}},
            solid(col));
}

// Video buttons: frame 0 ready, frame 1 used (grey, flat).
void video_button(Canvas& c, int w, int h, int f, const std::string& top,
                  const std::string& bottom) {
  Color base = f == 1 ? kGrey : pal::green;
  paint_button(c, 0, 0, w, h, base, "", f == 1 ? 2 : 0);
  double cy = (h - 4) / 2.0, r = h * 0.3;
  play_mark(c, 14 + r, cy, r, f == 1 ? kGrey : pal::green);
  double tx = 14 + 2 * r + (w - 14 - 2 * r) / 2.0, tw = w - 2 * r - 40;
  paint_label(c, tx, cy - h * 0.15, top, int(h * 0.27), tw);
  paint_label(c, tx, cy + h * 0.17, bottom, int(h * 0.22), tw, f == 1 ? c_white : pal::gold);
}

// --- chests --------------------------------------------------------------------

// A wooden chest with gold bands. open: the lid stands up behind, the inside dark.
void chest(Canvas& c, double cx, double by, double w, bool open, bool glow) {
  double x1 = cx - w / 2, x2 = cx + w / 2, body_h = w * 0.46, lid_h = w * 0.32;
  double bt = by - body_h;
  if (glow) {
    // A soft halo that fades out well inside the picture's edges.
    double gy = bt + body_h * 0.1, gr = std::min(w * 0.58, c.height() - gy - 2);
    paint_starburst(c, cx, gy, gr, 12, pal::gold, shade(pal::gold, 0.55));
    c.circle(cx, gy, gr, radial(shade(pal::gold, 0.7), pal::gold, cx, gy, gr, 0.95, 0));
    c.circle(cx, gy, gr * 0.6, radial(c_white, pal::gold, cx, gy, gr * 0.6, 0.9, 0));
  }
  if (open) {
    // The lid thrown back, its inside showing.
    box(c, x1 + 4, bt - lid_h * 1.1, x2 - 4, bt + 2, 10, glossy(kWoodDark, bt - lid_h, bt));
    c.rect(x1 + 10, bt - lid_h * 0.55, x2 - 10, bt - lid_h * 0.4, solid(pal::gold_shade));
  }
  box(c, x1, bt, x2, by, 8, glossy(kWood, bt, by));
  if (open) c.round_rect(x1 + 8, bt + 4, x2 - 8, bt + body_h * 0.35, 6, solid(kDark, 0.85));
  // Bands and planks.
  for (double bx : {x1 + w * 0.18, x2 - w * 0.18})
    c.rect(bx - w * 0.05, bt, bx + w * 0.05, by, glossy(pal::gold, bt, by));
  c.line(x1 + 6, bt + body_h * 0.62, x2 - 6, bt + body_h * 0.62, 2, solid(kWoodDark));
  if (!open) {
    std::vector<Pt> lid;
    for (int i = 0; i <= 20; ++i) {
      double t = M_PI * i / 20;
      lid.push_back({cx - (w / 2) * std::cos(t), bt - lid_h * std::sin(t)});
    }
    poly(c, lid, glossy(kWood, bt - lid_h, bt));
    for (double bx : {x1 + w * 0.18, x2 - w * 0.18}) {
      double hgt = lid_h * std::sqrt(std::max(0.0, 1 - std::pow((bx - cx) / (w / 2), 2)));
      c.rect(bx - w * 0.05, bt - hgt + 2, bx + w * 0.05, bt, glossy(pal::gold, bt - hgt, bt));
    }
    c.line(x1, bt, x2, bt, 3, solid(kDark));
    // The lock.
    box(c, cx - w * 0.08, bt - w * 0.06, cx + w * 0.08, bt + w * 0.12, 4,
        glossy(pal::gold, bt - w * 0.06, bt + w * 0.12));
    c.circle(cx, bt + w * 0.02, w * 0.022, solid(kDark));
  } else {
    // Coins glinting inside.
    for (int k = 0; k < 4; ++k)
      paint_coin(c, cx - w * 0.24 + k * w * 0.16, bt + body_h * 0.2, w * 0.07);
  }
}

constexpr int kBauW = 170, kBauH = 150;

// Bars: an icon, a track that fills with the day's progress; frame 10 ready, 11 opened.
// The wins bar has its icon on the left; the points bar, on the screen's other
// side, on the right, where the number it writes from its left end never reaches.
constexpr int kBarW = 290, kBarH = 50;
void bar(Canvas& c, int f, bool wins) {
  const double x1 = wins ? 40 : 6, x2 = wins ? kBarW - 6 : kBarW - 40, y1 = 10, y2 = kBarH - 8;
  box(c, x1, y1, x2, y2, (y2 - y1) / 2, solid(shade(pal::stage_dark, 0.15)));
  if (f < kBarPronto) {
    double fill = x1 + (x2 - x1) * std::clamp(f / 10.0, 0.0, 1.0);
    if (f > 0)
      c.round_rect(x1 + 2, y1 + 2, fill - 2, y2 - 2, (y2 - y1) / 2 - 2,
                   glossy(wins ? pal::cyan : pal::orange, y1, y2));
    if (wins) {
      Label l;
      l.size = 20;
      l.max_width = x2 - x1 - 20;
      c.text((x1 + x2) / 2, (y1 + y2) / 2 + 1, std::to_string(f) + "/10 VITÓRIAS", l);
    } else {
      Label l;
      l.size = 18;
      l.halign = HAlign::right;
      c.text(x2 - 12, (y1 + y2) / 2 + 1, "/ 50 MIL", l);
    }
  } else if (f == kBarPronto) {
    c.round_rect(x1 + 2, y1 + 2, x2 - 2, y2 - 2, (y2 - y1) / 2 - 2, glossy(pal::gold, y1, y2));
    paint_label(c, (x1 + x2) / 2, (y1 + y2) / 2 + 1, "ABRA O BAÚ!", 22, x2 - x1 - 20);
  } else {
    c.round_rect(x1 + 2, y1 + 2, x2 - 2, y2 - 2, (y2 - y1) / 2 - 2, solid(kGrey));
    paint_label(c, (x1 + x2) / 2, (y1 + y2) / 2 + 1, "VOLTE AMANHÃ", 20, x2 - x1 - 20);
  }
  // The icon: a trophy-like cup for wins, a star for points.
  double cx = wins ? 24 : kBarW - 24, cy = kBarH / 2.0;
  c.circle(cx, cy, 23, solid(kDark));
  c.circle(cx, cy, 20, glossy(wins ? pal::stage_blue : pal::red, cy - 20, cy + 20));
  if (wins) {
    poly(c, {{cx - 10, cy - 10}, {cx + 10, cy - 10}, {cx + 6, cy + 2}, {cx - 6, cy + 2}},
         solid(pal::gold), 2);
    c.rect(cx - 2, cy + 2, cx + 2, cy + 8, solid(pal::gold));
    c.rect(cx - 7, cy + 8, cx + 7, cy + 12, solid(pal::gold));
  } else {
    paint_star(c, cx, cy, 13);
  }
}

// The opened chest's banner, drawn from (900, 0). It starts right of the
// logo, so the coin at (988, 22) stands on its left edge as a medallion; the
// count's bar, the prize's frame under its title and, for a prize the player
// had, a row for the note all keep above the mascot box.
constexpr int kAbertoX = 87;  // where the banner starts, right of its place
constexpr int kAbertoW = 375, kAbertoH = 128;
void opened_banner(Canvas& c) {
  paint_panel(c, 0, 0, kAbertoW, kAbertoH, pal::stage_violet, true);
  // The count's bar behind "x 35" (drawn at 1064, 47).
  box(c, 1062 - 900 - kAbertoX, 44, 1204 - 900 - kAbertoX, 98, 16,
      solid(make_color_rgb(0xFF, 0xF1, 0xC8)));
  // The prize's frame: the item fills (1230, 28) to (1326, 98), under the title.
  // Lilac, so that the white pieces of the wardrobe stand out on it.
  const double fx1 = 1222 - 900 - kAbertoX, fx2 = 1334 - 900 - kAbertoX;
  box(c, fx1, 10, fx2, 106, 10,
      vgrad(make_color_rgb(0xD9, 0xCF, 0xF5), make_color_rgb(0xB9, 0xA8, 0xEA), 10, 106));
  c.round_rect(fx1, 10, fx2, 26, 8, glossy(pal::gold, 10, 26));
  Label l;
  l.size = 13;
  l.color = pal::stage_dark;
  l.outline = 0;
  c.text((fx1 + fx2) / 2, 18.5, "PRÊMIO", l);
}

// --- scoreboard ------------------------------------------------------------------

constexpr int kPainelW = 960, kPainelH = 320;
// Frame 0 the table's two columns; frame 1 an empty table, whose one line
// ("Nenhuma pontuação encontrada.", 30 px in and 44 px down) runs across the
// panel: one stripe under it and an empty podium below.
void scoreboard_panel(Canvas& c, int f) {
  box(c, 4, 4, kPainelW - 4, kPainelH - 4, 28, solid(pal::gold));
  c.round_rect(14, 14, kPainelW - 14, kPainelH - 14, 20,
               vgrad(c_white, make_color_rgb(0xEE, 0xF0, 0xF8), 14, kPainelH - 14));
  if (f == 1) {
    c.round_rect(20, 42, kPainelW - 20, 90, 10, solid(pal::stage_violet, 0.08));
    const Paint faint = solid(pal::stage_violet, 0.14);
    const double cx = kPainelW / 2.0, base = 276;
    c.round_rect(cx - 150, base - 50, cx - 50, base, 6, faint);
    c.round_rect(cx - 50, base - 80, cx + 50, base, 6, faint);
    c.round_rect(cx + 50, base - 35, cx + 150, base, 6, faint);
    c.star(cx, base - 118, 30, 13, faint);
    return;
  }
  // Two columns, five rows each, with soft stripes.
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 5; ++row) {
      // Each column's text starts 10 px into its stripe.
      double x1 = 20 + col * 440, y1 = 50 + row * 45;
      if (row % 2 == 0)
        c.round_rect(x1, y1 - 2, x1 + 430, y1 + 40, 8, solid(pal::stage_violet, 0.08));
    }
  c.line(455, 40, 455, kPainelH - 40, 2, solid(kGrey, 0.6));
}

void choice_overlay(Canvas& c) {
  c.fill(solid(make_color_rgb(0x0A, 0x06, 0x16), 0.62));
  paint_panel(c, 383, 220, 600, 340, pal::stage_violet, true);
  Label l;
  l.size = 40;
  l.color = pal::gold;
  l.outline = 4;
  l.max_width = 540;
  c.text(683, 280, "PLACAR", l);
}

// --- mascot boxes --------------------------------------------------------------

constexpr int kCaixaW = 340, kCaixaH = 250;
// Frame 0 for sale (or, for the pig, owned), 1 owned, 2 active.
void mascot_box(Canvas& c, const Mascote& m, int f) {
  bool pig = m.custo == 0;
  int state = pig && f == 0 ? 1 : f;
  Color base = state == 2 ? pal::green : state == 1 ? pal::stage_blue : pal::stage_violet;
  if (state == 2) c.round_rect(0, 0, kCaixaW, kCaixaH, 30, solid(pal::gold, 0.55));
  paint_panel(c, 6, 6, kCaixaW - 12, kCaixaH - 12, base, state == 2);
  // The figure's window.
  c.round_rect(24, 50, kCaixaW - 24, 186, 18, solid(kDark, state == 0 ? 0.35 : 0.2));
  paint_label(c, kCaixaW / 2.0, 30, m.nome, 28, kCaixaW - 60);
  // The foot: price, "usar" or "ativo".
  const double fy1 = 194, fy2 = 232;
  if (state == 0) {
    box(c, 70, fy1, kCaixaW - 70, fy2, 18, glossy(pal::gold, fy1, fy2));
    paint_coin(c, 100, (fy1 + fy2) / 2, 15);
    Label l = dark_label(26, 140);
    c.text(kCaixaW / 2.0 + 16, (fy1 + fy2) / 2 + 1, std::to_string(int(m.custo)), l);
  } else if (state == 1) {
    box(c, 70, fy1, kCaixaW - 70, fy2, 18, glossy(pal::cyan, fy1, fy2));
    paint_label(c, kCaixaW / 2.0, (fy1 + fy2) / 2 + 1, "USAR", 24, 170);
  } else {
    box(c, 60, fy1, kCaixaW - 60, fy2, 18, glossy(pal::gold, fy1, fy2));
    // A tick before the word.
    c.line(92, 213, 102, 223, 6, solid(pal::green));
    c.line(102, 223, 120, 201, 6, solid(pal::green));
    paint_label(c, kCaixaW / 2.0 + 14, (fy1 + fy2) / 2 + 1, "ATIVO", 24, 140);
  }
  if (state == 0) {
    // A small padlock on the corner.
    double lx = kCaixaW - 46, ly = 64;
    c.ring(lx, ly, 8, 13, solid(kDark));
    c.ring(lx, ly, 9.5, 11.5, solid(kGrey));
    box(c, lx - 15, ly, lx + 15, ly + 24, 4, glossy(pal::gold, ly, ly + 24));
  }
}

void title(const std::string& name, const std::string& t) {
  sprite_register(name, 900, 90, 1, 450, 45, [t](Canvas& c, int) {
    Label l;
    l.size = 50;
    l.color = pal::gold;
    l.outline = 4;
    l.max_width = 880;
    c.text(450, 45, t, l);
  });
}

}  // namespace

void register_rewards_art() {
  // Its place (652, 582) is on the dress-up screens' message box: drawn from
  // there, it stands in the middle of the box.
  sprite_register("spr_btn_video", 300, 90, 2, 652 - (683 - 150), 0, [](Canvas& c, int f) {
    video_button(c, 300, 90, f, "ASSISTIR VÍDEO", "+ MOEDAS");
  });
  sprite_register("spr_btn_video_pequeno", 220, 70, 2, 0, 0,
                  [](Canvas& c, int f) { video_button(c, 220, 70, f, "VÍDEO", "+ MOEDAS"); });
  sprite_register("spr_btn_video_dobrar", 300, 90, 2, 0, 0, [](Canvas& c, int f) {
    video_button(c, 300, 90, f, "ASSISTIR VÍDEO", "DOBRE AS MOEDAS");
  });
  sprite_register("spr_box_moedas_total", 260, 76, 1, 0, 0, [](Canvas& c, int) {
    box(c, 30, 10, 256, 70, 28, solid(shade(pal::stage_dark, 0.12), 0.9));
    paint_coin(c, 48, 40, 34, true);
  });
  sprite_register("spr_bar1", kBarW, kBarH, 12, 0, 0, [](Canvas& c, int f) { bar(c, f, true); });
  sprite_register("spr_bar2", kBarW, kBarH, 12, 0, 0, [](Canvas& c, int f) { bar(c, f, false); });
  sprite_register("spr_box_bau", kBauW, kBauH, 3, 0, 0, [](Canvas& c, int f) {
    chest(c, kBauW / 2.0, kBauH - 14, 120, f == 2, f == 1);
    if (f == 1)
      for (auto [sx, sy, r] : {std::tuple{22.0, 30.0, 9.0}, {150.0, 44.0, 7.0}, {140.0, 14.0, 5.0}})
        paint_star(c, sx, sy, r, c_white, pal::gold);
  });
  sprite_register("spr_box_bau_aberto", kAbertoW, kAbertoH, 1, -kAbertoX, 0,
                  [](Canvas& c, int) { opened_banner(c); });
  // The prize whose own picture is not there: a present with a ribbon.
  sprite_register("spr_presente_roupa", 96, 70, 1, 0, 0, [](Canvas& c, int) {
    box(c, 22, 26, 74, 66, 6, glossy(pal::red, 26, 66));
    box(c, 18, 16, 78, 30, 5, glossy(shade(pal::red, 0.15), 16, 30));
    c.rect(44, 16, 52, 66, glossy(pal::gold, 16, 66));
    for (double side : {-1.0, 1.0})
      poly(c, {{48, 16}, {48 + side * 20, 3}, {48 + side * 16, 17}}, solid(pal::gold), 2);
  });
  sprite_register("spr_coin_grande", 70, 70, 1, 0, 0,
                  [](Canvas& c, int) { paint_coin(c, 35, 35, 33, true); });
}

void register_scores_art() {
  title("spr_titulo_placar", "PLACAR LOCAL");
  sprite_register("spr_placar_painel", kPainelW, kPainelH, 2, 0, 0, scoreboard_panel);
  register_button_sprite("spr_resetar_placar", 300, 90, "Apagar placar", pal::red);
  sprite_register("spr_escolha_placar", 1366, 768, 1, 0, 0,
                  [](Canvas& c, int) { choice_overlay(c); });
  register_button_sprite("spr_btn_placar_local", 500, 90, "Placar local", pal::stage_blue);
  register_button_sprite("spr_btn_placar_online", 500, 90, "Placar online", pal::green);
}

void register_mascot_shop_art() {
  title("spr_titulo_mascotes", "MASCOTES");
  for (const Mascote& m : kMascotes)
    sprite_register("spr_box_" + std::string(m.id), kCaixaW, kCaixaH, 3, 0, 0,
                    [m](Canvas& c, int f) { mascot_box(c, m, f); });
}

}  // namespace velmora
