// Helpers of CTwObj's set-up and table readers: a report table loaded as a
// names and a values list (freed on every path), the number of one of its
// texts, and the liquid density that stands when no stream gives one.
#pragma once

#include "host/genx32.h"
#include "host/kvlista.h"

namespace tw_tables {

// Liquid density when no stream gives one: water (PCF).
inline constexpr double kDefaultLiquidDensityPcf = 62.4;

// A number of a table text, 0 when it is none.
inline double TableNumber(const char* text) {
  double value = 0.0;
  if (text == nullptr || convert_todouble(text, &value) != 0) return 0.0;
  return value;
}

// Whether a table text is a number at all (0 included).
inline bool IsTableNumber(const char* text) {
  double value = 0.0;
  return text != nullptr && convert_todouble(text, &value) == 0;
}

// Two loaded lists freed on every path.
struct LoadedTable {
  void* names = nullptr;
  void* values = nullptr;
  LoadedTable() = default;
  LoadedTable(const LoadedTable&) = delete;
  LoadedTable& operator=(const LoadedTable&) = delete;
  ~LoadedTable() {
    if (names != nullptr) list2_delete(names);
    if (values != nullptr) list2_delete(values);
  }
};

}  // namespace tw_tables
