// The reading emote (an open book held to the chest, a page turned now and
// then) and the juggling emote (three balls in a cascade over the head). Both
// bodies wear the outfit and stand still, so their rows sit on them; the
// juggling arms wear the shirt over themselves.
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
using puppet::Suave;

constexpr double kPi = 3.14159265358979323846;

Pose maos(Pt e, Pt d, double raiz_x = 0) {
  Pose p;
  p.raiz_x = raiz_x;
  p = puppet::com_mao_em(p, false, {e.x + raiz_x, e.y});
  return puppet::com_mao_em(p, true, {d.x + raiz_x, d.y});
}

void pintar_cabeca(Pen& pen, const Pose& pose, int, int tom) {
  puppet::pintar(pen, pose, Membro::cabeca, tom);
}

constexpr Box kCaixaCorpo{-20, 28, 180, 304};
constexpr Box kCaixaFigura{-24, -60, 188, 392};

// --- reading -----------------------------------------------------------------------

// The reader turns a little to the book: the whole figure 3 pixels left.
constexpr double kLendoX = -3;
constexpr int kQuadrosLendo = 24, kSeguraLendo = 45;
constexpr int kQuadrosFiguraLendo = 54;  // a page turned, then read a while
// The book, in the avatar's frame (before the turn to it).
constexpr Pt kLivro{66, 196};
constexpr double kPagina = 40, kAlturaPagina = 50;
// The page turns between these frames.
constexpr int kViraDe = 8, kViraAte = 17;

const Pt kMaoLivroE{24, 208}, kMaoLivroD{108, 208};

double virada(double f) { return puppet::suave((f - kViraDe) / double(kViraAte - kViraDe)); }
// Where the right hand takes the turning page: its free edge, a little
// above the middle.
Pt canto_da_pagina(double u) {
  return {kLivro.x + kPagina * std::cos(kPi * u), kLivro.y - 8 - 10 * std::sin(kPi * u)};
}

std::vector<Keyframe> chaves_lendo(int quadros) {
  const double x = kLendoX;
  auto t = [quadros](int f) { return double(f) / (quadros - 1); };
  Pose parado = maos(kMaoLivroE, kMaoLivroD, x);
  return {{t(0), parado, Suave::segura},
          {t(4), parado},
          {t(kViraDe), maos(kMaoLivroE, canto_da_pagina(0), x)},
          {t(10), maos(kMaoLivroE, canto_da_pagina(virada(10)), x)},
          {t(12), maos(kMaoLivroE, canto_da_pagina(virada(12)), x)},
          {t(16), maos(kMaoLivroE, {102, 200}, x)},
          {t(20), parado, Suave::segura},
          {t(quadros - 1), parado}};
}

// An open book facing the reader's chest, its pages towards us; `u` turns
// the right page over to the left (0: flat, 1: turned).
void livro(Pen& p, double dx, double u) {
  const Color capa = make_color_rgb(0xC6, 0x3B, 0x3B), folha = make_color_rgb(0xFB, 0xF6, 0xE8),
              sombra = make_color_rgb(0xE4, 0xDA, 0xC0), linha = make_color_rgb(0xA8, 0xA0, 0x90);
  const double cx = kLivro.x + dx, cy = kLivro.y, w = kPagina, h = kAlturaPagina / 2;
  p.rrect(cx - w - 5, cy - h - 3, cx + w + 5, cy + h + 6, 4, capa, 2.5);
  for (double l : {-1.0, 1.0}) {
    p.shape({{cx, cy - h + 3},
             {cx + l * w * 0.5, cy - h - 1},
             {cx + l * w, cy - h + 1},
             {cx + l * w, cy + h},
             {cx + l * w * 0.5, cy + h - 2},
             {cx, cy + h + 2}},
            folha, 2);
    for (int i = 0; i < 5; ++i) {
      double y = cy - h + 11 + i * 8;
      p.stroke(cx + l * 7, y, cx + l * (w - 7 - (i == 4 ? 12 : 0)), y, 2.2, linha);
    }
  }
  p.stroke(cx, cy - h + 3, cx, cy + h + 2, 2, sombra);
  if (u <= 0.01 || u >= 0.99) return;
  // The turning page: its free edge swings over the spine, lifted as it goes.
  double ex = cx + w * std::cos(kPi * u), lift = 10 * std::sin(kPi * u);
  Color lado = u < 0.5 ? folha : sombra;
  p.shape({{cx, cy - h + 3}, {ex, cy - h - lift}, {ex, cy + h - lift}, {cx, cy + h + 2}}, lado, 2);
  // Its lines narrow with it as it turns edge-on.
  for (int i = 0; i < 5; ++i) {
    double y = cy - h + 11 + i * 8;
    double x0 = cx + (ex - cx) * 0.18, x1 = cx + (ex - cx) * 0.82;
    p.stroke(x0, y - lift * 0.18, x1, y - lift * 0.82, 2, linha);
  }
}

void pintar_lendo(Pen& p, const Pose& pose, double f, int tom, double dx) {
  livro(p, dx, f <= kViraAte ? virada(f) : 1);
  // The hands hold the book's edges over the cover.
  puppet::Esqueleto e = puppet::esqueleto(pose);
  Color pele = tom_de_pele(tom);
  p.oval(e.pulso_e.x, e.pulso_e.y, 9, 9, pele);
  p.oval(e.pulso_d.x, e.pulso_d.y, 9, 9, pele);
}

std::vector<LinhaEmote> linhas_lendo(bool adversario) {
  const SexoLinha m = SexoLinha::menino, f = SexoLinha::menina;
  using C = CamadaEmote;
  LinhaEmote traje = desloca(linha_neutra(m, C::traje), -4, -2);
  LinhaEmote calca = desloca(linha_neutra(m, C::calca), 56, 223);
  LinhaEmote sapato = desloca(linha_neutra(m, C::sapato), 36, 273);
  LinhaEmote camisa = linha_neutra(m, C::camisa);
  std::vector<LinhaEmote> r = {linha_propria(m), desloca(linha_neutra(m, C::boca), 50, 117),
                               desloca(linha_neutra(m, C::sobrancelha), 31, 53),
                               desloca(linha_neutra(m, C::olho), 38, 64)};
  // The opponent's boy puts his clothes on in another order.
  if (adversario)
    r.insert(r.end(), {calca, camisa, sapato});
  else
    r.insert(r.end(), {calca, sapato, camisa});
  r.insert(r.end(),
           {traje, linha_neutra(m, C::cabelo), linha_neutra(m, C::cima), linha_neutra(m, C::oculos),
            linha_neutra(m, C::chapeu), linha_neutra(m, C::meio), linha_neutra(m, C::mascote)});
  LinhaEmote traje_f = desloca(linha_neutra(f, C::traje), -4, -2);
  r.insert(
      r.end(),
      {linha_neutra(f, C::cabelo_tras), linha_propria(f),
       desloca(linha_neutra(f, C::calca), 58, 229), desloca(linha_neutra(f, C::camisa), 62, 158),
       desloca(linha_neutra(f, C::sapato), 33, 280), traje_f,
       desloca(linha_neutra(f, C::boca), 73, 124), desloca(linha_neutra(f, C::sobrancelha), 30, 64),
       desloca(linha_neutra(f, C::cilios), 25, 71), desloca(linha_neutra(f, C::olho), 45, 83),
       desloca(linha_neutra(f, C::cabelo), 10, -13), desloca(linha_neutra(f, C::cima), 20, 68),
       desloca(linha_neutra(f, C::oculos), 16, 71), desloca(linha_neutra(f, C::chapeu), 13, 76),
       desloca(linha_neutra(f, C::meio), 17, 75), desloca(linha_neutra(f, C::mascote), 16, 73)});
  return r;
}

// When the arms first end they freeze the body on the frame numbered like
// their own last frame; it never plays again during the emote.
void fim_lendo(ParteEmote& bracos) {
  if (ParteEmote* corpo = bracos.parceiro()) {
    corpo->image_index = kQuadrosLendo - 1;
    corpo->image_speed = 0;
  }
}

void registrar_lendo() {
  Pose corpo;
  corpo.raiz_x = kLendoX;
  puppet::registrar_tira("spr_body_lendo", Membro::corpo, {{0, corpo}}, 1, false, kCaixaCorpo,
                         nullptr, pintar_cabeca);
  puppet::registrar_tira(
      "spr_body_bracos_lendo", Membro::bracos, chaves_lendo(kQuadrosLendo), kQuadrosLendo, false,
      {-24, 130, 180, 120}, nullptr,
      [](Pen& p, const Pose& pose, int f, int tom) { pintar_lendo(p, pose, f, tom, kLendoX); });
  // The figure turns a page, then reads on; its frames past the turn hold.
  std::vector<Keyframe> fig = chaves_lendo(kQuadrosLendo);
  for (Keyframe& k : fig) k.t *= double(kQuadrosLendo - 1) / (kQuadrosFiguraLendo - 1);
  fig.push_back({1, fig.back().pose});
  puppet::registrar_figura(
      "lendo", fig, kQuadrosFiguraLendo, false, kCaixaFigura,
      [](Pen& p, const Pose& pose, int f, int tom) { pintar_lendo(p, pose, f, tom, kLendoX); });

  EmoteDef e;
  e.nome = "lendo";
  e.chave = "spr_corpo_taunt_lendo";
  // Two pages turned.
  e.duracao = 2 * (kQuadrosLendo + kSeguraLendo);
  ParteDef body;
  body.nome = "obj_body_lendo";
  body.imagem = "spr_body_lendo1";
  body.linhas = linhas_lendo(false);
  body.linhas_adv = linhas_lendo(true);
  ParteDef bracos;
  bracos.nome = "obj_body_bracos_lendo";
  bracos.imagem = "spr_body_bracos_lendo1";
  bracos.linhas = {linha_propria(SexoLinha::ambos)};
  bracos.parceiro = body.nome;
  bracos.fim = FimRegra::segurar_e_repetir;
  bracos.segurar = kSeguraLendo;
  bracos.on_end = fim_lendo;
  e.partes.push_back({body, {0, 0}, {0, 0}});
  e.partes.push_back({bracos, {0, 0}, {0, 0}});
  registrar_emote(std::move(e));
}

// --- juggling ------------------------------------------------------------------------

// A three-ball cascade: a throw every beat, hands taking turns; each ball
// flies two beats and rests one in a hand, so a ball comes round in six.
constexpr int kBatida = 6, kQuadrosMalabarismo = 6 * kBatida;
constexpr double kAlturaVoo = 165;

// One arm's loop of one throw (two beats), by its angles: the elbow stays
// down by the side and the forearm swings out from the throw, up and inside,
// to the catch, out and low, and back.
void braco_malabarismo(Pose& p, double f, bool direita) {
  double fase = std::fmod(f + (direita ? 0 : kBatida), 2 * kBatida) / (2 * kBatida);
  double a = 2 * kPi * fase;
  double braco = 14 - 6 * std::cos(a), antebraco = 92 + 20 * std::cos(a) + 12 * std::sin(a);
  (direita ? p.braco_d : p.braco_e) = braco;
  (direita ? p.cotovelo_d : p.cotovelo_e) = antebraco - braco;
}

Pose pose_malabarismo(double f) {
  Pose p;
  braco_malabarismo(p, f, false);
  braco_malabarismo(p, f, true);
  return p;
}

// A ball in a hand sits on it.
Pt na_mao(double f, bool direita) {
  puppet::Esqueleto e = puppet::esqueleto(pose_malabarismo(f));
  Pt m = direita ? e.pulso_d : e.pulso_e;
  return {m.x, m.y - 12};
}

// Where ball b is at frame f.
Pt bola_em(double f, int b) {
  double g = std::fmod(f + b * 2 * kBatida, kQuadrosMalabarismo);
  // 0..2 beats: thrown by the right hand to the left; 2..3 in the left hand;
  // 3..5 thrown back; 5..6 in the right hand.
  auto voo = [](Pt a, Pt c, double u) {
    double x = a.x + (c.x - a.x) * puppet::suave(u);
    return Pt{x, a.y + (c.y - a.y) * u - 4 * kAlturaVoo * u * (1 - u)};
  };
  if (g < 2 * kBatida) return voo(na_mao(0, true), na_mao(2 * kBatida, false), g / (2 * kBatida));
  if (g < 3 * kBatida) return na_mao(f, false);
  if (g < 5 * kBatida)
    return voo(na_mao(3 * kBatida, false), na_mao(5 * kBatida, true),
               (g - 3 * kBatida) / (2 * kBatida));
  return na_mao(f, true);
}

std::vector<Keyframe> chaves_malabarismo() {
  std::vector<Keyframe> k;
  for (int f = 0; f < kQuadrosMalabarismo; ++f)
    k.push_back({double(f) / kQuadrosMalabarismo, pose_malabarismo(f), Suave::linear});
  return k;
}

void pintar_bolas(Pen& p, int f) {
  const Color cores[3] = {pal::red, pal::gold, pal::cyan};
  for (int b = 0; b < 3; ++b) {
    Pt c = bola_em(f, b);
    p.oval(c.x, c.y, 10.5, 10.5, cores[b], 2.5);
    p.oval(c.x - 3.5, c.y - 3.5, 3, 2.5, c_white, 0, 0.8);
  }
}

std::vector<LinhaEmote> linhas_malabarismo_corpo() {
  const SexoLinha m = SexoLinha::menino, f = SexoLinha::menina;
  using C = CamadaEmote;
  return {linha_propria(m),
          linha_neutra(m, C::boca),
          linha_neutra(m, C::sobrancelha),
          linha_neutra(m, C::olho),
          linha_neutra(m, C::calca),
          linha_neutra(m, C::sapato),
          linha_neutra(m, C::traje),
          linha_neutra(m, C::cabelo),
          linha_neutra(m, C::cima),
          linha_neutra(m, C::oculos),
          linha_neutra(m, C::chapeu),
          linha_neutra(m, C::meio),
          linha_neutra(f, C::cabelo_tras),
          linha_propria(f),
          linha_neutra(f, C::boca),
          linha_neutra(f, C::sobrancelha),
          linha_neutra(f, C::cilios),
          linha_neutra(f, C::olho),
          linha_neutra(f, C::sapato),
          linha_neutra(f, C::calca),
          linha_neutra(f, C::traje),
          linha_neutra(f, C::cabelo),
          linha_neutra(f, C::cima),
          linha_neutra(f, C::oculos),
          linha_neutra(f, C::chapeu),
          linha_neutra(f, C::meio),
          linha_neutra(f, C::mascote)};
}

std::vector<LinhaEmote> linhas_malabarismo_bracos() {
  const SexoLinha m = SexoLinha::menino, f = SexoLinha::menina;
  using C = CamadaEmote;
  return {linha_propria(SexoLinha::ambos), no_corpo(desloca(linha_neutra(m, C::camisa), 54, 158)),
          no_corpo(linha_neutra(m, C::mascote)),
          no_corpo(desloca(linha_neutra(f, C::camisa), 64, 158))};
}

void registrar_malabarismo() {
  puppet::registrar_tira("spr_body_malabarismo", Membro::corpo, {{0, Pose{}}}, 1, false,
                         kCaixaCorpo, nullptr, pintar_cabeca);
  puppet::registrar_tira("spr_body_bracos_malabarismo", Membro::bracos, chaves_malabarismo(),
                         kQuadrosMalabarismo, true, {-24, -56, 188, 276}, nullptr,
                         [](Pen& p, const Pose&, int f, int) { pintar_bolas(p, f); });
  puppet::registrar_figura("malabarismo", chaves_malabarismo(), kQuadrosMalabarismo, true,
                           kCaixaFigura,
                           [](Pen& p, const Pose&, int f, int) { pintar_bolas(p, f); });

  EmoteDef e;
  e.nome = "malabarismo";
  e.chave = "spr_corpo_taunt_malabarismo";
  e.duracao = 4 * kQuadrosMalabarismo;
  ParteDef body;
  body.nome = "obj_body_malabarismo";
  body.imagem = "spr_body_malabarismo1";
  body.linhas = linhas_malabarismo_corpo();
  ParteDef bracos;
  bracos.nome = "obj_body_bracos_malabarismo";
  bracos.imagem = "spr_body_bracos_malabarismo1";
  bracos.linhas = linhas_malabarismo_bracos();
  bracos.parceiro = body.nome;
  e.partes.push_back({body, {0, 0}, {0, 0}});
  e.partes.push_back({bracos, {0, 0}, {0, 0}});
  registrar_emote(std::move(e));
}

}  // namespace

void registrar_lendo_malabarismo() {
  registrar_lendo();
  registrar_malabarismo();
}

}  // namespace velmora
