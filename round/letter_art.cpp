// Pictures of the letter rooms: keys, cells, the hit flash, the answer-all
// button, the hint row and the timed games' box.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "platform/sprites.h"
#include "round/letter_art.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

// A glossy key cap; the letter is written over it by the room. `look`: 0 free,
// 1 used, 2 the red flash of a miss (laid over the key).
void paint_key(Canvas& c, int look) {
  const double w = kKeyW, h = kKeyH, r = 16, sh = kKeyShadow;
  const TileBox f = kKeyFace;
  if (look == 2) {
    c.round_rect(f.x1 - 3, f.y1 - 3, f.x2 + 3, f.y2 + 3, r - 3, solid(pal::red));
    c.round_rect(f.x1, f.y1, f.x2, f.y2, r - 6,
                 vgrad(shade(pal::red, 0.55), shade(pal::red, 0.2), f.y1, f.y2));
    return;
  }
  c.round_rect(2, 2 + sh, w - 2, h - 1, r, solid(pal::stage_dark, 0.55));
  c.round_rect(2, 2, w - 2, h - 1 - sh, r, solid(pal::stage_dark));
  if (look == 1) {
    c.round_rect(f.x1 - 3, f.y1 - 3, f.x2 + 3, f.y2 + 3, r - 3, solid(pal::key_used_bg));
    c.round_rect(f.x1, f.y1, f.x2, f.y2, r - 6,
                 vgrad(shade(pal::key_used, 0.05), shade(pal::key_used, -0.12), f.y1, f.y2));
    return;
  }
  c.round_rect(f.x1 - 3, f.y1 - 3, f.x2 + 3, f.y2 + 3, r - 3,
               vgrad(pal::gold, pal::gold_shade, f.y1 - 3, f.y2 + 3));
  c.round_rect(f.x1, f.y1, f.x2, f.y2, r - 6,
               vgrad(c_white, make_color_rgb(0xFF, 0xF1, 0xC8), f.y1, f.y2));
  const double band = f.y1 + 2 + (f.y2 - f.y1) / 3.0;
  c.round_rect(f.x1 + 4, f.y1 + 2, f.x2 - 4, band, r - 9,
               vgrad(c_white, c_white, f.y1 + 2, band, 0.9, 0.2));
}

// White-to-gold pulse over a cell; the last frame keeps a thin gold frame.
void paint_flash(Canvas& c, int f) {
  const int last = kFlashFrames - 1;
  double t = double(f) / last;
  const TileBox tile = kCellTile;  // the flash sits on the tile
  double x1 = kFlashPad + kCellOx + tile.x1, y1 = kFlashPad + kCellOy + tile.y1,
         x2 = kFlashPad + kCellOx + tile.x2, y2 = kFlashPad + kCellOy + tile.y2;
  if (f == last) {
    c.round_rect_outline(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 9, 4, solid(pal::gold));
    return;
  }
  double grow = 3 + 7 * t;
  for (int i = 0; i < 4; ++i)
    c.round_rect(x1 - grow + i * 2, y1 - grow + i * 2, x2 + grow - i * 2, y2 + grow - i * 2,
                 12 + grow, solid(pal::gold, 0.18 * (1 - t)));
  Color fill = t < 0.35 ? c_white : pal::gold;
  c.round_rect(x1 + 2, y1 + 2, x2 - 2, y2 - 2, 9, solid(fill, 0.75 * (1 - t) + 0.1));
  c.round_rect_outline(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 9, 4, solid(pal::gold, 0.6 + 0.4 * t));
}

void paint_answer_all(Canvas& c, int) {
  const double w = kAnswerAllW, h = kAnswerAllH;
  paint_button(c, 0, 0, w, h, pal::orange, "");
  // A lightning bolt: the quick answer.
  std::vector<Pt> bolt = {{w * 0.56, 8},        {w * 0.36, h * 0.40}, {w * 0.50, h * 0.40},
                          {w * 0.42, h * 0.66}, {w * 0.66, h * 0.30}, {w * 0.52, h * 0.30},
                          {w * 0.62, 8}};
  c.polygon(bolt, solid(pal::gold));
  c.polygon_outline(bolt, 3, solid(pal::stage_dark));
  paint_label(c, w / 2, h * 0.78, "RESPONDER", 22, w - 14);
}

void paint_hint_row(Canvas& c, int) {
  const double w = kHintW, h = kHintH;
  paint_panel(c, 0, 0, w, h, pal::stage_violet, true);
  // The tiles stand where the board's would, kHintRowDy lower: the row is
  // drawn at (17, 578) with its origin kHintOx in, under grid x 31 + 70 × col.
  const TileBox t = kCellTile;
  for (int col = 0; col < 15; ++col) {
    double x1 = 31 + 70.0 * col + t.x1 - 17 + kHintOx, x2 = x1 + (t.x2 - t.x1);
    double y1 = 255 + kHintRowDy + t.y1 - 578, y2 = y1 + (t.y2 - t.y1);
    bool label = col < 5;
    Color face = label ? pal::gold : make_color_rgb(0xFF, 0xF6, 0xDC);
    c.round_rect(x1, y1, x2, y2, 9, solid(pal::stage_dark));
    c.round_rect(x1 + 2, y1 + 2, x2 - 2, y2 - 2, 8,
                 solid(label ? pal::gold_shade : pal::cell_bevel));
    c.round_rect(x1 + 2, y1 + 2, x2 - 5, y2 - 6, 8, vgrad(shade(face, 0.3), face, y1, y2));
  }
}

void paint_time_box(Canvas& c, int) {
  const double w = kTimeBoxW, h = kTimeBoxH;
  paint_panel(c, 0, 0, w, h, pal::stage_violet, true);
  // A stopwatch beside the time.
  double cx = 38, cy = 42, r = 22;
  c.rect(cx - 5, cy - r - 9, cx + 5, cy - r + 2, solid(pal::stage_dark));
  c.rect(cx - 3, cy - r - 7, cx + 3, cy - r + 2, solid(pal::gold));
  c.circle(cx, cy, r + 3, solid(pal::stage_dark));
  c.circle(cx, cy, r, vgrad(c_white, pal::cell_bevel, cy - r, cy + r));
  c.ring(cx, cy, r - 4, r, solid(pal::gold));
  c.line(cx, cy, cx, cy - r + 8, 3, solid(pal::stage_dark));
  c.line(cx, cy, cx + r - 10, cy + 2, 3, solid(pal::red));
  c.circle(cx, cy, 3, solid(pal::stage_dark));
  // The seconds are written at (70, 14); a dark well keeps them readable.
  c.round_rect(66, 12, w - 12, 70, 10, solid(pal::stage_dark, 0.6));
  paint_label(c, w / 2, 104, "ERROS", 22, w - 30, pal::gold);
}

void paint_mark(Canvas& c, int f) {
  const double s = kMarkSize, m = s / 2;
  if (f == 0) {
    c.circle(m, m, m - 1, solid(pal::stage_dark));
    c.circle(m, m, m - 4, solid(shade(pal::stage_violet, 0.15)));
    c.line(m - 6, m - 6, m + 6, m + 6, 3, solid(c_white, 0.25));
    c.line(m + 6, m - 6, m - 6, m + 6, 3, solid(c_white, 0.25));
    return;
  }
  c.circle(m, m, m - 1, solid(pal::stage_dark));
  c.circle(m, m, m - 3, vgrad(shade(pal::red, 0.3), shade(pal::red, -0.2), 3, s - 3));
  c.line(m - 7, m - 7, m + 7, m + 7, 4, solid(c_white));
  c.line(m + 7, m - 7, m - 7, m + 7, 4, solid(c_white));
}

}  // namespace

void register_letter_sprites() {
  sprite_register("spr_tecla", kKeyW, kKeyH, 1, kKeyW / 2.0, kKeyH / 2.0, 0,
                  [](Canvas& c, int) { paint_key(c, 0); });
  sprite_register("spr_tecla_usada", kKeyW, kKeyH, 1, kKeyW / 2.0, kKeyH / 2.0, 0,
                  [](Canvas& c, int) { paint_key(c, 1); });
  sprite_register("spr_tecla_erro", kKeyW, kKeyH, 1, kKeyW / 2.0, kKeyH / 2.0, 0,
                  [](Canvas& c, int) { paint_key(c, 2); });
  // Cells are anchored at the grid position; the letter drawn there sits in their middle.
  // paint_cell keeps a small margin for the green glow around the tile it draws.
  auto cell = [](Canvas& c, bool green) {
    const TileBox t = kCellTile;
    const double m = 4;
    paint_cell(c, kCellOx + t.x1 - m, kCellOy + t.y1 - m, t.x2 - t.x1 + 2 * m, t.y2 - t.y1 + 2 * m,
               green);
  };
  sprite_register("spr_branco", kCellW, kCellH, 1, kCellOx, kCellOy, 0,
                  [cell](Canvas& c, int) { cell(c, false); });
  sprite_register("spr_verde", kCellW, kCellH, 1, kCellOx, kCellOy, 0,
                  [cell](Canvas& c, int) { cell(c, true); });
  // The flash is larger than the cell to give its glow room.
  sprite_register("spr_letra_acerto", kCellW + 2 * kFlashPad, kCellH + 2 * kFlashPad, kFlashFrames,
                  kFlashPad + kCellOx, kFlashPad + kCellOy, 0.5, paint_flash);
  sprite_register("spr_btn_responder", kAnswerAllW, kAnswerAllH, 1, kAnswerAllOx, 0, 0,
                  paint_answer_all);
  sprite_register("spr_faixa_dica", kHintW, kHintH, 1, kHintOx, 0, 0, paint_hint_row);
  sprite_register("spr_box_tempo_stats", kTimeBoxW, kTimeBoxH, 1, 0, 0, 0, paint_time_box);
  sprite_register("spr_erro_peq", kMarkSize, kMarkSize, 2, 0, 0, 0, paint_mark);
}

}  // namespace velmora
