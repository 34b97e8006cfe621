#include "platform/date.h"

#include <charconv>
#include <ctime>

namespace velmora {
static std::optional<Date>& fixed() {
  static std::optional<Date> f;
  return f;
}
void date_set_fixed(std::optional<Date> d) { fixed() = d; }
Date date_today() {
  if (fixed()) return *fixed();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return Date{tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900};
}
bool date_parse(const char* text, Date& out) {
  // Three whole numbers in decimal and nothing else: a number too large for
  // an int must not wrap round into another day.
  int v[3] = {0, 0, 0};
  const char* p = text;
  for (int k = 0; k < 3; ++k) {
    const char* end = p;
    while (*end >= '0' && *end <= '9') ++end;
    auto [q, ec] = std::from_chars(p, end, v[k]);
    if (end == p || ec != std::errc{} || q != end || *end != (k < 2 ? '/' : '\0')) return false;
    p = end + 1;
  }
  const int d = v[0], m = v[1], y = v[2];
  if (m < 1 || m > 12 || y < 1900 || y > 9999) return false;
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (d < 1 || d > days[m - 1] + (m == 2 && leap ? 1 : 0)) return false;
  out = Date{d, m, y};
  return true;
}
}  // namespace velmora
