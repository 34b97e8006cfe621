// A game saved in its wheel room comes back from the menu's play button after
// the program starts again.
#include <gtest/gtest.h>

#include <filesystem>

#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "startup/seeds.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

namespace {
Harness::Options offline_in(const std::string& dir) {
  Harness::Options o;
  o.data_dir = dir;
  o.network = false;  // no loading overlay over the menu
  return o;
}
}  // namespace

// Levels 65 and 195 carry the mode "iq"; the wheel room saves them like any
// other game, so the next start must be able to go on with them.
TEST(Resume, LevelMapGamesOfModeIqComeBack) {
  const int levels[] = {65, 195};
  for (int level : levels) {
    const LevelRecord* rec = builtin_level(level);
    ASSERT_NE(rec, nullptr);
    std::string dir = test::make_temp_dir("resume");
    std::string lista, resposta;
    {
      Harness h(offline_in(dir));
      ASSERT_EQ(h.room(), "menu");
      Globals& g = G();
      g.gLevelAtual = level;
      g.gModoJogo = rec->mode;
      g.gJogadores = 1;  // the level map sets no player count for "iq"
      g.gJogadorAtivo = 1;
      g.gSortea = 1;
      for (double t : {1.0, 2.0, 3.0}) g.gTemas.add(t);
      h.runtime().room_goto("jogo1");
      ASSERT_TRUE(h.run_until_room("jogo1", 5)) << level;
      h.step(2);
      ASSERT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada"), 1) << level;
      ASSERT_EQ(h.read_ini(kSaveFile, "JogoSalvo", "modoDeJogo"), rec->mode) << level;
      lista = G().gLista.write();
      resposta = G().gListaResposta.write();
      ASSERT_FALSE(lista.empty()) << level;
    }
    Harness h(offline_in(dir));
    ASSERT_EQ(h.room(), "menu");
    h.step(40);
    ASSERT_TRUE(h.tap_entity("obj_rate_nao"));  // a second start asks for a rating first
    h.step(20);
    ASSERT_TRUE(h.tap_entity("obj_btn_offline")) << level;
    EXPECT_TRUE(h.run_until_room("jogo1", 10))
        << level << " " << rec->mode << ": went to " << h.room();
    EXPECT_EQ(G().gModoJogo, rec->mode) << level;
    EXPECT_EQ(G().gLista.write(), lista) << level;
    EXPECT_EQ(G().gListaResposta.write(), resposta) << level;
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada"), 1) << level;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
}
