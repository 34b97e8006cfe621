/*
 * Lists the costume sets and switches the worn one on or off, in the save file and in Globals
 * together. In the "trajes" section each set has a record under its id, and the key "ativo" names
 * the set being worn.
 */
#include "avatar/costume.h"

#include "avatar/record.h"
#include "platform/ini.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "startup/seeds.h"

namespace velmora {

const std::vector<Conjunto>& conjuntos() {
  static const std::vector<Conjunto> c = {
      {"bremil", "obj_bremil_display", 472, 66, true, false},
      {"punel", "obj_punel_display", 617, 66, true, false},
      {"lotavi", "obj_lotavi_display", 755, 76, false, true},
      {"tovilo", "obj_tovilo_display", 472, 300, true, false},
      {"sareta", "obj_sareta_display", 617, 300, true, false},
      {"gremido", "obj_gremido_display", 765, 306, true, false},
      {"voltrac", "obj_voltrac_display", 472, 534, true, false},
      {"zeblin", "obj_zeblin_display", 617, 534, true, true},
      {"astrene", "obj_astrene_display", 765, 544, true, true},
  };
  return c;
}

const Conjunto* conjunto(std::string_view id) {
  for (const Conjunto& c : conjuntos())
    if (id == c.id) return &c;
  return nullptr;
}

// Needs the image and two offsets; an empty image or an offset that parse_field rejects gives
// nullopt, which ativar_traje treats as unusable.
std::optional<TrajeDesenho> traje_desenho(const DsList& lista) {
  if (lista.size() < 3) return std::nullopt;
  std::string image = lista.str(0);
  // Drops one leading plus sign, so "+12" is parsed as "12".
  auto sign_free = [](std::string s) { return !s.empty() && s[0] == '+' ? s.substr(1) : s; };
  auto dx = parse_field(sign_free(lista.str(1)), -2000, 2000);
  auto dy = parse_field(sign_free(lista.str(2)), -2000, 2000);
  if (image.empty() || !dx || !dy) return std::nullopt;
  return TrajeDesenho{image, *dx, *dy};
}

void desativar_traje() {
  Globals& g = G();
  g.gTrajeLista.clear();
  g.gTrajeAtivo = "";
  ini_open(kSaveFile);
  ini_write_string("trajes", "ativo", "");
  ini_close();
}

void ativar_traje(const std::string& id) {
  ini_open(kSaveFile);
  insere_novos_trajes_arquivo();
  // The id "ativo" is refused below because that key holds a set's name, not a record.
  DsList lista = split_record(ini_read_string("trajes", id, ""));
  // A damaged record would leave the avatar with neither clothes nor costume.
  bool usable = !id.empty() && id != "ativo" && lista.size() >= 4 && traje_desenho(lista);
  if (usable) {
    ini_write_string("trajes", id, lista.str(0) + "|" + lista.str(1) + "|" + lista.str(2) + "|1");
    // Keeps the copy in memory equal to the record just written.
    lista.replace(3, std::string("1"));
  }
  // An unusable set clears the worn one here and in Globals, so the avatar goes back to its
  // clothes.
  ini_write_string("trajes", "ativo", usable ? id : "");
  ini_close();
  Globals& g = G();
  g.gTrajeLista = usable ? lista : DsList{};
  g.gTrajeAtivo = usable ? id : "";
}

bool conjunto_esta_liberado(const std::string& id) {
  ini_open(kSaveFile);
  insere_novos_trajes_arquivo();
  (void)ini_read_string("trajes", id, "");
  ini_close();
  return true;
}

}  // namespace velmora
