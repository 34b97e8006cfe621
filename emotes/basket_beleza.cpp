// The basket (two bounces of a basketball, a shot, the ball left spinning up
// in the air) and the beleza (a model's pose: a hand on the hip, the other at
// the hair, a sparkle by the face). Both bodies stand as the avatar stands;
// only the arms move.
#include <algorithm>
#include <cmath>

#include "emotes/emotes.h"
#include "emotes/engine.h"
#include "emotes/neutral_rows.h"
#include "emotes/puppet.h"
#include "platform/runtime.h"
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

Pose com_maos(Pose p, Pt esquerda, Pt direita) {
  return puppet::com_mao_em(puppet::com_mao_em(p, false, esquerda), true, direita);
}

// Shifts a table so its strip, drawn at a part standing `origem` from its body, lands on the body.
std::vector<Keyframe> na_origem(std::vector<Keyframe> keys, Pt origem) {
  for (Keyframe& k : keys) {
    k.pose.raiz_x -= origem.x;
    k.pose.raiz_y -= origem.y;
  }
  return keys;
}
Box caixa_em(Pt origem, Box b) { return {b.x - origem.x, b.y - origem.y, b.w, b.h}; }

void pintar_cabeca(Pen& p, const Pose& pose, int, int tom) {
  puppet::pintar(p, pose, Membro::cabeca, tom);
}

// --- basket -------------------------------------------------------------------------

constexpr int kBasketQuadros = 36;
constexpr int kBasketSegura = 120;
constexpr Pt kBolaNoCorpo{-70, -16};  // where the shot leaves the ball, from the body
constexpr double kRaioBola = 24;
// The strips reach out to the ball's flight on the left.
constexpr Box kCaixaBasket{-110, -70, 310, 420};

// The left hand's dribble: up at the hip, down, twice, then the gather and the shot.
constexpr Pt kDribleAlto{18, 200}, kDribleBaixo{16, 214}, kJunta{0, 118};
constexpr int kBatidas[] = {3, 11};  // frames the hand is up with the ball under it
constexpr int kQuique = 8;           // frames of one bounce
constexpr int kJuntaQuadro = 25, kArremesso = 29, kSolta = 34;

std::vector<Keyframe> basket_poses() {
  auto q = [](int k) { return double(k) / (kBasketQuadros - 1); };
  Pose aberta;
  aberta.mao_aberta_e = 1;
  Pose alto = com_maos(aberta, kDribleAlto, {110, 228});
  Pose baixo = com_maos(aberta, kDribleBaixo, {110, 228});
  Pose junta = puppet::com_mao_em(aberta, false, kJunta);
  junta.boca_aberta = 0.3;
  Pose arremesso = aberta;
  arremesso.braco_e = 150;
  arremesso.cotovelo_e = 6;
  arremesso.braco_d = 60;
  arremesso.cotovelo_d = 30;
  Pose vibra = arremesso;
  vibra.braco_e = 156;
  vibra.cotovelo_e = 0;
  vibra.braco_d = 150;
  vibra.cotovelo_d = 8;
  vibra.mao_aberta_d = 1;
  vibra.boca_aberta = 1;
  return {{q(0), Pose{}},
          {q(3), alto},
          {q(7), baixo},
          {q(11), alto},
          {q(15), baixo},
          {q(19), alto},
          {q(kJuntaQuadro), junta},
          {q(kArremesso), arremesso},
          {q(33), vibra},
          {q(35), vibra}};
}

// Where the strip's ball is at a frame (false: not in the strip).
bool bola_do_quadro(const std::vector<Keyframe>& keys, int k, Pt& out) {
  if (k < 2 || k >= kBasketQuadros - 1) return false;
  puppet::Esqueleto e = puppet::esqueleto(puppet::pose_em(keys, k, kBasketQuadros));
  Pt m = e.pulso_e;
  const double chao = 318 - kRaioBola, sob_a_mao = kRaioBola + 4;
  if (k < kBatidas[0]) {
    out = {m.x, m.y + sob_a_mao};
  } else if (k <= kBatidas[1] + kQuique) {
    double u = double((k - kBatidas[0]) % kQuique) / kQuique;
    double topo = m.y + sob_a_mao;
    out = {m.x, chao - (chao - topo) * (2 * u - 1) * (2 * u - 1)};
  } else if (k <= kArremesso - 1) {
    // The ball turns from under the palm to sitting on it.
    double u = std::clamp(double(k - (kBatidas[1] + kQuique)) / 5, 0.0, 1.0);
    out = {m.x - 4 * u, m.y + sob_a_mao - (sob_a_mao * 2 + 4) * u};
  } else {
    // Its flight towards the spot where the ball prop takes over.
    Pose antes = puppet::pose_em(keys, kArremesso - 1, kBasketQuadros);
    Pt m0 = puppet::esqueleto(antes).pulso_e;
    Pt de{m0.x - 4, m0.y - kRaioBola - 4};
    double u = double(k - (kArremesso - 1)) / (kSolta - (kArremesso - 1) + 0.6);
    out = {de.x + (kBolaNoCorpo.x - de.x) * u, de.y + (kBolaNoCorpo.y - de.y) * u};
  }
  return true;
}

void pintar_bola(Pen& p, Pt c, int k) {
  const Color laranja = rgb(0xF2, 0x7A, 0x1A), costura = rgb(0x3A, 0x22, 0x14);
  const double r = kRaioBola;
  p.oval(c.x, c.y, r, r, laranja, 2.5);
  double a = k * 0.7, rx = std::fabs(std::cos(a)) * r;
  p.stroke(c.x - r + 1, c.y, c.x + r - 1, c.y, 2.2, costura);
  p.ring(c.x, c.y, std::max(rx, 1.5), r - 1, 2.2, costura);
  p.oval(c.x - 8, c.y - 9, 6, 4, c_white, 0, 0.45);
}

puppet::Extra bola_na_tira(std::vector<Keyframe> keys, Pt origem) {
  return [keys = std::move(keys), origem](Pen& p, const Pose&, int k, int) {
    Pt c;
    if (bola_do_quadro(keys, k, c)) pintar_bola(p, {c.x - origem.x, c.y - origem.y}, k);
  };
}

void registrar_basket() {
  const auto keys = basket_poses();
  const Pt origem{0, 0};  // the arms stand on the body
  puppet::registrar_tira("spr_body_basket", Membro::corpo, {{0, Pose{}}}, 1, false, puppet::kCaixa,
                         nullptr, pintar_cabeca);
  // The ball is under the hand while it bounces: painted before the arms.
  puppet::registrar_tira("spr_body_bracos_basket", Membro::bracos, na_origem(keys, origem),
                         kBasketQuadros, false, caixa_em(origem, kCaixaBasket),
                         bola_na_tira(keys, origem), nullptr);
  puppet::registrar_figura("basket", keys, kBasketQuadros, false, kCaixaBasket,
                           bola_na_tira(keys, {0, 0}));

  LinhaEmote camisa_menino = linha_neutra(kMenino, C::camisa, K::sem_traje, Ancora::corpo);
  LinhaEmote camisa_menina = linha_neutra(kMenina, C::camisa, K::sem_traje, Ancora::corpo);
  camisa_menino.quadro = camisa_menina.quadro =
      quadro_por_tabela(puppet::poses_da_camisa(keys, kBasketQuadros, false));

  ParteDef corpo;
  corpo.nome = "obj_body_basket";
  corpo.imagem = "spr_body_basket1";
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
      linha_neutra(kMenina, C::oculos),
      linha_neutra(kMenina, C::chapeu),
      linha_neutra(kMenina, C::meio),
      linha_neutra(kMenina, C::mascote),
  };

  ParteDef bracos;
  bracos.nome = "obj_body_bracos_basket";
  bracos.imagem = "spr_body_bracos_basket1";
  bracos.parceiro = corpo.nome;
  bracos.fim = FimRegra::segurar_e_descansar;
  bracos.segurar = kBasketSegura;
  bracos.linhas = {
      linha_propria(SexoLinha::ambos),
      camisa_menino,
      linha_neutra(kMenino, C::meio, K::sempre, Ancora::corpo),
      linha_neutra(kMenino, C::mascote, K::sempre, Ancora::corpo),
      camisa_menina,
  };
  // The shot leaves the ball up in the air beside the body; it goes with the hold.
  bracos.on_end = [](ParteEmote& a) {
    ParteEmote* c = a.parceiro();
    double x = c ? c->x : a.x, y = c ? c->y : a.y;
    rt().instance_create(x + kBolaNoCorpo.x * a.escala, y + kBolaNoCorpo.y * a.escala,
                         nome_do_lado("obj_taunt_bola", a.lado()));
  };
  bracos.on_timer0 = [](ParteEmote& a) {
    for (Entity* b : rt().all(nome_do_lado("obj_taunt_bola", a.lado()))) b->instance_destroy();
  };

  EmoteDef e;
  e.nome = "basket";
  e.chave = "spr_corpo_taunt_basket";
  e.partes = {{corpo, {0, 0}, {0, 0}}, {bracos, origem, origem}};
  // The shot, the ball's hold, then a moment at rest before the avatar comes back.
  e.duracao = kBasketQuadros + kBasketSegura + 20;
  registrar_emote(std::move(e));
}

// --- beleza -------------------------------------------------------------------------

constexpr int kBelezaQuadros = 20;
constexpr int kBelezaSegura = 90;
constexpr Pt kBelezaBracos{-16, 132};  // where the arms stand from the body (the test screen's)
constexpr Pt kQuadrilMao{42, 214};

// A hand on the hip, the other at the cheek.
constexpr Pt kBochecha{114, 118};
Pose pose_beleza() {
  Pose p = com_maos(Pose{}, kQuadrilMao, kBochecha);
  p.mao_aberta_d = 1;
  return p;
}

std::vector<Keyframe> beleza_poses() {
  Pose meio = com_maos(Pose{}, {36, 220}, {128, 172});
  Pose quase = com_maos(Pose{}, kQuadrilMao, {120, 128});
  quase.mao_aberta_d = 1;
  return {{0, Pose{}}, {0.35, meio}, {0.75, quase}, {1, pose_beleza()}};
}

// The sparkles by the hand and the face while the pose holds (in a strip
// painted `origem` back).
void pintar_brilho(Pen& p, double forca, Pt origem = {0, 0}) {
  if (forca <= 0) return;
  auto estrela = [&](double x, double y, double r, Color c) {
    p.star(x - origem.x, y - origem.y, r * forca, c);
  };
  estrela(146, 96, 10, pal::gold);
  estrela(126, 30, 7, c_white);
  estrela(18, 58, 6, pal::gold);
}

void registrar_beleza() {
  const auto keys = beleza_poses();
  puppet::registrar_tira("spr_body_beleza", Membro::corpo, {{0, Pose{}}}, 1, false, puppet::kCaixa,
                         nullptr, pintar_cabeca);
  puppet::registrar_tira(
      "spr_body_bracos_beleza", Membro::bracos, na_origem(keys, kBelezaBracos), kBelezaQuadros,
      false, caixa_em(kBelezaBracos, puppet::kCaixa), nullptr, [](Pen& p, const Pose&, int k, int) {
        pintar_brilho(p, std::clamp((k - (kBelezaQuadros - 4)) / 3.0, 0.0, 1.0), kBelezaBracos);
      });
  // The page's figure strikes the pose, keeps it a while and lets it go.
  constexpr int kFigura = 48;
  puppet::registrar_figura("beleza", {{0, Pose{}}, {0.3, pose_beleza()}, {0.8, pose_beleza()}},
                           kFigura, true, puppet::kCaixa, [](Pen& p, const Pose&, int k, int) {
                             double u = double(k) / kFigura;
                             pintar_brilho(p,
                                           u < 0.3 || u > 0.8 ? 0 : std::min(1.0, (u - 0.3) * 10));
                           });

  // The arms draw the shirt and the costume, so the shirt's sleeves follow them.
  auto manga = quadro_por_tabela(puppet::poses_da_camisa(keys, kBelezaQuadros, false));
  auto camisa = [&manga](bool menina) {
    LinhaEmote l = linha_neutra(menina, C::camisa, K::sem_traje, Ancora::corpo);
    l.quadro = manga;
    return l;
  };

  ParteDef corpo;
  corpo.nome = "obj_body_beleza";
  corpo.imagem = "spr_body_beleza1";
  const std::vector<LinhaEmote> menino = {
      linha_propria(SexoLinha::menino),
      linha_neutra(kMenino, C::boca),
      linha_neutra(kMenino, C::sobrancelha),
      linha_neutra(kMenino, C::olho, K::nao_lotavi),
      linha_neutra(kMenino, C::calca, K::sem_traje),
      linha_neutra(kMenino, C::sapato, K::sem_traje),
      linha_neutra(kMenino, C::cabelo, K::cabelo),
  };
  const std::vector<LinhaEmote> menina_inicio = {
      linha_neutra(kMenina, C::cabelo_tras),
      linha_propria(SexoLinha::menina),
      linha_neutra(kMenina, C::sapato, K::sem_traje),
      linha_neutra(kMenina, C::calca, K::sem_traje),
      linha_neutra(kMenina, C::boca),
  };
  const std::vector<LinhaEmote> menina_fim = {
      linha_neutra(kMenina, C::cabelo, K::cabelo),
      linha_neutra(kMenina, C::cima),
      linha_neutra(kMenina, C::oculos),
      linha_neutra(kMenina, C::chapeu),
      linha_neutra(kMenina, C::meio),
      linha_neutra(kMenina, C::mascote),
  };
  auto montar = [&](std::vector<LinhaEmote> menino_acess, std::vector<LinhaEmote> rosto) {
    std::vector<LinhaEmote> v = menino;
    v.insert(v.end(), menino_acess.begin(), menino_acess.end());
    v.insert(v.end(), menina_inicio.begin(), menina_inicio.end());
    v.insert(v.end(), rosto.begin(), rosto.end());
    v.insert(v.end(), menina_fim.begin(), menina_fim.end());
    return v;
  };
  // The player's boy wears his glasses 4 pixels low, before the top
  // accessory; the player's girl shows her eyes under every set.
  corpo.linhas =
      montar({desloca(linha_neutra(kMenino, C::oculos), 20, 68), linha_neutra(kMenino, C::cima),
              linha_neutra(kMenino, C::chapeu), linha_neutra(kMenino, C::meio)},
             {linha_neutra(kMenina, C::cilios), linha_neutra(kMenina, C::sobrancelha),
              linha_neutra(kMenina, C::olho)});
  corpo.linhas_adv = montar(
      {linha_neutra(kMenino, C::cima), linha_neutra(kMenino, C::oculos),
       linha_neutra(kMenino, C::chapeu), linha_neutra(kMenino, C::meio)},
      {linha_neutra(kMenina, C::sobrancelha), linha_neutra(kMenina, C::cilios, K::nao_lotavi),
       linha_neutra(kMenina, C::olho, K::nao_lotavi)});

  ParteDef bracos;
  bracos.nome = "obj_body_bracos_beleza";
  bracos.imagem = "spr_body_bracos_beleza1";
  bracos.parceiro = corpo.nome;
  bracos.fim = FimRegra::segurar_e_repetir;
  bracos.segurar = kBelezaSegura;
  bracos.linhas = {
      linha_propria(SexoLinha::ambos),
      camisa(kMenino),
      linha_neutra(kMenino, C::traje, K::com_traje, Ancora::corpo),
      linha_neutra(kMenino, C::mascote, K::sempre, Ancora::corpo),
      camisa(kMenina),
      linha_neutra(kMenina, C::traje, K::com_traje, Ancora::corpo),
  };

  EmoteDef e;
  e.nome = "beleza";
  e.chave = "spr_corpo_taunt_beleza";
  e.partes = {{corpo, {0, 0}, {0, 0}}, {bracos, kBelezaBracos, kBelezaBracos}};
  // One pose and its hold; the avatar comes back as the arms let go.
  e.duracao = kBelezaQuadros + kBelezaSegura + 2;
  registrar_emote(std::move(e));
}

}  // namespace

void registrar_basket_beleza() {
  registrar_basket();
  registrar_beleza();
}

}  // namespace velmora
