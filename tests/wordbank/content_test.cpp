// The word bank's built-in answers: every record must be one that a board can
// show and a player can complete, in the theme, key and order the file needs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "platform/utf8.h"
#include "startup/text.h"
#include "startup/wordbank.h"

using namespace velmora;

namespace {

// Compares the theme table, the raw table lines and the seeding writes with figures written out
// here, so a change to the bank's data must be matched in kExpected and in the totals.
// expected_keys turns a row into the exact key sequence a table lists, and answer_faults turns one
// answer into a list of broken rules. final_records folds the writes in order into the records
// that stand, because some keys are written twice. The tests take their data from the word bank's
// functions and touch no file on disk, and the last one runs answer_faults on made-up answers to
// prove that its rules fire.
struct ExpectedTheme {
  int number;
  const char* name;
  int first, last, records, most_words;
};

// Seeding order. The name is what every record of the theme stores.
const std::vector<ExpectedTheme> kExpected = {
    {1, "Casa", 1, 40, 40, 1},
    {2, "Fruta", 41, 86, 46, 1},
    {3, "Animal", 90, 195, 106, 1},
    {4, "Marcas", 200, 300, 101, 1},
    {5, "Alimentos", 301, 350, 50, 1},
    {6, "Corpo", 400, 450, 51, 1},
    {7, "Esportes", 500, 550, 51, 1},
    {8, "Objetos", 600, 765, 166, 1},
    {9, "País", 800, 916, 117, 1},
    {10, "Profissões", 1000, 1060, 61, 3},
    {11, "Programas de TV", 1061, 1099, 39, 4},
    {12, "Filmes", 1100, 1190, 91, 5},
    {13, "Cidades", 1540, 1589, 50, 3},
    {14, "Músicas", 1700, 1799, 100, 4},
    {15, "Cantores", 2000, 2120, 121, 3},
    {16, "Idiomas", 2300, 2378, 79, 1},
    {17, "Bandas", 2600, 2650, 51, 3},
    {18, "Cores", 2700, 2757, 58, 1},
    {19, "Times", 2400, 2450, 51, 2},
    {20, "Séries", 2500, 2569, 70, 3},
    {30, "Bebidas", 3000, 3024, 25, 3},
    {31, "Oficina", 3050, 3062, 13, 3},
    {32, "Palácio", 3100, 3113, 14, 3},
    {33, "Trânsito", 3150, 3165, 16, 3},
    {34, "Comércio", 3200, 3219, 20, 3},
    {35, "Novela", 3250, 3267, 18, 4},
    {36, "Papai Noel", 3300, 3314, 15, 3},
};

// The keys a theme's table must list, in write order.
std::vector<int> expected_keys(const ExpectedTheme& t) {
  // Themes are plain runs from first to last except theme 20, whose keys 2550..2559 come twice.
  // Its list is 60 + 10 + 10 = 80 entries for 70 distinct keys, which is why its row says 70
  // records while its batch has 80 writes.
  std::vector<int> k;
  if (t.number == 20) {
    for (int i = 2500; i <= 2559; ++i) k.push_back(i);
    for (int i = 2550; i <= 2559; ++i) k.push_back(i);
    for (int i = 2560; i <= 2569; ++i) k.push_back(i);
  } else {
    for (int i = t.first; i <= t.last; ++i) k.push_back(i);
  }
  return k;
}

// The closing space is part of the set, so answers of several words pass. Only the accented
// letters listed here count: "à toa" and "Ñandu" fail, as do digits and hyphens.
const std::u32string kAllowed =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzáâãéêíóôõúçÁÂÃÉÊÍÓÔÕÚÇ ";

// Small words that stay in lower case inside a capitalised title.
const std::set<std::string> kSmallWords = {"a",   "o",    "e",  "de",  "da",  "do",  "das", "dos",
                                           "em",  "no",   "na", "nos", "nas", "um",  "uma", "com",
                                           "por", "para", "of", "the", "in",  "and", "for", "la"};

// Splits at every single space and drops nothing, so "Cidade  Alta" gives "Cidade", "" and "Alta",
// and an empty answer gives one empty word. Callers must expect empty words.
std::vector<std::string> split_words(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ' ') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// Accented capitals are the same ones kAllowed lists. A letter outside both lists, such as Ñ, is
// neither capital nor small here.
bool is_capital(char32_t c) {
  return (c >= U'A' && c <= U'Z') ||
         std::u32string_view(U"ÁÂÃÉÊÍÓÔÕÚÇ").find(c) != std::u32string_view::npos;
}
bool is_small(char32_t c) {
  return (c >= U'a' && c <= U'z') ||
         std::u32string_view(U"áâãéêíóôõúç").find(c) != std::u32string_view::npos;
}

// Every reason the answer breaks a rule; empty when it keeps them all.
std::vector<std::string> answer_faults(const std::string& answer, int theme, int most_words) {
  // Faults are collected rather than stopping at the first, and each check adds at most one entry.
  // Invalid UTF-8 is the exception: it returns at once, since the later checks work on decoded
  // characters.
  std::vector<std::string> f;
  if (!utf8_valid(answer)) return {"not valid UTF-8"};
  std::vector<char32_t> cs = utf8_decode(answer);
  // A combining mark would also fail the kAllowed check below; testing for it first adds a reason
  // that tells the editor how to repair the text.
  for (char32_t c : cs) {
    if (c >= 0x300 && c <= 0x36F) {
      f.push_back("holds a combining accent (store precomposed letters)");
      break;
    }
  }
  for (char32_t c : cs) {
    if (kAllowed.find(c) == std::u32string::npos) {
      f.push_back("holds the character '" + utf8_encode(c) + "' that no letter key reveals");
      break;
    }
  }
  // What the keys compare: each character but a space must end as one of A..Z.
  std::string plain = retiraAcentos(upperAcentos(answer));
  // Works on the converted answer, not the stored one: "PÃO" has to come out as "PAO". A letter
  // that kAllowed accepts but the conversion leaves accented is caught only here.
  for (char32_t c : utf8_decode(plain)) {
    if (c != U' ' && !(c >= U'A' && c <= U'Z')) {
      f.push_back("a character stays hidden after stripping accents");
      break;
    }
  }
  if (!answer.empty() && (answer.front() == ' ' || answer.back() == ' '))
    f.push_back("leading or trailing space");
  if (answer.find("  ") != std::string::npos) f.push_back("double space");
  // The length is in characters, not bytes: "ESPREGUIÇADEIRA" takes 16 bytes but counts 15 and
  // just fits, while "Independence Day" counts 16 and fails. Spaces count too.
  std::size_t len = string_length(answer);
  if (len < 2 || len > 15) f.push_back("length " + std::to_string(len) + " outside 2..15");
  // Counts everything but spaces, so an answer long enough only thanks to its spaces still fails.
  std::size_t letters = 0;
  for (char32_t c : cs) letters += c != U' ';
  if (letters < 2) f.push_back("fewer than 2 letters");
  std::vector<std::string> words = split_words(answer);
  if (static_cast<int>(words.size()) > most_words)
    f.push_back(std::to_string(words.size()) + " words, the theme allows " +
                std::to_string(most_words));
  // Themes 1 to 9 store their answers in capitals; the others are written as titles. In the first
  // group one small letter is enough to fail.
  if (theme <= 9) {
    for (char32_t c : cs)
      if (is_small(c)) {
        f.push_back("not in capitals");
        break;
      }
  } else {
    for (std::size_t i = 0; i < words.size(); ++i) {
      // An empty word comes from a leading, trailing or double space, which is already reported
      // above, and it has no first character to read.
      if (words[i].empty()) continue;
      char32_t first = utf8_decode(words[i])[0];
      // A small word is excused only after the first position and only when it matches kSmallWords
      // whole. "A Bela e a Fera" passes because "e" and "a" come later; "rio Branco" fails on its
      // first word.
      if (!is_capital(first) && !(i > 0 && kSmallWords.count(words[i]))) {
        f.push_back("word '" + words[i] + "' is not capitalised");
        break;
      }
    }
  }
  return f;
}

std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : "; ") + x;
  return s;
}

// The records the file ends with: the last write of each key stands.
std::map<int, const WordBankWrite*> final_records() {
  // Later writes overwrite earlier ones, so 2550..2559 end with their second answers. Keys are
  // compared as numbers, and the pointers refer into the seed list, which must outlive the map.
  std::map<int, const WordBankWrite*> m;
  for (const WordBankWrite& w : word_bank_seed()) m[std::stoi(w.key)] = &w;
  return m;
}

}  // namespace

TEST(WordBankContent, ThemeTableMatchesTheStoredNamesNumbersAndRanges) {
  const auto& themes = word_themes();
  ASSERT_EQ(themes.size(), kExpected.size());
  int total = 0;
  for (std::size_t i = 0; i < themes.size(); ++i) {
    const WordTheme& t = themes[i];
    const ExpectedTheme& e = kExpected[i];
    SCOPED_TRACE("theme " + std::to_string(e.number));
    EXPECT_EQ(t.number, e.number);
    EXPECT_EQ(t.name, e.name);
    EXPECT_EQ(t.first_key, e.first);
    EXPECT_EQ(t.last_key, e.last);
    EXPECT_EQ(t.size(), e.records);
    EXPECT_EQ(t.most_words, e.most_words);
    // Compares addresses: the lookup must return the table's own entry, not an equal copy.
    EXPECT_EQ(word_theme(e.number), &t);
    total += t.size();
  }
  EXPECT_EQ(total, 1620);
  // The draw needs at least 25 keys in every ordinary theme, one in every challenge theme.
  for (const WordTheme& t : themes) EXPECT_GE(t.size(), t.number <= 20 ? 25 : 1) << t.name;
}

TEST(WordBankContent, KeysBetweenTheRangesBelongToNoTheme) {
  // These keys lie before, between and after the ranges, mostly right at their edges: 87 to 89
  // fill the gap between themes 2 and 3. Ranges that touch, such as 300 and 301, have no gap to
  // probe. The second loop checks that both ends of each range are included.
  for (int key : {0,    87,   88,   89,   196,  199,  351,  399,  451,  551,  766,  799,  917,
                  999,  1191, 1539, 1590, 1699, 2121, 2299, 2379, 2451, 2499, 2570, 2599, 2651,
                  2758, 2999, 3025, 3049, 3063, 3114, 3166, 3220, 3268, 3299, 3315})
    EXPECT_EQ(word_theme_of_key(key), nullptr) << key;
  for (const ExpectedTheme& e : kExpected)
    for (int key : {e.first, e.last}) {
      ASSERT_NE(word_theme_of_key(key), nullptr) << key;
      EXPECT_EQ(word_theme_of_key(key)->number, e.number) << key;
    }
}

TEST(WordBankContent, EveryTableListsExactlyItsKeysInWriteOrder) {
  for (const ExpectedTheme& e : kExpected) {
    const WordTheme* t = word_theme(e.number);
    ASSERT_NE(t, nullptr);
    std::vector<int> keys;
    for (const WordBankLine& l : word_bank_lines(*t)) {
      std::string where = std::string(t->file) + " line " + std::to_string(l.line) + ": ";
      // A line without a tab is reported and skipped, so its key turns up again below as missing.
      if (!l.has_tab) {
        ADD_FAILURE() << where << "no tab between key and answer";
        continue;
      }
      std::string k(l.key);
      bool plain =
          !k.empty() && k[0] != '0' && k.find_first_not_of("0123456789") == std::string::npos;
      // A leading zero is refused because "01" and "1" would be different key texts for the same
      // number. The limit of six digits keeps std::stoi below from overflowing.
      if (!plain || k.size() > 6) {
        ADD_FAILURE() << where << "key '" << k << "' is not a plain decimal number";
        continue;
      }
      int key = std::stoi(k);
      if (!t->holds(key))
        ADD_FAILURE() << where << "key " << key << " lies outside " << t->first_key << ".."
                      << t->last_key;
      // A key outside the range is still added, so the comparison below sees the table as it
      // really is.
      keys.push_back(key);
    }
    std::vector<int> want = expected_keys(e);
    if (keys == want) continue;
    // Counting copies matters for theme 20: if 2550 is listed once, one copy is found where two
    // are needed, and the key is reported missing. When the counts agree but the lists differ,
    // only the order can be wrong.
    std::multiset<int> have(keys.begin(), keys.end()), need(want.begin(), want.end());
    for (int k : need)
      if (have.count(k) < need.count(k))
        ADD_FAILURE() << "theme " << e.number << ": key " << k << " missing";
    for (int k : have)
      if (have.count(k) > need.count(k))
        ADD_FAILURE() << "theme " << e.number << ": key " << k << " extra";
    if (have == need) ADD_FAILURE() << "theme " << e.number << ": keys out of write order";
  }
}

TEST(WordBankContent, EveryAnswerKeepsTheRules) {
  for (const WordTheme& t : word_themes()) {
    // Covers every write, replaced ones included, while `standing` below covers only the records
    // that remain. Both must equal the theme's figure, so most_words is an exact maximum and not
    // just a limit.
    int most = 0;
    for (const WordBankWrite* w : word_bank_theme_writes(t.number)) {
      auto faults = answer_faults(w->answer, t.number, t.most_words);
      EXPECT_TRUE(faults.empty()) << "key " << w->key << " \"" << w->answer
                                  << "\": " << join(faults);
      // The bar separates answer, theme name and number in a stored record, so one inside an
      // answer would shift the fields.
      EXPECT_EQ(w->answer.find('|'), std::string::npos) << "key " << w->key;
      most = std::max(most, static_cast<int>(split_words(w->answer).size()));
    }
    // The records that stand must reach the theme's figure, not only replaced ones.
    int standing = 0;
    for (const auto& [key, w] : final_records())
      if (w->theme == t.number)
        standing = std::max(standing, static_cast<int>(split_words(w->answer).size()));
    EXPECT_EQ(standing, t.most_words) << "theme " << t.number << " never reaches its most words";
    EXPECT_EQ(most, t.most_words) << "theme " << t.number;
  }
}

TEST(WordBankContent, RecordsCarryAnswerThemeNameAndNumber) {
  for (const WordBankWrite& w : word_bank_seed()) {
    const WordTheme* t = word_theme(w.theme);
    ASSERT_NE(t, nullptr) << w.key;
    EXPECT_EQ(w.record, w.answer + "|" + std::string(t->name) + "|" + std::to_string(t->number))
        << w.key;
  }
  const WordTheme& tv = *word_theme(11);
  EXPECT_EQ(linha_pergunta("Jornal Hoje", tv), "Jornal Hoje|Programas de TV|11");
}

TEST(WordBankContent, SeedMakesSixteenHundredThirtyWritesThemeByTheme) {
  const auto& writes = word_bank_seed();
  ASSERT_EQ(writes.size(), 1630u);
  // A theme is noted only when it differs from the previous write's, so a theme split into two
  // batches would appear twice and break the comparison.
  std::vector<int> order;
  for (const WordBankWrite& w : writes)
    if (order.empty() || order.back() != w.theme) order.push_back(w.theme);
  std::vector<int> want;
  for (const ExpectedTheme& e : kExpected) want.push_back(e.number);
  EXPECT_EQ(order, want) << "each theme's writes must form one batch, in seeding order";

  auto series = word_bank_theme_writes(20);
  // Must stop the test on failure, because the loop at the end indexes up to entry 69. Entries
  // 50..59 are the first writes of 2550..2559 and entries 60..69 the second.
  ASSERT_EQ(series.size(), 80u);
  std::vector<int> keys;
  for (auto* w : series) keys.push_back(std::stoi(w->key));
  EXPECT_EQ(keys, expected_keys(kExpected[19]));
  // The second writes of 2550..2559 bring other answers.
  for (int i = 0; i < 10; ++i)
    EXPECT_NE(series[50 + i]->answer, series[60 + i]->answer) << series[60 + i]->key;
}

TEST(WordBankContent, TotalsOfTheStandingRecords) {
  auto records = final_records();
  // The 1630 writes leave 1620 records, since ten keys are written twice. The totals below
  // describe these standing records only, so changing even one answer can shift the counts by
  // words or by length.
  ASSERT_EQ(records.size(), 1620u);
  int ordinary = 0, challenge = 0, fifteen = 0, four_to_nine = 0;
  std::map<std::size_t, int> by_words;
  for (const auto& [key, w] : records) {
    (w->theme <= 20 ? ordinary : challenge)++;
    std::size_t len = string_length(w->answer);
    fifteen += len == 15;
    four_to_nine += len >= 4 && len <= 9;
    by_words[split_words(w->answer).size()]++;
  }
  EXPECT_EQ(ordinary, 1499);
  EXPECT_EQ(challenge, 121);
  EXPECT_EQ(by_words, (std::map<std::size_t, int>{{1, 1266}, {2, 262}, {3, 82}, {4, 8}, {5, 2}}));
  EXPECT_EQ(fifteen, 43);
  EXPECT_EQ(four_to_nine, 1190);
}

TEST(WordBankContent, RuleCheckCatchesBrokenAnswers) {
  struct Case {
    const char* answer;
    int theme;
    int most;
    const char* fault;  // a piece of the expected reason; nullptr when valid
  };
  // A case passes when its text occurs anywhere in the joined reasons, so other faults may come
  // with it: "X" is too short and also has fewer than 2 letters. Valid cases must give no fault at
  // all.
  const std::vector<Case> cases = {
      {"CADEIRA", 1, 1, nullptr},
      {"PÃO", 5, 1, nullptr},
      {"A Bela e a Fera", 12, 5, nullptr},
      {"ESPREGUIÇADEIRA", 1, 1, nullptr},  // 15 characters, 16 bytes
      {"PAO DE QUEIJO", 5, 1, "words"},
      {"Homem-Aranha", 12, 5, "no letter key"},
      {"Round 6", 20, 3, "no letter key"},
      {"Ñandu", 3, 1, "no letter key"},
      {"à toa", 12, 5, "no letter key"},
      {"Cidade  Alta", 13, 3, "double space"},
      {" Roma", 13, 3, "leading or trailing"},
      {"Paris ", 13, 3, "leading or trailing"},
      {"X", 18, 1, "length 1"},
      {"Independence Day", 12, 5, "length 16"},
      {"Ce\xcc\x81u", 18, 1, "combining"},  // e + combining acute
      {"casa", 1, 1, "capitals"},
      {"rio Branco", 13, 3, "capitalised"},
      {"Rio de Janeiro", 13, 3, nullptr},
  };
  for (const Case& c : cases) {
    auto faults = answer_faults(c.answer, c.theme, c.most);
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << c.answer << ": " << join(faults);
    } else {
      EXPECT_NE(join(faults).find(c.fault), std::string::npos) << c.answer << ": " << join(faults);
    }
  }
}
