#include "emotes/emotes.h"

#include "emotes/engine.h"

namespace velmora {

void register_emotes() {
  register_emote_engine();
  // One line per emote's file.
  registrar_facepalm();
}

}  // namespace velmora
