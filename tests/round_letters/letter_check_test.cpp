// The letter check in a real letter room: outcomes, streak, accents,
// announcement timing and the answer-all phase.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sound.h"
#include "round/answer_all.h"
#include "round/board.h"
#include "round/keys.h"
#include "round/letter_room.h"
#include "round/match.h"
#include "tests/round_letters/letters.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Null until a room holding the object has been entered. The tests read alarm[kDecidir] through it
// unchecked, so enter_letter_room has to come first.
obj_responder* responder(Harness& h) { return h.runtime().find<obj_responder>(); }
// find_key's result is used unchecked, so the letter must be one of the 26 keys, in lower case,
// with a letter room already entered.
bool key_used(Harness& h, char l) { return find_key(l)->used(); }
// Searches the recorder's list of started sounds, so a clip counts even after it has stopped;
// audio_is_playing answers for this moment instead.
bool played(Harness& h, const std::string& snd) {
  auto& p = h.engine().recorder.played;
  return std::find(p.begin(), p.end(), snd) != p.end();
}

// Puts back what an earlier case may have changed, since some tests run a whole table in one
// Harness. All three life counters start at 3, so a 2 shows which one paid for a miss. The mascot
// is "porco" because "tucano" spares lives, and gRespondeTudo is 0 so that a pick takes the
// ordinary check and not the answer-all phase. Call it before set_board and enter_letter_room.
void setup(const std::string& mode, int players, int active) {
  Globals& g = G();
  g.gModoJogo = mode;
  g.gJogadores = players;
  g.gJogadorAtivo = active;
  g.gPontos1 = g.gPontos2 = g.gPontos3 = g.gPontos4 = 0;
  g.gVidas = g.gVidas1 = g.gVidas2 = 3;
  g.gSequenciaAcertos = 0;
  g.gValorLetra = 100;
  g.gAcaoRobo = "";
  g.gMascote = "porco";
  g.gRespondeTudo = 0;
}

}  // namespace

// Each row is one pick on a new board. A miss hands the turn on and wraps at the last player: of
// three, player 2 is followed by 3, and player 3 by 1. A hit keeps the turn, except in "ia" in the
// "responder" room, where it passes too. In "ia_tempo" the turn stays even after a miss.
TEST(LetterCheck, OutcomesByModePlayersAndResult) {
  struct Case {
    std::string mode, room;
    int players, active;
    bool hit;
    double points;  // of the player who picked
    int next;
    // Who pays for a miss depends on the mode: gVidas for a single player, gVidas1 or gVidas2 for
    // the side that missed in "ia", and none of them with two or more players in "classico" or in
    // "ia_tempo".
    double vidas, vidas1, vidas2;
    // Frames left on alarm[kDecidir] right after the pick: 15 for a hit, 25 for a miss.
    int timer5;
    // Expected gAcaoRobo. "acertou" and "errou" follow the computer's own pick as player 2;
    // "advErrou" follows a miss by player 1 in "ia", but not in "ia_tempo".
    std::string acao;
  };
  const Case cases[] = {
      {"classico", "responder_offline", 1, 1, true, 100, 1, 3, 3, 3, 15, "esperando"},
      {"classico", "responder_offline", 1, 1, false, 0, 1, 2, 3, 3, 25, "esperando"},
      {"classico", "responder_offline", 2, 2, true, 100, 2, 3, 3, 3, 15, "esperando"},
      {"classico", "responder_offline", 2, 2, false, 0, 1, 3, 3, 3, 25, "esperando"},
      {"classico", "responder_offline", 3, 2, false, 0, 3, 3, 3, 3, 25, "esperando"},
      {"classico", "responder_offline", 3, 3, false, 0, 1, 3, 3, 3, 25, "esperando"},
      {"classico", "responder_offline", 4, 3, true, 100, 3, 3, 3, 3, 15, "esperando"},
      {"classico", "responder_offline", 4, 4, false, 0, 1, 3, 3, 3, 25, "esperando"},
      {"tempo", "responder_offline", 1, 1, false, 0, 1, 2, 3, 3, 25, "esperando"},
      {"desafios", "responder", 1, 1, true, 100, 1, 3, 3, 3, 15, "esperando"},
      {"ia", "responder_offline", 2, 1, true, 100, 1, 3, 3, 3, 15, "esperando"},
      {"ia", "responder_offline", 2, 1, false, 0, 2, 3, 2, 3, 25, "advErrou"},
      {"ia", "responder_offline", 2, 2, true, 100, 2, 3, 3, 3, 15, "acertou"},
      {"ia", "responder_offline", 2, 2, false, 0, 1, 3, 3, 2, 25, "errou"},
      {"ia", "responder", 2, 1, true, 100, 2, 3, 3, 3, 15, "esperando"},
      {"ia", "responder", 2, 2, true, 100, 1, 3, 3, 3, 15, "acertou"},
      {"ia", "responder", 2, 1, false, 0, 2, 3, 2, 3, 25, "advErrou"},
      {"ia_tempo", "responder_rapido", 2, 1, false, 0, 1, 3, 3, 3, 25, "esperando"},
      {"ia_tempo", "responder_rapido", 2, 1, true, 100, 1, 3, 3, 3, 15, "esperando"},
      {"ia_tempo", "responder_rapido", 2, 2, true, 100, 2, 3, 3, 3, 15, "acertou"},
      {"ia_tempo", "responder_rapido", 2, 2, false, 0, 2, 3, 3, 3, 25, "errou"},
  };
  Harness h;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.room << " players " << c.players
                                    << " active " << c.active << (c.hit ? " hit" : " miss"));
    setup(c.mode, c.players, c.active);
    set_board({"BOLA", "SAPO"});
    enter_letter_room(h, c.room);
    // Entry leaves touch locked on the computer's turn, so it is opened here for every case; the 0
    // expected below then comes from the check itself.
    G().gLiberaToque = 1;
    // B stands in one cell of the two words, so a hit is worth 1 x 100 points and counts one cell;
    // Z is in neither word.
    confereLetra(c.hit ? "b" : "z");
    const double pts[] = {G().gPontos1, G().gPontos2, G().gPontos3, G().gPontos4};
    EXPECT_EQ(pts[c.active - 1], c.points);
    EXPECT_EQ(G().gJogadorAtivo, c.next);
    EXPECT_EQ(G().gVidas, c.vidas);
    EXPECT_EQ(G().gVidas1, c.vidas1);
    EXPECT_EQ(G().gVidas2, c.vidas2);
    // Read before any frame runs, so the alarm still holds its full count.
    EXPECT_EQ(responder(h)->alarm[obj_responder::kDecidir], c.timer5);
    EXPECT_EQ(G().gAcaoRobo, c.acao);
    EXPECT_EQ(G().gLiberaToque, 0);
    EXPECT_EQ(G().gContaTotalLetrasAcertadas, c.hit ? 1 : 0);
    EXPECT_TRUE(key_used(h, c.hit ? 'b' : 'z'));
  }
}

// X is not in BOLA. The miss would cost gVidas one of its 3 with another mascot; here the lives
// stay, while the streak still falls from 4 to 0.
TEST(LetterCheck, TucanoSparesASinglePlayersLivesButNotTheStreak) {
  Harness h;
  setup("classico", 1, 1);
  G().gMascote = "tucano";
  G().gSequenciaAcertos = 4;
  set_board({"BOLA"});
  enter_letter_room(h, "responder_offline");
  confereLetra("x");
  EXPECT_EQ(G().gVidas, 3);
  EXPECT_EQ(G().gSequenciaAcertos, 0);
}

// The bonus is 50 points times the streak before the pick, paid once per pick and not per cell. At
// 250 a cell: A gives 2 x 250 + 0 = 500, B 250 + 50 = 300, C 3 x 250 + 100 = 850, the miss clears
// the streak, and D gives a bare 250. "classico" pays the cells alone.
TEST(LetterCheck, StreakBonusInTimedModesOnly) {
  struct Case {
    std::string mode, room;
    std::vector<double> scores;
  };
  // Picks revealing 2, 1 and 3 cells, a miss, then a single cell.
  const Case cases[] = {
      {"tempo", "responder_offline", {500, 300, 850, 0, 250}},
      {"desafios", "responder", {500, 300, 850, 0, 250}},
      {"ia_tempo", "responder_rapido", {500, 300, 850, 0, 250}},
      {"classico", "responder_offline", {500, 250, 750, 0, 250}},
  };
  Harness h;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    setup(c.mode, c.mode == "ia_tempo" ? 2 : 1, 1);
    G().gValorLetra = 250;
    set_board({"AABCCCD"});
    enter_letter_room(h, c.room);
    std::vector<double> got;
    for (const char* l : {"a", "b", "c", "z", "d"}) {
      G().gContaLetra = 0;  // one pick per visit
      double before = G().gPontos1;
      confereLetra(l);
      // Points add up over the picks, so the gain of each is taken as a difference.
      got.push_back(G().gPontos1 - before);
    }
    EXPECT_EQ(got, c.scores);
    // The streak is counted in "classico" too, though it pays nothing there: three hits, a miss
    // back to 0, then one hit.
    EXPECT_EQ(G().gSequenciaAcertos, 1);
  }
}

// The streak is set before the room is entered, so entry has to leave it alone. One cell at 250
// plus 50 x 3 makes 400, and the streak moves on to 4.
TEST(LetterCheck, StreakOutlivesTheBoardAndCountsEveryHittingSide) {
  Harness h;
  setup("tempo", 1, 1);
  G().gValorLetra = 250;
  G().gSequenciaAcertos = 3;
  set_board({"SOL"});
  enter_letter_room(h, "responder_offline");
  confereLetra("s");
  EXPECT_EQ(G().gPontos1, 250 + 150);
  EXPECT_EQ(G().gSequenciaAcertos, 4);
}

TEST(LetterCheck, RevealsEveryRowInPlayInOrderAndAccentsShow) {
  Harness h;
  setup("classico", 1, 1);
  set_board({"AÇÚCAR", "CACAU", "COCO"}, "ALIMENTOS", 5);  // board 5: two rows in play
  enter_letter_room(h, "responder_offline");
  // Plain "c" finds Ç as well as C. Entries read letter|x|y|row|column, row by row and left to
  // right, with x = 30 + 70 x column and y = 257 + 95 x (row - 1): the C in column 2 of row 2 lies
  // at 170, 352. COCO is not in play and adds nothing.
  confereLetra("c");
  const std::vector<std::string> want = {"Ç|100|257|1|1", "C|240|257|1|3", "C|30|352|2|0",
                                         "C|170|352|2|2"};
  ASSERT_EQ(G().gListaLetrasDraw.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(G().gListaLetrasDraw.str(i), want[i]);
  // The mask has one plain character per cell, * once found and the letter without its accent
  // while hidden, so a position in the string is a column.
  EXPECT_EQ(mask_of_row(1), "A*U*AR");
  EXPECT_EQ(mask_of_row(2), "*A*AU");
  EXPECT_EQ(G().gPontos1, 4 * 100);
  h.step();
  auto cedilla = h.renderer.find("text", "Ç");
  ASSERT_EQ(cedilla.size(), 1u);
  EXPECT_EQ(cedilla[0].x, 100);
  EXPECT_EQ(cedilla[0].y, 257);
  EXPECT_EQ(cedilla[0].font, "font_quadro");
  // The cells of one pick flash together.
  EXPECT_EQ(h.runtime().count<obj_letra_acerto>(), 4u);

  confereLetra("u");  // Ú: its cell shows the accent, with no nudge
  EXPECT_EQ(G().gListaLetrasDraw.str(4), "Ú|170|257|1|2");
}

TEST(LetterCheck, AnnouncedPickRevealsAfterItsDelay) {
  struct Case {
    std::string mode, room;
    int delay;
  };
  const Case cases[] = {{"classico", "responder_offline", 40},
                        {"ia", "responder_offline", 40},
                        {"tempo", "responder_offline", 15},
                        {"desafios", "responder", 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Harness h;
    setup(c.mode, c.mode == "ia" ? 2 : 1, 1);
    set_board({"BOLA"});
    enter_letter_room(h, c.room, true);
    // Two host clips are started first to show that the tap cuts the one about a word and lets the
    // one about a letter play on.
    audio_play_sound("snd_palavra3", 20, false);
    audio_play_sound("snd_letra2", 20, false);
    ASSERT_TRUE(h.tap_entity("obj_tecla_b"));
    // The key is spent at the tap, before the letter is checked, and gLetraWaiting holds the
    // letter through the delay.
    EXPECT_TRUE(key_used(h, 'b'));
    EXPECT_TRUE(played(h, "snd_letra_b"));
    EXPECT_FALSE(audio_is_playing("snd_palavra3"));
    EXPECT_TRUE(audio_is_playing("snd_letra2"));
    EXPECT_EQ(G().gLetraWaiting, "b");
    EXPECT_EQ(G().gLiberaToque, 0);
    // Stopping one frame short and then taking one more pins the reveal to its exact frame.
    h.step(c.delay - 1);
    EXPECT_TRUE(G().gListaLetrasDraw.empty());
    EXPECT_FALSE(played(h, "snd_certo"));
    h.step();
    EXPECT_EQ(G().gListaLetrasDraw.size(), 1u);
    EXPECT_TRUE(played(h, "snd_certo"));
    EXPECT_EQ(G().gEsperarSom, 0);
    // The decision timer starts at the reveal and not at the tap, so in "classico" it runs out 40
    // + 15 frames after the tap.
    EXPECT_EQ(responder(h)->alarm[obj_responder::kDecidir], 15);
  }
}

TEST(LetterCheck, LettersOutsideTheKeyboardAndUsedKeysChangeNothing) {
  Harness h;
  setup("classico", 1, 1);
  set_board({"BOLA"});
  enter_letter_room(h, "responder_offline");
  // Accented letters are refused as picks even though boards contain them; they are found through
  // their plain letter. The size of 1 below shows that all eight strings left no trace.
  for (const char* bad : {"", "1", "ç", "Ç", "ab", " ", "*", "é"}) confereLetra(bad);
  confereLetra("B");  // either case
  EXPECT_EQ(G().gListaLetras.size(), 1u);
  // Opened again so that a lock set by the refused pick would show.
  G().gLiberaToque = 1;
  confereLetra("b");  // used key, no letter waiting
  EXPECT_EQ(G().gListaLetras.size(), 1u);
  EXPECT_EQ(G().gLiberaToque, 1);
  EXPECT_EQ(G().gPontos1, 100);
}

TEST(LetterCheck, FastDuelCountsAWordOnceWhenItsLastCellShows) {
  Harness h;
  setup("ia_tempo", 2, 1);
  set_board({"OVO", "UVA"}, "FRUTA", 5);
  enter_letter_room(h, "responder_rapido");
  // OVO is done at its V; UVA needs U and A after that V.
  const std::pair<const char*, double> picks[] = {{"o", 0}, {"v", 1}, {"u", 1}, {"a", 2}};
  // V fills the middle of both words, but only OVO is complete then, so the count goes 0, 1, 1, 2.
  for (auto [l, words] : picks) {
    G().gContaLetra = 0;
    confereLetra(l);
    EXPECT_EQ(G().gPalavraAcertos1, words) << l;
  }
  EXPECT_EQ(G().gPalavraAcertos1, 2);
}

TEST(LetrasDisponiveis, ListsTheFreeKeysInKeyboardOrder) {
  Harness h;
  setup("ia", 2, 1);
  set_board({"BOLA"});
  G().gListaLetrasUsadas.add("a");
  G().gListaLetrasUsadas.add("x");
  enter_letter_room(h, "responder_offline");
  // Emptied so that the result holds this one call's letters. With a and x used, 24 remain, and y
  // comes before z with no x between, as on the keyboard.
  G().gListaLetrasDisponiveis = DsList{};
  letrasDisponiveis();
  std::string got;
  for (const Value& v : G().gListaLetrasDisponiveis.items) got += v.str();
  EXPECT_EQ(got, "bcdefghijklmnopqrstuvwyz");
}

namespace {

// Board "BOLA" / "SOL" with O and L found: hidden B, A and S, queued 1|0, 1|3, 2|0.
void answer_all_board(Harness& h, int players, int active) {
  setup("classico", players, active);
  // Board 5 keeps the rule box away, which on board 1 would hold the keys back, and puts two rows
  // in play.
  set_board({"BOLA", "SOL"}, "CASA", 5);
  enter_letter_room(h, "responder_offline");
  confereLetra("o");
  G().gContaLetra = 0;
  confereLetra("l");
  G().gContaLetra = 0;
  G().gLiberaToque = 1;
  h.runtime().destroy_all<obj_letra_acerto>();
  // Placed by hand: four of seven cells are found, about 57 percent, which is below the share at
  // which the room offers the button.
  h.runtime().instance_create<obj_btn_responder>(992, 540);
  h.step();
  ASSERT_TRUE(h.tap_entity("obj_btn_responder"));
  ASSERT_EQ(G().gRespondeTudo, 1);
  // The two picks above earned points already; clearing them lets the tests count the phase alone.
  G().gPontos1 = G().gPontos2 = 0;
}

// Entries read row|column, rows from 1 and columns from 0; the first is the cell the next letter
// must fill.
std::vector<std::string> queue() {
  std::vector<std::string> v;
  for (const Value& x : G().gListaRespostaPosicoes.items) v.push_back(x.str());
  return v;
}

}  // namespace

TEST(AnswerAll, RightLettersWalkTheQueueAndCompleteTheBoard) {
  for (int players : {1, 2}) {
    SCOPED_TRACE(players);
    Harness h;
    answer_all_board(h, players, players);
    EXPECT_EQ(queue(), (std::vector<std::string>{"1|0", "1|3", "2|0"}));
    ASSERT_EQ(h.runtime().count<obj_verde>(), 1u);
    EXPECT_EQ(h.runtime().find<obj_verde>()->x, 31);
    EXPECT_EQ(h.runtime().find<obj_verde>()->y, 255);
    double& pts = players == 1 ? G().gPontos1 : G().gPontos2;

    // B fits the cell at the head, 1|0, which leaves the queue; the single green mark moves on to
    // 1|3, at x 31 + 210 = 241. The key stays free, as a later cell may need the same letter.
    ASSERT_TRUE(h.tap_entity("obj_tecla_b"));
    EXPECT_EQ(pts, 100);
    EXPECT_EQ(queue(), (std::vector<std::string>{"1|3", "2|0"}));
    EXPECT_EQ(h.runtime().count<obj_verde>(), 1u);
    EXPECT_EQ(h.runtime().find<obj_verde>()->x, 31 + 3 * 70);
    EXPECT_EQ(G().gLiberaToque, 1);
    EXPECT_FALSE(key_used(h, 'b'));

    ASSERT_TRUE(h.tap_entity("obj_tecla_a"));
    ASSERT_TRUE(h.tap_entity("obj_tecla_s"));
    EXPECT_EQ(pts, 300);
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(G().gContaTotalLetrasAcertadas, G().gTotalLetras);
    EXPECT_EQ(responder(h)->alarm[obj_responder::kDecidir], 10);
    EXPECT_EQ(G().gLiberaToque, 0);
    EXPECT_EQ(G().gListaLetrasUsadas.size(), 2u);  // only o and l
    // gListaLetras takes the letters of both phases, o, l, b, a and s, while the used keys come
    // from the ordinary picks.
    EXPECT_EQ(G().gListaLetras.size(), 5u);
    EXPECT_EQ(G().gJogadorAtivo, players);
  }
}

// B is answered first so that there is something to lose. A single player keeps its 100 points but
// drops straight to -1 lives. With two players the 100 is taken back, the turn passes and gVidas
// stays at 3.
TEST(AnswerAll, AWrongLetterEndsThePhase) {
  {
    Harness h;
    answer_all_board(h, 1, 1);
    ASSERT_TRUE(h.tap_entity("obj_tecla_b"));
    ASSERT_TRUE(h.tap_entity("obj_tecla_e"));
    EXPECT_EQ(G().gVidas, -1);
    EXPECT_EQ(G().gPontos1, 100);
    EXPECT_EQ(responder(h)->alarm[obj_responder::kDecidir], 25);
    EXPECT_EQ(G().gContaTotalLetrasAcertadas, 4 + 1);  // o and l found two each
    EXPECT_EQ(G().gLiberaToque, 0);
  }
  {
    Harness h;
    answer_all_board(h, 2, 2);
    ASSERT_TRUE(h.tap_entity("obj_tecla_b"));
    ASSERT_TRUE(h.tap_entity("obj_tecla_e"));
    EXPECT_EQ(G().gPontos2, 0);
    EXPECT_EQ(G().gJogadorAtivo, 1);
    EXPECT_EQ(G().gVidas, 3);
    EXPECT_EQ(responder(h)->alarm[obj_responder::kDecidir], 25);
    EXPECT_EQ(mask_of_row(1), "***A");  // the cell found before stays found
  }
}

TEST(AnswerAll, RuleMessageOnTheFirstBoardOnly) {
  for (int rodada : {1, 2}) {
    Harness h;
    setup("classico", 1, 1);
    set_board({"BOLA"}, "CASA", rodada);
    enter_letter_room(h, "responder_offline");
    h.runtime().instance_create<obj_btn_responder>(992, 540);
    h.step();
    ASSERT_TRUE(h.tap_entity("obj_btn_responder"));
    EXPECT_EQ(h.runtime().exists("obj_box_msg"), rodada == 1);
    if (rodada == 1) {
      EXPECT_EQ(G().gMsgTexto, kAnswerAllRule);
    }
    EXPECT_FALSE(h.runtime().exists<obj_btn_responder>());
    // The keys wait for the box to close.
    if (rodada == 1) {
      // The tap itself lands, so the empty list means that the key refused it while the box was
      // open.
      ASSERT_TRUE(h.tap_entity("obj_tecla_b"));
      EXPECT_TRUE(G().gListaLetras.empty());
    }
  }
}
