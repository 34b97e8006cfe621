#pragma once
// The emotes' props: the basket's ball, the photo's camera and the fireworks'
// rocket. Each takes its place and size from where it stands: on the emote
// page (the picker overlay is up) or in a game screen.
#include "platform/runtime.h"

namespace velmora {

// On the emote page the props stand in front of the page's figures.
inline constexpr int kDepthPropPagina = -404;
// In a game screen, in front of the avatar and its emote parts, and in the
// menu of the buttons beside the avatar (the basket's ball lands over the
// play button), under its prompts.
inline constexpr int kDepthPropJogo = -40;

class obj_taunt_bola : public Entity {
  VELMORA_KIND(obj_taunt_bola, Entity)
 public:
  void create() override;
};
// The opponent's ball and camera are pictures only, at their natural size.
class obj_taunt_bola_adv : public Entity {
  VELMORA_KIND(obj_taunt_bola_adv, Entity)
 public:
  void create() override;
};

class obj_taunt_camera : public Entity {
  VELMORA_KIND(obj_taunt_camera, Entity)
 public:
  static constexpr double kClique = 20;  // the frame the shutter clicks at
  void create() override;
  void step() override;
  void animation_end() override;

 private:
  double anterior_ = 0;  // the frame seen by the last step
};
class obj_taunt_camera_adv : public Entity {
  VELMORA_KIND(obj_taunt_camera_adv, Entity)
 public:
  void create() override;
};

class obj_taunt_foguete : public Entity {
  VELMORA_KIND(obj_taunt_foguete, Entity)
 public:
  enum Timer { kFimShow = 0 };
  void create() override;
  void alarm_event(int i) override;
  // The show it goes with ends then, if nothing ended it before (the menu
  // keeps a show its avatar's emote end leaves).
  void encerrar_em(int frames) { alarm[kFimShow] = frames; }
};

void register_emote_props();

}  // namespace velmora
