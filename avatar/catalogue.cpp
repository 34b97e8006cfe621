/*
 * Ties each Peca to its save-file section, fixed size, image prefix and three lists in Globals,
 * and keeps the catalogue lists in step with the save file. The table stores pointers to members,
 * not lists, so it stays valid when G() is reset and only the list contents need filling again.
 * Keys count from 1 in the file and in image names, while list positions count from 0. Reads go
 * through read_all, which refills every list at once; catalogo_gravar changes one entry in both
 * the file and its list.
 */
#include "avatar/catalogue.h"

#include "platform/ini.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {

// The last three arguments are bare member names of Globals; the macro turns them into pointers to
// members, used later as g.*c.lista.
#define VELMORA_CAT(p, sec, sz, n, pre, girl, list, act, adv) \
  CatalogoInfo { Peca::p, sec, sz, n, pre, girl, &Globals::list, &Globals::act, &Globals::adv }

// Rows must stay in the order of Peca, because catalogo() indexes by the enum's value: Peca::olho
// is 2 and takes the third row. Each size is repeated as a default in TamanhosCatalogo, so change
// both together.
const std::array<CatalogoInfo, kPecas> kCatalogos = {{
    VELMORA_CAT(cabelo, "cabelo", "meninoIndexCabelo", 21, "spr_cabelo_b", false, gMeninoCabelo,
                gMeninoCabeloAtivoInfo, gMeninoCabeloAtivoInfoAdv),
    VELMORA_CAT(sobrancelha, "sobrancelha", "sobrancelhaIndex", 10, "spr_sobrancelha", false,
                gSobrancelha, gSobrancelhaAtivaInfo, gSobrancelhaAtivaInfoAdv),
    VELMORA_CAT(olho, "olho", "meninoIndexOlho", 14, "spr_olho_b", false, gMeninoOlho,
                gMeninoOlhoAtivoInfo, gMeninoOlhoAtivoInfoAdv),
    VELMORA_CAT(boca, "boca", "bocaIndex", 12, "spr_boca_b", false, gMeninoBoca,
                gMeninoBocaAtivaInfo, gMeninoBocaAtivaInfoAdv),
    VELMORA_CAT(camisa, "camisa", "camisaIndex", 31, "spr_camisa_b", false, gMeninoCamisa,
                gMeninoCamisaAtivaInfo, gMeninoCamisaAtivaInfoAdv),
    VELMORA_CAT(calca, "calca", "calcaIndex", 29, "spr_calca_b", false, gMeninoCalca,
                gMeninoCalcaAtivaInfo, gMeninoCalcaAtivaInfoAdv),
    VELMORA_CAT(sapato, "sapato", "sapatoIndex", 20, "spr_sapato_b", false, gMeninoSapato,
                gMeninoSapatoAtivoInfo, gMeninoSapatoAtivoInfoAdv),
    VELMORA_CAT(cabelo_frente_m, "cabelo_frente_m", "meninaIndexCabeloF", 8, "spr_cabelo_f", true,
                gMeninaCabeloF, gMeninaCabeloAtivoF, gMeninaCabeloAtivoFAdv),
    VELMORA_CAT(cabelo_tras_m, "cabelo_tras_m", "meninaIndexCabeloT", 24, "spr_cabelo_t", true,
                gMeninaCabeloT, gMeninaCabeloAtivaT, gMeninaCabeloAtivaTAdv),
    VELMORA_CAT(cilios_m, "cilios_m", "meninaIndexCilios", 8, "spr_cilios_f", true, gMeninaCilios,
                gMeninaCiliosAtivo, gMeninaCiliosAtivoAdv),
    VELMORA_CAT(sobrancelha_m, "sobrancelha_m", "meninaSobrancelhaIndex", 10, "spr_sobrancelha_f",
                true, gMeninaSobrancelha, gMeninaSobrancelhaAtiva, gMeninaSobrancelhaAtivaAdv),
    VELMORA_CAT(olho_m, "olho_m", "meninaIndexOlho", 4, "spr_olho_f", true, gMeninaOlho,
                gMeninaOlhoAtivo, gMeninaOlhoAtivoAdv),
    VELMORA_CAT(boca_m, "boca_m", "meninaBocaIndex", 26, "spr_boca_f", true, gMeninaBoca,
                gMeninaBocaAtiva, gMeninaBocaAtivaAdv),
    VELMORA_CAT(camisa_m, "camisa_m", "meninaCamisaIndex", 41, "spr_camisa_f", true, gMeninaCamisa,
                gMeninaCamisaAtiva, gMeninaCamisaAtivaAdv),
    VELMORA_CAT(calca_m, "calca_m", "meninaCalcaIndex", 26, "spr_calca_f", true, gMeninaCalca,
                gMeninaCalcaAtiva, gMeninaCalcaAtivaAdv),
    VELMORA_CAT(sapato_m, "sapato_m", "meninaSapatoIndex", 30, "spr_sapato_f", true, gMeninaSapato,
                gMeninaSapatoAtivo, gMeninaSapatoAtivoAdv),
}};
#undef VELMORA_CAT

void read_all() {
  // Remembers whether this call opened the file, so that a caller already working in it finds it
  // still open afterwards.
  bool opened = !ini_is_open();
  if (opened) ini_open(kSaveFile);
  Globals& g = G();
  for (const CatalogoInfo& c : kCatalogos) {
    DsList& list = g.*c.lista;
    list.clear();
    // A missing key still adds "", which keeps key k at position k - 1 and makes the length equal
    // c.size, the test catalogos_garantir relies on.
    for (int k = 1; k <= c.size; ++k) list.add(ini_read_string(c.section, std::to_string(k), ""));
  }
  if (opened) ini_close();
}

}  // namespace

const std::array<CatalogoInfo, kPecas>& catalogos() { return kCatalogos; }
const CatalogoInfo& catalogo(Peca p) { return kCatalogos[std::size_t(p)]; }

// Key 3 of camisa gives "spr_camisa_b3". The key isn't checked against the size, so the contact
// sheets can name images past the loaded list.
std::string imagem_catalogo(Peca p, int key) {
  return catalogo(p).image_prefix + std::to_string(key);
}

// Answers from this object's own fields, not from kCatalogos, so a changed field changes the
// result.
int TamanhosCatalogo::of(Peca p) const {
  switch (p) {
    case Peca::cabelo:
      return meninoIndexCabelo;
    case Peca::sobrancelha:
      return sobrancelhaIndex;
    case Peca::olho:
      return meninoIndexOlho;
    case Peca::boca:
      return bocaIndex;
    case Peca::camisa:
      return camisaIndex;
    case Peca::calca:
      return calcaIndex;
    case Peca::sapato:
      return sapatoIndex;
    case Peca::cabelo_frente_m:
      return meninaIndexCabeloF;
    case Peca::cabelo_tras_m:
      return meninaIndexCabeloT;
    case Peca::cilios_m:
      return meninaIndexCilios;
    case Peca::sobrancelha_m:
      return meninaSobrancelhaIndex;
    case Peca::olho_m:
      return meninaIndexOlho;
    case Peca::boca_m:
      return meninaBocaIndex;
    case Peca::camisa_m:
      return meninaCamisaIndex;
    case Peca::calca_m:
      return meninaCalcaIndex;
    case Peca::sapato_m:
      return meninaSapatoIndex;
  }
  // Reached only by a value cast from outside the enum.
  return 0;
}

void lerRoupasListas() { read_all(); }

void lerRoupasListas(TamanhosCatalogo& sizes) {
  sizes = TamanhosCatalogo{};
  read_all();
}

void limparListasPersonagem() {}

// Compares lengths only, so edited entries don't cause a reread. One list of the wrong length
// refills all sixteen, hence the return after the first mismatch.
void catalogos_garantir() {
  Globals& g = G();
  for (const CatalogoInfo& c : kCatalogos)
    if ((g.*c.lista).size() != std::size_t(c.size)) {
      read_all();
      return;
    }
}

bool catalogo_gravar(Peca p, int key, const std::string& entry) {
  const CatalogoInfo& c = catalogo(p);
  // Refused before anything is written: camisa takes keys 1 to 31, so 0 and 32 leave both file and
  // list untouched.
  if (key < 1 || key > c.size) return false;
  ini_write_string(c.section, std::to_string(key), entry);
  // After a reset the list is empty; it must be filled before the replace, so that position key -
  // 1 exists.
  catalogos_garantir();
  (G().*c.lista).replace(std::size_t(key - 1), entry);
  return true;
}

}  // namespace velmora
