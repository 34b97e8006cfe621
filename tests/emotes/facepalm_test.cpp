// The facepalm on both sides: its timeline, the hold of its arms over the
// heads of their own side, the rows each part draws for a boy and a girl with
// and without a costume set, the skin-tone variants and the end of an emote
// started by the avatar's own timer.
#include <gtest/gtest.h>

#include "avatar/costume.h"
#include "avatar/personagem.h"
#include "avatar/record.h"
#include "emotes/engine.h"
#include "platform/runtime.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "tests/support/harness.h"

namespace velmora::test {
namespace {

constexpr double kX = 500, kY = 300;

void to_menu(Harness& h) {
  G().gPrimeiraVez = 0;
  h.enter(rooms::menu, 2);
  // The 20 frames run only if there was something to tap; they let it go before a test starts.
  if (h.tap_entity("obj_rate_nao")) h.step(20);
}

// Gives null both when no such entity stands and when it is not an emote part, so one null check
// covers both.
ParteEmote* parte(Harness& h, const std::string& kind) {
  return dynamic_cast<ParteEmote*>(h.runtime().find(kind));
}

// The opponent's avatar with a fresh record of a sex, as the lobby leaves it.
void opponent(Harness& h, bool menina) {
  // The sex goes last, after the record's zeroed fields, and is the field that decides which
  // wardrobe is read.
  G().gPersonagemAdversarioLinha = record_zeros(menina) + (menina ? "|menina" : "|menino");
  h.runtime().instance_create<obj_personagem_adversario>(200, 300);
}

// The calls of an image near the emote (the avatars stand elsewhere).
std::vector<DrawCall> near(const Harness& h, const std::string& sprite) {
  // With kX at 500 the window runs from 350 to 700, which leaves out avatars standing at x 100 and
  // 200 that draw the same images.
  std::vector<DrawCall> out;
  for (const DrawCall& c : h.renderer.find("sprite", sprite))
    if (c.x > kX - 150 && c.x < kX + 200) out.push_back(c);
  return out;
}

// Clears the recorded calls first, so that the counts are of this one drawing and not of earlier
// ones too.
std::vector<DrawCall> drawn(Harness& h, const std::string& sprite) {
  h.renderer.calls.clear();
  h.runtime().draw_to(h.renderer);
  return near(h, sprite);
}

TEST(Facepalm, HeadShiftFollowsTheFrameAndMovesTheFace) {
  Harness h;
  to_menu(h);
  ASSERT_TRUE(iniciar_emote("facepalm", Lado::jogador, kX, kY));
  ParteEmote* head = parte(h, "obj_body_head_facepalm");
  ASSERT_NE(head, nullptr);
  const std::string brows = G().gSobrancelhaAtivaInfo.str(0);
  ASSERT_FALSE(brows.empty());
  struct Case {
    double frame, shift;
  };
  // The shift changes just past frames 11 and 13, not on them: 13 still gives 14, while 13.5 gives
  // 22 and puts the brows at y 300 + 53 + 22 = 375.
  for (Case c : {Case{0, 0}, {11, 0}, {11.5, 14}, {13, 14}, {13.5, 22}, {19, 22}}) {
    // The frame is set by hand and drawn without a step, so the animation cannot move it before
    // the check.
    head->image_index = c.frame;
    EXPECT_EQ(head->desvio(0), c.shift) << c.frame;
    auto calls = drawn(h, brows);
    ASSERT_EQ(calls.size(), 1u) << c.frame;
    EXPECT_DOUBLE_EQ(calls[0].x, kX + 33);
    EXPECT_DOUBLE_EQ(calls[0].y, kY + 53 + c.shift) << c.frame;
  }
  // At twice the avatar's size every offset, shift and scale doubles.
  ASSERT_TRUE(iniciar_emote("facepalm", Lado::jogador, kX, kY, nullptr, 0.92));
  // The second start replaces the parts of the first, so the head must be looked up again; the old
  // pointer no longer belongs to the emote being played.
  head = parte(h, "obj_body_head_facepalm");
  head->image_index = 13.5;
  auto calls = drawn(h, brows);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_DOUBLE_EQ(calls[0].x, kX + 2 * 33);
  // The shift is scaled along with the offset: 300 + 2 * 75 = 450.
  EXPECT_DOUBLE_EQ(calls[0].y, kY + 2 * (53 + 22));
  EXPECT_DOUBLE_EQ(calls[0].xscale, 0.92);
  // Three for body, head and arms; six would mean that the first emote's parts were still there.
  EXPECT_EQ(h.runtime().all("obj_taunt_filho").size(), 3u);  // the variant step's family
}

TEST(Facepalm, ArmsHoldTheirOwnSidesHeadThenBothPlayAgain) {
  Harness h;
  to_menu(h);
  opponent(h, false);
  h.step();
  ASSERT_TRUE(iniciar_emote("facepalm", Lado::jogador, kX, kY));
  // The player gets a start of 5 frames, so when its arms reach their end the opponent's head is
  // still playing and would show a hold applied to the wrong side.
  h.step(5);
  ASSERT_TRUE(iniciar_emote("facepalm", Lado::adversario, kX + 300, kY));
  ParteEmote* body = parte(h, "obj_body_facepalm");
  ParteEmote* head = parte(h, "obj_body_head_facepalm");
  ParteEmote* arms = parte(h, "obj_body_bracos_facepalm");
  ParteEmote* head_adv = parte(h, "obj_body_head_facepalm_adv");
  ASSERT_TRUE(body && head && arms && head_adv);
  h.step(15);  // the player's arms pass their last frame
  const double last = sprite_get_number(arms->sprite_index) - 1;
  EXPECT_EQ(arms->image_index, last);
  EXPECT_EQ(arms->image_speed, 0);
  // The head stops on the last frame of its own strip, whose length is read separately from the
  // arms'.
  EXPECT_EQ(head->image_index, sprite_get_number(head->sprite_index) - 1);
  EXPECT_EQ(head->image_speed, 0);
  EXPECT_EQ(head_adv->image_speed, 1);  // the other side plays on
  EXPECT_EQ(body->image_speed, 1);
  // After 139 frames the hold must still stand and one more step must end it, which pins the
  // release to a single frame.
  h.step(139);
  EXPECT_EQ(head->image_speed, 0);
  EXPECT_EQ(arms->image_index, last);
  h.step();  // the arms' timer 0, then that frame's animation
  EXPECT_EQ(arms->image_speed, 1);
  EXPECT_EQ(head->image_speed, 1);
  // Head and arms restart in the same frame; if either were released alone, the hand would drift
  // from the face for the rest of the emote.
  EXPECT_EQ(arms->image_index, head->image_index);
  EXPECT_LE(arms->image_index, 1);
  EXPECT_EQ(body->image_speed, 1);  // the body loops throughout
}

// What the rows of one side draw for one sex and set.
struct RowCase {
  const char* nome;
  Lado lado;
  bool menina;
  std::string traje;
};

TEST(Facepalm, RowsForEachSexSetAndSide) {
  for (const RowCase& c : {RowCase{"boy, no set", Lado::jogador, false, ""},
                           RowCase{"boy, lotavi", Lado::jogador, false, "lotavi"},
                           RowCase{"girl, bremil", Lado::jogador, true, "bremil"},
                           RowCase{"opponent boy, lotavi", Lado::adversario, false, "lotavi"},
                           RowCase{"opponent girl, no set", Lado::adversario, true, ""}}) {
    SCOPED_TRACE(c.nome);
    Harness h;
    to_menu(h);
    Globals& g = G();
    bool adv = c.lado == Lado::adversario;
    if (adv) {
      opponent(h, c.menina);
    } else {
      g.gPersonagemSexo = c.menina ? "menina" : "menino";
      // At x 100 it stands outside the window that near() searches, so its own draws are not
      // counted as the emote's.
      h.runtime().instance_create<obj_personagem>(100, 300);
    }
    if (!c.traje.empty()) ativar_traje(c.traje);
    if (adv) {
      // ativar_traje fills the player's globals, so for the opponent the set is copied across and
      // the player's active set is then cleared. Otherwise both sides would be dressed and a part
      // reading the wrong side could still pass.
      g.gTrajeAtivoAdversario = g.gTrajeAtivo;
      g.gTrajeListaAdversario = g.gTrajeLista;
      g.gTrajeAtivo = "";
    }
    h.step();
    ASSERT_TRUE(iniciar_emote("facepalm", c.lado, kX, kY));
    // Pointers to members let one expression pick the player's list or the opponent's; entry 0 is
    // the image name.
    auto img = [&](DsList Globals::*p, DsList Globals::*p_adv) {
      return (g.*(adv ? p_adv : p)).str(0);
    };
    std::string eyes = c.menina
                           ? img(&Globals::gMeninaOlhoAtivo, &Globals::gMeninaOlhoAtivoAdv)
                           : img(&Globals::gMeninoOlhoAtivoInfo, &Globals::gMeninoOlhoAtivoInfoAdv);
    std::string hair =
        c.menina ? img(&Globals::gMeninaCabeloAtivoF, &Globals::gMeninaCabeloAtivoFAdv)
                 : img(&Globals::gMeninoCabeloAtivoInfo, &Globals::gMeninoCabeloAtivoInfoAdv);
    std::string trousers =
        c.menina ? img(&Globals::gMeninaCalcaAtiva, &Globals::gMeninaCalcaAtivaAdv)
                 : img(&Globals::gMeninoCalcaAtivaInfo, &Globals::gMeninoCalcaAtivaInfoAdv);
    // An empty name would make the checks for zero draws below meaningless.
    ASSERT_FALSE(eyes.empty());
    ASSERT_FALSE(hair.empty());
    h.renderer.calls.clear();
    h.runtime().draw_to(h.renderer);
    auto at = [&](const std::string& s) { return near(h, s); };
    const std::string worn = adv ? g.gTrajeAtivoAdversario : g.gTrajeAtivo;
    // The rules differ by layer: lotavi alone among these cases hides the eyes, the hair follows
    // cabelo_visivel, and the trousers give way to any set.
    bool eyes_shown = worn != "lotavi";
    bool hair_shown = cabelo_visivel(worn);
    EXPECT_EQ(at(eyes).size(), eyes_shown ? 1u : 0u);
    EXPECT_EQ(at(hair).size(), hair_shown ? 1u : 0u);
    EXPECT_EQ(at(trousers).size(), worn.empty() ? 1u : 0u);
    if (c.menina) {
      std::string back = img(&Globals::gMeninaCabeloAtivaT, &Globals::gMeninaCabeloAtivaTAdv);
      auto b = at(back);
      ASSERT_EQ(b.size(), 1u);  // the body's, whatever the set
      EXPECT_DOUBLE_EQ(b[0].x, kX - 18);
    }
    if (!worn.empty()) {
      auto t = traje_desenho(adv ? g.gTrajeListaAdversario : g.gTrajeLista);
      ASSERT_TRUE(t);
      auto calls = at(t->image);
      ASSERT_EQ(calls.size(), 1u);
      // The player's costume is drawn 2 to the left and 2 lower than its own offset, the
      // opponent's exactly at it.
      double push = adv ? 0 : 2;
      EXPECT_DOUBLE_EQ(calls[0].x, kX - push + t->dx);
      EXPECT_DOUBLE_EQ(calls[0].y, kY + push + t->dy);
      EXPECT_DOUBLE_EQ(calls[0].xscale, 1);
    }
  }
}

TEST(Facepalm, SkinToneVariantsByName) {
  Harness h;
  to_menu(h);
  for (int pos = 0; pos < 6; ++pos)
    EXPECT_EQ(variante_de_tom("spr_body_facepalm1", pos),
              "spr_body_facepalm" + std::to_string(pos + 1));
  // A damaged skin field (0 or 7 once incremented) keeps the strip it had.
  EXPECT_EQ(variante_de_tom("spr_body_facepalm1", -1), "spr_body_facepalm1");
  EXPECT_EQ(variante_de_tom("spr_body_facepalm1", 6), "spr_body_facepalm1");
  // The sides get different tones so that a mix-up would show: the stored tone counts from 0 and
  // the strips from 1, so 3 picks strip 4 and 1 picks strip 2.
  G().gCorPersonagemAdv = 3;
  G().gCorPersonagem = 1;
  ASSERT_TRUE(iniciar_emote("facepalm", Lado::adversario, kX, kY));
  ASSERT_TRUE(iniciar_emote("facepalm", Lado::jogador, kX, kY));
  EXPECT_EQ(parte(h, "obj_body_head_facepalm_adv")->sprite_index, "spr_body_head_facepalm4");
  EXPECT_EQ(parte(h, "obj_body_head_facepalm")->sprite_index, "spr_body_head_facepalm2");
}

TEST(Facepalm, AvatarTimerPlaysItAndItsEndShowsTheAvatarAgain) {
  Harness h;
  to_menu(h);
  auto* a = h.runtime().find<obj_personagem>();
  ASSERT_NE(a, nullptr);
  // The emote is chosen by the end of this name: what follows spr_corpo_taunt_ is the name looked
  // up among the emotes.
  a->taunt = "spr_corpo_taunt_facepalm";
  a->tocar_emote(5);
  // One frame more than the timer was set to, so that it has fired and the parts exist.
  h.step(6);
  ASSERT_NE(parte(h, "obj_body_facepalm"), nullptr);
  EXPECT_FALSE(a->visible);
  EXPECT_EQ(emote_tocando(Lado::jogador), "facepalm");
  const ParteEmote* body = parte(h, "obj_body_facepalm");
  // Started by the avatar, the emote takes the avatar's own place and scale, so the figure does
  // not jump or change size when the parts replace it.
  EXPECT_DOUBLE_EQ(body->x, a->x);
  EXPECT_DOUBLE_EQ(body->image_xscale, a->image_xscale);
  h.step(emote_def("facepalm")->duracao);
  EXPECT_EQ(h.runtime().find("parteEmote"), nullptr);
  EXPECT_TRUE(a->visible);
  EXPECT_EQ(emote_tocando(Lado::jogador), "");
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST(Emotes, FrameReachedOnCrossingAtAnySpeed) {
  struct Case {
    double antes, agora, k;
    bool cruzou;
  };
  for (Case c : {Case{12, 13, 13, true},
                 {12.4, 13.05, 13, true},  // speed 0.65 steps over 13
                 {13, 13.65, 13, false},   // once only
                 {12, 12.9, 13, false},
                 {13, 13, 13, false},   // held there
                 {19.5, 0.5, 0, true},  // wrapped past the end
                 {19.5, 0.5, 13, false}}) {
    EXPECT_EQ(cruzou(c.antes, c.agora, c.k), c.cruzou) << c.antes << " -> " << c.agora;
  }
}

TEST(Emotes, PrototypeReadsTheOpponentsRecordAndWearsNoSet) {
  Harness h;
  to_menu(h);
  Globals& g = G();
  // The global says girl and the record says boy on purpose: starting the emote must read the
  // record again and correct the global.
  g.gPersonagemSexoAdversario = "menina";
  g.gPersonagemAdversarioLinha = record_zeros(false) + "|menino";
  ativar_traje("lotavi");
  g.gTrajeAtivoAdversario = g.gTrajeAtivo;
  g.gTrajeListaAdversario = g.gTrajeLista;
  ASSERT_FALSE(iniciar_emote("body", Lado::jogador, kX, kY));  // the opponent's only
  ASSERT_TRUE(iniciar_emote("body", Lado::adversario, kX, kY));
  EXPECT_EQ(g.gPersonagemSexoAdversario, "menino");
  const std::string shirt = g.gMeninoCamisaAtivaInfoAdv.str(0);
  ASSERT_FALSE(shirt.empty());
  auto calls = drawn(h, shirt);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_DOUBLE_EQ(calls[0].x, kX + 74);
  auto t = traje_desenho(g.gTrajeListaAdversario);
  // Makes sure that the set has a picture, so that finding no draw of it below means it was left
  // out.
  ASSERT_TRUE(t);
  EXPECT_TRUE(near(h, t->image).empty());
  // A boy's head nods on top; every row of it moves with the crown.
  ParteEmote* head = parte(h, "obj_body_head");
  ASSERT_NE(head, nullptr);
  head->image_index = 8;
  const std::string brows = g.gSobrancelhaAtivaInfoAdv.str(0);
  calls = drawn(h, brows);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_GT(head->desvio(0), 0);
  // Measured from the head part's own y, so the brows must follow both the part's place and its
  // nod.
  EXPECT_DOUBLE_EQ(calls[0].y, head->y + 53 + head->desvio(0));
}

}  // namespace
}  // namespace velmora::test
