// Tests of a horizontal drum whose exits do not give their phase flows: an
// exit's flow made up from its total or from what the inlets leave for it,
// else the drum sized on its inlets or not sized, each said; through the dimensor
// command in both unit sets, three runs each.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

using doc_test::CommandRun;
using doc_test::ReplaceAll;

class VesselDrumExitFlowsTest : public VesselCommandTest {};

constexpr const char* kOilFlow = R"("LIQUID MASS FLOW": { "value": 40000, "units": "LB/H" },)";
constexpr const char* kWaterFlow =
    R"("DRUM-WATER": { "slots": { "LIQUID MASS FLOW": { "value": 2000, "units": "LB/H" } } })";
constexpr const char* kVaporExit =
    R"("DRUM-VAP": { "slots": { "VAPOR MASS FLOW": { "value": 3000, "units": "LB/H" } } })";

// The drum of the first documents: DRUM-IN 3000 LB/H of vapour and 42 000
// of liquid; exits DRUM-VAP 3000 of vapour, DRUM-OIL 40 000 of liquid at
// 50 PCF, DRUM-WATER 2000 of liquid (62.4 PCF).
std::string Drum(bool metric) {
  std::string text = doc_test::ReadFixture("readme", "vessel-horizontal.json");
  if (metric) text = Replace(text, R"("project": {})", R"("project": { "unit_set": "metric" })");
  return text;
}

// The light liquid 40 000 / 50 = 800 CF/H held 10 min is 133.33 CF, over
// the liquid share 0.8 166.67 CF; D = (4 x 166.67 / 3 pi)^0.33 = 4.08 ft,
// 4.5 ft; L = 4 x 166.67 / (pi x 4.08^2) = 12.75 ft, 13 ft. The water
// 2000 / 62.4 = 32.05 CF/H held 10 min is 5.342 CF: its boot is the 1.5 ft
// minimum, 4 x 5.342 / (pi x 1.5^2) = 3.02 ft long, 3.5 ft.
// On the inlet alone: 42 000 / 62.4 = 673.08 CF/H, 112.18 CF, 140.22 CF;
// D = (4 x 140.22 / 3 pi)^0.33 = 3.85 ft, 4 ft; L = 12.04 ft, 12.5 ft; no
// boot (no heavy liquid).
TEST_F(VesselDrumExitFlowsTest, AnExitWithoutItsFlowIsMadeUpOrTheDrumSizesOnItsInlets) {
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    double diameter, length, boot_diameter, boot_length;  // FEET; boot 0: none
    const char* warning;
    bool without_oil_flow = false;  // DRUM-OIL's liquid flow removed besides
  };
  const Case cases[] = {
      {"oil without its flow", kOilFlow, "", 4.5, 13, 1.5, 3.5,
       "Exit stream \"DRUM-OIL\" gives no \"LIQUID MASS FLOW\": 40000 LB/H is taken, the "
       "inlets' liquid less the other exits'."},
      {"oil at a negative flow", kOilFlow,
       R"("LIQUID MASS FLOW": { "value": -40000, "units": "LB/H" },)", 4.5, 13, 1.5, 3.5,
       "Exit stream \"DRUM-OIL\" gives no \"LIQUID MASS FLOW\": 40000 LB/H is taken"},
      {"oil as a total alone", kOilFlow,
       R"("TOTAL MASS FLOW": { "value": 40000, "units": "LB/H" },)", 4.5, 13, 1.5, 3.5,
       "Exit stream \"DRUM-OIL\" gives its \"TOTAL MASS FLOW\" alone: its 40000 LB/H is taken "
       "as its \"LIQUID MASS FLOW\", the phase its density or the inlets' balance tells."},
      // Without its density the balance tells the phase.
      // Without its density the balance tells the phase; at the 62.4 PCF
      // of a liquid without a density it is not separated from the water:
      // one liquid of 42 000 LB/H, as the inlet's, and no boot.
      {"oil as a total alone without its density",
       R"("LIQUID MASS DENSITY": { "value": 50, "units": "PCF" })",
       R"("TOTAL MASS FLOW": { "value": 40000, "units": "LB/H" })", 4, 12.5, 0, 0,
       "Exit stream \"DRUM-OIL\" gives its \"TOTAL MASS FLOW\" alone: its 40000 LB/H is taken "
       "as its \"LIQUID MASS FLOW\"",
       true},
      // A total beside one phase: the other is the difference.
      {"oil as a total and no vapour", kOilFlow,
       R"("TOTAL MASS FLOW": { "value": 40000, "units": "LB/H" },
          "VAPOR MASS FLOW": { "value": 0, "units": "LB/H" },)",
       4.5, 13, 1.5, 3.5,
       "Stream \"DRUM-OIL\" gives no \"LIQUID MASS FLOW\": 40000 LB/H is taken, its \"TOTAL "
       "MASS FLOW\" less its \"VAPOR MASS FLOW\" and solids."},
      // A vapour above its total keeps its vapour, said.
      {"vapour above its total", kVaporExit,
       R"("DRUM-VAP": { "slots": { "VAPOR MASS FLOW": { "value": 3000, "units": "LB/H" },
          "TOTAL MASS FLOW": { "value": 2000, "units": "LB/H" } } })",
       4.5, 13, 1.5, 3.5,
       "Stream \"DRUM-VAP\" gives a \"VAPOR MASS FLOW\" (3000 LB/H) above its \"TOTAL MASS "
       "FLOW\" (2000 LB/H)."},
      // A liquid and its solids above the total leave no vapour, said.
      {"liquid and solids above its total", kOilFlow,
       R"("TOTAL MASS FLOW": { "value": 40000, "units": "LB/H" },
          "LIQUID MASS FLOW": { "value": 40000, "units": "LB/H" },
          "SOLID MASS FLOW": { "value": 500, "units": "LB/H" },)",
       4.5, 13, 1.5, 3.5,
       "Stream \"DRUM-OIL\" gives a \"TOTAL MASS FLOW\" (40000 LB/H) below its other flows: its "
       "\"VAPOR MASS FLOW\" worked out as the total less them is below 0 (-500 LB/H) and is taken "
       "as 0."},
      {"vapour without its flow", kVaporExit, R"("DRUM-VAP": {})", 4.5, 13, 1.5, 3.5,
       "Exit stream \"DRUM-VAP\" gives no \"VAPOR MASS FLOW\": 3000 LB/H is taken, the inlets' "
       "vapor less the other exits'."},
      // The water keeps its boot.
      {"water without its flow", kWaterFlow, R"("DRUM-WATER": {})", 4.5, 13, 1.5, 3.5,
       "Exit stream \"DRUM-WATER\" gives no \"LIQUID MASS FLOW\": 2000 LB/H is taken"},
      // Two liquid exits without flows: the balance cannot split the
      // inlets' liquid between them, and the inlets would set aside what
      // DRUM-VAP says: the drum is not sized (diameter 0).
      {"oil and water without their flows", kWaterFlow, R"("DRUM-WATER": {})", 0, 0, 0, 0,
       "Exit stream(s) \"DRUM-OIL\", \"DRUM-WATER\" give no \"LIQUID MASS FLOW\" or \"VAPOR "
       "MASS FLOW\", and neither the inlets' flows nor the other exits tell them: the vessel is "
       "not sized.",
       true},
  };
  for (const Case& c : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      std::string text = Drum(metric);
      ASSERT_NE(text.find(c.from), std::string::npos);
      text = Replace(text, c.from, c.to);
      if (c.without_oil_flow) text = Replace(text, kOilFlow, "");
      const std::string path = Write(text);
      SizeThreeTimes(path, {}, [&](int, const CommandRun& run, standin::Session& s) {
        const auto number = [&](const char* slot) {
          return Number(s, slot, "FEET", "V102COMP", "V-102");
        };
        if (c.diameter == 0) {
          // Not sized: said as the item's error, and nothing of a drum
          // written.
          EXPECT_EQ(run.status, 1) << run.out;
          EXPECT_NE(run.out.find(std::string("error: ") + c.warning), std::string::npos)
              << run.out;
          EXPECT_TRUE(std::isnan(number("CpVesselDiameter")));
          EXPECT_TRUE(std::isnan(number("CpTangentTangentLength")));
          EXPECT_TRUE(std::isnan(number("CpDripLegDiameter")));
          return;
        }
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NEAR(number("CpVesselDiameter"), c.diameter, 1e-9);
        EXPECT_NEAR(number("CpTangentTangentLength"), c.length, 1e-9);
        if (c.boot_diameter > 0.0) {
          EXPECT_NEAR(number("CpDripLegDiameter"), c.boot_diameter, 1e-9);
          EXPECT_NEAR(number("CpDripLegLength"), c.boot_length, 1e-9);
        } else {
          EXPECT_TRUE(std::isnan(number("CpDripLegDiameter")));
        }
        // Said only where the drum is sized on its inlets.
        EXPECT_EQ(run.out.find("warning: Vessel capacity will be based on inlet flows only.") !=
                      std::string::npos,
                  std::string(c.warning).find("sized on its inlet flows") != std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find(std::string("warning: ") + c.warning), std::string::npos)
            << run.out;
      });
    }
  }
}

// The screen's order of calls designs the same drum: an exit without its
// flow takes what the inlets leave for it, two such exits beside DRUM-VAP's
// flow leave the drum not sized (diameter 0).
TEST(VesselDrumExitFlows, TheScreenOrderMakesUpTheExitsAlike) {
  struct Case {
    const char* name;
    bool without_water;
    double diameter, length, boot_diameter;
  };
  const Case cases[] = {{"oil without its flow", false, 4.5, 13, 1.5},
                        {"oil and water without their flows", true, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = Replace(Drum(false), kOilFlow, "");
    if (c.without_water) text = Replace(text, kWaterFlow, R"("DRUM-WATER": {})");
    auto session = Install(text);
    auto drum = MakeVessel(*session, "V102COMP");
    if (c.diameter == 0) {
      EXPECT_EQ(SizeInScreenOrder(*drum), 0);
      continue;
    }
    ASSERT_EQ(SizeInScreenOrder(*drum), 1);
    EXPECT_EQ(drum->Record().diameter, c.diameter);
    EXPECT_EQ(drum->Record().height, c.length);
    EXPECT_EQ(drum->Record().boot_diameter, c.boot_diameter);
  }
}

// A vertical vessel given 1 000 CF and no liquid flow, in the screen's
// order: 7.515 ft and 22.54 ft, 8 by 23 ft.
TEST(VesselDrumExitFlows, TheScreenOrderHoldsAGivenCapacityAtItsRatio) {
  std::string text = doc_test::ReadFixture("readme", "vessel-vertical.json");
  text = doc_test::ReplaceAll(text, R"("LIQUID MASS FLOW": { "value": 6000, "units": "LB/H" },)",
                              "");
  text = Replace(text, R"("object name": "V-101",)",
                 R"("object name": "V-101", "CpLiquidVolume": { "value": 1000, "units": "CF" },)");
  auto session = Install(text);
  auto vessel = MakeVessel(*session);
  ASSERT_EQ(SizeInScreenOrder(*vessel), 1);
  EXPECT_EQ(vessel->Record().diameter, 8.0);
  EXPECT_EQ(vessel->Record().height, 23.0);
}

}  // namespace
