#pragma once
// The costume sets: a whole-body outfit worn in place of the clothes. The
// player wears at most one (gTrajeAtivo, its record gTrajeLista); the save
// file's trajes/ativo always holds the same id.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ds.h"

namespace velmora {

// The nine sets in panel order, with what each leaves visible.
struct Conjunto {
  const char* id;
  const char* tile;  // the panel tile's kind
  double tile_x, tile_y;
  bool olhos;   // eyes (and the girl's eyelashes) drawn
  bool cabelo;  // hair (the girl's front hair) drawn
};
const std::vector<Conjunto>& conjuntos();
const Conjunto* conjunto(std::string_view id);

// Puts set `id` on: its record is read (the later sets' records are added
// first when missing), rewritten with the flag "1", trajes/ativo = id. A set
// without a usable record (unknown id, too few fields, offsets that are no
// numbers) is not worn: the avatar keeps its clothes.
void ativar_traje(const std::string& id);
// Takes the worn set off.
void desativar_traje();
// Every set is unlocked.
bool conjunto_esta_liberado(const std::string& id);

// A record "image|x|y|flag" that can be drawn: image, x and y offsets.
struct TrajeDesenho {
  std::string image;
  int dx = 0, dy = 0;
};
std::optional<TrajeDesenho> traje_desenho(const DsList& lista);

// The drawing's tests on a worn id.
inline bool sem_traje(const std::string& id) { return id.empty(); }
inline bool olhos_visiveis(const std::string& id) { return id != "lotavi"; }
inline bool cabelo_visivel(const std::string& id) {
  return id.empty() || id == "lotavi" || id == "zeblin" || id == "astrene";
}

}  // namespace velmora
