/*
 * Registers rooms built from one shared look and remembers their names. Each room copies the look
 * in force when it is registered, so a later change of look leaves it as it was.
 */
#include "startup/named_room.h"

#include <set>

namespace velmora {

namespace {
// Built on first use, so start-up order does not matter.
std::set<std::string>& named_rooms() {
  static std::set<std::string> s;
  return s;
}
NamedRoomLook& look() {
  static NamedRoomLook l;
  return l;
}
}  // namespace

void set_named_room_look(NamedRoomLook l) { look() = std::move(l); }

bool is_named_room(const std::string& name) { return named_rooms().count(name) != 0; }

void register_named_room(const std::string& name) {
  if (rt().room_exists(name)) return;
  RoomDef r;
  r.name = name;
  r.paint_background = look().paint_background;
  r.layout = look().layout;
  rt().room_register(r);
  named_rooms().insert(name);
}

}  // namespace velmora
