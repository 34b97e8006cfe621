// The daily chest's clothing prize: its categories and ranges, the key it
// writes and the image it names.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "avatar/catalogue.h"
#include "avatar/prize_draw.h"
#include "avatar/record.h"
#include "platform/ini.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

TEST(PrizeDraw, EveryCategoryWithItsSectionPrefixAndRange) {
  Harness h;
  struct Case {
    int sexo, categoria;
    const char* secao;
    const char* prefixo;
    int maior;
  } cases[] = {
      {0, 0, "cabelo", "spr_cabelo_b", 20},
      {0, 3, "sobrancelha", "spr_sobrancelha", 9},
      {0, 4, "olho", "spr_olho_b", 13},
      {0, 7, "boca", "spr_boca_b", 11},
      {0, 8, "camisa", "spr_camisa_b", 30},
      {0, 11, "calca", "spr_calca_b", 28},
      {0, 12, "sapato", "spr_sapato_b", 19},
      {1, 1, "cabelo_frente_m", "spr_cabelo_f", 7},
      {1, 2, "cabelo_tras_m", "spr_cabelo_t", 23},
      {1, 5, "cilios_m", "spr_cilios_f", 7},
      {1, 6, "olho_m", "spr_olho_f", 3},
      {1, 9, "sobrancelha_m", "spr_sobrancelha_f", 9},
      {1, 10, "boca_m", "spr_boca_f", 25},
      {1, 13, "camisa_m", "spr_camisa_f", 40},
      {1, 14, "calca_m", "spr_calca_f", 25},
      {1, 17, "sapato_m", "spr_sapato_f", 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secao);
    EXPECT_EQ(maior_premio(c.sexo, c.categoria), c.maior);
    PremioRoupa p = premio_roupa(c.sexo, c.categoria, 3);
    EXPECT_EQ(p.secao, c.secao);
    EXPECT_EQ(p.chave, "3");
    EXPECT_EQ(p.imagem, std::string(c.prefixo) + "3");
    EXPECT_EQ(p.valor, p.imagem + "|0");
  }
  EXPECT_EQ(maior_premio(0, 14), 25);
  EXPECT_EQ(maior_premio(1, 18), 26);
  PremioRoupa a = premio_roupa(0, 14, 7);
  EXPECT_EQ(a.secao, "acessorios");
  EXPECT_EQ(a.chave, "spr_acessorio_b7");
  EXPECT_EQ(a.valor, "comprado");
  EXPECT_EQ(a.imagem, "spr_acessorio_b7");
  PremioRoupa b = premio_roupa(1, 18, 26);
  EXPECT_EQ(b.secao, "acessorios_m");
  EXPECT_EQ(b.imagem, "spr_acessorio_f26");
}

TEST(PrizeDraw, ADrawWritesOneOwnedItemOfEitherSexAndNamesIt) {
  Harness h;
  G().gPersonagemSexo = "menino";
  std::set<std::string> sections;
  std::map<std::string, int> highest;
  for (int i = 0; i < 400; ++i) {
    G().gItemGanho = "";
    sortearRoupaGanha();
    const std::string item = G().gItemGanho;
    ASSERT_FALSE(item.empty());
    bool found = false;
    if (item.rfind("spr_acessorio_", 0) == 0) {
      bool girl = item[14] == 'f';
      EXPECT_EQ(h.read_ini(kSaveFile, girl ? "acessorios_m" : "acessorios", item), "comprado");
      sections.insert(girl ? "acessorios_m" : "acessorios");
      found = true;
    }
    for (const CatalogoInfo& c : catalogos()) {
      std::string pre = c.image_prefix;
      if (found || item.rfind(pre, 0) != 0) continue;
      std::string num = item.substr(pre.size());
      if (num.empty() || num.find_first_not_of("0123456789") != std::string::npos) continue;
      int k = std::stoi(num);
      found = true;
      sections.insert(c.section);
      ASSERT_GE(k, 1);
      ASSERT_LE(k, c.size - 1) << "the last key is never won";
      EXPECT_EQ(h.read_ini(kSaveFile, c.section, num), item + "|0");
      // The list in memory sees the new price too.
      EXPECT_EQ((G().*c.lista).str(std::size_t(k - 1)), item + "|0");
      highest[c.section] = std::max(highest[c.section], k);
    }
    EXPECT_TRUE(found) << item;
  }
  // Both wardrobes are drawn from, whatever the player's own sex.
  EXPECT_TRUE(sections.count("camisa") && sections.count("camisa_m"));
  EXPECT_GE(sections.size(), 14u);
  EXPECT_LE(highest["olho_m"], 3);
}

// A seeded run of many draws: girl accessories only from 1 to 26, every prize
// a registered image, and a prize already owned reported as such, whether it
// was owned from the seed or won earlier in the run.
TEST(PrizeDraw, ASeededRunStaysInRangeAndTellsARepeatFromANewItem) {
  Harness h;
  std::set<std::string> ganhos;
  int repetidos = 0, acessorios_menina = 0;
  for (int i = 0; i < 600; ++i) {
    sortearRoupaGanha();
    const std::string item = G().gItemGanho;
    // The image the wardrobe registers under that name: the catalogue
    // entry's own image, or the accessory's.
    bool conhecido = false;
    for (const CatalogoInfo& c : catalogos())
      for (const Value& v : (G().*c.lista).items)
        if (split_record(v.str()).str(0) == item) conhecido = true;
    for (bool menina : {false, true})
      for (int n = 1; n <= 26; ++n)
        if (imagem_acessorio(menina, n) == item) conhecido = true;
    ASSERT_TRUE(conhecido) << item;
    if (item.rfind("spr_acessorio_f", 0) == 0) {
      int n = std::stoi(item.substr(15));
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 26);
      ++acessorios_menina;
    }
    if (ganhos.count(item)) {
      EXPECT_TRUE(premio_repetido()) << item;
    }
    if (premio_repetido()) ++repetidos;
    ganhos.insert(item);
  }
  EXPECT_GT(acessorios_menina, 0);
  EXPECT_GT(repetidos, 0);
  EXPECT_LT(repetidos, 600);
}

TEST(PrizeDraw, OwnedMeansPriceZeroOrAnAccessoryKey) {
  Harness h;
  // Key 1 of every catalogue is free in a fresh save; a priced key is not.
  EXPECT_TRUE(premio_ja_possuido(premio_roupa(0, 8, 1)));
  EXPECT_FALSE(premio_ja_possuido(premio_roupa(0, 8, 30)));
  EXPECT_FALSE(premio_ja_possuido(premio_roupa(1, 18, 12)));
  ini_open(kSaveFile);
  ini_write_string("acessorios_m", "spr_acessorio_f12", "comprado");
  ini_close();
  EXPECT_TRUE(premio_ja_possuido(premio_roupa(1, 18, 12)));
}
