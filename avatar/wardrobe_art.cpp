/*
 * Works out a recipe for each catalogue key and paints clothes, hair, faces and accessories from
 * it. montar draws the recipes of one catalogue, receitas keeps them, and register_wardrobe_art
 * fills these tables before it registers a box and a painter for each item. The painters work in
 * figure coordinates through a Pen, with forma for outlined shapes and estampar for prints. Hair
 * and clothes are painted in greys, while faces and accessories carry their own colours. Shirts
 * have six frames: the sleeves are painted per pose, and the body comes from the small cache in
 * camada.
 */
#include "avatar/wardrobe_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "avatar/figure_kit.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/seeds.h"

namespace velmora {

namespace {

// The kit's greys, and a deeper one for prints and emblems.
const Color kB = kit::base, kS = kit::shade, kO = kit::outline;
const Color kM = make_color_rgb(0x8E, 0x8E, 0x8E);
const Color kW = c_white;

// Scrambles the bits so that neighbouring inputs give unrelated results, on unsigned arithmetic
// where overflow wraps by definition. The shifts and odd multipliers can each be undone, so two
// different inputs never give the same output. Zero maps to zero.
unsigned mix(unsigned x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

// --- recipes -------------------------------------------------------------------------

struct Familia {
  // A recipe is identified by corte * padroes + padrao, so the ids of a catalogue run from 0 to
  // cortes * padroes - 1.
  int cortes, padroes;
};

// These counts go with the painters below, which wrap the cut with the same number, such as
// r.corte % 8 for the boy's hair. Raising a count here alone would hand out new cuts that wrap
// round to old silhouettes.
Familia familia(Peca p) {
  switch (p) {
    case Peca::cabelo:
      return {8, 4};
    case Peca::sobrancelha:
    case Peca::sobrancelha_m:
      return {5, 4};
    case Peca::olho:
      return {6, 5};
    case Peca::boca:
      return {6, 3};
    case Peca::camisa:
      return {5, 8};
    case Peca::calca:
      return {5, 8};
    case Peca::sapato:
      return {5, 8};
    case Peca::cabelo_frente_m:
      return {8, 2};
    case Peca::cabelo_tras_m:
      return {8, 4};
    case Peca::cilios_m:
      return {5, 3};
    case Peca::olho_m:
      return {5, 5};
    case Peca::boca_m:
      return {7, 5};
    case Peca::camisa_m:
      return {7, 8};
    case Peca::calca_m:
      return {7, 8};
    case Peca::sapato_m:
      return {6, 8};
  }
  // A piece without its own line has a single recipe. Key 1 takes it, and later keys find no free
  // id and stay at 0/0.
  return {1, 1};
}

// Finish from the seed price: free, then each price band a step richer.
int nivel_do_preco(int price) {
  // The upper bound belongs to the band: 15 gives level 1 and 16 gives level 2, and from 41 on the
  // level is 5.
  if (price <= 0) return 0;
  if (price <= 15) return 1;
  if (price <= 25) return 2;
  if (price <= 35) return 3;
  if (price <= 40) return 4;
  return 5;
}

// Builds the table in key order, which matters because used carries the recipes of earlier keys
// into the search of later ones. Inserting a key in the middle of a catalogue can therefore change
// the recipes after it. Slot 0 is a default recipe so that a key is its own index.
std::vector<Receita> montar(Peca p) {
  const int n = chaves_com_imagem(p);
  const Familia f = familia(p);
  const char* sec = catalogo(p).section;
  std::vector<Receita> out(std::size_t(n) + 1);
  std::set<int> used;
  const unsigned seed = mix(unsigned(int(p)) * 7919u + 17u);
  for (int k = 1; k <= n; ++k) {
    auto e = catalogue_entry(sec, k);
    Receita r;
    // A key without a seed entry counts as costing 50, which puts it at finish level 5.
    r.acabamento = nivel_do_preco(e ? e->price : 50);
    // The constant is odd and mix is one-to-one, so no two keys of a catalogue share a seed. The
    // painters take small choices from separate bits of it, and the same key yields the same
    // choices on each run.
    r.semente = mix(seed ^ (unsigned(k) * 0x9E3779B9u));
    if (k > 1) {
      // Dearer keys draw from the richer end of the patterns.
      int lo = r.acabamento * (f.padroes - 1) / 7, hi = std::min(f.padroes - 1, lo + 3);
      // lo and hi span at most four patterns. With eight patterns, level 0 draws from 0 to 3 and
      // level 5 from 5 to 7; with four patterns, level 3 gives lo = 3 * 3 / 7 = 1 and hi = 3.
      bool found = false;
      for (int a = 0; a < 64 && !found; ++a) {
        unsigned h = mix(r.semente + unsigned(a) * 101u);
        // The first try walks through the cuts in turn, so neighbouring keys get different shapes:
        // with eight cuts key 2 tries cut 1 and key 9 tries cut 0. Later tries take the cut from
        // the hash, and the pattern comes from higher bits of the same hash.
        int c = a == 0 ? (k - 1) % f.cortes : int(h % unsigned(f.cortes));
        int q = lo + int((h >> 8) % unsigned(hi - lo + 1));
        if (used.count(c * f.padroes + q)) continue;
        r.corte = c;
        r.padrao = q;
        found = true;
      }
      // After 64 failed draws the first free id is taken, whatever the price window says. If no id
      // were free the recipe would stay at 0/0, so a catalogue needs at least as many recipes as
      // keys to keep them distinct.
      for (int id = 0; id < f.cortes * f.padroes && !found; ++id)
        if (!used.count(id)) {
          r.corte = id / f.padroes;
          r.padrao = id % f.padroes;
          found = true;
        }
    }
    // Key 1 is entered too, which reserves cut 0 with pattern 0 for it.
    used.insert(r.corte * f.padroes + r.padrao);
    out[std::size_t(k)] = r;
  }
  return out;
}

// Builds a catalogue's table on its first request. A filled vector is not touched again and the
// array is static, so the returned reference stays good. The fill takes no lock, which is why
// register_wardrobe_art runs through the catalogues before painters exist.
const std::vector<Receita>& receitas(Peca p) {
  static std::array<std::vector<Receita>, kPecas> all;
  auto& v = all[std::size_t(p)];
  if (v.empty()) v = montar(p);
  return v;
}

// --- painting helpers ------------------------------------------------------------------

// Straight-alpha "over" of one colour into a pixel.
void over(std::uint32_t& v, Color col, double a) {
  // The pixel is one word with red in the lowest byte and alpha in the highest. The byte view
  // through d matches the shifts below on a little-endian machine.
  if (a <= 0) return;
  auto* d = reinterpret_cast<std::uint8_t*>(&v);
  // An opaque colour replaces the pixel, and an empty pixel has no colour worth mixing, so both
  // cases write the new colour directly. Mixing with an empty pixel would only weigh its colour by
  // zero.
  if (a >= 0.999 || d[3] == 0) {
    int al = a >= 0.999 ? 255 : int(a * 255 + 0.5);
    v = (col & 0xFFFFFFu) | std::uint32_t(al) << 24;
    return;
  }
  // oa is the combined alpha, and m and k are the shares of the new and the old colour, which add
  // up to 1. Half cover over a half-clear pixel gives oa = 0.75, m = 2/3 and k = 1/3. oa cannot be
  // zero here because a is above zero.
  const double da = d[3] / 255.0, oa = a + da * (1 - a);
  const double k = da * (1 - a) / oa, m = a / oa;
  d[0] = std::uint8_t(color_r(col) * m + d[0] * k + 0.5);
  d[1] = std::uint8_t(color_g(col) * m + d[1] * k + 0.5);
  d[2] = std::uint8_t(color_b(col) * m + d[2] * k + 0.5);
  d[3] = std::uint8_t(oa * 255 + 0.5);
}

// Composites a layer of the same size over an image.
void sobrepor(Canvas& dst, const Canvas& src) {
  // Pixels are matched by index, so the two canvases must have the same width for the layer to
  // land in place. The size test in the loop merely keeps it inside both arrays.
  auto& d = dst.pixels();
  const auto& s = src.pixels();
  for (std::size_t i = 0; i < d.size() && i < s.size(); ++i) {
    std::uint32_t v = s[i], a = v >> 24;
    if (a == 0) continue;
    // An opaque source or an empty target allows a plain copy, alpha included; the slower mixing
    // is left for soft edges over paint.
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
  // Takes its points in canvas pixels, not figure coordinates. Fewer than three points enclose no
  // area.
  if (q.size() < 3) return;
  double ymin = 1e18, ymax = -1e18, xmin = 1e18, xmax = -1e18;
  for (const Pt& v : q) {
    ymin = std::min(ymin, v.y);
    ymax = std::max(ymax, v.y);
    xmin = std::min(xmin, v.x);
    xmax = std::max(xmax, v.x);
  }
  const int w = c.width();
  // Restricts the work to the part of the polygon's bounds that lies on the canvas. A shape wholly
  // outside leaves an empty range and returns below.
  int j0 = std::max(0, int(std::floor(ymin))), j1 = std::min(c.height() - 1, int(std::ceil(ymax)));
  int i0 = std::max(0, int(std::floor(xmin))), i1 = std::min(w - 1, int(std::ceil(xmax)));
  if (j0 > j1 || i0 > i1) return;
  std::vector<double> cov(std::size_t(i1 - i0 + 2));
  std::vector<double> xs;
  auto& px = c.pixels();
  for (int j = j0; j <= j1; ++j) {
    std::fill(cov.begin(), cov.end(), 0.0);
    bool any = false;
    for (int sub = 0; sub < 4; ++sub) {
      // The four sample rows sit at 0.125, 0.375, 0.625 and 0.875 of the pixel's height. Each adds
      // up to 0.25, so a fully covered pixel reaches 1.
      double sy = j + (sub + 0.5) / 4;
      xs.clear();
      for (std::size_t e = 0; e < q.size(); ++e) {
        const Pt& a = q[e];
        const Pt& b = q[(e + 1) % q.size()];
        // One end of the edge is included and the other is not, so a corner shared by two edges
        // that continue in the same direction is counted once. A horizontal edge fails both tests,
        // which also keeps the division from meeting a zero height.
        if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
          xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
      }
      std::sort(xs.begin(), xs.end());
      // Sorted crossings are taken in pairs, the even-odd rule: where an outline crosses itself,
      // the doubly enclosed part stays unfilled.
      for (std::size_t s = 0; s + 1 < xs.size(); s += 2) {
        double xa = std::clamp(xs[s], double(i0), double(i1 + 1)),
               xb = std::clamp(xs[s + 1], double(i0), double(i1 + 1));
        // Adds the exact width of the span inside each pixel. A span from 3.25 to 5.5 gives pixel
        // 3 a share of 0.75, pixel 4 a full 1 and pixel 5 a half.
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
void forma(Pen& p, const std::vector<Pt>& pts, Color fill, double ow = 2.5, double alpha = 1) {
  // The stroke is twice ow wide and centred on the edge, so after the fill has covered the inner
  // half the visible outline is ow wide. With ow = 0 there is no outline. The fill has to come
  // second, or the strokes would eat into the shape.
  if (ow > 0)
    for (std::size_t e = 0; e < pts.size(); ++e) {
      const Pt& a = pts[e];
      const Pt& b = pts[(e + 1) % pts.size()];
      p.stroke(a.x, a.y, b.x, b.y, ow * 2, kO, alpha);
    }
  // stroke takes figure coordinates, while preencher wants canvas pixels, so the points are mapped
  // here.
  std::vector<Pt> m;
  m.reserve(pts.size());
  for (const Pt& v : pts) m.push_back(p.p(v.x, v.y));
  preencher(p.canvas(), m, fill, alpha);
}

// The figure's coordinates of a sprite pixel's centre.
struct Mapa {
  // s is the size of one pixel in figure units, and bx, by are the figure coordinates of the
  // canvas's top left corner.
  double s, bx, by;
};
Mapa mapa(Pen& p) {
  // Recovers the mapping from where the Pen puts two points one unit apart, which assumes the same
  // scale both ways and no rotation. If 0 lands on pixel -24 and 1 on -22, then s = 0.5 and bx =
  // 12.
  Pt a = p.p(0, 0), b = p.p(1, 0);
  double s = 1 / (b.x - a.x);
  return {s, -a.x * s, -a.y * s};
}

// Turns a signed distance, positive inside the shape, into ink cover with an edge one pixel wide.
// A pixel centre right on the edge gets 0.5, and half a pixel further in it gets 1.
double cobertura(double d, double s) { return std::clamp(d / s + 0.5, 0.0, 1.0); }

// Prints a pattern over the garment's plain cloth only (the base grey), so
// outlines, shading and details painted before stay as they are.
using Motivo = std::function<double(double x, double y, double s)>;
// Works on the canvas as it stands, so the moment of the call decides what is printed: base grey
// laid down before takes the pattern, and base grey painted afterwards covers it. Painters
// therefore call it between the silhouette and the details.
void estampar(Pen& p, const Motivo& m, Color ink) {
  Mapa q = mapa(p);
  Canvas& c = p.canvas();
  auto& px = c.pixels();
  const int w = c.width(), h = c.height();
  // One channel stands for the whole colour because the inks are greys with equal channels. The
  // result is written back to red, green and blue alike.
  const int base = color_r(kB), to = color_r(ink);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      std::uint32_t& v = px[std::size_t(j) * std::size_t(w) + std::size_t(i)];
      // Soft rim pixels are skipped, so the print does not spill into the smoothed edge of the
      // garment.
      if ((v >> 24) < 250) continue;
      int r = int(v & 255), g = int(v >> 8 & 255), b = int(v >> 16 & 255);
      // A tolerance of 3 steps accepts small rounding differences in the base grey and still
      // leaves out the other tones.
      if (std::abs(r - base) > 3 || std::abs(g - base) > 3 || std::abs(b - base) > 3) continue;
      // The pattern is sampled at the pixel's centre in figure coordinates. It therefore keeps its
      // place and size on the garment whatever the resolution of the canvas.
      double k = m(q.bx + (i + 0.5) * q.s, q.by + (j + 0.5) * q.s, q.s);
      if (k <= 0) continue;
      k = std::min(k, 1.0);
      int o = int(std::lround(r + (to - r) * k));
      v = (v & 0xFF000000u) | std::uint32_t(o) | std::uint32_t(o) << 8 | std::uint32_t(o) << 16;
    }
}

// u is the position within one period, and the stripe fills it from 0 to width. With width 4, u =
// 2 lies 2 inside the stripe, u = 4 on its edge and u = 7 lies 3 outside. Adding 1000 periods
// keeps fmod's argument positive for small negative coordinates, where its result would otherwise
// be negative too.
Motivo listras(double period, double width, double slope) {
  return [=](double x, double y, double s) {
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
// Finds the centre of the dot whose cell holds the point, with odd rows pushed sideways by half a
// period. With period 10, the point (3, 12) is in row 1, ox is 5, and its dot is centred at (0,
// 15).
Motivo bolinhas(double period, double r) {
  return [=](double x, double y, double s) {
    double row = std::floor(y / period);
    double ox = std::fmod(row, 2) == 0 ? 0 : period / 2;
    double cx = std::floor((x - ox) / period) * period + ox + period / 2;
    double cy = row * period + period / 2;
    return cobertura(r - std::hypot(x - cx, y - cy), s);
  };
}
// The horizontal and vertical bands give half the ink each, so crossings come out at full strength
// and the plain stretches at half. Both stripe functions are copied into the result and outlive
// this call.
Motivo xadrez(double period, double width) {
  Motivo a = listras(period, width, 0), b = listras_verticais(period, width);
  return [=](double x, double y, double s) { return 0.5 * a(x, y, s) + 0.5 * b(x, y, s); };
}

// Samples a heart curve at 40 points. The division by 17 scales it so that the lower tip lies
// exactly r below cy; the notch at the top lies 5/17 of r above it. The minus sign is there
// because y grows downwards.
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
void heart(Pen& p, double cx, double cy, double r, Color fill, double ow = 2) {
  forma(p, coracao(cx, cy, r), fill, ow);
}

// A small four-point glint.
void brilho(Pen& p, double x, double y, double r, Color c = kW) {
  // Eight points alternate between the tips at r and waists at a quarter of r, which gives thin
  // rays. The zero at the end leaves out the outline.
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

// Splits the line into cells of about 6 units and draws a dash from 0.15 to 0.6 of each cell. A
// length of 48 gives 8 dashes of 2.7 units. Lines shorter than 6 still get one dash.
void pontilhado(Pen& p, double x1, double y1, double x2, double y2, Color c, double w = 1.5) {
  double len = std::hypot(x2 - x1, y2 - y1);
  int n = std::max(1, int(len / 6));
  for (int i = 0; i < n; ++i) {
    double a = (i + 0.15) / n, b = (i + 0.6) / n;
    p.stroke(x1 + (x2 - x1) * a, y1 + (y2 - y1) * a, x1 + (x2 - x1) * b, y1 + (y2 - y1) * b, w, c);
  }
}

// --- shirts and tops ---------------------------------------------------------------------

enum CorteCamisa { tee, longa, regata, moletom, polo, blusa, cropped };
// These are unscoped enumerators in the same namespace as the functions xadrez and coracao, so
// xadrez_e and coracao_e need their suffix. The order gives the meaning of a shirt recipe's padrao
// and has to match nome_estampa.
enum Estampa { liso, faixa, listrada, bolinha, xadrez_e, estrela, numero, coracao_e };

// Maps the recipe's cut number through a table per figure: number 4 is a polo for the boy and a
// blusa for the girl. The table lengths match the 5 and 7 cuts in familia.
CorteCamisa corte_camisa(bool menina, int c) {
  static const CorteCamisa boy[] = {tee, longa, regata, moletom, polo};
  static const CorteCamisa girl[] = {tee, longa, regata, moletom, blusa, cropped, polo};
  return menina ? girl[c % 7] : boy[c % 5];
}

// Shared by all shirt cuts and all six poses, so it has to hold the widest sleeves. It spans 12 to
// 128 across and 132 to 246 down.
constexpr Box kCaixaCamisa{12, 132, 116, 114};

// Draws one sleeve as a bar along the line from shoulder to hand, frac of the way down it. Taking
// the hand from the pose is what makes the sleeve follow the arm.
void manga(Pen& p, bool dir, int pose, double frac, double largura, Color fill, bool punho) {
  double sink = ombros_na_pose(pose);
  Pt s0 = dir ? Pt{94, 158 + sink} : Pt{46, 158 + sink};
  Pt h = mao_na_pose(pose, dir);
  double dx = h.x - s0.x, dy = h.y - s0.y, t = frac;
  const double top = kCaixaCamisa.y + 8;
  // For a raised arm the sleeve is cut short, so that its end stays 8 below the top of the box.
  // With the shoulder at 158 and the hand at 98, t is held to (158 - 140) / 60 = 0.3.
  if (dy < 0) t = std::min(t, (s0.y - top) / -dy);
  Pt e{s0.x + dx * t, s0.y + dy * t};
  p.bar(s0.x, s0.y, e.x, e.y, largura, fill);
  // The cuff is a line across the sleeve, 5 units back from its end; (-uy, ux) is the arm's
  // direction turned by a right angle. A sleeve that was cut short does not reach the wrist and
  // goes without.
  if (punho && t > 0.5) {
    double l = std::hypot(dx, dy), ux = dx / l, uy = dy / l;
    p.stroke(e.x - ux * 5 - uy * largura / 2, e.y - uy * 5 + ux * largura / 2,
             e.x - ux * 5 + uy * largura / 2, e.y - uy * 5 - ux * largura / 2, 2.5, kS);
  }
}

// Returns the outline of the shirt's body as one closed ring. Only the points passed through y()
// sink with the shoulders, while the girl's waist and the hem stay put. A slump therefore shortens
// the upper part and does not push the shirt down over the trousers.
std::vector<Pt> tronco(bool menina, CorteCamisa c, double hem, double sink) {
  auto y = [sink](double v) { return v + sink; };
  if (c == regata)
    return {{46, y(150)}, {56, y(146)}, {60, y(158)}, {80, y(158)}, {84, y(146)},
            {94, y(150)}, {98, y(168)}, {98, hem},    {42, hem},    {42, y(168)}};
  if (menina) {
    if (c == blusa)
      return {{42, y(152)}, {60, y(145)}, {80, y(145)}, {98, y(152)},
              {92, 196},    {104, hem},   {36, hem},    {48, 196}};
    return {{42, y(152)}, {60, y(145)}, {80, y(145)}, {98, y(152)},
            {92, 190},    {95, hem},    {45, hem},    {48, 190}};
  }
  return {{40, y(152)},  {58, y(145)}, {70, y(152)}, {82, y(145)},
          {100, y(152)}, {100, hem},   {40, hem}};
}

// The cloth's print (over whatever base grey is painted so far).
void estampa_do_tecido(Pen& p, const Receita& r) {
  const unsigned s = r.semente;
  switch (Estampa(r.padrao)) {
    case listrada: {
      // Stripes repeat every 9 to 12 units, and about one seed in three slants them by 0.6.
      // Separate bits of the seed feed the two choices, so spacing and slant vary independently.
      double per = 9 + s % 4, slope = (s >> 3) % 3 == 0 ? 0.6 : 0;
      estampar(p, listras(per, per * 0.45, slope), kS);
      break;
    }
    case bolinha:
      estampar(p, bolinhas(10 + (s >> 5) % 4, 2.4 + ((s >> 9) % 3) * 0.5), kS);
      break;
    case xadrez_e:
      estampar(p, xadrez(11 + (s >> 4) % 4, 5), kS);
      break;
    // The bands and emblems are not cloth prints; paint_tronco draws them later, on the body
    // alone.
    default:
      break;
  }
}

// The sleeves of one pose: under the body of the shirt, which covers their roots.
void paint_mangas(Pen& p, bool menina, const Receita& r, int pose) {
  const CorteCamisa c = corte_camisa(menina, r.corte);
  // A sleeveless shirt leaves the frame empty here, and the body layer is all that shows.
  if (c == regata) return;
  const double sink = ombros_na_pose(pose);
  bool longas = c == longa || c == moletom;
  double w = c == blusa ? 22 : 19;
  // Long sleeves go 0.84 of the way to the hand and leave the wrist bare; short ones stop at 0.32.
  // The same flag asks for the cuff, so short sleeves have none.
  manga(p, false, pose, longas ? 0.84 : 0.32, w, kB, longas);
  manga(p, true, pose, longas ? 0.84 : 0.32, w, kB, longas);
  double cr = c == blusa ? 15 : 12;
  // Round caps join the sleeve roots to the shoulders. They are drawn after the sleeves to cover
  // their upper ends, and before the print so that they take the pattern too.
  p.oval(40, 164 + sink, cr, cr - 1, kB);
  p.oval(100, 164 + sink, cr, cr - 1, kB);
  // The sleeves are printed here and the body on its own layer. Both use the same seed and figure
  // coordinates, so the pattern runs on across the seam.
  estampa_do_tecido(p, r);
}

// Everything of a shirt but the sleeves; the same in every pose but the slump.
void paint_tronco(Pen& p, bool menina, const Receita& r, double sink) {
  // The result depends on the recipe and sink but not on the pose itself, and that is what allows
  // several frames to share one layer from camada. Anything added here that depends on the pose
  // would break this sharing.
  const CorteCamisa c = corte_camisa(menina, r.corte);
  const int f = r.acabamento;
  const unsigned s = r.semente;
  double hem = menina ? 228 : 238;
  // The cropped top ends at 204, which still clears the lower edge of an emblem centred at 186
  // with a radius of 15.
  if (c == cropped) hem = 204;
  forma(p, tronco(menina, c, hem, sink), kB, 2.5);
  if (c == moletom) {
    // The hood lies round the neck.
    forma(p,
          {{52, 148 + sink},
           {58, 140 + sink},
           {82, 140 + sink},
           {88, 148 + sink},
           {82, 162 + sink},
           {70, 166 + sink},
           {58, 162 + sink}},
          kB, 2.5);
    p.oval(70, 149 + sink, 10, 6, kS, 1.5);
  }
  // Comes after the body and the hood, so both take the pattern, and before the pocket, the collar
  // and the other details, which stay plain.
  estampa_do_tecido(p, r);
  // Cut details.
  switch (c) {
    case tee:
    case cropped:
      if (menina)
        p.ring(70, 146 + sink, 11, 7, 3, kS);
      else
        p.path({{59, 146 + sink}, {70, 156 + sink}, {81, 146 + sink}}, 4, kS);
      break;
    case longa:
      p.path({{60, 146 + sink}, {70, 152 + sink}, {80, 146 + sink}}, 4, kS);
      break;
    case regata:
      p.path({{57, 148 + sink}, {60, 158 + sink}, {80, 158 + sink}, {83, 148 + sink}}, 3, kS);
      p.path({{44, 152 + sink}, {44, 166 + sink}}, 2.5, kS);
      p.path({{96, 152 + sink}, {96, 166 + sink}}, 2.5, kS);
      break;
    case moletom: {
      // The pocket is measured from the hem and does not sink: with the hem at 238 it runs from
      // 194 to 224. The cords above it hang from the neck and do follow the shoulders.
      double py = hem - 44;
      forma(p, {{54, py}, {86, py}, {92, py + 30}, {48, py + 30}}, kB, 2);
      p.stroke(54, py + 2, 86, py + 2, 2, kS);
      p.stroke(64, 164 + sink, 62, 186 + sink, 2, kO);
      p.stroke(76, 164 + sink, 78, 186 + sink, 2, kO);
      p.oval(62, 188 + sink, 2.5, 3, kS, 1);
      p.oval(78, 188 + sink, 2.5, 3, kS, 1);
      break;
    }
    case polo:
      p.rrect(66, 148 + sink, 74, 176 + sink, 2, kS, 1.5);
      for (int i = 0; i < 2; ++i) p.oval(70, 158 + i * 10 + sink, 1.8, 1.8, kW, 1);
      // The two collar halves come after the button strip and cover its upper end.
      forma(p, {{58, 145 + sink}, {70, 152 + sink}, {66, 162 + sink}, {54, 152 + sink}}, kB, 2);
      forma(p, {{82, 145 + sink}, {70, 152 + sink}, {74, 162 + sink}, {86, 152 + sink}}, kB, 2);
      break;
    case blusa: {
      forma(p, {{70, 150 + sink}, {58, 146 + sink}, {54, 156 + sink}, {64, 162 + sink}}, kW, 2);
      forma(p, {{70, 150 + sink}, {82, 146 + sink}, {86, 156 + sink}, {76, 162 + sink}}, kW, 2);
      for (int i = 0; i < 3; ++i) p.oval(70, 168 + i * 11 + sink, 2, 2, kS, 1);
      // The seam sits at 196, the narrowest height of this cut in tronco. Neither of them moves
      // with sink, so they stay together in a slump.
      p.path({{48, 196}, {92, 196}}, 2, kS);
      break;
    }
  }
  // The emblem prints and the trim.
  const double ey = menina ? 186 : 192;
  // The emblems use ey without sink, so they keep their place on the chest while the neckline
  // drops. The cloth patterns were already printed above and fall through to the default here.
  switch (Estampa(r.padrao)) {
    case faixa:
      // The tank top's bands are 2 units shorter on each side, in keeping with its narrower body.
      p.stroke(c == regata ? 43 : 41, hem - 6, c == regata ? 97 : 99, hem - 6, 8, kS);
      p.stroke(44, 172 + sink, 96, 172 + sink, 5, kS);
      break;
    case estrela:
      p.star(70, ey, 15, kM);
      if (f >= 4) p.star(70, ey, 7, kW);
      break;
    case numero:
      // The remainder lies between 0 and 97, so the number runs from 2 to 99 and has at most two
      // digits to fit the chest.
      p.text(70, ey + 1, std::to_string(2 + s % 98), 26, kW);
      break;
    case coracao_e:
      heart(p, 70, ey, 14, kM);
      if (f >= 4) heart(p, 70, ey - 1, 7, kW, 0);
      break;
    default:
      break;
  }
  // Finish: each price band adds a touch.
  if (f >= 1) p.stroke(c == regata ? 43 : 42, hem - 2.5, c == regata ? 97 : 98, hem - 2.5, 3, kS);
  // The tests are cumulative: a level 5 shirt also gets the touches of levels 1 to 4. These two
  // marks sit where the sleeves join, so the sleeveless cut is left out.
  if (f >= 2 && c != regata) {
    p.path({{36, 172 + sink}, {44, 170 + sink}}, 2, kM);
    p.path({{104, 172 + sink}, {96, 170 + sink}}, 2, kM);
  }
  if (f >= 3) {
    // Level 3 shows as a chest pocket on the two plain cuts, and as a stitched line above the hem
    // on the others.
    if (c == tee || c == longa)
      p.rrect(78, 164 + sink, 90, 176 + sink, 2, kB, 1.5);
    else
      pontilhado(p, 48, hem - 8, 92, hem - 8, kM);
  }
  if (f >= 4) {
    pontilhado(p, 46, 156 + sink, 58, 150 + sink, kM);
    pontilhado(p, 94, 156 + sink, 82, 150 + sink, kM);
  }
  // The highest level adds a badge on one side of the chest and two glints placed low on the
  // cloth, at fixed heights that ignore sink.
  if (f >= 5) {
    p.oval(54, 174 + sink, 6, 6, kM, 1.5);
    p.star(54, 174 + sink, 4, kW);
    brilho(p, 88, 206, 5);
    brilho(p, 50, 214, 3.5);
  }
}

// --- trousers and skirts ---------------------------------------------------------------

enum CorteCalca { jeans, shorts, cargo, jogger, bermuda, saia, pregueada, legging };
// The values are what a trouser recipe's padrao means, and nome_padrao_calca lists its words in
// the same order.
enum PadraoCalca { p_liso, p_barra, p_faixa, p_bolinha, p_xadrez, p_remendo, p_rasgo, p_estrela };

// The same cut number leads to different garments: 0 is jeans for the boy and a skirt for the
// girl. Key 1, which keeps cut 0, therefore gives each figure its own basic piece.
CorteCalca corte_calca(bool menina, int c) {
  static const CorteCalca boy[] = {jeans, shorts, cargo, jogger, bermuda};
  static const CorteCalca girl[] = {saia, jeans, shorts, pregueada, legging, jogger, cargo};
  return menina ? girl[c % 7] : boy[c % 5];
}

// Boxes differ by cut because a short garment needs less canvas. Skirts start further left, at 26,
// since their hem flares out to 32 at the widest.
Box caixa_calca(CorteCalca c) {
  switch (c) {
    case shorts:
      return {34, 212, 72, 58};
    case bermuda:
      return {34, 212, 72, 78};
    case saia:
    case pregueada:
      return {26, 212, 88, 72};
    default:
      return {30, 212, 80, 100};
  }
}

// Gives the height of the hem, where a larger number is lower on the leg. Bit 6 of the seed
// chooses between two skirt lengths, and 266 is the shorter.
double barra_calca(CorteCalca c, unsigned s) {
  switch (c) {
    case shorts:
      return 262;
    case bermuda:
      return 284;
    case saia:
    case pregueada:
      return (s >> 6) % 2 ? 266 : 276;
    case jogger:
      return 300;
    default:
      return 305;
  }
}

// Goes from the silhouette through cloth prints, cut details and trims to the finish, and later
// steps paint over earlier ones. Nearly everything near the bottom is placed relative to bot, so a
// new length needs a change in barra_calca and a look at the box.
void paint_calca(Pen& p, bool menina, const Receita& r) {
  const CorteCalca c = corte_calca(menina, r.corte);
  const int f = r.acabamento;
  const unsigned s = r.semente;
  const double bot = barra_calca(c, s);
  const bool saias = c == saia || c == pregueada;
  if (saias) {
    double fl = c == pregueada ? 14 : 10 + (s >> 3) % 4;
    if (c == pregueada) {
      std::vector<Pt> pts{{46, 220}, {94, 220}};
      const int n = 8;
      for (int i = 0; i <= n; ++i) {
        // For the pleated skirt fl is 14, so the hem points run from 108 back to 32 in steps of
        // 9.5. Odd points are 4 higher, which makes the lower edge a zigzag.
        double x = 94 + fl - (48 + 2 * fl) * i / n;
        pts.push_back({x, bot - (i % 2 ? 4 : 0)});
      }
      forma(p, pts, kB, 2.5);
    } else {
      forma(p, {{46, 220}, {94, 220}, {94 + fl, bot}, {46 - fl, bot}}, kB, 2.5);
    }
  } else {
    // Positive values draw the outer and inner leg edges inwards at the hem, and the shorts' -2
    // lets them stand out instead. Leggings end with their outer corners at 46.5 and 93.5.
    double to = c == legging ? 2.5 : c == jogger ? 3 : c == shorts ? -2 : 0;
    double ti = c == legging ? 1.5 : c == jogger ? 2 : 0;
    // The crotch point lies between the two inner hem corners in the outline. That notch is what
    // separates the legs, with a gap of 2 units at the hem for straight cuts.
    double crotch = c == shorts ? 246 : 250;
    forma(p,
          {{44, 220},
           {96, 220},
           {96 - to, bot},
           {71 + ti, bot},
           {70, crotch},
           {69 - ti, bot},
           {44 + to, bot}},
          kB, 2.5);
  }
  // Patterns over the cloth.
  switch (PadraoCalca(r.padrao)) {
    // The two cloth prints need the plain silhouette and must come before the waistband, whose
    // base grey would otherwise be printed as well.
    case p_bolinha:
      estampar(p, bolinhas(10 + (s >> 5) % 3, 2.4), kS);
      break;
    case p_xadrez:
      estampar(p, xadrez(10 + (s >> 4) % 4, 4.5), kS);
      break;
    default:
      break;
  }
  // Cut details.
  p.rrect(45, 218, 95, 228, 3, kB, 2);
  // The fly ends at 246, level with the crotch of the shorts and 4 above that of the longer cuts.
  if (!saias) p.stroke(70, 230, 70, 246, 2, kS);
  if (c == pregueada)
    for (int i = 1; i < 8; ++i) {
      // The lower ends use the hem's own spacing, so each fold meets a corner of the zigzag: i = 4
      // is the straight middle one at 70, and i = 1 leans from 52 out to 41.5.
      double xt = 46 + 48.0 * i / 8, xb = 94 + 14 - (48 + 28.0) * (8 - i) / 8;
      p.stroke(xt, 230, xb, bot - 3, 2, kS);
    }
  if (c == saia)
    for (double x : {58.0, 82.0}) p.stroke(x, 232, x + (x - 70) * 0.4, bot - 4, 2, kS);
  if (c == jogger)
    for (double x : {47.0, 73.0}) p.rrect(x, bot - 9, x + 20, bot, 2, kS, 1.5);
  if (c == cargo)
    for (double x : {44.0, 86.0}) {
      // The pockets straddle the outer edge of each leg, and the line at 258 marks the flap. Both
      // are drawn in the base grey after the prints, so they stay plain.
      p.rrect(x, 252, x + 10, 276, 2, kB, 2);
      p.stroke(x, 258, x + 10, 258, 2, kS);
    }
  if (c == jeans || c == cargo || c == bermuda) {
    p.path({{50, 230}, {54, 240}, {60, 240}}, 2, kS);
    p.path({{90, 230}, {86, 240}, {80, 240}}, 2, kS);
  }
  // Trims and prints.
  switch (PadraoCalca(r.padrao)) {
    case p_barra:
      if (saias)
        p.stroke(46 - 8, bot - 4, 94 + 8, bot - 4, 5, kS);
      else {
        // Trousers need one stroke per leg, with a gap from 68 to 72, or the trim would bridge the
        // space between the legs.
        p.stroke(45, bot - 4, 68, bot - 4, 5, kS);
        p.stroke(72, bot - 4, 95, bot - 4, 5, kS);
      }
      p.rrect(45, 218, 95, 228, 3, kS, 2);
      break;
    case p_faixa:
      if (saias) {
        p.stroke(40, bot - 12, 100, bot - 12, 3, kM);
        p.stroke(40, bot - 7, 100, bot - 7, 3, kM);
      } else
        for (double x : {47.0, 93.0}) {
          // d points from the outer seam towards the middle, so one pair of offsets serves both
          // legs: a wide stripe by the seam and a thinner one further in.
          double d = x < 70 ? 1 : -1;
          p.stroke(x + d * 0.5, 230, x + d * 1.5, bot - 3, 3, kM);
          p.stroke(x + d * 4.5, 230, x + d * 5.5, bot - 3, 2, kS);
        }
      break;
    case p_remendo:
      if (saias) {
        p.rrect(54, 240, 66, 252, 2, kS, 1.5);
        pontilhado(p, 55, 242, 65, 242, kO, 1);
      } else {
        // The knee is at 268 on long cuts. On shorts that end at 262 the patch moves up to 246 to
        // stay on the cloth.
        double ky = std::min(bot - 16, 268.0);
        p.rrect(51, ky - 6, 63, ky + 6, 2, kS, 1.5);
        p.rrect(77, ky - 2, 89, ky + 8, 2, kS, 1.5);
        pontilhado(p, 52, ky - 4, 62, ky - 4, kO, 1);
        pontilhado(p, 78, ky, 88, ky, kO, 1);
      }
      break;
    case p_rasgo:
      if (saias) {
        for (int i = 0; i < 7; ++i) p.oval(42 + i * 9.5, bot, 5, 3.5, kS, 1.5);
      } else {
        double ky = std::min(bot - 14, 272.0);
        for (double x : {57.0, 83.0}) {
          // Erasing opens a hole right through the painting. The two threads are stroked
          // afterwards, since the erasing would take them away.
          p.erase_oval(x, ky, 7, 3.5);
          p.stroke(x - 7, ky - 3, x + 7, ky - 3, 1.5, kW);
          p.stroke(x - 6, ky + 3, x + 6, ky + 3, 1.5, kW);
        }
      }
      break;
    case p_estrela: {
      const Pt pts[] = {{54, 244}, {84, 252}, {60, 272}, {80, 290}, {56, 298}, {88, 232}};
      // Stars that would touch the hem are left out: shorts ending at 262 keep the ones at 232,
      // 244 and 252.
      for (const Pt& q : pts)
        if (q.y < bot - 6) p.star(q.x, q.y, 5, kM);
      break;
    }
    default:
      break;
  }
  // Finish.
  if (f >= 1)
    for (double x : {52.0, 70.0, 88.0}) p.stroke(x, 218, x, 228, 2, kS);
  if (f >= 2 && !saias) {
    p.stroke(57, 246, 57, bot - 8, 1.5, kS);
    p.stroke(83, 246, 83, bot - 8, 1.5, kS);
  }
  if (f >= 3) {
    // A belt laid over the waistband, with a buckle on top. It covers the middle of the loops
    // drawn at level 1 and leaves their ends showing.
    p.rrect(45, 219, 95, 227, 2, kM, 0);
    p.rrect(64, 217, 76, 229, 2, kW, 1.5);
    p.rrect(67, 220, 73, 226, 1, kM, 0);
  }
  if (f >= 4) {
    // The stitching follows the side seams, which lean out by 8 units on skirts and run straight
    // down on trousers.
    pontilhado(p, 46, 232, 46 + (saias ? -8 : 0), bot - 4, kO, 1);
    pontilhado(p, 94, 232, 94 + (saias ? 8 : 0), bot - 4, kO, 1);
  }
  if (f >= 5) {
    p.oval(84, 240, 6, 6, kM, 1.5);
    p.star(84, 240, 4, kW);
    brilho(p, 56, 238, 4);
  }
}

// --- shoes ----------------------------------------------------------------------------

enum CorteSapato { tenis, bota, sandalia, cano_alto, mocassim, sapatilha, salto, botinha };
// The values are a shoe recipe's padrao, and nome_padrao_sapato lists its words in the same order.
enum PadraoSapato { s_liso, s_biqueira, s_faixa, s_cadarco, s_sola, s_tira, s_bolinha, s_estrela };

// The girl has six cuts and the boy five, in line with familia. Cut 0 is the sapatilha for her and
// the tenis for him.
CorteSapato corte_sapato(bool menina, int c) {
  static const CorteSapato boy[] = {tenis, bota, sandalia, cano_alto, mocassim};
  static const CorteSapato girl[] = {sapatilha, tenis, bota, sandalia, salto, botinha};
  return menina ? girl[c % 6] : boy[c % 5];
}

// The taller shoes start higher, at 274 or 284, to hold the shaft, and the heel gets extra room at
// the bottom for the part below the sole.
Box caixa_sapato(CorteSapato c) {
  switch (c) {
    case bota:
      return {30, 274, 80, 50};
    case cano_alto:
    case botinha:
      return {30, 284, 80, 40};
    case salto:
      return {32, 296, 76, 34};
    default:
      return {30, 296, 80, 30};
  }
}

void paint_sapato(Pen& p, bool menina, const Receita& r) {
  const CorteSapato c = corte_sapato(menina, r.corte);
  const int f = r.acabamento;
  const Rig& k = menina ? rig_menina() : rig_menino();
  const PadraoSapato pd = PadraoSapato(r.padrao);
  // Both shoes are painted the same way round the rig's foot points. The x positions follow the
  // foot, but the shaft heights such as 280 and 290 are fixed, so a rig with lower feet would have
  // longer shafts.
  for (Pt ft : {k.foot_l, k.foot_r}) {
    const double x = ft.x, y = ft.y;
    switch (c) {
      case bota:
        // The shaft goes first so that the foot's oval covers its lower edge, and the cuff is laid
        // over the top of the shaft last.
        p.rrect(x - 12, 280, x + 12, y + 2, 4, kB, 2.5);
        p.oval(x, y + 1, 16, 9, kB, 2.5);
        p.rrect(x - 12, 280, x + 12, 286, 3, kS, 1.5);
        break;
      case cano_alto:
      case botinha:
        p.rrect(x - 12, 290, x + 12, y + 2, 4, kB, 2.5);
        p.oval(x, y + 1, 15.5, 9, kB, 2.5);
        if (c == cano_alto) p.oval(x, 296, 4, 4, kW, 1.5);
        break;
      case sandalia:
        // The sandal is a dark sole with two straps across it. The straps come second, as they
        // pass over the foot.
        p.oval(x, y + 4, 15, 6, kS, 2);
        p.bar(x - 12, y - 2, x + 12, y - 2, 4, kB, 1.5);
        p.bar(x - 10, y + 3, x + 10, y + 3, 3.5, kB, 1.5);
        break;
      case mocassim:
        p.oval(x, y + 1, 15, 9, kB, 2.5);
        p.oval(x, y - 3, 8, 4, kS, 1);
        break;
      case sapatilha:
        p.oval(x, y + 1, 14, 8, kB, 2.5);
        p.oval(x, y - 4, 8, 3, kS, 0);
        break;
      case salto:
        // The heel is drawn before the shoe, which then hides its upper end.
        p.rrect(x - 2.5, y + 4, x + 2.5, y + 14, 1.5, kS, 1.5);
        forma(p,
              {{x - 12, y - 2},
               {x - 6, y - 7},
               {x + 6, y - 7},
               {x + 12, y - 2},
               {x + 8, y + 6},
               {x, y + 9},
               {x - 8, y + 6}},
              kB, 2.5);
        break;
      case tenis:
        p.oval(x, y, 15, 9, kB, 2.5);
        break;
    }
    // baixo marks shoes without a shaft. Laces and bands at fixed heights near 300 are drawn on a
    // shaft, so low shoes have to skip them.
    const bool baixo = c != bota && c != cano_alto && c != botinha;
    const double sole = y + (c == sandalia ? 8 : 6);
    // Trims.
    switch (pd) {
      case s_biqueira:
        if (c != sandalia) p.oval(x, y + 3, 10, 5, kS, 1.5);
        break;
      case s_faixa:
        // A sandal has no upper to carry a slanted band, so its front strap is coloured instead.
        if (c == sandalia)
          p.bar(x - 12, y - 2, x + 12, y - 2, 2, kM, 0);
        else
          p.stroke(x - 13, y + 1, x + 13, y - 3, 3, kM);
        break;
      case s_cadarco:
        for (int i = 0; i < 3; ++i)
          p.stroke(x - 4, y - 7 + i * 3.5, x + 4, y - 7 + i * 3.5, 1.8, kO);
        // On tall shoes the laces continue up the shaft as a zigzag.
        if (!baixo) p.path({{x - 4, 296}, {x + 4, 300}, {x - 4, 304}}, 1.8, kO);
        break;
      case s_sola:
        p.stroke(x - 14, sole, x + 14, sole, 4, kM);
        break;
      case s_tira:
        p.bar(x - 12, y - 5, x + 12, y - 5, 4, kS, 1.5);
        p.oval(x + 9, y - 5, 2, 2, kW, 1);
        break;
      case s_bolinha:
        // The middle dot sits 3 units lower than the outer two, so the row follows the rounded
        // toe.
        for (double dx : {-8.0, 0.0, 8.0}) p.oval(x + dx, y + (dx == 0 ? 2 : -1), 2, 2, kS, 0);
        break;
      case s_estrela:
        p.star(x, y, 4.5, kM);
        break;
      default:
        break;
    }
    // Finish.
    if (f >= 1 && c != sandalia) p.stroke(x - 13, sole - 1, x + 13, sole - 1, 2.5, kS);
    if (f >= 2 && !baixo) p.stroke(x - 11, 300, x + 11, 300, 2, kS);
    if (f >= 3) p.oval(x - 11, y - 1, 2, 2, kM, 0);
    if (f >= 4) pontilhado(p, x - 10, y + 2, x + 10, y + 2, kO, 1);
    if (f >= 5) brilho(p, x + 6, y - 4, 4);
  }
}

// --- hair ---------------------------------------------------------------------------------

// A head of hair as an outline: the top contour from left to right, then the
// lower edge (sideburns, fringe) back from right to left.
struct Cabeleira {
  std::vector<Pt> pts;
  // Bounds of the outline with 6 units to spare on each side for the stroke. There must be at
  // least one point, or the start values would give an inverted box; the two builders below supply
  // 66.
  Box caixa() const {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Pt& q : pts) {
      x0 = std::min(x0, q.x);
      y0 = std::min(y0, q.y);
      x1 = std::max(x1, q.x);
      y1 = std::max(y1, q.y);
    }
    return {x0 - 6, y0 - 6, x1 - x0 + 12, y1 - y0 + 12};
  }
};

// Boy's silhouettes: crew, spiky, quiff, curly, side part, mohawk, long, bowl.
enum CorteCabelo { curto, espetado, topete, cacheado, repartido, moicano, comprido, tigela };

// A row of rounded bumps between 0 and 1, one per period, with sharp valleys between them. Callers
// scale it and add it to a contour to get spikes, curls or a ragged fringe.
double onda(double x, double period) { return std::fabs(std::sin(x * M_PI / period)); }

// Builds the silhouette from the recipe alone. registrar_cabelos calls it for the box and the
// painter calls it again for the shape, so both must come to the same points.
Cabeleira cabelo_menino(const Receita& r) {
  const CorteCabelo c = CorteCabelo(r.corte % 8);
  const unsigned s = r.semente;
  const bool crespo = r.padrao == 2;
  // side and vol widen and raise the hair beyond a base of 50 by 47. The curly cut adds most in
  // both directions and the mohawk almost nothing, since its sides lie close to the head.
  double side = c == cacheado ? 14 : c == comprido ? 8 : c == moicano ? 2 : 5;
  double vol = c == cacheado ? 16 : c == tigela ? 8 : c == moicano ? 1 : 5;
  double rx = 50 + side, ry = 47 + vol;
  Cabeleira h;
  const double x0 = 70 - rx, x1 = 70 + rx;
  for (int i = 0; i <= 32; ++i) {
    double x = x0 + (x1 - x0) * i / 32, u = (x - 70) / rx;
    // The upper half of an ellipse centred on (70, 86). Rounding could push u slightly past 1 at
    // the ends, and the max keeps the square root from a negative number.
    double y = 86 - ry * std::sqrt(std::max(0.0, 1 - u * u));
    // The spikes are 10 units high at the crown. The same root makes them fade towards the sides,
    // where they would otherwise stick out by the ears.
    if (c == espetado) y -= 10 * onda(x + (s % 7), 13) * std::sqrt(std::max(0.0, 1 - u * u));
    // The quiff is a smooth hump 20 units high. The seed moves its peak between 56 and 64, a
    // little left of the middle.
    if (c == topete) y -= 20 * std::exp(-std::pow((x - 56 - (s % 9)) / 15, 2));
    if (c == cacheado || crespo) y -= 5 * onda(x, 9);
    h.pts.push_back({x, y});
  }
  // The lower edge: sideburns at the sides, the fringe over the brow.
  double burn = c == comprido ? 142 : c == cacheado ? 108 : c == tigela ? 92 : 96;
  double fr = c == tigela ? 64 : c == moicano ? 52 : 60;
  for (int i = 32; i >= 0; --i) {
    // The lower edge reuses the same x positions in reverse, so the ring closes without crossing
    // itself at the sides. Beyond rx - 9 it drops to the sideburns; between 36 and rx - 9 a curve
    // joins them to the fringe, and the division by rx - 45 makes that curve arrive exactly at
    // burn.
    double x = x0 + (x1 - x0) * i / 32, d = std::fabs(x - 70);
    double y;
    if (d > rx - 9)
      y = burn;
    else if (d > 36)
      y = fr + (burn - fr) * std::pow((d - 36) / (rx - 45), 1.6);
    else {
      y = fr;
      // Adding to y lowers the edge, so these waves hang down over the brow as locks of hair.
      if (c == curto || c == espetado) y += 7 * onda(x + 3, 11);
      // The parting falls to one side, chosen by bit 4 of the seed. With the bit set the edge runs
      // from 56 at x = 34 down to about 72 at x = 106, and without it the slope is mirrored.
      if (c == repartido)
        y = fr - 4 + (x - 34) * 0.22 * ((s >> 4) % 2 ? 1 : -1) + ((s >> 4) % 2 ? 0 : 16);
      if (c == topete) y = fr - 2 + 5 * onda(x, 16);
      if (c == cacheado || crespo) y += 5 * onda(x, 8);
      if (c == comprido) y = fr + 6 * onda(x, 18);
    }
    // The first limit keeps the fringe from hanging below the sideburns, and the second keeps the
    // lower edge at 50 or deeper so that it does not climb into the crown.
    y = std::min(y, burn);
    h.pts.push_back({x, std::max(y, 50.0)});
  }
  return h;
}

void paint_cabelo_menino(Pen& p, const Receita& r) {
  const CorteCabelo c = CorteCabelo(r.corte % 8);
  const int f = r.acabamento;
  const unsigned s = r.semente;
  Cabeleira h = cabelo_menino(r);
  // The silhouette is painted in the darker shade as cropped sides, and the crest stands over it
  // in the base grey. The crest is not part of h.pts, so its height has to be allowed for
  // separately in registrar_cabelos.
  if (c == moicano) {
    // Shaved sides under a tall crest.
    forma(p, h.pts, kS, 2.5);
    std::vector<Pt> crest;
    for (int i = 0; i <= 6; ++i)
      crest.push_back({56 + 28.0 * i / 6, i % 2 ? 30.0 : 12.0 + (i == 3 ? -4 : 0)});
    crest.push_back({86, 66});
    crest.push_back({54, 66});
    forma(p, crest, kB, 2.5);
  } else {
    forma(p, h.pts, kB, 3);
  }
  // Strands, curls and streaks over the mass.
  switch (r.padrao) {
    case 1:
      for (int i = 0; i < 4; ++i) {
        // Each strand takes its own three bits of the seed and moves 0 to 5 units to the right, so
        // the spacing looks irregular but stays the same for a key.
        double x = 36 + i * 20 + (s >> (i * 3)) % 6;
        p.path({{x, 44.0 + (i % 2) * 4}, {x + 6, 52}, {x + 8, 60}}, 2.5, kS);
      }
      break;
    case 2:
      for (int i = 0; i < 5; ++i) p.ring(34 + i * 18, 46 + (i % 2) * 8, 5, 4, 2, kS);
      break;
    case 3:
      forma(p, {{46, 42}, {62, 34}, {66, 40}, {52, 62}, {44, 60}}, kS, 0);
      break;
    default:
      p.path({{40, 40}, {56, 33}, {72, 35}}, 3, kS);
      break;
  }
  if (c == comprido) {
    p.stroke(26, 100, 24, 136, 3, kS);
    p.stroke(114, 100, 116, 136, 3, kS);
  }
  // A line across the hair just above the bowl cut's edge underlines its straight rim.
  if (c == tigela) p.stroke(24, 70, 116, 70, 2.5, kS);
  // Finish.
  if (f >= 1) p.path({{84, 34}, {100, 40}, {110, 52}}, 3, kS);
  // The shine is plain white without an outline, laid over the strands.
  if (f >= 2) p.oval(54, 42, 8, 4, kW, 0);
  if (f >= 3) p.path({{70, 38}, {76, 24}, {84, 22}}, 3, kO);
  if (f >= 4 && c != comprido) {
    p.stroke(22, 78, 30, 74, 2, kM);
    p.stroke(22, 84, 30, 80, 2, kM);
  }
  if (f >= 5) {
    brilho(p, 92, 36, 6);
    brilho(p, 42, 50, 4);
  }
}

// Girl's fringes: swept, straight bangs, curtain, heavy side, wispy, pixie,
// braided crown, top knot.
Cabeleira franja_menina(const Receita& r) {
  // Builds the front hair in the same way as cabelo_menino: upper contour from left to right, then
  // the hairline back. Box and painter both use it, so it must depend on the recipe alone.
  const int c = r.corte % 8;
  const unsigned s = r.semente;
  Cabeleira h;
  const double rx = 56, ry = 54;
  for (int i = 0; i <= 32; ++i) {
    // The 112 units from 14 to 126 are twice rx, so u runs from -1 to 1 and the contour meets the
    // ends of the ellipse.
    double x = 14 + 112.0 * i / 32, u = (x - 70) / rx;
    double y = 86 - ry * std::sqrt(std::max(0.0, 1 - u * u));
    if (c == 5) y -= 5 * onda(x, 10);
    h.pts.push_back({x, y});
  }
  const bool left = (s >> 5) % 2;
  for (int i = 32; i >= 0; --i) {
    double x = 14 + 112.0 * i / 32, d = std::fabs(x - 70);
    // Past 44 units from the middle the edge is at the side locks, and between 34 and 44 it rises
    // in a straight line from burn to 66. The short pixie cut has its side locks end at 96 instead
    // of 114.
    double burn = c == 5 ? 96 : 114, y;
    if (d > 44)
      y = burn;
    else if (d > 34)
      y = 66 + (burn - 66) * (d - 34) / 10;
    else {
      switch (c) {
        case 1:  // straight bangs
          y = 66;
          break;
        case 2:  // curtain: parted in the middle, sweeping to the sides
          // Highest at the parting, 48, and about 72 where the curtain meets the side locks.
          y = 48 + d * 0.7;
          break;
        case 3:  // heavy side sweep
          // The sweep falls from one temple to the other: with left set it goes from 76 at x = 36
          // to about 45 at x = 104, and otherwise the reverse.
          y = left ? 76 - (x - 36) * 0.45 : 46 + (x - 36) * 0.45;
          break;
        case 4:  // wispy
          y = 62 + 6 * onda(x, 7);
          break;
        case 5:  // pixie
          y = 60 + 6 * onda(x + 2, 12);
          break;
        case 6:  // braided crown: the hairline stays high
        case 7:
          y = 52 + d * 0.25;
          break;
        default:  // swept
          y = 70 - (x - 36) * 0.18 - 4 * onda(x, 18);
          break;
      }
    }
    h.pts.push_back({x, y});
  }
  return h;
}

void paint_franja(Pen& p, const Receita& r) {
  const int c = r.corte % 8, f = r.acabamento;
  Cabeleira h = franja_menina(r);
  // The knot is painted before the front hair, which covers its base. The band is added after the
  // hair so that it shows in front.
  if (c == 7) {
    p.oval(70, 28, 20, 17, kB, 3);
    p.ring(70, 28, 10, 8, 2.5, kS);
  }
  forma(p, h.pts, kB, 3);
  if (c == 6) {
    for (int i = 0; i < 7; ++i) {
      // Seven overlapping beads follow an arc from 0.12 to 0.88 of a half turn, which stops short
      // of the ears. The middle one lands at (70, 36), the top of the head.
      double a = M_PI * (0.12 + 0.76 * i / 6);
      double x = 70 - 50 * std::cos(a), y = 82 - 46 * std::sin(a);
      p.oval(x, y, 8, 6, kB, 2);
      p.stroke(x - 4, y - 2, x + 4, y + 2, 2, kS);
    }
  }
  if (c == 7) {
    p.rrect(58, 40, 82, 46, 3, kS, 1.5);
  }
  // Pattern 1 shows strands, and the other pattern a single sheen line. These are the two patterns
  // familia allows for this piece.
  if (r.padrao == 1)
    for (int i = 0; i < 3; ++i)
      p.path({{44.0 + i * 20, 44}, {50.0 + i * 20, 54}, {52.0 + i * 20, 62}}, 2.5, kS);
  else
    p.path({{44, 40}, {62, 34}, {80, 38}}, 3, kS);
  if (f >= 1) p.path({{96, 40}, {108, 52}, {114, 70}}, 3, kS);
  if (f >= 2) p.oval(56, 42, 9, 4, kW, 0);
  if (f >= 3) p.path({{24, 84}, {22, 100}, {24, 110}}, 2.5, kS);
  if (f >= 4) p.path({{116, 84}, {118, 100}, {116, 110}}, 2.5, kS);
  if (f >= 5) {
    brilho(p, 90, 38, 6);
    brilho(p, 40, 56, 4);
  }
}

// Girl's back hair: long, bob, wavy shoulder, very long, ponytail, pigtails,
// bun, curly cloud. Drawn under the body: what shows is round the head and
// shoulders.
enum CorteTras { longo, chanel, ondulado, longuissimo, rabo, marias, coque, volume };

// Boxes may start at negative coordinates. The bun reaches y = 12 - 22 = -10, so its box begins at
// -14, and the pigtails need the extra width on both sides.
Box caixa_tras(int c) {
  switch (c) {
    case chanel:
      return {6, 24, 128, 130};
    case longuissimo:
      return {4, 24, 132, 262};
    case rabo:
      return {6, 24, 150, 200};
    case marias:
      return {-14, 24, 168, 190};
    case coque:
      return {6, -14, 128, 156};
    case volume:
      return {-8, 14, 156, 190};
    default:
      return {6, 24, 128, 196};
  }
}

// Paints what hangs behind the head first, then the round of hair about the head, then the opening
// for the face, and adds the strands last. Wavy hair comes either from pattern 2 or from the
// ondulado cut itself.
void paint_tras(Pen& p, const Receita& r) {
  const int c = r.corte % 8, f = r.acabamento, pd = r.padrao;
  const unsigned s = r.semente;
  const bool ondas = pd == 2 || c == ondulado;
  // mass returns the outline of a curtain of hair between two corners, with eleven points along
  // the bottom edge so that the edge can wave.
  auto mass = [&](double x0, double y0, double x1, double y1) {
    std::vector<Pt> pts{{x0, y0}, {x1, y0}};
    const int n = 10;
    for (int i = 0; i <= n; ++i) {
      double x = x1 - (x1 - x0) * i / n;
      pts.push_back({x + (ondas && i > 0 && i < n ? 0 : 0), y1 + (ondas ? 6 * onda(x, 14) : 0)});
    }
    // For wavy hair the ring is built anew: down the right side in six steps, along the bottom and
    // up the left side. Each side swings by up to 4 units, in mirror image.
    if (ondas) {
      // Wavy sides.
      std::vector<Pt> out{{x0, y0}, {x1, y0}};
      for (int k = 1; k <= 6; ++k)
        out.push_back({x1 + 4 * std::sin(k * 1.7), y0 + (y1 - y0) * k / 6});
      // Starts at index 3 because 0 and 1 are the top corners and 2 is the lower right corner,
      // which the side points have just reached.
      for (std::size_t i = 3; i < pts.size(); ++i) out.push_back(pts[i]);
      for (int k = 6; k >= 1; --k)
        out.push_back({x0 - 4 * std::sin(k * 1.7), y0 + (y1 - y0) * k / 6});
      return out;
    }
    return pts;
  };
  switch (c) {
    case chanel:
      forma(p, mass(16, 80, 124, 146), kB, 3);
      break;
    case longuissimo:
      forma(p, mass(12, 80, 128, 278), kB, 3);
      break;
    case rabo:
      forma(p, {{110, 60}, {140, 80}, {150, 150}, {136, 214}, {126, 150}, {114, 100}}, kB, 3);
      for (int i = 0; i < 3; ++i) p.stroke(132 + i * 4, 100 + i * 20, 134 + i * 3, 180, 2.5, kS);
      p.rrect(108, 66, 124, 82, 4, kS, 2);
      break;
    case marias:
      // d turns the shape round for the second pigtail: the points with -d lean towards the head,
      // and the tie sits 12 units inwards, at x = 14 and 126.
      for (double x : {2.0, 138.0}) {
        double d = x < 70 ? -1 : 1;
        forma(p,
              {{x - d * 18, 80},
               {x + d * 4, 96},
               {x + d * 8, 150},
               {x, 206},
               {x - d * 10, 150},
               {x - d * 20, 100}},
              kB, 3);
        p.oval(x - d * 12, 92, 7, 7, kS, 2);
      }
      break;
    case coque:
      // The bun goes first, so the round of hair painted later overlaps its lower rim.
      p.oval(70, 12, 26, 22, kB, 3);
      p.ring(70, 12, 14, 11, 2.5, kS);
      forma(p, mass(20, 80, 120, 134), kB, 3);
      break;
    case volume:
      for (int i = 0; i < 9; ++i) {
        // Nine curls sit along the lower rim, from the right side at about (133, 88) through (70,
        // 180) to the left. The large oval painted next covers their inner halves and leaves a
        // scalloped border.
        double a = M_PI * (0.9 + 1.2 * i / 8);
        p.oval(70 + 66 * std::cos(a) * -1, 110 + 70 * std::sin(a) * -1, 22, 22, kB, 3);
      }
      p.oval(70, 110, 68, 86, kB, 3);
      for (int i = 0; i < 6; ++i) p.ring(30 + (i % 3) * 40, 140 + (i / 3) * 40, 6, 5, 2, kS);
      break;
    case ondulado:
      forma(p, mass(14, 80, 126, 176), kB, 3);
      break;
    default:
      forma(p, mass(14, 80, 126, 206), kB, 3);
      break;
  }
  p.oval(70, 84, 60, 58, kB, 3);
  // The face stays open: the head covers it on the figure, and the chest's
  // picture reads as hair round a face instead of a plate.
  p.erase_oval(70, 88, 45, 43);
  // Erasing removes paint without leaving an edge, so this ring redraws the rim of the opening.
  p.ring(70, 88, 45, 43, 2.5, kS);
  // Strands, braids and ties.
  double bottom = c == chanel ? 140 : c == longuissimo ? 270 : c == ondulado ? 170 : 200;
  // True for the four cuts whose mass hangs down to bottom. The strands, braids and ties below
  // measure from that edge and would float in empty space under the other cuts.
  bool mass_below = c != rabo && c != marias && c != coque && c != volume;
  if (pd == 1 && mass_below)
    for (double x : {30.0, 50.0, 90.0, 110.0})
      p.stroke(x, 120, x + (x - 70) * 0.05, bottom - 8, 2.5, kS);
  if (pd == 3) {
    // Braids are columns of beads 14 units apart on both sides. For the long cut bottom is 200,
    // which gives five beads a side, at 130 to 186.
    if (mass_below)
      for (double y = 130; y < bottom - 10; y += 14) {
        p.oval(28, y, 8, 6, kB, 2);
        p.oval(112, y, 8, 6, kB, 2);
      }
    else
      p.ring(70, 84, 50, 48, 3, kS);
  }
  // Every pattern also marks the crown, whatever the cut.
  if (pd == 1)
    for (double x : {46.0, 70.0, 94.0}) p.path({{x, 34}, {x + 4, 46}, {x + 2, 58}}, 2.5, kS);
  if (pd == 2)
    for (double x : {22.0, 118.0}) {
      p.ring(x, 96, 6, 5, 2.5, kS);
      p.ring(x, 112, 6, 5, 2.5, kS);
    }
  if (mass_below) {
    // Two lines near the outer edges suggest depth in the hanging part, ending 10 units above its
    // lower edge.
    p.stroke(30, 120, 28, bottom - 10, 3, kS);
    p.stroke(110, 120, 112, bottom - 10, 3, kS);
  }
  if (f >= 1) p.path({{40, 40}, {56, 32}, {74, 32}}, 3, kS);
  if (f >= 2 && mass_below) {
    // The ties are placed from the lower edge upwards, so they sit near the ends of the hair at
    // any length.
    p.rrect(22, bottom - 24, 34, bottom - 16, 3, kS, 1.5);
    p.rrect(106, bottom - 24, 118, bottom - 16, 3, kS, 1.5);
  }
  if (f >= 3) p.oval(50, 48, 10, 5, kW, 0);
  if (f >= 4) p.path({{96, 38}, {110, 52}, {118, 72}}, 3, kS);
  if (f >= 5) {
    brilho(p, 100, 44, 7);
    brilho(p, 30, 110, 5);
  }
  (void)s;
}

// --- faces ----------------------------------------------------------------------------------

// Never tinted: the face parts carry their own colours.
const Color kPupila = make_color_rgb(0x2B, 0x2B, 0x33);
// Five entries for the five values of an eye recipe's padrao. The first matches the pupil colour,
// and paint_olhos handles it apart as a plain dark eye.
const Color kIris[] = {make_color_rgb(0x2B, 0x2B, 0x33), make_color_rgb(0x8A, 0x55, 0x2A),
                       make_color_rgb(0x3F, 0x7F, 0xD0), make_color_rgb(0x3A, 0xA0, 0x5A),
                       make_color_rgb(0x8A, 0x4F, 0xC8)};

// Eyes: round, big, almond, sleepy, wink, sparkling; pupils dark, brown,
// blue, green, or violet stars.
void paint_olhos(Pen& p, const Rig& k, const Receita& r, bool menina) {
  // Draws each eye from the white outwards to the finish: white, iris, pupil, highlights, lid and
  // lashes. The shapes must keep this order, as each covers part of the one before.
  const int c = r.corte % 6, f = r.acabamento, pu = r.padrao % 5;
  for (int side = 0; side < 2; ++side) {
    Pt e = side ? k.eye_r : k.eye_l;
    const double dir = side ? 1 : -1;
    if (c == 4 && side == 1) {
      // The wink: a closed lid.
      p.path({{e.x - 9, e.y + 1}, {e.x, e.y - 5}, {e.x + 9, e.y + 1}}, 3, kO);
      if (f >= 3) p.stroke(e.x + 9, e.y + 1, e.x + 13, e.y - 3, 2, kO);
      continue;
    }
    double rx = menina ? 10 : 9, ry = menina ? 11 : 10;
    // The big and the sparkling cuts enlarge the white by 1.5 across and 2 down. The size is set
    // before the lid and lashes, which are placed from rx and ry.
    if (c == 1 || c == 5) {
      rx += 1.5;
      ry += 2;
    }
    if (c == 2) {
      forma(p,
            {{e.x - rx - 2, e.y + 1},
             {e.x - rx * 0.4, e.y - ry * 0.75},
             {e.x + rx * 0.5, e.y - ry * 0.8},
             {e.x + rx + 2, e.y - 1},
             {e.x + rx * 0.4, e.y + ry * 0.7},
             {e.x - rx * 0.5, e.y + ry * 0.7}},
            c_white, 1);
    } else {
      p.oval(e.x, e.y, rx, ry, c_white, 2);
    }
    // The iris is larger on the girl and largest on the sparkling cut. The almond shape is lower
    // than a full oval, so its iris shrinks by 0.85, for example from 7 to 5.95.
    double ir = (c == 5 ? 7.5 : menina ? 7 : 5.5) * (c == 2 ? 0.85 : 1);
    Color iris = kIris[pu];
    if (pu == 0) {
      p.oval(e.x + 1, e.y + 1, ir, ir + 0.5, kPupila, 0);
    } else {
      p.oval(e.x, e.y + 1, ir + 1, ir + 1.5, iris, 0);
      // Pattern 4 replaces the pupil with a yellow star, sized from the iris so that it stays
      // inside it.
      if (pu == 4)
        p.star(e.x, e.y + 1, ir * 0.7, make_color_rgb(0xFF, 0xE0, 0x60));
      else
        p.oval(e.x, e.y + 1, ir * 0.5, ir * 0.5, kPupila, 0);
    }
    // The highlight is offset the same way in both eyes, not mirrored, as light from one side
    // would fall.
    p.oval(e.x + 3, e.y - 2.5, 2.2, 2.2, c_white, 0);
    if (c == 5 || f >= 2) p.oval(e.x - 2.5, e.y + 3.5, 1.2, 1.2, c_white, 0);
    // Painted after the pupil and highlights so that the lid hides their upper part. Its colour is
    // fixed and does not follow the figure's skin.
    if (c == 3) {
      // Sleepy: a heavy lid across the top.
      forma(p,
            {{e.x - rx - 1, e.y - 1},
             {e.x - rx * 0.6, e.y - ry - 1},
             {e.x + rx * 0.6, e.y - ry - 1},
             {e.x + rx + 1, e.y - 1}},
            make_color_rgb(0xC8, 0x9A, 0x80), 1.5);
    }
    if (f >= 1)
      p.path({{e.x - rx + 2, e.y + ry - 1}, {e.x, e.y + ry + 1}, {e.x + rx - 2, e.y + ry - 1}}, 1.5,
             kS);
    // dir turns the two lashes outwards on either side. From here on the ornaments are placed
    // relative to rx and ry, so they keep clear of the larger eyes.
    if (f >= 3)
      for (int i = 0; i < 2; ++i)
        p.stroke(e.x + dir * (rx - 3 + i * 3), e.y - ry + 3 + i * 2, e.x + dir * (rx + 3 + i * 3),
                 e.y - ry - 1 + i * 2, 2, kO);
    if (f >= 4) brilho(p, e.x + dir * (rx + 6), e.y + 6, 3.5, make_color_rgb(0xFF, 0xE0, 0x60));
    if (f >= 5) brilho(p, e.x - dir * 2, e.y - ry - 5, 3, make_color_rgb(0xFF, 0xF4, 0xB0));
  }
}

// The four hair colours are picked by padrao, so an eyebrow recipe uses its cut for the shape and
// its pattern for the colour alone.
const Color kPelo[] = {make_color_rgb(0x4A, 0x2E, 0x1E), make_color_rgb(0x1E, 0x1A, 0x1E),
                       make_color_rgb(0xB8, 0x8A, 0x40), make_color_rgb(0x9A, 0x4A, 0x22)};

// Eyebrows: straight, thin arch, stern, worried, bushy (the girl's: arched,
// straight, thick arch, worried, flicked).
void paint_sobrancelhas(Pen& p, const Rig& k, const Receita& r, bool menina) {
  // The same cut number stands for a different shape on each figure, so most cases branch on
  // menina. familia gives both figures 5 cuts and 4 colours.
  const int c = r.corte % 5, f = r.acabamento;
  const Color col = kPelo[r.padrao % 4];
  for (int side = 0; side < 2; ++side) {
    Pt b = side ? k.brow_r : k.brow_l;
    const double d = side ? 1 : -1;  // outward
    // The brow reaches 9 units to either side of its anchor. in_x is the end near the nose, so
    // shapes written with in_x and out_x mirror themselves on the other side.
    double in_x = b.x - d * 9, out_x = b.x + d * 9;
    switch (c) {
      case 0:
        if (menina)
          p.path({{in_x, b.y + 1}, {b.x, b.y - 3}, {out_x, b.y}}, 3, col);
        else
          p.bar(in_x, b.y - 1, out_x, b.y + 1, 5, col, 0);
        break;
      case 1:
        if (menina)
          p.bar(in_x, b.y, out_x, b.y, 3.5, col, 0);
        else
          p.path({{in_x, b.y + 1}, {b.x, b.y - 3}, {out_x, b.y + 1}}, 3, col);
        break;
      case 2:
        if (menina)
          p.path({{in_x, b.y + 2}, {b.x - d * 2, b.y - 3}, {out_x, b.y + 1}}, 5, col);
        else
          p.bar(in_x, b.y + 3, out_x, b.y - 3, 6, col, 0);
        break;
      case 3:
        p.path({{in_x, b.y - 3}, {b.x, b.y - 1}, {out_x, b.y + 3}}, menina ? 3.5 : 4.5, col);
        break;
      default:
        if (menina) {
          p.path({{in_x, b.y + 1}, {b.x, b.y - 2}, {out_x + d * 2, b.y - 5}}, 3.5, col);
        } else {
          // Four short slanted strokes, each starting where the one before ended across the brow,
          // make the bushy edge.
          for (int i = 0; i < 4; ++i)
            p.stroke(in_x + d * i * 5, b.y + 2, in_x + d * (i * 5 + 5), b.y - 3 + (i % 2) * 2, 4,
                     col);
        }
        break;
    }
    if (f >= 2) p.stroke(in_x + d * 2, b.y - 1, b.x, b.y - 2, 1.2, shade(col, 0.35));
    // The boy's level 3 touch is a narrow slit erased from the brow, and the girl's is a dot at
    // its outer end.
    if (f >= 3 && !menina) p.erase_oval(b.x + d * 4, b.y, 1.2, 4);
    if (f >= 3 && menina) p.oval(out_x, b.y - 1, 1.4, 1.4, col, 0);
    if (f >= 4) brilho(p, out_x + d * 5, b.y - 5, 3, make_color_rgb(0xFF, 0xE0, 0x60));
  }
}

// Mouths: open smile, smile, grin, smirk, surprised, cool; closed, teeth or tongue.
const Color kBocaDentro = make_color_rgb(0xA8, 0x2A, 0x36),
            kLingua = make_color_rgb(0xF0, 0x80, 0x90);

// The pattern decides what shows in the mouth: 0 is the plain form, 1 favours the teeth and 2 the
// tongue. Cuts 1, 3 and 5 are closed mouths and share the default branch.
void paint_boca_menino(Pen& p, const Rig& k, const Receita& r) {
  const int c = r.corte % 6, v = r.padrao % 3, f = r.acabamento;
  const double x = k.mouth.x, y = k.mouth.y;
  switch (c) {
    case 0:
      forma(p, {{x - 11, y - 3}, {x + 11, y - 3}, {x + 8, y + 4}, {x, y + 8}, {x - 8, y + 4}},
            kBocaDentro, 2);
      // The open smile shows both tongue and teeth in its plain form; each variant leaves one of
      // them out.
      if (v != 1) p.oval(x, y + 4, 5, 2.5, kLingua, 0);
      if (v != 2) p.stroke(x - 9, y - 2, x + 9, y - 2, 2.5, c_white);
      break;
    case 2:
      forma(p, {{x - 14, y - 4}, {x + 14, y - 4}, {x + 10, y + 4}, {x, y + 7}, {x - 10, y + 4}},
            kBocaDentro, 2);
      // The grin has its upper teeth in every variant, and the pattern adds a tongue or a lower
      // row.
      p.rrect(x - 11, y - 3.5, x + 11, y + 1, 1, c_white, 0);
      p.stroke(x, y - 3.5, x, y + 1, 1, kS);
      if (v == 2) p.oval(x + 2, y + 6, 4, 3.5, kLingua, 1);
      if (v == 1) p.rrect(x - 9, y + 2, x + 9, y + 4.5, 1, c_white, 0);
      break;
    case 4:
      p.oval(x, y + 1, 6, 7, kBocaDentro, 2);
      if (v == 1) p.rrect(x - 4, y - 5, x + 4, y - 3, 1, c_white, 0);
      if (v == 2) p.oval(x, y + 4, 3.5, 2.5, kLingua, 0);
      break;
    default: {
      // The closed ones: a line with a curve; teeth or a tongue peeking.
      double lift = c == 1 ? 4 : c == 3 ? 0 : 0;
      // Three points for the smirk, with one corner raised, a flat line for the cool look, and
      // otherwise a smile whose middle lies 6 units below its corners.
      std::vector<Pt> line = c == 3 ? std::vector<Pt>{{x - 9, y}, {x + 2, y + 2}, {x + 10, y - 4}}
                             : c == 5
                                 ? std::vector<Pt>{{x - 8, y + 1}, {x + 8, y + 1}}
                                 : std::vector<Pt>{{x - 10, y - 2}, {x, y + lift}, {x + 10, y - 2}};
      // Teeth and tongue are painted before the line, so the lips close over them and they seem to
      // peek out.
      if (v == 1) p.rrect(x - 5, y - 1, x + 5, y + 3, 1, c_white, 1);
      if (v == 2) p.oval(x + 3, y + 4, 4, 4, kLingua, 1.2);
      // A light lip under the dark line, so it reads on every skin tone.
      p.path(line, 5, make_color_rgb(0xF2, 0x9A, 0xA4));
      // The dark line is 2.5 wide on a light one of 5, which leaves a rim of 1.25 on each side.
      p.path(line, 2.5, kBocaDentro);
      break;
    }
  }
  if (f >= 3) p.oval(x + 13, y - 3, 1.3, 1.3, shade(kBocaDentro, 0.3), 0);
  if (f >= 5) brilho(p, x - 15, y - 4, 3, make_color_rgb(0xFF, 0xF4, 0xB0));
}

// Five lip colours, one for each padrao of the girl's mouth.
const Color kBatom[] = {make_color_rgb(0xE0, 0x50, 0x78), make_color_rgb(0xD0, 0x28, 0x38),
                        make_color_rgb(0xF0, 0x70, 0x50), make_color_rgb(0xA0, 0x20, 0x60),
                        make_color_rgb(0xC8, 0x7A, 0x6A)};

// Girl's mouths: lips, smile with teeth, kiss, laugh, small smile, smirk, "o";
// in five lip colours.
void paint_boca_menina(Pen& p, const Rig& k, const Receita& r) {
  // The cut sets the shape and the pattern just the lip colour, unlike the boy's mouths, where the
  // pattern changes what is drawn.
  const int c = r.corte % 7, f = r.acabamento;
  const Color lip = kBatom[r.padrao % 5];
  const double x = k.mouth.x, y = k.mouth.y;
  switch (c) {
    case 0:
      forma(
          p,
          {{x - 9, y - 1}, {x, y + 1}, {x + 9, y - 1}, {x + 5, y + 5}, {x, y + 6}, {x - 5, y + 5}},
          lip, 1.5);
      break;
    case 1:
      forma(p, {{x - 11, y - 3}, {x + 11, y - 3}, {x + 7, y + 4}, {x, y + 7}, {x - 7, y + 4}}, lip,
            1.5);
      p.rrect(x - 8, y - 2, x + 8, y + 1.5, 1, c_white, 0);
      break;
    case 2:
      // Two outlined ovals make the puckered lips. The third has no outline and covers the lines
      // where they overlap.
      p.oval(x - 2.5, y, 4, 3.5, lip, 1.5);
      p.oval(x + 2.5, y, 4, 3.5, lip, 1.5);
      p.oval(x, y + 1, 4, 3, lip, 0);
      p.stroke(x - 2, y, x + 2, y, 1, shade(lip, -0.35));
      if (f >= 2) heart(p, x + 14, y - 6, 4, lip, 1);
      break;
    case 3:
      forma(p, {{x - 11, y - 4}, {x + 11, y - 4}, {x + 6, y + 6}, {x, y + 9}, {x - 6, y + 6}},
            kBocaDentro, 1.5);
      p.oval(x, y + 5, 5, 3, kLingua, 0);
      p.stroke(x - 10, y - 4, x + 10, y - 4, 2.5, lip);
      break;
    case 4:
      p.path({{x - 7, y - 1}, {x, y + 3}, {x + 7, y - 1}}, 3, lip);
      break;
    case 5:
      forma(p, {{x - 8, y + 1}, {x + 1, y + 2}, {x + 10, y - 3}, {x + 6, y + 4}, {x - 4, y + 5}},
            lip, 1.5);
      break;
    default:
      p.oval(x, y + 1, 5, 6, lip, 1.5);
      p.oval(x, y + 1, 2.5, 3.5, kBocaDentro, 0);
      break;
  }
  // A translucent shine on the lower lip. The thin smile of cut 4 and the round mouth of cut 6
  // have no surface for it there.
  if (c != 4 && c != 6) p.oval(x - 3, y + 3.5, 2, 1, c_white, 0, 0.6);
  if (f >= 3) p.oval(x + 12, y - 2, 1.3, 1.3, kO, 0);
  if (f >= 4) brilho(p, x - 13, y - 3, 3, make_color_rgb(0xFF, 0xF4, 0xB0));
  if (f >= 5) brilho(p, x + 2, y - 5, 2.5, c_white);
}

// Eyelashes: flick, three long, doll, winged liner, top and bottom; black,
// brown or plum.
const Color kCilio[] = {make_color_rgb(0x1E, 0x1A, 0x22), make_color_rgb(0x4A, 0x2E, 0x1E),
                        make_color_rgb(0x5A, 0x22, 0x5A)};

void paint_cilios(Pen& p, const Rig& k, const Receita& r) {
  // Cut and colour are independent: five lash styles in three colours. The box registered for this
  // piece is larger than that of the eyes, as lashes and sparkles reach beyond them.
  const int c = r.corte % 5, f = r.acabamento;
  const Color col = kCilio[r.padrao % 3];
  for (int side = 0; side < 2; ++side) {
    Pt e = side ? k.eye_r : k.eye_l;
    // d points outwards, away from the nose, so each style is written once and mirrored by the
    // sign.
    const double d = side ? 1 : -1;
    // The upper lid line every style sits on.
    p.path({{e.x + d * 11, e.y - 4}, {e.x + d * 4, e.y - 11}, {e.x - d * 6, e.y - 11}}, 2.5, col);
    switch (c) {
      case 0:
        p.stroke(e.x + d * 10, e.y - 6, e.x + d * 17, e.y - 11, 2.5, col);
        p.stroke(e.x + d * 7, e.y - 9, e.x + d * 12, e.y - 15, 2.5, col);
        break;
      case 1:
        // The roots are 4 units apart and the tips 7, so the three lashes fan outwards: they start
        // at 2, 6 and 10 and end at 4, 11 and 18.
        for (int i = 0; i < 3; ++i)
          p.stroke(e.x + d * (2 + i * 4), e.y - 11 + i, e.x + d * (4 + i * 7), e.y - 19 + i * 2, 2,
                   col);
        break;
      case 2:
        // Five short lashes spread over the whole lid, with roots from -5 to 11 and tips from -6
        // to 14.
        for (int i = 0; i < 5; ++i)
          p.stroke(e.x + d * (-5 + i * 4), e.y - 11, e.x + d * (-6 + i * 5), e.y - 16, 1.8, col);
        break;
      case 3:
        forma(p, {{e.x + d * 8, e.y - 7}, {e.x + d * 19, e.y - 12}, {e.x + d * 11, e.y - 3}}, col,
              0);
        break;
      default:
        p.stroke(e.x + d * 10, e.y - 6, e.x + d * 16, e.y - 10, 2.5, col);
        // The lower lashes start 10 units below the eye's centre and point down, fanning a little
        // like the upper ones.
        for (int i = 0; i < 3; ++i)
          p.stroke(e.x + d * (-4 + i * 5), e.y + 10, e.x + d * (-5 + i * 6), e.y + 14, 1.6, col);
        break;
    }
    if (f >= 2) p.stroke(e.x + d * 11, e.y - 4, e.x + d * 15, e.y - 2, 2, col);
    if (f >= 3) p.oval(e.x + d * 15, e.y + 8, 1.5, 1.5, make_color_rgb(0xFF, 0xC9, 0x28), 0);
    if (f >= 4) brilho(p, e.x + d * 18, e.y - 16, 3, make_color_rgb(0xFF, 0xE0, 0x60));
  }
}

// The painters keep references to the two rigs, so rig_menino and rig_menina must return objects
// that live as long as the registered images. The recipe and the paint function are copied into
// each painter instead, since the variables of this loop are gone when it runs.
void registrar_rostos() {
  const Rig& b = rig_menino();
  const Rig& g = rig_menina();
  auto each = [](Peca pc, Box box, std::function<void(Pen&, const Receita&)> paint) {
    // Keys count from 1, as in the catalogue. One box serves all keys of a piece, so it must hold
    // the largest cut together with its finish.
    for (int k = 1; k <= chaves_com_imagem(pc); ++k) {
      Receita r = receita(pc, k);
      register_item(pc, k, box, [r, paint](Pen& p, int) { paint(p, r); });
    }
  };
  // The girl's eyes, brows and mouth use boxes of the same size as the boy's, set 2 units lower.
  each(Peca::olho, {30, 70, 80, 38},
       [&b](Pen& p, const Receita& r) { paint_olhos(p, b, r, false); });
  each(Peca::olho_m, {30, 72, 80, 38},
       [&g](Pen& p, const Receita& r) { paint_olhos(p, g, r, true); });
  each(Peca::sobrancelha, {30, 58, 80, 24},
       [&b](Pen& p, const Receita& r) { paint_sobrancelhas(p, b, r, false); });
  each(Peca::sobrancelha_m, {30, 60, 80, 24},
       [&g](Pen& p, const Receita& r) { paint_sobrancelhas(p, g, r, true); });
  each(Peca::boca, {50, 104, 40, 26},
       [&b](Pen& p, const Receita& r) { paint_boca_menino(p, b, r); });
  each(Peca::boca_m, {50, 106, 40, 26},
       [&g](Pen& p, const Receita& r) { paint_boca_menina(p, g, r); });
  each(Peca::cilios_m, {28, 66, 84, 44}, [&g](Pen& p, const Receita& r) { paint_cilios(p, g, r); });
}

// --- accessories -----------------------------------------------------------------------------

// Accessories are never tinted: each has its own colours, drawn one by one
// so it reads at the chest's size.
namespace cor {
// Named colours for the accessories, brought into the two lists by a using directive. They stay in
// their own namespace because short names such as rosa and azul would be easy to collide with.
const Color preto = make_color_rgb(0x22, 0x22, 0x2A), ouro = make_color_rgb(0xFF, 0xC9, 0x28),
            ouro_esc = make_color_rgb(0xE5, 0x9A, 0x00),
            vermelho = make_color_rgb(0xE5, 0x39, 0x35), azul = make_color_rgb(0x2F, 0x6F, 0xE0),
            verde = make_color_rgb(0x2E, 0xBD, 0x59), rosa = make_color_rgb(0xF0, 0x6E, 0xAA),
            roxo = make_color_rgb(0x8A, 0x4F, 0xC8), marrom = make_color_rgb(0x8A, 0x55, 0x2A),
            laranja = make_color_rgb(0xFF, 0x8A, 0x00), ciano = make_color_rgb(0x21, 0xC7, 0xE8),
            branco = make_color_rgb(0xFA, 0xFA, 0xFA), prata = make_color_rgb(0xC9, 0xD1, 0xDC),
            palha = make_color_rgb(0xE8, 0xC8, 0x7A), creme = make_color_rgb(0xFF, 0xF1, 0xD8),
            cinza = make_color_rgb(0x9A, 0xA0, 0xA8);
}  // namespace cor

// Two lenses joined by a bridge, with the arms to the ears.
void armacao(Pen& p, const Rig& k, double rx, double ry, Color frame, Color lens, double lens_alpha,
             double w = 3.5) {
  // The lens goes first and the ring over its edge. The bridge and the arms start at rx from the
  // eye centres, so a wider lens shortens the bridge and moves the arms out.
  for (Pt e : {k.eye_l, k.eye_r}) {
    p.oval(e.x, e.y, rx, ry, lens, 0, lens_alpha);
    p.ring(e.x, e.y, rx + 1, ry + 1, w, frame);
  }
  p.stroke(k.eye_l.x + rx, k.eye_l.y - 3, k.eye_r.x - rx, k.eye_r.y - 3, 3, frame);
  p.stroke(k.eye_l.x - rx, k.eye_l.y - 3, k.eye_l.x - rx - 8, k.eye_l.y - 5, 3, frame);
  p.stroke(k.eye_r.x + rx, k.eye_r.y - 3, k.eye_r.x + rx + 8, k.eye_r.y - 5, 3, frame);
}

// A small animal's face: eyes, nose and smile on a round head.
void focinho(Pen& p, double x, double y, double r, Color fur, Color nose = cor::preto) {
  // Every measure is a fraction of r, so one face serves animals of different sizes: with r = 20
  // the eyes lie 7.6 from the middle. The ears belong to the caller, and ears that should seem to
  // grow from behind the head have to be drawn before this call.
  p.oval(x, y, r, r * 0.88, fur, 2.5);
  p.oval(x - r * 0.38, y - r * 0.1, r * 0.14, r * 0.17, cor::preto, 0);
  p.oval(x + r * 0.38, y - r * 0.1, r * 0.14, r * 0.17, cor::preto, 0);
  p.oval(x - r * 0.33, y - r * 0.18, r * 0.05, r * 0.05, c_white, 0);
  p.oval(x + r * 0.43, y - r * 0.18, r * 0.05, r * 0.05, c_white, 0);
  p.oval(x, y + r * 0.22, r * 0.13, r * 0.1, nose, 0);
  p.path({{x - r * 0.2, y + r * 0.38}, {x, y + r * 0.45}, {x + r * 0.2, y + r * 0.38}}, 1.5, kO);
}

// A sitting body beside the right foot, paws in front.
void corpinho(Pen& p, double x, double y, double rx, double ry, Color fur, Color belly) {
  // The belly and paws scale with rx and ry. Callers paint the body before the head so that the
  // head overlaps it.
  p.oval(x, y, rx, ry, fur, 2.5);
  p.oval(x, y + ry * 0.15, rx * 0.55, ry * 0.6, belly, 0);
  p.oval(x - rx * 0.45, y + ry * 0.9, rx * 0.3, ry * 0.22, fur, 2);
  p.oval(x + rx * 0.45, y + ry * 0.9, rx * 0.3, ry * 0.22, fur, 2);
}

// A cap's dome over the head, visor in front.
void bone(Pen& p, Color crown, Color visor) {
  // Seventeen points trace half an ellipse whose top is at 62 - 38 = 24. The visor is painted last
  // and hides the straight lower edge of the dome.
  std::vector<Pt> dome;
  for (int i = 0; i <= 16; ++i) {
    double a = M_PI * i / 16;
    dome.push_back({70 - 52 * std::cos(a), 62 - 38 * std::sin(a)});
  }
  forma(p, dome, crown, 3);
  p.stroke(70, 26, 70, 60, 2, shade(crown, -0.25));
  p.oval(70, 25, 4, 3, visor, 2);
  forma(p, {{16, 60}, {124, 60}, {114, 70}, {26, 70}}, visor, 2.5);
}

// Room for a pet at the figure's side, from 98 to 174 across and 226 to 330 down. Taller animals
// bring their own box.
constexpr Box kCaixaPet{98, 226, 76, 104};
// Starts above zero height, at -6, because pompoms and horns rise over the head.
constexpr Box kCaixaChapeu{4, -6, 132, 84};

struct Acessorio {
  // n is the accessory's number, from which the image name and the slot are found. An empty paint
  // means that the kit draws this accessory itself and no box is needed.
  int n;
  const char* nome;
  Box caixa;
  std::function<void(Pen&, const Rig&)> paint;
};

// The entries are in rising order of number, and the last one must stay the highest, as
// ultimo_acessorio reads it from the end. Each painter uses the rig just where it has to follow
// the eyes, mouth or head; the others have fixed positions.
std::vector<Acessorio> acessorios_menino() {
  using namespace cor;
  return {
      // Glasses (1 is the kit's plain pair).
      {1, "oculos", {}, nullptr},
      {2,
       "oculos escuros",
       {26, 74, 88, 34},
       [](Pen& p, const Rig& k) {
         // The lenses are nearly opaque at 0.92, and the small white stroke added to each gives
         // them their shine.
         armacao(p, k, 13, 10, preto, preto, 0.92, 4);
         for (Pt e : {k.eye_l, k.eye_r}) p.stroke(e.x - 6, e.y - 4, e.x - 1, e.y - 7, 2.5, c_white);
       }},
      {3,
       "oculos redondos",
       {26, 74, 88, 34},
       [](Pen& p, const Rig& k) {
         armacao(p, k, 11, 11, ouro_esc, make_color_rgb(0xE6, 0xF4, 0xFF), 0.3, 2.5);
       }},
      {4,
       "oculos 3d",
       {26, 74, 88, 34},
       [](Pen& p, const Rig& k) {
         p.rrect(k.eye_l.x - 16, k.eye_l.y - 11, k.eye_r.x + 16, k.eye_r.y + 10, 4, branco, 2.5);
         p.rrect(k.eye_l.x - 12, k.eye_l.y - 7, k.eye_l.x + 11, k.eye_l.y + 7, 3, vermelho, 0);
         p.rrect(k.eye_r.x - 11, k.eye_r.y - 7, k.eye_r.x + 12, k.eye_r.y + 7, 3, ciano, 0);
       }},
      {5,
       "oculos de estrela",
       {20, 66, 100, 48},
       [](Pen& p, const Rig& k) {
         p.stroke(k.eye_l.x + 12, k.eye_l.y - 3, k.eye_r.x - 12, k.eye_r.y - 3, 3, ouro_esc);
         // The stars are painted in one pass and the lenses in a second, so no star can cover a
         // lens of its neighbour.
         for (Pt e : {k.eye_l, k.eye_r}) p.star(e.x, e.y, 17, ouro);
         for (Pt e : {k.eye_l, k.eye_r}) p.oval(e.x, e.y + 1, 6, 5, roxo, 0, 0.85);
       }},
      // Hats.
      {6, "bone", kCaixaChapeu,
       [](Pen& p, const Rig&) { bone(p, vermelho, shade(vermelho, -0.3)); }},
      {7, "gorro", kCaixaChapeu,
       [](Pen& p, const Rig&) {
         std::vector<Pt> dome;
         for (int i = 0; i <= 16; ++i) {
           double a = M_PI * i / 16;
           dome.push_back({70 - 54 * std::cos(a), 60 - 46 * std::sin(a)});
         }
         forma(p, dome, azul, 3);
         // Nine ribs from x = 30 to 110 follow the curve of the dome: the middle one starts at 30
         // and the outermost at 42. They end at 52, under the brim that is painted next.
         for (double x = 30; x < 112; x += 10)
           p.stroke(x, 30 + std::fabs(x - 70) * 0.3, x, 52, 2, shade(azul, -0.25));
         p.rrect(14, 50, 126, 66, 6, shade(azul, 0.3), 2.5);
         p.oval(70, 8, 11, 11, branco, 2.5);
       }},
      {8, "chapeu de cowboy", kCaixaChapeu,
       [](Pen& p, const Rig&) {
         // The brim comes first, the crown stands on it, and the band and star lie on the crown.
         p.oval(70, 60, 66, 12, marrom, 3);
         forma(p, {{32, 60}, {38, 18}, {58, 24}, {70, 16}, {82, 24}, {102, 18}, {108, 60}}, marrom,
               3);
         p.rrect(34, 46, 106, 56, 2, shade(marrom, -0.35), 0);
         p.star(70, 51, 5, ouro);
       }},
      {9, "chapeu pirata", kCaixaChapeu,
       [](Pen& p, const Rig&) {
         forma(p, {{8, 62}, {30, 22}, {70, 10}, {110, 22}, {132, 62}, {70, 50}}, preto, 3);
         p.stroke(20, 56, 120, 56, 3, ouro);
         p.oval(70, 32, 9, 8, branco, 1.5);
         p.oval(66, 31, 2, 2, preto, 0);
         p.oval(74, 31, 2, 2, preto, 0);
         p.stroke(60, 44, 80, 38, 2.5, branco);
         p.stroke(60, 38, 80, 44, 2.5, branco);
       }},
      {10, "capacete viking", kCaixaChapeu,
       [](Pen& p, const Rig&) {
         // The horns are painted before the dome, which covers their roots.
         forma(p, {{28, 44}, {10, 30}, {8, 4}, {22, 26}, {34, 34}}, creme, 2.5);
         forma(p, {{112, 44}, {130, 30}, {132, 4}, {118, 26}, {106, 34}}, creme, 2.5);
         std::vector<Pt> dome;
         for (int i = 0; i <= 16; ++i) {
           double a = M_PI * i / 16;
           dome.push_back({70 - 50 * std::cos(a), 62 - 40 * std::sin(a)});
         }
         forma(p, dome, prata, 3);
         p.rrect(18, 54, 122, 64, 3, ouro_esc, 2);
         p.stroke(70, 24, 70, 54, 5, ouro_esc);
         for (double x : {34.0, 52.0, 88.0, 106.0}) p.oval(x, 59, 2, 2, ouro, 0);
       }},
      // Middle: round the head.
      {11,
       "fones de ouvido",
       {2, 22, 136, 96},
       [](Pen& p, const Rig&) {
         // Two rings on the same path: the grey one is 3 wide over a black one of 7, leaving a
         // black border of 2 on each side.
         p.ring(70, 80, 56, 52, 7, preto);
         p.ring(70, 80, 56, 52, 3, cinza);
         for (double x : {16.0, 124.0}) {
           p.rrect(x - 11, 74, x + 11, 112, 8, vermelho, 2.5);
           p.rrect(x - 5, 82, x + 5, 104, 4, shade(vermelho, -0.3), 0);
         }
       }},
      {12,
       "faixa esportiva",
       {16, 46, 108, 28},
       [](Pen& p, const Rig&) {
         forma(p,
               {{20, 58},
                {44, 52},
                {70, 50},
                {96, 52},
                {120, 58},
                {120, 68},
                {96, 62},
                {70, 60},
                {44, 62},
                {20, 68}},
               branco, 2.5);
         p.stroke(22, 62, 118, 62, 3, vermelho);
         p.star(70, 56, 4, azul);
       }},
      {13,
       "bandana",
       {6, 22, 134, 60},
       [](Pen& p, const Rig&) {
         std::vector<Pt> dome;
         for (int i = 0; i <= 16; ++i) {
           double a = M_PI * i / 16;
           dome.push_back({70 - 52 * std::cos(a), 64 - 36 * std::sin(a)});
         }
         forma(p, dome, azul, 3);
         // Eight dots in two rows of four. The second row is 14 lower and shifted by 12, half the
         // spacing, so it starts at (46, 54).
         for (int i = 0; i < 8; ++i)
           p.oval(34 + (i % 4) * 24 + (i / 4) * 12, 40 + (i / 4) * 14, 2.5, 2.5, branco, 0);
         forma(p, {{118, 56}, {138, 48}, {134, 64}}, azul, 2.5);
         forma(p, {{118, 60}, {134, 76}, {124, 78}}, azul, 2.5);
       }},
      {14,
       "coroa",
       {24, 2, 92, 56},
       [](Pen& p, const Rig&) {
         forma(p,
               {{32, 52},
                {30, 14},
                {48, 32},
                {60, 8},
                {70, 28},
                {80, 8},
                {92, 32},
                {110, 14},
                {108, 52}},
               ouro, 3);
         p.rrect(32, 44, 108, 52, 2, ouro_esc, 0);
         p.oval(70, 40, 5, 5, vermelho, 1.5);
         p.oval(50, 42, 3.5, 3.5, azul, 1.5);
         p.oval(90, 42, 3.5, 3.5, verde, 1.5);
         // These four points repeat the tall tips of the outline above, so a change to the crown's
         // shape needs the same change here.
         for (Pt t : {Pt{30, 14}, Pt{60, 8}, Pt{80, 8}, Pt{110, 14}})
           p.oval(t.x, t.y, 3, 3, branco, 1.5);
       }},
      {15,
       "antenas",
       {22, -8, 96, 60},
       [](Pen& p, const Rig&) {
         // The ring is a full oval round the head, but the box ends at y = 52 and takes in its
         // upper part alone, which serves as the headband.
         p.ring(70, 74, 50, 44, 5, verde);
         for (double d : {-1.0, 1.0}) {
           p.path({{70 + d * 22, 36}, {70 + d * 28, 18}, {70 + d * 34, 6}}, 3, preto);
           p.oval(70 + d * 34, 4, 7, 7, verde, 2.5);
           p.oval(70 + d * 32, 2, 2, 2, branco, 0);
         }
       }},
      {16,
       "aureola",
       {24, -6, 92, 34},
       [](Pen& p, const Rig&) {
         // The bright ring of 5 lies on a darker one of 9, which shows as an edge of 2 on either
         // side.
         p.ring(70, 12, 38, 9, 9, ouro_esc);
         p.ring(70, 12, 38, 9, 5, ouro);
         brilho(p, 104, 4, 6, make_color_rgb(0xFF, 0xF4, 0xB0));
       }},
      // Top: on the face.
      {17,
       "bigode",
       {48, 104, 44, 20},
       [](Pen& p, const Rig& k) {
         // The moustache is anchored 7 units above the mouth, so it follows the rig. Its outline
         // is symmetrical about x.
         double x = k.mouth.x, y = k.mouth.y - 7;
         forma(p,
               {{x, y - 2},
                {x - 8, y - 4},
                {x - 16, y},
                {x - 20, y - 4},
                {x - 18, y + 4},
                {x - 8, y + 4},
                {x, y + 1},
                {x + 8, y + 4},
                {x + 18, y + 4},
                {x + 20, y - 4},
                {x + 16, y},
                {x + 8, y - 4}},
               make_color_rgb(0x2A, 0x1A, 0x12), 2);
         p.stroke(x - 15, y - 1, x - 6, y - 2, 1.5, make_color_rgb(0x7A, 0x5A, 0x44));
         p.stroke(x + 6, y - 2, x + 15, y - 1, 1.5, make_color_rgb(0x7A, 0x5A, 0x44));
       }},
      {18,
       "pirulito",
       {60, 96, 74, 46},
       [](Pen& p, const Rig& k) {
         double x = k.mouth.x + 4, y = k.mouth.y + 2;
         // The stick starts at the corner of the mouth and rises to the right; the sweet is
         // painted over its far end.
         p.bar(x, y, x + 36, y - 8, 3, branco, 1.5);
         p.oval(x + 44, y - 12, 12, 12, rosa, 2.5);
         p.ring(x + 44, y - 12, 7, 7, 3, branco);
         p.ring(x + 44, y - 12, 2.5, 2.5, 2, branco);
       }},
      {19,
       "bola de chiclete",
       {46, 100, 48, 40},
       [](Pen& p, const Rig& k) {
         // Slightly see-through and centred just below the mouth, which it hides almost
         // completely.
         p.oval(k.mouth.x, k.mouth.y + 4, 17, 15, make_color_rgb(0xFF, 0x9C, 0xC8), 2, 0.95);
         p.oval(k.mouth.x - 6, k.mouth.y - 2, 5, 3, branco, 0, 0.8);
       }},
      {20,
       "nariz de palhaco",
       {56, 92, 28, 28},
       [](Pen& p, const Rig& k) {
         p.oval(k.head.x, k.head.y + 19, 10, 10, vermelho, 2.5);
         p.oval(k.head.x - 3, k.head.y + 15, 3, 2.5, branco, 0, 0.8);
       }},
      // Pets, sitting by the right foot.
      {21, "cachorrinho", kCaixaPet,
       [](Pen& p, const Rig&) {
         corpinho(p, 136, 300, 20, 22, marrom, creme);
         // The ears go between body and head, so the head overlaps their inner edges.
         p.oval(114, 256, 8, 14, shade(marrom, -0.3), 2);
         p.oval(158, 256, 8, 14, shade(marrom, -0.3), 2);
         focinho(p, 136, 262, 20, marrom);
         // The light muzzle covers the nose that focinho has just drawn, so a new nose is painted
         // on top of it.
         p.oval(136, 270, 8, 5, creme, 0);
         p.oval(136, 267, 3, 2.5, preto, 0);
         p.rrect(124, 280, 148, 285, 2, vermelho, 1.5);
       }},
      {22, "gatinho", kCaixaPet,
       [](Pen& p, const Rig&) {
         // The tail comes first and disappears behind the body.
         p.path({{154, 314}, {166, 300}, {164, 282}}, 5, laranja);
         corpinho(p, 136, 302, 18, 20, laranja, creme);
         forma(p, {{120, 256}, {122, 238}, {132, 250}}, laranja, 2.5);
         forma(p, {{152, 256}, {150, 238}, {140, 250}}, laranja, 2.5);
         focinho(p, 136, 264, 19, laranja, rosa);
         for (double d : {-1.0, 1.0}) {
           p.stroke(136 + d * 8, 269, 136 + d * 20, 266, 1.2, kO);
           p.stroke(136 + d * 8, 271, 136 + d * 20, 273, 1.2, kO);
         }
       }},
      {23, "papagaio", kCaixaPet,
       [](Pen& p, const Rig&) {
         p.stroke(112, 318, 164, 318, 5, marrom);
         forma(p, {{136, 300}, {130, 326}, {142, 326}}, azul, 2);
         // The bird is stacked from back to front: perch, tail, body, wing, head, beak and eye.
         p.oval(136, 286, 16, 22, verde, 2.5);
         p.oval(146, 288, 8, 14, make_color_rgb(0x1E, 0x8A, 0x40), 2);
         p.oval(136, 258, 14, 13, vermelho, 2.5);
         forma(p, {{124, 258}, {114, 264}, {124, 268}}, ouro, 1.5);
         p.oval(132, 254, 3, 3, branco, 1);
         p.oval(132, 254, 1.4, 1.4, preto, 0);
       }},
      {24, "tartaruga", kCaixaPet,
       [](Pen& p, const Rig&) {
         p.oval(112, 306, 9, 8, verde, 2.5);
         p.oval(109, 304, 1.8, 1.8, preto, 0);
         for (double x : {124.0, 154.0}) p.oval(x, 318, 6, 5, verde, 2);
         std::vector<Pt> shell;
         // The shell is half an ellipse standing on y = 316. Head and feet were painted before it
         // and show from underneath.
         for (int i = 0; i <= 12; ++i) {
           double a = M_PI * i / 12;
           shell.push_back({140 - 26 * std::cos(a), 316 - 26 * std::sin(a)});
         }
         forma(p, shell, make_color_rgb(0x3E, 0x8E, 0x3A), 3);
         for (Pt h : {Pt{140, 302}, Pt{126, 310}, Pt{154, 310}})
           p.oval(h.x, h.y, 6, 5, make_color_rgb(0x9C, 0xD6, 0x5A), 1.5);
       }},
      {25, "dinossauro", kCaixaPet,
       [](Pen& p, const Rig&) {
         forma(p, {{152, 300}, {168, 320}, {148, 314}}, verde, 2.5);
         corpinho(p, 140, 300, 18, 22, verde, make_color_rgb(0xC8, 0xF0, 0x7A));
         // Four spines run down the back, each 10 lower and 2 further right than the one above.
         // The head is painted afterwards and overlaps the first.
         for (int i = 0; i < 4; ++i)
           forma(p,
                 {{150 + i * 2.0, 270 + i * 10.0},
                  {160 + i * 2.0, 274 + i * 10.0},
                  {152 + i * 2.0, 280 + i * 10.0}},
                 laranja, 1.5);
         p.oval(132, 262, 18, 14, verde, 2.5);
         p.oval(126, 258, 3.5, 4, branco, 1);
         p.oval(126, 259, 1.8, 2, preto, 0);
         p.path({{118, 268}, {126, 272}, {138, 270}}, 2, kO);
         forma(p, {{122, 270}, {124, 274}, {126, 270}}, branco, 0);
       }},
  };
}

// Same rules as the boy's list, with numbers running up to 27 here. Number 28 is added by
// lista_acessorios.
std::vector<Acessorio> acessorios_menina() {
  using namespace cor;
  return {
      {1, "oculos gatinho", {}, nullptr},
      {2,
       "oculos de coracao",
       {20, 70, 100, 44},
       [](Pen& p, const Rig& k) {
         // The bridge is drawn before the hearts, so its ends vanish under them.
         p.stroke(k.eye_l.x + 12, k.eye_l.y - 3, k.eye_r.x - 12, k.eye_r.y - 3, 3, vermelho);
         for (Pt e : {k.eye_l, k.eye_r}) {
           heart(p, e.x, e.y - 1, 15, vermelho, 2);
           // A smaller heart without an outline is the dark lens, and the red left round it reads
           // as the frame.
           heart(p, e.x, e.y - 1, 10, make_color_rgb(0x7A, 0x10, 0x30), 0);
           p.oval(e.x - 4, e.y - 5, 2.5, 1.8, branco, 0, 0.8);
         }
       }},
      {3,
       "oculos redondos",
       {26, 76, 88, 36},
       [](Pen& p, const Rig& k) {
         armacao(p, k, 13, 13, roxo, make_color_rgb(0xF0, 0xE4, 0xFF), 0.35, 3.5);
       }},
      {4,
       "oculos de estrela",
       {18, 68, 104, 50},
       [](Pen& p, const Rig& k) {
         p.stroke(k.eye_l.x + 12, k.eye_l.y - 3, k.eye_r.x - 12, k.eye_r.y - 3, 3, ouro_esc);
         for (Pt e : {k.eye_l, k.eye_r}) p.star(e.x, e.y, 18, ouro);
         for (Pt e : {k.eye_l, k.eye_r}) p.oval(e.x, e.y + 1, 6, 5, rosa, 0, 0.85);
       }},
      {5,
       "oculos escuros com brilhos",
       {24, 72, 92, 40},
       [](Pen& p, const Rig& k) {
         armacao(p, k, 13, 10, branco, preto, 0.9, 4);
         for (Pt e : {k.eye_l, k.eye_r}) {
           // The small stones belong at the outer corners, so the side is taken from the eye's
           // position relative to the middle at 70.
           p.oval(e.x + (e.x < 70 ? -13 : 13), e.y - 9, 3, 3, ciano, 1);
           p.stroke(e.x - 6, e.y - 4, e.x - 1, e.y - 7, 2.5, c_white);
         }
       }},
      // Hats.
      {6,
       "chapeu de sol",
       {-8, 0, 156, 80},
       [](Pen& p, const Rig&) {
         // The box is 156 wide because the brim runs from -6 to 146, further than the standard hat
         // box allows.
         p.oval(70, 58, 76, 14, palha, 3);
         std::vector<Pt> dome;
         for (int i = 0; i <= 16; ++i) {
           double a = M_PI * i / 16;
           dome.push_back({70 - 42 * std::cos(a), 58 - 44 * std::sin(a)});
         }
         forma(p, dome, palha, 3);
         p.rrect(28, 44, 112, 54, 2, rosa, 2);
         p.oval(100, 48, 8, 7, make_color_rgb(0xFF, 0xE0, 0x60), 2);
         // Five petals stand 72 degrees apart round a centre. The centre is drawn again after them
         // to cover their inner ends.
         for (int i = 0; i < 5; ++i) {
           double a = i * 2 * M_PI / 5;
           p.oval(100 + 7 * std::cos(a), 48 + 7 * std::sin(a), 4, 4, branco, 1.5);
         }
         p.oval(100, 48, 3, 3, make_color_rgb(0xFF, 0xE0, 0x60), 0);
       }},
      {7,
       "boina",
       {8, 14, 134, 62},
       [](Pen& p, const Rig&) {
         p.oval(76, 44, 58, 24, vermelho, 3);
         p.rrect(26, 52, 114, 62, 4, shade(vermelho, -0.3), 2);
         p.stroke(78, 20, 80, 12, 4, shade(vermelho, -0.3));
       }},
      {8,
       "gorro de gatinho",
       {10, -2, 120, 74},
       [](Pen& p, const Rig&) {
         // The ears come before the dome, which hides where they join it.
         for (double d : {-1.0, 1.0}) {
           forma(p, {{70 + d * 24, 30}, {70 + d * 46, 0}, {70 + d * 52, 40}}, rosa, 3);
           forma(p, {{70 + d * 32, 28}, {70 + d * 44, 12}, {70 + d * 46, 34}},
                 make_color_rgb(0xFF, 0xC8, 0xDC), 0);
         }
         std::vector<Pt> dome;
         for (int i = 0; i <= 16; ++i) {
           double a = M_PI * i / 16;
           dome.push_back({70 - 54 * std::cos(a), 62 - 42 * std::sin(a)});
         }
         forma(p, dome, rosa, 3);
         p.rrect(14, 54, 126, 68, 6, make_color_rgb(0xFF, 0xC8, 0xDC), 2.5);
       }},
      {9,
       "chapeu de bruxa",
       {0, -40, 140, 110},
       [](Pen& p, const Rig&) {
         p.oval(70, 58, 68, 12, roxo, 3);
         // The bent tip reaches up to y = -34, which is why this hat has a box starting at -40.
         forma(p, {{34, 58}, {62, -10}, {92, -34}, {84, -8}, {106, 58}}, roxo, 3);
         p.rrect(36, 44, 104, 54, 2, ouro, 2);
         p.star(74, 20, 8, ouro);
       }},
      {10, "bone rosa", kCaixaChapeu,
       [](Pen& p, const Rig&) {
         bone(p, rosa, shade(rosa, -0.3));
         heart(p, 70, 44, 7, branco, 1.5);
       }},
      // Middle: on the hair.
      {11,
       "laco grande",
       {60, 0, 76, 52},
       [](Pen& p, const Rig&) {
         forma(p, {{98, 24}, {70, 4}, {68, 44}}, vermelho, 3);
         forma(p, {{98, 24}, {128, 4}, {130, 44}}, vermelho, 3);
         // The knot is painted over the two loops, whose points meet beneath it.
         p.oval(98, 24, 8, 8, shade(vermelho, -0.2), 2.5);
         p.path({{80, 14}, {76, 24}, {78, 34}}, 2, shade(vermelho, 0.3));
       }},
      {12,
       "tiara com laco",
       {14, 20, 112, 50},
       [](Pen& p, const Rig&) {
         // A full ring round the head, of which the box down to y = 70 holds the upper arc.
         p.ring(70, 80, 52, 50, 7, rosa);
         forma(p, {{92, 34}, {80, 24}, {80, 44}}, rosa, 2);
         forma(p, {{92, 34}, {104, 24}, {104, 44}}, rosa, 2);
         p.oval(92, 34, 4, 4, branco, 1.5);
       }},
      {13,
       "coroa de flores",
       {12, 18, 116, 46},
       [](Pen& p, const Rig&) {
         const Color petals[] = {rosa, branco, make_color_rgb(0xFF, 0xE0, 0x60),
                                 make_color_rgb(0xB0, 0x8A, 0xF0)};
         for (int i = 0; i < 7; ++i) {
           // Seven flowers follow an arc that leaves a tenth of a half turn free at each end. The
           // colours repeat after four, and the odd flowers have a leaf, painted first so that the
           // petals cover it.
           double a = M_PI * (0.1 + 0.8 * i / 6);
           double x = 70 - 52 * std::cos(a), y = 76 - 46 * std::sin(a);
           if (i % 2) p.oval(x, y + 5, 6, 3, verde, 1.5);
           for (int j = 0; j < 5; ++j) {
             double b = j * 2 * M_PI / 5;
             p.oval(x + 4.5 * std::cos(b), y + 4.5 * std::sin(b), 3.5, 3.5, petals[i % 4], 1.2);
           }
           p.oval(x, y, 2.5, 2.5, laranja, 0);
         }
       }},
      {14,
       "tiara de princesa",
       {30, 8, 80, 40},
       [](Pen& p, const Rig&) {
         forma(p, {{34, 44}, {44, 30}, {56, 34}, {70, 12}, {84, 34}, {96, 30}, {106, 44}, {70, 38}},
               prata, 2.5);
         p.oval(70, 30, 5, 6, rosa, 1.5);
         p.oval(50, 38, 3, 3, ciano, 1.2);
         p.oval(90, 38, 3, 3, ciano, 1.2);
         brilho(p, 70, 8, 5, branco);
       }},
      {15,
       "presilhas de estrela",
       {16, 34, 108, 44},
       [](Pen& p, const Rig&) {
         // The clips have fixed places on the hair and differ in size and colour, with two on the
         // right and one on the left.
         p.star(34, 56, 10, ouro);
         p.star(104, 50, 10, ciano);
         p.star(92, 40, 7, rosa);
       }},
      {16,
       "orelhas de coelho",
       {20, -46, 100, 108},
       [](Pen& p, const Rig&) {
         p.ring(70, 80, 52, 50, 6, branco);
         for (double d : {-1.0, 1.0}) {
           // The ears stand up to y = -38, and the box starts at -46 to hold them with their
           // outline.
           p.oval(70 + d * 22, -4, 11, 34, branco, 3);
           p.oval(70 + d * 22, -2, 5, 26, make_color_rgb(0xFF, 0xB8, 0xD0), 0);
         }
       }},
      // Top: earrings.
      {17,
       "argolas douradas",
       {6, 90, 128, 36},
       [](Pen& p, const Rig&) {
         // The earrings hang at x = 20 and 120, fixed numbers that do not come from the rig; a
         // change of the head's width would need a change in all five pairs.
         for (double x : {20.0, 120.0}) p.ring(x, 110, 8, 9, 3, ouro_esc);
       }},
      {18,
       "brincos de perola",
       {8, 94, 124, 20},
       [](Pen& p, const Rig&) {
         for (double x : {20.0, 120.0}) {
           p.oval(x, 102, 4.5, 4.5, creme, 1.5);
           p.oval(x - 1.5, 100.5, 1.5, 1.5, branco, 0);
         }
       }},
      {19,
       "brincos de estrela",
       {4, 94, 132, 36},
       [](Pen& p, const Rig&) {
         for (double x : {20.0, 120.0}) {
           p.stroke(x, 100, x, 108, 2, ouro_esc);
           p.star(x, 116, 8, ouro);
         }
       }},
      {20,
       "brincos de coracao",
       {4, 94, 132, 36},
       [](Pen& p, const Rig&) {
         for (double x : {20.0, 120.0}) {
           p.stroke(x, 100, x, 108, 2, prata);
           heart(p, x, 116, 8, vermelho, 1.5);
         }
       }},
      {21,
       "brincos de cereja",
       {2, 94, 136, 36},
       [](Pen& p, const Rig&) {
         for (double x : {20.0, 120.0}) {
           // Two stalks of different lengths start from one point, so the cherries hang unevenly,
           // and the leaf covers the join.
           p.path({{x, 100}, {x - 4, 110}}, 1.8, verde);
           p.path({{x, 100}, {x + 5, 112}}, 1.8, verde);
           p.oval(x - 5, 114, 5, 5, vermelho, 1.5);
           p.oval(x + 6, 116, 5, 5, vermelho, 1.5);
           p.oval(x + 1, 99, 4, 2, verde, 1);
         }
       }},
      // Pets.
      {22, "gatinha", kCaixaPet,
       [](Pen& p, const Rig&) {
         p.path({{154, 314}, {168, 302}, {166, 282}}, 5, branco);
         corpinho(p, 136, 302, 18, 20, branco, make_color_rgb(0xFF, 0xE4, 0xEC));
         forma(p, {{120, 256}, {122, 238}, {132, 250}}, branco, 2.5);
         forma(p, {{152, 256}, {150, 238}, {140, 250}}, branco, 2.5);
         focinho(p, 136, 264, 19, branco, rosa);
         // The bow sits on one ear, with both wings meeting at x = 146.
         forma(p, {{146, 248}, {138, 242}, {138, 254}}, rosa, 1.5);
         forma(p, {{146, 248}, {154, 242}, {154, 254}}, rosa, 1.5);
       }},
      {23,
       "coelhinho",
       {98, 206, 76, 124},
       [](Pen& p, const Rig&) {
         corpinho(p, 136, 302, 18, 20, make_color_rgb(0xE8, 0xDC, 0xD0), branco);
         for (double d : {-1.0, 1.0}) {
           // The ears rise to y = 232 - 20 = 212, above the standard pet box, so this entry has
           // its own box from 206.
           p.oval(136 + d * 9, 232, 6, 20, make_color_rgb(0xE8, 0xDC, 0xD0), 2.5);
           p.oval(136 + d * 9, 233, 3, 14, make_color_rgb(0xFF, 0xB8, 0xD0), 0);
         }
         focinho(p, 136, 266, 18, make_color_rgb(0xE8, 0xDC, 0xD0), rosa);
         forma(p, {{133, 273}, {139, 273}, {139, 277}, {133, 277}}, branco, 0.8);
       }},
      {24, "poodle", kCaixaPet,
       [](Pen& p, const Rig&) {
         const Color fur = make_color_rgb(0xFF, 0xB8, 0xD8);
         // Four overlapping curls take the place of the usual body.
         for (Pt b : {Pt{124, 296}, Pt{148, 296}, Pt{136, 310}, Pt{136, 290}})
           p.oval(b.x, b.y, 12, 12, fur, 2);
         for (double d : {-1.0, 1.0}) p.oval(136 + d * 18, 266, 8, 12, fur, 2);
         focinho(p, 136, 266, 17, fur);
         p.oval(136, 246, 10, 8, fur, 2);
         forma(p, {{136, 242}, {128, 236}, {128, 248}}, ciano, 1.5);
         forma(p, {{136, 242}, {144, 236}, {144, 248}}, ciano, 1.5);
       }},
      {25, "hamster", kCaixaPet,
       [](Pen& p, const Rig&) {
         const Color fur = make_color_rgb(0xF0, 0xB0, 0x60);
         p.oval(136, 300, 24, 22, fur, 2.5);
         p.oval(136, 306, 14, 13, creme, 0);
         for (double d : {-1.0, 1.0}) p.oval(136 + d * 14, 282, 6, 6, fur, 2);
         focinho(p, 136, 292, 15, fur, rosa);
         // The cheeks are half transparent, so the fur shows through the pink.
         p.oval(126, 298, 5, 4, rosa, 0, 0.5);
         p.oval(146, 298, 5, 4, rosa, 0, 0.5);
         p.oval(126, 320, 5, 3, fur, 1.5);
         p.oval(146, 320, 5, 3, fur, 1.5);
       }},
      {26, "passarinho", kCaixaPet,
       [](Pen& p, const Rig&) {
         p.stroke(112, 318, 164, 318, 5, marrom);
         p.oval(138, 296, 18, 16, make_color_rgb(0x5A, 0xA8, 0xF0), 2.5);
         p.oval(142, 300, 10, 8, creme, 0);
         // The wing comes after the body and before the head, so the head overlaps both.
         forma(p, {{124, 296}, {110, 286}, {116, 302}}, make_color_rgb(0x3A, 0x7A, 0xD0), 2);
         p.oval(136, 276, 12, 11, make_color_rgb(0x5A, 0xA8, 0xF0), 2.5);
         forma(p, {{146, 276}, {156, 279}, {146, 282}}, laranja, 1.5);
         p.oval(139, 274, 2.2, 2.2, preto, 0);
         p.stroke(134, 312, 132, 318, 2, laranja);
         p.stroke(142, 312, 144, 318, 2, laranja);
       }},
      {27,
       "unicornio",
       {96, 216, 80, 114},
       [](Pen& p, const Rig&) {
         corpinho(p, 136, 300, 20, 22, branco, make_color_rgb(0xF4, 0xEC, 0xFF));
         // The mane is painted before the face and shows along its edge, while the horn is added
         // after the face. The horn's tip at 220 explains the taller box from 216.
         p.path({{118, 256}, {112, 270}, {116, 286}}, 6, rosa);
         p.path({{122, 252}, {116, 262}, {118, 276}}, 5, ciano);
         forma(p, {{126, 250}, {122, 234}, {134, 246}}, branco, 2.5);
         focinho(p, 138, 264, 19, branco, rosa);
         forma(p, {{140, 244}, {146, 220}, {148, 246}}, ouro, 2);
         p.stroke(142, 238, 147, 236, 1.5, ouro_esc);
       }},
  };
}

// The girl's screen has a 28th tile, a pet beyond the slot's numbers.
Acessorio pet_extra_menina() {
  using namespace cor;
  // The head is built by hand instead of with focinho, since its eyes are light dots on dark
  // patches. The ears come before the head, which covers their lower halves.
  return {28, "panda", kCaixaPet, [](Pen& p, const Rig&) {
            corpinho(p, 136, 300, 20, 22, preto, branco);
            p.oval(136, 296, 14, 16, branco, 0);
            for (double d : {-1.0, 1.0}) p.oval(136 + d * 15, 250, 7, 7, preto, 2);
            p.oval(136, 264, 20, 18, branco, 2.5);
            for (double d : {-1.0, 1.0}) {
              p.oval(136 + d * 8, 262, 5, 6, preto, 0);
              p.oval(136 + d * 8, 261, 1.6, 1.6, branco, 0);
            }
            p.oval(136, 271, 3, 2.5, preto, 0);
            p.path({{132, 275}, {136, 277}, {140, 275}}, 1.5, kO);
          }};
}

// Both lists are built on first use and kept for the rest of the run, so the returned references
// and the addresses of the entries stay good.
const std::vector<Acessorio>& lista_acessorios(bool menina) {
  static const std::vector<Acessorio> boy = acessorios_menino();
  static const std::vector<Acessorio> girl = [] {
    auto v = acessorios_menina();
    // Added at the end, so the highest number stays last and ultimo_acessorio gives 28 for the
    // girl.
    v.push_back(pet_extra_menina());
    return v;
  }();
  return menina ? girl : boy;
}

void registrar_acessorios() {
  for (bool menina : {false, true}) {
    const Rig& k = menina ? rig_menina() : rig_menino();
    for (const Acessorio& a : lista_acessorios(menina)) {
      if (!a.paint) continue;  // the kit's own
      auto paint = a.paint;
      // A number may have no slot, and then the pet slot's line provides the offset and scale.
      auto slot = slot_do_acessorio(menina, a.n);
      const Linha& l = linha_do_slot(menina, slot ? *slot : Slot::mascote);
      // The painter holds its own copy of the paint function and a pointer to the rig, so the rig
      // must outlive the registration. One frame is enough, as accessories do not change with the
      // pose.
      register_kit_sprite(imagem_acessorio(menina, a.n), a.caixa, l.dx, l.dy, l.scale, 1,
                          [paint, rig = &k](Pen& p, int) { paint(p, *rig); });
    }
    // The empty slot: a clear image where the glasses would sit.
    const Linha& l = linha_do_slot(menina, Slot::oculos);
    // Number 0 gets an image like the others, 4 by 4 units and left clear by an empty painter, so
    // it can be drawn without a special case.
    register_kit_sprite(imagem_acessorio(menina, 0), {l.dx, l.dy, 4, 4}, l.dx, l.dy, l.scale, 1,
                        [](Pen&, int) {});
  }
}

// --- registration ------------------------------------------------------------------------

// The last few painted bodies of shirts, so the six poses of one shirt paint
// it once; bounded, so looking through the whole wardrobe keeps only these.
std::shared_ptr<const Canvas> camada(const std::string& key, Pen& like,
                                     const std::function<void(Pen&)>& paint) {
  // List and lock are shared by all shirts. The front of the list is the most recently used layer,
  // and the key has to stand for everything that can change the layer, since a match returns it
  // without painting.
  static std::mutex m;
  static std::list<std::pair<std::string, std::shared_ptr<const Canvas>>> recent;
  constexpr std::size_t kMax = 4;
  {
    std::lock_guard<std::mutex> lock(m);
    for (auto it = recent.begin(); it != recent.end(); ++it)
      if (it->first == key) {
        // splice moves the entry to the front without copying it, so the layer in use is the last
        // to be dropped.
        recent.splice(recent.begin(), recent, it);
        return recent.front().second;
      }
  }
  // The layer gets the same size and mapping as the frame it is meant for, which lets sobrepor
  // combine them pixel by pixel. Painting happens without the lock, so other threads can fetch
  // their layers meanwhile.
  Mapa q = mapa(like);
  auto c = std::make_shared<Canvas>(like.canvas().width(), like.canvas().height());
  Pen pen(*c, {q.bx, q.by, 0, 0}, q.s);
  paint(pen);
  std::lock_guard<std::mutex> lock(m);
  recent.emplace_front(key, c);
  // The oldest layer leaves the list when there are more than four. A caller that still holds its
  // pointer keeps the picture alive.
  if (recent.size() > kMax) recent.pop_back();
  return c;
}

// Registers shirts, trousers and shoes for the boy and then the girl. Trousers and shoes are
// single images in a box that fits their cut; shirts share one box and have a frame per pose.
void registrar_roupas() {
  for (bool menina : {false, true}) {
    Peca camisa = menina ? Peca::camisa_m : Peca::camisa;
    Peca calca = menina ? Peca::calca_m : Peca::calca;
    Peca sapato = menina ? Peca::sapato_m : Peca::sapato;
    for (int k = 1; k <= chaves_com_imagem(camisa); ++k) {
      Receita r = receita(camisa, k);
      const Linha& l = linha_da_peca(camisa);
      std::string name = imagem_catalogo(camisa, k);
      double scale = l.scale;
      // Six frames: the sleeves follow the body's poses over one painted body of the shirt.
      register_kit_sprite(name, kCaixaCamisa, l.dx, l.dy, scale, 6,
                          [menina, r, name, scale](Pen& p, int pose) {
                            // Sleeves go straight onto the frame and the body is laid over them,
                            // hiding their roots. Turning this round would show the sleeve ends on
                            // the chest.
                            paint_mangas(p, menina, r, pose);
                            double sink = ombros_na_pose(pose);
                            // The key tells a sunken body from an upright one and nothing more, so
                            // poses with sink above zero have to share the same value. The inner
                            // lambda may hold references, because camada calls it before
                            // returning.
                            auto layer = camada(name + (sink > 0 ? "#1" : "#0"), p,
                                                [&](Pen& q) { paint_tronco(q, menina, r, sink); });
                            sobrepor(p.canvas(), *layer);
                            (void)scale;
                          });
    }
    for (int k = 1; k <= chaves_com_imagem(calca); ++k) {
      Receita r = receita(calca, k);
      // The box is chosen by the garment, so the recipe's cut number has to go through corte_calca
      // first, just as it does in the painter.
      register_item(calca, k, caixa_calca(corte_calca(menina, r.corte)),
                    [menina, r](Pen& p, int) { paint_calca(p, menina, r); });
    }
    for (int k = 1; k <= chaves_com_imagem(sapato); ++k) {
      Receita r = receita(sapato, k);
      register_item(sapato, k, caixa_sapato(corte_sapato(menina, r.corte)),
                    [menina, r](Pen& p, int) { paint_sapato(p, menina, r); });
    }
  }
}

void registrar_cabelos() {
  for (int k = 1; k <= chaves_com_imagem(Peca::cabelo); ++k) {
    Receita r = receita(Peca::cabelo, k);
    // The box is measured from the outline itself, so it fits each recipe, seed variations
    // included.
    Box b = cabelo_menino(r).caixa();
    // The crest rises to y = 12, outside the measured outline, so the box is extended to start at
    // 0. The new height is the old lower edge, b.y + b.h, which keeps the bottom where it was.
    if (r.corte % 8 == moicano) b = {b.x, 0, b.w, b.y + b.h};
    register_item(Peca::cabelo, k, b, [r](Pen& p, int) { paint_cabelo_menino(p, r); });
  }
  for (int k = 1; k <= chaves_com_imagem(Peca::cabelo_frente_m); ++k) {
    Receita r = receita(Peca::cabelo_frente_m, k);
    Box b = franja_menina(r).caixa();
    // The top knot reaches up to 28 - 17 = 11 and is not part of the outline either. The box
    // starts at 4, and taking 4 from the old lower edge keeps the bottom in place.
    if (r.corte % 8 == 7) b = {b.x, 4, b.w, b.y + b.h - 4};
    register_item(Peca::cabelo_frente_m, k, b, [r](Pen& p, int) { paint_franja(p, r); });
  }
  for (int k = 1; k <= chaves_com_imagem(Peca::cabelo_tras_m); ++k) {
    Receita r = receita(Peca::cabelo_tras_m, k);
    // The back hair has a fixed box per cut instead of a measured one, because its parts are
    // separate shapes and not one outline. The cut is reduced with the same modulo as in
    // paint_tras.
    register_item(Peca::cabelo_tras_m, k, caixa_tras(r.corte % 8),
                  [r](Pen& p, int) { paint_tras(p, r); });
  }
}

// Indexed directly by the enum, so the words must stay in the order of CorteCamisa. There is no
// range check; corte_camisa only returns values from its tables.
const char* nome_camisa(CorteCamisa c) {
  static const char* const n[] = {"camiseta", "manga longa", "regata", "moletom",
                                  "polo",     "blusa",       "cropped"};
  return n[c];
}
// Takes the recipe's number as it is and wraps it at 8, unlike the cut names, which expect a
// mapped enum value.
const char* nome_estampa(int e) {
  static const char* const n[] = {"lisa",   "faixa",   "listras", "bolinhas",
                                  "xadrez", "estrela", "numero",  "coracao"};
  return n[e % 8];
}
// The order follows CorteCalca, not the boy's or girl's table, so a recipe's cut must be mapped
// before the lookup.
const char* nome_calca(CorteCalca c) {
  static const char* const n[] = {"jeans",   "shorts", "cargo",     "jogger",
                                  "bermuda", "saia",   "pregueada", "legging"};
  return n[c];
}
const char* nome_padrao_calca(int e) {
  static const char* const n[] = {"lisa",   "barra",   "faixa", "bolinhas",
                                  "xadrez", "remendo", "rasgo", "estrelas"};
  return n[e % 8];
}
// Eight words for the eight values of CorteSapato, although each figure uses just some of them.
const char* nome_sapato(CorteSapato c) {
  static const char* const n[] = {"tenis",    "bota",      "sandalia", "cano alto",
                                  "mocassim", "sapatilha", "salto",    "botinha"};
  return n[c];
}
const char* nome_padrao_sapato(int e) {
  static const char* const n[] = {"liso", "biqueira", "faixa",    "cadarco",
                                  "sola", "tira",     "bolinhas", "estrela"};
  return n[e % 8];
}

}  // namespace

// The number of keys comes from the seed catalogue's section. The tables, the registration loops
// and the limits in receita all rest on it, so it has to stay the same once the recipes are built.
int chaves_com_imagem(Peca p) { return catalogue_size(catalogo(p).section); }

Receita receita(Peca p, int key) {
  const auto& v = receitas(p);
  // A key outside the catalogue gets a default recipe instead of an error: cut 0, pattern 0, level
  // 0 and seed 0. Testing key < 1 first keeps a negative number from becoming a huge index.
  if (key < 1 || std::size_t(key) >= v.size()) return {};
  return v[std::size_t(key)];
}

// Puts a recipe into words by the same mappings and moduli the painters use. A boy's trouser
// recipe with cut 1, pattern 2 and level 3 reads "shorts faixa *3".
std::string descrever(Peca p, int key) {
  Receita r = receita(p, key);
  bool g = catalogo(p).menina;
  std::string d;
  switch (p) {
    case Peca::camisa:
    case Peca::camisa_m:
      d = std::string(nome_camisa(corte_camisa(g, r.corte))) + " " + nome_estampa(r.padrao);
      break;
    case Peca::calca:
    case Peca::calca_m:
      d = std::string(nome_calca(corte_calca(g, r.corte))) + " " + nome_padrao_calca(r.padrao);
      break;
    case Peca::sapato:
    case Peca::sapato_m:
      d = std::string(nome_sapato(corte_sapato(g, r.corte))) + " " + nome_padrao_sapato(r.padrao);
      break;
    case Peca::cabelo: {
      // The words follow the order of CorteCabelo and of the pattern cases in paint_cabelo_menino,
      // so a new cut or a changed order has to be carried over here.
      static const char* const n[] = {"curto",     "espetado", "topete",   "cacheado",
                                      "repartido", "moicano",  "comprido", "tigela"};
      static const char* const v[] = {"liso", "mechas", "crespo", "luzes"};
      d = std::string(n[r.corte % 8]) + " " + v[r.padrao % 4];
      break;
    }
    case Peca::cabelo_frente_m: {
      static const char* const n[] = {"de lado", "reta",  "cortina", "cheia",
                                      "fiapos",  "curta", "tranca",  "coque"};
      // This piece has two patterns, so the pattern is merely mentioned when it is not 0.
      d = std::string("franja ") + n[r.corte % 8] + (r.padrao ? " mechas" : "");
      break;
    }
    case Peca::cabelo_tras_m: {
      static const char* const n[] = {"longo", "chanel", "ondulado", "longuissimo",
                                      "rabo",  "marias", "coque",    "volume"};
      static const char* const v[] = {"liso", "mechas", "ondas", "trancas"};
      d = std::string(n[r.corte % 8]) + " " + v[r.padrao % 4];
      break;
    }
    case Peca::olho:
    case Peca::olho_m: {
      static const char* const n[] = {"redondo", "grande", "amendoa", "sono", "piscada", "brilho"};
      static const char* const v[] = {"escuro", "castanho", "azul", "verde", "estrela"};
      d = std::string(n[r.corte % 6]) + " " + v[r.padrao % 5];
      break;
    }
    case Peca::sobrancelha:
    case Peca::sobrancelha_m: {
      static const char* const v[] = {"castanha", "preta", "loira", "ruiva"};
      // Brow shapes differ between the figures under the same number, so the text gives the
      // number, counted from 1, in place of a name.
      d = "forma " + std::to_string(r.corte + 1) + " " + v[r.padrao % 4];
      break;
    }
    case Peca::boca: {
      static const char* const n[] = {"aberta", "sorriso", "risada", "de lado", "o", "seria"};
      static const char* const v[] = {"", " dentes", " lingua"};
      d = std::string(n[r.corte % 6]) + v[r.padrao % 3];
      break;
    }
    case Peca::boca_m: {
      static const char* const n[] = {"labios",  "dentes",  "beijo", "risada",
                                      "sorriso", "de lado", "o"};
      static const char* const v[] = {"rosa", "vermelho", "coral", "amora", "nude"};
      d = std::string(n[r.corte % 7]) + " " + v[r.padrao % 5];
      break;
    }
    case Peca::cilios_m: {
      static const char* const n[] = {"curvos", "longos", "boneca", "delineado", "cheios"};
      static const char* const v[] = {"pretos", "castanhos", "ameixa"};
      d = std::string(n[r.corte % 5]) + " " + v[r.padrao % 3];
      break;
    }
    default:
      d = "forma " + std::to_string(r.corte + 1) + "/" + std::to_string(r.padrao + 1);
      break;
  }
  return d + " *" + std::to_string(r.acabamento);
}

// Searches by number, not by position. Number 1 is found too, although it has no painter here.
std::string descrever_acessorio(bool menina, int n) {
  for (const Acessorio& a : lista_acessorios(menina))
    if (a.n == n) return a.nome;
  return "";
}
// Relies on the lists ending with their highest number, and on their not being empty.
int ultimo_acessorio(bool menina) { return lista_acessorios(menina).back().n; }

void register_wardrobe_art() {
  // Every recipe is worked out here, once, before any painter can run.
  for (const CatalogoInfo& c : catalogos()) receitas(c.peca);
  // From here on the registrars read finished tables. The recipe of each key is copied into its
  // painter, so drawing does not come back to them.
  registrar_roupas();
  registrar_cabelos();
  registrar_rostos();
  registrar_acessorios();
}

}  // namespace velmora
