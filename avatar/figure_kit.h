#pragma once
// The figure kit: the avatar's images painted by our own code. Each image is
// painted in the figure's screen coordinates (pixels from the avatar's
// position at the layer scale 0.46) and registered with the size and origin
// that put it there when its row draws it at the row's fixed offset and
// scale. Adding an item is one recipe: a painter over the rig's anchors.
#include <functional>
#include <string>
#include <vector>

#include "avatar/catalogue.h"
#include "avatar/record.h"
#include "platform/canvas.h"

namespace velmora {

// Named anchors of a figure, in screen pixels from the avatar's position.
struct Rig {
  Pt head;
  double head_rx, head_ry;
  Pt eye_l, eye_r, brow_l, brow_r, mouth, neck, shoulder_l, shoulder_r, waist, hip_l, hip_r, foot_l,
      foot_r, hand_l, hand_r;
};
const Rig& rig_menino();
const Rig& rig_menina();

// Greys for the parts the palette tints, so every colour multiplies cleanly.
namespace kit {
constexpr Color base = make_color_rgb(0xF2, 0xF2, 0xF2);
constexpr Color shade = make_color_rgb(0xB8, 0xB8, 0xB8);
constexpr Color outline = make_color_rgb(0x3A, 0x3A, 0x3A);
}  // namespace kit

// A region of the figure, in screen pixels from the avatar's position.
struct Box {
  double x, y, w, h;
};

// Paints into a sprite in the figure's coordinates.
class Pen {
 public:
  Pen(Canvas& c, Box box, double scale) : c_(c), box_(box), s_(scale) {}
  Pt p(double x, double y) const { return {(x - box_.x) / s_, (y - box_.y) / s_}; }
  double len(double d) const { return d / s_; }
  Canvas& canvas() { return c_; }

  // Filled shapes with the kit's outline (ow pixels wide, 0 = none).
  void oval(double cx, double cy, double rx, double ry, Color fill, double ow = 2.5,
            double alpha = 1);
  void shape(const std::vector<Pt>& pts, Color fill, double ow = 2.5, double alpha = 1);
  void bar(double x1, double y1, double x2, double y2, double w, Color fill, double ow = 2.5);
  void rrect(double x1, double y1, double x2, double y2, double r, Color fill, double ow = 2.5);
  void stroke(double x1, double y1, double x2, double y2, double w, Color c, double alpha = 1);
  // A polyline through points (figure coordinates).
  void path(const std::vector<Pt>& pts, double w, Color c, double alpha = 1);
  void ring(double cx, double cy, double rx, double ry, double w, Color c, double alpha = 1);
  void star(double cx, double cy, double r, Color fill);
  void text(double x, double y, const std::string& s, int size, Color fill);
  // Makes an oval transparent again (openings such as a hood's face).
  void erase_oval(double cx, double cy, double rx, double ry);

 private:
  std::vector<Pt> map(const std::vector<Pt>& pts) const;
  Canvas& c_;
  Box box_;
  double s_;
};

using Recipe = std::function<void(Pen&, int frame)>;
// Registers an image drawn by a row at offset (dx, dy) and scale `scale`,
// covering `box` of the figure.
void register_kit_sprite(const std::string& name, Box box, double dx, double dy, double scale,
                         int frames, Recipe paint);
// The same for a catalogue item or an accessory: the row comes from the layer table.
void register_item(Peca p, int key, Box box, Recipe paint);
void register_acessorio(bool menina, int n, Box box, Recipe paint);

// Where the body image's hands are in each of its six poses, and how far its
// shoulders drop (the slump), so sleeves can follow the arms.
Pt mao_na_pose(int pose, bool direita);
double ombros_na_pose(int pose);

// Six skin tones of the one body.
Color tom_de_pele(int i);  // 0..5

void register_figure_kit();
// Every image name the kit paints (the contact sheets and tests walk it).
const std::vector<std::string>& kit_sprites();

}  // namespace velmora
