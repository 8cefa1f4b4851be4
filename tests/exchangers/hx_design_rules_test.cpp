// Exchanger thermal design sized as a user would, through `dimensor size`:
// shells in series against a project utility, a given UA on every route,
// the shells the terminals need (warned, or the item failed), numbers that
// cross to the air-cooler engine and back, a condensing duty without its
// latent heat, and the messages that name a cause.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ex3_test_support.h"
#include "hx_user_test_support.h"

namespace {

using nlohmann::json;
using namespace hx_user_test;

// The count of `text` in `within`.
int Count(const std::string& within, const std::string& text) {
  int count = 0;
  for (std::size_t at = within.find(text); at != std::string::npos;
       at = within.find(text, at + text.size()))
    ++count;
  return count;
}

// The slots a design writes; none of them is written by a failed one.
constexpr const char* kResultSlots[] = {"TEMPERATURE CORRECTION FACTOR", "LMTD (Uncorrected)",
                                        "Overall U", "UA", "CpHeatTransferArea",
                                        "RAW SURFACE AREA"};

// Run 2 gives the figures of run 1, and runs 2 and 3 save the same bytes.
void ExpectSettled(const Runs& runs) {
  EXPECT_EQ(runs.status[1], runs.status[0]);
  EXPECT_EQ(runs.status[2], runs.status[0]);
  EXPECT_EQ(runs.bytes[2], runs.bytes[1]);
}

}  // namespace

// Shells in series against a project utility. The README water cooler with
// its process leaving at 90 DEG F: 60,000 LB/H x 0.55 x (180 - 90) = 2.97E6
// BTU/H against CW 75 -> 100 DEG F; U = 1 / (0.006 + 0.002 / 0.75) =
// 115.385; LMTD (80 - 15) / ln(80 / 15) = 38.8297. The utility has no
// stream while it is designed, so R comes from the terminals: R = 90 / 25 =
// 3.6, P = 25 / 105 = 0.238095.
//   1 shell: the single shell's F, 0.50395 (one 1-2 shell reaches P up to
//     2 / (R + 1 + sqrt(R^2 + 1)) = 0.23991), 2.97E6 / (115.385 x 0.50395 x
//     38.8297) = 1315.40 SF.
//   2 shells: X = ((1 - R P) / (1 - P))^(1/2) = 0.1875^0.5 = 0.433013, P1 =
//     (X - 1) / (X - R) = 0.179030, F 0.931780, 711.428 SF.
//   3 shells: P1 0.141246, F 0.971263, 682.508 SF = 63.4071 M2.
// A heat source 230 -> 150 DEG F heating the process 100 -> 200 DEG F, U 100
// given, 3 shells: 3.3E6 BTU/H, LMTD (30 - 50) / ln(30 / 50) = 39.1523, R
// = 80 / 100 = 0.8, P = 100 / 130 = 0.76923, F 0.894295, 3.3E6 / (100 x
// 0.894295 x 39.1523) = 942.488 SF, and no call for more shells.
TEST(HxDesignRules, ShellsInSeriesAgainstAUtilityTakeRFromTheTerminals) {
  const struct {
    const char* name;
    const char* unit_set;
    bool heat_source;
    int shells;
    double f, area_sf;
  } cases[] = {
      {"CW, 1 shell", "english", false, 1, 0.503950, 1315.397},
      {"CW, 2 shells", "english", false, 2, 0.931780, 711.428},
      {"CW, 3 shells", "english", false, 3, 0.971263, 682.508},
      {"CW, 3 shells, metric", "metric", false, 3, 0.971263, 682.508},
      {"heat source, 3 shells", "english", true, 3, 0.894295, 942.488},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json doc = SampleIn("exchanger-utility", c.unit_set);
    json& process = doc["streams"]["PROCESS"];
    if (c.heat_source) {
      doc["databases"]["UTILITY"] = {
          {"HW",
           {{"slots",
             {{"Fluid", "Water"}, {"Utility type", "Heat Source"}, {"Inlet temperature", 230},
              {"Exit temperature", 150}, {"Temperature units", "DEG F"}, {"Pressure", 60},
              {"Pressure units", "PSI"}}}}}};
      process["P-IN"]["slots"]["TEMPERATURE"] = Value(100, "DEG F");
      process["P-OUT"]["slots"]["TEMPERATURE"] = Value(200, "DEG F");
      ProjectItem(doc, "E-202")["Overall U"] = Value(100, "BTU/H/SF/DEG F");
    } else {
      process["P-OUT"]["slots"]["TEMPERATURE"] = Value(90, "DEG F");
    }
    Record(doc, "E202COMP", "E-202")["CpNumberShells"] = c.shells;
    const std::string path = Scratch(doc, "utility-series.json");
    double first_area = -1.0;
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(testing::Message() << "run " << run + 1);
      const app_test::CommandRun ran = app_test::RunArgs({"size", path, "--item", "E202COMP"});
      EXPECT_EQ(ran.status, 0) << ran.out;
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_NEAR(Factor(saved, "E202COMP", "E-202"), c.f, 1e-6);
      const double area =
          saved.Number("E202COMP", "E-202", "CpHeatTransferArea", "SF").value_or(-1);
      EXPECT_NEAR(area, c.area_sf, 1e-3);
      if (std::string(c.unit_set) == "metric") {
        EXPECT_NEAR(saved.Number("E202COMP", "E-202", "CpHeatTransferArea", "M2").value_or(-1),
                    63.4071, 1e-4);
      }
      if (run == 0) first_area = area;
      EXPECT_NEAR(area, first_area, 1e-9 * first_area);
      const std::string warnings = saved.ItemSlot("E-202", "Sizing Warning(s)").value_or("");
      EXPECT_EQ(warnings.find("More shells in series are needed"), std::string::npos) << warnings;
    }
    app_test::RemoveScratch(path);
  }
}

// A given UA sets the area on every route, UA / U, the overdesign after it,
// with the warning that it did; the train of shells only sets F, and the UA
// is written as given. The README exchanger with its cold exit at 250 DEG F
// and "UA" 50,000 BTU/H/DEG F: 50,000 / 115.385 = 433.333 SF for 1, 2 and 3
// shells, F the fit's 1.208 x (200 - 250) / 240 + 0.8037 = 0.552033 for one
// shell (R 0.70588, P 0.70833: beyond one 1-2 shell), 0.891441 for two (P1
// 0.51259) and 0.954362 for three (P1 0.40045). The README side heater with
// "UA" 20,000: 20,000 / 50 = 400 SF, UA 20,000 (not 2.4E6 / (0.9 x 60) =
// 44,444.4).
TEST(HxDesignRules, GivenUaSetsTheAreaOnEveryRoute) {
  const struct {
    const char* name;
    int shells;  // 0: the side heater
    double ua, f, area_sf;
  } cases[] = {
      {"1 shell", 1, 50000, 0.552033, 433.333},
      {"2 shells", 2, 50000, 0.891441, 433.333},
      {"3 shells", 3, 50000, 0.954362, 433.333},
      {"side heater", 0, 20000, 0.9, 400.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool side = c.shells == 0;
    json doc = Sample(side ? "side-heater" : "exchanger");
    const char* db = side ? "E204COMP" : "E201COMP";
    const char* item = side ? "E-204" : "E-201";
    if (!side) {
      doc["streams"]["PROCESS"]["C2"]["slots"]["TEMPERATURE"] = Value(250, "DEG F");
      Record(doc, db, item)["CpNumberShells"] = c.shells;
    }
    ProjectItem(doc, item)["UA"] = Value(c.ua, "BTU/H/DEG F");
    const std::string path = Scratch(doc, "ua.json");
    const Runs runs = SizeThreeTimes(path, db);
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(testing::Message() << "run " << run + 1);
      EXPECT_EQ(runs.status[run], 0) << runs.out[run];
    }
    ExpectSettled(runs);
    app_test::SavedDocument saved(path);
    ASSERT_TRUE(saved.Loaded());
    EXPECT_NEAR(Factor(saved, db, item), c.f, 1e-6);
    EXPECT_NEAR(saved.Number(db, item, "CpHeatTransferArea", "SF").value_or(-1), c.area_sf, 1e-3);
    EXPECT_NEAR(saved.Number(db, item, "UA", "BTU/H/DEG F").value_or(-1), c.ua, 1e-9);
    EXPECT_NE(runs.out[0].find("Surface area is based on UA value."), std::string::npos)
        << runs.out[0];
    app_test::RemoveScratch(path);
  }
}

// The shells the terminals need, on every run, whether F is worked out or
// read back from an earlier run. N shells of k shell passes are N k 1-2
// shells; one reaches at most P1 = 2 / (R + 1 + sqrt(R^2 + 1)).
//   Hot 300 -> 150, cold 100 -> 250 DEG F (R 1, P 0.75, limit 0.58579), U
//   80, duty 3E6, overdesign 1.1, LMTD 50: as an F shell (BFM, k = 2) one
//   shell is two passes, P1 = 0.75 / (2 - 0.75) = 0.6: at least 2; the
//   fit's F 0.237 x (-0.5) + 0.961 = 0.8425 stands, 1.1 x 3E6 / (80 x 0.8425
//   x 50) = 979.228 SF. As an E shell P1 0.75, 0.6, 0.5 for 1, 2, 3: at
//   least 3; F 1.208 x (-0.5) + 0.8037 = 0.1997, 4131.2 SF, with the low-F
//   warning too.
//   Hot 350 -> 150, cold 100 -> 280 DEG F, E shell (R 1.1111, P 0.72, limit
//   0.55464): P1 0.72, 0.58222, 0.48846 for 1, 2, 3: at least 3. One or two
//   shells keep the fit's F 1.208 x (-130 / 250) + 0.8037 = 0.17554; LMTD
//   (70 - 50) / ln(70 / 50) = 59.4403, 1.1 x 3E6 / (80 x 0.17554 x 59.4403)
//   = 3953.37 SF. Three shells form the train: F 0.768760, 1.1 x 3E6 / (80 x
//   0.768760 x 59.4403) = 902.719 SF, no call for more shells.
//   Hot 300 -> 120, cold 100 -> 280 DEG F, E shell (R 1, P 0.9), overdesign
//   1: N shells need P1 = 0.9 / (N - (N - 1) 0.9) = 0.9, 0.818, 0.6 for 1,
//   2, 6, over 0.58579, and 0.5625 for 7. Both relations fail (the fit gives
//   1.208 x (-0.8) + 0.8037 = -0.163), so F would be the default 0.9: with 1,
//   2 or 6 shells the item is not sized, naming 7, and nothing is written;
//   with 7 the train gives F 0.597123, 3E6 / (80 x 0.597123 x 20) = 3140.05
//   SF.
TEST(HxDesignRules, ShellsTheTerminalsNeedOnEveryRun) {
  const struct {
    const char* name;
    double t[4];
    const char* tema;  // null: the item's own (E shell)
    int shells;
    double overdesign;
    int status;
    double f, area_sf;
    const char* text;  // in the warnings of a sized item, in the errors of a failed one
  } cases[] = {
      {"F shell across a cross", {300, 150, 100, 250}, "BFM", 1, 1.1, 0, 0.8425, 979.228,
       "More shells in series are needed: at least 2 shells in series."},
      {"E shell across a cross", {300, 150, 100, 250}, nullptr, 1, 1.1, 0, 0.1997, 4131.2,
       "More shells in series are needed: at least 3 shells in series."},
      {"E shell, 350 -> 150, 1 shell", {350, 150, 100, 280}, nullptr, 1, 1.1, 0, 0.17554,
       3953.37, "More shells in series are needed: at least 3 shells in series."},
      {"E shell, 350 -> 150, 2 shells", {350, 150, 100, 280}, nullptr, 2, 1.1, 0, 0.17554,
       3953.37, "More shells in series are needed: at least 3 shells in series."},
      {"E shell, 350 -> 150, 3 shells", {350, 150, 100, 280}, nullptr, 3, 1.1, 0, 0.768760,
       902.719, nullptr},
      {"R 1, P 0.9, 1 shell", {300, 120, 100, 280}, nullptr, 1, 1.0, 1, 0, 0,
       "with 1 shell(s) in series of the shell passes given. More shells in series are needed: "
       "at least 7 shells in series. The item is not sized."},
      {"R 1, P 0.9, 2 shells", {300, 120, 100, 280}, nullptr, 2, 1.0, 1, 0, 0,
       "with 2 shell(s) in series of the shell passes given. More shells in series are needed: "
       "at least 7 shells in series. The item is not sized."},
      {"R 1, P 0.9, 6 shells", {300, 120, 100, 280}, nullptr, 6, 1.0, 1, 0, 0,
       "with 6 shell(s) in series of the shell passes given. More shells in series are needed: "
       "at least 7 shells in series. The item is not sized."},
      {"R 1, P 0.9, 7 shells", {300, 120, 100, 280}, nullptr, 7, 1.0, 0, 0.597123, 3140.05,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json doc = Sample("exchanger");
    Temperatures(doc, c.t, "DEG F");
    json& record = Record(doc, "E201COMP", "E-201");
    record["DUTY"] = Value(3e6, "BTU/H");
    if (c.tema != nullptr) record["CpTEMAType"] = c.tema;
    record["CpNumberShells"] = c.shells;
    json& item = ProjectItem(doc, "E-201");
    item["Overall U"] = Value(80, "BTU/H/SF/DEG F");
    item["Heat Exchanger Area Minimum Overdesign Factor"] = c.overdesign;
    const std::string path = Scratch(doc, "least.json");
    const std::string before = app_test::FileBytes(path);
    const Runs runs = SizeThreeTimes(path, "E201COMP");
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(testing::Message() << "run " << run + 1);
      EXPECT_EQ(runs.status[run], c.status) << runs.out[run];
      if (c.text != nullptr) {
        // A failed item's error is its report's own line (and heads it).
        const std::string line = c.status == 0 ? std::string(c.text)
                                               : "  error: Temperature Correction Factor cannot "
                                                 "be formed for these terminal temperatures " +
                                                     std::string(c.text);
        EXPECT_EQ(Count(runs.out[run], line), 1) << runs.out[run];
      } else {
        EXPECT_EQ(runs.out[run].find("More shells in series are needed"), std::string::npos)
            << runs.out[run];
      }
    }
    ExpectSettled(runs);
    app_test::SavedDocument saved(path);
    ASSERT_TRUE(saved.Loaded());
    if (c.status == 0) {
      EXPECT_NEAR(Factor(saved, "E201COMP", "E-201"), c.f, 1e-6);
      EXPECT_NEAR(saved.Number("E201COMP", "E-201", "CpHeatTransferArea", "SF").value_or(-1),
                  c.area_sf, 1e-2);
    } else {
      for (const char* slot : kResultSlots)
        EXPECT_FALSE(saved.Slot("E201COMP", "E-201", slot)) << slot;
    }
    app_test::RemoveScratch(path);
  }
}

// The example plant's air cooler E-203 designs the same on every run: air
// 95 -> 125 DEG F (its criteria), hot 220 -> 140 DEG F, LMTD (95 - 45) /
// ln(95 / 45) = 66.9151985, F 0.899973238, U the middle of 35 and 35 + 50
// (its limits), 60: 1.44E6 / (60 x 0.899973238 x 66.9151985) = 398.526198
// SF. Run 2 reads the LMTD run 1 wrote back as given; it crosses to the
// engine and back whole, so the area stays 398.526198 (six decimals of the
// LMTD would give 398.526201).
TEST(HxDesignRules, AirCoolerDesignsTheSameOnEveryRun) {
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    json doc = json::parse(
        app_test::FileBytes(std::string(DIMENSOR_EXAMPLES) + "/exchanger-plant.json"));
    if (std::string(unit_set) == "metric") Metric(doc);
    const std::string path = Scratch(doc, "air-runs.json");
    double first = -1.0;
    std::string second;
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(testing::Message() << "run " << run + 1);
      EXPECT_EQ(app_test::RunArgs({"size", path, "--item", "E203COMP"}).status, 0);
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      const double area =
          saved.Number("E203COMP", "E-203", "CpBareTubeAreaFirstService", "SF").value_or(-1);
      EXPECT_NEAR(area, 398.526198, 5e-7);
      if (run == 0) first = area;
      EXPECT_NEAR(area, first, 1e-12 * first);
      if (run == 1) second = app_test::FileBytes(path);
      if (run == 2) {
        EXPECT_EQ(app_test::FileBytes(path), second);
      }
    }
    app_test::RemoveScratch(path);
  }
}

// Messages that name their cause; each row's figures stand as before.
//   Condensing duty without latent heat: the README air cooler as an
//   air-cooled condenser, 20,000 LB/H of vapour in at 170 DEG F (cp 0.45),
//   liquid out at 110 DEG F. The boiling point is taken 110 + 0.25 x 60 =
//   125 DEG F; only the vapour's 20,000 x 0.45 x (170 - 125) = 405,000
//   BTU/H is counted: the latent heat (no component, or none in the
//   property database) and the liquid's 125 -> 110 DEG F (no liquid specific
//   heat) are named.
//   A side heater without "LMTD": where it is given.
//   Hot 300 -> 200, cold 100 -> 300 DEG F: the shell cools while the tube
//   heats, a zero approach at the hot end (300 - 300), said once; the
//   temperatures are not called unrealistic.
//   CW 75 -> 100 DEG F against a process leaving at 70 DEG F: the inlet is
//   not below the process exit.
//   The README air cooler cooling to 80 DEG F against air 77 -> 87 DEG F:
//   R = 140 / 10 = 14, P = 10 / 143 = 0.06993, beyond one pass (at most 2 /
//   (15 + sqrt 197) = 0.068881); two passes: X = ((1 - R P) / (1 - P))^(1/2)
//   = 0.150187, P1 = 0.061359: at least 2, warned; the fit's F 1.208 x (80 -
//   87) / 143 + 0.8037 = 0.744567 stands, U 74 (the middle of 8 and 140),
//   LMTD (133 - 3) / ln(133 / 3) = 34.2851: 2.52E6 / (74 x 0.744567 x
//   34.2851) = 1334.012 SF.
//   One shell gives min(BMN 0.744726, fit 1.208 x (200 - 212) / 240 +
//   0.8037 = 0.7433) = 0.7433 (R 0.90909, P 0.55), LMTD (108 - 120) /
//   ln(108 / 120) = 113.8947, 3E6 / (100 x 0.7433 x 113.8947) = 354.367 SF.
//   1.5 shells (record or block) are made whole upwards, with a warning: two
//   shells in series, X = ((1 - 0.5) / 0.45)^(1/2) = 1.0540926, P1 = (X - 1)
//   / (X - R) = 0.3730479, BMN F 0.946858: 3E6 / (100 x 0.946858 x
//   113.8947) = 278.185 SF.
TEST(HxDesignRules, MessagesNameTheCause) {
  const char* no_component =
      "The duty leaves out the latent heat of the phase change: no \"PRIMARY FLUID "
      "COMPONENT\" is given, so its latent heat is taken as 0.";
  const char* no_latent =
      "The duty leaves out the latent heat of the phase change: the property database gives "
      "no \"LATENT HEAT\" of \"Light Hydrocarbon Liquid\", so it is taken as 0.";
  const char* no_liquid_cp =
      "The duty leaves out the sensible heat of the liquid: no \"LIQUID SPECIFIC HEAT "
      "CAPACITY\" is given on the streams and the property database gives none for the "
      "component, so it is taken as 0.";
  const char* shells_whole = "is not a whole count: it is made whole upwards, 2.";
  auto condenser = [](const char* component) {
    return [component](json& doc) {
      json& in = doc["streams"]["PROCESS"]["A-IN"]["slots"];
      in["TEMPERATURE"] = Value(170, "DEG F");
      in["TOTAL MASS FLOW"] = Value(20000, "LB/H");
      in["VAPOR MASS FLOW"] = Value(20000, "LB/H");
      in["VAPOR SPECIFIC HEAT CAPACITY"] = Value(0.45, "BTU/LB/DEG F");
      in.erase("LIQUID SPECIFIC HEAT CAPACITY");
      if (component != nullptr) in["PRIMARY FLUID COMPONENT"] = component;
      json& out = doc["streams"]["PROCESS"]["A-OUT"]["slots"];
      out["TEMPERATURE"] = Value(110, "DEG F");
      out["TOTAL MASS FLOW"] = Value(20000, "LB/H");
      out["LIQUID MASS FLOW"] = Value(20000, "LB/H");
    };
  };
  auto fraction_of_a_shell = [](bool on_block, double shells) {
    return [on_block, shells](json& doc) {
      Temperatures(doc, {320, 200, 80, 212}, "DEG F");
      Record(doc, "E201COMP", "E-201")["DUTY"] = Value(3e6, "BTU/H");
      ProjectItem(doc, "E-201")["Overall U"] = Value(100, "BTU/H/SF/DEG F");
      if (on_block)
        doc["blocks"]["B1"]["slots"]["NUMBER OF SHELLS"] = shells;
      else
        Record(doc, "E201COMP", "E-201")["CpNumberShells"] = shells;
    };
  };
  const struct {
    const char* name;
    const char* sample;
    const char* db;
    const char* item;
    std::function<void(json&)> edit;
    int status;
    const char* slot;  // a figure the row keeps, in `units`
    const char* units;
    double figure;
    std::vector<std::string> said;      // each once
    std::vector<std::string> not_said;  // never
  } cases[] = {
      {"condenser, no component", "air-cooler", "E203COMP", "E-203", condenser(nullptr), 0,
       "DUTY", "BTU/H", 405000, {no_component, no_liquid_cp}, {}},
      {"condenser, no latent heat", "air-cooler", "E203COMP", "E-203",
       condenser("Light Hydrocarbon Liquid"), 0, "DUTY", "BTU/H", 405000,
       {no_latent, no_liquid_cp}, {no_component}},
      {"side heater without LMTD", "side-heater", "E204COMP", "E-204",
       [](json& doc) { doc["items"]["E-204"]["slots"].erase("LMTD"); }, 1, nullptr, nullptr, 0,
       {"  error: No \"LMTD\" is given: a side heater's temperature difference is its \"LMTD\" "
        "on the project item or the component record."},
       {}},
      {"zero approach at the hot end", "exchanger", "E201COMP", "E-201",
       [](json& doc) { Temperatures(doc, {300, 200, 100, 300}, "DEG F"); }, 1, nullptr,
       nullptr, 0,
       {"Temperature approach at the hot end of the heat exchanger is zero (hot inlet 300.00 "
        "DEG F, cold exit 300.00 DEG F)."},
       {"Fluid temperatures may be unrealistic. Please check"}},
      {"CW inlet not below the process exit", "exchanger-utility", "E202COMP", "E-202",
       [](json& doc) {
         doc["streams"]["PROCESS"]["P-OUT"]["slots"]["TEMPERATURE"] = Value(70, "DEG F");
       },
       1, nullptr, nullptr, 0,
       {"Utility CW not suitable: its inlet temperature 75 DEG F is not more than 1 DEG F "
        "below the process exit temperature 70 DEG F."},
       {}},
      {"air cooler beyond one pass", "air-cooler", "E203COMP", "E-203",
       [](json& doc) {
         doc["streams"]["PROCESS"]["A-OUT"]["slots"]["TEMPERATURE"] = Value(80, "DEG F");
       },
       0, "CpBareTubeAreaFirstService", "SF", 1334.012,
       {"More shells in series are needed: at least 2 shells in series."}, {}},
      {"1 shell", "exchanger", "E201COMP", "E-201", fraction_of_a_shell(false, 1), 0,
       "CpHeatTransferArea", "SF", 354.367, {}, {shells_whole}},
      {"1.5 shells on the record", "exchanger", "E201COMP", "E-201",
       fraction_of_a_shell(false, 1.5), 0, "CpHeatTransferArea", "SF", 278.185,
       {std::string("\"CpNumberShells\" of 1.5 ") + shells_whole}, {}},
      {"1.5 shells on the block", "exchanger", "E201COMP", "E-201",
       fraction_of_a_shell(true, 1.5), 0, "CpHeatTransferArea", "SF", 278.185,
       {std::string("\"NUMBER OF SHELLS\" of 1.5 ") + shells_whole}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json doc = Sample(c.sample);
    c.edit(doc);
    const std::string path = Scratch(doc, "cause.json");
    const app_test::CommandRun run = app_test::RunArgs({"size", path, "--item", c.db});
    EXPECT_EQ(run.status, c.status) << run.out;
    for (const std::string& text : c.said) EXPECT_EQ(Count(run.out, text), 1) << run.out;
    for (const std::string& text : c.not_said)
      EXPECT_EQ(run.out.find(text), std::string::npos) << run.out;
    if (c.slot != nullptr) {
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_NEAR(saved.Number(c.db, c.item, c.slot, c.units).value_or(-1), c.figure,
                  1e-3 + 1e-9 * c.figure);
    }
    app_test::RemoveScratch(path);
  }
}

// The duty from the sides' flows names the latent heat it leaves out, as
// the duty from one stream's two ends does: 20,000 LB/H condensing with no
// component gives no latent heat and no vapour heat capacity, both named.
TEST(HxDesignRules, DutyFromFlowsNamesTheLatentHeatLeftOut) {
  auto session = ex3_test::InstallThermal();
  ASSERT_TRUE(session);
  auto hx = ex3_test::MakeHx(*session, "E101COMP");
  const double duty = hx->hxst1CalcDutyBasedOnFlow("", "Gas", "condensation", 20000, 50, 170,
                                                   110);
  EXPECT_EQ(duty, 0.0);
  const std::string warnings = ex3_test::Joined(hx->GetWarnings());
  EXPECT_EQ(Count(warnings, "no \"PRIMARY FLUID COMPONENT\" is given, so its latent heat is "
                            "taken as 0."),
            1)
      << warnings;
  EXPECT_EQ(Count(warnings, "The duty leaves out the sensible heat of the vapor: no \"VAPOR "
                            "SPECIFIC HEAT CAPACITY\" is given"),
            1)
      << warnings;
}

// A side's design temperature is bounded by its hottest end: the hot
// fluid's inlet, the cold fluid's exit. The README exchanger sized from a
// given duty 3E6 BTU/H, U 100, LMTD 120 and F 0.9 (3E6 / (100 x 0.9 x 120)
// = 277.778 SF) on every model type. With all four temperatures the hot
// inlet's 320 DEG F gives 320 + 50 = 370 DEG F (187.778 DEG C) on both
// sides (the tube never colder than the shell). Without H1's (the shell's
// hottest end) the shell's would come from H2's 200 DEG F, 250: none is
// written, nor the tube's, whose bound is the shell's. Without H2's (the
// milder end) 370 stands. Without C2's (the tube's hottest end) the tube's
// is not written and the shell's 370 stands. A single design temperature
// (U TUBE writes the side pair; JACKETED and PLAT FRAM one slot) is the hot
// inlet's.
TEST(HxDesignRules, DesignTemperatureOnlyFromTheHottestEnd) {
  constexpr const char* kShell = "CpDesignTemperatureShell";
  constexpr const char* kTube = "CpDesignTemperatureTube";
  constexpr const char* kSingle = "CpDesignTemperature";
  const struct {
    const char* name;
    const char* code;
    const char* removed;  // the stream whose "TEMPERATURE" goes, or null
    std::vector<const char*> written;
    std::vector<const char*> absent;
    std::vector<std::string> said;
  } cases[] = {
      {"FIXED T S, every end", "FIXED T S", nullptr, {kShell, kTube}, {}, {}},
      {"FIXED T S, no H1", "FIXED T S", "H1", {}, {kShell, kTube},
       {"Stream \"H1\" gives no usable \"TEMPERATURE\" and is the hottest end of its side: "
        "\"CpDesignTemperatureShell\" is not worked out from a milder end, and is not written.",
        "\"CpDesignTemperatureTube\" is not worked out either: the tube side is never designed "
        "colder than the shell side, whose design temperature is unknown."}},
      {"FIXED T S, no H2", "FIXED T S", "H2", {kShell, kTube}, {}, {}},
      {"FIXED T S, no C2", "FIXED T S", "C2", {kShell}, {kTube},
       {"Stream \"C2\" gives no usable \"TEMPERATURE\" and is the hottest end of its side: "
        "\"CpDesignTemperatureTube\" is not worked out from a milder end, and is not written."}},
      {"U TUBE, no H1", "U TUBE", "H1", {}, {kShell, kTube}, {}},
      {"JACKETED, every end", "JACKETED", nullptr, {kSingle}, {}, {}},
      {"JACKETED, no H1", "JACKETED", "H1", {}, {kSingle},
       {"Stream \"H1\" gives no usable \"TEMPERATURE\" and is the hottest end of its side: "
        "\"CpDesignTemperature\" is not worked out from a milder end, and is not written."}},
      {"PLAT FRAM, no H1", "PLAT FRAM", "H1", {}, {kSingle}, {}},
  };
  for (const char* unit_set : kUnitSets) {
    const bool metric = std::string(unit_set) == "metric";
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + unit_set);
      json doc = SampleIn("exchanger", unit_set);
      doc["databases"]["E201COMP"]["equipment information"]["slots"]["item type code"] = c.code;
      json& block = doc["blocks"]["B1"]["slots"];
      block["duty (sim)"] = Value(3e6, "BTU/H");
      block["Overall U"] = Value(100, "BTU/H/SF/DEG F");
      block["LMTD (Uncorrected)"] = Value(120, "DEG F");
      block["CORRECTION FACTOR (SIM)"] = 0.9;
      if (c.removed != nullptr) doc["streams"]["PROCESS"][c.removed]["slots"].erase("TEMPERATURE");
      const std::string path = Scratch(doc, "hottest.json");
      const Runs runs = SizeThreeTimes(path, "E201COMP");
      EXPECT_EQ(runs.status[0], 0) << runs.out[0];
      ExpectSettled(runs);
      for (const std::string& text : c.said)
        EXPECT_NE(runs.out[0].find(text), std::string::npos) << runs.out[0];
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_NEAR(saved.Number("E201COMP", "E-201", "CpHeatTransferArea", "SF").value_or(-1),
                  277.778, 1e-3);
      for (const char* slot : c.written) {
        SCOPED_TRACE(slot);
        EXPECT_NEAR(
            saved.Number("E201COMP", "E-201", slot, metric ? "DEG C" : "DEG F").value_or(-1),
            metric ? 187.778 : 370.0, 1e-3);
      }
      for (const char* slot : c.absent)
        EXPECT_FALSE(saved.Number("E201COMP", "E-201", slot, "DEG F").has_value()) << slot;
      app_test::RemoveScratch(path);
    }
  }
}

// The 2/3 rule on a side designed from no pressure (README exchanger as
// "DHE FIXED T S", the rule "Yes", H1 without "PRESSURE"): the tube's C1 at
// 60 PSIA gives 60 - 14.696 + 25 = 70.304 PSIG (85 PSIA), so the rule asks
// the shell for 2/3 x 85 = 56.667 PSIA = 41.970667 PSIG (289.378 KPAG).
// With nothing stored the shell gets no design pressure; a stored 20 PSIG
// is raised to 41.970667; a stored 50 PSIG stays. The warning says which.
TEST(HxDesignRules, TwoThirdsRuleOnASideWithoutPressure) {
  constexpr const char* kSlot = "CpDesignGaugePressureShell";
  const std::string lead =
      "Stream \"H1\" gives no \"PRESSURE\" to design \"CpDesignGaugePressureShell\" from: it is "
      "not worked out, and ";
  const struct {
    const char* name;
    double stored_psig;  // 0: none stored
    double written_psig;  // 0: none written
    std::string said;
  } cases[] = {
      {"nothing stored", 0, 0, lead + "with no value stored the 2/3 rule gives it none."},
      {"20 PSIG stored", 20, 41.970667,
       lead + "the value stored is raised by the 2/3 rule to 2/3 of the other side's design "
              "pressure."},
      {"50 PSIG stored", 50, 50, lead + "the value stored stays."},
  };
  for (const char* unit_set : kUnitSets) {
    const bool metric = std::string(unit_set) == "metric";
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + unit_set);
      json doc = SampleIn("exchanger", unit_set);
      doc["items"]["E-201"]["model"] = "DHE FIXED T S";
      doc["design_criteria"]["DHE FIXED T S"]["Apply 2/3 rule for design pressure"] = "Yes";
      doc["streams"]["PROCESS"]["H1"]["slots"].erase("PRESSURE");
      if (c.stored_psig > 0) Record(doc, "E201COMP", "E-201")[kSlot] = Value(c.stored_psig, "PSIG");
      const std::string path = Scratch(doc, "two_thirds.json");
      const Runs runs = SizeThreeTimes(path, "E201COMP");
      EXPECT_EQ(runs.status[0], 0) << runs.out[0];
      ExpectSettled(runs);
      EXPECT_NE(runs.out[0].find(c.said), std::string::npos) << runs.out[0];
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      const auto shell = saved.Number("E201COMP", "E-201", kSlot, "PSIG");
      if (c.written_psig == 0) {
        EXPECT_FALSE(shell.has_value());
      } else {
        EXPECT_NEAR(shell.value_or(-1), c.written_psig, 1e-4);
        if (metric && c.stored_psig == 20) {
          EXPECT_NEAR(saved.Number("E201COMP", "E-201", kSlot, "KPAG").value_or(-1), 289.378,
                      1e-3);
        }
      }
      app_test::RemoveScratch(path);
    }
  }
}

// The two sides of one exchanger carry one duty: where the duties from their
// flows part by more than a tenth of the larger, the warning names both with
// their sides and streams and says the larger stands. Tube C-IN -> C-OUT,
// 45,000 LB/H x 1.0 x (160 - 80) = 3.6E6 BTU/H; shell H-IN -> H-OUT, F x 0.8
// x (320 - 200) = 96 F: 34,000 gives 3.264E6 (9.33 % below, said nothing),
// 33,000 gives 3.168E6 (12 % below, warned; the tube side's 3.6E6 stands).
TEST(HxDesignRules, SideDutiesApartByMoreThanATenthAreWarnedNamingBoth) {
  const struct {
    double shell_flow;
    bool warned;
  } cases[] = {{34000, false}, {33000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shell_flow);
    auto session = ex3_test::InstallThermal();
    ASSERT_TRUE(session);
    auto hx = ex3_test::MakeHx(*session, "E101COMP");
    HX_INFO& r = hx->Rec();
    const auto set = [](char* field, const char* text) { std::snprintf(field, 128, "%s", text); };
    set(r.tube_in_stream, "C-IN");
    set(r.tube_out_stream, "C-OUT");
    set(r.cold_in_stream, "C-IN");
    set(r.shell_in_stream, "H-IN");
    set(r.shell_out_stream, "H-OUT");
    set(r.hot_in_stream, "H-IN");
    set(r.tube_phase, "Liquid");
    set(r.shell_phase, "Liquid");
    set(r.tube_ht_process, "sensible");
    set(r.shell_ht_process, "sensible");
    r.tube_mass_flow = 45000;
    r.tube_t_in = 80;
    r.tube_t_out = 160;
    r.shell_mass_flow = c.shell_flow;
    r.shell_t_in = 320;
    r.shell_t_out = 200;
    r.duty = 0;
    hx->hxst1_calculate_duty();
    EXPECT_NEAR(r.duty, 3.6e6, 1e-3);
    const std::string warnings = ex3_test::Joined(hx->GetWarnings());
    const std::string text =
        c.shell_flow == 33000
            ? "The two sides' duties from their flows differ by more than 10%: the tube side "
              "(cold, \"C-IN\" to \"C-OUT\") gives 3.6E+06 BTU/H, the shell side (hot, \"H-IN\" "
              "to \"H-OUT\") 3.168E+06 BTU/H. The larger, the tube side's, stands as the "
              "exchanger's duty."
            : "The two sides' duties";
    EXPECT_EQ(Count(warnings, text), c.warned ? 1 : 0) << warnings;
  }
}
