#include "platform/ini.h"

#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/ds.h"

namespace velmora {
namespace fs = std::filesystem;

namespace {
struct Store {
  std::string dir = ".";
  std::unique_ptr<CSimpleIniA> ini;
  std::string open_name;
  bool changed = false;
  int failures = 0;
};
Store& store() {
  static Store s;
  return s;
}

bool needs_encoding(const std::string& s) {
  if (s.empty()) return false;
  if (s[0] == '~' || s[0] == ';' || s[0] == '#' || s[0] == '[') return true;
  if (s.rfind("<<<", 0) == 0) return true;
  if (s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t') return true;
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F || c == '=' || c == ']') return true;
  return false;
}

void load(CSimpleIniA& ini, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  std::string data;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  std::fclose(f);
  // Embedded NUL bytes would cut lines short; treat them as line breaks.
  for (char& c : data)
    if (c == 0) c = '\n';
  if (ini.LoadData(data.data(), data.size()) < 0) ini.Reset();
}
}  // namespace

std::string ini_encode(const std::string& s) {
  if (!needs_encoding(s)) return s;
  std::string o = "~";
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    bool edge = (i == 0 || i + 1 == s.size()) && (c == ' ' || c == '\t');
    if (c < 0x20 || c == 0x7F || c == '%' || c == '=' || c == ']' || c == '~' || edge ||
        (i == 0 && (c == ';' || c == '#' || c == '[' || c == '<'))) {
      char b[4];
      std::snprintf(b, sizeof b, "%%%02X", c);
      o += b;
    } else {
      o += char(c);
    }
  }
  return o;
}

std::string ini_decode(const std::string& s) {
  if (s.empty() || s[0] != '~') return s;
  std::string o;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      auto hv = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : -1;
      };
      int a = hv(s[i + 1]), b = hv(s[i + 2]);
      if (a >= 0 && b >= 0) {
        o += char(a * 16 + b);
        i += 2;
        continue;
      }
    }
    o += s[i];
  }
  return o;
}

void ini_set_data_dir(const std::string& dir) {
  store().dir = dir;
  std::error_code ec;
  fs::create_directories(dir, ec);
}
const std::string& ini_data_dir() { return store().dir; }
std::string ini_path(const std::string& name) { return (fs::path(store().dir) / name).string(); }
int ini_write_failures() { return store().failures; }

void ini_open(const std::string& name) {
  Store& st = store();
  assert(!st.ini && "an INI file is already open");
  if (st.ini) ini_close();
  st.ini = std::make_unique<CSimpleIniA>(true, false, false);
  st.ini->SetSpaces(false);
  st.open_name = name;
  st.changed = false;
  load(*st.ini, ini_path(name));
}

bool ini_is_open() { return store().ini != nullptr; }

static CSimpleIniA* cur() {
  Store& st = store();
  assert(st.ini && "no INI file is open");
  return st.ini.get();
}

bool ini_section_exists(const std::string& section) {
  CSimpleIniA* i = cur();
  return i && i->GetSection(ini_encode(section).c_str()) != nullptr;
}

bool ini_key_exists(const std::string& section, const std::string& key) {
  CSimpleIniA* i = cur();
  return i && i->GetValue(ini_encode(section).c_str(), ini_encode(key).c_str(), nullptr) != nullptr;
}

std::string ini_read_string(const std::string& section, const std::string& key,
                            const std::string& def) {
  CSimpleIniA* i = cur();
  if (!i) return def;
  const char* v = i->GetValue(ini_encode(section).c_str(), ini_encode(key).c_str(), nullptr);
  return v ? ini_decode(v) : def;
}

double ini_read_real(const std::string& section, const std::string& key, double def) {
  CSimpleIniA* i = cur();
  if (!i) return def;
  const char* v = i->GetValue(ini_encode(section).c_str(), ini_encode(key).c_str(), nullptr);
  if (!v) return def;
  std::string s = ini_decode(v);
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || !std::isfinite(d)) return def;
  while (*end == ' ' || *end == '\t') ++end;
  return *end == 0 ? d : def;
}

void ini_write_string(const std::string& section, const std::string& key,
                      const std::string& value) {
  CSimpleIniA* i = cur();
  if (!i) return;
  std::string s = ini_encode(section), k = ini_encode(key), v = ini_encode(value);
  const char* old = i->GetValue(s.c_str(), k.c_str(), nullptr);
  if (old && v == old) return;
  i->SetValue(s.c_str(), k.c_str(), v.c_str());
  store().changed = true;
}

void ini_write_real(const std::string& section, const std::string& key, double value) {
  ini_write_string(section, key, number_to_string(value));
}

void ini_key_delete(const std::string& section, const std::string& key) {
  CSimpleIniA* i = cur();
  if (i && i->Delete(ini_encode(section).c_str(), ini_encode(key).c_str())) store().changed = true;
}

void ini_section_delete(const std::string& section) {
  CSimpleIniA* i = cur();
  if (i && i->Delete(ini_encode(section).c_str(), nullptr)) store().changed = true;
}

static void (*g_before_rename)() = nullptr;
void ini_set_before_rename_hook(void (*hook)()) { g_before_rename = hook; }

static bool write_atomically(const std::string& path, const std::string& data) {
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::size_t off = 0;
  while (off < data.size()) {
    ssize_t w = ::write(fd, data.data() + off, data.size() - off);
    if (w <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    off += std::size_t(w);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (g_before_rename) g_before_rename();
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

void ini_close() {
  Store& st = store();
  if (!st.ini) return;
  if (st.changed) {
    std::string data;
    st.ini->Save(data);
    std::error_code ec;
    fs::create_directories(st.dir, ec);
    if (!write_atomically(ini_path(st.open_name), data)) {
      if (st.failures++ == 0)
        std::fprintf(stderr, "velmora: could not write %s; progress is not being saved\n",
                     ini_path(st.open_name).c_str());
    }
  }
  st.ini.reset();
  st.open_name.clear();
  st.changed = false;
}

std::vector<std::string> ini_file_sections(const std::string& name) {
  CSimpleIniA ini(true, false, false);
  load(ini, ini_path(name));
  CSimpleIniA::TNamesDepend secs;
  ini.GetAllSections(secs);
  secs.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  for (auto& s : secs) out.push_back(ini_decode(s.pItem));
  return out;
}

std::vector<std::string> ini_file_keys(const std::string& name, const std::string& section) {
  CSimpleIniA ini(true, false, false);
  load(ini, ini_path(name));
  CSimpleIniA::TNamesDepend keys;
  ini.GetAllKeys(ini_encode(section).c_str(), keys);
  keys.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  for (auto& k : keys) out.push_back(ini_decode(k.pItem));
  return out;
}

}  // namespace velmora
