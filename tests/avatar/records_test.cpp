// The avatar's data: catalogues always complete, outfit records whose bad
// fields read as 0, costume sets put on and taken off.
#include <gtest/gtest.h>

#include <vector>

#include "avatar/catalogue.h"
#include "avatar/costume.h"
#include "avatar/record.h"
#include "platform/ini.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

TEST(AvatarRecords, FreshSaveHoldsZeroRecordsOfBothSexes) {
  Harness h;
  EXPECT_EQ(h.read_ini(kSaveFile, "salvo", "1"), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(h.read_ini(kSaveFile, "salvo_m", "1"), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(split_record(h.read_ini(kSaveFile, "salvo", "1")).size(), 17u);
  EXPECT_EQ(split_record(h.read_ini(kSaveFile, "salvo_m", "1")).size(), 20u);
  EXPECT_EQ(record_zeros(false), h.read_ini(kSaveFile, "salvo", "1"));
  EXPECT_EQ(record_zeros(true), h.read_ini(kSaveFile, "salvo_m", "1"));
}

// One list is emptied, the fill runs twice and the clearing call comes last, yet each list must
// end at its full size. Key 1 of a catalogue sits at index 0 of its list.
TEST(AvatarRecords, CataloguesStayCompleteForBothSexesWhateverTheCallOrder) {
  Harness h;
  G().gMeninoCabelo.clear();
  lerRoupasListas();
  lerRoupasListas();  // a second fill does not double the lists
  limparListasPersonagem();
  for (const CatalogoInfo& c : catalogos()) {
    SCOPED_TRACE(c.section);
    const DsList& list = G().*c.lista;
    ASSERT_EQ(list.size(), std::size_t(c.size));
    EXPECT_EQ(list.str(0), imagem_catalogo(c.peca, 1) + "|0");
  }
  // The girl's ninth eyelashes and fifth eyes are in the file but never loaded.
  EXPECT_EQ(h.read_ini(kSaveFile, "cilios_m", "9").substr(0, 14), "spr_cilios_f9|");
  EXPECT_EQ(G().gMeninaCilios.size(), 8u);
  EXPECT_EQ(G().gMeninaOlho.size(), 4u);
  TamanhosCatalogo sizes;
  sizes.meninoIndexCabelo = 0;
  lerRoupasListas(sizes);
  EXPECT_EQ(sizes.of(Peca::cabelo), 21);
  EXPECT_EQ(sizes.of(Peca::sapato_m), 30);
}

// catalogo_gravar writes through the save its caller has opened, and returns whether the key was
// taken. Key 41 of 41 lands at index 40; key 42 is refused and leaves nothing in the file. Eyelash
// key 9 is refused too, since only eight are loaded.
TEST(AvatarRecords, APurchaseUpdatesTheListInPlace) {
  Harness h;
  lerRoupasListas();
  ini_open(kSaveFile);
  EXPECT_TRUE(catalogo_gravar(Peca::camisa_m, 41, "spr_camisa_f41|0"));
  EXPECT_FALSE(catalogo_gravar(Peca::camisa_m, 42, "spr_camisa_f42|0"));
  EXPECT_FALSE(catalogo_gravar(Peca::cilios_m, 9, "spr_cilios_f9|0"));
  ini_close();
  EXPECT_EQ(G().gMeninaCamisa.size(), 41u);
  EXPECT_EQ(G().gMeninaCamisa.str(40), "spr_camisa_f41|0");
  EXPECT_EQ(h.read_ini(kSaveFile, "camisa_m", "41"), "spr_camisa_f41|0");
  EXPECT_EQ(h.read_ini(kSaveFile, "camisa_m", "42"), "");
}

TEST(AvatarRecords, ARecordFieldOutsideItsRangeOrNotANumberGivesNothing) {
  struct Case {
    const char* text;
    bool ok;
  };
  // Both ends of the range count, so 20 passes and 21 fails. The whole text must be plain digits,
  // and a number too large for an int gives nothing instead of wrapping round.
  const Case cases[] = {
      {"0", true}, {"20", true},   {"21", false}, {"-1", false}, {"a", false},
      {"", false}, {"1.5", false}, {" 1", false}, {"+1", false}, {"999999999999", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_field(c.text, 0, 20).has_value(), c.ok);
  }
}

TEST(AvatarRecords, ADamagedRecordReadsItsBadAndMissingFieldsAsZero) {
  Harness h;
  // hair "x", eyebrows 999, eyes 13, mouth 2; the shirt onwards is missing.
  DsList rec = split_record("x|999|13|2");
  // A shirt is worn beforehand, so the later check for spr_camisa_b1 shows that a missing field
  // replaces the old item and does not leave it in place.
  G().gMeninoCamisaAtivaInfo = split_record("spr_camisa_b5|0");
  // The flags choose the girl's layout and the opponent's lists. A clothing field counts from 0
  // while image names count from 1, so eyes 13 become spr_olho_b14 and mouth 2 becomes
  // spr_boca_b3.
  auto r = resolve_record(rec, false, false);
  ASSERT_TRUE(r);
  EXPECT_EQ(G().gMeninoCabeloAtivoInfo.str(0), "spr_cabelo_b1");
  EXPECT_EQ(G().gSobrancelhaAtivaInfo.str(0), "spr_sobrancelha1");
  EXPECT_EQ(G().gMeninoOlhoAtivoInfo.str(0), "spr_olho_b14");
  EXPECT_EQ(G().gMeninoBocaAtivaInfo.str(0), "spr_boca_b3");
  EXPECT_EQ(G().gMeninoCamisaAtivaInfo.str(0), "spr_camisa_b1");
  EXPECT_EQ(G().gMeninoSapatoAtivoInfo.str(0), "spr_sapato_b1");
  EXPECT_EQ(r->corpo, 0);
  for (int a : r->acessorios) EXPECT_EQ(a, 0);
  // Accessory numbers of another slot's range count as none; the opponent's lists.
  auto r2 = resolve_record(split_record("0|0|0|0|0|0|0|7|6|11|20|25|5|0|0|0|0"), false, true);
  // Fields 7 to 11 are the accessory slots and field 12 is the body. The 7 does not belong to the
  // first slot; the 6 and the 25 fit theirs and are kept without adding 1.
  ASSERT_TRUE(r2);
  EXPECT_EQ(r2->acessorios[0], 0);
  EXPECT_EQ(r2->acessorios[1], 6);
  EXPECT_EQ(r2->acessorios[4], 25);
  EXPECT_EQ(r2->corpo, 5);
  EXPECT_EQ(G().gMeninoCabeloAtivoInfoAdv.str(0), "spr_cabelo_b1");
  // The girl's, with a skin out of range and her last fields missing.
  auto r3 = resolve_record(split_record("7|8|-1|a|3|25|40|1.5|29|5|6|16|22|9|6"), true, false);
  // The girl's slots start at field 9 and her body is field 14. The 22 in her fourth slot and the
  // 9 in her fifth are outside those slots' ranges, so both read as 0.
  ASSERT_TRUE(r3);
  EXPECT_EQ(G().gMeninaCabeloAtivoF.str(0), "spr_cabelo_f8");
  EXPECT_EQ(G().gMeninaCiliosAtivo.str(0), "spr_cilios_f1");
  EXPECT_EQ(G().gMeninaSobrancelhaAtiva.str(0), "spr_sobrancelha_f1");
  EXPECT_EQ(G().gMeninaOlhoAtivo.str(0), "spr_olho_f4");
  EXPECT_EQ(G().gMeninaCalcaAtiva.str(0), "spr_calca_f1");
  EXPECT_EQ(G().gMeninaSapatoAtivo.str(0), "spr_sapato_f30");
  EXPECT_EQ(std::vector<int>(r3->acessorios, r3->acessorios + kSlots),
            (std::vector<int>{5, 6, 16, 0, 0}));
  EXPECT_EQ(r3->corpo, 0);
  // Field readings: a bad or missing field is the seed 0.
  DsList f = split_record("3|x|12|-2");
  f.add(1e300);
  f.add(4.0);
  // Each pair is a field index and the reading expected with 11 as the highest value allowed. 12
  // is one too many, 1e300 fits no int, and index 6 lies past the six fields.
  const std::pair<int, int> reads[] = {{0, 3}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 4}, {6, 0}};
  for (auto [i, v] : reads) EXPECT_EQ(campo_record(f, i, 11), v) << i;
  // An empty record resolves nothing.
  G().gMeninoOlhoAtivoInfo = split_record("spr_olho_b2|0");
  EXPECT_FALSE(resolve_record(DsList{}, false, false));
  EXPECT_EQ(G().gMeninoOlhoAtivoInfo.str(0), "spr_olho_b2");
}

TEST(AvatarRecords, PaletteKeepsTheStoredNumbersAsColours) {
  Harness h;
  EXPECT_EQ(cor_da_paleta(0), c_white);
  EXPECT_EQ(cor_da_paleta(2), make_color_rgb(255, 255, 0));
  EXPECT_EQ(cor_da_paleta(8), make_color_rgb(0, 0, 255));
  EXPECT_EQ(cor_da_paleta(3), make_color_rgb(128, 0, 0));
  // A number past the palette gives no colour at all, whereas a bad field inside a record falls
  // back to entry 0, which is white.
  EXPECT_FALSE(cor_da_paleta(12));
  EXPECT_EQ(cor_do_campo(split_record("0|0|0|0|0|0|0|0|0|0|0|0|0|2|0|0|0"), 13),
            make_color_rgb(255, 255, 0));
  // A bad or missing colour field is white; an empty record has no colours.
  EXPECT_EQ(cor_do_campo(split_record("0|0|0|0|0|0|0|0|0|0|0|0|0|x|0|0|0"), 13), c_white);
  EXPECT_EQ(cor_do_campo(split_record("0|0|0"), 15), c_white);
  EXPECT_FALSE(cor_do_campo(DsList{}, 13));
  EXPECT_EQ(imagem_corpo(5), "spr_corpo6");
  EXPECT_EQ(imagem_corpo(6), "");
}

TEST(AvatarCostumes, ASetWornIsSavedWithItsFlagAndSurvivesARestart) {
  std::string dir = velmora::test::make_temp_dir();
  {
    Harness::Options o;
    o.data_dir = dir;
    // This harness ends with its block, so the second one has only the save in the shared
    // directory to start from.
    Harness h(o);
    EXPECT_TRUE(conjunto_esta_liberado("voltrac"));
    ativar_traje("voltrac");
    EXPECT_EQ(G().gTrajeAtivo, "voltrac");
    EXPECT_EQ(G().gTrajeLista.str(0), "spr_traje_voltrac");
    EXPECT_EQ(h.read_ini(kSaveFile, "trajes", "ativo"), "voltrac");
    EXPECT_EQ(h.read_ini(kSaveFile, "trajes", "voltrac"), "spr_traje_voltrac|+22|-16|1");
  }
  {
    Harness::Options o;
    o.data_dir = dir;
    Harness h(o);
    EXPECT_EQ(G().gTrajeAtivo, "voltrac");
    EXPECT_EQ(G().gTrajeLista.str(1), "+22");
    desativar_traje();
    EXPECT_EQ(G().gTrajeAtivo, "");
    EXPECT_TRUE(G().gTrajeLista.empty());
    // The fallback x tells a key saved as empty from a key that is gone.
    EXPECT_EQ(h.read_ini(kSaveFile, "trajes", "ativo", "x"), "");
  }
}

TEST(AvatarCostumes, ASetWithoutAUsableRecordIsNotWorn) {
  Harness h;
  // A usable set is put on first, so the failed attempt with bremil must also take that set off,
  // in memory and in the save.
  ativar_traje("punel");
  ini_open(kSaveFile);
  ini_write_string("trajes", "bremil", "spr_traje_bremil|+11");
  ini_write_string("trajes", "tovilo", "spr_traje_tovilo|a|b|0");
  ini_close();
  // bremil lacks its last two fields and tovilo has letters for offsets. ativo is the key in the
  // same section that stores the worn set's id, so it must not pass for a set.
  for (const char* id : {"bremil", "tovilo", "nenhum", "ativo"}) {
    SCOPED_TRACE(id);
    ativar_traje(id);
    EXPECT_EQ(G().gTrajeAtivo, "");
    EXPECT_TRUE(G().gTrajeLista.empty());
    EXPECT_EQ(h.read_ini(kSaveFile, "trajes", "ativo", "x"), "");
  }
  EXPECT_EQ(h.read_ini(kSaveFile, "trajes", "bremil"), "spr_traje_bremil|+11");
}
