#include "startup/message_box.h"

#include "platform/canvas.h"
#include "platform/draw.h"
#include "platform/sprites.h"
#include "startup/globals.h"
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

// A light card; the box dims the stage itself (see obj_box_msg::draw). The card
// reaches far enough right that the widest text still fits it at 0.94 scale.
void paint_box(Canvas& c, int) {
  c.round_rect(20, 28, 1358, 740, 40, solid(make_color_rgb(0x1A, 0x10, 0x33), 0.5));
  c.round_rect(12, 20, 1352, 730, 40,
               vgrad(make_color_rgb(0xFF, 0xFF, 0xFF), make_color_rgb(0xE4, 0xE8, 0xF0), 20, 730));
  c.round_rect_outline(12, 20, 1352, 730, 40, 6, solid(make_color_rgb(0xFF, 0xC9, 0x28)));
  c.round_rect_outline(18, 26, 1346, 724, 36, 2, solid(make_color_rgb(0xE5, 0x9A, 0x00)));
  Label l;
  l.size = 26;
  l.color = make_color_rgb(0x3B, 0x1E, 0x8C);
  l.outline = 0;
  c.text(683, 700, "TOQUE PARA FECHAR", l);
}

void paint_overlay(Canvas& c, int) {
  c.rect(0, 0, 1366, 768, solid(make_color_rgb(0xFF, 0xFF, 0xFF), 0.82));
  c.round_rect_outline(12, 12, 1354, 756, 30, 6, solid(make_color_rgb(0xFF, 0xC9, 0x28)));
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
  bool overlay = rt().exists<obj_msg_online>();
  bool dress = in_room({"personagem", "personagem_feminino"});
  if (!overlay) {
    draw_set_halign(HAlign::left);
    if (t == kDuelNoApp || t == kDuelNoNet || t == kAnswerAll) {
      draw_set_font("font_moedas_grande");
      draw_text_ext(50, 50, upperAcentos(text), 75, 1200);
    } else if (!dress && !in_room({"game_over_offline", "menu"})) {
      draw_set_font("font_msg");
      draw_text_ext(350, 200, upperAcentos(text), 50, 1000);
    } else {
      draw_set_font("font_moedas_grande");
      draw_text_ext(100, 180, text, 80, 1120);
    }
  } else if (!dress) {
    draw_set_font("font_moedas_grande");
    draw_set_halign(HAlign::center);
    draw_text(1366 / 2.0, t == kLoading ? 20 : 300, text);
    draw_set_halign(HAlign::left);
  } else {
    draw_set_font("font_moedas_grande");
    draw_set_halign(HAlign::left);
    draw_text_ext(75, 40, text, 80, 1120);
  }
}

void obj_box_msg::create() {
  depth = -10000;
  sprite_index = "spr_box_msg";
  rt().instance_create(0, 0, "obj_box_msg_texto");
  if (in_room({"game_over_offline", "responder_offline", "pre_modos"}))
    image_xscale = image_yscale = 0.94;
  if (in_room({"personagem", "personagem_feminino"})) {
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
  draw_self();
}

void obj_box_msg::touch_release() { alarm[0] = 5; }

void obj_box_msg::alarm_event(int i) {
  if (i != 0) return;
  G().gMsgTexto = "";
  rt().destroy_all("obj_box_msg_texto");
  rt().destroy_all("obj_btn_video");
  instance_destroy();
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
  sprite_register({"spr_box_msg", 1366, 768, 0, 0, 1, 1, paint_box});
  sprite_register({"spr_msg_online", 1366, 768, 0, 0, 1, 1, paint_overlay});
}

}  // namespace velmora
