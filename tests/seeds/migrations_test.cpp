/*
 * Checks how the message and costume sections are created in a new save file and brought up to
 * date in an older one. Each section has a sentinel key, spr_msg_mix or gremido: when it is
 * missing the later entries are added, and when it is there the section is left as it is. For
 * costumes, start-up also returns the one being worn, after converting ids that end in ".traje".
 * The fixtures open the file, call the seeding code and close it again; results are then read back
 * from disk. The last tests run all seeding steps together and check the totals and the time
 * taken.
 */
#include <chrono>
#include <numeric>

#include "startup/seeds.h"
#include "tests/seeds/seed_file.h"

namespace velmora::test {
namespace {

// Order matters in these lists, because the fresh-file test compares key order too. The value is a
// tier from 0 to 5, or 6 for a message that is already owned.
const std::vector<std::pair<std::string, std::string>> kFirstMessages = {
    {"spr_msg_sorte", "6"},    {"spr_msg_bom_jogo", "6"},    {"spr_msg_muito_bem", "0"},
    {"spr_msg_parabens", "0"}, {"spr_msg_belo_visual", "1"}, {"spr_msg_arrasou", "2"},
    {"spr_msg_beijo", "2"},    {"spr_msg_uau", "3"},         {"spr_msg_coracao", "3"},
    {"spr_msg_doido", "4"},    {"spr_msg_nao", "4"},         {"spr_msg_sim", "5"},
    {"spr_msg_bravo", "5"},    {"spr_msg_choro", "5"}};
// The set that older files lack. Its first key, spr_msg_mix, is the one whose presence decides
// whether the set is added.
const std::vector<std::pair<std::string, std::string>> kLaterMessages = {
    {"spr_msg_mix", "7"},          {"spr_msg_dormindo", "7"}, {"spr_msg_champagne", "7"},
    {"spr_msg_gangsta", "8"},      {"spr_msg_quieto", "8"},   {"spr_msg_malvado", "8"},
    {"spr_msg_xingando", "9"},     {"spr_msg_rindo", "9"},    {"spr_msg_chorinho", "9"},
    {"spr_msg_facepalm", "9"},     {"spr_msg_foto", "10"},    {"spr_msg_medo", "10"},
    {"spr_msg_desacredito", "10"}, {"spr_msg_piscando", "10"}};

// Fields are sprite, two offsets and a flag, compared as text, so the plus signs must survive. The
// first three costumes are the ones an old file has; those from index 3 on are added by the
// migration.
const std::vector<std::pair<std::string, std::string>> kCostumeSeeds = {
    {"bremil", "spr_traje_bremil|+11|-17|0"},   {"lotavi", "spr_traje_lotavi|-5|-5|0"},
    {"punel", "spr_traje_punel|+20|-20|0"},     {"gremido", "spr_traje_gremido|+20|-52|0"},
    {"sareta", "spr_traje_sareta|+10|-14|0"},   {"tovilo", "spr_traje_tovilo|0|-18|0"},
    {"voltrac", "spr_traje_voltrac|+22|-16|0"}, {"astrene", "spr_traje_astrene|+25|-4|0"},
    {"zeblin", "spr_traje_zeblin|+30|+150|0"}};

std::vector<std::string> names(const std::vector<std::pair<std::string, std::string>>& kv) {
  std::vector<std::string> out;
  for (const auto& p : kv) out.push_back(p.first);
  return out;
}

class Messages : public SaveFileTest {
 protected:
  void run() {
    open();
    seed_or_migrate_msgs();
    // The seeding works inside a file the caller opened and must leave it open for the next step.
    EXPECT_TRUE(ini_is_open());
    close();
  }
};

TEST_F(Messages, FreshFileGetsAll28InOrder) {
  run();
  auto want = names(kFirstMessages);
  for (const auto& k : names(kLaterMessages)) want.push_back(k);
  EXPECT_EQ(keys("msgs"), want);
  for (const auto& [k, tier] : kFirstMessages) EXPECT_EQ(read("msgs", k), tier) << k;
  for (const auto& [k, tier] : kLaterMessages) EXPECT_EQ(read("msgs", k), tier) << k;
}

TEST_F(Messages, OldFileGainsTheSecondSetAndKeepsPurchases) {
  // A copy of the 14 old messages in which two tiers, 1 and 5, are raised to 6. The migration must
  // add 14 keys without resetting these two.
  auto old = kFirstMessages;
  old[4].second = "6";   // spr_msg_belo_visual bought
  old[13].second = "6";  // spr_msg_choro bought
  prepare("msgs", old);
  run();
  EXPECT_EQ(keys("msgs").size(), 28u);
  EXPECT_EQ(read("msgs", "spr_msg_belo_visual"), "6");
  EXPECT_EQ(read("msgs", "spr_msg_choro"), "6");
  EXPECT_EQ(read("msgs", "spr_msg_uau"), "3");
  for (const auto& [k, tier] : kLaterMessages) EXPECT_EQ(read("msgs", k), tier) << k;
}

TEST_F(Messages, MigratedFileIsNotTouchedAgain) {
  prepare("msgs", kFirstMessages);
  run();
  std::string once = file_text();
  run();
  EXPECT_EQ(file_text(), once);
}

// With the sentinel present, the other 13 later messages stay absent: 14 + 1 = 15 keys. Reading
// one of them then yields the caller's default.
TEST_F(Messages, SentinelPresentMeansNoRepair) {
  auto partial = kFirstMessages;
  partial.push_back({"spr_msg_mix", "6"});
  prepare("msgs", partial);
  run();
  EXPECT_EQ(keys("msgs").size(), 15u);
  EXPECT_EQ(read("msgs", "spr_msg_mix"), "6");
  open();
  EXPECT_EQ(ini_read_real("msgs", "spr_msg_piscando", 0), 0);
  close();
}

// An empty value does not count as the sentinel, so the whole second set is written and
// spr_msg_mix gets its seed tier 7.
TEST_F(Messages, EmptySentinelCountsAsMissing) {
  auto partial = kFirstMessages;
  partial.push_back({"spr_msg_mix", ""});
  prepare("msgs", partial);
  run();
  EXPECT_EQ(keys("msgs").size(), 28u);
  EXPECT_EQ(read("msgs", "spr_msg_mix"), "7");
}

class Costumes : public SaveFileTest {
 protected:
  // One start-up for costumes: seeds or migrates, then returns the worn id and its split record.
  // Both are empty when nothing is worn.
  WornCostume start() {
    open();
    WornCostume w = seed_or_load_trajes();
    EXPECT_TRUE(ini_is_open());
    close();
    return w;
  }
  // Builds the section as it was with three costumes; ativo names the worn one and may be empty or
  // in the old ".traje" form.
  void old_file(const std::string& ativo) {
    prepare("trajes", {{"bremil", "spr_traje_bremil|+11|-17|0"},
                       {"lotavi", "spr_traje_lotavi|-5|-5|0"},
                       {"punel", "spr_traje_punel|+20|-20|0"},
                       {"ativo", ativo}});
  }
};

TEST_F(Costumes, FreshFileGetsNineSetsAndNoneWorn) {
  WornCostume w = start();
  EXPECT_EQ(w.id, "");
  EXPECT_TRUE(w.record.empty());
  auto want = names(kCostumeSeeds);
  want.push_back("ativo");
  EXPECT_EQ(keys("trajes"), want);
  for (const auto& [k, v] : kCostumeSeeds) EXPECT_EQ(read("trajes", k), v) << k;
  EXPECT_EQ(read("trajes", "ativo"), "");
}

TEST_F(Costumes, OldFileGainsTheLaterSixOnce) {
  prepare("trajes", {{"bremil", "spr_traje_bremil|+11|-17|1"},
                     {"lotavi", "spr_traje_lotavi|-5|-5|0"},
                     {"punel", "spr_traje_punel|+20|-20|0"},
                     {"ativo", "bremil"}});
  WornCostume w = start();
  // Migrated keys land after ativo, unlike in a fresh file, where ativo comes last.
  EXPECT_EQ(keys("trajes"),
            (std::vector<std::string>{"bremil", "lotavi", "punel", "ativo", "gremido", "sareta",
                                      "tovilo", "voltrac", "astrene", "zeblin"}));
  for (std::size_t i = 3; i < kCostumeSeeds.size(); ++i)
    EXPECT_EQ(read("trajes", kCostumeSeeds[i].first), kCostumeSeeds[i].second);
  // The migration adds keys but does not reset existing records, so the flag of 1 survives.
  EXPECT_EQ(read("trajes", "bremil"), "spr_traje_bremil|+11|-17|1");
  EXPECT_EQ(w.id, "bremil");
  EXPECT_EQ(w.record, (std::vector<std::string>{"spr_traje_bremil", "+11", "-17", "1"}));

  std::string once = file_text();
  start();
  EXPECT_EQ(file_text(), once);
}

TEST_F(Costumes, MigrationStandsAloneInsideTheCallersFile) {
  old_file("");
  open();
  // Called twice on purpose: the second call finds gremido and adds nothing, leaving 4 + 6 = 10
  // keys.
  insere_novos_trajes_arquivo();
  insere_novos_trajes_arquivo();
  EXPECT_TRUE(ini_is_open());
  EXPECT_EQ(ini_read_string("trajes", "zeblin", ""), "spr_traje_zeblin|+30|+150|0");
  close();
  EXPECT_EQ(keys("trajes").size(), 10u);
}

// Just gremido is looked at, so the other missing costumes, such as lotavi, are not filled in.
TEST_F(Costumes, SentinelPresentMeansNoRepair) {
  prepare("trajes", {{"bremil", "spr_traje_bremil|+11|-17|0"},
                     {"gremido", "spr_traje_gremido|+20|-52|1"},
                     {"ativo", ""}});
  start();
  EXPECT_EQ(keys("trajes"), (std::vector<std::string>{"bremil", "gremido", "ativo"}));
}

TEST_F(Costumes, OldFormIsConvertedAtEveryStart) {
  old_file("lotavi.traje");
  prepare("trajes", {{"lotavi", "spr_traje_lotavi|-9|-9|0"}});  // damaged offsets are restored
  // Conversion rewrites the costume's record with its seed offsets and flag 1, but leaves
  // "lotavi.traje" in ativo. The second start therefore converts again and must reach the same
  // result.
  for (int run = 0; run < 2; ++run) {
    WornCostume w = start();
    EXPECT_EQ(w.id, "lotavi");
    EXPECT_EQ(w.record, (std::vector<std::string>{"spr_traje_lotavi", "-5", "-5", "1"}));
    EXPECT_EQ(read("trajes", "lotavi"), "spr_traje_lotavi|-5|-5|1");
    EXPECT_EQ(read("trajes", "ativo"), "lotavi.traje");
  }
}

TEST_F(Costumes, WornSetCases) {
  struct Case {
    const char* ativo;
    const char* punel_record;  // nullptr: leave the seeded one
    const char* id;
    std::vector<std::string> record;
  };
  // The old file lacks zeblin, so wearing "zeblin" works because the migration adds it before the
  // record is looked up. "zeblin.traje" is not converted and matches no key. "ativo" finds its own
  // key, whose value has a single field. An empty fourth field also makes a record too short.
  const Case cases[] = {
      {"", nullptr, "", {}},
      {"punel", nullptr, "punel", {"spr_traje_punel", "+20", "-20", "0"}},
      {"punel.traje", nullptr, "punel", {"spr_traje_punel", "+20", "-20", "1"}},
      {"bremil.traje", nullptr, "bremil", {"spr_traje_bremil", "+11", "-17", "1"}},
      {"zeblin", nullptr, "zeblin", {"spr_traje_zeblin", "+30", "+150", "0"}},
      // A record that is missing or too short to draw counts as none worn.
      {"inexistente", nullptr, "", {}},
      {"zeblin.traje", nullptr, "", {}},
      {"ativo", nullptr, "", {}},
      {"punel", "spr_traje_punel|+20", "", {}},
      {"punel", "spr_traje_punel|+20|-20|", "", {}},
      {"punel", "", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ativo);
    std::error_code ec;
    // Each case starts from no file, otherwise costumes added by the previous start would still be
    // there. The error_code overload reports a failure without throwing.
    std::filesystem::remove(ini_path(kSave), ec);
    old_file(c.ativo);
    // Runs after old_file so that it replaces the punel record just written.
    if (c.punel_record) prepare("trajes", {{"punel", c.punel_record}});
    WornCostume w = start();
    EXPECT_EQ(w.id, c.id);
    EXPECT_EQ(w.record, c.record);
  }
}

// An id without the suffix, an empty one and "gremido.traje" come back unchanged, and punel's
// record keeps flag 0. "punel.traje" loses its suffix and sets the flag to 1, while ativo is not
// written.
TEST_F(Costumes, OldFormConversionDirectly) {
  old_file("");
  open();
  EXPECT_EQ(atualizaTrajeAntigo("punel"), "punel");
  EXPECT_EQ(atualizaTrajeAntigo(""), "");
  EXPECT_EQ(atualizaTrajeAntigo("gremido.traje"), "gremido.traje");
  EXPECT_EQ(ini_read_string("trajes", "punel", ""), "spr_traje_punel|+20|-20|0");
  EXPECT_EQ(atualizaTrajeAntigo("punel.traje"), "punel");
  EXPECT_EQ(ini_read_string("trajes", "punel", ""), "spr_traje_punel|+20|-20|1");
  EXPECT_EQ(ini_read_string("trajes", "ativo", "x"), "");
  close();
}

// Everything these seeds write on a first start, in the start-up's order.
class FirstStart : public SaveFileTest {
 protected:
  // The call order fixes the order of sections in the file, which the next test compares. All four
  // steps share one open file.
  void seed_all() {
    open();
    seed_levels();
    seed_shop_sections();
    seed_or_migrate_msgs();
    seed_or_load_trajes();
    close();
  }
};

TEST_F(FirstStart, SectionAndKeyCounts) {
  seed_all();
  auto s = sections();
  std::vector<std::string> want = {
      "levels",        "levelsW2",        "cabelo",        "sobrancelha", "olho",
      "boca",          "camisa",          "calca",         "sapato",      "acessorios",
      "salvo",         "cabelo_frente_m", "cabelo_tras_m", "cilios_m",    "olho_m",
      "sobrancelha_m", "boca_m",          "camisa_m",      "calca_m",     "sapato_m",
      "acessorios_m",  "salvo_m",         "taunts",        "msgs",        "trajes"};
  EXPECT_EQ(s, want);
  std::size_t total = 0;
  for (const auto& sec : s) total += keys(sec).size();
  EXPECT_EQ(s.size(), 25u);
  // Levels give 131 + 130 keys, messages 28 and costumes 10, together 299; the remaining 334 come
  // from the 21 shop sections. Adding a seed anywhere changes this total.
  EXPECT_EQ(total, 633u);

  std::string once = file_text();
  seed_all();
  EXPECT_EQ(file_text(), once);
}

TEST_F(FirstStart, TakesAFewMilliseconds) {
  // A steady clock cannot jump when the system time is adjusted. The measured span includes
  // opening and closing the file.
  auto t0 = std::chrono::steady_clock::now();
  seed_all();
  auto ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  RecordProperty("first_start_ms", std::to_string(ms));
  // Generous bound: only a pathological slowdown (a reopen per key, say) trips it.
  EXPECT_LT(ms, 250.0);
}

}  // namespace
}  // namespace velmora::test
