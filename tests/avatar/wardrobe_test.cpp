// The wardrobe's art: every key of every catalogue and every accessory has
// its own painted image that lands on the rig, the tintable ones in greys.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "avatar/catalogue.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "avatar/wardrobe/wardrobe_art.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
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

// The palette multiplies an image: a tinted part must be painted in greys
// only, or one of the twelve colours comes out muddy.
TEST(Wardrobe, TintedPartsArePaintedInGreysAndTheFaceInColour) {
  Harness h;
  std::map<Peca, bool> tinted;
  for (bool menina : {false, true})
    for (const Linha& l : linhas(menina, Ordem::jogador))
      if (l.fonte == Fonte::peca) tinted[l.peca] = l.campo_cor >= 0;
  ASSERT_EQ(tinted.size(), std::size_t(kPecas));
  bool colour_in_faces = false;
  for (const CatalogoInfo& c : catalogos())
    for (int k = 1; k <= chaves_com_imagem(c.peca); ++k) {
      std::string n = imagem_catalogo(c.peca, k);
      for (int f = 0; f < sprite_get_number(n); ++f) {
        const Canvas& img = *sprite_image(n, f).image;
        bool coloured = false;
        for (std::uint32_t px : img.pixels()) {
          if ((px >> 24) == 0) continue;
          int r = int(px & 255), g = int(px >> 8 & 255), b = int(px >> 16 & 255);
          if (std::max({r, g, b}) - std::min({r, g, b}) > 6) coloured = true;
        }
        if (tinted[c.peca])
          EXPECT_FALSE(coloured) << n << " frame " << f << " is not grey";
        else
          colour_in_faces = colour_in_faces || coloured;
      }
    }
  EXPECT_TRUE(colour_in_faces);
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
