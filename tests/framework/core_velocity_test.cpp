// Design velocities of CSizeEquip: the liquid table look-up in the property
// database and the gas log-log rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core_test_equip.h"

namespace core_test {
namespace {

constexpr const char* kFixture = "core_velocity.json";
constexpr const char* kLiquidTable = "LIQUID_LINE_GPM_FPS_RELATION";

// Builds the object on the "KVPCOMP" component database. The start-up check is non-fatal, so a
// failed start-up still returns the object and the test goes on to report its own failures.
std::unique_ptr<CoreTestEquip> VelocityObject(standin::Session& session) {
  auto equip = SizingObject(session, "KVPCOMP");
  EXPECT_EQ(equip->IsValid(), 1);
  return equip;
}

// Liquid table -------------------------------------------------------------------

TEST(CoreVelocity, SmallestThresholdNotBelowTheFlowGivesTheVelocity) {
  struct TableCase {
    const char* table;
    double gpm;
    double expected_fps;
  };
  // The expected figures imply these rows of the fixture table: 3 FPS up to 100 GPM, 5 FPS above
  // that, and 7 FPS as the largest velocity. The "ROWS_WITH_GAPS" cases check the gap rules
  // against a second table.
  const TableCase cases[] = {
      {kLiquidTable, 50, 3},
      {kLiquidTable, 100, 3},   // a threshold equal to the flow qualifies
      {kLiquidTable, 101, 5},
      {kLiquidTable, 0, 3},
      {kLiquidTable, 3000, 7},  // above every threshold: the largest velocity
      // A row without a velocity keeps the one of the row before; a row whose
      // name is no number is no threshold.
      {"ROWS_WITH_GAPS", 200, 3},
      {"ROWS_WITH_GAPS", 400, 5},
  };
  auto session = Install(kFixture);
  auto equip = VelocityObject(*session);
  // All cases share one object. The velocity is reset to 0 before each call, so a value left over
  // from the previous case cannot pass.
  for (const TableCase& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.gpm));
    double velocity = 0.0;
    EXPECT_EQ(equip->ObtainDesignVelocity(c.table, c.gpm, velocity), 1);
    EXPECT_DOUBLE_EQ(velocity, c.expected_fps);
  }
  // A successful look-up prints nothing to the host output.
  EXPECT_TRUE(session->Output().printed.empty());
}

TEST(CoreVelocity, MissingTableLeavesTheVelocityAndShowsNothing) {
  auto session = Install(kFixture);
  auto equip = VelocityObject(*session);
  // The velocity is preset to 9.0, so the check proves that a failed look-up (return 0) leaves the
  // caller's value untouched.
  double velocity = 9.0;
  EXPECT_EQ(equip->ObtainDesignVelocity("NO_SUCH_TABLE", 50, velocity), 0);
  EXPECT_EQ(velocity, 9.0);
  EXPECT_TRUE(session->Output().printed.empty());
}

TEST(CoreVelocity, LiquidVelocityFromMassFlowAndDensity) {
  struct LiquidCase {
    const char* title;
    double mass_flow_lb_per_h;
    double density_pcf;
    double expected_fps;
  };
  // A density of 0 counts as zero flow (0 GPM), which falls to the smallest threshold's 3 FPS
  // rather than failing.
  const LiquidCase cases[] = {
      // 125000 / 62.4 = 2003.2 CFH x 7.48052 gal/ft3 / 60 min/h = 249.8 GPM.
      {"between 100 and 500 GPM", 125000, 62.4, 5},
      // 10000 / 62.4 = 160.3 CFH = 20.0 GPM.
      {"below the smallest threshold", 10000, 62.4, 3},
      {"no density: no flow", 125000, 0, 3},
  };
  auto session = Install(kFixture);
  auto equip = VelocityObject(*session);
  for (const LiquidCase& c : cases) {
    SCOPED_TRACE(c.title);
    double velocity = 0.0;
    EXPECT_EQ(equip->GetDesignVelocityForLiquid(c.mass_flow_lb_per_h, c.density_pcf, velocity),
              1);
    EXPECT_DOUBLE_EQ(velocity, c.expected_fps);
  }
}

TEST(CoreVelocity, LiquidVelocityFailsWithoutTheTable) {
  // The edit renames the table's key in the fixture, so the liquid look-up finds no table, returns
  // 0 and leaves the velocity at 0.
  auto session = Install(kFixture, {{"\"LIQUID_LINE_GPM_FPS_RELATION\"", "\"OTHER_TABLE\""}});
  auto equip = VelocityObject(*session);
  double velocity = 0.0;
  EXPECT_EQ(equip->GetDesignVelocityForLiquid(125000, 62.4, velocity), 0);
  EXPECT_EQ(velocity, 0.0);
}

// Gas rule ---------------------------------------------------------------------------

TEST(CoreVelocity, GasVelocityOnTheLogLogLine) {
  struct GasCase {
    const char* title;
    double mass_flow_lb_per_h;
    double expected_fps;
  };
  // The velocity is 30 FPS up to 100000 lb/h and 100 FPS from 10000000 lb/h. In between it is
  // interpolated on log axes: 1000000 sits at log 6, halfway between 5 and 7, giving the geometric
  // mean of 30 and 100.
  const GasCase cases[] = {
      {"below the lower bound", 50000, 30},
      {"at the lower bound", 100000, 30},
      // Halfway on log axes: the geometric mean sqrt(30 x 100) = 54.772 FPS.
      {"halfway", 1000000, std::sqrt(3000.0)},
      {"at the upper bound", 10000000, 100},
      {"above the upper bound", 20000000, 100},
  };
  auto session = Install(kFixture);
  auto equip = VelocityObject(*session);
  for (const GasCase& c : cases) {
    SCOPED_TRACE(c.title);
    double velocity = 0.0;
    EXPECT_EQ(equip->GetDesignVelocityForGas(c.mass_flow_lb_per_h, 0.5, velocity), 1);
    // A relative tolerance is used because the expected sqrt(3000) is not exact in floating point.
    EXPECT_NEAR(velocity, c.expected_fps, 1e-8 * c.expected_fps);
  }
}

TEST(CoreVelocity, GasVelocityNeedsAFlow) {
  auto session = Install(kFixture);
  auto equip = VelocityObject(*session);
  struct NoFlowCase {
    double mass_flow_lb_per_h;
    double density_pcf;
  };
  // A zero density, a zero flow and a negative density each fail, returning 0 and leaving the
  // preset 4.0.
  for (const NoFlowCase& c : {NoFlowCase{100000, 0}, NoFlowCase{0, 0.5}, NoFlowCase{1000, -1}}) {
    double velocity = 4.0;
    EXPECT_EQ(equip->GetDesignVelocityForGas(c.mass_flow_lb_per_h, c.density_pcf, velocity), 0);
    EXPECT_EQ(velocity, 4.0);
  }
  // The slurry and steam variants take no arguments and return 1 on this fixture.
  EXPECT_EQ(equip->GetDesignVelocityForSlurry(), 1);
  EXPECT_EQ(equip->GetDesignVelocityForSteam(), 1);
}

}  // namespace
}  // namespace core_test
