/*
 * Turns each drawing call into one DrawCall in calls, in drawing order, instead of painting.
 * push() starts the record with the operation and the grey state, and its caller fills in the
 * fields that fit. Positions are stored with the view offset already taken off, so they are screen
 * positions. Some arguments are dropped and others borrow a field, so what x2, y2 and frame mean
 * depends on op.
 */
#include "platform/recording_renderer.h"

namespace velmora {

// Only the last frame's calls are kept, and grey does not carry over into a new frame. The view
// offset does, until set_view() changes it.
void RecordingRenderer::begin_frame(int, int, Color) {
  calls.clear();
  ++frames;
  grey_ = false;
}

// The reference is good only until the next push, which may move the vector's contents.
DrawCall& RecordingRenderer::push(const std::string& op) {
  calls.emplace_back();
  calls.back().op = op;
  calls.back().grey = grey_;
  return calls.back();
}

void RecordingRenderer::sprite(const std::string& name, int frame, double x, double y, double xs,
                               double ys, double angle, Color blend, double alpha) {
  auto& c = push("sprite");
  c.name = name;
  c.frame = frame;
  c.x = x - vx_;
  c.y = y - vy_;
  c.xscale = xs;
  c.yscale = ys;
  c.angle = angle;
  c.color = blend;
  c.alpha = alpha;
}

void RecordingRenderer::sprite_part(const std::string& name, int frame, double left, double top,
                                    double w, double h, double x, double y, double xs, double ys,
                                    Color blend, double alpha) {
  auto& c = push("sprite_part");
  c.name = name;
  c.frame = frame;
  c.x = x - vx_;
  c.y = y - vy_;
  // A size here, not a corner, so the view offset is not taken off; left and top are not recorded.
  c.x2 = w;
  c.y2 = h;
  c.xscale = xs;
  c.yscale = ys;
  c.color = blend;
  c.alpha = alpha;
}

void RecordingRenderer::rect(double x1, double y1, double x2, double y2, Color col, double alpha,
                             bool outline) {
  auto& c = push("rect");
  c.x = x1 - vx_;
  c.y = y1 - vy_;
  c.x2 = x2 - vx_;
  c.y2 = y2 - vy_;
  c.color = col;
  c.alpha = alpha;
  c.outline = outline;
}

void RecordingRenderer::round_rect(double x1, double y1, double x2, double y2, double, Color col,
                                   double alpha, bool outline) {
  auto& c = push("round_rect");
  c.x = x1 - vx_;
  c.y = y1 - vy_;
  c.x2 = x2 - vx_;
  c.y2 = y2 - vy_;
  c.color = col;
  c.alpha = alpha;
  c.outline = outline;
}

void RecordingRenderer::circle(double x, double y, double r, Color col, double alpha,
                               bool outline) {
  auto& c = push("circle");
  c.x = x - vx_;
  c.y = y - vy_;
  // x2 carries the radius, which the view does not shift.
  c.x2 = r;
  c.color = col;
  c.alpha = alpha;
  c.outline = outline;
}

void RecordingRenderer::line(double x1, double y1, double x2, double y2, double w, Color col,
                             double alpha) {
  auto& c = push("line");
  c.x = x1 - vx_;
  c.y = y1 - vy_;
  c.x2 = x2 - vx_;
  c.y2 = y2 - vy_;
  c.width = w;
  c.color = col;
  c.alpha = alpha;
}

void RecordingRenderer::triangle(double x1, double y1, double x2, double y2, double, double,
                                 Color col, double alpha, bool outline) {
  auto& c = push("triangle");
  c.x = x1 - vx_;
  c.y = y1 - vy_;
  // Two corners are kept; the third is dropped.
  c.x2 = x2 - vx_;
  c.y2 = y2 - vy_;
  c.color = col;
  c.alpha = alpha;
  c.outline = outline;
}

void RecordingRenderer::beam(const double (&xs)[4], const double (&ys)[4], Color c0, double a0,
                             Color, double) {
  auto& c = push("beam");  // one call, from its first corner to its third
  c.x = xs[0] - vx_;
  c.y = ys[0] - vy_;
  c.x2 = xs[2] - vx_;
  c.y2 = ys[2] - vy_;
  c.color = c0;
  c.alpha = a0;
}

void RecordingRenderer::text(double x, double y, const std::string& s, const TextStyle& st) {
  auto& c = push("text");
  c.name = s;
  c.font = st.font;
  c.x = x - vx_;
  c.y = y - vy_;
  c.color = st.color;
  c.alpha = st.alpha;
  c.halign = st.halign;
  c.valign = st.valign;
  c.sep = st.sep;
  c.width = st.width;
  c.xscale = st.xscale;
  c.yscale = st.yscale;
  c.angle = st.angle;
  // This is the layout shared by the renderers; with a width of -1 the text breaks only at '#'.
  if (measure_text) c.lines = text_lines(st.font, s, st.width);
}

void RecordingRenderer::surface_draw_stretched(int id, double x, double y, double w, double h,
                                               double alpha) {
  auto& c = push("surface");
  // frame carries the surface id, x2 and y2 the size drawn.
  c.frame = id;
  c.x = x - vx_;
  c.y = y - vy_;
  c.x2 = w;
  c.y2 = h;
  c.alpha = alpha;
}

std::vector<DrawCall> RecordingRenderer::find(const std::string& op,
                                              const std::string& name) const {
  std::vector<DrawCall> v;
  // Gives copies in drawing order. An empty name matches every call of that op, so drew_text("")
  // asks whether any text was drawn.
  for (auto& c : calls)
    if (c.op == op && (name.empty() || c.name == name)) v.push_back(c);
  return v;
}

}  // namespace velmora
