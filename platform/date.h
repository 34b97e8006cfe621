#pragma once
// Today's date through an injectable clock (--date D/M/YYYY fixes it).
#include <optional>

namespace velmora {
struct Date {
  int day = 1, month = 1, year = 2026;
};
Date date_today();
void date_set_fixed(std::optional<Date> d);
bool date_parse(const char* text, Date& out);  // "D/M/YYYY"
}  // namespace velmora
