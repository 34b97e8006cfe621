// The real window, as a player has it: a window under Xvfb (started here on a
// free display; every case is skipped where Xvfb is not installed), SDL's
// software renderer or the default one, the sounds made by the mixer on the
// dummy audio driver, sprites painted ahead and taken in in each frame's spare
// time, frames paced at 30 a second. Each case runs in a process of its own:
// the whole process's peak memory, and a bare window with its renderer in the
// same run to tell the game's own share; a frame's work (logic, draw and
// present); the processor time of an emote page left open.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/stat.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "bench/journeys.h"
#include "platform/sdl_audio.h"
#include "platform/sound.h"
#include "platform/sprite_cache.h"
#include "platform/window.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

// One Xvfb for the whole program, ended at exit.
struct Xvfb {
  pid_t pid = -1;
  std::string display;
  ~Xvfb() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};
const std::string& xvfb_display() {
  static Xvfb x;
  static bool tried = false;
  if (tried) return x.display;
  tried = true;
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return x.display;
  for (int n = 90; n < 190; ++n) {
    std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
    std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    struct stat sb;
    if (stat(sock.c_str(), &sb) == 0 || stat(lock.c_str(), &sb) == 0) continue;
    std::string d = ":" + std::to_string(n);
    pid_t pid = fork();
    if (pid == 0) {
      freopen("/dev/null", "w", stderr);
      execlp("Xvfb", "Xvfb", d.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int k = 0; k < 100 && stat(sock.c_str(), &sb) != 0; ++k)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (stat(sock.c_str(), &sb) != 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
      continue;
    }
    x.pid = pid;
    x.display = d;
    break;
  }
  return x.display;
}

void use_renderer(bool software) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (software)
    setenv("SDL_RENDER_DRIVER", "software", 1);
  else
    unsetenv("SDL_RENDER_DRIVER");
}

// A window and its renderer with nothing drawn in them, 90 frames.
Figures bare_window(bool software) {
  use_renderer(software);
  std::string err;
  auto w = Window::open("bare", &err);
  if (!w) return {{"failed", 1}};
  Input in;
  for (int k = 0; k < 90; ++k) {
    w->poll(in);
    w->renderer().begin_frame(1366, 768, c_black);
    w->renderer().end_frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(33));
  }
  return {{"peak_MiB", status_mib("VmHWM:")}};
}

enum Journey { kEveryScreen, kClassic, kDuel, kIdleEmotePage, kIdleDuelPicker };
const char* journey_name(int j) {
  static const char* names[] = {"every_screen", "classic", "duel", "idle_emote_page",
                                "idle_duel_picker"};
  return names[j];
}

// The game in the window as main() sets it up, its frames paced as the
// program's loop paces them (poll, step, take in sprites in the spare time,
// sleep).
Figures game_window(int journey, bool software) {
  use_renderer(software);
  std::string err;
  auto w = Window::open("Velmora", &err);
  if (!w) return {{"failed", 1}};
  std::unique_ptr<AudioBackend> mixer = make_sdl_audio();
  test::Harness h;
  if (mixer) {
    audio_set_backend(mixer.get());
    sound_prepare_in_background();
  }
  Runtime& r = h.runtime();
  r.renderer = &w->renderer();
  r.measure_phases = true;
  sprite_paint_ahead_start();
  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  std::vector<double> work;
  std::map<std::string, double> worst_in;
  Figures f;
  double peak_now = 0;
  h.after_step = [&] {
    // What is held at the frame of the highest resident memory.
    double rss = status_mib("VmRSS:");
    if (rss > peak_now) {
      peak_now = rss;
      struct mallinfo2 m = mallinfo2();
      f["at_peak_heap_MiB"] = double(m.uordblks + m.hblkhd) / (1 << 20);
      f["at_peak_heap_free_MiB"] = double(m.fordblks) / (1 << 20);
      f["at_peak_pictures_MiB"] = double(sprite_cache_bytes()) / (1 << 20);
      f["at_peak_textures_MiB"] =
          double(static_cast<SdlRenderer&>(w->renderer()).texture_bytes()) / (1 << 20);
      f["at_peak_sounds_MiB"] = double(sound_bytes()) / (1 << 20);
    }
    double t = r.last_times.logic + r.last_times.draw + r.last_times.present;
    work.push_back(t * 1000);
    worst_in[r.room()] = std::max(worst_in[r.room()], t * 1000);
    w->poll(r.input);
    next += std::chrono::microseconds(1000000 / std::max(1, r.room_speed));
    constexpr auto margin = std::chrono::milliseconds(8);
    std::vector<std::pair<std::string, int>> painted;
    while (clock::now() < next - margin) {
      painted.clear();
      if (!sprite_paint_ahead_collect(clock::now(), &painted)) break;
      for (auto& [name, frame] : painted) w->renderer().prepare_sprite(name, frame);
    }
    auto now = clock::now();
    if (next > now)
      std::this_thread::sleep_for(next - now);
    else
      next = now;
  };
  auto idle = [&](const std::function<void()>& open) {
    open();
    h.step(300);  // its strips are painted
    double cpu0 = cpu_seconds();
    auto t0 = clock::now();
    h.step(450);
    f["idle_core"] =
        (cpu_seconds() - cpu0) / std::chrono::duration<double>(clock::now() - t0).count();
  };
  switch (journey) {
    case kEveryScreen:
      every_screen(h);
      break;
    case kClassic:
      classic_game(h);
      break;
    case kDuel:
      duel_with_every_emote(h);
      break;
    case kIdleEmotePage:
      idle([&] {
        settle_in_menu(h);
        h.tap_entity("obj_btn_anim_msg");
        h.step(5);
        h.tap_entity("obj_btn_ver_emotes");
      });
      break;
    case kIdleDuelPicker:
      idle([&] {
        to_duel(h);
        h.tap_entity("obj_taunt_box");
      });
      break;
  }
  h.after_step = nullptr;
  sprite_paint_ahead_stop();
  sound_stop_background();
  f["peak_MiB"] = status_mib("VmHWM:");
  std::sort(work.begin(), work.end());
  if (!work.empty()) {
    f["frames"] = double(work.size());
    f["frame_p95_ms"] = work[std::size_t(0.95 * double(work.size() - 1))];
    f["frame_worst_ms"] = work.back();
    f["frames_over_10ms"] = double(work.end() - std::upper_bound(work.begin(), work.end(), 10.0));
  }
  for (auto& [room, ms] : worst_in)
    if (ms > 8)
      std::fprintf(stderr, "  %s %s: worst frame %.1f ms\n", journey_name(journey), room.c_str(),
                   ms);
  r.renderer = &h.renderer;
  audio_set_backend(nullptr);
  return f;
}

void BM_Window(benchmark::State& st) {
  const int journey = int(st.range(0));
  const bool software = st.range(1) != 0;
  const std::string& display = xvfb_display();
  if (display.empty()) {
    st.SkipWithError("Xvfb is not installed");
    return;
  }
  setenv("DISPLAY", display.c_str(), 1);
  for (auto _ : st) {
    Figures bare = in_own_process([&] { return bare_window(software); });
    Figures game = in_own_process([&] { return game_window(journey, software); });
    if (bare.count("failed") || game.count("failed")) {
      st.SkipWithError("the window could not be opened or the run failed");
      return;
    }
    for (auto& [k, v] : game) st.counters[k] = v;
    st.counters["bare_window_MiB"] = bare["peak_MiB"];
    st.counters["own_MiB"] = game["peak_MiB"] - bare["peak_MiB"];
    st.SetLabel(std::string(journey_name(journey)) + (software ? ", software" : ", default"));
  }
}

}  // namespace

// Journey (see Journey), renderer (1: SDL's software renderer, 0: the default one).
BENCHMARK(BM_Window)
    ->ArgsProduct({{kEveryScreen, kClassic, kDuel, kIdleEmotePage, kIdleDuelPicker}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
