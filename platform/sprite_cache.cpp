#include "platform/sprite_cache.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sprites.h"

namespace velmora {

namespace {
struct Entry {
  std::vector<std::unique_ptr<Canvas>> frames;
  bool placeholder = false;
};
std::unordered_map<std::string, Entry>& cache() {
  static std::unordered_map<std::string, Entry> c;
  return c;
}
}  // namespace

Canvas paint_placeholder(const std::string& name, int w, int h) {
  Canvas c(w, h);
  const Color magenta = make_color_rgb(255, 0, 255);
  c.fill(solid(c_black));
  c.rect(0, 0, w, h, solid(magenta));
  c.rect(3, 3, w - 3, h - 3, solid(c_black));
  c.line(3, 3, w - 3, h - 3, 2, solid(magenta, 0.5));
  c.line(w - 3, 3, 3, h - 3, 2, solid(magenta, 0.5));
  // The name, broken after each '_' so long names stay legible.
  std::string label;
  for (char ch : name) {
    label += ch;
    if (ch == '_') label += '#';
  }
  Label l;
  l.size = std::max(8, h / 5);
  l.outline = 1;
  l.outline_color = c_black;
  l.max_width = w - 6;
  c.text(w / 2.0, h / 2.0, label, l);
  return c;
}

SpriteImage sprite_image(const std::string& name, int frame) {
  const SpriteDef* d = sprite_find(name);
  Entry& e = cache()[name];
  if (e.frames.empty()) {
    if (!d || !d->paint) {
      int w = d ? d->width : kPlaceholderSize, h = d ? d->height : kPlaceholderSize;
      e.frames.push_back(std::make_unique<Canvas>(paint_placeholder(name, w, h)));
      e.placeholder = true;
    } else {
      e.frames.resize(std::size_t(std::max(d->frames, 1)));
    }
  }
  SpriteImage out;
  out.placeholder = e.placeholder;
  if (d) {
    out.xorig = d->xorig;
    out.yorig = d->yorig;
  }
  int n = int(e.frames.size());
  int f = ((frame % n) + n) % n;
  if (!e.frames[std::size_t(f)]) {
    auto c = std::make_unique<Canvas>(d->width, d->height);
    d->paint(*c, f);
    e.frames[std::size_t(f)] = std::move(c);
  }
  out.image = e.frames[std::size_t(f)].get();
  return out;
}

void sprite_cache_clear() { cache().clear(); }

}  // namespace velmora
