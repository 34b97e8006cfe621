// What the emotes' pictures show: a closed hand is a fist in the skin tone;
// the roar's claws stand out beside the shoulders, clear of the head; the
// fireworks figure has a burst in the air from its first frame on; the
// laugh's jaw opens right under each side's own mouth row.
#include <gtest/gtest.h>

#include <cmath>

#include "avatar/figure_kit.h"
#include "emotes/engine.h"
#include "emotes/puppet.h"
#include "platform/canvas.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "tests/support/emotes.h"
#include "tests/support/harness.h"

namespace velmora::test {
namespace {

constexpr double kX = 600, kY = 300;

int brilho(Color c) { return color_r(c) + color_g(c) + color_b(c); }

TEST(EmotePictures, AClosedHandIsAFistInTheSkinTone) {
  puppet::Pose pose;  // arms hanging, hands closed
  const puppet::Esqueleto e = puppet::esqueleto(pose);
  for (int tom = 0; tom < 6; ++tom) {
    SCOPED_TRACE(tom);
    const Color pele = tom_de_pele(tom);
    Canvas c(300, 420);
    Pen pen(c, puppet::kCaixa, 1);
    puppet::pintar(pen, pose, puppet::Membro::bracos, tom);
    for (bool direita : {false, true}) {
      const Pt w = direita ? e.pulso_d : e.pulso_e;
      const Pt cot = direita ? e.cotovelo_d : e.cotovelo_e;
      const double n = std::hypot(w.x - cot.x, w.y - cot.y);
      const Pt u{(w.x - cot.x) / n, (w.y - cot.y) / n};
      auto em = [&](double ao_longo, double atraves) {
        const Pt q =
            pen.p(w.x + u.x * ao_longo - u.y * atraves, w.y + u.y * ao_longo + u.x * atraves);
        return c.color_at(int(q.x), int(q.y));
      };
      EXPECT_EQ(em(2, -4), pele) << direita;
      // The folded fingers' creases: darker lines across the fist's end, not a flat disc.
      int vincos = 0;
      for (double a = -7; a <= 7; a += 0.5)
        if (brilho(em(9.5, a)) < brilho(pele) - 60) ++vincos;
      EXPECT_GE(vincos, 3) << direita;
    }
  }
}

TEST(EmotePictures, TheRoarsClawsStandBesideTheShouldersClearOfTheHead) {
  Harness h;  // the game's pictures registered
  // The body's strip holds the arms: nothing of it rises beside the head or
  // above the chin while the claws are out.
  const std::string corpo = "spr_body_roar1";
  const int n = sprite_get_number(corpo);
  ASSERT_GT(n, 4);
  for (int f = 3; f < n; ++f)
    for (double x :
         {-20.0, -10.0, 0.0, 10.0, 20.0, 30.0, 110.0, 120.0, 130.0, 140.0, 150.0, 160.0}) {
      auto topo = strip_top_at(corpo, f, x);
      if (topo) {
        EXPECT_GE(*topo, 128) << "frame " << f << " x " << x;
      }
    }
  // And the claws are out: the hands stand past the body's sides.
  auto caixa = strip_box(corpo, 8);
  ASSERT_TRUE(caixa);
  EXPECT_LE(caixa->x0, 0);
  EXPECT_GE(caixa->x1, 140);
}

TEST(EmotePictures, TheFireworksFigureHasABurstInTheAirAtEveryFrame) {
  Harness h;
  const std::string figura = "spr_corpo_taunt_fireworks";
  const int n = sprite_get_number(figura);
  ASSERT_GT(n, 1);
  for (int f = 0; f < n; ++f) {
    // A rocket alone is a thin stroke; a burst spreads wide (avatar pixels:
    // the figure is painted at puppet::kEscalaFigura).
    auto caixa = strip_box(figura, f);
    ASSERT_TRUE(caixa) << f;
    EXPECT_GE((caixa->x1 - caixa->x0) / 0.46 / puppet::kEscalaFigura, 60) << "frame " << f;
  }
}

// At the laugh's height the head's own frame shows its open jaw right under
// the avatar's mouth, as each side's rows place it, and the mouth's own
// middle over it.
TEST(EmotePictures, TheLaughsJawOpensUnderEachSidesMouth) {
  for (bool adv : {false, true})
    for (bool menina : {false, true}) {
      SCOPED_TRACE(std::string(adv ? "opponent " : "player ") + (menina ? "girl" : "boy"));
      Harness h;
      side_ready(h, adv, menina);
      const Lado lado = adv ? Lado::adversario : Lado::jogador;
      ASSERT_TRUE(iniciar_emote("risada", lado, kX, kY));
      ParteEmote* cabeca = emote_part(h, "obj_body_head_risada", lado);
      ASSERT_NE(cabeca, nullptr);
      cabeca->image_index = 5;  // the "HA" at its loudest
      const Globals& g = G();
      const DsList& boca = menina ? (adv ? g.gMeninaBocaAtivaAdv : g.gMeninaBocaAtiva)
                                  : (adv ? g.gMeninoBocaAtivaInfoAdv : g.gMeninoBocaAtivaInfo);
      const auto calls = draw_calls_of(h, *cabeca);
      auto m = calls_of(calls, boca.str(0));
      auto proprio = calls_of(calls, cabeca->sprite_index);
      ASSERT_EQ(m.size(), 1u);
      ASSERT_EQ(proprio.size(), 1u);
      auto caixa = strip_box(boca.str(0), 0);
      ASSERT_TRUE(caixa);
      // The mouth's middle and its bottom edge, in the head picture's own terms.
      const double mx = m[0].x - proprio[0].x + (caixa->x0 + caixa->x1) / 2;
      const double fundo = m[0].y - proprio[0].y + caixa->y1;
      for (double dx : {-4.0, 0.0, 4.0}) {
        StripPixel p = strip_pixel_at(cabeca->sprite_index, 5, mx + dx, fundo + 1);
        EXPECT_EQ(p.alpha, 255) << dx;
        // The mouth's own reds, far redder than any skin tone.
        EXPECT_GT(color_r(p.color) - color_g(p.color), 55) << dx;
      }
    }
}

}  // namespace
}  // namespace velmora::test
