/*
 * Runs the fireworks show and registers the pictures and kinds of the other celebration effects. A
 * controller builds the one shared particle system, steps and draws it, and launches rockets on an
 * alarm; a rocket streams smoke into that system and adds its burst before it removes itself.
 * Rockets quit when the system is null, and the controller's removal, a room change or
 * desativa_fogos resets it. Whether the kOverlay kind stands in the room decides where rockets
 * start, how often they come and how large obj_ki is drawn.
 */
#include "duel/effects.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/sprites.h"
#include "round/letter_room.h"
#include "startup/room_names.h"

namespace velmora {

namespace {

// The built-in shapes are 32 px; the show's sizes are scales of a 64 px picture.
constexpr double kShapeBase = 64;
constexpr const char* kOverlay = "obj_box_taunt_grande";

// Owned here and shared by the controller and the rockets; null means that no show is running.
std::unique_ptr<ParticleSystem> g_system;
long g_resets = 0;
long g_reset_room = -1;

// Turns scales into pixel sizes: a flare of 0.5 to 1 becomes 32 to 64 px. The pixel shape has a
// base of 1, so its sizes pass through unchanged.
ParticleType make(ParticleShape shape, double s0, double s1, double ds) {
  ParticleType t;
  t.shape = shape;
  double base = shape == ParticleShape::pixel ? 1 : kShapeBase;
  t.size_min = s0 * base;
  t.size_max = s1 * base;
  t.size_incr = ds * base;
  return t;
}

void stages(ParticleType& t, Color a, Color b, Color c, double a0, double a1, double a2) {
  t.three_stages = true;
  t.color_start = a, t.color_mid = b, t.color_end = c;
  t.alpha_start = a0, t.alpha_mid = a1, t.alpha_end = a2;
}

FireworksTypes build_types() {
  FireworksTypes f;
  const Color white = c_white, orange = make_color_rgb(255, 160, 64);
  f.flare = make(ParticleShape::flare, 0.5, 1, 0);
  f.flare.speed_min = f.flare.speed_max = 0;
  f.flare.alpha_start = 1, f.flare.alpha_end = 0;
  f.flare.life_min = 2, f.flare.life_max = 4;

  f.exp = make(ParticleShape::pixel, 1, 2, 0);
  f.exp.color_start = white, f.exp.color_end = orange;
  f.exp.speed_min = 2, f.exp.speed_max = 3;
  f.exp.life_min = 5, f.exp.life_max = 25;

  // The four star colours differ only in their middle and end colours. Alpha holds at 1 up to the
  // middle stage and then falls to 0, while a slight pull towards 270 degrees, which is down,
  // bends their paths.
  auto star = [&](Color mid, Color end) {
    ParticleType t = make(ParticleShape::flare, 0.1, 0.15, 0);
    stages(t, white, mid, end, 1, 1, 0);
    t.spin_min = t.spin_max = 1;
    t.speed_min = 1, t.speed_max = 3, t.speed_incr = -0.03;
    t.gravity = 0.01, t.gravity_dir = 270;
    t.life_min = 60, t.life_max = 70;
    return t;
  };
  f.red = star(make_color_rgb(255, 0, 0), make_color_rgb(128, 0, 128));
  f.blue = star(make_color_rgb(0, 255, 255), make_color_rgb(0, 128, 128));
  f.green = star(make_color_rgb(0, 255, 0), make_color_rgb(0, 128, 0));
  f.yellow = star(make_color_rgb(255, 255, 0), orange);

  f.line = make(ParticleShape::line, 0.1, 0.2, 0);
  stages(f.line, white, orange, make_color_rgb(255, 0, 0), 1, 0.75, 0);
  f.line.along_motion = true;
  f.line.speed_min = 1, f.line.speed_max = 2;
  f.line.gravity = 0.01, f.line.gravity_dir = 270;
  f.line.life_min = 60, f.line.life_max = 70;

  f.smoke = make(ParticleShape::smoke, 1, 1.5, -0.001);
  stages(f.smoke, make_color_rgb(64, 64, 64), c_black, c_black, 0.05, 0.05, 0);
  f.smoke.spin_min = f.smoke.spin_max = 0.25;
  f.smoke.dir_min = f.smoke.dir_max = 0;
  f.smoke.speed_min = 0.1, f.smoke.speed_max = 0.25;
  f.smoke.life_min = 60, f.smoke.life_max = 90;

  // Copied once smoke is complete, so the trail shares its colours, life and shrink rate; only the
  // size range changes, to 9.6 to 16 px.
  f.smoke_trail = f.smoke;
  f.smoke_trail.size_min = 0.15 * kShapeBase, f.smoke_trail.size_max = 0.25 * kShapeBase;
  return f;
}

bool overlay_stands() { return rt().exists(kOverlay); }

// Stands in for the platform's large white firework: rays and a ring that
// grow and fade over a few frames.
void draw_sparkle(double x, double y, double k) {
  // k is the sparkle's age from 0 to below 1. At k = 0.5 the radius is 30 + 45 = 75 and the alpha
  // 0.5, so it fades as it grows. The alpha is set back to 1 at the end so that later drawing
  // isn't left see-through.
  double a = 1 - k, r = 30 + 90 * k;
  draw_set_color(c_white);
  draw_set_alpha(a * 0.9);
  for (int i = 0; i < 12; ++i) {
    double d = i * M_PI / 6;
    draw_line_width(x + std::cos(d) * r * 0.35, y - std::sin(d) * r * 0.35, x + std::cos(d) * r,
                    y - std::sin(d) * r, 3);
  }
  draw_set_alpha(a * 0.6);
  draw_circle(x, y, r * 0.3, true);
  draw_set_alpha(a);
  draw_circle(x, y, 6 * (1 - k) + 2, false);
  draw_set_alpha(1);
}

// --- pictures -----------------------------------------------------------------

void heart_path(Canvas& c, double cx, double cy, double s, const Paint& p) {
  // Samples the parametric heart curve at 64 points. It reaches 16 units to each side, so s = 3
  // gives a half width of 48 px; hy points up and is subtracted because the canvas's y grows
  // downwards.
  std::vector<Pt> pts;
  for (int i = 0; i < 64; ++i) {
    double t = i * 2 * M_PI / 64;
    double hx = 16 * std::pow(std::sin(t), 3);
    double hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    pts.push_back({cx + hx * s, cy - hy * s});
  }
  c.polygon(pts, p);
}

void register_pictures() {
  // The rocket's glow, drawn half see-through over the night.
  sprite_register("spr_firework_brilho", 16, 16, 1, 8, 8, [](Canvas& c, int) {
    c.circle(8, 8, 8,
             radial(make_color_rgb(255, 160, 64), make_color_rgb(255, 160, 64), 8, 8, 8, 1, 0));
  });
  // A red heart that beats twice and lets off small hearts.
  sprite_register("spr_coracao_taunt", 128, 128, 12, 64, 64, [](Canvas& c, int f) {
    // Frames 0 to 5 make the strong beat, with s peaking at 3.5 on frame 3; frames 6 to 11 make
    // one half as strong, peaking at 3.25 on frame 9.
    double beat = f < 6 ? std::sin(f * M_PI / 6) : 0.5 * std::sin((f - 6) * M_PI / 6);
    double s = 3.0 + 0.5 * beat;
    heart_path(c, 64, 66, s + 0.25, solid(make_color_rgb(140, 10, 40)));
    heart_path(c, 64, 64, s,
               radial(make_color_rgb(255, 110, 140), make_color_rgb(220, 20, 60), 52, 48, 50));
    c.ellipse(48, 46, 8, 5, solid(c_white, 0.6));
    for (int k = 0; k < 3; ++k) {
      // The 12 frames at 4 px each add up to the 48 px cycle, so the loop closes without a jump.
      // The 16 px offsets keep the three hearts a third of a cycle apart, and each has nearly
      // faded out by the time it starts again.
      double rise = std::fmod(f * 4.0 + k * 16, 48);
      heart_path(c, 28 + k * 36, 40 - rise * 0.6, 0.5,
                 solid(make_color_rgb(255, 90, 130), 1 - rise / 48));
    }
  });
  // The aura behind the body: soft gold flames that flicker.
  sprite_register("spr_ki", 260, 320, 8, 0, 0, [](Canvas& c, int f) {
    c.ellipse(
        130, 190, 120, 130,
        radial(make_color_rgb(255, 240, 150), make_color_rgb(255, 170, 0), 130, 190, 130, 0.55, 0));
    // Tongues of light: soft ellipses that stretch and shrink out of step.
    for (int k = 0; k < 6; ++k) {
      double ph = ((f + k * 3) % 8) / 8.0;
      // h swings between 40 and 100. The centre sits h above 250 and the vertical radius is h too,
      // so a tongue's foot stays at y = 250 while its tip moves.
      double fx = 50 + k * 32, h = 70 + 30 * std::sin((ph + k * 0.37) * 2 * M_PI);
      c.ellipse(fx, 250 - h, 20, h,
                radial(make_color_rgb(255, 255, 210), make_color_rgb(255, 190, 40), fx, 250 - h, h,
                       0.45, 0));
    }
  });
  // Sparks rising in front of the body.
  sprite_register("spr_ki_frente", 260, 320, 8, 0, 0, [](Canvas& c, int f) {
    for (int k = 0; k < 10; ++k) {
      double rise = std::fmod(f * 14.0 + k * 29, 220);
      // The remainder scatters the sparks over the width instead of lining them up: k = 4 gives
      // 212 % 200 = 12, so x = 42.
      double sx = 30 + (k * 53) % 200, sy = 290 - rise;
      double a = 1 - rise / 220;
      c.star(sx, sy, 7, 2, solid(make_color_rgb(255, 250, 210), a), 4, 90);
    }
  });
  // The emote box: a soft rounded frame where a figure stands.
  sprite_register("spr_personagem_emot_box", 140, 140, 1, 0, 0, [](Canvas& c, int) {
    c.round_rect(2, 2, 138, 138, 22, solid(make_color_rgb(40, 20, 80), 0.55));
    c.round_rect_outline(2, 2, 138, 138, 22, 4, solid(make_color_rgb(255, 210, 90)));
  });
}

}  // namespace

ParticleSystem* partsys_fireworks() { return g_system.get(); }

const FireworksTypes& fireworks_types() {
  // Built on the first call and kept, so the bursts share one set of types.
  static const FireworksTypes t = build_types();
  return t;
}

void init_particles() {
  // Replaces any earlier system along with its particles. The seed comes from the frame count:
  // frame 10 gives 79191.
  g_system = std::make_unique<ParticleSystem>(std::uint32_t(rt().frame_count * 7919 + 1));
}

long fireworks_display_resets() { return g_resets; }

void fireworks_burst(ParticleSystem& ps, double x, double y) {
  const FireworksTypes& t = fireworks_types();
  ps.burst(t.smoke, x, y, 5);
  ps.burst(t.exp, x, y, 25);
  // Each flare its own fixed mix of white and yellow.
  for (int i = 0; i < 3; ++i) {
    // Works on a copy, since the shared flare type is const and must keep its own colours.
    ParticleType f = t.flare;
    f.color_start = f.color_end = make_color_rgb(255, 255, int(std::lround(255 * random(1))));
    ps.burst(f, x, y, 1);
  }
  ps.burst(t.line, x, y, 25);
  // The line type is one of the five choices, so about one burst in five has 125 lines and no
  // coloured stars. Either way the total is 5 + 25 + 3 + 25 + 100 = 158.
  const ParticleType* colours[] = {&t.red, &t.blue, &t.green, &t.yellow, &t.line};
  ps.burst(*colours[irandom_range(0, 4)], x, y, 100);
}

void desativa_fogos() {
  // Removing a controller already takes its rockets and the system along; the two steps after it
  // also clear whatever is left when no controller stands.
  rt().destroy_all(obj_controller::kKind);
  rt().destroy_all(obj_firework::kKind);
  g_system.reset();
}

// --- the show ------------------------------------------------------------------

obj_controller::obj_controller() { depth = -99; }

obj_controller::~obj_controller() {
  // A room change drops the controller without its removal: the show goes with it.
  if (alive()) g_system.reset();
}

void obj_controller::create() {
  // The display is reset for the show once per visit of a room, not per controller.
  if (g_reset_room != rt().room_entries) {
    g_reset_room = rt().room_entries;
    ++g_resets;
  }
  randomize();
  // The system has to exist before the first rocket, which comes 5 frames later, because a rocket
  // that finds none removes itself.
  init_particles();
  alarm[kLancar] = 5;
}

void obj_controller::step() {
  if (g_system) g_system->step();
}

void obj_controller::alarm_event(int i) {
  if (i != kLancar) return;
  // Under the overlay, rockets rise from y = 800 within a narrow band, one every 30 to 55 frames.
  // Otherwise they start at y = 425, at least 100 px from either side of the view, one every 5
  // frames. Each launch sets the alarm again, which keeps the show going.
  if (overlay_stands()) {
    instance_create<obj_firework>(double(irandom_range(596, 806)), 800);
    alarm[kLancar] = int(irandom_range(30, 55));
  } else {
    instance_create<obj_firework>(100 + random(rt().view_w - 200), 425);
    alarm[kLancar] = 5;
  }
}

void obj_controller::draw() {
  if (g_system && rt().renderer) g_system->draw(*rt().renderer);
}

void obj_controller::destroy_event() {
  // Rockets need the system: they go with it, and so do their particles.
  rt().destroy_all(obj_firework::kKind);
  g_system.reset();
}

void obj_firework::create() {
  direction = 90 + random_range(-5, 5);
  speed = 4 + random(2);
  // This is a y position, and y shrinks as the rocket climbs: from 800 under the overlay, it
  // bursts after rising about 130 to 250 px.
  explode_alt = overlay_stands() ? int(irandom_range(550, 670)) : int(irandom_range(80, 500));
}

void obj_firework::step() {
  ParticleSystem* ps = partsys_fireworks();
  if (!ps) {
    instance_destroy();
    return;
  }
  // The emitter streams a trail of smoke from 1 px around the rocket.
  if (irandom(1) == 0)
    ps->burst(fireworks_types().smoke_trail, x + random_range(-1, 1), y + random_range(-1, 1), 1);
  if (y < explode_alt) {
    fireworks_burst(*ps, x, y);
    instance_destroy();
    return;
  }
  // Angles run anticlockwise from the right while y grows downwards, hence the minus: 90 degrees
  // at speed 5 moves the rocket 5 px up.
  double d = direction * M_PI / 180;
  x += std::cos(d) * speed;
  y -= std::sin(d) * speed;
}

void obj_firework::draw() {
  // A new radius of 1 to 3 px on every draw makes the glow flicker. The picture's own radius is 8,
  // so r / 8 scales it to r, and the faint halo is twice as wide.
  double r = 1 + random(2);
  draw_sprite_ext("spr_firework_brilho", 0, x, y, r / 8 * 2, r / 8 * 2, 0, c_white, 0.5);
  draw_sprite_ext("spr_firework_brilho", 0, x, y, r / 8, r / 8, 0, c_white, 1);
}

obj_efeitos::obj_efeitos() { depth = -100000; }

void obj_efeitos::draw() {
  // Every frame would flash the screen; a new sparkle starts only a third of a second after the
  // last.
  long now = rt().frame_count;
  // At a room speed of 60 the gap is 20 frames: the sparkle shows for kLife = 8 of them and the
  // other 12 stay empty. The lower bound of 1 covers room speeds below 3, where the division gives
  // 0.
  long gap = std::max(1, rt().room_speed / kPerSecond);
  if (now - last_start >= gap) {
    last_start = now;
    fx = double(irandom_range(0, 600));
    fy = double(irandom_range(0, 600));
  }
  long age = now - last_start;
  if (age < kLife) draw_sparkle(fx, fy, double(age) / kLife);
}

void obj_coracao_taunt::create() {
  sprite_index = "spr_coracao_taunt";
  image_speed = 1.2;
}

void obj_ki::create() {
  sprite_index = "spr_ki";
  // Without the overlay the 260 x 320 picture grows to 403 x 496.
  double s = rt().exists(kOverlay) ? 1 : 1.55;
  image_xscale = image_yscale = s;
}
void obj_ki_frente::create() { sprite_index = "spr_ki_frente"; }
void obj_ki_adv::create() { sprite_index = "spr_ki"; }
void obj_ki_frente_adv::create() { sprite_index = "spr_ki_frente"; }

void obj_personagem_emot_box::create() {
  sprite_index = "spr_personagem_emot_box";
  liberado = true;
}

void obj_personagem_emot_box::alarm_event(int i) {
  if (i == kLibera) liberado = true;
}

void register_effects() {
  register_pictures();
  // The letter room ends any show as it opens.
  letter_room_hooks().desativa_fogos = desativa_fogos;
  Runtime::register_kind<obj_controller>();
  Runtime::register_kind<obj_firework>();
  Runtime::register_kind<obj_efeitos>();
  Runtime::register_kind<obj_coracao_taunt>();
  Runtime::register_kind<obj_ki>();
  Runtime::register_kind<obj_ki_frente>();
  Runtime::register_kind<obj_ki_adv>();
  Runtime::register_kind<obj_ki_frente_adv>();
  Runtime::register_kind<obj_personagem_emot_box>();

  // A night sky with a show, a heart and an aura to look at.
  RoomDef r;
  r.name = rooms::teste_fogos;
  r.background = make_color_rgb(0x0B, 0x08, 0x1E);
  // The layout holds no kOverlay entity, so the show here takes the quick launches from y = 425
  // and obj_ki its larger scale.
  r.layout = {
      {obj_controller::kKind, 0, 0, nullptr},
      {obj_coracao_taunt::kKind, 1200, 650, nullptr},
      {obj_personagem_emot_box::kKind, 40, 600, nullptr},
      {obj_ki::kKind, 500, 420, nullptr},
      {obj_ki_frente::kKind, 500, 420, nullptr},
  };
  rt().room_register(r);
}

}  // namespace velmora
