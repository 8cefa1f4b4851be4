// Absent is unknown, never 0: every temperature, pressure and flow of a
// stream, a block or a utility entry, removed one at a time, gives the
// base's results, or leaves a design temperature or pressure unknown (not
// written, a message naming the object and the slot); or its row says the
// one outcome allowed (a default a docs page states, with its value; the
// item fails naming the object and slot), and no design result falls below
// the base's in silence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rule_sweeps_params.h"
#include "rule_sweeps_support.h"

namespace rule_sweeps {

using enum Kind;

// Rows: document, unit set, object, slot, variant, kind, page, value. Keep
// one row per line, grouped by the fault with a one-line comment; print
// every row the sweep needs with DIMENSOR_SWEEP_ROWS=1 (lines "ROW absent").
const std::vector<Exception> kAbsentRows = {
#include "rule_sweeps_absent_rows.inc"
};

const std::vector<Exception>& AbsentTable() { return kAbsentRows; }

}  // namespace rule_sweeps

namespace {

using rule_sweeps::SlotPlace;
using rule_sweeps::Variant;

std::vector<Variant> AbsentVariants(const SlotPlace& place) {
  if (!rule_sweeps::IsStateSlot(place)) return {};
  return {Variant{"removed", nullptr, Variant::Against::kBase, nullptr, false}};
}

class AbsentSweep : public ::testing::TestWithParam<rule_sweeps::SweepParam> {};

TEST_P(AbsentSweep, EveryStateAndFlowRemovedIsUnknown) {
  static const rule_sweeps::Family family{"absent", &rule_sweeps::kAbsentRows, AbsentVariants};
  rule_sweeps::Sweep(family, GetParam());
}

RULE_SWEEP_INSTANTIATE(AbsentSweep);

}  // namespace
