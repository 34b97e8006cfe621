/*
 * Runs the mascot that sells letters for coins, together with its speech balloons, the tutorial
 * overlay and the buttons beside it. A tap is routed by room: in a wheel room it opens or closes
 * the coin balloon, in a letter room it buys one hidden letter. A purchase then runs on timers and
 * steps: a short wait, the flight in fly(), reveal() at the cell, the jump back to rest and the
 * unlocking. From payment to unlocking, gBloqueiaPiggy and gLiberaToque keep other purchases out.
 * register_mascot() needs the letter rooms registered before it, because a placement into an
 * unknown room is dropped silently.
 */
#include "round/mascot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sprites.h"
#include "platform/utf8.h"
#include "round/board.h"
#include "round/coins.h"
#include "round/letter_room.h"
#include "round/mascot_art.h"
#include "round/match.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/rewarded_video.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/text.h"

namespace velmora {

namespace {

bool in_wheel_room(const std::string& r) { return r == rooms::jogo || r == rooms::jogo1; }
// The fast duel's room is left out on purpose: sells_in() rests on this test, and no letters are
// sold there.
bool in_letter_room(const std::string& r) {
  return r == rooms::responder || r == rooms::responder_offline;
}

// The y of each row's letters; the mascot flies 15 px above it.
constexpr double kLetterRowY[3] = {257, 352, 447};

struct Look {
  const char* sprite;
  double speed;
  double letter_dx, letter_dy;  // where the carried letter is drawn
};

// An unknown or empty name falls through to the pig.
Look look_of(const std::string& mascote) {
  if (mascote == "mosquito") return {"spr_mosquito", 0.25, -32, 15};
  if (mascote == "morcego") return {"spr_morcego", 0.25, -30, 10};
  if (mascote == "galinha") return {"spr_galinha", 0.45, -32, 18};
  if (mascote == "pernilongo") return {"spr_pernilongo", 0.25, -32, 18};
  if (mascote == "tucano") return {"spr_tucano", 0.3, -32, 18};
  return {"spr_porco", 0.25, -32, 18};
}

// A mask has one character per cell and "*" marks an open one; anything else counts as hidden. An
// empty mask has no hidden cell.
bool has_hidden_cell(const std::string& mask) {
  for (std::size_t k = 0, n = string_length(mask); k < n; ++k)
    if (string_char_at(mask, k) != "*") return true;
  return false;
}

// The result is held at the target, so fly() can compare positions exactly: from 100 to 110 by 20
// gives 110, not 120.
double step_towards(double from, double to, double by) {
  return from > to ? std::max(from - by, to) : std::min(from + by, to);
}

const double kCoinMarks[] = {50, 100, 200};

}  // namespace

// The buy button picks its picture by the same test on gMascote, so the price and the picture must
// change together.
double preco_letra() { return G().gMascote == "morcego" ? 1 : 2; }

// --- the mascot ------------------------------------------------------------------

void obj_porco::create() {
  depth = kMascotDepth;
  mask_index = "spr_mascote_mascara";
  voando = 0;
  coinsAnim = 0;
  look(false);
  const std::string& r = room();
  // A nonzero vspeed is what makes a mascot bob; bob() and the bar check in step() both test it.
  if (G().gMascote == "pernilongo" && r != rooms::responder) vspeed = -2;
  // gPiggy stays "sim" until the last tutorial page is closed, which writes "nao" to the save. The
  // overlay made here also blocks the wheel room tap and the video button while it stands.
  if (G().gPiggy == "sim" && (!in_letter_room(r) || tutorial_in_letter_rooms())) {
    rt().instance_create<obj_fundo_preto>(0, 0);
    double bx, by;
    balloon_place(bx, by);
    auto* b = rt().instance_create<obj_balao_msg>(bx, by);
    b->mascot_id = id;
    b->start_tutorial();
  }
}

// Rebuilds the picture from the mascot's name, so a call with false also undoes the flying look.
void obj_porco::look(bool flying) {
  const std::string& m = G().gMascote;
  Look l = look_of(m);
  sprite_index = l.sprite;
  image_speed = l.speed;
  if (m == "galinha" && flying) {
    sprite_index = "spr_galinha_voando";
    image_speed = 0.3;
  }
  // The pernilongo stands still in the duel's letter room, but flies animated.
  if (m == "pernilongo" && !flying && room() == rooms::responder) image_speed = 0;
}

bool obj_porco::sells_in(const std::string& r) const { return in_letter_room(r); }

void obj_porco::balloon_place(double& bx, double& by) const {
  if (room() == rooms::jogo1) {
    bx = 448, by = 350;
  } else {
    bx = 926, by = 284;
  }
}

void obj_porco::refusal_place(double& bx, double& by) const { balloon_place(bx, by); }

void obj_porco1::refusal_place(double& bx, double& by) const { bx = 891, by = 333; }

// Each mark already reached is posted again on each call: with 120 coins both 50 and 100 go out.
void obj_porco1::after_coins() {
  Globals& g = G();
  for (double m : kCoinMarks)
    if (g.gMoedas >= m) post_achievement_if_available("conquistasMoedas_" + number_to_string(m));
}

void obj_porco::step() {
  // Done at the first step rather than in create(), so that bars placed later in the room's layout
  // are already there to be found.
  if (!bars_checked_) {
    bars_checked_ = true;
    // A bobbing mascot in a room that places no bars brings its own.
    bool own = false;
    // The kind is compared by its exact name, so an instance of a derived kind does not pass for a
    // bar.
    for (Entity* b : rt().all(bar_kind())) own = own || std::string(b->kind()) == bar_kind();
    if (vspeed != 0 && !own) {
      double l, t, r, bt;
      mask_box(l, t, r, bt);
      // The 12 px left above and below the mask box set how far the bob can travel.
      rt().instance_create(x, t - 12 - kBarH / 2.0, bar_kind());
      rt().instance_create(x, bt + 12 + kBarH / 2.0, bar_kind());
    }
  }
  // busy_ covers the pauses of a purchase when voando is 0. Without it a bobbing mascot would
  // drift away from the cell or from its rest point.
  if (voando == 1)
    fly();
  else if (!busy_)
    bob();
}

void obj_porco::bob() {
  if (vspeed == 0) return;
  y += vspeed;
  for (Entity* b : rt().all(bar_kind())) {
    if (std::string(b->kind()) != bar_kind() || !boxes_touch(*this, *b)) continue;
    // Turn only towards the other bar, so a bar still touched does not turn it back.
    if ((b->y < y && vspeed < 0) || (b->y > y && vspeed > 0)) vspeed = -vspeed;
  }
}

// Moves along one axis at a time, first vertically, then across. Arrival is noticed on the step
// after the last move, and the letter is revealed 5 frames later.
void obj_porco::fly() {
  if (y != yVoar) {
    y = step_towards(y, yVoar, 12);
  } else if (x != xVoar) {
    x = step_towards(x, xVoar, 20);
  } else {
    voando = 0;
    alarm[kRevelar] = 5;
  }
}

void obj_porco::draw() {
  if (voando == 1 && !letraDraw.empty()) {
    Look l = look_of(G().gMascote);
    double lx = x + l.letter_dx, ly = y + l.letter_dy;
    // The letter travels on its own white cell, which lands on the board's.
    draw_sprite("spr_branco", 0, lx + 1, ly - 2);
    draw_set_font(letraDraw == "W" ? "font_quadro2" : "font_quadro");
    draw_set_color(c_black);
    draw_set_alpha(1);
    draw_set_halign(HAlign::left);
    draw_set_valign(VAlign::top);
    draw_text(lx + letter_nudge(letraDraw), ly + (letraDraw == "W" ? 20 : 0), letraDraw);
    draw_set_color(c_white);
  }
  // The mascot is drawn last, so it covers the letter cell where the two overlap.
  draw_self();
}

void obj_porco::touch_release() {
  if (message_box_open()) return;
  const std::string& r = room();
  if (in_wheel_room(r))
    wheel_room_tap();
  else if (sells_in(r))
    buy_letter();
}

void obj_porco::wheel_room_tap() {
  // During the tutorial the release only turns its page.
  if (rt().exists<obj_fundo_preto>()) return;
  // With the balloon already open, a tap just closes it.
  if (rt().exists<obj_balao_msg>()) {
    rt().destroy_all<obj_balao_msg>();
    return;
  }
  double bx, by;
  balloon_place(bx, by);
  auto* b = rt().instance_create<obj_balao_msg>(bx, by);
  b->mascot_id = id;
}

template <class Balloon>
void obj_porco::refuse() {
  // Removing the earlier balloon first means repeated taps restart one balloon's time instead of
  // stacking several.
  rt().destroy_all<Balloon>();
  double bx, by;
  refusal_place(bx, by);
  auto* b = rt().instance_create<Balloon>(bx, by);
  b->mascot_id = id;
}

// All checks come before the locks and the payment, so a refused or ignored tap changes no coins
// and leaves touch as it was.
void obj_porco::buy_letter() {
  Globals& g = G();
  if (g.gRespondeTudo == 1) {
    refuse<obj_balao_msg_nao_posso_ajudar>();
    return;
  }
  if (g.gBloqueiaPiggy == 1 || g.gLiberaToque == 0) return;
  // Only a word with a hidden cell can be chosen; with none there is nothing to sell.
  std::vector<int> words;
  // Rows count from 1 but are stored from 0: if rows 1 and 3 have hidden cells, words holds 0 and
  // 2.
  for (int row = 1; row <= words_on_board(g.gRodada); ++row)
    if (has_hidden_cell(mask_of_row(row))) words.push_back(row - 1);
  if (words.empty()) return;
  double preco = preco_letra();
  if (g.gMoedas < preco) {
    refuse<obj_balao_msg_sem_moedas>();
    return;
  }
  // Both locks are taken at once and held until kLiberar, so a second tap during the flight hits
  // the check above and buys nothing.
  g.gBloqueiaPiggy = 1;
  g.gLiberaToque = 0;
  g.gMoedas -= preco;

  IndexPalavraEscolhida = words[std::size_t(irandom_range(0, long(words.size()) - 1))];
  int row = int(IndexPalavraEscolhida) + 1;
  std::string answer = upperAcentos(answer_of_row(row));
  std::string mask = mask_of_row(row);
  DsList hidden;
  for (std::size_t k = 0, n = string_length(mask); k < n; ++k)
    if (string_char_at(mask, k) != "*") hidden.add(double(k));
  hidden.shuffle();
  // The first entry after the shuffle is the random pick. pos counts from 0 and posDescoberta from
  // 1: with cells 0 and 3 open, the list holds 1 and 2, and drawing 2 gives posDescoberta 3.
  std::size_t pos = std::size_t(hidden.num(0));
  posDescoberta = double(pos) + 1;
  letraDraw = string_char_at(answer, pos);

  // A purchase is no end of the match: the coins are saved, the points wait for the end.
  salvar_moedas(false);
  busy_ = true;
  // The rest point is taken at the moment of purchase, since a bobbing mascot may be anywhere
  // between its bars.
  rest_x_ = x;
  rest_y_ = y;
  alarm[kVoar] = 15;
}

// Opens the bought cell in the row's mask, counts it and shows it, then either hands a full board
// to the controller or sends the mascot home.
void obj_porco::reveal() {
  Globals& g = G();
  int row = int(IndexPalavraEscolhida) + 1;
  std::size_t pos = std::size_t(posDescoberta) - 1;
  set_mask_of_row(row, string_replace_char_at(mask_of_row(row), pos, "*"));
  g.gContaLetra += 1;
  // The one cell bought: a pick's cells are never counted with it (touch was free).
  g.gContaTotalLetrasAcertadas += 1;
  mostrarLetra(row, int(posDescoberta), letraDraw);
  // Both sides carry the same factor, so this asks whether all letters are open: with 12 letters,
  // 11 give 1100 against 1200 and the twelfth completes the board.
  bool complete = g.gContaTotalLetrasAcertadas * 100 >= 100 * g.gTotalLetras;
  if (complete) {
    // The letter room ends the board; the mascot stays at the cell till then.
    if (auto* r = rt().find<obj_responder>()) r->arm(obj_responder::kDecidir, 15);
    return;
  }
  g.gContaLetra = 0;
  alarm[kVoltar] = 15;
}

void obj_porco::drop_coin() { rt().instance_create<obj_coin>(x - 15, y - 100); }

void obj_porco::alarm_event(int i) {
  Globals& g = G();
  switch (i) {
    case kMoedaRoda:
      g.gMoedas += 1;
      drop_coin();
      after_coins();
      break;
    // This shower adds nothing to gMoedas, as the video button has already paid. It drops five
    // coins 10 frames apart, then clears its counter and checks the marks once.
    case kChuvaMoedas:
      drop_coin();
      coinsAnim += 1;
      if (coinsAnim < 5) {
        alarm[kChuvaMoedas] = 10;
      } else {
        coinsAnim = 0;
        after_coins();
      }
      break;
    case kVoar: {
      look(true);
      int row = int(IndexPalavraEscolhida) + 1;
      // Cells are 70 px wide from x = 30, and 35 reaches the middle: posDescoberta 3 gives 30 +
      // 140 + 35 = 205. For row 1, yVoar is 257 - 15 = 242.
      xVoar = 30 + 70 * (posDescoberta - 1) + 35;
      yVoar = kLetterRowY[std::clamp(row, 1, 3) - 1] - 15;
      voando = 1;
      break;
    }
    case kRevelar:
      reveal();
      break;
    // The return is a jump, not a flight. Touch is freed 5 frames later, once the mascot is back
    // at its rest point.
    case kVoltar:
      x = rest_x_;
      y = rest_y_;
      alarm[kLiberar] = 5;
      break;
    case kLiberar:
      look(false);
      busy_ = false;
      g.gBloqueiaPiggy = 0;
      g.gLiberaToque = 1;
      break;
    default:
      break;
  }
}

// --- balloons --------------------------------------------------------------------

void MascotBalloon::create() {
  depth = kMascotDepth;
  image_speed = 0;
  born_ = rt().frame_count;
}

void MascotBalloon::step() {
  if (!fading_) return;
  // Full alpha fades in 20 steps. The small margin is there because repeated subtraction of 0.05
  // need not land exactly on zero.
  image_alpha -= 0.05;
  if (image_alpha <= 1e-6) instance_destroy();
}

// Draws in layers: a dark tail, the balloon's sprite, then a lighter, smaller tail over it, so
// that tail and body join without an edge between them. If the mascot no longer exists, the
// balloon has no tail.
void MascotBalloon::draw() {
  const double w = sprite_get_width(sprite_index), h = sprite_get_height(sprite_index);
  const double bw = w - 5, bh = h - 7;  // the body without its shadow
  Entity* m = rt().instance_find_id(mascot_id);
  double tx = 0, ty = 0, cx = 0, cy = 0;
  bool tail = false;
  if (m) {
    // Point at the mascot's head from the nearest side of the body.
    tx = m->x - kMaskOx + kMaskW / 2.0, ty = m->y - kMaskOy;
    // The tail starts 14 px inside the body and keeps 50 or 40 px from the corners. The clamps
    // need a body at least 100 px wide and 80 px high, or their lower bound would pass the upper
    // one. The last branch takes the left side and also a head lying within the body.
    if (ty > y + bh)
      cx = std::clamp(tx, x + 50, x + bw - 50), cy = y + bh - 14;
    else if (ty < y)
      cx = std::clamp(tx, x + 50, x + bw - 50), cy = y + 14;
    else if (tx > x + bw)
      cx = x + bw - 14, cy = std::clamp(ty, y + 40, y + bh - 40);
    else
      cx = x + 14, cy = std::clamp(ty, y + 40, y + bh - 40);
    double dx = tx - cx, dy = ty - cy, d = std::hypot(dx, dy);
    // A head within 40 px gets no tail, which also keeps the divisions by d below away from zero.
    tail = d > 40;
    if (tail) {
      // The tip stops 12 px short of the head and reaches at most 80 px: a distance of 60 gives
      // 48, one of 200 gives 80.
      double len = std::min(80.0, d - 12);
      tx = cx + dx / d * len;
      ty = cy + dy / d * len;
    }
  }
  const Color body = make_color_rgb(0xEE, 0xF0, 0xF8);
  double nx = 0, ny = 0;
  if (tail) {
    double d = std::hypot(tx - cx, ty - cy);
    // A unit vector across the tail's direction; it spreads the base to both sides of the starting
    // point.
    nx = -(ty - cy) / d, ny = (tx - cx) / d;
    draw_set_alpha(image_alpha);
    draw_set_color(pal::stage_dark);
    // 5 px wider on each side and 4 px longer than the light tail, so a dark rim stays visible
    // around it.
    draw_triangle(cx + nx * 21, cy + ny * 21, cx - nx * 21, cy - ny * 21, tx + (tx - cx) / d * 4,
                  ty + (ty - cy) / d * 4, false);
  }
  draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, c_white, image_alpha);
  if (tail) {
    draw_set_alpha(image_alpha);
    draw_set_color(body);
    draw_triangle(cx + nx * 16, cy + ny * 16, cx - nx * 16, cy - ny * 16, tx, ty, false);
  }
  draw_content();
  // Alpha and colour are drawing state shared with whatever draws next, so the fade must not be
  // left in them.
  draw_set_alpha(1);
  draw_set_color(c_white);
}

void obj_balao_msg::create() {
  MascotBalloon::create();
  sprite_index = "spr_balao_msg";
  image_index = 0;
  alarm[kSumir] = 45;
}

// Must follow create(), whose 45-frame timer it cancels: the tutorial stays until its pages are
// turned.
void obj_balao_msg::start_tutorial() {
  tutorial_ = true;
  image_index = 1;
  alarm[kSumir] = -1;
}

void obj_balao_msg::alarm_event(int i) {
  if (i == kSumir) start_fade();
}

void obj_balao_msg::step() {
  MascotBalloon::step();
  // The fade in the base step may just have destroyed this balloon.
  if (!alive()) return;
  const Input& in = rt().input;
  // The release that opened the balloon does not count.
  if (!in.released || rt().input_grab || rt().frame_count == born_) return;
  if (!tutorial_) {
    instance_destroy();
    return;
  }
  // The tutorial's pages are frames 1 to 3, so two releases turn pages and the third ends it.
  if (image_index < 3) {
    image_index += 1;
    return;
  }
  Globals& g = G();
  // Set both in memory and in the save, so the tutorial comes up neither in the next room nor
  // after a restart.
  g.gPiggy = "nao";
  ini_open(kSaveFile);
  ini_write_string("JogoSalvo", "piggy", "nao");
  ini_close();
  rt().destroy_all<obj_fundo_preto>();
  instance_destroy();
}

void obj_balao_msg::draw_content() {
  // Only frame 0 has a place for the coin total; the tutorial pages do not show it.
  if (tutorial_ || sprite_frame(sprite_index, image_index) != 0) return;
  draw_set_font("font_msg");
  draw_set_color(c_black);
  draw_set_alpha(image_alpha);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::middle);
  draw_text(x + 140, y + 112, number_to_string(G().gMoedas));
  draw_set_valign(VAlign::top);
}

void RefusalBalloon::create() {
  MascotBalloon::create();
  alarm[kSumir] = 60;
}

void RefusalBalloon::alarm_event(int i) {
  if (i == kSumir) start_fade();
}

// A refusal closes early when it is itself touched, whereas obj_balao_msg closes on a release
// anywhere.
void RefusalBalloon::touch_release() { instance_destroy(); }

void obj_balao_msg_nao_posso_ajudar::create() {
  RefusalBalloon::create();
  sprite_index = "spr_balao_msg_nao_posso_ajudar";
}

void obj_balao_msg_sem_moedas::create() {
  RefusalBalloon::create();
  sprite_index = "spr_balao_msg_sem_moedas";
}

// --- the overlay, the bars and the buttons -----------------------------------------------

void obj_fundo_preto::create() {
  sprite_index = "spr_fundo_preto";
  image_speed = 0;
  depth = kOverlayDepth;
  const std::string& r = room();
  if (r == rooms::jogo_online || r == rooms::jogo1) image_xscale = image_yscale = 1.1;
}

void obj_mascote_colisao::create() {
  sprite_index = "spr_mascote_colisao";
  visible = false;
}

void obj_btn_comprar_letra::create() {
  sprite_index =
      G().gMascote == "morcego" ? "spr_btn_comprar_letra_1_moeda" : "spr_btn_comprar_letra";
  image_speed = 0;
  depth = kMascotDepth + 1;
}

void obj_btn_comprar_letra::touch_release() {
  if (message_box_open()) return;
  // Passes the tap on to the mascot, so the button obeys the same checks, price and locks. Without
  // an obj_porco in the room nothing happens.
  if (Entity* p = find_exact("obj_porco")) p->touch_release();
}

void obj_btn_video1::create() {
  sprite_index = "spr_btn_video1";
  image_speed = 0;
  depth = -10;
  liberado = 1;
}

void obj_btn_video1::touch_release() {
  // The overlay test keeps a tap that turns a tutorial page from also starting a video.
  if (liberado != 1 || message_box_open() || rt().exists<obj_fundo_preto>()) return;
  if (!services().device->network_connected()) {
    show_message("Conecte-se a internet para assistir vídeos.");
    return;
  }
  // The answer pays this button only; other screens' videos are theirs.
  pede_video(*this);
}

void obj_btn_video1::async_social(const AsyncEvent& ev) {
  resposta.registra(ev);
  double coins = recompensa_para(*this, ev);
  // A negative result means this answer pays nothing here, so neither the coins nor the save is
  // touched.
  if (coins < 0) return;
  G().gMoedas += coins;
  // Saved at once (mid-match: the match's points count at its end); the shower follows.
  salvar_moedas(false);
  alarm[kPagar] = 15;
}

void obj_btn_video1::alarm_event(int i) {
  if (i != kPagar) return;
  // The coins are already credited and saved, so a room without the mascot merely goes without the
  // shower.
  if (auto* p = dynamic_cast<obj_porco*>(find_exact("obj_porco"))) p->rain_video_coins();
}

void obj_btn_video1::draw() {
  // The frame follows liberado, not image_index: 0 while the button can be used, 2 otherwise.
  draw_sprite_ext(sprite_index, liberado != 1 ? 2 : 0, x, y, image_xscale, image_yscale,
                  image_angle, image_blend, image_alpha);
}

// --- registration ------------------------------------------------------------------

void register_mascot() {
  register_mascot_sprites();
  register_coins();
  Runtime::register_kind<obj_porco>();
  Runtime::register_kind<obj_porco1>();
  Runtime::register_kind<obj_balao_msg>();
  Runtime::register_kind<obj_balao_msg_nao_posso_ajudar>();
  Runtime::register_kind<obj_balao_msg_sem_moedas>();
  Runtime::register_kind<obj_fundo_preto>();
  Runtime::register_kind<obj_mascote_colisao>();
  Runtime::register_kind<obj_mascote_colisao1>();
  Runtime::register_kind<obj_btn_comprar_letra>();
  Runtime::register_kind<obj_btn_video1>();
  // The letter rooms where the mascot sells letters; the fast duel's sells none.
  for (const char* r : {rooms::responder_offline, rooms::responder}) {
    // Each call inserts just ahead of obj_responder, so the three stand in this order and the
    // controller still comes last.
    letter_room_place(r, {"obj_porco", obj_porco::kRestX, obj_porco::kRestY, nullptr});
    letter_room_place(r, {"obj_btn_comprar_letra", 1112, 684, nullptr});
    letter_room_place(r, {"obj_coin_display", 905, 692, nullptr});
  }
}

}  // namespace velmora
