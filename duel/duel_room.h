#pragma once
// What the duel adds to the duel's wheel room: both sides' life marks and
// their trophy boxes.
#include "platform/runtime.h"
#include "round/clocks.h"

namespace velmora {

// One of a side's three life marks: frame 0 kept, 1 lost.
class obj_marca_vida_online : public Entity, public DuelLifeMark {
  VELMORA_KIND(obj_marca_vida_online, Entity)
 public:
  int lado = 1;   // 1 the player, 2 the opponent
  int ordem = 1;  // 1 to 3
  void create() override;
  int mark_side() const override { return lado; }
  // Shows the mark as the side's lives stand now.
  void set(int side, int order);
};

// The duel's end screen title.
class obj_titulo_duelo_fim : public Entity {
  VELMORA_KIND(obj_titulo_duelo_fim, Entity)
 public:
  void create() override;
};

void register_duel_room();

}  // namespace velmora
