// Tests of towers through the dimensor command on documents that once gave
// wrong results or lost data: metric heights sized again, missing stage
// counts and charts, inputs in foreign units, kept design conditions, metric
// vacuum columns, overflowing designs, ports known only from connectors and
// failed sizings over stored geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "tw_test_support.h"

namespace {

using namespace tw_test;

using doc_test::CommandRun;
using doc_test::FileBytes;

class TowerFaultsTest : public doc_test::CommandTest {};

std::string WithComponentSlots(const std::string& text, const std::string& slots) {
  return Replace(text, "\"object name\": \"T-101\",", "\"object name\": \"T-101\", " + slots + ",");
}

// The fixture column with stage flow objects: 14 stages, the rows 1 and 14
// the condenser's and the reboiler's, every stage at the block's largest
// flows (300 and 250 KMOL/H), so a stage design equals the whole-tower one.
std::string WithStageFlows(const std::string& text) {
  std::string rows;
  for (int stage = 1; stage <= 14; ++stage)
    rows += (stage > 1 ? ", \"" : "\"") + std::to_string(stage) + "\": \"%\"";
  std::string liquid = ReplaceAll(rows, "%", "300");
  std::string vapour = ReplaceAll(rows, "%", "250");
  std::string out = Replace(text, "\"Number of stages\": 14,",
                            R"("Number of stages": 14, "STAGE LIQUID FLOW RATES": "C1 L", )"
                            R"("STAGE VAPOR FLOW RATES": "C1 V",)");
  return Replace(out, "\"items\":",
                 "\"block_data\": { \"C1 L\": { \"slots\": {" + liquid +
                     "} }, \"C1 V\": { \"slots\": {" + vapour + "} } },\n  \"items\":");
}

// A tall column in a metric project, sized three times. 31 stages less the
// condenser and reboiler are 29; 29 / 0.6163 = 47.05, so 48 trays; (48 - 1)
// x 24 in = 94 ft, plus 4 ft and a 7 ft sump: 105 ft = 32 004 mm, which
// reads back as 105.00000000000001 ft and once rounded up to 105.5 ft a run.
TEST_F(TowerFaultsTest, MetricTallColumnSettlesOnItsHalfFoot) {
  std::string text = Metric(ReadFixture("column.json"));
  text = Replace(text, "\"Number of stages\": 14,", "\"Number of stages\": 31,");
  text = Replace(text, "\"Bottom Sump Height\": { \"value\": 6,", "\"Bottom Sump Height\": { \"value\": 7,");
  const std::string path = Write(text);
  std::vector<std::string> runs;
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run + 1);
    ASSERT_EQ(Run({"size", path}).status, 0);
    runs.push_back(FileBytes(path));
    Saved saved(path);
    EXPECT_EQ(saved.Slot("CpNumberTrays").Number(), 48);
    EXPECT_NEAR(saved.Slot("CpTangentTangentHeight").Number(), 32004.0, 1e-6);
    EXPECT_NEAR(saved.Slot("CpTraySpacing").Number(), 609.6, 1e-9);  // 24 in
    EXPECT_NEAR(saved.Slot("CpVesselDiameter").Number(), 1524.0, 1e-9);  // 5 ft
  }
  EXPECT_EQ(runs[1], runs[2]);
}

// No "Number of stages" and no stage table, but condenser and reboiler
// duties: no stage count, so no design and nothing negative written.
TEST_F(TowerFaultsTest, ColumnWithoutStageCountIsNotSized) {
  for (const char* simulator : {"\"simulator\": 1", "\"simulator\": 3"}) {
    SCOPED_TRACE(simulator);
    std::string text = Replace(ReadFixture("column.json"), "\"Number of stages\": 14,", "");
    text = Replace(text, "\"simulator\": 1", simulator);
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("  error: Column stages could not be obtained.\n"), std::string::npos)
        << run.out;
    // A sizing that stopped writes no geometry: no zero a next run would
    // read back as given.
    Saved saved(path);
    for (const char* slot : {"CpNumberTrays", "CpTangentTangentHeight", "CpVesselDiameter"})
      EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
  }
}

// Valve trays stage by stage without the "Vapor Capacity Factor" chart: no
// stage diameter (never 1.5 ft standing for one), so the whole-tower valve
// design with a warning. Two passes, c = 51.616 CFS x (0.35 / 41.65)^0.5 =
// 4.7316, d = 235.60 GPM: D = 0.94144 c + 0.0052980 d + 0.0012331 c^2 +
// 2.398e-7 d^2 - 4.397e-9 d^2 c + 0.34167 log d - 0.42957 c log c -
// 0.0010607 d log d - 0.58796 log c log d = 3.647 ft, written as 4.0.
TEST_F(TowerFaultsTest, ValveStagesWithoutTheirChartTakeTheWholeTowerDesign) {
  const std::string text = WithStageFlows(
      WithComponentSlots(ReadFixture("column.json"), R"("CpTrayType": "VALVE")"));
  const std::string path = Write(text);
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("warning: The chart \"Vapor Capacity Factor\" gives no vapor capacity "
                         "factor: the valve trays are designed for the whole tower, not stage by "
                         "stage.\n"),
            std::string::npos)
      << run.out;
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 4.0, 1e-9);
}

// A diameter that overflows is an error naming where, never a minimum:
// 65 036 LB/H over 1e-305 PCF is beyond what a number holds.
TEST_F(TowerFaultsTest, OverflowingDiametersAreErrors) {
  struct Case {
    const char* name;
    bool stages;
    const char* tray_type;
    const char* error;
  };
  const Case cases[] = {
      {"whole tower, sieve", false, "SIEVE",
       "The tray design gives no finite tower diameter (a flow or density out of range). The "
       "tower is not sized."},
      {"whole tower, valve", false, "VALVE",
       "The tray design gives no finite tower diameter (a flow or density out of range). The "
       "tower is not sized."},
      {"stage by stage, sieve", true, "SIEVE",
       "Stage 2: the tray design gives no finite diameter (a flow or density out of range). The "
       "tower is not sized."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = Replace(ReadFixture("column.json"),
                               R"("VAPOR MASS DENSITY": { "value": 0.35, "units": "PCF" })",
                               R"("VAPOR MASS DENSITY": { "value": 1e-305, "units": "PCF" })");
    text = WithComponentSlots(text, std::string("\"CpTrayType\": \"") + c.tray_type + "\"");
    if (c.stages) text = WithStageFlows(text);
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(std::string("  error: ") + c.error + "\n"), std::string::npos)
        << run.out;
    Saved saved(path);
    EXPECT_FALSE(saved.Slot("CpVesselDiameter").IsValid());
    EXPECT_FALSE(saved.Slot("CpDesignTemperature").IsValid());
  }
}

// A component diameter in LB/H and a tray spacing in DEG F are not given:
// the column is designed (4.892 ft written as 5.0; the 24 in default).
TEST_F(TowerFaultsTest, InputsInUnitsOfAnotherDimensionCountAsNotGiven) {
  const std::string path = Write(WithComponentSlots(
      ReadFixture("column.json"), R"("CpVesselDiameter": { "value": 2, "units": "LB/H" },)"
                                  R"( "CpTraySpacing": { "value": 30, "units": "DEG F" })"));
  ASSERT_EQ(Run({"size", path}).status, 0);
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 5.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTraySpacing", "INCHES"), 24.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeight", "FEET"), 48.0, 1e-9);
}

// "CpAllowResize" "No": a design value kept from the project item is
// written; one neither kept nor derived, and the operating temperature that
// no report step derived, stay as the item holds them (nothing here).
TEST_F(TowerFaultsTest, KeptDesignConditionsWriteOnlyWhatWasKept) {
  struct Case {
    const char* name;
    const char* item_slots;
    bool pressure;
    bool temperature;
  };
  const Case cases[] = {
      {"both kept",
       R"("CpDesignGaugePressure": { "value": 100, "units": "PSIG" }, "CpDesignTemperature": { "value": 400, "units": "DEG F" })",
       true, true},
      {"pressure kept", R"("CpDesignGaugePressure": { "value": 100, "units": "PSIG" })", true,
       false},
      {"temperature kept", R"("CpDesignTemperature": { "value": 400, "units": "DEG F" })", false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text =
        Replace(ReadFixture("column.json"), "\"model\": \"DTW TRAYED\", \"slots\": {}",
                std::string("\"model\": \"DTW TRAYED\", \"slots\": { \"CpAllowResize\": \"No\", ") +
                    c.item_slots + " }");
    const std::string path = Write(text);
    ASSERT_EQ(Run({"size", path}).status, 0);
    Saved saved(path);
    EXPECT_FALSE(saved.Slot("CpOperatingTemperature").IsValid());
    EXPECT_FALSE(saved.Slot("CpVacuumDesignGaugePressure").IsValid());
    EXPECT_EQ(saved.Slot("CpDesignGaugePressure").IsValid(), c.pressure);
    if (c.pressure) {
      EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), 100.0, 1e-9);
    }
    EXPECT_EQ(saved.Slot("CpDesignTemperature").IsValid(), c.temperature);
    if (c.temperature) {
      EXPECT_NEAR(saved.Number("CpDesignTemperature", "DEG F"), 400.0, 1e-9);
    }
  }
}

// A metric vacuum column: stages at 12 kPa (1.74045 psia) and design rules
// that keep the operating pressure, so the design pressure is 1.74045 -
// 14.69595 = -12.9555 psig = -89.325 kPag. The vacuum design pressure is the
// same gauge value, stored as gauge kPa and read back so on the next run.
TEST_F(TowerFaultsTest, MetricVacuumColumnStoresGaugePressures) {
  std::string text = Metric(ReadFixture("column.json"));
  text = Replace(text, R"("Stage pressure MAXIMUM VALUE": { "value": 250, "units": "KPA" },
      "Stage pressure MINIMUM VALUE": { "value": 220, "units": "KPA" },)",
                 R"("Stage pressure MAXIMUM VALUE": { "value": 12, "units": "KPA" },
      "Stage pressure MINIMUM VALUE": { "value": 10, "units": "KPA" },)");
  text = Replace(text, "\"design_criteria\":",
                 R"("design_rules": { "default": { "pressure_factor": 1.0,
      "pressure_margin": { "value": 0, "units": "PSI" } } },
  "design_criteria":)");
  const std::string path = Write(text);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run + 1);
    ASSERT_EQ(Run({"size", path}).status, 0);
    Saved saved(path);
    for (const char* slot : {"CpVacuumDesignGaugePressure", "CpDesignGaugePressure"}) {
      SCOPED_TRACE(slot);
      EXPECT_STREQ(saved.Slot(slot).Units(), "KPAG");
      EXPECT_NEAR(saved.Slot(slot).Number(), -89.325, 1e-3);
      EXPECT_NEAR(saved.Number(slot, "PSIG"), -12.9555, 1e-4);
    }
  }
}

// A tower whose block names no streams but whose connectors do keeps its
// connectors: an empty list rewrites no side's ports.
TEST_F(TowerFaultsTest, PortsKnownOnlyFromConnectorsAreKept) {
  std::string text = WithoutStreamSlots(ReadFixture("column.json"));
  text = WithComponentSlots(
      text, R"("__STREAMS__IN": ["_in__1"], "_in__1": "F1\nPROCESS\nFEED", )"
            R"("__STREAMS__EX": ["_ex__1", "_ex__2"], "_ex__1": "OVH\nPROCESS\nOVERHEAD", )"
            R"("_ex__2": "BTM\nPROCESS\nBOTTOMS")");
  const std::string path = Write(text);
  const CommandRun run = Run({"size", path});
  EXPECT_NE(run.out.find("Inlet/Exit streams not available."), std::string::npos) << run.out;
  Saved saved(path);
  EXPECT_EQ(saved.InletPorts(), std::vector<std::string>{"F1 FEED"});
  EXPECT_EQ(saved.ExitPorts(), (std::vector<std::string>{"OVH OVERHEAD", "BTM BOTTOMS"}));
}

// A failed sizing leaves the item's geometry as stored: no 0 over values it
// could not take (units of another dimension), the slots unchanged.
TEST_F(TowerFaultsTest, FailedSizingWritesNoZeroOverStoredGeometry) {
  std::string text = Replace(ReadFixture("column.json"), R"("Number of stages": 14,
      "Condenser duty": { "value": -5000000, "units": "BTU/H" },
      "Reboiler duty": { "value": 6000000, "units": "BTU/H" },)",
                             "");
  text = WithComponentSlots(text, R"("CpVesselDiameter": { "value": 2, "units": "LB/H" }, )"
                                  R"("CpTangentTangentHeight": { "value": 40, "units": "DEG F" }, )"
                                  R"("CpTraySpacing": { "value": 30, "units": "DEG F" })");
  const std::string path = Write(text);
  ASSERT_EQ(Run({"size", path}).status, 1);
  Saved saved(path);
  const struct {
    const char* slot;
    double value;
    const char* units;
  } stored[] = {{"CpVesselDiameter", 2, "LB/H"},
                {"CpTangentTangentHeight", 40, "DEG F"},
                {"CpTraySpacing", 30, "DEG F"}};
  for (const auto& s : stored) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(saved.Slot(s.slot).Number(), s.value);
    EXPECT_STREQ(saved.Slot(s.slot).Units(), s.units);
  }
  // Nothing was stored for the tray count, and nothing is written there.
  EXPECT_FALSE(saved.Slot("CpNumberTrays").IsValid());
}

}  // namespace
