#include "avatar/avatar.h"

#include <string>

#include "avatar/costume_panel.h"
#include "avatar/editor.h"
#include "avatar/figure_kit.h"
#include "avatar/personagem.h"
#include "platform/runtime.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora {

AvatarHooks& avatar_hooks() {
  static AvatarHooks h;
  return h;
}

void personagemNeutro(const std::string& lado) {
  if (avatar_hooks().personagem_neutro) avatar_hooks().personagem_neutro(lado);
}

namespace {

// Where the avatars stand on the screens that place them: beside the menu's
// buttons (far enough left that the waving hand keeps off the mascot box),
// left of the host in the wheel rooms, and in the duel each side right of its
// own plate, between the plate and the turn arrow.
struct Lugar {
  const char* room;
  const char* kind;
  double x, y;
};
const Lugar kLugares[] = {
    {rooms::menu, "obj_personagem", 885, 318},
    {rooms::jogo1, "obj_personagem", 440, 255},
    {rooms::jogo, "obj_personagem", 530, 250},
    {rooms::jogo_online, "obj_personagem", 482, 0},
    {rooms::jogo_online, "obj_personagem_adversario", 482, 330},
};

// With two players the second player's box fills the place beside the first
// box, so the avatar steps down to the floor where the host stood (the host
// moves over to the mascot).
constexpr double kJogo1DuplaX = 620, kJogo1DuplaY = 430;

void place_avatars() {
  for (const Lugar& l : kLugares) {
    RoomDef* def = rt().room_def(l.room);
    if (!def) continue;
    const bool jogo1 = std::string(l.room) == rooms::jogo1;
    def->layout.push_back({l.kind, l.x, l.y, [jogo1](Entity& e) {
                             e.image_xscale = e.image_yscale = 0.46;
                             if (jogo1 && G().gJogadores == 2) {
                               e.x = kJogo1DuplaX;
                               e.y = kJogo1DuplaY;
                             }
                           }});
  }
}

}  // namespace

void register_avatar() {
  register_figure_kit();
  register_avatar_entities();
  place_avatars();
  register_editor();
  register_costume_panel();
}

}  // namespace velmora
