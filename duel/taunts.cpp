/*
 * Runs the quick messages two players show each other: a picker opened during a game, a shop for
 * the same messages on the menu, the speech boxes, and the computer opponent's taunts. A button
 * opens the overlay, tiles are built with their tier from the save file, and a tile's release buys
 * or sends its message. Sending goes through mostrar_msg, whose box waits on a timer before it
 * creates the picture. Closing goes through fechar_picker, which close_shop wraps with the menu's
 * own clean-up. The opponent's taunt is chosen by one avatar hook and shown by another, with
 * g_provocacao carrying it between them.
 */
#include "duel/taunts.h"

#include <cmath>

#include "avatar/avatar.h"
#include "avatar/personagem.h"
#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "round/wheel.h"
#include "shell/menu.h"
#include "shell/rewards.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {
// Save section of the message tiers; its keys are full sprite names, such as spr_msg_uau.
constexpr const char* kSection = "msgs";
// Left edges of the five columns, with the row tops below. The message table counts both from 1,
// so row 2, column 3 stands at (549, 254).
constexpr double kColX[] = {8, 279, 549, 820, 1084};
constexpr double kRowY[] = {5, 254, 502};
constexpr int kDepthOverlay = -400;  // above the wheel room and the menu
// The overlay's own coin box and video button stand at this depth, so closing
// tells them from the menu's own ones of the same kinds.
constexpr int kDepthOwn = kDepthOverlay - 2;

// The depth is set after creation, so it overrides whatever the kind's create event chose.
// destroy_own finds these instances by that exact value, -402; changing an instance's depth later
// would leave it behind on closing.
Entity* create_own(double x, double y, const char* kind) {
  Entity* e = rt().instance_create(x, y, kind);
  if (e) e->depth = kDepthOwn;
  return e;
}
void destroy_own(const char* kind) {
  for (Entity* e : rt().all(kind))
    if (e->depth == kDepthOwn) e->instance_destroy();
}
// The prefix is 8 characters long. A name without it comes back unchanged, so lookups accept both
// "uau" and "spr_msg_uau".
std::string nome_de(const std::string& sprite) {
  return sprite.rfind("spr_msg_", 0) == 0 ? sprite.substr(8) : sprite;
}

bool on_menu() { return rt().room() == rooms::menu; }

void each_picker_button(int frames) {
  for (auto* b : rt().all<obj_mensagem_box>()) b->enable_after(frames);
}
// Held off while a page stands; a re-enable still pending from a closed page
// is dropped, so a page switch keeps them off.
void hold_menu_icons() {
  for (const char* k : {"obj_placar_icone", "obj_conquistas_icone"})
    for (Entity* e : rt().all(k))
      if (auto* b = dynamic_cast<Botao*>(e)) {
        b->liberado = 0;
        b->alarm[Botao::kLiberar] = -1;
      }
}
void enable_menu_icons(int frames) {
  for (const char* k : {"obj_placar_icone", "obj_conquistas_icone"})
    for (Entity* e : rt().all(k))
      if (auto* b = dynamic_cast<Botao*>(e)) b->enable_after(frames);
}

// Builds a picker (1, 2) or a shop page (page 1, 2) with its tiles.
void build_tiles(bool menu, int n) {
  ini_open(kSaveFile);  // every tile's tier in one opening
  for (const TauntMsg& m : taunt_msgs()) {
    // A message has separate places in the picker and in the shop. A page number of 0 keeps it out
    // of that view, since the pages built are numbered from 1.
    const int where = menu ? m.page : m.picker;
    if (where != n) continue;
    const int row = menu ? m.mrow : m.prow, col = menu ? m.mcol : m.pcol;
    // Row and column must be at least 1 for an entry that passes the filter, or these indexes fall
    // before the arrays. In picker 1, "parabens" has row 1, column 4: its tile stands at (820, 5)
    // and its picture, offset by 28 and 65, at (848, 70).
    const double tx = kColX[col - 1], ty = kRowY[row - 1];
    auto* t = rt().instance_create<obj_box_taunt_msg>(tx, ty);
    t->sprite = std::string("spr_msg_") + m.nome;
    // The tile's frame number doubles as its tier: touch_release reads the price and the ownership
    // back from it.
    t->image_index = ini_read_whole(kSection, t->sprite, 0, 0, 10);
    // The picture is an instance of its own, not part of the tile, so remove_tiles has to destroy
    // both kinds.
    Entity* d = rt().instance_create(tx + m.ox, ty + m.oy, "obj_box_msg_display");
    d->sprite_index = t->sprite;
    // A speed or scale of zero or less in the table falls back to 0.1 and 0.54.
    d->image_speed = m.speed > 0 ? m.speed : 0.1;
    d->image_xscale = d->image_yscale = m.scale > 0 ? m.scale : 0.54;
  }
  ini_close();
}

// Creating the overlay also locks the wheel and adds a close button, so a second one must not be
// made over the first.
void open_overlay() {
  if (!rt().exists<obj_box_taunt_grande>()) rt().instance_create<obj_box_taunt_grande>(0, 0);
}

// The emote page fills the top row's last two cells, where the message pages
// keep their controls; its own stand in the row's one free cell.
constexpr double kCelulaLivreX = 549;
void emote_page_controls(bool menu) {
  create_own(kCelulaLivreX - 2, 12, "obj_box_moedas_total");
  // The overlay's create event made this button at (1220, 130), so open_overlay has to run before
  // this. It moves to (738, 96) on the menu and to (637, 120) in a game.
  if (Entity* f = rt().find("obj_box_fecha_box")) {
    if (menu) {
      f->x = kCelulaLivreX + 189;
      f->y = 96;
      f->image_xscale = f->image_yscale = 0.8;
    } else {
      f->x = kCelulaLivreX + 88;
      f->y = 120;
    }
  }
  // The switches to the message pages exist only in the shop; in a game the picker button alone
  // decides the page.
  if (menu) {
    for (Entity* b :
         {static_cast<Entity*>(rt().instance_create<obj_btn_ver_msg>(kCelulaLivreX, 96)),
          static_cast<Entity*>(rt().instance_create<obj_btn_ver_animacao>(kCelulaLivreX, 157))})
      b->image_xscale = b->image_yscale = 0.7;
  }
  // The emotes themselves come from the hook; while it is unset the page shows just its controls.
  if (emote_page_hooks().abrir) emote_page_hooks().abrir();
}

void remove_tiles() {
  rt().destroy_all<obj_box_taunt_msg>();
  rt().destroy_all<obj_box_msg_display>();
}

// Expects any earlier page to be closed already: an overlay still standing would be reused and the
// new controls added to the old ones.
void open_shop_page(int page) {
  open_overlay();
  // The emote page places its own coin box and switches, so it leaves before the message pages'
  // controls and tiles are made.
  if (page == kPaginaEmotes) {
    emote_page_controls(true);
    return;
  }
  create_own(545, 30, "obj_btn_video_pequeno");
  // Each message page offers the switch to the other one, in the same spot.
  if (page == 1)
    rt().instance_create<obj_btn_ver_animacao>(805, 30);
  else
    rt().instance_create<obj_btn_ver_msg>(805, 30);
  rt().instance_create<obj_btn_ver_emotes>(805, 120);
  create_own(1085, 15, "obj_box_moedas_total");
  build_tiles(true, page);
}

// The close button's tap, as a page switch runs it too; an emote chosen on the
// emote page keeps playing when its choice closes the shop.
// (A message box standing over the page is closed by the button itself first.)
void close_shop(bool encerra_emote) {
  // In a game this call is all that happens; the rest belongs to the menu.
  fechar_picker();
  if (on_menu()) {
    rt().destroy_all<obj_btn_ver_animacao>();
    rt().destroy_all<obj_btn_ver_msg>();
    rt().destroy_all<obj_btn_ver_emotes>();
    destroy_own("obj_btn_video_pequeno");
    // The icons come back after 5 frames. A page switch opens the next overlay before that, and
    // hold_menu_icons cancels the wait.
    enable_menu_icons(5);
    // With the tiles gone, this second call takes fechar_picker's other branch, so the emote hook
    // runs after a message page as well.
    fechar_picker();
    if (auto* p = rt().find<obj_personagem_menu>()) {
      p->liberaAnimMenu = 1;
      if (encerra_emote) p->encerrar_emote(5);
    }
  }
}
void close_tap() { close_shop(true); }
}  // namespace

// The owned tier has no price; its slot in the table is a 0 that is not returned. Owned and
// out-of-range tiers both give 25, the price of tier 0, while tier 7 gives 200.
int preco_msg(int faixa) {
  static const int t[] = {25, 50, 75, 100, 125, 150, 0, 200, 250, 300, 350};
  if (faixa < 0 || faixa > 10 || faixa == kFaixaComprada) return 25;
  return t[faixa];
}
// Rises by 50 a tier, from 100 at tier 0 to 350 at tier 5; a tier outside that range costs 100.
int preco_emote(int faixa) {
  if (faixa < 0 || faixa > 5) return 100;
  return 100 + 50 * faixa;
}

// The first three numbers of a row are picker, row and column, the next three the same for the
// shop; zeros mean it has no place there. The list is built on first use and stays unchanged, so
// references and pointers into it remain valid.
const std::vector<TauntMsg>& taunt_msgs() {
  static const std::vector<TauntMsg> v = {
      {"sorte", 1, 1, 1, 0, 0, 0, 42, 75, 0.1, 0.54, false},
      {"bom_jogo", 1, 1, 2, 0, 0, 0, 35, 75, 0.1, 0.54, false},
      {"muito_bem", 1, 1, 3, 1, 1, 1, 28, 65, 0.05, 0.54, false},
      {"parabens", 1, 1, 4, 1, 1, 2, 28, 65, 0.35, 0.5, false},
      {"fenvira", 1, 2, 1, 1, 2, 1, 28, 65, 0.15, 0.5, false},
      {"arrasou", 1, 2, 2, 1, 2, 2, 28, 95, 0.1, 0.48, false},
      {"beijo", 1, 2, 3, 1, 2, 3, 55, 65, 0.08, 0.54, false},
      {"uau", 1, 2, 4, 1, 2, 4, 28, 65, 0.05, 0.54, false},
      {"coracao", 1, 2, 5, 1, 2, 5, 45, 65, 0.5, 0.5, false},
      {"doido", 1, 3, 1, 1, 3, 1, 28, 65, 0.35, 0.54, false},
      {"nao", 1, 3, 2, 1, 3, 2, 28, 65, 0.4, 0.54, false},
      {"sim", 1, 3, 3, 1, 3, 3, 38, 65, 0.4, 0.54, false},
      {"bravo", 1, 3, 4, 1, 3, 4, 38, 65, 0.5, 0.54, false},
      {"choro", 1, 3, 5, 1, 3, 5, 4, 88, 0.3, 0.54, false},
      {"belo_visual", 0, 0, 0, 0, 0, 0, 0, 0, 0.1, 0.54, false},
      {"mix", 2, 1, 1, 0, 0, 0, 65, 75, 1, 0.54, true},
      {"chorinho", 2, 1, 2, 2, 1, 2, 65, 75, 1, 0.54, true},
      {"malvado", 2, 1, 3, 2, 1, 1, 65, 75, 1, 0.54, true},
      {"champagne", 2, 1, 4, 0, 0, 0, 65, 75, 1, 0.54, true},
      {"dormindo", 2, 2, 1, 2, 2, 1, 65, 75, 1, 0.54, true},
      {"quieto", 2, 2, 2, 2, 2, 2, 65, 75, 1, 0.54, true},
      {"rindo", 2, 2, 3, 2, 2, 3, 65, 75, 1.6, 0.54, true},
      {"gangsta", 2, 2, 4, 2, 2, 4, 65, 75, 1, 0.54, true},
      {"xingando", 2, 2, 5, 2, 2, 5, 65, 75, 1, 0.54, true},
      {"facepalm", 2, 3, 1, 2, 3, 1, 65, 75, 1, 0.54, true},
      {"foto", 2, 3, 2, 2, 3, 2, 65, 75, 1, 0.54, true},
      {"medo", 2, 3, 3, 2, 3, 3, 65, 75, 1.6, 0.54, true},
      {"desacredito", 2, 3, 4, 2, 3, 4, 65, 75, 1.4, 0.54, true},
      {"piscando", 2, 3, 5, 2, 3, 5, 65, 75, 1.4, 0.54, true},
  };
  return v;
}

// Takes the bare name, without the sprite prefix, and gives null for a name not in the table, so
// callers must test the result.
const TauntMsg* taunt_msg(std::string_view nome) {
  for (const TauntMsg& m : taunt_msgs())
    if (nome == m.nome) return &m;
  return nullptr;
}

// These values are for the speech box and differ from the tile's: "bom_jogo" runs at 0.2 here but
// at 0.1 in the picker. The offsets place the picture's instance only; draw_fala ignores its
// position.
Fala fala_de(const std::string& sprite) {
  static const struct {
    const char* nome;
    Fala f;
  } t[] = {
      {"uau", {46, 73, 0.05}},
      {"muito_bem", {48, 102, 0.05}},
      {"belo_visual", {37, 106, 0.05}},
      {"arrasou", {23, 112, 0.1}},
      {"parabens", {36, 96, 0.35}},
      {"fenvira", {31, 86, 0.15}},
      {"sorte", {70, 85, 0.1}},
      {"bom_jogo", {63, 104, 0.2}},
      {"choro", {0, 70, 0.3}},
      {"coracao", {78, 80, 0.5}},
      {"beijo", {110, 82, 0.08}},
      {"doido", {92, 61, 0.4}},
      {"bravo", {64, 77, 0.5}},
      {"nao", {72, 83, 0.4}},
      {"sim", {85, 84, 0.4}},
      {"gangsta", {120, 80, 1}},
      {"quieto", {120, 80, 1}},
      {"malvado", {120, 80, 1}},
      {"xingando", {120, 80, 1}},
      {"dormindo", {120, 80, 1}},
      {"mix", {120, 80, 1}},
      {"champagne", {120, 80, 1}},
      {"chorinho", {120, 80, 1}},
      {"foto", {120, 80, 1}},
      {"facepalm", {120, 66, 1}},
      {"medo", {120, 75, 1.6}},
      {"rindo", {120, 75, 1.6}},
      {"piscando", {120, 75, 1.4}},
      {"desacredito", {120, 75, 1.4}},
  };
  const std::string nome = nome_de(sprite);
  for (const auto& r : t)
    if (nome == r.nome) return r.f;
  // Any other picture is a costume message: a still.
  return {47, 85, 0};
}

// Several messages share a sound, as "bravo", "malvado" and "xingando" do. A message without one,
// such as "sorte" or a costume message, gives an empty string, which the caller takes as silence.
std::string som_de(const std::string& sprite) {
  static const struct {
    const char* nome;
    const char* som;
  } t[] = {
      {"uau", "snd_taunt_uau"},          {"belo_visual", "snd_taunt_assovio"},
      {"piscando", "snd_taunt_assovio"}, {"arrasou", "snd_taunt_arrasou"},
      {"choro", "snd_taunt_choro"},      {"chorinho", "snd_taunt_choro"},
      {"beijo", "snd_taunt_beijo"},      {"doido", "snd_taunt_louco"},
      {"bravo", "snd_taunt_bravo"},      {"malvado", "snd_taunt_bravo"},
      {"xingando", "snd_taunt_bravo"},   {"nao", "snd_taunt_vaia"},
      {"sim", "snd_taunt_yahoo"},        {"rindo", "snd_taunt_risada"},
      {"gangsta", "snd_taunt_deal"},     {"facepalm", "snd_taunt_facepalm"},
      {"foto", "snd_taunt_foto"},
  };
  const std::string nome = nome_de(sprite);
  for (const auto& r : t)
    if (nome == r.nome) return r.som;
  return "";
}

// Picks the opponent's answer to an event from personality p (0 to 3) and a roll r (0 to 9). An
// empty string means no taunt. For most events low rolls stay silent, and the threshold sets how
// talkative the opponent is.
std::string provocacao_adv(const std::string& acao, int p, int r) {
  // Keeps p inside the array below and lets each switch's default stand for personality 3 alone.
  if (p < 0 || p > 3 || r < 0 || r > 9) return "";
  // Gives the message from roll "from" upwards: with 7, rolls 7, 8 and 9 speak, three in ten.
  auto pick = [&](int from, const char* a) { return r >= from ? std::string(a) : std::string(); };
  if (acao == "esperando") {
    static const char* m[] = {"beijo", "belo_visual", "doido", "choro"};
    return pick(7, m[p]);
  }
  // Speaks on four rolls in ten. Personality 2 gives "beijo" on 6 and 7, "choro" on 8 and "uau" on
  // 9.
  if (acao == "acertou") {
    if (r < 6) return "";
    switch (p) {
      case 0:
        return "sim";
      case 1:
        return "beijo";
      case 2:
        return r <= 7 ? "beijo" : r == 8 ? "choro" : "uau";
      default:
        return r <= 7 ? "choro" : r == 8 ? "bravo" : "coracao";
    }
  }
  // Speaks on half the rolls. Personality 2 gives "nao" on 5 and 6, "choro" on 7 and "bravo" on 8
  // and 9.
  if (acao == "errou") {
    if (r < 5) return "";
    switch (p) {
      case 0:
        return r <= 6 ? "nao" : "uau";
      case 1:
        return r <= 6 ? "sim" : "muito_bem";
      case 2:
        return r <= 6 ? "nao" : r == 7 ? "choro" : "bravo";
      default:
        return r <= 6 ? "bravo" : r == 7 ? "fenvira" : "coracao";
    }
  }
  if (acao == "passou") {
    if (r < 6) return "";
    switch (p) {
      case 0:
        return "nao";
      case 1:
        return "sorte";
      case 2:
        return r == 6 ? "bravo" : "choro";
      default:
        return r <= 7 ? "choro" : "nao";
    }
  }
  // The one event with no silent rolls: a valid personality and roll always bring a taunt here.
  if (acao == "advPassou") {
    switch (p) {
      case 0:
        return "sorte";
      case 1:
        return "coracao";
      case 2:
        return r <= 4 ? "parabens" : "coracao";
      default:
        return r <= 4 ? "choro" : "uau";
    }
  }
  // Speaks on six rolls in ten. Personality 3 gives "fenvira" on 4 and 5, "sim" on 6 and 7,
  // "choro" on 8 and 9.
  if (acao == "advErrou") {
    if (r < 4) return "";
    switch (p) {
      case 0:
        return r <= 5 ? "parabens" : "fenvira";
      case 1:
        return r <= 5 ? "sim" : "muito_bem";
      case 2:
        return r <= 5 ? "sim" : r <= 7 ? "choro" : "coracao";
      default:
        return r <= 5 ? "fenvira" : r <= 7 ? "sim" : "choro";
    }
  }
  return "";
}

// The old box goes before the new one comes because its destroy event removes all of that side's
// pictures and shows the name again. The new box starts hidden and reads spriteMsg when its timer
// fires, so the name may be set after creation.
void mostrar_msg(bool adversario, const std::string& sprite) {
  // One box a side: the newest message replaces the standing one.
  for (auto* b : rt().all<obj_box_msg_taunt>())
    if (b->adversario() == adversario) b->instance_destroy();
  obj_box_msg_taunt* box = adversario ? rt().instance_create<obj_box_msg_taunt_adv>(8, 404)
                                      : rt().instance_create<obj_box_msg_taunt>(8, 24);
  box->spriteMsg = sprite;
  box->mostrar_em(5);
}

// Standing tiles tell a message page from the emote page, so they are tested before anything is
// removed. Destroying the overlay is what frees the wheel, through its destroy event. The coin box
// is matched by depth to spare the menu's own, while close buttons go by kind alone.
void fechar_picker() {
  if (rt().exists<obj_box_taunt_msg>()) {
    remove_tiles();
    rt().destroy_all<obj_box_taunt_grande>();
  } else {
    // The emote page, or a running emote's props.
    if (emote_page_hooks().fechar) emote_page_hooks().fechar();
    rt().destroy_all<obj_box_taunt_grande>();
  }
  each_picker_button(5);
  destroy_own("obj_box_moedas_total");
  rt().destroy_all("obj_box_fecha_box");
}

// For a choice made on the emote page: closes like the button but leaves the menu character's
// emote running.
void fechar_pagina_escolhida() { close_shop(false); }

// One shared set of hooks for the whole program, returned by reference so that the emote page can
// fill it in. Either hook may be unset and is tested before each call.
EmotePageHooks& emote_page_hooks() {
  static EmotePageHooks h;
  return h;
}

// --- overlay and close ----------------------------------------------------------

void obj_box_taunt_grande::create() {
  // Over a game a dimmed view of it; on the menu, the shop's own page.
  sprite_index = on_menu() ? "spr_box_taunt_pagina" : "spr_box_taunt_grande";
  depth = kDepthOverlay;
  // The wheel stays locked for as long as the overlay stands; destroy_event unlocks it 5 frames
  // after.
  if (auto* roda = rt().find<obj_roda>()) roda->liberado = 0;
  hold_menu_icons();
  if (Entity* f = rt().instance_create(1220, 130, "obj_box_fecha_box"))
    f->depth = kDepthOverlay - 5;
}

void obj_box_taunt_grande::destroy_event() {
  // The close button and the right-hand tiles lie over the wheel: the tap that
  // closes the picker is spent here, and neither a drag begun on the picker nor
  // a force it left in the frozen wheel may spin it once it is free (a wheel
  // caught turning keeps its force).
  rt().input.pressed = rt().input.released = false;
  if (auto* c = rt().find<obj_controll>()) c->drag_start = 0;
  if (auto* roda = rt().find<obj_roda>()) {
    if (roda->spinning == 0) roda->rotateForce = 0;
    roda->free_after(5);
  }
}

// --- tiles ----------------------------------------------------------------------

void obj_box_taunt_msg::create() {
  sprite_index = "spr_box_taunt_msg";
  // The frame holds the tier, so it must not animate: a moving frame would change the price and
  // the ownership.
  image_speed = 0;
  depth = kDepthOverlay - 1;
}

// In a game an unowned message is bought and sent in one tap, and an owned one is just sent. On
// the menu a tap can only buy, and an owned tile does nothing. Too few coins leave everything as
// it was.
void obj_box_taunt_msg::touch_release() {
  if (message_box_open()) return;
  const std::string nome = sprite.substr(8);
  if (int(image_index) != kFaixaComprada) {
    // Having exactly the price is enough: tier 2 costs 75, so 80 coins leave 5 and 75 leave none.
    const int preco = preco_msg(int(image_index));
    if (G().gMoedas < preco) return;
    audio_play_sound("snd_coin", 99, false);
    G().gMoedas -= preco;
    // Coins and ownership in one write, so a crash never keeps one without the other.
    ini_open(kSaveFile);
    ini_write_real("JogoSalvo", "moedas", G().gMoedas);
    ini_write_string(kSection, sprite, "6");
    ini_close();
    // Marks the standing tile as owned too, so another tap on it in the shop does not charge
    // again.
    image_index = kFaixaComprada;
    if (on_menu()) return;
  } else if (on_menu()) {
    return;
  }
  // The message is passed on before the picker closes, since closing destroys this tile and its
  // sprite name with it.
  mostrar_msg(false, sprite);
  each_picker_button(5);
  fechar_picker();
}

// One step in front of the tile, which stands at -401, so the picture shows on it.
void obj_box_msg_display::create() { depth = kDepthOverlay - 2; }

// --- picker buttons -------------------------------------------------------------

void obj_mensagem_box::create() {
  sprite_index = "spr_mensagem_box";
  depth = -30;
  guards = kGuardLiberado;
}
// The base create sets its own sprite, so it has to run first, with the variant's sprite assigned
// after it. obj_taunt_box and the page switches follow the same order.
void obj_mensagem_novo_box::create() {
  obj_mensagem_box::create();
  sprite_index = "spr_mensagem_novo_box";
}
void obj_taunt_box::create() {
  obj_mensagem_box::create();
  sprite_index = "spr_taunt_box";
}

// Opens nothing while the wheel turns or an overlay stands; a room without a wheel does not block
// it. The picker buttons are switched off here and come back through fechar_picker.
void obj_mensagem_box::on_tap() {
  auto* roda = rt().find<obj_roda>();
  if (roda && !roda->at_rest()) return;
  if (rt().exists<obj_box_taunt_grande>()) return;
  for (auto* b : rt().all<obj_mensagem_box>()) b->liberado = 0;
  open_overlay();
  if (picker() == kPaginaEmotes) {
    emote_page_controls(false);
    return;
  }
  create_own(1080, 15, "obj_box_moedas_total");
  build_tiles(false, picker());
}

// --- menu shop ------------------------------------------------------------------

void obj_btn_anim_msg::create() {
  sprite_index = "spr_btn_anim_msg";
  guards = kGuardDrag | kGuardPrompt | kGuardBox;
}
// A page already open is closed through its own close button first. That close sets liberaAnimMenu
// to 1, so the 0 has to be written after it.
void obj_btn_anim_msg::on_tap() {
  if (rt().exists<obj_box_taunt_grande>())
    if (Entity* f = rt().find("obj_box_fecha_box")) f->touch_release();
  if (auto* p = rt().find<obj_personagem_menu>()) p->liberaAnimMenu = 0;
  open_shop_page(1);
}

// In front of the tiles and their pictures, but behind the close button at -405.
void TrocaPaginaMsg::create() { depth = kDepthOverlay - 3; }
void TrocaPaginaMsg::on_tap() {
  const int destino = pagina();  // read first: the close removes this button
  close_tap();
  // close_tap has just set this to 1; it goes back to 0 because another page opens at once.
  if (auto* p = rt().find<obj_personagem_menu>()) p->liberaAnimMenu = 0;
  open_shop_page(destino);
}
void obj_btn_ver_animacao::create() {
  TrocaPaginaMsg::create();
  sprite_index = "spr_btn_ver_animacao";
}
void obj_btn_ver_msg::create() {
  TrocaPaginaMsg::create();
  sprite_index = "spr_btn_ver_msg";
}
void obj_btn_ver_emotes::create() {
  TrocaPaginaMsg::create();
  sprite_index = "spr_btn_ver_emotes";
}

// --- speech boxes -----------------------------------------------------------------

namespace {
obj_controll* controller() { return rt().find<obj_controll>(); }
}  // namespace

void obj_box_msg_taunt::create() {
  sprite_index = "spr_box_msg_taunt";
  visible = false;
  depth = -60;
  // The lifetime counts from creation, not from when the box appears: with the 5 frames
  // mostrar_msg waits, it is visible for about 115.
  alarm[kFim] = 120;
}

void obj_box_msg_taunt::alarm_event(int i) {
  if (i == kMostrar) {
    // The conditional selects the field itself, so the assignment writes to the right side's flag:
    // mostraNome2 for the opponent, mostraNome1 for the player.
    if (auto* c = controller()) (adversario() ? c->mostraNome2 : c->mostraNome1) = 0;
    visible = true;
    const Fala f = fala_de(spriteMsg);
    Entity* a = adversario() ? rt().instance_create(x + f.ox, y + f.oy, "obj_msg_taunt_adv")
                             : rt().instance_create(x + f.ox, y + f.oy, "obj_msg_taunt");
    // A missing sprite becomes an empty name, which draw_fala skips; the box still runs its full
    // time.
    a->sprite_index = sprite_exists(spriteMsg) ? spriteMsg : "";
    a->image_speed = f.speed;
    a->image_index = 0;
    a->image_xscale = a->image_yscale = kEscalaFala;
  } else if (i == kFim) {
    instance_destroy();
  }
}

// Runs on timeout and on replacement alike. When a new message replaces this one, the name is
// visible again until the new box's timer hides it.
void obj_box_msg_taunt::destroy_event() {
  if (adversario())
    rt().destroy_all<obj_msg_taunt_adv>();
  else
    rt().destroy_all<obj_msg_taunt>();
  if (auto* c = controller()) (adversario() ? c->mostraNome2 : c->mostraNome1) = 1;
}

namespace {
// While a message shows, its side's name is hidden and the bubble takes the
// plate's right part, beside the points: every picture, whatever its place in
// the box, is drawn with its corner there.
void draw_fala(Entity& e, double top) {
  // Drawing places a sprite by its origin, so adding the scaled origin puts the top-left corner at
  // the target. An origin of 40 at scale 0.5 adds 20, which the drawing takes away again.
  if (e.sprite_index.empty()) return;
  draw_sprite_ext(e.sprite_index, e.image_index,
                  kFalaX + sprite_get_xoffset(e.sprite_index) * e.image_xscale,
                  top + sprite_get_yoffset(e.sprite_index) * e.image_yscale, e.image_xscale,
                  e.image_yscale, e.image_angle, e.image_blend, e.image_alpha);
}
}  // namespace

void obj_msg_taunt::draw() { draw_fala(*this, kFalaY[0]); }
void obj_msg_taunt_adv::draw() { draw_fala(*this, kFalaY[1]); }

void obj_msg_taunt::create() {
  depth = -61;
  // The picture's sprite is assigned after this event, so the sound waits 5 frames and is looked
  // up from the sprite set by then.
  alarm[kSom] = 5;
}
void obj_msg_taunt::alarm_event(int i) {
  if (i != kSom) return;
  const std::string s = som_de(sprite_index);
  // A taunt's sound is a sound effect: the sound switch silences it too.
  if (!s.empty() && G().gSom == 1) audio_play_sound(s, 10, false);
}
// These three play once and hold their last frame; the others loop until the box goes. Frames
// count from 0, so a 12-frame sprite stops on 11.
void obj_msg_taunt::animation_end() {
  for (const char* stop : {"spr_msg_gangsta", "spr_msg_quieto", "spr_msg_champagne"})
    if (sprite_index == stop) {
      image_speed = 0;
      image_index = sprite_get_number(sprite_index) - 1;
    }
}
// Starts no sound timer, unlike the player's picture, so the opponent's messages appear without a
// sound.
void obj_msg_taunt_adv::create() { depth = -61; }

// --- the opponent's taunts -----------------------------------------------------------

namespace {
std::string g_provocacao;  // chosen by timer 5, shown by timer 0

// Acts only in the online room against the computer. The result is stored even when empty, which
// drops an earlier taunt not yet shown; otherwise the opponent's timer is started to show it 5
// frames later.
void decidir(Entity& adv) {
  const Globals& g = G();
  if (rt().room() != rooms::jogo_online || g.gModoJogo != modes::ia) return;
  randomize();
  const int r = int(irandom_range(0, 9));
  g_provocacao = provocacao_adv(g.gAcaoRobo, int(g.gPersonalidadeAdv), r);
  if (g_provocacao.empty()) return;
  if (auto* a = dynamic_cast<obj_personagem_adversario*>(&adv)) a->mostrar_provocacao(5);
}

// In the answering room the taunt is kept, not dropped, so a later call can still show it. Once
// shown it is cleared, and a repeated call does nothing.
void mostrar(Entity&) {
  if (g_provocacao.empty() || rt().room() == rooms::responder) return;
  mostrar_msg(true, "spr_msg_" + g_provocacao);
  g_provocacao.clear();
}
}  // namespace

// Call it once: each run adds another shop button to the menu's layout.
void register_taunts() {
  register_taunt_art();
  Runtime::register_kind<obj_box_taunt_grande>();
  // The close button's action goes through close_tap, which also stops a running menu emote.
  fecha_box_sem_msg() = close_tap;
  Runtime::register_kind<obj_box_taunt_msg>();
  Runtime::register_kind<obj_box_msg_display>();
  Runtime::register_kind<obj_mensagem_box>();
  Runtime::register_kind<obj_mensagem_novo_box>();
  Runtime::register_kind<obj_taunt_box>();
  Runtime::register_kind<obj_btn_anim_msg>();
  Runtime::register_kind<obj_btn_ver_animacao>();
  Runtime::register_kind<obj_btn_ver_msg>();
  Runtime::register_kind<obj_btn_ver_emotes>();
  Runtime::register_kind<obj_box_msg_taunt>();
  Runtime::register_kind<obj_box_msg_taunt_adv>();
  Runtime::register_kind<obj_msg_taunt>();
  Runtime::register_kind<obj_msg_taunt_adv>();

  AvatarHooks& h = avatar_hooks();
  // Costume messages are shown on the player's side, through the same box as the picker's.
  h.mostrar_msg_traje = [](const std::string& s) { mostrar_msg(false, s); };
  h.decidir_provocacao = decidir;
  h.mostrar_provocacao = mostrar;

  // The menu room must be defined before this runs, or the shop button is left out.
  if (RoomDef* menu = rt().room_def(rooms::menu))
    menu->layout.push_back({"obj_btn_anim_msg", 905, 228, nullptr});
}

}  // namespace velmora
