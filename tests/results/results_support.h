#pragma once
// Shared set-up of the results tests: a match state of our choosing and a
// look at what the screens write.
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/utf8.h"
#include "round/match.h"
#include "startup/globals.h"
#include "tests/support/board.h"
#include "tests/support/harness.h"

namespace velmora::test {

// A board as the draw leaves it, for board number `rodada`.
inline void board(const std::vector<std::string>& answers, int rodada) {
  put_board(answers, rodada);
}

// A local match of `players` in `mode`, on the first board, sound off.
inline void match(const std::string& mode, int players) {
  Globals& g = G();
  resetar_variaveis();
  g.gModoJogo = mode;
  g.gJogadores = players;
  g.gJogadorAtivo = 1;
  set_sound(false);
  g.gMascote = "porco";
  g.gNome1 = "Ana";
  g.gNome2 = "Bruno";
  g.gNome3 = "Caio";
  g.gNome4 = "Duda";
  g.gTemas = DsList{};
  for (int t = 1; t <= 5; ++t) g.gTemas.add(double(t));
}

// The text drawn with its top left at (x, y) in the last frame; "" when none.
inline std::string text_at(const Harness& h, double x, double y) {
  for (const DrawCall& c : h.renderer.calls)
    if (c.op == "text" && c.x == x && c.y == y) return c.name;
  return "";
}

// Where the entities of a kind stand.
inline std::vector<std::pair<double, double>> places(Harness& h, const std::string& kind) {
  std::vector<std::pair<double, double>> v;
  for (Entity* e : h.runtime().all(kind)) v.push_back({e->x, e->y});
  return v;
}

}  // namespace velmora::test
