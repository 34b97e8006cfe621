// The word-bank step of the start-up on a real data folder: the first start
// writes the whole bank, later starts add theme 20 only to files without it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "platform/ini.h"
#include "startup/save_helpers.h"
#include "startup/wordbank.h"
#include "tests/support/harness.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

using Records = std::map<int, std::string>;

// What the file must hold after seeding: the last write of each key.
Records seeded() {
  Records r;
  for (const WordBankWrite& w : word_bank_seed()) r[std::stoi(w.key)] = w.record;
  return r;
}

bool in_series(int key) { return key >= 2500 && key <= 2569; }

class WordBankFile : public ::testing::Test {
 public:
  void SetUp() override {
    dir_ = test::make_temp_dir("wordbank");
    ini_set_data_dir(dir_);
  }
  void TearDown() override {
    if (ini_is_open()) ini_close();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string path() const { return ini_path(kWordBankFile); }
  std::string bytes() const {
    std::ifstream f(path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // Every key of the section with its value, read back through the store.
  Records records() const {
    Records r;
    auto keys = ini_file_keys(kWordBankFile, kWordBankSection);
    ini_open(kWordBankFile);
    for (const std::string& k : keys)
      r[std::stoi(k)] = ini_read_string(kWordBankSection, k, "<missing>");
    ini_close();
    return r;
  }
  // Changes the closed file by hand, as an older version could have left it.
  void edit(const std::function<void()>& f) {
    ini_open(kWordBankFile);
    f();
    ini_close();
  }
  void write(int key, const std::string& v) {
    ini_write_string(kWordBankSection, std::to_string(key), v);
  }
  void erase(int key) { ini_key_delete(kWordBankSection, std::to_string(key)); }

  std::string dir_;
};

TEST_F(WordBankFile, FirstStartWritesEveryRecordAndNoKeyBetweenTheRanges) {
  ASSERT_FALSE(fs::exists(path()));
  word_bank_startup();
  EXPECT_FALSE(ini_is_open());
  EXPECT_EQ(ini_file_sections(kWordBankFile), std::vector<std::string>{kWordBankSection});
  Records r = records();
  EXPECT_EQ(r.size(), 1620u);
  EXPECT_EQ(r, seeded());
  int series = 0;
  for (const auto& [key, value] : r) {
    const WordTheme* t = word_theme_of_key(key);
    ASSERT_NE(t, nullptr) << "key " << key << " lies between the ranges";
    EXPECT_EQ(value.substr(value.find('|')),
              "|" + std::string(t->name) + "|" + std::to_string(t->number))
        << key;
    series += t->number == 20;
  }
  EXPECT_EQ(series, 70);
  for (const WordTheme& t : word_themes())
    for (int k = t.first_key; k <= t.last_key; ++k)
      EXPECT_TRUE(r.count(k)) << "key " << k << " missing";
}

TEST_F(WordBankFile, SeriesKeysTwiceWrittenKeepTheirSecondAnswers) {
  word_bank_startup();
  auto series = word_bank_theme_writes(20);
  ASSERT_EQ(series.size(), 80u);
  Records r = records();
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(series[60 + i]->key, std::to_string(2550 + i));
    EXPECT_EQ(r[2550 + i], series[60 + i]->record);
    EXPECT_NE(r[2550 + i], series[50 + i]->record);
  }
}

TEST_F(WordBankFile, NextStartWritesNothing) {
  word_bank_startup();
  std::string before = bytes();
  auto when = fs::last_write_time(path());
  word_bank_startup();
  word_bank_startup();
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(fs::last_write_time(path()), when);
}

TEST_F(WordBankFile, FileWithoutTheSectionIsSeededAndKeepsItsOtherSections) {
  for (const std::string& text :
       {std::string(""), std::string("[Outra]\nchave=valor\n"), std::string("lixo\n=\n[[\n")}) {
    SCOPED_TRACE(text);
    std::ofstream(path(), std::ios::binary | std::ios::trunc) << text;
    word_bank_startup();
    EXPECT_EQ(records(), seeded());
    if (text.find("Outra") != std::string::npos) {
      ini_open(kWordBankFile);
      EXPECT_EQ(ini_read_string("Outra", "chave", ""), "valor");
      ini_close();
    }
  }
}

// A file whose key "2500" reads "" gets theme 20's whole batch; every other
// record stays exactly as it was, however incomplete.
TEST_F(WordBankFile, FileWithoutSeriesGetsTheSeriesBatchOnly) {
  struct Case {
    const char* name;
    std::function<void(WordBankFile&)> damage;
  };
  const std::vector<Case> cases = {
      {"theme 20 absent",
       [](WordBankFile& f) {
         for (int k = 2500; k <= 2569; ++k) f.erase(k);
       }},
      {"key 2500 empty, others stale or missing",
       [](WordBankFile& f) {
         f.write(2500, "");
         f.write(2569, "Velha|Séries|20");
         f.erase(2560);
       }},
      {"only key 2500 missing",
       [](WordBankFile& f) {
         f.erase(2500);
         f.write(2501, "Antiga|Séries|20");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path());
    word_bank_startup();
    edit([&] {
      c.damage(*this);
      write(1, "MESA|Casa|1");   // an older answer elsewhere is kept
      erase(41);                 // and a gap elsewhere is not repaired
      write(88, "intruso|x|0");  // nor is a stray key removed
    });
    Records before = records();
    word_bank_startup();
    Records after = records();
    Records want = before;
    for (auto it = want.begin(); it != want.end();)
      it = in_series(it->first) ? want.erase(it) : std::next(it);
    for (const auto& [k, v] : seeded())
      if (in_series(k)) want[k] = v;
    EXPECT_EQ(after, want);
    EXPECT_EQ(after[1], "MESA|Casa|1");
    EXPECT_EQ(after.count(41), 0u);
    EXPECT_EQ(after[88], "intruso|x|0");
  }
}

TEST_F(WordBankFile, OldFileWithFewThemesGainsOnlyTheSeries) {
  edit([&] {
    write(1, "SOFÁ|Casa|1");
    write(2000, "Tim Maia|Cantores|15");
  });
  word_bank_startup();
  Records r = records();
  EXPECT_EQ(r.size(), 72u);
  EXPECT_EQ(r[1], "SOFÁ|Casa|1");
  EXPECT_EQ(r[2000], "Tim Maia|Cantores|15");
  Records s = seeded();
  for (int k = 2500; k <= 2569; ++k) EXPECT_EQ(r[k], s[k]) << k;
}

TEST_F(WordBankFile, AnyRecordAtKey2500LeavesTheFileUntouched) {
  for (const std::string& at2500 :
       {std::string("x"), std::string("Friends|Séries|20"), std::string(" ")}) {
    SCOPED_TRACE(at2500);
    fs::remove(path());
    edit([&] {
      write(1, "SOFÁ|Casa|1");
      write(2500, at2500);
      write(2569, "Velha|Séries|20");  // the rest of theme 20 is missing or stale
    });
    std::string before = bytes();
    auto when = fs::last_write_time(path());
    word_bank_startup();
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(fs::last_write_time(path()), when);
  }
}

TEST_F(WordBankFile, MigrationWorksInsideTheOpenFileAndLeavesItOpen) {
  edit([&] { write(1, "SOFÁ|Casa|1"); });
  ini_open(kWordBankFile);
  inserir_novas_palavras();
  EXPECT_TRUE(ini_is_open());
  EXPECT_EQ(ini_read_string(kWordBankSection, "2555", ""), seeded()[2555]);
  ini_close();
}

TEST_F(WordBankFile, FirstStartIsFast) {
  word_bank_seed();  // the tables are parsed once per run; time the file work
  auto t0 = std::chrono::steady_clock::now();
  word_bank_startup();
  auto ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_EQ(records().size(), 1620u);
  // Generous against slow machines and debug builds; catches work that grows with the square of the
  // writes.
  EXPECT_LT(ms, 250.0);
}

}  // namespace
