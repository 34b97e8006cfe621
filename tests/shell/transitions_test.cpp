// Screen transitions on the real runtime: when each kind changes the screen,
// how long it runs, what it draws, and the test screens' space key.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/transitions.h"
#include "tests/shell/shell_game.h"

using namespace velmora;
using velmora::test::ShellGame;

namespace {

// Starts a transition from room_test1 to room_test2 between two frames and
// returns the frame, counted from the start, in which the screen changed (-1
// never) and how many frames the transition lived. Asked between frames, a
// change takes effect in the next one.
std::pair<int, int> run(ShellGame& s, int kind, double length) {
  s.h.enter("room_test1");
  room_goto_transition("room_test2", kind, length);
  int changed = -1, lived = 0;
  for (int f = 1; f <= 100; ++f) {
    s.h.step();
    if (changed < 0 && s.room() == "room_test2") changed = f;
    if (s.rt().exists<sys_transition>()) lived = f;
  }
  return {changed, lived};
}

void press_space(ShellGame& s) {
  s.rt().input.space_pressed = true;
  s.h.step();
}

}  // namespace

TEST(Transitions, EachKindReachesItsRoomInItsFrame) {
  ShellGame s;
  for (int kind = 0; kind < kTransitionKinds; ++kind) {
    SCOPED_TRACE(kind);
    auto [changed, lived] = run(s, kind, 30);
    EXPECT_EQ(changed, kind == 0 ? 15 : 1);  // the fade changes at its middle
    EXPECT_EQ(lived, 30);
  }
  auto [changed, lived] = run(s, 0, 15);  // odd: the rounded-up half
  EXPECT_EQ(changed, 8);
  EXPECT_EQ(lived, 15);
}

TEST(Transitions, KindOutsideTheTableChangesAtOnceAndASecondIsIgnored) {
  ShellGame s;
  for (int kind : {-1, 12, 40}) {
    s.h.enter("room_test1");
    room_goto_transition("room_test2", kind);
    s.h.step();
    EXPECT_EQ(s.room(), "room_test2") << kind;
    EXPECT_FALSE(s.rt().exists<sys_transition>());
  }
  s.h.enter("room_test1");
  room_goto_transition("room_test2", 0, 30);
  s.h.step(3);
  room_goto_transition("menu", 2);  // asked while the first runs
  s.h.step();
  EXPECT_EQ(s.rt().count<sys_transition>(), 1u);
  EXPECT_EQ(s.room(), "room_test1");
  s.h.step(12);
  EXPECT_EQ(s.room(), "room_test2");
}

TEST(Transitions, WhatEachKindDrawsAtItsMiddle) {
  // t = 0.5 of a 30-frame transition over a 1366 x 768 screen.
  struct Want {
    int kind;
    double old_x, old_y, old_w, old_alpha;
    bool has_new;
    double new_x, new_y;
  };
  const double W = 1366, H = 768;
  const Want wants[] = {
      {1, 0, 0, W, 0.5, false, 0, 0},
      {2, -W / 2, 0, W, 1, false, 0, 0},
      {3, W / 2, 0, W, 1, false, 0, 0},
      {4, 0, -H / 2, W, 1, false, 0, 0},
      {5, 0, H / 2, W, 1, false, 0, 0},
      {6, -W / 2, 0, W, 1, true, W / 2, 0},
      {7, W / 2, 0, W, 1, true, -W / 2, 0},
      {8, 0, -H / 2, W, 1, true, 0, H / 2},
      {9, 0, H / 2, W, 1, true, 0, -H / 2},
      {10, -W / 4, -H / 4, 1.5 * W, 0.5, false, 0, 0},
      {11, W / 4, H / 4, W / 2, 1, false, 0, 0},
  };
  ShellGame s;
  for (const Want& w : wants) {
    SCOPED_TRACE(w.kind);
    s.h.enter("room_test1");
    room_goto_transition("room_test2", w.kind, 30);
    auto* t = s.rt().find<sys_transition>();
    s.h.step(15);
    auto calls = s.h.renderer.find("surface");
    const DrawCall* old_pic = nullptr;
    const DrawCall* new_pic = nullptr;
    for (auto& c : calls) {
      if (c.frame == t->surface_from) old_pic = &c;
      if (c.frame == t->surface_to) new_pic = &c;
    }
    ASSERT_NE(old_pic, nullptr);
    EXPECT_NEAR(old_pic->x, w.old_x, 1e-6);
    EXPECT_NEAR(old_pic->y, w.old_y, 1e-6);
    EXPECT_NEAR(old_pic->x2, w.old_w, 1e-6);
    EXPECT_NEAR(old_pic->alpha, w.old_alpha, 1e-6);
    EXPECT_EQ(new_pic != nullptr, w.has_new);
    if (new_pic) {
      EXPECT_NEAR(new_pic->x, w.new_x, 1e-6);
      EXPECT_NEAR(new_pic->y, w.new_y, 1e-6);
    }
    s.h.step(20);
  }
  // The fade through a colour: clear at its ends, opaque in its middle.
  s.h.enter("room_test1");
  room_goto_transition("room_test2", 0, 30, long(make_color_rgb(10, 20, 30)));
  for (int f = 1; f <= 29; ++f) {
    s.h.step();
    double want = 1 - std::abs(f - 15.0) / 15.0;
    bool found = false;
    for (auto& c : s.h.renderer.find("rect"))
      if (c.color == make_color_rgb(10, 20, 30) && std::abs(c.alpha - want) < 1e-6) found = true;
    if (f != 15) {  // frame 15 changes screens and draws nothing
      EXPECT_TRUE(found) << f;
    }
  }
}

TEST(Transitions, TapsWaitWhileOneRuns) {
  ShellGame s;
  room_goto_transition("menu", 1, 30);  // the menu again, under a fading copy
  s.h.step(2);
  ASSERT_TRUE(s.tap("obj_btn_lojinha"));
  s.h.step();
  EXPECT_EQ(s.room(), "menu");
  s.h.step(30);
  ASSERT_TRUE(s.tap("obj_btn_lojinha"));
  s.h.step();
  EXPECT_EQ(s.room(), "pre_modos");
}

TEST(Transitions, LostPicturesChangeTheScreenAtOnce) {
  ShellGame s;
  s.h.enter("room_test1");
  room_goto_transition("room_test2", 0, 30);
  auto* t = s.rt().find<sys_transition>();
  s.h.step(2);
  s.h.renderer.surface_free(t->surface_from);  // dropped, as after a display reset
  s.h.step();
  EXPECT_EQ(s.room(), "room_test2");
  EXPECT_FALSE(s.rt().exists<sys_transition>());
}

TEST(Transitions, SpaceOnTheTestScreensCyclesTheKinds) {
  ShellGame s;
  s.h.enter("room_test1");
  auto* c = s.rt().find<obj_test_controller>();
  ASSERT_NE(c, nullptr);
  for (int n = 0; n < 14; ++n) {
    SCOPED_TRACE(n);
    bool going = s.room() == "room_test1";
    EXPECT_EQ(c->next_transition, n % 12);
    press_space(s);
    auto* t = s.rt().find<sys_transition>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->transition_kind, n % 12);
    EXPECT_EQ(t->length, going ? 30 : 15);
    EXPECT_EQ(t->next_room, going ? "room_test2" : "room_test1");
    press_space(s);  // cleared while it runs: no second change
    EXPECT_EQ(c->next_transition, (n + 1) % 12);
    s.h.step(int(t->length) + 1);
    EXPECT_FALSE(s.rt().exists<sys_transition>());
    EXPECT_EQ(s.room(), going ? "room_test2" : "room_test1");
    EXPECT_EQ(s.rt().count<obj_test_controller>(), 1u);
    c = s.rt().find<obj_test_controller>();
  }
  // Leaving the test screens, it stays behind.
  s.h.enter("menu");
  s.h.step();
  EXPECT_FALSE(s.rt().exists<obj_test_controller>());
}
