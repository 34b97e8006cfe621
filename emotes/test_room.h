#pragma once
// The emotes' test screen: the opponent's emotes laid out at their parts'
// offsets from one point, and the emotes that have no tile, to look at them.
#include "platform/runtime.h"

namespace velmora {

// Lays the screen out from its own position, the point the offsets start from.
class obj_teste_taunt : public Entity {
  VELMORA_KIND(obj_teste_taunt, Entity)
 public:
  void create() override;
};

void register_emote_test_room();

}  // namespace velmora
