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

// A head of hair as an outline: the top contour from left to right, then the
// lower edge (sideburns, fringe) back from right to left.
struct Cabeleira {
  std::vector<Pt> pts;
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

double onda(double x, double period) { return std::fabs(std::sin(x * M_PI / period)); }

Cabeleira cabelo_menino(const Receita& r) {
  const CorteCabelo c = CorteCabelo(r.corte % 8);
  const unsigned s = r.semente;
  const bool crespo = r.padrao == 2;
  double side = c == cacheado ? 14 : c == comprido ? 8 : c == moicano ? 2 : 5;
  double vol = c == cacheado ? 16 : c == tigela ? 8 : c == moicano ? 1 : 5;
  double rx = 50 + side, ry = 47 + vol;
  Cabeleira h;
  const double x0 = 70 - rx, x1 = 70 + rx;
  for (int i = 0; i <= 32; ++i) {
    double x = x0 + (x1 - x0) * i / 32, u = (x - 70) / rx;
    double y = 86 - ry * std::sqrt(std::max(0.0, 1 - u * u));
    if (c == espetado) y -= 10 * onda(x + (s % 7), 13) * std::sqrt(std::max(0.0, 1 - u * u));
    if (c == topete) y -= 20 * std::exp(-std::pow((x - 56 - (s % 9)) / 15, 2));
    if (c == cacheado || crespo) y -= 5 * onda(x, 9);
    h.pts.push_back({x, y});
  }
  // The lower edge: sideburns at the sides, the fringe over the brow.
  double burn = c == comprido ? 142 : c == cacheado ? 108 : c == tigela ? 92 : 96;
  double fr = c == tigela ? 64 : c == moicano ? 52 : 60;
  for (int i = 32; i >= 0; --i) {
    double x = x0 + (x1 - x0) * i / 32, d = std::fabs(x - 70);
    double y;
    if (d > rx - 9)
      y = burn;
    else if (d > 36)
      y = fr + (burn - fr) * std::pow((d - 36) / (rx - 45), 1.6);
    else {
      y = fr;
      if (c == curto || c == espetado) y += 7 * onda(x + 3, 11);
      if (c == repartido)
        y = fr - 4 + (x - 34) * 0.22 * ((s >> 4) % 2 ? 1 : -1) + ((s >> 4) % 2 ? 0 : 16);
      if (c == topete) y = fr - 2 + 5 * onda(x, 16);
      if (c == cacheado || crespo) y += 5 * onda(x, 8);
      if (c == comprido) y = fr + 6 * onda(x, 18);
    }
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
  if (c == moicano) {
    // Shaved sides under a tall crest.
    forma(p, h.pts, kMecha, 2.5);
    std::vector<Pt> crest;
    for (int i = 0; i <= 6; ++i)
      crest.push_back({56 + 28.0 * i / 6, i % 2 ? 30.0 : 12.0 + (i == 3 ? -4 : 0)});
    crest.push_back({86, 66});
    crest.push_back({54, 66});
    forma(p, crest, kCabelo, 2.5);
  } else {
    forma(p, h.pts, kCabelo, 3);
  }
  // Strands, curls and streaks over the mass.
  switch (r.padrao) {
    case 1:
      for (int i = 0; i < 4; ++i) {
        double x = 36 + i * 20 + (s >> (i * 3)) % 6;
        p.path({{x, 44.0 + (i % 2) * 4}, {x + 6, 52}, {x + 8, 60}}, 2.5, kMecha);
      }
      break;
    case 2:
      for (int i = 0; i < 5; ++i) p.ring(34 + i * 18, 46 + (i % 2) * 8, 5, 4, 2, kMecha);
      break;
    case 3:
      forma(p, {{46, 42}, {62, 34}, {66, 40}, {52, 62}, {44, 60}}, kMecha, 0);
      break;
    default:
      p.path({{40, 40}, {56, 33}, {72, 35}}, 3, kMecha);
      break;
  }
  if (c == comprido) {
    p.stroke(26, 100, 24, 136, 3, kMecha);
    p.stroke(114, 100, 116, 136, 3, kMecha);
  }
  if (c == tigela) p.stroke(24, 70, 116, 70, 2.5, kMecha);
  // Finish.
  if (f >= 1) p.path({{84, 34}, {100, 40}, {110, 52}}, 3, kMecha);
  if (f >= 2) p.oval(54, 42, 8, 4, kW, 0);
  if (f >= 3) p.path({{70, 38}, {76, 24}, {84, 22}}, 3, kO);
  if (f >= 4 && c != comprido) {
    p.stroke(22, 78, 30, 74, 2, kMechaFunda);
    p.stroke(22, 84, 30, 80, 2, kMechaFunda);
  }
  if (f >= 5) {
    brilho(p, 92, 36, 6);
    brilho(p, 42, 50, 4);
  }
}

// Girl's fringes: swept, straight bangs, curtain, heavy side, wispy, pixie,
// braided crown, top knot.
Cabeleira franja_menina(const Receita& r) {
  const int c = r.corte % 8;
  const unsigned s = r.semente;
  Cabeleira h;
  const double rx = 56, ry = 54;
  for (int i = 0; i <= 32; ++i) {
    double x = 14 + 112.0 * i / 32, u = (x - 70) / rx;
    double y = 86 - ry * std::sqrt(std::max(0.0, 1 - u * u));
    if (c == 5) y -= 5 * onda(x, 10);
    h.pts.push_back({x, y});
  }
  const bool left = (s >> 5) % 2;
  for (int i = 32; i >= 0; --i) {
    double x = 14 + 112.0 * i / 32, d = std::fabs(x - 70);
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
          y = 48 + d * 0.7;
          break;
        case 3:  // heavy side sweep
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
  if (c == 7) {
    p.oval(70, 28, 20, 17, kCabelo, 3);
    p.ring(70, 28, 10, 8, 2.5, kMecha);
  }
  forma(p, h.pts, kCabelo, 3);
  if (c == 6) {
    for (int i = 0; i < 7; ++i) {
      double a = M_PI * (0.12 + 0.76 * i / 6);
      double x = 70 - 50 * std::cos(a), y = 82 - 46 * std::sin(a);
      p.oval(x, y, 8, 6, kCabelo, 2);
      p.stroke(x - 4, y - 2, x + 4, y + 2, 2, kMecha);
    }
  }
  if (c == 7) {
    p.rrect(58, 40, 82, 46, 3, kMecha, 1.5);
  }
  if (r.padrao == 1)
    for (int i = 0; i < 3; ++i)
      p.path({{44.0 + i * 20, 44}, {50.0 + i * 20, 54}, {52.0 + i * 20, 62}}, 2.5, kMecha);
  else
    p.path({{44, 40}, {62, 34}, {80, 38}}, 3, kMecha);
  if (f >= 1) p.path({{96, 40}, {108, 52}, {114, 70}}, 3, kMecha);
  if (f >= 2) p.oval(56, 42, 9, 4, kW, 0);
  if (f >= 3) p.path({{24, 84}, {22, 100}, {24, 110}}, 2.5, kMecha);
  if (f >= 4) p.path({{116, 84}, {118, 100}, {116, 110}}, 2.5, kMecha);
  if (f >= 5) {
    brilho(p, 90, 38, 6);
    brilho(p, 40, 56, 4);
  }
}

// Girl's back hair: long, bob, wavy shoulder, very long, ponytail, pigtails,
// bun, curly cloud. Drawn under the body: what shows is round the head and
// shoulders.
enum CorteTras { longo, chanel, ondulado, longuissimo, rabo, marias, coque, volume };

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

void paint_tras(Pen& p, const Receita& r) {
  const int c = r.corte % 8, f = r.acabamento, pd = r.padrao;
  const unsigned s = r.semente;
  const bool ondas = pd == 2 || c == ondulado;
  auto mass = [&](double x0, double y0, double x1, double y1) {
    std::vector<Pt> pts{{x0, y0}, {x1, y0}};
    const int n = 10;
    for (int i = 0; i <= n; ++i) {
      double x = x1 - (x1 - x0) * i / n;
      pts.push_back({x + (ondas && i > 0 && i < n ? 0 : 0), y1 + (ondas ? 6 * onda(x, 14) : 0)});
    }
    if (ondas) {
      // Wavy sides.
      std::vector<Pt> out{{x0, y0}, {x1, y0}};
      for (int k = 1; k <= 6; ++k)
        out.push_back({x1 + 4 * std::sin(k * 1.7), y0 + (y1 - y0) * k / 6});
      for (std::size_t i = 3; i < pts.size(); ++i) out.push_back(pts[i]);
      for (int k = 6; k >= 1; --k)
        out.push_back({x0 - 4 * std::sin(k * 1.7), y0 + (y1 - y0) * k / 6});
      return out;
    }
    return pts;
  };
  switch (c) {
    case chanel:
      forma(p, mass(16, 80, 124, 146), kCabelo, 3);
      break;
    case longuissimo:
      forma(p, mass(12, 80, 128, 278), kCabelo, 3);
      break;
    case rabo:
      forma(p, {{110, 60}, {140, 80}, {150, 150}, {136, 214}, {126, 150}, {114, 100}}, kCabelo, 3);
      for (int i = 0; i < 3; ++i)
        p.stroke(132 + i * 4, 100 + i * 20, 134 + i * 3, 180, 2.5, kMecha);
      p.rrect(108, 66, 124, 82, 4, kMecha, 2);
      break;
    case marias:
      for (double x : {2.0, 138.0}) {
        double d = x < 70 ? -1 : 1;
        forma(p,
              {{x - d * 18, 80},
               {x + d * 4, 96},
               {x + d * 8, 150},
               {x, 206},
               {x - d * 10, 150},
               {x - d * 20, 100}},
              kCabelo, 3);
        p.oval(x - d * 12, 92, 7, 7, kMecha, 2);
      }
      break;
    case coque:
      p.oval(70, 12, 26, 22, kCabelo, 3);
      p.ring(70, 12, 14, 11, 2.5, kMecha);
      forma(p, mass(20, 80, 120, 134), kCabelo, 3);
      break;
    case volume:
      for (int i = 0; i < 9; ++i) {
        double a = M_PI * (0.9 + 1.2 * i / 8);
        p.oval(70 + 66 * std::cos(a) * -1, 110 + 70 * std::sin(a) * -1, 22, 22, kCabelo, 3);
      }
      p.oval(70, 110, 68, 86, kCabelo, 3);
      for (int i = 0; i < 6; ++i) p.ring(30 + (i % 3) * 40, 140 + (i / 3) * 40, 6, 5, 2, kMecha);
      break;
    case ondulado:
      forma(p, mass(14, 80, 126, 176), kCabelo, 3);
      break;
    default:
      forma(p, mass(14, 80, 126, 206), kCabelo, 3);
      break;
  }
  p.oval(70, 84, 60, 58, kCabelo, 3);
  // The face stays open: the head covers it on the figure, and the chest's
  // picture reads as hair round a face instead of a plate.
  p.erase_oval(70, 88, 45, 43);
  p.ring(70, 88, 45, 43, 2.5, kMecha);
  // Strands, braids and ties.
  double bottom = c == chanel ? 140 : c == longuissimo ? 270 : c == ondulado ? 170 : 200;
  bool mass_below = c != rabo && c != marias && c != coque && c != volume;
  if (pd == 1 && mass_below)
    for (double x : {30.0, 50.0, 90.0, 110.0})
      p.stroke(x, 120, x + (x - 70) * 0.05, bottom - 8, 2.5, kMecha);
  if (pd == 3) {
    if (mass_below)
      for (double y = 130; y < bottom - 10; y += 14) {
        p.oval(28, y, 8, 6, kCabelo, 2);
        p.oval(112, y, 8, 6, kCabelo, 2);
      }
    else
      p.ring(70, 84, 50, 48, 3, kMecha);
  }
  // Every pattern also marks the crown, whatever the cut.
  if (pd == 1)
    for (double x : {46.0, 70.0, 94.0}) p.path({{x, 34}, {x + 4, 46}, {x + 2, 58}}, 2.5, kMecha);
  if (pd == 2)
    for (double x : {22.0, 118.0}) {
      p.ring(x, 96, 6, 5, 2.5, kMecha);
      p.ring(x, 112, 6, 5, 2.5, kMecha);
    }
  if (mass_below) {
    p.stroke(30, 120, 28, bottom - 10, 3, kMecha);
    p.stroke(110, 120, 112, bottom - 10, 3, kMecha);
  }
  if (f >= 1) p.path({{40, 40}, {56, 32}, {74, 32}}, 3, kMecha);
  if (f >= 2 && mass_below) {
    p.rrect(22, bottom - 24, 34, bottom - 16, 3, kMecha, 1.5);
    p.rrect(106, bottom - 24, 118, bottom - 16, 3, kMecha, 1.5);
  }
  if (f >= 3) p.oval(50, 48, 10, 5, kW, 0);
  if (f >= 4) p.path({{96, 38}, {110, 52}, {118, 72}}, 3, kMecha);
  if (f >= 5) {
    brilho(p, 100, 44, 7);
    brilho(p, 30, 110, 5);
  }
  (void)s;
}

}  // namespace

void registrar_cabelos() {
  for (int k = 1; k <= chaves_com_imagem(Peca::cabelo); ++k) {
    Receita r = receita(Peca::cabelo, k);
    Box b = cabelo_menino(r).caixa();
    if (r.corte % 8 == moicano) b = {b.x, 0, b.w, b.y + b.h};
    register_item(Peca::cabelo, k, b, [r](Pen& p, int) { paint_cabelo_menino(p, r); });
  }
  for (int k = 1; k <= chaves_com_imagem(Peca::cabelo_frente_m); ++k) {
    Receita r = receita(Peca::cabelo_frente_m, k);
    Box b = franja_menina(r).caixa();
    if (r.corte % 8 == 7) b = {b.x, 4, b.w, b.y + b.h - 4};
    register_item(Peca::cabelo_frente_m, k, b, [r](Pen& p, int) { paint_franja(p, r); });
  }
  for (int k = 1; k <= chaves_com_imagem(Peca::cabelo_tras_m); ++k) {
    Receita r = receita(Peca::cabelo_tras_m, k);
    register_item(Peca::cabelo_tras_m, k, caixa_tras(r.corte % 8),
                  [r](Pen& p, int) { paint_tras(p, r); });
  }
}

std::string descrever_cabelo(Peca p, const Receita& r) {
  std::string d;
  switch (p) {
    case Peca::cabelo: {
      static const char* const n[] = {"curto",     "espetado", "topete",   "cacheado",
                                      "repartido", "moicano",  "comprido", "tigela"};
      static const char* const v[] = {"liso", "mechas", "crespo", "luzes"};
      d = std::string(n[r.corte % 8]) + " " + v[r.padrao % 4];
      break;
    }
    case Peca::cabelo_frente_m: {
      static const char* const n[] = {"de lado", "reta",  "cortina", "cheia",
                                      "fiapos",  "curta", "tranca",  "coque"};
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
    default:
      break;
  }
  return d;
}

}  // namespace velmora::wardrobe
