/*
 * Turns numbers into text and back, and implements the list operations, including saving a list as
 * one line and restoring it. Saving relies on number_to_string choosing digits that read back as
 * the same number, and on escaping the characters that reading treats specially.
 */
#include "platform/ds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/random.h"

namespace velmora {

std::string number_to_string(double d) {
  if (std::isnan(d)) return "0";
  if (d == std::floor(d) && std::fabs(d) < 1e15) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", d);
    // Negative zero prints as "-0", so it is turned into plain "0".
    return b[0] == '-' && b[1] == '0' && b[2] == 0 ? "0" : b;
  }
  char b[40];
  // Tries more digits until the text reads back as exactly d, so 0.1 stays "0.1" and 1234567.5
  // stops at 8 digits. Seventeen are enough for any finite double.
  for (int prec = 6; prec <= 17; ++prec) {
    std::snprintf(b, sizeof b, "%.*g", prec, d);
    if (std::strtod(b, nullptr) == d) break;
  }
  return b;
}

double Value::num() const {
  if (!is_str_) return d_;
  const std::string& s = s_;
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  // Trailing text is ignored: "12abc" gives 12, "abc" gives 0.
  return end == s.c_str() ? 0.0 : d;
}

std::string Value::str() const { return is_str_ ? s_ : number_to_string(d_); }

// Finds the first match, and kind counts: the number 1 doesn't match the text "1".
long DsList::find_index(const Value& v) const {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == v) return long(i);
  return -1;
}

void DsList::insert(std::size_t i, Value v) {
  // An index past the end appends.
  if (i > items.size()) i = items.size();
  items.insert(items.begin() + long(i), std::move(v));
}

// Each pass swaps one of the first i entries into the last of those places, which later passes
// leave alone.
void DsList::shuffle() {
  for (std::size_t i = items.size(); i > 1; --i) {
    std::size_t j = std::size_t(irandom_range(0, long(i) - 1));
    std::swap(items[i - 1], items[j]);
  }
}

// Form: entries joined by ";", each "n:<number>" or "s:<text>" with "%", ";"
// and control bytes percent-encoded. The text never holds a line break.
std::string DsList::write() const {
  std::string o;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) o += ';';
    if (items[i].is_number()) {
      o += "n:" + number_to_string(items[i].num());
    } else {
      o += "s:";
      // Unsigned, so bytes of 0x80 and up don't turn negative and pass the control-byte test.
      for (unsigned char c : items[i].str()) {
        if (c == '%' || c == ';' || c < 0x20 || c == 0x7F) {
          char b[4];
          std::snprintf(b, sizeof b, "%%%02X", c);
          o += b;
        } else {
          o += char(c);
        }
      }
    }
  }
  return o;
}

static int hexval(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool DsList::read(const std::string& text) {
  // Entries gather here and replace the list only once the whole text has parsed, so a failure
  // leaves it untouched.
  std::vector<Value> out;
  if (!text.empty()) {
    std::size_t p = 0;
    while (true) {
      std::size_t q = text.find(';', p);
      std::string e = text.substr(p, q == std::string::npos ? std::string::npos : q - p);
      if (e.size() < 2 || e[1] != ':') return false;
      std::string body = e.substr(2);
      if (e[0] == 'n') {
        char* end = nullptr;
        double d = std::strtod(body.c_str(), &end);
        // Rejects trailing characters, and numbers that overflow to infinity.
        if (body.empty() || *end != 0 || !std::isfinite(d)) return false;
        out.emplace_back(d);
      } else if (e[0] == 's') {
        std::string s;
        for (std::size_t k = 0; k < body.size(); ++k) {
          if (body[k] == '%') {
            // Both hex digits must be present: "%4" fails, "%41" gives "A".
            if (k + 2 >= body.size()) return false;
            int a = hexval(body[k + 1]), b = hexval(body[k + 2]);
            if (a < 0 || b < 0) return false;
            s += char(a * 16 + b);
            k += 2;
          } else {
            s += body[k];
          }
        }
        out.emplace_back(std::move(s));
      } else {
        return false;
      }
      if (q == std::string::npos) break;
      // After a final ";" the next entry is empty and fails the size test above.
      p = q + 1;
    }
  }
  items = std::move(out);
  return true;
}

}  // namespace velmora
