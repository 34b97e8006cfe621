/*
 * Turns taps on the on-screen keys into calls of confereLetra and shows on a key whether its
 * letter is spent or has just missed. Whether a key is used is kept in its sprite name alone,
 * while a miss is a frame counter that step runs down and that draw and shake_dx read. The
 * checking code reaches the keys through find_key, which goes by kind name, so the kinds have to
 * be registered first.
 */
#include "round/keys.h"

#include <cmath>
#include <vector>

#include "platform/draw.h"
#include "platform/random.h"
#include "round/match.h"
#include "startup/globals.h"
#include "startup/message_box.h"

namespace velmora {

const char kKeyOrder[27] = "abcdefghijklmnopqrstuvwyxz";

void obj_tecla::create() {
  sprite_index = "spr_tecla";
  depth = 5;
}

bool obj_tecla::used() const { return sprite_index == "spr_tecla_usada"; }
void obj_tecla::set_used() { sprite_index = "spr_tecla_usada"; }

namespace {
constexpr int kMissFrames = 16;  // about half a second
}

void obj_tecla::show_miss() { miss_frames_ = kMissFrames; }

// The swing shrinks with the counter: at most 7 px with 16 frames left and 3.5 px with 8. The
// label drawing reads the same value, so key and letter move together.
double obj_tecla::shake_dx() const {
  if (miss_frames_ <= 0) return 0;
  // A quick side-to-side shake that dies away.
  return std::sin(miss_frames_ * 1.9) * 7.0 * miss_frames_ / kMissFrames;
}

void obj_tecla::step() {
  if (miss_frames_ > 0) --miss_frames_;
}

void obj_tecla::draw() {
  const double dx = shake_dx();
  draw_sprite_ext(sprite_index, image_index, x + dx, y, image_xscale, image_yscale, image_angle,
                  image_blend, image_alpha);
  // The alpha works out to a tenth per frame left, capped at 1: solid down to 10 frames, then
  // fading, 0.5 at 5.
  if (miss_frames_ > 0)
    draw_sprite_ext("spr_tecla_erro", 0, x + dx, y, image_xscale, image_yscale, image_angle,
                    c_white, std::min(1.0, 1.6 * miss_frames_ / kMissFrames));
}

void obj_tecla::touch_release() {
  // confereLetra clears gLiberaToque, so a second tap is ignored until the round opens touch
  // again.
  if (G().gLiberaToque != 1 || used() || message_box_open()) return;
  confereLetra(std::string(1, letter()));
}

obj_tecla* find_key(char letter) {
  const char* kind = key_kind_of(letter);
  return kind ? dynamic_cast<obj_tecla*>(rt().find(kind)) : nullptr;
}

void obj_teste_letra_random::create() {
  std::vector<char> free;
  for (obj_tecla* k : rt().all<obj_tecla>())
    if (!k->used()) free.push_back(k->letter());
  // With no free key the range below would run from 0 to -1.
  if (free.empty()) return;
  randomize();
  confereLetra(std::string(1, free[std::size_t(irandom_range(0, long(free.size()) - 1))]));
}

void register_key_kinds() {
  Runtime::register_kind<obj_tecla_a>();
  Runtime::register_kind<obj_tecla_b>();
  Runtime::register_kind<obj_tecla_c>();
  Runtime::register_kind<obj_tecla_d>();
  Runtime::register_kind<obj_tecla_e>();
  Runtime::register_kind<obj_tecla_f>();
  Runtime::register_kind<obj_tecla_g>();
  Runtime::register_kind<obj_tecla_h>();
  Runtime::register_kind<obj_tecla_i>();
  Runtime::register_kind<obj_tecla_j>();
  Runtime::register_kind<obj_tecla_k>();
  Runtime::register_kind<obj_tecla_l>();
  Runtime::register_kind<obj_tecla_m>();
  Runtime::register_kind<obj_tecla_n>();
  Runtime::register_kind<obj_tecla_o>();
  Runtime::register_kind<obj_tecla_p>();
  Runtime::register_kind<obj_tecla_q>();
  Runtime::register_kind<obj_tecla_r>();
  Runtime::register_kind<obj_tecla_s>();
  Runtime::register_kind<obj_tecla_t>();
  Runtime::register_kind<obj_tecla_u>();
  Runtime::register_kind<obj_tecla_v>();
  Runtime::register_kind<obj_tecla_w>();
  Runtime::register_kind<obj_tecla_x>();
  Runtime::register_kind<obj_tecla_y>();
  Runtime::register_kind<obj_tecla_z>();
  Runtime::register_kind<obj_teste_letra_random>();
}

}  // namespace velmora
