/*
 * Draws five room setups with the software renderer and saves a PNG of each under /tmp. Every
 * setup gets its own harness, and its globals are filled in before the room is entered.
 */
#include <gtest/gtest.h>
#include "startup/globals.h"
#include "tests/support/harness.h"
#include "platform/sdl_renderer.h"
using namespace velmora;
TEST(Shots, Rooms) {
  Engine::software_renderer_factory = [](int w, int h) { return make_software_renderer(w, h); };
  struct C { const char* room; int players; const char* mode; double angle; const char* file; };
  C cs[] = {{"jogo1", 1, "classico", 0, "/tmp/w_jogo1_1.png"}, {"jogo1", 2, "ia", 50, "/tmp/w_jogo1_2.png"},
            {"jogo", 4, "classico", 120, "/tmp/w_jogo_4.png"}, {"jogo_online", 2, "ia", 200, "/tmp/w_online.png"},
            {"jogo", 2, "classico", 300, "/tmp/w_jogo_2.png"}};
  for (auto& c : cs) {
    velmora::test::Harness h;
    G().gJogadores = c.players; G().gModoJogo = c.mode; G().gVidas = 2; G().gSortea = 0;
    G().gNome2 = "Computador";
    h.runtime().room_goto(c.room); h.step(100);
    // Turned after the 100 steps, so they cannot move it again; a room without the wheel is still
    // captured.
    if (auto* e = h.runtime().find("obj_roda")) e->image_angle = c.angle;
    h.engine().screenshot(c.file);
  }
}
