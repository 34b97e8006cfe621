// The fuzz targets on a seeded random stream: a short run in every ./test; set
// VELMORA_FUZZ_SECONDS for a long one (scripts/fuzz does, where libFuzzer is
// missing).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "tests/fuzz/targets.h"

using namespace velmora;

namespace {
// Inputs the store and the parser have got wrong before, or that sit on the
// edges of their syntax.
const std::vector<std::string> kSeeds = {
    "",
    "[Settings]\n1=arquivo criado\n",
    std::string("[a]\nk=v\n\xff\xff"
                "\xff"
                "valor",
                14),
    std::string("\xff"
                "s"
                "\xff"
                "\xff"
                "chave vazia",
                15),
    "[a\n=b\n[]\n==\n;x\n#y\n<<<END\nk=<<<END\n",
    std::string("\x00[a]\x00k=1\x00", 10),
    "n:1;s:a%3Bb;n:-2.5;s:",
    "n:1e308;n:-0;s:%00%FF;n:0x10",
    "s:%4;n:;x:1;s",
    "n:nan;n:inf;n:1e400",
};

std::string mutate(std::mt19937_64& rng, std::string s) {
  static const char kSpecial[] = "[]=;#~%\n\r\t <>\"\\:ns0123456789.eE+-";
  int edits = 1 + int(rng() % 8);
  for (int e = 0; e < edits; ++e) {
    std::size_t at = s.empty() ? 0 : std::size_t(rng() % (s.size() + 1));
    switch (rng() % 5) {
      case 0:  // a syntax byte
        s.insert(at, 1, kSpecial[rng() % (sizeof kSpecial - 1)]);
        break;
      case 1:  // any byte
        s.insert(at, 1, char(rng() % 256));
        break;
      case 2:  // cut
        if (!s.empty()) s.erase(at == s.size() ? at - 1 : at, 1 + rng() % 4);
        break;
      case 3:  // a part separator of the INI target
        s.insert(at, 1, '\xff');
        break;
      default:  // repeat a piece
        if (!s.empty()) s.insert(at, s.substr(rng() % s.size(), 1 + rng() % 16));
    }
  }
  return s;
}

template <class Target>
void run(Target target, std::uint64_t seed, int brief_runs) {
  const char* env = std::getenv("VELMORA_FUZZ_SECONDS");
  double seconds = env ? std::atof(env) : 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::mt19937_64 rng(seed);
  for (const std::string& s : kSeeds)
    target(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  for (long i = 0;; ++i) {
    if (seconds > 0 ? std::chrono::steady_clock::now() >= until : i >= brief_runs) break;
    std::string in = mutate(rng, kSeeds[rng() % kSeeds.size()]);
    for (int deeper = int(rng() % 4); deeper > 0; --deeper) in = mutate(rng, in);
    target(reinterpret_cast<const std::uint8_t*>(in.data()), in.size());
  }
}
}  // namespace

TEST(Fuzz, IniStore) {
  run(fuzz::ini_store, 17, 3000);
  std::filesystem::remove_all(fuzz::work_dir());
}

TEST(Fuzz, ListParser) { run(fuzz::list_parser, 18, 20000); }
