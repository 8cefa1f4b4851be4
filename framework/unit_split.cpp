/*
 * Keeps items' units while each is within the largest, else splits their total again; every
 * comparison allows the shared same-number share.
 */
#include "framework/unit_split.h"

#include <cmath>

#include "framework/tolerances.h"

namespace unit_split {

bool PastLargest(double per_unit, double largest) {
  return per_unit > largest * (1.0 + tolerances::kSameNumberShare);
}

double CountFor(double whole, double largest) {
  // Whole 800.0000001, largest 400: 2.00000000025 shrinks to 1.99999999825, so ceil gives 2 units,
  // not 3.
  return std::ceil(whole / largest * (1.0 - tolerances::kSameNumberShare));
}

Units Split(Units units, double largest) { return Split(units, largest, largest); }

Units Split(Units units, double largest, double each) {
  const double count = units.count >= 1.0 ? units.count : 1.0;
  if (!PastLargest(units.per_unit, largest)) return {units.per_unit, count};
  return {each, CountFor(units.per_unit * count, each)};
}

}  // namespace unit_split
