#pragma once
// The avatar's layer tables: which row is drawn, in which order, under which
// costume condition, at which fixed offset, scale and colour field. The
// figure kit places every image by these same rows, so a part painted for a
// row lands where the rig wants it.
#include <optional>
#include <string>
#include <vector>

#include "avatar/catalogue.h"
#include "avatar/record.h"
#include "platform/color.h"
#include "platform/ds.h"

namespace velmora {

enum class Fonte { corpo, peca, acessorio, traje };
enum class Condicao { sempre, olhos, sem_traje, cabelo, com_traje };

struct Linha {
  const char* nome;
  Fonte fonte;
  Peca peca = Peca::cabelo;  // Fonte::peca
  Slot slot = Slot::oculos;  // Fonte::acessorio
  Condicao cond = Condicao::sempre;
  double dx = 0, dy = 0;  // screen pixels from the entity's position
  double scale = 0.46;    // fixed; the body takes the entity's own
  int campo_cor = -1;     // record field of the tint; -1: the entity's own blend
};

// The order of the accessory rows differs between the avatar's copies.
enum class Ordem { jogador, adversario, menu };

// Rows of a sex in drawing order, the costume row in the place of the clothes.
const std::vector<Linha>& linhas(bool menina, Ordem ordem);
// The row an image of a part or an accessory slot is drawn by (any order).
const Linha& linha_da_peca(Peca p);
const Linha& linha_do_slot(bool menina, Slot s);

// What an avatar is drawn from.
struct Figura {
  bool menina = false;
  Ordem ordem = Ordem::jogador;
  bool adversario = false;         // the opponent's worn-item lists
  const DsList* record = nullptr;  // personagemSalvo
  int acessorios[kSlots] = {0, 0, 0, 0, 0};
  std::string corpo;  // own image
  std::string traje;  // worn set id
  const DsList* traje_lista = nullptr;
  double x = 0, y = 0;
  double frame = 0, angle = 0, alpha = 1;
  double xscale = 0.46, yscale = 0.46;
  Color blend = c_white;
};

// One resolved image of the figure.
struct Camada {
  const char* linha = "";
  std::string sprite;
  int frame = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0, alpha = 1;
  Color color = c_white;
};
// The images the figure draws, in order; rows whose image is unknown, whose
// field is damaged or whose condition fails are left out.
std::vector<Camada> camadas(const Figura& f);
void desenhar_figura(const Figura& f);

}  // namespace velmora
