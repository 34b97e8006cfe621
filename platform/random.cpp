/*
 * Draws numbers from the shared generator and decides how it is seeded.
 */
#include "platform/random.h"

namespace velmora {

Rng& rng() {
  static Rng r;
  return r;
}

void random_set_seed(std::uint64_t s) { rng().gen.seed(s); }

void random_set_run_seed(std::optional<std::uint64_t> s) {
  rng().run_seed = s;
  // Counting starts over, so the same seed gives the same series of reseeds again.
  rng().reseeds = 0;
  if (s) rng().gen.seed(*s);
}

void randomize() {
  Rng& r = rng();
  if (r.run_seed) {
    // seed_seq works on 32-bit words, so the seed goes in as two halves; the count makes each call
    // start a different but repeatable stream.
    std::seed_seq seq{std::uint32_t(*r.run_seed), std::uint32_t(*r.run_seed >> 32),
                      std::uint32_t(++r.reseeds)};
    r.gen.seed(seq);
  } else {
    std::random_device rd;
    r.gen.seed((std::uint64_t(rd()) << 32) ^ rd());
  }
}

long irandom_range(long a, long b) {
  if (b < a) std::swap(a, b);
  std::uniform_int_distribution<long> d(a, b);
  return d(rng().gen);
}

long irandom(long n) { return irandom_range(0, n); }

double random_range(double a, double b) {
  // Takes no draw from the generator.
  if (b == a) return a;
  if (b < a) std::swap(a, b);
  std::uniform_real_distribution<double> d(a, b);
  return d(rng().gen);
}

double random(double n) { return random_range(0, n); }

}  // namespace velmora
