// The computer opponent's letter and the fast duel's word credits.
#include "round/computer.h"

#include <utility>
#include <vector>

#include "platform/random.h"
#include "platform/utf8.h"
#include "round/board.h"
#include "round/clocks.h"
#include "round/match.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/text.h"

namespace velmora {

namespace {

// The same walk as the lists' own shuffle, on the given draws.
template <class T>
void shuffle_with(std::vector<T>& v, const Draw& draw) {
  for (std::size_t i = v.size(); i > 1; --i)
    std::swap(v[i - 1], v[std::size_t(draw(0, long(i) - 1))]);
}

// The plain capital of the answer's character at k (0-based), as a pick.
std::string plain_letter(const std::string& answer, std::size_t k) {
  return retiraAcentos(upperAcentos(string_char_at(answer, k)));
}

std::string aimed_letter(int row, const Draw& draw) {
  std::string mask = mask_of_row(row), answer = answer_of_row(row);
  std::vector<std::size_t> hidden;
  for (std::size_t k = 0, n = string_length(mask); k < n; ++k)
    if (string_char_at(mask, k) != "*" && letter_of(plain_letter(answer, k))) hidden.push_back(k);
  if (hidden.empty()) return "";
  shuffle_with(hidden, draw);
  return plain_letter(answer, hidden.front());
}

std::string free_letter(const Draw& draw) {
  DsList& list = G().gListaLetrasDisponiveis;
  list = DsList{};
  letrasDisponiveis();
  shuffle_with(list.items, draw);
  return list.empty() ? "" : list.str(0);
}

}  // namespace

Draw game_draw() {
  return [](long lo, long hi) { return irandom_range(lo, hi); };
}

ComputerLevel computer_level(const std::string& d) {
  if (d == difficulty::facil) return {99, 99};
  if (d == difficulty::dificil) return {99, 49};
  return {99, 74};
}

std::string pick_computer_letter(const Draw& draw) {
  Globals& g = G();
  // The target is drawn among the words still to be found only, so a board
  // whose other words are complete is always aimed at its last one.
  std::vector<int> open;
  for (int r = 1, n = words_on_board(g.gRodada); r <= n; ++r) {
    std::string mask = mask_of_row(r);
    if (!mask.empty() && !mask_complete(mask)) open.push_back(r);
  }
  int target = open.empty() ? 0 : open[std::size_t(draw(0, long(open.size()) - 1))];
  ComputerLevel lv = computer_level(g.gDificuldadePC);
  long chance = draw(0, lv.chance_index), drawn = draw(0, lv.drawn_index);
  std::string letter;
  if (target > 0 && chance >= drawn) letter = aimed_letter(target, draw);
  // A free letter may still be on the board by chance.
  if (letter.empty()) letter = free_letter(draw);
  return letter;
}

void fast_duel_tick(double& ticks, const Draw& draw) {
  Globals& g = G();
  ticks += 1;
  const std::string& d = g.gDificuldadePC;
  double credit = 0;
  if (d == difficulty::facil && ticks >= 20) {
    credit = draw(0, 3) == 0 ? 1 : 0;
  } else if (d == difficulty::medio && ticks >= 16) {
    credit = draw(0, 2) == 0 ? 1 : 0;
  } else if (d == difficulty::dificil && ticks >= 14) {
    long n = draw(0, 9);
    credit = n == 9 ? 2 : n >= 4 ? 1 : 0;
  }
  // A failed draw keeps the count, so every later second draws again.
  if (credit > 0) {
    g.gPalavraAcertos2 += credit;
    ticks = 0;
  }
}

void register_clocks_and_computer() { register_clocks(); }

}  // namespace velmora
