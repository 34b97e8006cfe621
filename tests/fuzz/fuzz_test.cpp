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
const std::vector<std::string> kStoreSeeds = {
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

// Records as the save file holds them, whole and damaged.
const std::vector<std::string> kRecordSeeds = {
    "",
    "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0",
    "7|8|2|9|3|25|40|25|29|5|10|16|21|27|5|11|11|11|11|11",
    "20|9|13|11|30|28|19|5|10|16|20|25|5|11|11|11|11|menino",
    "a|b|c",
    "-1|99999999999|1e3|0x2|+4|5 ||",
    "4|2|1|",
    "|",
    "spr_traje_bremil|+11|-17|0",
    "spr_traje_lotavi|-5|-5|1",
    "spr_traje_x|2001|-2001|1",
    "spr_traje_x|+|-|",
    "spr_camisa_b7|40",
    "spr_cabelo_f3|0",
    "spr_sapato_b2|-5",
    "spr_calca_f1|1000000",
    "classico|5|0|0",
    "ia|-1|spr_camisa_b9|camisa,9,spr_camisa_b9",
    "tempo|7|0|0",
    "iq|50|0|0|extra",
};

// Command lines and scripts (options, a 0xFF byte, the script), and dates.
const std::vector<std::string> kLineSeeds = {
    "--seed 3 --frames 20\xff"
    "0 state\n+2 tap 683 384\n+1 state\n",
    "--date 29/2/2028\xff+1 goto menu\n+3 tap-entity obj_box_personagem\n+2 back\n",
    "--state-out s.jsonl --offline\xff"
    "0 state\n+1 swipe 1300 300 500 300 4\n+1 until jogo1 3\n",
    "--frames 99999999999\xff",
    "--seed 12x --frames\xff# a comment\n\n",
    "\xff"
    "0 answer Ana\n1 confirm yes\n2 cancel\n3 space\n4 quit\n",
    "\xff"
    "+1 tap-entity obj_btn_online 2\n+1 screenshot /x.png\n+0 press 1 1\n+0 release 1 1\n",
    "29/2/2028",
    "31/4/2026",
    "1/1/1900",
    "31/12/9999",
    "4294967297/1/2026",
    " 5/ 1/+2026",
    "5/1/2026x",
};

std::string mutate(std::mt19937_64& rng, std::string s) {
  static const char kSpecial[] = "[]=;#~%\n\r\t <>\"\\:ns0123456789.eE+-|/";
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
      case 3:  // a part separator of the INI and script targets
        s.insert(at, 1, '\xff');
        break;
      default:  // repeat a piece
        if (!s.empty()) s.insert(at, s.substr(rng() % s.size(), 1 + rng() % 16));
    }
  }
  return s;
}

template <class Target>
void run(Target target, const std::vector<std::string>& seeds, std::uint64_t seed, int brief_runs) {
  const char* env = std::getenv("VELMORA_FUZZ_SECONDS");
  double seconds = env ? std::atof(env) : 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::mt19937_64 rng(seed);
  for (const std::string& s : seeds)
    target(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  for (long i = 0;; ++i) {
    if (seconds > 0 ? std::chrono::steady_clock::now() >= until : i >= brief_runs) break;
    std::string in = mutate(rng, seeds[rng() % seeds.size()]);
    for (int deeper = int(rng() % 4); deeper > 0; --deeper) in = mutate(rng, in);
    target(reinterpret_cast<const std::uint8_t*>(in.data()), in.size());
  }
}
}  // namespace

TEST(Fuzz, IniStore) {
  run(fuzz::ini_store, kStoreSeeds, 17, 3000);
  std::filesystem::remove_all(fuzz::work_dir());
}

TEST(Fuzz, ListParser) { run(fuzz::list_parser, kStoreSeeds, 18, 20000); }

TEST(Fuzz, OutfitRecord) { run(fuzz::outfit_record, kRecordSeeds, 19, 5000); }

TEST(Fuzz, CostumeRecord) {
  run(fuzz::costume_record, kRecordSeeds, 20, 1000);
  std::filesystem::remove_all(fuzz::work_dir());
}

TEST(Fuzz, CatalogueEntry) { run(fuzz::catalogue_entry, kRecordSeeds, 21, 20000); }

TEST(Fuzz, LevelRecord) { run(fuzz::level_record, kRecordSeeds, 22, 20000); }

// Each input boots the whole game: a short stream.
TEST(Fuzz, ScriptOptions) {
  run(fuzz::script_options, kLineSeeds, 23, 40);
  std::filesystem::remove_all(fuzz::work_dir());
}

TEST(Fuzz, DateText) { run(fuzz::date_text, kLineSeeds, 24, 20000); }
