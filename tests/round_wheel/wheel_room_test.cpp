// The wheel rooms played through their real entities: the entry in each
// mode with the saved game read back from the file, the swipe, the
// computer's spin, the buttons, the hand hint and the names and points.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "round/robot.h"
#include "round/wheel.h"
#include "round/wheel_buttons.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;
using velmora::test::set_sound;

namespace {

// Puts the match globals into a known state. In this file it runs after the Harness is built and
// before enter(), because the room's entry reads these values; a test that needs another value
// sets it between the two calls. With gSortea at 0 the entry draws no new board, and with the
// sound off the special sector puts no lock on the wheel.
void quiet_match(int players, const std::string& mode = "classico") {
  Globals& g = G();
  g.gJogadores = players;
  g.gJogadorAtivo = 1;
  g.gModoJogo = mode;
  g.gMascote = "porco";
  g.gPiggy = "nao";
  set_sound(false);
  g.gSortea = 0;
  g.gRodada = 1;
}

// Looks the wheel up again at each call, so a test holds no pointer across a step that may change
// the room. The result is used unchecked, so call it only while a wheel room is up.
obj_roda* wheel(Harness& h) { return h.runtime().find<obj_roda>(); }
obj_controll* controller(Harness& h) { return h.runtime().find<obj_controll>(); }

}  // namespace

// A swipe counts only if it starts right of the room's line and above its button row. Its force is
// the leftward distance times 0.066: 1200 to 849 is 351, giving 23.166. Distances over 850 are cut
// to 850, and those of 350 or less, including taps and swipes to the right, are replaced by a
// random one.
TEST(WheelRoomSwipe, DistanceRulesAndLines) {
  struct Case {
    std::string room;
    double x1, y1, x2;
    double force;  // -1: any force of a random distance (24.42 to 56.1); 0: no spin
  };
  // The rows sit on both sides of the bounds: a start at x 611 spins in jogo and 610 does not, 741
  // and 740 do the same in jogo_online, and in jogo1 y 589 is recorded while 590 is not.
  const Case cases[] = {
      {"jogo1", 1200, 300, 849, 351 * 0.066},  // 23.166, weaker than any random one
      {"jogo1", 1300, 300, 450, 850 * 0.066},
      {"jogo1", 1320, 300, 420, 850 * 0.066},  // 900 is cut to 850
      {"jogo1", 1200, 300, 850, -1},           // exactly 350: random
      {"jogo1", 1000, 300, 1000, -1},          // a plain tap right of the line
      {"jogo1", 900, 300, 1200, -1},           // a swipe to the right
      {"jogo1", 1200, 300, 100, 850 * 0.066},  // released anywhere, only x counts
      {"jogo1", 760, 300, 100, 0},             // on the line: no swipe
      {"jogo1", 1200, 590, 100, 0},            // in the button row: nothing recorded
      {"jogo1", 1200, 589, 700, 500 * 0.066},
      {"jogo", 611, 300, 100, 511 * 0.066},
      {"jogo", 610, 300, 100, 0},
      {"jogo", 900, 570, 100, 0},
      {"jogo_online", 741, 300, 100, 641 * 0.066},
      {"jogo_online", 740, 300, 100, 0},
      {"jogo_online", 1100, 565, 100, 0},
  };
  for (const Case& c : cases) {
    // Each row needs a wheel at rest, since a release while it turns is ignored; a harness kept
    // from the row before would still be spinning.
    Harness h;
    quiet_match(c.room == "jogo" ? 3 : 1);
    h.enter(c.room);
    h.swipe(c.x1, c.y1, c.x2, c.y1, 6);
    // Read straight after the release, while the force is still whole. One more step would turn
    // the wheel and take 0.7 off, and the exact comparisons below would fail.
    double f = wheel(h)->rotateForce;
    std::string what = c.room + " from " + std::to_string(c.x1) + "," + std::to_string(c.y1);
    // A random distance runs from 370 to 850, so the force lies between 370 * 0.066 = 24.42 and
    // 850 * 0.066 = 56.1. The 1e-9 only absorbs rounding.
    if (c.force < 0) {
      EXPECT_GE(f, 370 * 0.066 - 1e-9) << what;
      EXPECT_LE(f, 850 * 0.066 + 1e-9) << what;
    } else {
      EXPECT_NEAR(f, c.force, 1e-9) << what;
    }
    EXPECT_EQ(controller(h)->drag_start, 0) << what;  // no swipe is left under way
    // The hand hint goes away with the swipe that spins the wheel and stays when the touch was not
    // taken as one.
    EXPECT_EQ(h.runtime().exists<obj_hand_arrow>(), c.force == 0) << what;
  }
}

TEST(WheelRoomSwipe, ShortSwipesGetRandomDistancesOverTheWholeRange) {
  Harness h;
  quiet_match(1);
  h.enter("jogo1");
  double lo = 1e9, hi = 0;
  for (int i = 0; i < 200; ++i) {
    // i stays below 200, so the distances tried are 0 to 199, inside the band up to 350 that gets
    // a random distance. The force is asked of the class directly, without a touch.
    double f = obj_controll::swipe_force(i % 351);
    lo = std::min(lo, f), hi = std::max(hi, f);
    ASSERT_GE(f, 24.42 - 1e-9);
    ASSERT_LE(f, 56.1 + 1e-9);
  }
  // 27 and 53 lie about 3 inside the limits 24.42 and 56.1: the draws have to come near both ends
  // without having to hit them.
  EXPECT_LT(lo, 27);
  EXPECT_GT(hi, 53);
  // Above 350 the real distance is used, so 369 gives 369 * 0.066 = 24.354, just under the weakest
  // random force, 24.42.
  EXPECT_NEAR(obj_controll::swipe_force(369), 24.354, 1e-9);
}

TEST(WheelRoomSwipe, AReleaseWhileTheWheelTurnsIsIgnored) {
  Harness h;
  quiet_match(1);
  h.enter("jogo1");
  wheel(h)->rotateForce = 40;  // turning, as after the computer's spin
  h.step(3);
  ASSERT_EQ(wheel(h)->spinning, 1);
  double before = wheel(h)->rotateForce;
  h.swipe(1300, 300, 500, 300, 4);
  // The swipe runs five frames, in which the force falls from 37.9 to 34.4. Had the release been
  // taken, its distance of 800 would have set 52.8.
  EXPECT_NEAR(wheel(h)->rotateForce, before - 5 * 0.7, 1e-9);  // only the slowing
  // The force was set by hand, so the hint is still there: an accepted swipe removes it, not the
  // turning of the wheel.
  EXPECT_TRUE(h.runtime().exists<obj_hand_arrow>());
  EXPECT_EQ(controller(h)->drag_start, 0);
}

TEST(WheelRoomSwipe, ASpinThatKeepsTheRoomLeavesNoSwipeStartBehind) {
  Harness h;
  quiet_match(2);
  h.enter("jogo1");
  h.swipe(1300, 300, 700, 300, 6);
  ASSERT_GT(wheel(h)->rotateForce, 0);
  // Make the spin end on the special sector: the turn passes, the room stays.
  wheel(h)->image_angle = 100;
  // The first step turns the wheel to 100.5 and uses up the force; the second finds it stopped and
  // reads the sector. 100.5 / 24 is about 4.19, within the special sector's 3.72 to 5.21.
  wheel(h)->rotateForce = 0.5;
  h.step(2);
  ASSERT_EQ(G().gJogadorAtivo, 2);
  ASSERT_EQ(h.room(), "jogo1");
  // A tap in the button row (not on a button) must not spin the wheel again.
  h.tap(700, 700);
  // The tap is released at x 700. Had drag_start kept the 1300 of the first swipe, this would
  // count as a distance of 600 and give a force of 39.6.
  EXPECT_EQ(wheel(h)->rotateForce, 0);
  h.step(2);
  EXPECT_EQ(wheel(h)->spinning, 0);
  // And the buttons come back 15 frames after the wheel is at rest.
  auto* parar = h.runtime().find<obj_btn_parar>();
  EXPECT_EQ(parar->liberado, 0);
  h.step(16);
  EXPECT_EQ(parar->liberado, 1);
}

TEST(WheelRoomSwipe, NoTouchIsReadOnTheComputersTurnOrUnderAMessage) {
  struct Case {
    std::string mode;
    int active;
    bool message;
  };
  const Case cases[] = {{"ia", 2, false}, {"classico", 1, true}};
  for (const Case& c : cases) {
    Harness h;
    quiet_match(2, c.mode);
    G().gJogadorAtivo = c.active;
    h.enter("jogo1");
    controller(h)->alarm[obj_controll::kGiroComputador] =
        1000;  // the computer's own spin kept out of the way
    if (c.message) {
      G().gMsgTexto = "Olá";
      h.runtime().instance_create(0, 0, "obj_box_msg");
    }
    // In the swipe tests this movement is a distance of 800, enough for a force of 52.8, so a
    // force of 0 means the touch was not read.
    h.swipe(1300, 300, 500, 300, 4);
    EXPECT_EQ(wheel(h)->rotateForce, 0) << c.mode;
    // A press above the button row makes the stop button wait. Here the press is ignored
    // altogether, so the button stays free as well.
    EXPECT_EQ(h.runtime().find<obj_btn_parar>()->liberado, 1) << c.mode;
  }
}

// The delay and the force are both random, hence the several seeds. Each run follows the wheel
// frame by frame until it stops, the turn passes or another room opens, and counts how often the
// force was raised.
TEST(WheelRoomComputer, SpinsOnceFromTimerTenWithTheWheelAtRest) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    Harness::Options o;
    o.seed = seed;
    Harness h(o);
    quiet_match(2, "ia");
    G().gJogadorAtivo = 2;
    h.enter("jogo1");
    h.step();
    int armed = controller(h)->alarm[obj_controll::kGiroComputador];
    EXPECT_GE(armed, 15);
    EXPECT_LE(armed, 60);
    int pushes = 0, frames = 0;
    double last = 0;
    while (h.room() == "jogo1" && frames++ < 400) {
      h.step();
      // The step may have opened the letter room, so the room is checked again before the wheel is
      // looked up.
      if (h.room() != "jogo1") break;
      obj_roda* r = wheel(h);
      // Turning only lowers the force, so a rise against the last frame is a new push. The wheel
      // may already have turned once with it, hence the 0.7 taken off the lower limit. The upper
      // limit 42.9 is 650 * 0.066, less than a swipe can reach.
      if (r->rotateForce > last + 1e-9) {
        ++pushes;
        EXPECT_GE(r->rotateForce, 24.42 - 0.7 - 1e-9);
        EXPECT_LE(r->rotateForce, 42.9);
      }
      last = r->rotateForce;
      if (r->spinning == 1) {
        EXPECT_EQ(controller(h)->alarm[obj_controll::kGiroComputador], -1)
            << "re-armed while turning";
      }
      // result is filled when the wheel stops; the frame count keeps the loop going until the
      // timer has had its turn. A pass leaves result at 0, so it needs the separate check on the
      // active player below.
      if (r->spinning == 0 && r->result != 0 && frames > armed + 2) break;  // stopped
      if (G().gJogadorAtivo == 1) break;  // a pass: the human's turn
    }
    EXPECT_EQ(pushes, 1) << "seed " << seed;
  }
}

TEST(WheelRoomComputer, AForceGivenDuringTheLockWaitsAndIsNotRepeated) {
  Harness h;
  quiet_match(2, "ia");
  // The lock on the wheel after a pass comes with the sound, so this test needs it on.
  G().gSom = 1;
  h.enter("jogo1");
  // Player 1's spin stops on the special sector: the turn passes to the computer.
  wheel(h)->image_angle = 100;
  wheel(h)->rotateForce = 0.5;
  h.step(2);
  ASSERT_EQ(G().gJogadorAtivo, 2);
  ASSERT_EQ(wheel(h)->liberado, 0);
  controller(h)->alarm[obj_controll::kGiroComputador] = 3;  // fires inside the 31 locked frames
  h.step(3);
  // A locked wheel neither turns nor slows, so the force is still whole and the lower limit is the
  // full 24.42, without the 0.7 of a turned frame.
  double waiting = wheel(h)->rotateForce;
  EXPECT_GE(waiting, 24.42);
  EXPECT_EQ(wheel(h)->image_angle, 100.5);
  // Locked from the pass frame for 31 frames; 3 of them have run.
  for (int i = 0; i < 27; ++i) {
    // These 27 frames and the 3 before make 30 of the 31. The timer has to stay at -1 throughout:
    // a second firing would replace or add to the force that is waiting.
    h.step();
    EXPECT_EQ(controller(h)->alarm[obj_controll::kGiroComputador], -1)
        << "armed again with a force waiting";
    EXPECT_EQ(wheel(h)->image_angle, 100.5);
  }
  // The 31st frame frees the wheel and turns it at once, which is why the force below is already
  // 0.7 lower.
  h.step();
  // Unlocked: the one force turns the wheel.
  EXPECT_EQ(wheel(h)->liberado, 1);
  EXPECT_GT(wheel(h)->image_angle, 100.5);
  EXPECT_NEAR(wheel(h)->rotateForce, waiting - 0.7, 1e-9);
}

TEST(WheelRoomComputer, TimerTenDoesNothingOnceTheTurnHasPassed) {
  Harness h;
  quiet_match(2, "ia");
  G().gJogadorAtivo = 2;
  h.enter("jogo1");
  // Replaces the random delay of 15 to 60 frames by 1, so that the next step fires it.
  controller(h)->alarm[obj_controll::kGiroComputador] = 1;
  h.step();  // the computer's spin
  ASSERT_EQ(wheel(h)->spinning, 1);
  // It ends on the special sector: back to player 1.
  wheel(h)->image_angle = 100;
  wheel(h)->rotateForce = 0.5;
  h.step(2);
  ASSERT_EQ(G().gJogadorAtivo, 1);
  controller(h)->alarm[obj_controll::kGiroComputador] =
      2;  // a late timer must not push on the human's turn
  h.step(3);
  EXPECT_EQ(wheel(h)->rotateForce, 0);
  EXPECT_EQ(wheel(h)->spinning, 0);
}

// Enters a wheel room with a prepared match and checks three things: the room that is up
// afterwards, the globals the entry has set, and the saved game read back from the file.
TEST(WheelRoomEntry, EachModeWithTheSavedGameReadBack) {
  struct Case {
    std::string mode, room;
    int players;
    double sortea, rodada;
    std::string next_room;
    bool saved;
    double valor;
  };
  // With two players round 5 leads to the end screen while round 4 still plays; three players
  // still play in round 6. In tempo, desafios and ia_tempo nobody spins: the entry sets the letter
  // value to 250 and goes on to an answer room, whether or not a board is drawn.
  const Case cases[] = {
      {"classico", "jogo1", 1, 1, 1, "jogo1", true, 0},
      {"classico", "jogo1", 2, 1, 5, "game_over_offline", true, 0},
      {"classico", "jogo1", 2, 1, 4, "jogo1", true, 0},
      {"classico", "jogo", 3, 1, 6, "jogo", true, 0},
      {"tempo", "jogo1", 1, 1, 1, "responder_offline", true, 250},
      {"tempo", "jogo1", 1, 0, 1, "responder_offline", true, 250},
      {"desafios", "jogo1", 1, 1, 1, "responder", true, 250},
      {"ia", "jogo1", 2, 1, 1, "jogo1", true, 0},
      {"ia", "jogo_online", 2, 1, 1, "jogo_online", false, 0},
      {"ia_tempo", "jogo_online", 2, 1, 1, "responder_rapido", false, 250},
  };
  for (const Case& c : cases) {
    Harness h;
    std::string what = c.mode + " in " + c.room + " players " + std::to_string(c.players);
    quiet_match(c.players, c.mode);
    Globals& g = G();
    g.gSom = 1;
    g.gSortea = c.sortea;
    g.gRodada = c.rodada;
    // One life left serves as a marker. Drawing a new board sets the lives to 3, so a 1 afterwards
    // shows that the entry left them alone.
    g.gVidas = 1;
    g.gPontos1 = 1234;
    g.gTemas.clear();
    for (int t = 1; t <= 20; ++t) g.gTemas.add(t);
    g.gListaLetrasUsadas.add("z");  // a board in play, kept when none is drawn
    encerraJogoSalvo();
    h.enter(c.room);
    EXPECT_EQ(h.room(), c.next_room) << what;
    EXPECT_EQ(g.gValorLetra, c.valor) << what;
    if (c.next_room == c.room) {
      EXPECT_EQ(g.gRespondeTudo, 0);
      EXPECT_EQ(g.gLiberaToque, 1);
    }
    // The draw resets its own request flag, fills gLista and empties the used letters, so the "z"
    // added above must be gone.
    if (c.sortea == 1) {
      EXPECT_EQ(g.gSortea, 0) << what;  // a new board was drawn
      EXPECT_FALSE(g.gLista.empty()) << what;
      EXPECT_TRUE(g.gListaLetrasUsadas.empty()) << what;
    }
    if (c.mode == "ia_tempo") {
      EXPECT_EQ(g.gListaPalavrasExtras.size(), 22u);
      EXPECT_EQ(g.gVidas, 1) << "the fast duel sets no lives";
    } else {
      EXPECT_EQ(g.gVidas, c.sortea == 1 ? 3 : 1) << what;
    }
    const std::string f = kSaveFile;
    if (!c.saved) {
      EXPECT_EQ(h.read_ini_real(f, "JogoSalvo", "rodada", 0), 0) << what;
      continue;
    }
    // The game-over screen ends the saved game at its own entry, in the same frame.
    if (c.next_room != "game_over_offline") {
      EXPECT_EQ(h.read_ini_real(f, "JogoSalvo", "rodada"), c.mode == "desafios" ? 10 : c.rodada)
          << what;
    }
    EXPECT_EQ(h.read_ini_real(f, "JogoSalvo", "pontos1"), 1234) << what;
    EXPECT_EQ(h.read_ini_real(f, "JogoSalvo", "vidas"), g.gVidas) << what;
    EXPECT_EQ(h.read_ini_real(f, "JogoSalvo", "jogadores"), c.players) << what;
    EXPECT_EQ(h.read_ini(f, "JogoSalvo", "modoDeJogo"), c.mode) << what;
    EXPECT_EQ(h.read_ini_real(f, "JogoSalvo", "totalLetras"), g.gTotalLetras) << what;
    // The saved board is the one in play, drawn before the save.
    EXPECT_EQ(h.read_ini(f, "JogoSalvo", "gLista"), g.gLista.write()) << what;
    EXPECT_EQ(h.read_ini(f, "JogoSalvo", "gListaResposta"), g.gListaResposta.write()) << what;
    EXPECT_EQ(h.read_ini(f, "JogoSalvo", "gListaLetrasUsadas"), g.gListaLetrasUsadas.write())
        << what;
    EXPECT_EQ(h.read_ini(f, "JogoSalvo", "gTemas"), g.gTemas.write()) << what;
  }
}

TEST(WheelRoomEntry, PlayerBoxesArrowAndButtonsByPlayerCount) {
  struct Case {
    std::string room;
    int players, active;
    double ax, ay;
    int small_boxes;
    bool box2;
  };
  // These are the arrow's places at entry, which can differ from those after a pass: player 2 in
  // jogo1 starts at y 393, while wheel_test.cpp expects 406 once the turn has moved to that
  // player.
  const Case cases[] = {
      {"jogo1", 2, 2, 615, 393, 0, true}, {"jogo1", 2, 1, 615, 23, 0, true},
      {"jogo", 2, 1, 615, 23, 0, true},   {"jogo_online", 2, 2, 648, 406, 0, false},
      {"jogo", 3, 3, 429, 400, 3, false}, {"jogo", 4, 4, 429, 580, 4, false},
  };
  for (const Case& c : cases) {
    Harness h;
    quiet_match(c.players);
    G().gJogadorAtivo = c.active;
    h.enter(c.room);
    std::string what = c.room + " " + std::to_string(c.players);
    auto arrows = h.runtime().all<obj_arrow>();
    ASSERT_EQ(arrows.size(), 1u) << what;
    EXPECT_EQ(arrows[0]->x, c.ax) << what;
    EXPECT_EQ(arrows[0]->y, c.ay) << what;
    // Up to two players have the large boxes; from three on there is one small box for each player
    // instead.
    EXPECT_EQ(h.runtime().count<SmallPlayerBox>(), std::size_t(c.small_boxes)) << what;
    EXPECT_EQ(h.runtime().exists<obj_box_jogador1>(), c.players <= 2) << what;
    auto* b2 = h.runtime().find<obj_box_jogador2>();
    EXPECT_EQ(b2 != nullptr, c.box2) << what;
    if (b2) {
      EXPECT_EQ(b2->x, c.room == "jogo1" ? -11 : 5);
      EXPECT_EQ(b2->image_xscale, 1.44);
      EXPECT_EQ(b2->image_yscale, 1.3);
    }
    EXPECT_FALSE(h.runtime().exists<obj_heart>()) << "the heart is for one player";
    auto* parar = h.runtime().find<obj_btn_parar>();
    ASSERT_NE(parar, nullptr);
    // Four players give the stop button a fixed place and a smaller size. For the other counts the
    // test only asks that, after a frame, it is not above yMin.
    if (c.players == 4) {
      EXPECT_EQ(parar->x, 673);
      EXPECT_EQ(parar->y, 600);
      EXPECT_EQ(parar->image_xscale, 0.9);
    } else {
      h.step();
      EXPECT_GE(parar->y, controller(h)->yMin) << "in the button row";
    }
  }
}

TEST(WheelRoomEntry, LifeMarksShowTheLivesLost) {
  struct Case {
    double vidas, sortea;
    int shown;
  };
  // The marks shown are 3 minus the lives: one life left lights the first two, and -1 lights the
  // fourth. The last row has no lives but asks for a new board, which refills them to 3, so no
  // mark is lit.
  const Case cases[] = {{3, 0, 0}, {2, 0, 1}, {1, 0, 2}, {0, 0, 3}, {-1, 0, 4}, {0, 1, 0}};
  for (const Case& c : cases) {
    Harness h;
    quiet_match(1);
    G().gVidas = c.vidas;
    G().gSortea = c.sortea;
    G().gTemas.add(1);
    h.enter("jogo1");
    auto marks = h.runtime().all<obj_marca_erro>();
    ASSERT_EQ(marks.size(), 4u);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(marks[i]->image_index, i < c.shown ? 1 : 0) << c.vidas << " " << i;
    EXPECT_TRUE(h.runtime().exists<obj_heart>());
  }
}

TEST(WheelRoomEntry, TheRobotStandsInTheLocalGameAgainstTheComputer) {
  struct Case {
    std::string room, mode, acao;
    bool robot;
    double x, y;
    std::vector<std::string> sprites;
  };
  // gAcaoRobo chooses the pose at entry: "acertou" and "errou" have their own pairs of sprites,
  // while "advErrou" and an empty value get the waiting pair. Either sprite of a pair will do. The
  // robot's place depends on the room, and jogo_online has none even in ia.
  const Case cases[] = {
      {"jogo1", "ia", "advErrou", true, 335, 460, {"spr_robo1", "spr_robo2"}},
      {"jogo", "ia", "acertou", true, 179, 299, {"spr_robo_acertou1", "spr_robo_acertou2"}},
      {"jogo1", "ia", "errou", true, 335, 460, {"spr_robo_errou1", "spr_robo_errou2"}},
      {"jogo1", "ia", "", true, 335, 460, {"spr_robo1", "spr_robo2"}},
      {"jogo_online", "ia", "errou", false, 0, 0, {}},
      {"jogo1", "classico", "errou", false, 0, 0, {}},
  };
  for (const Case& c : cases) {
    Harness h;
    quiet_match(2, c.mode);
    G().gAcaoRobo = c.acao;
    h.enter(c.room);
    auto* robo = h.runtime().find<obj_robozinho>();
    EXPECT_EQ(robo != nullptr, c.robot) << c.room << " " << c.mode;
    if (!robo) continue;
    EXPECT_EQ(robo->x, c.x);
    EXPECT_EQ(robo->y, c.y);
    EXPECT_NE(std::find(c.sprites.begin(), c.sprites.end(), robo->sprite_index), c.sprites.end())
        << c.acao;
  }
}

TEST(Robot, TheSlumpPlaysOnceAndHoldsFrameFourteen) {
  Harness h;
  quiet_match(2, "ia");
  h.enter("jogo1");
  auto* robo = h.runtime().find<obj_robozinho>();
  // Moves the computer's spin far beyond the 62 frames run here.
  controller(h)->alarm[obj_controll::kGiroComputador] = 1000;
  robo->alarm[obj_robozinho::kDesanimar] = 1;
  h.step();
  EXPECT_EQ(robo->sprite_index, "spr_robo_errou2");
  // 15 / 0.45 is 33.3, hence 34 frames; the other 26 show that the last picture is held and the
  // animation does not start over.
  h.step(60);  // 15 frames at 0.45 take 34 frames
  EXPECT_EQ(robo->image_index, 14);
  EXPECT_EQ(robo->image_speed, 0);
  robo->alarm[obj_robozinho::kEsperar] = 1;
  h.step();
  EXPECT_TRUE(robo->sprite_index == "spr_robo1" || robo->sprite_index == "spr_robo2");
  // The slump left the speed at 0, so waiting has to set it again or the robot would stand still.
  EXPECT_EQ(robo->image_speed, 0.5);
}

TEST(WheelRoomEntry, ScoreAchievementsForPlayerOneOnly) {
  struct Case {
    double p1, p2;
    int posted;
  };
  // The count is cumulative: the entry posts one achievement for each threshold the score has
  // reached, so 250000 posts two. Player 2's 2000000 in the first row posts nothing.
  const Case cases[] = {{99999, 2000000, 0}, {100000, 0, 1}, {250000, 0, 2}, {1000000, 0, 4}};
  for (const Case& c : cases) {
    Harness h;
    quiet_match(2);
    G().gPontos1 = c.p1;
    G().gPontos2 = c.p2;
    // Emptied just before the entry, so that only what the entry posts is counted.
    service_log().clear();
    h.enter("jogo1");
    int n = 0;
    // rfind with position 0 matches only at the start of the line; the comparison adds 1 or 0.
    for (auto& l : service_log()) n += l.rfind("achievement velmora.conquistasPontos_", 0) == 0;
    EXPECT_EQ(n, c.posted) << c.p1;
  }
}

TEST(WheelRoomButtons, StopEndsTheMatch) {
  Harness h;
  quiet_match(1);
  G().gVidas = 2;
  h.enter("jogo1");
  ASSERT_GT(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada"), 0);
  ASSERT_TRUE(h.tap_entity("obj_btn_parar"));
  EXPECT_EQ(h.room(), "game_over_offline");
  EXPECT_EQ(G().gVidas, 0);
  // The default of -1 tells a stored 0 from a missing key: the stop has to write the 0.
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", -1), 0);
}

TEST(WheelRoomButtons, TheStopButtonWaitsAfterAPressAboveTheRowItsTwinDoesNot) {
  for (bool twin : {false, true}) {
    Harness h;
    quiet_match(1);
    h.enter("jogo1");
    // The twin takes the place of the regular button, so that the same press and tap can be run on
    // either.
    if (twin) {
      h.runtime().find<obj_btn_parar>()->instance_destroy();
      h.runtime().instance_create<obj_btn_parar1>(24, 650);
    }
    h.tap(300, 300);  // above the button row, left of the line
    const char* kind = twin ? "obj_btn_parar1" : "obj_btn_parar";
    ASSERT_TRUE(h.tap_entity(kind));
    // The tap reaches both buttons, so only the room tells whether the button acted.
    EXPECT_EQ(h.room(), twin ? "game_over_offline" : "jogo1") << kind;
    if (twin) continue;
    // Together with the frames the taps take, 14 steps outlast the wait, and the same button now
    // works.
    h.step(14);
    ASSERT_TRUE(h.tap_entity(kind));
    EXPECT_EQ(h.room(), "game_over_offline");
  }
}

TEST(WheelRoomButtons, StopBoxKeepsTheLivesAndBackToGameFollowsThePlayers) {
  Harness h;
  quiet_match(1);
  G().gVidas = 2;
  h.enter("jogo1");
  h.runtime().instance_create<obj_parar_box>(500, 300);
  ASSERT_TRUE(h.tap_entity("obj_parar_box"));
  EXPECT_EQ(h.room(), "game_over_offline");
  // Unlike the stop button, which sets the lives to 0, the box leaves them as they were.
  EXPECT_EQ(G().gVidas, 2);
  for (int players : {1, 2, 3, 4}) {
    G().gJogadores = players;
    h.runtime().instance_create<obj_voltar_jogo>(500, 300);
    ASSERT_TRUE(h.tap_entity("obj_voltar_jogo"));
    EXPECT_EQ(h.room(), players <= 2 ? "jogo1" : "jogo") << players;
    // Goes back to the end screen, so that each player count starts from the same room.
    h.enter("game_over_offline");
  }
}

// Records the frames in which each figure is active and compares them with its cycle. The hand
// shows for 85 frames from frame 90, hides for 120 and returns at 295. The host gestures for 20
// frames, rests for 120 and starts again at 141.
TEST(WheelRoomFigures, HandHintAndHostCycles) {
  Harness h;
  quiet_match(1);
  h.enter("jogo1");
  auto* hand = h.runtime().find<obj_hand_arrow>();
  auto* host = h.runtime().find<obj_grumel>();
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(host, nullptr);
  std::vector<int> shown, gesturing;
  double held = -1;
  for (int frame = 1; frame <= 300; ++frame) {
    h.step();
    if (hand->visible) shown.push_back(frame);
    if (host->image_speed > 0) gesturing.push_back(frame);
    // Frame 100 lies within the host's rest, frames 21 to 140, so this is the picture it holds
    // between gestures.
    if (frame == 100) held = host->image_index;
  }
  // True only if v holds every frame from `from` to `to`, so a single missed frame fails the
  // check.
  auto span = [](const std::vector<int>& v, int from, int to) {
    for (int f = from; f <= to; ++f)
      if (std::find(v.begin(), v.end(), f) == v.end()) return false;
    return true;
  };
  EXPECT_EQ(shown.front(), 90);
  EXPECT_TRUE(span(shown, 90, 174));
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](int f) { return f >= 175 && f <= 294; }),
            0);
  EXPECT_EQ(shown.back(), 300);
  EXPECT_TRUE(span(shown, 295, 300));
  EXPECT_EQ(gesturing.front(), 1);
  EXPECT_TRUE(span(gesturing, 1, 20));
  EXPECT_EQ(
      std::count_if(gesturing.begin(), gesturing.end(), [](int f) { return f > 20 && f <= 140; }),
      0);
  EXPECT_TRUE(span(gesturing, 141, 160));
  EXPECT_EQ(held, 1);
}

TEST(WheelRoomDrawing, NamesAndPointsByPlayerCount) {
  struct Case {
    int players;
    bool hide_name1;
    std::vector<std::pair<std::string, std::pair<double, double>>> texts;
    std::string absent;
  };
  const Case cases[] = {
      {1, false, {{"Ana", {32, 43}}, {"120", {32, 115}}}, ""},
      {2, true, {{"120", {32, 115}}, {"Bia", {32, 400}}, {"340", {32, 486}}}, "Ana"},
      {4,
       false,
       {{"Ana", {20, 24}}, {"Caio", {20, 380}}, {"Duda", {20, 555}}, {"7", {20, 625}}},
       ""},
  };
  for (const Case& c : cases) {
    Harness h;
    quiet_match(c.players);
    G().gNome1 = "Ana", G().gNome2 = "Bia", G().gNome3 = "Caio", G().gNome4 = "Duda";
    G().gPontos1 = 120, G().gPontos2 = 340, G().gPontos3 = 5, G().gPontos4 = 7;
    h.enter(c.players == 4 ? "jogo" : "jogo1");
    // The controller exists only after the entry, and the flag has to be set before the step that
    // draws. It hides the name alone: the 120 points are still expected in their place.
    controller(h)->mostraNome1 = c.hide_name1 ? 0 : 1;
    h.step();
    for (auto& [text, at] : c.texts) {
      auto found = h.renderer.find("text", text);
      // The black lettering, not its light halo.
      std::erase_if(found, [](const auto& t) { return t.color != c_black; });
      ASSERT_FALSE(found.empty()) << text;
      EXPECT_EQ(found[0].x, at.first) << text;
      EXPECT_EQ(found[0].y, at.second) << text;
      EXPECT_EQ(found[0].font, "font_responder_info");
      EXPECT_EQ(found[0].color, c_black);
    }
    if (!c.absent.empty()) {
      EXPECT_FALSE(h.renderer.drew_text(c.absent));
    }
  }
}

TEST(WheelRoomFlow, ASpinLeadsToTheLetterRoomAndBack) {
  Harness h;
  quiet_match(1);
  G().gSortea = 1;
  for (int t = 1; t <= 20; ++t) G().gTemas.add(t);
  h.enter("jogo1");
  ASSERT_FALSE(G().gListaResposta.empty());
  // The special sector keeps a single player here: spin again.
  for (int i = 0; i < 6 && h.room() == "jogo1"; ++i) {
    h.swipe(1300, 300, 500, 300, 6);
    // A force of 52.8 losing 0.7 a frame turns the wheel for 76 frames, so 120 leave time for the
    // stop and a delayed room change. The result is not needed, as the loop condition looks at the
    // room again.
    h.run_until_room("responder_offline", 120);
  }
  ASSERT_EQ(h.room(), "responder_offline");
  // 100 is the lowest value in the sector table apart from the special sector.
  EXPECT_GE(G().gValorLetra, 100);
  // Every letter is tried in turn until one comes back to the wheel room.
  ASSERT_TRUE(h.runtime().room_exists("jogo1"));
  bool back = false;
  for (char l = 'a'; l <= 'z' && !back; ++l) {
    std::string key = std::string("obj_tecla_") + l;
    // A letter whose key cannot be tapped is passed over and does not end the search.
    if (!h.tap_entity(key)) continue;
    back = h.run_until_room("jogo1", 200);
  }
  EXPECT_TRUE(back);
  EXPECT_EQ(G().gSortea, 0);  // the same board goes on
}

TEST(WheelRoomNames, LongNamesStayInsideTheirBoxes) {
  struct Case {
    int players;
    const char* room;
    const char* box;  // player 1's box, the narrowest of the room
  };
  const Case cases[] = {
      {1, "jogo1", "obj_box_jogador1"},
      {2, "jogo1", "obj_box_jogador1"},
      {3, "jogo", "obj_box_jogador_peq_1"},
      {4, "jogo", "obj_box_jogador_peq_1"},
  };
  // The widest names the name prompt lets through (15 characters).
  const std::string names[4] = {"MMMMMMMMMMMMMMM", "WWWWWWWWWWWWWWW", "Joãozinho Silva",
                                "WWWWWWWWWWWWWWW"};
  for (const Case& c : cases) {
    Harness h;
    quiet_match(c.players);
    G().gNome1 = names[0], G().gNome2 = names[1], G().gNome3 = names[2], G().gNome4 = names[3];
    G().gPontos1 = G().gPontos2 = G().gPontos3 = G().gPontos4 = 1250000;
    h.enter(c.room);
    h.step();
    Entity* box = h.runtime().find(c.box);
    ASSERT_NE(box, nullptr) << c.box;
    double l, t, r, b;
    ASSERT_TRUE(box->mask_box(l, t, r, b));
    for (int k = 0; k < c.players; ++k) {
      auto found = h.renderer.find("text", names[k]);
      ASSERT_FALSE(found.empty()) << c.players << " players, name " << k + 1;
      const DrawCall& d = found[0];
      // A name too wide for its box is drawn with a smaller xscale, so the measured width has to
      // be scaled to find where the lettering ends.
      double right = d.x + string_width(d.font, names[k]) * d.xscale;
      // The boxes of a room are alike in width.
      EXPECT_LE(right, r) << c.players << " players, name " << k + 1;
      // b is the lower edge of player 1's box; the other names stand in boxes further down, so
      // only the first can be held against it.
      if (k == 0) {
        EXPECT_LE(d.y + string_height(d.font, names[k]) * d.yscale, b);
      }
    }
    // A name that fits keeps the font's own size.
    G().gNome1 = "Ana";
    h.step();
    auto ana = h.renderer.find("text", "Ana");
    ASSERT_FALSE(ana.empty());
    EXPECT_EQ(ana[0].xscale, 1);
  }
}

TEST(WheelRoomLayout, TheMascotClearsTheBoxesAndButtons) {
  struct Case {
    const char* room;
    int players;
  };
  const Case cases[] = {{"jogo1", 1}, {"jogo1", 2}, {"jogo", 2}, {"jogo", 3}, {"jogo", 4}};
  // The whole picture an entity draws, scaled.
  auto picture = [](const Entity& e, double& l, double& t, double& r, double& b) {
    const SpriteDef* d = sprite_find(e.sprite_index);
    if (!d) return false;
    // x and y mark the sprite's origin, not its corner, so the scaled origin offset is taken off
    // first to get the left and top edges.
    l = e.x - d->xorig * e.image_xscale, t = e.y - d->yorig * e.image_yscale;
    r = l + d->width * e.image_xscale, b = t + d->height * e.image_yscale;
    return true;
  };
  const char* others[] = {
      "obj_btn_parar",         "obj_btn_salvar_sair",   "obj_btn_video1",
      "obj_box_jogador1",      "obj_box_jogador2",      "obj_box_jogador_peq_1",
      "obj_box_jogador_peq_2", "obj_box_jogador_peq_3", "obj_box_jogador_peq_4"};
  for (const Case& c : cases) {
    Harness h;
    quiet_match(c.players);
    h.enter(c.room);
    h.step();
    std::string what = std::string(c.room) + " with " + std::to_string(c.players);
    Entity* mascot = find_exact("obj_porco");
    ASSERT_NE(mascot, nullptr) << what;
    double ml, mt, mr, mb;
    ASSERT_TRUE(picture(*mascot, ml, mt, mr, mb)) << what;
    for (const char* k : others) {
      Entity* e = find_exact(k);
      // No room has the whole list: the large and small boxes, for instance, depend on the number
      // of players.
      if (!e) continue;
      double l, t, r, b;
      ASSERT_TRUE(picture(*e, l, t, r, b)) << k;
      // The comparisons are strict, so pictures that merely share an edge do not count as
      // overlapping.
      bool overlap = ml < r && l < mr && mt < b && t < mb;
      EXPECT_FALSE(overlap) << what << ": the mascot covers " << k;
    }
  }
}

// The player boxes show their whole rim on the screen, whatever the player
// count and the room, and only the active player's box is highlighted.
TEST(WheelRoomDrawing, PlayerBoxesStayOnTheScreen) {
  struct Case {
    int players;
    const char* room;
    const char* mode;
  };
  const Case cases[] = {{1, "jogo1", "classico"}, {2, "jogo1", "classico"}, {1, "jogo", "classico"},
                        {2, "jogo", "classico"},  {3, "jogo", "classico"},  {4, "jogo", "classico"},
                        {2, "jogo_online", "ia"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " with " + std::to_string(c.players));
    Harness h;
    quiet_match(c.players, c.mode);
    // Makes the last player active, so the one lit box must carry the number c.players.
    G().gJogadorAtivo = c.players;
    h.enter(c.room);
    h.step();
    int boxes = 0, lit = 0;
    for (Entity* e : h.runtime().all<Entity>()) {
      const int player = box_player(*e);
      // 0 stands for an entity that is not a player box.
      if (!player) continue;
      ++boxes;
      lit += e->image_index == 1;
      EXPECT_EQ(e->image_index == 1, player == c.players) << e->kind();
      const SpriteDef* d = sprite_find(e->sprite_index);
      ASSERT_NE(d, nullptr) << e->sprite_index;
      // The plain and the highlighted picture can differ in outline, so each frame is measured.
      // Only pixels with some alpha count; a transparent margin may reach past the screen.
      for (int frame = 0; frame < d->frames; ++frame) {
        SpriteImage img = sprite_image(e->sprite_index, frame);
        ASSERT_FALSE(img.placeholder);
        double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
        for (int py = 0; py < img.image->height(); ++py)
          for (int px = 0; px < img.image->width(); ++px)
            if (img.image->alpha_at(px, py) > 0) {
              x1 = std::min(x1, e->x + (px - d->xorig) * e->image_xscale);
              // px + 1 is the far edge of the pixel; with px alone the box would measure one
              // scaled pixel too small on the right, and likewise at the bottom.
              x2 = std::max(x2, e->x + (px + 1 - d->xorig) * e->image_xscale);
              y1 = std::min(y1, e->y + (py - d->yorig) * e->image_yscale);
              y2 = std::max(y2, e->y + (py + 1 - d->yorig) * e->image_yscale);
            }
        EXPECT_GE(x1, 0) << e->kind();
        EXPECT_GE(y1, 0) << e->kind();
        EXPECT_LE(x2, 1366) << e->kind();
        EXPECT_LE(y2, 768) << e->kind();
      }
    }
    EXPECT_EQ(boxes, std::max(c.players, 1));
    EXPECT_EQ(lit, 1);
  }
}
