/*
 * Runs the avatar entities: the player's figure, its map variant, the opponent, the loading
 * placeholder and the lobby's shuffling figure. On creation an avatar reads its record, and
 * aplicar resolves it into a body image and accessories. Alarms start reactions through reagir,
 * step turns the elapsed ticks into a pose and a vertical offset, and draw packs the current state
 * into a Figura for the layer code. The placeholder pauses the clocks while it waits and, when
 * destroyed, restarts them and creates the avatar in the answer room.
 */
#include "avatar/personagem.h"

#include <cmath>

#include "avatar/avatar.h"
#include "avatar/costume.h"
#include "avatar/record.h"
#include "platform/random.h"
#include "platform/sprites.h"
#include "round/letter_room.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora {

namespace {

bool in_room(std::initializer_list<const char*> rooms) {
  for (const char* r : rooms)
    if (room() == r) return true;
  return false;
}

void set_scale(Entity& e, double s) { e.image_xscale = e.image_yscale = s; }

// Body image frames: the figure kit paints these poses.
enum Pose { kNeutra = 0, kVivaA = 1, kVivaB = 2, kDesanimo = 3, kAcenoA = 4, kAcenoB = 5 };

// Reaction lengths in frames.
constexpr int kVitoriaFrames = 40;  // two hops with arms up
constexpr int kDerrotaFrames = 50;  // a slump, then standing again
constexpr int kAcenoFrames = 36;    // three waves
constexpr double kPulo = 26;        // hop height in pixels
// The timed game moves the mascot to the figure's feet: the figure stands
// beside it, between it and the screen's right edge (at the room's 0.46 the
// girl is a little wider than that gap, so she just meets the mascot's box).
constexpr double kEscalaTempo = 0.46, kDxTempo = 138, kDyTempo = 36;
// A challenge adds the buy button under the mascot: the figure stands above
// it, under the clock's box (at 0.46 it is a little taller than that gap).
constexpr double kEscalaDesafios = 0.46, kDxDesafios = -14, kDyDesafios = -44;
// Elsewhere the figure ends left of the mascot.
constexpr double kDxClassico = -8, kDxIa = -13;

}  // namespace

// --- shared ---------------------------------------------------------------------

Figura AvatarBase::figura() const {
  Globals& g = G();
  Figura f;
  f.adversario = lado_adversario();
  // Anything other than "menino" counts as a girl, an empty value included.
  f.menina = (f.adversario ? g.gPersonagemSexoAdversario : g.gPersonagemSexo) != "menino";
  f.ordem = ordem();
  // The record and the costume list are passed as pointers, not copies, so the Figura must not
  // outlive this entity or be kept while the lists change.
  f.record = &personagemSalvo;
  for (int s = 0; s < kSlots; ++s) f.acessorios[s] = acessorios_[s];
  f.corpo = sprite_index;
  f.traje = f.adversario ? g.gTrajeAtivoAdversario : g.gTrajeAtivo;
  f.traje_lista = f.adversario ? &g.gTrajeListaAdversario : &g.gTrajeLista;
  // A set id without a drawable record counts as none: the clothes stay on.
  if (!f.traje.empty() && !traje_desenho(*f.traje_lista)) f.traje.clear();
  // The offsets are added only to what is drawn; the entity's own x and y stay put. dy0_ is the
  // place the room gives the figure and dy_ the movement of a reaction, so step can reset dy_ to 0
  // without losing the placement.
  f.x = x + dx_;
  f.y = y + dy0_ + dy_;
  f.frame = image_index;
  f.angle = image_angle;
  f.alpha = image_alpha;
  f.xscale = image_xscale;
  f.yscale = image_yscale;
  f.blend = image_blend;
  return f;
}

void AvatarBase::draw() {
  // The menu's first-start overlay shows the loading picture in its place.
  if (room() == rooms::menu && rt().exists("obj_personagem_loading")) return;
  desenhar_figura(figura());
}

// When the record cannot be resolved, the previous body and accessories stay, though menina_ has
// already changed. index keeps the body number so that fim_emote can restore the image later.
void AvatarBase::aplicar(const DsList& rec, bool menina) {
  menina_ = menina;
  auto r = resolve_record(rec, menina, lado_adversario());
  if (!r) return;
  for (int s = 0; s < kSlots; ++s) acessorios_[s] = r->acessorios[s];
  index = r->corpo;
  sprite_index = imagem_corpo(r->corpo);
}

// Starting a reaction replaces one still running and counts from zero. image_speed is zeroed
// because step picks the frame itself.
void AvatarBase::reagir(Reacao r) {
  reacao_ = r;
  t_ = 0;
  image_speed = 0;
}

void AvatarBase::step() {
  if (reacao_ == Reacao::nenhuma) return;
  ++t_;
  double k = 0;
  int pose = kNeutra;
  int length = 0;
  switch (reacao_) {
    case Reacao::vitoria:
      length = kVitoriaFrames;
      // k runs from 0 to 1 twice over the 40 ticks. At tick 10 it is 10 / 20 = 0.5, the sine is 1
      // and dy_ is -26, the top of the first hop; at tick 20 it is back to 0, and tick 30 is the
      // second peak.
      k = std::fmod(double(t_), kVitoriaFrames / 2.0) / (kVitoriaFrames / 2.0);
      dy_ = -kPulo * std::sin(k * M_PI);
      pose = (t_ / 5) % 2 ? kVivaB : kVivaA;
      break;
    case Reacao::derrota:
      length = kDerrotaFrames;
      // The body sinks one pixel per tick, stays 6 pixels down from tick 6 to 44, then rises: tick
      // 45 gives 50 - 45 = 5 and tick 50 gives 0.
      dy_ = t_ < 6 ? t_ : t_ > kDerrotaFrames - 6 ? kDerrotaFrames - t_ : 6;
      pose = kDesanimo;
      break;
    case Reacao::aceno:
      length = kAcenoFrames;
      // The arm changes pose every 6 ticks, so the second pose shows at ticks 6 to 11, 18 to 23
      // and 30 to 35, which makes the three waves.
      pose = (t_ / 6) % 2 ? kAcenoB : kAcenoA;
      break;
    case Reacao::nenhuma:
      break;
  }
  image_index = pose;
  if (t_ >= length) {
    // The finished reaction is remembered before the state is cleared, because the menu check
    // below still needs to know whether it was a wave.
    Reacao done = reacao_;
    reacao_ = Reacao::nenhuma;
    dy_ = 0;
    image_index = kNeutra;
    // On the menu the wave comes back now and then.
    if (done == Reacao::aceno && room() == rooms::menu)
      alarm[obj_personagem::kMenu] = int(irandom_range(150, 300));
  }
}

// Ends an emote on this avatar's side. The body image and scale are restored only if a rocket or
// controller exists, and for the player not on the menu; the remaining effects are removed in
// either case. The opponent's effect objects carry the suffix _adv, so ending one side's ball,
// camera or ki leaves the other's alone.
void AvatarBase::fim_emote() {
  bool adv = lado_adversario();
  const char* rocket = adv ? "obj_taunt_foguete_adv" : "obj_taunt_foguete";
  if ((rt().exists(rocket) || rt().exists("obj_controller")) && (adv || room() != rooms::menu)) {
    rt().destroy_all(rocket);
    rt().destroy_all("obj_controller");
    image_speed = 0;
    image_index = kNeutra;
    // index still holds the body chosen by aplicar, so the image can be rebuilt without reading
    // the record again.
    sprite_index = imagem_corpo(index);
    set_scale(*this, 0.46);
  }
  for (const char* k : {"obj_taunt_bola", "obj_taunt_camera", "obj_ki", "obj_ki_frente"})
    rt().destroy_all(adv ? std::string(k) + "_adv" : std::string(k));
  personagemNeutro(adv ? "filho_adv" : "filho");
}

// --- the player's avatar -----------------------------------------------------------

void obj_personagem::screen_rules() {
  // The steps go from general to specific: a common scale first, then the place for the game mode,
  // then the map and menu rules, which also schedule the reactions.
  Globals& g = G();
  if (in_room({rooms::responder, rooms::responder_offline, rooms::responder_rapido, rooms::jogo,
               rooms::jogo1, rooms::jogo_online, rooms::jokenpo}))
    set_scale(*this, 0.46);
  if (in_room({rooms::responder, rooms::responder_offline})) {
    // The letter rooms' mascot, its buy button and the clock share the right
    // of the screen with the figure: each mode draws it where they leave room.
    struct Lugar {
      const char* modo;
      double scale, dx, dy;
    };
    static const Lugar kLugares[] = {
        {modes::tempo, kEscalaTempo, kDxTempo, kDyTempo},
        {modes::desafios, kEscalaDesafios, kDxDesafios, kDyDesafios},
        {modes::classico, 0.46, kDxClassico, 0},
        {modes::ia, 0.46, kDxIa, 0},
    };
    // A mode missing from the table leaves dx_ and dy0_ as they were. In the timed mode the figure
    // is drawn 138 pixels right of and 36 below the entity's position.
    for (const Lugar& l : kLugares)
      if (g.gModoJogo == l.modo) {
        set_scale(*this, l.scale);
        dx_ = l.dx;
        dy0_ = l.dy;
      }
  }
  if (room() == rooms::mapa) {
    depth = -99;
    set_scale(*this, 0.46);
    if (g.gLevelResultado == 1) alarm[kVitoria] = 15;
    if (g.gLevelResultado == -1) alarm[kDerrota] = 15;
    // Clearing the result makes each win or loss play once; without it, coming back to the map
    // would repeat the reaction.
    g.gLevelResultado = 0;
  }
  if (room() == rooms::menu) alarm[kMenu] = 5;
}

// Rebuilds the player's look from the saved record, after clearing the item lists and reading them
// again. An empty record returns early, so on creation the figure keeps body image 0.
void obj_personagem::load() {
  limparListasPersonagem();
  lerRoupasListas();
  taunt = "";
  index = 0;
  personagemSalvo.clear();
  liberaAnimMenu = 1;
  personagemSalvo = read_saved_record();
  if (personagemSalvo.empty()) return;
  bool menina = G().gPersonagemSexo != "menino";
  G().gCorPersonagem = campo_record(personagemSalvo, layout_record(menina).corpo, kCorpos - 1);
  aplicar(personagemSalvo, menina);
}

// The default body is set before load, which may return without choosing one.
void obj_personagem::create() {
  image_speed = 0;
  sprite_index = imagem_corpo(0);
  screen_rules();
  load();
}

// The delays set in screen_rules end here as reactions. The emote goes through a hook that may be
// unset, in which case nothing happens.
void obj_personagem::alarm_event(int i) {
  switch (i) {
    case kEmote:
      if (avatar_hooks().tocar_emote) avatar_hooks().tocar_emote(*this);
      break;
    case kFimEmote:
      fim_emote();
      break;
    case kVitoria:
      reagir(Reacao::vitoria);
      break;
    case kDerrota:
      reagir(Reacao::derrota);
      break;
    case kMenu:
      reagir(Reacao::aceno);
      break;
    default:
      break;
  }
}

// Touching the figure shows a costume message only in the online room, with a set worn and the
// large taunt box closed. One of two images is picked, ending in _0 or _1.
void obj_personagem::touch_release() {
  Globals& g = G();
  if (room() != rooms::jogo_online || g.gTrajeAtivo.empty() || rt().exists("obj_box_taunt_grande"))
    return;
  std::string msg = "spr_msg_" + g.gTrajeAtivo + "_" + std::to_string(irandom_range(0, 1));
  // Built from save-file text: shown only when such an image exists.
  if (sprite_exists(msg) && avatar_hooks().mostrar_msg_traje) avatar_hooks().mostrar_msg_traje(msg);
}

// Replaces the base rules entirely: no reaction alarm is set here, and gLevelResultado is neither
// read nor cleared.
void obj_personagem_mapa::screen_rules() {
  depth = -99;
  if (in_room({rooms::responder, rooms::mapa})) set_scale(*this, 0.46);
}

// Drops only the emote alarm; the others behave as in the base class.
void obj_personagem_mapa::alarm_event(int i) {
  if (i != kEmote) obj_personagem::alarm_event(i);
}

// --- the opponent -------------------------------------------------------------------

void obj_personagem_adversario::create() {
  Globals& g = G();
  image_speed = 0;
  // The wheel room gives it no scale of its own: it stands at the usual 0.46.
  if (in_room({rooms::responder, rooms::teste_taunt_msg, rooms::responder_offline,
               rooms::responder_rapido, rooms::jokenpo, rooms::jogo_online}))
    set_scale(*this, 0.46);
  taunt = "";
  index = 0;
  personagemSalvo = split_record(g.gPersonagemAdversarioLinha);
  // With an empty record the name stays empty, and the layer code leaves the body out.
  sprite_index = "";
  if (!personagemSalvo.empty()) {
    // The sex is the last field of the opponent's record. The check for an empty record above is
    // needed because size() - 1 has no valid position in an empty list.
    std::string sexo = personagemSalvo.str(personagemSalvo.size() - 1);
    g.gPersonagemSexoAdversario = sexo;
    bool menina = sexo != "menino";
    aplicar(personagemSalvo, menina);
    // Must follow aplicar, which sets index; if the record did not resolve, index is still the 0
    // set above.
    g.gCorPersonagemAdv = index;
  }
  if (room() == rooms::jogo_online) alarm[kDecidirProvocacao] = int(irandom_range(25, 65));
}

// Unlike the player's avatar, this one has no menu wave or emote alarm; instead two alarms pass
// the taunt decision and its display to hooks.
void obj_personagem_adversario::alarm_event(int i) {
  AvatarHooks& h = avatar_hooks();
  switch (i) {
    case kDecidirProvocacao:
      if (h.decidir_provocacao) h.decidir_provocacao(*this);
      break;
    case kMostrarProvocacao:
      if (h.mostrar_provocacao) h.mostrar_provocacao(*this);
      break;
    case kFimEmote:
      fim_emote();
      break;
    case kVitoria:
      reagir(Reacao::vitoria);
      break;
    case kDerrota:
      reagir(Reacao::derrota);
      break;
    default:
      break;
  }
}

// escondido suppresses only the drawing; reactions and alarms go on while the figure is hidden.
void obj_personagem_adversario::draw() {
  if (!escondido) AvatarBase::draw();
}

// --- loading placeholder -------------------------------------------------------------

void obj_personagem_loading::create() {
  sprite_index = "spr_personagem_loading";
  image_speed = 0;
  // On the menu the placeholder is just a picture. wait_ is set only after this return, and
  // destroy_event uses it to tell whether there is anything to undo.
  if (room() == rooms::menu) return;
  wait_ = true;
  for (Entity* e : rt().all("obj_relogio_online"))
    if (auto* c = dynamic_cast<ClockControl*>(e)) c->clock_set_running(false);
  if (room() == rooms::jogo_online)
    for (auto* a : rt().all<obj_personagem_adversario>()) a->escondido = true;
  // The spinner is kept by id, not by pointer, so destroy_event can look it up again and cope if
  // it has already gone.
  if (Entity* s = rt().instance_create(x + 22, y + 80, "obj_loading")) spinner_ = s->id;
  // Only the two ia modes end the wait by a timer, after 20 steps. In other modes something else
  // has to destroy the placeholder.
  if (G().gModoJogo == modes::ia || G().gModoJogo == modes::ia_tempo) alarm[kFim] = 20;
}

void obj_personagem_loading::alarm_event(int i) {
  if (i == kFim) instance_destroy();
}

// Undoes what create did: removes the spinner, shows the opponents again and restarts the clocks.
// In the answer room it also brings in the figure whose turn it is, the player's when
// gJogadorAtivo is 1 and otherwise the opponent's.
void obj_personagem_loading::destroy_event() {
  if (!wait_) return;
  if (Entity* s = rt().instance_find_id(spinner_)) s->instance_destroy();
  if (room() == rooms::jogo_online)
    for (auto* a : rt().all<obj_personagem_adversario>()) a->escondido = false;
  if (room() == rooms::responder) {
    if (G().gJogadorAtivo == 1)
      rt().instance_create<obj_personagem>(1093, 242);
    else
      rt().instance_create<obj_personagem_adversario>(1093, 242);
  }
  for (Entity* e : rt().all("obj_relogio_online"))
    if (auto* c = dynamic_cast<ClockControl*>(e)) {
      c->clock_set_running(true);
      c->clock_next_tick(5);
    }
}

// --- the lobby's shuffling figure ------------------------------------------------------

namespace {
// This array, kDisplayKinds and parts_ share one index, so they must be changed together. The head
// parts have to stay in the first four places, because the depth rule in obj_corpo_display::create
// relies on i < 4.
const Peca kDisplayPecas[7] = {Peca::cabelo, Peca::sobrancelha, Peca::olho,  Peca::boca,
                               Peca::camisa, Peca::calca,       Peca::sapato};
const char* const kDisplayKinds[7] = {"obj_boy_cabelo_display", "obj_sobrancelhas_display",
                                      "obj_boy_olhos_display",  "obj_boy_boca_display",
                                      "obj_boy_camisa_display", "obj_boy_calca_display",
                                      "obj_boy_sapato_display"};
}  // namespace

// Each entry of the catalogue list is itself a split record whose first field is the sprite name.
// The catalogues are ensured first, because the list is read straight afterwards.
void DisplayPart::mostrar(int pos) {
  index = pos;
  catalogos_garantir();
  sprite_index = split_record((G().*catalogo(peca()).lista).str(std::size_t(pos))).str(0);
}

// Nothing is drawn until mostrar has set a name that matches a known image.
void DisplayPart::draw() {
  if (!sprite_index.empty() && sprite_exists(sprite_index)) draw_self();
}

// Each touch moves to the next palette colour and wraps from kCores - 1 to 0. A colour the palette
// cannot supply becomes white.
void obj_boy_calca_display::touch_release() {
  if (room() != rooms::personagem && room() != rooms::personagem_feminino) return;
  indexCor = (indexCor + 1) % kCores;
  image_blend = cor_da_paleta(indexCor).value_or(c_white);
}

void obj_corpo_display::create() {
  image_speed = 0;
  set_scale(*this, 0.46);
  sprite_index = imagem_corpo(0);
  // Each part stands where the boy's layer table puts it.
  for (int i = 0; i < 7; ++i) {
    const Linha& l = linha_da_peca(kDisplayPecas[i]);
    if (Entity* e = rt().instance_create(x + l.dx, y + l.dy, kDisplayKinds[i])) {
      e->image_xscale = e->image_yscale = l.scale;
      // Clothes sit one depth step in front of the body and the head parts two. With a body depth
      // of 0, the shirt gets -1 and the hair -2.
      e->depth = depth - 1 - (i < 4 ? 1 : 0);
      e->image_speed = 0;
      parts_[i] = e->id;
    }
  }
  alarm[kTrocar] = 5;
}

// Draws a new body and a new item for each part. Positions run from 0 to the list size minus 1,
// and a part that no longer exists is skipped.
void obj_corpo_display::sortear() {
  randomize();
  sprite_index = "spr_corpo" + std::to_string(irandom_range(1, 6));
  for (int i = 0; i < 7; ++i)
    if (auto* p = dynamic_cast<DisplayPart*>(rt().instance_find_id(parts_[i])))
      p->mostrar(int(irandom_range(0, tamanhos.of(kDisplayPecas[i]) - 1)));
}

void obj_corpo_display::alarm_event(int i) {
  if (i != kTrocar) return;
  sortear();
  // Setting the alarm again keeps the shuffle going every 20 steps until the entity is destroyed.
  alarm[kTrocar] = 20;
}

// The parts belong to the body and are removed with it; ids whose entity has already gone are
// passed over.
void obj_corpo_display::destroy_event() {
  for (int id : parts_)
    if (Entity* e = rt().instance_find_id(id)) e->instance_destroy();
}

// Entities created by name, such as those in kDisplayKinds, need their kind registered here, so a
// new display part takes an entry in both places.
void register_avatar_entities() {
  Runtime::register_kind<obj_personagem>();
  Runtime::register_kind<obj_personagem_menu>();
  Runtime::register_kind<obj_personagem_mapa>();
  Runtime::register_kind<obj_personagem_adversario>();
  Runtime::register_kind<obj_personagem_loading>();
  Runtime::register_kind<obj_corpo_display>();
  Runtime::register_kind<obj_boy_cabelo_display>();
  Runtime::register_kind<obj_sobrancelhas_display>();
  Runtime::register_kind<obj_boy_olhos_display>();
  Runtime::register_kind<obj_boy_boca_display>();
  Runtime::register_kind<obj_boy_camisa_display>();
  Runtime::register_kind<obj_boy_calca_display>();
  Runtime::register_kind<obj_boy_sapato_display>();
}

}  // namespace velmora
