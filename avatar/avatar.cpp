#include "avatar/avatar.h"

namespace velmora {

AvatarHooks& avatar_hooks() {
  static AvatarHooks h;
  return h;
}

void personagemNeutro(const std::string&) {}

void register_avatar() {}

}  // namespace velmora
