// CSizeEquip: a factor stored beside the result it made (a capacity and its
// overdesign factor), read back as the pair it was written as.
#include <cmath>
#include <cstdio>

#include "framework/host_names.h"
#include "framework/number_text.h"
#include "framework/size_equip.h"
#include "framework/tolerances.h"

namespace {

// Arguments: the factor given, where it was given, the result's slot, its
// number and units as stored, the factor kept, the result's slot again, the
// factor given again.
constexpr const char* kMsgFactorGivenNotUsed =
    "The factor %s given in \"%s\" is not used: the stored \"%s\" of %s %s was worked out "
    "with %s, and the two are kept together. Clear \"%s\" to size with %s.";
constexpr std::size_t kFactorMessageLen = 1024;

}  // namespace

bool CSizeEquip::FactorStoredWithResult(CkvValueObject* object, const char* result_slot,
                                        const char* result_units, double result,
                                        const char* factor_slot, double* factor) {
  if (object == nullptr || !object->IsValid() || !(result > 0.0)) return false;
  double stored = 0.0;
  if (ReadDesignInputApi(object, result_slot, result_units, &stored) != Found::kValue ||
      stored != result)
    return false;
  double taken = 0.0;
  if (ReadFractionApi(object, factor_slot, host_names::kUnitsFraction, FractionRule::kFactor,
                      &taken) != Found::kValue)
    return false;
  *factor = taken;
  return true;
}

bool CSizeEquip::KeepFactorStoredWithResult(CkvValueObject* object, const char* result_slot,
                                            const char* result_units, double result,
                                            const char* factor_slot, const char* given_name,
                                            double given, double* factor) {
  double stored = 0.0;
  if (!FactorStoredWithResult(object, result_slot, result_units, result, factor_slot, &stored))
    return false;
  *factor = stored;
  if (!(given > 0.0) || std::fabs(given - stored) <= tolerances::kSameNumberShare * stored) return true;
  double number = 0.0;
  char units[kNameLen] = {};
  if (ReadNumberAsWrittenApi(object, result_slot, &number, units, sizeof units) != Found::kValue) {
    number = result;
    CopyText(units, sizeof units, result_units);
  }
  char given_text[64] = {};
  char stored_text[64] = {};
  char result_text[64] = {};
  ShortestNumberText(given_text, sizeof given_text, given);
  ShortestNumberText(stored_text, sizeof stored_text, stored);
  FormatNumberText(result_text, sizeof result_text, "%g", number);
  char text[kFactorMessageLen];
  std::snprintf(text, sizeof text, kMsgFactorGivenNotUsed, given_text, given_name, result_slot,
                result_text, units, stored_text, result_slot, given_text);
  if (!warnings.IsMember(text)) warnings.Append(text);
  return true;
}
