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

// A letter room with its keys, in the fast duel or an ordinary game; true for the fast duel.
bool enter_keys_room(Harness& h, const std::string& room) {
  const bool rapido = room == "responder_rapido";
  G().gModoJogo = rapido ? "ia_tempo" : "classico";
  set_board({"BOLA"});
  enter_letter_room(h, room);
  h.step(2);
  return rapido;
}

}  // namespace

TEST(Lettering, EveryKeyLabelStandsOnItsCap) {
  for (const char* room : {"responder_offline", "responder_rapido"}) {
    SCOPED_TRACE(room);
    Harness h;
    const bool rapido = enter_keys_room(h, room);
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
      // The whole cap (2 px in from its sprite's box) keeps clear of the screen's
      // edges, and of the key before it in its row.
      EXPECT_GE(top + 2, 8) << up;
      EXPECT_GE(left + 2 * xs, 8) << up;
      EXPECT_LE(left + (kKeyW - 2) * xs, 1366 - 8) << up;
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

// The rooms write "W" lower than the rest of its row (the fast duel lower
// still): its cap stands in the row's line all the same, and its letter
// keeps within a few pixels of its neighbours' middle.
TEST(Lettering, TheWStandsInItsRowsLine) {
  for (const char* room : {"responder_offline", "responder_rapido"}) {
    SCOPED_TRACE(room);
    Harness h;
    const bool rapido = enter_keys_room(h, room);
    auto ink_middle = [&](char up) {
      double tx = 0, ty = 0;
      EXPECT_TRUE(key_label_point(up, rapido, tx, ty));
      GlyphBox g;
      EXPECT_TRUE(font_glyph_box(key_label_font(up), char32_t(up), g));
      return ty + (g.y1 + g.y2) / 2;
    };
    EXPECT_EQ(find_key('w')->y, find_key('v')->y);
    EXPECT_EQ(find_key('w')->y, find_key('y')->y);
    for (char other : {'V', 'Y', 'X'}) EXPECT_NEAR(ink_middle('W'), ink_middle(other), 3) << other;
  }
}
