// The jetpack (the figure hops up on a burst of its jetpack, every layer lifted
// by the same table) and the wave (one arm waving beside the head, the rest of
// the figure standing as the avatar stands).
#include <algorithm>
#include <cmath>

#include "emotes/emotes.h"
#include "emotes/engine.h"
#include "emotes/neutral_rows.h"
#include "emotes/puppet.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

using puppet::Keyframe;
using puppet::Membro;
using puppet::Pose;
using C = CamadaEmote;
using K = CondLinha;
constexpr bool kMenino = false, kMenina = true;

Color rgb(int r, int g, int b) { return make_color_rgb(r, g, b); }

// A strip whose part stands `origem` away from its body is painted that much
// back, so it lands on the body; its box moves with it.
Box caixa_em(Pt origem, Box b = puppet::kCaixa) {
  return {b.x - origem.x, b.y - origem.y, b.w, b.h};
}

// Every row, the own frame included, takes the part's shift 0 with the sign given.
std::vector<LinhaEmote> com_desvio(std::vector<LinhaEmote> v, double sinal) {
  for (LinhaEmote& l : v) {
    l.desvio = 0;
    l.sinal = sinal;
  }
  return v;
}

// --- jetpack ----------------------------------------------------------------------

constexpr int kJetQuadros = 10;
constexpr double kJetVelocidade = 0.45;
constexpr Pt kJetBracos{-25, 73};  // where the arms stand from the body
constexpr double kChao = 318;      // the ground under the standing figure

// The lift of every jetpack row at a (fractional) frame: the burst takes frames 1 to 4.
double lift_jetpack(double f) {
  if (f >= 1 && f <= 2) return 12;
  if (f > 2 && f <= 3) return 30;
  if (f > 3 && f <= 4) return 12;
  return -5;
}

// The lift a picture of image frame k shows: the table over the whole of (k, k + 1).
double lift_do_quadro(int k) { return lift_jetpack(k + 0.5); }

// The strips stand still (the part's own frame is lifted with its rows); the
// page's figure, which has no rows, shows the lift in its pictures.
std::vector<Keyframe> jet_poses(Pt origem, bool com_lift) {
  std::vector<Keyframe> keys;
  for (int k = 0; k < kJetQuadros; ++k) {
    Pose p;
    p.raiz_x = -origem.x;
    p.raiz_y = -origem.y - (com_lift ? lift_do_quadro(k) : 0);
    p.pes_y = 4;  // the shoes' row stands 4 pixels below the avatar's
    p.boca_aberta = std::max(0.0, lift_do_quadro(k)) / 30;  // a grin at the top
    keys.push_back({double(k) / (kJetQuadros - 1), p, puppet::Suave::segura});
  }
  return keys;
}

// How hard the jets burn in an image frame: a spark, the burst, then a hover.
double chama(int k) {
  if (k == 0) return 0.3;
  if (k <= 3) return k == 2 ? 1.0 : 0.85;
  return k % 2 ? 0.5 : 0.4;
}

// The pack on the back: two tanks beside the torso, nozzles at the waist,
// flames under them and smoke on the ground at take-off and landing.
// `chao`: the ground's y in the picture.
void pintar_mochila(Pen& p, const Pose& pose, int k, double chao) {
  const double ox = pose.raiz_x, oy = pose.raiz_y;
  const Color metal = rgb(0xC8, 0xD0, 0xDA), escuro = rgb(0x4A, 0x52, 0x60);
  if (k == 0 || k >= 4) {
    Color fumaca = rgb(0xE8, 0xE8, 0xF0);
    double a = k == 0 ? 0.9 : std::max(0.15, 0.8 - 0.12 * (k - 4));
    double abre = k == 0 ? 0 : (k - 3) * 4;
    for (double cx : {20.0, 120.0})
      for (double s : {-1.0, 1.0})
        p.oval(cx + ox + s * (10 + abre), chao, 13 + abre * 0.5, 8 + abre * 0.2, fumaca, 1.5, a);
  }
  double forca = chama(k);
  for (double cx : {20.0, 120.0}) {
    double x = cx + ox, y = 232 + oy;
    double comp = 24 + 66 * forca, larg = 8 + 5 * forca;
    double tremor = (k % 2 ? 3 : -3) * (cx < 70 ? 1 : -1);
    p.shape({{x - larg, y}, {x + tremor, y + comp}, {x + larg, y}}, pal::orange, 2);
    p.shape({{x - larg * 0.55, y}, {x + tremor * 0.5, y + comp * 0.62}, {x + larg * 0.55, y}},
            pal::gold, 0);
    p.oval(x, y + 3, larg * 0.5, 4, rgb(0xFF, 0xF6, 0xD0), 0);
  }
  p.rrect(22 + ox, 166 + oy, 118 + ox, 180 + oy, 5, escuro);
  for (double cx : {20.0, 120.0}) {
    double x = cx + ox, y = oy;
    p.shape({{x - 9, 220 + y}, {x + 9, 220 + y}, {x + 7, 234 + y}, {x - 7, 234 + y}}, escuro, 2);
    p.rrect(x - 13, 134 + y, x + 13, 224 + y, 12, metal);
    p.rrect(x - 13, 134 + y, x + 13, 152 + y, 9, pal::red);
    p.stroke(x - 12, 198 + y, x + 12, 198 + y, 4, pal::red);
    p.stroke(x - 6, 158 + y, x - 6, 190 + y, 3, c_white, 0.7);
  }
}

// The pack's grips in the hands, a thumb on the red button.
void pintar_manetes(Pen& p, const Pose& pose) {
  puppet::Esqueleto e = puppet::esqueleto(pose);
  for (Pt m : {e.pulso_e, e.pulso_d}) {
    p.rrect(m.x - 5, m.y - 2, m.x + 5, m.y + 18, 3, rgb(0x2E, 0x30, 0x38), 2);
    p.oval(m.x, m.y + 20, 4, 3, pal::red, 1.5);
  }
}

void registrar_jetpack() {
  const Box caixa_corpo = puppet::kCaixa;
  puppet::registrar_tira(
      "spr_body_jetpack", Membro::corpo, jet_poses({0, 0}, false), kJetQuadros, false, caixa_corpo,
      [](Pen& p, const Pose& pose, int k, int) {
        pintar_mochila(p, pose, k, kChao + lift_do_quadro(k));
      },
      [](Pen& p, const Pose& pose, int, int tom) { puppet::pintar(p, pose, Membro::cabeca, tom); });
  puppet::registrar_tira("spr_body_bracos_jetpack", Membro::bracos, jet_poses(kJetBracos, false),
                         kJetQuadros, false, caixa_em(kJetBracos), nullptr,
                         [](Pen& p, const Pose& pose, int, int) { pintar_manetes(p, pose); });
  puppet::registrar_figura(
      "jetpack", jet_poses({0, 0}, true), kJetQuadros, false, puppet::kCaixa,
      [](Pen& p, const Pose& pose, int, int) { pintar_manetes(p, pose); },
      [](Pen& p, const Pose& pose, int k, int) { pintar_mochila(p, pose, k, kChao); });

  // The body draws the face, the legs and the accessories; the arms the shirt and the pet.
  const std::vector<LinhaEmote> corpo_menino = {
      linha_propria(SexoLinha::menino),
      linha_neutra(kMenino, C::boca),
      linha_neutra(kMenino, C::sobrancelha),
      linha_neutra(kMenino, C::olho, K::nao_lotavi),
      linha_neutra(kMenino, C::calca, K::sem_traje),
      desloca(linha_neutra(kMenino, C::sapato, K::sem_traje), 39, 277),
      linha_neutra(kMenino, C::traje, K::com_traje),
      linha_neutra(kMenino, C::cabelo, K::cabelo),
      linha_neutra(kMenino, C::cima),
      desloca(linha_neutra(kMenino, C::oculos), 20, 73),
      linha_neutra(kMenino, C::chapeu),
      linha_neutra(kMenino, C::meio),
  };
  const std::vector<LinhaEmote> corpo_menina = {
      linha_neutra(kMenina, C::cabelo_tras),
      linha_propria(SexoLinha::menina),
      linha_neutra(kMenina, C::sapato, K::sem_traje),
      linha_neutra(kMenina, C::calca, K::sem_traje),
      linha_neutra(kMenina, C::traje, K::com_traje),
      linha_neutra(kMenina, C::boca),
      linha_neutra(kMenina, C::sobrancelha),
      linha_neutra(kMenina, C::cilios, K::nao_lotavi),
      linha_neutra(kMenina, C::olho, K::nao_lotavi),
      linha_neutra(kMenina, C::cabelo, K::cabelo),
      linha_neutra(kMenina, C::cima),
      desloca(linha_neutra(kMenina, C::oculos), 20, 73),
      linha_neutra(kMenina, C::chapeu),
      linha_neutra(kMenina, C::meio),
  };
  // The opponent's copy: the boy's top and glasses right after the eyes; the
  // girl's back hair only under the hair sets, her front hair after the top.
  const std::vector<LinhaEmote> corpo_menino_adv = {
      corpo_menino[0], corpo_menino[1], corpo_menino[2],  corpo_menino[3],
      corpo_menino[8], corpo_menino[9], corpo_menino[4],  corpo_menino[5],
      corpo_menino[6], corpo_menino[7], corpo_menino[10], corpo_menino[11],
  };
  LinhaEmote tras_adv = corpo_menina[0];
  tras_adv.cond = K::cabelo;
  const std::vector<LinhaEmote> corpo_menina_adv = {
      tras_adv,        corpo_menina[1],  corpo_menina[2],  corpo_menina[3],  corpo_menina[4],
      corpo_menina[5], corpo_menina[6],  corpo_menina[7],  corpo_menina[8],  corpo_menina[10],
      corpo_menina[9], corpo_menina[11], corpo_menina[12], corpo_menina[13],
  };
  auto juntar = [](std::vector<LinhaEmote> a, const std::vector<LinhaEmote>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };

  ParteDef corpo;
  corpo.nome = "obj_body_jetpack";
  corpo.imagem = "spr_body_jetpack1";
  corpo.velocidade = kJetVelocidade;
  corpo.desvios = {lift_jetpack};
  corpo.linhas = com_desvio(juntar(corpo_menino, corpo_menina), -1);
  corpo.linhas_adv = com_desvio(juntar(corpo_menino_adv, corpo_menina_adv), -1);

  ParteDef bracos;
  bracos.nome = "obj_body_bracos_jetpack";
  bracos.imagem = "spr_body_bracos_jetpack1";
  bracos.velocidade = kJetVelocidade;
  bracos.parceiro = corpo.nome;
  bracos.desvios = {lift_jetpack};
  bracos.linhas = com_desvio(
      {
          linha_propria(SexoLinha::ambos),
          linha_neutra(kMenino, C::camisa, K::sem_traje, Ancora::corpo),
          linha_neutra(kMenino, C::mascote, K::sempre, Ancora::corpo),
          linha_neutra(kMenina, C::camisa, K::sem_traje, Ancora::corpo),
          desloca(linha_neutra(kMenina, C::mascote, K::sempre, Ancora::corpo), 20, 73),
      },
      -1);

  EmoteDef e;
  e.nome = "jetpack";
  e.chave = "spr_corpo_taunt_jetpack";
  e.partes = {{corpo, {0, 0}, {0, 0}}, {bracos, kJetBracos, kJetBracos}};
  // Six hops, ending as a hop ends.
  e.duracao = int(std::ceil(6 * kJetQuadros / kJetVelocidade));
  registrar_emote(std::move(e));
}

// --- wave ---------------------------------------------------------------------------

constexpr int kTchauQuadros = 8;
constexpr double kTchauVelocidade = 0.4;

// The right arm raised beside the head, the forearm swinging out and in.
std::vector<Keyframe> tchau_poses() {
  Pose fora, dentro;
  fora.braco_d = 148;
  fora.cotovelo_d = -16;
  dentro.braco_d = 154;
  dentro.cotovelo_d = 12;
  for (Pose* p : {&fora, &dentro}) {
    p->mao_aberta_d = 1;
    p->boca_aberta = 0.6;
  }
  return {{0, fora}, {0.5, dentro}};
}

// Two short strokes outside the hand at the outer end of its swing.
void pintar_aceno(Pen& p, const Pose& pose, int k) {
  if (k != 0 && k != 1 && k != kTchauQuadros - 1) return;
  Pt m = puppet::esqueleto(pose).pulso_d;
  for (int i = 0; i < 2; ++i) {
    double x = m.x + 22 + 8 * i, y = m.y - 20 + 10 * i;
    p.path({{x, y - 8}, {x + 4, y}, {x, y + 8}}, 3.5, c_white, 0.9);
  }
}

void registrar_tchau() {
  auto keys = tchau_poses();
  puppet::registrar_tira(
      "spr_body_tchau", Membro::corpo, {{0, Pose{}}}, kTchauQuadros, true, puppet::kCaixa, nullptr,
      [](Pen& p, const Pose& pose, int, int tom) { puppet::pintar(p, pose, Membro::cabeca, tom); });
  puppet::registrar_tira("spr_body_bracos_tchau", Membro::bracos, keys, kTchauQuadros, true,
                         puppet::kCaixa, nullptr,
                         [](Pen& p, const Pose& pose, int k, int) { pintar_aceno(p, pose, k); });
  puppet::registrar_figura("tchau", keys, kTchauQuadros, true, puppet::kCaixa,
                           [](Pen& p, const Pose& pose, int k, int) { pintar_aceno(p, pose, k); });

  // The sleeves follow the waving arm.
  auto manga = quadro_por_tabela(puppet::poses_da_camisa(keys, kTchauQuadros, true));
  auto camisa = [&manga](bool menina, Ancora a) {
    LinhaEmote l = linha_neutra(menina, C::camisa, K::sem_traje, a);
    l.quadro = manga;
    return l;
  };

  ParteDef corpo;
  corpo.nome = "obj_body_tchau";
  corpo.imagem = "spr_body_tchau1";
  corpo.velocidade = kTchauVelocidade;
  corpo.linhas = {
      linha_propria(SexoLinha::menino),
      linha_neutra(kMenino, C::boca),
      linha_neutra(kMenino, C::sobrancelha),
      linha_neutra(kMenino, C::olho, K::nao_lotavi),
      linha_neutra(kMenino, C::calca, K::sem_traje),
      linha_neutra(kMenino, C::sapato, K::sem_traje),
      linha_neutra(kMenino, C::traje, K::com_traje),
      linha_neutra(kMenino, C::cabelo, K::cabelo),
      linha_neutra(kMenino, C::cima),
      linha_neutra(kMenino, C::oculos),
      linha_neutra(kMenino, C::chapeu),
      linha_neutra(kMenino, C::meio),
      linha_neutra(kMenina, C::cabelo_tras),
      linha_propria(SexoLinha::menina),
      linha_neutra(kMenina, C::calca, K::sem_traje),
      camisa(kMenina, Ancora::propria),
      linha_neutra(kMenina, C::sapato, K::sem_traje),
      linha_neutra(kMenina, C::traje, K::com_traje),
      linha_neutra(kMenina, C::boca),
      linha_neutra(kMenina, C::sobrancelha),
      linha_neutra(kMenina, C::cilios, K::nao_lotavi),
      linha_neutra(kMenina, C::olho, K::nao_lotavi),
      linha_neutra(kMenina, C::cabelo, K::cabelo),
      linha_neutra(kMenina, C::cima),
      linha_neutra(kMenina, C::oculos),
      linha_neutra(kMenina, C::chapeu),
      linha_neutra(kMenina, C::meio),
      linha_neutra(kMenina, C::mascote),
  };

  ParteDef bracos;
  bracos.nome = "obj_body_bracos_tchau";
  bracos.imagem = "spr_body_bracos_tchau1";
  bracos.velocidade = kTchauVelocidade;
  bracos.parceiro = corpo.nome;
  bracos.linhas = {
      linha_propria(SexoLinha::ambos),
      camisa(kMenino, Ancora::corpo),
      linha_neutra(kMenino, C::mascote, K::sempre, Ancora::corpo),
      camisa(kMenina, Ancora::corpo),
  };

  EmoteDef e;
  e.nome = "tchau";
  e.chave = "spr_corpo_taunt_tchau";
  // The arms stand on the body itself: their strip is painted in the body's frame.
  e.partes = {{corpo, {0, 0}, {0, 0}}, {bracos, {0, 0}, {0, 0}}};
  e.duracao = int(std::ceil(6 * kTchauQuadros / kTchauVelocidade));  // six waves
  registrar_emote(std::move(e));
}

}  // namespace

void registrar_jetpack_tchau() {
  registrar_jetpack();
  registrar_tchau();
}

}  // namespace velmora
