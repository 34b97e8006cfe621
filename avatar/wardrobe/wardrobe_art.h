#pragma once
// The wardrobe's art: every catalogue item and accessory painted from a
// recipe over the figure kit's rig. A recipe is a cut (or silhouette), a
// pattern and a level of finish that rises with the item's seed price. It is
// worked out from the catalogue and the key alone, so a key always looks the
// same, and no two keys of one catalogue get the same recipe. Images are only
// registered here; each is painted the first time it is drawn.
#include <string>

#include "avatar/catalogue.h"

namespace velmora {

struct Receita {
  int corte = 0;       // cut, silhouette or shape
  int padrao = 0;      // pattern, print, trim or colour
  int acabamento = 0;  // finish 0 (free) .. 5 (the dearest)
  unsigned semente = 0;
};

// Keys that have an image: the seed file's keys, one more than the loaded
// size for the girl's eyelashes and eyes.
int chaves_com_imagem(Peca p);
Receita receita(Peca p, int key);
// A short description of a key's recipe, for the contact sheets.
std::string descrever(Peca p, int key);
// What an accessory is, for the contact sheets ("" when the number has none).
std::string descrever_acessorio(bool menina, int n);
// The highest accessory number with an image (the girl's tile 28 is a pet).
int ultimo_acessorio(bool menina);

// Registers every catalogue item, every accessory and the empty images.
void register_wardrobe_art();

}  // namespace velmora
