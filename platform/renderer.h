#pragma once
// What entities draw with. Three renderers implement it: the window (SDL),
// the software renderer for screenshots, and the recorder used by tests.
#include <string>
#include <vector>

#include "platform/color.h"

namespace velmora {

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
  std::string font;  // font_* name
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  Color color = c_white;
  double alpha = 1;
  double sep = -1;    // line distance for wrapped text; -1 = the font's own
  double width = -1;  // wrap width; -1 = no wrapping
  double xscale = 1, yscale = 1, angle = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void begin_frame(int room_w, int room_h, Color background) = 0;
  virtual void end_frame() = 0;
  // Carries out what was drawn so far (renderers that queue their drawing), so
  // that drawing and presenting can be timed apart.
  virtual void finish_drawing() {}
  // Camera offset of a scrolling view; every following call is shifted by it.
  virtual void set_view(double vx, double vy) = 0;

  virtual void sprite(const std::string& name, int frame, double x, double y, double xscale,
                      double yscale, double angle, Color blend, double alpha) = 0;
  // Part of a sprite frame (left, top, w, h in the sprite's own pixels), drawn at x, y unscaled
  // origin-free.
  virtual void sprite_part(const std::string& name, int frame, double left, double top, double w,
                           double h, double x, double y, double xscale, double yscale, Color blend,
                           double alpha) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, Color c, double alpha,
                    bool outline) = 0;
  virtual void round_rect(double x1, double y1, double x2, double y2, double radius, Color c,
                          double alpha, bool outline) = 0;
  virtual void circle(double x, double y, double r, Color c, double alpha, bool outline) = 0;
  virtual void line(double x1, double y1, double x2, double y2, double width, Color c,
                    double alpha) = 0;
  virtual void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c,
                        double alpha, bool outline) = 0;
  virtual void text(double x, double y, const std::string& s, const TextStyle& style) = 0;
  // A beam of light: the convex four-sided shape p0 p1 p2 p3, its colour and
  // alpha running from c0/a0 along the edge p0-p1 to c1/a1 along p2-p3. Soft
  // and faint, so it is drawn as thin rows of flat colour (a rotated picture
  // of it costs many times more to draw on a software renderer).
  virtual void beam(const double (&xs)[4], const double (&ys)[4], Color c0, double a0, Color c1,
                    double a1);

  // The grey-out effect (the one shader) for everything drawn while on.
  virtual void set_grey(bool on) = 0;

  // Off-screen surfaces: ids > 0; a lost surface (e.g. after a display reset) reports false.
  virtual int surface_create(int w, int h) = 0;
  virtual bool surface_exists(int id) = 0;
  virtual void surface_free(int id) = 0;
  virtual void surface_set_target(int id) = 0;  // 0 = back to the screen
  virtual void surface_draw_stretched(int id, double x, double y, double w, double h,
                                      double alpha) = 0;

  // Gets a sprite frame ready to draw (painted and, for a graphics card,
  // uploaded) ahead of its first use; only where there is room for it.
  virtual void prepare_sprite(const std::string& name, int frame) {}
  // Whether the sprite frame shows if drawn now: in the window one still on
  // the painter thread does not (asking puts it first in the painter's queue).
  virtual bool sprite_ready(const std::string& name, int frame) { return true; }

  // Software renderers can save what they drew; others answer false.
  virtual bool save_png(const std::string& path) { return false; }
};

// Text layout shared by every renderer, so what tests measure is what players see.
// '#' breaks a line; with a width, words wrap at blanks.
std::vector<std::string> text_lines(const std::string& font, const std::string& s, double width);
double string_width(const std::string& font, const std::string& s);
double string_height(const std::string& font, const std::string& s);  // of one line
double text_block_width(const std::string& font, const std::string& s, double width);
double text_block_height(const std::string& font, const std::string& s, double sep, double width);

}  // namespace velmora
