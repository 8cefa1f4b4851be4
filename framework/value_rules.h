// Rules every class applies alike to the values it has read, beside the
// readers of CSizeEquip (lib_read_value, IsGivenInput, IsUsableFraction).
#pragma once

#include <limits>
#include <optional>

namespace value_rules {

// Below this a stored number is no amount of anything: it is held with
// fewer bits than a number (a subnormal), and a unit conversion takes it to
// 0 or to another number (5e-324 FEET written in M is 0 M), so a later run
// would read back nothing, or something else. The smallest normal double.
inline constexpr double kSmallestAmount = std::numeric_limits<double>::min();

// Whether `value` is an amount a design input gives: above 0 and not so
// small that it rounds to nothing.
inline bool IsGivenAmount(double value) { return value >= kSmallestAmount; }

// Below this absolute pressure (PSIA) a vessel or a column operates under
// vacuum and gets a vacuum design pressure.
inline constexpr double kVacuumLimitPsia = 14.6;
// A pressure within this much (PSI) of the limit is taken as at the limit:
// a pressure that passed a unit conversion lands a hair off 14.6.
inline constexpr double kVacuumMarginPsi = 0.01;
// Full vacuum as written (PSIG): the vacuum design of an item whose design
// pressure gives no vacuum of its own, and the floor of every vacuum design.
inline constexpr double kFullVacuumPsig = -14.6;
// The customary full-vacuum rating (PSIG) of a machine's casing: a design
// pressure stored or kept as a rating may lie down to it, not below.
inline constexpr double kFullVacuumRatingPsig = -15.0;

// Whether an item whose lowest operating pressure is `lowest_psia` (absolute)
// operates below the atmosphere: more than the margin below the limit.
inline bool OperatesBelowAtmosphere(double lowest_psia) {
  return kVacuumLimitPsia - lowest_psia > kVacuumMarginPsi;
}

// The vacuum design pressure (PSIG) of a tower or a vessel, or none.
// An item gets one when it operates below the atmosphere (its lowest
// operating pressure, PSIA, when it has one) or when the design pressure
// kept from its project item (PSIA, when one is kept) is itself below it.
// The figure is the lower of the design pressure (`design_psig`, gauge) and
// the vacuum design already stored on the item (`stored_vacuum_psig`, when
// one is there); a figure of 0 or above gives no vacuum of its own and a
// figure below full vacuum cannot be built: both are full vacuum.
inline std::optional<double> VacuumDesignGaugePressure(std::optional<double> lowest_operating_psia,
                                                       std::optional<double> kept_design_psia,
                                                       double design_psig,
                                                       std::optional<double> stored_vacuum_psig) {
  const bool operates_below =
      lowest_operating_psia.has_value() && OperatesBelowAtmosphere(*lowest_operating_psia);
  const bool kept_below = kept_design_psia.has_value() && OperatesBelowAtmosphere(*kept_design_psia);
  if (!operates_below && !kept_below) return std::nullopt;
  double vacuum = design_psig;
  if (stored_vacuum_psig.has_value() && *stored_vacuum_psig < vacuum) vacuum = *stored_vacuum_psig;
  if (vacuum >= 0.0 || vacuum < kFullVacuumPsig) vacuum = kFullVacuumPsig;
  return vacuum;
}

}  // namespace value_rules
