#include "startup/game.h"

namespace velmora {

namespace {
class obj_titulo : public Entity {
  VELMORA_KIND(obj_titulo, Entity)
  void step() override {
    if (rt().input.back_pressed) rt().room_goto("fim");
  }
};
}  // namespace

GameHooks game_hooks() {
  GameHooks h;
  h.register_game = [] {
    Runtime::register_kind<obj_titulo>();
    RoomDef r;
    r.name = "titulo";
    r.layout = {{"obj_titulo", 0, 0, nullptr}};
    rt().room_register(r);
    RoomDef f;
    f.name = "fim";
    rt().room_register(f);
  };
  h.first_room = "titulo";
  return h;
}

}  // namespace velmora
