#pragma once
// The board's cells, its revealed letters and the hit flash.
#include <string>

#include "platform/runtime.h"

namespace velmora {

// A white cell under one character of an answer.
class obj_branco : public Entity {
  VELMORA_KIND(obj_branco, Entity)
 public:
  void create() override;
};

// The highlighted cell of answer-all mode; at most one stands.
class obj_verde : public Entity {
  VELMORA_KIND(obj_verde, Entity)
 public:
  void create() override;
};

// Plays once over a cell that a pick revealed, then holds its last frame.
class obj_letra_acerto : public Entity {
  VELMORA_KIND(obj_letra_acerto, Entity)
 public:
  void create() override;
  void animation_end() override;
};

// Cell position of (row 1 to 3, column 0 to 14), without the room offset.
double cell_x(int col);
double cell_y(int row);

// "branco": white cells in columns 0 to n - 1 of the row (at most 15);
// any other mode: the one green cell at (row, column n).
void pintar_quadro(int row, int n, const std::string& mode);
// "branco": one white cell at (row, column c); otherwise as pintar_quadro.
void pintar_quadro_novo(int row, int c, const std::string& mode);
// Queues one revealed cell: position counts the answer's characters from 1.
void mostrarLetra(int row, int position, const std::string& letter);
// A hit flash on the cell (row 1 to 3, column 0 to 14); nothing elsewhere.
void cria_letra_animada(int row, int col);
// Pixels added to a letter's x so it sits in the middle of its cell.
int letter_nudge(const std::string& letter);

}  // namespace velmora
