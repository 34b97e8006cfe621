#pragma once
// Font registry: font_* names map to a TrueType face and a pixel size.
// Metrics need no display (only SDL_ttf), so tests and --headless measure
// text exactly as the window draws it.
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace velmora {

// Where the DejaVu faces live (fonts-dejavu).
std::string font_dir();
// A DejaVu file by its file name ("DejaVuSans-Bold.ttf"), with font_dir() prepended.
std::string font_file(const std::string& file);

// `shift_x`, `shift_y`: where the face draws its lines relative to the text
// point, in pixels (a face for one letter can sit where its neighbours do).
void font_register(const std::string& name, const std::string& ttf_path, int pixel_size,
                   int shift_x = 0, int shift_y = 0);
bool font_exists(const std::string& name);
int font_size(
    const std::string& name);  // the registered pixel size (the default face's when unknown)
// The face of a name, opened on first use; an unknown name or a file that
// does not open falls back to the default face "font_padrao". Null only when
// no face opens at all (then metrics are estimated).
TTF_Font* font_get(const std::string& name);
// Every use of a face holds this lock: sprites are also painted, labels and
// all, on the painter thread (platform/sprite_cache.h).
std::recursive_mutex& font_mutex();
// A face by file and size, shared (labels painted into sprites use it).
TTF_Font* font_face(const std::string& ttf_path, int pixel_size);
int font_line_height(const std::string& name);
// The face's line shift (see font_register).
int font_shift_x(const std::string& name);
int font_shift_y(const std::string& name);

// The ink box of one character drawn left and top aligned at (0, 0), shift
// included: what a player sees of it. False when no face opens.
struct GlyphBox {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
bool font_glyph_box(const std::string& name, char32_t ch, GlyphBox& out);
// Closes every face (before TTF_Quit); faces reopen on next use.
void fonts_close_all();

}  // namespace velmora
