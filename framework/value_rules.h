// Rules every class applies alike to the values it has read, beside the
// readers of CSizeEquip (lib_read_value, IsGivenInput, IsUsableFraction).
#pragma once

namespace value_rules {

// Below this absolute pressure (PSIA) a vessel or a column operates under
// vacuum and gets a vacuum design pressure.
inline constexpr double kVacuumLimitPsia = 14.6;
// A pressure within this much (PSI) of the limit is taken as at the limit:
// a pressure that passed a unit conversion lands a hair off 14.6.
inline constexpr double kVacuumMarginPsi = 0.01;

// Whether an item whose lowest operating pressure is `lowest_psia` (absolute)
// operates below the atmosphere: more than the margin below the limit.
inline bool OperatesBelowAtmosphere(double lowest_psia) {
  return kVacuumLimitPsia - lowest_psia > kVacuumMarginPsi;
}

}  // namespace value_rules
