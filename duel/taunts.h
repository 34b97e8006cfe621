#pragma once
// Taunt messages of the duel: the catalogue and its price tiers, the duel's two
// pickers and the menu's message shop, the tiles and buying, the speech boxes of
// both sides and the opponent's own taunts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/entity.h"
#include "shell/controls.h"

namespace velmora {

class Canvas;

// Tier 6 is owned; any tier outside the table costs the cheapest price.
inline constexpr int kFaixaComprada = 6;
// The picker and shop page of the body emotes.
inline constexpr int kPaginaEmotes = 3;
int preco_msg(int faixa);
int preco_emote(int faixa);

struct TauntMsg {
  const char* nome;     // the picture is spr_msg_<nome>
  int picker;           // 1 or 2; 0 = in no picker
  int prow, pcol;       // place in its picker
  int page;             // menu shop page 1 or 2; 0 = not sold there
  int mrow, mcol;       // place on the page
  double ox, oy;        // the picture's place inside its tile
  double speed, scale;  // in the tile
  bool animada;         // the fully animated second set
};
const std::vector<TauntMsg>& taunt_msgs();
const TauntMsg* taunt_msg(std::string_view nome);

// Where a message's animation stands in a speech box and how fast it plays;
// a costume message (any picture not in the table while a set is worn) is still.
struct Fala {
  double ox, oy, speed;
};
Fala fala_de(const std::string& sprite);
// The sound of the player's message, "" for none.
std::string som_de(const std::string& sprite);
// The opponent's answer to the duel's last event for personality p and a draw
// r of 0..9; "" when nothing is sent.
std::string provocacao_adv(const std::string& acao, int p, int r);

// --- entities -------------------------------------------------------------------

class obj_box_taunt_grande : public Entity {
  VELMORA_KIND(obj_box_taunt_grande, Entity)
 public:
  void create() override;
  void destroy_event() override;
};

class obj_box_taunt_msg : public Entity {
  VELMORA_KIND(obj_box_taunt_msg, Entity)
 public:
  std::string sprite = "spr_msg_sorte";
  void create() override;
  void touch_release() override;
};

class obj_box_msg_display : public Entity {
  VELMORA_KIND(obj_box_msg_display, Entity)
 public:
  void create() override;
};

// The duel's picker buttons: 1 opens the first set, 2 the second, 3 the body emotes.
class obj_mensagem_box : public Botao {
  VELMORA_KIND(obj_mensagem_box, Botao)
 public:
  void create() override;
  void on_tap() override;
  virtual int picker() const { return 1; }
};
class obj_mensagem_novo_box : public obj_mensagem_box {
  VELMORA_KIND(obj_mensagem_novo_box, obj_mensagem_box)
 public:
  void create() override;
  int picker() const override { return 2; }
};
class obj_taunt_box : public obj_mensagem_box {
  VELMORA_KIND(obj_taunt_box, obj_mensagem_box)
 public:
  void create() override;
  int picker() const override { return kPaginaEmotes; }
};

// The menu's message shop and its page switches.
class obj_btn_anim_msg : public Botao {
  VELMORA_KIND(obj_btn_anim_msg, Botao)
 public:
  void create() override;
  void on_tap() override;
};
// A page switch: closes the standing page and opens the other one.
class TrocaPaginaMsg : public Botao {
 public:
  void create() override;
  void on_tap() override;
  virtual int pagina() const = 0;  // the page it opens
};
class obj_btn_ver_animacao : public TrocaPaginaMsg {
  VELMORA_KIND(obj_btn_ver_animacao, TrocaPaginaMsg)
 public:
  void create() override;
  int pagina() const override { return 2; }
};
class obj_btn_ver_msg : public TrocaPaginaMsg {
  VELMORA_KIND(obj_btn_ver_msg, TrocaPaginaMsg)
 public:
  void create() override;
  int pagina() const override { return 1; }
};
class obj_btn_ver_emotes : public TrocaPaginaMsg {
  VELMORA_KIND(obj_btn_ver_emotes, TrocaPaginaMsg)
 public:
  void create() override;
  int pagina() const override { return kPaginaEmotes; }
};

// Speech boxes: invisible until timer 0 shows the message, gone at 120 frames.
class obj_box_msg_taunt : public Entity {
  VELMORA_KIND(obj_box_msg_taunt, Entity)
 public:
  std::string spriteMsg = "spr_msg_uau";
  enum Timer { kMostrar = 0, kFim = 1 };
  void create() override;
  void alarm_event(int i) override;
  void destroy_event() override;
  void mostrar_em(int frames) { alarm[kMostrar] = frames; }
  virtual bool adversario() const { return false; }
};
class obj_box_msg_taunt_adv : public obj_box_msg_taunt {
  VELMORA_KIND(obj_box_msg_taunt_adv, obj_box_msg_taunt)
 public:
  bool adversario() const override { return true; }
};

class obj_msg_taunt : public Entity {
  VELMORA_KIND(obj_msg_taunt, Entity)
 public:
  enum Timer { kSom = 0 };
  void create() override;
  void alarm_event(int i) override;
  void animation_end() override;
  void draw() override;
};
class obj_msg_taunt_adv : public Entity {
  VELMORA_KIND(obj_msg_taunt_adv, Entity)
 public:
  void create() override;
  void draw() override;
};

// Where a speech bubble's picture stands (its corner: the player's, the
// opponent's) and its scale: in the right part of the side's name plate.
inline constexpr double kFalaX = 240, kFalaY[2] = {20, 400}, kEscalaFala = 0.53;

// Shows a message in a side's speech box; a standing box of that side gives way.
void mostrar_msg(bool adversario, const std::string& sprite);
// Closes an open picker or shop page.
void fechar_picker();
// Closes the emote page once an emote is chosen; on the menu the whole shop
// goes with it, and the chosen emote plays on.
void fechar_pagina_escolhida();

// The body-emote page belongs to a later subsystem; the composition root sets these.
struct EmotePageHooks {
  std::function<void()> abrir;   // lays out the page's tiles and figures
  std::function<void()> fechar;  // removes them and every emote prop
};
EmotePageHooks& emote_page_hooks();

// The look of a shop tile: its price label, or on tier 6 the owned mark.
void paint_taunt_tile(Canvas& c, int faixa, int preco);

void register_taunts();
void register_taunt_art();

}  // namespace velmora
