// A flow or state a solids item's streams do not give is said, naming the
// streams and the slot: a centrifuge sized on its solids without them is
// not sized, solids by difference say the phase taken as none, a filter
// without solids and a gas without a temperature are warned; English and
// metric, three runs each.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

bool Says(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Sizes `item` three times in the unit set, calling `check(report, doc)`
// after each run.
template <class Check>
void SizeThreeTimes(const OneItem& item, bool metric, const std::string& tag, Check check) {
  SizeOneItemThreeTimes(
      item, metric, tag,
      [&](int, const dimensor_app::ItemReport& report, SizedDocument& doc) { check(report, doc); });
}

// A batch basket is sized on its solids: without them (absent, or a feed
// whose total is no more than its liquid) it has no diameter, where before
// it took its 20 INCHES minimum. Given its solids, 2000 LB/H is below the
// correlation's range: the minimum of 20 INCHES.
TEST(SolidsMissingFlows, BatchCentrifugeWithoutSolidsIsNotSized) {
  const struct {
    const char* name;
    json inlet;
    double diameter;  // INCHES; 0: not sized
  } cases[] = {
      {"no solids", {{"LIQUID MASS FLOW", Quantity(7488, "LB/H")}}, 0},
      {"negative solids",
       {{"LIQUID MASS FLOW", Quantity(7488, "LB/H")}, {"SOLID MASS FLOW", Quantity(-3000, "LB/H")}},
       0},
      {"solids given",
       {{"LIQUID MASS FLOW", Quantity(7488, "LB/H")}, {"SOLID MASS FLOW", Quantity(2000, "LB/H")}},
       20},
  };
  for (const auto& c : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      OneItem item{"ECT", "BATCH TOP"};
      item.inlet = c.inlet;
      item.inlet["LIQUID MASS DENSITY"] = Quantity(62.4, "PCF");
      SizeThreeTimes(item, metric, c.name, [&](const dimensor_app::ItemReport& report,
                                                SizedDocument& doc) {
        if (c.diameter == 0) {
          EXPECT_FALSE(report.ok);
          EXPECT_TRUE(Says(report.errors,
                           "Stream(s) \"IN\" give no \"SOLID MASS FLOW\": the centrifuge has no "
                           "flow to be sized on. The item is not sized."))
              << Joined(report.errors);
          EXPECT_FALSE(doc.Has("XCOMP", "X-1", "CpCentrifugeDiameter"));
        } else {
          EXPECT_TRUE(report.ok) << report.problem;
          EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpCentrifugeDiameter", "INCHES"), c.diameter,
                      1e-9);
        }
      });
    }
  }
}

// Solids by difference: a crushed stream giving a total of 249 000 LB/H and
// no phase flow is 249 000 LB/H of solids, its liquid and vapour taken as
// none, said; with its 9 000 LB/H of liquid given, 240 000 LB/H and only
// the vapour is said.
TEST(SolidsMissingFlows, SolidsByDifferenceSayThePhaseTakenAsNone) {
  const struct {
    const char* name;
    json exit;
    double solids;  // LB/H
    const char* said;
  } cases[] = {
      {"total alone",
       {{"TOTAL MASS FLOW", Quantity(249000, "LB/H")}},
       249000,
       "Stream \"OUT\" gives no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\": taken as 0, its "
       "solids are its \"TOTAL MASS FLOW\" less its other flows, 249000 LB/H."},
      {"total and liquid",
       {{"TOTAL MASS FLOW", Quantity(249000, "LB/H")},
        {"LIQUID MASS FLOW", Quantity(9000, "LB/H")}},
       240000,
       "Stream \"OUT\" gives no \"VAPOR MASS FLOW\": taken as 0, its solids are its \"TOTAL MASS "
       "FLOW\" less its other flows, 240000 LB/H."},
  };
  for (const auto& c : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      OneItem item{"ECR", "CONE", {{"CpMantleDiameter", Quantity(0.5, "FEET")}}};
      item.exit = c.exit;
      SizeThreeTimes(item, metric, c.name, [&](const dimensor_app::ItemReport& report,
                                                SizedDocument& doc) {
        EXPECT_TRUE(report.ok) << report.problem;
        EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpCrusherFlowrate", "LB/H"), c.solids, 1e-6);
        EXPECT_TRUE(Says(report.warnings, c.said)) << Joined(report.warnings);
      });
    }
  }
}

// Items that go on without a flow or state they would use say which streams
// lack it: a rotary drum filter of given size without solids writes no
// "CpSolidFlowrate"; a cyclone whose gas gives no temperature is written
// at the default air temperature of 87 DEG F; a crusher without solids is
// refused by its power of 0, the exits named beside.
TEST(SolidsMissingFlows, MissingFlowsAndStatesAreNamed) {
  const struct {
    const char* name;
    OneItem item;
    bool sized;
    const char* said;
  } cases[] = {
      {"drum filter without solids",
       {"EF",
        "ROTY DRUM",
        {{"CpDrumDiameter", Quantity(96, "INCHES")}, {"CpDrumLength", Quantity(144, "INCHES")}},
        json::object(),
        {{"LIQUID MASS FLOW", Quantity(7488, "LB/H")},
         {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}}},
       true,
       "Stream(s) \"IN\" give no \"SOLID MASS FLOW\" for the filter."},
      {"cyclone gas without a temperature",
       {"EDC", "CYCLONE", json::object(), json::object(),
        {{"VAPOR MASS FLOW", Quantity(9000, "LB/H")},
         {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}}},
       true,
       "Inlet stream(s) \"IN\" give no \"TEMPERATURE\": the air temperature \"CpAirTemperature\" "
       "is taken as 87 DEG F."},
      {"crusher without solids",
       {"ECR", "CONE", {{"CpMantleDiameter", Quantity(0.5, "FEET")}}},
       false,
       "Stream(s) \"OUT\" give no \"SOLID MASS FLOW\" for the crusher."},
  };
  for (const auto& c : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      SizeThreeTimes(c.item, metric, c.name, [&](const dimensor_app::ItemReport& report,
                                                  SizedDocument& doc) {
        EXPECT_EQ(report.ok, c.sized) << report.problem;
        EXPECT_TRUE(Says(report.warnings, c.said)) << Joined(report.warnings);
        if (std::string(c.name) == "drum filter without solids") {
          EXPECT_FALSE(doc.Has("XCOMP", "X-1", "CpSolidFlowrate"));
        }
        if (std::string(c.name) == "cyclone gas without a temperature") {
          EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpAirTemperature", "DEG F"), 87.0, 1e-9);
        }
      });
    }
  }
}

}  // namespace
