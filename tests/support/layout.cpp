/*
 * Works out which area of the screen drawing really covers, so that tests can check for overlaps.
 * Sprites are measured by their painted pixels and texts by the ink of each character, both placed
 * as the draw call places them. To measure an entity, its draw handler runs against a temporary
 * recorder and the boxes of the recorded calls are joined. That recorder replaces the shared
 * runtime's renderer for the one draw, and the previous one is put back afterwards.
 */
#include "tests/support/layout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/canvas.h"
#include "platform/draw.h"
#include "platform/fonts.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "platform/utf8.h"

namespace velmora::test {

void Box::add(const Box& o) {
  // An empty box has no place of its own, so its coordinates must not stretch this one.
  if (o.empty()) return;
  x1 = std::min(x1, o.x1);
  y1 = std::min(y1, o.y1);
  x2 = std::max(x2, o.x2);
  y2 = std::max(y2, o.y2);
}

std::string describe(const Box& b) {
  std::ostringstream s;
  s << "(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
  return s.str();
}

Box painted(const std::string& sprite, int frame, double x, double y, double xscale, double yscale,
            int min_alpha) {
  Box b;
  if (!sprite_exists(sprite)) return b;
  const int n = sprite_get_number(sprite);
  // A negative frame joins all frames, which gives the area an animation covers over its whole
  // run.
  for (int f = frame < 0 ? 0 : frame; f < (frame < 0 ? n : frame + 1); ++f) {
    SpriteImage img = sprite_image(sprite, f);
    if (!img.image || img.placeholder) continue;
    const Canvas& c = *img.image;
    int px1 = c.width(), py1 = c.height(), px2 = -1, py2 = -1;
    for (int py = 0; py < c.height(); ++py)
      for (int px = 0; px < c.width(); ++px)
        if (c.alpha_at(px, py) > min_alpha) {
          px1 = std::min(px1, px);
          px2 = std::max(px2, px);
          py1 = std::min(py1, py);
          py2 = std::max(py2, py);
        }
    // Nothing in this frame is above min_alpha, so it adds nothing.
    if (px2 < 0) continue;
    // The +1 includes the last pixel's width: columns 10 to 19, origin 10, scale 2 and x = 100
    // give 100 to 120.
    double ax = x + (px1 - img.xorig) * xscale, bx = x + (px2 + 1 - img.xorig) * xscale;
    double ay = y + (py1 - img.yorig) * yscale, by = y + (py2 + 1 - img.yorig) * yscale;
    // A negative scale mirrors the image and swaps the two edges, so they are put in order again.
    b.add({std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)});
  }
  return b;
}

Box painted_where(const std::string& sprite, int frame, double x, double y,
                  const std::function<bool(Color)>& pick) {
  Box b;
  SpriteImage img = sprite_image(sprite, frame);
  if (!img.image || img.placeholder) return b;
  const Canvas& c = *img.image;
  // Drawn at scale 1, each chosen pixel adds its own unit square; those with alpha of 128 or less
  // are not offered to pick.
  for (int py = 0; py < c.height(); ++py)
    for (int px = 0; px < c.width(); ++px)
      if (c.alpha_at(px, py) > 128 && pick(c.color_at(px, py)))
        b.add({x + px - img.xorig, y + py - img.yorig, x + px + 1 - img.xorig,
               y + py + 1 - img.yorig});
  return b;
}

Box painted(const Entity& e) {
  return painted(e.sprite_index, sprite_frame(e.sprite_index, e.image_index), e.x, e.y,
                 e.image_xscale, e.image_yscale);
}

std::vector<DrawCall> calls_of(Entity& e) {
  RecordingRenderer r;
  r.begin_frame(1366, 768, Color{});
  Renderer* old = rt().renderer;
  rt().renderer = &r;
  e.draw();
  // Must be put back before returning, because r ends with this function and the runtime would
  // keep pointing to it.
  rt().renderer = old;
  return r.calls;
}

Box drawn_by(Entity& e) {
  Box b;
  for (const DrawCall& c : calls_of(e)) b.add(painted(c));
  return b;
}

std::vector<std::string> entities_meeting(const Box& b, const Entity& self,
                                          const std::vector<std::string>& except) {
  std::vector<std::string> out;
  for (Entity* e : rt().entities()) {
    // The entity itself, hidden ones and those without a sprite cannot count as a collision.
    if (e == &self || !e->visible || e->sprite_index.empty()) continue;
    if (std::find(except.begin(), except.end(), e->kind()) != except.end()) continue;
    // Judged by the entity's current sprite, not by its draw handler, so extra things it draws are
    // not seen here.
    const Box o = painted(*e);
    if (b.meets(o)) out.push_back(std::string(e->kind()) + " at " + describe(o));
  }
  return out;
}

Box painted(const DrawCall& c) {
  if (c.op == "sprite") return painted(c.name, c.frame, c.x, c.y, c.xscale, c.yscale);
  // Calls other than sprites and texts have no measured area and give an empty box.
  if (c.op != "text") return {};
  std::vector<std::string> lines = c.lines;
  // A text call without split lines carries its text in name and is treated as one line.
  if (lines.empty()) lines.push_back(c.name);
  const double step = c.sep > 0 ? c.sep : font_line_height(c.font);
  double w = 0;
  for (const std::string& l : lines) w = std::max(w, string_width(c.font, l));
  const double h = step * double(lines.size());
  // The lines' box about the text point, then the ink of each character in it.
  const double left = c.halign == HAlign::center ? -w / 2 : c.halign == HAlign::right ? -w : 0;
  const double top = c.valign == VAlign::middle ? -h / 2 : c.valign == VAlign::bottom ? -h : 0;
  Box b;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double lw = string_width(c.font, lines[i]);
    // Each line is aligned within the widest one: width 100, a line of 60, centred, starts at -50
    // + 20 = -30.
    double lx = c.halign == HAlign::center  ? left + (w - lw) / 2
                : c.halign == HAlign::right ? left + w - lw
                                            : left;
    std::string before;
    for (char32_t ch : utf8_decode(lines[i])) {
      GlyphBox g;
      // The position comes from measuring all the text before the character, not from adding up
      // ink widths.
      const double at = lx + string_width(c.font, before);
      before += utf8_encode(ch);
      // A character without ink adds no box, but it is already part of before, so the next one
      // still moves along.
      if (!font_glyph_box(c.font, ch, g) || g.x2 <= g.x1) continue;
      const double ty = top + step * double(i);
      // The scale acts on the distance from the text point, so that point itself stays where it
      // is.
      b.add({c.x + (at + g.x1) * c.xscale, c.y + (ty + g.y1) * c.yscale,
             c.x + (at + g.x2) * c.xscale, c.y + (ty + g.y2) * c.yscale});
    }
  }
  return b;
}

Box drawn_alone(Entity& e, std::vector<DrawCall>* calls) {
  RecordingRenderer solo;
  Runtime& r = rt();
  Renderer* was = r.renderer;
  r.renderer = &solo;
  solo.begin_frame(1366, 768, c_black);
  e.draw();
  r.renderer = was;
  Box b;
  for (const DrawCall& c : solo.calls) b.add(painted(c));
  // Copied out, since the recorder ends with this function.
  if (calls) *calls = solo.calls;
  return b;
}

std::vector<std::string> drawn_over(const RecordingRenderer& r, std::size_t after, const Box& b) {
  std::vector<std::string> out;
  // Calls are in drawing order, so those after the given one lie on top of it; the call itself is
  // left out.
  for (std::size_t i = after + 1; i < r.calls.size(); ++i) {
    Box p = painted(r.calls[i]);
    if (p.meets(b)) out.push_back(r.calls[i].op + " " + r.calls[i].name + " at " + describe(p));
  }
  return out;
}

long first_call(const RecordingRenderer& r, const std::string& sprite) {
  for (std::size_t i = 0; i < r.calls.size(); ++i)
    if (r.calls[i].op == "sprite" && r.calls[i].name == sprite) return long(i);
  // Check for -1 before using the result as `after` in drawn_over: converted to an unsigned index
  // it wraps, and the scan would begin at call 0.
  return -1;
}

}  // namespace velmora::test
