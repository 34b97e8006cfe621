#pragma once
// Pictures of the mascot companion: the six figures, their balloons and buttons.
namespace velmora {

// Every mascot shares one canvas and origin, so that its carried letter,
// its coins and its balloons sit the same way whichever mascot is active.
// The figure faces the board: it lies right of and below its origin, and
// holds the carried letter's cell at its left.
inline constexpr int kMascotW = 190, kMascotH = 145;
inline constexpr double kMascotOx = 25, kMascotOy = 35;
inline constexpr int kMascotFrames = 8;
// The body (taps, falling coins), relative to the origin: it starts 30 px
// right of it, clear of the answer-all button beside the board. A coin
// dropped 100 px above the origin falls 19 frames into it, so the coins of a
// shower, 10 frames apart, overlap and the shower sounds once.
inline constexpr int kMaskW = 110, kMaskH = 77;
inline constexpr double kMaskOx = -30, kMaskOy = 5;
// The falling coin is drawn over the body's back, not over its origin.
inline constexpr int kCoinSize = 38;
inline constexpr double kCoinOx = -83, kCoinOy = 19;

inline constexpr int kBalloonW = 420, kBalloonH = 230;  // the coin balloon and the tutorial
inline constexpr int kRefusalW = 380, kRefusalH = 140;  // cannot help, no coins
inline constexpr int kBuyW = 230, kBuyH = 74;
inline constexpr int kVideoW = 190, kVideoH = 74;
inline constexpr int kBarW = 160, kBarH = 6;

void register_mascot_sprites();

}  // namespace velmora
