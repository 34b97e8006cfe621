// Pictures of the level map: the landscape with its road (painted once per
// biome and kept), the tiles, the balloons, the ripple and the home button.
#include <algorithm>
#include <cmath>
#include <random>

#include "platform/canvas.h"
#include "platform/renderer.h"
#include "platform/sprites.h"
#include "shell/level_map.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

const Color kDark = pal::stage_dark;
Color rgb(int r, int g, int b) { return make_color_rgb(r, g, b); }

// The landscape is painted at half size and drawn doubled: soft painted
// shapes lose nothing, and the eleven pictures stay small.
constexpr double kPaint = 0.5;
// With the 1366 x 768 strip this gives a canvas of 683 x 384. The conversion drops any fraction,
// so a strip size or scale that doesn't divide evenly would leave the doubled picture slightly
// short.
constexpr int kPaintW = int(kMapWidth * kPaint), kPaintH = int(kMapStripHeight * kPaint);

struct Biome {
  Color ground, patch_light, patch_dark, road, road_edge, road_mark;
};
// The row number is the biome number b used by the painters below. They test it directly (2 for
// the beach, 5 for the sky, the cases of the decoration switch), so rows can't be reordered or
// inserted without changing those tests too.
const Biome kBiomes[kMapBiomes] = {
    // meadow, forest, beach, desert, snow, sky
    {rgb(0x7C, 0xCB, 0x54), rgb(0x96, 0xDA, 0x6A), rgb(0x66, 0xB4, 0x46), rgb(0xF2, 0xD3, 0x9B),
     rgb(0xB9, 0x8A, 0x4E), rgb(0xFF, 0xEC, 0xC4)},
    {rgb(0x4E, 0x9A, 0x45), rgb(0x5E, 0xAA, 0x50), rgb(0x3F, 0x84, 0x3A), rgb(0xE3, 0xC4, 0x8E),
     rgb(0x8E, 0x6A, 0x3C), rgb(0xF4, 0xDF, 0xB4)},
    {rgb(0xF5, 0xDF, 0xA6), rgb(0xFA, 0xEA, 0xBE), rgb(0xE8, 0xCD, 0x8C), rgb(0xD9, 0xA0, 0x66),
     rgb(0x8A, 0x5A, 0x2E), rgb(0xF0, 0xC2, 0x8A)},
    {rgb(0xEB, 0xC2, 0x7A), rgb(0xF3, 0xD4, 0x95), rgb(0xD9, 0xA8, 0x5E), rgb(0xF7, 0xE1, 0xB0),
     rgb(0xB0, 0x7A, 0x3E), rgb(0xFF, 0xF3, 0xD6)},
    {rgb(0xEA, 0xF3, 0xFB), rgb(0xFF, 0xFF, 0xFF), rgb(0xD2, 0xE2, 0xF1), rgb(0xC9, 0xDB, 0xEE),
     rgb(0x8A, 0xA6, 0xC4), rgb(0xF4, 0xF9, 0xFF)},
    {rgb(0x86, 0xC8, 0xF0), rgb(0xA4, 0xD7, 0xF6), rgb(0x70, 0xB4, 0xE6), rgb(0xFF, 0xFF, 0xFF),
     rgb(0xB4, 0x9C, 0xE8), rgb(0xFF, 0xE6, 0x8A)},
};

// Drawing in strip coordinates (1366 x 768) on the half-size canvas.
struct Strip {
  // Held by reference: the canvas belongs to the caller and must outlive the Strip.
  Canvas& c;
  double s = kPaint;
  void ellipse(double x, double y, double rx, double ry, const Paint& p) {
    c.ellipse(x * s, y * s, rx * s, ry * s, p);
  }
  void circle(double x, double y, double r, const Paint& p) { c.circle(x * s, y * s, r * s, p); }
  void line(double x1, double y1, double x2, double y2, double w, const Paint& p) {
    c.line(x1 * s, y1 * s, x2 * s, y2 * s, w * s, p);
  }
  // The points are taken by value, so they can be scaled in place without changing the caller's
  // list.
  void poly(std::vector<Pt> pts, const Paint& p) {
    for (Pt& q : pts) q = {q.x * s, q.y * s};
    c.polygon(pts, p);
  }
  void rect(double x1, double y1, double x2, double y2, const Paint& p) {
    c.rect(x1 * s, y1 * s, x2 * s, y2 * s, p);
  }
  void star(double x, double y, double r, const Paint& p) { c.star(x * s, y * s, r, r * 0.45, p); }
};

// The road's centre at a strip y: the road repeats every strip.
double road_at(double ly) { return map_road_x(kMapHeight - kMapStripHeight + ly); }

// Something painted at y and, near an edge, once more a strip away, so the
// strips join without a seam.
template <class F>
void wrapped(double y, double reach, F paint) {
  paint(y);
  // For example, y = 10 with a reach of 30 sticks out 20 above the strip, so it is painted again
  // at 778, where that missing part shows at the bottom edge. The reach must cover the full height
  // of the shape, or its cut-off part is lost.
  if (y - reach < 0) paint(y + kMapStripHeight);
  if (y + reach > kMapStripHeight) paint(y - kMapStripHeight);
}

// --- decorations ---------------------------------------------------------------------

void tree(Strip& k, double x, double y, double r, Color leaf) {
  k.ellipse(x + r * 0.15, y + r * 1.05, r * 0.9, r * 0.28, solid(kDark, 0.18));
  k.rect(x - r * 0.14, y + r * 0.2, x + r * 0.14, y + r * 1.0, solid(rgb(0x8B, 0x5A, 0x2B)));
  // The dark circle goes under a smaller leaf circle shifted up and left. That one reaches 0.86r +
  // 0.14r = r towards the upper left, so the dark rim shows only on the lower right, as shade.
  k.circle(x, y, r, solid(shade(leaf, -0.25)));
  k.circle(x - r * 0.1, y - r * 0.1, r * 0.86, solid(leaf));
  k.circle(x - r * 0.35, y - r * 0.35, r * 0.35, solid(shade(leaf, 0.25)));
}

void pine(Strip& k, double x, double y, double h, Color leaf, bool snow = false) {
  k.ellipse(x + h * 0.1, y + h * 0.52, h * 0.34, h * 0.09, solid(kDark, 0.18));
  k.rect(x - h * 0.05, y + h * 0.3, x + h * 0.05, y + h * 0.5, solid(rgb(0x7A, 0x4E, 0x26)));
  // The tiers start at 0.5h and 0.28h above y and 0.06h above it, each 0.38h tall, so every tier
  // overlaps the one before by 0.16h. Painting from the top down lets the wider lower tiers cover
  // the ones above.
  for (int i = 0; i < 3; ++i) {
    double top = y - h * 0.5 + i * h * 0.22, w = h * (0.2 + i * 0.1);
    k.poly({{x, top}, {x + w, top + h * 0.38}, {x - w, top + h * 0.38}},
           solid(shade(leaf, -0.05 * i)));
    // The cap is the tier's own triangle at about 0.45 of its size, so its sides follow the
    // slopes. It ends 0.17h below the tip, before the next tier starts at 0.22h, and so stays
    // uncovered.
    if (snow)
      k.poly({{x, top}, {x + w * 0.45, top + h * 0.17}, {x - w * 0.45, top + h * 0.17}},
             solid(c_white));
  }
}

void bush(Strip& k, double x, double y, double r, Color leaf, Color flower) {
  k.ellipse(x, y + r * 0.6, r * 1.4, r * 0.35, solid(kDark, 0.15));
  k.circle(x - r * 0.7, y, r * 0.7, solid(shade(leaf, -0.15)));
  k.circle(x + r * 0.7, y, r * 0.7, solid(shade(leaf, -0.15)));
  k.circle(x, y - r * 0.3, r * 0.85, solid(leaf));
  k.circle(x - r * 0.5, y - r * 0.2, r * 0.18, solid(flower));
  k.circle(x + r * 0.45, y - r * 0.5, r * 0.18, solid(flower));
}

// The generator is shared with the caller and advanced here. Changing how many numbers a patch of
// flowers draws moves every decoration placed after it.
void flowers(Strip& k, double x, double y, std::mt19937& rng) {
  const Color petals[] = {c_white, rgb(0xFF, 0xE0, 0x3A), rgb(0xFF, 0x8F, 0xC0),
                          rgb(0xB4, 0x8C, 0xFF)};
  std::uniform_real_distribution<double> d(-26, 26);
  for (int i = 0; i < 5; ++i) {
    double fx = x + d(rng), fy = y + d(rng) * 0.6;
    // The 4 must match the number of petal colours above.
    Color p = petals[std::size_t(rng() % 4)];
    for (int j = 0; j < 5; ++j) {
      double a = j * 2 * M_PI / 5;
      k.circle(fx + 5 * std::cos(a), fy + 5 * std::sin(a), 4, solid(p));
    }
    k.circle(fx, fy, 3.2, solid(rgb(0xF5, 0xA6, 0x23)));
  }
}

void pond(Strip& k, double x, double y, double rx, Color water) {
  // The darker bank is painted first, 8 wider and 6 taller on each side than the water, so it
  // remains visible as a rim.
  k.ellipse(x, y, rx + 8, rx * 0.5 + 6, solid(shade(water, -0.35), 0.6));
  k.ellipse(x, y, rx, rx * 0.5, vgrad(shade(water, 0.3), water, y - rx * 0.5, y + rx * 0.5));
  k.ellipse(x - rx * 0.3, y - rx * 0.15, rx * 0.35, rx * 0.08, solid(c_white, 0.55));
}

void rock(Strip& k, double x, double y, double r, Color c) {
  k.ellipse(x + r * 0.2, y + r * 0.55, r * 1.1, r * 0.3, solid(kDark, 0.18));
  k.poly({{x - r, y + r * 0.5},
          {x - r * 0.7, y - r * 0.3},
          {x - r * 0.1, y - r * 0.7},
          {x + r * 0.8, y - r * 0.35},
          {x + r, y + r * 0.5}},
         solid(c));
  // The lighter facet lies inside the outline painted just before it, so it must come second.
  k.poly({{x - r * 0.6, y - r * 0.2}, {x - r * 0.1, y - r * 0.6}, {x + r * 0.3, y - r * 0.35}},
         solid(shade(c, 0.3)));
}

void mushroom(Strip& k, double x, double y, double r) {
  k.rect(x - r * 0.25, y - r * 0.1, x + r * 0.25, y + r * 0.8, solid(rgb(0xF5, 0xEE, 0xDC)));
  k.ellipse(x, y - r * 0.1, r, r * 0.6, solid(rgb(0xE5, 0x39, 0x35)));
  k.circle(x - r * 0.4, y - r * 0.3, r * 0.16, solid(c_white));
  k.circle(x + r * 0.3, y - r * 0.4, r * 0.13, solid(c_white));
}

void palm(Strip& k, double x, double y, double h) {
  k.ellipse(x + h * 0.2, y + h * 0.05, h * 0.45, h * 0.1, solid(kDark, 0.15));
  // The trunk leans by the square of the height: halfway up it has moved only 0.03h to the right,
  // at the top 0.12h. The two alternating browns make the bands.
  for (int i = 0; i < 6; ++i) {
    double t0 = i / 6.0, t1 = (i + 1) / 6.0;
    k.line(x + h * 0.12 * t0 * t0, y - h * t0, x + h * 0.12 * t1 * t1, y - h * t1, h * 0.09,
           solid(i % 2 ? rgb(0xA0, 0x6A, 0x35) : rgb(0x8A, 0x58, 0x2A)));
  }
  // The crown has to sit where the last trunk segment ends (t = 1); a change to the trunk's lean
  // or height must be repeated here.
  double tx = x + h * 0.12, ty = y - h;
  for (int i = 0; i < 5; ++i) {
    // The five leaves point at 18, 54, 90, 126 and 162 degrees. Each is two strokes: up to a
    // midpoint 0.12h above the crown, then out to the tip. The outermost tips end about 0.09h
    // below the crown, so they droop.
    double a = M_PI * (0.1 + i * 0.2);
    double ex = tx + std::cos(a) * h * 0.55, ey = ty - std::sin(a) * h * 0.2 + h * 0.15;
    k.line(tx, ty, (tx + ex) / 2, ty - h * 0.12, h * 0.1, solid(rgb(0x2E, 0x9E, 0x4A)));
    k.line((tx + ex) / 2, ty - h * 0.12, ex, ey, h * 0.08, solid(rgb(0x2E, 0x9E, 0x4A)));
  }
  k.circle(tx - 4, ty + 4, h * 0.05, solid(rgb(0x6B, 0x44, 0x22)));
  k.circle(tx + 6, ty + 6, h * 0.05, solid(rgb(0x6B, 0x44, 0x22)));
}

void cactus(Strip& k, double x, double y, double h) {
  const Color g = rgb(0x4C, 0x9A, 0x4A);
  k.ellipse(x + h * 0.15, y + h * 0.02, h * 0.32, h * 0.07, solid(kDark, 0.16));
  k.line(x, y, x, y - h, h * 0.2, solid(g));
  // Each arm is an upright stroke and a level one of the same thickness that start from the same
  // elbow, so the corner closes.
  k.line(x - h * 0.3, y - h * 0.45, x - h * 0.3, y - h * 0.72, h * 0.14, solid(g));
  k.line(x - h * 0.3, y - h * 0.45, x, y - h * 0.45, h * 0.14, solid(g));
  k.line(x + h * 0.28, y - h * 0.55, x + h * 0.28, y - h * 0.85, h * 0.14, solid(g));
  k.line(x + h * 0.28, y - h * 0.55, x, y - h * 0.55, h * 0.14, solid(g));
  k.line(x - h * 0.03, y - h * 0.1, x - h * 0.03, y - h * 0.9, h * 0.05, solid(shade(g, 0.25)));
}

void snowman(Strip& k, double x, double y, double r) {
  k.ellipse(x + r * 0.3, y + r * 0.85, r * 1.2, r * 0.3, solid(rgb(0x9D, 0xB4, 0xCC), 0.5));
  k.circle(x, y, r, solid(c_white));
  // The head reaches down to 0.75r above the centre and the body up to 1r, so they overlap by
  // 0.25r and leave no gap.
  k.circle(x, y - r * 1.4, r * 0.65, solid(c_white));
  k.circle(x - r * 0.2, y - r * 1.5, r * 0.08, solid(kDark));
  k.circle(x + r * 0.2, y - r * 1.5, r * 0.08, solid(kDark));
  k.poly({{x, y - r * 1.38}, {x + r * 0.45, y - r * 1.3}, {x, y - r * 1.26}}, solid(pal::orange));
  k.rect(x - r * 0.55, y - r * 1.95, x + r * 0.55, y - r * 1.85, solid(kDark));
  k.rect(x - r * 0.35, y - r * 2.45, x + r * 0.35, y - r * 1.9, solid(kDark));
}

void cloud(Strip& k, double x, double y, double r, double alpha = 1) {
  k.ellipse(x, y + r * 0.35, r * 1.6, r * 0.45, solid(rgb(0xB8, 0xD8, 0xF2), alpha));
  k.circle(x - r * 0.8, y, r * 0.6, solid(c_white, alpha));
  k.circle(x + r * 0.8, y + r * 0.05, r * 0.55, solid(c_white, alpha));
  k.circle(x, y - r * 0.25, r * 0.8, solid(c_white, alpha));
}

// --- a biome's strip -----------------------------------------------------------------

bool clear_of_road(double x, double y, double r) {
  // The widest road stroke is 126, about 63 to each side, so 100 leaves a margin beyond the size
  // r. The road is sampled only at this y; the margin must also absorb bends and parts wider than
  // r. The other two tests keep most of the shape inside the map's sides.
  return std::abs(x - road_at(y)) > 100 + r && x > r * 0.6 && x < kMapWidth - r * 0.6;
}

void paint_road(Strip& k, int b) {
  const Biome& bi = kBiomes[b];
  const double step = 8;
  // Each pass runs the whole road before the next begins: shadow, edge, surface. Done segment by
  // segment, the wide edge of one piece would cover the surface of the piece before it.
  for (int pass = 0; pass < 3; ++pass) {
    // The road starts and ends 60 beyond the strip, so the ends of the thick strokes fall outside
    // the canvas and the road runs through both edges.
    for (double y = -60; y < kMapStripHeight + 60; y += step) {
      double x0 = road_at(y), x1 = road_at(y + step);
      if (b == 5) {
        // Above the clouds the road is a rainbow.
        const Color bands[] = {rgb(0xFF, 0x5A, 0x5A), rgb(0xFF, 0xA5, 0x3A), rgb(0xFF, 0xE0, 0x3A),
                               rgb(0x5E, 0xD0, 0x6A), rgb(0x4A, 0xA8, 0xFF)};
        if (pass == 0) k.line(x0, y, x1, y + step, 124, solid(c_white, 0.9));
        // The bands are 22 wide but 21 apart, so neighbours overlap by 1 and no gap shows.
        // Together they span 53 to each side of the centre, inside the 62 of the white base, which
        // leaves a white border.
        if (pass == 1)
          for (int i = 0; i < 5; ++i)
            k.line(x0 - 42 + i * 21, y, x1 - 42 + i * 21, y + step, 22, solid(bands[i]));
        continue;
      }
      if (pass == 0) k.line(x0 + 6, y + 8, x1 + 6, y + step + 8, 126, solid(kDark, 0.16));
      if (pass == 1) k.line(x0, y, x1, y + step, 122, solid(bi.road_edge));
      if (pass == 2) k.line(x0, y, x1, y + step, 104, solid(bi.road));
    }
  }
  // The rainbow takes no stones or planks.
  if (b == 5) return;
  // Stones or planks along the middle of the road.
  for (double y = 12; y < kMapStripHeight; y += 48) {
    // Marks stand every 48, and 768 / 48 = 16 exactly, so the spacing carries on unbroken into the
    // next strip.
    double x = road_at(y);
    if (b == 2) {
      // The road moves dx sideways for each step of 1 in y, so (1, -dx) is at right angles to it.
      // Scaled to 40 each way this gives a plank 80 long; on a straight piece dx is 0 and the
      // plank lies level.
      double dx = road_at(y + 1) - x;
      double n = std::hypot(1.0, dx), nx = 1 / n * 40, ny = -dx / n * 40;
      k.line(x - nx, y - ny, x + nx, y + ny, 5, solid(shade(bi.road_edge, 0.1), 0.7));
    } else {
      k.ellipse(x - 16, y, 10, 6, solid(bi.road_mark, 0.8));
      k.ellipse(x + 18, y + 22, 8, 5, solid(bi.road_mark, 0.7));
    }
  }
}

void paint_biome(Canvas& c, int b) {
  Strip k{c};
  const Biome& bi = kBiomes[b];
  // The fixed seed makes each call for the same biome paint the same picture. The blended strips
  // rely on it: they paint both biomes again and must match the plain strips they join.
  std::mt19937 rng(unsigned(1000 + b));
  std::uniform_real_distribution<double> ux(0, kMapWidth), uy(0, kMapStripHeight);

  if (b == 5) {
    // Sky: a soft band of light across the strip, stars and far clouds.
    c.fill(solid(bi.ground));
    for (int i = 0; i < 14; ++i) {
      double x = ux(rng), y = uy(rng), r = 70 + 60 * (rng() % 100) / 100.0;
      wrapped(y, r, [&](double yy) { cloud(k, x, yy, r, 0.35); });
    }
  } else {
    c.fill(solid(bi.ground));
    // Patches have radii from 60 to about 149 and alternate dark and light. Their half height is
    // 0.7r, within the reach of r, so the copies at the strip's edges are complete.
    for (int i = 0; i < 26; ++i) {
      double x = ux(rng), y = uy(rng), r = 60 + 90 * (rng() % 100) / 100.0;
      Paint p = solid(i % 2 ? bi.patch_light : bi.patch_dark, 0.55);
      wrapped(y, r, [&](double yy) { k.ellipse(x, yy, r * 1.6, r * 0.7, p); });
    }
  }
  if (b == 2) {
    // Sea on both sides of the beach, with foam and waves.
    const Color sea = rgb(0x2F, 0xA8, 0xE0);
    for (double y = -40; y < kMapStripHeight + 40; y += 16) {
      // The shore makes exactly three waves per strip, so it has the same width at both edges and
      // the strips join. With a count that isn't whole, the shore would jump there. The sea's
      // width swings between 106 and 154.
      double w = 24 * std::sin(y * 2 * M_PI / kMapStripHeight * 3);
      k.rect(0, y, 130 + w, y + 16, solid(sea));
      // 1236 is the strip width 1366 less the 130 of the left side, which makes the right shore a
      // mirror image.
      k.rect(1236 - w, y, kMapWidth, y + 16, solid(sea));
      k.circle(130 + w, y + 8, 10, solid(c_white, 0.85));
      k.circle(1236 - w, y + 8, 10, solid(c_white, 0.85));
    }
    for (int i = 0; i < 10; ++i) {
      double y = uy(rng),
             x = i % 2 ? 40 + 50 * (rng() % 100) / 100.0 : 1270 + 50 * (rng() % 100) / 100.0;
      wrapped(y, 20, [&](double yy) {
        k.line(x - 16, yy, x, yy - 6, 4, solid(c_white, 0.7));
        k.line(x, yy - 6, x + 16, yy, 4, solid(c_white, 0.7));
      });
    }
  }
  // The road goes over the ground patches but under the decorations, which is why those are tested
  // against it below.
  paint_road(k, b);

  // Decorations away from the road, in a fixed order so every run paints the same.
  int placed = 0;
  // The limit on tries ends the loop even when few places are free; the strip then simply gets
  // fewer than 34 decorations. Rejected tries use up random numbers too, so changing a test
  // rearranges the picture.
  for (int tries = 0; tries < 400 && placed < 34; ++tries) {
    double x = ux(rng), y = uy(rng);
    double r = 30 + 22 * (rng() % 100) / 100.0;
    if (!clear_of_road(x, y, r)) continue;
    // With its foam the sea reaches at most 130 + 24 + 10 = 164 from the left and starts at 1202
    // on the right, so these limits keep the centres on the sand.
    if (b == 2 && (x < 190 || x > 1180)) continue;  // the sea
    ++placed;
    // Chosen before the wrapped call, so that both copies of a decoration at an edge are of the
    // same kind.
    int pick = int(rng() % 6);
    wrapped(y, r * 2.2, [&](double yy) {
      // Decorations are painted in the order they were placed, not by height on the strip, so a
      // later one may cover an earlier one.
      switch (b) {
        case 0:
          if (pick < 2)
            tree(k, x, yy, r, rgb(0x3E, 0x9B, 0x3A));
          else if (pick < 4)
            flowers(k, x, yy, rng);
          else if (pick == 4)
            bush(k, x, yy, r * 0.7, rgb(0x4F, 0xA8, 0x3E), rgb(0xFF, 0x8F, 0xC0));
          else
            pond(k, x, yy, r * 1.4, rgb(0x4A, 0xB8, 0xF0));
          break;
        case 1:
          if (pick < 4)
            pine(k, x, yy, r * 2.6, rgb(0x2D, 0x6B, 0x35));
          else if (pick == 4)
            mushroom(k, x, yy, r * 0.45);
          else
            tree(k, x, yy, r * 1.1, rgb(0x34, 0x80, 0x3A));
          break;
        case 2:
          if (pick < 2)
            palm(k, x, yy, r * 2.8);
          else if (pick < 4)
            k.star(x, yy, r * 0.5, solid(rgb(0xFF, 0x8A, 0x5C)));
          else
            rock(k, x, yy, r * 0.55, rgb(0xC8, 0xB4, 0x96));
          break;
        case 3:
          if (pick < 3)
            cactus(k, x, yy, r * 2.2);
          else if (pick < 5)
            rock(k, x, yy, r * 0.8, rgb(0xB9, 0x86, 0x5A));
          else
            k.ellipse(x, yy, r * 2, r * 0.5, solid(rgb(0xE0, 0xAE, 0x5E)));
          break;
        case 4:
          // The last argument adds the snow caps.
          if (pick < 3)
            pine(k, x, yy, r * 2.5, rgb(0x2F, 0x6E, 0x5A), true);
          else if (pick < 5)
            pond(k, x, yy, r * 1.3, rgb(0xB6, 0xE2, 0xF6));
          else
            snowman(k, x, yy, r * 0.5);
          break;
        // Only the sky, biome 5, gets here.
        default:
          if (pick < 3)
            cloud(k, x, yy, r);
          else
            k.star(x, yy, r * 0.35, solid(pal::gold));
          break;
      }
    });
  }
}

// The first strip of a biome: the one below at its bottom, this one at its top.
void paint_blend(Canvas& c, int b) {
  // Both biomes are painted in full on canvases of the same size as the target, so one pixel index
  // serves all three.
  Canvas lower(c.width(), c.height()), upper(c.width(), c.height());
  // Needs b of at least 1, as the first biome has none below it.
  paint_biome(lower, b - 1);
  paint_biome(upper, b);
  auto& out = c.pixels();
  const auto& lo = lower.pixels();
  const auto& up = upper.pixels();
  for (int y = 0; y < c.height(); ++y) {
    double t = 1 - double(y) / (c.height() - 1);  // 1 at the top: this biome
    // Eases the blend at both ends, so it starts and stops gently at the joins: 0.25 becomes about
    // 0.16, while 0, 0.5 and 1 stay as they are.
    t = t * t * (3 - 2 * t);
    for (int x = 0; x < c.width(); ++x) {
      std::size_t i = std::size_t(y) * std::size_t(c.width()) + std::size_t(x);
      std::uint32_t a = lo[i], u = up[i], r = 0;
      // Each of the four bytes of a pixel is mixed on its own. With t = 0.25, 100 and 200 give
      // 125. The result lies between the two values, so it never spills into the next byte.
      for (int sh = 0; sh < 32; sh += 8) {
        double va = (a >> sh) & 0xFF, vu = (u >> sh) & 0xFF;
        r |= std::uint32_t(std::lround(va + (vu - va) * t)) << sh;
      }
      out[i] = r;
    }
  }
}

// --- the small pictures --------------------------------------------------------------

void paint_tile(Canvas& c, int f) {
  // Frame 0 is the open tile, frame 1 the locked one.
  const bool locked = f == 1;
  const Color top = locked ? rgb(0xB8, 0xBE, 0xC8) : pal::gold;
  const Color side = locked ? rgb(0x7C, 0x83, 0x90) : pal::orange;
  c.ellipse(100, 84, 94, 26, solid(kDark, 0.3));  // shadow
  // The side is the top's shape again, 26 lower; the top painted over it leaves only the front
  // showing as thickness. Each dark ellipse must come before the slightly smaller coloured one to
  // remain as its outline.
  c.ellipse(96, 70, 95, 40, solid(kDark));        // outline of the side
  c.ellipse(96, 68, 92, 37, vgrad(side, shade(side, -0.3), 40, 105));
  c.ellipse(96, 44, 95, 41, solid(kDark));  // outline of the top
  c.ellipse(96, 43, 91, 37, vgrad(shade(top, 0.35), top, 8, 80));
  c.ellipse(96, 43, 74, 28, solid(c_white, locked ? 0.25 : 0.35));
  c.ellipse(96, 46, 70, 25, vgrad(shade(top, 0.15), shade(top, -0.05), 22, 70));
  if (locked) {
    // A small padlock at the front of the stone.
    double x = 150, y = 70;
    c.ring(x, y - 10, 7, 11, solid(kDark));
    // The body starts at the ring's centre and hides its lower half, so just the arch of the
    // shackle shows.
    c.round_rect(x - 14, y - 10, x + 14, y + 12, 4, solid(kDark));
    c.round_rect(x - 11, y - 7, x + 11, y + 9, 3, vgrad(pal::gold, pal::gold_shade, y - 7, y + 9));
    c.circle(x, y, 3, solid(kDark));
  } else {
    // The middle dot sits 6 lower than the outer two, following the curve of the front.
    for (int i = 0; i < 3; ++i)
      c.circle(30 + i * 66, 74 + (i == 1 ? 6 : 0), 4, solid(c_white, 0.7));
  }
}

// The reward balloon: a wide body round the coin and the two digits that are
// written from its origin, ending above the top of the tile it stands over.
constexpr int kBalloonW = 170, kBalloonH = 94;
constexpr double kBalloonOX = 56, kBalloonOY = 49;

void paint_balloon(Canvas& c, int f, bool right) {
  // The body is placed from the origin, so moving the origin moves the picture with it. It spans 7
  // to 155 across and 0 to 90 down; the shadow, 4 lower, ends exactly at the height of 94, so a
  // larger body needs a larger sprite.
  const double cx = kBalloonOX + 25, cy = kBalloonOY - 4, rx = 74, ry = 45;
  const Color body = f == 1 ? rgb(0x4F, 0xC3, 0xF7) : rgb(0xFF, 0x6F, 0xB5);
  const double dir = right ? 1 : -1;
  c.ellipse(cx + 3, cy + 4, rx, ry, solid(kDark, 0.25));
  c.ellipse(cx, cy, rx, ry, solid(kDark));
  c.ellipse(cx, cy, rx - 4, ry - 4, radial(shade(body, 0.45), body, cx - 30, cy - 18, 100));
  // The highlight leans toward the balloon's side.
  c.ellipse(cx - dir * 44, cy - 22, 14, 8, solid(c_white, 0.6));
  // Frame 1 carries the coin; frame 0 has a pale oval in its place.
  if (f == 1) {
    paint_coin(c, kBalloonOX - 26, kBalloonOY - 3, 17, true);
  } else {
    c.ellipse(kBalloonOX + 16, kBalloonOY + 8, 46, 27, solid(c_white, 0.85));
  }
}

void paint_gift(Canvas& c) {
  const Color box = pal::red, ribbon = pal::gold;
  c.round_rect(6, 30, 74, 76, 6, solid(kDark));
  c.round_rect(9, 33, 71, 73, 4, vgrad(shade(box, 0.25), shade(box, -0.2), 33, 73));
  c.round_rect(2, 20, 78, 38, 5, solid(kDark));
  c.round_rect(5, 23, 75, 35, 3, vgrad(shade(box, 0.4), box, 23, 35));
  // The ribbon comes after box and lid, so it crosses both.
  c.rect(34, 20, 46, 76, solid(ribbon));
  c.ellipse(28, 14, 12, 8, solid(ribbon));
  c.ellipse(52, 14, 12, 8, solid(ribbon));
  c.circle(40, 18, 6, solid(pal::gold_shade));
}

}  // namespace

void register_level_map_sprites() {
  // Even frames are plain biomes and odd ones the change between two: frame 2 is biome 1, frame 3
  // leads from biome 1 to biome 2. map_strip_frame must number the strips in the same way.
  sprite_register("spr_mapa_paisagem", kPaintW, kPaintH, kMapFrames, 0, 0, [](Canvas& c, int f) {
    if (f % 2 == 0)
      paint_biome(c, f / 2);
    else
      paint_blend(c, (f + 1) / 2);
  });
  // paint_tile uses fixed coordinates, so changing the tile size constants doesn't rescale the
  // picture.
  sprite_register("spr_mapa_level", kTileWidth, kTileHeight, 2, 0, 0, paint_tile);
  sprite_register("spr_mapa_passou", 44, 44, 1, 22, 22, [](Canvas& c, int) {
    c.circle(22, 23, 20, solid(kDark));
    c.circle(22, 22, 17, vgrad(shade(pal::green, 0.3), pal::green, 5, 39));
    c.line(13, 22, 20, 29, 5, solid(c_white));
    c.line(20, 29, 32, 15, 5, solid(c_white));
  });
  sprite_register("spr_balao_recompensa", kBalloonW, kBalloonH, 2, kBalloonOX, kBalloonOY,
                  [](Canvas& c, int f) { paint_balloon(c, f, false); });
  sprite_register("spr_balao_recompensa_dir", kBalloonW, kBalloonH, 2, kBalloonOX, kBalloonOY,
                  [](Canvas& c, int f) { paint_balloon(c, f, true); });
  sprite_register("spr_mapa_presente", 80, 80, 1, 0, 0, [](Canvas& c, int) { paint_gift(c); });
  // The place beside the current tile: a flag that waves.
  sprite_register("spr_mapa_marcador", 130, 180, 6, 0, 0, [](Canvas& c, int f) {
    // Six frames make one full wave, so the last leads back into the first without a jump. Only
    // the flag's tip and, less strongly, the star follow it; the two corners at the pole stay
    // still.
    double w = std::sin(f * M_PI / 3);
    c.ellipse(66, 172, 30, 7, solid(kDark, 0.3));
    c.line(50, 172, 50, 24, 7, solid(kDark));
    c.line(50, 172, 50, 24, 4, solid(rgb(0xE8, 0xE8, 0xF0)));
    std::vector<Pt> flag = {{52, 28}, {112, 40 + 6 * w}, {52, 78}};
    c.polygon(flag, solid(pal::red));
    c.polygon_outline(flag, 3, solid(kDark));
    c.star(70, 52 + 2 * w, 12, 5, solid(pal::gold));
    c.circle(50, 22, 8, solid(kDark));
    c.circle(50, 22, 6, solid(pal::gold));
  });
  sprite_register("spr_ripple", 64, 30, 1, 32, 15,
                  [](Canvas& c, int) { c.ellipse_outline(32, 15, 31, 14, 4, solid(c_white)); });
  // The home button is pinned at (920, 586) of the view, but the tiles of the
  // road's right bend reach x 1168: its picture stands right of them, so no
  // tile of any level lies under it while the map scrolls.
  constexpr int kMenuW = 180, kMenuH = 100;
  // The negative origin of -256 shifts the picture right of its pinned place: 920 + 256 = 1176,
  // just past 1168. With its width of 180 it ends at 1356, still inside a width of 1366.
  constexpr double kMenuLeft = 1176 - 920;
  sprite_register("spr_menu_mapa", kMenuW, kMenuH, 8, -kMenuLeft, 0, [](Canvas& c, int f) {
    paint_button(c, 0, 0, kMenuW, kMenuH, pal::stage_blue, "");
    // A little house above the word.
    c.polygon({{62, 40}, {90, 14}, {118, 40}}, solid(kDark));
    c.polygon({{67, 38}, {90, 18}, {113, 38}}, solid(pal::red));
    c.rect(71, 38, 109, 62, solid(kDark));
    c.rect(74, 38, 106, 59, solid(c_white));
    c.rect(85, 46, 95, 59, solid(pal::stage_blue));
    paint_label(c, kMenuW / 2.0, 76, "Menu", 26, kMenuW - 30);
    // Over the eight frames the gleam slides from x 30 to 135 and fades from 0.25 to about 0.03,
    // so its return to the left on the next round hardly shows.
    double t = double(f) / 8;
    c.ellipse(30 + t * (kMenuW - 60), 16, 20, 6, solid(c_white, 0.25 * (1 - t)));
  });
}

void draw_map_background(Renderer& r) {
  const double vy = rt().view_y;
  // Strips are counted from the bottom of the map. If the view's lower edge is 1000 above the
  // bottom, 1000 / 768 rounds down to strip 1. Rounding down also holds below the map, where the
  // result is negative and the loop starts at 0.
  int lowest = int(std::floor((kMapHeight - vy - kMapViewHeight) / kMapStripHeight));
  // Three strips are enough while the view is no taller than two of them; the bounds keep the
  // number within the map.
  for (int s = std::max(0, lowest); s <= std::min(kMapStrips - 1, lowest + 2); ++s) {
    // Strip 0 ends at the map's bottom, so the top of strip s lies s + 1 strip heights above it,
    // here made relative to the view.
    double top = kMapHeight - double(kMapStripHeight) * (s + 1) - vy;
    if (top >= kMapViewHeight || top + kMapStripHeight <= 0) continue;
    // Enlarging by 1 / kPaint undoes the half-size painting, so the picture again fills the whole
    // strip.
    r.sprite("spr_mapa_paisagem", map_strip_frame(s), 0, top, 1 / kPaint, 1 / kPaint, 0, c_white,
             1);
  }
}

}  // namespace velmora
