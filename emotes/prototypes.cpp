// The opponent-only pair obj_body / obj_body_head: a figure that reads the
// opponent's record itself rather than the opponent's avatar, and wears no
// costume set. The body fills the opponent's worn lists from the record;
// a boy's head nods on top of it.
#include "avatar/record.h"
#include "emotes/emotes.h"
#include "emotes/engine.h"
#include "emotes/puppet.h"
#include "platform/sprites.h"
#include "startup/globals.h"

namespace velmora {

namespace {

using puppet::Keyframe;
using puppet::Membro;
using puppet::Pose;

constexpr int kQuadrosCabeca = 16;
// The boy's rows put his clothes 20 pixels right of and below the avatar's.
constexpr double kDesvioMenino = 20;

// The head nods down and back once a loop.
std::vector<Keyframe> aceno() {
  Pose baixo;
  baixo.cabeca_y = 6;
  return {{0, Pose{}}, {0.5, baixo}};
}

// Every row of the head moves with the crown of the painted head, so the
// face stays on it.
double h(double quadro) {
  static const std::vector<Keyframe> t = aceno();
  return puppet::desvio_em(t, quadro, kQuadrosCabeca, puppet::queda_cabeca, true);
}

LinhaEmote linha(SexoLinha sexo, CamadaEmote c, double dx, double dy, double escala = 0.46,
                 int cor = -1, int desvio = -1) {
  LinhaEmote l;
  l.sexo = sexo;
  l.camada = c;
  l.dx = dx;
  l.dy = dy;
  l.escala = escala;
  l.campo_cor = cor;
  l.desvio = desvio;
  return l;
}

// Reads gPersonagemAdversarioLinha into its own record and the opponent's lists.
void ler_registro(ParteEmote& p) {
  Globals& g = G();
  p.registro_proprio = true;
  p.personagemSalvo = split_record(g.gPersonagemAdversarioLinha);
  bool menina = false;
  if (!p.personagemSalvo.empty()) {
    g.gPersonagemSexoAdversario = p.personagemSalvo.str(p.personagemSalvo.size() - 1);
    menina = g.gPersonagemSexoAdversario != "menino";
    if (auto r = resolve_record(p.personagemSalvo, menina, true)) {
      for (int s = 0; s < kSlots; ++s) p.acessorios[s] = r->acessorios[s];
      p.index = r->corpo;
    }
  } else {
    menina = g.gPersonagemSexoAdversario != "menino";
  }
  // Its own strip of the record's sex in the record's skin tone.
  std::string base = menina ? "spr_body_proto_menina" : "spr_body_proto_menino";
  p.sprite_index = variante_de_tom(base + "1", p.index);
}

}  // namespace

void registrar_prototipos() {
  Pose menino;
  menino.raiz_x = menino.raiz_y = kDesvioMenino;
  // The boy's head comes on its own part.
  puppet::registrar_tira("spr_body_proto_menino", Membro::sem_cabeca, {{0, menino}}, 1, false,
                         {10, 130, 160, 240});
  puppet::registrar_tira("spr_body_proto_menina", Membro::inteiro, {{0, Pose{}}}, 1, false,
                         {0, 30, 150, 300});
  puppet::registrar_tira("spr_body_head", Membro::cabeca, aceno(), kQuadrosCabeca, true,
                         {0, 30, 144, 130});

  using C = CamadaEmote;
  const auto B = SexoLinha::menino, M = SexoLinha::menina;
  ParteDef corpo;
  corpo.nome = "obj_body";
  corpo.nome_adv = "obj_body";
  corpo.jogador = false;
  corpo.imagem = "spr_body_proto_menino1";
  corpo.tom = false;  // it picks its own strip from its record
  corpo.on_create = ler_registro;
  corpo.linhas = {
      linha(B, C::proprio, 0, 0),
      linha(B, C::sapato, 59, 293, 0.46, 16),
      linha(B, C::calca, 79, 243, 0.46, 15),
      linha(B, C::camisa, 74, 177, 0.46, 14),
      linha(B, C::meio, 8, -29),
      linha(B, C::mascote, 88, 197),
      linha(M, C::cabelo_tras, -18, 3, 0.38, 16),
      linha(M, C::proprio, 0, 0),
      linha(M, C::calca, 60, 229, 0.48, 18),
      linha(M, C::camisa, 66, 158, 0.46, 17),
      linha(M, C::boca, 77, 124),
      linha(M, C::mascote, 20, 73),
      linha(M, C::cima, 20, 72),
      linha(M, C::cilios, 29, 71),
      linha(M, C::sobrancelha, 34, 64, 0.5),
      linha(M, C::olho, 49, 83, 0.45),
      linha(M, C::sapato, 37, 280, 0.49, 19),
      linha(M, C::cabelo, 13, -13, 0.46, 15),
      linha(M, C::oculos, 20, 71),
      linha(M, C::chapeu, 17, 76),
      linha(M, C::meio, 21, 75),
  };

  ParteDef cabeca;
  cabeca.nome = "obj_body_head";
  cabeca.nome_adv = "obj_body_head";
  cabeca.jogador = false;
  cabeca.imagem = "spr_body_head1";
  cabeca.tom = false;  // the tone of the body's record
  cabeca.parceiro = corpo.nome;
  cabeca.desvios = {h};
  cabeca.on_create = [](ParteEmote& p) {
    // With a girl the body draws the whole figure.
    if (G().gPersonagemSexoAdversario != "menino") p.visible = false;
    if (ParteEmote* c = p.parceiro()) p.sprite_index = variante_de_tom(p.sprite_index, c->index);
  };
  cabeca.linhas = {
      linha(B, C::proprio, 0, 0),
      linha(B, C::boca, 54, 117, 0.46, -1, 0),
      linha(B, C::chapeu, 4, -33, 0.46, -1, 0),
      linha(B, C::cima, 56, 80, 0.46, -1, 0),
      linha(B, C::sobrancelha, 33, 53, 0.46, -1, 0),
      linha(B, C::olho, 40, 64, 0.46, -1, 0),
      linha(B, C::oculos, 20, 64, 0.46, -1, 0),
      linha(B, C::cabelo, -15, -25, 0.46, 13, 0),
  };

  EmoteDef e;
  e.nome = "body";
  e.partes = {{corpo}, {cabeca}};
  // The head over the boy's body, whose clothes stand 20 pixels off.
  e.partes[1].adversario = {kDesvioMenino, kDesvioMenino};
  registrar_emote(std::move(e));
}

}  // namespace velmora
