// A data folder that takes no writes (read-only, full, or not a folder at
// all): the run keeps its files in memory, says once that progress cannot be
// saved, and plays as usual.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ini.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/save_helpers.h"
#include "tests/round_play/play.h"

using namespace velmora;
using namespace velmora::test;
namespace fs = std::filesystem;

TEST(UnwritableFolder, TheFirstBoardIsFullAndTheRunSaysOnceThatNothingIsSaved) {
  // A folder below a plain file can be neither made nor written, even by root.
  std::string base = make_temp_dir("sem_escrita");
  std::ofstream(base + "/arquivo") << "x";
  Harness::Options o;
  o.data_dir = base + "/arquivo/velmora";
  testing::internal::CaptureStderr();
  {
    Play p(o);
    ASSERT_TRUE(p.h.run_until_room("menu", 900));
    EXPECT_EQ(p.h.runtime().all<obj_aviso_salvar>().size(), 1u);
    ASSERT_TRUE(p.to_menu()) << p.why;
    // What the start-up seeded is read back from memory.
    EXPECT_EQ(p.h.read_ini(kSaveFile, "Settings", "1"), "arquivo criado");
    ASSERT_TRUE(p.start(1)) << p.why;
    EXPECT_GE(G().gLista.size(), 3u);
    EXPECT_GT(G().gTotalLetras, 0);
    EXPECT_FALSE(G().gLista.str(0).empty());
    // Hits cost no life, as on a writable folder.
    p.pick = Pick::hit;
    ASSERT_TRUE(p.play_while([&] { return p.letters_by[1] < 2; }, 3000)) << p.describe();
    EXPECT_EQ(G().gVidas, 3);
    // The notice is a banner that left on its own and is not shown again.
    EXPECT_FALSE(p.h.runtime().exists<obj_aviso_salvar>());
    EXPECT_GT(ini_write_failures(), 1);
  }
  std::string err = testing::internal::GetCapturedStderr();
  std::size_t first = err.find(kAvisoSalvar);
  ASSERT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.find(kAvisoSalvar, first + 1), std::string::npos) << err;
  fs::remove_all(base);
}
