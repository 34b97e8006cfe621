// Two emotes without parts of their own in the game's design: the fireworks
// show over the avatar, and the roar, a short pose so that a bought emote
// always shows something: claws up, the head pushed forward, the mouth wide.
#include <cmath>
#include <cstring>

#include "avatar/figure_kit.h"
#include "avatar/layers.h"
#include "duel/effects.h"
#include "emotes/emotes.h"
#include "emotes/engine.h"
#include "emotes/props.h"
#include "emotes/puppet.h"
#include "platform/canvas.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

constexpr double kPi = 3.14159265358979;

// --- fireworks ----------------------------------------------------------------------

constexpr int kDuracaoFogos = 150;
constexpr int kQuadrosFiguraFogos = 24;

// The page's picture: a rocket climbs and bursts into two rings of sparks.
void paint_figura_fogos(Canvas& c, int f) {
  // The same box as the puppet's figures: the avatar's frame from (-70, -40).
  auto P = [](double x, double y) { return Pt{x + 70, y + 40}; };
  const Color cores[] = {pal::gold, pal::red, pal::cyan, pal::green,
                         make_color_rgb(0xFF, 0x5C, 0xA8)};
  const double subida = std::min(1.0, f / 9.0);
  if (f < 10) {
    const Pt r = P(70, 300 - 230 * subida);
    c.line(r.x, r.y + 10, r.x, r.y + 40 + 20 * subida, 5, solid(pal::gold, 0.7));
    c.polygon({{r.x - 7, r.y + 12}, {r.x + 7, r.y + 12}, {r.x, r.y - 14}}, solid(pal::stage_dark));
    c.polygon({{r.x - 5, r.y + 10}, {r.x + 5, r.y + 10}, {r.x, r.y - 10}}, solid(pal::red));
  }
  if (f >= 9) {
    const double t = (f - 9) / double(kQuadrosFiguraFogos - 10);
    const double fade = t < 0.6 ? 1 : 1 - (t - 0.6) / 0.4;
    for (int ring = 0; ring < 2; ++ring) {
      const Pt o = ring ? P(10, 160) : P(80, 70);
      const double rr = (ring ? 60 : 95) * std::sqrt(t) + 8;
      const int n = ring ? 8 : 12;
      const double drop = 16 * t * t;
      if (t < 0.35)
        c.circle(o.x, o.y, 30 * (1 - t / 0.35) + 6, solid(c_white, 0.9 * (1 - t / 0.35)));
      for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n + ring * 0.4;
        const Color col = cores[(i + ring) % 5];
        const double x = o.x + std::cos(a) * rr, y = o.y + std::sin(a) * rr + drop;
        const double x0 = o.x + std::cos(a) * rr * 0.55, y0 = o.y + std::sin(a) * rr * 0.55 + drop;
        c.line(x0, y0, x, y, 9, solid(pal::stage_dark, 0.8 * fade));
        c.line(x0, y0, x, y, 5, solid(col, fade));
        c.circle(x, y, 9 - 3 * t, solid(pal::stage_dark, fade));
        c.circle(x, y, 6.5 - 3 * t, solid(col, fade));
      }
    }
  }
}

void registrar_fogos() {
  sprite_register("spr_corpo_taunt_fireworks", 280, 360, kQuadrosFiguraFogos, 70, 40,
                  paint_figura_fogos);
  EmoteDef e;
  e.nome = "fireworks";
  e.chave = "spr_corpo_taunt_fireworks";
  e.adversario = false;
  e.duracao = kDuracaoFogos;
  // The show fills the screen; the rocket stands at the avatar's right foot.
  e.ao_iniciar = [](Lado, double x, double y, double escala) {
    const double k = escala / 0.46;
    rt().instance_create<obj_controller>(0, 0);
    auto* r = rt().instance_create<obj_taunt_foguete>(x + 168 * k, y + 300 * k);
    r->encerrar_em(kDuracaoFogos + 1);
  };
  registrar_emote(std::move(e));
}

// --- roar ---------------------------------------------------------------------------

using puppet::Keyframe;
using puppet::Membro;
using puppet::Pose;

constexpr int kQuadrosRugido = 24;  // 0-3 the claws go up, 4-23 the roar, twice
constexpr int kInicioRugido = 4;    // the loop starts here, the claws staying up
constexpr int kDuracaoRugido = 84;
constexpr int kQuadrosFiguraRugido = 36;

double em(double quadro, int quadros) { return quadro / (quadros - 1); }

// Claws up where the avatar's cheering pose has its hands, so the shirt's
// cheering sleeves (its frame 1) sit on the arms.
Pose garras(double queda, double boca) {
  Pose p;
  p = puppet::com_mao_em(p, false, mao_na_pose(1, false));
  p = puppet::com_mao_em(p, true, mao_na_pose(1, true));
  p.mao_aberta_e = p.mao_aberta_d = 1;
  p.cabeca_y = queda;
  p.boca_aberta = boca;
  return p;
}

// On the way up the hands pass in front of the chest, not out to the sides.
Pose subindo() {
  Pose p;
  p = puppet::com_mao_em(p, false, {30, 150});
  p = puppet::com_mao_em(p, true, {110, 150});
  return p;
}

std::vector<Keyframe> tabela_rugido() {
  const Pose neutra;
  auto q = [](double f) { return em(f, kQuadrosRugido); };
  // clang-format off
  return {
      {q(0), neutra}, {q(1.5), subindo()}, {q(3), garras(-3, 0.2)},
      {q(7), garras(7, 1)}, {q(11), garras(4, 0.75)}, {q(15), garras(8, 1)},
      {q(19), garras(4, 0.75)}, {q(23), garras(-3, 0.2)},
  };
  // clang-format on
}

std::vector<Keyframe> tabela_figura_rugido() {
  const Pose neutra;
  auto q = [](double f) { return em(f, kQuadrosFiguraRugido); };
  // clang-format off
  return {
      {q(0), neutra}, {q(5), neutra}, {q(7), subindo()}, {q(9), garras(-3, 0.2)},
      {q(13), garras(7, 1)}, {q(17), garras(4, 0.75)}, {q(21), garras(8, 1)},
      {q(25), garras(4, 0.75)}, {q(29), garras(7, 1)}, {q(32), subindo()}, {q(35), neutra},
  };
  // clang-format on
}

double queda_rugido(double quadro) {
  static const std::vector<Keyframe> t = tabela_rugido();
  return puppet::desvio_em(t, quadro, kQuadrosRugido, puppet::queda_cabeca);
}

// The wide mouth with its teeth, and the roar's lines beside the head.
void boca_e_rugido(Pen& pen, const Pose& pose, int, int) {
  const Pt h = puppet::esqueleto(pose).cabeca;
  const double abre = std::clamp(pose.boca_aberta, 0.0, 1.0);
  pen.oval(h.x, h.y + 31, 10 + 4 * abre, 3 + 10 * abre, make_color_rgb(0x8A, 0x24, 0x2E), 2.5);
  pen.rrect(h.x - 7 - 3 * abre, h.y + 25 - 2 * abre, h.x + 7 + 3 * abre, h.y + 28 - 2 * abre, 1.5,
            c_white, 0);
  if (abre < 0.6) return;
  const double k = (abre - 0.6) / 0.4;
  for (int lado : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      const double r = 60 + 11 * i;
      std::vector<Pt> arco;
      for (int s = 0; s <= 6; ++s) {
        const double a = (-28 + 56 * s / 6.0) * kPi / 180;
        arco.push_back({h.x + lado * r * std::cos(a), h.y + 18 + r * std::sin(a)});
      }
      pen.path(arco, 4.5, pal::stage_dark, k);
      pen.path(arco, 2.5, c_white, k);
    }
}

CamadaEmote camada_de(const char* nome) {
  static const struct {
    const char* n;
    CamadaEmote c;
  } t[] = {{"corpo", CamadaEmote::proprio},
           {"cabelo", CamadaEmote::cabelo},
           {"cabelo_frente", CamadaEmote::cabelo},
           {"cabelo_tras", CamadaEmote::cabelo_tras},
           {"sobrancelha", CamadaEmote::sobrancelha},
           {"olho", CamadaEmote::olho},
           {"cilios", CamadaEmote::cilios},
           {"boca", CamadaEmote::boca},
           {"camisa", CamadaEmote::camisa},
           {"calca", CamadaEmote::calca},
           {"sapato", CamadaEmote::sapato},
           {"oculos", CamadaEmote::oculos},
           {"chapeu", CamadaEmote::chapeu},
           {"meio", CamadaEmote::meio},
           {"cima", CamadaEmote::cima},
           {"mascote", CamadaEmote::mascote},
           {"traje", CamadaEmote::traje}};
  for (const auto& r : t)
    if (std::strcmp(nome, r.n) == 0) return r.c;
  return CamadaEmote::proprio;
}

CondLinha cond_de(Condicao c) {
  switch (c) {
    case Condicao::olhos:
      return CondLinha::nao_lotavi;
    case Condicao::sem_traje:
      return CondLinha::sem_traje;
    case Condicao::cabelo:
      return CondLinha::cabelo;
    case Condicao::com_traje:
      return CondLinha::com_traje;
    case Condicao::sempre:
      break;
  }
  return CondLinha::sempre;
}

bool do_corpo(CamadaEmote c) {
  switch (c) {
    case CamadaEmote::proprio:
    case CamadaEmote::cabelo_tras:
    case CamadaEmote::calca:
    case CamadaEmote::camisa:
    case CamadaEmote::sapato:
    case CamadaEmote::mascote:
      return true;
    default:
      return false;
  }
}

// The avatar's own rows, at its own offsets (the roar stands where the avatar
// does), split between the body and the head. The head's rows and the back
// hair move with the head; the avatar's mouth gives way to the roaring one.
std::vector<LinhaEmote> linhas_rugido(bool cabeca, Ordem ordem) {
  std::vector<LinhaEmote> out;
  for (bool menina : {false, true}) {
    bool proprio = false;
    for (const Linha& l : linhas(menina, ordem)) {
      const CamadaEmote c = camada_de(l.nome);
      if (c == CamadaEmote::boca) continue;
      if (do_corpo(c) == cabeca && c != CamadaEmote::proprio) continue;
      LinhaEmote e;
      e.sexo = menina ? SexoLinha::menina : SexoLinha::menino;
      e.camada = c;
      e.cond = cond_de(l.cond);
      e.dx = l.dx;
      e.dy = l.dy;
      e.escala = l.scale;
      e.campo_cor = l.campo_cor;
      if (c == CamadaEmote::proprio) {
        if (proprio) continue;
        proprio = true;
      } else if (cabeca || c == CamadaEmote::cabelo_tras) {
        if (c != CamadaEmote::traje) e.desvio = 0;
      }
      // The cheering sleeves while the claws are up.
      if (c == CamadaEmote::camisa)
        e.quadro = [](const ParteEmote& p) { return p.image_index < 3 ? 0.0 : 1.0; };
      out.push_back(e);
    }
  }
  return out;
}

void registrar_rugido() {
  const std::vector<Keyframe> t = tabela_rugido();
  puppet::registrar_tira(
      "spr_body_roar", Membro::corpo, t, kQuadrosRugido, false, {-40, 0, 220, 330}, nullptr,
      [](Pen& pen, const Pose& p, int, int tom) { puppet::pintar(pen, p, Membro::bracos, tom); });
  puppet::registrar_tira("spr_body_head_roar", Membro::cabeca, t, kQuadrosRugido, false,
                         {-30, -40, 200, 180}, nullptr, boca_e_rugido);
  puppet::registrar_figura("roar", tabela_figura_rugido(), kQuadrosFiguraRugido, false,
                           {-40, -40, 220, 360}, [](Pen& pen, const Pose& p, int f, int tom) {
                             if (p.boca_aberta > 0.6) boca_e_rugido(pen, p, f, tom);
                           });

  EmoteDef e;
  e.nome = "roar";
  e.chave = "spr_corpo_taunt_roar";
  e.duracao = kDuracaoRugido;
  auto laco = [](ParteEmote& p) { p.image_index = kInicioRugido; };

  ParteDef corpo;
  corpo.nome = "obj_body_roar";
  corpo.imagem = "spr_body_roar1";
  corpo.desvios = {queda_rugido};
  corpo.linhas = linhas_rugido(false, Ordem::jogador);
  corpo.linhas_adv = linhas_rugido(false, Ordem::adversario);
  corpo.on_end = laco;

  ParteDef cabeca;
  cabeca.nome = "obj_body_head_roar";
  cabeca.imagem = "spr_body_head_roar1";
  cabeca.parceiro = corpo.nome;
  cabeca.desvios = {queda_rugido};
  cabeca.linhas = linhas_rugido(true, Ordem::jogador);
  cabeca.linhas_adv = linhas_rugido(true, Ordem::adversario);
  cabeca.on_end = laco;

  e.partes = {{corpo}, {cabeca}};
  registrar_emote(std::move(e));
}

}  // namespace

void registrar_fireworks_roar() {
  registrar_fogos();
  registrar_rugido();
}

}  // namespace velmora
