// Three emotes of strength and talk: musculos (a double-biceps flex, held,
// with the head sunk between the shoulders), forca (dumbbell curls with the
// head straining down) and ligando (a phone at the ear, nodding along).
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

void gota(Pen& p, double x, double y, double s, double alpha) {
  Color agua = make_color_rgb(0x8F, 0xD8, 0xFF);
  p.shape({{x, y - 9 * s}, {x + 5 * s, y}, {x - 5 * s, y}}, agua, 1.2, alpha);
  p.oval(x, y + 1.5 * s, 5 * s, 5 * s, agua, 1.2, alpha);
  p.oval(x - 1.5 * s, y, 1.5 * s, 1.5 * s, c_white, 0, alpha);
}

// --- musculos ----------------------------------------------------------------------------

constexpr int kQuadrosMusculos = 18;  // body and arms alike: the arms stop the body on their last
constexpr int kSegurarMusculos = 90;

// d: the head, and the face with it, sinks 8 between the shoulders after frame 16.
double desvio_musculos(double f) { return f > 16 ? 8 : 0; }

// Frame by frame: the arms swing up into a double biceps, pump twice, then
// the last frame tightens everything with the head sunk.
Pose pose_musculos(int f) {
  Pose p;
  p.pes_y = 1;  // the boy's shoes stand 2 lower, the girl's where they always are
  p.cabeca_y = desvio_musculos(f);
  double braco = curva({{0, puppet::kBracoNeutro}, {2, 40}, {5, 100}, {16, 100}, {17, 106}}, f);
  double cot =
      curva({{0, 0}, {2, 20}, {5, 95}, {8, 70}, {11, 100}, {14, 75}, {16, 100}, {17, 92}}, f);
  p.braco_e = p.braco_d = braco;
  p.cotovelo_e = p.cotovelo_d = cot;
  return p;
}

// How hard the biceps are flexed (0 to 1) at a pose.
double flexao(const Pose& p) { return std::clamp((p.cotovelo_e - 60) / 50, 0.0, 1.0); }

// The biceps: a ball on the upper arm, on the side the forearm folds to,
// growing with the flex.
void biceps(Pen& p, const Pose& pose, int tom) {
  const puppet::Esqueleto e = puppet::esqueleto(pose);
  Color pele = tom_de_pele(tom);
  double k = flexao(pose);
  if (k <= 0.05) return;
  for (bool dir : {false, true}) {
    Pt s = dir ? e.ombro_d : e.ombro_e, c = dir ? e.cotovelo_d : e.cotovelo_e,
       w = dir ? e.pulso_d : e.pulso_e;
    Pt u = unit(s, c);
    Pt n{-u.y, u.x};
    Pt to_w = unit(c, w);
    if (n.x * to_w.x + n.y * to_w.y < 0) n = {-n.x, -n.y};
    double ra = 11 + 4 * k, rb = 7 + 8 * k;
    Pt m{s.x + (c.x - s.x) * 0.7 + n.x * (3 + 5 * k), s.y + (c.y - s.y) * 0.7 + n.y * (3 + 5 * k)};
    p.shape(oval_girado(m, ra, rb, u), pele, 2.5);
    // The arm's own line runs on under the swell.
    p.bar(s.x + (c.x - s.x) * 0.4, s.y + (c.y - s.y) * 0.4, c.x, c.y, 12, pele, 0);
    Pt h{m.x + n.x * rb * 0.4 - u.x * 3, m.y + n.y * rb * 0.4 - u.y * 3};
    p.shape(oval_girado(h, ra * 0.45, rb * 0.25, u), c_white, 0, 0.45 * k);
  }
}

void registrar_musculos() {
  auto keys = por_quadro(kQuadrosMusculos, false, pose_musculos);
  // Legs, torso and head: only the head moves, and only at the crunch.
  puppet::registrar_tira(
      "spr_body_musculos", Membro::corpo, keys, kQuadrosMusculos, false, {4, 30, 132, 296}, nullptr,
      [](Pen& p, const Pose& pose, int, int tom) { puppet::pintar(p, pose, Membro::cabeca, tom); });
  puppet::registrar_tira("spr_body_bracos_musculos", Membro::bracos, keys, kQuadrosMusculos, false,
                         {-30, 90, 200, 156}, nullptr,
                         [](Pen& p, const Pose& pose, int f, int tom) {
                           biceps(p, pose, tom);
                           if (f >= 17) {
                             // The pose at its hardest glints.
                             const puppet::Esqueleto e = puppet::esqueleto(pose);
                             p.star(e.cotovelo_e.x - 4, e.cotovelo_e.y - 30, 7, pal::gold);
                             p.star(e.cotovelo_d.x + 4, e.cotovelo_d.y - 30, 7, pal::gold);
                             p.star(e.cotovelo_e.x + 10, e.cotovelo_e.y - 8, 4, pal::gold);
                             p.star(e.cotovelo_d.x - 10, e.cotovelo_d.y - 8, 4, pal::gold);
                           }
                         });

  auto camisa = [](const ParteEmote& parte) {
    return quadro_camisa(pose_musculos(int(parte.image_index)));
  };

  EmoteDef e;
  e.nome = "musculos";
  e.adversario = false;  // the player's alone
  e.duracao = kQuadrosMusculos + kSegurarMusculos;

  // No row of this emote asks for a set: the saved clothes, eyes and hair
  // are drawn whatever is worn, and never the costume.
  ParteDef corpo;
  corpo.nome = "obj_body_musculos";
  corpo.imagem = "spr_body_musculos1";
  corpo.desvios = {desvio_musculos};
  corpo.linhas = {
      proprio(B),
      bo(C::boca).mais(0),
      bo(C::sobrancelha).mais(0),
      bo(C::olho).mais(0),
      bo(C::cima).mais(0),
      bo(C::oculos).mais(0),
      bo(C::calca),
      bo(C::sapato).em(40, 275),
      bo(C::cabelo).mais(0),
      bo(C::chapeu).mais(0),
      bo(C::meio).mais(0),
      gi(C::cabelo_tras).mais(0),
      proprio(G),
      gi(C::calca),
      gi(C::camisa).mais(0).quadro(camisa),
      gi(C::boca).mais(0),
      gi(C::cilios).mais(0),
      gi(C::sobrancelha).mais(0),
      gi(C::olho).mais(0),
      gi(C::cima).mais(0),
      gi(C::sapato),
      gi(C::cabelo).mais(0),
      gi(C::oculos).mais(0),
      gi(C::chapeu).mais(0),
      gi(C::meio).mais(0),
      gi(C::mascote),
  };

  ParteDef bracos;
  bracos.nome = "obj_body_bracos_musculos";
  bracos.imagem = "spr_body_bracos_musculos1";
  bracos.parceiro = corpo.nome;
  bracos.fim = FimRegra::segurar_e_repetir;
  bracos.segurar = kSegurarMusculos;
  bracos.controla = {corpo.nome};
  bracos.linhas = {
      proprio(B), bo(C::camisa).no_corpo().quadro(camisa), bo(C::mascote).no_corpo(),
      proprio(G), gi(C::camisa).no_corpo().quadro(camisa),
  };

  e.partes = {{corpo}, {bracos}};
  registrar_emote(std::move(e));
}

// --- forca -------------------------------------------------------------------------------

constexpr int kQuadrosForca = 24;  // one curl

// Both dumbbells come up to the shoulders and down again; the head strains
// down while they are up, from frame 3 on.
Pose pose_forca(int f) {
  Pose p;
  double cot = curva({{0, 0}, {3, 0}, {10, 132}, {14, 128}, {21, 0}, {24, 0}}, f);
  // The weights hold the arms a little out from the body.
  double braco = curva({{0, 22}, {3, 22}, {10, 24}, {14, 24}, {21, 22}}, f);
  p.braco_e = p.braco_d = braco;
  p.cotovelo_e = p.cotovelo_d = cot;
  p.cabeca_y = curva({{0, 0}, {3, 0}, {10, 6}, {12, 7.5}, {14, 6.5}, {21, 0}, {24, 0}}, f);
  return p;
}
const std::vector<Keyframe>& tabela_forca() {
  static const std::vector<Keyframe> k = por_quadro(kQuadrosForca, true, pose_forca);
  return k;
}
double t_forca(double f) { return terco(tabela_forca(), f, kQuadrosForca); }

// A plate of a weight: a box turned so its thickness lies along n.
std::vector<Pt> placa(Pt c, Pt n, double meia_espessura, double meia_altura) {
  Pt u{-n.y, n.x};
  auto q = [&](double a, double b) { return Pt{c.x + n.x * a + u.x * b, c.y + n.y * a + u.y * b}; };
  return {q(-meia_espessura, -meia_altura + 2), q(-meia_espessura + 2, -meia_altura),
          q(meia_espessura - 2, -meia_altura),  q(meia_espessura, -meia_altura + 2),
          q(meia_espessura, meia_altura - 2),   q(meia_espessura - 2, meia_altura),
          q(-meia_espessura + 2, meia_altura),  q(-meia_espessura, meia_altura - 2)};
}

// A dumbbell across the fist: a steel handle and two plates on each end.
void halter(Pen& p, Pt cot, Pt mao) {
  Pt u = unit(cot, mao), n{-u.y, u.x};
  Color ferro = make_color_rgb(0x5A, 0x63, 0x78), aco = make_color_rgb(0xD4, 0xDA, 0xE4);
  p.bar(mao.x + n.x * 25, mao.y + n.y * 25, mao.x - n.x * 25, mao.y - n.y * 25, 6, aco, 2);
  for (double lado : {-1.0, 1.0}) {
    Pt grande{mao.x + n.x * 16 * lado, mao.y + n.y * 16 * lado};
    Pt fora{mao.x + n.x * 22.5 * lado, mao.y + n.y * 22.5 * lado};
    p.shape(placa(grande, n, 4.5, 15), ferro, 2.2);
    p.shape(placa(fora, n, 3, 10), ferro, 2.2);
    p.stroke(grande.x - u.x * 10, grande.y - u.y * 10, grande.x - u.x * 3, grande.y - u.y * 3, 2,
             aco, 0.7);
  }
}

void registrar_forca() {
  const auto& keys = tabela_forca();
  puppet::registrar_tira("spr_body_forca", Membro::corpo, keys, kQuadrosForca, true,
                         {-24, 112, 188, 212}, nullptr, [](Pen& p, const Pose& pose, int, int tom) {
                           puppet::pintar(p, pose, Membro::bracos, tom);
                           const puppet::Esqueleto e = puppet::esqueleto(pose);
                           halter(p, e.cotovelo_e, e.pulso_e);
                           halter(p, e.cotovelo_d, e.pulso_d);
                           // The fists again over the handles.
                           Color pele = tom_de_pele(tom);
                           p.oval(e.pulso_e.x, e.pulso_e.y, 8.5, 8.5, pele, 2.2);
                           p.oval(e.pulso_d.x, e.pulso_d.y, 8.5, 8.5, pele, 2.2);
                         });
  puppet::registrar_tira("spr_body_head_forca", Membro::cabeca, keys, kQuadrosForca, true,
                         {-6, 30, 152, 118}, nullptr, [](Pen& p, const Pose& pose, int f, int) {
                           double q = pose.cabeca_y;
                           if (q < 3) return;
                           // Sweat flies off the strain.
                           double a = std::clamp((q - 3) / 3, 0.0, 1.0);
                           double s = std::fmod(f * 2.0, 8);
                           gota(p, 10 - s, 96 + q + s * 0.6, 1, a);
                           gota(p, 131 + s, 86 + q + s * 0.8, 1.1, a);
                         });

  EmoteDef e;
  e.nome = "forca";
  e.duracao = kQuadrosForca * 4;

  ParteDef corpo;
  corpo.nome = "obj_body_forca";
  corpo.imagem = "spr_body_forca1";
  corpo.linhas = {proprio(B),
                  bo(C::calca).se(kSem),
                  bo(C::camisa).se(kSem),
                  bo(C::sapato).se(kSem),
                  gi(C::cabelo_tras).se(kCabelo),
                  proprio(G),
                  gi(C::calca).se(kSem),
                  gi(C::camisa).se(kSem),
                  gi(C::sapato).se(kSem)};
  // The opponent's body draws the costume too, and the back hair under any set.
  corpo.linhas_adv = {proprio(B),
                      bo(C::calca).se(kSem),
                      bo(C::camisa).se(kSem),
                      bo(C::sapato).se(kSem),
                      traje(B, 0, 0),
                      gi(C::cabelo_tras),
                      proprio(G),
                      gi(C::calca).se(kSem),
                      gi(C::camisa).se(kSem),
                      gi(C::sapato).se(kSem),
                      traje(G, 0, 0)};

  ParteDef cabeca;
  cabeca.nome = "obj_body_head_forca";
  cabeca.imagem = "spr_body_head_forca1";
  cabeca.parceiro = corpo.nome;
  cabeca.desvios = {t_forca};
  auto rosto_menino = [](bool adv) {
    std::vector<LinhaEmote> v = {proprio(B), bo(C::boca).mais(0), bo(C::sobrancelha).mais(0),
                                 bo(C::olho).se(kOlhos).mais(0)};
    LinhaEmote tr = traje(B, adv ? 2 : 0, 0).no_corpo();
    LinhaEmote cab = bo(C::cabelo).se(kCabelo).mais(0);
    // The opponent's costume comes over the hair, the player's under it.
    if (adv) {
      v.push_back(cab);
      v.push_back(tr);
    } else {
      v.push_back(tr);
      v.push_back(cab);
    }
    for (LinhaEmote l : {LinhaEmote(bo(C::cima).mais(0)), LinhaEmote(bo(C::oculos).mais(0)),
                         LinhaEmote(bo(C::chapeu).mais(0)), LinhaEmote(bo(C::meio).no_corpo()),
                         LinhaEmote(bo(C::mascote).no_corpo())})
      v.push_back(l);
    return v;
  };
  auto rosto_menina = [](bool adv) {
    std::vector<LinhaEmote> v = {
        proprio(G), gi(C::boca).no_corpo().mais(0), gi(C::sobrancelha).no_corpo().mais(0),
        gi(C::cilios).no_corpo().se(kOlhos).mais(0), gi(C::olho).no_corpo().se(kOlhos).mais(0)};
    LinhaEmote tr = traje(G, adv ? 2 : 0, 0).no_corpo();
    LinhaEmote cab = gi(C::cabelo).no_corpo().se(kCabelo).mais(0);
    if (adv) {
      v.push_back(cab);
      v.push_back(tr);
    } else {
      v.push_back(tr);
      v.push_back(cab);
    }
    for (C c : {C::cima, C::oculos, C::chapeu, C::meio, C::mascote})
      v.push_back(gi(c).no_corpo().mais(0));
    return v;
  };
  for (bool adv : {false, true}) {
    auto& v = adv ? cabeca.linhas_adv : cabeca.linhas;
    v = rosto_menino(adv);
    for (const LinhaEmote& l : rosto_menina(adv)) v.push_back(l);
  }

  e.partes = {{corpo}, {cabeca}};
  registrar_emote(std::move(e));
}

// --- ligando -----------------------------------------------------------------------------

constexpr int kQuadrosLigando = 16;  // one nod, one gesture of the free hand

// Where the phone is held: at the right ear, just outside the head.
constexpr Pt kMaoTelefone{130, 114};

// The right hand keeps the phone at the ear; the left one talks along; the
// head nods from frame 3 on.
Pose pose_ligando(int f) {
  Pose p;
  p.pes_y = 1;  // the boy's shoes stand 2 lower on this body
  p.cabeca_y = curva({{0, 0}, {3, 0}, {8, 4.5}, {13, 0.5}, {16, 0}}, f);
  p.braco_e = curva({{0, 16}, {5, 26}, {10, 20}, {13, 24}, {16, 16}}, f);
  p.cotovelo_e = curva({{0, 8}, {5, 58}, {10, 30}, {13, 50}, {16, 8}}, f);
  p.mao_aberta_e = 1;
  p = puppet::com_mao_em(p, true, {kMaoTelefone.x, kMaoTelefone.y + p.cabeca_y * 0.5});
  return p;
}
const std::vector<Keyframe>& tabela_ligando() {
  static const std::vector<Keyframe> k = por_quadro(kQuadrosLigando, true, pose_ligando);
  return k;
}
double t_ligando(double f) { return terco(tabela_ligando(), f, kQuadrosLigando); }
double q_ligando(double f) { return quarto(tabela_ligando(), f, kQuadrosLigando); }

// The phone in the right hand, its top by the ear.
void telefone(Pen& p, const Pose& pose, int tom) {
  const puppet::Esqueleto e = puppet::esqueleto(pose);
  Pt m = e.pulso_d;
  Color corpo = make_color_rgb(0x2B, 0x2F, 0x3A), tela = make_color_rgb(0x4F, 0xC3, 0xF7);
  p.rrect(m.x - 6, m.y - 44, m.x + 9, m.y + 4, 5, corpo, 2.5);
  p.rrect(m.x - 3, m.y - 39, m.x + 6, m.y - 6, 2, tela, 0);
  p.oval(m.x + 1.5, m.y - 1, 2, 2, make_color_rgb(0x6A, 0x70, 0x80), 0);
  // Fingers round it.
  Color pele = tom_de_pele(tom);
  p.oval(m.x, m.y - 4, 9, 9, pele, 2.2);
  for (int i = 0; i < 3; ++i)
    p.rrect(m.x - 9, m.y - 22 + i * 6, m.x - 2, m.y - 17 + i * 6, 2.5, pele, 1.5);
}

// Waves of the voice at the phone's top, coming and going with the frame.
void ondas(Pen& p, int f) {
  double base = std::fmod(f / double(kQuadrosLigando), 1.0);
  Pt o{kMaoTelefone.x + 12, kMaoTelefone.y - 40};
  for (int i = 0; i < 3; ++i) {
    double k = std::fmod(base + i / 3.0, 1.0);
    double r = 6 + k * 16;
    double a = k < 0.2 ? k / 0.2 : 1 - (k - 0.2) / 0.8;
    std::vector<Pt> arco;
    for (int j = -3; j <= 3; ++j) {
      double ang = j * 0.22;
      arco.push_back({o.x + r * std::cos(ang), o.y + r * std::sin(ang)});
    }
    p.path(arco, 3, pal::cyan, a);
  }
}

void registrar_ligando() {
  const auto& keys = tabela_ligando();
  puppet::registrar_tira("spr_body_ligando", Membro::corpo, keys, kQuadrosLigando, true,
                         {-36, 56, 210, 266}, nullptr,
                         [](Pen& p, const Pose& pose, int f, int tom) {
                           puppet::pintar(p, pose, Membro::bracos, tom);
                           telefone(p, pose, tom);
                           ondas(p, f);
                         });
  puppet::registrar_tira("spr_body_head_ligando", Membro::cabeca, keys, kQuadrosLigando, true,
                         {6, 30, 128, 118}, nullptr, [](Pen& p, const Pose& pose, int, int tom) {
                           // The face looks down at the call: the nose sits lower.
                           const puppet::Esqueleto e = puppet::esqueleto(pose);
                           Color pele = tom_de_pele(tom);
                           p.oval(e.cabeca.x, e.cabeca.y + 19, 6.5, 5.5, pele, 0);
                           p.oval(e.cabeca.x, e.cabeca.y + 26, 5, 4, shade(pele, -0.18), 0);
                         });
  // The opponent's arm with the phone, over its head; it stands at the body + (5, 32).
  puppet::registrar_tira("spr_body_bracos_ligando_adv", Membro::braco_d,
                         por_quadro(kQuadrosLigando, true,
                                    [](int f) {
                                      Pose p = pose_ligando(f);
                                      p.raiz_x -= 5;
                                      p.raiz_y -= 32;
                                      return p;
                                    }),
                         kQuadrosLigando, true, {80, 20, 92, 160}, nullptr,
                         [](Pen& p, const Pose& pose, int, int tom) { telefone(p, pose, tom); });

  auto camisa = [](const ParteEmote& parte) {
    return quadro_camisa(pose_ligando(int(parte.image_index)));
  };

  EmoteDef e;
  e.nome = "ligando";
  e.chave = "spr_corpo_taunt_ligando";
  e.duracao = kQuadrosLigando * 8;

  ParteDef corpo;
  corpo.nome = "obj_body_ligando";
  corpo.imagem = "spr_body_ligando1";
  auto corpo_menino = [&](bool adv) {
    std::vector<LinhaEmote> v = {proprio(B), bo(C::calca).se(kSem)};
    LinhaEmote camisa_b = bo(C::camisa).se(kSem).quadro(camisa);
    LinhaEmote sapato_b = bo(C::sapato).em(41, 275).se(kSem);
    // The opponent's shoes come before its shirt.
    if (adv) {
      v.push_back(sapato_b);
      v.push_back(camisa_b);
    } else {
      v.push_back(camisa_b);
      v.push_back(sapato_b);
    }
    for (LinhaEmote l :
         {LinhaEmote(traje(B, 0, 0)), LinhaEmote(bo(C::meio)), LinhaEmote(bo(C::mascote))})
      v.push_back(l);
    return v;
  };
  std::vector<LinhaEmote> corpo_menina = {gi(C::cabelo_tras),
                                          proprio(G),
                                          gi(C::calca).se(kSem),
                                          gi(C::sapato).se(kSem),
                                          gi(C::camisa).se(kSem).quadro(camisa),
                                          traje(G, 0, 0)};
  corpo.linhas = corpo_menino(false);
  corpo.linhas_adv = corpo_menino(true);
  for (auto* v : {&corpo.linhas, &corpo.linhas_adv})
    v->insert(v->end(), corpo_menina.begin(), corpo_menina.end());

  ParteDef cabeca;
  cabeca.nome = "obj_body_head_ligando";
  cabeca.imagem = "spr_body_head_ligando1";
  cabeca.parceiro = corpo.nome;
  cabeca.desvios = {t_ligando, q_ligando};
  constexpr int T = 0, Q = 1;
  for (bool adv : {false, true}) {
    // The opponent's costume has no nudge and its glasses stand where they always do.
    double nx = adv ? 0 : -2, ny = adv ? 0 : 2;
    Row oculos_b = adv ? bo(C::oculos) : bo(C::oculos).em(20, 73);
    Row oculos_g = adv ? gi(C::oculos) : gi(C::oculos).em(20, 73);
    std::vector<LinhaEmote> v = {
        proprio(B),
        bo(C::boca).em(54, 126).mais(Q),
        bo(C::sobrancelha).em(33, 63).mais(T),
        bo(C::olho).em(40, 74).se(kOlhos).mais(T),
        traje(B, nx, ny).no_corpo(),
        bo(C::cabelo).se(kCabelo).mais(T),
        bo(C::cima).mais(T),
        oculos_b.mais(T),
        bo(C::chapeu).mais(T),
        bo(C::meio).no_corpo().mais(T),
        bo(C::mascote).no_corpo(),
        proprio(G),
        gi(C::boca).em(77, 128).no_corpo().mais(Q),
        gi(C::sobrancelha).no_corpo().mais(T),
        gi(C::cilios).no_corpo().se(kOlhos).mais(T),
        gi(C::olho).no_corpo().se(kOlhos).mais(T),
        traje(G, nx, ny).no_corpo(),
        gi(C::cabelo).no_corpo().se(kCabelo).mais(T),
        gi(C::cima).no_corpo().mais(T),
        oculos_g.no_corpo().mais(T),
        gi(C::chapeu).no_corpo().mais(T),
        gi(C::meio).no_corpo().mais(T),
        gi(C::mascote).no_corpo(),
    };
    (adv ? cabeca.linhas_adv : cabeca.linhas) = v;
  }

  ParteDef bracos;
  bracos.nome = "obj_body_bracos_ligando";
  bracos.jogador = false;  // only the opponent holds its phone over its head
  bracos.imagem = "spr_body_bracos_ligando_adv1";
  bracos.parceiro = corpo.nome;
  bracos.linhas = {proprio(SexoLinha::ambos)};

  EmoteDef::Parte pb{bracos};
  pb.adversario = {5, 32};
  e.partes = {{corpo}, {cabeca}, pb};
  registrar_emote(std::move(e));

  puppet::registrar_figura("ligando", keys, kQuadrosLigando, true, {-10, 30, 180, 290},
                           [](Pen& p, const Pose& pose, int f, int tom) {
                             telefone(p, pose, tom);
                             ondas(p, f);
                           });
}

}  // namespace

void registrar_musculos_forca_ligando() {
  registrar_musculos();
  registrar_forca();
  registrar_ligando();
}

}  // namespace velmora
