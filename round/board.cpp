/*
 * Turns row and column numbers into what stands on the board, a grid of three rows and fifteen
 * columns. White cells, the green highlight and hit flashes are entities created at the cell's
 * position plus the room offset. A revealed letter is instead a text record queued in
 * gListaLetrasDraw, with no offset added. Cells and flashes outside the grid are silently skipped,
 * while letters are queued without that check.
 */
#include "round/board.h"

#include "platform/ds.h"
#include "platform/sprites.h"
#include "platform/utf8.h"
#include "round/letter_room.h"
#include "startup/globals.h"
#include "startup/text.h"

namespace velmora {

namespace {
constexpr int kCols = 15;
constexpr double kRowY[] = {255, 350, 445};
constexpr double kLetterY[] = {257, 352, 447};

bool on_grid(int row, int col) { return row >= 1 && row <= 3 && col >= 0 && col < kCols; }
}  // namespace

double cell_x(int col) { return 31 + 70.0 * col; }
double cell_y(int row) { return row >= 1 && row <= 3 ? kRowY[row - 1] : 0; }

void obj_branco::create() {
  sprite_index = "spr_branco";
  depth = 10;
}

void obj_verde::create() {
  sprite_index = "spr_verde";
  depth = 9;  // over the white cell at its place
}

void obj_letra_acerto::create() {
  sprite_index = "spr_letra_acerto";
  depth = 8;
  image_index = 0;
  image_speed = 1;
}

void obj_letra_acerto::animation_end() {
  image_index = sprite_get_number(sprite_index) - 1;
  image_speed = 0;
}

void pintar_quadro(int row, int n, const std::string& mode) {
  if (mode == "branco") {
    for (int c = 0; c < n && c < kCols; ++c)
      if (on_grid(row, c))
        rt().instance_create<obj_branco>(cell_x(c) + board_dx(), cell_y(row) + board_dy());
    return;
  }
  // The old highlight goes before the bounds check, so a position off the grid leaves no green
  // cell standing.
  rt().destroy_all<obj_verde>();
  if (on_grid(row, n))
    rt().instance_create<obj_verde>(cell_x(n) + board_dx(), cell_y(row) + board_dy());
}

void pintar_quadro_novo(int row, int c, const std::string& mode) {
  if (mode != "branco") {
    pintar_quadro(row, c, mode);
    return;
  }
  if (on_grid(row, c))
    rt().instance_create<obj_branco>(cell_x(c) + board_dx(), cell_y(row) + board_dy());
}

int letter_nudge(const std::string& l) {
  // The size is in bytes, so an accented UTF-8 letter, which takes two or more, gets no nudge.
  if (l.size() != 1) return 0;
  switch (l[0]) {
    case 'A':
    case 'S':
    case 'V':
    case 'X':
    case 'Y':
    case 'Z':
      return 3;
    case 'I':
      return 18;
    case 'J':
    case 'L':
      return 8;
    case 'M':
      return -3;
    case 'P':
      return 6;
    case 'T':
      return 7;
    case 'W':
      return 1;
    default:
      return 0;
  }
}

void mostrarLetra(int row, int position, const std::string& letter) {
  std::string l = upperAcentos(letter);
  int col = position - 1;
  int x = 30 + 70 * col + letter_nudge(l);
  int y = (row >= 1 && row <= 3 ? int(kLetterY[row - 1]) : 0) + (l == "W" ? 20 : 0);
  // The fields are letter, x, y, row and 0-based column: "I" at position 3 of row 1 gives
  // "I|188|257|1|2", as 30 + 140 + 18 = 188.
  G().gListaLetrasDraw.add(l + "|" + std::to_string(x) + "|" + std::to_string(y) + "|" +
                           std::to_string(row) + "|" + std::to_string(col));
}

void cria_letra_animada(int row, int col) {
  if (on_grid(row, col))
    rt().instance_create<obj_letra_acerto>(cell_x(col) + board_dx(), cell_y(row) + board_dy());
}

}  // namespace velmora
