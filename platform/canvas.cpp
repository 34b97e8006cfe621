/*
 * Rasterises shapes in software: each one supplies a signed distance, negative inside, which the
 * shape template samples at pixel centres and turns into edge coverage. eval then picks the
 * paint's colour at that pixel and blend composites it into px_, whose pixels are red, green, blue
 * and alpha bytes with colour not premultiplied by alpha. Text and canvas copies skip the
 * distances but end in the same blend. blend checks no bounds, so its callers clip first.
 */
#include "platform/canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/ttf_faces.h"

namespace velmora {

namespace {

inline double len2d(double x, double y) { return std::sqrt(x * x + y * y); }
// Rounds to nearest by truncating after the half, which holds only for values from 0 to 255.
inline std::uint8_t u8(double v) { return std::uint8_t(v + 0.5); }

struct Rgba {
  double r, g, b, a;
};

Rgba eval(const Paint& p, double x, double y) {
  if (p.kind == Paint::solid)
    return {double(color_r(p.a)), double(color_g(p.a)), double(color_b(p.a)), p.alpha_a};
  double t;
  // A gradient of no height, like a radial one of no radius below, stays at its first colour
  // instead of dividing by zero.
  if (p.kind == Paint::vertical)
    t = p.y1 == p.y0 ? 0 : (y - p.y0) / (p.y1 - p.y0);
  else
    t = p.r <= 0 ? 0 : len2d(x - p.cx, y - p.cy) / p.r;
  // Past either end of the gradient the end colour carries on.
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](int u, int v) { return u + (v - u) * t; };
  return {mix(color_r(p.a), color_r(p.b)), mix(color_g(p.a), color_g(p.b)),
          mix(color_b(p.a), color_b(p.b)), p.alpha_a + (p.alpha_b - p.alpha_a) * t};
}

double seg_dist(double px, double py, Pt a, Pt b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // t is how far along the segment the nearest point lies, held to the ends. A segment of no
  // length counts as the point a.
  double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return len2d(px - (a.x + t * dx), py - (a.y + t * dy));
}

double round_rect_sdf(double px, double py, double x1, double y1, double x2, double y2, double r) {
  double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  double hx = (x2 - x1) / 2, hy = (y2 - y1) / 2;
  // The radius is capped at half the shorter side, so a larger one gives a pill shape.
  r = std::clamp(r, 0.0, std::min(hx, hy));
  double qx = std::abs(px - cx) - (hx - r), qy = std::abs(py - cy) - (hy - r);
  // The first term measures outside the inner box, the second inside it, and taking off r rounds
  // the corners. The centre of a 10 by 10 square with no radius gives -5.
  return len2d(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

double ellipse_sdf(double px, double py, double cx, double cy, double rx, double ry) {
  double dx = px - cx, dy = py - cy;
  if (rx <= 0 || ry <= 0) return 1e9;
  // An estimate, the ellipse equation over its gradient's length, and close only near the edge,
  // where coverage is decided. With rx 10, a point 11 out along that axis gives 0.21 / 0.22, about
  // 0.95, where the true distance is 1.
  double f = dx * dx / (rx * rx) + dy * dy / (ry * ry) - 1;
  double gx = 2 * dx / (rx * rx), gy = 2 * dy / (ry * ry);
  double g = len2d(gx, gy);
  // Near the centre the gradient vanishes: deep inside anyway.
  return g < 1e-9 ? -std::min(rx, ry) : f / g;
}

double polygon_sdf(double px, double py, const std::vector<Pt>& v) {
  double d = 1e18;
  bool inside = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    d = std::min(d, seg_dist(px, py, v[j], v[i]));
    // Even-odd test: each edge crossed by a ray to the right flips inside, so a self-crossing
    // outline leaves holes where it overlaps twice. The unequal comparison counts a shared vertex
    // once and skips level edges, which would divide by zero.
    if ((v[i].y > py) != (v[j].y > py) &&
        px < (v[j].x - v[i].x) * (py - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -d : d;
}

}  // namespace

// Sizes below 1 become 1, so there is always a pixel. px_ is sized from w_ and h_, which must
// therefore be declared before it. Zero pixels are fully transparent.
Canvas::Canvas(int w, int h)
    : w_(std::max(w, 1)), h_(std::max(h, 1)), px_(std::size_t(w_) * h_, 0) {}

Color Canvas::color_at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  std::uint32_t v = px_[std::size_t(y) * w_ + x];
  // Bytes are read in memory order, the order blend writes them in, so the result does not depend
  // on the machine's endianness.
  const auto* b = reinterpret_cast<const std::uint8_t*>(&v);
  return make_color_rgb(b[0], b[1], b[2]);
}
int Canvas::alpha_at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  std::uint32_t v = px_[std::size_t(y) * w_ + x];
  return reinterpret_cast<const std::uint8_t*>(&v)[3];
}

void Canvas::clear() { std::fill(px_.begin(), px_.end(), 0); }

void Canvas::blend(int x, int y, double r, double g, double b, double a) {
  if (a <= 0) return;
  auto* d = reinterpret_cast<std::uint8_t*>(&px_[std::size_t(y) * w_ + x]);
  a = std::min(a, 1.0);
  // A full or first layer is stored as it comes, with no mixing.
  if (a >= 1 || d[3] == 0) {  // nothing underneath shows through
    d[0] = u8(r);
    d[1] = u8(g);
    d[2] = u8(b);
    d[3] = u8(a * 255);
    return;
  }
  double da = d[3] / 255.0;
  // Source-over with the colour divided back by the joint alpha. Red 240 at 0.5 over red 0 at
  // alpha 51 (0.2) gives oa 0.6, red 120 / 0.6 = 200 and alpha 153. As a is above 0 here, oa
  // cannot be 0.
  double oa = a + da * (1 - a);
  double k = da * (1 - a), inv = 1 / oa;
  d[0] = u8((r * a + d[0] * k) * inv);
  d[1] = u8((g * a + d[1] * k) * inv);
  d[2] = u8((b * a + d[2] * k) * inv);
  d[3] = u8(oa * 255);
}

template <class Sdf>
void Canvas::shape(double x0, double y0, double x1, double y1, const Paint& p, Sdf sdf) {
  // The box is widened by a pixel for the soft edge and cut to the canvas, which is what keeps
  // blend inside px_. The corners may come in either order.
  int i0 = std::max(0, int(std::floor(std::min(x0, x1))) - 1),
      i1 = std::min(w_, int(std::ceil(std::max(x0, x1))) + 1);
  int j0 = std::max(0, int(std::floor(std::min(y0, y1))) - 1),
      j1 = std::min(h_, int(std::ceil(std::max(y0, y1))) + 1);
  for (int j = j0; j < j1; ++j)
    for (int i = i0; i < i1; ++i) {
      double px = i + 0.5, py = j + 0.5;
      // A pixel centre on the edge is half covered, and half a pixel either way makes it full or
      // empty. A rectangle ending at x = 10 fills pixel 9 (centre 9.5) and leaves pixel 10
      // untouched, so whole-number edges stay crisp.
      double cov = std::clamp(0.5 - sdf(px, py), 0.0, 1.0);
      if (cov <= 0) continue;
      Rgba c = eval(p, px, py);
      blend(i, j, c.r, c.g, c.b, c.a * cov);
    }
}

// Blends over what is there: a translucent paint does not replace the old pixels, for which clear
// is needed first.
void Canvas::fill(const Paint& p) { rect(0, 0, w_, h_, p); }

void Canvas::rect(double x1, double y1, double x2, double y2, const Paint& p) {
  round_rect(x1, y1, x2, y2, 0, p);
}

void Canvas::round_rect(double x1, double y1, double x2, double y2, double radius, const Paint& p) {
  // Ordered before the distance is taken: a negative half-size would give std::clamp an upper
  // limit below its lower one, which is undefined.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  shape(x1, y1, x2, y2, p,
        [&](double x, double y) { return round_rect_sdf(x, y, x1, y1, x2, y2, radius); });
}

void Canvas::round_rect_outline(double x1, double y1, double x2, double y2, double radius,
                                double width, const Paint& p) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  shape(x1, y1, x2, y2, p, [&](double x, double y) {
    double d = round_rect_sdf(x, y, x1, y1, x2, y2, radius);
    // With width 3, a point 1 deep gives max(-1, -2), inside the band, and one 4 deep gives
    // max(-4, 1), outside it.
    return std::max(d, -d - width);  // the band inside the edge
  });
}

void Canvas::circle(double cx, double cy, double r, const Paint& p) {
  shape(cx - r, cy - r, cx + r, cy + r, p,
        [&](double x, double y) { return len2d(x - cx, y - cy) - r; });
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, const Paint& p) {
  shape(cx - rx, cy - ry, cx + rx, cy + ry, p,
        [&](double x, double y) { return ellipse_sdf(x, y, cx, cy, rx, ry); });
}

void Canvas::ellipse_outline(double cx, double cy, double rx, double ry, double width,
                             const Paint& p) {
  shape(cx - rx, cy - ry, cx + rx, cy + ry, p, [&](double x, double y) {
    double d = ellipse_sdf(x, y, cx, cy, rx, ry);
    // The depth comes from the estimated distance, so a wide band is not exactly even in
    // thickness.
    return std::max(d, -d - width);
  });
}

void Canvas::ring(double cx, double cy, double r_in, double r_out, const Paint& p) {
  shape(cx - r_out, cy - r_out, cx + r_out, cy + r_out, p, [&](double x, double y) {
    double d = len2d(x - cx, y - cy);
    // Positive beyond the rim or within the hole, so only the band between the two radii is
    // painted.
    return std::max(d - r_out, r_in - d);
  });
}

void Canvas::sector(double cx, double cy, double r_in, double r_out, double a0, double a1,
                    const Paint& p) {
  // Angles are in degrees, counter-clockwise from the right. Since they are put in order, 350 to
  // 10 paints the large slice from 10 to 350; the small one across zero is 350 to 370.
  if (a1 < a0) std::swap(a0, a1);
  double span = a1 - a0;
  // A full turn has no edges to cut; the two edge lines would coincide and leave a faint seam.
  if (span >= 360) return ring(cx, cy, r_in, r_out, p);
  double t0 = a0 * M_PI / 180, t1 = a1 * M_PI / 180;
  // Screen y grows downwards, so counter-clockwise means -sin.
  double ux0 = std::cos(t0), uy0 = -std::sin(t0), ux1 = std::cos(t1), uy1 = -std::sin(t1);
  // Bounds: the centre, the two ends and every axis the slice sweeps past.
  double bx0 = cx, by0 = cy, bx1 = cx, by1 = cy;
  auto grow = [&](double a) {
    double px = cx + r_out * std::cos(a * M_PI / 180), py = cy - r_out * std::sin(a * M_PI / 180);
    bx0 = std::min(bx0, px);
    bx1 = std::max(bx1, px);
    by0 = std::min(by0, py);
    by1 = std::max(by1, py);
  };
  grow(a0);
  grow(a1);
  // The arc reaches furthest at multiples of 90. From 80 to 200 this adds 90 and 180, without
  // which the box would cut the curve off.
  for (double q = std::ceil(a0 / 90) * 90; q < a1; q += 90) grow(q);
  shape(bx0, by0, bx1, by1, p, [&](double x, double y) {
    double dx = x - cx, dy = y - cy;
    double d = len2d(dx, dy);
    double dr = std::max(d - r_out, r_in - d);
    // Signed distances to the two edge lines, positive outside the slice.
    double e0 = dy * ux0 - dx * uy0;  // clockwise of the start edge
    double e1 = dx * uy1 - dy * ux1;  // counter-clockwise of the end edge
    // Up to half a turn the slice is where both half-planes overlap; beyond that it is where
    // either one holds. From 0 to 270, a point at 45 degrees is outside the end edge's half-plane
    // but inside the start's, so it is painted.
    double de = span <= 180 ? std::max(e0, e1) : std::min(e0, e1);
    return std::max(dr, de);
  });
}

void Canvas::polygon(const std::vector<Pt>& pts, const Paint& p) {
  // Without this, an empty list would leave the 1e18 bounds in place, too large to convert to int.
  if (pts.size() < 3) return;
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
  for (auto& q : pts) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  shape(x0, y0, x1, y1, p, [&](double x, double y) { return polygon_sdf(x, y, pts); });
}

void Canvas::polygon_outline(const std::vector<Pt>& pts, double width, const Paint& p) {
  if (pts.size() < 3) return;
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
  for (auto& q : pts) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  // The points' own box is enough because the band lies inside the edge. Parts narrower than twice
  // the width fill solid.
  shape(x0, y0, x1, y1, p, [&](double x, double y) {
    double d = polygon_sdf(x, y, pts);
    return std::max(d, -d - width);
  });
}

void Canvas::line(double x1, double y1, double x2, double y2, double width, const Paint& p) {
  double h = width / 2;
  // The box grows by half the width to hold the round ends. A line of no length paints a dot as
  // wide as the line.
  shape(std::min(x1, x2) - h, std::min(y1, y2) - h, std::max(x1, x2) + h, std::max(y1, y2) + h, p,
        [&](double x, double y) {
          return seg_dist(x, y, {x1, y1}, {x2, y2}) - h;
        });
}

std::vector<Pt> Canvas::star_points(double cx, double cy, double r_out, double r_in, int tips,
                                    double angle) {
  std::vector<Pt> v;
  for (int i = 0; i < tips * 2; ++i) {
    // Tips and notches alternate, starting with a tip at the given angle. Five tips make ten
    // points 36 degrees apart, and an angle of 90 points the first one up.
    double a = (angle + i * 180.0 / tips) * M_PI / 180;
    double r = i % 2 ? r_in : r_out;
    v.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
  }
  return v;
}

void Canvas::star(double cx, double cy, double r_out, double r_in, const Paint& p, int tips,
                  double angle) {
  polygon(star_points(cx, cy, r_out, r_in, tips, angle), p);
}

void Canvas::blend_mask(const void* argb, int pitch, int mw, int mh, int x, int y, Color c,
                        double alpha) {
  double r = color_r(c), g = color_g(c), b = color_b(c);
  for (int j = 0; j < mh; ++j) {
    int ty = y + j;
    if (ty < 0 || ty >= h_) continue;
    // The pitch is in bytes and may exceed mw * 4, so rows are stepped in bytes before the cast.
    auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb) + j * pitch);
    for (int i = 0; i < mw; ++i) {
      int tx = x + i;
      if (tx < 0 || tx >= w_) continue;
      // Only the mask's alpha, the top byte of ARGB8888, is used; the colour comes from c.
      int a = int(row[i] >> 24);
      if (a) blend(tx, ty, r, g, b, alpha * a / 255.0);
    }
  }
}

namespace {
// Shrinks the size until the widest line fits the width asked for; 0 without a face.
int fit_size(const std::string& face, const std::vector<std::string>& lines, const Label& l) {
  int size = std::max(l.size, 4);
  for (;;) {
    TTF_Font* f = font_face(face, size);
    if (!f) return 0;
    // Size 6 is accepted even when the text is still too wide, which ends the loop.
    if (l.max_width <= 0 || size <= 6) return size;
    int widest = 0;
    for (auto& ln : lines) {
      int w = 0;
      if (!ln.empty()) TTF_SizeUTF8(f, ln.c_str(), &w, nullptr);
      // The outline adds its width on both sides.
      widest = std::max(widest, w + 2 * l.outline);
    }
    if (widest <= l.max_width) return size;
    // Truncation makes each step at least one size smaller: 20, 18, 16, 14, and 7 goes to 6.
    size = std::max(6, int(size * 0.92));
  }
}
}  // namespace

int Canvas::fitted_size(const std::string& s, const Label& l) {
  std::lock_guard<std::recursive_mutex> lock(font_mutex());
  std::string face = l.face.empty() ? font_file("DejaVuSans-Bold.ttf") : l.face;
  // The same fitting as in text, so the size returned is the one drawn; 0 means no face was found.
  return fit_size(face, text_lines("", s, -1), l);
}

void Canvas::text(double x, double y, const std::string& s, const Label& l) {
  // The faces are held only while they measure and render, not while the
  // glyphs are blended in, so the other thread's text waits little.
  std::unique_lock<std::recursive_mutex> lock(font_mutex());
  std::string face = l.face.empty() ? font_file("DejaVuSans-Bold.ttf") : l.face;
  std::vector<std::string> lines = text_lines("", s, -1);
  const int size = fit_size(face, lines, l);
  if (size == 0) return;
  TTF_Font* f = font_face(face, size);
  int lh = TTF_FontHeight(f) + int(l.line_gap);
  double block = double(lh) * lines.size();
  // y is the top, middle or bottom of the whole block: two lines of 20 centred on 100 start at 80.
  double top = l.valign == VAlign::top ? y : l.valign == VAlign::middle ? y - block / 2 : y - block;
  SDL_Color white{255, 255, 255, 255};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing but keeps its height, as positions follow the index i.
    if (lines[i].empty()) continue;
    int w = 0;
    // Asked again after the lock was let go: the other thread may have closed it meanwhile.
    f = font_face(face, size);
    if (!f) return;
    TTF_SizeUTF8(f, lines[i].c_str(), &w, nullptr);
    double left = l.halign == HAlign::left ? x : l.halign == HAlign::center ? x - w / 2.0 : x - w;
    int lx = int(std::lround(left)), ly = int(std::lround(top + double(lh) * i));
    auto paint = [&](int outline, Color c) {
      f = font_face(face, size);
      if (!f) return;
      TTF_SetFontOutline(f, outline);
      SDL_Surface* g = TTF_RenderUTF8_Blended(f, lines[i].c_str(), white);
      // The outline is a setting on the shared face, so it is put back before the lock is
      // released; otherwise later measuring and drawing would use it.
      TTF_SetFontOutline(f, 0);
      lock.unlock();
      struct Relock {
        std::unique_lock<std::recursive_mutex>& l;
        // Locks again on every way out of paint, so the next font call, and the next unlock, find
        // the lock held.
        ~Relock() { l.lock(); }
      } relock{lock};
      if (!g) return;
      // Converted because blend_mask reads 32-bit pixels with alpha in the top byte.
      SDL_Surface* a = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(g);
      if (!a) return;
      SDL_LockSurface(a);
      // An outlined glyph surface is larger by the outline on each side; shifting it back keeps
      // outline and fill aligned.
      blend_mask(a->pixels, a->pitch, a->w, a->h, lx - outline, ly - outline, c, l.alpha);
      SDL_UnlockSurface(a);
      SDL_FreeSurface(a);
    };
    // The outline goes first so that the fill covers its middle.
    if (l.outline > 0) paint(l.outline, l.outline_color);
    paint(0, l.color);
  }
}

void Canvas::draw(const Canvas& src, int x, int y, double alpha) {
  for (int j = 0; j < src.h_; ++j) {
    int ty = y + j;
    if (ty < 0 || ty >= h_) continue;
    for (int i = 0; i < src.w_; ++i) {
      int tx = x + i;
      if (tx < 0 || tx >= w_) continue;
      auto* s = reinterpret_cast<const std::uint8_t*>(&src.px_[std::size_t(j) * src.w_ + i]);
      if (s[3]) blend(tx, ty, s[0], s[1], s[2], alpha * s[3] / 255.0);
    }
  }
}

void Canvas::draw_scaled(const Canvas& src, double x, double y, double sx, double sy,
                         double alpha) {
  // Zero would divide below, and negative scales draw nothing rather than mirroring.
  if (sx <= 0 || sy <= 0) return;
  int i0 = std::max(0, int(std::floor(x))), i1 = std::min(w_, int(std::ceil(x + src.w_ * sx)));
  int j0 = std::max(0, int(std::floor(y))), j1 = std::min(h_, int(std::ceil(y + src.h_ * sy)));
  for (int j = j0; j < j1; ++j) {
    // Works back from the target pixel to the nearest source row, so no pixel is blended twice or
    // left as a gap. At scale 2 from y = 0, rows 0 and 1 both read source row 0.
    int v = int((j + 0.5 - y) / sy);
    if (v < 0 || v >= src.h_) continue;
    for (int i = i0; i < i1; ++i) {
      int u = int((i + 0.5 - x) / sx);
      if (u < 0 || u >= src.w_) continue;
      auto* s = reinterpret_cast<const std::uint8_t*>(&src.px_[std::size_t(v) * src.w_ + u]);
      if (s[3]) blend(i, j, s[0], s[1], s[2], alpha * s[3] / 255.0);
    }
  }
}

Canvas Canvas::greyed() const {
  Canvas g = *this;
  for (auto& v : g.px_) {
    auto* b = reinterpret_cast<std::uint8_t*>(&v);
    // The weights add up to 1, so white stays 255. The alpha byte is left alone, and the work is
    // done on a copy.
    auto l = std::uint8_t(std::lround(0.299 * b[0] + 0.587 * b[1] + 0.114 * b[2]));
    b[0] = b[1] = b[2] = l;
  }
  return g;
}

}  // namespace velmora
