#pragma once
// The computer as player 2: its letter in the letter room, and the words the
// fast duel credits it by a timed chance.
#include <functional>
#include <string>

namespace velmora {

// A whole number drawn uniformly from lo to hi, both included. The game draws
// from its one generator; tests may script the draws.
using Draw = std::function<long(long lo, long hi)>;
Draw game_draw();

// How often a level aims at a hidden cell: a pick aims when a draw from 0 to
// chance_index is at least a draw from 0 to drawn_index.
struct ComputerLevel {
  int chance_index = 99;
  int drawn_index = 74;
};
ComputerLevel computer_level(const std::string& dificuldade);

// The computer's letter for this visit, from the board lists and the keys
// still free: an aimed letter is a plain capital of a hidden cell of a word
// still incomplete, a free letter is lower case. "" when no key is free.
std::string pick_computer_letter(const Draw& draw = game_draw());

// One second of a fast-duel board: counts `ticks` up and may credit the
// computer words (gPalavraAcertos2) by its level; a credit resets the count.
void fast_duel_tick(double& ticks, const Draw& draw = game_draw());

// Registers the clocks and the computer's kinds and pictures.
void register_clocks_and_computer();

}  // namespace velmora
