#pragma once
// The start of the program: obj_cria's creation seeds or upgrades the save
// file and the word bank, loads the globals and goes to the menu.
#include "platform/runtime.h"

namespace velmora {

class obj_cria : public Entity {
  VELMORA_KIND(obj_cria, Entity)
  void create() override;
};

// The 23 steps, callable on their own for tests.
void run_startup();
// The outfit and colour tables every avatar reads.
void fill_colour_tables();
void register_startup();

}  // namespace velmora
