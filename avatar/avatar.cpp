#include "avatar/avatar.h"

#include "avatar/costume_panel.h"
#include "avatar/editor.h"
#include "avatar/figure_kit.h"
#include "avatar/personagem.h"
#include "platform/runtime.h"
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
// left of the host in the wheel rooms, and in the duel each side at the right
// end of its own box.
struct Lugar {
  const char* room;
  const char* kind;
  double x, y;
};
const Lugar kLugares[] = {
    {rooms::menu, "obj_personagem", 885, 318},
    {rooms::jogo1, "obj_personagem", 440, 255},
    {rooms::jogo, "obj_personagem", 530, 250},
    {rooms::jogo_online, "obj_personagem", 300, 63},
    {rooms::jogo_online, "obj_personagem_adversario", 470, 318},
};

void place_avatars() {
  for (const Lugar& l : kLugares) {
    RoomDef* def = rt().room_def(l.room);
    if (!def) continue;
    def->layout.push_back(
        {l.kind, l.x, l.y, [](Entity& e) { e.image_xscale = e.image_yscale = 0.46; }});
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
