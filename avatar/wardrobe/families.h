#pragma once
// What each family of the wardrobe gives the rest: its registration and the
// words of its recipes for the contact sheets. The tops, trousers and shoes
// register one sex at a time, so the images keep their order.
#include <string>

#include "avatar/catalogue.h"
#include "avatar/wardrobe/wardrobe_art.h"

namespace velmora::wardrobe {

void registrar_camisas(bool menina);
void registrar_calcas(bool menina);
void registrar_sapatos(bool menina);
void registrar_cabelos();
void registrar_rostos();
void registrar_acessorios();

std::string descrever_camisa(bool menina, const Receita& r);
std::string descrever_calca(bool menina, const Receita& r);
std::string descrever_sapato(bool menina, const Receita& r);
// The hair's and the face parts' words ("" for a catalogue not theirs).
std::string descrever_cabelo(Peca p, const Receita& r);
std::string descrever_rosto(Peca p, const Receita& r);

}  // namespace velmora::wardrobe
