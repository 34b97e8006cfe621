/*
 * Holds the shop's seed content and puts it into the save file. The content tables are parsed
 * once, on first use, and the lookups and seeding steps read from that one copy. Seeding fills a
 * section only when it is absent, while the message and costume migrations each test one key to
 * decide whether the later batch must be added. The functions that touch the save expect the
 * caller to have it open.
 */
#include <charconv>
#include <map>
#include <utility>

#include "platform/ini.h"
#include "startup/content.h"
#include "startup/seeds.h"
#include "startup/text.h"
#include "startup/tsv.h"

namespace velmora {

namespace {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

struct MessageSeed {
  std::string key;
  std::string tier;
  bool later_batch = false;
};

// The parsed tables, unchanged once built. The maps use std::less<> so that a string_view can be
// looked up without first making a string.
struct ShopTables {
  std::vector<std::string> catalogue_order;
  std::map<std::string, std::vector<CatalogueEntry>, std::less<>> catalogues;
  // Every section the shop step writes, keys in seeding order.
  std::map<std::string, KeyValues, std::less<>> sections;
  std::vector<MessageSeed> messages;
  std::vector<CostumeSeed> costumes;
};

// The whole text must be a number: "12" gives 12, while "12x", "+5", an empty text or a value too
// large for int gives def.
int to_int(std::string_view s, int def) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc{} && p == s.data() + s.size() && !s.empty() ? v : def;
}

// The static is built by the first call and lives until the program ends, so references and
// pointers into it may be kept by callers.
const ShopTables& tables() {
  static const ShopTables t = [] {
    ShopTables t;
    for (const auto& f : tsv_rows(content_file("shop/catalogos.tsv"))) {
      // A row with too few columns is skipped, here and in the loops below, so a short line never
      // causes a read past its fields.
      if (f.size() < 4) continue;
      std::string section(f[0]);
      auto& list = t.catalogues[section];
      // A section joins the order at its first row, so catalogue_sections follows the order of the
      // content file. This test must come before the push below, which makes the list non-empty.
      if (list.empty()) t.catalogue_order.push_back(section);
      list.push_back(CatalogueEntry{section, to_int(f[1], 0), std::string(f[2]), to_int(f[3], 0)});
      // The saved value joins the image and the price as text, so a row with image "a" and price
      // "50" is stored as "a|50".
      t.sections[section].emplace_back(std::string(f[1]),
                                       std::string(f[2]) + "|" + std::string(f[3]));
    }
    for (const char* file : {"shop/acessorios.tsv", "shop/salvos.tsv"})
      for (const auto& f : tsv_rows(content_file(file)))
        if (f.size() >= 3)
          t.sections[std::string(f[0])].emplace_back(std::string(f[1]), std::string(f[2]));
    for (const auto& f : tsv_rows(content_file("shop/taunts.tsv")))
      if (f.size() >= 2) t.sections["taunts"].emplace_back(std::string(f[0]), std::string(f[1]));
    for (const auto& f : tsv_rows(content_file("shop/msgs.tsv")))
      if (f.size() >= 3)
        t.messages.push_back(MessageSeed{std::string(f[0]), std::string(f[1]), f[2] == "2"});
    for (const auto& f : tsv_rows(content_file("shop/trajes.tsv")))
      if (f.size() >= 6)
        t.costumes.push_back(CostumeSeed{std::string(f[0]), std::string(f[1]), std::string(f[2]),
                                         std::string(f[3]), f[5] == "2"});
    return t;
  }();
  return t;
}

// A section that exists is left alone even when keys are missing, which protects what the player
// already has. A name the tables do not hold writes nothing.
void seed_if_absent(std::string_view section) {
  std::string name(section);
  if (ini_section_exists(name)) return;
  auto it = tables().sections.find(section);
  if (it == tables().sections.end()) return;
  for (const auto& [key, value] : it->second) ini_write_string(name, key, value);
}

void write_costume(const CostumeSeed& s, std::string_view flag) {
  ini_write_string("trajes", s.id, costume_record(s, flag));
}

}  // namespace

// ---------------------------------------------------------------- clothes

const std::vector<std::string>& catalogue_sections() { return tables().catalogue_order; }

std::vector<CatalogueEntry> catalogue_entries(std::string_view section) {
  auto it = tables().catalogues.find(section);
  return it == tables().catalogues.end() ? std::vector<CatalogueEntry>{} : it->second;
}

int catalogue_size(std::string_view section) {
  auto it = tables().catalogues.find(section);
  return it == tables().catalogues.end() ? 0 : int(it->second.size());
}

// Finds the entry by its place in the section, not by its key field: key 1 is the first row. The
// rows of a section must therefore run from 1 in order and without gaps.
std::optional<CatalogueEntry> catalogue_entry(std::string_view section, int key) {
  auto it = tables().catalogues.find(section);
  if (it == tables().catalogues.end() || key < 1 || key > int(it->second.size()))
    return std::nullopt;
  return it->second[std::size_t(key - 1)];
}

void seed_shop_sections() {
  // The order here is the order of writing. A new section needs its name in this list as well as
  // its rows in the content tables, or it is never seeded.
  static const char* const kOrder[] = {"cabelo",  "sobrancelha",     "olho",          "boca",
                                       "camisa",  "calca",           "sapato",        "acessorios",
                                       "salvo",   "cabelo_frente_m", "cabelo_tras_m", "cilios_m",
                                       "olho_m",  "sobrancelha_m",   "boca_m",        "camisa_m",
                                       "calca_m", "sapato_m",        "acessorios_m",  "salvo_m",
                                       "taunts"};
  for (const char* s : kOrder) seed_if_absent(s);
}

// ---------------------------------------------------------------- messages

void seed_or_migrate_msgs() {
  if (ini_section_exists("msgs")) {
    insere_novas_msgs_arquivo();
    return;
  }
  // A new file takes both batches at once, so the migration finds its key filled at the next
  // start.
  for (const auto& m : tables().messages) ini_write_string("msgs", m.key, m.tier);
}

void insere_novas_msgs_arquivo() {
  // This one key stands for the whole later batch. It must itself belong to that batch with a tier
  // that is not empty, or each start would write the seeded tiers over the saved ones.
  if (ini_read_string("msgs", "spr_msg_mix", "") != "") return;
  for (const auto& m : tables().messages)
    if (m.later_batch) ini_write_string("msgs", m.key, m.tier);
}

// ---------------------------------------------------------------- costume sets

const std::vector<CostumeSeed>& costume_seeds() { return tables().costumes; }

// The pointer leads into the static tables, so it stays valid and the caller must not free it.
const CostumeSeed* costume_seed(std::string_view id) {
  for (const auto& s : tables().costumes)
    if (s.id == id) return &s;
  return nullptr;
}

// For image "a", offsets "+4" and "-10" and flag "0" the record is "a|+4|-10|0", the four fields
// worn_costume asks for.
std::string costume_record(const CostumeSeed& s, std::string_view flag) {
  return s.image + "|" + s.x + "|" + s.y + "|" + std::string(flag);
}

void insere_novos_trajes_arquivo() {
  // Works as the message check does: while this key has a value, the later sets are not written
  // again and their saved flags survive.
  if (ini_read_string("trajes", "gremido", "") != "") return;
  for (const auto& s : tables().costumes)
    if (s.later_batch) write_costume(s, "0");
}

bool is_old_costume_id(std::string_view worn) {
  return worn == "bremil.traje" || worn == "punel.traje" || worn == "lotavi.traje";
}

std::string atualizaTrajeAntigo(const std::string& worn) {
  if (!is_old_costume_id(worn)) return worn;
  // Cuts the 6 characters of the ending, so "bremil.traje" becomes "bremil".
  std::string id = worn.substr(0, worn.size() - std::string_view(".traje").size());
  if (const CostumeSeed* s = costume_seed(id)) write_costume(*s, "1");
  return id;
}

WornCostume worn_costume(const std::string& id) {
  if (id.empty()) return {};
  // A missing record reads as empty text, which gives fewer than four fields and so counts as no
  // set worn.
  DsList fields = Split(ini_read_string("trajes", id, ""), "|");
  // A set without its full record cannot be drawn: treat it as none worn.
  if (fields.size() < 4) return {};
  WornCostume w{id, {}};
  for (std::size_t i = 0; i < fields.size(); ++i) w.record.push_back(fields.str(i));
  return w;
}

WornCostume seed_or_load_trajes() {
  if (!ini_section_exists("trajes")) {
    for (const auto& s : tables().costumes) write_costume(s, "0");
    ini_write_string("trajes", "ativo", "");
    return {};
  }
  // The later sets are added before an old id is converted, because they are written with flag "0"
  // and could otherwise overwrite the "1" the conversion stores. The conversion in turn comes
  // before the load, which needs the record under the plain id.
  insere_novos_trajes_arquivo();
  std::string id = ini_read_string("trajes", "ativo", "");
  if (is_old_costume_id(id)) id = atualizaTrajeAntigo(id);
  return worn_costume(id);
}

}  // namespace velmora
