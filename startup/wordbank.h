#pragma once
// The word bank: every answer a board can hide, grouped by theme, kept in its
// own INI file beside the save file. The answers live in content/wordbank/,
// one table per theme; this module turns them into the file's records, writes
// them at the first start and adds theme 20 to files made before it existed.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr const char* kWordBankSection = "Perguntas";

struct WordTheme {
  int number;             // 1..20 ordinary, 30..36 challenges
  std::string_view name;  // stored on every record of the theme, accents kept
  int first_key;          // key range, both ends inclusive
  int last_key;
  int most_words;         // most words one answer of the theme has
  std::string_view file;  // its table below content/
  int size() const { return last_key - first_key + 1; }
  bool holds(int key) const { return key >= first_key && key <= last_key; }
};

// The 27 themes in seeding order (1..18, 19, 20, 30..36).
const std::vector<WordTheme>& word_themes();
const WordTheme* word_theme(int number);      // nullptr when unknown
const WordTheme* word_theme_of_key(int key);  // nullptr between the ranges

// One line of a theme's table as written there, before any check.
struct WordBankLine {
  int line = 0;          // 1-based line number in the file
  std::string_view key;  // text before the tab
  std::string_view answer;
  bool has_tab = false;
};
std::vector<WordBankLine> word_bank_lines(const WordTheme& theme);

// One write of the seed: the key and its `linhaPergunta` "answer|name|number".
struct WordBankWrite {
  int theme = 0;
  std::string key;
  std::string answer;
  std::string record;
};

// "answer|name|number".
std::string linha_pergunta(std::string_view answer, const WordTheme& theme);

// Every seed write in order (theme 20 writes keys 2550..2559 twice, the second
// answers standing). Built once from the tables; lines whose key is not a
// plain decimal inside their theme's range are left out, so nothing is ever
// written between the ranges.
const std::vector<WordBankWrite>& word_bank_seed();
// The writes of theme 20 alone, in the same order: what the migration replays.
std::vector<const WordBankWrite*> word_bank_theme_writes(int theme);

// Inside the open word-bank file: writes every seed record.
void seed_word_bank();
// Inside the open word-bank file: writes theme 20's batch when key "2500"
// reads "" (missing or empty); otherwise writes nothing.
void inserir_novas_palavras();

// The start-up's word-bank step, run after the save file has been closed:
// opens the word bank, seeds it when `Perguntas` is absent, otherwise
// migrates it, and closes it.
void word_bank_startup();

}  // namespace velmora
