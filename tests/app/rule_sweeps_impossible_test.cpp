// A state no fluid can have is said and not used: every temperature below
// absolute zero, pressure at or below 0 absolute (-20 PSIG below a full
// vacuum) and negative flow is warned naming the object, the slot and the
// value, and the results are those of the same document without the slot,
// which itself holds the absent rule. A kept or stored design value, a
// criterion and a utility entry's design state are held the same way
// against the document without them: the rule's figure stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule_sweeps_params.h"
#include "rule_sweeps_support.h"

namespace {

using rule_sweeps::SlotPlace;
using rule_sweeps::Variant;
using enum rule_sweeps::Kind;

// Rows: document, unit set, object, slot, variant, kind, page, value. Keep
// one row per line, grouped by the fault with a one-line comment; print
// every row the sweep needs with DIMENSOR_SWEEP_ROWS=1 (lines "ROW impossible").
const std::vector<rule_sweeps::Exception> kRows = {
#include "rule_sweeps_impossible_rows.inc"
};

// Margins are differences, not states.
bool IsMargin(const std::string& slot) {
  return rule_sweeps::Holds(slot, "margin") || rule_sweeps::Holds(slot, "LMTD") ||
         rule_sweeps::Holds(slot, "approach");
}

// The impossible value of the slot in its own units, or null when the slot
// is not in the sweep: -1000 of any temperature scale is below absolute
// zero; 0 absolute; -20 PSIG (-200 KPAG, -2 BARG) is below a full vacuum;
// a flow turned negative.
nlohmann::json Impossible(const SlotPlace& place) {
  // Margins are differences and factors plain numbers: neither is a state.
  if (IsMargin(place.slot) || rule_sweeps::Holds(place.slot, "factor")) return nullptr;
  if (place.HasUnits()) {
    const std::string units = place.Units();
    if (rule_sweeps::IsTemperatureUnits(units)) return {{"value", -1000}, {"units", units}};
    if (rule_sweeps::IsGaugeUnits(units))
      return {{"value", units == "PSIG" ? -20 : units == "KPAG" ? -200 : -2}, {"units", units}};
    if (rule_sweeps::IsPressureUnits(units)) return {{"value", 0}, {"units", units}};
    if (rule_sweeps::IsFlowUnits(units) && place.Value() > 0.0)
      return {{"value", -place.Value()}, {"units", units}};
    return nullptr;
  }
  if (rule_sweeps::Holds(place.slot, "temperature")) return -1000;
  if (rule_sweeps::Holds(place.slot, "pressure")) return -20;
  return nullptr;
}

std::vector<Variant> ImpossibleVariants(const SlotPlace& place) {
  nlohmann::json value = Impossible(place);
  if (value.is_null()) return {};
  std::string label = value.dump();
  if (value.is_object())
    label = rule_sweeps::IsFlowUnits(value["units"].get<std::string>())
                ? std::string("negative")
                : value["value"].dump() + " " + value["units"].get<std::string>();
  return {Variant{label, value, Variant::Against::kWithout, nullptr, true}};
}

class ImpossibleSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};

TEST_P(ImpossibleSweep, EveryImpossibleStateIsSaidAndNotUsed) {
  static const rule_sweeps::Family family{"impossible", &kRows, ImpossibleVariants};
  rule_sweeps::Sweep(family, GetParam());
}

RULE_SWEEP_INSTANTIATE(ImpossibleSweep);

}  // namespace
