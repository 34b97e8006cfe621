#pragma once
// The emote page: fourteen tiles to buy and choose a body emote, each with
// the emote's undressed figure playing beside its price.
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace velmora {

inline constexpr const char* kSecaoTaunts = "taunts";

struct EmotePagina {
  const char* nome;  // the key is spr_corpo_taunt_<nome>
  double tx, ty;     // the tile's top left
  double speed;      // the figure's
};
// Each figure stands in its own tile, left of the price label, at this
// offset from the tile's corner and this scale: its props stay in the tile.
inline constexpr double kFiguraDx = 80, kFiguraDy = 50, kEscalaFiguraPagina = 0.52;
// The page's fourteen emotes in the grid's order.
const std::vector<EmotePagina>& emotes_pagina();
std::string chave_emote(const std::string& nome);

// A stored tier as the tile shows and charges it: 0..6, anything else
// (a damaged file) the cheapest tier.
int faixa_lida(double v);

// Lays out the tiles and figures, then goes.
class obj_teste_msg_cria : public Entity {
  VELMORA_KIND(obj_teste_msg_cria, Entity)
 public:
  void create() override;
};

class obj_box_taunt_peq : public Entity {
  VELMORA_KIND(obj_box_taunt_peq, Entity)
 public:
  std::string sprite = "spr_corpo_taunt_level";  // the emote's key
  int valor = 0;                                 // its price at the last tap
  void create() override;
  void touch_release() override;
};

class obj_taunt_level_display : public Entity {
  VELMORA_KIND(obj_taunt_level_display, Entity)
 public:
  enum Timer { kFimBola = 0, kFimCamera = 1 };
  static constexpr int kHoldBola = 120, kHoldCamera = 90;
  static constexpr double kAura = 13;  // the level figure's aura comes at this frame
  void create() override;
  void step() override;
  void animation_end() override;
  void alarm_event(int i) override;

 private:
  double anterior_ = 0;  // the frame seen by the last step
};

// Opens the page (the shop's and the duel's emote page) and closes it.
void abrir_pagina_emotes();
void fechar_pagina_emotes();

void register_emote_page();

}  // namespace velmora
