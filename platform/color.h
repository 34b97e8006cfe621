#pragma once
#include <cstdint>

namespace velmora {
// Colours are 24-bit numbers with blue in the top byte (0xBBGGRR), as the
// game's palette stores them.
using Color = std::uint32_t;
constexpr Color make_color_rgb(int r, int g, int b) {
  return Color((b & 255) << 16 | (g & 255) << 8 | (r & 255));
}
constexpr int color_r(Color c) { return int(c & 255); }
constexpr int color_g(Color c) { return int(c >> 8 & 255); }
constexpr int color_b(Color c) { return int(c >> 16 & 255); }
constexpr Color c_white = 0xFFFFFF;
constexpr Color c_black = 0x000000;
constexpr Color c_red = make_color_rgb(255, 0, 0);
constexpr Color c_yellow = make_color_rgb(255, 255, 0);
constexpr Color c_green = make_color_rgb(0, 128, 0);
constexpr Color c_gray = make_color_rgb(128, 128, 128);
}  // namespace velmora
