// Pictures of the board summary, the game over, the life offer and the
// save-and-exit button, painted with the art kit.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/sprites.h"
#include "shell/results.h"
#include "startup/artkit.h"

namespace velmora {

namespace {
using Painter = std::function<void(Canvas&, int)>;
const Color kDark = pal::stage_dark;

// A glint sweeping across a button during the first half of its loop.
void glint(Canvas& c, double w, double h, int f, int frames) {
  double t = double(f) / (frames * 0.5);
  if (t > 1) return;
  double r = (h - 4) / 4;
  double x0 = r, x1 = w - r, y0 = 6, y1 = h - 12;
  double cx = x0 - 0.2 * w + t * (x1 - x0 + 0.4 * w), bw = w * 0.07, s = (y1 - y0) * 0.35;
  auto cl = [&](double v) { return std::clamp(v, x0, x1); };
  c.polygon(
      {{cl(cx - bw + s), y0}, {cl(cx + bw + s), y0}, {cl(cx + bw - s), y1}, {cl(cx - bw - s), y1}},
      solid(c_white, 0.35));
}

// A white bar with a bevel where black text is written.
void text_bar(Canvas& c, double x1, double y1, double x2, double y2) {
  double r = (y2 - y1) * 0.25;
  c.round_rect(x1 - 3, y1 - 3, x2 + 3, y2 + 3, r + 3, solid(kDark));
  c.round_rect(x1, y1, x2, y2, r, solid(pal::cell_bevel));
  c.round_rect(x1, y1, x2, y2 - 4, r, vgrad(c_white, make_color_rgb(0xF1, 0xF3, 0xF7), y1, y2 - 4));
}

// A caption pill in front of a bar.
void caption(Canvas& c, double x1, double y1, double x2, double y2, const std::string& t,
             Color col = pal::stage_violet) {
  double r = (y2 - y1) * 0.3;
  c.round_rect(x1 - 3, y1 - 3, x2 + 3, y2 + 3, r + 3, solid(kDark));
  c.round_rect(x1, y1, x2, y2, r, vgrad(shade(col, 0.35), shade(col, -0.2), y1, y2));
  paint_label(c, (x1 + x2) / 2, (y1 + y2) / 2, t, int((y2 - y1) * 0.42), x2 - x1 - 20);
}

void trophy(Canvas& c, double cx, double top, double s) {
  Paint g = vgrad(shade(pal::gold, 0.35), pal::gold_shade, top, top + s);
  // Handles.
  for (double side : {-1.0, 1.0}) {
    c.ring(cx + side * s * 0.33, top + s * 0.3, s * 0.08, s * 0.18, solid(kDark));
    c.ring(cx + side * s * 0.33, top + s * 0.3, s * 0.105, s * 0.155, solid(pal::gold_shade));
  }
  std::vector<Pt> cup = {{cx - s * 0.32, top + s * 0.06}, {cx + s * 0.32, top + s * 0.06},
                         {cx + s * 0.24, top + s * 0.46}, {cx + s * 0.07, top + s * 0.58},
                         {cx + s * 0.07, top + s * 0.74}, {cx - s * 0.07, top + s * 0.74},
                         {cx - s * 0.07, top + s * 0.58}, {cx - s * 0.24, top + s * 0.46}};
  c.polygon(cup, g);
  c.polygon_outline(cup, 3, solid(kDark));
  c.round_rect(cx - s * 0.27, top + s * 0.74, cx + s * 0.27, top + s * 0.94, 4, solid(kDark));
  c.round_rect(cx - s * 0.24, top + s * 0.77, cx + s * 0.24, top + s * 0.91, 3, g);
  c.ellipse(cx - s * 0.13, top + s * 0.22, s * 0.05, s * 0.12, solid(c_white, 0.55));
  c.star(cx + s * 0.02, top + s * 0.3, s * 0.12, s * 0.05, solid(c_white, 0.95));
}

void heart(Canvas& c, double cx, double cy, double s, Color col = pal::red) {
  std::vector<Pt> pts;
  for (int i = 0; i < 48; ++i) {
    double t = 2 * M_PI * i / 48;
    double hx = 16 * std::pow(std::sin(t), 3);
    double hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    pts.push_back({cx + hx * s / 34, cy - hy * s / 34});
  }
  c.polygon(pts, vgrad(shade(col, 0.35), shade(col, -0.2), cy - s * 0.5, cy + s * 0.5));
  c.polygon_outline(pts, 3, solid(kDark));
  c.ellipse(cx - s * 0.2, cy - s * 0.18, s * 0.08, s * 0.05, solid(c_white, 0.6));
}

void play_icon(Canvas& c, double cx, double cy, double s) {
  c.circle(cx, cy, s / 2 + 3, solid(kDark));
  c.circle(cx, cy, s / 2, vgrad(c_white, pal::cell_bevel, cy - s / 2, cy + s / 2));
  std::vector<Pt> tri = {
      {cx - s * 0.14, cy - s * 0.22}, {cx + s * 0.24, cy}, {cx - s * 0.14, cy + s * 0.22}};
  c.polygon(tri, solid(pal::red));
}

void exit_icon(Canvas& c, double cx, double cy, double s) {
  c.round_rect(cx - s * 0.42, cy - s * 0.42, cx + s * 0.08, cy + s * 0.42, 4, solid(kDark));
  c.round_rect(cx - s * 0.36, cy - s * 0.36, cx + s * 0.02, cy + s * 0.36, 3,
               solid(make_color_rgb(0x8A, 0x55, 0x2E)));
  c.circle(cx - s * 0.04, cy, s * 0.04, solid(pal::gold));
  paint_arrow(c, cx - s * 0.05, cy - s * 0.22, s * 0.5, s * 0.44, Dir::right, c_white);
}

void banner(const std::string& name, const std::string& title, const std::string& sub = "") {
  const int w = 1000, h = sub.empty() ? 110 : 150;
  sprite_register(name, w, h, 1, w / 2.0, 0, [=](Canvas& c, int) {
    // A ribbon with the show's gold letters, stars at its ends.
    c.round_rect(60, 8, w - 60, 98, 30, solid(kDark));
    c.round_rect(64, 12, w - 64, 94, 26,
                 vgrad(shade(pal::stage_violet, 0.3), shade(pal::stage_violet, -0.25), 12, 94));
    c.round_rect(64, 12, w - 64, 94, 26, vgrad(c_white, c_white, 12, 40, 0.25, 0.02));
    c.round_rect_outline(64, 12, w - 64, 94, 26, 3, solid(pal::gold));
    paint_star(c, 38, 53, 30);
    paint_star(c, w - 38, 53, 30);
    Label l;
    l.size = 56;
    l.color = pal::gold;
    l.outline = 4;
    l.max_width = w - 200;
    c.text(w / 2.0, 53, title, l);
    if (!sub.empty()) paint_label(c, w / 2.0, 126, sub, 28, w - 80);
  });
}

void result_panel(Canvas& c, double x, double w, double h) {
  paint_panel(c, x, 0, w, h, pal::stage_blue, true);
}

// The caption pills of a panel share one width, so their bars start together.
constexpr double kPillX1 = 22, kPillX2 = 436, kBarX = 450;

}  // namespace

void register_results_art() {
  banner("spr_titulo_parcial", "FIM DA RODADA");
  banner("spr_titulo_fim_de_jogo", "FIM DE JOGO");
  banner("spr_titulo_pre_game_over", "MAIS UMA VIDA?",
         "Assista a um vídeo e continue no mesmo quadro");

  // Summary: the board line, the best score and the time played (texts at 46, 161 and 269).
  // The last bar keeps clear of the panel's rim at 322.
  sprite_register("spr_box_parcial", 1366, 334, 1, 0, 0, [](Canvas& c, int) {
    result_panel(c, 0, 1366, 334);
    text_bar(c, 18, 34, 1348, 104);
    caption(c, kPillX1, 150, kPillX2, 212, "Maior pontuação");
    text_bar(c, kBarX, 148, 1348, 216);
    caption(c, kPillX1, 254, kPillX2, 314, "Tempo de jogo", pal::cyan);
    text_bar(c, kBarX, 250, 1348, 316);
  });

  // One player: name, score and time (texts at 44, 159 and 277).
  sprite_register("spr_box_game_over_1", 1366, 366, 1, 0, 0, [](Canvas& c, int) {
    result_panel(c, 0, 1366, 366);
    caption(c, kPillX1, 38, 286, 100, "Jogador");
    text_bar(c, 298, 34, 1348, 104);
    caption(c, kPillX1, 153, kPillX2, 215, "Pontos", pal::orange);
    text_bar(c, kBarX, 149, 1348, 219);
    caption(c, kPillX1, 271, kPillX2, 333, "Tempo de jogo", pal::cyan);
    text_bar(c, kBarX, 267, 1348, 337);
  });

  // Two players: one panel each (texts at 117 and 280 of the panel, 33 px in).
  // The pair spans the screen with even margins: the left panel, placed at
  // x 4, runs from 8; the right one, placed at 642, ends at 1358.
  auto two = [](Canvas& c, double x, double w) {
    result_panel(c, x, w, 372);
    caption(c, x + 18, 48, x + 258, 96, "Jogador");
    text_bar(c, x + 18, 108, x + w - 22, 172);
    caption(c, x + 18, 212, x + 258, 260, "Pontos", pal::orange);
    text_bar(c, x + 18, 271, x + w - 22, 335);
  };
  sprite_register("spr_box_game_over_2", 632, 372, 1, 0, 0,
                  [two](Canvas& c, int) { two(c, 4, 632 - 4); });
  sprite_register("spr_box_game_over_2_dir", 716, 372, 1, 0, 0,
                  [two](Canvas& c, int) { two(c, 0, 716); });

  // Three or four players: a small panel each (texts at 12 and 84 of the
  // panel, 30 px in; trophy at the right). The name bar starts under the
  // panel's rim, which ends at 8. The columns span the screen as above.
  // The bars end short of the trophy, which stands 492 px right of the panel's place.
  auto small = [](Canvas& c, double x, double w) {
    result_panel(c, x, w, 184);
    text_bar(c, x + 18, 11, 482, 68);
    text_bar(c, x + 18, 80, 482, 140);
  };
  sprite_register("spr_box_game_over_peq", 631, 184, 1, 0, 0,
                  [small](Canvas& c, int) { small(c, 8, 623); });
  sprite_register("spr_box_game_over_peq_dir", 717, 184, 1, 0, 0,
                  [small](Canvas& c, int) { small(c, 0, 717); });

  sprite_register("spr_trofeu", 110, 124, 1, 0, 0, [](Canvas& c, int) {
    c.circle(55, 58, 54, radial(pal::gold, pal::gold, 55, 58, 54, 0.55, 0));
    trophy(c, 55, 8, 112);
  });

  sprite_register("spr_btn_menu", 360, 100, 8, 0, 0, [](Canvas& c, int f) {
    paint_button(c, 0, 0, 360, 100, pal::stage_blue, "Menu");
    glint(c, 360, 100, f, 8);
  });
  sprite_register("spr_btn_menu_mapa", 360, 100, 8, 0, 0, [](Canvas& c, int f) {
    paint_button(c, 0, 0, 360, 100, pal::green, "Mapa");
    glint(c, 360, 100, f, 8);
  });
  sprite_register("spr_btn_salvar", 360, 100, 8, 0, 0, [](Canvas& c, int f) {
    paint_button(c, 0, 0, 360, 100, pal::orange, "");
    trophy(c, 52, 16, 64);
    paint_label(c, 205, 46, "Salvar pontuação", 30, 260);
    glint(c, 360, 100, f, 8);
  });

  // The offer's clock face: the countdown's digit stands on it.
  sprite_register("spr_relogio_pre_game", 300, 300, 1, 150, 150, [](Canvas& c, int) {
    c.circle(150, 154, 146, solid(kDark, 0.5));
    c.circle(150, 150, 146, solid(kDark));
    c.circle(150, 150, 142, vgrad(pal::gold, pal::gold_shade, 8, 292));
    c.circle(150, 150, 126, solid(kDark));
    c.circle(150, 150, 122, radial(c_white, make_color_rgb(0xDD, 0xE2, 0xEE), 150, 130, 130));
    for (int i = 0; i < 12; ++i) {
      double a = i * M_PI / 6;
      double r1 = i % 3 == 0 ? 98 : 106, r2 = 116;
      c.line(150 + r1 * std::cos(a), 150 + r1 * std::sin(a), 150 + r2 * std::cos(a),
             150 + r2 * std::sin(a), i % 3 == 0 ? 6 : 3, solid(kDark));
    }
  });
  sprite_register("spr_bolinha_pre_game_over", 48, 48, 2, 24, 24, [](Canvas& c, int f) {
    c.circle(24, 24, 22, solid(kDark));
    Color lit = f == 0 ? pal::red : shade(pal::red, -0.6);
    c.circle(24, 24, 19, radial(shade(lit, 0.45), lit, 19, 18, 19));
    if (f == 0) c.ellipse(18, 16, 6, 4, solid(c_white, 0.7));
  });

  sprite_register("spr_pre_assistir", 400, 130, 10, 0, 0, [](Canvas& c, int f) {
    paint_button(c, 0, 0, 400, 130, pal::green, "");
    double beat = 1 + 0.08 * std::sin(2 * M_PI * f / 10);
    play_icon(c, 66, 63, 78);
    paint_label(c, 250, 42, "Assistir vídeo", 36, 250);
    heart(c, 196, 92, 44 * beat);
    paint_label(c, 292, 92, "+1 vida", 32, 150, pal::gold);
    glint(c, 400, 130, f, 10);
  });
  sprite_register("spr_pre_sair", 400, 130, 8, 0, 0, [](Canvas& c, int f) {
    paint_button(c, 0, 0, 400, 130, pal::red, "");
    exit_icon(c, 84, 63, 100);
    paint_label(c, 250, 63, "Sair", 48, 230);
    glint(c, 400, 130, f, 8);
  });

  // Frames: 0 ready, 1 held down, 2 disabled.
  sprite_register("spr_btn_salvar_sair", 190, 80, 3, 0, 0, [](Canvas& c, int f) {
    paint_button(c, 0, 0, 190, 80, pal::stage_blue, "", f);
    double dy = f == 1 ? 3 : 0;
    Label l;
    l.size = 25;
    l.outline = 3;
    l.max_width = 160;
    c.text(95, 38 + dy, "SALVAR#E SAIR", l);
  });
}

}  // namespace velmora
