/*
 * Runs a wheel room: prepares the match on entry, turns a drag or the computer's timer into a push
 * for the wheel, and writes names and points over the player boxes. create() does the entry work,
 * which may already ask for another room. From then on step() picks one source of spins, the touch
 * or the computer, and both end in obj_roda's rotateForce. The liberado flags and drag_start hold
 * input back, and the alarms release the flags again. Match state lives in the shared Globals, so
 * entry() settles the board before saving it.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/draw.h"
#include "platform/ds.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "round/match.h"
#include "round/robot.h"
#include "round/wheel.h"
#include "round/wheel_buttons.h"
#include "round/wheel_rooms.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/saved_game.h"

namespace velmora {

namespace {
const double kScoreMilestones[] = {100000, 250000, 500000, 1000000};

// A name with no matching sound is skipped silently, which lets callers build names at run time.
void play_by_name(const std::string& name, int priority) {
  if (sound_exists(name)) audio_play_sound(name, priority, false);
}

bool computer_mode() { return G().gModoJogo == modes::ia || G().gModoJogo == modes::ia_tempo; }

// Room for a name or a score inside the player boxes: the wide boxes of one and
// two players, the small ones of three and four.
constexpr double kWideBoxText = 540, kSmallBoxText = 330;

}  // namespace

double obj_controll::swipe_force(double distance) {
  // A tap, a short drag or a rightward one (negative distance) still spins: it gets a random 370
  // to 850 px, a force of 24.42 to 56.1. A longer drag counts as it is up to the cap: 500 px gives
  // 33, and 1000 px counts as 850.
  if (distance <= 350)
    distance = random_range(370, 850);
  else if (distance > 850)
    distance = 850;
  return distance * kForcePerPixel;
}

void obj_controll::create() {
  depth = -50;
  // entry() searches the room for marks, boxes and buttons, so whatever this call adds has to be
  // there first.
  place_wheel_room_neighbours();
  entry();
}

void obj_controll::entry() {
  Globals& g = G();
  const std::string r = room();
  if (services().device) services().device->set_power_saving(false);

  drag_start = drag_end = 0;
  mostraNome1 = mostraNome2 = 1;
  posxArrow1 = 648, posyArrow1 = 26, posxArrow2 = 648, posyArrow2 = 406;
  distancia = 0;

  g.gRespondeTudo = 0;
  g.gLiberaToque = 1;
  g.gBloqueiaPiggy = 0;

  const bool fast = g.gModoJogo == modes::ia_tempo;
  if (!fast) {
    // The refill comes before the marks are counted below, so a new draw starts with none of them
    // lost.
    if (g.gSortea == 1) g.gVidas = 3;
    if (g.gJogadores >= 2) {
      // A match of two to four players ends after its fourth board.
      if (g.gRodada == 5) room_goto(rooms::game_over_offline);
      lay_out_players();
    } else if (g.gVidas < 3) {
      // With 1 life left, 3 - 1 = 2, and the first two marks switch to the lost frame. The cap
      // matches the four marks even if gVidas falls below 0.
      int lost = std::min(4, int(3 - g.gVidas));
      int i = 0;
      for (auto* m : rt().all<obj_marca_erro>())
        if (i++ < lost) m->image_index = 1;
    }
    if (g.gSom == 1) {
      g.gEsperarSom = 1;
      g.gLetraWaiting = "";
      if (g.gModoJogo != modes::tempo && g.gModoJogo != modes::desafios)
        play_by_name("snd_roda" + std::to_string(irandom_range(1, 4)), 20);
    }
  }

  g.gContaLetra = 0;
  g.gValorLetra = 0;

  if (g.gSortea == 1) {
    instance_destroy_all<obj_erro>();
    sortearPalavras(fast ? 25 : 3);
  }
  instance_destroy_all<obj_rodinha>();
  instance_destroy_all<obj_display_rodar_de_novo>();

  // The saved game always holds the board in play: it is written after the draw.
  if (!fast && r != rooms::jogo_online) gravaJogoSalvo();

  // These three modes ask for another room at once with gValorLetra at 250, so this must stay
  // after the reset to 0 above.
  if (g.gModoJogo == modes::tempo) {
    g.gValorLetra = 250;
    room_goto(rooms::responder_offline);
  } else if (fast) {
    g.gValorLetra = 250;
    room_goto(rooms::responder_rapido);
  } else if (g.gModoJogo == modes::desafios) {
    g.gValorLetra = 250;
    room_goto(rooms::responder);
  }

  if (g.gModoJogo == modes::ia && r != rooms::jogo_online) {
    if (r == rooms::jogo1)
      instance_create<obj_robozinho>(335, 460);
    else
      instance_create<obj_robozinho>(179, 299);
  }

  // Each threshold reached is posted again on every entry: 300000 points post both the 100000 and
  // the 250000 one. Only player 1's points count.
  if (services().games && services().games->available())
    for (double t : kScoreMilestones)
      if (g.gPontos1 >= t) post_achievement_if_available("conquistasPontos_" + number_to_string(t));
}

void obj_controll::lay_out_players() {
  Globals& g = G();
  const std::string r = room();
  int n = int(g.gJogadores);
  if (n == 2) {
    if (r == rooms::jogo1)
      instance_create<obj_box_jogador2>(-11, 380);
    else if (r != rooms::jogo_online)
      instance_create<obj_box_jogador2>(5, 295);
  } else if (n >= 3) {
    // The big boxes must go first, or players 1 and 2 would have two boxes each.
    instance_destroy_all<obj_box_jogador1>();
    instance_destroy_all<obj_box_jogador11>();
    instance_destroy_all<obj_box_jogador2>();
    instance_create<obj_box_jogador_peq_1>(0, 0);
    instance_create<obj_box_jogador_peq_2>(0, 179);
    instance_create<obj_box_jogador_peq_3>(0, 356);
    if (n >= 4) {
      instance_create<obj_box_jogador_peq_4>(0, 535);
      // Room for the fourth box: the buttons move right.
      if (Entity* b = find_exact("obj_btn_parar")) {
        // The three buttons stand 177 px apart; the stop button, 190 px wide, takes 171 at this
        // scale. A button absent from the room is simply passed over.
        b->x = 673, b->y = 600;
        b->image_xscale = b->image_yscale = 0.9;
      }
      if (Entity* b = find_exact("obj_btn_salvar_sair")) {
        b->x = 850, b->y = 600;
        b->image_xscale = b->image_yscale = 0.9;
      }
      // The video button joins them in one row.
      if (Entity* b = find_exact("obj_btn_video1")) {
        b->x = 1027, b->y = 600;
        b->image_xscale = b->image_yscale = 0.9;
      }
    }
  }
  highlight_active_box();
  int active = int(g.gJogadorAtivo);
  double ax, ay;
  // The online room takes the arrow's place from this object's own fields, the other rooms from
  // arrow_place(). ax and ay start unset and are read only in a branch that has filled them.
  if (n == 2 && r == rooms::jogo_online) {
    if (active == 1 || active == 2) {
      ax = active == 1 ? posxArrow1 : posxArrow2;
      ay = active == 1 ? posyArrow1 : posyArrow2;
      instance_create<obj_arrow>(ax, ay);
    }
  } else if (arrow_place(active, ax, ay, false)) {
    instance_create<obj_arrow>(ax, ay);
  }
}

void obj_controll::set_buttons(double liberado) {
  // A missing button gives a null pointer, which dynamic_cast passes on as null, so it is skipped.
  for (const char* k : {"obj_btn_video1", "obj_btn_salvar_sair", "obj_btn_parar"})
    if (auto* b = dynamic_cast<WheelRoomButton*>(find_exact(k))) b->liberado = liberado;
}

void obj_controll::step() {
  highlight_active_box();
  // The highlight above still follows the active player while a box or the dark backdrop is open;
  // spins from touch and new computer timers wait.
  if (message_box_open() || rt().exists("obj_fundo_preto")) return;
  auto* roda = instance_find<obj_roda>();
  if (computer_mode() && G().gJogadorAtivo == 2) {
    // The computer's turn: its spin comes from its timer, once, with the wheel at rest.
    if (roda && roda->at_rest() && alarm[kGiroComputador] == -1 && !rt().room_change_pending())
      alarm[kGiroComputador] =
          room() == rooms::jogo_online ? int(irandom_range(45, 140)) : int(irandom_range(15, 60));
    // Leaves even when no timer was started, so a touch cannot spin the wheel during the
    // computer's turn.
    return;
  }
  swipe();
}

void obj_controll::swipe() {
  const std::string r = room();
  if (r == rooms::jogo_online)
    xMin = 740, yMin = 565;
  else if (r == rooms::jogo1)
    xMin = 760, yMin = 590;
  else
    xMin = 610, yMin = 570;

  Input& in = rt().input;
  auto* roda = instance_find<obj_roda>();
  bool spinning = roda && roda->spinning == 1;
  // The buttons are disabled for a press at any x above yMin, before it is known whether it can
  // become a swipe. The start is judged against xMin just below.
  if (in.pressed && rt().mouse_y() < yMin) {
    set_buttons(0);
    drag_start = rt().mouse_x();
  }
  if (drag_start > xMin) {
    if (in.released) {
      // A release while the wheel turns pushes nothing. At rest in jogo1 (xMin 760), a press at
      // 1100 released at 600 is a 500 px swipe.
      if (roda && !spinning) {
        drag_end = rt().mouse_x();
        roda->rotateForce = swipe_force(drag_start - drag_end);
        instance_destroy_all<obj_hand_arrow>();
      }
      // The swipe is spent either way: a later tap must not reuse its start.
      drag_start = 0;
    }
  } else if (!spinning) {
    // Reached with no swipe under way or a press too far left. Clearing the start also lets
    // obj_btn_parar1 answer again, since it checks drag_start and set_buttons() never touches it.
    drag_start = 0;
    auto* parar = dynamic_cast<WheelRoomButton*>(find_exact("obj_btn_parar"));
    // The timer is set only when idle; setting it on each step would keep pushing it back and the
    // buttons would stay disabled.
    if (parar && parar->liberado == 0 && alarm[kBotoes] == -1) alarm[kBotoes] = 15;
  }
}

void obj_controll::alarm_event(int i) {
  auto* roda = instance_find<obj_roda>();
  switch (i) {
    case kBotoes:
      set_buttons(1);
      break;
    case kPerdeuTudo:
      play_by_name("snd_perdeu_tudo", 20);
      // The wheel is freed 15 frames after this call starts, but 30 after the pass call.
      alarm[kLiberarRoda] = 15;
      break;
    case kPassaVez:
      play_by_name(irandom_range(0, 1) ? "snd_passa_vez_2" : "snd_passa_vez_1", 20);
      alarm[kLiberarRoda] = 30;
      break;
    case kLiberarRoda:
      if (roda) roda->liberado = 1;
      break;
    case kGiroComputador:
      // Only while it is still the computer's turn and nothing has pushed the wheel yet.
      if (roda && computer_mode() && G().gJogadorAtivo == 2 && roda->at_rest()) {
        // The state is checked again because up to 140 frames have passed since step() set the
        // timer. The force runs from 24.42 to 42.9, short of the 56.1 a player can reach. If the
        // check fails, step() can set a new timer later.
        distancia = random_range(370, 650);
        roda->rotateForce = distancia * kForcePerPixel;
      }
      break;
    default:
      break;
  }
}

void obj_controll::draw() {
  Globals& g = G();
  draw_set_font("font_responder_info");
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  auto pts = [](double p) { return number_to_string(p); };
  // The game's outlined lettering, in the black the boxes use: a light halo
  // lifts it off the plate.
  auto draw_text_fitted = [](double x, double y, const std::string& s, double w) {
    // Eight white copies, 2 px out and 45 degrees apart, form the halo; the black text must come
    // last to stay on top. The inner calls need the velmora:: prefix because this lambda hides the
    // function's name.
    draw_set_color(c_white);
    for (int k = 0; k < 8; ++k)
      velmora::draw_text_fitted(x + 2 * std::cos(k * M_PI / 4), y + 2 * std::sin(k * M_PI / 4), s,
                                w);
    draw_set_color(c_black);
    velmora::draw_text_fitted(x, y, s, w);
  };
  int n = int(g.gJogadores);
  if (n <= 1) {
    draw_text_fitted(32, 43, g.gNome1, kWideBoxText);
    draw_text_fitted(32, 115, pts(g.gPontos1), kWideBoxText);
  } else if (n == 2) {
    if (mostraNome1 == 1) draw_text_fitted(32, 30, g.gNome1, kWideBoxText);
    draw_text_fitted(32, 115, pts(g.gPontos1), kWideBoxText);
    if (mostraNome2 == 1) draw_text_fitted(32, 400, g.gNome2, kWideBoxText);
    draw_text_fitted(32, 486, pts(g.gPontos2), kWideBoxText);
  } else {
    const std::string* names[4] = {&g.gNome1, &g.gNome2, &g.gNome3, &g.gNome4};
    const double points[4] = {g.gPontos1, g.gPontos2, g.gPontos3, g.gPontos4};
    const double ny[4] = {24, 204, 380, 555}, py[4] = {94, 274, 450, 625};
    // The limit of 4 keeps the index inside the four-entry arrays whatever gJogadores holds.
    for (int i = 0; i < std::min(n, 4); ++i) {
      draw_text_fitted(20, ny[i], *names[i], kSmallBoxText);
      draw_text_fitted(20, py[i], pts(points[i]), kSmallBoxText);
    }
  }
  // The draw colour outlives this call, so the black is not left behind for whatever is drawn
  // next.
  draw_set_color(c_white);
}

void register_wheel_room() { Runtime::register_kind<obj_controll>(); }

}  // namespace velmora
