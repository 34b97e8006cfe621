#pragma once
// Font registry: font_* names map to a TrueType face and a pixel size.
// Metrics need no display (only SDL_ttf), so tests and --headless measure
// text exactly as the window draws it.
#include <mutex>
#include <string>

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
// Every use of a face holds this lock: sprites are also painted, labels and
// all, on the painter thread (platform/sprite_cache.h).
std::recursive_mutex& font_mutex();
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

// A face's measures in pixels at its registered size: the baseline lies
// `ascent` below a text's top, `descent` (positive) below the baseline;
// `cap_height` is the height of a capital above the baseline. An unknown name
// measures as the default face "font_padrao"; without any face the measures
// are estimated from the size.
struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int line_height = 0;
  int cap_height = 0;
};
FontMetrics font_metrics(const std::string& name);
// False when the face has no glyph for the character (or no face opens).
bool font_has_glyph(const std::string& name, char32_t c);
// Closes every face (before TTF_Quit); faces reopen on next use.
void fonts_close_all();

}  // namespace velmora
