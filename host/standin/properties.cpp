// The stand-in host's component data (properties.h): the property database's
// objects, then the built-in data of water and air.
#include "host/standin/properties.h"

#include "host/standin/context.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

namespace standin {

namespace {

constexpr const char* kSystemCacheKey = "SystemCacheDir";
// Appended with a backslash to the registry folder, so a registry value of "D:\data" names the
// database "D:\data\zedivi".
constexpr const char* kPropertyDbLeaf = "\\zedivi";

// Built-in component data, used where the property database has no object or
// slot: round textbook values for water (near its normal boiling point) and
// dry air.
struct BuiltinDatum {
  const char* family;
  const char* slot;
  double value;
  const char* units;
};
constexpr const char* kWater = "Water";
constexpr const char* kAir = "Air";
// An empty units text marks a number without units. Converted then returns it unchanged whatever
// units are asked for.
constexpr BuiltinDatum kBuiltinData[] = {
    {kWater, "MOLECULAR WEIGHT", 18.015, ""},
    {kWater, "HEAT CAPACITY LIQUID", 1.0, "BTU/LB/DEG F"},
    {kWater, "HEAT CAPACITY VAPOR", 0.48, "BTU/LB/DEG F"},
    {kWater, "DENSITY LIQUID", 62.4, "PCF"},
    {kWater, "VISCOSITY LIQUID", 1.0, "CPOISE"},
    {kWater, "VISCOSITY VAPOR", 0.012, "CPOISE"},
    {kWater, "THERMAL CONDUCTIVITY LIQUID", 0.35, "BTU/H/FT/DEG F"},
    {kWater, "THERMAL CONDUCTIVITY VAPOR", 0.014, "BTU/H/FT/DEG F"},
    {kWater, "NORMAL BOILING POINT", 373.15, "DEG K"},
    {kWater, "LATENT HEAT", 970.3, "BTU/LB"},
    {kWater, "CRITICAL TEMPERATURE", 647.1, "DEG K"},
    {kAir, "MOLECULAR WEIGHT", 28.96, ""},
    {kAir, "HEAT CAPACITY VAPOR", 0.24, "BTU/LB/DEG F"},
    {kAir, "VISCOSITY VAPOR", 0.018, "CPOISE"},
    {kAir, "THERMAL CONDUCTIVITY VAPOR", 0.015, "BTU/H/FT/DEG F"},
    {kAir, "NORMAL BOILING POINT", 78.8, "DEG K"},
    {kAir, "LATENT HEAT", 88.2, "BTU/LB"},
    {kAir, "CRITICAL TEMPERATURE", 132.5, "DEG K"},
};

// Returns the kWater and kAir pointers themselves, which lets BuiltinComponentNumber compare
// families by pointer. "Steam" shares the water rows.
const char* FamilyOf(std::string_view component) {
  if (IsWaterFamily(component)) return kWater;
  if (SameName(component, kAir)) return kAir;
  return nullptr;
}

std::optional<ValueView> StoredSlot(std::string_view path, std::string_view component,
                                    std::string_view slot) {
  const Store* store = CurrentStore();
  // With no current store or no component name the result is none, which sends ComponentNumber to
  // the built-in data.
  if (store == nullptr || component.empty()) return std::nullopt;
  std::string database_path;
  // An empty path means the registry's property database. If the registry has no SystemCacheDir,
  // the result is none.
  if (path.empty()) {
    std::optional<std::string> found = PropertyDatabasePath(*store);
    if (!found) return std::nullopt;
    database_path = *found;
  } else {
    database_path = std::string(path);
  }
  return store->FindSlot(SystemDatabaseName(database_path), component, slot, true);
}

std::optional<double> Converted(double value, std::string_view from, std::string_view to) {
  // If either side has no units, the value passes through unconverted. A conversion that fails
  // gives none, never the unconverted value.
  if (from.empty() || to.empty()) return value;
  double out = 0.0;
  if (!ConvertUnits(from, to, value, &out, false)) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> PropertyDatabasePath(const Store& store) {
  const std::string* folder = Store::FindNamed(store.registry, kSystemCacheKey);
  if (folder == nullptr) return std::nullopt;
  return *folder + kPropertyDbLeaf;
}

bool IsWaterFamily(std::string_view component) {
  return SameName(component, "Water") || SameName(component, "Steam");
}

std::optional<double> ComponentNumber(std::string_view path, std::string_view component,
                                      std::string_view slot, std::string_view units) {
  if (const std::optional<ValueView> value = StoredSlot(path, component, slot)) {
    // Only a missing slot falls back to the built-in data. A stored slot that is not a number, or
    // a number that cannot be converted, gives none.
    if (value->kind == KV_SLOT_NUMBER) return Converted(value->number, value->units, units);
    return std::nullopt;
  }
  return BuiltinComponentNumber(component, slot, units);
}

std::optional<double> BuiltinComponentNumber(std::string_view component, std::string_view slot,
                                             std::string_view units) {
  const char* family = FamilyOf(component);
  // For a component outside both families, `family` is null and no row matches. Example: ("Steam",
  // "LATENT HEAT", "") gives the water row's 970.3 unchanged, since the requested units are empty.
  for (const BuiltinDatum& datum : kBuiltinData) {
    if (family != nullptr && datum.family == family && SameName(datum.slot, slot))
      return Converted(datum.value, datum.units, units);
  }
  return std::nullopt;
}

std::optional<std::string> ComponentText(std::string_view path, std::string_view component,
                                         std::string_view slot) {
  const std::optional<ValueView> value = StoredSlot(path, component, slot);
  // An empty stored text counts as absent. There is no built-in text to fall back on.
  if (!value || value->kind != KV_SLOT_TEXT || value->text.empty()) return std::nullopt;
  return std::string(value->text);
}

}  // namespace standin
