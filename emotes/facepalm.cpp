// The facepalm: a hand comes up to cover the face and the head drops under
// it; the arms hold there and the head with them, then both play again.
#include "emotes/emotes.h"
#include "emotes/engine.h"
#include "emotes/puppet.h"

namespace velmora {

namespace {

using puppet::Keyframe;
using puppet::Membro;
using puppet::Pose;
using puppet::Suave;

constexpr int kQuadros = 20;        // head and arms
constexpr int kSegurar = 140;       // the arms' hold on the covered face
constexpr int kQuadrosFigura = 36;  // the page's figure: play, hold, hand back down

double em(double quadro, int quadros) { return quadro / (quadros - 1); }

// The body stands 2 pixels left of the avatar's and with its feet 5 lower,
// where its rows put the trousers, the shirt and the shoes.
Pose base() {
  Pose p;
  p.raiz_x = -2;
  p.pes_y = 5;
  return p;
}

Pose neutra() {
  Pose p = base();
  p.cabeca_x = 2;  // the head stays over the avatar's own
  return p;
}

// The right hand at `mao` with its elbow seen at `cotovelo`, the head down by `queda`.
Pose mao(Pt m, Pt cotovelo, double queda = 0, double aberta = 1) {
  Pose p = neutra();
  p.cabeca_y = queda;
  p = puppet::com_mao_em(p, true, m, cotovelo);
  p.mao_aberta_d = aberta;
  return p;
}

// The hand over the eyes when the head has dropped by `queda`: the elbow
// comes forward and the fingers lie across the brow.
Pose na_cara(double queda) { return mao({74, 102 + queda}, {98, 138 + queda * 0.6}, queda); }

// Frame by frame: a pause, the hand up to the face by frame 10, the head
// dropping 14 after frame 11 and 22 after frame 13 with the hand on it.
std::vector<Keyframe> tabela(int quadros) {
  return {
      {em(0, quadros), neutra()},
      {em(3, quadros), neutra()},
      {em(5, quadros), mao({92, 200}, {104, 192}, 0, 0)},
      {em(7, quadros), mao({94, 164}, {104, 178}), Suave::linear},
      {em(9, quadros), mao({80, 118}, {100, 150})},
      {em(10, quadros), na_cara(0), Suave::segura},
      {em(12, quadros), na_cara(14), Suave::segura},
      {em(14, quadros), na_cara(22), Suave::segura},
      {em(19, quadros), na_cara(22)},
  };
}

// The page's figure plays the same, holds, and lowers the hand again.
std::vector<Keyframe> tabela_figura() {
  std::vector<Keyframe> k;
  for (Keyframe f : tabela(kQuadros)) {
    f.t = f.t * (kQuadros - 1) / (kQuadrosFigura - 1);
    k.push_back(f);
  }
  k.push_back({em(30, kQuadrosFigura), na_cara(22)});
  k.push_back({em(35, kQuadrosFigura), neutra()});
  return k;
}

// The rows' head shift comes from the same table as the painted head.
double queda(double quadro) {
  static const std::vector<Keyframe> t = tabela(kQuadros);
  return puppet::desvio_em(t, quadro, kQuadros, puppet::queda_cabeca);
}

LinhaEmote linha(SexoLinha sexo, CamadaEmote c, double dx, double dy, double escala = 0.46,
                 int cor = -1, CondLinha cond = CondLinha::sempre, Ancora a = Ancora::propria,
                 int desvio = -1) {
  LinhaEmote l;
  l.sexo = sexo;
  l.camada = c;
  l.dx = dx;
  l.dy = dy;
  l.escala = escala;
  l.campo_cor = cor;
  l.cond = cond;
  l.ancora = a;
  l.desvio = desvio;
  return l;
}

std::vector<LinhaEmote> linhas_corpo() {
  using C = CamadaEmote;
  const auto B = SexoLinha::menino, M = SexoLinha::menina;
  const auto S = CondLinha::sem_traje;
  return {
      linha(B, C::proprio, 0, 0),
      linha(B, C::calca, 57, 223, 0.46, 15, S),
      linha(B, C::camisa, 52, 157, 0.46, 14, S),
      linha(B, C::sapato, 37, 278, 0.46, 16, S),
      linha(M, C::cabelo_tras, -18, 3, 0.38, 16),
      linha(M, C::proprio, 0, 0),
      linha(M, C::calca, 58, 229, 0.48, 18, S),
      linha(M, C::camisa, 63, 158, 0.46, 17, S),
      linha(M, C::sapato, 35, 285, 0.49, 19, S),
  };
}

// The head's rows; the opponent's costume stands without the player's (-2, 2).
std::vector<LinhaEmote> linhas_cabeca(bool adv) {
  using C = CamadaEmote;
  const auto B = SexoLinha::menino, M = SexoLinha::menina, A = SexoLinha::ambos;
  const auto sempre = CondLinha::sempre, olhos = CondLinha::nao_lotavi, cab = CondLinha::cabelo;
  const auto own = Ancora::propria, body = Ancora::corpo;
  LinhaEmote traje =
      linha(A, C::traje, adv ? 0 : -2, adv ? 0 : 2, 1, -1, CondLinha::com_traje, body);
  LinhaEmote traje_b = traje, traje_m = traje;
  traje_b.sexo = B;
  traje_m.sexo = M;
  return {
      linha(A, C::proprio, 0, 0),
      linha(B, C::boca, 58, 117, 0.46, -1, sempre, own, 0),
      linha(B, C::sobrancelha, 33, 53, 0.46, -1, sempre, own, 0),
      linha(B, C::olho, 40, 64, 0.46, -1, olhos, own, 0),
      traje_b,
      linha(B, C::cabelo, -15, -25, 0.46, 13, cab, own, 0),
      linha(B, C::cima, 56, 80, 0.46, -1, sempre, own, 0),
      linha(B, C::oculos, 20, 64, 0.46, -1, sempre, own, 0),
      linha(B, C::chapeu, 4, -33, 0.46, -1, sempre, own, 0),
      linha(B, C::meio, 6, -24, 0.46, -1, sempre, body, 0),
      linha(B, C::mascote, 88, 197, 0.46, -1, sempre, body, 0),
      linha(M, C::boca, 77, 124, 0.46, -1, sempre, body, 0),
      linha(M, C::sobrancelha, 34, 64, 0.5, -1, sempre, body, 0),
      linha(M, C::cilios, 29, 71, 0.46, -1, olhos, body, 0),
      linha(M, C::olho, 49, 83, 0.45, -1, olhos, body, 0),
      traje_m,
      linha(M, C::cabelo, 13, -13, 0.46, 15, cab, body, 0),
      linha(M, C::cima, 20, 72, 0.46, -1, sempre, body, 0),
      linha(M, C::oculos, 20, 71, 0.46, -1, sempre, body, 0),
      linha(M, C::mascote, 20, 73, 0.46, -1, sempre, body, 0),
      linha(M, C::chapeu, 17, 76, 0.46, -1, sempre, body, 0),
      linha(M, C::meio, 21, 75, 0.46, -1, sempre, body, 0),
  };
}

}  // namespace

void registrar_facepalm() {
  const std::vector<Keyframe> t = tabela(kQuadros);
  puppet::registrar_tira("spr_body_facepalm", Membro::corpo, t, 1, false, {10, 110, 120, 220});
  puppet::registrar_tira("spr_body_head_facepalm", Membro::cabeca, t, kQuadros, false,
                         {0, 20, 144, 140});
  puppet::registrar_tira("spr_body_bracos_facepalm", Membro::bracos, t, kQuadros, false,
                         {-10, 60, 160, 200});
  puppet::registrar_figura("facepalm", tabela_figura(), kQuadrosFigura, false, {-10, 20, 160, 310});

  EmoteDef e;
  e.nome = "facepalm";
  e.chave = "spr_corpo_taunt_facepalm";
  e.duracao = 100;

  ParteDef corpo;
  corpo.nome = "obj_body_facepalm";
  corpo.imagem = "spr_body_facepalm1";
  corpo.linhas = linhas_corpo();

  ParteDef cabeca;
  cabeca.nome = "obj_body_head_facepalm";
  cabeca.imagem = "spr_body_head_facepalm1";
  cabeca.parceiro = corpo.nome;
  cabeca.desvios = {queda};
  cabeca.linhas = linhas_cabeca(false);
  cabeca.linhas_adv = linhas_cabeca(true);

  ParteDef bracos;
  bracos.nome = "obj_body_bracos_facepalm";
  bracos.imagem = "spr_body_bracos_facepalm1";
  bracos.parceiro = corpo.nome;
  bracos.fim = FimRegra::segurar_e_repetir;
  bracos.segurar = kSegurar;
  bracos.controla = {cabeca.nome};

  e.partes = {{corpo}, {cabeca}, {bracos}};
  registrar_emote(std::move(e));
}

}  // namespace velmora
