// The deal emote (sunglasses tossed up, landing on the face, arms crossed)
// and the photo emote (arms raised to a camera that clicks). The deal body
// wears the whole outfit and stands still so the rows sit on it; the photo
// shows no outfit at all, only its own figure and the camera.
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
using puppet::Suave;

constexpr double kPi = 3.14159265358979323846;

// --- deal ------------------------------------------------------------------------

constexpr int kQuadrosDeal = 36;        // the arms' one play
constexpr int kQuadrosFiguraDeal = 60;  // the page figure plays it, then shows it off
// The arms stand at their body + this (the test layout places them so).
constexpr Pt kBracosDeal{-5, -76};
// The shades' flight: in the hand up to the toss, in the air, on the face.
constexpr int kLargaOculos = 9, kPousaOculos = 25;
constexpr Pt kOculosNoRosto{70, 92};
constexpr Pt kNaMao{14, -8};  // held by a temple, out from the hand

// A pose with both hands brought to points of the avatar's frame; `raiz`
// moves the whole skeleton (arms drawn away from their body).
Pose maos(Pt e, Pt d, Pt raiz = {0, 0}) {
  Pose p;
  p.raiz_x = raiz.x;
  p.raiz_y = raiz.y;
  p = puppet::com_mao_em(p, false, {e.x + raiz.x, e.y + raiz.y});
  return puppet::com_mao_em(p, true, {d.x + raiz.x, d.y + raiz.y});
}
Pose neutra(Pt raiz = {0, 0}) {
  Pose p;
  p.raiz_x = raiz.x;
  p.raiz_y = raiz.y;
  return p;
}

struct Chave {
  int quadro;
  Pose pose;
  Suave ate = Suave::suave;
};
// Keys told by frame number, for a strip whose last frame is `ultimo`.
std::vector<Keyframe> tabela(const std::vector<Chave>& chaves, int ultimo) {
  std::vector<Keyframe> out;
  for (const Chave& c : chaves) out.push_back({double(c.quadro) / ultimo, c.pose, c.ate});
  return out;
}

// The deal's arms: the right hand lifts the shades and tosses them; both
// arms then cross over the chest and stay so.
std::vector<Chave> chaves_deal(Pt raiz) {
  const Pt cruz_e{98, 190}, cruz_d{42, 194};
  return {{0, neutra(raiz)},
          {4, maos({30, 228}, {118, 196}, raiz)},
          {7, maos({31, 227}, {126, 140}, raiz)},
          {kLargaOculos, maos({32, 226}, {118, 104}, raiz)},
          {12, maos({34, 224}, {114, 150}, raiz)},
          {16, maos({58, 214}, {86, 200}, raiz)},
          {22, maos(cruz_e, cruz_d, raiz), Suave::segura},
          {kQuadrosDeal - 1, maos(cruz_e, cruz_d, raiz)}};
}

// Black shades centred on (cx, cy), turned by `ang` degrees, at size k.
void oculos_escuros(Pen& p, double cx, double cy, double ang, double k) {
  double c = std::cos(ang * kPi / 180), s = std::sin(ang * kPi / 180);
  auto at = [&](double x, double y) {
    return Pt{cx + (x * c - y * s) * k, cy + (x * s + y * c) * k};
  };
  const Color preto = make_color_rgb(0x14, 0x14, 0x1A);
  p.shape({at(-49, -13), at(49, -13), at(49, -5), at(-49, -5)}, preto, 1.5);
  for (double l : {-1.0, 1.0}) {
    p.shape({at(l * 5, -7), at(l * 38, -7), at(l * 38, 3), at(l * 32, 11), at(l * 11, 11),
             at(l * 5, 3)},
            preto, 1.5);
    // The squared shine of each lens.
    Pt a = at(l * 21 - 9, -3), b = at(l * 21 - 3, -3);
    p.oval(a.x, a.y, 3.2 * k, 2.4 * k, c_white, 0);
    p.oval(b.x, b.y, 1.8 * k, 1.8 * k, c_white, 0);
  }
}

// Where the shades are at frame f of the arms' play (avatar frame).
struct Voo {
  Pt c;
  double ang, k;
};
Voo oculos_em(double f, Pt pulso_largada, Pt pulso_agora) {
  if (f <= kLargaOculos) {
    double u = f / kLargaOculos;
    return {{pulso_agora.x + kNaMao.x, pulso_agora.y + kNaMao.y}, -30 + 20 * u, 0.5 + 0.25 * u};
  }
  if (f <= kPousaOculos) {
    double u = (f - kLargaOculos) / double(kPousaOculos - kLargaOculos);
    Pt a{pulso_largada.x + kNaMao.x, pulso_largada.y + kNaMao.y}, b = kOculosNoRosto;
    double altura = 112;
    return {{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u - 4 * altura * u * (1 - u)},
            -10 + 370 * u,
            0.75 + 0.25 * std::min(1.0, u * 2)};
  }
  // A little bounce as they land.
  double pulo = f < kPousaOculos + 2 ? 2 * std::sin((f - kPousaOculos) * kPi / 2) : 0;
  return {{kOculosNoRosto.x, kOculosNoRosto.y + pulo}, 0, 1};
}

// The shades and their glint over a deal pose at arms frame f.
void pintar_deal(Pen& p, const Pose& pose, double f, Pt raiz) {
  Pose largada =
      puppet::pose_em(tabela(chaves_deal(raiz), kQuadrosDeal - 1), kLargaOculos, kQuadrosDeal);
  Pt pl = puppet::esqueleto(largada).pulso_d, pa = puppet::esqueleto(pose).pulso_d;
  Voo v = oculos_em(f, {pl.x - raiz.x, pl.y - raiz.y}, {pa.x - raiz.x, pa.y - raiz.y});
  oculos_escuros(p, v.c.x + raiz.x, v.c.y + raiz.y, v.ang, v.k);
  if (f >= kPousaOculos + 3) {
    double r = f < 32 ? 9 * puppet::suave((f - kPousaOculos - 3) / 4.0) : 6;
    if (r > 0.5) p.star(v.c.x - 30 + raiz.x, v.c.y - 12 + raiz.y, r, c_white);
  }
}

// --- photo -------------------------------------------------------------------------

// The photo arms step one frame a game frame up to the camera's frame.
constexpr int kQuadrosFoto = 4, kQuadroCamera = 3, kCameraSegura = 130;
constexpr Pt kCameraNoCorpo{20, -30};
constexpr int kQuadrosFiguraFoto = 12;

// The hands come up to hold the camera's sides in front of the eyes; the
// page's figure stands where its camera, at the page's sizes, comes down.
std::vector<Chave> chaves_foto(int ultimo, Pt raiz, double meia_camera) {
  return {{0, neutra(raiz)},
          {ultimo / 3, maos({38, 196}, {102, 196}, raiz)},
          {2 * ultimo / 3, maos({28, 150}, {112, 150}, raiz)},
          {ultimo, maos({70 - meia_camera, 98}, {70 + meia_camera, 98}, raiz)}};
}
constexpr Pt kFiguraFoto{26, 21};

std::string camera_do_lado(Lado l) { return nome_do_lado("obj_taunt_camera", l); }

void passo_foto(ParteEmote& p) {
  if (rt().exists(camera_do_lado(p.lado()))) return;
  p.image_index += 1;
  // The camera's frame counts once it is passed since the last step, so a
  // faster play never steps over it.
  if (!cruzou(p.anterior(), p.image_index, kQuadroCamera)) return;
  p.image_index = kQuadroCamera;
  p.image_speed = 0;
  ParteEmote* corpo = p.parceiro();
  double bx = corpo ? corpo->x : p.x, by = corpo ? corpo->y : p.y;
  if (Entity* cam =
          rt().instance_create(bx + kCameraNoCorpo.x * p.escala, by + kCameraNoCorpo.y * p.escala,
                               camera_do_lado(p.lado()))) {
    cam->image_xscale *= p.escala;
    cam->image_yscale *= p.escala;
    cam->depth = p.depth - 1;
  }
  p.alarm[1] = kCameraSegura;
}

void fim_da_foto(ParteEmote& p) {
  rt().destroy_all(camera_do_lado(p.lado()));
  p.image_index = 0;
}

// The photo's own face: nothing of the avatar is drawn over it.
void pintar_cabeca_com_rosto(Pen& pen, const Pose& pose, int, int tom) {
  puppet::pintar(pen, pose, Membro::cabeca, tom, true);
}
void pintar_cabeca(Pen& pen, const Pose& pose, int, int tom) {
  puppet::pintar(pen, pose, Membro::cabeca, tom);
}

// --- rows --------------------------------------------------------------------------

std::vector<LinhaEmote> linhas_deal() {
  const SexoLinha m = SexoLinha::menino, f = SexoLinha::menina;
  using C = CamadaEmote;
  return {linha_propria(m),
          linha_neutra(m, C::boca),
          linha_neutra(m, C::sobrancelha),
          linha_neutra(m, C::olho),
          linha_neutra(m, C::calca),
          desloca(linha_neutra(m, C::sapato), 39, 275),
          linha_neutra(m, C::camisa),
          linha_neutra(m, C::traje),
          linha_neutra(m, C::cabelo),
          linha_neutra(m, C::cima),
          linha_neutra(m, C::oculos),
          linha_neutra(m, C::chapeu),
          linha_neutra(m, C::meio),
          linha_neutra(m, C::mascote),
          linha_neutra(f, C::cabelo_tras),
          linha_propria(f),
          linha_neutra(f, C::calca),
          linha_neutra(f, C::camisa),
          linha_neutra(f, C::sapato),
          linha_neutra(f, C::traje),
          linha_neutra(f, C::boca),
          linha_neutra(f, C::sobrancelha),
          linha_neutra(f, C::cilios),
          linha_neutra(f, C::olho),
          linha_neutra(f, C::cabelo),
          linha_neutra(f, C::cima),
          linha_neutra(f, C::oculos),
          linha_neutra(f, C::chapeu),
          linha_neutra(f, C::meio),
          linha_neutra(f, C::mascote)};
}

// Boxes of the strips, in the avatar's frame (tight: every frame is a picture).
constexpr Box kCaixaCorpo{-20, 28, 180, 304};
constexpr Box kCaixaBracosDeal{-10 - kBracosDeal.x, -44 - kBracosDeal.y, 170, 296};
constexpr Box kCaixaBracosFoto{-10, 84, 160, 168};
constexpr Box kCaixaFigura{-24, -48, 188, 380};

void registrar_deal() {
  // The body stands as the avatar does: its rows are the neutral ones.
  Pose corpo;
  corpo.pes_y = 1;
  puppet::registrar_tira("spr_body_deal", Membro::corpo, {{0, corpo}}, 1, false, kCaixaCorpo,
                         nullptr, pintar_cabeca);
  const Pt raiz{-kBracosDeal.x, -kBracosDeal.y};
  puppet::registrar_tira(
      "spr_body_bracos_deal", Membro::bracos, tabela(chaves_deal(raiz), kQuadrosDeal - 1),
      kQuadrosDeal, false, kCaixaBracosDeal, nullptr,
      [raiz](Pen& p, const Pose& pose, int f, int) { pintar_deal(p, pose, f, raiz); });

  // The page figure: the same play at the figure's pace, then held a while.
  std::vector<Chave> fig = chaves_deal({0, 0});
  for (Chave& c : fig) {
    c.pose.pes_y = 1;
    c.pose.boca_aberta = 0;
  }
  fig.back().quadro = kQuadrosFiguraDeal - 1;
  puppet::registrar_figura("deal", tabela(fig, kQuadrosFiguraDeal - 1), kQuadrosFiguraDeal, false,
                           kCaixaFigura, [](Pen& p, const Pose& pose, int f, int) {
                             pintar_deal(p, pose, std::min(f, kQuadrosDeal - 1), {0, 0});
                           });

  EmoteDef e;
  e.nome = "deal";
  e.chave = "spr_corpo_taunt_deal";
  e.duracao = 120;
  ParteDef body;
  body.nome = "obj_body_deal";
  body.imagem = "spr_body_deal1";
  body.linhas = linhas_deal();
  ParteDef bracos;
  bracos.nome = "obj_body_bracos_deal";
  bracos.imagem = "spr_body_bracos_deal1";
  bracos.linhas = {linha_propria(SexoLinha::ambos)};
  bracos.parceiro = body.nome;
  // Both sides keep the crossed arms and the shades on for the rest of the emote.
  bracos.fim = FimRegra::parar;
  e.partes.push_back({body, {0, 0}, {0, 0}});
  e.partes.push_back({bracos, kBracosDeal, kBracosDeal});
  registrar_emote(std::move(e));
}

void registrar_foto() {
  puppet::registrar_tira("spr_body_foto", Membro::corpo, {{0, Pose{}}}, 1, false, kCaixaCorpo,
                         nullptr, pintar_cabeca_com_rosto);
  puppet::registrar_tira("spr_body_bracos_foto", Membro::bracos,
                         tabela(chaves_foto(kQuadrosFoto - 1, {0, 0}, 34), kQuadrosFoto - 1),
                         kQuadrosFoto, false, kCaixaBracosFoto);
  puppet::registrar_figura(
      "foto", tabela(chaves_foto(kQuadrosFiguraFoto - 1, kFiguraFoto, 40), kQuadrosFiguraFoto - 1),
      kQuadrosFiguraFoto, false, {0, 10, 200, 350});

  EmoteDef e;
  e.nome = "foto";
  e.chave = "spr_corpo_taunt_foto";
  // Ends while the first photo is still shown.
  e.duracao = 125;
  ParteDef body;
  body.nome = "obj_body_foto";
  body.imagem = "spr_body_foto1";
  body.linhas = {linha_propria(SexoLinha::ambos)};
  ParteDef bracos;
  bracos.nome = "obj_body_bracos_foto";
  bracos.imagem = "spr_body_bracos_foto1";
  bracos.linhas = {linha_propria(SexoLinha::ambos)};
  bracos.parceiro = body.nome;
  bracos.on_step = passo_foto;
  bracos.on_timer1 = fim_da_foto;
  e.partes.push_back({body, {0, 0}, {0, 0}});
  e.partes.push_back({bracos, {0, 0}, {0, 0}});
  registrar_emote(std::move(e));
}

}  // namespace

void registrar_deal_foto() {
  registrar_deal();
  registrar_foto();
}

}  // namespace velmora
