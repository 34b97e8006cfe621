#pragma once
// Records every drawing call, for tests: what was drawn, where and in which order.
#include <set>
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace velmora {

struct DrawCall {
  std::string op;    // "sprite", "sprite_part", "rect", "round_rect", "circle", "line", "triangle",
                     // "text", ...
  std::string name;  // sprite name, or the text drawn
  std::string font;
  int frame = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  double xscale = 1, yscale = 1, angle = 0, alpha = 1;
  Color color = c_white;
  bool outline = false;
  bool grey = false;  // drawn under the grey-out effect
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double sep = -1, width = -1;
  std::vector<std::string> lines;  // text broken into lines, as it would show
};

class RecordingRenderer : public Renderer {
 public:
  void begin_frame(int room_w, int room_h, Color background) override;
  void end_frame() override {}
  void set_view(double vx, double vy) override {
    vx_ = vx;
    vy_ = vy;
  }
  void sprite(const std::string& name, int frame, double x, double y, double xscale, double yscale,
              double angle, Color blend, double alpha) override;
  void sprite_part(const std::string& name, int frame, double left, double top, double w, double h,
                   double x, double y, double xscale, double yscale, Color blend,
                   double alpha) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double alpha,
            bool outline) override;
  void round_rect(double x1, double y1, double x2, double y2, double radius, Color c, double alpha,
                  bool outline) override;
  void circle(double x, double y, double r, Color c, double alpha, bool outline) override;
  void line(double x1, double y1, double x2, double y2, double width, Color c,
            double alpha) override;
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c,
                double alpha, bool outline) override;
  void text(double x, double y, const std::string& s, const TextStyle& style) override;
  void beam(const double (&xs)[4], const double (&ys)[4], Color c0, double a0, Color c1,
            double a1) override;
  void set_grey(bool on) override { grey_ = on; }
  int surface_create(int w, int h) override {
    surfaces_.push_back(true);
    return int(surfaces_.size());
  }
  bool surface_exists(int id) override {
    return id > 0 && id <= int(surfaces_.size()) && surfaces_[id - 1];
  }
  void surface_free(int id) override {
    if (surface_exists(id)) surfaces_[id - 1] = false;
  }
  void surface_set_target(int id) override {}
  void surface_draw_stretched(int id, double x, double y, double w, double h,
                              double alpha) override;

  // Held back as if still on the painter thread: not ready to draw.
  bool sprite_ready(const std::string& name, int) override { return !not_ready.count(name); }
  std::set<std::string> not_ready;

  std::vector<DrawCall> calls;  // of the last frame
  int frames = 0;
  bool measure_text = true;  // break text into lines with the real font metrics

  std::vector<DrawCall> find(const std::string& op, const std::string& name = "") const;
  bool drew_text(const std::string& s) const { return !find("text", s).empty(); }

 private:
  DrawCall& push(const std::string& op);
  double vx_ = 0, vy_ = 0;
  bool grey_ = false;
  std::vector<bool> surfaces_;
};

}  // namespace velmora
