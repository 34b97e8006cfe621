#include "round/wheel_buttons.h"

#include <cmath>
#include <string>

#include "platform/canvas.h"
#include "platform/draw.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"

namespace velmora {

// --- stop controls and the back-to-game button --------------------------------------

namespace {
// The stop buttons act only while no swipe of the wheel is under way.
bool swipe_under_way() {
  auto* c = instance_find<obj_controll>();
  return c && c->drag_start != 0;
}
}  // namespace

void StopButton::create() {
  sprite_index = "spr_btn_parar";
  image_speed = 0;
  depth = -10;
  liberado = 1;
}

void StopButton::touch_release() {
  if (liberado != 1 || message_box_open() || swipe_under_way()) return;
  encerraJogoSalvo();
  G().gVidas = 0;
  room_goto(rooms::game_over_offline);
}

void StopButton::draw() {
  // Frames: 0 ready, 1 held down, 2 disabled.
  int frame = 0;
  if (liberado != 1)
    frame = 2;
  else if (rt().input.held && point_in(rt().mouse_x(), rt().mouse_y()))
    frame = 1;
  draw_sprite_ext(sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha);
}

void obj_parar_box::create() {
  sprite_index = "spr_parar_box";
  image_speed = 0;
  liberado = 1;
}

void obj_parar_box::touch_release() {
  if (message_box_open()) return;
  encerraJogoSalvo();
  room_goto(rooms::game_over_offline);
}

void obj_voltar_jogo::create() {
  sprite_index = "spr_voltar_jogo";
  image_speed = 0;
}

void obj_voltar_jogo::touch_release() {
  room_goto(G().gJogadores >= 3 ? rooms::jogo : rooms::jogo1);
}

// --- player boxes -----------------------------------------------------------------------

int box_player(const Entity& box) {
  std::string k = box.kind();
  if (k == "obj_box_jogador1") return 1;
  if (k == "obj_box_jogador11" || k == "obj_box_jogador2") return 2;
  if (k.rfind("obj_box_jogador_peq_", 0) == 0) return k.back() - '0';
  return 0;
}

void highlight_active_box() {
  const int active = int(G().gJogadorAtivo);
  for (const char* kind :
       {"obj_box_jogador1", "obj_box_jogador11", "obj_box_jogador2", "obj_box_jogador_peq_1",
        "obj_box_jogador_peq_2", "obj_box_jogador_peq_3", "obj_box_jogador_peq_4"})
    for (Entity* e : rt().all(kind)) e->image_index = box_player(*e) == active ? 1 : 0;
}

void obj_box_jogador1::create() {
  if (room() == rooms::jogo) sprite_index = "spr_box_jogador1";
  image_speed = 0;
  depth = 100;
}

void obj_box_jogador11::create() {
  image_speed = 0;
  depth = 100;
}

void obj_box_jogador2::create() {
  // In jogo the box stands higher than the points drawn for player 2: a taller plate.
  sprite_index = room() == rooms::jogo ? "spr_box_jogador2_alto" : "spr_box_jogador2";
  image_speed = 0;
  image_xscale = 1.44;
  image_yscale = 1.3;
  depth = 100;
}

void SmallPlayerBox::create() {
  // obj_box_jogador_peq_N shows spr_box_jogador_peq_N.
  std::string k = kind();
  sprite_index = "spr" + k.substr(3);
  image_speed = 0;
  depth = 100;
}

// --- figures ------------------------------------------------------------------------------

void obj_hand_arrow::create() {
  sprite_index = "spr_hand_arrow";
  image_speed = 0;
  image_index = 0;
  visible = false;
  depth = -100;
  alarm[kMostrar] = 90;
}

void obj_hand_arrow::alarm_event(int i) {
  if (i == kMostrar) {
    visible = true;
    image_speed = 0.25;
    alarm[kEsconder] = 85;
  } else if (i == kEsconder) {
    image_speed = 0;
    image_index = 0;
    visible = false;
    alarm[kMostrar] = 120;
  }
}

void obj_heart::create() {
  sprite_index = "spr_heart";
  image_speed = 0;
  depth = 90;
  if (G().gJogadores > 1) instance_destroy();
}

void obj_grumel::create() {
  // A layout's creation code may give the host another picture after this;
  // such a host stays still (see kGesto).
  sprite_index = "spr_grumel";
  image_speed = 0;
  image_index = 1;
  depth = 10;
  alarm[kGesto] = 1;
}

void obj_grumel::alarm_event(int i) {
  if (i == kGesto) {
    if (!gestures_) {
      if (sprite_index != "spr_grumel") return;
      gestures_ = true;
    }
    sprite_index = "spr_grumel";
    image_speed = 0.1;
    alarm[kParar] = 20;
  } else if (i == kParar) {
    image_index = 1;
    image_speed = 0;
    alarm[kGesto] = 120;
  }
}

void obj_marca_erro::create() {
  sprite_index = "spr_erro";
  image_speed = 0;
  image_index = 0;
  depth = 90;
  // Lives are counted for a single player only.
  visible = G().gJogadores <= 1;
}

// --- sprites ----------------------------------------------------------------------------

namespace {

const Color kBoxCream = make_color_rgb(0xFF, 0xF3, 0xD0);
const Color kPlayerColors[4] = {pal::red, pal::stage_blue, pal::green, pal::orange};
constexpr double kBoxGlow = 5;         // room for the active player's glow
constexpr double kBoxLeftMargin = 11;  // the plates placed at x -11

// A light name plate (names and points are written on it in black).
// A player's plate. Frame 0 waits its turn, frame 1 is the active player's,
// with a gold trim and glow. `left` is the clear margin on the left: a box
// placed left of the screen's edge keeps its whole rim in view.
void paint_player_box(Canvas& c, int frame, int player, double left) {
  const double g = kBoxGlow, x1 = left + g, y1 = g, x2 = c.width() - g, y2 = c.height() - g;
  const double sh = 4, bottom = y2 - sh, r = std::min(26.0, (bottom - y1) * 0.2);
  const bool active = frame == 1;
  if (active)
    for (int i = 1; i <= int(g); ++i)
      c.round_rect(x1 - i, y1 - i, x2 + i, y2 + i, r + i, solid(pal::gold, 0.10));
  c.round_rect(x1, y1 + sh, x2, y2, r, solid(pal::stage_dark, 0.5));
  c.round_rect(x1, y1, x2, bottom, r, solid(pal::stage_dark));
  const Color trim = active ? pal::gold : shade(pal::stage_violet, 0.35);
  c.round_rect(x1 + 3, y1 + 3, x2 - 3, bottom - 3, r - 3,
               vgrad(shade(trim, 0.2), shade(trim, -0.25), y1, bottom));
  c.round_rect(x1 + 8, y1 + 8, x2 - 8, bottom - 8, r - 8, solid(pal::stage_dark, 0.8));
  c.round_rect(x1 + 10, y1 + 10, x2 - 10, bottom - 10, r - 10,
               vgrad(make_color_rgb(0xFF, 0xFB, 0xEE), kBoxCream, y1 + 10, bottom - 10));
  if (player > 0) {
    // The player's number in a coloured badge at the lower right.
    double rb = std::min(22.0, (bottom - y1) * 0.16), bx = x2 - rb - 18, by = bottom - rb - 14;
    c.circle(bx, by, rb + 3, solid(pal::stage_dark));
    c.circle(bx, by, rb,
             vgrad(shade(kPlayerColors[player - 1], 0.3), shade(kPlayerColors[player - 1], -0.2),
                   by - rb, by + rb));
    paint_label(c, bx, by, std::to_string(player), int(rb * 1.25));
  }
}

void paint_heart(Canvas& c, double cx, double cy, double s, const Paint& p) {
  c.circle(cx - s * 0.5, cy - s * 0.2, s * 0.55, p);
  c.circle(cx + s * 0.5, cy - s * 0.2, s * 0.55, p);
  c.polygon({{cx - s * 1.02, cy - s * 0.05}, {cx + s * 1.02, cy - s * 0.05}, {cx, cy + s * 1.05}},
            p);
}

void paint_error_mark(Canvas& c, int f) {
  double cx = c.width() / 2.0, cy = c.height() / 2.0, r = cx - 4;
  c.circle(cx, cy + 2, r + 2, solid(pal::stage_dark, 0.5));
  c.circle(cx, cy, r + 2, solid(pal::stage_dark));
  if (f == 1) {
    c.circle(cx, cy, r, vgrad(shade(pal::red, 0.35), shade(pal::red, -0.25), cy - r, cy + r));
    double k = r * 0.45;
    c.line(cx - k, cy - k, cx + k, cy + k, 10, solid(pal::stage_dark));
    c.line(cx - k, cy + k, cx + k, cy - k, 10, solid(pal::stage_dark));
    c.line(cx - k, cy - k, cx + k, cy + k, 6, solid(c_white));
    c.line(cx - k, cy + k, cx + k, cy - k, 6, solid(c_white));
  } else {
    c.circle(cx, cy, r,
             vgrad(shade(pal::stage_violet, 0.25), shade(pal::stage_violet, -0.3), cy - r, cy + r));
    double k = r * 0.45;
    c.line(cx - k, cy - k, cx + k, cy + k, 6, solid(c_white, 0.22));
    c.line(cx - k, cy + k, cx + k, cy - k, 6, solid(c_white, 0.22));
  }
  c.ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.35, r * 0.18, solid(c_white, 0.35));
}

// A pointing hand sliding leftwards under a curved arrow: the swipe to make.
void paint_hand(Canvas& c, int f) {
  const int n = 8;
  double t = f / double(n - 1);
  double alpha = f == n - 1 ? 0.6 : 1;
  // The arrow's trail.
  std::vector<Pt> arc;
  for (int i = 0; i <= 16; ++i) {
    double u = i / 16.0;
    arc.push_back({190 - 150 * u, 40 - 18 * std::sin(u * M_PI)});
  }
  for (std::size_t i = 0; i + 1 < arc.size(); ++i)
    c.line(arc[i].x, arc[i].y, arc[i + 1].x, arc[i + 1].y, 10, solid(pal::stage_dark));
  for (std::size_t i = 0; i + 1 < arc.size(); ++i)
    c.line(arc[i].x, arc[i].y, arc[i + 1].x, arc[i + 1].y, 5, solid(pal::gold));
  std::vector<Pt> head = {{22, 40}, {46, 26}, {46, 54}};
  c.polygon(head, solid(pal::gold));
  c.polygon_outline(head, 3, solid(pal::stage_dark));
  // The hand, index finger up and to the left.
  double hx = 150 - 80 * t, hy = 96;
  Color skin = c_white, shadow = pal::cell_bevel;
  auto fill = [&](double x1, double y1, double x2, double y2, double r) {
    c.round_rect(x1 - 3, y1 - 3, x2 + 3, y2 + 3, r + 3, solid(pal::stage_dark, alpha));
    c.round_rect(x1, y1, x2, y2, r, vgrad(skin, shadow, y1, y2, alpha, alpha));
  };
  fill(hx - 8, hy - 34, hx + 8, hy + 10, 8);  // index finger
  fill(hx - 14, hy, hx + 34, hy + 44, 14);    // palm and folded fingers
  for (int k = 0; k < 3; ++k)
    c.line(hx + 2 + k * 10, hy + 8, hx + 2 + k * 10, hy + 20, 2, solid(shadow, alpha));
  c.ellipse(hx - 14, hy + 22, 9, 13, solid(pal::stage_dark, alpha));
  c.ellipse(hx - 13, hy + 22, 6, 10, solid(skin, alpha));
  c.round_rect(hx - 10, hy + 44, hx + 32, hy + 56, 4, solid(pal::cyan, alpha));
  c.round_rect(hx - 10, hy + 44, hx + 32, hy + 56, 4, solid(pal::stage_dark, 0.3 * alpha));
}

}  // namespace

void register_wheel_buttons() {
  Runtime::register_kind<obj_btn_parar>();
  Runtime::register_kind<obj_btn_parar1>();
  Runtime::register_kind<obj_parar_box>();
  Runtime::register_kind<obj_voltar_jogo>();
  Runtime::register_kind<obj_box_jogador1>();
  Runtime::register_kind<obj_box_jogador11>();
  Runtime::register_kind<obj_box_jogador2>();
  Runtime::register_kind<obj_box_jogador_peq_1>();
  Runtime::register_kind<obj_box_jogador_peq_2>();
  Runtime::register_kind<obj_box_jogador_peq_3>();
  Runtime::register_kind<obj_box_jogador_peq_4>();
  Runtime::register_kind<obj_hand_arrow>();
  Runtime::register_kind<obj_heart>();
  Runtime::register_kind<obj_grumel>();
  Runtime::register_kind<obj_marca_erro>();
  Runtime::register_kind<obj_erro>();
  Runtime::register_kind<obj_rodinha>();
  Runtime::register_kind<obj_display_rodar_de_novo>();

  register_button_sprite("spr_btn_parar", 190, 80, "PARAR", pal::red, 3);
  register_button_sprite("spr_parar_box", 190, 80, "PARAR", pal::red, 2);
  register_button_sprite("spr_voltar_jogo", 320, 80, "VOLTAR AO JOGO", pal::green, 2);

  // Plates of players 1 and 2 (box 2 is drawn scaled 1.44 x 1.3 to match box 1).
  // The plates placed at x -11 keep that much clear on their left.
  auto plate = [](const std::string& name, int w, int h, int player, double left) {
    sprite_register(name, w, h, 2, 0, 0, 0,
                    [=](Canvas& c, int f) { paint_player_box(c, f, player, left); });
  };
  plate("spr_box_jogador", 620, 175, 0, kBoxLeftMargin);
  plate("spr_box_jogador1", 620, 175, 0, 0);
  // The duel's plates leave room right of them for the avatars.
  plate("spr_box_jogador_online", 460, 175, 0, kBoxLeftMargin);
  plate("spr_box_jogador2", 430, 135, 0, std::ceil(kBoxLeftMargin / 1.44));
  plate("spr_box_jogador2_alto", 430, 190, 0, 0);
  for (int i = 1; i <= 4; ++i) plate("spr_box_jogador_peq_" + std::to_string(i), 425, 170, i, 0);

  sprite_register("spr_hand_arrow", 220, 170, 8, 110, 85, 1, paint_hand);
  sprite_register("spr_heart", 76, 70, 1, 38, 35, 0, [](Canvas& c, int) {
    paint_heart(c, 38, 34, 26, solid(pal::stage_dark));
    paint_heart(c, 38, 33, 22, vgrad(shade(pal::red, 0.35), shade(pal::red, -0.25), 8, 60));
    c.ellipse(26, 22, 7, 4, solid(c_white, 0.55));
  });
  sprite_register("spr_erro", 60, 60, 2, 30, 30, 0, paint_error_mark);
  // The host: frame 0 waves, frame 1 stands.
  sprite_register("spr_grumel", 180, 270, 2, 90, 270, 1, [](Canvas& c, int f) {
    paint_host(c, 90, 270, 1, f == 0 ? HostPose::waves : HostPose::stands);
  });
}

}  // namespace velmora
