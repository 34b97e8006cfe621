/*
 * Builds JSON text for strings, numbers and arrays; JsonObject::add hands these finished values to
 * put().
 */
#include "platform/json.h"

#include <cmath>
#include <cstdio>

namespace velmora {

std::string json_quote(const std::string& s) {
  std::string o = "\"";
  // Unsigned, since with a signed char the UTF-8 bytes above 0x7F would be negative and pass for
  // control characters.
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        o += "\\\"";
        break;
      case '\\':
        o += "\\\\";
        break;
      case '\n':
        o += "\\n";
        break;
      case '\r':
        o += "\\r";
        break;
      case '\t':
        o += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          o += b;
        } else {
          o += char(c);
        }
    }
  }
  // Invalid UTF-8 would make the line unreadable; such bytes are rare and replaced.
  std::string clean;
  for (std::size_t i = 0; i < o.size();) {
    unsigned char c = static_cast<unsigned char>(o[i]);
    // The lead byte gives the length of the sequence, 0 for a stray continuation byte. In E2 82
    // 41, E2 asks for three bytes but 41 is no continuation, so E2 and then 82 are each replaced
    // and the A stays.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool ok = len > 0 && i + len <= o.size();
    for (int k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(o[i + k]) >> 6) == 2;
    if (ok) {
      clean.append(o, i, len);
      i += len;
    } else {
      clean += "\\ufffd";
      ++i;
    }
  }
  return clean + "\"";
}

std::string json_number(double d) {
  // JSON has no form for NaN or infinity.
  if (!std::isfinite(d)) return "null";
  return number_to_string(d);
}

void JsonObject::add(const std::string& key, const DsList& l) {
  std::string a = "[";
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i) a += ", ";
    a += l.items[i].is_string() ? json_quote(l.items[i].str()) : json_number(l.items[i].num());
  }
  put(key, a + "]");
}

void JsonObject::add(const std::string& key, const std::vector<double>& l) {
  std::string a = "[";
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i) a += ", ";
    a += json_number(l[i]);
  }
  put(key, a + "]");
}

}  // namespace velmora
