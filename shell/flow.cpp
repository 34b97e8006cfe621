// The screen order of the back key, the screens still to be built, and the
// shell's registration.
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/utf8.h"
#include "shell/challenges.h"
#include "shell/level_map.h"
#include "shell/mascot_shop.h"
#include "shell/menu.h"
#include "shell/rewards.h"
#include "shell/scores.h"
#include "shell/setup.h"
#include "shell/shell.h"
#include "shell/transitions.h"
#include "startup/artkit.h"
#include "startup/room_names.h"

namespace velmora {

// The back key's destinations, one row a screen. back_target scans from the top and takes the
// first match, so a second row for the same room would never be reached. From desafios the key
// leads to modos, jogadores, pre_modos and menu, and a fifth press ends the program.
const std::vector<BackRow>& back_table() {
  static const std::vector<BackRow> rows = {
      {rooms::menu, kBackEnds},
      // The way into a local game, one step back each.
      {rooms::pre_modos, rooms::menu},
      {rooms::jogadores, rooms::pre_modos},
      {rooms::modos, rooms::jogadores},
      {rooms::dificuldade_pc, rooms::jogadores},
      {rooms::desafios, rooms::modos},
      {rooms::temas, rooms::jogadores},
      {rooms::mapa, rooms::pre_modos},
      // Screens of their own off the menu.
      {rooms::mascotes, rooms::menu},
      {rooms::placar, rooms::menu},
      {rooms::personagem, rooms::menu},
      {rooms::personagem_feminino, rooms::menu},
      {rooms::lobby, rooms::menu},
      // A match is running, or the screen leads on by itself.
      {rooms::jokenpo, kBackIgnored},
      {rooms::jogo, kBackIgnored},
      {rooms::jogo1, kBackIgnored},
      {rooms::jogo_online, kBackIgnored},
      {rooms::responder, kBackIgnored},
      {rooms::responder_offline, kBackIgnored},
      {rooms::responder_rapido, kBackIgnored},
      {rooms::parcial, kBackIgnored},
      {rooms::pre_game_over, kBackIgnored},
      {rooms::game_over, kBackIgnored},
      {rooms::game_over_offline, kBackIgnored},
  };
  return rows;
}

namespace {
// Gives nullptr for a room without a title; draw() then falls back to the room's own name in
// capitals.
const char* title_of(const std::string& room) {
  static const std::pair<const char*, const char*> titles[] = {
      {rooms::mapa, "MAPA DE FASES"},
      {rooms::desafios, "DESAFIOS"},
      {rooms::personagem, "MEU PERSONAGEM"},
      {rooms::personagem_feminino, "MINHA PERSONAGEM"},
      {rooms::lobby, "JOGAR ONLINE"},
      {rooms::jogo, "JOGO"},
      {rooms::jogo1, "JOGO"},
      {rooms::parcial, "FIM DA RODADA"},
      {rooms::game_over_offline, "FIM DE JOGO"},
      {rooms::game_over, "FIM DE JOGO"},
  };
  // `room` is a std::string, so this compares the text and not the pointers.
  for (auto& [r, t] : titles)
    if (room == r) return t;
  return nullptr;
}

// Stands in a screen that is still to be built.
class obj_sala_pendente : public Entity {
  VELMORA_KIND(obj_sala_pendente, Entity)
  void create() override {
    sprite_index = "spr_painel_pendente";
    // Lower depths are drawn in front, so the panel lies behind whatever has a depth below 10.
    depth = 10;
  }
  void draw() override {
    // The panel follows the instance's position, but the texts stand at fixed room coordinates
    // (683 is the middle of a 1366 px wide room): moving the layout entry moves the panel alone.
    draw_self();
    const char* t = title_of(rt().room());
    draw_set_font("font_moedas_grande");
    draw_set_halign(HAlign::center);
    draw_set_valign(VAlign::middle);
    draw_set_color(c_white);
    draw_text(683, 330, t ? std::string(t) : string_upper_ascii(rt().room()));
    draw_set_font("font_msg");
    draw_set_color(make_color_rgb(0xFF, 0xC9, 0x28));
    draw_text(683, 420, "EM CONSTRUÇÃO");
    // Alignment and colour are drawing state that outlasts this call, so they are put back for
    // whoever draws next. The font is left at font_msg.
    draw_set_halign(HAlign::left);
    draw_set_valign(VAlign::top);
    draw_set_color(c_white);
  }
};
}  // namespace

std::string back_target(const std::string& screen) {
  for (const BackRow& r : back_table())
    if (screen == r.screen) return r.to;
  // A screen without a row goes back to the menu if it is a named room. A new named room where a
  // match runs therefore needs its own kBackIgnored row, or the key would leave the match.
  return is_named_room(screen) ? rooms::menu : kBackIgnored;
}

void back_key() {
  // A text dialog takes the key for itself (the platform's own screens never
  // let it reach the game).
  if (services().text && services().text->dialog_open()) return;
  std::string to = back_target(rt().room());
  // The end marker is tested before the general case, so that it is never passed to room_goto as a
  // room name.
  if (to == kBackEnds)
    services().device->end_program();
  else if (!to.empty())
    room_goto(to);
}

// The first and last numbers of a row agree except for "Casa" (1, 10) and "Profissões" (10, 1),
// which are crossed, so one cannot stand in for the other. Nor does a number give the place in the
// list: 11 comes first, and 18 stands before 17.
const std::vector<ThemeTile>& theme_tiles() {
  static const std::vector<ThemeTile> t = {
      {11, "Programas de TV", 11},
      {12, "Filmes", 12},
      {13, "Cidades", 13},
      {14, "Músicas", 14},
      {1, "Casa", 10},
      {2, "Fruta", 2},
      {3, "Animal", 3},
      {4, "Marcas", 4},
      {5, "Alimentos", 5},
      {6, "Corpo", 6},
      {7, "Esportes", 7},
      {8, "Objetos", 8},
      {9, "País", 9},
      {10, "Profissões", 1},
      {15, "Cantores", 15},
      {16, "Idiomas", 16},
      {18, "Cores", 18},
      {17, "Bandas", 17},
      {19, "Times", 19},
      {20, "Séries", 20},
  };
  return t;
}

NamedRoomLook named_room_look() {
  NamedRoomLook l;
  l.paint_background = draw_stage_background;
  // Kinds are given here by name as plain strings, so a misspelt one still compiles.
  l.layout = {
      {"obj_fundo", 0, 0, nullptr},
      {"obj_sala_pendente", 383, 204, nullptr},
      {"obj_menu_mascotes", 24, 24, nullptr},
      {"obj_config_voltar", 0, 0, nullptr},
  };
  return l;
}

void register_shell() {
  Runtime::register_kind<obj_sala_pendente>();
  register_shell_sprites();
  register_menu();
  register_setup();
  register_rewards();
  register_scores();
  register_mascot_shop();
  // The room mapa gets its full definition in this call, and its name is then passed to
  // register_named_room in the loop below.
  register_level_map();
  register_challenges();
  register_transitions();
  // Every screen the shell leads to exists, built or not yet.
  for (const char* r : {rooms::jogo1, rooms::jogo, rooms::lobby, rooms::mapa, rooms::desafios,
                        rooms::personagem, rooms::personagem_feminino})
    register_named_room(r);
}

}  // namespace velmora
