#pragma once
// Lists and maps that hold numbers or texts and remember which.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A number or a text. Kept as two plain members rather than a variant: GCC's
// optimiser reports variant<double, string> moves as "maybe uninitialized"
// (a known false positive) wherever a Value is copied.
class Value {
 public:
  Value() = default;
  Value(double d) : d_(d) {}
  Value(int d) : d_(double(d)) {}
  Value(long d) : d_(double(d)) {}
  Value(std::string s) : s_(std::move(s)), is_str_(true) {}
  Value(const char* s) : s_(s), is_str_(true) {}
  bool is_string() const { return is_str_; }
  bool is_number() const { return !is_str_; }
  double num() const;       // a text reads as its number, else 0
  std::string str() const;  // a number reads as its shortest decimal text
  bool operator==(const Value& o) const {
    return is_str_ == o.is_str_ && (is_str_ ? s_ == o.s_ : d_ == o.d_);
  }
  bool operator!=(const Value& o) const { return !(*this == o); }

 private:
  double d_ = 0;
  std::string s_;
  bool is_str_ = false;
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
