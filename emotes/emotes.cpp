#include "emotes/emotes.h"

#include "emotes/engine.h"
#include "emotes/page.h"

namespace velmora {

void register_emotes() {
  register_emote_engine();
  register_emote_page();
  // One line per emote's file.
  registrar_facepalm();
  registrar_fireworks_roar();
  registrar_prototipos();
}

}  // namespace velmora
