/*
 * Fills the hooks for resetting and dumping the globals, registering the game's content and naming
 * the first room.
 */
#include "startup/game.h"

#include "avatar/avatar.h"
#include "round/round.h"
#include "shell/shell.h"
#include "startup/assets.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/startup.h"

namespace velmora {

GameHooks game_hooks() {
  GameHooks h;
  h.reset_globals = [] { G() = Globals{}; };
  h.dump_globals = dump_globals;
  h.register_game = [] {
    register_game_fonts_and_sounds();
    register_startup();
    register_message_box();
    // The opening room holds just obj_cria at (0, 0); its name has to match h.first_room below.
    RoomDef first;
    first.name = "inicio";
    first.layout = {{"obj_cria", 0, 0, nullptr}};
    rt().room_register(first);
    register_round();
    register_shell();
    register_results();
    register_avatar();
  };
  h.first_room = "inicio";
  return h;
}

}  // namespace velmora
