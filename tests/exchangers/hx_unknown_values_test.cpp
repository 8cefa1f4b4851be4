// Exchangers sized as a user would when a value is missing, refused or a
// text: the simulator's own utility without its temperatures, a stream end
// without its liquid flow, a utility entry's design values no fluid can
// have, a text in a number slot, and a side the property database gives no
// film resistance for. English and metric, three runs in a row.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../app/app_test_support.h"
#include "hx_user_test_support.h"
#include "tests/support/doc_json.h"

namespace {

using nlohmann::json;
using namespace hx_user_test;
using doc_json::StreamSlots;

json Document(const std::string& path, const char* unit_set) {
  json doc = json::parse(app_test::FileBytes(path));
  if (std::string(unit_set) == "metric") Metric(doc);
  return doc;
}

const std::string kPlant = std::string(DIMENSOR_FIXTURES) + "/exchangers/ex2_plant.json";
const std::string kBlockAirPorts =
    std::string(DIMENSOR_FIXTURES) + "/settle/air_cooler_block_air_ports.json";
const std::string kExamplePlant = std::string(DIMENSOR_EXAMPLES) + "/exchanger-plant.json";

// Where an item's results and messages are read.
struct Item {
  const char* db;
  const char* record;
  const char* tag;
  const char* area_slot;
};
constexpr Item kE201 = {"E201COMP", "E-201", "E-201", "CpHeatTransferArea"};
constexpr Item kE202 = {"E202COMP", "E-202", "E-202", "CpHeatTransferArea"};
constexpr Item kE203 = {"E203COMP", "E-203", "E-203", "CpBareTubeAreaFirstService"};
constexpr Item kE204 = {"E204COMP", "E-204", "E-204", "CpHeatTransferArea"};
constexpr Item kE301 = {"E301COMP", "E-301", "E-301", "CpHeatTransferArea"};
constexpr Item kE302 = {"E302COMP", "E-302", "E-302", "CpHeatTransferArea"};
constexpr Item kE302Air = {"E302COMP", "E-302", "E-302", "CpBareTubeAreaFirstService"};

// One item of `doc` sized three times: the first run's status, area (SF, -1
// when none), LMTD (DEG F, -1 when none), duty (BTU/H), messages and the
// saved document. Runs 2 and 3 save the same bytes and end as run 1 did.
struct Outcome {
  int status = -1;
  double area_sf = -1.0;
  double lmtd_f = -1.0;
  double duty = 0.0;
  std::string warnings;
  std::string errors;
  json saved;
};

Outcome Size(const json& doc, const Item& item, bool three_runs = true) {
  const std::string path = Scratch(doc, "unknown.json");
  Outcome outcome;
  const Runs runs = three_runs ? SizeThreeTimes(path, item.db) : Runs{};
  if (three_runs) {
    EXPECT_EQ(runs.status[1], runs.status[0]);
    EXPECT_EQ(runs.status[2], runs.status[0]);
    EXPECT_EQ(runs.bytes[2], runs.bytes[1]) << "run 3 changed what run 2 saved";
  } else {
    app_test::RunArgs({"size", path, "--item", item.db});
  }
  // Run 1 again on a fresh copy, for its figures and messages.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << doc.dump(1);
  outcome.status = app_test::RunArgs({"size", path, "--item", item.db}).status;
  app_test::SavedDocument saved(path);
  EXPECT_TRUE(saved.Loaded());
  outcome.area_sf = saved.Number(item.db, item.record, item.area_slot, "SF").value_or(-1.0);
  // A mean difference: in a metric project DEG C of difference, 1.8 DEG F each.
  const bool metric = doc["project"].value("unit_set", "") == "metric";
  outcome.lmtd_f =
      metric ? saved.Number(item.db, item.record, "LMTD (Uncorrected)", "DEG C").value_or(-1.0) * 1.8
             : saved.Number(item.db, item.record, "LMTD (Uncorrected)", "DEG F").value_or(-1.0);
  outcome.duty = saved.Number(item.db, item.record, "DUTY", "BTU/H").value_or(0.0);
  outcome.warnings = saved.ItemSlot(item.tag, "Sizing Warning(s)").value_or("");
  outcome.errors = saved.ItemSlot(item.tag, "Sizing Error(s)").value_or("");
  outcome.saved = json::parse(app_test::FileBytes(path));
  app_test::RemoveScratch(path);
  return outcome;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

void ExpectSame(double value, double reference) {
  EXPECT_NEAR(value, reference, 1e-9 * std::fabs(reference));
}

json& Block(json& doc, const char* block) { return doc["blocks"][block]["slots"]; }
json& Entry(json& doc, const char* entry) { return doc["databases"]["UTILITY"][entry]["slots"]; }

}  // namespace

// The air cooler E-302 (A-IN 220 -> A-OUT 140 DEG F) on the block's own air
// 80 -> 120 DEG F: ends 100 and 60, LMTD 40 / ln(100 / 60) = 78.3046 DEG F.
TEST(HxUnknownValues, AirOfTheBlockStands) {
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    const Outcome control = Size(Document(kPlant, unit_set), kE302Air, false);
    EXPECT_EQ(control.status, 0);
    EXPECT_NEAR(control.lmtd_f, 40.0 / std::log(100.0 / 60.0), 1e-4);
    EXPECT_FALSE(Has(control.warnings, "gives no usable")) << control.warnings;
  }
}

// The simulator's air, water or steam has no stand-in for its temperature:
// the block's flow was worked out for its own temperatures, so neither the
// air cooler's own air nor 0 DEG F stands in. The item fails naming the
// block and the slot, writes nothing and adds no utility entry. Control:
// E-302 made a "FIXED T S" cooler on the block's
// water 80 -> 120 DEG F. Duty 30,000 x 0.6 x (220 - 140) = 1.44E6 BTU/H; R =
// 80 / 40 = 2, P = 40 / 140 = 0.285714, one-shell F 0.904527; LMTD 78.3046;
// U = 1 / (1 / (500 x 0.75) + 0.001 + 0.125 / 12 / 26) = 245.863 (water
// film 0.002 referred to the outside, its fouling, the CS wall; the oil has
// no film resistance); area 1.44E6 / (245.863 x 0.904527 x 78.3046) x 1.15
// (the criteria's overdesign) = 95.0952 SF.
TEST(HxUnknownValues, WaterOrSteamWithoutATemperatureFailsNamingIt) {
  auto water = [](json& doc) {
    doc["databases"]["E302COMP"]["equipment information"]["slots"]["item type code"] = "FIXED T S";
    doc["items"]["E-302"]["model"] = "DHE FIXED T S";
    json& block = Block(doc, "B-E302");
    block.erase("COLD AIR FLOW");
    block["COLD WATER FLOW"] = Value(30000, "LB/H");
  };
  const struct {
    const char* name;
    Item item;
    const char* block;
    const char* slot;
    std::function<void(json&)> edit;
  } cases[] = {
      {"air without inlet", kE302Air, "B-E302", "COLD INLET TEMPERATURE",
       [](json& b) { b.erase("COLD INLET TEMPERATURE"); }},
      {"air without exit", kE302Air, "B-E302", "COLD EXIT TEMPERATURE",
       [](json& b) { b.erase("COLD EXIT TEMPERATURE"); }},
      {"air inlet below absolute zero", kE302Air, "B-E302", "COLD INLET TEMPERATURE",
       [](json& b) { b["COLD INLET TEMPERATURE"] = Value(-1000, "DEG F"); }},
      {"air inlet a text", kE302Air, "B-E302", "COLD INLET TEMPERATURE",
       [](json& b) { b["COLD INLET TEMPERATURE"] = "warm"; }},
      {"water without inlet", kE302, "B-E302", "COLD INLET TEMPERATURE",
       [](json& b) { b.erase("COLD INLET TEMPERATURE"); }},
      {"water without exit", kE302, "B-E302", "COLD EXIT TEMPERATURE",
       [](json& b) { b.erase("COLD EXIT TEMPERATURE"); }},
      {"water exit below absolute zero", kE302, "B-E302", "COLD EXIT TEMPERATURE",
       [](json& b) { b["COLD EXIT TEMPERATURE"] = Value(-500, "DEG F"); }},
      {"steam without its temperature", kE301, "B-E301", "STEAM TEMP",
       [](json& b) { b.erase("STEAM TEMP"); }},
      {"steam below absolute zero", kE301, "B-E301", "STEAM TEMP",
       [](json& b) { b["STEAM TEMP"] = Value(-280, "DEG C"); }},
      // Steam is named by its pressure as well: without one an entry "Steam
      // -0.000000 PSI ..." would be made, refused on the next run and made
      // again under a new name on every run.
      {"steam without its pressure", kE301, "B-E301", "STEAM PRESSURE",
       [](json& b) { b.erase("STEAM PRESSURE"); }},
      {"steam at 0 PSIA", kE301, "B-E301", "STEAM PRESSURE",
       [](json& b) { b["STEAM PRESSURE"] = Value(0, "PSIA"); }},
      {"steam at -5 PSIA", kE301, "B-E301", "STEAM PRESSURE",
       [](json& b) { b["STEAM PRESSURE"] = Value(-5, "PSIA"); }},
      {"steam pressure a word", kE301, "B-E301", "STEAM PRESSURE",
       [](json& b) { b["STEAM PRESSURE"] = "high"; }},
  };
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      json doc = Document(kPlant, unit_set);
      if (std::string(c.item.area_slot) == kE302.area_slot && std::string(c.item.db) == kE302.db)
        water(doc);
      c.edit(Block(doc, c.block));
      const Outcome sized = Size(doc, c.item);
      EXPECT_EQ(sized.status, 1);
      EXPECT_TRUE(Has(sized.errors, std::string("Simulator block \"") + c.block +
                                        "\" gives no usable \"" + c.slot + "\""))
          << sized.errors;
      EXPECT_EQ(sized.saved["databases"][c.item.db][c.item.record],
                doc["databases"][c.item.db][c.item.record]);
      EXPECT_EQ(sized.saved["databases"]["UTILITY"], doc["databases"]["UTILITY"]);
      EXPECT_EQ(sized.saved["streams"], doc["streams"]);
    }
    // Neither steam value: both are named, so one run tells the whole cause.
    json doc = Document(kPlant, unit_set);
    Block(doc, "B-E301").erase("STEAM PRESSURE");
    Block(doc, "B-E301").erase("STEAM TEMP");
    const Outcome neither = Size(doc, kE301);
    EXPECT_EQ(neither.status, 1);
    for (const char* slot : {"STEAM PRESSURE", "STEAM TEMP"})
      EXPECT_TRUE(Has(neither.errors, std::string("Simulator block \"B-E301\" gives no usable \"") +
                                          slot + "\": the steam's"))
          << neither.errors;
    doc = Document(kPlant, unit_set);
    water(doc);
    const Outcome control = Size(doc, kE302);
    EXPECT_EQ(control.status, 0);
    EXPECT_NEAR(control.area_sf, 95.0952, 1e-3);
  }
}

// What a run works out and writes (the duty, U, UA, the areas) is what the
// next run reads back to the last digit, in a metric project too: run 2
// writes every one of them as run 1 did. E-302 as the water cooler above:
// UA = 1.44E6 / (0.904527 x 78.3046) = 20330.8 BTU/H/DEG F.
TEST(HxUnknownValues, WorkedOutResultsReadBackToTheLastDigit) {
  const char* const kSlots[] = {"DUTY", "Overall U", "UA", "CpHeatTransferArea",
                                "Required surface area (with overdesign)", "RAW SURFACE AREA"};
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    json doc = Document(kPlant, unit_set);
    doc["databases"]["E302COMP"]["equipment information"]["slots"]["item type code"] = "FIXED T S";
    doc["items"]["E-302"]["model"] = "DHE FIXED T S";
    json& block = Block(doc, "B-E302");
    block.erase("COLD AIR FLOW");
    block["COLD WATER FLOW"] = Value(30000, "LB/H");
    const std::string path = Scratch(doc, "last_digit.json");
    json saved[2];
    for (json& run : saved) {
      EXPECT_EQ(app_test::RunArgs({"size", path, "--item", kE302.db}).status, 0);
      run = json::parse(app_test::FileBytes(path))["databases"][kE302.db][kE302.record]["slots"];
    }
    for (const char* slot : kSlots) {
      SCOPED_TRACE(slot);
      ASSERT_TRUE(saved[0].contains(slot));
      EXPECT_EQ(saved[1][slot], saved[0][slot]);
    }
    app_test::SavedDocument read(path);
    EXPECT_NEAR(read.Number(kE302.db, kE302.record, "UA", "BTU/H/DEG F").value_or(-1.0), 20330.8,
                0.2);
    app_test::RemoveScratch(path);
  }
}

// An end whose flows tell no phase (none given, or a total alone) takes the
// other end's, decides no phase change, and is named. The
// README exchanger stays sensible: duty 45,000 x 1 x (160 - 80) = 3.6E6
// BTU/H; U = 1 / (0.006 + 0.002 / 0.75) = 115.385; LMTD 40 / ln(160 / 120)
// = 139.043; R 1.5, P 1/3, F 0.910481; area 3.6E6 / (115.385 x 0.910481 x
// 139.043) = 246.454 SF. The example plant's coolers and the fired heater
// size as with the liquid flow given (the heater's 50,000 LB/H liquid at 50
// PCF: 1,000 CFH = 124.675 GPM). Control: C2 all vapour (45,000 vapour, 0
// liquid) stays a boiler, its latent heat on top of the 3.6E6 (water's is
// above 900 BTU/LB at any of these temperatures).
TEST(HxUnknownValues, AnEndWithoutItsLiquidFlowReadsItsTotal) {
  const struct {
    const char* name;
    const char* stream;
    std::function<void(json&)> edit;
    bool named;
  } readme[] = {
      {"C2 gives no flow", "C2", [](json& s) { s.erase("LIQUID MASS FLOW"); }, true},
      {"C2 gives its total",
       "C2", [](json& s) { s.erase("LIQUID MASS FLOW"); s["TOTAL MASS FLOW"] = Value(45000, "LB/H"); },
       true},
      {"C1 negative liquid", "C1",
       [](json& s) { s["LIQUID MASS FLOW"] = Value(-45000, "LB/H"); }, false},
  };
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    for (const auto& c : readme) {
      SCOPED_TRACE(c.name);
      json doc = SampleIn("exchanger", unit_set);
      c.edit(StreamSlots(doc, c.stream));
      const Outcome sized = Size(doc, kE201);
      EXPECT_EQ(sized.status, 0);
      EXPECT_NEAR(sized.duty, 3.6e6, 1e-3);
      EXPECT_NEAR(sized.area_sf, 246.454, 1e-3);
      EXPECT_EQ(Has(sized.warnings, "Stream \"C2\" gives no \"LIQUID MASS FLOW\""), c.named)
          << sized.warnings;
    }
    json boiler = SampleIn("exchanger", unit_set);
    StreamSlots(boiler, "C2")["LIQUID MASS FLOW"] = Value(0, "LB/H");
    StreamSlots(boiler, "C2")["VAPOR MASS FLOW"] = Value(45000, "LB/H");
    EXPECT_GT(Size(boiler, kE201, false).duty, 3.6e6 + 45000 * 900.0);

    const struct {
      const char* stream;
      Item item;
    } plant[] = {{"A-OUT", kE203}, {"P-OUT", kE202}};
    for (const auto& c : plant) {
      SCOPED_TRACE(c.stream);
      const Outcome reference = Size(Document(kExamplePlant, unit_set), c.item, false);
      json doc = Document(kExamplePlant, unit_set);
      StreamSlots(doc, c.stream).erase("LIQUID MASS FLOW");
      const Outcome sized = Size(doc, c.item);
      EXPECT_EQ(sized.status, 0);
      ExpectSame(sized.area_sf, reference.area_sf);
    }

    json heater = SampleIn("fired-heater", unit_set);
    StreamSlots(heater, "CRUDE").erase("LIQUID MASS FLOW");
    const std::string path = Scratch(heater, "heater.json");
    const Runs runs = SizeThreeTimes(path, "H101COMP");
    EXPECT_EQ(runs.status[0], 0);
    EXPECT_EQ(runs.bytes[2], runs.bytes[1]);
    app_test::SavedDocument saved(path);
    EXPECT_NEAR(saved.Number("H101COMP", "H-101", "CpStandardGasFlowrate", "GPM").value_or(-1),
                1000.0 * 7.48052 / 60.0, 1e-3);
    app_test::RemoveScratch(path);
  }
}

// One phase rule for every spelling of a stream end's flows. The README
// exchanger's C2 (the cold exit): a total and one phase flow give the other
// by difference, so "TOTAL 45 000, VAPOR 20 000" and "TOTAL 45 000, LIQUID
// 25 000" both read as the full spelling: 20 000 of the water boils, 45 000
// x 1 x 80 + 20 000 x 970.3 latent BTU/LB = 23 006 000 BTU/H, 1090.371 SF
// (101.299 M2; the latent heat on the whole 45 000 gave 2240.06 SF). An end
// whose flows tell no phase (a total of 0, a total that is all solids, a
// liquid of 0 alone) takes C1's liquid and stays sensible: 3.6E6 BTU/H,
// 246.454 SF, the end named. A side without a total flows by the sum of its
// phase flows (C1 45 000 of liquid alone). The example plant's E-202: 6000 x
// 0.55 x (180 - 110) = 231 000 BTU/H, 61.0605 SF, whether P-OUT gives no
// flow (named) or P-IN its liquid alone; the steam heater of ex2_plant with
// W2 at a total of 0: 20 000 x 1 x (150 - 95) = 1.1E6 BTU/H, 27.4285 SF.
TEST(HxUnknownValues, EveryReaderTakesAnEndsPhasesByOneRule) {
  const auto c2 = [](std::function<void(json&)> flows) {
    return [flows](json& doc) {
      json& s = StreamSlots(doc, "C2");
      s.erase("LIQUID MASS FLOW");
      flows(s);
    };
  };
  const struct {
    const char* name;
    std::string path;  // empty: the README exchanger
    Item item;
    std::function<void(json&)> edit;
    double duty;
    double area_sf;
    const char* named;  // the stream said to take the other end's phase
  } cases[] = {
      {"C2 total 0", "", kE201, c2([](json& s) { s["TOTAL MASS FLOW"] = Value(0, "LB/H"); }),
       3.6e6, 246.454, "C2"},
      {"C2 all solids", "", kE201, c2([](json& s) {
         s["TOTAL MASS FLOW"] = Value(45000, "LB/H");
         s["SOLID MASS FLOW"] = Value(45000, "LB/H");
       }),
       3.6e6, 246.454, "C2"},
      {"C2 liquid 0 alone", "", kE201,
       c2([](json& s) { s["LIQUID MASS FLOW"] = Value(0, "LB/H"); }), 3.6e6, 246.454, "C2"},
      {"C2 total and vapour", "", kE201, c2([](json& s) {
         s["TOTAL MASS FLOW"] = Value(45000, "LB/H");
         s["VAPOR MASS FLOW"] = Value(20000, "LB/H");
       }),
       23006000.0, 1090.371, nullptr},
      {"C2 total and liquid", "", kE201, c2([](json& s) {
         s["TOTAL MASS FLOW"] = Value(45000, "LB/H");
         s["LIQUID MASS FLOW"] = Value(25000, "LB/H");
       }),
       23006000.0, 1090.371, nullptr},
      {"C2 all three", "", kE201, c2([](json& s) {
         s["TOTAL MASS FLOW"] = Value(45000, "LB/H");
         s["LIQUID MASS FLOW"] = Value(25000, "LB/H");
         s["VAPOR MASS FLOW"] = Value(20000, "LB/H");
       }),
       23006000.0, 1090.371, nullptr},
      {"C1 liquid alone", "", kE201, [](json& doc) { StreamSlots(doc, "C1").erase("TOTAL MASS FLOW"); },
       3.6e6, 246.454, nullptr},
      {"P-OUT without flows", kExamplePlant, kE202,
       [](json& doc) {
         StreamSlots(doc, "P-OUT").erase("TOTAL MASS FLOW");
         StreamSlots(doc, "P-OUT").erase("LIQUID MASS FLOW");
       },
       231000.0, 61.0605, "P-OUT"},
      {"P-IN liquid alone", kExamplePlant, kE202,
       [](json& doc) { StreamSlots(doc, "P-IN").erase("TOTAL MASS FLOW"); }, 231000.0, 61.0605,
       nullptr},
      {"P-OUT liquid alone", kExamplePlant, kE202,
       [](json& doc) { StreamSlots(doc, "P-OUT").erase("TOTAL MASS FLOW"); }, 231000.0, 61.0605,
       nullptr},
      {"W2 total 0", kPlant, kE301,
       [](json& doc) {
         StreamSlots(doc, "W2").erase("LIQUID MASS FLOW");
         StreamSlots(doc, "W2")["TOTAL MASS FLOW"] = Value(0, "LB/H");
       },
       1.1e6, 27.4285, "W2"},
  };
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      json doc = c.path.empty() ? SampleIn("exchanger", unit_set) : Document(c.path, unit_set);
      c.edit(doc);
      const Outcome sized = Size(doc, c.item);
      EXPECT_EQ(sized.status, 0) << sized.errors;
      EXPECT_NEAR(sized.duty, c.duty, 1e-6 * c.duty);
      // The two-phase area is known to its six figures, 2240.06.
      EXPECT_NEAR(sized.area_sf, c.area_sf, c.area_sf > 1000.0 ? 5e-3 : 1e-3);
      const std::string taken = "gives no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\" above 0: "
                                "it is taken in the phase of the other end";
      EXPECT_EQ(Has(sized.warnings, taken), c.named != nullptr) << sized.warnings;
      if (c.named != nullptr) {
        EXPECT_TRUE(Has(sized.warnings, std::string("Stream \"") + c.named + "\" " + taken))
            << sized.warnings;
      }
    }
  }
}

// A vapour flow above the total is said, and the liquid the total leaves
// (45 000 - 50 000 < 0) is said and taken as 0: C2 is all vapour.
TEST(HxUnknownValues, AVapourFlowAboveTheTotalIsSaid) {
  json doc = SampleIn("exchanger", "english");
  json& s = StreamSlots(doc, "C2");
  s.erase("LIQUID MASS FLOW");
  s["TOTAL MASS FLOW"] = Value(45000, "LB/H");
  s["VAPOR MASS FLOW"] = Value(50000, "LB/H");
  const Outcome sized = Size(doc, kE201);
  EXPECT_EQ(sized.status, 0);
  EXPECT_TRUE(Has(sized.warnings,
                  "Stream \"C2\" gives a \"VAPOR MASS FLOW\" (50000 LB/H) above its \"TOTAL MASS "
                  "FLOW\" (45000 LB/H)."))
      << sized.warnings;
  EXPECT_TRUE(Has(sized.warnings, "its \"LIQUID MASS FLOW\" worked out as the total less them is "
                                  "below 0 (-5000 LB/H) and is taken as 0."))
      << sized.warnings;
}

// The fired heater's feed given as a total alone takes its exit's phase: a
// reformer feed of 10 000 LB/H at 0.5 PCF whose exit gives 10 000 LB/H of
// vapour is a gas, 10 000 / 0.5 / 60 = 333.333 CFM (566.337 M3/H), the feed
// named; without the exit's vapour neither end tells and the total is read
// as liquid, as before, both streams named.
TEST(HxUnknownValues, AHeaterFeedGivenAsATotalTakesItsExitsPhase) {
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    for (const bool exit_vapour : {true, false}) {
      SCOPED_TRACE(exit_vapour ? "exit gives vapour" : "exit gives nothing");
      json heater = SampleIn("fired-heater", unit_set);
      StreamSlots(heater, "CRUDE") = {{"TOTAL MASS FLOW", Value(10000, "LB/H")},
                                 {"TOTAL MASS DENSITY", Value(0.5, "PCF")},
                                 {"PRESSURE", Value(100, "PSIA")},
                                 {"TEMPERATURE", Value(300, "DEG F")}};
      if (exit_vapour) StreamSlots(heater, "HOT-CRUDE")["VAPOR MASS FLOW"] = Value(10000, "LB/H");
      const std::string path = Scratch(heater, "feed.json");
      const Runs runs = SizeThreeTimes(path, "H101COMP");
      EXPECT_EQ(runs.status[0], 0);
      EXPECT_EQ(runs.bytes[2], runs.bytes[1]);
      app_test::SavedDocument saved(path);
      EXPECT_EQ(saved.Slot("H101COMP", "H-101", "CpProcessType").value_or(""),
                exit_vapour ? "GAS" : "LIQ");
      if (exit_vapour) {
        EXPECT_NEAR(saved.Number("H101COMP", "H-101", "CpStandardGasFlowrate", "CFM").value_or(-1),
                    10000.0 / 0.5 / 60.0, 1e-3);
        EXPECT_TRUE(Has(runs.out[0], "Stream \"CRUDE\" gives no \"LIQUID MASS FLOW\" or \"VAPOR "
                                     "MASS FLOW\" above 0: it is taken in the phase of the other "
                                     "end, \"HOT-CRUDE\""))
            << runs.out[0];
      } else {
        // 20 000 CFH of liquid: 20 000 x 7.48052 / 60 = 2493.51 GPM.
        EXPECT_NEAR(saved.Number("H101COMP", "H-101", "CpStandardGasFlowrate", "GPM").value_or(-1),
                    20000.0 * 7.48052 / 60.0, 1e-2);
        EXPECT_TRUE(Has(runs.out[0], "Streams \"CRUDE\" and \"HOT-CRUDE\" give no"))
            << runs.out[0];
      }
      app_test::RemoveScratch(path);
    }
  }
}

// An exchanger whose duty cannot be had, or a utility entry passed over,
// names the stream or entry and the slot beside the error that names none.
TEST(HxUnknownValues, WhatGivesNoDutyOrPassesAnEntryOverIsNamed) {
  // README samples by name, other documents by path.
  const std::string readme_utility = "exchanger-utility";
  const std::string readme_air = "air-cooler";
  const struct {
    const char* name;
    std::string path;
    Item item;
    std::function<void(json&)> edit;
    int status;
    const char* error;  // kept as it was
    const char* named;
  } cases[] = {
      {"air cooler without its inlet flow", readme_air, kE203,
       [](json& doc) { StreamSlots(doc, "A-IN").erase("TOTAL MASS FLOW"); }, 1,
       "Air cooler duty is not given.",
       "No duty from stream \"A-IN\": it gives no mass flow above 0 (\"TOTAL MASS FLOW\", or "
       "the sum of its \"LIQUID MASS FLOW\", \"VAPOR MASS FLOW\" and \"SOLID MASS FLOW\")."},
      {"air cooler without its exit flow", readme_air, kE203,
       [](json& doc) { StreamSlots(doc, "A-OUT").erase("TOTAL MASS FLOW"); }, 1,
       "Air cooler duty is not given.",
       "No duty from stream \"A-IN\": its exit \"A-OUT\" gives no \"TOTAL MASS FLOW\" and no "
       "phase flow"},
      {"air cooler without a heat capacity", readme_air, kE203,
       [](json& doc) { StreamSlots(doc, "A-IN").erase("LIQUID SPECIFIC HEAT CAPACITY"); }, 1,
       "Air cooler duty is not given.",
       "No duty from stream \"A-IN\": neither it nor \"A-OUT\" gives \"LIQUID SPECIFIC HEAT "
       "CAPACITY\", and it gives no \"PRIMARY FLUID COMPONENT\" to look one up in the property "
       "database."},
      {"cooler without a heat capacity", readme_utility, kE202,
       [](json& doc) { StreamSlots(doc, "P-IN").erase("LIQUID SPECIFIC HEAT CAPACITY"); }, 1,
       "Duty cannot be obtained. Please check input.",
       "No duty from stream \"P-IN\": neither it nor \"P-OUT\" gives \"LIQUID SPECIFIC HEAT "
       "CAPACITY\", and the property database gives none for its \"PRIMARY FLUID COMPONENT\" "
       "(\"Light Hydrocarbon Liquid\")."},
      {"exchanger with a total of 0", "", kE201,
       [](json& doc) { StreamSlots(doc, "C1")["TOTAL MASS FLOW"] = Value(0, "LB/H"); }, 1,
       "Duty cannot be obtained. Please check input.",
       "No duty from stream \"C1\": it gives no mass flow above 0"},
      // An entry that may serve and whose temperatures are not known whole
      // might be the best one: no other is chosen in its place, the only
      // one or one of two.
      {"the only entry without its inlet", readme_utility, kE202,
       [](json& doc) { Entry(doc, "CW").erase("Inlet temperature"); }, 1,
       "Utility CW gives no usable \"Inlet temperature\": whether it is the best utility "
       "cannot be told, so no utility is chosen. Give the entry its \"Inlet temperature\", or "
       "set its \"Enabled\" to \"No\".",
       nullptr},
      {"one entry of two without its exit", kExamplePlant, kE202,
       [](json& doc) { Entry(doc, "CW1").erase("Exit temperature"); }, 1,
       "Utility CW1 gives no usable \"Exit temperature\": whether it is the best utility "
       "cannot be told",
       nullptr},
      {"one entry of two below absolute zero", kExamplePlant, kE202,
       [](json& doc) { Entry(doc, "CW1")["Inlet temperature"] = -1000; }, 1,
       "Utility CW1 gives no usable \"Inlet temperature\": whether it is the best utility "
       "cannot be told",
       "\"CW1\": \"Inlet temperature\" of -1000 "},
  };
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      json doc = c.path.empty()              ? SampleIn("exchanger", unit_set)
                 : c.path.front() != '/' ? SampleIn(c.path, unit_set)
                                         : Document(c.path, unit_set);
      c.edit(doc);
      const Outcome sized = Size(doc, c.item);
      EXPECT_EQ(sized.status, c.status) << sized.errors;
      if (c.error != nullptr) {
        EXPECT_TRUE(Has(sized.errors, c.error)) << sized.errors;
      }
      if (c.named != nullptr) {
        EXPECT_TRUE(Has(sized.warnings, c.named)) << sized.warnings;
      }
      if (c.status != 0) {
        EXPECT_LT(sized.area_sf, 0.0);
      }
    }
  }
}

// A utility entry's design value no fluid can have is said and not used;
// the entry still serves by its inlet, exit and pressure, and every figure
// is the document's own. Its design pressure is a rating, by the rule of
// every kept or stored design pressure: down to full vacuum (-15 PSIG) it is
// taken, -14.696 PSIG (0 PSIA) and -14.6 PSIG included; below it (-20 PSIG,
// a plain -5 in the entry's absolute units) it is said.
TEST(HxUnknownValues, AnEntrysDesignValueNoFluidHasIsSaidAndTheEntryServes) {
  const struct {
    const char* name;
    const char* slot;
    json value;
    bool refused;
  } values[] = {
      {"design temperature below absolute zero", "Design Temperature", -1000, true},
      {"design pressure -5", "Design Pressure", -5, true},
      {"design pressure -20 PSIG", "Design Pressure", Value(-20, "PSIG"), true},
      {"design pressure at 0 absolute", "Design Pressure", Value(-14.696, "PSIG"), false},
      {"design pressure at full vacuum", "Design Pressure", Value(-15, "PSIG"), false},
      {"design pressure past full vacuum", "Design Pressure", Value(-15.01, "PSIG"), true},
      {"vacuum rating above 0 absolute", "Design Pressure", Value(-14.6, "PSIG"), false},
  };
  const struct {
    const char* name;
    std::function<json(const char*)> doc;
    const char* entry;
    Item item;
  } docs[] = {
      {"README utility exchanger", [](const char* u) { return SampleIn("exchanger-utility", u); },
       "CW", kE202},
      {"example plant", [](const char* u) { return Document(kExamplePlant, u); }, "CW1", kE202},
      {"README side heater", [](const char* u) { return SampleIn("side-heater", u); }, "LPS",
       kE204},
  };
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    for (const auto& d : docs) {
      SCOPED_TRACE(d.name);
      const Outcome reference = Size(d.doc(unit_set), d.item, false);
      ASSERT_EQ(reference.status, 0);
      for (const auto& v : values) {
        SCOPED_TRACE(v.name);
        json doc = d.doc(unit_set);
        Entry(doc, d.entry)[v.slot] = v.value;
        const Outcome sized = Size(doc, d.item);
        EXPECT_EQ(sized.status, 0) << sized.errors;
        ExpectSame(sized.area_sf, reference.area_sf);
        EXPECT_EQ(Has(sized.warnings, std::string("Object \"") + d.entry + "\": \"" + v.slot + "\""),
                  v.refused)
            << sized.warnings;
      }
    }
  }
}

// A text in one of the exchanger's number slots is said, naming the object,
// the slot and the text, and the figures are those without it (the README
// exchanger's 246.454 SF). The side heater's "LMTD" is its only temperature
// difference: a text there fails it, the error naming the text.
TEST(HxUnknownValues, ATextInANumberSlotIsSaid) {
  const char* item_slots[] = {"Overall U",
                              "DUTY",
                              "LMTD",
                              "UA",
                              "TEMPERATURE CORRECTION FACTOR",
                              "Heat Exchanger Area Minimum Overdesign Factor",
                              "CpNumberShells",
                              "CpHeatTransferArea",
                              "RAW SURFACE AREA",
                              "Required surface area (with overdesign)"};
  const char* record_slots[] = {"DUTY", "CpNumberShells", "CpHeatTransferArea"};
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    for (const bool on_record : {false, true}) {
      for (const char* slot : on_record ? std::vector<const char*>(std::begin(record_slots),
                                                                   std::end(record_slots))
                                        : std::vector<const char*>(std::begin(item_slots),
                                                                   std::end(item_slots))) {
        SCOPED_TRACE(testing::Message() << (on_record ? "record " : "item ") << slot);
        json doc = SampleIn("exchanger", unit_set);
        (on_record ? Record(doc, "E201COMP", "E-201") : ProjectItem(doc, "E-201"))[slot] = "high";
        const Outcome sized = Size(doc, kE201, false);
        EXPECT_EQ(sized.status, 0);
        EXPECT_NEAR(sized.area_sf, 246.454, 1e-3);
        EXPECT_TRUE(Has(sized.warnings, std::string("\"") + slot + "\" holds the text \"high\""))
            << sized.warnings;
      }
    }
    json side = SampleIn("side-heater", unit_set);
    ProjectItem(side, "E-204")["LMTD"] = "big";
    const Outcome failed = Size(side, kE204);
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(Has(failed.errors, "\"LMTD\" holds \"big\"")) << failed.errors;
    EXPECT_EQ(Size(SampleIn("side-heater", unit_set), kE204, false).status, 0);
  }
}

// A side the property database gives no film resistance for is said: the
// README utility exchanger without the oil's film has U from the water side
// alone, 500 x 0.75 = 375 (no wall conductivity, no fouling), where the
// README's U is 1 / (0.006 + 1 / 375) = 115.385; duty, F and LMTD are the
// same, so the area falls by 115.385 / 375.
TEST(HxUnknownValues, ASideWithoutAFilmResistanceIsSaid) {
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    const Outcome reference = Size(SampleIn("exchanger-utility", unit_set), kE202, false);
    EXPECT_FALSE(Has(reference.warnings, "gives no film resistance")) << reference.warnings;
    json doc = SampleIn("exchanger-utility", unit_set);
    doc["system_databases"]["C:\\KVP\\SYSTEM\\zedivi"].erase("Light Hydrocarbon Liquid");
    const Outcome sized = Size(doc, kE202);
    EXPECT_EQ(sized.status, 0);
    EXPECT_NEAR(sized.area_sf * 375.0, reference.area_sf / (0.006 + 1.0 / 375.0), 1e-6);
    EXPECT_TRUE(Has(sized.warnings,
                    "gives no film resistance for the shell side's fluid \"Light Hydrocarbon "
                    "Liquid\""))
        << sized.warnings;
  }
}

// A block that names one side's streams only carries the simulator's
// utility for the other side in its flow: without a flow above 0 the
// exchanger has no other side, and the error names the block, the flow slot
// and, where one is given, its value (beside the one process stream's
// "Inlet stream is not specified.", which the block does not name).
TEST(HxUnknownValues, ABlockWithoutItsUtilitysFlowFailsNamingIt) {
  const struct {
    const char* name;
    Item item;
    const char* block;
    const char* slot;
    json value;  // null: the slot removed
    const char* error;
  } cases[] = {
      {"steam flow removed", kE301, "B-E301", "steam flow", nullptr,
       "Simulator block \"B-E301\" names its cold streams only and gives no \"steam flow\": the "
       "steam on the other side is not known. The item is not sized."},
      {"steam flow negative", kE301, "B-E301", "steam flow", Value(-40, "LBMOL/H"),
       "Simulator block \"B-E301\" names its cold streams only, and its \"steam flow\" of -40 "
       "LBMOL/H is not above 0: the steam on the other side is not known."},
      {"steam flow 0", kE301, "B-E301", "steam flow", Value(0, "LBMOL/H"),
       "its \"steam flow\" of 0 LBMOL/H is not above 0"},
      {"air flow removed", kE302Air, "B-E302", "COLD AIR FLOW", nullptr,
       "Simulator block \"B-E302\" names its hot streams only and gives no \"COLD AIR FLOW\": "
       "the air on the other side is not known."},
      {"air flow negative", kE302Air, "B-E302", "COLD AIR FLOW", Value(-30000, "LB/H"),
       "Simulator block \"B-E302\" names its hot streams only, and its \"COLD AIR FLOW\" of "
       "-30000 LB/H is not above 0"},
  };
  for (const char* unit_set : kUnitSets) {
    SCOPED_TRACE(unit_set);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      json doc = Document(kPlant, unit_set);
      if (c.value.is_null())
        Block(doc, c.block).erase(c.slot);
      else
        Block(doc, c.block)[c.slot] = c.value;
      const Outcome sized = Size(doc, c.item);
      EXPECT_EQ(sized.status, 1);
      EXPECT_TRUE(Has(sized.errors, c.error)) << sized.errors;
      EXPECT_TRUE(Has(sized.errors, "Inlet stream is not specified.")) << sized.errors;
      EXPECT_LT(sized.area_sf, 0.0);
      EXPECT_EQ(sized.saved["databases"]["UTILITY"], doc["databases"]["UTILITY"]);
    }
    // The air cooler sized once holds connectors to its process streams
    // (findable through the document's connections): a later run without
    // the block's air flow reads them, and fails the same way rather than
    // take the cooler's own air.
    json sized_once = Size(Document(kBlockAirPorts, unit_set), kE302Air, false).saved;
    Block(sized_once, "B-E302").erase("COLD AIR FLOW");
    const Outcome again = Size(sized_once, kE302Air);
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(Has(again.errors, "Simulator block \"B-E302\" names its hot streams only and "
                                  "gives no \"COLD AIR FLOW\""))
        << again.errors;
  }
}
