// Save and exit: the wheel rooms' way to leave a game and resume it later.
#include "platform/draw.h"
#include "shell/results.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"
#include "startup/saved_game.h"

namespace velmora {

void obj_btn_salvar_sair::create() {
  sprite_index = "spr_btn_salvar_sair";
  image_speed = 0;
  depth = -10;
  liberado = 1;
}

void obj_btn_salvar_sair::touch_release() {
  if (liberado != 1 || message_box_open()) return;
  // Not while the wheel is being swiped.
  if (auto* c = instance_find<obj_controll>(); c && c->drag_start != 0) return;
  if (grava()) gravaJogoSalvo();
  room_goto(rooms::menu);
}

void obj_btn_salvar_sair::draw() {
  // Frames: 0 ready, 1 held down, 2 disabled.
  int frame = 0;
  if (liberado != 1)
    frame = 2;
  else if (rt().input.held && point_in(rt().mouse_x(), rt().mouse_y()))
    frame = 1;
  draw_sprite_ext(sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha);
}

bool obj_btn_salvar_sair1::grava() const { return G().gLevelAtual <= 0; }

}  // namespace velmora
