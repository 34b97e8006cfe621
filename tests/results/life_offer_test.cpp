// The one-more-life offer: the countdown, the watch button and the leave
// button, with the network up, down, and lost while the offer stands.
#include <gtest/gtest.h>

#include "platform/services.h"
#include "shell/results.h"
#include "startup/save_helpers.h"
#include "tests/results/results_support.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// A single player's classic game that has just lost its last life.
void lost_game() {
  match("classico", 1);
  board({"CASA AZUL", "SOL", "MAR"}, 2);
  G().gPontos1 = 1300;
  G().gTempo = 75;
  G().gVidas = -1;
  G().gLiberaToque = 0;
}

bool video_showing(Harness& h) { return h.runtime().exists("obj_sistema_video"); }

// Steps until the room changes; the frames it took (max when it never does).
int frames_in_room(Harness& h, int max = 400) {
  std::string r = h.room();
  for (int i = 1; i <= max; ++i) {
    h.step();
    if (h.room() != r) return i;
  }
  return max;
}

}  // namespace

TEST(LifeOffer, CountsDownFromNineAndDeclinesByItselfAfterTenSeconds) {
  Harness h;
  lost_game();
  h.enter("pre_game_over");
  ASSERT_EQ(h.room(), "pre_game_over");
  auto* clock = h.runtime().find<obj_pre_game>();
  auto* dot = h.runtime().find<obj_bolinha_pre_game_over>();
  ASSERT_TRUE(clock && dot);
  EXPECT_EQ(clock->depth, -99);
  h.step();
  EXPECT_EQ(text_at(h, 560, 390), "9");
  h.step(28);
  EXPECT_EQ(clock->tempo, 9);
  h.step();  // 30 frames after the entry
  EXPECT_EQ(clock->tempo, 8);
  EXPECT_EQ(dot->image_index, 1);
  EXPECT_EQ(dot->image_speed, 0);
  h.step(30);
  EXPECT_EQ(clock->tempo, 7);
  EXPECT_EQ(dot->image_index, 0);
  EXPECT_EQ(text_at(h, 560, 390), "7");
  h.step(300 - 61);
  ASSERT_EQ(h.room(), "pre_game_over");
  EXPECT_EQ(text_at(h, 560, 390), "0");
  h.step();  // 300 frames after the entry
  EXPECT_EQ(h.room(), "responder_offline");
  EXPECT_EQ(G().gVoltouPreGame, 1);
  // The letter room shows every answer and ends the game.
  EXPECT_EQ(frames_in_room(h), 85);
  EXPECT_EQ(h.room(), "game_over_offline");
  EXPECT_EQ(G().gVoltouPreGame, 0);
}

TEST(LifeOffer, LeavingEndsTheGameOnTheLocalGameOver) {
  Harness h;
  lost_game();
  h.enter("pre_game_over", 2);
  ASSERT_TRUE(h.tap_entity("obj_pre_sair"));
  h.step();
  EXPECT_EQ(h.room(), "responder_offline");
  EXPECT_EQ(G().gVoltouPreGame, 1);
  EXPECT_EQ(G().gVidas, -1);
  h.run_until_room("game_over_offline", 200);
  ASSERT_EQ(h.room(), "game_over_offline");
  h.step();
  EXPECT_EQ(text_at(h, 522, 482), "1300");
  EXPECT_EQ(text_at(h, 463, 600), "1 minuto e 17 segundos");
}

TEST(LifeOffer, WatchingBuysOneLifeOnTheSameBoardAndPaysNothingElse) {
  Harness h;
  lost_game();
  G().gMoedas = 60;
  G().gListaLetrasUsadas.add("z");
  const DsList lista = G().gLista, resposta = G().gListaResposta, usadas = G().gListaLetrasUsadas;
  h.enter("pre_game_over", 2);
  ASSERT_TRUE(h.tap_entity("obj_pre_assistir"));
  h.step();
  ASSERT_EQ(h.room(), "jogo1");
  EXPECT_EQ(G().gVidas, 0);
  EXPECT_EQ(G().gVoltouPreGame, 0);
  EXPECT_EQ(G().gSortea, 0);
  EXPECT_EQ(G().gLista.write(), lista.write());
  EXPECT_EQ(G().gListaResposta.write(), resposta.write());
  EXPECT_EQ(G().gListaLetrasUsadas.write(), usadas.write());
  EXPECT_EQ(G().gVideoPedidoPor, "obj_pre_assistir");
  // The video plays over the board, and its completed answer pays no coins.
  EXPECT_TRUE(video_showing(h));
  bool watched = false;
  for (int i = 0; i < 200 && !watched; ++i) {
    h.step();
    for (const std::string& l : service_log()) watched = watched || l == "video watched";
  }
  ASSERT_TRUE(watched);
  h.step(20);
  EXPECT_EQ(h.room(), "jogo1");
  EXPECT_EQ(G().gMoedas, 60);
  EXPECT_EQ(G().gVidas, 0);
  // The board's own save holds the life bought.
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "vidas", -9), 0);

  // The next miss of the same board brings the offer back.
  G().gLiberaToque = 1;
  h.enter("responder_offline", 2);
  confereLetra("x");
  EXPECT_LT(frames_in_room(h, 100), 100);
  EXPECT_EQ(h.room(), "pre_game_over");
  EXPECT_EQ(G().gVidas, -1);
}

TEST(LifeOffer, AnswersWhileTheOfferStandsChangeNothing) {
  Harness h;
  lost_game();
  G().gMoedas = 60;
  h.enter("pre_game_over", 2);
  for (double type : {614.0, 615.0, 616.0, 619.0}) {
    AsyncEvent ev;
    ev.source = "advert";
    ev.data["type"] = type;
    ev.data["reward"] = 20.0;
    h.runtime().post_async(ev);
  }
  h.step();
  EXPECT_EQ(G().gMoedas, 60);
  EXPECT_EQ(G().gVidas, -1);
  EXPECT_EQ(h.runtime().find<obj_pre_assistir>()->video.resultado, "VideoComplete");
  EXPECT_EQ(h.room(), "pre_game_over");
}

TEST(LifeOffer, WithoutNetworkAtTheStartTheGameEndsAtOnce) {
  Harness::Options o;
  o.network = false;
  Harness h(o);
  lost_game();
  h.enter("pre_game_over");
  EXPECT_EQ(h.room(), "game_over_offline");
}

TEST(LifeOffer, NetworkLostWhileItStandsTurnsWatchingIntoLeaving) {
  Harness h;
  lost_game();
  h.enter("pre_game_over", 2);
  desktop_knobs().network = false;
  ASSERT_TRUE(h.tap_entity("obj_pre_assistir"));
  h.step();
  EXPECT_EQ(h.room(), "responder_offline");
  EXPECT_EQ(G().gVoltouPreGame, 1);
  EXPECT_EQ(G().gVidas, -1);
  EXPECT_FALSE(video_showing(h));
}
