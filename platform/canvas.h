#pragma once
// The vector kit painters draw with: an RGBA image of a sprite's size with
// anti-aliased shapes (coverage from signed distances), gradients and
// outlined text labels. Painted once per sprite frame, then cached.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/renderer.h"

namespace velmora {

// How a shape is filled: one colour, a vertical gradient or a radial one.
struct Paint {
  enum Kind { solid, vertical, radial } kind = solid;
  Color a = c_white, b = c_white;  // top / inner, bottom / outer
  double alpha_a = 1, alpha_b = 1;
  double y0 = 0, y1 = 1;         // vertical: from a at y0 to b at y1
  double cx = 0, cy = 0, r = 1;  // radial: from a at the centre to b at r
};
inline Paint solid(Color c, double alpha = 1) { return {Paint::solid, c, c, alpha, alpha}; }
inline Paint vgrad(Color top, Color bottom, double y0, double y1, double a0 = 1, double a1 = 1) {
  Paint p{Paint::vertical, top, bottom, a0, a1};
  p.y0 = y0;
  p.y1 = y1;
  return p;
}
inline Paint radial(Color inner, Color outer, double cx, double cy, double r, double a0 = 1,
                    double a1 = 1) {
  Paint p{Paint::radial, inner, outer, a0, a1};
  p.cx = cx;
  p.cy = cy;
  p.r = r;
  return p;
}

// A text label painted into the image: DejaVu Sans Bold, white with a dark
// outline, centred on the point, unless told otherwise.
struct Label {
  std::string face;  // a .ttf path; empty = DejaVu Sans Bold
  int size = 32;
  Color color = c_white;
  double alpha = 1;
  int outline = 3;  // pixels; 0 = none
  Color outline_color = make_color_rgb(0x1A, 0x10, 0x33);
  HAlign halign = HAlign::center;
  VAlign valign = VAlign::middle;
  double max_width = -1;  // > 0: the size shrinks until the widest line fits
  double line_gap = 0;    // extra pixels between '#'-separated lines
};

struct Pt {
  double x, y;
};

class Canvas {
 public:
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }
  // Straight (not premultiplied) RGBA, bytes R, G, B, A in memory (SDL_PIXELFORMAT_RGBA32).
  const std::vector<std::uint32_t>& pixels() const { return px_; }
  std::vector<std::uint32_t>& pixels() { return px_; }
  Color color_at(int x, int y) const;
  int alpha_at(int x, int y) const;  // 0..255

  void clear();
  void fill(const Paint& p);
  void rect(double x1, double y1, double x2, double y2, const Paint& p);
  void round_rect(double x1, double y1, double x2, double y2, double radius, const Paint& p);
  void round_rect_outline(double x1, double y1, double x2, double y2, double radius, double width,
                          const Paint& p);
  void circle(double cx, double cy, double r, const Paint& p);
  void ellipse(double cx, double cy, double rx, double ry, const Paint& p);
  void ellipse_outline(double cx, double cy, double rx, double ry, double width, const Paint& p);
  // The band between r_in and r_out (a circle's outline: ring(r - w, r)).
  void ring(double cx, double cy, double r_in, double r_out, const Paint& p);
  // A slice of a ring between two angles in degrees, counter-clockwise from east.
  void sector(double cx, double cy, double r_in, double r_out, double a0, double a1,
              const Paint& p);
  void polygon(const std::vector<Pt>& pts, const Paint& p);
  void polygon_outline(const std::vector<Pt>& pts, double width, const Paint& p);
  void line(double x1, double y1, double x2, double y2, double width,
            const Paint& p);  // round ends
  // Points of a star (outer and inner radius, first tip at angle degrees, 90 = up).
  static std::vector<Pt> star_points(double cx, double cy, double r_out, double r_in, int tips = 5,
                                     double angle = 90);
  void star(double cx, double cy, double r_out, double r_in, const Paint& p, int tips = 5,
            double angle = 90);
  void text(double x, double y, const std::string& s, const Label& l);
  // The size text() paints s at: the label's size, or smaller until its widest
  // line fits the label's max_width.
  static int fitted_size(const std::string& s, const Label& l);
  // Composites another image over this one at (x, y).
  void draw(const Canvas& src, int x, int y, double alpha = 1);
  // The same, scaled by (sx, sy) from its top left at (x, y) (nearest pixel).
  void draw_scaled(const Canvas& src, double x, double y, double sx, double sy, double alpha = 1);
  // The same image in greys (the grey-out effect's copy).
  Canvas greyed() const;

 private:
  template <class Sdf>
  void shape(double x0, double y0, double x1, double y1, const Paint& p, Sdf sdf);
  void blend(int x, int y, double r, double g, double b, double a);
  void blend_mask(const void* argb, int pitch, int mw, int mh, int x, int y, Color c, double alpha);
  int w_, h_;
  std::vector<std::uint32_t> px_;
};

}  // namespace velmora
