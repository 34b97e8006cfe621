#pragma once
// The main menu: its controller, controls and overlays, the home button and
// the back-key handler that other screens place.
#include "shell/controls.h"

namespace velmora {

class obj_menu : public Entity {
  VELMORA_KIND(obj_menu, Entity)
  enum Timer { kFimArrasto = 11 };  // a release ends the drag a little later
  int drag = 0;
  double clickX = 0, clickY = 0;
  void create() override;
  void step() override;
  void alarm_event(int i) override;
  void draw() override;
};

// Play: resumes the saved game, or opens the free-play choice.
class obj_btn_offline : public Botao {
  VELMORA_KIND(obj_btn_offline, Botao)
  obj_btn_offline();
  void on_tap() override;
};
class obj_btn_lojinha : public Botao {
  VELMORA_KIND(obj_btn_lojinha, Botao)
  obj_btn_lojinha();
  void on_tap() override;
};
class obj_btn_novo_jogo : public Botao {
  VELMORA_KIND(obj_btn_novo_jogo, Botao)
  obj_btn_novo_jogo();
  void on_tap() override;
};
// The duel button: the lobby with the network up, else a message.
class obj_btn_online : public Botao {
  VELMORA_KIND(obj_btn_online, Botao)
  obj_btn_online();
  void on_tap() override;
};
class obj_box_personagem : public Botao {
  VELMORA_KIND(obj_box_personagem, Botao)
  obj_box_personagem();
  void on_tap() override;
};
class obj_box_mascotes : public Botao {
  VELMORA_KIND(obj_box_mascotes, Botao)
  obj_box_mascotes();
  void on_tap() override;
};
class obj_edit_nome : public Botao {
  VELMORA_KIND(obj_edit_nome, Botao)
  int nomeInput = -1;
  obj_edit_nome();
  void on_tap() override;
  void async_dialog(const AsyncEvent& e) override;
};
class obj_box_rate : public Botao {
  VELMORA_KIND(obj_box_rate, Botao)
  obj_box_rate();
  void on_tap() override;
};
class obj_box_mini_game_pascoa : public Botao {
  VELMORA_KIND(obj_box_mini_game_pascoa, Botao)
  obj_box_mini_game_pascoa();
  void on_tap() override;
};
class obj_btn_placar : public Botao {
  VELMORA_KIND(obj_btn_placar, Botao)
  obj_btn_placar();
  void on_tap() override;
};
class obj_btn_vernosite : public Botao {
  VELMORA_KIND(obj_btn_vernosite, Botao)
  obj_btn_vernosite();
  void on_tap() override;
};

// The game service's leaderboards and achievements, from the menu.
class IconeServicoJogo : public Botao {
 public:
  enum Timer { kAbrirTela = 1 };  // a sign-in it started has had time to answer
  IconeServicoJogo();
  void on_tap() override { abre_online(); }
  void alarm_event(int i) override;
  // The service's own screen, or why it cannot be shown.
  void abre_online();

 protected:
  virtual void abre_tela() = 0;
  virtual const char* sem_app() const = 0;
};
// The scoreboard icon first offers the local table or the online leaderboards.
class obj_placar_icone : public IconeServicoJogo {
  VELMORA_KIND(obj_placar_icone, IconeServicoJogo)
  obj_placar_icone();
  void on_tap() override;

 protected:
  void abre_tela() override;
  const char* sem_app() const override;
};
class obj_conquistas_icone : public IconeServicoJogo {
  VELMORA_KIND(obj_conquistas_icone, IconeServicoJogo)
  obj_conquistas_icone();

 protected:
  void abre_tela() override;
  const char* sem_app() const override;
};

class obj_som : public Botao {
  VELMORA_KIND(obj_som, Botao)
  void create() override;
  void on_tap() override;
};

class obj_rate_us : public Entity {
  VELMORA_KIND(obj_rate_us, Entity)
  void create() override;
};
class obj_rate_nao : public Botao {
  VELMORA_KIND(obj_rate_nao, Botao)
  obj_rate_nao();
  void on_tap() override;
};
class obj_rate_sim : public Botao {
  VELMORA_KIND(obj_rate_sim, Botao)
  obj_rate_sim();
  void on_tap() override;
};

class obj_play_services : public Entity {
  VELMORA_KIND(obj_play_services, Entity)
  enum Timer {
    kEntrar = 0,          // tries the sign-in again until it holds
    kFimCarregando = 11,  // the first start's loading overlay ends
  };
  void create() override;
  void alarm_event(int i) override;
};
class obj_loading : public Entity {
  VELMORA_KIND(obj_loading, Entity)
  void create() override;
};

class obj_msg_especial_natal : public Entity {
  VELMORA_KIND(obj_msg_especial_natal, Entity)
  enum Timer { kFechar = 0 };
  void create() override;
  void touch_release() override;
  void alarm_event(int i) override;
};

// Home: back to the menu.
class obj_menu_mascotes : public Botao {
  VELMORA_KIND(obj_menu_mascotes, Botao)
  obj_menu_mascotes();
  void on_tap() override;
};
// Takes the device's back key on the screen that places it.
class obj_config_voltar : public Entity {
  VELMORA_KIND(obj_config_voltar, Entity)
  void step() override;
};

// Decoration.
class obj_fundo : public Entity {
  VELMORA_KIND(obj_fundo, Entity)
  double fase = 0;
  void create() override;
  void step() override;
  void draw() override;
};
class obj_logo_novo : public Entity {
  VELMORA_KIND(obj_logo_novo, Entity)
  void create() override;
};
class obj_logo : public Entity {
  VELMORA_KIND(obj_logo, Entity)
  void create() override;
};
class obj_logo_roda_peq : public Entity {
  VELMORA_KIND(obj_logo_roda_peq, Entity)
  void create() override;
};
class obj_box_vazio : public Entity {
  VELMORA_KIND(obj_box_vazio, Entity)
  void create() override;
};
class obj_voltar_box : public Entity {
  VELMORA_KIND(obj_voltar_box, Entity)
  void create() override;
};

// Where the store and scoreboard buttons lead (configuration).
std::string store_page();
std::string other_game_page();
std::string scoreboard_page();

void register_menu();
void register_shell_sprites();

}  // namespace velmora
