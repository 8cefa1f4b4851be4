// CSizeEquip design criteria: a criterion of the item's model read as
// written, or by its measure (a state checked as a stream's is).
#include <cstdio>
#include <string>

#include "framework/host_lists.h"
#include "framework/message_owners.h"
#include "framework/size_equip.h"
#include "framework/value_reading.h"
#include "host/qml.h"

using data_access::IsEmptyText;
using namespace value_reading;

namespace value_reading {

// Reads a design criterion as it is stored, trying the number first and the text only when no
// number comes back. The three outcomes are distinct. No number and no text is kAbsent. A text
// where a number is wanted is warned under the criteria prefix and gives kRefused, so a caller can
// tell a word given from nothing given. A number gives kValue, and written holds it together with
// the units reported beside it.
CSizeEquip::Found CriterionAsWritten(const char* key, const char* name, Written* written,
                                     CStrList& warnings) {
  char stored_units[kNameLen] = {};
  double raw = 0.0;
  // A 0 return means no number was found under this key and name, so the criterion's text is tried
  // next.
  if (qml_get_and_adjust_criteria_n(key, name, &raw, "", stored_units, sizeof stored_units) == 0) {
    char text[kNameLen] = {};
    if (qml_get_criteria_value_c(key, name, text, sizeof text) == 0)
      return CSizeEquip::Found::kAbsent;
    WarnTextNoNumber(warnings, message_owners::CriteriaPrefix(key), name, text);
    return CSizeEquip::Found::kRefused;
  }
  // Nothing is converted here: callers convert written.number from written.units themselves, or
  // keep it as written.
  written->is_number = true;
  written->number = raw;
  written->units = stored_units;
  return CSizeEquip::Found::kValue;
}

}  // namespace value_reading

// Only the phrase naming a criterion is added; CheckBareRead does the check.
void CSizeEquip::CheckBareCriterion(const char* name, const char* units) {
  CheckBareRead(name, units, "(a criterion) met");
}

CSizeEquip::Found CSizeEquip::ReadCriterionAsWritten(const char* key, const char* name,
                                                     double* number, char* units,
                                                     std::size_t size) {
  if (IsEmptyText(key) || IsEmptyText(name) || number == nullptr) return Found::kAbsent;
  Written written;
  const Found found = CriterionAsWritten(key, name, &written, warnings);
  if (found != Found::kValue) return found;
  *number = written.number;
  if (units != nullptr && size > 0) CopyText(units, size, written.units.c_str());
  return Found::kValue;
}

// Reads a criterion of this item's equip_full_code and converts it to units. It then checks that
// the converted number is a state its measure allows. A conversion that fails, or a value
// ImpossibleStateWarning rejects, gives kRefused, and the warning is added only once.
CSizeEquip::Found CSizeEquip::ReadCriterion(const char* name, const char* units, double* value) {
  if (IsEmptyText(name) || value == nullptr) return Found::kAbsent;
  Written written;
  const Found found = CriterionAsWritten(equip_full_code, name, &written, warnings);
  if (found != Found::kValue) return found;
  double number = 0.0;
  if (!ConvertWritten(written, name, units, "b", &number, warnings)) return Found::kRefused;
  // The requested units decide the measure, falling back to the units as written. When both are
  // empty the measure is kNeither.
  const char* state_units = !IsEmptyText(units) ? units : written.units.c_str();
  const StateMeasure measure =
      IsEmptyText(state_units) ? StateMeasure::kNeither : FactsOfUnits(state_units).measure;
  const std::string text = ImpossibleStateWarning(
      message_owners::CriteriaPrefix(equip_full_code), name, number, state_units, measure,
      written.number, written.units.empty() ? state_units : written.units.c_str());
  if (!text.empty()) {
    WarnOnce(warnings, text.c_str());
    return Found::kRefused;
  }
  *value = number;
  return Found::kValue;
}
