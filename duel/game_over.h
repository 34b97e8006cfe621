#pragma once
// The duel's end screen: who won, the five-result history, trophies by the
// gap between the two sides, coins, the celebration, then the menu.
#include <memory>

#include "duel/opponent.h"
#include "platform/particles.h"
#include "platform/runtime.h"
#include "shell/controls.h"
#include "shell/rewards.h"

namespace velmora {

// The doubling video button (obj_btn_video_dobrar) asks the screen for the
// duel's coins and has it show them doubled.
class obj_gameover : public Entity, public TelaDobraMoedas {
  VELMORA_KIND(obj_gameover, Entity)
 public:
  enum Timer { kToMenu = 0 };
  static constexpr int kShown = 150, kHoldPoll = 5, kAvatarsAfter = 5, kConfettiAfter = 10;
  int vencedor = 0;  // 1 the player, 2 the opponent, 0 a draw
  long moedasQtd = 0;
  long trofeus = 0;  // t of this duel
  void create() override;
  void alarm_event(int i) override;
  void draw() override;
  double moedas_do_duelo() const override { return double(moedasQtd); }
  void mostra_moedas_dobradas() override;
};

// Number boxes: the sprite, then the number in brown-edged white.
class NumberBox : public Entity {
 public:
  void draw() override;

 protected:
  virtual long number() const = 0;
  virtual double text_dx() const { return 102; }
  virtual double text_dy() const { return 12; }
};
// Trophies of this duel: frame 0 a gain, 1 a loss.
class obj_trofeu_box_peq : public NumberBox {
  VELMORA_KIND(obj_trofeu_box_peq, NumberBox)
 public:
  long trofeusQtd = 0;
  void create() override;

 protected:
  long number() const override { return trofeusQtd; }
};
class obj_moedas_box_peq : public NumberBox {
  VELMORA_KIND(obj_moedas_box_peq, NumberBox)
 public:
  long moedasQtd = 0;
  void create() override;

 protected:
  long number() const override { return moedasQtd; }
};
// A side's trophy total (the player's, read at creation; the opponent's is set after).
class obj_box_trofeu : public NumberBox {
  VELMORA_KIND(obj_box_trofeu, NumberBox)
 public:
  double totalTrofeus = 0;
  void create() override;

 protected:
  long number() const override { return long(totalTrofeus); }
  double text_dx() const override { return 112; }
  double text_dy() const override { return 8; }
};

// Confetti over the winner's side, with the result icons and the cheer or boo.
class obj_papel_picado : public Entity {
  VELMORA_KIND(obj_papel_picado, Entity)
 public:
  enum Timer { kBurst = 0 };
  int vencedor = 0;
  int bursts = 0;
  obj_papel_picado();
  void create() override;
  void step() override;
  void alarm_event(int i) override;
  void draw() override;
  void destroy_event() override;
  std::size_t particles() const { return system_ ? system_->count() : 0; }

 private:
  std::unique_ptr<ParticleSystem> system_;
};

void register_duel_game_over();

}  // namespace velmora
