// The prize wheel on its own: the sector table, turning and the wrap, the
// stop and what each sector does, and its painted sectors against the table.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "round/robot.h"
#include "round/wheel.h"
#include "startup/globals.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;
using velmora::test::set_sound;

namespace {

// A bare room: the wheel, and the controller only when asked for.
void enter_bare(Harness& h, bool controller) {
  RoomDef d;
  d.name = controller ? "teste_roda_controle" : "teste_roda";
  d.layout = {{"obj_roda", 683, 384, nullptr}};
  if (controller) d.layout.push_back({"obj_controll", 0, 0, nullptr});
  h.runtime().room_register(d);
  h.enter(d.name);
}

void quiet_match(int players) {
  Globals& g = G();
  g.gJogadores = players;
  g.gJogadorAtivo = 1;
  g.gModoJogo = "classico";
  g.gMascote = "porco";
  g.gPiggy = "nao";
  set_sound(false);
  g.gSortea = 0;
}

obj_roda* wheel(Harness& h) { return h.runtime().find<obj_roda>(); }

// Turns the wheel from `angle` by one frame of a tiny force, so that it stops
// at angle + 0.5 in the next frame and reads that sector there.
void land_at(Harness& h, double angle) {
  obj_roda* r = wheel(h);
  r->image_angle = angle;
  r->rotateForce = 0.5;
  h.step();  // turns
  h.step();  // stops and reads
}

}  // namespace

TEST(SectorTable, BoundsAndWrap) {
  struct Case {
    double p;
    int value;
  };
  const Case cases[] = {
      {0, 500},     {0.71, 500},  {0.72, 400},  {2.21, 400},       {2.22, 300},       {3.71, 300},
      {3.72, 0},    {5.21, 0},    {5.22, 200},  {6.71, 200},       {6.72, 400},       {8.21, 400},
      {8.22, 200},  {9.71, 200},  {9.72, 300},  {11.21, 300},      {11.22, 100},      {12.71, 100},
      {12.72, 200}, {14.21, 200}, {14.22, 500}, {360.3 / 24, 500}, {360.7 / 24, 500},
  };
  for (const Case& c : cases) EXPECT_EQ(sector_value(c.p), c.value) << "p = " << c.p;
}

TEST(PrizeWheel, AnAngleAbove360StartsAgainFromZeroBeforeTheTurn) {
  Harness h;
  quiet_match(1);
  enter_bare(h, false);
  struct Case {
    double start, force, after;
  };
  // Above 360 the excess is dropped; exactly 360 is not above it.
  const Case cases[] = {{379, 10, 10}, {360.5, 3, 3}, {360, 5, 365}, {120, 8, 128}};
  for (const Case& c : cases) {
    obj_roda* r = wheel(h);
    r->image_angle = c.start;
    r->rotateForce = c.force;
    h.step();
    EXPECT_DOUBLE_EQ(wheel(h)->image_angle, c.after) << c.start;
    EXPECT_NEAR(wheel(h)->rotateForce, c.force - 0.7, 1e-9);
    wheel(h)->rotateForce = 0;
    wheel(h)->spinning = 0;  // next case from rest
  }
}

TEST(PrizeWheel, OneSpinFrameByFrame) {
  Harness h;
  quiet_match(1);
  G().gPontos1 = 2400;
  enter_bare(h, false);
  const double force = 30;
  // The turn of each frame, with the wrap rule applied at the start of a frame.
  std::vector<double> angles;
  double a = 0;
  for (double f = force; f > 0; f -= 0.7) {
    if (a > 360) a = 0;
    a += f;
    angles.push_back(a);
  }
  ASSERT_EQ(angles.size(), 43u);  // 30, 29.3, ... 0.6
  wheel(h)->rotateForce = force;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    h.step();
    obj_roda* r = wheel(h);
    ASSERT_NEAR(r->image_angle, angles[i], 1e-9) << "frame " << i + 1;
    EXPECT_EQ(r->spinning, 1);
    EXPECT_EQ(r->result, 0);
  }
  // The stop frame: no turn, the sector read once.
  double last = angles.back();
  // 657.9 degrees of travel, less the 376.5 reached after 15 frames, which
  // the wrap drops whole at the start of frame 16.
  EXPECT_NEAR(last, 281.4, 1e-6);
  h.step();
  EXPECT_EQ(h.room(), "responder_offline");  // 281.4 / 24 = 11.725: the 100 sector
  EXPECT_EQ(G().gValorLetra, 100);
}

TEST(PrizeWheel, StopsOnlyWhileFree) {
  Harness h;
  quiet_match(1);
  enter_bare(h, false);
  obj_roda* r = wheel(h);
  r->liberado = 0;
  r->rotateForce = 20;
  h.step(10);
  r = wheel(h);
  EXPECT_EQ(r->image_angle, 0);  // frozen: the force waits
  EXPECT_EQ(r->rotateForce, 20);
  EXPECT_EQ(r->spinning, 0);
  r->free_after(5);  // as the taunt picker does when it closes
  h.step(4);
  EXPECT_EQ(wheel(h)->image_angle, 0);
  h.step();
  EXPECT_EQ(wheel(h)->liberado, 1);
  EXPECT_DOUBLE_EQ(wheel(h)->image_angle, 20);  // it turns in the frame it is freed
}

TEST(PrizeWheel, ValueSectorsSetTheLetterValueAndOpenTheLetterRoom) {
  struct Case {
    double angle;  // stops at angle + 0.5
    std::string mascote;
    double valor;
    int frames_to_room;  // 0 = at once
    bool plus250;
  };
  const Case cases[] = {
      {200, "porco", 200, 0, false},   {60, "porco", 300, 0, false},
      {0, "porco", 500, 5, false},     {285, "mosquito", 350, 30, true},
      {350, "mosquito", 750, 5, true},
  };
  for (const Case& c : cases) {
    Harness h;
    quiet_match(1);
    G().gMascote = c.mascote;
    enter_bare(h, false);
    h.engine().recorder.played.clear();
    land_at(h, c.angle);
    EXPECT_EQ(G().gValorLetra, c.valor) << c.angle << " " << c.mascote;
    if (c.frames_to_room == 0) {
      EXPECT_EQ(h.room(), "responder_offline");
      continue;
    }
    EXPECT_EQ(h.room(), "teste_roda");
    EXPECT_EQ(h.runtime().count<obj_250_pontos>(), c.plus250 ? 1u : 0u);
    int waited = 0;
    if (c.plus250) {
      auto* p = h.runtime().find<obj_250_pontos>();
      EXPECT_EQ(p->x, 816);
      EXPECT_EQ(p->y, 210);
      EXPECT_EQ(h.engine().recorder.played,
                std::vector<std::string>{"snd_coin"});  // sound off all the same
      h.step();
      ++waited;
      EXPECT_EQ(h.runtime().find<obj_250_pontos>()->y, 206);
    }
    for (; waited < c.frames_to_room - 1; ++waited) h.step();
    EXPECT_EQ(h.room(), "teste_roda");
    h.step();
    EXPECT_EQ(h.room(), "responder_offline");
  }
}

TEST(PrizeWheel, SpecialSectorCostsOnePlayer1500NotBelowZero) {
  for (double start : {1000.0, 2400.0, 1500.0}) {
    Harness h;
    quiet_match(1);
    G().gPontos1 = start;
    enter_bare(h, false);
    land_at(h, 100);
    EXPECT_EQ(G().gPontos1, std::max(0.0, start - 1500));
    EXPECT_EQ(wheel(h)->result, -100);
    EXPECT_EQ(wheel(h)->liberado, 1);  // sound off: no lock
    EXPECT_EQ(h.room(), "teste_roda");
    EXPECT_EQ(G().gJogadorAtivo, 1);
  }
}

TEST(PrizeWheel, SpecialSectorWithSoundLocksTheWheelSixteenFrames) {
  Harness h;
  quiet_match(1);
  G().gSom = 1;
  G().gPontos1 = 2000;
  enter_bare(h, true);
  h.engine().recorder.played.clear();
  land_at(h, 100);
  EXPECT_EQ(G().gPontos1, 500);
  obj_roda* r = wheel(h);
  EXPECT_EQ(r->liberado, 0);
  r->rotateForce = 25;  // a swipe during the lock waits in the wheel
  for (int i = 1; i <= 15; ++i) {
    h.step();
    EXPECT_EQ(wheel(h)->liberado, 0) << i;
    EXPECT_EQ(wheel(h)->image_angle, 100.5) << i;
  }
  auto& played = h.engine().recorder.played;
  EXPECT_EQ(std::count(played.begin(), played.end(), "snd_perdeu_tudo"), 1);
  h.step();
  EXPECT_EQ(wheel(h)->liberado, 1);
  EXPECT_DOUBLE_EQ(wheel(h)->image_angle, 125.5);  // turns in the frame it is free
}

TEST(PrizeWheel, TheChickenSpinsOnInsteadOfLosing) {
  Harness h;
  quiet_match(1);
  G().gMascote = "galinha";
  G().gSom = 1;
  G().gPontos1 = 2000;
  enter_bare(h, true);
  h.engine().recorder.played.clear();
  land_at(h, 100);
  obj_roda* r = wheel(h);
  EXPECT_EQ(G().gPontos1, 2000);
  EXPECT_EQ(r->liberado, 1);
  EXPECT_GE(r->rotateForce, 5.016);
  EXPECT_LE(r->rotateForce, 8.756);
  double before = r->image_angle;
  h.step();
  EXPECT_GT(wheel(h)->image_angle, before);
  for (auto& s : h.engine().recorder.played) EXPECT_NE(s, "snd_perdeu_tudo");
}

TEST(PrizeWheel, SpecialSectorPassesTheTurnAndMovesTheArrow) {
  struct Case {
    int players, active, next;
    std::string room;
    double ax, ay;
  };
  const Case cases[] = {
      {3, 3, 1, "jogo", 435, 43},   {3, 1, 2, "jogo", 429, 220}, {4, 3, 4, "jogo", 429, 580},
      {2, 1, 2, "jogo1", 615, 406}, {2, 2, 1, "jogo1", 615, 26}, {2, 1, 2, "jogo_online", 648, 406},
  };
  for (const Case& c : cases) {
    Harness h;
    quiet_match(c.players);
    G().gJogadorAtivo = c.active;
    G().gPontos1 = 1000, G().gPontos2 = 2000, G().gPontos3 = 3000;
    h.enter(c.room);
    land_at(h, 100);
    EXPECT_EQ(G().gJogadorAtivo, c.next) << c.room << " " << c.players;
    EXPECT_EQ(wheel(h)->result, 0);
    auto arrows = h.runtime().all<obj_arrow>();
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->x, c.ax);
    EXPECT_EQ(arrows[0]->y, c.ay);
    EXPECT_EQ(G().gPontos1, 1000);
    EXPECT_EQ(G().gPontos2, 2000);
    EXPECT_EQ(G().gPontos3, 3000);
    EXPECT_EQ(h.room(), c.room);
  }
}

TEST(PrizeWheel, PassWithSoundLocksThirtyOneFramesAndPlaysAPassSound) {
  Harness h;
  quiet_match(3);
  G().gSom = 1;
  h.enter("jogo");
  h.engine().recorder.played.clear();
  land_at(h, 100);
  for (int i = 0; i <= 30; ++i) {
    EXPECT_EQ(wheel(h)->liberado, 0) << i;
    h.step();
  }
  EXPECT_EQ(wheel(h)->liberado, 1);
  int passes = 0;
  for (auto& s : h.engine().recorder.played)
    passes += s == "snd_passa_vez_1" || s == "snd_passa_vez_2";
  EXPECT_EQ(passes, 1);
}

TEST(PrizeWheel, ThePassNamesTheComputerSideForTheRobot) {
  struct Case {
    std::string room;
    int active;
    std::string acao;
    int robot_timer;  // -1: no robot in the room
  };
  const Case cases[] = {{"jogo1", 2, "errou", obj_robozinho::kDesanimar},
                        {"jogo1", 1, "esperando", obj_robozinho::kEsperar},
                        {"jogo_online", 2, "passou", -1},
                        {"jogo_online", 1, "advPassou", -1}};
  for (const Case& c : cases) {
    Harness h;
    quiet_match(2);
    G().gModoJogo = "ia";
    G().gJogadorAtivo = c.active;
    h.enter(c.room);
    // Keep the computer's own spin out of the way.
    h.runtime().find<obj_controll>()->alarm[obj_controll::kGiroComputador] = 1000;
    land_at(h, 100);
    EXPECT_EQ(G().gAcaoRobo, c.acao);
    auto* robo = h.runtime().find<obj_robozinho>();
    if (c.robot_timer < 0) {
      EXPECT_EQ(robo, nullptr);
      continue;
    }
    ASSERT_NE(robo, nullptr);
    EXPECT_EQ(robo->alarm[c.robot_timer], 5);
    h.step(5);
    if (c.robot_timer == obj_robozinho::kDesanimar)
      EXPECT_EQ(robo->sprite_index, "spr_robo_errou2");
    else
      EXPECT_TRUE(robo->sprite_index == "spr_robo1" || robo->sprite_index == "spr_robo2");
  }
}

namespace {
// Hue in degrees; shading a colour towards white or black keeps it.
double hue(Color c) {
  double r = color_r(c), g = color_g(c), b = color_b(c);
  double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  if (d == 0) return -1;
  double h = mx == r ? std::fmod((g - b) / d + 6, 6) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
  return h * 60;
}
double hue_gap(double a, double b) {
  double d = std::fabs(a - b);
  return std::min(d, 360 - d);
}
// Which sector a painted pixel belongs to, by its colour: -1 when it is no fill.
int sector_of_pixel(Color px) {
  int mx = std::max({color_r(px), color_g(px), color_b(px)});
  if (mx < 90) return kSpecialSector;  // the dark one
  if (hue(px) < 0) return -1;
  int best = -1;
  double gap = 1e9;
  for (int s = 0; s < kSectors; ++s) {
    if (s == kSpecialSector) continue;
    double g = hue_gap(hue(px), hue(sector_color(s)));
    if (g < gap) gap = g, best = s;
  }
  return gap < 6 ? best : -1;
}
}  // namespace

TEST(WheelArt, TheSectorUnderThePointerIsTheOneTheTableGives) {
  Harness h;  // fonts and sprites registered
  const SpriteDef* d = sprite_find("spr_roda");
  ASSERT_NE(d, nullptr);
  for (int face = 0; face < 2; ++face) {
    Canvas c(d->width, d->height);
    c.clear();
    d->paint(c, face);
    int checked = 0;
    for (double angle = 0; angle <= 360.7; angle += 0.25) {
      int expect = sector_at(angle / 24);
      // Skip the spokes and pegs drawn on the bounds.
      double from_bound = std::fmod(angle - kFirstBound + 720, kSectorDegrees);
      if (from_bound < 5.5 || from_bound > kSectorDegrees - 5.5) continue;
      // The pointer stands at the top; with the image turned by `angle`
      // counter-clockwise it points at image angle 90 - angle. The two radii
      // lie inside and outside the labels.
      double t = (90 - angle) * M_PI / 180;
      for (double r : {66.0, kWheelRadius - 6.0}) {
        int px = int(std::lround(d->xorig + r * std::cos(t))),
            py = int(std::lround(d->yorig - r * std::sin(t)));
        Color got = c.color_at(px, py);
        EXPECT_EQ(sector_of_pixel(got), expect)
            << "face " << face << " angle " << angle << " r " << r << " rgb " << color_r(got) << ","
            << color_g(got) << "," << color_b(got);
        ++checked;
      }
    }
    EXPECT_GT(checked, 1500);
  }
}

// Every pose of the robot stays inside its picture: nothing is cut at an edge.
TEST(RobotArt, EveryPoseKeepsClearOfThePictureEdges) {
  Harness h;
  for (const char* name : {"spr_robo1", "spr_robo2", "spr_robo_acertou1", "spr_robo_acertou2",
                           "spr_robo_errou1", "spr_robo_errou2"}) {
    for (int f = 0; f < sprite_get_number(name); ++f) {
      SpriteImage img = sprite_image(name, f);
      ASSERT_FALSE(img.placeholder) << name;
      const Canvas& c = *img.image;
      int touching = 0;
      for (int x = 0; x < c.width(); ++x)
        touching += c.alpha_at(x, 0) > 0 || c.alpha_at(x, c.height() - 1) > 0;
      for (int y = 0; y < c.height(); ++y)
        touching += c.alpha_at(0, y) > 0 || c.alpha_at(c.width() - 1, y) > 0;
      EXPECT_EQ(touching, 0) << name << " frame " << f;
    }
  }
}
