#pragma once
// The game-show look: palette and reusable painters, so every screen's
// sprites come out as one family. Painters draw into a Canvas; the
// register_* helpers make a whole SpriteDef in one line.
#include <string>

#include "platform/canvas.h"
#include "platform/color.h"

namespace velmora {

class Renderer;

namespace pal {
constexpr Color stage_dark = make_color_rgb(0x1A, 0x10, 0x33);  // also every outline
constexpr Color stage_violet = make_color_rgb(0x3B, 0x1E, 0x8C);
constexpr Color stage_blue = make_color_rgb(0x1F, 0x4F, 0xD1);
constexpr Color gold = make_color_rgb(0xFF, 0xC9, 0x28);
constexpr Color gold_shade = make_color_rgb(0xE5, 0x9A, 0x00);
constexpr Color orange = make_color_rgb(0xFF, 0x8A, 0x00);
constexpr Color red = make_color_rgb(0xE5, 0x39, 0x35);
constexpr Color green = make_color_rgb(0x2E, 0xBD, 0x59);
constexpr Color cyan = make_color_rgb(0x21, 0xC7, 0xE8);
constexpr Color cell = make_color_rgb(0xFF, 0xFF, 0xFF);
constexpr Color cell_bevel = make_color_rgb(0xC9, 0xCE, 0xD6);
constexpr Color key_used = make_color_rgb(0x9A, 0xA0, 0xA8);
constexpr Color key_used_bg = make_color_rgb(0x5B, 0x61, 0x70);
constexpr Color text_outline = stage_dark;
}  // namespace pal

// Tones of a colour: k > 0 towards white, k < 0 towards black (-1..1).
Color shade(Color c, double k);

enum class Dir { right, left, up, down };

// Painters, each filling the box (x, y, w, h) of the canvas.
// state 0 normal, 1 pressed (darker, flatter), 2 disabled (greyed, flat).
void paint_button(Canvas& c, double x, double y, double w, double h, Color base,
                  const std::string& label, int state = 0);
void paint_panel(Canvas& c, double x, double y, double w, double h, Color base,
                 bool gold_trim = false);
void paint_cell(Canvas& c, double x, double y, double w, double h, bool green = false);
void paint_coin(Canvas& c, double cx, double cy, double r, bool dollar = false, double squash = 1);
void paint_star(Canvas& c, double cx, double cy, double r, Color fill = pal::gold,
                Color edge = pal::gold_shade);
void paint_arrow(Canvas& c, double x, double y, double w, double h, Dir d, Color fill);
void paint_starburst(Canvas& c, double cx, double cy, double r, int rays, Color a, Color b);
// The studio: violet-to-blue radial gradient, soft rays from the top centre,
// a darker floor band from floor_y down (no band when floor_y <= 0).
void paint_stage(Canvas& c, double floor_y = 0);
// The show's host: tuxedo, bow tie, microphone in his right hand; the other
// hand waves up, hangs at his side or points to his left (the viewer's
// right). Drawn with his feet at (cx, foot_y), 270 px tall at scale 1.
enum class HostPose { waves, stands, points };
void paint_host(Canvas& c, double cx, double foot_y, double scale, HostPose pose);
// Upper-case label, white with the dark outline, fitted to max_width.
void paint_label(Canvas& c, double cx, double cy, const std::string& text, int size,
                 double max_width = -1, Color color = c_white);
// The size paint_label paints the text at: `size`, or less to fit max_width.
int label_size(const std::string& text, int size, double max_width);

// One-line sprite definitions (origin at the top left unless given).
// Button frames: 0 normal, 1 pressed (and 2 disabled when frames is 3).
void register_button_sprite(const std::string& name, int w, int h, const std::string& label,
                            Color color, int frames = 2);
void register_panel_sprite(const std::string& name, int w, int h, Color color,
                           bool gold_trim = false);
// Frame 0 white, frame 1 green with glow.
void register_cell_sprite(const std::string& name, int w, int h);
// Origin at the centre; with frames > 1 the coin turns (a spin loop).
void register_coin_sprite(const std::string& name, int size, int frames = 1, bool dollar = false);
void register_star_sprite(const std::string& name, int size, Color fill = pal::gold);
void register_arrow_sprite(const std::string& name, int w, int h, Dir d, Color fill = pal::gold);
void register_starburst_sprite(const std::string& name, int w, int h, Color a = pal::stage_violet,
                               Color b = pal::stage_blue);
// The stage as a sprite of the room's size ("spr_fundo_palco", and
// "spr_fundo_palco_chao" with the floor band at 75 % of the height).
void register_stage_sprites(int w = 1366, int h = 768);
// Background painters for RoomDef::paint_background.
void draw_stage_background(Renderer& r);
void draw_stage_background_floor(Renderer& r);

}  // namespace velmora
