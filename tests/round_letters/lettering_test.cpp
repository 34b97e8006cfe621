// Every letter the letter rooms write stays inside its tile: the keys' labels
// on their caps, the board's letters and the hint row in their cells. Measured
// from the fonts' own glyph boxes, for the whole alphabet and the accents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/utf8.h"
#include "round/board.h"
#include "round/keys.h"
#include "round/letter_art.h"
#include "round/letter_room.h"
#include "startup/text.h"
#include "tests/round_letters/letters.h"

using namespace velmora;
using namespace velmora::test;

namespace {

const char* kAccented[] = {"Á", "À", "Â", "Ã", "É", "Ê", "Í", "Ó", "Ô", "Õ", "Ú", "Ü", "Ç"};

std::vector<std::string> board_letters() {
  std::vector<std::string> out;
  for (char c = 'A'; c <= 'Z'; ++c) out.emplace_back(1, c);
  for (const char* a : kAccented) out.emplace_back(a);
  return out;
}

struct Box {
  double x1, y1, x2, y2;
};

// The glyph of `ch` written at (x, y) in `font` lies inside `tile` with room to spare.
void expect_inside(const std::string& what, const std::string& font, const std::string& ch,
                   double x, double y, const Box& tile) {
  GlyphBox g;
  ASSERT_TRUE(font_glyph_box(font, utf8_decode(ch).at(0), g)) << font;
  const double m = 2;
  EXPECT_TRUE(x + g.x1 >= tile.x1 + m && x + g.x2 <= tile.x2 - m && y + g.y1 >= tile.y1 + m &&
              y + g.y2 <= tile.y2 - m)
      << what << " " << ch << ": ink " << x + g.x1 << ".." << x + g.x2 << " x " << y + g.y1 << ".."
      << y + g.y2 << ", tile " << tile.x1 << ".." << tile.x2 << " x " << tile.y1 << ".." << tile.y2;
}

Box cell_tile(double gx, double gy) {
  return {gx + kCellTile.x1, gy + kCellTile.y1, gx + kCellTile.x2, gy + kCellTile.y2};
}

}  // namespace

TEST(Lettering, EveryKeyLabelStandsOnItsCap) {
  for (const char* room : {"responder_offline", "responder_rapido"}) {
    SCOPED_TRACE(room);
    Harness h;
    G().gModoJogo = std::string(room) == "responder_rapido" ? "ia_tempo" : "classico";
    set_board({"BOLA"});
    enter_letter_room(h, room);
    h.step(2);
    const bool rapido = std::string(room) == "responder_rapido";
    double prev_right = -1e9;
    for (const char* p = kKeyOrder; *p; ++p) {
      obj_tecla* key = find_key(*p);
      ASSERT_NE(key, nullptr) << *p;
      const char up = char(*p - 'a' + 'A');
      double tx = 0, ty = 0;
      ASSERT_TRUE(key_label_point(up, rapido, tx, ty));
      const double xs = key->image_xscale, left = key->x - kKeyW / 2.0 * xs,
                   top = key->y - kKeyH / 2.0;
      const Box face{left + kKeyFace.x1 * xs, top + kKeyFace.y1, left + kKeyFace.x2 * xs,
                     top + kKeyFace.y2};
      expect_inside("key", key_label_font(up), std::string(1, up), tx, ty, face);
      // The whole key is on the screen and clear of the one before it in its row.
      EXPECT_GE(top, 0) << up;
      EXPECT_GE(left, 0) << up;
      EXPECT_LE(left + kKeyW * xs, 1366) << up;
      if (*p != 'n') {
        EXPECT_GE(left, prev_right + 2) << up << " meets the key before it";
      }
      prev_right = left + kKeyW * xs;
    }
  }
}

TEST(Lettering, EveryBoardLetterStandsInItsCell) {
  for (int row = 1; row <= 3; ++row)
    for (int col = 0; col < 15; ++col)
      for (const std::string& l : board_letters()) {
        // The record of mostrarLetra: nudged by the letter as stored, "W" lower in its own font.
        const int nudge = l == "W" ? 1 : letter_nudge(l);
        const double x = 30 + 70 * col + nudge;
        const double y = (row == 1 ? 257 : row == 2 ? 352 : 447) + (l == "W" ? 20 : 0);
        const Box tile = cell_tile(31 + 70 * col, row == 1 ? 255 : row == 2 ? 350 : 445);
        expect_inside("board", l == "W" ? "font_quadro2" : "font_quadro", l, x, y, tile);
        if (HasFailure()) return;  // one letter's report is enough
      }
}

TEST(Lettering, EveryHintLetterStandsInItsTile) {
  // DICA: at its fixed points, then the theme from column 5 (the themes hold no "W").
  struct Fixed {
    const char* ch;
    double x, y;
    int col;
  };
  for (const Fixed& f : {Fixed{"D", 30, 586, 0}, Fixed{"I", 118, 586, 1}, Fixed{"C", 170, 586, 2},
                         Fixed{"A", 245, 586, 3}, Fixed{":", 328, 576, 4}})
    expect_inside("hint", "font_quadro", f.ch, f.x, f.y,
                  cell_tile(31 + 70 * f.col, 255 + kHintRowDy));
  for (int i = 1; i <= 10; ++i)
    for (const std::string& l : board_letters()) {
      if (l == "W") continue;
      const double x = 310 + 70.0 * i + letter_nudge(retiraAcentos(l));
      expect_inside("hint", "font_quadro", l, x, 586,
                    cell_tile(31 + 70 * (4 + i), 255 + kHintRowDy));
      if (HasFailure()) return;
    }
}
