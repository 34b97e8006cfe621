// The letter check: announcement, admission, reveal, scoring and outcome.
#include <string>

#include "platform/random.h"
#include "platform/sound.h"
#include "platform/utf8.h"
#include "round/board.h"
#include "round/feedback.h"
#include "round/keys.h"
#include "round/letter_room.h"
#include "round/match.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/text.h"

namespace velmora {

namespace {

// Kinds and clips come from these tables only, so a stray character never
// builds a name.
constexpr const char* kKeyKinds[26] = {
    "obj_tecla_a", "obj_tecla_b", "obj_tecla_c", "obj_tecla_d", "obj_tecla_e", "obj_tecla_f",
    "obj_tecla_g", "obj_tecla_h", "obj_tecla_i", "obj_tecla_j", "obj_tecla_k", "obj_tecla_l",
    "obj_tecla_m", "obj_tecla_n", "obj_tecla_o", "obj_tecla_p", "obj_tecla_q", "obj_tecla_r",
    "obj_tecla_s", "obj_tecla_t", "obj_tecla_u", "obj_tecla_v", "obj_tecla_w", "obj_tecla_x",
    "obj_tecla_y", "obj_tecla_z"};
// Indexed by letter minus 'a', like the kinds above, so both tables must stay complete and in
// alphabetical order.
constexpr const char* kClips[26] = {
    "snd_letra_a", "snd_letra_b", "snd_letra_c", "snd_letra_d", "snd_letra_e", "snd_letra_f",
    "snd_letra_g", "snd_letra_h", "snd_letra_i", "snd_letra_j", "snd_letra_k", "snd_letra_l",
    "snd_letra_m", "snd_letra_n", "snd_letra_o", "snd_letra_p", "snd_letra_q", "snd_letra_r",
    "snd_letra_s", "snd_letra_t", "snd_letra_u", "snd_letra_v", "snd_letra_w", "snd_letra_x",
    "snd_letra_y", "snd_letra_z"};

bool short_delay_mode() {
  return G().gModoJogo == modes::tempo || G().gModoJogo == modes::desafios;
}

void play_if_music(const char* snd) {
  if (G().gMusica == 1) audio_play_sound(snd, 20, false);
}

// The board's last letter: a short celebration before the board ends (not
// for a board the computer has just won from the player).
void celebrate_if_complete() {
  const Globals& g = G();
  if (g.gContaTotalLetrasAcertadas < g.gTotalLetras || g.gModoJogo == modes::ia_tempo) return;
  if (g.gModoJogo == modes::ia && g.gPontos1 < g.gPontos2) return;
  if (!rt().exists<obj_festa_quadro>()) rt().instance_create<obj_festa_quadro>(0, 0);
}

void set_timer(obj_responder::Timer t, int frames) {
  if (auto* r = rt().find<obj_responder>()) r->arm(t, frames);
}

// Any number other than 2, 3 or 4 falls to player 1, so there is a score to refer to even for 0.
double& points_of(int player) {
  Globals& g = G();
  switch (player) {
    case 2:
      return g.gPontos2;
    case 3:
      return g.gPontos3;
    case 4:
      return g.gPontos4;
    default:
      return g.gPontos1;
  }
}

// The next player: two players swap, three and four go round.
void pass_turn() {
  Globals& g = G();
  int n = int(g.gJogadores), a = int(g.gJogadorAtivo);
  if (n < 2) return;
  g.gJogadorAtivo = a >= n ? 1 : a + 1;
}

// First half of a guess: it speaks the letter, locks touch and parks the letter in gLetraWaiting.
// The kConferirLetra alarm then clears gEsperarSom and hands the letter to confereLetra a second
// time for the actual check.
void announce(char l) {
  Globals& g = G();
  obj_tecla* key = find_key(l);
  if (key && key->used()) return;
  // While answering all, the key stays free because one letter can be needed for several cells.
  if (g.gRespondeTudo != 1 && key) key->set_used();
  pararSomPalavra();
  const char* clip = letter_clip_of(l);
  if (sound_exists(clip))
    audio_play_sound(clip, 10, false);
  else
    audio_play_sound("snd_quantas_tem", 100, false);
  g.gLiberaToque = 0;
  g.gLetraWaiting = std::string(1, l);
  set_timer(obj_responder::kConferirLetra, short_delay_mode() ? 15 : 40);
}

// Stars every cell that holds the letter, then scores the batch and settles lives and turn.
// gContaLetra has to be 0 on entry, since it is counted up here and then taken as the number of
// hits.
void reveal_and_score(const std::string& up) {
  Globals& g = G();
  int rows = words_on_board(g.gRodada);
  for (int r = 1; r <= rows; ++r) {
    std::string mask = mask_of_row(r);
    std::string answer = answer_of_row(r);
    // Starring each find is what lets the search move on and end: with A, BANANA becomes B*NANA,
    // B*N*NA, B*N*N*. The mask is searched but the letter shown comes from the answer, so the two
    // must match position for position.
    for (long pos = string_pos(up, mask); pos >= 0; pos = string_pos(up, mask)) {
      mask = string_replace_char_at(mask, std::size_t(pos), "*");
      set_mask_of_row(r, mask);
      g.gContaLetra += 1;
      mostrarLetra(r, int(pos) + 1, string_char_at(answer, std::size_t(pos)));
      conferePalavra(mask);
    }
  }

  double h = g.gContaLetra, v = g.gValorLetra;
  int active = int(g.gJogadorAtivo);
  if (active <= 1) {
    if (h == 0) g.gSequenciaAcertos = 0;
    bool bonus_mode = g.gModoJogo == modes::tempo || g.gModoJogo == modes::desafios ||
                      g.gModoJogo == modes::ia_tempo;
    // The streak counts earlier hits, as it is raised only further down: two cells at 100 with a
    // streak of 3 give 200 + 150 = 350 in a bonus mode. A miss has just zeroed it, so it earns
    // nothing.
    g.gPontos1 += h * v + (bonus_mode ? 50 * g.gSequenciaAcertos : 0);
  } else {
    points_of(active) += h * v;
  }
  if (auto* resp = rt().find<obj_responder>()) resp->escreveLetra = 1;

  bool ia = g.gModoJogo == modes::ia, ia_tempo = g.gModoJogo == modes::ia_tempo;
  if (h >= 1) {
    g.gSequenciaAcertos += 1;
    play_if_music("snd_certo");
    if ((ia || ia_tempo) && active == 2) g.gAcaoRobo = "acertou";
    // In this room the turn changes after a hit as well; otherwise a hit leaves the turn alone
    // here.
    if (ia && rt().room() == rooms::responder) g.gJogadorAtivo = active == 1 ? 2 : 1;
    g.gContaTotalLetrasAcertadas += h;
    celebrate_if_complete();
    set_timer(obj_responder::kDecidir, 15);
    return;
  }
  if (g.gJogadores <= 1) {
    if (g.gMascote != "tucano") g.gVidas -= 1;
    g.gSequenciaAcertos = 0;
  } else {
    if ((ia || ia_tempo) && active == 2) g.gAcaoRobo = "errou";
    if (g.gJogadores == 2 && ia) {
      if (active == 1) {
        g.gAcaoRobo = "advErrou";
        g.gVidas1 -= 1;
        g.gJogadorAtivo = 2;
      } else {
        g.gVidas2 -= 1;
        g.gJogadorAtivo = 1;
      }
    } else if (!(g.gJogadores == 2 && ia_tempo)) {
      // A two-player ia_tempo game skips this: a miss there costs neither turn nor life.
      pass_turn();
    }
  }
  if (obj_tecla* key = find_key(letter_of(up))) key->show_miss();
  play_if_music("snd_erro");
  set_timer(obj_responder::kDecidir, 25);
}

// The head of the queue, "row|column", names the one cell that may be answered now. Rows count
// from 1 and columns from 0, so "2|3" is the fourth letter of the second word.
void answer_all_cell(const std::string& up) {
  Globals& g = G();
  DsList head = Split(g.gListaRespostaPosicoes.str(0), "|");
  int r = int(head.num(0)), c = int(head.num(1));
  std::string answer = answer_of_row(r);
  std::string cell = string_char_at(answer, std::size_t(c));
  // Accents are folded first, so the plain key A also answers a cell holding ã.
  if (!cell.empty() && retiraAcentos(upperAcentos(cell)) == up) {
    mostrarLetra(r, c + 1, cell);
    play_if_music("snd_certo");
    points_of(int(g.gJogadorAtivo)) += g.gValorLetra;
    g.gListaRespostaPosicoes.erase(0);
    set_mask_of_row(r, string_replace_char_at(mask_of_row(r), std::size_t(c), "*"));
    g.gContaLetra += 1;
    if (g.gListaRespostaPosicoes.empty()) {
      g.gContaTotalLetrasAcertadas += g.gContaLetra;
      celebrate_if_complete();
      set_timer(obj_responder::kDecidir, 10);
    } else {
      DsList next = Split(g.gListaRespostaPosicoes.str(0), "|");
      pintar_quadro(int(next.num(0)), int(next.num(1)), "verde");
      g.gLiberaToque = 1;
    }
    return;
  }
  if (obj_tecla* key = find_key(letter_of(up))) key->show_miss();
  play_if_music("snd_erro");
  if (g.gJogadores <= 1) {
    // Below zero at once, which sends decide down its losing branch whatever lives were left.
    g.gVidas = -1;
  } else {
    // Before pass_turn, which would otherwise make the next player lose the points.
    points_of(int(g.gJogadorAtivo)) = 0;
    pass_turn();
  }
  g.gContaTotalLetrasAcertadas += g.gContaLetra;
  set_timer(obj_responder::kDecidir, 25);
}

}  // namespace

char letter_of(const std::string& letra) {
  // An accented letter takes more than one byte in UTF-8, so it is refused here along with the
  // empty string.
  if (letra.size() != 1) return 0;
  char c = letra[0];
  if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return c >= 'a' && c <= 'z' ? c : 0;
}

const char* key_kind_of(char l) { return l >= 'a' && l <= 'z' ? kKeyKinds[l - 'a'] : nullptr; }
const char* letter_clip_of(char l) { return l >= 'a' && l <= 'z' ? kClips[l - 'a'] : nullptr; }

std::string answer_of_row(int row) {
  // Words 1 to 3 sit at items 0, 3 and 4 of gLista; item 1 is the theme, which the hint row reads.
  static constexpr std::size_t kItem[] = {0, 3, 4};
  if (row < 1 || row > 3 || kItem[row - 1] >= G().gLista.size()) return "";
  return G().gLista.str(kItem[row - 1]);
}

std::string mask_of_row(int row) {
  if (row < 1 || std::size_t(row) > G().gListaResposta.size()) return "";
  return G().gListaResposta.str(std::size_t(row - 1));
}

void set_mask_of_row(int row, const std::string& mask) {
  if (row >= 1 && std::size_t(row) <= G().gListaResposta.size())
    G().gListaResposta.replace(std::size_t(row - 1), mask);
}

// An empty mask counts as complete.
bool mask_complete(const std::string& mask) {
  return mask.find_first_not_of('*') == std::string::npos;
}

void confereLetra(const std::string& letra) {
  char l = letter_of(letra);
  if (!l) return;
  Globals& g = G();
  if (g.gEsperarSom == 1) {
    announce(l);
    return;
  }
  bool answer_all = g.gRespondeTudo == 1;
  if (answer_all) {
    // A phase whose queue is gone has no cell to answer.
    if (g.gListaRespostaPosicoes.empty()) return;
  } else if (g.gLetraWaiting.empty()) {
    // Only a letter that was not announced needs this test; announce has already marked the key of
    // a waiting letter, and it would be refused here as used.
    obj_tecla* key = find_key(l);
    if (key && key->used()) return;
    if (key) key->set_used();
  }
  const std::string lower(1, l), up(1, char(l - 'a' + 'A'));
  g.gAcaoRobo = "esperando";
  g.gLiberaToque = 0;
  g.gListaLetras.add(lower);
  // obj_responder::create marks keys as used from this list, so answer-all letters stay out of it.
  if (!answer_all) g.gListaLetrasUsadas.add(lower);
  if (g.gModoJogo != modes::ia_tempo) clocks_set_running("obj_relogio_online", false);
  if (answer_all)
    answer_all_cell(up);
  else
    reveal_and_score(up);
}

void conferePalavra(const std::string& mascara) {
  if (G().gModoJogo != modes::ia_tempo) return;
  std::size_t stars = 0;
  for (char c : mascara) stars += c == '*';
  if (stars >= string_length(mascara)) G().gPalavraAcertos1 += 1;
}

void pararSomPalavra() {
  for (int i = 1; i <= 11; ++i) {
    std::string clip = "snd_palavra" + std::to_string(i);
    if (audio_is_playing(clip)) audio_stop_sound(clip);
  }
}

void audioLetra() {
  randomize();
  audio_play_sound("snd_letra" + std::to_string(irandom_range(1, 4)), 20, false);
}

// Appends without clearing, so the caller has to start from an empty list to avoid duplicates.
void letrasDisponiveis() {
  for (const char* p = kKeyOrder; *p; ++p)
    if (obj_tecla* key = find_key(*p); key && !key->used())
      G().gListaLetrasDisponiveis.add(std::string(1, *p));
}

}  // namespace velmora
