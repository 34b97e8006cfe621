// The avatar drawn in the real rooms: its layer rows, the costume sets, the
// opponent's copy, the reactions and the costume panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "avatar/catalogue.h"
#include "avatar/contact_sheet.h"
#include "avatar/costume.h"
#include "avatar/costume_panel.h"
#include "avatar/editor.h"
#include "avatar/figure_kit.h"
#include "avatar/personagem.h"
#include "avatar/record.h"
#include "platform/ini.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/seeds.h"
#include "tests/support/board.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

namespace {

// One recorded image. The offsets are in screen pixels from the figure's own position, and scale
// is taken from the horizontal scale alone.
struct Row {
  std::string sprite;
  double dx, dy, scale;
};

// Tells avatar images from the rest of the room by the start of their names. spr_cabelo also takes
// in the girl's front and back hair, whose names go on with _f and _t.
bool avatar_image(const std::string& n) {
  for (const char* p :
       {"spr_corpo", "spr_cabelo", "spr_sobrancelha", "spr_olho", "spr_boca", "spr_camisa",
        "spr_calca", "spr_sapato", "spr_cilios", "spr_acessorio", "spr_traje"})
    if (n.rfind(p, 0) == 0) return true;
  return false;
}

// The avatar's images of the last frame, relative to where its figure stands.
std::vector<Row> drawn(Harness& h, const AvatarBase& e) {
  // Taking the figure's position away makes the offsets comparable between rooms. The recording
  // does not say who drew an image, so with two avatars in the room the list holds the images of
  // both, and only the offsets depend on which one is passed.
  const Figura f = e.figura();
  std::vector<Row> out;
  for (const DrawCall& c : h.renderer.calls)
    if (c.op == "sprite" && avatar_image(c.name))
      out.push_back({c.name, c.x - f.x, c.y - f.y, c.xscale});
  return out;
}

std::vector<std::string> names(const std::vector<Row>& rows) {
  std::vector<std::string> n;
  for (auto& r : rows) n.push_back(r.sprite);
  return n;
}

bool has(const std::vector<Row>& rows, const std::string& prefix) {
  for (auto& r : rows)
    if (r.sprite.rfind(prefix, 0) == 0) return true;
  return false;
}

// Index of the first row whose name starts with the prefix, or -1 when none does. As rows are in
// drawing order, a higher index lies on top; callers must rule out -1 before using it as an index
// or comparing it.
int position(const std::vector<Row>& rows, const std::string& prefix) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].sprite.rfind(prefix, 0) == 0) return int(i);
  return -1;
}

// Catalogue and accessory images the kit does not paint yet get a small
// picture, so that which rows are drawn shows in the recording.
void stub_unpainted_items() {
  // An image that already exists is left alone, so painted art stays in use. The fill is plain
  // white, and the tint is read from the recorded call, not from these pixels.
  auto stub = [](const std::string& n) {
    if (!sprite_exists(n))
      sprite_register(n, 4, 4, 1, 0, 0, [](Canvas& c, int) { c.fill(solid(c_white)); });
  };
  for (const CatalogoInfo& c : catalogos())
    for (int k = 1; k <= c.size; ++k) stub(imagem_catalogo(c.peca, k));
  for (int n = 1; n <= 28; ++n) {
    stub(imagem_acessorio(false, n));
    stub(imagem_acessorio(true, n));
  }
}

// Stores the sex and the record under the section that fits it; any sex but menino goes to the
// girl's section. The global is set as well, so memory and save agree until enter_letter_room
// reads the sex back from the file.
void save_outfit(const std::string& sexo, const std::string& record) {
  ini_open(kSaveFile);
  ini_write_string("personagem", "1", sexo);
  ini_write_string(sexo == "menino" ? "salvo" : "salvo_m", "1", record);
  ini_close();
  G().gPersonagemSexo = sexo;
}

// The letter room of a classic game with the player's avatar at (1085, 266).
obj_personagem* enter_letter_room(Harness& h) {
  // Passing through the menu makes the letter room start anew, even when a test that loops over
  // both sexes is already standing in it. The avatar belongs to the room, so a pointer from an
  // earlier call must not be used after this one. The result can be null, which callers check.
  h.enter("menu", 2);
  G().gPersonagemSexo = h.read_ini(kSaveFile, "personagem", "1", "menino");
  G().gModoJogo = "classico";
  G().gJogadores = 1;
  test::put_board({"CASA", "PORTA", "JANELA"});
  h.enter("responder_offline", 2);
  return instance_find<obj_personagem>();
}

}  // namespace

TEST(AvatarRenderer, AFreshBoyDrawsHisRowsInOrderAtTheirOffsetsUntinted) {
  Harness h;
  h.run_until_room("menu");
  obj_personagem* p = enter_letter_room(h);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 1085);
  EXPECT_EQ(p->y, 266);
  std::vector<Row> rows = drawn(h, *p);
  // The rows run from back to front, the body first and the hair last. Each record field is 0, so
  // each garment is number 1 of its catalogue, and the empty accessory slots add no row.
  const std::vector<Row> want = {
      {"spr_corpo1", 0, 0, 0.46},         {"spr_boca_b1", 54, 117, 0.46},
      {"spr_sobrancelha1", 33, 53, 0.46}, {"spr_olho_b1", 40, 64, 0.46},
      {"spr_calca_b1", 59, 223, 0.46},    {"spr_sapato_b1", 39, 273, 0.46},
      {"spr_camisa_b1", 54, 157, 0.46},   {"spr_cabelo_b1", -15, -25, 0.46}};
  // Comparing the names first, with a check that stops the test, also proves that both lists have
  // the same length, so the loop below can index them together.
  ASSERT_EQ(names(rows), names(want));
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].sprite);
    EXPECT_DOUBLE_EQ(rows[i].dx, want[i].dx);
    EXPECT_DOUBLE_EQ(rows[i].dy, want[i].dy);
    EXPECT_DOUBLE_EQ(rows[i].scale, want[i].scale);
  }
  for (const DrawCall& c : h.renderer.calls)
    if (c.op == "sprite" && avatar_image(c.name)) {
      EXPECT_EQ(c.color, c_white) << c.name;
    }
  EXPECT_EQ(G().gCorPersonagem, 0);
}

TEST(AvatarRenderer, TheBoysThirteenRowsAndTheGirlsFifteen) {
  Harness h;
  h.run_until_room("menu");
  stub_unpainted_items();
  struct Case {
    std::string sexo, record;
    std::vector<Row> want;
  };
  // The fields hold different numbers so that a mix-up between two parts shows. Clothing fields
  // gain 1 in the image name, accessory fields do not: the boy's hair 1 is spr_cabelo_b2, but his
  // first accessory 1 is spr_acessorio_b1. Drawing order is not slot order: accessory 17, from the
  // fourth slot, comes before those of the first three on both sexes.
  const Case cases[] = {
      {"menino",
       "1|2|3|4|5|6|7|1|6|11|17|21|2|2|4|8|11",
       {{"spr_corpo3", 0, 0, 0.46},
        {"spr_boca_b5", 54, 117, 0.46},
        {"spr_sobrancelha3", 33, 53, 0.46},
        {"spr_olho_b4", 40, 64, 0.46},
        {"spr_calca_b7", 59, 223, 0.46},
        {"spr_sapato_b8", 39, 273, 0.46},
        {"spr_camisa_b6", 54, 157, 0.46},
        {"spr_cabelo_b2", -15, -25, 0.46},
        {"spr_acessorio_b17", 56, 80, 0.46},
        {"spr_acessorio_b1", 20, 64, 0.46},
        {"spr_acessorio_b6", 4, -33, 0.46},
        {"spr_acessorio_b11", 8, -29, 0.46},
        {"spr_acessorio_b21", 88, 197, 0.46}}},
      {"menina",
       "1|2|3|4|0|5|6|7|8|1|6|11|17|22|4|0|2|4|8|11",
       {{"spr_cabelo_t3", -18, 3, 0.38},
        {"spr_corpo5", 0, 0, 0.46},
        {"spr_calca_f8", 60, 229, 0.48},
        {"spr_camisa_f7", 66, 158, 0.46},
        {"spr_sapato_f9", 37, 280, 0.49},
        {"spr_boca_f6", 77, 124, 0.46},
        {"spr_sobrancelha_f5", 34, 64, 0.5},
        {"spr_cilios_f4", 29, 71, 0.46},
        {"spr_olho_f1", 49, 83, 0.45},
        {"spr_cabelo_f2", 13, -13, 0.46},
        {"spr_acessorio_f17", 20, 72, 0.46},
        {"spr_acessorio_f1", 20, 71, 0.46},
        {"spr_acessorio_f22", 20, 73, 0.46},
        {"spr_acessorio_f6", 17, 76, 0.46},
        {"spr_acessorio_f11", 21, 75, 0.46}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sexo);
    save_outfit(c.sexo, c.record);
    obj_personagem* p = enter_letter_room(h);
    ASSERT_NE(p, nullptr);
    std::vector<Row> rows = drawn(h, *p);
    ASSERT_EQ(names(rows), names(c.want));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(c.want[i].sprite);
      EXPECT_DOUBLE_EQ(rows[i].dx, c.want[i].dx);
      EXPECT_DOUBLE_EQ(rows[i].dy, c.want[i].dy);
      EXPECT_DOUBLE_EQ(rows[i].scale, c.want[i].scale);
    }
  }
  // The colour fields tint hair and clothes only: yellow, red, blue, green.
  auto tint = [&](const std::string& n) {
    // The loop ended with the girl, so the last frame holds her images. Color(1) stands for an
    // image that was not drawn; it equals none of the expected colours, so a missing row fails the
    // check.
    for (const DrawCall& c : h.renderer.calls)
      if (c.name == n) return c.color;
    return Color(1);
  };
  // Her colour fields are 0, 2, 4, 8 and 11, for front hair, back hair, shirt, trousers and shoes
  // in that order. Front and back hair are tinted apart, which is why one is yellow and the other
  // stays white.
  EXPECT_EQ(tint("spr_cabelo_t3"), make_color_rgb(255, 255, 0));
  EXPECT_EQ(tint("spr_camisa_f7"), make_color_rgb(255, 0, 0));
  EXPECT_EQ(tint("spr_calca_f8"), make_color_rgb(0, 0, 255));
  EXPECT_EQ(tint("spr_sapato_f9"), make_color_rgb(0, 128, 0));
  EXPECT_EQ(tint("spr_cabelo_f2"), c_white);
  EXPECT_EQ(tint("spr_olho_f1"), c_white);
}

TEST(AvatarRenderer, EachCostumeSetHidesWhatItCoversOnBothSexes) {
  Harness h;
  h.run_until_room("menu");
  for (const char* sexo : {"menino", "menina"}) {
    // With a record of zeros the figure wears the first item of each catalogue and no accessory,
    // so a garment that is absent below was hidden by the costume.
    save_outfit(sexo, record_zeros(std::string(sexo) == "menina"));
    obj_personagem* p = enter_letter_room(h);
    ASSERT_NE(p, nullptr);
    bool girl = std::string(sexo) == "menina";
    for (const Conjunto& set : conjuntos()) {
      SCOPED_TRACE(std::string(sexo) + " " + set.id);
      ativar_traje(set.id);
      h.step(1);  // an avatar already standing shows the change at its next frame
      std::vector<Row> rows = drawn(h, *p);
      const CostumeSeed* seed = costume_seed(set.id);
      ASSERT_NE(seed, nullptr);
      int costume = position(rows, "spr_traje_");
      // The position is used as an index from here on, so a costume that was not drawn must stop
      // the test at this point.
      ASSERT_GE(costume, 0);
      EXPECT_EQ(rows[std::size_t(costume)].sprite, seed->image);
      EXPECT_DOUBLE_EQ(rows[std::size_t(costume)].dx, std::stod(seed->x));
      EXPECT_DOUBLE_EQ(rows[std::size_t(costume)].dy, std::stod(seed->y));
      EXPECT_DOUBLE_EQ(rows[std::size_t(costume)].scale, 1);
      for (const char* clothes : {"spr_camisa", "spr_calca", "spr_sapato"})
        EXPECT_FALSE(has(rows, clothes)) << clothes;
      // olhos and cabelo say that the part stays visible under the set, not that the set covers
      // it. The girl's eyelashes follow her eyes, and the mouth shows with each set.
      EXPECT_EQ(has(rows, girl ? "spr_olho_f" : "spr_olho_b"), set.olhos);
      if (girl) {
        EXPECT_EQ(has(rows, "spr_cilios_f"), set.olhos);
      }
      EXPECT_EQ(has(rows, girl ? "spr_cabelo_f" : "spr_cabelo_b"), set.cabelo);
      EXPECT_TRUE(has(rows, girl ? "spr_boca_f" : "spr_boca_b"));
      if (girl) {
        // Back hair under the body under the costume, the face over it.
        EXPECT_EQ(rows[0].sprite, "spr_cabelo_t1");
        EXPECT_EQ(rows[1].sprite, "spr_corpo1");
        EXPECT_EQ(costume, 2);
        EXPECT_GT(position(rows, "spr_boca_f"), costume);
      } else {
        // The boy's face comes before the costume, his hair after it.
        EXPECT_LT(position(rows, "spr_sobrancelha"), costume);
        // When the set hides the hair its position is -1, which would fail the comparison, so the
        // order is checked only for sets that leave it visible.
        if (set.cabelo) {
          EXPECT_GT(position(rows, "spr_cabelo_b"), costume);
        }
      }
    }
    // Taking the set off must bring the clothes back at the next frame on the same avatar. It also
    // leaves no costume on for the other sex's turn.
    desativar_traje();
    h.step(1);
    EXPECT_TRUE(has(drawn(h, *p), girl ? "spr_camisa_f1" : "spr_camisa_b1"));
  }
}

namespace {
// Every avatar image of the last frame with its place, scale and tint.
std::vector<std::string> avatar_calls(Harness& h) {
  // Unlike drawn, this keeps screen positions as they are, because both runs of a comparison stand
  // in the same room. Text lines let two whole frames be compared at once and print readably on a
  // mismatch; numbers are rounded to six decimals.
  std::vector<std::string> out;
  for (const DrawCall& c : h.renderer.calls)
    if (c.op == "sprite" && avatar_image(c.name))
      out.push_back(c.name + " " + std::to_string(c.x) + " " + std::to_string(c.y) + " " +
                    std::to_string(c.xscale) + " " + std::to_string(c.color));
  return out;
}

// A hostile record and the record it must draw as: each bad field its seed 0,
// the missing ones 0 too.
struct Hostile {
  // One damaged record and the complete record that must look the same. as has a value for each
  // field, so it can be drawn without any mending.
  const char* sexo;
  const char* record;
  const char* as;
};
// The cases cover letters in each field, values just past each field's range, odd spellings such
// as 1e3, 0x2 and +4, and records cut short. In the row that starts 21|10|14, hair 21 is one above
// the last index 20, and accessory 6 belongs to the second slot, not the first.
const Hostile kHostile[] = {
    {"menino", "a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q", "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"},
    {"menino", "21|10|14|12|31|29|20|6|11|17|21|26|6|12|12|12|12",
     "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"},
    {"menino", "-1|99999999999|1e3|0x2|+4|5 |4|3|9|13|18|22|2|7|x|2|1",
     "0|0|0|0|0|0|4|3|9|13|18|22|2|7|0|2|1"},
    {"menino", "4|2|1", "4|2|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0"},
    {"menino", "x|999|13|2|0|0|0|0|0|0|0|0|0|a|0|0", "0|0|13|2|0|0|0|0|0|0|0|0|0|0|0|0|0"},
    {"menina", "a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t",
     "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"},
    {"menina", "8|24|8|10|4|26|41|26|30|6|11|17|22|29|6|12|12|12|12|12",
     "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"},
    {"menina", "2|5|1", "2|5|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"},
};

// What a record shows on the menu and then in the dress-up screen: the menu
// avatar's images, and the editor's images, parts, colours, slots and body.
struct Seen {
  std::vector<std::string> menu, editor;
};
// Each call runs its own harness, so the two runs being compared share no state. If the editor
// cannot be reached, the editor list comes back empty; two such runs would compare equal, so the
// caller has to check that the list is not empty.
Seen seen_with(const char* sexo, const char* record) {
  Seen out;
  Harness h;
  h.run_until_room("menu");
  stub_unpainted_items();
  save_outfit(sexo, record);
  G().gPrimeiraVez = 0;
  h.enter("menu", 3);
  // This tap is made only if that entity stands on the menu; the frames after it let the menu
  // settle before its images are recorded.
  if (h.tap_entity("obj_rate_nao")) h.step(20);
  out.menu = avatar_calls(h);
  if (!h.tap_entity("obj_box_personagem")) return out;
  if (!h.run_until_room(
          std::string(sexo) == "menino" ? rooms::personagem : rooms::personagem_feminino, 30))
    return out;
  h.step(2);
  out.editor = avatar_calls(h);
  for (auto* e : h.runtime().all<ParteRoupa>())
    out.editor.push_back(std::string(e->kind()) + " " + std::to_string(e->index) + " " +
                         std::to_string(e->indexCor));
  for (auto* e : h.runtime().all<SlotAcessorio>())
    out.editor.push_back(std::string(e->kind()) + " " + std::to_string(e->index));
  // The body goes in last on purpose: the caller looks for it at the end of the list.
  if (auto* b = instance_find<obj_corpo>()) out.editor.push_back(b->sprite_index);
  return out;
}
}  // namespace

// A damaged outfit record never takes the avatar away: on the menu and in the
// dress-up screen the whole figure shows as the mended record.
TEST(AvatarRenderer, AHostileRecordShowsTheWholeAvatarOnTheMenuAndInTheDressUpScreen) {
  for (const Hostile& c : kHostile) {
    SCOPED_TRACE(c.record);
    Seen got = seen_with(c.sexo, c.record), want = seen_with(c.sexo, c.as);
    EXPECT_EQ(got.menu, want.menu);
    EXPECT_EQ(got.editor, want.editor);
    // Equal runs alone would also pass if both figures lacked the same part, so the menu's image
    // names are joined and searched for each part of a whole figure.
    std::string all;
    for (const std::string& s : got.menu) all += s.substr(0, s.find(' ')) + " ";
    for (const char* part : {"spr_corpo", "spr_cabelo", "spr_olho", "spr_boca", "spr_camisa",
                             "spr_calca", "spr_sapato", "spr_sobrancelha"})
      EXPECT_NE(all.find(part), std::string::npos) << part << " in " << all;
    ASSERT_FALSE(got.editor.empty());
    EXPECT_EQ(got.editor.back().rfind("spr_corpo", 0), 0u) << got.editor.back();
  }
  // An empty record still resolves nothing: the lists keep what they held.
  Harness h;
  h.run_until_room("menu");
  save_outfit("menino", "");
  G().gMeninoCabeloAtivoInfo = split_record("spr_cabelo_b7|0");
  G().gPrimeiraVez = 0;
  h.enter("menu", 3);
  // Had the empty record been mended like a short one, the hair would now be spr_cabelo_b1.
  EXPECT_EQ(G().gMeninoCabeloAtivoInfo.str(0), "spr_cabelo_b7");
}

TEST(AvatarRenderer, TheOpponentIsDrawnFromItsOwnRecordAndSex) {
  Harness h;
  h.run_until_room("menu");
  G().gModoJogo = "ia";
  G().gJogadores = 2;
  // The opponent's line is a girl's record of 20 fields with the sex added at the end. It has to
  // be in place before the room is entered. Back hair 2 becomes spr_cabelo_t3, mouth 3 becomes
  // spr_boca_f4, and body 4 becomes spr_corpo5.
  G().gPersonagemAdversarioLinha = "1|2|0|0|0|3|0|0|0|0|0|0|0|0|4|0|0|0|0|0|menina";
  h.enter("jogo_online", 2);
  auto* adv = instance_find<obj_personagem_adversario>();
  ASSERT_NE(adv, nullptr);
  EXPECT_EQ(G().gPersonagemSexoAdversario, "menina");
  EXPECT_EQ(G().gCorPersonagemAdv, 4);
  EXPECT_EQ(adv->sprite_index, "spr_corpo5");
  EXPECT_EQ(adv->image_xscale, 0.46);
  EXPECT_EQ(G().gMeninaCabeloAtivaTAdv.str(0), "spr_cabelo_t3");
  EXPECT_EQ(G().gMeninaBocaAtivaAdv.str(0), "spr_boca_f4");
  EXPECT_GT(adv->alarm[obj_personagem_adversario::kDecidirProvocacao], 0);
  // The player's avatar stands there too, with the player's own outfit.
  auto* me = instance_find<obj_personagem>();
  ASSERT_NE(me, nullptr);
  // The boy's hair can only come from the player, as the opponent is a girl. The next line
  // searches the images of both avatars: her back hair is number 3, so number 1 must not appear
  // anywhere.
  EXPECT_TRUE(has(drawn(h, *me), "spr_cabelo_b1"));
  EXPECT_TRUE(has(drawn(h, *adv), "spr_cabelo_t1") == false);
}

TEST(AvatarRenderer, ReactionsPlayAFewFramesAndReturnToStanding) {
  Harness h;
  h.run_until_room("menu");
  auto* p = instance_find<obj_personagem>();
  ASSERT_NE(p, nullptr);
  // The menu's avatar waves 5 frames after it appears.
  h.step(8);
  // Eight frames are enough to pass the start of the wave and still be inside it; 40 more carry it
  // past its end.
  EXPECT_EQ(p->reacao(), Reacao::aceno);
  h.step(40);
  EXPECT_EQ(p->reacao(), Reacao::nenhuma);
  EXPECT_GT(p->alarm[obj_personagem::kMenu], 0);  // and again later
  p->comemorar(5);
  h.step(12);
  EXPECT_EQ(p->reacao(), Reacao::vitoria);
  // Screen y grows downwards, so a negative offset lifts the figure in victory and a positive one
  // lowers it in defeat. Both must return to 0 along with the standing pose.
  EXPECT_LT(p->draw_dy(), 0);
  EXPECT_TRUE(p->image_index == 1 || p->image_index == 2);
  h.step(40);
  EXPECT_EQ(p->reacao(), Reacao::nenhuma);
  EXPECT_EQ(p->draw_dy(), 0);
  EXPECT_EQ(p->image_index, 0);
  p->lamentar(1);
  h.step(10);
  EXPECT_EQ(p->reacao(), Reacao::derrota);
  EXPECT_EQ(p->image_index, 3);
  EXPECT_GT(p->draw_dy(), 0);
}

TEST(AvatarCostumePanel, ATileWearsItsSetASecondTapTakesItOffAndTheSetSurvivesARestart) {
  std::string dir = velmora::test::make_temp_dir();
  Harness::Options o;
  o.data_dir = dir;
  // The checks inside this lambda return from the lambda only, not from the test, so a failure
  // here is recorded and the caller carries on.
  auto open_panel = [](Harness& h) {
    h.enter("personagem", 2);
    ASSERT_TRUE(h.tap_entity("obj_conjuntos"));
    h.step(12);
    ASSERT_EQ(instance_number<obj_conjuntos_pai>(), 9u);
  };
  // Finds a tile by its set's id. The tiles are destroyed when the panel closes, so a tile has to
  // be looked up again each time the panel is opened. The return type is spelled out because the
  // two returns differ in type.
  auto tile = [](const std::string& id) -> obj_conjuntos_pai* {
    for (auto* t : rt().all<obj_conjuntos_pai>())
      if (t->idConjunto == id) return t;
    return nullptr;
  };
  {
    Harness h(o);
    h.run_until_room("menu");
    open_panel(h);
    EXPECT_FALSE(instance_exists<obj_conjunto_escolhido>());
    obj_conjuntos_pai* t = tile("lotavi");
    ASSERT_NE(t, nullptr);
    h.tap(t->x + 60, t->y + 100);
    EXPECT_EQ(G().gTrajeAtivo, "lotavi");
    EXPECT_EQ(h.read_ini(kSaveFile, "trajes", "ativo"), "lotavi");
    // The tap on a tile also starts closing the panel; reopen it.
    h.step(30);
    EXPECT_FALSE(instance_exists<obj_box_conjuntos>());
    open_panel(h);
    auto* m = instance_find<obj_conjunto_escolhido>();
    ASSERT_NE(m, nullptr);
    // The marker's place is written as a base plus an offset, and the horizontal offset depends on
    // the set: 100 for lotavi, 70 for voltrac.
    EXPECT_EQ(m->x, 755 + 100);
    EXPECT_EQ(m->y, 76 - 5);
    t = tile("voltrac");
    h.tap(t->x + 60, t->y + 100);
    EXPECT_EQ(G().gTrajeAtivo, "voltrac");
    // Choosing another set must move the choice, not add to it, so exactly one marker may remain.
    ASSERT_EQ(instance_number<obj_conjunto_escolhido>(), 1u);
    EXPECT_EQ(instance_find<obj_conjunto_escolhido>()->x, 472 + 70);
  }
  {
    Harness h(o);
    h.run_until_room("menu");
    // The set is worn again from the save before the panel has been opened, and the panel then has
    // to show its marker without a tap.
    EXPECT_EQ(G().gTrajeAtivo, "voltrac");
    open_panel(h);
    ASSERT_TRUE(instance_exists<obj_conjunto_escolhido>());
    obj_conjuntos_pai* t = tile("voltrac");
    h.tap(t->x + 60, t->y + 100);
    EXPECT_EQ(G().gTrajeAtivo, "");
    EXPECT_TRUE(G().gTrajeLista.empty());
    EXPECT_FALSE(instance_exists<obj_conjunto_escolhido>());
    EXPECT_EQ(h.read_ini(kSaveFile, "trajes", "ativo", "x"), "");
    // The panel runs its frames backwards, then goes.
    h.step(6);
    // Closing has an order: after 6 frames the tiles are gone while the box still stands, and the
    // box follows within the next 20.
    EXPECT_FALSE(instance_exists<obj_conjuntos_pai>());
    EXPECT_TRUE(instance_exists<obj_box_conjuntos>());
    h.step(20);
    EXPECT_FALSE(instance_exists<obj_box_conjuntos>());
  }
}

TEST(AvatarArt, EveryImageTheSeedsAndTablesNameIsPainted) {
  Harness h;
  std::vector<std::string> want;
  for (int i = 0; i < 6; ++i) want.push_back(G().gCorpoCores.str(std::size_t(i)));
  for (const CostumeSeed& s : costume_seeds()) want.push_back(s.image);
  // What a fresh save wears, and the first item of every catalogue and slot.
  for (const CatalogoInfo& c : catalogos()) want.push_back(catalogue_entries(c.section)[0].image);
  want.push_back(imagem_acessorio(false, 1));
  want.push_back(imagem_acessorio(true, 1));
  // The panel's picture of a set is found by a name built from the set's id, so a set added to the
  // table without that picture fails here.
  for (const Conjunto& c : conjuntos()) want.push_back("spr_" + std::string(c.id) + "_display");
  for (const char* n : {"spr_personagem_loading", "spr_box_conjuntos", "spr_conjunto_escolhido",
                        "spr_btn_conjuntos"})
    want.push_back(n);
  for (const std::string& n : kit_sprites()) want.push_back(n);
  for (const std::string& n : want) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(sprite_exists(n));
    for (int f = 0; f < sprite_get_number(n); ++f) {
      SpriteImage img = sprite_image(n, f);
      ASSERT_FALSE(img.placeholder);
      bool ink = false;
      // The top eight bits of a pixel are its alpha; one pixel that is not fully clear counts as
      // ink.
      for (std::uint32_t px : img.image->pixels()) ink = ink || (px >> 24) > 0;
      // The empty accessory slot's image is clear on purpose.
      bool empty_slot = n == imagem_acessorio(false, 0) || n == imagem_acessorio(true, 0);
      EXPECT_EQ(ink, !empty_slot) << "frame " << f;
    }
  }
}

TEST(AvatarArt, TheContactSheetCommandWritesItsSheetsWithoutADisplay) {
  // The test creates only the temporary directory, so the command itself has to make folhas and
  // the taunts folder inside it.
  std::string dir = velmora::test::make_temp_dir() + "/folhas";
  std::string cmd =
      std::string(VELMORA_BINARY) + " --headless --contact-sheet " + dir + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (const char* f :
       {"corpos_menino_menina.png", "trajes_menino_menina.png", "cores_da_paleta.png",
        "reacoes_poses.png", "catalogo_camisa_m.png", "cores_cabelo_tras_m.png",
        "com_traje_olho.png", "acessorios_menina.png", "acessorios_com_traje_menino.png",
        "bau_96x70_menino.png", "taunts/mensagens.png", "taunts/trajes.png"}) {
    SCOPED_TRACE(f);
    // file_size throws when the file is missing, so an absent sheet fails the test as surely as
    // one of 1000 bytes or less.
    EXPECT_GT(std::filesystem::file_size(dir + "/" + f), 1000u);
  }
  // Here the option has no directory after it, and the command must report failure through its
  // exit status.
  std::string bad = std::string(VELMORA_BINARY) + " --headless --contact-sheet > /dev/null 2>&1";
  EXPECT_NE(std::system(bad.c_str()), 0);
}

TEST(AvatarRenderer, OnTheMapTheLevelResultStartsAReactionOnce) {
  Harness h;
  h.run_until_room("menu");
  h.enter("mapa");
  struct Case {
    double result;
    int timer;
  };
  for (Case c : {Case{-1, obj_personagem::kDerrota}, Case{1, obj_personagem::kVitoria}}) {
    // The result has to be set before the avatar is created, because creation reads it: -1 starts
    // the defeat timer and 1 the victory timer, each at 15. Creation also puts the result back to
    // 0, so the next avatar does not repeat the reaction.
    G().gLevelResultado = c.result;
    auto* p = instance_create<obj_personagem>(300, 200);
    EXPECT_EQ(p->depth, -99);
    EXPECT_EQ(p->image_xscale, 0.46);
    EXPECT_EQ(p->alarm[c.timer], 15);
    EXPECT_EQ(G().gLevelResultado, 0);
    p->instance_destroy();
  }
  // The map's own copy takes no level result.
  G().gLevelResultado = 1;
  auto* m = instance_create<obj_personagem_mapa>(300, 200);
  EXPECT_EQ(m->depth, -99);
  // An alarm of -1 is not running. The result also stays at 1, so this copy does not use up a
  // reaction meant for the player's avatar.
  EXPECT_EQ(m->alarm[obj_personagem::kVitoria], -1);
  EXPECT_EQ(G().gLevelResultado, 1);
}

TEST(AvatarRenderer, TheLoadingPictureWaitsThenBringsTheActiveSidesAvatar) {
  Harness h;
  h.run_until_room("menu");
  G().gModoJogo = "ia";
  G().gJogadores = 2;
  G().gPersonagemAdversarioLinha = "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|menino";
  h.enter("jogo_online", 2);
  auto* adv = instance_find<obj_personagem_adversario>();
  ASSERT_NE(adv, nullptr);
  // Creating the picture hides the opponent and brings in obj_loading at once; its alarm of 20
  // frames undoes both. The 22 frames stepped below leave two to spare, after which the picture is
  // gone and the opponent shows again.
  auto* l = instance_create<obj_personagem_loading>(600, 200);
  EXPECT_TRUE(adv->escondido);
  EXPECT_TRUE(rt().exists("obj_loading"));
  EXPECT_EQ(l->alarm[obj_personagem_loading::kFim], 20);
  h.step(22);
  EXPECT_FALSE(instance_exists<obj_personagem_loading>());
  EXPECT_FALSE(rt().exists("obj_loading"));
  EXPECT_FALSE(adv->escondido);
}
