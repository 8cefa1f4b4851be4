// Tests of towers through the dimensor command on documents that once gave
// wrong results or lost data: metric heights sized again, missing stage
// counts and charts, inputs in foreign units, kept design conditions, metric
// vacuum columns, overflowing designs, ports known only from connectors and
// failed sizings over stored geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "tw_test_support.h"

namespace {

using namespace tw_test;

using doc_test::CommandRun;
using doc_test::FileBytes;

class TowerFaultsTest : public doc_test::CommandTest {};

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

// A negative row of a stage flow object is no flow: it is said, naming the
// block, the stage, the object's profile and the value, and that stage is
// left out; every other stage is at the largest flows, so the column is the
// one designed from them without stage flow objects (English and metric),
// on every run.
TEST_F(TowerFaultsTest, NegativeStageFlowRowsLeaveTheirStageOut) {
  struct Case {
    const char* name;
    bool metric;
    const char* from;
    const char* to;
    const char* warning;
  };
  const Case cases[] = {
      {"vapour row", false, R"("5": "250")", R"("5": "-250")",
       "warning: Object \"C1\": stage 5 of \"STAGE VAPOR FLOW RATES\" is -250 KMOL/H, a "
       "negative flow, and is not used: the column is designed stage by stage from its other "
       "stages.\n"},
      {"liquid row, metric", true, R"("7": "300")", R"("7": "-300")",
       "warning: Object \"C1\": stage 7 of \"STAGE LIQUID FLOW RATES\" is -300 KMOL/H, a "
       "negative flow, and is not used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string column =
        c.metric ? Metric(ReadFixture("column.json")) : ReadFixture("column.json");
    const std::string path = Write(Replace(WithStageFlows(column), c.from, c.to), "negative.json");
    const std::string plain_path = Write(column, "plain.json");
    ASSERT_EQ(Run({"size", plain_path}).status, 0);
    std::vector<std::string> runs;
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      const CommandRun sized = Run({"size", path});
      ASSERT_EQ(sized.status, 0) << sized.out;
      if (run == 1) {
        EXPECT_NE(sized.out.find(c.warning), std::string::npos) << sized.out;
      }
      runs.push_back(FileBytes(path));
    }
    EXPECT_EQ(runs[2], runs[1]);
    Saved saved(path);
    Saved plain(plain_path);
    for (const char* slot : {"CpVesselDiameter", "CpNumberTrays", "CpTangentTangentHeight"}) {
      SCOPED_TRACE(slot);
      ASSERT_TRUE(saved.Slot(slot).IsValid());
      EXPECT_EQ(saved.Slot(slot).Number(), plain.Slot(slot).Number());
    }
  }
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
// written as kept, and the design rules work out the other from the stages
// (250 kPa = 36.2594 PSIA = 21.5635 PSIG: max(1.1 x 21.5635, 21.5635 + 25)
// = 46.5635 PSIG; 150 DEG C = 302 DEG F, + 50 = 352 DEG F), with the
// operating temperature they worked from. Both kept: nothing is derived, so
// no operating temperature is written.
TEST_F(TowerFaultsTest, KeptDesignConditionsStandAndTheRuleWorksOutTheOther) {
  struct Case {
    const char* name;
    const char* item_slots;
    double psig;
    double deg_f;
    bool derived;
  };
  const Case cases[] = {
      {"both kept",
       R"("CpDesignGaugePressure": { "value": 100, "units": "PSIG" }, "CpDesignTemperature": { "value": 400, "units": "DEG F" })",
       100.0, 400.0, false},
      {"pressure kept", R"("CpDesignGaugePressure": { "value": 100, "units": "PSIG" })", 100.0,
       352.0, true},
      {"temperature kept", R"("CpDesignTemperature": { "value": 400, "units": "DEG F" })",
       46.5635, 400.0, true},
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
    EXPECT_EQ(saved.Slot("CpOperatingTemperature").IsValid(), c.derived);
    if (c.derived) {
      EXPECT_NEAR(saved.Number("CpOperatingTemperature", "DEG F"), 302.0, 1e-6);
    }
    EXPECT_FALSE(saved.Slot("CpVacuumDesignGaugePressure").IsValid());
    EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), c.psig, 1e-4);
    EXPECT_NEAR(saved.Number("CpDesignTemperature", "DEG F"), c.deg_f, 1e-6);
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

// The slots of the item's component record in a saved document, as JSON
// text: what one run wrote, for comparing runs and documents.
std::string ItemSlots(const std::string& path) {
  const std::string bytes = FileBytes(path);
  const std::size_t at = bytes.find("\"object name\": \"T-101\"");
  return at == std::string::npos ? std::string() : bytes.substr(at, bytes.find('}', at) - at);
}

// Three runs of one document: the results of run 2 equal those of run 1,
// and run 3 writes the same bytes as run 2.
void ExpectSettles(const std::string& path,
                   const std::function<CommandRun(const std::string&)>& run) {
  std::vector<std::string> bytes;
  std::vector<std::string> slots;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    const CommandRun result = run(path);
    ASSERT_EQ(result.status, 0) << result.out;
    bytes.push_back(FileBytes(path));
    slots.push_back(ItemSlots(path));
  }
  EXPECT_EQ(slots[0], slots[1]);
  EXPECT_EQ(bytes[1], bytes[2]);
}

// A double-diameter column of one trayed and one packed simulator section,
// English and metric, each way up, sized three times: the second run reads
// back the packed section's diameter and heights into the packed record, so
// the trays keep their section. Efficiency 0.8.
// Trays on top: stages 2-9, 8 / 0.8 = 10 trays, 9 x 18 in + 4 ft = 17.5 ft;
// packing below: 22 ft of packing + 6 ft sump = 28 ft, 6.0 ft.
// Packing on top: 10 ft + 4 ft = 14 ft at 4.5 ft; trays below: stages
// 10-20, 11 / 0.8 = 13.75, 14 trays, 13 x 24 in + 6 ft = 32 ft at 6.0 ft.
// The packed height is written with its units (22 ft = 6705.6 MM).
TEST_F(TowerFaultsTest, MixedDoubleDiameterColumnSettlesEachWayUp) {
  struct Case {
    bool packing_on_top;
    const char* unit_set;
    const char* trayed_section;
    const char* packed_section;
    double trays, trayed_height, trayed_diameter, packed_height, packing, packed_diameter;
    const char* length_units;
  };
  const Case cases[] = {
      {false, "english", "Top", "Bottom", 10, 17.5, 4.5, 28, 22, 6.0, "FEET"},
      {false, "metric", "Top", "Bottom", 10, 5334, 1371.6, 8534.4, 6705.6, 1828.8, "MM"},
      {true, "english", "Bottom", "Top", 14, 32, 6.0, 14, 10, 4.5, "FEET"},
      {true, "metric", "Bottom", "Top", 14, 9753.6, 1828.8, 4267.2, 3048, 1371.6, "MM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit_set) + (c.packing_on_top ? ", packing on top" : ""));
    const std::string path =
        Write(Replace(MixedSections(c.packing_on_top), "\"unit_set\": \"english\"",
                      std::string("\"unit_set\": \"") + c.unit_set + "\""));
    ExpectSettles(path, [&](const std::string& p) { return Run({"size", p}); });
    Saved saved(path);
    const std::string trayed = c.trayed_section;
    const std::string packed = c.packed_section;
    auto slot = [&](const std::string& name) { return saved.Slot(name.c_str()); };
    EXPECT_EQ(slot("CpNumberTrays" + trayed + "Section").Number(), c.trays);
    EXPECT_NEAR(slot("CpTangentTangentHeight" + trayed + "Section").Number(), c.trayed_height,
                1e-6);
    EXPECT_NEAR(slot("CpDiameter" + trayed + "Section").Number(), c.trayed_diameter, 1e-6);
    EXPECT_NEAR(slot("CpTangentTangentHeight" + packed + "Section").Number(), c.packed_height,
                1e-6);
    EXPECT_NEAR(slot("CpDiameter" + packed + "Section").Number(), c.packed_diameter, 1e-6);
    EXPECT_NEAR(slot("CpPackingHeight" + packed + "Section").Number(), c.packing, 1e-6);
    EXPECT_STREQ(slot("CpPackingHeight" + packed + "Section").Units(), c.length_units);
    EXPECT_FALSE(slot("CpNumberTrays" + packed + "Section").IsValid());
  }
}

// A packed tower that failed (no "dP" curves) writes no bed count and no
// zero geometry; once the curves are back the next run designs it afresh:
// 12 stages x 2.25 ft (1.5PPR) = 27 ft of packing in 20 ft beds, 2 beds
// (a bed count of 1 read back would have kept one 27 ft bed).
TEST_F(TowerFaultsTest, FailedPackedTowerLeavesNothingForTheNextRun) {
  const std::string fixed = ReadFixture("packed.json");
  const std::string path = Write(
      Replace(fixed, "\"Pressure Drop for Random Packings\"", "\"Pressure Drop for Saddles\""));
  ASSERT_EQ(Run({"size", path}).status, 1);
  {
    Saved failed(path);
    for (const char* slot : {"CpNumberPackedSections", "CpVesselDiameter", "CpTotalPackingHeight",
                             "CpTangentTangentHeight", "Packed Section Height"})
      EXPECT_FALSE(failed.Slot(slot).IsValid()) << slot;
  }
  // The user puts the curves back into the saved document.
  Write(Replace(FileBytes(path), "\"Pressure Drop for Saddles\"",
                "\"Pressure Drop for Random Packings\""));
  ASSERT_EQ(Run({"size", path}).status, 0);
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpTotalPackingHeight", "FEET"), 27.0, 1e-9);
  EXPECT_EQ(saved.Slot("CpNumberPackedSections").Number(), 2);
}

// A packing height needs an HETP above 0: a packing name without a leading
// size (nominal 0 in, HETP 1.5 x 0 = 0 ft; the 6.13 ft column is above 2 ft,
// so its diameter does not stand in) and a negative size (1.5 x -3 = -4.5
// ft) fail naming the HETP and the packing. A negative HETP on the item is a
// design input not used, and said: the rule's 1.5 x 1.5 = 2.25 ft x 12
// stages = 27 ft of packing stands.
TEST_F(TowerFaultsTest, PackedColumnWithoutAnHetpAboveZeroFails) {
  struct Case {
    const char* component;
    const char* error;
  };
  const Case cases[] = {
      {R"("CpPackingType": "IMTP40")",
       "The HETP of 0 FEET of packing \"IMTP40\" is not above 0, so it gives no packing height. "
       "The packed tower is not sized."},
      {R"("CpPackingType": "-3.0PPR")",
       "The HETP of -4.5 FEET of packing \"-3.0PPR\" is not above 0, so it gives no packing "
       "height. The packed tower is not sized."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    const std::string path =
        Write(Replace(ReadFixture("packed.json"), R"("CpPackingType": "1.5PPR")", c.component));
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(std::string("  error: ") + c.error + "\n"), std::string::npos)
        << run.out;
    Saved saved(path);
    for (const char* slot : {"CpTotalPackingHeight", "CpTangentTangentHeight",
                             "CpNumberPackedSections"})
      EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
  }
  const std::string path =
      Write(Replace(ReadFixture("packed.json"), R"("CpPackingType": "1.5PPR")",
                    R"("CpPackingType": "1.5PPR", "HETP": { "value": -3, "units": "FEET" })"));
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("\"HETP\" of -3 FEET is not above 0: it is not used."),
            std::string::npos)
      << run.out;
  EXPECT_NEAR(Saved(path).Number("CpTotalPackingHeight", "FEET"), 27.0, 1e-9);
}

// The sections fixture's report with one section changed: a section
// without "Tray Spacing" takes the tower's (the criterion "CpTraySpacing",
// else 24 in); one without a diameter, running backwards, or with its
// diameter in units that are no length, fails naming the section.
// Spacing cases, efficiency 0.8: top stages 2-9, 10 trays, bottom 10-20,
// 14 trays. Top at 24 in: 9 x 24 in + 4 ft = 22 ft; at the criterion's
// 30 in: 9 x 30 in = 22.5 ft + 4 ft = 26.5 ft. Bottom at 24 in: 13 x 24 in
// + 6 ft = 32 ft.
TEST_F(TowerFaultsTest, DoubleDiameterSectionsWithoutTheirDataAreNeverSizedAsZero) {
  const std::string sections = ReadFixture("sections.json");
  const std::string s1_spacing = R"("Tray Spacing": { "value": 18, "units": "INCHES" },)";
  const std::string s1_diameter = R"("TOWER DIAMETER": { "value": 4.5, "units": "FEET" },)";
  struct Spaced {
    const char* name;
    std::string text;
    double top_spacing, top_height, bottom_height;
  };
  const Spaced spaced[] = {
      {"no spacing", Replace(sections, s1_spacing, ""), 24, 22, 32},
      {"no spacing, criterion 30 in",
       Replace(Replace(sections, s1_spacing, ""), "\"Tray Efficiency\": 0.8,",
               R"("Tray Efficiency": 0.8, "CpTraySpacing": { "value": 30, "units": "INCHES" },)"),
       30, 26.5, 32},
  };
  for (const Spaced& c : spaced) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    ASSERT_EQ(Run({"size", path}).status, 0);
    Saved saved(path);
    EXPECT_NEAR(saved.Number("Tray Spacing Top Section", "INCHES"), c.top_spacing, 1e-9);
    EXPECT_EQ(saved.Slot("CpNumberTraysTopSection").Number(), 10);
    EXPECT_NEAR(saved.Number("CpTangentTangentHeightTopSection", "FEET"), c.top_height, 1e-9);
    EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), c.bottom_height,
                1e-9);
  }
  struct Refused {
    const char* name;
    std::string text;
    std::vector<std::string> messages;
  };
  const std::string no_diameter =
      "  error: Simulator section \"T103-S1\" gives no tower diameter: the double-diameter tower "
      "is not sized.\n";
  const Refused refused[] = {
      {"no diameter", Replace(sections, s1_diameter, ""), {no_diameter}},
      {"backwards",
       Replace(sections, "\"start stage\": 2, \"end stage\": 9,",
               "\"start stage\": 9, \"end stage\": 2,"),
       {"  error: Simulator section \"T103-S1\" starts at stage 9, after its end stage 2: the "
        "double-diameter tower is not sized.\n"}},
      // A ChemCAD packed section names its diameter's units in a text.
      {"furlongs",
       Replace(Replace(Replace(sections, "\"simulator\": 1", "\"simulator\": 3"),
                       R"("TRAY SIZING SECTIONS": ["T103-S1", "T103-S2"])",
                       R"("TRAY SIZING SECTIONS": ["T103-S1"], "packing sizing sections": ["CP1"])"),
               "\"PROC\": {",
               R"("PROC": { "CP1": { "slots": { "TOWER DIAMETER": ["6.0"], "STAGE": ["10", "20"],
        "TOWER DIAMETER UNIT": "FURLONGS" } },)"),
       {"  warning: TOWER DIAMETER given in units \"FURLONGS\", which do not convert into FEET: "
        "the value is not used.\n",
        "  error: Simulator section \"CP1\" gives no tower diameter: the double-diameter tower "
        "is not sized.\n"}},
      {"kilograms",
       Replace(sections, s1_diameter, R"("TOWER DIAMETER": { "value": 4.5, "units": "KG" },)"),
       // A section's diameter is a design input, read by its measure.
       {"  warning: \"TOWER DIAMETER\" is given in KG, units of mass; units of length are "
        "expected. The value is not used.\n",
        no_diameter}},
  };
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1);
    for (const std::string& message : c.messages)
      EXPECT_NE(run.out.find(message), std::string::npos) << run.out;
    Saved saved(path);
    for (const char* slot : {"CpDiameterTopSection", "CpTangentTangentHeightTopSection",
                             "CpNumberTraysTopSection", "CpTangentTangentHeightBottomSection"})
      EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
  }
}

// An item type code other than TRAYED or PACKED names a trayed column: the
// same document with "BUBBLE CAP" writes what it writes with "TRAYED"
// (single diameter: 4.892 ft written 5.0, 20 trays, 19 x 24 in + 4 + 6 =
// 48 ft; double diameter: the sections fixture; the shortcut column: 25
// trays, 4.0 ft).
TEST_F(TowerFaultsTest, OtherItemCodesAreTrayed) {
  struct Case {
    const char* fixture;
    const char* slot;
    double value;
  };
  const Case cases[] = {
      {"column.json", "CpTangentTangentHeight", 48},
      {"sections.json", "CpTangentTangentHeightBottomSection", 32},
      {"shortcut.json", "CpNumberTrays", 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string trayed = ReadFixture(c.fixture);
    const std::string trayed_path = Write(trayed, "trayed.json");
    ASSERT_EQ(Run({"size", trayed_path}).status, 0);
    const std::string other_path = Write(
        Replace(trayed, "\"item type code\": \"TRAYED\"", "\"item type code\": \"BUBBLE CAP\""),
        "other.json");
    ASSERT_EQ(Run({"size", other_path}).status, 0);
    EXPECT_EQ(ItemSlots(other_path), ItemSlots(trayed_path));
    Saved saved(other_path);
    EXPECT_NEAR(saved.Slot(c.slot).Number(), c.value, 1e-9);
    EXPECT_FALSE(saved.Slot("CpTotalPackingHeight").IsValid());
  }
}

// A given diameter and height of 1e15 ft are on their half foot: written as
// they are every run (a relative tolerance of 1e-9 would reach 1e6 ft and
// step them down half a foot a run).
TEST_F(TowerFaultsTest, HugeGivenValuesSettle) {
  const std::string path = Write(WithComponentSlots(
      ReadFixture("column.json"), R"("CpVesselDiameter": { "value": 1e15, "units": "FEET" }, )"
                                  R"("CpTangentTangentHeight": { "value": 1e15, "units": "FEET" })"));
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run + 1);
    ASSERT_EQ(Run({"size", path}).status, 0);
    Saved saved(path);
    EXPECT_EQ(saved.Slot("CpVesselDiameter").Number(), 1e15);
    EXPECT_EQ(saved.Slot("CpTangentTangentHeight").Number(), 1e15);
  }
}

// A ZEMOR double-diameter packed column of 20 stages whose top section
// (stages 1-9) has the smaller diameter: the 4.0 ft section (stages 10-20,
// down to the column's last stage) ends in the first group, yet the top is
// the section of the lower stages, and each section keeps its own packing.
// Top: 3.0 ft, 10 ft of "PK-A" = 2.0PPR, 10 + 4 = 14 ft; bottom: 4.0 ft,
// 12 ft of "PK-B" = 1.5PPR, 12 + 6 = 18 ft.
TEST_F(TowerFaultsTest, ZemorPackingsGoToTheSectionOnTop) {
  std::string text = ReadFixture("packed.json");
  text = Replace(text, "\"Number of stages\": 14,", "\"Number of stages\": 20,");
  text = Replace(text, "\"simulator\": 1", "\"simulator\": 4");
  text = Replace(text, "\"category code\": \"DTW\"", "\"category code\": \"DDDT\"");
  text = Replace(text, "\"Bottoms Exit\": \"BTM\" } }",
                 R"("Bottoms Exit": "BTM", "SIZING SECTIONS": ["Z1", "Z2"] } })");
  text = Replace(text, "\"PROC\": {},", R"("PROC": {
      "Z1": { "slots": { "start stage": 1, "end stage": 9, "Internal type": "PACKED",
        "Packing type": "PK-A", "TOWER DIAMETER": { "value": 3.0, "units": "FEET" },
        "TOWER HEIGHT": { "value": 10, "units": "FEET" } } },
      "Z2": { "slots": { "start stage": 10, "end stage": 20, "Internal type": "PACKED",
        "Packing type": "PK-B", "TOWER DIAMETER": { "value": 4.0, "units": "FEET" },
        "TOWER HEIGHT": { "value": 12, "units": "FEET" } } } },
    "map": { "Mapping TOWER Packing Type": { "slots": { "PK-A": "2.0PPR", "PK-B": "1.5PPR" } } },)");
  const std::string path = Write(text);
  ExpectSettles(path, [&](const std::string& p) { return Run({"size", p}); });
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpDiameterTopSection", "FEET"), 3.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpPackingHeightTopSection", "FEET"), 10.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeightTopSection", "FEET"), 14.0, 1e-9);
  EXPECT_STREQ(saved.Slot("CpPackingMaterialTopSection").Text(), "2.0PPR");
  EXPECT_NEAR(saved.Number("CpDiameterBottomSection", "FEET"), 4.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpPackingHeightBottomSection", "FEET"), 12.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 18.0, 1e-9);
  EXPECT_STREQ(saved.Slot("CpPackingMaterialBottomSection").Text(), "1.5PPR");
}

// Counts beyond their stated limits are refused with their figures, exit 1:
// a trayed column of 5000 stages (4998 without the condenser and reboiler)
// against 1000; the packed fixture's 12 stages x 2.25 ft (1.5 x 1.5PPR's
// nominal 1.5 in) = 27 ft of packing in beds of 1e-9 ft, 2.7e10 beds
// against 100; a given "CpNumberPackedSections" of 1e12. A multi-section
// tower the same: "Number of stages" 1e9 (999 999 998 without the condenser
// and reboiler), and 18 ft of packing in beds of 1e-9 ft, 1.8e10 beds; its
// packed section writes nothing, the trayed one sized before it its results.
TEST_F(TowerFaultsTest, CountsBeyondTheirLimitsAreRefused) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;
    std::vector<const char*> absent;
  };
  const std::string packed = ReadFixture("packed.json");
  const std::string multi = ReadFixture("multi.json");
  const Case cases[] = {
      {"stages",
       Replace(ReadFixture("column.json"), "\"Number of stages\": 14,",
               "\"Number of stages\": 5000,"),
       "The column's 4998 stages (condenser and reboiler not counted) are beyond the limit of "
       "1000 stages; it is not sized.",
       {}},
      {"bed height",
       Replace(packed, "\"Packed Section Height\": { \"value\": 20,",
               "\"Packed Section Height\": { \"value\": 1e-9,"),
       "Number of packed beds 27000000000 is beyond the limit of 100 beds (packed height 27 ft, "
       "largest bed 1e-09 ft).",
       {}},
      {"given beds", WithComponentSlots(packed, "\"CpNumberPackedSections\": 1e12"),
       "Number of packed beds 2147483647 is beyond the limit of 100 beds (packed height 27 ft, "
       "largest bed 20 ft).",
       {}},
      {"multi-section stages",
       Replace(multi, "\"Number of stages\": 20,", "\"Number of stages\": 1e9,"),
       "The column's 999999998 stages (condenser and reboiler not counted) are beyond the "
       "limit of 1000 stages; it is not sized.",
       {"CpDiameterTopSection", "CpPackingHeight1BottomSection"}},
      {"multi-section beds",
       Replace(multi, "\"Packed Section Height\": { \"value\": 20,",
               "\"Packed Section Height\": { \"value\": 1e-9,"),
       "Number of packed beds 18000000000 is beyond the limit of 100 beds (packed height 18 "
       "ft, largest bed 1e-09 ft).",
       {"CpNumberPackedSectionsBottomSection", "CpPackingHeight1BottomSection"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(std::string("  error: ") + c.error), std::string::npos) << run.out;
    Saved saved(path);
    for (const char* slot : c.absent) EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
  }
}

}  // namespace
