// Musculos, forca and ligando: each plays to its end rule on its sides and
// ends with the avatar back; the pictures move as the rows' shifts say; the
// rows stand where their parts put them.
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

constexpr double kX = 600, kY = 300;

ParteEmote* parte(Harness& h, const std::string& kind) {
  return dynamic_cast<ParteEmote*>(h.runtime().find(kind));
}

// The side's avatar plays the emote as a chosen one does, ending on its timer 1.
AvatarBase* tocar(Harness& h, const std::string& nome, Lado lado) {
  if (lado == Lado::jogador) {
    auto* a = h.runtime().find<obj_personagem>();
    a->taunt = nome;
    a->tocar_emote(1);
    h.step();
    return a;
  }
  auto* a = h.runtime().find<obj_personagem_adversario>();
  EXPECT_TRUE(iniciar_emote(nome, lado, a->x, a->y));
  a->encerrar_emote(emote_def(nome)->duracao);
  h.step();
  return a;
}

struct Caso {
  const char* nome;
  Lado lado;
};

TEST(MusculosForcaLigando, EachPlaysToItsEndRuleThenTheAvatarIsBack) {
  for (Caso c : {Caso{"musculos", Lado::jogador},
                 {"forca", Lado::jogador},
                 {"forca", Lado::adversario},
                 {"ligando", Lado::jogador},
                 {"ligando", Lado::adversario}}) {
    SCOPED_TRACE(std::string(c.nome) + (c.lado == Lado::adversario ? " opponent" : " player"));
    Harness h;
    side_ready(h, c.lado == Lado::adversario, false);
    AvatarBase* a = tocar(h, c.nome, c.lado);
    std::vector<ParteEmote*> parts;
    for (ParteEmote* p : h.runtime().all<ParteEmote>())
      if (p->lado() == c.lado) parts.push_back(p);
    // Only the opponent's phone call has arms.
    bool bracos = c.lado == Lado::adversario && std::string(c.nome) == "ligando";
    ASSERT_EQ(parts.size(), bracos ? 3u : 2u);
    if (c.lado == Lado::jogador) {
      EXPECT_FALSE(a->visible);  // the parts stand in for it
    }
    if (std::string(c.nome) == "musculos") {
      ParteEmote* body = parte(h, "obj_body_musculos");
      ParteEmote* arms = parte(h, "obj_body_bracos_musculos");
      const int n = sprite_get_number(arms->sprite_index);
      h.step(n - 1 - int(arms->image_index));
      EXPECT_EQ(arms->image_speed, 1);
      h.step();  // the arms pass their last frame: both stand on it
      EXPECT_EQ(arms->image_index, n - 1);
      EXPECT_EQ(body->image_index, n - 1);
      EXPECT_EQ(arms->image_speed, 0);
      EXPECT_EQ(body->image_speed, 0);
      h.step(89);
      EXPECT_EQ(body->image_speed, 0);
      h.step();  // timer 0: both play again from the start
      EXPECT_EQ(arms->image_speed, 1);
      EXPECT_EQ(body->image_speed, 1);
      EXPECT_LE(arms->image_index, 1);
      EXPECT_EQ(arms->image_index, body->image_index);
    } else {
      // Every part loops: past its strip's end it is still playing, from the start again.
      for (ParteEmote* p : parts) {
        const int n = sprite_get_number(p->sprite_index);
        ASSERT_GT(n, 1) << p->kind();
      }
      int longest = 0;
      for (ParteEmote* p : parts) longest = std::max(longest, sprite_get_number(p->sprite_index));
      h.step(longest + 3);
      for (ParteEmote* p : parts) {
        const int n = sprite_get_number(p->sprite_index);
        EXPECT_EQ(p->image_speed, 1) << p->kind();
        EXPECT_EQ(p->image_index, double((longest + 4) % n)) << p->kind();
      }
    }
    h.step(emote_def(c.nome)->duracao);
    EXPECT_EQ(h.runtime().find(ParteEmote::kKind), nullptr);
    EXPECT_TRUE(a->visible);
    EXPECT_EQ(emote_tocando(c.lado), "");
  }
}

// The painted member moves, frame by frame, exactly as the rows' shift says
// (within a pixel), so the outfit stays on the figure.
struct Quadro {
  const char* emote;
  const char* part;
  int shift;
};

TEST(MusculosForcaLigando, PicturesMoveAsTheRowsShift) {
  for (Quadro c : {Quadro{"musculos", "obj_body_musculos", 0},
                   {"forca", "obj_body_head_forca", 0},
                   {"ligando", "obj_body_head_ligando", 0}}) {
    SCOPED_TRACE(c.part);
    Harness h;
    side_ready(h, false, false);
    for (int tom = 0; tom < 6; ++tom) {
      G().gCorPersonagem = tom;
      ASSERT_TRUE(iniciar_emote(c.emote, Lado::jogador, kX, kY));
      ParteEmote* p = parte(h, c.part);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->sprite_index.back(), char('1' + tom));
      const int n = sprite_get_number(p->sprite_index);
      auto rest = strip_top_at(p->sprite_index, 0, 70);
      ASSERT_TRUE(rest);
      double most = 0;
      for (int f = 0; f < n; ++f) {
        p->image_index = f;
        double s = p->desvio(c.shift);
        if (f <= 2) {
          EXPECT_EQ(s, 0) << f;
        }
        auto top = strip_top_at(p->sprite_index, f, 70);
        ASSERT_TRUE(top) << f;
        EXPECT_NEAR(*top - *rest, s, 1.0) << "frame " << f << " tone " << tom;
        most = std::max(most, s);
      }
      EXPECT_GE(most, 4);  // the move is there to be seen
    }
  }
  Harness h;
  side_ready(h, false, false);
  ASSERT_TRUE(iniciar_emote("musculos", Lado::jogador, kX, kY));
  // The arms stop the body on their own last frame: one frame count, long enough to read.
  for (int tom = 1; tom <= 6; ++tom) {
    const int body = sprite_get_number("spr_body_musculos" + std::to_string(tom));
    EXPECT_EQ(body, sprite_get_number("spr_body_bracos_musculos" + std::to_string(tom)));
    EXPECT_GE(body, 18);
  }
  ParteEmote* body = parte(h, "obj_body_musculos");
  for (auto [f, d] : {std::pair{0.0, 0.0}, {16.0, 0.0}, {16.5, 8.0}, {17.0, 8.0}}) {
    body->image_index = f;
    EXPECT_EQ(body->desvio(0), d) << f;
  }
}

// The y of each drawn image of the emote, by name, relative to (kX, kY).
std::vector<DrawCall> desenhos(Harness& h, const std::string& sprite) {
  h.renderer.calls.clear();
  h.runtime().draw_to(h.renderer);
  std::vector<DrawCall> out;
  for (const DrawCall& c : h.renderer.find("sprite", sprite))
    if (std::abs(c.x - kX) < 200 && std::abs(c.y - kY) < 400) out.push_back(c);
  return out;
}

TEST(MusculosForcaLigando, MusculosFaceSinksWithTheBodyAndIgnoresSets) {
  for (const char* set : {"", "lotavi"}) {
    SCOPED_TRACE(set);
    Harness h;
    side_ready(h, false, false, set);
    Globals& g = G();
    ASSERT_TRUE(iniciar_emote("musculos", Lado::jogador, kX, kY));
    ParteEmote* body = parte(h, "obj_body_musculos");
    ParteEmote* arms = parte(h, "obj_body_bracos_musculos");
    const std::string eyes = g.gMeninoOlhoAtivoInfo.str(0),
                      trousers = g.gMeninoCalcaAtivaInfo.str(0),
                      shirt = g.gMeninoCamisaAtivaInfo.str(0);
    for (auto [f, d] : {std::pair{16.0, 0.0}, {17.0, 8.0}}) {
      body->image_index = arms->image_index = f;
      auto e = desenhos(h, eyes), t = desenhos(h, trousers), s = desenhos(h, shirt);
      ASSERT_EQ(e.size(), 1u);
      ASSERT_EQ(t.size(), 1u);
      ASSERT_EQ(s.size(), 1u);
      EXPECT_DOUBLE_EQ(e[0].y, kY + 64 + d);
      EXPECT_DOUBLE_EQ(t[0].y, kY + 223);
      EXPECT_DOUBLE_EQ(s[0].y, kY + 157);  // the arms' shirt stays put
    }
    if (*set) {
      auto costume = traje_desenho(g.gTrajeLista);
      ASSERT_TRUE(costume);
      EXPECT_TRUE(desenhos(h, costume->image).empty());
    }
  }
}

TEST(MusculosForcaLigando, ForcaOpponentDrawsItsCostumeTwiceThePlayerOnce) {
  for (Lado lado : {Lado::jogador, Lado::adversario}) {
    bool adv = lado == Lado::adversario;
    SCOPED_TRACE(adv ? "opponent" : "player");
    Harness h;
    side_ready(h, adv, true, "bremil");
    ASSERT_TRUE(iniciar_emote("forca", lado, kX, kY));
    auto costume = traje_desenho(adv ? G().gTrajeListaAdversario : G().gTrajeLista);
    ASSERT_TRUE(costume);
    auto drawn = desenhos(h, costume->image);
    ASSERT_EQ(drawn.size(), adv ? 2u : 1u);
    EXPECT_DOUBLE_EQ(drawn.back().x, kX + (adv ? 2 : 0) + costume->dx);
    EXPECT_DOUBLE_EQ(drawn.back().y, kY + costume->dy);
    if (adv) {
      EXPECT_DOUBLE_EQ(drawn.front().x, kX + costume->dx);
    }
  }
}

TEST(MusculosForcaLigando, LigandoMouthMovesByAQuarterEyesByAThird) {
  Harness h;
  side_ready(h, false, false);
  ASSERT_TRUE(iniciar_emote("ligando", Lado::jogador, kX, kY));
  ParteEmote* head = parte(h, "obj_body_head_ligando");
  const std::string eyes = G().gMeninoOlhoAtivoInfo.str(0), mouth = G().gMeninoBocaAtivaInfo.str(0);
  int checked = 0;
  for (int f = 0; f < sprite_get_number(head->sprite_index); ++f) {
    head->image_index = f;
    double t = head->desvio(0), q = head->desvio(1);
    EXPECT_NEAR(q, t * 3 / 4, 1e-9) << f;
    auto e = desenhos(h, eyes), m = desenhos(h, mouth);
    ASSERT_EQ(e.size(), 1u);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_DOUBLE_EQ(e[0].y, kY + 74 + t) << f;
    EXPECT_DOUBLE_EQ(m[0].y, kY + 126 + q) << f;
    if (t > 1) ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace velmora::test
