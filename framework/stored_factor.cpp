// CSizeEquip: a factor stored beside the result it made (a capacity and its
// overdesign factor), read back as the pair it was written as.
#include "framework/host_names.h"
#include "framework/size_equip.h"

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
