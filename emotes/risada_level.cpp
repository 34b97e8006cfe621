// Two emotes: risada (a laugh that shakes the head, hands flapping, tears
// and "HA"s flying) and level (gathering power, the aura bursting out at
// frame 13, then standing floating and glowing).
#include <algorithm>
#include <cmath>

#include "emotes/emotes.h"
#include "emotes/engine.h"
#include "emotes/puppet.h"
#include "emotes/rows.h"
#include "platform/runtime.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

using puppet::Keyframe;
using puppet::Membro;
using puppet::Pose;
using C = CamadaEmote;
using namespace emote_rows;
constexpr auto B = SexoLinha::menino, G = SexoLinha::menina;
constexpr auto kSem = CondLinha::sem_traje, kOlhos = CondLinha::nao_lotavi,
               kCabelo = CondLinha::cabelo;
constexpr double kPi = 3.14159265358979323846;

// --- risada ------------------------------------------------------------------------------

constexpr int kRisada = 8;                  // one "HA": the body's strip
constexpr int kRisadaCabeca = 2 * kRisada;  // two of them: the head's, with its tears and words
// The head stands 3 left of and 2 above the body, as on the test screen.
constexpr Pt kCabecaRisada{-3, -2};

// Each "HA" rests for three frames, then throws the head down and back.
double riso(int f) {
  int p = f % kRisada;
  if (p < 2) return 0;
  double s = std::sin(kPi * (p - 2) / (kRisada - 2));
  return s * s;
}

Pose pose_risada(int f) {
  Pose p;
  double k = riso(f);
  p.cabeca_y = 8 * k;
  p.braco_e = p.braco_d = puppet::kBracoNeutro + 10 * k;
  p.cotovelo_e = p.cotovelo_d = 4 + 30 * k;
  p.mao_aberta_e = p.mao_aberta_d = 1;
  // The page's bare figure laughs with its own face.
  p.olhos_fechados = 1;
  p.boca_aberta = 0.35 + 0.65 * k;
  return p;
}
const std::vector<Keyframe>& tabela_risada() {
  static const std::vector<Keyframe> k = por_quadro(kRisadaCabeca, true, pose_risada);
  return k;
}
double t_risada(double f) { return terco(tabela_risada(), f, kRisadaCabeca); }
double q_risada(double f) { return quarto(tabela_risada(), f, kRisadaCabeca); }

// Tears of laughter and the "HA"s, about a head whose centre is at h.
// `perto`: the page's figure, whose picture keeps the words closer in.
void gargalhada(Pen& p, Pt h, int f, bool perto = false) {
  double k = riso(f);
  int p8 = f % kRisada;
  Color agua = make_color_rgb(0x8F, 0xD8, 0xFF);
  // Two tears a side spring from the eyes' corners and arc away, falling.
  for (int lado : {-1, 1})
    for (double fase : {0.0, 0.5}) {
      double s = std::fmod(p8 / double(kRisada) + fase, 1.0);
      double x = h.x + lado * (44 + 44 * s), y = h.y + 2 - 18 * std::sin(kPi * s) + 22 * s * s;
      double a = s < 0.8 ? 0.95 : 0.95 * (1 - s) / 0.2;
      p.shape({{x - lado * 10, y - 4}, {x, y - 5.5}, {x, y + 5.5}}, agua, 1.2, a);
      p.oval(x, y, 5.5, 5.5, agua, 1.5, a);
      p.oval(x - 1.5, y - 2, 1.8, 1.8, c_white, 0, a);
    }
  if (k <= 0.05) return;
  // A "HA" a laugh, on alternate sides, rising and swelling with it.
  bool direita = (f / kRisada) % 2 == 0;
  double lado = direita ? 1 : -1;
  if (perto) {
    p.text(h.x + lado * 52, h.y - 50 - 8 * k, "HA", int(22 + 8 * k), pal::gold);
    return;
  }
  p.text(h.x + lado * 74, h.y - 44 - 10 * k, "HA", int(26 + 12 * k), pal::gold);
  p.text(h.x + lado * 92, h.y - 84 - 6 * k, "HA", int(16 + 8 * k), c_white);
}

void registrar_risada() {
  const auto& keys = tabela_risada();
  puppet::registrar_tira(
      "spr_body_risada", Membro::corpo, por_quadro(kRisada, true, pose_risada), kRisada, true,
      {-32, 110, 204, 212}, nullptr,
      [](Pen& p, const Pose& pose, int, int tom) { puppet::pintar(p, pose, Membro::bracos, tom); });
  // Painted in the head's own frame: it stands at the body + kCabecaRisada.
  puppet::registrar_tira("spr_body_head_risada", Membro::cabeca, keys, kRisadaCabeca, true,
                         {-48, -32, 236, 168}, nullptr,
                         [](Pen& p, const Pose& pose, int f, int tom) {
                           const puppet::Esqueleto e = puppet::esqueleto(pose);
                           // The face turns a little to the right, with the boy's eyes.
                           Color pele = tom_de_pele(tom);
                           p.oval(e.cabeca.x, e.cabeca.y + 19, 6.5, 5.5, pele, 0);
                           p.oval(e.cabeca.x + 4, e.cabeca.y + 19, 5, 4, shade(pele, -0.18), 0);
                           gargalhada(p, e.cabeca, f);
                         });
  puppet::registrar_figura("risada", keys, kRisadaCabeca, true, {-30, -10, 200, 330},
                           [](Pen& p, const Pose& pose, int f, int) {
                             gargalhada(p, puppet::esqueleto(pose).cabeca, f, true);
                           });

  EmoteDef e;
  e.nome = "risada";
  e.chave = "spr_corpo_taunt_risada";
  e.duracao = kRisadaCabeca * 6;

  ParteDef corpo;
  corpo.nome = "obj_body_risada";
  corpo.imagem = "spr_body_risada1";
  // The body draws the clothes only: the costume and the accessories come from the head.
  for (bool adv : {false, true}) {
    std::vector<LinhaEmote> v = {proprio(B), bo(C::calca).se(kSem)};
    // The opponent's shirt comes before its shoes.
    if (adv) {
      v.push_back(bo(C::camisa).se(kSem));
      v.push_back(bo(C::sapato).se(kSem));
    } else {
      v.push_back(bo(C::sapato).se(kSem));
      v.push_back(bo(C::camisa).se(kSem));
    }
    for (LinhaEmote l :
         {LinhaEmote(gi(C::cabelo_tras)), LinhaEmote(proprio(G)), LinhaEmote(gi(C::calca).se(kSem)),
          LinhaEmote(gi(C::camisa).se(kSem)), LinhaEmote(gi(C::sapato).se(kSem))})
      v.push_back(l);
    (adv ? corpo.linhas_adv : corpo.linhas) = v;
  }

  ParteDef cabeca;
  cabeca.nome = "obj_body_head_risada";
  cabeca.imagem = "spr_body_head_risada1";
  cabeca.parceiro = corpo.nome;
  cabeca.desvios = {t_risada, q_risada};
  constexpr int T = 0, Q = 1;
  cabeca.linhas = {
      proprio(B),
      bo(C::boca).em(59, 120).mais(Q),
      bo(C::sobrancelha).em(38, 53).mais(T),
      bo(C::olho).em(45, 64).se(kOlhos).mais(T),
      traje(B, -2, 2).no_corpo(),
      bo(C::cabelo).se(kCabelo).mais(T),
      bo(C::oculos).mais(T),
      bo(C::cima).mais(T),
      bo(C::chapeu).mais(T),
      bo(C::meio).no_corpo(),
      bo(C::mascote).no_corpo(),
      // A girl's face moves by the quarter throughout.
      proprio(G),
      gi(C::boca).no_corpo().mais(Q),
      gi(C::sobrancelha).no_corpo().mais(Q),
      gi(C::cilios).no_corpo().se(kOlhos).mais(Q),
      gi(C::olho).no_corpo().se(kOlhos).mais(Q),
      traje(G, -2, 2).no_corpo(),
      gi(C::cabelo).no_corpo().se(kCabelo).mais(Q),
      gi(C::cima).no_corpo().mais(Q),
      gi(C::oculos).no_corpo().mais(Q),
      gi(C::chapeu).no_corpo().mais(Q),
      gi(C::meio).no_corpo().mais(Q),
      gi(C::mascote).no_corpo(),
  };
  // The opponent's costume has no nudge and covers its glasses and top accessory.
  cabeca.linhas_adv = {
      proprio(B),
      bo(C::boca).mais(Q),
      bo(C::sobrancelha).em(38, 53).mais(T),
      bo(C::olho).em(45, 64).se(kOlhos).mais(T),
      bo(C::oculos).mais(T),
      bo(C::cima).mais(T),
      traje(B, 0, 0).no_corpo(),
      bo(C::cabelo).se(kCabelo).mais(T),
      bo(C::chapeu).mais(T),
      bo(C::meio).no_corpo(),
      bo(C::mascote).no_corpo(),
      proprio(G),
      gi(C::boca).no_corpo().mais(Q),
      gi(C::sobrancelha).no_corpo().mais(Q),
      gi(C::cilios).no_corpo().se(kOlhos).mais(Q),
      gi(C::olho).no_corpo().se(kOlhos).mais(Q),
      gi(C::cima).no_corpo().mais(Q),
      gi(C::oculos).no_corpo().mais(Q),
      traje(G, 0, 0).no_corpo(),
      gi(C::cabelo).no_corpo().se(kCabelo).mais(Q),
      gi(C::chapeu).no_corpo().mais(Q),
      gi(C::meio).no_corpo().mais(Q),
      gi(C::mascote).no_corpo(),
  };

  EmoteDef::Parte pc{cabeca};
  pc.jogador = pc.adversario = kCabecaRisada;
  e.partes = {{corpo}, pc};
  registrar_emote(std::move(e));
}

// --- level -------------------------------------------------------------------------------

constexpr int kLevel = 40;    // body and upper body: the bands name frames up to 38
constexpr double kAura = 13;  // the body's frame that calls up the aura
// The upper body stands 10 above the body, where the boy's face rows, told
// 10 lower than the avatar's, land on the head as the girl's do.
constexpr Pt kTronco{0, -10};

// The shifts by bands of frames, both ends included; any other frame
// (between two bands, too) takes the last row.
double desvio_b(double f) {
  if (f >= 3 && f <= 13) return -5;
  if (f >= 14 && f <= 23) return -7;
  if (f >= 24 && f <= 30) return -8;
  if (f >= 31 && f <= 38) return -4;
  return -7;
}
double desvio_u(double f) {
  if (f >= 3 && f <= 13) return 20;
  if (f >= 14 && f <= 23) return -7;
  if (f >= 24 && f <= 30) return -10;
  if (f >= 31 && f <= 38) return -4;
  return -4;
}

// The figure floats by b; its head stands at u from its place: bowed deep
// while the power gathers (fists clenched at the waist, trembling), thrown
// up when it bursts, then settling into a floating stance.
Pose pose_level(int f) {
  Pose p;
  p.raiz_y = desvio_b(f);
  p.cabeca_y = desvio_u(f) - desvio_b(f);
  double braco = curva({{0, puppet::kBracoNeutro},
                        {3, 40},
                        {13, 40},
                        {15, 48},
                        {23, 44},
                        {25, 56},
                        {30, 54},
                        {33, 30},
                        {39, 24}},
                       f);
  double cot = curva(
      {{0, 0}, {3, -78}, {13, -78}, {15, 6}, {23, 0}, {25, 14}, {30, 10}, {33, -12}, {39, -16}}, f);
  if (f >= 4 && f <= 13) braco += f % 2 ? 2 : -2;  // trembling with the effort
  p.braco_e = p.braco_d = braco;
  p.cotovelo_e = p.cotovelo_d = cot;
  p.pes_y = f >= 14 ? 3 : 0;  // toes pointing down while it floats
  p.boca_aberta = f >= 14 && f <= 30 ? 1 : 0;
  p.olhos_fechados = f >= 3 && f <= 13 ? 1 : 0;
  return p;
}

// Sparks crackling at the fists while the power gathers.
void faiscas(Pen& p, const Pose& pose, int f) {
  if (f < 3 || f > 13) return;
  const puppet::Esqueleto e = puppet::esqueleto(pose);
  Color raio = make_color_rgb(0xFF, 0xF3, 0x80);
  for (Pt m : {e.pulso_e, e.pulso_d}) {
    double side = m.x < 70 ? -1 : 1;
    for (int i = 0; i < 2; ++i) {
      double a = (f * 1.7 + i * 2.1), r = 16 + 4 * i;
      Pt o{m.x + side * r * std::fabs(std::cos(a)), m.y - r * std::fabs(std::sin(a))};
      p.path({{m.x + side * 6, m.y - 4},
              {(m.x + o.x) / 2 + 4, (m.y + o.y) / 2 + 3},
              {(m.x + o.x) / 2 - 3, (m.y + o.y) / 2 - 2},
              o},
             2.5, raio, 0.9);
    }
  }
}

// The aura of the side: its back piece and then its front one, where the body stands.
void chamar_aura(ParteEmote& corpo) {
  bool adv = corpo.lado() == Lado::adversario;
  double k = corpo.escala;
  double x = corpo.x - 130 * k, y = corpo.y - 100 * k;
  int n = 0;
  for (const char* kind : {"obj_ki", "obj_ki_frente"}) {
    std::string nome = adv ? std::string(kind) + "_adv" : std::string(kind);
    Entity* a = rt().instance_create(x, y, nome);
    if (!a) continue;
    a->image_xscale *= k;
    a->image_yscale *= k;
    a->depth = corpo.depth + (n++ == 0 ? 1 : -1);  // behind the figure, then over it
  }
}

void registrar_level() {
  auto keys = por_quadro(kLevel, false, pose_level);
  puppet::registrar_tira("spr_body_next_level", Membro::corpo, keys, kLevel, false,
                         {30, 112, 80, 214});
  auto tronco = por_quadro(kLevel, false, [](int f) {
    Pose p = pose_level(f);
    p.raiz_x -= kTronco.x;
    p.raiz_y -= kTronco.y;
    return p;
  });
  puppet::registrar_tira("spr_body_next_level_bracos", Membro::cabeca, tronco, kLevel, false,
                         {-40, 16, 220, 240}, nullptr,
                         [](Pen& p, const Pose& pose, int f, int tom) {
                           puppet::pintar(p, pose, Membro::bracos, tom);
                           faiscas(p, pose, f);
                         });
  puppet::registrar_figura("level", keys, kLevel, false, {-20, 0, 180, 330},
                           [](Pen& p, const Pose& pose, int f, int) { faiscas(p, pose, f); });

  EmoteDef e;
  e.nome = "level";
  e.chave = "spr_corpo_taunt_level";
  e.duracao = kLevel + 50;

  ParteDef corpo;
  corpo.nome = "obj_body_next_level";
  corpo.imagem = "spr_body_next_level1";
  corpo.fim = FimRegra::parar;
  corpo.desvios = {desvio_b};
  corpo.linhas = {
      proprio(B), bo(C::calca).se(kSem).mais(0), bo(C::camisa).se(kSem).mais(0), gi(C::cabelo_tras),
      proprio(G), gi(C::calca).se(kSem),         gi(C::camisa).se(kSem)};
  // Crossing frame 13, not resting on it: once a play whatever the speed.
  corpo.on_step = [](ParteEmote& p) {
    if (p.chegou(kAura)) chamar_aura(p);
  };

  ParteDef tronco_def;
  tronco_def.nome = "obj_body_next_level_bracos";
  tronco_def.imagem = "spr_body_next_level_bracos1";
  tronco_def.parceiro = corpo.nome;
  tronco_def.fim = FimRegra::parar;
  tronco_def.desvios = {desvio_u};
  constexpr int U = 0;
  for (bool adv : {false, true}) {
    std::vector<LinhaEmote> v = {proprio(B), bo(C::boca).em(54, 132).mais(U),
                                 bo(C::olho).em(40, 74).se(kOlhos).mais(U),
                                 bo(C::sobrancelha).em(33, 63).mais(U)};
    // The costume moves against the face; the opponent's comes after the hair.
    LinhaEmote tr = traje(B, 0, 0).no_corpo().menos(U);
    LinhaEmote cab = bo(C::cabelo).em(-15, -15).se(kCabelo).mais(U);
    if (adv) {
      v.push_back(cab);
      v.push_back(tr);
    } else {
      v.push_back(tr);
      v.push_back(cab);
    }
    for (LinhaEmote l :
         {LinhaEmote(bo(C::cima).mais(U)), LinhaEmote(bo(C::oculos).mais(U)),
          LinhaEmote(bo(C::chapeu).em(4, -16).mais(U)), LinhaEmote(bo(C::meio).no_corpo().mais(U)),
          LinhaEmote(bo(C::mascote).no_corpo().mais(U)), LinhaEmote(proprio(G)),
          LinhaEmote(gi(C::boca).no_corpo().mais(U)),
          LinhaEmote(gi(C::sobrancelha).no_corpo().mais(U)),
          LinhaEmote(gi(C::cilios).no_corpo().se(kOlhos).mais(U)),
          LinhaEmote(gi(C::olho).no_corpo().se(kOlhos).mais(U)),
          LinhaEmote(traje(G, 0, 0).no_corpo().menos(U)),
          LinhaEmote(gi(C::cabelo).no_corpo().se(kCabelo).mais(U)),
          LinhaEmote(gi(C::cima).no_corpo().mais(U)), LinhaEmote(gi(C::oculos).no_corpo().mais(U)),
          LinhaEmote(gi(C::chapeu).no_corpo().mais(U)), LinhaEmote(gi(C::meio).no_corpo().mais(U)),
          LinhaEmote(gi(C::mascote).no_corpo())})
      v.push_back(l);
    (adv ? tronco_def.linhas_adv : tronco_def.linhas) = v;
  }

  EmoteDef::Parte pt{tronco_def};
  pt.jogador = pt.adversario = kTronco;
  e.partes = {{corpo}, pt};
  registrar_emote(std::move(e));
}

}  // namespace

void registrar_risada_level() {
  registrar_risada();
  registrar_level();
}

}  // namespace velmora
