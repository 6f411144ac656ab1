// What the read and write statements share: the walk through the item list and
// the per-unit memory of the last format used.
#pragma once

#include <string>
#include <vector>

#include "records/format_compile.h"

namespace records {

inline const char* kindName(Item::Kind k) {
  return k == Item::Kind::Real ? "a real" : k == Item::Kind::Integer ? "an integer" : "a character";
}

inline const char* letter(OpCode c) {
  switch (c) {
    case OpCode::Integer: return "I";
    case OpCode::Fixed: return "F";
    case OpCode::Exponent: return "E";
    case OpCode::DoubleExp: return "D";
    case OpCode::General: return "G";
    default: return "A";
  }
}

// The position in an item list: item run and element within it.
class ItemWalk {
 public:
  explicit ItemWalk(const std::vector<Item>& items) : items_(items) {}
  bool done() const { return i_ >= items_.size(); }
  const Item& item() const { return items_[i_]; }
  int element() const { return e_; }
  // 1-based number of the current element in the whole list.
  long number() const { return ordinal_ + 1; }
  // Moves k elements on, within the current item run.
  void advance(int k) {
    e_ += k;
    ordinal_ += k;
    if (e_ >= items_[i_].count) {
      ++i_;
      e_ = 0;
    }
  }

 private:
  const std::vector<Item>& items_;
  std::size_t i_ = 0;
  int e_ = 0;
  long ordinal_ = 0;
};

// A unit's last format: a statement repeated with the same text skips the cache.
class FormatCache {
 public:
  // The compiled format; a parse fault is rethrown with place() in front.
  template <class Place>
  const CompiledFormat& get(std::string_view text, Place place) {
    if (last_ != nullptr && text == lastText_) return *last_;
    try {
      last_ = &compileFormat(text);
    } catch (const RecordError& e) {
      last_ = nullptr;
      throw RecordError(place() + e.what());
    }
    lastText_.assign(text);
    return *last_;
  }

 private:
  std::string lastText_;
  const CompiledFormat* last_ = nullptr;
};

}  // namespace records
