#include "shell/mascot_shop.h"

#include <cmath>

#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/mascots.h"
#include "startup/message_box.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {

// Five frames after a choice the box lights up; the refresh follows it.
constexpr int kDepoisDaEscolha = 5;

void agenda_refresh(int frames) {
  if (auto* c = instance_find<obj_controll_mascote>()) c->refresh_after(frames);
}

// The figures of the shop are the round's mascots, a little smaller.
constexpr double kEscalaFigura = 0.55;
// On a box: the figure's window, its centre and top relative to the box.
constexpr double kEscalaCaixa = 0.78, kJanelaCx = 190, kJanelaTopo = 58;

}  // namespace

// --- controller ----------------------------------------------------------------

void obj_controll_mascote::create() {
  Globals& g = G();
  if (g.gMostrarMsgMascote == "sim") {
    g.gMostrarMsgMascote = "nao";
    show_message(kMsgMascotes);
  }
  alarm[kRefresh] = 1;
}

void obj_controll_mascote::alarm_event(int i) {
  if (i != kRefresh) return;
  ini_open(kSaveFile);
  double comprado[6] = {1, 0, 0, 0, 0, 0};
  for (int k = 1; k < 6; ++k) comprado[k] = ini_read_real("Mascotes", kMascotes[k].id, 0);
  std::string ativo = ini_read_string("Mascotes", "ativo", "");
  ini_write_string("Mascotes", "mostrarMsgMascote", G().gMostrarMsgMascote);
  ini_close();
  for (int k = 1; k < 6; ++k)
    if (comprado[k] > 0)
      if (Entity* b = rt().find(std::string("obj_box_") + kMascotes[k].id))
        b->image_index = kComprado;
  if (Entity* pig = rt().find("obj_box_porco")) pig->image_index = kNaoComprado;
  if (ativo.empty()) return;
  // An id the game does not know, or a mascot not bought, is the pig.
  const Mascote* m = mascote(ativo);
  int k = m ? int(m - kMascotes) : 0;
  if (k > 0 && comprado[k] <= 0) k = 0;
  if (Entity* b = rt().find(std::string("obj_box_") + kMascotes[k].id)) b->image_index = kAtivo;
}

// --- boxes -----------------------------------------------------------------------

void BoxMascote::create() {
  image_speed = 0;
  image_index = kNaoComprado;
  // The name, price and sound come from the game's own table, never from the file.
  std::string k = kind();
  const Mascote* m = mascote(k.substr(std::string("obj_box_").size()));
  if (!m) m = &kMascotes[0];
  nomeMascote = m->id;
  custoMascote = m->custo;
  sprite_index = "spr_box_" + nomeMascote;
  depth = -5;
}

void BoxMascote::draw() {
  draw_self();
  // The mascot on its box; the active one moves.
  std::string fig = "spr_" + nomeMascote;
  double f = image_index >= kAtivo ? std::fmod(rt().frame_count * 0.25, 8.0) : 0;
  // Mirrored to face right, its picture centred in the box's window.
  draw_sprite_ext(fig, f, x + kJanelaCx + 70 * kEscalaCaixa, y + kJanelaTopo + 35 * kEscalaCaixa,
                  -kEscalaCaixa, kEscalaCaixa, 0,
                  image_index >= kComprado ? c_white : make_color_rgb(0xB8, 0xB8, 0xC8), 1);
}

void obj_box_mascote::touch_release() {
  if (message_box_open()) return;
  Globals& g = G();
  if (image_index == kNaoComprado) {
    if (g.gMoedas < custoMascote) {
      show_message(kMsgSemMoedas);
      return;
    }
    g.gMoedas -= custoMascote;
    ini_open(kSaveFile);
    ini_write_real("Mascotes", nomeMascote, 1);
    ini_write_string("Mascotes", "ativo", nomeMascote);
    ini_write_real("JogoSalvo", "moedas", g.gMoedas);
    ini_close();
  } else if (image_index == kComprado) {
    ini_open(kSaveFile);
    ini_write_string("Mascotes", "ativo", nomeMascote);
    ini_close();
  } else {
    return;
  }
  // The round goes by it at once, even when the player leaves straight away.
  g.gMascote = nomeMascote;
  agenda_refresh(kDepoisDaEscolha);
  alarm[kAtivacao] = kDepoisDaEscolha;
}

void obj_box_mascote::alarm_event(int i) {
  if (i != kAtivacao) return;
  G().gMascote = nomeMascote;
  image_index = kAtivo;
  audio_play_sound("snd_" + nomeMascote, 10, false);
}

obj_box_mosquito::obj_box_mosquito() = default;
obj_box_morcego::obj_box_morcego() = default;
obj_box_galinha::obj_box_galinha() = default;
obj_box_pernilongo::obj_box_pernilongo() = default;
obj_box_tucano::obj_box_tucano() = default;

obj_box_porco::obj_box_porco() = default;

void obj_box_porco::touch_release() {
  if (image_index != kNaoComprado) return;
  ini_open(kSaveFile);
  ini_write_string("Mascotes", "ativo", "porco");
  ini_close();
  G().gMascote = "porco";
  agenda_refresh(1);
  alarm[kAtivacao] = kDepoisDaEscolha;
}

void obj_box_porco::alarm_event(int i) {
  if (i != kAtivacao) return;
  image_index = kAtivo;
  G().gMascote = "porco";
}

// --- figures ---------------------------------------------------------------------

void FiguraMascote::step() {
  if (vy == 0) return;
  y += vy;
  double l, t, r, b;
  if (!mask_box(l, t, r, b)) return;
  for (obj_marca_mascote* m : rt().all<obj_marca_mascote>()) {
    double ml, mt, mr, mb;
    if (!m->mask_box(ml, mt, mr, mb)) continue;
    if (r < ml || l > mr || b < mt || t > mb) continue;
    // Turn only towards the free side, so a touching mark turns it once.
    bool mark_above = (mt + mb) / 2 < (t + b) / 2;
    if ((mark_above && vy < 0) || (!mark_above && vy > 0)) vy = -vy;
  }
}

namespace {
// The figures of the left aisle look right, into the shop.
void figura(Entity& e, const char* spr, double anim, double speed_y, double vy_sign, double& vy) {
  e.sprite_index = spr;
  e.image_speed = anim;
  e.image_yscale = kEscalaFigura;
  e.image_xscale = e.x < 683 ? -kEscalaFigura : kEscalaFigura;
  e.depth = -2;
  vy = speed_y * vy_sign;
}
}  // namespace

void obj_galinha_menu::create() { figura(*this, "spr_galinha", 0.4, 0, 0, vy); }
void obj_morcego_menu::create() { figura(*this, "spr_morcego", 0.4, 0.45, -1, vy); }
void obj_pernilongo_menu::create() { figura(*this, "spr_pernilongo", 0.4, 0.2, 1, vy); }
void obj_tucano_menu::create() { figura(*this, "spr_tucano", 0.4, 0.25, -1, vy); }

void obj_marca_mascote::create() {
  sprite_index = "spr_mascote_colisao";
  visible = false;
}

// --- the screen --------------------------------------------------------------------

void register_mascot_shop() {
  register_mascot_shop_art();
  Runtime::register_kind<obj_controll_mascote>();
  Runtime::register_kind<obj_box_porco>();
  Runtime::register_kind<obj_box_mosquito>();
  Runtime::register_kind<obj_box_morcego>();
  Runtime::register_kind<obj_box_galinha>();
  Runtime::register_kind<obj_box_pernilongo>();
  Runtime::register_kind<obj_box_tucano>();
  Runtime::register_kind<obj_galinha_menu>();
  Runtime::register_kind<obj_morcego_menu>();
  Runtime::register_kind<obj_pernilongo_menu>();
  Runtime::register_kind<obj_tucano_menu>();
  Runtime::register_kind<obj_marca_mascote>();

  RoomDef r;
  r.name = rooms::mascotes;
  r.paint_background = draw_stage_background;
  r.layout = {
      {"obj_fundo", 0, 0, nullptr},
      {"obj_titulo", 683, 78, [](Entity& e) { e.sprite_index = "spr_titulo_mascotes"; }},
      {"obj_box_moedas_total", 1030, 40, nullptr},
      {"obj_box_porco", 113, 165, nullptr},
      {"obj_box_mosquito", 513, 165, nullptr},
      {"obj_box_morcego", 913, 165, nullptr},
      {"obj_box_galinha", 113, 455, nullptr},
      {"obj_box_pernilongo", 513, 455, nullptr},
      {"obj_box_tucano", 913, 455, nullptr},
      // Figures in the side aisles: two bob on the left, one on the right, the hen sits.
      {"obj_morcego_menu", 98, 300, nullptr},
      {"obj_marca_mascote", 60, 175, nullptr},
      {"obj_marca_mascote", 60, 420, nullptr},
      {"obj_galinha_menu", 98, 600, nullptr},
      {"obj_pernilongo_menu", 1268, 260, nullptr},
      {"obj_marca_mascote", 1310, 175, nullptr},
      {"obj_marca_mascote", 1310, 430, nullptr},
      {"obj_tucano_menu", 1268, 560, nullptr},
      {"obj_marca_mascote", 1310, 465, nullptr},
      {"obj_marca_mascote", 1310, 730, nullptr},
      {"obj_menu_mascotes", 24, 24, nullptr},
      {"obj_config_voltar", 0, 0, nullptr},
      // After the boxes, so that its first refresh finds them.
      {"obj_controll_mascote", 0, 0, nullptr},
  };
  rt().room_register(r);
}

}  // namespace velmora
