/*
 * Each target here feeds one raw input to a part of the game and checks a property of the result,
 * mostly that what was read writes back to a text that reads the same. A broken property ends in
 * fail(), which aborts the process. One process runs many inputs in turn, and the targets share
 * its state: the folder from work_dir(), the INI store, Globals, the fixed date and the engine's
 * renderer factory. So a target sets up what it relies on before its checks, and replaced hooks
 * such as the date and the factory are put back at the end.
 */
#include "tests/fuzz/targets.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/game.h"
#include "avatar/catalogue.h"
#include "avatar/costume.h"
#include "avatar/record.h"
#include "platform/date.h"
#include "platform/ds.h"
#include "platform/engine.h"
#include "platform/ini.h"
#include "shell/rewards.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "startup/seeds.h"
#include "startup/startup.h"

namespace velmora::fuzz {
namespace fs = std::filesystem;

namespace {
// abort() raises SIGABRT, which libFuzzer takes as a crash and so keeps the input; unlike assert,
// it also works in a build with NDEBUG. The size printed is that of the text handed in, which for
// the INI checks is the value alone.
[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz property failed: %s [%zu bytes]\n", what, detail.size());
  std::abort();
}

// Splits the input at its first three 0xFF bytes: file text, then a section,
// a key and a value to write.
struct Parts {
  std::string file, section, key, value;
};
Parts split(const std::uint8_t* data, std::size_t size) {
  Parts p;
  std::string* out[] = {&p.file, &p.section, &p.key, &p.value};
  int k = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Once k is 3, a further 0xFF is plain data, so out is never indexed past the value. With "a",
    // FF, "b", FF, "c", FF, "d", FF, "e" the value is "d", FF, "e"; with no FF at all everything
    // is file text and the other parts stay empty.
    if (data[i] == 0xFF && k < 3)
      ++k;
    else
      out[k]->push_back(char(data[i]));
  }
  return p;
}
}  // namespace

const std::string& work_dir() {
  static const std::string dir = [] {
    // Memory-backed where there is one: every write syncs the disk.
    std::error_code ec;
    // The error_code overload answers false where the path is missing instead of throwing.
    fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    // The process id keeps fuzz jobs running side by side out of each other's files.
    fs::path p = base / ("velmora-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p.string();
  }();
  // libFuzzer ends the process with exit(): the folder goes with it (registered
  // once `dir` stands, so the removal runs before `dir` is destroyed).
  static const bool removed_at_exit = std::atexit([] {
                                        // The error_code form matters here: an exception leaving
                                        // an atexit handler would call std::terminate.
                                        std::error_code gone;
                                        fs::remove_all(work_dir(), gone);
                                      }) == 0;
  (void)removed_at_exit;
  return dir;
}

void ini_store(const std::uint8_t* data, std::size_t size) {
  Parts p = split(data, size);
  if (ini_decode(ini_encode(p.value)) != p.value) fail("encode/decode", p.value);
  // The round trip above would not notice a raw line break, since decoding in memory could still
  // undo it; in the file it would cut the entry in two.
  for (char c : ini_encode(p.value))
    if (c == '\n' || c == '\r' || c == 0) fail("encoded text holds a line break", p.value);

  ini_set_data_dir(work_dir());  // forgets what the store kept: parse the file
  {
    // The inner scope closes the stream, so the whole text is on file before ini_open reads it.
    std::ofstream f(ini_path("f.ini"), std::ios::binary | std::ios::trunc);
    f.write(p.file.data(), std::streamsize(p.file.size()));
  }
  ini_open("f.ini");
  for (const std::string& s : IniFile("f.ini").sections()) {
    (void)ini_section_exists(s);
    for (const std::string& k : IniFile("f.ini").keys(s)) {
      (void)ini_read_string(s, k, "");
      (void)ini_read_real(s, k, 0);
      (void)ini_read_whole(s, k, 0, -1e9, 1e9);
    }
  }
  // The write lands on top of whatever the fuzzed file held, so the section or key may already
  // exist there.
  ini_write_string(p.section, p.key, p.value);
  ini_close();
  double n = 0;
  {
    IniFile f("n.ini");
    f.write_string("n", "texto", p.value);
    n = f.read_real("n", "texto", 0);
    f.write_real("n", "real", n);
  }

  // The same reset as before the first open, so the checks below see what reached the disk and not
  // what memory kept.
  ini_set_data_dir(work_dir());
  ini_open("f.ini");
  // The default is not empty, so a lost key is noticed even when the value written was empty.
  if (ini_read_string(p.section, p.key, "\x01-") != p.value) fail("value lost", p.value);
  ini_close();
  if (IniFile("n.ini").read_real("n", "real", -1) != n) fail("number changed", p.value);
}

void list_parser(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  DsList l;
  // Refusing a text is a valid outcome; only a text that was accepted has to survive being written
  // and read again.
  if (l.read(text)) {
    std::string once = l.write();
    DsList again;
    if (!again.read(once)) fail("own text refused", text);
    if (again.items != l.items) fail("list changed through its text", text);
    if (again.write() != once) fail("text not stable", text);
  }
  // The input as a list of its own: each byte run between NULs a text or, when
  // it reads as one, a number.
  DsList built;
  std::size_t start = 0;
  // The extra turn at i == size closes the last piece, and the i < size test keeps it from reading
  // past the data. The bytes "12", NUL, "ab" give the number 12 and the text "ab"; an empty input
  // gives one empty text.
  for (std::size_t i = 0; i <= size; ++i) {
    if (i < size && data[i] != 0) continue;
    std::string piece = text.substr(start, i - start);
    char* end = nullptr;
    double d = std::strtod(piece.c_str(), &end);
    // A number must use up the whole piece and be finite: d - d is NaN for an infinity or a NaN,
    // so "inf" is added as text while "1e3" is added as 1000.
    if (!piece.empty() && *end == 0 && (d - d) == 0)
      built.add(d);
    else
      built.add(piece);
    start = i + 1;
  }
  std::string w = built.write();
  for (char c : w)
    if (c == '\n' || c == '\r' || c == 0) fail("list text holds a line break", text);
  DsList back;
  if (!back.read(w) || back.items != built.items) fail("list lost through its text", text);
}

// --- the avatar's records ---------------------------------------------------------

namespace {
// Every catalogue list holds its items and the palettes their colours, as a
// fresh save gives them (another target may have reset the game's state).
void catalogues_ready() {
  Globals& g = G();
  if (g.gCores.size() != 12 || g.gCorpoCores.size() != 6) fill_colour_tables();
  for (const CatalogoInfo& c : catalogos()) {
    DsList& l = g.*c.lista;
    // Only the length is compared, so a list of the right length is kept whatever its items say.
    if (int(l.size()) == c.size) continue;
    l.clear();
    // Items are numbered from 1 while list positions start at 0, so position 0 holds item 1.
    for (int k = 1; k <= c.size; ++k) l.add(imagem_catalogo(c.peca, k) + "|0");
  }
}

std::string text_of(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

std::string joined(const DsList& l) {
  std::string s;
  for (std::size_t i = 0; i < l.size(); ++i) s += (i ? "|" : "") + l.str(i);
  return s;
}
}  // namespace

void outfit_record(const std::uint8_t* data, std::size_t size) {
  catalogues_ready();
  const std::string text = text_of(data, size);
  DsList rec = split_record(text);
  // The split loses nothing but a closing "|".
  std::string back = joined(rec);
  // joined() puts bars only between fields, so "a|b|" comes back as "a|b" and needs its closing
  // bar again before the comparison.
  if (!text.empty() && text.back() == '|' && !rec.empty()) back += "|";
  if (back != text) fail("record split", text);
  for (std::size_t i = 0; i < rec.size(); ++i)
    if (rec.str(i).find('|') != std::string::npos) fail("field holds a bar", text);
  Globals& g = G();
  for (bool menina : {false, true}) {
    for (bool adv : {false, true}) {
      auto r = resolve_record(rec, menina, adv);
      // Both sides are true for an empty record and both false for a resolved one, so this fails
      // when either happens without the other.
      if (rec.empty() != !r) fail("empty record resolved", text);
      if (!r) continue;
      const LayoutRecord& l = layout_record(menina);
      for (int i = 0; i < l.pecas_count; ++i) {
        const CatalogoInfo& c = catalogo(peca_do_campo(menina, i));
        // The position is 0-based and must stay below c.size; the image worn is numbered from 1,
        // so position 0 has to show image 1.
        int pos = campo_record(rec, l.pecas_first + i, c.size - 1);
        if (pos < 0 || pos >= c.size) fail("part outside its catalogue", text);
        // Resolving a record also fills the worn lists in Globals, a separate one for the
        // opponent's side, so the parts are checked there and not in r.
        const DsList& worn = g.*(adv ? c.ativo_adv : c.ativo);
        if (worn.empty() || worn.str(0) != imagem_catalogo(c.peca, pos + 1))
          fail("part not worn whole", text);
      }
      for (int s = 0; s < kSlots; ++s) {
        // 0 stands for an empty slot; any other number must lie in the range of this slot for this
        // sex.
        int n = r->acessorios[s];
        FaixaSlot f = faixa_slot(menina, Slot(s));
        if (n != 0 && (n < f.lo || n > f.hi)) fail("accessory of another slot", text);
      }
      if (r->corpo < 0 || r->corpo >= kCorpos || imagem_corpo(r->corpo).empty())
        fail("no body", text);
      for (int campo = 0; campo < kCamposMenina; ++campo)
        if (!cor_do_campo(rec, campo)) fail("colour missing", text);
    }
  }
  // The shop's seeds split costume records with the same splitter.
  if (split_record(text).size() != rec.size()) fail("two splits differ", text);
}

void costume_record(const std::uint8_t* data, std::size_t size) {
  const std::string text = text_of(data, size);
  DsList lista = split_record(text);
  auto t = traje_desenho(lista);
  if (t) {
    if (t->image.empty() || t->image.find('|') != std::string::npos) fail("costume image", text);
    if (t->dx < -2000 || t->dx > 2000 || t->dy < -2000 || t->dy > 2000)
      fail("costume offset", text);
    // The record the game writes back reads as the same drawing.
    auto again = traje_desenho(
        split_record(t->image + "|" + std::to_string(t->dx) + "|" + std::to_string(t->dy) + "|1"));
    if (!again || again->image != t->image || again->dx != t->dx || again->dy != t->dy)
      fail("costume record changed", text);
  }
  // Worn from the save file: either the set is on with its record, or nothing is.
  ini_set_data_dir(work_dir());
  ini_open(kSaveFile);
  ini_write_string("trajes", "bremil", text);
  ini_close();
  ativar_traje("bremil");
  Globals& g = G();
  bool worn = g.gTrajeAtivo == "bremil";
  // Being drawable is not enough to be worn: the record also needs at least four fields, so one
  // with only three must leave the costume off.
  if (worn != (lista.size() >= 4 && t.has_value())) fail("costume worn", text);
  if (worn && (!traje_desenho(g.gTrajeLista) || g.gTrajeLista.str(3) != "1"))
    fail("costume list", text);
  ini_set_data_dir(work_dir());
  ini_open(kSaveFile);
  // A missing key reads as "?", which matches neither expected value, so the id must be on file
  // even when nothing is worn.
  std::string ativo = ini_read_string("trajes", "ativo", "?");
  ini_close();
  if (ativo != (worn ? "bremil" : "")) fail("worn id on file", text);
  desativar_traje();
}

void catalogue_entry(const std::uint8_t* data, std::size_t size) {
  const std::string text = text_of(data, size);
  EntradaCatalogo e = ler_entrada(text);
  if (e.imagem.find('|') != std::string::npos) fail("entry image holds a bar", text);
  if (e.preco && (*e.preco < 0 || *e.preco > kPrecoMaximo)) fail("price out of range", text);
  // An entry without a price is a valid reading, but it has no "image|price" text to be read back
  // from.
  if (e.preco) {
    EntradaCatalogo again = ler_entrada(e.imagem + "|" + std::to_string(*e.preco));
    if (again.imagem != e.imagem || again.preco != e.preco) fail("entry changed", text);
  }
}

void level_record(const std::uint8_t* data, std::size_t size) {
  const std::string text = text_of(data, size);
  auto r = parse_level_record(text);
  if (!r) return;
  auto again = parse_level_record(level_record_text(*r));
  if (!again || again->mode != r->mode || again->reward != r->reward || again->image != r->image ||
      again->entry != r->entry)
    fail("level record changed", text);
}

// --- the command line and the script ----------------------------------------------

void script_options(const std::uint8_t* data, std::size_t size) {
  // Options up to the first 0xFF byte, one word between blanks; the script after it.
  std::string all = text_of(data, size);
  std::size_t cut = all.find('\xff');
  // With no 0xFF, cut is npos and the whole input is the option line. "--seed 5", FF, "10 state"
  // gives the words velmora, --seed and 5, and the script "10 state".
  std::string line = all.substr(0, cut),
              script = cut == std::string::npos ? "" : all.substr(cut + 1);
  std::vector<std::string> words = {"velmora"};
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t e = line.find_first_of(" \t\n", at);
    if (e == std::string::npos) e = line.size();
    // Blanks in a row give e == at, and no empty word is added.
    if (e > at) words.push_back(line.substr(at, e - at));
    at = e + 1;
  }
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here until parse_options
  // returns. The closing null is not counted in argc.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  EngineOptions o;
  std::string err;
  bool ok = parse_options(int(words.size()), argv.data(), o, err);
  // Fails both for success with an error text and for a refusal without one.
  if (ok == !err.empty()) fail("options: error and success", line);
  if (err.find('\n') != std::string::npos) fail("option error of two lines", line);
  if (!ok) return;
  // Played headless in the fuzz folder, never touching a file outside it.
  o.headless = true;
  o.data_dir = work_dir() + "/game";
  o.script.clear();
  o.script_text = script;
  std::error_code made;
  std::filesystem::create_directories(work_dir(), made);
  if (!o.state_out.empty()) o.state_out = work_dir() + "/state.jsonl";
  o.screenshot.clear();
  o.frame_stats = false;
  // A negative count or one above 45 becomes 45, so each input ends soon; -1 gives 45 and 10 stays
  // 10.
  o.frames = o.frames < 0 || o.frames > 45 ? 45 : o.frames;
  auto factory = Engine::software_renderer_factory;
  Engine::software_renderer_factory = nullptr;  // no pictures: no file a script names
  int status = 0;
  {
    // The scope destroys the engine before the factory is put back and the state file is removed.
    Engine e(o, game_hooks());
    e.boot();
    status = e.run(nullptr);
  }
  Engine::software_renderer_factory = factory;
  if (status != 0 && status != 1 && status != 2) fail("exit status", all);
  std::error_code ec;
  std::filesystem::remove(work_dir() + "/state.jsonl", ec);
}

// --- the date -----------------------------------------------------------------------

void date_text(const std::uint8_t* data, std::size_t size) {
  const std::string text = text_of(data, size);
  Date d;
  // The parser sees the text up to its first NUL, and so does the reading loop below, which starts
  // from the same c_str().
  if (!date_parse(text.c_str(), d)) return;
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  // The month is tested first, so days[d.month - 1] is read only for 1 to 12. February gains its
  // day in 2000 and 2024 but not in 1900.
  if (d.month < 1 || d.month > 12 || d.year < 1900 || d.year > 9999 || d.day < 1 ||
      d.day > days[d.month - 1] + (d.month == 2 && leap ? 1 : 0))
    fail("impossible date", text);
  // The numbers written are the date read.
  long n[3] = {0, 0, 0};
  int k = 0;
  const char* p = text.c_str();
  while (k < 3 && *p) {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '+') ++p;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an older ERANGE would otherwise be
    // blamed on this number.
    errno = 0;
    n[k++] = std::strtol(p, &end, 10);
    if (errno == ERANGE) fail("date from a number out of range", text);
    p = *end == '/' ? end + 1 : end;
  }
  if (n[0] != d.day || n[1] != d.month || n[2] != d.year) fail("date read differs", text);
  // Today's key of the daily chests is that date, and reads back as it.
  date_set_fixed(d);
  Date again;
  if (!date_parse(chave_do_dia().c_str(), again) || again.day != d.day || again.month != d.month ||
      again.year != d.year)
    fail("chest key", text);
  // The fixed date holds for the whole process, so it is dropped before the next input.
  date_set_fixed(std::nullopt);
}

}  // namespace velmora::fuzz
