// Tests of what a vessel writes of its shell: a failed design writes no
// dimension or capacity in any of the five writers, and a capacity given
// beside every dimension of its shape gives way to the shell's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/standin/session.h"
#include "ves_test_support.h"
#include "tests/support/doc_json.h"

namespace {

using doc_json::Quantity;

using namespace ves_test;
using doc_test::CommandRun;
using doc_test::FileBytes;
using doc_test::ReplaceAll;
using Json = nlohmann::ordered_json;

std::string Storage() { return ReadFixture("storage.json"); }

using CapacityCommandTest = VesselCommandTest;

// The document `text` with `slots` added to the component record of
// `database`/`object`, and the unit set `unit_set`.
std::string WithSlots(const std::string& text, const char* database, const char* object,
                      const Json& slots, const char* unit_set = "english") {
  Json document = Json::parse(text);
  document["project"]["unit_set"] = unit_set;
  for (const auto& [name, value] : slots.items())
    document["databases"][database][object]["slots"][name] = value;
  return document.dump(2);
}

// Given shells ------------------------------------------------------------------

// With every dimension of its shape given, a vessel is that shell: the
// capacity written is the shell's, and a capacity given that differs is set
// aside with a warning naming both. A sphere or spheroid writes its capacity
// where it reads it, so the next run reads the shell's back and says
// nothing; a "STORAGE" tank's capacity slot is not its result slot, so the
// 50 000 GALLONS stay the user's and are named in every run.
TEST_F(CapacityCommandTest, GivenCapacityBesideAGivenShellGivesWay) {
  const struct {
    const char* name;
    const char* database;
    const char* object;
    Json slots;
    const char* unit_set;
    const char* capacity_units;  // null: a plain number
    double capacity;
    const char* warning;
    bool warned_every_run;
  } rows[] = {
      // π/6 × 20³ = 0.5235988 × 8000 = 4188.79 CF.
      {"sphere", "SP1COMP", "SP-1",
       {{"CpVesselDiameter", Quantity(20, "FEET")}, {"CpLiquidVolume", Quantity(9000, "CF")}},
       "english", "CF", 4188.790,
       "The capacity given, 9000.00 CF, is not what the vessel of the dimensions given holds, "
       "4188.79 CF: that vessel's capacity is used.",
       false},
      // 4188.79 CF × 0.0283168 = 118.613 M3; 9000 CF = 254.852 M3.
      {"metric sphere", "SP1COMP", "SP-1",
       {{"CpVesselDiameter", Quantity(20, "FEET")}, {"CpLiquidVolume", Quantity(9000, "CF")}},
       "metric", "M3", 118.613,
       "The capacity given, 254.85 M3, is not what the vessel of the dimensions given holds, "
       "118.61 M3: that vessel's capacity is used.",
       false},
      // π/6 × 30² × 12 = 0.5235988 × 10 800 = 5654.87 CF.
      {"spheroid", "SD1COMP", "SD-1",
       {{"CpVesselDiameter", Quantity(30, "FEET")}, {"CpVesselHeight", Quantity(12, "FEET")},
        {"CpLiquidVolume", Quantity(9000, "CF")}},
       "english", "CF", 5654.867,
       "The capacity given, 9000.00 CF, is not what the vessel of the dimensions given holds, "
       "5654.87 CF: that vessel's capacity is used.",
       false},
      // 5654.87 CF × 0.0283168 = 160.128 M3.
      {"metric spheroid", "SD1COMP", "SD-1",
       {{"CpVesselDiameter", Quantity(30, "FEET")}, {"CpVesselHeight", Quantity(12, "FEET")},
        {"CpLiquidVolume", Quantity(9000, "CF")}},
       "metric", "M3", 160.128,
       "The capacity given, 254.85 M3, is not what the vessel of the dimensions given holds, "
       "160.13 M3: that vessel's capacity is used.",
       false},
      // π/4 × 40² × 30 = 37 699.11 CF × 7.4805195 gal/CF = 282 008.94 gal.
      {"storage tank", "TK1COMP", "TK-1",
       {{"CpVesselDiameter", Quantity(40, "FEET")}, {"CpVesselHeight", Quantity(30, "FEET")},
        {"CpLiquidVolumeGallonsBarrels", 50000}},
       "english", nullptr, 282008.94,
       "The capacity given, 50000.00 GALLONS, is not what the vessel of the dimensions given "
       "holds, 282008.94 GALLONS: that vessel's capacity is used.",
       true},
      {"metric storage tank in gallons", "TK1COMP", "TK-1",
       {{"CpVesselDiameter", Quantity(12.192, "M")}, {"CpVesselHeight", Quantity(9.144, "M")},
        {"CpLiquidVolumeGallonsBarrels", 50000}, {"CpVolumeUnits", "GALLONS"}},
       "metric", nullptr, 282008.94,
       "The capacity given, 50000.00 GALLONS, is not what the vessel of the dimensions given "
       "holds, 282008.94 GALLONS: that vessel's capacity is used.",
       true},
      // An agitated vessel of given dimensions is their cylinder: π/4 × 4² ×
      // 8 = 100.53 CF.
      {"agitated vessel", "AG1COMP", "AG-1",
       {{"CpVesselDiameter", Quantity(4, "FEET")}, {"CpTangentTangentHeight", Quantity(8, "FEET")},
        {"CpLiquidVolume", Quantity(50, "CF")}},
       "english", "CF", 100.531,
       "The capacity given, 50.00 CF, is not what the vessel of the dimensions given holds, "
       "100.53 CF: that vessel's capacity is used.",
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path =
        Write(WithSlots(Storage(), row.database, row.object, row.slots, row.unit_set));
    SizeThreeTimes(path, {"--item", row.database},
                   [&](int run, const CommandRun& report, standin::Session& s) {
      ASSERT_EQ(report.status, 0) << report.out;
      const bool warned = report.out.find(std::string("  warning: ") + row.warning + "\n") !=
                          std::string::npos;
      EXPECT_EQ(warned, run == 1 || row.warned_every_run) << report.out;
      CkvSlot capacity = DatabaseSlot(s, row.database, row.object, "CpLiquidVolume");
      ASSERT_TRUE(capacity.IsNumber());
      EXPECT_STREQ(capacity.Units(), row.capacity_units != nullptr ? row.capacity_units : "");
      EXPECT_NEAR(capacity.Number(), row.capacity, 1e-3);
    });
  }
}

// The screen's order of calls keeps the rule: the sphere of 20 ft given
// 9000 CF holds π/6 × 20³ = 4188.79 CF, and the capacity set aside is named
// once.
TEST(GivenShell, ScreenOrderTakesTheShellsCapacity) {
  auto session = Install(WithSlots(
      Storage(), "SP1COMP", "SP-1",
      {{"CpVesselDiameter", Quantity(20, "FEET")}, {"CpLiquidVolume", Quantity(9000, "CF")}}));
  auto sphere = MakeVessel(*session, "SP1COMP");
  ASSERT_EQ(SizeInScreenOrder(*sphere), 1);
  EXPECT_NEAR(sphere->Record().capacity, 4188.790, 1e-3);
  EXPECT_NEAR(Number(*session, "CpLiquidVolume", "CF", "SP1COMP", "SP-1"), 4188.790, 1e-3);
  const std::vector<std::string> warnings = Lines(sphere->Warnings());
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                       "The capacity given, 9000.00 CF, is not what the vessel of the dimensions "
                       "given holds, 4188.79 CF: that vessel's capacity is used."),
            1);
}

// Failed designs ---------------------------------------------------------------

// The agitated vessel fed 9000 LB/H of liquid without a density (62.4 PCF)
// and a height-to-diameter ratio of -2: its hold-up, 9000 / 62.4 × 10 / 60 =
// 24.04 CF, is worked out, the diameter is not. The failed design writes no
// dimension or capacity, in every run, nor its design conditions (80 + 50 =
// 130 °F) or holding inputs: a vessel not sized has no design. The next run, without the ratio and with
// the flow doubled, designs from its streams alone: 18 000 / 62.4 × 10 / 60 =
// 48.08 CF; D = (4 × 48.08 / (3π))^0.33 = 20.404^0.33 = 2.705 → 3.0 ft;
// H = 4 × 48.08 / π / 2.705² + 1 = 8.365 + 1 = 9.365 → 9.5 ft; π/4 × 3² ×
// 9.5 = 67.15 CF. (Read back as the user's capacity, 24.04 CF would have
// given 2.5 by 8 ft, 39.27 CF.)
TEST_F(CapacityCommandTest, FailedAgitatedDesignWritesNoHoldUp) {
  // A ratio so small that 4V / (π × ratio) is past the largest double: no
  // diameter that is a number (24.04 CF / 1e-307 overflows).
  std::string text = Replace(Storage(), R"("items": {)", R"("design_criteria": { "DAT JACKETED": {
      "Process Vessel Height to Diameter Ratio": 1e-307 } },
  "items": {)");
  text = Replace(text, R"("LIQUID MASS FLOW": { "value": 9000, "units": "LB/H" },
        "LIQUID MASS DENSITY": { "value": 60, "units": "PCF" },)",
                 R"("LIQUID MASS FLOW": { "value": 9000, "units": "LB/H" },)");
  const std::string path = Write(text);
  SizeThreeTimes(path, {"--item", "AG1COMP"},
                 [](int, const CommandRun& run, standin::Session& s) {
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("AG1COMP: CVesObj: not sized: Size failed: Vessel diameter cannot be "
                           "calculated. Please check stream flows.\n"),
              std::string::npos)
        << run.out;
    for (const char* slot : {"CpLiquidVolume", "CpVesselDiameter", "CpTangentTangentHeight",
                             "CpDesignTemperature", "Residence Time",
                             "Minimum disengagement height"})
      EXPECT_FALSE(DatabaseSlot(s, "AG1COMP", "AG-1", slot).IsValid()) << slot;
  });

  Json saved = Json::parse(FileBytes(path));
  saved["design_criteria"].erase("DAT JACKETED");
  saved["streams"]["PROCESS"]["SLURRY"]["slots"]["LIQUID MASS FLOW"]["value"] = 18000;
  std::ofstream(path, std::ios::binary) << saved.dump(2);
  const CommandRun run = Run({"size", path, "--item", "AG1COMP"});
  ASSERT_EQ(run.status, 0) << run.out;
  auto s = Load(path);
  EXPECT_EQ(Number(*s, "CpVesselDiameter", "FEET", "AG1COMP", "AG-1"), 3.0);
  EXPECT_EQ(Number(*s, "CpTangentTangentHeight", "FEET", "AG1COMP", "AG-1"), 9.5);
  EXPECT_NEAR(Number(*s, "CpLiquidVolume", "CF", "AG1COMP", "AG-1"), 67.15, 0.005);
}

// Each of the five writers after a design that failed, with dimensions and a
// capacity in the record (as an earlier design of the same object, or the
// steps before the failure, leave them): none of them is written, nor the
// design conditions: the item is not sized.
TEST(FailedDesign, NoWriterWritesDimensionsOrCapacity) {
  const std::string gas_fed = ReplaceAll(
      ReplaceAll(ReplaceAll(Storage(), R"("Inlet stream": "PRODUCT")", R"("Inlet stream": "GAS")"),
                 R"("Inlet stream": "WATER")", R"("Inlet stream": "GAS")"),
      R"("Inlet stream": "SLURRY")", R"("Inlet stream": "GAS")");
  // A vapour share of the drum's whole section leaves no room for liquid.
  const std::string drum = Replace(ReadFixture("separator.json"), R"("items": {)",
                                   R"("design_criteria": { "DHT HORIZ DRUM": {
      "Vapor area / cross sectional area": 1 } },
  "items": {)");
  const struct {
    const std::string* text;
    const char* database;
    const char* object;
    std::vector<const char*> absent;
    const char* failure;
  } cases[] = {
      {&gas_fed, "TK1COMP", "TK-1", {"CpLiquidVolume", "CpVolumeUnits", "CpVesselDiameter", "CpVesselHeight"},
       "Vessel capacity cannot be calculated. Please check stream flows."},
      {&gas_fed, "SP1COMP", "SP-1", {"CpLiquidVolume", "CpVesselDiameter"},
       "Vessel capacity cannot be calculated. Please check stream flows."},
      {&gas_fed, "SD1COMP", "SD-1", {"CpLiquidVolume", "CpVesselDiameter", "CpVesselHeight"},
       "Vessel capacity cannot be calculated. Please check stream flows."},
      {&gas_fed, "AG1COMP", "AG-1", {"CpLiquidVolume", "CpVesselDiameter", "CpTangentTangentHeight"},
       "Vessel capacity cannot be calculated. Please check stream flows."},
      {&drum, "V102COMP", "V-102",
       {"CpLiquidVolume", "CpVesselDiameter", "CpTangentTangentLength", "CpDripLegDiameter",
        "CpDripLegLength"},
       "Vessel Capacity could not be calculated."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.database);
    auto session = Install(*c.text);
    auto vessel = MakeVessel(*session, c.database);
    vessel->GetLastInfo();
    ASSERT_EQ(vessel->Size(), 0);
    EXPECT_TRUE(HasLine(vessel->Errors(), c.failure));
    VESSEL_INFO& r = vessel->Record();
    r.diameter = 10.0;
    r.height = 20.0;
    r.capacity = 1000.0;
    r.boot_diameter = 2.0;
    r.boot_length = 4.0;
    vessel->Commit();
    for (const char* slot : c.absent)
      EXPECT_FALSE(DatabaseSlot(*session, c.database, c.object, slot).IsValid()) << slot;
    EXPECT_FALSE(DatabaseSlot(*session, c.database, c.object, "CpDesignGaugePressure").IsValid());
  }
}

}  // namespace
