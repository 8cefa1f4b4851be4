// Item codes of CSizeEquip: category groups, component slot names of generic
// quantities, design-criteria look-ups and design conditions never lowered.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core_test_equip.h"
#include "framework/equip_types.h"
#include "host/kvbsob.h"

namespace core_test {
namespace {

constexpr const char* kFixture = "core_codes.json";

std::unique_ptr<CoreTestEquip> CodesObject(standin::Session& session) {
  auto equip = SizingObject(session, "KVPCOMP");
  EXPECT_EQ(equip->IsValid(), 1);
  return equip;
}

// Category groups ---------------------------------------------------------------

TEST(CoreCodes, CategoryGroupFromTheFirstFourCharacters) {
  struct GroupCase {
    const char* category;
    const char* item_model;
    EQ_CAT_TYPE expected;
  };
  const GroupCase cases[] = {
      {"dhe", "", EQ_CAT_HEAT_EXCHANGER},
      {"EP", "", EQ_CAT_PUMP},
      {"DTUR", "", EQ_CAT_COMPRESSOR},
      {"EFN", "", EQ_CAT_COMPRESSOR},
      {"DTW", "", EQ_CAT_TOWER},
      {"DTWX", "", EQ_CAT_NONE},     // four letters beginning with DTW
      {"DHE-1", "", EQ_CAT_NONE},    // cut to "DHE-"
      {"DDDT", "", EQ_CAT_TOWER},
      {"EAT", "", EQ_CAT_VESSEL},
      {"ETUR", "", EQ_CAT_TURBINE},
      {"EM", "", EQ_CAT_CRUSHER},
      {"ECRY", "", EQ_CAT_CRYSTALLIZER},
      {"EVS", "", EQ_CAT_SCREEN},
      {"DSE", "", EQ_CAT_DUST_COLLECTOR},
      {"DF", "", EQ_CAT_FILTER},
      {"EFU", "", EQ_CAT_FURNACE},
      {"ETDS", "", EQ_CAT_DRYER},
      {"DMX", "", EQ_CAT_MIXER},
      {"C", "lng", EQ_CAT_PLATE_FIN},
      {"c", "QUBRAN", EQ_CAT_PLATE_FIN},
      {"C", "NUBAK", EQ_CAT_OTHER},
      {"C", "LNG2", EQ_CAT_OTHER},
      {"", "", EQ_CAT_NONE},
      {"XYZ", "", EQ_CAT_NONE},
  };
  auto session = Install(kFixture);
  auto equip = CodesObject(*session);
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.category);
    CopyText(equip->category_code, kNameLen, c.category);
    CopyText(equip->item_model, kNameLen, c.item_model);
    EXPECT_EQ(equip->GetEquipCatType(), c.expected);
  }
}

// Slot names of generic quantities ---------------------------------------------------

TEST(CoreCodes, SlotNameOfAGenericQuantity) {
  struct SlotCase {
    const char* old_name;
    const char* category;
    const char* item;
    const char* expected;
    int mapped;
  };
  const SlotCase cases[] = {
      {"CAPACITY", "EAC", "CENTRIF", "CpActualGasFlowrateInlet", 1},
      {"CAPACITY", "DCP", "", "CpLiquidFlowrate", 1},
      {"ACTUAL CAPACITY", "DCP", "", "CpLiquidFlowrate", 1},
      {"CAPACITY", "XYZ", "", "CpActualGasFlowrateInlet", 0},
      {"CAPACITY", "dcp", "", "CpActualGasFlowrateInlet", 0},  // "contains" keeps case
      {"CAPACITY", "DTUR ", "", "CpActualGasFlowrateInlet", 0},  // "is": blanks count
      {"CAPACITY", "efn", "", "CpActualGasFlowrate", 1},
      {"CAPACITY", "EVP", "", "CpActualGasFlowrate", 1},
      {"CAPACITY", "XYZ", "hd stock", "CpStockFlowrateAD", 1},
      {"CpDriverPower", "DTUR", "turboexp", "CpPowerOutput", 1},
      {"DRIVER POWER", "DTUR", "TURBO EXP", "CpDriverPower", 1},
      {"vessel t-t height", "DVT", "STORAGE", "CpVesselHeight", 1},
      {"vessel t-t length", "DVT", "SPHEROID", "CpVesselHeight", 1},
      {"vessel t-t height", "DHT", "", "CpTangentTangentLength", 1},
      {"vessel t-t height", "DVT", "", "CpTangentTangentHeight", 1},
      {"vessel t-t height", "DAT", "MACH PULP", "CpVesselHeight", 1},
      {"vessel t-t height", "dat", "OFF MACH", "CpVesselHeight", 1},
      {"vessel t-t height", "EAT", "", "CpTangentTangentHeight", 1},
      {"Diameter", "DVT", "chest cyl", "CpDiameterInside", 1},
      {"Diameter", "DVT", "CHESTCYL", "CpDiameterInside", 1},  // blanks ignored
      {"Diameter", "DHT", "CHEST CYL", "CpVesselDiameter", 1},
      {"Exit pressure -gauge", "EFN", "CENTRIF", "CpFanOutletGaugePressure", 1},
      {"CpDesignGaugePressureOutlet", "DCP", "CENTRIF", "CpDesignGaugePressureOutlet", 1},
      {"Viscosity", "EGP", "", "CpViscosityCS", 1},
      {"Viscosity", "DCP", "", "CpFluidViscosity", 1},
      {"DUTY", "EFU", "", "CpDuty", 1},
      {"DUTY", "DRB", "", "CpDuty", 1},
      {"DUTY", "DHE", "", "DUTY", 1},
      {"duty", "EFU", "", "CpActualGasFlowrateInlet", 0},  // old names keep case
      {"Weight", "DCP", "", "CpActualGasFlowrateInlet", 0},
  };
  auto session = Install(kFixture);
  auto equip = CodesObject(*session);
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(std::string(c.old_name) + " / " + c.category + " / " + c.item);
    CopyText(equip->category_code, kNameLen, c.category);
    CopyText(equip->item_code, kNameLen, c.item);
    char slot[kNameLen] = "unchanged";
    EXPECT_EQ(equip->GetNewSlotNameField(c.old_name, slot), c.mapped);
    EXPECT_STREQ(slot, c.expected);
  }
}

// Design criteria ------------------------------------------------------------------

TEST(CoreCodes, DesignCriteriaOfTheItemsModel) {
  auto session = Install(kFixture);
  auto equip = CodesObject(*session);
  ASSERT_STREQ(equip->equip_full_code, "DHE TEMA EXCH");

  double factor = 0.0;
  EXPECT_EQ(equip->GetValueFromDesCriteria("Overdesign factor", factor, ""), 1);
  EXPECT_DOUBLE_EQ(factor, 1.1);

  double length = 0.0;
  EXPECT_EQ(equip->GetValueFromDesCriteria("Minimum tube length", length, "INCHES"), 1);
  EXPECT_NEAR(length, 120.0, 1e-9);  // 10 ft x 12 in/ft

  double missing = 4.0;
  EXPECT_EQ(equip->GetValueFromDesCriteria("Maximum shells", missing, ""), 0);
  EXPECT_EQ(missing, 4.0);

  char text[kNameLen] = {};
  EXPECT_EQ(equip->GetValueFromDesCriteria("Tube material", text), 1);
  EXPECT_STREQ(text, "SS");
  EXPECT_EQ(equip->GetValueFromDesCriteria("Shell material", text), 0);
}

// Design conditions ------------------------------------------------------------------

struct DesignCase {
  const char* title;
  const char* unit_set;
  const char* slot;
  double value;
  const char* units;
  int kind;
  double expected;           // in expected_units
  const char* expected_units;  // null: the slot must stay absent
};

TEST(CoreCodes, DesignConditionNeverLowerThanTheStoredValue) {
  const DesignCase cases[] = {
      {"stored higher", "english", "CpDesignTemperature", 250, "DEG F", 1, 300, "DEG F"},
      // 120 DEG C = 248 DEG F, below the new value.
      {"stored lower in other units", "english", "CpDesignTemperatureShell", 250, "DEG F", 1, 250,
       "DEG F"},
      {"nothing stored", "english", "CpDesignTemperatureTube", 250, "DEG F", 1, 250, "DEG F"},
      {"nothing stored, nothing given", "english", "CpDesignTemperatureTube", -999, "DEG F", 1, 0,
       nullptr},
      {"pressure stored higher", "english", "CpDesignGaugePressure", 40, "PSIG", 2, 50, "PSIG"},
      {"pressure nothing stored", "english", "CpTubeDesignGaugePressure", 75, "PSIG", 2, 75,
       "PSIG"},
      {"pressure nothing given", "english", "CpTubeDesignGaugePressure", -999, "PSIG", 2, 0,
       nullptr},
      // 300 DEG F = (300 - 32) / 1.8 = 148.888... DEG C.
      {"metric stored higher", "metric", "CpDesignTemperature", 250, "DEG F", 1,
       (300.0 - 32.0) / 1.8, "DEG C"},
      // 250 DEG F = 121.111... DEG C, above the stored 120 DEG C.
      {"metric stored lower", "metric", "CpDesignTemperatureShell", 250, "DEG F", 1,
       (250.0 - 32.0) / 1.8, "DEG C"},
      // 200 DEG F = 93.3 DEG C: the stored 120 DEG C stays.
      {"metric never lowered", "metric", "CpDesignTemperatureShell", 200, "DEG F", 1, 120,
       "DEG C"},
      {"metric nothing given", "metric", "CpDesignTemperatureTube", -999, "DEG F", 1, 0, nullptr},
      // Other kinds keep the slot's own units: 30 in = 2.5 ft.
      {"own units raised", "english", "CpVesselDiameter", 30, "INCHES", 0, 2.5, "FEET"},
      {"own units kept", "english", "CpVesselDiameter", 12, "INCHES", 0, 2.0, "FEET"},
      // No slot of its own: the caller's units stay with the number.
      {"own units, nothing stored", "english", "CpShellLength", 30, "INCHES", 0, 30, "INCHES"},
      // A mass flow is no length: nothing usable is stored, the caller's value
      // and units are written.
      {"stored in units of another dimension", "english", "CpVesselLength", 30, "INCHES", 0, 30,
       "INCHES"},
  };
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(c.title);
    auto session =
        Install(kFixture, {{"\"unit_set\": \"english\"",
                            std::string("\"unit_set\": \"") + c.unit_set + "\""}});
    auto equip = CodesObject(*session);
    equip->hxst2_calculate_design_conditions("KVPCOMP", c.slot, c.value, c.units, c.kind);

    CkvGenericObject record(5u, "KVPCOMP", "E-1", 0, nullptr, 0);
    double written = 0.0;
    char units[32] = {};
    const int found = record.GetValue(c.slot, written, units, sizeof units);
    if (c.expected_units == nullptr) {
      EXPECT_EQ(found, 0);
      continue;
    }
    ASSERT_NE(found, 0);
    EXPECT_NEAR(written, c.expected, 1e-6);
    EXPECT_STREQ(units, c.expected_units);
  }
}

// Texts joined into a fixed buffer as snprintf joins "%s" fields: cut to the
// buffer, always ended, and the whole length told so that a cut is seen.
TEST(CoreCodes, JoinedTextsAreCutToTheBufferLikeFormattedOnes) {
  struct JoinCase {
    std::size_t size;
    const char* a;
    const char* b;
    const char* c;
    const char* text;  // in a buffer of `size`
    std::size_t whole;
  };
  const JoinCase cases[] = {
      {16, "S1", "\n", "PROCESS", "S1\nPROCESS", 10},
      {11, "S1", "\n", "PROCESS", "S1\nPROCESS", 10},  // fits with its end
      {10, "S1", "\n", "PROCESS", "S1\nPROCES", 10},   // one too many
      {3, "S1", "\n", "PROCESS", "S1", 10},
      {2, "S1", "\n", "PROCESS", "S", 10},
      {1, "S1", "\n", "PROCESS", "", 10},
      {8, "", "", "", "", 0},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " " + c.text);
    char out[16];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(JoinText(out, c.size, {c.a, c.b, c.c}), c.whole);
    EXPECT_STREQ(out, c.text);
    // Nothing written past the buffer.
    for (std::size_t i = c.size; i < sizeof out; ++i) EXPECT_EQ(out[i], '#') << i;
  }
  char untouched[4] = "abc";
  EXPECT_EQ(JoinText(untouched, 0, {"xyz"}), 3u);
  EXPECT_STREQ(untouched, "abc");
}

TEST(CoreCodes, CopiesReadNoFurtherThanTheyMayTake) {
  // Sources without an end of their own: a copy into `size` may read size - 1
  // characters (a cut copy) or `size` (a whole name, to tell one that does
  // not fit); the sanitizer build catches a read past them.
  const char abc[3] = {'a', 'b', 'c'};
  const char abcd[4] = {'a', 'b', 'c', 'd'};
  char out[8];
  std::memset(out, '#', sizeof out);
  CopyText(out, 4, abc);
  EXPECT_STREQ(out, "abc");
  std::memset(out, '#', sizeof out);
  CopyText(out, 3, abc);
  EXPECT_STREQ(out, "ab");
  EXPECT_EQ(out[3], '#');  // nothing past the buffer of 3 was written over

  std::memset(out, '#', sizeof out);
  EXPECT_FALSE(CopyWholeName(out, 4, abcd));  // 4 characters do not fit 4
  EXPECT_STREQ(out, "");
  EXPECT_TRUE(CopyWholeName(out, 5, "abcd"));
  EXPECT_STREQ(out, "abcd");
  EXPECT_TRUE(CopyWholeName(out, 5, nullptr));
  EXPECT_STREQ(out, "");

  // A text that lies inside its destination moves down whole.
  char within[8] = "xyabc";
  CopyText(within, sizeof within, within + 2);
  EXPECT_STREQ(within, "abc");
  char name[8] = "xyabc";
  EXPECT_TRUE(CopyWholeName(name, sizeof name, name + 2));
  EXPECT_STREQ(name, "abc");
}

}  // namespace
}  // namespace core_test
