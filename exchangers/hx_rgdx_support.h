// Steps shared by CHxObj's shell-and-tube deck sections: the status line they
// all send and the way a value is placed into a card field.
#pragma once

#include <cstddef>
#include <string>

#include "exchangers/hx_rgdx_text.h"
#include "framework/size_equip.h"
#include "host/kvpstat.h"
#include "rigorous/rgdx_card.h"

namespace hx_rgdx {

// Every field of the deck sections is announced at the same stage of the run.
inline constexpr int kStatusPercent = 36;
inline constexpr int kStatusLevel = 3;

inline void Status(const char* text) { status_write(kStatusPercent, kStatusLevel, text); }
inline void Status(const std::string& text) { Status(text.c_str()); }

inline void Format2(double value, char* out) { rgdx::FormatNumber(value, "%.2E", out); }

// "%.2E" of a positive length, limit, resistance or coefficient; a value of
// 0 or less was not given and leaves the field blank.
inline void PutPositive(char* out, double value) {
  if (value > 0.0) Format2(value, out);
}

// The section's rows from its table, each row without a value taking the
// next of `values`; a table that asks for more leaves those fields blank.
inline void FillRows(const rgdx::CardRow* table, std::size_t count, const char* const* values,
                     std::size_t value_count, rgdx::CardRow* rows) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < count; ++i) {
    rows[i] = table[i];
    if (rows[i].value == nullptr) rows[i].value = next < value_count ? values[next++] : "";
  }
}

inline bool IsHot(const char* side) {
  return SameTextIgnoringCase(side, hx_rgdx_text::kSideHot);
}

}  // namespace hx_rgdx
