// Cost of an emote's pictures: painting one frame of each facepalm strip from
// scratch (what the painter thread pays per frame while an emote first
// plays; one game frame is 33 ms).
#include <benchmark/benchmark.h>

#include "emotes/emotes.h"
#include "platform/canvas.h"
#include "platform/sprites.h"

using namespace velmora;

namespace {
void paint(benchmark::State& state, const char* name, int frame) {
  static bool once = [] {
    registrar_facepalm();
    return true;
  }();
  (void)once;
  const SpriteDef* d = sprite_find(name);
  for (auto _ : state) {
    Canvas c(d->width, d->height);
    d->paint(c, frame);
    benchmark::DoNotOptimize(c.pixels().data());
  }
}
}  // namespace

static void BM_PaintFacepalmBody(benchmark::State& s) { paint(s, "spr_body_facepalm1", 0); }
static void BM_PaintFacepalmHead(benchmark::State& s) { paint(s, "spr_body_head_facepalm1", 15); }
static void BM_PaintFacepalmArms(benchmark::State& s) { paint(s, "spr_body_bracos_facepalm1", 15); }
static void BM_PaintFacepalmFigure(benchmark::State& s) {
  paint(s, "spr_corpo_taunt_facepalm", 15);
}
BENCHMARK(BM_PaintFacepalmBody)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFacepalmHead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFacepalmArms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFacepalmFigure)->Unit(benchmark::kMillisecond);
