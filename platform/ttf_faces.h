#pragma once
// The platform's own access to the TrueType faces behind platform/fonts.h
// (for the renderers and the canvas); the game measures through fonts.h.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace velmora {
// The face of a name, opened on first use; an unknown name or a file that
// does not open falls back to the default face "font_padrao". Null only when
// no face opens at all (then metrics are estimated).
TTF_Font* font_get(const std::string& name);
// A face by file and size, shared (labels painted into sprites use it).
TTF_Font* font_face(const std::string& ttf_path, int pixel_size);
}  // namespace velmora
