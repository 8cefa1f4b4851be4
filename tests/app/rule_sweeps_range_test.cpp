// Numbers out of their range are said and not used: a fraction above 1, a
// design rule's pressure factor below 1 and a negative design-rule margin (also one that puts the rule's design
// temperature below absolute zero) are warned naming the object, the slot and
// the value and give the results of the document without them; a count
// (stages, start and end stages, shells, exchangers per unit, items, bags,
// fin pitch, streams) of 2.5 or 0.4 is made whole upwards (3, 1) and said,
// and 0, -1 or a text are refused and said, never cut in silence; a text
// in any other number slot is said and not used.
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
// every row the sweep needs with DIMENSOR_SWEEP_ROWS=1 (lines "ROW range"
// and "ROW text").
const std::vector<rule_sweeps::Exception> kRangeRows = {
#include "rule_sweeps_range_rows.inc"
};
const std::vector<rule_sweeps::Exception> kTextRows = {
#include "rule_sweeps_text_rows.inc"
};

bool IsFraction(const SlotPlace& place) {
  // A ratio of two amounts (solids to liquor) is written in FRACTION units
  // but may well be above 1: no fraction.
  if (rule_sweeps::Holds(place.slot, "ratio")) return false;
  if (place.HasUnits()) return place.Units() == "FRACTION" || place.Units() == "PERCENT";
  return (rule_sweeps::Holds(place.slot, "efficiency") ||
          rule_sweeps::Holds(place.slot, "fraction")) &&
         place.Value() > 0.0 && place.Value() <= 1.0;
}

bool IsMargin(const SlotPlace& place) {
  return place.section == "design_rules" && rule_sweeps::Holds(place.slot, "margin");
}

std::vector<Variant> RangeVariants(const SlotPlace& place) {
  using Against = Variant::Against;
  if (!place.HasUnits() && rule_sweeps::IsCountSlot(place.slot))
    return {
        Variant{"2.5", 2.5, Against::kValue, 3, true},
        Variant{"0.4", 0.4, Against::kValue, 1, true},
        Variant{"0", 0, Against::kWithout, nullptr, true},
        Variant{"-1", -1, Against::kWithout, nullptr, true},
        Variant{"high", "high", Against::kWithout, nullptr, true},
    };
  if (IsFraction(place))
    return {Variant{"1.5", {{"value", 1.5}, {"units", "FRACTION"}}, Against::kWithout, nullptr,
                    true}};
  // A design rule's factor below 1 would design below the operating value:
  // just below the limit it is said and not used.
  if (place.section == "design_rules" && place.slot == "pressure_factor" && place.Value() >= 1.0)
    return {Variant{"0.9", 0.9, Against::kWithout, nullptr, true}};
  if (IsMargin(place) && place.Value() > 0.0) {
    nlohmann::json value = *place.node;
    if (place.HasUnits())
      value["value"] = -place.Value();
    else
      value = -place.Value();
    std::vector<Variant> variants = {Variant{"negative", value, Against::kWithout, nullptr, true}};
    // A temperature margin that puts the rule's design below absolute zero.
    if (rule_sweeps::Holds(place.slot, "temperature")) {
      nlohmann::json deep = *place.node;
      if (place.HasUnits())
        deep["value"] = -1000;
      else
        deep = -1000;
      variants.push_back(Variant{"-1000", deep, Against::kWithout, nullptr, true});
    }
    return variants;
  }
  return {};
}

std::vector<Variant> TextVariants(const SlotPlace& place) {
  if (place.HasUnits() || rule_sweeps::IsCountSlot(place.slot)) return {};
  return {Variant{"high", "high", Variant::Against::kWithout, nullptr, true}};
}

class RangeSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};

TEST_P(RangeSweep, FractionsCountsAndMarginsOutOfRangeAreSaid) {
  static const rule_sweeps::Family family{"range", &kRangeRows, RangeVariants};
  rule_sweeps::Sweep(family, GetParam());
}

RULE_SWEEP_INSTANTIATE(RangeSweep);

class TextSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};

TEST_P(TextSweep, TextInANumberSlotIsSaidAndNotUsed) {
  static const rule_sweeps::Family family{"text", &kTextRows, TextVariants};
  rule_sweeps::Sweep(family, GetParam());
}

RULE_SWEEP_INSTANTIATE(TextSweep);

}  // namespace
