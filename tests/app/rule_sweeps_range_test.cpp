// Numbers out of their range are said and not used: a fraction above 1, a
// count of 2.5 (the next whole count is used), a text in a number slot and
// a negative design-rule margin are each warned naming the slot and give the
// results of the document without it (or with the whole count).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule_sweeps_params.h"
#include "rule_sweeps_support.h"

namespace {

using rule_sweeps::Exception;
using rule_sweeps::SlotPlace;
using rule_sweeps::Verdict;

// Variants that do not hold yet, each with its fault; a row is removed once
// the fault is mended.
const std::vector<Exception> kRangeExceptions = {
    // not named by an issue: a count of 2.5 is not said or not made whole upwards
    {"examples/plant", "ABS1", "Number of stages", "*", "not named by an issue"},
    {"examples/plant", "COL1", "Number of stages", "*", "not named by an issue"},
    {"examples/plant", "LNG1", "NUMBER OF EXCHANGERS PER UNIT", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "Number of stages", "*", "not named by an issue"},
    {"readme/tower-shortcut", "B1", "Number of stages", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "Number of stages", "*", "not named by an issue"},
    // not named by an issue: a negative design-rule margin whose design
    // temperature or pressure is still a state is used, not said (the
    // cooling tower of the plant; below absolute zero it is said)
    {"examples/plant", "default", "pressure_margin", "*", "not named by an issue"},
    {"examples/plant", "default", "temperature_margin", "*", "not named by an issue"},
};
const std::vector<Exception> kTextExceptions = {
    // not named by an issue: a text in a count or stage number is not said
    {"examples/plant", "ABS1", "Number of stages", "*", "not named by an issue"},
    {"examples/plant", "COL1", "Number of stages", "*", "not named by an issue"},
    {"examples/plant", "COL2", "Number of stages", "*", "not named by an issue"},
    {"examples/plant", "COL3", "Number of stages", "*", "not named by an issue"},
    {"examples/plant", "LNG1", "NUMBER OF EXCHANGERS PER UNIT", "*", "not named by an issue"},
    {"examples/plant", "T102-S1", "start stage", "*", "not named by an issue"},
    {"examples/plant", "T102-S2", "start stage", "*", "not named by an issue"},
    {"examples/plant", "T103-S1", "end stage", "*", "not named by an issue"},
    {"examples/plant", "T103-S1", "start stage", "*", "not named by an issue"},
    {"examples/plant", "T103-S2", "end stage", "*", "not named by an issue"},
    {"examples/plant", "T103-S2", "start stage", "*", "not named by an issue"},
    {"readme/tower-multi", "B1", "Number of stages", "*", "not named by an issue"},
    {"readme/tower-multi", "PS1", "end stage", "*", "not named by an issue"},
    {"readme/tower-multi", "PS1", "start stage", "*", "not named by an issue"},
    {"readme/tower-multi", "TS1", "end stage", "*", "not named by an issue"},
    {"readme/tower-multi", "TS1", "start stage", "*", "not named by an issue"},
    {"readme/tower-packed", "B1", "Number of stages", "*", "not named by an issue"},
    {"readme/tower-shortcut", "B1", "Number of stages", "*", "not named by an issue"},
    {"readme/tower-trayed", "B1", "Number of stages", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "B1", "Number of stages", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "S1", "start stage", "*", "not named by an issue"},
    {"readme/tower-two-diameter", "S2", "start stage", "*", "not named by an issue"},
    // not named by an issue: a text in a design-rule factor is not said
    {"examples/plant", "default", "pressure_factor", "*", "not named by an issue"},
};

bool IsCount(const std::string& slot) {
  return slot.rfind("CpNumber", 0) == 0 || rule_sweeps::Holds(slot, "number of");
}

bool IsFraction(const SlotPlace& place) {
  if (place.HasUnits()) return place.Units() == "FRACTION" || place.Units() == "PERCENT";
  return (rule_sweeps::Holds(place.slot, "efficiency") ||
          rule_sweeps::Holds(place.slot, "fraction")) &&
         place.Value() > 0.0 && place.Value() <= 1.0;
}

bool IsMargin(const SlotPlace& place) {
  return place.section == "design_rules" && rule_sweeps::Holds(place.slot, "margin");
}

// The outcome `changed` is warned naming the slot and equals `expected`.
std::string Held(const rule_sweeps::Outcome& base, const rule_sweeps::Outcome& changed,
                 const rule_sweeps::Outcome& expected, const SlotPlace& place) {
  std::string failure;
  const auto moved = rule_sweeps::Moved(expected, changed, 1e-9);
  // A slot no item reads has nothing to say.
  if (moved.empty() && rule_sweeps::Moved(base, changed, 1e-9).empty()) return failure;
  bool said = false;
  for (const std::string& message : rule_sweeps::NewMessages(base, changed))
    said = said || rule_sweeps::Holds(message, place.slot);
  if (!said) failure = "no new message names it; ";
  if (!moved.empty()) failure += "against the document expected: " + moved.front();
  return failure;
}

class RangeSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};

TEST_P(RangeSweep, FractionsCountsAndMarginsOutOfRangeAreSaid) {
  if (!rule_sweeps::kPlainBuild) GTEST_SKIP() << "the sweeps run in the plain build";
  const auto& [document, unit_set] = GetParam();
  const auto check = [&](nlohmann::json& copy, const SlotPlace& place,
                         const rule_sweeps::Outcome& base) {
    Verdict verdict;
    nlohmann::json expected = copy;
    if (!place.HasUnits() && IsCount(place.slot)) {
      expected = copy;
      *rule_sweeps::SlotIn(expected, place) = 3;
      *place.node = 2.5;
    } else if (IsFraction(place)) {
      rule_sweeps::RemoveSlot(expected, place);
      *place.node = {{"value", 1.5}, {"units", "FRACTION"}};
    } else if (IsMargin(place) && place.Value() > 0.0) {
      rule_sweeps::RemoveSlot(expected, place);
      if (place.HasUnits()) {
        (*place.node)["value"] = -place.Value();
      } else {
        *place.node = -place.Value();
      }
    } else {
      return verdict;
    }
    verdict.in_sweep = true;
    verdict.failure =
        Held(base, rule_sweeps::Size(copy), rule_sweeps::Size(expected), place);
    return verdict;
  };
  for (const std::string& failure :
       rule_sweeps::RunSweep(document, unit_set, check, kRangeExceptions))
    ADD_FAILURE() << failure;
}

RULE_SWEEP_INSTANTIATE(RangeSweep);

class TextSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};

TEST_P(TextSweep, TextInANumberSlotIsSaidAndNotUsed) {
  if (!rule_sweeps::kPlainBuild) GTEST_SKIP() << "the sweeps run in the plain build";
  const auto& [document, unit_set] = GetParam();
  const auto check = [&](nlohmann::json& copy, const SlotPlace& place,
                         const rule_sweeps::Outcome& base) {
    Verdict verdict;
    if (place.HasUnits()) return verdict;
    verdict.in_sweep = true;
    nlohmann::json expected = copy;
    rule_sweeps::RemoveSlot(expected, place);
    *place.node = "high";
    verdict.failure =
        Held(base, rule_sweeps::Size(copy), rule_sweeps::Size(expected), place);
    return verdict;
  };
  for (const std::string& failure :
       rule_sweeps::RunSweep(document, unit_set, check, kTextExceptions))
    ADD_FAILURE() << failure;
}

RULE_SWEEP_INSTANTIATE(TextSweep);

}  // namespace
