// Frame time of a busy room and the cost of the INI store and the start-up.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/ini.h"
#include "platform/recording_renderer.h"
#include "platform/runtime.h"
#include "platform/sprites.h"
#include "startup/save_helpers.h"
#include "startup/startup.h"
#include "tests/support/harness.h"

using namespace velmora;

namespace {
struct Busy : Entity {
  VELMORA_KIND(obj_bench_busy, Entity)
  void create() override {
    sprite_index = "spr_bench";
    alarm[0] = 10;
  }
  void step() override {
    x += 0.5;
    // Wraps to the left edge, so however many frames the benchmark runs, x never stays beyond
    // 1366. An entity starting at 1170 gets there after 393 steps of 0.5.
    if (x > 1366) x = 0;
  }
  // Sets alarm 0 again, so the count of 10 begun in create repeats instead of running out once.
  void alarm_event(int) override { alarm[0] = 10; }
};
}  // namespace

static void BM_Frame500Entities(benchmark::State& st) {
  Runtime r;
  set_runtime(&r);
  RecordingRenderer rec;
  rec.measure_text = false;
  r.renderer = &rec;
  sprite_register({"spr_bench", 64, 64, 32, 32, 4, 1, nullptr});
  Runtime::register_kind<Busy>();
  RoomDef d;
  d.name = "bench";
  // Lays the entities out 40 to a row, 30 apart across and 50 down: number 85 lands at x 150, y
  // 100, and the last, 499, at x 570, y 600.
  for (int i = 0; i < 500; ++i)
    d.layout.push_back({"obj_bench_busy", double(i % 40) * 30, double(i / 40) * 50, nullptr});
  r.room_register(d);
  r.start("bench");
  for (auto _ : st) {
    // Set anew on each pass, ahead of frame(), so every measured frame handles a release at (300,
    // 200) and not just the first.
    r.input.released = true;
    r.input.x = 300;
    r.input.y = 200;
    r.frame();
    r.input.end_frame();
  }
  // The runtime is a local of this function, so the global pointer is cleared before it goes out
  // of scope.
  set_runtime(nullptr);
}
BENCHMARK(BM_Frame500Entities)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("median", [](const std::vector<double>& v) {
      std::vector<double> s = v;
      std::sort(s.begin(), s.end());
      // With an even number of runs this takes the upper of the two middle values: of four, the
      // third smallest.
      return s[s.size() / 2];
    });

static void BM_IniWrite1630(benchmark::State& st) {
  std::string dir = test::make_temp_dir("bench");
  ini_set_data_dir(dir);
  int n = 0;
  for (auto _ : st) {
    // A new name on each pass (b0.ini, b1.ini and so on) keeps one pass from reopening the file of
    // the pass before.
    std::string name = "b" + std::to_string(n++) + ".ini";
    ini_open(name);
    for (int k = 1; k <= 1630; ++k)
      ini_write_string("Perguntas", std::to_string(k),
                       "PALAVRA NUMERO|Tema de teste|" + std::to_string(k % 27));
    ini_close();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IniWrite1630)->Unit(benchmark::kMillisecond);

static void BM_IniOpenReadClose(benchmark::State& st) {
  std::string dir = test::make_temp_dir("bench");
  ini_set_data_dir(dir);
  ini_open("r.ini");
  for (int k = 1; k <= 1630; ++k)
    ini_write_string("Perguntas", std::to_string(k), "PALAVRA|Tema|1");
  ini_close();
  for (auto _ : st) {
    ini_open("r.ini");
    benchmark::DoNotOptimize(ini_read_string("Perguntas", "800", ""));
    ini_close();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IniOpenReadClose)->Unit(benchmark::kMillisecond);

// A save file grown huge (a damaged or hand-made one): after the first parse
// the store keeps it, so a reopening costs a look at the file, not a parse.
static void BM_IniReopenHugeFile(benchmark::State& st) {
  std::string dir = test::make_temp_dir("bench");
  ini_set_data_dir(dir);
  ini_open("grande.ini");
  // The values alone come to 12,000,000 characters, written before timing starts.
  for (int k = 0; k < 200000; ++k)
    ini_write_string("lixo", std::to_string(k), std::string(60, 'x'));
  ini_close();
  for (auto _ : st) {
    ini_open("grande.ini");
    benchmark::DoNotOptimize(ini_read_string("lixo", "100", ""));
    ini_close();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IniReopenHugeFile)->Unit(benchmark::kMillisecond);

// The start-up's 23 steps alone: a first run (both files written) and a later run.
static void BM_StartupFirstRun(benchmark::State& st) {
  test::Harness h;
  for (auto _ : st) {
    st.PauseTiming();
    // Deleted with the timer paused. Removing a file that does not exist only returns false, so
    // the first pass needs no special case.
    std::filesystem::remove(ini_path(kSaveFile));
    std::filesystem::remove(ini_path(kWordBankFile));
    st.ResumeTiming();
    run_startup();
  }
}
BENCHMARK(BM_StartupFirstRun)->Unit(benchmark::kMillisecond);

static void BM_StartupLaterRun(benchmark::State& st) {
  test::Harness h;
  // Nothing is deleted between passes, so each run after the first starts from the files the
  // previous one left.
  for (auto _ : st) run_startup();
}
BENCHMARK(BM_StartupLaterRun)->Unit(benchmark::kMillisecond);
