// Pictures of the board summary, the game over, the life offer and the
// save-and-exit button, painted with the art kit.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/renderer.h"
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

// Every value of the result screens is written with its text point at a
// spot of its own; each stands in a white bar that starts kInset before the
// point and spans kAbove over it to kBelow under it, so the values of all
// the screens read alike: the same margin before them, their capitals in
// the middle of their bars.
constexpr double kInset = 12, kAbove = 8, kBelow = 56;
void value_bar(Canvas& c, double tx, double ty, double x2) {
  text_bar(c, tx - kInset, ty - kAbove, x2, ty + kBelow);
}

// A caption tab standing on a value bar's top, from its left end.
void tab(Canvas& c, double tx, double ty, const std::string& t, Color col, double w) {
  const double x1 = tx - kInset + 10, y2 = ty - kAbove - 1, y1 = y2 - 24;
  c.round_rect(x1 - 3, y1 - 3, x1 + w + 3, y2 + 2, 9, solid(kDark));
  c.round_rect(x1, y1, x1 + w, y2 + 2, 7, vgrad(shade(col, 0.35), shade(col, -0.2), y1, y2));
  paint_label(c, x1 + w / 2, (y1 + y2) / 2 + 1, t, 17, w - 16);
}

// The result's medal, filling the panel's left where the bars leave room.
void medal(Canvas& c, double cx, double cy, double r) {
  c.circle(cx, cy, r * 1.25, radial(pal::gold, pal::gold, cx, cy, r * 1.25, 0.35, 0));
  for (double side : {-1.0, 1.0}) {
    std::vector<Pt> ribbon = {{cx + side * r * 0.18, cy + r * 0.3},
                              {cx + side * r * 0.62, cy + r * 0.3},
                              {cx + side * r * 0.72, cy + r * 1.12},
                              {cx + side * r * 0.5, cy + r * 0.98},
                              {cx + side * r * 0.34, cy + r * 1.16}};
    c.polygon(ribbon, solid(side < 0 ? pal::red : shade(pal::red, -0.2)));
    c.polygon_outline(ribbon, 3, solid(kDark));
  }
  c.circle(cx, cy, r * 0.78, solid(kDark));
  c.circle(cx, cy, r * 0.74, vgrad(shade(pal::gold, 0.35), pal::gold_shade, cy - r, cy + r));
  c.ring(cx, cy, r * 0.56, r * 0.62, solid(pal::gold_shade));
  c.star(cx, cy, r * 0.5 + 3, r * 0.22 + 2, solid(kDark));
  c.star(cx, cy, r * 0.5, r * 0.22, vgrad(c_white, shade(pal::gold, 0.5), cy - r * 0.5, cy + r));
  c.ellipse(cx - r * 0.32, cy - r * 0.4, r * 0.14, r * 0.07, solid(c_white, 0.6));
  for (int k = 0; k < 4; ++k) {
    double a = M_PI * (0.15 + 0.55 * k), d = r * (1.02 + 0.08 * (k % 2));
    paint_star(c, cx + std::cos(a) * d, cy - std::sin(a) * d, 9 + 3 * (k % 2), c_white, pal::gold);
  }
}

// The studio behind the results: the floor from y 600, a row of bulbs on its
// edge and the audience's heads and raised hands filling the bottom of the
// screen below the panels.
void paint_studio(Canvas& c, int) {
  const int w = c.width(), h = c.height();
  const double floor_y = 600;
  paint_stage(c, floor_y);
  for (int k = 0; k < 28; ++k) {
    double x = 25 + k * (w - 50) / 27.0;
    c.circle(x, floor_y + 2, 7, solid(kDark));
    c.circle(x, floor_y + 2, 5, solid(k % 2 ? pal::gold : c_white));
    c.circle(x, floor_y + 2, 12, solid(pal::gold, 0.12));
  }
  // Two rows of the audience, the back one lit a little by the stage.
  const Color back = shade(pal::stage_violet, -0.45), front = shade(pal::stage_dark, -0.2);
  for (int row = 0; row < 2; ++row) {
    const double base = row == 0 ? h - 30 : h + 6, r = row == 0 ? 24 : 30;
    const double step = row == 0 ? 74 : 92, x0 = row == 0 ? 18 : 58;
    const Color col = row == 0 ? back : front;
    for (int k = 0; x0 + k * step < w + r; ++k) {
      double x = x0 + k * step + (k % 3 - 1) * 6, y = base - (k % 2) * 5;
      if ((k + row) % 5 == 2) {
        // A raised hand, waving at the show.
        double hx = x + (k % 2 ? 1 : -1) * r * 1.2;
        c.line(x, y - r * 0.4, hx, y - r * 2.6, r * 0.42, solid(col));
        c.circle(hx, y - r * 2.7, r * 0.34, solid(col));
      }
      c.round_rect(x - r * 1.35, y - r * 0.35, x + r * 1.35, y + r * 2, r * 0.8, solid(col));
      c.circle(x, y - r * 1.05, r, solid(col));
      if (row == 0) c.sector(x, y - r * 1.05, r - 3, r, 35, 145, solid(pal::stage_blue, 0.5));
    }
  }
}

}  // namespace

void draw_results_background(Renderer& r) {
  r.sprite("spr_fundo_plateia", 0, 0, 0, 1, 1, 0, c_white, 1);
}

void register_results_art() {
  sprite_register("spr_fundo_plateia", 1366, 768, 1, 0, 0, paint_studio);
  banner("spr_titulo_parcial", "FIM DA RODADA");
  banner("spr_titulo_fim_de_jogo", "FIM DE JOGO");
  banner("spr_titulo_pre_game_over", "MAIS UMA VIDA?",
         "Assista a um vídeo e continue no mesmo quadro");

  // The panels are placed at (0, 323) and the values' points given on the
  // screen; in the panels below they are written relative to the panel.
  struct Row {
    double tx, ty;
    const char* caption;  // "" for none
    Color col;
    double tab_w;
  };
  struct Full {
    const char* name;
    int h;
    Pt medal;
    double medal_r;
    Row rows[3];
  };
  // Summary: the board line (28, 46), the best score (524, 161), the time
  // played (465, 269). One player: the name (310, 44), the score (522, 159),
  // the time (463, 277).
  const Full fulls[] = {
      {"spr_box_parcial",
       340,
       {228, 222},
       90,
       {{28, 46, "", pal::stage_violet, 0},
        {524, 161, "Maior pontuação", pal::stage_violet, 220},
        {465, 269, "Tempo de jogo", pal::cyan, 180}}},
      {"spr_box_game_over_1",
       366,
       {200, 214},
       96,
       {{310, 44, "Jogador", pal::stage_violet, 130},
        {522, 159, "Pontos", pal::orange, 120},
        {463, 277, "Tempo de jogo", pal::cyan, 180}}},
  };
  for (const Full& f : fulls)
    sprite_register(f.name, 1366, f.h, 1, 0, 0, [f](Canvas& c, int) {
      result_panel(c, 0, 1366, f.h);
      medal(c, f.medal.x, f.medal.y, f.medal_r);
      for (const Row& r : f.rows) {
        value_bar(c, r.tx, r.ty, 1348);
        if (*r.caption) tab(c, r.tx, r.ty, r.caption, r.col, r.tab_w);
      }
    });

  // Two players: one panel each, the name 117 and the score 280 below the
  // panel's top, 33 px right of the left panel's place (4) and 35 px right
  // of the right one's (642). The pair spans the screen with even margins:
  // the left panel runs from 8, the right one ends at 1358.
  auto two = [](Canvas& c, double x, double w, double tx) {
    result_panel(c, x, w, 372);
    value_bar(c, tx, 117, x + w - 22);
    tab(c, tx, 117, "Jogador", pal::stage_violet, 130);
    value_bar(c, tx, 280, x + w - 22);
    tab(c, tx, 280, "Pontos", pal::orange, 120);
  };
  sprite_register("spr_box_game_over_2", 632, 372, 1, 0, 0,
                  [two](Canvas& c, int) { two(c, 4, 632 - 4, 33); });
  sprite_register("spr_box_game_over_2_dir", 716, 372, 1, 0, 0,
                  [two](Canvas& c, int) { two(c, 0, 716, 35); });

  // Three or four players: a small panel each, the name 12 and the score 84
  // below its place, 30 px right of the left column's place (0) and 26 px
  // of the right one's (641); the trophy at the right. The name's bar needs
  // room above its point, so each panel is drawn from 14 px above its place.
  // The columns span the screen with even margins (4 and 1362); the bars end
  // short of the trophy, which stands 492 px right of the panel's place.
  constexpr double kPeqAbove = 14;
  auto small = [](Canvas& c, double x, double w, double tx) {
    result_panel(c, x, w, 184);
    value_bar(c, tx, 12 + kPeqAbove, 482);
    value_bar(c, tx, 84 + kPeqAbove, 482);
  };
  sprite_register("spr_box_game_over_peq", 631, 184, 1, 0, kPeqAbove,
                  [small](Canvas& c, int) { small(c, 4, 627, 30); });
  sprite_register("spr_box_game_over_peq_dir", 721, 184, 1, 0, kPeqAbove,
                  [small](Canvas& c, int) { small(c, 0, 721, 26); });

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
  auto lamp = [](Canvas& c, int f) {
    c.circle(24, 24, 22, solid(kDark));
    Color lit = f == 0 ? pal::red : shade(pal::red, -0.6);
    c.circle(24, 24, 19, radial(shade(lit, 0.45), lit, 19, 18, 19));
    if (f == 0) c.ellipse(18, 16, 6, 4, solid(c_white, 0.7));
  };
  sprite_register("spr_bolinha_pre_game_over", 48, 48, 2, 24, 24, lamp);
  // On the life offer the lamp is the stopwatch's crown: a stem joins it to
  // the clock's rim, 56 pixels below the lamp's middle, and the clock's own
  // rim covers the stem's foot.
  sprite_register("spr_bolinha_relogio", 48, 84, 2, 24, 24, [lamp](Canvas& c, int f) {
    c.round_rect(15, 38, 33, 84, 4, solid(kDark));
    c.round_rect(18, 40, 30, 84, 3, vgrad(pal::gold, pal::gold_shade, 40, 84));
    c.round_rect(9, 58, 39, 70, 4, solid(kDark));
    c.round_rect(12, 60, 36, 68, 3, vgrad(pal::gold, pal::gold_shade, 60, 68));
    lamp(c, f);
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
