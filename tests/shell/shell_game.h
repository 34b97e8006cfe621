#pragma once
// A booted game standing on the menu without the first-start overlay, with
// the screens it visits recorded and the rounds' rooms replaced by empty
// stand-ins, so each test sees only the shell's own steps.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/services.h"
#include "startup/globals.h"
#include "tests/support/harness.h"

namespace velmora::test {

// Text input that records what was asked and answers only when told to.
class FakeText : public TextInputService {
 public:
  struct Ask {
    int id;
    std::string prompt, def;
  };
  std::vector<Ask> asked;
  int get_string_async(const std::string& prompt, const std::string& def) override {
    asked.push_back({next_, prompt, def});
    return next_++;
  }
  std::string get_string(const std::string& prompt, const std::string& def) override {
    asked.push_back({0, prompt, def});
    if (queued_answers.empty()) return "";
    std::string a = queued_answers.front();
    queued_answers.erase(queued_answers.begin());
    return a;
  }
  bool show_question(const std::string&) override { return false; }
  bool answer_open(const std::string&, bool) override { return false; }
  bool dialog_open() override { return false; }

 private:
  int next_ = 1;
};

inline Harness::Options network(bool on) {
  Harness::Options o;
  o.network = on;
  return o;
}

struct ShellGame {
  Harness h;
  FakeText* text = nullptr;

  explicit ShellGame(Harness::Options o = {}, bool fake_text = true) : h(o) {
    for (const char* r : {"jogo1", "jogo", "jogo_online", "lobby"}) {
      RoomDef d;
      d.name = r;
      h.runtime().room_register(d);
    }
    if (fake_text) {
      auto t = std::make_unique<FakeText>();
      text = t.get();
      services().text = std::move(t);
    }
    G().gPrimeiraVez = 0;
    h.enter("menu");
  }
  Runtime& rt() { return h.runtime(); }
  std::string room() const { return h.room(); }
  // Taps the centre of the first entity of a kind; false when there is none.
  bool tap(const std::string& kind) { return h.tap_entity(kind); }
  void answer(int id, const std::string& result, bool ok = true) {
    AsyncEvent e;
    e.source = "dialog";
    e.data["id"] = double(id);
    e.data["status"] = ok ? 1.0 : 0.0;
    e.data["result"] = result;
    h.runtime().post_async(e);
    h.step();
  }
  bool logged(const std::string& entry) const {
    auto& l = service_log();
    return std::find(l.begin(), l.end(), entry) != l.end();
  }
  std::size_t log_count(const std::string& entry) const {
    auto& l = service_log();
    return std::size_t(std::count(l.begin(), l.end(), entry));
  }
};

}  // namespace velmora::test
