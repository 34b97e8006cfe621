// Whole matches played from the menu to their end screen as a person plays
// them: swiping the wheel, picking letters, answering all, taking or refusing
// one more life, saving, quitting and resuming. A screen that stops moving or
// a match that never ends fails with where it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "round/wheel.h"
#include "startup/globals.h"
#include "tests/round_play/play.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Turns the sound off from the menu and stays there, so start() can go on from the same room. The
// function returns void because the ASSERT macros need that.
void sound_off(Play& p) {
  ASSERT_TRUE(p.to_menu()) << p.why;
  ASSERT_TRUE(p.h.tap_entity("obj_som"));
  p.h.step(2);
  ASSERT_EQ(G().gSom, 0);
}

bool in_wheel_room(Play& p) { return p.room() == "jogo1" || p.room() == "jogo"; }

}  // namespace

// Plays each row of the table in a fresh game and then checks the marks of the expected end. All
// rows finish in the same room, so the room alone cannot tell a lost match from a won one.
TEST(WholeMatch, EveryKindOfMatchReachesItsEnd) {
  enum End { lost, boards_played, clock_ran_out, board_won };
  struct Case {
    int players;
    const char* mode;
    const char* level;
    Pick pick;
    bool sound;
    int think;   // frames before each spin and letter
    int offers;  // one-more-life offers taken
    End end;
  };
  const Case cases[] = {
      {1, "classico", "", Pick::miss, true, 0, 0, lost},
      {1, "classico", "", Pick::mixed, false, 0, 1, lost},
      {1, "classico", "", Pick::answer_all_wrong, true, 0, 0, lost},
      {2, "classico", "", Pick::mixed, true, 0, 0, boards_played},
      {3, "classico", "", Pick::mixed, false, 0, 0, boards_played},
      {4, "classico", "", Pick::answer_all, true, 0, 0, boards_played},
      {1, "tempo", "", Pick::hit, true, 45, 0, clock_ran_out},
      {1, "tempo", "", Pick::hit, false, 45, 0, clock_ran_out},
      {1, "tempo", "", Pick::mixed, true, 0, 0, lost},
      {2, "ia", "facil", Pick::mixed, true, 0, 0, board_won},
      {2, "ia", "medio", Pick::mixed, false, 0, 0, board_won},
      {2, "ia", "dificil", Pick::answer_all, true, 0, 0, board_won},
  };
  for (const Case& c : cases) {
    const std::string name =
        std::to_string(c.players) + " " + c.mode + " " + c.level + (c.sound ? " sound" : "");
    Play p;
    if (!c.sound) sound_off(p);
    ASSERT_TRUE(p.start(c.players, c.mode, c.level)) << name << ": " << p.why;
    p.pick = c.pick;
    p.think = c.think;
    p.offers_to_accept = c.offers;
    ASSERT_TRUE(p.play_until("game_over_offline", 60000)) << name << ": " << p.why;

    const Globals& g = G();
    // Checked for every row; it stays 0 where no computer plays.
    EXPECT_EQ(p.unlocked_on_computer_turn, 0) << name;
    switch (c.end) {
      case lost:
        EXPECT_LT(g.gVidas, 0) << name;
        // Each accepted offer brings the screen back at the next loss, so one accepted offer means
        // two visits. A timed match must skip the screen. The std::string makes the comparison go
        // by text, since two char pointers would compare addresses.
        EXPECT_EQ(p.h.visits_to("pre_game_over"),
                  c.mode == std::string("classico") ? c.offers + 1 : 0)
            << name;
        break;
      case boards_played:
        EXPECT_EQ(p.h.visits_to("parcial"), 4) << name;
        for (int k = 1; k <= c.players; ++k)
          EXPECT_GT(p.letters_by[k], 0) << name << ", player " << k;
        break;
      case clock_ran_out:
        // All 3 lives are left, so the end did not come from wrong letters.
        EXPECT_EQ(g.gVidas, 3) << name;
        EXPECT_GT(p.h.visits_to("jogo"), 0) << name << ": no board was finished";
        break;
      case board_won:
        EXPECT_GT(p.letters_by[1], 0) << name;
        EXPECT_GT(p.letters_by[2], 0) << name << ": the computer never picked";
        // The number of revealed letters must equal the board's total, so the match ended on a
        // full board.
        EXPECT_EQ(g.gContaTotalLetrasAcertadas, g.gTotalLetras) << name;
        break;
    }
  }
}

// Plays part of a match, saves it through the button, boots a second game on the same folder and
// compares the state field by field. The resumed match must then still reach its end, since equal
// values alone would not show that it can be played.
TEST(WholeMatch, SaveAndExitThenResumeAfterARestart) {
  struct Case {
    int players;
    const char* level;
    bool on_computer_turn;  // saved while the computer waits to spin
  };
  const Case cases[] = {
      {1, "", false}, {2, "", false}, {4, "", false}, {2, "medio", false}, {2, "facil", true}};
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.players) + " " + c.level;
    const std::string dir = make_temp_dir("round-play");
    std::string lista, resposta, usadas, reveladas;
    double pontos[4], ativo = 0, vidas = 0, rodada = 0, tempo = 0;
    {
      // This first game lives only inside the block, so it is destroyed before the second one
      // boots on the same data.
      Harness::Options o;
      o.data_dir = dir;
      Play p(o);
      ASSERT_TRUE(p.start(c.players, "classico", c.level)) << name << ": " << p.why;
      p.pick = Pick::mixed;
      // Counts entries into a wheel room. The condition runs once per pass of the play loop, and a
      // grown visit list marks a new room, so staying in one room is counted once.
      int entries = 0;
      std::size_t seen = 0;
      auto due = [&] {
        if (p.h.visits().size() != seen) {
          seen = p.h.visits().size();
          entries += in_wheel_room(p);
        }
        auto* roda = p.h.runtime().find<obj_roda>();
        // Waits for the sixth entry, so there is progress to save, and for a still wheel with no
        // room change under way, so the save button is not tapped in the middle of a move.
        if (entries < 6 || !in_wheel_room(p) || !roda || !roda->at_rest() ||
            p.h.runtime().room_change_pending())
          return false;
        // The computer is waiting when its spin alarm still has more than 2 frames to run, which
        // leaves time to tap save before it spins.
        auto* c0 = p.h.runtime().find<obj_controll>();
        bool computer_waits =
            G().gJogadorAtivo == 2 && c0 && c0->alarm[obj_controll::kGiroComputador] > 2;
        // With an empty level player 2 is a person, so any turn will do. With a level, the turn
        // must be the computer's or not, as the row asks.
        return c.on_computer_turn ? computer_waits : G().gJogadorAtivo != 2 || c.level[0] == 0;
      };
      ASSERT_TRUE(p.play_while([&] { return !due(); }, 30000)) << name << ": " << p.why;
      const Globals& g = G();
      // The lists are copied as text and the numbers by value, because g refers to the live
      // globals, which the second game fills again.
      lista = g.gLista.write(), resposta = g.gListaResposta.write(),
      usadas = g.gListaLetrasUsadas.write();
      reveladas = g.gListaLetrasDraw.write();
      pontos[0] = g.gPontos1, pontos[1] = g.gPontos2, pontos[2] = g.gPontos3,
      pontos[3] = g.gPontos4;
      ativo = g.gJogadorAtivo, vidas = g.gVidas, rodada = g.gRodada, tempo = g.gTempo;
      ASSERT_TRUE(p.h.tap_entity("obj_btn_salvar_sair")) << name;
      ASSERT_TRUE(p.h.run_until_room("menu", 30)) << name;
    }
    // The program starts again on the same data.
    Harness::Options o;
    o.data_dir = dir;
    Play p(o);
    ASSERT_TRUE(p.to_menu()) << name << ": " << p.why;
    p.h.step(40);
    // With a saved match this button leads straight to the wheel room, not to the mode menu that
    // start() passes through.
    ASSERT_TRUE(p.h.tap_entity("obj_btn_offline")) << name;
    ASSERT_TRUE(p.h.run_until_room(c.players <= 2 ? "jogo1" : "jogo", 30)) << name;
    p.h.step(2);
    const Globals& g = G();
    EXPECT_EQ(g.gLista.write(), lista) << name;
    EXPECT_EQ(g.gListaResposta.write(), resposta) << name;
    EXPECT_EQ(g.gListaLetrasUsadas.write(), usadas) << name;
    EXPECT_EQ(g.gListaLetrasDraw.write(), reveladas) << name;
    EXPECT_EQ(g.gPontos1, pontos[0]) << name;
    EXPECT_EQ(g.gPontos2, pontos[1]) << name;
    EXPECT_EQ(g.gPontos3, pontos[2]) << name;
    EXPECT_EQ(g.gPontos4, pontos[3]) << name;
    EXPECT_EQ(g.gJogadorAtivo, ativo) << name;
    EXPECT_EQ(g.gVidas, vidas) << name;
    EXPECT_EQ(g.gRodada, rodada) << name;
    EXPECT_EQ(g.gTempo, tempo) << name;
    if (c.on_computer_turn) {
      // Nobody touches anything: the computer spins and picks its letter, or its spin passes the
      // turn.
      std::size_t letters = g.gListaLetras.size();
      // Stops as soon as a letter is added or the turn leaves player 2, and gives up after 900
      // frames.
      for (int f = 0; f < 900 && g.gListaLetras.size() == letters && g.gJogadorAtivo == 2; ++f)
        p.h.step();
      EXPECT_TRUE(g.gListaLetras.size() > letters || g.gJogadorAtivo == 1)
          << name << ": " << p.describe();
    }
    p.pick = Pick::mixed;
    EXPECT_TRUE(p.play_until("game_over_offline", 60000)) << name << ": " << p.why;
    std::error_code ec;
    // The error_code form keeps a failed clean-up from throwing and failing the test; p still
    // exists here and was booted on this folder.
    std::filesystem::remove_all(dir, ec);
  }
}
