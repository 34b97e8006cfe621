#pragma once
// The platform's own access to the TrueType faces behind platform/fonts.h
// (for the renderers and the canvas); the game measures through fonts.h.
#include <cstddef>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace velmora {
// The face of a name, opened on first use; an unknown name or a file that
// does not open falls back to the default face "font_padrao". Null only when
// no face opens at all (then metrics are estimated).
TTF_Font* font_get(const std::string& name);
// A face by file and size, shared (labels painted into sprites use it). Valid
// until the next face is asked for: only so many stay open, the ones used
// longest ago closed first.
TTF_Font* font_face(const std::string& ttf_path, int pixel_size);
inline constexpr std::size_t kFontFacesOpen = 20;
std::size_t font_faces_open();
}  // namespace velmora
