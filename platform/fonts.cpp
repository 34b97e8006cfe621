/*
 * Turns a font name into an open SDL_ttf face and measures or wraps text with it. A name leads to
 * a path, size and shift; path and size then lead to a cached face, opened on first use. When a
 * font's own face cannot open, the default's is tried, and without any face sizes are estimated
 * from the registered pixel size. Face use runs under one lock, while the name table is read and
 * written without taking it in font_register and font_size.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "platform/renderer.h"
#include "platform/ttf_faces.h"
#include "platform/utf8.h"

namespace velmora {

namespace {

constexpr const char* kDefault = "font_padrao";
constexpr int kDefaultSize = 28;

struct FontDef {
  std::string path;
  int size = kDefaultSize;
  int shift_x = 0, shift_y = 0;
};

// The default entry is put in on first use and nothing here erases entries, so the fallback
// lookups by kDefault always find one.
std::unordered_map<std::string, FontDef>& defs() {
  static std::unordered_map<std::string, FontDef> d = [] {
    std::unordered_map<std::string, FontDef> m;
    m[kDefault] = {font_file("DejaVuSans.ttf"), kDefaultSize};
    return m;
  }();
  return d;
}

struct Face {
  TTF_Font* font = nullptr;  // null: the file did not open (remembered, reported once)
  std::uint64_t used = 0;    // when it was last handed out
};
// Keyed by path and size, not by font name, so two names with the same file and size share one
// face.
std::map<std::pair<std::string, int>, Face>& faces() {
  static std::map<std::pair<std::string, int>, Face> f;
  return f;
}
// Labels are painted at many sizes (a label shrinks until it fits), and each
// size is a face of its own, about 200 KB with its glyph cache: beyond
// kFontFacesOpen the faces used longest ago are closed, and opened again when
// asked (the game's named fonts are twelve faces).
std::uint64_t g_face_tick = 0;

// Runs before a new face opens, so at the limit it makes room for exactly one. With three faces
// last used at ticks 5, 2 and 9, the one at 2 goes. Entries for failed files hold no face, so they
// neither count nor get evicted.
void close_oldest_face() {
  auto oldest = faces().end();
  std::size_t open = 0;
  for (auto it = faces().begin(); it != faces().end(); ++it) {
    if (!it->second.font) continue;
    ++open;
    if (oldest == faces().end() || it->second.used < oldest->second.used) oldest = it;
  }
  if (open < kFontFacesOpen || oldest == faces().end()) return;
  TTF_CloseFont(oldest->second.font);
  faces().erase(oldest);
}

bool ttf_ready() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "velmora: fonts unavailable: %s\n", TTF_GetError());
    return false;
  }
  return true;
}

}  // namespace

std::string font_dir() { return "/usr/share/fonts/truetype/dejavu"; }
std::string font_file(const std::string& file) { return font_dir() + "/" + file; }

void font_register(const std::string& name, const std::string& ttf_path, int pixel_size,
                   int shift_x, int shift_y) {
  // Registering a name again replaces its definition; a face already open for the old path stays
  // cached until it is evicted or all are closed.
  defs()[name] = {ttf_path, pixel_size > 0 ? pixel_size : kDefaultSize, shift_x, shift_y};
}
bool font_exists(const std::string& name) { return defs().count(name) > 0; }
int font_size(const std::string& name) {
  auto it = defs().find(name);
  if (it == defs().end()) it = defs().find(kDefault);
  return it->second.size;
}

// Recursive because the functions here nest: font_metrics holds it while calling font_get, which
// locks again and calls font_face, which locks once more.
std::recursive_mutex& font_mutex() {
  static std::recursive_mutex m;
  return m;
}

TTF_Font* font_face(const std::string& path, int size) {
  std::lock_guard<std::recursive_mutex> lock(font_mutex());
  auto key = std::make_pair(path, size);
  auto it = faces().find(key);
  if (it != faces().end()) {
    it->second.used = ++g_face_tick;
    return it->second.font;
  }
  // Every caller uses the face it was handed before it asks for another, so
  // the one closed here is never in use.
  close_oldest_face();
  TTF_Font* f = ttf_ready() ? TTF_OpenFont(path.c_str(), size) : nullptr;
  // When SDL_ttf itself failed to start, ttf_ready has already printed the reason.
  if (!f && TTF_WasInit())
    std::fprintf(stderr, "velmora: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
  faces()[key] = {f, ++g_face_tick};  // a failure is remembered too, so it is reported once
  return f;
}

std::size_t font_faces_open() {
  std::lock_guard<std::recursive_mutex> lock(font_mutex());
  return std::size_t(std::count_if(faces().begin(), faces().end(),
                                   [](const auto& kv) { return kv.second.font != nullptr; }));
}

// Tries the named font, then the default, then the stock file at the default's size; null only
// when all fail. The pointer can be closed by a later request that opens another face.
TTF_Font* font_get(const std::string& name) {
  std::lock_guard<std::recursive_mutex> lock(font_mutex());
  auto it = defs().find(name);
  if (it != defs().end())
    if (TTF_Font* f = font_face(it->second.path, it->second.size)) return f;
  const FontDef& d = defs()[kDefault];
  if (TTF_Font* f = font_face(d.path, d.size)) return f;
  // The default face's own file is gone: any DejaVu face at its size.
  return font_face(font_file("DejaVuSans.ttf"), d.size);
}

int font_line_height(const std::string& name) {
  std::lock_guard<std::recursive_mutex> lock(font_mutex());
  if (TTF_Font* f = font_get(name)) return TTF_FontHeight(f);
  return int(font_size(name) * 1.2);
}

int font_shift_x(const std::string& name) {
  auto it = defs().find(name);
  return it == defs().end() ? 0 : it->second.shift_x;
}
int font_shift_y(const std::string& name) {
  auto it = defs().find(name);
  return it == defs().end() ? 0 : it->second.shift_y;
}

bool font_glyph_box(const std::string& name, char32_t ch, GlyphBox& out) {
  std::lock_guard<std::recursive_mutex> lock(font_mutex());
  TTF_Font* f = font_get(name);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  if (!f || TTF_GlyphMetrics32(f, Uint32(ch), &minx, &maxx, &miny, &maxy, &adv) != 0) return false;
  // Lines are drawn with the baseline at the face's ascent below the top.
  const double asc = TTF_FontAscent(f), sx = font_shift_x(name), sy = font_shift_y(name);
  // Glyph metrics count upwards from the baseline, screen y downwards from the top. With ascent
  // 26, maxy 20, miny -5 and no shift, the box runs from y 6 to 31.
  out = {sx + minx, sy + asc - maxy, sx + maxx, sy + asc - miny};
  return true;
}

FontMetrics font_metrics(const std::string& name) {
  std::lock_guard<std::recursive_mutex> lock(font_mutex());
  FontMetrics m;
  if (TTF_Font* f = font_get(name)) {
    m.ascent = TTF_FontAscent(f);
    // SDL_ttf reports the descent as a negative offset from the baseline, so the sign is turned.
    m.descent = -TTF_FontDescent(f);
    m.line_height = TTF_FontHeight(f);
    int minx, maxx, miny, maxy, adv;
    m.cap_height = TTF_GlyphMetrics(f, 'H', &minx, &maxx, &miny, &maxy, &adv) == 0
                       ? maxy
                       : int(m.ascent * 0.72);
    return m;
  }
  // Estimates, cut to whole pixels: size 28 gives ascent 26, descent 6, line height 33 and
  // capitals 20.
  int size = font_size(name);
  m.ascent = int(size * 0.93);
  m.descent = int(size * 0.24);
  m.line_height = int(size * 1.2);
  m.cap_height = int(size * 0.73);
  return m;
}

// Asks whichever face font_get settles on, so an unknown name answers for the default face.
bool font_has_glyph(const std::string& name, char32_t c) {
  std::lock_guard<std::recursive_mutex> lock(font_mutex());
  TTF_Font* f = font_get(name);
  return f && TTF_GlyphIsProvided32(f, Uint32(c));
}

void fonts_close_all() {
  std::lock_guard<std::recursive_mutex> lock(font_mutex());
  for (auto& [k, f] : faces())
    if (f.font) TTF_CloseFont(f.font);
  // Drops the remembered failures as well, so a file that did not open gets another try. Pointers
  // handed out earlier are dead after this.
  faces().clear();
}

// --- text layout -----------------------------------------------------------

static double line_width(const std::string& font, const std::string& line);

double string_width(const std::string& font, const std::string& s) {
  // A width of -1 turns wrapping off; only explicit breaks split the text.
  return text_block_width(font, s, -1);
}

double string_height(const std::string& font, const std::string& s) {
  // Empty text still counts as one line, so its height is one line height, not zero.
  return double(font_line_height(font)) * double(text_lines(font, s, -1).size());
}

static double line_width(const std::string& font, const std::string& line) {
  if (line.empty()) return 0;
  std::lock_guard<std::recursive_mutex> lock(font_mutex());
  if (TTF_Font* f = font_get(font)) {
    int w = 0;
    TTF_SizeUTF8(f, line.c_str(), &w, nullptr);
    return w;
  }
  return string_length(line) * font_size(font) * 0.55;
}

std::vector<std::string> text_lines(const std::string& font, const std::string& s, double width) {
  // Paragraphs: '#' breaks a line ("\#" is a literal '#'), so does a newline.
  std::vector<std::string> paras(1);
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    // A backslash before anything else stays in the text. Carriage returns are dropped below, so
    // "\r\n" makes one break.
    if (c == '\\' && i + 1 < s.size() && s[i + 1] == '#') {
      paras.back() += '#';
      ++i;
    } else if (c == '#' || c == '\n') {
      paras.emplace_back();
    } else if (c != '\r') {
      paras.back() += c;
    }
  }
  if (width <= 0) return paras;

  std::vector<std::string> out;
  for (auto& p : paras) {
    std::string line;
    bool first = true;
    std::size_t start = 0;
    // The <= lets an empty paragraph, or one ending in a space, yield a last empty word, so blank
    // lines and trailing spaces survive.
    while (start <= p.size()) {
      std::size_t sp = p.find(' ', start);
      std::string word = p.substr(start, sp == std::string::npos ? std::string::npos : sp - start);
      // A flag rather than a test for an empty line, so a leading space is kept: " a" gives an
      // empty word, then " a".
      if (first) {
        line = word;
        first = false;
      } else {
        std::string cand = line + " " + word;
        // A word wider than the width alone keeps its own line, unbroken.
        if (!line.empty() && line_width(font, cand) > width) {
          out.push_back(line);
          line = word;
        } else {
          line = cand;
        }
      }
      if (sp == std::string::npos) break;
      start = sp + 1;
    }
    out.push_back(line);
  }
  return out;
}

// The result can exceed the given width when a single word is wider than it.
double text_block_width(const std::string& font, const std::string& s, double width) {
  double w = 0;
  for (auto& l : text_lines(font, s, width)) w = std::max(w, line_width(font, l));
  return w;
}

double text_block_height(const std::string& font, const std::string& s, double sep, double width) {
  // Only a negative sep selects the font's line height; zero is taken literally and gives a height
  // of zero.
  double lh = sep < 0 ? font_line_height(font) : sep;
  return lh * double(text_lines(font, s, width).size());
}

}  // namespace velmora
