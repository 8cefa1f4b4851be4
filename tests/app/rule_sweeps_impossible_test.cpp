// A state no fluid can have is said and not used: every temperature below
// absolute zero, pressure at or below 0 absolute and negative flow is warned
// naming the object and the slot, and the results are those of the same
// document without the slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule_sweeps_params.h"
#include "rule_sweeps_support.h"

namespace {

using rule_sweeps::Exception;
using rule_sweeps::SlotPlace;
using rule_sweeps::Verdict;

// Stored design values that are vacuum ratings, signed duties and margins,
// and variants that do not hold yet, each with its fault; a row is removed
// once the fault is mended.
const std::vector<Exception> kExceptions = {
    // not named by an issue: a block stage profile below absolute zero or negative is not said (a negative flow profile is used)
    {"examples/plant", "ABS1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    // not named by an issue: an impossible value not said naming the object and slot
    {"examples/plant", "ABS1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    // not named by an issue: a criteria minimum design value below absolute zero or below a full vacuum is not said
    {"examples/plant", "DCP CENTRIF", "Minimum Design Temperature", "*", "not named by an issue"},
    // exception: a design-rule factor is no state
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

class ImpossibleSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};

TEST_P(ImpossibleSweep, EveryImpossibleStateIsSaidAndNotUsed) {
  if (!rule_sweeps::kPlainBuild) GTEST_SKIP() << "the sweeps run in the plain build";
  const auto& [document, unit_set] = GetParam();
  const auto check = [&](nlohmann::json& copy, const SlotPlace& place,
                         const rule_sweeps::Outcome& base) {
    Verdict verdict;
    const nlohmann::json value = Impossible(place);
    if (value.is_null()) return verdict;
    verdict.in_sweep = true;
    nlohmann::json without = copy;
    rule_sweeps::RemoveSlot(without, place);
    *place.node = value;
    const rule_sweeps::Outcome changed = rule_sweeps::Size(copy);
    const auto moved = rule_sweeps::Moved(rule_sweeps::Size(without), changed, 1e-9);
    // A slot no item reads has nothing to say.
    if (moved.empty() && rule_sweeps::Moved(base, changed, 1e-9).empty()) return verdict;
    if (!rule_sweeps::NamesObjectAndSlot(rule_sweeps::NewMessages(base, changed), place.object,
                                         place.slot))
      verdict.failure = "no new message names it; ";
    if (!moved.empty()) verdict.failure += "against the document without it: " + moved.front();
    return verdict;
  };
  for (const std::string& failure :
       rule_sweeps::RunSweep(document, unit_set, check, kExceptions))
    ADD_FAILURE() << failure;
}

RULE_SWEEP_INSTANTIATE(ImpossibleSweep);

}  // namespace
