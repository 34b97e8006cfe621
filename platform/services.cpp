#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/runtime.h"
#include "platform/stand_in_look.h"
#include "platform/utf8.h"

namespace velmora {

// The shared state lives in function-local statics: each is built on first use, and callers get a
// reference to the one instance, so a change made anywhere is seen everywhere.
DesktopKnobs& desktop_knobs() {
  static DesktopKnobs k;
  return k;
}
StandInTexts& stand_in_texts() {
  static StandInTexts t;
  return t;
}
std::vector<std::string>& service_log() {
  static std::vector<std::string> l;
  return l;
}
static void logf(const std::string& s) { service_log().push_back(s); }
Services& services() {
  static Services s;
  return s;
}

namespace {

// The stand-ins' own files, in the store's folder and written the store's way.
constexpr const char* kServicesFile = "servicos_jogo.ini";
constexpr const char* kScoresFile = "recordes.ini";

// A modal overlay of the platform: it takes every touch while it stands.
class PlatformOverlay : public Entity {
 public:
  // Answers to the shared name as well as its own kind; destroy_event looks the overlays up by the
  // shared one.
  bool is_a(std::string_view k) const override { return k == "platform_overlay" || k == kind(); }
  void add_kinds(std::vector<const char*>& out) const override {
    out.push_back(kind());
    out.push_back("platform_overlay");
  }
  // Takes the touch by overwriting input_grab without remembering who held it; destroy_event works
  // out the next holder from the overlays that remain.
  void create() override {
    depth = -1000000;
    mask_index = "";
    rt().input_grab = id;
  }
  // Only the holder passes the touch on. Destroying an overlay that lies beneath leaves the front
  // one in charge.
  void destroy_event() override {
    if (rt().input_grab != id) return;
    // The overlay opened last before this one takes the touch again.
    rt().input_grab = 0;
    // Each pass overwrites the last, so the final overlay in the list wins; with no other overlay
    // the grab stays 0 and the game gets its input back.
    for (Entity* e : rt().all("platform_overlay"))
      if (e != this) rt().input_grab = e->id;
  }
  bool on_top() const { return rt().input_grab == id; }
  // Draws the card and its title, by the game's own look if one is set, else as plain shapes over
  // a dimmed screen. Alignment is left at centre and top, so a caller that needs another must set
  // it afterwards.
  void panel(double x1, double y1, double x2, double y2, const std::string& title) {
    const StandInLook& look = stand_in_look();
    if (look.card) {
      look.card({x1, y1, x2, y2});
    } else {
      draw_set_alpha(0.75);
      draw_set_color(make_color_rgb(0x1A, 0x10, 0x33));
      draw_rectangle(0, 0, 1366, 768, false);
      draw_set_alpha(1);
      draw_set_color(make_color_rgb(0x3B, 0x1E, 0x8C));
      draw_roundrect(x1, y1, x2, y2, 24, false);
      draw_set_color(make_color_rgb(0xFF, 0xC9, 0x28));
      draw_roundrect(x1, y1, x2, y2, 24, true);
    }
    draw_set_halign(HAlign::center);
    draw_set_valign(VAlign::top);
    line((x1 + x2) / 2, y1 + 24, title, StandInText::title);
  }
  // One line in the game's lettering, or plain in the default face.
  static void line(double x, double y, const std::string& s, StandInText role) {
    if (const StandInLook& look = stand_in_look(); look.text) {
      look.text(x, y, s, role);
    } else {
      draw_set_font("font_padrao");
      draw_set_color(c_white);
      draw_text(x, y, s);
    }
    // Reset on both paths, so what is drawn next does not inherit a colour from the lettering.
    draw_set_color(c_white);
  }
};

class obj_sistema_video : public PlatformOverlay {
 public:
  static constexpr const char* kKind = "obj_sistema_video";
  const char* kind() const override { return kKind; }
  // A video plays over whatever screen the game moves to meanwhile.
  obj_sistema_video() { persistent = true; }
  // left counts down while total stays fixed for the progress bar; show() overwrites both with the
  // video_frames knob.
  int left = 90, total = 90;
  void step() override {
    // With left at 90, 89 steps return here and the 90th gives the reward. A length of 0 or 1 ends
    // on the first step.
    if (--left > 0) return;
    AsyncEvent ev;
    ev.source = "advert";
    ev.data["type"] = 619.0;
    ev.data["reward"] = desktop_knobs().video_reward;
    ev.data["rewarded"] = 1.0;
    ev.data["rewardCurrency"] = std::string("moedas");
    rt().post_async(ev);
    // Then the video closes, as a network's own player does.
    AsyncEvent closed;
    closed.source = "advert";
    closed.data["type"] = 616.0;
    rt().post_async(closed, 1);
    logf("video watched");
    instance_destroy();
    // show() used up the prepared video, so another is asked for at once; without a prepare in
    // between, the next show() would be answered with 615.
    services().ads->prepare();
  }
  void draw() override {
    namespace B = stand_in_boxes;
    const StandInBox& c = B::card;
    panel(c.x1, c.y1, c.x2, c.y2, stand_in_texts().video_title);
    // The floor of 1 avoids dividing by zero when video_frames is 0. With total 90 and left 45 the
    // bar is at 0.5.
    const double fill = double(total - left) / std::max(1, total);
    if (const StandInLook& look = stand_in_look(); look.bar) {
      look.bar(B::bar, fill);
    } else {
      draw_set_color(make_color_rgb(0x21, 0xC7, 0xE8));
      draw_rectangle(B::bar.x1, B::bar.y1, B::bar.x1 + (B::bar.x2 - B::bar.x1) * fill, B::bar.y2,
                     false);
      draw_set_color(c_white);
      draw_rectangle(B::bar.x1, B::bar.y1, B::bar.x2, B::bar.y2, true);
    }
    draw_set_halign(HAlign::center);
    line(683, 320, stand_in_texts().video_watching, StandInText::body);
  }
};

class obj_sistema_texto : public PlatformOverlay {
 public:
  static constexpr const char* kKind = "obj_sistema_texto";
  const char* kind() const override { return kKind; }
  int request = 0;
  std::string prompt, text;
  // The one way a prompt ends, from step() or from answer_open. A cancel sends an empty result,
  // not the text typed so far, and the object must not be used after this call.
  void finish(bool ok) {
    AsyncEvent ev;
    ev.source = "dialog";
    ev.data["id"] = double(request);
    ev.data["status"] = ok ? 1.0 : 0.0;
    ev.data["result"] = ok ? text : std::string();
    rt().post_async(ev);
    instance_destroy();
  }
  // Several prompts asked at once are answered in the order they were asked:
  // the oldest stands in front and takes typing and taps.
  void create() override {
    PlatformOverlay::create();
    // The base class has just given the touch to this new prompt; it goes back to the oldest one
    // waiting. If prompt 5 is open and 7 is created, 5 keeps the touch.
    if (auto* t = oldest_other()) rt().input_grab = t->id;
  }
  void destroy_event() override {
    // Read before the base call, which changes input_grab and would make on_top() false.
    bool had = on_top();
    PlatformOverlay::destroy_event();
    if (!had) return;
    Entity* now = rt().instance_find_id(rt().input_grab);
    // The base class may have picked the newest prompt, so the oldest replaces it: with 5, 7 and 9
    // open, closing 5 leads to 7, not 9. An overlay of another kind that got the touch keeps it.
    if (auto* t = oldest_other(); t && (!now || dynamic_cast<obj_sistema_texto*>(now)))
      rt().input_grab = t->id;
  }
  // Takes the lowest id as the oldest, which relies on ids growing as instances are created.
  obj_sistema_texto* oldest_other() {
    obj_sistema_texto* oldest = nullptr;
    for (auto* t : rt().all<obj_sistema_texto>())
      if (t != this && (!oldest || t->id < oldest->id)) oldest = t;
    return oldest;
  }
  void step() override {
    // A prompt that is waiting or covered ignores input, so one keystroke never reaches two
    // prompts.
    if (!on_top()) return;
    const Input& in = rt().overlay_input();
    if (!in.typed.empty()) text += in.typed;
    // Erasing comes after typing, so when both arrive in one step the new characters are the first
    // to go. Extra erases on an empty text do nothing.
    for (int i = 0; i < in.erase && !text.empty(); ++i)
      text = string_copy(text, 0, string_length(text) - 1);
    if (in.enter) {
      finish(true);
      // Leaves at once, because a tap released in the same step would otherwise post a second
      // answer for this request.
      return;
    }
    if (in.released) {
      double mx = in.x, my = in.y;
      // The touch areas are written out here, apart from the B::ok and B::cancel boxes that draw()
      // uses, so moving a button means changing both. A release in the gap between x 663 and 703
      // does nothing.
      if (my >= 480 && my <= 540) {
        if (mx >= 453 && mx <= 663)
          finish(true);
        else if (mx >= 703 && mx <= 913)
          finish(false);
      }
    }
  }
  void draw() override {
    // Only the prompt in front is drawn, so waiting ones do not show through or stack up.
    if (!on_top()) return;
    namespace B = stand_in_boxes;
    const StandInLook& look = stand_in_look();
    panel(B::card.x1, B::card.y1, B::card.x2, B::card.y2, prompt);
    if (look.field) {
      look.field(B::field);
    } else {
      draw_set_color(c_white);
      draw_rectangle(B::field.x1, B::field.y1, B::field.x2, B::field.y2, false);
    }
    // Set again after panel(), whose title may have used another font; the width measured below
    // depends on it.
    draw_set_font("font_padrao");
    draw_set_color(make_color_rgb(0x1A, 0x10, 0x33));
    draw_set_halign(HAlign::left);
    draw_set_valign(VAlign::middle);
    // Blinks in a cycle of 30 frames: shown for frames 0 to 14, hidden for 15 to 29.
    bool caret = (rt().frame_count / 15) % 2 == 0;
    // A long text scrolls in its field: the end being typed stays in view.
    std::string shown = text;
    // Drops characters from the front until the rest fits in 546. The caret is always counted in
    // the width, even while hidden, so the text does not shift as it blinks.
    while (!shown.empty() && string_width(shown + "|") > 546)
      shown = string_copy(shown, 1, string_length(shown) - 1);
    draw_text(410, 365, shown + (caret ? "|" : ""));
    draw_set_valign(VAlign::middle);
    draw_set_halign(HAlign::center);
    if (look.button) {
      look.button(B::ok, true);
      look.button(B::cancel, false);
    } else {
      draw_set_color(make_color_rgb(0x2E, 0xBD, 0x59));
      draw_roundrect(B::ok.x1, B::ok.y1, B::ok.x2, B::ok.y2, 14, false);
      draw_set_color(make_color_rgb(0xE5, 0x39, 0x35));
      draw_roundrect(B::cancel.x1, B::cancel.y1, B::cancel.x2, B::cancel.y2, 14, false);
    }
    line((B::ok.x1 + B::ok.x2) / 2, (B::ok.y1 + B::ok.y2) / 2, stand_in_texts().ok,
         StandInText::button);
    line((B::cancel.x1 + B::cancel.x2) / 2, (B::cancel.y1 + B::cancel.y2) / 2,
         stand_in_texts().cancel, StandInText::button);
    draw_set_valign(VAlign::top);
  }
};

class obj_sistema_placar : public PlatformOverlay {
 public:
  static constexpr const char* kKind = "obj_sistema_placar";
  const char* kind() const override { return kKind; }
  std::string title;
  std::vector<std::string> rows;
  int age = 0;
  void step() override {
    ++age;
    // Input in the first two steps is ignored, so the release of the tap that opened the list
    // cannot close it straight away.
    if (age > 2 && (rt().overlay_input().released || rt().overlay_input().back_pressed))
      instance_destroy();
  }
  void draw() override {
    const StandInBox& c = stand_in_boxes::large_card;
    panel(c.x1, c.y1, c.x2, c.y2, title);
    draw_set_halign(HAlign::left);
    draw_set_valign(VAlign::top);
    double yy = 150;
    for (auto& r : rows) {
      line(333, yy, r, StandInText::body);
      yy += 36;
      // Rows start at 150 and are 36 apart, so the 14th, at 618, is the last one drawn; further
      // rows stay in the list but are not shown.
      if (yy > 620) break;
    }
    if (rows.empty()) line(333, yy, stand_in_texts().nothing_yet, StandInText::body);
    draw_set_halign(HAlign::center);
    line(683, 640, stand_in_texts().tap_to_close, StandInText::body);
  }
};

class DesktopDevice : public DeviceService {
 public:
  bool network_connected() override { return desktop_knobs().network; }
  // The package name is not looked at: the games_app knob answers for every package.
  bool app_installed(const std::string& p) override { return desktop_knobs().games_app; }
  OsType os_type() override { return OsType::linux_desktop; }
  void open_url(const std::string& url) override {
    logf("open_url " + url);
    if (!headless) {
      // Opening a browser is the job here; the address is passed as one argument.
      std::string cmd = "xdg-open '";
      // Inside single quotes the shell takes everything literally except a quote, so each one
      // closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
      for (char c : url) {
        if (c == '\'')
          cmd += "'\\''";
        else
          cmd += c;
      }
      // The trailing & puts the command in the background, so the game does not wait for the
      // browser. A failure to open it is ignored.
      cmd += "' >/dev/null 2>&1 &";
      if (std::system(cmd.c_str()) != 0) {}
    }
  }
  // Only raises a flag; the process is not ended here.
  void end_program() override {
    logf("end_program");
    desktop_knobs().ended = true;
  }
  void set_power_saving(bool on) override { desktop_knobs().power_saving = on; }
  bool headless = false;
};

class DesktopAds : public AdService {
 public:
  // The flag means a video was asked for and not yet shown. It is set right away, while the 614
  // event follows after video_ready_after frames.
  void prepare() override {
    logf("video prepare");
    AsyncEvent ev;
    ev.source = "advert";
    ev.data["type"] = 614.0;
    loaded_pending_ = true;
    rt_post(ev, desktop_knobs().video_ready_after);
  }
  void show() override {
    logf("video show");
    // A refusal is also answered by an event, a frame later, so the game handles it like any other
    // result. The flag is left alone: if only the network was down, a later show() can work
    // without a new prepare().
    if (!loaded_pending_ || desktop_knobs().video_fails || !desktop_knobs().network) {
      AsyncEvent ev;
      ev.source = "advert";
      ev.data["type"] = 615.0;
      ev.data["error"] = -1.0;
      rt_post(ev, 1);
      return;
    }
    loaded_pending_ = false;
    auto* v = rt().instance_create<obj_sistema_video>(0, 0);
    // Set after creation to replace the class's default of 90; both get the same value so that the
    // bar starts empty.
    v->left = v->total = desktop_knobs().video_frames;
  }
  bool ready() override { return loaded_pending_; }

 private:
  static void rt_post(AsyncEvent ev, int delay) { rt().post_async(std::move(ev), delay); }
  bool loaded_pending_ = false;
};

class DesktopGames : public GameService {
 public:
  bool available() override { return desktop_knobs().games_app; }
  // Nothing advances a sign-in each frame; the queries settle it when they are called, so
  // signed_in and signing_in agree about one that is due.
  bool signed_in() override {
    settle();
    return desktop_knobs().signed_in;
  }
  bool signing_in() override {
    settle();
    return pending_;
  }
  void sign_in() override {
    logf("sign_in");
    pending_ = true;
    // Asked for at frame 100 with sign_in_frames at 60, it stays pending until frame 160. With 0
    // the settle() below ends it within this call.
    ends_at_ = rt().frame_count + desktop_knobs().sign_in_frames;
    settle();
  }
  void sign_out() override {
    logf("sign_out");
    // Also drops a sign-in under way, which could otherwise complete after the player signed out.
    pending_ = false;
    desktop_knobs().signed_in = false;
  }
  void post_achievement(const std::string& id, double completion) override {
    logf("achievement " + id + " " + number_to_string(completion));
    IniFile f(kServicesFile);
    f.write_real("conquistas", id, completion);
  }
  void post_score(const std::string& board, double score) override {
    logf("score " + board + " " + number_to_string(score));
    if (!std::isfinite(score)) return;
    IniFile f(kServicesFile);
    std::string sec = "placar " + board;
    // Only a better score replaces the stored one. With none stored the mark to beat is -1, so a
    // first score of 0 is kept.
    if (score > f.read_real(sec, "melhor", -1)) f.write_real(sec, "melhor", score);
  }
  // Reads back what post_achievement and post_score wrote, so the section names here and there
  // must stay the same. The prefix picks which of the two is listed.
  void show_screen(const std::string& title, const char* prefix) {
    IniFile f(kServicesFile);
    auto* o = rt().instance_create<obj_sistema_placar>(0, 0);
    o->title = title;
    for (const std::string& sn : f.sections()) {
      if (std::string(prefix) == "conquistas" && sn == "conquistas") {
        for (const std::string& k : f.keys(sn))
          o->rows.push_back(stand_in_texts().achievement_row + k);
      } else if (std::string(prefix) == "placar" && sn.rfind("placar ", 0) == 0) {
        // Cuts off the 7 characters of "placar " to leave the board's name: "placar abc" gives
        // "abc".
        o->rows.push_back(sn.substr(7) + ": " + number_to_string(f.read_real(sn, "melhor", 0)));
      }
    }
  }
  void show_achievements() override {
    logf("show_achievements");
    show_screen(stand_in_texts().achievements, "conquistas");
  }
  void show_leaderboards() override {
    logf("show_leaderboards");
    show_screen(stand_in_texts().leaderboards, "placar");
  }
  void cloud_sync() override { logf("cloud_sync"); }

 private:
  // A sign-in asked for ends once its frames have passed: it succeeds with
  // the network up and the app present.
  void settle() {
    // The outcome is judged by the knobs as they stand when it settles, not when it was asked for.
    // A failure only clears pending_.
    if (!pending_ || rt().frame_count < ends_at_) return;
    pending_ = false;
    const DesktopKnobs& k = desktop_knobs();
    if (k.network && k.games_app && !k.sign_in_fails) desktop_knobs().signed_in = true;
  }
  bool pending_ = false;
  long ends_at_ = 0;
};

class DesktopText : public TextInputService {
 public:
  // Returns at once; the id is the one the later dialog event carries, which is how the caller
  // matches an answer to its request.
  int get_string_async(const std::string& prompt, const std::string& def) override {
    int id = next_++;
    logf("dialog " + std::to_string(id) + " " + prompt);
    auto* d = rt().instance_create<obj_sistema_texto>(0, 0);
    d->request = id;
    d->prompt = prompt;
    d->text = def;
    return id;
  }
  std::string get_string(const std::string& prompt, const std::string& def) override {
    logf("prompt " + prompt);
    // Queued answers come first, then the front end's ask_text. With neither, the default is
    // returned, whereas a cancel in ask_text gives an empty string.
    if (queued_answers.empty()) {
      if (!ask_text) return def;
      std::string text = def;
      return ask_text(prompt, text) ? text : std::string();
    }
    std::string a = queued_answers.front();
    queued_answers.erase(queued_answers.begin());
    return a;
  }
  bool show_question(const std::string& text) override {
    logf("question " + text);
    if (queued_answers.empty()) return ask_yes_no && ask_yes_no(text);
    std::string a = queued_answers.front();
    queued_answers.erase(queued_answers.begin());
    // Any other queued answer counts as no, and so does having neither a queued answer nor
    // ask_yes_no.
    return a == "yes" || a == "sim";
  }
  bool answer_open(const std::string& text, bool cancelled) override {
    obj_sistema_texto* d = nullptr;
    for (auto* t : rt().all<obj_sistema_texto>())
      if (!d || t->on_top()) d = t;
    if (!d) return false;
    d->text = text;
    d->finish(!cancelled);
    return true;
  }
  bool dialog_open() override { return rt().exists<obj_sistema_texto>(); }

 private:
  int next_ = 1;
};

class LocalHighScores : public HighScoreService {
 public:
  void add(const std::string& name, double score) override {
    auto e = entries();
    e.push_back({name, score});
    // A stable sort keeps equal scores in the order they were added, so a newcomer that ties with
    // the tenth of a full list is the one cut off.
    std::stable_sort(e.begin(), e.end(), [](auto& a, auto& b) { return a.second > b.second; });
    if (e.size() > 10) e.resize(10);
    save(e);
  }
  void clear() override { save({}); }
  std::vector<std::pair<std::string, double>> entries() override {
    IniFile f(kScoresFile);
    std::vector<std::pair<std::string, double>> v;
    for (int i = 1; i <= 10; ++i) {
      std::string k = std::to_string(i);
      // Stops at the first missing number, so the entries must be numbered from 1 without gaps, as
      // save() writes them.
      if (!f.key_exists("recordes", "nome" + k)) break;
      v.push_back(
          {f.read_string("recordes", "nome" + k, ""), f.read_real("recordes", "pontos" + k, 0)});
    }
    return v;
  }

 private:
  void save(const std::vector<std::pair<std::string, double>>& e) {
    IniFile f(kScoresFile);
    // Clears the old list first; after saving a shorter one, leftover higher numbers would be read
    // back as entries. clear() relies on this by saving an empty list.
    f.section_delete("recordes");
    for (std::size_t i = 0; i < e.size(); ++i) {
      std::string k = std::to_string(i + 1);
      f.write_string("recordes", "nome" + k, e[i].first);
      f.write_real("recordes", "pontos" + k, std::isfinite(e[i].second) ? e[i].second : 0);
    }
  }
};

}  // namespace

bool games_sign_in_once() {
  GameService* g = services().games.get();
  // Both queries settle a sign-in that is due, so one that has just failed counts as ended and a
  // new one can start.
  if (!g || g->signed_in() || g->signing_in()) return false;
  g->sign_in();
  return true;
}

void services_install_desktop(const ServiceOptions& o) {
  DesktopKnobs& k = desktop_knobs();
  // Back to defaults before the options are applied, so knobs must be changed after this call. The
  // services are replaced too, which drops queued answers and the ask_text and ask_yes_no hooks
  // set on the old one.
  k = DesktopKnobs{};
  k.network = o.network;
  k.games_app = o.games_app;
  service_log().clear();
  auto dev = std::make_unique<DesktopDevice>();
  dev->headless = o.headless;
  services().device = std::move(dev);
  services().ads = std::make_unique<DesktopAds>();
  services().games = std::make_unique<DesktopGames>();
  services().text = std::make_unique<DesktopText>();
  services().scores = std::make_unique<LocalHighScores>();
  // These names repeat each class's kKind, so renaming a kind means changing it in both places.
  Runtime::register_kind("obj_sistema_video",
                         [] { return std::unique_ptr<Entity>(new obj_sistema_video()); });
  Runtime::register_kind("obj_sistema_texto",
                         [] { return std::unique_ptr<Entity>(new obj_sistema_texto()); });
  Runtime::register_kind("obj_sistema_placar",
                         [] { return std::unique_ptr<Entity>(new obj_sistema_placar()); });
}

}  // namespace velmora
