// One action of the player is one write of the save. Each action below runs on
// the real rooms while the store's writes are counted, and every state a stop
// could leave meanwhile is looked at: the file as it stands on the disk just
// before each write's rename (a kill there keeps it) and as the action leaves
// it. Each must be the file from before the action or the one after it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/date.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "shell/rewards.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "tests/duel/duel_support.h"
#include "tests/results/results_support.h"

using namespace velmora;
using namespace velmora::test;

namespace {

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The save file's kill points from its creation on.
class SaveWatch {
 public:
  SaveWatch() : before_(slurp(path())), writes_(ini_file_writes(kSaveFile)) {
    seen().clear();
    ini_set_before_rename_hook([] { seen().push_back(slurp(path())); });
  }
  ~SaveWatch() { ini_set_before_rename_hook(nullptr); }
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;

  int writes() const { return ini_file_writes(kSaveFile) - writes_; }
  bool untouched() const { return slurp(path()) == before_; }
  // Every stop so far leaves the old file or the new one, and the action changed it.
  testing::AssertionResult whole() const {
    const std::string after = slurp(path());
    if (after == before_) return testing::AssertionFailure() << "the action saved nothing";
    for (std::size_t k = 0; k < seen().size(); ++k)
      if (seen()[k] != before_ && seen()[k] != after)
        return testing::AssertionFailure()
               << "a stop before write " << k + 1 << " leaves neither the old nor the new save:\n"
               << lines_apart(seen()[k], after);
    return testing::AssertionSuccess();
  }

 private:
  static std::string path() { return ini_path(kSaveFile); }
  static std::vector<std::string>& seen() {
    static std::vector<std::string> v;
    return v;
  }
  // The keys of the new save that the stopped one lacks, with their sections.
  static std::string lines_apart(const std::string& stopped, const std::string& after) {
    std::string out, line, section;
    std::istringstream in(after);
    while (std::getline(in, line)) {
      if (line.rfind('[', 0) == 0)
        section = line;
      else if (!line.empty() && stopped.find(line + "\n") == std::string::npos)
        out += "  missing " + section + " " + line + "\n";
    }
    return out;
  }
  std::string before_;
  int writes_;
};

void store(const std::string& section, const std::string& key, const std::string& value) {
  ini_open(kSaveFile);
  ini_write_string(section, key, value);
  ini_close();
}

void visit_menu(Harness& h) {
  h.enter("pre_modos");
  h.enter("menu");
}

}  // namespace

TEST(ActionWrites, ADailyChestRecordsItsDayPaysAndGivesItsPrizeInOneWrite) {
  struct Case {
    int bau;
    const char *box, *section, *key;
    double ready;
  } cases[] = {{1, "obj_box_bau1", "bau_diario1", "vitorias", 10},
               {2, "obj_box_bau2", "bau_diario2", "pontos", 50000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    Harness h;
    to_menu(h);
    date_set_fixed(Date{5, 3, 2027});
    double& counter = c.bau == 1 ? G().gVitoriasDia : G().gPontosDia;
    counter = c.ready + 2;
    G().gMoedas = 100;
    G().gItemGanho = "";
    visit_menu(h);
    SaveWatch w;
    ASSERT_TRUE(h.tap_entity(c.box));
    auto* bau = h.runtime().find<obj_box_bau_aberto>();
    ASSERT_NE(bau, nullptr);
    // The counter and the bar change at the tap; the file waits for the pay,
    // so a stop while the chest slides in leaves it unopened. Meanwhile the
    // menu's buttons wait too: leaving now would lose the chest's day.
    EXPECT_EQ(counter, 0);
    for (int f = 0; f < 60 && !bau->pago; ++f) {
      ASSERT_EQ(w.writes(), 0) << "frame " << f;
      if (f == 3) {
        ASSERT_TRUE(h.tap_entity("obj_btn_offline"));
      }
      ASSERT_EQ(h.room(), "menu");
      h.step();
    }
    ASSERT_TRUE(bau->pago);
    h.step(20);
    EXPECT_EQ(w.writes(), 1);
    EXPECT_TRUE(w.whole());
    EXPECT_EQ(h.read_ini_real(kSaveFile, c.section, "5/3/2027"), 1);
    EXPECT_EQ(h.read_ini_real(kSaveFile, c.section, c.key, -1), 0);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), 100 + bau->moedasQtd);
    EXPECT_FALSE(G().gItemGanho.empty());
    date_set_fixed(std::nullopt);
  }
}

TEST(ActionWrites, ADuelsEndIsOneWrite) {
  struct Case {
    const char* what;
    double p1, p2, own;
    double historico, wins_after, trophies_after, coins_paid;
  } cases[] = {
      // 48 + 5 crosses the first trophy milestone.
      {"a win", 900, 300, 48, 1, 4, 53, 10},
      {"a loss", 100, 800, 48, 0, 3, 43, 3},
      {"a draw", 500, 500, 48, -1, 3, 53, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    to_menu(h);
    duel_ready(c.own, c.own);
    G().gPontos1 = c.p1;
    G().gPontos2 = c.p2;
    G().gVitoriasDia = 3;
    store("bau_diario1", "vitorias", "3");
    store("JogoSalvo", "rodada", "4");  // a saved duel to close
    const double coins = G().gMoedas;
    SaveWatch w;
    h.enter("game_over");
    EXPECT_EQ(w.writes(), 1);
    EXPECT_TRUE(w.whole());
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", -1), 0);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "historico", "5", -9), c.historico);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "bau_diario1", "vitorias", -1), c.wins_after);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "trofeus", "1"), c.trophies_after);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "trofeus", "50"), c.trophies_after >= 50 ? 1 : 0);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), coins + c.coins_paid);
    // The rest of the screen saves nothing more.
    h.step(200);
    EXPECT_EQ(h.room(), "menu");
    EXPECT_EQ(w.writes(), 1);
  }
}

TEST(ActionWrites, AMapLevelPassedIsOneWrite) {
  struct Case {
    const char* what;
    int level, players;
    double lives, p1, p2;
    int atual_after;
    double coins_paid;
    const char *section, *key, *item;  // the clothing won, if any
  } cases[] = {
      {"coins", 1, 1, 2, 900, 0, 2, 5, nullptr, nullptr, nullptr},
      {"a shirt", 5, 1, 1, 900, 0, 6, 0, "camisa", "12", "spr_camisa_b12|0"},
      {"an achievement's level", 10, 1, 3, 900, 0, 11, 0, "camisa_m", "19", "spr_camisa_f19|0"},
      {"won by the first of two", 7, 2, 0, 900, 300, 8, 10, nullptr, nullptr, nullptr},
      {"the last level", 260, 1, 2, 900, 0, 260, 0, "acessorios", "spr_acessorio_b16",
       "comprado|0"},
      {"lost", 3, 1, 0, 900, 0, 3, 0, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    to_menu(h);
    match("classico", c.players);
    store("levels", "atual", std::to_string(c.level));
    store("JogoSalvo", "rodada", "2");
    // The map reads the level and its reward, as the tile's start leaves them.
    h.enter("mapa");
    ASSERT_EQ(G().gLevelAtual, c.level);
    G().gJogadores = c.players;
    G().gVidas = c.lives;
    G().gPontos1 = c.p1;
    G().gPontos2 = c.p2;
    const double coins = G().gMoedas;
    SaveWatch w;
    h.enter("game_over_offline");
    EXPECT_EQ(w.writes(), 1);
    EXPECT_TRUE(w.whole());
    EXPECT_EQ(h.read_ini_real(kSaveFile, "levels", "atual"), c.atual_after);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), coins + c.coins_paid);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", -1), 0);
    EXPECT_EQ(h.read_ini_real(kSaveFile, "bau_diario2", "pontos"), G().gPontosDia);
    if (c.section) {
      EXPECT_EQ(h.read_ini(kSaveFile, c.section, c.key), c.item);
    }
  }
}

namespace {

// A match of `mode` on board `rodada`, standing in its letter room.
void on_board(Harness& h, const std::string& mode, int players,
              const std::vector<std::string>& answers, int rodada) {
  match(mode, players);
  board(answers, rodada);
  enter_letter_room(h, "responder_offline");
}

// A single player's classic game that has just lost its last life: the offer stands.
void last_life_lost(Harness& h) {
  match("classico", 1);
  board({"CASA AZUL", "SOL", "MAR"}, 2);
  G().gPontos1 = 1300;
  G().gVidas = -1;
  h.enter("pre_game_over", 2);
}

// A letter that finishes the board of the active player, from the letter room.
bool solve_with(Harness& h, const std::string& letter, const std::string& until) {
  return h.tap_entity("obj_tecla_" + letter) && h.run_until_room(until, 300);
}

bool watch_video(Harness& h) {
  h.step(desktop_knobs().video_frames + 20);
  return true;
}

}  // namespace

TEST(ActionWrites, EveryOtherActionIsOneWrite) {
  struct Case {
    const char* what;
    std::function<void(Harness&)> before;  // the set-up, not counted
    std::function<bool(Harness&)> act;     // the player's action and what it leads to
    int writes;
  };
  const Case cases[] = {
      {"a free game's end",
       [](Harness& h) {
         match("classico", 1);
         G().gPontos1 = 1200;
         store("JogoSalvo", "rodada", "3");
       },
       [](Harness& h) {
         h.enter("game_over_offline");
         return true;
       },
       1},
      {"a board solved, to the summary",
       [](Harness& h) {
         on_board(h, "classico", 2, {"SSS", "SS"}, 2);
       },
       // The summary saves nothing: the next board's wheel room saves the game.
       [](Harness& h) { return solve_with(h, "s", "parcial"); }, 0},
      {"the last board solved, to the game over",
       [](Harness& h) {
         on_board(h, "classico", 2, {"SSS", "SS", "SSSS"}, 4);
       },
       [](Harness& h) {
         return solve_with(h, "s", "parcial") && h.tap_entity("obj_btn_continuar1") &&
                h.run_until_room("game_over_offline", 60);
       },
       1},
      {"a challenge solved",
       [](Harness& h) {
         store("JogoSalvo", "rodada", "1");
         on_board(h, "desafios", 1, {"SSS"}, 1);
         G().gDesafioAtivo = 4;
         G().gTempo = 30;
       },
       [](Harness& h) { return solve_with(h, "s", "desafios"); }, 1},
      {"the one-more-life offer declined", last_life_lost,
       [](Harness& h) {
         return h.tap_entity("obj_pre_sair") && h.run_until_room("game_over_offline", 200);
       },
       1},
      {"the one-more-life offer watched", last_life_lost,
       [](Harness& h) { return h.tap_entity("obj_pre_assistir") && watch_video(h); }, 1},
      {"a mascot bought",
       [](Harness& h) {
         G().gMoedas = 5000;
         G().gMostrarMsgMascote = "nao";
         h.enter("mascotes", 4);
       },
       [](Harness& h) { return h.tap_entity("obj_box_mosquito"); }, 1},
      {"the sound switched off", [](Harness& h) { set_sound(true); },
       [](Harness& h) { return h.tap_entity("obj_som"); }, 1},
      {"a video's coins on the menu", [](Harness& h) {},
       [](Harness& h) { return h.tap_entity("obj_btn_video_pequeno") && watch_video(h); }, 1},
      {"a game saved on leaving",
       [](Harness& h) {
         match("classico", 1);
         board({"SOL", "LUA", "MAR"}, 2);
         h.enter("jogo1", 2);
         h.runtime().destroy_all("obj_conta_tempo");
         G().gPontos1 = 4321;
       },
       [](Harness& h) {
         return h.tap_entity("obj_btn_salvar_sair") && h.run_until_room("menu", 5);
       },
       1},
      {"a score kept in the top ten",
       [](Harness& h) {
         match("classico", 1);
         G().gPontos1 = 4200;
         h.enter("game_over_offline", 2);
       },
       // Only the scoreboard's own file.
       [](Harness& h) {
         return h.tap_entity("obj_btn_salvar") && services().scores->entries().size() == 1;
       },
       0},
      {"a duel's coins doubled",
       [](Harness& h) {
         duel_ready();
         G().gPontos1 = 900;
         h.enter("game_over", 2);
       },
       [](Harness& h) { return h.tap_entity("obj_btn_video_dobrar") && watch_video(h); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    to_menu(h);
    c.before(h);
    SaveWatch w;
    const char* services_files[] = {"servicos_jogo.ini", "recordes.ini"};
    int services_writes[2];
    for (int k = 0; k < 2; ++k) services_writes[k] = ini_file_writes(services_files[k]);
    ASSERT_TRUE(c.act(h)) << h.room();
    EXPECT_EQ(w.writes(), c.writes);
    for (int k = 0; k < 2; ++k)
      EXPECT_LE(ini_file_writes(services_files[k]) - services_writes[k], 1) << services_files[k];
    if (c.writes > 0) {
      EXPECT_TRUE(w.whole());
    } else {
      EXPECT_TRUE(w.untouched());
    }
  }
}
