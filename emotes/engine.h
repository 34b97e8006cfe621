#pragma once
// The body emotes' engine. An emote is a few parts (a body, then a head or an
// upper body, then arms) that each draw their own animated frame and then the
// avatar's own images over it, row by row, so the moving figure wears the
// outfit. Every emote is data: its parts' rows, shifts, speeds and end rules,
// plus hooks for what a member does beyond them. Each part kind exists for
// both sides from one definition: the opponent's twin (`_adv`) is made here
// and reads the opponent's sources (sex, worn lists, set, record, skin).
#include <functional>
#include <string>
#include <vector>

#include "avatar/record.h"
#include "platform/canvas.h"
#include "platform/ds.h"
#include "platform/entity.h"

namespace velmora {

enum class Lado { jogador, adversario };  // adversario: the `_adv` twins

// Which avatar image a row draws.
enum class CamadaEmote {
  proprio,      // the part's own frame
  cabelo,       // the boy's hair, the girl's front hair
  cabelo_tras,  // the girl's back hair
  sobrancelha,
  olho,
  cilios,
  boca,
  camisa,
  calca,
  sapato,
  oculos,
  chapeu,
  meio,
  cima,
  mascote,
  traje,  // the worn costume set, drawn plainly
};
enum class SexoLinha { menino, menina, ambos };
// The costume condition: no set, a set, not "lotavi", the sets that show the hair.
enum class CondLinha { sempre, sem_traje, com_traje, nao_lotavi, cabelo };
enum class Ancora { propria, corpo };  // corpo: the partner body, read when drawn

class ParteEmote;

struct LinhaEmote {
  SexoLinha sexo = SexoLinha::ambos;
  CamadaEmote camada = CamadaEmote::proprio;
  CondLinha cond = CondLinha::sempre;
  Ancora ancora = Ancora::propria;
  double dx = 0, dy = 0;  // avatar-scale pixels from the anchor
  int desvio = -1;        // which of the part's shifts moves y (the own frame's too); -1: none
  double sinal = 1;       // +1 adds the shift, -1 takes it away
  double escala = 0.46;
  int campo_cor = -1;  // record field of the tint in gCores; -1: the part's own blend
  // Frame of the layer image; empty: the part's frame, except the shirt,
  // which keeps its neutral sleeves (frame 0) so they never flash.
  std::function<double(const ParteEmote&)> quadro;
};

enum class FimRegra {
  repetir,              // loop (the default)
  parar,                // speed 0 on the last frame, for good
  segurar_e_repetir,    // stop on the last frame; timer 0 after n: frame 0, speed 1
  segurar_e_descansar,  // the same, but timer 0 leaves it on frame 0 at speed 0
};

// A layer's row at the avatar's own place (the neutral layout): the offset,
// scale and tint of the avatar renderer's row; the costume at (0, 0), scale 1.
LinhaEmote linha_neutra(bool menina, CamadaEmote c, CondLinha cond = CondLinha::sempre,
                        Ancora a = Ancora::propria);
// The part's own frame, as the row of a sex.
LinhaEmote linha_propria(SexoLinha s);
// A row's frame read from a table by the part's whole frame (a shirt's
// sleeves that follow the arms: puppet::poses_da_camisa).
std::function<double(const ParteEmote&)> quadro_por_tabela(std::vector<int> tabela);

using GanchoParte = std::function<void(ParteEmote&)>;

struct ParteDef {
  std::string nome;                        // player kind, e.g. "obj_body_head_facepalm"
  std::string nome_adv;                    // opponent kind; empty: nome + "_adv"
  bool jogador = true, adversario = true;  // the sides the kind exists for
  // Image at creation. With `tom` it is the first of six skin-tone variants
  // (name ending in "1") and the variant step picks the side's.
  std::string imagem;
  std::string imagem_adv;  // the opponent's, where its rows need another picture; empty: the same
  bool tom = true;
  double velocidade = 1;
  std::vector<LinhaEmote> linhas;
  std::vector<LinhaEmote> linhas_adv;  // the opponent's rows where they differ; empty: the same
  // Shift functions of the current frame; rows name one by index.
  std::vector<std::function<double(double frame)>> desvios;
  FimRegra fim = FimRegra::repetir;
  int segurar = 0;  // frames of a hold
  // Kinds (player names) of the same side stopped on their last frame with
  // this part's end and restarted with it at timer 0 (a head, the body).
  std::vector<std::string> controla;
  // Heads, upper bodies and arms: the body they stand on (player name).
  std::string parceiro;
  // Hooks after the rule's own work.
  GanchoParte on_create, on_end, on_timer0, on_timer1, on_step;
};

struct EmoteDef {
  std::string nome;   // "facepalm", "level", "musculos"
  std::string chave;  // "spr_corpo_taunt_<nome>"; empty where it has none
  struct Parte {
    ParteDef def;
    Pt jogador{0, 0}, adversario{0, 0};  // offset from the avatar's position, avatar scale
  };
  std::vector<Parte> partes;  // in creation order: body, head or upper body, arms
  bool adversario = true;     // whether it plays on the opponent
  int duracao = 150;          // frames before the avatar's timer 1 ends it
  // Runs after the parts are made (props, shows with no parts).
  std::function<void(Lado, double x, double y, double escala)> ao_iniciar;
};

// Registers the emote and its part kinds (both sides); the same name again replaces it.
void registrar_emote(EmoteDef def);
// By name ("facepalm") or by key ("spr_corpo_taunt_facepalm"); nullptr when unknown.
const EmoteDef* emote_def(const std::string& nome);
const std::vector<std::string>& emotes_registrados();
// A part kind registered for one side without an emote of its own (prototypes).
void registrar_parte(const ParteDef& def);

// Creates the emote's parts at (x, y), at the avatar's scale (0.46 is the
// size the rows are told in), each at its part offset, or at the given ones.
// false: unknown emote, or none for that side. The side's earlier emote ends
// first, unless `junto` (the test screen lays several out on one side).
bool iniciar_emote(const std::string& nome, Lado lado, double x, double y,
                   const std::vector<Pt>* offsets_por_parte = nullptr, double escala = 0.46,
                   int depth = 0, bool junto = false);
// Removes that side's parts and shows its avatar again.
void encerrar_emote(Lado lado);
// Timer 0 of an avatar: plays the emote named in its `taunt` at its position
// and scale, hides it while the parts play and arms its timer 1 after the
// emote's play time. false when the name is no emote.
bool tocar_emote_no_avatar(Entity& avatar);
// The emote now playing on a side ("" for none).
std::string emote_tocando(Lado lado);

// Frame k reached between two frames of one step, whatever the speed: the
// frame moved past k (or onto it) since the last step, wrapping included.
bool cruzou(double antes, double agora, double k);

// The skin-tone variant step: the image name without its last character and
// with the skin position + 1; an image of that name or, when there is none
// (a damaged skin field), the image it had.
std::string variante_de_tom(const std::string& imagem, double pos_pele);

// The kind name of a player kind on a side.
std::string nome_do_lado(const std::string& nome, Lado lado);

// One part of an emote on the screen.
class ParteEmote : public Entity {
 public:
  static constexpr const char* kKind = "parteEmote";
  ParteEmote(const ParteDef* def, Lado lado, const char* kind);
  const char* kind() const override { return kind_; }
  // A part in the skin tone is also of the family that runs the variant step.
  const char* familia() const;
  bool is_a(std::string_view k) const override {
    return k == kind_ || k == kKind || (familia() && k == familia());
  }
  void add_kinds(std::vector<const char*>& out) const override {
    out.push_back(kind_);
    out.push_back(kKind);
    if (familia()) out.push_back(familia());
  }

  void create() override;
  void step() override;
  void alarm_event(int i) override;
  void animation_end() override;
  void draw() override;

  const ParteDef& def() const { return *def_; }
  Lado lado() const { return lado_; }
  // The partner body of the same side, or nullptr.
  ParteEmote* parceiro() const;
  // Every part of this side whose player name is `nome`.
  std::vector<ParteEmote*> do_lado(const std::string& nome) const;
  double desvio(int i) const;  // shift i at the current frame
  void parar_no_fim();         // last frame, speed 0
  void recomecar();            // frame 0, speed 1
  // Frame k reached since the last step (for on_step hooks).
  bool chegou(double k) const { return cruzou(anterior_, image_index, k); }
  double anterior() const { return anterior_; }

  // The avatar's size relative to the one the rows are told in (1 at 0.46).
  double escala = 1;
  // A prototype's own record and accessory numbers, read instead of the avatar's.
  bool registro_proprio = false;
  bool veste_traje = false;  // with its own record, still the side's worn set (review sheets)
  DsList personagemSalvo;
  int acessorios[kSlots] = {0, 0, 0, 0, 0};
  int index = 0;      // its record's skin position
  std::string emote;  // the emote it belongs to

 private:
  const ParteDef* def_;
  Lado lado_;
  const char* kind_;
  double anterior_ = 0;
  void pedir_adiante() const;  // the strip's next frames to the painter thread
};

// What a side's rows draw from (the test and the contact sheet read it too).
struct FonteEmote {
  bool menina = false;
  bool adv = false;  // the opponent's worn lists
  const DsList* record = nullptr;
  int acessorios[kSlots] = {0, 0, 0, 0, 0};
  std::string traje;  // worn set id ("" when none or not drawable)
  const DsList* traje_lista = nullptr;
};
FonteEmote fonte_emote(const ParteEmote& p);

// The composition root wires the avatar's timers to these.
void register_emote_engine();

}  // namespace velmora
