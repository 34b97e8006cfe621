#pragma once
// The painters every family of the wardrobe shares: the kit's greys, a hash
// for recipes, an exact polygon fill with the kit's outline, and the prints
// laid over the plain cloth.
#include <cstdint>
#include <functional>
#include <vector>

#include "avatar/figure_kit.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora::wardrobe {

// The kit's greys, and a deeper one for prints and emblems.
const Color kB = kit::base, kS = kit::shade, kO = kit::outline;
const Color kM = make_color_rgb(0x8E, 0x8E, 0x8E);
const Color kW = c_white;

unsigned mix(unsigned x);

// Straight-alpha "over" of one colour into a pixel.
void over(std::uint32_t& v, Color col, double a);
// Composites a layer of the same size over an image.
void sobrepor(Canvas& dst, const Canvas& src);
// A filled polygon by scanlines (four sub-rows a pixel, exact spans across),
// far cheaper than a distance field over the whole box for the many shapes
// of a wardrobe.
void preencher(Canvas& c, const std::vector<Pt>& q, Color col, double alpha);
// A shape with the kit's outline: round-capped strokes along the edges, then
// the fill over their inner half.
void forma(Pen& p, const std::vector<Pt>& pts, Color fill, double ow = 2.5, double alpha = 1);

// The figure's coordinates of a sprite pixel's centre.
struct Mapa {
  double s, bx, by;
};
Mapa mapa(Pen& p);

double cobertura(double d, double s);

// Prints a pattern over the garment's plain cloth only (the base grey), so
// outlines, shading and details painted before stay as they are.
using Motivo = std::function<double(double x, double y, double s)>;
void estampar(Pen& p, const Motivo& m, Color ink);
Motivo listras(double period, double width, double slope);
Motivo listras_verticais(double period, double width);
Motivo bolinhas(double period, double r);
Motivo xadrez(double period, double width);

std::vector<Pt> coracao(double cx, double cy, double r);
void heart(Pen& p, double cx, double cy, double r, Color fill, double ow = 2);
// A small four-point glint.
void brilho(Pen& p, double x, double y, double r, Color c = kW);
void pontilhado(Pen& p, double x1, double y1, double x2, double y2, Color c, double w = 1.5);

// The tintable items are painted in the kit's greys, then multiplied by a
// light natural tone: untinted they read as cloth, denim or leather, and as
// every channel of a tone stays high, the palette's multiply still gives its
// own colour, with the shading and prints kept.
void tingir(Canvas& c, Color tom);
// Paints into a clear layer of the image's size, tones it and lays it over
// the image: a second material (a sole, a trim) on one item.
void em_tom(Pen& p, Color tom, const std::function<void(Pen&)>& paint);

namespace tom {
constexpr Color jeans = make_color_rgb(0xD4, 0xDE, 0xF0);
constexpr Color jeans_claro = make_color_rgb(0xE0, 0xE8, 0xF8);
constexpr Color caqui = make_color_rgb(0xF2, 0xEC, 0xE0);
constexpr Color oliva = make_color_rgb(0xE4, 0xEA, 0xDC);
constexpr Color ardosia = make_color_rgb(0xDC, 0xE2, 0xEE);
constexpr Color creme = make_color_rgb(0xFA, 0xF4, 0xE8);
constexpr Color manteiga = make_color_rgb(0xFA, 0xF6, 0xE8);
constexpr Color ceu = make_color_rgb(0xE0, 0xEC, 0xFA);
constexpr Color menta = make_color_rgb(0xDC, 0xF2, 0xE6);
constexpr Color rosa = make_color_rgb(0xF8, 0xEA, 0xF0);
constexpr Color lilas = make_color_rgb(0xE6, 0xDE, 0xF8);
constexpr Color coral = make_color_rgb(0xFA, 0xEA, 0xE4);
constexpr Color couro = make_color_rgb(0xEE, 0xE2, 0xD4);
constexpr Color caramelo = make_color_rgb(0xF4, 0xEA, 0xDC);
constexpr Color borracha = make_color_rgb(0xF2, 0xEC, 0xE0);
}  // namespace tom

}  // namespace velmora::wardrobe
