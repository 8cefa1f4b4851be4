// Small helpers shared by CHxObj's stream data, duty, utility and side
// steps: unit conversion of one number, text tests and bounded texts.
#pragma once

#include <cstddef>
#include <cstring>

#include "exchangers/hx_side_text.h"
#include "framework/equip_types.h"
#include "host/phyx32.h"
#include "host/uomcv32.h"

namespace hx_side {

// `value` converted between two units names as an absolute value; unchanged
// when either name is unknown.
inline double Convert(double value, const char* from, const char* to) {
  double out = value;
  char note[kNameLen] = {};
  units_adjust(from, to, value, &out, note, "", hx_text::kUnitsModeAbsolute);
  return out;
}

// The same, telling whether both units names were known and converted.
inline bool ConvertKnown(double value, const char* from, const char* to, double& out) {
  char note[kNameLen] = {};
  return units_adjust(from, to, value, &out, note, "", hx_text::kUnitsModeAbsolute) != 0;
}

// A library heat capacity (CAL/G/DEG K) in BTU/LB/DEG F.
inline double LibraryCp(const char* component, double t_k, double p_atm, const char* phase) {
  return Convert(lib_cp_for_phase(component, t_k, p_atm, phase), hx_side_text::kUnitsCpLibrary,
                 hx_text::kUnitsHeatCapacity);
}

// True when `text` begins with `prefix`, ignoring case.
inline bool StartsWith(const char* text, const char* prefix) {
  if (text == nullptr || prefix == nullptr) return false;
  const std::size_t length = std::strlen(prefix);
  if (std::strlen(text) < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    char a = text[i];
    char b = prefix[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

inline bool Contains(const char* text, const char* part) {
  return text != nullptr && part != nullptr && std::strstr(text, part) != nullptr;
}

// A side or stream name that stands for a utility rather than a process
// stream: "NONE" (ignoring case) or a name holding "KVP UTILITY".
inline bool IsUtilityMarker(const char* name) {
  return SameTextIgnoringCase(name, hx_text::kMarkerNone) ||
         Contains(name, hx_text::kMarkerUtility);
}

inline bool IsGasPhase(const char* phase) { return StartsWith(phase, hx_text::kPhaseGas); }

}  // namespace hx_side
