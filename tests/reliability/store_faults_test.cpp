// The INI store and the services' files under bad input: numbers of any size,
// damaged counters, empty keys, files changed behind the store's back, and
// writes killed half-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ds.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "tests/support/harness.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {
std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

struct StoreFaults : ::testing::Test {
  std::string dir;
  void SetUp() override {
    dir = test::make_temp_dir("faults");
    ini_set_data_dir(dir);
    services_install_desktop(ServiceOptions{});
  }
  void TearDown() override {
    if (ini_is_open()) ini_close();
    ini_set_after_write_hook(nullptr);
    fs::remove_all(dir);
  }
  // Forgets what the store keeps, so the next opening parses the file itself.
  void reparse() { ini_set_data_dir(dir); }
};
}  // namespace

TEST_F(StoreFaults, NumbersOfAnySizeAreWrittenShortAndReadBackExactly) {
  const double values[] = {1e308,  -1e308, 1e56,     1.7976931348623157e308,
                           5e-324, 0.1,    1e15 + 1, 123456789012345678.0};
  ini_open("n.ini");
  for (std::size_t i = 0; i < std::size(values); ++i)
    ini_write_real("n", std::to_string(i), values[i]);
  ini_close();
  reparse();
  ini_open("n.ini");
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(ini_read_real("n", std::to_string(i), 0), values[i]) << values[i];
  ini_close();
  EXPECT_NE(slurp(ini_path("n.ini")).find("0=1e+308\n"), std::string::npos);
}

// The desktop services used SimpleIni's "%f" into a 64-byte buffer: a score of
// 1e56 or more overflowed it.
TEST_F(StoreFaults, HugeScoresReachTheServicesFilesAndReadBack) {
  services().games->post_score("placar_pontos", 1e308);
  services().games->post_score("placar_pontos", 1e56);  // lower: the best stays
  services().games->post_achievement("velmora.x", 1e308);
  services().scores->add("Ana", 1e56);
  services().scores->add("Bia", 1e308);
  reparse();
  auto top = services().scores->entries();
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0], (std::pair<std::string, double>{"Bia", 1e308}));
  EXPECT_EQ(top[1], (std::pair<std::string, double>{"Ana", 1e56}));
  std::string games = slurp(ini_path("servicos_jogo.ini"));
  EXPECT_NE(games.find("melhor=1e+308\n"), std::string::npos) << games;
  EXPECT_NE(games.find("velmora.x=1e+308\n"), std::string::npos) << games;
  EXPECT_LT(games.size(), 200u);
}

TEST_F(StoreFaults, AnEmptyKeyOrSectionKeepsItsValueThroughCloseAndReopen) {
  ini_open("k.ini");
  ini_write_string("s", "", "sob chave vazia");
  ini_write_real("", "", 7);
  ini_write_string("s", "~", "til");
  ini_close();
  reparse();
  ini_open("k.ini");
  EXPECT_TRUE(ini_key_exists("s", ""));
  EXPECT_EQ(ini_read_string("s", "", "perdido"), "sob chave vazia");
  EXPECT_EQ(ini_read_real("", "", 0), 7);
  EXPECT_EQ(ini_read_string("s", "~", ""), "til");
  ini_close();
  EXPECT_EQ(ini_file_keys("k.ini", "s"), (std::vector<std::string>{"", "~"}));
}

TEST_F(StoreFaults, WholeNumbersReadAsTheirDefaultOrTheNearestBound) {
  struct Case {
    const char* text;
    double want;  // default 50, range 0 to 1000
  };
  const Case cases[] = {{"12", 12},    {"1e308", 1000}, {"-5", 0},   {"x-1e+308", 50}, {"2.9", 2},
                        {"-1e308", 0}, {"nan", 50},     {"inf", 50}, {"1e400", 50},    {"", 50}};
  ini_open("w.ini");
  for (std::size_t i = 0; i < std::size(cases); ++i)
    ini_write_string("c", std::to_string(i), cases[i].text);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(ini_read_whole("c", std::to_string(i), 50, 0, 1000), cases[i].want)
        << '"' << cases[i].text << '"';
  EXPECT_EQ(ini_read_whole("c", "ausente", 50, 0, 1000), 50);
  ini_close();
}

// The store keeps each file parsed for the run; a file that changed on disk
// since (another program, a restored backup) is read again.
TEST_F(StoreFaults, AFileChangedOnDiskBetweenOpeningsIsReadAgain) {
  ini_open("c.ini");
  ini_write_string("a", "k", "11");
  ini_close();
  struct Case {
    const char* text;  // each the same size, written at once
    const char* k;
  };
  for (const Case& c : {Case{"[a]\nk=22\n", "22"}, {"[a]\nk=33\n", "33"}, {"[b]\nk=33\n", "-"}}) {
    std::ofstream(ini_path("c.ini"), std::ios::binary | std::ios::trunc) << c.text;
    ini_open("c.ini");
    EXPECT_EQ(ini_read_string("a", "k", "-"), c.k) << c.text;
    ini_close();
  }
  fs::remove(ini_path("c.ini"));
  ini_open("c.ini");
  EXPECT_FALSE(ini_section_exists("b"));
  ini_close();
}

// Killed right after its first write to the disk: with SaveFile in place the
// file was already cut short there; now only a temporary file is, and the next
// start removes it.
TEST_F(StoreFaults, AKillAtTheFirstWriteOfEachServiceFileLeavesTheOldFileWhole) {
  struct Case {
    const char* file;
    void (*save)();
  };
  const Case cases[] = {
      {"servicos_jogo.ini", [] { services().games->post_achievement("velmora.nova", 100); }},
      {"servicos_jogo.ini", [] { services().games->post_score("placar_pontos", 999); }},
      {"recordes.ini", [] { services().scores->add("Novo", 999); }},
  };
  services().games->post_score("placar_pontos", 5);
  services().games->post_achievement("velmora.velha", 100);
  for (int i = 0; i < 10; ++i) services().scores->add("Velho " + std::to_string(i), i);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string old = slurp(ini_path(c.file));
    ASSERT_FALSE(old.empty());
    pid_t pid = fork();
    if (pid == 0) {
      ini_set_after_write_hook([] { ::kill(::getpid(), SIGKILL); });
      c.save();
      _exit(0);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st));
    EXPECT_EQ(slurp(ini_path(c.file)), old);
    std::size_t leftovers = 0;
    for (auto& e : fs::directory_iterator(dir)) leftovers += e.path().extension() == ".tmp";
    EXPECT_EQ(leftovers, 1u);
    ini_set_data_dir(dir);  // the next start
    for (auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().extension(), ".tmp");
    EXPECT_EQ(slurp(ini_path(c.file)), old);
  }
}

TEST(DamagedSave, CountersBeyondTheirRangeStartAsTheirDefaultOrTheNearestBound) {
  std::string dir = test::make_temp_dir("contadores");
  test::Harness::Options o;
  o.data_dir = dir;
  { test::Harness h(o); }
  ini_set_data_dir(dir);
  ini_open(kSaveFile);
  ini_write_string("JogoSalvo", "moedas", "x-1e+308");
  ini_write_string("JogoSalvo", "musica", "1e308");
  ini_write_string("trofeus", "1", "-7");
  ini_write_string("historico", "2", "9");
  ini_write_string("historico", "3", "-1e308");
  ini_write_string("bau_diario1", "vitorias", "2.5");
  ini_write_string("bau_diario2", "pontos", "1e300");
  ini_close();
  test::Harness h(o);
  Globals& g = G();
  EXPECT_EQ(g.gMoedas, 50);
  EXPECT_EQ(g.gMusica, 1);
  EXPECT_EQ(g.gTrofeus, 0);
  EXPECT_EQ(g.gHistorico.write(), "n:-1;n:1;n:-1;n:-1;n:-1");
  EXPECT_EQ(g.gVitoriasDia, 2);
  EXPECT_EQ(g.gPontosDia, kMaxPontos);
  fs::remove_all(dir);
}
