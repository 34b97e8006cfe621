#pragma once
// One board from its draw to its end: the wheel rooms and the letter rooms.
namespace velmora {
void register_round();
void register_letter_rooms();  // responder_offline, responder, responder_rapido
void register_wheel_rooms();   // jogo1, jogo, jogo_online
}  // namespace velmora
