#pragma once
// The screens around the rounds: menu, set-up, results.
#include <string>
#include <vector>

#include "startup/named_room.h"
#include "startup/text.h"

namespace velmora {

void register_shell();
// parcial, game_over_offline, pre_game_over (registered after register_shell).
void register_results();
// The look of a screen still to be built (startup/named_room.h): its name,
// a home button, and the back key to the menu.
NamedRoomLook named_room_look();

// The back key's fixed screen order: each screen and the screen the key leads
// to from it. kBackEnds ends the program; kBackIgnored keeps the screen (a
// match is running there, or the screen leads on by itself).
inline constexpr const char* kBackEnds = "<fim>";
inline constexpr const char* kBackIgnored = "";
struct BackRow {
  const char* screen;
  const char* to;
};
const std::vector<BackRow>& back_table();
// Where the back key leads from `screen`: a screen, kBackEnds or kBackIgnored.
// A named room that the table does not list goes to the menu.
std::string back_target(const std::string& screen);
// Acts on the back key for the current screen.
void back_key();

// The theme tiles in the order the theme screen creates them.
struct ThemeTile {
  int tema;
  const char* nome;
  int figura;  // the tile's picture spr_tema_<figura>
};
const std::vector<ThemeTile>& theme_tiles();

}  // namespace velmora
