#pragma once
// The avatar subsystem: catalogues, outfit records, costume sets, the avatar
// entities and the figure kit they are drawn with.
#include <functional>
#include <string>

namespace velmora {

class Entity;

// Kinds, rooms' avatar entities and sprites; called by the composition root.
void register_avatar();

// Services of later subsystems that the avatar calls; each may be empty.
struct AvatarHooks {
  // The player's speech box with one costume message (image name), on jogo_online.
  std::function<void(const std::string& sprite)> mostrar_msg_traje;
  // Timer 0 of the player's avatar: play the emote named in its `taunt`.
  std::function<void(Entity& avatar)> tocar_emote;
  // The opponent's timers 5 and 0: decide on a taunt, then show it.
  std::function<void(Entity& avatar)> decidir_provocacao;
  std::function<void(Entity& avatar)> mostrar_provocacao;
  // The end of a side's emote: its parts go and its avatar shows again.
  std::function<void(const std::string& lado)> personagem_neutro;
};
AvatarHooks& avatar_hooks();

// The end of an emote of a side ("filho" or "filho_adv"), through the hook.
void personagemNeutro(const std::string& lado);

}  // namespace velmora
