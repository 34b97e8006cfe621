#pragma once
// The wheel rooms' layouts.
namespace velmora {

// Creates the entities of neighbouring parts of the game (save-and-exit and
// video buttons, the mascot, the clocks, the duel's figures) that this room
// holds, where those kinds exist in this build. The controller calls it first
// thing at each entry.
void place_wheel_room_neighbours();

}  // namespace velmora
