#pragma once
// The local scoreboard screen `placar` and the menu's choice between it and
// the game service's leaderboards.
#include "shell/controls.h"

namespace velmora {

class obj_placar : public Entity {
  VELMORA_KIND(obj_placar, Entity)
  void create() override;
  void step() override;
};

// The device's top ten, in two columns of five.
class obj_placar_local : public Entity {
  VELMORA_KIND(obj_placar_local, Entity)
  void create() override;
  void draw() override;
};

// Asks before clearing the whole local table.
class obj_resetar_placar : public Botao {
  VELMORA_KIND(obj_resetar_placar, Botao)
  obj_resetar_placar();
  void on_tap() override;
};

// The scoreboard icon's choice: the local table or the online leaderboards.
// It holds the menu like a message box and closes on any release.
class obj_escolha_placar : public Entity {
  VELMORA_KIND(obj_escolha_placar, Entity)
  enum Timer { kFechar = 0 };
  void create() override;
  void touch_release() override;
  void alarm_event(int i) override;
  void destroy_event() override;
};
class obj_btn_placar_local : public Botao {
  VELMORA_KIND(obj_btn_placar_local, Botao)
  obj_btn_placar_local();
  void on_tap() override;
};
class obj_btn_placar_online : public Botao {
  VELMORA_KIND(obj_btn_placar_online, Botao)
  obj_btn_placar_online();
  void on_tap() override;
};
bool escolha_placar_open();

inline constexpr const char* kPerguntaResetarPlacar =
    "Deseja mesmo apagar todas as premiações do placar local?";

void register_scores();
void register_scores_art();

}  // namespace velmora
