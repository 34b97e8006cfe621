/*
 * Paints the game's artwork in code: buttons, panels, cells, coins, stars, arrows, the stage and
 * its host. The paint functions lay shapes on a Canvas from back to front, usually a dark
 * silhouette first and smaller lit faces over it, with the lighter and darker tones coming from
 * shade. The register functions wrap those painters in lambdas and hand them to sprite_register
 * with a size, a frame count and an origin; where a sprite has several frames, the frame number
 * selects the button state, the cell look or the coin's turn. The two stage backgrounds are
 * registered on first drawing if their sprite does not exist yet.
 */
#include "startup/artkit.h"

#include <algorithm>
#include <cmath>

#include "platform/renderer.h"
#include "platform/sprites.h"
#include "platform/utf8.h"

namespace velmora {

// Positive k moves each channel towards 255 and negative k scales it towards 0, with k held to
// -1..1. A channel of 100 becomes 154 at k 0.35 and 75 at k -0.25.
Color shade(Color c, double k) {
  k = std::clamp(k, -1.0, 1.0);
  auto f = [k](int v) { return int(std::lround(k >= 0 ? v + (255 - v) * k : v * (1 + k))); };
  return make_color_rgb(f(color_r(c)), f(color_g(c)), f(color_b(c)));
}

// Upper case for Portuguese labels: ASCII and the Latin-1 accented letters.
static std::string upper_pt(const std::string& s) {
  // Works on code points, because an accented letter takes two bytes in UTF-8 and cannot be
  // shifted byte by byte.
  std::vector<char32_t> cs = utf8_decode(s);
  for (auto& c : cs) {
    // In both ranges the capital lies 32 below the small letter, as 0xE9 to 0xC9. 0xF7 is the
    // division sign and stays; 0xFF is left out because its capital is not in Latin-1.
    if (c >= U'a' && c <= U'z')
      c -= 32;
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
      c -= 32;
  }
  return utf8_encode(cs);
}

static Label label_of(int size, double max_width, Color color) {
  Label l;
  l.size = size;
  l.color = color;
  // Integer division, then held to 2..3: size 20 gives 1 and so 2, size 36 gives 3, size 60 gives
  // 5 and so 3.
  l.outline = std::clamp(size / 12, 2, 3);
  l.max_width = max_width;
  return l;
}

void paint_label(Canvas& c, double cx, double cy, const std::string& text, int size,
                 double max_width, Color color) {
  c.text(cx, cy, upper_pt(text), label_of(size, max_width, color));
}

// Measures with the same upper-casing and label settings as paint_label, so the result matches
// what that would paint. The two must change together; the white is only a filler, as no colour is
// asked for.
int label_size(const std::string& text, int size, double max_width) {
  return Canvas::fitted_size(upper_pt(text), label_of(size, max_width, c_white));
}

// State 0 is raised with a shadow and gloss, 1 is pushed down, and 2 is flat and grey. The body is
// h - 4 high in each state, which leaves room inside the box for the shadow or the push.
void paint_button(Canvas& c, double x, double y, double w, double h, Color base,
                  const std::string& label, int state) {
  const double sh = 4;  // drop shadow
  if (state == 2) {
    // Weighted brightness with weights that add up to 1, so the grey stays within 0..255 and a
    // light button remains lighter than a dark one.
    int l = int(0.3 * color_r(base) + 0.59 * color_g(base) + 0.11 * color_b(base));
    base = make_color_rgb(l, l, l);
  }
  bool flat = state != 0;
  // For h 60 the body spans y to y + 56, with the shadow reaching y + 60. Pressed, it moves down 3
  // and spans y + 3 to y + 59, still inside the box.
  double top = y + (state == 1 ? sh - 1 : 0), bottom = top + h - sh;
  double r = (h - sh) / 4;
  if (!flat) c.round_rect(x, y + sh, x + w, y + h, r, solid(pal::stage_dark, 0.55));
  c.round_rect(x, top, x + w, bottom, r, solid(pal::stage_dark));
  Color light = shade(base, flat ? 0.1 : 0.35), dark = shade(base, flat ? -0.35 : -0.25);
  c.round_rect(x + 3, top + 3, x + w - 3, bottom - 3, r - 3,
               vgrad(light, dark, top + 3, bottom - 3));
  if (!flat) {
    double band = (bottom - top) / 3;
    c.round_rect(x + 7, top + 5, x + w - 7, top + 5 + band, std::max(1.0, r - 6),
                 vgrad(c_white, c_white, top + 5, top + 5 + band, 0.45, 0.12));
  }
  if (!label.empty())
    paint_label(c, x + w / 2, (top + bottom) / 2, label, int((bottom - top) * 0.42), w - 2 * r - 6);
}

void paint_panel(Canvas& c, double x, double y, double w, double h, Color base, bool gold_trim) {
  const double sh = 4;
  // The corner radius follows the shorter side: a body 400 by 300 gets 300 * 0.12 + 6 = 42. The
  // inner layers subtract their inset from it so the curves stay parallel.
  double r = std::min(w, h - sh) * 0.12 + 6;
  double bottom = y + h - sh;
  c.round_rect(x, y + sh, x + w, y + h, r, solid(pal::stage_dark, 0.5));
  c.round_rect(x, y, x + w, bottom, r, solid(pal::stage_dark));
  double in = 3;
  if (gold_trim) {
    c.round_rect(x + 3, y + 3, x + w - 3, bottom - 3, r - 3,
                 vgrad(pal::gold, pal::gold_shade, y, bottom));
    c.round_rect(x + 7, y + 7, x + w - 7, bottom - 7, r - 7, solid(pal::stage_dark, 0.8));
    in = 8;
  }
  c.round_rect(x + in, y + in, x + w - in, bottom - in, r - in,
               vgrad(shade(base, 0.25), shade(base, -0.3), y + in, bottom - in));
  double band = (bottom - y) * 0.25;
  c.round_rect(x + in + 4, y + in + 3, x + w - in - 4, y + in + 3 + band, std::max(1.0, r - in - 4),
               vgrad(c_white, c_white, y + in, y + in + band, 0.25, 0.03));
}

void paint_cell(Canvas& c, double x, double y, double w, double h, bool green) {
  // Six per cent of the shorter side, at least 2; a cell of 64 by 64 gets 3.84. The margin is kept
  // for plain cells too, so both frames have their body in the same place.
  double m = std::max(2.0, std::min(w, h) * 0.06);  // room for the glow
  double x1 = x + m, y1 = y + m, x2 = x + w - m, y2 = y + h - m;
  double r = std::min(x2 - x1, y2 - y1) * 0.14;
  Color face = green ? pal::green : pal::cell,
        bevel = green ? shade(pal::green, -0.35) : pal::cell_bevel;
  // Goes from the widest outline inwards. The layers overlap at opacity 0.12, so the glow builds
  // up towards the cell.
  if (green)
    for (int i = 0; i < int(m); ++i)
      c.round_rect(x1 - m + i, y1 - m + i, x2 + m - i, y2 + m - i, r + m - i,
                   solid(shade(pal::green, 0.5), 0.12));
  c.round_rect(x1, y1, x2, y2, r, solid(pal::stage_dark));
  c.round_rect(x1 + 2, y1 + 2, x2 - 2, y2 - 2, r - 2, solid(bevel));
  // The face stops short by bv at the bottom and by half of that at the right, uncovering the
  // darker bevel there and giving the cell its depth.
  double bv = std::max(2.0, (y2 - y1) * 0.07);  // the bevel shows below and right
  c.round_rect(x1 + 2, y1 + 2, x2 - 2 - bv * 0.5, y2 - 2 - bv, r - 2,
               vgrad(shade(face, 0.15), face, y1, y2));
}

// Scales only x about the centre, so the emblem narrows together with the coin.
static std::vector<Pt> squashed_star(double cx, double cy, double ro, double ri, double sx) {
  auto v = Canvas::star_points(cx, cy, ro, ri);
  for (auto& p : v) p.x = cx + (p.x - cx) * sx;
  return v;
}

void paint_coin(Canvas& c, double cx, double cy, double r, bool dollar, double squash) {
  // The sign is dropped, so a squash of -0.7 looks like 0.7. The floor of 0.08 keeps a coin seen
  // edge-on as a thin sliver instead of letting it vanish.
  double sx = std::max(0.08, std::abs(squash));
  double rx = r * sx;
  c.ellipse(cx, cy + r * 0.06, rx, r, solid(pal::stage_dark, 0.35));
  c.ellipse(cx, cy, rx, r, solid(pal::stage_dark));
  // The rim is narrowed by sx as well: rx - 2 * sx equals (r - 2) * sx, so the inner ellipse keeps
  // the proportions of the outer one.
  c.ellipse(cx, cy, rx - 2 * sx, r - 2, solid(pal::gold_shade));
  c.ellipse(cx, cy, (r - 2) * 0.8 * sx, (r - 2) * 0.8,
            vgrad(shade(pal::gold, 0.35), pal::gold, cy - r, cy + r));
  // Below this width the coin is too narrow for an emblem or shine, so only the body is painted.
  if (sx < 0.3) return;
  if (dollar) {
    Label l;
    l.size = int(r * 1.1);
    l.color = pal::orange;
    l.outline = 2;
    l.outline_color = pal::gold_shade;
    // The sign is painted at full width on its own canvas and then scaled in x by sx. Its middle
    // is at r + 2 there, which is why the offset is (r + 2) * sx: the middle lands on cx at any
    // squash.
    Canvas tmp(int(2 * r + 4), int(2 * r + 4));
    tmp.text(r + 2, r + 2, "$", l);
    c.draw_scaled(tmp, cx - (r + 2) * sx, cy - r - 2, sx, 1);
  } else {
    double ro = r * 0.5, ri = ro * 0.45;
    c.polygon(squashed_star(cx + 1, cy + 1.5, ro, ri, sx), solid(pal::gold_shade));
    c.polygon(squashed_star(cx, cy, ro, ri, sx),
              vgrad(c_white, shade(pal::gold, 0.5), cy - ro, cy + ro));
  }
  // Shine.
  c.ellipse(cx - rx * 0.35, cy - r * 0.45, rx * 0.22, r * 0.12, solid(c_white, 0.5));
}

void paint_star(Canvas& c, double cx, double cy, double r, Color fill, Color edge) {
  c.star(cx, cy + 2, r, r * 0.45, solid(pal::stage_dark, 0.4));
  c.star(cx, cy, r, r * 0.45, solid(pal::stage_dark));
  c.star(cx, cy, r - 2.5, (r - 2.5) * 0.45, solid(edge));
  // The edge is at least 4 wide and grows with larger stars: r 20 gives a fill radius of 16, r 50
  // gives 43.
  double ri = r - std::max(4.0, r * 0.14);
  c.star(cx, cy, ri, ri * 0.45, vgrad(shade(fill, 0.35), fill, cy - r, cy + r));
}

void paint_arrow(Canvas& c, double x, double y, double w, double h, Dir d, Color fill) {
  // Drawn pointing right in a unit box, then turned.
  const Pt shape[7] = {{0, 0.32},    {0.55, 0.32}, {0.55, 0.05}, {1, 0.5},
                       {0.55, 0.95}, {0.55, 0.68}, {0, 0.68}};
  std::vector<Pt> v;
  // The inset keeps the outline, 3 wide and centred on the shape's border, inside the box.
  double m = 4;
  for (auto p : shape) {
    Pt q = p;
    // Tracing the tip at (1, 0.5): left sends it to (0, 0.5), up to (0.5, 0) and down to (0.5, 1).
    // Dir::right keeps the point as it is.
    if (d == Dir::left) q = {1 - p.x, p.y};
    if (d == Dir::up) q = {p.y, 1 - p.x};
    if (d == Dir::down) q = {p.y, p.x};
    v.push_back({x + m + q.x * (w - 2 * m), y + m + q.y * (h - 2 * m)});
  }
  c.polygon(v, vgrad(shade(fill, 0.35), shade(fill, -0.2), y, y + h));
  c.polygon_outline(v, 3, solid(pal::stage_dark));
}

void paint_starburst(Canvas& c, double cx, double cy, double r, int rays, Color a, Color b) {
  rays = std::max(rays, 4);
  c.circle(cx, cy, r, solid(b));
  // The disc is already in b, so only the even sectors are painted in a. With 24 rays each is 15
  // degrees wide and 12 are painted; with an odd count the first and last painted sectors touch.
  double step = 360.0 / rays;
  for (int i = 0; i < rays; i += 2) c.sector(cx, cy, 0, r, i * step, (i + 1) * step, solid(a));
  c.circle(cx, cy, r, radial(c_white, pal::stage_dark, cx, cy, r, 0.25, 0.55));
}

// atan2 to within a few hundredths of a degree, several times faster: the
// stage computes one for every pixel.
static double fast_atan2(double y, double x) {
  // The smaller side over the larger gives a ratio of 0..1 for the polynomial, and the result is
  // then mirrored into the right octant. For y 1 and x -1 the ratio 1 gives 0.785, and pi less
  // that is 2.356, or 135 degrees. The zero test avoids dividing 0 by 0.
  double ax = std::abs(x), ay = std::abs(y);
  if (ax == 0 && ay == 0) return 0;
  double a = std::min(ax, ay) / std::max(ax, ay), s = a * a;
  double r = ((-0.0464964749 * s + 0.15931422) * s - 0.327622764) * s * a + a;
  if (ay > ax) r = M_PI / 2 - r;
  if (x < 0) r = M_PI - r;
  return y < 0 ? -r : r;
}

void paint_stage(Canvas& c, double floor_y) {
  // One pass per pixel: the whole screen is painted, so no shape machinery.
  const int w = c.width(), h = c.height();
  // The light's centre lies a little above the top edge, at -38.4 for a height of 768, so the rays
  // enter from outside the picture.
  const double cx = w / 2.0, cy = -h * 0.05, reach = h * 1.05, ray_reach = h * 1.2;
  // 0.5625 is 0.75 squared. From a centre at 0.35 h this reaches slightly past the bottom corners,
  // so at 1366 by 768 the darkening stops just short of its 0.85 limit there.
  const double vx = w / 2.0, vy = h * 0.35, vreach = std::sqrt(w * w / 4.0 + h * h * 0.5625);
  const int rays = 9;
  // Angles are in degrees with straight down at 270, so the fan covers 200 to 340 evenly around
  // it. Nine rays give a pitch of about 15.6, and half is a ray's half width.
  const double first = 200, span = 140, pitch = span / rays, half = 3.2;
  struct F {
    double r, g, b;
  };
  auto rgb = [](Color k) { return F{double(color_r(k)), double(color_g(k)), double(color_b(k))}; };
  auto mixf = [](F a, F b, double t) {
    return F{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
  };
  const F blue = rgb(pal::stage_blue), violet = rgb(pal::stage_violet), dark = rgb(pal::stage_dark),
          white = rgb(c_white), cyan = rgb(pal::cyan);
  auto& px = c.pixels();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double d = std::sqrt(dx * dx + dy * dy);
      F col = mixf(blue, violet, std::min(1.0, d / reach));
      // Soft rays fanning down from the top centre.
      double ang = fast_atan2(-dy, dx) * 180 / M_PI;
      // Passing -dy turns the downward y axis over, and points below the centre come out negative.
      // Adding 360 brings them into the fan's range: straight down goes from -90 to 270.
      if (ang < 0) ang += 360;
      if (ang > first && ang < first + span && d < ray_reach) {
        // The whole part of u is the ray's number and the fraction is the place across it.
        // Straight down, u is 70 / 15.56 = 4.5, the exact middle of the fifth ray, so e is 0.
        double u = (ang - first) / pitch;
        double e = std::abs(u - std::floor(u) - 0.5) * pitch;  // degrees from the ray's middle
        // Full strength up to 2.4 degrees from the middle, then falling to nothing at 4, which
        // softens the ray's border.
        double edge = std::clamp((half + 0.8 - e) / 1.6, 0.0, 1.0);
        col = mixf(col, white, edge * 0.16 * (1 - d / ray_reach));
      }
      // The edges of the studio fall into the dark.
      double vd =
          std::sqrt((x + 0.5 - vx) * (x + 0.5 - vx) + (y + 0.5 - vy) * (y + 0.5 - vy)) / vreach;
      col = mixf(col, dark, 0.85 * std::min(1.0, vd));
      // The floor darkens from 0.55 at its back edge to 0.9 at the bottom of the picture. A
      // floor_y of 0 or less means no floor, and also no line.
      if (floor_y > 0 && y + 0.5 >= floor_y)
        col = mixf(col, dark, 0.55 + 0.35 * (y + 0.5 - floor_y) / std::max(1.0, h - floor_y));
      // Pixel centres are tested, so a whole-number floor_y of 576 lights the two rows 575 and
      // 576.
      if (floor_y > 0 && std::abs(y + 0.5 - floor_y) < 1.5) col = mixf(col, cyan, 0.45);
      // Writes red, green, blue and alpha as bytes over whatever the canvas held. Adding 0.5
      // rounds to nearest, and since the mixing stays between its end colours the sum still fits
      // in a byte.
      auto* p = reinterpret_cast<std::uint8_t*>(&px[std::size_t(y) * w + x]);
      p[0] = std::uint8_t(col.r + 0.5);
      p[1] = std::uint8_t(col.g + 0.5);
      p[2] = std::uint8_t(col.b + 0.5);
      p[3] = 255;
    }
  }
}

// --- one-line sprite definitions --------------------------------------------

void register_button_sprite(const std::string& name, int w, int h, const std::string& label,
                            Color color, int frames) {
  // The frame number goes straight to paint_button as the state, hence the limit of three. The
  // lambda captures by value, so it does not depend on the caller's label string.
  sprite_register(name, w, h, std::clamp(frames, 1, 3), 0, 0,
                  [=](Canvas& c, int f) { paint_button(c, 0, 0, w, h, color, label, f); });
}

void register_panel_sprite(const std::string& name, int w, int h, Color color, bool gold_trim) {
  sprite_register(name, w, h, 1, 0, 0,
                  [=](Canvas& c, int) { paint_panel(c, 0, 0, w, h, color, gold_trim); });
}

void register_cell_sprite(const std::string& name, int w, int h) {
  sprite_register(name, w, h, 2, 0, 0,
                  [=](Canvas& c, int f) { paint_cell(c, 0, 0, w, h, f == 1); });
}

// The origin is the centre, so the coin turns in place. The radius is 2 less than half the size to
// leave room for the shadow: size 64 gives r 30, and the shadow ends at 63.8.
void register_coin_sprite(const std::string& name, int size, int frames, bool dollar) {
  frames = std::max(frames, 1);
  sprite_register(name, size, size, frames, size / 2.0, size / 2.0, [=](Canvas& c, int f) {
    // The frames cover half a turn: of 8, frame 0 is full, frame 4 edge-on and frame 6 gives
    // -0.71, painted as 0.71. The step after the last would be -1, which looks like frame 0, so
    // the loop has no jump.
    double sq = frames > 1 ? std::cos(M_PI * f / frames) : 1;
    paint_coin(c, size / 2.0, size / 2.0, size / 2.0 - 2, dollar, sq);
  });
}

void register_star_sprite(const std::string& name, int size, Color fill) {
  sprite_register(name, size, size, 1, size / 2.0, size / 2.0, [=](Canvas& c, int) {
    // Raised by 1 because paint_star puts its shadow 2 lower, which would otherwise come closer to
    // the bottom edge.
    paint_star(c, size / 2.0, size / 2.0 - 1, size / 2.0 - 2, fill, shade(fill, -0.25));
  });
}

void register_arrow_sprite(const std::string& name, int w, int h, Dir d, Color fill) {
  sprite_register(name, w, h, 1, w / 2.0, h / 2.0,
                  [=](Canvas& c, int) { paint_arrow(c, 0, 0, w, h, d, fill); });
}

void register_starburst_sprite(const std::string& name, int w, int h, Color a, Color b) {
  sprite_register(name, w, h, 1, w / 2.0, h / 2.0, [=](Canvas& c, int) {
    // The disc's radius is half the diagonal, 250 for a sprite of 300 by 400, so the rays reach
    // the corners. The fill beneath covers whatever the disc's border leaves.
    c.fill(solid(b));
    paint_starburst(c, w / 2.0, h / 2.0, std::hypot(w, h) / 2, 24, a, b);
  });
}

void paint_host(Canvas& c, double cx, double foot_y, double k, HostPose pose) {
  // Drawn in the figure's own units: x from the middle, y up from the feet.
  auto X = [&](double u) { return cx + u * k; };
  // Y turns the axis over, so a larger v is higher up. The head's centre at 222 units lies 111
  // pixels above foot_y when k is 0.5.
  auto Y = [&](double v) { return foot_y - v * k; };
  const Color suit = pal::stage_violet, skin = make_color_rgb(0xF2, 0xC2, 0x9B),
              hair = make_color_rgb(0x3A, 0x22, 0x14);
  const Paint ink = solid(pal::stage_dark);
  const double o = 3 * k;  // the outline
  // The dark line is 6 units wider than the coloured one, leaving 3 on each side, the same as the
  // outline o used for the other parts.
  auto limb = [&](double x1, double y1, double x2, double y2, const Paint& p) {
    c.line(X(x1), Y(y1), X(x2), Y(y2), 22 * k, ink);
    c.line(X(x1), Y(y1), X(x2), Y(y2), 16 * k, p);
  };
  // Shadow on the floor.
  c.ellipse(X(0), Y(8), 58 * k, 8 * k, solid(pal::stage_dark, 0.45));
  // Legs and shoes.
  for (int s : {-1, 1}) {
    // The upper edge comes first, as Y(92) is the smaller canvas coordinate. The jacket reaches
    // down to 84 and is painted later, so it hides the tops of the legs.
    c.round_rect(X(s * 20 - 13) - o, Y(92) - o, X(s * 20 + 13) + o, Y(14) + o, 6 * k, ink);
    c.round_rect(X(s * 20 - 13), Y(92), X(s * 20 + 13), Y(14), 6 * k,
                 solid(shade(pal::stage_dark, 0.25)));
    c.ellipse(X(s * 24), Y(13), 19 * k + o, 9 * k + o, ink);
    c.ellipse(X(s * 24), Y(13), 19 * k, 9 * k, ink);
  }
  // Jacket.
  c.round_rect(X(-44) - o, Y(190) - o, X(44) + o, Y(84) + o, 20 * k, ink);
  c.round_rect(X(-44), Y(190), X(44), Y(84), 20 * k,
               vgrad(shade(suit, 0.3), shade(suit, -0.2), Y(190), Y(84)));
  c.polygon({{X(-18), Y(188)}, {X(18), Y(188)}, {X(0), Y(120)}}, solid(c_white));
  c.polygon({{X(-18), Y(188)}, {X(-4), Y(150)}, {X(-26), Y(118)}}, solid(pal::gold));
  c.polygon({{X(18), Y(188)}, {X(4), Y(150)}, {X(26), Y(118)}}, solid(pal::gold));
  for (int i = 0; i < 2; ++i) c.circle(X(0), Y(132 - i * 18), 3 * k, solid(pal::gold));
  // Bow tie.
  c.polygon({{X(0), Y(180)}, {X(-16), Y(190)}, {X(-16), Y(170)}}, solid(pal::red));
  c.polygon({{X(0), Y(180)}, {X(16), Y(190)}, {X(16), Y(170)}}, solid(pal::red));
  c.circle(X(0), Y(180), 5 * k, solid(shade(pal::red, -0.3)));
  // The arm with the microphone (his right, our left), bent to the mouth.
  const Paint sleeve = solid(shade(suit, 0.1));
  // The two limbs share the elbow at (-54, 133). The microphone's handle follows and the hand
  // comes last, so that the fingers close over the handle.
  limb(-40, 175, -54, 133, sleeve);
  limb(-54, 133, -22, 167, sleeve);
  c.line(X(-22), Y(169), X(-16), Y(199), 8 * k, ink);
  c.line(X(-22), Y(169), X(-16), Y(199), 4 * k, solid(shade(pal::cell_bevel, -0.2)));
  c.circle(X(-15), Y(203), 10 * k, ink);
  c.circle(X(-15), Y(203), 7 * k,
           radial(c_white, make_color_rgb(0x70, 0x78, 0x88), X(-17), Y(205), 8 * k));
  c.circle(X(-22), Y(167), 9 * k, ink);
  c.circle(X(-22), Y(167), 6.5 * k, solid(skin));
  // The free arm: raised in the wave, at his side, or held out to point.
  switch (pose) {
    case HostPose::waves:
      limb(40, 175, 66, 205, sleeve);
      limb(66, 205, 70, 237, sleeve);
      c.circle(X(70), Y(243), 11 * k, ink);
      c.circle(X(70), Y(243), 8 * k, solid(skin));
      // The fingers start 6 units apart and end 8 apart, so they spread a little.
      for (int i = -1; i <= 1; ++i)
        c.line(X(70 + i * 6), Y(251), X(70 + i * 8), Y(261), 4 * k, solid(skin));
      break;
    case HostPose::stands:
      limb(40, 175, 50, 135, sleeve);
      limb(50, 135, 52, 101, sleeve);
      c.circle(X(52), Y(95), 11 * k, ink);
      c.circle(X(52), Y(95), 8 * k, solid(skin));
      break;
    case HostPose::points: {
      limb(40, 175, 72, 170, sleeve);
      limb(72, 170, 104, 184, sleeve);
      // The hand, its forefinger out towards what he shows.
      c.circle(X(108), Y(185), 11 * k, ink);
      c.circle(X(108), Y(185), 8 * k, solid(skin));
      c.line(X(110), Y(189), X(128), Y(194), 8 * k, ink);
      c.line(X(110), Y(189), X(128), Y(194), 4.5 * k, solid(skin));
      break;
    }
  }
  // Head.
  const double hcx = X(0), hcy = Y(222), r = 30 * k;
  c.circle(hcx, hcy, r + o, ink);
  c.circle(hcx, hcy, r, vgrad(shade(skin, 0.15), shade(skin, -0.1), hcy - r, hcy + r));
  for (int s : {-1, 1}) {
    c.circle(hcx + s * r, hcy + 2 * k, 7 * k, ink);
    c.circle(hcx + s * r, hcy + 2 * k, 4.5 * k, solid(skin));
  }
  // Hair: a glossy quiff.
  c.ellipse(hcx + 2 * k, hcy - 24 * k, 32 * k, 14 * k, ink);
  c.ellipse(hcx + 2 * k, hcy - 25 * k, 29 * k, 11 * k,
            vgrad(shade(hair, 0.3), hair, hcy - 36 * k, hcy - 14 * k));
  c.ellipse(hcx + 14 * k, hcy - 32 * k, 16 * k, 8 * k, solid(shade(hair, 0.2)));
  c.ellipse(hcx + 10 * k, hcy - 34 * k, 8 * k, 3 * k, solid(c_white, 0.35));
  // Face: looking where he points when he points.
  const double look = pose == HostPose::points ? 3 * k : 0;
  for (int s : {-1, 1}) {
    // Only the eyes and their glints take the look offset; brows, cheeks and mouth stay where they
    // are.
    c.circle(hcx + s * 11 * k + look, hcy - 2 * k, 4.5 * k, ink);
    c.circle(hcx + s * 11 * k - 1 * k + look, hcy - 3.5 * k, 1.5 * k, solid(c_white));
    c.line(hcx + s * 6 * k, hcy - 12 * k, hcx + s * 17 * k, hcy - 14 * k, 3 * k, solid(hair));
  }
  for (int s : {-1, 1})
    c.circle(hcx + s * 15 * k, hcy + 8 * k, 4 * k, solid(make_color_rgb(0xF0, 0x8A, 0x8A), 0.6));
  if (pose == HostPose::waves) {
    c.ellipse(hcx, hcy + 13 * k, 9 * k, 7 * k, ink);
    c.ellipse(hcx, hcy + 15 * k, 5 * k, 3 * k, solid(pal::red));
  } else {
    // The white sector is 3 units shorter and 5 degrees narrower at each end, so the ink shows
    // around it as the lips.
    c.sector(hcx, hcy + 6 * k, 0, 11 * k, 200, 340, ink);
    c.sector(hcx, hcy + 6 * k, 0, 8 * k, 205, 335, solid(c_white));
  }
}

void register_stage_sprites(int w, int h) {
  sprite_register("spr_fundo_palco", w, h, 1, 0, 0, [](Canvas& c, int) { paint_stage(c); });
  // The floor begins three quarters down, at 576 for a height of 768. h is captured by value
  // because the painter takes only the canvas and the frame.
  sprite_register("spr_fundo_palco_chao", w, h, 1, 0, 0,
                  [h](Canvas& c, int) { paint_stage(c, h * 0.75); });
}

// Registers both stage sprites at the default size if the wanted one does not exist. To use
// another size, register_stage_sprites has to be called before the first drawing.
static void draw_stage(Renderer& r, const char* name) {
  if (!sprite_exists(name)) register_stage_sprites();
  r.sprite(name, 0, 0, 0, 1, 1, 0, c_white, 1);
}
void draw_stage_background(Renderer& r) { draw_stage(r, "spr_fundo_palco"); }
void draw_stage_background_floor(Renderer& r) { draw_stage(r, "spr_fundo_palco_chao"); }

}  // namespace velmora
