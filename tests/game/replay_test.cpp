// A scripted run with a seed repeats exactly; another seed plays another game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/harness.h"

namespace {

// The one state command, at the end, writes the line that run() returns.
const char* kScript = R"(200 tap-entity obj_btn_offline
+2 until pre_modos 30
+10 tap-entity obj_btn_fases_classico
+2 until jogadores 30
+10 tap-entity obj_1jogador
+2 until modos 60
+40 tap-entity obj_btn_classico
+2 until temas 60
+10 tap-entity obj_btn_continuar1
+2 until jogo1 60
+20 tap 656 460
+10 tap 656 460
+10 tap 656 460
+20 swipe 1200 300 500 320 8
+200 state
)";

// Each run is a process of its own with a new data folder, so no save carries over and the seed is
// the only input that differs.
std::string run(int seed) {
  std::string dir = velmora::test::make_temp_dir("replay");
  std::ofstream(dir + "/s.txt") << kScript;
  std::string cmd = std::string(VELMORA_BINARY) + " --headless --seed " + std::to_string(seed) +
                    " --data-dir " + dir + "/data --script " + dir + "/s.txt --state-out " + dir +
                    "/state.json";
  int st = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << cmd;
  std::ifstream f(dir + "/state.json");
  std::string line;
  std::getline(f, line);
  std::filesystem::remove_all(dir);
  return line;
}

}  // namespace

TEST(Replay, TheSameSeedPlaysTheSameGame) {
  std::string a = run(5), b = run(5), c = run(6);
  // A missing state file reads as an empty line, and two of those would compare equal, so this has
  // to come first.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  // Seeds 5 and 6 must part, or the seed would have no effect on the state.
  EXPECT_NE(a, c);
}
