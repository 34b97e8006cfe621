#pragma once
// The mascot shop `mascotes`: one box per mascot; a tap buys a mascot with
// coins or makes an owned one the active one. Ownership and the active mascot
// live in section Mascotes of the save file.
#include <string>

#include "platform/runtime.h"

namespace velmora {

// A box's frame is its state.
inline constexpr double kNaoComprado = 0, kComprado = 1, kAtivo = 2;

class obj_controll_mascote : public Entity {
  VELMORA_KIND(obj_controll_mascote, Entity)
  enum Timer { kRefresh = 0 };
  void create() override;
  void alarm_event(int i) override;
  // The boxes are looked at again `frames` from now.
  void refresh_after(int frames) { alarm[kRefresh] = frames; }
};

// What every box shares: its mascot (from the fixed table), its price and the
// figure drawn on it.
class BoxMascote : public Entity {
 public:
  std::string nomeMascote;
  double custoMascote = 0;
  void create() override;
  void draw() override;
};

// A mascot bought once with coins.
class obj_box_mascote : public BoxMascote {
  VELMORA_KIND(obj_box_mascote, BoxMascote)
  enum Timer { kAtivacao = 1 };
  void touch_release() override;
  void alarm_event(int i) override;
};
class obj_box_mosquito : public obj_box_mascote {
  VELMORA_KIND(obj_box_mosquito, obj_box_mascote)
  obj_box_mosquito();
};
class obj_box_morcego : public obj_box_mascote {
  VELMORA_KIND(obj_box_morcego, obj_box_mascote)
  obj_box_morcego();
};
class obj_box_galinha : public obj_box_mascote {
  VELMORA_KIND(obj_box_galinha, obj_box_mascote)
  obj_box_galinha();
};
class obj_box_pernilongo : public obj_box_mascote {
  VELMORA_KIND(obj_box_pernilongo, obj_box_mascote)
  obj_box_pernilongo();
};
class obj_box_tucano : public obj_box_mascote {
  VELMORA_KIND(obj_box_tucano, obj_box_mascote)
  obj_box_tucano();
};

// The pig, owned from the start.
class obj_box_porco : public BoxMascote {
  VELMORA_KIND(obj_box_porco, BoxMascote)
  enum Timer { kAtivacao = 0 };
  obj_box_porco();
  void touch_release() override;
  void alarm_event(int i) override;
};

// Decorative figures; the moving ones bob between two stopper marks.
class FiguraMascote : public Entity {
 public:
  double vy = 0;  // px per frame, negative up
  void step() override;
};
class obj_galinha_menu : public FiguraMascote {
  VELMORA_KIND(obj_galinha_menu, FiguraMascote)
  void create() override;
};
class obj_morcego_menu : public FiguraMascote {
  VELMORA_KIND(obj_morcego_menu, FiguraMascote)
  void create() override;
};
class obj_pernilongo_menu : public FiguraMascote {
  VELMORA_KIND(obj_pernilongo_menu, FiguraMascote)
  void create() override;
};
class obj_tucano_menu : public FiguraMascote {
  VELMORA_KIND(obj_tucano_menu, FiguraMascote)
  void create() override;
};
class obj_marca_mascote : public Entity {
  VELMORA_KIND(obj_marca_mascote, Entity)
  void create() override;
};

inline constexpr const char* kMsgMascotes =
    "Cada mascote possui um poder especial diferente. Basta tocar no que você quer para comprá-lo "
    "usando as moedinhas do jogo!";
inline constexpr const char* kMsgSemMoedas =
    "Moedas insuficientes! Assista a vídeos para juntar mais moedas.";

void register_mascot_shop();
void register_mascot_shop_art();

}  // namespace velmora
