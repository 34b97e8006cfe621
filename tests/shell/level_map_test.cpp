// The level map on the real screen: tiles, avatar place, balloons, the start
// of a level, a won level and the scroller.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "avatar/personagem.h"
#include "platform/ini.h"
#include "shell/level_map.h"
#include "shell/results.h"
#include "startup/save_helpers.h"
#include "startup/seeds.h"
#include "tests/shell/shell_game.h"
#include "tests/support/layout.h"

using namespace velmora;
using velmora::test::ShellGame;

namespace {

void store_atual(const std::string& v) {
  ini_open(kSaveFile);
  ini_write_string("levels", "atual", v);
  ini_close();
}

std::vector<obj_mapa_level*> tiles(ShellGame& s) { return s.rt().all<obj_mapa_level>(); }
obj_mapa_level* tile(ShellGame& s, int level) {
  for (auto* t : tiles(s))
    if (t->level == level) return t;
  return nullptr;
}

// Taps a tile where the player sees it, with the map at rest.
void tap_tile(ShellGame& s, int level) {
  auto* t = tile(s, level);
  ASSERT_NE(t, nullptr);
  s.h.tap(t->x + kTileWidth / 2.0 - s.rt().view_x, t->y + 40 - s.rt().view_y);
}

void enter_map(ShellGame& s, int atual) {
  store_atual(std::to_string(atual));
  s.h.enter("mapa");
}

}  // namespace

TEST(LevelMap, CurrentTileAvatarAndBalloons) {
  for (int atual : {1, 50, 51, 234, 235, 260}) {
    SCOPED_TRACE(atual);
    ShellGame s;
    enter_map(s, atual);
    ASSERT_EQ(s.room(), "mapa");
    ASSERT_EQ(tiles(s).size(), 260u);
    EXPECT_EQ(G().gLevelAtual, atual);
    EXPECT_EQ(G().gLevelTipo, builtin_level(atual)->mode);
    EXPECT_EQ(G().gLevelRecompensa, builtin_level(atual)->reward);

    for (auto* t : tiles(s)) {
      EXPECT_EQ(t->image_index, t->level > atual ? 1 : 0) << t->level;
      EXPECT_EQ(t->passou, t->level < atual) << t->level;
    }
    // The current tile stands 300 px under the top, unless the map ends first.
    auto* cur = tile(s, atual);
    double want = std::clamp(cur->y - 300, 0.0, double(kMapHeight - kMapViewHeight));
    EXPECT_EQ(s.rt().view_y, want);
    EXPECT_EQ(G().gYMax, cur->y - 3200);

    // The avatar, beside the tile on the side away from its balloon, over the tiles.
    auto spots = s.rt().all("obj_personagem_mapa");
    ASSERT_EQ(spots.size(), 1u);
    bool left = cur->x < kMapMiddle;
    EXPECT_EQ(spots[0]->x, cur->x + (left ? 112 : -128));
    EXPECT_EQ(spots[0]->y, cur->y - 180);
    EXPECT_EQ(spots[0]->depth, -99);

    // Balloons on the current level and the 24 above it that have a reward.
    std::set<std::pair<double, double>> want_balloons, got;
    for (int lv = atual; lv < atual + 25 && lv <= 260; ++lv) {
      if (builtin_level(lv)->reward == 0) continue;
      bool l = map_tile_x(lv) < kMapMiddle;
      want_balloons.insert({map_tile_x(lv) + (l ? -22 : 164), map_tile_y(lv) - 40});
    }
    for (auto* b : s.rt().all<obj_balao_recompensa>()) {
      got.insert({b->x, b->y});
      if (b->kind() == std::string("obj_balao_recompensa_dir")) {
        EXPECT_GE(b->x - 164, kMapMiddle);
      } else {
        EXPECT_LT(b->x + 22, kMapMiddle);
      }
    }
    EXPECT_EQ(got, want_balloons);
  }
}

// Each balloon in view stands clear of every tile and of the avatar, and
// what it carries (the coins' number, the item) lies inside its body, away
// from the rim.
TEST(LevelMap, BalloonsHoldTheirRewardsClearOfTheTiles) {
  using namespace velmora::test;
  for (int atual : {1, 2, 50, 120}) {
    SCOPED_TRACE(atual);
    ShellGame s;
    enter_map(s, atual);
    s.h.step(3);
    int seen = 0;
    for (auto* b : s.rt().all<obj_balao_recompensa>()) {
      const std::vector<DrawCall> calls = calls_of(*b);
      if (calls.empty()) continue;  // out of view
      ++seen;
      const DrawCall& pic = calls.front();
      ASSERT_EQ(pic.op, "sprite");
      // Soft shadows aside.
      auto solid = [](const std::string& n, int f, double x, double y) {
        return painted(n, f, x, y, 1, 1, 128);
      };
      const Box body = solid(pic.name, pic.frame, pic.x, pic.y);
      for (auto* t : tiles(s)) {
        const Box tb = solid(t->sprite_index, int(t->image_index), t->x, t->y);
        EXPECT_FALSE(body.meets(tb))
            << "level " << t->level << " " << describe(tb) << " under " << describe(body);
      }
      for (Entity* a : s.rt().all("obj_personagem_mapa"))
        EXPECT_FALSE(body.meets(drawn_by(*a))) << describe(body);
      // The body's fill: what is neither its dark rim nor clear.
      Box fill = painted_where(pic.name, pic.frame, pic.x, pic.y, [](Color c) {
        return color_r(c) + color_g(c) + color_b(c) > 3 * 90;
      });
      fill = {fill.x1 + 6, fill.y1 + 6, fill.x2 - 6, fill.y2 - 6};
      for (std::size_t i = 1; i < calls.size(); ++i)
        EXPECT_TRUE(painted(calls[i]).inside(fill))
            << calls[i].name << " " << describe(painted(calls[i])) << " in " << describe(fill);
    }
    EXPECT_GT(seen, 0);
  }
}

TEST(LevelMap, TilesFillTheMapOnBothSides) {
  std::set<double> xs;
  for (int lv = 1; lv <= 260; ++lv) {
    xs.insert(map_tile_x(lv));
    if (lv > 1) {
      EXPECT_EQ(map_tile_y(lv - 1) - map_tile_y(lv), kLevelStep);
    }
    EXPECT_GE(map_tile_y(lv), 0);
    EXPECT_NEAR(map_road_x(map_tile_y(lv) + kTileHeight / 2.0), map_tile_x(lv) + kTileWidth / 2.0,
                0.01);
  }
  EXPECT_LT(*xs.begin(), kMapMiddle);
  EXPECT_GE(*xs.rbegin(), kMapMiddle);
  EXPECT_GE(*xs.begin(), 0);
  EXPECT_LE(*xs.rbegin() + 164 + 80, kMapWidth);  // the right balloon stays on the map
}

TEST(LevelMap, StoredCurrentLevelReadsAsTheNearestValidOne) {
  const std::pair<const char*, int> cases[] = {
      {"1", 1},     {"57", 57},    {"57.000000", 57}, {"0", 1}, {"-12", 1},
      {"261", 260}, {"9999", 260}, {"abc", 1},        {"", 1},  {"nan", 1},
      {"inf", 1},   {"12x", 1},    {" 40 ", 40},
  };
  for (auto& [stored, level] : cases) EXPECT_EQ(nivel_atual_lido(stored), level) << stored;

  ShellGame s;
  store_atual("abc");
  s.h.enter("mapa");
  EXPECT_EQ(G().gLevelAtual, 1);
  store_atual("300");
  s.h.enter("mapa");
  EXPECT_EQ(G().gLevelAtual, 260);
  EXPECT_EQ(s.rt().all("obj_personagem_mapa").size(), 1u);
}

TEST(LevelMap, TapOnTheCurrentTileStartsItsLevel) {
  struct Case {
    int level;
    const char* mode;
    double players, seconds;
    const char* difficulty;
    const char* room;  // where the theme screen sends it
  };
  const Case cases[] = {
      {1, "tempo", 1, 60, "normal", "jogo1"},   {54, "tempo", 1, 50, "normal", "jogo1"},
      {131, "tempo", 1, 45, "normal", "jogo1"}, {201, "tempo", 1, 40, "normal", "jogo1"},
      {3, "ia", 2, 0, "normal", "jogo1"},       {51, "ia", 2, 0, "dificil", "jogo1"},
      {202, "ia", 2, 0, "dificil", "jogo1"},    {2, "classico", 1, 0, "normal", "temas"},
      {65, "iq", 1, 0, "normal", "temas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ShellGame s;
    G().gJogadores = 3;  // left over from the set-up screens
    G().gDificuldadePC = "facil";
    enter_map(s, c.level);
    tap_tile(s, c.level);
    s.h.step();
    EXPECT_EQ(s.room(), c.room);
    EXPECT_EQ(G().gModoJogo, c.mode);
    EXPECT_EQ(G().gJogadores, c.players);
    EXPECT_EQ(G().gLevelAtual, c.level);
    if (c.seconds > 0) {
      EXPECT_EQ(G().gTempo, c.seconds);
    }
    if (std::string(c.mode) == "ia") {
      EXPECT_EQ(G().gDificuldadePC, c.difficulty);
      EXPECT_EQ(G().gNome2, "Computador");
    }
  }
}

TEST(LevelMap, OtherTilesBringTheCurrentOneBack) {
  ShellGame s;
  enter_map(s, 40);
  double home = s.rt().view_y;
  for (int other : {39, 41, 44}) {
    s.rt().view_y = home - 250;  // scrolled away a little
    tap_tile(s, other);
    s.h.step();
    EXPECT_EQ(s.room(), "mapa");
    EXPECT_EQ(s.rt().view_y, home) << other;
  }
}

TEST(LevelMap, WonLevelAdvancesAndPaysOnce) {
  ShellGame s;
  auto win = [&](int level) {
    enter_map(s, level);
    G().gJogadores = 1;
    G().gVidas = 2;
    s.h.enter("game_over_offline");
  };
  double coins = G().gMoedas;
  win(1);  // 5 coins
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "levels", "atual"), 2);
  EXPECT_EQ(G().gMoedas, coins + 5);
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), coins + 5);
  EXPECT_EQ(G().gLevelResultado, 1);
  // Back on the map the avatar cheers; a lost level makes it slump.
  ASSERT_TRUE(s.tap("obj_btn_menu"));
  s.h.step();
  ASSERT_EQ(s.room(), "mapa");
  auto* a = s.rt().find<obj_personagem_mapa>();
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->alarm[obj_personagem::kVitoria], 0);
  EXPECT_LT(a->alarm[obj_personagem::kDerrota], 0);
  EXPECT_EQ(G().gLevelResultado, 0);
  G().gVidas = 0;
  s.h.enter("game_over_offline");
  ASSERT_TRUE(s.tap("obj_btn_menu"));
  s.h.step();
  a = s.rt().find<obj_personagem_mapa>();
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->alarm[obj_personagem::kDerrota], 0);
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "levels", "atual"), 2);

  win(5);  // a shirt
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "levels", "atual"), 6);
  EXPECT_EQ(s.h.read_ini(kSaveFile, "camisa", "12"), "spr_camisa_b12|0");

  // Levels past the old end of the map are reachable and pay as well.
  win(249);  // 50 coins
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "levels", "atual"), 250);
  EXPECT_EQ(G().gMoedas, coins + 55);

  // The last level: its accessory once, then every level shows passed.
  win(260);
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "levels", "atual"), 260);
  EXPECT_EQ(s.h.read_ini(kSaveFile, "acessorios", "spr_acessorio_b16"), "comprado|0");
  ini_open(kSaveFile);
  ini_write_string("acessorios", "spr_acessorio_b16", "");
  ini_close();
  win(260);
  EXPECT_EQ(s.h.read_ini(kSaveFile, "acessorios", "spr_acessorio_b16"), "");
  EXPECT_EQ(G().gMoedas, coins + 55);

  s.h.enter("mapa");
  for (auto* t : tiles(s)) EXPECT_TRUE(t->passou) << t->level;
  EXPECT_TRUE(s.rt().all<obj_balao_recompensa>().empty());
  EXPECT_EQ(G().gLevelAtual, 260);  // still playable
}

TEST(LevelMap, LevelAchievementsOfTheLastLevels) {
  ShellGame s;
  for (int level : {230, 240, 250, 260}) {
    enter_map(s, level);
    G().gJogadores = 1;
    G().gVidas = 1;
    s.h.enter("game_over_offline");
    EXPECT_TRUE(s.logged("achievement " +
                         achievement_id("conquistasLevel_" + std::to_string(level)) + " 100"))
        << level;
  }
}

TEST(LevelMap, DragGlidesAndClamps) {
  ShellGame s;
  enter_map(s, 100);
  Runtime& r = s.rt();
  const double start = r.view_y;
  auto* v = r.find<obj_smoothview>();

  // Held: the map point first touched comes back under the finger.
  s.h.press(683, 300);
  s.h.step();
  for (int i = 1; i <= 10; ++i) {
    r.input.x = 683;
    r.input.y = 300 + 20 * i;  // the finger moves down: toward the higher levels
    s.h.step();
  }
  for (int i = 0; i < 10; ++i) s.h.step();
  EXPECT_NEAR(r.view_y, start - 200, 1.0);
  EXPECT_LE(std::abs(v->drag_speed), 1.0);

  // A fling: released while fast it glides on, slowing by 8 % a frame, and
  // the release is no tap.
  for (int i = 1; i <= 3; ++i) {
    r.input.y = 500 - 60 * i;
    s.h.step();
  }
  double speed = v->drag_speed;
  EXPECT_GT(speed, 2);
  s.h.release(683, 320);  // over a tile or not, nothing starts
  s.h.step();
  EXPECT_EQ(s.room(), "mapa");
  double prev = r.view_y, moved = 0;
  for (int i = 0; i < 5; ++i) {
    double sp = v->drag_speed;
    s.h.step();
    double d = r.view_y - prev;
    prev = r.view_y;
    EXPECT_NEAR(d, sp, 1e-9);
    EXPECT_NEAR(v->drag_speed, sp * 0.92, 1e-9);
    moved += d;
  }
  EXPECT_GT(moved, 0);

  // The bottom end holds the view, however far the drag goes.
  enter_map(s, 1);
  const double bottom = kMapHeight - kMapViewHeight;
  EXPECT_EQ(r.view_y, bottom);
  s.h.press(683, 600);
  s.h.step();
  for (int i = 1; i <= 10; ++i) {
    r.input.y = 600 - 50 * i;
    s.h.step();
    EXPECT_EQ(r.view_y, bottom);
  }
  s.h.release(683, 100);
  s.h.step();
  EXPECT_EQ(v = r.find<obj_smoothview>(), v);
  EXPECT_EQ(r.view_y, bottom);

  // Toward the higher levels the view stops about 3200 px above the current
  // tile: flings take it there and no further.
  auto fling_up = [&] {
    s.h.press(683, 50);
    s.h.step();
    for (int i = 1; i <= 10; ++i) {
      r.input.y = 50 + 65 * i;
      s.h.step();
    }
    s.h.release(683, 700);
    for (int i = 0; i < 90; ++i) s.h.step();
  };
  for (int k = 0; k < 12; ++k) fling_up();
  double top = r.view_y;
  fling_up();
  EXPECT_EQ(r.view_y, top);
  EXPECT_LT(top, G().gYMax);
  EXPECT_GT(top, G().gYMax - 2000);  // the finger's reach and a glide beyond the limit
}

TEST(LevelMap, HomeButtonTakesOnlyTaps) {
  ShellGame s;
  enter_map(s, 30);
  auto* home = s.rt().find<obj_menu_mapa>();
  ASSERT_NE(home, nullptr);
  s.h.step();
  EXPECT_EQ(home->x, s.rt().view_x + 920);
  EXPECT_EQ(home->y, s.rt().view_y + 586);
  // A fling that ends on the button does nothing.
  double l, t, r, b;
  ASSERT_TRUE(home->mask_box(l, t, r, b));
  const double on_x = (l + r) / 2 - s.rt().view_x, on_y = (t + b) / 2 - s.rt().view_y;
  s.h.press(on_x, 200);
  s.h.step();
  for (int i = 1; i <= 4; ++i) {
    s.rt().input.y = 200 + 100 * i;
    s.h.step();
  }
  s.h.release(on_x, on_y);
  s.h.step();
  EXPECT_EQ(s.room(), "mapa");
  for (int i = 0; i < 120; ++i) s.h.step();
  home = s.rt().find<obj_menu_mapa>();
  ASSERT_TRUE(home->mask_box(l, t, r, b));
  s.h.tap((l + r) / 2 - s.rt().view_x, (t + b) / 2 - s.rt().view_y);
  s.h.step();
  EXPECT_EQ(s.room(), "menu");
}

TEST(LevelMap, FreePlayButtonLeadsHere) {
  ShellGame s;
  s.h.enter("pre_modos");
  ASSERT_TRUE(s.tap("obj_btn_fases"));
  s.h.step();
  EXPECT_EQ(s.room(), "mapa");
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", -1), 0);
}
