// The INI store, lists, text in characters and the state line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ds.h"
#include "platform/ini.h"
#include "platform/utf8.h"
#include "tests/support/harness.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {
// Gives each test its own temporary directory and points the store at it before the body runs, so
// no test sees another's files. The store is used through free functions on one open file at a
// time, which is why TearDown has to tidy up after a test. slurp reads a file's raw bytes around
// the store, to check what is really on disk.
struct IniFixture : ::testing::Test {
  std::string dir;
  void SetUp() override {
    dir = test::make_temp_dir("ini");
    ini_set_data_dir(dir);
  }
  void TearDown() override {
    // A test that stops early can leave its file open. It is closed while the directory still
    // exists, and only then is the directory removed.
    if (ini_is_open()) ini_close();
    fs::remove_all(dir);
  }
  std::string slurp(const std::string& name) {
    std::ifstream f(ini_path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};
}  // namespace

TEST_F(IniFixture, HostileTextsRoundTrip) {
  // Ordinary text is mixed with text that collides with INI syntax: separators, section headers,
  // comment signs, line breaks and outer blanks. "%41" looks like an escape already and must come
  // back as those three characters, not as the letter A.
  const std::vector<std::string> texts = {"plain",
                                          "",
                                          "Ação é coração",
                                          "a=b=c",
                                          "[Settings]",
                                          "x]y",
                                          "pipe|split|0",
                                          "; comment",
                                          "# hash",
                                          "  leading and trailing  ",
                                          "\ttab",
                                          "line\nbreak",
                                          "Maria\n[Settings]\n1=hack",
                                          "cr\r\nlf",
                                          "~tilde",
                                          "100%",
                                          "%41",
                                          "<<<END",
                                          "\x01\x7f",
                                          "ç~%=;#[]"};
  ini_open("t.ini");
  for (std::size_t i = 0; i < texts.size(); ++i)
    ini_write_string("Nomes", std::to_string(i), texts[i]);
  // Keys need the same protection as values: this one holds an equals sign, a bracket and a line
  // break. It is also the extra key in the count below.
  ini_write_string("Nomes", "k=ey]\n", "v");
  ini_close();
  ini_open("t.ini");
  // No stored text equals the default "?", so a lost key cannot pass for a value. The empty text
  // must come back as empty too, not as the default.
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(ini_read_string("Nomes", std::to_string(i), "?"), texts[i]) << i;
  EXPECT_EQ(ini_read_string("Nomes", "k=ey]\n", "?"), "v");
  ini_close();
  // A name with a line break followed by a section header adds no section or key.
  EXPECT_EQ(ini_file_sections("t.ini"), std::vector<std::string>{"Nomes"});
  // Twenty texts plus the odd key make 21. A value that broke into a second line would change the
  // count.
  EXPECT_EQ(ini_file_keys("t.ini", "Nomes").size(), texts.size() + 1);
  EXPECT_EQ(slurp("t.ini").find("\n[Settings]"), std::string::npos);
}

// A default is returned in three cases: the section is missing, the key is missing, or the stored
// text is not a number when a number is asked for. The type used for writing does not matter: "6"
// stored as text reads as the number 6.
TEST_F(IniFixture, ReadsDefaultsAndNumbers) {
  ini_open("n.ini");
  ini_write_string("taunts", "spr_a", "6");
  ini_write_real("JogoSalvo", "moedas", 50);
  // 0.25 has an exact binary form, so the exact comparison below holds if the text form loses
  // nothing.
  ini_write_real("JogoSalvo", "meio", 0.25);
  ini_write_string("JogoSalvo", "lixo", "abc");
  ini_close();
  ini_open("n.ini");
  EXPECT_EQ(ini_read_real("taunts", "spr_a", 0), 6);
  EXPECT_EQ(ini_read_real("JogoSalvo", "moedas", 0), 50);
  EXPECT_EQ(ini_read_real("JogoSalvo", "meio", 0), 0.25);
  EXPECT_EQ(ini_read_real("JogoSalvo", "lixo", 7), 7);
  EXPECT_EQ(ini_read_real("JogoSalvo", "nada", 9), 9);
  EXPECT_EQ(ini_read_string("Nada", "1", "def"), "def");
  EXPECT_TRUE(ini_section_exists("taunts"));
  EXPECT_FALSE(ini_section_exists("Settings"));
  EXPECT_TRUE(ini_key_exists("JogoSalvo", "moedas"));
  ini_close();
}

TEST_F(IniFixture, WritesOnlyWhenSomethingChanged) {
  ini_open("w.ini");
  ini_write_real("a", "1", 1);
  ini_close();
  auto t1 = fs::last_write_time(ini_path("w.ini"));
  // The file is made an hour older, so a rewrite shows even where the file system keeps coarse
  // times.
  fs::last_write_time(ini_path("w.ini"), t1 - std::chrono::hours(1));
  // Read back rather than computed, because the file system may round the time it was given.
  auto before = fs::last_write_time(ini_path("w.ini"));
  ini_open("w.ini");
  ini_write_real("a", "1", 1);  // same value
  (void)ini_read_string("a", "1", "");
  ini_close();
  EXPECT_EQ(fs::last_write_time(ini_path("w.ini")), before);
}

// Each damaged text must give the default for a key it does not hold, and the file must still
// accept a write that reads back after reopening.
TEST_F(IniFixture, DamagedFilesReadAsEmpty) {
  // The length 11 is given because the literal holds zero bytes: without it the string would end
  // after the first two bytes.
  const std::vector<std::string> damage = {std::string("\xff\xfe\x00garbage\x00", 11),
                                           "[unterminated\nkey", "=novalue\n[]\n==\n",
                                           std::string(5000, '['), "[a]\nk=v\n[a"};
  for (auto& d : damage) {
    // The stream is a temporary, destroyed at the end of this statement, so the bytes are written
    // out before the store opens the file.
    std::ofstream(ini_path("d.ini"), std::ios::binary) << d;
    ini_open("d.ini");
    // From the second round on, the store itself last wrote "ok" under this name. Getting the
    // default here means it noticed that the file was replaced.
    EXPECT_EQ(ini_read_string("Settings", "1", "def"), "def");
    ini_write_string("Settings", "1", "ok");
    ini_close();
    ini_open("d.ini");
    EXPECT_EQ(ini_read_string("Settings", "1", "def"), "ok");
    ini_close();
  }
}

// SIGKILL cannot be caught, so the process ends with no destructors, no exit handlers and no
// flushing, much like a power cut for this program.
static void die_now() { ::kill(::getpid(), SIGKILL); }

TEST_F(IniFixture, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
  ini_open("s.ini");
  for (int i = 0; i < 200; ++i)
    ini_write_string("Old", std::to_string(i), "valor antigo " + std::to_string(i));
  ini_close();
  std::string old = slurp("s.ini");
  pid_t pid = fork();
  if (pid == 0) {
    // Set only in the child, whose memory is separate after fork, so the parent's store keeps
    // working without the hook.
    ini_set_before_rename_hook(die_now);
    ini_open("s.ini");
    for (int i = 0; i < 200; ++i) ini_write_string("New", std::to_string(i), "valor novo");
    ini_close();
    // Reached only if the hook did not run. The child then ends normally, the parent's WIFSIGNALED
    // check fails, and _exit keeps the child from going on into the rest of the test program.
    _exit(0);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  ASSERT_TRUE(WIFSIGNALED(st));
  EXPECT_EQ(slurp("s.ini"), old);
}

// Writes made while an IniBatch lives are held in memory and reach the disk when the outermost
// batch ends, once for each changed file. The inner scopes below check that neither a nested batch
// nor an IniFile that closes breaks this.
TEST_F(IniFixture, ABatchWritesEachChangedFileOnceAsItEnds) {
  ini_open("a.ini");
  ini_write_real("a", "0", 0);
  ini_close();
  const std::string old = slurp("a.ini");
  // The setup above has already written this file, so the later check is relative: two changes
  // inside the batch must add exactly one write.
  const int a0 = ini_file_writes("a.ini");
  {
    IniBatch outer;
    ini_open("a.ini");
    ini_write_real("a", "1", 1);
    ini_close();
    {
      IniBatch inner;  // nested: its end writes nothing yet
      ini_open("a.ini");
      ini_write_real("a", "2", 2);
      ini_close();
    }
    {
      IniFile b("b.ini");
      b.write_string("b", "1", "x");
    }
    { IniFile c("c.ini"); }  // only read: never written
    EXPECT_EQ(slurp("a.ini"), old);
    EXPECT_FALSE(fs::exists(ini_path("b.ini")));
    EXPECT_EQ(ini_file_writes("a.ini"), a0);
    // What the batch holds reads back before it reaches the disk.
    ini_open("a.ini");
    EXPECT_EQ(ini_read_real("a", "1", -1), 1);
    EXPECT_EQ(ini_read_real("a", "2", -1), 2);
    ini_close();
  }
  EXPECT_EQ(ini_file_writes("a.ini"), a0 + 1);
  EXPECT_EQ(ini_file_writes("b.ini"), 1);
  EXPECT_EQ(ini_file_writes("c.ini"), 0);
  ini_set_data_dir(dir);  // parsed again from the disk
  ini_open("a.ini");
  EXPECT_EQ(ini_read_real("a", "1", -1), 1);
  EXPECT_EQ(ini_read_real("a", "2", -1), 2);
  ini_close();
  EXPECT_EQ(IniFile("b.ini").read_string("b", "1", ""), "x");
}

// The child closes the file twice but dies before the batch's destructor runs, so neither change
// may have reached the disk.
TEST_F(IniFixture, AStopInsideABatchLeavesEveryFileAsItWas) {
  ini_open("s.ini");
  ini_write_string("Old", "1", "valor antigo");
  ini_close();
  std::string old = slurp("s.ini");
  pid_t pid = fork();
  if (pid == 0) {
    IniBatch batch;
    ini_open("s.ini");
    ini_write_string("New", "1", "valor novo");
    ini_close();
    ini_open("s.ini");
    ini_write_string("New", "2", "valor novo");
    ini_close();
    die_now();
  }
  int st = 0;
  waitpid(pid, &st, 0);
  ASSERT_TRUE(WIFSIGNALED(st));
  EXPECT_EQ(slurp("s.ini"), old);
}

TEST_F(IniFixture, AFailedWriteIsReportedAndTheGameGoesOn) {
  // A directory at the file's own path makes the write fail whatever the user's rights are.
  fs::create_directories(ini_path("blocked.ini"));  // a folder where the file should be
  int before = ini_write_failures();
  ini_open("blocked.ini");
  ini_write_real("a", "1", 1);
  ini_close();
  EXPECT_EQ(ini_write_failures(), before + 1);
}

// The text form must keep the number 1 apart from the text "1", and must escape its own
// separators: one item holds a semicolon, a percent sign and a line break.
TEST(Lists, SerialisationRestoresKindAndOrder) {
  DsList l;
  l.add(1.0);
  l.add("1");
  l.add("");
  l.add(-2.5);
  l.add("a;b|c%d\nnewline");
  l.add("ÁRVORE*CASA");
  l.add(1e20);
  DsList back;
  ASSERT_TRUE(back.read(l.write()));
  ASSERT_EQ(back.size(), l.size());
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(back.items[i].is_string(), l.items[i].is_string()) << i;
    EXPECT_EQ(back.items[i], l.items[i]) << i;
  }
  EXPECT_EQ(l.write().find('\n'), std::string::npos);
  DsList empty;
  EXPECT_EQ(empty.write(), "");
  // Reading replaces what was there: the list goes from seven items to none.
  ASSERT_TRUE(back.read(""));
  EXPECT_TRUE(back.empty());
}

TEST(Lists, MalformedTextIsRefusedAndLeavesTheList) {
  DsList l;
  l.add("keep");
  // These cover an unknown kind, a bad, empty or infinite number, a cut escape and an empty item.
  // In "s:ok;q:2" the first item is good, yet nothing of it may be kept: a read succeeds whole or
  // leaves the list alone.
  for (const char* bad : {"x:1", "n:abc", "s:%4", "n:", ";", "s:ok;q:2", "n:inf"}) {
    EXPECT_FALSE(l.read(bad)) << bad;
    EXPECT_EQ(l.size(), 1u);
  }
}

TEST(Lists, Operations) {
  DsList l;
  for (const char* s : {"a", "b", "c"}) l.add(s);
  // The list goes a,b,c; then a,5,b,c; then z,5,b,c after the replace; then z,5,c, as erase(2)
  // removes the b.
  l.insert(1, 5.0);
  EXPECT_EQ(l.find_index(5.0), 1);
  EXPECT_EQ(l.find_index("5"), -1);  // a text is not the number
  l.replace(0, "z");
  l.erase(2);
  EXPECT_EQ(l.write(), "s:z;n:5;s:c");
  EXPECT_EQ(l.str(99), "0");  // out of range reads the empty value
}

TEST(Text, CountsCharactersNotBytes) {
  // Positions count from 0: at2 is the third character, and copy13 holds up to three characters
  // from the second on. Past the end the result is shorter or empty, as for "é".
  struct Case {
    std::string s;
    std::size_t len;
    std::string at2;
    std::string copy13;
  };
  const Case cases[] = {
      {"CASA", 4, "S", "ASA"}, {"AÇÃO", 4, "Ã", "ÇÃO"},           {"", 0, "", ""},
      {"é", 1, "", ""},        {"PÃO DE AÇÚCAR", 13, "O", "ÃO "},
  };
  for (auto& c : cases) {
    EXPECT_EQ(string_length(c.s), c.len) << c.s;
    EXPECT_EQ(string_char_at(c.s, 2), c.at2) << c.s;
    EXPECT_EQ(string_copy(c.s, 1, 3), c.copy13) << c.s;
  }
  EXPECT_EQ(string_replace_char_at("AÇÃO", 1, "*"), "A*ÃO");
  // Counted in bytes the answer would be 3, since Ç takes two bytes in UTF-8.
  EXPECT_EQ(string_pos("Ã", "AÇÃO"), 2);
}
