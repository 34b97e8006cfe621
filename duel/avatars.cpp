#include "duel/avatars.h"

#include "avatar/personagem.h"

namespace velmora {

namespace {
// The avatars' layers fit this one scale.
constexpr double kAvatarScale = 0.46;

void fit(Entity* e, AvatarScreen s) {
  // The rooms the avatar knows give it its scale itself.
  if (e && s != AvatarScreen::jokenpo) e->image_xscale = e->image_yscale = kAvatarScale;
}
}  // namespace

Entity* create_player_avatar(double x, double y, AvatarScreen s) {
  Entity* e = instance_create<obj_personagem>(x, y);
  fit(e, s);
  return e;
}

Entity* create_opponent_avatar(double x, double y, AvatarScreen s) {
  Entity* e = instance_create<obj_personagem_adversario>(x, y);
  fit(e, s);
  return e;
}

void avatar_play_result(Entity* avatar, bool win, int frames) {
  if (auto* p = dynamic_cast<obj_personagem*>(avatar))
    win ? p->comemorar(frames) : p->lamentar(frames);
  else if (auto* a = dynamic_cast<obj_personagem_adversario*>(avatar))
    win ? a->comemorar(frames) : a->lamentar(frames);
}

}  // namespace velmora
