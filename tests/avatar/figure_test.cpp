// The figure's body and clothes in every pose: nothing is cut at the edge of
// its picture, nothing sits on the neck that the body does not wear, and a
// closed helmet hides the girl's back hair down to the shoulders.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "avatar/catalogue.h"
#include "avatar/figure_kit.h"
#include "avatar/layers.h"
#include "avatar/wardrobe/wardrobe_art.h"
#include "platform/canvas.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "startup/seeds.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

namespace {

// The first inked pixel on the picture's border, or "" when the border is clear.
std::string inked_border(const Canvas& c) {
  auto at = [&](int x, int y) {
    return c.alpha_at(x, y) > 8 ? "(" + std::to_string(x) + ", " + std::to_string(y) + ")" : "";
  };
  for (int x = 0; x < c.width(); ++x)
    for (int y : {0, c.height() - 1})
      if (auto s = at(x, y); !s.empty()) return s;
  for (int y = 0; y < c.height(); ++y)
    for (int x : {0, c.width() - 1})
      if (auto s = at(x, y); !s.empty()) return s;
  return "";
}

// The alpha of an image drawn by its row at a point of the figure (screen
// pixels from the avatar's position).
int alpha_on_figure(const SpriteImage& img, const Linha& row, double fx, double fy) {
  int px = int(std::floor((fx - row.dx) / row.scale + img.xorig));
  int py = int(std::floor((fy - row.dy) / row.scale + img.yorig));
  if (px < 0 || py < 0 || px >= img.image->width() || py >= img.image->height()) return 0;
  return img.image->alpha_at(px, py);
}

}  // namespace

// A sleeve on a raised arm once ran off the top of the shirt's picture and
// showed as a flat-topped block beside the face.
TEST(Figure, NoPoseOfTheBodyOrOfAShirtIsCutAtItsPicturesEdge) {
  Harness h;
  struct Case {
    std::string name;
    int frames;
  };
  std::vector<Case> cases;
  for (int t = 1; t <= 6; ++t) cases.push_back({"spr_corpo" + std::to_string(t), 6});
  for (Peca p : {Peca::camisa, Peca::camisa_m})
    for (int k = 1; k <= chaves_com_imagem(p); ++k) cases.push_back({imagem_catalogo(p, k), 6});
  for (const Case& c : cases) {
    ASSERT_EQ(sprite_get_number(c.name), c.frames) << c.name;
    for (int f = 0; f < c.frames; ++f) {
      SpriteImage img = sprite_image(c.name, f);
      ASSERT_FALSE(img.placeholder) << c.name;
      EXPECT_EQ(inked_border(*img.image), "")
          << c.name << " pose " << f << " is cut at its edge, at " << inked_border(*img.image);
    }
  }
}

// A round neck drawn as a whole ring put its upper half on the skin of the
// neck, a choker on every girl.
TEST(Figure, NoShirtPaintsOnTheNeckAboveItsNeckline) {
  Harness h;
  for (Peca p : {Peca::camisa, Peca::camisa_m}) {
    const Linha& row = linha_da_peca(p);
    for (int k = 1; k <= chaves_com_imagem(p); ++k) {
      // A hoodie's hood lies round the neck.
      if (descrever(p, k).rfind("moletom", 0) == 0) continue;
      const std::string n = imagem_catalogo(p, k);
      for (int pose = 0; pose < 6; ++pose) {
        SpriteImage img = sprite_image(n, pose);
        for (double x : {64.0, 70.0, 76.0})
          for (double y : {136.0, 139.0, 141.0})
            EXPECT_EQ(alpha_on_figure(img, row, x, y + ombros_na_pose(pose)), 0)
                << n << " (" << descrever(p, k) << ") pose " << pose << " paints the neck at (" << x
                << ", " << y << ")";
      }
    }
  }
}

// The girl's back hair is drawn under every costume set; beside a closed
// helmet it showed from the helmet's middle down, as if through it. Each
// such set now covers it from the ears to the shoulders, as wide as the
// shoulders; ponytails, bunches and a wide volume hang out beside it.
TEST(Figure, AClosedHelmetHidesTheBackHairFromTheEarsToTheShoulders) {
  Harness h;
  const Linha& hair = linha_da_peca(Peca::cabelo_tras_m);
  Linha body{"corpo", Fonte::corpo};
  body.scale = 0.46;
  const SpriteImage skin = sprite_image("spr_corpo1", 0);
  for (const char* id : {"bremil", "punel", "gremido", "voltrac"}) {
    const CostumeSeed* seed = costume_seed(id);
    ASSERT_NE(seed, nullptr) << id;
    Linha suit{"traje", Fonte::traje};
    suit.dx = std::stod(seed->x);
    suit.dy = std::stod(seed->y);
    suit.scale = 1;
    const SpriteImage costume = sprite_image(seed->image, 0);
    ASSERT_FALSE(costume.placeholder) << id;
    for (int k = 1; k <= chaves_com_imagem(Peca::cabelo_tras_m); ++k) {
      const std::string cut = descrever(Peca::cabelo_tras_m, k);
      bool beside = false;
      for (const char* c : {"rabo", "marias", "volume", "coquinhos", "puffs"})
        beside = beside || cut.rfind(c, 0) == 0;
      if (beside) continue;
      const std::string n = imagem_catalogo(Peca::cabelo_tras_m, k);
      const SpriteImage img = sprite_image(n, 0);
      std::string shows;
      for (double y = 80; y <= 146 && shows.empty(); y += 2)
        for (double x = 0; x <= 140 && shows.empty(); x += 2)
          if (alpha_on_figure(img, hair, x, y) > 128 &&
              alpha_on_figure(costume, suit, x, y) < 200 && alpha_on_figure(skin, body, x, y) < 200)
            shows = "(" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ")";
      EXPECT_EQ(shows, "") << n << " (" << cut << ") shows beside " << id;
    }
  }
}
