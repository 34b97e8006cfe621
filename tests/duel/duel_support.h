#pragma once
// A booted game for the duel's screens: the menu reached without the first
// start's overlay, and short ways into the duel's rooms.
#include <string>

#include "platform/runtime.h"
#include "startup/globals.h"
#include "tests/support/harness.h"

namespace velmora::test {

inline void to_menu(Harness& h) {
  G().gPrimeiraVez = 0;
  h.enter("menu");
}

// The duel's settings as the lobby leaves them, with a known opponent.
inline void duel_ready(double trofeus = 100, double trofeus_adv = 100) {
  Globals& g = G();
  g.gModoJogo = "ia";
  g.gJogadores = 2;
  g.gJogadorAtivo = 1;
  g.gTempo = g.gTempo2 = 160;
  g.gNome2 = "Lari";
  g.gPersonagemSexoAdversario = "menina";
  g.gTrofeus = trofeus;
  g.gTrofeusAdv = trofeus_adv;
  g.gHistoricoAdv.clear();
  for (int k = 0; k < 5; ++k) g.gHistoricoAdv.add(double(k % 3 - 1));
  g.gTemas.clear();
  for (int t = 1; t <= 19; ++t) g.gTemas.add(double(t));
}

}  // namespace velmora::test
