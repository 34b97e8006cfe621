#pragma once
// The modal message: a caller sets gMsgTexto and creates obj_box_msg at (0, 0);
// a release on the box closes it 5 frames later. obj_msg_online is the plain
// waiting overlay whose text the text entity also draws.
#include <functional>

#include "platform/runtime.h"

namespace velmora {

class obj_box_msg_texto : public Entity {
  VELMORA_KIND(obj_box_msg_texto, Entity)
  void create() override;
  void draw() override;
};

class obj_box_msg : public Entity {
  VELMORA_KIND(obj_box_msg, Entity)
  enum Timer { kFechar = 0 };  // a tap closes the box a little later
  void create() override;
  void draw() override;
  void touch_release() override;
  void alarm_event(int i) override;
  // Goes at once, with its text, video button and close box.
  void fechar_caixa();
};

// The close box the message brings on the dress-up screens: closes it at once.
// What the close button does when no message box stands (an overlay of a later screen).
std::function<void()>& fecha_box_sem_msg();

class obj_box_fecha_box : public Entity {
  VELMORA_KIND(obj_box_fecha_box, Entity)
  void create() override;
  void touch_release() override;
};

class obj_msg_online : public Entity {
  VELMORA_KIND(obj_msg_online, Entity)
  void create() override;
};

// The notice that progress cannot be saved: a banner at the top of the screen
// over every room for a few seconds; it takes no touch, so play goes on.
class obj_aviso_salvar : public Entity {
  VELMORA_KIND(obj_aviso_salvar, Entity)
  enum Timer { kFim = 0 };
  void create() override;
  void step() override;
  void alarm_event(int i) override;
};
inline constexpr const char* kAvisoSalvar = "Não foi possível salvar o progresso.";

// Shows `text` in a new message box (the callers' usual two steps).
void show_message(const std::string& text);
bool message_box_open();
void register_message_box();

}  // namespace velmora
