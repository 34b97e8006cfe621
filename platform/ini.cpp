#include "platform/ini.h"

#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ds.h"

namespace velmora {
namespace fs = std::filesystem;

// One parsed file, kept for the run. `disk` is the text last read from or
// written to the file; `unsaved` marks changes a failed write could not keep.
struct IniDoc {
  IniDoc() { ini.SetSpaces(false); }
  CSimpleIniA ini{true, false, false};
  std::string disk;
  bool parsed = false;
  bool unsaved = false;
  bool held = false;  // closed with changes while a batch holds the writes
  // The file is there but nothing of it could be read (no section, or no
  // bytes the store may read); `readable`: its bytes are those in `disk`.
  bool unreadable = false;
  bool readable = false;
  int users = 0;
  struct stat seen {};
  bool seen_valid = false;
};

namespace {
constexpr const char* kTempSuffix = ".velmora.tmp";

struct Store {
  std::string dir = ".";
  std::map<std::string, std::unique_ptr<IniDoc>> docs;  // by path
  std::optional<IniFile> open;
  int batches = 0;                    // open IniBatch scopes
  std::map<std::string, int> writes;  // by path
  int failures = 0;
  std::function<void(const std::string&)> on_failure;
  std::vector<std::string> keep_unreadable;  // file names
};
Store& store() {
  static Store s;
  return s;
}

void (*g_before_rename)() = nullptr;
void (*g_after_write)() = nullptr;

bool needs_encoding(const std::string& s) {
  if (s.empty()) return false;
  if (s[0] == '~' || s[0] == ';' || s[0] == '#' || s[0] == '[') return true;
  if (s.rfind("<<<", 0) == 0) return true;
  if (s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t') return true;
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F || c == '=' || c == ']') return true;
  return false;
}

// Section and key names: an empty name is "~" (the INI form drops "=value"
// lines), which no other text encodes to.
std::string name_form(const std::string& s) { return s.empty() ? "~" : ini_encode(s); }

bool read_file(const std::string& path, std::string& data) {
  data.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  std::fclose(f);
  return true;
}

void parse(CSimpleIniA& ini, std::string data) {
  ini.Reset();
  // Embedded NUL bytes would cut lines short; treat them as line breaks.
  for (char& c : data)
    if (c == 0) c = '\n';
  if (ini.LoadData(data.data(), data.size()) < 0) ini.Reset();
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

void remember_stat(IniDoc& d, const std::string& path) {
  d.seen_valid = ::stat(path.c_str(), &d.seen) == 0;
}

// The kept parse of `path`, parsed again only when the file changed on disk.
IniDoc& doc_for(const std::string& path) {
  auto& slot = store().docs[path];
  if (!slot) slot = std::make_unique<IniDoc>();
  IniDoc& d = *slot;
  // Open elsewhere, or changed under a batch: the kept contents are the truth.
  if (d.users > 0 || d.held) return d;
  struct stat now {};
  bool exists = ::stat(path.c_str(), &now) == 0;
  if (d.parsed && exists && d.seen_valid && same_file(now, d.seen)) {
    // File times are coarse: a change within the same tick could keep them,
    // so an unchanged look is only trusted once the file is a few seconds old.
    if (std::time(nullptr) - now.st_ctim.tv_sec > 2) return d;
  }
  std::string data;
  bool readable = read_file(path, data);
  if (!readable) data.clear();
  if (d.parsed && data == d.disk && readable == d.readable) {
    d.seen_valid = exists;
    d.seen = now;
    return d;
  }
  parse(d.ini, data);
  // Lines before any section header land in a section of no name, which the
  // store never uses: a file of only those has nothing readable.
  CSimpleIniA::TNamesDepend secs;
  d.ini.GetAllSections(secs);
  bool named = false;
  for (auto& sec : secs) named = named || *sec.pItem != 0;
  d.unreadable = exists && (!readable || !named);
  if (d.unreadable) d.ini.Reset();  // the fresh file starts clean
  d.readable = readable;
  d.disk = std::move(data);
  d.parsed = true;
  d.unsaved = false;
  d.seen_valid = exists;
  d.seen = now;
  return d;
}

void sync_folder(const std::string& path) {
  std::string dir = fs::path(path).parent_path().string();
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool write_atomically(const std::string& path, const std::string& data) {
  std::string tmp = path + kTempSuffix;
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::size_t off = 0;
  while (off < data.size()) {
    ssize_t w = ::write(fd, data.data() + off, data.size() - off);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    off += std::size_t(w);
    if (g_after_write) g_after_write();
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (g_before_rename) g_before_rename();
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself reaches the disk only with the folder.
  sync_folder(path);
  return true;
}

void report_failure(const std::string& path) {
  Store& st = store();
  if (st.failures++ != 0) return;
  if (st.on_failure)
    st.on_failure(path);
  else
    std::fprintf(stderr, "velmora: could not write %s; progress is not being saved\n",
                 path.c_str());
}

bool keeps_unreadable(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  for (const std::string& k : store().keep_unreadable)
    if (k == name) return true;
  return false;
}

// Puts an unreadable file's original beside it under a name of its own, so
// the fresh file written next loses nothing: a second name for the same bytes
// (no need to read them), else a copy of the bytes read. False when neither
// could be made; the file must not be replaced then.
bool keep_aside(IniDoc& d, const std::string& path) {
  char stamp[32];
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  for (int n = 1; n <= 100; ++n) {
    std::string kept = path + ".unreadable-" + stamp + (n > 1 ? "-" + std::to_string(n) : "");
    std::error_code ec;
    if (fs::exists(kept, ec) || ec) continue;
    bool ok = ::link(path.c_str(), kept.c_str()) == 0;
    if (!ok && errno == ENOENT) ok = true;  // gone meanwhile: nothing left to keep
    if (!ok && errno == EEXIST) continue;
    if (!ok && d.readable) ok = write_atomically(kept, d.disk);
    if (!ok) return false;
    std::fprintf(stderr,
                 "velmora: %s could not be read; it is kept as %s and a fresh one is started\n",
                 path.c_str(), kept.c_str());
    d.unreadable = false;
    return true;
  }
  return false;
}

void commit(IniDoc& d, const std::string& path) {
  if (!d.unsaved) return;
  ++store().writes[path];
  std::string data;
  d.ini.Save(data);
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (d.unreadable && keeps_unreadable(path) && !keep_aside(d, path)) {
    report_failure(path);
    return;
  }
  if (!write_atomically(path, data)) {
    report_failure(path);  // the contents stay here, unsaved, for the run
    return;
  }
  d.disk = std::move(data);
  d.unsaved = false;
  remember_stat(d, path);
}

double parse_number(const char* v, double def) {
  if (!v) return def;
  std::string s = ini_decode(v);
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || !std::isfinite(d)) return def;
  while (*end == ' ' || *end == '\t') ++end;
  return *end == 0 ? d : def;
}

IniFile& cur() {
  Store& st = store();
  assert(st.open && "no INI file is open");
  return *st.open;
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
  Store& st = store();
  st.dir = dir;
  st.failures = 0;
  // A new run: drop what earlier runs kept, except files open right now.
  for (auto it = st.docs.begin(); it != st.docs.end();)
    it = it->second->users > 0 || it->second->held ? std::next(it) : st.docs.erase(it);
  std::error_code ec;
  fs::create_directories(dir, ec);
  // A write killed before its rename leaves its temporary file behind.
  for (fs::directory_iterator i(dir, ec), end; !ec && i != end; i.increment(ec)) {
    const std::string n = i->path().filename().string();
    std::error_code e2;
    if (n.size() > std::strlen(kTempSuffix) &&
        n.compare(n.size() - std::strlen(kTempSuffix), std::string::npos, kTempSuffix) == 0 &&
        i->is_regular_file(e2))
      fs::remove(i->path(), e2);
  }
}
const std::string& ini_data_dir() { return store().dir; }
std::string ini_path(const std::string& name) { return (fs::path(store().dir) / name).string(); }
int ini_write_failures() { return store().failures; }
void ini_set_write_failure_hook(std::function<void(const std::string&)> hook) {
  store().on_failure = std::move(hook);
}
void ini_set_before_rename_hook(void (*hook)()) { g_before_rename = hook; }
void ini_keep_unreadable(const std::string& name) {
  if (!keeps_unreadable(name)) store().keep_unreadable.push_back(name);
}
void ini_set_after_write_hook(void (*hook)()) { g_after_write = hook; }

// --- IniFile ---------------------------------------------------------------

IniFile::IniFile(const std::string& name) : path_(ini_path(name)), doc_(&doc_for(path_)) {
  ++doc_->users;
}

IniFile::~IniFile() {
  --doc_->users;
  if (store().batches > 0) {
    doc_->held = doc_->held || doc_->unsaved;
    return;
  }
  commit(*doc_, path_);
}

// --- IniBatch ----------------------------------------------------------------

IniBatch::IniBatch() { ++store().batches; }

IniBatch::~IniBatch() {
  Store& st = store();
  if (--st.batches > 0) return;
  for (auto& [path, doc] : st.docs) {
    if (!doc->held) continue;
    doc->held = false;
    commit(*doc, path);
  }
}

int ini_file_writes(const std::string& name) {
  auto it = store().writes.find(ini_path(name));
  return it == store().writes.end() ? 0 : it->second;
}

bool IniFile::section_exists(const std::string& section) const {
  return doc_->ini.GetSection(name_form(section).c_str()) != nullptr;
}

bool IniFile::key_exists(const std::string& section, const std::string& key) const {
  return doc_->ini.GetValue(name_form(section).c_str(), name_form(key).c_str(), nullptr) != nullptr;
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& def) const {
  const char* v = doc_->ini.GetValue(name_form(section).c_str(), name_form(key).c_str(), nullptr);
  return v ? ini_decode(v) : def;
}

double IniFile::read_real(const std::string& section, const std::string& key, double def) const {
  return parse_number(
      doc_->ini.GetValue(name_form(section).c_str(), name_form(key).c_str(), nullptr), def);
}

void IniFile::write_string(const std::string& section, const std::string& key,
                           const std::string& value) {
  std::string s = name_form(section), k = name_form(key), v = ini_encode(value);
  const char* old = doc_->ini.GetValue(s.c_str(), k.c_str(), nullptr);
  if (old && v == old) return;
  doc_->ini.SetValue(s.c_str(), k.c_str(), v.c_str());
  doc_->unsaved = true;
}

void IniFile::write_real(const std::string& section, const std::string& key, double value) {
  write_string(section, key, number_to_string(value));
}

void IniFile::key_delete(const std::string& section, const std::string& key) {
  if (doc_->ini.Delete(name_form(section).c_str(), name_form(key).c_str())) doc_->unsaved = true;
}

void IniFile::section_delete(const std::string& section) {
  if (doc_->ini.Delete(name_form(section).c_str(), nullptr)) doc_->unsaved = true;
}

std::vector<std::string> IniFile::sections() const {
  CSimpleIniA::TNamesDepend secs;
  doc_->ini.GetAllSections(secs);
  secs.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  for (auto& s : secs) out.push_back(ini_decode(s.pItem));
  return out;
}

std::vector<std::string> IniFile::keys(const std::string& section) const {
  CSimpleIniA::TNamesDepend keys;
  doc_->ini.GetAllKeys(name_form(section).c_str(), keys);
  keys.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  for (auto& k : keys) out.push_back(ini_decode(k.pItem));
  return out;
}

// --- the game's open file ----------------------------------------------------

void ini_open(const std::string& name) {
  Store& st = store();
  assert(!st.open && "an INI file is already open");
  st.open.reset();
  st.open.emplace(name);
}

bool ini_is_open() { return store().open.has_value(); }

bool ini_section_exists(const std::string& section) { return cur().section_exists(section); }
bool ini_key_exists(const std::string& section, const std::string& key) {
  return cur().key_exists(section, key);
}
std::string ini_read_string(const std::string& section, const std::string& key,
                            const std::string& def) {
  return cur().read_string(section, key, def);
}
double ini_read_real(const std::string& section, const std::string& key, double def) {
  return cur().read_real(section, key, def);
}
double ini_read_whole(const std::string& section, const std::string& key, double def, double lo,
                      double hi) {
  double v = std::trunc(cur().read_real(section, key, def));
  return v < lo ? lo : v > hi ? hi : v;
}
void ini_write_string(const std::string& section, const std::string& key,
                      const std::string& value) {
  cur().write_string(section, key, value);
}
void ini_write_real(const std::string& section, const std::string& key, double value) {
  cur().write_real(section, key, value);
}
void ini_key_delete(const std::string& section, const std::string& key) {
  cur().key_delete(section, key);
}
void ini_section_delete(const std::string& section) { cur().section_delete(section); }
void ini_close() { store().open.reset(); }

std::vector<std::string> ini_file_sections(const std::string& name) {
  return IniFile(name).sections();
}
std::vector<std::string> ini_file_keys(const std::string& name, const std::string& section) {
  return IniFile(name).keys(section);
}

}  // namespace velmora
