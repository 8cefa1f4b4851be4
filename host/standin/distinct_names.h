// The names of one map of a document that must stay apart when case is
// ignored, as both document readers check them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/standin/store.h"

namespace standin {

// A name that lies in `lasting` (the document's text, which outlives the
// set) is kept as a view of it; any other (one decoded from escapes, or made
// from another) is copied. The large sections hold tens of thousands of
// names, and a copy and a node each cost more of the load than the check.
class DistinctNames {
 public:
  explicit DistinctNames(std::string_view lasting = {}) : lasting_(lasting) {}

  // False, leaving the set as it was, when a name equal to `name` ignoring
  // case is already in it.
  bool Add(std::string_view name) {
    // Most maps hold a few names (a database's objects): they are compared
    // in order, which costs less than hashing them and a table.
    if (names_.size() < kScanLimit) {
      for (const std::string_view kept : names_)
        if (SameName(kept, name)) return false;
      if (names_.empty()) names_.reserve(kScanLimit);
      Keep(name);
      if (names_.size() == kScanLimit) {
        for (std::uint32_t number = 0; number < kScanLimit; ++number)
          index_.Add(NameIndex::Tag(names_[number]), number);
      }
      return true;
    }
    const std::uint32_t tag = NameIndex::Tag(name);
    const auto same = [&](std::uint32_t number) { return SameName(names_[number], name); };
    if (index_.Find(tag, same)) return false;
    const auto number = static_cast<std::uint32_t>(names_.size());
    Keep(name);
    index_.Add(tag, number);
    return true;
  }

 private:
  static constexpr std::uint32_t kScanLimit = 8;
  void Keep(std::string_view name) {
    names_.push_back(Lasts(name) ? name : std::string_view(copies_.emplace_back(name)));
  }
  bool Lasts(std::string_view name) const {
    const std::less_equal<const char*> at_most;
    return at_most(lasting_.data(), name.data()) &&
           at_most(name.data() + name.size(), lasting_.data() + lasting_.size());
  }

  std::string_view lasting_;
  std::vector<std::string_view> names_;
  std::deque<std::string> copies_;  // a deque keeps its texts in place
  NameIndex index_;
};

}  // namespace standin
