// Steps shared by CHxObj's shell-and-tube deck sections: the status line they
// all send and the way a value is placed into a card field.
#pragma once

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

inline bool IsHot(const char* side) {
  return SameTextIgnoringCase(side, hx_rgdx_text::kSideHot);
}

}  // namespace hx_rgdx
