/*
 * Turns command-line options and an automation script into a run of the game, frame by frame.
 * parse_options fills EngineOptions, boot installs the services, parses the whole script and
 * starts the first room, and run then calls step until the run ends. In each step the script
 * commands that are due write into runtime.input, the runtime plays one frame from it, and audio
 * and input are moved on afterwards. Failures meet in three shared fields: error_ holds the text,
 * status_ the exit code, and ended_ stops the loop. boot has to come before run or step.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/draw.h"
#include "platform/ds.h"
#include "platform/ini.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"

namespace velmora {

// Stays empty until a graphics backend fills it in; shot_renderer checks for that, so a build
// without one reports a failed screenshot instead of calling an empty function.
std::function<std::unique_ptr<Renderer>(int, int)> Engine::software_renderer_factory;

// A variable that is set but empty counts as unset. HOME=/home/u gives
// /home/u/.local/share/velmora; with neither variable the path starts at ".", the working
// directory.
std::string default_data_dir() {
  const char* x = std::getenv("XDG_DATA_HOME");
  if (x && *x) return std::string(x) + "/velmora";
  const char* h = std::getenv("HOME");
  return std::string(h && *h ? h : ".") + "/.local/share/velmora";
}

std::string usage_text() {
  return R"(velmora - a word game show

Usage: velmora [options]

  --headless          no window, no audio device, no frame pacing
  --data-dir DIR      keep the save files in DIR (default: $XDG_DATA_HOME/velmora
                      or ~/.local/share/velmora)
  --seed N            make the whole run repeatable
  --frames N          stop after N frames
  --script FILE       play the commands of FILE ("-" reads standard input)
  --state-out FILE    where the "state" command appends its JSON lines
                      (default: standard output)
  --screenshot FILE   save a PNG of the screen when the run ends
  --date D/M/YYYY     fix today's date
  --offline           the network is down
  --no-games-app      the game-service app is not installed
  --frame-stats       on exit, print where the frames' time went (logic, draw,
                      present, sleep, and painting sprites ahead in the spare
                      time: mean, median, 95th percentile, worst)
  --help              this text

Script: one command a line, "FRAME COMMAND ARGS". FRAME is an absolute frame
number or +N (N frames after the previous command). Blank lines and lines
starting with # are ignored.
  tap X Y                     press and release at X Y (room coordinates)
  press X Y | move X Y | release X Y
  swipe X1 Y1 X2 Y2 FRAMES    press, move over FRAMES frames, release
  tap-entity KIND [N]         tap the centre of the first (or N-th, from 0)
                              visible entity of KIND; an error if none
  until ROOM MAXFRAMES        wait until the current room is ROOM; an error
                              if it is not within MAXFRAMES frames
  back                        the device's back key
  space                       the space key
  answer TEXT                 answer the open text dialog (rest of the line);
                              with no dialog open, the next blocking prompt
  cancel                      cancel the open text dialog
  confirm yes|no              answer the next yes/no question
  goto ROOM                   go to the registered room ROOM as the game would
                              (its entities are created); an unknown room is an error
  screenshot FILE.png         save a PNG of the screen as the frame draws it
  state                       append the state line (JSON)
  quit                        end the run
An unknown command, a bad argument or a failed tap-entity/until is an error
naming the line; velmora then exits with status 2.

A headless run draws every frame (to a recorder), as the window does, so
what drawing changes in the game is the same with or without screenshots.

State line: {"frame": N, "room": NAME, "globals": {...}, "entities": [{"kind",
"x", "y", "depth", "visible", "sprite", "frame", "alarms"}, ...]}
)";
}

namespace {
// Script and option numbers: frames and counts up to a billion (over a year of
// play at 30 frames per second), coordinates far beyond any room. Larger
// values are refused rather than clamped, so no later conversion overflows.
constexpr long kMaxCount = 1'000'000'000;
constexpr double kMaxCoord = 1'000'000;

// Malformed text and a number outside the limits are kept apart so that callers can word the two
// errors differently.
enum class Num { ok, bad, range };

// Accepts text only if strtol consumes all of it, so "12x" is bad. A leading blank is refused by
// hand because strtol would skip it. out is written only when the result is ok.
Num parse_long(const char* s, long lo, long hi, long& out) {
  if (!*s || *s == ' ' || *s == '\t') return Num::bad;
  // strtol sets errno on overflow but does not clear it on success, so a stale ERANGE would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (end == s || *end) return Num::bad;
  // On overflow strtol returns LONG_MAX or LONG_MIN, which the comparison alone would accept when
  // the limits are those very values, as they are for --seed. The errno test catches that case.
  if (errno == ERANGE || v < lo || v > hi) return Num::range;
  out = v;
  return Num::ok;
}

// Only checks the text: the value is thrown away, and run_commands converts the same word again
// when the command runs. strtod also reads "inf" and "nan", which the isfinite test turns into a
// range error.
Num parse_coord(const std::string& s) {
  if (s.empty()) return Num::bad;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || *end) return Num::bad;
  return std::isfinite(v) && std::fabs(v) <= kMaxCoord ? Num::ok : Num::range;
}
}  // namespace

// Reads the arguments from left to right, so a repeated option keeps its last value. On failure
// error is set, and o may already hold the options read before the bad one. --help only sets a
// flag; the arguments after it are still checked.
bool parse_options(int argc, char** argv, EngineOptions& o, std::string& error) {
  if (argc > 0 && argv[0]) {
    std::string p = argv[0];
    auto slash = p.rfind('/');
    if (slash != std::string::npos) {
      o.exe_dir = p.substr(0, slash);
    } else {
      // Started through PATH: argv[0] holds no folder, so ask the system.
      std::error_code ec;
      // The error_code overload reports a failed lookup without throwing; the working directory
      // then stands in for the program's folder.
      auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
      o.exe_dir = ec ? "." : self.parent_path().string();
    }
  }
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Fetches the value of option a and moves i past it, so the loop does not read the value as an
    // option. Whatever comes next is taken, which lets "--seed -5" work; an empty string counts as
    // missing. On null the error text is already set.
    auto need = [&](const char* what) -> const char* {
      if (i + 1 >= argc || !*argv[i + 1]) {
        error = a + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless")
      o.headless = true;
    else if (a == "--frame-stats")
      o.frame_stats = true;
    else if (a == "--offline")
      o.offline = true;
    else if (a == "--no-games-app")
      o.no_games_app = true;
    else if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--data-dir") {
      const char* v = need("a folder");
      if (!v) return false;
      o.data_dir = v;
    } else if (a == "--script") {
      const char* v = need("a file");
      if (!v) return false;
      std::error_code ec;
      // Checked here because on Linux a folder can be opened as an input stream and then yields no
      // text, which would look like an empty script.
      if (std::filesystem::is_directory(v, ec)) {
        error = std::string("--script ") + v + " is a folder, not a file";
        return false;
      }
      o.script = v;
    } else if (a == "--state-out") {
      const char* v = need("a file");
      if (!v) return false;
      std::error_code ec;
      std::filesystem::path dir = std::filesystem::path(v).parent_path();
      if (std::filesystem::is_directory(v, ec)) {
        error = std::string("--state-out ") + v + " is a folder, not a file";
        return false;
      }
      // A bare name such as "out.txt" has an empty parent path and means the working directory, so
      // there is no folder to check.
      if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
        error = std::string("--state-out ") + v + ": no folder " + dir.string();
        return false;
      }
      o.state_out = v;
    } else if (a == "--screenshot") {
      const char* v = need("a file");
      if (!v) return false;
      o.screenshot = v;
    } else if (a == "--seed") {
      const char* v = need("a number");
      long n = 0;
      // A missing value is folded into Num::bad, but need has already written its message, so the
      // error below is replaced only when v exists.
      Num r = v ? parse_long(v, LONG_MIN, LONG_MAX, n) : Num::bad;
      if (r != Num::ok) {
        if (v)
          error = r == Num::range ? "--seed " + std::string(v) + " is out of range (at most " +
                                        std::to_string(LONG_MAX) + ")"
                                  : "--seed needs a whole number";
        return false;
      }
      // The conversion wraps modulo 2^64, so negative seeds are valid and distinct: -1 becomes
      // 18446744073709551615.
      o.seed = std::uint64_t(n);
    } else if (a == "--frames") {
      const char* v = need("a number");
      long n = 0;
      if (!v || parse_long(v, 0, kMaxCount, n) != Num::ok) {
        if (v) error = "--frames needs a whole number from 0 to " + std::to_string(kMaxCount);
        return false;
      }
      o.frames = n;
    } else if (a == "--date") {
      const char* v = need("a date D/M/YYYY");
      Date d;
      if (!v || !date_parse(v, d)) {
        if (v) error = "--date needs a date D/M/YYYY";
        return false;
      }
      o.date = d;
    } else {
      error = "unknown option " + a + " (see --help)";
      return false;
    }
  }
  return true;
}

// Publishes the address of a member as the process-wide runtime, so the engine has to stay where
// it was built and two live engines would compete for that one pointer.
Engine::Engine(EngineOptions o, GameHooks h) : opts(std::move(o)), hooks(std::move(h)) {
  set_runtime(&runtime);
}

// Takes back the process-wide pointers that lead into this object: the audio backend may be the
// recorder member, and the runtime is a member too. Left in place, they would dangle once the
// engine is gone.
Engine::~Engine() {
  if (ini_is_open()) ini_close();
  ini_set_write_failure_hook(nullptr);
  audio_set_backend(nullptr);
  set_runtime(nullptr);
}

// The order matters: the data folder is set before the settings are loaded from it, and the
// globals are reset and the game registered before the first room starts. The runtime is published
// again in case another engine was made or destroyed since construction.
void Engine::boot() {
  set_runtime(&runtime);
  ini_set_data_dir(opts.data_dir.empty() ? default_data_dir() : opts.data_dir);
  settings_clear();
  settings_load(opts.exe_dir, ini_data_dir());
  random_set_run_seed(opts.seed);
  date_set_fixed(opts.date);
  ServiceOptions so;
  so.network = !opts.offline;
  so.games_app = !opts.no_games_app;
  so.headless = opts.headless;
  services_install_desktop(so);
  // A headless run records sound whatever backend was there before. With a window, a backend
  // installed before boot is kept unless it is still the default one.
  if (opts.headless || audio_is_default()) audio_set_backend(&recorder);
  draw_reset_state();
  // Headless, the frames are drawn all the same, to a recorder: a game's
  // draw handlers change some of its state (flashes, counts of cells shown).
  if (!runtime.renderer) {
    // Reached only if the caller has not already put a renderer into runtime. With a window, run
    // replaces the pointer on each pass of its loop.
    headless_drawing_.measure_text = false;
    runtime.renderer = &headless_drawing_;
  }
  if (!runtime.on_unknown_room)
    runtime.on_unknown_room = [this](const std::string& name) { unknown_room(name); };
  if (hooks.reset_globals) hooks.reset_globals();
  if (hooks.register_game) hooks.register_game();
  std::string err;
  // The script is read and checked in full before the first room starts, so a mistake in its last
  // line stops the run before any frame is played. Nothing is printed here; run reports the stored
  // error.
  if (!load_script(err)) {
    ended_ = true;
    status_ = 2;
    error_ = err;
    return;
  }
  runtime.start(hooks.first_room);
}

// Records a script error and ends the run with status 2. It returns false in every case so that
// callers can write "return fail(...)" and stop at once.
bool Engine::fail(int line, const std::string& msg) {
  error_ = "script line " + std::to_string(line) + ": " + msg;
  status_ = 2;
  ended_ = true;
  return false;
}

static std::vector<std::string> split_words(const std::string& s) {
  std::vector<std::string> v;
  std::istringstream is(s);
  std::string w;
  while (is >> w) v.push_back(w);
  return v;
}

// Turns the script into cmds_. A file or standard input replaces script_text when opts.script is
// set. Argument counts and numbers are checked here, which is why run_commands can index args and
// convert them without further tests.
bool Engine::load_script(std::string& err) {
  std::string text = opts.script_text;
  if (!opts.script.empty()) {
    std::stringstream ss;
    if (opts.script == "-") {
      ss << std::cin.rdbuf();
    } else {
      std::ifstream f(opts.script);
      if (!f) {
        err = "cannot read script " + opts.script;
        return false;
      }
      ss << f.rdbuf();
    }
    text = ss.str();
  }
  std::istringstream is(text);
  std::string line;
  int n = 0;
  // The number of words wanted after the command. -1 means one or two (tap-entity KIND [N]) and -2
  // means any number, since the text of answer is free.
  static const std::vector<std::pair<std::string, int>> arity = {
      {"tap", 2},        {"press", 2},       {"move", 2},   {"release", 2},
      {"swipe", 5},      {"tap-entity", -1}, {"until", 2},  {"back", 0},
      {"space", 0},      {"answer", -2},     {"cancel", 0}, {"confirm", 1},
      {"screenshot", 1}, {"state", 0},       {"quit", 0},   {"goto", 1}};
  while (std::getline(is, line)) {
    ++n;
    // getline leaves the carriage return of a CRLF file on the line, where it would become part of
    // the last argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    Cmd c;
    c.line = n;
    std::size_t p = first;
    std::size_t e = line.find_first_of(" \t", p);
    // With no blank after the frame, e is npos and substr takes the rest of the line; the missing
    // command is reported further down, after the frame itself has been checked.
    std::string fr = line.substr(p, e - p);
    long v = 0;
    // For "+30" the sign is skipped before parsing and the 30 is kept as a distance, which
    // run_commands resolves once the previous command has finished.
    c.relative = !fr.empty() && fr[0] == '+';
    Num fn = parse_long(fr.c_str() + (c.relative ? 1 : 0), 0, kMaxCount, v);
    if (fn != Num::ok) {
      err = "script line " + std::to_string(n) + ": " +
            (fn == Num::range
                 ? "frame " + fr + " is out of range (0 to " + std::to_string(kMaxCount) + ")"
                 : "bad frame " + fr);
      return false;
    }
    c.frame = v;
    if (e == std::string::npos) {
      err = "script line " + std::to_string(n) + ": missing command";
      return false;
    }
    p = line.find_first_not_of(" \t", e);
    if (p == std::string::npos) {
      err = "script line " + std::to_string(n) + ": missing command";
      return false;
    }
    e = line.find_first_of(" \t", p);
    std::string word = line.substr(p, e == std::string::npos ? std::string::npos : e - p);
    c.args.push_back(word);
    // Drops only the single blank after the command word. "5 answer two  words" keeps both inner
    // spaces in rest, while args becomes answer, two, words.
    if (e != std::string::npos && e + 1 <= line.size()) c.rest = line.substr(e + 1);
    for (auto& w : split_words(c.rest)) c.args.push_back(w);
    // A marker for "not in the table"; it has to differ from the -1 and -2 used there.
    int want = -99;
    for (auto& [k, a] : arity)
      if (k == word) want = a;
    if (want == -99) {
      err = "script line " + std::to_string(n) + ": unknown command " + word;
      return false;
    }
    int got = int(c.args.size()) - 1;
    bool ok = want >= 0 ? got == want : want == -1 ? (got == 1 || got == 2) : true;
    // Positions in args that must hold numbers. args[0] is the command word itself, so 1 is the
    // first argument.
    std::vector<std::size_t> numeric;
    if (word == "tap" || word == "press" || word == "move" || word == "release") numeric = {1, 2};
    if (word == "swipe") numeric = {1, 2, 3, 4, 5};
    if (word == "until") numeric = {2};
    if (word == "tap-entity" && got == 2) numeric = {2};
    // Counts (frames, the N of tap-entity) are whole and not negative.
    std::size_t count_arg = word == "swipe"                    ? 5
                            : word == "until"                  ? 2
                            : word == "tap-entity" && got == 2 ? 2
                                                               : 0;
    for (std::size_t k : numeric) {
      if (!ok || k >= c.args.size()) continue;
      long cnt = 0;
      // The lower limit is LONG_MIN so that a small negative count such as -1 parses and is then
      // refused by the cnt < 0 test as a bad argument, not as out of range. For coordinates cnt
      // stays 0 and that test has no effect.
      Num r = k == count_arg ? parse_long(c.args[k].c_str(), LONG_MIN, kMaxCount, cnt)
                             : parse_coord(c.args[k]);
      if (r == Num::bad || cnt < 0) ok = false;
      if (r == Num::range) {
        err = "script line " + std::to_string(n) + ": " + c.args[k] + " is out of range for " +
              word + " (" +
              (k == count_arg
                   ? "0 to " + std::to_string(kMaxCount)
                   : "-" + number_to_string(kMaxCoord) + " to " + number_to_string(kMaxCoord)) +
              ")";
        return false;
      }
    }
    // ok is tested first because it proves that args[1] exists.
    if (word == "confirm" && ok && c.args[1] != "yes" && c.args[1] != "no") ok = false;
    if (!ok) {
      err = "script line " + std::to_string(n) + ": bad arguments for " + word;
      return false;
    }
    cmds_.push_back(std::move(c));
  }
  return true;
}

// Applies the commands that are due, strictly in script order, so several can act on one frame and
// one that is not yet due holds back the rest. Returning true lets the frame run; false means quit
// or an error, and step then skips the frame.
bool Engine::run_commands() {
  long f = runtime.frame_count;
  Input& in = runtime.input;
  if (release_next_) {
    release_next_ = false;
  }
  // Clears what the back command set on the previous call, so the key is held for exactly one
  // frame unless another back follows.
  if (back_release_) {
    in.back_held = false;
    back_release_ = false;
  }
  if (swipe_.active) {
    // Moves the pointer along a swipe begun in an earlier call. For "swipe 0 0 100 0 4" started on
    // frame 10, frame 12 has t = 2 and k = 0.5, so x is 50; on frame 14 k is 1 and the pointer is
    // released. Since this runs before new commands are read, even a swipe of 0 frames is pressed
    // in one frame and released in a later one.
    long t = f - swipe_.start;
    double k = swipe_.frames > 0 ? double(t) / double(swipe_.frames) : 1.0;
    if (k > 1) k = 1;
    // The end points are room coordinates and the view is subtracted anew each frame, so the swipe
    // stays on its path in the room while the view scrolls.
    in.x = swipe_.x1 + (swipe_.x2 - swipe_.x1) * k - (runtime.view_enabled ? runtime.view_x : 0);
    in.y = swipe_.y1 + (swipe_.y2 - swipe_.y1) * k - (runtime.view_enabled ? runtime.view_y : 0);
    if (t >= swipe_.frames) {
      in.released = true;
      in.held = false;
      swipe_.active = false;
    }
  }
  while (next_ < cmds_.size()) {
    Cmd& c = cmds_[next_];
    // A relative command counts from the frame in which the previous one completed: after a
    // command done on frame 30, "+10" is due on frame 40. After an until, that is the frame on
    // which the room was found, not the one on which the wait began.
    long due = c.relative ? base_frame_ + c.frame : c.frame;
    if (due > f) return true;
    const std::string& w = c.args[0];
    auto num = [&](std::size_t i) { return std::strtod(c.args[i].c_str(), nullptr); };
    // Script coordinates are room coordinates; the input holds screen ones.
    double vx = runtime.view_enabled ? runtime.view_x : 0,
           vy = runtime.view_enabled ? runtime.view_y : 0;
    if (w == "until") {
      // While waiting, next_ is not advanced, so this command is tested again each frame and the
      // later ones stay blocked. With "until menu 60" first tested on frame 100, reaching menu by
      // frame 160 still passes, because the room is compared before the limit.
      if (!waiting_until_) {
        waiting_until_ = true;
        until_start_ = f;
      }
      if (runtime.room() != c.args[1]) {
        if (f - until_start_ >= long(num(2)))
          return fail(c.line, "room " + c.args[1] + " not reached within " + c.args[2] +
                                  " frames (now in " + runtime.room() + ")");
        return true;
      }
      waiting_until_ = false;
    } else if (w == "tap") {
      in.x = num(1) - vx;
      in.y = num(2) - vy;
      // Press and release fall in the same frame, so held is never set for a tap.
      in.pressed = in.released = true;
      in.held = false;
    } else if (w == "press") {
      in.x = num(1) - vx;
      in.y = num(2) - vy;
      in.pressed = in.held = true;
    } else if (w == "move") {
      in.x = num(1) - vx;
      in.y = num(2) - vy;
    } else if (w == "release") {
      in.x = num(1) - vx;
      in.y = num(2) - vy;
      in.released = true;
      in.held = false;
    } else if (w == "swipe") {
      // Only this first position is converted to screen coordinates; the stored points stay in
      // room coordinates for the block above, which takes over on the next call.
      swipe_ = {num(1), num(2), num(3), num(4), f, long(num(5)), true};
      in.x = num(1) - vx;
      in.y = num(2) - vy;
      in.pressed = in.held = true;
    } else if (w == "tap-entity") {
      // Counts only entities that are visible and have a mask box. With N = 1 the first such
      // entity lowers idx to 0 and the second is the hit.
      std::size_t idx = c.args.size() > 2 ? std::size_t(num(2)) : 0;
      Entity* hit = nullptr;
      for (Entity* e : runtime.all(c.args[1])) {
        if (!e->visible) continue;
        double l, t, r, b;
        if (!e->mask_box(l, t, r, b)) continue;
        if (idx-- == 0) {
          hit = e;
          break;
        }
      }
      if (!hit) return fail(c.line, "no visible entity of kind " + c.args[1] + " to tap");
      double l, t, r, b;
      hit->mask_box(l, t, r, b);
      // Aims at the middle of the mask box: edges 10 and 30 give 20, from which the view offset is
      // taken.
      in.x = (l + r) / 2 - vx;
      in.y = (t + b) / 2 - vy;
      in.pressed = in.released = true;
      in.held = false;
    } else if (w == "space") {
      in.space_pressed = true;
    } else if (w == "back") {
      in.back_pressed = in.back_held = true;
      back_release_ = true;
    } else if (w == "answer") {
      std::string text = c.rest;
      // An open dialog takes the text at once; otherwise it is queued for a later prompt.
      if (!services().text->answer_open(text, false))
        services().text->queued_answers.push_back(text);
    } else if (w == "cancel") {
      if (!services().text->answer_open("", true)) return fail(c.line, "no text dialog is open");
    } else if (w == "confirm") {
      // Uses the same queue as answer, so queued replies of both kinds stand in the order of their
      // script lines.
      services().text->queued_answers.push_back(c.args[1]);
    } else if (w == "goto") {
      if (!runtime.room_exists(c.args[1])) return fail(c.line, "no room named " + c.args[1]);
      runtime.room_goto(c.args[1]);
    } else if (w == "screenshot") {
      // Taken from the frame's own drawing: drawing once more for the
      // picture would run the draw handlers twice in that frame.
      if (!shot_renderer()) return fail(c.line, "could not write screenshot " + c.args[1]);
      // Only noted here; frame_with_pending_shot takes the picture once the commands are done. The
      // renderer was requested just above so that a run unable to make pictures fails on this
      // script line.
      pending_shot_ = c.args[1];
      pending_shot_line_ = c.line;
    } else if (w == "state") {
      // Written before this frame's logic runs, so the effect of a tap given for the same frame
      // does not show yet; ask for the state on a later frame.
      if (!write_state(c.line)) return false;
    } else if (w == "quit") {
      ended_ = true;
      ++next_;
      return false;
    }
    base_frame_ = f;
    ++next_;
  }
  return true;
}

// Writes one line to standard output or appends it to the file. The file is opened and closed for
// each line, so earlier lines are kept and each one is handed over before the game goes on.
bool Engine::write_state(int line) {
  std::string text = state_line() + "\n";
  if (opts.state_out.empty()) {
    std::cout << text << std::flush;
    return true;
  }
  // Any cause (a name too long, a full disk, a folder gone since the start)
  // ends the run with its reason: state lines must never be lost quietly.
  errno = 0;
  std::FILE* f = std::fopen(opts.state_out.c_str(), "a");
  bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Saved before fclose, which may overwrite errno.
  int cause = errno;
  // fclose flushes the buffered text, so a full disk may show up only here. The file is closed
  // even after a failed write, but then the earlier cause is the one reported.
  if (f && std::fclose(f) != 0 && ok) {
    ok = false;
    cause = errno;
  }
  if (ok) return true;
  return fail(line, "could not write the state to " + opts.state_out + ": " +
                        (cause ? std::strerror(cause) : "write failed"));
}

std::string Engine::state_line() {
  JsonObject o;
  o.add("frame", runtime.frame_count);
  o.add("room", runtime.room());
  JsonObject g;
  if (hooks.dump_globals) hooks.dump_globals(g);
  o.add_raw("globals", g.str());
  // The array is joined by hand from finished JSON objects, and add_raw puts it in as it is
  // instead of quoting it as a string.
  std::string ents = "[";
  bool first = true;
  for (Entity* e : runtime.entities()) {
    JsonObject j;
    j.add("kind", e->kind());
    j.add("x", e->x);
    j.add("y", e->y);
    j.add("depth", e->depth);
    j.add("visible", e->visible);
    j.add("sprite", e->sprite_index);
    j.add("frame", e->image_index);
    std::vector<double> al(e->alarm, e->alarm + 12);
    j.add("alarms", al);
    if (!first) ents += ", ";
    first = false;
    ents += j.str();
  }
  o.add_raw("entities", ents + "]");
  return o.str();
}

// Returns null when no factory is set or no room is current. The engine owns the result, and a
// call after the picture size has changed destroys the previous renderer, so the pointer should
// not be kept across frames.
Renderer* Engine::shot_renderer() {
  if (!software_renderer_factory || !runtime.current_room()) return nullptr;
  // One software renderer for every shot of a run, made again only when the
  // picture's size changes: its painted textures are kept from shot to shot.
  // A scrolling room shows its view, not the whole room.
  const RoomDef* d = runtime.current_room();
  int w = d->view_enabled ? d->view_w : d->width, h = d->view_enabled ? d->view_h : d->height;
  if (!shot_ || shot_w_ != w || shot_h_ != h) {
    shot_.reset();
    shot_ = software_renderer_factory(w, h);
    shot_w_ = w;
    shot_h_ = h;
  }
  return shot_.get();
}

// Draws the current room once more, outside a frame, so its draw handlers run an extra time; run
// uses it only after its loop. The renderer pointer is put back whatever draw_to does with it.
bool Engine::screenshot(const std::string& path) {
  Renderer* r = shot_renderer();
  if (!r) return false;
  Renderer* old = runtime.renderer;
  runtime.draw_to(*r);
  runtime.renderer = old;
  return r->save_png(path);
}

// Lends the screenshot renderer to the runtime for a single frame, so that frame's drawing goes
// into the picture and not to the usual renderer. Comparing frames_drawn before and after shows
// whether anything was drawn; if not, the path stays pending.
bool Engine::frame_with_pending_shot() {
  Renderer* shot = pending_shot_.empty() ? nullptr : shot_renderer();
  Renderer* drawing = runtime.renderer;
  long drawn = runtime.frames_drawn;
  if (shot) runtime.renderer = shot;
  runtime.frame();
  runtime.renderer = drawing;
  // A frame that changes the room draws nothing; the picture waits for the next.
  if (!shot || runtime.frames_drawn == drawn) return true;
  std::string path = std::move(pending_shot_);
  // A moved-from string has an unspecified value, and an empty path is what marks "no picture
  // pending".
  pending_shot_.clear();
  if (!shot->save_png(path)) return fail(pending_shot_line_, "could not write screenshot " + path);
  return true;
}

// In a debug build the first error text is kept if one is already set. The frame under way still
// finishes, since ended_ is read only when control is back in step.
void Engine::unknown_room(const std::string& name) {
#ifndef NDEBUG
  // A room change to a name no room has is a fault of the game: a debug
  // build (every test run) stops on it; a release build has printed it and plays on.
  if (error_.empty()) error_ = "room change to a room that does not exist: " + name;
  status_ = 1;
  ended_ = true;
#else
  (void)name;
#endif
}

void Engine::print_frame_stats() const {
  std::fprintf(stderr, "velmora: %zu frames; milliseconds per frame\n", frame_times_.size());
  std::fprintf(stderr, "  %-8s %8s %8s %8s %8s\n", "phase", "mean", "median", "p95", "worst");
  // The order has to match the slots of the arrays that run fills.
  const char* names[] = {"logic", "draw", "present", "sleep", "ahead"};
  for (int k = 0; k < 5; ++k) {
    std::vector<double> v;
    for (auto& t : frame_times_) v.push_back(t[std::size_t(k)] * 1000);
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    // Picks a value by rounding the position down. With 10 frames the median is index 4 (0.5 * 9 =
    // 4.5) and the 95th percentile index 8 (8.55). The empty check also keeps size() - 1 from
    // wrapping around.
    auto at = [&](double q) { return v.empty() ? 0 : v[std::size_t(q * double(v.size() - 1))]; };
    std::fprintf(stderr, "  %-8s %8.2f %8.2f %8.2f %8.2f\n", names[k],
                 v.empty() ? 0 : sum / double(v.size()), at(0.5), at(0.95),
                 v.empty() ? 0 : v.back());
  }
}

// Commands go first so that the frame sees their input, and end_frame comes after it so that
// presses last for the whole frame. A false result from run_commands or from the picture returns
// early, leaving out the audio and input steps because the run is over.
bool Engine::step() {
  if (ended_) return false;
  if (!run_commands()) return false;
  {
    // What one frame changes in a file is one write of it: a stop between
    // the saves of one action never leaves half of the action on the disk.
    IniBatch frame_writes;
    if (!frame_with_pending_shot()) return false;
  }
  // Audio time moves by a fixed thirtieth of a second per frame, not by the clock, so a headless
  // run that goes as fast as it can advances it in the same way.
  audio().tick(1.0 / 30.0);
  runtime.input.end_frame();
  if (desktop_knobs().ended) ended_ = true;
  if (opts.frames >= 0 && runtime.frame_count >= opts.frames) ended_ = true;
  return !ended_;
}

// Taking in sprites painted ahead stops this long before the next frame is due.
constexpr auto kAheadMargin = std::chrono::milliseconds(8);

// Loops until step returns false, the window closes or a headless script is done, then takes any
// remaining pictures and prints the error. boot must have been called; if it failed, the error is
// printed and no frame runs.
int Engine::run(FrontEnd* window) {
  if (ended_) {
    if (!error_.empty()) std::fprintf(stderr, "velmora: %s\n", error_.c_str());
    return status_;
  }
  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  runtime.measure_phases = opts.frame_stats;
  if (window) sprite_paint_ahead_start();
  bool scripted = !cmds_.empty();
  while (!ended_) {
    if (window) {
      window->set_text_input(services().text && services().text->dialog_open());
      // Polled before step, so live input reaches the same frame. Closing the window leaves
      // through the code after the loop, so a final screenshot and the statistics are still
      // produced.
      if (!window->poll(runtime.input)) break;
      runtime.renderer = &window->renderer();
    }
    bool going = step();
    // The last two slots, sleep and painting ahead, are filled in below when there is time to
    // spare; otherwise they stay 0.
    std::array<double, 5> t = {runtime.last_times.logic, runtime.last_times.draw,
                               runtime.last_times.present, 0, 0};
    if (!going) {
      if (opts.frame_stats) frame_times_.push_back(t);
      break;
    }
    // A headless run without --frames ends once its script is done.
    bool done = !window && next_ >= cmds_.size() && !swipe_.active && opts.frames < 0 &&
                (scripted || cmds_.empty());
    if (window && !done) {
      // The deadline moves on from the previous deadline, not from the present, so a sleep that
      // overruns slightly is made up in the next frame. A room speed of 30 adds 33333
      // microseconds; the lower bound of 1 prevents a division by zero.
      next += std::chrono::microseconds(1000000 / std::max(1, runtime.room_speed));
      auto now = clock::now();
      // Spare time takes in the sprites painted ahead (and gets them on the
      // graphics card), so that a room's first frame finds them ready.
      if (next - now > kAheadMargin * 2) {
        // Used only when more than 16 ms remain. With 23 ms left, sprites are taken in for about
        // 15 ms and the last 8 ms are left to the sleep.
        std::vector<std::pair<std::string, int>> painted;
        while (clock::now() < next - kAheadMargin) {  // one picture at a time
          painted.clear();
          if (!sprite_paint_ahead_collect(clock::now(), &painted)) break;
          for (auto& [name, frame] : painted) window->renderer().prepare_sprite(name, frame);
        }
        auto after = clock::now();
        t[4] = std::chrono::duration<double>(after - now).count();
        // Restarts the measurement so that painting time is not counted as sleep as well.
        now = after;
      }
      if (next > now) {
        std::this_thread::sleep_for(next - now);
        t[3] = std::chrono::duration<double>(clock::now() - now).count();
      } else {
        // The frame is late, so the schedule starts again from here; otherwise a long stall would
        // be followed by a burst of frames without any pause.
        next = now;
      }
    }
    if (opts.frame_stats) frame_times_.push_back(t);
    if (done) break;
  }
  sprite_paint_ahead_stop();
  if (opts.frame_stats) print_frame_stats();
  // A picture asked for in the run's last frame is drawn now (nothing runs after it).
  if (!pending_shot_.empty() && !screenshot(pending_shot_)) {
    std::fprintf(stderr, "velmora: could not write %s\n", pending_shot_.c_str());
    // A status that is already set is kept, so a failed picture does not hide the earlier reason
    // for ending.
    if (status_ == 0) status_ = 2;
  }
  pending_shot_.clear();
  // Also attempted after a script error, which shows the screen at the point where the run
  // stopped.
  if (!opts.screenshot.empty() && !screenshot(opts.screenshot)) {
    std::fprintf(stderr, "velmora: could not write %s\n", opts.screenshot.c_str());
    if (status_ == 0) status_ = 1;
  }
  if (!error_.empty()) std::fprintf(stderr, "velmora: %s\n", error_.c_str());
  return status_;
}

}  // namespace velmora
