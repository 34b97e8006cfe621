#pragma once
// The six mascots and their prices: the one table the shop, the start-up and
// the round go by. The pig is owned from the start.
#include <string>

namespace velmora {

struct Mascote {
  const char* id;
  double custo;
  const char* nome;  // as the shop writes it
};
inline constexpr Mascote kMascotes[6] = {
    {"porco", 0, "Porquinho"},  {"mosquito", 20, "Mosquito"},     {"morcego", 30, "Morcego"},
    {"galinha", 60, "Galinha"}, {"pernilongo", 80, "Pernilongo"}, {"tucano", 100, "Tucano"},
};

inline const Mascote* mascote(const std::string& id) {
  for (const Mascote& m : kMascotes)
    if (id == m.id) return &m;
  return nullptr;
}
// A stored id the game does not know reads as the pig.
inline std::string mascote_valido(const std::string& id) { return mascote(id) ? id : "porco"; }

}  // namespace velmora
