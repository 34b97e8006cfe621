#pragma once
// Shared set-up of the mascot tests: a booted game, a board of our choosing
// and the rooms entered directly.
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "round/mascot.h"
#include "round/match.h"
#include "startup/globals.h"
#include "tests/support/board.h"
#include "tests/support/harness.h"

namespace velmora::test {

// A board of up to three answers, as the draw would leave it; sound off.
inline void mascot_board(const std::vector<std::string>& answers, int rodada = 1) {
  put_board(answers, rodada);
  Globals& g = G();
  set_sound(false);
  g.gLetraWaiting = "";
  g.gLiberaToque = 1;
  g.gBloqueiaPiggy = 0;
  g.gRespondeTudo = 0;
  g.gSortea = 0;
  g.gVidas = 3;
  g.gJogadores = 1;
  g.gJogadorAtivo = 1;
  g.gModoJogo = "classico";
  g.gPiggy = "nao";
}

inline obj_porco* mascot(Harness& h) {
  for (obj_porco* p : h.runtime().all<obj_porco>())
    if (std::string(p->kind()) == "obj_porco") return p;
  return nullptr;
}

// Taps the middle of an entity's touch box.
inline void tap_on(Harness& h, const Entity& e) {
  double l, t, r, b;
  e.mask_box(l, t, r, b);
  h.tap((l + r) / 2, (t + b) / 2);
}

}  // namespace velmora::test
