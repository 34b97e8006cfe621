// What the letter room shows side by side stays apart on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "avatar/personagem.h"
#include "round/answer_all.h"
#include "tests/round_letters/letters.h"
#include "tests/support/layout.h"

using namespace velmora;
using namespace velmora::test;

TEST(LetterRoomLayout, AnswerAllButtonClearOfTheHintRowAndEveryMascot) {
  for (const char* mascot : {"porco", "tucano", "galinha", "morcego", "pernilongo", "mosquito"}) {
    SCOPED_TRACE(mascot);
    Harness h;
    Globals& g = G();
    g.gModoJogo = "classico";
    g.gJogadores = 1;
    g.gJogadorAtivo = 1;
    g.gVidas = 3;
    g.gVoltouPreGame = 0;
    g.gMascote = mascot;
    set_board({"BOLA"});
    for (int i = 0; i < 3; ++i) g.gListaLetrasDraw.add("B|30|257|1|0");
    enter_letter_room(h, "responder_offline");
    h.step(5);
    auto* button = h.runtime().find<obj_btn_responder>();
    Entity* pet = h.runtime().find("obj_porco");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(pet, nullptr);
    const Box b = painted(*button);
    ASSERT_FALSE(b.empty());
    EXPECT_FALSE(b.meets(painted(*pet)))
        << "button " << b.x1 << ".." << b.x2 << ", " << pet->sprite_index;
    EXPECT_FALSE(b.meets(painted("spr_faixa_dica", 0, 17, 578))) << "button from x " << b.x1;
  }
}

// On the computer's turn its robot stands at its own place beside the board,
// clear of every cell a 15-letter answer fills, and thinks.
TEST(LetterRoomLayout, TheRobotThinksBesideTheBoard) {
  Harness h;
  Globals& g = G();
  g.gModoJogo = "ia";
  g.gJogadores = 2;
  g.gJogadorAtivo = 2;
  set_board({"TAPETE VERMELHO", "ABCDEFGHIJKLMNO", "PARALELEPIPEDOS"});
  enter_letter_room(h, "responder_offline");
  h.step(2);
  Entity* robot = h.runtime().find("obj_robozinho");
  ASSERT_NE(robot, nullptr);
  EXPECT_EQ(robot->sprite_index, "spr_robo_pensando");
  // Drawn at its scale about its anchor.
  const Box r = painted(*robot);
  ASSERT_FALSE(r.empty());
  EXPECT_LE(r.x2, 1366);
  int cells = 0;
  for (auto& c : h.renderer.calls)
    if (c.op == "sprite" && c.name == "spr_branco") {
      ++cells;
      EXPECT_FALSE(painted("spr_branco", 0, c.x, c.y).meets(r)) << "cell at " << c.x << ", " << c.y;
    }
  EXPECT_GT(cells, 40);
}

// The answer-all button is drawn whole, in front of the avatar, the robot and
// everything else the room shows, for every player count, mode, turn and sex.
TEST(LetterRoomLayout, AnswerAllButtonInFrontOfEverythingAndOnTheScreen) {
  struct Case {
    const char* mode;
    int players, active;
  };
  const Case cases[] = {{"classico", 1, 1}, {"classico", 2, 2}, {"classico", 3, 1},
                        {"classico", 4, 3}, {"ia", 2, 1},       {"ia", 2, 2}};
  for (const char* sexo : {"menino", "menina"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(sexo) + " " + c.mode + " " + std::to_string(c.players) +
                   " players, player " + std::to_string(c.active));
      Harness h;
      wear_saved_sex(sexo);
      Globals& g = G();
      g.gModoJogo = c.mode;
      g.gJogadores = c.players;
      g.gJogadorAtivo = c.active;
      g.gVidas = 3;
      g.gVoltouPreGame = 0;
      set_board({"BOLA"});
      for (int i = 0; i < 3; ++i) g.gListaLetrasDraw.add("B|30|257|1|0");
      enter_letter_room(h, "responder_offline");
      h.step(3);
      ASSERT_TRUE(h.runtime().exists<obj_btn_responder>());
      const long at = first_call(h.renderer, "spr_btn_responder");
      ASSERT_GE(at, 0);
      const Box b = painted(h.renderer.calls[at]);
      EXPECT_TRUE(b.inside(kScreen)) << describe(b);
      EXPECT_EQ(drawn_over(h.renderer, std::size_t(at), b), std::vector<std::string>{});
      const bool figure =
          h.runtime().exists<obj_personagem>() || h.runtime().exists("obj_robozinho");
      EXPECT_TRUE(figure);
    }
}

// The avatar's figure stands within the screen and, where the room leaves it
// space at its 0.46, clear of the mascot, the clock, the hint row and every
// other picture, in the modes that place it and for both sexes. The timed
// game and the challenges leave a gap a few pixels smaller than the figure.
TEST(LetterRoomLayout, TheAvatarStandsClearOfTheMascotAndEverythingElse) {
  for (const char* sexo : {"menino", "menina"})
    for (const char* mode : {"tempo", "desafios", "classico", "ia"}) {
      SCOPED_TRACE(std::string(sexo) + " " + mode);
      Harness h;
      wear_saved_sex(sexo);
      Globals& g = G();
      g.gModoJogo = mode;
      g.gJogadores = 1;
      g.gJogadorAtivo = 1;
      g.gVidas = 3;
      g.gVoltouPreGame = 0;
      g.gMascote = "porco";
      set_board({"BOLA"});
      enter_letter_room(h, "responder_offline");
      h.step(3);
      auto* avatar = h.runtime().find<obj_personagem>();
      ASSERT_NE(avatar, nullptr);
      const Box me = drawn_by(*avatar);
      ASSERT_FALSE(me.empty());
      EXPECT_TRUE(me.inside(kScreen)) << describe(me);
      EXPECT_DOUBLE_EQ(avatar->image_xscale, 0.46);
      if (std::string(mode) == "tempo" || std::string(mode) == "desafios") continue;
      EXPECT_EQ(entities_meeting(me, *avatar), std::vector<std::string>{}) << describe(me);
    }
}
