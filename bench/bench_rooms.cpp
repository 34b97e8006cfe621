// One whole frame of each room (its logic and its drawing by the software
// renderer, the window's fallback and the screenshot path), after the room's
// first frame: the steady cost a player sees. The wheel rooms are measured
// while the wheel turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl_renderer.h"
#include "round/match.h"
#include "round/wheel.h"
#include "startup/globals.h"
#include "tests/support/board.h"
#include "tests/support/harness.h"

using namespace velmora;

namespace {

// A quiet local match of `players` on a drawn board, as the set-up screens leave it.
void quiet_match(int players, const std::string& mode) {
  Globals& g = G();
  resetar_variaveis();
  g.gJogadores = players;
  g.gJogadorAtivo = 1;
  g.gModoJogo = mode;
  g.gMascote = "porco";
  g.gSom = g.gMusica = g.gEsperarSom = 0;
  g.gNome1 = "Ana";
  g.gNome2 = "Bruno";
  g.gNome3 = "Caio";
  g.gNome4 = "Duda";
  g.gLiberaToque = 1;
  g.gTemas = DsList{};
  for (int t = 1; t <= 5; ++t) g.gTemas.add(double(t));
  test::put_board({"CASA AMARELA", "JANELA", "PORTA"}, 1, "CASA");
}

struct Room {
  const char* name;
  int players;
  const char* mode;
  bool spin;
};

void enter(test::Harness& h, const Room& room) {
  quiet_match(room.players, room.mode);
  h.runtime().room_goto(room.name);
  h.step(3);  // the first frames' painting is not what this measures
}

void BM_RoomFrame(benchmark::State& st, Room room) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  test::Harness h;
  auto sw = SoftwareRenderer::create(1366, 768);
  h.runtime().renderer = sw.get();
  enter(h, room);
  for (auto _ : st) {
    if (room.spin) {
      auto* w = h.runtime().find<obj_roda>();
      if (w && w->rotateForce < 5) w->rotateForce = 30;  // keeps turning, never stops
    }
    h.step();
    if (h.room() != room.name) {  // a clock ran out or a turn ended: back in
      st.PauseTiming();
      enter(h, room);
      st.ResumeTiming();
    }
  }
  h.runtime().renderer = &h.renderer;
}

const Room kRooms[] = {
    {"menu", 1, "classico", false},
    {"pre_modos", 1, "classico", false},
    {"modos", 1, "classico", false},
    {"jogadores", 1, "classico", false},
    {"dificuldade_pc", 1, "classico", false},
    {"temas", 1, "classico", false},
    {"jogo1", 1, "classico", true},
    {"jogo", 3, "classico", true},
    {"jogo_online", 1, "online", true},
    {"responder_offline", 1, "classico", false},
    {"responder", 3, "classico", false},
    {"responder_rapido", 1, "tempo", false},
    {"parcial", 2, "classico", false},
    {"pre_game_over", 2, "classico", false},
    {"game_over_offline", 2, "classico", false},
};

int register_all() {
  for (const Room& r : kRooms)
    benchmark::RegisterBenchmark((std::string("BM_RoomFrame/") + r.name).c_str(), BM_RoomFrame, r)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
  return 0;
}
const int registered = register_all();

}  // namespace
