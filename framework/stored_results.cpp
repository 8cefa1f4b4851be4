// CSizeEquip: results written as the document will hold them, so that a
// later run that reads one back as an input works from the same number.
#include <cmath>

#include "framework/size_equip.h"
#include "host/strmprp.h"

double CSizeEquip::AsStored(double value, const char* units, const char* english_units,
                            const char* metric_units) const {
  const char* target = unit_type == 1 ? metric_units : english_units;
  if (value == 0.0 || !std::isfinite(value) || units == nullptr || *units == '\0' ||
      target == nullptr || *target == '\0')
    return value;
  // The units the store takes it in: a gauge pressure stays gauge.
  char stored_units[kNameLen] = {};
  if (!ob_stored_units(units, target, stored_units, sizeof stored_units)) return value;
  // A double that survives the trip is the one every run reads; one trip
  // nearly always reaches it, a few more settle a tie in the last bit.
  constexpr int kMostTrips = 4;
  for (int trip = 0; trip < kMostTrips; ++trip) {
    double written = 0.0;
    double read = 0.0;
    if (!ConvertUnitsChecked(value, units, stored_units, written) ||
        !ConvertUnitsChecked(written, stored_units, units, read) || !std::isfinite(read))
      return value;
    if (read == value) break;
    value = read;
  }
  return value;
}

double CSizeEquip::WriteAsStored(CkvValueObject* object, const char* slot, double value,
                                 const char* units, const char* english_units,
                                 const char* metric_units) {
  const double held = AsStored(value, units, english_units, metric_units);
  CheckResultStored(ob_adjust_and_add_in_correct_base_type_api(object, slot, held, units,
                                                               english_units, metric_units,
                                                               unit_type),
                    slot, held);
  return held;
}
