// Rules the command's documents rely on, each held by a README sample edited
// where the rule bites, beside a control that shows the rule: a number
// written as text, a stream pressure below vacuum, 0 DEG F air, a stream
// duty of 0, a block's air flow of 0, a criterion in PERCENT, a design
// program's fin efficiency, a given F above 1 and a default bed height.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_test_support.h"
#include "tests/support/doc_json.h"

namespace {

using doc_json::Quantity;
using doc_json::StreamSlots;

using Json = nlohmann::ordered_json;

// A README sample changed by `change`, sized once with --json; the report of
// its only item, with the exit status.
struct Sized {
  int status = -1;
  Json item;
};

Sized SizeEdited(const std::string& sample, const std::function<void(Json&)>& change) {
  const std::string fixture = std::string(DIMENSOR_FIXTURES) + "/readme/" + sample + ".json";
  const std::string path = app_test::ScratchCopy(fixture, "doc.json");
  Sized sized;
  if (path.empty()) return sized;
  Json document = Json::parse(app_test::FileBytes(fixture));
  change(document);
  {
    std::ofstream out(path, std::ios::trunc);
    out << document.dump(2);
  }
  const app_test::CommandRun run = app_test::RunArgs({"size", path, "--json"});
  app_test::RemoveScratch(path);
  sized.status = run.status;
  const Json report = Json::parse(run.out, nullptr, false);
  if (!report.is_discarded() && report["items"].size() == 1) sized.item = report["items"][0];
  return sized;
}

// A field of the item's report; null when the report lacks it (a const
// JSON object is never indexed by a key it does not hold).
const Json& Field(const Sized& sized, const char* name) {
  static const Json kNone;
  return sized.item.is_object() && sized.item.contains(name) ? sized.item[name] : kNone;
}

bool Lists(const Json& list, const std::string& text) {
  if (!list.is_array()) return false;
  for (const Json& line : list)
    if (line.is_string() && line.get<std::string>() == text) return true;
  return false;
}

bool ListsPart(const Json& list, const std::string& part) {
  if (!list.is_array()) return false;
  for (const Json& line : list)
    if (line.is_string() && line.get<std::string>().find(part) != std::string::npos) return true;
  return false;
}

// A result of the item, or NaN when it wrote none.
double Result(const Sized& sized, const char* slot) {
  const Json& results = Field(sized, "results");
  if (!results.is_object() || !results.contains(slot) || !results[slot]["value"].is_number())
    return std::nan("");
  return results[slot]["value"].get<double>();
}

// A figure worked by hand, held to a relative 1e-5 (the hand working keeps
// six figures).
void ExpectFigure(const Sized& sized, const char* slot, double hand) {
  EXPECT_NEAR(Result(sized, slot), hand, hand * 1e-5) << slot;
}

}  // namespace

// A JSON text holding a decimal number is that number. The README exchanger
// with C1 at "80.5": duty 45 000 LB/H x 1 x (160 - 80.5) = 3 577 500 BTU/H;
// ends 320 - 160 = 160 and 200 - 80.5 = 119.5, LMTD 40.5 / ln(160 / 119.5) =
// 138.766; R = 120 / 79.5 = 1.50943, P = 79.5 / 239.5 = 0.331942, F (one
// shell pass) 0.910690; U 1 / (0.006 + 0.002 + 1/1500) = 115.385: area
// 3 577 500 / (115.385 x 0.910690 x 138.766) = 245.345 SF, as the number
// 80.5 with its units gives.
TEST(HeldRules, ATextHoldingADecimalNumberIsThatNumber) {
  const Json values[] = {Json("80.5"), Quantity(80.5, "DEG F")};
  for (const Json& value : values) {
    SCOPED_TRACE(value.dump());
    const Sized sized = SizeEdited("exchanger", [&](Json& d) {
      StreamSlots(d, "C1")["TEMPERATURE"] = value;
    });
    EXPECT_EQ(sized.status, 0) << sized.item.dump(1);
    ExpectFigure(sized, "DUTY", 3577500.0);
    ExpectFigure(sized, "CpHeatTransferArea", 245.345);
    EXPECT_EQ(Field(sized, "warnings"), Json::array()) << Field(sized, "warnings").dump(1);
  }
}

// A pump's inlet pressure is a state: -20 PSIG is -5.304 PSIA, below vacuum,
// said and not used, so no head; -14 PSIG (0.696 PSIA) is a pressure: head
// (120 - 0.696) x 2.31 / 0.800897 = 344.104 FEET.
TEST(HeldRules, APumpInletPressureBelowVacuumIsNoPressure) {
  const Sized refused = SizeEdited("pump", [](Json& d) {
    StreamSlots(d, "S1")["PRESSURE"] = Quantity(-20, "PSIG");
  });
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Lists(Field(refused, "warnings"),
                    "Stream \"S1\": \"PRESSURE\" of -20 PSIG is not above zero absolute pressure "
                    "and is not used."))
      << Field(refused, "warnings").dump(1);
  EXPECT_TRUE(Lists(Field(refused, "errors"),
                    "No pump head: no inlet pressure was found. The pump is not sized."))
      << Field(refused, "errors").dump(1);
  EXPECT_TRUE(std::isnan(Result(refused, "CpFluidHead")));

  const Sized control = SizeEdited("pump", [](Json& d) {
    StreamSlots(d, "S1")["PRESSURE"] = Quantity(-14, "PSIG");
  });
  EXPECT_EQ(control.status, 0);
  ExpectFigure(control, "CpFluidHead", 344.104);
}

// The air-cooler engine takes 0 DEG F air as a temperature. The README air
// cooler (1.44E6 BTU/H, 220 -> 140 DEG F, U 74 the middle of 8...140) with
// air from 0 DEG F (exit 87, the default): ends 220 - 87 = 133 and 140 - 0
// = 140, LMTD 7 / ln(140 / 133) = 136.470; R 80 / 87, P 87 / 220, F 0.934256:
// 1.44E6 / (74 x 0.934256 x 136.470) = 152.626 SF. From 1 DEG F: ends 133
// and 139, LMTD 135.978, F 0.934559, 153.128 SF.
TEST(HeldRules, AirAt0DegFIsATemperatureToTheEngine) {
  const struct {
    double air_in;
    double lmtd;
    double area;
  } rows[] = {{0.0, 136.470, 152.626}, {1.0, 135.978, 153.128}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.air_in);
    const Sized sized = SizeEdited("air-cooler", [&](Json& d) {
      d["design_criteria"]["DHE AIR COOLER"]["Air Cooler Inlet Temperature"] =
          Quantity(row.air_in, "DEG F");
    });
    EXPECT_EQ(sized.status, 0) << sized.item.dump(1);
    ExpectFigure(sized, "LMTD (Uncorrected)", row.lmtd);
    ExpectFigure(sized, "CpBareTubeAreaFirstService", row.area);
  }
}

// A stream "DUTY" of 0 at one end gives no duty from the streams' duties:
// H1 3E6 with H2 0 leaves the duty to the streams' heat, 45 000 x 1 x 80 =
// 3.6E6 BTU/H, 3.6E6 / (115.385 x 0.910481 x 139.042) = 246.454 SF; H2 1E6
// gives |3E6| - |1E6| = 2E6 BTU/H, 136.919 SF.
TEST(HeldRules, AStreamDutyOf0IsNoDuty) {
  const struct {
    double exit_duty;
    double duty;
    double area;
  } rows[] = {{0.0, 3.6e6, 246.454}, {1e6, 2e6, 136.919}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.exit_duty);
    const Sized sized = SizeEdited("exchanger", [&](Json& d) {
      StreamSlots(d, "H1")["DUTY"] = Quantity(3e6, "BTU/H");
      StreamSlots(d, "H2")["DUTY"] = Quantity(row.exit_duty, "BTU/H");
    });
    EXPECT_EQ(sized.status, 0) << sized.item.dump(1);
    ExpectFigure(sized, "DUTY", row.duty);
    ExpectFigure(sized, "CpHeatTransferArea", row.area);
  }
}

// A block's "COLD AIR FLOW" of 0 names no air: the README exchanger's hot
// streams against the block's water (80 -> 160 DEG F) design as with the
// water alone: the README's terminals, 246.454 SF, against a water entry.
TEST(HeldRules, ABlockAirFlowOf0NamesNoAir) {
  const bool with_air[] = {true, false};
  for (const bool air : with_air) {
    SCOPED_TRACE(air ? "air flow 0 beside the water" : "water alone");
    const Sized sized = SizeEdited("exchanger", [&](Json& d) {
      Json slots = {{"Hot inlet stream", "H1"},
                    {"Hot exit stream", "H2"},
                    {"COLD WATER FLOW", Quantity(45000, "LB/H")},
                    {"COLD INLET TEMPERATURE", Quantity(80, "DEG F")},
                    {"COLD EXIT TEMPERATURE", Quantity(160, "DEG F")}};
      if (air) slots["COLD AIR FLOW"] = Quantity(0, "LB/H");
      d["blocks"]["B1"]["slots"] = slots;
    });
    EXPECT_EQ(sized.status, 0) << sized.item.dump(1);
    ExpectFigure(sized, "CpHeatTransferArea", 246.454);
    const Json& results = Field(sized, "results");
    ASSERT_TRUE(results.is_object() && results.contains("Utility") &&
                results["Utility"]["value"].is_string());
    EXPECT_EQ(results["Utility"]["value"].get<std::string>().rfind("Water", 0), 0u);
  }
}

// A tower criterion in PERCENT keeps its units: the README trayed column at
// 12 stages with "Tray Efficiency" {80, "PERCENT"} has 12 / 0.8 = 15 trays,
// (15 - 1) x 2 FEET = 28 FEET, as a plain 0.8 does; without it the
// column's own estimate, 0.616, gives 12 / 0.616 = 19.5, 20 trays, 38 FEET.
TEST(HeldRules, ATowerCriterionInPercentKeepsItsUnits) {
  const struct {
    const char* label;
    Json efficiency;
    double trays;
    double height;
  } rows[] = {{"80 PERCENT", Quantity(80, "PERCENT"), 15, 28.0},
              {"plain 0.8", Json(0.8), 15, 28.0},
              {"none", Json(), 20, 38.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const Sized sized = SizeEdited("tower-trayed", [&](Json& d) {
      d["blocks"]["B1"]["slots"]["Number of stages"] = 12;
      if (!row.efficiency.is_null())
        d["design_criteria"]["DTW TRAYED"]["Tray Efficiency"] = row.efficiency;
    });
    EXPECT_EQ(sized.status, 0) << sized.item.dump(1);
    EXPECT_EQ(Result(sized, "CpNumberTrays"), row.trays);
    EXPECT_EQ(Result(sized, "CpTangentTangentHeight"), row.height);
  }
}

// The air cooler's design-program results (ZEMOR, "TVXProgram" "FNCXPLUS")
// take "FIN EFFICIENCY" as a fraction: 1.5 is said and not used, 1 (the
// limit) is taken; the program's 500 SF stands either way.
TEST(HeldRules, ADesignProgramFinEfficiencyAbove1IsRefused) {
  const std::string refused =
      "Object \"B1\": \"FIN EFFICIENCY\" of 1.5 is no fraction between 0 and 1: it is not used.";
  const double efficiencies[] = {1.5, 1.0};
  for (const double efficiency : efficiencies) {
    SCOPED_TRACE(efficiency);
    const Sized sized = SizeEdited("air-cooler", [&](Json& d) {
      d["simulation"] = {{"simulator", 4}};
      d["databases"]["PROC"] = Json::object();
      Json& block = d["blocks"]["B1"]["slots"];
      block["TVXProgram"] = "FNCXPLUS";
      block["FIN EFFICIENCY"] = efficiency;
      block["bare tube area"] = Quantity(500, "SF");
    });
    EXPECT_EQ(sized.status, 0) << sized.item.dump(1);
    EXPECT_EQ(Result(sized, "CpBareTubeAreaFirstService"), 500.0);
    EXPECT_EQ(Lists(Field(sized, "warnings"), refused), efficiency > 1.0)
        << Field(sized, "warnings").dump(1);
    EXPECT_FALSE(ListsPart(Field(sized, "warnings"), "FIN EFFICIENCY") && efficiency <= 1.0);
  }
}

// Without C1's temperature an exchanger designs from a given duty, LMTD and
// F only where F is a fraction: F 1.2 is no "F given", and the item fails
// naming C1; F 1 (the limit) gives 3E6 / (115.385 x 1 x 120) = 216.667 SF
// and F 0.9 240.741 SF, each with the warning.
TEST(HeldRules, AGivenFAbove1IsNoFGivenWithoutATemperature) {
  const std::string missing =
      "Stream \"C1\" gives no usable \"TEMPERATURE\": the exchanger's duty, LMTD and F cannot "
      "be worked out without it. The item is not sized.";
  const std::string given =
      "Stream \"C1\" gives no usable \"TEMPERATURE\": the item is sized from the duty, LMTD and "
      "F (or UA) given, and no F or LMTD is worked out from the stream temperatures.";
  const struct {
    double f;
    int status;
    double area;  // NaN: none written
  } rows[] = {{1.2, 1, std::nan("")}, {1.0, 0, 216.667}, {0.9, 0, 240.741}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.f);
    const Sized sized = SizeEdited("exchanger", [&](Json& d) {
      StreamSlots(d, "C1").erase("TEMPERATURE");
      d["items"]["E-201"]["slots"] = {{"DUTY", Quantity(3e6, "BTU/H")},
                                      {"LMTD", Quantity(120, "DEG F")},
                                      {"TEMPERATURE CORRECTION FACTOR", row.f}};
    });
    EXPECT_EQ(sized.status, row.status) << sized.item.dump(1);
    if (std::isnan(row.area)) {
      EXPECT_TRUE(Lists(Field(sized, "errors"), missing)) << Field(sized, "errors").dump(1);
      EXPECT_TRUE(std::isnan(Result(sized, "CpHeatTransferArea")));
    } else {
      ExpectFigure(sized, "CpHeatTransferArea", row.area);
      EXPECT_TRUE(Lists(Field(sized, "warnings"), given)) << Field(sized, "warnings").dump(1);
    }
  }
}

// Either end of a side may lack its temperature when the duty, U, LMTD and
// F are given: 3E6 / (100 x 120 x 0.9) = 277.778 SF, sized with the warning
// naming the stream, and no side judged from a 0 DEG F that was never given.
TEST(HeldRules, AnyStreamEndWithoutATemperatureIsSizedFromTheFiguresGiven) {
  for (const char* stream : {"C1", "C2", "H1", "H2"}) {
    SCOPED_TRACE(stream);
    const Sized sized = SizeEdited("exchanger", [&](Json& d) {
      StreamSlots(d, stream).erase("TEMPERATURE");
      d["items"]["E-201"]["slots"] = {{"DUTY", Quantity(3e6, "BTU/H")},
                                      {"Overall U", Quantity(100, "BTU/H/SF/DEG F")},
                                      {"LMTD", Quantity(120, "DEG F")},
                                      {"TEMPERATURE CORRECTION FACTOR", 0.9}};
    });
    EXPECT_EQ(sized.status, 0) << Field(sized, "errors").dump(1);
    ExpectFigure(sized, "CpHeatTransferArea", 277.778);
    const std::string given = std::string("Stream \"") + stream +
                              "\" gives no usable \"TEMPERATURE\": the item is sized from the "
                              "duty, LMTD and F (or UA) given, and no F or LMTD is worked out "
                              "from the stream temperatures.";
    EXPECT_TRUE(Lists(Field(sized, "warnings"), given)) << Field(sized, "warnings").dump(1);
  }
}

// A two-diameter column with trays on top and packing below (the README
// column with its section of stages 10-20 listed as packing: 11 stages x
// 1.5 FEET = 16.5 FEET) says its beds take the default height, as a packed
// top does; "Packed Section Height" under "DTW TRAYED" silences it.
TEST(HeldRules, APackedBottomUnderTraysSaysTheDefaultBedHeight) {
  const std::string bed_default =
      "No \"Packed Section Height\" is given (component record, project item or design "
      "criteria): each packed bed is at most 1 ft tall.";
  const struct {
    const char* label;
    bool packed_top;
    bool bed_given;
    bool warned;
  } rows[] = {{"trays on top", false, false, true},
              {"packing on top", true, false, true},
              {"trays on top, bed height given", false, true, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const Sized sized = SizeEdited("tower-two-diameter", [&](Json& d) {
      const char* packed = row.packed_top ? "S1" : "S2";
      const char* trayed = row.packed_top ? "S2" : "S1";
      Json& block = d["blocks"]["B1"]["slots"];
      block["TRAY SIZING SECTIONS"] = Json::array({trayed});
      block["packing sizing sections"] = Json::array({packed});
      d["databases"]["PROC"][packed]["slots"].erase("Tray Spacing");
      if (row.bed_given)
        d["design_criteria"]["DTW TRAYED"]["Packed Section Height"] = Quantity(8, "FEET");
    });
    EXPECT_EQ(sized.status, 0) << sized.item.dump(1);
    EXPECT_EQ(Lists(Field(sized, "warnings"), bed_default), row.warned)
        << Field(sized, "warnings").dump(1);
    if (!row.packed_top) ExpectFigure(sized, "CpPackingHeightBottomSection", 16.5);
  }
}

// The README's second run: a saved pump whose streams change (S1 20 000
// LB/H, S2 220 PSIA) keeps the capacity and head it reads back, 200 CFH and
// 288.427 FEET, while its design pressure follows the exit: 220 - 14.696 =
// 205.304 PSIG, + 25 = 230.304 PSIG. Without those two results on the
// component record it sizes afresh: 20 000 / 50 = 400 CFH, (220 - 20) x 2.31
// / 0.800897 = 576.853 FEET.
TEST(HeldRules, SizingAgainKeepsResultsReadBackUntilTheyAreRemoved) {
  const std::string path = app_test::ScratchCopy(
      std::string(DIMENSOR_FIXTURES) + "/readme/pump.json", "first.json");
  ASSERT_FALSE(path.empty());
  ASSERT_EQ(app_test::RunArgs({"size", path}).status, 0);
  Json document = Json::parse(app_test::FileBytes(path));
  StreamSlots(document, "S1")["LIQUID MASS FLOW"] = Quantity(20000, "LB/H");
  StreamSlots(document, "S2")["PRESSURE"] = Quantity(220, "PSIA");
  const struct {
    const char* label;
    bool remove_results;
    double capacity, head;
  } rows[] = {{"results kept", false, 200.0, 288.427}, {"results removed", true, 400.0, 576.853}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    Json changed = document;
    if (row.remove_results) {
      Json& record = changed["databases"]["P101COMP"]["P-101"]["slots"];
      record.erase("CpLiquidFlowrate");
      record.erase("CpFluidHead");
    }
    { std::ofstream(path, std::ios::trunc) << changed.dump(2); }
    const app_test::CommandRun run = app_test::RunArgs({"size", path, "--json"});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    Sized sized;
    sized.status = run.status;
    sized.item = Json::parse(run.out)["items"][0];
    ExpectFigure(sized, "CpLiquidFlowrate", row.capacity);
    ExpectFigure(sized, "CpFluidHead", row.head);
    ExpectFigure(sized, "CpDesignGaugePressure", 230.304);
  }
  app_test::RemoveScratch(path);
}
