#pragma once
// The INI store: one file open at a time, parsed at open, written at close
// (only when something changed) through a temporary file and a rename, so a
// crash never leaves half a file. Any text round-trips: what the INI form
// cannot hold is encoded, never written raw.
#include <string>
#include <vector>

namespace velmora {

void ini_set_data_dir(const std::string& dir);  // created when missing
const std::string& ini_data_dir();
std::string ini_path(const std::string& name);  // data dir + name

void ini_open(const std::string& name);
bool ini_is_open();
bool ini_section_exists(const std::string& section);
bool ini_key_exists(const std::string& section, const std::string& key);
std::string ini_read_string(const std::string& section, const std::string& key,
                            const std::string& def);
double ini_read_real(const std::string& section, const std::string& key, double def);
void ini_write_string(const std::string& section, const std::string& key, const std::string& value);
void ini_write_real(const std::string& section, const std::string& key, double value);
void ini_key_delete(const std::string& section, const std::string& key);
void ini_section_delete(const std::string& section);
void ini_close();

// Inspection helpers for tools and tests (open and close the file themselves).
std::vector<std::string> ini_file_sections(const std::string& name);
std::vector<std::string> ini_file_keys(const std::string& name, const std::string& section);

// Encoding of one text for the file, and back.
std::string ini_encode(const std::string& s);
std::string ini_decode(const std::string& s);

// Number of failed writes reported so far (each is reported once on stderr).
int ini_write_failures();

// Called after the temporary file is written and synced, before the rename (crash tests).
void ini_set_before_rename_hook(void (*hook)());

}  // namespace velmora
