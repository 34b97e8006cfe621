// Coins into the piggy bank: the wheel's 500 sector, the rewarded video of
// the wheel rooms with its coin shower, the coin achievements of the twin,
// and the day's points that a match counts once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "round/coins.h"
#include "round/wheel.h"
#include "startup/message_box.h"
#include "startup/save_helpers.h"
#include "tests/round_mascot/mascot_support.h"

using namespace velmora;
using namespace velmora::test;

namespace {

long coin_sounds() {
  auto* rec = dynamic_cast<RecordingAudio*>(&audio());
  return rec ? std::count(rec->played.begin(), rec->played.end(), "snd_coin") : 0;
}

AsyncEvent answer(double type, Value reward = 20.0, bool with_reward = true) {
  AsyncEvent ev;
  ev.source = "advert";
  ev.data["type"] = type;
  if (with_reward) ev.data["reward"] = reward;
  ev.data["rewarded"] = 1.0;
  ev.data["rewardCurrency"] = std::string("moedas");
  return ev;
}

// Counts the falling coins that appear while it steps.
struct CoinCount {
  std::set<int> ids;
  // Steps n frames; the coins new in them.
  int step(Harness& h, int frames) {
    std::size_t before = ids.size();
    for (int i = 0; i < frames; ++i) {
      h.step();
      for (obj_coin* c : h.runtime().all<obj_coin>()) ids.insert(c->id);
    }
    return int(ids.size() - before);
  }
};
int coins_dropped(Harness& h, int frames) { return CoinCount{}.step(h, frames); }

bool log_has(const std::string& line) {
  auto& log = service_log();
  return std::find(log.begin(), log.end(), line) != log.end();
}

}  // namespace

TEST(MascotVideo, AWatchedVideoPaysItsRewardAndDropsFiveCoins) {
  Harness h;
  mascot_board({"ABACAXI", "BANANA", "CAJU"});
  Globals& g = G();
  g.gMoedas = 50;
  g.gPontos1 = 3000;
  const double day = g.gPontosDia;
  h.enter("jogo1");
  ASSERT_TRUE(h.tap_entity("obj_btn_video1"));
  EXPECT_EQ(g.gVideoPedidoPor, "obj_btn_video1");
  // The stand-in plays its video, then answers 619 with 20 coins.
  int frames = 0;
  while (g.gMoedas == 50 && frames++ < 300) h.step();
  ASSERT_EQ(g.gMoedas, 70);
  // Saved at once; the shower starts 15 frames later.
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), 70);
  const long sounds = coin_sounds();
  h.step(14);
  EXPECT_NE(mascot(h)->alarm[obj_porco::kChuvaMoedas], 5);
  h.step();
  EXPECT_EQ(mascot(h)->alarm[obj_porco::kChuvaMoedas], 5);
  EXPECT_EQ(coins_dropped(h, 80), 5);
  EXPECT_EQ(mascot(h)->coinsAnim, 0);
  // One sound for the shower; the shower adds no coins of its own.
  EXPECT_EQ(coin_sounds() - sounds, 1);
  EXPECT_EQ(g.gMoedas, 70);
  // A video in the middle of a match adds nothing to the day's points.
  EXPECT_EQ(g.gPontosDia, day);

  // The next video is ready again and pays again.
  ASSERT_TRUE(h.tap_entity("obj_btn_video1"));
  frames = 0;
  while (g.gMoedas == 70 && frames++ < 300) h.step();
  EXPECT_EQ(g.gMoedas, 90);
}

TEST(MascotVideo, AnswersThatPayNothing) {
  struct Case {
    const char* what;
    AsyncEvent ev;
    bool asked;
  };
  const Case cases[] = {
      {"ready", answer(614), true},
      {"failed", answer(615), true},
      {"unknown type", answer(616), true},
      {"a video asked by another control", answer(619), false},
      {"no reward", answer(619, 0.0, false), true},
      {"negative reward", answer(619, -5.0), true},
      {"part of a coin", answer(619, 2.5), true},
      {"above the limit", answer(619, 101.0), true},
      {"text that is no number", answer(619, std::string("vinte")), true},
      {"a number with junk", answer(619, std::string("20x")), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    mascot_board({"ABACAXI"}, 10);
    G().gMoedas = 50;
    h.enter("jogo1");
    G().gVideoPedidoPor = c.asked ? "obj_btn_video1" : "obj_pre_assistir";
    h.runtime().post_async(c.ev);
    EXPECT_EQ(coins_dropped(h, 40), 0);
    EXPECT_EQ(G().gMoedas, 50);
  }
}

TEST(MascotVideo, RewardsAcceptedUpToTheSettingsLimit) {
  struct Case {
    Value reward;
    double limit;
    double coins;  // -1: refused
  };
  const Case cases[] = {
      {0.0, 100, 0},  {20.0, 100, 20}, {100.0, 100, 100}, {std::string("35"), 100, 35},
      {31.0, 30, -1}, {30.0, 30, 30},  {1e12, 100, -1},
  };
  for (const Case& c : cases) {
    setting_override("recompensa_video_maxima", number_to_string(c.limit));
    EXPECT_EQ(recompensa_aceita(c.reward), c.coins) << c.reward.str() << " of " << c.limit;
  }
  settings_clear();
  // A whole video of 0 coins still drops the five coins.
  Harness h;
  mascot_board({"ABACAXI"}, 10);
  G().gMoedas = 4;
  h.enter("jogo1");
  G().gVideoPedidoPor = "obj_btn_video1";
  h.runtime().post_async(answer(619, 0.0));
  EXPECT_EQ(coins_dropped(h, 80), 5);
  EXPECT_EQ(G().gMoedas, 4);
}

TEST(MascotVideo, WithoutNetworkAMessageAndNoVideo) {
  Harness h;
  mascot_board({"ABACAXI"}, 10);
  h.enter("jogo");
  // A press above the button row disables it, as it does the room's other buttons.
  auto* button = h.runtime().find<obj_btn_video1>();
  h.press(300, 300);
  EXPECT_EQ(button->liberado, 0);
  h.release(300, 300);
  h.step(20);
  EXPECT_EQ(button->liberado, 1);
  desktop_knobs().network = false;
  service_log().clear();
  ASSERT_TRUE(h.tap_entity("obj_btn_video1"));
  EXPECT_TRUE(message_box_open());
  EXPECT_EQ(G().gMsgTexto, "Conecte-se a internet para assistir vídeos.");
  EXPECT_FALSE(log_has("video show"));
  desktop_knobs().network = true;
  // Disabled by the controller, or under a message box: no tap.
  for (bool disabled : {true, false}) {
    auto* b = h.runtime().find<obj_btn_video1>();
    b->liberado = disabled ? 0 : 1;
    ASSERT_TRUE(h.tap_entity("obj_btn_video1"));
    EXPECT_FALSE(log_has("video show"));
  }
}

TEST(MascotCoins, TheFiveHundredSectorsCoinArrivesAsTheWheelLeaves) {
  struct Case {
    const char* room;
    double coins;
  };
  // The duel's wheel room holds no mascot.
  const Case cases[] = {{"jogo1", 11}, {"jogo", 11}, {"jogo_online", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Harness h;
    mascot_board({"ABACAXI", "BANANA", "CAJU"});
    Globals& g = G();
    if (std::string(c.room) == "jogo_online") g.gModoJogo = "ia", g.gJogadores = 2;
    g.gMoedas = 10;
    h.enter(c.room);
    double coins_at_change = -1;
    const std::string wheel_room = c.room;
    h.on_room_start = [&] {
      if (coins_at_change < 0) coins_at_change = G().gMoedas;
    };
    auto* roda = h.runtime().find<obj_roda>();
    ASSERT_NE(roda, nullptr);
    roda->image_angle = 5;
    roda->rotateForce = 0.5;  // one short turn, a stop at 5.5 degrees: the 500
    int frames = 0;
    while (h.room() == wheel_room && frames++ < 30) h.step();
    EXPECT_NE(h.room(), wheel_room);
    EXPECT_EQ(g.gValorLetra, 500);
    // The coin was in before the new room was built.
    EXPECT_EQ(coins_at_change, c.coins);
    EXPECT_EQ(g.gMoedas, c.coins);
    h.on_room_start = nullptr;
  }
}

TEST(MascotCoins, OneCoinAndAShowerDropFromAboveTheMascot) {
  Harness h;
  mascot_board({"ABACAXI"}, 10);
  Globals& g = G();
  g.gMoedas = 3;
  h.enter("jogo1");
  obj_porco* p = mascot(h);
  p->reward_wheel_coin();
  h.step(4);
  EXPECT_FALSE(h.runtime().exists<obj_coin>());
  h.step();
  auto* coin = h.runtime().find<obj_coin>();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(g.gMoedas, 4);
  EXPECT_EQ(coin->x, p->x - 15);
  EXPECT_EQ(coin->image_speed, 0.25);
  // It falls 4 px a frame into the mascot and is gone.
  const double y0 = coin->y;
  h.step();
  EXPECT_EQ(coin->y, y0 + 4);
  h.step(20);
  EXPECT_FALSE(h.runtime().exists<obj_coin>());
  // Neither is saved on its own.
  EXPECT_NE(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), 4);

  p->rain_video_coins();
  CoinCount shower;
  EXPECT_EQ(shower.step(h, 4), 0);
  EXPECT_EQ(shower.step(h, 1), 1);
  EXPECT_EQ(p->coinsAnim, 1);
  // Then one every 10 frames.
  for (int k = 2; k <= 5; ++k) {
    EXPECT_EQ(shower.step(h, 9), 0);
    EXPECT_EQ(shower.step(h, 1), 1);
  }
  EXPECT_EQ(shower.step(h, 40), 0);
  EXPECT_EQ(p->coinsAnim, 0);
  EXPECT_EQ(g.gMoedas, 4);

  // The coin that always sounds.
  const long before = coin_sounds();
  h.runtime().instance_create<obj_coin>(100, 100);
  h.runtime().instance_create<obj_coin_saindo>(200, 100);
  h.runtime().instance_create<obj_coin>(300, 100);
  EXPECT_EQ(coin_sounds() - before, 2);
}

TEST(MascotCoins, TheTwinPostsTheCoinAchievementsReached) {
  struct Case {
    double coins_before;
    bool shower;
    std::vector<int> marks;
  };
  const Case cases[] = {
      {48, false, {}},
      {49, false, {50}},
      {150, false, {50, 100}},
      {250, true, {50, 100, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins_before);
    Harness h;
    mascot_board({"ABACAXI"}, 10);
    G().gMoedas = c.coins_before;
    h.enter("jogo1");
    auto* twin = h.runtime().instance_create<obj_porco1>(300, 600);
    service_log().clear();
    // The plain mascot posts none.
    mascot(h)->alarm[obj_porco::kMoedaRoda] = 1;
    h.step(2);
    for (int m : {50, 100, 200})
      EXPECT_FALSE(log_has("achievement velmora.conquistasMoedas_" + std::to_string(m) + " 100"));
    G().gMoedas = c.coins_before;
    twin->alarm[c.shower ? obj_porco::kChuvaMoedas : obj_porco::kMoedaRoda] = 1;
    h.step(c.shower ? 50 : 2);
    for (int m : {50, 100, 200}) {
      bool want = std::find(c.marks.begin(), c.marks.end(), m) != c.marks.end();
      EXPECT_EQ(log_has("achievement velmora.conquistasMoedas_" + std::to_string(m) + " 100"), want)
          << m;
    }
  }
}

TEST(MascotCoins, CountsShowTheCoins) {
  Harness h;
  mascot_board({"ABACAXI"}, 10);
  G().gMoedas = 37;
  h.enter("responder_offline");
  h.runtime().instance_create<obj_box_total_moedas>(20, 20);
  h.step();
  EXPECT_FALSE(h.renderer.find("text", "x37").empty());
  auto big = h.renderer.find("text", "37");
  ASSERT_EQ(big.size(), 2u);  // the orange number over its shadow
  EXPECT_EQ(big[0].font, "font_moedas_grande");
  // The count lies in front of the mascot.
  Entity* display = h.runtime().find("obj_coin_display");
  EXPECT_LT(display->depth, mascot(h)->depth);
}

TEST(MascotCoins, AMatchsPointsCountTowardTheDayOnce) {
  Harness h;
  Globals& g = G();
  g.gPontosDia = 1000;
  g.gPontos1 = 0;
  g.gPontosDiaContados = 0;
  // During the match: a purchase's and a video's saves count nothing.
  g.gPontos1 = 4000;
  salvar_moedas(false);
  salvar_moedas(false);
  EXPECT_EQ(g.gPontosDia, 1000);
  // The end screen counts the final score; a later save there adds nothing.
  g.gPontos1 = 4500;
  salvar_moedas();
  EXPECT_EQ(g.gPontosDia, 5500);
  salvar_moedas();
  EXPECT_EQ(g.gPontosDia, 5500);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "bau_diario2", "pontos"), 5500);
  // The next match, from 0.
  resetar_variaveis();
  g.gPontos1 = 2000;
  salvar_moedas();
  EXPECT_EQ(g.gPontosDia, 7500);
}
