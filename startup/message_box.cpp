#include "startup/message_box.h"

#include <cstdio>

#include "platform/canvas.h"
#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/rewarded_video.h"
#include "startup/room_names.h"
#include "startup/text.h"

namespace velmora {

namespace {
const char* kDuelNoApp =
    "Para jogar online você precisa ter o Google Play Games instalado. Por favor, instale e tente "
    "novamente.";
const char* kDuelNoNet =
    "Para jogar online você precisa estar conectado a internet! Ative a sua internet e tente "
    "novamente.";
const char* kAnswerAll =
    "As letras restantes de cada palavra ficarão verdes e você terá que adivinhar a letra "
    "destacada uma de cada vez.";
const char* kLoading = "Aguarde. Carregando o seu personagem...";

bool in_room(std::initializer_list<const char*> rooms) {
  for (const char* r : rooms)
    if (rt().room() == r) return true;
  return false;
}

// Where the text stands, as the drawing rules below tell it apart.
enum class Caso {
  topo,               // the duel and answer-all texts, from (50, 50)
  direita,            // any other text, from (350, 200): the card's left is free
  largo,              // the dress-up, game-over and menu texts, from (100, 180)
  espera,             // a waiting overlay's line, centred
  espera_personagem,  // the dress-up screens' waiting text, from (75, 40)
};
Caso caso_texto(const std::string& t) {
  const bool dress = in_room({rooms::personagem, rooms::personagem_feminino});
  if (rt().exists<obj_msg_online>()) return dress ? Caso::espera_personagem : Caso::espera;
  if (t == kDuelNoApp || t == kDuelNoNet || t == kAnswerAll) return Caso::topo;
  if (!dress && !in_room({rooms::game_over_offline, rooms::menu})) return Caso::direita;
  return Caso::largo;
}

// The card's place on the screen, the same at every scale the box is drawn
// at: centred, with even margins, and room around the widest text.
constexpr double kCardX1 = 20, kCardY1 = 20, kCardX2 = 1346, kCardY2 = 748;
constexpr double kSmallScale = 0.94;

// A light card; the box dims the stage itself (see obj_box_msg::draw). Even
// frames are drawn at scale 1, odd ones at kSmallScale: each frame paints the
// card where that scale brings it to the same place on the screen. Frames 2
// and 3 add the host on his podium in the card's left, pointing at a text
// that starts at x 350.
constexpr int kFrameSmall = 1, kFrameHost = 2;
void paint_box(Canvas& c, int frame) {
  const double k = frame & kFrameSmall ? 1 / kSmallScale : 1;
  const double x1 = kCardX1 * k, y1 = kCardY1 * k, x2 = kCardX2 * k, y2 = kCardY2 * k;
  const double r = 40 * k;
  // A soft dark halo all round, so the card stands off the dimmed stage.
  for (int i = 1; i <= 3; ++i)
    c.round_rect(x1 - 4 * i * k, y1 - 4 * i * k, x2 + 4 * i * k, y2 + 4 * i * k, r + 4 * i * k,
                 solid(make_color_rgb(0x1A, 0x10, 0x33), 0.16));
  c.round_rect(x1, y1, x2, y2, r,
               vgrad(make_color_rgb(0xFF, 0xFF, 0xFF), make_color_rgb(0xE4, 0xE8, 0xF0), y1, y2));
  c.round_rect_outline(x1, y1, x2, y2, r, 6 * k, solid(make_color_rgb(0xFF, 0xC9, 0x28)));
  c.round_rect_outline(x1 + 6 * k, y1 + 6 * k, x2 - 6 * k, y2 - 6 * k, r - 4 * k, 2 * k,
                       solid(make_color_rgb(0xE5, 0x9A, 0x00)));
  Label l;
  l.size = int(26 * k);
  l.color = make_color_rgb(0x3B, 0x1E, 0x8C);
  l.outline = 0;
  c.text(683 * k, 712 * k, "TOQUE PARA FECHAR", l);
  if (!(frame & kFrameHost)) return;
  // A spotlight, the podium and the host on it, his finger at the text's first lines.
  c.circle(170 * k, 400 * k, 165 * k,
           radial(make_color_rgb(0xFF, 0xE8, 0xA0), make_color_rgb(0xFF, 0xE8, 0xA0), 170 * k,
                  400 * k, 165 * k, 0.55, 0));
  const Color dark = make_color_rgb(0x1A, 0x10, 0x33);
  c.round_rect(52 * k, 578 * k, 292 * k, 694 * k, 18 * k, solid(dark));
  c.round_rect(
      56 * k, 582 * k, 288 * k, 690 * k, 15 * k,
      vgrad(shade(pal::stage_violet, 0.3), shade(pal::stage_violet, -0.2), 582 * k, 690 * k));
  c.round_rect(56 * k, 582 * k, 288 * k, 600 * k, 8 * k,
               vgrad(pal::gold, pal::gold_shade, 582 * k, 600 * k));
  paint_star(c, 172 * k, 646 * k, 26 * k);
  paint_host(c, 130 * k, 590 * k, 1.6 * k, HostPose::points);
}

void paint_aviso(Canvas& c, int) {
  c.round_rect(6, 8, 806, 78, 24, solid(make_color_rgb(0x1A, 0x10, 0x33), 0.45));
  c.round_rect(0, 0, 800, 70, 24,
               vgrad(make_color_rgb(0xD8, 0x2B, 0x3A), make_color_rgb(0x9E, 0x14, 0x24), 0, 70));
  c.round_rect_outline(0, 0, 800, 70, 24, 4, solid(make_color_rgb(0xFF, 0xC9, 0x28)));
  Label l;
  l.size = 30;
  l.max_width = 760;
  c.text(400, 35, kAvisoSalvar, l);
}

// The waiting overlay: a light card behind its one line at the top; the
// stage, the loading figure and the spinner stay in view around it.
void paint_overlay(Canvas& c, int) {
  const double x1 = 36, y1 = 6, x2 = 1330, y2 = 98;
  c.round_rect(x1 + 4, y1 + 6, x2 + 4, y2 + 6, 26, solid(make_color_rgb(0x1A, 0x10, 0x33), 0.45));
  c.round_rect(x1, y1, x2, y2, 26,
               vgrad(make_color_rgb(0xFF, 0xFF, 0xFF), make_color_rgb(0xE4, 0xE8, 0xF0), y1, y2));
  c.round_rect_outline(x1, y1, x2, y2, 26, 5, solid(make_color_rgb(0xFF, 0xC9, 0x28)));
}
}  // namespace

void obj_box_msg_texto::create() { depth = -10001; }

void obj_box_msg_texto::draw() {
  const std::string& t = G().gMsgTexto;
  if (t.empty()) return;
  // '#' and newlines both break a line.
  std::string text;
  for (char ch : t) text += ch == '\n' ? '#' : ch;
  draw_set_color(c_black);
  draw_set_alpha(1);
  draw_set_valign(VAlign::top);
  draw_set_halign(HAlign::left);
  switch (caso_texto(t)) {
    case Caso::topo:
      draw_set_font("font_moedas_grande");
      draw_text_ext(50, 50, upperAcentos(text), 75, 1200);
      break;
    case Caso::direita:
      draw_set_font("font_msg");
      draw_text_ext(350, 200, upperAcentos(text), 50, 1000);
      break;
    case Caso::largo:
      draw_set_font("font_moedas_grande");
      draw_text_ext(100, 180, text, 80, 1120);
      break;
    case Caso::espera:
      draw_set_font("font_moedas_grande");
      draw_set_halign(HAlign::center);
      draw_text(1366 / 2.0, t == kLoading ? 20 : 300, text);
      draw_set_halign(HAlign::left);
      break;
    case Caso::espera_personagem:
      draw_set_font("font_moedas_grande");
      draw_text_ext(75, 40, text, 80, 1120);
      break;
  }
}

void obj_box_msg::create() {
  depth = -10000;
  sprite_index = "spr_box_msg";
  rt().instance_create(0, 0, "obj_box_msg_texto");
  image_speed = 0;
  if (in_room({rooms::game_over_offline, rooms::responder_offline, rooms::pre_modos}))
    image_xscale = image_yscale = kSmallScale;
  if (in_room({rooms::personagem, rooms::personagem_feminino})) {
    // The dress-up screens offer coins for a video beside the message.
    if (Runtime::kind_known("obj_btn_video")) rt().instance_create(652, 582, "obj_btn_video");
    if (Runtime::kind_known("obj_box_fecha_box")) {
      Entity* f = rt().instance_create(1240, 10, "obj_box_fecha_box");
      if (f) f->image_xscale = f->image_yscale = 1.2;
    }
  }
}

// The dim covers the whole screen whatever scale the card is drawn at.
void obj_box_msg::draw() {
  double a = draw_get_alpha();
  draw_set_alpha(0.55);
  draw_rectangle_color(0, 0, 1366, 768, make_color_rgb(0x1A, 0x10, 0x33), false);
  draw_set_alpha(a);
  // The card painted for its scale; the host only beside a text that leaves him room.
  image_index = (image_xscale < 1 ? kFrameSmall : 0) +
                (caso_texto(G().gMsgTexto) == Caso::direita ? kFrameHost : 0);
  draw_self();
}

void obj_box_msg::touch_release() { alarm[kFechar] = 5; }

void obj_box_msg::alarm_event(int i) {
  if (i != kFechar) return;
  // Its video button goes with it: not while the video that button asked for runs.
  if (video_pendente("obj_btn_video")) {
    alarm[kFechar] = 1;
    return;
  }
  fechar_caixa();
}

void obj_box_msg::fechar_caixa() {
  G().gMsgTexto = "";
  rt().destroy_all("obj_box_msg_texto");
  rt().destroy_all("obj_btn_video");
  rt().destroy_all("obj_box_fecha_box");
  instance_destroy();
}

void obj_box_fecha_box::create() {
  sprite_index = "spr_box_fecha_box";
  image_speed = 0;
  depth = -10002;
}

std::function<void()>& fecha_box_sem_msg() {
  static std::function<void()> f;
  return f;
}

void obj_box_fecha_box::touch_release() {
  if (video_pendente("obj_btn_video")) return;
  if (!rt().exists<obj_box_msg>() && fecha_box_sem_msg()) {
    fecha_box_sem_msg()();
    return;
  }
  for (obj_box_msg* b : rt().all<obj_box_msg>()) b->fechar_caixa();
  instance_destroy();
}

void obj_aviso_salvar::create() {
  persistent = true;
  depth = -2000000;  // over the platform's own screens too
  sprite_index = "spr_aviso_salvar";
  mask_index = "";
  alarm[kFim] = 150;
}

void obj_aviso_salvar::step() {
  // It waits for the loading overlay, whose text stands where it would.
  visible = !rt().exists<obj_msg_online>();
  if (!visible) alarm[kFim] = 150;
  if (alarm[kFim] >= 0 && alarm[kFim] < 15) image_alpha = alarm[kFim] / 15.0;
}

void obj_aviso_salvar::alarm_event(int i) {
  if (i == kFim) instance_destroy();
}

void obj_msg_online::create() {
  // Over the screen and its prompts, under the loading figure and spinner (-110, -111).
  depth = -105;
  sprite_index = "spr_msg_online";
}

void show_message(const std::string& text) {
  G().gMsgTexto = text;
  rt().instance_create<obj_box_msg>(0, 0);
}

bool message_box_open() { return rt().exists<obj_box_msg>(); }

void register_message_box() {
  Runtime::register_kind<obj_box_msg>();
  Runtime::register_kind<obj_box_msg_texto>();
  Runtime::register_kind<obj_msg_online>();
  Runtime::register_kind<obj_box_fecha_box>();
  Runtime::register_kind<obj_aviso_salvar>();
  sprite_register({"spr_aviso_salvar", 812, 84, 0, 0, 1, 1, paint_aviso});
  // The first failed write of the run says so once, here and on stderr; the
  // store keeps the contents in memory, so the run plays on unchanged.
  ini_set_write_failure_hook([](const std::string& path) {
    std::fprintf(stderr, "velmora: %s (%s)\n", kAvisoSalvar, path.c_str());
    if (rt().current_room()) rt().instance_create<obj_aviso_salvar>(283, 14);
  });
  // Large enough for the card of the small scale; the rest is clear.
  sprite_register({"spr_box_msg", int(1366 / kSmallScale) + 1, int(768 / kSmallScale) + 1, 0, 0, 4,
                   1, paint_box});
  sprite_register({"spr_msg_online", 1366, 768, 0, 0, 1, 1, paint_overlay});
  sprite_register(
      {"spr_box_fecha_box", 80, 80, 0, 0, 1, 1, [](Canvas& c, int) {
         c.circle(40, 42, 36, solid(make_color_rgb(0x1A, 0x10, 0x33), 0.4));
         c.circle(40, 40, 36, solid(make_color_rgb(0x1A, 0x10, 0x33)));
         c.circle(40, 40, 32,
                  vgrad(make_color_rgb(0xF0, 0x4E, 0x4A), make_color_rgb(0xB8, 0x1E, 0x24), 8, 72));
         c.line(26, 26, 54, 54, 9, solid(c_white));
         c.line(54, 26, 26, 54, 9, solid(c_white));
       }});
}

}  // namespace velmora
