// What the letter room shows side by side stays apart on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/canvas.h"
#include "platform/sprites.h"
#include "round/answer_all.h"
#include "tests/round_letters/letters.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// The painted pixels of a sprite's frames, as a box in room coordinates.
struct Box {
  double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
  bool meets(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

Box painted(const std::string& sprite, double x, double y) {
  const SpriteDef* d = sprite_find(sprite);
  Box b;
  if (!d || !d->paint) return b;
  for (int frame = 0; frame < d->frames; ++frame) {
    Canvas c(d->width, d->height);
    d->paint(c, frame);
    for (int py = 0; py < d->height; ++py)
      for (int px = 0; px < d->width; ++px)
        if (c.alpha_at(px, py) > 0) {
          b.x1 = std::min(b.x1, x - d->xorig + px);
          b.x2 = std::max(b.x2, x - d->xorig + px + 1);
          b.y1 = std::min(b.y1, y - d->yorig + py);
          b.y2 = std::max(b.y2, y - d->yorig + py + 1);
        }
  }
  return b;
}

Box painted(const Entity& e) { return painted(e.sprite_index, e.x, e.y); }

}  // namespace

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
    ASSERT_LT(b.x1, b.x2);
    EXPECT_FALSE(b.meets(painted(*pet)))
        << "button " << b.x1 << ".." << b.x2 << ", " << pet->sprite_index;
    EXPECT_FALSE(b.meets(painted("spr_faixa_dica", 17, 578))) << "button from x " << b.x1;
  }
}

// The computer's robot stands where the longest rows end; the cells and their
// letters must stay readable over it.
TEST(LetterRoomLayout, TheRobotStandsBehindTheBoard) {
  Harness h;
  Globals& g = G();
  g.gModoJogo = "ia";
  g.gJogadores = 2;
  g.gJogadorAtivo = 2;
  set_board({"TAPETE VERMELHO"});
  enter_letter_room(h, "responder_offline");
  h.step(2);
  Entity* robot = h.runtime().find("obj_robozinho");
  ASSERT_NE(robot, nullptr);
  const Box r = painted(*robot);
  int covered = 0, robot_at = -1, first_cell = -1;
  const auto& calls = h.renderer.calls;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].op != "sprite") continue;
    if (calls[i].name == robot->sprite_index && robot_at < 0) robot_at = int(i);
    if (calls[i].name == "spr_branco") {
      if (first_cell < 0) first_cell = int(i);
      covered += painted("spr_branco", calls[i].x, calls[i].y).meets(r);
    }
  }
  ASSERT_GT(covered, 0) << "the case needs a cell under the robot";
  ASSERT_GE(robot_at, 0);
  EXPECT_LT(robot_at, first_cell) << "the robot is drawn over the cells";
}
