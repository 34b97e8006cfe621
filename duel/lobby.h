#pragma once
// The lobby: the player's last results and figure, a short search, then the
// made-up opponent and rock-paper-scissors. Also the three result icons that
// the duel's screens share.
#include "platform/runtime.h"
#include "shell/controls.h"

namespace velmora {

// One past result, a still frame of spr_historico_icon (0 empty, 1 loss, 2 win).
class HistoricoIcon : public Entity {
 public:
  void create() override;

 protected:
  virtual int frame() const = 0;
};
class obj_historico_icon_vazio : public HistoricoIcon {
  VELMORA_KIND(obj_historico_icon_vazio, HistoricoIcon)
 protected:
  int frame() const override { return 0; }
};
class obj_historico_icon_derrota : public HistoricoIcon {
  VELMORA_KIND(obj_historico_icon_derrota, HistoricoIcon)
 protected:
  int frame() const override { return 1; }
};
class obj_historico_icon_vitoria : public HistoricoIcon {
  VELMORA_KIND(obj_historico_icon_vitoria, HistoricoIcon)
 protected:
  int frame() const override { return 2; }
};

// The icon of a result (-1, 0, 1) at (x, y); nothing for any other value.
Entity* place_history_icon(double result, double x, double y);

class obj_lobby : public Entity {
  VELMORA_KIND(obj_lobby, Entity)
 public:
  enum Timer { kMakeUp = 0 };
  static constexpr int kWaitMin = 115, kWaitMax = 210;
  void create() override;
  void alarm_event(int i) override;
  void draw() override;
};

// Back to the menu before the opponent is made up.
class obj_btn_sair_mult : public Botao {
  VELMORA_KIND(obj_btn_sair_mult, Botao)
 public:
  obj_btn_sair_mult();
  void on_tap() override;
};

void register_lobby();

}  // namespace velmora
