// The saved game: written by the wheel room and by save and exit, resumed
// from the menu's play button, refused when damaged.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ini.h"
#include "platform/services.h"
#include "round/wheel.h"
#include "shell/results.h"
#include "startup/message_box.h"
#include "startup/save_helpers.h"
#include "startup/saved_game.h"
#include "tests/results/results_support.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Both flags are set to 0 before the room is entered, so the menu already finds them that way as
// it opens. A match still held in the globals is cleared by the menu, so a test that saves has to
// do so before calling this.
void on_menu(Harness& h) {
  G().gPrimeiraVez = 0;
  G().gMostrarRate = 0;
  h.enter("menu", 2);
}

// An ASSERT that fails in here ends only this helper, not the test that called it, so callers
// check the room again afterwards. The step after the tap lets the room change take place before
// they look.
void press_play(Harness& h) {
  ASSERT_EQ(h.room(), "menu");
  ASSERT_TRUE(h.tap_entity("obj_btn_offline"));
  h.step();
}

// The round's clock would tick while the test looks; the saved value is what matters.
void stop_clocks(Harness& h) { h.runtime().destroy_all("obj_conta_tempo"); }

// A plain copy of the state a resume must bring back. The lists are held in their written form, so
// comparing two of them is a comparison of strings and order counts. The player count and the mode
// are not in it and are checked apart.
struct Snapshot {
  double rodada, p1, p2, p3, p4, ativo, vidas, tempo, total, acertadas, sequencia;
  std::string lista, resposta, draw, usadas, letras, posicoes;
  // The values are matched to the fields by position alone. The first eleven fields are all
  // double, so swapping two of them, or adding one in the middle of only one of the two lists,
  // still compiles and puts values under the wrong names.
  static Snapshot take() {
    const Globals& g = G();
    return {g.gRodada,
            g.gPontos1,
            g.gPontos2,
            g.gPontos3,
            g.gPontos4,
            g.gJogadorAtivo,
            g.gVidas,
            g.gTempo,
            g.gTotalLetras,
            g.gContaTotalLetrasAcertadas,
            g.gSequenciaAcertos,
            g.gLista.write(),
            g.gListaResposta.write(),
            g.gListaLetrasDraw.write(),
            g.gListaLetrasUsadas.write(),
            g.gListaLetras.write(),
            g.gListaRespostaPosicoes.write()};
  }
};

// EXPECT rather than ASSERT, so one run reports every field that differs instead of stopping at
// the first.
void expect_same(const Snapshot& a, const Snapshot& b) {
  EXPECT_EQ(a.rodada, b.rodada);
  EXPECT_EQ(a.p1, b.p1);
  EXPECT_EQ(a.p2, b.p2);
  EXPECT_EQ(a.p3, b.p3);
  EXPECT_EQ(a.p4, b.p4);
  EXPECT_EQ(a.ativo, b.ativo);
  EXPECT_EQ(a.vidas, b.vidas);
  EXPECT_EQ(a.tempo, b.tempo);
  EXPECT_EQ(a.total, b.total);
  EXPECT_EQ(a.acertadas, b.acertadas);
  EXPECT_EQ(a.sequencia, b.sequencia);
  EXPECT_EQ(a.lista, b.lista);
  EXPECT_EQ(a.resposta, b.resposta);
  EXPECT_EQ(a.draw, b.draw);
  EXPECT_EQ(a.usadas, b.usadas);
  EXPECT_EQ(a.letras, b.letras);
  EXPECT_EQ(a.posicoes, b.posicoes);
}

// Owns a fresh directory for the length of a scope. The overload taking an error code is used
// because a destructor must not throw, so a directory that can't be removed is left behind without
// failing the test.
struct TempDir {
  std::string path = make_temp_dir("velmora-results");
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

// Two harnesses run one after the other on the same directory. The first is destroyed before the
// second is built, and the menu has cleared the match by then, so what the second finds again has
// come through the saved file.
TEST(SavedGame, FourPlayersSavedOnBoard3ResumeAfterARestart) {
  TempDir dir;
  Harness::Options o;
  o.data_dir = dir.path;
  // Declared outside both blocks because it is the one thing carried from the first run to the
  // second for comparison.
  Snapshot saved;
  {
    Harness h(o);
    match("classico", 4);
    board({"CASA AZUL", "SOFA", "MESA"}, 3);
    Globals& g = G();
    // Player 3's score is left out on purpose: that player earns points with the letter below, and
    // the later check for more than 0 relies on starting from none.
    g.gPontos1 = 500, g.gPontos2 = 300, g.gPontos4 = 900;
    g.gTempo = 321;
    g.gJogadorAtivo = 3;
    g.gValorLetra = 200;
    // Player 3's letter finds three A's on the board, then the turn goes on in the wheel room.
    g.gLiberaToque = 1;
    h.enter("responder_offline", 2);
    confereLetra("a");
    ASSERT_TRUE(h.run_until_room("jogo", 200));
    h.step();
    // Done before the snapshot, so the clock does not move on between taking it and tapping the
    // button.
    stop_clocks(h);
    ASSERT_GT(G().gContaTotalLetrasAcertadas, 0);
    ASSERT_GT(G().gPontos3, 0);
    saved = Snapshot::take();
    // Read before the exit button is touched, so the 3 can only come from the save made on the way
    // into the room.
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", 0),
              3);  // the wheel room's own save
    auto* b = h.runtime().find<obj_btn_salvar_sair>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 850);  // four players: moved beside the fourth box
    // Puts the clock back to the snapshot's value just before the save, so the time written is the
    // one compared after the restart.
    G().gTempo = saved.tempo;
    ASSERT_TRUE(h.tap_entity("obj_btn_salvar_sair"));
    h.step();
    ASSERT_EQ(h.room(), "menu");
    EXPECT_EQ(G().gPontos4, 0);  // the menu cleared the match
  }
  {
    Harness h(o);  // the program starts again on the same data
    on_menu(h);
    press_play(h);
    ASSERT_EQ(h.room(), "jogo");
    // Taken right after the single step in press_play, with no further step between, since the
    // clock is not stopped in this second run.
    Snapshot now = Snapshot::take();
    expect_same(saved, now);
    EXPECT_EQ(G().gJogadores, 4);
    EXPECT_EQ(G().gModoJogo, "classico");
    EXPECT_EQ(G().gSortea, 0);  // the same board goes on: nothing new was drawn
    EXPECT_EQ(G().gRespondeTudo, 0);
  }
}

TEST(SavedGame, ResumesInTheWheelRoomOfThePlayerCount) {
  const struct {
    int players;
    const char* room;
  } cases[] = {{1, "jogo1"}, {2, "jogo1"}, {3, "jogo"}, {4, "jogo"}};
  // One and two players share one wheel room, three and four the other. The record is written by a
  // direct call, without entering a wheel room first, so the room reached at the end follows from
  // the saved player count.
  for (const auto& c : cases) {
    Harness h;
    match("classico", c.players);
    board({"SOL", "LUA", "MAR"}, 2);
    G().gPontos2 = 450;
    G().gVidas = c.players == 1 ? 1 : 3;
    gravaJogoSalvo();
    on_menu(h);
    G().gMoedas = 99;  // coins earned since the save are kept
    press_play(h);
    EXPECT_EQ(h.room(), c.room) << c.players;
    EXPECT_EQ(G().gJogadores, c.players);
    EXPECT_EQ(G().gPontos2, 450);
    EXPECT_EQ(G().gMoedas, 99);
    EXPECT_EQ(G().gLevelAtual, 0);
  }
}

// Each case spoils one key of a record that is otherwise valid, so the refusal is owed to that
// key. The limits follow from the set-up: two players, so active player 3 is too many; SOL, LUA
// and MAR have 9 letters, so 10 found or a total of 12 can't be; the board was put for counter 2,
// so 7 does not belong to it.
TEST(SavedGame, ADamagedRecordIsNoSavedGame) {
  const struct {
    const char* what;
    const char* key;
    const char* value;
  } cases[] = {
      {"five players", "jogadores", "5"},
      {"no players", "jogadores", "0"},
      {"active player past the count", "jogadorAtivo", "3"},
      {"no active player", "jogadorAtivo", "0"},
      {"lives below 0", "vidas", "-1"},
      {"lives not whole", "vidas", "1.5"},
      {"unknown mode", "modoDeJogo", "duelo"},
      {"the fast duel", "modoDeJogo", "ia_tempo"},
      {"challenge out of range", "desafioAtivo", "23"},
      {"board counter not whole", "rodada", "2.5"},
      {"negative score", "pontos2", "-10"},
      {"a list that does not parse", "gListaResposta", "not a list"},
      {"answers missing a word", "gListaResposta", "s:SOL;s:LUA"},
      {"an answer of another length", "gListaResposta", "s:SOL;s:LUAS;s:MAR"},
      {"board for another board counter", "rodada", "7"},
      {"letter counter off the board", "totalLetras", "12"},
      {"more letters found than the board has", "totalLetrasAcertadas", "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    match("classico", 2);
    board({"SOL", "LUA", "MAR"}, 2);
    gravaJogoSalvo();
    ini_open(kSaveFile);
    ini_write_string("JogoSalvo", c.key, c.value);
    ini_close();
    // The existence check still says yes when a key other than the board counter is damaged, so
    // the refusal comes later, when play is pressed. For the two cases that change the counter
    // either answer is accepted.
    EXPECT_TRUE(jogo_salvo_existe() || std::string(c.key) == "rodada");
    on_menu(h);
    press_play(h);
    EXPECT_EQ(h.room(), "pre_modos");
    // The default of -1 tells a counter that was written as 0 from one that is missing.
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "rodada", -1), 0);
    EXPECT_EQ(G().gJogadores, 1);  // nothing of the record was taken
    EXPECT_TRUE(G().gLista.empty());
  }
  // The same record undamaged resumes.
  Harness h;
  // The control case: same set-up and same steps without the edit. If this did not resume, the
  // refusals above would prove nothing about the damage.
  match("classico", 2);
  board({"SOL", "LUA", "MAR"}, 2);
  gravaJogoSalvo();
  on_menu(h);
  press_play(h);
  EXPECT_EQ(h.room(), "jogo1");
}

TEST(SavedGame, AfterTheGameEndsThePlayButtonOpensTheFreePlayChoice) {
  Harness h;
  match("classico", 1);
  board({"SOL", "LUA", "MAR"}, 1);
  gravaJogoSalvo();
  // Entering this room is what closes the record saved just above. The two menu flags are set by
  // hand afterwards because the menu is reached through the button here, not through on_menu.
  h.enter("game_over_offline", 2);
  G().gPrimeiraVez = 0;
  G().gMostrarRate = 0;
  ASSERT_TRUE(h.tap_entity("obj_btn_menu"));
  h.step();
  ASSERT_EQ(h.room(), "menu");
  press_play(h);
  EXPECT_EQ(h.room(), "pre_modos");
}

// Three taps that must do nothing, then one that must work, on the same button. tap_entity returns
// true for the refused taps as well, so it shows only that the button could be tapped; the room
// and the file tell whether it acted.
TEST(SaveAndExit, IgnoredDuringASwipeWhileDisabledOrUnderAMessageBox) {
  Harness h;
  match("classico", 1);
  board({"SOL", "LUA", "MAR"}, 2);
  h.enter("jogo1", 2);
  stop_clocks(h);
  auto* b = h.runtime().find<obj_btn_salvar_sair>();
  auto* c = h.runtime().find<obj_controll>();
  ASSERT_TRUE(b && c);
  // Set after the room was entered, because the wheel room saves by itself and would otherwise
  // have put this score in the file already.
  G().gPontos1 = 4321;  // only a save that went through writes this

  c->drag_start = 900;
  ASSERT_TRUE(h.tap_entity("obj_btn_salvar_sair"));
  EXPECT_EQ(h.room(), "jogo1");
  c->drag_start = 0;

  b->liberado = 0;
  ASSERT_TRUE(h.tap_entity("obj_btn_salvar_sair"));
  EXPECT_EQ(h.room(), "jogo1");
  b->liberado = 1;

  show_message("Uma mensagem");
  h.step();
  ASSERT_TRUE(h.tap_entity("obj_btn_salvar_sair"));
  EXPECT_EQ(h.room(), "jogo1");
  h.step(10);
  ASSERT_FALSE(message_box_open());
  // One look at the file covers all three refused taps, since a save by any of them would have
  // left 4321 there.
  EXPECT_NE(h.read_ini_real(kSaveFile, "JogoSalvo", "pontos1", 0), 4321);

  ASSERT_TRUE(h.tap_entity("obj_btn_salvar_sair"));
  h.step();
  EXPECT_EQ(h.room(), "menu");
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "pontos1", 0), 4321);
}

// Both levels lead to the menu; only the writing differs. With level 0 the 777 must be in the
// file, with level 9 it must not.
TEST(SaveAndExit, TheVariantWritesNothingDuringAMapLevel) {
  for (int level : {0, 9}) {
    Harness h;
    match("classico", 1);
    board({"SOL", "LUA", "MAR"}, 2);
    h.enter("jogo1", 2);
    stop_clocks(h);
    G().gLevelAtual = level;
    G().gPontos1 = 777;
    auto* v = h.runtime().instance_create<obj_btn_salvar_sair1>(600, 650);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(h.tap_entity("obj_btn_salvar_sair1"));
    h.step();
    EXPECT_EQ(h.room(), "menu");
    // Compares two truth values: whether 777 was written and whether it should have been. A save
    // during level 9 fails just as a lost save at level 0 does.
    EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "pontos1", 0) == 777, level == 0) << level;
  }
}

// Two buttons that no screen places yet: each is put on the menu for the test.
TEST(SavedGameButtons, TheLetterRoomButtonResumesStraightIntoTheDuelsLetterRoom) {
  const struct {
    const char* what;
    bool saved, with_board, box, popup;
    const char* room;
  } cases[] = {
      {"saved", true, true, false, false, "responder"},
      {"saved without a board", true, false, false, false, "jogo"},
      {"nothing saved", false, true, false, false, "menu"},
      {"message box", true, true, true, false, "menu"},
      {"seasonal popup", true, true, false, true, "menu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    match("classico", 3);
    // Without a board the counter still has to be set, because a record whose counter is 0 counts
    // as no saved game and the case would turn into "nothing saved".
    if (c.with_board)
      board({"SOL", "LUA", "MAR"}, 2);
    else
      G().gRodada = 2;
    G().gPontos3 = 700;
    G().gJogadorAtivo = 3;
    gravaJogoSalvo();
    // The record is written first and then closed, so this case has a closed record rather than no
    // file at all.
    if (!c.saved) encerraJogoSalvo();
    on_menu(h);
    h.runtime().instance_create(20, 20, "obj_btn_jogo_salvo");
    if (c.box) show_message("Aviso");
    if (c.popup) h.runtime().instance_create(900, 600, "obj_msg_especial_natal");
    ASSERT_TRUE(h.tap_entity("obj_btn_jogo_salvo"));
    h.step();
    EXPECT_EQ(h.room(), c.room);
    // The expected room decides the rest: outside the menu the saved 700 points and player 3 must
    // be back, in the menu the cleared values 0 and 1 must still stand.
    bool resumed = std::string(c.room) != "menu";
    EXPECT_EQ(G().gPontos3, resumed ? 700 : 0);
    EXPECT_EQ(G().gJogadorAtivo, resumed ? 3 : 1);
    if (resumed && c.with_board) {
      EXPECT_EQ(G().gSortea, 0);
      EXPECT_EQ(G().gListaResposta.size(), 3u);
    }
  }
}

TEST(SavedGameButtons, ThePlayButtonOnlyAddsTheThemesOneToNineteen) {
  Harness h;
  on_menu(h);
  G().gTemas.add(20.0);
  Entity* b = h.runtime().instance_create(20, 20, "obj_btn_jogar");
  EXPECT_DOUBLE_EQ(b->image_speed, 0.22);
  ASSERT_TRUE(h.tap_entity("obj_btn_jogar"));
  h.step();
  EXPECT_EQ(h.room(), "menu");
  ASSERT_EQ(G().gTemas.size(), 20u);
  // Theme 20 was added first and sits at index 0, so the button's themes begin at index 1 and
  // index and theme agree. The size of 20 is that one plus the nineteen added, which shows the
  // list was not emptied first.
  for (int t = 1; t <= 19; ++t) EXPECT_EQ(G().gTemas.num(std::size_t(t)), t);
}
