#pragma once
// Device services. Each is an interface; the desktop stand-ins make every
// feature usable without the phone's services, and record what they were asked
// so tests can check it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

enum class OsType { android, ios, linux_desktop };

class DeviceService {
 public:
  virtual ~DeviceService() = default;
  virtual bool network_connected() = 0;
  virtual bool app_installed(const std::string& package) = 0;
  virtual OsType os_type() = 0;
  virtual void open_url(const std::string& url) = 0;
  virtual void end_program() = 0;
  virtual void set_power_saving(bool on) = 0;
};

// Rewarded video: answers arrive as async_social events with "type" 614 (ready),
// 615 (showing failed, "error"), 619 (watched; "reward", "rewarded", "rewardCurrency"),
// then 616 (closed).
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void prepare() = 0;
  virtual void show() = 0;
  virtual bool ready() = 0;
};

class GameService {
 public:
  virtual ~GameService() = default;
  virtual bool available() = 0;
  virtual bool signed_in() = 0;
  // A sign-in completes later by itself; true while one asked for has not ended.
  virtual bool signing_in() { return false; }
  virtual void sign_in() = 0;
  virtual void sign_out() = 0;
  virtual void post_achievement(const std::string& id, double completion) = 0;
  virtual void post_score(const std::string& board, double score) = 0;
  virtual void show_achievements() = 0;
  virtual void show_leaderboards() = 0;
  virtual void cloud_sync() = 0;
};

// Text input: the async dialog answers with an async_dialog event holding
// "id" (the request id), "status" (1 answered, 0 cancelled) and "result".
class TextInputService {
 public:
  virtual ~TextInputService() = default;
  virtual int get_string_async(const std::string& prompt, const std::string& def) = 0;
  virtual std::string get_string(const std::string& prompt, const std::string& def) = 0;
  virtual bool show_question(const std::string& text) = 0;
  // Answers the open dialog (the automation's "answer"/"cancel"); false when none is open.
  virtual bool answer_open(const std::string& text, bool cancelled) = 0;
  virtual bool dialog_open() = 0;
  // Answers queued for the next blocking prompt or question.
  std::vector<std::string> queued_answers;
  // A front end that can stop and ask (the desktop window) answers blocking
  // prompts and questions when no answer is queued; false means cancelled / no.
  std::function<bool(const std::string& prompt, std::string& text)> ask_text;
  std::function<bool(const std::string& question)> ask_yes_no;
};

class HighScoreService {
 public:
  virtual ~HighScoreService() = default;
  virtual void add(const std::string& name, double score) = 0;
  virtual void clear() = 0;
  virtual std::vector<std::pair<std::string, double>> entries() = 0;  // best first, at most ten
};

// Starts a sign-in unless the player is signed in or one is still under way,
// so a sign-in that never ends is not asked again and again. True when one started.
bool games_sign_in_once();

struct Services {
  std::unique_ptr<DeviceService> device;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<GameService> games;
  std::unique_ptr<TextInputService> text;
  std::unique_ptr<HighScoreService> scores;
};

struct ServiceOptions {
  bool network = true;
  bool games_app = true;
  bool headless = false;
};

// Builds the desktop stand-ins; they keep their local data in the data folder.
void services_install_desktop(const ServiceOptions& o);
Services& services();

// Everything the stand-ins were asked, in order ("open_url https://...", "achievement X 100", ...).
std::vector<std::string>& service_log();

// Knobs of the desktop stand-ins (tests flip them).
struct DesktopKnobs {
  bool network = true;
  bool games_app = true;
  bool signed_in = false;
  int sign_in_frames = 0;  // frames a sign-in takes (0: at once)
  bool sign_in_fails = false;
  bool power_saving = true;
  bool ended = false;          // end_program was asked
  int video_frames = 90;       // length of the stand-in's video
  int video_ready_after = 30;  // frames from prepare to a 614 answer
  double video_reward = 20;
  bool video_fails = false;
};
DesktopKnobs& desktop_knobs();

// The words on the stand-ins' own screens (and the window's prompts); the
// game gives them in its language, these defaults only keep them readable.
struct StandInTexts {
  std::string video_title = "REWARDED VIDEO";
  std::string video_watching = "Watching the video...";
  std::string ok = "OK";
  std::string cancel = "CANCEL";
  std::string yes = "YES";
  std::string no = "NO";
  std::string achievements = "ACHIEVEMENTS";
  std::string leaderboards = "LEADERBOARDS";
  std::string achievement_row = "Achievement ";  // followed by the achievement's id
  std::string nothing_yet = "Nothing here yet.";
  std::string tap_to_close = "Tap to close";
};
StandInTexts& stand_in_texts();

}  // namespace velmora
