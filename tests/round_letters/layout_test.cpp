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
  Box r = painted(*robot);
  ASSERT_LT(r.x1, r.x2);
  // Drawn at its scale about its anchor.
  const double k = robot->image_xscale;
  r = {robot->x + (r.x1 - robot->x) * k, robot->y + (r.y1 - robot->y) * k,
       robot->x + (r.x2 - robot->x) * k, robot->y + (r.y2 - robot->y) * k};
  EXPECT_LE(r.x2, 1366);
  int cells = 0;
  for (auto& c : h.renderer.calls)
    if (c.op == "sprite" && c.name == "spr_branco") {
      ++cells;
      EXPECT_FALSE(painted("spr_branco", c.x, c.y).meets(r)) << "cell at " << c.x << ", " << c.y;
    }
  EXPECT_GT(cells, 40);
}
