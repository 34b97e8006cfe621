#pragma once
// The device stand-ins' screens in the game's look (see platform/stand_in_look.h).
namespace velmora {

// Paints the stand-in screens' pictures and gives the platform the game's look.
void install_stand_in_look();

}  // namespace velmora
