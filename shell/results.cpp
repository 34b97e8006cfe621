/*
 * Turns a finished round's time and scores into text and registers three result rooms: the board
 * summary, the end of an offline game and the step before game over. obj_parcial takes its figures
 * from G() once, in create, and its draw only prints them. register_results registers the art and
 * the kinds first, then the rooms that place those kinds by name. The two limit functions stand
 * apart and depend only on their argument.
 */
#include "shell/results.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/sound.h"
#include "shell/shell.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora {

// Fractions are dropped and negative times count as 0. So 125.9 gives 125, then m = 2 and s = 5:
// "2 minutos e 5 segundos"; 61 gives "1 minuto e 1 segundo", and 0 gives "0 segundos".
std::string tempo_jogado_texto(double seconds) {
  long t = std::max(0L, long(std::floor(seconds)));
  // Needs its own case: the branch below starts above 60, so exactly one minute would read "60
  // segundos".
  if (t == 60) return "1 minuto";
  if (t == 1) return "1 segundo";
  if (t > 60) {
    long m = t / 60, s = t % 60;
    std::string text = std::to_string(m) + (m >= 2 ? " minutos" : " minuto");
    // Whole minutes read alone: "2 minutos", never "2 minutos e 0 segundo".
    if (s == 0) return text;
    return text + " e " + std::to_string(s) + (s > 1 ? " segundos" : " segundo");
  }
  return std::to_string(t) + " segundos";
}

// Upper bounds are inclusive: 6 still gives 60, 7 gives 50, 13 gives 45, and from 19 on the limit
// stays at 40.
int limite_desafio(double desafio) {
  if (desafio <= 6) return 60;
  if (desafio <= 12) return 50;
  if (desafio <= 18) return 45;
  return 40;
}

// The same four limits over wider steps: 50 gives 60, 51 gives 50, 131 gives 45 and 201 gives 40.
int limite_level_tempo(double level) {
  if (level <= 50) return 60;
  if (level <= 130) return 50;
  if (level <= 200) return 45;
  return 40;
}

namespace {
// Goes through long because to_string on a double would print six decimals: 1250 would read
// "1250.000000".
std::string whole(double v) { return std::to_string(long(std::floor(v))); }

void black_text(double x, double y, const std::string& s) {
  draw_set_font("font_sf");
  draw_set_color(c_black);
  draw_set_alpha(1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  draw_text(x, y, s);
}

// The screen's title banner and the summary's panel: pictures only.
class obj_faixa_resultado : public Entity {
  // Sets no sprite of its own: the kind serves all three screens, and banner() gives each its
  // title.
  VELMORA_KIND(obj_faixa_resultado, Entity)
 public:
  void create() override { image_speed = 0; }
};
class obj_box_parcial : public Entity {
  VELMORA_KIND(obj_box_parcial, Entity)
 public:
  void create() override {
    sprite_index = "spr_box_parcial";
    image_speed = 0;
  }
};

// The callback keeps its own copy of the name, so it does not depend on how long the caller's
// pointer lasts.
Placement banner(const char* sprite) {
  return {"obj_faixa_resultado", 683, 20,
          [s = std::string(sprite)](Entity& e) { e.sprite_index = s; }};
}
}  // namespace

// --- the result screens' controllers -------------------------------------------

void obj_tela_resultado::create() { depth = -10; }

// --- board summary -----------------------------------------------------------

void obj_parcial::create() {
  // Called by name because this override replaces it; it sets the depth of -10.
  obj_tela_resultado::create();
  const Globals& g = G();
  audio_stop_sound("snd_rodou");
  tempoJogado = tempo_jogado_texto(g.gTempo);
  // Player 1 is the starting value, so a game for one ignores the other scores.
  maiorPontuacao = g.gPontos1;
  if (g.gJogadores == 2)
    maiorPontuacao = std::max(g.gPontos1, g.gPontos2);
  else if (g.gJogadores >= 3)
    maiorPontuacao = std::max({g.gPontos1, g.gPontos2, g.gPontos3, g.gPontos4});
}

// The counter already stands at the next round, hence the minus one: with gRodada at 4 the title
// speaks of the 3rd.
void obj_parcial::draw() {
  // "rodada" is feminine: the ordinal takes "ª", not "º".
  black_text(28, 369, "FIM DA " + whole(G().gRodada - 1) + "\u00AA RODADA DE PERGUNTAS");
  black_text(524, 484, whole(maiorPontuacao));
  black_text(465, 592, tempoJogado);
}

// --- the screens ---------------------------------------------------------------

void register_results() {
  register_results_art();
  Runtime::register_kind<obj_faixa_resultado>();
  Runtime::register_kind<obj_box_parcial>();
  Runtime::register_kind<obj_parcial>();
  Runtime::register_kind<obj_gameover_offline>();
  Runtime::register_kind<obj_box_game_over_1>();
  Runtime::register_kind<obj_box_game_over_2_1>();
  Runtime::register_kind<obj_box_game_over_2_2>();
  Runtime::register_kind<obj_box_game_over_peq_1>();
  Runtime::register_kind<obj_box_game_over_peq_2>();
  Runtime::register_kind<obj_box_game_over_peq_3>();
  Runtime::register_kind<obj_box_game_over_peq_4>();
  Runtime::register_kind<obj_trofeu>();
  Runtime::register_kind<obj_btn_menu>();
  Runtime::register_kind<obj_btn_menu1>();
  Runtime::register_kind<obj_btn_salvar>();
  Runtime::register_kind<obj_salvar_sair_box>();
  Runtime::register_kind<obj_pre_game>();
  Runtime::register_kind<obj_bolinha_pre_game_over>();
  Runtime::register_kind<obj_pre_assistir>();
  Runtime::register_kind<obj_pre_sair>();
  Runtime::register_kind<obj_btn_salvar_sair>();
  Runtime::register_kind<obj_btn_salvar_sair1>();

  RoomDef parcial;
  parcial.name = rooms::parcial;
  parcial.paint_background = draw_results_background;
  parcial.layout = {
      banner("spr_titulo_parcial"),
      {"obj_box_parcial", 0, 323, nullptr},
      {"obj_parcial", 0, 0, nullptr},
      {"obj_btn_continuar1", 493, 664, nullptr},
  };
  rt().room_register(parcial);

  RoomDef fim;
  fim.name = rooms::game_over_offline;
  fim.paint_background = draw_results_background;
  fim.layout = {
      banner("spr_titulo_fim_de_jogo"),
      {"obj_btn_menu", 300, 170, nullptr},
      {"obj_btn_salvar", 706, 170, nullptr},
      {"obj_gameover_offline", 0, 0, nullptr},
  };
  rt().room_register(fim);

  RoomDef pre;
  pre.name = rooms::pre_game_over;
  pre.paint_background = draw_stage_background;
  pre.layout = {
      banner("spr_titulo_pre_game_over"),
      {"obj_bolinha_pre_game_over", 602, 262, nullptr},
      {"obj_pre_game", 602, 460, nullptr},
      // The two buttons stand as far from the clock on either side.
      {"obj_pre_assistir", 40, 395, nullptr},
      {"obj_pre_sair", 764, 395, nullptr},
  };
  rt().room_register(pre);
}

}  // namespace velmora
