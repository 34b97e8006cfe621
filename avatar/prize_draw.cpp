#include "avatar/prize_draw.h"

#include <array>

#include "avatar/catalogue.h"
#include "avatar/record.h"
#include "platform/ini.h"
#include "platform/random.h"
#include "shell/rewards.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {
// Two outcomes of the category roll per part, in roll order; the last outcome
// is the accessory.
constexpr std::array<Peca, 7> kPartesMenino = {Peca::cabelo, Peca::sobrancelha, Peca::olho,
                                               Peca::boca,   Peca::camisa,      Peca::calca,
                                               Peca::sapato};
constexpr std::array<Peca, 9> kPartesMenina = {
    Peca::cabelo_frente_m, Peca::cabelo_tras_m, Peca::cilios_m, Peca::olho_m,  Peca::sobrancelha_m,
    Peca::boca_m,          Peca::camisa_m,      Peca::calca_m,  Peca::sapato_m};
constexpr int kAcessoriosMenino = 25, kAcessoriosMenina = 26;

int ultima_categoria(int sexo) { return sexo == 0 ? 14 : 18; }
bool e_acessorio(int sexo, int categoria) { return categoria == ultima_categoria(sexo); }
Peca parte(int sexo, int categoria) {
  return sexo == 0 ? kPartesMenino[std::size_t(categoria / 2)]
                   : kPartesMenina[std::size_t(categoria / 2)];
}
}  // namespace

int maior_premio(int sexo, int categoria) {
  if (e_acessorio(sexo, categoria)) return sexo == 0 ? kAcessoriosMenino : kAcessoriosMenina;
  // The last key of a catalogue is never won.
  return tamanho_catalogo(parte(sexo, categoria)) - 1;
}

PremioRoupa premio_roupa(int sexo, int categoria, int numero) {
  PremioRoupa p;
  if (e_acessorio(sexo, categoria)) {
    p.secao = sexo == 0 ? "acessorios" : "acessorios_m";
    p.chave = imagem_acessorio(sexo == 1, numero);
    p.valor = "comprado";
    p.imagem = p.chave;
    return p;
  }
  Peca peca = parte(sexo, categoria);
  p.secao = catalogo(peca).section;
  p.chave = std::to_string(numero);
  p.imagem = imagem_catalogo(peca, numero);
  p.valor = p.imagem + "|0";
  return p;
}

namespace {
bool g_repetido = false;
}

bool premio_repetido() { return g_repetido; }

bool premio_ja_possuido(const PremioRoupa& p) {
  bool abriu = !ini_is_open();
  if (abriu) ini_open(kSaveFile);
  std::string v = ini_read_string(p.secao, p.chave, "");
  if (abriu) ini_close();
  if (p.valor == "comprado") return !v.empty();
  // A catalogue entry is owned when its price is 0.
  return ler_entrada(v).preco == 0;
}

void sortearRoupaGanha() {
  randomize();
  // Either sex's wardrobe, whatever the player's avatar.
  int sexo = int(irandom_range(0, 1));
  int categoria = int(irandom_range(0, ultima_categoria(sexo)));
  int numero = int(irandom_range(1, maior_premio(sexo, categoria)));
  PremioRoupa p = premio_roupa(sexo, categoria, numero);
  // The chest has the save open already: its opening and coins share this write.
  bool abriu = !ini_is_open();
  if (abriu) ini_open(kSaveFile);
  g_repetido = premio_ja_possuido(p);
  if (e_acessorio(sexo, categoria))
    ini_write_string(p.secao, p.chave, p.valor);
  else
    catalogo_gravar(parte(sexo, categoria), numero, p.valor);
  if (abriu) ini_close();
  G().gItemGanho = p.imagem;
}

void register_prize_draw() {
  set_sorteio_roupa([] {
    sortearRoupaGanha();
    return premio_repetido();
  });
}

}  // namespace velmora
