/*
 * Tells whether a box, prompt or menu drag is in the way, and lets buttons refuse input
 * accordingly. Botao::step sets pressed from the pointer and accepts(), and draw only reads it, so
 * a blocked button neither sinks nor darkens. The answers are asked for afresh at each call.
 */
#include "shell/controls.h"

#include "platform/draw.h"
#include "shell/menu.h"
#include "shell/rewards.h"
#include "shell/scores.h"
#include "startup/artkit.h"
#include "startup/message_box.h"

namespace velmora {

bool rate_prompt_open() { return rt().exists<obj_rate_us>(); }
bool box_open() {
  return message_box_open() || rt().exists<obj_msg_online>() || escolha_placar_open() ||
         taunt_overlay_open() || bau_pagando();
}
bool taunt_overlay_open() { return rt().exists("obj_box_taunt_grande"); }
// False when there is no overlay; an entity at the overlay's own depth does not count as over it.
bool over_taunt_overlay(const Entity& e) {
  const Entity* o = rt().find("obj_box_taunt_grande");
  return o && e.depth < o->depth;
}
bool popup_open() { return rt().exists<obj_msg_especial_natal>(); }
bool menu_dragging() {
  auto* m = rt().find<obj_menu>();
  return m && m->drag == 1;
}

// A condition blocks only if its bit is set in guards, so a button with no bits set accepts.
bool Botao::accepts() const {
  if ((guards & kGuardDrag) && menu_dragging()) return false;
  if ((guards & kGuardLiberado) && liberado != 1) return false;
  if ((guards & kGuardPrompt) && rate_prompt_open()) return false;
  if ((guards & kGuardBox) && box_open()) return false;
  if ((guards & kGuardPopup) && popup_open()) return false;
  return true;
}

void Botao::step() {
  const Input& in = rt().input;
  pressed = in.held && point_in(rt().mouse_x(), rt().mouse_y()) && accepts();
}

void Botao::draw() {
  if (sprite_index.empty()) return;
  // Pressed: a little lower and darker, like a key going down.
  Color blend = pressed ? shade(image_blend, -0.25) : image_blend;
  draw_sprite_ext(sprite_index, image_index, x, y + (pressed ? 3 : 0), image_xscale, image_yscale,
                  image_angle, blend, image_alpha);
}

}  // namespace velmora
