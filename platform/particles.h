#pragma once
// A small particle system for fireworks and confetti. Visual only: it has
// its own random generator, so bursts never change the game's draws.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/color.h"

namespace velmora {

class Renderer;

enum class ParticleShape { pixel, disk, square, star, spark, confetti, flare, line, smoke };

struct ParticleType {
  ParticleShape shape = ParticleShape::disk;
  double size_min = 4, size_max = 8, size_incr = 0;     // pixels; growth per frame
  double speed_min = 2, speed_max = 6, speed_incr = 0;  // pixels per frame
  double dir_min = 0, dir_max = 360, dir_incr = 0;      // degrees, counter-clockwise from east
  double gravity = 0, gravity_dir = 270;                // pixels per frame², 270 = down
  double spin_min = 0, spin_max = 0;                    // degrees per frame
  bool along_motion = false;                            // drawn turned the way it moves
  Color color_start = c_white, color_end = c_white;     // blended over the life
  double alpha_start = 1, alpha_end = 0;
  // A middle stage at half the life: start -> mid -> end.
  bool three_stages = false;
  Color color_mid = c_white;
  double alpha_mid = 1;
  int life_min = 30, life_max = 60;  // frames
};

class ParticleSystem {
 public:
  explicit ParticleSystem(std::uint32_t seed = 1);
  // n particles of the type at (x, y).
  void burst(const ParticleType& t, double x, double y, int n);
  void step();  // one frame
  void draw(Renderer& r) const;
  void clear() { parts_.clear(); }
  std::size_t count() const { return parts_.size(); }

 private:
  struct Particle {
    ParticleType own;  // the type as it was at the burst
    double x, y, vx, vy, size, angle, spin;
    int age, life;
  };
  double rand(double a, double b);
  std::vector<Particle> parts_;
  std::mt19937 gen_;
};

}  // namespace velmora
