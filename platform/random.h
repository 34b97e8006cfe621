#pragma once
// The game's one random generator. With a run seed (--seed N) every
// randomize() reseeds from a sequence derived from N, so a run repeats.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <vector>

namespace velmora {

struct Rng {
  std::mt19937_64 gen{0x5eed};
  std::optional<std::uint64_t> run_seed;
  std::uint64_t reseeds = 0;
};
Rng& rng();

void random_set_seed(std::uint64_t s);                     // seed now
void random_set_run_seed(std::optional<std::uint64_t> s);  // fixes what randomize() does
void randomize();
long irandom(long n);                     // 0..n inclusive
long irandom_range(long a, long b);       // inclusive both ends
double random(double n);                  // [0, n)
double random_range(double a, double b);  // [a, b)
template <class T>
T choose(std::initializer_list<T> xs) {
  std::vector<T> v(xs);
  return v[std::size_t(irandom_range(0, long(v.size()) - 1))];
}

}  // namespace velmora
