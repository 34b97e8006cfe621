// Sounds made on demand: a silent run makes none, the background maker makes
// them all while the mixer holds back a sound until its samples exist.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/sdl_audio.h"
#include "platform/sound.h"
#include "startup/globals.h"
#include "tests/support/harness.h"

using namespace velmora;

namespace {

bool wait_for(const std::function<bool()>& done, double seconds = 10) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace

TEST(LazySound, ASilentGameMakesNoSoundButKnowsTheirLengths) {
  std::size_t before = sound_made_count();
  test::Harness h;
  G().gSom = G().gMusica = 1;
  G().gJogadores = 1;
  G().gJogadorAtivo = 1;
  G().gModoJogo = "classico";
  h.enter("jogo1", 5);
  h.swipe(1300, 300, 450, 300, 6);  // the ratchet plays while the wheel turns
  h.step(60);
  ASSERT_FALSE(h.engine().recorder.played.empty());
  EXPECT_EQ(sound_made_count(), before);
  // The recorder holds each sound for its real length, measured without making it.
  for (const auto& v : h.engine().recorder.voices)
    if (!v.loop) {
      EXPECT_LE(v.left, sound_seconds(v.name)) << v.name;
    }
  EXPECT_EQ(sound_made_count(), before);
}

TEST(LazySound, TheBackgroundMakesEverySoundAndTheMixerWaitsForIt) {
  std::atomic<bool> hold{true};
  auto slow = [&hold] {
    while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::vector<float>(4410, 0.2f);
  };
  sound_register("snd_lazy_lento", slow);
  for (int i = 0; i < 5; ++i)
    sound_register("snd_lazy_" + std::to_string(i),
                   [i] { return std::vector<float>(441 * (i + 1), 0.1f); });
  std::string err;
  auto mixer = SdlAudio::open(&err);
  sound_prepare_in_background();
  if (mixer) {
    // Asked for while it is being made: a handle at once, playing once made.
    int h = mixer->play("snd_lazy_lento", 10, true);
    EXPECT_GT(h, 0);
    EXPECT_TRUE(mixer->is_playing("snd_lazy_lento"));
    mixer->stop_handle(h);
    EXPECT_FALSE(mixer->is_playing("snd_lazy_lento"));
    EXPECT_GT(mixer->play("snd_lazy_lento", 10, true), 0);
  }
  EXPECT_FALSE(sound_samples_ready("snd_lazy_lento"));  // never waits
  hold = false;
  EXPECT_TRUE(wait_for([] {
    for (int i = 0; i < 5; ++i)
      if (!sound_samples_ready("snd_lazy_" + std::to_string(i))) return false;
    return bool(sound_samples_ready("snd_lazy_lento"));
  }));
  EXPECT_EQ(sound_samples("snd_lazy_3")->size(), 441u * 4);
  EXPECT_DOUBLE_EQ(sound_seconds("snd_lazy_lento"), 0.1);
  if (mixer) {
    mixer->tick(1.0 / 30);
    EXPECT_TRUE(mixer->is_playing("snd_lazy_lento"));
    mixer->stop_all();
  }
  sound_stop_background();
  // Registered after the maker stopped: made on demand as before.
  sound_register("snd_lazy_depois", [] { return std::vector<float>(100, 0.1f); });
  EXPECT_EQ(sound_samples_ready("snd_lazy_depois")->size(), 100u);
}

// Made samples stay within their budget, the sounds asked for longest ago
// forgotten first and made again when asked; a sound given with its samples
// is never forgotten.
TEST(LazySound, MadeSamplesKeepToTheirBudget) {
  const std::size_t budget = sound_budget();
  constexpr std::size_t kClip = 1 << 18;  // samples of each sound: 1 MiB of floats
  sound_register(SoundDef{"snd_orcamento_dado", std::vector<float>(kClip, 0.1f)});
  for (int i = 0; i < 4; ++i)
    sound_register("snd_orcamento_" + std::to_string(i),
                   [] { return std::vector<float>(kClip, 0.1f); });
  sound_set_budget(3 * kClip * sizeof(float));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(sound_samples("snd_orcamento_" + std::to_string(i)));
  EXPECT_LE(sound_bytes(), sound_budget());
  const std::size_t made = sound_made_count();
  // The last three are kept; the first is made again.
  for (int i : {3, 2, 1}) ASSERT_TRUE(sound_samples("snd_orcamento_" + std::to_string(i)));
  EXPECT_EQ(sound_made_count(), made);
  ASSERT_TRUE(sound_samples("snd_orcamento_0"));
  EXPECT_EQ(sound_made_count(), made + 1);
  EXPECT_EQ(sound_samples("snd_orcamento_dado")->size(), kClip);
  // A player with its own copy lets the bank forget a sound at once.
  sound_forget("snd_orcamento_0");
  EXPECT_EQ(sound_samples("snd_orcamento_0")->size(), kClip);
  EXPECT_EQ(sound_made_count(), made + 2);
  sound_set_budget(budget);
}
