/*
 * Puts sound and room into a known state for a test, stopping playing audio when sound is off and
 * stepping the entry's frame.
 */
#include "tests/round_clocks/support.h"

#include "platform/sound.h"
#include "platform/utf8.h"
#include "round/match.h"

namespace velmora::test {

void set_sound(bool on) {
  Globals& g = G();
  g.gSom = g.gMusica = g.gEsperarSom = on ? 1 : 0;
  if (!on) audio_stop_all();
}

void enter(Harness& h, const std::string& room) {
  G().gLetraWaiting = "";
  G().gLiberaToque = 1;
  h.runtime().room_goto(room);
  h.step();
}

}  // namespace velmora::test
