// The back key follows one fixed screen order, whatever road led to a screen.
#include <set>

#include <gtest/gtest.h>

#include "shell/menu.h"
#include "shell/shell.h"
#include "tests/shell/shell_game.h"

using namespace velmora;
using velmora::test::ShellGame;

TEST(BackKey, EveryRowOfTheTableIsFollowed) {
  const std::set<std::string> built = {"menu",  "pre_modos",      "jogadores",
                                       "modos", "dificuldade_pc", "temas"};
  for (const BackRow& row : back_table()) {
    SCOPED_TRACE(row.screen);
    ShellGame s;
    if (!built.count(row.screen)) {
      // Screens of others stand here as empty rooms carrying the handler.
      RoomDef d;
      d.name = row.screen;
      d.layout = {{"obj_config_voltar", 0, 0, nullptr}};
      s.rt().room_register(d);
    }
    s.h.enter(row.screen);
    // A level or challenge set before would send the theme screen on.
    G().gModoJogo = "classico";
    s.h.back();
    s.h.step();
    std::string to = row.to;
    if (to == kBackEnds) {
      EXPECT_TRUE(desktop_knobs().ended);
    } else {
      EXPECT_FALSE(desktop_knobs().ended);
      EXPECT_EQ(s.room(), to.empty() ? std::string(row.screen) : to);
    }
  }
}

TEST(BackKey, TheOrderIsFixedNotTheRoadTaken) {
  // Into the themes through the mode screen, and through the computer's level.
  for (const char* via : {"modos", "dificuldade_pc"}) {
    SCOPED_TRACE(via);
    ShellGame s;
    s.h.enter("jogadores");
    s.h.enter(via);
    G().gModoJogo = "classico";
    s.h.enter("temas");
    s.h.back();
    EXPECT_EQ(s.room(), "jogadores");
    s.h.back();
    EXPECT_EQ(s.room(), "pre_modos");
    s.h.back();
    EXPECT_EQ(s.room(), "menu");
  }
}

TEST(BackKey, NamedScreensStillToComeLeadToTheMenu) {
  ShellGame s;
  register_named_room("cofre_teste");
  s.h.enter("cofre_teste");
  s.h.back();
  EXPECT_EQ(s.room(), "menu");
  EXPECT_EQ(back_target("sala_sem_nome"), kBackIgnored);
}

TEST(BackKey, EveryScreenTheTableListsIsListedOnce) {
  std::set<std::string> seen;
  for (const BackRow& row : back_table()) {
    EXPECT_TRUE(seen.insert(row.screen).second) << row.screen;
    std::string to = row.to;
    if (to.empty() || to == kBackEnds) continue;
    EXPECT_TRUE(std::any_of(back_table().begin(), back_table().end(),
                            [&](const BackRow& r) { return to == r.screen; }))
        << row.screen << " leads to " << to << ", which is not in the order";
  }
}

TEST(BackKey, TheServicesScreensOverTheMenuTakeTheKeyThemselves) {
  struct Case {
    const char* what;
    void (*open)();
  };
  const Case cases[] = {
      {"leaderboards", [] { services().games->show_leaderboards(); }},
      {"achievements", [] { services().games->show_achievements(); }},
      {"rewarded video", [] { services().ads->show(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellGame s;
    c.open();
    s.h.step(3);
    s.h.back();
    s.h.step();
    EXPECT_FALSE(desktop_knobs().ended);
    EXPECT_EQ(s.room(), "menu");
  }
  // With the screen closed, the key ends the program again.
  ShellGame s;
  services().games->show_leaderboards();
  s.h.step(3);
  s.h.back();
  s.h.step(2);
  ASSERT_FALSE(desktop_knobs().ended);
  s.h.back();
  s.h.step();
  EXPECT_TRUE(desktop_knobs().ended);
}
