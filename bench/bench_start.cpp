// The whole start as a player meets it: the program run to its first menu
// frame and ended, on a fresh data folder (both files written) and on one
// already set up; the program only loaded (--help); what the sounds cost
// where they are still made.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "startup/assets.h"
#include "tests/support/harness.h"

extern char** environ;

using namespace velmora;

namespace {

// Runs the program and waits for it: by default headless for one frame (the
// menu's first).
bool run_program(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  posix_spawn_file_actions_t quiet;  // what it prints is not the benchmark's
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  int r = posix_spawn(&pid, VELMORA_BINARY, &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (r != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool run_game(const std::string& data_dir) {
  return run_program({VELMORA_BINARY, "--headless", "--data-dir", data_dir, "--frames", "1"});
}

void BM_WholeStartFirstRun(benchmark::State& st) {
  std::string dir = test::make_temp_dir("bench-start");
  for (auto _ : st) {
    st.PauseTiming();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    st.ResumeTiming();
    if (!run_game(dir)) st.SkipWithError("the game did not start");
  }
  std::filesystem::remove_all(dir);
}

void BM_WholeStartLaterRun(benchmark::State& st) {
  std::string dir = test::make_temp_dir("bench-start");
  run_game(dir);
  for (auto _ : st)
    if (!run_game(dir)) st.SkipWithError("the game did not start");
  std::filesystem::remove_all(dir);
}

// The program loaded by the system and ended at once: what the shared
// libraries cost before any of our code runs.
void BM_LoadOnly(benchmark::State& st) {
  for (auto _ : st)
    if (!run_program({VELMORA_BINARY, "--help"})) st.SkipWithError("the program did not run");
}

// Every sound made, as the window's background maker does once per run.
void BM_MakeEverySound(benchmark::State& st) {
  for (auto _ : st) {
    st.PauseTiming();
    register_game_fonts_and_sounds();  // registered again: nothing made yet
    st.ResumeTiming();
    for (const std::string& n : sound_names()) benchmark::DoNotOptimize(sound_samples(n));
  }
}

// Every sound's length, as a silent run's recorder finds it (nothing made).
void BM_MeasureEverySound(benchmark::State& st) {
  for (auto _ : st) {
    st.PauseTiming();
    register_game_fonts_and_sounds();
    st.ResumeTiming();
    for (const std::string& n : sound_names()) benchmark::DoNotOptimize(sound_seconds(n));
  }
}

}  // namespace

// A process start is noisy on a shared machine: many short repetitions, the
// median read.
BENCHMARK(BM_WholeStartFirstRun)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeStartLaterRun)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadOnly)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MakeEverySound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureEverySound)->Unit(benchmark::kMillisecond);
