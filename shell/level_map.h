#pragma once
// The level map `mapa`: a tall painted landscape with a road of 260 level
// tiles, level 1 at the bottom; its scroller, tiles, reward balloons and home
// buttons.
#include <functional>
#include <string>

#include "shell/controls.h"

namespace velmora {

// --- where things stand on the map --------------------------------------------

inline constexpr int kMapWidth = 1366;
inline constexpr int kMapStripHeight = 768;  // the road repeats every strip
inline constexpr int kMapStrips = 44;
inline constexpr int kMapHeight = kMapStrips * kMapStripHeight;
inline constexpr int kMapViewHeight = 768;
inline constexpr int kLevelStep = 128;  // map pixels between two levels
inline constexpr int kTileWidth = 192, kTileHeight = 112;
// Tiles left of this x take the left balloon and stand the avatar on their right.
inline constexpr double kMapMiddle = 576;

// Top left corner of a level's tile, for 1..260.
double map_tile_x(int level);
double map_tile_y(int level);
// The road's centre line at a map y (the tiles' centres lie on it).
double map_road_x(double map_y);
// The landscape of each strip (0 = the bottom one): which painted picture it
// shows. Strips of one biome share a picture; the first strip of a biome
// blends in from the one below.
int map_strip_frame(int strip);
inline constexpr int kMapBiomes = 6;
inline constexpr int kMapFrames = 2 * kMapBiomes - 1;

// "atual" as stored, read as the nearest level 1..260 (1 when not a number).
int nivel_atual_lido(const std::string& stored);
// Opens the save file for "atual" (and "zerado", set once level 260 is won).
int ler_nivel_atual();
bool ler_mapa_zerado();

// The time limit of a timed level.
int level_seconds(int level);

// The map's avatar is drawn by a later subsystem: the composition root hands
// the map the way to create it beside the current tile. `resultado` is the
// last level's outcome for its animation (1 won, -1 lost, 0 none). Without
// it the map marks the place with a pin.
struct LevelMapHooks {
  std::function<void(double x, double y, int resultado)> cria_personagem;
};
LevelMapHooks& level_map_hooks();

// --- the entities ----------------------------------------------------------------

// The map's controller and scroller.
class obj_smoothview : public Entity {
  VELMORA_KIND(obj_smoothview, Entity)
  enum Timer { kRipple = 0 };
  double drag_speed = 0;
  double drag = 0;
  int horizontal = 0;
  double speed_modifier = 0.33;
  double smooth = 0.08;
  double limit = 2;
  bool zerado = false;  // every level passed: level 260 won once

  void smoothview_init(int horiz, double speed, double smoothing, double tap_limit);
  void smoothview_step();
  void create() override;
  void step() override;
  void alarm_event(int i) override;
  void draw() override;
  // Puts the view so that map y `y` stands `below_top` pixels under the top.
  void show(double y, double below_top);
};
bool smoothview_can_press(double speed, double limit);
// A release on the map counts as a tap only while the map is not moving.
bool map_tap_ok();

class obj_mapa_level : public Entity {
  VELMORA_KIND(obj_mapa_level, Entity)
  int level = 0;
  double levelRecompensa = 0;
  std::string recompensaSprite = "0";
  bool passou = false;  // won already (drawn with its mark)
  void create() override;
  void touch_release() override;
  void draw() override;
  // Sets the tile up for the current level (locked, avatar, view, balloon).
  void arruma(int atual, bool zerado);
  void inicia_level();
};

class obj_balao_recompensa : public Entity {
  VELMORA_KIND(obj_balao_recompensa, Entity)
  double recompensa = 0;
  std::string recompensaSprite = "0";
  void create() override;
  void draw() override;
};
class obj_balao_recompensa_dir : public obj_balao_recompensa {
  VELMORA_KIND(obj_balao_recompensa_dir, obj_balao_recompensa)
  void create() override;
};

// Where the map's avatar stands beside the current tile (and what stands
// there until the avatar kind is in the game).
class obj_lugar_personagem_mapa : public Entity {
  VELMORA_KIND(obj_lugar_personagem_mapa, Entity)
  void create() override;
};

// A ring that grows and fades (around the current tile on the map).
class ObjectRipple : public Entity {
  VELMORA_KIND(ObjectRipple, Entity)
  double alphaDec = 0.03, scale = 0.1, scaleInc = 0.2, scaleMax = 5;
  void create() override;
  void step() override;
  void draw() override;
};

// Home buttons that stay at the view's bottom right while the map scrolls.
class obj_menu_mapa : public Botao {
  VELMORA_KIND(obj_menu_mapa, Botao)
  obj_menu_mapa();
  void create() override;
  void on_tap() override;
  void draw() override;
};
class obj_menu_mascotes1 : public Botao {
  VELMORA_KIND(obj_menu_mascotes1, Botao)
  obj_menu_mascotes1();
  void create() override;
  void on_tap() override;
  void draw() override;
};

void register_level_map();
void register_level_map_sprites();
// The landscape strips under the view (the room's background).
void draw_map_background(Renderer& r);

}  // namespace velmora
