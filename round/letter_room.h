#pragma once
// The letter rooms' controller: it builds the room from the board lists at
// each entry, draws the revealed letters, and decides where the match goes
// once a pick is checked.
#include <functional>
#include <string>

#include "platform/runtime.h"

namespace velmora {

// What the letter room asks of a round clock (obj_conta_tempo,
// obj_relogio_online). A clock kind derives from Entity and from this.
class ClockControl {
 public:
  virtual ~ClockControl() = default;
  // Runs (1) or pauses (0) the clock; a paused clock face stands still.
  virtual void clock_set_running(bool on) = 0;
  // Brings the next tick to `frames` from now.
  virtual void clock_next_tick(int frames) {}
};

// Services of the screens around the round that a finished board calls.
// Each is optional: an empty one is skipped.
struct LetterRoomHooks {
  std::function<void()> calcula_estrelas;  // a finished challenge's stars
  std::function<void()> desativa_fogos;    // ends a running fireworks show
};
LetterRoomHooks& letter_room_hooks();

class obj_responder : public Entity {
  VELMORA_KIND(obj_responder, Entity)
 public:
  // Timers of a higher number run later in the same frame.
  enum Timer {
    kSegueQuadro = 0,      // the board goes on (next turn or next letter)
    kLetraComputador = 1,  // the computer's chosen letter is checked
    kRevelarTudo = 2,      // the whole answer shows
    kFimDesafio = 3,       // a challenge's board is over
    kFimQuadro = 4,        // the board is over
    kDecidir = 5,          // after a letter: lives, the board's end or the next turn
    kFimDeJogo = 8,        // the answer shown, on to the game over
    kTiqueDuelo = 10,      // the fast duel's second
    kConferirLetra = 11,   // the announced letter is checked
  };
  void create() override;
  void alarm_event(int i) override;
  void draw() override;

  // Arms timer t to fire `frames` from now, also from inside another timer's handler.
  void arm(Timer t, int frames);

  double desativaDraw = 0;
  double escreveLetra = 0;
  double contaTempoAcerto = 0;

 private:
  void host_voice();
  void free_letters();
  void offer_answer_all();
  void computer_letter();
  void place_figure();
  void decide();
  void board_end();
  void board_goes_on();
  void reveal_all();
  void challenge_end();
  void duel_tick();
  int running_alarm_ = -1;
};

// The timed games' box: the time left is written on it, the three life marks below.
class obj_box_tempo_stats : public Entity {
  VELMORA_KIND(obj_box_tempo_stats, Entity)
 public:
  void create() override;
};

// One small life mark: frame 0 free, 1 a life lost.
class obj_erro_peq : public Entity {
  VELMORA_KIND(obj_erro_peq, Entity)
 public:
  void create() override;
};

// Where the room writes a key's label (the text point, top left), in the
// ordinary letter rooms or in the fast duel's; false for a letter without a key.
bool key_label_point(char upper_letter, bool rapido, double& x, double& y);
// The font of a key's label.
const char* key_label_font(char upper_letter);

// The room offset of the board: the fast duel's room shifts it.
double board_dx();
double board_dy();
// Paints the rows of the words in play as white cells.
void repaint_board();
// Sets `ativo` of every clock of a kind that stands in the room.
void clocks_set_running(const std::string& kind, bool on);

}  // namespace velmora

namespace velmora {
// Adds a placement to a letter room's layout, ahead of its controller (for the
// kinds that other parts of the round place there: clocks, the mascot).
void letter_room_place(const std::string& room, Placement p);
}  // namespace velmora
