// The wardrobe's art: every key of every catalogue and every accessory has
// its own painted image that lands on the rig, the tintable ones in light
// natural colours that the palette tints true.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "avatar/catalogue.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "avatar/wardrobe/wardrobe_art.h"
#include "platform/ini.h"
#include "platform/recording_renderer.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "startup/seeds.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

namespace {

struct Tinta {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool any() const { return x1 >= 0; }
};

// The inked box of a frame, in its own pixels.
Tinta inked(const Canvas& c) {
  Tinta t;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.alpha_at(x, y) > 0) {
        t.x0 = std::min(t.x0, x);
        t.y0 = std::min(t.y0, y);
        t.x1 = std::max(t.x1, x);
        t.y1 = std::max(t.y1, y);
      }
  return t;
}

// The ink of an image drawn by its row, in screen pixels from the avatar's
// position: it must lie on the figure (the body spans about x -20..160,
// y 0..340; pets stand beside it, hats rise above it).
void expect_on_the_figure(const std::string& name, const Linha& row) {
  SpriteImage img = sprite_image(name, 0);
  ASSERT_FALSE(img.placeholder) << name;
  Tinta t = inked(*img.image);
  ASSERT_TRUE(t.any()) << name << " paints nothing";
  auto sx = [&](double px) { return row.dx + (px - img.xorig) * row.scale; };
  auto sy = [&](double py) { return row.dy + (py - img.yorig) * row.scale; };
  EXPECT_GE(sx(t.x0), -60) << name;
  EXPECT_LE(sx(t.x1), 210) << name;
  EXPECT_GE(sy(t.y0), -80) << name;
  EXPECT_LE(sy(t.y1), 345) << name;
}

bool same_pixels(const Canvas& a, const Canvas& b) {
  return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

// An item's cloth: the lightest colour that covers a fifth of its light
// pixels (not its outline, nor a shade or a small highlight), multiplied by
// a tint.
struct Rgb {
  int r, g, b;
  int hi() const { return std::max({r, g, b}); }
  int lo() const { return std::min({r, g, b}); }
};
Rgb cloth(const Canvas& img, Color tint = c_white) {
  std::map<std::uint32_t, int> count;
  int light = 0;
  for (std::uint32_t px : img.pixels())
    if ((px >> 24) == 255 && std::max({px & 255, px >> 8 & 255, px >> 16 & 255}) >= 0x90) {
      ++count[px & 0xFFFFFFu];
      ++light;
    }
  auto sum = [](std::uint32_t c) { return (c & 255) + (c >> 8 & 255) + (c >> 16 & 255); };
  std::uint32_t most = 0;
  int n = 0;
  for (auto [c, k] : count)
    if (k > n) std::tie(most, n) = std::pair{c, k};
  for (auto [c, k] : count)
    if (k * 5 >= light && sum(c) > sum(most)) most = c;
  auto mul = [](int a, int b) { return (a * b + 127) / 255; };
  return {mul(int(most & 255), color_r(tint)), mul(int(most >> 8 & 255), color_g(tint)),
          mul(int(most >> 16 & 255), color_b(tint))};
}

double hue(Rgb c) {
  const double d = c.hi() - c.lo();
  if (d <= 0) return 0;
  double h = c.hi() == c.r   ? std::fmod((c.g - c.b) / d, 6.0)
             : c.hi() == c.g ? (c.b - c.r) / d + 2
                             : (c.r - c.g) / d + 4;
  return std::fmod(h * 60 + 360, 360);
}
double hue_gap(double a, double b) {
  double d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

}  // namespace

TEST(Wardrobe, EveryCatalogueKeyHasItsOwnImageOnTheRig) {
  Harness h;
  for (const CatalogoInfo& c : catalogos()) {
    SCOPED_TRACE(c.section);
    // Every key the seed file holds, also those past the loaded size.
    ASSERT_EQ(chaves_com_imagem(c.peca), catalogue_size(c.section));
    ASSERT_GE(chaves_com_imagem(c.peca), c.size);
    const Linha& row = linha_da_peca(c.peca);
    std::vector<std::string> names;
    for (int k = 1; k <= chaves_com_imagem(c.peca); ++k) {
      std::string n = imagem_catalogo(c.peca, k);
      ASSERT_EQ(n, catalogue_entry(c.section, k)->image);
      ASSERT_TRUE(sprite_exists(n)) << n;
      expect_on_the_figure(n, row);
      names.push_back(n);
    }
    for (std::size_t i = 0; i < names.size(); ++i)
      for (std::size_t j = i + 1; j < names.size(); ++j)
        EXPECT_FALSE(
            same_pixels(*sprite_image(names[i], 0).image, *sprite_image(names[j], 0).image))
            << names[i] << " and " << names[j] << " look the same";
  }
}

TEST(Wardrobe, EveryAccessoryHasItsOwnImageAndTheEmptyOnesDrawNothing) {
  Harness h;
  for (bool menina : {false, true}) {
    SCOPED_TRACE(menina ? "menina" : "menino");
    std::vector<std::string> names;
    for (int n = 1; n <= ultimo_acessorio(menina); ++n) {
      std::string name = imagem_acessorio(menina, n);
      ASSERT_TRUE(sprite_exists(name)) << name;
      EXPECT_FALSE(descrever_acessorio(menina, n).empty()) << name;
      auto slot = slot_do_acessorio(menina, n);
      expect_on_the_figure(name, linha_do_slot(menina, slot ? *slot : Slot::mascote));
      names.push_back(name);
    }
    for (std::size_t i = 0; i < names.size(); ++i)
      for (std::size_t j = i + 1; j < names.size(); ++j)
        EXPECT_FALSE(
            same_pixels(*sprite_image(names[i], 0).image, *sprite_image(names[j], 0).image))
            << names[i] << " and " << names[j];
    // The empty slot's image exists (the editor shows it) and is clear.
    std::string empty = imagem_acessorio(menina, 0);
    ASSERT_TRUE(sprite_exists(empty));
    SpriteImage img = sprite_image(empty, 0);
    EXPECT_FALSE(img.placeholder);
    EXPECT_FALSE(inked(*img.image).any());
  }
  EXPECT_EQ(ultimo_acessorio(false), 25);
  EXPECT_EQ(ultimo_acessorio(true), 28);
}

// The chest stretches every image to its box: ink on a picture's outer
// pixels means the item was cut flat there.
TEST(Wardrobe, NoHairFacePartOrAccessoryIsCutAtItsPicturesEdge) {
  Harness h;
  std::vector<std::string> names;
  // The clothes are not held to it here: their hems and soles end at the picture.
  const std::set<Peca> roupas = {Peca::camisa,   Peca::calca,   Peca::sapato,
                                 Peca::camisa_m, Peca::calca_m, Peca::sapato_m};
  for (const CatalogoInfo& c : catalogos())
    if (!roupas.count(c.peca))
      for (int k = 1; k <= chaves_com_imagem(c.peca); ++k)
        names.push_back(imagem_catalogo(c.peca, k));
  for (bool menina : {false, true})
    for (int n = 1; n <= ultimo_acessorio(menina); ++n)
      names.push_back(imagem_acessorio(menina, n));
  for (const std::string& n : names) {
    const Canvas& c = *sprite_image(n, 0).image;
    int cut = 0;
    for (int y = 0; y < c.height(); ++y)
      cut += (c.alpha_at(0, y) > 64) + (c.alpha_at(c.width() - 1, y) > 64);
    for (int x = 0; x < c.width(); ++x)
      cut += (c.alpha_at(x, 0) > 64) + (c.alpha_at(x, c.height() - 1) > 64);
    EXPECT_EQ(cut, 0) << n << " is cut at its edge";
  }
}

// The palette multiplies an image and position 0 leaves it as painted: a
// tinted part is painted in light colours of low saturation, so that
// untinted it reads as cloth and every palette colour still tints it true
// (a saturated or dark base turns red, blue or yellow muddy).
TEST(Wardrobe, TintedPartsAreLightNaturalColoursThatEveryPaletteColourTintsTrue) {
  Harness h;
  std::map<Peca, bool> tinted;
  for (bool menina : {false, true})
    for (const Linha& l : linhas(menina, Ordem::jogador))
      if (l.fonte == Fonte::peca) tinted[l.peca] = l.campo_cor >= 0;
  ASSERT_EQ(tinted.size(), std::size_t(kPecas));
  std::vector<Color> palette;
  for (std::size_t i = 0; i < G().gCores.size(); ++i) palette.push_back(*cor_da_paleta(int(i)));
  ASSERT_EQ(palette.size(), 12u);
  bool colour_in_faces = false;
  for (const CatalogoInfo& c : catalogos())
    for (int k = 1; k <= chaves_com_imagem(c.peca); ++k) {
      std::string n = imagem_catalogo(c.peca, k);
      SCOPED_TRACE(n);
      for (int f = 0; f < sprite_get_number(n); ++f) {
        const Canvas& img = *sprite_image(n, f).image;
        bool coloured = false, loud = false;
        for (std::uint32_t px : img.pixels()) {
          if ((px >> 24) == 0) continue;
          Rgb v{int(px & 255), int(px >> 8 & 255), int(px >> 16 & 255)};
          coloured = coloured || v.hi() - v.lo() > 6;
          loud = loud || v.hi() - v.lo() > v.hi() / 5 + 6;
        }
        if (!tinted[c.peca]) {
          colour_in_faces = colour_in_faces || coloured;
          continue;
        }
        EXPECT_FALSE(loud) << "frame " << f << " has a saturated colour";
        if (f > 0) continue;
        const Rgb base = cloth(img);
        EXPECT_GE(base.lo(), 0xA0) << "the cloth is dark";
        for (Color p : palette) {
          const Rgb pc{color_r(p), color_g(p), color_b(p)}, t = cloth(img, p);
          SCOPED_TRACE(::testing::Message() << "tint " << pc.r << "," << pc.g << "," << pc.b);
          if (pc.hi() == pc.lo()) {
            // Black, grey and white stay neutral (white leaves the cloth as it is).
            if (pc.hi() < 255) {
              EXPECT_LE(t.hi() - t.lo(), t.hi() / 8 + 2);
            }
          } else {
            EXPECT_LE(hue_gap(hue(t), hue(pc)), 10.0);
          }
        }
      }
    }
  EXPECT_TRUE(colour_in_faces);
}

// A fresh save wears the first key of every catalogue at palette position
// 0: on the menu that outfit must read as clothes and hair, not as white paper.
TEST(Wardrobe, AFreshSavesOutfitOnTheMenuIsInLightNaturalColoursNotWhite) {
  for (const std::string sexo : {"menino", "menina"}) {
    SCOPED_TRACE(sexo);
    Harness h;
    h.run_until_room("menu");
    ini_open(kSaveFile);
    ini_write_string("personagem", "1", sexo);
    ini_close();
    // The first start shows "loading" for six seconds, then the avatar.
    h.enter("menu", 200);
    std::vector<std::string> parts = {"spr_camisa", "spr_calca", "spr_sapato"};
    if (sexo == "menino")
      parts.push_back("spr_cabelo_b");
    else
      parts.insert(parts.end(), {"spr_cabelo_f", "spr_cabelo_t"});
    for (const std::string& part : parts) {
      SCOPED_TRACE(part);
      const DrawCall* call = nullptr;
      for (const DrawCall& c : h.renderer.calls)
        if (c.op == "sprite" && c.name.rfind(part, 0) == 0) call = &c;
      ASSERT_NE(call, nullptr) << "not drawn on the menu";
      EXPECT_EQ(call->name.back(), '1') << call->name;
      const Rgb v = cloth(*sprite_image(call->name, call->frame).image, call->color);
      EXPECT_GE(v.lo(), 0xB0) << "dark";
      EXPECT_GE(v.hi() - v.lo(), 12) << "white or grey: " << v.r << "," << v.g << "," << v.b;
    }
  }
}

TEST(Wardrobe, RecipesRiseWithThePriceAndTheFirstKeyIsPlain) {
  for (const CatalogoInfo& c : catalogos()) {
    SCOPED_TRACE(c.section);
    Receita first = receita(c.peca, 1);
    EXPECT_EQ(first.corte, 0);
    EXPECT_EQ(first.padrao, 0);
    EXPECT_EQ(first.acabamento, 0);
    int last_price = -1, last_finish = -1;
    for (int k = 1; k <= chaves_com_imagem(c.peca); ++k) {
      int price = catalogue_entry(c.section, k)->price;
      Receita r = receita(c.peca, k);
      if (price > last_price) {
        EXPECT_GE(r.acabamento, last_finish) << "key " << k;
      }
      EXPECT_EQ(r.acabamento == 0, price == 0) << "key " << k;
      last_price = price;
      last_finish = r.acabamento;
      // Worked out from the key alone.
      EXPECT_EQ(receita(c.peca, k).semente, r.semente);
    }
    // The dearest keys are the most elaborate of their catalogue.
    EXPECT_GE(last_finish, 3);
  }
}
