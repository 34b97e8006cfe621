// Pictures of the menu and the set-up screens, painted with the art kit.
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/canvas.h"
#include "platform/sprites.h"
#include "shell/menu.h"
#include "shell/shell.h"
#include "startup/artkit.h"

namespace velmora {

namespace {
using Painter = std::function<void(Canvas&, int)>;
// The one colour for rims and shadows in this file. The shape helpers below paint with it, so a
// change here alters the outline of nearly every picture at once.
const Color kDark = pal::stage_dark;
const Color kPink = make_color_rgb(0xFF, 0x9E, 0xC4);
const Color kGrey = make_color_rgb(0xC9, 0xCE, 0xD6);

// Builds a label whose outline width can be chosen, which text() below has no parameter for. The
// caller still sets max_width itself, as title() and logo() do.
Label label(int size, Color color = c_white, int outline = 3) {
  Label l;
  l.size = size;
  l.color = color;
  l.outline = outline;
  return l;
}

// The point (x, y) is the middle of the words, not their start: the 120-pixel duel tile passes x =
// 60 for its caption.
void text(Canvas& c, double x, double y, const std::string& s, int size, double max_w = -1,
          Color col = c_white) {
  paint_label(c, x, y, s, size, max_w, col);
}

// A circle with the dark outline.
void disc(Canvas& c, double cx, double cy, double r, const Paint& p, double line = 3) {
  // The dark circle goes first and the fill covers all but its rim, so the outline lies outside r.
  // A disc of radius 36 with the default line reaches 39 pixels from its centre and needs that
  // much room in the sprite.
  c.circle(cx, cy, r + line, solid(kDark));
  c.circle(cx, cy, r, p);
}
// Like disc, the rim grows outwards: the dark shape is larger by line on each side. Its corner
// radius grows by the same amount, which keeps the rim equally thick round the corners.
void box(Canvas& c, double x1, double y1, double x2, double y2, double r, const Paint& p,
         double line = 3) {
  c.round_rect(x1 - line, y1 - line, x2 + line, y2 + line, r + line, solid(kDark));
  c.round_rect(x1, y1, x2, y2, r, p);
}
// Unlike disc and box, the fill comes first and the outline is drawn over it, since a free polygon
// has no simple larger copy to lay underneath.
void poly(Canvas& c, const std::vector<Pt>& pts, const Paint& p, double line = 3) {
  c.polygon(pts, p);
  c.polygon_outline(pts, line, solid(kDark));
}
// The gradient runs between two heights on the canvas, not within the shape, so callers pass the
// top and bottom of what they fill. Wrong heights would leave the shape in nearly one tone.
Paint glossy(Color col, double y0, double y1) {
  return vgrad(shade(col, 0.35), shade(col, -0.2), y0, y1);
}

// A glint that sweeps across a button in the first part of the loop.
void shine(Canvas& c, double x, double y, double w, double h, int f, int frames) {
  // Here t goes from 0 to 1 over the first 55 percent of the loop. With 12 frames the divisor is
  // 6.6, so frames 0 to 6 draw the band and frame 7, at t = 1.06, returns early; the rest of the
  // loop is a pause.
  double t = double(f) / (frames * 0.55);
  if (t > 1) return;
  // The band is kept between x0 and x1, clear of the rounded ends. For a button of 380 by 96, r is
  // 23, so the glint stays between x = 23 and x = 357 and between y = 6 and y = 84.
  double r = (h - 4) / 4;
  double x0 = x + r, x1 = x + w - r, y0 = y + 6, y1 = y + h - 12;
  // The centre starts a fifth of the width before x0 and ends as far beyond x1. On the 380 by 96
  // button it runs from -53 to 433, so the glint slides in and out instead of popping up at the
  // edge.
  double cx = x0 - 0.2 * w + t * (x1 - x0 + 0.4 * w), bw = w * 0.08, s = (y1 - y0) * 0.35;
  // Corners beyond the limits are pulled back to them. At frame 0 of that button all four land on
  // x0 and the band has no width. std::clamp needs x0 <= x1, so a button must be at least (h - 4)
  // / 2 wide.
  auto cl = [&](double v) { return std::clamp(v, x0, x1); };
  // The top corners are shifted right by s and the bottom ones left by s, which slants the band.
  std::vector<Pt> band = {
      {cl(cx - bw + s), y0}, {cl(cx + bw + s), y0}, {cl(cx + bw - s), y1}, {cl(cx - bw - s), y1}};
  c.polygon(band, solid(c_white, 0.35));
}

// --- icons ---------------------------------------------------------------------

// Two swords crossed over a gold star: the duel.
void crossed_swords(Canvas& c, double cx, double cy, double size) {
  // The star is painted first so that both swords lie over it.
  paint_star(c, cx, cy, size * 0.34, pal::gold, pal::gold_shade);
  // blade is half the width of the steel, and the other thicknesses are multiples of it, so the
  // whole weapon scales with size.
  const double half = size * 0.5, blade = size * 0.09;
  // Each pass draws one complete sword, mirrored by side. The second pass, side 1, therefore lies
  // on top where the two cross.
  for (int side : {-1, 1}) {
    // The hilt at the bottom, the tip up and across.
    double hx = cx + side * half * 0.72, hy = cy + half * 0.72;
    double tx = cx - side * half * 0.72, ty = cy - half * 0.72;
    // Hilt and tip are 0.72 * size apart both across and down, a distance of about 1.018 * size.
    // Dividing by 1.02 * size thus gives a direction of nearly unit length, and the offsets below
    // can be read as pixels along the blade.
    double dx = (tx - hx) / (size * 1.02), dy = (ty - hy) / (size * 1.02);
    // This is the same direction turned by a right angle; it gives the blade its width and the
    // guard its line.
    double nx = -dy, ny = dx;
    double gx = hx + dx * size * 0.26, gy = hy + dy * size * 0.26;  // the guard
    double bx = tx - dx * blade * 1.6, by = ty - dy * blade * 1.6;  // where the point starts
    // The outline runs up one edge from the guard, over the tip and back down the other edge. The
    // order matters, because the corners are joined in sequence.
    std::vector<Pt> steel = {{gx + nx * blade, gy + ny * blade},
                             {bx + nx * blade, by + ny * blade},
                             {tx, ty},
                             {bx - nx * blade, by - ny * blade},
                             {gx - nx * blade, gy - ny * blade}};
    // The outline goes under the steel here, so the fill covers whatever part of the line falls
    // inside the blade.
    c.polygon_outline(steel, 5, solid(kDark));
    c.polygon(steel, solid(make_color_rgb(0xE8, 0xEE, 0xF4)));
    c.line(gx + dx * 2, gy + dy * 2, bx, by, 2, solid(make_color_rgb(0xA8, 0xB4, 0xC2)));
    // The grip is two lines: the dark one is 5 pixels wider, which leaves a rim of 2.5 pixels on
    // each side. The guard below uses the same trick.
    c.line(hx, hy, gx, gy, blade * 1.6 + 5, solid(kDark));
    c.line(hx, hy, gx, gy, blade * 1.6, solid(make_color_rgb(0x8A, 0x4B, 0x22)));
    double ex = nx * blade * 2.6, ey = ny * blade * 2.6;
    c.line(gx - ex, gy - ey, gx + ex, gy + ey, blade * 1.3 + 5, solid(kDark));
    c.line(gx - ex, gy - ey, gx + ex, gy + ey, blade * 1.3, solid(pal::gold));
    // The knob comes last and hides the blunt lower end of the grip.
    disc(c, hx, hy, blade * 1.1, solid(pal::gold), 2.5);
  }
}

// turn is in degrees and moves the sectors and spokes but not the bulbs on the rim. Only the logo
// passes a value; the icons keep 0.
void wheel(Canvas& c, double cx, double cy, double r, double turn = 0) {
  // Six colours serve ten sectors, so sectors 6 to 9 repeat the first four. The last one is cyan
  // and meets the red of sector 0, so no two neighbours share a colour; check that seam when
  // changing either number.
  const Color cols[] = {pal::red, pal::gold, pal::green, pal::cyan, pal::orange, pal::stage_blue};
  c.circle(cx, cy, r + 3, solid(kDark));
  c.circle(cx, cy, r, vgrad(pal::gold, pal::gold_shade, cy - r, cy + r));
  for (int i = 0; i < 10; ++i)
    c.sector(cx, cy, 0, r * 0.84, turn + i * 36, turn + (i + 1) * 36, solid(cols[i % 6]));
  for (int i = 0; i < 10; ++i) {
    // The spokes use the same angles as the sector edges. The sine is subtracted because y grows
    // downwards, which makes angles run counter-clockwise as in the usual drawing.
    double a = (turn + i * 36) * M_PI / 180;
    c.line(cx, cy, cx + r * 0.84 * std::cos(a), cy - r * 0.84 * std::sin(a),
           std::max(1.5, r * 0.03), solid(kDark, 0.6));
  }
  // The bulbs sit at 0.92 r, the middle of the gold rim between 0.84 r and r. The floor of 1.5
  // pixels keeps them visible on small wheels, with r below about 33.
  for (int i = 0; i < 12; ++i) {
    double a = i * 30 * M_PI / 180;
    c.circle(cx + r * 0.92 * std::cos(a), cy + r * 0.92 * std::sin(a), std::max(1.5, r * 0.045),
             solid(c_white));
  }
  // The hub is drawn last and covers the point where the spokes meet.
  disc(c, cx, cy, r * 0.16, glossy(pal::gold, cy - r * 0.16, cy + r * 0.16), 2);
}

// It stands before person() because the bow uses it, and the menu also passes it as the girl's
// shirt colour.
const Color kRosa = make_color_rgb(0xF0, 0x62, 0xA8);

// The figure reaches about 0.55 * s above and below cy, so (cx, cy) is roughly its middle and s a
// little less than its height. Parts are painted from back to front: long hair, body, head,
// fringe, bow, eyes.
void person(Canvas& c, double cx, double cy, double s, Color shirt, bool girl = false) {
  const Color hair = make_color_rgb(0x5A, 0x34, 0x1E);
  // The girl's long hair falls behind her head to her shoulders.
  if (girl) box(c, cx - 0.3 * s, cy - 0.5 * s, cx + 0.3 * s, cy + 0.08 * s, 0.2 * s, solid(hair));
  box(c, cx - 0.36 * s, cy - 0.02 * s, cx + 0.36 * s, cy + 0.55 * s, 0.22 * s,
      glossy(shirt, cy, cy + 0.55 * s));
  disc(c, cx, cy - 0.3 * s, 0.24 * s, solid(make_color_rgb(0xF6, 0xC9, 0x9E)));
  c.ellipse(cx, cy - 0.46 * s, 0.22 * s, 0.1 * s, solid(hair));
  if (girl) {
    // A fringe and a bow.
    c.ellipse(cx - 0.12 * s, cy - 0.43 * s, 0.13 * s, 0.08 * s, solid(hair));
    c.ellipse(cx + 0.12 * s, cy - 0.43 * s, 0.13 * s, 0.08 * s, solid(hair));
    // The bow is two triangles that share the corner at (0.1, -0.5) * s; the small circle after
    // them covers the joint.
    c.polygon({{cx + 0.1 * s, cy - 0.5 * s},
               {cx + 0.3 * s, cy - 0.62 * s},
               {cx + 0.3 * s, cy - 0.42 * s}},
              solid(kRosa));
    c.polygon({{cx + 0.1 * s, cy - 0.5 * s},
               {cx - 0.08 * s, cy - 0.62 * s},
               {cx - 0.08 * s, cy - 0.42 * s}},
              solid(kRosa));
    c.circle(cx + 0.1 * s, cy - 0.5 * s, 0.04 * s, solid(shade(kRosa, -0.2)));
  }
  c.circle(cx - 0.08 * s, cy - 0.3 * s, 0.03 * s, solid(kDark));
  c.circle(cx + 0.08 * s, cy - 0.3 * s, 0.03 * s, solid(kDark));
}

// mood decides the colour of both lamps, the shape of the eyes and the height of the arms. arm is
// a swing added with opposite signs left and right, so one hand rises while the other sinks.
void robot(Canvas& c, double cx, double cy, double s, int mood, double arm = 0) {
  // mood 0 plain, 1 sad (missed), 2 glad (hit)
  Color metal = make_color_rgb(0x9F, 0xB4, 0xCF);
  c.line(cx, cy - 0.55 * s, cx, cy - 0.38 * s, 0.05 * s + 3, solid(kDark));
  disc(c, cx, cy - 0.58 * s, 0.07 * s,
       solid(mood == 2   ? pal::green
             : mood == 1 ? pal::red
                         : pal::gold),
       2);
  box(c, cx - 0.42 * s, cy - 0.4 * s, cx + 0.42 * s, cy + 0.05 * s, 0.12 * s,
      glossy(metal, cy - 0.4 * s, cy));
  c.round_rect(cx - 0.32 * s, cy - 0.3 * s, cx + 0.32 * s, cy - 0.04 * s, 0.08 * s, solid(kDark));
  double ey = cy - 0.18 * s;
  // A sad robot gets a red cross for each eye; both other moods share the round cyan eyes.
  if (mood == 1) {
    for (double ex : {cx - 0.14 * s, cx + 0.14 * s}) {
      c.line(ex - 0.06 * s, ey - 0.05 * s, ex + 0.06 * s, ey + 0.05 * s, 0.035 * s,
             solid(pal::red));
      c.line(ex - 0.06 * s, ey + 0.05 * s, ex + 0.06 * s, ey - 0.05 * s, 0.035 * s,
             solid(pal::red));
    }
  } else {
    c.circle(cx - 0.14 * s, ey, 0.065 * s, solid(pal::cyan));
    c.circle(cx + 0.14 * s, ey, 0.065 * s, solid(pal::cyan));
  }
  // Body with a light on its chest.
  box(c, cx - 0.32 * s, cy + 0.1 * s, cx + 0.32 * s, cy + 0.55 * s, 0.08 * s,
      glossy(metal, cy, cy + 0.55 * s));
  disc(c, cx, cy + 0.3 * s, 0.08 * s,
       solid(mood == 2   ? pal::green
             : mood == 1 ? pal::red
                         : pal::gold),
       2);
  // Arms: up when glad, down when sad.
  double up = mood == 2 ? -0.35 : mood == 1 ? 0.2 : 0;
  // The hand lies 0.18 * s below the shoulder when plain. Glad adds -0.35 and puts it 0.17 * s
  // above; sad adds 0.2 and drops it to 0.38 * s below. At s = 110 that is 19.8 below, 18.7 above
  // and 41.8 below.
  for (int side : {-1, 1}) {
    double sx = cx + side * 0.36 * s, sy = cy + 0.18 * s;
    double ex = cx + side * 0.55 * s, ey2 = sy + (up + arm * side) * s + 0.18 * s;
    c.line(sx, sy, ex, ey2, 0.09 * s + 3, solid(kDark));
    c.line(sx, sy, ex, ey2, 0.09 * s, solid(metal));
    disc(c, ex, ey2, 0.06 * s, solid(metal), 2);
  }
}

void clock(Canvas& c, double cx, double cy, double r) {
  disc(c, cx, cy, r, solid(c_white));
  // The red band lies inside the radius r, so the twelve hour dots at 0.72 r stay clear of it.
  c.ring(cx, cy, r * 0.86, r, solid(pal::red));
  for (int i = 0; i < 12; ++i) {
    double a = i * 30 * M_PI / 180;
    c.circle(cx + r * 0.72 * std::cos(a), cy + r * 0.72 * std::sin(a), r * 0.05, solid(kDark));
  }
  // The long hand points straight up and the short one a little past three; the red pin then
  // covers where they join.
  c.line(cx, cy, cx, cy - r * 0.6, r * 0.09, solid(kDark));
  c.line(cx, cy, cx + r * 0.42, cy + r * 0.1, r * 0.09, solid(kDark));
  c.circle(cx, cy, r * 0.08, solid(pal::red));
}

void trophy(Canvas& c, double cx, double cy, double s) {
  // One gradient spans the full height and is used for both cup and foot, so the gold darkens
  // evenly from top to bottom across the two shapes.
  Paint g = vgrad(shade(pal::gold, 0.3), pal::gold_shade, cy - s * 0.5, cy + s * 0.5);
  // Each handle is a dark ring with a gold ring inside it that is 0.02 * s narrower on both edges.
  // They are painted before the cup, which hides their inner parts so that they seem to grow out
  // of its sides.
  c.ring(cx - s * 0.34, cy - s * 0.2, s * 0.09, s * 0.17, solid(kDark));
  c.ring(cx + s * 0.34, cy - s * 0.2, s * 0.09, s * 0.17, solid(kDark));
  c.ring(cx - s * 0.34, cy - s * 0.2, s * 0.11, s * 0.15, solid(pal::gold));
  c.ring(cx + s * 0.34, cy - s * 0.2, s * 0.11, s * 0.15, solid(pal::gold));
  poly(c,
       {{cx - s * 0.32, cy - s * 0.45},
        {cx + s * 0.32, cy - s * 0.45},
        {cx + s * 0.2, cy + s * 0.05},
        {cx + s * 0.06, cy + s * 0.15},
        {cx + s * 0.06, cy + s * 0.3},
        {cx - s * 0.06, cy + s * 0.3},
        {cx - s * 0.06, cy + s * 0.15},
        {cx - s * 0.2, cy + s * 0.05}},
       g);
  box(c, cx - s * 0.24, cy + s * 0.3, cx + s * 0.24, cy + s * 0.45, s * 0.03, g);
  c.star(cx, cy - s * 0.2, s * 0.13, s * 0.06, solid(c_white, 0.9));
}

// The roof comes after the wall and overlaps its upper edge, with eaves 0.12 * s wider on each
// side. Every call in this file keeps the white wall.
void house(Canvas& c, double cx, double cy, double s, Color wall = c_white) {
  box(c, cx - s * 0.3, cy - s * 0.05, cx + s * 0.3, cy + s * 0.4, 2, solid(wall));
  poly(c, {{cx - s * 0.42, cy - s * 0.02}, {cx, cy - s * 0.4}, {cx + s * 0.42, cy - s * 0.02}},
       solid(pal::red));
  c.rect(cx - s * 0.08, cy + s * 0.14, cx + s * 0.08, cy + s * 0.4,
         solid(make_color_rgb(0x8A, 0x55, 0x2E)));
}

// Draws only the box and horn, which end at 0.05 * s right of cx. The room to the right is left
// for the sound waves or the cross that the two sound sprites add.
void speaker(Canvas& c, double cx, double cy, double s) {
  poly(c,
       {{cx - s * 0.35, cy - s * 0.12},
        {cx - s * 0.18, cy - s * 0.12},
        {cx + s * 0.05, cy - s * 0.32},
        {cx + s * 0.05, cy + s * 0.32},
        {cx - s * 0.18, cy + s * 0.12},
        {cx - s * 0.35, cy + s * 0.12}},
       solid(c_white));
}

void pig(Canvas& c, double cx, double cy, double s) {
  // The ears go first so that the face covers their roots.
  poly(
      c,
      {{cx - s * 0.38, cy - s * 0.22}, {cx - s * 0.3, cy - s * 0.5}, {cx - s * 0.1, cy - s * 0.34}},
      solid(kPink));
  poly(
      c,
      {{cx + s * 0.38, cy - s * 0.22}, {cx + s * 0.3, cy - s * 0.5}, {cx + s * 0.1, cy - s * 0.34}},
      solid(kPink));
  disc(c, cx, cy, s * 0.42,
       radial(shade(kPink, 0.3), shade(kPink, -0.1), cx - s * 0.1, cy - s * 0.15, s * 0.5));
  // A dark ellipse under a slightly smaller pink one gives the snout its rim, as disc does for
  // circles.
  c.ellipse(cx, cy + s * 0.1, s * 0.19, s * 0.13, solid(kDark));
  c.ellipse(cx, cy + s * 0.1, s * 0.16, s * 0.1, solid(shade(kPink, -0.15)));
  c.circle(cx - s * 0.06, cy + s * 0.1, s * 0.035, solid(kDark));
  c.circle(cx + s * 0.06, cy + s * 0.1, s * 0.035, solid(kDark));
  c.circle(cx - s * 0.16, cy - s * 0.12, s * 0.05, solid(kDark));
  c.circle(cx + s * 0.16, cy - s * 0.12, s * 0.05, solid(kDark));
}

// The simple emblem of each theme picture.
void emblem(Canvas& c, int figura, double cx, double cy, double r) {
  // s is the design width of the emblem. For a theme tile r is 27.2, so s is about 43.5, and a
  // drawing that reaches 0.5 * s ends some 22 pixels from the centre, inside the tile's disc of
  // radius 34. New emblems should keep to about half of s.
  double s = r * 1.6;
  // The numbers are the figura of a ThemeTile, which also forms the sprite's name. The order of
  // the cases has no effect; what counts is that each number keeps its picture.
  switch (figura) {
    case 11: {  // TV programmes
      c.line(cx - s * 0.15, cy - s * 0.25, cx - s * 0.3, cy - s * 0.45, 3, solid(kDark));
      c.line(cx + s * 0.15, cy - s * 0.25, cx + s * 0.3, cy - s * 0.45, 3, solid(kDark));
      box(c, cx - s * 0.42, cy - s * 0.26, cx + s * 0.42, cy + s * 0.3, s * 0.08,
          solid(make_color_rgb(0x55, 0x5C, 0x70)));
      // The screen stops short on the right and leaves a strip of casing for the knob.
      c.round_rect(cx - s * 0.34, cy - s * 0.19, cx + s * 0.24, cy + s * 0.23, s * 0.05,
                   vgrad(pal::cyan, pal::stage_blue, cy - s * 0.2, cy + s * 0.2));
      c.circle(cx + s * 0.32, cy - s * 0.08, s * 0.04, solid(pal::gold));
      break;
    }
    case 12: {  // films: clapperboard
      box(c, cx - s * 0.38, cy - s * 0.1, cx + s * 0.38, cy + s * 0.36, 2,
          solid(make_color_rgb(0x30, 0x30, 0x38)));
      poly(c,
           {{cx - s * 0.4, cy - s * 0.14},
            {cx + s * 0.36, cy - s * 0.36},
            {cx + s * 0.4, cy - s * 0.22},
            {cx - s * 0.36, cy}},
           solid(c_white));
      // Each stripe starts 0.24 * s further right and 0.06 * s higher than the one before, so the
      // row climbs with the tilted clapper.
      for (int i = 0; i < 3; ++i) {
        double x0 = cx - s * 0.28 + i * s * 0.24;
        c.line(x0, cy - s * 0.12 - i * s * 0.06, x0 + s * 0.1,
               cy - s * 0.04 - i * s * 0.06 - s * 0.1, s * 0.05, solid(kDark));
      }
      break;
    }
    case 13: {  // cities
      // Each row holds left edge, right edge and roof height as fractions of s; all four buildings
      // stand on the same ground line at 0.38 * s.
      const double bx[4][3] = {
          {-0.42, -0.18, 0.1}, {-0.2, 0.02, -0.4}, {0.02, 0.2, -0.15}, {0.2, 0.42, -0.28}};
      const Color cols[4] = {pal::stage_blue, pal::orange, pal::cyan, pal::stage_violet};
      for (int i = 0; i < 4; ++i) {
        box(c, cx + s * bx[i][0], cy + s * bx[i][2], cx + s * bx[i][1], cy + s * 0.38, 1,
            solid(cols[i]), 2);
        // Windows start 0.06 * s under the roof and repeat every 0.12 * s while they begin above
        // 0.3 * s. The building with its roof at -0.4 gets six rows, the one at 0.1 only two. The
        // limit keeps the last row, 0.05 * s high, off the ground line.
        for (double wy = cy + s * bx[i][2] + s * 0.06; wy < cy + s * 0.3; wy += s * 0.12)
          c.rect(cx + s * (bx[i][0] + 0.05), wy, cx + s * (bx[i][1] - 0.05), wy + s * 0.05,
                 solid(pal::gold));
      }
      break;
    }
    case 14: {  // songs: a note
      c.line(cx + s * 0.05, cy + s * 0.24, cx + s * 0.05, cy - s * 0.36, s * 0.08 + 3,
             solid(kDark));
      c.line(cx + s * 0.05, cy + s * 0.24, cx + s * 0.05, cy - s * 0.36, s * 0.08,
             solid(pal::stage_violet));
      poly(c,
           {{cx + s * 0.05, cy - s * 0.38},
            {cx + s * 0.34, cy - s * 0.22},
            {cx + s * 0.34, cy - s * 0.08},
            {cx + s * 0.05, cy - s * 0.22}},
           solid(pal::stage_violet));
      // The head of the note is painted after the stem and covers its lower end.
      c.ellipse(cx - s * 0.06, cy + s * 0.26, s * 0.17, s * 0.13, solid(kDark));
      c.ellipse(cx - s * 0.06, cy + s * 0.26, s * 0.14, s * 0.1, solid(pal::stage_violet));
      break;
    }
    case 10:
      house(c, cx, cy, s);
      break;   // home
    case 2: {  // fruit: an apple
      disc(c, cx, cy + s * 0.06, s * 0.32,
           radial(shade(pal::red, 0.4), pal::red, cx - s * 0.1, cy - s * 0.05, s * 0.4));
      c.line(cx, cy - s * 0.22, cx + s * 0.04, cy - s * 0.38, s * 0.05,
             solid(make_color_rgb(0x6B, 0x3E, 0x1E)));
      c.ellipse(cx + s * 0.14, cy - s * 0.32, s * 0.1, s * 0.05, solid(pal::green));
      break;
    }
    case 3: {  // animal: a paw
      disc(c, cx, cy + s * 0.12, s * 0.2, solid(make_color_rgb(0x8A, 0x55, 0x2E)));
      // The toes sit at 150, 110, 70 and 30 degrees, evenly to both sides of straight up, on an
      // arc wider than it is high.
      for (int i = 0; i < 4; ++i) {
        double a = (150 - i * 40) * M_PI / 180;
        disc(c, cx + s * 0.33 * std::cos(a), cy - s * 0.02 - s * 0.26 * std::sin(a), s * 0.09,
             solid(make_color_rgb(0x8A, 0x55, 0x2E)), 2);
      }
      break;
    }
    case 4: {  // brands: a price tag
      poly(c,
           {{cx - s * 0.4, cy - s * 0.12},
            {cx - s * 0.1, cy - s * 0.4},
            {cx + s * 0.4, cy - s * 0.4},
            {cx + s * 0.4, cy + s * 0.12},
            {cx + s * 0.1, cy + s * 0.4},
            {cx - s * 0.4, cy + s * 0.4}},
           solid(pal::orange));
      c.circle(cx + s * 0.22, cy - s * 0.22, s * 0.07, solid(c_white));
      c.star(cx - s * 0.06, cy + s * 0.08, s * 0.16, s * 0.07, solid(c_white));
      break;
    }
    case 5: {  // food: plate, fork and knife
      disc(c, cx, cy, s * 0.28, solid(c_white));
      c.circle(cx, cy, s * 0.18, solid(kGrey));
      c.line(cx - s * 0.42, cy - s * 0.32, cx - s * 0.42, cy + s * 0.36, s * 0.06, solid(kDark));
      for (double dx : {-0.48, -0.42, -0.36})
        c.line(cx + s * dx, cy - s * 0.36, cx + s * dx, cy - s * 0.18, s * 0.03, solid(kDark));
      c.line(cx + s * 0.42, cy - s * 0.36, cx + s * 0.42, cy + s * 0.36, s * 0.07, solid(kDark));
      break;
    }
    case 6:
      person(c, cx, cy + s * 0.02, s * 0.8, pal::green);
      break;   // body
    case 7: {  // sport: a ball
      disc(c, cx, cy, s * 0.36, solid(c_white));
      // Both radii are equal, so the points lie on one circle and the star becomes a nearly round
      // dark patch.
      c.polygon(Canvas::star_points(cx, cy, s * 0.13, s * 0.13, 5), solid(kDark));
      // The seams start at the rim of the patch and stop at 0.34 * s, just inside the ball's edge
      // at 0.36 * s, so they don't cut into its outline.
      for (int i = 0; i < 5; ++i) {
        double a = (90 + i * 72) * M_PI / 180;
        c.line(cx + s * 0.13 * std::cos(a), cy - s * 0.13 * std::sin(a),
               cx + s * 0.34 * std::cos(a), cy - s * 0.34 * std::sin(a), 2.5, solid(kDark));
      }
      break;
    }
    case 8: {  // objects: a key
      c.ring(cx - s * 0.2, cy, s * 0.1, s * 0.22, solid(kDark));
      c.ring(cx - s * 0.2, cy, s * 0.12, s * 0.2, solid(pal::gold));
      // The shaft starts at cx, slightly inside the ring's outer edge at 0.02 * s, so no gap shows
      // between the two.
      box(c, cx, cy - s * 0.05, cx + s * 0.42, cy + s * 0.05, 1, solid(pal::gold), 2);
      c.rect(cx + s * 0.26, cy + s * 0.05, cx + s * 0.32, cy + s * 0.18, solid(pal::gold));
      c.rect(cx + s * 0.36, cy + s * 0.05, cx + s * 0.42, cy + s * 0.14, solid(pal::gold));
      break;
    }
    case 9: {  // country: a flag
      c.line(cx - s * 0.34, cy - s * 0.42, cx - s * 0.34, cy + s * 0.42, s * 0.06 + 2,
             solid(kDark));
      box(c, cx - s * 0.3, cy - s * 0.38, cx + s * 0.4, cy + s * 0.08, 1, solid(pal::green), 2);
      // The lozenge and the blue disc share the centre (0.05, -0.15) * s, which is the middle of
      // the cloth rather than of the emblem. Move all three together.
      poly(c,
           {{cx - s * 0.22, cy - s * 0.15},
            {cx + s * 0.05, cy - s * 0.33},
            {cx + s * 0.32, cy - s * 0.15},
            {cx + s * 0.05, cy + s * 0.03}},
           solid(pal::gold), 1);
      c.circle(cx + s * 0.05, cy - s * 0.15, s * 0.09, solid(pal::stage_blue));
      break;
    }
    case 1: {  // professions: a briefcase
      // The handle is a full ring painted first; the case covers its lower part and leaves an
      // arch.
      c.ring(cx, cy - s * 0.2, s * 0.08, s * 0.15, solid(kDark));
      box(c, cx - s * 0.4, cy - s * 0.16, cx + s * 0.4, cy + s * 0.34, s * 0.06,
          glossy(make_color_rgb(0x8A, 0x55, 0x2E), cy - s * 0.2, cy + s * 0.34));
      c.rect(cx - s * 0.4, cy + s * 0.02, cx + s * 0.4, cy + s * 0.06, solid(kDark));
      c.rect(cx - s * 0.06, cy - s * 0.02, cx + s * 0.06, cy + s * 0.1, solid(pal::gold));
      break;
    }
    case 15: {  // singers: a microphone
      c.line(cx, cy + s * 0.1, cx, cy + s * 0.38, s * 0.07, solid(kDark));
      c.line(cx - s * 0.16, cy + s * 0.4, cx + s * 0.16, cy + s * 0.4, s * 0.06, solid(kDark));
      // The corner radius of 0.15 * s is almost half the width, which rounds the head into a
      // capsule.
      box(c, cx - s * 0.16, cy - s * 0.4, cx + s * 0.16, cy + s * 0.12, s * 0.15,
          vgrad(kGrey, make_color_rgb(0x70, 0x78, 0x88), cy - s * 0.4, cy + s * 0.1));
      for (double gy = cy - s * 0.3; gy < cy - s * 0.02; gy += s * 0.08)
        c.line(cx - s * 0.12, gy, cx + s * 0.12, gy, 1.5, solid(kDark, 0.6));
      break;
    }
    case 16: {  // languages: two speech bubbles
      box(c, cx - s * 0.44, cy - s * 0.38, cx + s * 0.1, cy - s * 0.02, s * 0.1, solid(pal::cyan));
      poly(c,
           {{cx - s * 0.34, cy - s * 0.04},
            {cx - s * 0.36, cy + s * 0.12},
            {cx - s * 0.2, cy - s * 0.04}},
           solid(pal::cyan), 2);
      box(c, cx - s * 0.08, cy - s * 0.04, cx + s * 0.44, cy + s * 0.3, s * 0.1, solid(pal::gold));
      poly(c,
           {{cx + s * 0.2, cy + s * 0.28},
            {cx + s * 0.36, cy + s * 0.44},
            {cx + s * 0.34, cy + s * 0.28}},
           solid(pal::gold), 2);
      // Each word is placed at the middle of its bubble. In a theme tile the size comes to
      // int(7.4) = 7 pixels.
      text(c, cx - s * 0.17, cy - s * 0.2, "ABC", int(s * 0.17), s * 0.5);
      text(c, cx + s * 0.18, cy + s * 0.13, "OLÁ", int(s * 0.17), s * 0.5);
      break;
    }
    case 18: {  // colours: a palette
      disc(c, cx, cy, s * 0.38, solid(make_color_rgb(0xF1, 0xD3, 0xA0)));
      c.circle(cx + s * 0.18, cy + s * 0.18, s * 0.09, solid(pal::stage_dark));
      const Color dots[5] = {pal::red, pal::gold, pal::green, pal::stage_blue, pal::stage_violet};
      for (int i = 0; i < 5; ++i) {
        double a = (110 + i * 52) * M_PI / 180;
        c.circle(cx + s * 0.23 * std::cos(a), cy - s * 0.23 * std::sin(a), s * 0.08,
                 solid(dots[i]));
      }
      break;
    }
    case 17: {  // bands: a drum
      // The sticks come before the drum, so the skin painted later covers their tips.
      c.line(cx - s * 0.4, cy - s * 0.42, cx - s * 0.08, cy - s * 0.16, s * 0.05, solid(kDark));
      c.line(cx + s * 0.4, cy - s * 0.42, cx + s * 0.08, cy - s * 0.16, s * 0.05, solid(kDark));
      box(c, cx - s * 0.36, cy - s * 0.12, cx + s * 0.36, cy + s * 0.3, s * 0.04, solid(pal::red));
      for (int i = 0; i < 4; ++i) {
        double x0 = cx - s * 0.36 + i * s * 0.24;
        c.line(x0, cy - s * 0.1, x0 + s * 0.24, cy + s * 0.28, 2, solid(c_white));
      }
      c.ellipse(cx, cy - s * 0.12, s * 0.38, s * 0.1, solid(kDark));
      c.ellipse(cx, cy - s * 0.12, s * 0.35, s * 0.08, solid(c_white));
      break;
    }
    case 19: {  // teams: a crest
      poly(c,
           {{cx - s * 0.34, cy - s * 0.36},
            {cx + s * 0.34, cy - s * 0.36},
            {cx + s * 0.34, cy + s * 0.02},
            {cx, cy + s * 0.42},
            {cx - s * 0.34, cy + s * 0.02}},
           solid(pal::stage_blue));
      c.polygon({{cx - s * 0.06, cy - s * 0.36},
                 {cx + s * 0.06, cy - s * 0.36},
                 {cx + s * 0.06, cy + s * 0.36},
                 {cx - s * 0.06, cy + s * 0.36}},
                solid(c_white));
      c.star(cx, cy - s * 0.06, s * 0.16, s * 0.07, solid(pal::gold));
      break;
    }
    case 20: {  // series: a screen with a play mark
      box(c, cx - s * 0.42, cy - s * 0.3, cx + s * 0.42, cy + s * 0.24, s * 0.06,
          solid(pal::stage_violet));
      poly(c,
           {{cx - s * 0.1, cy - s * 0.16},
            {cx + s * 0.16, cy - s * 0.03},
            {cx - s * 0.1, cy + s * 0.1}},
           solid(c_white), 2);
      c.line(cx - s * 0.2, cy + s * 0.36, cx + s * 0.2, cy + s * 0.36, s * 0.06, solid(kDark));
      break;
    }
    // A figura without a picture of its own still gets a gold star, so a new theme shows something
    // on its disc.
    default:
      c.star(cx, cy, s * 0.36, s * 0.16, solid(pal::gold));
  }
}

// Long theme names take two lines.
std::string two_lines(const std::string& name) {
  // size() counts bytes, and an accented letter takes two in UTF-8, so an accented name reaches
  // the limit sooner than its letters suggest. The comparisons below use bytes too; cutting at a
  // space can't split a letter.
  if (name.size() <= 10) return name;
  std::size_t mid = name.size() / 2, best = std::string::npos;
  // Looks for the space nearest the middle; on a tie the earlier one wins because the test is a
  // strict less-than. The casts to long matter, since an unsigned difference below zero would wrap
  // to a huge number.
  for (std::size_t i = 0; i < name.size(); ++i)
    if (name[i] == ' ' && (best == std::string::npos ||
                           std::abs(long(i) - long(mid)) < std::abs(long(best) - long(mid))))
      best = i;
  // A long single word stays on one line and has to be made to fit by its size.
  if (best == std::string::npos) return name;
  // The # takes the place of the space and marks the line break, as in "Contra o#tempo" further
  // down. With "AAAA BBB CCCC" the middle is 6, the spaces are at 4 and 8, and the tie gives
  // "AAAA#BBB CCCC".
  return name.substr(0, best) + "#" + name.substr(best + 1);
}

// A glossy button with an icon on the left and its label beside it.
void icon_button(Canvas& c, int w, int h, Color col, const std::string& lab, int f, int frames,
                 const std::function<void(Canvas&, double cx, double cy, double s)>& icon,
                 double icon_frac = 0.3) {
  // The button is painted with an empty caption because the label has to stand off centre, beside
  // the icon.
  paint_button(c, 0, 0, w, h, col, "");
  // Without an icon the reserved width is 0 and the label is centred on the whole button. With 380
  // by 96 and a fraction of 0.22, 83.6 pixels are reserved, the icon is 76.8 in size around x =
  // 53.8, and the label is centred at x = 235.8.
  double iw = icon ? w * icon_frac : 0;
  // The test is needed: calling an empty std::function throws.
  if (icon) icon(c, 12 + iw / 2, (h - 4) / 2.0, std::min(iw, h * 0.8));
  // The label keeps clear of the button's rounded end.
  text(c, iw + (w - iw) / 2.0 + (icon ? 4 : 0), (h - 4) / 2.0, lab, int(h * 0.36),
       w - iw - 34 - h * 0.25);
  // Only animated buttons get the glint. frames must equal the frame count given to
  // sprite_register, or the sweep would be cut off or finish at the wrong time.
  if (frames > 1) shine(c, 0, 0, w, h, f, frames);
}

// A big card-like button: icon above, label below.
void card_button(Canvas& c, int w, int h, Color col, const std::string& lab, int f, int frames,
                 const std::function<void(Canvas&, double cx, double cy, double s)>& icon) {
  // Icon and caption depend on the height alone. On a card 240 high the icon is 115.2 in size
  // around y = 96, and the caption is 31 pixels at y = 187.2.
  paint_button(c, 0, 0, w, h, col, "");
  if (icon) icon(c, w / 2.0, h * 0.4, h * 0.48);
  text(c, w / 2.0, h * 0.78, lab, int(h * 0.13), w - 40);
  if (frames > 1) shine(c, 0, 0, w, h, f, frames);
}

void title(const std::string& name, const std::string& t) {
  // The origin is the middle of the picture, so a title is placed by its centre. The painter takes
  // its own copy of the text, because it can run after this call has returned and the argument is
  // gone.
  sprite_register(name, 900, 90, 1, 450, 45, [t](Canvas& c, int) {
    Label l = label(50, pal::gold, 4);
    l.max_width = 880;
    c.text(450, 45, t, l);
  });
}

void logo(Canvas& c, double w, double h, bool sparkle) {
  // The layout follows from the height. At 620 by 150 the wheel has radius 63 around x = 71, and
  // the word may be 464 wide, centred near x = 381, to the right of the wheel.
  double r = h * 0.42;
  if (sparkle) paint_starburst(c, r + 8, h / 2, r * 1.15, 16, pal::gold, pal::orange);
  wheel(c, r + 8, h / 2, r, 9);
  Label l = label(int(h * 0.6), pal::gold, 5);
  l.max_width = w - 2 * r - 30;
  c.text((w + 2 * r + 16) / 2 + 2, h / 2 + 3, "VELMORA", l);
  // The copy keeps size and maximum width, so both layers of the word have the same shape. It is
  // drawn 2 pixels left of and 4 above the outlined one, which then shows as a lower edge and
  // makes the letters look raised.
  Label top = l;
  top.outline = 0;
  top.color = shade(pal::gold, 0.4);
  c.text((w + 2 * r + 16) / 2, h / 2 - 1, "VELMORA", top);
  if (sparkle) {
    c.star(w - 24, 22, 14, 5, solid(c_white));
    c.star(2 * r + 40, h - 20, 9, 3.5, solid(c_white));
  }
}
}  // namespace

// Each call gives a name, a size, a number of frames, an origin and a painter that receives the
// frame number. The names are keys that other code looks up and need not match the caption:
// spr_btn_lojinha reads "Modos de jogo". Captions are part of the pictures, so a change of wording
// is made here.
void register_shell_sprites() {
  // The studio backdrop, in case the kit has not made it yet.
  if (!sprite_exists("spr_fundo_palco")) register_stage_sprites();

  // --- menu ---
  sprite_register("spr_logo_novo", 620, 150, 2, 310, 75,
                  [](Canvas& c, int f) { logo(c, 620, 150, f == 0); });
  sprite_register("spr_logo", 400, 100, 1, 0, 0, [](Canvas& c, int) { logo(c, 400, 100, false); });
  sprite_register("spr_logo_roda_peq", 120, 120, 1, 60, 60,
                  [](Canvas& c, int) { wheel(c, 60, 60, 55); });
  sprite_register("spr_edit_nome", 614, 72, 1, 0, 0, [](Canvas& c, int) {
    // Four layers make the field: a half-transparent shadow 4 pixels lower, the dark rim, the
    // light field 3 pixels inside it and the violet tag at the left.
    c.round_rect(0, 4, 614, 72, 18, solid(kDark, 0.5));
    c.round_rect(0, 0, 614, 68, 18, solid(kDark));
    c.round_rect(3, 3, 611, 65, 15, vgrad(c_white, make_color_rgb(0xE8, 0xEB, 0xF2), 3, 65));
    c.round_rect(3, 3, 180, 65, 15, vgrad(shade(pal::stage_violet, 0.3), pal::stage_violet, 3, 65));
    // The tag above is rounded on both ends; this rectangle squares off its right end where it
    // meets the field.
    c.rect(160, 3, 180, 65, solid(pal::stage_violet));
    person(c, 34, 30, 44, pal::cyan);
    text(c, 112, 34, "Nome", 26, 110);
    // A pencil: tap to change the name.
    std::vector<Pt> pen = {{560, 52}, {592, 20}, {600, 28}, {568, 60}, {556, 64}};
    poly(c, pen, solid(pal::gold), 2);
  });
  sprite_register("spr_btn_offline", 420, 140, 1, 0, 0, [](Canvas& c, int) {
    icon_button(
        c, 420, 140, pal::green, "Jogar", 0, 1,
        [](Canvas& k, double cx, double cy, double s) {
          poly(k,
               {{cx - s * 0.3, cy - s * 0.38}, {cx + s * 0.4, cy}, {cx - s * 0.3, cy + s * 0.38}},
               solid(c_white));
        },
        0.28);
  });
  sprite_register("spr_btn_lojinha", 380, 96, 12, 0, 0, [](Canvas& c, int f) {
    icon_button(
        c, 380, 96, pal::orange, "Modos de jogo", f, 12,
        [](Canvas& k, double cx, double cy, double s) { wheel(k, cx, cy, s * 0.42); }, 0.22);
  });
  sprite_register("spr_btn_online", 380, 96, 1, 0, 0, [](Canvas& c, int) {
    icon_button(
        c, 380, 96, pal::stage_blue, "Jogar online", 0, 1,
        [](Canvas& k, double cx, double cy, double s) {
          disc(k, cx, cy, s * 0.4,
               radial(shade(pal::cyan, 0.4), pal::stage_blue, cx - s * 0.1, cy - s * 0.1, s * 0.5));
          // A narrow upright ellipse and a straight line across serve as meridian and equator of
          // the globe.
          k.ellipse_outline(cx, cy, s * 0.18, s * 0.4, 2.5, solid(c_white));
          k.line(cx - s * 0.4, cy, cx + s * 0.4, cy, 2.5, solid(c_white));
        },
        0.22);
  });
  // A square tile, the taunt shop's button mirrored on the other side of "Jogar".
  sprite_register("spr_btn_novo_jogo", 120, 120, 12, 0, 0, [](Canvas& c, int f) {
    // This tile is put together by hand because icon_button would place the picture at the left;
    // here it stands above the caption.
    paint_button(c, 0, 0, 120, 120, pal::red, "");
    crossed_swords(c, 60, 48, 62);
    text(c, 60, 92, "DUELO", 24, 96);
    shine(c, 0, 0, 120, 120, f, 12);
  });
  // The dress-up box shows the saved avatar's sex: a boy, or a girl.
  for (bool girl : {false, true})
    sprite_register(girl ? "spr_box_personagem_menina" : "spr_box_personagem", 280, 290, 4, 0, 0,
                    [girl](Canvas& c, int f) {
                      paint_panel(c, 0, 0, 280, 290, pal::stage_violet, true);
                      // Frames 1 and 2 of the four lift the figure by 4 pixels while the shadow
                      // under it stays put, so it seems to hop on the spot.
                      double bob = (f == 1 || f == 2) ? -4 : 0;
                      c.ellipse(140, 208, 70, 12, solid(kDark, 0.4));
                      person(c, 140, 128 + bob, 170, girl ? kRosa : pal::red, girl);
                      text(c, 140, 252, "Personagem", 30, 240);
                    });
  sprite_register("spr_box_mascotes", 280, 290, 1, 0, 0, [](Canvas& c, int) {
    paint_panel(c, 0, 0, 280, 290, pal::stage_blue, true);
    c.ellipse(140, 205, 70, 12, solid(kDark, 0.4));
    pig(c, 140, 125, 170);
    text(c, 140, 252, "Mascotes", 30, 240);
  });
  sprite_register("spr_box_rate", 240, 90, 1, 0, 0, [](Canvas& c, int) {
    icon_button(
        c, 240, 90, pal::gold_shade, "Avalie", 0, 1,
        [](Canvas& k, double cx, double cy, double s) { paint_star(k, cx, cy, s * 0.42); }, 0.3);
  });
  sprite_register("spr_box_mini_game_pascoa", 280, 90, 12, 0, 0, [](Canvas& c, int f) {
    icon_button(
        c, 280, 90, pal::cyan, "Mais jogos", f, 12,
        [](Canvas& k, double cx, double cy, double s) {
          box(k, cx - s * 0.36, cy - s * 0.22, cx + s * 0.36, cy + s * 0.22, s * 0.18,
              solid(c_white));
          k.circle(cx - s * 0.18, cy, s * 0.06, solid(kDark));
          k.circle(cx + s * 0.18, cy - s * 0.06, s * 0.05, solid(pal::red));
          k.circle(cx + s * 0.24, cy + s * 0.06, s * 0.05, solid(pal::green));
        },
        0.3);
  });
  sprite_register("spr_placar_icone", 280, 80, 1, 0, 0, [](Canvas& c, int) {
    icon_button(
        c, 280, 80, pal::stage_blue, "Placar", 0, 1,
        [](Canvas& k, double cx, double cy, double s) {
          // A podium: three steps, the winner's in the middle.
          box(k, cx - s * 0.45, cy - s * 0.02, cx - s * 0.15, cy + s * 0.4, 3, solid(kGrey));
          // The middle step is 0.8 * s high, against 0.42 at the left and 0.28 at the right, and
          // all three share one ground line.
          box(k, cx - s * 0.15, cy - s * 0.4, cx + s * 0.15, cy + s * 0.4, 3, solid(pal::gold));
          box(k, cx + s * 0.15, cy + s * 0.12, cx + s * 0.45, cy + s * 0.4, 3,
              solid(make_color_rgb(0xD0, 0x8A, 0x4E)));
        },
        0.22);
  });
  sprite_register("spr_conquistas_icone", 280, 80, 1, 0, 0, [](Canvas& c, int) {
    icon_button(
        c, 280, 80, pal::green, "Conquistas", 0, 1,
        [](Canvas& k, double cx, double cy, double s) {
          // A medal on its ribbon.
          poly(k,
               {{cx - s * 0.22, cy - s * 0.45},
                {cx - s * 0.02, cy - s * 0.45},
                {cx + s * 0.1, cy},
                {cx - s * 0.1, cy}},
               solid(pal::red));
          poly(k,
               {{cx + s * 0.02, cy - s * 0.45},
                {cx + s * 0.22, cy - s * 0.45},
                {cx + s * 0.1, cy},
                {cx - s * 0.1, cy}},
               solid(pal::stage_blue));
          // The medal is painted after both ribbons and covers their lower ends.
          disc(k, cx, cy + s * 0.14, s * 0.27, solid(pal::gold));
          paint_star(k, cx, cy + s * 0.14, s * 0.17, c_white, pal::gold_shade);
        },
        0.22);
  });
  sprite_register("spr_som_ativo", 84, 84, 6, 0, 0, [](Canvas& c, int f) {
    disc(c, 42, 40, 36, glossy(pal::stage_blue, 4, 76));
    speaker(c, 36, 40, 50);
    // Frames come in pairs: 0 and 1 show one wave, 2 and 3 two, 4 and 5 three. The outermost ends
    // 36 pixels from (40, 40), at x = 76, just inside the round button whose fill ends at 78.
    for (int i = 0; i < 1 + f / 2; ++i)
      c.sector(40, 40, 14 + i * 9, 18 + i * 9, -40, 40, solid(c_white));
  });
  sprite_register("spr_som_des", 84, 84, 1, 0, 0, [](Canvas& c, int) {
    disc(c, 42, 40, 36, glossy(make_color_rgb(0x70, 0x78, 0x88), 4, 76));
    speaker(c, 36, 40, 50);
    c.line(50, 28, 70, 52, 6, solid(pal::red));
    c.line(50, 52, 70, 28, 6, solid(pal::red));
  });
  // The answers stand at y 439 to 549, under the card and clear of its rim;
  // the first start's loading figure and spinner stand below the card too.
  sprite_register("spr_rate_us", 1366, 768, 1, 0, 0, [](Canvas& c, int) {
    // The picture covers the whole 1366 by 768 screen and dims what lies behind. The card is
    // centred across it, with 183 pixels left free on each side.
    c.fill(solid(kDark, 0.45));
    paint_panel(c, 183, 136, 1000, 264, pal::stage_violet, true);
    text(c, 683, 192, "Gostou do jogo?", 60, 900, pal::gold);
    text(c, 683, 254, "Dê a sua nota na loja!", 40, 900);
    // The five stars stand 105 pixels apart from x = 473 to 893, so the third falls on the card's
    // centre line at 683.
    for (int i = 0; i < 5; ++i) paint_star(c, 473 + i * 105, 328, 36);
  });
  sprite_register("spr_rate_nao", 300, 110, 1, 0, 0,
                  [](Canvas& c, int) { paint_button(c, 0, 0, 300, 110, pal::red, "Agora não"); });
  sprite_register("spr_rate_sim", 300, 110, 1, 0, 0,
                  [](Canvas& c, int) { paint_button(c, 0, 0, 300, 110, pal::green, "Avaliar"); });
  sprite_register("spr_msg_especial_natal", 700, 460, 1, 0, 0, [](Canvas& c, int) {
    paint_panel(c, 0, 0, 700, 460, pal::red, true);
    // The lower tier is painted second and overlaps the foot of the upper one; the trunk then
    // starts exactly at its base, y = 290.
    poly(c, {{350, 60}, {450, 200}, {250, 200}}, solid(pal::green));
    poly(c, {{350, 120}, {480, 290}, {220, 290}}, solid(pal::green));
    c.rect(330, 290, 370, 330, solid(make_color_rgb(0x8A, 0x55, 0x2E)));
    paint_star(c, 350, 62, 26);
    for (Pt p : std::vector<Pt>{{310, 180}, {395, 230}, {290, 260}, {420, 270}})
      disc(c, p.x, p.y, 9, solid(pal::gold), 2);
    text(c, 350, 375, "Feliz Natal!", 52, 640, pal::gold);
    text(c, 350, 425, "Toque para fechar", 22, 640);
  });
  sprite_register("spr_menu_mascotes", 100, 100, 6, 0, 0, [](Canvas& c, int f) {
    // Six steps of 60 degrees make one full wave, so the loop closes without a jump. Only the two
    // discs swell, by at most 4.3 percent; the house keeps its size.
    double p = 1 + 0.05 * std::sin(f * M_PI / 3);
    disc(c, 50, 48, 42 * p, glossy(pal::gold, 6, 90));
    c.circle(50, 48, 36 * p, glossy(pal::orange, 12, 84));
    house(c, 50, 50, 58);
  });
  // The spinner's ring goes round the loading figure's head, where the menu's
  // avatar will stand (the spinner itself is placed at (620, 400)).
  sprite_register("spr_loading", 120, 120, 12, -282, 7, [](Canvas& c, int f) {
    for (int i = 0; i < 12; ++i) {
      // The angle is negative while y grows downwards, so dot 1 stands above dot 0 and the bright
      // head runs counter-clockwise.
      double a = -i * 30 * M_PI / 180;
      // Tells how many frames ago the head passed this dot. The added 12 keeps the value from
      // going negative: at frame 2, dot 5 has age (2 - 5 + 12) % 12 = 9 and an alpha of 0.25,
      // while dot 2 has age 0 and is solid.
      int age = (f - i + 12) % 12;
      double alpha = 1.0 - age / 12.0;
      // No dark backing: the tail fades out instead of going brown.
      c.circle(60 + 44 * std::cos(a), 60 + 44 * std::sin(a), 7, solid(pal::gold, alpha));
    }
  });
  sprite_register("spr_voltar_box", 100, 100, 6, 0, 0, [](Canvas& c, int f) {
    // The arrow sways by up to 3.5 pixels either way. Its 84 pixels start at x = 8, so it stays
    // within the 100-pixel picture at both ends.
    double dx = 4 * std::sin(f * M_PI / 3);
    paint_arrow(c, 8 + dx, 14, 84, 72, Dir::left, pal::gold);
  });
  sprite_register("spr_box_vazio", 400, 300, 1, 0, 0,
                  [](Canvas& c, int) { paint_panel(c, 0, 0, 400, 300, pal::stage_violet); });
  sprite_register("spr_painel_pendente", 600, 360, 1, 0, 0,
                  [](Canvas& c, int) { paint_panel(c, 0, 0, 600, 360, pal::stage_violet, true); });
  sprite_register("spr_btn_placar", 300, 90, 8, 0, 0, [](Canvas& c, int f) {
    icon_button(
        c, 300, 90, pal::stage_blue, "Placar", f, 8,
        [](Canvas& k, double cx, double cy, double s) { trophy(k, cx, cy, s * 0.9); }, 0.3);
  });
  sprite_register("spr_btn_vernosite", 300, 90, 1, 0, 0,
                  [](Canvas& c, int) { paint_button(c, 0, 0, 300, 90, pal::cyan, "Ver no site"); });
  sprite_register("spr_btn_jogo_salvo", 300, 90, 1, 0, 0, [](Canvas& c, int) {
    paint_button(c, 0, 0, 300, 90, pal::green, "Continuar jogo");
  });
  sprite_register("spr_btn_jogar", 300, 90, 1, 0, 0,
                  [](Canvas& c, int) { paint_button(c, 0, 0, 300, 90, pal::green, "Jogar"); });

  // --- set-up screens ---
  title("spr_titulo_pre_modos", "COMO VOCÊ QUER JOGAR?");
  title("spr_titulo_jogadores", "QUANTOS JOGADORES?");
  title("spr_titulo_modos", "ESCOLHA O MODO");
  title("spr_titulo_dificuldade", "NÍVEL DO COMPUTADOR");
  title("spr_titulo_temas", "ESCOLHA OS TEMAS");

  sprite_register("spr_btn_fases_classico", 480, 330, 1, 0, 0, [](Canvas& c, int) {
    card_button(c, 480, 330, pal::green, "Jogo livre", 0, 1,
                [](Canvas& k, double cx, double cy, double s) { wheel(k, cx, cy, s * 0.48); });
  });
  sprite_register("spr_btn_fases", 480, 330, 1, 0, 0, [](Canvas& c, int) {
    card_button(c, 480, 330, pal::orange, "Mapa de fases", 0, 1,
                [](Canvas& k, double cx, double cy, double s) {
                  // The map is much wider than high, so it takes 1.6 times the square size the
                  // card offers. s is a copy, so the change stays inside this painter.
                  s *= 1.6;
                  std::vector<Pt> path = {{cx - s * 0.55, cy + s * 0.3},
                                          {cx - s * 0.2, cy + s * 0.05},
                                          {cx + s * 0.15, cy + s * 0.2},
                                          {cx + s * 0.5, cy - s * 0.15}};
                  // Joins each stop to the next. The test is written as i + 1 < size() because
                  // size() - 1 would wrap for an empty path.
                  for (std::size_t i = 0; i + 1 < path.size(); ++i)
                    k.line(path[i].x, path[i].y, path[i + 1].x, path[i + 1].y, 8,
                           solid(c_white, 0.8));
                  // The stops are painted after the lines and cover their ends. They are numbered
                  // from 1, and the last one is gold with a star above it as the goal.
                  for (std::size_t i = 0; i < path.size(); ++i) {
                    Color col = i + 1 == path.size() ? pal::gold : pal::cyan;
                    disc(k, path[i].x, path[i].y, s * 0.1, solid(col));
                    text(k, path[i].x, path[i].y + 1, std::to_string(i + 1), int(s * 0.12));
                  }
                  paint_star(k, cx + s * 0.5, cy - s * 0.36, s * 0.11);
                });
  });

  // One player needs the singular both in the sprite's name and in the caption. The tables cols
  // and shirts hold four entries each, so a higher limit needs longer tables.
  for (int n = 1; n <= 4; ++n) {
    std::string name = n == 1 ? "spr_1jogador" : "spr_" + std::to_string(n) + "jogadores";
    std::string lab = std::to_string(n) + (n == 1 ? " jogador" : " jogadores");
    const Color cols[4] = {pal::stage_blue, pal::green, pal::orange, pal::red};
    Color col = cols[n - 1];
    // The values are captured by copy because the painter outlives this turn of the loop;
    // references would dangle.
    sprite_register(name, 280, 240, 16, 0, 0, [n, lab, col](Canvas& c, int f) {
      card_button(c, 280, 240, col, lab, f, 16, [n](Canvas& k, double cx, double cy, double s) {
        const Color shirts[4] = {pal::red, pal::cyan, pal::gold, pal::green};
        double step = s * 0.42;
        // Centres the row whatever the number of players: with four, the figures stand 1.5 and 0.5
        // steps to either side of cx. On this card a step is about 48 pixels, so the first stands
        // near x = 67.
        double x0 = cx - step * (n - 1) / 2;
        for (int i = 0; i < n; ++i)
          person(k, x0 + i * step, cy + (i % 2) * s * 0.06, s * 0.62, shirts[i]);
      });
    });
  }
  sprite_register("spr_vs_ia", 640, 150, 16, 0, 0, [](Canvas& c, int f) {
    icon_button(
        c, 640, 150, pal::stage_violet, "Contra o computador", f, 16,
        [](Canvas& k, double cx, double cy, double s) { robot(k, cx, cy + s * 0.02, s * 0.85, 0); },
        0.2);
  });

  // The fill has an alpha of 0, so this sprite has a size of 20 by 768 but nothing to see.
  sprite_register("spr_marca_parada", 20, 768, 1, 0, 0,
                  [](Canvas& c, int) { c.fill(solid(pal::gold, 0.0)); });
  sprite_register("spr_btn_classico", 470, 190, 1, 0, 0, [](Canvas& c, int) {
    icon_button(
        c, 470, 190, pal::stage_blue, "Clássico", 0, 1,
        [](Canvas& k, double cx, double cy, double s) { wheel(k, cx, cy, s * 0.44); }, 0.32);
  });
  sprite_register("spr_btn_tempo", 470, 190, 1, 0, 0, [](Canvas& c, int) {
    icon_button(
        c, 470, 190, pal::orange, "Contra o#tempo", 0, 1,
        [](Canvas& k, double cx, double cy, double s) { clock(k, cx, cy, s * 0.42); }, 0.32);
  });
  sprite_register("spr_btn_desafios", 470, 190, 1, 0, 0, [](Canvas& c, int) {
    icon_button(
        c, 470, 190, pal::red, "Desafios", 0, 1,
        [](Canvas& k, double cx, double cy, double s) { trophy(k, cx, cy, s * 0.9); }, 0.32);
  });

  sprite_register("spr_box_pc_facil", 300, 110, 1, 0, 0,
                  [](Canvas& c, int) { paint_button(c, 0, 0, 300, 110, pal::green, "Fácil"); });
  sprite_register("spr_box_pc_medio", 300, 110, 1, 0, 0,
                  [](Canvas& c, int) { paint_button(c, 0, 0, 300, 110, pal::orange, "Médio"); });
  sprite_register("spr_box_pc_dificil", 300, 110, 1, 0, 0,
                  [](Canvas& c, int) { paint_button(c, 0, 0, 300, 110, pal::red, "Difícil"); });
  // The robot figures of the level screen, unless the round painted them already.
  const std::pair<const char*, int> robots[] = {
      {"spr_robo1", 0}, {"spr_robo_errou1", 1}, {"spr_robo_acertou1", 2}};
  // An existing sprite of the same name is kept, so the order of registration decides which figure
  // is used. The mood is copied into the painter under its own name, since C++17 doesn't let a
  // lambda capture a structured binding directly.
  for (auto [name, mood] : robots)
    if (!sprite_exists(name))
      sprite_register(name, 150, 150, 8, 75, 75, [mood = mood](Canvas& c, int f) {
        // Eight frames make one full bob. The arms of the glad robot swing at twice that rate, two
        // whole swings per loop, so both movements meet again at frame 0.
        double bob = 3 * std::sin(f * M_PI / 4);
        robot(c, 75, 78 + bob, 110, mood, mood == 2 ? 0.06 * std::sin(f * M_PI / 2) : 0);
      });

  const Color tile_cols[5] = {pal::stage_blue, pal::stage_violet, make_color_rgb(0x1E, 0x8F, 0x9E),
                              make_color_rgb(0xC2, 0x3B, 0x8A), make_color_rgb(0x2A, 0x8A, 0x45)};
  // The emblem's disc at the tile's left, the name in the room beside it,
  // every name at one size: the largest at which the longest fits (measured
  // when the first tile is painted).
  constexpr double kDiscX = 48, kDiscR = 34, kNameX1 = kDiscX + kDiscR + 10, kNameX2 = 228;
  // The inner static is worked out on the first call and kept for the rest of the run, so themes
  // added after that don't change the size.
  auto size = [] {
    static const int s = [] {
      // 21 is the upper limit; a name can only bring the common size down.
      int best = 21;
      for (const ThemeTile& t : theme_tiles()) {
        // The name is measured as it will be drawn, already split into lines, against the 136
        // pixels between x = 92 and x = 228.
        const int fit = label_size(two_lines(t.nome), 21, kNameX2 - kNameX1);
        // Results of 0 or less are passed over, as one of them would otherwise shrink every tile's
        // name to nothing.
        if (fit > 0) best = std::min(best, fit);
      }
      return best;
    }();
    return s;
  };
  int order = 0;
  // The sprite's name is built from figura, so two tiles with the same figura would claim the same
  // name. The colour follows the position in the list instead, and the sixth tile starts again
  // with the first colour.
  for (const ThemeTile& t : theme_tiles()) {
    Color col = tile_cols[order++ % 5];
    std::string nome = two_lines(t.nome);
    int fig = t.figura;
    sprite_register(
        "spr_tema_" + std::to_string(t.figura), 240, 110, 1, 0, 0,
        [col, nome, fig, size](Canvas& c, int) {
          paint_panel(c, 0, 0, 240, 110, col, false);
          // With its rim the disc spans x = 11 to 85, which leaves a gap before the name's room at
          // 92. The bright spot of the gradient sits 8 pixels left of and 10 above its centre.
          disc(c, kDiscX, 52, kDiscR,
               radial(c_white, make_color_rgb(0xDD, 0xE2, 0xEE), kDiscX - 8, 42, kDiscR + 6));
          emblem(c, fig, kDiscX, 52, kDiscR * 0.8);
          text(c, (kNameX1 + kNameX2) / 2, 52, nome, size());
        });
  }
  sprite_register("spr_btn_continuar", 380, 96, 12, 0, 0, [](Canvas& c, int f) {
    // With nullptr as the icon no room is reserved at the left: the caption is centred at x = 190
    // and may be 322 pixels wide.
    icon_button(c, 380, 96, pal::green, "Continuar", f, 12, nullptr);
  });
}

}  // namespace velmora
