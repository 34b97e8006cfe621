/*
 * Turns the compiled-in level table into records and copies them into the ini store as '|'-joined
 * text, which read_level parses and checks again on the way back. Levels count from 1 across both
 * worlds. Item rewards come from the built-in table, not from the store.
 */
#include <array>
#include <charconv>

#include "platform/ini.h"
#include "startup/content.h"
#include "startup/room_names.h"
#include "startup/seeds.h"
#include "startup/tsv.h"

namespace velmora {

namespace {

// The whole text must be a number: "-1" gives -1, while "12x", "+5" and out-of-range values give
// nullopt.
std::optional<int> to_int(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

bool known_mode(std::string_view m) {
  return m == modes::classico || m == modes::tempo || m == modes::ia || m == modes::iq;
}

bool known_reward(int r) {
  static constexpr std::array<int, 10> kRewards = {-1, 0, 5, 10, 15, 20, 25, 30, 40, 50};
  for (int k : kRewards)
    if (k == r) return true;
  return false;
}

// Parsed once; the table is small and never changes during a run.
const std::vector<LevelRecord>& table() {
  static const std::vector<LevelRecord> levels = [] {
    std::vector<LevelRecord> out(kLevelCount);
    for (const auto& f : tsv_rows(content_file("levels/levels.tsv"))) {
      // Bad rows are skipped and leave a default record at their level; a later row for the same
      // level replaces an earlier one.
      if (f.size() < 5) continue;
      auto n = to_int(f[0]);
      auto reward = to_int(f[2]);
      if (!n || *n < 1 || *n > kLevelCount || !reward) continue;
      out[*n - 1] = LevelRecord{std::string(f[1]), *reward, std::string(f[3]), std::string(f[4])};
    }
    return out;
  }();
  return levels;
}

// Keeps empty fields, so "a,,b" gives three parts. The views point into s, which must outlive
// them.
std::vector<std::string_view> split_on(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = s.find(sep, start);
    out.push_back(
        s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

}  // namespace

const LevelRecord* builtin_level(int level) {
  if (level < 1 || level > kLevelCount) return nullptr;
  return &table()[std::size_t(level - 1)];
}

std::string level_section(int level) { return level <= kLevelsPerWorld ? "levels" : "levelsW2"; }

std::string level_record_text(const LevelRecord& r) {
  return r.mode + "|" + std::to_string(r.reward) + "|" + r.image + "|" + r.entry;
}

std::optional<LevelRecord> parse_level_record(std::string_view text) {
  auto f = split_on(text, '|');
  // Exactly four fields: a '|' inside the image or entry would make a fifth and reject the record.
  if (f.size() != 4 || !known_mode(f[0])) return std::nullopt;
  auto reward = to_int(f[1]);
  if (!reward || !known_reward(*reward)) return std::nullopt;
  return LevelRecord{std::string(f[0]), *reward, std::string(f[2]), std::string(f[3])};
}

std::optional<LevelRecord> read_level(int level) {
  if (level < 1 || level > kLevelCount) return std::nullopt;
  return parse_level_record(ini_read_string(level_section(level), std::to_string(level), ""));
}

std::optional<ItemReward> level_item_reward(int level) {
  const LevelRecord* r = builtin_level(level);
  // A reward of -1 marks an item instead of coins; its entry "a,b,c" becomes "a", "b" and "c|0".
  if (!r || r->reward != -1) return std::nullopt;
  auto f = split_on(r->entry, ',');
  if (f.size() != 3) return std::nullopt;
  return ItemReward{std::string(f[0]), std::string(f[1]), std::string(f[2]) + "|0"};
}

// Each section is seeded only when absent, so stored levels and the current "atual" survive later
// starts. Second-world keys keep the running number, starting at kLevelsPerWorld + 1, as
// read_level looks them up.
void seed_levels() {
  if (!ini_section_exists("levels")) {
    ini_write_real("levels", "atual", 1);
    for (int n = 1; n <= kLevelsPerWorld; ++n)
      ini_write_string("levels", std::to_string(n), level_record_text(*builtin_level(n)));
  }
  if (!ini_section_exists("levelsW2")) {
    for (int n = kLevelsPerWorld + 1; n <= kLevelCount; ++n)
      ini_write_string("levelsW2", std::to_string(n), level_record_text(*builtin_level(n)));
  }
}

}  // namespace velmora
