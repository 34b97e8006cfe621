/*
 * Draws the avatar's eyes, eyebrows, mouths and eyelashes from plain shapes and puts the same
 * recipes into words. Each look is a Receita of three numbers: corte picks the shape, padrao the
 * colour or inner detail, and acabamento adds extras as it rises. registrar_rostos walks the keys
 * of each face part, turns each key into a recipe and registers a painter that places its shapes
 * around the anchor points of the boy's or girl's Rig. Paired parts are drawn in two passes, with
 * a sign of -1 or 1 mirroring offsets outward from the nose. Later shapes cover earlier ones and y
 * grows downward, so the order of the calls is part of each drawing. descrever_rosto paints
 * nothing, but its word tables are indexed like the painters' styles and must keep the same order.
 */
#include "avatar/wardrobe/families.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "avatar/figure_kit.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "avatar/wardrobe/painters.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora::wardrobe {

namespace {

// --- faces ----------------------------------------------------------------------------------

// Never tinted: the face parts carry their own colours.
const Color kPupila = make_color_rgb(0x2B, 0x2B, 0x33);
// Indexed by padrao % 5, so a new colour also needs that divisor raised and a word added in
// descrever_rosto. Entry 0 equals kPupila, which makes a dark eye one dark disc, and entry 4 is
// the one paint_olhos draws with a star in place of a pupil.
const Color kIris[] = {make_color_rgb(0x2B, 0x2B, 0x33), make_color_rgb(0x8A, 0x55, 0x2A),
                       make_color_rgb(0x3F, 0x7F, 0xD0), make_color_rgb(0x3A, 0xA0, 0x5A),
                       make_color_rgb(0x8A, 0x4F, 0xC8)};

// Eyes: round, big, almond, sleepy, wink, sparkling; pupils dark, brown,
// blue, green, or violet stars.
// The boy's further eyes: happy arcs, dots, a side glance, determined,
// big and shiny, hearts, surprised, smiling.
void olhos_do_menino(Pen& p, const Rig& k, int c, int pu, int f) {
  // Called with c from 6 to 13 only; 13 is the default branch. Styles 6, 7 and 11 never use iris,
  // so padrao doesn't change them.
  const Color iris = pu == 0 ? kPupila : kIris[pu];
  for (int side = 0; side < 2; ++side) {
    Pt e = side ? k.eye_r : k.eye_l;
    const double dir = side ? 1 : -1;
    switch (c) {
      case 6:  // happy: closed arcs
        p.path({{e.x - 10, e.y + 4}, {e.x - 5, e.y - 4}, {e.x + 5, e.y - 4}, {e.x + 10, e.y + 4}},
               4.5, kO);
        break;
      case 7:  // dots
        // The glint sits up and to the right in both eyes instead of being mirrored, so the light
        // seems to come from one side.
        p.oval(e.x, e.y + 1, 5, 6.5, kPupila, 0);
        p.oval(e.x + 1.8, e.y - 1.5, 1.8, 1.8, c_white, 0);
        break;
      case 8:  // a side glance under a level lid
        p.oval(e.x, e.y, 10, 8, c_white, 2);
        // The shift is +5 for both eyes, not dir * 5: mirrored, the two pupils would point apart
        // instead of glancing the same way.
        p.oval(e.x + 5, e.y + 1, 5, 5.5, iris, 0);
        p.oval(e.x + 5, e.y + 1, 2.5, 2.5, kPupila, 0);
        p.stroke(e.x - 11, e.y - 5, e.x + 11, e.y - 5, 3, kO);
        break;
      case 9:  // determined: the lids slant down to the nose
        forma(p,
              {{e.x - 10, e.y - 2 - dir * 4},
               {e.x + 10, e.y - 2 + dir * 4},
               {e.x + 9, e.y + 6},
               {e.x, e.y + 9},
               {e.x - 9, e.y + 6}},
              c_white, 2);
        p.oval(e.x - dir * 1, e.y + 3, 4.5, 4.5, iris, 0);
        p.oval(e.x - dir * 1, e.y + 3, 2, 2, kPupila, 0);
        p.stroke(e.x - 11, e.y - 3 - dir * 4, e.x + 11, e.y - 3 + dir * 4, 3.5, kO);
        break;
      case 10:  // big and shiny, a heavy upper line
        p.oval(e.x, e.y, 11, 13, c_white, 2);
        // Built from the back forward: white, iris, pupil, two glints, then the lid line. The
        // glints have to follow the iris and pupil or they would be hidden under them.
        p.oval(e.x, e.y + 2, 8, 10, iris, 0);
        p.oval(e.x, e.y + 3, 4, 5, kPupila, 0);
        p.oval(e.x + 3, e.y - 3, 3, 3, c_white, 0);
        p.oval(e.x - 3, e.y + 6, 1.8, 1.8, c_white, 0);
        p.path({{e.x - 12, e.y - 2}, {e.x - 6, e.y - 12}, {e.x + 6, e.y - 12}, {e.x + 12, e.y - 2}},
               3.5, kO);
        break;
      case 11:  // hearts
        p.oval(e.x, e.y, 10, 10, c_white, 2);
        heart(p, e.x, e.y + 1, 8, make_color_rgb(0xE5, 0x39, 0x55), 1.2);
        break;
      case 12:  // surprised: wide whites, small pupils, a ring round them
        p.oval(e.x, e.y, 11, 12, c_white, 2);
        // The ring leaves white between itself and the pupil: its radius is 5 and the pupil's 2.2,
        // which gives the small, startled look.
        p.ring(e.x, e.y, 5, 5, 1.5, iris);
        p.oval(e.x, e.y, 2.2, 2.2, kPupila, 0);
        break;
      default:  // smiling: the lower lids push up
        forma(p,
              {{e.x - 10, e.y + 2},
               {e.x - 7, e.y - 7},
               {e.x, e.y - 10},
               {e.x + 7, e.y - 7},
               {e.x + 10, e.y + 2},
               {e.x, e.y - 2}},
              c_white, 2);
        // The iris is raised by 4 because the white ends at y - 2 in the middle. With radius 4 it
        // still reaches down to y, past that edge, and the lid line drawn last runs over the
        // overhang.
        p.oval(e.x, e.y - 4, 4, 4, iris, 0);
        p.oval(e.x + 1, e.y - 5, 1.5, 1.5, c_white, 0);
        p.path({{e.x - 11, e.y + 4}, {e.x, e.y - 1}, {e.x + 11, e.y + 4}}, 2.5, kO);
        break;
    }
    // Finishes add up: 4 puts a glint beyond the outer corner, 5 keeps it and adds a second above
    // the eye. Lower values change nothing in these styles.
    if (f >= 4) brilho(p, e.x + dir * 16, e.y + 6, 3.5, make_color_rgb(0xFF, 0xE0, 0x60));
    if (f >= 5) brilho(p, e.x - dir * 2, e.y - 16, 3, make_color_rgb(0xFF, 0xF4, 0xB0));
  }
}

// Paints both eyes for either sex. The girl has styles 0 to 5; the boy shares those and has eight
// more, which go to olhos_do_menino with their own finishes.
void paint_olhos(Pen& p, const Rig& k, const Receita& r, bool menina) {
  // The remainders wrap large values back into range, so a boy's corte of 15 paints style 1. They
  // rely on corte and padrao not being negative, as pu indexes kIris directly.
  const int c = r.corte % (menina ? 6 : 14), f = r.acabamento, pu = r.padrao % 5;
  if (c >= 6) {
    olhos_do_menino(p, k, c, pu, f);
    return;
  }
  for (int side = 0; side < 2; ++side) {
    Pt e = side ? k.eye_r : k.eye_l;
    const double dir = side ? 1 : -1;
    // Only the right eye closes; the left one falls through to the ordinary round eye. The
    // continue skips the iris, glints and finishes, which would otherwise land on a shut lid, so a
    // single lash at finish 3 is all the winking eye gains.
    if (c == 4 && side == 1) {
      // The wink: a closed lid.
      p.path({{e.x - 9, e.y + 1}, {e.x, e.y - 5}, {e.x + 9, e.y + 1}}, 3, kO);
      if (f >= 3) p.stroke(e.x + 9, e.y + 1, e.x + 13, e.y - 3, 2, kO);
      continue;
    }
    // rx and ry drive nearly everything below: the white, lid, lashes and sparkles are placed from
    // them, so enlarging the eye moves its trimmings too. A boy's big eye becomes 10.5 by 12, a
    // girl's 11.5 by 13.
    double rx = menina ? 10 : 9, ry = menina ? 11 : 10;
    if (c == 1 || c == 5) {
      rx += 1.5;
      ry += 2;
    }
    if (c == 2) {
      forma(p,
            {{e.x - rx - 2, e.y + 1},
             {e.x - rx * 0.4, e.y - ry * 0.75},
             {e.x + rx * 0.5, e.y - ry * 0.8},
             {e.x + rx + 2, e.y - 1},
             {e.x + rx * 0.4, e.y + ry * 0.7},
             {e.x - rx * 0.5, e.y + ry * 0.7}},
            c_white, 1);
    } else {
      p.oval(e.x, e.y, rx, ry, c_white, 2);
    }
    // The iris has its own size and doesn't grow with the big style. The almond eye is flatter, so
    // its iris shrinks: a boy's 5.5 becomes 4.675 and a girl's 7 becomes 5.95.
    double ir = (c == 5 ? 7.5 : menina ? 7 : 5.5) * (c == 2 ? 0.85 : 1);
    Color iris = kIris[pu];
    // The dark eye needs no separate pupil, since iris and pupil would have the same colour. For
    // the others the pupil takes half the radius: a boy's round eye gets an iris of 6.5 by 7 and a
    // pupil of 2.75.
    if (pu == 0) {
      p.oval(e.x + 1, e.y + 1, ir, ir + 0.5, kPupila, 0);
    } else {
      p.oval(e.x, e.y + 1, ir + 1, ir + 1.5, iris, 0);
      if (pu == 4)
        p.star(e.x, e.y + 1, ir * 0.7, make_color_rgb(0xFF, 0xE0, 0x60));
      else
        p.oval(e.x, e.y + 1, ir * 0.5, ir * 0.5, kPupila, 0);
    }
    if (c == 5) {
      // Sparkling: a four-point glint in each eye and a lash line above.
      brilho(p, e.x + 2.5, e.y - 2, 4.5, c_white);
      p.path({{e.x - rx - 1, e.y - 3},
              {e.x - rx * 0.5, e.y - ry - 1},
              {e.x + rx * 0.5, e.y - ry - 1},
              {e.x + rx + 1, e.y - 3}},
             3, kO);
    } else {
      p.oval(e.x + 3, e.y - 2.5, 2.2, 2.2, c_white, 0);
    }
    // A second, smaller glint low on the opposite side from the main one. Sparkling eyes have it
    // at any finish, the others from finish 2.
    if (c == 5 || f >= 2) p.oval(e.x - 2.5, e.y + 3.5, 1.2, 1.2, c_white, 0);
    // Has to come after the iris and glints, because the lid hides them from the top of the eye
    // down to y - 1, about its upper half.
    if (c == 3) {
      // Sleepy: a heavy lid across the top.
      forma(p,
            {{e.x - rx - 1, e.y - 1},
             {e.x - rx * 0.6, e.y - ry - 1},
             {e.x + rx * 0.6, e.y - ry - 1},
             {e.x + rx + 1, e.y - 1}},
            make_color_rgb(0xC8, 0x9A, 0x80), 1.5);
    }
    if (f >= 1)
      p.path({{e.x - rx + 2, e.y + ry - 1}, {e.x, e.y + ry + 1}, {e.x + rx - 2, e.y + ry - 1}}, 1.5,
             kS);
    // Two lashes at the outer corner, the second moved 3 outward and 2 down. For a boy's round eye
    // the first runs from 6 out and 7 up to 12 out and 11 up.
    if (f >= 3)
      for (int i = 0; i < 2; ++i)
        p.stroke(e.x + dir * (rx - 3 + i * 3), e.y - ry + 3 + i * 2, e.x + dir * (rx + 3 + i * 3),
                 e.y - ry - 1 + i * 2, 2, kO);
    // Measured from rx and ry, so the sparkles stay clear of the larger eyes; olhos_do_menino uses
    // fixed distances instead.
    if (f >= 4) brilho(p, e.x + dir * (rx + 6), e.y + 6, 3.5, make_color_rgb(0xFF, 0xE0, 0x60));
    if (f >= 5) brilho(p, e.x - dir * 2, e.y - ry - 5, 3, make_color_rgb(0xFF, 0xF4, 0xB0));
  }
}

// Indexed by padrao % 4 for both sexes, in the same order as the hair words in descrever_rosto.
const Color kPelo[] = {make_color_rgb(0x4A, 0x2E, 0x1E), make_color_rgb(0x1E, 0x1A, 0x1E),
                       make_color_rgb(0xB8, 0x8A, 0x40), make_color_rgb(0x9A, 0x4A, 0x22)};

// Eyebrows: straight, thin arch, stern, worried, bushy (the girl's: arched,
// straight, thick arch, worried, flicked).
// Five more shapes a sex: the boy's unibrow, dashes, a high arch, a
// scowl and a split brow; the girl's thin arch, soft round, peaked,
// feathered and short bold ones.
void outras_sobrancelhas(Pen& p, Pt b, double d, int c, bool menina, Color col) {
  // Takes styles 5 to 9, with 9 in the default branches. d points away from the nose, so in_x is
  // the end nearer it on either side: with b.x at 50 and d = -1, in_x is 59 and out_x 41.
  const double in_x = b.x - d * 9, out_x = b.x + d * 9;
  if (!menina) {
    switch (c) {
      case 5:
        // The inner end is the fixed x 70 and not in_x. Both passes stop at that same point, which
        // joins the two brows into one.
        p.path({{out_x, b.y + 1}, {b.x, b.y - 2}, {70, b.y + 1}}, 5, col);
        break;
      case 6:
        p.oval(b.x, b.y, 5, 3, col, 0);
        break;
      case 7:
        p.path({{in_x, b.y + 4}, {b.x, b.y - 6}, {out_x, b.y + 3}}, 5, col);
        break;
      case 8:
        // A slanted wedge: the inner end lies 6 to 10 below the anchor and the outer end 1 to 5
        // above it, which pulls the brow down towards the nose.
        forma(
            p,
            {{in_x, b.y + 6}, {out_x + d * 2, b.y - 5}, {out_x, b.y - 1}, {in_x + d * 1, b.y + 10}},
            col, 0);
        break;
      default:
        // The split is a gap that is simply not painted: the inner bar stops 1 past the anchor and
        // the outer one starts at 5, leaving 4 units open.
        p.bar(in_x, b.y, b.x + d * 1, b.y, 5, col, 0);
        p.bar(b.x + d * 5, b.y - 1, out_x, b.y - 1, 5, col, 0);
        break;
    }
    return;
  }
  switch (c) {
    case 5:
      p.path({{in_x, b.y}, {b.x - d * 1, b.y - 7}, {out_x + d * 1, b.y - 1}}, 2, col);
      break;
    case 6:
      p.path({{b.x - d * 6, b.y + 1}, {b.x, b.y - 3}, {b.x + d * 6, b.y + 1}}, 5.5, col);
      break;
    case 7:
      p.path({{in_x - d * 1, b.y + 3}, {b.x + d * 4, b.y - 6}, {out_x + d * 3, b.y + 4}}, 3.5, col);
      break;
    case 8:
      // Five short hairs at steps of 4.5, so the roots run from in_x exactly to out_x (4 * 4.5 =
      // 18). The middle root is 1 higher and the tips alternate between 3 and 4 above the anchor,
      // which keeps the row from looking ruled.
      for (int i = 0; i < 5; ++i) {
        double x = in_x + d * i * 4.5;
        p.stroke(x, b.y + 2 - (i == 2 ? 1 : 0), x + d * 4, b.y - 3 - (i % 2), 2, col);
      }
      break;
    default:
      p.bar(b.x - d * 7, b.y + 1, b.x + d * 5, b.y - 1, 6, col, 0);
      break;
  }
}

// Draws styles 0 to 4 itself, where one number can mean a different shape for each sex, and passes
// 5 to 9 to outras_sobrancelhas.
void paint_sobrancelhas(Pen& p, const Rig& k, const Receita& r, bool menina) {
  const int c = r.corte % 10, f = r.acabamento;
  const Color col = kPelo[r.padrao % 4];
  for (int side = 0; side < 2; ++side) {
    Pt b = side ? k.brow_r : k.brow_l;
    const double d = side ? 1 : -1;  // outward
    // outras_sobrancelhas works out the same two ends with the same 9. A change of brow length has
    // to be made in both, or the sparkle below will no longer sit beside the delegated shapes.
    double in_x = b.x - d * 9, out_x = b.x + d * 9;
    if (c >= 5) {
      outras_sobrancelhas(p, b, d, c, menina, col);
      // The continue skips the shared finishes below, so this sparkle is repeated here. For styles
      // 5 to 9, finishes 2 and 3 add nothing.
      if (f >= 4) brilho(p, out_x + d * 5, b.y - 5, 3, make_color_rgb(0xFF, 0xE0, 0x60));
      continue;
    }
    switch (c) {
      case 0:
        if (menina)
          p.path({{in_x, b.y + 1}, {b.x, b.y - 3}, {out_x, b.y}}, 3, col);
        else
          p.bar(in_x, b.y - 1, out_x, b.y + 1, 5, col, 0);
        break;
      case 1:
        if (menina)
          p.bar(in_x, b.y, out_x, b.y, 3.5, col, 0);
        else
          p.path({{in_x, b.y + 1}, {b.x, b.y - 3}, {out_x, b.y + 1}}, 3, col);
        break;
      case 2:
        if (menina)
          p.path({{in_x, b.y + 2}, {b.x - d * 2, b.y - 3}, {out_x, b.y + 1}}, 5, col);
        else
          p.bar(in_x, b.y + 3, out_x, b.y - 3, 6, col, 0);
        break;
      case 3:
        p.path({{in_x, b.y - 3}, {b.x, b.y - 1}, {out_x, b.y + 3}}, menina ? 3.5 : 4.5, col);
        break;
      default:
        if (menina) {
          p.path({{in_x, b.y + 1}, {b.x, b.y - 2}, {out_x + d * 2, b.y - 5}}, 3.5, col);
        } else {
          // Four slanted strokes, each starting where the previous one ended in x. Their tips
          // alternate between 3 and 1 above the anchor for a ragged top edge, and the last ends at
          // in_x + 20, which is 2 past out_x.
          for (int i = 0; i < 4; ++i)
            p.stroke(in_x + d * i * 5, b.y + 2, in_x + d * (i * 5 + 5), b.y - 3 + (i % 2) * 2, 4,
                     col);
        }
        break;
    }
    if (f >= 2) p.stroke(in_x + d * 2, b.y - 1, b.x, b.y - 2, 1.2, shade(col, 0.35));
    // A notch is taken out of the boy's brow, so this must run after the brow has been painted.
    // The girl gets a small dot at the outer end at the same finish.
    if (f >= 3 && !menina) p.erase_oval(b.x + d * 4, b.y, 1.2, 4);
    if (f >= 3 && menina) p.oval(out_x, b.y - 1, 1.4, 1.4, col, 0);
    if (f >= 4) brilho(p, out_x + d * 5, b.y - 5, 3, make_color_rgb(0xFF, 0xE0, 0x60));
  }
}

// Mouths: open smile, smile, grin, smirk, surprised, cool; closed, teeth or tongue.
const Color kBocaDentro = make_color_rgb(0xA8, 0x2A, 0x36),
            kLingua = make_color_rgb(0xF0, 0x80, 0x90);

// Shared by linha_de_boca and the boy's whistle. The closed mouths in paint_boca_menino write the
// same colour out as numbers, so a change here doesn't reach them.
const Color kLabio = make_color_rgb(0xF2, 0x9A, 0xA4);

// A closed mouth: a light lip under a dark line, so it reads on every skin.
void linha_de_boca(Pen& p, const std::vector<Pt>& line) {
  // The wide stroke goes first. With widths of 5 and 2.5, 1.25 units of lip remain visible on each
  // side of the dark line; in the other order the dark line would vanish.
  p.path(line, 5, kLabio);
  p.path(line, 2.5, kBocaDentro);
}

// padrao here picks what shows inside the mouth, not a colour: v = 1 favours teeth and v = 2 the
// tongue. Only styles 0 to 5 read it.
void paint_boca_menino(Pen& p, const Rig& k, const Receita& r) {
  const int c = r.corte % 12, v = r.padrao % 3, f = r.acabamento;
  const double x = k.mouth.x, y = k.mouth.y;
  switch (c) {
    case 6:  // tongue out
      // The tongue comes before the mouth line, so the line crosses its root and it seems to hang
      // from between the lips.
      p.oval(x + 2, y + 6, 5.5, 6.5, kLingua, 1.8);
      p.stroke(x + 2, y + 3, x + 2, y + 8, 1.2, shade(kLingua, -0.3));
      linha_de_boca(p, {{x - 10, y - 1}, {x, y + 2}, {x + 10, y - 1}});
      break;
    case 7:  // a cat's mouth
      linha_de_boca(p,
                    {{x - 11, y - 3}, {x - 5, y + 3}, {x, y - 1}, {x + 5, y + 3}, {x + 11, y - 3}});
      break;
    case 8:  // two front teeth under a smile
      // Two teeth with a gap of 1 between them. The smile is drawn afterwards and covers their
      // upper edge.
      p.rrect(x - 5, y + 1, x - 0.5, y + 7, 1, c_white, 1.2);
      p.rrect(x + 0.5, y + 1, x + 5, y + 7, 1, c_white, 1.2);
      linha_de_boca(p, {{x - 11, y - 3}, {x, y + 2}, {x + 11, y - 3}});
      break;
    case 9:  // a wobbly, nervous line
      linha_de_boca(p, {{x - 12, y},
                        {x - 8, y - 3},
                        {x - 4, y + 2},
                        {x, y - 3},
                        {x + 4, y + 2},
                        {x + 8, y - 3},
                        {x + 12, y}});
      break;
    case 10:  // whistling, to one side
      p.oval(x + 6, y + 1, 5.5, 5.5, kLabio, 2);
      p.oval(x + 6, y + 1, 2.2, 2.2, kBocaDentro, 0);
      break;
    case 11:  // a lopsided open grin
      forma(p, {{x - 13, y - 1}, {x + 13, y - 7}, {x + 9, y + 4}, {x - 3, y + 7}}, kBocaDentro, 2);
      forma(p, {{x - 4, y - 3}, {x + 11, y - 6.5}, {x + 10, y - 2.5}, {x - 3, y}}, c_white, 0);
      break;
    case 0:
      forma(p, {{x - 11, y - 3}, {x + 11, y - 3}, {x + 8, y + 4}, {x, y + 8}, {x - 8, y + 4}},
            kBocaDentro, 2);
      // The two tests overlap on purpose of the three variants: v = 0 shows tongue and teeth, v =
      // 1 teeth only, v = 2 tongue only.
      if (v != 1) p.oval(x, y + 4, 5, 2.5, kLingua, 0);
      if (v != 2) p.stroke(x - 9, y - 2, x + 9, y - 2, 2.5, c_white);
      break;
    case 2:
      forma(p, {{x - 14, y - 4}, {x + 14, y - 4}, {x + 10, y + 4}, {x, y + 7}, {x - 10, y + 4}},
            kBocaDentro, 2);
      p.rrect(x - 11, y - 3.5, x + 11, y + 1, 1, c_white, 0);
      p.stroke(x, y - 3.5, x, y + 1, 1, kS);
      if (v == 2) p.oval(x + 2, y + 6, 4, 3.5, kLingua, 1);
      if (v == 1) p.rrect(x - 9, y + 2, x + 9, y + 4.5, 1, c_white, 0);
      break;
    case 4:
      p.oval(x, y + 1, 6, 7, kBocaDentro, 2);
      if (v == 1) p.rrect(x - 4, y - 5, x + 4, y - 3, 1, c_white, 0);
      if (v == 2) p.oval(x, y + 4, 3.5, 2.5, kLingua, 0);
      break;
    // Reached by styles 1, 3 and 5.
    default: {
      // The closed ones: a line with a curve; teeth or a tongue peeking.
      double lift = c == 1 ? 4 : c == 3 ? 0 : 0;
      // lift matters only for style 1, whose middle drops to y + 4 while the ends stay at y - 2,
      // giving a smile. Style 3 rises at one end only and style 5 is a flat two-point line.
      std::vector<Pt> line = c == 3 ? std::vector<Pt>{{x - 9, y}, {x + 2, y + 2}, {x + 10, y - 4}}
                             : c == 5
                                 ? std::vector<Pt>{{x - 8, y + 1}, {x + 8, y + 1}}
                                 : std::vector<Pt>{{x - 10, y - 2}, {x, y + lift}, {x + 10, y - 2}};
      // Teeth and tongue go under the line painted next, so they appear to peek out from behind
      // it.
      if (v == 1) p.rrect(x - 5, y - 1, x + 5, y + 3, 1, c_white, 1);
      if (v == 2) p.oval(x + 3, y + 4, 4, 4, kLingua, 1.2);
      // A light lip under the dark line, so it reads on every skin tone.
      p.path(line, 5, make_color_rgb(0xF2, 0x9A, 0xA4));
      p.path(line, 2.5, kBocaDentro);
      break;
    }
  }
  // These extras follow the switch and so reach all twelve styles, unlike the girl's mouths, where
  // the later styles return early.
  if (f >= 3) p.oval(x + 13, y - 3, 1.3, 1.3, shade(kBocaDentro, 0.3), 0);
  if (f >= 5) brilho(p, x - 15, y - 4, 3, make_color_rgb(0xFF, 0xF4, 0xB0));
}

// Indexed by padrao % 5; descrever_rosto lists the colour words in this order.
const Color kBatom[] = {make_color_rgb(0xE0, 0x50, 0x78), make_color_rgb(0xD0, 0x28, 0x38),
                        make_color_rgb(0xF0, 0x70, 0x50), make_color_rgb(0xA0, 0x20, 0x60),
                        make_color_rgb(0xC8, 0x7A, 0x6A)};

// Girl's mouths: lips, smile with teeth, kiss, laugh, small smile, smirk, "o";
// in five lip colours.
// The girl's further mouths, each its own shape in her lip colour.
void outras_bocas_menina(Pen& p, double x, double y, int c, Color lip) {
  // Receives styles 7 to 25, the last through the default branch. dark is for creases and dimples,
  // so they follow the chosen lip colour.
  const Color dark = shade(lip, -0.35);
  switch (c) {
    case 7:  // a wide grin, both rows of teeth
      forma(p, {{x - 14, y - 4}, {x + 14, y - 4}, {x + 10, y + 5}, {x, y + 8}, {x - 10, y + 5}},
            lip, 1.5);
      p.rrect(x - 11, y - 3, x + 11, y + 4.5, 2, c_white, 0);
      p.stroke(x - 10, y + 0.8, x + 10, y + 0.8, 1.2, kBocaDentro);
      break;
    case 8:  // the tongue out, long
      // Tongue first, lips second: the lips cover its root, and only the part below them shows.
      p.oval(x, y + 8, 5, 7, kLingua, 1.5);
      p.stroke(x, y + 4, x, y + 10, 1.2, shade(kLingua, -0.3));
      forma(p,
            {{x - 9, y - 1},
             {x, y + 1},
             {x + 9, y - 1},
             {x + 5, y + 4},
             {x, y + 4.5},
             {x - 5, y + 4}},
            lip, 1.5);
      break;
    case 9:  // a cat's mouth
      p.path({{x - 10, y - 3}, {x - 5, y + 3}, {x, y - 1}, {x + 5, y + 3}, {x + 10, y - 3}}, 3.5,
             lip);
      break;
    case 10:  // heart-shaped lips
      heart(p, x, y + 1, 8, lip, 1.5);
      p.stroke(x - 4, y + 1, x + 4, y + 1, 1.2, dark);
      break;
    case 11:  // biting the lower lip
      forma(p, {{x - 9, y}, {x + 9, y}, {x + 5, y + 6}, {x - 5, y + 6}}, lip, 1.5);
      // The teeth are painted over the lip, which starts at y. They run from y - 3 to y + 2.5, so
      // they cover its top 2.5 units and seem to press into it.
      p.rrect(x - 5, y - 3, x - 0.5, y + 2.5, 1, c_white, 1);
      p.rrect(x + 0.5, y - 3, x + 5, y + 2.5, 1, c_white, 1);
      break;
    case 12:  // surprised: a tall open oval
      p.oval(x, y + 2, 5, 9, lip, 1.5);
      p.oval(x, y + 2, 3, 6.5, kBocaDentro, 0);
      break;
    case 13:  // a wide closed smile
      p.path({{x - 14, y - 5}, {x - 8, y + 2}, {x, y + 4}, {x + 8, y + 2}, {x + 14, y - 5}}, 3.5,
             lip);
      break;
    case 14:  // a lopsided smile and a dimple
      p.path({{x - 9, y}, {x + 2, y + 3}, {x + 11, y - 5}}, 3.5, lip);
      p.path({{x + 13, y - 8}, {x + 15, y - 5}, {x + 13, y - 2}}, 1.5, dark);
      break;
    case 15:  // a pout: the lower lip pushed out
      p.oval(x, y + 4, 7, 4.5, lip, 1.5);
      p.path({{x - 6, y - 1}, {x - 2, y - 2.5}, {x, y - 1}, {x + 2, y - 2.5}, {x + 6, y - 1}}, 2.5,
             lip);
      break;
    case 16:  // an open smile with a gap in the teeth
      forma(p, {{x - 12, y - 3}, {x + 12, y - 3}, {x + 7, y + 6}, {x, y + 8}, {x - 7, y + 6}},
            kBocaDentro, 1.5);
      // The gap is the 3 units from x - 1.5 to x + 1.5 where the dark mouth behind stays
      // uncovered.
      p.rrect(x - 9, y - 2.5, x - 1.5, y + 2, 1, c_white, 0);
      p.rrect(x + 1.5, y - 2.5, x + 9, y + 2, 1, c_white, 0);
      p.path({{x - 12, y - 3}, {x, y - 1.5}, {x + 12, y - 3}}, 2.5, lip);
      break;
    case 17:  // whistling, to one side
      p.oval(x - 6, y + 1, 5.5, 5.5, lip, 1.5);
      p.oval(x - 6, y + 1, 2.2, 2.2, kBocaDentro, 0);
      break;
    case 18:  // teeth together in a grin
      p.rrect(x - 12, y - 4, x + 12, y + 5, 4, lip, 1.5);
      p.rrect(x - 9, y - 2, x + 9, y + 3, 1.5, c_white, 0);
      // Three uprights cut the 18-wide white block into four teeth of 4.5, and the line at y +
      // 0.5, halfway between y - 2 and y + 3, splits them into two rows.
      for (double dx : {-4.5, 0.0, 4.5}) p.stroke(x + dx, y - 2, x + dx, y + 3, 1, kS);
      p.stroke(x - 9, y + 0.5, x + 9, y + 0.5, 1, kS);
      break;
    case 19:  // a wobbly line
      p.path({{x - 11, y},
              {x - 7, y - 3},
              {x - 3, y + 2},
              {x + 1, y - 3},
              {x + 5, y + 2},
              {x + 9, y - 3},
              {x + 12, y}},
             3, lip);
      break;
    case 20:  // a smile between two dimples
      p.path({{x - 8, y - 1}, {x, y + 3}, {x + 8, y - 1}}, 3, lip);
      // d mirrors the dimple, and its middle point lies 2 further out than its ends, so both
      // curves bow away from the mouth.
      for (double d : {-1.0, 1.0})
        p.path({{x + d * 12, y - 5}, {x + d * 14, y - 1}, {x + d * 12, y + 3}}, 1.8, dark);
      break;
    case 21:  // a smile, the tongue's tip in a corner
      p.oval(x + 8, y + 2, 3.5, 3.5, kLingua, 1.2);
      p.path({{x - 10, y - 2}, {x, y + 3}, {x + 10, y - 2}}, 3.5, lip);
      break;
    case 22:  // lips parted, a glimpse of teeth
      // Painted from the inside out: opening, teeth, then upper and lower lip, whose edges trim
      // whatever lies behind them.
      p.oval(x, y + 1.5, 6, 3.5, kBocaDentro, 0);
      p.rrect(x - 4.5, y - 1, x + 4.5, y + 1, 0.8, c_white, 0);
      forma(p,
            {{x - 8, y - 1},
             {x - 3, y - 5},
             {x, y - 3.5},
             {x + 3, y - 5},
             {x + 8, y - 1},
             {x, y - 1.5}},
            lip, 1.5);
      forma(p, {{x - 8, y + 2}, {x, y + 2.5}, {x + 8, y + 2}, {x + 4, y + 7}, {x - 4, y + 7}}, lip,
            1.5);
      break;
    case 23:  // a straight line, the tongue's tip out
      p.oval(x, y + 3, 3.5, 3.5, kLingua, 1.2);
      p.stroke(x - 9, y, x + 9, y, 3.5, lip);
      break;
    case 24:  // smug: level, one corner curled up
      p.path({{x - 10, y + 1}, {x + 6, y + 1}, {x + 11, y - 4}}, 3.5, lip);
      break;
    default:  // a big laugh, wide open
      forma(p, {{x - 15, y - 6}, {x + 15, y - 6}, {x + 11, y + 5}, {x, y + 11}, {x - 11, y + 5}},
            kBocaDentro, 1.5);
      p.rrect(x - 12, y - 5.5, x + 12, y - 2, 1, c_white, 0);
      p.oval(x, y + 6, 7, 4, kLingua, 0);
      p.stroke(x - 14, y - 6, x + 14, y - 6, 2.5, lip);
      break;
  }
}

// Paints styles 0 to 6 here and hands the rest to outras_bocas_menina. padrao selects the lip
// colour in every style.
void paint_boca_menina(Pen& p, const Rig& k, const Receita& r) {
  const int c = r.corte % 26, f = r.acabamento;
  const Color lip = kBatom[r.padrao % 5];
  const double x = k.mouth.x, y = k.mouth.y;
  // Returning here keeps the lip highlight and beauty spot, placed for the first seven shapes, off
  // the others, which get just one sparkle from finish 4.
  if (c >= 7) {
    outras_bocas_menina(p, x, y, c, lip);
    if (f >= 4) brilho(p, x - 15, y - 5, 3, make_color_rgb(0xFF, 0xF4, 0xB0));
    return;
  }
  switch (c) {
    case 0:
      forma(
          p,
          {{x - 9, y - 1}, {x, y + 1}, {x + 9, y - 1}, {x + 5, y + 5}, {x, y + 6}, {x - 5, y + 5}},
          lip, 1.5);
      break;
    case 1:
      forma(p, {{x - 11, y - 3}, {x + 11, y - 3}, {x + 7, y + 4}, {x, y + 7}, {x - 7, y + 4}}, lip,
            1.5);
      p.rrect(x - 8, y - 2, x + 8, y + 1.5, 1, c_white, 0);
      break;
    case 2:
      p.oval(x - 2.5, y, 4, 3.5, lip, 1.5);
      p.oval(x + 2.5, y, 4, 3.5, lip, 1.5);
      // Covers the join where the two ovals overlap, from x - 1.5 to x + 1.5, so they read as one
      // pair of lips. It has to follow both and precede the crease.
      p.oval(x, y + 1, 4, 3, lip, 0);
      p.stroke(x - 2, y, x + 2, y, 1, shade(lip, -0.35));
      // The floating heart belongs to the kiss alone and starts at finish 2, earlier than the
      // finishes shared by the other styles.
      if (f >= 2) heart(p, x + 14, y - 6, 4, lip, 1);
      break;
    case 3:
      forma(p, {{x - 11, y - 4}, {x + 11, y - 4}, {x + 6, y + 6}, {x, y + 9}, {x - 6, y + 6}},
            kBocaDentro, 1.5);
      p.oval(x, y + 5, 5, 3, kLingua, 0);
      p.stroke(x - 10, y - 4, x + 10, y - 4, 2.5, lip);
      break;
    case 4:
      p.path({{x - 7, y - 1}, {x, y + 3}, {x + 7, y - 1}}, 3, lip);
      break;
    case 5:
      forma(p, {{x - 8, y + 1}, {x + 1, y + 2}, {x + 10, y - 3}, {x + 6, y + 4}, {x - 4, y + 5}},
            lip, 1.5);
      break;
    default:
      p.oval(x, y + 1, 5, 6, lip, 1.5);
      p.oval(x, y + 1, 2.5, 3.5, kBocaDentro, 0);
      break;
  }
  // A soft highlight for the lips. It is left out for style 4, a bare line with no filled lip to
  // carry it, and for style 6, a narrow ring round an opening.
  if (c != 4 && c != 6) p.oval(x - 3, y + 3.5, 2, 1, c_white, 0, 0.6);
  if (f >= 3) p.oval(x + 12, y - 2, 1.3, 1.3, kO, 0);
  if (f >= 4) brilho(p, x - 13, y - 3, 3, make_color_rgb(0xFF, 0xF4, 0xB0));
  if (f >= 5) brilho(p, x + 2, y - 5, 2.5, c_white);
}

// Eyelashes: flick, three long, doll, winged liner, top and bottom; black,
// brown or plum.
const Color kCilio[] = {make_color_rgb(0x1E, 0x1A, 0x22), make_color_rgb(0x4A, 0x2E, 0x1E),
                        make_color_rgb(0x5A, 0x22, 0x5A)};

// For the girl only. Every style adds to the same lid line, drawn first, and all offsets are from
// the eye's centre, with d pointing to the outer corner.
void paint_cilios(Pen& p, const Rig& k, const Receita& r) {
  const int c = r.corte % 9, f = r.acabamento;
  const Color col = kCilio[r.padrao % 3];
  for (int side = 0; side < 2; ++side) {
    Pt e = side ? k.eye_r : k.eye_l;
    const double d = side ? 1 : -1;
    // The upper lid line every style sits on.
    p.path({{e.x + d * 11, e.y - 4}, {e.x + d * 4, e.y - 11}, {e.x - d * 6, e.y - 11}}, 2.5, col);
    switch (c) {
      case 5:  // long lower lashes
        // The tips step by 7 while the roots step by 5, which fans the lashes: the roots sit at
        // -6, -1, 4 and 9, the tips at -8, -1, 6 and 13. The other lash loops spread the same way.
        for (int i = 0; i < 4; ++i)
          p.stroke(e.x + d * (-6 + i * 5), e.y + 10, e.x + d * (-8 + i * 7), e.y + 17, 2, col);
        p.path({{e.x - d * 8, e.y + 10}, {e.x + d * 4, e.y + 11}, {e.x + d * 11, e.y + 6}}, 1.8,
               col);
        break;
      case 6:  // one big curl at the corner
        p.path({{e.x + d * 9, e.y - 7},
                {e.x + d * 16, e.y - 14},
                {e.x + d * 24, e.y - 13},
                {e.x + d * 25, e.y - 7}},
               2.8, col);
        break;
      case 7:  // volume: a thick lid and a fan of short lashes
        p.path({{e.x + d * 12, e.y - 3}, {e.x + d * 4, e.y - 12}, {e.x - d * 8, e.y - 11}}, 5, col);
        for (int i = 0; i < 6; ++i) {
          // The angle runs from 0.15 to 0.75 of pi over the six lashes. 0.6 * i is worked out
          // before the division, so it stays a fraction; i / 5 taken first would be a whole-number
          // division and give 0 for the first five.
          double a = M_PI * (0.15 + 0.6 * i / 5);
          // The -1 makes the fan start at the inner side and move outward. At i = 0 the root lies
          // about 8.7 inward and 8.1 up; at i = 5 about 10.5 outward and 10.4 up. The tip
          // continues along the same angle.
          double bx = e.x + d * 12 * std::cos(a) * -1 + d * 2, by = e.y - 4 - 9 * std::sin(a);
          p.stroke(bx, by, bx - d * 5 * std::cos(a), by - 6 * std::sin(a), 2.2, col);
        }
        break;
      case 8:  // a shadowed lid
        // The last three points are those of the lid line above, so the shadow sits right on it;
        // move one and the other must follow. Its colour is fixed, and padrao changes only the
        // lashes.
        forma(p,
              {{e.x - d * 10, e.y - 8},
               {e.x, e.y - 17},
               {e.x + d * 14, e.y - 10},
               {e.x + d * 11, e.y - 4},
               {e.x + d * 4, e.y - 11},
               {e.x - d * 6, e.y - 11}},
              make_color_rgb(0xC8, 0x9A, 0xE0), 0);
        p.stroke(e.x + d * 11, e.y - 5, e.x + d * 15, e.y - 9, 2.5, col);
        break;
      case 0:
        p.stroke(e.x + d * 10, e.y - 6, e.x + d * 17, e.y - 11, 2.5, col);
        p.stroke(e.x + d * 7, e.y - 9, e.x + d * 12, e.y - 15, 2.5, col);
        break;
      case 1:
        for (int i = 0; i < 3; ++i)
          p.stroke(e.x + d * (2 + i * 4), e.y - 11 + i, e.x + d * (4 + i * 7), e.y - 19 + i * 2, 2,
                   col);
        break;
      case 2:
        for (int i = 0; i < 5; ++i)
          p.stroke(e.x + d * (-5 + i * 4), e.y - 11, e.x + d * (-6 + i * 5), e.y - 16, 1.8, col);
        break;
      case 3:
        forma(p, {{e.x + d * 8, e.y - 7}, {e.x + d * 19, e.y - 12}, {e.x + d * 11, e.y - 3}}, col,
              0);
        break;
      default:
        p.stroke(e.x + d * 10, e.y - 6, e.x + d * 16, e.y - 10, 2.5, col);
        for (int i = 0; i < 3; ++i)
          p.stroke(e.x + d * (-4 + i * 5), e.y + 10, e.x + d * (-5 + i * 6), e.y + 14, 1.6, col);
        break;
    }
    // These finishes are shared by all nine styles: an extra outer lash, then a small dot under
    // the eye, then a sparkle.
    if (f >= 2) p.stroke(e.x + d * 11, e.y - 4, e.x + d * 15, e.y - 2, 2, col);
    if (f >= 3) p.oval(e.x + d * 15, e.y + 8, 1.5, 1.5, make_color_rgb(0xFF, 0xC9, 0x28), 0);
    if (f >= 4) brilho(p, e.x + d * 18, e.y - 16, 3, make_color_rgb(0xFF, 0xE0, 0x60));
  }
}

}  // namespace

// Must run before any of these parts can be drawn through their registered items.
void registrar_rostos() {
  // The painters below capture b and g by reference, so the rigs returned here have to outlive
  // every registered painter.
  const Rig& b = rig_menino();
  const Rig& g = rig_menina();
  auto each = [](Peca pc, Box box, std::function<void(Pen&, const Receita&)> paint) {
    // Keys start at 1 and the upper bound is included, so key 0 gets no painter from here. A count
    // of 0 registers nothing.
    for (int k = 1; k <= chaves_com_imagem(pc); ++k) {
      // The recipe is worked out once per key and copied into the painter together with paint, so
      // drawing needs no lookup and nothing refers back to this loop's variables. The painter
      // ignores its int argument.
      Receita r = receita(pc, k);
      register_item(pc, k, box, [r, paint](Pen& p, int) { paint(p, r); });
    }
  };
  each(Peca::olho, {30, 70, 80, 38},
       [&b](Pen& p, const Receita& r) { paint_olhos(p, b, r, false); });
  each(Peca::olho_m, {30, 72, 80, 38},
       [&g](Pen& p, const Receita& r) { paint_olhos(p, g, r, true); });
  each(Peca::sobrancelha, {30, 58, 80, 24},
       [&b](Pen& p, const Receita& r) { paint_sobrancelhas(p, b, r, false); });
  each(Peca::sobrancelha_m, {30, 60, 80, 24},
       [&g](Pen& p, const Receita& r) { paint_sobrancelhas(p, g, r, true); });
  each(Peca::boca, {50, 104, 40, 30},
       [&b](Pen& p, const Receita& r) { paint_boca_menino(p, b, r); });
  each(Peca::boca_m, {50, 106, 40, 30},
       [&g](Pen& p, const Receita& r) { paint_boca_menina(p, g, r); });
  each(Peca::cilios_m, {24, 64, 92, 50}, [&g](Pen& p, const Receita& r) { paint_cilios(p, g, r); });
}

// Builds a short label of shape and colour. A part that isn't a face part gives an empty string.
std::string descrever_rosto(Peca p, const Receita& r) {
  std::string d;
  switch (p) {
    case Peca::olho:
    case Peca::olho_m: {
      // One table serves both sexes, since the first six styles are common to them. A corte of 12
      // with padrao 3 gives "susto verde", matching the surprised eye with a green ring.
      static const char* const n[] = {"redondo", "grande",   "amendoa", "sono",    "piscada",
                                      "brilho",  "feliz",    "pontos",  "de lado", "decidido",
                                      "anime",   "coracoes", "susto",   "sorrindo"};
      static const char* const v[] = {"escuro", "castanho", "azul", "verde", "estrela"};
      d = std::string(n[r.corte % 14]) + " " + v[r.padrao % 5];
      break;
    }
    case Peca::sobrancelha:
    case Peca::sobrancelha_m: {
      static const char* const v[] = {"castanha", "preta", "loira", "ruiva"};
      // Brows have a number instead of a name because a style's shape differs between the sexes.
      // It counts from 1: corte 4 with padrao 1 reads "forma 5 preta".
      d = "forma " + std::to_string(r.corte + 1) + " " + v[r.padrao % 4];
      break;
    }
    case Peca::boca: {
      static const char* const n[] = {"aberta",    "sorriso", "risada",  "de lado",
                                      "o",         "seria",   "lingua",  "gato",
                                      "dentinhos", "nervosa", "assobio", "torta"};
      static const char* const v[] = {"", " dentes", " lingua"};
      // The teeth or tongue word is added only below style 6, as the later mouths ignore padrao.
      // The words carry their own leading space: corte 2 with padrao 1 gives "risada dentes",
      // while corte 7 is just "gato".
      d = std::string(n[r.corte % 12]) + (r.corte < 6 ? v[r.padrao % 3] : "");
      break;
    }
    case Peca::boca_m: {
      // The order follows the cases of paint_boca_menina and then outras_bocas_menina, so corte 23
      // with padrao 1 is "lingua de fora vermelho". A new mouth needs its word here and both 26s
      // raised.
      static const char* const n[] = {"labios",      "dentes",
                                      "beijo",       "risada",
                                      "sorriso",     "de lado",
                                      "o",           "sorrisao",
                                      "lingua",      "gato",
                                      "coracao",     "mordida",
                                      "susto",       "sorriso largo",
                                      "covinha",     "bico",
                                      "janelinha",   "assobio",
                                      "cerrada",     "nervosa",
                                      "covinhas",    "ponta da lingua",
                                      "entreaberta", "lingua de fora",
                                      "convencida",  "gargalhada"};
      static const char* const v[] = {"rosa", "vermelho", "coral", "amora", "nude"};
      d = std::string(n[r.corte % 26]) + " " + v[r.padrao % 5];
      break;
    }
    case Peca::cilios_m: {
      static const char* const n[] = {"curvos",   "longos", "boneca", "delineado", "cheios",
                                      "de baixo", "cacho",  "volume", "sombra"};
      static const char* const v[] = {"pretos", "castanhos", "ameixa"};
      // Uses the same remainders as paint_cilios: corte 6 with padrao 2 gives "cacho ameixa", the
      // big corner curl in plum.
      d = std::string(n[r.corte % 9]) + " " + v[r.padrao % 3];
      break;
    }
    default:
      break;
  }
  return d;
}

}  // namespace velmora::wardrobe
