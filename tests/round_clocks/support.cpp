#include "tests/round_clocks/support.h"

#include "platform/sound.h"
#include "platform/utf8.h"
#include "round/match.h"

namespace velmora::test {

void put_board(const std::vector<std::string>& answers, int rodada) {
  Globals& g = G();
  g.gRodada = rodada;
  g.gSortea = 0;
  for (DsList* l : {&g.gLista, &g.gListaResposta, &g.gListaLetrasDraw, &g.gListaLetras, &g.gListaLetrasUsadas,
                    &g.gListaRespostaPosicoes})
    *l = DsList{};
  g.gTotalLetras = 0;
  g.gContaTotalLetrasAcertadas = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    g.gLista.add(answers[i]);
    if (i == 0) {
      g.gLista.add("CASA");
      g.gLista.add("1");
    }
    g.gListaResposta.add(mascarar(answers[i]));
    g.gTotalLetras += double(string_length(string_replace_all(answers[i], " ", "")));
  }
}

void set_sound(bool on) {
  Globals& g = G();
  g.gSom = g.gMusica = g.gEsperarSom = on ? 1 : 0;
  if (!on) audio_stop_all();
}

void enter(Harness& h, const std::string& room) {
  G().gLetraWaiting = "";
  G().gLiberaToque = 1;
  h.runtime().room_goto(room);
  h.step();
}

int frames_until_left(Harness& h, const std::string& room, int max) {
  for (int i = 1; i <= max; ++i) {
    h.step();
    if (h.room() != room) return i;
  }
  return -1;
}

}  // namespace velmora::test
