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

// The page's picture: two shells half a cycle apart, each a rocket that
// climbs and bursts into a ring of sparks, so that a burst is already in
// full bloom on the tile's first frame and one is in the air at every frame.
void paint_figura_fogos(Canvas& c, int f) {
  // The same box as the puppet's figures: the avatar's frame from (-70, -40).
  auto P = [](double x, double y) { return Pt{x + 70, y + 40}; };
  const Color cores[] = {pal::gold, pal::red, pal::cyan, pal::green,
                         make_color_rgb(0xFF, 0x5C, 0xA8)};
  struct Carga {
    Pt centro;
    double raio;
    int faiscas;
    double fase;  // where in its own cycle the shell is at frame 0
    int cor;
  };
  const Carga cargas[] = {{P(80, 70), 95, 12, 0.45, 0}, {P(10, 160), 62, 8, 0.95, 1}};
  constexpr double kSobe = 0.3;  // the share of a shell's cycle its rocket climbs
  for (const Carga& k : cargas) {
    const double u = std::fmod(double(f) / kQuadrosFiguraFogos + k.fase, 1.0);
    if (u < kSobe) {
      const double subida = u / kSobe;
      const Pt r{k.centro.x, P(0, 300).y + (k.centro.y - P(0, 300).y) * subida};
      c.line(r.x, r.y + 10, r.x, r.y + 40 + 20 * subida, 5, solid(pal::gold, 0.7));
      c.polygon({{r.x - 7, r.y + 12}, {r.x + 7, r.y + 12}, {r.x, r.y - 14}},
                solid(pal::stage_dark));
      c.polygon({{r.x - 5, r.y + 10}, {r.x + 5, r.y + 10}, {r.x, r.y - 10}}, solid(pal::red));
      continue;
    }
    const double t = (u - kSobe) / (1 - kSobe);
    const double fade = t < 0.6 ? 1 : 1 - (t - 0.6) / 0.4;
    const Pt o = k.centro;
    const double rr = k.raio * std::sqrt(t) + 8;
    const double drop = 16 * t * t;
    if (t < 0.35) c.circle(o.x, o.y, 30 * (1 - t / 0.35) + 6, solid(c_white, 0.9 * (1 - t / 0.35)));
    for (int i = 0; i < k.faiscas; ++i) {
      const double a = 2 * kPi * i / k.faiscas + k.cor * 0.4;
      const Color col = cores[(i + k.cor) % 5];
      const double x = o.x + std::cos(a) * rr, y = o.y + std::sin(a) * rr + drop;
      const double x0 = o.x + std::cos(a) * rr * 0.55, y0 = o.y + std::sin(a) * rr * 0.55 + drop;
      c.line(x0, y0, x, y, 9, solid(pal::stage_dark, 0.8 * fade));
      c.line(x0, y0, x, y, 5, solid(col, fade));
      c.circle(x, y, 9 - 3 * t, solid(pal::stage_dark, fade));
      c.circle(x, y, 6.5 - 3 * t, solid(col, fade));
    }
  }
}

void registrar_fogos() {
  puppet::registrar_figura_pintada("spr_corpo_taunt_fireworks", 280, 360, 70, 40,
                                   kQuadrosFiguraFogos, paint_figura_fogos);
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

// A monster's claws: the hands open out beside the shoulders, elbows down,
// well away from the head; the head thrust down and forward into the roar.
Pose garras(double queda, double boca) {
  Pose p;
  p = puppet::com_mao_em(p, false, {0, 158}, {20, 190});
  p = puppet::com_mao_em(p, true, {140, 158}, {120, 190});
  p.mao_aberta_e = p.mao_aberta_d = 1;
  p.cabeca_y = queda;
  p.boca_aberta = boca;
  return p;
}

std::vector<Keyframe> tabela_rugido() {
  const Pose neutra;
  auto q = [](double f) { return em(f, kQuadrosRugido); };
  // clang-format off
  return {
      {q(0), neutra}, {q(3), garras(-3, 0.2)},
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
      {q(0), neutra}, {q(5), neutra}, {q(9), garras(-3, 0.2)},
      {q(13), garras(7, 1)}, {q(17), garras(4, 0.75)}, {q(21), garras(8, 1)},
      {q(25), garras(4, 0.75)}, {q(29), garras(7, 1)}, {q(35), neutra},
  };
  // clang-format on
}

double queda_rugido(double quadro) {
  static const std::vector<Keyframe> t = tabela_rugido();
  return puppet::desvio_em(t, quadro, kQuadrosRugido, puppet::queda_cabeca);
}

// How loud the roar is at a pose: 0 until the mouth is half open, 1 wide open.
double forca_do_rugido(const Pose& pose) {
  return std::clamp((pose.boca_aberta - 0.5) / 0.5, 0.0, 1.0);
}

// The shout's burst behind the head: spikes round its top and sides that
// shudder with the roar (painted before the head, so the head stands in it).
void grito(Pen& pen, const Pose& pose, int f, int) {
  const double k = forca_do_rugido(pose);
  if (k <= 0) return;
  const Pt h = puppet::esqueleto(pose).cabeca;
  std::vector<Pt> pts{{h.x, h.y + 20}};
  constexpr int kPontas = 11;
  for (int i = 0; i <= 2 * kPontas; ++i) {
    const double a = (165 + 210.0 * i / (2 * kPontas)) * kPi / 180;
    const double r = i % 2 ? 56 : 70 + 14 * k + ((i / 2 + f) % 2 ? 5 : -2);
    pts.push_back({h.x + r * std::cos(a), h.y + 4 + r * std::sin(a)});
  }
  pen.shape(pts, make_color_rgb(0xFF, 0xF1, 0x9A), 2.5, 0.55 + 0.4 * k);
}

// The roaring mouth, wide open with its tongue and fangs.
void boca_e_rugido(Pen& pen, const Pose& pose, int, int) {
  const Pt h = puppet::esqueleto(pose).cabeca;
  const double abre = std::clamp(pose.boca_aberta, 0.0, 1.0);
  const double rx = 11 + 5 * abre, ry = 3 + 11 * abre, cy = h.y + 31 + 2 * abre;
  pen.oval(h.x, cy, rx, ry, make_color_rgb(0x7A, 0x1C, 0x26), 2.5);
  if (abre > 0.4)
    pen.oval(h.x, cy + ry * 0.55, rx * 0.55, ry * 0.35, make_color_rgb(0xE8, 0x60, 0x70), 0);
  // Two fangs down from the top of the mouth and two up from its bottom.
  const double dente = 3 + 4 * abre;
  for (int lado : {-1, 1}) {
    const double x = h.x + lado * rx * 0.5;
    pen.shape({{x - 3, cy - ry + 1}, {x + 3, cy - ry + 1}, {x, cy - ry + 1 + dente}}, c_white, 1.2);
    if (abre > 0.4)
      pen.shape({{x - 2.5, cy + ry - 1}, {x + 2.5, cy + ry - 1}, {x, cy + ry - 1 - dente * 0.7}},
                c_white, 1.2);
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
  static const auto mangas =
      quadro_por_tabela(puppet::poses_da_camisa(tabela_rugido(), kQuadrosRugido));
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
      // The shirt's sleeves nearest the arms.
      if (c == CamadaEmote::camisa) e.quadro = mangas;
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
                         {-30, -60, 200, 210}, grito, boca_e_rugido);
  puppet::registrar_figura(
      "roar", tabela_figura_rugido(), kQuadrosFiguraRugido, false, {-40, -60, 220, 380},
      [](Pen& pen, const Pose& p, int f, int tom) {
        if (p.boca_aberta > 0.6) boca_e_rugido(pen, p, f, tom);
      },
      grito);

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
