/*
 * Collects key and value pairs in one string, each value already turned into JSON text before
 * put() appends it.
 */
#pragma once
// Just enough JSON writing for the state line.
#include <string>
#include <vector>

#include "platform/ds.h"

namespace velmora {

std::string json_quote(const std::string& s);  // escapes, keeps UTF-8 as it is
std::string json_number(double d);

class JsonObject {
 public:
  void add(const std::string& key, double v) { put(key, json_number(v)); }
  void add(const std::string& key, int v) { put(key, json_number(v)); }
  void add(const std::string& key, long v) { put(key, json_number(double(v))); }
  void add(const std::string& key, bool v) { put(key, v ? "true" : "false"); }
  void add(const std::string& key, const std::string& v) { put(key, json_quote(v)); }
  // Without this overload a string literal would pick the bool one: pointer to bool is a built-in
  // conversion and wins over building a std::string.
  void add(const std::string& key, const char* v) { put(key, json_quote(v)); }
  void add(const std::string& key, const DsList& l);
  void add(const std::string& key, const std::vector<double>& l);
  // The text goes in as it is, so it must already be one complete JSON value.
  void add_raw(const std::string& key, const std::string& json) { put(key, json); }
  std::string str() const { return "{" + body_ + "}"; }

 private:
  // A repeated key is appended again, not replaced.
  void put(const std::string& key, const std::string& v) {
    if (!body_.empty()) body_ += ", ";
    body_ += json_quote(key) + ": " + v;
  }
  std::string body_;
};

}  // namespace velmora
