// The dress-up screens: the figure, its arrows, colours, skin, accessory
// slots and markers, the random outfit, the sex buttons and the two rooms.
#include "avatar/editor.h"

#include "avatar/costume.h"
#include "avatar/costume_panel.h"
#include "avatar/layers.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"

namespace velmora {

namespace {

constexpr Color kAmarelo = make_color_rgb(0xFF, 0xE0, 0x40);

// The lobby shows the same figure, but there the body keeps the place its room gave it, taps do
// not recolour, and no remove markers are made.
bool no_lobby() { return room() == rooms::lobby; }
bool painel_trajes_aberto() { return rt().exists<obj_box_conjuntos>(); }

// Depth of a layer row: later rows are drawn in front.
int profundidade(const char* nome, bool menina) {
  const auto& rows = linhas(menina, Ordem::jogador);
  // Row 0 gets -10 and row 3 gets -13. A name that is not in the rows falls back to -10, level
  // with the rearmost layer.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (std::string_view(rows[i].nome) == nome) return -10 - int(i);
  return -10;
}

// The default reads the worn set at the moment of each call, which is what the tap tests use.
// Drawing passes traje_mostrado() instead, since the set on view can lag behind the worn one.
bool condicao_vale(Condicao c, const std::string& t = G().gTrajeAtivo) {
  switch (c) {
    case Condicao::sempre:
      return true;
    case Condicao::olhos:
      return olhos_visiveis(t);
    case Condicao::sem_traje:
      return sem_traje(t);
    case Condicao::cabelo:
      return cabelo_visivel(t);
    case Condicao::com_traje:
      return !sem_traje(t);
  }
  // Reached only by a value outside the enum, which counts as hidden.
  return false;
}

// The set the figure shows. In the window a set's picture may still be on
// the painter thread: until it can be drawn the clothes stay on, so putting
// a set on never shows the figure without either.
std::string traje_mostrado() {
  const std::string& t = G().gTrajeAtivo;
  if (sem_traje(t)) return t;
  auto d = traje_desenho(G().gTrajeLista);
  // Only a picture that exists but is not ready holds the change back. The parts and
  // obj_traje_editor both ask this function, so clothes and costume change over by the same rule.
  if (d && sprite_exists(d->image) && !sprite_ready(d->image, 0)) return "";
  return t;
}

// The outfit pieces of a sex, in record order.
int pecas_do_sexo(bool menina) { return layout_record(menina).pecas_count; }

// The order the random outfit draws in.
const Peca kSorteioMenino[] = {Peca::cabelo, Peca::sobrancelha, Peca::olho,  Peca::boca,
                               Peca::camisa, Peca::calca,       Peca::sapato};
const Peca kSorteioMenina[] = {Peca::cabelo_frente_m, Peca::cabelo_tras_m, Peca::sobrancelha_m,
                               Peca::olho_m,          Peca::cilios_m,      Peca::boca_m,
                               Peca::camisa_m,        Peca::calca_m,       Peca::sapato_m};

int tamanho(Peca p) {
  // The controller's counts come from its own reading of the lists and go first; without a
  // controller the catalogue's size is used.
  if (auto* c = instance_find<obj_personagem_controll>()) return c->tamanhos.of(p);
  return tamanho_catalogo(p);
}

double preco_da_entrada(Peca p, int pos) {
  // The catalogue row holds a pointer to a member of the globals, so one lookup serves the lists
  // of both sexes.
  const DsList& l = G().*catalogo(p).lista;
  // A position outside the list costs nothing: with 12 entries, both -1 and 12 give 0.
  if (pos < 0 || std::size_t(pos) >= l.size()) return 0;
  // A damaged price reads as free rather than as a charge nobody can pay off.
  return ler_entrada(l.str(std::size_t(pos))).preco.value_or(0);
}

// Puts a catalogue item on a part the way an arrow does, pricing it.
void vestir(Peca p, int pos) {
  ParteRoupa* parte = parte_de(p);
  // A part that is not in the room is neither changed nor charged for.
  if (!parte) return;
  parte->mostrar(pos);
  lancaPrecoRoupa(preco_da_entrada(p, pos), tag_da_peca(p));
}

}  // namespace

// Any value other than "menino" counts as the girl, the empty string included.
bool editor_menina() { return G().gPersonagemSexo != "menino"; }
bool editor_bloqueado() { return message_box_open() || rt().exists<obj_msg_online>(); }

// The arrow tables repeat these keys in etiqueta to find where each price stands, so a key changed
// here must be changed there too. The sexes have separate keys, such as "camisa" and "camisaM".
const char* tag_da_peca(Peca p) {
  switch (p) {
    case Peca::cabelo:
      return "cabelo";
    case Peca::sobrancelha:
      return "sobrancelha";
    case Peca::olho:
      return "olho";
    case Peca::boca:
      return "boca";
    case Peca::camisa:
      return "camisa";
    case Peca::calca:
      return "calca";
    case Peca::sapato:
      return "sapato";
    case Peca::cabelo_frente_m:
      return "cabeloF";
    case Peca::cabelo_tras_m:
      return "cabeloT";
    case Peca::cilios_m:
      return "cilios";
    case Peca::sobrancelha_m:
      return "sobrancelhaM";
    case Peca::olho_m:
      return "olhoM";
    case Peca::boca_m:
      return "bocaM";
    case Peca::camisa_m:
      return "camisaM";
    case Peca::calca_m:
      return "calcaM";
    case Peca::sapato_m:
      return "sapatoM";
  }
  return "";
}

ParteRoupa* parte_de(Peca p) {
  // Gives null when no such part is in the room, which is normal for the other sex's pieces;
  // callers test for it.
  for (ParteRoupa* e : rt().all<ParteRoupa>())
    if (e->peca() == p) return e;
  return nullptr;
}

SlotAcessorio* slot_de(Slot s) {
  bool menina = editor_menina();
  for (SlotAcessorio* e : rt().all<SlotAcessorio>())
    if (e->slot() == s && e->menina() == menina) return e;
  return nullptr;
}

// --- parts -----------------------------------------------------------------------

const std::string& TrocaSemFalha::imagem(const std::string& nova, double frame) {
  // Keeps the last image up until the new one can be drawn. With "a" on show and "b" not ready,
  // "a" is returned, and the next draw asks again. There is no waiting when nothing drawable is on
  // show, or when the new name is empty or unknown. The result may therefore be a name without an
  // image, which desenhar_com tests for.
  if (nova == mostrada_ || mostrada_.empty() || !sprite_exists(mostrada_) || nova.empty() ||
      !sprite_exists(nova) || sprite_ready(nova, frame))
    mostrada_ = nova;
  return mostrada_;
}

namespace {
// The entity drawn as itself, with the image its swap rule shows.
void desenhar_com(const Entity& e, const std::string& spr) {
  if (spr.empty() || !sprite_exists(spr)) return;
  draw_sprite_ext(spr, e.image_index, e.x, e.y, e.image_xscale, e.image_yscale, e.image_angle,
                  e.image_blend, e.image_alpha);
}
}  // namespace

void ParteRoupa::create() {
  const Linha& l = linha_da_peca(peca());
  // Row offsets are in figure units and are scaled like the image itself, so the parts stay
  // aligned if kFiguraK changes.
  x = kFiguraX + l.dx * kFiguraK;
  y = kFiguraY + l.dy * kFiguraK;
  image_xscale = image_yscale = l.scale * kFiguraK;
  image_speed = 0;
  depth = profundidade(l.nome, catalogo(peca()).menina);
  // Entry 0 and colour 0 are only a start: obj_corpo replaces them with the saved outfit, and they
  // stay when no record can be resolved.
  mostrar(0);
  pintar(0);
}

// A negative colour field in the layer row marks a part that cannot be tinted.
bool ParteRoupa::colorida() const { return linha_da_peca(peca()).campo_cor >= 0; }

void ParteRoupa::mostrar(int pos) {
  // Has to come before the list is indexed below, because a part may be shown before anything else
  // has asked for the catalogues.
  catalogos_garantir();
  const CatalogoInfo& c = catalogo(peca());
  index = pos;
  DsList e = split_record((G().*c.lista).str(std::size_t(pos)));
  sprite_index = e.empty() ? "" : e.str(0);
  // Showing an item also makes it the active record in the globals. The move comes last because
  // sprite_index is read from the same record.
  G().*c.ativo = std::move(e);
}

void ParteRoupa::pintar(int cor) {
  indexCor = cor;
  // White leaves the image untinted. It serves parts without a colour as well as an index the
  // palette does not know.
  image_blend = colorida() ? cor_da_paleta(cor).value_or(c_white) : c_white;
}

void ParteRoupa::draw() {
  // Tested against the set on view, so the clothes stay until the costume's picture can be drawn.
  if (!condicao_vale(linha_da_peca(peca()).cond, traje_mostrado())) return;
  // Names come from the save file: drawn only when such an image exists.
  desenhar_com(*this, troca_.imagem(sprite_index, image_index));
}

void ParteRoupa::touch_release() {
  // Uncoloured parts, the lobby, an open message and the open costume panel each make the tap do
  // nothing.
  if (!colorida() || no_lobby() || editor_bloqueado() || painel_trajes_aberto()) return;
  if (!condicao_vale(linha_da_peca(peca()).cond) || !sprite_exists(sprite_index)) return;
  // Only the front-most coloured part under the finger changes colour.
  double mx = rt().mouse_x(), my = rt().mouse_y();
  // A part at depth -12 gives way to a visible coloured one at -15 under the same finger, and that
  // one takes the tap in its own handler. Parts hidden by the costume, without an image or without
  // a colour do not block.
  for (ParteRoupa* o : rt().all<ParteRoupa>())
    if (o != this && o->colorida() && o->depth < depth && sprite_exists(o->sprite_index) &&
        condicao_vale(linha_da_peca(o->peca()).cond) && o->point_in(mx, my))
      return;
  // Steps through the palette and wraps from kCores - 1 to 0.
  pintar(indexCor >= kCores - 1 ? 0 : indexCor + 1);
}

// --- slots -----------------------------------------------------------------------

void SlotAcessorio::create() {
  const Linha& l = linha_do_slot(menina(), slot());
  x = kFiguraX + l.dx * kFiguraK;
  y = kFiguraY + l.dy * kFiguraK;
  image_xscale = image_yscale = l.scale * kFiguraK;
  image_speed = 0;
  depth = profundidade(l.nome, menina());
  // Slots start empty; obj_corpo fills them from the resolved record.
  por(0);
}

void SlotAcessorio::por(int n) {
  // Index 0 means empty; accessories are numbered from 1.
  index = n;
  // The empty image is the boy's on both screens.
  sprite_index = n == 0 ? "spr_acessorio_b0" : imagem_acessorio(menina(), n);
}

void SlotAcessorio::draw() {
  // The empty slot draws nothing, at once.
  desenhar_com(*this, troca_.imagem(index != 0 ? sprite_index : "", image_index));
}

// --- body and costume --------------------------------------------------------------

void obj_corpo::create() {
  // Reads the saved record and hands it out to the parts and slots already in the room, so those
  // must be created before the body.
  bool menina = editor_menina();
  const bool lobby = no_lobby();
  if (!lobby) {
    x = kFiguraX;
    y = kFiguraY;
    image_xscale = image_yscale = 0.46 * kFiguraK;
    depth = profundidade("corpo", menina);
  } else if (menina) {
    // In the lobby the girl's figure is only nudged 10 to the left of the place the room gave it.
    x -= 10;
  }
  image_speed = 0;
  index = 0;
  sprite_index = imagem_corpo(0);
  lerRoupasListas();
  if (!lobby) G().gTotalCompra = 0;
  DsList rec = read_saved_record();
  auto r = resolve_record(rec, menina, false);
  // Without a usable record the body stays at skin 0 and the parts and slots keep the state from
  // their own create.
  if (!r) return;
  for (int i = 0; i < pecas_do_sexo(menina); ++i) {
    Peca p = peca_do_campo(menina, i);
    ParteRoupa* parte = parte_de(p);
    // Parts the room does not hold are passed over, so the loop can run over the whole record.
    if (!parte) continue;
    // The last argument is the highest index allowed: a list of 12 items passes 11.
    parte->mostrar(campo_record(rec, i, tamanho(p) - 1));
    int campo = linha_da_peca(p).campo_cor;
    // The colour sits in a field of its own, named by the part's layer row, and is limited to the
    // palette in the same way.
    if (campo >= 0) parte->pintar(campo_record(rec, campo, kCores - 1));
  }
  for (int s = 0; s < kSlots; ++s) {
    SlotAcessorio* slot = slot_de(Slot(s));
    if (!slot) continue;
    // The accessories come from the resolved record, not from the raw fields as the clothes do.
    slot->por(r->acessorios[s]);
    // Must follow por(), since criarRemove reads the slot's index to find the accessory's tile.
    if (!lobby) criarRemove(*slot);
  }
  mudar_pele(r->corpo);
}

void obj_corpo::mudar_pele(int pos) {
  index = pos;
  sprite_index = imagem_corpo(pos);
}

void obj_corpo::draw() { desenhar_com(*this, troca_.imagem(sprite_index, image_index)); }

void obj_traje_editor::create() { depth = profundidade("traje", editor_menina()); }

void obj_traje_editor::draw() {
  // Asks the same question as the clothes, so the costume appears when they give way.
  if (sem_traje(traje_mostrado())) return;
  auto t = traje_desenho(G().gTrajeLista);
  if (!t || !sprite_exists(t->image)) return;
  // The record's offsets are in figure units, hence the scaling by kFiguraK; the picture itself
  // has no further scale.
  draw_sprite_ext(t->image, 0, kFiguraX + t->dx * kFiguraK, kFiguraY + t->dy * kFiguraK, kFiguraK,
                  kFiguraK, 0, c_white, 1);
}

// --- controller ---------------------------------------------------------------------

void obj_personagem_controll::create() {
  // The screen shown is the sex being dressed.
  G().gPersonagemSexo = room() == rooms::personagem_feminino ? "menina" : "menino";
  // The lists are cleared and then read again, which also fills the tamanhos that tamanho() hands
  // to the arrows and the random outfit. The controller heads the room's layout so that the counts
  // are there for what follows.
  limparListasPersonagem();
  lerRoupasListas(tamanhos);
  G().gTotalCompra = 0;
  depth = -30;
}

double obj_personagem_controll::preco_slot(Slot s) const {
  switch (s) {
    case Slot::oculos:
      return valorOculosAc;
    case Slot::chapeu:
      return valorChapeuAc;
    case Slot::meio:
      return valorMeioAc;
    case Slot::cima:
      return valorCimaAc;
    case Slot::mascote:
      return valorMascoteAc;
  }
  return 0;
}

void obj_personagem_controll::draw() {
  draw_sprite("spr_box_moedas_personagem", 0, 1048, 474);
  draw_set_font("font_tempo");
  draw_set_color(c_black);
  draw_set_alpha(1);
  // Centred on their spots and fitted to their wells, six digits and all.
  draw_set_halign(HAlign::center);
  draw_set_valign(VAlign::top);
  // The cast drops any fraction, so 150.75 reads 150.
  draw_text_fitted(1280, 490, std::to_string(long(G().gMoedas)), 112);
  draw_text_fitted(1280, 534, std::to_string(long(G().gTotalCompra)), 112);
  // Alignment stays set between draw calls, so it is put back to left.
  draw_set_halign(HAlign::left);
}

// --- arrows ------------------------------------------------------------------------

void obj_seta_pai::create() {
  sprite_index = direita() ? "spr_seta_dir_personagem" : "spr_seta_esq_personagem";
  image_speed = 0;
  depth = -40;
}

void obj_seta_pai::step() {
  image_blend = rt().input.held && point_in(rt().mouse_x(), rt().mouse_y()) ? kAmarelo : c_white;
}

void obj_seta_pai::touch_release() {
  image_blend = c_white;
  // The costume panel stands over the right-hand arrows while it is open.
  if (editor_bloqueado() || painel_trajes_aberto()) return;
  Peca p = peca();
  ParteRoupa* parte = parte_de(p);
  if (!parte) return;
  int n = tamanho(p);
  // Wraps at both ends: with 12 items, right from 11 goes to 0 and left from 0 goes to 11.
  int pos = direita() ? (parte->index >= n - 1 ? 0 : parte->index + 1)
                      : (parte->index <= 0 ? n - 1 : parte->index - 1);
  vestir(p, pos);
}

// --- skin swatches -------------------------------------------------------------------

void obj_corpo_cor::create() {
  sprite_index = "spr_corpo_cor";
  image_speed = 0;
  depth = -40;
}

void obj_corpo_cor::step() {
  // The layout's setup function assigns index, so the frame is taken from it on every step instead
  // of once in create.
  image_index = index;
  image_blend = rt().input.held && point_in(rt().mouse_x(), rt().mouse_y()) ? kAmarelo : c_white;
}

void obj_corpo_cor::touch_release() {
  image_blend = c_white;
  if (editor_bloqueado()) return;
  // Changing the skin enters no price, unlike vestir.
  if (auto* corpo = instance_find<obj_corpo>()) corpo->mudar_pele(index);
}

// --- sex buttons and random outfit ---------------------------------------------------

obj_mudar_sexo::obj_mudar_sexo() { guards = kGuardBox; }

void obj_mudar_sexo::create() { image_speed = 0; }

void obj_mudar_sexo::on_tap() {
  // Any text but "feminino" selects the boy.
  bool menina = sexo == "feminino";
  G().gPersonagemSexo = menina ? "menina" : "menino";
  const char* alvo = menina ? rooms::personagem_feminino : rooms::personagem;
  // A tap on the sex already shown restarts the room, so obj_corpo loads the saved outfit again
  // and the purchase total returns to 0.
  if (room() == alvo)
    room_restart();
  else
    room_goto(alvo);
}

obj_sortear_personagem::obj_sortear_personagem() {
  guards = kGuardBox;
  sprite_index = "spr_btn_sortear_personagem";
}

void obj_sortear_personagem::on_tap() {
  // The old prices go first, because vestir enters a new one for each part it changes.
  remover_todos_precos(true);
  randomize();
  if (editor_menina()) {
    // The range includes both ends, hence the - 1. Colours and skin are not drawn: vestir changes
    // only the item.
    for (Peca p : kSorteioMenina) vestir(p, int(irandom_range(0, tamanho(p) - 1)));
  } else {
    for (Peca p : kSorteioMenino) vestir(p, int(irandom_range(0, tamanho(p) - 1)));
  }
}

// --- remove marker -------------------------------------------------------------------

void obj_remove::create() {
  sprite_index = "spr_remove";
  image_speed = 0;
  depth = -60;
}

void obj_remove::alarm_event(int i) {
  if (i != kTirar) return;
  // obj holds the kind of the slot this marker belongs to. Matching by kind empties that slot and
  // leaves the other accessories on.
  for (SlotAcessorio* s : rt().all<SlotAcessorio>())
    if (obj == s->kind()) s->por(0);
  instance_destroy();
}

// Gives the slot's accessory its remove marker, at the place set for that accessory's tile. A
// marker of the same slot is replaced, so swapping one hat for another leaves one marker. An empty
// slot, or an accessory without a tile place, returns early and touches no marker.
void criarRemove(SlotAcessorio& slot) {
  if (slot.index == 0) return;
  const LugarTile* lugar = lugar_tile(slot.menina(), slot.index);
  if (!lugar) return;
  for (obj_remove* m : rt().all<obj_remove>()) {
    if (m->obj != slot.kind()) continue;
    // A marker already taking its accessory off has given its charge back.
    if (!m->saindo())
      for (obj_boy_escolha_pai* t : rt().all<obj_boy_escolha_pai>())
        if (t->point_in(m->x, m->y)) {
          t->removeAC = 0;
          t->escolher(false);
          break;
        }
    m->instance_destroy();
  }
  auto* m = instance_create<obj_remove>(lugar->marca_x, lugar->marca_y);
  // Set right after creation, since the marker's alarm compares obj with the slot kinds.
  m->obj = slot.kind();
}

// --- the rooms -------------------------------------------------------------------------

namespace {

// Each right arrow stands just left of its part's price tag, level with it;
// the left arrows keep one column beside the figure.
struct LinhaSeta {
  const char* dir;
  const char* esq;
  // Both arrows take their height from this tag's place, so the order of the rows does not affect
  // the layout.
  const char* etiqueta;  // the part's tag key
};
constexpr double kSetaEsqX = 312, kSetaW = 52, kSetaFolga = 8;
// The arrow's middle is level with the tag's, which stands 7 px below its spot.
constexpr double kSetaAcimaDaEtiqueta = 13;

const LinhaSeta kSetasMenino[] = {
    {"obj_seta_dir_cabelo", "obj_seta_esq_cabelo", "cabelo"},
    {"obj_seta_dir_sobrancelha", "obj_seta_esq_sobrancelha", "sobrancelha"},
    {"obj_seta_dir_olhos", "obj_seta_esq_olhos", "olho"},
    {"obj_seta_dir_boca", "obj_seta_esq_boca", "boca"},
    {"obj_seta_dir_camisa", "obj_seta_esq_camisa", "camisa"},
    {"obj_seta_dir_calca", "obj_seta_esq_calca", "calca"},
    {"obj_seta_dir_sapato", "obj_seta_esq_sapato", "sapato"},
};
// The girl's screen uses the same arrow kinds as the boy's where the parts correspond, with her
// own tags, and adds rows for eyelashes and back hair.
const LinhaSeta kSetasMenina[] = {
    {"obj_seta_dir_cabelo", "obj_seta_esq_cabelo", "cabeloF"},
    {"obj_seta_dir_sobrancelha", "obj_seta_esq_sobrancelha", "sobrancelhaM"},
    {"obj_seta_dir_olhos", "obj_seta_esq_olhos", "olhoM"},
    {"obj_seta_dir_cilios", "obj_seta_esq_cilios", "cilios"},
    {"obj_seta_dir_boca", "obj_seta_esq_boca", "bocaM"},
    {"obj_seta_dir_cabelo_t", "obj_seta_esq_cabelo_t", "cabeloT"},
    {"obj_seta_dir_camisa", "obj_seta_esq_camisa", "camisaM"},
    {"obj_seta_dir_calca", "obj_seta_esq_calca", "calcaM"},
    {"obj_seta_dir_sapato", "obj_seta_esq_sapato", "sapatoM"},
};

const char* const kPartesMenino[] = {"obj_boy_cabelo", "obj_sobrancelhas", "obj_boy_olhos",
                                     "obj_boy_boca",   "obj_boy_camisa",   "obj_boy_calca",
                                     "obj_boy_sapato"};
// The order here does not decide what covers what; each part takes its depth from its layer row.
const char* const kPartesMenina[] = {"obj_cabelo_t",      "obj_cabelo_f", "obj_cilios",
                                     "obj_sobrancelha_f", "obj_olhos_f",  "obj_boca_f",
                                     "obj_camisa_f",      "obj_calca_f",  "obj_sapato_f"};
const char* const kSlotsMenino[] = {"obj_boy_acessorio", "obj_boy_acessorio_chapeu",
                                    "obj_boy_acessorio_meio", "obj_boy_acessorio_cima",
                                    "obj_boy_acessorio_mascote"};
const char* const kSlotsMenina[] = {"obj_girl_acessorio", "obj_girl_acessorio_chapeu",
                                    "obj_girl_acessorio_meio", "obj_girl_acessorio_cima",
                                    "obj_girl_acessorio_mascote"};
// Indexed by int(Slot), so the entries must stay in the order of that enum.
const char* const kTileKinds[] = {"obj_boy_oculos_escolha", "obj_boy_chapeu_escolha",
                                  "obj_boy_meio_escolha", "obj_boy_cima_escolha",
                                  "obj_boy_mascote_escolha"};

template <class T>
void kind() {
  Runtime::register_kind<T>();
}

RoomDef sala(bool menina) {
  RoomDef r;
  r.name = menina ? rooms::personagem_feminino : rooms::personagem;
  r.paint_background = draw_stage_background_floor;
  auto& l = r.layout;
  const char* esq = menina ? "spr_box_esq_personagem_menina" : "spr_box_esq_personagem";
  const char* dir = menina ? "spr_box_dir_personagem_menina" : "spr_box_dir_personagem";
  l.push_back({"obj_personagem_controll", 0, 0, nullptr});
  l.push_back({"obj_painel_personagem", 0, 0, [esq](Entity& e) { e.sprite_index = esq; }});
  l.push_back({"obj_painel_personagem", 1040, 0, [dir](Entity& e) { e.sprite_index = dir; }});
  if (menina)
    for (const char* k : kPartesMenina) l.push_back({k, 0, 0, nullptr});
  else
    for (const char* k : kPartesMenino) l.push_back({k, 0, 0, nullptr});
  if (menina)
    for (const char* k : kSlotsMenina) l.push_back({k, 0, 0, nullptr});
  else
    for (const char* k : kSlotsMenino) l.push_back({k, 0, 0, nullptr});
  l.push_back({"obj_traje_editor", 0, 0, nullptr});
  // Counts from 1 because 0 stands for the empty slot.
  for (int n = 1; n <= tiles_da_tela(menina); ++n) {
    const LugarTile* t = lugar_tile(menina, n);
    auto s = slot_do_acessorio(menina, n);
    if (!t || !s) continue;
    // The number is captured by value, as the function is kept in the layout and runs after the
    // loop has ended.
    l.push_back({kTileKinds[int(*s)], t->x, t->y, [n](Entity& e) {
                   if (auto* tile = dynamic_cast<obj_boy_escolha_pai*>(&e)) tile->index = n;
                 }});
  }
  auto setas = [&](const LinhaSeta* b, const LinhaSeta* e) {
    for (; b != e; ++b) {
      Ponto tag = lugar_do_preco(b->etiqueta);
      double y = tag.y - kSetaAcimaDaEtiqueta;
      l.push_back({b->esq, kSetaEsqX, y, nullptr});
      // A tag at x 400 puts the 52-wide arrow at 340, so it ends at 392 with a gap of 8.
      l.push_back({b->dir, tag.x - kSetaFolga - kSetaW, y, nullptr});
    }
  };
  if (menina)
    setas(std::begin(kSetasMenina), std::end(kSetasMenina));
  else
    setas(std::begin(kSetasMenino), std::end(kSetasMenino));
  for (int i = 0; i < kCorpos; ++i)
    l.push_back({"obj_corpo_cor", 14 + 47.0 * i, 124, [i](Entity& e) {
                   if (auto* s = dynamic_cast<obj_corpo_cor*>(&e)) s->index = i;
                 }});
  auto sexo = [](const char* s) {
    return [s](Entity& e) {
      auto& b = static_cast<obj_mudar_sexo&>(e);
      b.sexo = s;
      bool feminino = b.sexo == "feminino";
      b.sprite_index = feminino ? "spr_btn_menina" : "spr_btn_menino";
      // Evaluated when the button is set up, not when the room is registered, so it follows the
      // current sex. On the boy's screen both sides are false for his button, which gives frame 1.
      b.image_index = feminino == editor_menina() ? 1 : 0;
    };
  };
  l.push_back({"obj_mudar_sexo", 124, 14, sexo("masculino")});
  l.push_back({"obj_mudar_sexo", 124, 66, sexo("feminino")});
  l.push_back({"obj_sortear_personagem", 12, 182, nullptr});
  l.push_back({"obj_comprar_personagem", 1044, 600, nullptr});
  l.push_back({"obj_salvar_personagem", 1204, 600, nullptr});
  l.push_back({"obj_menu_mascotes", 12, 12, nullptr});
  l.push_back({"obj_config_voltar", 0, 0, nullptr});
  // Last: it loads the saved outfit onto everything placed before it.
  l.push_back({"obj_corpo", 0, 0, nullptr});
  return r;
}

}  // namespace

// Decoration: the screens' side panels.
class obj_painel_personagem : public Entity {
  VELMORA_KIND(obj_painel_personagem, Entity)
 public:
  void create() override {
    // Well behind the figure, whose layers begin at -10.
    depth = 100;
    image_speed = 0;
  }
};

void register_editor() {
  register_editor_art();
  kind<obj_painel_personagem>();
  kind<obj_boy_cabelo>();
  kind<obj_sobrancelhas>();
  kind<obj_boy_olhos>();
  kind<obj_boy_boca>();
  kind<obj_boy_camisa>();
  kind<obj_boy_calca>();
  kind<obj_boy_sapato>();
  kind<obj_cabelo_f>();
  kind<obj_cabelo_t>();
  kind<obj_cilios>();
  kind<obj_sobrancelha_f>();
  kind<obj_olhos_f>();
  kind<obj_boca_f>();
  kind<obj_camisa_f>();
  kind<obj_calca_f>();
  kind<obj_sapato_f>();
  kind<obj_boy_acessorio>();
  kind<obj_boy_acessorio_chapeu>();
  kind<obj_boy_acessorio_meio>();
  kind<obj_boy_acessorio_cima>();
  kind<obj_boy_acessorio_mascote>();
  kind<obj_girl_acessorio>();
  kind<obj_girl_acessorio_chapeu>();
  kind<obj_girl_acessorio_meio>();
  kind<obj_girl_acessorio_cima>();
  kind<obj_girl_acessorio_mascote>();
  kind<obj_corpo>();
  kind<obj_traje_editor>();
  kind<obj_personagem_controll>();
  kind<obj_seta_dir_cabelo>();
  kind<obj_seta_esq_cabelo>();
  kind<obj_seta_dir_cabelo_t>();
  kind<obj_seta_esq_cabelo_t>();
  kind<obj_seta_dir_sobrancelha>();
  kind<obj_seta_esq_sobrancelha>();
  kind<obj_seta_dir_cilios>();
  kind<obj_seta_esq_cilios>();
  kind<obj_seta_dir_olhos>();
  kind<obj_seta_esq_olhos>();
  kind<obj_seta_dir_boca>();
  kind<obj_seta_esq_boca>();
  kind<obj_seta_dir_camisa>();
  kind<obj_seta_esq_camisa>();
  kind<obj_seta_dir_calca>();
  kind<obj_seta_esq_calca>();
  kind<obj_seta_dir_sapato>();
  kind<obj_seta_esq_sapato>();
  kind<obj_corpo_cor>();
  kind<obj_mudar_sexo>();
  kind<obj_sortear_personagem>();
  // Stands in no layout: criarRemove creates it while the screen is in use.
  kind<obj_remove>();
  kind<obj_box_preco_roupas>();
  kind<obj_boy_oculos_escolha>();
  kind<obj_boy_chapeu_escolha>();
  kind<obj_boy_meio_escolha>();
  kind<obj_boy_cima_escolha>();
  kind<obj_boy_mascote_escolha>();
  kind<obj_comprar_personagem>();
  kind<obj_salvar_personagem>();
  // Layouts name their entities by string, so a kind added to a table above also needs its
  // registration.
  rt().room_register(sala(false));
  rt().room_register(sala(true));
}

}  // namespace velmora
