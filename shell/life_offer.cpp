// The one-more-life offer: a countdown from 9, a button that buys a life with
// a rewarded video and a button that ends the game.
#include <memory>

#include "platform/draw.h"
#include "platform/services.h"
#include "shell/results.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora {

namespace {

void declina() {
  G().gVoltouPreGame = 1;
  room_goto(rooms::responder_offline);
}

}  // namespace

// --- countdown -----------------------------------------------------------------

void obj_pre_game::create() {
  depth = -99;
  sprite_index = "spr_relogio_pre_game";
  image_speed = 0;
  tempo = 9;
  alarm[kSegundo] = 30;
}

void obj_pre_game::alarm_event(int i) {
  if (i != kSegundo) return;
  if (tempo > 0) {
    if (auto* dot = instance_find<obj_bolinha_pre_game_over>())
      dot->image_index = dot->image_index < 1 ? 1 : 0;
    tempo -= 1;
    alarm[kSegundo] = 30;
  } else {
    declina();
  }
}

void obj_pre_game::draw() {
  draw_self();
  draw_set_font("font_pre_game");
  draw_set_color(c_black);
  draw_set_alpha(1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  draw_text(560, 390, std::to_string(long(tempo)));
}

void obj_bolinha_pre_game_over::create() {
  // Over the life offer's clock it is the clock's crown; elsewhere a lamp.
  sprite_index =
      room() == rooms::pre_game_over ? "spr_bolinha_relogio" : "spr_bolinha_pre_game_over";
  image_speed = 0;
  image_index = 0;
}

// --- the two buttons -------------------------------------------------------------

obj_pre_assistir::obj_pre_assistir() {
  sprite_index = "spr_pre_assistir";
  image_speed = 0.15;
}

void obj_pre_assistir::create() {
  if (!services().device->network_connected()) room_goto(rooms::game_over_offline);
}

void obj_pre_assistir::on_tap() {
  Globals& g = G();
  if (!services().device->network_connected()) {
    declina();
    return;
  }
  if (auto* c = instance_find<obj_pre_game>()) c->stop_countdown();
  g.gVoltouPreGame = 0;
  g.gVidas += 1;
  // The life is paid here; the video's answer pays no other control.
  marca_pedido_video(*this);
  room_goto(g.gJogadores <= 2 ? rooms::jogo1 : rooms::jogo);
  // The video plays over the board the player goes back to.
  if (services().ads) services().ads->show();
}

void obj_pre_assistir::async_social(const AsyncEvent& ev) { video.registra(ev); }

obj_pre_sair::obj_pre_sair() {
  sprite_index = "spr_pre_sair";
  image_speed = 0.25;
}

void obj_pre_sair::on_tap() { declina(); }

}  // namespace velmora
