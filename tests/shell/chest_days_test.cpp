// The daily chests over restarts of the game on fixed dates (what --date sets):
// opened once a day, not again the same day, ready again the next day.
#include <gtest/gtest.h>

#include "platform/ini.h"
#include "shell/rewards.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

namespace {

struct Day {
  Harness h;
  Day(const std::string& dir, Date d) : h(options(dir, d)) {
    G().gPrimeiraVez = 0;
    h.enter("menu", 2);
  }
  static Harness::Options options(const std::string& dir, Date d) {
    Harness::Options o;
    o.data_dir = dir;
    o.date = d;
    return o;
  }
  int bar(const char* kind) { return int(h.runtime().find(kind)->image_index); }
  bool open(const char* chest) {
    if (!h.tap_entity(chest)) return false;
    h.step(40);
    return h.runtime().exists<obj_box_bau_aberto>();
  }
};

void gather(const std::string& dir, double wins, double points) {
  Harness::Options o;
  o.data_dir = dir;
  Harness h(o);
  ini_open(kSaveFile);
  ini_write_real("bau_diario1", "vitorias", wins);
  ini_write_real("bau_diario2", "pontos", points);
  ini_close();
}

}  // namespace

TEST(DailyChestDays, OncePerDateKeyOverRestarts) {
  std::string dir = velmora::test::make_temp_dir();
  gather(dir, 10, 50000);
  {
    Day d(dir, Date{5, 3, 2027});
    EXPECT_EQ(d.bar("obj_bar1"), kBarPronto);
    EXPECT_EQ(d.bar("obj_bar2"), kBarPronto);
    EXPECT_TRUE(d.open("obj_box_bau1"));
    ASSERT_TRUE(d.h.tap_entity("obj_box_bau_aberto"));
    EXPECT_TRUE(d.open("obj_box_bau2"));
    EXPECT_EQ(d.h.read_ini_real(kSaveFile, "bau_diario1", "5/3/2027"), 1);
    EXPECT_EQ(d.h.read_ini_real(kSaveFile, "bau_diario2", "5/3/2027"), 1);
  }
  gather(dir, 15, 90000);
  {
    // The same day, whatever was gathered since: opened, and a tap pays nothing.
    Day d(dir, Date{5, 3, 2027});
    EXPECT_EQ(d.bar("obj_bar1"), kBarAberto);
    EXPECT_EQ(d.bar("obj_bar2"), kBarAberto);
    double coins = G().gMoedas;
    EXPECT_FALSE(d.open("obj_box_bau1"));
    EXPECT_FALSE(d.open("obj_box_bau2"));
    EXPECT_EQ(G().gMoedas, coins);
  }
  {
    Day d(dir, Date{6, 3, 2027});
    EXPECT_EQ(d.bar("obj_bar1"), kBarPronto);
    EXPECT_EQ(d.bar("obj_bar2"), kBarPronto);
    EXPECT_TRUE(d.open("obj_box_bau1"));
    EXPECT_EQ(d.h.read_ini_real(kSaveFile, "bau_diario1", "6/3/2027"), 1);
    // Each opening adds its own key; the earlier ones stay.
    EXPECT_EQ(d.h.read_ini_real(kSaveFile, "bau_diario1", "5/3/2027"), 1);
  }
}
