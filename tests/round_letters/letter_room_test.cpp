// The letter rooms: the board's end routing, the answer-all offer, the
// painted board and its letters, and the keys' locks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/ini.h"
#include "platform/services.h"
#include "round/answer_all.h"
#include "round/board.h"
#include "round/keys.h"
#include "round/letter_room.h"
#include "round/match.h"
#include "startup/message_box.h"
#include "startup/save_helpers.h"
#include "tests/round_letters/letters.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Player 1 has the turn in every case; a test for the computer's turn changes that afterwards.
// gVoltouPreGame is 0 because 1 makes the room show the whole answer and end. The board number is
// given again through set_board, and gTempo or gVidas must be changed after this call, which
// overwrites them.
void setup(const std::string& mode, int players) {
  Globals& g = G();
  g.gModoJogo = mode;
  g.gJogadores = players;
  g.gJogadorAtivo = 1;
  g.gPontos1 = g.gPontos2 = 0;
  g.gVidas = 3;
  g.gValorLetra = 100;
  g.gLevelAtual = 0;
  g.gVoltouPreGame = 0;
  g.gMascote = "porco";
  g.gRodada = 1;
  // The lobby gives a fast duel its 150 seconds.
  g.gTempo = mode == "ia_tempo" ? 150 : 0;
}

}  // namespace

// The expected frame is a sum of stages: the announcement if there is sound, the decision timer
// (15 for a hit, 25 for a miss), then the wait before leaving. A "classico" hit with sound takes
// 40 + 15 + 20 = 75 frames; a completed board takes 15 when silent and 40 + 15 + 60 = 115 with
// sound.
TEST(LetterRoomRouting, WhereABoardGoesAndWhen) {
  enum Outcome { goes_on_hit, goes_on_miss, complete, lives_gone };
  struct Case {
    std::string mode, room;
    int players;
    int level;
    // Decides where a single "classico" player goes when the lives run out: with a network to
    // "pre_game_over" at frame 25, without one to "game_over_offline" after 25 + 5 + 80.
    bool network;
    bool sound;
    Outcome outcome;
    std::string target;
    int frame;  // after the pick
  };
  // With sound the pick is announced first: 40 frames, 15 in "tempo" and "desafios".
  const Case cases[] = {
      {"classico", "responder_offline", 1, 0, true, false, goes_on_hit, "jogo1", 15 + 20},
      {"classico", "responder_offline", 1, 0, true, false, goes_on_miss, "jogo1", 25 + 5},
      {"classico", "responder_offline", 1, 0, true, true, goes_on_hit, "jogo1", 40 + 15 + 20},
      {"classico", "responder_offline", 1, 0, true, false, complete, "parcial", 15},
      {"classico", "responder_offline", 1, 0, true, true, complete, "parcial", 40 + 15 + 60},
      {"classico", "responder_offline", 1, 0, true, false, lives_gone, "pre_game_over", 25},
      {"classico", "responder_offline", 1, 0, false, false, lives_gone, "game_over_offline",
       25 + 5 + 80},
      {"classico", "responder_offline", 1, 7, true, false, complete, "game_over_offline", 15},
      {"classico", "responder_offline", 2, 0, true, false, goes_on_miss, "jogo1", 30},
      {"classico", "responder_offline", 2, 0, true, false, complete, "parcial", 15},
      {"classico", "responder_offline", 3, 0, true, false, goes_on_hit, "jogo", 35},
      {"classico", "responder_offline", 4, 0, true, true, complete, "parcial", 115},
      {"ia", "responder_offline", 2, 0, true, false, goes_on_hit, "jogo1", 35},
      {"ia", "responder_offline", 2, 0, true, false, complete, "game_over_offline", 15},
      {"ia", "responder_offline", 2, 0, true, true, complete, "game_over_offline", 115},
      {"ia", "responder", 2, 0, true, false, goes_on_miss, "jogo_online", 30},
      {"ia", "responder", 2, 0, true, false, complete, "game_over", 15},
      {"tempo", "responder_offline", 1, 0, true, false, goes_on_hit, "jogo1", 15 + 5},
      {"tempo", "responder_offline", 1, 0, true, true, goes_on_miss, "jogo1", 15 + 25 + 5},
      {"tempo", "responder_offline", 1, 0, true, false, complete, "jogo", 15},
      {"tempo", "responder_offline", 1, 0, true, true, complete, "jogo", 15 + 15 + 60},
      {"tempo", "responder_offline", 1, 3, true, false, complete, "game_over_offline", 15},
      {"tempo", "responder_offline", 1, 0, true, false, lives_gone, "game_over_offline", 110},
      {"desafios", "responder", 1, 0, true, false, goes_on_hit, "jogo1", 20},
      {"desafios", "responder", 1, 0, true, false, complete, "desafios", 15 + 15},
      {"desafios", "responder", 1, 0, true, true, complete, "desafios", 15 + 15 + 60},
      {"desafios", "responder", 1, 0, true, false, lives_gone, "game_over_offline", 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.mode << " " << c.players << "p level " << c.level
                 << (c.network ? " net" : " offline") << (c.sound ? " sound" : " silent")
                 << " outcome " << c.outcome);
    Harness::Options o;
    o.network = c.network;
    Harness h(o);
    setup(c.mode, c.players);
    G().gLevelAtual = c.level;
    // With none in hand, the miss on z is the one that ends the match.
    if (c.outcome == lives_gone) G().gVidas = 0;
    // "SOL" is completed by s, o, l; "SOLO" keeps an O after the pick of S.
    set_board({c.outcome == complete ? "SSS" : "SOLO"}, "CASA", 10);
    enter_letter_room(h, c.room, c.sound);
    // Taken before the pick, so that the frames counted below include the announcement.
    long pick = h.runtime().frame_count;
    confereLetra(c.outcome == goes_on_hit || c.outcome == complete ? "s" : "z");
    // The longest wait in the table is 115 frames. The limit of 200 lets a room that does not
    // leave fail at the ASSERT instead of looping on.
    for (int i = 0; i < 200 && !h.first_visit_after(pick); ++i) h.step();
    const Harness::Visit* e = h.first_visit_after(pick);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->room, c.target);
    EXPECT_EQ(e->frame - pick, c.frame);
    // A finished challenge is left out because it puts gRodada back to 1 instead of counting on
    // from 10 to 11.
    if (c.outcome == complete && c.mode != "desafios") {
      EXPECT_EQ(G().gRodada, 11);
      if (c.target != "jogo") {
        EXPECT_EQ(G().gSortea, 1);
      }  // the wheel room draws the next board at once
    }
    // Touch has to stay locked up to the next room, or a further letter could be picked after the
    // match is lost.
    if (c.outcome == lives_gone) {
      EXPECT_EQ(G().gLiberaToque, 0) << e->room;
    }
  }
}

TEST(LetterRoomRouting, AFinishedChallengeResetsTheMatchBeforeItsScreen) {
  Harness h;
  bool stars = false;
  // The hook holds a reference to the local stars, so it is taken off again at the end of the
  // test; left in place, it would write to a variable that no longer exists.
  letter_room_hooks().calcula_estrelas = [&] { stars = true; };
  setup("desafios", 1);
  // Everything the reset touches first gets a value other than its resting one, so that each check
  // below shows a real change.
  G().gDesafioAtivo = 9;
  G().gSequenciaAcertos = 5;
  G().gTemas.add(3.0);
  ini_open(kSaveFile);
  ini_write_real("JogoSalvo", "rodada", 4);
  ini_close();
  set_board({"SSS"}, "BEBIDAS", 10);
  enter_letter_room(h, "responder");
  confereLetra("s");
  // The decision timer runs out at frame 15: the stars are worked out and the saved board number
  // is cleared while the letter room is still open. The second 15 frames lead to the "desafios"
  // screen.
  h.step(15);
  EXPECT_TRUE(stars);
  // The default of -9 tells a stored 0 from a missing key.
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", -9), 0);
  h.step(15);
  EXPECT_EQ(h.room(), "desafios");
  EXPECT_EQ(G().gRodada, 1);
  EXPECT_EQ(G().gDesafioAtivo, 0);
  EXPECT_EQ(G().gSequenciaAcertos, 0);
  EXPECT_EQ(G().gSortea, 1);
  EXPECT_TRUE(G().gTemas.empty());
  EXPECT_TRUE(G().gLista.empty());
  EXPECT_EQ(G().gLiberaToque, 1);
  letter_room_hooks().calcula_estrelas = nullptr;
}

TEST(LetterRoomRouting, BackFromADeclinedOfferShowsEveryLetterAndEnds) {
  Harness h;
  setup("classico", 1);
  // These two values make up a declined offer: the player has come back from that room with no
  // lives left, so this visit takes no picks and just shows the answer.
  G().gVoltouPreGame = 1;
  G().gVidas = -1;
  set_board({"CASA AZUL", "SOL"}, "CASA", 5);
  set_sound(false);
  long before = h.runtime().frame_count;
  h.enter("responder");
  long entry = h.runtime().frame_count;
  EXPECT_EQ(G().gLiberaToque, 0);
  // Board 5 has two rows in play: CASA AZUL gives eight cells, its space none, and SOL three.
  EXPECT_EQ(h.runtime().count<obj_branco>(), 8u + 3u);
  h.step(5);
  EXPECT_EQ(G().gListaLetrasDraw.size(), 11u);
  h.step(100);
  // One frame past the start, so that the entry into "responder" itself is not taken for the next
  // visit.
  const Harness::Visit* e = h.first_visit_after(before + 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->room, "game_over_offline");
  // 5 + 80 frames, the same wait as for lost lives in the routing table, without the 25 of the
  // decision timer because there was no pick.
  EXPECT_EQ(e->frame - entry, 85);
}

TEST(LetterRoomRouting, FastDuelResetsThePickInPlaceAndRestartsForTheNextBoard) {
  Harness h;
  setup("ia_tempo", 2);
  // The pool the next board is drawn from. It holds exactly three words, so the rows of board 2
  // can be named in advance.
  G().gListaPalavrasExtras = DsList{};
  G().gListaPalavrasExtras.add("UVA|FRUTA|2");
  G().gListaPalavrasExtras.add("KIWI|FRUTA|2");
  G().gListaPalavrasExtras.add("PERA|FRUTA|2");
  set_board({"SOL", "LUA", "MAR"}, "FRUTA", 1);
  enter_letter_room(h, "responder_rapido");
  confereLetra("z");  // a miss
  // A miss takes 25 + 5 frames. Other modes would leave the room now; this one makes the next pick
  // possible in place, with touch open, the pick counter at 0 and the turn still with player 1.
  h.step(25 + 5);
  EXPECT_EQ(h.room(), "responder_rapido");
  EXPECT_EQ(G().gLiberaToque, 1);
  EXPECT_EQ(G().gEsperarSom, 1);
  EXPECT_EQ(G().gContaLetra, 0);
  EXPECT_EQ(G().gJogadorAtivo, 1);
  G().gEsperarSom = 0;
  // These picks run with no frames between them, so the room's own reset cannot happen and the
  // counters are set by hand. SOL is finished by l and LUA by a; that a also fills a cell of MAR,
  // which then needs m and r.
  for (const char* l : {"s", "o", "l", "u", "a", "m"}) {
    G().gContaLetra = 0;
    confereLetra(l);
    G().gEsperarSom = 0;
  }
  // Picked outside the loop so that the frames can be counted from the pick that finishes the
  // board.
  confereLetra("r");
  EXPECT_EQ(G().gPalavraAcertos1, 3);
  long done = h.runtime().frame_count;
  h.step(15);  // silent: the next board at once
  const Harness::Visit* e = h.first_visit_after(done);
  ASSERT_NE(e, nullptr);
  // The room has the same name as before: it was entered anew, and that is what makes this a visit
  // of its own.
  EXPECT_EQ(e->room, "responder_rapido");
  EXPECT_EQ(e->frame - done, 15);
  EXPECT_EQ(G().gRodada, 2);
  EXPECT_EQ(answer_of_row(1), "UVA");
  EXPECT_EQ(answer_of_row(3), "PERA");
  EXPECT_EQ(G().gLiberaToque, 1);
  EXPECT_EQ(G().gEsperarSom, 1);
  // The cells of UVA, KIWI and PERA, 11 in all; the nine of the old board are gone with the
  // restart.
  EXPECT_EQ(h.runtime().count<obj_branco>(), 3u + 4u + 4u);
}

// The limit is met at exactly 62 percent: 31 of 50 is enough, 30 of 50 is 60 percent and is not.
// Only "classico" and the offline "ia" make the offer; the others get none even at 40 of 50.
TEST(AnswerAllOffer, SixtyTwoPercentInWholeNumbers) {
  struct Case {
    std::string mode, room;
    int players;
    int revealed;
    bool offered;
  };
  const Case cases[] = {
      {"classico", "responder_offline", 1, 31, true},
      {"classico", "responder_offline", 1, 30, false},
      {"classico", "responder_offline", 3, 31, true},
      {"ia", "responder_offline", 2, 40, true},
      {"ia", "responder", 2, 40, false},
      {"tempo", "responder_offline", 1, 40, false},
      {"desafios", "responder", 1, 40, false},
      {"ia_tempo", "responder_rapido", 2, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.room << " " << c.revealed);
    Harness h;
    setup(c.mode, c.players);
    set_board({"BOLA"});
    // Set over the total of the four-letter board, after set_board, so that each revealed entry is
    // worth 2 percent.
    G().gTotalLetras = 50;
    // The same entry again and again: the offer goes by the length of this list, not by which
    // cells it names.
    for (int i = 0; i < c.revealed; ++i) G().gListaLetrasDraw.add("B|30|257|1|0");
    enter_letter_room(h, c.room);
    ASSERT_EQ(h.runtime().exists<obj_btn_responder>(), c.offered);
    if (c.offered) {
      auto* b = h.runtime().find<obj_btn_responder>();
      // The button has two places: one for one or two players, the other from three players on.
      EXPECT_EQ(b->x, c.players <= 2 ? 992 : 1128);
      EXPECT_EQ(b->y, c.players <= 2 ? 540 : 226);
    }
  }
}

// Both boards have entries enough for the offer, but nothing to answer: the first has its four
// cells all found, the second has no letters, so there is no total to take a share of.
TEST(AnswerAllOffer, NeverWithoutAHiddenCellOrLetterCells) {
  Harness h;
  setup("classico", 1);
  set_board({"BOLA"});
  set_mask_of_row(1, "****");
  for (int i = 0; i < 4; ++i) G().gListaLetrasDraw.add("B|30|257|1|0");
  enter_letter_room(h, "responder_offline");
  EXPECT_FALSE(h.runtime().exists<obj_btn_responder>());

  set_board({});
  G().gListaLetrasDraw.add("B|30|257|1|0");
  enter_letter_room(h, "responder_offline");
  EXPECT_FALSE(h.runtime().exists<obj_btn_responder>());
}

TEST(AnswerAll, QueueHoldsTheHiddenCellsWordByWord) {
  Harness h;
  setup("classico", 1);
  // Board 2 has all three rows in play and, unlike board 1, opens no rule box with the button.
  set_board({"CASA AZUL", "SOL", "LUA"}, "CASA", 2);
  enter_letter_room(h, "responder_offline");
  confereLetra("a");
  G().gLiberaToque = 1;
  h.runtime().instance_create<obj_btn_responder>(992, 540);
  h.step();
  ASSERT_TRUE(h.tap_entity("obj_btn_responder"));
  std::vector<std::string> got;
  for (const Value& v : G().gListaRespostaPosicoes.items) got.push_back(v.str());
  // A was found in columns 1, 3 and 5 of CASA AZUL. The space in column 4 is not queued but still
  // counts as a column, so the Z is 1|6.
  EXPECT_EQ(got, (std::vector<std::string>{"1|0", "1|2", "1|6", "1|7", "1|8", "2|0", "2|1", "2|2",
                                           "3|0", "3|1"}));
  EXPECT_EQ(G().gEsperarSom, 0);
  ASSERT_EQ(h.runtime().count<obj_verde>(), 1u);
  EXPECT_EQ(h.runtime().find<obj_verde>()->x, 31);
}

TEST(Board, CellsAndLettersWhereTheyBelong) {
  Harness h;
  setup("classico", 1);
  set_board({"CASA AZUL", "CAQUI", "SOL"}, "PAPAI NOEL", 1);
  enter_letter_room(h, "responder_offline");
  // Row 1 leaves column 4 (the space) empty.
  std::vector<std::pair<double, double>> want;
  // Cells lie 70 apart across and 95 down, from 31, 255. The whole list is compared, so the order
  // of creation, row by row, is checked as well.
  for (int c : {0, 1, 2, 3, 5, 6, 7, 8}) want.push_back({31 + 70.0 * c, 255});
  for (int c = 0; c < 5; ++c) want.push_back({31 + 70.0 * c, 350});
  for (int c = 0; c < 3; ++c) want.push_back({31 + 70.0 * c, 445});
  std::vector<std::pair<double, double>> got;
  for (auto* b : h.runtime().all<obj_branco>()) got.push_back({b->x, b->y});
  EXPECT_EQ(got, want);

  confereLetra("i");
  EXPECT_EQ(G().gListaLetrasDraw.str(0), "I|328|352|2|4");
  h.step();
  auto i = h.renderer.find("text", "I");
  auto at = [&](double x, double y) {
    for (auto& t : i)
      if (t.x == x && t.y == y) return true;
    return false;
  };
  EXPECT_TRUE(at(328, 352));
  // The hint row: DICA: over columns 0 to 4, the theme from column 5 without its space.
  auto d = h.renderer.find("text", "D");
  // The first D drawn is that of DICA:, which comes before the one on the keyboard.
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d[0].x, 30);
  EXPECT_EQ(d[0].y, 586);
  auto p = h.renderer.find("text", "P");
  ASSERT_FALSE(p.empty());
  // Column 5 begins at 30 + 350 = 380, and P has a nudge of 6.
  EXPECT_EQ(p.front().x, 380 + 6);
  EXPECT_TRUE(h.renderer.find("text", " ").empty());
}

TEST(Board, TheFastDuelRoomShiftsEverything) {
  Harness h;
  setup("ia_tempo", 2);
  G().gNome1 = "Bia";
  G().gNome2 = "Rafa";
  G().gPalavraAcertos2 = 4;
  set_board({"MESA", "CAQUI"}, "PROGRAMAS DE TV", 5);
  enter_letter_room(h, "responder_rapido");
  bool cell = false;
  for (auto* b : h.runtime().all<obj_branco>()) cell = cell || (b->x == 162 && b->y == 390);
  EXPECT_TRUE(cell);
  confereLetra("i");
  h.step();
  auto i = h.renderer.find("text", "I");
  bool letter = false;
  for (auto& t : i) letter = letter || (t.x == 459 && t.y == 392);
  EXPECT_TRUE(letter);
  auto d = h.renderer.find("text", "D");
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d[0].x, 161);
  EXPECT_EQ(d[0].y, 626);
  auto p = h.renderer.find("text", "P");
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p.front().x, 511 + 6);
  EXPECT_TRUE(h.renderer.drew_text("V"));  // PROGRAMATV: ten characters, to column 14
  bool tenth = false;
  for (auto& t : h.renderer.find("text", "V"))
    tenth = tenth || (t.x == 310 + 700 + 3 + 131 && t.y == 626);
  EXPECT_TRUE(tenth);
  // The header, unshifted; the green cell takes the offset.
  auto name = h.renderer.find("text", "Rafa");
  // The name is drawn three times; the last one ends at x 1362, aligned right, with no 131 added.
  ASSERT_EQ(name.size(), 3u);
  EXPECT_EQ(name.back().x, 1362);
  EXPECT_EQ(name.back().halign, HAlign::right);
  EXPECT_TRUE(h.renderer.drew_text("4"));
  // Painted twice on purpose: the green mark is a single one, so the second call must not leave
  // two. Its x is 31 + 3 x 70 + 131 = 372.
  pintar_quadro(1, 3, "verde");
  pintar_quadro(1, 3, "verde");
  ASSERT_EQ(h.runtime().count<obj_verde>(), 1u);
  EXPECT_EQ(h.runtime().find<obj_verde>()->x, 372);
  EXPECT_EQ(h.runtime().find<obj_verde>()->y, 295);
}

TEST(Board, PaintersStopAtTheGridsEdge) {
  Harness h;
  setup("classico", 1);
  set_board({"SOL"});
  enter_letter_room(h, "responder_offline");
  // The cells of SOL are cleared away so that the counts below start from nothing.
  h.runtime().destroy_all<obj_branco>();
  // For "branco" the second number says how many cells to paint from the left; 20 is cut to the 15
  // columns of the grid.
  pintar_quadro(2, 20, "branco");
  EXPECT_EQ(h.runtime().count<obj_branco>(), 15u);
  // Here the number is a single column. The grid has 0 to 14, so 15 and -1 paint nothing.
  pintar_quadro_novo(2, 15, "branco");
  pintar_quadro_novo(2, -1, "branco");
  EXPECT_EQ(h.runtime().count<obj_branco>(), 15u);
  pintar_quadro(1, 2, "verde");
  // The call for column 15 takes the mark from column 2 away and, with no such cell, sets no new
  // one.
  pintar_quadro(1, 15, "verde");
  EXPECT_EQ(h.runtime().count<obj_verde>(), 0u);
}

TEST(Keys, ATapPicksTheKeysOwnLetterOnlyWhenNothingLocksIt) {
  enum Lock { none, touch_locked, message, used };
  for (Lock lock : {none, touch_locked, message, used}) {
    SCOPED_TRACE(lock);
    Harness h;
    setup("classico", 1);
    set_board({"BOLA"});
    // Added before entry, because a key learns that its letter was tried when the room is entered.
    if (lock == used) G().gListaLetrasUsadas.add("b");
    enter_letter_room(h, "responder_offline");
    // Set after entry, so that the room's own start cannot open touch again.
    if (lock == touch_locked) G().gLiberaToque = 0;
    if (lock == message) show_message("Olá");
    h.step();
    std::size_t before = G().gListaLetras.size();
    // The result says that the key was there to tap, in all four cases; whether it picked its
    // letter shows in gListaLetras.
    ASSERT_TRUE(h.tap_entity("obj_tecla_b"));
    bool picked = G().gListaLetras.size() == before + 1;
    EXPECT_EQ(picked, lock == none);
    if (picked) {
      EXPECT_EQ(G().gListaLetras.str(before), "b");
      EXPECT_TRUE(find_key('b')->used());
      // A second tap is refused: the key is used and touch is locked.
      ASSERT_TRUE(h.tap_entity("obj_tecla_b"));
      EXPECT_EQ(G().gListaLetras.size(), before + 1);
    }
  }
}

TEST(Keys, KeyboardLayoutAndEntryGreysTheTriedLetters) {
  Harness h;
  setup("classico", 1);
  set_board({"BOLA"});
  G().gListaLetrasUsadas.add("y");
  G().gListaLetrasUsadas.add("x");
  enter_letter_room(h, "responder_offline");
  auto keys = h.runtime().all<obj_tecla>();
  ASSERT_EQ(keys.size(), 26u);
  std::string order;
  for (auto* k : keys) order += k->letter();
  // Y stands before X on this keyboard, so code that walks the keys must not count on alphabetical
  // order.
  EXPECT_EQ(order, "abcdefghijklmnopqrstuvwyxz");
  for (auto* k : keys)
    EXPECT_EQ(k->used(), k->letter() == 'x' || k->letter() == 'y') << k->letter();
  EXPECT_LT(find_key('y')->x, find_key('x')->x);
  EXPECT_LT(find_key('a')->y, find_key('n')->y);
  h.step();
  auto w = h.renderer.find("text", "W");
  bool label = false;
  for (auto& t : w) label = label || (t.x == 892 && t.y == 120 && t.font == "font_tecla2");
  EXPECT_TRUE(label);
}

// Half of each word is given away, rounded up: one of two in OI, two of four in CASA, two of three
// in SOL, so each keeps a hidden cell and five are shown. The test runs 30 times because the cells
// may differ between entries.
TEST(Pernilongo, FreeCellsNeverCompleteAWord) {
  Harness h;
  for (int run = 0; run < 30; ++run) {
    setup("classico", 1);
    G().gMascote = "pernilongo";
    set_board({"OI", "CASA", "SOL"}, "CASA", 1);
    enter_letter_room(h, "responder_offline");
    SCOPED_TRACE(run);
    EXPECT_EQ(mask_of_row(1).find_first_not_of('*') != std::string::npos, true);
    auto hidden = [](int r) {
      int n = 0;
      for (char c : mask_of_row(r)) n += c != '*';
      return n;
    };
    EXPECT_EQ(hidden(1), 1);
    EXPECT_EQ(hidden(2), 2);
    EXPECT_EQ(hidden(3), 1);
    EXPECT_EQ(G().gContaTotalLetrasAcertadas, 1 + 2 + 2);
    EXPECT_EQ(G().gListaLetrasDraw.size(), 5u);
    // The gifts count as found cells but not as picks: no key is spent, so the player can still
    // choose O, and no cell flashes.
    EXPECT_TRUE(G().gListaLetrasUsadas.empty());
    EXPECT_FALSE(find_key('o')->used());
    EXPECT_FALSE(h.runtime().exists<obj_letra_acerto>());
  }
  // A later visit of the same board gives nothing more.
  enter_letter_room(h, "responder_offline");
  EXPECT_EQ(G().gListaLetrasDraw.size(), 5u);
}

TEST(TimedBox, ShowsTheTimeAndTheLivesLost) {
  for (int vidas : {3, 2, 1, 0}) {
    Harness h;
    setup("tempo", 1);
    G().gVidas = vidas;
    G().gTempo = 187;
    set_board({"BOLA"});
    enter_letter_room(h, "responder_offline");
    auto marks = h.runtime().all("obj_erro_peq");
    ASSERT_EQ(marks.size(), 3u);
    // The marks fill from the first: with 2 lives mark 0 is struck, with 1 marks 0 and 1, with 0
    // all three.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(int(marks[i]->image_index), vidas <= 2 - i ? 1 : 0) << vidas << i;
    h.step();
    auto t = h.renderer.find("text", "187");
    // The time is drawn twice, first 3 pixels to the right and then in its place on top.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].x, 1128 + 73);
    EXPECT_EQ(t[1].x, 1128 + 70);
    EXPECT_EQ(t[1].y, 228 + 14);
  }
}

TEST(ComputerTurn, PicksAnUntriedLetterAndChecksItAfterItsDelay) {
  Harness h;
  for (const char* level : {"facil", "normal", "dificil"}) {
    for (int run = 0; run < 15; ++run) {
      SCOPED_TRACE(testing::Message() << level << " " << run);
      setup("ia", 2);
      G().gJogadorAtivo = 2;
      G().gDificuldadePC = level;
      set_board({"BOLA", "SAPO", "UVA"});
      // The four tried letters finish UVA and leave B, L, S and P hidden. The pick may still be a
      // wrong letter, so the test asks only that it is an untried one.
      for (const char* t : {"a", "o", "u", "v"}) G().gListaLetrasUsadas.add(t);
      set_mask_of_row(1, "B*L*");  // the tried letters are found everywhere
      set_mask_of_row(2, "S*P*");
      set_mask_of_row(3, "***");  // a finished word is never aimed at
      enter_letter_room(h, "responder_offline");
      EXPECT_EQ(G().gLiberaToque, 0);
      // The letter is chosen on entry, before the delay begins; the delay holds back just its
      // check.
      std::string l = G().gLetraIA;
      ASSERT_EQ(l.size(), 1u);
      // gLetraIA may be in either case, while the list of picks is compared in lower case.
      char c = char(std::tolower(static_cast<unsigned char>(l[0])));
      EXPECT_NE(c, 'a');
      EXPECT_NE(c, 'o');
      EXPECT_NE(c, 'u');
      EXPECT_NE(c, 'v');
      // The wait differs from run to run, so its range is checked and its value is then used to
      // find the exact frame of the check.
      int t1 = h.runtime().find<obj_responder>()->alarm[obj_responder::kLetraComputador];
      EXPECT_GE(t1, 45);
      EXPECT_LE(t1, 120);
      h.step(t1 - 1);
      EXPECT_TRUE(G().gListaLetras.empty());
      h.step();
      ASSERT_EQ(G().gListaLetras.size(), 1u);
      EXPECT_EQ(G().gListaLetras.str(0), std::string(1, c));
    }
  }
}

TEST(ComputerTurn, FastDuelWordsComeFromTheTicks) {
  struct Case {
    std::string level;
    // A tick is 30 frames. The large number stands for a level that is never credited with a word.
    int first_possible;  // ticks before a credit can come
  };
  for (const Case& c :
       {Case{"facil", 20}, Case{"medio", 16}, Case{"dificil", 14}, Case{"normal", 100000}}) {
    SCOPED_TRACE(c.level);
    Harness h;
    setup("ia_tempo", 2);
    G().gDificuldadePC = c.level;
    G().gPalavraAcertos2 = 0;
    set_board({"BOLA"});
    enter_letter_room(h, "responder_rapido");
    // Runs to one tick before the first possible credit: for "facil" 30 x 19 = 570 frames. The cap
    // of 60 keeps the wait for "normal" to 59 ticks.
    h.step(30 * (std::min(c.first_possible, 60) - 1));
    EXPECT_EQ(G().gPalavraAcertos2, 0);
    // Up to the duel's end: its end screen leads to the menu, whose reset clears the count.
    for (int i = 0; i < 30 * 150 && h.room() == "responder_rapido"; ++i) h.step();
    if (c.level == "normal")
      EXPECT_EQ(G().gPalavraAcertos2, 0);
    else
      EXPECT_GT(G().gPalavraAcertos2, 0);
    // At most one credit (two on "dificil") per threshold of ticks.
    int ticks = std::min(c.first_possible, 60) - 1 + 150;
    // Whole-number division gives the ceiling: "facil" has 19 + 150 = 169 ticks, at most 8 credits
    // of 20; "dificil" 163 ticks, 11 thresholds of 14 and so at most 22 words.
    EXPECT_LE(G().gPalavraAcertos2, ticks / c.first_possible * (c.level == "dificil" ? 2 : 1));
  }
}

TEST(HostVoice, CommentsOnlyAboutWordsStillToFind) {
  Harness h;
  std::set<std::string> clips;
  // The clip is not the same on every visit, so 80 visits are gathered into one set before judging
  // which clips can be heard.
  for (int run = 0; run < 80; ++run) {
    setup("classico", 1);
    set_board({"BOLA", "SAPO", "UVA"});
    // Rows 2 and 3 are marked as found, which leaves BOLA as the one word the host may still speak
    // about.
    set_mask_of_row(2, "****");
    set_mask_of_row(3, "***");
    G().gContaTotalLetrasAcertadas = 9;  // of 11: above 55 %
    h.engine().recorder.played.clear();
    enter_letter_room(h, "responder_offline", true);
    for (const std::string& p : h.engine().recorder.played)
      if (p.rfind("snd_palavra", 0) == 0 || p.rfind("snd_letra", 0) == 0) clips.insert(p);
  }
  for (const char* never : {"snd_palavra8", "snd_palavra9", "snd_palavra10", "snd_palavra11"})
    EXPECT_EQ(clips.count(never), 0u) << never;
  EXPECT_GT(clips.count("snd_palavra1") + clips.count("snd_palavra2") + clips.count("snd_palavra3"),
            0u);

  // Below the share, and always in a challenge, the host only asks for a letter.
  for (const char* mode : {"classico", "desafios"}) {
    for (int run = 0; run < 20; ++run) {
      setup(mode, 1);
      set_board({"BOLA", "SAPO", "UVA"});
      G().gContaTotalLetrasAcertadas =
          std::string(mode) == "desafios" ? 10 : 6;  // 6 of 11 is below 55 %
      // The recorder keeps adding up, so clips about words from the visits above would fail the
      // check below if they stayed in it.
      h.engine().recorder.played.clear();
      enter_letter_room(h, std::string(mode) == "desafios" ? "responder" : "responder_offline",
                        true);
      for (const std::string& p : h.engine().recorder.played)
        EXPECT_NE(p.rfind("snd_palavra", 0), 0u) << p;
    }
  }
}
