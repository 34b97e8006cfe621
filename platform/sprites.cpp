/*
 * Keeps sprite definitions in a map by name, beside a vector that remembers the order in which
 * names first appeared. The field-by-field overloads funnel into the one taking a SpriteDef, which
 * alone writes both containers, so they hold the same names. Size, origin and frame queries go
 * through sprite_find and fall back to fixed values for an unknown name.
 */
#include "platform/sprites.h"

#include <cstdio>
#include <set>
#include <unordered_map>

namespace velmora {

// Built on the first call, so registering from another file's static initialiser finds a ready
// map.
static std::unordered_map<std::string, SpriteDef>& registry() {
  static std::unordered_map<std::string, SpriteDef> r;
  return r;
}

static std::vector<std::string>& order() {
  static std::vector<std::string> o;
  return o;
}

void sprite_register(SpriteDef def) {
  std::string n = def.name;
  // Registering a name again replaces its definition but keeps its place in the order.
  if (!registry().count(n)) order().push_back(n);
  registry()[n] = std::move(def);
}

const std::vector<std::string>& sprite_names() { return order(); }

void sprite_register(const std::string& name, int w, int h, int frames, double xorig, double yorig,
                     std::function<void(Canvas&, int)> paint) {
  sprite_register(name, w, h, frames, xorig, yorig, 1, std::move(paint));
}

void sprite_register(const std::string& name, int w, int h, int frames, double xorig, double yorig,
                     double rate, std::function<void(Canvas&, int)> paint) {
  SpriteDef d;
  d.name = name;
  d.width = w;
  d.height = h;
  d.frames = frames;
  d.xorig = xorig;
  d.yorig = yorig;
  d.rate = rate;
  d.paint = std::move(paint);
  sprite_register(std::move(d));
}

const SpriteDef* sprite_find(const std::string& name) {
  auto it = registry().find(name);
  // Growing the map doesn't move its elements, so the pointer outlives later registrations.
  return it == registry().end() ? nullptr : &it->second;
}

bool sprite_exists(const std::string& name) { return sprite_find(name) != nullptr; }
int sprite_get_number(const std::string& name) {
  auto* d = sprite_find(name);
  // A registered count of zero or less also gives 1.
  return d && d->frames > 0 ? d->frames : 1;
}
int sprite_get_width(const std::string& name) {
  auto* d = sprite_find(name);
  return d ? d->width : kPlaceholderSize;
}
int sprite_get_height(const std::string& name) {
  auto* d = sprite_find(name);
  return d ? d->height : kPlaceholderSize;
}
double sprite_get_xoffset(const std::string& name) {
  auto* d = sprite_find(name);
  return d ? d->xorig : 0;
}
double sprite_get_yoffset(const std::string& name) {
  auto* d = sprite_find(name);
  return d ? d->yorig : 0;
}

void sprite_note_missing(const std::string& name) {
#ifndef NDEBUG
  static std::set<std::string> seen;
  if (seen.insert(name).second)
    std::fprintf(stderr, "velmora: no painter for sprite %s\n", name.c_str());
#else
  (void)name;
#endif
}

}  // namespace velmora
