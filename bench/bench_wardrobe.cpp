// Painting the whole wardrobe once: every frame of every catalogue item and
// accessory from scratch, as a player who looked at everything would pay it
// over many screens (each image is painted on its first draw and kept).
#include <benchmark/benchmark.h>

#include "avatar/catalogue.h"
#include "avatar/figure_kit.h"
#include "avatar/record.h"
#include "avatar/wardrobe/wardrobe_art.h"
#include "platform/canvas.h"
#include "platform/sprites.h"

using namespace velmora;

static void BM_PaintWholeWardrobe(benchmark::State& state) {
  register_figure_kit();
  std::vector<const SpriteDef*> defs;
  for (const CatalogoInfo& c : catalogos())
    for (int k = 1; k <= chaves_com_imagem(c.peca); ++k)
      if (const SpriteDef* d = sprite_find(imagem_catalogo(c.peca, k))) defs.push_back(d);
  for (bool menina : {false, true})
    for (int n = 0; n <= ultimo_acessorio(menina); ++n)
      if (const SpriteDef* d = sprite_find(imagem_acessorio(menina, n))) defs.push_back(d);
  int frames = 0;
  for (auto _ : state) {
    frames = 0;
    for (const SpriteDef* d : defs)
      for (int f = 0; f < d->frames; ++f) {
        Canvas c(d->width, d->height);
        d->paint(c, f);
        benchmark::DoNotOptimize(c.pixels().data());
        ++frames;
      }
  }
  state.counters["images"] = double(defs.size());
  state.counters["frames"] = frames;
}
BENCHMARK(BM_PaintWholeWardrobe)->Unit(benchmark::kMillisecond);
