// The checks in front of the duel, through the platform's stand-in services.
#include <gtest/gtest.h>

#include <algorithm>

#include "duel/entry.h"
#include "platform/services.h"
#include "startup/message_box.h"
#include "tests/duel/duel_support.h"

namespace velmora::test {
namespace {

// Counts over the whole service log, so a test that wants its own number clears the log before it
// enters the room.
long sign_ins() { return std::count(service_log().begin(), service_log().end(), "sign_in"); }

// A room holding the entries whose places the game leaves to its screens.
void entries_room(Harness& h) {
  RoomDef r;
  r.name = "teste_entradas";
  r.layout = {{"obj_btn_jogar_online", 400, 300, nullptr},
              {"obj_btn_google_services", 1000, 40, nullptr},
              {"Obj_Button_AutoMatch", 100, 600, nullptr},
              {"Obj_Button_Inbox", 500, 600, nullptr}};
  h.runtime().room_register(r);
  h.enter("teste_entradas");
}

TEST(DuelEntry, TheMenuButtonOpensTheLobbyWithoutTheAppAndNotWithoutNetwork) {
  struct Case {
    bool network, app;
    const char* room;
    bool message;
  };
  // Without network the tap stays on the menu with a message, even with the app present; a missing
  // app alone does not stop it.
  const Case cases[] = {
      {true, true, "lobby", false}, {true, false, "lobby", false}, {false, true, "menu", true}};
  for (const Case& c : cases) {
    Harness::Options o;
    o.network = c.network;
    o.games_app = c.app;
    Harness h(o);
    to_menu(h);
    desktop_knobs().signed_in = false;
    // A leftover name is put in first, so that finding it empty afterwards proves the entry
    // cleared it.
    G().gNome2 = "Jogador 2";
    ASSERT_TRUE(h.tap_entity("obj_btn_online"));
    h.step();
    EXPECT_EQ(h.room(), c.room);
    EXPECT_EQ(message_box_open(), c.message);
    if (c.message) {
      EXPECT_EQ(G().gMsgTexto, kTextoSemRede);
    } else {
      EXPECT_EQ(G().gNome2, "");
    }
  }
}

TEST(DuelEntry, TheSecondEntryWaitsForOneSignInAtATime) {
  Harness h;
  to_menu(h);
  desktop_knobs().signed_in = false;
  // Long enough that both taps and the 60 steps below fall within this one sign-in.
  desktop_knobs().sign_in_frames = 100;
  service_log().clear();
  entries_room(h);
  EXPECT_EQ(sign_ins(), 1);  // on creation
  auto* b = h.runtime().find<obj_btn_jogar_online>();
  ASSERT_TRUE(h.tap_entity("obj_btn_jogar_online"));
  EXPECT_TRUE(b->retry_pending());
  // The sign-in under way is not asked again, by the tap, a second tap or the retry.
  h.tap_entity("obj_btn_jogar_online");
  h.step(60);
  EXPECT_EQ(sign_ins(), 1);
  EXPECT_EQ(h.room(), "teste_entradas");
  // Entered without another tap: the pending retry goes on to the lobby once the sign-in has
  // finished.
  ASSERT_TRUE(h.run_until_room("lobby", 200));
  EXPECT_EQ(sign_ins(), 1);
}

TEST(DuelEntry, AFailedSignInIsTriedAgainByTheRetry) {
  Harness h;
  to_menu(h);
  desktop_knobs().signed_in = false;
  desktop_knobs().sign_in_frames = 20;
  desktop_knobs().sign_in_fails = true;
  service_log().clear();
  entries_room(h);
  ASSERT_TRUE(h.tap_entity("obj_btn_jogar_online"));
  // That is 165 frames. Failing tries of 20 frames run back to back would number about 8, so the
  // upper bound of 5 also shows that the retries keep a pause between them. The count includes a
  // try made on creation.
  h.step(30 + 45 * 3);
  EXPECT_EQ(h.room(), "teste_entradas");
  const long tries = sign_ins();
  EXPECT_GE(tries, 3);
  EXPECT_LE(tries, 5);
  // From here the next retry succeeds, and the lobby is reached with no new tap.
  desktop_knobs().sign_in_fails = false;
  ASSERT_TRUE(h.run_until_room("lobby", 200));
}

TEST(DuelEntry, WithoutTheAppTheSecondEntrySaysSoAndStays) {
  Harness::Options o;
  o.games_app = false;
  Harness h(o);
  to_menu(h);
  desktop_knobs().signed_in = false;
  entries_room(h);
  ASSERT_TRUE(h.tap_entity("obj_btn_jogar_online"));
  EXPECT_EQ(G().gMsgTexto, kTextoSemApp);
  EXPECT_FALSE(h.runtime().find<obj_btn_jogar_online>()->retry_pending());
  // Time enough for a late retry to show itself, though none should be pending.
  h.step(120);
  EXPECT_EQ(h.room(), "teste_entradas");
}

TEST(DuelEntry, TheToggleShowsTheRealSignInState) {
  Harness::Options o;
  o.network = false;
  Harness h(o);
  to_menu(h);
  desktop_knobs().signed_in = false;
  entries_room(h);
  // Both pointers are used to the end of the test, which holds because the room is never left.
  auto* t = h.runtime().find<obj_btn_google_services>();
  EXPECT_EQ(t->sprite_index, "spr_google_services_entrar");
  auto* inbox = h.runtime().find<Obj_Button_Inbox>();
  // The inbox follows the same state as the toggle: faded while signed out, full once signed in.
  EXPECT_DOUBLE_EQ(inbox->image_alpha, 0.3);
  // Without network a tap signs no one in, and the toggle keeps saying so.
  ASSERT_TRUE(h.tap_entity("obj_btn_google_services"));
  h.step(5);
  EXPECT_FALSE(services().games->signed_in());
  EXPECT_EQ(t->sprite_index, "spr_google_services_entrar");
  // With the network back a tap signs in; the next signs out.
  desktop_knobs().network = true;
  h.tap_entity("obj_btn_google_services");
  h.step();
  EXPECT_TRUE(services().games->signed_in());
  EXPECT_EQ(t->sprite_index, "spr_google_services_sair");
  EXPECT_DOUBLE_EQ(inbox->image_alpha, 1);
  h.tap_entity("obj_btn_google_services");
  h.step();
  EXPECT_FALSE(services().games->signed_in());
  EXPECT_EQ(t->sprite_index, "spr_google_services_entrar");
}

TEST(DuelEntry, AutoMatchGoesBackToTheMenuLater) {
  Harness h;
  to_menu(h);
  entries_room(h);
  ASSERT_TRUE(h.tap_entity("Obj_Button_AutoMatch"));
  EXPECT_TRUE(h.runtime().exists("obj_achou_jogo"));
  // The move comes about 300 frames after the tap: the room still stands after 298 steps, and the
  // menu must follow within 5 more.
  h.step(298);
  EXPECT_EQ(h.room(), "teste_entradas");
  ASSERT_TRUE(h.run_until_room("menu", 5));
}

}  // namespace
}  // namespace velmora::test
