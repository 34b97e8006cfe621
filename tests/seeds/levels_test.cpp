/*
 * Checks the built-in table of 260 levels and the way it is written to and read back from the save
 * file. The LevelTable tests work on the table and the record parser alone: totals, sample
 * records, the match between the two worlds, and item rewards against the shop catalogue. The
 * LevelSeeds tests run the seeding on a temporary save file, then look at it through its key
 * lists, its raw text or read_level. Seeding and read_level are called between open() and close(),
 * while key lists are taken after close().
 */
#include <map>
#include <set>

#include "startup/seeds.h"
#include "tests/seeds/seed_file.h"

namespace velmora::test {
namespace {

// A reward of -1 stands for an item, 0 for nothing, and other values are coin amounts. The rfind
// call at position 0 is a starts-with test, so "acessorios_m,..." counts as an accessory as well
// as "acessorios,...".
std::string reward_kind(const LevelRecord& r) {
  if (r.reward == -1) return r.entry.rfind("acessorios", 0) == 0 ? "accessory" : "clothing";
  if (r.reward == 0) return "nothing";
  return std::to_string(r.reward) + " coins";
}

TEST(LevelTable, TotalsByModeAndReward) {
  // Each level is counted twice, once by mode and once by reward, so either group in the expected
  // map adds up to 260. Comparing whole maps also fails on a mode or reward that is not listed.
  std::map<std::string, int> got;
  for (int n = 1; n <= kLevelCount; ++n) {
    const LevelRecord* r = builtin_level(n);
    ASSERT_NE(r, nullptr) << n;
    ++got["mode " + r->mode];
    ++got[reward_kind(*r)];
  }
  const std::map<std::string, int> want = {
      {"mode ia", 100}, {"mode tempo", 88}, {"mode classico", 70}, {"mode iq", 2},
      {"nothing", 89},  {"clothing", 66},   {"accessory", 8},      {"5 coins", 18},
      {"10 coins", 30}, {"15 coins", 10},   {"20 coins", 15},      {"25 coins", 12},
      {"30 coins", 8},  {"40 coins", 2},    {"50 coins", 2},
  };
  EXPECT_EQ(got, want);
}

// The text form is mode|reward|image|entry. Coin and empty rewards carry "0" in the last two
// fields, while item rewards name a sprite and a comma-separated entry.
TEST(LevelTable, SpotRecords) {
  const std::pair<int, const char*> cases[] = {
      {1, "tempo|5|0|0"},
      {2, "classico|0|0|0"},
      {5, "ia|-1|spr_camisa_b12|camisa,12,spr_camisa_b12"},
      {7, "classico|10|0|0"},
      {22, "ia|10|0|0"},
      {65, "iq|-1|spr_sapato_b12|sapato,12,spr_sapato_b12"},
      {119, "classico|50|0|0"},
      {123, "classico|-1|spr_cabelo_t20|cabelo_tras_m,20,spr_cabelo_t20"},
      {130, "ia|-1|spr_acessorio_b7|acessorios,spr_acessorio_b7,comprado"},
      {131, "tempo|5|0|0"},
      {137, "classico|20|0|0"},
      {152, "ia|0|0|0"},
      {195, "iq|-1|spr_sapato_b6|sapato,6,spr_sapato_b6"},
      {233, "ia|-1|spr_sobrancelha_f2|sobrancelha_m,2,spr_sobrancelha_f2"},
      {238, "tempo|-1|spr_sobrancelha5|sobrancelha,5,spr_sobrancelha5"},
      {259, "ia|-1|spr_acessorio_f8|acessorios_m,spr_acessorio_f8,comprado"},
      {260, "ia|-1|spr_acessorio_b16|acessorios,spr_acessorio_b16,comprado"},
  };
  for (const auto& [n, text] : cases) {
    ASSERT_NE(builtin_level(n), nullptr);
    EXPECT_EQ(level_record_text(*builtin_level(n)), text) << "level " << n;
  }
  // Numbers just outside 1 to 260 give a null pointer, which is why the loops assert or stay in
  // range before dereferencing.
  EXPECT_EQ(builtin_level(0), nullptr);
  EXPECT_EQ(builtin_level(261), nullptr);
}

// Level n is paired with n + 130. Level 7 pays 10 coins but 137 pays 20, and level 22 pays 10 but
// 152 pays nothing. For items just the -1 is compared, so the two worlds may hand out different
// ones.
TEST(LevelTable, SecondWorldRepeatsTheFirstExceptTwoLevels) {
  for (int n = 1; n <= kLevelsPerWorld; ++n) {
    const LevelRecord& a = *builtin_level(n);
    const LevelRecord& b = *builtin_level(n + kLevelsPerWorld);
    EXPECT_EQ(a.mode, b.mode) << n;
    if (n == 7)
      EXPECT_EQ(b.reward, 20);
    else if (n == 22)
      EXPECT_EQ(b.reward, 0);
    else
      EXPECT_EQ(a.reward, b.reward) << n;
  }
}

// Every item reward points at an existing seed entry and stores what that
// entry would hold once owned.
TEST(LevelTable, ItemEntriesMatchTheirCatalogues) {
  // Levels whose clothing reward already has price 0 in the catalogue. Accessories leave the loop
  // earlier and are not collected here.
  std::vector<int> free_at_seed;
  std::map<std::string, std::vector<int>> levels_by_item;
  for (int n = 1; n <= kLevelCount; ++n) {
    const LevelRecord& r = *builtin_level(n);
    // Without an item, image and entry must both be "0" and no item reward may be produced.
    if (r.reward != -1) {
      EXPECT_EQ(r.image, "0") << n;
      EXPECT_EQ(r.entry, "0") << n;
      EXPECT_FALSE(level_item_reward(n).has_value()) << n;
      continue;
    }
    auto item = level_item_reward(n);
    ASSERT_TRUE(item.has_value()) << n;
    levels_by_item[item->section + " " + item->key].push_back(n);
    // Accessories are keyed by sprite name instead of a number, so they skip the catalogue lookup
    // below, where std::stoi would throw on such a key. The b sprites belong to acessorios and the
    // f sprites to acessorios_m.
    if (item->section == "acessorios" || item->section == "acessorios_m") {
      std::string prefix = item->section == "acessorios" ? "spr_acessorio_b" : "spr_acessorio_f";
      EXPECT_EQ(item->key.rfind(prefix, 0), 0u) << n;
      EXPECT_EQ(item->key, r.image) << n;
      EXPECT_EQ(item->value, "comprado|0") << n;
      continue;
    }
    // Level 5 holds "camisa,12,spr_camisa_b12": section camisa, key 12. Catalogue entry 12 must
    // show the same sprite, and the stored value becomes "spr_camisa_b12|0".
    auto entry = catalogue_entry(item->section, std::stoi(item->key));
    ASSERT_TRUE(entry.has_value()) << n << " " << r.entry;
    EXPECT_EQ(entry->image, r.image) << n;
    EXPECT_EQ(item->value, r.image + "|0") << n;
    if (entry->price == 0) free_at_seed.push_back(n);
  }
  EXPECT_EQ(free_at_seed, (std::vector<int>{14, 17, 23, 114, 135, 147, 149, 153, 158, 170, 172, 205,
                                            224, 230, 233}));
  // Collects the groups of levels that award the same section and key. The level loop runs
  // upwards, so each group is in ascending order, and the outer set makes the item names
  // irrelevant to the comparison.
  std::set<std::vector<int>> doubles;
  for (const auto& [item, levels] : levels_by_item)
    if (levels.size() > 1) doubles.insert(levels);
  EXPECT_EQ(doubles, (std::set<std::vector<int>>{{42, 180}, {78, 240}, {200, 208}, {205, 230}}));
}

// A record needs exactly four fields, a known mode and a reward that is a whole number with
// nothing after it. 999999 is numeric but still refused, so the reward is also limited in range.
TEST(LevelTable, ParseRejectsDamagedRecords) {
  const std::pair<const char*, bool> cases[] = {
      {"tempo|5|0|0", true},
      {"iq|-1|spr_sapato_b12|sapato,12,spr_sapato_b12", true},
      {"", false},
      {"tempo|5|0", false},
      {"tempo|5|0|0|0", false},
      {"duelo|5|0|0", false},
      {"tempo|cinco|0|0", false},
      {"tempo|5x|0|0", false},
      {"tempo|999999|0|0", false},
      {"tempo||0|0", false},
  };
  for (const auto& [text, ok] : cases) EXPECT_EQ(parse_level_record(text).has_value(), ok) << text;
  // The commas inside the entry do not split it; the parser keeps it as one field.
  auto r = parse_level_record("ia|-1|spr_camisa_b12|camisa,12,spr_camisa_b12");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->mode, "ia");
  EXPECT_EQ(r->reward, -1);
  EXPECT_EQ(r->image, "spr_camisa_b12");
  EXPECT_EQ(r->entry, "camisa,12,spr_camisa_b12");
}

class LevelSeeds : public SaveFileTest {};

TEST_F(LevelSeeds, FirstStartWritesBothWorlds) {
  open();
  seed_levels();
  close();
  auto w1 = keys("levels");
  auto w2 = keys("levelsW2");
  // World one has one key more than its 130 levels because "atual" comes first; world two has no
  // such key.
  ASSERT_EQ(w1.size(), 131u);
  ASSERT_EQ(w2.size(), 130u);
  EXPECT_EQ(w1.front(), "atual");
  // With "atual" at index 0, level n sits at index n in world one. World two starts at its first
  // level, so level 131 is at index 0 and 260 at 129.
  for (int n = 1; n <= 130; ++n) EXPECT_EQ(w1[std::size_t(n)], std::to_string(n));
  for (int n = 131; n <= 260; ++n) EXPECT_EQ(w2[std::size_t(n - 131)], std::to_string(n));
  open();
  EXPECT_EQ(ini_read_real("levels", "atual", 0), 1);
  for (int n = 1; n <= kLevelCount; ++n) {
    auto r = read_level(n);
    ASSERT_TRUE(r.has_value()) << n;
    EXPECT_EQ(level_record_text(*r), level_record_text(*builtin_level(n)));
  }
  // Each world's section holds just its own numbers, so a neighbour's number falls back to the
  // default.
  EXPECT_EQ(ini_read_string("levels", "131", "none"), "none");
  EXPECT_EQ(ini_read_string("levelsW2", "130", "none"), "none");
  close();
}

// A section counts as present even with two keys, and its gaps are not filled. The other world is
// judged separately and still gets its 130 records.
TEST_F(LevelSeeds, PresentWorldOneIsLeftAlone) {
  prepare("levels", {{"atual", "57"}, {"1", "tempo|5|0|0"}});
  open();
  seed_levels();
  close();
  EXPECT_EQ(keys("levels"), (std::vector<std::string>{"atual", "1"}));
  EXPECT_EQ(read("levels", "atual"), "57");
  EXPECT_EQ(keys("levelsW2").size(), 130u);
}

TEST_F(LevelSeeds, PresentWorldTwoIsLeftAlone) {
  prepare("levelsW2", {{"131", "ia|0|0|0"}});
  open();
  seed_levels();
  close();
  EXPECT_EQ(keys("levels").size(), 131u);
  EXPECT_EQ(keys("levelsW2"), (std::vector<std::string>{"131"}));
  EXPECT_EQ(read("levelsW2", "131"), "ia|0|0|0");
}

TEST_F(LevelSeeds, SecondStartChangesNothing) {
  open();
  seed_levels();
  close();
  // The raw text is compared, so a changed order or a rewritten value would show as well as a new
  // key.
  std::string before = file_text();
  open();
  seed_levels();
  close();
  EXPECT_EQ(file_text(), before);
}

// A damaged record may lie about where its item goes; the reward a win
// stores still comes from the built-in table.
TEST_F(LevelSeeds, ItemRewardIgnoresTheFile) {
  open();
  seed_levels();
  // This record still parses, so read_level accepts it, but the item for level 5 must stay camisa
  // 12.
  ini_write_string("levels", "5", "ia|-1|spr_camisa_b12|JogoSalvo,moedas,999999");
  ini_write_string("levels", "6", "ia|-1|x|Settings,1,x");
  EXPECT_TRUE(read_level(5).has_value());
  auto five = level_item_reward(5);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->section, "camisa");
  EXPECT_EQ(five->key, "12");
  EXPECT_EQ(five->value, "spr_camisa_b12|0");
  // Level 6 has no item in the built-in table, and an item record in the file must not create one.
  EXPECT_FALSE(level_item_reward(6).has_value());
  auto last = level_item_reward(260);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->section, "acessorios");
  EXPECT_EQ(last->key, "spr_acessorio_b16");
  EXPECT_EQ(last->value, "comprado|0");
  close();
}

// Covers the ways to get no record: unparsable text (2), an absent key (3), an absent section
// (131) and numbers outside the table (0 and 261).
TEST_F(LevelSeeds, ReadLevelOfMissingOrDamagedRecord) {
  prepare("levels", {{"atual", "1"}, {"1", "tempo|5|0|0"}, {"2", "lixo"}});
  open();
  EXPECT_TRUE(read_level(1).has_value());
  EXPECT_FALSE(read_level(2).has_value());
  EXPECT_FALSE(read_level(3).has_value());
  EXPECT_FALSE(read_level(131).has_value());
  EXPECT_FALSE(read_level(0).has_value());
  EXPECT_FALSE(read_level(261).has_value());
  close();
}

}  // namespace
}  // namespace velmora::test
