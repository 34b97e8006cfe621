// The game clock and the duel's turn clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sound.h"
#include "round/clocks.h"
#include "round/keys.h"
#include "startup/globals.h"
#include "tests/support/board.h"
#include "tests/support/harness.h"

namespace velmora::test {
namespace {

// Call it with a Harness already built and before enter_turn. The tempo is passed on as given, 0
// included, so what the entry makes of it can be checked.
void timed_game(double tempo) {
  Globals& g = G();
  g.gModoJogo = "tempo";
  g.gJogadores = 1;
  g.gJogadorAtivo = 1;
  g.gTempo = tempo;
  put_board({"BANANA", "UVA VERDE", "ABACAXI"});
}

// Each player has a bank: gTempo for player 1, gTempo2 for player 2. The points differ from each
// other and from the 0 and 5000 of a lost duel, so a test can tell that the end rewrote them.
void duel(const char* mode, double active, double tempo, double tempo2) {
  Globals& g = G();
  g.gModoJogo = mode;
  g.gJogadores = 2;
  g.gJogadorAtivo = active;
  g.gTempo = tempo;
  g.gTempo2 = tempo2;
  g.gPontos1 = 1200;
  g.gPontos2 = 900;
  g.gVidas1 = g.gVidas2 = 3;
  put_board({"BANANA", "UVA VERDE", "ABACAXI"});
}

// It answers to one kind only and draws nothing, so whatever the renderer records while it is
// present comes from other entities.
class TauntPickerStandIn : public Entity {
 public:
  const char* kind() const override { return "obj_box_taunt_grande"; }
  bool is_a(std::string_view k) const override { return k == "obj_box_taunt_grande"; }
  void draw() override {}
};

// The clock is looked up afresh at each call and the result is handed on unchecked, so a room
// without a clock must be ruled out before reading through it.
obj_relogio_online* turn_clock(Harness& h) { return h.runtime().find<obj_relogio_online>(); }

// The recorder lists a play even after set_sound(false), which is why the silent tests below can
// still count clips.
long plays_of(Harness& h, const std::string& clip) {
  auto& p = h.engine().recorder.played;
  return std::count(p.begin(), p.end(), clip);
}

}  // namespace

TEST(GameClock, ATimedGameEndsWhenItsTimeRunsOut) {
  struct Case {
    double tempo_before;  // what the set-up left in gTempo
    int seconds;          // the game's time
  };
  // A set-up of 0 stands for no time chosen and becomes 210 on entry; 60 and 45 are kept as they
  // are.
  const Case cases[] = {{0, 210}, {60, 60}, {45, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tempo_before);
    Harness h;
    set_sound(false);
    timed_game(c.tempo_before);
    enter_turn(h, "responder_offline");
    EXPECT_EQ(G().gTempo, c.seconds);
    // A second is 30 frames, and the first tick falls on the thirtieth step after the entry.
    h.step(30);
    EXPECT_EQ(G().gTempo, c.seconds - 1);
    // This stops one frame short of the end. For 60 seconds it makes 30 + 30 * 59 - 1 = 1799
    // steps, so 59 ticks have passed and 1 second is left; step 1800 brings the last tick.
    h.step(30 * (c.seconds - 1) - 1);
    EXPECT_EQ(h.room(), "responder_offline");
    EXPECT_EQ(G().gTempo, 1);
    h.step();
    EXPECT_EQ(h.room(), "game_over_offline");
  }
}

TEST(GameClock, ThePauseHoldsTheCountdownButNotTheTimePlayed) {
  struct Case {
    const char* mode;
    double after_90_frames;  // from 100, paused right after entry
  };
  // Ninety frames are three ticks. The modes that count time played go from 100 to 103 in spite of
  // the pause, while the countdown stays at 100.
  const Case cases[] = {{"classico", 103}, {"ia", 103}, {"tempo", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Harness h;
    set_sound(false);
    G().gModoJogo = c.mode;
    // The mode is a char pointer; wrapping it in a string compares the text and not the addresses.
    G().gJogadores = std::string(c.mode) == "ia" ? 2 : 1;
    G().gTempo = 100;
    put_board({"BANANA", "UVA VERDE", "ABACAXI"});
    enter_turn(h, "responder_offline");
    auto* clock = h.runtime().find<obj_conta_tempo>();
    ASSERT_NE(clock, nullptr);
    // The clock must be running here, or the held countdown below would prove nothing about the
    // pause.
    EXPECT_EQ(clock->ativo, 1);
    clock->clock_set_running(false);
    h.step(90);
    EXPECT_EQ(G().gTempo, c.after_90_frames);
  }
}

TEST(GameClock, TheFastThemeTakesOverAtThirtySeconds) {
  struct Case {
    bool music;
    const char* mode;
    bool swaps;
  };
  const Case cases[] = {{true, "tempo", true}, {false, "tempo", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.music);
    Harness h;
    set_sound(c.music);
    // The theme is started by hand, so the swap has something to replace. With music off nothing
    // is playing at any point, and the same checks must still hold.
    if (c.music) audio_play_sound("snd_tema", 10, true);
    // Starting from 32 puts one tick on each side of the limit: 31 leaves the theme alone, 30
    // swaps it.
    timed_game(32);
    enter_turn(h, "responder_offline");
    h.step(30);  // 31 left
    EXPECT_FALSE(audio_is_playing("snd_tema_rapido"));
    EXPECT_EQ(audio_is_playing("snd_tema"), c.music);
    h.step(30);  // 30 left
    EXPECT_EQ(G().gTempo, 30);
    EXPECT_EQ(audio_is_playing("snd_tema_rapido"), c.swaps);
    // This holds in both cases: with music the theme was replaced, without it the theme never
    // started.
    EXPECT_FALSE(audio_is_playing("snd_tema"));
    if (c.swaps) {
      auto& voices = h.engine().recorder.voices;
      // The fast theme has to loop at priority 10, just as the theme was started above; a clip
      // played once would leave the rest of the game silent.
      auto it = std::find_if(voices.begin(), voices.end(),
                             [](auto& v) { return v.name == "snd_tema_rapido"; });
      ASSERT_NE(it, voices.end());
      EXPECT_TRUE(it->loop);
      EXPECT_EQ(it->priority, 10);
    }
  }
}

TEST(TurnClock, ABankRunningOutEndsTheDuel) {
  struct Case {
    const char* room;
    double active;
    double tempo, tempo2;
    int frames;  // until the end
    double points1, points2;
  };
  // The frame count is the active player's bank times 30, so a bank of 3 ends at frame 90. The
  // other bank holds 160, far too much to run out, and any change to it would show.
  const Case cases[] = {
      {"responder", 1, 3, 160, 90, 0, 5000},
      {"responder", 2, 160, 1, 30, 5000, 0},  // the computer's delay runs its own bank
      {"jogo_online", 1, 2, 160, 60, 0, 5000},
      {"jogo_online", 2, 160, 2, 60, 5000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " player " + std::to_string(int(c.active)));
    Harness h;
    set_sound(false);
    duel("ia", c.active, c.tempo, c.tempo2);
    enter_turn(h, c.room);
    ASSERT_NE(turn_clock(h), nullptr);
    // On entry the clock takes its reading from the bank of the player whose turn it is.
    EXPECT_EQ(turn_clock(h)->tempoRelogio, c.active == 2 ? c.tempo2 : c.tempo);
    // One frame before the last tick nothing may have happened yet: same room, no error sound.
    h.step(c.frames - 1);
    EXPECT_EQ(h.room(), c.room);
    EXPECT_EQ(plays_of(h, "snd_erro"), 0);
    h.step();
    EXPECT_EQ(h.room(), "game_over");
    EXPECT_EQ(G().gPontos1, c.points1);
    EXPECT_EQ(G().gPontos2, c.points2);
    // The player whose bank ran out drops from 3 lives straight to -1, while the opponent keeps
    // all 3.
    EXPECT_EQ(c.active == 1 ? G().gVidas1 : G().gVidas2, -1);
    EXPECT_EQ(c.active == 1 ? G().gVidas2 : G().gVidas1, 3);
    // The bank that ran out keeps its last second; the other is untouched.
    EXPECT_EQ(c.active == 1 ? G().gTempo : G().gTempo2, 1);
    EXPECT_EQ(c.active == 1 ? G().gTempo2 : G().gTempo, 160);
    EXPECT_EQ(plays_of(h, "snd_erro"), 1);
  }
}

TEST(TurnClock, AChallengeRunningOutScoresNothingAndIsNotDrawn) {
  Harness h;
  set_sound(false);
  Globals& g = G();
  g.gModoJogo = "desafios";
  g.gJogadores = 1;
  g.gJogadorAtivo = 1;
  g.gDesafioAtivo = 3;
  g.gTempo = 2;
  // Points above zero are needed here, or the final check for 0 would pass without the clock doing
  // anything.
  g.gPontos1 = 800;
  put_board({"BANANA"}, 10);
  enter_turn(h, "responder");
  ASSERT_NE(turn_clock(h), nullptr);
  h.step(10);
  // The clock exists, as asserted above, so the missing sprite means it runs undrawn.
  EXPECT_TRUE(h.renderer.find("sprite", "spr_relogio_online").empty());
  // With 10 steps already made this reaches frame 59 of the 60 that a bank of 2 lasts.
  h.step(49);
  EXPECT_EQ(h.room(), "responder");
  h.step();
  EXPECT_EQ(h.room(), "game_over_offline");
  EXPECT_EQ(g.gPontos1, 0);
}

TEST(TurnClock, TheCheckedLetterStopsTheBank) {
  Harness h;
  set_sound(false);
  duel("ia", 1, 100, 160);
  enter_turn(h, "responder");
  // Frame 35 is past the first tick, at frame 30, so the bank reads 99 before the key is tapped.
  h.step(35);
  EXPECT_EQ(G().gTempo, 99);
  ASSERT_TRUE(h.tap_entity("obj_tecla_q"));
  auto* clock = turn_clock(h);
  EXPECT_EQ(clock->ativo, 0);
  EXPECT_EQ(clock->image_speed, 0);
  h.step(20);  // the board goes on in the wheel room; until then nothing is counted
  EXPECT_EQ(G().gTempo, 99);
}

TEST(TurnClock, TheFastDuelEndsByTheWordsSolved) {
  struct Case {
    double words1, words2;
    const char* clip;
  };
  // A draw counts in player 1's favour: 3 x 3 plays the same clip as 4 x 2, and only fewer words
  // than the computer plays the losing one.
  const Case cases[] = {
      {3, 3, "snd_muito_bem"}, {4, 2, "snd_muito_bem"}, {2, 3, "snd_perdeu_tudo"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.words1)) + " x " + std::to_string(int(c.words2)));
    Harness h;
    set_sound(false);
    duel("ia_tempo", 1, 2, 160);
    G().gPalavraAcertos1 = c.words1;
    G().gPalavraAcertos2 = c.words2;
    G().gDificuldadePC = "";  // no credits while the clock runs
    enter_turn(h, "responder_rapido");
    ASSERT_NE(turn_clock(h), nullptr);
    h.step(59);
    EXPECT_EQ(h.room(), "responder_rapido");
    h.step();
    EXPECT_EQ(h.room(), "game_over");
    EXPECT_EQ(plays_of(h, c.clip), 1);
    // Running out of time is the normal end of a fast duel, so the error sound of the other duels
    // must stay out.
    EXPECT_EQ(plays_of(h, "snd_erro"), 0);
  }
}

TEST(TurnClock, TheFastDuelSwapsTheThemeAtFortyFour) {
  Harness h;
  set_sound(true);
  audio_play_sound("snd_tema", 10, true);
  // Each tick reads the bank first and lowers it afterwards. From 46 the third tick reads 44,
  // swaps the theme and leaves 43, which is why the last check expects 43 and not 44.
  duel("ia_tempo", 1, 46, 160);
  enter_turn(h, "responder_rapido");
  h.step(30);  // read 46
  EXPECT_TRUE(audio_is_playing("snd_tema"));
  h.step(30);  // read 45
  EXPECT_TRUE(audio_is_playing("snd_tema"));
  h.step(30);  // read 44
  EXPECT_FALSE(audio_is_playing("snd_tema"));
  EXPECT_TRUE(audio_is_playing("snd_tema_rapido"));
  EXPECT_EQ(G().gTempo, 43);
}

TEST(TurnClock, AFastDuelPickRunsTheClockOnWithItsNextTickSoon) {
  Harness h;
  set_sound(false);
  duel("ia_tempo", 1, 100, 160);
  enter_turn(h, "responder_rapido");
  h.step(10);
  ASSERT_TRUE(
      h.tap_entity("obj_tecla_q"));  // frame 11: a miss, the pick is reset 25 + 5 frames later
  auto* clock = turn_clock(h);
  EXPECT_EQ(clock->ativo, 1);  // the fast duel never pauses its clock
  // The tap took frame 11, so 19 more steps reach frame 30.
  h.step(19);
  EXPECT_EQ(G().gTempo, 99);  // the first tick, at frame 30
  h.step(11);                 // frame 41: the pick is reset
  EXPECT_EQ(G().gLiberaToque, 1);
  // With the usual 30 frames between ticks the next would come at frame 60. The reset sets the
  // alarm to 5, which brings it forward to frame 46.
  EXPECT_EQ(clock->alarm[obj_relogio_online::kTique], 5);
  h.step(5);
  EXPECT_EQ(G().gTempo, 98);
}

TEST(TurnClock, DrawsTheSecondsInRedFromNine) {
  struct Case {
    double seconds;
    const char* text;
    bool red;
  };
  // The cases sit on both sides of the limit: 10 is the last black reading and 9 the first red
  // one. Below 10 the text is padded to two digits.
  const Case cases[] = {{120, "120", false}, {10, "10", false}, {9, "09", true}, {1, "01", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Harness h;
    set_sound(false);
    duel("ia", 1, 150, 160);
    enter_turn(h, "jogo_online");
    // The reading is written straight into the clock to save waiting for it. The single step that
    // draws it comes well before the first tick, so the number is shown unchanged.
    turn_clock(h)->tempoRelogio = c.seconds;
    h.step();
    auto texts = h.renderer.find("text", c.text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font, "font_tempo_online");
    EXPECT_EQ(texts[0].color, c.red ? make_color_rgb(0xE5, 0x39, 0x35) : c_black);
    EXPECT_DOUBLE_EQ(texts[0].alpha, c.red ? 0.7 : 0.6);
  }
}

TEST(TurnClock, TheTauntPickerHidesItUntilTheLastFiveSeconds) {
  Harness h;
  set_sound(false);
  duel("ia", 1, 150, 160);
  enter_turn(h, "jogo_online");
  // Where the taunt picker is not built yet, a bare stand-in of its kind.
  if (!Runtime::kind_known("obj_box_taunt_grande"))
    Runtime::register_kind("obj_box_taunt_grande",
                           [] { return std::unique_ptr<Entity>(new TauntPickerStandIn()); });
  h.runtime().instance_create(0, 0, "obj_box_taunt_grande");
  auto* clock = turn_clock(h);
  // The picker stays in the room for both checks, so the step from 6 to 5 alone decides whether
  // the clock is drawn.
  clock->tempoRelogio = 6;
  h.step();
  EXPECT_TRUE(h.renderer.find("sprite", "spr_relogio_online").empty());
  clock->tempoRelogio = 5;
  h.step();
  EXPECT_FALSE(h.renderer.find("sprite", "spr_relogio_online").empty());
}

}  // namespace velmora::test
