#include "duel/duel_room.h"

#include "duel/duel.h"
#include "duel/game_over.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora {

namespace {
// A side's speech bubble takes the right part of its plate and its avatar
// stands right of the plate, so each side's trophies and lives stand in one
// row under its plate, the trophies first.
constexpr double kMarkStep = 56;
constexpr double kMarkX[2] = {222, 222}, kMarkY[2] = {188, 568};
constexpr double kBoxX[2] = {18, 18}, kBoxY[2] = {186, 566};
constexpr double kBoxScale = 0.6;
}  // namespace

void obj_marca_vida_online::create() {
  sprite_index = "spr_vida_online";
  image_speed = 0;
  depth = -5;
}

void obj_marca_vida_online::set(int side, int order) {
  lado = side;
  ordem = order;
  const double vidas = side == 2 ? G().gVidas2 : G().gVidas1;
  // The first mark goes below 3 lives, the second below 2, the third below 1.
  image_index = vidas < 4 - order ? 1 : 0;
}

void obj_titulo_duelo_fim::create() {
  sprite_index = "spr_titulo_duelo_fim";
  image_speed = 0;
  depth = -5;
}

void register_duel_room() {
  Runtime::register_kind<obj_marca_vida_online>();
  Runtime::register_kind<obj_titulo_duelo_fim>();
  RoomDef* r = rt().room_def(rooms::jogo_online);
  if (!r) return;
  for (int side = 1; side <= 2; ++side) {
    for (int order = 1; order <= 3; ++order)
      r->layout.push_back(
          {"obj_marca_vida_online", kMarkX[side - 1] + kMarkStep * (order - 1), kMarkY[side - 1],
           [side, order](Entity& e) { static_cast<obj_marca_vida_online&>(e).set(side, order); }});
    r->layout.push_back({"obj_box_trofeu", kBoxX[side - 1], kBoxY[side - 1], [side](Entity& e) {
                           e.image_xscale = e.image_yscale = kBoxScale;
                           if (side == 2)
                             static_cast<obj_box_trofeu&>(e).totalTrofeus = G().gTrofeusAdv;
                         }});
  }
}

}  // namespace velmora
