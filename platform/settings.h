#pragma once
// Identifiers and addresses (ad unit, achievements, leaderboards, store
// pages) come from settings.ini beside the executable or in the data folder;
// a missing key takes its built-in value.
#include <string>

namespace velmora {
void settings_load(const std::string& exe_dir, const std::string& data_dir);
std::string setting(const std::string& key, const std::string& builtin);
double setting_real(const std::string& key, double builtin);
void setting_override(const std::string& key, const std::string& value);  // tests
void settings_clear();
}  // namespace velmora
