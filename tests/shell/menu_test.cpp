// The menu: its controls' guards, the drag rule, the rate-us prompt, the
// sound switch, the game-service entity, the seasonal popup and the name field.
#include <gtest/gtest.h>

#include "avatar/personagem.h"
#include "platform/canvas.h"
#include "platform/ini.h"
#include "platform/sprite_cache.h"
#include "shell/menu.h"
#include "startup/message_box.h"
#include "startup/save_helpers.h"
#include "tests/shell/shell_game.h"
#include "tests/support/layout.h"

using namespace velmora;
using velmora::test::Harness;
using velmora::test::set_sound;
using velmora::test::ShellGame;

namespace {

// Taps a control and tells whether it acted: it left the menu, opened a page or asked for a name.
bool acted(ShellGame& s, const std::string& kind) {
  // Both counts are taken before the tap, so service calls and name questions left from earlier in
  // the test are not credited to this control.
  std::size_t log = service_log().size(), asked = s.text->asked.size();
  if (!s.tap(kind)) {
    // A control that is not there is recorded as a failure in its own right. Returning false alone
    // would look the same as a control that is properly held back.
    ADD_FAILURE() << "no " << kind;
    return false;
  }
  s.h.step();
  bool opened = false;
  // The scan starts at the old length of the log. Comparing rfind with position 0 is a prefix
  // test, so an entry counts only when it begins with the word.
  for (std::size_t i = log; i < service_log().size(); ++i)
    opened = opened || service_log()[i].rfind("open_url", 0) == 0;
  for (std::size_t i = log; i < service_log().size(); ++i)
    opened = opened || service_log()[i].rfind("show_", 0) == 0;
  // The scoreboard icon first offers its choice.
  opened = opened || s.rt().exists("obj_escolha_placar");
  // Some controls act without leaving the room: the name field only adds a question and the icons
  // only open something. That is why the room alone does not decide.
  return s.room() != "menu" || opened || s.text->asked.size() > asked;
}

// Taps a game-service icon; the scoreboard's through its online choice.
bool tap_service_icon(ShellGame& s, const std::string& icon) {
  // The result stays false if either tap finds nothing to hit, so callers can assert on the whole
  // path at once.
  if (!s.tap(icon)) return false;
  if (icon != "obj_placar_icone") return true;
  return s.tap("obj_btn_placar_online");
}

// Gives the middle of the control's touch mask, not its x and y, which need not be the centre. The
// control must stand in the room when this is called.
Entity* center_of(ShellGame& s, const std::string& kind, double& cx, double& cy) {
  Entity* e = s.rt().find(kind);
  double l, t, r, b;
  e->mask_box(l, t, r, b);
  cx = (l + r) / 2;
  cy = (t + b) / 2;
  return e;
}

// Moves the pointer and runs one frame, so the menu gets to see this position on the way between a
// press and a release. It neither presses nor lets go.
void move(Harness& h, double x, double y) {
  h.runtime().input.x = x;
  h.runtime().input.y = y;
  h.step();
}

}  // namespace

// Runs every control against every overlay, 11 by 5, and expects it to be held back exactly where
// its row says so. A guard too many fails just like a guard too few.
TEST(MenuGuards, EachControlRespectsOnlyItsOwnOverlays) {
  // One-letter aliases keep the table readable. The guards are combined with | and tested with &,
  // so they have to be separate bits.
  enum { D = kGuardDrag, L = kGuardLiberado, P = kGuardPrompt, B = kGuardBox, U = kGuardPopup };
  struct Row {
    const char* control;
    // The overlays that must stop this control. A bit left out is a demand too: the control must
    // still act under that overlay.
    unsigned guards;
  };
  // When a control's guards change, its row here must change with them. For example, obj_box_rate
  // lists only B, so it has to act during a drag, under the prompt and under the popup.
  const Row rows[] = {
      {"obj_btn_offline", L | P | B | U},
      {"obj_btn_lojinha", D | L | P | B},
      {"obj_btn_online", L | P | B | U},
      {"obj_btn_novo_jogo", D | L | P | B | U},
      {"obj_box_personagem", D | L | P | B},
      {"obj_box_mascotes", B | U},
      {"obj_edit_nome", D | P | B},
      {"obj_box_rate", B},
      {"obj_box_mini_game_pascoa", B | U},
      {"obj_placar_icone", D | L | P | B},
      {"obj_conquistas_icone", D | L | P | B},
  };
  struct Overlay {
    unsigned guard;
    const char* name;
    // Brings about this one condition and no other. The control is passed in because liberado
    // belongs to each button, while the other conditions hold for the whole menu.
    void (*raise)(ShellGame&, Botao&);
  };
  const Overlay overlays[] = {
      {D, "drag", [](ShellGame& s, Botao&) { s.rt().find<obj_menu>()->drag = 1; }},
      {L, "liberado", [](ShellGame&, Botao& b) { b.liberado = 0; }},
      {P, "prompt",
       [](ShellGame& s, Botao&) {
         // Creating the prompt also sets liberado to 0 on several buttons. Without the reset that
         // follows, a control that reads only liberado would seem to respect the prompt as well.
         instance_create<obj_rate_us>(0, 0);
         for (Botao* b : s.rt().all<Botao>()) b->liberado = 1;  // only the prompt itself holds back
       }},
      {B, "box", [](ShellGame&, Botao&) { show_message("Olá"); }},
      {U, "popup", [](ShellGame&, Botao&) { instance_create<obj_msg_especial_natal>(333, 154); }},
  };
  for (const Row& r : rows) {
    for (const Overlay& o : overlays) {
      SCOPED_TRACE(std::string(r.control) + " under " + o.name);
      // Each pair gets a fresh game, because a tap that acts may leave the menu and an overlay
      // raised for one pair would spoil the next.
      ShellGame s;
      // The cast gives null both when nothing of that kind exists and when it is not a Botao, so
      // the one assertion covers both.
      auto* b = dynamic_cast<Botao*>(s.rt().find(r.control));
      ASSERT_NE(b, nullptr);
      o.raise(s, *b);
      // Worked case: obj_btn_lojinha has D | L | P | B. Under the popup the & with U gives 0, so
      // it is not blocked and must act; under the box the result is non-zero and the tap must do
      // nothing.
      bool blocked = (r.guards & o.guard) != 0;
      EXPECT_EQ(acted(s, r.control), !blocked);
    }
  }
}

// Box, prompt, popup and drag are all up together here, so one tap that gets through shows that
// none of the four holds the switch back.
TEST(MenuGuards, TheSoundSwitchWorksUnderEveryOverlay) {
  ShellGame s;
  show_message("Olá");
  instance_create<obj_rate_us>(0, 0);
  instance_create<obj_msg_especial_natal>(333, 154);
  s.rt().find<obj_menu>()->drag = 1;
  ASSERT_TRUE(s.tap("obj_som"));
  // The music was on before the tap, so 0 can only come from the switch having acted.
  EXPECT_EQ(G().gMusica, 0);
}

TEST(MenuDrag, SidewaysWithinSeventyIsATapButFiftyOneUpIsNot) {
  {
    ShellGame s;
    double cx, cy;
    center_of(s, "obj_btn_lojinha", cx, cy);
    // The finger lands 60 px to the side, inside the 70 allowed, and lifts on the middle of the
    // button. This has to count as an ordinary tap.
    s.h.press(cx - 60, cy);
    move(s.h, cx, cy);
    s.h.release(cx, cy);
    s.h.step();
    EXPECT_EQ(s.room(), "pre_modos");
  }
  {
    ShellGame s;
    double cx, cy;
    center_of(s, "obj_btn_lojinha", cx, cy);
    s.h.press(cx, cy);
    // One pixel past the 50 allowed upwards. The finger then returns to where it started, so press
    // and release are at the same point: it is the path between them that makes it a drag.
    move(s.h, cx, cy - 51);
    move(s.h, cx, cy);
    s.h.release(cx, cy);
    s.h.step();
    EXPECT_EQ(s.room(), "menu");
  }
}

// The counterpart of the D bits in the guard table: neither of these two controls lists the drag,
// so a swipe that ends on them still leads away from the menu.
TEST(MenuDrag, ADragStillActsOnControlsThatDoNotReadTheFlag) {
  for (const char* kind : {"obj_btn_offline", "obj_box_mascotes"}) {
    SCOPED_TRACE(kind);
    ShellGame s;
    double cx, cy;
    center_of(s, kind, cx, cy);
    // 90 px is beyond the 70 allowed sideways, so this movement does count as a drag.
    s.h.press(cx + 90, cy);
    move(s.h, cx, cy);
    s.h.release(cx, cy);
    s.h.step();
    EXPECT_NE(s.room(), "menu");
  }
}

TEST(MenuDrag, ATouchWithinFiveFramesOfADragIsStillTheDrag) {
  ShellGame s;
  double cx, cy;
  center_of(s, "obj_btn_lojinha", cx, cy);
  // A vertical move of 100 px, twice the limit, so the flag is surely up when the finger lifts.
  s.h.press(cx, cy - 100);
  move(s.h, cx, cy);
  s.h.release(cx, cy);
  // The release does not clear the flag at once. It lingers for a few frames, which is what the
  // tap below runs into.
  EXPECT_EQ(s.rt().find<obj_menu>()->drag, 1);
  s.h.step(2);
  s.h.tap(cx, cy);  // third frame after the release
  s.h.step();
  EXPECT_EQ(s.room(), "menu");
  // Six frames without a touch outlast the five-frame wait, so the flag falls and the same tap on
  // the same spot now works.
  s.h.step(6);
  EXPECT_EQ(s.rt().find<obj_menu>()->drag, 0);
  s.h.tap(cx, cy);
  s.h.step();
  EXPECT_EQ(s.room(), "pre_modos");
}

TEST(MenuController, EveryVisitResetsTheMatchAndKeepsTheNames) {
  ShellGame s;
  Globals& g = G();
  // Everything set here differs from what the menu should leave behind, so a reset that is skipped
  // shows up.
  g.gJogadores = 3;
  g.gModoJogo = "tempo";
  g.gTemas.add(4.0);
  g.gLevelAtual = 7;
  // Names and coins belong to the player and not to the match, so the same entry that clears the
  // rest must leave them alone.
  g.gNome3 = "Bia";
  g.gMoedas = 77;
  desktop_knobs().power_saving = true;
  s.h.enter("menu");
  EXPECT_EQ(g.gJogadores, 1);
  EXPECT_EQ(g.gModoJogo, "");
  EXPECT_TRUE(g.gTemas.empty());
  EXPECT_EQ(g.gLevelAtual, 0);
  EXPECT_EQ(g.gNome3, "Bia");
  EXPECT_EQ(g.gMoedas, 77);
  // Power saving is also expected to be off once the menu is entered, whichever room turned it on.
  EXPECT_FALSE(desktop_knobs().power_saving);
}

TEST(MenuController, DrawsThePlayersNameInBlackAtItsPlace) {
  ShellGame s;
  G().gNome1 = "Marta";
  s.h.step();
  auto calls = s.h.renderer.find("text", "Marta");
  // Exactly one call: a name drawn twice, or drawn by some other entity too, would fail here.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].x, 570);
  EXPECT_EQ(calls[0].y, 170);
  EXPECT_EQ(calls[0].font, "font_msg");
  EXPECT_EQ(calls[0].color, c_black);
}

TEST(MenuController, ANameOfEighteenCharactersStaysInItsFieldClearOfThePencil) {
  const struct {
    const char* name;
    // Whether the name fits without shrinking. Ana must be drawn at scale 1, and the two names of
    // eighteen characters must not.
    bool full_size;
  } cases[] = {{"Ana", true}, {"Maria José da Conc", false}, {"WWWWWWWWWWWWWWWWWW", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShellGame s;
    G().gNome1 = c.name;
    s.h.step();
    auto calls = s.h.renderer.find("text", c.name);
    ASSERT_EQ(calls.size(), 1u);
    const DrawCall& t = calls[0];
    EXPECT_EQ(t.x, 570);
    EXPECT_EQ(t.y, 170);
    // The field's pencil starts 556 px into it.
    double pencil = s.rt().find<obj_edit_nome>()->x + 556;
    // The text starts at its x, so its right edge is x plus the width times the scale. A name 500
    // px wide at scale 0.9 would end at 570 + 450 = 1020.
    EXPECT_LE(t.x + string_width(t.font, t.name) * t.xscale, pencil);
    EXPECT_EQ(t.xscale == 1, c.full_size);
    // Both directions shrink by the same factor, so a long name gets smaller without being
    // squeezed.
    EXPECT_EQ(t.xscale, t.yscale);
  }
}

// --- rate-us ---

TEST(RateUs, NeverInTheFirstRunThenEveryVisitUntilAnswered) {
  // The four games below share this folder. Each block stands for one start of the program, and
  // the save file is what carries the answer from one to the next.
  std::string dir = test::make_temp_dir("rate");
  Harness::Options o;
  o.data_dir = dir;
  {
    ShellGame first(o);
    // The folder was empty, so this is the first run and the prompt must not show.
    EXPECT_FALSE(first.rt().exists<obj_rate_us>());
  }
  {
    ShellGame second(o);
    ASSERT_TRUE(second.rt().exists<obj_rate_us>());
    // Not answered: the mascot box still leads away, and the prompt comes back with the menu.
    ASSERT_TRUE(second.tap("obj_box_mascotes"));
    // The mascot box does not have the prompt among its guards, so it can be used to leave with
    // the question still open.
    second.h.step();
    EXPECT_EQ(second.room(), "mascotes");
    second.h.enter("menu");
    EXPECT_TRUE(second.rt().exists<obj_rate_us>());
  }
  {
    ShellGame third(o);
    ASSERT_TRUE(third.rt().exists<obj_rate_us>());
    // The answer must remove the card and its buttons together, clear the flag in memory and write
    // it to the save file.
    ASSERT_TRUE(third.tap("obj_rate_nao"));
    EXPECT_FALSE(third.rt().exists<obj_rate_us>());
    EXPECT_FALSE(third.rt().exists<obj_rate_sim>());
    EXPECT_EQ(G().gMostrarRate, 0);
    // The default of -1 sets a missing key apart from a stored 0.
    EXPECT_EQ(third.h.read_ini_real(kSaveFile, "rate", "mostrar", -1), 0);
  }
  {
    ShellGame fourth(o);
    // Only the stored 0 can keep the prompt away here, since nothing else passes from the third
    // game to this one.
    EXPECT_FALSE(fourth.rt().exists<obj_rate_us>());
  }
}

TEST(RateUs, TheFiveControlsWaitFifteenFramesAfterTheAnswer) {
  ShellGame s;
  instance_create<obj_rate_us>(0, 0);
  for (const char* k :
       {"obj_btn_offline", "obj_btn_online", "obj_box_personagem", "obj_btn_lojinha"})
    EXPECT_EQ(dynamic_cast<Botao*>(s.rt().find(k))->liberado, 0) << k;
  ASSERT_TRUE(s.tap("obj_rate_nao"));
  // The next tap takes a frame of its own, so it lands on frame 14, one short of the wait.
  s.h.step(13);
  ASSERT_TRUE(s.tap("obj_btn_lojinha"));  // 14 frames after the answer
  // This frame completes the fifteen, and the second tap on the very same button goes through.
  s.h.step();
  EXPECT_EQ(s.room(), "menu");
  ASSERT_TRUE(s.tap("obj_btn_lojinha"));
  s.h.step();
  EXPECT_EQ(s.room(), "pre_modos");
}

TEST(RateUs, AnswersPlayTheirSoundsWhateverTheSettingAndYesOpensTheStore) {
  struct Case {
    const char* button;
    const char* sound;
    bool store;
  };
  for (Case c : {Case{"obj_rate_nao", "snd_taunt_choro", false},
                 Case{"obj_rate_sim", "snd_taunt_yahoo", true}}) {
    SCOPED_TRACE(c.button);
    ShellGame s;
    // The sound is off, so hearing the taunt shows that the answers play it without asking the
    // setting.
    set_sound(false);
    instance_create<obj_rate_us>(0, 0);
    ASSERT_TRUE(s.tap(c.button));
    auto& played = s.h.engine().recorder.played;
    EXPECT_NE(std::find(played.begin(), played.end(), c.sound), played.end());
    // Compares in both directions: yes must open the store page and no must not.
    EXPECT_EQ(s.logged("open_url " + store_page()), c.store);
    // Either answer ends the asking for good, so 0 is stored in both cases.
    EXPECT_EQ(s.h.read_ini_real(kSaveFile, "rate", "mostrar", -1), 0);
  }
}

// --- sound switch ---

TEST(SoundSwitch, TurnsEverythingOffAndOnAndStoresIt) {
  ShellGame s;
  Globals& g = G();
  // The theme is started by hand so that the switch has something to stop. It also shows that
  // turning the sound on again brings the theme back.
  audio_play_sound("snd_tema", 10, true);
  ASSERT_TRUE(s.tap("obj_som"));
  // The three flags move together: a sum of 0 means all are off, and 3 further down means each is
  // on. One that lags behind would give 1 or 2.
  EXPECT_EQ(g.gMusica + g.gSom + g.gEsperarSom, 0);
  EXPECT_FALSE(audio_is_playing("snd_tema"));
  EXPECT_EQ(s.rt().find<obj_som>()->sprite_index, "spr_som_des");
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "JogoSalvo", "musica", -1), 0);
  ASSERT_TRUE(s.tap("obj_som"));
  EXPECT_EQ(g.gMusica + g.gSom + g.gEsperarSom, 3);
  EXPECT_TRUE(audio_is_playing("snd_tema"));
  EXPECT_EQ(s.rt().find<obj_som>()->sprite_index, "spr_som_ativo");
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "JogoSalvo", "musica", -1), 1);
}

TEST(SoundSwitch, EnteringTheMenuWithSoundOffSilencesWhatPlays) {
  ShellGame s;
  set_sound(false);
  audio_play_sound("snd_tema", 10, true);
  // The switch is not touched in this test. Entering the room is enough to stop the theme and to
  // show the crossed-over picture.
  s.h.enter("menu");
  EXPECT_FALSE(audio_is_playing("snd_tema"));
  EXPECT_EQ(s.rt().find<obj_som>()->sprite_index, "spr_som_des");
  // Speed 0 keeps the picture from animating while the sound is off.
  EXPECT_EQ(s.rt().find<obj_som>()->image_speed, 0);
}

// --- game service and first-start overlay ---

TEST(PlayServices, FirstVisitWithNetworkShowsTheOverlayThenStartsTheMenuAgain) {
  ShellGame s;
  // Set before the room is entered, because the overlay is decided on entry.
  G().gPrimeiraVez = 1;
  s.h.enter("menu");
  ASSERT_TRUE(s.rt().exists<obj_msg_online>());
  EXPECT_EQ(G().gMsgTexto, "Aguarde. Carregando o seu personagem...");
  auto* spinner = s.rt().find<obj_loading>();
  ASSERT_NE(spinner, nullptr);
  // A lower depth is drawn later, hence further in front, so this value is what lifts the spinner
  // over the overlay.
  EXPECT_EQ(spinner->depth, -111);
  // The overlay acts as a message box for the controls.
  ASSERT_TRUE(s.tap("obj_btn_lojinha"));
  EXPECT_EQ(s.room(), "menu");
  // The room is called menu before and after the restart, so only the number of entries can tell
  // that it started again.
  std::size_t entries = s.h.visits().size();
  // With the frame used by the tap this makes 178, and the overlay must still stand. The restart
  // then comes within the next two frames.
  s.h.step(177);
  EXPECT_TRUE(s.rt().exists<obj_msg_online>());
  EXPECT_EQ(s.h.visits().size(), entries);
  s.h.step(2);
  EXPECT_EQ(s.h.visits().size(), entries + 1);  // the menu started again
  EXPECT_FALSE(s.rt().exists<obj_msg_online>());
  // The flag is cleared by the time the menu starts again. Left at 1, it would raise the overlay
  // on every restart, without end.
  EXPECT_EQ(G().gPrimeiraVez, 0);
}

TEST(PlayServices, TheLoadingSpinnerShowsInFrontOfTheOverlayAndThePromptBehindIt) {
  ShellGame s;
  G().gPrimeiraVez = 1;
  // With both flags up, the card, the overlay and the spinner are on the menu together and their
  // order can be compared.
  G().gMostrarRate = 1;
  s.h.enter("menu");
  s.h.step();
  // Gives the place of the sprite's first draw call in the frame. What is drawn later covers what
  // came before, so a larger number is nearer the front; -1 means it was not drawn.
  auto order = [&](const std::string& sprite) {
    const auto& calls = s.h.renderer.calls;
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].op == "sprite" && calls[i].name == sprite) return long(i);
    return -1L;
  };
  // These come before the comparisons because a sprite that was not drawn gives -1, which would
  // pass as being behind anything.
  ASSERT_GE(order("spr_rate_us"), 0);
  ASSERT_GE(order("spr_msg_online"), 0);
  ASSERT_GE(order("spr_loading"), 0);
  EXPECT_LT(order("spr_rate_us"), order("spr_msg_online"));
  EXPECT_LT(order("spr_rate_nao"), order("spr_msg_online"));
  EXPECT_LT(order("spr_msg_online"), order("spr_loading"));
}

// On a later start the card and the first start's loading figure share the
// screen for the overlay's frames: the figure and the spinner keep off the
// card (its words and stars) and off its two answers.
TEST(PlayServices, TheLoadingFigureAndSpinnerLeaveTheRateCardAndItsAnswersClear) {
  std::string dir = test::make_temp_dir("rate_loading");
  Harness::Options o;
  o.data_dir = dir;
  { Harness first(o); }
  Harness later(o);
  // Both have to be up at once, or there would be no overlap to check.
  ASSERT_TRUE(later.runtime().exists<obj_rate_us>());
  ASSERT_TRUE(later.runtime().exists<obj_msg_online>());
  // A kind that is absent gives an empty box. For the figure and the spinner that is caught below
  // by an assertion.
  auto box_of = [&](const std::string& kind) {
    Entity* e = later.runtime().find(kind);
    return e ? test::painted(*e) : test::Box{};
  };
  // What the card paints over its dimmed backdrop.
  const test::Box card = test::painted("spr_rate_us", 0, 0, 0, 1, 1, 140);
  // An empty card would meet nothing, and the checks against it would pass without testing
  // anything.
  ASSERT_FALSE(card.empty());
  // Eight passes of 17 frames, 136 in all, which stays within the overlay's life. Looking at
  // several moments matters because animated pictures do not fill the same area in each frame.
  for (int frame = 1; frame <= 120; frame += 17) {
    later.step(17);
    SCOPED_TRACE(frame);
    ASSERT_TRUE(later.runtime().exists<obj_msg_online>());
    for (const char* over : {"obj_personagem_loading", "obj_loading"}) {
      const test::Box b = box_of(over);
      ASSERT_FALSE(b.empty()) << over;
      EXPECT_TRUE(b.inside(test::kScreen)) << over << " " << test::describe(b);
      for (const char* under : {"obj_rate_nao", "obj_rate_sim"})
        EXPECT_FALSE(b.meets(box_of(under))) << over << " on " << under;
      EXPECT_FALSE(b.meets(card)) << over << " " << test::describe(b) << " on the card "
                                  << test::describe(card);
    }
  }
}

// On a first start the loading figure and the spinner stand where the menu's
// avatar appears once the overlay ends, clear of every control of the menu.
TEST(PlayServices, TheLoadingFigureStandsInTheAvatarsPlaceClearOfTheButtons) {
  // The two figures are different pictures, so room left around one proves nothing for the other.
  for (const char* sexo : {"menino", "menina"}) {
    SCOPED_TRACE(sexo);
    ShellGame s;
    test::wear_saved_sex(sexo);
    G().gPrimeiraVez = 1;
    s.h.enter("menu");
    s.h.step();
    Entity* figure = s.rt().find("obj_personagem_loading");
    Entity* spinner = s.rt().find<obj_loading>();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(spinner, nullptr);
    const test::Box f = test::painted(*figure), ring = test::painted(*spinner);
    for (Entity* e : s.rt().entities()) {
      const std::string k = e->kind();
      // Only what the player could tap counts. The overlay is left out because it lies over the
      // whole menu, and the prefix test leaves out the loading figure itself and the avatar it
      // stands in for.
      if (!e->visible || !Runtime::kind_takes_taps(k) || k == "obj_msg_online" ||
          k.rfind("obj_personagem", 0) == 0)
        continue;
      const test::Box b = test::painted(*e);
      EXPECT_FALSE(f.meets(b)) << k << " " << test::describe(b) << " under " << test::describe(f);
      EXPECT_FALSE(ring.meets(b)) << k << " " << test::describe(b);
    }
    // Longer than the overlay lasts, so the menu has started again and the real avatar stands
    // there to be compared.
    s.h.step(181);
    ASSERT_FALSE(s.rt().exists<obj_msg_online>());
    auto* avatar = s.rt().find<obj_personagem>();
    ASSERT_NE(avatar, nullptr);
    const test::Box a = test::drawn_by(*avatar);
    // The middle of the figure must fall within the avatar's width, and its head may not rise
    // above the avatar's. At the feet, 10 px of slack is allowed.
    const double mid = (f.x1 + f.x2) / 2;
    EXPECT_TRUE(mid > a.x1 && mid < a.x2 && f.y1 >= a.y1 && f.y2 <= a.y2 + 10)
        << test::describe(f) << " for the avatar at " << test::describe(a);
  }
}

// The menu's dress-up box shows a figure of the saved avatar's sex.
TEST(MenuBoxes, TheDressUpBoxShowsTheSavedSex) {
  const std::pair<const char*, const char*> cases[] = {{"menino", "spr_box_personagem"},
                                                       {"menina", "spr_box_personagem_menina"}};
  for (const auto& [sexo, picture] : cases) {
    SCOPED_TRACE(sexo);
    ShellGame s;
    // Saved before the room is entered, since the box is inspected right after entry with no
    // further frame to catch up.
    test::wear_saved_sex(sexo);
    s.h.enter("menu");
    auto* box = s.rt().find<obj_box_personagem>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->sprite_index, picture);
  }
}

TEST(PlayServices, WithoutNetworkNothingRuns) {
  ShellGame s(test::network(false));
  // Starting the game may already have logged calls, and only those made from here on matter.
  service_log().clear();
  G().gPrimeiraVez = 1;
  s.h.enter("menu");
  // 200 frames outlast both the overlay and several of the 30-frame sign-in checks, so something
  // merely late would show too.
  s.h.step(200);
  EXPECT_FALSE(s.rt().exists<obj_msg_online>());
  // The first visit is not used up without a network, so a later entry with one can still show the
  // overlay.
  EXPECT_EQ(G().gPrimeiraVez, 1);
  EXPECT_FALSE(s.logged("sign_in"));
  EXPECT_FALSE(s.logged("cloud_sync"));
}

TEST(PlayServices, RetriesTheSignInUntilItTakesThenSyncsOnce) {
  ShellGame s;
  desktop_knobs().signed_in = false;
  desktop_knobs().games_app = false;  // no app: no request, but the checks go on
  service_log().clear();
  s.h.enter("menu");
  EXPECT_EQ(s.log_count("sign_in"), 0u);
  desktop_knobs().games_app = true;
  // The checks come every 30 frames: after 29 nothing has been asked, and the next frame brings
  // the first request.
  s.h.step(29);
  EXPECT_EQ(s.log_count("sign_in"), 0u);
  s.h.step(1);  // 30 frames: the first check
  EXPECT_EQ(s.log_count("sign_in"), 1u);
  EXPECT_TRUE(desktop_knobs().signed_in);
  // Three more check intervals, time enough for the sync that follows a successful sign-in.
  s.h.step(90);
  EXPECT_EQ(s.log_count("cloud_sync"), 1u);
  // Ten further intervals must add neither a request nor a sync, so the checks have to stop once
  // they have done their work.
  s.h.step(300);
  EXPECT_EQ(s.log_count("cloud_sync"), 1u);
  EXPECT_EQ(s.log_count("sign_in"), 1u);
}

// --- duel button ---

TEST(DuelButton, WithoutNetworkShowsTheMessageAndIgnoresTapsWhileItStands) {
  ShellGame s(test::network(false));
  ASSERT_TRUE(s.tap("obj_btn_online"));
  s.h.step();
  EXPECT_EQ(s.room(), "menu");
  EXPECT_TRUE(message_box_open());
  EXPECT_EQ(G().gMsgTexto,
            "Para jogar online você precisa estar conectado a internet! Ative a sua internet e "
            "tente novamente.");
  // The network is back, so the only thing that can stop this second tap is the box still
  // standing.
  desktop_knobs().network = true;
  ASSERT_TRUE(s.tap("obj_btn_online"));
  s.h.step();
  EXPECT_EQ(s.room(), "menu");
}

TEST(DuelButton, OpensTheLobbyAtOnceAndStartsTheSignInWithoutWaiting) {
  ShellGame s;
  // No session and no app, so the sign-in cannot complete. The lobby must open all the same, and
  // the request is only logged on the way.
  desktop_knobs().signed_in = false;
  desktop_knobs().games_app = false;
  service_log().clear();
  // A leftover opponent's name, which has to be gone on arrival in the lobby.
  G().gNome2 = "Computador";
  ASSERT_TRUE(s.tap("obj_btn_online"));
  EXPECT_EQ(s.room(), "lobby");
  EXPECT_EQ(G().gNome2, "");
  EXPECT_TRUE(s.logged("sign_in"));
}

// The second way into the duel: clear of every other picture on the menu, the
// avatar included, and into the lobby with no network.
TEST(DuelButton, TheNewDuelTileStandsClearAndOpensTheLobbyOffline) {
  ShellGame s(test::network(false));
  s.h.step(40);  // the avatar is dressed and standing
  Entity* tile = s.rt().find("obj_btn_novo_jogo");
  ASSERT_NE(tile, nullptr);
  double l, t, r, b;
  ASSERT_TRUE(tile->mask_box(l, t, r, b));
  EXPECT_TRUE(l >= 0 && t >= 0 && r <= 1366 && b <= 768);
  int others = 0;
  for (Entity* e : s.rt().entities()) {
    double el, et, er, eb;
    // Hidden entities and those without a touch mask are skipped, as they have no area to compare.
    if (e == tile || !e->visible || !e->mask_box(el, et, er, eb)) continue;
    if (er - el >= 1366 && eb - et >= 768) continue;  // the background
    ++others;
    // Two boxes are apart if one ends where the other begins, or before, on at least one side.
    // Edges that just touch are allowed: a neighbour ending at 100 is clear of a tile starting at
    // 100.
    EXPECT_TRUE(er <= l || el >= r || eb <= t || et >= b) << e->kind() << " covers the tile";
  }
  // Keeps the loop honest: if the filters above dropped nearly everything, the test would pass
  // without having compared much.
  EXPECT_GT(others, 15);
  s.h.tap((l + r) / 2, (t + b) / 2);
  EXPECT_EQ(s.room(), "lobby");
}

// --- leaderboards and achievements ---

TEST(ServiceIcons, EachOpensItsOwnScreenOrSaysWhyNot) {
  const std::string offline =
      "Conecte-se a internet para ver o placar online e as suas conquistas.";
  const std::string no_app_placar =
      "Para ver o Placar Online você precisa ter o Google Play Games instalado. Por favor, instale "
      "e tente novamente.";
  const std::string no_app_conquistas =
      "Para ver suas Conquistas você precisa ter o Google Play Games instalado. Por favor, instale "
      "e tente novamente.";
  struct Case {
    const char* what;
    const char* icon;
    bool network, app, signed_in;
    std::string message;  // "" = none
    const char* screen;   // what the service shows, "" = nothing
    // 0 means the screen opens with the tap itself. 30 is the wait given to a sign-in before its
    // result is looked at.
    int after;            // frames after the tap it shows up
    bool asks_sign_in;
  };
  // The rows go through network, app and session in the order in which a lack of each matters.
  // With no network no sign-in is asked for, while a missing app gives the message and still logs
  // the request.
  const Case cases[] = {
      {"offline", "obj_placar_icone", false, true, true, offline, "", 0, false},
      {"signed in, leaderboards", "obj_placar_icone", true, true, true, "", "show_leaderboards", 0,
       false},
      {"signed in, achievements", "obj_conquistas_icone", true, true, true, "", "show_achievements",
       0, false},
      {"no app, leaderboards", "obj_placar_icone", true, false, false, no_app_placar, "", 0, true},
      {"no app, achievements", "obj_conquistas_icone", true, false, false, no_app_conquistas, "", 0,
       true},
      {"signed out, leaderboards", "obj_placar_icone", true, true, false, "", "show_leaderboards",
       30, true},
      {"signed out, achievements", "obj_conquistas_icone", true, true, false, "",
       "show_achievements", 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellGame s;
    // The knobs are set after the game has started and the log is cleared after them, so the start
    // leaves no trace in what is counted.
    desktop_knobs().network = c.network;
    desktop_knobs().games_app = c.app;
    desktop_knobs().signed_in = c.signed_in;
    service_log().clear();
    ASSERT_TRUE(tap_service_icon(s, c.icon));
    EXPECT_EQ(message_box_open(), !c.message.empty());
    if (!c.message.empty()) {
      EXPECT_EQ(G().gMsgTexto, c.message);
    }
    EXPECT_EQ(s.logged("sign_in"), c.asks_sign_in);
    std::string screen = c.screen;
    if (c.after > 0) {
      // One frame short of the wait nothing may have opened; the single step after it must bring
      // the screen.
      s.h.step(c.after - 1);
      EXPECT_FALSE(s.logged(screen)) << "too early";
      s.h.step();
    }
    // Adding both counts also catches the wrong screen opening beside the right one, or the right
    // one opening twice.
    EXPECT_EQ(s.log_count("show_leaderboards") + s.log_count("show_achievements"),
              screen.empty() ? 0u : 1u);
    if (!screen.empty()) {
      EXPECT_TRUE(s.logged(screen));
    }
    EXPECT_EQ(s.room(), "menu");
  }
}

TEST(ServiceIcons, ASignInThatHasNotTakenBy30FramesOpensNothing) {
  ShellGame s;
  desktop_knobs().signed_in = false;
  ASSERT_TRUE(tap_service_icon(s, "obj_placar_icone"));
  // On the desktop a request signs in at once, so the session is taken away again before the
  // 30-frame check reads it.
  desktop_knobs().signed_in = false;  // the sign-in it started did not complete
  // Ten frames beyond the wait. A failed sign-in ends quietly, with neither a screen nor a
  // message.
  s.h.step(40);
  EXPECT_FALSE(s.logged("show_leaderboards"));
  EXPECT_FALSE(message_box_open());
}

// --- seasonal popup ---

TEST(SeasonalPopup, AReleaseStoresTheAnswerAndItLeavesTenFramesLater) {
  ShellGame s;
  instance_create<obj_msg_especial_natal>(333, 154);
  // Starts from the opposite answer, so the change to nao is seen to come from the release.
  G().gMsgNatal = "sim";
  s.h.tap(683, 384);
  EXPECT_EQ(G().gMsgNatal, "nao");
  EXPECT_EQ(s.h.read_ini(kSaveFile, "mini_game", "natal"), "nao");
  // After eight frames the popup is still there, and two more make the ten after which it is gone.
  s.h.step(8);
  EXPECT_TRUE(s.rt().exists<obj_msg_especial_natal>());
  s.h.step(2);
  EXPECT_FALSE(s.rt().exists<obj_msg_especial_natal>());
}

// --- home button ---

TEST(HomeButton, WaitsForTheMessageBox) {
  ShellGame s;
  s.h.enter("temas");
  show_message("Olá");
  ASSERT_TRUE(s.tap("obj_menu_mascotes"));
  s.h.step();
  EXPECT_EQ(s.room(), "temas");
  // By now the box no longer holds the button back, so the same tap leads home.
  s.h.step(10);
  ASSERT_TRUE(s.tap("obj_menu_mascotes"));
  EXPECT_EQ(s.room(), "menu");
}

// The menu's avatar stands between the buttons and the mascot box: its whole
// figure, the waving arm raised too, keeps off them, for either sex.
TEST(MenuAvatar, TheWaveKeepsOffTheButtonsAndTheMascotBox) {
  for (const char* sexo : {"menino", "menina"}) {
    SCOPED_TRACE(sexo);
    ShellGame s;
    G().gPrimeiraVez = 0;
    // The sex is put both in the save file and in memory, so the avatar is the same whichever of
    // the two it is dressed from.
    ini_open(kSaveFile);
    ini_write_string("personagem", "1", sexo);
    ini_close();
    G().gPersonagemSexo = sexo;
    s.h.enter("menu", 2);
    // The boxes are measured once, before the wave, because these things stay put while the arm
    // moves.
    std::vector<std::pair<std::string, velmora::test::Box>> keep;
    for (const char* kind : {"obj_box_mascotes", "obj_btn_offline", "obj_btn_anim_msg",
                             "obj_btn_lojinha", "obj_btn_online", "obj_bar2"})
      for (Entity* e : s.rt().all(kind)) keep.push_back({kind, velmora::test::painted(*e)});
    // One of each of the six kinds. With one missing, the avatar would be checked against less
    // than intended.
    ASSERT_EQ(keep.size(), 6u);
    // The figure's body, shirt and hair as each frame of the menu's first
    // wave draws them.
    int parts = 0, failures = 0;
    // Follows the wave for up to 60 frames but gives up after three failures, since a misplaced
    // figure would otherwise report nearly every frame.
    for (int f = 0; f < 60 && failures < 3; ++f) {
      s.h.step();
      for (const DrawCall& c : s.h.renderer.calls) {
        if (c.op != "sprite") continue;
        // Prefixes are used because body, shirt and hair each come in several sprites.
        if (c.name.rfind("spr_corpo", 0) != 0 && c.name.rfind("spr_camisa", 0) != 0 &&
            c.name.rfind("spr_cabelo", 0) != 0)
          continue;
        ++parts;
        // Pixel by pixel: the figure is no box.
        SpriteImage img = sprite_image(c.name, c.frame);
        const Canvas& px = *img.image;
        for (auto& [kind, k] : keep) {
          int hits = 0;
          for (int y = 0; y < px.height(); ++y)
            for (int x = 0; x < px.width(); ++x) {
              // Nearly transparent pixels, such as soft edges, do not count as touching.
              if (px.alpha_at(x, y) <= 40) continue;
              // Takes the centre of the pixel from the image to the screen. With the sprite at
              // 400, its origin at 50 and scale 0.5, pixel 10 lands on 400 + (10.5 - 50) * 0.5 =
              // 380.25.
              const double sx = c.x + (x + 0.5 - img.xorig) * c.xscale,
                           sy = c.y + (y + 0.5 - img.yorig) * c.yscale;
              if (sx >= k.x1 && sx < k.x2 && sy >= k.y1 && sy < k.y2) ++hits;
            }
          if (hits > 0) {
            ++failures;
            ADD_FAILURE() << "frame " << f << ": " << c.name << " " << c.frame << " has " << hits
                          << " pixels on " << kind << " " << velmora::test::describe(k);
          }
        }
      }
    }
    // If the figure were not drawn at all there would be no hits either, so at least three parts
    // must have been seen.
    EXPECT_GE(parts, 3);
  }
}
