#pragma once
// Painted sprite frames: each frame of a SpriteDef is painted once into an
// image and kept, within a budget of memory: beyond it the frames drawn
// longest ago are forgotten (and painted again if they are drawn again). A
// name no painter knows gets a marked placeholder.
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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

// A new game frame: what was drawn in earlier frames may now be forgotten
// (an image handed out in this frame stays valid until the next one).
void sprite_cache_next_frame();
void sprite_cache_set_budget(std::size_t bytes);
std::size_t sprite_cache_budget();
std::size_t sprite_cache_bytes();  // of the painted frames kept now
// How many frames were painted since the program started, on either thread
// (a frame forgotten and painted again counts again).
std::size_t sprite_paint_count();
// Paints frames not painted yet, sprite by sprite in the order registered,
// until `deadline` (checked after each frame) or until the cache holds half
// its budget: painting ahead never makes it forget anything. Returns how many
// frames it painted; with `painted`, their names and frames are added to it.
int sprite_paint_ahead(std::chrono::steady_clock::time_point deadline,
                       std::vector<std::pair<std::string, int>>* painted = nullptr);

// The same on a painter thread, for a window: it paints what is not painted
// yet (up to half the budget, in the order registered, painters copied when
// it starts), and sprite_paint_ahead_collect() takes what it finished into
// the cache on the game's thread, until `deadline`. stop() waits for the
// thread (also run at exit). Sprites are all registered before start().
void sprite_paint_ahead_start();
int sprite_paint_ahead_collect(std::chrono::steady_clock::time_point deadline,
                               std::vector<std::pair<std::string, int>>* painted = nullptr);
void sprite_paint_ahead_stop();
// For the window's drawing: while the painter thread runs, a frame not painted
// yet is asked of it (first in its queue) and comes back without an image, so
// the frame is drawn without it instead of waiting; it shows a frame or a few
// later. Without the thread it is sprite_image().
SpriteImage sprite_image_if_ready(const std::string& name, int frame);
bool sprite_painter_running();
// Frames the painter thread has queued, is painting, or finished and are not
// taken in yet (0: it has nothing left to hand over).
std::size_t sprite_painter_pending();

}  // namespace velmora
