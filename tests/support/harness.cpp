/*
 * Runs the game inside the test process, one frame per step, and records what it draws and which
 * rooms it enters. The constructor builds the engine, attaches the recorder and the room
 * callbacks, and boots last, so the first room is already seen by them. Input helpers fill in the
 * runtime's input and then step, so the game reacts within the call. The globals, the sound and
 * the ini functions are shared by the whole process and are not part of a harness.
 */
#include "tests/support/harness.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/ini.h"
#include "platform/sdl_renderer.h"
#include "platform/sound.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"

namespace velmora::test {
namespace fs = std::filesystem;

namespace {
// Folders handed out to tests, removed when the test program ends so that
// a test keeping one over a restart of the game still leaves nothing behind.
struct TempDirs {
  std::vector<fs::path> made;
  ~TempDirs() {
    for (auto& p : made) {
      // With an error code remove_all does not throw on a file error, and a folder the test has
      // already removed is no error.
      std::error_code ec;
      fs::remove_all(p, ec);
    }
  }
};
TempDirs& temp_dirs() {
  // Created at the first call and destroyed at normal program end, which is when the folders go.
  static TempDirs dirs;
  return dirs;
}
}  // namespace

std::string make_temp_dir(const std::string& tag) {
  std::random_device rd;
  for (int i = 0; i < 100; ++i) {
    fs::path p = fs::temp_directory_path() / (tag + "-" + std::to_string(rd()));
    std::error_code ec;
    // True only when this call created the folder. A name already taken gives false and another
    // number is tried, so two tests never share one.
    if (fs::create_directory(p, ec)) {
      temp_dirs().made.push_back(p);
      return p.string();
    }
  }
  return (fs::temp_directory_path() / tag).string();
}

void set_sound(bool on) {
  Globals& g = G();
  g.gSom = g.gMusica = g.gEsperarSom = on ? 1 : 0;
  if (!on) audio_stop_all();
}

void wear_saved_sex(const std::string& sexo) {
  // Needs no ini file open at the time, as it opens and closes the save itself.
  ini_open(kSaveFile);
  ini_write_string("personagem", "1", sexo);
  ini_close();
  G().gPersonagemSexo = sexo;
}

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options o) {
  data_dir = o.data_dir;
  if (data_dir.empty()) {
    data_dir = make_temp_dir();
    // Marks the folder for removal in the destructor; one passed in by the caller is left alone.
    own_dir_ = true;
  }
  EngineOptions eo;
  eo.headless = true;
  eo.data_dir = data_dir;
  eo.seed = o.seed;
  eo.offline = !o.network;
  eo.no_games_app = !o.games_app;
  eo.script_text = o.script;
  eo.date = o.date;
  // Pictures as the program takes them (Engine::screenshot, a script's screenshot).
  if (!Engine::software_renderer_factory)
    Engine::software_renderer_factory = [](int w, int h) { return make_software_renderer(w, h); };
  engine_ = std::make_unique<Engine>(eo, game_hooks());
  engine_->runtime.renderer = &renderer;
  // A room change to a name no room has fails the test that made it.
  engine_->runtime.on_unknown_room = [](const std::string& name) {
    ADD_FAILURE() << "room change to a room that does not exist: " << name;
  };
  Runtime& rt = engine_->runtime;
  rt.on_room_start = [this, &rt] {
    // Recorded before the test's own callback runs, so the callback already finds this entry in
    // visits().
    visits_.push_back({rt.frame_count, rt.room()});
    if (on_room_start) on_room_start();
  };
  if (o.boot) engine_->boot();
}

Harness::~Harness() {
  // The engine goes first, while its folder and the recorder it points to still exist.
  engine_.reset();
  if (own_dir_) {
    std::error_code ec;
    fs::remove_all(data_dir, ec);
  }
}

void Harness::step(int n) {
  for (int i = 0; i < n; ++i) {
    engine_->step();
    if (after_step) after_step();
  }
}

void Harness::enter(const std::string& r, int frames) {
  runtime().room_goto(r);
  step(frames);
}

long Harness::visits_to(const std::string& r) const {
  long n = 0;
  for (const Visit& v : visits_) n += v.room == r;
  return n;
}

bool Harness::visited_in_order(const std::vector<std::string>& rooms) const {
  auto it = visits_.begin();
  for (const std::string& r : rooms) {
    it = std::find_if(it, visits_.end(), [&](const Visit& v) { return v.room == r; });
    if (it == visits_.end()) return false;
    // Moves past the match so that one visit cannot serve two names: asking for the same room
    // twice needs two visits.
    ++it;
  }
  return true;
}

const Harness::Visit* Harness::first_visit_after(long from) const {
  for (const Visit& v : visits_)
    if (v.frame > from) return &v;
  return nullptr;
}

bool Harness::run_until_room(const std::string& r, int max) {
  // The room is checked before each step, so being there already costs no frame; the check after
  // the loop covers the last step.
  for (int i = 0; i < max; ++i) {
    if (room() == r) return true;
    step();
  }
  return room() == r;
}

void Harness::tap(double x, double y) {
  Input& in = runtime().input;
  in.x = x;
  in.y = y;
  // Both edges fall in the same frame, so the game sees a full tap without a held phase.
  in.pressed = in.released = true;
  in.held = false;
  step();
}

void Harness::press(double x, double y) {
  Input& in = runtime().input;
  in.x = x;
  in.y = y;
  in.pressed = in.held = true;
  step();
}

void Harness::release(double x, double y) {
  Input& in = runtime().input;
  in.x = x;
  in.y = y;
  in.released = true;
  in.held = false;
  step();
}

void Harness::swipe(double x1, double y1, double x2, double y2, int frames) {
  press(x1, y1);
  // From 0 to 100 in 4 frames the pointer is pressed at 0, moves to 25, 50 and 75, and is released
  // at 100: five steps in all.
  for (int i = 1; i < frames; ++i) {
    Input& in = runtime().input;
    in.x = x1 + (x2 - x1) * i / frames;
    in.y = y1 + (y2 - y1) * i / frames;
    step();
  }
  release(x2, y2);
}

bool Harness::tap_entity(const std::string& kind, std::size_t n) {
  for (Entity* e : runtime().all(kind)) {
    if (!e->visible) continue;
    double l, t, r, b;
    if (!e->mask_box(l, t, r, b)) continue;
    // Entities that are hidden or have no mask box were skipped above and do not use up n, so n
    // counts the ones that can be tapped, from 0.
    if (n-- == 0) {
      // Mask boxes are in room coordinates and taps in view coordinates: a centre at 500 with the
      // view at 200 is tapped at 300.
      double vx = runtime().view_enabled ? runtime().view_x : 0;
      double vy = runtime().view_enabled ? runtime().view_y : 0;
      tap((l + r) / 2 - vx, (t + b) / 2 - vy);
      return true;
    }
  }
  return false;
}

void Harness::back() {
  Input& in = runtime().input;
  in.back_pressed = in.back_held = true;
  step();
  in.back_held = false;
}

std::string Harness::room() const { return engine_->runtime.room(); }

std::string Harness::read_ini(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& def) {
  bool was_open = ini_is_open();
  // A file that is already open belongs to someone else; the default is returned so that it is not
  // closed under its user.
  if (was_open) return def;
  ini_open(file);
  std::string v = ini_read_string(section, key, def);
  ini_close();
  return v;
}

double Harness::read_ini_real(const std::string& file, const std::string& section,
                              const std::string& key, double def) {
  if (ini_is_open()) return def;
  ini_open(file);
  double v = ini_read_real(section, key, def);
  ini_close();
  return v;
}

}  // namespace velmora::test
