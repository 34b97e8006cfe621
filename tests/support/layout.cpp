#include "tests/support/layout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/canvas.h"
#include "platform/draw.h"
#include "platform/fonts.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"

namespace velmora::test {

void Box::add(const Box& o) {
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
    if (px2 < 0) continue;
    double ax = x + (px1 - img.xorig) * xscale, bx = x + (px2 + 1 - img.xorig) * xscale;
    double ay = y + (py1 - img.yorig) * yscale, by = y + (py2 + 1 - img.yorig) * yscale;
    b.add({std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)});
  }
  return b;
}

Box painted(const Entity& e) {
  return painted(e.sprite_index, sprite_frame(e.sprite_index, e.image_index), e.x, e.y,
                 e.image_xscale, e.image_yscale);
}

Box painted(const DrawCall& c) {
  if (c.op == "sprite") return painted(c.name, c.frame, c.x, c.y, c.xscale, c.yscale);
  if (c.op != "text") return {};
  std::vector<std::string> lines = c.lines;
  if (lines.empty()) lines.push_back(c.name);
  const FontMetrics m = font_metrics(c.font);
  const std::string before = draw_state().font;
  draw_set_font(c.font);
  double w = 0;
  for (const std::string& l : lines) w = std::max(w, string_width(l));
  draw_set_font(before);
  w *= std::abs(c.xscale);
  double h = double(m.line_height) * double(lines.size()) * std::abs(c.yscale);
  double x1 = c.halign == HAlign::center ? c.x - w / 2 : c.halign == HAlign::right ? c.x - w : c.x;
  double y1 = c.valign == VAlign::middle ? c.y - h / 2 : c.valign == VAlign::bottom ? c.y - h : c.y;
  return {x1, y1, x1 + w, y1 + h};
}

std::vector<std::string> drawn_over(const RecordingRenderer& r, std::size_t after, const Box& b) {
  std::vector<std::string> out;
  for (std::size_t i = after + 1; i < r.calls.size(); ++i) {
    Box p = painted(r.calls[i]);
    if (p.meets(b)) out.push_back(r.calls[i].op + " " + r.calls[i].name + " at " + describe(p));
  }
  return out;
}

long first_call(const RecordingRenderer& r, const std::string& sprite) {
  for (std::size_t i = 0; i < r.calls.size(); ++i)
    if (r.calls[i].op == "sprite" && r.calls[i].name == sprite) return long(i);
  return -1;
}

}  // namespace velmora::test
