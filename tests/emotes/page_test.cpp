// The emote page through the real rooms: buying and choosing on its tiles in
// the duel and in the menu's shop, the figures' holds and aura, the camera's click.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "avatar/personagem.h"
#include "duel/effects.h"
#include "duel/taunts.h"
#include "emotes/engine.h"
#include "emotes/page.h"
#include "emotes/props.h"
#include "platform/canvas.h"
#include "platform/sdl_renderer.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "tests/support/harness.h"

namespace velmora::test {
namespace {

int g_writes = 0;
void count_write() { ++g_writes; }

// A booted game in the menu, or in the duel's wheel room against a known opponent.
struct Game {
  Harness h;
  explicit Game(bool duel) {
    G().gPrimeiraVez = 0;
    h.enter(rooms::menu);
    if (!duel) {
      h.step(5);
      return;
    }
    Globals& g = G();
    g.gModoJogo = "ia";
    g.gJogadores = 2;
    g.gJogadorAtivo = 1;
    g.gTempo = g.gTempo2 = 160;
    g.gNome2 = "Lari";
    g.gPersonagemSexoAdversario = "menina";
    g.gTemas.clear();
    for (int t = 1; t <= 19; ++t) g.gTemas.add(double(t));
    h.enter(rooms::jogo_online);
    h.step(10);
  }
  Runtime& rt() { return h.runtime(); }
  void open_page() {
    if (h.room() == rooms::menu) {
      ASSERT_TRUE(h.tap_entity("obj_btn_anim_msg"));
      ASSERT_TRUE(h.tap_entity("obj_btn_ver_emotes"));
    } else {
      ASSERT_TRUE(h.tap_entity("obj_taunt_box"));
    }
    h.step();
    ASSERT_EQ(rt().count<obj_box_taunt_peq>(), 14u);
  }
  obj_box_taunt_peq* tile(const std::string& nome) {
    for (auto* t : rt().all<obj_box_taunt_peq>())
      if (t->sprite == chave_emote(nome)) return t;
    return nullptr;
  }
  void tap_tile(const std::string& nome) {
    obj_box_taunt_peq* t = tile(nome);
    ASSERT_NE(t, nullptr) << nome;
    h.tap(t->x + 60, t->y + 120);
  }
  obj_taunt_level_display* figure(const std::string& nome) {
    for (auto* f : rt().all<obj_taunt_level_display>())
      if (f->sprite_index == chave_emote(nome)) return f;
    return nullptr;
  }
  obj_personagem* avatar() { return rt().find<obj_personagem>(); }
  std::string tier(const std::string& nome) {
    return h.read_ini(kSaveFile, kSecaoTaunts, chave_emote(nome), "");
  }
  bool page_open() {
    return rt().exists<obj_box_taunt_peq>() || rt().exists<obj_box_taunt_grande>();
  }
  long played(const std::string& clip) {
    auto& p = h.engine().recorder.played;
    return std::count(p.begin(), p.end(), clip);
  }
};

TEST(EmotePage, ExactCoinsBuyAndChooseInOneWriteOutsideTheMenu) {
  Game d(true);
  d.open_page();
  G().gMoedas = 250;
  ASSERT_EQ(int(d.tile("ligando")->image_index), 3);
  g_writes = 0;
  ini_set_before_rename_hook(count_write);
  d.tap_tile("ligando");
  ini_set_before_rename_hook(nullptr);
  EXPECT_EQ(G().gMoedas, 0);
  EXPECT_EQ(g_writes, 1);
  EXPECT_EQ(d.tier("ligando"), "6");
  EXPECT_EQ(d.h.read_ini_real(kSaveFile, "JogoSalvo", "moedas", -1), 0);
  ASSERT_NE(d.avatar(), nullptr);
  EXPECT_EQ(d.avatar()->taunt, chave_emote("ligando"));
  EXPECT_EQ(d.avatar()->alarm[obj_personagem::kEmote], 5);
  d.h.step();
  EXPECT_FALSE(d.page_open());
}

// Drawn as the window draws it, a page left open paints its figures' frames
// once: every strip it shows stays within the caches while it stands.
TEST(EmotePage, APageLeftOpenStopsPaintingOnceItsStripsArePainted) {
  for (bool duel : {false, true}) {
    Game d(duel);
    auto sw = SoftwareRenderer::create(1366, 768);
    ASSERT_NE(sw, nullptr);
    d.rt().renderer = sw.get();
    d.open_page();
    d.h.step(200);  // longer than every figure's whole play
    const std::size_t painted = sprite_paint_count();
    d.h.step(200);
    EXPECT_EQ(sprite_paint_count(), painted) << (duel ? "duel" : "menu");
    EXPECT_TRUE(d.page_open());
    d.rt().renderer = &d.h.renderer;
  }
}

// The same in the window's way: the painter thread paints what a frame asks
// for, and the spare time after each frame takes it in and makes its texture
// (here it waits until the painter has handed everything over).
TEST(EmotePage, APageLeftOpenInTheWindowsWayStopsPainting) {
  Game d(false);
  auto sw = SoftwareRenderer::create(1366, 768);
  ASSERT_NE(sw, nullptr);
  d.rt().renderer = sw.get();
  struct Painter {
    Painter() { sprite_paint_ahead_start(); }
    ~Painter() { sprite_paint_ahead_stop(); }
  } painter;
  bool settled = true;
  d.h.after_step = [&] {
    std::vector<std::pair<std::string, int>> painted;
    for (int k = 0; k < 30000; ++k) {  // at most a minute
      painted.clear();
      sprite_paint_ahead_collect(std::chrono::steady_clock::now() + std::chrono::seconds(1),
                                 &painted);
      for (auto& [name, frame] : painted) sw->prepare_sprite(name, frame);
      if (sprite_painter_pending() == 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    settled = false;
  };
  d.open_page();
  d.h.step(200);
  const std::size_t painted = sprite_paint_count();
  d.h.step(200);
  d.h.after_step = nullptr;
  ASSERT_TRUE(settled);
  EXPECT_EQ(sprite_paint_count(), painted);
  d.rt().renderer = &d.h.renderer;
}

// A run that draws no pictures (headless) paints no emote strip to play one.
TEST(EmotePage, AHeadlessPlayPaintsNothing) {
  Game d(true);
  G().gMoedas = 99999;
  d.open_page();
  const std::size_t painted = sprite_paint_count();
  d.tap_tile("beleza");
  d.h.step(90);
  EXPECT_NE(emote_tocando(Lado::jogador), "");
  EXPECT_EQ(sprite_paint_count(), painted);
}

TEST(EmotePage, OneCoinShortChangesNothing) {
  Game d(true);
  d.open_page();
  G().gMoedas = 249;
  d.tap_tile("ligando");
  d.h.step();
  EXPECT_EQ(G().gMoedas, 249);
  EXPECT_EQ(d.tier("ligando"), "3");
  EXPECT_EQ(int(d.tile("ligando")->image_index), 3);
  EXPECT_TRUE(d.avatar()->taunt.empty());
  EXPECT_TRUE(d.page_open());
  EXPECT_TRUE(d.h.engine().recorder.played.empty() ||
              d.h.engine().recorder.played.back() != "snd_coin");
}

TEST(EmotePage, TheMenuSellsFirstAndChoosesOnASecondTap) {
  Game m(false);
  m.open_page();
  G().gMoedas = 1000;
  m.tap_tile("deal");
  EXPECT_EQ(G().gMoedas, 650);
  EXPECT_EQ(m.tier("deal"), "6");
  EXPECT_EQ(int(m.tile("deal")->image_index), kFaixaComprada);
  EXPECT_TRUE(m.avatar()->taunt.empty());
  m.tap_tile("deal");
  EXPECT_EQ(G().gMoedas, 650);
  EXPECT_EQ(m.avatar()->taunt, chave_emote("deal"));
  m.h.step();
  // The whole shop goes, its page switches too; the chosen emote is not ended.
  EXPECT_FALSE(m.page_open());
  EXPECT_FALSE(m.rt().exists<obj_btn_ver_msg>());
  EXPECT_FALSE(m.rt().exists<obj_btn_ver_animacao>());
  EXPECT_EQ(m.avatar()->alarm[obj_personagem::kFimEmote], -1);
}

TEST(EmotePage, TheOwnedBeautyIsChosenFreeOnAFirstRun) {
  Game d(true);
  d.open_page();
  const double coins = G().gMoedas;
  d.tap_tile("beleza");
  EXPECT_EQ(G().gMoedas, coins);
  EXPECT_EQ(d.avatar()->taunt, chave_emote("beleza"));
  d.h.step();
  EXPECT_FALSE(d.page_open());
}

TEST(EmotePage, ADamagedTierShowsAndChargesTheCheapestPrice) {
  for (const char* stored : {"9", "-1", "6.5", "rosa"}) {
    Game d(true);
    ini_open(kSaveFile);
    ini_write_string(kSecaoTaunts, chave_emote("foto"), stored);
    ini_close();
    d.open_page();
    EXPECT_EQ(int(d.tile("foto")->image_index), 0) << stored;
    G().gMoedas = 100;
    d.tap_tile("foto");
    EXPECT_EQ(G().gMoedas, 0) << stored;
    EXPECT_EQ(d.tier("foto"), "6") << stored;
  }
}

TEST(EmotePage, TheTileWaitsForTheMessageBox) {
  Game d(true);
  d.open_page();
  G().gMoedas = 500;
  G().gMsgTexto = "Olá";
  d.rt().instance_create(0, 0, "obj_box_msg");
  d.h.step();
  d.tap_tile("tchau");
  EXPECT_EQ(G().gMoedas, 500);
  EXPECT_TRUE(d.avatar()->taunt.empty());
}

TEST(EmotePage, RoarAndFireworksShowSomethingAndEnd) {
  struct Case {
    const char* nome;
    const char* shows;  // a kind that stands while it plays
  };
  for (const Case c : {Case{"roar", "obj_body_head_roar"}, Case{"fireworks", "obj_controller"}}) {
    Game d(true);
    d.open_page();
    G().gMoedas = 1000;
    d.tap_tile(c.nome);
    d.h.step(6);
    EXPECT_TRUE(d.rt().exists(c.shows)) << c.nome;
    const EmoteDef* e = emote_def(c.nome);
    ASSERT_NE(e, nullptr);
    d.h.step(e->duracao);
    EXPECT_FALSE(d.rt().exists(c.shows)) << c.nome;
    EXPECT_FALSE(d.rt().exists<obj_taunt_foguete>()) << c.nome;
    EXPECT_TRUE(d.avatar()->visible) << c.nome;
  }
}

// The figures' art comes from each emote's own file; a stand-in keeps these
// tests about the figure's behaviour.
void ensure_figure(const std::string& nome, int frames) {
  if (!sprite_exists(chave_emote(nome)))
    sprite_register(chave_emote(nome), 40, 40, frames, 0, 0, [](Canvas&, int) {});
}

TEST(EmoteFigure, TheBasketHoldsWithItsBallFor120Frames) {
  ensure_figure("basket", 20);
  Game m(false);
  m.open_page();
  obj_taunt_level_display* f = m.figure("basket");
  ASSERT_NE(f, nullptr);
  const int n = sprite_get_number(f->sprite_index);
  f->image_index = n - 0.5;
  m.h.step();
  auto balls = m.rt().all<obj_taunt_bola>();
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_EQ(balls[0]->x, f->x - 36);
  EXPECT_EQ(balls[0]->y, f->y - 30);
  EXPECT_EQ(balls[0]->image_xscale, 1);  // natural size on the page
  EXPECT_EQ(f->image_speed, 0);
  EXPECT_EQ(f->image_index, n - 1);
  m.h.step(119);
  EXPECT_TRUE(m.rt().exists<obj_taunt_bola>());
  EXPECT_EQ(f->image_index, n - 1);
  m.h.step();
  EXPECT_FALSE(m.rt().exists<obj_taunt_bola>());
  EXPECT_EQ(f->image_speed, 1);
  EXPECT_EQ(f->image_index, 1);  // from frame 0, one frame played
  // Closing the page takes its figures and their props with it.
  f->image_index = n - 0.5;
  m.h.step();
  ASSERT_TRUE(m.rt().exists<obj_taunt_bola>());
  ASSERT_TRUE(m.h.tap_entity("obj_box_fecha_box"));
  m.h.step();
  for (const char* k : {"obj_box_taunt_peq", "obj_taunt_level_display", "obj_taunt_bola",
                        "obj_box_taunt_grande", "obj_btn_ver_msg", "obj_btn_ver_animacao"})
    EXPECT_FALSE(m.rt().exists(k)) << k;
}

TEST(EmoteFigure, TheLevelAuraComesOncePerPlayAtAnySpeed) {
  ensure_figure("level", 24);
  for (double speed : {1.0, 0.65, 0.3}) {
    Game m(false);
    m.open_page();
    obj_taunt_level_display* f = m.figure("level");
    ASSERT_NE(f, nullptr);
    f->image_index = 0;
    f->image_speed = speed;
    const int n = sprite_get_number(f->sprite_index);
    int made = 0;
    bool was = false;
    double at = -1;
    // Two whole plays.
    for (int k = 0; k < int(2 * n / speed) + 2; ++k) {
      m.h.step();
      const bool is = m.rt().exists<obj_ki>();
      if (is && !was) {
        ++made;
        at = f->image_index - speed;  // the frame its step saw
        EXPECT_EQ(m.rt().count<obj_ki>(), 1u);
        EXPECT_EQ(m.rt().count<obj_ki_frente>(), 1u);
      }
      was = is;
    }
    EXPECT_EQ(made, 2) << speed;
    EXPECT_GE(at, obj_taunt_level_display::kAura) << speed;
    EXPECT_LT(at, obj_taunt_level_display::kAura + speed + 1e-9) << speed;
  }
}

TEST(EmoteProps, TheCameraClicksOnlyInAGameScreen) {
  struct Case {
    bool duel, page;
    long clicks;
  };
  for (const Case c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
    Game g(c.duel);
    if (c.page) g.open_page();
    const long before = g.played("snd_taunt_foto");
    auto* cam = g.rt().instance_create<obj_taunt_camera>(300, 300);
    cam->image_speed = 0.7;
    g.h.step(90);
    EXPECT_EQ(g.played("snd_taunt_foto") - before, c.clicks) << c.duel << c.page;
    EXPECT_EQ(cam->image_speed, 0);  // stopped on its last frame
    EXPECT_EQ(cam->image_index, sprite_get_number("spr_taunt_camera") - 1);
  }
}

}  // namespace
}  // namespace velmora::test
