// The host stream property library's result writer (strmprp.h): a number
// stored in the project's unit set.
#include "host/strmprp.h"

#include "host/kvbsob.h"
#include "host/standin/context.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

namespace {

// The metric units when the project's unit set is metric.
constexpr int kMetricUnitType = 1;

bool IsEmpty(const char* text) { return text == nullptr || *text == '\0'; }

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
