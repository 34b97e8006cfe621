// The platform's own overlays (the stand-in video, the text dialog, the
// service screens) as the game sees them.
#include <gtest/gtest.h>

#include <functional>

#include "platform/draw.h"
#include "platform/services.h"
#include "round/wheel.h"
#include "startup/globals.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;
using velmora::test::set_sound;

namespace {

// Opens the platform's overlays over a live wheel room and checks that they act as entities: found
// and destroyed by kind, holding input back from the game, taking their own. wheel_room fills the
// shared globals and enters the room, and play_video or a text or games service then puts an
// overlay on top. The prompt test needs no room: it swaps in its own callbacks and follows who
// gets to answer.
void wheel_room(Harness& h) {
  Globals& g = G();
  g.gJogadores = 1;
  g.gJogadorAtivo = 1;
  g.gModoJogo = "classico";
  g.gMascote = "porco";
  g.gPiggy = "nao";
  set_sound(false);
  g.gSortea = 0;
  g.gRodada = 1;
  h.enter("jogo1");
}

// The order matters: prepare starts the loading, the steps let the ready delay pass, and only then
// is show called. The last step gives the overlay a frame to appear.
void play_video(Harness& h) {
  services().ads->prepare();
  h.step(desktop_knobs().video_ready_after + 1);
  services().ads->show();
  h.step();
}

}  // namespace

TEST(PlatformOverlays, AreFoundByTheirKindName) {
  struct Case {
    const char* kind;
    std::function<void(Harness&)> open;
  } cases[] = {
      {"obj_sistema_video", play_video},
      {"obj_sistema_texto",
       [](Harness& h) {
         services().text->get_string_async("Nome", "");
         h.step();
       }},
      {"obj_sistema_placar",
       [](Harness& h) {
         services().games->show_achievements();
         h.step();
       }},
  };
  for (auto& c : cases) {
    // A new harness for each case, so an overlay left by the one before cannot satisfy the checks.
    Harness h;
    wheel_room(h);
    c.open(h);
    EXPECT_TRUE(h.runtime().exists(c.kind)) << c.kind;
    EXPECT_EQ(h.runtime().all(c.kind).size(), 1u) << c.kind;
    // Each overlay must also answer to the shared kind name, not just its own.
    EXPECT_TRUE(h.runtime().exists("platform_overlay")) << c.kind;
    h.runtime().destroy_all(c.kind);
    EXPECT_FALSE(h.runtime().exists(c.kind)) << c.kind;
  }
}

TEST(PlatformOverlays, TheVideoKeepsASwipeFromTheWheelUntilItEnds) {
  Harness h;
  wheel_room(h);
  play_video(h);
  // Without an overlay on screen the zero checks below would prove nothing.
  ASSERT_TRUE(h.runtime().exists("obj_sistema_video"));
  auto* roda = h.runtime().find<obj_roda>();
  h.swipe(1300, 300, 500, 300, 4);
  EXPECT_EQ(roda->rotateForce, 0);
  EXPECT_EQ(roda->spinning, 0);

  h.step(desktop_knobs().video_frames);
  ASSERT_FALSE(h.runtime().exists("obj_sistema_video"));
  // The same swipe as before now turns the wheel, so the earlier zeros came from the video and not
  // from a swipe that missed.
  h.swipe(1300, 300, 500, 300, 4);
  EXPECT_GT(roda->rotateForce, 0);
}

TEST(PlatformOverlays, TheTextDialogStillTakesItsOwnTap) {
  Harness h;
  wheel_room(h);
  services().text->get_string_async("Nome", "Ana");
  h.step();
  h.tap(558, 510);  // its OK button
  h.step(2);
  // The entity and the service each hold a view of whether the dialog is open; both must say
  // closed.
  EXPECT_FALSE(h.runtime().exists("obj_sistema_texto"));
  EXPECT_FALSE(services().text->dialog_open());
}

// A text longer than the field shows its end, inside the white field.
TEST(PlatformOverlays, ALongTextStaysInsideTheDialogsField) {
  Harness h;
  wheel_room(h);
  const std::string typed = "Maria Aparecida dos Santos Oliveira Pereira da Silva";
  services().text->get_string_async("Nome", typed);
  h.step(2);
  bool seen = false;
  for (auto& t : h.renderer.find("text")) {
    // Skips the other drawn texts: only the field's string holds the end of the name.
    if (t.name.find("Silva") == std::string::npos) continue;
    seen = true;
    // string_width measures with the current font, so the font of the recorded text is set first.
    draw_set_font(t.font);
    EXPECT_LE(t.x + string_width(t.name), 973) << t.name;
    EXPECT_NE(t.name.rfind("Maria", 0), 0u) << "the start is what scrolls away";
  }
  // Fails if no drawn text matched, where the loop alone would pass.
  EXPECT_TRUE(seen);
}

TEST(BlockingPrompts, AskTheFrontEndWhenNoAnswerIsQueued) {
  Harness h;
  TextInputService& t = *services().text;
  std::vector<std::string> asked;
  bool accept = true;
  t.ask_text = [&](const std::string& p, std::string& text) {
    asked.push_back(p + "=" + text);
    // The added mark shows that get_string returns the text as the callback left it.
    text += "!";
    return accept;
  };
  t.ask_yes_no = [&](const std::string& q) {
    asked.push_back(q);
    return accept;
  };
  EXPECT_EQ(t.get_string("Nome", "Ana"), "Ana!");
  EXPECT_TRUE(t.show_question("Apagar?"));
  accept = false;
  // A refused prompt gives an empty string, although the callback had already changed the text.
  EXPECT_EQ(t.get_string("Nome", "Ana"), "");
  EXPECT_FALSE(t.show_question("Apagar?"));
  // A scripted answer goes first, without asking.
  t.queued_answers = {"Bia", "yes"};
  // accept is still false here, so these answers can only come from the queue, which is used up in
  // order.
  EXPECT_EQ(t.get_string("Nome", "Ana"), "Bia");
  EXPECT_TRUE(t.show_question("Apagar?"));
  // Four entries for six prompts: the two queued answers asked nobody.
  EXPECT_EQ(asked, (std::vector<std::string>{"Nome=Ana", "Apagar?", "Nome=Ana", "Apagar?"}));
}
