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

// --- shoes ----------------------------------------------------------------------------

enum CorteSapato { tenis, bota, sandalia, cano_alto, mocassim, sapatilha, salto, botinha };
enum PadraoSapato { s_liso, s_biqueira, s_faixa, s_cadarco, s_sola, s_tira, s_bolinha, s_estrela };

CorteSapato corte_sapato(bool menina, int c) {
  static const CorteSapato boy[] = {tenis, bota, sandalia, cano_alto, mocassim};
  static const CorteSapato girl[] = {sapatilha, tenis, bota, sandalia, salto, botinha};
  return menina ? girl[c % 6] : boy[c % 5];
}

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
  for (Pt ft : {k.foot_l, k.foot_r}) {
    const double x = ft.x, y = ft.y;
    switch (c) {
      case bota:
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
    const bool baixo = c != bota && c != cano_alto && c != botinha;
    const double sole = y + (c == sandalia ? 8 : 6);
    // Trims.
    switch (pd) {
      case s_biqueira:
        if (c != sandalia) p.oval(x, y + 3, 10, 5, kS, 1.5);
        break;
      case s_faixa:
        if (c == sandalia)
          p.bar(x - 12, y - 2, x + 12, y - 2, 2, kM, 0);
        else
          p.stroke(x - 13, y + 1, x + 13, y - 3, 3, kM);
        break;
      case s_cadarco:
        for (int i = 0; i < 3; ++i)
          p.stroke(x - 4, y - 7 + i * 3.5, x + 4, y - 7 + i * 3.5, 1.8, kO);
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

void registrar_sapatos(bool menina) {
  Peca sapato = menina ? Peca::sapato_m : Peca::sapato;
  for (int k = 1; k <= chaves_com_imagem(sapato); ++k) {
    Receita r = receita(sapato, k);
    register_item(sapato, k, caixa_sapato(corte_sapato(menina, r.corte)),
                  [menina, r](Pen& p, int) { paint_sapato(p, menina, r); });
  }
}

std::string descrever_sapato(bool menina, const Receita& r) {
  return std::string(nome_sapato(corte_sapato(menina, r.corte))) + " " +
         nome_padrao_sapato(r.padrao);
}

}  // namespace velmora::wardrobe
