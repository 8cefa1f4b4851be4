// Tests of vessels whose exits are made up from the inlets' balance, with
// one phase flow of an exit or an inlet removed: the balance restores the
// design, or the vessel is not sized naming the streams and the slot, never
// a smaller vessel; through the dimensor command in both unit sets, three
// runs each, and in the screen's order of calls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

using doc_test::CommandRun;

class VesselExitBalanceTest : public VesselCommandTest {};

// Two vessels of one document. V-102, the horizontal drum of the first
// documents as a simulator prints it: DRUM-IN 3000 LB/H of vapour and
// 42 000.3 of liquid, DRUM-OIL 40 000.1 at 50 PCF, DRUM-WATER 2000.1 (62.4
// PCF), DRUM-VAP without a flow. V-150, a vertical drum: FEED 900 000 LB/H
// of liquid at 45 PCF and 10 000 of vapour at 0.6 PCF, DRAW 600 000 of the
// liquid at 45 PCF, TOPS without a flow.
std::string Vessels(bool metric) {
  std::string text = doc_test::ReadFixture("app/sweeps", "vessel_exits_printed_flows.json");
  if (metric) text = Replace(text, R"("project": {})", R"("project": { "unit_set": "metric" })");
  return text;
}

constexpr const char* kOilFlow = R"("LIQUID MASS FLOW": { "value": 40000.1, "units": "LB/H" },)";
constexpr const char* kWaterFlow =
    R"("DRUM-WATER": { "slots": { "LIQUID MASS FLOW": { "value": 2000.1, "units": "LB/H" } } })";
constexpr const char* kInletLiquid =
    R"("LIQUID MASS FLOW": { "value": 42000.3, "units": "LB/H" },)";
constexpr const char* kInletVapor = R"("VAPOR MASS FLOW": { "value": 3000, "units": "LB/H" },)";
constexpr const char* kFeedLiquid =
    R"("LIQUID MASS FLOW": { "value": 900000, "units": "LB/H" },)";
constexpr const char* kFeedVapor = R"("VAPOR MASS FLOW": { "value": 10000, "units": "LB/H" },)";

// V-102 whole: DRUM-VAP takes the 3000 LB/H of vapour the inlet leaves
// (the liquid left, 0.1 LB/H, is within 1E-5 of 45 000.3). The oil 40 000.1
// / 50 = 800 CF/H held 10 min over the liquid share 0.8: 166.67 CF, D =
// (4 x 166.67 / 3 pi)^0.33 = 4.08 ft, 4.5 ft; L = 12.75 ft, 13 ft. The
// water 2000.1 / 62.4 held 10 min is 5.342 CF: the 1.5 ft minimum boot,
// 4 x 5.342 / (pi x 2.25) = 3.02 ft, 3.5 ft. Without DRUM-IN's vapour the
// drum is the same (its vapour, 0.78 ft, never governs).
// V-150 whole: both phases left for TOPS alone, so it is sized on its
// inlets: 20 000 CF/H held 10 min, 3333.3 CF, pi/4 (3 D^3 - 2 D^2) =
// 3333.3 at D = 11.45 ft, 11.5 ft; 32.36 + 0.5 + 2 = 34.86 ft, 35 ft.
// Each flow removed that leaves an exit's flow unknown fails its vessel
// only: the other keeps its design.
TEST_F(VesselExitBalanceTest, AFlowRemovedRestoresTheDesignOrTheVesselIsNotSized) {
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    const char* failed;  // the vessel not sized (its component), or none
    const char* error;
  };
  const Case cases[] = {
      {"whole", "", "", nullptr, nullptr},
      // DRUM-IN's vapour is the 0 the balance gives DRUM-VAP.
      {"DRUM-IN without its vapour", kInletVapor, "", nullptr, nullptr},
      // Two exits share 40 000.2 LB/H of liquid and 3000 of vapour: the
      // inlet alone would hold 42 000.3 at 62.4 PCF, 4 by 12.5 ft, with no
      // boot, a smaller drum than its exits ask.
      {"DRUM-OIL without its flow", kOilFlow, "", "V102COMP",
       "Exit stream(s) \"DRUM-VAP\", \"DRUM-OIL\" give no \"LIQUID MASS FLOW\" or \"VAPOR MASS "
       "FLOW\", and neither the inlets' flows nor the other exits tell them: the vessel is not "
       "sized."},
      {"DRUM-OIL at a negative flow", kOilFlow,
       R"("LIQUID MASS FLOW": { "value": -40000.1, "units": "LB/H" },)", "V102COMP",
       "Exit stream(s) \"DRUM-VAP\", \"DRUM-OIL\" give no \"LIQUID MASS FLOW\" or \"VAPOR MASS "
       "FLOW\", and neither the inlets' flows nor the other exits tell them: the vessel is not "
       "sized."},
      {"DRUM-WATER without its flow", kWaterFlow, R"("DRUM-WATER": {})", "V102COMP",
       "Exit stream(s) \"DRUM-VAP\", \"DRUM-WATER\" give no \"LIQUID MASS FLOW\" or \"VAPOR "
       "MASS FLOW\", and neither the inlets' flows nor the other exits tell them: the vessel is "
       "not sized."},
      // The exits carry 40 000.1 + 2000.1 LB/H of liquid beside the
      // inlet's 3000 of vapour: 39 000.2 more than the inlet gives.
      {"DRUM-IN without its liquid", kInletLiquid, "", "V102COMP",
       "Exit stream(s) \"DRUM-VAP\" give no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\", and the "
       "other exits carry 39000.2 LB/H more than inlet stream(s) \"DRUM-IN\" give: the inlets "
       "lack a \"LIQUID MASS FLOW\", and the vessel is not sized."},
      // FEED gives each phase's density: a phase flow removed is a flow it
      // lacks (TOPS would take 10 000 LB/H of vapour beside DRAW, 10.5 by
      // 31 ft; or 300 000 of liquid and no vapour).
      {"FEED without its liquid", kFeedLiquid, "", "V150COMP",
       "Inlet stream(s) \"FEED\" give a \"LIQUID MASS DENSITY\" and no \"LIQUID MASS FLOW\": the "
       "inlets' flows do not tell exit stream(s) \"TOPS\", and the vessel is not sized."},
      {"FEED without its vapour", kFeedVapor, "", "V150COMP",
       "Inlet stream(s) \"FEED\" give a \"VAPOR MASS DENSITY\" and no \"VAPOR MASS FLOW\": the "
       "inlets' flows do not tell exit stream(s) \"TOPS\", and the vessel is not sized."},
  };
  for (const Case& c : cases) {
    // The screen's order of calls designs each vessel alike.
    for (const char* database : {"V102COMP", "V150COMP"}) {
      SCOPED_TRACE(std::string(c.name) + ", screen order, " + database);
      std::string text = Vessels(false);
      if (c.from[0] != '\0') text = Replace(text, c.from, c.to);
      auto session = Install(text);
      auto vessel = MakeVessel(*session, database);
      const bool fails = c.failed != nullptr && std::string(c.failed) == database;
      ASSERT_EQ(SizeInScreenOrder(*vessel), fails ? 0 : 1);
      if (fails) continue;
      const bool drum = std::string(database) == "V102COMP";
      EXPECT_EQ(vessel->Record().diameter, drum ? 4.5 : 11.5);
      EXPECT_EQ(vessel->Record().height, drum ? 13.0 : 35.0);
      EXPECT_EQ(vessel->Record().boot_diameter, drum ? 1.5 : 0.0);
    }
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      std::string text = Vessels(metric);
      if (c.from[0] != '\0') text = Replace(text, c.from, c.to);
      const std::string path = Write(text);
      SizeThreeTimes(path, {}, [&](int, const CommandRun& run, standin::Session& s) {
        const auto number = [&](const char* database, const char* object, const char* slot,
                                const char* units) {
          return Number(s, slot, units, database, object);
        };
        const bool drum_fails = c.failed != nullptr && std::string(c.failed) == "V102COMP";
        const bool vertical_fails = c.failed != nullptr && std::string(c.failed) == "V150COMP";
        EXPECT_EQ(run.status, c.failed != nullptr ? 1 : 0) << run.out;
        if (c.failed != nullptr) {
          EXPECT_NE(run.out.find(std::string("error: ") + c.error), std::string::npos) << run.out;
        }
        if (drum_fails) {
          EXPECT_TRUE(std::isnan(number("V102COMP", "V-102", "CpVesselDiameter", "FEET")));
          EXPECT_TRUE(std::isnan(number("V102COMP", "V-102", "CpDripLegDiameter", "FEET")));
        } else {
          EXPECT_NEAR(number("V102COMP", "V-102", "CpVesselDiameter", "FEET"), 4.5, 1e-9);
          EXPECT_NEAR(number("V102COMP", "V-102", "CpTangentTangentLength", "FEET"), 13, 1e-9);
          EXPECT_NEAR(number("V102COMP", "V-102", "CpDripLegDiameter", "FEET"), 1.5, 1e-9);
          EXPECT_NEAR(number("V102COMP", "V-102", "CpDripLegLength", "FEET"), 3.5, 1e-9);
          if (metric) {
            EXPECT_NEAR(number("V102COMP", "V-102", "CpVesselDiameter", "M"), 1.3716, 1e-9);
            EXPECT_NEAR(number("V102COMP", "V-102", "CpDripLegLength", "M"), 1.0668, 1e-9);
          }
        }
        if (vertical_fails) {
          EXPECT_TRUE(std::isnan(number("V150COMP", "V-150", "CpVesselDiameter", "FEET")));
        } else {
          EXPECT_NEAR(number("V150COMP", "V-150", "CpVesselDiameter", "FEET"), 11.5, 1e-9);
          EXPECT_NEAR(number("V150COMP", "V-150", "CpTangentTangentHeight", "FEET"), 35, 1e-9);
        }
      });
    }
  }
}

}  // namespace
