#pragma once
// Text counted in characters (code points), not bytes: board cells, masked
// answers and name lengths all rely on it.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

std::vector<char32_t> utf8_decode(std::string_view s);  // invalid bytes become U+FFFD
std::string utf8_encode(char32_t c);
std::string utf8_encode(const std::vector<char32_t>& cs);
bool utf8_valid(std::string_view s);

std::size_t string_length(std::string_view s);                  // characters
std::string string_char_at(std::string_view s, std::size_t i);  // 0-based; "" past the end
std::string string_copy(std::string_view s, std::size_t from, std::size_t count);  // 0-based
std::string string_replace_char_at(std::string_view s, std::size_t i, std::string_view with);
std::string string_replace_all(std::string_view s, std::string_view what, std::string_view with);
long string_pos(std::string_view needle, std::string_view hay);  // character index or -1
std::string string_upper_ascii(std::string_view s);
std::string string_lower_ascii(std::string_view s);

}  // namespace velmora
