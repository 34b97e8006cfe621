// The set-up screens: player counts and names, the sliding mode buttons, the
// theme tiles and the theme screen's pass-through.
#include <gtest/gtest.h>

#include <map>

#include "platform/canvas.h"
#include "platform/ini.h"
#include "platform/sprite_cache.h"
#include "shell/setup.h"
#include "shell/shell.h"
#include "startup/save_helpers.h"
#include "tests/shell/shell_game.h"

using namespace velmora;
using velmora::test::ShellGame;

namespace {
// The selected themes in list order. The order matters to the tests: a theme chosen again goes to
// the end of the list.
std::vector<int> themes() {
  std::vector<int> v;
  for (auto& e : G().gTemas.items) v.push_back(int(e.num()));
  return v;
}
// Looks a tile up by its theme number, not its sprite, since the two can differ: theme 1 shows
// "spr_tema_10". Gives null when the screen has no such tile.
BlocoTema* tile_of(ShellGame& s, int tema) {
  for (auto* t : s.rt().all<obj_check_ativo>())
    if (t->tema == tema) return t;
  return nullptr;
}
// The tiles are all of one kind, so a tap by kind name could not choose among them; this taps the
// middle of the tile's mask instead. True means the tap was sent, not that the selection changed:
// a refused tap gives true as well.
bool tap_tile(ShellGame& s, int tema) {
  BlocoTema* t = tile_of(s, tema);
  if (!t) return false;
  double l, tp, r, b;
  t->mask_box(l, tp, r, b);
  s.h.tap((l + r) / 2, (tp + b) / 2);
  return true;
}
}  // namespace

// Four is a floor, not a gift: 0 and 2 coins become 4, while 10 stay 10.
TEST(Players, EveryCountButtonLiftsTheCoinsToFour) {
  const char* buttons[] = {"obj_1jogador", "obj_2jogadores1", "obj_3jogadores1", "obj_4jogadores1",
                           "obj_vs_ia"};
  for (const char* b : buttons) {
    for (double coins : {0.0, 2.0, 10.0}) {
      SCOPED_TRACE(std::string(b) + " with " + std::to_string(int(coins)));
      ShellGame s;
      s.h.enter("jogadores");
      G().gMoedas = coins;
      ASSERT_TRUE(s.tap(b));
      EXPECT_EQ(G().gMoedas, coins < 4 ? 4 : coins);
    }
  }
}

// The one-player button leaves the mode empty because the next screen asks for it. The others
// settle the mode at once, and a game against the computer counts as two players.
TEST(Players, CountButtonsSetTheMatch) {
  struct Case {
    const char* button;
    double players;
    const char* mode;
  };
  const Case cases[] = {{"obj_1jogador", 1, ""},
                        {"obj_2jogadores1", 2, "classico"},
                        {"obj_3jogadores1", 3, "classico"},
                        {"obj_4jogadores1", 4, "classico"},
                        {"obj_vs_ia", 2, "ia"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ShellGame s;
    s.h.enter("jogadores");
    ASSERT_TRUE(s.tap(c.button));
    EXPECT_EQ(G().gJogadores, c.players);
    EXPECT_EQ(G().gModoJogo, c.mode);
  }
  // The computer takes seat 2 under a name of its own, which later prompts may offer as that
  // seat's default.
  ShellGame s;
  s.h.enter("jogadores");
  s.tap("obj_vs_ia");
  EXPECT_EQ(G().gNome2, "Computador");
}

TEST(Players, TheScreenTurnsPowerSavingOff) {
  ShellGame s;
  // Switched on before the room is entered, as it is the opening of the screen that must turn it
  // off, with no tap needed.
  desktop_knobs().power_saving = true;
  s.h.enter("jogadores");
  EXPECT_FALSE(desktop_knobs().power_saving);
}

TEST(PlayerNames, AllPromptsOpenAtOnceWithTheCurrentNamesAsDefaults) {
  ShellGame s;
  // A name left over from a game against the computer. The prompt must offer the name in use, not
  // "Jogador 2".
  G().gNome2 = "Computador";
  s.h.enter("jogadores");
  ASSERT_TRUE(s.tap("obj_3jogadores1"));
  ASSERT_EQ(s.text->asked.size(), 3u);
  EXPECT_EQ(s.text->asked[0].prompt, "Qual o nome do jogador 1?");
  EXPECT_EQ(s.text->asked[1].prompt, "Qual o nome do jogador 2?");
  EXPECT_EQ(s.text->asked[2].prompt, "Qual o nome do jogador 3?");
  EXPECT_EQ(s.text->asked[0].def, "Jogador 1");
  EXPECT_EQ(s.text->asked[1].def, "Computador");
  auto* b = s.rt().find<obj_3jogadores1>();
  // pNome counts from 0, so pNome[0] holds the request for player 1. Answers may come in any
  // order, and these ids are what ties each one to its seat.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(b->pNome[k], s.text->asked[std::size_t(k)].id);
}

// The duel button clears player 2's name for its lobby; a local game after it
// must not leave player 2 nameless.
TEST(PlayerNames, ABlankNameIsOfferedAsTheSeatsOwnName) {
  ShellGame s;
  ASSERT_TRUE(s.tap("obj_btn_online"));
  ASSERT_EQ(G().gNome2, "");
  s.h.enter("jogadores");
  ASSERT_TRUE(s.tap("obj_2jogadores1"));
  auto ids = s.text->asked;
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[1].def, "Jogador 2");
  // Both defaults are sent back unchanged, as when a player just confirms. An empty default would
  // come back as an empty answer, which keeps the screen from moving on.
  s.answer(ids[0].id, ids[0].def);
  s.answer(ids[1].id, ids[1].def);
  s.h.step(5);
  EXPECT_EQ(s.room(), "temas");
  EXPECT_EQ(G().gNome2, "Jogador 2");
  EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", "2"), "Jogador 2");
}

TEST(PlayerNames, LeavesOnlyWhenEveryPromptHasAnsweredInWhateverOrder) {
  ShellGame s;
  s.h.enter("jogadores");
  ASSERT_TRUE(s.tap("obj_3jogadores1"));
  // A copy, so the ids stay at hand whatever happens to the list of requests later.
  auto ids = s.text->asked;
  s.answer(ids[2].id, "Caio");  // the last player first
  // Ten frames are longer than the five-frame delay before leaving, so a button that left after a
  // partial set of answers would be caught here.
  s.h.step(10);
  EXPECT_EQ(s.room(), "jogadores");
  s.answer(ids[0].id, "Ana");
  s.h.step(10);
  EXPECT_EQ(s.room(), "jogadores");
  s.answer(ids[1].id, "Bruno");
  s.h.step(3);
  EXPECT_EQ(s.room(), "jogadores");  // five frames after the last answer
  s.h.step(2);
  EXPECT_EQ(s.room(), "temas");
  EXPECT_EQ(G().gNome1, "Ana");
  EXPECT_EQ(G().gNome2, "Bruno");
  EXPECT_EQ(G().gNome3, "Caio");
  for (auto [k, n] : {std::pair{"1", "Ana"}, {"2", "Bruno"}, {"3", "Caio"}})
    EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", k), n);
}

// The last answer decides: empty text and a cancelled prompt both stop the match. In the cancelled
// case the text "Bruno" is still sent, with the flag false, to show that the flag outweighs the
// text.
TEST(PlayerNames, AnEmptyOrCancelledLastAnswerKeepsTheScreenAndStoresNothing) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "empty");
    ShellGame s;
    s.h.enter("jogadores");
    ASSERT_TRUE(s.tap("obj_2jogadores1"));
    auto ids = s.text->asked;
    s.answer(ids[0].id, "Ana");
    s.answer(ids[1].id, cancel ? "Bruno" : "", !cancel);
    s.h.step(20);
    EXPECT_EQ(s.room(), "jogadores");
    // The first answer is already in the live globals, yet the file keeps the old name: names are
    // written when the whole set is good, not one by one.
    EXPECT_EQ(G().gNome1, "Ana");
    EXPECT_EQ(G().gNome2, "Jogador 2");
    EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", "1"), "Jogador 1");
    // The player may try again: new prompts open.
    ASSERT_TRUE(s.tap("obj_2jogadores1"));
    // The list of requests keeps growing: two from the first try and two from the second.
    EXPECT_EQ(s.text->asked.size(), 4u);
  }
}

TEST(PlayerNames, AnswersAreCutToFifteenCharactersAndOthersRequestsIgnored) {
  ShellGame s;
  s.h.enter("jogadores");
  ASSERT_TRUE(s.tap("obj_2jogadores1"));
  auto ids = s.text->asked;
  // No prompt has this id. The answer must neither become a name nor count towards the two
  // awaited.
  s.answer(999, "Intruso");
  // Twenty letters, of which the first fifteen, up to "o", are kept.
  s.answer(ids[0].id, "Abcdefghijklmnopqrst");
  s.answer(ids[1].id, "Beatriz");
  s.h.step(6);
  EXPECT_EQ(G().gNome1, "Abcdefghijklmno");
  EXPECT_EQ(G().gNome2, "Beatriz");
  EXPECT_EQ(s.room(), "temas");
}

TEST(PlayerNames, AnswersAfterLeavingTheScreenAreNotApplied) {
  ShellGame s;
  s.h.enter("jogadores");
  ASSERT_TRUE(s.tap("obj_2jogadores1"));
  auto ids = s.text->asked;
  // The prompts are still open when the room changes. A late answer must not rename a player from
  // another screen.
  s.h.enter("menu");
  s.answer(ids[0].id, "Tarde");
  EXPECT_EQ(G().gNome1, "Jogador 1");
}

// This kind of button asks one name after another and takes each answer before the next prompt,
// here from queued_answers. The count and mode are set even when the chain stops, and "Ana"
// reaches the globals but not the file.
TEST(PlayerNames, TheBlockingChainStopsAtTheFirstEmptyAnswer) {
  ShellGame s;
  s.h.enter("jogadores");
  auto* b = instance_create<obj_3jogadores>(0, 0);
  s.text->queued_answers = {"Ana", ""};
  b->on_tap();
  s.h.step();
  EXPECT_EQ(s.room(), "jogadores");
  EXPECT_EQ(G().gJogadores, 3);
  EXPECT_EQ(G().gModoJogo, "classico");
  EXPECT_EQ(G().gNome1, "Ana");
  EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", "1"), "Jogador 1");

  // The same button is used again, so a stopped chain must leave it able to start over. The third
  // name has 20 characters and is cut to 15, in the globals and in the file alike.
  s.text->queued_answers = {"Ana", "Bruno", "Carolina Albuquerque"};
  b->on_tap();
  s.h.step();
  EXPECT_EQ(s.room(), "temas");
  EXPECT_EQ(G().gNome3, "Carolina Albuqu");
  EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", "3"), "Carolina Albuqu");
}

// The classic button comes to rest with its right edge on the mark's left edge, the timed one with
// its left edge on the mark's right. The edges are compared for equality, so a button that stops a
// few pixels short or overlaps the mark fails.
TEST(Modes, ButtonsSlideInUntilTheyMeetTheMark) {
  ShellGame s;
  s.h.enter("modos");
  auto* mark = s.rt().find<obj_marca_parada>();
  double ml, mt, mr, mb;
  mark->mask_box(ml, mt, mr, mb);
  s.h.step(60);
  // Left and right edges of the collision mask, which is what meets the mark; x alone would not
  // give them.
  auto edges = [](Entity* e) {
    double l, t, r, b;
    e->mask_box(l, t, r, b);
    return std::pair{l, r};
  };
  EXPECT_EQ(edges(s.rt().find<obj_btn_classico>()).second, ml);
  EXPECT_EQ(edges(s.rt().find<obj_btn_tempo>()).first, mr);
  // The bottom row's button meets its own row's mark, centred on the screen.
  auto marks = s.rt().all<obj_marca_parada>();
  ASSERT_EQ(marks.size(), 2u);
  double bl, bt, br, bb;
  marks[1]->mask_box(bl, bt, br, bb);
  auto d = edges(s.rt().find<obj_btn_desafios1>());
  EXPECT_EQ(d.second, bl);
  EXPECT_NEAR((d.first + d.second) / 2, 683, 2);
  // Ten more frames show that the button has stopped and was not just passing the mark.
  double x = s.rt().find<obj_btn_classico>()->x;
  s.h.step(10);
  EXPECT_EQ(s.rt().find<obj_btn_classico>()->x, x);
}

TEST(Modes, EachButtonSetsItsMode) {
  struct Case {
    const char* button;
    const char* mode;
  };
  for (Case c : {Case{"obj_btn_classico", "classico"}, Case{"obj_btn_tempo", "tempo"},
                 Case{"obj_btn_desafios1", "desafios"}}) {
    SCOPED_TRACE(c.button);
    ShellGame s;
    s.h.enter("modos");
    s.h.step(60);
    ASSERT_TRUE(s.tap(c.button));
    EXPECT_EQ(G().gModoJogo, c.mode);
  }
}

// The middle box stores "normal", unlike its own name, so code that compares the level must use
// that word.
TEST(ComputerLevel, EachBoxStoresItsLevel) {
  struct Case {
    const char* box;
    const char* level;
  };
  for (Case c : {Case{"obj_box_pc_facil", "facil"}, Case{"obj_box_pc_medio", "normal"},
                 Case{"obj_box_pc_dificil", "dificil"}}) {
    SCOPED_TRACE(c.box);
    ShellGame s;
    s.h.enter("dificuldade_pc");
    ASSERT_TRUE(s.tap(c.box));
    EXPECT_EQ(G().gDificuldadePC, c.level);
  }
}

TEST(Themes, TilesFollowTheTableAndAllStartSelected) {
  ShellGame s;
  s.h.enter("temas");
  auto tiles = s.rt().all<obj_check_ativo>();
  ASSERT_EQ(tiles.size(), 20u);
  // The order on the screen is not the numeric one: 11 to 14 come first, and 18 stands before 17.
  // The selection list starts in this same order.
  const int order[] = {11, 12, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 17, 19, 20};
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(tiles[i]->tema, order[i]);
    EXPECT_EQ(tiles[i]->ativo, 1);
  }
  EXPECT_EQ(themes(), std::vector<int>(std::begin(order), std::end(order)));
  // The picture's number is not the theme's: themes 1 and 10 have each other's pictures, while 7
  // has its own.
  EXPECT_EQ(tile_of(s, 1)->sprite_index, "spr_tema_10");
  EXPECT_EQ(tile_of(s, 10)->sprite_index, "spr_tema_1");
  EXPECT_EQ(tile_of(s, 7)->sprite_index, "spr_tema_7");
}

TEST(Themes, AtLeastThreeStaySelected) {
  ShellGame s;
  s.h.enter("temas");
  const int order[] = {11, 12, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 17, 19, 20};
  // Deselects the first 17 of 20 tiles in table order, which leaves the last three: 17, 19 and 20.
  for (int i = 0; i < 17; ++i) ASSERT_TRUE(tap_tile(s, order[i]));
  EXPECT_EQ(themes(), (std::vector<int>{17, 19, 20}));
  ASSERT_TRUE(tap_tile(s, 17));  // an 18th: refused
  EXPECT_EQ(tile_of(s, 17)->ativo, 1);
  EXPECT_EQ(themes(), (std::vector<int>{17, 19, 20}));
  // Choosing is still allowed at the minimum. Theme 5 is added at the end and does not return to
  // its former place.
  ASSERT_TRUE(tap_tile(s, 5));
  EXPECT_EQ(tile_of(s, 5)->ativo, 1);
  EXPECT_EQ(themes(), (std::vector<int>{17, 19, 20, 5}));
  ASSERT_TRUE(tap_tile(s, 17));  // four now: allowed
  EXPECT_EQ(themes(), (std::vector<int>{19, 20, 5}));
}

TEST(Themes, TilesNotSelectedAreDrawnGreyed) {
  ShellGame s;
  s.h.enter("temas");
  ASSERT_TRUE(tap_tile(s, 3));
  // Draws a frame after the tap, so the recorded calls show the tile's new state.
  s.h.step();
  for (auto& call : s.h.renderer.find("sprite")) {
    if (call.name == "spr_tema_3") {
      EXPECT_TRUE(call.grey);
    }
    if (call.name == "spr_tema_4") {
      EXPECT_FALSE(call.grey);
    }
    // The grey must end with the tile it belongs to; the button drawn on the same screen keeps its
    // colours.
    if (call.name == "spr_btn_continuar") {
      EXPECT_FALSE(call.grey);
    }
  }
  // Also guards the loop above, which would check nothing if the tile had not been drawn.
  EXPECT_EQ(s.h.renderer.find("sprite", "spr_tema_3").size(), 1u);
}

TEST(Themes, OpeningTheScreenAgainStartsTheListAfresh) {
  ShellGame s;
  s.h.enter("temas");
  ASSERT_TRUE(tap_tile(s, 3));
  // Leaves through a screen other than the menu, so the menu's reset cannot be what renews the
  // list. If opening the themes merely added to it, the list would hold 19 + 20 = 39 entries.
  s.h.enter("dificuldade_pc");
  s.h.enter("temas");
  std::vector<int> t = themes();
  EXPECT_EQ(t.size(), 20u);
  EXPECT_EQ(std::count(t.begin(), t.end(), 3), 1);
}

// In these cases timed games and challenges skip the picker even at level 0, and a computer game
// does so at level 60 but not at 0. Classic keeps the picker even at level 12. The room after a
// skip follows the player count, as with the continue button.
TEST(Themes, PassThroughRule) {
  struct Case {
    double level;
    const char* mode;
    double players;
    const char* to;  // "temas" = the picker stays
  };
  const Case cases[] = {
      {0, "tempo", 1, "jogo1"},    {0, "desafios", 1, "jogo1"}, {0, "tempo", 3, "jogo"},
      {12, "tempo", 1, "jogo1"},   {60, "ia", 2, "jogo1"},      {0, "classico", 1, "temas"},
      {0, "classico", 4, "temas"}, {0, "ia", 2, "temas"},       {12, "classico", 1, "temas"},
      {0, "", 1, "temas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " level " + std::to_string(int(c.level)) + " players " +
                 std::to_string(int(c.players)));
    ShellGame s;
    // All three values are set before the room is entered, because the screen decides on opening
    // whether to move on.
    G().gLevelAtual = c.level;
    G().gModoJogo = c.mode;
    G().gJogadores = c.players;
    s.h.enter("temas");
    s.h.step(3);
    EXPECT_EQ(s.room(), c.to);
    EXPECT_EQ(themes().size(), 20u);  // the tiles fill the list in either case
  }
}

TEST(Themes, TheOtherContinueButtonAlwaysGoesToTheFourSeatWheel) {
  ShellGame s;
  s.h.enter("temas");
  // With one player the usual continue button would lead to "jogo1"; this one does not look at the
  // count.
  G().gJogadores = 1;
  instance_create<obj_btn_continuar>(493, 520);
  ASSERT_TRUE(s.tap("obj_btn_continuar"));
  EXPECT_EQ(s.room(), "jogo");
}

// Every theme tile writes its name at one size: the capitals of the names
// without accents stand as tall on every tile (each line of a two-line name
// too), and no name reaches the tile's edge.
TEST(ThemeTiles, EveryNameIsWrittenAtOneSize) {
  ShellGame s;  // sprites registered
  // Maps a letter height in pixels to the names written at it, so a failure can list which tiles
  // differ.
  std::map<int, std::string> heights;
  for (const ThemeTile& t : theme_tiles()) {
    const std::string nome = t.nome;
    SCOPED_TRACE(nome);
    SpriteImage img = sprite_image("spr_tema_" + std::to_string(t.figura), 0);
    // A placeholder picture has no label to measure, so the sprite must be the real one.
    ASSERT_FALSE(img.placeholder);
    const Canvas& c = *img.image;
    // The rows and columns holding the label's white letters, right of the emblem.
    std::vector<int> rows;
    int right = 0;
    for (int y = 0; y < c.height(); ++y) {
      bool any = false;
      for (int x = 92; x < c.width(); ++x) {
        Color k = c.color_at(x, y);
        // Nearly opaque and nearly white pixels count as letter; the softer pixels at a letter's
        // rim do not, as they would blur the measured height.
        if (c.alpha_at(x, y) > 200 && color_r(k) > 235 && color_g(k) > 235 && color_b(k) > 235 &&
            y > 12) {
          any = true;
          right = std::max(right, x);
        }
      }
      if (any) rows.push_back(y);
    }
    ASSERT_FALSE(rows.empty());
    // Checked ahead of the skip below, so names with accents or a J must keep off the edge too.
    // The byte \xC3 looked for there begins the UTF-8 form of letters such as "ã" and "ç".
    EXPECT_LT(right, 232) << "the name reaches the tile's edge";
    // Accents stand taller, the J's tail lower.
    if (nome.find_first_of("\xC3jJ") != std::string::npos) continue;
    // Runs of rows: one per line of the name.
    std::vector<int> runs;
    int start = rows[0];
    // The loop goes one past the end so that the last run is closed as well. Rows 20, 21, 22, 40,
    // 41 give two runs: 22 - 20 + 1 = 3 at the gap, then 41 - 40 + 1 = 2 at the end.
    for (std::size_t i = 1; i <= rows.size(); ++i)
      if (i == rows.size() || rows[i] != rows[i - 1] + 1) {
        runs.push_back(rows[i - 1] - start + 1);
        if (i < rows.size()) start = rows[i];
      }
    for (int h : runs) heights[h] += nome + " ";
  }
  // Two heights are let through because the same size can come out a pixel taller on some tiles.
  // The text after << is built when the check fails.
  EXPECT_LE(heights.size(), 2u) << [&] {
    std::string s;
    for (auto& [h, names] : heights) s += std::to_string(h) + " px: " + names + "\n";
    return s;
  }();
  if (heights.size() == 2) {
    // The map is sorted by height, so its ends are the tallest and the shortest: 21 and 22 would
    // pass, 21 and 23 would not.
    EXPECT_EQ(heights.rbegin()->first - heights.begin()->first, 1);
  }
}
