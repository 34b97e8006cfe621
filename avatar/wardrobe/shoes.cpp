#include "avatar/wardrobe/families.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "avatar/figure_kit.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "avatar/wardrobe/painters.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora::wardrobe {

namespace {

// --- shoes ----------------------------------------------------------------------------

enum CorteSapato {
  tenis,
  bota,
  sandalia,
  cano_alto,
  mocassim,
  sapatilha,
  salto,
  botinha,
  chinelo,
  galocha,
  chuteira
};
enum PadraoSapato { s_liso, s_biqueira, s_faixa, s_cadarco, s_sola, s_tira, s_bolinha, s_estrela };

CorteSapato corte_sapato(bool menina, int c) {
  static const CorteSapato boy[] = {tenis,    bota,    sandalia, cano_alto,
                                    mocassim, chinelo, galocha,  chuteira};
  static const CorteSapato girl[] = {sapatilha, tenis,   bota,    sandalia,
                                     salto,     botinha, chinelo, galocha};
  return menina ? girl[c % 8] : boy[c % 8];
}

Box caixa_sapato(CorteSapato c) {
  switch (c) {
    case bota:
      return {30, 264, 80, 60};
    case galocha:
      return {30, 258, 80, 66};
    case chuteira:
      return {30, 292, 80, 38};
    case cano_alto:
    case botinha:
      return {30, 276, 80, 48};
    case salto:
      return {32, 288, 76, 46};
    default:
      return {30, 292, 80, 36};
  }
}

// A shoe's front, from the sole line up to its top at the middle.
std::vector<Pt> gaspea(double x, double y, double top, double w) {
  std::vector<Pt> pts;
  const int n = 14;
  for (int i = 0; i <= n; ++i) {
    double a = M_PI * i / n;
    pts.push_back({x - w * std::cos(a), y + 2 - (y + 2 - top) * std::pow(std::sin(a), 0.6)});
  }
  return pts;
}

bool baixo(CorteSapato c) { return c != bota && c != cano_alto && c != botinha && c != galocha; }

// The sandals show the foot: each pattern laces it differently.
void tiras(Pen& p, const Receita& r, double x, double y) {
  switch (PadraoSapato(r.padrao)) {
    case s_cadarco:  // criss-cross straps
      p.bar(x - 10, y - 4, x + 9, y + 3, 3.2, kB, 1.6);
      p.bar(x + 10, y - 4, x - 9, y + 3, 3.2, kB, 1.6);
      break;
    case s_faixa:  // one wide band with a stripe
      p.rrect(x - 12, y - 5, x + 12, y + 2, 3, kB, 1.8);
      p.stroke(x - 11, y - 1.5, x + 11, y - 1.5, 2.2, kM);
      break;
    case s_tira:  // a T-strap from the toes to the ankle band, buckled
      p.bar(x, y + 2, x, y - 7, 3.6, kB, 1.6);
      p.bar(x - 11, y - 7, x + 11, y - 7, 3.4, kB, 1.6);
      p.rrect(x + 7, y - 9.5, x + 12, y - 4.5, 1, kW, 1.4);
      break;
    case s_bolinha:  // a wide band, dotted
      p.rrect(x - 12, y - 5, x + 12, y + 2, 3, kB, 1.8);
      for (double dx : {-7.0, 0.0, 7.0}) p.oval(x + dx, y - 1.5, 1.8, 1.8, kS, 0);
      break;
    case s_estrela:  // two thin bands and a big star buckle between them
      p.bar(x - 11, y - 5, x + 11, y - 5, 2.6, kB, 1.4);
      p.bar(x - 10, y + 2.5, x + 10, y + 2.5, 2.6, kB, 1.4);
      p.star(x, y - 1, 8, kM);
      break;
    case s_biqueira:  // closed toes and an ankle strap
      forma(p, gaspea(x, y + 1, y - 3, 12), kB, 1.8);
      p.bar(x - 11, y - 8, x + 11, y - 8, 3, kB, 1.5);
      break;
    case s_sola:  // two thin straps on a thick sole
      p.bar(x - 11, y - 3, x + 11, y - 3, 2.6, kB, 1.4);
      p.bar(x - 9, y + 2, x + 9, y + 2, 2.6, kB, 1.4);
      break;
    default:  // an instep band, buckled, and a toe band
      p.bar(x - 11, y - 3, x + 11, y - 3, 4.2, kB, 1.8);
      p.bar(x - 9, y + 2.5, x + 9, y + 2.5, 3.4, kB, 1.6);
      p.rrect(x + 6, y - 5.5, x + 10.5, y - 0.5, 1, kW, 1.3);
      break;
  }
}

// Everything above the sole: the upper and its trims.
void cabedal(Pen& p, CorteSapato c, const Receita& r, int v, double x, double y) {
  const int f = r.acabamento;
  // The keys of one cut (v counts them) differ in how high the upper is cut
  // and how high a tall one's shaft rises.
  const double alta = double(v % 3) * 3;
  const double cano = double((v + v / 3 + 1) % 3) * 4;
  const PadraoSapato pd = PadraoSapato(r.padrao);
  switch (c) {
    case tenis:
      p.rrect(x - 4.5, y - 13 - alta, x + 4.5, y - 5, 2, kB, 1.8);
      forma(p, gaspea(x, y, y - alta - 9, 12.5), kB, 2.2);
      break;
    case bota:
      p.rrect(x - 11.5, 280 - cano, x + 11.5, y, 4, kB, 2.5);
      forma(p, gaspea(x, y, y - alta - 8, 13.5), kB, 2.2);
      p.rrect(x - 13, 277 - cano, x + 13, 285 - cano, 3, kS, 1.8);
      for (double hy : {290.0, 297.0})
        for (double d : {-4.0, 4.0}) p.oval(x + d, hy, 1.3, 1.3, kO, 0);
      break;
    case cano_alto:
    case botinha:
      p.rrect(x - 11.5, 289 - cano, x + 11.5, y, 4, kB, 2.5);
      forma(p, gaspea(x, y, y - alta - 8, 12.5), kB, 2.2);
      if (c == cano_alto) {
        p.oval(x, 296, 4.2, 4.2, kW, 1.5);
        p.star(x, 296, 2.6, kS);
      } else {
        for (int i = -2; i <= 2; ++i) p.oval(x + i * 4.6, 290 - cano, 3, 2.6, kW, 1.2);
      }
      break;
    case sandalia:
      tiras(p, r, x, y - alta / 2);
      break;
    case chinelo:
      // A thong from the toe post to both sides of the slab.
      p.path({{x - 12, y + 4}, {x, y - 3}, {x + 12, y + 4}}, 5, kO);
      p.path({{x - 12, y + 4}, {x, y - 3}, {x + 12, y + 4}}, 2.6, kB);
      p.oval(x, y - 3, 2.6, 2.2, kB, 1.4);
      break;
    case galocha:
      // A rain boot: a flared shaft with its open rim and a gloss down the side.
      forma(p, {{x - 13, 271 - cano}, {x + 13, 271 - cano}, {x + 11.5, y}, {x - 11.5, y}}, kB, 2.5);
      forma(p, gaspea(x, y, y - alta - 8, 13.5), kB, 2.2);
      p.oval(x, 272 - cano, 12.5, 3, kS, 1.8);
      p.stroke(x - 7, 279, x - 6, 301, 2.6, kW);
      break;
    case chuteira:
      forma(p, gaspea(x, y, y - alta - 8, 13), kB, 2.2);
      p.stroke(x - 2, y - 7, x - 2, y, 1.3, kO);
      p.stroke(x + 2, y - 7, x + 2, y, 1.3, kO);
      break;
    case mocassim:
      forma(p, gaspea(x, y, y - alta - 9, 13), kB, 2.2);
      p.path({{x - 7, y + 1},
              {x - 7, y - 4},
              {x - 4, y - 7},
              {x + 4, y - 7},
              {x + 7, y - 4},
              {x + 7, y + 1}},
             1.3, kO);
      p.bar(x - 8, y - 1.5, x + 8, y - 1.5, 3, kB, 1.2);
      p.oval(x, y - 1.5, 2.4, 0.9, kO, 0);
      break;
    case sapatilha:
      forma(p, gaspea(x, y + 2, y - 5, 13), kB, 2.2);
      forma(p, {{x, y - 4}, {x - 6, y - 7.5}, {x - 6, y - 0.5}}, kW, 1.2);
      forma(p, {{x, y - 4}, {x + 6, y - 7.5}, {x + 6, y - 0.5}}, kW, 1.2);
      p.oval(x, y - 4, 1.8, 1.8, kS, 1);
      break;
    case salto:
      // Ribbons that lace up the leg, or an ankle strap, by the pattern.
      if (pd == s_cadarco)
        for (double ly : {y - 10, y - 17})
          p.path({{x - 9, ly + 5}, {x, ly}, {x + 9, ly + 5}}, 2.4, kS);
      if (pd == s_tira) p.bar(x - 10, y - 8, x + 14, y - 8, 3, kB, 1.4);
      forma(p,
            {{x - 12, y - 2 - alta / 2},
             {x - 7, y - 5 - alta},
             {x + 7, y - 5 - alta},
             {x + 12, y - 2 - alta / 2},
             {x + 8, y + 6},
             {x, y + 9},
             {x - 8, y + 6}},
            kB, 2.2);
      break;
  }
  // The trims sit on the foot of a low shoe and on the shaft of a tall one.
  const bool alto = !baixo(c);
  const double topo = (c == bota ? 280 : c == galocha ? 271 : 289) - cano;
  const double cy = alto ? 294 : y - 3;
  const bool proprio =
      c == sandalia || c == chinelo || (c == salto && (pd == s_cadarco || pd == s_tira));
  if (!proprio) switch (pd) {
      case s_biqueira:
        p.oval(x, y + 1.5, 8, 3.6, kS, 1.4);
        if (alto) p.stroke(x - 11, 291, x + 11, 291, 3, kS);
        break;
      case s_faixa:
        if (alto)
          for (double fy : {287.0, 292.0}) p.stroke(x - 11, fy, x + 11, fy, 3, kM);
        else if (c == salto) {  // a T-bar up the instep
          p.bar(x, y - 4, x, y - 12, 3, kM, 1.4);
          p.bar(x - 8, y - 12, x + 8, y - 12, 3, kM, 1.4);
        } else
          for (double d : {-1.0, 1.0})
            for (double o :
                 c == chuteira ? std::vector<double>{5.5, 8, 10.5} : std::vector<double>{9})
              p.stroke(x + d * o, y - 6, x + d * (o + 1.5), y + 1, c == chuteira ? 1.8 : 3, kM);
        break;
      case s_cadarco:
        // Crossed laces up the tongue, or up the shaft of a tall one, with a bow.
        for (int i = 0; i < (alto ? 3 : 2); ++i) {
          double ly = alto ? 290 + i * 5 : y - 9 + i * 3.5;
          p.stroke(x - 4, ly, x + 4, ly + 2.5, 1.5, kO);
          p.stroke(x + 4, ly, x - 4, ly + 2.5, 1.5, kO);
        }
        p.ring(x - 3, alto ? 287 : y - 11, 2.4, 1.8, 1.2, kO);
        p.ring(x + 3, alto ? 287 : y - 11, 2.4, 1.8, 1.2, kO);
        break;
      case s_tira:
        // Buckled straps, their tabs out past the side.
        for (double ty :
             alto ? std::vector<double>{topo + 5, topo + 12} : std::vector<double>{y - 8}) {
          p.bar(x - 12, ty, x + 15, ty, 3.6, kB, 1.4);
          p.rrect(x + 5, ty - 2.8, x + 10, ty + 2.8, 1, kW, 1.2);
        }
        break;
      case s_bolinha:
        // Dots down the sides of a tall shaft, or round the toe of a low shoe.
        if (alto)
          for (double dy : {-6.0, 0.0, 6.0})
            for (double dx : {-6.0, 6.0}) p.oval(x + dx, cy + dy, 2, 2, kS, 0);
        else  // a row of punched holes just inside the upper's edge
          for (int i = 1; i < 8; ++i) {
            double t = M_PI * i / 8;
            p.oval(x - 9.5 * std::cos(t), y - 1 - 5.5 * std::sin(t), 1.3, 1.3, kS, 0);
          }
        break;
      case s_estrela:
        p.star(x, alto ? 293 : y - 3, alto ? 9.5 : 6.5, kM);
        if (alto) p.star(x, y - 2, 5, kM);
        break;
      default:
        break;
    }
  if (c == chinelo) switch (pd) {
      case s_estrela:
        p.star(x, y - 3, 5.5, kM);
        break;
      case s_biqueira:  // a flower on the post
        for (int i = 0; i < 5; ++i) {
          double a = i * 2 * M_PI / 5;
          p.oval(x + 3.2 * std::sin(a), y - 3 - 3.2 * std::cos(a), 2.2, 2.2, kW, 1);
        }
        p.oval(x, y - 3, 1.6, 1.6, kM, 0);
        break;
      case s_cadarco:  // a pompom on the post
        p.oval(x, y - 4, 4.8, 4.2, kW, 1.4);
        p.ring(x, y - 4, 2.4, 2, 1, kS);
        break;
      case s_tira:  // one wide strap instead of the thong
        p.rrect(x - 12, y - 4, x + 12, y + 3, 3, kB, 1.8);
        break;
      default:
        break;
    }
  // The finish marks sit where the key's seed puts them.
  const double lado = (r.semente >> 5) % 2 ? 1 : -1;
  if (f >= 2 && alto) p.stroke(x + 7 * lado, 292, x + 7 * lado, y - 6, 1.5, kS);
  if (f >= 3) p.oval(x + 10 * lado, y - 1, 1.8, 1.8, kM, 0);
  if (f >= 4 && c != sandalia && c != chinelo)
    pontilhado(p, x - 10, (r.semente >> 6) % 2 ? y - 1 : y + 1, x + 10, y - 1, kO, 1);
  if (f >= 5) brilho(p, x - 6 * lado, y - 4, 4);
}

// The sole: a sneaker's white rubber and toe cap, a boot's heavy tread, a
// leather shoe's thin edge, a sandal's slab, a pump's heel.
void solado(Pen& p, CorteSapato c, const Receita& r, int v, double x, double y) {
  const bool grossa = PadraoSapato(r.padrao) == s_sola;
  // and in the sole's thickness.
  const double mais = grossa ? 0 : double((v + v / 3) % 3) * 3;
  const Color fill = grossa ? kM : kB;
  switch (c) {
    case tenis:
    case cano_alto:
      p.rrect(x - 13.5, y + 1, x + 13.5, y + (grossa ? 12 : 8 + mais), 3, fill, 2.2);
      p.oval(x, y + 2, 6.5, 2.4, kB, 1.2);
      p.stroke(x - 10.5, y + 5.5, x + 10.5, y + 5.5, 1.4, kS);
      break;
    case chuteira: {
      // Studs under a thin sole: four, or six thinner ones, by key.
      const double sb = y + (grossa ? 9 : 6 + mais), w = v % 2 ? 1.3 : 2.2;
      for (double dx :
           v % 2 ? std::vector<double>{-10, -6, -2, 2, 6, 10} : std::vector<double>{-9, -3, 3, 9})
        forma(p,
              {{x + dx - w, sb - 1},
               {x + dx + w, sb - 1},
               {x + dx + w * 0.55, sb + 5},
               {x + dx - w * 0.55, sb + 5}},
              kS, 1.4);
      p.rrect(x - 13.5, y + 1, x + 13.5, sb, 2.5, fill, 2);
      break;
    }
    case chinelo:
      p.rrect(x - 13.5, y + (grossa ? 0 : 4), x + 13.5, y + 9 + mais, 3, fill, 2.2);
      if (PadraoSapato(r.padrao) == s_faixa) p.stroke(x - 11, y + 6.5, x + 11, y + 6.5, 2, kM);
      if (PadraoSapato(r.padrao) == s_bolinha)
        for (double dx : {-8.0, 0.0, 8.0}) p.oval(x + dx, y + 6.5, 1.6, 1.6, kS, 0);
      break;
    case galocha:
    case bota:
      p.rrect(x - 14, y + 1, x + 14, y + 9 + mais, 3, grossa ? kM : kS, 2.2);
      for (double dx = -10; dx <= 10; dx += 5) p.stroke(x + dx, y + 6, x + dx, y + 9, 1.4, kO);
      break;
    case sandalia:
      p.rrect(x - 13.5, y + (grossa ? 1 : 3), x + 13.5, y + 9 + mais, 3, fill, 2.2);
      p.stroke(x - 11.5, y + 6.5, x + 11.5, y + 6.5, 1.3, kS);
      break;
    case salto: {
      // The heel shows beside the toe, on the outer side of each foot.
      const double hx = x + (x < 70 ? -8 : 8), w = grossa ? 4.5 : 3;
      forma(p,
            {{hx - w, y + 1},
             {hx + w, y + 1},
             {hx + w * 0.6, y + 14 + mais},
             {hx - w * 0.6, y + 14 + mais}},
            kS, 1.8);
      if (grossa) p.rrect(x - 9, y + 5, x + 9, y + 12, 2.5, kM, 1.8);
      break;
    }
    default:
      p.rrect(x - 13.5, y + 3.5, x + 13.5, y + (grossa ? 11 : 7 + mais), 2, grossa ? kM : kS, 1.8);
      break;
  }
  if (r.acabamento >= 1 && c != salto && c != sandalia)
    p.stroke(x - 12, y + 3, x + 12, y + 3, 1.2, kO);
}

// The sandals' slab and the pump's heel lie under the upper; every other
// sole is laid over its upper.
void paint_sapato(Pen& p, bool menina, const Receita& r, int v, Color upper, Color sole) {
  const CorteSapato c = corte_sapato(menina, r.corte);
  const Rig& k = menina ? rig_menina() : rig_menino();
  auto each = [&](auto part) {
    return [&, part](Pen& q) {
      for (Pt ft : {k.foot_l, k.foot_r}) part(q, c, r, v, ft.x, ft.y);
    };
  };
  const bool sob = c == sandalia || c == salto || c == chinelo;
  if (sob) em_tom(p, sole, each(solado));
  em_tom(p, upper, each(cabedal));
  if (!sob) em_tom(p, sole, each(solado));
}

// The materials: sneakers in canvas on white rubber, leather for boots,
// loafers and sandals, light colours for the girl's flats and pumps.
std::pair<Color, Color> tons_do_sapato(CorteSapato c, int key, unsigned s) {
  static const Color canvas[] = {tom::ceu, tom::coral, tom::menta, tom::ardosia, tom::manteiga};
  static const Color light[] = {tom::coral, tom::lilas, tom::creme, tom::rosa};
  const int i = key == 1 ? 0 : int((s >> 11) % 4);
  switch (c) {
    case tenis:
    case cano_alto:
      return {canvas[key == 1 ? 0 : 1 + i], tom::borracha};
    case bota:
      return {tom::couro, tom::couro};
    case botinha:
      return {i % 2 ? tom::creme : tom::caramelo, tom::caramelo};
    case sandalia:
      return {i % 2 ? tom::caramelo : tom::couro, tom::borracha};
    case mocassim:
      return {tom::caramelo, tom::caramelo};
    case chinelo:
      return {canvas[1 + i], tom::borracha};
    case galocha:
      return {i % 2 ? tom::manteiga : tom::ceu, i % 2 ? tom::manteiga : tom::ceu};
    case chuteira:
      return {canvas[1 + i], tom::borracha};
    case sapatilha:
    case salto:
      return {light[i], light[i]};
  }
  return {tom::creme, tom::borracha};
}

const char* nome_sapato(CorteSapato c) {
  static const char* const n[] = {"tenis",    "bota",      "sandalia", "cano alto",
                                  "mocassim", "sapatilha", "salto",    "botinha",
                                  "chinelo",  "galocha",   "chuteira"};
  return n[c];
}
const char* nome_padrao_sapato(int e) {
  static const char* const n[] = {"liso", "biqueira", "faixa",    "cadarco",
                                  "sola", "tira",     "bolinhas", "estrela"};
  return n[e % 8];
}

}  // namespace

void registrar_sapatos(bool menina) {
  Peca sapato = menina ? Peca::sapato_m : Peca::sapato;
  std::map<int, int> por_corte;
  for (int k = 1; k <= chaves_com_imagem(sapato); ++k) {
    Receita r = receita(sapato, k);
    const CorteSapato c = corte_sapato(menina, r.corte);
    const auto [upper, sole] = tons_do_sapato(c, k, r.semente);
    const int v = por_corte[int(c)]++;
    register_item(sapato, k, caixa_sapato(c),
                  [menina, r, v, upper = upper, sole = sole](Pen& p, int) {
                    paint_sapato(p, menina, r, v, upper, sole);
                  });
  }
}

std::string descrever_sapato(bool menina, const Receita& r) {
  return std::string(nome_sapato(corte_sapato(menina, r.corte))) + " " +
         nome_padrao_sapato(r.padrao);
}

}  // namespace velmora::wardrobe
