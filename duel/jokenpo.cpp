/*
 * Plays rock-paper-scissors, lets the winner settle the duel's type, then opens the duel room. One
 * referee entity holds the state that the pieces, the buttons and the drawing work from, and its
 * alarms carry the screen from one phase to the next. The set-up entity brings out the pieces and
 * releases the countdown; when that has run out and both signs are set, the referee judges. A tie
 * restarts the room, while any other result leads to the choice phase. The winner and the type are
 * left in gJogadorAtivo and gModoJogo.
 */
#include "duel/jokenpo.h"

#include <algorithm>
#include <cmath>

#include "duel/art.h"
#include "duel/avatars.h"
#include "duel/duel.h"
#include "duel/game_over.h"
#include "duel/lobby.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "shell/results.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora {

namespace {

constexpr double kW = 1366, kH = 768;
// The chosen pieces meet in the middle of the screen.
constexpr double kMeetSpeed = 30;
// The stop lines are tested on x alone: 433 for the player, 50 px short of the goal at 483, and
// 933 for the opponent, the same x as its goal. With moves of up to 30 px a step, a piece can rest
// a little past its line.
constexpr double kPlayerStopX = kW / 2 - 250, kOpponentStopX = kW / 2 + 250;
constexpr double kPlayerGoalX = kW / 2 - 200, kPlayerGoalY = kH / 2 - 30;
constexpr double kOpponentGoalX = kW / 2 + 250, kOpponentGoalY = kH / 2 + 150;
// The green ring stands over the piece's centre.
constexpr double kRingX = 132, kRingBelow = 100, kRingBelowScissors = 80;
// Countdown markers of the two phases.
constexpr double kMarkerX1 = 432, kMarkerY1 = 272, kMarkerX2 = 482, kMarkerY2 = -11;
// The turn-duel and fast-duel clocks.
constexpr double kFastDuelSeconds = 150;

obj_jokenpo* referee() { return instance_find<obj_jokenpo>(); }

// Finds the marker by its kind, so one at a time may exist: tick() destroys the first before the
// choice phase makes the next.
Entity* marker() { return rt().find("obj_bolinha_pre_game_over"); }

Entity* make_marker(double x, double y, const char* sprite) {
  Entity* m = rt().instance_create(x, y, "obj_bolinha_pre_game_over");
  if (m) {
    m->sprite_index = sprite;
    m->image_speed = 0;
    m->image_index = 0;
    m->depth = -4;
  }
  return m;
}

BotaoTipoDuelo* turn_button() { return instance_find<obj_btn_online_jogar_turnos>(); }
BotaoTipoDuelo* fast_button() { return instance_find<obj_btn_online_jogar_rapido>(); }

// Black text over a white copy one pixel up-left and one down-right.
void outlined_black(double x, double y, const std::string& s) {
  draw_set_color(c_white);
  draw_text(x - 1, y - 1, s);
  draw_text(x + 1, y + 1, s);
  draw_set_color(c_black);
  draw_text(x, y, s);
}

}  // namespace

// Every pair that is neither equal nor a listed win counts for the second sign, even if one of the
// two is empty, so judge() checks for empty signs first.
int jokenpo_vencedor(const std::string& a, const std::string& b) {
  if (a == b) return 0;
  const bool a_wins = (a == kPedra && b == kTesoura) || (a == kPapel && b == kPedra) ||
                      (a == kTesoura && b == kPapel);
  return a_wins ? 1 : 2;
}

std::string jokenpo_perde_para(const std::string& s) {
  if (s == kPedra) return kTesoura;
  if (s == kPapel) return kPedra;
  return kPapel;
}

// --- referee -------------------------------------------------------------------

void obj_jokenpo::create() {
  msg = "ADVERSÁRIO CONECTANDO. AGUARDE...";
  liberaJogo = 0;
  escolherModo = 0;
  escolhaPlayer1 = "";
  vencedor = -1;
  liberado = 0;
  tempo = 6;
  randomize();
  escolhaPlayer2 = choose<std::string>({kPedra, kPapel, kTesoura});
  alarm[kTick] = kTickEvery;
  depth = -30;
}

// Serves both countdowns. The first goes from 6 to -2 in 8 ticks of 30 frames, the second from 9
// to -2 in 11. The value -1 keeps the number on screen one tick longer, as draw() shows it as 0.
// After the first countdown the alarm rests until begin_choice_phase() sets it again.
void obj_jokenpo::tick() {
  if (liberaJogo == 1 && escolherModo == 0) {
    --tempo;
    if (tempo > -2) {
      swap_marker();
      alarm[kTick] = kTickEvery;
      return;
    }
    if (Entity* m = marker()) m->instance_destroy();
    if (escolhaPlayer1.empty() || escolhaPlayer2.empty()) alarm[kFillSign] = kShort;
    return;
  }
  if (escolherModo == 1) {
    --tempo;
    if (tempo > -2) {
      swap_marker();
      if (tempo <= 0) alarm[kSilentChoice] = kShort;
      alarm[kTick] = kTickEvery;
      return;
    }
    alarm[kLeave] = kShort;
    return;
  }
  // The pieces are not out yet.
  alarm[kTick] = kWaitPieces;
}

void obj_jokenpo::swap_marker() {
  if (Entity* m = marker()) m->image_index = m->image_index >= 1 ? 0 : 1;
}

void obj_jokenpo::step() {
  if (liberaJogo == 1 && vencedor == -1) judge();
  if (liberado == 1) move_pieces();
}

void obj_jokenpo::judge() {
  // Even with both signs known, the judging waits for the countdown to reach -2. Afterwards
  // vencedor is no longer -1, so step() does not call this again.
  if (escolhaPlayer1.empty() || escolhaPlayer2.empty() || tempo > -2) return;
  vencedor = jokenpo_vencedor(escolhaPlayer1, escolhaPlayer2);
  instance_destroy_all<obj_circulo_verde>();
  liberado = 1;
  alarm[kResult] = kResultShown;
}

void obj_jokenpo::move_pieces() {
  for (PecaJokenpo* p : rt().all<PecaJokenpo>()) {
    // Both sides use the same `valor` strings, so the kind has to tell whose piece it is; if both
    // chose papel, each side moves its own.
    const bool mine = p->is_a("obj_pedra") || p->is_a("obj_papel") || p->is_a("obj_tesoura");
    if (mine && p->valor == escolhaPlayer1) {
      if (p->x < kPlayerStopX)
        p->move_towards(kPlayerGoalX, kPlayerGoalY, kMeetSpeed);
      else
        p->speed = 0;
    } else if (!mine && p->valor == escolhaPlayer2) {
      if (p->x > kOpponentStopX)
        p->move_towards(kOpponentGoalX, kOpponentGoalY, kMeetSpeed);
      else
        p->speed = 0;
    }
  }
}

void obj_jokenpo::alarm_event(int i) {
  Globals& g = G();
  switch (i) {
    case kTick:
      tick();
      break;
    case kFillSign:
      // A player who did not choose loses and cannot tie: against papel the sign becomes pedra,
      // which jokenpo_vencedor gives to the opponent. step() then finds both signs and judges.
      if (escolhaPlayer1.empty()) escolhaPlayer1 = jokenpo_perde_para(escolhaPlayer2);
      break;
    case kResult:
      if (vencedor == 0) {
        // The same opponent; a new sign.
        room_restart();
        return;
      }
      g.gJogadorAtivo = vencedor;
      alarm[kChoicePhase] = kShort;
      break;
    case kChoicePhase:
      begin_choice_phase();
      break;
    case kSilentChoice:
    case kOpponentChoice:
      escolhe_modo();
      break;
    case kLeave:
      if (g.gModoJogo == modes::ia_tempo) g.gTempo = kFastDuelSeconds;
      room_goto(rooms::jogo_online);
      break;
    default:
      break;
  }
}

void obj_jokenpo::begin_choice_phase() {
  const Globals& g = G();
  instance_destroy_all<PecaJokenpo>();
  for (std::size_t k = 0; k < 5; ++k) {
    place_history_icon(g.gHistorico.num(k), 10 + 60 * double(k), 151);
    place_history_icon(g.gHistoricoAdv.num(k), 1062 + 60 * double(k), 151);
  }
  instance_create<obj_btn_online_jogar_turnos>(9, 389);
  instance_create<obj_btn_online_jogar_rapido>(718, 389);
  instance_create<obj_box_trofeu>(8, 248)->totalTrofeus = g.gTrofeus;
  instance_create<obj_box_trofeu>(1061, 248)->totalTrofeus = g.gTrofeusAdv;
  create_player_avatar(304, 60, AvatarScreen::jokenpo);
  create_opponent_avatar(877, 60, AvatarScreen::jokenpo);
  make_marker(kMarkerX2, kMarkerY2, "spr_bolinha_jokenpo_topo");
  escolherModo = 1;
  tempo = 9;
  alarm[kTick] = kTickEvery;
  // 75 frames fall between the second and third tick, well before the silent choice at 0. When the
  // player won, a tap is awaited instead.
  if (vencedor == 2) alarm[kOpponentChoice] = kOpponentThinks;
}

bool obj_jokenpo::modo_escolhido() const {
  auto* t = turn_button();
  auto* f = fast_button();
  return (t && t->escolhido()) || (f && f->escolhido());
}

// The first choice stands, whether from a tap, the opponent's alarm or the countdown. Of the 100
// values drawn, 0 to 49 give the turn duel and 50 to 99 the fast one. marca() changes just the
// button's frame, so the mode is set here as well.
void obj_jokenpo::escolhe_modo() {
  if (modo_escolhido()) return;
  randomize();
  if (irandom_range(0, 99) <= 49) {
    G().gModoJogo = modes::ia;
    if (auto* t = turn_button()) t->marca();
  } else {
    G().gModoJogo = modes::ia_tempo;
    if (auto* f = fast_button()) f->marca();
  }
}

void obj_jokenpo::draw_names() const {
  const Globals& g = G();
  draw_set_font("font_msg_personagem");
  draw_set_valign(VAlign::top);
  draw_set_halign(HAlign::left);
  outlined_black(12, 32, g.gNome1);
  draw_set_halign(HAlign::right);
  outlined_black(1342, 32, g.gNome2);
  draw_set_font("font_placar");
  outlined_black(1342, 80, kCaptionVirtual);
  draw_set_halign(HAlign::left);
}

void obj_jokenpo::draw() {
  const Globals& g = G();
  draw_set_color(c_black);
  draw_set_valign(VAlign::top);
  draw_set_halign(HAlign::center);
  draw_set_font("font_moedas_grande");
  if (escolherModo == 1) {
    if (tempo >= -1) {
      draw_set_font("font_pre_game");
      draw_text(607, 40, std::to_string(std::max(tempo, 0)));
    }
    draw_names();
  } else if (liberaJogo == 0) {
    draw_text(kW / 2, 300, msg);
  } else {
    if (tempo >= -1) {
      draw_text(kW / 2, 16, "Pedra, papel ou tesoura?");
      draw_set_font("font_pre_game");
      draw_text(557, 310, std::to_string(std::max(tempo, 0)));
    }
    draw_set_font("font_moedas_grande");
    if (vencedor == 0)
      draw_text(kW / 2, 16, "EMPATOU!");
    else if (vencedor == 1)
      draw_text(kW / 2, 16, "Você escolhe o modo de jogo!");
    else if (vencedor == 2)
      draw_text(kW / 2, 16, g.gNome2 + " escolhe o modo de jogo!");
    // Who the opponent is, plainly.
    draw_set_font("font_placar");
    outlined_black(kW / 2, 724, g.gNome2 + " · " + kCaptionVirtual);
  }
  draw_set_halign(HAlign::left);
  draw_set_color(c_white);
}

// --- set-up entity ---------------------------------------------------------------

void obj_server_or_cliente::create() { alarm[kPieces] = kWait; }

void obj_server_or_cliente::alarm_event(int i) {
  if (i != kPieces) return;
  instance_create<obj_pedra>(16, 18);
  instance_create<obj_papel>(16, 267);
  instance_create<obj_tesoura>(21, 523);
  instance_create<obj_pedra_des>(1364, 228);
  instance_create<obj_papel_des>(1348, 482);
  instance_create<obj_tesoura_des>(1364, 692);
  make_marker(kMarkerX1, kMarkerY1, "spr_bolinha_jokenpo");
  // Until this is set, tick() only polls and the pieces ignore taps.
  if (auto* j = referee()) j->liberaJogo = 1;
}

// --- pieces ----------------------------------------------------------------------

void PecaJokenpo::look(const char* sign) {
  valor = sign;
  sprite_index = std::string("spr_jokenpo_") + sign;
  image_speed = 0;
  depth = -10;
}

void PecaAdversario::look_opponent(const char* sign) {
  look(sign);
  image_blend = make_color_rgb(128, 128, 128);
  image_angle = 180;
}

void PecaJokenpo::move_towards(double tx, double ty, double v) {
  double dx = tx - x, dy = ty - y, d = std::hypot(dx, dy);
  speed = v;
  // Already at the goal there is no direction, and dividing by 0 would spoil x and y. Otherwise
  // one call moves v px in a straight line: from (16, 18) to (483, 354) is about 575 px, so 30 px
  // make 24.4 across and 17.5 down, and x passes 433 on the 18th call.
  if (d <= 0) return;
  x += dx / d * v;
  y += dy / d * v;
}

void PecaJokenpo::step() {}

void PecaJogador::touch_release() {
  obj_jokenpo* j = referee();
  if (!j || !j->escolhaPlayer1.empty() || j->tempo <= 0 || j->liberaJogo != 1) return;
  j->escolhaPlayer1 = valor;
  double below = valor == kTesoura ? kRingBelowScissors : kRingBelow;
  instance_create<obj_circulo_verde>(kRingX, y + below);
}

void obj_circulo_verde::create() {
  sprite_index = "spr_circulo_verde";
  image_speed = 0;
  depth = -12;
}

// --- duel-type buttons -------------------------------------------------------------

void BotaoTipoDuelo::create() {
  image_speed = 0;
  image_index = 0;
  image_xscale = image_yscale = 0.9;
  depth = -10;
  guards = kGuardBox;
}

void BotaoTipoDuelo::on_tap() {
  obj_jokenpo* j = referee();
  // A tap counts for a winning player, before the countdown shows 0 and while nothing is marked;
  // later the draw decides.
  if (!j || G().gJogadorAtivo != 1 || j->modo_escolhido() || j->tempo <= 0) return;
  if (rapido() && G().gModoJogo == modes::ia) G().gModoJogo = modes::ia_tempo;
  marca();
}

void register_jokenpo() {
  Runtime::register_kind<obj_jokenpo>();
  Runtime::register_kind<obj_server_or_cliente>();
  Runtime::register_kind<obj_pedra>();
  Runtime::register_kind<obj_papel>();
  Runtime::register_kind<obj_tesoura>();
  Runtime::register_kind<obj_pedra_des>();
  Runtime::register_kind<obj_papel_des>();
  Runtime::register_kind<obj_tesoura_des>();
  Runtime::register_kind<obj_circulo_verde>();
  Runtime::register_kind<obj_btn_online_jogar_turnos>();
  Runtime::register_kind<obj_btn_online_jogar_rapido>();

  RoomDef r;
  r.name = rooms::jokenpo;
  r.paint_background = draw_jokenpo_background;
  // Just these two start with the room, so a restart after a tie begins again from their create().
  // The history icons and trophy boxes made later are registered by register_lobby and
  // register_duel_game_over.
  r.layout = {
      {"obj_jokenpo", 0, 0, nullptr},
      {"obj_server_or_cliente", 0, 0, nullptr},
  };
  rt().room_register(r);
}

}  // namespace velmora
