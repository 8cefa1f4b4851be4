// The host property correlations (phyx32.h). The stand-in answers constant
// values per fluid and phase from the installation's property database.
#include "host/phyx32.h"

#include <string>
#include <string_view>

#include "host/standin/context.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

namespace {

// The property database is "<SystemCacheDir>\zedivi": one object per fluid,
// named after it, with one slot per property and phase.
constexpr const char* kSystemCacheKey = "SystemCacheDir";
constexpr const char* kPropertyDbSuffix = "\\zedivi";
constexpr const char* kVaporSuffix = " VAPOR";
constexpr const char* kLiquidSuffix = " LIQUID";

struct Property {
  const char* slot_stem;  // the slot is the stem and the phase word
  const char* units;      // units of the answer; a bare stored number is in these
};
constexpr Property kHeatCapacity = {"HEAT CAPACITY", "CAL/G/DEG K"};
constexpr Property kDensity = {"DENSITY", "GM/CC"};
constexpr Property kCompressibility = {"COMPRESSIBILITY", ""};
constexpr Property kHeatCapacityRatio = {"HEAT CAPACITY RATIO", ""};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && standin::SameName(text.substr(0, prefix.size()), prefix);
}

// The phase word of a slot name; null for a phase the library does not know.
const char* PhaseSuffix(const char* phase) {
  if (phase == nullptr) return nullptr;
  if (StartsWithIgnoringCase(phase, "gas") || StartsWithIgnoringCase(phase, "vap")) {
    return kVaporSuffix;
  }
  if (StartsWithIgnoringCase(phase, "liq")) return kLiquidSuffix;
  return nullptr;
}

double Lookup(const char* fluid, const Property& property, const char* phase_suffix) {
  const standin::Store* store = standin::CurrentStore();
  if (store == nullptr || fluid == nullptr || *fluid == '\0' || phase_suffix == nullptr) {
    return 0.0;
  }
  const std::string* folder = standin::Store::FindNamed(store->registry, kSystemCacheKey);
  if (folder == nullptr) return 0.0;
  const standin::Object* object = store->FindObject(
      standin::SystemDatabaseName(*folder + kPropertyDbSuffix), fluid);
  if (object == nullptr) return 0.0;
  const standin::Value* value =
      object->FindSlot(std::string(property.slot_stem) + phase_suffix);
  if (value == nullptr || value->kind != KV_SLOT_NUMBER) return 0.0;
  if (value->units.empty() || property.units[0] == '\0') return value->number;
  double converted = 0.0;
  if (!standin::ConvertUnits(value->units, property.units, value->number, &converted, false)) {
    return 0.0;
  }
  return converted;
}

}  // namespace

double lib_cp_for_phase(const char* fluid, double, double, const char* phase) {
  return Lookup(fluid, kHeatCapacity, PhaseSuffix(phase));
}

double lib_den_for_phase(const char* fluid, double, double, const char* phase) {
  return Lookup(fluid, kDensity, PhaseSuffix(phase));
}

double lib_z_for_phase(const char* fluid, double, double, const char* phase) {
  return Lookup(fluid, kCompressibility, PhaseSuffix(phase));
}

double lib_sp_heat_ratio(const char* fluid, double, double) {
  return Lookup(fluid, kHeatCapacityRatio, kVaporSuffix);
}
