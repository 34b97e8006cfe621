/*
 * Puts a chosen word board into the shared globals and then enters a room on it. Call put_board
 * before either room entry, since entering runs the room's creation.
 */
#include "tests/support/board.h"

#include "platform/utf8.h"
#include "round/match.h"
#include "startup/globals.h"
#include "tests/support/harness.h"

namespace velmora::test {

void put_board(const std::vector<std::string>& answers, int rodada, const std::string& theme) {
  Globals& g = G();
  g.gRodada = rodada;
  g.gSortea = 0;
  for (DsList* l : {&g.gLista, &g.gListaResposta, &g.gListaLetrasDraw, &g.gListaLetras,
                    &g.gListaLetrasUsadas, &g.gListaRespostaPosicoes})
    *l = DsList{};
  g.gTotalLetras = 0;
  g.gContaTotalLetrasAcertadas = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    g.gLista.add(answers[i]);
    // Theme and "1" follow the first answer only, so two answers give: first, theme, "1", second.
    if (i == 0) {
      g.gLista.add(theme);
      g.gLista.add("1");
    }
    g.gListaResposta.add(mascarar(answers[i]));
    // Spaces are not letters: "CASA AZUL" adds 8.
    g.gTotalLetras += double(string_length(string_replace_all(answers[i], " ", "")));
  }
}

void enter_turn(Harness& h, const std::string& room) {
  Globals& g = G();
  g.gLetraWaiting = "";
  g.gLiberaToque = 1;
  h.enter(room);
}

void enter_letter_room(Harness& h, const std::string& room, bool sound) {
  set_sound(sound);
  enter_turn(h, room);
}

}  // namespace velmora::test
