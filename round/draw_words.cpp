// The match reset and the word draw.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ini.h"
#include "platform/random.h"
#include "platform/utf8.h"
#include "round/match.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/text.h"
#include "startup/wordbank.h"

namespace velmora {

namespace {

// A record the board can use: answer, theme name and theme number, the answer not empty.
bool usable(const std::string& rec) {
  DsList f = Split(rec, "|");
  return f.size() >= 3 && !f.str(0).empty();
}

// Reads up to `count` usable records of distinct keys of one theme, in draw
// order, upper-cased. A key is drawn among the keys not tried yet, so the
// draw never repeats a key and never loops; an empty or damaged record is
// skipped and another key drawn in its place. `avoid` holds answers that
// should not come again while other records are left.
std::vector<std::string> draw_records(int theme, std::size_t count,
                                      const std::vector<std::string>& avoid = {}) {
  std::vector<std::string> out;
  int first = 0, last = 0;
  if (count == 0 || !theme_key_range(theme, first, last)) return out;
  std::vector<int> left;
  for (int k = first; k <= last; ++k) left.push_back(k);
  std::vector<std::string> avoided;  // kept back, used only when nothing else is left
  ini_open(kWordBankFile);
  bool fresh = true;
  while (out.size() < count && !left.empty()) {
    if (fresh) randomize();
    std::size_t i = std::size_t(irandom_range(0, long(left.size()) - 1));
    int key = left[i];
    left.erase(left.begin() + long(i));
    std::string rec = upperAcentos(ini_read_string("Perguntas", std::to_string(key), ""));
    if (!usable(rec)) {
      fresh = false;
      continue;
    }
    fresh = true;
    if (std::find(avoid.begin(), avoid.end(), Split(rec, "|").str(0)) != avoid.end()) {
      avoided.push_back(rec);
      continue;
    }
    out.push_back(rec);
  }
  ini_close();
  for (std::size_t i = 0; out.size() < count && i < avoided.size(); ++i) out.push_back(avoided[i]);
  return out;
}

void clear_board() {
  Globals& g = G();
  g.gSortea = 0;
  g.gRespondeTudo = 0;
  g.gTotalLetras = 0;
  g.gContaTotalLetrasAcertadas = 0;
  g.gListaLetrasSize = 0;
  g.gRodaDenovo = 0;
  g.gListaLetrasDraw.clear();
  g.gListaLetras.clear();
  g.gListaResposta.clear();
  g.gListaRespostaPosicoes.clear();
  g.gListaLetrasUsadas.clear();
}

// Rows in board order: gLista takes the three fields of the first record and
// only the answers of the others.
void build_board(const std::vector<std::string>& recs) {
  Globals& g = G();
  g.gLista = DsList{};
  for (std::size_t i = 0; i < recs.size(); ++i) {
    DsList f = Split(recs[i], "|");
    if (i == 0) {
      for (std::size_t k = 0; k < 3; ++k) g.gLista.add(f.str(k));
    } else {
      g.gLista.add(f.str(0));
    }
    std::string answer = f.str(0);
    g.gTotalLetras += double(string_length(string_replace_all(answer, " ", "")));
    g.gListaResposta.add(mascarar(answer));
  }
}

int pick_theme() {
  Globals& g = G();
  randomize();
  if (g.gModoJogo == modes::desafios) {
    g.gRodada = 10;
    return 29 + int(irandom_range(1, 7));
  }
  std::vector<int> themes;
  int a, b;
  for (const Value& v : g.gTemas.items)
    if (theme_key_range(int(v.num()), a, b) && int(v.num()) < 30) themes.push_back(int(v.num()));
  // Without a theme in play the board still gets one of the ordinary themes.
  if (themes.empty())
    for (int t = 1; t <= 20; ++t) themes.push_back(t);
  if (themes.size() == 1) return themes[0];
  return themes[std::size_t(irandom_range(0, long(themes.size()) - 1))];
}

}  // namespace

bool theme_key_range(int theme, int& first, int& last) {
  const WordTheme* t = word_theme(theme);
  if (!t) return false;
  first = t->first_key;
  last = t->last_key;
  return true;
}

std::string mascarar(const std::string& resposta) {
  return string_replace_all(retiraAcentos(upperAcentos(resposta)), " ", "*");
}

void resetar_variaveis() {
  Globals& g = G();
  // The match.
  g.gVidas = 3;
  g.gRodaDenovo = 0;
  g.gJogadorAtivo = 1;
  g.gJogadores = 1;
  g.gRodada = 1;
  g.gPontos1 = g.gPontos2 = g.gPontos3 = g.gPontos4 = 0;
  g.gPontosDiaContados = 0;  // a new match has counted nothing toward the day yet
  g.gSortea = 1;
  g.gModoJogo = modes::nenhum;
  g.gDificuldadePC = difficulty::normal;
  g.gDesafioAtivo = 0;
  g.gSequenciaAcertos = 0;
  g.gVidas1 = g.gVidas2 = 3;
  g.gPalavraAcertos1 = g.gPalavraAcertos2 = 0;
  g.gTempo = g.gTempo2 = 0;
  // The board and the pick.
  g.gContaLetra = 0;
  g.gContaTotalLetrasAcertadas = 0;
  g.gTotalLetras = 0;
  g.gValorLetra = 0;
  g.gListaLetrasSize = 0;
  g.gRespondeTudo = 0;
  g.gBloqueiaPiggy = 0;
  g.gLiberaToque = 1;
  g.gLetraWaiting = "";
  g.gAcaoRobo = "";
  // The lists.
  for (DsList* l :
       {&g.gListaLetras, &g.gListaLetrasUsadas, &g.gListaLetrasDraw, &g.gLista,
        &g.gListaPalavrasExtras, &g.gListaResposta, &g.gListaRespostaPosicoes, &g.gTemas})
    *l = DsList{};
  // Values the other screens keep for the match.
  g.gVoltouPreGame = 0;
  g.gLevelAtual = 0;
  g.gLevelResultado = 0;
  g.gLevelRecompensa = 0;
  g.gItemGanho = "";
  g.gCorPersonagem = 0;
  g.gCorPersonagemAdv = -1;
  g.gPersonagemAdversarioLinha = "";
  g.gTrajeAtivoAdversario = "";
  g.gPersonalidadeAdv = 0;
  g.gTrofeusAdv = 0;
  g.gTrajeListaAdversario = DsList{};
  g.gHistoricoAdv = DsList{};
  // Last: the avatar's sex may have changed in the dress-up screens.
  ini_open(kSaveFile);
  g.gPersonagemSexo = ini_read_string("personagem", "1", "menino");
  ini_close();
}

void sortearPalavras(int numPalavrasSortear) {
  Globals& g = G();
  clear_board();
  int theme = pick_theme();
  int words = words_on_board(g.gRodada);
  std::size_t count = (numPalavrasSortear == 25 && g.gRodada <= 4) ? 25 : std::size_t(words);
  std::vector<std::string> recs = draw_records(theme, count);
  std::vector<std::string> board(recs.begin(),
                                 recs.begin() + long(std::min<std::size_t>(recs.size(), words)));
  for (std::size_t i = board.size(); i < recs.size(); ++i) g.gListaPalavrasExtras.add(recs[i]);
  build_board(board);
}

void atualizarPalavrasSorteadas() {
  Globals& g = G();
  clear_board();
  g.gEsperarSom = 1;
  std::size_t words = std::size_t(words_on_board(g.gRodada));
  // The records drawn ahead cover twelve boards; a duel that goes on draws
  // further records of its theme, avoiding the answers just played.
  if (g.gListaPalavrasExtras.size() < words) {
    std::vector<std::string> avoid;
    for (int r = 1; r <= 3; ++r)
      if (!answer_of_row(r).empty()) avoid.push_back(answer_of_row(r));
    for (const Value& v : g.gListaPalavrasExtras.items) avoid.push_back(Split(v.str(), "|").str(0));
    int theme = int(g.gLista.num(2));
    for (const std::string& rec : draw_records(theme, words - g.gListaPalavrasExtras.size(), avoid))
      g.gListaPalavrasExtras.add(rec);
  }
  std::vector<std::string> recs;
  while (recs.size() < words && !g.gListaPalavrasExtras.empty()) {
    recs.push_back(g.gListaPalavrasExtras.str(0));
    g.gListaPalavrasExtras.erase(0);
  }
  build_board(recs);
}

}  // namespace velmora
