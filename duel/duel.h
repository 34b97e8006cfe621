#pragma once
// The duel against the made-up opponent: the entries and their checks, the
// lobby, rock-paper-scissors, the duel room's marks and boxes, the end screen.
namespace velmora {

// Kinds, pictures and rooms of the duel (after the shell and the round).
void register_duel();
void register_duel_art();

// The honest caption shown with the opponent's name.
inline constexpr const char* kCaptionVirtual = "adversário virtual";

}  // namespace velmora
