// CVesObj: the sizing screen's name/value lists: the stream entries and the
// record's values reported by ReturnValues and taken back by SetValues.
#include <cmath>
#include <cstdio>

#include "host/genx32.h"
#include "host/kvlista.h"
#include "host/ucnv32.h"
#include "vessels/ves_obj.h"

using namespace ves_text;

namespace {

// The stream entries of each side: three on the way back.
constexpr int kScreenStreamEntries = 3;

struct ShownRow {
  const char* name;
  double value;
  const char* english;  // null: a number without units
  const char* metric;
  const char* record_units = nullptr;  // the field's own, when not `english`
};

// What SetValues does with a value the lists lack.
enum class WhenAbsent { kZero, kKeep };

struct TakenRow {
  const char* name;
  double VESSEL_INFO::*field;
  const char* units;  // the field's own units; kNoUnits for a plain number
  WhenAbsent absent;
  VesselMeasure measure = VesselMeasure::kDesignInput;
};

}  // namespace

int CVesObj::ReturnValues(CStrList& names, CStrList& values) {
  BeginScreenLists(names, values);
  const struct {
    void* list;
    const char* format;
  } sides[] = {{inlet_streams, kFmtInletEntry}, {exit_streams, kFmtOutletEntry}};
  for (const auto& side : sides) {
    const int count = side.list != nullptr ? list2_length(side.list) : 0;
    for (int i = 0; i < count; ++i) {
      std::int64_t data = 0;
      const char* stream = list2_get_item(side.list, i, &data);
      char name[kNameLen] = {};
      std::snprintf(name, sizeof name, side.format, i + 1);
      list2_add_slot_value(&names, &values, name,
                           stream != nullptr && *stream != '\0' ? stream : kNoStreamEntry, data);
    }
  }

  const VESSEL_INFO& r = *record;
  char diameter_slot[kNameLen] = {};
  char height_slot[kNameLen] = {};
  GetNewSlotNameField(kGenericDiameter, diameter_slot);
  GetNewSlotNameField(kGenericHeight, height_slot);
  // The separation factor is the one entered on the screen, never Kv: Kv
  // shown under that name would come back as a separation factor and change
  // the design of a screen nobody edited.
  const double separation_factor = r.separation_factor > 0.0 ? r.separation_factor : 0.0;
  const ShownRow before_method[] = {
      {kSlotResidenceTime, r.residence_time, kUnitsMinutes, kUnitsMinutes, kUnitsMinute},
      {kSlotProcessHd, r.hd_ratio, nullptr, nullptr},
      {kSlotStorageHd, r.hd_ratio, nullptr, nullptr},
      {kSlotDisengagementHeight, r.ht_dis, kUnitsFeet, kUnitsMm},
      {kSlotHeightAboveMist, r.ht_hll, kUnitsFeet, kUnitsMm},
      {kSlotMistHeight, r.ht_me, kUnitsFeet, kUnitsMm},
      {kSlotMinLiquidLevel, r.min_liq_level, kUnitsFeet, kUnitsMm},
      {kSlotNozzleToHll, r.ht_btw_InNozz_HLLTap, kUnitsFeet, kUnitsMm},
      {kSlotLllToTangent, r.ht_lll_tangent, kUnitsFeet, kUnitsMm},
      {kSlotSeparationFactor, separation_factor, nullptr, nullptr},
      {kSlotMinDiameter, r.min_diameter, kUnitsFeet, kUnitsMm},
  };
  const ShownRow after_method[] = {
      {kSlotDisengagementFactor, r.disengagement_factor, nullptr, nullptr},
      {kSlotVaporAreaRatio, r.r_vc, nullptr, nullptr},
      {kSlotSepFactorMult, r.sep_factor_mult, nullptr, nullptr},
      {kSlotParticleDiameter, r.particle_diameter, kUnitsFeet, kUnitsMm},
      {kSlotMinBootLength, r.min_boot_length, kUnitsFeet, kUnitsMm},
      {kSlotMinBootDiameter, r.min_boot_diameter, kUnitsFeet, kUnitsMm},
      {kSlotBootVelocity, r.boot_liq_velocity, kUnitsFpm, kUnitsMPerMin},
      {diameter_slot, r.diameter, kUnitsFeet, kUnitsMm},
      {height_slot, r.height, kUnitsFeet, kUnitsMm},
      {kSlotLiquidVolume, r.capacity, kUnitsCf, kUnitsM3},
      {kSlotDripLegDiameter, r.boot_diameter, kUnitsFeet, kUnitsMm},
      {kSlotDripLegLength, r.boot_length, kUnitsFeet, kUnitsMm},
      {kSlotHoldingHours, r.holding_hours, nullptr, nullptr},
      {kSlotHoldingDays, r.holding_days, nullptr, nullptr},
      {kSlotVaporFreeSpace, r.vapor_free_space, nullptr, nullptr},
  };
  auto add = [&](const ShownRow& row) {
    // A value that is not a finite number is none the screen could show or
    // take back.
    if (row.value == 0.0 || !std::isfinite(row.value)) return;
    const char* record_units = row.record_units != nullptr ? row.record_units : row.english;
    AddScreenNumber(names, values, row.name, row.value, {record_units, row.english, row.metric});
  };
  for (const ShownRow& row : before_method) add(row);
  list2_add_slot_value(&names, &values, kSlotSizingMethod, r.sizing_method, 0);
  for (const ShownRow& row : after_method) add(row);
  return names.GetLength() == values.GetLength() ? 1 : 0;
}

int CVesObj::SetValues(CStrList& names, CStrList& values) {
  if (names.GetLength() == 0 || values.GetLength() == 0) return 0;
  const struct {
    void** list;
    const char* format;
  } sides[] = {{&inlet_streams, kFmtInletEntry}, {&exit_streams, kFmtOutletEntry}};
  for (const auto& side : sides) {
    if (*side.list != nullptr) list2_delete(*side.list);
    *side.list = list2_create();
    if (*side.list == nullptr) continue;
    for (int k = 1; k <= kScreenStreamEntries; ++k) {
      char name[kNameLen] = {};
      std::snprintf(name, sizeof name, side.format, k);
      std::int64_t data = 0;
      const char* stream = list2_get_slot_value(&names, &values, name, &data);
      list2_append_to_end(*side.list,
                          stream != nullptr && *stream != '\0' ? stream : kNoStreamEntry, data);
    }
  }

  VESSEL_INFO& r = *record;
  bool process_ratio = false;
  for (const char* code : kProcessRatioItems) process_ratio |= stricmpwos(item_code, code) == 0;
  char diameter_slot[kNameLen] = {};
  char height_slot[kNameLen] = {};
  GetNewSlotNameField(kGenericDiameter, diameter_slot);
  GetNewSlotNameField(kGenericLength, height_slot);
  // Each value is read as the item's and the criteria's are: a number that
  // carries units in them, a design input only above 0, a fraction within
  // (0, 1].
  const TakenRow rows[] = {
      {kSlotResidenceTime, &VESSEL_INFO::residence_time, kUnitsMinute, WhenAbsent::kZero},
      {process_ratio ? kSlotProcessHd : kSlotStorageHd, &VESSEL_INFO::hd_ratio, kNoUnits,
       WhenAbsent::kZero},
      {kSlotDisengagementHeight, &VESSEL_INFO::ht_dis, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotHeightAboveMist, &VESSEL_INFO::ht_hll, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotMistHeight, &VESSEL_INFO::ht_me, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotMinLiquidLevel, &VESSEL_INFO::min_liq_level, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotNozzleToHll, &VESSEL_INFO::ht_btw_InNozz_HLLTap, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotLllToTangent, &VESSEL_INFO::ht_lll_tangent, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotMinDiameter, &VESSEL_INFO::min_diameter, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotDisengagementFactor, &VESSEL_INFO::disengagement_factor, host_names::kUnitsFraction,
       WhenAbsent::kKeep, VesselMeasure::kFactor},
      {kSlotVaporAreaRatio, &VESSEL_INFO::r_vc, host_names::kUnitsFraction, WhenAbsent::kKeep,
       VesselMeasure::kFraction},
      {kSlotSepFactorMult, &VESSEL_INFO::sep_factor_mult, host_names::kUnitsFraction, WhenAbsent::kKeep,
       VesselMeasure::kFactor},
      {kSlotParticleDiameter, &VESSEL_INFO::particle_diameter, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotMinBootLength, &VESSEL_INFO::min_boot_length, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotMinBootDiameter, &VESSEL_INFO::min_boot_diameter, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotBootVelocity, &VESSEL_INFO::boot_liq_velocity, kUnitsFpm, WhenAbsent::kKeep},
      {diameter_slot, &VESSEL_INFO::diameter, kUnitsFeet, WhenAbsent::kKeep},
      {height_slot, &VESSEL_INFO::height, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotLiquidVolume, &VESSEL_INFO::capacity, kUnitsCf, WhenAbsent::kKeep},
      {kSlotDripLegDiameter, &VESSEL_INFO::boot_diameter, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotDripLegLength, &VESSEL_INFO::boot_length, kUnitsFeet, WhenAbsent::kKeep},
      {kSlotHoldingHours, &VESSEL_INFO::holding_hours, kNoUnits, WhenAbsent::kZero},
      {kSlotHoldingDays, &VESSEL_INFO::holding_days, kNoUnits, WhenAbsent::kZero},
      {kSlotVaporFreeSpace, &VESSEL_INFO::vapor_free_space, kUnitsPercent, WhenAbsent::kZero,
       VesselMeasure::kFraction},
  };
  for (const TakenRow& row : rows) {
    double number = 0.0;
    char units[kNameLen] = {};
    double& field = r.*row.field;
    // A value handed back as it was shown is the number the record holds.
    if (!ReadScreenNumber(names, values, row.name, &number, units, sizeof units)) {
      if (row.absent == WhenAbsent::kZero) field = 0.0;
      continue;
    }
    double taken = 0.0;
    Found found = Found::kAbsent;
    switch (row.measure) {
      case VesselMeasure::kFraction:
        found = TakeFraction(row.name, number, units, row.units, FractionRule::kFraction, &taken);
        break;
      case VesselMeasure::kFactor:
        found = TakeFraction(row.name, number, units, row.units, FractionRule::kFactor, &taken);
        break;
      default:
        found = TakeDesignInput(row.name, number, units, row.units, &taken);
        break;
    }
    // One not used (already named) leaves the value as it was; one not
    // given (0) is 0, for the criteria and defaults at Size.
    if (found == Found::kValue) {
      field = taken;
    } else if (found == Found::kAbsent) {
      field = 0.0;
    }
  }

  double factor = 0.0;
  char factor_units[kNameLen] = {};
  if (ReadScreenNumber(names, values, kSlotSeparationFactor, &factor, factor_units,
                       sizeof factor_units)) {
    // A factor of 0 or less has no logarithm: the Kv stays as it was. One
    // of 0 is not given; a negative one is said and leaves the factor as
    // it was.
    double taken = 0.0;
    switch (TakeDesignInput(kSlotSeparationFactor, factor, factor_units, kNoUnits, &taken)) {
      case Found::kValue:
        r.separation_factor = taken;
        r.kv_factor = SeparationFactorKv(taken);
        break;
      case Found::kAbsent:
        r.separation_factor = 0.0;
        break;
      case Found::kRefused:
        break;
    }
  }
  const char* method = list2_get_slot_value(&names, &values, kSlotSizingMethod, nullptr);
  if (method != nullptr && *method != '\0') {
    char trimmed[kVesselTextLen] = {};
    CopyText(trimmed, sizeof trimmed, method);
    TrimString(trimmed);
    if (trimmed[0] != '\0') CopyText(r.sizing_method, sizeof r.sizing_method, trimmed);
  }
  return 1;
}
