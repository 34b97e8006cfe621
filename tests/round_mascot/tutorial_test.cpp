// The mascot in the wheel rooms: its looks, the three-page tutorial over the
// dim overlay with its saved flag, the coin balloon and the pernilongo's bob.
#include <gtest/gtest.h>

#include "platform/ini.h"
#include "platform/sprites.h"
#include "round/wheel.h"
#include "startup/save_helpers.h"
#include "tests/round_mascot/mascot_support.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Looks the balloon up afresh at each call, so a closed balloon reads as null and the tests need
// not trust a pointer kept from before a tap.
obj_balao_msg* balloon(Harness& h) { return h.runtime().find<obj_balao_msg>(); }

}  // namespace

// The last row is a name with no picture of its own in this table: "dragao" must come out as the
// pig, at the pig's speed of 0.25.
TEST(MascotLooks, SpriteAndSpeedByMascot) {
  struct Case {
    const char* mascote;
    const char* sprite;
    double speed;
  };
  const Case cases[] = {
      {"porco", "spr_porco", 0.25},           {"mosquito", "spr_mosquito", 0.25},
      {"morcego", "spr_morcego", 0.25},       {"galinha", "spr_galinha", 0.45},
      {"pernilongo", "spr_pernilongo", 0.25}, {"tucano", "spr_tucano", 0.3},
      {"dragao", "spr_porco", 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mascote);
    Harness h;
    mascot_board({"ABACAXI"}, 10);
    // Set before the room is entered, so the mascot found there has started under this name.
    G().gMascote = c.mascote;
    h.enter("jogo1");
    obj_porco* p = mascot(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sprite_index, c.sprite);
    EXPECT_EQ(p->image_speed, c.speed);
    EXPECT_EQ(sprite_get_number(c.sprite), 8);
  }
}

// Follows one flight of the hen from tap to rest. The first loop waits for it to leave its resting
// x of 1202 and the second for its return. Without the first, the second could end at once, with
// the hen still standing at 1202 before take-off.
TEST(MascotLooks, TheHenFliesWithItsOwnPictureUntilTheEnd) {
  Harness h;
  mascot_board({"ABACAXI"}, 10);
  G().gMascote = "galinha";
  G().gMoedas = 2;
  h.enter("responder_offline");
  obj_porco* p = mascot(h);
  tap_on(h, *p);
  h.step(15);
  EXPECT_EQ(p->sprite_index, "spr_galinha_voando");
  EXPECT_EQ(p->image_speed, 0.3);
  // Back at rest it keeps flying 5 frames, then stands.
  while (p->x == 1202) h.step();
  while (p->x != 1202) h.step();
  EXPECT_EQ(p->sprite_index, "spr_galinha_voando");
  h.step(5);
  EXPECT_EQ(p->sprite_index, "spr_galinha");
  EXPECT_EQ(p->image_speed, 0.45);
}

TEST(MascotLooks, ThePernilongoBobsBetweenTheBarsExceptInTheDuel) {
  Harness h;
  mascot_board({"ABACAXI"}, 10);
  G().gMascote = "pernilongo";
  h.enter("jogo1");
  obj_porco* p = mascot(h);
  const double y0 = p->y;
  h.step();
  EXPECT_EQ(p->y, y0 - 2);
  // The range starts from the position after one step, already 2 above y0, and widens over 120
  // frames. The bounds below then ask for a swing of more than 6 and less than 40 to each side.
  double lo = p->y, hi = p->y;
  for (int i = 0; i < 120; ++i) {
    h.step();
    lo = std::min(lo, p->y);
    hi = std::max(hi, p->y);
  }
  // Up and down, within a short reach of its place.
  EXPECT_LT(lo, y0 - 6);
  EXPECT_GT(hi, y0 + 6);
  EXPECT_GT(lo, y0 - 40);
  EXPECT_LT(hi, y0 + 40);
  EXPECT_EQ(h.runtime().count<obj_mascote_colisao>(), 2u);

  h.enter("responder");
  // The mascot is looked up again because the room change replaces the one p pointed to. Here it
  // must hold y 599 with its picture stopped, even after 10 frames.
  p = mascot(h);
  h.step(10);
  EXPECT_EQ(p->y, 599);
  EXPECT_EQ(p->image_speed, 0);
}

// The tutorial is pending while gPiggy is "sim". The balloon's image_index is the page, 1 to 3,
// and 0 is the coin balloon. Each release turns one page wherever it lands, and the third closes
// balloon and overlay together.
TEST(MascotTutorial, ThreeReleasesReadItOnceForGood) {
  Harness h;
  mascot_board({"ABACAXI", "BANANA", "CAJU"});
  G().gPiggy = "sim";
  h.enter("jogo1");
  ASSERT_TRUE(h.runtime().exists<obj_fundo_preto>());
  ASSERT_NE(balloon(h), nullptr);
  EXPECT_EQ(balloon(h)->x, 448);
  EXPECT_EQ(balloon(h)->y, 350);
  EXPECT_EQ(h.runtime().find<obj_fundo_preto>()->image_xscale, 1.1);
  EXPECT_EQ(balloon(h)->image_index, 1);
  // It does not fade by itself.
  h.step(120);
  // The coin balloon is gone within 66 frames in its own test, so 120 frames at full alpha show
  // that the tutorial does not share that timer.
  ASSERT_NE(balloon(h), nullptr);
  EXPECT_EQ(balloon(h)->image_alpha, 1);

  auto* roda = h.runtime().find<obj_roda>();
  // A swipe over the wheel turns a page and spins nothing.
  h.swipe(1250, 300, 850, 300, 4);
  EXPECT_EQ(balloon(h)->image_index, 2);
  EXPECT_EQ(roda->rotateForce, 0);
  // On the mascot: a page, and no coin balloon.
  tap_on(h, *mascot(h));
  EXPECT_EQ(balloon(h)->image_index, 3);
  // Two pages read are not enough: the saved flag stays "sim" until the third release, which turns
  // both the global and the saved value to "nao".
  EXPECT_EQ(h.read_ini(kSaveFile, "JogoSalvo", "piggy"), "sim");
  h.tap(1200, 300);
  EXPECT_EQ(balloon(h), nullptr);
  EXPECT_FALSE(h.runtime().exists<obj_fundo_preto>());
  EXPECT_EQ(G().gPiggy, "nao");
  EXPECT_EQ(h.read_ini(kSaveFile, "JogoSalvo", "piggy"), "nao");
  EXPECT_EQ(roda->rotateForce, 0);

  h.enter("jogo");
  EXPECT_FALSE(h.runtime().exists<obj_fundo_preto>());
}

// Page progress is not kept. Two taps reach page 3, but leaving before the last release leaves
// gPiggy at "sim", and the next wheel room opens at page 1.
TEST(MascotTutorial, LeftUnfinishedItStartsAgainAndNeverInTheLetterRooms) {
  Harness h;
  mascot_board({"ABACAXI", "BANANA", "CAJU"});
  G().gPiggy = "sim";
  h.enter("jogo");
  EXPECT_EQ(balloon(h)->x, 926);
  EXPECT_EQ(balloon(h)->y, 284);
  EXPECT_EQ(h.runtime().find<obj_fundo_preto>()->image_xscale, 1);
  h.tap(100, 100);
  h.tap(100, 100);
  EXPECT_EQ(balloon(h)->image_index, 3);
  h.enter("responder_offline");
  EXPECT_FALSE(h.runtime().exists<obj_fundo_preto>());
  EXPECT_EQ(balloon(h), nullptr);
  h.enter("jogo1");
  ASSERT_NE(balloon(h), nullptr);
  EXPECT_EQ(balloon(h)->image_index, 1);
  EXPECT_EQ(G().gPiggy, "sim");

  // The twin explains itself in the letter rooms too.
  h.enter("responder_offline");
  // Made by hand in the same letter room that showed no overlay for the ordinary mascot, with the
  // flag still "sim".
  h.runtime().instance_create<obj_porco1>(1202, 599);
  EXPECT_TRUE(h.runtime().exists<obj_fundo_preto>());
}

TEST(MascotTutorial, TheComputerWaitsForTheTutorial) {
  Harness h;
  mascot_board({"ABACAXI", "BANANA", "CAJU"});
  G().gPiggy = "sim";
  G().gModoJogo = "ia";
  G().gJogadores = 2;
  G().gJogadorAtivo = 2;
  h.enter("jogo1");
  auto* roda = h.runtime().find<obj_roda>();
  // Player 2 is the computer in this mode and has the turn, so 200 still frames mean that the open
  // tutorial holds its spin back.
  h.step(200);
  EXPECT_EQ(roda->spinning, 0);
  EXPECT_EQ(roda->rotateForce, 0);
  for (int i = 0; i < 3; ++i) h.tap(100, 100);
  EXPECT_FALSE(h.runtime().exists<obj_fundo_preto>());
  // Allows at most 200 frames for the spin to begin once the overlay is gone, so a computer that
  // never moves fails the check below instead of looping forever.
  int frames = 0;
  while (roda->spinning == 0 && frames++ < 200) h.step();
  EXPECT_EQ(roda->spinning, 1);
}

TEST(MascotBalloon, TheCoinBalloonShowsTheCoinsThenFades) {
  Harness h;
  mascot_board({"ABACAXI"}, 10);
  G().gMoedas = 123;
  h.enter("jogo1");
  tap_on(h, *mascot(h));
  obj_balao_msg* b = balloon(h);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->image_index, 0);
  EXPECT_EQ(b->x, 448);
  auto txt = h.renderer.find("text", "123");
  ASSERT_EQ(txt.size(), 1u);
  EXPECT_EQ(txt[0].font, "font_msg");
  EXPECT_EQ(txt[0].color, c_black);
  // Counted from the tap, the balloon is solid at 44 frames, has just begun to fade at 46 and no
  // longer exists at 66. The pointer b must not be read after that last step.
  h.step(44);
  EXPECT_EQ(b->image_alpha, 1);
  h.step(2);
  EXPECT_LT(b->image_alpha, 1);
  EXPECT_GT(b->image_alpha, 0.85);
  h.step(20);
  EXPECT_EQ(balloon(h), nullptr);

  // A tap on the mascot closes it; any release anywhere does too.
  tap_on(h, *mascot(h));
  ASSERT_NE(balloon(h), nullptr);
  tap_on(h, *mascot(h));
  EXPECT_EQ(balloon(h), nullptr);
  tap_on(h, *mascot(h));
  ASSERT_NE(balloon(h), nullptr);
  h.tap(100, 400);
  EXPECT_EQ(balloon(h), nullptr);

  // The duel's wheel room: nothing.
  h.enter("jogo_online");
  EXPECT_EQ(mascot(h), nullptr);
}
