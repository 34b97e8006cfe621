#pragma once
// The on-screen keyboard: one key kind per letter, obj_tecla_a to obj_tecla_z.
#include "platform/runtime.h"

namespace velmora {

class obj_tecla : public Entity {
  VELMORA_KIND(obj_tecla, Entity)
 public:
  virtual char letter() const = 0;
  void create() override;
  void touch_release() override;
  bool used() const;
  void set_used();
  void step() override;
  void draw() override;
  // A missed letter: the key shakes and flashes red for a moment.
  void show_miss();
  // How far the shake moves the key (and its label) this frame.
  double shake_dx() const;

 private:
  int miss_frames_ = 0;
};

#define VELMORA_TECLA(l)                           \
  class obj_tecla_##l : public obj_tecla {         \
    VELMORA_KIND(obj_tecla_##l, obj_tecla)         \
   public:                                         \
    char letter() const override { return #l[0]; } \
  }
VELMORA_TECLA(a);
VELMORA_TECLA(b);
VELMORA_TECLA(c);
VELMORA_TECLA(d);
VELMORA_TECLA(e);
VELMORA_TECLA(f);
VELMORA_TECLA(g);
VELMORA_TECLA(h);
VELMORA_TECLA(i);
VELMORA_TECLA(j);
VELMORA_TECLA(k);
VELMORA_TECLA(l);
VELMORA_TECLA(m);
VELMORA_TECLA(n);
VELMORA_TECLA(o);
VELMORA_TECLA(p);
VELMORA_TECLA(q);
VELMORA_TECLA(r);
VELMORA_TECLA(s);
VELMORA_TECLA(t);
VELMORA_TECLA(u);
VELMORA_TECLA(v);
VELMORA_TECLA(w);
VELMORA_TECLA(x);
VELMORA_TECLA(y);
VELMORA_TECLA(z);
#undef VELMORA_TECLA

// Picks a free key at random as a tap would, without the tap's conditions (testing).
class obj_teste_letra_random : public Entity {
  VELMORA_KIND(obj_teste_letra_random, Entity)
 public:
  void create() override;
};

// The key of a letter a to z standing in the room; nullptr otherwise.
obj_tecla* find_key(char letter);
// The keyboard's order: A to M, then N O P Q R S T U V W Y X Z.
extern const char kKeyOrder[27];
void register_key_kinds();

}  // namespace velmora
