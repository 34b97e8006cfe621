#include "emotes/neutral_rows.h"

namespace velmora {

namespace {

struct Neutra {
  CamadaEmote camada;
  double dx, dy, escala;
  int cor;
  CondLinha cond;
};

constexpr CondLinha kSempre = CondLinha::sempre, kSemTraje = CondLinha::sem_traje,
                    kOlhos = CondLinha::nao_lotavi, kCabelo = CondLinha::cabelo;

constexpr Neutra kMenino[] = {
    {CamadaEmote::boca, 54, 117, 0.46, -1, kSempre},
    {CamadaEmote::sobrancelha, 33, 53, 0.46, -1, kSempre},
    {CamadaEmote::olho, 40, 64, 0.46, -1, kOlhos},
    {CamadaEmote::calca, 59, 223, 0.46, 15, kSemTraje},
    {CamadaEmote::sapato, 39, 273, 0.46, 16, kSemTraje},
    {CamadaEmote::camisa, 54, 157, 0.46, 14, kSemTraje},
    {CamadaEmote::cabelo, -15, -25, 0.46, 13, kCabelo},
    {CamadaEmote::cima, 56, 80, 0.46, -1, kSempre},
    {CamadaEmote::oculos, 20, 64, 0.46, -1, kSempre},
    {CamadaEmote::chapeu, 4, -33, 0.46, -1, kSempre},
    {CamadaEmote::meio, 8, -29, 0.46, -1, kSempre},
    {CamadaEmote::mascote, 88, 197, 0.46, -1, kSempre},
};

constexpr Neutra kMenina[] = {
    {CamadaEmote::cabelo_tras, -18, 3, 0.38, 16, kSempre},
    {CamadaEmote::calca, 60, 229, 0.48, 18, kSemTraje},
    {CamadaEmote::camisa, 66, 158, 0.46, 17, kSemTraje},
    {CamadaEmote::sapato, 37, 280, 0.49, 19, kSemTraje},
    {CamadaEmote::boca, 77, 124, 0.46, -1, kSempre},
    {CamadaEmote::sobrancelha, 34, 64, 0.5, -1, kSempre},
    {CamadaEmote::cilios, 29, 71, 0.46, -1, kOlhos},
    {CamadaEmote::olho, 49, 83, 0.45, -1, kOlhos},
    {CamadaEmote::cabelo, 13, -13, 0.46, 15, kCabelo},
    {CamadaEmote::cima, 20, 72, 0.46, -1, kSempre},
    {CamadaEmote::oculos, 20, 71, 0.46, -1, kSempre},
    {CamadaEmote::mascote, 20, 73, 0.46, -1, kSempre},
    {CamadaEmote::chapeu, 17, 76, 0.46, -1, kSempre},
    {CamadaEmote::meio, 21, 75, 0.46, -1, kSempre},
};

}  // namespace

LinhaEmote linha_neutra(SexoLinha sexo, CamadaEmote camada) {
  LinhaEmote l;
  l.sexo = sexo;
  l.camada = camada;
  if (camada == CamadaEmote::traje) {
    // Drawn plainly at the anchor plus the costume's own offsets.
    l.cond = CondLinha::com_traje;
    l.escala = 1;
    return l;
  }
  auto procura = [&](const auto& tabela) {
    for (const Neutra& n : tabela)
      if (n.camada == camada) {
        l.dx = n.dx;
        l.dy = n.dy;
        l.escala = n.escala;
        l.campo_cor = n.cor;
        l.cond = n.cond;
      }
  };
  if (sexo == SexoLinha::menina)
    procura(kMenina);
  else
    procura(kMenino);
  return l;
}

LinhaEmote desloca(LinhaEmote l, double dx, double dy) {
  l.dx = dx;
  l.dy = dy;
  return l;
}

LinhaEmote no_corpo(LinhaEmote l) {
  l.ancora = Ancora::corpo;
  return l;
}

}  // namespace velmora
