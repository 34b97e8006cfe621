// The challenge screen, its boxes and stars, and the scoring of a solved
// challenge.
#include "shell/challenges.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/canvas.h"
#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "platform/utf8.h"
#include "round/letter_room.h"
#include "shell/results.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"

namespace velmora {

// Challenges come in groups of six: 6 still earns 12 a second, 7 earns 13, and everything from 19
// up earns 15.
int pontos_por_segundo_desafio(int desafio) {
  if (desafio <= 6) return 12;
  if (desafio <= 12) return 13;
  if (desafio <= 18) return 14;
  return 15;
}

// Lives below three cost 125 points apiece. Challenge 7 with 1200 points, 30 seconds, 2 lives and
// 5 characters gives 1200 + 30 * 13 - 125 = 1465, or 293 per character: two stars. A negative
// total falls through to one star.
int estrelas_desafio(int desafio, double pontos, double segundos, double vidas, int letras) {
  double total = pontos + segundos * pontos_por_segundo_desafio(desafio) - (3 - vidas) * 125;
  if (letras < 1) return 1;  // no word to measure against: the least a solved one earns
  double p = total / letras;
  if (p >= 340) return 3;
  if (p >= 285) return 2;
  return 1;
}

// Reads the round's result from the globals and stores the stars under the challenge number. A
// number outside 1 to kChallenges returns before the save file is opened, so nothing is written.
void calculaEstrelas() {
  Globals& g = G();
  int n = int(g.gDesafioAtivo);
  if (n < 1 || n > kChallenges) return;
  // Only the first answer counts as the word. An empty list gives 0, which estrelas_desafio turns
  // into one star instead of dividing by zero.
  int letras = g.gListaResposta.size() > 0 ? int(string_length(g.gListaResposta.str(0))) : 0;
  int estrelas = estrelas_desafio(n, g.gPontos1, g.gTempo, g.gVidas, letras);
  // The last solve is what the box shows, even when it earned fewer stars.
  ini_open(kSaveFile);
  // Same section and key form that obj_desafios_controll::create reads back; change both together.
  ini_write_real("Desafios", std::to_string(n), estrelas);
  ini_close();
}

// --- the screen ---------------------------------------------------------------------

void obj_desafios_controll::create() {
  // Swaps themes only if the fast one is playing, so whatever else is playing is left alone.
  if (audio_is_playing("snd_tema_rapido")) {
    audio_stop_sound("snd_tema_rapido");
    audio_play_sound("snd_tema", 10, true);
  }
  // Cleared first, so a save without the section shows no stars at all.
  std::fill(std::begin(level), std::end(level), 0.0);
  ini_open(kSaveFile);
  // Keys count from 1 and the array from 0, so key "7" lands in level[6]. The clamp holds a stored
  // value such as 9 to 3.
  if (ini_section_exists("Desafios"))
    for (int k = 1; k <= kChallengeKeys; ++k)
      level[k - 1] = std::clamp(ini_read_real("Desafios", std::to_string(k), 0), 0.0, 3.0);
  ini_close();
}

namespace {
// Where the first, second and third star of a box stand.
constexpr double kStarAt[3][2] = {{4, 87}, {59, 94}, {113, 89}};
constexpr double kBoxW = 168, kBoxH = 144, kGap = 24;

// Same group bounds as pontos_por_segundo_desafio.
Color group_color(int n) {
  if (n <= 6) return pal::green;
  if (n <= 12) return pal::stage_blue;
  if (n <= 18) return pal::orange;
  return pal::red;
}
}  // namespace

// Takes its stars from the controller's level array, so the controller's create must have run
// first; the room layout lists it ahead of the boxes. With no controller, the box gets no stars.
void CaixaDesafio::create() {
  sprite_index = "spr_box_desafio";
  image_speed = 0;
  // Integer division picks the frame: 1 to 6 give 0, 7 gives 1, 22 gives 3, the last of the
  // sprite's four.
  image_index = (numero() - 1) / 6;  // one colour per group
  auto* c = rt().find<obj_desafios_controll>();
  int stars = c ? int(c->level[numero() - 1]) : 0;
  // The stars are separate entities placed at the box's position plus an offset; the limit of 3
  // keeps the index inside kStarAt.
  for (int i = 0; i < std::min(stars, 3); ++i)
    instance_create<obj_estrela_icon>(x + kStarAt[i][0], y + kStarAt[i][1]);
}

// Sets the active challenge and its starting time before asking for the next room. calculaEstrelas
// later reads both globals.
void CaixaDesafio::touch_release() {
  Globals& g = G();
  g.gDesafioAtivo = numero();
  g.gTempo = limite_desafio(numero());
  room_goto(rooms::temas);
}

void CaixaDesafio::draw() {
  draw_self();
  std::string n = std::to_string(numero());
  draw_set_font("font_moedas_grande");
  draw_set_halign(HAlign::center);
  draw_set_valign(VAlign::top);
  // The dark copy, 2 pixels down and right, goes first so that the white number covers it.
  draw_text_color(x + 62 + 2, y + 12 + 2, n, pal::stage_dark, 0.6);
  draw_text_color(x + 62, y + 12, n, c_white, 1);
  draw_set_halign(HAlign::left);
}

void obj_estrela_icon::create() {
  sprite_index = "spr_estrela_icon";
  image_speed = 0;
  depth = -1;
}

// Pastes N into the class name and returns it from numero(). The room layout builds the same names
// as strings, so a new challenge needs a line here, a register_kind call and a higher kChallenges.
#define VELMORA_BOX_DESAFIO(N)                       \
  class obj_box_desafios_##N : public CaixaDesafio { \
    VELMORA_KIND(obj_box_desafios_##N, CaixaDesafio) \
    int numero() const override { return N; }        \
  };
VELMORA_BOX_DESAFIO(1)
VELMORA_BOX_DESAFIO(2)
VELMORA_BOX_DESAFIO(3)
VELMORA_BOX_DESAFIO(4)
VELMORA_BOX_DESAFIO(5)
VELMORA_BOX_DESAFIO(6)
VELMORA_BOX_DESAFIO(7)
VELMORA_BOX_DESAFIO(8)
VELMORA_BOX_DESAFIO(9)
VELMORA_BOX_DESAFIO(10)
VELMORA_BOX_DESAFIO(11)
VELMORA_BOX_DESAFIO(12)
VELMORA_BOX_DESAFIO(13)
VELMORA_BOX_DESAFIO(14)
VELMORA_BOX_DESAFIO(15)
VELMORA_BOX_DESAFIO(16)
VELMORA_BOX_DESAFIO(17)
VELMORA_BOX_DESAFIO(18)
VELMORA_BOX_DESAFIO(19)
VELMORA_BOX_DESAFIO(20)
VELMORA_BOX_DESAFIO(21)
VELMORA_BOX_DESAFIO(22)
#undef VELMORA_BOX_DESAFIO

namespace {

void register_challenge_sprites() {
  const Color dark = pal::stage_dark;
  sprite_register("spr_box_desafio", int(kBoxW), int(kBoxH), 4, 0, 0, [=](Canvas& c, int f) {
    // Each frame stands for a group, and f * 6 + 1 is its first challenge: 1, 7, 13, 19. The clock
    // below shows that challenge's limit for the whole group.
    Color base = group_color(f * 6 + 1);
    c.round_rect(0, 4, kBoxW, kBoxH, 18, solid(dark, 0.5));
    c.round_rect(0, 0, kBoxW, kBoxH - 4, 18, solid(dark));
    c.round_rect(3, 3, kBoxW - 3, kBoxH - 7, 15,
                 vgrad(shade(base, 0.3), shade(base, -0.25), 3, kBoxH - 7));
    c.round_rect(8, 6, kBoxW - 8, 36, 12, vgrad(c_white, c_white, 6, 36, 0.4, 0.08));
    // The clock of the group's time limit, with its seconds.
    c.circle(136, 44, 25, solid(dark));
    c.circle(136, 44, 22, radial(c_white, shade(pal::gold, 0.6), 130, 36, 26));
    c.line(136, 24, 136, 28, 3, solid(dark));
    Label l;
    l.size = 22;
    l.color = dark;
    l.outline = 0;
    c.text(136, 45, std::to_string(limite_desafio(f * 6 + 1)), l);
    // Three star slots, filled by the stars won.
    c.round_rect(0 + 3, 80, kBoxW - 3, kBoxH - 7, 12, solid(dark, 0.35));
    for (auto& p : kStarAt) {
      // The offset 24, 25 is the centre at which spr_estrela_icon paints its star, so a won star
      // lands on its slot: the first at 28, 112.
      std::vector<Pt> pts = Canvas::star_points(p[0] + 24, p[1] + 25, 22, 10);
      c.polygon(pts, solid(dark, 0.55));
      c.polygon_outline(pts, 2, solid(c_white, 0.5));
    }
  });
  sprite_register("spr_titulo_desafios", 900, 90, 1, 450, 45, [](Canvas& c, int) {
    Label l;
    l.size = 50;
    l.color = pal::gold;
    l.outline = 4;
    l.max_width = 880;
    c.text(450, 45, "DESAFIOS", l);
  });
  sprite_register("spr_estrela_icon", 48, 48, 1, 0, 0, [](Canvas& c, int) {
    c.star(25, 27, 23, 10.5, solid(pal::stage_dark));
    paint_star(c, 24, 25, 21);
  });
}

void register_desafios_room() {
  RoomDef r;
  r.name = rooms::desafios;
  r.paint_background = draw_stage_background;
  r.layout = {
      {"obj_fundo", 0, 0, nullptr},
      {"obj_desafios_controll", 0, 0, nullptr},
      {"obj_titulo", 683, 78, [](Entity& e) { e.sprite_index = "spr_titulo_desafios"; }},
      {"obj_menu_mascotes", 24, 24, nullptr},
      {"obj_config_voltar", 0, 0, nullptr},
  };
  for (int n = 1; n <= kChallenges; ++n) {
    int row = (n - 1) / 6, col = (n - 1) % 6;
    // The fourth row holds what is left after 18, here four boxes.
    int in_row = row < 3 ? 6 : kChallenges - 18;
    // Centres each row on a width of 1366. Six boxes take 6 * 168 + 5 * 24 = 1128, so left is 119;
    // four take 744, so left is 311.
    double left = (1366 - (in_row * kBoxW + (in_row - 1) * kGap)) / 2;
    r.layout.push_back({"obj_box_desafios_" + std::to_string(n), left + col * (kBoxW + kGap),
                        140.0 + row * 150, nullptr});
  }
  rt().room_register(r);
}

}  // namespace

// Registers the kinds, sprites and room of the challenge screen, then hooks the scoring into the
// letter room.
void register_challenges() {
  Runtime::register_kind<obj_desafios_controll>();
  Runtime::register_kind<obj_estrela_icon>();
  Runtime::register_kind<obj_box_desafios_1>();
  Runtime::register_kind<obj_box_desafios_2>();
  Runtime::register_kind<obj_box_desafios_3>();
  Runtime::register_kind<obj_box_desafios_4>();
  Runtime::register_kind<obj_box_desafios_5>();
  Runtime::register_kind<obj_box_desafios_6>();
  Runtime::register_kind<obj_box_desafios_7>();
  Runtime::register_kind<obj_box_desafios_8>();
  Runtime::register_kind<obj_box_desafios_9>();
  Runtime::register_kind<obj_box_desafios_10>();
  Runtime::register_kind<obj_box_desafios_11>();
  Runtime::register_kind<obj_box_desafios_12>();
  Runtime::register_kind<obj_box_desafios_13>();
  Runtime::register_kind<obj_box_desafios_14>();
  Runtime::register_kind<obj_box_desafios_15>();
  Runtime::register_kind<obj_box_desafios_16>();
  Runtime::register_kind<obj_box_desafios_17>();
  Runtime::register_kind<obj_box_desafios_18>();
  Runtime::register_kind<obj_box_desafios_19>();
  Runtime::register_kind<obj_box_desafios_20>();
  Runtime::register_kind<obj_box_desafios_21>();
  Runtime::register_kind<obj_box_desafios_22>();
  register_challenge_sprites();
  register_desafios_room();
  // The letter room scores a solved challenge through this.
  letter_room_hooks().calcula_estrelas = calculaEstrelas;
}

}  // namespace velmora
