#pragma once
// The two avatars as the duel's screens show them.
#include "platform/runtime.h"

namespace velmora {

enum class AvatarScreen { lobby, jokenpo, game_over };

// The player's avatar (obj_personagem) or the opponent's
// (obj_personagem_adversario) at (x, y); nullptr while the kind is missing.
Entity* create_player_avatar(double x, double y, AvatarScreen s);
Entity* create_opponent_avatar(double x, double y, AvatarScreen s);

// The win (true) or lose animation of an avatar, after `frames` frames.
void avatar_play_result(Entity* avatar, bool win, int frames);

}  // namespace velmora
