// Every control of the menu and the set-up screens leads where it should,
// driven by taps on the real screens.
#include <functional>

#include <gtest/gtest.h>

#include "platform/ini.h"
#include "startup/save_helpers.h"
#include "startup/saved_game.h"
#include "tests/shell/shell_game.h"

using namespace velmora;
using velmora::test::ShellGame;

namespace {

// Makes a saved game by filling the live globals and having gravaJogoSalvo store them. Round,
// active player and lives are fixed; the count and mode vary because the rows below resume into
// different rooms by them: 3 players go to "jogo", while 2 with "ia" and 1 with "tempo" go to
// "jogo1". The globals stay changed afterwards.
void save_game(double players, const std::string& mode) {
  Globals& g = G();
  g.gRodada = 2;
  g.gJogadores = players;
  g.gJogadorAtivo = 1;
  g.gModoJogo = mode;
  g.gVidas = 3;
  gravaJogoSalvo();
}

// Changes the save file alone. A menu already on screen keeps the sex it has read, so the caller
// has to enter the menu again before tapping.
void write_sex(const std::string& sex) {
  ini_open(kSaveFile);
  ini_write_string("personagem", "1", sex);
  ini_close();
}

// One way out of a screen: start in room from, run before, wait settle frames, tap the control
// named, and expect room to. A row that leaves settle out taps without waiting.
struct Edge {
  const char* name;
  const char* from;
  std::function<void(ShellGame&)> before;  // runs on the screen, before the tap
  const char* control;
  const char* to;
  int settle = 0;  // frames to wait before the tap (sliding buttons)
};

}  // namespace

TEST(ScreenGraph, EveryControlLeadsToItsScreen) {
  auto none = [](ShellGame&) {};
  // Builds a before step that sets the player count. The inner lambda takes n by value, since it
  // runs long after this call has returned.
  auto players = [](double n) { return [n](ShellGame& s) { G().gJogadores = n; }; };
  // The expected rooms show the rule for the wheel: one or two players play in "jogo1", three or
  // four in "jogo", whether the game is resumed from the menu or started from the themes.
  const Edge edges[] = {
      {"play without a saved game", "menu", none, "obj_btn_offline", "pre_modos"},
      {"play resumes three players", "menu", [](ShellGame& s) { save_game(3, "classico"); },
       "obj_btn_offline", "jogo"},
      {"play resumes two players", "menu", [](ShellGame& s) { save_game(2, "ia"); },
       "obj_btn_offline", "jogo1"},
      {"game modes", "menu", none, "obj_btn_lojinha", "pre_modos"},
      {"duel", "menu", none, "obj_btn_online", "lobby"},
      {"dress-up, boy", "menu", none, "obj_box_personagem", "personagem"},
      {"dress-up, girl", "menu",
       [](ShellGame& s) {
         write_sex("menina");
         s.h.enter("menu");  // the menu's reset reads the sex again
       },
       "obj_box_personagem", "personagem_feminino"},
      {"mascots", "menu", none, "obj_box_mascotes", "mascotes"},
      {"free play", "pre_modos", none, "obj_btn_fases_classico", "jogadores"},
      {"free play resumes", "pre_modos", [](ShellGame& s) { save_game(1, "tempo"); },
       "obj_btn_fases_classico", "jogo1"},
      {"level map", "pre_modos", none, "obj_btn_fases", "mapa"},
      {"one player", "jogadores", none, "obj_1jogador", "modos"},
      {"against the computer", "jogadores", none, "obj_vs_ia", "dificuldade_pc"},
      {"classic", "modos", none, "obj_btn_classico", "temas", 30},
      {"challenges", "modos", none, "obj_btn_desafios1", "desafios", 40},
      {"easy computer", "dificuldade_pc", none, "obj_box_pc_facil", "temas"},
      {"middle computer", "dificuldade_pc", none, "obj_box_pc_medio", "temas"},
      {"hard computer", "dificuldade_pc", none, "obj_box_pc_dificil", "temas"},
      {"continue, one player", "temas", players(1), "obj_btn_continuar1", "jogo1"},
      {"continue, two players", "temas", players(2), "obj_btn_continuar1", "jogo1"},
      {"continue, three players", "temas", players(3), "obj_btn_continuar1", "jogo"},
      {"continue, four players", "temas", players(4), "obj_btn_continuar1", "jogo"},
      {"home from free play", "pre_modos", none, "obj_menu_mascotes", "menu"},
      {"home from players", "jogadores", none, "obj_menu_mascotes", "menu"},
      {"home from modes", "modos", none, "obj_menu_mascotes", "menu"},
      {"home from level", "dificuldade_pc", none, "obj_menu_mascotes", "menu"},
      {"home from themes", "temas", none, "obj_menu_mascotes", "menu"},
      {"home from the level map", "mapa", none, "obj_menu_mapa", "menu"},
      {"home from the challenges", "desafios", none, "obj_menu_mascotes", "menu"},
      {"home from the local scoreboard", "placar", none, "obj_menu_mascotes", "menu"},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.name);
    ShellGame s;
    // A new ShellGame already stands in the menu, so that room needs no entering; the assertion
    // below holds for both cases.
    if (std::string(e.from) != "menu") s.h.enter(e.from);
    ASSERT_EQ(s.room(), e.from);
    // This has to follow the entry, because opening a screen can overwrite what a row prepares:
    // the menu, for one, clears the mode.
    e.before(s);
    s.h.step(e.settle);
    ASSERT_TRUE(s.tap(e.control));
    s.h.step();
    EXPECT_EQ(s.room(), e.to);
  }
}

// One tap crosses two rooms. The last room alone would not show that the theme screen was opened,
// so the order of visits and the filled theme list are checked too; a game that skipped the themes
// would have none to play with.
TEST(ScreenGraph, TimedGamePassesTheThemesStraightIntoTheWheel) {
  ShellGame s;
  s.h.enter("modos");
  s.h.step(30);
  ASSERT_TRUE(s.tap("obj_btn_tempo"));
  s.h.step();
  EXPECT_TRUE(s.h.visited_in_order({"modos", "temas", "jogo1"}));
  EXPECT_EQ(s.room(), "jogo1");
  EXPECT_EQ(G().gModoJogo, "tempo");
  EXPECT_EQ(G().gTemas.size(), 20u);  // the tiles filled the list on the way
}

TEST(ScreenGraph, ThePlayButtonClosesAnUnusableRecordAndOffersFreePlay) {
  ShellGame s;
  // The record goes straight into the file, leaving the live globals as they are. It has a round,
  // so it looks like a game to resume, but 9 players fit no wheel. The button must both fall back
  // to free play and remove the record.
  ini_open(kSaveFile);
  ini_write_real("JogoSalvo", "rodada", 4);
  ini_write_real("JogoSalvo", "jogadores", 9);  // no such game
  ini_close();
  ASSERT_TRUE(s.tap("obj_btn_offline"));
  s.h.step();
  EXPECT_EQ(s.room(), "pre_modos");
  EXPECT_FALSE(jogo_salvo_existe());
}

TEST(ScreenGraph, APersonReachesEachKindOfGameAndComesBack) {
  // Classic, timed and against the computer, each from the menu and home again.
  struct Road {
    const char* name;
    std::vector<const char*> taps;
    // What gModoJogo must hold once the last tap has led into the wheel.
    const char* mode;
  };
  // The timed road is one tap shorter, since the theme screen moves on by itself and has no
  // continue button to wait for. The computer road starts from the other menu button that leads to
  // "pre_modos".
  const Road roads[] = {
      {"classic",
       {"obj_btn_offline", "obj_btn_fases_classico", "obj_1jogador", "obj_btn_classico",
        "obj_btn_continuar1"},
       "classico"},
      {"timed",
       {"obj_btn_offline", "obj_btn_fases_classico", "obj_1jogador", "obj_btn_tempo"},
       "tempo"},
      {"computer",
       {"obj_btn_lojinha", "obj_btn_fases_classico", "obj_vs_ia", "obj_box_pc_medio",
        "obj_btn_continuar1"},
       "ia"},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.name);
    ShellGame s;
    for (const char* c : r.taps) {
      s.h.step(40);  // let sliding buttons arrive
      // A missed tap ends the test here and names its control; going on would send the remaining
      // taps to the wrong screen.
      ASSERT_TRUE(s.tap(c)) << c;
      s.h.step();
    }
    EXPECT_EQ(s.room(), "jogo1");
    EXPECT_EQ(G().gModoJogo, r.mode);
    s.h.enter("menu");
    EXPECT_EQ(G().gModoJogo, "");  // the menu's reset
  }
}
