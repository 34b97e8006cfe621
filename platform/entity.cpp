/*
 * Gives an entity its sprite drawing, its removal and its touch test, which checks a point against
 * the sprite's scaled box.
 */
#include "platform/entity.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/runtime.h"
#include "platform/sprites.h"

namespace velmora {

Entity::Entity() {
  for (int& a : alarm) a = -1;
}

void Entity::draw_self() {
  if (sprite_index.empty()) return;
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                  image_blend, image_alpha);
}

void Entity::instance_destroy() {
  if (!alive_) return;
  // Cleared before the handler runs, so a destroy_event that calls instance_destroy again returns
  // at once.
  alive_ = false;
  if (owner_) owner_->unindex(this);
  destroy_event();
}

bool Entity::mask_box(double& l, double& t, double& r, double& b) const {
  const std::string& m = mask_index.empty() ? sprite_index : mask_index;
  if (m.empty()) return false;
  double w = sprite_get_width(m), h = sprite_get_height(m);
  double ox = sprite_get_xoffset(m), oy = sprite_get_yoffset(m);
  // A negative scale swaps the edges: x 100, width 32, origin 8, scale -1 gives 108 and 76, hence
  // the min and max below.
  double x1 = x - ox * image_xscale, x2 = x + (w - ox) * image_xscale;
  double y1 = y - oy * image_yscale, y2 = y + (h - oy) * image_yscale;
  l = std::min(x1, x2);
  r = std::max(x1, x2);
  t = std::min(y1, y2);
  b = std::max(y1, y2);
  return true;
}

bool Entity::point_in(double px, double py) const {
  double l, t, r, b;
  if (!mask_box(l, t, r, b)) return false;
  return px >= l && px < r && py >= t && py < b;
}

}  // namespace velmora
