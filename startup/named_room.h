#pragma once
// Screens still to be built: a named room that shows its name and leads back
// to the menu. Any subsystem may ask for one where it leads to a screen that
// does not exist yet; the look (what the room places) is set once by the
// composition root, so this helper sits below every subsystem that uses it.
#include <functional>
#include <string>
#include <vector>

#include "platform/renderer.h"
#include "platform/runtime.h"

namespace velmora {

struct NamedRoomLook {
  std::vector<Placement> layout;
  std::function<void(Renderer&)> paint_background;
};
// The look of every named room registered from now on.
void set_named_room_look(NamedRoomLook look);

// Registers `name` as a named room; does nothing when a room of that name
// exists already, so a screen registered later replaces it (room_register).
void register_named_room(const std::string& name);
bool is_named_room(const std::string& name);

}  // namespace velmora
