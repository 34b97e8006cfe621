/*
 * Draws and prints garments straight into 32-bit pixels with red in the low byte and alpha in the
 * top one. Shapes go through forma, which strokes edges and hands mapped points to preencher, and
 * preencher blends its coverage with over. Patterns are functions that turn a point and a pixel
 * size into coverage, and estampar runs one on each pixel of plain cloth. em_tom ties these
 * together: it paints on a blank layer, tints that and lays it over the target. Printing must come
 * before tinting, since estampar finds cloth by its untinted grey.
 */
#include "avatar/wardrobe/painters.h"

#include <algorithm>
#include <cmath>

namespace velmora::wardrobe {

// Every step can be undone modulo 2^32 (the multipliers are odd), so different inputs never
// collide; 0 stays 0.
unsigned mix(unsigned x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

// Straight-alpha "over" of one colour into a pixel.
void over(std::uint32_t& v, Color col, double a) {
  if (a <= 0) return;
  auto* d = reinterpret_cast<std::uint8_t*>(&v);
  // An empty pixel takes the colour outright, so whatever colour bytes it held cannot bleed into a
  // soft edge.
  if (a >= 0.999 || d[3] == 0) {
    int al = a >= 0.999 ? 255 : int(a * 255 + 0.5);
    v = (col & 0xFFFFFFu) | std::uint32_t(al) << 24;
    return;
  }
  // On an opaque pixel oa is 1, so a = 0.25 of ink 200 over 100 gives 50 + 75 = 125.
  const double da = d[3] / 255.0, oa = a + da * (1 - a);
  const double k = da * (1 - a) / oa, m = a / oa;
  d[0] = std::uint8_t(color_r(col) * m + d[0] * k + 0.5);
  d[1] = std::uint8_t(color_g(col) * m + d[1] * k + 0.5);
  d[2] = std::uint8_t(color_b(col) * m + d[2] * k + 0.5);
  d[3] = std::uint8_t(oa * 255 + 0.5);
}

// Composites a layer of the same size over an image.
void sobrepor(Canvas& dst, const Canvas& src) {
  auto& d = dst.pixels();
  const auto& s = src.pixels();
  for (std::size_t i = 0; i < d.size() && i < s.size(); ++i) {
    std::uint32_t v = s[i], a = v >> 24;
    if (a == 0) continue;
    if (a == 255 || (d[i] >> 24) == 0)
      d[i] = v;
    else
      over(d[i], v & 0xFFFFFFu, a / 255.0);
  }
}

// A filled polygon by scanlines (four sub-rows a pixel, exact spans across),
// far cheaper than a distance field over the whole box for the many shapes
// of a wardrobe.
void preencher(Canvas& c, const std::vector<Pt>& q, Color col, double alpha) {
  if (q.size() < 3) return;
  double ymin = 1e18, ymax = -1e18, xmin = 1e18, xmax = -1e18;
  for (const Pt& v : q) {
    ymin = std::min(ymin, v.y);
    ymax = std::max(ymax, v.y);
    xmin = std::min(xmin, v.x);
    xmax = std::max(xmax, v.x);
  }
  const int w = c.width();
  int j0 = std::max(0, int(std::floor(ymin))), j1 = std::min(c.height() - 1, int(std::ceil(ymax)));
  int i0 = std::max(0, int(std::floor(xmin))), i1 = std::min(w - 1, int(std::ceil(xmax)));
  if (j0 > j1 || i0 > i1) return;
  // Coverage for a whole row is summed before any blending, so a pixel is blended at most once per
  // call and a translucent fill stays even.
  std::vector<double> cov(std::size_t(i1 - i0 + 2));
  std::vector<double> xs;
  auto& px = c.pixels();
  for (int j = j0; j <= j1; ++j) {
    std::fill(cov.begin(), cov.end(), 0.0);
    bool any = false;
    for (int sub = 0; sub < 4; ++sub) {
      double sy = j + (sub + 0.5) / 4;
      xs.clear();
      for (std::size_t e = 0; e < q.size(); ++e) {
        const Pt& a = q[e];
        const Pt& b = q[(e + 1) % q.size()];
        // The half-open test counts a vertex lying on sy once where the outline passes through it,
        // and skips level edges. So crossings come in pairs and the division never meets zero.
        if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
          xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
      }
      std::sort(xs.begin(), xs.end());
      for (std::size_t s = 0; s + 1 < xs.size(); s += 2) {
        double xa = std::clamp(xs[s], double(i0), double(i1 + 1)),
               xb = std::clamp(xs[s + 1], double(i0), double(i1 + 1));
        // A span from 2.25 to 4.5 covers 0.75, 1 and 0.5 of columns 2, 3 and 4, each weighted by a
        // quarter for its sub-row.
        for (int i = int(std::floor(xa)); i < xb && i <= i1; ++i) {
          double o = std::min(xb, i + 1.0) - std::max(xa, double(i));
          if (o > 0) {
            cov[std::size_t(i - i0)] += 0.25 * o;
            any = true;
          }
        }
      }
    }
    if (!any) continue;
    for (int i = i0; i <= i1; ++i)
      if (double k = cov[std::size_t(i - i0)]; k > 0)
        over(px[std::size_t(j) * std::size_t(w) + std::size_t(i)], col, k * alpha);
  }
}

// A shape with the kit's outline: round-capped strokes along the edges, then
// the fill over their inner half.
void forma(Pen& p, const std::vector<Pt>& pts, Color fill, double ow, double alpha) {
  if (ow > 0)
    for (std::size_t e = 0; e < pts.size(); ++e) {
      const Pt& a = pts[e];
      const Pt& b = pts[(e + 1) % pts.size()];
      // Twice the width, because the fill hides the inner half and leaves ow showing outside.
      p.stroke(a.x, a.y, b.x, b.y, ow * 2, kO, alpha);
    }
  std::vector<Pt> m;
  m.reserve(pts.size());
  for (const Pt& v : pts) m.push_back(p.p(v.x, v.y));
  preencher(p.canvas(), m, fill, alpha);
}

// Inverts the pen's mapping from the images of two points, which holds only for an even scale
// without rotation. With 4 pixels a unit and the origin at pixel 10, s is 0.25 and bx is -2.5, so
// pixel 18 maps back to 2.
Mapa mapa(Pen& p) {
  Pt a = p.p(0, 0), b = p.p(1, 0);
  double s = 1 / (b.x - a.x);
  return {s, -a.x * s, -a.y * s};
}

// d is the distance inside the edge and s the size of a pixel, both in pen units: 0.5 on the edge,
// full half a pixel inside.
double cobertura(double d, double s) { return std::clamp(d / s + 0.5, 0.0, 1.0); }

// Prints a pattern over the garment's plain cloth only (the base grey), so
// outlines, shading and details painted before stay as they are.
void estampar(Pen& p, const Motivo& m, Color ink) {
  Mapa q = mapa(p);
  Canvas& c = p.canvas();
  auto& px = c.pixels();
  const int w = c.width(), h = c.height();
  // Only the red channels are read, so both cloth and ink count as greys; hue comes later from
  // tingir.
  const int base = color_r(kB), to = color_r(ink);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      std::uint32_t& v = px[std::size_t(j) * std::size_t(w) + std::size_t(i)];
      if ((v >> 24) < 250) continue;
      int r = int(v & 255), g = int(v >> 8 & 255), b = int(v >> 16 & 255);
      if (std::abs(r - base) > 3 || std::abs(g - base) > 3 || std::abs(b - base) > 3) continue;
      double k = m(q.bx + (i + 0.5) * q.s, q.by + (j + 0.5) * q.s, q.s);
      if (k <= 0) continue;
      k = std::min(k, 1.0);
      int o = int(std::lround(r + (to - r) * k));
      v = (v & 0xFF000000u) | std::uint32_t(o) | std::uint32_t(o) << 8 | std::uint32_t(o) << 16;
    }
}

Motivo listras(double period, double width, double slope) {
  return [=](double x, double y, double s) {
    // fmod keeps the sign of its input, so the added 1000 periods keep u positive for coordinates
    // moderately below zero.
    double u = std::fmod(y + x * slope + 1000 * period, period);
    return cobertura(width / 2 - std::abs(u - width / 2), s);
  };
}
Motivo listras_verticais(double period, double width) {
  return [=](double x, double, double s) {
    double u = std::fmod(x + 1000 * period, period);
    return cobertura(width / 2 - std::abs(u - width / 2), s);
  };
}
// Odd rows shift by half a period. Only the dot of the point's own cell is measured, so r beyond
// half a period would be cut off at the cell's edges. With period 10, the point (12, 13) is in row
// 1 and measures to (10, 15).
Motivo bolinhas(double period, double r) {
  return [=](double x, double y, double s) {
    double row = std::floor(y / period);
    double ox = std::fmod(row, 2) == 0 ? 0 : period / 2;
    double cx = std::floor((x - ox) / period) * period + ox + period / 2;
    double cy = row * period + period / 2;
    return cobertura(r - std::hypot(x - cx, y - cy), s);
  };
}
Motivo xadrez(double period, double width) {
  Motivo a = listras(period, width, 0), b = listras_verticais(period, width);
  // A single stripe gives half ink and a crossing full ink.
  return [=](double x, double y, double s) { return 0.5 * a(x, y, s) + 0.5 * b(x, y, s); };
}

// Dividing by 17 puts the tip, at t = pi, exactly at cy + r; the notch, at t = 0, is at cy -
// 5r/17.
std::vector<Pt> coracao(double cx, double cy, double r) {
  std::vector<Pt> pts;
  for (int i = 0; i < 40; ++i) {
    double t = i * 2 * M_PI / 40, st = std::sin(t);
    pts.push_back(
        {cx + r * 16 * st * st * st / 17,
         cy - r * (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)) /
                  17});
  }
  return pts;
}
void heart(Pen& p, double cx, double cy, double r, Color fill, double ow) {
  forma(p, coracao(cx, cy, r), fill, ow);
}

// A small four-point glint.
void brilho(Pen& p, double x, double y, double r, Color c) {
  forma(p,
        {{x, y - r},
         {x + r * 0.25, y - r * 0.25},
         {x + r, y},
         {x + r * 0.25, y + r * 0.25},
         {x, y + r},
         {x - r * 0.25, y + r * 0.25},
         {x - r, y},
         {x - r * 0.25, y - r * 0.25}},
        c, 0);
}

void pontilhado(Pen& p, double x1, double y1, double x2, double y2, Color c, double w) {
  double len = std::hypot(x2 - x1, y2 - y1);
  // About one dash per 6 units, and at least one on a short line. Each fills 15% to 60% of its
  // share, leaving room for the stroke's caps.
  int n = std::max(1, int(len / 6));
  for (int i = 0; i < n; ++i) {
    double a = (i + 0.15) / n, b = (i + 0.6) / n;
    p.stroke(x1 + (x2 - x1) * a, y1 + (y2 - y1) * a, x1 + (x2 - x1) * b, y1 + (y2 - y1) * b, w, c);
  }
}

void tingir(Canvas& c, Color tom) {
  const std::uint32_t R = color_r(tom), G = color_g(tom), B = color_b(tom);
  for (std::uint32_t& v : c.pixels()) {
    if ((v >> 24) == 0) continue;
    std::uint32_t r = (v & 255) * R, g = (v >> 8 & 255) * G, b = (v >> 16 & 255) * B;
    // Multiplying maps white to tom itself and leaves black outlines black; adding 127 rounds to
    // nearest, and alpha is kept.
    v = (v & 0xFF000000u) | (r + 127) / 255 | ((g + 127) / 255) << 8 | ((b + 127) / 255) << 16;
  }
}

void em_tom(Pen& p, Color tom, const std::function<void(Pen&)>& paint) {
  Mapa q = mapa(p);
  Canvas layer(p.canvas().width(), p.canvas().height());
  // The layer's pen is built from the origin and pixel size recovered from p, to line up with the
  // target.
  Pen pen(layer, {q.bx, q.by, 0, 0}, q.s);
  paint(pen);
  // Tinting before compositing keeps tom off what the target already held.
  tingir(layer, tom);
  sobrepor(p.canvas(), layer);
}

}  // namespace velmora::wardrobe
