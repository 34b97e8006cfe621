// The menu's daily chests, the rewarded-video buttons and their contract.
#include <gtest/gtest.h>

#include "platform/date.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "shell/menu.h"
#include "shell/rewards.h"
#include "startup/message_box.h"
#include "startup/save_helpers.h"
#include "tests/shell/shell_game.h"
#include "tests/support/layout.h"

using namespace velmora;
using namespace velmora::test;

namespace {

AsyncEvent advert(double type, double reward = 20) {
  AsyncEvent ev;
  ev.source = "advert";
  ev.data["type"] = type;
  if (type == 619) {
    ev.data["reward"] = reward;
    ev.data["rewarded"] = 1.0;
    ev.data["rewardCurrency"] = std::string("moedas");
  }
  return ev;
}

void on_day(int d, int m, int y) { date_set_fixed(Date{d, m, y}); }

// The menu drawn anew, as a visit does.
void visit_menu(ShellGame& s) {
  s.h.enter("pre_modos");
  s.h.enter("menu");
}

int bar_frame(ShellGame& s, int bau) {
  Entity* b = s.rt().find(bau == 1 ? "obj_bar1" : "obj_bar2");
  return b ? int(b->image_index) : -1;
}

// Taps the chest and lets the opened chest slide in and pay.
void open_chest(ShellGame& s, int bau) {
  ASSERT_TRUE(s.tap(bau == 1 ? "obj_box_bau1" : "obj_box_bau2"));
  s.h.step(40);
}

}  // namespace

TEST(DailyChests, TheDateKeyHasNoLeadingZeros) {
  ShellGame s;
  on_day(5, 3, 2027);
  EXPECT_EQ(chave_do_dia(), "5/3/2027");
  on_day(25, 12, 2026);
  EXPECT_EQ(chave_do_dia(), "25/12/2026");
  date_set_fixed(std::nullopt);
}

TEST(DailyChests, BarFramesByCounterAndDay) {
  struct Case {
    int bau;
    double counter;
    bool opened_today;
    int frame;
  } cases[] = {
      {1, 0, false, 0},     {1, 9, false, 9},     {1, 10, false, 10},    {1, 12, false, 10},
      {1, 12, true, 11},    {1, 3, true, 11},     {2, 6999, false, 0},   {2, 7000, false, 1},
      {2, 44999, false, 8}, {2, 49999, false, 9}, {2, 50000, false, 10}, {2, 120000, true, 11},
      {2, 100, true, 11},   {2, 45000, false, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bau) + " at " + std::to_string(c.counter));
    EXPECT_EQ(c.bau == 1 ? frame_barra_vitorias(c.counter, c.opened_today)
                         : frame_barra_pontos(c.counter, c.opened_today),
              c.frame);
  }
}

TEST(DailyChests, EachOpensOncePerDayAndPays) {
  struct Case {
    int bau;
    const char* section;
    const char* key;
    double ready;
  } cases[] = {{1, "bau_diario1", "vitorias", 10}, {2, "bau_diario2", "pontos", 50000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    ShellGame s;
    on_day(5, 3, 2027);
    double& counter = c.bau == 1 ? G().gVitoriasDia : G().gPontosDia;
    counter = c.ready + 2;
    G().gMoedas = 100;
    visit_menu(s);
    ASSERT_EQ(bar_frame(s, c.bau), kBarPronto);
    open_chest(s, c.bau);
    EXPECT_EQ(s.h.read_ini_real(kSaveFile, c.section, "5/3/2027"), 1);
    // Back to 0, not to what was gathered above the ready level.
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(s.h.read_ini_real(kSaveFile, c.section, c.key, -1), 0);
    EXPECT_EQ(bar_frame(s, c.bau), kBarAberto);
    auto* bau = s.rt().find<obj_box_bau_aberto>();
    ASSERT_NE(bau, nullptr);
    EXPECT_EQ(bau->x, 900);
    EXPECT_GE(bau->moedasQtd, 20);
    EXPECT_LE(bau->moedasQtd, 50);
    EXPECT_EQ(G().gMoedas, 100 + bau->moedasQtd);
    EXPECT_EQ(s.h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), G().gMoedas);
    // The clothing prize is named for the chest to show.
    EXPECT_FALSE(G().gItemGanho.empty());
    EXPECT_EQ(bau->mostraRoupa, 1);
    double paid = G().gMoedas;
    ASSERT_TRUE(s.tap("obj_box_bau_aberto"));
    EXPECT_FALSE(s.rt().exists<obj_box_bau_aberto>());
    EXPECT_FALSE(s.rt().exists<obj_coin_grande_display>());

    // The same day: opened, however much more is gathered, and a tap does nothing.
    counter = c.ready * 3;
    visit_menu(s);
    EXPECT_EQ(bar_frame(s, c.bau), kBarAberto);
    ASSERT_TRUE(s.tap(c.bau == 1 ? "obj_box_bau1" : "obj_box_bau2"));
    s.h.step(40);
    EXPECT_FALSE(s.rt().exists<obj_box_bau_aberto>());
    EXPECT_EQ(G().gMoedas, paid);

    // The next day it is ready at once.
    on_day(6, 3, 2027);
    visit_menu(s);
    EXPECT_EQ(bar_frame(s, c.bau), kBarPronto);
    open_chest(s, c.bau);
    EXPECT_EQ(s.h.read_ini_real(kSaveFile, c.section, "6/3/2027"), 1);
    EXPECT_GT(G().gMoedas, paid);
    date_set_fixed(std::nullopt);
  }
}

TEST(DailyChests, ANotReadyChestDoesNothing) {
  ShellGame s;
  on_day(1, 1, 2027);
  G().gVitoriasDia = 9;
  visit_menu(s);
  ASSERT_EQ(bar_frame(s, 1), 9);
  ASSERT_TRUE(s.tap("obj_box_bau1"));
  s.h.step(30);
  EXPECT_FALSE(s.rt().exists<obj_box_bau_aberto>());
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "bau_diario1", "1/1/2027"), 0);
  date_set_fixed(std::nullopt);
}

TEST(DailyChests, AReleaseInTheFirstFramesStillPays) {
  ShellGame s;
  on_day(2, 2, 2027);
  G().gVitoriasDia = 10;
  G().gMoedas = 0;
  visit_menu(s);
  ASSERT_TRUE(s.tap("obj_box_bau1"));
  // A release every frame: it stays until it has paid (a release in the very
  // frame it pays may close it).
  int frames = 0;
  for (; frames < 40; ++frames) {
    auto* bau = s.rt().find<obj_box_bau_aberto>();
    if (!bau || bau->pago) break;
    s.h.tap(bau->x + 200, 60);
  }
  EXPECT_GE(frames, 14);
  EXPECT_GE(G().gMoedas, 20);
  EXPECT_LE(G().gMoedas, 50);
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), G().gMoedas);
  if (!s.rt().exists<obj_box_bau_aberto>()) {
    date_set_fixed(std::nullopt);
    return;
  }
  // Once paid, a release closes it; the sound switch under it is left alone.
  double music = G().gMusica;
  s.h.tap(1290, 50);
  EXPECT_FALSE(s.rt().exists<obj_box_bau_aberto>());
  EXPECT_EQ(G().gMusica, music);
  date_set_fixed(std::nullopt);
}

TEST(DailyChests, PointsBarWritesTheNumberUntilReady) {
  ShellGame s;
  G().gPontosDia = 49999;
  visit_menu(s);
  s.h.step();
  auto drawn = [&](const std::string& text) {
    for (const DrawCall& c : s.h.renderer.calls)
      if (c.op == "text" && c.name == text) return true;
    return false;
  };
  EXPECT_EQ(bar_frame(s, 2), 9);
  EXPECT_TRUE(drawn("49999"));
  G().gPontosDia = 50000;
  visit_menu(s);
  s.h.step();
  EXPECT_EQ(bar_frame(s, 2), kBarPronto);
  EXPECT_FALSE(drawn("50000"));
}

// The opened chest stands at its place at the top right: its banner keeps off
// the logo and the mascot box and holds its coin, the count, the prize and,
// for a prize the player had, the note saying so; all of it on the screen.
TEST(DailyChests, TheOpenedChestHoldsItsPrizeClearOfTheLogoAndTheMascotBox) {
  for (int bau : {1, 2})
    for (bool repetido : {false, true}) {
      SCOPED_TRACE("chest " + std::to_string(bau) + (repetido ? ", owned prize" : ""));
      ShellGame s;
      G().gVitoriasDia = 10;
      G().gPontosDia = 50000;
      visit_menu(s);
      open_chest(s, bau);
      auto* aberto = s.rt().find<obj_box_bau_aberto>();
      ASSERT_NE(aberto, nullptr);
      ASSERT_EQ(aberto->mostraRoupa, 1);
      aberto->repetido = repetido;
      s.h.step();
      const RecordingRenderer& r = s.h.renderer;
      const long at = first_call(r, "spr_box_bau_aberto");
      ASSERT_GE(at, 0);
      const Box banner = painted(r.calls[at]);
      EXPECT_TRUE(banner.inside(kScreen)) << describe(banner);
      for (const char* k : {"obj_logo_novo", "obj_box_mascotes"})
        EXPECT_FALSE(banner.meets(painted(*s.rt().find(k))))
            << k << " " << describe(painted(*s.rt().find(k))) << ", banner " << describe(banner);
      std::vector<Box> parts;
      for (std::size_t i = std::size_t(at) + 1; i < r.calls.size(); ++i) {
        const DrawCall& c = r.calls[i];
        bool mine = c.op == "sprite" && (c.name == "spr_coin_grande" || c.name == G().gItemGanho);
        mine = mine || (c.op == "text" && (c.name[0] == 'x' || c.name == kItemRepetido));
        if (!mine) continue;
        const Box b = painted(c);
        EXPECT_TRUE(b.inside(banner))
            << c.name << " " << describe(b) << ", banner " << describe(banner);
        for (const Box& o : parts) EXPECT_FALSE(b.meets(o)) << c.name << " " << describe(b);
        parts.push_back(b);
      }
      EXPECT_EQ(parts.size(), repetido ? 4u : 3u);
      EXPECT_EQ(r.drew_text(kItemRepetido), repetido);
    }
}

// The points bar's number, at its spot for each length, stands clear of the
// bar's star badge and of its "/ 50 MIL".
TEST(DailyChests, ThePointsBarsNumberKeepsOffItsBadgeAndItsGoal) {
  for (double pontos : {7.0, 42.0, 512.0, 4096.0, 45678.0, 49999.0}) {
    SCOPED_TRACE(pontos);
    ShellGame s;
    G().gPontosDia = pontos;
    visit_menu(s);
    s.h.step();
    const RecordingRenderer& r = s.h.renderer;
    const long at = first_call(r, "spr_bar2");
    ASSERT_GE(at, 0);
    Box number;
    for (const DrawCall& c : r.find("text", std::to_string(long(pontos)))) number.add(painted(c));
    ASSERT_FALSE(number.empty());
    const Box bar = painted(r.calls[at]);
    EXPECT_TRUE(number.inside(bar)) << describe(number) << " in " << describe(bar);
    EXPECT_TRUE(bar.inside(kScreen)) << describe(bar);
    // The red badge and the white goal that the empty bar paints.
    const Box badge = painted_where("spr_bar2", 0, r.calls[at].x, r.calls[at].y, [](Color k) {
      return color_r(k) > 170 && color_g(k) < 90 && color_b(k) < 90;
    });
    const Box goal = painted_where("spr_bar2", 0, r.calls[at].x, r.calls[at].y, [](Color k) {
      return color_r(k) > 225 && color_g(k) > 225 && color_b(k) > 225;
    });
    ASSERT_FALSE(badge.empty());
    ASSERT_FALSE(goal.empty());
    EXPECT_FALSE(number.meets(badge)) << describe(number) << ", badge " << describe(badge);
    EXPECT_FALSE(number.meets(goal)) << describe(number) << ", goal " << describe(goal);
  }
}

// --- rewarded videos ---------------------------------------------------------------

TEST(RewardedVideo, OnlyTheButtonThatAskedIsPaidAndSavedAtOnce) {
  ShellGame s;
  G().gMoedas = 10;
  // A second button of the same kind on the same screen (a picker's) is not paid.
  auto* other = instance_create<obj_btn_video_pequeno>(545, 300);
  auto* menu_button = dynamic_cast<BotaoVideo*>(s.rt().find("obj_btn_video_pequeno"));
  ASSERT_NE(menu_button, other);
  ASSERT_TRUE(s.tap("obj_btn_video_pequeno"));
  EXPECT_TRUE(video_pendente("obj_btn_video_pequeno"));
  // The stand-in plays its video, answers 619 and then 616.
  s.h.step(desktop_knobs().video_frames + 5);
  EXPECT_EQ(G().gMoedas, 10 + desktop_knobs().video_reward);
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), G().gMoedas);
  EXPECT_EQ(menu_button->resposta.resultado, "Did End Video");
  EXPECT_EQ(other->resposta.resultado, "Did End Video");
  EXPECT_FALSE(video_pendente("obj_btn_video_pequeno"));
  // An answer no one asked for pays nobody.
  s.rt().post_async(advert(619));
  s.h.step(3);
  EXPECT_EQ(G().gMoedas, 10 + desktop_knobs().video_reward);
}

TEST(RewardedVideo, AnswersThatDoNotPay) {
  struct Case {
    const char* what;
    std::vector<AsyncEvent> answers;
    int gap;  // frames between them
    bool paid;
  };
  const Case cases[] = {
      {"ready", {advert(614)}, 0, false},
      {"failed", {advert(615), advert(619)}, 1, false},
      {"closed, nothing watched", {advert(616)}, 0, false},
      {"watched, reported just after closing", {advert(616), advert(619)}, 5, true},
      {"watched", {advert(619)}, 0, true},
      {"a reward that is no whole number", {advert(619, 2.5)}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellGame s;
    desktop_knobs().network = false;  // the stand-in stays quiet; the answers are ours
    auto* b = dynamic_cast<BotaoVideo*>(s.rt().find("obj_btn_video_pequeno"));
    ASSERT_NE(b, nullptr);
    marca_pedido_video(*b);
    G().gMoedas = 5;
    for (const AsyncEvent& ev : c.answers) {
      s.rt().post_async(ev);
      s.h.step(c.gap + 1);
    }
    EXPECT_EQ(G().gMoedas, c.paid ? 25 : 5);
  }
}

TEST(RewardedVideo, WithoutNetworkTheButtonDoesNothing) {
  ShellGame s;
  desktop_knobs().network = false;
  service_log().clear();
  ASSERT_TRUE(s.tap("obj_btn_video_pequeno"));
  EXPECT_FALSE(s.logged("video show"));
  EXPECT_FALSE(video_pendente("obj_btn_video_pequeno"));
}

namespace {
// A duel end screen as the duel builds it: it pays 9 coins, shows them, and
// leaves 150 frames after it opened unless its doubling video is still running.
class FakeDuelEnd : public Entity, public TelaDobraMoedas {
  VELMORA_KIND(obj_fake_duel_end, Entity)
  double shown = 9;
  void create() override { alarm[0] = 150; }
  void alarm_event(int i) override {
    if (i != 0) return;
    if (video_pendente("obj_btn_video_dobrar")) {
      alarm[0] = 1;
      return;
    }
    room_goto("menu");
  }
  double moedas_do_duelo() const override { return 9; }
  void mostra_moedas_dobradas() override { shown = 18; }
};
}  // namespace

TEST(RewardedVideo, TheDuelDoublingVideoHoldsTheExitAndPaysOnce) {
  Runtime::register_kind<FakeDuelEnd>();
  ShellGame s;
  RoomDef d;
  d.name = "game_over";
  d.layout = {{"obj_fake_duel_end", 0, 0, nullptr}, {"obj_btn_video_dobrar", 540, 600, nullptr}};
  s.rt().room_register(d);
  desktop_knobs().video_frames = 200;  // longer than the screen's stay
  s.h.enter("game_over");
  G().gMoedas = 9;
  s.h.step(100);
  ASSERT_TRUE(s.tap("obj_btn_video_dobrar"));
  auto* button = s.rt().find<obj_btn_video_dobrar>();
  EXPECT_EQ(button->image_index, 1);
  s.h.step(60);
  EXPECT_EQ(s.room(), "game_over") << "left while its video ran";
  s.h.step(160);
  EXPECT_EQ(G().gMoedas, 18);
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), 18);
  EXPECT_EQ(s.room(), "menu");
}

TEST(RewardedVideo, AFailedDoublingStaysUsed) {
  ShellGame s;
  RoomDef d;
  d.name = "game_over";
  d.layout = {{"obj_btn_video_dobrar", 540, 600, nullptr}};
  s.rt().room_register(d);
  desktop_knobs().video_fails = true;
  s.h.enter("game_over");
  G().gMoedas = 9;
  ASSERT_TRUE(s.tap("obj_btn_video_dobrar"));
  s.h.step(10);
  EXPECT_FALSE(video_pendente("obj_btn_video_dobrar"));
  service_log().clear();
  ASSERT_TRUE(s.tap("obj_btn_video_dobrar"));
  EXPECT_FALSE(s.logged("video show"));
  EXPECT_EQ(G().gMoedas, 9);
}

TEST(RewardedVideo, TheMessageBoxWaitsForTheVideoOfItsButton) {
  ShellGame s;
  RoomDef d;
  d.name = "personagem";
  s.rt().room_register(d);
  s.h.enter("personagem");
  G().gMoedas = 0;
  show_message("Moedas insuficientes!");
  ASSERT_TRUE(s.rt().exists<obj_btn_video>());
  ASSERT_TRUE(s.tap("obj_btn_video"));  // the release also reaches the box under it
  s.h.step(desktop_knobs().video_frames + 10);
  EXPECT_EQ(G().gMoedas, desktop_knobs().video_reward);
  s.h.step(10);
  EXPECT_FALSE(message_box_open());
}
