// Units hold: every number carrying units, rewritten in another unit of the
// same measure, gives the same results to 1e-9 relative. Differences convert
// as differences and gauge pressures as gauge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "host/uomcv32.h"
#include "rule_sweeps_params.h"
#include "rule_sweeps_support.h"

namespace {

using rule_sweeps::SlotPlace;
using rule_sweeps::Variant;

// Each unit and the other unit of its measure it is rewritten in; a gauge
// unit stays gauge.
constexpr const char* kOtherUnits[][2] = {
    {"DEG F", "DEG C"},          {"DEG C", "DEG F"},
    {"DEG K", "DEG F"},          {"K", "DEG F"},
    {"DEG R", "DEG C"},          {"PSIA", "KPA"},
    {"PSI", "KPA"},              {"KPA", "PSIA"},
    {"BAR", "PSIA"},             {"ATM", "KPA"},
    {"PSIG", "KPAG"},            {"KPAG", "PSIG"},
    {"BARG", "PSIG"},            {"LB/H", "KG/H"},
    {"KG/H", "LB/H"},            {"LBMOL/H", "KMOL/H"},
    {"KMOL/H", "LBMOL/H"},       {"PCF", "KG/M3"},
    {"KG/M3", "PCF"},            {"FEET", "M"},
    {"FT", "M"},                 {"M", "FEET"},
    {"INCHES", "MM"},            {"MM", "INCHES"},
    {"BTU/H", "KW"},             {"KW", "BTU/H"},
    {"W", "BTU/H"},              {"HP", "KW"},
    {"BTU/LB/DEG F", "KJ/KG/K"}, {"CAL/G/DEG C", "BTU/LB/DEG F"},
    {"KJ/KG/K", "BTU/LB/DEG F"}, {"H SF DEG F/BTU", "M2 K/W"},
    {"BTU/LB", "KJ/KG"},         {"KJ/KG", "BTU/LB"},
    {"BTU/H/SF/DEG F", "W/M2/K"}, {"BTU/H/FT/DEG F", "W/M/K"},
    {"CF", "M3"},                {"SF", "M2"},
    {"GPM", "M3/H"},             {"CFM", "M3/H"},
    {"CPOISE", "PA-S"},          {"DYNES/CM", "N/M"},
    {"PERCENT", "FRACTION"},     {"FRACTION", "PERCENT"},
};

const char* OtherUnits(const std::string& units) {
  for (const auto& row : kOtherUnits)
    if (units == row[0]) return row[1];
  return nullptr;
}

// Rows: document, unit set, object, slot, variant, kind, page, value. Keep
// one row per line, grouped by the fault with a one-line comment; print
// every row the sweep needs with DIMENSOR_SWEEP_ROWS=1 (lines "ROW units").
using enum rule_sweeps::Kind;
const std::vector<rule_sweeps::Exception> kRows = {
#include "rule_sweeps_units_rows.inc"
};

// The slot's value in the other unit of its measure, held against the base.
std::vector<Variant> UnitsVariants(const SlotPlace& place) {
  if (!place.HasUnits()) return {};
  const std::string units = place.Units();
  const char* other = OtherUnits(units);
  if (other == nullptr) return {};
  double converted = 0.0;
  if (!units_adjust(units.c_str(), other, place.Value(), &converted, nullptr, nullptr,
                    rule_sweeps::IsDifferenceSlot(place.slot) ? "d" : "b"))
    return {};
  return {Variant{other, {{"value", converted}, {"units", other}}, Variant::Against::kBase,
                  nullptr, false}};
}

class UnitsSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};

TEST_P(UnitsSweep, EveryNumberInOtherUnitsGivesTheSameResults) {
  // Every class reads a number through the framework's reader for its
  // measure: each slot is swept once, whatever class reads it.
  static const rule_sweeps::Family family{"units", &kRows, UnitsVariants, false};
  rule_sweeps::Sweep(family, GetParam());
}

RULE_SWEEP_INSTANTIATE(UnitsSweep);

}  // namespace
