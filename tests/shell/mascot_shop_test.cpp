// The mascot shop: buying with too few and enough coins, choosing, the first
// visit's message and the choice over a restart of the game.
#include <gtest/gtest.h>

#include "platform/sound.h"
#include "shell/mascot_shop.h"
#include "startup/mascots.h"
#include "startup/message_box.h"
#include "startup/save_helpers.h"
#include "tests/shell/shell_game.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// A box that isn't in the room gives -1, so the expectation fails with a readable number instead
// of a null pointer being followed.
int frame_of(ShellGame& s, const std::string& id) {
  Entity* b = s.rt().find("obj_box_" + id);
  return b ? int(b->image_index) : -1;
}

// The shop, its first-visit message closed.
void enter_shop(ShellGame& s) {
  // Has to be set before the room is entered, since entering is what brings the message up.
  G().gMostrarMsgMascote = "nao";
  s.h.enter("mascotes");
  s.h.step(3);
}

// The cast yields null when the audio in use is not the recording one, and the answer is then
// false. The whole record is searched, so this tells that a sound was played, not when.
bool played(const std::string& snd) {
  auto* rec = dynamic_cast<RecordingAudio*>(&audio());
  return rec && std::find(rec->played.begin(), rec->played.end(), snd) != rec->played.end();
}

}  // namespace

TEST(MascotShop, BuyingEachMascotWithTooFewAndEnoughCoins) {
  // Each mascot gets a game of its own, so every purchase starts with the pig active and no coins
  // or choices left from the one before.
  for (int k = 1; k < 6; ++k) {
    const Mascote& m = kMascotes[k];
    SCOPED_TRACE(m.id);
    ShellGame s;
    // One coin short is the edge of the price check. For a price of 60 the test tries 59 coins,
    // which is refused, and then 67, of which 7 remain.
    G().gMoedas = m.custo - 1;
    enter_shop(s);
    ASSERT_TRUE(s.tap(std::string("obj_box_") + m.id));
    EXPECT_EQ(G().gMsgTexto, kMsgSemMoedas);
    EXPECT_EQ(G().gMoedas, m.custo - 1);
    EXPECT_EQ(s.h.read_ini_real(kSaveFile, "Mascotes", m.id), 0);
    EXPECT_EQ(G().gMascote, "porco");
    s.h.tap(683, 384);  // closes the message
    s.h.step(8);
    ASSERT_FALSE(message_box_open());

    // The coins change while the shop stays open, so the price has to be checked against the purse
    // at the tap, not when the room was entered.
    G().gMoedas = m.custo + 7;
    ASSERT_TRUE(s.tap(std::string("obj_box_") + m.id));
    // The round goes by it at once; the box lights up 5 frames later.
    EXPECT_EQ(G().gMascote, m.id);
    EXPECT_EQ(G().gMoedas, 7);
    // Read back before the test steps any further: coins, ownership and choice are in the save
    // file by then, without waiting for the box to light up.
    EXPECT_EQ(s.h.read_ini_real(kSaveFile, "JogoSalvo", "moedas"), 7);
    EXPECT_EQ(s.h.read_ini_real(kSaveFile, "Mascotes", m.id), 1);
    EXPECT_EQ(s.h.read_ini(kSaveFile, "Mascotes", "ativo"), m.id);
    s.h.step(6);
    EXPECT_EQ(frame_of(s, m.id), int(kAtivo));
    // The pig goes back to the unbought frame when another is chosen, whereas a bought mascot that
    // is passed over shows kComprado.
    EXPECT_EQ(frame_of(s, "porco"), int(kNaoComprado));
    EXPECT_TRUE(played(std::string("snd_") + m.id));
  }
}

TEST(MascotShop, ChoosingOwnedMascotsAndThePig) {
  ShellGame s;
  // The two purchases must leave 80, so the mosquito and the toucan cost 120 together.
  G().gMoedas = 200;
  enter_shop(s);
  ASSERT_TRUE(s.tap("obj_box_mosquito"));
  s.h.step(6);
  ASSERT_TRUE(s.tap("obj_box_tucano"));
  s.h.step(6);
  // Only the one chosen last is active.
  EXPECT_EQ(frame_of(s, "tucano"), int(kAtivo));
  EXPECT_EQ(frame_of(s, "mosquito"), int(kComprado));
  EXPECT_EQ(G().gMoedas, 80);
  // Back to the owned mosquito: no coins taken.
  ASSERT_TRUE(s.tap("obj_box_mosquito"));
  s.h.step(6);
  // The frames swap but the purse stays at 80: a tap on an owned mascot chooses it and does not
  // sell it a second time.
  EXPECT_EQ(frame_of(s, "mosquito"), int(kAtivo));
  EXPECT_EQ(frame_of(s, "tucano"), int(kComprado));
  EXPECT_EQ(G().gMoedas, 80);
  // The active one does nothing.
  ASSERT_TRUE(s.tap("obj_box_mosquito"));
  s.h.step(6);
  EXPECT_EQ(frame_of(s, "mosquito"), int(kAtivo));
  // The pig again.
  ASSERT_TRUE(s.tap("obj_box_porco"));
  EXPECT_EQ(G().gMascote, "porco");
  s.h.step(6);
  EXPECT_EQ(frame_of(s, "porco"), int(kAtivo));
  EXPECT_EQ(frame_of(s, "mosquito"), int(kComprado));
  EXPECT_EQ(frame_of(s, "tucano"), int(kComprado));
  EXPECT_EQ(s.h.read_ini(kSaveFile, "Mascotes", "ativo"), "porco");
}

TEST(MascotShop, LeavingAtOnceKeepsTheNewMascot) {
  ShellGame s;
  G().gMoedas = 30;
  enter_shop(s);
  ASSERT_TRUE(s.tap("obj_box_morcego"));
  // No steps are asked for between the two taps, so the shop is left while the box's delayed
  // change may still be pending. The choice must not depend on that change.
  ASSERT_TRUE(s.tap("obj_menu_mascotes"));
  s.h.step(2);
  EXPECT_EQ(s.room(), "menu");
  EXPECT_EQ(G().gMascote, "morcego");
}

TEST(MascotShop, TheFirstVisitExplainsOnce) {
  ShellGame s;
  G().gMostrarMsgMascote = "sim";
  s.h.enter("mascotes");
  EXPECT_EQ(G().gMsgTexto, kMsgMascotes);
  s.h.step(3);
  // The flag is already stored while the message is still up, so closing the message is not what
  // marks the visit as done.
  EXPECT_EQ(s.h.read_ini(kSaveFile, "Mascotes", "mostrarMsgMascote"), "nao");
  s.h.tap(683, 384);
  s.h.step(8);
  s.h.enter("menu");
  s.h.enter("mascotes");
  EXPECT_FALSE(message_box_open());
}

TEST(MascotShop, TheChoiceSurvivesARestart) {
  // Both games use this directory. The inner scope ends the first game before the second one
  // starts on the same save file.
  std::string dir = make_temp_dir();
  {
    Harness::Options o;
    o.data_dir = dir;
    ShellGame s(o);
    G().gMoedas = 100;
    enter_shop(s);
    ASSERT_TRUE(s.tap("obj_box_galinha"));
    s.h.step(10);
  }
  Harness::Options o;
  o.data_dir = dir;
  ShellGame s(o);
  EXPECT_EQ(G().gMascote, "galinha");
  // 100 coins less the hen's 60; the purse is kept along with the choice.
  EXPECT_EQ(G().gMoedas, 40);
  enter_shop(s);
  EXPECT_EQ(frame_of(s, "galinha"), int(kAtivo));
  EXPECT_EQ(frame_of(s, "porco"), int(kNaoComprado));
  EXPECT_EQ(frame_of(s, "tucano"), int(kNaoComprado));
}

TEST(MascotShop, AnUnknownStoredMascotIsThePig) {
  std::string dir = make_temp_dir();
  {
    Harness::Options o;
    o.data_dir = dir;
    // A plain harness plants the value and is gone before the game under test starts, because the
    // stored choice is read at the start.
    Harness h(o);
    ini_open(kSaveFile);
    ini_write_string("Mascotes", "ativo", "../dragao");
    ini_close();
  }
  Harness::Options o;
  o.data_dir = dir;
  ShellGame s(o);
  // The fallback is in place before the shop is opened, so it doesn't rely on a visit there.
  EXPECT_EQ(G().gMascote, "porco");
  enter_shop(s);
  EXPECT_EQ(frame_of(s, "porco"), int(kAtivo));
}

TEST(MascotShop, FiguresBobBetweenTheirMarks) {
  ShellGame s;
  enter_shop(s);
  struct Track {
    Entity* e;
    double lo, hi;
  };
  std::vector<Track> t;
  for (const char* kind : {"obj_morcego_menu", "obj_pernilongo_menu", "obj_tucano_menu"}) {
    Entity* f = s.rt().find(kind);
    ASSERT_NE(f, nullptr) << kind;
    // Both marks begin at the figure's present height, so they widen from a real position and not
    // from an arbitrary 0.
    t.push_back({f, f->y, f->y});
  }
  for (int i = 0; i < 2000; ++i) {
    s.h.step();
    for (Track& k : t) k.lo = std::min(k.lo, k.e->y), k.hi = std::max(k.hi, k.e->y);
  }
  for (const Track& k : t) {
    SCOPED_TRACE(k.e->kind());
    // It turned at both marks: it stays on the screen and moves both ways.
    EXPECT_GT(k.lo, 100);
    EXPECT_LT(k.hi, 768);
    // A figure that stood still would pass the two bounds above, so the distance travelled is
    // checked too.
    EXPECT_GT(k.hi - k.lo, 100);
  }
  // The hen is the exception among the figures: she does not bob, so her height must stay exactly
  // equal.
  Entity* hen = s.rt().find("obj_galinha_menu");
  double y = hen->y;
  s.h.step(30);
  EXPECT_EQ(hen->y, y);
}
