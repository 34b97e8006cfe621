/*
 * Registers the duel's parts by calling their register functions in a fixed order, beginning with
 * the pictures and ending with the taunts.
 */
#include "duel/duel.h"

#include "duel/duel_room.h"
#include "duel/effects.h"
#include "duel/entry.h"
#include "duel/game_over.h"
#include "duel/jokenpo.h"
#include "duel/lobby.h"
#include "duel/taunts.h"

namespace velmora {

void register_duel() {
  register_duel_art();
  register_duel_entry();
  register_lobby();
  register_jokenpo();
  register_duel_game_over();
  register_duel_room();
  register_effects();
  register_taunts();
}

}  // namespace velmora
