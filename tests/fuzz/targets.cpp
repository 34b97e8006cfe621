#include "tests/fuzz/targets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/ds.h"
#include "platform/ini.h"

namespace velmora::fuzz {
namespace fs = std::filesystem;

namespace {
[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz property failed: %s [%zu bytes]\n", what, detail.size());
  std::abort();
}

// Splits the input at its first three 0xFF bytes: file text, then a section,
// a key and a value to write.
struct Parts {
  std::string file, section, key, value;
};
Parts split(const std::uint8_t* data, std::size_t size) {
  Parts p;
  std::string* out[] = {&p.file, &p.section, &p.key, &p.value};
  int k = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF && k < 3)
      ++k;
    else
      out[k]->push_back(char(data[i]));
  }
  return p;
}
}  // namespace

const std::string& work_dir() {
  static const std::string dir = [] {
    // Memory-backed where there is one: every write syncs the disk.
    std::error_code ec;
    fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path p = base / ("velmora-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p.string();
  }();
  return dir;
}

void ini_store(const std::uint8_t* data, std::size_t size) {
  Parts p = split(data, size);
  if (ini_decode(ini_encode(p.value)) != p.value) fail("encode/decode", p.value);
  for (char c : ini_encode(p.value))
    if (c == '\n' || c == '\r' || c == 0) fail("encoded text holds a line break", p.value);

  ini_set_data_dir(work_dir());  // forgets what the store kept: parse the file
  {
    std::ofstream f(ini_path("f.ini"), std::ios::binary | std::ios::trunc);
    f.write(p.file.data(), std::streamsize(p.file.size()));
  }
  ini_open("f.ini");
  for (const std::string& s : IniFile("f.ini").sections()) {
    (void)ini_section_exists(s);
    for (const std::string& k : IniFile("f.ini").keys(s)) {
      (void)ini_read_string(s, k, "");
      (void)ini_read_real(s, k, 0);
      (void)ini_read_whole(s, k, 0, -1e9, 1e9);
    }
  }
  ini_write_string(p.section, p.key, p.value);
  ini_close();
  double n = 0;
  {
    IniFile f("n.ini");
    f.write_string("n", "texto", p.value);
    n = f.read_real("n", "texto", 0);
    f.write_real("n", "real", n);
  }

  ini_set_data_dir(work_dir());
  ini_open("f.ini");
  if (ini_read_string(p.section, p.key, "\x01-") != p.value) fail("value lost", p.value);
  ini_close();
  if (IniFile("n.ini").read_real("n", "real", -1) != n) fail("number changed", p.value);
}

void list_parser(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  DsList l;
  if (l.read(text)) {
    std::string once = l.write();
    DsList again;
    if (!again.read(once)) fail("own text refused", text);
    if (again.items != l.items) fail("list changed through its text", text);
    if (again.write() != once) fail("text not stable", text);
  }
  // The input as a list of its own: each byte run between NULs a text or, when
  // it reads as one, a number.
  DsList built;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i < size && data[i] != 0) continue;
    std::string piece = text.substr(start, i - start);
    char* end = nullptr;
    double d = std::strtod(piece.c_str(), &end);
    if (!piece.empty() && *end == 0 && (d - d) == 0)
      built.add(d);
    else
      built.add(piece);
    start = i + 1;
  }
  std::string w = built.write();
  for (char c : w)
    if (c == '\n' || c == '\r' || c == 0) fail("list text holds a line break", text);
  DsList back;
  if (!back.read(w) || back.items != built.items) fail("list lost through its text", text);
}

}  // namespace velmora::fuzz
