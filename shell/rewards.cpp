/*
 * Pays coins for rewarded videos and for two daily chests, and draws the coin total. A video
 * button asks for a video on release and adds its coins when the answer event arrives. For the
 * chests, the bar's frame is the shared state: it is set from the day's counter, the chest box
 * copies it, and a tap on a ready chest moves it to opened. The tap creates an opening box that
 * slides in, pays and saves on one alarm, shows the prize on the next, and closes on a touch once
 * paid.
 */
#include "shell/rewards.h"

#include <cmath>

#include "platform/date.h"
#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "shell/menu.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {

// The function object lives in a local static, built at first use, so it can be set during
// start-up whatever the order of initialisation. While it is empty, a chest pays coins without
// drawing an item.
std::function<bool()>& sorteio_roupa() {
  static std::function<bool()> f;
  return f;
}

// Searches by dynamic_cast, so an entity of any kind that derives from TelaDobraMoedas matches.
// The first one found wins, and callers must handle null.
TelaDobraMoedas* tela_do_duelo() {
  for (Entity* e : rt().entities())
    if (auto* t = dynamic_cast<TelaDobraMoedas*>(e)) return t;
  return nullptr;
}

bool na_tela_do_duelo() { return room() == rooms::game_over; }

// Chest 1 fills with duel wins, chest 2 with points.
struct Bau {
  const char* secao;
  const char* chave;
  double pronto;
};
// Chest numbers start at 1 and this table at 0, so chest n is kBaus[n - 1]. Each section holds the
// chest's saved counter and one key per day on which it was opened.
const Bau kBaus[2] = {{"bau_diario1", "vitorias", 10}, {"bau_diario2", "pontos", 50000}};

// Returns a reference so that a tap can reset the counter through it. Every number other than 1
// selects the points.
double& contador(int bau) { return bau == 1 ? G().gVitoriasDia : G().gPontosDia; }

}  // namespace

void set_sorteio_roupa(std::function<bool()> f) { sorteio_roupa() = std::move(f); }

// True from the creation of an opening box until its payment alarm has run, and false again while
// the paid box still shows its prize.
bool bau_pagando() {
  for (obj_box_bau_aberto* b : rt().all<obj_box_bau_aberto>())
    if (!b->pago) return true;
  return false;
}

// --- rewarded-video buttons ----------------------------------------------------

void BotaoVideo::create() {
  image_speed = 0;
  image_index = 0;
  depth = -20;
}

void BotaoVideo::step() {
  const Input& in = rt().input;
  // Worked out afresh each step, so sliding the finger off the button releases its look. Frame 1
  // and above means used up, and such a button no longer reacts.
  pressed = in.held && image_index < 1 && point_in(rt().mouse_x(), rt().mouse_y());
}

void BotaoVideo::touch_release() {
  if (image_index >= 1) return;
  // A release that closes an overlay over it is the overlay's; only the
  // button that stands on the message box takes it.
  if (!is_a("obj_btn_video") && !over_taunt_overlay(*this) && (box_open() || rate_prompt_open()))
    return;
  if (!services().device->network_connected()) return;
  pede_video(*this);
  // The duel's doubling is tried once, whatever the video does.
  if (na_tela_do_duelo()) image_index = 1;
}

void BotaoVideo::async_social(const AsyncEvent& ev) {
  resposta.registra(ev);
  double coins = recompensa_para(*this, ev);
  // A negative amount means this event pays this button nothing. Zero passes and still saves and
  // plays the sound.
  if (coins < 0) return;
  Globals& g = G();
  // Only a doubling button looks for the duel screen. If that screen is gone when the answer
  // comes, the amount from recompensa_para stands.
  TelaDobraMoedas* duelo = recompensa == "dobrar" ? tela_do_duelo() : nullptr;
  if (duelo) coins = duelo->moedas_do_duelo();
  g.gMoedas += coins;
  // Saved at once; only the sound waits.
  salvar_moedas();
  salvar_online();
  if (duelo) duelo->mostra_moedas_dobradas();
  alarm[kSomMoeda] = 15;
}

void BotaoVideo::alarm_event(int i) {
  if (i == kSomMoeda) audio_play_sound("snd_coin", 99, false);
}

void BotaoVideo::draw() {
  draw_sprite_ext(sprite_index, image_index, x, y + (pressed ? 3 : 0), image_xscale, image_yscale,
                  image_angle, image_blend, image_alpha);
}

void obj_btn_video::create() {
  BotaoVideo::create();
  sprite_index = "spr_btn_video";
  // It stands on the message box that brought it (-10000) and its text.
  depth = -10003;
}
void obj_btn_video_pequeno::create() {
  BotaoVideo::create();
  sprite_index = "spr_btn_video_pequeno";
}
void obj_btn_video_dobrar::create() {
  BotaoVideo::create();
  sprite_index = "spr_btn_video_dobrar";
  recompensa = "dobrar";
}

// --- coin total ------------------------------------------------------------------

void obj_box_moedas_total::create() {
  sprite_index = "spr_box_moedas_total";
  image_speed = 0;
  depth = -20;
}

void obj_box_moedas_total::draw() {
  draw_self();
  draw_set_font("font_moedas_grande");
  draw_set_color(c_white);
  draw_set_alpha(1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  // The number stays inside the box, however many coins.
  double room_for_text = sprite_get_width(sprite_index) * image_xscale - 112 - 18;
  draw_text_fitted(x + 112, y + 8, std::to_string(long(std::floor(G().gMoedas))), room_for_text);
}

// --- daily chests ----------------------------------------------------------------

std::string chave_do_dia() {
  Date d = date_today();
  return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

// Below ten wins the frame is the number of whole wins: 7 wins give frame 7. A full counter is
// tested first; with the chest already opened today it shows as opened, not ready, so it cannot
// pay twice in a day.
int frame_barra_vitorias(double vitorias, bool aberto_hoje) {
  if (vitorias >= kBaus[0].pronto) return aberto_hoje ? kBarAberto : kBarPronto;
  if (aberto_hoje) return kBarAberto;
  return int(std::clamp(std::floor(vitorias), 0.0, 9.0));
}

int frame_barra_pontos(double pontos, bool aberto_hoje) {
  if (pontos >= kBaus[1].pronto) return aberto_hoje ? kBarAberto : kBarPronto;
  if (aberto_hoje) return kBarAberto;
  static const double steps[9] = {7000, 14000, 18000, 22000, 26000, 30000, 35000, 40000, 45000};
  // The frame is the count of steps reached: 20000 points pass 7000, 14000 and 18000, which gives
  // frame 3. From 45000 up to the full 50000 it stays at 9.
  int f = 0;
  for (double s : steps)
    if (pontos >= s) ++f;
  return f;
}

void BarraBau::create() {
  sprite_index = bau() == 1 ? "spr_bar1" : "spr_bar2";
  image_speed = 0;
  depth = -20;
  const Bau& b = kBaus[bau() - 1];
  ini_open(kSaveFile);
  // A missing key reads as 0, which means not opened today. Yesterday's key has another name, so a
  // new day needs no reset of this mark.
  bool aberto = ini_read_real(b.secao, chave_do_dia(), 0) != 0;
  ini_close();
  double n = contador(bau());
  image_index = bau() == 1 ? frame_barra_vitorias(n, aberto) : frame_barra_pontos(n, aberto);
}

void obj_bar2::draw() {
  draw_self();
  double pontos = std::floor(G().gPontosDia);
  // The number is shown only while the bar is filling; a ready or opened bar stands without it.
  if (pontos >= kBaus[1].pronto || image_index >= kBarPronto) return;
  std::string s = std::to_string(long(pontos));
  double b = s.size() == 1 ? 70 : s.size() == 3 ? 55 : s.size() == 4 ? 50 : 41;
  draw_set_font("font_sf_pontos");
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  draw_set_alpha(1);
  // The black copy is drawn first, 2 pixels to the right and down, so it lies as a shadow under
  // the white one.
  draw_set_color(c_black);
  draw_text(x + b + 2, y + 4, s);
  draw_set_color(c_white);
  draw_text(x + b, y + 2, s);
}

CaixaBau::CaixaBau() {
  guards = kGuardDrag | kGuardBox | kGuardPopup;
  sprite_index = "spr_box_bau";
  image_speed = 0;
}

BarraBau* CaixaBau::barra() const {
  for (BarraBau* b : rt().all<BarraBau>())
    if (b->bau() == bau()) return b;
  return nullptr;
}

void CaixaBau::step() {
  Botao::step();
  BarraBau* b = barra();
  int f = b ? int(b->image_index) : 0;
  // The chest's picture follows its bar each step: 0 filling, 1 ready, 2 opened. Without a bar it
  // stays at 0 and cannot be opened.
  image_index = f == kBarPronto ? 1 : f == kBarAberto ? 2 : 0;
}

void CaixaBau::on_tap() {
  BarraBau* b = barra();
  if (!b || int(b->image_index) != kBarPronto) return;
  // The opening is saved when the chest pays, with the coins and the prize.
  contador(bau()) = 0;
  // Leaving the ready frame at once is what makes a second tap fail the test above, long before
  // the payment is made.
  b->image_index = kBarAberto;
  image_index = 2;
  instance_create<obj_box_bau_aberto>(500, 0)->bau = bau();
}

void CaixaBau::draw() {
  if (sprite_index.empty()) return;
  // A ready chest breathes, so the eye finds it.
  double s = 1;
  if (image_index == 1) s = 1 + 0.04 * std::sin(rt().frame_count * 0.2);
  double w = sprite_get_width(sprite_index), h = sprite_get_height(sprite_index);
  // Half the growth is taken back on each side, so the chest swells around its middle: at scale
  // 1.04 a width of 200 grows by 8 and the picture moves 4 to the left.
  double dx = (1 - s) * w / 2, dy = (1 - s) * h / 2;
  Color blend = pressed ? shade(image_blend, -0.25) : image_blend;
  draw_sprite_ext(sprite_index, image_index, x + dx, y + dy + (pressed ? 3 : 0), s, s, 0, blend,
                  image_alpha);
}

void obj_box_bau_aberto::create() {
  sprite_index = "spr_box_bau_aberto";
  image_speed = 0;
  depth = -86;
  movendo = 1;
  mostraRoupa = 0;
  moedasQtd = 0;
}

void obj_box_bau_aberto::step() {
  if (movendo != 1) return;
  // From 500 the box moves 40 a step and reaches 900 on the tenth; the minimum keeps it from
  // overshooting. Clearing movendo then ends this branch, so the payment alarm is set only once.
  if (x < 900) x = std::min(900.0, x + 40);
  if (x >= 900) {
    movendo = 0;
    alarm[kAbrir] = 5;
  }
}

void obj_box_bau_aberto::alarm_event(int i) {
  if (i == kAbrir) {
    // The day's opening, its counter, the prize and the coins in one write: a
    // stop before it leaves the chest unopened, never opened and unpaid.
    ini_open(kSaveFile);
    if (bau == 1 || bau == 2) {
      const Bau& d = kBaus[bau - 1];
      ini_write_real(d.secao, chave_do_dia(), 1);
      ini_write_real(d.secao, d.chave, 0);
    }
    // The draw returns true when the player already had the item, which later adds the note under
    // the coins. It runs while the save file is open, before the coins are written.
    if (sorteio_roupa()) repetido = sorteio_roupa()();
    // The display may be created before the amount is known, because it reads moedasQtd from this
    // box each time it draws.
    instance_create<obj_coin_grande_display>(x + 88, y + 22);
    moedasQtd = double(irandom_range(20, 50));
    G().gMoedas += moedasQtd;
    escrever_moedas();
    ini_close();
    salvar_online();
    // From here the box may be closed by touch, even before the prize appears 15 steps later.
    pago = true;
    alarm[kMostrarRoupa] = 15;
  } else if (i == kMostrarRoupa) {
    mostraRoupa = 1;
    audio_play_sound("snd_taunt_yahoo", 10, false);
  }
}

void obj_box_bau_aberto::draw() {
  draw_self();
  const std::string& ganho = G().gItemGanho;
  if (movendo != 0 || ganho.empty() || mostraRoupa != 1) return;
  // An item whose own picture is not painted yet shows as a wrapped present.
  const std::string item = sprite_exists(ganho) ? ganho : "spr_presente_roupa";
  double w = sprite_get_width(item), h = sprite_get_height(item);
  if (w <= 0 || h <= 0) return;
  // The picture is stretched to 96 by 70 whatever its own size. Adding the scaled origin below
  // puts its top left corner at the same spot for every item, wherever the sprite's origin lies.
  double sx = 96 / w, sy = 70 / h;
  draw_sprite_ext(item, 0, x + 330 + sprite_get_xoffset(item) * sx,
                  y + 28 + sprite_get_yoffset(item) * sy, sx, sy, 0, c_white, 1);
  if (!repetido) return;
  // Not presented as new: the player had it already. Under the coin and its count.
  draw_set_alpha(1);
  draw_set_font("font_preco_roupa");
  draw_set_color(c_white);
  draw_set_halign(HAlign::center);
  draw_set_valign(VAlign::middle);
  draw_text_fitted(x + 218, y + 110, kItemRepetido, 196);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
}

void obj_box_bau_aberto::touch_release() {
  // Not before the prize is paid: the opening is already recorded.
  if (!pago) return;
  // The coin display is a separate entity and has to be removed along with the box.
  rt().destroy_all<obj_coin_grande_display>();
  instance_destroy();
}

void obj_coin_grande_display::create() {
  sprite_index = "spr_coin_grande";
  image_speed = 0;
  depth = -88;
  audio_play_sound("snd_coin", 10, false);
}

void obj_coin_grande_display::draw() {
  draw_self();
  auto* bau = instance_find<obj_box_bau_aberto>();
  // The amount belongs to the opening box, so without one only the coin is drawn.
  if (!bau) return;
  draw_set_font("font_msg_grande");
  draw_set_color(make_color_rgb(161, 58, 33));
  draw_set_alpha(1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  draw_text(x + 76, y + 25, "x" + std::to_string(long(bau->moedasQtd)));
}

// The shared bases BotaoVideo, BarraBau and CaixaBau are not registered, only the kinds built on
// them.
void register_rewards() {
  register_rewards_art();
  Runtime::register_kind<obj_btn_video>();
  Runtime::register_kind<obj_btn_video_pequeno>();
  Runtime::register_kind<obj_btn_video_dobrar>();
  Runtime::register_kind<obj_box_moedas_total>();
  Runtime::register_kind<obj_bar1>();
  Runtime::register_kind<obj_bar2>();
  Runtime::register_kind<obj_box_bau1>();
  Runtime::register_kind<obj_box_bau2>();
  Runtime::register_kind<obj_box_bau_aberto>();
  Runtime::register_kind<obj_coin_grande_display>();
}

}  // namespace velmora
