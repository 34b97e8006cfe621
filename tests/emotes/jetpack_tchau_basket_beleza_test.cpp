// The jetpack, wave, basket and beleza emotes on both sides: each plays to
// its end rule and ends with the avatar back; the jetpack's lift moves the
// figure and every row together; the basket's ball comes once at any speed;
// the rows each part draws for a boy and a girl with and without a set; the
// strips stand where their parts' rows put the outfit.
#include <gtest/gtest.h>

#include <cmath>

#include "avatar/costume.h"
#include "avatar/figure_kit.h"
#include "avatar/personagem.h"
#include "avatar/record.h"
#include "avatar/wardrobe/wardrobe_art.h"
#include "emotes/engine.h"
#include "platform/canvas.h"
#include "platform/ini.h"
#include "platform/runtime.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "tests/support/harness.h"

namespace velmora::test {
namespace {

constexpr double kX = 500, kY = 300;

void to_menu(Harness& h) {
  G().gPrimeiraVez = 0;
  h.enter(rooms::menu, 2);
  if (h.tap_entity("obj_rate_nao")) h.step(20);
}

ParteEmote* parte(Harness& h, const std::string& kind, Lado lado) {
  return dynamic_cast<ParteEmote*>(h.runtime().find(nome_do_lado(kind, lado)));
}

// The first accessory number of a slot.
int acessorio_do_slot(bool menina, Slot s) {
  for (int n = 1; n <= ultimo_acessorio(menina); ++n)
    if (slot_do_acessorio(menina, n) == s) return n;
  return 0;
}

// Dresses a side: a record of the sex wearing glasses, a middle accessory and
// a pet, and the set given ("" for none). Returns that side's avatar.
AvatarBase* vestir(Harness& h, Lado lado, bool menina, const std::string& traje) {
  DsList r = split_record(record_zeros(menina));
  for (Slot s : {Slot::oculos, Slot::meio, Slot::mascote})
    r.replace(std::size_t((menina ? 9 : 7) + int(s)), std::to_string(acessorio_do_slot(menina, s)));
  std::string rec;
  for (std::size_t i = 0; i < r.size(); ++i) rec += (i ? "|" : "") + r.str(i);
  Globals& g = G();
  // Only this side's avatar stands: the menu's own would draw the same images.
  for (Entity* e : h.runtime().all("obj_personagem_adversario")) e->instance_destroy();
  for (Entity* e : h.runtime().all("obj_personagem")) e->instance_destroy();
  if (lado == Lado::jogador) {
    g.gPersonagemSexo = menina ? "menina" : "menino";
    ini_open(kSaveFile);
    ini_write_string(menina ? "salvo_m" : "salvo", "1", rec);
    ini_close();
  } else {
    g.gPersonagemAdversarioLinha = rec + (menina ? "|menina" : "|menino");
  }
  h.step();
  AvatarBase* a =
      lado == Lado::jogador
          ? static_cast<AvatarBase*>(h.runtime().instance_create<obj_personagem>(100, 300))
          : h.runtime().instance_create<obj_personagem_adversario>(100, 300);
  desativar_traje();
  if (!traje.empty()) ativar_traje(traje);
  if (lado == Lado::adversario) {
    g.gTrajeAtivoAdversario = g.gTrajeAtivo;
    g.gTrajeListaAdversario = g.gTrajeLista;
    g.gTrajeAtivo = "";
    g.gTrajeLista.clear();
  }
  h.step();
  return a;
}

// The draws of an image by the emote at (kX, kY); the avatars stand further left.
std::vector<DrawCall> near(Harness& h, const std::string& sprite) {
  h.renderer.calls.clear();
  h.runtime().draw_to(h.renderer);
  std::vector<DrawCall> out;
  for (const DrawCall& d : h.renderer.find("sprite", sprite))
    if (d.x > kX - 200) out.push_back(d);
  return out;
}

// --- playing to the end --------------------------------------------------------------

struct Play {
  const char* nome;
  Lado lado;
};

TEST(BodyEmotesA, EachPlaysToItsRuleAndTheAvatarComesBack) {
  for (const Play& c : {Play{"jetpack", Lado::jogador},
                        {"jetpack", Lado::adversario},
                        {"tchau", Lado::jogador},
                        {"tchau", Lado::adversario},
                        {"basket", Lado::jogador},
                        {"basket", Lado::adversario},
                        {"beleza", Lado::jogador},
                        {"beleza", Lado::adversario}}) {
    const std::string nome = c.nome;
    SCOPED_TRACE(nome + (c.lado == Lado::jogador ? " (player)" : " (opponent)"));
    Harness h;
    to_menu(h);
    AvatarBase* a = vestir(h, c.lado, false, "");
    a->taunt = "spr_corpo_taunt_" + nome;
    ASSERT_TRUE(tocar_emote_no_avatar(*a));  // what the avatar's timer 0 does
    ParteEmote* body = parte(h, "obj_body_" + nome, c.lado);
    ParteEmote* arms = parte(h, "obj_body_bracos_" + nome, c.lado);
    ASSERT_TRUE(body && arms);
    const int last = sprite_get_number(arms->sprite_index) - 1;
    const std::string ball = nome_do_lado("obj_taunt_bola", c.lado);
    int wraps = 0, balls_made = 0, ball_frames = 0, held = 0, rest = 0, replays = 0;
    double before = arms->image_index;
    bool had_ball = false;
    const int duracao = emote_def(nome)->duracao;
    for (int t = 0; t < duracao - 1; ++t) {
      h.step();
      ASSERT_NE(h.runtime().find(nome_do_lado("obj_body_" + nome, c.lado)), nullptr) << t;
      EXPECT_FALSE(a->visible) << t;  // the parts stand in for it
      if (arms->image_index < before && arms->image_speed > 0) ++(before == last ? replays : wraps);
      if (arms->image_speed == 0) ++(arms->image_index == last ? held : rest);
      bool has_ball = h.runtime().exists(ball);
      if (has_ball && !had_ball) {
        ++balls_made;
        Entity* b = h.runtime().find(ball);
        // Beside the body at the avatar's size (the menu's is bigger than the rows').
        EXPECT_DOUBLE_EQ(b->x, body->x - 70 * body->escala);
        EXPECT_DOUBLE_EQ(b->y, body->y - 16 * body->escala);
        EXPECT_EQ(arms->image_index, last);
      }
      ball_frames += has_ball;
      had_ball = has_ball;
      before = arms->image_index;
    }
    if (nome == "jetpack" || nome == "tchau") {
      // Loops: body and arms in step all the way, never held.
      EXPECT_GE(wraps, 5);
      EXPECT_EQ(held + rest, 0);
      EXPECT_DOUBLE_EQ(body->image_index, arms->image_index);
      EXPECT_DOUBLE_EQ(arms->image_speed, nome == "jetpack" ? 0.45 : 0.4);
    } else if (nome == "basket") {
      EXPECT_EQ(balls_made, 1);
      EXPECT_EQ(ball_frames, 120);
      EXPECT_EQ(held, 120);
      EXPECT_GT(rest, 0);  // on frame 0, speed 0, to the end
      EXPECT_EQ(arms->image_index, 0);
      EXPECT_EQ(arms->image_speed, 0);
    } else {
      EXPECT_EQ(balls_made, 0);
      EXPECT_EQ(held, 90);
      EXPECT_EQ(replays, 1);  // frame 0, speed 1 after the hold
      EXPECT_EQ(arms->image_speed, 1);
    }
    h.step(2);  // the avatar's timer 1
    EXPECT_EQ(h.runtime().find(ParteEmote::kKind), nullptr);
    EXPECT_FALSE(h.runtime().exists(ball));
    EXPECT_TRUE(a->visible);
    EXPECT_EQ(emote_tocando(c.lado), "");
  }
}

TEST(BodyEmotesA, TheBasketBallComesOnceAtAnySpeed) {
  for (double speed : {0.37, 1.0, 2.5}) {
    SCOPED_TRACE(speed);
    Harness h;
    to_menu(h);
    ASSERT_TRUE(iniciar_emote("basket", Lado::jogador, kX, kY));
    ParteEmote* arms = parte(h, "obj_body_bracos_basket", Lado::jogador);
    arms->image_speed = speed;
    int made = 0;
    bool had = false;
    for (int t = 0; t < 500; ++t) {
      h.step();
      bool has = h.runtime().exists("obj_taunt_bola");
      made += has && !had;
      had = has;
    }
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(had);
    EXPECT_EQ(arms->image_index, 0);
    EXPECT_EQ(arms->image_speed, 0);
  }
}

// --- the jetpack's lift ----------------------------------------------------------------

TEST(BodyEmotesA, JetpackLiftsTheFigureAndEveryRowTogether) {
  Harness h;
  to_menu(h);
  for (Lado lado : {Lado::jogador, Lado::adversario}) {
    vestir(h, lado, false, "");
    ASSERT_TRUE(iniciar_emote("jetpack", lado, kX, kY));
    ParteEmote* body = parte(h, "obj_body_jetpack", lado);
    ParteEmote* arms = parte(h, "obj_body_bracos_jetpack", lado);
    ASSERT_TRUE(body && arms);
    const bool adv = lado == Lado::adversario;
    const Globals& g = G();
    const std::string brows = (adv ? g.gSobrancelhaAtivaInfoAdv : g.gSobrancelhaAtivaInfo).str(0);
    const std::string shirt = (adv ? g.gMeninoCamisaAtivaInfoAdv : g.gMeninoCamisaAtivaInfo).str(0);
    const std::string glasses = imagem_acessorio(false, acessorio_do_slot(false, Slot::oculos));
    struct Case {
      double frame, lift;
    };
    for (Case c : {Case{0, -5},
                   {0.9, -5},
                   {1, 12},
                   {2, 12},
                   {2.05, 30},
                   {3, 30},
                   {3.5, 12},
                   {4, 12},
                   {4.05, -5}}) {
      SCOPED_TRACE(c.frame);
      body->image_index = arms->image_index = c.frame;
      EXPECT_EQ(body->desvio(0), c.lift);
      EXPECT_EQ(arms->desvio(0), c.lift);
      auto one = [&](const std::string& s) {
        auto v = near(h, s);
        EXPECT_EQ(v.size(), 1u) << s;
        return v.empty() ? DrawCall{} : v[0];
      };
      EXPECT_DOUBLE_EQ(one(body->sprite_index).y, kY - c.lift);
      EXPECT_DOUBLE_EQ(one(arms->sprite_index).y, kY + 73 - c.lift);
      EXPECT_DOUBLE_EQ(one(brows).y, kY + 53 - c.lift);
      EXPECT_DOUBLE_EQ(one(shirt).y, kY + 157 - c.lift);
      DrawCall gl = one(glasses);
      EXPECT_DOUBLE_EQ(gl.x, kX + 20);
      EXPECT_DOUBLE_EQ(gl.y, kY + 73 - c.lift);  // 9 below the avatar's glasses
    }
    encerrar_emote(lado);
  }
}

// --- rows ---------------------------------------------------------------------------------

// One layer's draws for a side, sex and set: where (from the body) and how often.
struct RowCase {
  const char* caso;
  const char* nome;
  Lado lado;
  bool menina;
  const char* traje;
  std::string (*imagem)(bool adv);
  std::vector<Pt> onde;  // from the body; empty: not drawn
};

std::string lista(DsList Globals::*p, DsList Globals::*adv, bool a) {
  return (G().*(a ? adv : p)).str(0);
}
std::string cabelo_tras(bool a) {
  return lista(&Globals::gMeninaCabeloAtivaT, &Globals::gMeninaCabeloAtivaTAdv, a);
}
std::string cabelo_frente(bool a) {
  return lista(&Globals::gMeninaCabeloAtivoF, &Globals::gMeninaCabeloAtivoFAdv, a);
}
std::string camisa_m(bool a) {
  return lista(&Globals::gMeninaCamisaAtiva, &Globals::gMeninaCamisaAtivaAdv, a);
}
std::string camisa_b(bool a) {
  return lista(&Globals::gMeninoCamisaAtivaInfo, &Globals::gMeninoCamisaAtivaInfoAdv, a);
}
std::string olho_m(bool a) {
  return lista(&Globals::gMeninaOlhoAtivo, &Globals::gMeninaOlhoAtivoAdv, a);
}
std::string cilios_m(bool a) {
  return lista(&Globals::gMeninaCiliosAtivo, &Globals::gMeninaCiliosAtivoAdv, a);
}
std::string meio_b(bool) { return imagem_acessorio(false, acessorio_do_slot(false, Slot::meio)); }
std::string pet_b(bool) { return imagem_acessorio(false, acessorio_do_slot(false, Slot::mascote)); }
std::string oculos_b(bool) {
  return imagem_acessorio(false, acessorio_do_slot(false, Slot::oculos));
}
std::string traje(bool a) {
  auto t = traje_desenho(a ? G().gTrajeListaAdversario : G().gTrajeLista);
  return t ? t->image : "";
}

TEST(BodyEmotesA, RowsForEachSexSetAndSide) {
  const Lado P = Lado::jogador, O = Lado::adversario;
  const std::vector<RowCase> cases = {
      {"jetpack girl outside the hair sets: back hair",
       "jetpack",
       P,
       true,
       "bremil",
       cabelo_tras,
       {{-18, 8}}},
      {"the opponent's: none", "jetpack", O, true, "bremil", cabelo_tras, {}},
      {"no front hair", "jetpack", P, true, "bremil", cabelo_frente, {}},
      {"the jetpack's costume lifts with the rest", "jetpack", O, true, "bremil", traje, {{0, 5}}},
      {"the wave girl's shirt under and over the arms",
       "tchau",
       P,
       true,
       "",
       camisa_m,
       {{66, 158}, {66, 158}}},
      {"the wave costume stays put", "tchau", O, false, "lotavi", traje, {{0, 0}}},
      {"basket boy: the arms' shirt", "basket", O, false, "", camisa_b, {{54, 157}}},
      {"basket boy: the arms' middle accessory", "basket", P, false, "lotavi", meio_b, {{8, -29}}},
      {"basket boy: the arms' pet", "basket", P, false, "lotavi", pet_b, {{88, 197}}},
      {"basket boy in a set: no shirt", "basket", P, false, "lotavi", camisa_b, {}},
      {"basket: the body's costume", "basket", P, false, "lotavi", traje, {{0, 0}}},
      {"beleza girl in lotavi: the player's eyes", "beleza", P, true, "lotavi", olho_m, {{49, 83}}},
      {"and eyelashes", "beleza", P, true, "lotavi", cilios_m, {{29, 71}}},
      {"the opponent's: no eyes", "beleza", O, true, "lotavi", olho_m, {}},
      {"the player's boy's glasses, 4 lower", "beleza", P, false, "", oculos_b, {{20, 68}}},
      {"the opponent's, where the avatar wears them", "beleza", O, false, "", oculos_b, {{20, 64}}},
      {"the beleza costume from the arms", "beleza", O, true, "zeblin", traje, {{0, 0}}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.caso);
    Harness h;
    to_menu(h);
    vestir(h, c.lado, c.menina, c.traje);
    ASSERT_TRUE(iniciar_emote(c.nome, c.lado, kX, kY));
    const bool adv = c.lado == O;
    std::string img = c.imagem(adv);
    ASSERT_FALSE(img.empty());
    double ox = 0, oy = 0;
    if (img == traje(adv)) {
      auto t = traje_desenho(adv ? G().gTrajeListaAdversario : G().gTrajeLista);
      ox = t->dx;
      oy = t->dy;
    }
    std::vector<DrawCall> calls = near(h, img);
    ASSERT_EQ(calls.size(), c.onde.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_DOUBLE_EQ(calls[i].x, kX + c.onde[i].x + ox);
      EXPECT_DOUBLE_EQ(calls[i].y, kY + c.onde[i].y + oy);
    }
  }
}

// --- the pictures under the rows ----------------------------------------------------------

// The opaque box of a strip's frame, in the avatar's frame at the part's
// place, of what stands left of `ate_x` there.
Box caixa_opaca(const std::string& sprite, int frame, Pt lugar, double ate_x = 1e9) {
  const SpriteDef* d = sprite_find(sprite);
  if (!d || !d->paint) return {0, 0, 0, 0};
  Canvas c(d->width, d->height);
  d->paint(c, frame);
  const double k = 0.46;
  int x0 = d->width, y0 = d->height, x1 = -1, y1 = -1;
  for (int y = 0; y < d->height; ++y)
    for (int x = 0; x < d->width; ++x)
      if (c.alpha_at(x, y) > 128 && lugar.x + (x - d->xorig) * k < ate_x) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  return {lugar.x + (x0 - d->xorig) * k, lugar.y + (y0 - d->yorig) * k, (x1 - x0 + 1) * k,
          (y1 - y0 + 1) * k};
}

TEST(BodyEmotesA, StripsStandWhereTheRowsPutTheOutfit) {
  Harness h;
  to_menu(h);
  // The avatar's own body: its head's top and its width.
  const Box avatar = caixa_opaca("spr_corpo3", 0, {0, 0});
  ASSERT_GT(avatar.w, 0);
  for (const char* nome : {"jetpack", "tchau", "basket", "beleza"}) {
    SCOPED_TRACE(nome);
    const EmoteDef* e = emote_def(nome);
    ASSERT_TRUE(e && e->partes.size() == 2);
    // The body's frame 0 has the avatar's head where the face rows go.
    Box body = caixa_opaca("spr_body_" + std::string(nome) + "3", 0, {0, 0});
    EXPECT_NEAR(body.y, avatar.y, 1.5);
    // Frame 0 of the arms, at their part's place: the left arm hangs from
    // the avatar's shoulder to the avatar's hand.
    Pt lugar = e->partes[1].adversario;
    Box arm = caixa_opaca("spr_body_bracos_" + std::string(nome) + "3", 0, lugar, 50);
    EXPECT_NEAR(arm.y, rig_menino().shoulder_l.y - 10, 4);
    EXPECT_NEAR(arm.x, rig_menino().hand_l.x - 11.5, 4);
  }
}

}  // namespace
}  // namespace velmora::test
