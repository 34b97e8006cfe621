#include "platform/date.h"

#include <cstdio>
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
  int d, m, y;
  char tail;
  if (std::sscanf(text, "%d/%d/%d%c", &d, &m, &y, &tail) != 3) return false;
  if (m < 1 || m > 12 || y < 1900 || y > 9999) return false;
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (d < 1 || d > days[m - 1] + (m == 2 && leap ? 1 : 0)) return false;
  out = Date{d, m, y};
  return true;
}
}  // namespace velmora
