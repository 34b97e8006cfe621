#pragma once
// Plays whole matches as a person would: through the menus, swiping the
// wheel, tapping the letter keys, the answer-all button and the result
// screens' buttons, on a booted game with the real rooms.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "startup/globals.h"
#include "tests/support/harness.h"

namespace velmora::test {

// How the player picks letters.
enum class Pick {
  hit,               // a letter still hidden on the board
  miss,              // a free letter that is nowhere on the board
  mixed,             // two hits, then a miss, and so on
  answer_all,        // as mixed, and the answer-all button as soon as it is offered
  answer_all_wrong,  // hits, the answer-all button, then a wrong letter
};

struct Play {
  explicit Play(Harness::Options o = {});

  Harness h;
  Pick pick = Pick::hit;
  // Frames the player takes before each spin and each letter.
  int think = 0;
  // One-more-life offers to take with the video before declining.
  int offers_to_accept = 0;
  // The names typed for players 1 to 4 (the topmost prompt first).
  std::vector<std::string> names = {"Ana", "Bruno", "Caio", "Duda"};
  // What went wrong, for the failure message.
  std::string why;

  // The menu, past the first start's loading overlay.
  bool to_menu();
  // Menu → free play → players → mode → themes → the wheel room.
  // Modes "classico" and "tempo" for 1 player; players 2 to 4 play "classico";
  // level "facil", "medio" or "dificil" plays against the computer.
  bool start(int players, const std::string& mode = "classico", const std::string& level = "");
  // Plays until the room is `room` (or while `go_on` holds); false on a hang:
  // no change of the match for `stuck` frames, or `max` frames in all.
  bool play_until(const std::string& room, int max, int stuck = 900);
  bool play_while(const std::function<bool()>& go_on, int max, int stuck = 900);
  // One move in the current room, if any is due.
  void act();

  std::string room() const { return h.room(); }
  std::string describe() const;
  // Frames in which the keys took taps while the computer had the turn.
  int unlocked_on_computer_turn = 0;
  // Letters checked on the board for each player (index 1 to 4).
  int letters_by[5] = {0, 0, 0, 0, 0};
  int turn_changes = 0;

 private:
  void on_wheel_room();
  void on_letter_room();
  bool human_turn() const;
  char choose_letter() const;
  std::string fingerprint() const;
  void answer_dialogs();
  int wait_ = 0;  // frames before the next move
  int picks_ = 0;
  int ready_ = 0;  // frames the current move has been possible
  bool thought();
  void count(std::size_t& letters, int& active);
  void tap_key(char letter);
};

}  // namespace velmora::test
