/*
 * Builds the list of word records from the theme tables and writes it to the word-bank file as
 * needed. word_bank_seed walks kThemes in order, reads each table through word_bank_lines and
 * keeps the lines whose key passes plain_key and the theme's range. That list is built once and
 * shared: a new file gets all of it, an existing one at most theme 20's part. seed_word_bank and
 * inserir_novas_palavras rely on word_bank_startup having opened the file.
 */
#include "startup/wordbank.h"

#include "platform/ini.h"
#include "startup/content.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {

// The ranges do not follow the numbers: theme 19 lies below 20, 17 and 18.
const std::vector<WordTheme> kThemes = {
    {1, "Casa", 1, 40, 1, "wordbank/01_casa.tsv"},
    {2, "Fruta", 41, 86, 1, "wordbank/02_fruta.tsv"},
    {3, "Animal", 90, 195, 1, "wordbank/03_animal.tsv"},
    {4, "Marcas", 200, 300, 1, "wordbank/04_marcas.tsv"},
    {5, "Alimentos", 301, 350, 1, "wordbank/05_alimentos.tsv"},
    {6, "Corpo", 400, 450, 1, "wordbank/06_corpo.tsv"},
    {7, "Esportes", 500, 550, 1, "wordbank/07_esportes.tsv"},
    {8, "Objetos", 600, 765, 1, "wordbank/08_objetos.tsv"},
    {9, "País", 800, 916, 1, "wordbank/09_pais.tsv"},
    {10, "Profissões", 1000, 1060, 3, "wordbank/10_profissoes.tsv"},
    {11, "Programas de TV", 1061, 1099, 4, "wordbank/11_programas_de_tv.tsv"},
    {12, "Filmes", 1100, 1190, 5, "wordbank/12_filmes.tsv"},
    {13, "Cidades", 1540, 1589, 3, "wordbank/13_cidades.tsv"},
    {14, "Músicas", 1700, 1799, 4, "wordbank/14_musicas.tsv"},
    {15, "Cantores", 2000, 2120, 3, "wordbank/15_cantores.tsv"},
    {16, "Idiomas", 2300, 2378, 1, "wordbank/16_idiomas.tsv"},
    {17, "Bandas", 2600, 2650, 3, "wordbank/17_bandas.tsv"},
    {18, "Cores", 2700, 2757, 1, "wordbank/18_cores.tsv"},
    {19, "Times", 2400, 2450, 2, "wordbank/19_times.tsv"},
    {20, "Séries", 2500, 2569, 3, "wordbank/20_series.tsv"},
    {30, "Bebidas", 3000, 3024, 3, "wordbank/30_bebidas.tsv"},
    {31, "Oficina", 3050, 3062, 3, "wordbank/31_oficina.tsv"},
    {32, "Palácio", 3100, 3113, 3, "wordbank/32_palacio.tsv"},
    {33, "Trânsito", 3150, 3165, 3, "wordbank/33_transito.tsv"},
    {34, "Comércio", 3200, 3219, 3, "wordbank/34_comercio.tsv"},
    {35, "Novela", 3250, 3267, 4, "wordbank/35_novela.tsv"},
    {36, "Papai Noel", 3300, 3314, 3, "wordbank/36_papai_noel.tsv"},
};

// A key as the file stores it: decimal digits, no sign, no leading zero.
int plain_key(std::string_view s) {
  // Six digits at most keep the value within 999999, so the sum below cannot overflow an int. "0",
  // "007" and "12a" all give -1, which no theme's range holds, so callers can go straight to
  // holds().
  if (s.empty() || s.size() > 6 || s[0] == '0') return -1;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

const std::vector<WordTheme>& word_themes() { return kThemes; }

const WordTheme* word_theme(int number) {
  for (const WordTheme& t : kThemes)
    if (t.number == number) return &t;
  return nullptr;
}

// The ranges do not overlap, so the first match is the only one: 2400 gives theme 19, while 87
// lies between themes 2 and 3 and gives nullptr.
const WordTheme* word_theme_of_key(int key) {
  for (const WordTheme& t : kThemes)
    if (t.holds(key)) return &t;
  return nullptr;
}

// The key and answer of each line are views into the table's text, not copies, so they last only
// as long as that text does.
std::vector<WordBankLine> word_bank_lines(const WordTheme& theme) {
  std::vector<WordBankLine> out;
  std::string_view text = content_file(theme.file);
  int number = 0;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    // Counted before blank lines and notes are skipped, so the number matches what an editor shows
    // for the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines and "#" notes are for the people editing the table.
    if (line.empty() || line[0] == '#') continue;
    WordBankLine l;
    l.line = number;
    std::size_t tab = line.find('\t');
    l.has_tab = tab != std::string_view::npos;
    // Without a tab, substr takes the whole line as the key and the answer stays empty. Only the
    // first tab cuts; later ones remain in the answer.
    l.key = line.substr(0, tab);
    l.answer = l.has_tab ? line.substr(tab + 1) : std::string_view{};
    out.push_back(l);
  }
  return out;
}

std::string linha_pergunta(std::string_view answer, const WordTheme& theme) {
  std::string r;
  // The 4 covers the two bars and a theme number of up to two digits. "Uva" in theme 2 becomes
  // "Uva|Fruta|2".
  r.reserve(answer.size() + theme.name.size() + 4);
  r.append(answer).append("|").append(theme.name).append("|").append(std::to_string(theme.number));
  return r;
}

const std::vector<WordBankWrite>& word_bank_seed() {
  // Built on the first call and never changed after, so references and pointers to its entries
  // stay valid until the program ends.
  static const std::vector<WordBankWrite> writes = [] {
    std::vector<WordBankWrite> w;
    // Only spares regrowth while filling; the list may become longer.
    w.reserve(1630);
    for (const WordTheme& t : kThemes) {
      for (const WordBankLine& l : word_bank_lines(t)) {
        int key = plain_key(l.key);
        // Drops lines without a tab, and those whose key is malformed or belongs to another
        // theme's range.
        if (!l.has_tab || !t.holds(key)) continue;
        w.push_back(WordBankWrite{t.number, std::string(l.key), std::string(l.answer),
                                  linha_pergunta(l.answer, t)});
      }
    }
    return w;
  }();
  return writes;
}

std::vector<const WordBankWrite*> word_bank_theme_writes(int theme) {
  // Points into the shared list instead of copying records, and keeps its order, so a key written
  // twice ends with the same answer as in a full seed.
  std::vector<const WordBankWrite*> out;
  for (const WordBankWrite& w : word_bank_seed())
    if (w.theme == theme) out.push_back(&w);
  return out;
}

void seed_word_bank() {
  for (const WordBankWrite& w : word_bank_seed())
    ini_write_string(kWordBankSection, w.key, w.record);
}

void inserir_novas_palavras() {
  // 2500 is the first key of theme 20's range, and it stands for the whole batch: once it has
  // text, the other keys are not looked at.
  if (!ini_read_string(kWordBankSection, "2500", "").empty()) return;
  for (const WordBankWrite* w : word_bank_theme_writes(20))
    ini_write_string(kWordBankSection, w->key, w->record);
}

void word_bank_startup() {
  ini_open(kWordBankFile);
  // The full seed already contains theme 20, so a new file needs no migration after it.
  if (!ini_section_exists(kWordBankSection))
    seed_word_bank();
  else
    inserir_novas_palavras();
  ini_close();
}

}  // namespace velmora
