// CVesObj: the three input layers that fill the vessel record before the
// stream step: the item's own inputs (component record, simulator block),
// the project item's design choices, and the design criteria with their
// built-in defaults.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "host/genx32.h"
#include "framework/host_lists.h"
#include "host/kvlista.h"
#include "vessels/ves_obj.h"

using namespace ves_text;

namespace {

// A project-item text with inheritance: true when the slot exists.
bool ItemText(CkvValueObject* item, const char* name, char* out, std::size_t size) {
  CkvSlot slot;
  if (item == nullptr || !item->GetValueWithInheritance(name, slot) || !slot.IsValid())
    return false;
  char text[kVesselTextLen] = {};
  item->GetValueWithInheritance(name, text, sizeof text);
  CopyText(out, size, text);
  return true;
}

struct CriterionRow {
  double VESSEL_INFO::*field;
  const char* name;
  const char* units;
  double fallback;
  VesselMeasure measure;
};

struct AgitatorRow {
  const char* type;
  double value_a;
  double value_b;
  double speed;  // 0: not set
  const char* description;
};

constexpr AgitatorRow kAgitatorTable[] = {
    {"DIRECT", 3.0, 0.25, 1800.0, "Portable Direct Drive Agitator"},
    {"FIXED PROP", 100.0, 2.0, 1800.0, "Fixed Propeller Gear Motor Type Agitator"},
    {"GEAR DRIVE", 5.0, 0.25, 400.0, "Portable Gear Drive Agitator"},
    {"MECH SEAL", 200.0, 2.0, 0.0, "Agitator, Mech-Seal, Variable Diameter"},
    {"PORT PROP", 7.5, 0.33, 1800.0, "Portable Propeller Agitator"},
};
constexpr AgitatorRow kAgitatorOther = {"", 5.0, 0.75, 400.0,
                                        "Agitator-Fixed, Geared, Anchor, Stuff. Box"};

// Metric level defaults, in millimetres.
constexpr double kMetricMinLiquidLevelMm = 1250.0;
constexpr double kMetricNozzleToHllMm = 600.0;
constexpr double kMetricLllToTangentMm = 150.0;

}  // namespace

// Layer 1: the item's own inputs ----------------------------------------------

bool CVesObj::ReadStorageCapacity(CkvValueObject* object, const char* slot, double& capacity) {
  if (object == nullptr) return false;
  // Read as a design value first: a plain number's units are the tank's,
  // and its warning names them.
  double plain = 0.0;
  if (ReadDesignValueApi(object, slot, kNoUnits, &plain) != Found::kValue) return false;
  // A number that carries its units is read in them; a plain number is in
  // the tank's capacity units.
  CkvSlot found;
  const bool own_units = object->GetValueWithInheritance(slot, found) && found.IsNumber() &&
                         found.HasUnits();
  char units[kNameLen] = {};
  double cf = 0.0;
  if (own_units) {
    CopyText(units, sizeof units, found.Units());
    if (ReadDesignValueApi(object, slot, kUnitsCf, &cf) != Found::kValue) return false;
  } else {
    CapacityUnits(units, sizeof units);
    // A number in units that are no volume unit is no capacity: taken as CF
    // it could be any size (the design refuses such a tank).
    if (!ConvertUnitsChecked(plain, units, kUnitsCf, cf)) return false;
  }
  if (!IsGivenInput(slot, plain, units)) return false;
  capacity = cf;
  return true;
}

void CVesObj::vs_main_get_user_input_from_add_module_screen() {
  VESSEL_INFO& r = *record;
  CkvValueObject* component = comp_object;
  CkvValueObject* block = sim_block_object;
  // The first source that gives a value above 0 fills a field still unset; a
  // value of 0 or less is not given (a negative one is named) and the next
  // source is tried.
  auto fill = [&](double& field, CkvValueObject* object, const char* slot, const char* units) {
    if (field > 0.0 || object == nullptr) return;
    double value = 0.0;
    if (ReadDesignInputApi(object, slot, units, &value) == Found::kValue) field = value;
  };

  if (stricmpwos(item_code, kItemStorage) == 0) {
    if (r.capacity <= 0.0 && !ReadStorageCapacity(component, kSlotLiquidVolumeGallons, r.capacity))
      ReadStorageCapacity(block, kSlotBlockCapacity, r.capacity);
  } else if (stricmpwos(item_code, kItemGasHolder) == 0) {
    fill(r.capacity, component, kSlotGasVolume, kUnitsCf);
    fill(r.capacity, block, kSlotBlockCapacity, kUnitsCf);
  } else {
    fill(r.capacity, component, kSlotLiquidVolume, kUnitsCf);
    fill(r.capacity, block, kSlotBlockCapacity, kUnitsCf);
  }
  fill(r.capacity, component, kSlotCapacitySim, kUnitsCf);
  fill(r.capacity, block, kSlotCapacitySim, kUnitsCf);

  char mapped[kNameLen] = {};
  GetNewSlotNameField(kGenericDiameter, mapped);
  fill(r.diameter, component, mapped, kUnitsFeet);
  fill(r.diameter, block, kSlotBlockDiameter, kUnitsFeet);
  fill(r.diameter, component, kSlotDiameterSim, kUnitsFeet);
  fill(r.diameter, block, kSlotDiameterSim, kUnitsFeet);

  mapped[0] = '\0';
  GetNewSlotNameField(kGenericHeight, mapped);
  fill(r.height, component, mapped, kUnitsFeet);
  fill(r.height, block, kSlotBlockHeight, kUnitsFeet);
  fill(r.height, component, kSlotTangentLength, kUnitsFeet);
  fill(r.height, block, kSlotBlockLength, kUnitsFeet);
  fill(r.height, component, kSlotVesselHeight, kUnitsFeet);
  fill(r.height, block, kSlotBlockPlainHeight, kUnitsFeet);

  fill(r.boot_diameter, component, kSlotDripLegDiameter, kUnitsFeet);
  fill(r.boot_diameter, block, kSlotBlockDripLegDiameter, kUnitsFeet);
  fill(r.boot_length, component, kSlotDripLegLength, kUnitsFeet);
  fill(r.boot_length, block, kSlotBlockDripLegLength, kUnitsFeet);
}

// Layer 2: the project item ------------------------------------------------------

int CVesObj::vsinp_get_process_info() {
  switch (InputKind()) {
    case VesselInputKind::kAgitated: vsinp_agvs(); break;
    case VesselInputKind::kStorage: vsinp_storage(); break;
    case VesselInputKind::kProcess: vsinp_proc_vs(); break;
  }
  return 1;
}

void CVesObj::ReadItemInputs(const VesselItemInput* rows, std::size_t count) {
  VESSEL_INFO& r = *record;
  for (std::size_t i = 0; i < count; ++i) {
    const VesselItemInput& row = rows[i];
    double value = 0.0;
    if (ReadByMeasure(proj_object, row.slot, row.units, row.measure, &value)) r.*row.field = value;
  }
}

bool CVesObj::ReadByMeasure(CkvValueObject* object, const char* slot, const char* units,
                            VesselMeasure measure, double* value) {
  switch (measure) {
    case VesselMeasure::kPressure:
      // Only design pressures are read so: a rating, not a state.
      return ReadDesignPressureRating(object, slot, units, value) == Found::kValue;
    case VesselMeasure::kDesignInput:
      return ReadDesignInputApi(object, slot, units, value) == Found::kValue;
    case VesselMeasure::kFraction:
      return ReadFractionApi(object, slot, units, FractionRule::kFraction, value) == Found::kValue;
    case VesselMeasure::kFactor:
      return ReadFractionApi(object, slot, units, FractionRule::kFactor, value) == Found::kValue;
    case VesselMeasure::kDesignValue:
      return ReadDesignValueApi(object, slot, units, value) == Found::kValue;
  }
  return false;
}

bool CVesObj::CriterionByMeasure(const char* name, const char* units, VesselMeasure measure,
                                 double* value) {
  switch (measure) {
    case VesselMeasure::kPressure:
    case VesselMeasure::kDesignValue:
      return ReadCriterion(name, units, value) == Found::kValue;
    case VesselMeasure::kDesignInput:
      return ReadCriterionDesignInput(name, units, value) == Found::kValue;
    case VesselMeasure::kFraction:
      return ReadCriterionFraction(name, units, FractionRule::kFraction, value) == Found::kValue;
    case VesselMeasure::kFactor:
      return ReadCriterionFraction(name, units, FractionRule::kFactor, value) == Found::kValue;
  }
  return false;
}

int CVesObj::vsinp_proc_vs() {
  if (proj_object == nullptr || !proj_object->IsValid()) return 0;
  VESSEL_INFO& r = *record;
  // "Separation factor" is taken as Kv, and a negative Kv stands for the
  // correlation's replacement value: a design value, not a design input.
  const VesselItemInput rows[] = {
      {kSlotDesignGaugePressure, &VESSEL_INFO::design_press, kUnitsPsi, VesselMeasure::kPressure},
      {kSlotProcessHd, &VESSEL_INFO::hd_ratio, kNoUnits, VesselMeasure::kDesignInput},
      {kSlotResidenceTime, &VESSEL_INFO::residence_time, kUnitsMinute,
       VesselMeasure::kDesignInput},
      {kSlotSeparationFactor, &VESSEL_INFO::kv_factor, kNoUnits, VesselMeasure::kDesignValue},
      {kSlotMinDiameter, &VESSEL_INFO::min_diameter, kUnitsFeet, VesselMeasure::kDesignInput},
      {kSlotDisengagementFactor, &VESSEL_INFO::disengagement_factor, host_names::kUnitsFraction,
       VesselMeasure::kFactor},
      {kSlotParticleDiameter, &VESSEL_INFO::particle_diameter, kUnitsFeet,
       VesselMeasure::kDesignInput},
  };
  ReadItemInputs(rows, std::size(rows));
  ItemText(proj_object, kSlotSizingMethod, r.sizing_method, sizeof r.sizing_method);
  if (IsHorizontal()) {
    vsinp_get_horizontal(proj_object);
  } else {
    vsinp_get_vertical(proj_object);
  }
  return 1;
}

void CVesObj::vsinp_get_horizontal(CkvValueObject*) {
  // The vapour's share of the section is a fraction: above 1 it is named
  // and not used.
  const VesselItemInput rows[] = {
      {kSlotVaporAreaRatio, &VESSEL_INFO::r_vc, host_names::kUnitsFraction, VesselMeasure::kFraction},
      {kSlotSepFactorMult, &VESSEL_INFO::sep_factor_mult, host_names::kUnitsFraction, VesselMeasure::kFactor},
      {kSlotMinBootLength, &VESSEL_INFO::min_boot_length, kUnitsFeet, VesselMeasure::kDesignInput},
      {kSlotMinBootDiameter, &VESSEL_INFO::min_boot_diameter, kUnitsFeet,
       VesselMeasure::kDesignInput},
      {kSlotBootVelocity, &VESSEL_INFO::boot_liq_velocity, kUnitsFpm, VesselMeasure::kDesignInput},
  };
  ReadItemInputs(rows, std::size(rows));
}

void CVesObj::vsinp_get_vertical(CkvValueObject*) {
  const VesselItemInput rows[] = {
      {kSlotDisengagementHeight, &VESSEL_INFO::ht_dis, kUnitsFeet, VesselMeasure::kDesignInput},
      {kSlotHeightAboveMist, &VESSEL_INFO::ht_hll, kUnitsFeet, VesselMeasure::kDesignInput},
      {kSlotMistHeight, &VESSEL_INFO::ht_me, kUnitsFeet, VesselMeasure::kDesignInput},
      {kSlotMinLiquidLevel, &VESSEL_INFO::min_liq_level, kUnitsFeet, VesselMeasure::kDesignInput},
      {kSlotNozzleToHll, &VESSEL_INFO::ht_btw_InNozz_HLLTap, kUnitsFeet,
       VesselMeasure::kDesignInput},
      {kSlotLllToTangent, &VESSEL_INFO::ht_lll_tangent, kUnitsFeet, VesselMeasure::kDesignInput},
  };
  ReadItemInputs(rows, std::size(rows));
}

int CVesObj::vsinp_storage() {
  if (proj_object == nullptr || !proj_object->IsValid()) return 0;
  // The vapour free space is a share of the tank in PERCENT.
  const VesselItemInput rows[] = {
      {kSlotDesignGaugePressure, &VESSEL_INFO::design_press, kUnitsPsi, VesselMeasure::kPressure},
      {kSlotStorageHd, &VESSEL_INFO::hd_ratio, kNoUnits, VesselMeasure::kDesignInput},
      {kSlotHoldingHours, &VESSEL_INFO::holding_hours, kNoUnits, VesselMeasure::kDesignInput},
      {kSlotHoldingDays, &VESSEL_INFO::holding_days, kNoUnits, VesselMeasure::kDesignInput},
      {kSlotVaporFreeSpace, &VESSEL_INFO::vapor_free_space, kUnitsPercent,
       VesselMeasure::kFraction},
  };
  ReadItemInputs(rows, std::size(rows));
  return 1;
}

int CVesObj::vsinp_agvs() {
  if (proj_object == nullptr || !proj_object->IsValid()) return 0;
  AGITATOR_INFO& a = *agitator;
  // The count step: a part of an impeller is one more impeller, said naming
  // the item and the slot; 0 or less, a word, units of a measure or a count
  // past the limit are said and not used.
  std::int32_t impellers = 0;
  a.impeller_count =
      ReadWholeCountApi(proj_object, kSlotNumberImpellers, &impellers) == Found::kValue
          ? impellers
          : 0;
  struct TextRow {
    const char* slot;
    char* field;
    std::size_t size;
  };
  const TextRow texts[] = {{kSlotDriverType, a.driver_type, sizeof a.driver_type},
                           {kSlotImpellerType, a.impeller_type, sizeof a.impeller_type},
                           {kSlotAgitatorType, a.agitator_type, sizeof a.agitator_type}};
  for (const TextRow& row : texts)
    if (!ItemText(proj_object, row.slot, row.field, row.size)) row.field[0] = '\0';
  const VesselItemInput rows[] = {
      {kSlotDesignGaugePressure, &VESSEL_INFO::design_press, kUnitsPsi, VesselMeasure::kPressure},
      {kSlotProcessHd, &VESSEL_INFO::hd_ratio, kNoUnits, VesselMeasure::kDesignInput},
      {kSlotResidenceTime, &VESSEL_INFO::residence_time, kUnitsMinute,
       VesselMeasure::kDesignInput},
      {kSlotDisengagementHeight, &VESSEL_INFO::ht_dis, kUnitsFeet, VesselMeasure::kDesignInput},
  };
  ReadItemInputs(rows, std::size(rows));
  return 1;
}

// Layer 3: design criteria and defaults ---------------------------------------------

void CVesObj::GetDesCriteriaInfo() {
  switch (InputKind()) {
    case VesselInputKind::kAgitated: vsinp_agvs_get_des(); break;
    case VesselInputKind::kStorage: vsinp_storage_get_des(); break;
    case VesselInputKind::kProcess: vsinp_proc_vs_get_des(); break;
  }
}

void CVesObj::CriterionOrDefault(double& field, const char* name, const char* units,
                                 double fallback, VesselMeasure measure) {
  if (field > 0.0) return;
  // A value of 0 or less, from the item layers or the criteria, is not given
  // (a negative one is named where it was read): a negative clearance or
  // residence time would shrink the vessel below its liquid.
  double criterion = 0.0;
  field = name != nullptr && CriterionByMeasure(name, units, measure, &criterion) ? criterion
                                                                                  : fallback;
}

double CVesObj::vsinp_proc_vs_determine_ht_dia_ratio(const char* criterion_name,
                                                     double design_pressure) {
  // A ratio of 0 or less gives no cylinder: not given (a negative one is
  // named), and the default by design pressure stands.
  double ratio = 0.0;
  if (ReadCriterionDesignInput(criterion_name, kNoUnits, &ratio) == Found::kValue) return ratio;
  if (design_pressure <= 250.0) return 3.0;
  if (design_pressure <= 500.0) return 4.0;
  return 5.0;
}

void CVesObj::vsinp_proc_vs_get_des() {
  VESSEL_INFO& r = *record;
  const bool horizontal = IsHorizontal();
  if (r.hd_ratio <= 0.0)
    r.hd_ratio = vsinp_proc_vs_determine_ht_dia_ratio(kSlotProcessHd, r.design_press);
  const CriterionRow rows[] = {
      {&VESSEL_INFO::residence_time, kSlotResidenceTime, kUnitsMinute, 10.0,
       VesselMeasure::kDesignInput},
      // The vapour's share of a drum's section is a fraction; a vertical
      // vessel's vapour has the whole section.
      {&VESSEL_INFO::r_vc, horizontal ? kSlotVaporAreaRatio : nullptr, host_names::kUnitsFraction,
       horizontal ? 0.2 : 1.0, VesselMeasure::kFraction},
      {&VESSEL_INFO::sep_factor_mult, horizontal ? kSlotSepFactorMult : nullptr, host_names::kUnitsFraction,
       horizontal ? 1.25 : 1.0, VesselMeasure::kFactor},
  };
  for (const CriterionRow& row : rows)
    CriterionOrDefault(r.*row.field, row.name, row.units, row.fallback, row.measure);
  // Kv keeps what it is given: a negative one stands for the correlation's
  // replacement value.
  if (!(r.kv_factor > 0.0)) {
    double kv = 0.0;
    r.kv_factor = ReadCriterion(kSlotSeparationFactor, kNoUnits, &kv) == Found::kValue ? kv : 0.0;
  }
  if (r.sizing_method[0] == '\0' &&
      !GetValueFromDesCriteria(kSlotSizingMethod, r.sizing_method, sizeof r.sizing_method))
    CopyText(r.sizing_method, sizeof r.sizing_method, kMethodEntrainment);
  const bool metric = unit_type == 1;
  const CriterionRow later[] = {
      {&VESSEL_INFO::min_diameter, kSlotMinDiameter, kUnitsFeet, 0.0, VesselMeasure::kDesignInput},
      {&VESSEL_INFO::disengagement_factor, kSlotDisengagementFactor, host_names::kUnitsFraction,
       horizontal ? 0.0 : 0.5, VesselMeasure::kFactor},
      {&VESSEL_INFO::particle_diameter, kSlotParticleDiameter, kUnitsFeet, 0.0125,
       VesselMeasure::kDesignInput},
      {&VESSEL_INFO::min_boot_length, kSlotMinBootLength, kUnitsFeet, 3.0,
       VesselMeasure::kDesignInput},
      {&VESSEL_INFO::min_boot_diameter, kSlotMinBootDiameter, kUnitsFeet, 1.5,
       VesselMeasure::kDesignInput},
      {&VESSEL_INFO::boot_liq_velocity, kSlotBootVelocity, kUnitsFpm, 0.5,
       VesselMeasure::kDesignInput},
      {&VESSEL_INFO::ht_dis, kSlotDisengagementHeight, kUnitsFeet, 0.0,
       VesselMeasure::kDesignInput},
      {&VESSEL_INFO::ht_hll, kSlotHeightAboveMist, kUnitsFeet, 0.0, VesselMeasure::kDesignInput},
      {&VESSEL_INFO::ht_me, kSlotMistHeight, kUnitsFeet, 0.0, VesselMeasure::kDesignInput},
      {&VESSEL_INFO::min_liq_level, kSlotMinLiquidLevel, kUnitsFeet,
       metric ? ConvertUnits(kMetricMinLiquidLevelMm, kUnitsMm, kUnitsFeet) : 4.0,
       VesselMeasure::kDesignInput},
      {&VESSEL_INFO::ht_btw_InNozz_HLLTap, kSlotNozzleToHll, kUnitsFeet,
       metric ? ConvertUnits(kMetricNozzleToHllMm, kUnitsMm, kUnitsFeet) : 2.0,
       VesselMeasure::kDesignInput},
      {&VESSEL_INFO::ht_lll_tangent, kSlotLllToTangent, kUnitsFeet,
       metric ? ConvertUnits(kMetricLllToTangentMm, kUnitsMm, kUnitsFeet) : 0.5,
       VesselMeasure::kDesignInput},
  };
  for (const CriterionRow& row : later)
    CriterionOrDefault(r.*row.field, row.name, row.units, row.fallback, row.measure);
}

void CVesObj::vsinp_storage_get_des() {
  VESSEL_INFO& r = *record;
  const CriterionRow rows[] = {
      {&VESSEL_INFO::hd_ratio, kSlotStorageHd, kNoUnits,
       stricmpwos(item_code, kItemSpheroid) == 0 ? 0.4 : 0.5, VesselMeasure::kDesignInput},
      {&VESSEL_INFO::holding_days, kSlotHoldingDays, kNoUnits, 30.0, VesselMeasure::kDesignInput},
      {&VESSEL_INFO::holding_hours, kSlotHoldingHours, kNoUnits, 24.0,
       VesselMeasure::kDesignInput},
      {&VESSEL_INFO::vapor_free_space, kSlotVaporFreeSpace, kUnitsPercent, 10.0,
       VesselMeasure::kFraction},
  };
  for (const CriterionRow& row : rows)
    CriterionOrDefault(r.*row.field, row.name, row.units, row.fallback, row.measure);
}

void CVesObj::vsinp_agvs_get_des() {
  VESSEL_INFO& r = *record;
  AGITATOR_INFO& a = *agitator;
  if (r.hd_ratio <= 0.0)
    r.hd_ratio = vsinp_proc_vs_determine_ht_dia_ratio(kSlotProcessHd, r.design_press);
  CriterionOrDefault(r.residence_time, kSlotResidenceTime, kUnitsMinute, 10.0,
                     VesselMeasure::kDesignInput);
  CriterionOrDefault(r.ht_dis, kSlotDisengagementHeight, kUnitsFeet, 1.0,
                     VesselMeasure::kDesignInput);
  if (a.impeller_count <= 0) a.impeller_count = 1;
  if (a.driver_type[0] == '\0') CopyText(a.driver_type, sizeof a.driver_type, kDefaultDriverType);
  if (a.impeller_type[0] == '\0')
    CopyText(a.impeller_type, sizeof a.impeller_type, kDefaultImpellerType);
  if (a.agitator_type[0] == '\0' &&
      !GetValueFromDesCriteria(kSlotAgitatorType, a.agitator_type, sizeof a.agitator_type))
    CopyText(a.agitator_type, sizeof a.agitator_type, kDefaultAgitatorType);
  const AgitatorRow* chosen = &kAgitatorOther;
  for (const AgitatorRow& row : kAgitatorTable) {
    if (stricmpwos(a.agitator_type, row.type) == 0) {
      chosen = &row;
      break;
    }
  }
  a.agitator_value_a = chosen->value_a;
  a.agitator_value_b = chosen->value_b;
  if (chosen->speed > 0.0) a.agitator_speed = chosen->speed;
  CopyText(a.agitator_description, sizeof a.agitator_description, chosen->description);
}
