/*
 * Plays a booted game frame by frame, choosing each input from the game's current state instead of
 * a fixed script. start() walks the menus, then play_while() repeats one cycle: count what
 * changed, ask the caller's condition, make a move through act() unless a wait is running, and
 * compare a fingerprint of the match to notice a hang. act() chooses by room, and the handlers
 * share wait_, which holds back the next move while the game reacts. Failures leave their reason
 * in why, which callers print.
 */
#include "tests/round_play/play.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/utf8.h"
#include "round/keys.h"
#include "round/match.h"
#include "round/wheel.h"
#include "startup/message_box.h"
#include "startup/text.h"

namespace velmora::test {

namespace {

bool in(const std::string& r, std::initializer_list<const char*> rooms) {
  for (const char* x : rooms)
    if (r == x) return true;
  return false;
}

bool wheel_room(const std::string& r) { return in(r, {"jogo1", "jogo", "jogo_online"}); }
bool letter_room(const std::string& r) {
  return in(r, {"responder_offline", "responder", "responder_rapido"});
}

// A key that find_key() does not find counts as not free, so callers need no null check.
bool key_free(char l) {
  obj_tecla* k = find_key(l);
  return k && !k->used();
}

}  // namespace

Play::Play(Harness::Options o) : h(o) {}

// Answers at most 8 open prompts, so one that refuses to close cannot hang the run. The names
// repeat when they run out: with four, the fifth prompt gets the first name again.
void Play::answer_dialogs() {
  TextInputService* t = services().text.get();
  if (!t) return;
  int k = 0;
  while (t->dialog_open() && k < 8) t->answer_open(names[std::size_t(k++) % names.size()], false);
}

// The closing room check matters because the overlay, the prompts and the rating button are all
// handled after the menu first appeared, and any of them may have changed the room.
bool Play::to_menu() {
  if (!h.run_until_room("menu", 900)) {
    why = "the menu never opened";
    return false;
  }
  // The first start's loading overlay restarts the menu when it ends.
  for (int i = 0; i < 400 && (h.runtime().exists("obj_loading") || G().gPrimeiraVez == 1); ++i)
    h.step();
  h.step(5);
  answer_dialogs();
  // A later start asks for a rating first.
  if (h.runtime().exists("obj_rate_nao")) {
    h.tap_entity("obj_rate_nao");
    h.step(5);
  }
  return room() == "menu";
}

// A non-empty level takes the path against the computer and ignores players and mode there; an
// empty one lets the number of players choose the buttons.
bool Play::start(int players, const std::string& mode, const std::string& level) {
  auto tap = [&](const std::string& kind, const std::string& next, int settle = 10) {
    h.step(settle);
    if (!h.tap_entity(kind)) {
      why = "no " + kind + " in " + room();
      return false;
    }
    // Prompts are answered inside the wait, because an open name prompt can stand between the tap
    // and the next room.
    for (int i = 0; i < 120 && room() != next; ++i) {
      answer_dialogs();
      h.step();
    }
    if (room() != next) {
      why = kind + " did not lead to " + next + " (in " + room() + ")";
      return false;
    }
    return true;
  };
  if (!to_menu()) return false;
  if (!tap("obj_btn_offline", "pre_modos")) return false;
  if (!tap("obj_btn_fases_classico", "jogadores")) return false;
  const std::string wheel = players <= 2 ? "jogo1" : "jogo";
  if (!level.empty()) {
    if (!tap("obj_vs_ia", "dificuldade_pc")) return false;
    if (!tap("obj_box_pc_" + level, "temas")) return false;
    return tap("obj_btn_continuar1", "jogo1");
  }
  // For one player wheel is "jogo1", so a "tempo" match is expected to open in responder_offline,
  // a letter room, and not at the wheel.
  if (players == 1) {
    if (!tap("obj_1jogador", "modos")) return false;
    // The mode buttons slide in first.
    if (mode == "tempo")
      return tap("obj_btn_tempo", wheel == "jogo1" ? "responder_offline" : wheel, 60);
    if (!tap("obj_btn_classico", "temas", 60)) return false;
  } else {
    if (!tap("obj_" + std::to_string(players) + "jogadores1", "temas")) return false;
  }
  return tap("obj_btn_continuar1", wheel);
}

bool Play::human_turn() const {
  const Globals& g = G();
  return !((g.gModoJogo == "ia" || g.gModoJogo == "ia_tempo") && g.gJogadorAtivo == 2);
}

// Letters still standing in a row's mask are the hidden ones. If the wanted kind has no free key,
// the choice falls through to a free hidden letter and then to any free key; 0 means that no key
// is left.
char Play::choose_letter() const {
  const Globals& g = G();
  std::string hidden;
  for (int r = 1; r <= 3; ++r) {
    std::string m = mask_of_row(r);
    // Row 2 counts only while gRodada is below 10 and row 3 only below 5. At 7, rows 1 and 2 are
    // read and the loop stops at row 3.
    if (r > 1 && g.gRodada >= (r == 2 ? 10 : 5)) break;
    for (char c : m)
      if (std::isalpha(static_cast<unsigned char>(c))) hidden += char(std::tolower(c));
  }
  // In the mixed styles picks_ runs 0, 1, 2, so the first two letters are hits and the third a
  // miss, then the pattern repeats.
  bool miss =
      pick == Pick::miss || ((pick == Pick::mixed || pick == Pick::answer_all) && picks_ % 3 == 2);
  if (miss) {
    for (const char* p = kKeyOrder; *p; ++p)
      if (hidden.find(*p) == std::string::npos && key_free(*p)) return *p;
  }
  for (char c : hidden)
    if (key_free(c)) return c;
  for (const char* p = kKeyOrder; *p; ++p)
    if (key_free(*p)) return *p;
  return 0;
}

void Play::on_wheel_room() {
  Runtime& r = h.runtime();
  if (r.exists("obj_fundo_preto")) {  // the mascot's tutorial: one tap a page
    h.tap(656, 460);
    wait_ = 10;
    return;
  }
  auto* roda = r.find<obj_roda>();
  if (!roda || !roda->at_rest() || r.room_change_pending()) return;
  // thought() comes last because it counts its calls: the thinking time must run only while a spin
  // is really possible.
  if (!human_turn() || !thought()) return;
  h.swipe(1200, 300, 500, 320, 8);
  wait_ = 30;
}

void Play::on_letter_room() {
  Globals& g = G();
  Runtime& r = h.runtime();
  // Does nothing while touch is locked or the room is changing; no wait is set, so the check is
  // repeated on the next pass.
  if (g.gLiberaToque != 1 || g.gBloqueiaPiggy == 1 || r.room_change_pending()) return;
  if (!human_turn()) {
    ++unlocked_on_computer_turn;  // touch must be locked on the computer's turn
    return;
  }
  if (g.gRespondeTudo == 1) {
    // While answering all, the head of the list names the cell to fill as row and position joined
    // by "|", and the mask gives its letter.
    if (g.gListaRespostaPosicoes.empty()) return;
    DsList head = Split(g.gListaRespostaPosicoes.str(0), "|");
    std::string cell = string_char_at(mask_of_row(int(head.num(0))), std::size_t(head.num(1)));
    // Skips an empty cell or a character of several bytes, which does not fit the single char used
    // to name a key.
    if (cell.size() != 1) return;
    char l = char(std::tolower(cell[0]));
    // Takes the first free key other than the right one; if there is none, the right letter stays.
    if (pick == Pick::answer_all_wrong)
      for (const char* p = kKeyOrder; *p; ++p)
        if (*p != l && key_free(*p)) {
          l = *p;
          break;
        }
    tap_key(l);
    wait_ = 3;
    return;
  }
  if (!thought()) return;
  // When the button is not there, tap_entity() returns false and the turn goes on with an ordinary
  // letter. Answering does not advance picks_, so the rhythm of hits and misses is kept.
  if ((pick == Pick::answer_all || pick == Pick::answer_all_wrong) &&
      h.tap_entity("obj_btn_responder")) {
    wait_ = 3;
    return;
  }
  char l = choose_letter();
  if (!l) return;
  tap_key(l);
  ++picks_;
  wait_ = 5;
}

// With think at 45 the first 45 calls return false and the 46th returns true and starts over; with
// 0 every call returns true.
bool Play::thought() {
  if (ready_++ < think) return false;
  ready_ = 0;
  return true;
}

void Play::tap_key(char letter) {
  if (!h.tap_entity(std::string("obj_tecla_") + letter)) why = std::string("no key ") + letter;
}

void Play::act() {
  // A message box is dealt with before any room logic, so no move is aimed at what lies beneath
  // it.
  if (message_box_open()) {
    h.tap(683, 384);
    wait_ = 5;
    return;
  }
  answer_dialogs();
  const std::string r = room();
  if (wheel_room(r))
    on_wheel_room();
  else if (letter_room(r))
    on_letter_room();
  else if (r == "parcial") {
    if (h.tap_entity("obj_btn_continuar1")) wait_ = 30;
  } else if (r == "pre_game_over") {
    // An offer is used up only when its button was really tapped; otherwise the exit button is
    // tried in the same pass.
    if (offers_to_accept > 0 && h.tap_entity("obj_pre_assistir")) {
      --offers_to_accept;
      wait_ = 30;
    } else if (h.tap_entity("obj_pre_sair")) {
      wait_ = 30;
    }
  }
}

std::string Play::fingerprint() const {
  const Globals& g = G();
  std::ostringstream s;
  s << room() << g.gPontos1 << '/' << g.gPontos2 << '/' << g.gPontos3 << '/' << g.gPontos4 << '/'
    << g.gListaLetrasDraw.size() << '/' << g.gListaLetras.size() << '/' << g.gJogadorAtivo << '/'
    << g.gVidas << '/' << g.gTempo << '/' << g.gRodada << '/' << g.gLetraWaiting << '/'
    << g.gRespondeTudo << '/' << h.visits().size();
  // The wheel's angle and force are included so that a long spin, which changes no score, still
  // counts as movement.
  if (auto* roda = const_cast<Harness&>(h).runtime().find<obj_roda>())
    s << '/' << roda->image_angle << '/' << roda->rotateForce;
  return s.str();
}

void Play::count(std::size_t& letters, int& active) {
  const Globals& g = G();
  // New letters go to the player active at the previous count, because the turn may pass in the
  // same frame: if the list grows from 4 to 5 as the turn goes from 1 to 2, player 1 gets the
  // letter. Updating active first would credit the wrong player. A shorter list credits nobody and
  // just becomes the new base.
  if (g.gListaLetras.size() > letters)
    letters_by[std::clamp(active, 0, 4)] += int(g.gListaLetras.size() - letters);
  letters = g.gListaLetras.size();
  if (int(g.gJogadorAtivo) != active) ++turn_changes;
  active = int(g.gJogadorAtivo);
}

bool Play::play_while(const std::function<bool()>& go_on, int max, int stuck) {
  std::string last = fingerprint();
  int same = 0;
  std::size_t letters = G().gListaLetras.size();
  int active = int(G().gJogadorAtivo);
  for (int f = 0; f < max; ++f) {
    // Counted before the condition is asked, so the changes of the very last frame are not lost
    // when the loop ends.
    count(letters, active);
    if (!go_on()) return true;
    if (wait_ > 0) {
      --wait_;
      h.step();
    } else {
      act();
      // If the move set a wait, the next pass steps the frame; otherwise it is stepped here, so
      // the game moves on even when no move was due.
      if (wait_ == 0) h.step();
    }
    std::string now = fingerprint();
    if (now == last) {
      if (++same >= stuck) {
        why = "stuck for " + std::to_string(stuck) + " frames: " + describe();
        return false;
      }
    } else {
      same = 0;
      last = now;
    }
  }
  why = "still playing after " + std::to_string(max) + " frames: " + describe();
  // The last step may have met the goal just as the limit was reached, so the condition is asked
  // once more.
  return !go_on();
}

bool Play::play_until(const std::string& target, int max, int stuck) {
  return play_while([&] { return room() != target; }, max, stuck);
}

std::string Play::describe() const {
  const Globals& g = G();
  std::ostringstream s;
  s << "room " << room() << ", mode " << g.gModoJogo << ", players " << g.gJogadores << ", active "
    << g.gJogadorAtivo << ", board " << g.gRodada << ", lives " << g.gVidas << ", points "
    << g.gPontos1 << "/" << g.gPontos2 << "/" << g.gPontos3 << "/" << g.gPontos4 << ", time "
    << g.gTempo << ", touch " << g.gLiberaToque << ", revealed " << g.gContaTotalLetrasAcertadas
    << "/" << g.gTotalLetras << ", masks";
  for (int r = 1; r <= 3; ++r) s << " " << mask_of_row(r);
  s << ", rooms:";
  const auto& visits = h.visits();
  // Keeps the last 12 visits, for example from index 3 of 15; the test avoids an unsigned wrap
  // when there are fewer.
  std::size_t from = visits.size() > 12 ? visits.size() - 12 : 0;
  for (std::size_t i = from; i < visits.size(); ++i) s << " " << visits[i].room;
  return s.str();
}

}  // namespace velmora::test
