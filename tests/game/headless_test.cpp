// Headless runs play as the window does: every frame is drawn, so pictures
// taken along the way change nothing; `goto` reaches every screen; a room
// change to a name no room has is an error.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game.h"
#include "platform/engine.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;
namespace fs = std::filesystem;

namespace {

// Into a classic game, a spin, three letters (the board counts the cells it
// shows while drawing them), back at the wheel. "+0 shot" lines mark where
// the pictures are taken; they move no command to another frame.
const char* kPlay = R"(200 tap-entity obj_btn_offline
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
+0 shot
+10 tap 656 460
+10 tap 656 460
+20 swipe 1200 300 500 320 8
+0 shot
+200 state
+0 shot
+5 tap-entity obj_tecla_a
+3 state
+0 shot
+3 state
+30 state
+5 tap-entity obj_tecla_e
+2 state
+0 shot
+2 state
+60 state
+0 shot
+60 state
+0 shot
+30 state
)";

std::string slurp(const std::string& path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The state lines of kPlay, with or without its pictures.
std::string play(bool shots, const std::string& dir) {
  std::string script, line;
  std::istringstream in(kPlay);
  int n = 0;
  while (std::getline(in, line)) {
    if (line == "+0 shot") {
      if (shots) script += "+0 screenshot " + dir + "/shot" + std::to_string(n++) + ".png\n";
    } else {
      script += line + "\n";
    }
  }
  std::ofstream(dir + "/script.txt") << script;
  std::string cmd = std::string(VELMORA_BINARY) + " --headless --seed 7 --data-dir " + dir +
                    "/data --script " + dir + "/script.txt --state-out " + dir + "/state.json";
  int st = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << cmd;
  return slurp(dir + "/state.json");
}

}  // namespace

TEST(Headless, PicturesTakenAlongTheWayChangeNoStateLine) {
  std::string with_dir = test::make_temp_dir("shots"), without_dir = test::make_temp_dir("shots");
  std::string with = play(true, with_dir), without = play(false, without_dir);
  ASSERT_FALSE(without.empty());
  EXPECT_EQ(std::count(without.begin(), without.end(), '\n'), 9);
  EXPECT_EQ(with, without);  // byte for byte
  for (int n = 0; n < 7; ++n) {
    std::string png = with_dir + "/shot" + std::to_string(n) + ".png";
    EXPECT_TRUE(fs::exists(png) && fs::file_size(png) > 1000) << png;
  }
}

TEST(Headless, GotoReachesEveryRoomAndEachDraws) {
  std::vector<std::string> rooms;
  {
    Harness probe;
    rooms = probe.runtime().room_names();
  }
  ASSERT_GT(rooms.size(), 20u);
  std::string dir = test::make_temp_dir("goto");
  std::string script;
  for (const std::string& r : rooms)
    script += "+3 goto " + r + "\n+3 screenshot " + dir + "/" + r + ".png\n";
  script += "+3 quit\n";
  Harness::Options o;
  o.script = script;
  Harness h(o);
  for (int f = 0; f < int(rooms.size()) * 6 + 10 && !h.engine().ended(); ++f) h.step();
  EXPECT_TRUE(h.engine().ended());
  EXPECT_EQ(h.engine().status(), 0) << h.engine().error();
  for (const std::string& r : rooms) {
    std::string png = dir + "/" + r + ".png";
    EXPECT_TRUE(fs::exists(png) && fs::file_size(png) > 1000) << r;
  }
}

TEST(Headless, UnknownRoomsAreErrors) {
  // In a script: the line is named and nothing runs on.
  {
    Harness::Options o;
    o.script = "5 goto sala_que_nao_existe\n10 state\n";
    Harness h(o);
    h.step(12);
    EXPECT_TRUE(h.engine().ended());
    EXPECT_EQ(h.engine().status(), 2);
    EXPECT_EQ(h.engine().error(), "script line 1: no room named sala_que_nao_existe");
  }
  // From the game, under the harness: the test that made it fails.
  {
    Harness h;
    const std::string before = h.room();
    EXPECT_NONFATAL_FAILURE(h.runtime().room_goto("sala_que_nao_existe"), "sala_que_nao_existe");
    h.step();
    EXPECT_EQ(h.room(), before);
  }
  // From the game, in a run of its own: a debug build stops with the name; a
  // release build has printed it and plays on.
  {
    EngineOptions eo;
    eo.headless = true;
    eo.data_dir = test::make_temp_dir("unknown_room");
    eo.seed = 1;
    Engine e(eo, game_hooks());
    e.boot();
    e.runtime.room_goto("sala_que_nao_existe");
    bool going = e.step();
#ifdef NDEBUG
    EXPECT_TRUE(going);
    EXPECT_EQ(e.status(), 0);
#else
    EXPECT_FALSE(going);
    EXPECT_EQ(e.status(), 1);
    EXPECT_NE(e.error().find("sala_que_nao_existe"), std::string::npos) << e.error();
#endif
  }
}

// The mixer and image libraries (and the dozens of decoders behind them) are
// the system's work at every start unless they are loaded only when needed:
// a headless run maps neither; a picture written brings in the image library.
TEST(Headless, StartsWithoutTheMixerAndLoadsTheImageLibraryOnlyForAPicture) {
  std::string dir = test::make_temp_dir("libs");
  auto loaded = [&](const std::string& extra) {
    // The dynamic loader names every object it maps.
    std::string log = dir + "/loader.txt";
    std::string cmd = "LD_DEBUG=files " + std::string(VELMORA_BINARY) +
                      " --headless --frames 3 --data-dir " + dir + "/data " + extra + " 2> " + log +
                      " > /dev/null";
    int st = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << cmd;
    return slurp(log);
  };
  std::string plain = loaded("");
  ASSERT_NE(plain.find("libSDL2_ttf"), std::string::npos) << "the loader wrote no log";
  for (const char* lib : {"libSDL2_mixer", "libSDL2_image", "libicu"})
    EXPECT_EQ(plain.find(lib), std::string::npos) << lib;
  std::string shot = loaded("--screenshot " + dir + "/end.png");
  EXPECT_NE(shot.find("libSDL2_image"), std::string::npos);
  EXPECT_EQ(shot.find("libSDL2_mixer"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir + "/end.png") && fs::file_size(dir + "/end.png") > 1000);
}
