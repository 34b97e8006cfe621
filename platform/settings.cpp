/*
 * Fills one process-wide map from the INI files and answers lookups from it, as text or as a
 * number. Loading merges into what is already there, so later loads and overrides replace earlier
 * values until the map is cleared.
 */
#include "platform/settings.h"

#include <SimpleIni.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/ini.h"

namespace velmora {

static std::map<std::string, std::string>& values() {
  static std::map<std::string, std::string> v;
  return v;
}

static void load_file(const std::string& path) {
  CSimpleIniA ini(true, false, false);
  if (ini.LoadFile(path.c_str()) < 0) return;
  CSimpleIniA::TNamesDepend secs;
  ini.GetAllSections(secs);
  for (auto& s : secs) {
    CSimpleIniA::TNamesDepend keys;
    ini.GetAllKeys(s.pItem, keys);
    for (auto& k : keys) {
      const char* v = ini.GetValue(s.pItem, k.pItem, "");
      // The section name is dropped: the same key in two sections shares one entry, and the one
      // visited later wins.
      values()[ini_decode(k.pItem)] = ini_decode(v);
    }
  }
}

void settings_load(const std::string& exe_dir, const std::string& data_dir) {
  namespace fs = std::filesystem;
  if (!exe_dir.empty()) load_file((fs::path(exe_dir) / "settings.ini").string());
  if (!data_dir.empty()) load_file((fs::path(data_dir) / "settings.ini").string());
}

std::string setting(const std::string& key, const std::string& builtin) {
  auto it = values().find(key);
  return it == values().end() ? builtin : it->second;
}

double setting_real(const std::string& key, double builtin) {
  auto it = values().find(key);
  if (it == values().end()) return builtin;
  char* end = nullptr;
  double d = std::strtod(it->second.c_str(), &end);
  // When strtod consumes nothing the built-in is used: "abc" gives builtin, while "12px" gives 12.
  return end == it->second.c_str() ? builtin : d;
}

void setting_override(const std::string& key, const std::string& value) { values()[key] = value; }
void settings_clear() { values().clear(); }

}  // namespace velmora
