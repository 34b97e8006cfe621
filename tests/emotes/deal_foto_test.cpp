// The deal and photo emotes on both sides: each plays to its end rule and
// ends with the avatar's timer 1; the rows each part draws; the strips stand
// where their rows and their body are.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "avatar/personagem.h"
#include "avatar/record.h"
#include "emotes/engine.h"
#include "platform/runtime.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "tests/support/emotes.h"

namespace velmora::test {
namespace {

constexpr double kX = 500, kY = 300;

ParteEmote* part(Harness& h, const std::string& nome, Lado lado) {
  return emote_part(h, nome, lado);
}

// Pairs an emote with the check of its own timing, so that the start, the end and the clean-up are
// tested once for both.
struct EndCase {
  const char* nome;
  // Checks the emote's own rule over its first frames (the harness steps).
  std::function<void(Harness&, Lado)> rule;
};

void deal_rule(Harness& h, Lado lado) {
  ParteEmote* body = part(h, "obj_body_deal", lado);
  ParteEmote* arms = part(h, "obj_body_bracos_deal", lado);
  ASSERT_TRUE(body && arms);
  // Frames count from 0, so a strip of 6 frames would end on 5 and be stepped 6 times, one step
  // more than it takes to get there, which lets the stop at the end take effect.
  const double last = sprite_get_number(arms->sprite_index) - 1;
  h.step(int(last) + 1);
  EXPECT_EQ(arms->image_index, last);
  EXPECT_EQ(arms->image_speed, 0);
  h.step(50);
  EXPECT_EQ(arms->image_index, last);  // for good
  EXPECT_EQ(body->image_speed, 1);     // the body loops throughout
}

// Each side has its own camera kind, so a check on one side cannot be met by the other side's
// camera.
std::string camera(Lado lado) { return nome_do_lado("obj_taunt_camera", lado); }

// The arms step to frame 3, where the camera shows at the body + (20, -30)
// for 130 frames; then frame 0, and 1, 2, 3 one a frame with a new camera.
void foto_rule(Harness& h, Lado lado) {
  ParteEmote* body = part(h, "obj_body_foto", lado);
  ParteEmote* arms = part(h, "obj_body_bracos_foto", lado);
  ASSERT_TRUE(body && arms);
  // At most 10 frames are waited, so a camera that never shows fails the checks below instead of
  // looping forever.
  int n = 0;
  while (!h.runtime().exists(camera(lado)) && n++ < 10) h.step();
  EXPECT_EQ(arms->image_index, 3);
  EXPECT_EQ(arms->image_speed, 0);
  ASSERT_EQ(h.runtime().all(camera(lado)).size(), 1u);
  Entity* cam = h.runtime().find(camera(lado));
  // The offset grows with the part's scale, so the camera keeps its place beside the figure at any
  // avatar size.
  EXPECT_DOUBLE_EQ(cam->x, body->x + 20 * arms->escala);
  EXPECT_DOUBLE_EQ(cam->y, body->y - 30 * arms->escala);
  // The frame in which the camera appeared is the first of its 130, so 129 more steps reach the
  // last one. The single step after that must remove it and move the arms on to frame 1.
  h.step(129);
  EXPECT_TRUE(h.runtime().exists(camera(lado)));
  EXPECT_EQ(arms->image_index, 3);
  for (double f : {1.0, 2.0}) {
    h.step();
    EXPECT_FALSE(h.runtime().exists(camera(lado)));
    EXPECT_EQ(arms->image_index, f);
  }
  h.step();
  EXPECT_EQ(arms->image_index, 3);
  // Exactly one camera again: the second showing must not leave an earlier one behind.
  EXPECT_EQ(h.runtime().all(camera(lado)).size(), 1u);
  EXPECT_EQ(body->image_speed, 1);
}

TEST(DealFoto, EachPlaysItsRuleThenTheAvatarsTimerEndsIt) {
  const EndCase cases[] = {{"deal", deal_rule}, {"foto", foto_rule}};
  for (const EndCase& c : cases)
    for (Lado lado : {Lado::jogador, Lado::adversario}) {
      SCOPED_TRACE(std::string(c.nome) + (lado == Lado::jogador ? " player" : " opponent"));
      Harness h;
      enter_menu_for_emotes(h);
      // Added in the player's case too; the opponent's case needs this avatar, because its timer
      // ends the emote and its visibility is checked last.
      add_opponent(h, false);
      ASSERT_TRUE(iniciar_emote(c.nome, lado, kX, kY));
      ASSERT_EQ(emote_tocando(lado), c.nome);
      c.rule(h, lado);
      end_emote_by_avatar(h, lado);
      EXPECT_FALSE(emote_parts_on(h, lado));
      EXPECT_FALSE(h.runtime().exists(camera(lado)));
      EXPECT_EQ(emote_tocando(lado), "");
      // The cast gives both branches of the conditional a common type, since the two avatar
      // classes are different pointer types.
      AvatarBase* a = lado == Lado::jogador
                          ? static_cast<AvatarBase*>(h.runtime().find<obj_personagem>())
                          : h.runtime().find<obj_personagem_adversario>();
      EXPECT_TRUE(a->visible);
    }
}

TEST(Deal, BoyRowsStandNeutralButTheShoesAndTheArmsDrawOnlyThemselves) {
  Harness h;
  enter_menu_for_emotes(h);
  Globals& g = G();
  ASSERT_TRUE(iniciar_emote("deal", Lado::jogador, kX, kY));
  auto body = draw_calls_of(h, *emote_part(h, "obj_body_deal"));
  struct Row {
    std::string sprite;
    double dx, dy;
  };
  // Offsets run from the emote's origin, so the shoes are expected at (500 + 39, 300 + 275) =
  // (539, 575). Each image must be drawn exactly once.
  for (const Row& r :
       {Row{g.gMeninoSapatoAtivoInfo.str(0), 39, 275}, Row{g.gMeninoCalcaAtivaInfo.str(0), 59, 223},
        Row{g.gMeninoCamisaAtivaInfo.str(0), 54, 157},
        Row{g.gMeninoBocaAtivaInfo.str(0), 54, 117}}) {
    auto c = calls_of(body, r.sprite);
    ASSERT_EQ(c.size(), 1u) << r.sprite;
    EXPECT_DOUBLE_EQ(c[0].x, kX + r.dx) << r.sprite;
    EXPECT_DOUBLE_EQ(c[0].y, kY + r.dy) << r.sprite;
  }
  auto arms = draw_calls_of(h, *emote_part(h, "obj_body_bracos_deal"));
  ASSERT_EQ(arms.size(), 1u);
  // rfind with position 0 is a prefix test; the number that ends the strip's name is left open.
  EXPECT_EQ(arms[0].name.rfind("spr_body_bracos_deal", 0), 0u);
}

TEST(Deal, GirlsAccessoriesRunTopGlassesHatMiddlePet) {
  Harness h;
  enter_menu_for_emotes(h);
  // Glasses, hat, middle, top, pet: the first number of each slot.
  std::vector<int> n;
  // The list is indexed by slot, which is why the lambda below can look up an accessory's number
  // by its slot.
  for (int s = 0; s < kSlots; ++s) n.push_back(faixa_slot(true, Slot(s)).lo);
  add_opponent(h, true, n);
  ASSERT_TRUE(iniciar_emote("deal", Lado::adversario, kX, kY));
  // Keeps the accessory draws in the order they were made and ignores the body and the clothes.
  // Later draws cover earlier ones, so the order is the rule under test: the top accessory is
  // fourth among the slots but is painted first, under the glasses and the hat.
  std::vector<std::string> order;
  for (const DrawCall& c : draw_calls_of(h, *emote_part(h, "obj_body_deal", Lado::adversario)))
    if (c.name.rfind("spr_acessorio_f", 0) == 0) order.push_back(c.name);
  auto img = [&](Slot s) { return imagem_acessorio(true, n[std::size_t(s)]); };
  EXPECT_EQ(order, (std::vector<std::string>{img(Slot::cima), img(Slot::oculos), img(Slot::chapeu),
                                             img(Slot::meio), img(Slot::mascote)}));
}

TEST(Foto, ClicksOnceInAGameScreenWhateverTheCamerasSpeed) {
  // At 0.35 and 2.5 the frame index can step over a whole number without landing on it, so a click
  // tied to an exact frame could be missed.
  for (double speed : {1.0, 0.35, 2.5}) {
    SCOPED_TRACE(speed);
    Harness h;
    G().gPrimeiraVez = 0;
    h.enter(rooms::mapa, 2);
    ASSERT_TRUE(iniciar_emote("foto", Lado::jogador, kX, kY));
    h.step(3);
    Entity* cam = h.runtime().find("obj_taunt_camera");
    ASSERT_NE(cam, nullptr);
    // The speed can only be set once the camera exists, hence the 3 frames stepped before.
    cam->image_speed = speed;
    // That makes 123 frames since the start, still within the first camera's 130, so a second
    // camera cannot add a click of its own.
    h.step(120);
    auto& played = h.engine().recorder.played;
    EXPECT_EQ(std::count(played.begin(), played.end(), "snd_taunt_foto"), 1);
  }
}

TEST(Foto, DrawsNoneOfTheOutfit) {
  for (bool menina : {false, true}) {
    Harness h;
    enter_menu_for_emotes(h);
    // The opponent wears five accessories, and the boy a costume set as well, so there is an
    // outfit that could wrongly be drawn.
    add_opponent(h, menina, {1, 6, 11, 17, 22});
    G().gTrajeAtivoAdversario = menina ? "" : "lotavi";
    for (Lado lado : {Lado::jogador, Lado::adversario}) {
      ASSERT_TRUE(iniciar_emote("foto", lado, kX, kY));
      h.step(4);
      for (const char* k : {"obj_body_foto", "obj_body_bracos_foto"}) {
        auto calls = draw_calls_of(h, *part(h, k, lado));
        ASSERT_EQ(calls.size(), 1u) << k;
        // Swapping the first three letters turns obj_body_foto into spr_body_foto, the start of
        // the strip's name. With a single call per part, that leaves no room for clothes, face or
        // accessories.
        EXPECT_EQ(calls[0].name.rfind(std::string(k).replace(0, 3, "spr"), 0), 0u) << k;
      }
    }
  }
}

// Points of the avatar's frame every frame of a strip must cover, drawn at
// its part's offset from the body: the figure stands where the rows are.
struct Cover {
  // The strip is looked up by name and the part's offset is given here by hand, so no emote has to
  // be started to test the picture.
  const char* strip;
  Pt part_offset;
  std::vector<Pt> points;
};

TEST(DealFoto, StripsCoverTheirBodysPlaces) {
  // These points are in the avatar's frame. Subtracting the part's offset gives the place to
  // sample: for the deal arms at (-5, -76), the left shoulder (46, 158) is read at (51, 234). An
  // alpha above 200 of 255 counts as covered.
  const Pt head{70, 86}, torso{70, 190}, feet_l{55, 313}, feet_r{85, 313};
  const Pt shoulder_l{46, 158}, shoulder_r{94, 158};
  const Cover cases[] = {
      {"spr_body_deal3", {0, 0}, {head, torso, feet_l, feet_r}},
      {"spr_body_bracos_deal3", {-5, -76}, {shoulder_l, shoulder_r}},
      {"spr_body_foto3", {0, 0}, {head, torso, feet_l, feet_r}},
      {"spr_body_bracos_foto3", {0, 0}, {shoulder_l, shoulder_r}},
  };
  Harness h;
  for (const Cover& c : cases) {
    ASSERT_TRUE(sprite_exists(c.strip)) << c.strip;
    for (int f = 0; f < sprite_get_number(c.strip); ++f)
      for (Pt p : c.points)
        EXPECT_GT(strip_alpha_at(c.strip, f, p.x - c.part_offset.x, p.y - c.part_offset.y), 200)
            << c.strip << " frame " << f << " at " << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace velmora::test
