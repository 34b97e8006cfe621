#pragma once
// Painted sprite frames: each frame of a SpriteDef is painted once into an
// image and kept. A name no painter knows gets a marked placeholder.
#include <string>

#include "platform/canvas.h"

namespace velmora {

struct SpriteImage {
  const Canvas* image = nullptr;
  double xorig = 0, yorig = 0;
  bool placeholder = false;
};

// The frame's image (frame wrapped at the frame count); never null.
SpriteImage sprite_image(const std::string& name, int frame);
// Magenta and black box with the name written in it.
Canvas paint_placeholder(const std::string& name, int w, int h);
// Forgets every painted frame (after painters were replaced).
void sprite_cache_clear();

}  // namespace velmora
