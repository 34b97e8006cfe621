/*
 * Paints the accessories of both figures and registers each one under the sprite name made from
 * its number. Two tables pair a number with a name, a box and a painter, and registrar_acessorios
 * joins each painter to its figure's rig and its slot's placement. Glasses and most things on the
 * face take their position from the rig; hats, earrings and pets use fixed coordinates. The
 * figure's middle is x = 70, so the two sides of a mirrored shape add up to 140. Within a painter
 * the order of calls matters, because later shapes cover earlier ones.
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

// --- accessories -----------------------------------------------------------------------------

// Accessories are never tinted: each has its own colours, drawn one by one
// so it reads at the chest's size.
namespace cor {
const Color preto = make_color_rgb(0x22, 0x22, 0x2A), ouro = make_color_rgb(0xFF, 0xC9, 0x28),
            ouro_esc = make_color_rgb(0xE5, 0x9A, 0x00),
            vermelho = make_color_rgb(0xE5, 0x39, 0x35), azul = make_color_rgb(0x2F, 0x6F, 0xE0),
            verde = make_color_rgb(0x2E, 0xBD, 0x59), rosa = make_color_rgb(0xF0, 0x6E, 0xAA),
            roxo = make_color_rgb(0x8A, 0x4F, 0xC8), marrom = make_color_rgb(0x8A, 0x55, 0x2A),
            laranja = make_color_rgb(0xFF, 0x8A, 0x00), ciano = make_color_rgb(0x21, 0xC7, 0xE8),
            branco = make_color_rgb(0xFA, 0xFA, 0xFA), prata = make_color_rgb(0xC9, 0xD1, 0xDC),
            palha = make_color_rgb(0xE8, 0xC8, 0x7A), creme = make_color_rgb(0xFF, 0xF1, 0xD8),
            cinza = make_color_rgb(0x9A, 0xA0, 0xA8);
}  // namespace cor

// Two lenses joined by a bridge, with the arms to the ears.
void armacao(Pen& p, const Rig& k, double rx, double ry, Color frame, Color lens, double lens_alpha,
             double w = 3.5) {
  // Each lens is filled first, then ringed one unit further out so the rim covers its edge. The
  // bridge below joins the inner rims, so rx has to stay under half the distance between the eyes;
  // the arms run 8 outward and 2 up.
  for (Pt e : {k.eye_l, k.eye_r}) {
    p.oval(e.x, e.y, rx, ry, lens, 0, lens_alpha);
    p.ring(e.x, e.y, rx + 1, ry + 1, w, frame);
  }
  p.stroke(k.eye_l.x + rx, k.eye_l.y - 3, k.eye_r.x - rx, k.eye_r.y - 3, 3, frame);
  p.stroke(k.eye_l.x - rx, k.eye_l.y - 3, k.eye_l.x - rx - 8, k.eye_l.y - 5, 3, frame);
  p.stroke(k.eye_r.x + rx, k.eye_r.y - 3, k.eye_r.x + rx + 8, k.eye_r.y - 5, 3, frame);
}

// A small animal's face: eyes, nose and smile on a round head.
void focinho(Pen& p, double x, double y, double r, Color fur, Color nose = cor::preto) {
  // Everything scales with r, half the head's width. The glints both sit 0.05 r to the right of
  // their pupils instead of being mirrored, so the light seems to come from one side. Ears painted
  // before this call are overlapped by the head.
  p.oval(x, y, r, r * 0.88, fur, 2.5);
  p.oval(x - r * 0.38, y - r * 0.1, r * 0.14, r * 0.17, cor::preto, 0);
  p.oval(x + r * 0.38, y - r * 0.1, r * 0.14, r * 0.17, cor::preto, 0);
  p.oval(x - r * 0.33, y - r * 0.18, r * 0.05, r * 0.05, c_white, 0);
  p.oval(x + r * 0.43, y - r * 0.18, r * 0.05, r * 0.05, c_white, 0);
  p.oval(x, y + r * 0.22, r * 0.13, r * 0.1, nose, 0);
  p.path({{x - r * 0.2, y + r * 0.38}, {x, y + r * 0.45}, {x + r * 0.2, y + r * 0.38}}, 1.5, kO);
}

// A sitting body beside the right foot, paws in front.
void corpinho(Pen& p, double x, double y, double rx, double ry, Color fur, Color belly) {
  // Belly and paws follow the body, which would otherwise hide them. The paws set the ground line:
  // with y 300 and ry 22 their middle is at 300 + 19.8, about 320.
  p.oval(x, y, rx, ry, fur, 2.5);
  p.oval(x, y + ry * 0.15, rx * 0.55, ry * 0.6, belly, 0);
  p.oval(x - rx * 0.45, y + ry * 0.9, rx * 0.3, ry * 0.22, fur, 2);
  p.oval(x + rx * 0.45, y + ry * 0.9, rx * 0.3, ry * 0.22, fur, 2);
}

// A cap's dome over the head, visor in front.
void bone(Pen& p, Color crown, Color visor) {
  std::vector<Pt> dome;
  // Seventeen points along a half ellipse, from (18, 62) over the top at (70, 24) to (122, 62).
  // The domes of the other hats are built the same way with their own centre and radii.
  for (int i = 0; i <= 16; ++i) {
    double a = M_PI * i / 16;
    dome.push_back({70 - 52 * std::cos(a), 62 - 38 * std::sin(a)});
  }
  forma(p, dome, crown, 3);
  p.stroke(70, 26, 70, 60, 2, shade(crown, -0.25));
  p.oval(70, 25, 4, 3, visor, 2);
  // Painted last: the visor's upper edge at 60 hides the dome's straight base at 62.
  forma(p, {{16, 60}, {124, 60}, {114, 70}, {26, 70}}, visor, 2.5);
}

// A band over the top of the head: the upper arc of an ellipse only, so
// nothing of it crosses the face.
void arco(Pen& p, double cx, double cy, double rx, double ry, double w, Color c) {
  std::vector<Pt> pts;
  for (int i = 0; i <= 24; ++i) {
    // The angle runs from 1.08 to 1.92 half turns, where the sine is negative, so each point lies
    // above cy. With centre (70, 80) and radii 56 and 52, the band starts near (16, 67), peaks at
    // (70, 28) and ends near (124, 67).
    double a = M_PI * (1.08 + 0.84 * i / 24);
    pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  p.path(pts, w, c);
}

// Left, top, width and height: pets have x 98 to 174 and y 226 to 330. A taller one, such as the
// rabbit with its ears, carries its own box with the same bottom edge.
constexpr Box kCaixaPet{98, 226, 76, 104};
// Begins above 0 because hats rise past the head; the woolly hat's bobble, for one, reaches 8 - 11
// = -3.
constexpr Box kCaixaChapeu{4, -6, 132, 84};

struct Acessorio {
  // Part of the sprite name and the key to the slot, so it has to be unique within a sex and lie
  // in the range of the slot the item is meant for.
  int n;
  const char* nome;
  // The area the image covers, with room for the outlines. It is fixed even where the painter
  // follows the rig, so moving a rig's eyes or mouth means checking these boxes too.
  Box caixa;
  // Null when the image is made elsewhere; registration then passes the entry by.
  std::function<void(Pen&, const Rig&)> paint;
};

// Entries stand in number order, slot after slot. ultimo_acessorio takes the last entry's number
// as the highest, so a new item must keep that order.
std::vector<Acessorio> acessorios_menino() {
  using namespace cor;
  return {
      // Glasses (1 is the kit's plain pair).
      {1, "oculos", {}, nullptr},
      {2,
       "oculos escuros",
       {26, 74, 88, 34},
       [](Pen& p, const Rig& k) {
         // The nearly opaque lens hides the eyes, and the short white strokes go on top of it as
         // reflections.
         armacao(p, k, 13, 10, preto, preto, 0.92, 4);
         for (Pt e : {k.eye_l, k.eye_r}) p.stroke(e.x - 6, e.y - 4, e.x - 1, e.y - 7, 2.5, c_white);
       }},
      {3,
       "oculos redondos",
       {26, 74, 88, 34},
       [](Pen& p, const Rig& k) {
         armacao(p, k, 11, 11, ouro_esc, make_color_rgb(0xE6, 0xF4, 0xFF), 0.3, 2.5);
       }},
      {4,
       "oculos 3d",
       {26, 74, 88, 34},
       [](Pen& p, const Rig& k) {
         // One white card spans both eyes, and the two coloured windows are laid on it. Each
         // window reaches 12 outward but 11 inward, leaving a white strip between them.
         p.rrect(k.eye_l.x - 16, k.eye_l.y - 11, k.eye_r.x + 16, k.eye_r.y + 10, 4, branco, 2.5);
         p.rrect(k.eye_l.x - 12, k.eye_l.y - 7, k.eye_l.x + 11, k.eye_l.y + 7, 3, vermelho, 0);
         p.rrect(k.eye_r.x - 11, k.eye_r.y - 7, k.eye_r.x + 12, k.eye_r.y + 7, 3, ciano, 0);
       }},
      {5,
       "oculos de estrela",
       {20, 66, 100, 48},
       [](Pen& p, const Rig& k) {
         // The bridge comes first so that the stars cover its ends; the dark ovals then sit on the
         // stars as lenses.
         p.stroke(k.eye_l.x + 12, k.eye_l.y - 3, k.eye_r.x - 12, k.eye_r.y - 3, 3, ouro_esc);
         for (Pt e : {k.eye_l, k.eye_r}) p.star(e.x, e.y, 17, ouro);
         for (Pt e : {k.eye_l, k.eye_r}) p.oval(e.x, e.y + 1, 6, 5, roxo, 0, 0.85);
       }},
      // Hats.
      {6, "bone", kCaixaChapeu,
       [](Pen& p, const Rig&) { bone(p, vermelho, shade(vermelho, -0.3)); }},
      {7, "gorro", kCaixaChapeu,
       [](Pen& p, const Rig&) {
         std::vector<Pt> dome;
         for (int i = 0; i <= 16; ++i) {
           double a = M_PI * i / 16;
           dome.push_back({70 - 54 * std::cos(a), 60 - 46 * std::sin(a)});
         }
         forma(p, dome, azul, 3);
         // Nine ribs, at x 30 to 110. They start at 30 in the middle and at 42 on the outside to
         // follow the dome, and their lower ends at 52 vanish under the band, which begins at 50.
         for (double x = 30; x < 112; x += 10)
           p.stroke(x, 30 + std::fabs(x - 70) * 0.3, x, 52, 2, shade(azul, -0.25));
         p.rrect(14, 50, 126, 66, 6, shade(azul, 0.3), 2.5);
         // The bobble reaches down to 19 and so overlaps the dome's top at 14.
         p.oval(70, 8, 11, 11, branco, 2.5);
       }},
      {8,
       "chapeu de cowboy",
       {-3, 9, 146, 70},
       [](Pen& p, const Rig&) {
         p.oval(70, 60, 66, 12, marrom, 3);
         // The crown stands on the brim, so it is painted over it; the band and star follow.
         forma(p, {{32, 60}, {38, 18}, {58, 24}, {70, 16}, {82, 24}, {102, 18}, {108, 60}}, marrom,
               3);
         p.rrect(34, 46, 106, 56, 2, shade(marrom, -0.35), 0);
         p.star(70, 51, 5, ouro);
       }},
      {9, "chapeu pirata", kCaixaChapeu,
       [](Pen& p, const Rig&) {
         forma(p, {{8, 62}, {30, 22}, {70, 10}, {110, 22}, {132, 62}, {70, 50}}, preto, 3);
         p.stroke(20, 56, 120, 56, 3, ouro);
         p.oval(70, 32, 9, 8, branco, 1.5);
         p.oval(66, 31, 2, 2, preto, 0);
         p.oval(74, 31, 2, 2, preto, 0);
         // The two strokes cross at (70, 41), just under the skull's oval, which ends at 40.
         p.stroke(60, 44, 80, 38, 2.5, branco);
         p.stroke(60, 38, 80, 44, 2.5, branco);
       }},
      {10, "capacete viking", kCaixaChapeu,
       [](Pen& p, const Rig&) {
         // The horns go first, so the dome covers their roots.
         forma(p, {{28, 44}, {10, 30}, {8, 4}, {22, 26}, {34, 34}}, creme, 2.5);
         forma(p, {{112, 44}, {130, 30}, {132, 4}, {118, 26}, {106, 34}}, creme, 2.5);
         std::vector<Pt> dome;
         for (int i = 0; i <= 16; ++i) {
           double a = M_PI * i / 16;
           dome.push_back({70 - 50 * std::cos(a), 62 - 40 * std::sin(a)});
         }
         forma(p, dome, prata, 3);
         p.rrect(18, 54, 122, 64, 3, ouro_esc, 2);
         p.stroke(70, 24, 70, 54, 5, ouro_esc);
         // The rivets leave out the middle, where the nose bar meets the band.
         for (double x : {34.0, 52.0, 88.0, 106.0}) p.oval(x, 59, 2, 2, ouro, 0);
       }},
      // Middle: round the head.
      {11,
       "fones de ouvido",
       {-1, 21, 142, 97},
       [](Pen& p, const Rig&) {
         // A wide dark arc with a narrower grey one on the same curve leaves a dark edge 2 units
         // wide on both sides. Its ends come to about x 16 and 124, which is where the ear cups
         // are centred; change the radii and the cups have to move too.
         arco(p, 70, 80, 56, 52, 7, preto);
         arco(p, 70, 80, 56, 52, 3, cinza);
         for (double x : {16.0, 124.0}) {
           p.rrect(x - 11, 74, x + 11, 112, 8, vermelho, 2.5);
           p.rrect(x - 5, 82, x + 5, 104, 4, shade(vermelho, -0.3), 0);
         }
       }},
      {12,
       "faixa esportiva",
       {16, 46, 108, 28},
       [](Pen& p, const Rig&) {
         // One closed outline: the upper edge from left to right, then the lower edge back, 10
         // units further down.
         forma(p,
               {{20, 58},
                {44, 52},
                {70, 50},
                {96, 52},
                {120, 58},
                {120, 68},
                {96, 62},
                {70, 60},
                {44, 62},
                {20, 68}},
               branco, 2.5);
         p.stroke(22, 62, 118, 62, 3, vermelho);
         p.star(70, 56, 4, azul);
       }},
      {13,
       "bandana",
       {11, 21, 133, 63},
       [](Pen& p, const Rig&) {
         std::vector<Pt> dome;
         for (int i = 0; i <= 16; ++i) {
           double a = M_PI * i / 16;
           dome.push_back({70 - 52 * std::cos(a), 64 - 36 * std::sin(a)});
         }
         forma(p, dome, azul, 3);
         // Integer division splits the eight dots into two rows of four: x 34, 58, 82, 106 at y
         // 40, then 46, 70, 94, 118 at y 54, shifted by half a step.
         for (int i = 0; i < 8; ++i)
           p.oval(34 + (i % 4) * 24 + (i / 4) * 12, 40 + (i / 4) * 14, 2.5, 2.5, branco, 0);
         // The knot's two tails hang on the right side only, which is why the box reaches to 144.
         forma(p, {{118, 56}, {138, 48}, {134, 64}}, azul, 2.5);
         forma(p, {{118, 60}, {134, 76}, {124, 78}}, azul, 2.5);
       }},
      {14,
       "coroa",
       {24, 2, 92, 56},
       [](Pen& p, const Rig&) {
         forma(p,
               {{32, 52},
                {30, 14},
                {48, 32},
                {60, 8},
                {70, 28},
                {80, 8},
                {92, 32},
                {110, 14},
                {108, 52}},
               ouro, 3);
         p.rrect(32, 44, 108, 52, 2, ouro_esc, 0);
         p.oval(70, 40, 5, 5, vermelho, 1.5);
         p.oval(50, 42, 3.5, 3.5, azul, 1.5);
         p.oval(90, 42, 3.5, 3.5, verde, 1.5);
         // These are the four outer tips of the outline above, repeated by hand; a tip that moves
         // needs its pearl moved with it.
         for (Pt t : {Pt{30, 14}, Pt{60, 8}, Pt{80, 8}, Pt{110, 14}})
           p.oval(t.x, t.y, 3, 3, branco, 1.5);
       }},
      {15,
       "antenas",
       {15, -9, 110, 78},
       [](Pen& p, const Rig&) {
         arco(p, 70, 74, 50, 44, 5, verde);
         // d mirrors the antenna about x 70: the tips fall at 36 and 104. The highlight uses 32
         // instead of 34, so it sits on the inner side of both balls.
         for (double d : {-1.0, 1.0}) {
           p.path({{70 + d * 22, 36}, {70 + d * 28, 18}, {70 + d * 34, 6}}, 3, preto);
           p.oval(70 + d * 34, 4, 7, 7, verde, 2.5);
           p.oval(70 + d * 32, 2, 2, 2, branco, 0);
         }
       }},
      {16,
       "aureola",
       {24, -6, 92, 34},
       [](Pen& p, const Rig&) {
         // The same ring twice, 9 wide and then 5 wide, leaves the darker gold as a 2 unit edge on
         // both sides.
         p.ring(70, 12, 38, 9, 9, ouro_esc);
         p.ring(70, 12, 38, 9, 5, ouro);
         brilho(p, 104, 4, 6, make_color_rgb(0xFF, 0xF4, 0xB0));
       }},
      // Top: on the face.
      {17,
       "bigode",
       {44, 100, 52, 20},
       [](Pen& p, const Rig& k) {
         // The moustache hangs from a point 7 above the mouth, and each outline point on the left
         // has its mirror on the right.
         double x = k.mouth.x, y = k.mouth.y - 7;
         forma(p,
               {{x, y - 2},
                {x - 8, y - 4},
                {x - 16, y},
                {x - 20, y - 4},
                {x - 18, y + 4},
                {x - 8, y + 4},
                {x, y + 1},
                {x + 8, y + 4},
                {x + 18, y + 4},
                {x + 20, y - 4},
                {x + 16, y},
                {x + 8, y - 4}},
               make_color_rgb(0x2A, 0x1A, 0x12), 2);
         p.stroke(x - 15, y - 1, x - 6, y - 2, 1.5, make_color_rgb(0x7A, 0x5A, 0x44));
         p.stroke(x + 6, y - 2, x + 15, y - 1, 1.5, make_color_rgb(0x7A, 0x5A, 0x44));
       }},
      {18,
       "pirulito",
       {67, 89, 69, 37},
       [](Pen& p, const Rig& k) {
         double x = k.mouth.x + 4, y = k.mouth.y + 2;
         // The stick runs 36 to the right of the mouth's corner. The sweet, centred 44 out with
         // radius 12, is painted after it and covers its end.
         p.bar(x, y, x + 36, y - 8, 3, branco, 1.5);
         p.oval(x + 44, y - 12, 12, 12, rosa, 2.5);
         p.ring(x + 44, y - 12, 7, 7, 3, branco);
         p.ring(x + 44, y - 12, 2.5, 2.5, 2, branco);
       }},
      {19,
       "bola de chiclete",
       {46, 100, 48, 40},
       [](Pen& p, const Rig& k) {
         // The bubble starts from the mouth and is slightly see-through, with its highlight up and
         // to the left.
         p.oval(k.mouth.x, k.mouth.y + 4, 17, 15, make_color_rgb(0xFF, 0x9C, 0xC8), 2, 0.95);
         p.oval(k.mouth.x - 6, k.mouth.y - 2, 5, 3, branco, 0, 0.8);
       }},
      {20,
       "nariz de palhaco",
       {56, 92, 28, 28},
       [](Pen& p, const Rig& k) {
         // There is no nose point in use here: the place is taken as 19 below the head's centre.
         p.oval(k.head.x, k.head.y + 19, 10, 10, vermelho, 2.5);
         p.oval(k.head.x - 3, k.head.y + 15, 3, 2.5, branco, 0, 0.8);
       }},
      // Pets, sitting by the right foot.
      {21, "cachorrinho", kCaixaPet,
       [](Pen& p, const Rig&) {
         corpinho(p, 136, 300, 20, 22, marrom, creme);
         // The ears go before the face, so the head overlaps their inner edges.
         p.oval(114, 256, 8, 14, shade(marrom, -0.3), 2);
         p.oval(158, 256, 8, 14, shade(marrom, -0.3), 2);
         focinho(p, 136, 262, 20, marrom);
         // The pale muzzle covers most of the nose that focinho has just painted, so the nose is
         // painted again on top of it.
         p.oval(136, 270, 8, 5, creme, 0);
         p.oval(136, 267, 3, 2.5, preto, 0);
         p.rrect(124, 280, 148, 285, 2, vermelho, 1.5);
       }},
      {22, "gatinho", kCaixaPet,
       [](Pen& p, const Rig&) {
         p.path({{154, 314}, {166, 300}, {164, 282}}, 5, laranja);
         corpinho(p, 136, 302, 18, 20, laranja, creme);
         // The ears' lower corners lie inside the head that follows, so only the points stick out.
         forma(p, {{120, 256}, {122, 238}, {132, 250}}, laranja, 2.5);
         forma(p, {{152, 256}, {150, 238}, {140, 250}}, laranja, 2.5);
         focinho(p, 136, 264, 19, laranja, rosa);
         // Two whiskers a side, mirrored about the pet's middle, x 136: one rises by 3 and the
         // other drops by 2.
         for (double d : {-1.0, 1.0}) {
           p.stroke(136 + d * 8, 269, 136 + d * 20, 266, 1.2, kO);
           p.stroke(136 + d * 8, 271, 136 + d * 20, 273, 1.2, kO);
         }
       }},
      {23, "papagaio", kCaixaPet,
       [](Pen& p, const Rig&) {
         p.stroke(112, 318, 164, 318, 5, marrom);
         // The tail crosses the perch at 318 and hangs down to 326; the body comes next and covers
         // its top.
         forma(p, {{136, 300}, {130, 326}, {142, 326}}, azul, 2);
         p.oval(136, 286, 16, 22, verde, 2.5);
         p.oval(146, 288, 8, 14, make_color_rgb(0x1E, 0x8A, 0x40), 2);
         p.oval(136, 258, 14, 13, vermelho, 2.5);
         // The bird looks left, so the beak and the single eye are on that side of the head.
         forma(p, {{124, 258}, {114, 264}, {124, 268}}, ouro, 1.5);
         p.oval(132, 254, 3, 3, branco, 1);
         p.oval(132, 254, 1.4, 1.4, preto, 0);
       }},
      {24, "tartaruga", kCaixaPet,
       [](Pen& p, const Rig&) {
         // Head and feet come before the shell, which overlaps them.
         p.oval(112, 306, 9, 8, verde, 2.5);
         p.oval(109, 304, 1.8, 1.8, preto, 0);
         for (double x : {124.0, 154.0}) p.oval(x, 318, 6, 5, verde, 2);
         std::vector<Pt> shell;
         // Half a circle of radius 26: from (114, 316) over (140, 290) to (166, 316).
         for (int i = 0; i <= 12; ++i) {
           double a = M_PI * i / 12;
           shell.push_back({140 - 26 * std::cos(a), 316 - 26 * std::sin(a)});
         }
         forma(p, shell, make_color_rgb(0x3E, 0x8E, 0x3A), 3);
         for (Pt h : {Pt{140, 302}, Pt{126, 310}, Pt{154, 310}})
           p.oval(h.x, h.y, 6, 5, make_color_rgb(0x9C, 0xD6, 0x5A), 1.5);
       }},
      {25, "dinossauro", kCaixaPet,
       [](Pen& p, const Rig&) {
         forma(p, {{152, 300}, {168, 320}, {148, 314}}, verde, 2.5);
         corpinho(p, 140, 300, 18, 22, verde, make_color_rgb(0xC8, 0xF0, 0x7A));
         // Four back plates, each 2 to the right of and 10 below the last, the first starting at
         // (150, 270) and the fourth at (156, 300). The 2.0 and 10.0 keep the sums double, since
         // an int computed at run time would not be accepted inside the braces.
         for (int i = 0; i < 4; ++i)
           forma(p,
                 {{150 + i * 2.0, 270 + i * 10.0},
                  {160 + i * 2.0, 274 + i * 10.0},
                  {152 + i * 2.0, 280 + i * 10.0}},
                 laranja, 1.5);
         p.oval(132, 262, 18, 14, verde, 2.5);
         p.oval(126, 258, 3.5, 4, branco, 1);
         p.oval(126, 259, 1.8, 2, preto, 0);
         p.path({{118, 268}, {126, 272}, {138, 270}}, 2, kO);
         // The tooth hangs from the mouth line, so it is painted after it.
         forma(p, {{122, 270}, {124, 274}, {126, 270}}, branco, 0);
       }},
  };
}

// Follows the same number order and slot grouping as the boy's table, but top accessories run to
// 21 here, so pets begin at 22.
std::vector<Acessorio> acessorios_menina() {
  using namespace cor;
  return {
      {1, "oculos gatinho", {}, nullptr},
      {2,
       "oculos de coracao",
       {20, 70, 100, 44},
       [](Pen& p, const Rig& k) {
         p.stroke(k.eye_l.x + 12, k.eye_l.y - 3, k.eye_r.x - 12, k.eye_r.y - 3, 3, vermelho);
         for (Pt e : {k.eye_l, k.eye_r}) {
           // A smaller dark heart on the same centre turns the larger one into a frame 5 units
           // wide in its size.
           heart(p, e.x, e.y - 1, 15, vermelho, 2);
           heart(p, e.x, e.y - 1, 10, make_color_rgb(0x7A, 0x10, 0x30), 0);
           p.oval(e.x - 4, e.y - 5, 2.5, 1.8, branco, 0, 0.8);
         }
       }},
      {3,
       "oculos redondos",
       {26, 76, 88, 36},
       [](Pen& p, const Rig& k) {
         armacao(p, k, 13, 13, roxo, make_color_rgb(0xF0, 0xE4, 0xFF), 0.35, 3.5);
       }},
      {4,
       "oculos de estrela",
       {18, 68, 104, 50},
       [](Pen& p, const Rig& k) {
         // The same build as the boy's star glasses, with stars of 18 instead of 17 and a box 4
         // wider to match.
         p.stroke(k.eye_l.x + 12, k.eye_l.y - 3, k.eye_r.x - 12, k.eye_r.y - 3, 3, ouro_esc);
         for (Pt e : {k.eye_l, k.eye_r}) p.star(e.x, e.y, 18, ouro);
         for (Pt e : {k.eye_l, k.eye_r}) p.oval(e.x, e.y + 1, 6, 5, rosa, 0, 0.85);
       }},
      {5,
       "oculos escuros com brilhos",
       {24, 72, 92, 40},
       [](Pen& p, const Rig& k) {
         armacao(p, k, 13, 10, branco, preto, 0.9, 4);
         for (Pt e : {k.eye_l, k.eye_r}) {
           // Puts the sparkle on the outer upper corner of each lens. It tells the sides apart by
           // the figure's middle, so it relies on the eyes lying on either side of x 70.
           p.oval(e.x + (e.x < 70 ? -13 : 13), e.y - 9, 3, 3, ciano, 1);
           p.stroke(e.x - 6, e.y - 4, e.x - 1, e.y - 7, 2.5, c_white);
         }
       }},
      // Hats.
      {6,
       "chapeu de sol",
       {-13, 7, 166, 72},
       [](Pen& p, const Rig&) {
         // The wide brim goes first and the dome stands on it; the ribbon then covers the lower
         // part of the dome.
         p.oval(70, 58, 76, 14, palha, 3);
         std::vector<Pt> dome;
         for (int i = 0; i <= 16; ++i) {
           double a = M_PI * i / 16;
           dome.push_back({70 - 42 * std::cos(a), 58 - 44 * std::sin(a)});
         }
         forma(p, dome, palha, 3);
         p.rrect(28, 44, 112, 54, 2, rosa, 2);
         p.oval(100, 48, 8, 7, make_color_rgb(0xFF, 0xE0, 0x60), 2);
         // Five petals, 72 degrees apart on a circle of radius 7. They cover most of the yellow
         // oval beneath, so a small centre is painted again after them.
         for (int i = 0; i < 5; ++i) {
           double a = i * 2 * M_PI / 5;
           p.oval(100 + 7 * std::cos(a), 48 + 7 * std::sin(a), 4, 4, branco, 1.5);
         }
         p.oval(100, 48, 3, 3, make_color_rgb(0xFF, 0xE0, 0x60), 0);
       }},
      {7,
       "boina",
       {11, 6, 130, 69},
       [](Pen& p, const Rig&) {
         // Centred at 76 instead of 70, so the beret slouches to one side.
         p.oval(76, 44, 58, 24, vermelho, 3);
         p.rrect(26, 52, 114, 62, 4, shade(vermelho, -0.3), 2);
         p.stroke(78, 20, 80, 12, 4, shade(vermelho, -0.3));
       }},
      {8,
       "gorro de gatinho",
       {8, -7, 124, 81},
       [](Pen& p, const Rig&) {
         for (double d : {-1.0, 1.0}) {
           // An outer and an inner triangle for each ear, mirrored about the middle; the dome
           // painted afterwards overlaps their lower parts.
           forma(p, {{70 + d * 24, 30}, {70 + d * 46, 0}, {70 + d * 52, 40}}, rosa, 3);
           forma(p, {{70 + d * 32, 28}, {70 + d * 44, 12}, {70 + d * 46, 34}},
                 make_color_rgb(0xFF, 0xC8, 0xDC), 0);
         }
         std::vector<Pt> dome;
         for (int i = 0; i <= 16; ++i) {
           double a = M_PI * i / 16;
           dome.push_back({70 - 54 * std::cos(a), 62 - 42 * std::sin(a)});
         }
         forma(p, dome, rosa, 3);
         p.rrect(14, 54, 126, 68, 6, make_color_rgb(0xFF, 0xC8, 0xDC), 2.5);
       }},
      {9,
       "chapeu de bruxa",
       {-5, -41, 150, 118},
       [](Pen& p, const Rig&) {
         p.oval(70, 58, 68, 12, roxo, 3);
         // The tip leans right, up to (92, -34). That is far above the shared hat box, so this hat
         // has a box starting at -41.
         forma(p, {{34, 58}, {62, -10}, {92, -34}, {84, -8}, {106, 58}}, roxo, 3);
         p.rrect(36, 44, 104, 54, 2, ouro, 2);
         p.star(74, 20, 8, ouro);
       }},
      {10, "bone rosa", kCaixaChapeu,
       [](Pen& p, const Rig&) {
         // The shared cap in another colour, with the heart added on its front once the cap is
         // finished.
         bone(p, rosa, shade(rosa, -0.3));
         heart(p, 70, 44, 7, branco, 1.5);
       }},
      // Middle: on the hair.
      {11,
       "laco grande",
       {60, 0, 76, 52},
       [](Pen& p, const Rig&) {
         forma(p, {{98, 24}, {70, 4}, {68, 44}}, vermelho, 3);
         forma(p, {{98, 24}, {128, 4}, {130, 44}}, vermelho, 3);
         // The knot covers the inner corners of both loops, which meet at (98, 24).
         p.oval(98, 24, 8, 8, shade(vermelho, -0.2), 2.5);
         p.path({{80, 14}, {76, 24}, {78, 34}}, 2, shade(vermelho, 0.3));
       }},
      {12,
       "tiara com laco",
       {12, 18, 115, 57},
       [](Pen& p, const Rig&) {
         arco(p, 70, 80, 52, 50, 7, rosa);
         // The bow's centre lies on the band: at x 92 the arc is at about y 35. Other radii for
         // the arc would leave the bow floating.
         forma(p, {{92, 34}, {80, 24}, {80, 44}}, rosa, 2);
         forma(p, {{92, 34}, {104, 24}, {104, 44}}, rosa, 2);
         p.oval(92, 34, 4, 4, branco, 1.5);
       }},
      {13,
       "coroa de flores",
       {9, 17, 123, 57},
       [](Pen& p, const Rig&) {
         const Color petals[] = {rosa, branco, make_color_rgb(0xFF, 0xE0, 0x60),
                                 make_color_rgb(0xB0, 0x8A, 0xF0)};
         // Seven flowers on an arc from about (21, 62) over (70, 30) to (119, 62). The four petal
         // colours repeat from the fifth flower on.
         for (int i = 0; i < 7; ++i) {
           double a = M_PI * (0.1 + 0.8 * i / 6);
           double x = 70 - 52 * std::cos(a), y = 76 - 46 * std::sin(a);
           // Flowers 1, 3 and 5 get a leaf, painted before the petals so that it shows from behind
           // them.
           if (i % 2) p.oval(x, y + 5, 6, 3, verde, 1.5);
           for (int j = 0; j < 5; ++j) {
             double b = j * 2 * M_PI / 5;
             p.oval(x + 4.5 * std::cos(b), y + 4.5 * std::sin(b), 3.5, 3.5, petals[i % 4], 1.2);
           }
           p.oval(x, y, 2.5, 2.5, laranja, 0);
         }
       }},
      {14,
       "tiara de princesa",
       {28, -1, 84, 51},
       [](Pen& p, const Rig&) {
         // The last point, (70, 38), lifts the middle of the lower edge so that it curves with the
         // head.
         forma(p, {{34, 44}, {44, 30}, {56, 34}, {70, 12}, {84, 34}, {96, 30}, {106, 44}, {70, 38}},
               prata, 2.5);
         p.oval(70, 30, 5, 6, rosa, 1.5);
         p.oval(50, 38, 3, 3, ciano, 1.2);
         p.oval(90, 38, 3, 3, ciano, 1.2);
         brilho(p, 70, 8, 5, branco);
       }},
      {15,
       "presilhas de estrela",
       {21, 29, 96, 39},
       [](Pen& p, const Rig&) {
         // Three separate clips, deliberately uneven in place: nothing here is mirrored.
         p.star(34, 56, 10, ouro);
         p.star(104, 50, 10, ciano);
         p.star(92, 40, 7, rosa);
       }},
      {16,
       "orelhas de coelho",
       {13, -45, 114, 119},
       [](Pen& p, const Rig&) {
         arco(p, 70, 80, 52, 50, 6, branco);
         for (double d : {-1.0, 1.0}) {
           // The ears rise to -4 - 34 = -38, so the box starts at -45. The pink inner ear shares
           // each ear's x and must follow it.
           p.oval(70 + d * 22, -4, 11, 34, branco, 3);
           p.oval(70 + d * 22, -2, 5, 26, make_color_rgb(0xFF, 0xB8, 0xD0), 0);
         }
       }},
      // Top: earrings.
      {17,
       "argolas douradas",
       {6, 90, 128, 36},
       [](Pen& p, const Rig&) {
         // Earrings use fixed lobe places, x 20 and 120, 50 to either side of the middle; the
         // other earrings below repeat them.
         for (double x : {20.0, 120.0}) p.ring(x, 110, 8, 9, 3, ouro_esc);
       }},
      {18,
       "brincos de perola",
       {4, 92, 132, 34},
       [](Pen& p, const Rig&) {
         // A gold stud on each lobe, a pearl hanging from it on a short hook.
         for (double x : {20.0, 120.0}) {
           p.oval(x, 99, 3, 3, ouro, 1.5);
           p.path({{x, 101}, {x + 1.5, 105}, {x, 108}}, 1.8, ouro_esc);
           p.oval(x, 115, 7, 7.5, creme, 2);
           p.oval(x + 2, 117.5, 4, 4, make_color_rgb(0xE8, 0xDC, 0xF0), 0);
           // The small cap is painted after the pearl and hides the place where hook and pearl
           // meet.
           p.oval(x, 108, 3.5, 2, ouro, 1.2);
           p.oval(x - 2.5, 112.5, 2.2, 2.2, branco, 0);
         }
       }},
      {19,
       "brincos de estrela",
       {4, 94, 132, 36},
       [](Pen& p, const Rig&) {
         for (double x : {20.0, 120.0}) {
           // The short stroke is the hook, from the lobe at 100 down to where the star begins at
           // 108.
           p.stroke(x, 100, x, 108, 2, ouro_esc);
           p.star(x, 116, 8, ouro);
         }
       }},
      {20,
       "brincos de coracao",
       {4, 94, 132, 36},
       [](Pen& p, const Rig&) {
         for (double x : {20.0, 120.0}) {
           p.stroke(x, 100, x, 108, 2, prata);
           heart(p, x, 116, 8, vermelho, 1.5);
         }
       }},
      {21,
       "brincos de cereja",
       {2, 94, 136, 36},
       [](Pen& p, const Rig&) {
         for (double x : {20.0, 120.0}) {
           // The stems differ in length, so the right cherry hangs 2 lower than the left; the leaf
           // at the top covers the point where they join.
           p.path({{x, 100}, {x - 4, 110}}, 1.8, verde);
           p.path({{x, 100}, {x + 5, 112}}, 1.8, verde);
           p.oval(x - 5, 114, 5, 5, vermelho, 1.5);
           p.oval(x + 6, 116, 5, 5, vermelho, 1.5);
           p.oval(x + 1, 99, 4, 2, verde, 1);
         }
       }},
      // Pets.
      {22, "gatinha", kCaixaPet,
       [](Pen& p, const Rig&) {
         p.path({{154, 314}, {168, 302}, {166, 282}}, 5, branco);
         corpinho(p, 136, 302, 18, 20, branco, make_color_rgb(0xFF, 0xE4, 0xEC));
         forma(p, {{120, 256}, {122, 238}, {132, 250}}, branco, 2.5);
         forma(p, {{152, 256}, {150, 238}, {140, 250}}, branco, 2.5);
         focinho(p, 136, 264, 19, branco, rosa);
         // The bow comes after the face because it lies over the edge of the head, at the foot of
         // the right ear.
         forma(p, {{146, 248}, {138, 242}, {138, 254}}, rosa, 1.5);
         forma(p, {{146, 248}, {154, 242}, {154, 254}}, rosa, 1.5);
       }},
      {23,
       "coelhinho",
       {98, 206, 76, 124},
       [](Pen& p, const Rig&) {
         corpinho(p, 136, 302, 18, 20, make_color_rgb(0xE8, 0xDC, 0xD0), branco);
         for (double d : {-1.0, 1.0}) {
           // The ears reach up to 232 - 20 = 212, above the shared pet box, hence the taller one
           // here.
           p.oval(136 + d * 9, 232, 6, 20, make_color_rgb(0xE8, 0xDC, 0xD0), 2.5);
           p.oval(136 + d * 9, 233, 3, 14, make_color_rgb(0xFF, 0xB8, 0xD0), 0);
         }
         focinho(p, 136, 266, 18, make_color_rgb(0xE8, 0xDC, 0xD0), rosa);
         // The teeth hang just below the smile that focinho has painted.
         forma(p, {{133, 273}, {139, 273}, {139, 277}, {133, 277}}, branco, 0.8);
       }},
      {24, "poodle", kCaixaPet,
       [](Pen& p, const Rig&) {
         const Color fur = make_color_rgb(0xFF, 0xB8, 0xD8);
         // Four overlapping balls make the curly body, in place of corpinho's smooth one.
         for (Pt b : {Pt{124, 296}, Pt{148, 296}, Pt{136, 310}, Pt{136, 290}})
           p.oval(b.x, b.y, 12, 12, fur, 2);
         for (double d : {-1.0, 1.0}) p.oval(136 + d * 18, 266, 8, 12, fur, 2);
         focinho(p, 136, 266, 17, fur);
         // The topknot is painted over the top of the head, and the bow is centred on it.
         p.oval(136, 246, 10, 8, fur, 2);
         forma(p, {{136, 242}, {128, 236}, {128, 248}}, ciano, 1.5);
         forma(p, {{136, 242}, {144, 236}, {144, 248}}, ciano, 1.5);
       }},
      {25, "hamster", kCaixaPet,
       [](Pen& p, const Rig&) {
         const Color fur = make_color_rgb(0xF0, 0xB0, 0x60);
         // Body and face are close together, centred at 300 and 292, so the animal reads as one
         // round ball without a neck.
         p.oval(136, 300, 24, 22, fur, 2.5);
         p.oval(136, 306, 14, 13, creme, 0);
         for (double d : {-1.0, 1.0}) p.oval(136 + d * 14, 282, 6, 6, fur, 2);
         focinho(p, 136, 292, 15, fur, rosa);
         // Half transparent, so the fur shows through the blush.
         p.oval(126, 298, 5, 4, rosa, 0, 0.5);
         p.oval(146, 298, 5, 4, rosa, 0, 0.5);
         p.oval(126, 320, 5, 3, fur, 1.5);
         p.oval(146, 320, 5, 3, fur, 1.5);
       }},
      {26, "passarinho", kCaixaPet,
       [](Pen& p, const Rig&) {
         p.stroke(112, 318, 164, 318, 5, marrom);
         p.oval(138, 296, 18, 16, make_color_rgb(0x5A, 0xA8, 0xF0), 2.5);
         p.oval(142, 300, 10, 8, creme, 0);
         forma(p, {{124, 296}, {110, 286}, {116, 302}}, make_color_rgb(0x3A, 0x7A, 0xD0), 2);
         p.oval(136, 276, 12, 11, make_color_rgb(0x5A, 0xA8, 0xF0), 2.5);
         forma(p, {{146, 276}, {156, 279}, {146, 282}}, laranja, 1.5);
         p.oval(139, 274, 2.2, 2.2, preto, 0);
         // The legs come last, from the body's lower edge at 312 to the perch at 318.
         p.stroke(134, 312, 132, 318, 2, laranja);
         p.stroke(142, 312, 144, 318, 2, laranja);
       }},
      {27,
       "unicornio",
       {96, 216, 80, 114},
       [](Pen& p, const Rig&) {
         corpinho(p, 136, 300, 20, 22, branco, make_color_rgb(0xF4, 0xEC, 0xFF));
         // Two strands of mane go behind the head, which covers part of them.
         p.path({{118, 256}, {112, 270}, {116, 286}}, 6, rosa);
         p.path({{122, 252}, {116, 262}, {118, 276}}, 5, ciano);
         forma(p, {{126, 250}, {122, 234}, {134, 246}}, branco, 2.5);
         focinho(p, 138, 264, 19, branco, rosa);
         // The horn's tip is at 220, so the box begins at 216 instead of the shared 226.
         forma(p, {{140, 244}, {146, 220}, {148, 246}}, ouro, 2);
         p.stroke(142, 238, 147, 236, 1.5, ouro_esc);
       }},
  };
}

// The girl's screen has a 28th tile, a pet beyond the slot's numbers.
Acessorio pet_extra_menina() {
  using namespace cor;
  return {28, "panda", kCaixaPet, [](Pen& p, const Rig&) {
            // focinho is not used here: the eyes have to be light dots inside dark patches, which
            // is the reverse of its dark pupils.
            corpinho(p, 136, 300, 20, 22, preto, branco);
            p.oval(136, 296, 14, 16, branco, 0);
            for (double d : {-1.0, 1.0}) p.oval(136 + d * 15, 250, 7, 7, preto, 2);
            p.oval(136, 264, 20, 18, branco, 2.5);
            for (double d : {-1.0, 1.0}) {
              p.oval(136 + d * 8, 262, 5, 6, preto, 0);
              p.oval(136 + d * 8, 261, 1.6, 1.6, branco, 0);
            }
            p.oval(136, 271, 3, 2.5, preto, 0);
            p.path({{132, 275}, {136, 277}, {140, 275}}, 1.5, kO);
          }};
}

const std::vector<Acessorio>& lista_acessorios(bool menina) {
  // Each table is built on the first call and kept, so references and pointers into it stay valid
  // while the program runs.
  static const std::vector<Acessorio> boy = acessorios_menino();
  static const std::vector<Acessorio> girl = [] {
    auto v = acessorios_menina();
    // Added at the end, which makes 28 the girl's last number.
    v.push_back(pet_extra_menina());
    return v;
  }();
  return menina ? girl : boy;
}

}  // namespace

void registrar_acessorios() {
  for (bool menina : {false, true}) {
    const Rig& k = menina ? rig_menina() : rig_menino();
    for (const Acessorio& a : lista_acessorios(menina)) {
      if (!a.paint) continue;  // the kit's own
      auto paint = a.paint;
      // The slot decides which layer line gives the placement; a number outside the slots' ranges
      // is placed like a pet.
      auto slot = slot_do_acessorio(menina, a.n);
      const Linha& l = linha_do_slot(menina, slot ? *slot : Slot::mascote);
      // The painter copies the function but keeps only the address of the rig, so the rig has to
      // live as long as the sprite can be painted.
      register_kit_sprite(imagem_acessorio(menina, a.n), a.caixa, l.dx, l.dy, l.scale, 1,
                          [paint, rig = &k](Pen& p, int) { paint(p, *rig); });
    }
    // The empty slot: a clear image where the glasses would sit.
    const Linha& l = linha_do_slot(menina, Slot::oculos);
    // Number 0 gets a real sprite that paints nothing, so the name built from an empty slot still
    // has an image behind it.
    register_kit_sprite(imagem_acessorio(menina, 0), {l.dx, l.dy, 4, 4}, l.dx, l.dy, l.scale, 1,
                        [](Pen&, int) {});
  }
}

}  // namespace velmora::wardrobe

namespace velmora {

using wardrobe::Acessorio;
using wardrobe::lista_acessorios;

// A number with no entry, 0 included, gives an empty text.
std::string descrever_acessorio(bool menina, int n) {
  for (const Acessorio& a : lista_acessorios(menina))
    if (a.n == n) return a.nome;
  return "";
}
// Gives 25 for the boy and 28 for the girl.
int ultimo_acessorio(bool menina) { return lista_acessorios(menina).back().n; }

}  // namespace velmora
