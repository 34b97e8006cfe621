// The fireworks show: its rockets, its particles and their end with the
// controller, the display reset once per room, and the sparkle's pace.
#include <gtest/gtest.h>

#include "duel/effects.h"
#include "round/letter_room.h"
#include "startup/room_names.h"
#include "tests/duel/duel_support.h"

namespace velmora::test {
namespace {

// Answers to the picker's kind name in both kind() and is_a(), so lookups by that name find it,
// and draws nothing. The tests need only its presence in the room, since that alone changes how
// the fireworks and the aura behave.
class PickerStandIn : public Entity {
 public:
  const char* kind() const override { return "obj_box_taunt_grande"; }
  bool is_a(std::string_view k) const override { return k == "obj_box_taunt_grande"; }
  void draw() override {}
};

void open_picker(Harness& h) {
  if (!Runtime::kind_known("obj_box_taunt_grande"))
    Runtime::register_kind("obj_box_taunt_grande",
                           [] { return std::unique_ptr<Entity>(new PickerStandIn()); });
  h.runtime().instance_create(0, 0, "obj_box_taunt_grande");
}

TEST(Fireworks, EveryBurstIs158ParticlesOfTheShow) {
  ParticleSystem ps(3);
  for (int k = 0; k < 20; ++k) {
    // Nothing steps the system between bursts, so its particles pile up: 0 before the first burst,
    // 158 before the second. Only the difference tells what one burst adds.
    std::size_t before = ps.count();
    fireworks_burst(ps, 600, 300);
    EXPECT_EQ(ps.count() - before, 158u);
  }
}

TEST(Fireworks, RocketsAndParticlesEndWithTheController) {
  Harness h;
  to_menu(h);
  auto* c = h.runtime().instance_create<obj_controller>(0, 0);
  ASSERT_NE(partsys_fireworks(), nullptr);
  // The peak is kept because a given frame may have no rocket in flight, the last one included.
  std::size_t most_rockets = 0;
  for (int f = 0; f < 120; ++f) {
    h.step();
    most_rockets = std::max(most_rockets, h.runtime().count<obj_firework>());
    for (auto* r : h.runtime().all<obj_firework>()) {
      // Launched from height 425 across the screen, nearly straight up.
      EXPECT_GE(r->x, 90);
      EXPECT_LE(r->x, h.runtime().view_w - 90);
      EXPECT_GE(r->explode_alt, 80);
      EXPECT_LE(r->explode_alt, 500);
    }
  }
  EXPECT_GE(most_rockets, 1u);
  EXPECT_GT(partsys_fireworks()->count(), 100u);
  c->instance_destroy();
  // No step is run after the destroy, so the system and the rockets must be gone by the time it
  // returns. The five steps below then show that nothing launches late.
  EXPECT_EQ(partsys_fireworks(), nullptr);
  EXPECT_EQ(h.runtime().count<obj_firework>(), 0u);
  h.step(5);
  EXPECT_EQ(h.runtime().count<obj_firework>(), 0u);

  // A rocket with no show to belong to goes at once.
  h.runtime().instance_create<obj_firework>(500, 425);
  h.step();
  EXPECT_EQ(h.runtime().count<obj_firework>(), 0u);
}

TEST(Fireworks, ARoomChangeOrTheLetterRoomEndsTheShow) {
  Harness h;
  to_menu(h);
  h.runtime().instance_create<obj_controller>(0, 0);
  h.step(30);
  h.enter(rooms::teste_fogos);  // its own show starts afresh
  ASSERT_NE(partsys_fireworks(), nullptr);
  EXPECT_EQ(partsys_fireworks()->count(), 0u);
  h.step(30);
  h.enter("menu");
  EXPECT_EQ(partsys_fireworks(), nullptr);
  EXPECT_FALSE(h.runtime().exists<obj_firework>());

  h.runtime().instance_create<obj_controller>(0, 0);
  h.step(20);
  // ASSERT ends the test here if the hook is unset, before the next line would call it.
  ASSERT_TRUE(letter_room_hooks().desativa_fogos);
  letter_room_hooks().desativa_fogos();
  EXPECT_FALSE(h.runtime().exists<obj_controller>());
  EXPECT_FALSE(h.runtime().exists<obj_firework>());
  EXPECT_EQ(partsys_fireworks(), nullptr);
}

TEST(Fireworks, TheDisplayIsResetOncePerRoomVisit) {
  Harness h;
  to_menu(h);
  // The count is compared with its value on arrival, as entering the menu may already have raised
  // it. Three controllers in one visit add 1 in all.
  long r0 = fireworks_display_resets();
  for (int k = 0; k < 3; ++k) {
    auto* c = h.runtime().instance_create<obj_controller>(0, 0);
    h.step(3);
    c->instance_destroy();
  }
  EXPECT_EQ(fireworks_display_resets(), r0 + 1);
  h.enter(rooms::teste_fogos);
  EXPECT_EQ(fireworks_display_resets(), r0 + 2);
  h.enter("menu");
  // Coming back to a room already visited counts as a new visit, so this controller brings the
  // third reset.
  h.runtime().instance_create<obj_controller>(0, 0);
  EXPECT_EQ(fireworks_display_resets(), r0 + 3);
}

TEST(Fireworks, InsideThePickerASparsePreviewFromBelow) {
  Harness h;
  to_menu(h);
  open_picker(h);
  h.runtime().instance_create<obj_controller>(0, 0);
  int launches = 0;
  std::vector<int> seen;
  for (int f = 0; f < 300; ++f) {
    h.step();
    for (auto* r : h.runtime().all<obj_firework>()) {
      // A rocket lives for many frames; its id lets it be counted, and its place checked, only
      // when first seen.
      if (std::find(seen.begin(), seen.end(), r->id) != seen.end()) continue;
      seen.push_back(r->id);
      ++launches;
      EXPECT_GE(r->x, 596);
      EXPECT_LE(r->x, 806);
      EXPECT_GE(r->explode_alt, 550);
      EXPECT_LE(r->explode_alt, 670);
    }
  }
  // One every 30 to 55 frames.
  EXPECT_GE(launches, 300 / 55 - 1);
  // The divisions are whole: 300 / 55 - 1 is 4 launches at least, 300 / 30 + 1 is 11 at most.
  EXPECT_LE(launches, 300 / 30 + 1);
}

TEST(Effects, TheSparkleStartsAtMostThreeTimesASecond) {
  Harness h;
  to_menu(h);
  auto* e = h.runtime().instance_create<obj_efeitos>(0, 0);
  int starts = 0;
  // Read before the loop, so that only later changes of last_start count as starts.
  long last = e->last_start;
  for (int f = 0; f < h.runtime().room_speed * 4; ++f) {
    h.step();
    if (e->last_start != last) ++starts, last = e->last_start;
    EXPECT_GE(e->fx, 0);
    EXPECT_LE(e->fx, 600);
  }
  // The loop runs four seconds of frames. At three starts a second that is 12, and one either way
  // is allowed for where the window falls: 11 to 13.
  EXPECT_LE(starts, 4 * obj_efeitos::kPerSecond + 1);
  EXPECT_GE(starts, 4 * obj_efeitos::kPerSecond - 1);
}

TEST(Effects, TheAuraIsLargerOutsideThePicker) {
  Harness h;
  to_menu(h);
  // The scale is read straight after creation, with no step, and this first aura must come before
  // the picker is opened.
  EXPECT_DOUBLE_EQ(h.runtime().instance_create<obj_ki>(0, 0)->image_xscale, 1.55);
  open_picker(h);
  EXPECT_DOUBLE_EQ(h.runtime().instance_create<obj_ki>(0, 0)->image_xscale, 1);
}

}  // namespace
}  // namespace velmora::test
