// The level map: where the tiles stand, the scroller, the tiles and their
// balloons, the start of a level and the home buttons.
#include "shell/level_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/seeds.h"

namespace velmora {

namespace {

// The road zigzags across the map: the centres of six tiles in a row, then
// the same again one strip higher.
constexpr double kRoadX[6] = {283, 546, 809, 1072, 809, 546};
constexpr int kRoadPeriod = 6;
// Map y of the centre of level 1's tile.
constexpr double kFirstCentreY = kMapHeight - 300 + kTileHeight / 2.0;
// First strip of each biome, from the bottom.
constexpr int kBiomeStart[kMapBiomes] = {0, 8, 15, 22, 29, 37};

int clamp_level(int level) { return std::clamp(level, 1, kLevelCount); }

double road_point(long i) {
  long k = ((i % kRoadPeriod) + kRoadPeriod) % kRoadPeriod;
  return kRoadX[k];
}

}  // namespace

double map_tile_x(int level) { return road_point(clamp_level(level) - 1) - kTileWidth / 2.0; }
double map_tile_y(int level) {
  return kMapHeight - 300.0 - double(clamp_level(level) - 1) * kLevelStep;
}

double map_road_x(double map_y) {
  // A Catmull-Rom curve through the tiles' centres, evenly spaced in y.
  double u = (kFirstCentreY - map_y) / kLevelStep;
  long i = long(std::floor(u));
  double f = u - double(i);
  double p0 = road_point(i - 1), p1 = road_point(i), p2 = road_point(i + 1), p3 = road_point(i + 2);
  return 0.5 * (2 * p1 + (p2 - p0) * f + (2 * p0 - 5 * p1 + 4 * p2 - p3) * f * f +
                (3 * p1 - p0 - 3 * p2 + p3) * f * f * f);
}

int map_strip_frame(int strip) {
  strip = std::clamp(strip, 0, kMapStrips - 1);
  int b = kMapBiomes - 1;
  while (b > 0 && strip < kBiomeStart[b]) --b;
  return (b > 0 && strip == kBiomeStart[b]) ? 2 * b - 1 : 2 * b;
}

int nivel_atual_lido(const std::string& stored) {
  const char* s = stored.c_str();
  char* end = nullptr;
  double v = std::strtod(s, &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  if (end == s || (end && *end) || !std::isfinite(v)) return 1;
  if (v <= 1) return 1;
  if (v >= kLevelCount) return kLevelCount;
  return int(std::lround(v));
}

int ler_nivel_atual() {
  ini_open(kSaveFile);
  int n = nivel_atual_lido(ini_read_string("levels", "atual", "1"));
  ini_close();
  return n;
}

bool ler_mapa_zerado() {
  ini_open(kSaveFile);
  bool z = ini_read_real("levels", "zerado", 0) == 1;
  ini_close();
  return z;
}

int level_seconds(int level) {
  if (level <= 50) return 60;
  if (level <= 130) return 50;
  if (level <= 200) return 45;
  return 40;
}

LevelMapHooks& level_map_hooks() {
  static LevelMapHooks h;
  return h;
}

// --- the scroller ------------------------------------------------------------------

bool smoothview_can_press(double speed, double limit) { return std::abs(speed) <= limit; }

bool map_tap_ok() {
  auto* v = rt().find<obj_smoothview>();
  return !v || smoothview_can_press(v->drag_speed, v->limit);
}

void obj_smoothview::smoothview_init(int horiz, double speed, double smoothing, double tap_limit) {
  drag_speed = 0;
  horizontal = horiz;
  speed_modifier = speed;
  smooth = smoothing;
  limit = tap_limit;
}

void obj_smoothview::smoothview_step() {
  Runtime& r = rt();
  const Input& in = r.input;
  const double bottom = kMapHeight - kMapViewHeight;
  double under = r.mouse_y();  // the map y under the finger
  if (in.pressed) {
    drag_speed = 0;
    drag = under;
  }
  if (in.held) {
    double v = speed_modifier * (drag - under);
    // Toward the higher levels only while the finger's point is below the limit.
    if (v >= 0 || under >= G().gYMax) {
      drag_speed = v;
      r.view_y += v;
    }
  }
  if (drag_speed != 0) {
    r.view_y += drag_speed;
    if (r.view_y <= 0 || r.view_y >= bottom) drag_speed = 0;
    drag_speed *= 1 - smooth;
    if (std::abs(drag_speed) < 0.01) drag_speed = 0;  // at rest
  }
  r.view_y = std::clamp(r.view_y, 0.0, bottom);
}

void obj_smoothview::show(double y, double below_top) {
  rt().view_y = std::clamp(y - below_top, 0.0, double(kMapHeight - kMapViewHeight));
}

void obj_smoothview::create() {
  Globals& g = G();
  smoothview_init(0, 0.33, 0.08, 2);
  depth = -100;  // over the avatar (the home button, made after it, over both)
  g.gLevelTipo = "";
  g.gLevelRecompensa = 0;
  g.gLevelRecompensaRoupa = "";
  g.gLevelRecompensaLinha = "";

  // One visit of the save file: the current level, the last level's mark and
  // the records of the current level and the 24 above it.
  ini_open(kSaveFile);
  const int atual = nivel_atual_lido(ini_read_string("levels", "atual", "1"));
  zerado = atual == kLevelCount && ini_read_real("levels", "zerado", 0) == 1;
  LevelRecord recs[25];
  for (int k = 0; k < 25; ++k) {
    int lv = atual + k;
    if (lv > kLevelCount) break;
    // A damaged record falls back to the game's own table.
    auto r = read_level(lv);
    recs[k] = r ? *r : *builtin_level(lv);
  }
  ini_close();

  g.gLevelAtual = atual;
  g.gLevelTipo = recs[0].mode;
  g.gLevelRecompensa = recs[0].reward;
  g.gLevelRecompensaRoupa = recs[0].image;
  g.gLevelRecompensaLinha = recs[0].entry;

  for (int lv = 1; lv <= kLevelCount; ++lv) {
    auto* t = instance_create<obj_mapa_level>(map_tile_x(lv), map_tile_y(lv));
    t->level = lv;
    if (lv >= atual && lv < atual + 25) {
      t->levelRecompensa = recs[lv - atual].reward;
      t->recompensaSprite = recs[lv - atual].image;
    }
    t->arruma(atual, zerado);
  }
  alarm[kRipple] = 1;
}

void obj_smoothview::step() { smoothview_step(); }

void obj_smoothview::alarm_event(int i) {
  if (i != kRipple) return;
  int atual = int(G().gLevelAtual);
  if (atual >= 1) {
    auto* r =
        instance_create<ObjectRipple>(map_tile_x(atual) + kTileWidth / 2.0, map_tile_y(atual) + 58);
    r->depth = 1;
  }
  alarm[kRipple] = 36;
}

// --- tiles -------------------------------------------------------------------------

void obj_mapa_level::create() {
  sprite_index = "spr_mapa_level";
  image_speed = 0;
  image_index = 0;
}

void obj_mapa_level::arruma(int atual, bool zerado) {
  passou = level < atual || (zerado && level == atual);
  if (level > atual) image_index = 1;  // locked
  if (level == atual) {
    // The avatar beside the tile, on the side away from the balloon.
    double ax = x < kMapMiddle ? x + 112 : x - 128;
    Globals& g = G();
    int resultado = int(g.gLevelResultado);
    g.gLevelResultado = 0;
    if (level_map_hooks().cria_personagem)
      level_map_hooks().cria_personagem(ax, y - 180, resultado);
    else
      instance_create<obj_lugar_personagem_mapa>(ax, y - 180);
    if (auto* v = rt().find<obj_smoothview>()) v->show(y, 300);
    G().gYMax = y - 3200;
  }
  // A reward already taken shows no balloon.
  if (!zerado && level >= atual && level < atual + 25 && levelRecompensa != 0) {
    obj_balao_recompensa* b;
    if (x < kMapMiddle)
      b = instance_create<obj_balao_recompensa>(x - 22, y - 40);
    else
      b = instance_create<obj_balao_recompensa_dir>(x + 164, y - 40);
    b->recompensa = levelRecompensa;
    b->recompensaSprite = recompensaSprite;
  }
}

void obj_mapa_level::touch_release() {
  if (!map_tap_ok()) return;
  int atual = int(G().gLevelAtual);
  if (level == atual) {
    inicia_level();
    return;
  }
  // Any other tile brings the current one back into sight.
  if (auto* v = rt().find<obj_smoothview>()) {
    v->drag_speed = 0;
    v->show(map_tile_y(atual), 300);
  }
}

void obj_mapa_level::inicia_level() {
  Globals& g = G();
  g.gModoJogo = g.gLevelTipo;
  if (g.gModoJogo == modes::ia) {
    g.gJogadores = 2;
    g.gNome2 = "Computador";
    g.gDificuldadePC = level >= 51 ? difficulty::dificil : difficulty::normal;
  } else {
    // A level is one player's game, whatever the set-up screens chose before.
    g.gJogadores = 1;
  }
  if (g.gModoJogo == modes::tempo) g.gTempo = level_seconds(level);
  room_goto(rooms::temas);
}

namespace {
void draw_tile_number(double x, double y, int level, bool locked) {
  std::string n = std::to_string(level);
  draw_set_font("font_moedas_grande");
  draw_set_halign(HAlign::center);
  draw_set_valign(VAlign::top);
  draw_text_color(x + 96 - 2, y + 10 - 2, n, c_white, 1);
  draw_text_color(x + 96 + 2, y + 10 + 2, n, c_white, 1);
  draw_text_color(x + 96, y + 10, n, locked ? make_color_rgb(0x3A, 0x3D, 0x47) : c_black, 1);
  draw_set_halign(HAlign::left);
}
}  // namespace

void obj_mapa_level::draw() {
  // Only the tiles in sight cost anything.
  const Runtime& r = rt();
  if (y + kTileHeight + 40 < r.view_y || y - 40 > r.view_y + kMapViewHeight) return;
  draw_self();
  if (passou) draw_sprite("spr_mapa_passou", 0, x + 160, y + 4);
  draw_tile_number(x, y, level, image_index >= 1);
}

void obj_smoothview::draw() {
  // The avatar stands partly over its tile: the current number stays on top.
  int atual = int(G().gLevelAtual);
  if (atual < 1) return;
  double tx = map_tile_x(atual), ty = map_tile_y(atual);
  const Runtime& r = rt();
  if (ty + kTileHeight < r.view_y || ty > r.view_y + kMapViewHeight) return;
  draw_tile_number(tx, ty, atual, false);
}

// --- balloons ---------------------------------------------------------------------

void obj_balao_recompensa::create() {
  sprite_index = "spr_balao_recompensa";
  image_speed = 0;
  depth = -2;
}
void obj_balao_recompensa_dir::create() {
  obj_balao_recompensa::create();
  sprite_index = "spr_balao_recompensa_dir";
}

void obj_balao_recompensa::draw() {
  const Runtime& r = rt();
  if (y + 120 < r.view_y || y - 120 > r.view_y + kMapViewHeight) return;
  if (recompensa > 0) {
    draw_sprite(sprite_index, 1, x, y);
    std::string n = std::to_string(long(recompensa));
    const Color yellow = make_color_rgb(0xFF, 0xE0, 0x3A);
    draw_set_font("font_moedas_grande");
    draw_set_halign(HAlign::left);
    draw_set_valign(VAlign::top);
    draw_text_color(x - 2, y - 30 - 2, n, yellow, 1);
    draw_text_color(x + 2, y - 30 + 2, n, yellow, 1);
    draw_text_color(x, y - 30, n, c_black, 1);
  } else if (recompensa < 0) {
    draw_sprite(sprite_index, 0, x, y);
    // The item at half the balloon's size; a gift where its picture is not painted yet.
    const std::string& s = sprite_exists(recompensaSprite) ? recompensaSprite : "spr_mapa_presente";
    double w = sprite_get_width(sprite_index) / 2.0, h = sprite_get_height(sprite_index) / 2.0;
    double sx = w / std::max(1, sprite_get_width(s)), sy = h / std::max(1, sprite_get_height(s));
    draw_sprite_ext(s, 0, x - 26 + sprite_get_xoffset(s) * sx, y - 16 + sprite_get_yoffset(s) * sy,
                    sx, sy, 0, c_white, 1);
  }
}

// --- the avatar's place -------------------------------------------------------------

void obj_lugar_personagem_mapa::create() {
  sprite_index = "spr_mapa_marcador";
  image_speed = 0.25;
  depth = -99;
}

// --- ripple -------------------------------------------------------------------------

void ObjectRipple::create() {
  sprite_index = "spr_ripple";
  image_alpha = 0.5;
  image_speed = 0;
}
void ObjectRipple::step() {
  image_alpha -= alphaDec;
  if (scale < scaleMax) {
    scale += scaleInc;
  } else {
    instance_destroy();
  }
}
void ObjectRipple::draw() {
  if (image_alpha <= 0) return;
  draw_sprite_ext(sprite_index, 0, x, y, scale, scale, 0, image_blend, image_alpha);
}

// --- home buttons --------------------------------------------------------------------

namespace {
void pin_to_view(Entity& e) {
  e.x = rt().view_x + 920;
  e.y = rt().view_y + 586;
}
}  // namespace

obj_menu_mapa::obj_menu_mapa() {
  sprite_index = "spr_menu_mapa";
  image_speed = 0.22;
  depth = -100;
}
void obj_menu_mapa::create() { pin_to_view(*this); }
void obj_menu_mapa::on_tap() {
  if (!map_tap_ok()) return;
  room_goto(rooms::menu);
}
void obj_menu_mapa::draw() {
  pin_to_view(*this);
  Botao::draw();
}

obj_menu_mascotes1::obj_menu_mascotes1() {
  sprite_index = "spr_menu_mapa";
  image_speed = 0.22;
  depth = -100;
}
void obj_menu_mascotes1::create() { pin_to_view(*this); }
void obj_menu_mascotes1::on_tap() { room_goto(rooms::menu); }
void obj_menu_mascotes1::draw() {
  pin_to_view(*this);
  Botao::draw();
}

// --- the room ------------------------------------------------------------------------

void register_level_map() {
  Runtime::register_kind<obj_smoothview>();
  Runtime::register_kind<obj_mapa_level>();
  Runtime::register_kind<obj_balao_recompensa>();
  Runtime::register_kind<obj_balao_recompensa_dir>();
  Runtime::register_kind<obj_lugar_personagem_mapa>();
  Runtime::register_kind<ObjectRipple>();
  Runtime::register_kind<obj_menu_mapa>();
  Runtime::register_kind<obj_menu_mascotes1>();
  register_level_map_sprites();

  RoomDef r;
  r.name = rooms::mapa;
  r.width = kMapWidth;
  r.height = kMapHeight;
  r.view_enabled = true;
  r.view_w = kMapWidth;
  r.view_h = kMapViewHeight;
  r.view_y = kMapHeight - kMapViewHeight;
  r.paint_background = draw_map_background;
  // The twin home button obj_menu_mascotes1 is not placed: at the same spot it
  // would take every release and undo the tap test of obj_menu_mapa.
  r.layout = {
      {"obj_smoothview", 0, 0, nullptr},
      {"obj_menu_mapa", 920, kMapHeight - kMapViewHeight + 586, nullptr},
      {"obj_config_voltar", 0, 0, nullptr},
  };
  rt().room_register(r);
}

}  // namespace velmora
