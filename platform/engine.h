#pragma once
// The engine: command line, services, the frame loop with its pacing, the
// automation script and the state line. The game plugs in through GameHooks.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/date.h"
#include "platform/json.h"
#include "platform/recording_renderer.h"
#include "platform/runtime.h"
#include "platform/sound.h"

namespace velmora {

struct EngineOptions {
  bool headless = false;
  std::string data_dir;  // empty: $XDG_DATA_HOME/velmora or ~/.local/share/velmora
  std::optional<std::uint64_t> seed;
  long frames = -1;         // stop after N frames
  std::string script;       // file, or "-" for standard input
  std::string script_text;  // a script given directly (tests)
  std::string state_out;
  std::string screenshot;  // PNG written when the run ends
  bool offline = false;
  bool no_games_app = false;
  std::optional<Date> date;
  bool help = false;
  bool frame_stats = false;  // a summary of where the frames' time went, on exit
  std::string exe_dir;
};

// Returns false with a message on a bad command line.
bool parse_options(int argc, char** argv, EngineOptions& o, std::string& error);
std::string usage_text();
std::string default_data_dir();

struct GameHooks {
  std::function<void()> register_game;            // rooms, kinds, sprites, fonts, sounds
  std::function<void(JsonObject&)> dump_globals;  // every global under its own name
  std::function<void()> reset_globals;            // a fresh game state
  std::string first_room;
};

// A window or other live front end (platform/window.h provides the SDL one).
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual bool poll(Input& in) = 0;  // false: the window was closed
  virtual Renderer& renderer() = 0;
  // Typing goes to an open text field instead of the back key.
  virtual void set_text_input(bool on) {}
};

class Engine {
 public:
  Engine(EngineOptions o, GameHooks hooks);
  ~Engine();

  // Starts the game: services, data folder, first room.
  void boot();
  // One frame, with the script's commands for it; false when the run should end.
  bool step();
  // The whole run (window when front end is given, else headless); returns the exit status.
  int run(FrontEnd* window);

  std::string state_line();
  bool screenshot(const std::string& path);
  bool ended() const { return ended_; }
  int status() const { return status_; }
  const std::string& error() const { return error_; }

  Runtime runtime;
  RecordingAudio recorder;  // the silent recorder of headless runs and tests
  EngineOptions opts;
  GameHooks hooks;
  // Builds the software renderer for screenshots (set by the graphics backend).
  static std::function<std::unique_ptr<Renderer>(int w, int h)> software_renderer_factory;

 private:
  struct Cmd {
    int line = 0;
    bool relative = false;
    long frame = 0;
    std::vector<std::string> args;
    std::string rest;  // the text after the command word, spaces kept
  };
  bool load_script(std::string& err);
  bool run_commands();  // commands due this frame; false on an error or quit
  bool fail(int line, const std::string& msg);
  // Appends the state line; false (the run ends with an error) when it cannot.
  bool write_state(int line);
  void print_frame_stats() const;

  std::vector<Cmd> cmds_;
  std::size_t next_ = 0;
  long base_frame_ = 0;  // frame of the previous command
  bool waiting_until_ = false;
  long until_start_ = 0;
  struct Swipe {
    double x1, y1, x2, y2;
    long start, frames;
    bool active = false;
  } swipe_;
  bool back_release_ = false;
  bool release_next_ = false;
  bool ended_ = false;
  int status_ = 0;
  std::string error_;
  std::vector<std::string> states_;
  // Per frame, in seconds, while --frame-stats is on: logic, draw, present,
  // sleep and painting ahead.
  std::vector<std::array<double, 5>> frame_times_;
  Renderer* shot_renderer();       // null when pictures cannot be made
  bool frame_with_pending_shot();  // runs the frame; false when its picture failed
  void unknown_room(const std::string& name);
  RecordingRenderer headless_drawing_;  // what a headless run draws to
  std::string pending_shot_;            // the script's picture, taken as the next frame draws
  int pending_shot_line_ = 0;
  std::unique_ptr<Renderer> shot_;  // the screenshots' software renderer
  int shot_w_ = 0, shot_h_ = 0;
};

}  // namespace velmora
