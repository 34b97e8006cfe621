#pragma once
// The costume-set panel of the dress-up screens: a button opens it, nine
// tiles choose a set (a second tap on the worn one takes it off) and a
// marker stands beside the tile of the worn set.
#include <string>

#include "platform/runtime.h"

namespace velmora {

// The button that opens and closes the panel.
class obj_conjuntos : public Entity {
  VELMORA_KIND(obj_conjuntos, Entity)
 public:
  void create() override;
  void touch_release() override;
  void step() override;
};

class obj_box_conjuntos : public Entity {
  VELMORA_KIND(obj_box_conjuntos, Entity)
 public:
  enum Timer { kFechar = 0 };
  void create() override;
  void animation_end() override;
  void alarm_event(int i) override;
  void touch_release() override;
  void draw() override;
  // Starts closing `frames` from now.
  void fechar(int frames) { alarm[kFechar] = frames; }
  bool aberto() const { return aberto_; }

 private:
  bool aberto_ = false;
};

// One tile of the panel; the nine kinds differ only in their set.
class obj_conjuntos_pai : public Entity {
  VELMORA_KIND(obj_conjuntos_pai, Entity)
 public:
  void create() override;
  void touch_release() override;
  virtual const char* conjunto_id() const = 0;
  std::string idConjunto;
  // Where the marker of this tile stands.
  double marker_x() const;
  double marker_y() const { return y - 5; }
};

class obj_conjunto_escolhido : public Entity {
  VELMORA_KIND(obj_conjunto_escolhido, Entity)
 public:
  void create() override;
};

void register_costume_panel();

}  // namespace velmora
