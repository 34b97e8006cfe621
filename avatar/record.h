#pragma once
// The saved outfit record (`personagemSalvo`): whole numbers joined by "|",
// 17 fields for the boy (section `salvo`), 20 for the girl (`salvo_m`); the
// opponent's form appends the sex. A damaged record never takes the avatar
// away: a field that is missing, not a whole number or outside its range reads
// as its seed 0, so every row is drawn and no list is indexed outside its
// bounds. Only an empty record (no section, no key) resolves nothing.
#include <optional>
#include <string>

#include "avatar/catalogue.h"
#include "platform/color.h"
#include "platform/ds.h"

namespace velmora {

inline constexpr int kCamposMenino = 17;
inline constexpr int kCamposMenina = 20;
inline constexpr int kCores = 12;
inline constexpr int kCorpos = 6;

// A record's text split at "|" (an empty text gives no fields, a closing "|"
// no empty one): the game's one splitter, `Split`.
DsList split_record(const std::string& text);
// "0|0|...": the record of a fresh save.
std::string record_zeros(bool menina);

// A decimal whole number in [lo, hi], nothing otherwise (the strict reading,
// also for a catalogue entry's price).
std::optional<int> parse_field(const std::string& s, int lo, int hi);
std::optional<int> record_field(const DsList& rec, int i, int lo, int hi);
// Field i of an outfit record as an avatar reads it: its value in [0, hi], or
// the seed 0 when it is missing, not a whole number or outside.
int campo_record(const DsList& rec, int i, int hi);

// Where each kind of field sits in a sex's record.
struct LayoutRecord {
  int pecas_first, pecas_count;  // part fields (positions), in catalogue order
  int acessorios_first;          // glasses, hat, middle, top, pet
  int corpo;                     // skin position
};
const LayoutRecord& layout_record(bool menina);
// The part of field i of a sex's record (i < pecas_count).
Peca peca_do_campo(bool menina, int i);

// The accessory slots; each holds the numbers of its own range.
enum class Slot { oculos, chapeu, meio, cima, mascote };
inline constexpr int kSlots = 5;
struct FaixaSlot {
  int lo, hi;
};
FaixaSlot faixa_slot(bool menina, Slot s);
// The slot an accessory number belongs to; nothing for 0 or an unknown number.
std::optional<Slot> slot_do_acessorio(bool menina, int n);
std::string imagem_acessorio(bool menina, int n);

// Palette colour at a position of gCores as a drawing colour (the stored
// numbers already hold blue in the top byte); nothing outside the palette.
std::optional<Color> cor_da_paleta(int pos);
// The colour field `campo` of a record, looked up in gCores (a bad field is
// position 0, white); nothing for an empty record.
std::optional<Color> cor_do_campo(const DsList& rec, int campo);
// The body image at a skin position of gCorpoCores; "" outside.
std::string imagem_corpo(int pos);

// What loading a record gives an avatar entity besides the worn-item lists.
struct RecordResolvido {
  int acessorios[kSlots] = {0, 0, 0, 0, 0};  // 0 = none (also for a bad field)
  int corpo = 0;                             // skin position
};
// Resolves a record against the catalogue lists into the player's (or, with
// adv, the opponent's) worn-item lists of that sex, every bad or missing field
// as 0. An empty record resolves nothing and returns nullopt.
std::optional<RecordResolvido> resolve_record(const DsList& rec, bool menina, bool adv);

// A catalogue entry "image|price" as read: its image, and its price when that
// is a whole number in 0..kPrecoMaximo (nothing when missing or damaged).
inline constexpr int kPrecoMaximo = 999999;
struct EntradaCatalogo {
  std::string imagem;
  std::optional<int> preco;
};
EntradaCatalogo ler_entrada(const std::string& text);

// The player's saved record for the current sex, read from the save file
// (empty when the section or key is missing).
DsList read_saved_record();

}  // namespace velmora
