// The taunts' stickers and costume stills: every face's features read at the
// size the tiles show them. The taunts' sounds never clip and end in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "avatar/costume.h"
#include "duel/taunts.h"
#include "platform/canvas.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "tests/support/harness.h"

namespace velmora {
namespace {

// Share of dark ink (eyes, brows, mouth) in the middle of the bubble, where
// every face stands.
double ink_in_face(const Canvas& c) {
  int all = 0, ink = 0;
  for (int y = 115; y < 190; ++y)
    for (int x = 130; x < 210; ++x) {
      ++all;
      const Color k = c.color_at(x, y);
      if (c.alpha_at(x, y) > 200 && color_r(k) + color_g(k) + color_b(k) < 240) ++ink;
    }
  return double(ink) / all;
}

TEST(TauntArt, EveryFaceShowsItsFeatures) {
  test::Harness h;
  std::vector<std::string> names;
  for (const TauntMsg& m : taunt_msgs()) names.push_back(std::string("spr_msg_") + m.nome);
  for (const Conjunto& s : conjuntos())
    for (const char* k : {"_0", "_1"}) names.push_back(std::string("spr_msg_") + s.id + k);
  ASSERT_EQ(names.size(), 29u + 18u);
  for (const std::string& n : names) {
    const SpriteDef* d = sprite_find(n);
    ASSERT_NE(d, nullptr) << n;
    for (int f : {0, d->frames - 1}) {
      Canvas c(d->width, d->height);
      d->paint(c, f);
      // Arcs drawn as slivers (angles taken for the wrong unit) left 1 to 4 %.
      EXPECT_GE(ink_in_face(c), 0.045) << n << " frame " << f;
    }
  }
}

TEST(TauntSounds, HeadroomASilentEndAndTheirMeasuredLength) {
  test::Harness h;
  int n = 0;
  for (const std::string& name : sound_names()) {
    if (name.rfind("snd_taunt_", 0) != 0) continue;
    ++n;
    SoundSamples s = sound_samples(name);
    ASSERT_TRUE(s && s->size() > 4410) << name;
    float peak = 0, tail = 0;
    for (float v : *s) peak = std::max(peak, std::fabs(v));
    for (std::size_t i = s->size() - 88; i < s->size(); ++i)  // the last 2 ms
      tail = std::max(tail, std::fabs((*s)[i]));
    // Room left for two sounds at once; no click when the clip stops.
    EXPECT_LE(peak, 0.8f) << name;
    EXPECT_GE(peak, 0.3f) << name;
    EXPECT_LE(tail, 0.02f) << name;
    EXPECT_NEAR(sound_seconds(name), double(s->size()) / 44100, 1e-6) << name;
  }
  EXPECT_EQ(n, 13);
}

}  // namespace
}  // namespace velmora
