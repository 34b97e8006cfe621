// A play-through of every screen as the window draws it (the software
// renderer, sprites painted ahead on the painter thread and taken in in the
// spare time of each frame): the worst first frame of a room, the memory the
// process holds at its peak and what the two picture caches keep.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl_renderer.h"
#include "platform/sprite_cache.h"
#include "startup/globals.h"
#include "tests/support/harness.h"

using namespace velmora;

namespace {

double peak_rss_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024;
}

void BM_EveryScreen(benchmark::State& st) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const bool ahead = st.range(0) != 0;
  for (auto _ : st) {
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
    std::string worst_room;
    for (const std::string& room : r.room_names()) {
      G().gSom = G().gMusica = 0;
      r.room_goto(room);
      h.step();  // the room is entered
      h.step();  // and drawn for the first time
      if (r.room() == room && r.last_times.draw > worst) {
        worst = r.last_times.draw;
        worst_room = room;
      }
      spare(20);
    }
    sprite_paint_ahead_stop();
    st.counters["worst_first_frame_ms"] = worst * 1000;
    st.counters["peak_rss_MB"] = peak_rss_mb();
    st.counters["sprite_cache_MB"] = double(sprite_cache_bytes()) / (1 << 20);
    st.counters["textures_MB"] = double(sw->texture_bytes()) / (1 << 20);
    st.SetLabel("worst first frame: " + worst_room);
    r.renderer = &h.renderer;
  }
}

}  // namespace

// 0: every picture painted when first drawn; 1: painted ahead as in the window.
BENCHMARK(BM_EveryScreen)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
