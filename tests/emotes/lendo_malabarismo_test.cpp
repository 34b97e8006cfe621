// The reading and juggling emotes on both sides: the reader's arms freeze
// its body at their first end and replay after each hold, the juggler loops;
// the rows each part draws; the strips stand where their rows and body are.
#include <gtest/gtest.h>

#include <functional>

#include "avatar/costume.h"
#include "avatar/personagem.h"
#include "avatar/record.h"
#include "emotes/engine.h"
#include "platform/runtime.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "tests/support/emotes.h"

namespace velmora::test {
namespace {

// Both are non-zero and differ, so a row that ignored the emote's position or swapped its axes
// would miss the expected place.
constexpr double kX = 500, kY = 300;

// Call this right after the emote starts, since the step counts run from the strips' first frame.
// A failed ASSERT here returns only from this helper, so the calling test goes on to end the
// emote.
void lendo_rule(Harness& h, Lado lado) {
  ParteEmote* body = emote_part(h, "obj_body_lendo", lado);
  ParteEmote* arms = emote_part(h, "obj_body_bracos_lendo", lado);
  ASSERT_TRUE(body && arms);
  const int n = sprite_get_number(arms->sprite_index);
  EXPECT_EQ(body->image_speed, 1);  // it plays until the arms' first end
  // At one frame a step, n - 1 steps reach the last frame and one more passes it. With 20 frames,
  // step 20 would give index 20, but the arms are put back to 19 and stop the body there too.
  h.step(n);
  EXPECT_EQ(arms->image_index, n - 1);
  EXPECT_EQ(arms->image_speed, 0);
  EXPECT_EQ(body->image_index, n - 1);
  EXPECT_EQ(body->image_speed, 0);
  h.step(45);  // the hold, then the arms play again from frame 0
  EXPECT_EQ(arms->image_speed, 1);
  EXPECT_LE(arms->image_index, 1);
  EXPECT_EQ(body->image_speed, 0);
  // The arms restart at frame 0 or 1, so they end again within about n steps. The roughly 10 steps
  // left fall well inside the 45-step hold, which is why the speed must still read 0.
  h.step(n + 10);  // a second end: the arms hold again, the body never moved
  EXPECT_EQ(arms->image_speed, 0);
  EXPECT_EQ(body->image_index, n - 1);
  EXPECT_EQ(body->image_speed, 0);
}

// Unlike the reading arms, these wrap round and never stop the body. With 20 frames, 25 steps
// leave the index near 5; the tolerance of 1 allows for the step on which the wrap happens.
void malabarismo_rule(Harness& h, Lado lado) {
  ParteEmote* body = emote_part(h, "obj_body_malabarismo", lado);
  ParteEmote* arms = emote_part(h, "obj_body_bracos_malabarismo", lado);
  ASSERT_TRUE(body && arms);
  const int n = sprite_get_number(arms->sprite_index);
  h.step(n + 5);  // past the arms' end: they play on from the start
  EXPECT_EQ(arms->image_speed, 1);
  EXPECT_NEAR(arms->image_index, 5, 1);
  EXPECT_EQ(body->image_speed, 1);
}

TEST(LendoMalabarismo, EachPlaysItsRuleThenTheAvatarsTimerEndsIt) {
  const std::pair<const char*, std::function<void(Harness&, Lado)>> cases[] = {
      {"lendo", lendo_rule}, {"malabarismo", malabarismo_rule}};
  for (const auto& [nome, rule] : cases)
    for (Lado lado : {Lado::jogador, Lado::adversario}) {
      SCOPED_TRACE(std::string(nome) + (lado == Lado::jogador ? " player" : " opponent"));
      // A new Harness for each emote and side keeps parts and timers of one case out of the next.
      Harness h;
      enter_menu_for_emotes(h);
      add_opponent(h, true);
      ASSERT_TRUE(iniciar_emote(nome, lado, kX, kY));
      // The rule leaves its emote running, so the checks after it show that the avatar's ending
      // removes the parts and clears the playing name.
      rule(h, lado);
      end_emote_by_avatar(h, lado);
      EXPECT_FALSE(emote_parts_on(h, lado));
      EXPECT_EQ(emote_tocando(lado), "");
    }
}

// Where a row's image is drawn, from the emote's position.
struct At {
  std::string sprite;
  double dx, dy;
};
// Requires exactly one draw of the image, so a row drawn twice fails as surely as a missing one.
// The size check must stay first, because c[0] is read after it. An offset of 73, 124 means the
// point 573, 424.
void expect_at(const std::vector<DrawCall>& calls, const At& a) {
  auto c = calls_of(calls, a.sprite);
  ASSERT_EQ(c.size(), 1u) << a.sprite;
  EXPECT_DOUBLE_EQ(c[0].x, kX + a.dx) << a.sprite;
  EXPECT_DOUBLE_EQ(c[0].y, kY + a.dy) << a.sprite;
}

TEST(Lendo, GirlsFaceAndAccessoriesTurnToTheBook) {
  Harness h;
  enter_menu_for_emotes(h);
  std::vector<int> n;
  // Slots are pushed in index order, so n[int(Slot::x)] is that slot's accessory. Taking the low
  // end of each range gives every slot a valid number to draw.
  for (int s = 0; s < kSlots; ++s) n.push_back(faixa_slot(true, Slot(s)).lo);
  add_opponent(h, true, n);
  Globals& g = G();
  ASSERT_TRUE(iniciar_emote("lendo", Lado::adversario, kX, kY));
  // Only the body part's draws are collected, so a face or accessory row moved to the arms would
  // fail here.
  auto calls = draw_calls_of(h, *emote_part(h, "obj_body_lendo", Lado::adversario));
  for (const At& a :
       {At{g.gMeninaBocaAtivaAdv.str(0), 73, 124}, At{g.gMeninaSobrancelhaAtivaAdv.str(0), 30, 64},
        At{g.gMeninaCiliosAtivoAdv.str(0), 25, 71}, At{g.gMeninaOlhoAtivoAdv.str(0), 45, 83},
        At{g.gMeninaCabeloAtivoFAdv.str(0), 10, -13},
        At{imagem_acessorio(true, n[int(Slot::cima)]), 20, 68},
        At{imagem_acessorio(true, n[int(Slot::oculos)]), 16, 71},
        At{imagem_acessorio(true, n[int(Slot::mascote)]), 16, 73}})
    expect_at(calls, a);
}

TEST(Lendo, ACostumeStandsWithTheBodyAndTheBoysClothesKeepTheirSidesOrder) {
  Harness h;
  enter_menu_for_emotes(h);
  add_opponent(h, false);
  Globals& g = G();
  // The opponent's boy puts on trousers, shirt, shoes; the player's trousers, shoes, shirt.
  for (Lado lado : {Lado::jogador, Lado::adversario}) {
    ASSERT_TRUE(iniciar_emote("lendo", lado, kX, kY));
    bool adv = lado == Lado::adversario;
    std::vector<std::string> want =
        adv ? std::vector<std::string>{g.gMeninoCalcaAtivaInfoAdv.str(0),
                                       g.gMeninoCamisaAtivaInfoAdv.str(0),
                                       g.gMeninoSapatoAtivoInfoAdv.str(0)}
            : std::vector<std::string>{g.gMeninoCalcaAtivaInfo.str(0),
                                       g.gMeninoSapatoAtivoInfo.str(0),
                                       g.gMeninoCamisaAtivaInfo.str(0)};
    std::vector<std::string> order;
    // Keeps just the three garments, in draw order, and ignores the other rows. Later draws cover
    // earlier ones, so the order decides what overlaps. A garment drawn twice would lengthen the
    // list and fail the comparison.
    for (const DrawCall& c : draw_calls_of(h, *emote_part(h, "obj_body_lendo", lado)))
      if (std::find(want.begin(), want.end(), c.name) != want.end()) order.push_back(c.name);
    EXPECT_EQ(order, want) << (adv ? "opponent" : "player");
  }
  // The costume goes on while the emote is already playing, so the part has to look it up when it
  // draws, not when it starts.
  ativar_traje("bremil");
  auto t = traje_desenho(g.gTrajeLista);
  ASSERT_TRUE(t);
  auto calls = draw_calls_of(h, *emote_part(h, "obj_body_lendo"));
  // The row's own offset of -4, -2 adds to the costume's, so a costume with dx 10 would stand at x
  // 506.
  expect_at(calls, {t->image, -4.0 + t->dx, -2.0 + t->dy});
  EXPECT_TRUE(calls_of(calls, g.gMeninoCalcaAtivaInfo.str(0)).empty());
}

TEST(Malabarismo, TheArmsWearTheShirtAndTheBoysPet) {
  struct Case {
    bool menina;
    std::string traje;
  };
  for (const Case& c : {Case{false, ""}, Case{true, ""}, Case{false, "lotavi"}}) {
    SCOPED_TRACE(std::string(c.menina ? "girl " : "boy ") + c.traje);
    Harness h;
    enter_menu_for_emotes(h);
    std::vector<int> n;
    for (int s = 0; s < kSlots; ++s) n.push_back(faixa_slot(c.menina, Slot(s)).lo);
    add_opponent(h, c.menina, n);
    Globals& g = G();
    if (!c.traje.empty()) {
      ativar_traje(c.traje);
      // ativar_traje fills the player's globals, so both values are copied across to dress the
      // opponent.
      g.gTrajeAtivoAdversario = g.gTrajeAtivo;
      g.gTrajeListaAdversario = g.gTrajeLista;
    }
    ASSERT_TRUE(iniciar_emote("malabarismo", Lado::adversario, kX, kY));
    auto body = draw_calls_of(h, *emote_part(h, "obj_body_malabarismo", Lado::adversario));
    auto arms = draw_calls_of(h, *emote_part(h, "obj_body_bracos_malabarismo", Lado::adversario));
    const std::string shirt =
        (c.menina ? g.gMeninaCamisaAtivaAdv : g.gMeninoCamisaAtivaInfoAdv).str(0);
    const std::string pet = imagem_acessorio(c.menina, n[int(Slot::mascote)]);
    const DsList& rec = h.runtime().find<obj_personagem_adversario>()->personagemSalvo;
    // Holds in all three cases: the shirt belongs to the arms, and a costume replaces it without
    // handing it back to the body.
    EXPECT_TRUE(calls_of(body, shirt).empty());
    if (c.traje.empty()) {
      expect_at(arms, {shirt, c.menina ? 64.0 : 54.0, 158});
      // The shirt's tint comes from the opponent's saved record, at field 17 for a girl and 14 for
      // a boy.
      EXPECT_EQ(calls_of(arms, shirt)[0].color, *cor_do_campo(rec, c.menina ? 17 : 14));
    } else {
      EXPECT_TRUE(calls_of(arms, shirt).empty());
      EXPECT_EQ(calls_of(body, (*traje_desenho(g.gTrajeListaAdversario)).image).size(), 1u);
    }
    // The boy's pet comes from the arms, the girl's from the body.
    expect_at(c.menina ? body : arms, {pet, c.menina ? 20.0 : 88.0, c.menina ? 73.0 : 197.0});
    EXPECT_TRUE(calls_of(c.menina ? arms : body, pet).empty());
  }
}

// Points of the avatar's frame every frame of a strip must cover: the
// figure stands where its rows and its partner body are.
TEST(LendoMalabarismo, StripsCoverTheirBodysPlaces) {
  // The pairs are symmetric about x 70: feet at 70 ± 15, shoulders at 70 ± 24.
  const Pt head{70, 86}, torso{70, 190}, feet_l{55, 313}, feet_r{85, 313};
  const Pt shoulder_l{46, 158}, shoulder_r{94, 158};
  // Adds d to x, so the move to the left comes from passing -3: the head's 70 becomes 67. Both
  // reading strips need it, the juggling ones do not.
  auto left = [](Pt p, double d) { return Pt{p.x + d, p.y}; };
  const std::pair<const char*, std::vector<Pt>> cases[] = {
      {"spr_body_lendo2", {left(head, -3), left(torso, -3), left(feet_l, -3), left(feet_r, -3)}},
      {"spr_body_bracos_lendo2", {left(shoulder_l, -3), left(shoulder_r, -3)}},
      {"spr_body_malabarismo2", {head, torso, feet_l, feet_r}},
      {"spr_body_bracos_malabarismo2", {shoulder_l, shoulder_r}},
  };
  Harness h;
  for (const auto& [strip, points] : cases) {
    ASSERT_TRUE(sprite_exists(strip)) << strip;
    // Each frame is tested, so a moving figure may not uncover a point even briefly. Alpha must
    // exceed 200, which rules out faint edge pixels.
    for (int f = 0; f < sprite_get_number(strip); ++f)
      for (Pt p : points)
        EXPECT_GT(strip_alpha_at(strip, f, p.x, p.y), 200)
            << strip << " frame " << f << " at " << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace velmora::test
