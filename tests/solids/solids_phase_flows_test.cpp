// Every solids class reads a stream's phase flows by the framework's one
// phase rule: a total with one phase flow and the solids gives the other
// phase, for the sizing and for the exit ports alike; English and metric,
// three runs each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

bool Says(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Sizes `document` three times in the unit set, calling `check(doc)` after
// each run.
template <class Check>
void SizeThreeTimes(json document, bool metric, const std::string& tag, Check check) {
  if (metric) document["project"]["unit_set"] = "metric";
  const ScratchFile file(document.dump(), tag);
  SizedDocument doc(file.Path());
  doc.SizeThreeTimes([&](int) { check(doc); });
}

json Flows(std::initializer_list<std::pair<const char*, double>> flows) {
  json slots = json::object();
  for (const auto& [slot, value] : flows) slots[slot] = Quantity(value, "LB/H");
  return slots;
}

}  // namespace

// The slot the flow read shows in, per class; the phase a stream gives by
// its total:
//   rotary drum filter 96 x 144 INCHES (its area pi x 8 x 12 = 301.593 SF
//   either way): a slurry of 10 488 LB/H in all, no vapour and 3 000 of
//   solids has 10 488 - 3 000 = 7 488 LB/H of liquid, / 62.4 PCF = 120 CFH;
//   with 1 000 of vapour, 6 488 / 62.4 = 103.974 CFH;
//   spray dryer: 10 500 in all, no vapour, 500 of solids: 10 000 LB/H of
//   liquid evaporated (none leaves as liquid);
//   high-voltage precipitator: 9 045 in all, no liquid, 45 of solids:
//   9 000 LB/H of gas, / 0.075 PCF = 120 000 CFH.
TEST(SolidsPhaseFlows, EachClassTakesThePhaseItsTotalLeaves) {
  const double drum_area = std::numbers::pi * 8.0 * 12.0;
  const json drum = {{"CpDrumDiameter", Quantity(96, "INCHES")},
                     {"CpDrumLength", Quantity(144, "INCHES")}};
  const struct {
    const char* label;
    OneItem item;
    const char* slot;
    const char* units;
    double value;
  } cases[] = {
      {"filter, no vapour",
       {"EF", "ROTY DRUM", drum, {},
        [] {
          json in = Flows({{"TOTAL MASS FLOW", 10488}, {"VAPOR MASS FLOW", 0},
                           {"SOLID MASS FLOW", 3000}});
          in["LIQUID MASS DENSITY"] = Quantity(62.4, "PCF");
          return in;
        }()},
       "CpLiquidFlowrate", "CFH", 120.0},
      {"filter, its area",
       {"EF", "ROTY DRUM", drum, {},
        [] {
          json in = Flows({{"TOTAL MASS FLOW", 10488}, {"VAPOR MASS FLOW", 0},
                           {"SOLID MASS FLOW", 3000}});
          in["LIQUID MASS DENSITY"] = Quantity(62.4, "PCF");
          return in;
        }()},
       "CpSurfaceArea", "SF", drum_area},
      {"filter, 1000 of vapour",
       {"EF", "ROTY DRUM", drum, {},
        [] {
          json in = Flows({{"TOTAL MASS FLOW", 10488}, {"VAPOR MASS FLOW", 1000},
                           {"SOLID MASS FLOW", 3000}});
          in["LIQUID MASS DENSITY"] = Quantity(62.4, "PCF");
          return in;
        }()},
       "CpLiquidFlowrate", "CFH", 6488.0 / 62.4},
      {"spray dryer",
       {"ED", "SPRAY", {}, {},
        Flows({{"TOTAL MASS FLOW", 10500}, {"VAPOR MASS FLOW", 0}, {"SOLID MASS FLOW", 500}}),
        {}},
       "CpEvaporationRate", "LB/H", 10000.0},
      {"precipitator",
       {"EDC", "ELC H VOLT", {}, {},
        [] {
          json in = Flows({{"TOTAL MASS FLOW", 9045}, {"LIQUID MASS FLOW", 0},
                           {"SOLID MASS FLOW", 45}});
          in["VAPOR MASS DENSITY"] = Quantity(0.075, "PCF");
          return in;
        }()},
       "CpGasFlowrate", "CFH", 120000.0},
  };
  for (const auto& one : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(one.label) + (metric ? ", metric" : ", english"));
      SizeThreeTimes(json::parse(OneItemDocument(one.item)), metric, one.label,
                     [&](SizedDocument& doc) {
                       EXPECT_EQ(doc.Status(), 0);
                       EXPECT_NEAR(doc.Number("XCOMP", "X-1", one.slot, one.units), one.value,
                                   1e-9 * one.value);
                     });
    }
  }
}

// A total that tells no phase, or leaves less than nothing for the phase
// it is asked for, gives no liquid: the filter is not sized, and the stream
// is named with what it lacks or what its total leaves.
//   10 488 in all and 3 000 of solids: no phase flow, no liquid.
//   2 000 in all, no vapour, 3 000 of solids: 2 000 - 0 - 3 000 = -1 000.
TEST(SolidsPhaseFlows, TotalWithoutALiquidLeftFailsTheFilterNamingTheStream) {
  const struct {
    const char* label;
    json inlet;
    const char* said;
  } cases[] = {
      {"total alone", Flows({{"TOTAL MASS FLOW", 10488}, {"SOLID MASS FLOW", 3000}}),
       "Stream \"IN\" gives no \"LIQUID MASS FLOW\": the filter has no liquid flow."},
      {"total below the solids",
       Flows({{"TOTAL MASS FLOW", 2000}, {"VAPOR MASS FLOW", 0}, {"SOLID MASS FLOW", 3000}}),
       "Stream \"IN\" gives a \"TOTAL MASS FLOW\" (2000 LB/H) below its other flows: its "
       "\"LIQUID MASS FLOW\" worked out as the total less them is below 0 (-1000 LB/H) and is "
       "taken as 0."},
  };
  for (const auto& one : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(one.label) + (metric ? ", metric" : ", english"));
      OneItem filter{"EF", "ROTY DRUM",
                     {{"CpDrumDiameter", Quantity(96, "INCHES")},
                      {"CpDrumLength", Quantity(144, "INCHES")}}};
      filter.inlet = one.inlet;
      filter.inlet["LIQUID MASS DENSITY"] = Quantity(62.4, "PCF");
      SizeThreeTimes(json::parse(OneItemDocument(filter)), metric, one.label,
                     [&](SizedDocument& doc) {
                       const dimensor_app::ItemReport* report = doc.Item("XCOMP");
                       ASSERT_NE(report, nullptr);
                       EXPECT_FALSE(report->ok);
                       EXPECT_TRUE(Says(report->errors, "No inlet liquid flow specified."));
                       EXPECT_TRUE(Says(report->warnings, one.said)) << Joined(report->warnings);
                       EXPECT_FALSE(doc.Has("XCOMP", "X-1", "CpLiquidFlowrate"));
                     });
    }
  }
}

// The example solids line with its slurry written by its total: 10 488 LB/H
// in all, no vapour, 3 000 of solids is the 7 488 LB/H of liquid the
// example gives, so every item of the line is sized as the example is
// (the filter's 301.593 SF and 120 CFH among them), to the last digit.
TEST(SolidsPhaseFlows, ExampleSlurryWrittenByItsTotalSizesTheLineAlike) {
  const json example = json::parse(ReadText(std::string(DIMENSOR_EXAMPLES) + "/solids.json"));
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "english");
    json variant = example;
    json& slurry = variant["streams"]["PROCESS"]["SLURRY"]["slots"];
    slurry.erase("LIQUID MASS FLOW");
    slurry["TOTAL MASS FLOW"] = Quantity(10488, "LB/H");
    slurry["VAPOR MASS FLOW"] = Quantity(0, "LB/H");
    json plain = example;
    if (metric) plain["project"]["unit_set"] = "metric";
    const ScratchFile plain_file(plain.dump(), metric ? "plain-metric" : "plain");
    SizedDocument expected(plain_file.Path());
    SizeThreeTimes(variant, metric, metric ? "variant-metric" : "variant",
                   [&](SizedDocument& doc) {
                     EXPECT_EQ(doc.Status(), 0);
                     EXPECT_NEAR(doc.Number("F101COMP", "F-101", "CpSurfaceArea", "SF"),
                                 std::numbers::pi * 8.0 * 12.0, 1e-6);
                     EXPECT_NEAR(doc.Number("F101COMP", "F-101", "CpLiquidFlowrate", "CFH"),
                                 7488.0 / 62.4, 1e-9);
                     const json sized = json::parse(ReadText(doc.SavedPath()));
                     const json plain_sized = json::parse(ReadText(expected.SavedPath()));
                     EXPECT_EQ(sized["databases"], plain_sized["databases"]);
                   });
  }
}

// Exit ports follow the phases the rule gives: a rotary drum filter's cake
// written as 3 600 LB/H in all, no vapour and 3 000 of solids carries 600
// of liquid with its solids ("OUTLET"); a cyclone's clean gas of 8 145 in
// all, no liquid and 45 of solids is 8 100 of vapour ("VAPOR OUTLET").
TEST(SolidsPhaseFlows, ExitPortsFollowThePhasesOfTheTotal) {
  const struct {
    const char* label;
    const char* fixture;
    const char* database;
    const char* object;
    std::vector<std::pair<const char*, json>> exits;
    std::vector<std::string> ports;
  } cases[] = {
      {"filter", "filter.json", "F101COMP", "F-101",
       {{"CAKE", Flows({{"TOTAL MASS FLOW", 3600}, {"VAPOR MASS FLOW", 0},
                        {"SOLID MASS FLOW", 3000}})},
        {"FILTRATE", Flows({{"LIQUID MASS FLOW", 7488}})}},
       {"CAKE OUTLET", "FILTRATE LIQUID OUTLET"}},
      {"cyclone", "dust-collector.json", "CY101COMP", "CY-101",
       {{"CLEAN-GAS", Flows({{"TOTAL MASS FLOW", 8145}, {"LIQUID MASS FLOW", 0},
                             {"SOLID MASS FLOW", 45}})},
        {"DUST", Flows({{"SOLID MASS FLOW", 900}})}},
       {"CLEAN-GAS VAPOR OUTLET", "DUST OUTLET"}},
  };
  for (const auto& one : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(one.label) + (metric ? ", metric" : ", english"));
      json document =
          json::parse(ReadText(std::string(DIMENSOR_FIXTURES) + "/readme/" + one.fixture));
      for (const auto& [stream, slots] : one.exits)
        document["streams"]["PROCESS"][stream]["slots"] = slots;
      SizeThreeTimes(document, metric, one.label, [&](SizedDocument& doc) {
        EXPECT_EQ(doc.Status(), 0);
        EXPECT_EQ(doc.ExitPorts(one.database, one.object), one.ports);
      });
    }
  }
}
