// The phase split of one stream end, and of an end that takes the other
// end's phase: every figure worked by hand from the flows given (LB/H).
#include "framework/phase_flows.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using phase_flows::CompletePhaseFlows;
using phase_flows::GivenFlows;
using phase_flows::PhaseFlows;

constexpr std::optional<double> kNone = std::nullopt;

TEST(PhaseFlows, OneEndByTheRule) {
  const struct {
    const char* name;
    GivenFlows given;
    double vapor, liquid, total;
    bool has_phase, below_zero, vapor_above;
  } cases[] = {
      // Both spellings of 45 000 with 20 000 of vapour read alike.
      {"total and vapour", {45000.0, 20000.0, kNone, kNone}, 20000, 25000, 45000, true, false,
       false},
      {"total and liquid", {45000.0, kNone, 25000.0, kNone}, 20000, 25000, 45000, true, false,
       false},
      {"all three", {45000.0, 20000.0, 25000.0, kNone}, 20000, 25000, 45000, true, false, false},
      // The solids come off the difference: 100 - 30 - 20 = 50 of liquid.
      {"total, vapour and solids", {100.0, 30.0, kNone, 20.0}, 30, 50, 100, true, false, false},
      {"total, liquid and solids", {100.0, kNone, 50.0, 20.0}, 30, 50, 100, true, false, false},
      // A vapour of 0 with the total: all liquid.
      {"total and vapour 0", {45000.0, 0.0, kNone, kNone}, 0, 45000, 45000, true, false, false},
      // A difference below 0 is 0, and a vapour above the total is told.
      {"vapour above the total", {45000.0, 50000.0, kNone, kNone}, 50000, 0, 45000, true, true,
       true},
      {"liquid and solids above the total", {100.0, kNone, 90.0, 20.0}, 0, 90, 100, true, true,
       false},
      // A total alone, flows of 0, all solids, or nothing: no phase.
      {"total alone", {45000.0, kNone, kNone, kNone}, 0, 0, 45000, false, false, false},
      {"total of 0", {0.0, kNone, kNone, kNone}, 0, 0, 0, false, false, false},
      {"liquid of 0 alone", {kNone, kNone, 0.0, kNone}, 0, 0, 0, false, false, false},
      {"all solids", {45000.0, kNone, kNone, 45000.0}, 0, 0, 45000, false, false, false},
      {"nothing", {kNone, kNone, kNone, kNone}, 0, 0, 0, false, false, false},
      // Without a total the end flows by the sum of what it gives.
      {"phase flows, no total", {kNone, 10000.0, 30000.0, kNone}, 10000, 30000, 40000, true,
       false, false},
      {"liquid and solids, no total", {kNone, kNone, 6000.0, 500.0}, 0, 6000, 6500, true, false,
       false},
      // 50 000 of liquid given in KG/H comes back a hair off the total: no
      // vapour out of the rounding, either side of it.
      {"rounding below", {50000.0, kNone, 50000.0 * (1 - 1e-12), kNone}, 0, 50000 * (1 - 1e-12),
       50000, true, false, false},
      {"rounding above", {50000.0, kNone, 50000.0 * (1 + 1e-12), kNone}, 0, 50000 * (1 + 1e-12),
       50000, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PhaseFlows end = CompletePhaseFlows(c.given);
    EXPECT_DOUBLE_EQ(end.vapor, c.vapor);
    EXPECT_DOUBLE_EQ(end.liquid, c.liquid);
    EXPECT_DOUBLE_EQ(end.total, c.total);
    EXPECT_EQ(end.HasPhase(), c.has_phase);
    EXPECT_EQ(end.difference_below_zero, c.below_zero);
    EXPECT_EQ(end.vapor_above_total, c.vapor_above);
  }
}

// 1 LB/H of vapour in a total of 45 000 with 44 999 of liquid given is no
// rounding (a share of 2.2e-5): it is vapour.
TEST(PhaseFlows, ADifferenceBeyondRoundingStays) {
  const PhaseFlows end = CompletePhaseFlows({45000.0, kNone, 44999.0, kNone});
  EXPECT_DOUBLE_EQ(end.vapor, 1.0);
  EXPECT_TRUE(end.vapor_by_difference);
}

// A total and a phase flow printed apart by up to 1E-5 of the total leave no
// phase (45 000 x 1E-5 = 0.45 LB/H); the part left out is kept for a note
// unless it is only the bits of a unit conversion (1E-9 of the total).
TEST(PhaseFlows, FlowsPrintedApartLeaveNoPhase) {
  const struct {
    const char* name;
    GivenFlows given;
    double vapor, liquid, left_out;
    bool above_total;
  } cases[] = {
      {"liquid 0.1 under", {45000.0, kNone, 44999.9, kNone}, 0, 44999.9, 45000 - 44999.9, false},
      {"liquid 0.1 over", {45000.0, kNone, 45000.1, kNone}, 0, 45000.1, 45000 - 45000.1, false},
      {"vapour 0.1 under", {45000.0, 44999.9, kNone, kNone}, 44999.9, 0, 45000 - 44999.9, false},
      // A vapour printed a unit above its total is not above it.
      {"vapour 0.1 over", {45000.0, 45000.1, kNone, kNone}, 45000.1, 0, 45000 - 45000.1, false},
      {"0.44 under, within", {45000.0, kNone, 44999.56, kNone}, 0, 44999.56, 45000 - 44999.56,
       false},
      // Past it, a phase: 0.5 LB/H (1.1E-5) of vapour; 10 LB/H in 50 000
      // (a cooling tower's, 2E-4) likewise.
      {"0.5 under, past", {45000.0, kNone, 44999.5, kNone}, 45000 - 44999.5, 44999.5, 0, false},
      {"cooling tower", {50000.0, kNone, 49990.0, kNone}, 10, 49990, 0, false},
      {"vapour 0.5 over", {45000.0, 45000.5, kNone, kNone}, 45000.5, 0, 0, true},
      // The bits of a conversion are the same number: 0, with nothing noted.
      {"conversion bits", {50000.0, kNone, 50000.0 * (1 - 1e-12), kNone}, 0, 50000 * (1 - 1e-12),
       0, false},
      // With the solids: 100 - 30 - 69.9995 = 0.0005 (5E-6 of 100).
      {"with solids", {100.0, 30.0, kNone, 69.9995}, 30, 0, 100 - 30 - 69.9995, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PhaseFlows end = CompletePhaseFlows(c.given);
    EXPECT_DOUBLE_EQ(end.vapor, c.vapor);
    EXPECT_DOUBLE_EQ(end.liquid, c.liquid);
    EXPECT_DOUBLE_EQ(end.rounding_left_out, c.left_out);
    EXPECT_EQ(end.vapor_above_total, c.above_total);
    // Only a vapour above its total leaves a liquid below 0 here.
    EXPECT_EQ(end.difference_below_zero, c.above_total);
  }
}

// An end without a phase takes the other's vapour fraction over its own
// total less solids; without a positive one of its own, the other's flows.
TEST(PhaseFlows, AnEndWithoutAPhaseTakesTheOthers) {
  const PhaseFlows two_phase = CompletePhaseFlows({40000.0, 10000.0, kNone, kNone});  // 1/4
  const struct {
    const char* name;
    GivenFlows given;
    double vapor, liquid;
  } cases[] = {
      {"total alone", {8000.0, kNone, kNone, kNone}, 2000, 6000},
      {"total with solids", {9000.0, kNone, kNone, 1000.0}, 2000, 6000},
      {"total of 0", {0.0, kNone, kNone, kNone}, 10000, 30000},
      {"nothing", {kNone, kNone, kNone, kNone}, 10000, 30000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PhaseFlows end = CompletePhaseFlows(c.given);
    phase_flows::TakePhaseOf(end, two_phase);
    EXPECT_DOUBLE_EQ(end.vapor, c.vapor);
    EXPECT_DOUBLE_EQ(end.liquid, c.liquid);
    EXPECT_TRUE(end.phase_taken);
    EXPECT_DOUBLE_EQ(end.VaporFraction(), 0.25);
  }
  // An end with a phase keeps it; one cannot take what the other lacks.
  PhaseFlows liquid = CompletePhaseFlows({kNone, kNone, 500.0, kNone});
  phase_flows::TakePhaseOf(liquid, two_phase);
  EXPECT_DOUBLE_EQ(liquid.vapor, 0.0);
  EXPECT_FALSE(liquid.phase_taken);
  PhaseFlows total = CompletePhaseFlows({500.0, kNone, kNone, kNone});
  phase_flows::TakePhaseOf(total, CompletePhaseFlows({0.0, kNone, kNone, kNone}));
  EXPECT_FALSE(total.HasPhase());
  // Where neither end tells, a total above its solids is liquid.
  PhaseFlows slurry = CompletePhaseFlows({500.0, kNone, kNone, 200.0});
  phase_flows::TakeTotalAsLiquid(slurry);
  EXPECT_DOUBLE_EQ(slurry.liquid, 300.0);
  PhaseFlows solids = CompletePhaseFlows({500.0, kNone, kNone, 500.0});
  phase_flows::TakeTotalAsLiquid(solids);
  EXPECT_FALSE(solids.HasPhase());
}

}  // namespace
