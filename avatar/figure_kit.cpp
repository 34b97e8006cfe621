/*
 * Paints the avatar's pictures from plain shapes: the body in six skin tones and six poses, the
 * first glasses, the costume sets and the loading silhouette. Recipes draw in one shared figure
 * space whose landmarks come from a Rig, and a Pen turns those units into canvas pixels.
 * register_kit_sprite ties the two together: it sizes the sprite from the recipe's box, sets its
 * origin so that layers line up, and notes its name for kit_sprites(). register_figure_kit()
 * starts it all, and the wardrobe's own art joins through the same helpers. Within a recipe the
 * order of calls is the stacking order, back to front.
 */
#include "avatar/figure_kit.h"

#include <algorithm>
#include <cmath>

#include "avatar/layers.h"
#include "avatar/wardrobe/wardrobe_art.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/seeds.h"

namespace velmora {

namespace {

// A function-local static is built on first use, so registration does not depend on the order in
// which globals of different files are initialised.
std::vector<std::string>& names() {
  static std::vector<std::string> n;
  return n;
}

Color rgb(int r, int g, int b) { return make_color_rgb(r, g, b); }

}  // namespace

// --- rigs ------------------------------------------------------------------------

const Rig& rig_menino() {
  // The values are positional and must keep the order of Rig's fields. Left and right points
  // mirror about x 70, so each pair of x values adds up to 140, as the eyes at 53 and 87 or the
  // hands at 30 and 110.
  static const Rig r{{70, 86},  50,        47,        {53, 91},  {87, 91},  {52, 72},
                     {88, 72},  {70, 117}, {70, 138}, {46, 158}, {94, 158}, {70, 226},
                     {58, 240}, {82, 240}, {55, 313}, {85, 313}, {30, 228}, {110, 228}};
  return r;
}

// The girl stands on the same body; her face sits a little lower and wider.
const Rig& rig_menina() {
  // Shoulders, hands and feet repeat the boy's numbers. The body and the costumes read
  // rig_menino() directly, so a change to those points here alone would not move them; the eyes
  // here sit 2 units lower than his.
  static const Rig r{{70, 86},  50,        47,        {53, 93},  {87, 93},  {52, 73},
                     {88, 73},  {70, 119}, {70, 138}, {46, 158}, {94, 158}, {70, 226},
                     {58, 240}, {82, 240}, {55, 313}, {85, 313}, {30, 228}, {110, 228}};
  return r;
}

// Positions outside the table are clamped, so -1 gives the lightest tone and 9 the darkest, and a
// bad position cannot read past the array.
Color tom_de_pele(int i) {
  static const Color tones[6] = {rgb(0xFF, 0xE0, 0xC8), rgb(0xF5, 0xC9, 0xA0),
                                 rgb(0xE2, 0xA9, 0x78), rgb(0xC3, 0x85, 0x52),
                                 rgb(0x96, 0x5E, 0x37), rgb(0x68, 0x40, 0x26)};
  return tones[std::clamp(i, 0, 5)];
}

// --- pen -------------------------------------------------------------------------

std::vector<Pt> Pen::map(const std::vector<Pt>& pts) const {
  std::vector<Pt> out;
  out.reserve(pts.size());
  for (const Pt& q : pts) out.push_back(p(q.x, q.y));
  return out;
}

// The outline is a larger filled ellipse laid underneath, not a ring. With alpha below 1 it would
// show through the whole fill, which is why translucent ovals here pass ow 0.
void Pen::oval(double cx, double cy, double rx, double ry, Color fill, double ow, double alpha) {
  Pt c = p(cx, cy);
  if (ow > 0) c_.ellipse(c.x, c.y, len(rx + ow), len(ry + ow), solid(kit::outline, alpha));
  c_.ellipse(c.x, c.y, len(rx), len(ry), solid(fill, alpha));
}

void Pen::shape(const std::vector<Pt>& pts, Color fill, double ow, double alpha) {
  auto m = map(pts);
  // The stroke is twice ow wide because the fill drawn next covers its inner half, leaving ow
  // showing outside the edge.
  if (ow > 0) c_.polygon_outline(m, len(ow * 2), solid(kit::outline, alpha));
  c_.polygon(m, solid(fill, alpha));
}

void Pen::bar(double x1, double y1, double x2, double y2, double w, Color fill, double ow) {
  Pt a = p(x1, y1), b = p(x2, y2);
  if (ow > 0) c_.line(a.x, a.y, b.x, b.y, len(w + 2 * ow), solid(kit::outline));
  c_.line(a.x, a.y, b.x, b.y, len(w), solid(fill));
}

void Pen::rrect(double x1, double y1, double x2, double y2, double r, Color fill, double ow) {
  Pt a = p(x1, y1), b = p(x2, y2);
  // The corner radius grows together with the box, which keeps the rim equally wide around the
  // corners.
  if (ow > 0)
    c_.round_rect(a.x - len(ow), a.y - len(ow), b.x + len(ow), b.y + len(ow), len(r + ow),
                  solid(kit::outline));
  c_.round_rect(a.x, a.y, b.x, b.y, len(r), solid(fill));
}

void Pen::stroke(double x1, double y1, double x2, double y2, double w, Color c, double alpha) {
  Pt a = p(x1, y1), b = p(x2, y2);
  c_.line(a.x, a.y, b.x, b.y, len(w), solid(c, alpha));
}

void Pen::path(const std::vector<Pt>& pts, double w, Color c, double alpha) {
  // Starting at 1 pairs each point with the one before it, so an empty list or a single point
  // draws nothing. Segments are separate strokes: with alpha below 1, paint builds up where two of
  // them overlap at a joint.
  for (std::size_t i = 1; i < pts.size(); ++i)
    stroke(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y, w, c, alpha);
}

void Pen::ring(double cx, double cy, double rx, double ry, double w, Color c, double alpha) {
  Pt m = p(cx, cy);
  c_.ellipse_outline(m.x, m.y, len(rx), len(ry), len(w), solid(c, alpha));
}

void Pen::star(double cx, double cy, double r, Color fill) {
  Pt m = p(cx, cy);
  auto pts = Canvas::star_points(m.x, m.y, len(r), len(r * 0.45));
  // The rim is 3 units whatever the radius, so small stars look heavier than large ones.
  c_.polygon_outline(pts, len(3), solid(kit::outline));
  c_.polygon(pts, solid(fill));
}

void Pen::text(double x, double y, const std::string& s, int size, Color fill) {
  Label l;
  // Size and outline are cut to whole pixels. At scale 1.2 a size of 27 is 22.5 pixels and becomes
  // 22, and the outline of 2 becomes 1.
  l.size = int(len(size));
  l.color = fill;
  l.outline = int(len(2));
  l.outline_color = kit::outline;
  Pt m = p(x, y);
  c_.text(m.x, m.y, s, l);
}

// Cuts a hole by lowering the alpha of pixels already on this canvas, whatever shape painted them,
// so anything meant to stay visible inside the oval must be painted afterwards. Both radii are
// divisors and must be above zero.
void Pen::erase_oval(double cx, double cy, double rx, double ry) {
  Pt m = p(cx, cy);
  double ax = len(rx), ay = len(ry);
  auto& px = c_.pixels();
  // The bounds are held to the canvas, so an oval reaching over the edge is cut there, and one
  // wholly outside leaves an empty loop.
  int x0 = std::max(0, int(m.x - ax - 1)), x1 = std::min(c_.width() - 1, int(m.x + ax + 1));
  int y0 = std::max(0, int(m.y - ay - 1)), y1 = std::min(c_.height() - 1, int(m.y + ay + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double dx = (x + 0.5 - m.x) / ax, dy = (y + 0.5 - m.y) / ay;
      // The distance is approximate: the normalised radius minus 1, scaled by the smaller
      // half-axis. That is enough for a soft edge about one pixel wide.
      double d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(ax, ay);  // pixels outside
      // A pixel centre exactly on the edge gives d 0 and keeps half its alpha, so 255 becomes 128.
      // From half a pixel inside it is cleared, from half a pixel outside it is untouched.
      double keep = std::clamp(d + 0.5, 0.0, 1.0);
      std::uint32_t& v = px[std::size_t(y) * std::size_t(c_.width()) + std::size_t(x)];
      std::uint32_t a = v >> 24;
      // Only the top byte, the alpha, is replaced; the colour in the low 24 bits stays.
      v = (v & 0x00FFFFFFu) | (std::uint32_t(std::lround(a * keep)) << 24);
    }
}

// --- registration ----------------------------------------------------------------

void register_kit_sprite(const std::string& name, Box box, double dx, double dy, double scale,
                         int frames, Recipe paint) {
  // Scale is figure units per pixel, so a smaller value gives a larger sprite. The body's 180 by
  // 340 box at 0.46 becomes 392 by 740 pixels, rounded up so that the last part of a pixel is not
  // cut off.
  int w = int(std::ceil(box.w / scale)), h = int(std::ceil(box.h / scale));
  // Places the sprite's origin on figure point (dx, dy). For the body, with dx 0 and box.x -20,
  // that is 20 / 0.46, about 43.5 pixels from the left edge. Changing a box therefore does not
  // shift the picture on the figure.
  double xo = (dx - box.x) / scale, yo = (dy - box.y) / scale;
  // The box, scale and recipe are captured by value because painting can happen after this
  // function has returned.
  sprite_register(name, w, h, frames, xo, yo, [box, scale, paint](Canvas& c, int f) {
    Pen pen(c, box, scale);
    paint(pen, f);
  });
  // Registering a name again keeps its first place in the list instead of adding it twice.
  if (std::find(names().begin(), names().end(), name) == names().end()) names().push_back(name);
}

// The catalogue row supplies the anchor and scale, so a recipe only needs figure coordinates and a
// box that holds all its paint.
void register_item(Peca p, int key, Box box, Recipe paint) {
  const Linha& l = linha_da_peca(p);
  register_kit_sprite(imagem_catalogo(p, key), box, l.dx, l.dy, l.scale, 1, std::move(paint));
}

void register_acessorio(bool menina, int n, Box box, Recipe paint) {
  auto slot = slot_do_acessorio(menina, n);
  // A number that belongs to no slot registers nothing and reports nothing.
  if (!slot) return;
  const Linha& l = linha_do_slot(menina, *slot);
  register_kit_sprite(imagem_acessorio(menina, n), box, l.dx, l.dy, l.scale, 1, std::move(paint));
}

// Hands out the list itself, not a copy. A later registration can lengthen it and move its
// elements, so do not register sprites while looping over it.
const std::vector<std::string>& kit_sprites() { return names(); }

// --- the body ----------------------------------------------------------------------

namespace {

// Where the hands are in each pose of the body image.
struct Maos {
  Pt l, r;
};
// The pose is the frame number of the body sprite. Pose 0, like any number outside 1 to 5, gives
// the resting hands of the rig.
Maos maos(int pose) {
  const Rig& k = rig_menino();
  switch (pose) {
    case 1:
      return {{4, 46}, {136, 46}};  // cheer, arms up
    case 2:
      return {{14, 16}, {126, 16}};  // cheer, arms high
    case 3:
      return {{48, 236}, {92, 236}};  // slump, hanging in front
    case 4:
      return {k.hand_l, {138, 72}};  // wave, hand out
    case 5:
      return {k.hand_l, {128, 44}};  // wave, hand in
    default:
      return {k.hand_l, k.hand_r};
  }
}

}  // namespace

// Reads the same table as paint_body, so a layer placed with it meets the painted hand: pose 4
// with direita true gives (138, 72).
Pt mao_na_pose(int pose, bool direita) {
  Maos m = maos(pose);
  return direita ? m.r : m.l;
}
double ombros_na_pose(int pose) { return pose == 3 ? 4 : 0; }

namespace {

// Parts overlap on purpose, and later ones hide the seams: shorts over the tops of the legs, arms
// over the torso, and the face over the neck and the inner sides of the ears.
void paint_body(Pen& p, int tone, int pose) {
  const Rig& k = rig_menino();
  Color skin = tom_de_pele(tone), dark = shade(skin, -0.18);
  Maos m = maos(pose);
  // Only the shoulders and the top of the torso move. In pose 3 the torso starts at 150 instead of
  // 146 and the shoulders go from 158 to 162, while the hips and head stay, so layers on those
  // need no change.
  double sink = ombros_na_pose(pose);  // shoulders drop in the slump
  // Legs and feet.
  p.rrect(47, 234, 68, 312, 9, skin);
  p.rrect(72, 234, 93, 312, 9, skin);
  p.oval(k.foot_l.x, k.foot_l.y, 13, 7, skin);
  p.oval(k.foot_r.x, k.foot_r.y, 13, 7, skin);
  // Torso with plain shorts, neck.
  p.rrect(44, 146 + sink, 96, 232, 16, skin);
  p.rrect(44, 214, 96, 246, 7, rgb(0x33, 0x44, 0x77));
  // The neck runs from 124 to 152. The chin, at 133, hides its top, and its foot still overlaps
  // the torso when that drops to 150.
  p.rrect(61, 124, 79, 152, 6, dark, 0);
  // Arms over the torso.
  Pt sl{k.shoulder_l.x, k.shoulder_l.y + sink}, sr{k.shoulder_r.x, k.shoulder_r.y + sink};
  p.bar(sl.x, sl.y, m.l.x, m.l.y, 15, skin);
  p.bar(sr.x, sr.y, m.r.x, m.r.y, 15, skin);
  p.oval(m.l.x, m.l.y, 9, 9, skin);
  p.oval(m.r.x, m.r.y, 9, 9, skin);
  // Head: ears, face, nose and cheeks.
  double hy = k.head.y;
  p.oval(k.head.x - k.head_rx + 1, hy + 6, 10, 11, skin);
  p.oval(k.head.x + k.head_rx - 1, hy + 6, 10, 11, skin);
  p.oval(k.head.x, hy, k.head_rx, k.head_ry, skin, 3);
  p.oval(k.head.x, hy + 19, 5, 4, dark, 0);
  p.oval(k.head.x - 30, hy + 22, 8, 5, rgb(0xF0, 0x70, 0x70), 0, 0.3);
  p.oval(k.head.x + 30, hy + 22, 8, 5, rgb(0xF0, 0x70, 0x70), 0, 0.3);
  // What the pose means at a glance: sparkles for a win, a sweat drop for a loss.
  if (pose == 1 || pose == 2) {
    // The stars sit on the outer side of the hands. In pose 1 the left one is centred at x -8 with
    // radius 8, which stays inside the body box starting at -20; moving it further out needs a
    // wider box.
    p.star(m.l.x - 12, m.l.y + 6, 8, pal::gold);
    p.star(m.r.x + 12, m.r.y + 6, 8, pal::gold);
  }
  if (pose == 3) {
    Color drop = rgb(0x8F, 0xD8, 0xFF);
    p.shape({{138, 56}, {144, 70}, {132, 70}}, drop, 1.5);
    p.oval(138, 72, 6.5, 6.5, drop, 1.5);
    p.oval(136, 71, 2, 2, c_white, 0);
  }
}

// --- the first accessories ----------------------------------------------------------

// The first pair of glasses of each sex; the wardrobe paints every other item.
void boy_items() {
  const Rig& k = rig_menino();
  // [k] copies the rig into the recipe, and the box must hold the whole frame: the left side piece
  // ends at x 31, and the box starts at 28.
  register_acessorio(false, 1, {28, 74, 84, 34}, [k](Pen& p, int) {
    Color frame = rgb(0x22, 0x22, 0x2A);
    for (Pt e : {k.eye_l, k.eye_r}) {
      // The lens is translucent so that the eye on the layer below stays visible.
      p.oval(e.x, e.y, 13, 11, rgb(0xCF, 0xE8, 0xFF), 0, 0.3);
      p.ring(e.x, e.y, 14, 12, 3.5, frame);
    }
    p.stroke(k.eye_l.x + 13, k.eye_l.y - 3, k.eye_r.x - 13, k.eye_r.y - 3, 3, frame);
    p.stroke(k.eye_l.x - 14, k.eye_l.y - 3, k.eye_l.x - 22, k.eye_l.y - 5, 3, frame);
    p.stroke(k.eye_r.x + 14, k.eye_r.y - 3, k.eye_r.x + 22, k.eye_r.y - 5, 3, frame);
  });
}

void girl_items() {
  const Rig& k = rig_menina();
  register_acessorio(true, 1, {26, 74, 88, 36}, [k](Pen& p, int) {
    Color frame = rgb(0xD8, 0x2F, 0x74);
    for (Pt e : {k.eye_l, k.eye_r}) {
      p.oval(e.x, e.y, 13, 11, rgb(0xFF, 0xE0, 0xF0), 0, 0.3);
      p.ring(e.x, e.y, 14, 12, 3.5, frame);
    }
    p.stroke(k.eye_l.x + 13, k.eye_l.y - 3, k.eye_r.x - 13, k.eye_r.y - 3, 3, frame);
    // These triangles are the raised outer corners, in place of the boy's straight side pieces.
    p.shape({{k.eye_l.x - 14, k.eye_l.y - 6},
             {k.eye_l.x - 22, k.eye_l.y - 14},
             {k.eye_l.x - 10, k.eye_l.y - 10}},
            frame, 0);
    p.shape({{k.eye_r.x + 14, k.eye_r.y - 6},
             {k.eye_r.x + 22, k.eye_r.y - 14},
             {k.eye_r.x + 10, k.eye_r.y - 10}},
            frame, 0);
  });
}

// --- costumes --------------------------------------------------------------------------

// Costume pieces over the rig. The face stays open wherever the set shows the eyes.
void suit_torso(Pen& p, Color fill, bool sleeves = true) {
  // Sleeves go first so that the torso covers their inner part: on the left only x 28 to 40 stays
  // in view.
  if (sleeves) {
    p.oval(40, 164, 12, 11, fill);
    p.oval(100, 164, 12, 11, fill);
  }
  p.shape({{40, 150}, {58, 143}, {82, 143}, {100, 150}, {100, 240}, {40, 240}}, fill, 2.5);
}
// Call this before boots and suit_torso. The boots, from 288, cover the trouser ends at 304, and
// the torso, down to 240, covers the waist at 232.
void suit_legs(Pen& p, Color fill) {
  p.shape({{43, 232}, {70, 232}, {68, 304}, {44, 304}}, fill, 2.5);
  p.shape({{70, 232}, {97, 232}, {96, 304}, {72, 304}}, fill, 2.5);
}
void boots(Pen& p, Color fill) {
  const Rig& k = rig_menino();
  for (Pt f : {k.foot_l, k.foot_r}) {
    p.rrect(f.x - 12, 288, f.x + 12, 310, 4, fill);
    p.oval(f.x, f.y + 1, 16, 9, fill);
  }
}
// A hood or helmet over the head with the face left open.
void hood(Pen& p, Color fill, double rx = 58, double ry = 56) {
  // The opening spans x 26 to 114 and y 59 to 135, which holds the eyes and mouths of both rigs.
  // The erase also removes whatever was painted there earlier, so face details belong after this
  // call, and the ring comes last to line the cut edge.
  p.oval(70, 84, rx, ry, fill, 3);
  p.erase_oval(70, 97, 44, 38);
  p.ring(70, 97, 44, 38, 3, kit::outline);
}

// What a closed helmet wears behind the head, down to the shoulders: the
// girl's back hair is drawn under every set, and beside a helmet it must only
// show where it hangs out below this.
void nape_guard(Pen& p, Color fill) {
  // Must come before hood(), whose erase then opens the face through this shape as well; painted
  // later, it would cover the face.
  p.shape({{18, 40}, {122, 40}, {142, 84}, {142, 152}, {-2, 152}, {-2, 84}}, fill, 2.5);
}

struct Costume {
  const char* id;
  Recipe paint;
};

void costume_bremil(Pen& p, int) {
  Color steel = rgb(0xC9, 0xD1, 0xDC), gold = pal::gold;
  // The mail hood under the helmet, its rings in rows.
  Color mail = rgb(0x9A, 0xA3, 0xB0);
  nape_guard(p, mail);
  // Odd rows start 5 units further right, so the rings interlock: row 0 begins at x 8, row 1 at
  // 13.
  for (int r = 0; r < 5; ++r)
    for (double x = 8 + (r % 2) * 5; x < 134; x += 10)
      p.ring(x, 104 + r * 10, 4, 3, 1.5, shade(mail, -0.25));
  suit_legs(p, shade(steel, -0.1));
  boots(p, rgb(0x6A, 0x72, 0x80));
  suit_torso(p, steel);
  p.shape({{56, 160}, {84, 160}, {84, 196}, {70, 210}, {56, 196}}, pal::red, 2);
  p.stroke(70, 166, 70, 200, 4, gold);
  p.stroke(60, 178, 80, 178, 4, gold);
  p.rrect(40, 222, 100, 232, 3, gold, 2);
  // The plume ends at y 30, behind the helmet's top edge at 28, so it has to be painted before
  // hood().
  p.oval(70, 12, 9, 18, pal::red, 2.5);
  hood(p, steel);
  p.stroke(26, 62, 114, 62, 5, gold);
}

void costume_punel(Pen& p, int) {
  Color white = rgb(0xF4, 0xF4, 0xF4), orange = pal::orange;
  // The air pack on the back, and the bubble misted behind the hood.
  nape_guard(p, rgb(0xD8, 0xDE, 0xE8));
  p.rrect(0, 118, 140, 236, 14, rgb(0xD8, 0xDE, 0xE8), 2.5);
  // This dense layer comes before hood(), which cuts it away from the face. The second bubble,
  // after the hood, is at alpha 0.16 and only tints the face.
  p.oval(70, 90, 66, 64, rgb(0xDD, 0xEE, 0xFA), 0, 0.85);
  suit_legs(p, white);
  boots(p, rgb(0x8C, 0x94, 0xA0));
  suit_torso(p, white);
  p.stroke(42, 200, 98, 200, 6, orange);
  p.rrect(54, 164, 86, 188, 4, rgb(0x55, 0x66, 0x80), 2);
  for (int i = 0; i < 3; ++i)
    p.oval(61 + i * 9, 176, 3, 3, i == 0 ? pal::red : i == 1 ? pal::green : pal::gold, 0);
  hood(p, white, 54, 52);
  // The glass bubble.
  p.oval(70, 90, 66, 64, rgb(0xBF, 0xE6, 0xFF), 0, 0.16);
  p.ring(70, 90, 66, 64, 5, c_white, 0.9);
  p.ring(70, 90, 69, 67, 2, kit::outline);
  p.path({{30, 62}, {40, 44}, {56, 34}}, 5, c_white, 0.7);
}

void costume_lotavi(Pen& p, int) {
  Color blue = rgb(0x2F, 0x6F, 0xE0), red = pal::red;
  p.shape({{46, 150}, {94, 150}, {128, 300}, {12, 300}}, red, 2.5);  // cape
  suit_legs(p, blue);
  boots(p, red);
  suit_torso(p, blue);
  p.rrect(42, 214, 98, 240, 6, red, 2);
  p.rrect(40, 208, 100, 216, 2, pal::gold, 2);
  p.star(70, 182, 15, pal::gold);
  // The mask over the eyes, with its white lenses.
  p.rrect(24, 80, 116, 104, 11, red, 2.5);
  // This set has no hood. The mask covers y 80 to 104, and with it the eyes of both rigs at 91 and
  // 93, so these lenses take their place.
  p.shape({{42, 88}, {64, 90}, {60, 98}, {46, 97}}, c_white, 1.5);
  p.shape({{98, 88}, {76, 90}, {80, 98}, {94, 97}}, c_white, 1.5);
}

void costume_tovilo(Pen& p, int) {
  Color red = pal::red;
  suit_legs(p, rgb(0x2A, 0x2A, 0x34));
  boots(p, rgb(0x7A, 0x4A, 0x24));
  suit_torso(p, c_white);
  // The belt has to follow the stripes, since the fifth one, at y 226, falls inside its 222 to
  // 232.
  for (int i = 0; i < 5; ++i) p.stroke(42, 158 + i * 17, 98, 158 + i * 17, 7, red);
  p.rrect(40, 222, 100, 232, 3, rgb(0x3A, 0x26, 0x16), 2);
  p.rrect(64, 220, 76, 234, 2, pal::gold, 1.5);
  hood(p, red, 56, 54);
  for (Pt d : {Pt{44, 44}, Pt{70, 34}, Pt{96, 44}, Pt{30, 70}, Pt{110, 70}})
    p.oval(d.x, d.y, 4, 4, c_white, 0);
  p.shape({{120, 60}, {142, 48}, {136, 70}}, red, 2.5);
  p.shape({{120, 66}, {140, 82}, {126, 88}}, red, 2.5);
}

void costume_sareta(Pen& p, int) {
  Color white = rgb(0xFA, 0xFA, 0xFA);
  suit_legs(p, rgb(0xE8, 0xE8, 0xE8));
  // Spots fall where row plus column is even: x 47, 65 and 83 in the first row, 56, 74 and 92 in
  // the next.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 6; ++c)
      if ((r + c) % 2 == 0) p.oval(47 + c * 9, 244 + r * 16, 3.5, 5, rgb(0x30, 0x30, 0x38), 0);
  boots(p, rgb(0x24, 0x24, 0x2C));
  suit_torso(p, white);
  for (int i = 0; i < 3; ++i) {
    p.oval(60, 170 + i * 20, 3, 3, rgb(0x30, 0x30, 0x38), 0);
    p.oval(80, 170 + i * 20, 3, 3, rgb(0x30, 0x30, 0x38), 0);
  }
  p.shape({{58, 143}, {70, 160}, {82, 143}}, pal::red, 2);
  hood(p, white, 55, 53);
  // The tall toque.
  p.rrect(36, -6, 104, 44, 6, white, 3);
  // The puffs reach y -31 with their outline, and the costume box begins at -40, so a taller hat
  // soon needs a taller box.
  for (double x : {40.0, 60.0, 80.0, 100.0}) p.oval(x, -12, 16, 16, white, 3);
  p.rrect(36, 18, 104, 44, 4, white, 0);
  p.stroke(36, 40, 104, 40, 3, rgb(0xD0, 0xD0, 0xD8));
}

void costume_gremido(Pen& p, int) {
  Color green = rgb(0x3D, 0xBA, 0x4E), belly = rgb(0xC8, 0xF0, 0x7A), spike = pal::orange;
  nape_guard(p, shade(green, -0.12));
  p.shape({{96, 250}, {150, 296}, {164, 318}, {100, 292}}, green, 2.5);  // tail
  suit_legs(p, green);
  boots(p, shade(green, -0.2));
  suit_torso(p, green);
  p.oval(70, 196, 22, 36, belly, 2);
  for (int i = 0; i < 4; ++i) p.stroke(52, 176 + i * 14, 88, 176 + i * 14, 2, shade(belly, -0.2));
  // The middle spike is the tallest, with its tip at -4; its neighbours reach 8 and the outer two
  // 12. They come before the hood so that its rim lies over their bases.
  for (int i = 0; i < 5; ++i) {
    double x = 34 + i * 18, base_y = i == 2 ? 28 : 36, tip = i == 2 ? -4 : i % 2 ? 8 : 12;
    p.shape({{x - 8, base_y}, {x, tip}, {x + 8, base_y}}, spike, 2.5);
  }
  hood(p, green, 60, 58);
  for (double x : {48.0, 92.0}) {
    p.oval(x, 36, 9, 9, c_white, 2.5);
    p.oval(x + 1, 37, 4, 4, rgb(0x1E, 0x1E, 0x2A), 0);
  }
  for (double x : {40.0, 56.0, 84.0, 100.0})
    p.shape({{x - 4, 134}, {x, 142}, {x + 4, 134}}, c_white, 1);
}

void costume_voltrac(Pen& p, int) {
  Color metal = rgb(0x9A, 0xA7, 0xB8), dark = rgb(0x5A, 0x66, 0x78);
  nape_guard(p, dark);
  // These rivets sit on the neck guard at x 14 and 126, beside the helmet, where it does not hide
  // them.
  for (double x : {14.0, 126.0})
    for (double y : {112.0, 138.0}) p.oval(x, y, 3, 3, metal, 1.5);
  suit_legs(p, metal);
  for (double y : {260.0, 280.0}) {
    p.stroke(45, y, 68, y, 3, dark);
    p.stroke(72, y, 96, y, 3, dark);
  }
  boots(p, dark);
  p.rrect(36, 146, 104, 240, 8, metal, 3);
  p.rrect(50, 160, 90, 200, 5, dark, 2);
  p.oval(60, 172, 4, 4, pal::red, 0);
  p.oval(70, 172, 4, 4, pal::green, 0);
  p.oval(80, 172, 4, 4, pal::gold, 0);
  p.rrect(56, 184, 84, 192, 2, pal::cyan, 0);
  // The antenna starts at y 30, just under the helmet's top edge at 28, so the hood painted later
  // covers its foot.
  p.stroke(70, 30, 70, 6, 4, dark);
  p.oval(70, 4, 7, 7, pal::red, 2.5);
  hood(p, metal, 58, 56);
  p.oval(14, 92, 7, 7, dark, 2.5);
  p.oval(126, 92, 7, 7, dark, 2.5);
}

void costume_zeblin(Pen& p, int) {
  Color yellow = rgb(0xFF, 0xD2, 0x3F), green = rgb(0x1E, 0x9A, 0x4A), blue = rgb(0x22, 0x55, 0xCC);
  const Rig& k = rig_menino();
  for (Pt f : {k.foot_l, k.foot_r}) {
    p.rrect(f.x - 10, 262, f.x + 10, 304, 4, c_white, 2);
    p.stroke(f.x - 10, 272, f.x + 10, 272, 4, green);
    p.oval(f.x, f.y + 1, 15, 9, rgb(0x1E, 0x1E, 0x24));
  }
  // The shirt comes afterwards and covers the waistband down to 240. The point at (70, 250)
  // notches the lower edge into two legs.
  p.shape({{42, 222}, {98, 222}, {100, 262}, {72, 262}, {70, 250}, {68, 262}, {40, 262}}, blue,
          2.5);
  suit_torso(p, yellow);
  p.shape({{58, 143}, {70, 158}, {82, 143}}, green, 2);
  p.stroke(32, 170, 48, 170, 4, green);
  p.stroke(92, 170, 108, 170, 4, green);
  p.text(70, 194, "10", 26, green);
}

void costume_astrene(Pen& p, int) {
  Color purple = rgb(0x6A, 0x3F, 0xB5), gold = pal::gold;
  const Rig& k = rig_menino();
  // The robe reaches y 318, so this set paints no trousers or boots.
  p.shape({{42, 146}, {98, 146}, {124, 318}, {16, 318}}, purple, 2.5);
  p.oval(40, 164, 13, 12, purple);
  p.oval(100, 164, 13, 12, purple);
  for (Pt s : {Pt{46, 250}, Pt{94, 280}, Pt{66, 300}, Pt{84, 206}, Pt{30, 296}, Pt{56, 190}})
    p.star(s.x, s.y, 6, gold);
  p.stroke(20, 316, 120, 316, 5, gold);
  p.shape({{44, 146}, {70, 168}, {96, 146}, {86, 138}, {70, 150}, {54, 138}}, gold, 2);
  // The wand in the right hand.
  p.bar(k.hand_r.x, k.hand_r.y, k.hand_r.x + 18, k.hand_r.y - 48, 4, rgb(0x7A, 0x4A, 0x24), 2);
  p.star(k.hand_r.x + 20, k.hand_r.y - 52, 12, gold);
}

void costumes() {
  const Costume list[] = {
      {"bremil", costume_bremil},   {"punel", costume_punel},   {"lotavi", costume_lotavi},
      {"tovilo", costume_tovilo},   {"sareta", costume_sareta}, {"gremido", costume_gremido},
      {"voltrac", costume_voltrac}, {"zeblin", costume_zeblin}, {"astrene", costume_astrene}};
  for (const Costume& c : list) {
    const CostumeSeed* s = costume_seed(c.id);
    // A costume without a seed entry is skipped and gets no sprite.
    if (!s) continue;
    // The seed keeps its position as text, and std::stod throws when that text does not begin with
    // a number.
    double dx = std::stod(s->x), dy = std::stod(s->y);
    // One box serves all the sets, so it must hold the tallest hat and the widest tail, whose tip
    // is at x 164 against a right edge at 170. Each set has a single frame for all body poses.
    register_kit_sprite(s->image, {-30, -40, 200, 370}, dx, dy, 1, 1, c.paint);
  }
}

void loading_picture() {
  // A shadow figure with a shine, standing in while the avatar loads. On the
  // menu it stands at (577, 260) at 1.2 with the spinner at (620, 400): it is
  // painted in those screen pixels from its anchor, where the menu's avatar
  // will stand, its head inside the spinner's ring, all of it below the rate-us
  // card (which the first start's overlay may share the screen with) and
  // above the buttons under the avatar.
  constexpr double kScale = 1.2, kLeft = 334, kTop = 156;
  constexpr int kW = 96, kH = 196;
  // The negative origin places the picture right of and below its anchor, by 334 and 156 units.
  // Registered directly, it does not appear in kit_sprites().
  sprite_register("spr_personagem_loading", kW, kH, 1, -kLeft / kScale, -kTop / kScale,
                  [](Canvas& c, int) {
                    Pen p(c, {kLeft, kTop, kW * kScale, kH * kScale}, kScale);
                    Color fill = rgb(0x6C, 0x5C, 0xA8), hi = rgb(0x9C, 0x8C, 0xD8);
                    p.rrect(363, 298, 383, 380, 9, fill, 0);
                    p.rrect(387, 298, 407, 380, 9, fill, 0);
                    p.rrect(357, 222, 413, 306, 16, fill, 0);
                    p.bar(350, 232, 341, 294, 14, fill, 0);
                    p.bar(420, 232, 429, 294, 14, fill, 0);
                    // The head, centred in the ring of the spinner (385, 193 from here).
                    p.oval(385, 193, 27, 26, fill, 0);
                    p.oval(376, 183, 9, 6, hi, 0, 0.6);
                    p.text(385, 196, "?", 27, hi);
                  });
}

}  // namespace

void register_figure_kit() {
  // The sprites are named spr_corpo1 to spr_corpo6 for tones 0 to 5, with the six poses as frames.
  // The tone is captured by value because the recipe can outlive the loop.
  for (int t = 0; t < 6; ++t)
    register_kit_sprite("spr_corpo" + std::to_string(t + 1), {-20, 0, 180, 340}, 0, 0, 0.46, 6,
                        [t](Pen& p, int f) { paint_body(p, t, f); });
  boy_items();
  girl_items();
  register_wardrobe_art();
  costumes();
  loading_picture();
}

}  // namespace velmora
