/*
 * Gives each test its own temporary folder and short helpers around the ini functions. Tests use
 * open() and close() around the code they exercise, while prepare() and read() open and close the
 * file themselves and are called while it is closed.
 */
#pragma once
// A fresh data folder holding nothing but the save file under test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini.h"
#include "tests/support/harness.h"

namespace velmora::test {

inline const char* const kSave = "zarpel_velmora_2018_v1.ini";

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_dir("seeds");
    ini_set_data_dir(dir_);
  }
  void TearDown() override {
    // A failed ASSERT leaves the test early, possibly with the file open, so it is closed before
    // the folder is removed.
    if (ini_is_open()) ini_close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void open() { ini_open(kSave); }
  void close() { ini_close(); }

  // Writes key/value pairs into one section and closes the file again.
  void prepare(const std::string& section,
               const std::vector<std::pair<std::string, std::string>>& kv) {
    open();
    // Keys already in the section are overwritten and the others stay, so calls can be layered.
    for (const auto& [k, v] : kv) ini_write_string(section, k, v);
    close();
  }

  std::string file_text() const {
    // Binary mode keeps line endings as stored, making comparisons exact.
    std::ifstream in(ini_path(kSave), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::vector<std::string> sections() const { return ini_file_sections(kSave); }
  std::vector<std::string> keys(const std::string& s) const { return ini_file_keys(kSave, s); }

  std::string read(const std::string& s, const std::string& k,
                   const std::string& def = "<missing>") {
    open();
    // Tells an absent key, "<missing>", from one stored with an empty value.
    std::string v = ini_key_exists(s, k) ? ini_read_string(s, k, def) : def;
    close();
    return v;
  }

  std::string dir_;
};

}  // namespace velmora::test
