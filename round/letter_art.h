#pragma once
// Sizes and anchors of the letter rooms' pictures.
namespace velmora {

// A box inside a sprite or from an anchor: left, top, right, bottom.
struct TileBox {
  int x1, y1, x2, y2;
};

inline constexpr int kKeyW = 74, kKeyH = 78;  // anchored at the middle
inline constexpr int kKeyShadow = 4;          // the drop shadow below the cap
// The cap's light face, inside the key's sprite: the label stands in it.
inline constexpr TileBox kKeyFace = {7, 8, kKeyW - 7, kKeyH - 8 - kKeyShadow};
inline constexpr int kKeyGap = 6;  // the least room between two keys of a row
// A board cell: its sprite is anchored at the grid position, and the tile in
// it (the white square) frames the letter written 1 px left of and 2 px below
// that position, for every letter of the board's font.
inline constexpr int kCellW = 74, kCellH = 80;
inline constexpr int kCellOx = 15, kCellOy = 6;
inline constexpr TileBox kCellTile = {-11, -2, 54, 69};  // from the grid position
inline constexpr int kFlashPad = 10, kFlashFrames = 8;   // the hit flash's glow and length
inline constexpr int kAnswerAllW = 116, kAnswerAllH = 96;
// Drawn right of the hint row (which ends at x 1079) and clear of the
// mascot's beak or snout at its resting place.
inline constexpr int kAnswerAllOx = -88;
// The hint row, drawn at (17, 578): its letters stand 329 px below the
// board's first row, in tiles like the board's.
inline constexpr int kHintW = 1062, kHintH = 94, kHintOx = 8;
inline constexpr int kHintRowDy = 329;
inline constexpr int kTimeBoxW = 224, kTimeBoxH = 172;
inline constexpr int kMarkSize = 32;

void register_letter_sprites();

}  // namespace velmora
