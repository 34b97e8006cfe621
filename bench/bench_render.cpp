// Frame time of the software renderer on a busy room: the stage, 60 sprites
// and 40 texts, as the screenshot path and the window's fallback draw it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/sdl_renderer.h"
#include "startup/artkit.h"
#include "startup/assets.h"

using namespace velmora;

static void BM_SoftwareFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  register_game_fonts_and_sounds();
  register_stage_sprites();
  register_button_sprite("spr_bench_botao", 260, 90, "JOGAR", pal::green);
  register_cell_sprite("spr_bench_celula", 60, 80);
  register_coin_sprite("spr_bench_moeda", 48, 8);
  register_star_sprite("spr_bench_estrela", 64);
  register_panel_sprite("spr_bench_painel", 300, 160, pal::stage_violet, true);
  auto sw = SoftwareRenderer::create(1366, 768);
  const char* sprites[] = {"spr_bench_celula",  "spr_bench_celula", "spr_bench_moeda",
                           "spr_bench_estrela", "spr_bench_botao",  "spr_bench_painel"};
  const char* fonts[] = {"font_quadro", "font_msg", "font_moedas_grande", "font_tecla"};
  const char* words[] = {"A", "Ç", "JOGAR", "PASSA A VEZ", "R$ 1.500", "PERDE TUDO", "Ã", "DICA:"};
  long frame = 0;
  for (auto _ : state) {
    sw->begin_frame(1366, 768, pal::stage_dark);
    draw_stage_background(*sw);
    for (int i = 0; i < 60; ++i) {
      double angle = (i % 5 == 0) ? double((frame * 7 + i * 13) % 360) : 0;  // a few turn
      sw->sprite(sprites[i % 6], int(frame + i), 20 + (i % 15) * 88, 40 + (i / 15) * 170, 1, 1,
                 angle, c_white, i % 7 == 0 ? 0.6 : 1);
    }
    for (int i = 0; i < 40; ++i) {
      TextStyle st;
      st.font = fonts[i % 4];
      st.color = i % 2 ? c_white : pal::gold;
      st.halign = HAlign::center;
      // Most texts stand still; a few change every frame (clocks, coin counts).
      std::string s = i % 10 == 0 ? std::to_string(frame % 1000) : words[i % 8];
      sw->text(60 + (i % 10) * 130, 100 + (i / 10) * 170, s, st);
    }
    sw->end_frame();
    ++frame;
  }
}
BENCHMARK(BM_SoftwareFrame)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
