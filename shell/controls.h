#pragma once
// What the menu and set-up controls share: the overlays they test before a
// tap counts, and a push button that shows itself pressed while held.
#include <string>

#include "platform/runtime.h"

namespace velmora {

// The overlays a control may respect (each control says which).
bool rate_prompt_open();  // obj_rate_us
// The message box, or an overlay that acts as one (waiting, scoreboard choice,
// an opened chest until it has paid: leaving the menu then would lose its day).
bool box_open();
// The duel's message picker or the menu's message shop; the controls it
// covers take no taps, those standing on it (in front of it) do.
bool taunt_overlay_open();
bool over_taunt_overlay(const Entity& e);
bool popup_open();     // obj_msg_especial_natal
bool menu_dragging();  // obj_menu's drag flag

enum Guard : unsigned {
  kGuardDrag = 1,      // the menu's drag flag
  kGuardLiberado = 2,  // the control's own tap-enable flag
  kGuardPrompt = 4,
  kGuardBox = 8,
  kGuardPopup = 16,
};

class Botao : public Entity {
 public:
  enum Timer { kLiberar = 0 };  // taps count again
  int liberado = 1;  // 1 from the start: an overlay created in the same room entry may clear it
  unsigned guards = 0;
  bool pressed = false;

  bool accepts() const;
  void touch_release() override {
    if (accepts()) on_tap();
  }
  void step() override;
  void alarm_event(int i) override {
    if (i == kLiberar) liberado = 1;
  }
  // Takes taps again `frames` from now (an overlay that held it back has gone).
  void enable_after(int frames) { alarm[kLiberar] = frames; }
  void draw() override;
  virtual void on_tap() {}
};

}  // namespace velmora
