#pragma once
// The duel against the made-up opponent: the entries and their checks, the
// lobby, rock-paper-scissors, the duel room's marks and boxes, the end screen.
#include "startup/room_names.h"

namespace velmora {

// Kinds, pictures and rooms of the duel (after the shell and the round).
void register_duel();
void register_duel_art();

// Older names of the duel's rooms, kept while code still in flight uses them.
inline constexpr const char* kRoomLobby = rooms::lobby;
inline constexpr const char* kRoomJokenpo = rooms::jokenpo;
inline constexpr const char* kRoomDuelo = rooms::jogo_online;
inline constexpr const char* kRoomDueloFim = rooms::game_over;
inline constexpr const char* kRoomMenu = rooms::menu;

// The honest caption shown with the opponent's name.
inline constexpr const char* kCaptionVirtual = "adversário virtual";

}  // namespace velmora
