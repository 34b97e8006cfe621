#pragma once
// Seed content of the save file (level table, clothes, accessories, outfits,
// emote and message tiers, costume sets) and the migrations that bring newer
// content into older files.
//
// Every function here works inside the save file its caller has open: none
// opens or closes a file. Each seed writes its section only when the section
// is absent; a section that exists is never repaired key by key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// ---------------------------------------------------------------- levels

inline constexpr int kLevelCount = 260;
inline constexpr int kLevelsPerWorld = 130;

// One `linhaLevel` record, fields in file order.
struct LevelRecord {
  std::string mode;   // "classico", "tempo", "ia" or "iq"
  int reward = 0;     // -1 an item, 0 nothing, otherwise coins
  std::string image;  // the item's image name, "0" when none
  std::string entry;  // "section,key,value" the win stores, "0" when none
};

// The built-in table; nullptr outside 1..260.
const LevelRecord* builtin_level(int level);
// "levels" for 1..130, "levelsW2" above.
std::string level_section(int level);
// The record as the file holds it: the four fields joined by "|".
std::string level_record_text(const LevelRecord& r);
// A record from its file text; nullopt unless it has exactly four fields, a
// known mode and one of the rewards the table uses.
std::optional<LevelRecord> parse_level_record(std::string_view text);
// Level `level` read from the open save file; nullopt when missing or damaged
// (the caller may fall back to builtin_level).
std::optional<LevelRecord> read_level(int level);

// Where a level's item reward goes: `value` is exactly what the win writes
// (the entry's value followed by "|0") under `key` of `section`.
struct ItemReward {
  std::string section;
  std::string key;
  std::string value;
};
// Always taken from the built-in table, never from the file, so a damaged
// record cannot make a win write into an arbitrary section; nullopt for a
// level without an item.
std::optional<ItemReward> level_item_reward(int level);

// `levels` (atual = 1, then "1".."130") when absent; `levelsW2`
// ("131".."260") when absent.
void seed_levels();

// ---------------------------------------------------------------- clothes

struct CatalogueEntry {
  std::string section;
  int key = 0;
  std::string image;
  int price = 0;
};

// The 16 catalogue sections, boy first, in seeding order.
const std::vector<std::string>& catalogue_sections();
// The seeded entries of one section in key order (empty when unknown).
std::vector<CatalogueEntry> catalogue_entries(std::string_view section);
int catalogue_size(std::string_view section);  // 0 when unknown
// The seed entry of `key`, nullopt outside the catalogue.
std::optional<CatalogueEntry> catalogue_entry(std::string_view section, int key);

// The sections of the shop seeding step, each written only when absent, in
// this order: cabelo .. sapato, acessorios, salvo, cabelo_frente_m ..
// sapato_m, acessorios_m, salvo_m, taunts.
void seed_shop_sections();

// ---------------------------------------------------------------- messages

// `msgs` with all 28 tiers when absent, else insere_novas_msgs_arquivo().
void seed_or_migrate_msgs();
// Adds the second batch of messages (tiers 7..10) when "spr_msg_mix" is
// missing or empty; otherwise does nothing.
void insere_novas_msgs_arquivo();

// ---------------------------------------------------------------- costume sets

struct CostumeSeed {
  std::string id;
  std::string image;
  std::string x;  // offsets as written, "+" on positive values
  std::string y;
  bool later_batch = false;  // added by insere_novos_trajes_arquivo
};
const std::vector<CostumeSeed>& costume_seeds();  // the 9 sets, in seeding order
const CostumeSeed* costume_seed(std::string_view id);
// "image|x|y|flag" of a seeded set; "" for an unknown id.
std::string costume_record(const CostumeSeed& s, std::string_view flag);

// Adds the six later sets (flag "0") when "gremido" is missing or empty;
// otherwise does nothing.
void insere_novos_trajes_arquivo();

// Turns a worn id saved in the old form ("bremil.traje", "punel.traje",
// "lotavi.traje") into the plain id and writes that set's seeded record with
// the flag "1". `ativo` keeps the old form. Any other id comes back unchanged
// and nothing is written.
std::string atualizaTrajeAntigo(const std::string& worn);
bool is_old_costume_id(std::string_view worn);

// The worn set as the start-up leaves it: its id and its record split at "|".
struct WornCostume {
  std::string id;                   // "" when none
  std::vector<std::string> record;  // image, x, y, flag; empty when none
};
// The worn set `id` checked against the open file: a missing record, or one
// with fewer than four fields, counts as no set worn (both fields empty).
WornCostume worn_costume(const std::string& id);
// The costume step of the start-up: seeds `trajes` when absent (no set worn);
// otherwise migrates, reads `ativo`, converts an old form and loads the set.
WornCostume seed_or_load_trajes();

}  // namespace velmora
