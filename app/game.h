#pragma once
// How the game plugs into the engine.
#include "platform/engine.h"

namespace velmora {
GameHooks game_hooks();
}
