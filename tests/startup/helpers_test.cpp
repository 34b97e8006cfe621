// Text helpers, the save helpers and the saved-game record.
#include <gtest/gtest.h>

#include "platform/ini.h"
#include "platform/sound.h"
#include "round/match.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "startup/saved_game.h"
#include "startup/text.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

// Split keeps empty fields at the start and in the middle but drops the one a closing separator
// would leave: "|a" gives two fields, "a|b|" also two, and an empty input gives none. Accented
// letters pass through untouched.
TEST(TextHelpers, Split) {
  struct Case {
    std::string s, tok, joined;
    std::size_t n;
  };
  const Case cases[] = {
      {"spr_traje_bremil|+11|-17|0", "|", "spr_traje_bremil/+11/-17/0", 4},
      {"camisa,12,spr_camisa_b12", ",", "camisa/12/spr_camisa_b12", 3},
      {"", "|", "", 0},
      {"a||b|c", "|", "a//b/c", 4},
      {"|a", "|", "/a", 2},
      {"a|b|", "|", "a/b", 2},
      {"semseparador", "|", "semseparador", 1},
      {"tempo|5|0|0", "|", "tempo/5/0/0", 4},
      {"AÇÃO|ÁRVORE", "|", "AÇÃO/ÁRVORE", 2},
  };
  for (auto& c : cases) {
    // With the last argument 0 the fields come back as a list; the next test passes 1 and gets
    // them on the board instead.
    DsList l = Split(c.s, c.tok, 0, 0);
    std::string j;
    for (std::size_t i = 0; i < l.size(); ++i) {
      // Fields such as "+11" or "5" must stay strings and not be turned into numbers.
      EXPECT_TRUE(l.items[i].is_string());
      // Joining with "/" makes empty fields visible, as in "a//b/c". An empty list and a list of
      // one empty field both join to "", which is why the size is checked as well.
      j += (i ? "/" : "") + l.str(i);
    }
    EXPECT_EQ(l.size(), c.n) << c.s;
    EXPECT_EQ(j, c.joined) << c.s;
  }
}

TEST(TextHelpers, SplitWithAddPalavraAppendsTheFirstFieldToTheBoard) {
  // No Harness is built here, so the globals are reset by hand; anything left in gLista would show
  // up in the exact comparison at the end.
  G() = Globals{};
  G().gLista.add("CASA");
  DsList r = Split("bola|Objetos|3", "|", 0, 1);
  EXPECT_TRUE(r.empty());
  Split("", "|", 0, 1);
  Split("semfim", "|", 0, 1);
  // An empty input still appends one empty string here, although the same input yields no field
  // when a list is returned. In the written form "s:" marks a string, so the lone "s:" is that
  // empty entry.
  EXPECT_EQ(G().gLista.write(), "s:CASA;s:bola;s:;s:semfim");
}

TEST(TextHelpers, AccentsAndCapitals) {
  struct Case {
    std::string in, plain, upper;
  };
  // retiraAcentos swaps twelve accented letters, in either case, for plain capitals and leaves the
  // rest alone, hence the mixed "aCAo" from "ação". upperAcentos raises plain letters and the same
  // twelve but keeps their accents. Letters outside that set, such as ü, è or ñ, pass through both
  // unchanged, so "müller" becomes "MüLLER".
  const Case cases[] = {
      {"AÇÃO", "ACAO", "AÇÃO"},
      {"ação", "aCAo", "AÇÃO"},
      {"müller", "müller", "MüLLER"},
      {"mês", "mEs", "MÊS"},
      {"ÁÀÃÂÉÊÍÓÔÕÚÇ", "AAAAEEIOOOUC", "ÁÀÃÂÉÊÍÓÔÕÚÇ"},
      {"áàãâéêíóôõúç", "AAAAEEIOOOUC", "ÁÀÃÂÉÊÍÓÔÕÚÇ"},
      {"è ì ò ù ñ", "è ì ò ù ñ", "è ì ò ù ñ"},
      {"", "", ""},
      {"pão de açúcar", "pAo de aCUcar", "PÃO DE AÇÚCAR"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(retiraAcentos(c.in), c.plain) << c.in;
    EXPECT_EQ(upperAcentos(c.in), c.upper) << c.in;
  }
}

TEST(SaveHelpers, EachWritesItsKeys) {
  Harness h;
  Globals& g = G();
  g.gMoedas = 77;
  g.gPontos1 = 0;
  // The day's total is taken as found, and later checks are relative to it. With gPontos1 at 0 the
  // first save must leave it as it was.
  double day = g.gPontosDia;
  salvar_moedas();
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), 77);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "bau_diario2", "pontos"), day);
  g.gPontos1 = 12000;
  salvar_moedas();
  EXPECT_EQ(h.read_ini_real(kSaveFile, "bau_diario2", "pontos"), day + 12000);

  statusMusica(0);
  // The 9 is a fallback for a missing key, so reading 0 shows that a 0 was really written.
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "musica", 9), 0);
  ini_open(kSaveFile);
  ini_write_real("JogoSalvo", "rodada", 4);
  ini_close();
  // The second call meets a save that is already closed and must leave the round at 0.
  encerraJogoSalvo();
  encerraJogoSalvo();
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", 9), 0);
  g.gTrofeus = 33;
  salvar_trofeus();
  EXPECT_EQ(h.read_ini_real(kSaveFile, "trofeus", "1"), 33);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "jogo_status", "andamento", 9), 0);
}

TEST(SaveHelpers, TrophyMilestones) {
  Harness h;
  auto coins = [] {
    // If the audio service is not the recording one, the cast gives null and the count is 0
    // instead of a crash.
    auto* rec = dynamic_cast<RecordingAudio*>(&audio());
    return rec ? std::count(rec->played.begin(), rec->played.end(), "snd_coin") : 0;
  };
  auto posts = [] {
    int n = 0;
    // rfind with position 0 matches only at the start of the entry, so this counts log lines that
    // begin with the prefix.
    for (auto& l : service_log()) n += l.rfind("achievement velmora.conquistasTrofeus_", 0) == 0;
    return n;
  };
  G().gTrofeus = 40;
  conquista_trofeu();
  EXPECT_EQ(coins(), 0);
  // Going from 40 to 120 passes the marks 50 and 100 in one call, so both are posted and both play
  // a coin. The mark at 200 stays unset.
  G().gTrofeus = 120;
  conquista_trofeu();
  EXPECT_EQ(coins(), 2);
  EXPECT_EQ(posts(), 2);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "trofeus", "50"), 1);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "trofeus", "100"), 1);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "trofeus", "200"), 0);
  G().gTrofeus = 125;
  conquista_trofeu();
  EXPECT_EQ(coins(), 2);  // posted again, celebrated once
  EXPECT_EQ(posts(), 4);
}

TEST(SaveHelpers, HistoryShiftsAndCountsWins) {
  Harness h;
  ini_open(kSaveFile);
  const double start[] = {-1, -1, 0, 1, 1};
  // The keys in the file run from 1 to 5 while the list counts from 0. File and list are both
  // filled, as both are compared afterwards.
  for (int k = 0; k < 5; ++k) ini_write_real("historico", std::to_string(k + 1), start[k]);
  ini_close();
  G().gHistorico.clear();
  for (double v : start) G().gHistorico.add(v);
  double wins = G().gVitoriasDia;
  lancaHistorico(1);
  // The oldest result, the first -1, falls out and the new 1 goes to the end, so the length stays
  // five.
  EXPECT_EQ(G().gHistorico.write(), "n:-1;n:0;n:1;n:1;n:1");
  const double want[] = {-1, 0, 1, 1, 1};
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(h.read_ini_real(kSaveFile, "historico", std::to_string(k + 1)), want[k]);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "bau_diario1", "vitorias"), wins + 1);
  // A loss shifts the history in the same way but must not raise the day's wins.
  lancaHistorico(-1);
  EXPECT_EQ(G().gHistorico.write(), "n:0;n:1;n:1;n:1;n:-1");
  EXPECT_EQ(h.read_ini_real(kSaveFile, "bau_diario1", "vitorias"), wins + 1);
}

namespace {
// Builds a board that the record accepts, so the damage test can break one value at a time. The
// lists depend on each other: change a word and its mask must change with it.
void four_player_board() {
  Globals& g = G();
  g.gRodada = 3;
  g.gJogadores = 4;
  g.gJogadorAtivo = 3;
  g.gPontos1 = 500;
  g.gPontos2 = 300;
  g.gPontos3 = 900;
  g.gPontos4 = 50;
  g.gVidas = 2;
  g.gModoJogo = "classico";
  g.gDificuldadePC = "dificil";
  g.gTempo = 95;
  g.gSequenciaAcertos = 2;
  g.gLista.clear();
  // The answer comes first, then two entries that have no mask, then the other words. That makes
  // three words to mask out of five entries.
  for (const char* s : {"PÃO DE AÇÚCAR", "Lugares", "4", "CASA", "MAR"}) g.gLista.add(s);
  g.gListaResposta.clear();
  // One mask for each word, in the same order and of equal length in characters. The answer and
  // its mask both have 13, though the accents bring the answer to 16 bytes in UTF-8.
  for (const char* s : {"*AO*DE*A*UCAR", "CA*A", "M*R"}) g.gListaResposta.add(s);
  g.gTemas.clear();
  for (double t : {1.0, 4.0, 7.0}) g.gTemas.add(t);
  g.gListaLetrasDraw.clear();
  g.gListaLetrasDraw.add("P|10|20|0|0");
  g.gListaLetras.clear();
  for (const char* s : {"p", "s", "a"}) g.gListaLetras.add(s);
  g.gListaLetrasUsadas = g.gListaLetras;
  g.gListaRespostaPosicoes.clear();
  g.gTotalLetras = 18;
  g.gContaTotalLetrasAcertadas = 6;
  g.gListaLetrasSize = 1;
}
}  // namespace

TEST(SavedGame, FourPlayersRoundTripWithEveryList) {
  Harness h;
  four_player_board();
  // A copy is needed because G() is wiped before loading, as if the program had started afresh.
  Globals saved = G();
  gravaJogoSalvo();
  EXPECT_TRUE(jogo_salvo_existe());
  G() = Globals{};
  G().gMoedas = 999;  // coins are never taken from the record
  ASSERT_TRUE(retomaJogoSalvo());
  Globals& g = G();
  EXPECT_EQ(g.gRodada, 3);
  EXPECT_EQ(g.gJogadorAtivo, 3);
  EXPECT_EQ(g.gPontos3, 900);
  EXPECT_EQ(g.gPontos4, 50);
  EXPECT_EQ(g.gVidas, 2);
  EXPECT_EQ(g.gTempo, 95);
  EXPECT_EQ(g.gDificuldadePC, "dificil");
  EXPECT_EQ(g.gMoedas, 999);
  EXPECT_EQ(g.gSortea, 0);
  EXPECT_EQ(g.gRespondeTudo, 0);
  EXPECT_EQ(g.gLista.write(), saved.gLista.write());
  EXPECT_EQ(g.gTemas.write(), saved.gTemas.write());
  EXPECT_TRUE(g.gTemas.items[0].is_number());
  EXPECT_EQ(g.gListaResposta.write(), saved.gListaResposta.write());
  EXPECT_EQ(g.gListaLetrasDraw.write(), saved.gListaLetrasDraw.write());
  EXPECT_EQ(g.gListaLetras.write(), saved.gListaLetras.write());
  EXPECT_EQ(g.gListaLetrasUsadas.write(), saved.gListaLetrasUsadas.write());
  // The number of keys is fixed on purpose: adding or removing a saved value means updating this
  // count.
  EXPECT_EQ(ini_file_keys(kSaveFile, "JogoSalvo").size(), 28u);  // 23 seeds and 5 more
}

TEST(SavedGame, DamagedRecordsCountAsNone) {
  struct Case {
    const char* key;
    std::string value;
  };
  // Each case spoils one key of a valid four-player record. Counts must be in range, the active
  // player must be a whole number, the mode must be a known one, and the lists must parse and fit
  // each other.
  const Case cases[] = {
      {"jogadores", "5"},
      {"jogadores", "0"},
      {"jogadorAtivo", "5"},
      {"jogadorAtivo", "1.5"},
      {"vidas", "-3"},
      {"modoDeJogo", "ia_tempo"},
      {"modoDeJogo", "hack"},
      {"desafioAtivo", "23"},
      {"gLista", "s:CASA;x:oops"},
      {"gListaResposta", "s:CA*A"},                        // one mask for three words
      {"gLista", "s:CASINHA;s:Lugares;s:4;s:CASA;s:MAR"},  // answer and mask differ in length
  };
  for (auto& c : cases) {
    Harness h;
    four_player_board();
    gravaJogoSalvo();
    ini_open(kSaveFile);
    ini_write_string("JogoSalvo", c.key, c.value);
    ini_close();
    G() = Globals{};
    EXPECT_FALSE(retomaJogoSalvo()) << c.key << "=" << c.value;
    // The board was saved with round 3 and fresh globals hold 1, so a load that refused the record
    // after copying part of it could be caught here.
    EXPECT_EQ(G().gRodada, 1) << "nothing restored";
  }
}

TEST(SaveHelpers, EachMatchCountsTowardTheDayOnce) {
  Harness h;
  Globals& g = G();
  double day = g.gPontosDia;
  g.gPontos1 = 1000;
  salvar_moedas();
  salvar_moedas();  // a second save of the same match adds nothing
  EXPECT_EQ(g.gPontosDia, day + 1000);
  // This marks the start of a new match, so its full score counts: 1000 + 3000 gives 4000. Adding
  // just the rise from 1000 to 3000 would give 3000.
  resetar_variaveis();
  g.gPontos1 = 3000;  // the next match ends higher
  salvar_moedas();
  EXPECT_EQ(g.gPontosDia, day + 4000);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "bau_diario2", "pontos"), day + 4000);
}
