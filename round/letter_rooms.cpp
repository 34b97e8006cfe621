// The three letter rooms: their kinds, pictures and layouts.
#include <algorithm>

#include "round/answer_all.h"
#include "round/board.h"
#include "round/keys.h"
#include "round/letter_art.h"
#include "round/letter_room.h"
#include "round/round.h"
#include "startup/artkit.h"
#include "startup/named_room.h"

namespace velmora {

namespace {

// Key centres: each row of 13 on an even pitch, fitted to the labels the room writes.
struct KeyRow {
  double x0, pitch, y;
};
constexpr KeyRow kRows[2] = {{49, 96.8, 42}, {49, 97.3, 152}};
constexpr KeyRow kRowsRapido[2] = {{44, 86.7, 51}, {45, 86.7, 152}};
constexpr double kRapidoKeyScale = 82.0 / kKeyW;

RoomDef letter_room(const std::string& name, bool rapido) {
  RoomDef r;
  r.name = name;
  r.paint_background = draw_stage_background;
  for (int i = 0; i < 26; ++i) {
    const KeyRow* rows = rapido ? kRowsRapido : kRows;
    const KeyRow& row = rows[i / 13];
    Placement p{std::string("obj_tecla_") + kKeyOrder[i], row.x0 + row.pitch * (i % 13), row.y,
                nullptr};
    if (rapido) p.creation_code = [](Entity& e) { e.image_xscale = kRapidoKeyScale; };
    r.layout.push_back(std::move(p));
  }
  // The controller comes last: its entry greys keys and moves what the others placed.
  r.layout.push_back({"obj_responder", 0, 0, nullptr});
  return r;
}

}  // namespace

void letter_room_place(const std::string& room, Placement p) {
  RoomDef* def = rt().room_def(room);
  if (!def) return;
  auto it = std::find_if(def->layout.begin(), def->layout.end(),
                         [](const Placement& q) { return q.kind == "obj_responder"; });
  def->layout.insert(it, std::move(p));
}

void register_letter_rooms() {
  register_letter_sprites();
  register_key_kinds();
  Runtime::register_kind<obj_branco>();
  Runtime::register_kind<obj_verde>();
  Runtime::register_kind<obj_letra_acerto>();
  Runtime::register_kind<obj_responder>();
  Runtime::register_kind<obj_box_tempo_stats>();
  Runtime::register_kind<obj_erro_peq>();
  Runtime::register_kind<obj_btn_responder>();

  rt().room_register(letter_room("responder_offline", false));
  rt().room_register(letter_room("responder", false));
  rt().room_register(letter_room("responder_rapido", true));

  // Screens the board's end leads to, until their own rooms exist.
  for (const char* name : {"jogo1", "jogo", "jogo_online", "parcial", "pre_game_over", "game_over",
                           "game_over_offline", "desafios"})
    register_named_room(name);
}

}  // namespace velmora
