/*
 * Turns an outfit record's text into checked numbers, and those into what an avatar wears. The
 * text is split into fields, record_field decides whether a field counts, and campo_record turns a
 * refusal into 0. resolve_record puts these together: it writes the worn parts straight into one
 * side's global lists and returns the accessory numbers and skin position to its caller. The
 * saving screen writes by the same field layout, so reading and writing have to change together.
 */
#include "avatar/record.h"

#include <charconv>

#include "platform/ini.h"
#include "startup/globals.h"
#include "startup/save_helpers.h"
#include "startup/text.h"

namespace velmora {

DsList split_record(const std::string& text) { return Split(text, "|"); }

std::string record_zeros(bool menina) {
  std::string s = "0";
  for (int i = 1; i < (menina ? kCamposMenina : kCamposMenino); ++i) s += "|0";
  return s;
}

std::optional<int> parse_field(const std::string& s, int lo, int hi) {
  // Nine digits at most, so the largest text, 999999999, still fits an int. The whole text must be
  // consumed: "12x" stops before the end and gives nothing, and so do " 5" and "+5", which
  // from_chars does not accept.
  if (s.empty() || s.size() > 9) return std::nullopt;
  int v = 0;
  const char* b = s.data();
  const char* e = b + s.size();
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc{} || p != e || v < lo || v > hi) return std::nullopt;
  return v;
}

std::optional<int> record_field(const DsList& rec, int i, int lo, int hi) {
  if (i < 0 || std::size_t(i) >= rec.size()) return std::nullopt;
  const Value& v = rec.items[std::size_t(i)];
  // A field may be held as a number or as text. 4.0 passes as 4 and 4.5 gives nothing; the negated
  // range test below also turns away a NaN.
  if (v.is_number()) {
    double d = v.num();
    // The range first: a huge number has no int to compare with.
    if (!(d >= lo && d <= hi) || d != double(int(d))) return std::nullopt;
    return int(d);
  }
  return parse_field(v.str(), lo, hi);
}

int campo_record(const DsList& rec, int i, int hi) {
  return record_field(rec, i, 0, hi).value_or(0);
}

const LayoutRecord& layout_record(bool menina) {
  // Parts come first, then five accessories, then the skin. The boy's parts fill 0 to 6, his
  // accessories 7 to 11 and his skin is 12; the girl's are 0 to 8, 9 to 13 and 14.
  static const LayoutRecord boy{0, 7, 7, 12}, girl{0, 9, 9, 14};
  return menina ? girl : boy;
}

Peca peca_do_campo(bool menina, int i) {
  // Record order; the boy's eyebrows come before his eyes, the girl's hair first.
  static const Peca boy[] = {Peca::cabelo, Peca::sobrancelha, Peca::olho,  Peca::boca,
                             Peca::camisa, Peca::calca,       Peca::sapato};
  static const Peca girl[] = {Peca::cabelo_frente_m, Peca::cabelo_tras_m, Peca::cilios_m,
                              Peca::sobrancelha_m,   Peca::olho_m,        Peca::boca_m,
                              Peca::camisa_m,        Peca::calca_m,       Peca::sapato_m};
  return menina ? girl[i] : boy[i];
}

FaixaSlot faixa_slot(bool menina, Slot s) {
  static const FaixaSlot boy[] = {{1, 5}, {6, 10}, {11, 16}, {17, 20}, {21, 25}};
  static const FaixaSlot girl[] = {{1, 5}, {6, 10}, {11, 16}, {17, 21}, {22, 28}};
  return (menina ? girl : boy)[int(s)];
}

// The same number can belong to different slots: 21 is a pet for the boy but a top accessory for
// the girl.
std::optional<Slot> slot_do_acessorio(bool menina, int n) {
  for (int s = 0; s < kSlots; ++s) {
    FaixaSlot f = faixa_slot(menina, Slot(s));
    if (n >= f.lo && n <= f.hi) return Slot(s);
  }
  return std::nullopt;
}

std::string imagem_acessorio(bool menina, int n) {
  return (menina ? "spr_acessorio_f" : "spr_acessorio_b") + std::to_string(n);
}

std::optional<Color> cor_da_paleta(int pos) {
  const DsList& c = G().gCores;
  if (pos < 0 || std::size_t(pos) >= c.size()) return std::nullopt;
  double v = c.num(std::size_t(pos));
  // Tested before the conversion, since a negative double has no defined unsigned value; 16777215
  // is the largest 24-bit colour.
  if (v < 0 || v > 16777215) return std::nullopt;
  return Color(std::uint32_t(v));
}

std::optional<Color> cor_do_campo(const DsList& rec, int campo) {
  if (rec.empty()) return std::nullopt;
  return cor_da_paleta(campo_record(rec, campo, kCores - 1));
}

std::string imagem_corpo(int pos) {
  const DsList& c = G().gCorpoCores;
  if (pos < 0 || std::size_t(pos) >= c.size()) return "";
  return c.str(std::size_t(pos));
}

std::optional<RecordResolvido> resolve_record(const DsList& rec, bool menina, bool adv) {
  if (rec.empty()) return std::nullopt;
  catalogos_garantir();
  Globals& g = G();
  const LayoutRecord& l = layout_record(menina);
  for (int i = 0; i < l.pecas_count; ++i) {
    const CatalogoInfo& c = catalogo(peca_do_campo(menina, i));
    int pos = campo_record(rec, l.pecas_first + i, c.size - 1);
    g.*(adv ? c.ativo_adv : c.ativo) = split_record((g.*c.lista).str(std::size_t(pos)));
  }
  RecordResolvido r;
  for (int s = 0; s < kSlots; ++s) {
    FaixaSlot f = faixa_slot(menina, Slot(s));
    // Only the top of the range is checked here. In the boy's hat slot, 6 to 10, a 12 already
    // reads as 0, while a 3 gets through and is dropped by the lower bound.
    int n = campo_record(rec, l.acessorios_first + s, f.hi);
    // A number of another slot's range is as bad as letters: no accessory.
    r.acessorios[s] = n >= f.lo ? n : 0;
  }
  r.corpo = campo_record(rec, l.corpo, kCorpos - 1);
  return r;
}

EntradaCatalogo ler_entrada(const std::string& text) {
  DsList e = split_record(text);
  EntradaCatalogo out;
  if (!e.empty()) out.imagem = e.str(0);
  // A missing price stays distinct from price 0, which marks an owned item.
  out.preco = record_field(e, 1, 0, kPrecoMaximo);
  return out;
}

DsList read_saved_record() {
  // Closes only what it opened, so a caller in the middle of its own work on the save keeps it
  // open.
  bool opened = !ini_is_open();
  if (opened) ini_open(kSaveFile);
  std::string section = G().gPersonagemSexo == "menino" ? "salvo" : "salvo_m";
  DsList rec;
  if (ini_section_exists(section)) rec = split_record(ini_read_string(section, "1", ""));
  if (opened) ini_close();
  return rec;
}

}  // namespace velmora
