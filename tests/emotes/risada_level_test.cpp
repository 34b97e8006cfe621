// Risada and level: each plays to its end rule on both sides and ends with
// the avatar back; the pictures move as the rows' shifts say; the level's
// aura comes once a play whatever the speed; its rows follow its bands.
#include <gtest/gtest.h>

#include <cmath>

#include "avatar/costume.h"
#include "avatar/personagem.h"
#include "emotes/engine.h"
#include "platform/runtime.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "tests/support/emotes.h"
#include "tests/support/harness.h"

namespace velmora::test {
namespace {

// Where the tests that call iniciar_emote themselves place the emote; expected positions are
// offsets from this point. The end-rule test uses the avatars' own places instead.
constexpr double kX = 600, kY = 300;

// Looks an entity up by its kind name. The result is null both when none stands and when the
// entity found is not a ParteEmote, so callers check it or rely on a start that has just
// succeeded.
ParteEmote* parte(Harness& h, const std::string& kind) {
  return dynamic_cast<ParteEmote*>(h.runtime().find(kind));
}

// The emote parts standing for one side only; an empty result is how the first test knows that the
// emote has ended.
std::vector<ParteEmote*> partes(Harness& h, Lado lado) {
  std::vector<ParteEmote*> out;
  for (ParteEmote* p : h.runtime().all<ParteEmote>())
    if (p->lado() == lado) out.push_back(p);
  return out;
}

TEST(RisadaLevel, EachPlaysToItsEndRuleThenTheAvatarIsBack) {
  for (const char* nome : {"risada", "level"})
    for (Lado lado : {Lado::jogador, Lado::adversario}) {
      bool adv = lado == Lado::adversario;
      SCOPED_TRACE(std::string(nome) + (adv ? " opponent" : " player"));
      Harness h;
      side_ready(h, adv, false);
      AvatarBase* a = nullptr;
      // The two sides start by different routes. The opponent's emote is started directly at its
      // avatar's place and encerrar_emote is given the duration; the player's goes through the
      // avatar's own taunt and tocar_emote.
      if (adv) {
        auto* o = h.runtime().find<obj_personagem_adversario>();
        ASSERT_TRUE(iniciar_emote(nome, lado, o->x, o->y));
        o->encerrar_emote(emote_def(nome)->duracao);
        a = o;
      } else {
        auto* p = h.runtime().find<obj_personagem>();
        p->taunt = emote_def(nome)->chave;  // as the emote page writes it
        p->tocar_emote(1);
        a = p;
      }
      h.step();
      auto parts = partes(h, lado);
      ASSERT_EQ(parts.size(), 2u);
      // The longer strip sets the wait, so that the shorter part has also passed its last frame
      // before the checks.
      int longest = 0;
      for (ParteEmote* p : parts) longest = std::max(longest, sprite_get_number(p->sprite_index));
      h.step(longest + 3);
      // These pointers are read before the steps that end the emote; after those the parts are
      // gone and must not be touched.
      for (ParteEmote* p : parts) {
        const int n = sprite_get_number(p->sprite_index);
        if (std::string(nome) == "level") {
          // Both stop on their own last frames, for good.
          EXPECT_EQ(p->image_index, n - 1) << p->kind();
          EXPECT_EQ(p->image_speed, 0) << p->kind();
        } else {
          EXPECT_EQ(p->image_speed, 1) << p->kind();
          // One step and then longest + 3 more make longest + 4 frames at speed 1, wrapped at the
          // part's own length. With strips of 20 and 30 frames, the shorter would show 34 % 20 =
          // 14.
          EXPECT_EQ(p->image_index, double((longest + 4) % n)) << p->kind();
        }
      }
      // A whole duration on top of the frames already played, so the end has passed for either
      // emote.
      h.step(emote_def(nome)->duracao);
      EXPECT_TRUE(partes(h, lado).empty());
      EXPECT_TRUE(a->visible);
      EXPECT_EQ(h.runtime().find(adv ? "obj_ki_adv" : "obj_ki"), nullptr);
      EXPECT_EQ(emote_tocando(lado), "");
    }
}

// The painted member moves, frame by frame, as the rows' shift says (within
// a pixel), measured from its first frame.
TEST(RisadaLevel, PicturesMoveAsTheRowsShift) {
  struct Caso {
    const char* emote;
    const char* part;
  };
  for (Caso c : {Caso{"risada", "obj_body_head_risada"},
                 {"level", "obj_body_next_level"},
                 {"level", "obj_body_next_level_bracos"}}) {
    SCOPED_TRACE(c.part);
    Harness h;
    side_ready(h, false, false);
    for (int tom : {0, 5}) {
      G().gCorPersonagem = tom;
      ASSERT_TRUE(iniciar_emote(c.emote, Lado::jogador, kX, kY));
      ParteEmote* p = parte(h, c.part);
      ASSERT_NE(p, nullptr);
      const int n = sprite_get_number(p->sprite_index);
      p->image_index = 0;
      const double s0 = p->desvio(0);
      auto top0 = strip_top_at(p->sprite_index, 0, 70);
      ASSERT_TRUE(top0);
      for (int f = 0; f < n; ++f) {
        // desvio answers for the part's current image_index, so the frame is set before it is
        // asked. No step runs here, so playback cannot move it.
        p->image_index = f;
        auto top = strip_top_at(p->sprite_index, f, 70);
        ASSERT_TRUE(top) << f;
        // Both sides are differences from frame 0, which cancels the picture's own offset. A shift
        // going from -7 to -5 must put the top of column 70 two pixels lower, give or take one.
        EXPECT_NEAR(*top - *top0, p->desvio(0) - s0, 1.0) << "frame " << f;
      }
    }
  }
}

TEST(RisadaLevel, LevelBandsAndLengths) {
  Harness h;
  side_ready(h, false, false);
  ASSERT_TRUE(iniciar_emote("level", Lado::jogador, kX, kY));
  ParteEmote* body = parte(h, "obj_body_next_level");
  ParteEmote* upper = parte(h, "obj_body_next_level_bracos");
  // The table below reads up to frame 39, so each strip needs at least 40 frames.
  EXPECT_GE(sprite_get_number(body->sprite_index), 40);
  EXPECT_GE(sprite_get_number(upper->sprite_index), 40);
  // A frame, then the shifts expected there for the body (b) and the upper part (u).
  struct Banda {
    double f, b, u;
  };
  // The cases sit on the bands' edges. Frame 13 still belongs to the bowed band, but 13.5 has left
  // it, so the fraction must not be cut off before comparing.
  for (Banda c : {Banda{2, -7, -4},
                  {3, -5, 20},
                  {13, -5, 20},
                  {13.5, -7, -4},
                  {14, -7, -7},
                  {24, -8, -10},
                  {31, -4, -4},
                  {38, -4, -4},
                  {39, -7, -4}}) {
    body->image_index = upper->image_index = c.f;
    EXPECT_EQ(body->desvio(0), c.b) << c.f;
    EXPECT_EQ(upper->desvio(0), c.u) << c.f;
  }
  // Risada's face: nothing moves up to frame 2, a quarter of the measure for the mouth.
  ASSERT_TRUE(iniciar_emote("risada", Lado::jogador, kX, kY));
  ParteEmote* head = parte(h, "obj_body_head_risada");
  double most = 0;
  for (int f = 0; f < sprite_get_number(head->sprite_index); ++f) {
    head->image_index = f;
    if (f <= 2) {
      EXPECT_EQ(head->desvio(0), 0) << f;
      EXPECT_EQ(head->desvio(1), 0) << f;
    }
    // Row 1 moves three quarters as far as row 0: a shift of 4 gives 3.
    EXPECT_NEAR(head->desvio(1), head->desvio(0) * 3 / 4, 1e-9) << f;
    most = std::max(most, head->desvio(0));
  }
  // Without a minimum peak, a face that never moves would pass the ratio check, as 0 is three
  // quarters of 0.
  EXPECT_GE(most, 4);
}

TEST(RisadaLevel, AuraComesOnceAPlayWhateverTheSpeed) {
  // At 2.5 the frames run 10, 12.5, 15 and never equal 13; at 0.37 several steps fall within one
  // frame. The aura must therefore come from crossing 13, once.
  for (Lado lado : {Lado::jogador, Lado::adversario})
    for (double speed : {1.0, 0.37, 2.5}) {
      bool adv = lado == Lado::adversario;
      SCOPED_TRACE(std::string(adv ? "opponent " : "player ") + std::to_string(speed));
      Harness h;
      side_ready(h, adv, false);
      ASSERT_TRUE(iniciar_emote("level", lado, kX, kY));
      ParteEmote* body = parte(h, adv ? "obj_body_next_level_adv" : "obj_body_next_level");
      ASSERT_NE(body, nullptr);
      body->image_speed = speed;
      const std::string back = adv ? "obj_ki_adv" : "obj_ki",
                        front = adv ? "obj_ki_frente_adv" : "obj_ki_frente";
      int frames = 0;
      // The cap turns a stalled animation into a failed check instead of an endless loop. The
      // slowest speed needs 36 steps.
      while (body->image_index < 13 && frames < 200) {
        EXPECT_EQ(h.runtime().find(back), nullptr);
        h.step();
        ++frames;
      }
      h.step();  // the step after the frame reached 13
      ASSERT_EQ(h.runtime().all(back).size(), 1u);
      ASSERT_EQ(h.runtime().all(front).size(), 1u);
      Entity* ki = h.runtime().find(back);
      EXPECT_DOUBLE_EQ(ki->x, kX - 130);
      EXPECT_DOUBLE_EQ(ki->y, kY - 100);
      // A greater depth is drawn earlier, so it lies further back.
      EXPECT_GT(ki->depth, body->depth);                       // behind the figure
      EXPECT_LT(h.runtime().find(front)->depth, body->depth);  // and over it
      // About 80 frames' worth at any speed: 32 steps at 2.5, 216 at 0.37. The counts after it
      // show that standing on the last frame makes no second aura.
      h.step(int(80 / speed));  // to the end, then standing on the last frame
      EXPECT_EQ(body->image_speed, 0);
      EXPECT_EQ(h.runtime().all(back).size(), 1u);
      EXPECT_EQ(h.runtime().all(front).size(), 1u);
    }
}

// Draws the room once without stepping, so frames set by hand stay put. Old calls are cleared
// first, and only those near the emote's point are kept, leaving out the same sprite drawn
// elsewhere.
std::vector<DrawCall> desenhos(Harness& h, const std::string& sprite) {
  h.renderer.calls.clear();
  h.runtime().draw_to(h.renderer);
  std::vector<DrawCall> out;
  for (const DrawCall& c : h.renderer.find("sprite", sprite))
    if (std::abs(c.x - kX) < 200 && std::abs(c.y - kY) < 400) out.push_back(c);
  return out;
}

TEST(RisadaLevel, LevelClothesAndFaceFollowTheirBands) {
  for (bool menina : {false, true}) {
    SCOPED_TRACE(menina ? "girl" : "boy");
    Harness h;
    side_ready(h, false, menina);
    Globals& g = G();
    ASSERT_TRUE(iniciar_emote("level", Lado::jogador, kX, kY));
    ParteEmote* body = parte(h, "obj_body_next_level");
    const std::string trousers = (menina ? g.gMeninaCalcaAtiva : g.gMeninoCalcaAtivaInfo).str(0);
    const std::string shoes = (menina ? g.gMeninaSapatoAtivo : g.gMeninoSapatoAtivoInfo).str(0);
    for (double f : {2.0, 5.0, 26.0}) {
      body->image_index = f;
      auto t = desenhos(h, trousers);
      // For the boy, frame 2 has a body shift of -7, giving kY + 216, and frame 5 has -5, giving
      // kY + 218.
      ASSERT_EQ(t.size(), 1u);
      // The boy's trousers float with the body; the girl's keep their place.
      EXPECT_DOUBLE_EQ(t[0].y, kY + (menina ? 229 : 223 + body->desvio(0))) << f;
      EXPECT_TRUE(desenhos(h, shoes).empty());
    }
  }
  // With a set, while the head is bowed the face is 20 lower and the costume 20 higher.
  Harness h;
  side_ready(h, false, false, "bremil");
  ASSERT_TRUE(iniciar_emote("level", Lado::jogador, kX, kY));
  ParteEmote* upper = parte(h, "obj_body_next_level_bracos");
  auto costume = traje_desenho(G().gTrajeLista);
  ASSERT_TRUE(costume);
  const std::string brows = G().gSobrancelhaAtivaInfo.str(0);
  // The first and last frames of the bowed band, where the upper part's shift is 20.
  for (double f : {3.0, 13.0}) {
    parte(h, "obj_body_next_level")->image_index = upper->image_index = f;
    auto c = desenhos(h, costume->image), b = desenhos(h, brows);
    ASSERT_EQ(c.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].y, kY + costume->dy - 20);
    // The brows are measured from the upper part's own y, the costume from the emote's point.
    EXPECT_DOUBLE_EQ(b[0].y, upper->y + 63 + 20);
  }
}

}  // namespace
}  // namespace velmora::test
