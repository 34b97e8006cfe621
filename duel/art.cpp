// The duel's pictures: the lobby's search, the hands, the duel types, the
// result icons, the number boxes, the life marks and the service buttons.
#include "duel/art.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "duel/duel.h"
#include "platform/canvas.h"
#include "platform/renderer.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

// The outline colour: the helpers below lay a larger shape in it first and the fill over it, so
// the order of the two calls is what makes the border.
const Color kDark = pal::stage_dark;
const Color kSkin = make_color_rgb(0xF6, 0xC9, 0x9E);
const Color kSkinShade = make_color_rgb(0xE0, 0xA8, 0x78);
const Color kGrey = make_color_rgb(0x9A, 0xA0, 0xA8);

// The gradient is fixed to canvas heights, not to the shape it fills, so callers pass the shape's
// own top and bottom as y0 and y1; with other values the shape would show only a slice of it.
Paint glossy(Color col, double y0, double y1) {
  return vgrad(shade(col, 0.35), shade(col, -0.2), y0, y1);
}
// The outline lies outside r, so a disc takes up r + line on each side. In a 60-pixel sprite a
// disc of r 25 at 30 reaches 28 from its centre and keeps 2 pixels spare.
void disc(Canvas& c, double cx, double cy, double r, const Paint& p, double line = 3) {
  c.circle(cx, cy, r + line, solid(kDark));
  c.circle(cx, cy, r, p);
}
void box(Canvas& c, double x1, double y1, double x2, double y2, double r, const Paint& p,
         double line = 3) {
  // The corner radius grows by the same amount as the sides, which keeps the border equally thick
  // round the corners. The border lies outside the given rectangle, so leave room for it at the
  // sprite's edge.
  c.round_rect(x1 - line, y1 - line, x2 + line, y2 + line, r + line, solid(kDark));
  c.round_rect(x1, y1, x2, y2, r, p);
}
// A thick stroke with the dark outline under it.
void limb(Canvas& c, double x1, double y1, double x2, double y2, double w, const Paint& p) {
  // The 6 extra pixels of width show as 3 on either side of the stroke.
  c.line(x1, y1, x2, y2, w + 6, solid(kDark));
  c.line(x1, y1, x2, y2, w, p);
}
Label label(int size, Color col = c_white, int outline = 3) {
  Label l;
  l.size = size;
  l.color = col;
  l.outline = outline;
  return l;
}

// --- icons -------------------------------------------------------------------

void trophy(Canvas& c, double cx, double cy, double s) {
  // All parts share one gradient over the full height s, so the cup, stem and handles shade as a
  // single piece of metal. Sizes are fractions of s, except for the outline widths.
  const Paint gold = vgrad(shade(pal::gold, 0.4), pal::gold_shade, cy - s * 0.5, cy + s * 0.5);
  // Handles, cup, stem and base.
  c.ring(cx - s * 0.3, cy - s * 0.18, s * 0.1, s * 0.19, solid(kDark));
  c.ring(cx + s * 0.3, cy - s * 0.18, s * 0.1, s * 0.19, solid(kDark));
  // The gold ring is 0.02 s narrower than the dark one at both edges, which leaves a rim of about
  // 1.2 pixels at s = 62.
  c.ring(cx - s * 0.3, cy - s * 0.18, s * 0.12, s * 0.17, gold);
  c.ring(cx + s * 0.3, cy - s * 0.18, s * 0.12, s * 0.17, gold);
  std::vector<Pt> cup = {{cx - s * 0.32, cy - s * 0.45},
                         {cx + s * 0.32, cy - s * 0.45},
                         {cx + s * 0.22, cy + s * 0.05},
                         {cx - s * 0.22, cy + s * 0.05}};
  // Painted after the handles so that it hides the parts of their rings that fall inside the cup.
  c.polygon(cup, gold);
  c.polygon_outline(cup, 3, solid(kDark));
  c.rect(cx - s * 0.06, cy + s * 0.04, cx + s * 0.06, cy + s * 0.28, solid(kDark));
  c.rect(cx - s * 0.035, cy + s * 0.04, cx + s * 0.035, cy + s * 0.26, gold);
  box(c, cx - s * 0.26, cy + s * 0.28, cx + s * 0.26, cy + s * 0.42, s * 0.04, gold, 2.5);
  c.star(cx, cy - s * 0.22, s * 0.13, s * 0.055, solid(c_white, 0.9));
}

void clock_icon(Canvas& c, double cx, double cy, double s) {
  disc(c, cx, cy, s * 0.45, radial(c_white, pal::cell_bevel, cx, cy - s * 0.1, s * 0.5));
  // This ring ends at the face's own radius, so it covers the face's edge and leaves the dark
  // outline outside it showing.
  c.ring(cx, cy, s * 0.38, s * 0.45, glossy(pal::gold, cy - s * 0.45, cy + s * 0.45));
  c.line(cx, cy, cx, cy - s * 0.28, s * 0.06, solid(kDark));
  c.line(cx, cy, cx + s * 0.2, cy + s * 0.06, s * 0.06, solid(kDark));
  c.circle(cx, cy, s * 0.05, solid(pal::red));
}

void lightning(Canvas& c, double cx, double cy, double s) {
  // The six points follow the bolt's edge in order, down the left side and back up the right;
  // swapping two would make the edges cross.
  std::vector<Pt> bolt = {{cx + s * 0.08, cy - s * 0.5},  {cx - s * 0.28, cy + s * 0.06},
                          {cx - s * 0.02, cy + s * 0.06}, {cx - s * 0.12, cy + s * 0.5},
                          {cx + s * 0.3, cy - s * 0.1},   {cx + s * 0.03, cy - s * 0.1}};
  c.polygon(bolt, glossy(pal::gold, cy - s * 0.5, cy + s * 0.5));
  c.polygon_outline(bolt, 3, solid(kDark));
}

void mini_wheel(Canvas& c, double cx, double cy, double r) {
  const Color cols[] = {pal::red, pal::gold, pal::green, pal::cyan, pal::orange, pal::stage_blue};
  c.circle(cx, cy, r + 3, solid(kDark));
  c.circle(cx, cy, r, glossy(pal::gold, cy - r, cy + r));
  // Ten slices of 36 degrees share six colours, so slices 6 to 9 repeat the first four. The last
  // is cyan and meets the red first one, so no two neighbours match; another slice count needs
  // that checked again. Stopping at 0.84 r leaves the gold rim visible.
  for (int i = 0; i < 10; ++i)
    c.sector(cx, cy, 0, r * 0.84, i * 36, (i + 1) * 36, solid(cols[i % 6]));
  disc(c, cx, cy, r * 0.16, glossy(pal::gold, cy - r * 0.16, cy + r * 0.16), 2);
}

void check_badge(Canvas& c, double cx, double cy, double r) {
  disc(c, cx, cy, r, glossy(pal::green, cy - r, cy + r));
  // The tick's two strokes share the point (cx - 0.1 r, cy + 0.38 r); move it in both lines or the
  // tick comes apart.
  c.line(cx - r * 0.45, cy + r * 0.02, cx - r * 0.1, cy + r * 0.38, r * 0.22, solid(c_white));
  c.line(cx - r * 0.1, cy + r * 0.38, cx + r * 0.5, cy - r * 0.36, r * 0.22, solid(c_white));
}

// --- hands -------------------------------------------------------------------

// Hands point right, towards the other side; the opponent's are the same turned.
constexpr int kHandW = 232, kHandH = 200;

// Covers nearly the whole hand sprite, so it has to be painted before the cuff and the hand. Its
// measures come from kHandW and kHandH, the size the three hands are registered with.
void card(Canvas& c, Color col) {
  c.round_rect(4, 8, kHandW - 4, kHandH - 2, 34, solid(kDark, 0.35));
  box(c, 6, 4, kHandW - 8, kHandH - 10, 30, radial(shade(col, 0.55), col, 90, 60, 200));
  c.round_rect(14, 10, kHandW - 16, 56, 22, solid(c_white, 0.22));
}

// Only the height varies. The right edge at 56 runs under the palm, which each hand paints
// afterwards from x = 50, so there is no gap at the wrist.
void cuff(Canvas& c, double y0, double y1) {
  box(c, 14, y0, 56, y1, 8, glossy(pal::stage_blue, y0, y1));
  c.line(26, y0 + 4, 26, y1 - 4, 3, solid(c_white, 0.4));
}

void paint_rock(Canvas& c) {
  card(c, pal::red);
  cuff(c, 70, 136);
  const Paint skin = vgrad(kSkin, kSkinShade, 50, 160);
  // The fist: a round palm with four folded fingers stacked on its front.
  c.round_rect(50, 52, 168, 158, 40, solid(kDark));
  // Palm and fingers use the same skin paint with its fixed heights, so the lower fingers come out
  // as dark as the palm beside them.
  c.round_rect(53, 55, 165, 155, 37, skin);
  // The fingers are 27 high but only 24.5 apart, so each covers 2.5 pixels of the one above and
  // their outlines merge into one line. The tops are 58, 82.5, 107 and 131.5, and the last ends at
  // 158.5, level with the palm.
  for (int k = 0; k < 4; ++k) {
    double y = 58 + k * 24.5;
    c.round_rect(138, y, 196, y + 27, 13, solid(kDark));
    c.round_rect(141, y + 3, 193, y + 24, 10, skin);
    c.line(150, y + 13.5, 176, y + 13.5, 2, solid(kSkinShade));
  }
  // The thumb across the fingers.
  c.line(86, 146, 150, 132, 24, solid(kDark));
  c.line(86, 146, 150, 132, 18, skin);
  c.ellipse(98, 80, 20, 8, solid(c_white, 0.35));
}

void paint_paper(Canvas& c) {
  card(c, pal::cyan);
  cuff(c, 70, 136);
  const Paint skin = vgrad(kSkin, kSkinShade, 40, 170);
  c.round_rect(50, 62, 148, 152, 30, solid(kDark));
  c.round_rect(53, 65, 145, 149, 27, skin);
  // Four straight fingers pointing right, the thumb up.
  const double ys[4] = {66, 89, 112, 135};
  const double len[4] = {70, 78, 74, 60};
  for (int k = 0; k < 4; ++k) {
    double y = ys[k] + 9;
    limb(c, 130, y, 130 + len[k], y, 14, skin);
  }
  limb(c, 96, 66, 128, 30, 16, skin);
  c.ellipse(92, 88, 22, 8, solid(c_white, 0.35));
}

void paint_scissors(Canvas& c) {
  card(c, pal::gold);
  cuff(c, 74, 140);
  const Paint skin = vgrad(kSkin, kSkinShade, 40, 170);
  // Two fingers in a V, the others folded.
  limb(c, 128, 98, 204, 52, 18, skin);
  limb(c, 128, 112, 206, 134, 18, skin);
  // Here the palm comes after the two straight fingers and hides their roots at x = 128, the
  // opposite order to the open hand.
  c.round_rect(50, 68, 146, 158, 34, solid(kDark));
  c.round_rect(53, 71, 143, 155, 31, skin);
  for (int k = 0; k < 2; ++k) {
    double y = 118 + k * 20;
    c.round_rect(118, y, 160, y + 22, 11, solid(kDark));
    c.round_rect(121, y + 3, 157, y + 19, 8, skin);
  }
  c.line(84, 148, 130, 142, 18, solid(kDark));
  c.line(84, 148, 130, 142, 12, skin);
  c.ellipse(92, 90, 20, 8, solid(c_white, 0.35));
}

// --- lobby -------------------------------------------------------------------

constexpr int kLobbyW = 560, kLobbyH = 300, kLobbyFrames = 12;

// f runs from 0 to kLobbyFrames - 1, so t stays below 1. All that moves returns to its start at t
// = 1, which lets the last frame lead into the first without a jump.
void paint_lobby(Canvas& c, int f) {
  paint_panel(c, 0, 0, kLobbyW, kLobbyH, pal::stage_violet, true);
  const double cx = kLobbyW / 2.0, cy = 128;
  const double t = double(f) / kLobbyFrames;
  // Rings going out from the middle, the sweep turning.
  for (int k = 0; k < 3; ++k) {
    // The rings are a third of a cycle apart and fade to nothing as they reach radius 110, so
    // their return to 30 is not seen. At f = 6 the three values of u are 0.5, 0.83 and 0.17,
    // giving radii of about 70, 97 and 43; the last is hidden by the centre disc, which reaches
    // 45.
    double u = std::fmod(t + k / 3.0, 1.0);
    double r = 30 + u * 80;
    c.ring(cx, cy, r - 3, r, solid(pal::cyan, 0.8 * (1 - u)));
  }
  // The sweep is 40 degrees wide and turns 30 a frame, so it overlaps its last position by 10 and
  // is back at the start after twelve frames.
  c.sector(cx, cy, 0, 100, 90 - 360 * t - 40, 90 - 360 * t, solid(pal::cyan, 0.25));
  // Crossed duel swords of light: a "VS" at the centre.
  disc(c, cx, cy, 42, radial(shade(pal::gold, 0.5), pal::orange, cx - 8, cy - 10, 50));
  Label vs = label(40, c_white, 4);
  c.text(cx, cy + 1, "VS", vs);
  // Dots that run to show the wait.
  for (int k = 0; k < 3; ++k) {
    // One dot is lit in frames 0 to 3, two in 4 to 7 and three in 8 to 11. A new kLobbyFrames that
    // is not a multiple of 12 would cut this cycle short.
    bool on = (f / 4) % 3 >= k;
    c.circle(cx - 30 + k * 30, 262, 8, solid(on ? pal::gold : shade(pal::stage_violet, 0.3)));
  }
  Label l = label(30, c_white, 3);
  l.max_width = kLobbyW - 40;
  c.text(cx, 226, "PREPARANDO O DUELO", l);
}

// --- buttons and boxes ---------------------------------------------------------

void paint_duel_type(Canvas& c, int f, bool fast) {
  const int w = 700, h = 330;
  const Color col = fast ? pal::orange : pal::stage_blue;
  paint_panel(c, 6, 6, w - 12, h - 12, col, f == 1);
  // Frame 1 is the chosen look: a gold rim and a tick in the corner, besides the panel's own
  // change above.
  if (f == 1) {
    c.round_rect_outline(2, 2, w - 2, h - 2, 40, 6, solid(pal::gold));
    check_badge(c, w - 64, 64, 38);
  }
  const double ix = 150, iy = h / 2.0 - 10;
  if (fast) {
    clock_icon(c, ix - 10, iy, 170);
    lightning(c, ix + 62, iy + 46, 96);
  } else {
    mini_wheel(c, ix, iy, 86);
  }
  // The words keep between the icon and the rim, a margin clear of both.
  const double tx = 468, tw = 360;
  // Centred on 468 and held to 360 wide, the words span 288 to 648. The bolt, the icon part
  // furthest right, ends near 241, so check both if either moves.
  Label big = label(50, c_white, 4);
  big.max_width = tw;
  c.text(tx, 118, fast ? "DUELO RÁPIDO" : "DUELO POR TURNOS", big);
  Label small = label(28, pal::gold, 3);
  small.max_width = tw;
  c.text(tx, 196, fast ? "150 segundos para os dois" : "160 segundos para cada um", small);
  Label tiny = label(24, c_white, 3);
  tiny.max_width = tw;
  c.text(tx, 246, fast ? "Vence quem acertar mais palavras" : "Uma letra por vez, com a roleta",
         tiny);
}

// f must be 0 or 1: it picks the rim colour and which lamps are lit. At s = 1 the shadow's lowest
// point is 125 + 6 + 118 = 249 in a 250-pixel sprite, and at 0.88 about 219 in 220, so there is no
// room for a larger face.
void paint_countdown(Canvas& c, int f, double cx, double cy, double s) {
  const Color rim = f == 0 ? pal::gold : pal::orange;
  c.circle(cx, cy + 6 * s, 118 * s, solid(kDark, 0.3));
  disc(c, cx, cy, 116 * s, glossy(rim, cy - 117 * s, cy + 117 * s), 4);
  c.circle(cx, cy, 98 * s, solid(kDark));
  c.circle(cx, cy, 95 * s,
           radial(c_white, make_color_rgb(0xFF, 0xF1, 0xC8), cx - 15 * s, cy - 25 * s, 110 * s));
  // The lamps sit 30 degrees apart in the middle of the rim. Frame 0 lights the even ones and
  // frame 1 the odd ones, so switching frames makes them blink in turn; an odd number of lamps
  // would put two alike side by side.
  for (int k = 0; k < 12; ++k) {
    double a = k * M_PI / 6;
    c.circle(cx + std::cos(a) * 107 * s, cy + std::sin(a) * 107 * s, 4 * s,
             solid((k % 2 == f) ? c_white : shade(rim, -0.3)));
  }
}

// The icon is called once, last, so it lies over the plate and its gloss. It gets the same canvas
// and must place itself in the box's coordinates.
void number_box(Canvas& c, int w, int h, const std::function<void(Canvas&)>& icon) {
  c.round_rect(2, 6, w - 2, h, 20, solid(kDark, 0.45));
  box(c, 4, 3, w - 4, h - 5, 18, vgrad(shade(pal::stage_violet, 0.25), pal::stage_violet, 3, h));
  c.round_rect(8, 7, w - 8, h * 0.42, 14, solid(c_white, 0.12));
  icon(c);
}

// Two circles and a triangle that overlap, all in p. A see-through paint would show the overlaps,
// so callers pass solid colours or an opaque vertical gradient.
void paint_heart(Canvas& c, double cx, double cy, double r, const Paint& p) {
  c.circle(cx - r * 0.5, cy - r * 0.2, r * 0.55, p);
  c.circle(cx + r * 0.5, cy - r * 0.2, r * 0.55, p);
  c.polygon({{cx - r * 1.02, cy - r * 0.05}, {cx + r * 1.02, cy - r * 0.05}, {cx, cy + r * 0.95}},
            p);
}

// Frame 0 is a grey dash, 1 a red cross, and any other value the green tick.
void paint_history(Canvas& c, int f) {
  const double cx = 30, cy = 30, r = 25;
  if (f == 0) {
    disc(c, cx, cy, r, solid(shade(kGrey, -0.2)));
    c.circle(cx, cy, r - 5, solid(shade(kGrey, -0.45)));
    c.line(cx - 9, cy, cx + 9, cy, 5, solid(kGrey));
  } else if (f == 1) {
    disc(c, cx, cy, r, glossy(pal::red, cy - r, cy + r));
    c.line(cx - 9, cy - 9, cx + 9, cy + 9, 6, solid(c_white));
    c.line(cx - 9, cy + 9, cx + 9, cy - 9, 6, solid(c_white));
  } else {
    disc(c, cx, cy, r, glossy(pal::green, cy - r, cy + r));
    c.line(cx - 11, cy + 1, cx - 3, cy + 10, 6, solid(c_white));
    c.line(cx - 3, cy + 10, cx + 12, cy - 9, 6, solid(c_white));
  }
  c.ellipse(cx - 7, cy - 13, 9, 4, solid(c_white, 0.35));
}

void text_button(const std::string& name, int w, int h, const std::string& lab, Color col) {
  // The painter runs after this function has returned, so it holds copies of the size, label and
  // colour; capturing by reference would leave it with dead arguments.
  sprite_register(name, w, h, 1, 0, 0,
                  [w, h, lab, col](Canvas& c, int) { paint_button(c, 0, 0, w, h, col, lab); });
}

// The jokenpo studio: light, so its black texts read.
void paint_light_stage(Canvas& c) {
  const double w = c.width(), h = c.height();
  c.fill(radial(make_color_rgb(0xFF, 0xFB, 0xEE), make_color_rgb(0xF7, 0xD9, 0x8C), w / 2, h * 0.35,
                w * 0.75));
  // Thirteen rays fan out from a point above the canvas, each 0.08 radians wide at steps of 0.16,
  // so gaps and rays are about equal. They end at 1.4 h, below the canvas, and the floor painted
  // next covers their lower part.
  for (int k = -6; k <= 6; ++k) {
    double a = k * 0.16;
    std::vector<Pt> ray = {{w / 2, -40},
                           {w / 2 + std::sin(a - 0.04) * h * 1.6, h * 1.4},
                           {w / 2 + std::sin(a + 0.04) * h * 1.6, h * 1.4}};
    c.polygon(ray, solid(c_white, 0.25));
  }
  c.rect(0, h * 0.9, w, h,
         vgrad(make_color_rgb(0xE8, 0xB8, 0x5C), make_color_rgb(0xD0, 0x96, 0x38), h * 0.9, h));
  c.rect(0, h * 0.9 - 3, w, h * 0.9, solid(pal::gold_shade));
}

}  // namespace

// Looks the picture up by name, so register_duel_art must have run first. It is painted at 1366 by
// 768 and drawn from the corner at scale 1.
void draw_jokenpo_background(Renderer& r) {
  r.sprite("spr_fundo_jokenpo", 0, 0, 0, 1, 1, 0, c_white, 1);
}

// Ties each name to a size, a frame count, an origin and a painter. The painters draw in fixed
// coordinates and branch on the frame, so a size or frame count changed here has to be changed in
// the painter as well.
void register_duel_art() {
  sprite_register("spr_fundo_jokenpo", 1366, 768, 1, 0, 0,
                  [](Canvas& c, int) { paint_light_stage(c); });

  sprite_register("spr_historico_icon", 60, 60, 3, 0, 0, 0, paint_history);
  sprite_register("spr_lobby", kLobbyW, kLobbyH, kLobbyFrames, kLobbyW / 2.0, kLobbyH / 2.0,
                  paint_lobby);

  sprite_register("spr_btn_sair_mult", 220, 80, 1, 0, 0,
                  [](Canvas& c, int) { paint_button(c, 0, 0, 220, 80, pal::red, "Sair"); });
  // The sign-in toggle: a player's badge and what a tap does.
  for (int k = 0; k < 2; ++k) {
    // Copied into the painter below, which outlives this pass of the loop.
    const bool in = k == 0;
    sprite_register(
        in ? "spr_google_services_entrar" : "spr_google_services_sair", 180, 64, 1, 0, 0,
        [in](Canvas& c, int) {
          // The button gets an empty label because the words are placed by hand: the badge ends at
          // x = 54, and text centred on 112 and at most 110 wide starts at 57.
          paint_button(c, 0, 0, 180, 64, in ? pal::green : shade(pal::stage_blue, 0.1), "");
          const double cx = 34, cy = 30;
          disc(c, cx, cy, 18, solid(c_white), 2);
          c.circle(cx, cy - 5, 6.5, solid(in ? pal::green : pal::stage_blue));
          c.sector(cx, cy + 14, 0, 12, 20, 160, solid(in ? pal::green : pal::stage_blue));
          Label l = label(26, c_white, 3);
          l.max_width = 110;
          c.text(112, 30, in ? "ENTRAR" : "SAIR", l);
        });
  }
  text_button("spr_btn_jogar_online", 380, 96, "Jogar online", pal::stage_blue);
  text_button("spr_button_automatch", 260, 64, "Partida automática", pal::cyan);
  text_button("spr_button_inbox", 260, 64, "Caixa de entrada", pal::cyan);

  sprite_register("spr_jokenpo_pedra", kHandW, kHandH, 1, 0, 0, 0,
                  [](Canvas& c, int) { paint_rock(c); });
  sprite_register("spr_jokenpo_papel", kHandW, kHandH, 1, 0, 0, 0,
                  [](Canvas& c, int) { paint_paper(c); });
  sprite_register("spr_jokenpo_tesoura", kHandW, kHandH, 1, 0, 0, 0,
                  [](Canvas& c, int) { paint_scissors(c); });
  sprite_register("spr_circulo_verde", 250, 250, 1, 125, 125, 0, [](Canvas& c, int) {
    c.ring(125, 125, 100, 124, radial(pal::green, pal::green, 125, 125, 124, 0.1, 0.5));
    // The dark band is 2.5 pixels wider than the green one on both edges, which outlines it inside
    // and out. The middle is left unpainted.
    c.ring(125, 125, 104, 117, solid(kDark));
    c.ring(125, 125, 106.5, 114.5, glossy(pal::green, 10, 240));
  });
  sprite_register("spr_bolinha_jokenpo", 250, 250, 2, 0, 0, 0,
                  [](Canvas& c, int f) { paint_countdown(c, f, 125, 125, 1); });
  // The duel-type choice hangs its countdown at the screen's top: a smaller
  // face whose middle stays on its number and whose rim stays on the screen.
  sprite_register("spr_bolinha_jokenpo_topo", 220, 220, 2, -13, -11, 0,
                  [](Canvas& c, int f) { paint_countdown(c, f, 110, 110, 0.88); });

  sprite_register("spr_btn_online_jogar_turnos", 700, 330, 2, 0, 0, 0,
                  [](Canvas& c, int f) { paint_duel_type(c, f, false); });
  sprite_register("spr_btn_online_jogar_rapido", 700, 330, 2, 0, 0, 0,
                  [](Canvas& c, int f) { paint_duel_type(c, f, true); });

  sprite_register("spr_box_trofeu", 300, 76, 1, 0, 0, 0, [](Canvas& c, int) {
    number_box(c, 300, 76, [](Canvas& k) { trophy(k, 54, 36, 62); });
  });
  // Frame 0 has the green arrow with its tip at the top, frame 1 the red one with its tip at the
  // bottom.
  sprite_register("spr_trofeu_box_peq", 250, 84, 2, 0, 0, 0, [](Canvas& c, int f) {
    number_box(c, 250, 84, [f](Canvas& k) {
      trophy(k, 46, 40, 62);
      // Up for a gain, down for a loss.
      const Color col = f == 0 ? pal::green : pal::red;
      std::vector<Pt> arrow = f == 0 ? std::vector<Pt>{{84, 30}, {72, 48}, {96, 48}}
                                     : std::vector<Pt>{{84, 64}, {72, 46}, {96, 46}};
      k.polygon(arrow, solid(col));
      k.polygon_outline(arrow, 2, solid(kDark));
    });
  });
  sprite_register("spr_moedas_box_peq", 250, 84, 1, 0, 0, 0, [](Canvas& c, int) {
    number_box(c, 250, 84, [](Canvas& k) { paint_coin(k, 48, 40, 28, true); });
  });

  sprite_register("spr_vida_online", 48, 44, 2, 0, 0, 0, [](Canvas& c, int f) {
    // The dark heart is larger and one pixel lower than the coloured one, so its border is thicker
    // at the point. It spans x 3 to 45 of the 48.
    paint_heart(c, 24, 22, 20, solid(kDark));
    if (f == 0) {
      paint_heart(c, 24, 21, 16, vgrad(shade(pal::red, 0.35), shade(pal::red, -0.2), 4, 40));
      c.ellipse(16, 13, 5, 3, solid(c_white, 0.55));
    } else {
      paint_heart(c, 24, 21, 16, solid(shade(kGrey, -0.35)));
      // The crack of a lost life: two strokes that meet at (27, 20).
      c.line(22, 6, 27, 20, 3, solid(kDark));
      c.line(27, 20, 21, 34, 3, solid(kDark));
    }
  });

  // The origin is the middle of the top edge, so the title is placed by its centre across and its
  // top down.
  sprite_register("spr_titulo_duelo_fim", 700, 100, 1, 350, 0, 0, [](Canvas& c, int) {
    Label l = label(58, pal::gold, 5);
    l.max_width = 680;
    c.text(350, 52, "FIM DO DUELO", l);
  });
}

}  // namespace velmora
