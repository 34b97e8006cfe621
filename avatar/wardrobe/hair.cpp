#include "avatar/wardrobe/families.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "avatar/figure_kit.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "avatar/wardrobe/painters.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora::wardrobe {

namespace {

// --- hair ---------------------------------------------------------------------------------

// Light blonde, every channel high and little saturation: untinted it is a
// natural colour, and each palette colour multiplied over it still reads as
// that colour, its strands a step darker.
const Color kCabelo = make_color_rgb(0xF6, 0xE8, 0xD6);
const Color kMecha = make_color_rgb(0xCC, 0xB8, 0xA2);
const Color kMechaFunda = make_color_rgb(0xA0, 0x90, 0x80);

using Curva = std::function<double(double x)>;

double onda(double x, double period) { return std::fabs(std::sin(x * M_PI / period)); }
// A row of sharp teeth: 0 at their roots, 1 at their tips.
double dentes(double x, double period) {
  double u = std::fmod(x / period + 1000, 1.0);
  return 1 - std::fabs(2 * u - 1);
}

Pt bez(Pt a, Pt b, Pt c, double t) {
  double u = 1 - t;
  return {u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y};
}

// A lock of hair along a curve from a to c (bent towards b), w0 wide at its
// root and w1 at its tip, fuller by `bojo` along its middle.
std::vector<Pt> mecha(Pt a, Pt b, Pt c, double w0, double w1, int n = 18, double bojo = 0) {
  std::vector<Pt> l, r;
  for (int i = 0; i <= n; ++i) {
    double t = double(i) / n;
    Pt q = bez(a, b, c, t), q2 = bez(a, b, c, std::min(1.0, t + 0.01)),
       q1 = bez(a, b, c, std::max(0.0, t - 0.01));
    double dx = q2.x - q1.x, dy = q2.y - q1.y, len = std::max(1e-6, std::hypot(dx, dy));
    double w = (w0 + (w1 - w0) * t + bojo * std::sin(M_PI * std::pow(t, 0.8))) / 2;
    l.push_back({q.x - dy / len * w, q.y + dx / len * w});
    r.push_back({q.x + dy / len * w, q.y - dx / len * w});
  }
  l.insert(l.end(), r.rbegin(), r.rend());
  return l;
}

std::vector<Pt> elipse(double cx, double cy, double rx, double ry, double ang, int n = 20) {
  std::vector<Pt> v;
  for (int i = 0; i < n; ++i) {
    double t = i * 2 * M_PI / n, x = rx * std::cos(t), y = ry * std::sin(t);
    v.push_back(
        {cx + x * std::cos(ang) - y * std::sin(ang), cy + x * std::sin(ang) + y * std::cos(ang)});
  }
  return v;
}

// A braid along a curve: overlapping plaits, each outlined.
void tranca(Pen& p, Pt a, Pt b, Pt c, double w, int n) {
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    Pt q = bez(a, b, c, t), q2 = bez(a, b, c, std::min(1.0, t + 0.02));
    double ang = std::atan2(q2.y - q.y, q2.x - q.x) + (i % 2 ? 0.5 : -0.5);
    double len = std::hypot(c.x - a.x, c.y - a.y) / n;
    forma(p, elipse(q.x, q.y, len * 0.75, w / 2, ang), kCabelo, 2);
  }
}

// A hair tie round a lock.
void laco(Pen& p, Pt q, double w) {
  p.rrect(q.x - w / 2, q.y - 3.5, q.x + w / 2, q.y + 3.5, 3, kMechaFunda, 1.8);
}

// Paints strands, curls and glints inside the hair already painted only: a
// line never pokes out through the outline, nor paints over it.
void por_dentro(Pen& p, const std::function<void()>& paint) {
  const std::vector<std::uint32_t> before = p.canvas().pixels();
  paint();
  auto& px = p.canvas().pixels();
  for (std::size_t i = 0; i < px.size(); ++i) {
    std::uint32_t v = before[i];
    int lum = int(v & 255) + int(v >> 8 & 255) + int(v >> 16 & 255);
    if ((v >> 24) < 250 || lum < 3 * 0x90) px[i] = v;
  }
}

void fios(Pen& p, const std::vector<std::vector<Pt>>& linhas, double w = 2.5, Color c = kMecha) {
  for (const auto& l : linhas) p.path(l, w, c);
}

// The finish of any head of hair: a gloss, then glints, inside the hair.
void acabar(Pen& p, int f, Pt gloss) {
  por_dentro(p, [&] {
    if (f >= 2) p.oval(gloss.x, gloss.y, 9, 4, kW, 0, 0.85);
    if (f >= 4) p.oval(gloss.x + 12, gloss.y + 3, 4, 2, kW, 0, 0.85);
  });
  if (f >= 5) {
    brilho(p, gloss.x + 34, gloss.y - 2, 5.5);
    brilho(p, gloss.x - 8, gloss.y + 14, 3.5);
  }
}

// --- the boy's hair --------------------------------------------------------------------

// The boy's head of hair: the crown over the head (lifted by `topo`), the
// sideburns down to `burn`, and the fringe's edge `franja` across the brow.
std::vector<Pt> casco(double lado, double vol, double burn, const Curva& topo, const Curva& franja,
                      double fw = 36) {
  const double rx = 50 + lado, ry = 47 + vol, x0 = 70 - rx, x1 = 70 + rx;
  std::vector<Pt> pts;
  const int n = 60;
  for (int i = 0; i <= n; ++i) {
    double x = x0 + (x1 - x0) * i / n, u = (x - 70) / rx;
    double e = std::sqrt(std::max(0.0, 1 - u * u));
    pts.push_back({x, 86 - ry * e - topo(x) * std::sqrt(e)});
  }
  const double side = rx - 8;
  for (int i = n; i >= 0; --i) {
    double x = x0 + (x1 - x0) * i / n, d = std::fabs(x - 70);
    double y;
    if (d > side)
      y = burn;
    else if (d > fw) {
      double edge = franja(x < 70 ? 70 - fw : 70 + fw);
      y = edge + (burn - edge) * std::pow((d - fw) / (side - fw), 1.6);
    } else
      y = franja(x);
    pts.push_back({x, std::min(y, burn)});
  }
  return pts;
}

Curva plano(double v) {
  return [v](double) { return v; };
}

// Stubble: shaved hair as fine dots over the skin.
void restolho(Pen& p, double x0, double x1, double y0, double y1,
              const std::function<bool(Pt)>& on) {
  for (double y = y0; y <= y1; y += 5)
    for (double x = x0 + (int(y) / 5 % 2) * 2.5; x <= x1; x += 5)
      if (on({x, y})) p.oval(x, y, 1.2, 1.2, kMechaFunda, 0);
}

bool na_cabeca(Pt q, double grow = 2) {
  double u = (q.x - 70) / (50 + grow), v = (q.y - 86) / (47 + grow);
  return u * u + v * v <= 1;
}

struct Estilo {
  const char* nome;
  Box caixa;
};

// Twenty-one cuts, one a key: each its own silhouette and its own lines.
const Estilo kMeninos[] = {
    {"curto", {8, 27, 124, 76}},          {"espetado", {7, 12, 126, 91}},
    {"topete", {8, 0, 124, 103}},         {"cacheado", {-7, 14, 154, 109}},
    {"repartido", {8, 26, 124, 77}},      {"moicano", {15, 0, 110, 100}},
    {"comprido", {5, 27, 130, 120}},      {"tigela", {6, 25, 128, 82}},
    {"raspado", {13, 32, 114, 62}},       {"espetos de lado", {-12, 17, 164, 90}},
    {"tigela raspada", {7, 23, 126, 79}}, {"black", {-15, -7, 170, 159}},
    {"cortina", {6, 26, 128, 85}},        {"franjao", {6, 26, 128, 89}},
    {"surfista", {3, 26, 134, 131}},      {"penteado para tras", {9, 20, 122, 81}},
    {"arrepiado", {8, 17, 124, 84}},      {"crespo curto", {11, 25, 118, 74}},
    {"pompadour", {11, 4, 118, 93}},      {"cachos longos", {-1, 17, 142, 125}},
    {"crista", {11, -7, 118, 106}},
};
constexpr int kEstilosMenino = int(std::size(kMeninos));

void paint_cabelo_menino(Pen& p, const Receita& r) {
  const int c = r.corte % kEstilosMenino, f = r.acabamento;
  Pt gloss{52, 44};
  switch (c) {
    case 0: {  // crew cut: a short notched fringe
      forma(p, casco(5, 5, 96, plano(0), [](double x) { return 58 + 7 * dentes(x + 4, 12); }),
            kCabelo, 3);
      por_dentro(p, [&] {
        fios(p, {{{44, 46}, {50, 54}, {52, 62}},
                 {{66, 42}, {70, 52}, {70, 60}},
                 {{88, 44}, {92, 52}, {92, 62}}});
      });
      break;
    }
    case 1: {  // spiky: sharp spikes all over the crown
      forma(p,
            casco(
                6, 2, 96, [](double x) { return 20 * dentes(x - 8, 19); },
                [](double x) { return 60 + 9 * dentes(x + 2, 13); }),
            kCabelo, 3);
      por_dentro(p, [&] {
        for (double x : {33.0, 52.0, 71.0, 90.0, 109.0})
          p.path({{x, 34 + std::fabs(x - 70) * 0.35}, {x + 2, 54}}, 2.5, kMecha);
      });
      break;
    }
    case 2: {  // quiff: one wave of hair rising over the brow
      forma(p,
            casco(
                5, 4, 96, [](double x) { return 30 * std::exp(-std::pow((x - 56) / 17, 2)); },
                [](double x) { return 52 + (x - 34) * 0.12; }),
            kCabelo, 3);
      forma(p, mecha({40, 40}, {50, 4}, {86, 20}, 16, 4), kCabelo, 2.5);
      por_dentro(p, [&] {
        fios(p, {{{42, 52}, {48, 30}, {66, 16}},
                 {{56, 52}, {60, 34}, {76, 24}},
                 {{92, 40}, {100, 48}, {106, 62}}});
      });
      gloss = {60, 30};
      break;
    }
    case 3: {  // curly: a mop of round curls, each its own coil
      std::vector<Pt> cs;
      for (int i = 0; i < 11; ++i) {
        double a = M_PI * (-0.06 + 1.12 * i / 10);
        cs.push_back({70 - 58 * std::cos(a), 92 - 58 * std::sin(a)});
      }
      for (Pt q : cs) p.oval(q.x, q.y, 13, 13, kCabelo, 3);
      forma(p, casco(8, 8, 104, plano(0), [](double x) { return 60 + 7 * onda(x, 14); }), kCabelo,
            0);
      for (double x : {40.0, 56.0, 72.0, 88.0, 102.0})
        p.oval(x, 60 + (int(x) % 3) * 2, 9, 8, kCabelo, 2.5);
      for (Pt q : cs) p.ring(q.x, q.y, 5, 5, 2.2, kMecha);
      for (Pt q : {Pt{50, 42}, Pt{70, 36}, Pt{90, 42}, Pt{60, 52}, Pt{82, 52}})
        p.ring(q.x, q.y, 5, 4.5, 2.2, kMecha);
      gloss = {46, 48};
      break;
    }
    case 4: {  // side part: swept from a parting on the left
      forma(p, casco(5, 6, 96, plano(0), [](double x) { return 50 + (x - 34) * 0.3; }), kCabelo, 3);
      por_dentro(p, [&] {
        p.path({{46, 34}, {48, 46}, {48, 58}}, 3, kMechaFunda);
        fios(p, {{{54, 40}, {76, 42}, {100, 58}},
                 {{54, 50}, {74, 52}, {96, 66}},
                 {{60, 36}, {84, 36}, {108, 52}}});
      });
      gloss = {84, 44};
      break;
    }
    case 5: {  // mohawk: shaved sides, a crest of swept tufts down the middle
      restolho(p, 20, 120, 40, 96, [](Pt q) {
        return na_cabeca(q) && q.y < 98 && (q.x < 58 || q.x > 82) &&
               !(q.y > 66 && std::fabs(q.x - 70) < 40);
      });
      // Five locks from the brow to the crown, each leaning back over the last.
      forma(p, {{52, 60}, {50, 42}, {60, 34}, {80, 34}, {90, 42}, {88, 60}, {70, 56}}, kCabelo, 3);
      for (int i = 4; i >= 0; --i) {
        double x = 54 + i * 8, top = 4 + std::fabs(i - 1.5) * 5;
        forma(p, mecha({x, 58}, {x - 6, 30}, {x + 10, top}, 16, 0, 18, 4), kCabelo, 2.5);
      }
      por_dentro(p, [&] {
        for (int i = 0; i < 5; ++i) {
          double x = 54 + i * 8;
          p.path({{x, 54}, {x - 3, 36}, {x + 4, 22}}, 2, kMecha);
        }
      });
      gloss = {66, 40};
      break;
    }
    case 6: {  // long: straight to the jaw, parted in the middle
      forma(p, casco(8, 5, 140, plano(0), [](double x) { return 50 + std::fabs(x - 70) * 0.55; }),
            kCabelo, 3);
      por_dentro(p, [&] {
        p.path({{70, 38}, {70, 50}}, 3, kMechaFunda);
        fios(p, {{{60, 46}, {36, 64}, {28, 132}},
                 {{80, 46}, {104, 64}, {112, 132}},
                 {{50, 42}, {24, 70}, {20, 120}},
                 {{90, 42}, {116, 70}, {120, 120}}});
      });
      break;
    }
    case 7: {  // bowl cut: a straight notched fringe, the sides flaring at the ears
      std::vector<Pt> bowl = casco(
          7, 7, 100, plano(0), [](double x) { return 64 + 4 * dentes(x, 8); }, 40);
      forma(p, bowl, kCabelo, 3);
      por_dentro(p, [&] {
        for (double x = 30; x <= 110; x += 8)
          p.path({{x + (x - 70) * 0.1, 44}, {x, 64}}, 2, kMecha);
        p.path({{20, 80}, {30, 78}}, 2.5, kMecha);
        p.path({{120, 80}, {110, 78}}, 2.5, kMecha);
      });
      gloss = {58, 40};
      break;
    }
    case 8: {  // buzz cut: close to the head, a point at the brow, all stubble
      forma(p,
            casco(1, 1, 88, plano(0),
                  [](double x) { return 50 + 6 * (1 - std::min(1.0, std::fabs(x - 70) / 14)); }),
            kCabelo, 2.5);
      por_dentro(p, [&] { restolho(p, 20, 120, 36, 90, [](Pt) { return true; }); });
      gloss = {56, 44};
      break;
    }
    case 9: {  // sideways spikes: long points thrown out at both sides
      forma(p,
            casco(
                8, 2, 100, [](double x) { return 14 * dentes(x - 4, 24); },
                [](double x) { return 62 + 12 * dentes(x + 6, 18); }),
            kCabelo, 3);
      for (double d : {-1.0, 1.0}) {
        forma(p, mecha({70 + d * 48, 58}, {70 + d * 62, 52}, {70 + d * 76, 36}, 18, 0), kCabelo,
              2.5);
        forma(p, mecha({70 + d * 50, 78}, {70 + d * 64, 78}, {70 + d * 74, 66}, 16, 0), kCabelo,
              2.5);
      }
      por_dentro(p, [&] {
        for (double d : {-1.0, 1.0})
          p.path({{70 + d * 40, 60}, {70 + d * 58, 54}, {70 + d * 70, 42}}, 2.2, kMecha);
      });
      break;
    }
    case 10: {  // bowl on an undercut: a round top, the sides shaved below it
      restolho(p, 20, 120, 72, 100, [](Pt q) { return na_cabeca(q) && std::fabs(q.x - 70) > 38; });
      forma(p,
            casco(
                6, 10, 76, plano(0), [](double x) { return 62 + 2 * onda(x, 10); }, 44),
            kCabelo, 3);
      por_dentro(p, [&] {
        fios(p, {{{40, 42}, {56, 30}, {76, 30}},
                 {{34, 56}, {54, 44}, {80, 44}},
                 {{96, 40}, {106, 50}, {110, 62}}});
      });
      gloss = {76, 34};
      break;
    }
    case 11: {  // afro: a big round cloud of tight curls
      std::vector<Pt> ring;
      for (int i = 0; i <= 72; ++i) {
        double a = i * 2 * M_PI / 72, rr = 1 + 0.045 * onda(i * 1.0, 3);
        double y = 68 - 66 * rr * std::sin(a);
        ring.push_back({70 + 76 * rr * std::cos(a), std::min(y, 118.0)});
      }
      forma(p, ring, kCabelo, 3);
      p.erase_oval(70, 104, 44, 44);
      p.ring(70, 104, 44, 44, 3, kO);
      std::vector<Pt> fringe;
      for (int i = 0; i <= 20; ++i) {
        double x = 30 + 80.0 * i / 20;
        fringe.push_back({x, 62 + 5 * onda(x, 10) + std::pow(std::fabs(x - 70) / 40, 2) * 20});
      }
      fringe.push_back({110, 50});
      fringe.push_back({30, 50});
      forma(p, fringe, kCabelo, 0);
      por_dentro(p, [&] {
        for (int j = 0; j < 5; ++j)
          for (int i = 0; i < 7; ++i) {
            double x = 14 + i * 19 + (j % 2) * 9, y = 12 + j * 18;
            p.path({{x - 4, y + 2}, {x, y - 3}, {x + 4, y + 2}}, 2, kMecha);
          }
      });
      gloss = {40, 24};
      break;
    }
    case 12: {  // curtains: parted in the middle, each side falling in an arc
      forma(p,
            casco(7, 6, 104, plano(0),
                  [](double x) { return 46 + std::pow(std::fabs(x - 70) / 36, 0.6) * 30; }),
            kCabelo, 3);
      por_dentro(p, [&] {
        p.path({{70, 36}, {70, 48}}, 3, kMechaFunda);
        for (double d : {-1.0, 1.0})
          fios(p, {{{70 + d * 4, 44}, {70 + d * 26, 46}, {70 + d * 40, 80}},
                   {{70 + d * 12, 38}, {70 + d * 40, 42}, {70 + d * 50, 74}}});
      });
      break;
    }
    case 13: {  // long swept fringe: a sheet of hair across one brow
      forma(
          p,
          casco(
              7, 6, 108, plano(0), [](double x) { return x < 46 ? 54 : 54 + (x - 46) * 0.5; }, 44),
          kCabelo, 3);
      forma(p, mecha({46, 46}, {84, 50}, {110, 90}, 20, 2), kCabelo, 2.5);
      por_dentro(p, [&] {
        fios(p, {{{44, 44}, {80, 46}, {106, 84}},
                 {{50, 36}, {90, 38}, {114, 72}},
                 {{30, 60}, {28, 80}, {28, 100}}});
      });
      gloss = {72, 40};
      break;
    }
    case 14: {  // surfer: long and wavy to the shoulders
      std::vector<Pt> hair =
          casco(10, 6, 150, plano(0), [](double x) { return 48 + std::fabs(x - 70) * 0.45; });
      for (Pt& q : hair)
        if (q.y > 96) q.x += (q.x < 70 ? -1 : 1) * 5 * std::sin(q.y / 9);
      forma(p, hair, kCabelo, 3);
      por_dentro(p, [&] {
        for (double d : {-1.0, 1.0})
          for (int i = 0; i < 2; ++i) {
            std::vector<Pt> w;
            for (double y = 70; y <= 146; y += 4)
              w.push_back({70 + d * (40 + i * 10) + d * 4 * std::sin(y / 9), y});
            p.path(w, 2.2, kMecha);
          }
        fios(p, {{{64, 40}, {44, 48}, {36, 64}}, {{76, 40}, {96, 48}, {104, 64}}});
      });
      break;
    }
    case 15: {  // slicked back: a high hairline, combed straight back
      forma(p,
            casco(4, 12, 94, plano(0),
                  [](double x) { return 46 + std::pow(std::fabs(x - 70) / 36, 2) * 14; }),
            kCabelo, 3);
      por_dentro(p, [&] {
        for (double x = 36; x <= 104; x += 11)
          p.path({{x, 52}, {70 + (x - 70) * 1.1, 34}, {70 + (x - 70) * 0.8, 20}}, 2.2, kMecha);
      });
      gloss = {84, 30};
      break;
    }
    case 16: {  // tousled: short tufts standing up all over the fringe
      forma(p,
            casco(
                5, 8, 94, [](double x) { return 8 * dentes(x * 1.3 + 3, 11); },
                [](double x) { return 50 + 4 * onda(x, 9); }),
            kCabelo, 3);
      for (double x : {44.0, 58.0, 72.0, 86.0, 98.0})
        forma(p, mecha({x, 52}, {x - 2, 40}, {x + 6, 30}, 10, 0), kCabelo, 2.2);
      break;
    }
    case 17: {  // short tight curls, a crisp line-up at the brow
      forma(p,
            casco(
                2, 5, 92, [](double x) { return 3 * onda(x, 6); },
                [](double x) { return std::fabs(x - 70) > 30 ? 50 : 54; }, 32),
            kCabelo, 3);
      por_dentro(p, [&] {
        for (double y = 40; y < 90; y += 7)
          for (double x = 24 + (int(y) / 7 % 2) * 4; x < 118; x += 8)
            p.ring(x, y, 2.4, 2.2, 1.6, kMecha);
      });
      break;
    }
    case 18: {  // pompadour: a tall rounded front, the sides short
      forma(p,
            casco(
                2, 6, 90, [](double x) { return 22 * std::exp(-std::pow((x - 70) / 34, 2)); },
                [](double x) { return 48 + std::fabs(x - 70) * 0.1; }),
            kCabelo, 3);
      por_dentro(p, [&] {
        for (double x : {46.0, 60.0, 74.0, 88.0})
          p.path({{x, 50}, {x + 6, 24}, {x + 16, 12}}, 2.4, kMecha);
      });
      gloss = {62, 20};
      break;
    }
    case 19: {  // long curls: ringlets falling to the jaw and over the brow
      forma(p,
            casco(
                12, 10, 112, [](double x) { return 5 * onda(x, 12); },
                [](double x) { return 58 + 10 * onda(x + 4, 16); }),
            kCabelo, 3);
      for (double d : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) {
          Pt q{70 + d * (56 - i * 2), 104.0 + i * 12};
          p.oval(q.x, q.y, 9, 8, kCabelo, 2.5);
          p.ring(q.x, q.y, 4, 3.5, 2, kMecha);
        }
      por_dentro(p, [&] {
        for (Pt q :
             {Pt{40, 52}, Pt{56, 40}, Pt{72, 36}, Pt{88, 40}, Pt{102, 52}, Pt{30, 76}, Pt{110, 76}})
          p.ring(q.x, q.y, 5, 4.5, 2.2, kMecha);
      });
      break;
    }
    default: {  // faux hawk: a ridge of points up the middle, the sides short
      forma(p, casco(2, 2, 92, plano(0), [](double x) { return 54 + std::fabs(x - 70) * 0.05; }),
            kCabelo, 3);
      forma(
          p,
          {{48, 50}, {52, 20}, {60, 28}, {66, 0}, {74, 22}, {84, 6}, {86, 30}, {94, 24}, {92, 50}},
          kCabelo, 3);
      por_dentro(p, [&] {
        fios(p, {{{36, 70}, {44, 52}, {58, 30}},
                 {{104, 70}, {96, 52}, {84, 30}},
                 {{70, 54}, {70, 30}, {68, 12}}});
      });
      gloss = {60, 42};
      break;
    }
  }
  acabar(p, f, gloss);
}

// --- the girl's fringe ------------------------------------------------------------------

const Estilo kFranjas[] = {
    {"de lado", {7, 25, 125, 96}}, {"reta", {7, 25, 125, 96}},     {"cortina", {7, 25, 125, 96}},
    {"cheia", {7, 25, 125, 96}},   {"picotada", {7, 25, 125, 96}}, {"curta", {7, 19, 126, 84}},
    {"tranca", {6, 20, 127, 101}}, {"coque", {7, 0, 125, 121}},
};

// The girl's fringe: a cap over the crown to the cheeks, its lower edge
// `franja` across the brow.
std::vector<Pt> touca(double burn, const Curva& topo, const Curva& franja) {
  std::vector<Pt> pts;
  const double rx = 56, ry = 54;
  for (int i = 0; i <= 40; ++i) {
    double x = 14 + 112.0 * i / 40, u = (x - 70) / rx;
    pts.push_back({x, 86 - ry * std::sqrt(std::max(0.0, 1 - u * u)) - topo(x)});
  }
  for (int i = 40; i >= 0; --i) {
    double x = 14 + 112.0 * i / 40, d = std::fabs(x - 70), y;
    if (d > 44)
      y = burn;
    else if (d > 34)
      y = franja(x < 70 ? 36 : 104) + (burn - franja(x < 70 ? 36 : 104)) * (d - 34) / 10;
    else
      y = franja(x);
    pts.push_back({x, y});
  }
  return pts;
}

void paint_franja(Pen& p, const Receita& r) {
  const int c = r.corte % int(std::size(kFranjas)), f = r.acabamento;
  Pt gloss{54, 42};
  switch (c) {
    case 0:  // swept to one side
      forma(p, touca(114, plano(0), [](double x) { return 72 - (x - 36) * 0.2 - 4 * onda(x, 18); }),
            kCabelo, 3);
      por_dentro(p, [&] {
        fios(p, {{{44, 40}, {66, 46}, {96, 60}}, {{40, 52}, {64, 56}, {92, 66}}});
      });
      break;
    case 1:  // straight bangs, cut level
      forma(p, touca(114, plano(0), plano(66)), kCabelo, 3);
      por_dentro(p, [&] {
        for (double x = 42; x <= 98; x += 9) p.path({{x, 48}, {x, 64}}, 2, kMecha);
      });
      break;
    case 2:  // curtain: parted in the middle, sweeping to the sides
      forma(p, touca(114, plano(0), [](double x) { return 44 + std::fabs(x - 70) * 0.9; }), kCabelo,
            3);
      por_dentro(p, [&] {
        p.path({{70, 34}, {70, 46}}, 3, kMechaFunda);
        fios(p, {{{66, 46}, {50, 52}, {40, 74}}, {{74, 46}, {90, 52}, {100, 74}}});
      });
      break;
    case 3:  // heavy side: a thick sheet over one brow, held by a clip
      forma(p, touca(114, plano(0), [](double x) { return x < 54 ? 50 : 50 + (x - 54) * 0.75; }),
            kCabelo, 3);
      p.rrect(30, 56, 46, 62, 3, kMechaFunda, 2);
      por_dentro(p, [&] {
        fios(p, {{{52, 40}, {80, 52}, {100, 76}}, {{60, 36}, {92, 44}, {110, 70}}});
      });
      gloss = {80, 42};
      break;
    case 4:  // choppy: long pointed wisps with the brow between them
      forma(p, touca(114, plano(0), plano(50)), kCabelo, 3);
      for (double x : {40.0, 54.0, 68.0, 82.0, 96.0})
        forma(p, mecha({x, 46}, {x + 4, 60}, {x + 8, 74}, 12, 0), kCabelo, 2.5);
      break;
    case 5:  // pixie: short, tufted, the ears out
      forma(p,
            touca(
                96, [](double x) { return 6 * onda(x, 10); },
                [](double x) { return 58 + 8 * dentes(x, 12); }),
            kCabelo, 3);
      por_dentro(p, [&] {
        for (double x : {36.0, 54.0, 72.0, 90.0, 104.0})
          p.path({{x, 36 + std::fabs(x - 70) * 0.3}, {x + 6, 48}}, 2.4, kMecha);
      });
      break;
    case 6:  // braided crown
      forma(p, touca(114, plano(0), [](double x) { return 54 + std::fabs(x - 70) * 0.25; }),
            kCabelo, 3);
      for (int i = 0; i < 8; ++i) {
        double a = M_PI * (0.08 + 0.84 * i / 7);
        double x = 70 - 52 * std::cos(a), y = 82 - 50 * std::sin(a);
        forma(p, elipse(x, y, 9, 6, a + M_PI / 2 + 0.5), kCabelo, 2);
      }
      break;
    default:  // top knot
      p.oval(70, 26, 22, 19, kCabelo, 3);
      p.ring(70, 26, 11, 9, 2.5, kMecha);
      forma(p, touca(114, plano(0), [](double x) { return 52 + std::fabs(x - 70) * 0.25; }),
            kCabelo, 3);
      laco(p, {70, 42}, 26);
      por_dentro(p, [&] {
        fios(p, {{{40, 70}, {46, 52}, {62, 44}}, {{100, 70}, {94, 52}, {78, 44}}});
      });
      gloss = {50, 54};
      break;
  }
  acabar(p, f, gloss);
}

// --- the girl's back hair -----------------------------------------------------------------

// Drawn under the body: what shows is round the head and over the
// shoulders. Every cut is its own, each within its picture.
const Estilo kTras[] = {
    {"longo", {-1, 19, 142, 198}},
    {"chanel", {3, 19, 134, 134}},
    {"ondulado", {-5, 19, 151, 168}},
    {"longuissimo", {1, 19, 138, 278}},
    {"rabo alto", {3, 15, 171, 181}},
    {"marias", {-38, 19, 216, 144}},
    {"coque", {3, -21, 134, 170}},
    {"volume", {-28, 7, 195, 193}},
    {"repicado", {1, 19, 138, 202}},
    {"rabo de lado", {3, 19, 165, 221}},
    {"cachos", {-7, 19, 154, 158}},
    {"longuissimo ondulado", {-8, 19, 156, 278}},
    {"rabo trancado", {3, 16, 152, 203}},
    {"marias trancadas", {-13, 19, 167, 193}},
    {"coque baguncado", {3, -28, 134, 176}},
    {"coque trancado", {3, -9, 135, 158}},
    {"coquinhos", {-28, -2, 196, 158}},
    {"chanel assimetrico", {3, 19, 134, 142}},
    {"trancinhas na frente", {1, 19, 138, 174}},
    {"tranca lateral", {3, 19, 142, 269}},
    {"rabo de bolhas", {3, 16, 156, 197}},
    {"pontas viradas", {-15, 19, 170, 160}},
    {"puffs", {-39, -5, 218, 154}},
    {"trancas longas", {-2, 19, 144, 266}},
};

// Hair falling from the crown to `bottom`, the sides bowing out by `sway`
// and the ends in `pontas` points.
std::vector<Pt> cascata(double x0, double x1, double bottom, double sway, int pontas, double fundo,
                        double ondas = 0) {
  std::vector<Pt> pts;
  const int n = 16;
  for (int i = 0; i <= n; ++i) {
    double t = double(i) / n, y = 78 + (bottom - 78) * t;
    pts.push_back({x1 + sway * std::sin(t * M_PI) + ondas * std::sin(t * 14), y});
  }
  for (int i = 1; i < pontas * 2; ++i) {
    double x = x1 - (x1 - x0) * i / (pontas * 2);
    pts.push_back({x, bottom - (i % 2 ? fundo : 0)});
  }
  for (int i = n; i >= 0; --i) {
    double t = double(i) / n, y = 78 + (bottom - 78) * t;
    pts.push_back({x0 - sway * std::sin(t * M_PI) - ondas * std::sin(t * 14), y});
  }
  return pts;
}

void fios_descendo(Pen& p, double y0, double y1, std::initializer_list<double> xs,
                   double curva = 0) {
  por_dentro(p, [&] {
    for (double x : xs)
      p.path({{x, y0}, {x + (x - 70) * 0.06 + curva, (y0 + y1) / 2}, {x + (x - 70) * 0.1, y1}}, 2.4,
             kMecha);
  });
}

// The crown over the head, its face left open.
void coroa(Pen& p) {
  p.oval(70, 84, 60, 58, kCabelo, 3);
  p.erase_oval(70, 88, 45, 43);
  p.ring(70, 88, 45, 43, 2.5, kMecha);
  por_dentro(p, [&] {
    fios(p, {{{46, 34}, {40, 40}, {32, 54}}, {{94, 34}, {100, 40}, {108, 54}}});
  });
}

// A ponytail or pigtail: a bunch at the root, a tie, then the lock.
// A ponytail or pigtail: a round bunch at the root, then a full lock that
// swells and curls at its tip, never a flat blade.
void rabo(Pen& p, Pt root, Pt bend, Pt tip, double w) {
  const double side = tip.x > root.x ? 1 : -1;
  Pt t2 = bez(root, bend, tip, 0.8);
  forma(p,
        mecha(t2, {tip.x + side * w * 0.2, tip.y + w * 0.3},
              {tip.x - side * w * 0.5, tip.y + w * 0.1}, w * 0.55, 2),
        kCabelo, 3);
  forma(p, mecha(root, bend, tip, w * 0.7, 6, 22, w * 0.9), kCabelo, 3);
  p.oval(root.x, root.y, w * 0.6, w * 0.55, kCabelo, 3);
  por_dentro(p, [&] {
    for (double o : {-0.22, 0.0, 0.22}) {
      std::vector<Pt> l;
      for (double t = 0.12; t <= 0.9; t += 0.06) {
        Pt q = bez(root, bend, tip, t), q2 = bez(root, bend, tip, t + 0.01);
        double dx = q2.x - q.x, dy = q2.y - q.y, len = std::max(1e-6, std::hypot(dx, dy));
        double wt = (w * 0.7 + (6 - w * 0.7) * t + w * 0.9 * std::sin(M_PI * std::pow(t, 0.8))) * o;
        l.push_back({q.x - dy / len * wt, q.y + dx / len * wt});
      }
      p.path(l, 2.2, kMecha);
    }
  });
}

void cacho(Pen& p, double x, double y, double r) {
  p.oval(x, y, r, r, kCabelo, 2.5);
  p.ring(x, y, r * 0.45, r * 0.4, 2, kMecha);
}

void paint_tras(Pen& p, const Receita& r) {
  const int c = r.corte % int(std::size(kTras)), f = r.acabamento;
  Pt gloss{50, 46};
  switch (c) {
    case 0:  // long and straight over the shoulders, the ends tapered
      forma(p, cascata(14, 126, 210, 8, 3, 10), kCabelo, 3);
      fios_descendo(p, 116, 200, {26, 40, 100, 114});
      break;
    case 1:  // bob: chin length, the ends turned in
      forma(p, cascata(16, 124, 146, 6, 1, 0), kCabelo, 3);
      por_dentro(p, [&] {
        fios(p, {{{18, 124}, {30, 142}, {46, 140}}, {{122, 124}, {110, 142}, {94, 140}}});
      });
      break;
    case 2:  // wavy to the shoulders
      forma(p, cascata(12, 128, 180, 6, 4, 8, 5), kCabelo, 3);
      por_dentro(p, [&] {
        for (double x : {24.0, 116.0}) {
          std::vector<Pt> w;
          for (double y = 110; y < 176; y += 4) w.push_back({x + 5 * std::sin(y / 8), y});
          p.path(w, 2.2, kMecha);
        }
      });
      break;
    case 3:  // very long: straight past the waist
      forma(p, cascata(12, 128, 290, 4, 4, 14), kCabelo, 3);
      fios_descendo(p, 116, 280, {22, 36, 104, 118});
      break;
    case 4:  // high ponytail: a bunch on the crown, the tail swinging out
      rabo(p, {108, 44}, {158, 60}, {140, 182}, 40);
      laco(p, {108, 44}, 22);
      break;
    case 5:  // pigtails: round bunches tied high, the tails curling out
      for (double d : {-1.0, 1.0}) {
        rabo(p, {70 + d * 58, 66}, {70 + d * 92, 92}, {70 + d * 84, 150}, 30);
        laco(p, {70 + d * 58, 66}, 18);
      }
      break;
    case 6:  // bun on the crown
      p.oval(70, 10, 28, 24, kCabelo, 3);
      p.ring(70, 10, 15, 12, 2.5, kMecha);
      forma(p, cascata(18, 122, 136, 2, 1, 0), kCabelo, 3);
      laco(p, {70, 32}, 34);
      break;
    case 7:  // a cloud of curls, round within the picture
      for (int i = 0; i < 14; ++i) {
        double a = M_PI * (-0.28 + 1.56 * i / 13);
        cacho(p, 70 - 74 * std::cos(a), 110 - 80 * std::sin(a), 18);
      }
      p.oval(70, 112, 72, 84, kCabelo, 0);
      for (int i = 0; i < 6; ++i) cacho(p, 22 + (i % 3) * 48, 150 + (i / 3) * 34, 9);
      gloss = {46, 40};
      break;
    case 8:  // layered: steps down the sides, longest at the back
      forma(p,
            {{12, 80},
             {128, 80},
             {132, 120},
             {124, 124},
             {130, 164},
             {120, 168},
             {124, 214},
             {70, 206},
             {16, 214},
             {20, 168},
             {10, 164},
             {16, 124},
             {8, 120}},
            kCabelo, 3);
      por_dentro(p, [&] {
        fios(p, {{{20, 124}, {26, 150}, {22, 166}}, {{120, 124}, {114, 150}, {118, 166}}});
      });
      break;
    case 9:  // low side ponytail over one shoulder
      forma(p, cascata(16, 124, 132, 2, 1, 0), kCabelo, 3);
      rabo(p, {118, 130}, {154, 160}, {130, 226}, 34);
      laco(p, {118, 130}, 16);
      break;
    case 10:  // ringlets to the shoulders
      forma(p, cascata(14, 126, 140, 6, 1, 0), kCabelo, 3);
      for (double d : {-1.0, 1.0})
        for (int i = 0; i < 4; ++i) cacho(p, 70 + d * (60 - (i % 2) * 8), 112 + i * 16, 11);
      break;
    case 11:  // very long waves
      forma(p, cascata(10, 130, 290, 4, 5, 12, 7), kCabelo, 3);
      por_dentro(p, [&] {
        for (double x : {22.0, 118.0}) {
          std::vector<Pt> w;
          for (double y = 110; y < 284; y += 4) w.push_back({x + 6 * std::sin(y / 10), y});
          p.path(w, 2.2, kMecha);
        }
      });
      break;
    case 12:  // braided ponytail from the crown
      tranca(p, {104, 40}, {152, 80}, {132, 214}, 22, 9);
      p.oval(104, 36, 15, 13, kCabelo, 3);
      laco(p, {104, 40}, 16);
      break;
    case 13:  // two braids, tied low
      for (double d : {-1.0, 1.0}) {
        tranca(p, {70 + d * 54, 96}, {70 + d * 74, 140}, {70 + d * 66, 204}, 18, 7);
        laco(p, {70 + d * 66, 200}, 14);
      }
      break;
    case 14:  // messy bun, loose locks round it
      p.oval(70, 8, 30, 24, kCabelo, 3);
      forma(p, mecha({52, 0}, {40, -16}, {46, -22}, 8, 0), kCabelo, 2);
      forma(p, mecha({90, 2}, {104, -10}, {100, -20}, 8, 0), kCabelo, 2);
      por_dentro(p, [&] {
        fios(p, {{{50, 6}, {70, -8}, {90, 8}}, {{54, 20}, {70, 8}, {88, 22}}});
      });
      forma(p, cascata(18, 122, 140, 2, 2, 6), kCabelo, 3);
      break;
    case 15:  // a side bun wrapped in a braid
      p.oval(104, 22, 24, 21, kCabelo, 3);
      for (int i = 0; i < 10; ++i) {
        double a = i * 2 * M_PI / 10;
        forma(p, elipse(104 + 22 * std::cos(a), 22 + 19 * std::sin(a), 9, 5.5, a + M_PI / 2 + 0.5),
              kCabelo, 1.8);
      }
      p.ring(104, 22, 9, 8, 2.2, kMecha);
      forma(p, cascata(18, 122, 124, 0, 1, 0), kCabelo, 3);
      break;
    case 16:  // two little buns on top, a full tail falling from each
      for (double d : {-1.0, 1.0}) {
        rabo(p, {70 + d * 50, 44}, {70 + d * 86, 74}, {70 + d * 74, 136}, 24);
        p.oval(70 + d * 40, 20, 19, 17, kCabelo, 3);
        p.ring(70 + d * 40, 20, 9, 8, 2.2, kMecha);
      }
      break;
    case 17:  // asymmetric bob: short on one side, to the chin on the other
      forma(p, {{16, 80}, {124, 80}, {128, 130}, {120, 154}, {70, 140}, {22, 112}, {14, 100}},
            kCabelo, 3);
      por_dentro(p, [&] { fios(p, {{{110, 100}, {122, 126}, {116, 146}}}); });
      break;
    case 18:  // long, with a thin braid framing each side
      forma(p, cascata(14, 126, 186, 6, 3, 8), kCabelo, 3);
      for (double d : {-1.0, 1.0})
        tranca(p, {70 + d * 52, 100}, {70 + d * 58, 130}, {70 + d * 54, 176}, 11, 7);
      break;
    case 19:  // one long braid over a shoulder
      forma(p, cascata(18, 122, 130, 2, 1, 0), kCabelo, 3);
      tranca(p, {112, 120}, {138, 190}, {122, 280}, 22, 11);
      laco(p, {122, 276}, 16);
      break;
    case 20:  // bubble ponytail: the tail tied into round sections
      p.oval(104, 36, 15, 13, kCabelo, 3);
      for (int i = 0; i < 4; ++i) {
        Pt q = bez({110, 46}, {150, 100}, {134, 216}, (i + 0.5) / 4);
        p.oval(q.x, q.y, 16 - i, 21 - i, kCabelo, 3);
        laco(p, {q.x, q.y - 22 + i}, 12);
      }
      break;
    case 21:  // to the shoulders, the ends flicked out
      forma(p,
            {{14, 80},
             {126, 80},
             {126, 150},
             {148, 170},
             {126, 172},
             {70, 160},
             {14, 172},
             {-8, 170},
             {14, 150}},
            kCabelo, 3);
      fios_descendo(p, 116, 160, {28, 112});
      break;
    case 22:  // two big puffs of curls
      for (double d : {-1.0, 1.0}) {
        for (int i = 0; i < 8; ++i) {
          double a = i * 2 * M_PI / 8;
          cacho(p, 70 + d * 64 + 26 * std::cos(a), 40 + 26 * std::sin(a), 13);
        }
        p.oval(70 + d * 64, 40, 28, 28, kCabelo, 0);
        p.ring(70 + d * 64, 40, 8, 7, 2, kMecha);
      }
      break;
    default:  // long braids, many of them
      forma(p, cascata(14, 126, 128, 2, 1, 0), kCabelo, 3);
      for (double x : {14.0, 30.0, 110.0, 126.0})
        tranca(p, {x, 110}, {x + (x - 70) * 0.08, 190}, {x, 276}, 13, 10);
      break;
  }
  coroa(p);
  acabar(p, f, gloss);
}

}  // namespace

void registrar_cabelos() {
  for (int k = 1; k <= chaves_com_imagem(Peca::cabelo); ++k) {
    Receita r = receita(Peca::cabelo, k);
    register_item(Peca::cabelo, k, kMeninos[r.corte % kEstilosMenino].caixa,
                  [r](Pen& p, int) { paint_cabelo_menino(p, r); });
  }
  for (int k = 1; k <= chaves_com_imagem(Peca::cabelo_frente_m); ++k) {
    Receita r = receita(Peca::cabelo_frente_m, k);
    register_item(Peca::cabelo_frente_m, k, kFranjas[r.corte % int(std::size(kFranjas))].caixa,
                  [r](Pen& p, int) { paint_franja(p, r); });
  }
  for (int k = 1; k <= chaves_com_imagem(Peca::cabelo_tras_m); ++k) {
    Receita r = receita(Peca::cabelo_tras_m, k);
    register_item(Peca::cabelo_tras_m, k, kTras[r.corte % int(std::size(kTras))].caixa,
                  [r](Pen& p, int) { paint_tras(p, r); });
  }
}

std::string descrever_cabelo(Peca p, const Receita& r) {
  switch (p) {
    case Peca::cabelo:
      return kMeninos[r.corte % kEstilosMenino].nome;
    case Peca::cabelo_frente_m:
      return std::string("franja ") + kFranjas[r.corte % int(std::size(kFranjas))].nome;
    case Peca::cabelo_tras_m:
      return kTras[r.corte % int(std::size(kTras))].nome;
    default:
      return "";
  }
}

}  // namespace velmora::wardrobe
