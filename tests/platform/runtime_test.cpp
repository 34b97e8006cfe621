// The frame loop: alarms, event order, room changes, creation and destruction.
#include <gtest/gtest.h>

#include "platform/recording_renderer.h"
#include "platform/runtime.h"
#include "platform/sprites.h"

using namespace velmora;

namespace {

// Runs the runtime frame by frame with small entity kinds that write each event they get into this
// shared log, then compares the log or the runtime's queries with what is expected. Fixture
// supplies a fresh runtime, the registered kinds and a known sprite, and its room method turns a
// layout into a room. Tests often clear the log after start, so that only the frame under test is
// left in it. The last test compares the kind index with a full walk while entities come and go.
std::vector<std::string> g_log;

// Logs its events under its tag. Creation code and callers of instance_create set the tag only
// after create has run, so that entry reads "p:create" whatever the later name.
struct Probe : Entity {
  VELMORA_KIND(obj_probe, Entity)
  std::string tag = "p";
  int rearm = 0;           // re-arms alarm 0 this many times from its own handler
  int arm_on_create = -1;  // value alarm 0 gets at creation
  void create() override {
    g_log.push_back(tag + ":create");
    if (arm_on_create >= 0) alarm[0] = arm_on_create;
  }
  void step() override { g_log.push_back(tag + ":step"); }
  void alarm_event(int i) override {
    g_log.push_back(tag + ":alarm" + std::to_string(i) + "@" + std::to_string(rt().frame_count));
    // Tests before counting down: rearm 2 gives two more firings after the first, three in all.
    if (rearm-- > 0) alarm[0] = 2;
  }
  void touch_press() override { g_log.push_back(tag + ":press"); }
  void touch_release() override { g_log.push_back(tag + ":release"); }
  void draw() override { g_log.push_back(tag + ":draw"); }
};

struct Probe2 : Probe {
  VELMORA_KIND(obj_probe2, Probe)
};

struct Changer : Entity {
  VELMORA_KIND(obj_changer, Entity)
  void alarm_event(int i) override {
    g_log.push_back("changer:alarm" + std::to_string(i));
    rt().room_goto("b");
    // Shows that room_goto returns to its caller: the change waits until the handlers of this
    // phase are done.
    g_log.push_back("changer:after-goto");
  }
  void step() override { g_log.push_back("changer:step"); }
};

struct Spawner : Entity {
  VELMORA_KIND(obj_spawner, Entity)
  void step() override {
    g_log.push_back("spawner:step");
    // create runs inside this call, before the tag is changed on the next line.
    auto* p = rt().instance_create<Probe>(0, 0);
    p->tag = "child";
    // The first probe of the room is destroyed mid-phase: it must get no step.
    for (Probe* q : rt().all<Probe>())
      if (q->tag == "victim") q->instance_destroy();
  }
};

// The test framework builds a new Fixture for each test, so entities, rooms and frame count never
// carry over between tests.
struct Fixture : ::testing::Test {
  Runtime r;
  RecordingRenderer rec;
  void SetUp() override {
    set_runtime(&r);
    g_log.clear();
    // Layouts name their kinds by string, so a kind has to be registered before a room that uses
    // it is entered. Tests with kinds of their own register them first.
    Runtime::register_kind<Probe>();
    Runtime::register_kind<Probe2>();
    Runtime::register_kind<Changer>();
    Runtime::register_kind<Spawner>();
    SpriteDef box;
    box.name = "spr_test_box";
    box.width = 100;
    box.height = 100;
    // With the origin in the middle, the 100 by 100 box reaches 50 to each side of the entity's
    // position.
    box.xorig = 50;
    box.yorig = 50;
    sprite_register(box);
    r.renderer = &rec;
  }
  // The runtime is a member and dies with the fixture, so the global pointer is cleared first.
  void TearDown() override { set_runtime(nullptr); }
  // Registering a name again has to replace the earlier room: AlarmTiming does so with "a" for
  // each of its cases.
  void room(const std::string& name, std::vector<Placement> layout) {
    RoomDef d;
    d.name = name;
    d.layout = std::move(layout);
    r.room_register(d);
  }
};

}  // namespace

TEST_F(Fixture, AlarmTiming) {
  struct Case {
    int set;
    int rearm;
    // Set to 3 with two re-arms, the alarm fires in frame 3; the handler then sets 2, which counts
    // down in frames 4 and 5, and again in 6 and 7. Values of 0 and -1 never fire.
    std::vector<long> fires;
  };
  // Frames are counted from 1; the alarm is set at creation (before frame 1).
  const Case cases[] = {
      {1, 0, {1}}, {2, 0, {2}},       {0, 0, {}},
      {-1, 0, {}}, {3, 2, {3, 5, 7}},  // re-armed to 2 in its own handler, twice
  };
  for (const Case& c : cases) {
    g_log.clear();
    room("a", {{"obj_probe", 0, 0, [&](Entity& e) {
                  auto& p = static_cast<Probe&>(e);
                  p.alarm[0] = c.set;
                  p.rearm = c.rearm;
                }}});
    // The runtime is reused by all cases, so the counter goes back to 0 to keep the logged frames
    // comparable.
    r.frame_count = 0;
    r.start("a");
    // Ten frames run past the last expected firing at 7, so one re-arm too many would show up at
    // 9.
    for (int i = 0; i < 10; ++i) r.frame();
    std::vector<long> fired;
    // The prefix is nine characters long, so substr(9) leaves just the frame number.
    for (auto& l : g_log)
      if (l.rfind("p:alarm0@", 0) == 0) fired.push_back(std::stol(l.substr(9)));
    EXPECT_EQ(fired, c.fires) << "set " << c.set << " rearm " << c.rearm;
  }
}

TEST_F(Fixture, OrderWithinAFrame) {
  room("a", {{"obj_probe", 10, 10,
              [](Entity& e) {
                static_cast<Probe&>(e).tag = "A";
                e.sprite_index = "spr_test_box";
                e.depth = 0;
                e.alarm[3] = 1;
              }},
             {"obj_probe", 20, 20, [](Entity& e) {
                static_cast<Probe&>(e).tag = "B";
                e.sprite_index = "spr_test_box";
                e.depth = 10;  // larger depth is drawn first
              }}});
  r.start("a");
  g_log.clear();
  // The point (15, 15) lies in both boxes, as A spans -40 to 60 and B -30 to 70.
  r.input.x = 15;
  r.input.y = 15;
  r.input.pressed = r.input.released = true;
  r.frame();
  // Each phase runs through all entities before the next begins: alarms, presses, releases, steps,
  // drawing. Within a phase the layout order holds, except in drawing, which goes by depth.
  std::vector<std::string> want = {"A:alarm3@1", "A:press", "B:press", "A:release", "B:release",
                                   "A:step",     "B:step",  "B:draw",  "A:draw"};
  EXPECT_EQ(g_log, want);
}

TEST_F(Fixture, PlacedEntitiesAllExistBeforeAnyCreation) {
  std::vector<std::size_t> seen;
  room("a", {{"obj_probe", 0, 0, [&](Entity&) { seen.push_back(r.count<Probe>()); }},
             {"obj_probe", 0, 0, [&](Entity&) { seen.push_back(r.count<Probe>()); }}});
  r.start("a");
  // Already the first creation code counts two probes, so creation code may look up entities
  // placed after its own.
  EXPECT_EQ(seen, (std::vector<std::size_t>{2, 2}));
}

// A layout completed at the first entry: once, keeping what was placed
// before it, and the same at every later entry.
TEST_F(Fixture, ALayoutCompletedAtTheFirstEntryOnly) {
  int completions = 0;
  RoomDef d;
  d.name = "a";
  d.layout = {{"obj_probe", 0, 0, [](Entity& e) { static_cast<Probe&>(e).tag = "last"; }}};
  d.complete_layout = [&](RoomDef& def) {
    ++completions;
    // Inserted in front, so the order of the result also shows that entities follow the completed
    // layout and not the order in which it was filled.
    def.layout.insert(def.layout.begin(),
                      {"obj_probe", 5, 6, [](Entity& e) { static_cast<Probe&>(e).tag = "first"; }});
  };
  r.room_register(d);
  room("b", {});
  ASSERT_EQ(r.room_def("a")->layout.size(), 1u);  // nothing worked out before it is needed
  r.start("a");
  for (const char* room : {"b", "a"}) {
    r.room_goto(room);
    // room_goto only leaves a request; the frame carries it out. Two rounds lead to b and back,
    // which makes the second entry into a.
    r.frame();
  }
  EXPECT_EQ(completions, 1);
  std::vector<std::string> tags;
  for (Probe* p : r.all<Probe>()) tags.push_back(p->tag + "@" + std::to_string(int(p->x)));
  EXPECT_EQ(tags, (std::vector<std::string>{"first@5", "last@0"}));
}

TEST_F(Fixture, RoomChangeInsideAHandler) {
  room("a", {{"obj_changer", 0, 0, [](Entity& e) { e.alarm[1] = 1; }},
             {"obj_probe", 0, 0, [](Entity& e) {
                e.alarm[1] = 1;
                static_cast<Probe&>(e).tag = "same-frame";
              }}});
  room("b", {{"obj_probe", 0, 0, [](Entity& e) { static_cast<Probe&>(e).tag = "new"; }}});
  r.start("a");
  g_log.clear();
  r.frame();
  // The asking handler runs to its end, the other timer of the frame still fires,
  // then the old room is gone: no step for it in that frame.
  // (The tag is set by creation code, after the create handler logs.)
  std::vector<std::string> want = {"changer:alarm1", "changer:after-goto", "same-frame:alarm1@1",
                                   "p:create"};
  EXPECT_EQ(g_log, want);
  EXPECT_EQ(r.room(), "b");
  g_log.clear();
  r.frame();
  // The new room's probe was created in the frame of the change but gets its first step and draw
  // only in this one.
  EXPECT_EQ(g_log, (std::vector<std::string>{"new:step", "new:draw"}));
}

TEST_F(Fixture, LastRoomAskedWins) {
  room("a", {});
  room("b", {});
  room("c", {});
  r.start("a");
  r.room_goto("b");
  // Nothing has changed rooms yet, so the second request simply takes the place of the first.
  r.room_goto("c");
  r.frame();
  EXPECT_EQ(r.room(), "c");
}

TEST_F(Fixture, CreateAndDestroyDuringAPhase) {
  // The victim stands before the spawner and has had its turn when it is destroyed, so its missing
  // step is looked for in the second frame.
  room("a", {{"obj_probe", 0, 0, [](Entity& e) { static_cast<Probe&>(e).tag = "victim"; }},
             {"obj_spawner", 0, 0, nullptr}});
  r.start("a");
  g_log.clear();
  r.frame();
  // The child created during the step phase gets its create at once but no step this frame.
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "p:create"), g_log.end());
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "child:step"), 0);
  g_log.clear();
  r.frame();
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "victim:step"), 0);
  // By now there are two children: the one from the first frame steps, the one made during this
  // frame does not.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "child:step"), 1);
}

struct Killer : Entity {
  VELMORA_KIND(obj_killer, Entity)
  void step() override {
    for (Probe* q : rt().all<Probe>()) q->instance_destroy();
  }
};

TEST_F(Fixture, DestroyedBeforeItsTurnGetsNoStep) {
  Runtime::register_kind<Killer>();
  // The killer is placed first, so its step comes before the probe's in the same phase.
  room("a", {{"obj_killer", 0, 0, nullptr}, {"obj_probe", 0, 0, nullptr}});
  r.start("a");
  g_log.clear();
  r.frame();
  // Empty also means no draw: an entity destroyed while stepping is left out of the later phases
  // too.
  EXPECT_EQ(g_log, std::vector<std::string>{});
  EXPECT_FALSE(r.exists<Probe>());
}

TEST_F(Fixture, ReleaseReachesEveryEntityUnderThePoint) {
  room("a", {{"obj_probe", 100, 100,
              [](Entity& e) {
                static_cast<Probe&>(e).tag = "under";
                e.sprite_index = "spr_test_box";
              }},
             {"obj_probe", 120, 120,
              [](Entity& e) {
                static_cast<Probe&>(e).tag = "over";
                e.sprite_index = "spr_test_box";
                e.depth = -10;
              }},
             {"obj_probe", 400, 400, [](Entity& e) {
                static_cast<Probe&>(e).tag = "away";
                e.sprite_index = "spr_test_box";
              }}});
  r.start("a");
  g_log.clear();
  // At (110, 110) the boxes around 100 and 120 are both hit and the one around 400 is not. The
  // nearer entity, at depth -10, does not keep the release from the one behind it.
  r.input.x = 110;
  r.input.y = 110;
  r.input.released = true;
  r.frame();
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "under:release"), g_log.end());
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "over:release"), g_log.end());
  EXPECT_EQ(std::find(g_log.begin(), g_log.end(), "away:release"), g_log.end());
}

// Places a probe at its own position during the press, so the newcomer lies under the same point
// when the release is handed out.
struct PopupMaker : Probe {
  VELMORA_KIND(obj_popup_maker, Probe)
  void touch_press() override {
    Probe::touch_press();
    auto* p = rt().instance_create<Probe>(x, y);
    p->tag = "popup";
    p->sprite_index = "spr_test_box";
  }
};

TEST_F(Fixture, AnEntityMadeByAPressMissesThatTapsRelease) {
  Runtime::register_kind<PopupMaker>();
  room("a", {{"obj_popup_maker", 100, 100, [](Entity& e) {
                static_cast<Probe&>(e).tag = "maker";
                e.sprite_index = "spr_test_box";
              }}});
  r.start("a");
  g_log.clear();
  r.input.x = 100;
  r.input.y = 100;
  r.input.pressed = r.input.released = true;
  r.frame();
  r.input.end_frame();
  // The popup joins in from the step phase of the same frame, but the release goes only to the
  // maker. A probe made during the step phase, by contrast, has to wait a frame for its first
  // step.
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"maker:press", "p:create", "maker:release", "maker:step",
                                      "popup:step", "maker:draw", "popup:draw"}));
  // The next tap reaches it.
  g_log.clear();
  r.input.released = true;
  r.frame();
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "popup:release"), g_log.end());
}

struct Listener : Entity {
  VELMORA_KIND(obj_listener, Entity)
  void async_social(const AsyncEvent& e) override {
    g_log.push_back(rt().room() + ":" + e.str("name"));
    if (e.str("name") == "leave") rt().room_goto("b");
  }
};

TEST_F(Fixture, AnswersAfterOneThatChangesTheRoomAreNotLost) {
  Runtime::register_kind<Listener>();
  room("a", {{"obj_listener", 0, 0, nullptr}});
  room("b", {{"obj_listener", 0, 0, nullptr}});
  r.start("a");
  // All four answers are queued before the frame runs, so two are still waiting when "leave" asks
  // for the other room.
  for (const char* n : {"first", "leave", "ready", "reward"}) {
    AsyncEvent e;
    e.source = "advert";
    e.data["name"] = std::string(n);
    r.post_async(e);
  }
  g_log.clear();
  r.frame();
  r.frame();
  // The room in each entry tells which listener got the answer: the two after "leave" are kept for
  // the one in b.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:first", "a:leave", "b:ready", "b:reward"}));
}

TEST_F(Fixture, MaskFollowsScaleAndOrigin) {
  room("a", {{"obj_probe", 200, 200, [](Entity& e) {
                e.sprite_index = "spr_test_box";
                e.image_xscale = 2;
              }}});
  r.start("a");
  Probe* p = r.find<Probe>();
  // Only x is scaled: the box spans 100 to 300 across but still 150 to 250 down, which is why 251
  // is outside.
  EXPECT_TRUE(p->point_in(101, 200));  // 200 - 50*2
  EXPECT_FALSE(p->point_in(99, 200));
  EXPECT_TRUE(p->point_in(299, 249));
  EXPECT_FALSE(p->point_in(200, 251));
}

TEST_F(Fixture, QueriesIncludeDerivedKinds) {
  room("a", {{"obj_probe", 0, 0, nullptr}, {"obj_probe2", 0, 0, nullptr}});
  r.start("a");
  EXPECT_EQ(r.count<Probe>(), 2u);
  EXPECT_EQ(r.count<Probe2>(), 1u);
  EXPECT_EQ(r.all("obj_probe").size(), 2u);
  EXPECT_EQ(r.all("obj_probe2").size(), 1u);
  r.destroy_all<Probe2>();
  // Destroying the derived kind leaves the plain probe alone, although both answer to obj_probe.
  EXPECT_EQ(r.count<Probe>(), 1u);
}

TEST_F(Fixture, ScrollingViewShiftsTouchAndDrawing) {
  RoomDef d;
  d.name = "mapa";
  d.width = 3000;
  d.view_enabled = true;
  d.view_x = 1000;
  // The box spans 1050 to 1150 in the room, so a touch at screen x 100 hits it only if the view
  // offset of 1000 is added.
  d.layout = {{"obj_probe", 1100, 100, [](Entity& e) { e.sprite_index = "spr_test_box"; }}};
  r.room_register(d);
  r.start("mapa");
  g_log.clear();
  r.input.x = 100;  // screen x 100 is room x 1100
  r.input.y = 100;
  r.input.released = true;
  r.frame();
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "p:release"), g_log.end());
}

struct Chain : Entity {
  VELMORA_KIND(obj_chain, Entity)
  std::vector<long> fired;
  void alarm_event(int i) override {
    // Packs alarm and frame into one number: 5004 is alarm 5 in frame 4.
    fired.push_back(i * 1000 + rt().frame_count);
    if (i == 0) alarm[5] = 3;  // a later timer armed from an earlier one
  }
};

TEST_F(Fixture, ATimerArmedByAnotherTimerCountsFromTheNextFrame) {
  Runtime::register_kind<Chain>();
  room("a", {{"obj_chain", 0, 0, [](Entity& e) { e.alarm[0] = 1; }}});
  r.frame_count = 0;
  r.start("a");
  for (int i = 0; i < 8; ++i) r.frame();
  // Alarm 0 fires in frame 1 and sets alarm 5 to 3, which runs down in frames 2, 3 and 4. If the
  // new timer already counted in frame 1, the entry would be 5003.
  EXPECT_EQ(r.find<Chain>()->fired, (std::vector<long>{1, 5004}));
}

namespace {
// A plain base class with no kind of its own: found by a walk, not the index.
struct Plain : Entity {};
// Has a kind of its own, while a query for its base Plain must find it through the C++ type.
struct PlainKid : Plain {
  VELMORA_KIND(obj_plain_kid, Plain)
};

// Each step makes and removes entities of several kinds, in the same frame,
// including ones it made a moment ago and the persistent one.
struct Churner : Entity {
  VELMORA_KIND(obj_churner, Entity)
  int n = 0;
  void step() override {
    ++n;
    auto* a = rt().instance_create<Probe>(0, 0);
    rt().instance_create<Probe2>(0, 0);
    rt().instance_create<PlainKid>(0, 0);
    if (n % 2) a->instance_destroy();  // made and gone within the step
    auto probes = rt().all<Probe>();
    // The list includes Probe2 entities. The first step leaves three, so nothing goes; the second
    // finds five and removes the one at index 1.
    if (probes.size() > 3) probes[1]->instance_destroy();  // one from the middle
    if (n % 3 == 0) rt().destroy_all<Probe2>();
    if (n % 4 == 0)
      if (PlainKid* k = rt().find<PlainKid>()) k->instance_destroy();
    // The churner is made persistent by room a's layout, so it goes along and keeps churning in b
    // from the sixth step.
    if (n == 5) rt().room_goto("b");
  }
};

// What the queries answered before there was an index: every alive entity, in order.
std::vector<Entity*> walk(Runtime& r, const std::string& kind) {
  std::vector<Entity*> v;
  for (Entity* e : r.entities())
    if (e->is_a(kind)) v.push_back(e);
  return v;
}
}  // namespace

TEST_F(Fixture, KindIndexAgreesWithAFullWalk) {
  Runtime::register_kind<Churner>();
  Runtime::register_kind<PlainKid>();
  room("a", {{"obj_probe", 0, 0, nullptr},
             {"obj_churner", 0, 0, [](Entity& e) { e.persistent = true; }},
             {"obj_probe2", 0, 0, nullptr}});
  room("b", {{"obj_probe2", 0, 0, nullptr}, {"obj_plain_kid", 0, 0, nullptr}});
  r.start("a");
  auto check = [&](const std::string& when) {
    for (const char* k : {"obj_probe", "obj_probe2", "obj_plain_kid", "obj_churner"}) {
      std::vector<Entity*> want = walk(r, k);
      EXPECT_EQ(r.all(k), want) << k << " " << when;
      // Runs one past the last match on purpose: find must then return null.
      for (std::size_t i = 0; i <= want.size(); ++i)
        EXPECT_EQ(r.find(k, i), i < want.size() ? want[i] : nullptr) << k << " #" << i << when;
    }
    std::vector<Entity*> probes;
    for (Probe* p : r.all<Probe>()) probes.push_back(p);
    EXPECT_EQ(probes, walk(r, "obj_probe")) << when;
    EXPECT_EQ(r.count<Probe2>(), walk(r, "obj_probe2").size()) << when;
    EXPECT_EQ(r.find<Probe>(1), walk(r, "obj_probe").size() > 1 ? walk(r, "obj_probe")[1] : nullptr)
        << when;
    // Plain has no kind name to walk by, so the expected count comes from dynamic_cast.
    std::size_t plain = 0;
    for (Entity* e : r.entities()) plain += dynamic_cast<Plain*>(e) != nullptr;
    EXPECT_EQ(r.count<Plain>(), plain) << when;
  };
  check("at the start");
  // Eight frames reach every branch of the churner, with steps 3 and 4 in room a and steps 6 and 8
  // in room b, so the index is checked on both sides of the change.
  for (int f = 1; f <= 8; ++f) {
    r.frame();
    check("after frame " + std::to_string(f) + " in " + r.room());
  }
  EXPECT_EQ(r.room(), "b");
  EXPECT_EQ(r.count<Churner>(), 1u);  // persistent: kept, and still indexed
}
