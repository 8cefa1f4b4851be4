// An item that fails for want of a flow names the streams and the slots they
// lack beside its own text, whichever class and simulator; an exit taken for
// a dryer's vapour exit because it holds no solids is said; a saved
// centrifuge whose own "CpFlowrate" is per item keeps its count. English and
// metric, three runs each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

bool Says(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

constexpr int kWinGems = 7;

// Sizes `item` three times in the unit set under `simulator`, calling
// `check(report, doc)` after each run.
template <class Check>
void SizeThreeTimes(const OneItem& item, bool metric, int simulator, const std::string& tag,
                    Check check) {
  SizeOneItemThreeTimes(
      item, metric, tag,
      [&](int, const dimensor_app::ItemReport& report, SizedDocument& doc) { check(report, doc); },
      simulator);
}

json Ratio(double value) { return Quantity(value, "FRACTION"); }

// Each failure's own text names no stream ("No inlet solid flow
// specified.", a power or rate of 0): the streams are named beside it with
// the slots they do not hold of those the flow is worked from.
TEST(SolidsLackingSlots, FailuresNameTheStreamsAndTheSlotsTheyLack) {
  const struct {
    const char* name;
    OneItem item;
    int simulator;
    const char* error;  // the failure's own text
    const char* said;   // the streams and slots named beside it
  } cases[] = {
      {"screen, a fraction without its total",
       {"EVS", "RECTANGLE", json::object(), json::object(), {{"SOLID FRACTION", 0.5}}},
       1,
       "No inlet solid flow specified.",
       "Stream \"IN\" gives no \"SOLID MASS FLOW\" or \"TOTAL MASS FLOW\": the screen has no solid "
       "flow."},
      {"screen, nothing",
       {"EVS", "RECTANGLE", json::object(), json::object(),
        {{"LIQUID MASS FLOW", Quantity(10, "LB/H")}}},
       1,
       "No inlet solid flow specified.",
       "Stream \"IN\" gives no \"SOLID MASS FLOW\" or \"SOLID FRACTION\" or \"TOTAL MASS FLOW\": "
       "the screen has no solid flow."},
      {"screen, WinGEMS ratio without its liquor",
       {"EVS", "RECTANGLE", json::object(), json::object(),
        {{"SUSPENDED SOLID TO LIQUOR RATIO", Ratio(0.5)}}},
       kWinGems,
       "No inlet solid flow specified.",
       "Stream \"IN\" gives no \"LIQUID MASS FLOW\": the screen has no solid flow."},
      {"crusher, phases without a total",
       {"ECR", "CONE", {{"CpMantleDiameter", Quantity(0.5, "FEET")}}, json::object(),
        json::object(),
        {{"LIQUID MASS FLOW", Quantity(9000, "LB/H")},
         {"VAPOR MASS FLOW", Quantity(1000, "LB/H")}}},
       1,
       "Result \"CpDriverPower\" was worked out as 0 HP, not a positive number.",
       "Stream \"OUT\" gives no \"SOLID MASS FLOW\" or \"TOTAL MASS FLOW\": the crusher has no "
       "solid flow."},
      {"Oslo crystallizer, WinGEMS ratio without its liquor",
       {"ECRY", "OSLO", json::object(), json::object(), json::object(),
        {{"SUSPENDED SOLID TO LIQUOR RATIO", Ratio(0.5)}}},
       kWinGems,
       "Result \"CpCrystallizerRate\" was worked out as 0 LB/H, not a positive number.",
       "Stream \"OUT\" gives no \"LIQUID MASS FLOW\": the crystallizer has no solid flow."},
      {"vacuum dryer, WinGEMS liquor without its ratio",
       {"ED", "VACUUM", json::object(), json::object(), json::object(),
        {{"LIQUID MASS FLOW", Quantity(2000, "LB/H")}}},
       kWinGems,
       "the dryer has no flow to be sized on. The item is not sized.",
       "Stream \"OUT\" gives no \"SUSPENDED SOLID TO LIQUOR RATIO\": the dryer has no solid flow."},
      {"drum filter, solids without liquid",
       {"EF", "ROTY DRUM", json::object(), json::object(),
        {{"SOLID MASS FLOW", Quantity(3000, "LB/H")}}},
       1,
       "No inlet liquid flow specified.",
       "Stream \"IN\" gives no \"LIQUID MASS FLOW\" or \"LIQUID MASS DENSITY\": the filter has no "
       "liquid flow."},
      {"solid bowl centrifuge, a total mass without its volume",
       {"ECT", "SOLID BOWL", json::object(), json::object(),
        {{"TOTAL MASS FLOW", Quantity(10000, "LB/H")}}},
       1,
       "No inlet liquid flow specified.",
       "Stream \"IN\" gives no \"TOTAL VOLUMETRIC FLOW\" or \"LIQUID MASS FLOW\" or \"LIQUID MASS "
       "DENSITY\": the centrifuge has no liquid flow."},
      {"cyclone, a density without its gas",
       {"EDC", "CYCLONE", json::object(), json::object(),
        {{"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}}},
       1,
       "No inlet vapor flow specified.",
       "Stream \"IN\" gives no \"VAPOR MASS FLOW\": the collector has no gas flow."},
  };
  for (const auto& c : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      SizeThreeTimes(c.item, metric, c.simulator, c.name,
                     [&](const dimensor_app::ItemReport& report, SizedDocument&) {
                       EXPECT_FALSE(report.ok);
                       EXPECT_TRUE(Says(report.errors, c.error)) << Joined(report.errors);
                       EXPECT_TRUE(Says(report.warnings, c.said)) << Joined(report.warnings);
                     });
    }
  }
}

// An air dryer's gas is the vapour of its exits that carry no solids: an
// exit that holds no "SOLID MASS FLOW" is taken for one, said; one that
// holds 0 LB/H of solids is the same exit, said by nothing. 500 LB/H of
// vapour at 0.0808 PCF is 6188.1188 CFH.
TEST(SolidsLackingSlots, AnExitTakenForAVapourExitIsSaid) {
  const struct {
    const char* name;
    json exit;
    bool said;
  } cases[] = {
      {"no solids slot", {{"VAPOR MASS FLOW", Quantity(500, "LB/H")}}, true},
      {"solids of 0",
       {{"VAPOR MASS FLOW", Quantity(500, "LB/H")}, {"SOLID MASS FLOW", Quantity(0, "LB/H")}},
       false},
  };
  const std::string note =
      "Exit stream \"OUT\" gives no \"SOLID MASS FLOW\": its \"VAPOR MASS FLOW\" of 500 LB/H is "
      "taken as vapour leaving the dryer.";
  for (const auto& c : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      OneItem item{"EAD", "FLASH"};
      item.exit = c.exit;
      SizeThreeTimes(item, metric, 1, c.name,
                     [&](const dimensor_app::ItemReport& report, SizedDocument& doc) {
                       EXPECT_TRUE(report.ok) << report.problem;
                       EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpGasFlowrate", "CFH"),
                                   500.0 / 0.0808, 1e-6);
                       EXPECT_EQ(Says(report.notes, note), c.said) << Joined(report.notes);
                     });
    }
  }
}

// A batch top-unloading centrifuge splits at 14 000 LB/H of solids: 28 000
// LB/H is 2 items of 14 000, D = 10^((14000 + 24307.688) / 23076.92). The
// saved item (its own "CpFlowrate" 14 000 beside "CpNumberItems" 2) sized
// again is the same 2 items; a negative "CpFlowrate" is not used and the
// streams' solids stand.
TEST(SolidsLackingSlots, ASavedCentrifugeKeepsItsCount) {
  const double diameter = std::pow(10.0, (14000.0 + 24307.688) / 23076.92);
  const json kFeed = {{"SOLID MASS FLOW", Quantity(28000, "LB/H")},
                      {"LIQUID MASS FLOW", Quantity(624, "LB/H")},
                      {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  const struct {
    const char* name;
    json own;
  } cases[] = {
      {"from the streams", json::object()},
      {"as saved", {{"CpFlowrate", Quantity(14000, "LB/H")}, {"CpNumberItems", "2"}}},
      {"a negative flow",
       {{"CpFlowrate", Quantity(-14000, "LB/H")}, {"CpNumberItems", "2"}}},
  };
  for (const auto& c : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      OneItem item{"ECT", "BATCH TOP", c.own};
      item.inlet = kFeed;
      SizeThreeTimes(item, metric, 1, c.name,
                     [&](const dimensor_app::ItemReport& report, SizedDocument& doc) {
                       EXPECT_TRUE(report.ok) << report.problem;
                       EXPECT_EQ(doc.Text("XCOMP", "X-1", "CpNumberItems").value_or(""), "2");
                       EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpFlowrate", "LB/H"), 14000.0,
                                   1e-6);
                       EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpCentrifugeDiameter", "INCHES"),
                                   diameter, 1e-9);
                       const bool written = std::any_of(
                           report.results.begin(), report.results.end(),
                           [](const auto& result) { return result.slot == "CpNumberItems"; });
                       EXPECT_TRUE(written);
                     });
    }
  }
}

}  // namespace
