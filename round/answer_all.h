#pragma once
// The answer-all button: late in a board the player answers every hidden
// cell, one highlighted cell at a time.
#include "platform/runtime.h"

namespace velmora {

class obj_btn_responder : public Entity {
  VELMORA_KIND(obj_btn_responder, Entity)
 public:
  void create() override;
  void touch_release() override;
};

inline constexpr const char* kAnswerAllRule =
    "As letras restantes de cada palavra ficarão verdes e você terá que adivinhar a letra "
    "destacada uma de cada vez.";

}  // namespace velmora
