// The six mascots, drawn from simple shapes with one rig each: every frame is
// the same figure in a pose computed from the frame's phase (a bob, a flap).
// Also the balloons, the dim overlay and the mascot's buttons.
#include "round/mascot_art.h"

#include <cmath>
#include <vector>

#include "platform/canvas.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

constexpr Color kDark = pal::stage_dark;

// --- shape helpers -------------------------------------------------------------------

// An ellipse with the 3 px outline and one shade tone (light above, base below).
void blob(Canvas& c, double cx, double cy, double rx, double ry, Color base) {
  c.ellipse(cx, cy, rx + 3, ry + 3, solid(kDark));
  c.ellipse(cx, cy, rx, ry, vgrad(shade(base, 0.3), shade(base, -0.12), cy - ry, cy + ry));
}

void dot(Canvas& c, double cx, double cy, double r, Color col) {
  c.circle(cx, cy, r + 2, solid(kDark));
  c.circle(cx, cy, r, solid(col));
}

// A stroke with the outline around it.
void stroke(Canvas& c, double x1, double y1, double x2, double y2, double w, Color col) {
  c.line(x1, y1, x2, y2, w + 5, solid(kDark));
  c.line(x1, y1, x2, y2, w, solid(col));
}

void shape(Canvas& c, const std::vector<Pt>& pts, const Paint& fill) {
  c.polygon(pts, fill);
  c.polygon_outline(pts, 3, solid(kDark));
}

// A leaf (wing, feather) from its base point; angle in degrees, 90 = up.
std::vector<Pt> leaf(double bx, double by, double len, double wid, double angle,
                     double fat_at = 0.45) {
  double a = angle * M_PI / 180, dx = std::cos(a), dy = -std::sin(a), nx = -dy, ny = dx;
  std::vector<Pt> side1, side2;
  const int n = 14;
  for (int i = 0; i <= n; ++i) {
    double t = double(i) / n;
    // Widest at fat_at, closing to a point at both ends.
    double u = t < fat_at ? t / fat_at : (1 - t) / (1 - fat_at);
    double hw = wid * std::sin(u * M_PI / 2);
    double px = bx + dx * len * t, py = by + dy * len * t;
    side1.push_back({px + nx * hw, py + ny * hw});
    side2.push_back({px - nx * hw, py - ny * hw});
  }
  std::vector<Pt> v(side1.begin(), side1.end());
  for (auto it = side2.rbegin(); it != side2.rend(); ++it) v.push_back(*it);
  return v;
}

// An eye: white ball, dark pupil looking (lx, ly), a shine.
void eye(Canvas& c, double cx, double cy, double r, double lx = 0, double ly = 0,
         Color iris = kDark, bool closed = false) {
  if (closed) {
    c.line(cx - r, cy, cx + r, cy, 3, solid(kDark));
    return;
  }
  c.circle(cx, cy, r + 2, solid(kDark));
  c.circle(cx, cy, r, solid(c_white));
  c.circle(cx + lx, cy + ly, r * 0.55, solid(iris));
  if (iris != kDark) c.circle(cx + lx, cy + ly, r * 0.28, solid(kDark));
  c.circle(cx + lx - r * 0.2, cy + ly - r * 0.25, r * 0.2, solid(c_white, 0.9));
}

// A thin bent leg from the hip through the knee to the foot, with bands.
void leg(Canvas& c, double hx, double hy, double kx, double ky, double fx, double fy, double w,
         Color col, Color band = 0, bool banded = false) {
  stroke(c, hx, hy, kx, ky, w, col);
  stroke(c, kx, ky, fx, fy, w, col);
  c.line(hx, hy, kx, ky, w, solid(col));  // the knee joint stays clean
  if (banded)
    for (double t : {0.35, 0.7}) {
      double bx = kx + (fx - kx) * t, by = ky + (fy - ky) * t;
      c.circle(bx, by, w * 0.75, solid(band));
    }
}

double phase(int f, int frames) { return 2 * M_PI * f / frames; }

// --- the six figures (canvas 170 x 150; the origin at 85, 95) --------------------------

constexpr Color kPink = make_color_rgb(0xFF, 0x9C, 0xC2);
constexpr Color kPinkDeep = make_color_rgb(0xE8, 0x5F, 0x98);
constexpr Color kWingWhite = make_color_rgb(0xF4, 0xF6, 0xFF);

void paint_pig(Canvas& c, int f) {
  double t = phase(f, kMascotFrames), b = 3 * std::sin(t);
  double flap = 25 * std::sin(t * 2);
  // Feathered wings on its back: a piggy bank that flies.
  auto wing = [&](double bx, double by, double a) {
    for (int k = 2; k >= 0; --k)
      shape(c, leaf(bx, by, 40 - k * 7, 9, a + k * 22, 0.55),
            vgrad(c_white, kWingWhite, by - 40, by));
  };
  wing(62, 56 + b, 118 + flap);
  wing(76, 52 + b, 100 + flap * 0.7);
  // Little legs, paddling.
  for (int i = 0; i < 4; ++i) {
    double lx = 50 + i * 22, sw = 3 * std::sin(t * 2 + i * 1.6);
    stroke(c, lx, 104 + b, lx + sw, 117 + b, 11, shade(kPink, -0.08));
    c.ellipse(lx + sw, 118 + b, 6, 3, solid(kPinkDeep));
  }
  // The curly tail.
  double tx = 34, ty = 78 + b, curl = 2 * std::sin(t);
  stroke(c, tx + 2, ty, tx - 8, ty - 6 + curl, 3, kPinkDeep);
  c.ring(tx - 10, ty - 10 + curl, 3, 6.5, solid(kDark));
  c.ring(tx - 10, ty - 10 + curl, 4, 5.5, solid(kPinkDeep));
  // Body and head in one round bank.
  blob(c, 85, 80 + b, 52, 36, kPink);
  // The coin slot on its back.
  c.round_rect(64, 47 + b, 92, 54 + b, 3, solid(kDark));
  c.round_rect(67, 49 + b, 89, 52 + b, 1.5, solid(shade(kPinkDeep, -0.45)));
  // Ears.
  shape(c, {{104, 52 + b}, {110, 30 + b}, {122, 54 + b}}, solid(kPinkDeep));
  shape(c, {{120, 55 + b}, {132, 36 + b}, {136, 60 + b}}, solid(kPinkDeep));
  // Snout with its nostrils.
  blob(c, 136, 84 + b, 14, 11, shade(kPinkDeep, 0.35));
  c.ellipse(131, 84 + b, 2.5, 4, solid(shade(kPinkDeep, -0.5)));
  c.ellipse(141, 84 + b, 2.5, 4, solid(shade(kPinkDeep, -0.5)));
  // Eye, cheek, smile.
  eye(c, 117, 70 + b, 6, 1.5, 0.5, kDark, f == 5);
  c.ellipse(118, 92 + b, 7, 4, solid(kPinkDeep, 0.55));
  c.line(112, 99 + b, 122, 101 + b, 2.5, solid(kDark));
  // A gold shine on the bank.
  c.ellipse(62, 70 + b, 10, 6, solid(c_white, 0.45));
}

constexpr Color kMosquitoBody = make_color_rgb(0x3C, 0x3F, 0x4E);
constexpr Color kMosquitoEye = make_color_rgb(0xE5, 0x39, 0x35);
constexpr Color kWingGlass = make_color_rgb(0xBF, 0xF2, 0xFF);

void wings_glass(Canvas& c, double bx, double by, double len, double wid, double a1, double a2) {
  for (double a : {a1, a2}) {
    auto w = leaf(bx, by, len, wid, a, 0.6);
    c.polygon(w, solid(kWingGlass, 0.55));
    c.polygon_outline(w, 2.5, solid(kDark));
    // One vein along the wing.
    double r = a * M_PI / 180;
    c.line(bx, by, bx + std::cos(r) * len * 0.8, by - std::sin(r) * len * 0.8, 1.5,
           solid(kDark, 0.6));
  }
}

void paint_mosquito(Canvas& c, int f) {
  double t = phase(f, kMascotFrames), b = 2.5 * std::sin(t);
  double flap = (f % 2 == 0) ? 18 : -12;  // quick buzzing wings
  wings_glass(c, 82, 62 + b, 50, 13, 112 + flap, 78 + flap * 0.5);
  // Six striped legs, dangling to hold what it carries.
  const double hips[3] = {70, 82, 94};
  for (int i = 0; i < 3; ++i) {
    double sw = 3 * std::sin(t + i);
    leg(c, hips[i], 86 + b, hips[i] - 16 + i * 6, 100 + b, hips[i] - 26 + i * 14 + sw, 124 + b, 3,
        kMosquitoBody, c_white, true);
  }
  // The abdomen, long and banded, behind the thorax.
  blob(c, 48, 88 + b, 30, 12, kMosquitoBody);
  for (int i = 0; i < 4; ++i)
    c.ellipse(30 + i * 11, 88 + b, 2.5, 9 - std::abs(i - 1.5) * 1.2, solid(c_white, 0.9));
  // Thorax with its white marks.
  blob(c, 84, 76 + b, 21, 18, kMosquitoBody);
  c.ellipse(80, 70 + b, 6, 3, solid(c_white, 0.85));
  c.ellipse(90, 74 + b, 3, 2, solid(c_white, 0.85));
  // Head, the long proboscis and feathered antennae.
  stroke(c, 126, 74 + b, 160, 96 + b, 2.5, kMosquitoBody);
  for (int s : {-1, 1}) {
    double ax = 112 + s * 6, ay = 50 + b;
    stroke(c, 110, 58 + b, ax, ay - 12, 2, kMosquitoBody);
    for (int k = 0; k < 3; ++k)
      c.line(ax - 4, ay - 4 - k * 4, ax + 4, ay - 6 - k * 4, 1.5, solid(kDark));
  }
  blob(c, 112, 68 + b, 16, 15, shade(kMosquitoBody, 0.1));
  eye(c, 106, 64 + b, 7, 1.5, 1, kMosquitoEye, f == 6);
  eye(c, 120, 64 + b, 7, 1.5, 1, kMosquitoEye, f == 6);
  c.line(108, 77 + b, 116, 78 + b, 2, solid(c_white, 0.8));
}

constexpr Color kBatFur = make_color_rgb(0x6B, 0x4C, 0x9A);
constexpr Color kBatWing = make_color_rgb(0x4A, 0x32, 0x70);
constexpr Color kBatInner = make_color_rgb(0xE0, 0x9C, 0xC8);

// One bat wing from the shoulder: a fan of fingers with a scalloped edge.
void bat_wing(Canvas& c, double sx, double sy, int side, double lift) {
  std::vector<Pt> pts;
  pts.push_back({sx, sy});
  const double fingers[4] = {-50, -18, 10, 34};  // degrees from level, before the lift
  const double len[4] = {66, 74, 68, 50};
  std::vector<Pt> tips;
  for (int i = 0; i < 4; ++i) {
    double a = (fingers[i] - lift) * M_PI / 180;
    tips.push_back({sx + side * std::cos(a) * len[i], sy + std::sin(a) * len[i]});
  }
  pts.push_back(tips[0]);
  for (int i = 1; i < 4; ++i) {
    // The skin sags between two fingers.
    Pt m{(tips[i - 1].x + tips[i].x) / 2, (tips[i - 1].y + tips[i].y) / 2};
    double dx = m.x - sx, dy = m.y - sy, d = std::hypot(dx, dy);
    pts.push_back({m.x - dx / d * 14, m.y - dy / d * 14});
    pts.push_back(tips[i]);
  }
  pts.push_back({sx, sy + 20});
  shape(c, pts, vgrad(shade(kBatWing, 0.25), kBatWing, sy - 60, sy + 50));
  for (auto& tp : tips) c.line(sx, sy, tp.x, tp.y, 2, solid(shade(kBatWing, -0.45)));
}

void paint_bat(Canvas& c, int f) {
  double t = phase(f, kMascotFrames), b = 3 * std::sin(t);
  double lift = 28 * std::sin(t * 2);
  bat_wing(c, 70, 70 + b, -1, lift);
  bat_wing(c, 100, 70 + b, 1, lift);
  // Feet with small claws below.
  for (int s : {-1, 1}) {
    stroke(c, 85 + s * 9, 98 + b, 85 + s * 11, 112 + b, 4, shade(kBatFur, -0.3));
    for (int k = -1; k <= 1; ++k)
      c.line(85 + s * 11, 112 + b, 85 + s * 11 + k * 4, 118 + b, 2, solid(kDark));
  }
  // Ears.
  shape(c, {{68, 58 + b}, {62, 24 + b}, {82, 48 + b}}, solid(kBatFur));
  shape(c, {{102, 58 + b}, {108, 24 + b}, {88, 48 + b}}, solid(kBatFur));
  c.polygon({{69, 52 + b}, {65, 32 + b}, {78, 48 + b}}, solid(kBatInner));
  c.polygon({{101, 52 + b}, {105, 32 + b}, {92, 48 + b}}, solid(kBatInner));
  // Round furry body.
  blob(c, 85, 74 + b, 25, 27, kBatFur);
  c.ellipse(85, 86 + b, 14, 12, solid(shade(kBatFur, 0.35)));
  // Face: big eyes, a pink nose, two fangs.
  eye(c, 76, 66 + b, 7, 1, 1, kDark, f == 3);
  eye(c, 94, 66 + b, 7, -1, 1, kDark, f == 3);
  c.ellipse(85, 75 + b, 4, 3, solid(kBatInner));
  c.line(79, 81 + b, 85, 84 + b, 2.5, solid(kDark));
  c.line(85, 84 + b, 91, 81 + b, 2.5, solid(kDark));
  c.polygon({{80, 82 + b}, {83, 83.5 + b}, {81.5, 88 + b}}, solid(c_white));
  c.polygon({{90, 82 + b}, {87, 83.5 + b}, {88.5, 88 + b}}, solid(c_white));
}

constexpr Color kHen = make_color_rgb(0xFA, 0xF6, 0xEE);
constexpr Color kComb = make_color_rgb(0xE5, 0x39, 0x35);
constexpr Color kBeak = make_color_rgb(0xFF, 0xB3, 0x1A);

void hen_head(Canvas& c, double hx, double hy, bool blink) {
  // Comb: three bumps on top.
  for (int k = 0; k < 3; ++k) dot(c, hx - 9 + k * 8, hy - 18 + std::abs(k - 1) * 3, 6, kComb);
  blob(c, hx, hy, 18, 17, kHen);
  // Beak and wattle.
  shape(c, {{hx + 14, hy - 4}, {hx + 32, hy + 2}, {hx + 14, hy + 8}},
        vgrad(kBeak, shade(kBeak, -0.2), hy - 4, hy + 8));
  c.line(hx + 15, hy + 2, hx + 28, hy + 2, 1.5, solid(shade(kBeak, -0.5)));
  dot(c, hx + 15, hy + 14, 5, kComb);
  eye(c, hx + 5, hy - 3, 5, 1.2, 0, kDark, blink);
}

void paint_hen(Canvas& c, int f) {
  // Standing: the head pecks forward, the wing twitches.
  double t = phase(f, kMascotFrames), b = 1.5 * std::sin(t);
  double peck = std::max(0.0, std::sin(t)) * 6;
  // Tail feathers.
  for (int k = 0; k < 3; ++k)
    shape(c, leaf(50, 76 + b, 34 - k * 4, 8, 125 + k * 18), solid(shade(kHen, -0.06 * k)));
  // Legs and feet.
  for (int s : {-1, 1}) {
    double lx = 82 + s * 12;
    stroke(c, lx, 104, lx, 122, 3, kBeak);
    for (int k = -1; k <= 1; ++k) c.line(lx, 122, lx + k * 7 + 3, 127, 3, solid(kBeak));
  }
  blob(c, 82, 82 + b, 38, 28, kHen);
  // Folded wing.
  auto w = leaf(62, 80 + b, 44, 12, 350 + 6 * std::sin(t * 2), 0.35);
  shape(c, w, vgrad(c_white, shade(kHen, -0.15), 70, 95));
  hen_head(c, 112 + peck, 50 + b + peck * 0.6, f == 6);
}

void paint_hen_flying(Canvas& c, int f) {
  double t = phase(f, kMascotFrames), b = 3 * std::sin(t);
  double flap = 30 * std::sin(t * 2);
  // Tail and the legs tucked back, feet reaching down.
  for (int k = 0; k < 3; ++k)
    shape(c, leaf(50, 74 + b, 30 - k * 4, 8, 150 + k * 14), solid(shade(kHen, -0.06 * k)));
  for (int s : {-1, 1}) {
    double lx = 84 + s * 10;
    stroke(c, lx, 100 + b, lx - 4, 116 + b, 3, kBeak);
    for (int k = -1; k <= 1; ++k) c.line(lx - 4, 116 + b, lx - 4 + k * 6, 122 + b, 3, solid(kBeak));
  }
  // The far wing up, the near wing beating.
  shape(c, leaf(76, 66 + b, 56, 15, 120 + flap * 0.5), vgrad(c_white, shade(kHen, -0.2), 10, 80));
  blob(c, 82, 80 + b, 36, 25, kHen);
  shape(c, leaf(86, 68 + b, 60, 16, 75 - flap), vgrad(c_white, shade(kHen, -0.12), 10, 80));
  hen_head(c, 118, 56 + b, false);
}

constexpr Color kPernilongo = make_color_rgb(0xC8, 0x86, 0x3C);
constexpr Color kPernilongoEye = make_color_rgb(0x2E, 0xBD, 0x59);

void paint_pernilongo(Canvas& c, int f) {
  // Slim and long-legged, with long narrow wings: the other mosquito.
  double t = phase(f, kMascotFrames), b = 2 * std::sin(t);
  double flap = (f % 2 == 0) ? 14 : -10;
  wings_glass(c, 86, 64 + b, 58, 9, 128 + flap, 100 + flap * 0.6);
  // Very long legs, knees high, splayed wide.
  const double knees[3][2] = {{54, 66}, {76, 58}, {112, 62}};
  const double feet[3][2] = {{18, 138}, {62, 142}, {140, 138}};
  for (int i = 0; i < 3; ++i) {
    double sw = 4 * std::sin(t + i * 2);
    leg(c, 74 + i * 9, 82 + b, knees[i][0], knees[i][1] + b, feet[i][0] + sw, feet[i][1] + b, 2.5,
        shade(kPernilongo, -0.25), c_white, true);
  }
  // Thin banded abdomen pointing down and back.
  auto abdomen = leaf(80, 86 + b, 56, 10, 205, 0.4);
  shape(c, abdomen, vgrad(shade(kPernilongo, 0.3), kPernilongo, 80, 115));
  for (int k = 1; k <= 3; ++k) {
    double r = 205 * M_PI / 180, px = 80 + std::cos(r) * 14 * k, py = 86 + b - std::sin(r) * 14 * k;
    c.circle(px, py, 3, solid(shade(kPernilongo, -0.35)));
  }
  blob(c, 86, 78 + b, 17, 14, kPernilongo);
  // Head with big green eyes, a straight proboscis and thin antennae.
  stroke(c, 118, 74 + b, 162, 78 + b, 2, shade(kPernilongo, -0.3));
  stroke(c, 102, 58 + b, 94, 34 + b, 1.5, shade(kPernilongo, -0.3));
  stroke(c, 110, 56 + b, 116, 32 + b, 1.5, shade(kPernilongo, -0.3));
  blob(c, 106, 68 + b, 15, 14, shade(kPernilongo, 0.1));
  eye(c, 102, 64 + b, 7.5, 1.5, 1, kPernilongoEye, f == 2);
  eye(c, 115, 65 + b, 7, 1.5, 1, kPernilongoEye, f == 2);
}

constexpr Color kToucanBlack = make_color_rgb(0x22, 0x22, 0x2E);
constexpr Color kToucanThroat = make_color_rgb(0xFF, 0xE0, 0x6A);
constexpr Color kToucanBeak = make_color_rgb(0xFF, 0x8A, 0x00);
constexpr Color kToucanEye = make_color_rgb(0x21, 0xC7, 0xE8);

void paint_toucan(Canvas& c, int f) {
  double t = phase(f, kMascotFrames), b = 2.5 * std::sin(t);
  double flap = 20 * std::sin(t * 2), gape = std::max(0.0, std::sin(t)) * 3;
  // Tail and the far wing.
  shape(c, leaf(56, 96 + b, 34, 9, 215), solid(kToucanBlack));
  shape(c, leaf(66, 66 + b, 46, 13, 140 + flap * 0.6), solid(shade(kToucanBlack, 0.1)));
  // Feet.
  for (int s : {-1, 1}) {
    stroke(c, 78 + s * 8, 104 + b, 78 + s * 9, 118 + b, 3.5, kToucanEye);
    c.line(78 + s * 9 - 5, 119 + b, 78 + s * 9 + 5, 119 + b, 3, solid(kToucanEye));
  }
  blob(c, 76, 80 + b, 28, 30, kToucanBlack);
  // The bright throat and the near wing.
  c.ellipse(90, 72 + b, 13, 17, vgrad(c_white, kToucanThroat, 55, 90));
  shape(c, leaf(70, 70 + b, 42, 12, 200 - flap),
        vgrad(shade(kToucanBlack, 0.25), kToucanBlack, 60, 100));
  // Head and the big beak: orange, a red tip, a dark ridge.
  blob(c, 96, 52 + b, 19, 18, kToucanBlack);
  std::vector<Pt> upper = {{106, 42 + b}, {132, 36 + b}, {156, 44 + b},
                           {164, 54 + b}, {140, 56 + b}, {108, 60 + b}};
  std::vector<Pt> lower = {{108, 60 + b},
                           {140, 57 + b + gape},
                           {158, 58 + b + gape},
                           {140, 66 + b + gape},
                           {110, 66 + b}};
  shape(c, lower, vgrad(kToucanBeak, shade(kToucanBeak, -0.25), 58, 68));
  shape(c, upper, vgrad(make_color_rgb(0xFF, 0xD2, 0x3A), kToucanBeak, 36, 58));
  c.polygon({{150, 44 + b}, {156, 44 + b}, {164, 54 + b}, {150, 56 + b}}, solid(pal::red));
  c.line(112, 43 + b, 152, 43 + b, 2, solid(shade(kToucanBeak, -0.5), 0.7));
  // The blue eye ring.
  c.circle(98, 48 + b, 9, solid(kDark));
  c.circle(98, 48 + b, 7.5, solid(kToucanEye));
  eye(c, 98, 48 + b, 4.5, 1, 0, kDark, f == 4);
}

// The figures are drawn facing right on a 170 x 150 rig canvas, their body
// around (85, 80); the sprite shows them mirrored, facing the board, with
// the body moved to (106, 70).
constexpr int kRigW = 170, kRigH = 150, kRigDx = 21, kRigDy = -10;

void reg_mascot(const char* name, void (*paint)(Canvas&, int)) {
  SpriteDef d;
  d.name = name;
  d.width = kMascotW;
  d.height = kMascotH;
  d.xorig = kMascotOx;
  d.yorig = kMascotOy;
  d.frames = kMascotFrames;
  d.paint = [paint](Canvas& c, int f) {
    Canvas rig(kRigW, kRigH);
    paint(rig, f);
    const auto& src = rig.pixels();
    auto& dst = c.pixels();
    for (int y = 0; y < kMascotH; ++y)
      for (int x = 0; x < kMascotW; ++x) {
        int sx = kRigW - 1 - (x - kRigDx), sy = y - kRigDy;
        if (sx >= 0 && sx < kRigW && sy >= 0 && sy < kRigH)
          dst[std::size_t(y) * kMascotW + x] = src[std::size_t(sy) * kRigW + sx];
      }
  };
  sprite_register(std::move(d));
}

// --- balloons --------------------------------------------------------------------

Label dark_text(int size, double max_width) {
  Label l;
  l.size = size;
  l.color = kDark;
  l.outline = 0;
  l.max_width = max_width;
  l.line_gap = 2;
  return l;
}

// The balloon's body: white, rounded, outlined, on a soft shadow; trim colours it.
void balloon_body(Canvas& c, Color trim) {
  double w = c.width(), h = c.height();
  c.round_rect(4, 8, w - 1, h - 1, 30, solid(kDark, 0.35));
  c.round_rect(1, 1, w - 5, h - 7, 30, solid(kDark));
  c.round_rect(4, 4, w - 8, h - 10, 27, solid(trim));
  c.round_rect(9, 9, w - 13, h - 15, 22,
               vgrad(c_white, make_color_rgb(0xEE, 0xF0, 0xF8), 9, h - 15));
}

void paint_balao_msg(Canvas& c, int f) {
  const double w = kBalloonW, h = kBalloonH;
  balloon_body(c, pal::gold);
  if (f == 0) {
    // The coin balloon: the total is written beside the coin by the balloon itself.
    c.text(w / 2, 46, "VOCÊ TEM", dark_text(34, w - 60));
    paint_coin(c, 92, 112, 34, true);
    c.text(w / 2, h - 46, "MOEDAS NO COFRINHO", dark_text(26, w - 60));
    return;
  }
  static const char* pages[3] = {
      "OLÁ! EU SOU O SEU MASCOTE#E GUARDO AS SUAS MOEDAS.",
      "CAIU NO 500 DA ROLETA?#GANHA MOEDA! ASSISTA VÍDEOS#PARA GANHAR MAIS.",
      "NA HORA DE RESPONDER, TOQUE#EM MIM PARA COMPRAR UMA#LETRA COM SUAS MOEDAS!",
  };
  c.text(w / 2, 92, pages[f - 1], dark_text(28, w - 50));
  // Page marks and the hint.
  for (int k = 0; k < 3; ++k) {
    double px = w / 2 - 24 + k * 24;
    c.circle(px, h - 62, 7, solid(kDark));
    c.circle(px, h - 62, 5, solid(k == f - 1 ? pal::orange : c_white));
  }
  Label hint = dark_text(18, w - 60);
  hint.color = shade(pal::stage_violet, 0.2);
  c.text(w / 2, h - 36, "TOQUE PARA CONTINUAR", hint);
}

void paint_balao_nao_posso(Canvas& c, int) {
  balloon_body(c, pal::red);
  c.text(kRefusalW / 2.0, kRefusalH / 2.0 - 4, "AGORA NÃO POSSO#AJUDAR VOCÊ!",
         dark_text(30, kRefusalW - 50));
}

void paint_balao_sem_moedas(Canvas& c, int) {
  balloon_body(c, pal::orange);
  paint_coin(c, 52, kRefusalH / 2.0 - 4, 26, true);
  // Crossed out: not enough.
  c.line(30, kRefusalH / 2.0 + 18, 74, kRefusalH / 2.0 - 26, 6, solid(pal::red));
  c.text(kRefusalW / 2.0 + 34, kRefusalH / 2.0 - 4, "VOCÊ NÃO TEM#MOEDAS SUFICIENTES!",
         dark_text(26, kRefusalW - 110));
}

// --- buttons ---------------------------------------------------------------------

// The buy-a-letter button: a blank key with "A" on it, the label and the price.
void paint_btn_comprar(Canvas& c, int price) {
  const double w = kBuyW, h = kBuyH;
  paint_button(c, 0, 0, w, h, pal::stage_blue, "");
  double kx = 14, ky = 12, ks = h - 28;
  c.round_rect(kx, ky, kx + ks, ky + ks, 6, solid(kDark));
  c.round_rect(kx + 2, ky + 2, kx + ks - 2, ky + ks - 2, 5,
               vgrad(c_white, pal::cell_bevel, ky, ky + ks));
  Label l = dark_text(int(ks * 0.7), ks);
  c.text(kx + ks / 2, ky + ks / 2 + 1, "A", l);
  paint_label(c, w / 2 + 6, h * 0.31, "COMPRAR", 18, w - 2 * ks - 30);
  paint_label(c, w / 2 + 6, h * 0.62, "LETRA", 22, w - 2 * ks - 30);
  double cx = w - 30, cy = (h - 4) / 2;
  paint_coin(c, cx, cy, 20);
  Label p;
  p.size = 22;
  p.color = c_white;
  p.outline = 3;
  c.text(cx, cy + 1, std::to_string(price), p);
}

// The wheel room's video button: a play mark and the promise of coins.
void paint_btn_video(Canvas& c, int f) {
  const double w = kVideoW, h = kVideoH;
  paint_button(c, 0, 0, w, h, pal::green, "", f);
  double top = f == 1 ? 3 : 0, cy = top + (h - 4) / 2;
  double px = 34;
  c.circle(px, cy, 21, solid(kDark));
  c.circle(px, cy, 18, solid(f == 2 ? c_gray : c_white));
  c.polygon({{px - 6, cy - 10}, {px + 11, cy}, {px - 6, cy + 10}},
            solid(f == 2 ? shade(c_gray, -0.3) : pal::green));
  paint_label(c, w / 2 + 16, cy - 11, "VÍDEO", 20, w - 80);
  paint_label(c, w / 2 + 6, cy + 13, "+ MOEDAS", 17, w - 90, f == 2 ? c_white : pal::gold);
}

}  // namespace

void register_mascot_sprites() {
  reg_mascot("spr_porco", paint_pig);
  reg_mascot("spr_mosquito", paint_mosquito);
  reg_mascot("spr_morcego", paint_bat);
  reg_mascot("spr_galinha", paint_hen);
  reg_mascot("spr_galinha_voando", paint_hen_flying);
  reg_mascot("spr_pernilongo", paint_pernilongo);
  reg_mascot("spr_tucano", paint_toucan);
  // Taps and the coins that fall in meet the body, not the wings or the legs.
  sprite_register(
      {"spr_mascote_mascara", kMaskW, kMaskH, kMaskOx, kMaskOy, 1, 1,
       [](Canvas& c, int) { c.round_rect(0, 0, kMaskW, kMaskH, 20, solid(pal::cyan, 0.3)); }});
  // The bars that turn a bobbing mascot round; never drawn.
  sprite_register({"spr_mascote_colisao", kBarW, kBarH, kBarW / 2.0, kBarH / 2.0, 1, 1,
                   [](Canvas& c, int) { c.rect(0, 0, kBarW, kBarH, solid(pal::cyan, 0.4)); }});

  sprite_register({"spr_balao_msg", kBalloonW, kBalloonH, 0, 0, 4, 1, paint_balao_msg});
  sprite_register(
      {"spr_balao_msg_nao_posso_ajudar", kRefusalW, kRefusalH, 0, 0, 1, 1, paint_balao_nao_posso});
  sprite_register(
      {"spr_balao_msg_sem_moedas", kRefusalW, kRefusalH, 0, 0, 1, 1, paint_balao_sem_moedas});
  sprite_register({"spr_fundo_preto", 1366, 768, 0, 0, 1, 1,
                   [](Canvas& c, int) { c.fill(solid(make_color_rgb(0x0A, 0x06, 0x16), 0.62)); }});

  sprite_register({"spr_btn_comprar_letra", kBuyW, kBuyH, 0, 0, 1, 1,
                   [](Canvas& c, int) { paint_btn_comprar(c, 2); }});
  sprite_register({"spr_btn_comprar_letra_1_moeda", kBuyW, kBuyH, 0, 0, 1, 1,
                   [](Canvas& c, int) { paint_btn_comprar(c, 1); }});
  sprite_register({"spr_btn_video1", kVideoW, kVideoH, 0, 0, 3, 1, paint_btn_video});
}

}  // namespace velmora
