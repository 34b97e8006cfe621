#pragma once
// Sprite registry: every spr_* name maps to its size, origin, frame count and
// a painter that draws each frame once (with the vector kit) into a cached
// image. Each game subsystem registers its own painters.
#include <functional>
#include <string>
#include <vector>

namespace velmora {

class Canvas;  // the vector kit (platform/canvas.h)

struct SpriteDef {
  std::string name;
  int width = 0, height = 0;
  double xorig = 0, yorig = 0;
  int frames = 1;
  // Image frames per game frame at image_speed 1 (the image's own playback rate).
  double rate = 1;
  std::function<void(Canvas&, int frame)> paint;  // may be empty: drawn as a placeholder
  // Painted ahead in the window's spare time; false for sprites of which only
  // a few of many are ever shown (painted when first drawn instead).
  bool paint_ahead = true;
};

void sprite_register(SpriteDef def);
void sprite_register(const std::string& name, int w, int h, int frames, double xorig, double yorig,
                     std::function<void(Canvas&, int)> paint);
void sprite_register(const std::string& name, int w, int h, int frames, double xorig, double yorig,
                     double rate, std::function<void(Canvas&, int)> paint);
// nullptr when no painter registered the name; callers draw a placeholder.
const SpriteDef* sprite_find(const std::string& name);
bool sprite_exists(const std::string& name);
// Every registered name, in the order first registered.
const std::vector<std::string>& sprite_names();
int sprite_get_number(const std::string& name);  // frame count, 1 when unknown
int sprite_get_width(const std::string& name);
int sprite_get_height(const std::string& name);
double sprite_get_xoffset(const std::string& name);
double sprite_get_yoffset(const std::string& name);
// Size the placeholder of an unknown sprite takes (and its mask).
constexpr int kPlaceholderSize = 64;
// Names asked for but never registered (listed once on stderr in debug builds).
void sprite_note_missing(const std::string& name);

}  // namespace velmora
