// The letter rooms' controller: entry, drawing and the board-end routing.
#include "round/letter_room.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/draw.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/utf8.h"
#include "round/answer_all.h"
#include "round/board.h"
#include "round/clocks.h"
#include "round/computer.h"
#include "round/keys.h"
#include "round/match.h"
#include "round/robot.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/text.h"

namespace velmora {

namespace {

constexpr Color kLabelGrey = make_color_rgb(51, 51, 51);
constexpr Color kClockYellow = make_color_rgb(237, 224, 20);
constexpr Color kClockRed = make_color_rgb(0xE5, 0x39, 0x35);

bool in_rapido() { return rt().room() == rooms::responder_rapido; }
bool mode_is(const char* m) { return G().gModoJogo == m; }

struct KeyLabel {
  char letter;
  double x, y, rx, ry;  // ordinary letter rooms, then the fast duel's
};
// Text positions of the key labels.
constexpr KeyLabel kLabels[26] = {
    {'A', 11, -5, 12, 7},       {'B', 106, -5, 100, 7},      {'C', 202, -5, 184, 7},
    {'D', 303, -5, 270, 7},     {'E', 401, -5, 364, 7},      {'F', 501, -5, 454, 7},
    {'G', 596, -5, 532, 7},     {'H', 698, -5, 622, 7},      {'I', 820, -5, 730, 7},
    {'J', 900, -5, 806, 7},     {'K', 990, -5, 886, 7},      {'L', 1100, -5, 976, 7},
    {'M', 1185, -5, 1053, 7},   {'N', 11, 108, 12, 108},     {'O', 106, 108, 96, 108},
    {'P', 205, 108, 194, 108},  {'Q', 298, 108, 268, 108},   {'R', 401, 108, 358, 108},
    {'S', 505, 108, 456, 108},  {'T', 607, 108, 540, 108},   {'U', 699, 108, 624, 108},
    {'V', 802, 108, 710, 108},  {'W', 892, 120, 792, 124},   {'Y', 1000, 108, 886, 108},
    {'X', 1100, 108, 970, 108}, {'Z', 1198, 108, 1062, 108},
};

// One revealed-letter record "L|x|y|row|col", read in place.
struct Record {
  // Points into the string that was parsed, so that string has to outlive the record; draw keeps
  // it in a local.
  std::string_view letter;
  int x = 0, y = 0, row = 0, col = 0;
};

// False when a separator is missing or a number cannot be read; the record may then be partly
// filled. "A|101|255|1|1" gives the letter A at (101, 255), row 1, column 1.
bool parse_record(std::string_view s, Record& r) {
  std::string_view f[5];
  for (int i = 0; i < 5; ++i) {
    std::size_t p = i < 4 ? s.find('|') : s.size();
    if (p == std::string_view::npos) return false;
    f[i] = s.substr(0, p);
    s.remove_prefix(i < 4 ? p + 1 : p);
  }
  auto num = [](std::string_view t, int& out) {
    return std::from_chars(t.data(), t.data() + t.size(), out).ec == std::errc();
  };
  r.letter = f[0];
  return num(f[1], r.x) && num(f[2], r.y) && num(f[3], r.row) && num(f[4], r.col);
}

// Whole-number share: revealed × 100 ≥ percent × total, never dividing.
bool share_at_least(double revealed, double total, double percent) {
  // 11 of 20 letters reach 55 percent exactly (1100 against 1100). A total of 0 never reaches a
  // share.
  return total > 0 && revealed * 100 >= percent * total;
}

bool word_incomplete(int row) {
  // A row beyond the board's words counts as not incomplete, so callers can ask about row 3 on a
  // one-word board.
  return row <= words_on_board(G().gRodada) && !mask_complete(mask_of_row(row)) &&
         !mask_of_row(row).empty();
}

Entity* create_if_known(const char* kind, double x, double y) {
  // Null when the kind is not registered, so a caller that uses the result has to test it.
  return Runtime::kind_known(kind) ? rt().instance_create(x, y, kind) : nullptr;
}

void text_outlined(double x, double y, const std::string& s, double ax, double ay) {
  draw_set_color(c_black);
  draw_text(x + ax, y + ay, s);
  draw_text(x + 2, y + 2, s);
  draw_set_color(c_white);
  draw_text(x, y, s);
}

}  // namespace

// x and y are left as they were when no label matches.
bool key_label_point(char letter, bool rapido, double& x, double& y) {
  for (const KeyLabel& k : kLabels)
    if (k.letter == letter) {
      x = rapido ? k.rx : k.x;
      y = rapido ? k.ry : k.y;
      return true;
    }
  return false;
}

const char* key_label_font(char letter) { return letter == 'W' ? "font_tecla2" : "font_tecla"; }

LetterRoomHooks& letter_room_hooks() {
  // The hooks may be empty; each caller here tests one before calling it.
  static LetterRoomHooks h;
  return h;
}

// Added when drawing; the stored letter records keep the ordinary rooms' coordinates.
double board_dx() { return in_rapido() ? 131 : 0; }
double board_dy() { return in_rapido() ? 40 : 0; }

void clocks_set_running(const std::string& kind, bool on) {
  for (Entity* e : rt().all(kind))
    if (auto* c = dynamic_cast<ClockControl*>(e)) c->clock_set_running(on);
}

void repaint_board() {
  int rows = words_on_board(G().gRodada);
  for (int r = 1; r <= rows; ++r) {
    std::string answer = answer_of_row(r);
    if (answer.empty()) continue;
    // A single word is painted in one go; one with spaces goes cell by cell, so that "SALA DE
    // AULA" gets no tile at 4 and 7.
    if (answer.find(' ') == std::string::npos) {
      pintar_quadro(r, int(string_length(answer)), "branco");
      continue;
    }
    std::size_t n = string_length(answer);
    for (std::size_t k = 0; k < n; ++k)
      if (string_char_at(answer, k) != " ") pintar_quadro_novo(r, int(k), "branco");
  }
}

// --- entry ---------------------------------------------------------------------

void obj_responder::create() {
  // The round lives in the globals and outlasts a visit to the room, so entry has to restore the
  // cells, the used keys and the controls from them.
  Globals& g = G();
  if (letter_room_hooks().desativa_fogos) letter_room_hooks().desativa_fogos();
  depth = -5;  // letters and labels over the cells, the flashes and the keys
  desativaDraw = 0;
  g.gLetraIA = "";
  place_letter_room_clock();
  clocks_set_running("obj_conta_tempo", true);
  services().device->set_power_saving(false);

  if (g.gVoltouPreGame == 1) {
    // Back from a declined offer of one more life: show the answers and end.
    escreveLetra = 0;
    g.gLiberaToque = 0;
    repaint_board();
    // kRevelarTudo leads on to kFimDeJogo, so this entry takes no more guesses.
    arm(kRevelarTudo, 5);
  } else {
    // Counts the cells hit on this visit; reveal_and_score adds to it and draw takes the flashes
    // from it.
    g.gContaLetra = 0;
    escreveLetra = 0;
    if (g.gSom == 1) host_voice();
    repaint_board();
    // The used marks live on the key instances of this room, so they are put back from the global
    // list.
    for (const Value& v : g.gListaLetrasUsadas.items)
      if (obj_tecla* k = find_key(letter_of(v.str()))) k->set_used();
    free_letters();
    offer_answer_all();
    if ((mode_is(modes::tempo) || mode_is(modes::desafios)) && !rt().exists<obj_box_tempo_stats>())
      rt().instance_create<obj_box_tempo_stats>(1128, 228);
    if (mode_is(modes::ia) && g.gJogadorAtivo == 2) computer_letter();
    if (rt().room() == rooms::responder) create_if_known("obj_relogio_online", 1090, 525);
    if (!in_rapido()) {
      for (Entity* e : rt().all("obj_btn_video")) e->visible = false;
      place_figure();
    }
  }

  if (mode_is(modes::tempo)) {
    if (Entity* p = rt().find("obj_porco")) {
      p->x = 1093;
      p->y = 662;
    }
    rt().destroy_all("obj_btn_comprar_letra");
    rt().destroy_all("obj_coin_display");
  } else if (mode_is(modes::ia_tempo)) {
    rt().destroy_all("obj_btn_comprar_letra");
    rt().destroy_all("obj_coin_display");
    contaTempoAcerto = 0;
    arm(kTiqueDuelo, 30);
  }
}

void obj_responder::host_voice() {
  Globals& g = G();
  if (mode_is(modes::desafios)) {
    audioLetra();
    return;
  }
  // Below this share the plain clip is played; from there on a comment on the board is drawn two
  // times in three.
  double threshold = mode_is(modes::tempo) || mode_is(modes::ia_tempo) ? 75 : 55;
  if (!share_at_least(g.gContaTotalLetrasAcertadas, g.gTotalLetras, threshold)) {
    audioLetra();
    return;
  }
  randomize();
  if (irandom_range(1, 3) == 3) {
    audioLetra();
    return;
  }
  int clip = int(irandom_range(1, 11));
  // The last four comments speak of words still to be found.
  bool fits = true;
  // A clip whose words are already found, or are not on this board, is replaced by the plain one.
  if (clip == 8 || clip == 9) fits = word_incomplete(2);
  if (clip == 10) fits = word_incomplete(3);
  if (clip == 11) fits = word_incomplete(1) && word_incomplete(2);
  if (!fits) {
    audioLetra();
    return;
  }
  std::string name = "snd_palavra" + std::to_string(clip);
  if (sound_exists(name)) audio_play_sound(name, 20, false);
}

void obj_responder::free_letters() {
  Globals& g = G();
  // Only while nothing has been found, or each return to the room would give away more cells.
  if (g.gMascote != "pernilongo" || g.gContaTotalLetrasAcertadas != 0) return;
  int rows = words_on_board(g.gRodada);
  for (int r = 1; r <= rows; ++r) {
    std::string mask = mask_of_row(r), answer = answer_of_row(r);
    if (answer.empty()) break;
    std::vector<std::size_t> hidden;
    for (std::size_t k = 0, n = string_length(mask); k < n; ++k)
      if (string_char_at(mask, k) != "*") hidden.push_back(k);
    // Two free cells, but never a whole word: the player must still find one.
    int gifts = int(std::min<std::size_t>(2, hidden.empty() ? 0 : hidden.size() - 1));
    // Five hidden cells give two, two give one, and a single one gives none.
    for (int i = 0; i < gifts; ++i) {
      std::size_t j = std::size_t(irandom_range(0, long(hidden.size()) - 1));
      std::size_t pos = hidden[j];
      // Taken out so the second draw cannot land on the same cell.
      hidden.erase(hidden.begin() + long(j));
      mask = string_replace_char_at(mask, pos, "*");
      set_mask_of_row(r, mask);
      // Counted as found, or the total could never reach gTotalLetras and the board would not end;
      // no points are given.
      g.gContaTotalLetrasAcertadas += 1;
      mostrarLetra(r, int(pos) + 1, upperAcentos(string_char_at(answer, pos)));
    }
  }
}

void obj_responder::offer_answer_all() {
  Globals& g = G();
  bool mode_ok =
      mode_is(modes::classico) || (mode_is(modes::ia) && rt().room() == rooms::responder_offline);
  // With 20 letters in all, 13 shown are enough (1300 against 1240) and 12 are not.
  if (!mode_ok || !share_at_least(double(g.gListaLetrasDraw.size()), g.gTotalLetras, 62)) return;
  bool hidden_left = false;
  for (int r = 1; r <= words_on_board(g.gRodada); ++r)
    hidden_left = hidden_left || word_incomplete(r);
  if (!hidden_left) return;
  if (g.gJogadores <= 2)
    rt().instance_create<obj_btn_responder>(992, 540);
  else
    rt().instance_create<obj_btn_responder>(1128, 226);
}

// The letter is picked at once but played 45 to 120 frames later, from the alarm, with touch
// locked so the player cannot guess in between.
void obj_responder::computer_letter() {
  G().gLiberaToque = 0;
  G().gLetraIA = pick_computer_letter();
  arm(kLetraComputador, int(irandom_range(45, 120)));
}

// Creates at most one figure, chosen by mode, turn and room; a mode with no branch, such as
// ia_tempo, gets none.
void obj_responder::place_figure() {
  Globals& g = G();
  bool p2 = g.gJogadorAtivo == 2;
  if (mode_is(modes::ia)) {
    if (!p2)
      create_if_known("obj_personagem", 1090, 266);
    else if (rt().room() == rooms::responder_offline) {
      // At its own place right of the board, where the player's figure stands on the
      // player's turn, thinking over its letter.
      if (auto* r = dynamic_cast<obj_robozinho*>(create_if_known("obj_robozinho", 1170, 340))) {
        r->image_xscale = r->image_yscale = 1.2;
        r->think();
      }
    } else if (rt().room() == rooms::responder)
      create_if_known("obj_personagem_adversario", 1090, 266);
  } else if (mode_is(modes::tempo) || mode_is(modes::desafios)) {
    create_if_known("obj_personagem", 1090, 408);
  } else if (mode_is(modes::classico)) {
    create_if_known("obj_personagem", 1085, 266);
  }
}

// --- timers --------------------------------------------------------------------

void obj_responder::arm(Timer t, int frames) { alarm[t] = frames; }

// Dispatches the timers through which a guess moves on: kConferirLetra checks the letter, kDecidir
// judges the board, and kSegueQuadro, kFimQuadro, kFimDesafio or kRevelarTudo follow from that
// verdict.
void obj_responder::alarm_event(int i) {
  Globals& g = G();
  running_alarm_ = i;
  switch (i) {
    case kSegueQuadro:
      board_goes_on();
      break;
    case kLetraComputador:
      confereLetra(g.gLetraIA);
      break;
    case kRevelarTudo:
      reveal_all();
      break;
    case kFimDesafio:
      challenge_end();
      break;
    case kFimQuadro:
      board_end();
      break;
    case kDecidir:
      decide();
      break;
    case kFimDeJogo:
      room_goto(rooms::game_over_offline);
      break;
    case kTiqueDuelo:
      duel_tick();
      break;
    case kConferirLetra:
      // Left at 1, it would send the letter back to announce instead of on to the check.
      g.gEsperarSom = 0;
      confereLetra(g.gLetraWaiting);
      break;
    default:
      break;
  }
  running_alarm_ = -1;
}

// Lives are judged before the letters, so a negative count ends the game whatever the board shows.
// Otherwise a full board ends the round and an unfinished one goes on.
void obj_responder::decide() {
  Globals& g = G();
  bool classic_or_ia = mode_is(modes::classico) || mode_is(modes::ia);
  int delay = g.gContaLetra > 0 && classic_or_ia ? 20 : 5;
  // Having 0 lives still lets the game go on; the loss comes at -1.
  if (g.gVidas < 0) {
    g.gLiberaToque = 0;
    if (mode_is(modes::classico) && g.gJogadores <= 1 && services().device->network_connected())
      room_goto(rooms::pre_game_over);
    else
      arm(kRevelarTudo, 5);
    return;
  }
  // A board without letter cells has nothing left to find.
  bool complete = g.gTotalLetras <= 0 || g.gContaTotalLetrasAcertadas >= g.gTotalLetras;
  if (!complete) {
    arm(kSegueQuadro, delay);
    return;
  }
  clocks_set_running("obj_conta_tempo", false);
  bool sound = g.gSom == 1;
  if (sound && !mode_is(modes::ia_tempo))
    audio_play_sound(
        mode_is(modes::ia) && g.gPontos1 < g.gPontos2 ? "snd_perdeu_tudo" : "snd_muito_bem", 100,
        false);
  if (mode_is(modes::desafios)) {
    // Run before challenge_end, which resets lives, points and counts.
    if (letter_room_hooks().calcula_estrelas) letter_room_hooks().calcula_estrelas();
    encerraJogoSalvo();
    arm(kFimDesafio, sound ? 60 : 15);
  } else if (sound) {
    // The wait leaves the clip time to sound; without sound the board ends at once.
    arm(kFimQuadro, mode_is(modes::ia_tempo) ? 15 : 60);
  } else {
    board_end();
  }
}

void obj_responder::board_end() {
  Globals& g = G();
  g.gRodada += 1;
  g.gSortea = 1;
  if (mode_is(modes::ia)) {
    room_goto(rt().room() == rooms::responder ? rooms::game_over : rooms::game_over_offline);
  } else if (mode_is(modes::ia_tempo)) {
    g.gLiberaToque = 1;
    atualizarPalavrasSorteadas();
    // Restarting brings create round again for the next board, with touch already open.
    room_restart();
  } else if (mode_is(modes::tempo)) {
    room_goto(g.gLevelAtual > 0 ? rooms::game_over_offline : rooms::jogo);
  } else {
    room_goto(g.gLevelAtual > 0 ? rooms::game_over_offline : rooms::parcial);
  }
}

// Decides where play goes next. The other modes leave for another room, while ia_tempo stays here,
// so what create would have set up is reset by hand in its branch.
void obj_responder::board_goes_on() {
  Globals& g = G();
  if (mode_is(modes::tempo) || mode_is(modes::desafios)) {
    room_goto(rooms::jogo1);
  } else if (mode_is(modes::ia_tempo)) {
    g.gLiberaToque = 1;
    // The next letter is to be announced first again, as kConferirLetra had cleared this flag.
    g.gEsperarSom = 1;
    g.gLetraWaiting = "";
    g.gLetraIA = "";
    // Zeroed so that the next guess is scored on its own hits alone.
    g.gContaLetra = 0;
    escreveLetra = 0;
    desativaDraw = 0;
    for (Entity* e : rt().all("obj_relogio_online"))
      if (auto* c = dynamic_cast<ClockControl*>(e)) {
        c->clock_set_running(true);
        c->clock_next_tick(5);
      }
    // draw starts new flashes only when none exist, so the old ones have to go.
    rt().destroy_all<obj_letra_acerto>();
  } else if (g.gJogadores >= 3) {
    room_goto(rooms::jogo);
  } else {
    room_goto(rt().room() == rooms::responder ? rooms::jogo_online : rooms::jogo1);
  }
}

void obj_responder::reveal_all() {
  // This goes through the answers, not the masks, so found cells are shown again as well.
  for (int r = 1; r <= words_on_board(G().gRodada); ++r) {
    std::string answer = answer_of_row(r);
    for (std::size_t k = 0, n = string_length(answer); k < n; ++k)
      if (string_char_at(answer, k) != " ") mostrarLetra(r, int(k) + 1, string_char_at(answer, k));
  }
  arm(kFimDeJogo, 80);
}

// Globals outlive the room, so what a finished challenge left in them is cleared here before
// another game reads it.
void obj_responder::challenge_end() {
  Globals& g = G();
  g.gVidas = 3;
  g.gRodada = 1;
  g.gRodaDenovo = 0;
  g.gJogadorAtivo = 1;
  g.gJogadores = 1;
  g.gPontos1 = g.gPontos2 = 0;
  g.gSortea = 1;
  g.gContaLetra = g.gContaTotalLetrasAcertadas = g.gTotalLetras = g.gValorLetra =
      g.gListaLetrasSize = 0;
  g.gRespondeTudo = 0;
  g.gLiberaToque = 1;
  for (DsList* l : {&g.gListaLetras, &g.gListaLetrasUsadas, &g.gListaLetrasDraw, &g.gLista,
                    &g.gListaResposta, &g.gListaRespostaPosicoes, &g.gTemas})
    *l = DsList{};
  g.gLetraWaiting = "";
  g.gMsgTexto = "";
  g.gBloqueiaPiggy = 0;
  g.gSequenciaAcertos = 0;
  g.gDesafioAtivo = 0;
  // The hint row reads gLista, which has just been emptied.
  desativaDraw = 1;
  room_goto(rooms::desafios);
}

void obj_responder::duel_tick() {
  fast_duel_tick(contaTempoAcerto);
  // An alarm fires once, so the tick arms itself again.
  arm(kTiqueDuelo, 30);
}

// --- drawing -------------------------------------------------------------------

void obj_responder::draw() {
  Globals& g = G();
  const bool rapido = in_rapido();
  const double dx = board_dx(), dy = board_dy();
  // This switch covers the letters, the hint row, the key labels and the time; the duel's header
  // further down is drawn regardless.
  if (desativaDraw == 0) {
    DsList& queue = g.gListaLetrasDraw;
    if (escreveLetra == 1 && g.gListaLetrasSize != double(queue.size()))
      g.gListaLetrasSize = double(queue.size());

    // One flash per batch: the cells of the last pick, together.
    if (!rt().exists<obj_letra_acerto>() && g.gRespondeTudo == 0 && g.gContaLetra > 0) {
      // New records are at the end of the queue: after 3 hits with 10 records, entries 9, 8 and 7
      // get a flash. The cap keeps the index from running below 0 if fewer records exist.
      std::size_t n = std::min<std::size_t>(std::size_t(g.gContaLetra), queue.size());
      for (std::size_t k = 0; k < n; ++k) {
        const std::string rec = queue.str(queue.size() - 1 - k);
        Record r;
        if (parse_record(rec, r)) cria_letra_animada(r.row, r.col);
      }
    }

    draw_set_halign(HAlign::left);
    draw_set_valign(VAlign::top);
    draw_set_alpha(1);
    draw_set_color(c_black);
    for (const Value& v : queue.items) {
      const std::string rec = v.str();  // the record's fields are read in place
      Record r;
      if (!parse_record(rec, r)) continue;
      draw_set_font(r.letter == "W" ? "font_quadro2" : "font_quadro");
      draw_text(r.x + dx, r.y + dy, std::string(r.letter));
    }

    // The hint row: DICA: and the theme of the board, without spaces.
    draw_sprite("spr_faixa_dica", 0, 17 + dx, 578 + dy);
    draw_set_font("font_quadro");
    draw_set_color(kLabelGrey);
    draw_text(30 + dx, 586 + dy, "D");
    draw_text(118 + dx, 586 + dy, "I");
    draw_text(170 + dx, 586 + dy, "C");
    draw_text(245 + dx, 586 + dy, "A");
    draw_text(328 + dx, 576 + dy, ":");
    std::string hint = string_replace_all(g.gLista.str(1), " ", "");
    // Ten of the row's fifteen tiles are left after DICA and its colon; this theme has 13 letters
    // without spaces, the shorter form has 10.
    if (string_lower_ascii(hint) == "programasdetv") hint = "PROGRAMATV";
    for (std::size_t i = 0, n = string_length(hint); i < n; ++i) {
      std::string ch = string_char_at(hint, i);
      std::string plain = retiraAcentos(ch);
      int nudge = plain == "W" ? 1 : letter_nudge(plain);
      // The first letter lands at x 380 before any nudge, 1 px left of the sixth tile's grid
      // position, 31 + 70 × 5 = 381.
      draw_text(310 + 70.0 * double(i + 1) + nudge + dx, 586 + dy, ch);
    }

    // The key labels.
    for (const KeyLabel& k : kLabels) {
      draw_set_font(key_label_font(k.letter));
      // A missed key shakes; its label goes with it.
      obj_tecla* key = find_key(char(k.letter - 'A' + 'a'));
      // A missing key still gets its label, without a shake.
      double shake = key ? key->shake_dx() : 0;
      draw_text((rapido ? k.rx : k.x) + shake, rapido ? k.ry : k.y, std::string(1, k.letter));
    }

    // The time left, on the timed games' box.
    if (!mode_is(modes::classico) && !mode_is(modes::ia) && !rapido) {
      if (Entity* box = rt().find("obj_box_tempo_stats")) {
        std::string t = std::to_string(long(g.gTempo));
        draw_set_font("font_tempo");
        if (g.gTempo <= 10) {
          // The last ten seconds: red, beating once a second about the digits' middle.
          const double beat = std::abs(std::sin(double(rt().frame_count) * M_PI / 30));
          // The digits swell by up to 18 percent. Text is placed by its top left corner, so half
          // the growth is taken off: 50 px wide at 1.18 moves 4.5 px left.
          const double k = 1 + 0.18 * beat, w = string_width(t), h = string_height(t);
          const double ox = (k - 1) * w / 2, oy = (k - 1) * h / 2;
          draw_set_color(c_black);
          draw_text_transformed(box->x + 73 - ox, box->y + 16 - oy, t, k, k, 0);
          draw_set_color(kClockRed);
          draw_text_transformed(box->x + 70 - ox, box->y + 14 - oy, t, k, k, 0);
        } else {
          draw_set_color(c_black);
          draw_text(box->x + 73, box->y + 16, t);
          draw_set_color(kClockYellow);
          draw_text(box->x + 70, box->y + 14, t);
        }
      }
    }
  }

  if (rapido) {
    draw_set_font("font0");
    draw_set_halign(HAlign::left);
    text_outlined(45, 296, std::to_string(long(g.gPalavraAcertos1)), -2, -2);
    text_outlined(1282, 296, std::to_string(long(g.gPalavraAcertos2)), -2, -2);
    draw_set_font("font_msg");
    text_outlined(2, 214, g.gNome1, 0, -2);
    text_outlined(650, 214, "X", -2, -2);
    // Right-aligned, so a long name grows towards the middle rather than off the screen.
    draw_set_halign(HAlign::right);
    text_outlined(1362, 214, g.gNome2, -2, -2);
    draw_set_halign(HAlign::left);
  }
  draw_set_color(c_white);
}

// --- the timed games' box ----------------------------------------------------------

void obj_box_tempo_stats::create() {
  sprite_index = "spr_box_tempo_stats";
  depth = 0;
  // Room positions, not offsets from the box; they fit its place at (1128, 228) and have to move
  // with it.
  const double xs[3] = {1140, 1176, 1212};
  for (int i = 0; i < 3; ++i) {
    auto* m = rt().instance_create<obj_erro_peq>(xs[i], 354);
    // The first mark goes at 2 lives or fewer, the second at 1, the third at 0.
    m->image_index = G().gVidas <= 2 - i ? 1 : 0;
  }
}

void obj_erro_peq::create() {
  sprite_index = "spr_erro_peq";
  // The two frames are states, empty and crossed, so they must not animate.
  image_speed = 0;
  depth = -1;
}

}  // namespace velmora
