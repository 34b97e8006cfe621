/*
 * Builds the emote catalogue at start-up: the engine, page and test room register first, then each
 * emote, which fixes the order that emotes_registrados returns.
 */
#include "emotes/emotes.h"

#include "emotes/engine.h"
#include "emotes/page.h"
#include "emotes/test_room.h"

namespace velmora {

void register_emotes() {
  register_emote_engine();
  register_emote_page();
  register_emote_test_room();
  // One line per emote's file.
  registrar_facepalm();
  registrar_fireworks_roar();
  registrar_prototipos();
  registrar_deal_foto();
  registrar_lendo_malabarismo();
  registrar_musculos_forca_ligando();
  registrar_risada_level();
  registrar_jetpack_tchau();
  registrar_basket_beleza();
}

}  // namespace velmora
