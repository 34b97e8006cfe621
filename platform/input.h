#pragma once
#include <string>
// One pointer (the touch; the mouse on the desktop) and the device's back key.
namespace velmora {

struct Input {
  double x = 0, y = 0;  // screen position in logical coordinates
  bool held = false;
  bool pressed = false;   // this frame
  bool released = false;  // this frame
  bool back_held = false;
  bool back_pressed = false;   // this frame
  bool space_pressed = false;  // the space key, this frame
  // Typing for an open text field (the physical keyboard on the desktop).
  std::string typed;  // text typed this frame
  int erase = 0;      // characters erased this frame
  bool enter = false;
  // Clears the one-frame flags (the frame loop does it after each frame).
  void end_frame() {
    pressed = released = back_pressed = space_pressed = enter = false;
    typed.clear();
    erase = 0;
  }
  void clear() { *this = Input{}; }
};

}  // namespace velmora
