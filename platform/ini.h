#pragma once
// The INI store: files parsed once in a run and kept (a file changed on disk
// by someone else is parsed again), written when something changed through a
// temporary file, a sync and a rename, so a crash never leaves half a file.
// Any text round-trips: what the INI form cannot hold is encoded, never
// written raw. Numbers are written as the shortest text that reads back
// exactly. When a write fails, the contents stay in memory for the run.
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// Created when missing; the store's own leftover temporary files are removed.
void ini_set_data_dir(const std::string& dir);
const std::string& ini_data_dir();
std::string ini_path(const std::string& name);  // data dir + name

// The game's one open file.
void ini_open(const std::string& name);
bool ini_is_open();
bool ini_section_exists(const std::string& section);
bool ini_key_exists(const std::string& section, const std::string& key);
std::string ini_read_string(const std::string& section, const std::string& key,
                            const std::string& def);
double ini_read_real(const std::string& section, const std::string& key, double def);
// A whole number the game counts with: a missing or damaged value reads as
// `def`, one beyond [lo, hi] as the nearest bound, a fraction as its whole part.
double ini_read_whole(const std::string& section, const std::string& key, double def, double lo,
                      double hi);
void ini_write_string(const std::string& section, const std::string& key, const std::string& value);
void ini_write_real(const std::string& section, const std::string& key, double value);
void ini_key_delete(const std::string& section, const std::string& key);
void ini_section_delete(const std::string& section);
void ini_close();

// A file of the store opened alongside the game's open one (the device
// services keep their own files); written, when changed, as it closes.
struct IniDoc;
class IniFile {
 public:
  explicit IniFile(const std::string& name);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  bool section_exists(const std::string& section) const;
  bool key_exists(const std::string& section, const std::string& key) const;
  std::string read_string(const std::string& section, const std::string& key,
                          const std::string& def) const;
  double read_real(const std::string& section, const std::string& key, double def) const;
  void write_string(const std::string& section, const std::string& key, const std::string& value);
  void write_real(const std::string& section, const std::string& key, double value);
  void key_delete(const std::string& section, const std::string& key);
  void section_delete(const std::string& section);
  std::vector<std::string> sections() const;  // in file order
  std::vector<std::string> keys(const std::string& section) const;

 private:
  std::string path_;
  IniDoc* doc_;
};

// Holds the store's writes while it lives (batches nest): each file changed
// meanwhile is written once, as the outermost batch ends, so that what one
// action of the player changes reaches the disk whole or not at all.
class IniBatch {
 public:
  IniBatch();
  ~IniBatch();
  IniBatch(const IniBatch&) = delete;
  IniBatch& operator=(const IniBatch&) = delete;
};

// Writes of the file `name` made or tried so far in the run (tests count them per action).
int ini_file_writes(const std::string& name);

// Inspection helpers for tools and tests (open and close the file themselves).
std::vector<std::string> ini_file_sections(const std::string& name);
std::vector<std::string> ini_file_keys(const std::string& name, const std::string& section);

// Encoding of one text for the file, and back.
std::string ini_encode(const std::string& s);
std::string ini_decode(const std::string& s);

// A file of this name that is there but could not be read at all (no section
// in it: random bytes, an empty file) is kept beside it, as
// NAME.unreadable-<UTC time>, before a fresh one replaces it; stderr says so
// once. A file with a readable part is parsed for that part, as ever.
void ini_keep_unreadable(const std::string& name);

// Number of failed writes so far. The first one is reported through the
// failure hook (by default one line on stderr); later ones are only counted.
int ini_write_failures();
void ini_set_write_failure_hook(std::function<void(const std::string& path)> hook);

// Called after the temporary file is written and synced, before the rename (crash tests).
void ini_set_before_rename_hook(void (*hook)());
// Called after each write() of a temporary file's bytes (crash tests).
void ini_set_after_write_hook(void (*hook)());

}  // namespace velmora
