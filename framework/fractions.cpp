// CSizeEquip fractions and factors: a fraction between 0 and 1 (PERCENT
// read as a hundredth), or a factor above 0, said where it is not one.
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/message_owners.h"
#include "framework/size_equip.h"
#include "framework/tolerances.h"
#include "framework/value_reading.h"
#include "host/uomcv32.h"

using data_access::IsEmptyText;
using data_access::kUnitsScratchLen;
using message_owners::CriteriaPrefix;
using message_owners::OwnerPrefix;
using namespace value_reading;

namespace {

// A fraction not used: where it was read from (OwnerPrefix, CriteriaPrefix;
// empty for none), the slot, the value and its units as written.
constexpr const char* kMsgFractionOutOfRange =
    "%s\"%s\" of %.10g%s is no fraction between 0 and 1: it is not used.";

// A number as written taken as a fraction or factor in `own_units`.
// `owner` starts the message that refuses it (OwnerPrefix, CriteriaPrefix).
CSizeEquip::Found TakeFractionWritten(const Written& written, const std::string& owner,
                                      const char* slot, const char* own_units,
                                      CSizeEquip::FractionRule rule, double* value,
                                      CStrList& warnings) {
  // A plain percentage read as written percent, the warning still naming
  // the number as its user wrote it.
  Written as_read = written;
  // A plain number within the tolerance of 1 is a whole fraction, not 1 %.
  if (rule == CSizeEquip::FractionRule::kFractionOrPlainPercent && written.units.empty() &&
      written.number > 1.0 + tolerances::kSameNumberShare)
    as_read.units = host_names::kUnitsPercent;
  double own = 0.0;
  if (!ConvertWritten(as_read, slot, own_units, "b", &own, warnings))
    return CSizeEquip::Found::kRefused;
  if (rule == CSizeEquip::FractionRule::kFactor)
    return AboveZero(written, slot, own, value, warnings, owner);
  double fraction = own;
  if (!IsEmptyText(own_units) && std::strcmp(own_units, host_names::kUnitsFraction) != 0) {
    char scratch[kUnitsScratchLen] = {};
    units_adjust(own_units, host_names::kUnitsFraction, own, &fraction, scratch, "", "b");
  }
  if (fraction > 0.0 && fraction <= 1.0 + tolerances::kSameNumberShare) {
    // A hair above a whole fraction is a whole fraction (100 %).
    if (fraction > 1.0) {
      own = 1.0;
      if (!IsEmptyText(own_units) && std::strcmp(own_units, host_names::kUnitsFraction) != 0) {
        char scratch[kUnitsScratchLen] = {};
        units_adjust(host_names::kUnitsFraction, own_units, 1.0, &own, scratch, "", "b");
      }
    }
    *value = own;
    return CSizeEquip::Found::kValue;
  }
  if (fraction == 0.0) return CSizeEquip::Found::kAbsent;
  char text[kMeasureMessageLen];
  const std::string units = UnitsSuffix(written.units);
  std::snprintf(text, sizeof text, kMsgFractionOutOfRange, owner.c_str(),
                data_access::NamePrefixForMessage(slot).c_str(), written.number, units.c_str());
  WarnOnce(warnings, text);
  return CSizeEquip::Found::kRefused;
}

}  // namespace

bool CSizeEquip::IsUsableFraction(const char* slot, double value) {
  if (value > 0.0 && value <= 1.0) return true;
  if (value != 0.0) {
    char text[kMeasureMessageLen];
    std::snprintf(text, sizeof text, kMsgFractionOutOfRange, "",
                  data_access::NamePrefixForMessage(slot).c_str(), value, "");
    if (!warnings.IsMember(text)) warnings.Append(text);
  }
  return false;
}

CSizeEquip::Found CSizeEquip::ReadFraction(const char* dbs, const char* objs, const char* slot,
                                           const char* own_units, FractionRule rule,
                                           double* value) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places = PlacesFor(dbs, objs);
  Written written;
  double number = 0.0;
  CkvValueObject* from = nullptr;
  // Converted by the fraction's own rule below: here only found and a number.
  const Found found =
      NumberIn(&places, nullptr, slot, "", "b", &written, &number, warnings, &from);
  return found == Found::kValue
             ? TakeFractionWritten(written, OwnerPrefix(from), slot, own_units, rule, value,
                                   warnings)
             : found;
}

CSizeEquip::Found CSizeEquip::ReadFractionApi(CkvValueObject* object, const char* slot,
                                              const char* own_units, FractionRule rule,
                                              double* value) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  Written written;
  double number = 0.0;
  const Found found = NumberIn(nullptr, object, slot, "", "b", &written, &number, warnings);
  return found == Found::kValue
             ? TakeFractionWritten(written, OwnerPrefix(object), slot, own_units, rule, value,
                                   warnings)
             : found;
}

CSizeEquip::Found CSizeEquip::ReadCriterionFraction(const char* name, const char* own_units,
                                                    FractionRule rule, double* value) {
  if (IsEmptyText(name) || value == nullptr) return Found::kAbsent;
  Written written;
  const Found found = CriterionAsWritten(equip_full_code, name, &written, warnings);
  return found == Found::kValue
             ? TakeFractionWritten(written, CriteriaPrefix(equip_full_code), name, own_units,
                                   rule, value, warnings)
             : found;
}

CSizeEquip::Found CSizeEquip::TakeFraction(const char* slot, double number, const char* units,
                                           const char* own_units, FractionRule rule,
                                           double* value, const char* criteria_key) {
  if (value == nullptr) return Found::kAbsent;
  const Written written = InHand(number, units);
  return TakeFractionWritten(written, CriteriaPrefix(criteria_key), slot, own_units, rule, value,
                             warnings);
}

CSizeEquip::Found CSizeEquip::TakeFraction(CkvValueObject* from, const char* slot, double number,
                                           const char* units, const char* own_units,
                                           FractionRule rule, double* value) {
  if (value == nullptr) return Found::kAbsent;
  return TakeFractionWritten(InHand(number, units), OwnerPrefix(from), slot, own_units, rule, value,
                             warnings);
}
