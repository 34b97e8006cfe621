// The dress-up screens' pictures, in the game's art kit.
#include "avatar/editor.h"
#include "avatar/figure_kit.h"
#include "platform/canvas.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

constexpr Color kRosa = make_color_rgb(0xC8, 0x3A, 0x9A);
constexpr Color kTinta = make_color_rgb(0x1A, 0x10, 0x33);

Label rotulo(int size, Color cor, HAlign h = HAlign::center) {
  Label l;
  l.size = size;
  l.color = cor;
  l.outline = 0;
  l.halign = h;
  return l;
}

// Both side panels stand whole on the screen, their rims inside it.
void painel_esquerdo(Canvas& c, Color base) {
  paint_panel(c, 2, 0, 302, 768, base, true);
  // The accessory area's heading, above the first row of tiles.
  paint_label(c, 153, 276, "ACESSÓRIOS", 24, 280);
}

// Drawn from (1040, 0), it reaches kDirAlem further left, so that the girl's
// second row of top accessories (from x 1046) lies inside its rim.
constexpr int kDirAlem = 12;
void painel_direito(Canvas& c, Color base) {
  paint_panel(c, 2, 0, 322 + kDirAlem, 768, base, true);
}

// A round dark key with a light arrow; the tint while pressed turns the arrow yellow.
void seta(Canvas& c, Dir d) {
  c.round_rect(0, 2, 52, 40, 12, solid(kTinta, 0.5));
  c.round_rect(0, 0, 52, 38, 12, solid(kTinta));
  c.round_rect(3, 3, 49, 35, 10,
               vgrad(make_color_rgb(0x4A, 0x2C, 0xA8), make_color_rgb(0x2A, 0x16, 0x6C), 3, 35));
  const Color luz = make_color_rgb(0xF4, 0xF4, 0xF8);
  if (d == Dir::right)
    c.polygon({{17, 8}, {38, 19}, {17, 30}}, solid(luz));
  else
    c.polygon({{35, 8}, {14, 19}, {35, 30}}, solid(luz));
}

// The tile's face starts kTileTopo down its box: a tile of the top row (at
// y 0, so that the markers at y 4 to 8 lie on it) stays under the panel's rim.
void tile(Canvas& c, int frame) {
  const double t = kTileTopo;
  c.round_rect(0, t + 2, kTileW, kTileH, 10, solid(kTinta, 0.45));
  c.round_rect(0, t, kTileW, kTileH - 2, 10, solid(kTinta));
  Color top = frame ? make_color_rgb(0xFF, 0xF1, 0xB0) : c_white;
  Color bottom = frame ? make_color_rgb(0xF2, 0xD4, 0x60) : make_color_rgb(0xDD, 0xE2, 0xEE);
  c.round_rect(3, t + 3, kTileW - 3, kTileH - 5, 8, vgrad(top, bottom, t + 3, kTileH - 5));
}

void etiqueta_preco(Canvas& c) {
  c.round_rect(2, 4, 124, 40, 18, solid(kTinta, 0.45));
  c.round_rect(0, 0, 120, 36, 18, solid(kTinta));
  c.round_rect(3, 3, 117, 33, 15, vgrad(make_color_rgb(0xFF, 0xF6, 0xD0), pal::gold, 3, 33));
  paint_coin(c, 26, 18, 13);
}

// The coins and the running total: labels on the left, white wells under
// the numbers the controller writes from (1280, 490) and (1280, 534), the box
// standing at (1048, 474). Each well holds its number's whole height (its ink
// runs from 5 to 41 pixels below its spot), the two a little apart.
constexpr int kMoedasW = 300, kMoedasH = 116;
void caixa_moedas(Canvas& c) {
  paint_panel(c, 0, 0, kMoedasW, kMoedasH, pal::stage_violet, true);
  for (double y : {16.0, 60.0}) c.round_rect(172, y, 292, y + 43, 10, solid(c_white));
  paint_coin(c, 28, 38, 15, true);
  c.text(50, 38, "MOEDAS", rotulo(22, c_white, HAlign::left));
  c.text(50, 82, "TOTAL", rotulo(22, pal::gold, HAlign::left));
}

void marca_remove(Canvas& c) {
  c.circle(15, 16, 14, solid(kTinta, 0.5));
  c.circle(15, 15, 14, solid(kTinta));
  c.circle(15, 15, 11.5, vgrad(make_color_rgb(0xF0, 0x4E, 0x4A), pal::red, 4, 26));
  c.line(10, 10, 20, 20, 3.5, solid(c_white));
  c.line(20, 10, 10, 20, 3.5, solid(c_white));
}

void amostra_pele(Canvas& c, int tom) {
  c.circle(22, 23, 21, solid(kTinta, 0.5));
  c.circle(22, 22, 21, solid(kTinta));
  c.circle(22, 22, 18, solid(c_white));
  Color pele = tom_de_pele(tom);
  c.circle(22, 22, 15, vgrad(shade(pele, 0.2), shade(pele, -0.1), 7, 37));
}

// Beside the home button, inside the left panel's rim.
constexpr int kSexoW = 164, kSexoH = 46;
void botao_sexo(Canvas& c, int frame, const char* label, Color base) {
  // The screen shown has its button in gold.
  paint_button(c, 0, 0, kSexoW, kSexoH, frame ? pal::gold : base, label, 0);
}

}  // namespace

void register_editor_art() {
  sprite_register("spr_box_esq_personagem", 306, 768, 1, 0, 0,
                  [](Canvas& c, int) { painel_esquerdo(c, pal::stage_blue); });
  sprite_register("spr_box_dir_personagem", 326 + kDirAlem, 768, 1, kDirAlem, 0,
                  [](Canvas& c, int) { painel_direito(c, pal::stage_blue); });
  sprite_register("spr_box_esq_personagem_menina", 306, 768, 1, 0, 0,
                  [](Canvas& c, int) { painel_esquerdo(c, kRosa); });
  sprite_register("spr_box_dir_personagem_menina", 326 + kDirAlem, 768, 1, kDirAlem, 0,
                  [](Canvas& c, int) { painel_direito(c, kRosa); });
  sprite_register("spr_seta_dir_personagem", 52, 40, 1, 0, 0,
                  [](Canvas& c, int) { seta(c, Dir::right); });
  sprite_register("spr_seta_esq_personagem", 52, 40, 1, 0, 0,
                  [](Canvas& c, int) { seta(c, Dir::left); });
  sprite_register("spr_corpo_cor", 44, 44, kCorpos, 0, 0, amostra_pele);
  sprite_register("spr_btn_menino", kSexoW, kSexoH, 2, 0, 0,
                  [](Canvas& c, int f) { botao_sexo(c, f, "MENINO", pal::stage_blue); });
  sprite_register("spr_btn_menina", kSexoW, kSexoH, 2, 0, 0,
                  [](Canvas& c, int f) { botao_sexo(c, f, "MENINA", kRosa); });
  register_button_sprite("spr_btn_sortear_personagem", 280, 58, "SORTEAR", pal::green);
  register_button_sprite("spr_btn_comprar_personagem", 148, 70, "COMPRAR", pal::green);
  register_button_sprite("spr_btn_salvar_personagem", 148, 70, "SALVAR", pal::orange);
  sprite_register("spr_fundo_acessorio", int(kTileW), int(kTileH), 2, 0, 0, tile);
  // Hung from its point, so a marker on the top edge stays on the screen.
  sprite_register("spr_remove", 30, 30, 1, 15, 4, [](Canvas& c, int) { marca_remove(c); });
  sprite_register("spr_box_preco_roupas", 124, 40, 1, 0, 13,
                  [](Canvas& c, int) { etiqueta_preco(c); });
  sprite_register("spr_box_moedas_personagem", kMoedasW, kMoedasH, 1, 0, 0,
                  [](Canvas& c, int) { caixa_moedas(c); });
}

}  // namespace velmora
