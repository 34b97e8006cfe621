/*
 * Paints trousers, skirts and leggings and registers a painter for each key that has an image.
 * registrar_calcas settles everything about a key up front: its recipe, its cut, its cloth colour
 * and how many earlier keys shared the cut. The painter captures these by value, so drawing later
 * depends on nothing but the Pen. paint_calca builds the garment in greys, from the silhouette
 * through prints and details to the finish, with later strokes lying over earlier ones, and tingir
 * follows with the cloth colour. descrever_calca uses the same cut table, so words and picture
 * agree.
 */
#include "avatar/wardrobe/families.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "avatar/figure_kit.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "avatar/wardrobe/painters.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora::wardrobe {

namespace {

// --- trousers and skirts ---------------------------------------------------------------

enum CorteCalca { jeans, shorts, cargo, jogger, bermuda, saia, pregueada, legging };
enum PadraoCalca { p_liso, p_barra, p_faixa, p_bolinha, p_xadrez, p_remendo, p_rasgo, p_estrela };

// The recipe's corte is an index into the figure's own table, not a CorteCalca value: 3 means
// jogger for the boy and pregueada for the girl. The modulo wraps larger numbers, so the girl's 7
// is saia again; c must not be negative.
CorteCalca corte_calca(bool menina, int c) {
  static const CorteCalca boy[] = {jeans, shorts, cargo, jogger, bermuda};
  static const CorteCalca girl[] = {saia, jeans, shorts, pregueada, legging, jogger, cargo};
  return menina ? girl[c % 7] : boy[c % 5];
}

// The box leaves room under the longest hem of its cut for outline and trims. Shorts end at 212 +
// 58 = 270 with the hem at 262, and the default ends at 312 with the hem at 305.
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

// v counts the keys of one cut: each is cut a little shorter, or flared.
void paint_calca(Pen& p, bool menina, const Receita& r, int v) {
  const CorteCalca c = corte_calca(menina, r.corte);
  const int f = r.acabamento;
  const unsigned s = r.semente;
  const bool saias = c == saia || c == pregueada;
  // The added v / 3 shifts the order of the three lengths after every third key: v = 0, 1, 2 take
  // 0, 1, 2 steps off, then v = 3, 4, 5 take 1, 2, 0. Together with the flare below, the first six
  // keys of a trouser cut all differ in shape.
  const double bot = barra_calca(c, s) - (v + v / 3) % 3 * (saias ? 5 : 6);
  if (saias) {
    double fl = c == pregueada ? 14 : 10 + (s >> 3) % 4;
    if (c == pregueada) {
      std::vector<Pt> pts{{46, 220}, {94, 220}};
      const int n = 8;
      for (int i = 0; i <= n; ++i) {
        // Walks the hem from right to left, closing the outline. With a flare of 14 the nine
        // points run from 108 to 32 in steps of 9.5, and the odd ones sit 4 higher to make the
        // zigzag.
        double x = 94 + fl - (48 + 2 * fl) * i / n;
        pts.push_back({x, bot - (i % 2 ? 4 : 0)});
      }
      forma(p, pts, kB, 2.5);
    } else {
      forma(p, {{46, 220}, {94, 220}, {94 + fl, bot}, {46 - fl, bot}}, kB, 2.5);
    }
  } else {
    // A smaller value moves the outer hem corners outwards: jeans with v = 3 get -4, which puts
    // them at 100 and 40 instead of 96 and 44.
    double to = (c == legging ? 2.5 : c == jogger ? 3 : c == shorts ? -2 : 0) - (v / 3 % 2) * 4;
    double ti = c == legging ? 1.5 : c == jogger ? 2 : 0;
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
    // Both prints go down before the waistband and cut details, which are drawn over them and so
    // stay plain.
    case p_bolinha:
      estampar(p, bolinhas(8 + (s >> 5) % 3, 2.6), kS);
      break;
    case p_xadrez:
      estampar(p, xadrez(10 + (s >> 4) % 4, 4.5), kS);
      break;
    default:
      break;
  }
  // Cut details.
  if (c == legging) {
    // An elastic waistband, gathered, and no fly.
    p.rrect(45, 217, 95, 233, 3, kB, 2);
    for (double x = 50; x < 92; x += 6) p.stroke(x, 220, x, 230, 1.4, kS);
  } else {
    p.rrect(45, 218, 95, 228, 3, kB, 2);
  }
  if (!saias && c != legging) p.stroke(70, 230, 70, 246, 2, kS);
  if (c == pregueada)
    for (int i = 1; i < 8; ++i) {
      // Each fold runs from the waist to a corner of the zigzag hem. For i = 1 it goes from 52 to
      // 108 - 76 * 7 / 8 = 41.5, which is the hem point number 7 above.
      double xt = 46 + 48.0 * i / 8, xb = 94 + 14 - (48 + 28.0) * (8 - i) / 8;
      p.stroke(xt, 230, xb, bot - 3, 2, kS);
    }
  if (c == saia)
    for (double x : {58.0, 82.0}) p.stroke(x, 232, x + (x - 70) * 0.4, bot - 4, 2, kS);
  if (c == jogger)
    for (double x : {47.0, 73.0}) p.rrect(x, bot - 9, x + 20, bot, 2, kS, 1.5);
  if (c == cargo)
    // Bellows pockets that stand out of the legs, with their flaps.
    for (double x : {38.0, 88.0}) {
      p.rrect(x, 248, x + 14, 280, 3, kB, 2.2);
      p.rrect(x - 1, 246, x + 15, 256, 2.5, kS, 2);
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
        // A big patch on one knee, a smaller one high on the other thigh.
        double ky = std::min(bot - 18, 266.0);
        auto remendo = [&](double x0, double y0, double x1, double y1) {
          p.rrect(x0, y0, x1, y1, 2, kS, 1.8);
          pontilhado(p, x0 + 2, y0 + 2, x1 - 2, y0 + 2, kO, 1.2);
          pontilhado(p, x0 + 2, y1 - 2, x1 - 2, y1 - 2, kO, 1.2);
          p.stroke(x0 + 4, y0 + 4, x1 - 4, y1 - 4, 1.3, kO);
        };
        // Mirrored on every other key.
        const bool m = (v + int(c)) % 2;
        // The big patch and the small one lie on opposite legs whichever way m falls. ky follows
        // the hem on short cuts: a bermuda ending at 284 has it at 266, shorts ending at 262 have
        // it at 244.
        remendo(m ? 73 : 46, ky - 10, m ? 94 : 67, ky + 10);
        remendo(m ? 47 : 74, 234, m ? 66 : 93, 252);
      }
      break;
    case p_rasgo:
      if (saias) {
        for (int i = 0; i < 7; ++i) p.oval(42 + i * 9.5, bot, 5, 3.5, kS, 1.5);
      } else {
        // Torn knees that show the legs, with the threads across, and a tear above.
        double ky = std::min(bot - 20, 266.0);
        for (double x : {57.0, 83.0}) {
          p.erase_oval(x, ky, 10, 5.5);
          for (double t : {-3.5, 0.0, 3.5}) p.stroke(x - 9, ky + t, x + 9, ky + t, 1.2, kW);
          p.erase_oval(x + (x < 70 ? 2 : -2), 244, 6, 3);
          // The lower tear needs cloth beneath the knee. Jeans pass with 305 > 286, while shorts
          // give 262 > 262 and go without.
          if (bot > ky + 20) p.erase_oval(x + (x < 70 ? -1 : 1), ky + 16, 5, 2.5);
        }
        // and a frayed hem.
        for (double fx = 47; fx < 94; fx += 3.5)
          if (std::fabs(fx - 70) > 3) p.stroke(fx, bot - 1, fx + 0.8, bot + 3, 1.2, kS);
      }
      break;
    case p_estrela: {
      const Pt pts[] = {{55, 242}, {85, 250}, {59, 268}, {81, 284}, {56, 296}, {86, 300}};
      // Stars too near the hem are dropped, so shorts ending at 262 keep just the two at 242 and
      // 250.
      for (const Pt& q : pts)
        if (q.y < bot - 7) p.star(q.x, q.y, 8.5, kM);
      break;
    }
    default:
      break;
  }
  // Finish.
  if (f >= 1 && c != legging)
    for (double x : {52.0, 70.0, 88.0}) p.stroke(x, 218, x, 228, 2, kS);
  // Pressed creases on every other key.
  if (f >= 2 && !saias && v % 2 == 0) {
    p.stroke(57, 246, 57, bot - 8, 1.5, kS);
    p.stroke(83, 246, 83, bot - 8, 1.5, kS);
  }
  if (f >= 3) {
    p.rrect(45, 219, 95, 227, 2, kM, 0);
    p.rrect(64, 217, 76, 229, 2, kW, 1.5);
    p.rrect(67, 220, 73, 226, 1, kM, 0);
  }
  if (f >= 4) {
    pontilhado(p, 46, 232, 46 + (saias ? -8 : 0), bot - 4, kO, 1);
    pontilhado(p, 94, 232, 94 + (saias ? 8 : 0), bot - 4, kO, 1);
  }
  if (f >= 5) {
    // The badge on the side the key's seed picks.
    const double bx = (s >> 7) % 2 ? 84 : 56;
    p.oval(bx, 240, 6, 6, kM, 1.5);
    p.star(bx, 240, 4, kW);
    // 140 - bx mirrors the badge across the centre line at 70: a badge at 84 puts the glint at 56.
    brilho(p, 140 - bx, 238, 4);
  }
}

// The cloth of a cut: denim in two washes, khaki, sage, slate sweats, and
// light colours for the skirts and leggings.
Color tom_da_calca(CorteCalca c, unsigned s) {
  const bool claro = (s >> 13) % 2;
  switch (c) {
    case jeans:
      return claro ? tom::jeans_claro : tom::jeans;
    case shorts:
    case bermuda:
      return claro ? tom::caqui : tom::jeans_claro;
    case cargo:
      return tom::oliva;
    case jogger:
      return tom::ardosia;
    case saia:
      return claro ? tom::jeans_claro : tom::jeans;
    case pregueada:
      return claro ? tom::lilas : tom::rosa;
    case legging:
      return claro ? tom::lilas : tom::ceu;
  }
  return tom::jeans;
}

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

}  // namespace

void registrar_calcas(bool menina) {
  Peca calca = menina ? Peca::calca_m : Peca::calca;
  std::map<int, int> por_corte;
  for (int k = 1; k <= chaves_com_imagem(calca); ++k) {
    Receita r = receita(calca, k);
    const CorteCalca c = corte_calca(menina, r.corte);
    // The first key of each sex is the darker denim.
    const Color cloth = tom_da_calca(c, k == 1 ? 0 : r.semente);
    // operator[] starts a new cut at zero, so v is the number of earlier keys with this cut. The
    // map is local to the call, which keeps the two figures' counts apart.
    const int v = por_corte[int(c)]++;
    register_item(calca, k, caixa_calca(c), [menina, r, v, cloth](Pen& p, int) {
      paint_calca(p, menina, r, v);
      // The tint comes after the whole painting, so it reaches the greys of the details as well as
      // the cloth.
      tingir(p.canvas(), cloth);
    });
  }
}

std::string descrever_calca(bool menina, const Receita& r) {
  return std::string(nome_calca(corte_calca(menina, r.corte))) + " " + nome_padrao_calca(r.padrao);
}

}  // namespace velmora::wardrobe
