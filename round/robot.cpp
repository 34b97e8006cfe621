/*
 * Draws the computer's robot from a few pose numbers and lets one entity switch between the
 * resulting animations. A pose function turns a frame number into a RobotPose, paint_robot() turns
 * that into shapes, and register_robot_sprite() ties the two together under a sprite name. The
 * entity then works by sprite name: create() picks one from gAcaoRobo, think() starts a wait that
 * step() ends, and the alarms set after a pass replace whatever was showing. The wheel's pointer,
 * its ring of bulbs and two turning display wheels are drawn and registered here as well.
 */
#include "round/robot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/sprites.h"
#include "round/wheel.h"
#include "round/wheel_art.h"
#include "startup/artkit.h"
#include "startup/globals.h"

namespace velmora {

// --- the robot figure -------------------------------------------------------------

namespace {

enum class Eyes { round, blink, happy, cross, sad };

// The defaults are a neutral pose; each pose function starts from a fresh one and changes just
// what differs. Nothing is carried over between frames, so a frame can be painted on its own and
// in any order.
struct RobotPose {
  double bob = 0;                 // px, negative = up
  double tilt = 0;                // head offset sideways
  double arm_l = 15, arm_r = 15;  // degrees from hanging down, outwards
  Eyes eyes = Eyes::round;
  double look = 0;  // eyes' offset sideways
  Color screen = pal::cyan;
  double slump = 0;  // 0 upright .. 1 slumped
  bool light = true;
  int mouth = 0;  // 0 flat, 1 smile, -1 frown
};

const Color kSteel = make_color_rgb(0xB8, 0xC4, 0xD6);
const Color kFace = make_color_rgb(0x10, 0x20, 0x3A);

// Paints a dark shape 3 px larger on each side, then the fill over it. The corner radius grows by
// the same 3 px, so the border keeps its width around the corners.
void outlined_rrect(Canvas& c, double x1, double y1, double x2, double y2, double r,
                    const Paint& fill) {
  c.round_rect(x1 - 3, y1 - 3, x2 + 3, y2 + 3, r + 3, solid(pal::stage_dark));
  c.round_rect(x1, y1, x2, y2, r, fill);
}

// Paints from back to front, so that later parts cover the joints of earlier ones. The horizontal
// centre follows the canvas, but the heights are fixed numbers for the 150 px picture and would
// not follow another sprite size.
void paint_robot(Canvas& c, const RobotPose& p) {
  const double cx = c.width() / 2.0;
  const double b = p.bob;
  const double hy = b + p.slump * 14;  // the head sinks as the robot slumps
  // Arms behind the body.
  auto arm = [&](double sx, double sy, double a, int side) {
    // The angle opens from straight down towards the arm's own side: 15 degrees puts the hand 8 px
    // out and 31 px below the shoulder, 150 degrees puts it 16 px out and 28 px above.
    double t = a * M_PI / 180, len = 32;
    double ex = sx + side * std::sin(t) * len, ey = sy + std::cos(t) * len;
    c.line(sx, sy, ex, ey, 11, solid(pal::stage_dark));
    c.line(sx, sy, ex, ey, 6, solid(shade(kSteel, -0.2)));
    c.circle(ex, ey, 9, solid(pal::stage_dark));
    c.circle(ex, ey, 6, solid(pal::orange));
  };
  arm(cx - 28, 88 + b, p.arm_l, -1);
  arm(cx + 28, 88 + b, p.arm_r, 1);
  // Tread and wheels.
  outlined_rrect(c, cx - 26, 124 + b * 0.3, cx + 26, 140, 7,
                 vgrad(shade(pal::stage_violet, 0.2), pal::stage_violet, 124, 140));
  // The lower parts take a shrinking share of the bob: 0.5 at the body's lower edge, 0.3 at the
  // tread's top, 0.15 here, none at the tread's bottom. At a bob of -7 the body's top rises 7 px
  // but its lower edge 3.5, so the robot stretches and stays on the ground.
  for (double wx : {cx - 14, cx, cx + 14})
    c.circle(wx, 133 + b * 0.15, 4, solid(shade(kSteel, 0.3)));
  // Body with its chest light.
  outlined_rrect(c, cx - 30, 78 + b, cx + 30, 124 + b * 0.5, 10,
                 vgrad(shade(kSteel, 0.35), shade(kSteel, -0.25), 78 + b, 124));
  c.round_rect(cx - 18, 88 + b, cx + 18, 108 + b, 5, solid(kFace));
  c.circle(cx - 8, 98 + b, 4, solid(p.light ? pal::gold : shade(pal::gold, -0.6)));
  c.circle(cx + 8, 98 + b, 4, solid(p.light ? shade(pal::red, 0.2) : shade(pal::red, -0.6)));
  // Neck, antenna and head.
  c.rect(cx - 7, 70 + hy, cx + 7, 80 + b, solid(shade(kSteel, -0.35)));
  // The antenna shortens at the top of a jump so its ball stays inside the picture.
  double tip_x = cx + p.tilt + p.slump * 14, tip_y = std::max(9.0, 8 + hy + p.slump * 6);
  // Even at rest the tip is held at 9, which leaves the ball of radius 8 a single pixel below the
  // picture's top. At full slump the root is at 38 and the tip at 28, 14 px to the side, so the
  // antenna leans over.
  c.line(cx + p.tilt, 24 + hy, tip_x, tip_y, 7, solid(pal::stage_dark));
  c.line(cx + p.tilt, 24 + hy, tip_x, tip_y, 3, solid(shade(kSteel, -0.2)));
  c.circle(tip_x, tip_y, 8, solid(pal::stage_dark));
  c.circle(tip_x, tip_y, 5.5,
           solid(p.light ? make_color_rgb(0xFF, 0x5A, 0x55) : shade(pal::red, -0.55)));
  // The head's parts from here on hang on hx, so a tilt moves them together while the body stays
  // on cx.
  double hx = cx + p.tilt;
  outlined_rrect(c, hx - 36, 24 + hy, hx + 36, 72 + hy, 14,
                 vgrad(shade(kSteel, 0.45), shade(kSteel, -0.2), 24 + hy, 72 + hy));
  c.circle(hx - 39, 48 + hy, 6, solid(pal::stage_dark));
  c.circle(hx + 39, 48 + hy, 6, solid(pal::stage_dark));
  // The face screen.
  c.round_rect(hx - 28, 31 + hy, hx + 28, 65 + hy, 9, solid(kFace));
  Color e = p.screen;
  for (int side : {-1, 1}) {
    // The look shifts the eyes inside the screen, which ends 28 px from hx: a round eye at 12 with
    // radius 6 and a look of 5 reaches 23 and stays on it.
    double ex = hx + side * 12 + p.look, ey = 44 + hy;
    switch (p.eyes) {
      case Eyes::round:
        c.circle(ex, ey, 6, solid(e));
        c.circle(ex - 2, ey - 2, 2, solid(c_white, 0.8));
        break;
      case Eyes::blink:
        c.line(ex - 6, ey, ex + 6, ey, 3, solid(e));
        break;
      case Eyes::happy:
        c.line(ex - 6, ey + 3, ex, ey - 4, 3, solid(e));
        c.line(ex, ey - 4, ex + 6, ey + 3, 3, solid(e));
        break;
      case Eyes::cross:
        c.line(ex - 5, ey - 5, ex + 5, ey + 5, 3, solid(e));
        c.line(ex - 5, ey + 5, ex + 5, ey - 5, 3, solid(e));
        break;
      case Eyes::sad:
        c.sector(ex, ey - 1, 0, 6, 180, 360, solid(e));
        // The sign of side mirrors the slope, so on both eyes the brow's inner end lies 6 px above
        // its outer end.
        c.line(ex - 7, ey - 5 - side * 3, ex + 7, ey - 5 + side * 3, 2.5, solid(e));
        break;
    }
  }
  double my = 57 + hy;
  if (p.mouth == 1) {
    c.line(hx - 10, my - 2, hx - 4, my + 3, 3, solid(e));
    c.line(hx - 4, my + 3, hx + 4, my + 3, 3, solid(e));
    c.line(hx + 4, my + 3, hx + 10, my - 2, 3, solid(e));
  } else if (p.mouth == -1) {
    c.line(hx - 10, my + 3, hx - 4, my - 1, 3, solid(e));
    c.line(hx - 4, my - 1, hx + 4, my - 1, 3, solid(e));
    c.line(hx + 4, my - 1, hx + 10, my + 3, 3, solid(e));
  } else {
    c.line(hx - 8, my, hx + 8, my, 3, solid(e));
  }
}

// Poses of each animation by frame.
RobotPose robo1(int f) {  // waiting: a slow bob and a blink
  RobotPose p;
  // One sine period spans the 8 frames, so the loop closes without a jump. The body is 2.5 px down
  // at frame 2 and 2.5 px up at frame 6, where the blink falls.
  p.bob = 2.5 * std::sin(f * 2 * M_PI / 8);
  p.eyes = f == 6 ? Eyes::blink : Eyes::round;
  p.light = f < 4;
  return p;
}
RobotPose robo2(int f) {  // waiting: looks around
  RobotPose p;
  // One sine drives both eyes and head, so they turn to the same side together. The right arm
  // lifts during the positive half alone, since max() cuts off the rest.
  double s = std::sin(f * 2 * M_PI / 8);
  p.look = 5 * s;
  p.tilt = 3 * s;
  p.arm_r = 20 + 10 * std::max(0.0, s);
  p.light = f % 2 == 0;
  return p;
}
RobotPose acertou1(int f) {  // hit: jumps with both arms up
  RobotPose p;
  // The absolute value makes two hops out of one period, 7 px high at frames 2 and 6, and keeps
  // the robot from dipping below its rest height.
  p.bob = -7 * std::abs(std::sin(f * M_PI / 4));
  p.arm_l = p.arm_r = 150 + 12 * std::sin(f * 2 * M_PI / 8);
  p.eyes = Eyes::happy;
  p.screen = pal::green;
  p.mouth = 1;
  p.light = true;
  return p;
}
RobotPose acertou2(int f) {  // hit: waves one arm, then the other
  RobotPose p;
  // Not the parity of f: it holds for frames 0, 1, 4 and 5, so the arms change places every two
  // frames.
  bool even = f % 4 < 2;
  p.arm_l = even ? 165 : 100;
  p.arm_r = even ? 100 : 165;
  p.bob = -2 * std::abs(std::sin(f * M_PI / 4));
  p.eyes = Eyes::happy;
  p.screen = pal::green;
  p.mouth = 1;
  p.light = f % 2 == 0;
  return p;
}
RobotPose errou1(int f) {  // miss: shakes its head
  RobotPose p;
  // The shake repeats every 5 frames and the light every 2, so the 10 registered frames are the
  // shortest loop that closes both.
  p.tilt = 5 * std::sin(f * 2 * M_PI / 5);
  p.eyes = Eyes::cross;
  p.screen = make_color_rgb(0xFF, 0x5A, 0x55);
  p.mouth = -1;
  p.arm_l = p.arm_r = 20;
  p.light = f % 2 == 0;
  return p;
}
RobotPose errou2(int f) {  // miss: slumps, frame by frame, and stays so
  RobotPose p;
  // Runs from 0 at frame 0 to 1 at frame 14, so the divisor belongs to the 15 registered frames.
  // The crossed eyes last through frame 4 (0.29), the screen starts to dim at frame 7 (0.5), and
  // the light blinks for the last time at frame 10.
  double t = f / 14.0;
  p.slump = t;
  p.eyes = t < 0.3 ? Eyes::cross : Eyes::sad;
  p.screen = t < 0.5 ? make_color_rgb(0xFF, 0x5A, 0x55)
                     : shade(make_color_rgb(0xFF, 0x5A, 0x55), -0.3 * t);
  p.mouth = -1;
  p.arm_l = p.arm_r = 40 * (1 - t) + 4;
  p.light = t < 0.8 && f % 2 == 0;
  return p;
}

RobotPose pensando(int f) {  // thinking: head to one side, a hand to the chin, eyes up
  RobotPose p;
  // A period of 12 frames, as many as the sprite has. At frame 3 the screen is brightest and the
  // head leans furthest; the blink comes at frame 9, the opposite end of the swing.
  double s = std::sin(f * 2 * M_PI / 12);
  p.tilt = 4 + 2 * s;
  p.look = 4;
  p.arm_r = 150 + 6 * s;  // the hand raised to the chin
  p.arm_l = 12;
  p.bob = -1.5 * std::abs(s);
  p.eyes = f == 9 ? Eyes::blink : Eyes::round;
  // The screen pulses while it works the letter out.
  p.screen = shade(pal::cyan, 0.35 * (0.5 + 0.5 * s));
  p.light = f % 3 != 0;
  return p;
}

// The frame number is all that a pose function receives, so the count passed here has to cover
// whole periods of its sines, or the loop jumps where it restarts.
void register_robot_sprite(const std::string& name, int frames, RobotPose (*pose)(int)) {
  SpriteDef d;
  d.name = name;
  d.width = d.height = 150;
  d.xorig = d.yorig = 75;
  d.frames = frames;
  d.paint = [pose](Canvas& c, int f) { paint_robot(c, pose(f)); };
  sprite_register(d);
}

const char* waiting_sprite() { return irandom_range(0, 1) ? "spr_robo2" : "spr_robo1"; }

}  // namespace

void obj_robozinho::create() {
  depth = -20;
  // Texts other than the two tested below, such as the "esperando" that the wheel sets when the
  // player passes, end in a waiting animation.
  const std::string& a = G().gAcaoRobo;
  bool two = irandom_range(0, 1) == 1;
  if (a == "acertou") {
    sprite_index = two ? "spr_robo_acertou2" : "spr_robo_acertou1";
    image_speed = 0.65;
  } else if (a == "errou") {
    sprite_index = two ? "spr_robo_errou2" : "spr_robo_errou1";
    image_speed = 0.45;
  } else {
    sprite_index = two ? "spr_robo2" : "spr_robo1";
    image_speed = 0.5;
  }
}

// Remembers how many letters have been checked so far. gAcaoRobo may still hold the outcome of an
// earlier turn, so its text alone could not tell step() that this turn's letter is done.
void obj_robozinho::think() {
  sprite_index = "spr_robo_pensando";
  image_index = 0;
  image_speed = 0.4;
  thinking_ = true;
  letters_at_think_ = G().gListaLetras.size();
}

void obj_robozinho::step() {
  // Thinking in the letter room until its letter is checked, then it shows the outcome.
  if (!thinking_ || G().gListaLetras.size() <= letters_at_think_) return;
  const std::string& a = G().gAcaoRobo;
  if (a != "acertou" && a != "errou") return;
  // Cleared so that the outcome starts once; otherwise each later step would put the animation
  // back to frame 0.
  thinking_ = false;
  image_index = 0;
  sprite_index = a == "acertou" ? "spr_robo_acertou1" : "spr_robo_errou1";
  image_speed = a == "acertou" ? 0.65 : 0.45;
}

// The slump has to begin at frame 0, because its frames show a progress and not a cycle. Both
// branches set the speed again, since animation_end() may have left it at 0.
void obj_robozinho::alarm_event(int i) {
  if (i == kDesanimar) {
    sprite_index = "spr_robo_errou2";
    image_index = 0;
    image_speed = 0.45;
  } else if (i == kEsperar) {
    sprite_index = waiting_sprite();
    image_speed = 0.5;
  }
}

void obj_robozinho::animation_end() {
  // The slump plays once and holds its last pose.
  if (sprite_index == "spr_robo_errou2") {
    image_speed = 0;
    // Frame 14 is the last of the 15 and the one with a full slump. It is set explicitly so that
    // the held picture does not depend on where the index stood when the animation ended. This
    // also covers a robot that create() started on this sprite.
    image_index = 14;
  }
}

// --- decorations ------------------------------------------------------------------

void obj_ponteiro1::create() {
  sprite_index = "spr_ponteiro";
  image_speed = 0;
  depth = 30;
}

void obj_roda_luzes1::create() {
  sprite_index = "spr_roda_luzes";
  image_speed = 0.2;
  // The depth lies between the pointer's 30 and the big wheel's 50, so the ring keeps its layer
  // between the two.
  depth = 40;
}

void obj_roda_display::create() {
  sprite_index = "spr_roda_display";
  image_speed = 0;
}
// At 5 degrees a step a full turn takes 72 steps. The angle is left to grow, as no result is read
// from it.
void obj_roda_display::step() { image_angle += 5; }

void obj_roda_no_ads::create() { sprite_index = "spr_roda_no_ads"; }
void obj_roda_no_ads::step() { image_angle += 5; }

namespace {

void paint_bulb(Canvas& c, double x, double y, double r, bool lit) {
  c.circle(x, y, r + 2, solid(pal::stage_dark));
  // The halo goes on after the dark socket and so lightens it too. The bright spot sits 0.3 of the
  // radius up and to the left, which makes a lit bulb look round.
  if (lit) {
    c.circle(x, y, r + 5, solid(c_white, 0.18));
    c.circle(x, y, r,
             radial(c_white, make_color_rgb(0xFF, 0xE0, 0x70), x - r * 0.3, y - r * 0.3, r * 1.3));
  } else {
    c.circle(x, y, r, radial(shade(pal::orange, -0.1), shade(pal::gold_shade, -0.45), x, y, r));
  }
}

// The gold rim around the prize wheel with its chasing bulbs (every third lit).
void paint_lights(Canvas& c, int f) {
  // The ring begins at the wheel's own radius, so this sprite and the wheel's have to share
  // kWheelRadius and be placed on the same centre.
  double cx = c.width() / 2.0, cy = c.height() / 2.0, R = kWheelRadius;
  c.ring(cx, cy, R - 3, R + 27, solid(pal::stage_dark));
  c.ring(cx, cy, R, R + 24,
         vgrad(shade(pal::gold, 0.35), pal::gold_shade, cy - R - 24, cy + R + 24));
  c.ring(cx, cy, R + 10, R + 13, solid(shade(pal::gold_shade, -0.25), 0.6));
  const int n = 30;
  for (int i = 0; i < n; ++i) {
    double a = (90 + i * 360.0 / n) * M_PI / 180;
    // The bulbs sit on the middle of the 24 px gold band. Frame 0 lights bulbs 0, 3, 6 and so on,
    // frame 1 lights 1, 4, 7, so the light moves on by one bulb a frame; 30 is a multiple of 3, so
    // the pattern meets itself without a seam.
    paint_bulb(c, cx + (R + 12) * std::cos(a), cy - (R + 12) * std::sin(a), 6.5, i % 3 == f % 3);
  }
}

void paint_pointer(Canvas& c) {
  double w = c.width();
  // Three nested shapes with the tip downwards. The tips step back further than the sides (76, 69
  // and 58 in the 78 px picture), because the slanted edges would otherwise leave too thin a
  // border near the point.
  std::vector<Pt> outer = {{4, 2}, {w - 4, 2}, {w - 4, 30}, {w / 2, c.height() - 2.0}, {4, 30}};
  c.polygon(outer, solid(pal::stage_dark));
  std::vector<Pt> gold = {{8, 6}, {w - 8, 6}, {w - 8, 29}, {w / 2, c.height() - 9.0}, {8, 29}};
  c.polygon(gold, vgrad(shade(pal::gold, 0.4), pal::gold_shade, 0, c.height()));
  std::vector<Pt> red = {
      {14, 11}, {w - 14, 11}, {w - 14, 28}, {w / 2, c.height() - 20.0}, {14, 28}};
  c.polygon(red, vgrad(shade(pal::red, 0.3), shade(pal::red, -0.3), 0, c.height()));
  c.circle(w / 2, 20, 5, solid(pal::stage_dark));
  c.circle(w / 2, 20, 3.5, solid(shade(pal::gold, 0.5)));
}

}  // namespace

void register_robot() {
  Runtime::register_kind<obj_robozinho>();
  Runtime::register_kind<obj_ponteiro1>();
  Runtime::register_kind<obj_roda_luzes1>();
  Runtime::register_kind<obj_roda_display>();
  Runtime::register_kind<obj_roda_no_ads>();

  register_robot_sprite("spr_robo1", 8, robo1);
  register_robot_sprite("spr_robo2", 8, robo2);
  register_robot_sprite("spr_robo_acertou1", 8, acertou1);
  register_robot_sprite("spr_robo_acertou2", 8, acertou2);
  register_robot_sprite("spr_robo_errou1", 10, errou1);
  register_robot_sprite("spr_robo_errou2", 15, errou2);
  register_robot_sprite("spr_robo_pensando", 12, pensando);

  SpriteDef luzes;
  luzes.name = "spr_roda_luzes";
  // The rim reaches 27 px past the wheel's radius, so 32 leaves 5 px free on each side.
  luzes.width = luzes.height = 2 * (kWheelRadius + 32);
  luzes.xorig = luzes.yorig = kWheelRadius + 32;
  luzes.frames = 3;
  luzes.paint = paint_lights;
  sprite_register(luzes);

  SpriteDef ponteiro;
  ponteiro.name = "spr_ponteiro";
  ponteiro.width = 64;
  ponteiro.height = 78;
  ponteiro.xorig = 32;
  ponteiro.yorig = 0;
  ponteiro.paint = [](Canvas& c, int) { paint_pointer(c); };
  sprite_register(ponteiro);

  SpriteDef display;
  display.name = "spr_roda_display";
  display.width = display.height = 220;
  display.xorig = display.yorig = 110;
  display.paint = [](Canvas& c, int) { paint_small_wheel(c, 0); };
  sprite_register(display);

  // Copies the size and the centred origin from the definition above; the name, the frames and the
  // painter must be replaced, or it would be the same sprite again.
  SpriteDef no_ads = display;
  no_ads.name = "spr_roda_no_ads";
  no_ads.frames = 2;
  no_ads.rate = 0.25;
  no_ads.paint = [](Canvas& c, int f) {
    paint_small_wheel(c, 0);
    double cx = c.width() / 2.0, cy = c.height() / 2.0, r = cx - 6;
    for (int i = 0; i < 12; ++i) {
      double a = i * 30 * M_PI / 180;
      // With 12 bulbs and two frames, even and odd bulbs take turns being lit.
      paint_bulb(c, cx + r * std::cos(a), cy - r * std::sin(a), 4, i % 2 == f);
    }
  };
  sprite_register(no_ads);
}

}  // namespace velmora
