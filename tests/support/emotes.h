#pragma once
// Emote scenes for tests: a booted game in the menu, the opponent's avatar
// from a record, one part's own drawing, and what a strip paints where.
#include <optional>
#include <string>
#include <vector>

#include "emotes/engine.h"
#include "tests/support/harness.h"

namespace velmora::test {

// A booted game in the menu, its rate-us prompt answered.
void enter_menu_for_emotes(Harness& h);
// The opponent's avatar reading a record of a sex (the lobby's form, with
// the sex appended); an empty record is a fresh one. Accessory numbers, when
// given, go into the record's five accessory fields.
void add_opponent(Harness& h, bool menina, const std::vector<int>& acessorios = {});
// A part by its player kind name on a side.
ParteEmote* emote_part(Harness& h, const std::string& nome, Lado lado = Lado::jogador);
// Whether any part of a side is on the screen.
bool emote_parts_on(Harness& h, Lado lado);
// Arms the side's avatar's timer 1 (the emote's end) and steps past it.
void end_emote_by_avatar(Harness& h, Lado lado);
// What one entity's own draw handler draws.
std::vector<DrawCall> draw_calls_of(Harness& h, Entity& e);
// The calls of one image among them.
std::vector<DrawCall> calls_of(const std::vector<DrawCall>& calls, const std::string& sprite);
// The alpha (0..255) an image frame paints at a point given in avatar pixels
// from where the image is drawn at the avatar's usual scale (0.46).
int strip_alpha_at(const std::string& sprite, int frame, double x, double y);
// The colour and alpha an image frame paints there, in the same terms.
struct StripPixel {
  Color color = c_black;
  int alpha = 0;
};
StripPixel strip_pixel_at(const std::string& sprite, int frame, double x, double y);
// The box round what an image frame paints, in the same terms; nothing painted: none.
struct StripBox {
  double x0, y0, x1, y1;
};
std::optional<StripBox> strip_box(const std::string& sprite, int frame);
// The top edge of what an image frame paints along one column (avatar pixels
// from where it is drawn at the avatar's usual scale); nothing there: none.
std::optional<double> strip_top_at(const std::string& sprite, int frame, double x);
// The menu with one side ready for an emote: the player's avatar loaded as a
// sex, or the opponent's from a fresh record of it; a set worn by that side
// when `traje` names one.
void side_ready(Harness& h, bool adversario, bool menina, const std::string& traje = "");

}  // namespace velmora::test
