// What the duel's screens show where: the countdown face stands whole on the
// screen around its number in both phases of rock-paper-scissors, and the
// wheel room's plates, avatars, trophies, lives, clock and bubbles each keep
// to their own spot.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "duel/duel_room.h"
#include "duel/jokenpo.h"
#include "duel/opponent.h"
#include "duel/taunts.h"
#include "platform/ini.h"
#include "platform/random.h"
#include "startup/save_helpers.h"
#include "tests/duel/duel_support.h"
#include "tests/support/layout.h"

namespace velmora::test {
namespace {

// The face's white middle: its painted box less the rim's width on each side.
Box middle_of(const Box& face, double rim) {
  return {face.x1 + rim, face.y1 + rim, face.x2 - rim, face.y2 - rim};
}

TEST(JokenpoLayout, TheCountdownFaceStandsWholeAroundItsNumberInBothPhases) {
  Harness h;
  to_menu(h);
  duel_ready();
  h.enter("jokenpo");
  // Frame 40: the first phase's countdown; frame 320: the duel-type choice's.
  for (int frame : {40, 320}) {
    SCOPED_TRACE(frame);
    h.step(frame - (frame == 40 ? 0 : 40));
    Entity* m = h.runtime().find("obj_bolinha_pre_game_over");
    ASSERT_NE(m, nullptr);
    const Box face = painted(*m);
    EXPECT_TRUE(face.inside(kScreen)) << describe(face);
    const std::string shown = std::to_string(int(h.runtime().find<obj_jokenpo>()->tempo));
    auto texts = h.renderer.find("text", shown);
    ASSERT_FALSE(texts.empty()) << shown;
    const Box ink = painted(texts.front());
    EXPECT_TRUE(ink.inside(middle_of(face, 0.17 * (face.x2 - face.x1))))
        << describe(ink) << " in " << describe(face);
  }
}

// The duel's wheel room as it stands after the opponent is made up: a run
// seed fixes each made-up opponent, so the table covers boys and girls, with
// accessories, pets and costume sets, against a player of either sex.
struct Lado {
  Box plate, avatar, trophy, marks;
};

struct Sala {
  Lado lado[2];
  Box clock, arrow, wheel;
  std::vector<std::pair<std::string, Box>> all;
};

Sala measure(Harness& h) {
  Runtime& rt = h.runtime();
  Sala s;
  auto one = [&](const char* kind, std::size_t n = 0) {
    auto v = rt.all(kind);
    return n < v.size() ? drawn_alone(*v[n]) : Box{};
  };
  s.lado[0].plate = one("obj_box_jogador1");
  s.lado[1].plate = one("obj_box_jogador11");
  s.lado[0].avatar = one("obj_personagem");
  s.lado[1].avatar = one("obj_personagem_adversario");
  for (int side = 0; side < 2; ++side) s.lado[side].trophy = one("obj_box_trofeu", side);
  for (Entity* m : rt.all("obj_marca_vida_online"))
    s.lado[static_cast<obj_marca_vida_online*>(m)->lado - 1].marks.add(drawn_alone(*m));
  s.clock = one("obj_relogio_online");
  s.arrow = one("obj_arrow");
  s.wheel = one("obj_roda");
  for (int side = 0; side < 2; ++side) {
    const std::string who = side == 0 ? "player's " : "opponent's ";
    s.all.push_back({who + "plate", s.lado[side].plate});
    s.all.push_back({who + "avatar", s.lado[side].avatar});
    s.all.push_back({who + "trophies", s.lado[side].trophy});
    s.all.push_back({who + "lives", s.lado[side].marks});
  }
  s.all.push_back({"clock", s.clock});
  s.all.push_back({"turn arrow", s.arrow});
  s.all.push_back({"wheel", s.wheel});
  for (const char* kind : {"obj_btn_parar", "obj_btn_video1", "obj_mensagem_box",
                           "obj_mensagem_novo_box", "obj_taunt_box"})
    s.all.push_back({kind, one(kind)});
  return s;
}

void enter_duel(Harness& h, const std::string& sexo, std::uint64_t seed) {
  to_menu(h);
  ini_open(kSaveFile);
  ini_write_string("personagem", "1", sexo);
  ini_close();
  G().gPersonagemSexo = sexo;
  random_set_run_seed(seed);
  make_up_opponent();
  G().gModoJogo = "ia";
  h.enter("jogo_online");
  h.step(30);  // the opponent's loading figure gone
}

TEST(DuelRoomLayout, PlatesAvatarsTrophiesLivesClockAndWheelEachStandApart) {
  for (const char* sexo : {"menino", "menina"})
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(std::string(sexo) + ", opponent of seed " + std::to_string(seed));
      Harness h;
      enter_duel(h, sexo, seed);
      const Sala s = measure(h);
      for (std::size_t i = 0; i < s.all.size(); ++i) {
        const auto& [name, box] = s.all[i];
        ASSERT_FALSE(box.empty()) << name;
        EXPECT_TRUE(box.inside(kScreen)) << name << " " << describe(box);
        for (std::size_t j = i + 1; j < s.all.size(); ++j)
          EXPECT_FALSE(box.meets(s.all[j].second))
              << name << " " << describe(box) << " meets " << s.all[j].first << " "
              << describe(s.all[j].second);
      }
    }
}

// A side's bubble stands inside its plate, beside its points, clear of
// everything else of the room.
TEST(DuelRoomLayout, ABubbleStandsInItsPlateBesideThePoints) {
  for (bool adversario : {false, true})
    for (const char* msg : {"spr_msg_sorte", "spr_msg_choro", "spr_msg_arrasou", "spr_msg_mix",
                            "spr_msg_foto", "spr_msg_beijo"}) {
      SCOPED_TRACE(std::string(msg) + (adversario ? ", opponent" : ", player"));
      Harness h;
      enter_duel(h, "menina", 3);
      G().gPontos1 = G().gPontos2 = 88888;  // the widest points
      mostrar_msg(adversario, msg);
      h.step(6);
      Entity* shown = h.runtime().find(adversario ? "obj_msg_taunt_adv" : "obj_msg_taunt");
      ASSERT_NE(shown, nullptr);
      const Box bubble = drawn_alone(*shown);
      const Sala s = measure(h);
      EXPECT_TRUE(bubble.inside(s.lado[adversario].plate))
          << describe(bubble) << " in " << describe(s.lado[adversario].plate);
      for (const auto& [name, box] : s.all)
        if (box.meets(bubble) && name.find("plate") == std::string::npos)
          ADD_FAILURE() << "the bubble " << describe(bubble) << " meets " << name;
      const auto points = h.renderer.find("text", "88888");
      ASSERT_GE(points.size(), 2u);
      for (const DrawCall& t : points)
        EXPECT_FALSE(painted(t).meets(bubble)) << "the points at " << describe(painted(t));
    }
}

}  // namespace
}  // namespace velmora::test
