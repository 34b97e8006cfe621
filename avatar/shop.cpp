// The dress-up screens' shop: price tags and the running total, the
// accessory tiles, buying and saving the outfit.
#include <algorithm>

#include "avatar/editor.h"
#include "avatar/layers.h"
#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "shell/mascot_shop.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {

const char* secao_acessorios(bool menina) { return menina ? "acessorios_m" : "acessorios"; }

// Any non-empty text under the accessory's image name counts as bought. The save is opened and
// closed here only when it was not open already, so this can be asked in the middle of another
// write.
bool acessorio_comprado(bool menina, int n) {
  bool abriu = !ini_is_open();
  if (abriu) ini_open(kSaveFile);
  bool sim = !ini_read_string(secao_acessorios(menina), imagem_acessorio(menina, n), "").empty();
  if (abriu) ini_close();
  return sim;
}

// The total never goes below zero: taking 50 off a total of 30 leaves 0.
void somar_total(double v) { G().gTotalCompra = std::max(0.0, G().gTotalCompra + v); }

// Tiles and markers, numbered as the accessories they offer. Left: three
// columns of glasses, hats and middle accessories; right: the top
// accessories along the top edge, the pets below them. Each marker lies on
// its own tile.
struct Tile {
  int n;
  // The tile's place, then its marker's. The marker's point has to lie inside the tile, because
  // marcador_no_tile pairs the two by position alone.
  LugarTile l;
};
// Columns stand 96 apart. On the left, glasses take the rows at 300 and 362, hats those at 424 and
// 486, and the middle accessories start at 560.
constexpr double kA = 14, kB = 110, kC = 206;         // left columns
constexpr double kRa = 1062, kRb = 1158, kRc = 1254;  // right columns
const Tile kTilesMenino[] = {
    {1, {kA, 300, 39, 332}},     {2, {kB, 300, 140, 329}},    {3, {kC, 300, 248, 328}},
    {4, {kA, 362, 33, 373}},     {5, {kB, 362, 140, 373}},    {6, {kA, 424, 33, 442}},
    {7, {kB, 424, 135, 435}},    {8, {kC, 424, 246, 436}},    {9, {kA, 486, 32, 510}},
    {10, {kB, 486, 142, 505}},   {11, {kA, 560, 40, 584}},    {12, {kB, 560, 164, 585}},
    {13, {kC, 560, 265, 595}},   {14, {kA, 622, 37, 635}},    {15, {kA, 684, 88, 702}},
    {16, {kB, 622, 180, 645}},   {17, {kRa, 0, 1103, 4}},     {18, {kRb, 0, 1183, 46}},
    {19, {kRc, 0, 1266, 8}},     {20, {kRa, 62, 1086, 73}},   {21, {kRa, 140, 1091, 169}},
    {22, {kRb, 140, 1190, 172}}, {23, {kRc, 200, 1273, 218}}, {24, {kRa, 258, 1075, 276}},
    {25, {kRb, 258, 1172, 280}},
};
const Tile kTilesMenina[] = {
    {1, {kA, 300, 39, 332}},     {2, {kB, 300, 140, 329}},    {3, {kC, 300, 248, 328}},
    {4, {kA, 362, 33, 373}},     {5, {kB, 362, 140, 373}},    {6, {kA, 424, 33, 442}},
    {7, {kB, 424, 135, 435}},    {8, {kC, 424, 246, 436}},    {9, {kA, 486, 32, 510}},
    {10, {kB, 486, 142, 505}},   {11, {kA, 560, 35, 574}},    {12, {kB, 560, 164, 582}},
    {13, {kC, 560, 260, 593}},   {14, {kA, 622, 26, 642}},    {15, {kB, 622, 174, 656}},
    {16, {kA, 684, 102, 709}},   {17, {kRa, 0, 1104, 6}},     {18, {kRb, 0, 1198, 23}},
    {19, {kRc, 0, 1266, 8}},     {20, {1046, 62, 1070, 73}},  {21, {1140, 62, 1145, 74}},
    {22, {kRa, 140, 1091, 169}}, {23, {kRb, 140, 1190, 172}}, {24, {kRc, 140, 1277, 150}},
    {25, {kRa, 258, 1082, 282}}, {26, {kRb, 202, 1185, 250}}, {27, {kRc, 202, 1273, 240}},
    {28, {kRb, 264, 1178, 315}},
};

// Tells whether the tile's accessory is on: a marker lying on the tile means it is worn, null
// means it is not.
obj_remove* marcador_no_tile(const obj_boy_escolha_pai& t) {
  for (obj_remove* m : rt().all<obj_remove>())
    if (t.point_in(m->x, m->y)) return m;
  return nullptr;
}

}  // namespace

// Points into the static tables, or is null for a number that has no tile on that sex's screen,
// such as 26 for the boy.
const LugarTile* lugar_tile(bool menina, int n) {
  if (menina) {
    for (const Tile& t : kTilesMenina)
      if (t.n == n) return &t.l;
  } else {
    for (const Tile& t : kTilesMenino)
      if (t.n == n) return &t.l;
  }
  return nullptr;
}

// Has to equal the lengths of the two tables above.
int tiles_da_tela(bool menina) { return menina ? 28 : 25; }

// --- price tags --------------------------------------------------------------------

Ponto lugar_do_preco(const std::string& tag) {
  static const std::pair<const char*, Ponto> kLugares[] = {
      {"cabelo", {804, 82}},
      {"cabeloF", {804, 82}},
      {"cabeloT", {840, 400}},
      {"sobrancelha", {788, 198}},
      {"sobrancelhaM", {788, 198}},
      {"olho", {795, 248}},
      {"olhoM", {795, 248}},
      // Below the eyes' tag, which shares the eyelashes' row on the girl's screen.
      {"cilios", {795, 298}},
      {"boca", {755, 358}},
      {"bocaM", {755, 358}},
      {"camisa", {734, 456}},
      {"camisaM", {734, 456}},
      {"calca", {734, 600}},
      {"calcaM", {734, 600}},
      {"sapato", {780, 690}},
      {"sapatoM", {780, 690}},
  };
  for (auto& [k, p] : kLugares)
    if (tag == k) return p;
  // An unknown tag lands on the shirt's place.
  return {734, 456};
}

void obj_box_preco_roupas::create() {
  sprite_index = "spr_box_preco_roupas";
  image_speed = 0;
  depth = -50;
}

void obj_box_preco_roupas::draw() {
  draw_self();
  draw_set_font("font_preco_roupa");
  draw_set_color(c_black);
  draw_set_alpha(1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  draw_text(x + 60, y - 7, std::to_string(long(precoDisplay)));
}

void removerPrecoRoupa(const std::string& tag) {
  for (obj_box_preco_roupas* t : rt().all<obj_box_preco_roupas>())
    if (t->referencia == tag) {
      somar_total(-t->precoDisplay);
      t->instance_destroy();
    }
}

// With descontar false the total is left alone: a purchase has already set it to zero.
void remover_todos_precos(bool descontar) {
  for (obj_box_preco_roupas* t : rt().all<obj_box_preco_roupas>()) {
    if (descontar) somar_total(-t->precoDisplay);
    t->instance_destroy();
  }
}

// Replaces the tag's price instead of adding to it. With a shirt of 30 in a total of 30, choosing
// one of 50 gives 30 - 30 + 50 = 50; choosing an owned one, price 0, gives 0 and no tag.
void lancaPrecoRoupa(double preco, const std::string& tag) {
  removerPrecoRoupa(tag);
  if (preco <= 0) return;
  somar_total(preco);
  Ponto p = lugar_do_preco(tag);
  auto* t = instance_create<obj_box_preco_roupas>(p.x, p.y);
  t->precoDisplay = preco;
  t->referencia = tag;
}

// --- accessory tiles ------------------------------------------------------------------

void obj_boy_escolha_pai::create() {
  sprite_index = "spr_fundo_acessorio";
  image_speed = 0;
  depth = -45;
  liberado = 1;
  removeAC = 1;
}

void obj_boy_escolha_pai::step() {
  image_index = rt().input.held && point_in(rt().mouse_x(), rt().mouse_y()) ? 1 : 0;
  // The second half of travar_ate_fechar: once the screen is no longer blocked, the tile waits 5
  // more frames before it is released.
  if (espera_msg_ && !editor_bloqueado()) {
    espera_msg_ = false;
    alarm[kLiberar] = 5;
  }
}

void obj_boy_escolha_pai::alarm_event(int i) {
  // A timer started by an earlier tap can run out while the message is still up; it must not
  // release the tile then.
  if (i == kLiberar && !espera_msg_) liberado = 1;
}

void obj_boy_escolha_pai::travar_ate_fechar() {
  liberado = 0;
  espera_msg_ = true;
}

void obj_boy_escolha_pai::draw() {
  draw_self();
  // The accessory fitted into the tile's window, whatever its own origin.
  std::string spr = imagem_acessorio(editor_menina(), index);
  if (!sprite_exists(spr)) return;
  double w = sprite_get_width(spr), h = sprite_get_height(spr);
  if (w <= 0 || h <= 0) return;
  const double face = kTileH - kTileTopo;
  const double bw = kTileW - 14, bh = face - 12;
  // The smaller ratio keeps the whole image inside the window without distorting it, and the space
  // left over is split evenly. A pressed tile shows its image 2 pixels lower.
  double s = std::min(bw / w, bh / h);
  double left = x + (kTileW - w * s) / 2,
         top = y + kTileTopo + (face - h * s) / 2 + (image_index > 0 ? 2 : 0);
  // Adding the scaled origin cancels it, so left and top are where the image's corner lands.
  draw_sprite_ext(spr, 0, left + sprite_get_xoffset(spr) * s, top + sprite_get_yoffset(spr) * s, s,
                  s, 0, c_white, 1);
}

void obj_boy_escolha_pai::touch_release() {
  if (editor_bloqueado()) return;
  removeAC = 1;
  escolher(true);
}

// Works as a toggle: with no marker on the tile the accessory goes on, with one it comes off. An
// unbought item of price 100 takes a total of 0 to 100 on the first tap and back to 0 on the
// second. With jogador false, both the lock and a marker already leaving are ignored.
void obj_boy_escolha_pai::escolher(bool jogador) {
  Slot s = slot();
  bool menina = editor_menina();
  // For these two slots, an accepted tap locks the tile for 5 frames.
  if (jogador && (s == Slot::cima || s == Slot::mascote)) {
    if (liberado == 0) return;
    liberado = 0;
    alarm[kLiberar] = 5;
  }
  SlotAcessorio* alvo = slot_de(s);
  if (!alvo) return;
  bool comprado = acessorio_comprado(menina, index);
  auto* c = instance_find<obj_personagem_controll>();
  double preco = c ? c->preco_slot(s) : 0;
  obj_remove* m = marcador_no_tile(*this);
  if (!m) {
    if (!comprado) somar_total(preco);
    alvo->por(index);
    criarRemove(*alvo);
  } else if (!(jogador && m->saindo())) {
    // A second tap while it is coming off gives nothing back twice.
    if (!comprado && G().gTotalCompra >= preco) somar_total(-preco);
    // removeAC set to 0 beforehand leaves the marker in place for this one call; the last line
    // puts it back to 1.
    if (removeAC == 1) m->tirar(5);
  }
  removeAC = 1;
}

// --- buying --------------------------------------------------------------------------

obj_comprar_personagem::obj_comprar_personagem() {
  guards = kGuardBox;
  sprite_index = "spr_btn_comprar_personagem";
}

void obj_comprar_personagem::on_tap() {
  Globals& g = G();
  if (g.gTotalCompra <= 0) return;
  // With 120 coins and a total of 150 nothing changes and the message appears; with 200 coins, 50
  // remain.
  if (g.gMoedas < g.gTotalCompra) {
    show_message(kMsgSemMoedas);
    return;
  }
  bool menina = editor_menina();
  g.gMoedas -= g.gTotalCompra;
  g.gTotalCompra = 0;
  // Ownership and the coins in one write, so no crash leaves items owned and unpaid.
  ini_open(kSaveFile);
  // Whatever is worn is written, including items owned before, which simply get the same value
  // again.
  for (int s = 0; s < kSlots; ++s)
    if (SlotAcessorio* slot = slot_de(Slot(s)); slot && slot->index != 0)
      ini_write_string(secao_acessorios(menina), imagem_acessorio(menina, slot->index), "comprado");
  for (const CatalogoInfo& c : catalogos()) {
    if (c.menina != menina) continue;
    // Screen positions count from 0 and catalogue keys from 1: position 4 is stored under key 5,
    // with price 0.
    if (ParteRoupa* p = parte_de(c.peca))
      catalogo_gravar(c.peca, p->index + 1, imagem_catalogo(c.peca, p->index + 1) + "|0");
  }
  limparListasPersonagem();
  lerRoupasListas();
  escrever_moedas();
  ini_close();
  salvar_online();
  remover_todos_precos(false);
  audio_play_sound("snd_coin", 99, false);
}

// --- saving --------------------------------------------------------------------------

obj_salvar_personagem::obj_salvar_personagem() {
  guards = kGuardBox;
  sprite_index = "spr_btn_salvar_personagem";
}

std::string record_da_tela() {
  bool menina = editor_menina();
  const LayoutRecord& lr = layout_record(menina);
  // Sized for the longer record, 20 fields, and zeroed, so a part, slot or body absent from the
  // screen is saved as 0. The boy's text takes the first 17.
  int campos[kCamposMenina] = {};
  for (int i = 0; i < lr.pecas_count; ++i) {
    Peca p = peca_do_campo(menina, i);
    if (ParteRoupa* e = parte_de(p)) {
      campos[lr.pecas_first + i] = e->index;
      // A negative campo_cor means the part has no colour field in the record.
      int cor = linha_da_peca(p).campo_cor;
      if (cor >= 0) campos[cor] = e->indexCor;
    }
  }
  for (int s = 0; s < kSlots; ++s)
    if (SlotAcessorio* slot = slot_de(Slot(s))) campos[lr.acessorios_first + s] = slot->index;
  if (auto* corpo = instance_find<obj_corpo>()) campos[lr.corpo] = corpo->index;
  std::string out;
  for (int i = 0; i < (menina ? kCamposMenina : kCamposMenino); ++i)
    out += (i ? "|" : "") + std::to_string(campos[i]);
  return out;
}

void obj_salvar_personagem::on_tap() {
  // A total above zero means something on show is unpaid, so nothing is saved. The top
  // accessories' tiles stay locked until the message is gone.
  if (G().gTotalCompra > 0) {
    for (obj_boy_escolha_pai* t : rt().all<obj_boy_escolha_pai>())
      if (t->slot() == Slot::cima) t->travar_ate_fechar();
    show_message(kMsgSalvarRecusado);
    return;
  }
  bool menina = editor_menina();
  ini_open(kSaveFile);
  ini_write_string("personagem", "1", menina ? "menina" : "menino");
  // The outfit goes into its own sex's section, so the other sex's saved outfit stays as it was.
  ini_write_string(menina ? "salvo_m" : "salvo", "1", record_da_tela());
  ini_close();
  salvar_online();
}

}  // namespace velmora
