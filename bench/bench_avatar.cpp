// Cost of the avatar's images: painting one body frame, one costume and one
// part from scratch (what the first frame that shows them pays), and working
// out the layers of a standing avatar (what every frame pays).
#include <benchmark/benchmark.h>

#include "avatar/contact_sheet.h"
#include "avatar/figure_kit.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "platform/canvas.h"
#include "platform/sprites.h"
#include "startup/globals.h"

using namespace velmora;

namespace {
void paint(benchmark::State& state, const char* name) {
  static bool once = [] {
    register_figure_kit();
    return true;
  }();
  (void)once;
  const SpriteDef* d = sprite_find(name);
  for (auto _ : state) {
    Canvas c(d->width, d->height);
    d->paint(c, 0);
    benchmark::DoNotOptimize(c.pixels().data());
  }
}
}  // namespace

static void BM_PaintBody(benchmark::State& s) { paint(s, "spr_corpo1"); }
static void BM_PaintCostume(benchmark::State& s) { paint(s, "spr_traje_gremido"); }
static void BM_PaintHair(benchmark::State& s) { paint(s, "spr_cabelo_t1"); }
BENCHMARK(BM_PaintBody)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintCostume)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintHair)->Unit(benchmark::kMillisecond);

static void BM_AvatarLayers(benchmark::State& state) {
  register_figure_kit();
  load_avatar_seed_tables();
  DsList rec = split_record("0|0|0|0|0|0|0|20|0|0|0|0|2|3|4|8|1|4|2|1");
  resolve_record(rec, true, false);
  Figura f;
  f.menina = true;
  f.record = &rec;
  f.corpo = "spr_corpo3";
  for (auto _ : state) benchmark::DoNotOptimize(camadas(f).size());
}
BENCHMARK(BM_AvatarLayers);
