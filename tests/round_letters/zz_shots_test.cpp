/*
 * Renders letter rooms in software and writes PNG screenshots for a person to look at; it makes no
 * expectations of its own. One harness runs through four room set-ups, each filling the globals
 * and the board before entering the room, then stepping a few frames and shooting. Globals that a
 * scene does not write carry over from the one before, so the scenes depend on their order.
 */
#include <gtest/gtest.h>
#include "platform/sdl_renderer.h"
#include "round/match.h"
#include "tests/round_letters/letters.h"
using namespace velmora;
using namespace velmora::test;
TEST(Shots, Rooms) {
  // Set on the class before the harness exists, so it is in place for whatever the harness builds.
  Engine::software_renderer_factory = [](int w, int h) { return make_software_renderer(w, h); };
  Harness h;
  G().gModoJogo = "classico"; G().gJogadores = 1;
  set_board({"CASA AZUL", "AÇÚCAR", "WAFFLE"}, "PROGRAMAS DE TV");
  enter_letter_room(h, "responder_offline");
  confereLetra("a");
  h.step(3);
  h.engine().screenshot("/tmp/l/offline.png");
  // The same guess 33 frames on, against 3 in the shot before.
  h.step(30);
  h.engine().screenshot("/tmp/l/offline2.png");
  G().gModoJogo = "ia_tempo"; G().gJogadores = 2; G().gNome2 = "Ana Clara";
  set_board({"PAPAI NOEL", "ÁRVORE"}, "PAPAI NOEL", 5);
  enter_letter_room(h, "responder_rapido");
  confereLetra("e");
  h.step(3);
  h.engine().screenshot("/tmp/l/rapido.png");
  G().gModoJogo = "tempo"; G().gJogadores = 1; G().gVidas = 1; G().gTempo = 187;
  set_board({"LEÃO", "JACARÉ", "MACACO"}, "ANIMAL", 1);
  G().gListaLetrasUsadas.add("o"); G().gListaLetrasUsadas.add("z");
  enter_letter_room(h, "responder");
  h.step(3);
  h.engine().screenshot("/tmp/l/tempo.png");
  G().gModoJogo = "classico"; G().gJogadores = 2;
  set_board({"CASA AZUL", "BOLA", "SOL"}, "CASA", 1);
  // These six letters spell all of BOLA and SOL and leave only the Z and U of CASA AZUL.
  for (auto l : {"c","a","s","b","o","l"}) { G().gEsperarSom=0; G().gLetraWaiting=""; confereLetra(l);}  // off-room: just fills lists
  enter_letter_room(h, "responder_offline");
  h.step(2);
  h.engine().screenshot("/tmp/l/offer.png");
  h.tap_entity("obj_btn_responder");
  h.step(2);
  h.engine().screenshot("/tmp/l/answerall.png");
}
