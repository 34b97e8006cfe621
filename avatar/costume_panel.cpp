/*
 * Lets the player pick a costume set from a panel that unrolls frame by frame and spawns its tiles
 * once that animation first ends. A tap on a tile goes through ativar_traje or desativar_traje,
 * and the marker is then placed or removed by reading gTrajeAtivo back. Closing runs on one alarm,
 * which clears tiles and marker first and then walks the frames backwards until the panel destroys
 * itself. register_costume_panel has to run after the dress-up rooms are registered, because it
 * looks them up by name to append the button and passes over a room it does not find.
 */
#include "avatar/costume_panel.h"

#include "avatar/costume.h"
#include "avatar/layers.h"
#include "platform/canvas.h"
#include "platform/draw.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/named_room.h"
#include "startup/room_names.h"
#include "startup/seeds.h"

namespace velmora {

namespace {

// Shared by the sprite's painter, the dimming in draw and the frame on which the open panel rests,
// so all three follow a change here.
constexpr int kPanelFrames = 6;
constexpr int kPanelW = 480, kPanelH = 768;
constexpr int kTileW = 130, kTileH = 220;
// The grid of the tiles: the first two columns' step; the panel's own left
// edge, from its place at x 431, centres it on the three columns.
constexpr double kColunaPasso = 145;
// Three columns span 2 * 145 + 130 = 420, which leaves 30 on either side of the 480 panel. The
// origin is subtracted when drawing, so -11 puts the left edge at 431 + 11 = 442.
constexpr double kPanelOx = -11;

// Each set needs a kind of its own because the panel creates tiles by the name in Conjunto::tile.
// The id also forms the sprite name "spr_<id>_display", so it must match the one in conjuntos().
#define VELMORA_TILE(Name, Id)                              \
  class Name : public obj_conjuntos_pai {                   \
    VELMORA_KIND(Name, obj_conjuntos_pai)                   \
    const char* conjunto_id() const override { return Id; } \
  };
VELMORA_TILE(obj_bremil_display, "bremil")
VELMORA_TILE(obj_punel_display, "punel")
VELMORA_TILE(obj_lotavi_display, "lotavi")
VELMORA_TILE(obj_tovilo_display, "tovilo")
VELMORA_TILE(obj_sareta_display, "sareta")
VELMORA_TILE(obj_gremido_display, "gremido")
VELMORA_TILE(obj_voltrac_display, "voltrac")
VELMORA_TILE(obj_zeblin_display, "zeblin")
VELMORA_TILE(obj_astrene_display, "astrene")
#undef VELMORA_TILE

void remove_marker() { rt().destroy_all<obj_conjunto_escolhido>(); }

void place_marker(const obj_conjuntos_pai& t) {
  // Clearing first keeps it to one marker when the choice moves from tile to tile.
  remove_marker();
  instance_create<obj_conjunto_escolhido>(t.marker_x(), t.marker_y());
}

bool message_open() { return rt().exists("obj_box_msg") || rt().exists("obj_msg_online"); }

// Draws a kit image into the tile where its layer row puts it on a figure
// standing at (fx, fy), the whole figure shrunk by k.
void draw_row(Canvas& c, const std::string& name, double dx, double dy, double row_scale, double fx,
              double fy, double k) {
  SpriteImage img = sprite_image(name, 0);
  if (!img.image || img.placeholder) return;
  // Offset and origin are in figure units, so k is applied once to the result: dx 100, xorig 20
  // and row_scale 0.5 give left 90, drawn 46.8 right of fx at k 0.52.
  double left = dx - img.xorig * row_scale, top = dy - img.yorig * row_scale;
  c.draw_scaled(*img.image, fx + left * k, fy + top * k, row_scale * k, row_scale * k);
}

void paint_tile(Canvas& c, int frame, const Conjunto& set) {
  paint_panel(c, 2, 2, kTileW - 4, kTileH - 10, frame == 1 ? pal::stage_blue : pal::key_used_bg,
              frame == 1);
  // The set worn by the boy of a fresh save, shrunk into the tile.
  const CostumeSeed* seed = costume_seed(set.id);
  if (!seed) return;
  // The 140-wide figure shrinks to 72.8, so fx = (130 - 72.8) / 2 = 28.6 centres it.
  const double k = 0.52, fx = (kTileW - 140 * k) / 2, fy = 4 + 44 * k;
  // The rows come in drawing order, so the set lands between the layers behind and in front of it.
  // Clothes that a costume hides match no condition here and leave name empty, which skips them.
  for (const Linha& l : linhas(false, Ordem::jogador)) {
    std::string name;
    if (l.fonte == Fonte::corpo) name = "spr_corpo1";
    if (l.fonte == Fonte::peca &&
        (l.cond == Condicao::sempre || (l.cond == Condicao::olhos && set.olhos) ||
         (l.cond == Condicao::cabelo && set.cabelo)))
      name = imagem_catalogo(l.peca, 1);
    if (l.fonte == Fonte::traje) {
      // std::stod throws on text without a number, so a seed's offsets must be numeric.
      draw_row(c, seed->image, std::stod(seed->x), std::stod(seed->y), 1, fx, fy, k);
      continue;
    }
    if (!name.empty()) draw_row(c, name, l.dx, l.dy, l.scale, fx, fy, k);
  }
}

}  // namespace

// --- button ----------------------------------------------------------------------

void obj_conjuntos::create() {
  sprite_index = "spr_btn_conjuntos";
  image_speed = 0;
  depth = -10;
}

void obj_conjuntos::step() {
  image_index = rt().input.held && point_in(rt().mouse_x(), rt().mouse_y()) ? 1 : 0;
}

void obj_conjuntos::touch_release() {
  if (message_open()) return;
  if (auto* box = instance_find<obj_box_conjuntos>())
    box->fechar(5);
  else
    instance_create<obj_box_conjuntos>(431, 0);
}

// --- panel -----------------------------------------------------------------------

void obj_box_conjuntos::create() {
  sprite_index = "spr_box_conjuntos";
  // Lower depths are in front: the tiles take -201 and the marker -210, above both.
  depth = -200;
  image_index = 0;
  image_speed = 1;
}

void obj_box_conjuntos::animation_end() {
  if (aberto_) return;
  image_speed = 0;
  image_index = kPanelFrames - 1;
  aberto_ = true;
  for (const Conjunto& c : conjuntos()) {
    Entity* t = rt().instance_create(c.tile_x, c.tile_y, c.tile);
    if (t) t->depth = depth - 1;
  }
}

void obj_box_conjuntos::touch_release() { fechar(5); }

void obj_box_conjuntos::draw() {
  // A page of its own: the screen behind dims as the panel opens.
  const double k = (image_index + 1) / kPanelFrames;
  draw_set_color(pal::stage_dark);
  // From 0.1 on the first frame (k = 1/6) to 0.6 on the last.
  draw_set_alpha(0.6 * k);
  draw_rectangle(0, 0, 1366, 768, false);
  draw_set_alpha(1);
  draw_set_color(c_white);
  draw_self();
}

void obj_box_conjuntos::alarm_event(int i) {
  if (i != kFechar) return;
  rt().destroy_all<obj_conjuntos_pai>();
  remove_marker();
  aberto_ = true;  // a closing panel never opens its tiles again
  // Stops the opening animation when the close comes before it has finished.
  image_speed = 0;
  if (image_index > 0) {
    // From frame 5 this takes five runs to reach 0 and a sixth to destroy the panel. The clamp
    // serves a close during opening: 2.5 goes to 1.5, 0.5, then 0.
    image_index = std::max(0.0, image_index - 1);
    alarm[kFechar] = 1;
  } else {
    instance_destroy();
  }
}

// --- tiles -----------------------------------------------------------------------

double obj_conjuntos_pai::marker_x() const { return x + (idConjunto == "lotavi" ? 100 : 70); }

void obj_conjuntos_pai::create() {
  idConjunto = conjunto_id();
  sprite_index = "spr_" + idConjunto + "_display";
  image_speed = 0;
  image_index = 1;
  // Brings the marker back each time the panel is reopened.
  if (idConjunto == G().gTrajeAtivo) place_marker(*this);
}

void obj_conjuntos_pai::touch_release() {
  if (message_open()) return;
  if (G().gTrajeAtivo != idConjunto) {
    ativar_traje(idConjunto);
    // ativar_traje may refuse a set whose record is unusable, so the id is checked again before
    // the marker is placed.
    if (G().gTrajeAtivo == idConjunto)
      place_marker(*this);
    else
      remove_marker();
  } else {
    desativar_traje();
    remove_marker();
  }
}

void obj_conjunto_escolhido::create() {
  sprite_index = "spr_conjunto_escolhido";
  image_speed = 0;
  depth = -210;
}

// --- registration -------------------------------------------------------------------

void register_costume_panel() {
  Runtime::register_kind<obj_conjuntos>();
  Runtime::register_kind<obj_box_conjuntos>();
  Runtime::register_kind<obj_conjunto_escolhido>();
  // The abstract obj_conjuntos_pai cannot be created and is left out; a new tile kind needs its
  // own line here.
  Runtime::register_kind<obj_bremil_display>();
  Runtime::register_kind<obj_punel_display>();
  Runtime::register_kind<obj_lotavi_display>();
  Runtime::register_kind<obj_tovilo_display>();
  Runtime::register_kind<obj_sareta_display>();
  Runtime::register_kind<obj_gremido_display>();
  Runtime::register_kind<obj_voltrac_display>();
  Runtime::register_kind<obj_zeblin_display>();
  Runtime::register_kind<obj_astrene_display>();

  register_button_sprite("spr_btn_conjuntos", 200, 90, "TRAJES", pal::orange);
  // The panel opens downwards, one band per frame. It stands centred on the
  // tiles' grid, and each tile is drawn from its grid cell: the third column's
  // places lie a few pixels off the others'.
  sprite_register("spr_box_conjuntos", kPanelW, kPanelH, kPanelFrames, kPanelOx, 0,
                  [](Canvas& c, int f) {
                    // Height grows from 128 on frame 0 to 768 on frame 5.
                    double h = kPanelH * double(f + 1) / kPanelFrames;
                    paint_panel(c, 0, 0, kPanelW, h, pal::stage_violet, true);
                    if (f == kPanelFrames - 1) paint_label(c, kPanelW / 2.0, 38, "Trajes", 30);
                  });
  const std::vector<Conjunto>& sets = conjuntos();
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const Conjunto& s = sets[i];
    // With the first column at 100, the third cell is at 390; a tile placed at 394 gets origin 4
    // and still draws at 390.
    const double gx = sets[0].tile_x + kColunaPasso * double(i % 3);
    // Integer division finds the row's first tile: i = 5 gives 3.
    const double gy = sets[i / 3 * 3].tile_y;
    // The painter holds its own copy of the set, so it does not depend on the loop variable.
    sprite_register("spr_" + std::string(s.id) + "_display", kTileW, kTileH, 2, s.tile_x - gx,
                    s.tile_y - gy, [s](Canvas& c, int f) { paint_tile(c, f, s); });
  }
  sprite_register("spr_conjunto_escolhido", 56, 56, 1, 0, 0, [](Canvas& c, int) {
    c.circle(28, 28, 26, solid(pal::stage_dark));
    c.circle(28, 28, 23, solid(pal::green));
    c.line(15, 29, 25, 39, 7, solid(c_white));
    c.line(25, 39, 42, 18, 7, solid(c_white));
  });

  // The panel's button stands on the dress-up screens.
  for (const char* r : {rooms::personagem, rooms::personagem_feminino})
    if (RoomDef* def = rt().room_def(r))
      def->layout.push_back({"obj_conjuntos", 1116, 372, nullptr});
}

}  // namespace velmora
