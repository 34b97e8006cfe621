#pragma once
// Drawing for entities, in the platform's own terms: a draw state (colour,
// alpha, font, alignment) and calls that go to the current renderer.
#include <string>

#include "platform/color.h"
#include "platform/renderer.h"

namespace velmora {

struct DrawState {
  Color color = c_white;
  double alpha = 1;
  std::string font = "font_padrao";
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
};
DrawState& draw_state();

// Colour, alpha, font and alignment as a fresh game starts with them.
void draw_reset_state();
void draw_set_color(Color c);
void draw_set_alpha(double a);
void draw_set_font(const std::string& f);
void draw_set_halign(HAlign h);
void draw_set_valign(VAlign v);
Color draw_get_color();
double draw_get_alpha();

void draw_sprite(const std::string& spr, double frame, double x, double y);
void draw_sprite_ext(const std::string& spr, double frame, double x, double y, double xscale,
                     double yscale, double angle, Color blend, double alpha);
void draw_sprite_part(const std::string& spr, double frame, double left, double top, double w,
                      double h, double x, double y);
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
void draw_rectangle_color(double x1, double y1, double x2, double y2, Color c, bool outline);
void draw_roundrect(double x1, double y1, double x2, double y2, double radius, bool outline);
void draw_circle(double x, double y, double r, bool outline);
void draw_line(double x1, double y1, double x2, double y2);
void draw_line_width(double x1, double y1, double x2, double y2, double w);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
// A soft beam of light (see Renderer::beam).
void draw_beam(const double (&xs)[4], const double (&ys)[4], Color c0, double a0, Color c1,
               double a1);
void draw_text(double x, double y, const std::string& s);
void draw_text_color(double x, double y, const std::string& s, Color c, double alpha);
void draw_text_ext(double x, double y, const std::string& s, double sep, double w);
void draw_text_transformed(double x, double y, const std::string& s, double xs, double ys,
                           double angle);
// Draws s at its font's size, or smaller when it is wider than max_w, so a
// long name stays inside its box.
void draw_text_fitted(double x, double y, const std::string& s, double max_w);
void draw_text_ext_transformed(double x, double y, const std::string& s, double sep, double w,
                               double xs, double ys, double angle);
double string_width(const std::string& s);  // in the current font
double string_height(const std::string& s);
void shader_grey(bool on);

int surface_create(int w, int h);
bool surface_exists(int id);
void surface_free(int id);
void surface_set_target(int id);
void surface_reset_target();
void draw_surface_stretched(int id, double x, double y, double w, double h, double alpha = 1);

// Whether the frame shows if drawn now (see Renderer::sprite_ready); true with no renderer.
bool sprite_ready(const std::string& spr, double frame);

// Frame index to draw: the whole part of a real frame number, wrapped at the count.
int sprite_frame(const std::string& spr, double frame);

}  // namespace velmora
