// CSizeEquip item codes: the category group, the component slot of a generic
// quantity, design-criteria look-ups and design conditions never lowered.
#include <cstring>

#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "host/genx32.h"
#include "host/qml.h"
#include "host/strmprp.h"
#include "host/uomcv32.h"

namespace {

// Category groups ----------------------------------------------------------------

constexpr std::size_t kCategoryKeyLen = 4;

struct CategoryGroup {
  const char* key;  // four characters, blank-padded
  EQ_CAT_TYPE group;
};

// Walked in this order; the first equal key gives the group.
constexpr CategoryGroup kCategoryGroups[] = {
    {"DTW ", EQ_CAT_TOWER},          {"DDDT", EQ_CAT_TOWER},
    {"DVT ", EQ_CAT_VESSEL},         {"DHT ", EQ_CAT_VESSEL},
    {"EVT ", EQ_CAT_VESSEL},         {"DAT ", EQ_CAT_VESSEL},
    {"EAT ", EQ_CAT_VESSEL},         {"DHE ", EQ_CAT_HEAT_EXCHANGER},
    {"EHE ", EQ_CAT_HEAT_EXCHANGER}, {"DRB ", EQ_CAT_HEAT_EXCHANGER},
    {"EE  ", EQ_CAT_HEAT_EXCHANGER}, {"WFE ", EQ_CAT_HEAT_EXCHANGER},
    {"DCP ", EQ_CAT_PUMP},           {"ECP ", EQ_CAT_PUMP},
    {"EGP ", EQ_CAT_PUMP},           {"EP  ", EQ_CAT_PUMP},
    {"EVP ", EQ_CAT_PUMP},           {"DP  ", EQ_CAT_PUMP},
    {"ETUR", EQ_CAT_TURBINE},        {"DGC ", EQ_CAT_COMPRESSOR},
    {"EGC ", EQ_CAT_COMPRESSOR},     {"EAC ", EQ_CAT_COMPRESSOR},
    {"DTUR", EQ_CAT_COMPRESSOR},     {"EFN ", EQ_CAT_COMPRESSOR},
    {"ECR ", EQ_CAT_CRUSHER},        {"EM  ", EQ_CAT_CRUSHER},
    {"ECRY", EQ_CAT_CRYSTALLIZER},   {"EVS ", EQ_CAT_SCREEN},
    {"EDC ", EQ_CAT_DUST_COLLECTOR}, {"DSE ", EQ_CAT_DUST_COLLECTOR},
    {"ESE ", EQ_CAT_DUST_COLLECTOR}, {"DDC ", EQ_CAT_DUST_COLLECTOR},
    {"ECT ", EQ_CAT_FILTER},         {"EF  ", EQ_CAT_FILTER},
    {"DF  ", EQ_CAT_FILTER},         {"EFU ", EQ_CAT_FURNACE},
    {"ED  ", EQ_CAT_DRYER},          {"EDD ", EQ_CAT_DRYER},
    {"ETDS", EQ_CAT_DRYER},          {"EAD ", EQ_CAT_DRYER},
    {"ERD ", EQ_CAT_DRYER},          {"DMX ", EQ_CAT_MIXER},
};

constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Every key of four characters, in capitals (the look-up folds the code to
// match).
constexpr bool KeysInCapitals() {
  for (const CategoryGroup& entry : kCategoryGroups) {
    for (std::size_t i = 0; i < kCategoryKeyLen; ++i) {
      if (entry.key[i] == '\0' || entry.key[i] != AsciiUpper(entry.key[i])) return false;
    }
    if (entry.key[kCategoryKeyLen] != '\0') return false;
  }
  return true;
}
static_assert(KeysInCapitals());

// General items ("C   ") whose block model makes them plate-fin exchangers.
constexpr const char* kGeneralCategoryKey = "C   ";
constexpr const char* kPlateFinModels[] = {"LNG", "QUBRAN"};


// Slot names of generic quantities --------------------------------------------------

enum class Quantity { kDuty, kViscosity, kDiameter, kExitPressure, kVesselLength, kDriverPower,
                      kCapacity };

struct QuantityName {
  const char* old_name;  // compared case-sensitively
  Quantity quantity;
};

constexpr QuantityName kQuantityNames[] = {
    {"DUTY", Quantity::kDuty},
    {"Viscosity", Quantity::kViscosity},
    {"Diameter", Quantity::kDiameter},
    {"Exit pressure -gauge", Quantity::kExitPressure},
    {"CpDesignGaugePressureOutlet", Quantity::kExitPressure},
    {"vessel t-t length", Quantity::kVesselLength},
    {"vessel t-t height", Quantity::kVesselLength},
    {"CpDriverPower", Quantity::kDriverPower},
    {"DRIVER POWER", Quantity::kDriverPower},
    {"ACTUAL CAPACITY", Quantity::kCapacity},
    {"CAPACITY", Quantity::kCapacity},
};

enum class CategoryTest {
  kAny,       // no test
  kContains,  // the letters stand in the category code (case-sensitive)
  kIs,        // the whole code equals the text, ignoring case (blanks count)
};

enum class ItemTest {
  kAny,       // no test
  kBlankless, // equal ignoring case and blanks
  kCaseless,  // equal ignoring case only
};

struct SlotRule {
  Quantity quantity;
  CategoryTest category_test;
  const char* category;
  ItemTest item_test;
  const char* item;
  const char* slot;
  int mapped;
};

// Within a quantity the rules are tried in order; the first that holds wins.
constexpr SlotRule kSlotRules[] = {
    {Quantity::kDuty, CategoryTest::kContains, "FU", ItemTest::kAny, "", "CpDuty", 1},
    {Quantity::kDuty, CategoryTest::kContains, "TW", ItemTest::kAny, "", "CpDuty", 1},
    {Quantity::kDuty, CategoryTest::kContains, "RB", ItemTest::kAny, "", "CpDuty", 1},
    {Quantity::kDuty, CategoryTest::kAny, "", ItemTest::kAny, "", "DUTY", 1},

    {Quantity::kViscosity, CategoryTest::kContains, "GP", ItemTest::kAny, "", "CpViscosityCS", 1},
    {Quantity::kViscosity, CategoryTest::kAny, "", ItemTest::kAny, "", "CpFluidViscosity", 1},

    {Quantity::kDiameter, CategoryTest::kContains, "VT", ItemTest::kBlankless, "CHEST CYL",
     "CpDiameterInside", 1},
    {Quantity::kDiameter, CategoryTest::kAny, "", ItemTest::kAny, "", "CpVesselDiameter", 1},

    {Quantity::kExitPressure, CategoryTest::kContains, "FN", ItemTest::kBlankless, "CENTRIF",
     "CpFanOutletGaugePressure", 1},
    {Quantity::kExitPressure, CategoryTest::kAny, "", ItemTest::kAny, "",
     "CpDesignGaugePressureOutlet", 1},

    {Quantity::kVesselLength, CategoryTest::kContains, "VT", ItemTest::kBlankless, "STORAGE",
     "CpVesselHeight", 1},
    {Quantity::kVesselLength, CategoryTest::kContains, "VT", ItemTest::kBlankless, "SPHEROID",
     "CpVesselHeight", 1},
    {Quantity::kVesselLength, CategoryTest::kContains, "HT", ItemTest::kAny, "",
     "CpTangentTangentLength", 1},
    {Quantity::kVesselLength, CategoryTest::kContains, "VT", ItemTest::kAny, "",
     "CpTangentTangentHeight", 1},
    {Quantity::kVesselLength, CategoryTest::kIs, "DAT", ItemTest::kBlankless, "OFF MACH",
     "CpVesselHeight", 1},
    {Quantity::kVesselLength, CategoryTest::kIs, "DAT", ItemTest::kBlankless, "MACH PULP",
     "CpVesselHeight", 1},
    {Quantity::kVesselLength, CategoryTest::kAny, "", ItemTest::kAny, "",
     "CpTangentTangentHeight", 1},

    {Quantity::kDriverPower, CategoryTest::kIs, "DTUR", ItemTest::kCaseless, "TURBOEXP",
     "CpPowerOutput", 1},
    {Quantity::kDriverPower, CategoryTest::kAny, "", ItemTest::kAny, "", "CpDriverPower", 1},

    {Quantity::kCapacity, CategoryTest::kIs, "EGC", ItemTest::kAny, "",
     "CpActualGasFlowrateInlet", 1},
    {Quantity::kCapacity, CategoryTest::kIs, "DGC", ItemTest::kAny, "",
     "CpActualGasFlowrateInlet", 1},
    {Quantity::kCapacity, CategoryTest::kIs, "DTUR", ItemTest::kAny, "",
     "CpActualGasFlowrateInlet", 1},
    {Quantity::kCapacity, CategoryTest::kIs, "EAC", ItemTest::kAny, "",
     "CpActualGasFlowrateInlet", 1},
    {Quantity::kCapacity, CategoryTest::kIs, "EFN", ItemTest::kAny, "", "CpActualGasFlowrate",
     1},
    {Quantity::kCapacity, CategoryTest::kContains, "VP", ItemTest::kAny, "",
     "CpActualGasFlowrate", 1},
    {Quantity::kCapacity, CategoryTest::kAny, "", ItemTest::kBlankless, "HD STOCK",
     "CpStockFlowrateAD", 1},
    {Quantity::kCapacity, CategoryTest::kContains, "CP", ItemTest::kAny, "", "CpLiquidFlowrate",
     1},
    {Quantity::kCapacity, CategoryTest::kContains, "GP", ItemTest::kAny, "", "CpLiquidFlowrate",
     1},
    {Quantity::kCapacity, CategoryTest::kContains, "DP", ItemTest::kAny, "", "CpLiquidFlowrate",
     1},
    {Quantity::kCapacity, CategoryTest::kContains, "EP", ItemTest::kAny, "", "CpLiquidFlowrate",
     1},
};

// The answer for a name no rule maps.
constexpr const char* kUnmappedSlot = "CpActualGasFlowrateInlet";

bool CategoryHolds(CategoryTest test, const char* category, const char* text) {
  switch (test) {
    case CategoryTest::kAny:
      return true;
    case CategoryTest::kContains:
      return std::strstr(category, text) != nullptr;
    case CategoryTest::kIs:
      return SameTextIgnoringCase(category, text);
  }
  return false;
}

bool ItemHolds(ItemTest test, const char* item_code, const char* text) {
  switch (test) {
    case ItemTest::kAny:
      return true;
    case ItemTest::kBlankless:
      return stricmpwos(item_code, text) == 0;
    case ItemTest::kCaseless:
      return SameTextIgnoringCase(item_code, text);
  }
  return false;
}

// Design conditions ----------------------------------------------------------------

enum : int { kDesignTemperature = 1, kDesignPressure = 2 };
// The stored value counted when the record holds none: below every real
// design temperature or gauge pressure, so any real value wins over it.
constexpr double kNoStoredDesignValue = -500.0;
constexpr const char* kMetricTemperatureUnits = "DEG C";
constexpr const char* kMetricPressureUnits = "KPA";
// The project item's permission to resize, and its refusal.
constexpr const char* kSlotAllowResize = "CpAllowResize";
constexpr const char* kAllowResizeNo = "No";
constexpr const char* kInheritMode = "inherit";

}  // namespace

// Category group ---------------------------------------------------------------------

EQ_CAT_TYPE CSizeEquip::GetEquipCatType() { return EquipCatTypeOf(category_code, item_model); }

EQ_CAT_TYPE EquipCatTypeOf(const char* category_code, const char* item_model) {
  if (category_code == nullptr) category_code = "";
  // The key is folded to capitals once, as the table's keys are written, so
  // that each row is one plain comparison (every item asks, twice).
  char key[kCategoryKeyLen + 1];
  bool ended = false;
  for (std::size_t i = 0; i < kCategoryKeyLen; ++i) {
    if (category_code[i] == '\0') ended = true;
    key[i] = ended ? ' ' : AsciiUpper(category_code[i]);
  }
  key[kCategoryKeyLen] = '\0';

  for (const CategoryGroup& entry : kCategoryGroups) {
    if (std::memcmp(key, entry.key, kCategoryKeyLen) == 0) return entry.group;
  }
  if (std::memcmp(key, kGeneralCategoryKey, kCategoryKeyLen) == 0) {
    for (const char* model : kPlateFinModels) {
      if (SameTextIgnoringCase(item_model, model)) return EQ_CAT_PLATE_FIN;
    }
    return EQ_CAT_OTHER;
  }
  return EQ_CAT_NONE;
}

// Slot name of a generic quantity ------------------------------------------------------

int CSizeEquip::GetNewSlotNameField(const char* old_name, char* new_name) {
  if (new_name == nullptr) return 0;
  if (old_name != nullptr) {
    for (const QuantityName& name : kQuantityNames) {
      if (std::strcmp(old_name, name.old_name) != 0) continue;
      for (const SlotRule& rule : kSlotRules) {
        if (rule.quantity != name.quantity) continue;
        if (CategoryHolds(rule.category_test, category_code, rule.category) &&
            ItemHolds(rule.item_test, item_code, rule.item)) {
          CopyText(new_name, kNameLen, rule.slot);
          return rule.mapped;
        }
      }
      break;
    }
  }
  CopyText(new_name, kNameLen, kUnmappedSlot);
  return 0;
}

// Design criteria ----------------------------------------------------------------------

int CSizeEquip::GetValueFromDesCriteria(const char* name, double& value, const char* units) {
  if (name == nullptr) return 0;
  CheckBareCriterion(name, units);
  char stored_units[kNameLen] = {};
  if (qml_get_and_adjust_criteria_n(equip_full_code, name, &value, units != nullptr ? units : "",
                                    stored_units, sizeof stored_units) != 0) {
    if (units == nullptr || *units == '\0') CheckBareCriterion(name, stored_units);
    return 1;
  }
  // A criterion given in units of another measure (a height in PSIA) is a
  // value meant for something else: said, and not used.
  WarnOtherMeasure(name, stored_units, units);
  return 0;
}

int CSizeEquip::GetValueFromDesCriteria(const char* name, char* text, std::size_t size) {
  if (name == nullptr || text == nullptr || size == 0) return 0;
  return qml_get_criteria_value_c(equip_full_code, name, text, size) != 0 ? 1 : 0;
}

// Design conditions -----------------------------------------------------------------

void CSizeEquip::hxst2_calculate_design_conditions(const char* database, const char* slot,
                                                   double value, const char* units, int kind) {
  if (slot == nullptr) return;
  if (units == nullptr) units = "";
  // A stored value that stands is written back below as the record holds
  // it, in the project's units.
  if ((kind == kDesignTemperature || kind == kDesignPressure) &&
      WriteSettledDesignValue(database, slot, value, units, kind == kDesignPressure))
    return;
  double stored = kNoStoredDesignValue;
  char stored_units[kNameLen] = {};
  char scratch[kNameLen] = {};
  bool have_stored = false;
  const bool have_record = comp_object != nullptr && comp_object->IsValid();
  if (have_record) {
    double number = 0.0;
    char number_units[kNameLen] = {};
    // Units that do not convert into the caller's (unknown, or of another
    // dimension) leave nothing stored to compare with.
    if (comp_object->GetValueWithInheritance(slot, number, number_units, sizeof number_units) &&
        (number_units[0] == '\0' || units[0] == '\0' ||
         units_adjust(number_units, units, number, &number, scratch, "",
                      host_names::kUnitsModeAbsolute))) {
      stored = number;
      CopyText(stored_units, sizeof stored_units, number_units);
      have_stored = true;
    }
  }
  // With no stored value, a value at or below the floor is the callers'
  // "not given" sentinel: writing the floor would invent a design condition.
  if (!have_stored && value <= kNoStoredDesignValue) return;

  double design = value > stored ? value : stored;
  if (kind == kDesignTemperature || kind == kDesignPressure) {
    const char* metric =
        kind == kDesignTemperature ? kMetricTemperatureUnits : kMetricPressureUnits;
    ob_adjust_and_add_in_correct_base_type(database != nullptr ? database : comp_file,
                                           component_name, slot, design, units, units, metric,
                                           unit_type);
    return;
  }
  // A slot with no units of its own keeps the caller's: a bare number would
  // be read back later in whatever units the reader asks for.
  if (stored_units[0] == '\0') {
    CopyText(stored_units, sizeof stored_units, units);
  } else if (units[0] != '\0') {
    units_adjust(units, stored_units, design, &design, scratch, "", host_names::kUnitsModeAbsolute);
  }
  if (have_record) comp_object->SetValue(slot, design, stored_units, 0);
}

bool CSizeEquip::WriteSettledDesignValue(const char* database, const char* slot, double value,
                                         const char* units, bool pressure) {
  const RatingMeasure measure = pressure ? RatingMeasure::kPressure : RatingMeasure::kTemperature;
  const char* internal = pressure ? host_names::kUnitsPsi : host_names::kUnitsDegF;
  DesignRating rating;
  rating.measure = measure;
  rating.slot = slot;
  rating.stored = ReadStoredRating(comp_object, slot, measure);
  // A value at or below the floor is the callers' "not given" sentinel:
  // the stored value, if any, stands.
  if (value > kNoStoredDesignValue) {
    double worked = value;
    char scratch[kNameLen] = {};
    if (units[0] != '\0' &&
        !units_adjust(units, internal, value, &worked, scratch, "", host_names::kUnitsModeAbsolute))
      return true;
    rating.by_rule = worked;
  }
  const SettledRating settled = SettleDesignRating(rating);
  if (!settled.value) return true;
  if (settled.as_stored) return false;
  double design = *settled.value;
  char scratch[kNameLen] = {};
  if (units[0] != '\0')
    units_adjust(internal, units, design, &design, scratch, "", host_names::kUnitsModeAbsolute);
  ob_adjust_and_add_in_correct_base_type(database != nullptr ? database : comp_file,
                                         component_name, slot, design, units, units,
                                         pressure ? kMetricPressureUnits : kMetricTemperatureUnits,
                                         unit_type);
  return true;
}

bool CSizeEquip::lib_resize_locked() {
  char allow[kNameLen] = {};
  if (!lib_get_value_c_api(proj_object, kSlotAllowResize, allow, sizeof allow, kInheritMode)) {
    return false;
  }
  return SameTextIgnoringCase(allow, kAllowResizeNo);
}
