#include "tests/round_letters/letters.h"

#include "platform/utf8.h"
#include "round/match.h"

namespace velmora::test {

void set_board(const std::vector<std::string>& answers, const std::string& theme, int rodada) {
  Globals& g = G();
  g.gRodada = rodada;
  g.gLista = DsList{};
  g.gListaResposta = DsList{};
  g.gListaLetrasDraw = DsList{};
  g.gListaLetras = DsList{};
  g.gListaLetrasUsadas = DsList{};
  g.gListaRespostaPosicoes = DsList{};
  g.gTotalLetras = 0;
  g.gContaTotalLetrasAcertadas = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    g.gLista.add(answers[i]);
    if (i == 0) {
      g.gLista.add(theme);
      g.gLista.add("1");
    }
    g.gListaResposta.add(mascarar(answers[i]));
    g.gTotalLetras += double(string_length(string_replace_all(answers[i], " ", "")));
  }
}

void enter_letter_room(Harness& h, const std::string& room, bool sound) {
  Globals& g = G();
  g.gSom = g.gMusica = sound ? 1 : 0;
  g.gEsperarSom = sound ? 1 : 0;
  g.gLetraWaiting = "";
  g.gLiberaToque = 1;
  h.runtime().room_goto(room);
  h.step();
}

int frames_until_left(Harness& h, const std::string& room, int max) {
  for (int i = 1; i <= max; ++i) {
    h.step();
    if (h.room() != room) return i;
  }
  return max;
}

RoomLog::RoomLog(Harness& h) {
  Runtime* rt = &h.runtime();
  rt->on_room_start = [this, rt] { entries.push_back({rt->frame_count, rt->room()}); };
}

const RoomLog::Entry* RoomLog::first_after(long from) const {
  for (const Entry& e : entries)
    if (e.frame > from) return &e;
  return nullptr;
}

}  // namespace velmora::test
