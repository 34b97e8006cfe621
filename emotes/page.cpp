#include "emotes/page.h"

#include <cmath>

#include "avatar/personagem.h"
#include "duel/effects.h"
#include "duel/taunts.h"
#include "emotes/engine.h"
#include "emotes/props.h"
#include "emotes/puppet.h"
#include "platform/canvas.h"
#include "platform/ini.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {
// Over the picker overlay (-400): tiles, the aura's back, figures, the aura's
// front and the props.
constexpr int kDepthTile = -401, kDepthAuraTras = -402, kDepthFigura = -403,
              kDepthAuraFrente = -404;
// A figure's size on the screen when placed without a scale of its own; its
// pictures are painted at puppet::kEscalaFigura, so it is drawn at this over that.
constexpr double kEscalaFigura = 0.64;
double na_tela(const Entity& f) { return f.image_xscale * puppet::kEscalaFigura; }

bool on_menu() { return rt().room() == rooms::menu; }

// The chosen emote plays on the player's avatar, where there is one.
void escolher(const std::string& sprite) {
  if (auto* p = rt().find<obj_personagem>()) {
    p->taunt = sprite;
    p->tocar_emote(5);
  }
  fechar_pagina_escolhida();
}
}  // namespace

const std::vector<EmotePagina>& emotes_pagina() {
  static const std::vector<EmotePagina> v = {
      {"beleza", 8, 5, 1},        {"tchau", 279, 5, 0.4},  {"basket", 820, 5, 1},
      {"jetpack", 1084, 5, 0.33}, {"lendo", 8, 254, 1},    {"facepalm", 279, 254, 1},
      {"ligando", 549, 254, 1},   {"roar", 820, 254, 1},   {"foto", 1084, 254, 1},
      {"malabarismo", 8, 502, 1}, {"risada", 279, 502, 1}, {"fireworks", 549, 502, 0.65},
      {"level", 820, 502, 1},     {"deal", 1084, 502, 1},
  };
  return v;
}

std::string chave_emote(const std::string& nome) { return "spr_corpo_taunt_" + nome; }

int faixa_lida(double v) {
  // Never a tier that shows one price and charges another, nor a free one.
  if (!(v >= 0 && v <= kFaixaComprada) || v != std::floor(v)) return 0;
  return int(v);
}

// --- the page -----------------------------------------------------------------------

void obj_teste_msg_cria::create() {
  ini_open(kSaveFile);  // every tile's tier in one opening
  for (const EmotePagina& e : emotes_pagina()) {
    const std::string chave = chave_emote(e.nome);
    auto* t = rt().instance_create<obj_box_taunt_peq>(e.tx, e.ty);
    t->sprite = chave;
    t->image_index = faixa_lida(ini_read_real(kSecaoTaunts, chave, 0));
    auto* f = rt().instance_create<obj_taunt_level_display>(e.tx + kFiguraDx, e.ty + kFiguraDy);
    f->image_xscale = f->image_yscale = kEscalaFiguraPagina / puppet::kEscalaFigura;
    f->sprite_index = chave;
    f->image_speed = e.speed;
    // An emote whose figure is not painted yet shows its tile alone.
    if (!sprite_exists(chave)) {
      f->visible = false;
      f->image_speed = 0;
    }
  }
  ini_close();
  instance_destroy();
}

void abrir_pagina_emotes() { rt().instance_create<obj_teste_msg_cria>(0, 0); }

void fechar_pagina_emotes() {
  for (const char* k :
       {"obj_teste_msg_cria", "obj_box_taunt_peq", "obj_taunt_level_display", "obj_taunt_bola",
        "obj_ki", "obj_ki_frente", "obj_taunt_foguete", "obj_taunt_camera", "obj_controller"})
    rt().destroy_all(k);
}

// --- tiles ----------------------------------------------------------------------------

void obj_box_taunt_peq::create() {
  sprite_index = "spr_box_taunt_peq";
  image_speed = 0;
  depth = kDepthTile;
}

void obj_box_taunt_peq::touch_release() {
  if (message_box_open()) return;
  if (int(image_index) != kFaixaComprada) {
    valor = preco_emote(int(image_index));
    Globals& g = G();
    if (g.gMoedas < valor) return;
    g.gMoedas -= valor;
    // Coins and ownership in one write, so a crash never keeps one without the other.
    ini_open(kSaveFile);
    escrever_moedas(false);
    ini_write_string(kSecaoTaunts, sprite, "6");
    ini_close();
    salvar_online();
    image_index = kFaixaComprada;
    // The menu's shop only sells: a second tap chooses.
    if (on_menu()) return;
  }
  escolher(sprite);
}

// --- figures --------------------------------------------------------------------------

void obj_taunt_level_display::create() {
  image_speed = 1;
  if (image_xscale == 1) image_xscale = image_yscale = kEscalaFigura / puppet::kEscalaFigura;
  depth = kDepthFigura;
  anterior_ = image_index;
}

void obj_taunt_level_display::step() {
  // Once per play, whatever the speed: the frame is compared on crossing.
  if (sprite_index == chave_emote("level") && cruzou(anterior_, image_index, kAura)) {
    // The aura's place and size are told for a figure at the default scale;
    // at the page's own they shrink with it, about the figure.
    const double k = na_tela(*this) / kEscalaFigura;
    for (const char* kind : {obj_ki::kKind, obj_ki_frente::kKind})
      if (Entity* a = rt().instance_create(x - 80 * k, y - 76 * k, kind)) {
        a->image_xscale *= k;
        a->image_yscale *= k;
        a->depth = kind == obj_ki::kKind ? kDepthAuraTras : kDepthAuraFrente;
      }
  }
  anterior_ = image_index;
}

void obj_taunt_level_display::animation_end() {
  const int ultimo = sprite_get_number(sprite_index) - 1;
  if (sprite_index == chave_emote("basket")) {
    image_speed = 0;
    image_index = ultimo;
    rt().instance_create<obj_taunt_bola>(x - 36, y - 30);
    alarm[kFimBola] = kHoldBola;
  } else if (sprite_index == chave_emote("level")) {
    rt().destroy_all(obj_ki::kKind);
    rt().destroy_all(obj_ki_frente::kKind);
  } else if (sprite_index == chave_emote("foto")) {
    rt().instance_create<obj_taunt_camera>(x + 20, y - 30);
    image_speed = 0;
    image_index = ultimo;
    alarm[kFimCamera] = kHoldCamera;
  }
  anterior_ = image_index;
}

void obj_taunt_level_display::alarm_event(int i) {
  if (i == kFimBola) rt().destroy_all<obj_taunt_bola>();
  if (i == kFimCamera) rt().destroy_all<obj_taunt_camera>();
  if (i == kFimBola || i == kFimCamera) {
    image_index = 0;
    image_speed = 1;
    anterior_ = 0;
  }
}

void register_emote_page() {
  register_emote_props();
  Runtime::register_kind<obj_teste_msg_cria>();
  Runtime::register_kind<obj_box_taunt_peq>();
  Runtime::register_kind<obj_taunt_level_display>();
  sprite_register("spr_box_taunt_peq", 255, 240, kFaixaComprada + 1, 0, 0,
                  [](Canvas& c, int f) { paint_taunt_tile(c, f, preco_emote(f)); });
}

}  // namespace velmora
