// Exchangers and side heaters sized as a user would through `dimensor size`,
// from the README's samples: the LMTD of balanced ends, shells in series
// without stream heat capacities and across a temperature cross, inputs in
// units of another measure, a side heater whose utility cannot serve, and
// the utility entries' messages, look-up and use.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../app/app_test_support.h"
#include "hx_user_test_support.h"

namespace {

using nlohmann::json;
using namespace hx_user_test;

}  // namespace

// Mean temperature difference of ends that agree to a few bits. Every row
// gives U 52.6316 (1 / 0.019) and the duty on the item, overdesign 1; R = 1
// (both ends equal), so F is the one-shell relation at its R = 1 limit,
// sqrt(2) P / (1 - P) / ln((2 - P (2 - sqrt 2)) / (2 - P (2 + sqrt 2))).
//   87.6 DEG F ends (244.74 - 157.14 and 217.44 - 129.84, 87.60000000000002
//     and 87.6 in binary): P = 27.3 / 114.9 = 0.23760, F 0.983598, area
//     2.73E6 / (52.6316 x 0.983598 x 87.6) = 601.997 SF.
//   400/300 DEG F against 100/200 given in DEG C: ends 200 DEG F, P = 1/3,
//     F 0.956845, 1E7 / (52.6316 x 0.956845 x 200) = 992.846 SF = 92.2384 M2.
//   390/215 against 45/220 DEG F in DEG C with two shells: ends 170, P =
//     175/345 = 0.507246; one shell F 0.78755, the fit 1.208 x (-5/345) +
//     0.8037 = 0.78619: below 0.8, two 1-2 shells in series, P1 = P / (2 -
//     P) = 0.339806, F 0.954168, 1.75E7 / (52.6316 x 0.954168 x 170) =
//     2049.829 SF.
// In a metric project the LMTD is a difference in DEG C (x 1/1.8).
TEST(HxUserCommand, BalancedEndsTakeTheirCommonDifference) {
  const struct {
    const char* name;
    double t[4];
    const char* units;
    double duty;
    int shells;
    double lmtd_f, f, area_sf;
  } cases[] = {
      {"87.6 ends", {244.74, 217.44, 129.84, 157.14}, "DEG F", 2.73e6, 1, 87.6, 0.983598,
       601.997},
      {"200 ends in DEG C",
       {204.44444444444446, 148.88888888888889, 37.77777777777778, 93.33333333333333},
       "DEG C", 1e7, 1, 200.0, 0.956845, 992.846},
      {"two shells, 170 ends in DEG C",
       {198.88888888888889, 101.66666666666666, 7.222222222222222, 104.44444444444444}, "DEG C",
       1.75e7, 2, 170.0, 0.954168, 2049.829},
  };
  for (const char* unit_set : kUnitSets) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << unit_set << ", " << c.name);
      json doc = SampleIn("exchanger", unit_set);
      Temperatures(doc, c.t, c.units);
      json& record = Record(doc, "E201COMP", "E-201");
      record["DUTY"] = Value(c.duty, "BTU/H");
      if (c.shells > 1) record["CpNumberShells"] = c.shells;
      ProjectItem(doc, "E-201")["Overall U"] = Value(52.6316, "BTU/H/SF/DEG F");
      const std::string path = Scratch(doc, "balanced.json");
      EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E201COMP"}).status, 0);
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      const bool metric = std::string(unit_set) == "metric";
      const double lmtd = saved.Number("E201COMP", "E-201", "LMTD (Uncorrected)",
                                       metric ? "DEG C" : "DEG F").value_or(-1);
      EXPECT_NEAR(lmtd, metric ? c.lmtd_f / 1.8 : c.lmtd_f, 1e-6);
      EXPECT_NEAR(Factor(saved, "E201COMP", "E-201"), c.f, 1e-6);
      EXPECT_NEAR(saved.Number("E201COMP", "E-201", "CpHeatTransferArea", "SF").value_or(-1),
                  c.area_sf, 1e-3);
      if (metric) {
        EXPECT_NEAR(
            saved.Number("E201COMP", "E-201", "CpHeatTransferArea", "M2").value_or(-1) * kSfPerM2,
            c.area_sf, 1e-3);
      }
      app_test::RemoveScratch(path);
    }
  }
}

// The README exchanger with its cold exit at 250 DEG F and three shells in
// series: no stream gives a specific heat, so R comes from the terminals,
// R = (320 - 200) / (250 - 80) = 0.70588, P = 170 / 240 = 0.70833; X =
// ((1 - P R) / (1 - P))^(1/3) = 1.19645, P1 = (X - 1) / (X - R) = 0.40045,
// F 0.954362. U = 1 / (0.006 + 0.002 / 0.75) = 115.385; LMTD (70 - 120) /
// ln(70 / 120) = 92.765; duty 45,000 x 1 x 170 = 7.65E6; area 7.65E6 /
// (115.385 x 0.954362 x 92.765) = 748.887 SF, UA 7.65E6 / (0.954362 x
// 92.765) = 86,410. The same with flows and heat capacities on both streams
// (50,000 x 1.275 = 63,750 hot, 45,000 x 1 cold: R 0.70588 again).
TEST(HxUserCommand, ShellsInSeriesTakeRFromTheTerminalsWithoutHeatCapacities) {
  for (const char* unit_set : kUnitSets) {
    for (const bool capacities : {false, true}) {
      SCOPED_TRACE(testing::Message() << unit_set << (capacities ? ", capacities" : ""));
      json doc = SampleIn("exchanger", unit_set);
      json& streams = doc["streams"]["PROCESS"];
      streams["C2"]["slots"]["TEMPERATURE"] = Value(250, "DEG F");
      if (capacities) {
        streams["H1"]["slots"]["TOTAL MASS FLOW"] = Value(50000, "LB/H");
        streams["H1"]["slots"]["LIQUID SPECIFIC HEAT CAPACITY"] = Value(1.275, "BTU/LB/DEG F");
        streams["C2"]["slots"]["TOTAL MASS FLOW"] = Value(45000, "LB/H");
        streams["C2"]["slots"]["LIQUID SPECIFIC HEAT CAPACITY"] = Value(1.0, "BTU/LB/DEG F");
      }
      Record(doc, "E201COMP", "E-201")["CpNumberShells"] = 3;
      const std::string path = Scratch(doc, "series.json");
      EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E201COMP"}).status, 0);
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_NEAR(Factor(saved, "E201COMP", "E-201"), 0.954362, 1e-6);
      EXPECT_NEAR(saved.Number("E201COMP", "E-201", "CpHeatTransferArea", "SF").value_or(-1),
                  748.887, 1e-3);
      EXPECT_NEAR(saved.Number("E201COMP", "E-201", "UA", "BTU/H/DEG F").value_or(-1), 86410,
                  1.0);
      EXPECT_NEAR(saved.Number("E201COMP", "E-201", "Overall U", "BTU/H/SF/DEG F").value_or(-1),
                  115.385, 1e-3);
      const std::string warnings = saved.ItemSlot("E-201", "Sizing Warning(s)").value_or("");
      EXPECT_EQ(warnings.find("More shells in series are needed."), std::string::npos)
          << warnings;
      app_test::RemoveScratch(path);
    }
  }
}

// TEMA F shells (BFM, two shell passes each) across a temperature cross:
// hot 300 -> 150, cold 100 -> 250, R = 1, P = 0.75; one 1-2 shell reaches
// at most P = 2 / (2 + sqrt 2) = 0.586, so the fit's F (0.237 x (-0.5) +
// 0.961 = 0.8425, above 0.8) cannot stand. N shells are 2N 1-2 shells:
// P1 = 0.75 / (2N - (2N - 1) 0.75) = 0.42857, 0.27273, 0.2 for N = 2, 4, 6,
// F 0.897945, 0.976106, 0.989495; LMTD 50, U 80, overdesign 1.1: area 1.1 x
// 3E6 / (80 x F x 50) = 918.765, 845.195, 833.759 SF. One shell cannot
// reach the terminals: the fit's F stands, 1.1 x 3E6 / (80 x 0.8425 x 50)
// = 979.228 SF, with the warning that at least two shells are needed (two
// F shells are four 1-2 shells, P1 0.42857, under 0.586).
TEST(HxUserCommand, TemaFShellsAcrossACrossFormTheTrainWhateverTheFit) {
  const struct {
    int shells;
    double f, area;
    bool more_shells;
  } cases[] = {
      {1, 0.8425, 979.228, true},
      {2, 0.897945, 918.765, false},
      {4, 0.976106, 845.195, false},
      {6, 0.989495, 833.759, false},
  };
  for (const char* unit_set : kUnitSets) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << unit_set << ", " << c.shells << " shells");
      json doc = SampleIn("exchanger", unit_set);
      Temperatures(doc, {300, 150, 100, 250}, "DEG F");
      json& record = Record(doc, "E201COMP", "E-201");
      record["DUTY"] = Value(3e6, "BTU/H");
      record["CpTEMAType"] = "BFM";
      record["CpNumberShells"] = c.shells;
      json& item = ProjectItem(doc, "E-201");
      item["Overall U"] = Value(80, "BTU/H/SF/DEG F");
      item["Heat Exchanger Area Minimum Overdesign Factor"] = 1.1;
      const std::string path = Scratch(doc, "cross.json");
      EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E201COMP"}).status, 0);
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_NEAR(Factor(saved, "E201COMP", "E-201"), c.f, 1e-6);
      EXPECT_NEAR(saved.Number("E201COMP", "E-201", "CpHeatTransferArea", "SF").value_or(-1),
                  c.area, 1e-3);
      const std::string warnings = saved.ItemSlot("E-201", "Sizing Warning(s)").value_or("");
      EXPECT_EQ(warnings.find("More shells in series are needed: at least 2 shells in series.") !=
                    std::string::npos,
                c.more_shells)
          << warnings;
      app_test::RemoveScratch(path);
    }
  }
}

// A number in units of another measure is warned by its slot and not used,
// on every layer the exchanger reads: the component record (an area in PSIA
// would otherwise be kept as 500 SF), the project item ("Overall U" in PSIA
// would size on U 80: 355.463 SF), the block found by the value search
// ("LMTD (Uncorrected)" in PSIA) and the design criteria (an air inlet in
// PSIA). The README exchanger then keeps its own figures: U = 1 / (0.006 +
// 0.002 / 0.75) = 115.385, F 0.910481, LMTD (160 - 120) / ln(160 / 120) =
// 139.042, 3.6E6 / (115.385 x 0.910481 x 139.042) = 246.454 SF. The side
// heater given "LMTD" in PSIA on its project item has no temperature
// difference and fails (60 DEG F would give 2.4E6 / (50 x 0.9 x 60) =
// 888.889 SF).
TEST(HxUserCommand, ValuesInUnitsOfAnotherMeasureAreWarnedOnEveryLayer) {
  const struct {
    const char* layer;
    const char* slot;
    std::function<void(json&)> edit;
  } cases[] = {
      {"component record", "CpHeatTransferArea",
       [](json& doc) {
         Record(doc, "E201COMP", "E-201")["CpHeatTransferArea"] = Value(500, "PSIA");
       }},
      {"project item", "Overall U",
       [](json& doc) { ProjectItem(doc, "E-201")["Overall U"] = Value(80, "PSIA"); }},
      {"block", "LMTD (Uncorrected)",
       [](json& doc) {
         doc["blocks"]["B1"]["slots"]["LMTD (Uncorrected)"] = Value(60, "PSIA");
       }},
      {"design criteria", "Air Cooler Inlet Temperature",
       [](json& doc) {
         doc["items"]["E-201"]["model"] = "DHE FIXED T S";
         doc["design_criteria"]["DHE FIXED T S"]["Air Cooler Inlet Temperature"] =
             Value(77, "PSIA");
       }},
  };
  for (const char* unit_set : kUnitSets) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << unit_set << ", " << c.layer);
      json doc = SampleIn("exchanger", unit_set);
      c.edit(doc);
      const std::string path = Scratch(doc, "measure.json");
      EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E201COMP"}).status, 0);
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_NEAR(saved.Number("E201COMP", "E-201", "Overall U", "BTU/H/SF/DEG F").value_or(-1),
                  115.385, 1e-3);
      EXPECT_NEAR(saved.Number("E201COMP", "E-201", "CpHeatTransferArea", "SF").value_or(-1),
                  246.454, 1e-3);
      const std::string warnings = saved.ItemSlot("E-201", "Sizing Warning(s)").value_or("");
      EXPECT_NE(warnings.find("\"" + std::string(c.slot) + "\" is given in PSIA"),
                std::string::npos)
          << warnings;
      app_test::RemoveScratch(path);
    }
    SCOPED_TRACE(testing::Message() << unit_set << ", side heater");
    json doc = SampleIn("side-heater", unit_set);
    ProjectItem(doc, "E-204")["LMTD"] = Value(60, "PSIA");
    const std::string path = Scratch(doc, "side.json");
    const app_test::CommandRun run = app_test::RunArgs({"size", path, "--item", "E204COMP"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\"LMTD\" is given in PSIA"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Temperature difference is insufficient"), std::string::npos);
    app_test::SavedDocument saved(path);
    EXPECT_FALSE(saved.Slot("E204COMP", "E-204", "CpHeatTransferArea"));
    app_test::RemoveScratch(path);
  }
}

// A side heater or cooler whose utility choice fails designs nothing, on
// every run: the README side heater with its LPS at 200 DEG F (below the
// 250 DEG F exit), and a metric side cooler (80 -> 40 DEG C) whose cooling
// water runs 45 -> 55 DEG C (above the 40 DEG C exit). No duty, U, UA or
// area is written (the heater would give 2.4E6 / (50 x 0.9 x 60) = 888.889
// SF), and the second run does not read an area back as a design.
TEST(HxUserCommand, SideExchangerWithoutAServingUtilityFailsEveryRun) {
  json heater = Sample("side-heater");
  json& lps = heater["databases"]["UTILITY"]["LPS"]["slots"];
  lps["Inlet temperature"] = 200;
  lps["Exit temperature"] = 200;
  json cooler = Sample("side-heater");
  Metric(cooler);
  cooler["databases"]["UTILITY"] = {{"CW", {{"slots", {{"Utility type", "Heat Sink"},
                                                       {"Inlet temperature", 45},
                                                       {"Exit temperature", 55}}}}}};
  json& block = cooler["blocks"]["B1"]["slots"];
  block["duty (sim)"] = Value(-2400000, "BTU/H");
  block["Inlet temperature"] = Value(80, "DEG C");
  block["EXIT TEMPERATURE"] = Value(40, "DEG C");
  for (const json* doc : {&heater, &cooler}) {
    SCOPED_TRACE(doc == &heater ? "heater" : "metric cooler");
    const std::string path = Scratch(*doc, "side.json");
    const Runs runs = SizeThreeTimes(path, "E204COMP");
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << "run " << i + 1);
      EXPECT_EQ(runs.status[i], 1);
      EXPECT_NE(runs.out[i].find("Specified utilities are unable to perform the heat transfer."),
                std::string::npos)
          << runs.out[i];
      EXPECT_EQ(runs.out[i].find("results ("), std::string::npos) << runs.out[i];
    }
    EXPECT_EQ(runs.out[1], runs.out[0]);
    EXPECT_EQ(runs.bytes[1], runs.bytes[0]);
    EXPECT_EQ(runs.bytes[2], runs.bytes[1]);
    app_test::SavedDocument saved(path);
    for (const char* slot : {"DUTY", "Overall U", "UA", "CpHeatTransferArea", "RAW SURFACE AREA"})
      EXPECT_FALSE(saved.Slot("E204COMP", "E-204", slot)) << slot;
    app_test::RemoveScratch(path);
  }
}

// A utility entry without "Fluid" is still used (the README side heater's
// LPS names none), and the warning names the entry, the slot and what it
// costs: no film on the utility's side. Without "Fluid" the README water
// cooler's cooling water goes to the shell and U = 1 / (0.006 / 0.75) = 125,
// 382.38 SF (with it: 115.385, 414.245 SF). An entry that names its fluid
// needs its "Pressure" for the fluid's phases: without one (absent, or no
// absolute pressure) the item fails naming the entry and the slot, and
// writes no area (0 PSI would drop the water's film and shrink the area).
TEST(HxUserCommand, UtilityEntryLackingPressureOrFluidIsNamed) {
  {
    json doc = Sample("exchanger-utility");
    doc["databases"]["UTILITY"]["CW"]["slots"].erase("Fluid");
    const std::string path = Scratch(doc, "entry.json");
    EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E202COMP"}).status, 0);
    app_test::SavedDocument saved(path);
    EXPECT_NEAR(saved.Number("E202COMP", "E-202", "Overall U", "BTU/H/SF/DEG F").value_or(-1),
                125.0, 1e-3);
    EXPECT_NEAR(saved.Number("E202COMP", "E-202", "CpHeatTransferArea", "SF").value_or(-1),
                382.38, 1e-3);
    const std::string warnings = saved.ItemSlot("E-202", "Sizing Warning(s)").value_or("");
    EXPECT_NE(warnings.find("Utility CW gives no \"Fluid\": its phases and process cannot be "
                            "worked out, so its side takes no film or fouling resistance"),
              std::string::npos)
        << warnings;
    app_test::RemoveScratch(path);
  }
  const struct {
    const char* name;
    json value;  // null: the slot removed
    const char* warned;
  } pressures[] = {{"absent", nullptr, nullptr},
                   {"0", 0, "\"Pressure\" of 0 PSI"},
                   {"-20", -20, "\"Pressure\" of -20 PSI"}};
  for (const char* unit_set : kUnitSets) {
    for (const auto& c : pressures) {
      SCOPED_TRACE(testing::Message() << unit_set << ", pressure " << c.name);
      json doc = SampleIn("exchanger-utility", unit_set);
      json& entry = doc["databases"]["UTILITY"]["CW"]["slots"];
      // Its plain 75 and 100 are DEG C in a metric project: too warm to serve.
      entry["Temperature units"] = "DEG F";
      if (c.value.is_null()) {
        entry.erase("Pressure");
      } else {
        entry["Pressure"] = c.value;
        entry["Pressure units"] = "PSI";
      }
      const std::string path = Scratch(doc, "entry.json");
      const Runs runs = SizeThreeTimes(path, "E202COMP");
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(runs.status[i], 1);
        EXPECT_NE(runs.out[i].find("Utility CW gives no usable \"Pressure\": the utility's "
                                   "state is not known"),
                  std::string::npos)
            << runs.out[i];
        if (c.warned != nullptr) {
          EXPECT_NE(runs.out[i].find(c.warned), std::string::npos);
        }
      }
      EXPECT_EQ(runs.bytes[2], runs.bytes[1]);
      app_test::SavedDocument saved(path);
      EXPECT_FALSE(saved.Slot("E202COMP", "E-202", "CpHeatTransferArea"));
      app_test::RemoveScratch(path);
    }
  }
}

// The chosen entry is named by its name whatever its "Description" says:
// "Utility" is "CW" on every run, and the run finds its own two utility
// streams again (no second pair). Runs 2 and 3 save the same bytes.
TEST(HxUserCommand, UtilityIsNamedByItsEntryWhateverItsDescription) {
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    json doc = SampleIn("exchanger-utility", unit_set);
    doc["databases"]["UTILITY"]["CW"]["slots"]["Description"] = "cooling water, 75 to 100 F";
    const std::string path = Scratch(doc, "described.json");
    const Runs runs = SizeThreeTimes(path, "E202COMP");
    // Later runs keep the area the first wrote, with its U.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(runs.status[i], 0);
      for (const char* line : {"    Utility: CW\n", "    CpHeatTransferArea: ", "    Overall U: "})
        EXPECT_NE(runs.out[i].find(line), std::string::npos) << runs.out[i];
    }
    EXPECT_EQ(runs.bytes[2], runs.bytes[1]);
    EXPECT_EQ(UtilityStreams(path).size(), 2u);
    app_test::RemoveScratch(path);
  }
}

// The item's report prints the utility and fuel it draws. The README water
// cooler: 60,000 x 0.55 x (180 - 110) = 2.31E6 BTU/H over 1 BTU/LB/DEG F x
// 25 DEG F = 92,400 LB/H (41,911.9 KG/H). A steam heater: the process 50,000
// LB/H x 0.7 x (250 - 50) = 7E6 BTU/H over the entry's 731 BTU/LB = 9,575.92
// LB/H. The README fired heater with an absorbed duty of 1.3E7, efficiency
// 0.85 and fuel of 20,000 BTU/LB: 1.3E7 / 0.85 / 20,000 = 764.706 LB/H.
TEST(HxUserCommand, ReportPrintsUtilityAndFuelUse) {
  json cooler = Sample("exchanger-utility");
  json metric_cooler = SampleIn("exchanger-utility", "metric");
  json steam = Sample("exchanger-utility");
  steam["databases"]["UTILITY"] = {
      {"HPS",
       {{"slots",
         {{"Description", "HP steam 600 psig"}, {"Fluid", "Steam"}, {"Utility type", "Heat Source"},
          {"Inlet temperature", 489}, {"Exit temperature", 489}, {"Pressure", 615},
          {"Energy transfer per unit mass", 731}, {"Energy units", "BTU/LB"}}}}}};
  json& process = steam["streams"]["PROCESS"];
  process["P-IN"]["slots"]["TEMPERATURE"] = Value(50, "DEG F");
  process["P-OUT"]["slots"]["TEMPERATURE"] = Value(250, "DEG F");
  for (const char* end : {"P-IN", "P-OUT"}) {
    process[end]["slots"]["TOTAL MASS FLOW"] = Value(50000, "LB/H");
    process[end]["slots"]["LIQUID MASS FLOW"] = Value(50000, "LB/H");
  }
  process["P-IN"]["slots"]["LIQUID SPECIFIC HEAT CAPACITY"] = Value(0.7, "BTU/LB/DEG F");
  // The property database holds no film of condensing steam: U is given.
  ProjectItem(steam, "E-202")["Overall U"] = Value(100, "BTU/H/SF/DEG F");
  json heater = Sample("fired-heater");
  heater["blocks"]["B1"]["slots"]["duty (sim)"] = Value(1.3e7, "BTU/H");
  heater["design_criteria"]["EFU BOX"]["Fuel heating value"] = Value(20000, "BTU/LB");
  heater["design_criteria"]["EFU BOX"]["Furnace fractional efficiency"] = 0.85;
  const struct {
    const char* name;
    const json* doc;
    const char* item;
    const char* line;
  } cases[] = {
      {"water cooler", &cooler, "E202COMP", "    CW Inlet: 92400 LB/H\n"},
      {"metric water cooler", &metric_cooler, "E202COMP", "    CW Inlet: 41911.9 KG/H\n"},
      {"steam heater", &steam, "E202COMP", "    HPS Inlet: 9575.92 LB/H\n"},
      {"fired heater", &heater, "H101COMP", "    H-101: 764.706 LB/H\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Scratch(*c.doc, "use.json");
    const app_test::CommandRun run = app_test::RunArgs({"size", path, "--item", c.item});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(std::string("  utility and fuel use:\n") + c.line), std::string::npos)
        << run.out;
    const app_test::CommandRun as_json =
        app_test::RunArgs({"size", path, "--item", c.item, "--json"});
    const json report = json::parse(as_json.out);
    EXPECT_EQ(report["items"][0]["utility_use"].size(), 1u) << as_json.out;
    app_test::RemoveScratch(path);
  }
}

// An entry's "Temperature units" the units table does not know is named,
// with the spelling meant, rather than a bare "not suitable".
TEST(HxUserCommand, UtilityInUnknownTemperatureUnitsIsNamed) {
  json doc = Sample("exchanger-utility");
  doc["databases"]["UTILITY"]["CW"]["slots"]["Temperature units"] = "DEGF";
  const std::string path = Scratch(doc, "units.json");
  const app_test::CommandRun run = app_test::RunArgs({"size", path, "--item", "E202COMP"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Utility CW: \"Temperature units\" \"DEGF\" are units the units table "
                         "does not know (did you mean \"DEG F\"?). The entry is not used."),
            std::string::npos)
      << run.out;
  app_test::RemoveScratch(path);
}

// A utility's energy per mass from its heat capacity takes the size of its
// temperature change whichever way it runs: cooling water 75 -> 105 DEG F
// cooling the README process (180 -> 110: 2.31E6 BTU/H) and hot water
// 105 -> 75 DEG F heating it (40 -> 60: 60,000 x 0.55 x 20 = 660,000 BTU/H),
// both at 60 PSI and a mean of 90 DEG F, take 1.0 BTU/LB/DEG F x |75 - 105|
// = 30 BTU/LB: 2.31E6 / 30 = 77,000 LB/H and 660,000 / 30 = 22,000 LB/H,
// with no "no utility flow" warning.
TEST(HxUserCommand, UtilityEnergyFromHeatCapacityEitherWay) {
  const struct {
    const char* name;
    const char* type;
    double u_in, u_out, p_in, p_out, flow;
  } cases[] = {
      {"rising", "Heat Sink", 75, 105, 180, 110, 77000},
      {"falling", "Heat Source", 105, 75, 40, 60, 22000},
  };
  for (const char* unit_set : kUnitSets) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << unit_set << ", " << c.name);
      json doc = SampleIn("exchanger-utility", unit_set);
      json& entry = doc["databases"]["UTILITY"]["CW"]["slots"];
      entry["Utility type"] = c.type;
      entry["Inlet temperature"] = c.u_in;
      entry["Exit temperature"] = c.u_out;
      entry["Temperature units"] = "DEG F";
      entry["Pressure"] = 60;
      entry["Pressure units"] = "PSI";
      json& process = doc["streams"]["PROCESS"];
      process["P-IN"]["slots"]["TEMPERATURE"] = Value(c.p_in, "DEG F");
      process["P-OUT"]["slots"]["TEMPERATURE"] = Value(c.p_out, "DEG F");
      // The sample's property data hold no film of a heated hydrocarbon.
      ProjectItem(doc, "E-202")["Overall U"] = Value(100, "BTU/H/SF/DEG F");
      const std::string path = Scratch(doc, "energy.json");
      const app_test::CommandRun run = app_test::RunArgs({"size", path, "--item", "E202COMP"});
      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_EQ(run.out.find("no utility flow"), std::string::npos) << run.out;
      const std::vector<std::string> streams = UtilityStreams(path);
      ASSERT_EQ(streams.size(), 2u);
      for (const std::string& stream : streams)
        EXPECT_NEAR(StreamFlowLbPerHour(path, stream), c.flow, 1e-6 * c.flow) << stream;
      app_test::RemoveScratch(path);
    }
  }
}

// The air-cooler engine forms its LMTD by the same rule: the README air
// cooler's process at 200 -> 190 DEG F (given in DEG C) against the
// criteria's air at 77 -> 87 DEG F has ends of 113 DEG F (200 - 87, 190 -
// 77; 112.99999999999983 and 112.99999999999994 after conversion): LMTD
// 113 DEG F, 62.7778 DEG C as a metric difference.
TEST(HxUserCommand, AirCoolerEngineTakesTheCommonDifferenceToo) {
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    json doc = SampleIn("air-cooler", unit_set);
    json& streams = doc["streams"]["PROCESS"];
    streams["A-IN"]["slots"]["TEMPERATURE"] = Value(93.33333333333333, "DEG C");
    streams["A-OUT"]["slots"]["TEMPERATURE"] = Value(87.77777777777777, "DEG C");
    const std::string path = Scratch(doc, "air.json");
    EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E203COMP"}).status, 0);
    app_test::SavedDocument saved(path);
    const bool metric = std::string(unit_set) == "metric";
    EXPECT_NEAR(saved.Number("E203COMP", "E-203", "LMTD (Uncorrected)", metric ? "DEG C" : "DEG F")
                    .value_or(-1),
                metric ? 113.0 / 1.8 : 113.0, 1e-6);
    app_test::RemoveScratch(path);
  }
}

// The LMTD the air-cooler engine works out is written (in a metric project in
// DEG C, as a difference) and read back as given by the next run: run 1
// designs with it as it reads back, so run 2 writes run 1's area to the last
// digit. The README air cooler (A-IN 30,000 LB/H at 0.6 BTU/LB/DEG F to 140
// DEG F) with A-IN at 220, 280 and 250.3 DEG F (before: at 280 DEG F in a
// metric project, 27.765611116609353 M2 on run 1 and ...346 on run 2).
TEST(HxUserCommand, AirCoolerRunTwoWritesRunOnesAreaToTheLastDigit) {
  for (const char* unit_set : kUnitSets) {
    for (const double t_in : {220.0, 280.0, 250.3}) {
      SCOPED_TRACE(testing::Message() << unit_set << ", A-IN at " << t_in << " DEG F");
      json doc = SampleIn("air-cooler", unit_set);
      doc["streams"]["PROCESS"]["A-IN"]["slots"]["TEMPERATURE"] = Value(t_in, "DEG F");
      const std::string path = Scratch(doc, "air_cooler_digits.json");
      const Runs runs = SizeThreeTimes(path, "E203COMP");
      const auto area = [](const std::string& bytes) {
        const json saved = json::parse(bytes, nullptr, false);
        if (saved.is_discarded()) return json();
        return saved["databases"]["E203COMP"]["E-203"]["slots"].value(
            "CpBareTubeAreaFirstService", json());
      };
      for (int i = 0; i < 3; ++i) EXPECT_EQ(runs.status[i], 0) << runs.out[i];
      ASSERT_FALSE(area(runs.bytes[0]).is_null());
      EXPECT_EQ(area(runs.bytes[1]).dump(17), area(runs.bytes[0]).dump(17));
      EXPECT_EQ(runs.bytes[2], runs.bytes[1]);
      app_test::RemoveScratch(path);
    }
  }
}

// The shells-in-series step reads a stream's flow by the one phase rule: C2
// giving its "LIQUID MASS FLOW" 45,000 alone flows 45,000 (before, its
// missing "TOTAL MASS FLOW" gave no capacity and R came from the terminals,
// 748.887 SF). The README exchanger with C2 at 250 DEG F, three shells, H1
// "TOTAL MASS FLOW" 50,000 at 1.2 BTU/LB/DEG F, C2 at 1.0: R = 45,000 /
// 60,000 = 0.75, P = 170 / 240 = 0.70833; X = ((1 - P R) / (1 - P))^(1/3) =
// 1.17134, P1 = (X - 1) / (X - R) = 0.40666, F 0.947728; the duty is
// worked out from the hot stream's two ends, 50,000 x 1.2 x 120 = 7.2E6:
// area 7.2E6 / (115.385 x 0.947728 x 92.765) = 709.769 SF, UA 81,896.
TEST(HxUserCommand, ShellsInSeriesTakeAStreamsFlowByThePhaseRule) {
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    json doc = SampleIn("exchanger", unit_set);
    json& streams = doc["streams"]["PROCESS"];
    streams["C2"]["slots"]["TEMPERATURE"] = Value(250, "DEG F");
    streams["H1"]["slots"]["TOTAL MASS FLOW"] = Value(50000, "LB/H");
    streams["H1"]["slots"]["LIQUID SPECIFIC HEAT CAPACITY"] = Value(1.2, "BTU/LB/DEG F");
    streams["C2"]["slots"]["LIQUID SPECIFIC HEAT CAPACITY"] = Value(1.0, "BTU/LB/DEG F");
    Record(doc, "E201COMP", "E-201")["CpNumberShells"] = 3;
    const std::string path = Scratch(doc, "series_rule.json");
    const Runs runs = SizeThreeTimes(path, "E201COMP");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(runs.status[i], 0) << runs.out[i];
    EXPECT_EQ(runs.bytes[2], runs.bytes[1]);
    app_test::SavedDocument saved(path);
    ASSERT_TRUE(saved.Loaded());
    EXPECT_NEAR(Factor(saved, "E201COMP", "E-201"), 0.947728, 1e-6);
    EXPECT_NEAR(saved.Number("E201COMP", "E-201", "CpHeatTransferArea", "SF").value_or(-1),
                709.769, 1e-3);
    EXPECT_NEAR(saved.Number("E201COMP", "E-201", "UA", "BTU/H/DEG F").value_or(-1), 81896,
                1.0);
    app_test::RemoveScratch(path);
  }
}
