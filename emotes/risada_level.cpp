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

// Each laugh leans the head to the side its "HA" flies out on.
double lado_do_ha(int f) { return (f / kRisada) % 2 == 0 ? 1 : -1; }

Pose pose_risada(int f) {
  Pose p;
  double k = riso(f);
  p.cabeca_y = 8 * k;
  p.cabeca_giro = 8 * k * lado_do_ha(f);
  // The shoulders jump with every "HA".
  p.peito = 3 * k;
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
  double lado = lado_do_ha(f);
  if (perto) {
    p.text(h.x + lado * 52, h.y - 50 - 8 * k, "HA", int(22 + 8 * k), pal::gold);
    return;
  }
  p.text(h.x + lado * 74, h.y - 44 - 10 * k, "HA", int(26 + 12 * k), pal::gold);
  p.text(h.x + lado * 92, h.y - 84 - 6 * k, "HA", int(16 + 8 * k), c_white);
}

// Where the rows put the face on the head: how far right of the head's
// middle, and how far below it the mouth stands with the head at rest. The
// player's boy has his eyes and mouth 5 right and his mouth 3 lower than the
// opponent's, the girl's stand 3 right on both sides: each side's picture
// sits between its boy and its girl.
struct Rosto {
  double dx, boca;
};
constexpr Rosto kRostoJogador{4, 34.5}, kRostoAdversario{1.5, 33};

// What of a laughing face shows round the avatar's own eyes and mouth, which
// its rows draw over the head: round cheeks pushed up, the creases of eyes
// screwed up with laughing under and beside them, all tilting with the head,
// and the jaw dropped open under the mouth.
void rosto_que_ri(Pen& p, Pt h, const Pose& pose, int tom, Rosto r) {
  const double k = std::clamp(pose.boca_aberta, 0.0, 1.0);
  const double giro = pose.cabeca_giro * kPi / 180, c = std::cos(giro), s = std::sin(giro);
  auto H = [&](double dx, double dy) {
    dx += r.dx;
    return Pt{h.x + dx * c - dy * s, h.y + dx * s + dy * c};
  };
  const Color pele = tom_de_pele(tom), vinco = shade(pele, -0.38);
  const Color rosa = make_color_rgb(0xF2, 0x5C, 0x6E);
  // The jaw, under the avatar's own mouth, whose row draws over the
  // opening's top; that row moves by three quarters of the head's drop.
  const double queda = h.y - puppet::esqueleto(Pose{}).cabeca.y;
  const double bx = h.x + r.dx, by = h.y + r.boca - 0.25 * queda;
  // The chin drops with it, below the head's round, under the mouth.
  p.oval(bx, h.y + 37, 23, 10 + 7 * k, pele, 3);
  p.oval(h.x, h.y, 48.5, 45.5, pele, 0);
  // No wider than the mouth, whose corners hide its own.
  const double rx = 10 + 2 * k, ry = 5 + 11 * k, top = by - 2;
  std::vector<Pt> boca;
  for (int i = 0; i <= 12; ++i) {
    const double a = kPi * i / 12;
    boca.push_back({bx + rx * std::cos(a), top + (ry + 2) * std::sin(a)});
  }
  p.shape(boca, make_color_rgb(0x5A, 0x14, 0x20), 2.2);
  p.oval(bx, top + (ry + 2) * 0.66, rx * 0.55, (ry + 2) * 0.28, make_color_rgb(0xE8, 0x60, 0x70),
         0);
  for (double lado : {-1.0, 1.0}) {
    // The cheek, rounder and higher as the laugh peaks, with its shine.
    Pt b = H(lado * 31, 22 - 3 * k);
    p.oval(b.x, b.y, 12 + 2 * k, 8 + 1.5 * k, rosa, 0, 0.55 + 0.3 * k);
    Pt l = H(lado * 27, 19 - 3 * k);
    p.oval(l.x, l.y, 3.5, 2.2, c_white, 0, 0.6);
    // The lower lid lifted by the cheek.
    p.path({H(lado * 9, 17 - 2 * k), H(lado * 17, 14 - 3 * k), H(lado * 25, 17 - 2 * k)}, 2.2,
           vinco);
    // Laugh lines fanning out from the eye's outer corner.
    for (double a : {-0.5, 0.0, 0.5}) {
      Pt o = H(lado * 32, 4 + a * 6), t = H(lado * (40 + 2 * k), 4 + a * 15);
      p.stroke(o.x, o.y, t.x, t.y, 2, vinco);
    }
  }
  // The nose turned up with the laugh.
  Pt n = H(0, 19);
  p.oval(n.x, n.y, 6.5, 5.5, pele, 0);
  Pt n2 = H(0, 18);
  p.oval(n2.x, n2.y, 5, 4, shade(pele, -0.18), 0);
}

void registrar_risada() {
  const auto& keys = tabela_risada();
  puppet::registrar_tira(
      "spr_body_risada", Membro::corpo, por_quadro(kRisada, true, pose_risada), kRisada, true,
      {-32, 110, 204, 212}, nullptr,
      [](Pen& p, const Pose& pose, int, int tom) { puppet::pintar(p, pose, Membro::bracos, tom); });
  // Painted in the head's own frame: it stands at the body + kCabecaRisada.
  // The opponent's face rows stand elsewhere on the head: a picture of its own.
  for (bool adv : {false, true}) {
    const Rosto r = adv ? kRostoAdversario : kRostoJogador;
    puppet::registrar_tira(adv ? "spr_body_head_risada_adv" : "spr_body_head_risada",
                           Membro::cabeca, keys, kRisadaCabeca, true, {-48, -32, 236, 190}, nullptr,
                           [r](Pen& p, const Pose& pose, int f, int tom) {
                             const puppet::Esqueleto e = puppet::esqueleto(pose);
                             rosto_que_ri(p, e.cabeca, pose, tom, r);
                             gargalhada(p, e.cabeca, f);
                           });
  }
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
  cabeca.imagem_adv = "spr_body_head_risada_adv1";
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
