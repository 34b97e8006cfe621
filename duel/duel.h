#pragma once
// The duel against the made-up opponent: the entries and their checks, the
// lobby, rock-paper-scissors, the duel room's marks and boxes, the end screen.
namespace velmora {

// Kinds, pictures and rooms of the duel (after the shell and the round).
void register_duel();
void register_duel_art();

// Room names of the duel.
inline constexpr const char* kRoomLobby = "lobby";
inline constexpr const char* kRoomJokenpo = "jokenpo";
inline constexpr const char* kRoomDuelo = "jogo_online";
inline constexpr const char* kRoomDueloFim = "game_over";
inline constexpr const char* kRoomMenu = "menu";

// The honest caption shown with the opponent's name.
inline constexpr const char* kCaptionVirtual = "adversário virtual";

}  // namespace velmora
