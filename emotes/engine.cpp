/*
 * Keeps the registered emotes and plays them as entities that stand in for an avatar. Registration
 * stores each definition at a fixed address and registers a runtime kind per part and side.
 * iniciar_emote creates one side's parts, and tocar_emote_no_avatar also queues the avatar for
 * hiding, which a part's step does once the pictures are ready. While playing, a part moves
 * through step, animation_end and alarm_event, and draw layers the clothes and accessories found
 * by fonte_emote with its own frame. encerrar_emote destroys the parts and shows the avatar again.
 */
#include "emotes/engine.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

#include "avatar/avatar.h"
#include "avatar/catalogue.h"
#include "avatar/costume.h"
#include "avatar/layers.h"
#include "avatar/personagem.h"
#include "platform/draw.h"
#include "platform/runtime.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "startup/globals.h"

namespace velmora {

namespace {

// The size the rows are told in: the avatar's own scale on every screen.
constexpr double kEscalaBase = 0.46;

// The kind factories hold bare pointers to the ParteDefs in here, and parts hold pointers to the
// kind names. Hence the unique_ptr and the deques: adding an entry does not move the ones already
// stored. A plain vector of definitions would leave those pointers dangling when it grew.
struct Registro {
  std::map<std::string, std::unique_ptr<EmoteDef>> emotes;
  std::vector<std::string> ordem;
  std::deque<ParteDef> avulsas;              // parts without an emote (prototypes)
  std::deque<std::string> nomes;             // kind names the index keeps pointers to
  std::map<std::string, std::string> gemeo;  // player name -> opponent name
};
Registro& reg() {
  static Registro r;
  return r;
}

// The returned pointer stays valid because nothing is erased from nomes. Equal names share one
// entry.
const char* internar(const std::string& s) {
  for (const std::string& n : reg().nomes)
    if (n == s) return n.c_str();
  reg().nomes.push_back(s);
  return reg().nomes.back().c_str();
}

// Scale handed to a part before its create handler runs.
double g_escala_nova = 1;

// State per side, indexed through idx. An avatar's id waits in a_esconder, moves to escondidos
// when step hides it, and leaves there when encerrar_emote shows it again.
struct Lados {
  std::string tocando[2];
  std::vector<int> escondidos[2];  // avatars hidden while their side's parts play
  std::vector<int> a_esconder[2];  // to hide once the parts' pictures are painted
};
Lados& lados() {
  static Lados l;
  return l;
}
int idx(Lado l) { return l == Lado::jogador ? 0 : 1; }

// The factories capture the address of d, so it must already be in its final place in the
// registry, not a local or a copy.
void registrar_kinds(const ParteDef& d) {
  std::string adv = d.nome_adv.empty() ? d.nome + "_adv" : d.nome_adv;
  // Recorded even when the part has no opponent kind, so nome_do_lado gives the same name either
  // way.
  reg().gemeo[d.nome] = adv;
  const ParteDef* p = &d;
  if (d.jogador) {
    const char* k = internar(d.nome);
    Runtime::register_kind(
        d.nome, [p, k] { return std::unique_ptr<Entity>(new ParteEmote(p, Lado::jogador, k)); });
  }
  if (d.adversario) {
    const char* k = internar(adv);
    Runtime::register_kind(
        adv, [p, k] { return std::unique_ptr<Entity>(new ParteEmote(p, Lado::adversario, k)); });
  }
}

bool vale(CondLinha c, const std::string& traje) {
  switch (c) {
    case CondLinha::sempre:
      return true;
    case CondLinha::sem_traje:
      return sem_traje(traje);
    case CondLinha::com_traje:
      return !sem_traje(traje);
    case CondLinha::nao_lotavi:
      return olhos_visiveis(traje);
    case CondLinha::cabelo:
      return cabelo_visivel(traje);
  }
  return false;
}

// For a row of one sex the two booleans must agree: a menino row with menina false compares false
// with false and passes.
bool do_sexo(SexoLinha s, bool menina) {
  return s == SexoLinha::ambos || (s == SexoLinha::menina) == menina;
}

// The catalogue part a layer draws for a sex; false for the accessory layers.
bool peca_da_camada(CamadaEmote c, bool menina, Peca& out) {
  switch (c) {
    case CamadaEmote::cabelo:
      out = menina ? Peca::cabelo_frente_m : Peca::cabelo;
      return true;
    case CamadaEmote::cabelo_tras:
      out = Peca::cabelo_tras_m;
      // The false return makes callers ignore the value already put in out, so a boy gets no back
      // hair.
      return menina;
    case CamadaEmote::sobrancelha:
      out = menina ? Peca::sobrancelha_m : Peca::sobrancelha;
      return true;
    case CamadaEmote::olho:
      out = menina ? Peca::olho_m : Peca::olho;
      return true;
    case CamadaEmote::cilios:
      out = Peca::cilios_m;
      return menina;
    case CamadaEmote::boca:
      out = menina ? Peca::boca_m : Peca::boca;
      return true;
    case CamadaEmote::camisa:
      out = menina ? Peca::camisa_m : Peca::camisa;
      return true;
    case CamadaEmote::calca:
      out = menina ? Peca::calca_m : Peca::calca;
      return true;
    case CamadaEmote::sapato:
      out = menina ? Peca::sapato_m : Peca::sapato;
      return true;
    default:
      return false;
  }
}

// Callers try peca_da_camada first and this second; proprio and traje match neither and are
// handled apart.
bool slot_da_camada(CamadaEmote c, Slot& out) {
  switch (c) {
    case CamadaEmote::oculos:
      out = Slot::oculos;
      return true;
    case CamadaEmote::chapeu:
      out = Slot::chapeu;
      return true;
    case CamadaEmote::meio:
      out = Slot::meio;
      return true;
    case CamadaEmote::cima:
      out = Slot::cima;
      return true;
    case CamadaEmote::mascote:
      out = Slot::mascote;
      return true;
    default:
      return false;
  }
}

AvatarBase* avatar_do_lado(Lado l) {
  if (l == Lado::jogador) return rt().find<obj_personagem>();
  return rt().find<obj_personagem_adversario>();
}

}  // namespace

// Copies offsets, scale and colour field from the avatar's own row, so a part standing in the
// neutral pose is dressed exactly where the avatar is. A set has no such row: it gets scale 1
// here, and draw adds the offsets that come with its drawing.
LinhaEmote linha_neutra(bool menina, CamadaEmote c, CondLinha cond, Ancora a) {
  LinhaEmote l;
  l.sexo = menina ? SexoLinha::menina : SexoLinha::menino;
  l.camada = c;
  l.cond = cond;
  l.ancora = a;
  Peca peca;
  Slot slot;
  const Linha* avatar = nullptr;
  if (peca_da_camada(c, menina, peca))
    avatar = &linha_da_peca(peca);
  else if (slot_da_camada(c, slot))
    avatar = &linha_do_slot(menina, slot);
  if (avatar) {
    l.dx = avatar->dx;
    l.dy = avatar->dy;
    l.escala = avatar->scale;
    l.campo_cor = avatar->campo_cor;
  } else if (c == CamadaEmote::traje) {
    l.escala = 1;
  }
  return l;
}

LinhaEmote linha_propria(SexoLinha s) {
  LinhaEmote l;
  l.sexo = s;
  return l;
}

// Maps the strip's running frame to a frame of the row's picture, wrapping at both ends. With
// three entries, image_index 4.7 floors to 4 and reads entry 1, while -1 reads entry 2.
std::function<double(const ParteEmote&)> quadro_por_tabela(std::vector<int> tabela) {
  // An empty table would make the modulo below divide by zero.
  if (tabela.empty()) tabela.push_back(0);
  return [t = std::move(tabela)](const ParteEmote& p) {
    const long n = long(t.size());
    long k = long(std::floor(p.image_index)) % n;
    return double(t[std::size_t(k < 0 ? k + n : k)]);
  };
}

// --- registry ------------------------------------------------------------------------

void registrar_emote(EmoteDef def) {
  Registro& r = reg();
  auto owned = std::make_unique<EmoteDef>(std::move(def));
  const std::string nome = owned->nome;
  // A name registered again replaces its definition but keeps its first place in the order.
  if (!r.emotes.count(nome)) r.ordem.push_back(nome);
  // The reference is to the heap object, so it stays good after owned is moved into the map.
  EmoteDef& d = *owned;
  r.emotes[nome] = std::move(owned);
  for (EmoteDef::Parte& p : d.partes) {
    // Must be settled before registrar_kinds, which reads the flag to decide whether an opponent
    // kind exists.
    if (!d.adversario) p.def.adversario = false;
    registrar_kinds(p.def);
  }
}

void registrar_parte(const ParteDef& def) {
  reg().avulsas.push_back(def);
  registrar_kinds(reg().avulsas.back());
}

// Tries the emote's name, then its chave, then the name left after the prefix. So "deal" is found
// directly and "spr_corpo_taunt_deal" by its chave; the prefix step serves emotes whose chave is
// empty or different. Null when nothing matches.
const EmoteDef* emote_def(const std::string& nome) {
  static const std::string prefixo = "spr_corpo_taunt_";
  auto& e = reg().emotes;
  auto it = e.find(nome);
  if (it != e.end()) return it->second.get();
  for (auto& [n, d] : e)
    if (!d->chave.empty() && d->chave == nome) return d.get();
  if (nome.rfind(prefixo, 0) == 0) {
    it = e.find(nome.substr(prefixo.size()));
    if (it != e.end()) return it->second.get();
  }
  return nullptr;
}

const std::vector<std::string>& emotes_registrados() { return reg().ordem; }

// A name without an entry in gemeo, such as one that is not an emote part, just gets the "_adv"
// suffix.
std::string nome_do_lado(const std::string& nome, Lado lado) {
  if (lado == Lado::jogador) return nome;
  auto it = reg().gemeo.find(nome);
  return it != reg().gemeo.end() ? it->second : nome + "_adv";
}

// Tells whether frame k lies in the span after antes up to and including agora, so a frame landed
// on exactly counts once and not again in the next step. Going from 2 to 3.5 crosses 3. Going from
// 3.6 back to 0.4 is read as a wrap and crosses 0 but not 3.
bool cruzou(double antes, double agora, double k) {
  if (agora >= antes) return antes < k && k <= agora;
  // Wrapped past the strip's end since the last step.
  return k > antes || k <= agora;
}

// Replaces the last character of the name with the tone plus one: "spr_body_deal1" at tone 2
// becomes "spr_body_deal3". The base image must therefore end in a single digit. If no such sprite
// exists, the base image is kept.
std::string variante_de_tom(const std::string& imagem, double pos_pele) {
  if (imagem.empty() || !std::isfinite(pos_pele)) return imagem;
  std::string nome =
      imagem.substr(0, imagem.size() - 1) + std::to_string(std::lround(pos_pele) + 1);
  return sprite_exists(nome) ? nome : imagem;
}

// --- playing ------------------------------------------------------------------------

bool iniciar_emote(const std::string& nome, Lado lado, double x, double y,
                   const std::vector<Pt>* offsets, double escala, int depth, bool junto) {
  const EmoteDef* d = emote_def(nome);
  if (!d || (lado == Lado::adversario && !d->adversario)) return false;
  auto do_lado = [lado](const EmoteDef::Parte& p) {
    return lado == Lado::jogador ? p.def.jogador : p.def.adversario;
  };
  // An emote whose parts are all of the other side has no twin here.
  if (!d->partes.empty() && std::none_of(d->partes.begin(), d->partes.end(), do_lado)) return false;
  // With junto the side's current parts keep playing beside the new ones, though tocando then
  // names only the new emote.
  if (!junto) encerrar_emote(lado);
  // Offsets are told at the avatar's base scale. At escala 0.92, k is 2 and an offset of (-5, -76)
  // becomes (-10, -152).
  double k = escala / kEscalaBase;
  for (std::size_t i = 0; i < d->partes.size(); ++i) {
    const EmoteDef::Parte& p = d->partes[i];
    if (!do_lado(p)) continue;
    // Offsets are matched by the part's index in the definition, counting parts skipped for this
    // side; a short list falls back to the definition's own values.
    Pt off = offsets && i < offsets->size() ? (*offsets)[i]
                                            : (lado == Lado::jogador ? p.jogador : p.adversario);
    // The constructor copies this value, so it has to be set around the creation call and put back
    // to 1 for parts created by other means.
    g_escala_nova = k;
    Entity* e = rt().instance_create(x + off.x * k, y + off.y * k, nome_do_lado(p.def.nome, lado));
    g_escala_nova = 1;
    if (auto* parte = dynamic_cast<ParteEmote*>(e)) {
      parte->emote = d->nome;
      // The raw scale goes to the picture, while the part's escala member holds the ratio k. These
      // fields are set after creation, so a create handler does not see them yet.
      parte->image_xscale = parte->image_yscale = escala;
      parte->depth = depth;
    }
  }
  lados().tocando[idx(lado)] = d->nome;
  if (d->ao_iniciar) d->ao_iniciar(lado, x, y, escala);
  return true;
}

// Safe to call with nothing playing. Avatars still waiting in a_esconder were not hidden yet, so
// they are simply forgotten; those already hidden become visible if they still exist.
void encerrar_emote(Lado lado) {
  for (ParteEmote* p : rt().all<ParteEmote>())
    if (p->lado() == lado) p->instance_destroy();
  Lados& l = lados();
  for (int id : l.escondidos[idx(lado)])
    if (Entity* a = rt().instance_find_id(id)) a->visible = true;
  l.escondidos[idx(lado)].clear();
  l.a_esconder[idx(lado)].clear();
  l.tocando[idx(lado)].clear();
}

std::string emote_tocando(Lado lado) {
  // A room change takes the parts with it.
  for (ParteEmote* p : rt().all<ParteEmote>())
    if (p->lado() == lado) return lados().tocando[idx(lado)];
  // The stored name may outlast its parts, so it counts only while a part of the side is alive.
  return "";
}

bool tocar_emote_no_avatar(Entity& avatar) {
  auto* a = dynamic_cast<AvatarBase*>(&avatar);
  if (!a) return false;
  Lado lado = dynamic_cast<obj_personagem_adversario*>(a) ? Lado::adversario : Lado::jogador;
  const EmoteDef* d = emote_def(a->taunt);
  if (!d) return false;
  // Has to run before the avatar is queued below, because it ends the side's previous emote and
  // that clears a_esconder.
  if (!iniciar_emote(d->nome, lado, a->x, a->y + a->draw_dy(), nullptr, a->image_xscale, a->depth))
    return false;
  // The parts stand in for the avatar until its timer 1 ends the emote.
  if (!d->partes.empty()) lados().a_esconder[idx(lado)].push_back(a->id);
  // This is the avatar's own member, not the function above; it receives the emote's length, for
  // instance 120 for the deal.
  if (auto* p = dynamic_cast<obj_personagem*>(a)) p->encerrar_emote(d->duracao);
  if (auto* o = dynamic_cast<obj_personagem_adversario*>(a)) o->encerrar_emote(d->duracao);
  return true;
}

// --- the part ----------------------------------------------------------------------

const char* ParteEmote::familia() const {
  if (!def_->tom) return nullptr;
  return lado_ == Lado::jogador ? "obj_taunt_filho" : "obj_taunt_filho_adv";
}

// Keeps def and kind as pointers into the registry; the part owns neither.
ParteEmote::ParteEmote(const ParteDef* def, Lado lado, const char* kind)
    : escala(g_escala_nova), def_(def), lado_(lado), kind_(kind) {}

void ParteEmote::create() {
  const Globals& g = G();
  // The skin-tone variant step comes first: the rest of creation sees the side's image.
  const std::string& imagem =
      lado_ == Lado::adversario && !def_->imagem_adv.empty() ? def_->imagem_adv : def_->imagem;
  sprite_index = imagem;
  if (def_->tom)
    sprite_index =
        variante_de_tom(imagem, lado_ == Lado::jogador ? g.gCorPersonagem : g.gCorPersonagemAdv);
  image_speed = def_->velocidade;
  image_index = 0;
  anterior_ = 0;
  if (def_->on_create) def_->on_create(*this);
  // Comes after on_create, which may have changed the sprite or the starting frame.
  pedir_adiante();
}

void ParteEmote::pedir_adiante() const {
  // In the window the painter thread gets the strip's next frames ahead of
  // the play, the nearest first, so the play does not wait for each new
  // frame. Not the whole strip: one can be larger than the picture budget,
  // and its last frames would push out its first before they were drawn.
  if (!sprite_painter_running() || sprite_index.empty()) return;
  const SpriteDef* d = sprite_find(sprite_index);
  if (!d || !d->paint) return;
  constexpr int kAdiante = 12;
  // Size of one frame in bytes at four bytes a pixel: 200 by 300 takes 240000. The maximum keeps a
  // strip with no area from causing a division by zero.
  const std::size_t quadro = std::max<std::size_t>(1, std::size_t(d->width) * d->height * 4);
  const int n = std::max(1, d->frames);
  const int k = std::clamp(int(sprite_cache_budget() / 4 / quadro), 2, std::min(n, kAdiante));
  for (int i = k - 1; i >= 0; --i) sprite_image_if_ready(sprite_index, int(image_index) + i);
}

void ParteEmote::step() {
  // The avatar gives way to its parts once they can be drawn, never leaving a
  // frame with neither.
  std::vector<int>& pendentes = lados().a_esconder[idx(lado_)];
  // Only a part without a parceiro, normally the body, does the handover. It waits until every
  // visible part of the side has its current picture.
  if (def_->parceiro.empty() && !pendentes.empty()) {
    bool prontas = true;
    // Without the painter thread a frame is painted when drawn, so every one
    // is ready: asking here would paint the strips of a run that draws none.
    if (sprite_painter_running())
      for (ParteEmote* p : rt().all<ParteEmote>())
        if (p->lado_ == lado_ && p->visible && !p->sprite_index.empty() &&
            sprite_exists(p->sprite_index) &&
            !sprite_image_if_ready(p->sprite_index, int(p->image_index)).image)
          prontas = false;
    if (prontas) {
      for (int id : pendentes)
        if (Entity* a = rt().instance_find_id(id)) {
          a->visible = false;
          // Remembered so that encerrar_emote can show the avatar again.
          lados().escondidos[idx(lado_)].push_back(id);
        }
      pendentes.clear();
    }
  }
  // Runs before anterior_ is updated, so a handler can pass anterior() and image_index to cruzou
  // and see all that was played since the last step.
  if (def_->on_step) def_->on_step(*this);
  // Compares whole frames, so a slow strip does not ask again on steps that stay on the same
  // picture.
  if (int(image_index) != int(anterior_)) pedir_adiante();
  anterior_ = image_index;
}

void ParteEmote::alarm_event(int i) {
  if (i == 0) {
    // Alarm 0 ends the hold that animation_end began. Both rules go back to frame 0, but
    // segurar_e_descansar then stays there.
    bool descansa = def_->fim == FimRegra::segurar_e_descansar;
    if (def_->fim == FimRegra::segurar_e_repetir || descansa) {
      auto volta = [descansa](ParteEmote& p) {
        p.recomecar();
        // Must follow recomecar, which sets the speed again.
        if (descansa) p.image_speed = 0;
      };
      volta(*this);
      for (const std::string& n : def_->controla)
        for (ParteEmote* p : do_lado(n)) volta(*p);
    }
    // The handler runs after the restart, so it has the last word on frame and speed.
    if (def_->on_timer0) def_->on_timer0(*this);
  } else if (i == 1) {
    if (def_->on_timer1) def_->on_timer1(*this);
  }
}

// Applies the part's end rule, stops the parts it controls and then calls on_end. With parar the
// deal's arms stay on their last frame, crossed.
void ParteEmote::animation_end() {
  switch (def_->fim) {
    case FimRegra::repetir:
      break;
    case FimRegra::parar:
      parar_no_fim();
      break;
    case FimRegra::segurar_e_repetir:
    case FimRegra::segurar_e_descansar:
      parar_no_fim();
      // How long the last frame is held before alarm_event restarts the part.
      alarm[0] = def_->segurar;
      break;
  }
  // The controlled parts stop on the last frame of their own strips, whatever their own end rule
  // says.
  if (def_->fim != FimRegra::repetir)
    for (const std::string& n : def_->controla)
      for (ParteEmote* p : do_lado(n)) p->parar_no_fim();
  if (def_->on_end) def_->on_end(*this);
}

// A strip of 36 frames stops on 35; the maximum covers a sprite that reports no frames. Moving
// anterior_ along keeps the jump from counting as a crossing in the next step.
void ParteEmote::parar_no_fim() {
  image_index = std::max(0, sprite_get_number(sprite_index) - 1);
  image_speed = 0;
  anterior_ = image_index;
}

void ParteEmote::recomecar() {
  image_index = 0;
  image_speed = def_->velocidade;
  // Without this, cruzou would take the jump back to 0 for a wrap and report frames that were not
  // played.
  anterior_ = 0;
}

// Looks the partner up by its kind name on this part's side at each call, so no pointer is kept to
// an entity that may be destroyed. Null when none is named or found.
ParteEmote* ParteEmote::parceiro() const {
  if (def_->parceiro.empty()) return nullptr;
  return dynamic_cast<ParteEmote*>(rt().find(nome_do_lado(def_->parceiro, lado_)));
}

std::vector<ParteEmote*> ParteEmote::do_lado(const std::string& nome) const {
  std::vector<ParteEmote*> out;
  for (Entity* e : rt().all(nome_do_lado(nome, lado_)))
    if (auto* p = dynamic_cast<ParteEmote*>(e); p && p->lado_ == lado_) out.push_back(p);
  return out;
}

// The shift at the current, possibly fractional, frame. An index out of range or an empty function
// gives 0, so a row may name a shift the part lacks.
double ParteEmote::desvio(int i) const {
  if (i < 0 || std::size_t(i) >= def_->desvios.size() || !def_->desvios[std::size_t(i)]) return 0;
  return def_->desvios[std::size_t(i)](image_index);
}

// Gathers what one side wears: a record, accessories and set, taken from a prototype if there is
// one, otherwise from the side's avatar. The record points into that entity, so use the result at
// once and do not store it.
FonteEmote fonte_emote(const ParteEmote& p) {
  // Static so that f.record still points at something valid when the side has no avatar.
  static const DsList vazio;
  const Globals& g = G();
  FonteEmote f;
  f.adv = p.lado() == Lado::adversario;
  // Any stored value other than "menino" is treated as a girl.
  f.menina = (f.adv ? g.gPersonagemSexoAdversario : g.gPersonagemSexo) != "menino";
  f.record = &vazio;
  const ParteEmote* dono = p.registro_proprio ? &p : nullptr;
  // Arms or a head without a record of their own use their partner's, so the whole prototype is
  // dressed alike.
  if (!dono)
    if (ParteEmote* c = p.parceiro(); c && c->registro_proprio) dono = c;
  if (dono) {
    // A prototype reads its own record and wears no set.
    f.record = &dono->personagemSalvo;
    for (int s = 0; s < kSlots; ++s) f.acessorios[s] = dono->acessorios[s];
    // Leaves the set fields at their defaults.
    if (!dono->veste_traje) return f;
  } else if (AvatarBase* a = avatar_do_lado(p.lado())) {
    f.record = &a->personagemSalvo;
    for (int s = 0; s < kSlots; ++s) f.acessorios[s] = a->acessorio(Slot(s));
  }
  f.traje = f.adv ? g.gTrajeAtivoAdversario : g.gTrajeAtivo;
  f.traje_lista = f.adv ? &g.gTrajeListaAdversario : &g.gTrajeLista;
  // A set id without a drawable record counts as none: the clothes stay on.
  if (!f.traje.empty() && !traje_desenho(*f.traje_lista)) f.traje.clear();
  return f;
}

// Rows are painted in list order, later ones on top. A row is skipped when its sex or condition
// does not fit, or when its picture or colour is missing, and the rest are still drawn.
void ParteEmote::draw() {
  // A head or arms without their body is no part of a figure.
  ParteEmote* corpo = parceiro();
  if (!def_->parceiro.empty() && !corpo) return;
  const FonteEmote f = fonte_emote(*this);
  const Globals& g = G();
  const std::vector<LinhaEmote>& linhas =
      lado_ == Lado::adversario && !def_->linhas_adv.empty() ? def_->linhas_adv : def_->linhas;
  // The own frame moves with a shift its row carries, so a figure lifted
  // whole (the jetpack) and its rows agree at every frame.
  auto proprio = [this](double dy = 0) {
    if (!sprite_index.empty() && sprite_exists(sprite_index))
      draw_sprite_ext(sprite_index, image_index, x, y + dy * escala, image_xscale, image_yscale,
                      image_angle, image_blend, image_alpha);
  };
  bool tem_proprio = std::any_of(linhas.begin(), linhas.end(), [&](const LinhaEmote& l) {
    return l.camada == CamadaEmote::proprio && do_sexo(l.sexo, f.menina);
  });
  // With no own row for this sex, the part's frame goes beneath all rows. A list places it
  // elsewhere by naming it: the deal's girl rows put cabelo_tras first, so that hair falls behind
  // the body.
  if (!tem_proprio) proprio();
  for (const LinhaEmote& l : linhas) {
    if (!do_sexo(l.sexo, f.menina)) continue;
    if (l.camada == CamadaEmote::proprio) {
      // Own rows are handled before the condition test, so their cond and ancora have no effect.
      proprio(l.desvio >= 0 ? l.sinal * desvio(l.desvio) : 0);
      continue;
    }
    if (!vale(l.cond, f.traje)) continue;
    double ax = x, ay = y;
    // Lets a row on the arms or head follow the body's position when the part itself stands at an
    // offset.
    if (l.ancora == Ancora::corpo && corpo) {
      ax = corpo->x;
      ay = corpo->y;
    }
    // The sinal factor lets two rows share one shift and move in opposite directions. A negative
    // index means no shift.
    double dy = l.dy + (l.desvio >= 0 ? l.sinal * desvio(l.desvio) : 0);
    double k = escala;
    if (l.camada == CamadaEmote::traje) {
      if (!f.traje_lista) continue;
      auto t = traje_desenho(*f.traje_lista);
      if (!t || !sprite_exists(t->image)) continue;
      // The set is one still picture: the row's offsets add to its own, and the part's angle,
      // blend and alpha are not applied.
      draw_sprite_ext(t->image, 0, ax + (l.dx + t->dx) * k, ay + (dy + t->dy) * k, l.escala * k,
                      l.escala * k, 0, c_white, 1);
      continue;
    }
    std::string spr;
    Peca peca;
    Slot slot;
    if (peca_da_camada(l.camada, f.menina, peca)) {
      const CatalogoInfo& info = catalogo(peca);
      spr = (g.*(f.adv ? info.ativo_adv : info.ativo)).str(0);
    } else if (slot_da_camada(l.camada, slot)) {
      int n = f.acessorios[int(slot)];
      if (n == 0) continue;  // the empty image
      spr = imagem_acessorio(f.menina, n);
    } else {
      continue;
    }
    // Names from the save file are looked up, never trusted.
    if (spr.empty() || !sprite_exists(spr)) continue;
    Color cor = image_blend;
    if (l.campo_cor >= 0) {
      auto c = cor_do_campo(f.record ? *f.record : DsList{}, l.campo_cor);
      // A row that needs a colour from the record is left out when there is none, rather than
      // drawn untinted.
      if (!c) continue;
      cor = *c;
    }
    // The row's own function wins; otherwise shirts stay on frame 0 and other pieces follow the
    // part's frame.
    double quadro = l.quadro ? l.quadro(*this) : l.camada == CamadaEmote::camisa ? 0 : image_index;
    draw_sprite_ext(spr, quadro, ax + l.dx * k, ay + dy * k, l.escala * k, l.escala * k,
                    image_angle, cor, image_alpha);
  }
}

// Connects the avatar code to this engine through its hooks. Only "filho_adv" selects the
// opponent; any other text ends the player's emote.
void register_emote_engine() {
  avatar_hooks().tocar_emote = [](Entity& a) { tocar_emote_no_avatar(a); };
  avatar_hooks().personagem_neutro = [](const std::string& lado) {
    encerrar_emote(lado == "filho_adv" ? Lado::adversario : Lado::jogador);
  };
}

}  // namespace velmora
