// CSizeEquip design ratings: the readers of a stored design value and of a
// design pressure rating, the design rule's temperature, and the one rule
// every class settles its design pressures and temperatures by, from what is
// kept on the project item, what is stored on the record and what the
// design rule works out from the operating state.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/message_owners.h"
#include "framework/size_equip.h"
#include "framework/tolerances.h"
#include "framework/value_reading.h"
#include "framework/value_rules.h"
#include "host/qml.h"
#include "host/uomcv32.h"

using data_access::IsEmptyText;
using data_access::kUnitsScratchLen;
using message_owners::ObjectPrefix;
using namespace value_reading;

namespace {

// A stored value the design rule's is higher than: the object (ObjectPrefix), the slot,
// the stored value and its units, the rule's value and its units.
constexpr const char* kMsgStoredGivesWay =
    "%sthe stored \"%s\" of %g %s lies below the %g %s the design rule works "
    "out from the operating state: it gives way to it.";
// A kept value below the operating state: the object (ObjectPrefix), the slot, the value
// and its units, the measure, the operating value and its units.
constexpr const char* kMsgKeptBelowOperating =
    "%s\"%s\" of %g %s is kept (\"CpAllowResize\" \"No\") below the operating "
    "%s of %g %s: it stands as kept.";
constexpr std::size_t kRatingMessageLen = 512;
// A design pressure below the rating a vessel for full vacuum is built to:
// the object (ObjectPrefix; empty for none), the slot, the value and its
// units as written, and the rating.
constexpr const char* kMsgBelowVacuumRating =
    "%s\"%s\" of %g%s is below full vacuum (%g PSIG): it is not used.";
// A rating written in absolute units that is no pressure at all (the rating
// is given but not said).
constexpr const char* kMsgRatingNotAboveZero =
    "%s\"%s\" of %g%s is not above 0 absolute: it is not used.";
// A design rule whose negative margin leaves no temperature.
constexpr const char* kMsgRuleBelowAbsoluteZero =
    "The design rule gives \"%s\" %g %s, below absolute zero: it is not written.";

// `a` lies below `b` by more than a conversion's last bits.
bool Below(double a, double b) {
  return a < b && b - a > tolerances::kSameNumberShare * std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace

// Stored design values and ratings ---------------------------------------------

CSizeEquip::Found CSizeEquip::ReadDesignValue(const char* dbs, const char* objs, const char* slot,
                                              const char* units, double* value) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places = PlacesFor(dbs, objs);
  Written written;
  const Found found = NumberIn(&places, nullptr, slot, units, "b", &written, value, warnings);
  return found;
}

CSizeEquip::Found CSizeEquip::ReadDesignValueApi(CkvValueObject* object, const char* slot,
                                                 const char* units, double* value) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  Written written;
  return NumberIn(nullptr, object, slot, units, "b", &written, value, warnings);
}

CSizeEquip::Found CSizeEquip::TakeDesignValue(const char* slot, double number,
                                              const char* given_units, const char* units,
                                              double* value) {
  if (value == nullptr) return Found::kAbsent;
  const Written written = InHand(number, given_units);
  return ConvertWritten(written, slot, units, "b", value, warnings) ? Found::kValue
                                                                    : Found::kRefused;
}

namespace {

// A design pressure rating as written, taken into `units`: a plain number in
// `plain_units` (null: PSIG), one below the full-vacuum rating warned as
// written and refused, the warning started by `owner` (OwnerPrefix,
// ObjectPrefix; empty for none).
CSizeEquip::Found TakeRating(const std::string& owner, const Written& written, const char* slot,
                             const char* units, const char* plain_units, double* value,
                             CStrList& warnings) {
  double number = 0.0;
  // A plain number is in the slot's own English units: a plain 100 in a
  // gauge slot is 100 PSIG, not 100 PSIA.
  Written as_read = written;
  if (as_read.units.empty())
    as_read.units = !IsEmptyText(plain_units) ? plain_units : host_names::kUnitsPsig;
  if (!ConvertWritten(as_read, slot, units, "b", &number, warnings))
    return CSizeEquip::Found::kRefused;
  double gauge = number;
  char scratch[kUnitsScratchLen] = {};
  if (!IsEmptyText(units) && std::strcmp(units, host_names::kUnitsPsig) != 0)
    units_adjust(units, host_names::kUnitsPsig, number, &gauge, scratch, "", "b");
  // Units with no atmosphere in their zero are absolute: there 0 or less is
  // no rating at all (a utility entry's plain 0 in "PSI" gives none), where
  // a gauge rating may lie down to full vacuum.
  double zero_absolute = 0.0;
  const bool absolute =
      units_adjust(as_read.units.c_str(), host_names::kUnitsPsia, 0.0, &zero_absolute, scratch,
                   "", "b") != 0 &&
      zero_absolute == 0.0;
  const bool no_pressure = absolute && !(as_read.number > 0.0);
  if (no_pressure ||
      gauge < value_rules::kFullVacuumRatingPsig * (1.0 + tolerances::kSameNumberShare)) {
    char text[kMeasureMessageLen];
    std::snprintf(text, sizeof text, no_pressure ? kMsgRatingNotAboveZero : kMsgBelowVacuumRating,
                  owner.c_str(), data_access::NamePrefixForMessage(slot).c_str(),
                  written.number, UnitsSuffix(written.units).c_str(),
                  value_rules::kFullVacuumRatingPsig);
    WarnOnce(warnings, text);
    return CSizeEquip::Found::kRefused;
  }
  *value = number;
  return CSizeEquip::Found::kValue;
}

// The same found by the layered search (`places`) or on one `object`.
CSizeEquip::Found RatingIn(const SearchPlaces* places, CkvValueObject* object, const char* slot,
                           const char* units, const char* plain_units, double* value,
                           CStrList& warnings) {
  Written written;
  double number = 0.0;
  const CSizeEquip::Found found =
      NumberIn(places, object, slot, "", "b", &written, &number, warnings);
  if (found != CSizeEquip::Found::kValue) return found;
  return TakeRating(message_owners::OwnerPrefix(object), written, slot, units, plain_units,
                    value, warnings);
}

}  // namespace

CSizeEquip::Found CSizeEquip::TakeDesignPressureRating(const char* owner, const char* slot,
                                                       double number, const char* given_units,
                                                       const char* units, double* value) {
  if (value == nullptr) return Found::kAbsent;
  return TakeRating(ObjectPrefix(owner), InHand(number, given_units), slot, units, nullptr, value,
                    warnings);
}

CSizeEquip::Found CSizeEquip::ReadDesignPressureRating(CkvValueObject* object, const char* slot,
                                                       const char* units, double* value,
                                                       const char* plain_units) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  return RatingIn(nullptr, object, slot, units, plain_units, value, warnings);
}

CSizeEquip::Found CSizeEquip::ReadDesignPressureRating(const char* dbs, const char* objs,
                                                       const char* slot, const char* units,
                                                       double* value,
                                                       const char* plain_units) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places = PlacesFor(dbs, objs);
  return RatingIn(&places, nullptr, slot, units, plain_units, value, warnings);
}


bool CSizeEquip::DesignTemperatureByRule(const char* slot, double operating_deg_f,
                                         double* design_deg_f) {
  double design = operating_deg_f;
  qml_calculate_design_temp(equip_full_code, operating_deg_f, &design, host_names::kUnitsDegF);
  if (data_access::ImpossibleTemperature(design, host_names::kUnitsDegF) == nullptr) {
    *design_deg_f = design;
    return true;
  }
  // Said in the units the project shows its results in.
  const char* shown_units = unit_type != 0 ? host_names::kUnitsDegC : host_names::kUnitsDegF;
  char text[kMeasureMessageLen];
  std::snprintf(text, sizeof text, kMsgRuleBelowAbsoluteZero,
                data_access::NamePrefixForMessage(slot).c_str(),
                ConvertUnits(design, host_names::kUnitsDegF, shown_units), shown_units);
  WarnOnce(warnings, text);
  return false;
}

// Settled ratings --------------------------------------------------------------

std::optional<double> CSizeEquip::ReadStoredRating(CkvValueObject* object, const char* slot,
                                                   RatingMeasure measure,
                                                   const char* plain_units) {
  if (object == nullptr || !object->IsValid()) return std::nullopt;
  double value = 0.0;
  const Found found =
      measure == RatingMeasure::kPressure
          ? ReadDesignPressureRating(object, slot, host_names::kUnitsPsi, &value, plain_units)
          : lib_read_value_api(object, slot, host_names::kUnitsDegF, &value);
  if (found != Found::kValue) return std::nullopt;
  return value;
}

std::optional<double> CSizeEquip::ReadKeptRating(const char* slot, RatingMeasure measure,
                                                 const char* plain_units) {
  if (proj_object == nullptr || !lib_resize_locked()) return std::nullopt;
  return ReadStoredRating(proj_object, slot, measure, plain_units);
}

bool CSizeEquip::KeepStoredRating(CkvValueObject* object, const char* slot,
                                  RatingMeasure measure, double value) {
  const std::optional<double> stored = ReadStoredRating(object, slot, measure);
  if (!stored || Below(*stored, value) || Below(value, *stored)) return false;
  // Written back as it stands, the number and units stored, so the run
  // reports the design it keeps (a run that leaves it out reads as one that
  // designed nothing) and the document's bytes do not move.
  double number = 0.0;
  char units[kNameLen] = {};
  if (!object->GetValue(slot, number, units, sizeof units)) return false;
  return object->SetValue(slot, number, units, 0) != 0;
}

CSizeEquip::KeptDesignValues CSizeEquip::ReadKeptDesignValues(const char* pressure_slot,
                                                               const char* temperature_slot) {
  KeptDesignValues kept;
  kept.pressure_psia = ReadKeptRating(pressure_slot, RatingMeasure::kPressure);
  kept.temperature_f = ReadKeptRating(temperature_slot, RatingMeasure::kTemperature);
  return kept;
}

CSizeEquip::SettledRating CSizeEquip::SettleDesignRating(const DesignRating& rating) {
  const bool held = rating.kept || rating.stored;
  const bool rule_left_out = (rating.known == DesignRating::Known::kFloor && !held) ||
                             (rating.known == DesignRating::Known::kCeiling && held);
  std::optional<double> by_rule;
  std::optional<double> operating;
  if (!rule_left_out) {
    by_rule = rating.by_rule;
    operating = rating.operating;
  }
  const bool pressure = rating.measure == RatingMeasure::kPressure;
  // Said in the units the project shows its results in, a pressure as gauge.
  const char* internal = pressure ? host_names::kUnitsPsi : host_names::kUnitsDegF;
  const char* shown = pressure ? (unit_type != 0 ? "KPAG" : host_names::kUnitsPsig)
                               : (unit_type != 0 ? host_names::kUnitsDegC : host_names::kUnitsDegF);
  const auto show = [&](double value) { return ConvertUnits(value, internal, shown); };
  const auto owner_name = [&](CkvValueObject* fallback) -> std::string {
    CkvValueObject* owner = rating.owner != nullptr ? rating.owner : fallback;
    return ObjectPrefix(owner != nullptr ? owner->Name() : component_name);
  };
  const std::string slot = data_access::NamePrefixForMessage(rating.slot);
  char text[kRatingMessageLen];

  SettledRating settled;
  if (rating.kept) {
    double value = *rating.kept;
    settled.as_stored = true;
    if (rating.stored && Below(value, *rating.stored)) {
      value = *rating.stored;
    }
    if (rating.minimum && Below(value, *rating.minimum)) {
      value = *rating.minimum;
      settled.as_stored = false;
    }
    if (operating && Below(value, *operating)) {
      std::snprintf(text, sizeof text, kMsgKeptBelowOperating, owner_name(proj_object).c_str(),
                    slot.c_str(), show(value), shown, pressure ? "pressure" : "temperature",
                    show(*operating), shown);
      if (!warnings.IsMember(text)) warnings.Append(text);
    }
    settled.value = value;
    return settled;
  }
  if (rating.stored) {
    if (by_rule && Below(*rating.stored, *by_rule)) {
      std::snprintf(text, sizeof text, kMsgStoredGivesWay, owner_name(comp_object).c_str(),
                    slot.c_str(), show(*rating.stored), shown, show(*by_rule), shown);
      if (!warnings.IsMember(text)) warnings.Append(text);
      settled.value = *by_rule;
    } else {
      settled.value = *rating.stored;
      settled.as_stored = true;
    }
  } else {
    settled.value = by_rule;
  }
  if (settled.value && rating.minimum && Below(*settled.value, *rating.minimum)) {
    settled.value = *rating.minimum;
    settled.as_stored = false;
  }
  return settled;
}
