/*
 * Holds the one Globals instance, built on the first G() call, and dumps it by expanding the
 * VELMORA_GLOBALS table.
 */
#include "startup/globals.h"

namespace velmora {

Globals& G() {
  static Globals g;
  return g;
}

void dump_globals(JsonObject& o) {
  Globals& g = G();
#define VELMORA_N(name, init) o.add(#name, g.name);
#define VELMORA_S(name, init) o.add(#name, g.name);
#define VELMORA_L(name) o.add(#name, g.name);
  VELMORA_GLOBALS(VELMORA_N, VELMORA_S, VELMORA_L)
#undef VELMORA_N
#undef VELMORA_S
#undef VELMORA_L
}

}  // namespace velmora
