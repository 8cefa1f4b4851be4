// Tests of towers through the dimensor command on what one row or one
// stream of a document gives: a bad row of a stage table, an exit without
// its pressure, and the messages that name what a user must give.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/size_command.h"
#include "tw_test_support.h"

namespace {

using namespace tw_test;

using doc_test::CommandRun;
using doc_test::FileBytes;

class TowerRowsTest : public doc_test::CommandTest {};

std::string Readme(const char* name) { return doc_test::ReadFixture("readme", name); }

// A number of another item's record, in `units`.
double NumberOf(Saved& saved, const char* slot, const char* units, const char* object,
                const char* database) {
  double value = std::nan("");
  CkvSlot found = saved.Slot(slot, object, database);
  if (found.IsNumber()) found.GetValueInUnits(units, value);
  return value;
}

std::string MetricProject(const std::string& text) {
  return Replace(text, "\"project\": {}", "\"project\": { \"unit_set\": \"metric\" }");
}

// The README trayed column with bubble-cap trays and stage flow objects for
// its 14 stages (no condenser or reboiler duty, so every row is a stage):
// liquid 500 and vapour 450 LBMOL/H on every stage but those `vapour` sets.
std::string WithStageRows(const std::vector<std::pair<int, std::string>>& vapour,
                          const std::vector<std::pair<int, std::string>>& liquid = {}) {
  std::string liquid_rows;
  std::string vapour_rows;
  for (int stage = 1; stage <= 14; ++stage) {
    std::string v = "450";
    std::string l = "500";
    for (const auto& [at, text] : vapour)
      if (at == stage) v = text;
    for (const auto& [at, text] : liquid)
      if (at == stage) l = text;
    const std::string key = "\"" + std::to_string(stage) + "\": ";
    liquid_rows += (stage > 1 ? ", " : "") + key + "\"" + l + "\"";
    vapour_rows += (stage > 1 ? ", " : "") + key + "\"" + v + "\"";
  }
  std::string text = Readme("tower-trayed.json");
  text = Replace(text, "\"Type\": \"B1\" }", "\"Type\": \"B1\", \"CpTrayType\": \"BUBBLE CAP\" }");
  text = Replace(text, "\"ITEM MODEL\": \"DISTL\",",
                 "\"ITEM MODEL\": \"DISTL\", \"STAGE LIQUID FLOW RATES\": \"T101LIQ\", "
                 "\"STAGE VAPOR FLOW RATES\": \"T101VAP\",");
  return Replace(text, "\"items\":",
                 "\"block_data\": { \"T101LIQ\": { \"slots\": { " + liquid_rows +
                     " } }, \"T101VAP\": { \"slots\": { " + vapour_rows + " } } },\n  \"items\":");
}

// One bad row of a stage flow object is that stage alone: said naming the
// block, the stage, the profile and the value, and the column designed
// stage by stage on the other rows. Bubble caps, D = 0.0956 (V / (4.2
// (rho_L rho_V)^0.5))^0.5 with rho_L 42 and rho_V 0.35 PCF, 4.2 x 14.7^0.5 =
// 16.1030, vapour MW 95:
//  - stage 7 at 2 000 LBMOL/H, 190 000 LB/H: 0.0956 x 11 798.8^0.5 = 10.384
//    ft, written 10.5 ft (3 200.4 MM);
//  - stage 9 at 1 000 LBMOL/H, 95 000 LB/H: 0.0956 x 5 899.4^0.5 = 7.343 ft,
//    7.5 ft;
//  - the block's largest 450 LBMOL/H, 42 750 LB/H: 0.0956 x 2 654.7^0.5 =
//    4.926 ft, 5.0 ft, the whole-tower design without stage flow objects.
TEST_F(TowerRowsTest, OneBadStageRowIsThatStageAlone) {
  const std::string negative_vapour =
      "warning: Block \"B1\": stage 3 of \"STAGE VAPOR FLOW RATES\" is -1 LBMOL/H, a negative "
      "flow, and is not used: the column is designed stage by stage from its other stages.\n";
  const std::string text_vapour =
      "warning: Block \"B1\": stage 3 of \"STAGE VAPOR FLOW RATES\" holds the text \"abc\", no "
      "number, and is not used: the column is designed stage by stage from its other stages.\n";
  const std::string negative_liquid =
      "warning: Block \"B1\": stage 3 of \"STAGE LIQUID FLOW RATES\" is -1 LBMOL/H, a negative "
      "flow, and is not used";
  const std::string no_row =
      "warning: Block \"B1\": no stage of its stage flow objects gives usable flows: the column "
      "is designed from its largest flows, as without stage flow objects.\n";
  std::vector<std::pair<int, std::string>> every_row_bad;
  for (int stage = 1; stage <= 14; ++stage) every_row_bad.push_back({stage, "-1"});
  struct Case {
    const char* name;
    std::string text;
    double feet;
    std::string said;  // empty: no stage row is said
  };
  const Case cases[] = {
      {"every row usable", WithStageRows({{7, "2000"}}), 10.5, ""},
      {"a negative vapour row", WithStageRows({{3, "-1"}, {7, "2000"}}), 10.5, negative_vapour},
      {"a text vapour row", WithStageRows({{3, "abc"}, {7, "2000"}}), 10.5, text_vapour},
      {"a negative liquid row", WithStageRows({{7, "2000"}}, {{3, "-1"}}), 10.5, negative_liquid},
      {"the largest row negative", WithStageRows({{7, "-2000"}, {9, "1000"}}), 7.5,
       "warning: Block \"B1\": stage 7 of \"STAGE VAPOR FLOW RATES\" is -2000 LBMOL/H"},
      {"every row negative", WithStageRows(every_row_bad), 5.0, no_row},
  };
  for (const bool metric : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ""));
      const std::string path =
          Write(metric ? MetricProject(c.text) : c.text, "rows.json");
      std::vector<std::string> runs;
      for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        const CommandRun sized = Run({"size", path});
        ASSERT_EQ(sized.status, 0) << sized.out;
        if (run == 1 && !c.said.empty()) {
          EXPECT_NE(sized.out.find(c.said), std::string::npos) << sized.out;
        }
        if (run == 1 && c.said.empty()) {
          EXPECT_EQ(sized.out.find("FLOW RATES\" is"), std::string::npos) << sized.out;
        }
        runs.push_back(FileBytes(path));
        Saved saved(path);
        if (metric) {
          EXPECT_NEAR(saved.Slot("CpVesselDiameter").Number(), c.feet * 304.8, 1e-6);
        } else {
          EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), c.feet, 1e-9);
        }
      }
      EXPECT_EQ(runs[1], runs[2]);
    }
  }
}

// The two-diameter column takes the same rows: with stage 3 left out, the
// largest stage (7, 10.384 ft) is the bottom's diameter, 10.5 ft, and the
// stages above it within 20 per cent of nothing of it (4.926 ft, 53 per
// cent below) the top's, 5.0 ft.
TEST_F(TowerRowsTest, TwoDiameterColumnLeavesTheBadRowAlone) {
  std::string text = WithStageRows({{3, "-1"}, {7, "2000"}});
  text = Replace(text, "\"category code\": \"DTW\"", "\"category code\": \"DDDT\"");
  const std::string path = Write(text, "dddt.json");
  const CommandRun sized = Run({"size", path});
  ASSERT_EQ(sized.status, 0) << sized.out;
  EXPECT_NE(sized.out.find("stage 3 of \"STAGE VAPOR FLOW RATES\" is -1 LBMOL/H"),
            std::string::npos)
      << sized.out;
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpDiameterBottomSection", "FEET"), 10.5, 1e-9);
  EXPECT_NEAR(saved.Number("CpDiameterTopSection", "FEET"), 5.0, 1e-9);
}

// A stage table read for a profile's extremes says a row that holds a text
// (once a table) and takes its other rows: 450 LBMOL/H the largest, the
// README column's 4.0 ft of sieve trays.
TEST_F(TowerRowsTest, ProfileTableTextRowIsSaidAndLeftOut) {
  std::string text = Readme("tower-trayed.json");
  text = Replace(text,
                 "\"STAGE VAPOR FLOW RATES MAXIMUM VALUE\": { \"value\": 450, \"units\": "
                 "\"LBMOL/H\" },\n    \"STAGE VAPOR FLOW RATES MINIMUM VALUE\": { \"value\": 150, "
                 "\"units\": \"LBMOL/H\" },",
                 "\"STAGE VAPOR FLOW RATES\": \"T101V\",");
  text = Replace(text, "\"PROC\": {}",
                 "\"PROC\": { \"T101V\": { \"slots\": { \"1\": \"150\", \"2\": \"abc\", \"3\": "
                 "\"450\", \"4\": \"xyz\" } } }");
  const std::string path = Write(text, "profile.json");
  const CommandRun sized = Run({"size", path});
  ASSERT_EQ(sized.status, 0) << sized.out;
  EXPECT_NE(sized.out.find("warning: Block \"B1\", \"STAGE VAPOR FLOW RATES\" table: stage 2 of "
                           "\"T101V\" holds the text \"abc\", no number, and is not used.\n"),
            std::string::npos)
      << sized.out;
  EXPECT_EQ(sized.out.find("xyz"), std::string::npos) << sized.out;
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 4.0, 1e-9);
}

// A shortcut column's exit other than the distillate without a pressure may
// be its bottom: the column fails naming it, as for a missing temperature;
// the distillate may lack one (the README's DIST). 62 PSIA is 47.304 PSIG,
// designed at 47.304 + 25 = 72.304 PSIG (above 1.1 x 47.304).
TEST_F(TowerRowsTest, ShortcutExitWithoutPressureFailsTheColumn) {
  const std::string readme = Readme("tower-shortcut.json");
  const std::string dist_55 =
      Replace(readme, "\"MOLECULAR WEIGHT\": 58 } },",
              "\"MOLECULAR WEIGHT\": 58, \"PRESSURE\": { \"value\": 55, \"units\": \"PSIA\" } } },");
  const std::string no_btms =
      Replace(dist_55, ",\n      \"PRESSURE\": { \"value\": 62, \"units\": \"PSIA\" } } } } }",
              " } } } }");
  ASSERT_NE(no_btms, dist_55);
  struct Case {
    const char* name;
    std::string text;
    double design_psig;  // 0: not sized
  };
  const Case cases[] = {
      {"README", readme, 72.304},
      {"both exits", dist_55, 72.304},
      {"bottoms without pressure", no_btms, 0.0},
  };
  for (const bool metric : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ""));
      const std::string path = Write(metric ? MetricProject(c.text) : c.text, "shortcut.json");
      const CommandRun run = Run({"size", path});
      Saved saved(path);
      if (c.design_psig > 0.0) {
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_NEAR(NumberOf(saved, "CpDesignGaugePressure", "PSIG", "T-301", "T301COMP"),
                    c.design_psig, 1e-6);
        continue;
      }
      EXPECT_EQ(run.status, 1) << run.out;
      EXPECT_NE(run.out.find("error: Exit stream \"BTMS\" gives no usable \"PRESSURE\": the "
                             "column's stage pressures (and with them its design pressure) "
                             "cannot be bounded, and the column is not sized.\n"),
                std::string::npos)
          << run.out;
      EXPECT_FALSE(saved.Slot("CpDesignGaugePressure", "T-301", "T301COMP").IsValid());
    }
  }
}

// A "SHORTCUT" model takes its stages from its "TRAY R/R-MIN" table: the
// README shortcut column, which gives none, is told so beside the failure.
TEST_F(TowerRowsTest, ShortcutModelWithoutItsTableNamesIt) {
  const std::string path = Write(
      Replace(Readme("tower-shortcut.json"), "\"ITEM MODEL\": \"VUMPA\"", "\"ITEM MODEL\": \"SHORTCUT\""),
      "shortcut.json");
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("warning: Block \"B1\" gives no \"TRAY R/R-MIN\" table: a \"SHORTCUT\" "
                         "column takes its stage count from it (stage counts against the ratio "
                         "of reflux to minimum reflux), not from \"Number of stages\".\n"
                         "  error: Information related to operating stages not present.\n"),
            std::string::npos)
      << run.out;
}

// A trayed column whose document names no simulator reads no block for its
// stages: it fails with the host's own error, and beside it what it needs.
TEST_F(TowerRowsTest, TrayedColumnWithoutASimulationSaysItNeedsOne) {
  const std::string path = Write(
      Replace(Readme("tower-trayed.json"), "\"simulation\": { \"simulator\": 1 }", "\"simulation\": {}"),
      "nosim.json");
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("warning: Object \"T-101\" is sized from a simulation: no simulator "
                         "block gives its stages (the document's \"simulation\" names no "
                         "\"simulator\", or the block named by \"Type\" (\"B1\") is missing or "
                         "gives no \"ITEM MODEL\").\n"
                         "  error: Column stages could not be obtained.\n"),
            std::string::npos)
      << run.out;
  Saved saved(path);
  EXPECT_FALSE(saved.Slot("CpVesselDiameter").IsValid());
}

// The example plant's multi-section tower T-103, of model "DTW TRAYED":
// its trayed section reads those criteria, so it is told that only its
// packed section passes them by, never that they are not read.
TEST_F(TowerRowsTest, MultiSectionModelOfOneKindIsToldWhoReadsIt) {
  std::ifstream in(std::string(DIMENSOR_EXAMPLES) + "/plant.json");
  std::stringstream text;
  text << in.rdbuf();
  const std::string path = Write(text.str(), "plant.json");
  const CommandRun run = Run({"size", path, "--item", "T103COMP"});
  EXPECT_EQ(run.out.find("are not read for a multi-section tower"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("warning: The design criteria under \"DTW TRAYED\" (the item's model) "
                         "are read by the multi-section tower's trayed sections only: its packed "
                         "sections read those under \"DTW PACKED\".\n"),
            std::string::npos)
      << run.out;
}

// A stage takes its own row of each stage flow object by its label: the
// sieve column of 14 stages designs the same whatever order either object
// lists its rows in (the stages sorted as texts "1", "10", "11", ..., "2",
// reversed, or the liquid object in one order and the vapour object in
// another). Without the vapour row of stage 10 the stage is left out,
// said naming the object that lacks it, and the column is the one whose
// objects both lack stage 10, in any order.
TEST_F(TowerRowsTest, StageRowsPairByTheirLabelsInAnyOrder) {
  const std::string base = doc_test::ReadFixture("app/sweeps", "sieve_tray_stage_tables.json");
  const std::vector<std::string> liquid = {"850",  "840",  "820",  "800",  "780",
                                           "900",  "1500", "2500", "4000", "5500",
                                           "7000", "8000", "7500", "6000"};
  const std::vector<std::string> vapour = {"0",   "900", "880", "860", "840", "800", "700",
                                           "600", "500", "400", "300", "250", "220", "200"};
  auto object = [](const std::vector<std::string>& values, const std::vector<int>& order,
                   int left_out) {
    std::string rows;
    for (int stage : order) {
      if (stage == left_out) continue;
      rows += (rows.empty() ? "" : ", ") + ("\"" + std::to_string(stage) + "\": \"" +
                                            values[static_cast<std::size_t>(stage - 1)] + "\"");
    }
    return "{ \"slots\": {" + rows + "} }";
  };
  const std::vector<int> file = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  const std::vector<int> texts = {1, 10, 11, 12, 13, 14, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<int> reversed(file.rbegin(), file.rend());
  auto document = [&](const std::vector<int>& liquid_order, const std::vector<int>& vapour_order,
                      int liquid_left_out, int vapour_left_out) {
    const std::size_t from = base.find("\"T101LIQ\":");
    const std::size_t to = base.find("} } },", base.find("\"T101VAP\":")) + 4;
    return base.substr(0, from) + "\"T101LIQ\": " + object(liquid, liquid_order, liquid_left_out) +
           ",\n    \"T101VAP\": " + object(vapour, vapour_order, vapour_left_out) +
           base.substr(to);
  };
  struct Design {
    int status;
    double diameter;
    double trays;
    double height;
    std::string out;
  };
  auto size = [&](const std::string& text) {
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    Saved saved(path);
    return Design{run.status, saved.Number("CpVesselDiameter", "FEET"),
                  saved.Slot("CpNumberTrays").Number(),
                  saved.Number("CpTangentTangentHeight", "FEET"), run.out};
  };
  const char* missing =
      "warning: Block \"B1\": stage 10 has no row in \"STAGE VAPOR FLOW RATES\" and is not used: "
      "the column is designed stage by stage from its other stages.";
  struct Case {
    const char* name;
    std::vector<int> liquid_order, vapour_order;
    int vapour_left_out;  // 0: none
    int both_left_out;    // the design it matches: 0, or the stage both lack
  };
  const Case cases[] = {
      {"as texts", texts, texts, 0, 0},
      {"reversed", reversed, reversed, 0, 0},
      {"liquid reversed", reversed, file, 0, 0},
      {"vapour as texts", file, texts, 0, 0},
      {"no vapour 10", file, file, 10, 10},
      {"no vapour 10, as texts", texts, texts, 10, 10},
      {"no vapour 10, vapour reversed", file, reversed, 10, 10},
  };
  const Design whole = size(document(file, file, 0, 0));
  ASSERT_EQ(whole.status, 0) << whole.out;
  const Design without_10 = size(document(file, file, 10, 10));
  ASSERT_EQ(without_10.status, 0) << without_10.out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Design design = size(document(c.liquid_order, c.vapour_order, 0, c.vapour_left_out));
    const Design& same = c.both_left_out == 0 ? whole : without_10;
    ASSERT_EQ(design.status, 0) << design.out;
    EXPECT_EQ(design.diameter, same.diameter);
    EXPECT_EQ(design.trays, same.trays);
    EXPECT_EQ(design.height, same.height);
    EXPECT_EQ(design.out.find(missing) != std::string::npos, c.vapour_left_out != 0)
        << design.out;
  }
}

}  // namespace
