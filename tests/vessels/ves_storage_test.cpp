// Tests of storage tanks, spheres, spheroids, agitated vessels and cell banks:
// hand-worked designs through the dimensor command, the capacity's units, the
// failures, and the shapes' and writers' edge cases on the object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/standin/session.h"
#include "ves_test_support.h"

namespace {

using namespace ves_test;
using doc_test::CommandRun;
using doc_test::FileBytes;

const char* const kTankSlots = R"("TK-1": { "slots": { "object name": "TK-1", "Inlet stream": "PRODUCT" } })";
const char* const kCellSlots = R"("FC-1": { "slots": { "object name": "FC-1", "Inlet stream": "PULP",
        "CpVesselDiameter": { "value": 10, "units": "FEET" },
        "CpTangentTangentHeight": { "value": 20, "units": "FEET" } } })";

std::string Storage() { return ReadFixture("storage.json"); }

using StorageCommandTest = VesselCommandTest;

struct Figure {
  const char* database;
  const char* object;
  const char* slot;
  const char* units;  // null: a plain number
  double value;
  double tolerance;
};

void ExpectFigures(standin::Session& s, const std::vector<Figure>& figures) {
  for (const Figure& f : figures) {
    SCOPED_TRACE(std::string(f.database) + " " + f.slot);
    CkvSlot slot = DatabaseSlot(s, f.database, f.object, f.slot);
    ASSERT_TRUE(slot.IsNumber());
    double value = slot.Number();
    if (f.units != nullptr) {
      EXPECT_STREQ(slot.Units(), f.units);
    } else {
      EXPECT_STREQ(slot.Units(), "");
    }
    EXPECT_NEAR(value, f.value, f.tolerance);
  }
}

// Each vessel is fed by one liquid stream at 80 °F and 20 PSIA, without
// criteria: design 130 °F (80 + 50) and 5.304 + 25 = 30.304 PSIG.
TEST_F(StorageCommandTest, HandWorkedKindsInAnEnglishProjectSettleFromTheSecondRun) {
  const std::string path = Write(Storage());
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out;
  {
    auto saved = Load(path);
    ExpectFigures(*saved, {
        // 2000 / 50 = 40 CF/H for 30 × 24 h: 28 800 CF, over 0.9: 32 000 CF;
        // D = (4 × 32 000 / (π × 0.5))^0.33 = 41.750 → 42.0, H = 4 × 32 000 /
        // π / 41.750² = 23.374 → 23.5; π/4 × 42² × 23.5 = 32 557.9 CF =
        // 243 550 US gallons.
        {"TK1COMP", "TK-1", "CpVesselDiameter", "FEET", 42.0, 0.0},
        {"TK1COMP", "TK-1", "CpVesselHeight", "FEET", 23.5, 0.0},
        {"TK1COMP", "TK-1", "CpLiquidVolume", nullptr, 243550.0, 0.5},
        {"TK1COMP", "TK-1", "Storage Vessel Height to Diameter Ratio", nullptr, 0.5, 0.0},
        {"TK1COMP", "TK-1", "Holding Hours in a Day", nullptr, 24.0, 0.0},
        {"TK1COMP", "TK-1", "Number of Holding Days", nullptr, 30.0, 0.0},
        {"TK1COMP", "TK-1", "Vapor Free Space (% of Total Storage Vessel Volume)", nullptr, 10.0, 0.0},
        {"TK1COMP", "TK-1", "CpDesignTemperature", "DEG F", 130.0, 1e-9},
        {"TK1COMP", "TK-1", "CpDesignGaugePressure", "PSIG", 30.304, 1e-9},
        // 800 / 62.4 × 720 h = 9230.77 CF; the true cube root of
        // 6 × 9230.77 / π = 17 629.47 is 26.026 → 26.5 (26³ = 17 576 is
        // short); π/6 × 26.5³ = 0.5235988 × 18 609.625 = 9743.98 CF, more
        // than the inventory.
        {"SP1COMP", "SP-1", "CpVesselDiameter", "FEET", 26.5, 0.0},
        {"SP1COMP", "SP-1", "CpLiquidVolume", "CF", 9743.98, 0.01},
        {"SP1COMP", "SP-1", "CpOperatingTemperature", "DEG F", 80.0, 1e-9},
        // D = (6 × 9230.77 / (0.4 π))^0.33 = 44 073.68^0.33 = e^(10.69362 ×
        // 0.33) = 34.086 → 34.5; H = 6 × 9230.77 / (π × 34.086²) = 15.173 →
        // 15.5; π/6 × 34.5² × 15.5 = 0.5235988 × 18 448.875 = 9659.81 CF.
        {"SD1COMP", "SD-1", "CpVesselDiameter", "FEET", 34.5, 0.0},
        {"SD1COMP", "SD-1", "CpVesselHeight", "FEET", 15.5, 0.0},
        {"SD1COMP", "SD-1", "CpLiquidVolume", "CF", 9659.81, 0.01},
        // 9000 / 60 = 150 CF/H for 10 min: 25 CF; (4 × 25 / (3π))^0.33 =
        // 2.180 → 2.5; 4 × 25 / π / 2.180² = 6.697, + 1 = 7.697 → 8.0;
        // π/4 × 2.5² × 8 = 39.27 CF.
        {"AG1COMP", "AG-1", "CpVesselDiameter", "FEET", 2.5, 0.0},
        {"AG1COMP", "AG-1", "CpTangentTangentHeight", "FEET", 8.0, 0.0},
        {"AG1COMP", "AG-1", "CpLiquidVolume", "CF", 39.27, 0.005},
        {"AG1COMP", "AG-1", "CpDesignTemperature", "DEG F", 130.0, 1e-9},
        // Given 10 × 20 ft: π/4 × 10² × 20 = 1570.80 CF, two cells of 785.40.
        {"FC1COMP", "FC-1", "CpVolumePerCell", "CF", 785.40, 0.005},
    });
    EXPECT_EQ(DatabaseSlot(*saved, "TK1COMP", "TK-1", "CpVolumeUnits").Text(), std::string("GALLONS"));
    EXPECT_EQ(DatabaseSlot(*saved, "FC1COMP", "FC-1", "CpNumberCells").Text(), std::string("2"));
    // Storage and agitated vessels write no operating temperature; cells no
    // dimensions or liquid volume.
    for (const auto& [database, object, slot] :
         std::vector<std::tuple<const char*, const char*, const char*>>{
             {"TK1COMP", "TK-1", "CpOperatingTemperature"},
             {"AG1COMP", "AG-1", "CpOperatingTemperature"},
             {"SP1COMP", "SP-1", "CpVesselHeight"},
             {"FC1COMP", "FC-1", "CpLiquidVolume"}})
      EXPECT_FALSE(DatabaseSlot(*saved, database, object, slot).IsValid()) << database << slot;
  }
  ASSERT_EQ(Run({"size", path}).status, 0);
  const std::string second = FileBytes(path);
  ASSERT_EQ(Run({"size", path}).status, 0);
  EXPECT_EQ(FileBytes(path), second);
  auto saved = Load(path);
  EXPECT_NEAR(DatabaseSlot(*saved, "TK1COMP", "TK-1", "CpLiquidVolume").Number(), 243550.0, 0.5);
  EXPECT_NEAR(Number(*saved, "CpLiquidVolume", "CF", "SP1COMP", "SP-1"), 9743.98, 0.01);
  EXPECT_NEAR(Number(*saved, "CpLiquidVolume", "CF", "SD1COMP", "SD-1"), 9659.81, 0.01);
}

// The sphere and spheroid are fed 780 LB/H of water: 780 / 62.4 = 12.5 CF/H
// for 720 h, 9000 CF.
TEST_F(StorageCommandTest, StorageKindsInAMetricProject) {
  std::string text = Replace(Storage(), R"("unit_set": "english")", R"("unit_set": "metric")");
  text = Replace(text, R"("LIQUID MASS FLOW": { "value": 800, "units": "LB/H" })",
                 R"("LIQUID MASS FLOW": { "value": 780, "units": "LB/H" })");
  const std::string path = Write(text);
  ASSERT_EQ(Run({"size", path, "--item", "TK1COMP", "SP1COMP", "SD1COMP"}).status, 0);
  auto saved = Load(path);
  ExpectFigures(*saved, {
      // (6 × 9000 / π)^(1/3) = 17 188.73^(1/3) = 25.808 → 26.0 ft = 7.9248 m;
      // π/6 × 26³ = 9202.77 CF × 0.0283168466 = 260.593 M3.
      {"SP1COMP", "SP-1", "CpVesselDiameter", "M", 7.9248, 1e-9},
      {"SP1COMP", "SP-1", "CpLiquidVolume", "M3", 260.593, 5e-4},
      // D = (6 × 9000 / (0.4 π))^0.33 = 42 971.83^0.33 = 33.803 → 34.0 ft;
      // H = 6 × 9000 / (π × 33.803²) = 15.043 → 15.5 ft; π/6 × 34² × 15.5 =
      // 9381.84 CF = 265.664 M3; 34 ft = 10.3632 m, 15.5 ft = 4.7244 m.
      {"SD1COMP", "SD-1", "CpVesselDiameter", "M", 10.3632, 1e-9},
      {"SD1COMP", "SD-1", "CpVesselHeight", "M", 4.7244, 1e-9},
      {"SD1COMP", "SD-1", "CpLiquidVolume", "M3", 265.664, 5e-4},
      // Vessels keep kelvin for temperatures in metric projects.
      {"SP1COMP", "SP-1", "CpDesignTemperature", "DEG K", 327.594, 1e-3},
      // 32 557.9 CF × 0.0283168 M3/CF; 42 and 23.5 ft × 0.3048.
      {"TK1COMP", "TK-1", "CpLiquidVolume", nullptr, 921.94, 0.005},
      {"TK1COMP", "TK-1", "CpVesselDiameter", "M", 12.8016, 1e-9},
      {"TK1COMP", "TK-1", "CpVesselHeight", "M", 7.1628, 1e-9},
      // 130 °F = 327.594 K; 30.304 PSIG × 6.894757 = 208.94 kPa gauge.
      {"TK1COMP", "TK-1", "CpDesignTemperature", "DEG K", 327.594, 1e-3},
      {"TK1COMP", "TK-1", "CpDesignGaugePressure", "KPAG", 208.94, 0.005},
  });
  EXPECT_EQ(DatabaseSlot(*saved, "TK1COMP", "TK-1", "CpVolumeUnits").Text(), std::string("M3"));
}

// A tank of a given capacity, sized three times: the capacity written is
// that of the tank written beside it in every run, the first (dimensions
// worked out from the capacity and rounded up) and the later ones (the first
// run's dimensions read back beside the user's capacity, which they hold);
// runs 2 and 3 save the same bytes.
TEST_F(StorageCommandTest, GivenCapacityIsTheWrittenTanksInEveryRun) {
  const std::string tank_with = R"("TK-1": { "slots": { "object name": "TK-1", "Inlet stream": "PRODUCT", )";
  const struct {
    const char* name;
    std::string text;
    std::vector<Figure> figures;
    double capacity_cf;  // the tank's, held by the record
  } cases[] = {
      // 500 000 gal × 0.13368056 CF/gal = 66 840.28 CF; D = (4 × 66 840.28 /
      // (0.5 π))^0.33 = 170 207.37^0.33 = 53.238 → 53.5 ft; H = 4 × 66 840.28
      // / π / 53.238² = 85 103.68 / 2834.30 = 30.026 → 30.5 ft; π/4 × 53.5² ×
      // 30.5 = 68 564.18 CF = 512 895.68 gal (not the 500 000 given).
      {"gallons given",
       Replace(Storage(), kTankSlots, tank_with + R"("CpLiquidVolumeGallonsBarrels": 500000 } })"),
       {{"TK1COMP", "TK-1", "CpVesselDiameter", "FEET", 53.5, 0.0},
        {"TK1COMP", "TK-1", "CpVesselHeight", "FEET", 30.5, 0.0},
        {"TK1COMP", "TK-1", "CpLiquidVolume", nullptr, 512895.68, 0.01}},
       68564.18},
      // 1500 m³ × 35.314667 CF/m³ = 52 972.00 CF; D = (4 × 52 972.00 /
      // (0.5 π))^0.33 = 134 892.09^0.33 = 49.306 → 49.5 ft = 15.0876 m; H =
      // 67 446.05 / π / 49.306² = 27.744 → 28.0 ft = 8.5344 m; π/4 × 49.5² ×
      // 28 = 53 883.81 CF × 0.028316847 = 1525.82 m³ (not the 1500 given).
      {"cubic metres given in a metric project",
       Replace(Replace(Storage(), R"("unit_set": "english")", R"("unit_set": "metric")"),
               kTankSlots, tank_with + R"("CpLiquidVolumeGallonsBarrels": 1500 } })"),
       {{"TK1COMP", "TK-1", "CpVesselDiameter", "M", 15.0876, 1e-9},
        {"TK1COMP", "TK-1", "CpVesselHeight", "M", 8.5344, 1e-9},
        {"TK1COMP", "TK-1", "CpLiquidVolume", nullptr, 1525.82, 0.005}},
       53883.81},
      // The block's 400 000 gal = 53 472.22 CF; D = 136 165.90^0.33 = 49.459
      // → 49.5 ft; H = 68 082.95 / π / 49.459² = 27.833 → 28.0 ft; the same
      // 53 883.81 CF = 403 078.90 gal (not the 400 000 given).
      {"block capacity",
       Replace(Replace(Storage(), kTankSlots, tank_with + R"("Type": "TK1B" } })"),
               R"("blocks": {})",
               R"("blocks": { "TK1B": { "class": 405, "slots": { "CAPACITY": 400000 } } })"),
       {{"TK1COMP", "TK-1", "CpVesselDiameter", "FEET", 49.5, 0.0},
        {"TK1COMP", "TK-1", "CpVesselHeight", "FEET", 28.0, 0.0},
        {"TK1COMP", "TK-1", "CpLiquidVolume", nullptr, 403078.90, 0.01}},
       53883.81},
      // Another storage tank code, whose capacity is read from one slot and
      // written to another: 50 000 CF given; D = (4 × 50 000 / (0.5 π))^0.33
      // = 127 323.95^0.33 = 48.375 → 48.5 ft; H = 63 661.98 / 48.375² =
      // 27.204 → 27.5 ft; π/4 × 48.5² × 27.5 = 50 804.95 CF.
      {"live bottom bin",
       Replace(Replace(Storage(), R"("item type code": "STORAGE")", R"("item type code": "LIVE BTM")"),
               kTankSlots,
               tank_with + R"("CpLiquidVolume": { "value": 50000, "units": "CF" } } })"),
       {{"TK1COMP", "TK-1", "CpVesselDiameter", "FEET", 48.5, 0.0},
        {"TK1COMP", "TK-1", "CpVesselHeight", "FEET", 27.5, 0.0},
        {"TK1COMP", "TK-1", "CpSolidVolume", "CF", 50804.95, 0.01}},
       50804.95},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    std::vector<std::string> saved_runs;
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      const CommandRun sized = Run({"size", path, "--item", "TK1COMP"});
      ASSERT_EQ(sized.status, 0) << sized.out;
      // A capacity given is no flow-based one, and the result read back is
      // no number the user left in the result slot.
      EXPECT_EQ(sized.out.find("Vessel capacity will be based"), std::string::npos) << sized.out;
      EXPECT_EQ(sized.out.find("does not read"), std::string::npos) << sized.out;
      // Nor are the dimensions designed from the capacity given, read back
      // beside it, at odds with it.
      EXPECT_EQ(sized.out.find("is not what the vessel"), std::string::npos) << sized.out;
      ExpectFigures(*Load(path), c.figures);
      saved_runs.push_back(FileBytes(path));
    }
    EXPECT_EQ(saved_runs[2], saved_runs[1]);

    // The screen's order of calls, twice: the second reads the first's
    // dimensions back beside the given capacity.
    auto session = Install(c.text);
    for (int pass = 1; pass <= 2; ++pass) {
      SCOPED_TRACE(pass);
      auto tank = MakeVessel(*session, "TK1COMP");
      ASSERT_EQ(SizeInScreenOrder(*tank), 1);
      EXPECT_NEAR(tank->Record().capacity, c.capacity_cf, 0.005);
    }
  }
}

// Units that are no volume unit (unknown, or of another dimension) refuse
// the tank: its capacity can be neither read in them nor written beside them,
// and the user's units stay (gallons written over them would make the
// refused number a valid capacity on the next run). The document settles.
TEST_F(StorageCommandTest, CapacityUnitsThatAreNoVolumeUnitRefuseTheTank) {
  const struct {
    const char* slots;
    const char* units;
    const char* error;
  } cases[] = {
      {R"("CpVolumeUnits": "FEET", "CpLiquidVolumeGallonsBarrels": 5000)", "FEET",
       "Capacity units \"FEET\" are not a known volume unit."},
      // Units without a number still say what the written capacity is in.
      {R"("CpVolumeUnits": "BUSHELS")", "BUSHELS",
       "Capacity units \"BUSHELS\" are not a known volume unit."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slots);
    const std::string path = Write(Replace(
        Storage(), kTankSlots,
        std::string(R"("TK-1": { "slots": { "object name": "TK-1", "Inlet stream": "PRODUCT", )") +
            c.slots + " } }"));
    const CommandRun run = Run({"size", path, "--item", "TK1COMP"});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(std::string("TK1COMP: CVesObj: not sized: Size failed: ") + c.error),
              std::string::npos)
        << run.out;
    const std::string line = std::string("  error: ") + c.error + "\n";
    EXPECT_EQ(run.out.find(line), run.out.rfind(line)) << run.out;
    EXPECT_EQ(run.out.find("Vessel capacity will be based"), std::string::npos) << run.out;
    const std::string first = FileBytes(path);
    auto saved = Load(path);
    for (const char* slot : {"CpLiquidVolume", "CpVesselDiameter", "CpVesselHeight"})
      EXPECT_FALSE(DatabaseSlot(*saved, "TK1COMP", "TK-1", slot).IsValid()) << slot;
    EXPECT_EQ(DatabaseSlot(*saved, "TK1COMP", "TK-1", "CpVolumeUnits").Text(), std::string(c.units));
    ASSERT_EQ(Run({"size", path, "--item", "TK1COMP"}).status, 1);
    EXPECT_EQ(FileBytes(path), first);
  }
}

// Units the user gave stay, and the capacity is written in them.
TEST_F(StorageCommandTest, CapacityUnitsTheUserGaveStay) {
  const std::string path = Write(Replace(Storage(), kTankSlots,
      R"("TK-1": { "slots": { "object name": "TK-1", "Inlet stream": "PRODUCT",
        "CpVolumeUnits": "BARRELS", "CpLiquidVolumeGallonsBarrels": 10000 } })"));
  // 10 000 × 5.614583 = 56 145.8 CF; D = (4 × 56 145.8 / (π × 0.5))^0.33 =
  // 50.261 → 50.5, H = 4 × 56 145.8 / π / 50.261² = 28.298 → 28.5;
  // π/4 × 50.5² × 28.5 = 57 084.4 CF = 10 167.17 barrels. The second run
  // reads 10 000 barrels (56 145.8 CF, not 10 000 gallons) again beside the
  // dimensions it wrote, which hold the tank: 10 167.17 barrels again.
  const double written[] = {10167.17, 10167.17};
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass + 1);
    ASSERT_EQ(Run({"size", path, "--item", "TK1COMP"}).status, 0);
    auto saved = Load(path);
    EXPECT_EQ(Number(*saved, "CpVesselDiameter", "FEET", "TK1COMP", "TK-1"), 50.5);
    EXPECT_EQ(Number(*saved, "CpVesselHeight", "FEET", "TK1COMP", "TK-1"), 28.5);
    EXPECT_NEAR(DatabaseSlot(*saved, "TK1COMP", "TK-1", "CpLiquidVolume").Number(), written[pass],
                0.01);
    EXPECT_EQ(DatabaseSlot(*saved, "TK1COMP", "TK-1", "CpVolumeUnits").Text(), std::string("BARRELS"));
  }
  auto session = Install(FileBytes(path));
  auto vessel = MakeVessel(*session, "TK1COMP");
  vessel->GetLastInfo();
  EXPECT_NEAR(vessel->Record().capacity, 56145.83, 0.01);
}

// A "STORAGE" tank reads its capacity from "CpLiquidVolumeGallonsBarrels":
// a number the user left in "CpLiquidVolume", its result slot, is named once
// when the worked capacity replaces it, in both orders of calls, also one
// close to it (only conversion noise is the earlier result read back); the
// result read back by the next run is no user's number and the document
// settles.
TEST_F(StorageCommandTest, NumberLeftInTheCapacityResultSlotIsNamed) {
  // The flow-based 32 557.9 CF = 243 549.97 US gallons. 243 500 is 49.97 gal
  // (0.021 %) below it: far beyond 1e-9 relative, so it is the user's. A
  // number in units of its own is named as it was written.
  const struct {
    const char* held;
    const char* shown;
  } cases[] = {{"5000", "5000"},
               {"243500", "243500"},
               {R"({ "value": 921.9, "units": "M3" })", "921.9 M3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    const std::string text = Replace(Storage(), kTankSlots,
        std::string(R"("TK-1": { "slots": { "object name": "TK-1", "Inlet stream": "PRODUCT",
        "CpLiquidVolume": )") + c.held + " } }");
    const std::string warning =
        std::string("\"CpLiquidVolume\" held ") + c.shown +
        ", which a \"STORAGE\" tank does not read (its capacity is "
        "\"CpLiquidVolumeGallonsBarrels\" in \"CpVolumeUnits\"): it is replaced by the capacity "
        "worked out, 243549.97 GALLONS.";
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path, "--item", "TK1COMP"});
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string line = "  warning: " + warning + "\n";
    EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(line), run.out.rfind(line)) << run.out;
    EXPECT_NEAR(DatabaseSlot(*Load(path), "TK1COMP", "TK-1", "CpLiquidVolume").Number(),
                243550.0, 0.5);
    const CommandRun second = Run({"size", path, "--item", "TK1COMP"});
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(second.out.find("does not read"), std::string::npos) << second.out;
    const std::string settled = FileBytes(path);
    ASSERT_EQ(Run({"size", path, "--item", "TK1COMP"}).status, 0);
    EXPECT_EQ(FileBytes(path), settled);

    auto session = Install(text);
    auto tank = MakeVessel(*session, "TK1COMP");
    ASSERT_EQ(SizeInScreenOrder(*tank), 1);
    const std::vector<std::string> warnings = Lines(tank->Warnings());
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), warning), 1);
  }
}

// "Vessel capacity will be based on inlet flows only." is said where it is
// true: not for a tank whose capacity is given. A given capacity without an
// inlet stream fails with the stream error said once, in both orders.
TEST_F(StorageCommandTest, InletFlowsWarningOnlyWhereTrueAndEachErrorOnce) {
  const char* const kFlowsOnly = "Vessel capacity will be based on inlet flows only.";
  const struct {
    const char* slots;
    bool warned;
  } cases[] = {
      {R"("object name": "TK-1", "Inlet stream": "PRODUCT")", true},
      {R"("object name": "TK-1", "Inlet stream": "PRODUCT",
          "CpLiquidVolumeGallonsBarrels": 5000, "CpVolumeUnits": "GALLONS")", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slots);
    const std::string path = Write(
        Replace(Storage(), kTankSlots, std::string(R"("TK-1": { "slots": { )") + c.slots + " } }"));
    const CommandRun run = Run({"size", path, "--item", "TK1COMP"});
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find(kFlowsOnly) != std::string::npos, c.warned) << run.out;
  }

  const std::string text = Replace(Storage(), kTankSlots,
      R"("TK-1": { "slots": { "object name": "TK-1",
        "CpLiquidVolumeGallonsBarrels": 5000, "CpVolumeUnits": "GALLONS" } })");
  const std::string path = Write(text);
  const CommandRun run = Run({"size", path, "--item", "TK1COMP"});
  EXPECT_EQ(run.status, 1);
  for (const char* line : {"  error: No inlet stream was found. Stream Selection may be "
                           "incorrect. Please verify.\n",
                           "  error: (Please check process information loaded and/or PFD to "
                           "see connected streams)\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(line), run.out.rfind(line)) << run.out;
  }
  // The screen leaves three NONE inlets: the stream check passes and the
  // stream step refuses the missing flows; each error once.
  auto session = Install(text);
  auto tank = MakeVessel(*session, "TK1COMP");
  EXPECT_EQ(SizeInScreenOrder(*tank), 0);
  std::vector<std::string> errors = Lines(tank->Errors());
  EXPECT_TRUE(HasLine(tank->Errors(), "This item cannot be sized. Inlet flows are not present."));
  std::sort(errors.begin(), errors.end());
  EXPECT_EQ(std::adjacent_find(errors.begin(), errors.end()), errors.end());
}

// A height-to-diameter ratio of 0 would give an infinite diameter, a
// negative one none that is a number: neither is used. From the criteria,
// the item or the screen, 0 is not given and a negative one is named; the
// default 3 stands and the vessel is sized: 150 CF/H for 10 min, 25 CF, D =
// (4 × 25 / (3π))^0.33 = 2.180 → 2.5 ft, H = 4 × 25 / (π × 2.180²) + 1 =
// 7.70 → 8 ft.
TEST_F(StorageCommandTest, AgitatedRatioOfZeroOrLessIsNotUsed) {
  const char* const kNamed =
      "\"Process Vessel Height to Diameter Ratio\" of -1 is not above 0: it is not used.";
  for (const char* ratio : {"0", "-1"}) {
    SCOPED_TRACE(ratio);
    const std::string text = Replace(Storage(), R"("items": {)",
        std::string(R"("design_criteria": { "DAT JACKETED": {
      "Process Vessel Height to Diameter Ratio": )") + ratio + R"( } },
  "items": {)");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path, "--item", "AG1COMP"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find(kNamed) != std::string::npos, std::string(ratio) == "-1") << run.out;
    auto saved = Load(path);
    EXPECT_EQ(Number(*saved, "CpVesselDiameter", "FEET", "AG1COMP", "AG-1"), 2.5);
    EXPECT_EQ(Number(*saved, "CpTangentTangentHeight", "FEET", "AG1COMP", "AG-1"), 8.0);
  }

  // The screen's entry of -1 is named and not used either (an agitated
  // vessel of another item code than "CYLINDER" takes it back under the
  // storage vessels' name).
  auto session = Install(Storage());
  auto vessel = MakeVessel(*session, "AG1COMP");
  vessel->GetLastInfo();
  CStrList names;
  CStrList values;
  ASSERT_EQ(vessel->ReturnValues(names, values), 1);
  CStrList edited_names;
  CStrList edited_values;
  for (int i = 0; i < names.GetLength(); ++i) {
    const std::string name = names.GetTextAt(i);
    list2_add_slot_value(&edited_names, &edited_values, name.c_str(),
                         name.find("Height to Diameter Ratio") != std::string::npos
                             ? "-1"
                             : values.GetTextAt(i),
                         0);
  }
  ASSERT_EQ(vessel->SetValues(edited_names, edited_values), 1);
  EXPECT_TRUE(HasLine(vessel->Warnings(),
                      "\"Storage Vessel Height to Diameter Ratio\" of -1 is not above 0: it is "
                      "not used."));
  ASSERT_EQ(vessel->Size(), 1);
  EXPECT_EQ(vessel->Record().hd_ratio, 3.0);
  EXPECT_EQ(vessel->Record().diameter, 2.5);
  ASSERT_EQ(vessel->ReturnValues(names, values), 1);
  for (const std::string& value : Lines(values)) {
    EXPECT_EQ(value.find("inf"), std::string::npos) << value;
    EXPECT_EQ(value.find("nan"), std::string::npos) << value;
  }
}

// Fed by vapour only and without dimensions, a tank and a cell bank cannot
// hold anything: the error, exit 1, no capacity and no cells (the cells an
// earlier run stored stay), nor design conditions: the item is not sized.
TEST_F(StorageCommandTest, VapourOnlyFeedsAreRefused) {
  std::string text = Replace(Storage(), kTankSlots,
                             R"("TK-1": { "slots": { "object name": "TK-1", "Inlet stream": "GAS" } })");
  text = Replace(text, kCellSlots, R"("FC-1": { "slots": { "object name": "FC-1", "Inlet stream": "GAS",
        "CpNumberCells": "4", "CpVolumePerCell": { "value": 300, "units": "CF" } } })");
  const std::string path = Write(text);
  const CommandRun run = Run({"size", path, "--item", "TK1COMP", "FC1COMP"});
  EXPECT_EQ(run.status, 1);
  for (const char* item : {"TK1COMP", "FC1COMP"}) {
    EXPECT_NE(run.out.find(std::string(item) +
                           ": CVesObj: not sized: Size failed: Vessel capacity cannot be "
                           "calculated. Please check stream flows.\n"),
              std::string::npos)
        << run.out;
  }
  auto saved = Load(path);
  for (const char* slot : {"CpLiquidVolume", "CpVolumeUnits", "CpVesselDiameter",
                           "CpDesignTemperature"})
    EXPECT_FALSE(DatabaseSlot(*saved, "TK1COMP", "TK-1", slot).IsValid()) << slot;
  EXPECT_EQ(DatabaseSlot(*saved, "FC1COMP", "FC-1", "CpNumberCells").Text(), std::string("4"));
  EXPECT_EQ(Number(*saved, "CpVolumePerCell", "CF", "FC1COMP", "FC-1"), 300.0);
}

// The object -------------------------------------------------------------------------

std::unique_ptr<TestVessel> StorageVessel(standin::Session& session, const char* database) {
  auto vessel = MakeVessel(session, database);
  vessel->GetLastInfo();
  return vessel;
}

TEST(StorageDesign, ShapesFromGivenDimensionsAndFreeSpace) {
  auto session = Install(Storage());
  // A given sphere diameter is not rounded, also off the half foot.
  const struct {
    double diameter;
    double capacity;
  } spheres[] = {
      {10.0, 523.5987756},  // π/6 × 10³
      {10.2, 555.6472},     // π/6 × 1061.208 (10.5 ft would hold 606.131)
  };
  for (const auto& c : spheres) {
    SCOPED_TRACE(c.diameter);
    auto vessel = StorageVessel(*session, "SP1COMP");
    vessel->Record().diameter = c.diameter;
    ASSERT_EQ(vessel->Size(), 1);
    EXPECT_NEAR(vessel->Record().capacity, c.capacity, 1e-4);
    EXPECT_EQ(vessel->Record().diameter, c.diameter);
  }
  {
    SCOPED_TRACE("tank with only its height given");
    auto vessel = StorageVessel(*session, "TK1COMP");
    vessel->Record().height = 20.0;
    ASSERT_EQ(vessel->Size(), 1);
    // 32 000 CF stays; D = (4 × 32 000 / (π × 20))^0.5 = 45.135, unrounded.
    EXPECT_NEAR(vessel->Record().capacity, 32000.0, 1e-6);
    EXPECT_NEAR(vessel->Record().diameter, 45.1352, 1e-4);
    EXPECT_EQ(vessel->Record().height, 20.0);
  }
  // A spheroid of one given dimension gets the other from π/6 × D² × H =
  // 9230.77 CF, unrounded; the capacity stays.
  const struct {
    double diameter, height;
    double diameter_out, height_out;
  } spheroids[] = {
      // D = (6 × 9230.77 / (π × 20))^0.5 = 881.473^0.5 = 29.6896.
      {0.0, 20.0, 29.6896, 20.0},
      // H = 6 × 9230.77 / (π × 30²) = 55 384.6 / 2827.433 = 19.5883.
      {30.0, 0.0, 30.0, 19.5883},
  };
  for (const auto& c : spheroids) {
    SCOPED_TRACE(c.diameter + c.height);
    auto vessel = StorageVessel(*session, "SD1COMP");
    vessel->Record().diameter = c.diameter;
    vessel->Record().height = c.height;
    ASSERT_EQ(vessel->Size(), 1);
    EXPECT_NEAR(vessel->Record().diameter, c.diameter_out, 1e-4);
    EXPECT_NEAR(vessel->Record().height, c.height_out, 1e-4);
    EXPECT_NEAR(vessel->Record().capacity, 9230.769, 1e-3);
  }
  // Free space of 100 % or more, or none, is 10 %: 28 800 / 0.9 each time.
  for (double free_space : {100.0, 150.0, 0.0}) {
    SCOPED_TRACE(free_space);
    auto vessel = StorageVessel(*session, "TK1COMP");
    vessel->Record().vapor_free_space = free_space;
    vessel->Record().diameter = 40.0;
    ASSERT_EQ(vessel->Size(), 1);
    EXPECT_NEAR(vessel->Record().capacity, 32000.0, 1e-6);
    EXPECT_EQ(vessel->Record().vapor_free_space, 10.0);
  }
}

// A "STORAGE" writer converts a copy: the record stays in CF, so a second
// commit writes the same gallons and the screen shows CF.
TEST(StorageResults, RecordKeepsCubicFeetThroughTwoCommits) {
  auto session = Install(Storage());
  auto vessel = StorageVessel(*session, "TK1COMP");
  ASSERT_EQ(vessel->Size(), 1);
  const double capacity = vessel->Record().capacity;
  vessel->Commit();
  vessel->Commit();
  EXPECT_EQ(vessel->Record().capacity, capacity);
  EXPECT_NEAR(DatabaseSlot(*session, "TK1COMP", "TK-1", "CpLiquidVolume").Number(), 243550.0, 0.5);
  CStrList names;
  CStrList values;
  ASSERT_EQ(vessel->ReturnValues(names, values), 1);
  const char* shown = list2_get_slot_value(&names, &values, "CpLiquidVolume", nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_NEAR(std::stod(shown), 32557.9, 0.05);
  EXPECT_NE(std::string(shown).find("\nCF"), std::string::npos);
}

TEST(StorageResults, CapacitySlotByItemCodeAndKeptDesignConditions) {
  struct Case {
    const char* codes;
    const char* volume_slot;
    bool keep;
    bool design_written;
  };
  const Case cases[] = {
      {R"("category code": "DVT", "item type code": "GAS HOLDER")", "CpGasVolume", false, true},
      {R"("category code": "DVT", "item type code": "LIVEBTM")", "CpSolidVolume", false, true},
      {R"("category code": "DVT", "item type code": "Cone Btm")", "CpLiquidVolume", false, true},
      {R"("category code": "DVT", "item type code": "CONE BTM")", "CpLiquidVolume", true, false},
      {R"("category code": "DVT", "item type code": "SPHERE")", "CpLiquidVolume", true, true},
      {R"("category code": "DVT", "item type code": "SPHEROID")", "CpLiquidVolume", true, true},
      {R"("category code": "DAT", "item type code": "JACKETED")", "CpLiquidVolume", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.codes) + (c.keep ? " kept" : ""));
    auto session = Install(Replace(
        Storage(), R"("category code": "DVT", "item type code": "STORAGE")", c.codes));
    auto vessel = StorageVessel(*session, "TK1COMP");
    ASSERT_EQ(vessel->Size(), 1);
    vessel->SetKeep(c.keep ? 1 : 0);
    vessel->Commit();
    EXPECT_TRUE(Number(*session, c.volume_slot, "CF", "TK1COMP", "TK-1") > 0.0);
    EXPECT_FALSE(DatabaseSlot(*session, "TK1COMP", "TK-1", "CpVolumeUnits").IsValid());
    for (const char* slot : {"CpDesignTemperature", "CpDesignGaugePressure"})
      EXPECT_EQ(DatabaseSlot(*session, "TK1COMP", "TK-1", slot).IsValid(), c.design_written)
          << slot;
  }
}

// These writers share the vacuum test of a process vessel and a column: more
// than 0.01 PSI below 14.6 PSIA. 14.595 PSIA is within it (no vacuum
// pressure), 14.58 PSIA beyond it (a vacuum pressure written).
TEST(StorageResults, VacuumMoreThanTheMarginBelowAtmosphere) {
  for (const char* database : {"TK1COMP", "SP1COMP", "SD1COMP", "AG1COMP"}) {
    for (const double pressure : {14.595, 14.58}) {
      SCOPED_TRACE(std::string(database) + " " + std::to_string(pressure));
      auto session = Install(Storage());
      auto vessel = StorageVessel(*session, database);
      ASSERT_EQ(vessel->Size(), 1);
      vessel->Record().op_press = pressure;
      vessel->Commit();
      std::string object = std::string(database).substr(0, 2) + "-1";
      EXPECT_EQ(DatabaseSlot(*session, database, object.c_str(), "CpVacuumDesignGaugePressure")
                    .IsValid(),
                pressure < 14.59);
    }
  }
}

TEST(AgitatedDesign, GivenHeightAndCellCounts) {
  auto session = Install(Storage());
  {
    SCOPED_TRACE("given height");
    auto vessel = StorageVessel(*session, "AG1COMP");
    vessel->Record().height = 6.0;
    ASSERT_EQ(vessel->Size(), 1);
    // D = (4 × 25 / 3π)^0.33 = 10.610330^0.33 = e^(2.361828 × 0.33) =
    // 2.180171, unrounded; no disengagement space; capacity π/4 × 2.180171²
    // × 6 = 0.7853982 × 4.753145 × 6 = 22.3987 CF.
    EXPECT_NEAR(vessel->Record().diameter, 2.180171, 1e-6);
    EXPECT_EQ(vessel->Record().height, 6.0);
    EXPECT_NEAR(vessel->Record().capacity, 22.3987, 1e-4);
  }
  struct Case {
    const char* item;
    double capacity;
    const char* count;
    double per_cell;
    const char* count_slot;
    const char* volume_slot;
  };
  const Case cases[] = {
      {"FLOAT CELL", 4000.0, "3", 4000.0 / 3.0, "CpNumberCells", "CpVolumePerCell"},
      {"FLOAT CELL", 1500.0, "1", 1500.0, "CpNumberCells", "CpVolumePerCell"},
      {"FLOAT CELL", 1500.5, "2", 750.25, "CpNumberCells", "CpVolumePerCell"},
      // 1500 CF that went through a conversion stays one cell.
      {"FLOAT CELL", 1500.0 * (1.0 + 1e-12), "1", 1500.0, "CpNumberCells", "CpVolumePerCell"},
      {"COND CELL", 4000.0, "3", 4000.0 / 3.0, "CpNumberItems", "CpCellVolume"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.capacity));
    auto cells = Install(Replace(Storage(), R"("item type code": "FLOAT CELL")",
                                 std::string(R"("item type code": ")") + c.item + "\""));
    auto vessel = StorageVessel(*cells, "FC1COMP");
    ASSERT_EQ(vessel->Size(), 1);
    vessel->Record().capacity = c.capacity;
    vessel->Commit();
    EXPECT_EQ(DatabaseSlot(*cells, "FC1COMP", "FC-1", c.count_slot).Text(), std::string(c.count));
    EXPECT_NEAR(Number(*cells, c.volume_slot, "CF", "FC1COMP", "FC-1"), c.per_cell, 1e-6);
    EXPECT_FALSE(DatabaseSlot(*cells, "FC1COMP", "FC-1", "CpLiquidVolume").IsValid());
  }
}

// The screen's order designs the sphere and the spheroid as the batch does
// (the figures of the English batch above), and refuses capacity units that
// are no volume unit with the one error, writing no capacity beside them.
TEST(StorageScreenOrder, ShapesAndCapacityUnitsAsInTheBatch) {
  auto session = Install(Replace(Storage(), kTankSlots,
      R"("TK-1": { "slots": { "object name": "TK-1", "Inlet stream": "PRODUCT",
        "CpVolumeUnits": "FEET", "CpLiquidVolumeGallonsBarrels": 5000 } })"));
  const struct {
    const char* database;
    double diameter, height, capacity;
  } shapes[] = {
      {"SP1COMP", 26.5, 0.0, 9743.98},   // true cube root, π/6 × 26.5³
      {"SD1COMP", 34.5, 15.5, 9659.81},  // π/6 × 34.5² × 15.5
  };
  for (const auto& c : shapes) {
    SCOPED_TRACE(c.database);
    auto vessel = MakeVessel(*session, c.database);
    ASSERT_EQ(SizeInScreenOrder(*vessel), 1);
    EXPECT_EQ(vessel->Record().diameter, c.diameter);
    EXPECT_EQ(vessel->Record().height, c.height);
    EXPECT_NEAR(vessel->Record().capacity, c.capacity, 0.01);
  }
  auto tank = MakeVessel(*session, "TK1COMP");
  EXPECT_EQ(SizeInScreenOrder(*tank), 0);
  const std::vector<std::string> errors = Lines(tank->Errors());
  EXPECT_EQ(errors, std::vector<std::string>{"Capacity units \"FEET\" are not a known volume unit."});
  EXPECT_FALSE(DatabaseSlot(*session, "TK1COMP", "TK-1", "CpLiquidVolume").IsValid());
  EXPECT_EQ(DatabaseSlot(*session, "TK1COMP", "TK-1", "CpVolumeUnits").Text(), std::string("FEET"));
}

// The screen's order keeps the mends of the batch: the user's capacity units
// and number stand, and a refused cell bank writes no cells.
TEST(StorageScreenOrder, CapacityUnitsAndRefusedCells) {
  std::string text = Replace(Storage(), kTankSlots,
      R"("TK-1": { "slots": { "object name": "TK-1", "Inlet stream": "PRODUCT",
        "CpVolumeUnits": "BARRELS", "CpLiquidVolumeGallonsBarrels": 10000 } })");
  text = Replace(text, kCellSlots, R"("FC-1": { "slots": { "object name": "FC-1", "Inlet stream": "GAS",
        "CpNumberCells": "4" } })");
  auto session = Install(text);
  auto tank = MakeVessel(*session, "TK1COMP");
  ASSERT_EQ(SizeInScreenOrder(*tank), 1);
  // As in the batch: 57 084.4 CF = 10 167.17 barrels, the record in CF.
  EXPECT_NEAR(DatabaseSlot(*session, "TK1COMP", "TK-1", "CpLiquidVolume").Number(), 10167.17, 0.01);
  EXPECT_EQ(DatabaseSlot(*session, "TK1COMP", "TK-1", "CpVolumeUnits").Text(), std::string("BARRELS"));
  EXPECT_NEAR(tank->Record().capacity, 57084.41, 0.01);
  auto cells = MakeVessel(*session, "FC1COMP");
  EXPECT_EQ(SizeInScreenOrder(*cells), 0);
  EXPECT_EQ(DatabaseSlot(*session, "FC1COMP", "FC-1", "CpNumberCells").Text(), std::string("4"));
  EXPECT_FALSE(DatabaseSlot(*session, "FC1COMP", "FC-1", "CpVolumePerCell").IsValid());
}

// A cell bank whose design failed after its volume (a ratio that gives no
// diameter: 4 × 100 / (π × 5e-307) is past the largest double) writes no
// cells of that volume either.
TEST(AgitatedDesign, FailedDiameterWritesNoCells) {
  auto session = Install(Replace(
      Replace(Storage(), kCellSlots,
              R"("FC-1": { "slots": { "object name": "FC-1", "Inlet stream": "PULP" } })"),
      R"("items": {)", R"("design_criteria": { "EAT FLOAT CELL": {
      "Process Vessel Height to Diameter Ratio": 5e-307 } },
  "items": {)"));
  auto cells = MakeVessel(*session, "FC1COMP");
  cells->GetLastInfo();
  EXPECT_EQ(cells->Size(), 0);
  EXPECT_TRUE(HasLine(cells->Errors(), "Vessel diameter cannot be calculated. Please check stream flows."));
  // 600 CF/H for 10 minutes was worked out before the diameter failed.
  EXPECT_NEAR(cells->Record().capacity, 100.0, 1e-9);
  cells->Commit();
  EXPECT_FALSE(DatabaseSlot(*session, "FC1COMP", "FC-1", "CpNumberCells").IsValid());
  EXPECT_FALSE(DatabaseSlot(*session, "FC1COMP", "FC-1", "CpVolumePerCell").IsValid());
}

}  // namespace
