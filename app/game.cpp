#include "app/game.h"

#include "avatar/avatar.h"
#include "avatar/personagem.h"
#include "avatar/prize_draw.h"
#include "duel/duel.h"
#include "duel/taunts.h"
#include "emotes/emotes.h"
#include "emotes/page.h"
#include "round/round.h"
#include "shell/level_map.h"
#include "shell/shell.h"
#include "startup/assets.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/named_room.h"
#include "startup/room_names.h"
#include "startup/stand_in_screens.h"
#include "startup/startup.h"

namespace velmora {

GameHooks game_hooks() {
  GameHooks h;
  h.reset_globals = [] { G() = Globals{}; };
  h.dump_globals = dump_globals;
  h.register_game = [] {
    register_game_fonts_and_sounds();
    set_stand_in_texts();
    install_stand_in_look();
    register_startup();
    register_message_box();
    // Screens not built yet look like the shell's; set before any subsystem asks for one.
    set_named_room_look(named_room_look());
    RoomDef first;
    first.name = rooms::inicio;
    first.layout = {{"obj_cria", 0, 0, nullptr}};
    rt().room_register(first);
    register_round();
    register_shell();
    register_results();
    register_avatar();
    register_prize_draw();
    register_duel();
    register_emotes();
    // The message shop's third page and the duel's third picker are the emote page.
    emote_page_hooks() = {abrir_pagina_emotes, fechar_pagina_emotes};
    // The level map stands the player's avatar beside the current tile; it
    // cheers after a won level and slumps after a lost one.
    level_map_hooks().cria_personagem = [](double x, double y, int resultado) {
      auto* a = instance_create<obj_personagem_mapa>(x, y);
      if (resultado == 1) a->comemorar(15);
      if (resultado == -1) a->lamentar(15);
    };
  };
  h.first_room = rooms::inicio;
  return h;
}

}  // namespace velmora
