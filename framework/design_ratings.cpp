// CSizeEquip: the one rule every class settles its design pressures and
// temperatures by, from what is kept on the project item, what is stored on
// the record and what the design rule works out from the operating state.
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "framework/tolerances.h"

namespace {

// A stored value the design rule's is higher than: the object, the slot,
// the stored value and its units, the rule's value and its units.
constexpr const char* kMsgStoredGivesWay =
    "Object \"%s\": the stored \"%s\" of %g %s lies below the %g %s the design rule works "
    "out from the operating state: it gives way to it.";
// A kept value below the operating state: the object, the slot, the value
// and its units, the measure, the operating value and its units.
constexpr const char* kMsgKeptBelowOperating =
    "Object \"%s\": \"%s\" of %g %s is kept (\"CpAllowResize\" \"No\") below the operating "
    "%s of %g %s: it stands as kept.";
constexpr std::size_t kRatingMessageLen = 512;

// `a` lies below `b` by more than a conversion's last bits.
bool Below(double a, double b) {
  return a < b && b - a > tolerances::kSameNumberShare * std::fmax(std::fabs(a), std::fabs(b));
}

}  // namespace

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
    return data_access::NamePrefixForMessage(owner != nullptr ? owner->Name() : component_name);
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
