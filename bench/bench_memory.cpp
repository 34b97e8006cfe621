// A play-through of every screen as the window draws it (the software
// renderer, sprites painted ahead on the painter thread and taken in in the
// spare time of each frame): the worst first frame of a room, the memory the
// process holds at its peak and what the two picture caches keep. And the
// headless game (nothing painted, nothing sounded) through every screen, a
// classic game and a duel that plays every emote. Each case runs in a
// process of its own, so that no case reports another's peak.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/journeys.h"
#include "platform/sdl_renderer.h"
#include "platform/sprite_cache.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

Figures every_screen_drawn(bool ahead) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  test::Harness h;
  auto sw = SoftwareRenderer::create(1366, 768);
  Runtime& r = h.runtime();
  r.renderer = sw.get();
  r.measure_phases = true;
  if (ahead) sprite_paint_ahead_start();
  auto spare = [&](int frames) {  // what the window's loop does between frames
    for (int i = 0; i < frames; ++i) {
      auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(15);
      std::vector<std::pair<std::string, int>> painted;
      while (std::chrono::steady_clock::now() < until) {
        painted.clear();
        if (!sprite_paint_ahead_collect(std::chrono::steady_clock::now(), &painted)) break;
        for (auto& [n, f] : painted) sw->prepare_sprite(n, f);
      }
      h.step();
    }
  };
  spare(90);  // three seconds on the menu
  double worst = 0;
  for (const std::string& room : r.room_names()) {
    G().gSom = G().gMusica = 0;
    r.room_goto(room);
    h.step();  // the room is entered
    h.step();  // and drawn for the first time
    if (r.room() == room && r.last_times.draw > worst) worst = r.last_times.draw;
    spare(20);
  }
  sprite_paint_ahead_stop();
  Figures f = {{"worst_first_frame_ms", worst * 1000},
               {"peak_MiB", peak_rss_mib()},
               {"sprite_cache_MiB", double(sprite_cache_bytes()) / (1 << 20)},
               {"textures_MiB", double(sw->texture_bytes()) / (1 << 20)}};
  r.renderer = &h.renderer;
  return f;
}

void BM_EveryScreen(benchmark::State& st) {
  const bool ahead = st.range(0) != 0;
  for (auto _ : st) {
    Figures f = in_own_process([&] { return every_screen_drawn(ahead); });
    if (f.count("failed")) {
      st.SkipWithError("the run failed");
      return;
    }
    for (auto& [k, v] : f) st.counters[k] = v;
  }
}

// The headless game, as `velmora --headless` runs it.
void BM_Headless(benchmark::State& st) {
  const int journey = int(st.range(0));
  for (auto _ : st) {
    Figures f = in_own_process([&] {
      test::Harness h;
      if (journey == 0) every_screen(h);
      if (journey == 1) classic_game(h);
      if (journey == 2) duel_with_every_emote(h);
      return Figures{{"peak_MiB", peak_rss_mib()},
                     {"sprite_cache_MiB", double(sprite_cache_bytes()) / (1 << 20)}};
    });
    if (f.count("failed")) {
      st.SkipWithError("the run failed");
      return;
    }
    for (auto& [k, v] : f) st.counters[k] = v;
    st.SetLabel(journey == 0 ? "every screen" : journey == 1 ? "a classic game" : "a duel");
  }
}

}  // namespace

// 0: every picture painted when first drawn; 1: painted ahead as in the window.
BENCHMARK(BM_EveryScreen)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
// 0: every screen, 1: a classic game, 2: a duel playing every emote and message.
BENCHMARK(BM_Headless)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
