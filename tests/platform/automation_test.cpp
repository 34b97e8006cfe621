// The automation interface of the velmora binary: scripts, errors and the state line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/harness.h"

namespace fs = std::filesystem;

namespace {

// Checks the velmora binary from outside: its scripts, error messages, options, state lines and
// frame statistics. run_velmora writes a script into a fresh folder, runs the program through the
// shell and hands back exit status and merged output as a RunResult, which the tests compare with
// tables of expected fragments. Json walks one state line with a cursor to prove it well formed.
// The settings folder test differs: it calls parse_options inside the test process.
struct RunResult {
  // -1 marks a run that did not exit normally; a real exit code lies between 0 and 255.
  int status = -1;
  std::string out;
};

// extra is pasted unquoted into a shell command, so a case can pass an empty argument by writing
// ''. It follows the fixed options, which lets a case give --seed, --script or --data-dir a second
// time.
RunResult run_velmora(const std::string& script, const std::string& extra = "") {
  std::string dir = velmora::test::make_temp_dir("auto");
  std::string sp = dir + "/s.txt";
  // The unnamed stream dies at the end of this statement, which flushes and closes the script
  // before the program is started.
  std::ofstream(sp) << script;
  // 2>&1 puts the error messages into the same text as the normal output, so a test can also count
  // lines over both.
  std::string cmd = std::string(VELMORA_BINARY) + " --headless --seed 7 --data-dir " + dir +
                    "/data --script " + sp + " " + extra + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // The pipe has been read to its end by now. pclose waits for the child and returns a wait
  // status, not the exit code, hence the unpacking below.
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  // Everything under this folder is gone when the caller gets the result. A test that reads a file
  // after the run must keep it in a folder of its own.
  fs::remove_all(dir);
  return r;
}

// A strict little JSON checker: true when s is exactly one valid JSON value.
struct Json {
  // Held by reference, so the checked string has to outlive the checker.
  const std::string& s;
  // The cursor shared by all the methods: each one starts at it and leaves it just past what it
  // accepted.
  std::size_t i = 0;
  void ws() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r')) ++i;
  }
  // compare stops at the end of s, so a cut-off word such as "tru" is merely unequal. The cursor
  // moves only on a match.
  bool lit(const char* w) {
    std::size_t n = std::strlen(w);
    if (s.compare(i, n, w) != 0) return false;
    i += n;
    return true;
  }
  bool str() {
    if (s[i] != '"') return false;
    for (++i; i < s.size(); ++i) {
      // Unsigned, because the bytes of UTF-8 text from 0x80 up would be negative where char is
      // signed and would fail the control character test below.
      unsigned char c = s[i];
      if (c == '"') {
        ++i;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        ++i;
        if (i >= s.size()) return false;
        if (s[i] == 'u') {
          // If the text ends early, s[size()] gives a null character, which is no hex digit, so
          // the loop returns before it can step further.
          for (int k = 0; k < 4; ++k)
            if (!isxdigit(static_cast<unsigned char>(s[++i]))) return false;
        } else if (!std::strchr("\"\\/bfnrt", s[i]))
          return false;
      }
    }
    return false;
  }
  bool num() {
    std::size_t b = i;
    if (s[i] == '-') ++i;
    while (i < s.size() && (isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' ||
                            s[i] == 'e' || s[i] == 'E' || s[i] == '+' || s[i] == '-'))
      ++i;
    // Nothing consumed means no number. As val sends every unknown first character here, this is
    // also what refuses a value such as x.
    return i > b;
  }
  // Picks the rule by the first character and calls itself for members and elements, so nesting
  // needs no stack of its own.
  bool val() {
    ws();
    if (i >= s.size()) return false;
    bool ok;
    if (s[i] == '{') {
      ++i;
      ws();
      if (s[i] == '}') {
        ++i;
        return true;
      }
      // The loop condition also steps over the comma, and another key must then follow: {"a":1,}
      // fails in str. That is why the empty object is handled before the loop.
      do {
        ws();
        if (!str()) return false;
        ws();
        if (s[i++] != ':') return false;
        if (!val()) return false;
        ws();
      } while (s[i] == ',' && ++i);
      ok = s[i++] == '}';
    } else if (s[i] == '[') {
      ++i;
      ws();
      if (s[i] == ']') {
        ++i;
        return true;
      }
      do {
        if (!val()) return false;
        ws();
      } while (s[i] == ',' && ++i);
      ok = s[i++] == ']';
    } else if (s[i] == '"')
      ok = str();
    else if (s[i] == 't')
      ok = lit("true");
    else if (s[i] == 'f')
      ok = lit("false");
    else if (s[i] == 'n')
      ok = lit("null");
    else
      ok = num();
    ws();
    return ok;
  }
  // The end check refuses text after the value, such as a second object on the same line.
  bool whole() { return val() && i == s.size(); }
};

}  // namespace

TEST(Automation, StateLinesAreValidJson) {
  RunResult r = run_velmora("0 state\n+5 tap 683 384\n+1 state\n+2 quit\n");
  ASSERT_EQ(r.status, 0) << r.out;
  std::istringstream is(r.out);
  std::string line;
  int n = 0;
  while (std::getline(is, line)) {
    // Other output may be mixed in, so only lines that open with a brace are taken for state
    // lines.
    if (line.empty() || line[0] != '{') continue;
    ++n;
    Json j{line};
    EXPECT_TRUE(j.whole()) << line.substr(0, 300);
    EXPECT_NE(line.find("\"room\": "), std::string::npos);
    EXPECT_NE(line.find("\"globals\": {"), std::string::npos);
    EXPECT_NE(line.find("\"entities\": ["), std::string::npos);
  }
  // Guards the loop above, which would pass without checking anything if no state line were
  // printed.
  EXPECT_EQ(n, 2);
}

TEST(Automation, ScriptErrorsNameTheLineAndExitWith2) {
  struct Case {
    std::string script;
    std::string says;
  };
  const Case cases[] = {
      {"0 state\n1 dance 1 2\n", "line 2"},
      {"0 tap 10\n", "line 1"},
      {"zero tap 1 2\n", "line 1"},
      {"0 tap a b\n", "line 1"},
      {"# comment\n\n0 confirm maybe\n", "line 3"},
      {"0 tap-entity obj_que_nao_existe\n", "line 1"},
      {"0 state\n+1 until sala_que_nao_ha 5\n", "line 2"},
      {"0 cancel\n", "line 1"},
      {"0 tap-entity obj_menu -1\n", "line 1: bad arguments"},
      {"0 tap-entity obj_menu 1.5\n", "line 1: bad arguments"},
      {"0 until menu 2.5\n", "line 1: bad arguments"},
      {"0 swipe 1 2 3 4 -3\n", "line 1: bad arguments"},
      // Out of range: refused, never clamped into a later overflow.
      {"99999999999999999999 state\n", "line 1: frame 99999999999999999999 is out of range"},
      {"0 state\n+9223372036854775807 state\n", "line 2: frame"},
      {"0 tap 1e400 5\n", "line 1: 1e400 is out of range for tap"},
      {"0 tap 5 1e300\n", "line 1: 1e300 is out of range"},
      {"0 move -2000000 5\n", "line 1: -2000000 is out of range"},
      {"0 swipe 1 2 3 4 99999999999\n", "line 1: 99999999999 is out of range for swipe"},
      {"0 until menu 18446744073709551616\n", "line 1: 18446744073709551616 is out of range"},
      {"0 tap-entity obj_menu 99999999999999\n", "line 1: 99999999999999 is out of range"},
  };
  for (auto& c : cases) {
    RunResult r = run_velmora(c.script);
    EXPECT_EQ(r.status, 2) << c.script << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.script << r.out;
  }
}

TEST(Automation, HelpAndBadOptions) {
  std::string cmd = std::string(VELMORA_BINARY) + " --help";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // A raw wait status of 0 already means a normal exit with code 0, so no unpacking is needed.
  EXPECT_EQ(pclose(p), 0);
  for (const char* w :
       {"--headless",  "--data-dir",   "--seed",          "--frames",  "--script",
        "--state-out", "--screenshot", "--date",          "--offline", "--no-games-app",
        "tap X Y",     "press X Y",    "--frame-stats",   "move X Y",  "release X Y",
        "swipe",       "tap-entity",   "until",           "back",      "answer",
        "cancel",      "confirm",      "screenshot FILE", "state",     "quit"})
    EXPECT_NE(out.find(w), std::string::npos) << w;
  struct Bad {
    const char* args;
    const char* says;
  };
  // Dates are day/month/year. 4294967297 is 2^32 + 1, which cut to 32 bits would read as day 1.
  const Bad bad[] = {
      {"--frames abc", "--frames needs"},
      {"--frames 99999999999", "--frames needs a whole number from 0 to"},
      {"--date 31/2/2026", "--date"},
      {"--date 29/2/2027", "--date"},
      {"--date 31/4/2026", "--date"},
      {"--date 4294967297/1/2026", "--date"},  // no int: must not wrap round to the 1st
      {"--seed 123456789012345678901234567890", "--seed 123456789012345678901234567890 is out"},
      {"--seed 12x", "--seed needs a whole number"},
      {"--data-dir ''", "--data-dir needs a folder"},
      {"--script /tmp", "--script /tmp is a folder"},
      {"--script ''", "--script needs a file"},
      {"--state-out /nonexistent-velmora/state.jsonl", "no folder /nonexistent-velmora"},
      {"--state-out /tmp", "--state-out /tmp is a folder"},
  };
  for (const Bad& b : bad) {
    RunResult r = run_velmora("", b.args);
    EXPECT_EQ(r.status, 2) << b.args;
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(r.out.rfind("velmora: ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(b.says), std::string::npos) << r.out;
    // One newline means one message and nothing else.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
  // 2028 is a leap year, so the refusal of 29/2/2027 above depends on the year and not on the day
  // alone.
  EXPECT_EQ(run_velmora("0 quit\n", "--date 29/2/2028").status, 0);
}

// A state file that cannot be written ends the run as an unwritable
// screenshot does: one line naming the script line and the cause, status 2.
TEST(Automation, AnUnwritableStateFileIsAnError) {
  const std::string dir = velmora::test::make_temp_dir("state");
  struct Case {
    std::string path;
    const char* cause;
  };
  // The two paths fail at different moments: the overlong name cannot be opened, while /dev/full
  // opens and then refuses the data.
  const Case cases[] = {
      {dir + "/" + std::string(300, 'x') + ".jsonl", "File name too long"},  // past NAME_MAX
      {"/dev/full", "No space left on device"},
  };
  for (const Case& c : cases) {
    RunResult r = run_velmora("0 state\n+1 state\n+1 quit\n", "--state-out " + c.path);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_EQ(r.out.rfind("velmora: script line 1: could not write the state to " + c.path, 0), 0u)
        << r.out;
    EXPECT_NE(r.out.find(c.cause), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
  // A writable one takes both lines.
  RunResult r = run_velmora("0 state\n+1 state\n+1 quit\n", "--state-out " + dir + "/s.jsonl");
  EXPECT_EQ(r.status, 0) << r.out;
  std::ifstream f(dir + "/s.jsonl");
  std::string line;
  // Two lines show that the second state command adds to the file instead of replacing the first.
  int n = 0;
  while (std::getline(f, line)) n += line.rfind("{", 0) == 0;
  EXPECT_EQ(n, 2);
  fs::remove_all(dir);
}

TEST(Automation, SettingsFolderIsWhereTheProgramLies) {
  // On Linux this link names the running executable, here the test program, so a bare argv0 must
  // lead to the test's own folder.
  std::string self = fs::read_symlink("/proc/self/exe").parent_path().string();
  struct Case {
    const char* argv0;
    std::string dir;
  };
  const Case cases[] = {
      {"/opt/velmora/bin/velmora", "/opt/velmora/bin"},
      {"build/release/velmora", "build/release"},
      {"velmora", self},  // found through PATH
  };
  for (auto& c : cases) {
    // There is no closing null pointer as in main's argv, so the parser has to go by the count of
    // 1.
    char* argv[] = {const_cast<char*>(c.argv0)};
    velmora::EngineOptions o;
    std::string err;
    ASSERT_TRUE(velmora::parse_options(1, argv, o, err)) << err;
    EXPECT_EQ(o.exe_dir, c.dir) << c.argv0;
  }
}

TEST(Automation, FrameStatsSummariseEveryPhaseOnExit) {
  RunResult r = run_velmora("", "--frames 12 --frame-stats");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("velmora: 12 frames"), std::string::npos) << r.out;
  for (const char* phase : {"logic", "draw", "present", "sleep"})
    EXPECT_NE(r.out.find("\n  " + std::string(phase) + " "), std::string::npos) << r.out;
  // Without the option nothing is printed.
  EXPECT_EQ(run_velmora("", "--frames 12").out, "");
}
