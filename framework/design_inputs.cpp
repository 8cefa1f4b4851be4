// CSizeEquip design inputs: a dimension, a count as a number, a U, a ratio,
// a temperature difference, a given area or head, above 0 or not given; and
// a property datum no fluid has, said.
#include <cstdio>
#include <string>

#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/message_owners.h"
#include "framework/size_equip.h"
#include "framework/value_reading.h"
#include "framework/value_rules.h"
#include "host/kvbsob.h"

using data_access::IsEmptyText;
using namespace value_reading;

namespace {

// A property datum no fluid has, as the property database holds it.
constexpr const char* kMsgPropertyNotUsed =
    "Property data of \"%s\": \"%s\" of %g%s is not above 0: it is not used.";

}  // namespace

// A value that IsGivenAmount rejects counts as not given. Only a negative one is also warned, so
// any other rejected value passes without a word.
bool CSizeEquip::IsGivenInput(const char* slot, double value, const char* units) {
  if (value_rules::IsGivenAmount(value)) return true;
  if (value < 0.0) {
    char text[kMeasureMessageLen];
    const bool with_units = !IsEmptyText(units);
    // The empty first argument leaves the message without an owner prefix. The units, with a
    // leading space, are added only when some were given.
    std::snprintf(text, sizeof text, kMsgInputNotAboveZero, "",
                  data_access::NamePrefixForMessage(slot).c_str(), value, with_units ? " " : "",
                  with_units ? data_access::NamePrefixForMessage(units).c_str() : "");
    if (!warnings.IsMember(text)) warnings.Append(text);
  }
  return false;
}


// Searches the places named by dbs and objs for the slot and converts it to DEG F. A number found
// must still pass AboveZero; any other outcome is returned unchanged.
CSizeEquip::Found CSizeEquip::ReadTemperatureDifference(const char* dbs, const char* objs,
                                                        const char* slot, double* deg_f) {
  if (IsEmptyText(slot) || deg_f == nullptr) return Found::kAbsent;
  const SearchPlaces places = PlacesFor(dbs, objs);
  Written written;
  double number = 0.0;
  const Found found =
      NumberIn(&places, nullptr, slot, host_names::kUnitsDegF, "d", &written, &number, warnings);
  return found == Found::kValue ? AboveZero(written, slot, number, deg_f, warnings) : found;
}

// Same rule as the searched reader, but reads one object only. A null object or an empty slot is
// simply kAbsent.
CSizeEquip::Found CSizeEquip::ReadTemperatureDifferenceApi(CkvValueObject* object,
                                                           const char* slot, double* deg_f) {
  if (object == nullptr || IsEmptyText(slot) || deg_f == nullptr) return Found::kAbsent;
  Written written;
  double number = 0.0;
  const Found found =
      NumberIn(nullptr, object, slot, host_names::kUnitsDegF, "d", &written, &number, warnings);
  return found == Found::kValue ? AboveZero(written, slot, number, deg_f, warnings) : found;
}

// Applies the same conversion and the above-zero rule to a number already in hand, such as one
// typed on a screen.
CSizeEquip::Found CSizeEquip::TakeTemperatureDifference(const char* slot, double number,
                                                        const char* units, double* deg_f) {
  if (deg_f == nullptr) return Found::kAbsent;
  const Written written = InHand(number, units);
  double converted = 0.0;
  if (!ConvertWritten(written, slot, host_names::kUnitsDegF, "d", &converted, warnings))
    return Found::kRefused;
  return AboveZero(written, slot, converted, deg_f, warnings);
}

// Searches the layers in order and stops at the first layer that gives a value above 0.
CSizeEquip::Found CSizeEquip::ReadDesignInput(const char* dbs, const char* objs, const char* slot,
                                              const char* units, double* value) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places = PlacesFor(dbs, objs);
  CkvSlot found;
  // Every layer is read by the one rule: a layer that gives 0 or less gives
  // nothing, and the next may still give the input.
  Found answer = Found::kAbsent;
  VisitFoundSlots(places, slot, found, [&](const CkvSlot& slot_found, CkvValueObject* from) {
    Written written;
    double number = 0.0;
    const Found layer =
        NumberOfFound(from, slot_found, slot, units, "b", &written, &number, warnings)
            ? AboveZero(written, slot, number, value, warnings)
            : Found::kRefused;
    // The first layer that is not absent sets the answer, and only a later value replaces it.
    // Example: if layer one holds 0 and layer two holds 12, the answer is kValue with 12. If no
    // layer gives a value, the answer stays layer one's refusal.
    if (layer == Found::kValue || answer == Found::kAbsent) answer = layer;
    // Returning true ends the visit, so a later layer never overrides a value already taken.
    return layer == Found::kValue;
  });
  return answer;
}

// Reads a single object: 0 or less, or a value that cannot be converted, is not looked for
// anywhere else.
CSizeEquip::Found CSizeEquip::ReadDesignInputApi(CkvValueObject* object, const char* slot,
                                                 const char* units, double* value) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  Written written;
  double number = 0.0;
  const Found found = NumberIn(nullptr, object, slot, units, "b", &written, &number, warnings);
  return found == Found::kValue ? AboveZero(written, slot, number, value, warnings) : found;
}

// The criterion is read as written and then goes through TakeDesignInput. Its key is passed along
// so that a warning names the criteria it came from.
CSizeEquip::Found CSizeEquip::ReadCriterionDesignInput(const char* name, const char* units,
                                                       double* value) {
  if (IsEmptyText(name) || value == nullptr) return Found::kAbsent;
  Written written;
  const Found found = CriterionAsWritten(equip_full_code, name, &written, warnings);
  if (found != Found::kValue) return found;
  return TakeDesignInput(name, written.number, written.units.c_str(), units, value,
                         equip_full_code);
}

// Converts given_units to units and applies the above-zero rule. The criteria_key only labels the
// warning.
CSizeEquip::Found CSizeEquip::TakeDesignInput(const char* slot, double number,
                                              const char* given_units, const char* units,
                                              double* value, const char* criteria_key) {
  if (value == nullptr) return Found::kAbsent;
  const Written written = InHand(number, given_units);
  double converted = 0.0;
  if (!ConvertWritten(written, slot, units, "b", &converted, warnings)) return Found::kRefused;
  return AboveZero(written, slot, converted, value, warnings, message_owners::CriteriaPrefix(criteria_key));
}

// Nothing is said when the component, the slot or the property database is empty, or when the
// datum is not found through inheritance.
void CSizeEquip::SayPropertyNotUsed(const char* component, const char* slot) {
  if (IsEmptyText(component) || IsEmptyText(slot) || IsEmptyText(prop_db)) return;
  CkvSysGenericObject object(user_instance, prop_db, component, 0, nullptr);
  CkvSlot found;
  if (!object.IsValid() || !object.GetValueWithInheritance(slot, found) || !found.IsValid()) return;
  const Written written = WrittenOf(found);
  if (!written.is_number) {
    // A word where the property's number is wanted is not used either.
    if (!written.text.empty()) WarnTextNoNumber(warnings, &object, slot, written.text);
    return;
  }
  // A positive datum is usable and gives no warning. Only 0 or less is said, with its units when
  // it has any.
  if (written.number > 0.0) return;
  char text[kMeasureMessageLen];
  std::snprintf(text, sizeof text, kMsgPropertyNotUsed,
                data_access::NamePrefixForMessage(component).c_str(),
                data_access::NamePrefixForMessage(slot).c_str(), written.number,
                UnitsSuffix(written.units).c_str());
  WarnOnce(warnings, text);
}

