/*
 * Converts between UTF-8 bytes and code points and builds character-indexed string operations on
 * that. Functions that pick or replace by index decode the whole string, work on the code points
 * and encode again, so malformed bytes come back as U+FFFD. Search, replace-all and ASCII case
 * changes work on the bytes directly.
 */
#include "platform/utf8.h"

namespace velmora {

std::vector<char32_t> utf8_decode(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // Checking the length first keeps s[i + k] below in range.
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips only the lead byte, so a good character right after it is still found: E2 82 41
      // gives U+FFFD twice, then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string utf8_encode(char32_t c) {
  std::string o;
  if (c < 0x80)
    o += char(c);
  else if (c < 0x800) {
    o += char(0xC0 | (c >> 6));
    o += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC splits into 2, 2 and 0x2C, giving E2 82 AC.
    o += char(0xE0 | (c >> 12));
    o += char(0x80 | ((c >> 6) & 0x3F));
    o += char(0x80 | (c & 0x3F));
  } else {
    o += char(0xF0 | (c >> 18));
    o += char(0x80 | ((c >> 12) & 0x3F));
    o += char(0x80 | ((c >> 6) & 0x3F));
    o += char(0x80 | (c & 0x3F));
  }
  return o;
}

std::string utf8_encode(const std::vector<char32_t>& cs) {
  std::string o;
  for (char32_t c : cs) o += utf8_encode(c);
  return o;
}

// Applies the same length and continuation tests as utf8_decode, so accepted text decodes without
// substitutions.
bool utf8_valid(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    for (int k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += len;
  }
  return true;
}

std::size_t string_length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c >> 6) != 2) ++n;
  return n;
}

std::string string_char_at(std::string_view s, std::size_t i) {
  auto cs = utf8_decode(s);
  return i < cs.size() ? utf8_encode(cs[i]) : std::string();
}

std::string string_copy(std::string_view s, std::size_t from, std::size_t count) {
  auto cs = utf8_decode(s);
  std::string o;
  for (std::size_t k = from; k < cs.size() && k < from + count; ++k) o += utf8_encode(cs[k]);
  return o;
}

std::string string_replace_char_at(std::string_view s, std::size_t i, std::string_view with) {
  auto cs = utf8_decode(s);
  std::string o;
  // An index past the end replaces nothing, and an empty `with` deletes the character.
  for (std::size_t k = 0; k < cs.size(); ++k) o += k == i ? std::string(with) : utf8_encode(cs[k]);
  return o;
}

std::string string_replace_all(std::string_view s, std::string_view what, std::string_view with) {
  // An empty pattern would match at p forever without advancing.
  if (what.empty()) return std::string(s);
  std::string o;
  std::size_t p = 0;
  while (true) {
    std::size_t q = s.find(what, p);
    if (q == std::string_view::npos) {
      o.append(s.substr(p));
      break;
    }
    o.append(s.substr(p, q - p));
    o.append(with);
    // Resumes after the match, so inserted text isn't searched again: "a" to "aa" turns "aa" into
    // "aaaa".
    p = q + what.size();
  }
  return o;
}

long string_pos(std::string_view needle, std::string_view hay) {
  std::size_t b = hay.find(needle);
  if (b == std::string_view::npos) return -1;
  // Turns the byte offset into a character index: "b" in "éb" is at byte 2 but character 1.
  return static_cast<long>(string_length(hay.substr(0, b)));
}

std::string string_upper_ascii(std::string_view s) {
  // Bytes of multi-byte characters lie outside 'a' to 'z', so they pass through unchanged.
  std::string o(s);
  for (char& c : o)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return o;
}

std::string string_lower_ascii(std::string_view s) {
  std::string o(s);
  for (char& c : o)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return o;
}

}  // namespace velmora
