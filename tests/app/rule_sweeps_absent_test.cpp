// Absent is unknown, never 0: every temperature, pressure and flow of a
// stream, a block or a utility entry, removed one at a time, gives the same
// results, or a new message naming the object and the slot (the item may
// fail, naming them); or a default a docs page states stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule_sweeps_params.h"
#include "rule_sweeps_support.h"

namespace {

using rule_sweeps::Exception;
using rule_sweeps::SlotPlace;
using rule_sweeps::Verdict;

// Defaults a docs page states (by the object and slot, with the page), and
// variants that do not hold yet, each with its fault; a row is removed once
// the fault is mended.
const std::vector<Exception> kExceptions = {
    // default: without the entry's design pressure the side is designed from its operating pressure (docs/exchangers.md, design pressures)
    {"examples/exchanger-plant", "CW1", "Design Pressure", "*", "default"},
    // not named by an issue: a utility entry without its temperatures is passed over (another serves, or the exchanger fails "Specified utilities are unable...") naming neither the entry nor the slot
    {"examples/exchanger-plant", "CW1", "Exit temperature", "*", "not named by an issue"},
    {"examples/exchanger-plant", "CW1", "Inlet temperature", "*", "not named by an issue"},
    {"examples/exchanger-plant", "LPS", "Exit temperature", "*", "not named by an issue"},
    {"examples/exchanger-plant", "LPS", "Inlet temperature", "*", "not named by an issue"},
    {"readme/exchanger-utility", "CW", "Exit temperature", "*", "not named by an issue"},
    {"readme/exchanger-utility", "CW", "Inlet temperature", "*", "not named by an issue"},
    {"readme/side-heater", "LPS", "Exit temperature", "*", "not named by an issue"},
    {"readme/side-heater", "LPS", "Inlet temperature", "*", "not named by an issue"},
    // not named by an issue: the item fails naming the slot or the direction, not the stream
    {"examples/exchanger-plant", "A-IN", "TOTAL MASS FLOW", "*", "not named by an issue"},
    {"examples/exchanger-plant", "A-OUT", "TOTAL MASS FLOW", "*", "not named by an issue"},
    {"examples/exchanger-plant", "P-IN", "TOTAL MASS FLOW", "*", "not named by an issue"},
    {"examples/exchanger-plant", "P-OUT", "TOTAL MASS FLOW", "*", "not named by an issue"},
    {"examples/plant", "AIR-IN", "VAPOR MASS FLOW", "*", "not named by an issue"},
    {"examples/plant", "BLEND", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"examples/plant", "BLEND", "PRESSURE", "*", "not named by an issue"},
    {"examples/plant", "DISCH", "PRESSURE", "*", "not named by an issue"},
    {"examples/plant", "GAS-IN", "VAPOR MASS FLOW", "*", "not named by an issue"},
    {"examples/plant", "GAS-OUT", "PRESSURE", "*", "not named by an issue"},
    {"examples/plant", "HP-STEAM", "PRESSURE", "*", "not named by an issue"},
    {"examples/plant", "HP-STEAM", "TEMPERATURE", "*", "not named by an issue"},
    {"examples/plant", "HP-STEAM", "VAPOR MASS FLOW", "*", "not named by an issue"},
    {"examples/plant", "LP-STEAM", "PRESSURE", "*", "not named by an issue"},
    {"examples/solids", "CRUSHED", "SOLID MASS FLOW", "*", "not named by an issue"},
    {"examples/solids", "SLURRY", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"examples/solids", "VENT-GAS", "VAPOR MASS FLOW", "*", "not named by an issue"},
    {"readme/air-cooler", "A-IN", "TOTAL MASS FLOW", "*", "not named by an issue"},
    {"readme/air-cooler", "A-OUT", "TOTAL MASS FLOW", "*", "not named by an issue"},
    {"readme/compressor", "GAS-IN", "VAPOR MASS FLOW", "*", "not named by an issue"},
    {"readme/compressor", "GAS-OUT", "PRESSURE", "*", "not named by an issue"},
    {"readme/cooling-tower", "AIR-IN", "VAPOR MASS FLOW", "*", "not named by an issue"},
    {"readme/crusher", "CRUSHED", "SOLID MASS FLOW", "*", "not named by an issue"},
    {"readme/crystallizer", "MAGMA", "SOLID MASS FLOW", "*", "not named by an issue"},
    {"readme/dust-collector", "VENT-GAS", "VAPOR MASS FLOW", "*", "not named by an issue"},
    {"readme/exchanger", "C1", "TOTAL MASS FLOW", "*", "not named by an issue"},
    {"readme/exchanger-utility", "P-IN", "TOTAL MASS FLOW", "*", "not named by an issue"},
    {"readme/exchanger-utility", "P-OUT", "TOTAL MASS FLOW", "*", "not named by an issue"},
    {"readme/filter", "SLURRY", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"readme/pump", "S1", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"readme/pump", "S1", "PRESSURE", "*", "not named by an issue"},
    {"readme/pump", "S2", "PRESSURE", "*", "not named by an issue"},
    {"readme/pump-connectors", "S1", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"readme/pump-connectors", "S1", "PRESSURE", "*", "not named by an issue"},
    {"readme/pump-connectors", "S2", "PRESSURE", "*", "not named by an issue"},
    {"readme/screen", "CRUSHED", "SOLID MASS FLOW", "*", "not named by an issue"},
    {"readme/tower-shortcut", "BTMS", "PRESSURE", "*", "not named by an issue"},
    {"readme/tower-shortcut", "DIST", "TOTAL MASS FLOW", "*", "not named by an issue"},
    {"readme/tower-shortcut", "FEED", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"readme/turbine", "HP-STEAM", "PRESSURE", "*", "not named by an issue"},
    {"readme/turbine", "HP-STEAM", "TEMPERATURE", "*", "not named by an issue"},
    {"readme/turbine", "HP-STEAM", "VAPOR MASS FLOW", "*", "not named by an issue"},
    {"readme/turbine", "LP-STEAM", "PRESSURE", "*", "not named by an issue"},
    // not named by an issue: a block without its stage profile fails the tower naming neither the block nor the slot
    {"examples/plant", "ABS1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "Stage pressure MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "Stage pressure MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "ABS1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "Stage pressure MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "Stage pressure MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "Stage pressure MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "Stage pressure MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL2", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "Stage pressure MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "Stage pressure MINIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"examples/plant", "COL3", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "Stage pressure MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "Stage pressure MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "Stage pressure MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "Stage pressure MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-reactor", "B1", "EXIT TEMPERATURE", "*", "not named by an issue"},
    {"readme/tower-reactor", "B1", "INLET PRESSURE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "Stage pressure MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "Stage pressure MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "STAGE LIQUID FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "STAGE LIQUID FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "STAGE VAPOR FLOW RATES MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "STAGE VAPOR FLOW RATES MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "Stage pressure MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "Stage pressure MINIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "Stage temperature MAXIMUM VALUE", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "Stage temperature MINIMUM VALUE", "*", "not named by an issue"},
    // not named by an issue: a result moves or is dropped without a message naming the stream and slot
    {"examples/plant", "AIR-IN", "TEMPERATURE", "*", "not named by an issue"},
    {"examples/plant", "AIR-OUT", "TEMPERATURE", "*", "not named by an issue"},
    {"examples/plant", "CRUDE", "PRESSURE", "*", "not named by an issue"},
    {"examples/plant", "GAS-IN", "PRESSURE", "*", "not named by an issue"},
    {"examples/plant", "GAS-IN", "TEMPERATURE", "*", "not named by an issue"},
    {"examples/plant", "GAS-OUT", "TEMPERATURE", "*", "not named by an issue"},
    {"examples/plant", "HOT-CRUDE", "TEMPERATURE", "*", "not named by an issue"},
    {"examples/plant", "LP-STEAM", "TEMPERATURE", "*", "not named by an issue"},
    {"examples/solids", "SLURRY", "SOLID MASS FLOW", "*", "not named by an issue"},
    {"examples/solids", "VENT-GAS", "TEMPERATURE", "*", "not named by an issue"},
    {"readme/compressor", "GAS-IN", "PRESSURE", "*", "not named by an issue"},
    {"readme/compressor", "GAS-IN", "TEMPERATURE", "*", "not named by an issue"},
    {"readme/compressor", "GAS-OUT", "TEMPERATURE", "*", "not named by an issue"},
    {"readme/cooling-tower", "AIR-IN", "PRESSURE", "*", "not named by an issue"},
    {"readme/cooling-tower", "AIR-IN", "TEMPERATURE", "*", "not named by an issue"},
    {"readme/cooling-tower", "AIR-OUT", "PRESSURE", "*", "not named by an issue"},
    {"readme/cooling-tower", "AIR-OUT", "TEMPERATURE", "*", "not named by an issue"},
    {"readme/dryer", "DRY-SOLIDS", "SOLID MASS FLOW", "*", "not named by an issue"},
    {"readme/dust-collector", "VENT-GAS", "TEMPERATURE", "*", "not named by an issue"},
    {"readme/filter", "SLURRY", "SOLID MASS FLOW", "*", "not named by an issue"},
    {"readme/fired-heater", "CRUDE", "PRESSURE", "*", "not named by an issue"},
    {"readme/fired-heater", "HOT-CRUDE", "TEMPERATURE", "*", "not named by an issue"},
    {"readme/pump", "S2", "TEMPERATURE", "*", "not named by an issue"},
    {"readme/pump-connectors", "S2", "TEMPERATURE", "*", "not named by an issue"},
    {"readme/turbine", "LP-STEAM", "TEMPERATURE", "*", "not named by an issue"},
    // not named by an issue: a vessel without an inlet flow fails or drops a result naming neither the stream nor the slot
    {"examples/plant", "DRUM-OIL", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"examples/plant", "DRUM-VAP", "VAPOR MASS FLOW", "*", "not named by an issue"},
    {"examples/plant", "DRUM-WATER", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"examples/plant", "PRODUCT", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"readme/vessel-agitated", "SLURRY", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"readme/vessel-horizontal", "DRUM-OIL", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"readme/vessel-horizontal", "DRUM-VAP", "VAPOR MASS FLOW", "*", "not named by an issue"},
    {"readme/vessel-horizontal", "DRUM-WATER", "LIQUID MASS FLOW", "*", "not named by an issue"},
    {"readme/vessel-storage", "PRODUCT", "LIQUID MASS FLOW", "*", "not named by an issue"},
    // default: docs/vessels.md (77 DEG F and 15 PSI stand when no stream gives one)
    {"examples/plant", "PRODUCT", "PRESSURE", "*", "default"},
    {"examples/plant", "PRODUCT", "TEMPERATURE", "*", "default"},
    {"readme/vessel-agitated", "SLURRY", "PRESSURE", "*", "default"},
    {"readme/vessel-agitated", "SLURRY", "TEMPERATURE", "*", "default"},
    {"readme/vessel-horizontal", "DRUM-IN", "PRESSURE", "*", "default"},
    {"readme/vessel-horizontal", "DRUM-IN", "TEMPERATURE", "*", "default"},
    {"readme/vessel-storage", "PRODUCT", "PRESSURE", "*", "default"},
    {"readme/vessel-storage", "PRODUCT", "TEMPERATURE", "*", "default"},
    {"readme/vessel-vertical", "FLASH-IN", "PRESSURE", "*", "default"},
    {"readme/vessel-vertical", "FLASH-IN", "TEMPERATURE", "*", "default"},
};

bool InSweep(const SlotPlace& place) {
  const bool object = place.section == "streams" || place.section == "blocks" ||
                      (place.section == "databases" && place.database == "UTILITY");
  if (!object) return false;
  if (place.HasUnits()) {
    const std::string units = place.Units();
    return rule_sweeps::IsTemperatureUnits(units) || rule_sweeps::IsPressureUnits(units) ||
           rule_sweeps::IsFlowUnits(units);
  }
  return rule_sweeps::Holds(place.slot, "temperature") ||
         rule_sweeps::Holds(place.slot, "pressure") || rule_sweeps::Holds(place.slot, "flow");
}

class AbsentSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};

TEST_P(AbsentSweep, EveryStateAndFlowRemovedIsUnknown) {
  if (!rule_sweeps::kPlainBuild) GTEST_SKIP() << "the sweeps run in the plain build";
  const auto& [document, unit_set] = GetParam();
  const auto check = [&](nlohmann::json& copy, const SlotPlace& place,
                         const rule_sweeps::Outcome& base) {
    Verdict verdict;
    if (!InSweep(place)) return verdict;
    verdict.in_sweep = true;
    rule_sweeps::RemoveSlot(copy, place);
    const rule_sweeps::Outcome without = rule_sweeps::Size(copy);
    const auto moved = rule_sweeps::Moved(base, without, 1e-9);
    if (moved.empty()) return verdict;
    if (rule_sweeps::NamesObjectAndSlot(rule_sweeps::NewMessages(base, without), place.object,
                                        place.slot))
      return verdict;
    verdict.failure = "no message names it, and " + moved.front();
    return verdict;
  };
  for (const std::string& failure :
       rule_sweeps::RunSweep(document, unit_set, check, kExceptions))
    ADD_FAILURE() << failure;
}

RULE_SWEEP_INSTANTIATE(AbsentSweep);

}  // namespace
