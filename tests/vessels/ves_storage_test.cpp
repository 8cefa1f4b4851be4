// Tests of storage tanks, spheres, spheroids, agitated vessels and cell banks:
// hand-worked designs through the dimensor command, the capacity's units, the
// failures, and the shapes' and writers' edge cases on the object.
#include <gtest/gtest.h>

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
        // 800 / 62.4 × 720 h = 9230.77 CF; (6 × 9230.77 / π)^0.33 = 25.192 →
        // 25.5; π/6 × 25.5³ = 8681.99 CF (less than the inventory: the
        // method's cube root).
        {"SP1COMP", "SP-1", "CpVesselDiameter", "FEET", 25.5, 0.0},
        {"SP1COMP", "SP-1", "CpLiquidVolume", "CF", 8681.99, 0.01},
        {"SP1COMP", "SP-1", "CpOperatingTemperature", "DEG F", 80.0, 1e-9},
        // (6 × 9230.77 / (0.4² π))^0.33 = 46.121 → 46.5; (6 × 9230.77 / π /
        // 46.121)^0.5 = 19.551 → 20.0; π/6 × 46.5 × 20² = 9738.94 CF.
        {"SD1COMP", "SD-1", "CpVesselDiameter", "FEET", 46.5, 0.0},
        {"SD1COMP", "SD-1", "CpVesselHeight", "FEET", 20.0, 0.0},
        {"SD1COMP", "SD-1", "CpLiquidVolume", "CF", 9738.94, 0.01},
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
  EXPECT_NEAR(Number(*saved, "CpLiquidVolume", "CF", "SP1COMP", "SP-1"), 8681.99, 0.01);
}

TEST_F(StorageCommandTest, StorageTankInAMetricProject) {
  const std::string path =
      Write(Replace(Storage(), R"("unit_set": "english")", R"("unit_set": "metric")"));
  ASSERT_EQ(Run({"size", path, "--item", "TK1COMP"}).status, 0);
  auto saved = Load(path);
  ExpectFigures(*saved, {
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

// A unit text the table does not know gives no capacity (never 10 000 CF);
// a known one the user gave stays, and the capacity is written in it.
TEST_F(StorageCommandTest, CapacityUnitsTheUserGaveStay) {
  {
    SCOPED_TRACE("BUSHELS");
    const std::string path = Write(Replace(Storage(), kTankSlots,
        R"("TK-1": { "slots": { "object name": "TK-1", "Inlet stream": "PRODUCT",
          "CpVolumeUnits": "BUSHELS", "CpLiquidVolumeGallonsBarrels": 10000 } })"));
    const CommandRun run = Run({"size", path, "--item", "TK1COMP"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("  warning: Capacity units \"BUSHELS\" are not a known volume unit: the "
                           "given capacity 10000 is not used.\n"),
              std::string::npos)
        << run.out;
    auto saved = Load(path);
    // The flow-based 32 557.9 CF, in gallons for want of known units.
    EXPECT_NEAR(DatabaseSlot(*saved, "TK1COMP", "TK-1", "CpLiquidVolume").Number(), 243550.0, 0.5);
    EXPECT_EQ(DatabaseSlot(*saved, "TK1COMP", "TK-1", "CpVolumeUnits").Text(), std::string("BUSHELS"));
  }
  SCOPED_TRACE("BARRELS");
  const std::string path = Write(Replace(Storage(), kTankSlots,
      R"("TK-1": { "slots": { "object name": "TK-1", "Inlet stream": "PRODUCT",
        "CpVolumeUnits": "BARRELS", "CpLiquidVolumeGallonsBarrels": 10000 } })"));
  // 10 000 × 5.614583 = 56 145.8 CF; D = (4 × 56 145.8 / (π × 0.5))^0.33 =
  // 50.261 → 50.5, H = 4 × 56 145.8 / π / 50.261² = 28.298 → 28.5;
  // π/4 × 50.5² × 28.5 = 57 084.4 CF = 10 167.17 barrels. The second run
  // reads 10 000 barrels (56 145.8 CF, not 10 000 gallons) again beside the
  // dimensions it wrote: the user's capacity stands, 10 000 barrels.
  const double written[] = {10167.17, 10000.0};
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

// Fed by vapour only and without dimensions, a tank and a cell bank cannot
// hold anything: the error, exit 1, no capacity and no cells (the cells an
// earlier run stored stay), while the design conditions are written.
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
  for (const char* slot : {"CpLiquidVolume", "CpVolumeUnits", "CpVesselDiameter"})
    EXPECT_FALSE(DatabaseSlot(*saved, "TK1COMP", "TK-1", slot).IsValid()) << slot;
  EXPECT_NEAR(Number(*saved, "CpDesignTemperature", "DEG F", "TK1COMP", "TK-1"), 130.0, 1e-9);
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
  {
    SCOPED_TRACE("sphere of 10 ft given");
    auto vessel = StorageVessel(*session, "SP1COMP");
    vessel->Record().diameter = 10.0;
    ASSERT_EQ(vessel->Size(), 1);
    // π/6 × 10³, not rounded.
    EXPECT_NEAR(vessel->Record().capacity, 523.5987756, 1e-7);
    EXPECT_EQ(vessel->Record().diameter, 10.0);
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
  {
    SCOPED_TRACE("spheroid with its height given");
    auto vessel = StorageVessel(*session, "SD1COMP");
    vessel->Record().height = 20.0;
    ASSERT_EQ(vessel->Size(), 1);
    // D = 9230.77 / 20² × 6/π = 44.074, unrounded.
    EXPECT_NEAR(vessel->Record().diameter, 9230.769 / 400.0 * 1.909859317, 1e-3);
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

// The vacuum rule of these writers applies below 14.6 PSIA with no margin:
// 14.595 PSIA gets a vacuum pressure here, not on a process vessel.
TEST(StorageResults, VacuumBelowAtmosphereWithoutMargin) {
  for (const char* database : {"TK1COMP", "SP1COMP", "AG1COMP"}) {
    SCOPED_TRACE(database);
    auto session = Install(Storage());
    auto vessel = StorageVessel(*session, database);
    ASSERT_EQ(vessel->Size(), 1);
    vessel->Record().op_press = 14.595;
    vessel->Commit();
    std::string object = std::string(database).substr(0, 2) + "-1";
    EXPECT_NEAR(Number(*session, "CpVacuumDesignGaugePressure", "PSIG", database, object.c_str()),
                -14.6, 1e-9);
  }
}

TEST(AgitatedDesign, GivenHeightAndCellCounts) {
  auto session = Install(Storage());
  {
    SCOPED_TRACE("given height");
    auto vessel = StorageVessel(*session, "AG1COMP");
    vessel->Record().height = 6.0;
    ASSERT_EQ(vessel->Size(), 1);
    // D = (4 × 25 / 3π)^0.33 = 2.180 unrounded; no disengagement space;
    // capacity π/4 × D² × 6.
    const double d = std::pow(100.0 / (3.0 * 3.1415926536), 0.33);
    EXPECT_NEAR(vessel->Record().diameter, d, 1e-9);
    EXPECT_EQ(vessel->Record().height, 6.0);
    EXPECT_NEAR(vessel->Record().capacity, 0.7853981634 * d * d * 6.0, 1e-9);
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

}  // namespace

namespace {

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
// diameter) writes no cells of that volume either.
TEST(AgitatedDesign, FailedDiameterWritesNoCells) {
  auto session = Install(Replace(
      Replace(Storage(), kCellSlots,
              R"("FC-1": { "slots": { "object name": "FC-1", "Inlet stream": "PULP" } })"),
      R"("items": {)", R"("design_criteria": { "EAT FLOAT CELL": {
      "Process Vessel Height to Diameter Ratio": -1 } },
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
