#pragma once
// The avatar's clothing catalogues: sixteen lists, one per part and sex, that
// always hold every item of both sexes. Their sizes are constants of the
// game, never the lengths of the lists or the number of keys in the file.
#include <array>
#include <string>

#include "platform/ds.h"
#include "startup/globals.h"

namespace velmora {

// The sixteen parts, boy first.
enum class Peca : int {
  cabelo,
  sobrancelha,
  olho,
  boca,
  camisa,
  calca,
  sapato,
  cabelo_frente_m,
  cabelo_tras_m,
  cilios_m,
  sobrancelha_m,
  olho_m,
  boca_m,
  camisa_m,
  calca_m,
  sapato_m,
};
inline constexpr int kPecas = 16;

struct CatalogoInfo {
  Peca peca;
  const char* section;       // save-file section
  const char* size_name;     // the size variable's name
  int size;                  // items loaded, offered and drawn
  const char* image_prefix;  // image of key k: prefix + k
  bool menina;
  DsList Globals::*lista;      // the catalogue list
  DsList Globals::*ativo;      // the player's item worn
  DsList Globals::*ativo_adv;  // the opponent's item worn
};

const std::array<CatalogoInfo, kPecas>& catalogos();
const CatalogoInfo& catalogo(Peca p);
inline int tamanho_catalogo(Peca p) { return catalogo(p).size; }
// The image name of key k of a part's catalogue (k from 1).
std::string imagem_catalogo(Peca p, int key);

// The sixteen size variables, as the entities that load the catalogues hold them.
struct TamanhosCatalogo {
  int meninoIndexCabelo = 21;
  int sobrancelhaIndex = 10;
  int meninoIndexOlho = 14;
  int bocaIndex = 12;
  int camisaIndex = 31;
  int calcaIndex = 29;
  int sapatoIndex = 20;
  int meninaIndexCabeloF = 8;
  int meninaIndexCabeloT = 24;
  int meninaIndexCilios = 8;
  int meninaSobrancelhaIndex = 10;
  int meninaIndexOlho = 4;
  int meninaBocaIndex = 26;
  int meninaCamisaIndex = 41;
  int meninaCalcaIndex = 26;
  int meninaSapatoIndex = 30;
  int of(Peca p) const;
};

// Reads every catalogue of both sexes from the save file into its list:
// element i is key i + 1 ("" where the key is missing). The lists are
// replaced, not appended to, so they never hold two copies. Uses the save file
// if the caller has it open, else opens and closes it.
void lerRoupasListas();
// The same, also setting the caller's size variables.
void lerRoupasListas(TamanhosCatalogo& sizes);
// Kept for the callers that empty the lists before refilling them: the lists
// are always complete, so there is nothing to empty; the next
// lerRoupasListas reads the file afresh.
void limparListasPersonagem();
// Fills the lists from the file when any of them is not complete (the first
// use, or after the game state was reset).
void catalogos_garantir();

// A purchase or a prize: writes `entry` ("image|price") under key `key` of the
// part's section of the open save file and updates the list in place.
// Keys outside the catalogue are refused (false).
bool catalogo_gravar(Peca p, int key, const std::string& entry);

}  // namespace velmora
