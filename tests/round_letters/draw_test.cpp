// The match reset and the word draw, on the word bank the start-up writes
// and on banks we damage on purpose.
#include <gtest/gtest.h>

#include <set>

#include "platform/ini.h"
#include "platform/utf8.h"
#include "round/match.h"
#include "startup/save_helpers.h"
#include "startup/text.h"
#include "tests/round_letters/letters.h"

using namespace velmora;
using velmora::test::Harness;

namespace {

// The same record goes under every key from first to last, both included, so the result does not
// depend on which of them the draw picks. The file is closed again before any draw opens it.
void write_bank(int first, int last, const std::string& rec) {
  ini_open(kWordBankFile);
  for (int k = first; k <= last; ++k) ini_write_string("Perguntas", std::to_string(k), rec);
  ini_close();
}

// The list is replaced, not added to, so no theme from an earlier case stays in the draw.
void only_theme(int t) {
  G().gTemas = DsList{};
  G().gTemas.add(double(t));
}

// Rows left empty are skipped, so the result holds between none and three answers, in row order.
std::vector<std::string> board_answers() {
  std::vector<std::string> v;
  for (int r = 1; r <= 3; ++r)
    if (!answer_of_row(r).empty()) v.push_back(answer_of_row(r));
  return v;
}

}  // namespace

TEST(WordDraw, WordsPerBoardAndRecordsAhead) {
  struct Case {
    int rodada, count, words, ahead;
  };
  // The cases sit on the edges: three words up to board 4, two from 5 to 9, one from 10 on. Asking
  // for 25 on a three-word board keeps the other 22 as records ahead; from board 5 on nothing is
  // kept.
  const Case cases[] = {{1, 3, 3, 0},  {4, 3, 3, 0},  {5, 3, 2, 0},   {9, 3, 2, 0},
                        {10, 3, 1, 0}, {14, 3, 1, 0}, {1, 25, 3, 22}, {4, 25, 3, 22},
                        {5, 25, 2, 0}, {10, 25, 1, 0}};
  Harness h;
  for (const Case& c : cases) {
    G().gModoJogo = "classico";
    only_theme(3);
    G().gRodada = c.rodada;
    G().gListaPalavrasExtras = DsList{};
    sortearPalavras(c.count);
    SCOPED_TRACE(testing::Message() << "board " << c.rodada << " count " << c.count);
    EXPECT_EQ(G().gListaResposta.size(), std::size_t(c.words));
    // Besides the words the list holds two entries for the theme, its name at index 1 and its
    // number at index 2, wherever the remaining words go.
    EXPECT_EQ(G().gLista.size(), std::size_t(c.words + 2));
    EXPECT_EQ(G().gListaPalavrasExtras.size(), std::size_t(c.ahead));
    EXPECT_EQ(G().gLista.str(1), "ANIMAL");
    EXPECT_EQ(G().gSortea, 0);
    EXPECT_EQ(G().gRodada, c.rodada);
  }
}

TEST(WordDraw, FastDuelTakesItsBoardsFromTheRecordsAheadAndGoesOnAfterTwelve) {
  // Theme 3 holds no answer twice, so distinct answers mean distinct keys.
  Harness h;
  G().gModoJogo = "ia_tempo";
  only_theme(3);
  G().gRodada = 1;
  // Twenty-five records last exactly twelve boards: four of three words, five of two and three of
  // one make 12 + 10 + 3.
  sortearPalavras(25);
  ASSERT_EQ(G().gListaPalavrasExtras.size(), 22u);
  std::set<std::string> seen;
  for (const std::string& a : board_answers()) seen.insert(a);
  // The index is the board number, so the first two entries are never read. Board 2 takes three of
  // the 22 and leaves 19, and board 12 takes the last one.
  const std::size_t ahead_after[] = {0, 0, 19, 16, 13, 11, 9, 7, 5, 3, 2, 1, 0, 0, 0};
  for (int board = 2; board <= 14; ++board) {
    G().gRodada = board;
    // Cleared before each update, so the 1 expected below must come from that update and not from
    // the board before.
    G().gEsperarSom = 0;
    atualizarPalavrasSorteadas();
    SCOPED_TRACE(board);
    EXPECT_EQ(G().gListaResposta.size(), std::size_t(words_on_board(board)));
    EXPECT_EQ(G().gListaPalavrasExtras.size(), ahead_after[board]);
    EXPECT_EQ(G().gEsperarSom, 1);
    EXPECT_EQ(G().gLista.str(1), "ANIMAL");
    // After board 12 the records ahead are used up and new ones are drawn, which may repeat an
    // earlier answer. Only the first twelve boards have to be free of repeats.
    if (board <= 12) {
      for (const std::string& a : board_answers()) EXPECT_TRUE(seen.insert(a).second) << a;
    }
  }
  EXPECT_EQ(seen.size(), 25u);
}

TEST(WordDraw, MaskedAnswerKeepsTheLengthWithoutAccentsAndStarsTheSpaces) {
  EXPECT_EQ(mascarar("Água de Coco"), "AGUA*DE*COCO");
  EXPECT_EQ(mascarar("CORAÇÃO"), "CORACAO");
  EXPECT_EQ(mascarar("São Paulo"), "SAO*PAULO");

  Harness h;
  // Every key holds the same mixed-case record, so all three rows must show it, with answer and
  // theme in capitals.
  write_bank(1, 40, "Pão de Açúcar|Casa|1");
  G().gModoJogo = "classico";
  only_theme(1);
  G().gRodada = 1;
  sortearPalavras(3);
  ASSERT_EQ(G().gListaResposta.size(), 3u);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(answer_of_row(r), "PÃO DE AÇÚCAR");
    EXPECT_EQ(mask_of_row(r), "PAO*DE*ACUCAR");
    // Lengths are compared in characters, not bytes: the accented answer takes more bytes than its
    // mask, but each cell of one must match the same cell of the other.
    EXPECT_EQ(string_length(mask_of_row(r)), string_length(answer_of_row(r)));
  }
  EXPECT_EQ(G().gLista.str(1), "CASA");
  EXPECT_EQ(G().gLista.str(2), "1");
  EXPECT_EQ(G().gTotalLetras, 3 * 11);  // characters, spaces left out
}

TEST(WordDraw, SingleThemeAndChallengeThemes) {
  Harness h;
  // The theme is drawn at random, so a single draw could be right by luck; five in a row make that
  // unlikely.
  for (int i = 0; i < 5; ++i) {
    G().gModoJogo = "tempo";
    only_theme(5);
    G().gRodada = 1;
    sortearPalavras(3);
    EXPECT_EQ(G().gLista.str(1), "ALIMENTOS");
  }
  std::set<int> challenge_themes;
  for (int i = 0; i < 40; ++i) {
    G().gModoJogo = "desafios";
    // Theme 5 is set on purpose: a challenge must ignore it and take a theme from 30 to 36.
    only_theme(5);
    G().gRodada = 1;
    sortearPalavras(3);
    // The draw itself moves a challenge from board 1 to board 10, which is why a request for three
    // words gives only one.
    EXPECT_EQ(G().gRodada, 10);
    ASSERT_EQ(G().gListaResposta.size(), 1u);
    int t = int(G().gLista.num(2));
    EXPECT_GE(t, 30);
    EXPECT_LE(t, 36);
    challenge_themes.insert(t);
  }
  // Forty draws over seven possible themes should give more than three different ones; fewer would
  // mean the choice is hardly random.
  EXPECT_GT(challenge_themes.size(), 3u);
}

TEST(WordDraw, DamagedRecordsAreSkippedNeverCrash) {
  Harness h;
  write_bank(1, 40, "");
  ini_open(kWordBankFile);
  // This is the one whole record. The others lack separators, the answer or the third field, and
  // all the remaining keys are blank.
  ini_write_string("Perguntas", "7", "Sofá|Casa|1");
  ini_write_string("Perguntas", "8", "MESA");
  ini_write_string("Perguntas", "9", "|Casa|1");
  ini_write_string("Perguntas", "10", "Cama|Casa");
  ini_close();
  for (int i = 0; i < 10; ++i) {
    G().gModoJogo = "classico";
    only_theme(1);
    G().gRodada = 1;
    sortearPalavras(3);
    // Three words were asked for, but the one usable record must not be repeated to fill the other
    // rows.
    ASSERT_EQ(board_answers(), std::vector<std::string>{"SOFÁ"});
    EXPECT_EQ(G().gListaResposta.size(), 1u);
    // The accented letter counts as one character, so SOFÁ gives 4.
    EXPECT_EQ(G().gTotalLetras, 4);
  }
  // Nothing usable at all: an empty board, no crash.
  write_bank(1, 40, "");
  // Mode, theme and board number still stand from the last pass of the loop above; only the bank
  // has changed.
  sortearPalavras(3);
  EXPECT_TRUE(board_answers().empty());
  EXPECT_EQ(G().gTotalLetras, 0);
}

TEST(WordDraw, ANewBoardClearsTheOldOne) {
  Harness h;
  Globals& g = G();
  g.gModoJogo = "classico";
  only_theme(2);
  g.gRodada = 6;
  // Everything a new board must clear is first given a value other than its cleared one, so a
  // field left out of the clearing fails its check.
  g.gSortea = g.gRespondeTudo = 1;
  g.gContaTotalLetrasAcertadas = g.gListaLetrasSize = 9;
  for (DsList* l :
       {&g.gListaLetrasDraw, &g.gListaLetras, &g.gListaRespostaPosicoes, &g.gListaLetrasUsadas})
    l->add("x");
  // Points, active player and board number belong to the match and not to the board, so the draw
  // must leave them alone.
  g.gPontos1 = 700;
  g.gJogadorAtivo = 2;
  sortearPalavras(3);
  EXPECT_EQ(g.gSortea, 0);
  EXPECT_EQ(g.gRespondeTudo, 0);
  EXPECT_EQ(g.gContaTotalLetrasAcertadas, 0);
  EXPECT_EQ(g.gListaLetrasSize, 0);
  for (DsList* l :
       {&g.gListaLetrasDraw, &g.gListaLetras, &g.gListaRespostaPosicoes, &g.gListaLetrasUsadas})
    EXPECT_TRUE(l->empty());
  EXPECT_EQ(g.gPontos1, 700);
  EXPECT_EQ(g.gJogadorAtivo, 2);
  EXPECT_EQ(g.gRodada, 6);
}

TEST(MatchReset, StartsAFreshMatchAndKeepsThePlayersOwnSettings) {
  Harness h;
  Globals& g = G();
  // From here to the used letters come the values that must survive the reset; those set after
  // them, from the mode on, must go back to their starting values.
  g.gNome1 = "Bia";
  g.gNome3 = "Caio";
  g.gMoedas = 321;
  g.gTrofeus = 44;
  g.gMascote = "tucano";
  g.gSom = g.gMusica = g.gEsperarSom = 0;
  g.gLetraIA = "q";
  g.gListaLetrasDisponiveis.add("k");
  g.gModoJogo = "tempo";
  g.gRodada = 7;
  g.gVidas = -1;
  g.gVidas1 = 0;
  g.gPontos3 = 900;
  g.gSortea = 0;
  g.gLiberaToque = 0;
  g.gLetraWaiting = "e";
  g.gTempo = 55;
  g.gCorPersonagemAdv = 3;
  g.gTemas.add(4.0);
  g.gListaPalavrasExtras.add("A|B|1");
  g.gTrajeListaAdversario.add("x");
  // The character is not kept from memory: the reset reads it again from the save file.
  ini_open(kSaveFile);
  ini_write_string("personagem", "1", "menina");
  ini_close();

  resetar_variaveis();
  EXPECT_EQ(g.gNome1, "Bia");
  EXPECT_EQ(g.gNome3, "Caio");
  EXPECT_EQ(g.gMoedas, 321);
  EXPECT_EQ(g.gTrofeus, 44);
  EXPECT_EQ(g.gMascote, "tucano");
  // Sound was switched off above, so a reset that turned it back on would be caught here.
  EXPECT_EQ(g.gSom, 0);
  EXPECT_EQ(g.gMusica, 0);
  EXPECT_EQ(g.gEsperarSom, 0);
  EXPECT_EQ(g.gLetraIA, "q");
  EXPECT_EQ(g.gListaLetrasDisponiveis.size(), 1u);

  EXPECT_EQ(g.gModoJogo, "");
  EXPECT_EQ(g.gRodada, 1);
  EXPECT_EQ(g.gVidas, 3);
  EXPECT_EQ(g.gVidas1, 3);
  EXPECT_EQ(g.gPontos3, 0);
  EXPECT_EQ(g.gSortea, 1);
  EXPECT_EQ(g.gLiberaToque, 1);
  EXPECT_EQ(g.gLetraWaiting, "");
  EXPECT_EQ(g.gTempo, 0);
  EXPECT_EQ(g.gDificuldadePC, "normal");
  EXPECT_EQ(g.gCorPersonagemAdv, -1);
  EXPECT_TRUE(g.gTemas.empty());
  EXPECT_TRUE(g.gListaPalavrasExtras.empty());
  EXPECT_TRUE(g.gTrajeListaAdversario.empty());
  EXPECT_EQ(g.gPersonagemSexo, "menina");

  ini_open(kSaveFile);
  // With the key gone the second reset must fall back to its default, and not keep the value read
  // the first time.
  ini_key_delete("personagem", "1");
  ini_close();
  resetar_variaveis();
  EXPECT_EQ(g.gPersonagemSexo, "menino");
}
