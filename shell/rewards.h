#pragma once
// Coins outside the rounds: the rewarded-video buttons, the coin-total box and
// the menu's two daily chests (wins and points), each opened once a day.
#include <functional>
#include <string>

#include "platform/runtime.h"
#include "shell/controls.h"
#include "startup/rewarded_video.h"

namespace velmora {

// --- rewarded-video buttons ----------------------------------------------------

// The duel's end screen implements this so that its doubling video can pay
// the duel's coins once more and show the doubled amount.
class TelaDobraMoedas {
 public:
  virtual ~TelaDobraMoedas() = default;
  virtual double moedas_do_duelo() const = 0;
  virtual void mostra_moedas_dobradas() = 0;
};

// One behaviour, three kinds: "somar" adds the video's reward to the coins,
// "dobrar" the duel's coins once more. Frame 0 takes a tap; on the duel's end
// screen a tap moves it to frame 1 for good. Timer 1 is the coin sound.
class BotaoVideo : public Entity {
 public:
  enum Timer { kSomMoeda = 1 };  // the coins' sound, a little after the pay
  std::string recompensa = "somar";
  RespostaVideo resposta;
  bool pressed = false;
  void create() override;
  void step() override;
  void touch_release() override;
  void async_social(const AsyncEvent& ev) override;
  void alarm_event(int i) override;
  void draw() override;
};
class obj_btn_video : public BotaoVideo {
  VELMORA_KIND(obj_btn_video, BotaoVideo)
  void create() override;
};
class obj_btn_video_pequeno : public BotaoVideo {
  VELMORA_KIND(obj_btn_video_pequeno, BotaoVideo)
  void create() override;
};
class obj_btn_video_dobrar : public BotaoVideo {
  VELMORA_KIND(obj_btn_video_dobrar, BotaoVideo)
  void create() override;
};

// The coin total with its coin; the screens that show it place it.
class obj_box_moedas_total : public Entity {
  VELMORA_KIND(obj_box_moedas_total, Entity)
  void create() override;
  void draw() override;
};

// --- daily chests --------------------------------------------------------------

// Today as the chests key it: day, month and year without leading zeros, "5/3/2026".
std::string chave_do_dia();

// Bar frames: 0 to 9 counting, 10 ready, 11 opened today.
inline constexpr int kBarPronto = 10, kBarAberto = 11;
// The bar's frame for a counter, a ready level and whether today's key is set.
int frame_barra_vitorias(double vitorias, bool aberto_hoje);
int frame_barra_pontos(double pontos, bool aberto_hoje);

class BarraBau : public Entity {
 public:
  void create() override;
  virtual int bau() const = 0;
};
class obj_bar1 : public BarraBau {
  VELMORA_KIND(obj_bar1, BarraBau)
  int bau() const override { return 1; }
};
class obj_bar2 : public BarraBau {
  VELMORA_KIND(obj_bar2, BarraBau)
  int bau() const override { return 2; }
  void draw() override;
};

// The chest itself: opens only on its bar's ready frame.
class CaixaBau : public Botao {
 public:
  CaixaBau();
  void step() override;
  void on_tap() override;
  void draw() override;
  virtual int bau() const = 0;
  BarraBau* barra() const;
};
class obj_box_bau1 : public CaixaBau {
  VELMORA_KIND(obj_box_bau1, CaixaBau)
  int bau() const override { return 1; }
};
class obj_box_bau2 : public CaixaBau {
  VELMORA_KIND(obj_box_bau2, CaixaBau)
  int bau() const override { return 2; }
};

// The opened chest slides in, draws the prize item, pays 20 to 50 coins and
// closes on a release once it has paid. Timer 0 pays, timer 1 shows the item.
class obj_box_bau_aberto : public Entity {
  VELMORA_KIND(obj_box_bau_aberto, Entity)
  enum Timer {
    kAbrir = 0,        // arrived: the chest pays
    kMostrarRoupa = 1  // then shows the clothing won
  };
  int movendo = 1, mostraRoupa = 0;
  int bau = 0;  // the chest that opened it, whose day it records as it pays
  double moedasQtd = 0;
  bool pago = false;
  bool repetido = false;  // the clothing prize was owned already
  void create() override;
  void step() override;
  void alarm_event(int i) override;
  void draw() override;
  void touch_release() override;
};
// An opened chest is sliding in and has not paid yet.
bool bau_pagando();

class obj_coin_grande_display : public Entity {
  VELMORA_KIND(obj_coin_grande_display, Entity)
  void create() override;
  void draw() override;
};

// The clothing prize of the chest; the avatar subsystem plugs it in. It
// answers whether the item drawn was owned already.
void set_sorteio_roupa(std::function<bool()> f);
inline constexpr const char* kItemRepetido = "Você já tinha este item!";

void register_rewards();
void register_rewards_art();

}  // namespace velmora
