#include "round/wheel_rooms.h"

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "round/robot.h"
#include "round/round.h"
#include "round/wheel.h"
#include "round/wheel_buttons.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/named_room.h"
#include "startup/room_names.h"

namespace velmora {

namespace {

// Where each room puts the wheel (its centre) and its pointer.
struct WheelPlace {
  double x, y;
};
const WheelPlace kWheelJogo1{1040, 305}, kWheelJogo{950, 300}, kWheelOnline{1030, 295};

// The pointer stands on the rim at the top, its tip in the sectors.
constexpr double kPointerAbove = 290;

void set_sprite(Entity& e, const char* s) { e.sprite_index = s; }

std::vector<Placement> wheel(const WheelPlace& w) {
  // The wheel comes first so that it takes its frame step before the controller.
  return {{"obj_roda", w.x, w.y, nullptr},
          {"obj_roda_luzes1", w.x, w.y, nullptr},
          {"obj_ponteiro1", w.x, w.y - kPointerAbove, nullptr}};
}

void add(std::vector<Placement>& to, std::vector<Placement> more) {
  for (auto& p : more) to.push_back(std::move(p));
}

RoomDef wheel_room(const std::string& name) {
  RoomDef r;
  r.name = name;
  r.paint_background = draw_stage_background_floor;
  return r;
}

// Entities of other parts of the game that each room holds, placed only where
// their kinds exist in this build.
struct Neighbour {
  const char* room;
  const char* kind;
  double x, y;
};
const Neighbour kNeighbours[] = {
    {rooms::jogo1, "obj_btn_salvar_sair", 228, 650},
    {rooms::jogo1, "obj_btn_video1", 425, 650},
    {rooms::jogo1, "obj_porco", 900, 660},
    {rooms::jogo1, "obj_conta_tempo", 1230, 680},
    {rooms::jogo, "obj_btn_salvar_sair", 228, 640},
    {rooms::jogo, "obj_btn_video1", 1080, 660},
    // Between the fourth small box and the stop button that four players move right.
    {rooms::jogo, "obj_porco", 470, 660},
    {rooms::jogo, "obj_conta_tempo", 1300, 60},
    // The duel's button row stands a little lower, under the opponent's avatar.
    {rooms::jogo_online, "obj_btn_video1", 228, 666},
    {rooms::jogo_online, "obj_mensagem_box", 420, 666},
    {rooms::jogo_online, "obj_mensagem_novo_box", 560, 666},
    // After the message pickers: it is one of their kind.
    {rooms::jogo_online, "obj_taunt_box", 700, 666},
    // Between the two plates, under the player's trophies and lives.
    {rooms::jogo_online, "obj_relogio_online", 235, 318},
    {rooms::jogo_online, "obj_personagem_adversario", 482, 330},
};

}  // namespace

void place_wheel_room_neighbours() {
  const std::string& r = room();
  for (const Neighbour& n : kNeighbours)
    if (r == n.room && Runtime::kind_known(n.kind) && !rt().exists(n.kind))
      rt().instance_create(n.x, n.y, n.kind);
}

void register_wheel_rooms() {
  register_wheel();
  register_wheel_room();
  register_wheel_buttons();
  register_robot();

  // jogo1: one or two players, also the local game against the computer.
  RoomDef jogo1 = wheel_room(rooms::jogo1);
  jogo1.layout = wheel(kWheelJogo1);
  add(jogo1.layout,
      {
          {"obj_box_jogador1", -11, 5, [](Entity& e) { set_sprite(e, "spr_box_jogador"); }},
          {"obj_heart", 48, 226, nullptr},
          {"obj_marca_erro", 118, 226, nullptr},
          {"obj_marca_erro", 186, 226, nullptr},
          {"obj_marca_erro", 254, 226, nullptr},
          {"obj_marca_erro", 322, 226, nullptr},
          {"obj_rodinha", 700, 40, nullptr},
          {"obj_display_rodar_de_novo", 700, 100, nullptr},
          {"obj_grumel", 692, 742,
           [](Entity& e) {
             // Two players: the avatar takes this spot, the host stands by the
             // mascot, a little smaller so that his head keeps under the wheel.
             if (G().gJogadores != 2) return;
             e.x = 832;
             e.image_xscale = e.image_yscale = 0.84;
           }},
          {"obj_hand_arrow", 1160, 440, nullptr},
          {"obj_btn_parar", 24, 650, nullptr},
          {"obj_controll", 0, 0, nullptr},
      });
  rt().room_register(jogo1);

  // jogo: three or four players (one or two from some screens).
  RoomDef jogo = wheel_room(rooms::jogo);
  jogo.layout = wheel(kWheelJogo);
  add(jogo.layout, {
                       {"obj_box_jogador1", 5, 5, nullptr},
                       {"obj_heart", 560, 92, nullptr},
                       {"obj_rodinha", 640, 40, nullptr},
                       {"obj_display_rodar_de_novo", 640, 100, nullptr},
                       {"obj_grumel", 1262, 598, nullptr},  // clear of the edge
                       {"obj_hand_arrow", 1070, 430, nullptr},
                       {"obj_btn_parar", 24, 640, nullptr},
                       {"obj_controll", 0, 0, nullptr},
                   });
  rt().room_register(jogo);

  // jogo_online: the duel against the made-up opponent (and the way into the fast duel).
  RoomDef online = wheel_room(rooms::jogo_online);
  online.layout = wheel(kWheelOnline);
  add(online.layout,
      {
          {"obj_box_jogador1", -11, 5, [](Entity& e) { set_sprite(e, "spr_box_jogador_online"); }},
          {"obj_box_jogador11", -11, 385,
           [](Entity& e) { set_sprite(e, "spr_box_jogador_online"); }},
          {"obj_rodinha", 700, 40, nullptr},
          {"obj_display_rodar_de_novo", 700, 100, nullptr},
          {"obj_hand_arrow", 1150, 430, nullptr},
          {"obj_btn_parar", 24, 666, nullptr},
          {"obj_controll", 0, 0, nullptr},
      });
  rt().room_register(online);

  // Screens the wheel rooms lead to, where they are not built yet.
  for (const char* n : {rooms::responder_offline, rooms::responder, rooms::responder_rapido,
                        rooms::game_over_offline})
    register_named_room(n);
}

}  // namespace velmora
