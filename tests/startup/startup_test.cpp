// The start of the program and the save file it creates or upgrades.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ini.h"
#include "platform/sound.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;
namespace fs = std::filesystem;

namespace {
// Binary mode keeps every byte, so two results can be compared exactly. A file that cannot be
// opened gives an empty string.
std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
// Sets the folder and leaves the other options at their defaults. A harness removes only a folder
// it made itself, so a folder passed in here outlives it and a second start can find the first
// one's files; the test removes it.
Harness::Options in_dir(const std::string& dir) {
  Harness::Options o;
  o.data_dir = dir;
  return o;
}
// Adds up the keys section by section, so a key name used in two sections counts twice.
std::size_t key_count(const std::string& file) {
  std::size_t n = 0;
  for (auto& s : ini_file_sections(file)) n += ini_file_keys(file, s).size();
  return n;
}
// The stream is a temporary: it is flushed and closed at the end of the statement, before a game
// started on the next line reads the file.
void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}
}  // namespace

TEST(Startup, FirstStartCreatesBothFilesAndLoadsTheDefaults) {
  // With no folder given the harness makes a new, empty one, so both files checked below have to
  // come from this start.
  Harness h;
  EXPECT_EQ(h.room(), "menu");
  auto sections = ini_file_sections(kSaveFile);
  EXPECT_EQ(sections.size(), 38u);
  EXPECT_EQ(key_count(kSaveFile), 711u);
  EXPECT_EQ(std::count(sections.begin(), sections.end(), "carregou_personagem"), 0);
  EXPECT_TRUE(fs::exists(ini_path(kWordBankFile)));
  Globals& g = G();
  EXPECT_EQ(g.gMoedas, 50);
  EXPECT_EQ(g.gMusica, 1);
  EXPECT_EQ(g.gSom, 1);
  EXPECT_EQ(g.gEsperarSom, 1);
  EXPECT_TRUE(audio_is_playing("snd_tema"));
  EXPECT_EQ(g.gTrofeus, 0);
  EXPECT_EQ(g.gHistorico.write(), "n:-1;n:-1;n:-1;n:-1;n:-1");
  EXPECT_EQ(g.gTrajeAtivo, "");
  EXPECT_TRUE(g.gTrajeLista.empty());
  EXPECT_EQ(g.gMostrarRate, 0);
  EXPECT_EQ(g.gPrimeiraVez, 1);
  EXPECT_EQ(g.gNome3, "Jogador 3");
  EXPECT_EQ(g.gMascote, "porco");
  EXPECT_EQ(g.gPersonagemSexo, "menino");
  EXPECT_EQ(g.gCores.size(), 12u);
  // 65535 is 0x00FFFF: the blue byte is 0, green and red are 255.
  EXPECT_EQ(g.gCores.num(2), 65535);     // yellow: blue in the top byte
  // 16711680 is 0xFF0000, which is 255 in the blue byte and 0 in the other two.
  EXPECT_EQ(g.gCores.num(8), 16711680);  // blue
  EXPECT_EQ(g.gCorpoCores.str(5), "spr_corpo6");
  EXPECT_EQ(h.read_ini(kSaveFile, "JogoSalvo", "modoDeJogo"), "classico");
  EXPECT_EQ(h.read_ini(kSaveFile, "Settings", "1"), "arquivo criado");
  EXPECT_EQ(ini_file_keys(kSaveFile, "JogoSalvo").size(), 23u);
  EXPECT_EQ(h.engine().runtime.room_speed, 30);
  bool prepared = false, signed_in = false;
  // Looks through the whole log, so neither the order of the two entries nor other entries around
  // them matter.
  for (auto& l : service_log()) {
    prepared |= l == "video prepare";
    signed_in |= l == "sign_in";
  }
  EXPECT_TRUE(prepared);
  EXPECT_TRUE(signed_in);
}

TEST(Startup, SecondStartWritesNothingAndOpensTheRatePrompt) {
  // The folder is made here and not by the harness, because it must survive the end of the first
  // game.
  std::string dir = test::make_temp_dir();
  { Harness h(in_dir(dir)); }
  // Taken once the first game has ended, so anything it writes on the way out is part of the
  // reference.
  std::string save = slurp(dir + "/" + kSaveFile), bank = slurp(dir + "/" + kWordBankFile);
  auto t = fs::last_write_time(dir + "/" + kSaveFile);
  {
    Harness h(in_dir(dir));
    EXPECT_EQ(G().gMostrarRate, 1);
    EXPECT_EQ(G().gPrimeiraVez, 1);  // every start counts as a first start
  }
  EXPECT_EQ(slurp(dir + "/" + kSaveFile), save);
  EXPECT_EQ(slurp(dir + "/" + kWordBankFile), bank);
  // The time catches a rewrite with the same bytes, which the comparisons above would let pass.
  EXPECT_EQ(fs::last_write_time(dir + "/" + kSaveFile), t);
  fs::remove_all(dir);
}

TEST(Startup, DamagedSaveFilesStartWithTheDefaults) {
  // The second entry has a readable moedas=3, yet 50 is expected below: without the Settings
  // section the first-run values are written again over what was there.
  const std::vector<std::string> damage = {
      "",
      "[JogoSalvo]\nmoedas=3",  // truncated before the first-run group
      std::string("\xff\xfe\x00\x01[\x80\x81]\nmoedas=\xc3", 14),
      "garbage line\n=\n[[[\n]]]\nmoedas\n",
  };
  // A new folder for each sample, so no sample starts on a save that an earlier one repaired.
  for (auto& d : damage) {
    std::string dir = test::make_temp_dir();
    write_file(dir + "/" + kSaveFile, d);
    Harness h(in_dir(dir));
    EXPECT_EQ(h.room(), "menu");
    EXPECT_EQ(G().gMoedas, 50) << d;
    EXPECT_EQ(G().gMusica, 1);
    EXPECT_EQ(G().gMascote, "porco");
    EXPECT_EQ(G().gNome1, "Jogador 1");
    fs::remove_all(dir);
  }
}

namespace {
// The kept copies of an unreadable save beside it.
std::vector<std::string> kept_saves(const std::string& dir) {
  // Returns full paths, which can be opened directly and looked for in the program's message. The
  // order is whatever the directory gives.
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) {
    std::string n = e.path().filename().string();
    // rfind with position 0 can match only at the start of the name, so this is a prefix test; the
    // save itself lacks the suffix and is not counted.
    if (n.rfind(std::string(kSaveFile) + ".unreadable-", 0) == 0) out.push_back(e.path().string());
  }
  return out;
}
// The program's own output (stderr too) for a short headless run on `dir`.
std::string run_on(const std::string& dir) {
  // Runs the real binary as a separate process, since its printed output is what the callers
  // check. The seed and the 20 frames keep the run short and repeatable.
  std::string cmd =
      std::string(VELMORA_BINARY) + " --headless --seed 3 --frames 20 --data-dir " + dir + " 2>&1";
  std::string out;
  // The pipe is read to its end before pclose, so the text is complete when the process has
  // finished.
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}
// The search moves on by one character after a match, so overlapping matches count: "aa" is found
// three times in "aaaa".
std::size_t count_of(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}
}  // namespace

// A save that cannot be read at all is kept beside the fresh one, under a name
// of its own, and said once; a save with a readable part is read for it.
TEST(Startup, AnUnreadableSaveIsKeptBesideTheFreshOne) {
  std::string noise;
  // A fixed, nonzero start for the xorshift steps below: the same 3000 bytes come out on every
  // run, and a zero state would stay zero for good.
  std::uint32_t x = 2463534242u;
  for (int i = 0; i < 3000; ++i) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    // Keeps the low 8 bits of the state, so zero bytes, line ends and bytes above 127 can all turn
    // up.
    char c = char(x & 0xFF);
    noise += c == '[' ? '\x80' : c;  // no section can start
  }
  // An empty file goes through the same checks as the noise: it too is kept, reported and
  // replaced.
  for (const std::string& bytes : {noise, std::string()}) {
    SCOPED_TRACE(bytes.size());
    std::string dir = test::make_temp_dir();
    write_file(dir + "/" + kSaveFile, bytes);
    std::string out = run_on(dir);
    EXPECT_EQ(count_of(out, "could not be read"), 1u) << out;
    // One line end in all means that the message is a single line and that nothing else was
    // printed.
    EXPECT_EQ(count_of(out, "\n"), 1u) << out;
    std::vector<std::string> kept = kept_saves(dir);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(out.find(kept[0]), std::string::npos) << out;
    // The copy must match byte for byte, as it is all that remains of the old content.
    EXPECT_EQ(slurp(kept[0]), bytes);
    EXPECT_EQ(slurp(dir + "/" + kSaveFile).rfind("[Settings]\n", 0), 0u);  // nothing of the old
    // The fresh save is whole; the next start reads it and keeps nothing more.
    {
      Harness h(in_dir(dir));
      EXPECT_EQ(G().gMoedas, 50);
      EXPECT_EQ(h.read_ini(kSaveFile, "Settings", "1"), "arquivo criado");
    }
    // Silence here shows that the fresh save counts as readable. The kept file is then checked
    // again, so a later start may neither add a copy nor alter the first.
    EXPECT_EQ(run_on(dir), "");
    EXPECT_EQ(kept_saves(dir).size(), 1u);
    EXPECT_EQ(slurp(kept[0]), bytes);
    fs::remove_all(dir);
  }
  // A file with one readable section keeps it, and nothing is put beside it.
  std::string dir = test::make_temp_dir();
  // The section sits between two blocks of noise, with a line end before its header so that the
  // header starts a line of its own. Damage on both sides must not hide it.
  write_file(dir + "/" + kSaveFile,
             noise.substr(0, 500) + "\n[trofeus]\n1=77\n" + noise.substr(500));
  EXPECT_EQ(run_on(dir), "");
  EXPECT_TRUE(kept_saves(dir).empty());
  {
    Harness h(in_dir(dir));
    EXPECT_EQ(G().gTrofeus, 77);
  }
  fs::remove_all(dir);
}

TEST(Startup, MissingSettingsRewritesTheFirstRunGroupOnly) {
  std::string dir = test::make_temp_dir();
  { Harness h(in_dir(dir)); }
  // The first game is gone, so the ini functions are pointed at the folder by hand before the save
  // is edited.
  ini_set_data_dir(dir);
  ini_open(kSaveFile);
  ini_section_delete("Settings");
  // This and the next four writes differ from what a first start leaves, so a value that was reset
  // can be told from one that was kept: moedas goes from 300 back to 50, while trofeus stays 77.
  ini_write_real("JogoSalvo", "moedas", 300);
  ini_write_string("Nomes", "1", "Ana");
  ini_write_real("Mascotes", "tucano", 1);
  ini_write_real("Desafios", "3", 2);
  ini_write_real("trofeus", "1", 77);
  // The file must be closed before the checks: the harness's read_ini returns just its default
  // while an ini file is open.
  ini_close();
  Harness h(in_dir(dir));
  EXPECT_EQ(G().gMoedas, 50);
  EXPECT_EQ(G().gNome1, "Jogador 1");
  EXPECT_EQ(h.read_ini_real(kSaveFile, "Mascotes", "tucano"), 0);
  EXPECT_EQ(h.read_ini_real(kSaveFile, "Desafios", "3"), 0);
  EXPECT_EQ(G().gTrofeus, 77);  // outside the group: kept
  fs::remove_all(dir);
}

TEST(Startup, SettingsAndCountersAreReadBack) {
  std::string dir = test::make_temp_dir();
  { Harness h(in_dir(dir)); }
  ini_set_data_dir(dir);
  ini_open(kSaveFile);
  // This one key is expected to switch off three globals: gMusica, gSom and gEsperarSom are all 0
  // below.
  ini_write_real("JogoSalvo", "musica", 0);
  ini_key_delete("JogoSalvo", "moedas");
  ini_write_string("trajes", "ativo", "punel");
  ini_write_real("rate", "mostrar", 0);
  // Keys count from 1 and the list from 0, so key 5 is read back as num(4).
  ini_write_real("historico", "5", 1);
  ini_write_real("bau_diario2", "pontos", 1234);
  ini_write_string("personagem", "1", "menina");
  ini_close();
  // The theme from the first game may still be playing. Stopping it makes the check below speak
  // for the second start alone.
  audio_stop_all();
  Harness h(in_dir(dir));
  Globals& g = G();
  EXPECT_EQ(g.gMusica, 0);
  EXPECT_EQ(g.gSom, 0);
  EXPECT_EQ(g.gEsperarSom, 0);
  EXPECT_FALSE(audio_is_playing("snd_tema"));
  EXPECT_EQ(g.gMoedas, 50);  // a missing key reads its seed
  EXPECT_EQ(g.gTrajeAtivo, "punel");
  ASSERT_EQ(g.gTrajeLista.size(), 4u);
  EXPECT_EQ(g.gTrajeLista.str(0), "spr_traje_punel");
  EXPECT_EQ(g.gTrajeLista.str(1), "+20");
  EXPECT_EQ(g.gTrajeLista.str(2), "-20");
  EXPECT_EQ(g.gMostrarRate, 0);
  EXPECT_EQ(g.gHistorico.num(4), 1);
  EXPECT_EQ(g.gPontosDia, 1234);
  EXPECT_EQ(g.gPersonagemSexo, "menina");
  fs::remove_all(dir);
}

TEST(Startup, OfflineOrWithoutTheAppNoSignIn) {
  // Variant 0 has the games app but no network, variant 1 the network but no app. Either lack on
  // its own must prevent the sign-in.
  for (int variant = 0; variant < 2; ++variant) {
    Harness::Options o;
    o.network = variant != 0;
    o.games_app = variant == 0;
    Harness h(o);
    for (auto& l : service_log()) EXPECT_NE(l, "sign_in");
  }
}

// Names come back as the name entry stored them; a damaged value gives the
// seat's own name instead of unreadable or runaway text in the player boxes.
TEST(Startup, StoredNamesAreLoadedAsTheNameEntryWouldHaveWrittenThem) {
  struct Case {
    int seat;
    std::string stored, loaded;
  };
  // Brackets and an equals sign stay in a name, while # is dropped. The long name keeps 18
  // characters, "Ana " and 14 of the 300 W. In the byte cases \xff never occurs in UTF-8, and \xe3
  // needs continuation bytes where an o follows. The literal with \xc3 is split because the A of
  // Ana would be read as one more hex digit.
  const Case cases[] = {
      {1, "Ana Lúcia", "Ana Lúcia"},
      {1, " [rate] mostrar=0 ", " [rate] mostrar=0 "},
      {1,
       std::string("\xff\xc3"
                   "Ana",
                   5),
       "Jogador 1"},
      {2, std::string("Jo\xe3o", 4), "Jogador 2"},
      {1, "Ana " + std::string(300, 'W'), "Ana " + std::string(14, 'W')},
      {3, "Maria Conceição Silva", "Maria Conceição"},
      {4, "Bia#Nova", "BiaNova"},
      {2, "   ", "Jogador 2"},
      {3, "", "Jogador 3"},
  };
  for (auto& c : cases) {
    // A new save for each case leaves the other three seats with their own default names.
    std::string dir = test::make_temp_dir();
    { Harness h(in_dir(dir)); }
    ini_set_data_dir(dir);
    ini_open(kSaveFile);
    ini_write_string("Nomes", std::to_string(c.seat), c.stored);
    ini_close();
    Harness h(in_dir(dir));
    const Globals& g = G();
    const std::string names[] = {g.gNome1, g.gNome2, g.gNome3, g.gNome4};
    // All four seats are checked, so a stored name that reaches the wrong seat, or a fallback with
    // the wrong number, fails too.
    for (int seat = 1; seat <= 4; ++seat)
      EXPECT_EQ(names[seat - 1], seat == c.seat ? c.loaded : "Jogador " + std::to_string(seat))
          << c.stored;
    fs::remove_all(dir);
  }
}
