#pragma once
// Celebration effects of the taunts and emotes: the fireworks show (its
// controller, rockets and particle system), the screen-wide sparkle effect,
// the heart, the next-level aura and the emote box.
#include <memory>

#include "platform/particles.h"
#include "platform/runtime.h"

namespace velmora {

void register_effects();

// The show's particle system while a controller stands; null otherwise.
ParticleSystem* partsys_fireworks();
// Builds the system (drawn by the controller at depth -99) and its types.
void init_particles();
// The nine particle types of the show.
struct FireworksTypes {
  ParticleType flare, exp, red, blue, green, yellow, line, smoke, smoke_trail;
};
const FireworksTypes& fireworks_types();
// One rocket's burst at (x, y): 158 particles.
void fireworks_burst(ParticleSystem& ps, double x, double y);
// Ends a running show: the controller, its rockets and their particles.
void desativa_fogos();
// How many times the show has reset the display; at most once per room visit.
long fireworks_display_resets();

// The show: a rocket every few frames until it is removed.
class obj_controller : public Entity {
  VELMORA_KIND(obj_controller, Entity)
 public:
  enum Timer { kLancar = 0 };
  obj_controller();
  ~obj_controller() override;
  void create() override;
  void step() override;
  void alarm_event(int i) override;
  void draw() override;
  void destroy_event() override;
};

class obj_firework : public Entity {
  VELMORA_KIND(obj_firework, Entity)
 public:
  double direction = 90, speed = 0;
  int explode_alt = 0;
  void create() override;
  void step() override;
  void draw() override;
};

// A white sparkle somewhere on the screen, at most three times a second.
class obj_efeitos : public Entity {
  VELMORA_KIND(obj_efeitos, Entity)
 public:
  static constexpr int kPerSecond = 3, kLife = 8;
  obj_efeitos();
  void draw() override;
  long last_start = -1000;  // frame of the newest sparkle
  double fx = 0, fy = 0;
};

class obj_coracao_taunt : public Entity {
  VELMORA_KIND(obj_coracao_taunt, Entity)
 public:
  void create() override;
};

class obj_ki : public Entity {
  VELMORA_KIND(obj_ki, Entity)
 public:
  void create() override;
};
class obj_ki_frente : public Entity {
  VELMORA_KIND(obj_ki_frente, Entity)
 public:
  void create() override;
};
// The opponent's look-alikes: pictures only.
class obj_ki_adv : public Entity {
  VELMORA_KIND(obj_ki_adv, Entity)
 public:
  void create() override;
};
class obj_ki_frente_adv : public Entity {
  VELMORA_KIND(obj_ki_frente_adv, Entity)
 public:
  void create() override;
};

class obj_personagem_emot_box : public Entity {
  VELMORA_KIND(obj_personagem_emot_box, Entity)
 public:
  enum Timer { kLibera = 0 };
  bool liberado = true;
  void create() override;
  void alarm_event(int i) override;
};

}  // namespace velmora
