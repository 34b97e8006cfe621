#pragma once
// Pictures of the duel's screens, painted with the art kit.
namespace velmora {
class Renderer;
// The light studio of rock-paper-scissors, where the texts are black.
void draw_jokenpo_background(Renderer& r);
}  // namespace velmora
