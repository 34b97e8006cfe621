// What the duel's screens show where: the countdown face stands whole on the
// screen around its number in both phases of rock-paper-scissors.
#include <gtest/gtest.h>

#include <string>

#include "duel/jokenpo.h"
#include "tests/duel/duel_support.h"
#include "tests/support/layout.h"

namespace velmora::test {
namespace {

// The face's white middle: its painted box less the rim's width on each side.
Box middle_of(const Box& face, double rim) {
  return {face.x1 + rim, face.y1 + rim, face.x2 - rim, face.y2 - rim};
}

TEST(JokenpoLayout, TheCountdownFaceStandsWholeAroundItsNumberInBothPhases) {
  Harness h;
  to_menu(h);
  duel_ready();
  h.enter("jokenpo");
  // Frame 40: the first phase's countdown; frame 320: the duel-type choice's.
  for (int frame : {40, 320}) {
    SCOPED_TRACE(frame);
    h.step(frame - (frame == 40 ? 0 : 40));
    Entity* m = h.runtime().find("obj_bolinha_pre_game_over");
    ASSERT_NE(m, nullptr);
    const Box face = painted(*m);
    EXPECT_TRUE(face.inside(kScreen)) << describe(face);
    const std::string shown = std::to_string(int(h.runtime().find<obj_jokenpo>()->tempo));
    auto texts = h.renderer.find("text", shown);
    ASSERT_FALSE(texts.empty()) << shown;
    const Box ink = painted(texts.front());
    EXPECT_TRUE(ink.inside(middle_of(face, 0.17 * (face.x2 - face.x1))))
        << describe(ink) << " in " << describe(face);
  }
}

}  // namespace
}  // namespace velmora::test
