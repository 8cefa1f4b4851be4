// The host stream property library's result writer (strmprp.h): a number
// stored in the project's unit set.
#include "host/strmprp.h"

#include <cstdio>
#include <string_view>

#include "host/kvbsob.h"
#include "host/standin/context.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

namespace {

// The metric units when the project's unit set is metric.
constexpr int kMetricUnitType = 1;

bool IsEmpty(const char* text) { return text == nullptr || *text == '\0'; }

// Numbered warning slots: this prefix and a decimal number from 1.
constexpr std::string_view kWarningSlotPrefix = "Sizing Warning ";

}  // namespace

int ob_adjust_and_add_in_correct_base_type_api(CkvValueObject* object, const char* slot,
                                               double value, const char* value_units,
                                               const char* english_units, const char* metric_units,
                                               int unit_type) {
  if (object == nullptr || IsEmpty(slot) || !object->IsValid()) return 0;
  const char* target = unit_type == kMetricUnitType ? metric_units : english_units;
  // A side without units takes the other side's: a value without units is
  // taken as already in the target units, a target without units keeps the
  // value's own.
  if (IsEmpty(value_units) || IsEmpty(target)) {
    const char* units = IsEmpty(target) ? value_units : target;
    return object->SetValue(slot, value, units ? units : "");
  }
  const standin::UnitInfo* stored = standin::ResultUnits(value_units, target);
  double converted = 0.0;
  if (stored == nullptr ||
      !standin::ConvertUnits(value_units, stored->name, value, &converted, false))
    return 0;
  return object->SetValue(slot, converted, stored->name);
}

int ob_adjust_and_add_in_correct_base_type(const char* database, const char* object_name,
                                           const char* slot, double value, const char* value_units,
                                           const char* english_units, const char* metric_units,
                                           int unit_type) {
  standin::Store* store = standin::CurrentStore();
  if (store == nullptr) return 0;
  CkvGenericObject object(store->project.user_instance, database, object_name, 1, nullptr, 0);
  return ob_adjust_and_add_in_correct_base_type_api(&object, slot, value, value_units,
                                                    english_units, metric_units, unit_type);
}

int st_prop_get_phase(double solid_flow, double liquid_flow, double /*unused*/,
                      double vapour_flow) {
  enum : int { kNoFlow = -1, kSolids = 0, kLiquid = 1, kVapour = 2, kLiquidVapour = 3,
               kLiquidSolids = 4, kOtherMix = 5 };
  const bool solid = solid_flow > 0.0;
  const bool liquid = liquid_flow > 0.0;
  const bool vapour = vapour_flow > 0.0;
  if (!solid && !liquid && !vapour) return kNoFlow;
  if (solid && !liquid && !vapour) return kSolids;
  if (liquid && !solid && !vapour) return kLiquid;
  if (vapour && !solid && !liquid) return kVapour;
  if (liquid && vapour && !solid) return kLiquidVapour;
  if (liquid && solid && !vapour) return kLiquidSolids;
  return kOtherMix;
}

int st_prop_setup_get_warning_slot_name(int n, char* out, std::size_t size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = '\0';
  if (n < 1) return 0;
  const int length = std::snprintf(out, size, "%.*s%d", static_cast<int>(kWarningSlotPrefix.size()),
                                   kWarningSlotPrefix.data(), n);
  if (length < 0 || static_cast<std::size_t>(length) >= size) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

int st_prop_setup_warning_slot_number(const char* name) {
  if (name == nullptr) return 0;
  std::string_view text(name);
  if (text.size() <= kWarningSlotPrefix.size() ||
      !standin::SameName(text.substr(0, kWarningSlotPrefix.size()), kWarningSlotPrefix))
    return 0;
  std::string_view digits = text.substr(kWarningSlotPrefix.size());
  if (digits.size() > 9 || digits[0] == '0') return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}
