#pragma once
// Sizes and anchors of the letter rooms' pictures.
namespace velmora {

inline constexpr int kKeyW = 92, kKeyH = 84;            // anchored at the middle
inline constexpr int kCellW = 68, kCellH = 86;          // a board cell
inline constexpr int kCellOx = 7, kCellOy = 2;          // anchor: the grid position
inline constexpr int kFlashPad = 10, kFlashFrames = 8;  // the hit flash's glow and length
inline constexpr int kAnswerAllW = 116, kAnswerAllH = 96;
// Drawn right of the hint row (which ends at x 1079) and clear of the
// mascot's beak or snout at its resting place.
inline constexpr int kAnswerAllOx = -88;
inline constexpr int kHintW = 1062, kHintH = 94;  // the hint row, drawn at (17, 578)
inline constexpr int kTimeBoxW = 224, kTimeBoxH = 172;
inline constexpr int kMarkSize = 32;

void register_letter_sprites();

}  // namespace velmora
