#pragma once
// The coins around the mascot: the coin that falls into it, the coin count
// beside the buy button and the coin-total box.
#include "platform/runtime.h"

namespace velmora {

// A coin falling into the mascot; it sounds only when no other coin is falling,
// so a shower sounds once.
class obj_coin : public Entity {
  VELMORA_KIND(obj_coin, Entity)
 public:
  void create() override;
  void step() override;

 protected:
  virtual bool always_sounds() const { return false; }
};

// The same coin, sounding every time.
class obj_coin_saindo : public obj_coin {
  VELMORA_KIND(obj_coin_saindo, obj_coin)
 protected:
  bool always_sounds() const override { return true; }
};

// The coin count beside the buy button: the coin and "x" with the total.
class obj_coin_display : public Entity {
  VELMORA_KIND(obj_coin_display, Entity)
 public:
  void create() override;
  void draw() override;
};

class obj_box_total_moedas : public Entity {
  VELMORA_KIND(obj_box_total_moedas, Entity)
 public:
  void create() override;
  void draw() override;
};

// True when the two entities' masks overlap.
bool boxes_touch(const Entity& a, const Entity& b);

void register_coins();  // kinds and pictures

}  // namespace velmora
