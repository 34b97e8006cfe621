#pragma once
// The challenge screen `desafios`: one box per challenge with the stars won,
// and the stars a solved challenge earns.
#include "platform/runtime.h"

namespace velmora {

inline constexpr int kChallenges = 22;
inline constexpr int kChallengeKeys = 24;  // "23" and "24" are read, never played

// Points a second left is worth in a challenge of that number.
int pontos_por_segundo_desafio(int desafio);
// Stars for a solved challenge: the points, the seconds left and the lives
// lost, per character of its word.
int estrelas_desafio(int desafio, double pontos, double segundos, double vidas, int letras);
// Scores the challenge just solved; its stars replace the stored ones.
void calculaEstrelas();

class obj_desafios_controll : public Entity {
  VELMORA_KIND(obj_desafios_controll, Entity)
  double level[kChallengeKeys] = {};  // level1 .. level24: the stars read
  void create() override;
};

// The box of challenge N (obj_box_desafios_1 .. obj_box_desafios_22).
class CaixaDesafio : public Entity {
 public:
  virtual int numero() const = 0;
  void create() override;
  void touch_release() override;
  void draw() override;
};

class obj_estrela_icon : public Entity {
  VELMORA_KIND(obj_estrela_icon, Entity)
  void create() override;
};

void register_challenges();

}  // namespace velmora
