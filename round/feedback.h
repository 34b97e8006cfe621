#pragma once
// Moments that tell the player what just happened: the wheel's special sector
// announced over the wheel room, and a finished board's celebration.
#include <cstdint>

#include "platform/particles.h"
#include "platform/runtime.h"

namespace velmora {

// A banner over the wheel room when the wheel stops on its special sector:
// "PERDE TUDO" (one player) or "PASSA A VEZ" (several). It sweeps in, holds
// and fades, about a second and a half.
class obj_faixa_roda : public Entity {
  VELMORA_KIND(obj_faixa_roda, Entity)
 public:
  void create() override;
  void step() override;
  void draw() override;
  int age = 0;
};

// Confetti and stars over a board whose last letter has just been found.
class obj_festa_quadro : public Entity {
  VELMORA_KIND(obj_festa_quadro, Entity)
 public:
  void create() override;
  void step() override;
  void draw() override;
  int age = 0;

 private:
  ParticleSystem parts_{20261231u};
};

// Announces the special sector; `pass` picks "PASSA A VEZ" over "PERDE TUDO".
void show_special_sector(bool pass);
void register_feedback();

}  // namespace velmora
