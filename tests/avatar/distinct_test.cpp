// No two keys of one catalogue paint nearly the same picture. Shapes are
// compared apart from colour: where the ink lies, and where its lines run
// (the ink's rim and every step between two colours inside it). A key that only
// recolours another, or adds a dot or a glint to it, is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "avatar/catalogue.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "avatar/wardrobe/wardrobe_art.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

namespace {

// Below this two keys read as one: a recolour with a few marks added stays
// under it; a new cut, a print or a large emblem goes well over it.
constexpr double kQuaseIgual = 0.27;

// The figure's screen pixels, in cells of 1.5 pixels.
constexpr double kCell = 1.5;
constexpr int kX0 = -90, kY0 = -110, kCols = 240, kRows = 320;

struct Forma {
  std::vector<float> tinta, linhas;  // per cell: the ink's cover, the lines' share
};

// Two neighbours of the ink in clearly different colours meet along a line.
bool passo(std::uint32_t a, std::uint32_t b) {
  for (int s : {0, 8, 16})
    if (std::abs(int(a >> s & 255) - int(b >> s & 255)) > 20) return true;
  return false;
}

std::size_t at(int i, int j) { return std::size_t(j) * kCols + std::size_t(i); }

// What an image paints on the figure when `row` draws it.
Forma forma_de(const Canvas& c, double xorig, double yorig, const Linha& row) {
  Forma f{std::vector<float>(kCols * kRows), std::vector<float>(kCols * kRows)};
  std::vector<float> n(kCols * kRows);
  const auto& px = c.pixels();
  const int w = c.width(), h = c.height();
  auto pixel = [&](int x, int y) { return px[std::size_t(y) * std::size_t(w) + std::size_t(x)]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double sx = row.dx + (x + 0.5 - xorig) * row.scale;
      double sy = row.dy + (y + 0.5 - yorig) * row.scale;
      int i = int(std::floor((sx - kX0) / kCell)), j = int(std::floor((sy - kY0) / kCell));
      if (i < 0 || j < 0 || i >= kCols || j >= kRows) continue;
      std::uint32_t v = pixel(x, y);
      float a = float(v >> 24) / 255;
      bool line = false;
      for (auto [ox, oy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        if (x + ox >= w || y + oy >= h) continue;
        std::uint32_t u = pixel(x + ox, y + oy);
        float b = float(u >> 24) / 255;
        if (std::fabs(a - b) > 0.5f) line = true;
        if (a > 0.5f && b > 0.5f && passo(v, u)) line = true;
      }
      f.tinta[at(i, j)] += a;
      f.linhas[at(i, j)] += line ? 1 : 0;
      n[at(i, j)] += 1;
    }
  for (std::size_t i = 0; i < n.size(); ++i)
    if (n[i] > 0) {
      f.tinta[i] /= n[i];
      f.linhas[i] = std::min(1.0f, 3 * f.linhas[i] / n[i]);
    }
  // A line moved by a pixel is the same line.
  for (bool down : {false, true}) {
    std::vector<float> b = f.linhas;
    for (int j = 0; j < kRows; ++j)
      for (int i = 0; i < kCols; ++i) {
        float acc = 0;
        for (int d = -1; d <= 1; ++d) {
          int x = down ? i : i + d, y = down ? j + d : j;
          if (x >= 0 && y >= 0 && x < kCols && y < kRows) acc += b[at(x, y)] * (d ? 0.25f : 0.5f);
        }
        f.linhas[at(i, j)] = acc;
      }
  }
  return f;
}

Forma forma_de(const std::string& name, const Linha& row) {
  SpriteImage img = sprite_image(name, 0);
  return forma_de(*img.image, img.xorig, img.yorig, row);
}

double afastamento(const std::vector<float>& a, const std::vector<float>& b) {
  double diff = 0, tot = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    diff += std::fabs(a[i] - b[i]);
    tot += std::max(a[i], b[i]);
  }
  return tot > 0 ? diff / tot : 0;
}

// 0 for the same shapes, 1 for shapes that share nothing: the larger of how
// far the silhouettes differ and how far the drawn lines do.
double distancia(const Forma& a, const Forma& b) {
  return std::max(afastamento(a.tinta, b.tinta), afastamento(a.linhas, b.linhas));
}

struct Catalogo {
  std::string nome;
  std::vector<std::pair<int, Forma>> chaves;
};

std::vector<Catalogo> todos_os_catalogos() {
  std::vector<Catalogo> out;
  for (const CatalogoInfo& c : catalogos()) {
    Catalogo cat{c.section, {}};
    for (int k = 1; k <= chaves_com_imagem(c.peca); ++k)
      cat.chaves.emplace_back(k, forma_de(imagem_catalogo(c.peca, k), linha_da_peca(c.peca)));
    out.push_back(std::move(cat));
  }
  for (bool menina : {false, true}) {
    Catalogo cat{menina ? "acessorios_m" : "acessorios", {}};
    for (int n = 1; n <= ultimo_acessorio(menina); ++n) {
      auto slot = slot_do_acessorio(menina, n);
      cat.chaves.emplace_back(n, forma_de(imagem_acessorio(menina, n),
                                          linha_do_slot(menina, slot ? *slot : Slot::mascote)));
    }
    out.push_back(std::move(cat));
  }
  return out;
}

}  // namespace

// The measure itself: blind to colour, deaf to a pixel's shift, and it keeps
// two different accessories apart.
TEST(Wardrobe, TheLikenessMeasureIgnoresColourAndSeesShape) {
  Harness h;
  const Linha& row = linha_do_slot(true, Slot::chapeu);
  SpriteImage hat = sprite_image(imagem_acessorio(true, 7), 0);
  Canvas other = *hat.image, moved(hat.image->width() + 2, hat.image->height());
  // The same beret in other colours: red, green and blue rotated.
  for (std::uint32_t& v : other.pixels())
    v = (v & 0xFF000000u) | (v & 0xFFFFu) << 8 | (v >> 16 & 0xFFu);
  for (int y = 0; y < hat.image->height(); ++y)
    for (int x = 0; x < hat.image->width(); ++x)
      moved.pixels()[std::size_t(y) * std::size_t(moved.width()) + std::size_t(x) + 2] =
          hat.image->pixels()[std::size_t(y) * std::size_t(hat.image->width()) + std::size_t(x)];
  Forma a = forma_de(*hat.image, hat.xorig, hat.yorig, row);
  EXPECT_LT(distancia(a, forma_de(other, hat.xorig, hat.yorig, row)), 0.05);
  EXPECT_LT(distancia(a, forma_de(moved, hat.xorig, hat.yorig, row)), kQuaseIgual);
  EXPECT_GT(distancia(a, forma_de(imagem_acessorio(true, 9), row)), 2 * kQuaseIgual);
}

TEST(Wardrobe, NoTwoKeysOfACataloguePaintNearlyTheSamePicture) {
  Harness h;
  for (const Catalogo& cat : todos_os_catalogos()) {
    std::vector<std::tuple<double, int, int>> alike;
    for (std::size_t i = 0; i < cat.chaves.size(); ++i)
      for (std::size_t j = i + 1; j < cat.chaves.size(); ++j)
        if (double d = distancia(cat.chaves[i].second, cat.chaves[j].second); d < kQuaseIgual)
          alike.emplace_back(d, cat.chaves[i].first, cat.chaves[j].first);
    std::sort(alike.begin(), alike.end());
    std::string list;
    for (auto [d, a, b] : alike) {
      char buf[48];
      std::snprintf(buf, sizeof buf, " %d/%d (%.2f)", a, b, d);
      list += buf;
    }
    EXPECT_TRUE(alike.empty()) << cat.nome << ": these keys paint nearly the same picture:" << list;
  }
}
