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
const Color kFace = make_color_rgb(0xFF, 0xD5, 0x4A);

enum class Olhos { abertos, felizes, fechados, cruz, oculos, coracoes, piscando, arregalados };
enum class Boca { sorriso, aberta, triste, o, reta, zigue, beijo, dentes };
enum class Movimento { pulo, pulso, balanco, piscar, coracoes, lagrimas, tremer, girar };

struct Adesivo {
  const char* nome;
  const char* texto;
  Color fundo;
  Olhos olhos;
  Boca boca;
  Movimento mov;
};

const Adesivo kAdesivos[] = {
    {"sorte", "BOA SORTE!", make_color_rgb(0x2E, 0xBD, 0x59), Olhos::felizes, Boca::sorriso,
     Movimento::pulo},
    {"bom_jogo", "BOM JOGO!", make_color_rgb(0x21, 0x9A, 0xE8), Olhos::abertos, Boca::sorriso,
     Movimento::balanco},
    {"muito_bem", "MUITO BEM!", make_color_rgb(0x2E, 0xBD, 0x59), Olhos::felizes, Boca::dentes,
     Movimento::pulso},
    {"parabens", "PARABÉNS!", make_color_rgb(0xFF, 0x8A, 0x00), Olhos::felizes, Boca::aberta,
     Movimento::pulo},
    {"fenvira", "FÉ NA VIRADA!", make_color_rgb(0x7B, 0x3F, 0xE4), Olhos::abertos, Boca::reta,
     Movimento::balanco},
    {"arrasou", "ARRASOU!", make_color_rgb(0xE5, 0x39, 0x35), Olhos::arregalados, Boca::aberta,
     Movimento::pulso},
    {"beijo", "BEIJO!", make_color_rgb(0xFF, 0x5C, 0xA8), Olhos::piscando, Boca::beijo,
     Movimento::coracoes},
    {"uau", "UAU!", make_color_rgb(0x21, 0xC7, 0xE8), Olhos::arregalados, Boca::o,
     Movimento::pulso},
    {"coracao", "AMEI!", make_color_rgb(0xFF, 0x5C, 0xA8), Olhos::coracoes, Boca::sorriso,
     Movimento::coracoes},
    {"doido", "DOIDO!", make_color_rgb(0x9C, 0xCC, 0x2E), Olhos::cruz, Boca::zigue,
     Movimento::girar},
    {"nao", "NÃO!", make_color_rgb(0xE5, 0x39, 0x35), Olhos::abertos, Boca::triste,
     Movimento::tremer},
    {"sim", "SIM!", make_color_rgb(0x2E, 0xBD, 0x59), Olhos::felizes, Boca::dentes,
     Movimento::pulo},
    {"bravo", "GRRR!", make_color_rgb(0xC6, 0x28, 0x28), Olhos::fechados, Boca::zigue,
     Movimento::tremer},
    {"choro", "BUÁÁ!", make_color_rgb(0x3F, 0x6F, 0xE4), Olhos::fechados, Boca::triste,
     Movimento::lagrimas},
    {"belo_visual", "BELO VISUAL!", make_color_rgb(0xFF, 0xC9, 0x28), Olhos::piscando,
     Boca::sorriso, Movimento::piscar},
    {"mix", "TUDO JUNTO!", make_color_rgb(0x7B, 0x3F, 0xE4), Olhos::felizes, Boca::aberta,
     Movimento::girar},
    {"chorinho", "SNIF...", make_color_rgb(0x3F, 0x6F, 0xE4), Olhos::fechados, Boca::triste,
     Movimento::lagrimas},
    {"malvado", "HE HE HE", make_color_rgb(0x5B, 0x2A, 0x86), Olhos::fechados, Boca::dentes,
     Movimento::tremer},
    {"champagne", "VIVA!", make_color_rgb(0xFF, 0x8A, 0x00), Olhos::felizes, Boca::aberta,
     Movimento::coracoes},
    {"dormindo", "ZZZ...", make_color_rgb(0x2B, 0x3A, 0x8C), Olhos::fechados, Boca::o,
     Movimento::balanco},
    {"quieto", "SHHH!", make_color_rgb(0x60, 0x7D, 0x8B), Olhos::abertos, Boca::reta,
     Movimento::pulso},
    {"rindo", "KKKKK", make_color_rgb(0xFF, 0xC9, 0x28), Olhos::felizes, Boca::dentes,
     Movimento::tremer},
    {"gangsta", "SOU FERA", make_color_rgb(0x26, 0x26, 0x33), Olhos::oculos, Boca::sorriso,
     Movimento::pulo},
    {"xingando", "@$!*&", make_color_rgb(0xC6, 0x28, 0x28), Olhos::cruz, Boca::zigue,
     Movimento::tremer},
    {"facepalm", "AFF...", make_color_rgb(0x60, 0x7D, 0x8B), Olhos::fechados, Boca::reta,
     Movimento::balanco},
    {"foto", "CLIQUE!", make_color_rgb(0x21, 0x9A, 0xE8), Olhos::piscando, Boca::sorriso,
     Movimento::piscar},
    {"medo", "SOCORRO!", make_color_rgb(0x7B, 0x3F, 0xE4), Olhos::arregalados, Boca::o,
     Movimento::tremer},
    {"desacredito", "NÃO ACREDITO!", make_color_rgb(0xFF, 0x8A, 0x00), Olhos::arregalados,
     Boca::aberta, Movimento::balanco},
    {"piscando", "PISCADINHA", make_color_rgb(0xFF, 0x5C, 0xA8), Olhos::piscando, Boca::sorriso,
     Movimento::piscar},
};

constexpr int kW = 340, kH = 260;

void heart(Canvas& c, double cx, double cy, double s, Color col) {
  c.circle(cx - s * 0.5, cy - s * 0.2, s * 0.55, solid(col));
  c.circle(cx + s * 0.5, cy - s * 0.2, s * 0.55, solid(col));
  c.polygon({{cx - s * 1.02, cy}, {cx + s * 1.02, cy}, {cx, cy + s * 1.2}}, solid(col));
}

void eyes(Canvas& c, double cx, double cy, double r, Olhos o, bool blink) {
  for (int side : {-1, 1}) {
    const double ex = cx + side * r * 0.38, ey = cy - r * 0.18;
    Olhos k = o;
    if (blink) k = Olhos::fechados;
    if (o == Olhos::piscando) k = side == 1 ? Olhos::fechados : Olhos::abertos;
    switch (k) {
      case Olhos::abertos:
      case Olhos::piscando:
        c.ellipse(ex, ey, r * 0.12, r * 0.17, solid(kInk));
        c.circle(ex + r * 0.04, ey - r * 0.06, r * 0.045, solid(c_white));
        break;
      case Olhos::arregalados:
        c.circle(ex, ey, r * 0.2, solid(kInk));
        c.circle(ex, ey, r * 0.16, solid(c_white));
        c.circle(ex, ey, r * 0.08, solid(kInk));
        break;
      case Olhos::felizes:
        c.sector(ex, ey + r * 0.06, r * 0.1, r * 0.17, kPi, 2 * kPi, solid(kInk));
        break;
      case Olhos::fechados:
        c.line(ex - r * 0.15, ey, ex + r * 0.15, ey, r * 0.07, solid(kInk));
        break;
      case Olhos::cruz:
        c.line(ex - r * 0.12, ey - r * 0.12, ex + r * 0.12, ey + r * 0.12, r * 0.07, solid(kInk));
        c.line(ex - r * 0.12, ey + r * 0.12, ex + r * 0.12, ey - r * 0.12, r * 0.07, solid(kInk));
        break;
      case Olhos::coracoes:
        heart(c, ex, ey, r * 0.14, pal::red);
        break;
      case Olhos::oculos:
        break;
    }
  }
  if (o == Olhos::oculos && !blink) {
    c.round_rect(cx - r * 0.7, cy - r * 0.34, cx - r * 0.06, cy + r * 0.02, r * 0.1, solid(kInk));
    c.round_rect(cx + r * 0.06, cy - r * 0.34, cx + r * 0.7, cy + r * 0.02, r * 0.1, solid(kInk));
    c.line(cx - r * 0.1, cy - r * 0.26, cx + r * 0.1, cy - r * 0.26, r * 0.06, solid(kInk));
    c.line(cx - r * 0.55, cy - r * 0.26, cx - r * 0.35, cy - r * 0.26, r * 0.05, solid(c_white));
  }
}

void mouth(Canvas& c, double cx, double cy, double r, Boca b, double open) {
  const double my = cy + r * 0.38;
  switch (b) {
    case Boca::sorriso:
      c.sector(cx, my - r * 0.1, r * 0.26, r * 0.34, 0.15 * kPi, 0.85 * kPi, solid(kInk));
      break;
    case Boca::aberta:
      c.ellipse(cx, my, r * 0.3, r * (0.14 + 0.1 * open), solid(kInk));
      c.ellipse(cx, my + r * 0.08, r * 0.16, r * 0.07, solid(make_color_rgb(0xFF, 0x6B, 0x6B)));
      break;
    case Boca::triste:
      c.sector(cx, my + r * 0.22, r * 0.2, r * 0.28, 1.15 * kPi, 1.85 * kPi, solid(kInk));
      break;
    case Boca::o:
      c.ellipse(cx, my, r * (0.1 + 0.04 * open), r * (0.13 + 0.05 * open), solid(kInk));
      break;
    case Boca::reta:
      c.line(cx - r * 0.22, my, cx + r * 0.22, my, r * 0.07, solid(kInk));
      break;
    case Boca::zigue:
      c.polygon_outline({{cx - r * 0.3, my},
                         {cx - r * 0.15, my - r * 0.08},
                         {cx, my},
                         {cx + r * 0.15, my - r * 0.08},
                         {cx + r * 0.3, my}},
                        r * 0.06, solid(kInk));
      break;
    case Boca::beijo:
      heart(c, cx + r * 0.05, my - r * 0.02, r * 0.1, pal::red);
      break;
    case Boca::dentes:
      c.sector(cx, my - r * 0.12, 0, r * 0.34, 0.05 * kPi, 0.95 * kPi, solid(kInk));
      c.rect(cx - r * 0.26, my - r * 0.1, cx + r * 0.26, my - r * 0.02, solid(c_white));
      break;
  }
}

void paint_sticker(Canvas& c, const Adesivo& a, int f, int n) {
  const double t = double(f) / n, w = 2 * kPi * t;
  double dx = 0, dy = 0, k = 1, open = 0.5 + 0.5 * std::sin(w);
  bool blink = false;
  switch (a.mov) {
    case Movimento::pulo:
      dy = -12 * std::fabs(std::sin(w));
      break;
    case Movimento::pulso:
      k = 1 + 0.06 * std::sin(w);
      break;
    case Movimento::balanco:
      dx = 8 * std::sin(w);
      break;
    case Movimento::piscar:
      blink = f % (n / 2 > 0 ? n / 2 : 1) == 0;
      break;
    case Movimento::tremer:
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
  // The bubble with its tail.
  c.round_rect(6, 6, kW - 6, kH - 40, 34, solid(kInk));
  c.polygon({{60, kH - 46}, {110, kH - 46}, {50, kH - 6}}, solid(kInk));
  c.round_rect(12, 12, kW - 12, kH - 46, 28, vgrad(c_white, shade(a.fundo, 0.75), 12, kH - 46));
  c.polygon({{66, kH - 50}, {104, kH - 50}, {58, kH - 16}}, solid(shade(a.fundo, 0.75)));
  // Caption on a band of the sticker's colour.
  c.round_rect(22, 22, kW - 22, 82, 18, vgrad(shade(a.fundo, 0.25), shade(a.fundo, -0.2), 22, 82));
  Label l;
  l.size = 34;
  l.max_width = kW - 60;
  l.outline = 3;
  c.text(kW / 2.0, 52, a.texto, l);
  // The face.
  const double cx = kW / 2.0 + dx, cy = 150 + dy, r = 52 * k;
  c.circle(cx, cy, r + 4, solid(kInk));
  c.circle(cx, cy, r, vgrad(shade(kFace, 0.4), shade(kFace, -0.1), cy - r, cy + r));
  eyes(c, cx, cy, r, a.olhos, blink);
  mouth(c, cx, cy, r, a.boca, open);
  // Extras by motion.
  if (a.mov == Movimento::coracoes)
    for (int i = 0; i < 3; ++i) {
      const double ph = std::fmod(t + i / 3.0, 1.0);
      heart(c, cx + 80 + i * 12 - 40 * i * (i == 1), cy + 20 - 90 * ph, 9 + 4 * i, pal::red);
    }
  if (a.mov == Movimento::lagrimas)
    for (int side : {-1, 1}) {
      const double ph = std::fmod(t + (side > 0 ? 0.5 : 0), 1.0);
      c.ellipse(cx + side * r * 0.4, cy + r * (0.05 + 0.7 * ph), 6, 9,
                solid(make_color_rgb(0x6E, 0xC6, 0xFF)));
    }
  if (std::string(a.nome) == "dormindo") {
    Label z;
    z.size = 22 + 6 * int(t * 3);
    z.color = c_white;
    c.text(cx + r + 26, cy - r + 10 - 20 * t, "z", z);
  }
  if (std::string(a.nome) == "champagne")
    for (int i = 0; i < 8; ++i) {
      const double ang = i * kPi / 4 + w * 0.2, rr = r + 16 + 14 * t;
      const Color col = i % 2 ? pal::gold : pal::cyan;
      c.rect(cx + std::cos(ang) * rr - 4, cy + std::sin(ang) * rr - 4, cx + std::cos(ang) * rr + 4,
             cy + std::sin(ang) * rr + 4, solid(col));
    }
}

// Costume stills: the set's colours, a caption of the set's mood.
void paint_costume_still(Canvas& c, int idx, int which) {
  static const char* kTexto[2] = {"OLHA O TRAJE!", "ESTOU NO ESTILO!"};
  static const Color kBase[] = {make_color_rgb(0x9A, 0xA0, 0xA8), make_color_rgb(0xEC, 0xEF, 0xF1),
                                make_color_rgb(0xE5, 0x39, 0x35), make_color_rgb(0xE5, 0x39, 0x35),
                                make_color_rgb(0xF5, 0xF5, 0xF5), make_color_rgb(0x2E, 0xBD, 0x59),
                                make_color_rgb(0x90, 0xA4, 0xAE), make_color_rgb(0xFF, 0xC9, 0x28),
                                make_color_rgb(0x7B, 0x3F, 0xE4)};
  const Color base = kBase[idx % 9];
  c.round_rect(6, 6, kW - 6, kH - 40, 34, solid(kInk));
  c.polygon({{60, kH - 46}, {110, kH - 46}, {50, kH - 6}}, solid(kInk));
  c.round_rect(12, 12, kW - 12, kH - 46, 28, vgrad(c_white, shade(base, 0.7), 12, kH - 46));
  c.round_rect(22, 22, kW - 22, 82, 18, vgrad(shade(base, 0.2), shade(base, -0.25), 22, 82));
  Label l;
  l.size = 30;
  l.max_width = kW - 60;
  c.text(kW / 2.0, 52, kTexto[which], l);
  const double cx = kW / 2.0, cy = 150;
  paint_star(c, cx - 90, cy, 26, base, shade(base, -0.4));
  paint_star(c, cx + 90, cy, 26, base, shade(base, -0.4));
  c.circle(cx, cy, 56, solid(kInk));
  c.circle(cx, cy, 52, vgrad(shade(kFace, 0.4), shade(kFace, -0.1), cy - 52, cy + 52));
  eyes(c, cx, cy, 52, which ? Olhos::piscando : Olhos::felizes, false);
  mouth(c, cx, cy, 52, Boca::dentes, 0.5);
}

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
  const double cx = w * 0.5, cy = h * 0.5, s = h / 100.0;
  const Color pele = make_color_rgb(0xFF, 0xD5, 0xB0);
  for (int side : {-1, 1}) {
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
  c.text(186, 214, std::to_string(preco), l);
}

void register_taunt_art() {
  for (const Adesivo& a : kAdesivos) {
    const TauntMsg* m = taunt_msg(a.nome);
    const int n = m && m->animada ? 16 : 8;
    SpriteDef d;
    d.name = std::string("spr_msg_") + a.nome;
    d.width = kW;
    d.height = kH;
    d.frames = n;
    d.paint_ahead = false;
    d.paint = [a, n](Canvas& c, int f) { paint_sticker(c, a, f, n); };
    sprite_register(d);
  }
  int idx = 0;
  for (const Conjunto& s : conjuntos()) {
    for (int which = 0; which < 2; ++which) {
      SpriteDef d;
      d.name = std::string("spr_msg_") + s.id + "_" + std::to_string(which);
      d.width = kW;
      d.height = kH;
      d.frames = 1;
      d.paint_ahead = false;
      d.paint = [idx, which](Canvas& c, int) { paint_costume_still(c, idx, which); };
      sprite_register(d);
    }
    ++idx;
  }
  sprite_register("spr_box_taunt_msg", 255, 240, 11, 0, 0,
                  [](Canvas& c, int f) { paint_taunt_tile(c, f, preco_msg(f)); });
  sprite_register("spr_box_taunt_grande", 1366, 768, 1, 0, 0,
                  [](Canvas& c, int) { c.rect(0, 0, 1366, 768, solid(kInk, 0.72)); });
  sprite_register("spr_mensagem_box", 124, 100, 1, 0, 0,
                  [](Canvas& c, int) { paint_bubble_icon(c, 124, 100, pal::stage_blue, false); });
  sprite_register("spr_mensagem_novo_box", 124, 100, 1, 0, 0,
                  [](Canvas& c, int) { paint_bubble_icon(c, 124, 100, pal::orange, true); });
  sprite_register("spr_taunt_box", 124, 100, 1, 0, 0, [](Canvas& c, int) {
    paint_figure_icon(c, 124, 100, make_color_rgb(0x2E, 0xBD, 0x59));
  });
  sprite_register("spr_btn_anim_msg", 120, 120, 1, 0, 0, [](Canvas& c, int) {
    paint_bubble_icon(c, 120, 120, make_color_rgb(0xFF, 0x5C, 0xA8), true);
  });
  sprite_register("spr_btn_ver_animacao", 260, 76, 1, 0, 0,
                  [](Canvas& c, int) { paint_button(c, 0, 0, 260, 76, pal::orange, "ANIMAÇÕES"); });
  sprite_register("spr_btn_ver_msg", 260, 76, 1, 0, 0, [](Canvas& c, int) {
    paint_button(c, 0, 0, 260, 76, pal::stage_blue, "MENSAGENS");
  });
  sprite_register("spr_btn_ver_emotes", 260, 76, 1, 0, 0, [](Canvas& c, int) {
    paint_button(c, 0, 0, 260, 76, make_color_rgb(0x2E, 0xBD, 0x59), "EMOTES");
  });
  sprite_register("spr_box_msg_taunt", 330, 240, 1, 0, 0,
                  [](Canvas& c, int) { c.round_rect(4, 4, 326, 236, 30, solid(kInk, 0.35)); });
}

}  // namespace velmora
