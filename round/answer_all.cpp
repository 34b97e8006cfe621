#include "round/answer_all.h"

#include "platform/utf8.h"
#include "round/board.h"
#include "round/match.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/text.h"

namespace velmora {

void obj_btn_responder::create() {
  sprite_index = "spr_btn_responder";
  image_speed = 0;
  depth = -30;  // in front of the avatar, the robot and the clocks: its places lie on them
}

void obj_btn_responder::touch_release() {
  Globals& g = G();
  if (message_box_open() || g.gLiberaToque == 0) return;
  // The hidden cells, word by word, left to right.
  DsList queue;
  for (int r = 1; r <= words_on_board(g.gRodada); ++r) {
    std::string mask = mask_of_row(r);
    for (std::size_t k = 0, n = string_length(mask); k < n; ++k) {
      std::string ch = string_char_at(mask, k);
      if (ch != "*" && ch != " ") queue.add(std::to_string(r) + "|" + std::to_string(k));
    }
  }
  // Nothing left to answer: the phase would wait for a cell that is not there.
  if (queue.empty()) return;
  g.gListaRespostaPosicoes = queue;
  g.gEsperarSom = 0;
  g.gRespondeTudo = 1;
  if (g.gRodada == 1) show_message(kAnswerAllRule);
  DsList head = Split(queue.str(0), "|");
  pintar_quadro(int(head.num(0)), int(head.num(1)), "verde");
  instance_destroy();
}

}  // namespace velmora
