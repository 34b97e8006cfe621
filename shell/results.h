#pragma once
// The screens that close boards and local games: the board summary
// `parcial`, the local game over `game_over_offline`, the one-more-life offer
// `pre_game_over`, and the wheel rooms' save-and-exit buttons.
#include <string>

#include "platform/runtime.h"
#include "round/wheel.h"
#include "shell/controls.h"
#include "startup/rewarded_video.h"

namespace velmora {

class Renderer;

// Time played in words: "1 minuto", "2 minutos e 5 segundos", "45 segundos".
std::string tempo_jogado_texto(double seconds);

// The challenge's time limit in seconds (60, 50, 45, 40 by challenge number).
int limite_desafio(double desafio);
// The clock a timed level of the map starts with (60, 50, 45, 40 by level).
int limite_level_tempo(double level);

// The level in play was won: advances "atual", pays its reward, posts its
// achievement. The item reward is taken from the built-in level table.
void passou_level();

// --- board summary -----------------------------------------------------------

// The controllers of the result screens: they write their texts in front of
// the result panels they create.
class obj_tela_resultado : public Entity {
  VELMORA_KIND(obj_tela_resultado, Entity)
 public:
  void create() override;
};

class obj_parcial : public obj_tela_resultado {
  VELMORA_KIND(obj_parcial, obj_tela_resultado)
 public:
  std::string tempoJogado;
  double maiorPontuacao = 0;
  void create() override;
  void draw() override;
};

// --- local game over ---------------------------------------------------------

class obj_gameover_offline : public obj_tela_resultado {
  VELMORA_KIND(obj_gameover_offline, obj_tela_resultado)
 public:
  std::string tempoJogado;
  void create() override;
  void draw() override;
};

// Result panels and the trophy: pictures without behaviour.
class obj_box_game_over_1 : public Entity {
  VELMORA_KIND(obj_box_game_over_1, Entity)
 public:
  void create() override;
};
class obj_box_game_over_2_1 : public Entity {
  VELMORA_KIND(obj_box_game_over_2_1, Entity)
 public:
  void create() override;
};
class obj_box_game_over_2_2 : public Entity {
  VELMORA_KIND(obj_box_game_over_2_2, Entity)
 public:
  void create() override;
};
class PainelPequeno : public Entity {
 public:
  void create() override;
};
class obj_box_game_over_peq_1 : public PainelPequeno {
  VELMORA_KIND(obj_box_game_over_peq_1, PainelPequeno)
};
class obj_box_game_over_peq_2 : public PainelPequeno {
  VELMORA_KIND(obj_box_game_over_peq_2, PainelPequeno)
};
class obj_box_game_over_peq_3 : public PainelPequeno {
  VELMORA_KIND(obj_box_game_over_peq_3, PainelPequeno)
};
class obj_box_game_over_peq_4 : public PainelPequeno {
  VELMORA_KIND(obj_box_game_over_peq_4, PainelPequeno)
};
class obj_trofeu : public Entity {
  VELMORA_KIND(obj_trofeu, Entity)
 public:
  void create() override;
};

// To the level map after a map level, else to the menu.
class obj_btn_menu : public Botao {
  VELMORA_KIND(obj_btn_menu, Botao)
 public:
  obj_btn_menu();
  void create() override;
  void on_tap() override;
};
class obj_btn_menu1 : public obj_btn_menu {
  VELMORA_KIND(obj_btn_menu1, obj_btn_menu)
};

// Saves the leader's score once: the local table, and online when signed in.
class obj_btn_salvar : public Botao {
  VELMORA_KIND(obj_btn_salvar, Botao)
 public:
  bool usado = false;
  obj_btn_salvar();
  void on_tap() override;
  void draw() override;
};
class obj_salvar_sair_box : public obj_btn_salvar {
  VELMORA_KIND(obj_salvar_sair_box, obj_btn_salvar)
};
// The player whose score the save buttons keep: 1 to 4 (ties go to the later
// player); against the computer always the player.
int lider_para_placar();

// --- one more life -----------------------------------------------------------

class obj_pre_game : public Entity {
  VELMORA_KIND(obj_pre_game, Entity)
 public:
  enum Timer { kSegundo = 0 };  // the countdown's second
  double tempo = 9;
  void create() override;
  // The offer was taken: the countdown stops where it stands.
  void stop_countdown() { alarm[kSegundo] = -1; }
  void alarm_event(int i) override;
  void draw() override;
};

// Two frames that others switch; its own animation stands still.
class obj_bolinha_pre_game_over : public Entity {
  VELMORA_KIND(obj_bolinha_pre_game_over, Entity)
 public:
  void create() override;
};

class obj_pre_assistir : public Botao {
  VELMORA_KIND(obj_pre_assistir, Botao)
 public:
  RespostaVideo video;
  obj_pre_assistir();
  void create() override;
  void on_tap() override;
  void async_social(const AsyncEvent& ev) override;
};

class obj_pre_sair : public Botao {
  VELMORA_KIND(obj_pre_sair, Botao)
 public:
  obj_pre_sair();
  void on_tap() override;
};

// --- save and exit -----------------------------------------------------------

class obj_btn_salvar_sair : public WheelRoomButton {
  VELMORA_KIND(obj_btn_salvar_sair, WheelRoomButton)
 public:
  void create() override;
  void touch_release() override;
  void draw() override;

 protected:
  virtual bool grava() const { return true; }
};
// The same, but during a map level it leaves without writing.
class obj_btn_salvar_sair1 : public obj_btn_salvar_sair {
  VELMORA_KIND(obj_btn_salvar_sair1, obj_btn_salvar_sair)

 protected:
  bool grava() const override;
};

// Sprites of these screens.
void register_results_art();
// The result screens' studio: the stage with its floor, a row of lights on the
// floor's edge and the audience along the bottom.
void draw_results_background(Renderer& r);

}  // namespace velmora
