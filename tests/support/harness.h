#pragma once
// A whole game, headless, on a fresh temporary data folder with a fixed seed:
// the same code path as the real program, driven frame by frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/date.h"
#include "platform/engine.h"
#include "platform/ini.h"
#include "platform/recording_renderer.h"
#include "platform/services.h"

namespace velmora::test {

std::string make_temp_dir(const std::string& tag = "velmora");

// Sound, music and the wait for the announcements all on or all off, as the
// menu's switch leaves them; off also stops what plays.
void set_sound(bool on);

// The avatar's sex as the dress-up save leaves it: in the save file and in memory.
void wear_saved_sex(const std::string& sexo);

class Harness {
 public:
  struct Options {
    std::string data_dir;  // empty: a fresh temporary folder
    std::uint64_t seed = 1234;
    bool boot = true;
    bool network = true;
    bool games_app = true;
    std::string script;        // automation commands, if any
    std::optional<Date> date;  // today, as --date fixes it
  };
  Harness();
  explicit Harness(Options o);
  ~Harness();
  // One game each: a harness owns its engine and is never copied.
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  void step(int n = 1);
  // Changes to `room` as the game would (its creation runs), then steps
  // `frames` frames (the first is the entry's own).
  void enter(const std::string& room, int frames = 1);
  // Steps until the room is `room`; false when not reached within max frames.
  bool run_until_room(const std::string& room, int max = 600);
  void tap(double x, double y);  // press and release in the next frame, then steps it
  void press(double x, double y);
  void release(double x, double y);
  void swipe(double x1, double y1, double x2, double y2, int frames);
  bool tap_entity(const std::string& kind, std::size_t n = 0);
  void back();

  std::string room() const;

  // Every room entered since the game was created, with the frame it opened on.
  struct Visit {
    long frame;
    std::string room;
  };
  const std::vector<Visit>& visits() const { return visits_; }
  long visits_to(const std::string& room) const;
  // The rooms appear in this order among the visits, others in between.
  bool visited_in_order(const std::vector<std::string>& rooms) const;
  // The first room entered after frame `from`; nullptr when none.
  const Visit* first_visit_after(long from) const;
  // Runs at each room entry, once it is recorded.
  std::function<void()> on_room_start;
  // Runs after every frame stepped (a benchmark's window paces the frames here).
  std::function<void()> after_step;
  std::string read_ini(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& def = "");
  double read_ini_real(const std::string& file, const std::string& section, const std::string& key,
                       double def = 0);

  Engine& engine() { return *engine_; }
  Runtime& runtime() { return engine_->runtime; }
  RecordingRenderer renderer;
  std::string data_dir;

 private:
  std::unique_ptr<Engine> engine_;
  bool own_dir_ = false;
  std::vector<Visit> visits_;
};

}  // namespace velmora::test
