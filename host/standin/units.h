// The stand-in host's units table: names, what they measure, and conversion
// of one number between two units names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standin {

enum class Dimension {
  kTemperature,
  kPressure,
  kMassFlow,
  kMolarFlow,
  kVolumeFlow,
  kLength,
  kArea,
  kVolume,
  kMass,
  kDensity,
  kViscosity,
  kEnergy,
  kPower,
  kVelocity,
  kHeatCapacity,
  kSpecificEnergy,
  kFilmCoefficient,
  kFouling,
  kConductivity,
  kUa,
  kInverseLength,
  kMassVelocity,
  kSurfaceTension,
  kTime,
  kDimensionless,
};

// One units name: a value x in these units is (x + offset) * to_si in the SI
// units of its dimension; a difference is x * to_si.
// `gauge_form`: for an absolute pressure, the gauge units of the same size.
struct UnitInfo {
  const char* name;
  Dimension dimension;
  double to_si;
  double offset;
  const char* gauge_form = nullptr;
};

// The units name with case and repeated blanks ignored: upper case, blanks
// trimmed, every run of blanks one space.
std::string UnitsKey(std::string_view name);
// The table entry of a units name, or null.
const UnitInfo* FindUnits(std::string_view name);
// Every entry of the table, in table order (for the documentation's list).
std::vector<const UnitInfo*> AllUnits();
// The table's name for an unknown units name that differs from it only by a
// common variant spelling ("LB/HR" gives "LB/H", "DEGF" "DEG F", "BBL"
// "BARRELS"), for a refusal to name the unit meant; empty when there is none
// (or the name is known). Nothing is ever converted under the variant.
std::string SuggestUnits(std::string_view name);
// The units a result given in `value_units` is stored in when `target` is
// asked for: `target`, except that a gauge pressure keeps its gauge basis and
// goes into the gauge form of an absolute target (PSIG asked as KPA is
// stored as KPAG). Null when `target` is unknown.
const UnitInfo* ResultUnits(std::string_view value_units, std::string_view target);
// Converts `in` (an absolute value, or a difference when `difference`).
// False when a name is unknown or the two measure different things.
bool ConvertUnits(std::string_view from, std::string_view to, double in, double* out,
                  bool difference);

}  // namespace standin
