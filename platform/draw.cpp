/*
 * Gives game code drawing calls that need no renderer at hand: they fetch the current one and,
 * when none is set, draw nothing. Colour, alpha, font and alignment live in one shared draw state,
 * so the setters must run before the calls that should use them, and a setting lasts until it is
 * changed or reset. Shape calls read that state directly, while text calls copy it into a style
 * first and adjust the copy. The renderer's beam is also built here, out of thin rectangles.
 */
#include "platform/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "platform/sprites.h"

namespace velmora {

// Built on first use and handed out by reference, so a change made through it is seen by later
// draw calls.
DrawState& draw_state() {
  static DrawState s;
  return s;
}

// Looked up afresh on each call, so a renderer that is swapped or removed takes effect at the next
// draw. It may be null, hence the test before each use.
static Renderer* R() { return rt().renderer; }

void draw_reset_state() { draw_state() = DrawState{}; }
void draw_set_color(Color c) { draw_state().color = c; }
void draw_set_alpha(double a) { draw_state().alpha = a; }
void draw_set_font(const std::string& f) { draw_state().font = f; }
void draw_set_halign(HAlign h) { draw_state().halign = h; }
void draw_set_valign(VAlign v) { draw_state().valign = v; }
Color draw_get_color() { return draw_state().color; }
double draw_get_alpha() { return draw_state().alpha; }

// Floors before wrapping, so negative frames count back from the end. With 4 frames, 5.9 gives 1,
// while -0.5 floors to -1, keeps the remainder -1 and becomes 3.
int sprite_frame(const std::string& spr, double frame) {
  int n = sprite_get_number(spr);
  long f = long(std::floor(frame));
  f %= n;
  if (f < 0) f += n;
  return int(f);
}

// Takes alpha from the draw state but not its colour: the blend is always white.
void draw_sprite(const std::string& spr, double frame, double x, double y) {
  draw_sprite_ext(spr, frame, x, y, 1, 1, 0, c_white, draw_state().alpha);
}
void draw_sprite_ext(const std::string& spr, double frame, double x, double y, double xs, double ys,
                     double angle, Color blend, double alpha) {
  if (spr.empty()) return;
  // Noted before the renderer test, so a missing sprite is recorded even when nothing can be
  // drawn. The draw call still goes ahead afterwards.
  if (!sprite_exists(spr)) sprite_note_missing(spr);
  if (R()) R()->sprite(spr, sprite_frame(spr, frame), x, y, xs, ys, angle, blend, alpha);
}
bool sprite_ready(const std::string& spr, double frame) {
  // With no sprite name or no renderer there is nothing to wait for, so a caller that holds back
  // until the frame is ready isn't stuck.
  if (spr.empty() || !R()) return true;
  return R()->sprite_ready(spr, sprite_frame(spr, frame));
}
void draw_sprite_part(const std::string& spr, double frame, double left, double top, double w,
                      double h, double x, double y) {
  if (R())
    R()->sprite_part(spr, sprite_frame(spr, frame), left, top, w, h, x, y, 1, 1, c_white,
                     draw_state().alpha);
}
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  if (R()) R()->rect(x1, y1, x2, y2, draw_state().color, draw_state().alpha, outline);
}
// The colour is the caller's, but alpha still comes from the draw state.
void draw_rectangle_color(double x1, double y1, double x2, double y2, Color c, bool outline) {
  if (R()) R()->rect(x1, y1, x2, y2, c, draw_state().alpha, outline);
}
void draw_roundrect(double x1, double y1, double x2, double y2, double radius, bool outline) {
  if (R()) R()->round_rect(x1, y1, x2, y2, radius, draw_state().color, draw_state().alpha, outline);
}
void draw_circle(double x, double y, double r, bool outline) {
  if (R()) R()->circle(x, y, r, draw_state().color, draw_state().alpha, outline);
}
void draw_line(double x1, double y1, double x2, double y2) { draw_line_width(x1, y1, x2, y2, 1); }
void draw_line_width(double x1, double y1, double x2, double y2, double w) {
  if (R()) R()->line(x1, y1, x2, y2, w, draw_state().color, draw_state().alpha);
}
void draw_beam(const double (&xs)[4], const double (&ys)[4], Color c0, double a0, Color c1,
               double a1) {
  if (R()) R()->beam(xs, ys, c0, a0, c1, a1);
}

void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
  if (R()) R()->triangle(x1, y1, x2, y2, x3, y3, draw_state().color, draw_state().alpha, outline);
}

// Returns a copy, so the text calls can change colour, spacing, scale or angle for one label
// without disturbing the shared state. Fields not set here keep the defaults of TextStyle.
static TextStyle style_now() {
  TextStyle t;
  auto& s = draw_state();
  t.font = s.font;
  t.halign = s.halign;
  t.valign = s.valign;
  t.color = s.color;
  t.alpha = s.alpha;
  return t;
}
void draw_text(double x, double y, const std::string& s) {
  if (R()) R()->text(x, y, s, style_now());
}
void draw_text_color(double x, double y, const std::string& s, Color c, double alpha) {
  TextStyle t = style_now();
  t.color = c;
  // Replaces the state's alpha rather than multiplying with it.
  t.alpha = alpha;
  if (R()) R()->text(x, y, s, t);
}
void draw_text_ext(double x, double y, const std::string& s, double sep, double w) {
  TextStyle t = style_now();
  t.sep = sep;
  t.width = w;
  if (R()) R()->text(x, y, s, t);
}
void draw_text_transformed(double x, double y, const std::string& s, double xs, double ys,
                           double angle) {
  TextStyle t = style_now();
  t.xscale = xs;
  t.yscale = ys;
  t.angle = angle;
  if (R()) R()->text(x, y, s, t);
}
// Measures in the current font, so the font must be set first. Both axes shrink by the same factor
// to keep the letters' proportions: a text 125 wide with max_w 100 is drawn at scale 0.8.
void draw_text_fitted(double x, double y, const std::string& s, double max_w) {
  double w = string_width(s);
  if (w > max_w)
    draw_text_transformed(x, y, s, max_w / w, max_w / w, 0);
  else
    draw_text(x, y, s);
}
void draw_text_ext_transformed(double x, double y, const std::string& s, double sep, double w,
                               double xs, double ys, double angle) {
  TextStyle t = style_now();
  t.sep = sep;
  t.width = w;
  t.xscale = xs;
  t.yscale = ys;
  t.angle = angle;
  if (R()) R()->text(x, y, s, t);
}
double string_width(const std::string& s) { return string_width(draw_state().font, s); }
double string_height(const std::string& s) { return string_height(draw_state().font, s); }
void shader_grey(bool on) {
  if (R()) R()->set_grey(on);
}

int surface_create(int w, int h) { return R() ? R()->surface_create(w, h) : 0; }
bool surface_exists(int id) { return R() && R()->surface_exists(id); }
void surface_free(int id) {
  if (R()) R()->surface_free(id);
}
void surface_set_target(int id) {
  if (R()) R()->surface_set_target(id);
}
void surface_reset_target() { surface_set_target(0); }
void draw_surface_stretched(int id, double x, double y, double w, double h, double alpha) {
  if (R()) R()->surface_draw_stretched(id, x, y, w, h, alpha);
}

// Fills the four-cornered shape row by row. Corners 0 and 1 form the end with c0 and a0, corners 2
// and 3 the end with c1 and a1, and they must follow each other round the outline, since each is
// joined to the next.
void Renderer::beam(const double (&xs)[4], const double (&ys)[4], Color c0, double a0, Color c1,
                    double a1) {
  // Rows two pixels high: the beam's edges move by less than a pixel from row to row.
  constexpr double kRow = 2;
  double top = std::min({ys[0], ys[1], ys[2], ys[3]});
  double bottom = std::max({ys[0], ys[1], ys[2], ys[3]});
  // The colour runs along the line from the middle of one end to the middle of the other.
  double mx0 = (xs[0] + xs[1]) / 2, my0 = (ys[0] + ys[1]) / 2;
  double dx = (xs[2] + xs[3]) / 2 - mx0, dy = (ys[2] + ys[3]) / 2 - my0;
  double len2 = dx * dx + dy * dy;
  // Ends that share a middle give the colour no direction, and the division by len2 below would be
  // by zero.
  if (len2 <= 0) return;
  for (double y = std::floor(top); y < bottom; y += kRow) {
    // Edges are tested at the row's middle. The huge starting values leave r below l when no edge
    // crosses the row, so it is skipped.
    double yc = y + kRow / 2, l = 1e18, r = -1e18;
    for (int i = 0; i < 4; ++i) {
      int j = (i + 1) % 4;
      double ya = ys[i], yb = ys[j];
      // A level edge has no single crossing and would divide by zero. Its corners still count
      // through the neighbouring edges.
      if ((yc < std::min(ya, yb)) || (yc > std::max(ya, yb)) || ya == yb) continue;
      double x = xs[i] + (xs[j] - xs[i]) * (yc - ya) / (yb - ya);
      l = std::min(l, x);
      r = std::max(r, x);
    }
    if (r <= l) continue;
    // Projects the middle of the row's span onto the centre line. For a beam from y 0 to y 100,
    // straight down, with alpha 1 to 0, the row at y 50 has yc 51, so t is 0.51 and alpha 0.49.
    // The clamp keeps rows near slanted ends from overshooting the end colours.
    double t = std::clamp((((l + r) / 2 - mx0) * dx + (yc - my0) * dy) / len2, 0.0, 1.0);
    double a = a0 + (a1 - a0) * t;
    if (a <= 0) continue;
    auto mix = [t](int p, int q) { return int(std::lround(p + (q - p) * t)); };
    Color c = make_color_rgb(mix(color_r(c0), color_r(c1)), mix(color_g(c0), color_g(c1)),
                             mix(color_b(c0), color_b(c1)));
    rect(l, y, r, y + kRow, c, a, false);
  }
}

}  // namespace velmora
