// The controls a player taps on each screen: every one lies wholly on the
// screen, and no two of them share a spot, so a tap reaches one control only.
// Each room is entered for one to four players (both sexes between them) and,
// where the screen has them, in its other states: the duel's pickers, the
// level map at its first, a middle and its last level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini.h"
#include "platform/runtime.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "tests/support/board.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

namespace {

struct Control {
  const Entity* e;
  double l, t, r, b;
};

// The overlays that cover a screen while they stand: the controls behind
// them test for them and take no taps; only what stands in front counts.
constexpr const char* kOverlays[] = {"obj_box_msg",          "obj_msg_online",
                                     "obj_box_taunt_grande", "obj_escolha_placar",
                                     "obj_rate_us",          "obj_msg_especial_natal"};

// Kinds that take a release but are no control of the screen they stand on:
// the overlays are the whole screen's modal cards, the avatars answer taps
// only in the duel's wheel room, and the dress-up figure's parts are one
// figure whose parts lie over each other.
bool counted(const Entity& e, const std::string& room) {
  const std::string k = e.kind();
  for (const char* o : kOverlays)
    if (k == o) return false;
  if (k.rfind("obj_personagem", 0) == 0) return room == rooms::jogo_online && k == "obj_personagem";
  if (room == rooms::personagem || room == rooms::personagem_feminino) {
    for (const char* part :
         {"obj_cabelo", "obj_sobrancelha", "obj_olhos", "obj_cilios", "obj_boca", "obj_camisa",
          "obj_calca", "obj_sapato", "obj_corpo", "obj_boy_", "obj_girl_"})
      if (k.rfind(part, 0) == 0) return false;
  }
  return true;
}

std::vector<Control> controls(Harness& h) {
  Runtime& rt = h.runtime();
  std::vector<Control> v;
  // The front overlay's depth: what stands behind it takes no taps.
  int front = 1 << 30;
  for (const char* o : kOverlays)
    for (Entity* e : rt.all(o)) front = std::min(front, e->depth);
  for (Entity* e : rt.entities()) {
    double l, t, r, b;
    if (!e->visible || !Runtime::kind_takes_taps(e->kind()) || !counted(*e, rt.room())) continue;
    if (e->depth >= front) continue;
    if (!e->mask_box(l, t, r, b)) continue;
    v.push_back({e, l, t, r, b});
  }
  return v;
}

std::string describe(const Control& c) {
  std::ostringstream s;
  s << c.e->kind() << " (" << c.l << ", " << c.t << ")-(" << c.r << ", " << c.b << ")";
  return s.str();
}

// The faults of the screen as it stands: controls off the screen (the view
// of a scrolling room), and pairs of controls that meet.
std::vector<std::string> faults(Harness& h) {
  const Runtime& rt = h.runtime();
  const double vx = rt.view_enabled ? rt.view_x : 0, vy = rt.view_enabled ? rt.view_y : 0;
  std::vector<Control> all = controls(h), seen;
  for (const Control& c : all) {
    // A scrolling room's controls beyond its view are off the screen by design.
    if (c.b <= vy || c.t >= vy + 768 || c.r <= vx || c.l >= vx + 1366) continue;
    seen.push_back(c);
  }
  std::vector<std::string> out;
  // In a scrolling room a control at the view's edge scrolls into it.
  for (const Control& c : seen)
    if (!rt.view_enabled && (c.l < 0 || c.t < 0 || c.r > 1366 || c.b > 768))
      out.push_back("off the screen: " + describe(c));
  for (std::size_t i = 0; i < seen.size(); ++i)
    for (std::size_t j = i + 1; j < seen.size(); ++j) {
      const Control &a = seen[i], &b = seen[j];
      if (a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b)
        out.push_back("overlap: " + describe(a) + " and " + describe(b));
    }
  return out;
}

// How the menu opens: settled, at the first start (the loading overlay) or
// at a later one (the rate-us card besides).
enum class Start { settled, first, later };
Start g_start = Start::settled;

void local_match(int players, const char* sexo) {
  Globals& g = G();
  g.gPrimeiraVez = g_start == Start::settled ? 0 : 1;
  g.gMostrarRate = g_start == Start::later ? 1 : 0;
  g.gModoJogo = "classico";
  g.gJogadores = players;
  g.gJogadorAtivo = 1;
  g.gPersonagemSexo = sexo;
  g.gTemas.clear();
  for (int t = 1; t <= 19; ++t) g.gTemas.add(double(t));
  g.gSortea = 1;
  test::set_sound(false);
}

void duel_match(const char* sexo) {
  Globals& g = G();
  local_match(2, sexo);
  g.gModoJogo = "ia";
  g.gTempo = g.gTempo2 = 160;
  g.gNome2 = "Lari";
  g.gPersonagemSexoAdversario = "menina";
  g.gTrofeus = g.gTrofeusAdv = 100;
}

struct Screen {
  std::string room;
  std::function<void(Harness&)> enter;  // empty: the room entered as the game would
};

void check(const Screen& s, int players, const char* sexo) {
  SCOPED_TRACE(s.room + ", " + std::to_string(players) + " players, " + sexo);
  Harness h;
  local_match(players, sexo);
  if (s.enter)
    s.enter(h);
  else
    h.enter(s.room, 20);
  h.step(10);
  for (const std::string& f : faults(h)) ADD_FAILURE() << h.room() << ": " << f;
}

class TapLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(TapLayout, ControlsLieOnTheScreenApart) {
  const std::string room = GetParam();
  // The first wheel room holds one or two players; the others take one to four.
  const int most = room == rooms::jogo1 ? 2 : 4;
  for (int players = 1; players <= most; ++players)
    for (const char* sexo : {"menino", "menina"}) check({room, nullptr}, players, sexo);
}

std::vector<std::string> plain_rooms() {
  std::vector<std::string> v;
  for (const char* r : rooms::all) {
    const std::string s = r;
    // The start-up's own screen and the test screens are no player's screens;
    // the duel's screens are entered with the duel's state below.
    if (s == rooms::inicio || s == rooms::room_test1 || s == rooms::room_test2 ||
        s == rooms::teste_fogos || s == rooms::teste_taunt_msg || s == rooms::jogo_online ||
        s == rooms::responder || s == rooms::responder_rapido)
      continue;
    v.push_back(s);
  }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Rooms, TapLayout, ::testing::ValuesIn(plain_rooms()),
                         [](const auto& info) { return info.param; });

// The menu as each start opens it, a little later, and once it has settled.
TEST(TapLayoutMenu, TheMenuAtTheFirstAndLaterStarts) {
  for (Start start : {Start::first, Start::later}) {
    g_start = start;
    for (int frames : {1, 60, 200})
      for (const char* sexo : {"menino", "menina"})
        check({rooms::menu, [frames](Harness& h) { h.enter(rooms::menu, frames); }}, 1, sexo);
  }
  g_start = Start::settled;
}

// The duel's screens with the duel's own state, and its wheel room with each
// of its pickers open.
TEST(TapLayoutDuel, TheDuelsScreensAndPickers) {
  for (const char* sexo : {"menino", "menina"}) {
    for (const char* room : {rooms::jogo_online, rooms::responder, rooms::responder_rapido}) {
      check({room,
             [room, sexo](Harness& h) {
               duel_match(sexo);
               if (std::string(room) == rooms::responder_rapido) G().gModoJogo = "ia_tempo";
               test::put_board({"BOLA", "CASA"});
               test::enter_turn(h, room);
             }},
            2, sexo);
    }
    for (const char* picker : {"obj_mensagem_box", "obj_mensagem_novo_box", "obj_taunt_box"})
      check({rooms::jogo_online,
             [picker, sexo](Harness& h) {
               duel_match(sexo);
               h.enter(rooms::jogo_online, 10);
               ASSERT_TRUE(h.tap_entity(picker)) << picker;
               h.step(5);
             }},
            2, sexo);
  }
}

// The map scrolls to the current level: its first, one in the middle whose
// neighbour lies under the pinned menu button, and the last.
TEST(TapLayoutMap, TheMapAtItsFirstMiddleAndLastLevels) {
  for (int level : {1, 120, 260})
    for (const char* sexo : {"menino", "menina"})
      check({rooms::mapa,
             [level](Harness& h) {
               ini_open(kSaveFile);
               ini_write_string("levels", "atual", std::to_string(level));
               ini_close();
               h.enter(rooms::mapa, 20);
             }},
            1, sexo);
}

}  // namespace
