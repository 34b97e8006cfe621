#include "shell/scores.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/services.h"
#include "shell/menu.h"
#include "startup/artkit.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {
// The table's places: 1 to 5 on the left, 6 to 10 on the right, from 360 px
// below the table's own position, 45 px a row.
constexpr double kColuna[2] = {20, 460};
constexpr double kPrimeiraLinha = 360, kEntreLinhas = 45;
constexpr double kLarguraColuna = 420;
}  // namespace

namespace {
bool tabela_vazia(const std::vector<std::pair<std::string, double>>& table) {
  return table.empty() || table[0].second == 0;
}
}  // namespace

void obj_placar::create() {
  services().device->set_power_saving(false);
  // The table's panel.
  sprite_index = "spr_placar_painel";
  image_speed = 0;
  depth = 0;
  step();
}

// An empty table's one line runs across the panel: its columns go.
void obj_placar::step() { image_index = tabela_vazia(services().scores->entries()) ? 1 : 0; }

void obj_placar_local::create() { depth = -10; }

void obj_placar_local::draw() {
  draw_set_font("font_placar");
  draw_set_color(c_black);
  draw_set_alpha(1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  auto table = services().scores->entries();
  if (tabela_vazia(table)) {
    draw_text(x + 20, y + 350, "Nenhuma pontuação encontrada.");
    return;
  }
  for (std::size_t i = 0; i < table.size() && i < 10; ++i) {
    // A zero score is skipped; the others keep their numbers.
    if (table[i].second == 0) continue;
    int place = int(i) + 1;
    double cx = x + kColuna[i < 5 ? 0 : 1];
    double cy = y + kPrimeiraLinha + double(i % 5) * kEntreLinhas;
    // The table is a file: a damaged score shows as the nearest score a game reaches.
    double pontos = std::clamp(std::floor(table[i].second), 0.0, kMaxPontos);
    std::string line = std::to_string(place) + "\u00B0 " + table[i].first + "   R$ " +
                       std::to_string(long(pontos));
    draw_text_fitted(cx, cy, line, kLarguraColuna);
  }
}

obj_resetar_placar::obj_resetar_placar() { sprite_index = "spr_resetar_placar"; }
void obj_resetar_placar::on_tap() {
  if (services().text->show_question(kPerguntaResetarPlacar)) services().scores->clear();
}

// --- the menu's choice ---------------------------------------------------------------

bool escolha_placar_open() { return rt().exists<obj_escolha_placar>(); }

void obj_escolha_placar::create() {
  sprite_index = "spr_escolha_placar";
  depth = -95;
  instance_create<obj_btn_placar_local>(433, 330);
  instance_create<obj_btn_placar_online>(433, 440);
}

void obj_escolha_placar::touch_release() {
  // Closed a little later, so that the controls under this release still see it.
  if (alarm[kFechar] < 0) alarm[kFechar] = 2;
}

void obj_escolha_placar::alarm_event(int i) {
  if (i == kFechar) instance_destroy();
}

void obj_escolha_placar::destroy_event() {
  rt().destroy_all<obj_btn_placar_local>();
  rt().destroy_all<obj_btn_placar_online>();
}

obj_btn_placar_local::obj_btn_placar_local() {
  sprite_index = "spr_btn_placar_local";
  depth = -96;
}
void obj_btn_placar_local::on_tap() { room_goto(rooms::placar); }

obj_btn_placar_online::obj_btn_placar_online() {
  sprite_index = "spr_btn_placar_online";
  depth = -96;
}
void obj_btn_placar_online::on_tap() {
  if (auto* icone = instance_find<obj_placar_icone>()) icone->abre_online();
}

void register_scores() {
  register_scores_art();
  Runtime::register_kind<obj_placar>();
  Runtime::register_kind<obj_placar_local>();
  Runtime::register_kind<obj_resetar_placar>();
  Runtime::register_kind<obj_escolha_placar>();
  Runtime::register_kind<obj_btn_placar_local>();
  Runtime::register_kind<obj_btn_placar_online>();

  RoomDef r;
  r.name = rooms::placar;
  r.paint_background = draw_stage_background;
  r.layout = {
      {"obj_fundo", 0, 0, nullptr},
      {"obj_placar", 203, 306, nullptr},
      {"obj_titulo", 683, 78, [](Entity& e) { e.sprite_index = "spr_titulo_placar"; }},
      {"obj_placar_local", 213, 0, nullptr},
      {"obj_resetar_placar", 533, 640, nullptr},
      {"obj_menu_mascotes", 24, 24, nullptr},
      {"obj_config_voltar", 0, 0, nullptr},
  };
  rt().room_register(r);
}

}  // namespace velmora
