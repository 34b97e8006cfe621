#pragma once
// The match's two clocks. Both step gTempo once a second (30 frames), so a
// room holds one of them at most; gTempo and gTempo2 carry the time between
// rooms, and each room entry makes a fresh clock.
#include <string>

#include "platform/runtime.h"
#include "round/letter_room.h"

namespace velmora {

// The game clock: counts the time played up in "classico" and "ia", the time
// left down in the other modes, and ends a timed game at 0. It draws nothing.
class obj_conta_tempo : public Entity, public ClockControl {
  VELMORA_KIND(obj_conta_tempo, Entity)
 public:
  enum Timer { kContarAcima = 0, kContarAbaixo = 1 };  // one second up, one second down
  void create() override;
  void alarm_event(int i) override;
  void draw() override {}
  void clock_set_running(bool on) override { ativo = on ? 1 : 0; }

  double ativo = 1;  // only the countdown obeys it

 private:
  void count_up();
  void count_down();
  bool outside_round();
};

// The turn clock of the duel: each side's bank in the turn duel (gTempo for
// player 1, gTempo2 for player 2), one shared bank in the fast duel, the time
// of a challenge (not drawn there).
class obj_relogio_online : public Entity, public ClockControl {
  VELMORA_KIND(obj_relogio_online, Entity)
 public:
  enum Timer { kTique = 0 };
  void create() override;
  void alarm_event(int i) override;
  void draw() override;
  void clock_set_running(bool on) override;
  void clock_next_tick(int frames) override { alarm[kTique] = frames; }

  double ativo = 1;
  double tempoRelogio = 0;  // the seconds shown

  static constexpr double kFaceSpeed = 1.4;

 private:
  void tick();
  void run_out();
};

// A life mark of the duel's wheel room; the turn clock shows a side's marks
// lost (frame 1) when that side's bank runs out.
class DuelLifeMark {
 public:
  virtual ~DuelLifeMark() = default;
  virtual int mark_side() const = 0;  // 1 or 2
};

// The text the turn clock writes: two digits from 9 down.
std::string clock_text(double seconds);

// Places the clock that stands in a letter room (the game clock in
// responder_offline, the shared clock in responder_rapido) when none does yet.
void place_letter_room_clock();

void register_clocks();

}  // namespace velmora
