// Host stream property library: result writes in the project's unit set.
#pragma once

class CkvValueObject;

// Stores `value` (in `value_units`) into `slot` of `object`, converted into
// `english_units`, or into `metric_units` when `unit_type` is 1, as a number
// with those units. A gauge pressure stays gauge: asked for an absolute
// target that has a gauge form (KPA, BAR, PSI), it is stored in that form
// (KPAG, BARG, PSIG). Returns 1 when stored.
int ob_adjust_and_add_in_correct_base_type_api(CkvValueObject* object, const char* slot,
                                               double value, const char* value_units,
                                               const char* english_units,
                                               const char* metric_units, int unit_type);
// The same into object `object_name` of `database` (opened for writing).
int ob_adjust_and_add_in_correct_base_type(const char* database, const char* object_name,
                                           const char* slot, double value,
                                           const char* value_units, const char* english_units,
                                           const char* metric_units, int unit_type);
