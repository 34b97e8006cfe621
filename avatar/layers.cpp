/*
 * Turns a Figura into an ordered list of images and paints them. Each table row names a layer's
 * source, condition, offset, scale and tint field, and the order of the rows is the order of
 * painting. camadas walks the table for the figure's sex and screen, drops rows that do not apply,
 * finds the sprite name from the source and scales the placement to the figure; desenhar_figura
 * draws the result. The row lookups read the same tables, so code that places a single part shares
 * the offsets used here.
 */
#include "avatar/layers.h"

#include "avatar/costume.h"
#include "platform/draw.h"
#include "platform/sprites.h"
#include "startup/globals.h"

namespace velmora {

namespace {

// cor is the index of the record field that holds the tint, not a colour; -1 makes camadas keep
// the figure's blend.
Linha peca(const char* n, Peca p, Condicao c, double dx, double dy, double s, int cor) {
  Linha l{n, Fonte::peca};
  l.peca = p;
  l.cond = c;
  l.dx = dx;
  l.dy = dy;
  l.scale = s;
  l.campo_cor = cor;
  return l;
}
Linha acessorio(const char* n, Slot s, double dx, double dy) {
  Linha l{n, Fonte::acessorio};
  l.slot = s;
  l.dx = dx;
  l.dy = dy;
  return l;
}
Linha corpo() { return Linha{"corpo", Fonte::corpo}; }
// Scale 1 overrides the usual 0.46, so a costume image is drawn at its own size when the figure
// stands at its normal scale. The offset stays zero here because camadas takes it from the costume
// record.
Linha traje() {
  Linha l{"traje", Fonte::traje};
  l.cond = Condicao::com_traje;
  l.scale = 1;
  return l;
}

const Linha kBoyTop = acessorio("cima", Slot::cima, 56, 80);
const Linha kBoyGlasses = acessorio("oculos", Slot::oculos, 20, 64);
const Linha kBoyHat = acessorio("chapeu", Slot::chapeu, 4, -33);
const Linha kBoyMiddle = acessorio("meio", Slot::meio, 8, -29);
const Linha kBoyPet = acessorio("mascote", Slot::mascote, 88, 197);
const Linha kGirlTop = acessorio("cima", Slot::cima, 20, 72);
const Linha kGirlGlasses = acessorio("oculos", Slot::oculos, 20, 71);
const Linha kGirlPet = acessorio("mascote", Slot::mascote, 20, 73);
const Linha kGirlHat = acessorio("chapeu", Slot::chapeu, 17, 76);
const Linha kGirlMiddle = acessorio("meio", Slot::meio, 21, 75);

std::vector<Linha> boy_rows(std::vector<Linha> accessories) {
  std::vector<Linha> r = {
      corpo(),
      peca("boca", Peca::boca, Condicao::sempre, 54, 117, 0.46, -1),
      peca("sobrancelha", Peca::sobrancelha, Condicao::sempre, 33, 53, 0.46, -1),
      peca("olho", Peca::olho, Condicao::olhos, 40, 64, 0.46, -1),
      peca("calca", Peca::calca, Condicao::sem_traje, 59, 223, 0.46, 15),
      peca("sapato", Peca::sapato, Condicao::sem_traje, 39, 273, 0.46, 16),
      peca("camisa", Peca::camisa, Condicao::sem_traje, 54, 157, 0.46, 14),
      traje(),
      peca("cabelo", Peca::cabelo, Condicao::cabelo, -15, -25, 0.46, 13),
  };
  // Accessories go in last, so they are painted over the costume and the hair.
  r.insert(r.end(), accessories.begin(), accessories.end());
  return r;
}

// The back hair comes before the body so that it is painted behind it. Its condition is sempre, so
// it stays when a costume hides the front hair. The tint fields differ from the boy's: the shirt
// reads 17 here and 14 there.
std::vector<Linha> girl_rows(std::vector<Linha> accessories) {
  std::vector<Linha> r = {
      peca("cabelo_tras", Peca::cabelo_tras_m, Condicao::sempre, -18, 3, 0.38, 16),
      corpo(),
      peca("calca", Peca::calca_m, Condicao::sem_traje, 60, 229, 0.48, 18),
      peca("camisa", Peca::camisa_m, Condicao::sem_traje, 66, 158, 0.46, 17),
      peca("sapato", Peca::sapato_m, Condicao::sem_traje, 37, 280, 0.49, 19),
      traje(),
      peca("boca", Peca::boca_m, Condicao::sempre, 77, 124, 0.46, -1),
      peca("sobrancelha", Peca::sobrancelha_m, Condicao::sempre, 34, 64, 0.5, -1),
      peca("cilios", Peca::cilios_m, Condicao::olhos, 29, 71, 0.46, -1),
      peca("olho", Peca::olho_m, Condicao::olhos, 49, 83, 0.45, -1),
      peca("cabelo_frente", Peca::cabelo_frente_m, Condicao::cabelo, 13, -13, 0.46, 15),
  };
  r.insert(r.end(), accessories.begin(), accessories.end());
  return r;
}

// sem_traje and com_traje are exact opposites, so the clothes and the costume row never both pass
// for the same set.
bool holds(Condicao c, const std::string& set) {
  switch (c) {
    case Condicao::sempre:
      return true;
    case Condicao::olhos:
      return olhos_visiveis(set);
    case Condicao::sem_traje:
      return sem_traje(set);
    case Condicao::cabelo:
      return cabelo_visivel(set);
    case Condicao::com_traje:
      return !sem_traje(set);
  }
  return false;
}

// Names from the save file are looked up, never trusted.
bool drawable(const std::string& name) { return !name.empty() && sprite_exists(name); }

}  // namespace

// The tables are built on the first call and kept, so references to their rows stay valid. The
// opponent order changes only the boy, with the hat painted over the middle item; the menu order
// changes only the girl, with the pet under the top and glasses. Other combinations use the
// player's table.
const std::vector<Linha>& linhas(bool menina, Ordem ordem) {
  static const std::vector<Linha> boy =
      boy_rows({kBoyTop, kBoyGlasses, kBoyHat, kBoyMiddle, kBoyPet});
  static const std::vector<Linha> boy_adv =
      boy_rows({kBoyTop, kBoyGlasses, kBoyMiddle, kBoyHat, kBoyPet});
  static const std::vector<Linha> girl =
      girl_rows({kGirlTop, kGirlGlasses, kGirlPet, kGirlHat, kGirlMiddle});
  static const std::vector<Linha> girl_menu =
      girl_rows({kGirlPet, kGirlTop, kGirlGlasses, kGirlHat, kGirlMiddle});
  if (!menina) return ordem == Ordem::adversario ? boy_adv : boy;
  return ordem == Ordem::menu ? girl_menu : girl;
}

// The catalogue tells which sex the part belongs to, and so which table to search. A part without
// a row gets the boy's body row.
const Linha& linha_da_peca(Peca p) {
  for (const Linha& l : linhas(catalogo(p).menina, Ordem::jogador))
    if (l.fonte == Fonte::peca && l.peca == p) return l;
  return linhas(false, Ordem::jogador).front();
}

const Linha& linha_do_slot(bool menina, Slot s) {
  for (const Linha& l : linhas(menina, Ordem::jogador))
    if (l.fonte == Fonte::acessorio && l.slot == s) return l;
  return linhas(menina, Ordem::jogador).front();
}

std::vector<Camada> camadas(const Figura& f) {
  std::vector<Camada> out;
  Globals& g = G();
  // Stands in for a null record, so the tint lookup below has a list to read.
  const DsList empty;
  const DsList& rec = f.record ? *f.record : empty;
  // The layers' places and sizes are laid out for the body at its usual
  // scale; a figure drawn larger or smaller takes them along.
  const double k = f.xscale / Figura{}.xscale;
  for (const Linha& l : linhas(f.menina, f.ordem)) {
    if (!holds(l.cond, f.traje)) continue;
    Camada c;
    c.linha = l.nome;
    c.frame = int(f.frame);
    // k follows xscale for both axes. At xscale 0.23 it is 0.23 / 0.46 = 0.5, so the boy's mouth
    // offset of 54, 117 becomes 27, 58.5 and its scale 0.23.
    c.x = f.x + l.dx * k;
    c.y = f.y + l.dy * k;
    c.xscale = c.yscale = l.scale * k;
    c.angle = f.angle;
    c.alpha = f.alpha;
    c.color = f.blend;
    switch (l.fonte) {
      case Fonte::corpo:
        c.sprite = f.corpo;
        // The body alone can be stretched unevenly, since it takes both of the figure's scales
        // while other layers use k.
        c.xscale = f.xscale;
        c.yscale = f.yscale;
        break;
      case Fonte::peca: {
        const CatalogoInfo& info = catalogo(l.peca);
        c.sprite = (g.*(f.adversario ? info.ativo_adv : info.ativo)).str(0);
        break;
      }
      case Fonte::acessorio: {
        int n = f.acessorios[int(l.slot)];
        // Zero marks an empty slot; continue leaves the switch and moves on to the next row.
        if (n == 0) continue;
        c.sprite = imagem_acessorio(f.menina, n);
        break;
      }
      case Fonte::traje: {
        auto t = f.traje_lista ? traje_desenho(*f.traje_lista) : std::nullopt;
        if (!t) continue;
        c.sprite = t->image;
        // A costume ignores the pose frame, rotation and blend of the figure, but keeps its alpha.
        c.frame = 0;
        c.x = f.x + t->dx * k;
        c.y = f.y + t->dy * k;
        c.angle = 0;
        c.color = c_white;
        break;
      }
    }
    if (l.campo_cor >= 0) {
      auto cor = cor_do_campo(rec, l.campo_cor);
      // A field that yields no colour drops the whole row instead of drawing it untinted.
      if (!cor) continue;
      c.color = *cor;
    }
    if (!drawable(c.sprite)) continue;
    out.push_back(std::move(c));
  }
  return out;
}

void desenhar_figura(const Figura& f) {
  for (const Camada& c : camadas(f))
    draw_sprite_ext(c.sprite, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.color, c.alpha);
}

}  // namespace velmora
