/*
 * Moves and draws short-lived particles. burst() rolls each particle's direction, speed, size,
 * spin and life once and stores a copy of the type in it; step() advances them by one frame and
 * drops those that are over; draw() only reads them, working out colour and alpha from age and
 * life. The shapes are white sprites, registered at the first draw that has particles, so the tint
 * alone gives the colour. Angles run counter-clockwise while y grows downward, hence the sign
 * flips on vy.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/renderer.h"
#include "platform/sprites.h"

namespace velmora {

namespace {

// White shapes, tinted per particle when drawn.
const char* shape_sprite(ParticleShape s) {
  switch (s) {
    case ParticleShape::star:
      return "spr_particula_estrela";
    case ParticleShape::spark:
      return "spr_particula_brilho";
    case ParticleShape::confetti:
      return "spr_particula_confete";
    case ParticleShape::flare:
      return "spr_particula_clarao";
    case ParticleShape::line:
      return "spr_particula_risco";
    case ParticleShape::smoke:
      return "spr_particula_fumaca";
    case ParticleShape::square:
      return "spr_particula_quadrado";
    // The disk, and pixel too, though draw() deals with pixel before it gets here.
    default:
      return "spr_particula_disco";
  }
}

// Side of the sprites in pixels. draw() divides a particle's size by it to get the scale, so a
// size of 8 draws at 0.25.
constexpr int kShapeSize = 32;

void register_shapes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto reg = [](const char* name, int w, int h, std::function<void(Canvas&, int)> p) {
    SpriteDef d;
    d.name = name;
    d.width = w;
    d.height = h;
    d.xorig = w / 2.0;
    d.yorig = h / 2.0;
    d.paint = std::move(p);
    sprite_register(std::move(d));
  };
  const double s = kShapeSize;
  reg("spr_particula_disco", kShapeSize, kShapeSize,
      [s](Canvas& c, int) { c.circle(s / 2, s / 2, s / 2 - 1, solid(c_white)); });
  reg("spr_particula_quadrado", kShapeSize, kShapeSize,
      [s](Canvas& c, int) { c.rect(1, 1, s - 1, s - 1, solid(c_white)); });
  reg("spr_particula_estrela", kShapeSize, kShapeSize,
      [s](Canvas& c, int) { c.star(s / 2, s / 2 + 1, s / 2 - 1, s / 5, solid(c_white)); });
  reg("spr_particula_brilho", kShapeSize, kShapeSize, [s](Canvas& c, int) {
    c.circle(s / 2, s / 2, s / 2, radial(c_white, c_white, s / 2, s / 2, s / 2, 1, 0));
    c.star(s / 2, s / 2, s / 2, s / 14, solid(c_white), 4, 90);
  });
  reg("spr_particula_confete", kShapeSize, kShapeSize / 2,
      [s](Canvas& c, int) { c.rect(0, 0, s, s / 2, solid(c_white)); });
  // A soft glow with a bright core and four thin rays.
  reg("spr_particula_clarao", kShapeSize, kShapeSize, [s](Canvas& c, int) {
    c.circle(s / 2, s / 2, s / 2, radial(c_white, c_white, s / 2, s / 2, s / 2, 0.9, 0));
    c.circle(s / 2, s / 2, s / 6, solid(c_white));
    c.star(s / 2, s / 2, s / 2, s / 24, solid(c_white, 0.8), 4, 90);
  });
  // A streak, bright at its head (the right, the way it moves).
  reg("spr_particula_risco", kShapeSize, kShapeSize / 4, [s](Canvas& c, int) {
    // One-pixel columns, their alpha rising from 1/32 at the left to 1 at the right.
    for (int i = 0; i < int(s); ++i)
      c.rect(i, s / 16, i + 1, s * 3 / 16, solid(c_white, (i + 1) / s));
  });
  reg("spr_particula_fumaca", kShapeSize, kShapeSize, [s](Canvas& c, int) {
    c.circle(s / 2, s / 2, s / 2, radial(c_white, c_white, s / 2, s / 2, s / 2, 1, 0));
  });
}

Color lerp(Color a, Color b, double t) {
  auto m = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
  return make_color_rgb(m(color_r(a), color_r(b)), m(color_g(a), color_g(b)),
                        m(color_b(a), color_b(b)));
}

}  // namespace

ParticleSystem::ParticleSystem(std::uint32_t seed) : gen_(seed) {}

double ParticleSystem::rand(double a, double b) {
  // An empty or reversed range gives the first bound and takes no draw from the generator, so
  // turning a fixed value into a range shifts the later draws of the same seed.
  if (b <= a) return a;
  return std::uniform_real_distribution<double>(a, b)(gen_);
}

void ParticleSystem::burst(const ParticleType& t, double x, double y, int n) {
  for (int i = 0; i < n; ++i) {
    Particle p;
    p.own = t;
    double dir = rand(t.dir_min, t.dir_max) * M_PI / 180, sp = rand(t.speed_min, t.speed_max);
    p.x = x;
    p.y = y;
    p.vx = std::cos(dir) * sp;
    p.vy = -std::sin(dir) * sp;
    p.size = rand(t.size_min, t.size_max);
    p.angle = rand(0, 360);
    p.spin = rand(t.spin_min, t.spin_max);
    p.age = 0;
    // A life_max below life_min counts as life_min.
    p.life = int(std::lround(rand(t.life_min, std::max(t.life_min, t.life_max))));
    parts_.push_back(p);
  }
}

void ParticleSystem::step() {
  for (auto& p : parts_) {
    const ParticleType& t = p.own;
    double g = t.gravity_dir * M_PI / 180;
    // Gravity changes the speed before the move. At 270 degrees the sine is -1, so vy grows and
    // the particle falls.
    p.vx += std::cos(g) * t.gravity;
    p.vy -= std::sin(g) * t.gravity;
    if (t.speed_incr != 0 || t.dir_incr != 0) {
      // Speed and heading are taken back out of the velocity, gravity included. Braking stops at
      // zero instead of turning the particle round.
      double sp = std::max(0.0, std::hypot(p.vx, p.vy) + t.speed_incr);
      double d = std::atan2(-p.vy, p.vx) + t.dir_incr * M_PI / 180;
      p.vx = std::cos(d) * sp;
      p.vy = -std::sin(d) * sp;
    }
    p.x += p.vx;
    p.y += p.vy;
    p.size = std::max(0.0, p.size + t.size_incr);
    p.angle += p.spin;
    ++p.age;
  }
  // A life of 30 ends at the 30th step; shrinking to nothing ends it sooner. Survivors keep their
  // drawing order.
  parts_.erase(std::remove_if(parts_.begin(), parts_.end(),
                              [](const Particle& p) { return p.age >= p.life || p.size <= 0; }),
               parts_.end());
}

void ParticleSystem::draw(Renderer& r) const {
  if (parts_.empty()) return;
  register_shapes();
  for (auto& p : parts_) {
    const ParticleType& t = p.own;
    double k = p.life > 0 ? double(p.age) / p.life : 1;
    Color c;
    double a;
    // Each half of the life is stretched to 0..1: with a life of 40, age 10 is halfway from start
    // to mid and age 30 halfway from mid to end.
    if (t.three_stages && k < 0.5) {
      c = lerp(t.color_start, t.color_mid, k * 2);
      a = t.alpha_start + (t.alpha_mid - t.alpha_start) * k * 2;
    } else if (t.three_stages) {
      c = lerp(t.color_mid, t.color_end, k * 2 - 1);
      a = t.alpha_mid + (t.alpha_end - t.alpha_mid) * (k * 2 - 1);
    } else {
      c = lerp(t.color_start, t.color_end, k);
      a = t.alpha_start + (t.alpha_end - t.alpha_start) * k;
    }
    if (t.shape == ParticleShape::pixel) {
      double w = std::max(1.0, p.size);
      // Here x and y are the top left corner, while the sprites are centred on them.
      r.rect(p.x, p.y, p.x + w, p.y + w, c, a, false);
      continue;
    }
    double sc = p.size / kShapeSize;
    // Confetti flutters: its height swings as it turns.
    double ys = t.shape == ParticleShape::confetti
                    ? sc * std::abs(std::cos(p.angle * M_PI / 90)) + 0.05
                    : sc;
    // The streak's head points right at angle 0, so the heading can serve as the sprite angle
    // directly.
    double ang = t.along_motion ? std::atan2(-p.vy, p.vx) * 180 / M_PI : p.angle;
    r.sprite(shape_sprite(t.shape), 0, p.x, p.y, sc, ys, ang, c, a);
  }
}

}  // namespace velmora
