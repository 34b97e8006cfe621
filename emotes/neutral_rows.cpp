#include "emotes/neutral_rows.h"

namespace velmora {

namespace {

// The costume condition each layer has when the avatar stands still: the
// clothes only without a set, the eyes not under "lotavi", the hair only
// with the sets that show it.
CondLinha condicao_neutra(CamadaEmote c) {
  switch (c) {
    case CamadaEmote::calca:
    case CamadaEmote::sapato:
    case CamadaEmote::camisa:
      return CondLinha::sem_traje;
    case CamadaEmote::olho:
    case CamadaEmote::cilios:
      return CondLinha::nao_lotavi;
    case CamadaEmote::cabelo:
      return CondLinha::cabelo;
    case CamadaEmote::traje:
      return CondLinha::com_traje;
    default:
      return CondLinha::sempre;
  }
}

}  // namespace

LinhaEmote linha_neutra(SexoLinha sexo, CamadaEmote camada) {
  // The place, scale and tint come from the avatar's own layer table.
  return linha_neutra(sexo == SexoLinha::menina, camada, condicao_neutra(camada));
}

LinhaEmote desloca(LinhaEmote l, double dx, double dy) {
  l.dx = dx;
  l.dy = dy;
  return l;
}

LinhaEmote no_corpo(LinhaEmote l) {
  l.ancora = Ancora::corpo;
  return l;
}

}  // namespace velmora
