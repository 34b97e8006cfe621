/*
 * Saves a local match to the JogoSalvo section and brings it back. Loading fills a copy of the
 * globals, checks each group of values against its range and the board's lists against one
 * another, and only then replaces the live globals in one step. Resuming opens the wheel room
 * after that, so the room starts with the restored match already in place.
 */
#include "startup/saved_game.h"

#include <algorithm>
#include <cmath>

#include "platform/ini.h"
#include "platform/runtime.h"
#include "platform/utf8.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {
// Pairs a key of the file with a member of Globals. Being a pointer to member, it serves both the
// live globals when saving and the separate copy when loading.
struct ListKey {
  const char* key;
  DsList Globals::*list;
};
// Saving and loading walk this same table, so a list added here is handled by both. Changing a
// key's text makes that list in older saves go unread.
const ListKey kLists[] = {
    {"gLista", &Globals::gLista},
    {"gTemas", &Globals::gTemas},
    {"gListaResposta", &Globals::gListaResposta},
    {"gListaLetrasDraw", &Globals::gListaLetrasDraw},
    {"gListaLetras", &Globals::gListaLetras},
    {"gListaRespostaPosicoes", &Globals::gListaRespostaPosicoes},
    {"gListaLetrasUsadas", &Globals::gListaLetrasUsadas},
};

// NaN fails the comparisons and infinity fails the finite bounds, so neither passes as a whole
// number.
bool whole_in(double v, double lo, double hi) { return v >= lo && v <= hi && v == std::floor(v); }
// Counts bytes, which is right for UTF-8 text because the space byte never occurs inside a longer
// character.
std::size_t spaces(const std::string& s) {
  return std::size_t(std::count(s.begin(), s.end(), ' '));
}
}  // namespace

// The loader reads these values back by the same key names, so a key must change in both places.
// The coin total is the exception: it is written here but not read back with the match.
void gravaJogoSalvo() {
  Globals& g = G();
  ini_open(kSaveFile);
  ini_write_real("JogoSalvo", "rodada", g.gRodada);
  ini_write_real("JogoSalvo", "pontos1", g.gPontos1);
  ini_write_real("JogoSalvo", "pontos2", g.gPontos2);
  ini_write_real("JogoSalvo", "pontos3", g.gPontos3);
  ini_write_real("JogoSalvo", "pontos4", g.gPontos4);
  ini_write_real("JogoSalvo", "vidas", g.gVidas);
  ini_write_real("JogoSalvo", "jogadores", g.gJogadores);
  ini_write_real("JogoSalvo", "jogadorAtivo", g.gJogadorAtivo);
  ini_write_real("JogoSalvo", "rodarDeNovo", g.gRodaDenovo);
  ini_write_real("JogoSalvo", "totalLetras", g.gTotalLetras);
  ini_write_real("JogoSalvo", "totalLetrasAcertadas", g.gContaTotalLetrasAcertadas);
  ini_write_real("JogoSalvo", "letrasSize", g.gListaLetrasSize);
  ini_write_real("JogoSalvo", "tempoJogado", g.gTempo);
  ini_write_real("JogoSalvo", "moedas", g.gMoedas);
  ini_write_real("JogoSalvo", "desafioAtivo", g.gDesafioAtivo);
  ini_write_real("JogoSalvo", "sequenciaAcertos", g.gSequenciaAcertos);
  ini_write_string("JogoSalvo", "modoDeJogo", g.gModoJogo);
  ini_write_string("JogoSalvo", "dificuldadePC", g.gDificuldadePC);
  for (const ListKey& l : kLists) ini_write_string("JogoSalvo", l.key, (g.*l.list).write());
  ini_close();
}

// Looks at the round only. A record that passes here can still be refused by carregaJogoSalvo, so
// a true result does not promise that the game will resume.
bool jogo_salvo_existe() {
  ini_open(kSaveFile);
  double r = ini_read_real("JogoSalvo", "rodada", 0);
  ini_close();
  return r > 0;
}

bool carregaJogoSalvo() {
  // Fields that are not read below keep their live values; the coin total is one, so resuming a
  // match does not bring back an older amount.
  Globals n = G();  // read into a copy, so a refused record changes nothing
  ini_open(kSaveFile);
  n.gRodada = ini_read_real("JogoSalvo", "rodada", 0);
  n.gVidas = ini_read_real("JogoSalvo", "vidas", 0);
  n.gJogadorAtivo = ini_read_real("JogoSalvo", "jogadorAtivo", 0);
  n.gJogadores = ini_read_real("JogoSalvo", "jogadores", 0);
  n.gPontos1 = ini_read_real("JogoSalvo", "pontos1", 0);
  n.gPontos2 = ini_read_real("JogoSalvo", "pontos2", 0);
  n.gPontos3 = ini_read_real("JogoSalvo", "pontos3", 0);
  n.gPontos4 = ini_read_real("JogoSalvo", "pontos4", 0);
  n.gDificuldadePC = ini_read_string("JogoSalvo", "dificuldadePC", difficulty::normal);
  n.gTotalLetras = ini_read_real("JogoSalvo", "totalLetras", 0);
  n.gContaTotalLetrasAcertadas = ini_read_real("JogoSalvo", "totalLetrasAcertadas", 0);
  n.gListaLetrasSize = ini_read_real("JogoSalvo", "letrasSize", 0);
  n.gTempo = ini_read_real("JogoSalvo", "tempoJogado", 0);
  n.gModoJogo = ini_read_string("JogoSalvo", "modoDeJogo", modes::classico);
  n.gSequenciaAcertos = ini_read_real("JogoSalvo", "sequenciaAcertos", 0);
  n.gDesafioAtivo = ini_read_real("JogoSalvo", "desafioAtivo", 0);
  // A list that fails to parse only clears this flag, so the loop runs on and the file is closed
  // before any return.
  bool ok = true;
  for (const ListKey& l : kLists) {
    std::string text = ini_read_string("JogoSalvo", l.key, "");
    if (!text.empty() && !(n.*l.list).read(text)) ok = false;
  }
  ini_close();

  const std::string& m = n.gModoJogo;
  // A missing round reads as 0 and is refused here, which is how an ended or absent game gives
  // false.
  ok = ok && n.gRodada >= 1 && whole_in(n.gRodada, 1, 1e6);
  // The player count is checked first because it is the upper bound for the active player: with 2
  // players, an active player of 3 is refused.
  ok = ok && whole_in(n.gJogadores, 1, 4) && whole_in(n.gJogadorAtivo, 1, n.gJogadores);
  ok = ok && whole_in(n.gVidas, 0, 4);
  // Every mode the wheel room saves, "iq" of the level map included.
  ok = ok && (m == modes::classico || m == modes::tempo || m == modes::ia || m == modes::iq ||
              m == modes::desafios);
  ok = ok && whole_in(n.gDesafioAtivo, 0, 22);
  ok = ok && n.gTotalLetras >= 0 && n.gContaTotalLetrasAcertadas >= 0 &&
       n.gContaTotalLetrasAcertadas <= n.gTotalLetras;
  for (double v : {n.gPontos1, n.gPontos2, n.gPontos3, n.gPontos4})
    ok = ok && std::isfinite(v) && v >= 0 && v <= kMaxPontos;
  for (double v : {n.gTempo, n.gSequenciaAcertos, n.gListaLetrasSize, n.gTotalLetras})
    ok = ok && std::isfinite(v) && v >= 0 && v <= kMaxContagem;
  // The earlier checks must have passed, because the number of words is worked out from the round.
  if (ok && !n.gLista.empty()) {
    // The board's lists must describe the same words.
    int words = words_on_board(n.gRodada);
    double letters = 0;
    // The first word sits at index 0 of gLista and the following ones from index 3. Three words
    // therefore need 5 entries, at indexes 0, 3 and 4, while gListaResposta holds just the 3
    // words.
    ok = n.gLista.size() == std::size_t(words == 1 ? 3 : words + 2) &&
         n.gListaResposta.size() == std::size_t(words);
    // Testing ok in the condition stops at the first word that does not fit; the sizes checked
    // above keep every index inside both lists.
    for (int w = 0; ok && w < words; ++w) {
      std::size_t pos = w == 0 ? 0 : std::size_t(w + 2);
      ok =
          string_length(n.gLista.str(pos)) == string_length(n.gListaResposta.str(std::size_t(w))) &&
          !n.gLista.str(pos).empty();
      // A word of 9 characters with one space among them adds 8 to the count.
      letters += double(string_length(n.gLista.str(pos))) - double(spaces(n.gLista.str(pos)));
    }
    // The letter counter is the board's own: its cells, spaces left out.
    ok = ok && letters == n.gTotalLetras;
  }
  if (!ok) return false;
  n.gRespondeTudo = 0;
  n.gLevelAtual = 0;  // a resumed game is always a free game
  // A record without a board draws one rather than playing an empty board.
  n.gSortea = n.gLista.empty() ? 1 : 0;
  // The only write to the live globals, made after the last check that can refuse the record.
  G() = std::move(n);
  return true;
}

bool retomaJogoSalvo() {
  if (!carregaJogoSalvo()) return false;
  // The player count comes from the restored globals, so the load has to come before this choice.
  rt().room_goto(G().gJogadores <= 2 ? rooms::jogo1 : rooms::jogo);
  return true;
}

}  // namespace velmora
