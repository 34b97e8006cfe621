// The taunts' pictures: stickers of a bubble, a caption and a face with a small
// motion, the costume stills, the tiles with their price labels, the pickers.
#include <cmath>
#include <string>

#include "avatar/costume.h"
#include "duel/taunts.h"
#include "platform/canvas.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

constexpr double kPi = 3.14159265358979;
const Color kInk = pal::stage_dark;
// The base yellow of the faces, hands and pointing finger. Each of them takes a shade() of it, so
// they change colour together.
const Color kFace = make_color_rgb(0xFF, 0xD5, 0x4A);

enum class Olhos { abertos, felizes, fechados, cruz, oculos, coracoes, piscando, arregalados };
enum class Boca { sorriso, aberta, triste, o, reta, zigue, beijo, dentes };
// The motions work in two ways. Some shift, scale or blink the face before it is drawn; coracoes
// and lagrimas add hearts or tears after it. confete leaves the face still, and the movement in
// its row comes from the popper.
enum class Movimento { pulo, pulso, balanco, piscar, coracoes, lagrimas, tremer, girar, confete };
enum class Sobrancelha { nenhuma, bravas, tristes, erguidas };
// What a sticker holds besides the face: the popper, a hand, a camera...
enum class Extra { nada, bochechas, vapor, suor, risos, zzz, dedo, mao, camera, popper };

struct Adesivo {
  // Serves twice: as the key given to taunt_msg and as the tail of the sprite's name after
  // "spr_msg_". A rename has to reach both uses.
  const char* nome;
  const char* texto;
  Color fundo;
  Olhos olhos;
  Boca boca;
  Movimento mov;
  Sobrancelha sobr = Sobrancelha::nenhuma;
  Extra extra = Extra::nada;
};

constexpr Color rgb(int r, int g, int b) { return make_color_rgb(r, g, b); }
using O = Olhos;
using B = Boca;
using M = Movimento;
using S = Sobrancelha;
using E = Extra;

// The fields are filled by position, and a row may stop early to take the defaults for brows and
// extra. A row that wants an extra but no brows must therefore spell out S::nenhuma first.
const Adesivo kAdesivos[] = {
    {"sorte", "BOA SORTE!", rgb(0x2E, 0xBD, 0x59), O::felizes, B::sorriso, M::pulo},
    {"bom_jogo", "BOM JOGO!", rgb(0x21, 0x9A, 0xE8), O::abertos, B::sorriso, M::balanco},
    {"muito_bem", "MUITO BEM!", rgb(0x2E, 0xBD, 0x59), O::felizes, B::dentes, M::pulso},
    {"parabens", "PARABÉNS!", rgb(0xFF, 0x8A, 0x00), O::felizes, B::aberta, M::pulo},
    {"fenvira", "FÉ NA VIRADA!", rgb(0x7B, 0x3F, 0xE4), O::abertos, B::sorriso, M::balanco,
     S::bravas},
    {"arrasou", "ARRASOU!", rgb(0xE5, 0x39, 0x35), O::arregalados, B::aberta, M::pulso,
     S::erguidas},
    {"beijo", "BEIJO!", rgb(0xFF, 0x5C, 0xA8), O::piscando, B::beijo, M::coracoes, S::nenhuma,
     E::bochechas},
    {"uau", "UAU!", rgb(0x21, 0xC7, 0xE8), O::arregalados, B::o, M::pulso, S::erguidas},
    {"coracao", "AMEI!", rgb(0xFF, 0x5C, 0xA8), O::coracoes, B::sorriso, M::coracoes, S::nenhuma,
     E::bochechas},
    {"doido", "DOIDO!", rgb(0x9C, 0xCC, 0x2E), O::cruz, B::zigue, M::girar},
    {"nao", "NÃO!", rgb(0xE5, 0x39, 0x35), O::abertos, B::triste, M::tremer, S::tristes},
    {"sim", "SIM!", rgb(0x2E, 0xBD, 0x59), O::felizes, B::dentes, M::pulo},
    {"bravo", "GRRR!", rgb(0xC6, 0x28, 0x28), O::abertos, B::zigue, M::tremer, S::bravas, E::vapor},
    {"choro", "BUÁÁ!", rgb(0x3F, 0x6F, 0xE4), O::fechados, B::aberta, M::lagrimas, S::tristes},
    {"belo_visual", "BELO VISUAL!", rgb(0xFF, 0xC9, 0x28), O::piscando, B::sorriso, M::piscar,
     S::nenhuma, E::bochechas},
    {"mix", "TUDO JUNTO!", rgb(0x7B, 0x3F, 0xE4), O::felizes, B::aberta, M::girar},
    {"chorinho", "SNIF...", rgb(0x3F, 0x6F, 0xE4), O::fechados, B::triste, M::lagrimas, S::tristes},
    {"malvado", "HE HE HE", rgb(0x5B, 0x2A, 0x86), O::fechados, B::dentes, M::tremer, S::bravas},
    {"champagne", "VIVA!", rgb(0xFF, 0x8A, 0x00), O::felizes, B::aberta, M::confete, S::nenhuma,
     E::popper},
    {"dormindo", "ZZZ...", rgb(0x2B, 0x3A, 0x8C), O::fechados, B::o, M::balanco, S::nenhuma,
     E::zzz},
    {"quieto", "SHHH!", rgb(0x60, 0x7D, 0x8B), O::abertos, B::reta, M::pulso, S::nenhuma, E::dedo},
    {"rindo", "KKKKK", rgb(0xFF, 0xC9, 0x28), O::felizes, B::dentes, M::tremer, S::nenhuma,
     E::risos},
    {"gangsta", "SOU FERA", rgb(0x26, 0x26, 0x33), O::oculos, B::sorriso, M::pulo},
    // A grawlix and a cross face: swearing without a word ('#' would break the line).
    {"xingando", "@$!*&", rgb(0xC6, 0x28, 0x28), O::abertos, B::zigue, M::tremer, S::bravas,
     E::vapor},
    {"facepalm", "AFF...", rgb(0x60, 0x7D, 0x8B), O::fechados, B::reta, M::balanco, S::tristes,
     E::mao},
    {"foto", "CLIQUE!", rgb(0x21, 0x9A, 0xE8), O::piscando, B::sorriso, M::piscar, S::nenhuma,
     E::camera},
    {"medo", "SOCORRO!", rgb(0x7B, 0x3F, 0xE4), O::arregalados, B::o, M::tremer, S::tristes,
     E::suor},
    {"desacredito", "NÃO ACREDITO!", rgb(0xFF, 0x8A, 0x00), O::arregalados, B::aberta, M::balanco,
     S::erguidas},
    {"piscando", "PISCADINHA", rgb(0xFF, 0x5C, 0xA8), O::piscando, B::sorriso, M::piscar,
     S::nenhuma, E::bochechas},
};

// The size of stickers and stills alike. The bubble's body ends at y = 220 and the tail's tip at
// 254. A resting face spans 91 to 207, between the caption band, which ends at 80, and the
// bubble's inner edge at 214.
constexpr int kW = 340, kH = 260;
// The face fills the bubble under its caption, so it reads at the tiles' 0.54.
constexpr double kFaceY = 149, kFaceR = 58;
const Color kTongue = rgb(0xFF, 0x6B, 0x6B);
const Color kTear = rgb(0x6E, 0xC6, 0xFF);
const Color kBlush = rgb(0xFF, 0x7A, 0x9C);

// Two circles for the lobes and a triangle for the point. (cx, cy) lies where the triangle is
// widest, and s scales it all: the shape reaches about 1.05 s to each side, 0.75 s up and 1.2 s
// down.
void heart(Canvas& c, double cx, double cy, double s, Color col) {
  c.circle(cx - s * 0.5, cy - s * 0.2, s * 0.55, solid(col));
  c.circle(cx + s * 0.5, cy - s * 0.2, s * 0.55, solid(col));
  c.polygon({{cx - s * 1.02, cy}, {cx + s * 1.02, cy}, {cx, cy + s * 1.2}}, solid(col));
}

// (x, y) is the middle of the round part, not of the whole drop. The tip stands 2.1 s higher, so s
// = 7 puts it 14.7 pixels above y.
void drop(Canvas& c, double x, double y, double s, Color col) {
  c.circle(x, y, s, solid(col));
  c.polygon({{x - s * 0.9, y - s * 0.4}, {x + s * 0.9, y - s * 0.4}, {x, y - s * 2.1}}, solid(col));
}

// Draws both eyes for a face of radius r round (cx, cy). The sizes are fractions of r, so the eyes
// follow a face that pulses or a still with a smaller head.
void eyes(Canvas& c, double cx, double cy, double r, Olhos o, bool blink) {
  const double w = r * 0.1;  // stroke of lines and arcs
  for (int side : {-1, 1}) {
    // brows() places itself by the same two factors, and the hero's mask in headgear() cuts its
    // eye holes there too. Move the eyes here and those have to move with them.
    const double ex = cx + side * r * 0.37, ey = cy - r * 0.14;
    Olhos k = o;
    if (blink && o != Olhos::oculos) k = Olhos::fechados;
    // This test comes after the blink and overrides it: a winking face keeps its left eye open and
    // its right one shut on each frame. Sunglasses are exempt from the blink above, as they hide
    // the eyes.
    if (o == Olhos::piscando) k = side == 1 ? Olhos::fechados : Olhos::abertos;
    switch (k) {
      case Olhos::abertos:
      case Olhos::piscando:
        c.ellipse(ex, ey, r * 0.13, r * 0.19, solid(kInk));
        c.circle(ex + r * 0.04, ey - r * 0.07, r * 0.05, solid(c_white));
        break;
      case Olhos::arregalados:
        // Three discs, one on the other: ink, white and pupil. The difference between the first
        // two radii leaves a dark ring of 0.05 r round the white.
        c.circle(ex, ey, r * 0.24, solid(kInk));
        c.circle(ex, ey, r * 0.19, solid(c_white));
        c.circle(ex, ey + r * 0.02, r * 0.1, solid(kInk));
        break;
      case Olhos::felizes:  // closed arcs, ^ ^
        // Angles run counter-clockwise from east, so 15 to 165 is the upper part of a ring and
        // makes an arch. The centre is lowered a little to keep the arch level with the other
        // eyes.
        c.sector(ex, ey + r * 0.08, r * 0.1, r * 0.2, 15, 165, solid(kInk));
        break;
      case Olhos::fechados:
        c.line(ex - r * 0.17, ey, ex + r * 0.17, ey, w, solid(kInk));
        break;
      case Olhos::cruz:
        c.line(ex - r * 0.14, ey - r * 0.14, ex + r * 0.14, ey + r * 0.14, w, solid(kInk));
        c.line(ex - r * 0.14, ey + r * 0.14, ex + r * 0.14, ey - r * 0.14, w, solid(kInk));
        break;
      case Olhos::coracoes:
        heart(c, ex, ey, r * 0.17, pal::red);
        break;
      // Nothing to draw per eye: the lenses share one bar across the face, so they are painted
      // once after the loop.
      case Olhos::oculos:
        break;
    }
  }
  if (o == Olhos::oculos) {
    // Cool sunglasses with a glint.
    c.round_rect(cx - r * 0.78, cy - r * 0.36, cx - r * 0.06, cy + r * 0.06, r * 0.14, solid(kInk));
    c.round_rect(cx + r * 0.06, cy - r * 0.36, cx + r * 0.78, cy + r * 0.06, r * 0.14, solid(kInk));
    c.line(cx - r * 0.9, cy - r * 0.3, cx + r * 0.9, cy - r * 0.3, r * 0.08, solid(kInk));
    c.line(cx - r * 0.62, cy - r * 0.24, cx - r * 0.4, cy - r * 0.24, r * 0.07, solid(c_white));
    c.line(cx + r * 0.22, cy - r * 0.24, cx + r * 0.44, cy - r * 0.24, r * 0.07, solid(c_white));
  }
}

void brows(Canvas& c, double cx, double cy, double r, Sobrancelha s) {
  const double w = r * 0.1;
  for (int side : {-1, 1}) {
    const double ex = cx + side * r * 0.37, ey = cy - r * 0.14;
    // Multiplying by side mirrors the pair: inner is the end towards the nose on both eyes, so one
    // set of offsets serves left and right.
    const double inner = ex - side * r * 0.17, outer = ex + side * r * 0.17;
    switch (s) {
      case Sobrancelha::bravas:  // inner ends down: a cross look
        // Y grows downwards, so the smaller offset is the lower end. At r = 58 the outer end
        // stands about 25.5 pixels above the eye's centre and the inner end about 15.
        c.line(outer, ey - r * 0.44, inner, ey - r * 0.26, w * 1.2, solid(kInk));
        break;
      case Sobrancelha::tristes:  // inner ends up: worried
        c.line(outer, ey - r * 0.3, inner, ey - r * 0.44, w, solid(kInk));
        break;
      case Sobrancelha::erguidas:
        c.sector(ex, ey - r * 0.2, r * 0.2, r * 0.3, 35, 145, solid(kInk));
        break;
      case Sobrancelha::nenhuma:
        break;
    }
  }
}

// open runs from 0 to 1 and is used by the aberta and o mouths; the other shapes look the same on
// each frame. The costume stills pass a steady 0.5.
void mouth(Canvas& c, double cx, double cy, double r, Boca b, double open) {
  const double my = cy + r * 0.38, w = r * 0.11;
  switch (b) {
    case Boca::sorriso:
      // Degrees 200 to 340 take the lower part of the ring, which curves up at its ends. The sad
      // mouth below takes 25 to 155, the upper part, for the opposite curve.
      c.sector(cx, my - r * 0.2, r * 0.3, r * 0.42, 200, 340, solid(kInk));
      break;
    case Boca::aberta:
      // The half-height goes from 0.16 r to 0.24 r, about 9 to 14 pixels on a face of 58. The
      // tongue sinks by half of that growth, so it stays low in the mouth as it opens.
      c.ellipse(cx, my, r * 0.3, r * (0.16 + 0.08 * open), solid(kInk));
      c.ellipse(cx, my + r * (0.08 + 0.04 * open), r * 0.17, r * 0.08, solid(kTongue));
      break;
    case Boca::triste:
      c.sector(cx, my + r * 0.22, r * 0.22, r * 0.34, 25, 155, solid(kInk));
      break;
    case Boca::o:
      c.ellipse(cx, my, r * (0.13 + 0.03 * open), r * (0.17 + 0.04 * open), solid(kInk));
      break;
    case Boca::reta:
      c.line(cx - r * 0.26, my, cx + r * 0.26, my, w, solid(kInk));
      break;
    case Boca::zigue:  // gritted teeth
      // Three layers: an ink box, a white one 0.06 r smaller on each side, which leaves the
      // outline, and a zigzag across the white as the line between the teeth.
      c.round_rect(cx - r * 0.38, my - r * 0.14, cx + r * 0.38, my + r * 0.14, r * 0.08,
                   solid(kInk));
      c.round_rect(cx - r * 0.32, my - r * 0.08, cx + r * 0.32, my + r * 0.08, r * 0.04,
                   solid(c_white));
      c.polygon_outline({{cx - r * 0.32, my},
                         {cx - r * 0.16, my - r * 0.07},
                         {cx, my + r * 0.07},
                         {cx + r * 0.16, my - r * 0.07},
                         {cx + r * 0.32, my}},
                        r * 0.05, solid(kInk));
      break;
    case Boca::beijo:  // puckered lips
      c.circle(cx + r * 0.04, my - r * 0.07, r * 0.11, solid(pal::red));
      c.circle(cx + r * 0.04, my + r * 0.11, r * 0.11, solid(pal::red));
      c.line(cx - r * 0.04, my + r * 0.02, cx + r * 0.12, my + r * 0.02, r * 0.04, solid(kInk));
      break;
    case Boca::dentes:  // a wide grin with its teeth
      // The grin is the lower half of a disc. The teeth are a white strip laid over its upper
      // part, and the tongue is a half disc whose top stops 0.04 r below them.
      c.sector(cx, my - r * 0.12, 0, r * 0.44, 180, 360, solid(kInk));
      c.rect(cx - r * 0.37, my - r * 0.1, cx + r * 0.37, my, solid(c_white));
      c.sector(cx, my + r * 0.2, 0, r * 0.16, 0, 180, solid(kTongue));
      break;
  }
}

// A hand of the face's colour seen from its back: a palm, four fingers
// spread round `ang` (degrees, counter-clockwise from east) and the arm.
void hand(Canvas& c, double x, double y, double s, double ang) {
  const Color skin = shade(kFace, -0.05);
  const double a = ang * kPi / 180, w = s * 0.24;
  // Gives the point at distance d from the palm, at deg degrees from the way the hand points. The
  // sine is subtracted because y grows downwards. An angle of 180 therefore leads back along the
  // arm.
  auto at = [&](double deg, double d) {
    const double t = a + deg * kPi / 180;
    return Pt{x + std::cos(t) * d, y - std::sin(t) * d};
  };
  const Pt arm = at(180, s * 1.5), thumb = at(-80, s * 0.7);
  // The whole hand goes down in ink first, then again in skin colour and thinner. Outlining each
  // part by itself would leave ink lines between the fingers and the palm. Lines grow by 6 in
  // width and the palm by 3 in radius, so both get a rim of 3 pixels.
  for (int pass = 0; pass < 2; ++pass) {
    const Paint p = pass ? solid(skin) : solid(kInk);
    const double grow = pass ? 0 : 6;
    c.line(x, y, arm.x, arm.y, s * 0.55 + grow, p);
    c.line(x, y, thumb.x, thumb.y, w + grow, p);
    for (int i = 0; i < 4; ++i) {
      // The fingers stand at -27, -9, 9 and 27 degrees from the hand's direction, with the outer
      // two shorter.
      const Pt tip = at(-27 + i * 18, s * (i == 0 || i == 3 ? 0.85 : 1.0));
      c.line(x, y, tip.x, tip.y, w + grow, p);
    }
    c.circle(x, y, s * 0.46 + grow / 2, p);
  }
}

// Draws what the sticker has besides its face. t runs from 0 on the first frame to 1 on the last,
// for movements that go through the whole loop; f is the frame itself, for those that flicker from
// frame to frame.
void extra(Canvas& c, const Adesivo& a, double cx, double cy, double r, double t, int f) {
  const double w = 2 * kPi * t;
  switch (a.extra) {
    case Extra::bochechas:
      for (int side : {-1, 1})
        c.ellipse(cx + side * r * 0.62, cy + r * 0.2, r * 0.15, r * 0.09, solid(kBlush, 0.8));
      break;
    case Extra::vapor:  // puffs of steam either side of the head
      for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
          // fmod keeps each puff's phase between 0 and 1, and the thirds space the three apart: at
          // t = 0 they stand at 0, 0.33 and 0.67. Doubling t sends each puff out twice in a loop.
          // As its phase grows, a puff drifts 26 pixels out and up, swells from 6 to 12 and fades.
          const double ph = std::fmod(t * 2 + i / 3.0, 1.0);
          c.circle(cx + side * (r * 1.05 + ph * 26), cy - r * 0.6 - ph * 26, 6 + 6 * ph,
                   solid(c_white, 0.9 - 0.5 * ph));
        }
      break;
    case Extra::suor:
      drop(c, cx + r * 0.72, cy - r * 0.45 + 6 * std::sin(w), 7, kTear);
      break;
    case Extra::risos:  // tears of laughter
      // The tears stand 3 pixels lower on odd frames, a quick jitter in time with the shaking
      // face.
      for (int side : {-1, 1}) drop(c, cx + side * r * 0.72, cy - r * 0.05 + (f % 2) * 3, 6, kTear);
      break;
    case Extra::zzz: {
      Label z;
      z.color = c_white;
      for (int i = 0; i < 3; ++i) {
        // The letters follow one another a third of a loop apart. Each grows from size 20 towards
        // 38 while it rises and fades to 0.4, so a letter is small and clear near the head and
        // large and faint when it starts over.
        const double ph = std::fmod(t + i / 3.0, 1.0);
        z.size = int(20 + 18 * ph);
        z.alpha = 1 - 0.6 * ph;
        c.text(cx + r + 14 + 40 * ph, cy - r * 0.2 - 60 * ph, "Z", z);
      }
      break;
    }
    case Extra::dedo: {  // a finger over the lips
      const double my = cy + r * 0.38;
      // The fist goes under the finger. Both rely on being painted after the mouth, since the
      // finger has to cross the lips.
      c.ellipse(cx + r * 0.1, my + r * 0.72, r * 0.3, r * 0.24, solid(kInk));
      c.ellipse(cx + r * 0.1, my + r * 0.72, r * 0.25, r * 0.19, solid(shade(kFace, -0.05)));
      c.round_rect(cx - r * 0.06, my - r * 0.5, cx + r * 0.2, my + r * 0.62, r * 0.13, solid(kInk));
      c.round_rect(cx - r * 0.01, my - r * 0.45, cx + r * 0.15, my + r * 0.6, r * 0.08,
                   solid(shade(kFace, -0.05)));
      break;
    }
    case Extra::mao:  // a palm on the brow, over the eyes
      // At 120 degrees the fingers point up and to the left, and the arm runs down to the right,
      // away from the face.
      hand(c, cx + r * 0.2, cy - r * 0.12, r * 0.85, 120);
      break;
    case Extra::camera: {
      const double x0 = cx + r * 0.35, y0 = cy + r * 0.15;
      // The flash is lit on frames 0 and 1 of each run of eight, so a sticker of 16 frames fires
      // it twice and one of 8 frames once.
      const bool flash = f % 8 < 2;
      // The burst comes before the camera so that the body covers its lower points and the light
      // seems to come from behind the top edge.
      if (flash) paint_star(c, x0 + r * 0.95, y0 - r * 0.15, r * 0.42, c_white, pal::gold);
      c.round_rect(x0 + r * 0.15, y0 - r * 0.2, x0 + r * 0.5, y0 + 2, 4, solid(kInk));
      c.round_rect(x0 - 3, y0 - 3, x0 + r * 1.35 + 3, y0 + r * 0.8 + 3, 10, solid(kInk));
      c.round_rect(x0, y0, x0 + r * 1.35, y0 + r * 0.8, 8,
                   vgrad(rgb(0x8C, 0x94, 0xA0), rgb(0x4A, 0x52, 0x60), y0, y0 + r * 0.8));
      c.circle(x0 + r * 0.68, y0 + r * 0.42, r * 0.3, solid(kInk));
      c.circle(x0 + r * 0.68, y0 + r * 0.42, r * 0.22, solid(rgb(0x35, 0x8B, 0xD8)));
      c.circle(x0 + r * 0.6, y0 + r * 0.34, r * 0.07, solid(c_white));
      c.rect(x0 + r * 1.08, y0 + r * 0.1, x0 + r * 1.25, y0 + r * 0.22,
             solid(flash ? pal::gold : rgb(0xD0, 0xD6, 0xE0)));
      break;
    }
    case Extra::popper: {
      // A party popper below the face, firing confetti and streamers up and out;
      // the last frame holds the whole spray.
      const double px = cx + r * 0.8, py = cy + r * 1.0;    // the cone's tip, held low
      const double ox = cx + r * 1.35, oy = cy + r * 0.25;  // its open end, up and out
      static const Color kCores[] = {
          pal::gold, pal::cyan, pal::red, pal::green, rgb(0xFF, 0x5C, 0xA8), rgb(0x7B, 0x3F, 0xE4)};
      // The spray starts at a quarter of its reach and grows to full size. Pieces and streamers
      // share this factor, so they leave the cone together.
      const double spread = 0.25 + 0.75 * t;
      for (int i = 0; i < 14; ++i) {
        // The pieces fan out from 15 to 93 degrees above the horizontal. Their reach looks
        // scattered but follows from i: 30, 67, 104, then 61 for the first four. With no random
        // draw here, a piece keeps its line from one frame to the next and just moves along it.
        const double ang = (-15 - i * 6) * kPi / 180, d = (30 + (i * 37) % 80) * spread;
        const double x = ox + std::cos(ang) * d * 0.5, y = oy + std::sin(ang) * d * 1.3;
        const Color col = kCores[i % 6];
        if (i % 3 == 0)
          c.line(x - 6, y - 3, x + 6, y + 3, 4, solid(col));
        else
          c.rect(x - 4, y - 4, x + 4, y + 4, solid(col));
      }
      // Each streamer is nine points climbing from the cone's mouth, with a sine for the curl.
      // They end 110, 90 and 70 pixels up at full spread, and each leans further right than the
      // one before.
      for (int i = 0; i < 3; ++i) {  // curly streamers
        std::vector<Pt> s;
        for (int k = 0; k <= 8; ++k) {
          const double u = k / 8.0 * spread;
          s.push_back({ox + u * (10 + 18 * i) + 6 * std::sin(u * 12 + i), oy - u * (110 - 20 * i)});
        }
        c.polygon_outline(s, 4, solid(kCores[(i + 2) % 6]));
      }
      // The cone: its rim across the open end, two gold bands.
      const Pt a{ox - 16, oy - 6}, b{ox + 14, oy + 8};
      // Walks from the cone's tip at u = 0 to a point of the rim at u = 1. A band drawn between
      // both edges at the same u widens with the cone by itself.
      auto at = [&](const Pt& e, double u) { return Pt{px + (e.x - px) * u, py + (e.y - py) * u}; };
      c.polygon({{px, py + 5}, {a.x - 4, a.y - 3}, {b.x + 4, b.y + 3}}, solid(kInk));
      c.polygon({{px, py}, a, b}, solid(pal::red));
      for (double u : {0.45, 0.75}) {
        const Pt p0 = at(a, u), p1 = at(b, u);
        c.line(p0.x, p0.y, p1.x, p1.y, 5, solid(pal::gold));
      }
      c.line(a.x, a.y, b.x, b.y, 7, solid(pal::gold_shade));
      break;
    }
    case Extra::nada:
      break;
  }
}

// The bubble with its tail and the caption band, shared by stickers and stills.
void paint_bubble(Canvas& c, Color fundo, const char* texto, Color band) {
  // Body and tail are first laid down in ink, then filled a few pixels smaller, so one outline
  // runs round both. Drawing each part complete would put an ink line across the place where the
  // tail leaves the body.
  c.round_rect(6, 6, kW - 6, kH - 40, 34, solid(kInk));
  c.polygon({{60, kH - 46}, {110, kH - 46}, {50, kH - 6}}, solid(kInk));
  c.round_rect(12, 12, kW - 12, kH - 46, 28, vgrad(c_white, shade(fundo, 0.75), 12, kH - 46));
  // Starts 4 pixels above the lower edge of the body's fill and so paints over the ink between the
  // two. It takes the colour in which the body's gradient ends, which hides the join.
  c.polygon({{66, kH - 50}, {104, kH - 50}, {58, kH - 16}}, solid(shade(fundo, 0.75)));
  c.round_rect(22, 20, kW - 22, 80, 18, vgrad(shade(band, 0.25), shade(band, -0.2), 20, 80));
  Label l;
  l.size = 34;
  // The limit is 280 pixels in a band 296 wide, leaving 8 at each end for the caption's outline
  // and the round corners.
  l.max_width = kW - 60;
  l.outline = 3;
  c.text(kW / 2.0, 50, texto, l);
}

void face(Canvas& c, double cx, double cy, double r) {
  c.circle(cx, cy, r + 4, solid(kInk));
  c.circle(cx, cy, r, vgrad(shade(kFace, 0.4), shade(kFace, -0.1), cy - r, cy + r));
}

// Paints frame f of n. The motion is first turned into an offset, a scale, a blink and a mouth
// opening; then the bubble, the face and its features are painted from those numbers. The bubble
// takes no part in the movement, so the caption holds still.
void paint_sticker(Canvas& c, const Adesivo& a, int f, int n) {
  // Two clocks: t reaches 1 on the last frame, for things that must finish, while w stops one step
  // short of a full turn so that the last frame leads into the first. With n = 8, t moves by 1/7
  // and w by 45 degrees. A single frame gets t = 0 instead of a division by zero.
  const double t = n > 1 ? double(f) / (n - 1) : 0, w = 2 * kPi * f / n;
  double dx = 0, dy = 0, k = 1, open = 0.5 + 0.5 * std::sin(w);
  bool blink = false;
  switch (a.mov) {
    case Movimento::pulo:
      // The absolute value turns the sine's lower half up as well, giving two hops of up to 10
      // pixels in a loop and never a dip below the resting place.
      dy = -10 * std::fabs(std::sin(w));
      break;
    case Movimento::pulso:
      k = 1 + 0.06 * std::sin(w);
      break;
    case Movimento::balanco:
      dx = 8 * std::sin(w);
      break;
    case Movimento::piscar:
      // Sets the blink on two frames of the loop: 0 and 4 of 8, or 0 and 8 of 16. The inner test
      // keeps the divisor at 1 or more when n is below 2.
      blink = f % (n / 2 > 0 ? n / 2 : 1) == 0;
      break;
    case Movimento::tremer:
      // A pattern of four frames: (-3, 2), (3, 2), (-3, -2), (3, -2). Loops of 8 and 16 frames
      // both hold it a whole number of times, so the shake has no hitch where it starts over.
      dx = (f % 2 ? 3 : -3);
      dy = (f % 4 < 2 ? 2 : -2);
      break;
    case Movimento::girar:
      dx = 6 * std::cos(w);
      dy = 6 * std::sin(w);
      break;
    default:
      break;
  }
  paint_bubble(c, a.fundo, a.texto, a.fundo);
  // The features below are given this centre and radius, so they ride along with the face. A pulse
  // takes r from about 54.5 to 61.5.
  const double cx = kW / 2.0 + dx, cy = kFaceY + dy, r = kFaceR * k;
  face(c, cx, cy, r);
  // Blush belongs to the skin and goes under the brows, eyes and mouth. The other extras wait
  // until after them, because the hand and the finger must cover parts of the face.
  if (a.extra == Extra::bochechas) extra(c, a, cx, cy, r, t, f);
  brows(c, cx, cy, r, a.sobr);
  eyes(c, cx, cy, r, a.olhos, blink);
  mouth(c, cx, cy, r, a.boca, open);
  if (a.extra != Extra::bochechas) extra(c, a, cx, cy, r, t, f);
  // Motions drawn round the face.
  if (a.mov == Movimento::coracoes)
    for (int i = 0; i < 3; ++i) {
      const double ph = std::fmod(double(f) / n + i / 3.0, 1.0);
      // The last term counts for the middle heart alone, and pulls it in: the three stand 84, 54
      // and 112 pixels right of the centre. Each climbs 90 pixels in a loop, a third of a loop
      // apart, and they measure 10, 14 and 18.
      heart(c, cx + 84 + i * 14 - 44 * i * (i == 1), cy + 20 - 90 * ph, 10 + 4 * i, pal::red);
    }
  if (a.mov == Movimento::lagrimas)
    for (int side : {-1, 1}) {
      // The right tear runs half a loop behind the left, so one is well on its way as the other
      // starts. Each slides from just under the face's centre to 0.65 r below it.
      const double ph = std::fmod(double(f) / n + (side > 0 ? 0.5 : 0), 1.0);
      drop(c, cx + side * r * 0.42, cy + r * (0.05 + 0.6 * ph), 7, kTear);
    }
}

// Costume stills: the face in the set's headgear, a caption of the set's mood.
struct Still {
  const char* id;
  // The index is the same which that picks the expression in paint_costume_still and ends the
  // sprite's name, so each set has exactly two stills.
  const char* texto[2];
  Color fundo, faixa;
};
// Found by id, so the order is free but for the first row, which register_taunt_art falls back on
// when a set has no row here.
const Still kStills[] = {
    {"bremil", {"EM GUARDA!", "PELO REINO!"}, rgb(0xC9, 0xD1, 0xDC), rgb(0x5A, 0x66, 0x78)},
    {"punel",
     {"RUMO ÀS ESTRELAS!", "NO MUNDO DA LUA!"},
     rgb(0x21, 0xC7, 0xE8),
     rgb(0x1F, 0x4F, 0xD1)},
    {"lotavi", {"AO RESGATE!", "SUPERPODER!"}, rgb(0xE5, 0x39, 0x35), rgb(0x2F, 0x6F, 0xE0)},
    {"tovilo", {"AO TESOURO!", "ARRR, MARUJO!"}, rgb(0xE5, 0x39, 0x35), rgb(0x7A, 0x4A, 0x24)},
    {"sareta", {"QUE DELÍCIA!", "TÁ NO PONTO!"}, rgb(0xFF, 0xC9, 0x28), rgb(0xE5, 0x39, 0x35)},
    {"gremido", {"RAWR!", "SOU FEROZ!"}, rgb(0x3D, 0xBA, 0x4E), rgb(0x1E, 0x8A, 0x3A)},
    {"voltrac", {"BIP BOP!", "MODO VITÓRIA!"}, rgb(0x9A, 0xA7, 0xB8), rgb(0x4A, 0x56, 0x68)},
    {"zeblin", {"GOOOL!", "SOU CRAQUE!"}, rgb(0xFF, 0xD2, 0x3F), rgb(0x1E, 0x9A, 0x4A)},
    {"astrene", {"ABRACADABRA!", "PURA MAGIA!"}, rgb(0x6A, 0x3F, 0xB5), rgb(0x6A, 0x3F, 0xB5)},
};

// The set's headgear round the face (what shows of the costume at this size).
void headgear(Canvas& c, const std::string& id, double cx, double cy, double r) {
  // Chosen by the set's id; one without a branch leaves the face bare. Sizes hang on r, apart from
  // a few fixed pixel widths for outlines and small parts, and the branches rely on
  // paint_costume_still to call them before or after the face.
  const Paint ink = solid(kInk);
  if (id == "bremil") {  // a knight's helmet and plume
    const Color steel = rgb(0xC9, 0xD1, 0xDC);
    const double hy = cy - r * 0.42;  // the rim sits on the brow, the eyes show
    // The plume comes before the dome, which then covers its foot and makes it seem to grow out of
    // the helmet.
    c.ellipse(cx, hy - r - 14, 10, 18, ink);
    c.ellipse(cx, hy - r - 14, 7, 15, solid(pal::red));
    c.sector(cx, hy, 0, r + 10, 0, 180, ink);
    c.sector(cx, hy, 0, r + 6, 0, 180, vgrad(shade(steel, 0.3), steel, hy - r, hy));
    c.rect(cx - r - 6, hy - 8, cx + r + 6, hy, solid(pal::gold));
  } else if (id == "punel") {  // an astronaut's glass bubble
    c.ring(cx, cy, r + 14, r + 22, solid(c_white));
    c.ring(cx, cy, r + 21, r + 24, ink);
    // A tint of a quarter strength over the whole head. It is thin enough for the face painted
    // earlier to show through, as behind glass.
    c.circle(cx, cy, r + 14, solid(rgb(0xBF, 0xE6, 0xFF), 0.25));
    c.sector(cx, cy, r + 2, r + 8, 110, 150, solid(c_white, 0.85));
  } else if (id == "lotavi") {  // a hero's mask
    // The mask hides the eyes already on the face, and the white ovals at the end open two holes
    // where they were. paint_costume_still then draws the eyes once more inside them.
    c.round_rect(cx - r * 0.92, cy - r * 0.42, cx + r * 0.92, cy + r * 0.12, r * 0.2, ink);
    c.round_rect(cx - r * 0.86, cy - r * 0.36, cx + r * 0.86, cy + r * 0.06, r * 0.16,
                 solid(pal::red));
    c.polygon({{cx + r * 0.86, cy - r * 0.2}, {cx + r * 1.3, cy - r * 0.4}, {cx + r * 1.2, cy}},
              solid(pal::red));
    for (int side : {-1, 1})
      c.ellipse(cx + side * r * 0.37, cy - r * 0.14, r * 0.22, r * 0.16, solid(c_white));
  } else if (id == "tovilo") {  // a pirate's bandana
    c.sector(cx, cy - r * 0.2, 0, r + 6, 0, 180, ink);
    c.sector(cx, cy - r * 0.2, 0, r + 2, 0, 180, solid(pal::red));
    // Pt holds fractions of r here, not a position: the dots keep their places on the cloth when
    // the head's size changes.
    for (Pt d : {Pt{-0.5, -0.55}, Pt{0, -0.85}, Pt{0.5, -0.55}, Pt{-0.2, -0.4}, Pt{0.25, -0.4}})
      c.circle(cx + d.x * r, cy + d.y * r, 5, solid(c_white));
    c.polygon({{cx + r * 0.9, cy - r * 0.3}, {cx + r * 1.5, cy - r * 0.6}, {cx + r * 1.35, cy}},
              solid(pal::red));
  } else if (id == "sareta") {  // a chef's toque
    const Color white = rgb(0xFA, 0xFA, 0xFA);
    c.round_rect(cx - r * 0.75, cy - r * 1.45, cx + r * 0.75, cy - r * 0.7, 8, ink);
    for (double ox : {-0.5, 0.0, 0.5}) c.circle(cx + ox * r, cy - r * 1.5, r * 0.38, ink);
    // A loop of its own, after the one for the ink: the puffs overlap, and the outline of one
    // would otherwise cut into the white of its neighbour. The white band that follows covers the
    // ink at their lower edges.
    for (double ox : {-0.5, 0.0, 0.5}) c.circle(cx + ox * r, cy - r * 1.5, r * 0.33, solid(white));
    c.round_rect(cx - r * 0.7, cy - r * 1.45, cx + r * 0.7, cy - r * 0.74, 6, solid(white));
    c.rect(cx - r * 0.7, cy - r * 0.9, cx + r * 0.7, cy - r * 0.84, solid(rgb(0xD0, 0xD0, 0xD8)));
  } else if (id == "gremido") {  // a dinosaur's hood with spikes
    const Color green = rgb(0x3D, 0xBA, 0x4E);
    // Painted before the face, whose own outline reaches r + 4 and covers the ring's inner edge,
    // so that the head seems to sit inside the hood.
    c.ring(cx, cy, r + 1, r + 14, ink);
    c.ring(cx, cy, r + 3, r + 11, solid(green));
    for (int i = 0; i < 5; ++i) {
      const double ang = (150 - i * 30) * kPi / 180, tip = r + (i == 2 ? 34 : 26);
      const double bx = cx + std::cos(ang) * (r + 10), by = cy - std::sin(ang) * (r + 10);
      const double tx = cx + std::cos(ang) * tip, ty = cy - std::sin(ang) * tip;
      // A vector 10 pixels long at right angles to the spike. Taken off and added at the base
      // point, it gives the two corners of a foot 20 pixels wide, whichever way the spike leans.
      const double nx = -std::sin(ang) * 10, ny = -std::cos(ang) * 10;
      c.polygon({{bx - nx, by - ny}, {tx, ty}, {bx + nx, by + ny}}, ink);
      // The orange spike has 0.7 of the width, and its tip is drawn back by 15 percent of the
      // length, which leaves the ink showing as a border.
      c.polygon({{bx - nx * 0.7, by - ny * 0.7},
                 {tx + (bx - tx) * 0.15, ty + (by - ty) * 0.15},
                 {bx + nx * 0.7, by + ny * 0.7}},
                solid(pal::orange));
    }
    for (int side : {-1, 1}) {
      const double ex = cx + side * r * 0.62, ey = cy - r * 0.95;
      c.circle(ex, ey, 10, ink);
      c.circle(ex, ey, 7, solid(c_white));
      c.circle(ex, ey + 1, 3.5, ink);
    }
  } else if (id == "voltrac") {  // a robot's helmet and antenna
    const Color metal = rgb(0x9A, 0xA7, 0xB8);
    const double hy = cy - r * 0.42;
    c.line(cx, hy - r - 6, cx, hy - r - 26, 5, ink);
    c.circle(cx, hy - r - 28, 9, ink);
    c.circle(cx, hy - r - 28, 6, solid(pal::red));
    c.sector(cx, hy, 0, r + 8, 0, 180, ink);
    c.sector(cx, hy, 0, r + 4, 0, 180, solid(metal));
    c.rect(cx - r - 4, hy - 6, cx + r + 4, hy, solid(shade(metal, -0.3)));
    for (int side : {-1, 1}) {
      c.circle(cx + side * (r + 6), cy, 11, ink);
      c.circle(cx + side * (r + 6), cy, 8, solid(shade(metal, -0.3)));
    }
  } else if (id == "zeblin") {  // the number 10 shirt's colours and a ball
    c.round_rect(cx - r * 0.95, cy - r * 0.78, cx + r * 0.95, cy - r * 0.56, 6, ink);
    c.round_rect(cx - r * 0.92, cy - r * 0.75, cx + r * 0.92, cy - r * 0.59, 5,
                 solid(rgb(0x1E, 0x9A, 0x4A)));
    const double bx = cx + r * 1.45, by = cy + r * 0.45, br = r * 0.42;
    c.circle(bx, by, br + 3, ink);
    c.circle(bx, by, br, solid(c_white));
    c.polygon(Canvas::star_points(bx, by, br * 0.42, br * 0.36, 5, 90), ink);
    for (int i = 0; i < 5; ++i) {
      const double ang = (90 + i * 72) * kPi / 180;
      // The five seams start at 90 degrees like the dark patch in the middle and go round by 72,
      // so each leaves one of its corners and ends at the ball's edge.
      c.line(bx + std::cos(ang) * br * 0.4, by - std::sin(ang) * br * 0.4, bx + std::cos(ang) * br,
             by - std::sin(ang) * br, 3, ink);
    }
  } else if (id == "astrene") {  // a wizard's hat and wand
    const Color purple = rgb(0x6A, 0x3F, 0xB5);
    c.polygon({{cx - r * 1.05, cy - r * 0.62},
               {cx + r * 0.2, cy - r * 2.05},
               {cx + r * 1.05, cy - r * 0.62}},
              ink);
    c.polygon({{cx - r * 0.95, cy - r * 0.68},
               {cx + r * 0.18, cy - r * 1.92},
               {cx + r * 0.95, cy - r * 0.68}},
              solid(purple));
    c.round_rect(cx - r * 1.15, cy - r * 0.78, cx + r * 1.15, cy - r * 0.56, 6, ink);
    c.round_rect(cx - r * 1.1, cy - r * 0.74, cx + r * 1.1, cy - r * 0.6, 5, solid(pal::gold));
    paint_star(c, cx - r * 0.1, cy - r * 1.15, 8, pal::gold, pal::gold_shade);
    c.line(cx + r * 1.05, cy + r * 0.9, cx + r * 1.5, cy + r * 0.1, 6, ink);
    c.line(cx + r * 1.05, cy + r * 0.9, cx + r * 1.5, cy + r * 0.1, 3,
           solid(rgb(0x7A, 0x4A, 0x24)));
    paint_star(c, cx + r * 1.55, cy, 14, pal::gold, pal::gold_shade);
  }
}

// Headgear drawn under the face (hoods and bubbles go round it, hats over it).
bool gear_behind(const std::string& id) { return id == "gremido"; }

// which chooses the caption and the expression together: 0 has happy eyes and a toothy grin, 1 a
// wink and a plain smile.
void paint_costume_still(Canvas& c, const Still& s, int which) {
  paint_bubble(c, s.fundo, s.texto[which], s.faixa);
  // Tall hats need room above the face: it sits lower under them.
  const bool tall = std::string(s.id) == "sareta" || std::string(s.id) == "astrene" ||
                    std::string(s.id) == "bremil" || std::string(s.id) == "voltrac" ||
                    std::string(s.id) == "gremido";
  const bool hood = std::string(s.id) == "gremido";
  // gremido is in both groups, so hood has to be asked before tall. It gets the small head at 158,
  // the four tall hats the same size at 166, and the rest a head of 50 at 152.
  const double r = tall ? 44 : 50, cx = kW / 2.0, cy = hood ? 158 : tall ? 166 : 152;
  // This test and its opposite below make sure the headgear is painted once, on one side of the
  // face or the other. Only the dinosaur's hood goes behind; the astronaut's glass is see-through
  // and goes in front.
  if (gear_behind(s.id)) headgear(c, s.id, cx, cy, r);
  face(c, cx, cy, r);
  eyes(c, cx, cy, r, which ? Olhos::piscando : Olhos::felizes, false);
  mouth(c, cx, cy, r, which ? Boca::sorriso : Boca::dentes, 0.5);
  if (!gear_behind(s.id)) headgear(c, s.id, cx, cy, r);
  // The mask has just covered the first pair of eyes. The same expression is drawn again, on top
  // of its white holes.
  if (std::string(s.id) == "lotavi")
    eyes(c, cx, cy, r, which ? Olhos::piscando : Olhos::felizes, false);
}

// Positions are shares of w and h, which lets the 124 by 100 and the 120 by 112 buttons use one
// drawing. lively puts a star in the bubble in place of the three dots.
void paint_bubble_icon(Canvas& c, int w, int h, Color col, bool lively) {
  paint_button(c, 0, 0, w, h, col, "");
  c.round_rect(w * 0.22, h * 0.2, w * 0.78, h * 0.66, 14, solid(c_white));
  c.polygon({{w * 0.32, h * 0.62}, {w * 0.46, h * 0.62}, {w * 0.28, h * 0.82}}, solid(c_white));
  if (lively) {
    paint_star(c, w * 0.5, h * 0.43, h * 0.14, pal::gold, pal::gold_shade);
  } else {
    for (int i = 0; i < 3; ++i) c.circle(w * (0.38 + 0.12 * i), h * 0.43, h * 0.045, solid(kInk));
  }
}

// A little figure with raised arms: the body emotes' picker.
void paint_figure_icon(Canvas& c, int w, int h, Color col) {
  paint_button(c, 0, 0, w, h, col, "");
  // Lengths below are written for a button 100 high, and s carries them over to other heights. The
  // width does no more than centre the figure.
  const double cx = w * 0.5, cy = h * 0.5, s = h / 100.0;
  const Color pele = make_color_rgb(0xFF, 0xD5, 0xB0);
  for (int side : {-1, 1}) {
    // Each limb is an ink line with a narrower one on top, which leaves an outline of 3 units.
    // Limbs come before the body, so the shirt covers the ends where they meet it.
    c.line(cx + side * 9 * s, cy - 4 * s, cx + side * 26 * s, cy - 24 * s, 13 * s, solid(kInk));
    c.line(cx + side * 9 * s, cy - 4 * s, cx + side * 26 * s, cy - 24 * s, 7 * s, solid(pele));
    c.line(cx + side * 6 * s, cy + 14 * s, cx + side * 16 * s, cy + 34 * s, 13 * s, solid(kInk));
    c.line(cx + side * 6 * s, cy + 14 * s, cx + side * 16 * s, cy + 34 * s, 7 * s,
           solid(pal::stage_blue));
  }
  c.round_rect(cx - 13 * s, cy - 10 * s, cx + 13 * s, cy + 18 * s, 8 * s, solid(kInk));
  c.round_rect(cx - 10 * s, cy - 7 * s, cx + 10 * s, cy + 15 * s, 6 * s, solid(pal::red));
  c.circle(cx, cy - 22 * s, 13 * s, solid(kInk));
  c.circle(cx, cy - 22 * s, 10 * s, solid(pele));
  paint_star(c, cx + 30 * s, cy - 32 * s, 9 * s, pal::gold, pal::gold_shade);
  paint_star(c, cx - 31 * s, cy - 30 * s, 6 * s, pal::gold, pal::gold_shade);
}

}  // namespace

// faixa is the tile's price band and also its frame number in spr_box_taunt_msg. The band
// kFaixaComprada stands for a message already owned: it gets a green trim and a tick, and the
// early return leaves out the price label.
void paint_taunt_tile(Canvas& c, int faixa, int preco) {
  const bool owned = faixa == kFaixaComprada;
  paint_panel(c, 4, 4, 247, 232, owned ? pal::green : pal::stage_violet, true);
  if (owned) {
    c.circle(220, 205, 22, solid(kInk));
    c.circle(220, 205, 18, solid(pal::green));
    c.line(209, 205, 217, 214, 6, solid(c_white));
    c.line(217, 214, 232, 196, 6, solid(c_white));
    return;
  }
  c.round_rect(150, 196, 244, 232, 16, solid(kInk));
  c.round_rect(153, 199, 241, 229, 13, vgrad(pal::gold, pal::gold_shade, 199, 229));
  paint_coin(c, 170, 214, 12, true);
  Label l;
  l.size = 22;
  l.halign = HAlign::left;
  l.outline = 2;
  // The text is aligned left from 186, just past the coin, whose edge is at 182, so a longer price
  // grows to the right and not over it.
  c.text(186, 214, std::to_string(preco), l);
}

void register_taunt_art() {
  for (const Adesivo& a : kAdesivos) {
    // The result may be null. Both uses of m test for that, and a sticker without a message gets 8
    // frames and, unless its name is singled out below, the default origin.
    const TauntMsg* m = taunt_msg(a.nome);
    const int n = m && m->animada ? 16 : 8;
    SpriteDef d;
    d.name = std::string("spr_msg_") + a.nome;
    d.width = kW;
    d.height = kH;
    d.frames = n;
    d.paint_ahead = false;
    // The painter is stored in the definition and may run after this loop has moved on, so the row
    // and its frame count are captured by value. A reference to n would outlive it.
    d.paint = [a, n](Canvas& c, int f) { paint_sticker(c, a, f, n); };
    // The pictures stand at their own offsets in a tile and in a speech box:
    // the crying one further left and lower than the rest, the cheering one
    // lower, the animated set further right. Their origins bring them back in
    // line, inside the tile's trim and off its price.
    const std::string nome = a.nome;
    // The two names are asked before the animated flag, so these stickers keep their own offsets
    // even if they are animated. A positive origin moves the picture left or up and a negative one
    // right or down: this one shifts 40 right and 43 up.
    if (nome == "choro") {
      d.xorig = -40;
      d.yorig = 43;
    } else if (nome == "arrasou") {
      d.yorig = 37;
    } else if (m && m->animada) {
      d.xorig = 37;
    }
    sprite_register(d);
  }
  for (const Conjunto& s : conjuntos()) {
    // Starts at the first row, so a set that has no pictures of its own still gets two sprites
    // under its own name, with the first row's art.
    const Still* still = &kStills[0];
    for (const Still& k : kStills)
      if (std::string(k.id) == s.id) still = &k;
    for (int which = 0; which < 2; ++which) {
      SpriteDef d;
      d.name = std::string("spr_msg_") + s.id + "_" + std::to_string(which);
      d.width = kW;
      d.height = kH;
      d.frames = 1;
      d.paint_ahead = false;
      // The pointer is copied and leads into the static table, so it is still good when the
      // picture is painted later.
      d.paint = [still, which](Canvas& c, int) { paint_costume_still(c, *still, which); };
      sprite_register(d);
    }
  }
  // One frame per price band, eleven in all. The frame number goes to preco_msg for the price and
  // to the tile as its band, so adding a band means raising this count.
  sprite_register("spr_box_taunt_msg", 255, 240, 11, 0, 0,
                  [](Canvas& c, int f) { paint_taunt_tile(c, f, preco_msg(f)); });
  sprite_register("spr_box_taunt_grande", 1366, 768, 1, 0, 0,
                  [](Canvas& c, int) { c.rect(0, 0, 1366, 768, solid(kInk, 0.72)); });
  // On the menu the shop is a page of its own: a dimmed stage of its own, whole,
  // that nothing of the menu reads through.
  sprite_register("spr_box_taunt_pagina", 1366, 768, 1, 0, 0, [](Canvas& c, int) {
    paint_stage(c);
    c.fill(solid(kInk, 0.5));
  });
  // The size is written twice on these buttons, once for the sprite and once for its painter,
  // which scales by it. Change the two together or the drawing no longer fills its frame.
  sprite_register("spr_mensagem_box", 124, 100, 1, 0, 0,
                  [](Canvas& c, int) { paint_bubble_icon(c, 124, 100, pal::stage_blue, false); });
  sprite_register("spr_mensagem_novo_box", 124, 100, 1, 0, 0,
                  [](Canvas& c, int) { paint_bubble_icon(c, 124, 100, pal::orange, true); });
  sprite_register("spr_taunt_box", 124, 100, 1, 0, 0, [](Canvas& c, int) {
    paint_figure_icon(c, 124, 100, make_color_rgb(0x2E, 0xBD, 0x59));
  });
  // A little shorter than wide: the menu's avatar stands right under it.
  sprite_register("spr_btn_anim_msg", 120, 112, 1, 0, 0, [](Canvas& c, int) {
    paint_bubble_icon(c, 120, 112, make_color_rgb(0xFF, 0x5C, 0xA8), true);
  });
  sprite_register("spr_btn_ver_animacao", 260, 76, 1, 0, 0,
                  [](Canvas& c, int) { paint_button(c, 0, 0, 260, 76, pal::orange, "ANIMAÇÕES"); });
  sprite_register("spr_btn_ver_msg", 260, 76, 1, 0, 0, [](Canvas& c, int) {
    paint_button(c, 0, 0, 260, 76, pal::stage_blue, "MENSAGENS");
  });
  sprite_register("spr_btn_ver_emotes", 260, 76, 1, 0, 0, [](Canvas& c, int) {
    paint_button(c, 0, 0, 260, 76, make_color_rgb(0x2E, 0xBD, 0x59), "EMOTES");
  });
  // The speech box itself shows nothing: each message brings its own bubble.
  sprite_register("spr_box_msg_taunt", 330, 240, 1, 0, 0, [](Canvas&, int) {});
}

}  // namespace velmora
