// Buying a letter from the mascot in the letter rooms: the price, the
// refusals, the flight frame by frame, the reveal and the board's end.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/ini.h"
#include "platform/utf8.h"
#include "round/keys.h"
#include "round/letter_room.h"
#include "startup/message_box.h"
#include "startup/save_helpers.h"
#include "tests/round_mascot/mascot_support.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Counts the uncovered cells of a mask: a star is a found cell, a letter one still hidden, so
// "**L" gives 2. It walks by character, not by byte, so an accented letter counts as one cell.
int stars(const std::string& mask) {
  int n = 0;
  for (std::size_t k = 0; k < string_length(mask); ++k) n += string_char_at(mask, k) == "*";
  return n;
}

int total_stars() {
  int n = 0;
  for (const Value& v : G().gListaResposta.items) n += stars(v.str());
  return n;
}

// Taps the mascot wherever it stands now. The ASSERT leaves only this helper, not the calling
// test, so a test that goes on to use the mascot's pointer needs its own check.
void buy(Harness& h) {
  obj_porco* p = mascot(h);
  ASSERT_NE(p, nullptr);
  tap_on(h, *p);
}

}  // namespace

// Each delay is pinned from both sides: step to one frame short and see nothing changed, then step
// once more and see the change. A timing moved by a single frame fails here.
TEST(MascotPurchase, TimelineFrameByFrame) {
  Harness h;
  mascot_board({"ABACAXI", "BANANA", "CAJU"});
  Globals& g = G();
  g.gMoedas = 10;
  g.gPontos1 = 700;
  h.enter("responder_offline");
  obj_porco* p = mascot(h);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 1202);
  EXPECT_EQ(p->y, 599);

  buy(h);  // the release frame
  EXPECT_EQ(g.gMoedas, 8);
  EXPECT_EQ(g.gBloqueiaPiggy, 1);
  EXPECT_EQ(g.gLiberaToque, 0);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), 8);
  // The word index counts from 0 and the rows from 1, while the position counts from 1 and
  // string_char_at from 0. Index 0 with position 3 is row 1 of ABACAXI, character 2, an "A".
  const int row = int(p->IndexPalavraEscolhida) + 1;
  const int pos = int(p->posDescoberta);
  ASSERT_GE(row, 1);
  ASSERT_LE(row, 3);
  const std::string answer = answer_of_row(row);
  ASSERT_GE(pos, 1);
  ASSERT_LE(pos, int(string_length(answer)));
  EXPECT_EQ(p->letraDraw, string_char_at(answer, std::size_t(pos) - 1));
  const std::string mask_before = mask_of_row(row);

  // 15 frames after the purchase the flight starts.
  h.step(14);
  EXPECT_EQ(p->voando, 0);
  EXPECT_EQ(p->x, 1202);
  h.step();
  EXPECT_EQ(p->voando, 1);
  // Columns are 70 px apart from x = 30, and 35 reaches the middle of a cell; the flight ends 15
  // px above the row's letter line. Row 1, position 1 gives (65, 242); row 3, position 4 gives
  // (275, 432).
  const double tx = 30 + 70.0 * (pos - 1) + 35, ty = (row == 1 ? 257 : row == 2 ? 352 : 447) - 15;
  EXPECT_EQ(p->xVoar, tx);
  EXPECT_EQ(p->yVoar, ty);

  // Up 12 px a frame, then left 20 px a frame, then one frame to stop.
  const int up = int(std::ceil((599 - ty) / 12)), left = int(std::ceil((1202 - tx) / 20));
  // Counted after the frame that began the flight, up + left - 1 steps reach the cell. The bound
  // on y below only shows that the climb has not overshot.
  h.step(up - 1);
  EXPECT_GT(p->y, ty - 1);
  EXPECT_EQ(p->x, 1202);
  h.step(left);
  EXPECT_EQ(p->x, tx);
  EXPECT_EQ(p->y, ty);
  EXPECT_EQ(p->voando, 1);
  h.step();
  EXPECT_EQ(p->voando, 0);

  // 5 frames after arrival the cell turns; nothing else of the board does.
  h.step(4);
  EXPECT_EQ(mask_of_row(row), mask_before);
  h.step();
  EXPECT_EQ(mask_of_row(row), string_replace_char_at(mask_before, std::size_t(pos) - 1, "*"));
  // The cell counts toward the found total, but gContaLetra stays 0 and the score below stays 700:
  // a bought letter earns no points.
  EXPECT_EQ(g.gContaTotalLetrasAcertadas, 1);
  EXPECT_EQ(g.gContaLetra, 0);
  ASSERT_EQ(g.gListaLetrasDraw.size(), 1u);
  // The size is in bytes, so a letter of more than one byte is still compared whole, together with
  // the "|" after it.
  EXPECT_EQ(g.gListaLetrasDraw.str(0).substr(0, p->letraDraw.size() + 1), p->letraDraw + "|");
  EXPECT_EQ(g.gPontos1, 700);

  // 15 frames later back at rest, 5 more and the purchase is over.
  h.step(14);
  EXPECT_EQ(p->x, tx);
  h.step();
  EXPECT_EQ(p->x, 1202);
  EXPECT_EQ(p->y, 599);
  h.step(4);
  // Both locks hold until 20 frames after the cell turned: 15 at the cell and 5 back at rest.
  EXPECT_EQ(g.gBloqueiaPiggy, 1);
  EXPECT_EQ(g.gLiberaToque, 0);
  h.step();
  EXPECT_EQ(g.gBloqueiaPiggy, 0);
  EXPECT_EQ(g.gLiberaToque, 1);
  EXPECT_EQ(h.room(), "responder_offline");
  EXPECT_EQ(g.gMoedas, 8);
}

TEST(MascotPurchase, OnlyTheBoughtCellTurnsAndItsKeyStaysFree) {
  Harness h;
  // One word from board 10 on; its other cells hold the same letters.
  mascot_board({"BANANA"}, 10);
  Globals& g = G();
  g.gMoedas = 5;
  h.enter("responder_offline");
  buy(h);
  obj_porco* p = mascot(h);
  EXPECT_EQ(p->IndexPalavraEscolhida, 0);
  // Longer than any purchase here by the timeline above: the farthest cell, the first of row 1,
  // takes 15 + 86 + 1 + 5 + 20 = 127 frames.
  h.step(200);
  EXPECT_EQ(total_stars(), 1);
  // The letter is not recorded as used, so the player can still guess it for the word's other
  // cells: an "A" bought in BANANA leaves two more to find.
  EXPECT_EQ(g.gListaLetrasUsadas.size(), 0u);
  EXPECT_EQ(g.gListaLetras.size(), 0u);
  obj_tecla* key = find_key(letter_of(p->letraDraw));
  ASSERT_NE(key, nullptr);
  EXPECT_FALSE(key->used());
  EXPECT_EQ(g.gLiberaToque, 1);
}

// Of these mascots only "morcego" sells at 1 coin, with a button sprite of its own; the others ask
// 2. The cases sit around the price, so 1 coin buys from "morcego" but not from "porco" or
// "tucano".
TEST(MascotPurchase, PriceByMascot) {
  struct Case {
    const char* mascote;
    double coins;
    bool bought;
    const char* button;
  };
  const Case cases[] = {
      {"porco", 1, false, "spr_btn_comprar_letra"},
      {"porco", 2, true, "spr_btn_comprar_letra"},
      {"morcego", 1, true, "spr_btn_comprar_letra_1_moeda"},
      {"morcego", 0, false, "spr_btn_comprar_letra_1_moeda"},
      {"tucano", 1, false, "spr_btn_comprar_letra"},
      {"galinha", 3, true, "spr_btn_comprar_letra"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mascote) + " with " + std::to_string(int(c.coins)));
    Harness h;
    mascot_board({"ABACAXI", "BANANA", "CAJU"});
    G().gMascote = c.mascote;
    G().gMoedas = c.coins;
    h.enter("responder_offline");
    Entity* button = h.runtime().find("obj_btn_comprar_letra");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->sprite_index, c.button);
    // The button runs the mascot's own tap.
    ASSERT_TRUE(h.tap_entity("obj_btn_comprar_letra"));
    double price = std::string(c.mascote) == "morcego" ? 1 : 2;
    EXPECT_EQ(G().gMoedas, c.bought ? c.coins - price : c.coins);
    // Read right after the tap, while an accepted purchase is still under way. A refusal must
    // leave the lock open, or the next tap would be ignored.
    EXPECT_EQ(G().gBloqueiaPiggy, c.bought ? 1 : 0);
    EXPECT_EQ(h.runtime().exists("obj_balao_msg_sem_moedas"), !c.bought);
  }
}

TEST(MascotPurchase, RefusalsTakeNoCoins) {
  struct Case {
    const char* what;
    // Runs after the room is entered, so each state is laid over a room that is already built.
    std::function<void()> set;
    const char* balloon;  // "" for none
  };
  const Case cases[] = {
      {"answer-all phase", [] { G().gRespondeTudo = 1; }, "obj_balao_msg_nao_posso_ajudar"},
      {"a letter under way", [] { G().gBloqueiaPiggy = 1; }, ""},
      {"touch locked", [] { G().gLiberaToque = 0; }, ""},
      {"a message box", [] { show_message("Olá"); }, ""},
      {"no hidden cell left",
       [] {
         // Fills each mask with as many stars as it has characters, so no word has a letter left
         // to sell.
         for (int r = 1; r <= 3; ++r)
           set_mask_of_row(r, std::string(string_length(mask_of_row(r)), '*'));
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    mascot_board({"ABACAXI", "BANANA", "CAJU"});
    G().gMoedas = 9;
    h.enter("responder_offline");
    c.set();
    // Taken after the case's own changes, so the comparison below sees only what the tap did.
    const std::string before = G().gListaResposta.write();
    buy(h);
    // Past the 15 frames before a flight starts but short of the end of any flight on this board;
    // the quickest, to row 3's fourth cell, lands at frame 75. An accepted purchase would
    // therefore still show in voando.
    h.step(60);
    EXPECT_EQ(G().gMoedas, 9);
    EXPECT_EQ(G().gListaResposta.write(), before);
    EXPECT_EQ(mascot(h)->voando, 0);
    // The case's own balloon is left out of this check; the next test covers its appearance.
    for (const char* k : {"obj_balao_msg_nao_posso_ajudar", "obj_balao_msg_sem_moedas"})
      if (std::string(k) != c.balloon) {
        EXPECT_FALSE(h.runtime().exists(k)) << k;
      }
  }
}

TEST(MascotPurchase, RefusalBalloonsFadeAndCloseOnATap) {
  Harness h;
  mascot_board({"ABACAXI", "BANANA", "CAJU"});
  G().gMoedas = 0;
  h.enter("responder_offline");
  buy(h);
  buy(h);  // a second refusal replaces the first balloon
  EXPECT_EQ(h.runtime().count<obj_balao_msg_sem_moedas>(), 1u);
  auto* b = h.runtime().find<obj_balao_msg_sem_moedas>();
  EXPECT_EQ(b->x, 926);
  EXPECT_EQ(b->y, 284);
  // Full for the first 59 frames, fading by 61 and gone by 86.
  h.step(59);
  EXPECT_EQ(b->image_alpha, 1);
  h.step(2);
  EXPECT_LT(b->image_alpha, 1);
  h.step(25);
  EXPECT_FALSE(h.runtime().exists<obj_balao_msg_sem_moedas>());

  // The coins are still 0, so this also shows that an empty purse does not keep the answer-all
  // balloon from appearing.
  G().gRespondeTudo = 1;
  buy(h);
  ASSERT_TRUE(h.runtime().exists<obj_balao_msg_nao_posso_ajudar>());
  ASSERT_TRUE(h.tap_entity("obj_balao_msg_nao_posso_ajudar"));
  EXPECT_FALSE(h.runtime().exists<obj_balao_msg_nao_posso_ajudar>());
}

// The word is drawn anew at each purchase, so the test gathers 40 draws and wants exactly the
// allowed set: no solved word chosen and no open word left out. With three equally likely words,
// one would be missed about 3 times in ten million runs.
TEST(MascotPurchase, WordsThatCanBeChosen) {
  struct Case {
    int rodada;
    std::vector<std::string> answers;
    int solved;  // a word (0-based) already solved, -1 none
    std::set<int> allowed;
  };
  const Case cases[] = {
      {1, {"ABACAXI", "BANANA", "CAJU"}, -1, {0, 1, 2}},
      {1, {"ABACAXI", "BANANA", "CAJU"}, 1, {0, 2}},
      {6, {"ABACAXI", "BANANA"}, -1, {0, 1}},
      {6, {"ABACAXI", "BANANA"}, 0, {1}},
      {12, {"ABACAXI"}, -1, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("board " + std::to_string(c.rodada) + " solved " + std::to_string(c.solved));
    Harness h;
    mascot_board(c.answers, c.rodada);
    if (c.solved >= 0)
      set_mask_of_row(c.solved + 1, std::string(string_length(answer_of_row(c.solved + 1)), '*'));
    std::set<int> seen;
    // Each purchase leaves the coins spent and the locks set, so all three are restored. The room
    // is entered again long before a bought cell would turn, so the masks stay as set up.
    for (int i = 0; i < 40; ++i) {
      G().gMoedas = 2;
      G().gBloqueiaPiggy = 0;
      G().gLiberaToque = 1;
      h.enter("responder_offline");
      buy(h);
      // Proves that the purchase went through; otherwise the index read below would not come from
      // a draw.
      ASSERT_EQ(G().gMoedas, 0);
      seen.insert(int(mascot(h)->IndexPalavraEscolhida));
    }
    EXPECT_EQ(seen, c.allowed);
  }
}

TEST(MascotPurchase, TheLastCellEndsTheBoardWithoutPoints) {
  Harness h;
  mascot_board({"SOL"}, 10);
  Globals& g = G();
  // Only the third cell is hidden, which forces the draw. The total of 2 matches the two stars, so
  // the bought letter brings it to the 3 that finish SOL.
  set_mask_of_row(1, "**L");
  g.gContaTotalLetrasAcertadas = 2;
  g.gMoedas = 2;
  g.gPontos1 = 1200;
  h.enter("responder_offline");
  buy(h);
  obj_porco* p = mascot(h);
  EXPECT_EQ(p->posDescoberta, 3);
  EXPECT_EQ(p->letraDraw, "L");
  int frames = 0;
  // Stops on the very frame the cell turns, so the alarm below is read with its full 15 frames.
  // The limit keeps a reveal that never comes from looping forever.
  while (mask_of_row(1) != "***" && frames < 200) {
    h.step();
    ++frames;
  }
  ASSERT_EQ(mask_of_row(1), "***");
  auto* responder = h.runtime().find<obj_responder>();
  ASSERT_NE(responder, nullptr);
  EXPECT_EQ(responder->alarm[obj_responder::kDecidir], 15);
  // The mascot belongs to this room, so its position is compared before the step that leaves it.
  const double cx = p->x, cy = p->y;
  h.step(14);
  EXPECT_EQ(h.room(), "responder_offline");
  // The mascot waits at the cell; the purchase stays locked until the room ends.
  EXPECT_EQ(p->x, cx);
  EXPECT_EQ(p->y, cy);
  EXPECT_EQ(g.gBloqueiaPiggy, 1);
  EXPECT_EQ(g.gLiberaToque, 0);
  h.step();
  // A classic single player's finished board goes to the summary (sound off: at once).
  EXPECT_EQ(h.room(), "parcial");
  EXPECT_EQ(g.gPontos1, 1200);
  EXPECT_EQ(g.gRodada, 11);
}

// The mode matters as well as the room: responder_offline in "tempo" still has the mascot, but
// elsewhere and without the button or the coin display.
TEST(MascotPurchase, WhereTheMascotStandsAndSells) {
  struct Case {
    const char* room;
    const char* mode;
    bool mascot, button;
    double x, y;
  };
  const Case cases[] = {
      {"responder_offline", "classico", true, true, 1202, 599},
      {"responder", "desafios", true, true, 1202, 599},
      {"responder_offline", "tempo", true, false, 1093, 662},
      {"responder_rapido", "ia_tempo", false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " " + c.mode);
    Harness h;
    mascot_board({"ABACAXI"}, 10);
    G().gModoJogo = c.mode;
    G().gMoedas = 4;
    h.enter(c.room);
    obj_porco* p = mascot(h);
    // Ends the test if the mascot is missing where it should stand; the fast duel, which rightly
    // has none, is skipped below once the button and display are checked.
    ASSERT_EQ(p != nullptr, c.mascot);
    EXPECT_EQ(h.runtime().exists("obj_btn_comprar_letra"), c.button);
    EXPECT_EQ(h.runtime().exists("obj_coin_display"), c.button);
    if (!p) continue;
    EXPECT_EQ(p->x, c.x);
    EXPECT_EQ(p->y, c.y);
    // Without the button a tap on the mascot still buys.
    buy(h);
    EXPECT_EQ(G().gMoedas, 2);
  }
}

// The twin is created after every obj_porco is destroyed, so whatever answers the tap is the
// twin's doing. With 0 coins a willing seller shows its refusal balloon, and no flight has to be
// followed.
TEST(MascotPurchase, TheTwinSellsOnlyInTheDuelsRoom) {
  for (const char* room : {"responder", "responder_offline"}) {
    SCOPED_TRACE(room);
    Harness h;
    mascot_board({"ABACAXI"}, 10);
    G().gMoedas = 0;
    h.enter(room);
    h.runtime().destroy_all("obj_porco");
    auto* twin = h.runtime().instance_create<obj_porco1>(1202, 599);
    h.step();
    // Its refusals stand elsewhere, so a refusal shows where it sells.
    tap_on(h, *twin);
    Entity* b = h.runtime().find("obj_balao_msg_sem_moedas");
    EXPECT_EQ(b != nullptr, std::string(room) == "responder");
    if (b) {
      EXPECT_EQ(b->x, 891);
      EXPECT_EQ(b->y, 333);
    }
    // The buy button reaches obj_porco alone.
    G().gMoedas = 5;
    ASSERT_TRUE(h.tap_entity("obj_btn_comprar_letra"));
    EXPECT_EQ(G().gMoedas, 5);
  }
}
