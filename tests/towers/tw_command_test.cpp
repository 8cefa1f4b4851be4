// Tests of towers through the dimensor command: which towers are sized and
// which are reported as not built, the saved results, refusals and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "host/standin/document.h"
#include "host/standin/store.h"
#include "tw_test_support.h"

namespace {

using namespace tw_test;

using doc_test::CommandRun;
using doc_test::FileBytes;

class TowerCommandTest : public doc_test::CommandTest {};

std::string DoubleDiameter(std::string text) {
  text = Replace(text, "\"category code\": \"DTW\"", "\"category code\": \"DDDT\"");
  text = Replace(text, "\"model\": \"DTW TRAYED\"", "\"model\": \"DDDT TRAYED\"");
  return Replace(text, "\"design_criteria\": { \"DTW TRAYED\"",
                 "\"design_criteria\": { \"DDDT TRAYED\"");
}

// The column of the process-data fixture sized end to end. Worked by hand:
// viscosity 0.324 (42 PCF = 0.6728 g/cc)^0.5 = 0.2658 cP; O'Connell
// 0.492 (0.2658 x 1.5)^-0.245 = 0.6163 (cap 0.75); liquid 79 366 LB/H at 42
// PCF = 235.60 GPM, weir load 117.8, clear liquid 1.181 in, Cf 0.3169, flood
// velocity 3.615 FPS, bubbling area 51.62 CFS / (0.9 x 0.9 x 3.615) = 17.63
// SF, downcomer 1889.7 CFH / 1620 FPH = 1.17 SF, D = (18.80 x 4/pi)^0.5 =
// 4.892 ft; 12 / 0.6163 = 19.5, so 20 trays; (20 - 1) x 24 in + 4 + 6 ft.
TEST_F(TowerCommandTest, TrayedColumnIsSizedAndWritten) {
  const std::string path = Write(ReadFixture("column.json"));
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("No. of trays calc = (no. of tray / efficiency)=    12 / 0.62 =    20"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("warning: Tray efficiency = 0.62 has been used."), std::string::npos);
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 5.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeight", "FEET"), 48.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTraySpacing", "INCHES"), 24.0, 1e-9);
  EXPECT_EQ(saved.Slot("CpNumberTrays").Number(), 20);
  EXPECT_STREQ(saved.Slot("CpTrayType").Text(), "SIEVE");
  EXPECT_NEAR(saved.Slot("Tray Efficiency").Number(), 0.6163, 1e-4);
  EXPECT_NEAR(saved.Number("CpOperatingTemperature", "DEG F"), 302.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpDesignTemperature", "DEG F"), 352.0, 1e-9);
  // 36.26 psia less the 14.696 atmosphere is 21.56 psig; the larger of
  // 1.1 times that and 25 psi more: 46.56 psig.
  EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), 46.563, 1e-3);
  EXPECT_TRUE(std::isnan(saved.Number("CpVacuumDesignGaugePressure", "PSIG")));
  EXPECT_EQ(saved.Slot("CpMolecularWeightOverheads").Number(), 95);
  EXPECT_NEAR(saved.Number("Bottom Sump Height", "FEET"), 6.0, 1e-9);
  EXPECT_NEAR(saved.Number("Vapor Disengagement Height", "FEET"), 4.0, 1e-9);
  EXPECT_EQ(saved.InletPorts(),
            (std::vector<std::string>{"R1 REFLUX", "BR1 BOTTOMS RETURN", "F1 FEED"}));
  EXPECT_EQ(saved.ExitPorts(), (std::vector<std::string>{"OVH OVERHEAD", "BTM BOTTOMS"}));
}

TEST_F(TowerCommandTest, MetricProjectGetsMetricUnits) {
  const std::string path = Write(Replace(ReadFixture("column.json"), "\"unit_set\": \"english\"",
                                         "\"unit_set\": \"metric\""));
  ASSERT_EQ(Run({"size", path}).status, 0);
  Saved saved(path);
  // 5 ft = 1524 mm, 48 ft = 14 630.4 mm, 24 in = 609.6 mm, 352 F = 177.78 C.
  EXPECT_STREQ(saved.Slot("CpVesselDiameter").Units(), "MM");
  EXPECT_NEAR(saved.Slot("CpVesselDiameter").Number(), 1524.0, 1e-6);
  EXPECT_NEAR(saved.Slot("CpTangentTangentHeight").Number(), 14630.4, 1e-6);
  EXPECT_NEAR(saved.Slot("CpTraySpacing").Number(), 609.6, 1e-6);
  EXPECT_STREQ(saved.Slot("CpDesignTemperature").Units(), "DEG C");
  EXPECT_NEAR(saved.Slot("CpDesignTemperature").Number(), 177.78, 5e-3);
  // The gauge design pressure as gauge kPa: 46.563 psig x 6.894757 = 321.04.
  EXPECT_STREQ(saved.Slot("CpDesignGaugePressure").Units(), "KPAG");
  EXPECT_NEAR(saved.Slot("CpDesignGaugePressure").Number(), 321.04, 5e-3);
  EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), 46.563, 1e-3);
  EXPECT_STREQ(saved.Slot("Bottom Sump Height").Units(), "M");
}

// The same column with a top and a bottom section: no stage profile, so the
// whole-tower design is divided equally (12 stages: 6 and 6, 6 / 0.6163 = 10
// trays each); top (10 - 1) x 2 ft + 4 ft, bottom 18 ft + 6 ft.
TEST_F(TowerCommandTest, DoubleDiameterColumnIsDividedEqually) {
  const std::string path = Write(DoubleDiameter(ReadFixture("column.json")));
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("Trays are divided equally among the two sections"), std::string::npos);
  Saved saved(path);
  EXPECT_EQ(saved.Slot("CpNumberTraysTopSection").Number(), 10);
  EXPECT_EQ(saved.Slot("CpNumberTraysBottomSection").Number(), 10);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeightTopSection", "FEET"), 22.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 24.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpDiameterTopSection", "FEET"), 5.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpDiameterBottomSection", "FEET"), 5.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpDesignPressureBottomSection", "PSIA"), 61.26, 5e-3);
  EXPECT_NEAR(saved.Number("CpDesignPressureTopSection", "PSIA"), 61.26, 5e-3);
  EXPECT_STREQ(saved.Slot("CpTrayMaterialPackingBottomSection").Text(), "CS");
  EXPECT_STREQ(saved.Slot("CpTrayMaterialPackingTopSection").Text(), "CS");
  EXPECT_STREQ(saved.Slot("Sizing Warning 1").Text(),
               "Bottom section tray material not specified. Default CS material will be used.");
  EXPECT_STREQ(saved.Slot("Sizing Warning 2").Text(),
               "Top section tray material not specified. Default CS material will be used.");
}

// Sized again, the document is stable from the second run on, and numbered
// warnings of an earlier request that this one does not fill are removed.
TEST_F(TowerCommandTest, RepeatedRunsAreStableWithoutStaleWarnings) {
  std::string text = DoubleDiameter(ReadFixture("column.json"));
  text = Replace(text, "\"object name\": \"T-101\",",
                 "\"object name\": \"T-101\", \"Sizing Warning 3\": \"old\", "
                 "\"CpTrayMaterialPackingTopSection\": \"SS\",");
  // The item's copy in the size database holds the old warnings as well.
  text = Replace(text, "\"SIZE\": { \"T-101\": {} }",
                 "\"SIZE\": { \"T-101\": { \"slots\": { \"Sizing Warning 2\": \"old\", "
                 "\"Sizing Warning 3\": \"old\" } } }");
  const std::string path = Write(text);
  ASSERT_EQ(Run({"size", path}).status, 0);
  const std::string first = FileBytes(path);
  {
    Saved saved(path);
    EXPECT_STREQ(saved.Slot("Sizing Warning 1").Text(),
                 "Bottom section tray material not specified. Default CS material will be used.");
    EXPECT_FALSE(saved.Slot("Sizing Warning 2").IsValid());
    EXPECT_FALSE(saved.Slot("Sizing Warning 3").IsValid());
    EXPECT_STREQ(saved.Slot("CpTrayMaterialPackingTopSection").Text(), "SS");
    EXPECT_STREQ(saved.Slot("Sizing Warning 1", "T-101", "SIZE").Text(),
                 "Bottom section tray material not specified. Default CS material will be used.");
    EXPECT_FALSE(saved.Slot("Sizing Warning 2", "T-101", "SIZE").IsValid());
    EXPECT_FALSE(saved.Slot("Sizing Warning 3", "T-101", "SIZE").IsValid());
  }
  ASSERT_EQ(Run({"size", path}).status, 0);
  const std::string second = FileBytes(path);
  ASSERT_EQ(Run({"size", path}).status, 0);
  EXPECT_EQ(FileBytes(path), second);
  // The second run reads the first run's results back as given values: the
  // tray count is no longer computed, so its warning is gone.
  EXPECT_NE(first, second);
}

// Towers of kinds whose class or method is not built yet are left as they are.
TEST_F(TowerCommandTest, UnbuiltTowerKindsAreReportedAndLeftUntouched) {
  struct Case {
    const char* from;
    const char* to;
    const char* problem;
  };
  const Case cases[] = {
      {"\"item type code\": \"TRAYED\"", "\"item type code\": \"PACKED\"",
       "class not built yet: tower (PACKED)"},
      {"\"item type code\": \"TRAYED\"", "\"item type code\": \"DC HE TW\"",
       "class not built yet: tower (DC HE TW)"},
      {"\"ITEM MODEL\": \"DISTL\"", "\"ITEM MODEL\": \"tebro\"",
       "class not built yet: tower (shortcut model)"},
      {"\"item type code\": \"TRAYED\"",
       "\"item type code\": \"TRAYED\", \"sizing class\": \"Multi-Section Tower\"",
       "class not built yet: multi-section tower"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const std::string text = Replace(ReadFixture("column.json"), c.from, c.to);
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(std::string("T101COMP: not sized: ") + c.problem + "\n"), std::string::npos)
        << run.out;
    // The saved document is the one read, written back unchanged.
    standin::Store before;
    std::string error;
    ASSERT_TRUE(standin::LoadDocument(text, "before", before, &error)) << error;
    EXPECT_EQ(FileBytes(path), standin::SaveDocument(before));
  }
  // A trayed item code written with blanks and in lower case is sized.
  const std::string path = Write(Replace(ReadFixture("column.json"), "\"item type code\": \"TRAYED\"",
                                         "\"item type code\": \" tray ed\""));
  EXPECT_EQ(Run({"size", path}).status, 0);
}

TEST_F(TowerCommandTest, RefusedSizingsReportTheirErrorsAndKeepPortsAndInputs) {
  struct Case {
    std::string text;
    const char* error;
  };
  const std::string column = ReadFixture("column.json");
  const Case cases[] = {
      {Replace(column, "\"T-101\": { \"slots\": { \"object name\"",
               "\"KORVAN sizer options\": { \"slots\": { \"Source sub type\": \"Tarvest\" } },\n"
               "      \"T-101\": { \"slots\": { \"object name\""),
       "The tower sizing program is not designed for the special version"},
      {Replace(column, "\"item type code\": \"TRAYED\"", "\"item type code\": \"\""),
       "Tower category is  not preperly defined. Please check mapping."},
      {Replace(column, R"("Number of stages": 14,
      "Condenser duty": { "value": -5000000, "units": "BTU/H" },
      "Reboiler duty": { "value": 6000000, "units": "BTU/H" },)",
               ""),
       "Column stages could not be obtained."},
      // Stopped after the stage pressures and temperatures were read but
      // before they were converted from kPa and deg C.
      {Replace(column,
               R"("STAGE LIQUID FLOW RATES MAXIMUM VALUE": { "value": 300, "units": "KMOL/H" },)",
               ""),
       "Column liquid flows could not be obtained."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::string text = Replace(c.text, "\"object name\": \"T-101\",",
                               "\"object name\": \"T-101\", \"CpVesselDiameter\": { \"value\": 7, "
                               "\"units\": \"FEET\" },");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(std::string("  error: ") + c.error + "\n"), std::string::npos) << run.out;
    Saved saved(path);
    EXPECT_EQ(saved.ItemSlot("Sizing Error(s)"), c.error);
    EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 7.0, 1e-9);
    // No design conditions are made up from a sizing that found no data.
    EXPECT_FALSE(saved.Slot("CpDesignTemperature").IsValid());
    EXPECT_FALSE(saved.Slot("CpDesignGaugePressure").IsValid());
    EXPECT_FALSE(saved.Slot("CpOperatingTemperature").IsValid());
    EXPECT_EQ(saved.InletPorts(),
              (std::vector<std::string>{"R1 REFLUX", "BR1 BOTTOMS RETURN", "F1 FEED"}));
  }
  // A malformed document still exits 2 with nothing written.
  const std::string bad = "{ \"project\": ";
  const std::string path = Write(bad);
  EXPECT_EQ(Run({"size", path}).status, 2);
  EXPECT_EQ(FileBytes(path), bad);
}

TEST_F(TowerCommandTest, ExamplePlantSizesItsColumn) {
  const std::string path =
      Write(FileBytes(std::string(DIMENSOR_EXAMPLES) + "/plant.json"), "plant.json");
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("T101COMP: CTwObj: sized"), std::string::npos) << run.out;
  Saved saved(path);
  // Without a bottoms return the vapour is the overhead's (MW 95, not 118):
  // the bubbling area falls to 17.63 x 95 / 118 = 14.19 SF, the total to
  // 15.36 SF and the diameter to 4.42 ft, written as 4.5.
  EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 4.5, 1e-9);
  EXPECT_EQ(saved.ExitPorts(), (std::vector<std::string>{"OVHD OVERHEAD", "BTMS BOTTOMS"}));
}

// "CpAllowResize" "No" with both design values on the project item: the
// single-diameter writer keeps them (no design rules) and still raises them
// to the minimum criteria; the double-diameter writer writes no design
// conditions at all.
TEST_F(TowerCommandTest, ProjectItemThatForbidsResizingKeepsItsDesignValues) {
  std::string text = Replace(
      ReadFixture("column.json"), "\"model\": \"DTW TRAYED\", \"slots\": {}",
      R"("model": "DTW TRAYED", "slots": { "CpAllowResize": "no",
        "CpDesignGaugePressure": { "value": 100, "units": "PSIG" },
        "CpDesignTemperature": { "value": 250, "units": "DEG F" } })");
  text = Replace(text, "\"Vapor Disengagement Height\": { \"value\": 4, \"units\": \"FEET\" } }",
                 "\"Vapor Disengagement Height\": { \"value\": 4, \"units\": \"FEET\" }, "
                 "\"Minimum Design Temperature\": { \"value\": 300, \"units\": \"DEG F\" } }");
  {
    const std::string path = Write(text);
    ASSERT_EQ(Run({"size", path}).status, 0);
    Saved saved(path);
    EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), 100.0, 1e-9);
    EXPECT_NEAR(saved.Number("CpDesignTemperature", "DEG F"), 300.0, 1e-9);
  }
  std::string dual = Replace(text, "\"category code\": \"DTW\"", "\"category code\": \"DDDT\"");
  dual = Replace(dual, R"("CpDesignGaugePressure": { "value": 100, "units": "PSIG" },
        "CpDesignTemperature": { "value": 250, "units": "DEG F" })",
                 R"("CpDesignPressureBottomSection": { "value": 100, "units": "PSIA" },
        "CpDesignTemperatureBottomSection": { "value": 250, "units": "DEG F" })");
  const std::string path = Write(dual);
  ASSERT_EQ(Run({"size", path}).status, 0);
  Saved saved(path);
  EXPECT_FALSE(saved.Slot("CpDesignPressureBottomSection").IsValid());
  EXPECT_FALSE(saved.Slot("CpOperatingTemperatureTopSection").IsValid());
  EXPECT_FALSE(saved.Slot("CpMolecularWeightOverheads").IsValid());
  EXPECT_EQ(saved.Slot("CpNumberTraysTopSection").Number(), 10);
}

TEST_F(TowerCommandTest, BadChartsStopTheRunAndLeaveTheDocument) {
  struct Case {
    const char* points;
    const char* where;
  };
  const Case cases[] = {
      {"[[0.1, 0.25]]", "/curves/Vapor Capacity Factor/curves/0/points: a curve needs"},
      {"[[0.1, 0.25], [0.1, 0.33]]", "/curves/Vapor Capacity Factor/curves/0/points/1: x must"},
      {"[[0.1, 0.25], [\"a\", 0.33]]", "/curves/Vapor Capacity Factor/curves/0/points/1: expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    const std::string text = Replace(
        ReadFixture("column.json"), "\"design_criteria\":",
        std::string(R"("curves": { "Vapor Capacity Factor": { "parameter": "TS", "curves": [ { "value": 18, "points": )") +
            c.points + " } ] } },\n  \"design_criteria\":");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(path + ": " + c.where), std::string::npos) << run.err;
    EXPECT_EQ(FileBytes(path), text);
  }
}

}  // namespace
