#pragma once
// Base of every entity kind (obj_*). Kinds override only the handlers they have.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/ds.h"

namespace velmora {

class Runtime;

// An asynchronous answer: a text dialog, an advert or a game-service event.
struct AsyncEvent {
  std::string source;  // "dialog", "advert", "social"
  std::map<std::string, Value> data;
  double num(const std::string& k, double def = 0) const {
    auto it = data.find(k);
    return it == data.end() ? def : it->second.num();
  }
  std::string str(const std::string& k, const std::string& def = "") const {
    auto it = data.find(k);
    return it == data.end() ? def : it->second.str();
  }
};

class Entity {
 public:
  Entity();
  virtual ~Entity() = default;
  virtual const char* kind() const = 0;
  // True for this kind and every kind it derives from.
  virtual bool is_a(std::string_view k) const { return false; }
  // This kind's name and every kind it derives from (the runtime's index keys).
  virtual void add_kinds(std::vector<const char*>& out) const {}

  // Handlers.
  virtual void create() {}
  // At the very start of a frame, before the timers and the touch.
  virtual void begin_step() {}
  virtual void step() {}
  virtual void alarm_event(int i) {}
  virtual void draw() { draw_self(); }
  virtual void touch_press() {}
  virtual void touch_release() {}
  virtual void animation_end() {}
  virtual void destroy_event() {}
  virtual void async_dialog(const AsyncEvent& e) {}
  virtual void async_social(const AsyncEvent& e) {}  // advert and game-service answers

  // Draws the entity's own sprite with its image fields.
  void draw_self();
  // Removes this entity: its destroy handler runs now, it gets no further events.
  void instance_destroy();
  bool alive() const { return alive_; }
  // The touch mask: the sprite's bounding box at its scale and origin (mask_index if set).
  bool mask_box(double& l, double& t, double& r, double& b) const;
  bool point_in(double px, double py) const;

  int id = 0;
  double x = 0, y = 0, xstart = 0, ystart = 0;
  int depth = 0;
  bool visible = true;
  std::string sprite_index;
  std::string mask_index;  // empty = the sprite's own mask
  double image_index = 0, image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  Color image_blend = c_white;
  double image_alpha = 1;
  int alarm[12];
  // Survives room changes (kept as it is, not created again).
  bool persistent = false;

 private:
  friend class Runtime;
  Runtime* owner_ = nullptr;  // the runtime that indexes it
  bool alive_ = true;
  bool started_ = false;  // takes part in phases once true
};

// Declares a kind: VELMORA_KIND(obj_roda, Entity) inside the class body.
#define VELMORA_KIND(Name, Parent)                                                       \
 public:                                                                                 \
  using Base = Parent;                                                                   \
  static constexpr const char* kKind = #Name;                                            \
  const char* kind() const override { return kKind; }                                    \
  bool is_a(std::string_view k) const override { return k == kKind || Parent::is_a(k); } \
  void add_kinds(std::vector<const char*>& out) const override {                         \
    out.push_back(kKind);                                                                \
    Parent::add_kinds(out);                                                              \
  }

}  // namespace velmora
