// The board summary and the local game over, entered directly with a match
// state of our choosing.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ini.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "shell/level_map.h"
#include "shell/results.h"
#include "startup/message_box.h"
#include "startup/save_helpers.h"
#include "startup/seeds.h"
#include "tests/results/results_support.h"

using namespace velmora;
using namespace velmora::test;

// A part that is zero is dropped, except that 0 itself still gives a text. Minutes are not turned
// into hours: 3661 is 61 times 60 plus 1, so it reads as 61 minutes and 1 second. A negative time
// reads as zero.
TEST(TimePlayedText, EveryForm) {
  const struct {
    double t;
    const char* text;
  } cases[] = {
      {0, "0 segundos"},
      {1, "1 segundo"},
      {2, "2 segundos"},
      {45, "45 segundos"},
      {59, "59 segundos"},
      {60, "1 minuto"},
      {61, "1 minuto e 1 segundo"},
      {62, "1 minuto e 2 segundos"},
      {119, "1 minuto e 59 segundos"},
      {120, "2 minutos"},
      {121, "2 minutos e 1 segundo"},
      {150, "2 minutos e 30 segundos"},
      {180, "3 minutos"},
      {210, "3 minutos e 30 segundos"},
      {3600, "60 minutos"},
      {3661, "61 minutos e 1 segundo"},
      {-5, "0 segundos"},
  };
  for (const auto& c : cases) EXPECT_EQ(tempo_jogado_texto(c.t), c.text) << c.t;
}

// The best score is taken among the players of the match only. With two players the 5000 left in
// the third score is passed over and 800 is shown.
TEST(BoardSummary, NamesTheBoardJustFinishedTheBestScoreAndTheTime) {
  const struct {
    int players;
    double p1, p2, p3, p4;
    double best;
    const char* next_room;
  } cases[] = {
      {1, 1200, 9000, 0, 0, 1200, "jogo1"},  // the others' scores are not in a one-player game
      {2, 300, 800, 5000, 0, 800, "jogo1"},
      {3, 300, 800, 950, 0, 950, "jogo"},
      {4, 300, 800, 950, 7000, 7000, "jogo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.players);
    Harness h;
    match("classico", c.players);
    Globals& g = G();
    g.gPontos1 = c.p1, g.gPontos2 = c.p2, g.gPontos3 = c.p3, g.gPontos4 = c.p4;
    g.gRodada = 3;  // the round has counted on past board 2
    // 125 is 2 times 60 plus 5, the two minutes and five seconds expected below.
    g.gTempo = 125;
    h.enter("parcial", 2);
    EXPECT_EQ(text_at(h, 28, 369), "FIM DA 2\u00AA RODADA DE PERGUNTAS");
    // The score is drawn without decimals, so the expected double goes through long before it
    // becomes text.
    EXPECT_EQ(text_at(h, 524, 484), std::to_string(long(c.best)));
    EXPECT_EQ(text_at(h, 465, 592), "2 minutos e 5 segundos");
    ASSERT_TRUE(h.tap_entity("obj_btn_continuar1"));
    h.step();
    EXPECT_EQ(h.room(), c.next_room);
  }
}

namespace {
// One match as it stands when the game over screen opens, and what the screen must make of it. An
// empty trophy list means that none may appear, and passed being false covers both a lost map
// level and a free game.
struct GameOverCase {
  const char* what;
  const char* mode;
  int players;
  double p1, p2, p3, p4;
  double lives;
  int level;
  std::vector<std::pair<double, double>> trophies;
  bool passed;
};
}  // namespace

// With three or more players each one sharing the top score gets a trophy: 100, 700, 300, 700
// gives two, for players 2 and 4. A tie between two gives none, and a single player gets none. A
// level is passed only in a map level, alone with a life left or, with two players, with player 1
// strictly ahead.
TEST(LocalGameOver, PanelsTrophiesAndTheLevelPassed) {
  const GameOverCase cases[] = {
      {"one player, a life left, map level", "classico", 1, 900, 0, 0, 0, 1, 7, {}, true},
      {"one player, no life left, map level", "classico", 1, 900, 0, 0, 0, 0, 7, {}, false},
      {"one player, free game", "classico", 1, 900, 0, 0, 0, 3, 0, {}, false},
      {"two tied, map level", "ia", 2, 500, 500, 0, 0, 3, 7, {}, false},
      {"two, player 2 ahead in a map level", "ia", 2, 400, 900, 0, 0, 3, 7, {{1132, 310}}, false},
      {"two, player 1 ahead in a map level", "ia", 2, 900, 400, 0, 0, 3, 7, {{490, 310}}, true},
      {"two, player 1 ahead, free game", "classico", 2, 900, 400, 0, 0, 3, 0, {{490, 310}}, false},
      {"three all at 0",
       "classico",
       3,
       0,
       0,
       0,
       0,
       3,
       0,
       {{492, 350}, {1134, 350}, {492, 555}},
       false},
      {"four, 2 and 4 lead",
       "classico",
       4,
       100,
       700,
       300,
       700,
       3,
       0,
       {{1134, 350}, {1134, 555}},
       false},
      {"three, a fourth score left over",
       "classico",
       3,
       100,
       200,
       300,
       9000,
       3,
       0,
       {{492, 555}},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    match(c.mode, c.players);
    Globals& g = G();
    g.gPontos1 = c.p1, g.gPontos2 = c.p2, g.gPontos3 = c.p3, g.gPontos4 = c.p4;
    g.gVidas = c.lives;
    g.gLevelAtual = c.level;
    // A reward of 0 keeps the coins out of the cases where the level is passed.
    g.gLevelRecompensa = 0;
    // Starts at 1 so that the check for 0 further down shows the screen cleared it.
    g.gVoltouPreGame = 1;
    h.enter("game_over_offline", 2);

    // Found and expected places are both sorted by y and then x, so the order in which the
    // trophies were created does not matter.
    auto trophies = places(h, "obj_trofeu");
    std::sort(trophies.begin(), trophies.end(), [](auto a, auto b) {
      return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    auto want = c.trophies;
    std::sort(want.begin(), want.end(), [](auto a, auto b) {
      return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    EXPECT_EQ(trophies, want);
    // A free game ends with -1 too, so this value alone does not tell a lost level from no level.
    EXPECT_EQ(G().gLevelResultado, c.passed ? 1 : -1);
    EXPECT_EQ(G().gVoltouPreGame, 0);
    if (c.level > 0) {
      // Passing level 7 stores 8. When the level is not passed nothing is stored, and the 1
      // expected is the default handed to the read.
      EXPECT_EQ(h.read_ini_real(kSaveFile, "levels", "atual", 1), c.passed ? c.level + 1 : 1);
    }

    // The three layouts exclude each other: one large panel for one player, a pair for two, and
    // one small panel per player from three on. The counts for the other layouts must be 0, so a
    // panel left over from another layout fails as well.
    EXPECT_EQ(h.runtime().count<obj_box_game_over_1>(), c.players == 1 ? 1u : 0u);
    EXPECT_EQ(places(h, "obj_box_game_over_2_1").size() + places(h, "obj_box_game_over_2_2").size(),
              c.players == 2 ? 2u : 0u);
    EXPECT_EQ(h.runtime().count<PainelPequeno>(), c.players >= 3 ? std::size_t(c.players) : 0u);
    EXPECT_EQ(h.runtime().count<obj_box_game_over_peq_4>(), c.players == 4 ? 1u : 0u);
  }
}

// The scores differ for each player, so a score drawn in another player's place is noticed. The
// second half enters the same room again in the same harness to check the two-player layout.
TEST(LocalGameOver, NamesAndScoresInTheirSlots) {
  Harness h;
  match("classico", 4);
  G().gPontos1 = 10, G().gPontos2 = 20, G().gPontos3 = 30, G().gPontos4 = 40;
  h.enter("game_over_offline", 2);
  EXPECT_EQ(text_at(h, 30, 330), "Ana");
  EXPECT_EQ(text_at(h, 667, 402), "20");
  EXPECT_EQ(text_at(h, 30, 530), "Caio");
  EXPECT_EQ(text_at(h, 667, 600), "40");

  match("ia", 2);
  // Set after match(), which resets the state and gives the second player the name Bruno.
  G().gNome2 = "Computador";
  G().gPontos1 = 1500, G().gPontos2 = 700;
  h.enter("game_over_offline", 2);
  EXPECT_EQ(text_at(h, 37, 440), "Ana");
  EXPECT_EQ(text_at(h, 37, 603), "1500");
  EXPECT_EQ(text_at(h, 677, 440), "Computador");
  EXPECT_EQ(text_at(h, 677, 603), "700");
  EXPECT_EQ(text_at(h, 463, 600), "");  // the time is a one-player line
}

// Modes that count down show the time used, not the time left: 210 seconds with 95 left is 115,
// and challenge 20 starts at 40, so 12 left gives 28. The classic clock counts up and is shown as
// it stands, in a map level too.
TEST(LocalGameOver, TimePlayedByMode) {
  const struct {
    const char* mode;
    double clock, desafio;
    int level;
    const char* text;
    double stored;
  } cases[] = {
      {"tempo", 0, 0, 0, "3 minutos e 30 segundos", 210},
      {"tempo", 95, 0, 0, "1 minuto e 55 segundos", 115},
      {"desafios", 0, 7, 0, "50 segundos", 50},
      {"desafios", 0, 1, 0, "1 minuto", 60},
      {"desafios", 12, 20, 0, "28 segundos", 28},
      {"classico", 125, 0, 0, "2 minutos e 5 segundos", 125},
      {"classico", 120, 0, 7, "2 minutos", 120},
      // A timed map level starts at 60, 50, 45 or 40 seconds: its time played is what it used.
      {"tempo", 15, 0, 7, "45 segundos", 45},
      {"tempo", 0, 0, 140, "45 segundos", 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.clock));
    Harness h;
    match(c.mode, 1);
    G().gTempo = c.clock;
    G().gDesafioAtivo = c.desafio;
    G().gLevelAtual = c.level;
    // With no life left the map level is lost, and the time must still be worked out.
    G().gVidas = 0;
    h.enter("game_over_offline", 2);
    EXPECT_EQ(text_at(h, 463, 600), c.text);
    // The screen replaces the clock with the time played, so after it opens gTempo no longer holds
    // the time left.
    EXPECT_EQ(G().gTempo, c.stored);
  }
}

// Board 200 itself counts and 199 does not. Two players never see the line here, even at board
// 250.
TEST(LocalGameOver, CongratulationOnlyForOnePlayerFromBoard200) {
  const std::string line = "Parabéns! Você fez o máximo de pontos.";
  const struct {
    int players;
    int rodada;
    bool shown;
  } cases[] = {{1, 199, false}, {1, 200, true}, {1, 230, true}, {2, 250, false}};
  for (const auto& c : cases) {
    Harness h;
    match("tempo", c.players);
    G().gRodada = c.rodada;
    h.enter("game_over_offline", 2);
    // Both sides are truth values, so the line turning up where it should not fails like the line
    // missing.
    EXPECT_EQ(text_at(h, 312, 395) == line, c.shown) << c.players << " " << c.rodada;
  }
}

TEST(LocalGameOver, ClosesTheSavedGameSavesTheCoinsAndTheDaysPoints) {
  Harness h;
  match("classico", 1);
  // Puts an open record in the file by hand. Its 1234 points differ from the 2500 in the globals,
  // so the check below can tell whether the screen overwrote the saved score.
  ini_open(kSaveFile);
  ini_write_real("JogoSalvo", "rodada", 3);
  ini_write_real("JogoSalvo", "pontos1", 1234);
  ini_close();
  G().gMoedas = 77;
  G().gPontosDia = 1000;
  G().gPontos1 = 2500;
  desktop_knobs().power_saving = true;
  h.enter("game_over_offline", 2);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", -1), 0);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "pontos1", -1),
            1234);  // only the board counter is cleared
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas", -1), 77);
  // The match's 2500 points are added to the 1000 the day already had.
  EXPECT_EQ(h.read_ini_real(kSaveFile, "bau_diario2", "pontos", -1), 3500);
  EXPECT_FALSE(desktop_knobs().power_saving);
}

TEST(LocalGameOver, TheFastThemeGivesWayToTheThemeOnce) {
  Harness h;
  match("tempo", 1);
  // Both sounds are started before the room is entered, so their silence afterwards is the
  // screen's doing. match() has turned the sound off, and the test still expects the theme to be
  // reported as playing.
  audio_play_sound("snd_tema_rapido", 10, true);
  audio_play_sound("snd_rodou", 20, false);
  h.enter("game_over_offline", 2);
  EXPECT_FALSE(audio_is_playing("snd_tema_rapido"));
  EXPECT_FALSE(audio_is_playing("snd_rodou"));
  EXPECT_TRUE(audio_is_playing("snd_tema"));
}

// After level 7 the way leads to the map whether the level was won with 2 lives or lost with 0;
// level 0 leads to the menu. The result in the menu case is not checked, since no map is there to
// receive it.
TEST(LocalGameOverMenu, ToTheMapAfterAMapLevelKeepingItsResultElseToTheMenu) {
  const struct {
    int level;
    double lives;
    const char* to;
    double resultado;
  } cases[] = {{7, 2, "mapa", 1}, {7, 0, "mapa", -1}, {0, 2, "menu", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    Harness h;
    match("classico", 1);
    G().gLevelAtual = c.level;
    G().gVidas = c.lives;
    G().gPontos1 = 800;
    h.enter("game_over_offline", 2);
    // The map hands the kept result to its avatar, once.
    double handed = 99;
    // Must be in place before the tap, because the map calls it while opening. The 99 that handed
    // starts with matches no expected result, so a hook that is never called fails the check.
    level_map_hooks().cria_personagem = [&](double, double, int r) { handed = r; };
    ASSERT_TRUE(h.tap_entity("obj_btn_menu"));
    h.step();
    // The hook refers to a local variable of this round of the loop, so it has to be gone before
    // that variable is.
    level_map_hooks().cria_personagem = nullptr;
    EXPECT_EQ(h.room(), c.to);
    if (c.level > 0) {
      EXPECT_EQ(handed, c.resultado);
      // The map uses up the result as it hands it on; left at 1 or -1 it would still be there the
      // next time the map opens.
      EXPECT_EQ(G().gLevelResultado, 0);
      EXPECT_EQ(G().gPontos1, 0);
    }
  }
}

// The same tap on the menu button is tried twice. With the box open it only closes the box, and
// the room stays; with the box gone it leaves the screen.
TEST(LocalGameOverMenu, IgnoredWhileAMessageBoxStands) {
  Harness h;
  match("classico", 1);
  h.enter("game_over_offline", 2);
  ASSERT_TRUE(h.tap_entity("obj_btn_salvar"));  // its message box opens over the screen
  ASSERT_TRUE(message_box_open());
  ASSERT_TRUE(h.tap_entity("obj_btn_menu"));
  h.step();
  EXPECT_EQ(h.room(), "game_over_offline");
  h.step(10);  // that release closed the box
  ASSERT_FALSE(message_box_open());
  ASSERT_TRUE(h.tap_entity("obj_btn_menu"));
  h.step();
  EXPECT_EQ(h.room(), "menu");
}

// Ties show who is saved: against the computer at 600 each it is player 1, while among four
// players with 2 and 4 at 900 it is the later one, Duda. The computer mode posts to the classic
// board and the timed mode to the other one.
TEST(ScoreButton, SavesTheLeaderOnceLocallyAndOnlineWhenSignedIn) {
  const struct {
    const char* mode;
    int players;
    double p1, p2, p3, p4;
    bool signed_in;
    const char* name;
    double score;
    const char* board;
  } cases[] = {
      {"classico", 1, 4200, 0, 0, 0, true, "Ana", 4200, "placarPontosClassico"},
      {"ia", 2, 600, 600, 0, 0, true, "Ana", 600, "placarPontosClassico"},
      {"classico", 4, 100, 900, 300, 900, false, "Duda", 900, ""},
      {"tempo", 1, 3100, 0, 0, 0, true, "Ana", 3100, "placarPontosOutros"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    services().scores->clear();
    desktop_knobs().signed_in = c.signed_in;
    match(c.mode, c.players);
    Globals& g = G();
    g.gPontos1 = c.p1, g.gPontos2 = c.p2, g.gPontos3 = c.p3, g.gPontos4 = c.p4;
    h.enter("game_over_offline", 2);
    // Emptied after the screen has opened, so that the lines searched below come from the tap and
    // not from entering the room.
    service_log().clear();
    ASSERT_TRUE(h.tap_entity("obj_btn_salvar"));
    auto table = services().scores->entries();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].first, c.name);
    EXPECT_EQ(table[0].second, c.score);
    bool posted = false;
    // A post counts only if one line names both a score and the expected board. A case without a
    // board looks for "#" instead, because searching for an empty text would match every line.
    for (const std::string& l : service_log())
      if (l.find("score") != std::string::npos &&
          l.find(c.board[0] ? c.board : "#") != std::string::npos)
        posted = true;
    EXPECT_EQ(posted, c.signed_in);
    // rfind starting at 0 can match only at the very beginning, so this checks how the message
    // starts and leaves the rest of its text free.
    EXPECT_EQ(G().gMsgTexto.rfind(c.signed_in ? "Pontuação salva!" : "Pontuação local salva", 0),
              0u)
        << G().gMsgTexto;
    // Used once: gone from the screen, a second tap adds nothing.
    h.step(10);
    // tap_entity gives false here because the button no longer exists, which is why the next tap
    // goes to a position instead.
    EXPECT_FALSE(h.tap_entity("obj_btn_salvar"));
    h.tap(886, 220);
    h.step(10);
    EXPECT_EQ(services().scores->entries().size(), 1u);
    // The setting is put back so that a signed-in case does not carry over into what runs next.
    desktop_knobs().signed_in = false;
  }
}

// A reward above 0 is paid in coins, 40 plus 15 giving 55, and is written to the file at once.
// Winning level 12 also makes 13 the current level.
TEST(LevelWon, RewardsAndTheCurrentLevel) {
  {
    Harness h;
    match("classico", 1);
    Globals& g = G();
    g.gLevelAtual = 12;
    g.gLevelRecompensa = 15;
    g.gMoedas = 40;
    passou_level();
    EXPECT_EQ(g.gLevelResultado, 1);
    EXPECT_EQ(g.gMoedas, 55);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas", 0), 55);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "levels", "atual", 0), 13);
  }
  {
    // The item always goes where the game's own table says, whatever the globals carry.
    Harness h;
    match("classico", 1);
    Globals& g = G();
    // The expected section, key and value are taken from the game's table itself, so the test
    // keeps holding if the item for level 5 changes. It must have an item, though, or the ASSERT
    // below stops the test.
    auto item = level_item_reward(5);
    ASSERT_TRUE(item.has_value());
    g.gLevelAtual = 5;
    g.gLevelRecompensa = -1;
    g.gLevelRecompensaRoupa = "spr_qualquer";
    // Names a real key of the saved game. If the reward were written from this text the board
    // counter would become 99, and the last check in this block expects to read 0.
    g.gLevelRecompensaLinha = "JogoSalvo,rodada,99";
    passou_level();
    EXPECT_EQ(h.read_ini(kSaveFile, item->section, item->key), item->value);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", 0), 0);
  }
  {
    Harness h;
    match("classico", 1);
    G().gLevelAtual = 260;
    G().gLevelRecompensa = 0;
    double coins = G().gMoedas;
    service_log().clear();
    passou_level();
    // Level 260 is where the count stops: winning it stores 260 again and not 261.
    EXPECT_EQ(h.read_ini_real(kSaveFile, "levels", "atual", 0), 260);
    EXPECT_EQ(G().gMoedas, coins);
  }
}

// The levels on either side of 10 are there to show that nothing is posted near a milestone. The
// log is emptied before each call, so a post for one level can't be taken for another's.
TEST(LevelWon, AchievementOnlyAtTheMilestoneLevels) {
  for (int level : {9, 10, 11, 90, 260}) {
    Harness h;
    match("classico", 1);
    G().gLevelAtual = level;
    service_log().clear();
    passou_level();
    bool posted = false;
    // This looks for a part of the line, so the text for level 9 would also be found in a line for
    // level 90. For level 9 the check therefore rules out both.
    for (const std::string& l : service_log())
      if (l.find("conquistasLevel_" + std::to_string(level)) != std::string::npos) posted = true;
    EXPECT_EQ(posted, level == 10 || level == 90 || level == 260) << level;
  }
}
