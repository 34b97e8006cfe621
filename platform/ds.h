#pragma once
// Lists and maps that hold numbers or texts and remember which.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

class Value {
 public:
  Value() : v_(0.0) {}
  Value(double d) : v_(d) {}
  Value(int d) : v_(double(d)) {}
  Value(long d) : v_(double(d)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  bool is_string() const { return std::holds_alternative<std::string>(v_); }
  bool is_number() const { return !is_string(); }
  double num() const;       // a text reads as its number, else 0
  std::string str() const;  // a number reads as its shortest decimal text
  bool operator==(const Value& o) const { return v_ == o.v_; }
  bool operator!=(const Value& o) const { return !(*this == o); }

 private:
  std::variant<double, std::string> v_;
};

std::string number_to_string(double d);  // "6", "0.5", "-1"

class DsList {
 public:
  std::vector<Value> items;

  void add(Value v) { items.push_back(std::move(v)); }
  std::size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
  void clear() { items.clear(); }
  // Out-of-range reads give an empty value (0), never a crash.
  Value find_value(std::size_t i) const { return i < items.size() ? items[i] : Value(); }
  std::string str(std::size_t i) const { return find_value(i).str(); }
  double num(std::size_t i) const { return find_value(i).num(); }
  long find_index(const Value& v) const;  // -1 when absent
  void replace(std::size_t i, Value v) {
    if (i < items.size()) items[i] = std::move(v);
  }
  void erase(std::size_t i) {
    if (i < items.size()) items.erase(items.begin() + long(i));
  }
  void insert(std::size_t i, Value v);
  void shuffle();  // uses the game's one generator

  // One line that restores kind and order; "" for an empty list.
  std::string write() const;
  // Replaces the contents; false (and the list left unchanged) when the text is malformed.
  bool read(const std::string& text);
};

class DsMap {
 public:
  std::map<std::string, Value> items;
  void set(const std::string& k, Value v) { items[k] = std::move(v); }
  bool exists(const std::string& k) const { return items.count(k) != 0; }
  Value find_value(const std::string& k) const {
    auto it = items.find(k);
    return it == items.end() ? Value() : it->second;
  }
  void erase(const std::string& k) { items.erase(k); }
  std::size_t size() const { return items.size(); }
  void clear() { items.clear(); }
};

}  // namespace velmora
