// The level map's frame while it scrolls: the landscape comes from its
// painted strips (two or three blits), and only the tiles, balloons and
// avatar in sight draw. Also the one-off cost of painting a strip, paid the
// first time a biome comes into sight.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/canvas.h"
#include "platform/sdl_renderer.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "shell/level_map.h"
#include "tests/support/harness.h"

using namespace velmora;

namespace {

void enter_map(test::Harness& h) {
  h.runtime().room_goto("mapa");
  h.step(3);
}

// speed 0: at rest on level 100; otherwise a glide of that many pixels a
// frame that turns at each end of the map, past every biome.
void BM_MapFrame(benchmark::State& st, double speed) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  test::Harness h;
  auto sw = SoftwareRenderer::create(1366, 768);
  h.runtime().renderer = sw.get();
  enter_map(h);
  Runtime& r = h.runtime();
  auto* v = r.find<obj_smoothview>();
  r.view_y = map_tile_y(100) - 300;
  // Every strip painted before measuring: the steady cost is what counts here.
  for (int f = 0; f < kMapFrames; ++f) sprite_image("spr_mapa_paisagem", f);
  double dir = -1;
  for (auto _ : st) {
    if (speed > 0) {
      if (r.view_y <= 0) dir = 1;
      if (r.view_y >= kMapHeight - kMapViewHeight) dir = -1;
      v->drag_speed = dir * speed;
    }
    h.step();
  }
  h.runtime().renderer = &h.renderer;
}

void BM_MapStripPaint(benchmark::State& st) {
  const SpriteDef* d = sprite_find("spr_mapa_paisagem");
  if (!d) {
    test::Harness h;  // registers the game's sprites
    d = sprite_find("spr_mapa_paisagem");
  }
  int f = 0;
  for (auto _ : st) {
    Canvas c(d->width, d->height);
    d->paint(c, f);
    benchmark::DoNotOptimize(c.pixels().data());
    f = (f + 1) % kMapFrames;
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_MapFrame, still, 0.0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_MapFrame, scrolling, 40.0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MapStripPaint)->Unit(benchmark::kMillisecond)->Iterations(11);
