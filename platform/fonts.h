#pragma once
// Font registry: font_* names map to a TrueType face and a pixel size.
// Metrics need no display (only SDL_ttf), so tests and --headless measure
// text exactly as the window draws it.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace velmora {

// Where the DejaVu faces live (fonts-dejavu).
std::string font_dir();
// A DejaVu file by its file name ("DejaVuSans-Bold.ttf"), with font_dir() prepended.
std::string font_file(const std::string& file);

void font_register(const std::string& name, const std::string& ttf_path, int pixel_size);
bool font_exists(const std::string& name);
int font_size(
    const std::string& name);  // the registered pixel size (the default face's when unknown)
// The face of a name, opened on first use; an unknown name or a file that
// does not open falls back to the default face "font_padrao". Null only when
// no face opens at all (then metrics are estimated).
TTF_Font* font_get(const std::string& name);
// A face by file and size, shared (labels painted into sprites use it).
TTF_Font* font_face(const std::string& ttf_path, int pixel_size);
int font_line_height(const std::string& name);
// Closes every face (before TTF_Quit); faces reopen on next use.
void fonts_close_all();

}  // namespace velmora
