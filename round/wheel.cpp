/*
 * Runs the prize wheel: it spins down, reads the sector under the pointer and carries out what
 * that sector means. step() is a small state machine over rotateForce, spinning, result and
 * liberado; a stop sets result to -1, which makes it call read_sector(), and from there a value
 * leads to the letter room and the special sector to a loss, a further spin or a pass. The picture
 * and the reading are worked out separately, by sector_start() and sector_at(), so their bounds
 * have to agree. The rest paints the wheel with its turned labels and places the turn arrow.
 */
#include "round/wheel.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "round/feedback.h"
#include "round/mascot.h"
#include "round/robot.h"
#include "round/wheel_art.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora {

// --- the sector table ---------------------------------------------------------

int sector_at(double p) {
  // Upper bounds of the stop position, written out so that a stop exactly on a
  // bound compares equal to it.
  static const double bounds[kSectors] = {0.71, 2.21, 3.71,  5.21,  6.71,
                                          8.21, 9.71, 11.21, 12.71, 14.21};
  // The first bound not below the position wins. A wheel stopped at 100 degrees has position 4.17,
  // which is above 3.71 but not above 5.21, so the index is 3, the special sector.
  for (int i = 0; i < kSectors; ++i)
    if (p <= bounds[i]) return i;
  return 0;  // past the last bound: the 500 again, which lies across angle 0
}

Color sector_color(int s) {
  static const Color colors[kSectors] = {
      pal::gold,                         // 500
      pal::red,                          // 400
      make_color_rgb(0x1F, 0x7A, 0xF0),  // 300
      pal::stage_dark,                   // special
      pal::green,                        // 200
      pal::orange,                       // 400
      make_color_rgb(0xD8, 0x1B, 0x9A),  // 200
      pal::cyan,                         // 300
      make_color_rgb(0x8E, 0x44, 0xF0),  // 100
      make_color_rgb(0xFF, 0x4F, 0x7B),  // 200
  };
  // The double remainder also brings negative numbers into range: -1 becomes 9, and 10 becomes 0.
  return colors[((s % kSectors) + kSectors) % kSectors];
}

// --- the wheel's art ----------------------------------------------------------

namespace {

// Sector s reaches the pointer (at the top, 90 degrees) while the wheel's
// angle runs from the previous bound to its own, so in the unturned image it
// spans 90 - bound(s) .. 90 - bound(s - 1) degrees, counter-clockwise from east.
double sector_start(int s) { return 90 - (kFirstBound + kSectorDegrees * s); }

void paint_wheel_at(Canvas& c, double cx, double cy, double R, int face, bool labels) {
  double k = R / kWheelRadius;  // sizes below are for the full-size wheel
  c.circle(cx, cy, R + 8 * k, solid(pal::stage_dark));
  for (int s = 0; s < kSectors; ++s) {
    // Later sectors start below 0 degrees, so they are lifted into 0 to 360. The end is the start
    // plus a sector's width and may therefore pass 360.
    double a0 = sector_start(s);
    while (a0 < 0) a0 += 360;
    Color col = sector_color(s);
    Paint p = s == kSpecialSector
                  ? radial(make_color_rgb(0x3A, 0x16, 0x50), pal::stage_dark, cx, cy, R)
                  : radial(shade(col, -0.2), shade(col, 0.22), cx, cy, R);
    c.sector(cx, cy, 0, R, a0, a0 + kSectorDegrees, p);
  }
  // Gold spokes between the sectors, with a peg on the rim at each.
  for (int s = 0; s < kSectors; ++s) {
    double a = sector_start(s) * M_PI / 180;
    double ex = cx + (R - 2) * std::cos(a), ey = cy - (R - 2) * std::sin(a);
    c.line(cx, cy, ex, ey, 8 * k, solid(pal::stage_dark));
    c.line(cx, cy, ex, ey, 4 * k, solid(pal::gold));
  }
  for (int s = 0; s < kSectors; ++s) {
    double a = sector_start(s) * M_PI / 180;
    double px = cx + (R - 14 * k) * std::cos(a), py = cy - (R - 14 * k) * std::sin(a);
    c.circle(px, py, 7 * k, solid(pal::stage_dark));
    c.circle(px, py, 5 * k, vgrad(c_white, pal::gold_shade, py - 5 * k, py + 5 * k));
  }
  if (labels) {
    for (int s = 0; s < kSectors; ++s) {
      double mid = sector_start(s) + kSectorDegrees / 2;
      double a = mid * M_PI / 180;
      // Canvas y grows downwards while the angles run counter-clockwise, hence the minus.
      double ux = std::cos(a), uy = -std::sin(a);
      if (s == kSpecialSector) {
        // Two lines along the radius, read from the rim inwards.
        Label l;
        l.size = int(30 * k);
        l.outline = std::max(2, int(3 * k));
        l.color = face == 1 ? make_color_rgb(0xFF, 0x5A, 0x55) : c_white;
        l.max_width = 150 * k;
        l.line_gap = -4 * k;
        // The distance from the hub to the middle of the text block, so both lines stay centred on
        // the sector's axis.
        double r = 158 * k;
        paint_text_rotated(c, cx + r * ux, cy + r * uy, face == 1 ? "PERDE#TUDO" : "PASSA#A VEZ", l,
                           mid + 180);
      } else {
        // Digits stacked along the radius, each upright towards the rim.
        std::string v = std::to_string(kSectorValue[s]);
        Label l;
        l.size = int(54 * k);
        l.outline = std::max(2, int(4 * k));
        // The first digit stands nearest the rim and each next one 46 units further in, so 500
        // puts its digits at 200, 154 and 108 (times k). Turning by mid - 90 leaves a digit
        // upright when its sector is at the top.
        double r = 200 * k;
        for (char ch : v) {
          paint_text_rotated(c, cx + r * ux, cy + r * uy, std::string(1, ch), l, mid - 90);
          r -= 46 * k;
        }
      }
    }
  }
  // The hub.
  c.circle(cx, cy, 44 * k, solid(pal::stage_dark));
  // Painted last, so that it covers the place where all the spokes meet.
  c.circle(cx, cy, 40 * k, vgrad(shade(pal::gold, 0.4), pal::gold_shade, cy - 40 * k, cy + 40 * k));
  c.circle(cx, cy, 28 * k, radial(shade(pal::stage_violet, 0.3), pal::stage_dark, cx, cy, 28 * k));
  paint_star(c, cx, cy, 20 * k);
}

}  // namespace

void paint_text_rotated(Canvas& c, double x, double y, const std::string& s, const Label& l,
                        double angle) {
  // Renders the text upright on a scratch canvas, turns that pixel by pixel into a second one and
  // draws the result centred on (x, y). "#" starts a new line, so it adds to the height.
  int lines = 1 + int(std::count(s.begin(), s.end(), '#'));
  // An estimate of 0.9 of the font size per character plus room for the outline. Text that outgrew
  // it would be cut off at the scratch canvas's edge before it is turned. The constant part keeps
  // the canvas non-empty even for an empty string.
  int tw = int(l.size * 0.9 * double(s.size()) + 4 * l.outline + 8);
  if (l.max_width > 0) tw = std::min(tw, int(l.max_width) + 4 * l.outline + 8);
  int th = int(l.size * 1.4 * lines + 4 * l.outline + 8);
  Canvas src(tw, th);
  src.clear();
  src.text(tw / 2.0, th / 2.0, s, l);
  // The diagonal of the text canvas, so that the turned text fits at whatever angle.
  int d = int(std::ceil(std::sqrt(double(tw) * tw + double(th) * th))) + 2;
  Canvas dst(d, d);
  dst.clear();
  double t = angle * M_PI / 180, ct = std::cos(t), st = std::sin(t);
  const auto& sp = src.pixels();
  auto& dp = dst.pixels();
  // Premultiplied bilinear sample of the source at (u, v).
  auto sample = [&](double u, double v, double out[4]) {
    out[0] = out[1] = out[2] = out[3] = 0;
    int u0 = int(std::floor(u)), v0 = int(std::floor(v));
    double fu = u - u0, fv = v - v0;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        int uu = u0 + i, vv = v0 + j;
        // Neighbours outside the text canvas count as transparent, which fades the border out.
        if (uu < 0 || vv < 0 || uu >= tw || vv >= th) continue;
        double w = (i ? fu : 1 - fu) * (j ? fv : 1 - fv);
        auto* p = reinterpret_cast<const std::uint8_t*>(&sp[std::size_t(vv) * tw + uu]);
        // Colours are weighted by their alpha, so the transparent pixels around a glyph do not
        // bleed their colour into its edge.
        double a = p[3] / 255.0 * w;
        out[0] += p[0] * a;
        out[1] += p[1] * a;
        out[2] += p[2] * a;
        out[3] += a;
      }
  };
  for (int j = 0; j < d; ++j)
    for (int i = 0; i < d; ++i) {
      // Screen y grows downwards: undo a counter-clockwise turn.
      double du = i + 0.5 - d / 2.0, dv = j + 0.5 - d / 2.0;
      // Works backwards, from each target pixel to its place in the text, so the turned picture
      // gets no holes. The halves move between pixel centres and pixel indices.
      double u = du * ct - dv * st + tw / 2.0 - 0.5, v = du * st + dv * ct + th / 2.0 - 0.5;
      double px[4];
      sample(u, v, px);
      // Skips empty pixels, which also keeps the divisions by alpha below from dividing by zero.
      if (px[3] <= 0) continue;
      auto* q = reinterpret_cast<std::uint8_t*>(&dp[std::size_t(j) * d + i]);
      q[0] = std::uint8_t(std::clamp(px[0] / px[3], 0.0, 255.0));
      q[1] = std::uint8_t(std::clamp(px[1] / px[3], 0.0, 255.0));
      q[2] = std::uint8_t(std::clamp(px[2] / px[3], 0.0, 255.0));
      q[3] = std::uint8_t(std::clamp(px[3] * 255.0 + 0.5, 0.0, 255.0));
    }
  c.draw(dst, int(std::lround(x - d / 2.0)), int(std::lround(y - d / 2.0)));
}

void paint_wheel(Canvas& c, int face) {
  paint_wheel_at(c, c.width() / 2.0, c.height() / 2.0, kWheelRadius, face, true);
}

void paint_small_wheel(Canvas& c, int face) {
  // The 10 px margin holds the dark rim. Below a radius of 80 the labels are left out; the 220 px
  // display wheels have a radius of 100 and keep them.
  double R = std::min(c.width(), c.height()) / 2.0 - 10;
  paint_wheel_at(c, c.width() / 2.0, c.height() / 2.0, R, face, R >= 80);
}

// --- obj_roda -------------------------------------------------------------------

Entity* find_exact(const std::string& kind) {
  // Compares each entity's own kind, so one listed under this kind but of a different kind itself
  // is passed over. The first match is returned, or nullptr if there is none.
  for (Entity* e : rt().all(kind))
    if (kind == e->kind()) return e;
  return nullptr;
}

namespace {
const char* letter_room() {
  return room() == rooms::jogo_online ? rooms::responder : rooms::responder_offline;
}
}  // namespace

void obj_roda::create() {
  sprite_index = "spr_roda";
  image_speed = 0;
  // Frame 1 is the one-player face, whose special sector reads "PERDE TUDO". The speed of 0 above
  // keeps the wheel on the face chosen here.
  image_index = G().gJogadores == 1 ? 1 : 0;
  image_angle = 0;
  depth = 50;
}

// One step of the wheel: turn, settle or read. All three need liberado to be 1, so a locked wheel
// stands still and keeps its state until the kLiberar alarm.
void obj_roda::step() {
  bool turned = false;
  if (rotateForce > 0 && liberado == 1) {
    // Past a full turn the angle starts again from 0; the excess is dropped.
    if (image_angle > 360) image_angle = 0;
    spinning = 1;
    image_angle += rotateForce;
    // The force is also the step's angle, so the wheel slows down evenly: a force of 10 turns it
    // for 15 steps and 76.5 degrees in all.
    rotateForce -= 0.7;
    if (G().gMusica != 0 && !audio_is_playing("snd_rodou"))
      audio_play_sound("snd_rodou", 20, false);
    turned = true;
  }
  // The last turning step usually leaves the force slightly below 0, and turned delays the
  // settling to the next step. There the force is set to exactly 0, which the test for reading
  // needs, and the sector is read in that same step.
  if (!turned && rotateForce <= 0 && spinning == 1 && liberado == 1) {
    spinning = 0;
    // One unit is 24 degrees, so a full turn is 15 units and a sector 1.5, the scale of the bounds
    // in sector_at().
    stopPosition = image_angle / 24;
    result = -1;
    rotateForce = 0;
    audio_stop_sound("snd_rodou");
  }
  if (rotateForce == 0 && spinning == 0 && result == -1 && liberado == 1) read_sector();
}

// Each branch gives result a value other than -1, so one stop is read once: the sector's value,
// -100 for the special sector with one player, 0 for a pass.
void obj_roda::read_sector() {
  int value = sector_value(stopPosition);
  if (value > 0) {
    result = value;
    value_sector(value);
  } else if (G().gJogadores <= 1) {
    result = -100;
    // The chicken's spin-on costs nothing, so nothing is announced.
    if (G().gMascote != "galinha") show_special_sector(false);
    special_one_player();
  } else {
    result = 0;
    show_special_sector(true);
    special_pass();
  }
}

// Stores what a letter is worth before leaving for the letter room. The mosquito adds 250, so a
// 300 counts as 550. The tests for 500 use the sector's own value, so the bonus does not affect
// the coin or the delay.
void obj_roda::value_sector(int value) {
  Globals& g = G();
  if (value == 500)
    if (auto* porco = dynamic_cast<obj_porco*>(find_exact("obj_porco"))) porco->reward_wheel_coin();
  g.gValorLetra = value;
  bool mosquito = g.gMascote == "mosquito";
  if (mosquito) {
    g.gValorLetra += 250;
    instance_create<obj_250_pontos>(816, 210);
  }
  // The order matters when both apply: a 500 leaves after 5 steps even with the mosquito, whose
  // "+250" otherwise gets 30. Without either the room changes at once.
  if (value == 500)
    alarm[kIrLetras] = 5;
  else if (mosquito)
    alarm[kIrLetras] = 30;
  else
    room_goto(letter_room());
}

void obj_roda::special_one_player() {
  Globals& g = G();
  // The force comes to between 5.0 and 8.8, which turns the wheel on by about 20 to 59 degrees.
  // The special sector is 36 wide, so a short spin can stop on it again; step() then sets result
  // back to -1 and this branch runs once more.
  if (g.gMascote == "galinha") {
    // The chicken spins on a short way instead of losing anything.
    rotateForce = random_range(228, 398) * 0.022;
    return;
  }
  // Takes 1500 points but stops at 0: 2000 becomes 500, and 900 becomes 0.
  g.gPontos1 = g.gPontos1 - 1500 >= 0 ? g.gPontos1 - 1500 : 0;
  // Only the controller's timers free the wheel again, so lock it only when one stands.
  auto* c = instance_find<obj_controll>();
  if (g.gSom == 1 && c) {
    liberado = 0;
    c->call_lose_everything();
  }
}

// Hands the turn to the next player. The reactions come first because they depend on who is
// passing, and gJogadorAtivo changes near the end.
void obj_roda::special_pass() {
  Globals& g = G();
  int active = int(g.gJogadorAtivo);
  bool online = room() == rooms::jogo_online;
  if (g.gModoJogo == modes::ia) {
    // In this mode player 2 is the computer. The text stays in gAcaoRobo, so a robot created later
    // also picks its first animation from it.
    if (active == 2)
      g.gAcaoRobo = online ? "passou" : "errou";
    else
      g.gAcaoRobo = online ? "advPassou" : "esperando";
    if (online) {
      if (auto* adv = dynamic_cast<PassReaction*>(find_exact("obj_personagem_adversario")))
        adv->react_to_pass();
    } else if (auto* robo = dynamic_cast<obj_robozinho*>(find_exact("obj_robozinho"))) {
      robo->react_to_pass(active == 2);
    }
  }
  auto* c = instance_find<obj_controll>();
  if (g.gSom == 1 && c) {
    liberado = 0;
    c->call_pass();
  }
  // The old arrow goes before the new one is made, so the two do not stand side by side.
  instance_destroy_all<obj_arrow>();
  // Goes round the table: with three players 1, 2, 3 and then 1 again.
  g.gJogadorAtivo = active >= g.gJogadores ? 1 : active + 1;
  double ax, ay;
  if (arrow_place(int(g.gJogadorAtivo), ax, ay, true)) instance_create<obj_arrow>(ax, ay);
}

void obj_roda::alarm_event(int i) {
  if (i == kIrLetras) room_goto(letter_room());
  if (i == kLiberar) liberado = 1;
}

// Writes x and y when it returns true and leaves them untouched otherwise, so callers must test
// the result before using them.
bool arrow_place(int player, double& x, double& y, bool after_pass) {
  int n = int(G().gJogadores);
  // There are four places at most, so a fifth player gets no arrow.
  if (player < 1 || player > std::min(n, 4)) return false;
  if (n >= 3) {
    static const double xs[4] = {435, 429, 429, 429}, ys[4] = {43, 220, 400, 580};
    x = xs[player - 1];
    y = ys[player - 1];
    return true;
  }
  // This leaves out the one-player game, which has no turn to point at.
  if (n != 2) return false;
  if (room() == rooms::jogo_online) {
    x = 648;
    y = player == 1 ? 26 : 406;
  } else {
    x = 615;
    // The pass puts the arrow a little lower than the entry does.
    y = player == 1 ? (after_pass ? 26 : 23) : (after_pass ? 406 : 393);
  }
  return true;
}

// --- small entities ---------------------------------------------------------------

void obj_arrow::create() {
  sprite_index = "spr_arrow";
  image_speed = 1;
  depth = 20;
}

void obj_250_pontos::create() {
  sprite_index = "spr_250_pontos";
  image_speed = 0;
  depth = -200;
  audio_play_sound("snd_coin", 100, false);
}

// Rises about 120 px, from 210 to 90, in the 30 steps that value_sector() allows before the room
// changes.
void obj_250_pontos::step() { y -= 4; }

// --- sprites ----------------------------------------------------------------------

void register_wheel() {
  Runtime::register_kind<obj_roda>();
  Runtime::register_kind<obj_arrow>();
  Runtime::register_kind<obj_250_pontos>();

  SpriteDef roda;
  roda.name = "spr_roda";
  // 10 px beyond the radius on each side, enough for the dark rim of 8.
  roda.width = roda.height = 2 * (kWheelRadius + 10);
  roda.xorig = roda.yorig = kWheelRadius + 10;
  roda.frames = 2;  // 0: two to four players, 1: one player
  roda.paint = [](Canvas& c, int f) { paint_wheel(c, f); };
  sprite_register(roda);

  // The turn arrow bobs towards the box it points at.
  SpriteDef arrow;
  arrow.name = "spr_arrow";
  arrow.width = 92;
  arrow.height = 64;
  arrow.frames = 12;
  arrow.rate = 0.5;
  arrow.paint = [](Canvas& c, int f) {
    // Moves the arrow between 0 and 12 px to the right; with its own width of 80 that just fills
    // the 92 px picture. One period takes the 12 frames, so the loop is smooth.
    double dx = 6 * (1 - std::cos(f * 2 * M_PI / 12));
    paint_arrow(c, dx, 0, 80, 64, Dir::left, pal::gold);
  };
  sprite_register(arrow);

  SpriteDef plus;
  plus.name = "spr_250_pontos";
  plus.width = 180;
  plus.height = 80;
  plus.xorig = 90;
  plus.yorig = 40;
  plus.paint = [](Canvas& c, int) {
    Label l;
    l.size = 58;
    l.outline = 4;
    l.color = pal::gold;
    c.text(90, 40, "+250", l);
  };
  sprite_register(plus);
}

}  // namespace velmora
