// Units hold: every number carrying units, rewritten in another unit of the
// same measure, gives the same results to 1e-9 relative. Differences convert
// as differences and gauge pressures as gauge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "host/uomcv32.h"
#include "rule_sweeps_support.h"

namespace {

using rule_sweeps::Exception;
using rule_sweeps::SlotPlace;
using rule_sweeps::Verdict;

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

// Slots that hold a difference, not a state: a temperature difference
// converts without the scale's zero.
constexpr const char* kDifferenceSlots[] = {
    "LMTD", "temperature_margin", "pressure_margin", "Minimum approach temperature",
    "TEMPERATURE APPROACH", "Approach temperature", "Approach to wet bulb",
};

bool IsDifference(const std::string& slot) {
  for (const char* name : kDifferenceSlots)
    if (rule_sweeps::Holds(slot, name) && rule_sweeps::Holds(name, slot)) return true;
  return false;
}

const char* OtherUnits(const std::string& units) {
  for (const auto& row : kOtherUnits)
    if (units == row[0]) return row[1];
  return nullptr;
}

// Variants that do not hold yet, each with the reason; a row is removed
// once its fault is mended.
const std::vector<Exception> kExceptions = {};

Verdict Check(const std::string& document, const std::string& unit_set, nlohmann::json& copy,
              const SlotPlace& place, const rule_sweeps::Outcome& base) {
  Verdict verdict;
  if (!place.HasUnits()) return verdict;
  const std::string units = place.Units();
  const char* other = OtherUnits(units);
  if (other == nullptr) return verdict;
  verdict.in_sweep = true;
  double converted = 0.0;
  if (!units_adjust(units.c_str(), other, place.Value(), &converted, nullptr, nullptr,
                    IsDifference(place.slot) ? "d" : "b")) {
    verdict.failure = "the units table cannot convert " + units + " to " + other;
    return verdict;
  }
  (*place.node)["value"] = converted;
  (*place.node)["units"] = other;
  const auto moved = rule_sweeps::Moved(base, rule_sweeps::Size(copy), 1e-9);
  for (const std::string& line : moved) verdict.failure += (verdict.failure.empty() ? "" : "; ") + line;
  (void)document;
  (void)unit_set;
  return verdict;
}

class UnitsSweep : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(UnitsSweep, EveryNumberInOtherUnitsGivesTheSameResults) {
  if (!rule_sweeps::kPlainBuild) GTEST_SKIP() << "the sweeps run in the plain build";
  const auto& [document, unit_set] = GetParam();
  int checked = 0;
  const auto failures = rule_sweeps::RunSweep(
      document, unit_set,
      [&](nlohmann::json& copy, const SlotPlace& place, const rule_sweeps::Outcome& base) {
        return Check(document, unit_set, copy, place, base);
      },
      kExceptions, &checked);
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
  RecordProperty("variants", checked);
}

std::string Name(const ::testing::TestParamInfo<std::tuple<std::string, std::string>>& info) {
  std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Readme, UnitsSweep,
                         ::testing::Combine(::testing::ValuesIn(rule_sweeps::DocumentNames("readme")),
                                            ::testing::Values("english", "metric")),
                         Name);
INSTANTIATE_TEST_SUITE_P(Examples, UnitsSweep,
                         ::testing::Combine(::testing::ValuesIn(rule_sweeps::DocumentNames("examples")),
                                            ::testing::Values("english", "metric")),
                         Name);

}  // namespace
