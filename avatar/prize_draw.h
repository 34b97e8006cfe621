#pragma once
// The daily chest's clothing prize: one item of either sex's wardrobe becomes
// the player's, and its image name goes to gItemGanho for the chest to show.
#include <string>

namespace velmora {

// Draws and records the prize: into the save file the caller has open (the
// chest pays in the same write), else in a write of its own.
void sortearRoupaGanha();
// Whether the last prize drawn was owned before the draw (nothing new).
bool premio_repetido();

// What a draw gives, from its three rolls: the sex (0 boy, 1 girl), the
// category (0..14 boy, 0..18 girl) and the prize number.
struct PremioRoupa {
  std::string secao, chave, valor;  // the one key written
  std::string imagem;               // gItemGanho
};
// Whether the save file (open or not) already holds the prize as owned.
bool premio_ja_possuido(const PremioRoupa& p);
// The numbers a category's prize is drawn from: 1 to this.
int maior_premio(int sexo, int categoria);
PremioRoupa premio_roupa(int sexo, int categoria, int numero);

// Plugs the draw into the daily chests.
void register_prize_draw();

}  // namespace velmora
