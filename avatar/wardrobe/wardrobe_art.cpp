/*
 * Gives each catalogue key a recipe of cut, pattern, finish and seed, and starts the registration
 * of the wardrobe's art. montar works out a whole catalogue in key order, because each key must
 * avoid the recipes taken before it; receitas keeps the result, and receita and descrever read
 * from it. register_wardrobe_art fills these tables before it calls the registrars of clothes,
 * hair, faces and accessories. The painting itself is left to the wardrobe namespace.
 */
#include "avatar/wardrobe/wardrobe_art.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "avatar/wardrobe/families.h"
#include "avatar/wardrobe/painters.h"
#include "startup/seeds.h"

namespace velmora {

namespace {

using wardrobe::mix;

// --- recipes -------------------------------------------------------------------------

struct Familia {
  int cortes, padroes;
};

// The product of the two numbers is how many different recipes a catalogue can hand out, for
// example 5 * 8 = 40 for the boy's trousers. Changing a number also changes which recipe the
// existing keys draw.
Familia familia(Peca p) {
  switch (p) {
    case Peca::cabelo:
      return {21, 1};
    case Peca::sobrancelha:
    case Peca::sobrancelha_m:
      return {10, 4};
    case Peca::olho:
      return {14, 5};
    case Peca::boca:
      return {12, 3};
    case Peca::camisa:
      return {5, 8};
    case Peca::calca:
      return {5, 8};
    case Peca::sapato:
      return {8, 8};
    case Peca::cabelo_frente_m:
      return {8, 1};
    case Peca::cabelo_tras_m:
      return {24, 1};
    case Peca::cilios_m:
      return {9, 3};
    case Peca::olho_m:
      return {5, 5};
    case Peca::boca_m:
      return {26, 5};
    case Peca::camisa_m:
      return {7, 8};
    case Peca::calca_m:
      return {7, 8};
    case Peca::sapato_m:
      return {8, 8};
  }
  return {1, 1};
}

// Finish from the seed price: free, then each price band a step richer.
int nivel_do_preco(int price) {
  if (price <= 0) return 0;
  if (price <= 15) return 1;
  if (price <= 25) return 2;
  if (price <= 35) return 3;
  if (price <= 40) return 4;
  return 5;
}

// Key 1 skips the search and keeps cut 0 with pattern 0, the plainest recipe, and it is entered in
// used so that no later draw returns it. Slot 0 of the result is a filler that lets keys index
// directly.
std::vector<Receita> montar(Peca p) {
  const int n = chaves_com_imagem(p);
  const Familia f = familia(p);
  const char* sec = catalogo(p).section;
  std::vector<Receita> out(std::size_t(n) + 1);
  std::set<int> used;
  const unsigned seed = mix(unsigned(int(p)) * 7919u + 17u);
  for (int k = 1; k <= n; ++k) {
    auto e = catalogue_entry(sec, k);
    Receita r;
    r.acabamento = nivel_do_preco(e ? e->price : 50);
    r.semente = mix(seed ^ (unsigned(k) * 0x9E3779B9u));
    if (k > 1) {
      // Dearer keys draw from the richer end of the patterns.
      int lo = r.acabamento * (f.padroes - 1) / 7, hi = std::min(f.padroes - 1, lo + 3);
      // With eight patterns the window starts at the finish level itself: level 2 draws from 2 to
      // 5, level 5 from 5 to 7.
      bool found = false;
      for (int a = 0; a < 64 && !found; ++a) {
        unsigned h = mix(r.semente + unsigned(a) * 101u);
        int c = a == 0 ? (k - 1) % f.cortes : int(h % unsigned(f.cortes));
        int q = lo + int((h >> 8) % unsigned(hi - lo + 1));
        if (used.count(c * f.padroes + q)) continue;
        r.corte = c;
        r.padrao = q;
        found = true;
      }
      for (int id = 0; id < f.cortes * f.padroes && !found; ++id)
        if (!used.count(id)) {
          r.corte = id / f.padroes;
          r.padrao = id % f.padroes;
          found = true;
        }
    }
    used.insert(r.corte * f.padroes + r.padrao);
    out[std::size_t(k)] = r;
  }
  return out;
}

const std::vector<Receita>& receitas(Peca p) {
  static std::array<std::vector<Receita>, kPecas> all;
  auto& v = all[std::size_t(p)];
  // An empty vector means not built yet. montar returns at least the filler slot, so even a
  // catalogue without keys is built once.
  if (v.empty()) v = montar(p);
  return v;
}

void registrar_roupas() {
  // One sex at a time: tops, trousers, shoes.
  for (bool menina : {false, true}) {
    wardrobe::registrar_camisas(menina);
    wardrobe::registrar_calcas(menina);
    wardrobe::registrar_sapatos(menina);
  }
}

}  // namespace

int chaves_com_imagem(Peca p) { return catalogue_size(catalogo(p).section); }

Receita receita(Peca p, int key) {
  const auto& v = receitas(p);
  // The test for key < 1 comes first, since a negative key cast to size_t would turn into a huge
  // number.
  if (key < 1 || std::size_t(key) >= v.size()) return {};
  return v[std::size_t(key)];
}

std::string descrever(Peca p, int key) {
  Receita r = receita(p, key);
  bool g = catalogo(p).menina;
  std::string d;
  switch (p) {
    case Peca::camisa:
    case Peca::camisa_m:
      d = wardrobe::descrever_camisa(g, r);
      break;
    case Peca::calca:
    case Peca::calca_m:
      d = wardrobe::descrever_calca(g, r);
      break;
    case Peca::sapato:
    case Peca::sapato_m:
      d = wardrobe::descrever_sapato(g, r);
      break;
    case Peca::cabelo:
    case Peca::cabelo_frente_m:
    case Peca::cabelo_tras_m:
      d = wardrobe::descrever_cabelo(p, r);
      break;
    case Peca::olho:
    case Peca::olho_m:
    case Peca::sobrancelha:
    case Peca::sobrancelha_m:
    case Peca::boca:
    case Peca::boca_m:
    case Peca::cilios_m:
      d = wardrobe::descrever_rosto(p, r);
      break;
    default:
      d = "forma " + std::to_string(r.corte + 1) + "/" + std::to_string(r.padrao + 1);
      break;
  }
  return d + " *" + std::to_string(r.acabamento);
}

void register_wardrobe_art() {
  // Every recipe is worked out here, once, before any painter can run.
  for (const CatalogoInfo& c : catalogos()) receitas(c.peca);
  registrar_roupas();
  wardrobe::registrar_cabelos();
  wardrobe::registrar_rostos();
  wardrobe::registrar_acessorios();
}

}  // namespace velmora
