/*
 * Checks the shop catalogues from two sides: straight from the lookup functions, and as the
 * sections that seed_shop_sections writes into a save file. One table of shapes drives both, so a
 * change to a catalogue's size, image prefix or place in the order has to be made in that table
 * too. The file tests open the ini, seed, and close it before they read the result back. The later
 * ones prepare sections beforehand or seed twice, to show that seeding only adds what is absent.
 */
#include <map>

#include "startup/seeds.h"
#include "tests/seeds/seed_file.h"

namespace velmora::test {
namespace {

// Keys run from 1 to size without gaps, and an entry's image is the prefix followed by its key, so
// "spr_olho_b" with key 14 gives "spr_olho_b14".
struct CatalogueShape {
  const char* section;
  int size;
  const char* prefix;
  int free;  // leading entries at price 0
};

// The row order counts: it is compared with catalogue_sections() as it stands.
const CatalogueShape kCatalogues[] = {
    {"cabelo", 21, "spr_cabelo_b", 4},
    {"sobrancelha", 10, "spr_sobrancelha", 2},
    {"olho", 14, "spr_olho_b", 3},
    {"boca", 12, "spr_boca_b", 2},
    {"camisa", 31, "spr_camisa_b", 5},
    {"calca", 29, "spr_calca_b", 5},
    {"sapato", 20, "spr_sapato_b", 5},
    {"cabelo_frente_m", 8, "spr_cabelo_f", 2},
    {"cabelo_tras_m", 24, "spr_cabelo_t", 4},
    {"cilios_m", 9, "spr_cilios_f", 2},
    {"olho_m", 5, "spr_olho_f", 2},
    {"sobrancelha_m", 10, "spr_sobrancelha_f", 2},
    {"boca_m", 26, "spr_boca_f", 5},
    {"camisa_m", 41, "spr_camisa_f", 5},
    {"calca_m", 26, "spr_calca_f", 5},
    {"sapato_m", 30, "spr_sapato_f", 5},
};

TEST(Catalogues, SizesNamesAndPrices) {
  std::vector<std::string> order;
  int total = 0;
  for (const auto& c : kCatalogues) {
    order.push_back(c.section);
    auto entries = catalogue_entries(c.section);
    // Stops the test on a wrong size, because the loop below indexes entries up to c.size and
    // would run past the end of a shorter list.
    ASSERT_EQ(int(entries.size()), c.size) << c.section;
    EXPECT_EQ(catalogue_size(c.section), c.size);
    total += c.size;
    // Starting from 0 makes the first comparison refuse a negative price; after that a price may
    // repeat but not fall.
    int last = 0;
    for (int k = 1; k <= c.size; ++k) {
      const CatalogueEntry& e = entries[std::size_t(k - 1)];
      EXPECT_EQ(e.key, k);
      EXPECT_EQ(e.image, c.prefix + std::to_string(k)) << c.section;
      EXPECT_GE(e.price, last) << c.section << " " << k;
      EXPECT_LE(e.price, 50);
      // Compares two truths, so it holds in both directions: with 4 free entries in "cabelo", key
      // 4 must cost nothing and key 5 must cost something.
      EXPECT_EQ(e.price == 0, k <= c.free) << c.section << " " << k;
      last = e.price;
    }
  }
  EXPECT_EQ(catalogue_sections(), order);
  EXPECT_EQ(total, 316);
  // An unknown section has size 0 and is not an error.
  EXPECT_EQ(catalogue_size("chapeu"), 0);
}

TEST(Catalogues, SpotEntries) {
  const std::tuple<const char*, int, const char*, int> cases[] = {
      {"camisa", 12, "spr_camisa_b12", 20},
      {"sobrancelha", 3, "spr_sobrancelha3", 10},
      {"cabelo", 14, "spr_cabelo_b14", 35},
      {"cabelo", 21, "spr_cabelo_b21", 50},
      {"boca", 8, "spr_boca_b8", 35},
      {"olho_m", 5, "spr_olho_f5", 30},
      {"cabelo_frente_m", 6, "spr_cabelo_f6", 40},
      {"camisa_m", 41, "spr_camisa_f41", 50},
      {"calca_m", 14, "spr_calca_f14", 30},
      {"sapato_m", 23, "spr_sapato_f23", 40},
  };
  for (const auto& [section, key, image, price] : cases) {
    auto e = catalogue_entry(section, key);
    ASSERT_TRUE(e) << section << " " << key;
    EXPECT_EQ(e->image, image);
    EXPECT_EQ(e->price, price) << section << " " << key;
  }
  // Keys count from 1 and "camisa" has 31 entries, so 0 and 32 are the first keys outside either
  // end.
  EXPECT_FALSE(catalogue_entry("camisa", 0));
  EXPECT_FALSE(catalogue_entry("camisa", 32));
}

class ShopSeeds : public SaveFileTest {};

// The sixteen catalogues in the order of kCatalogues, with the accessories and saved looks set in
// after each group and the taunts last.
const std::vector<std::string> kShopOrder = {
    "cabelo",        "sobrancelha", "olho",       "boca",          "camisa",
    "calca",         "sapato",      "acessorios", "salvo",         "cabelo_frente_m",
    "cabelo_tras_m", "cilios_m",    "olho_m",     "sobrancelha_m", "boca_m",
    "camisa_m",      "calca_m",     "sapato_m",   "acessorios_m",  "salvo_m",
    "taunts"};

TEST_F(ShopSeeds, FreshFileGetsEverySectionInOrder) {
  open();
  seed_shop_sections();
  // Seeding leaves the ini open, so the caller that opened it also closes it.
  EXPECT_TRUE(ini_is_open());
  close();
  EXPECT_EQ(sections(), kShopOrder);
  for (const auto& c : kCatalogues) {
    auto k = keys(c.section);
    ASSERT_EQ(int(k.size()), c.size) << c.section;
    // The keys must stand in number order, with "10" after "9", not in text order after "1".
    for (int i = 1; i <= c.size; ++i) EXPECT_EQ(k[std::size_t(i - 1)], std::to_string(i));
  }
  EXPECT_EQ(read("camisa", "12"), "spr_camisa_b12|20");
  EXPECT_EQ(read("sobrancelha", "3"), "spr_sobrancelha3|10");
  EXPECT_EQ(read("sapato_m", "1"), "spr_sapato_f1|0");
  // Here the image name is the key and the value is a state, unlike the catalogues, where a number
  // is the key and the value is image|price.
  for (const char* s : {"acessorios", "acessorios_m"}) {
    EXPECT_EQ(keys(s), std::vector<std::string>{"spr_acessorio_b0"}) << s;
    EXPECT_EQ(read(s, "spr_acessorio_b0"), "comprado");
  }
  EXPECT_EQ(keys("salvo"), std::vector<std::string>{"1"});
  EXPECT_EQ(read("salvo", "1"), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(read("salvo_m", "1"), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
}

TEST_F(ShopSeeds, EmoteTiers) {
  open();
  seed_shop_sections();
  close();
  // With the fourteen names looked up below, this count leaves no room for an extra key.
  EXPECT_EQ(keys("taunts").size(), 14u);
  const std::map<std::string, double> want = {
      {"spr_corpo_taunt_beleza", 6},  {"spr_corpo_taunt_tchau", 0},
      {"spr_corpo_taunt_basket", 1},  {"spr_corpo_taunt_jetpack", 1},
      {"spr_corpo_taunt_lendo", 2},   {"spr_corpo_taunt_facepalm", 2},
      {"spr_corpo_taunt_ligando", 3}, {"spr_corpo_taunt_roar", 3},
      {"spr_corpo_taunt_foto", 4},    {"spr_corpo_taunt_malabarismo", 4},
      {"spr_corpo_taunt_risada", 4},  {"spr_corpo_taunt_fireworks", 5},
      {"spr_corpo_taunt_level", 5},   {"spr_corpo_taunt_deal", 5},
  };
  open();
  // The default of -1 is no tier, so a missing key can't pass for the tier 0 of
  // "spr_corpo_taunt_tchau".
  for (const auto& [k, tier] : want) EXPECT_EQ(ini_read_real("taunts", k, -1), tier) << k;
  close();
  EXPECT_EQ(read("taunts", "spr_corpo_taunt_beleza"), "6");  // written as text
}

// What decides is whether a section exists, not what it holds. A "camisa" with one key keeps that
// one and doesn't get the other thirty.
TEST_F(ShopSeeds, PresentSectionIsNeverRepaired) {
  prepare("camisa", {{"3", "spr_camisa_b3|0"}});
  prepare("acessorios", {{"spr_acessorio_b4", "comprado"}});
  prepare("salvo", {{"1", "2|1|3"}});
  open();
  seed_shop_sections();
  close();
  EXPECT_EQ(keys("camisa"), std::vector<std::string>{"3"});
  EXPECT_EQ(keys("acessorios"), std::vector<std::string>{"spr_acessorio_b4"});
  EXPECT_EQ(read("salvo", "1"), "2|1|3");
  // Sections that were absent are still filled in full, also those that come after a present one
  // in the order.
  EXPECT_EQ(keys("calca").size(), 29u);
  EXPECT_EQ(keys("camisa_m").size(), 41u);
}

TEST_F(ShopSeeds, SecondRunChangesNothing) {
  open();
  seed_shop_sections();
  close();
  std::string before = file_text();
  open();
  seed_shop_sections();
  close();
  // The whole text is compared, so a moved section or a repeated key would show as well as a
  // changed value.
  EXPECT_EQ(file_text(), before);
}

}  // namespace
}  // namespace velmora::test
