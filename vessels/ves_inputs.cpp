// CVesObj: the three input layers that fill the vessel record before the
// stream step: the item's own inputs (component record, simulator block),
// the project item's design choices, and the design criteria with their
// built-in defaults.
#include <cstring>

#include "host/genx32.h"
#include "host/kvlista.h"
#include "vessels/ves_obj.h"

using namespace ves_text;

namespace {

// A project-item number read with inheritance: true when the slot exists;
// a number with units is converted into `units` (no conversion for ""); one
// in units that do not convert counts as not given.
bool ItemNumber(CkvValueObject* item, const char* name, const char* units, double& out) {
  CkvSlot slot;
  if (item == nullptr || !item->GetValueWithInheritance(name, slot) || !slot.IsValid())
    return false;
  double value = 0.0;
  if (slot.IsNumber()) {
    value = slot.Number();
    if (slot.HasUnits() && units[0] != '\0' &&
        !CSizeEquip::ConvertUnitsChecked(value, slot.Units(), units, value))
      return false;
  } else if (slot.IsText() && convert_todouble(slot.Text(), &value) != 0) {
    value = 0.0;
  }
  out = value;
  return true;
}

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

struct ItemRow {
  const char* slot;
  double VESSEL_INFO::*field;
  const char* units;
};

struct CriterionRow {
  double VESSEL_INFO::*field;
  const char* name;
  const char* units;
  double fallback;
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
  double plain = 0.0;
  if (lib_read_value_api(object, slot, "", &plain) != Found::kValue) return false;
  // A number that carries its units is read in them; a plain number is in
  // the tank's capacity units.
  CkvSlot found;
  const bool own_units = object->GetValueWithInheritance(slot, found) && found.IsNumber() &&
                         found.HasUnits();
  char units[kNameLen] = {};
  double cf = 0.0;
  if (own_units) {
    CopyText(units, sizeof units, found.Units());
    if (lib_read_value_api(object, slot, kUnitsCf, &cf) != Found::kValue) return false;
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
    if (lib_read_value_api(object, slot, units, &value) == Found::kValue &&
        IsGivenInput(slot, value, units))
      field = value;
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

int CVesObj::vsinp_proc_vs() {
  if (proj_object == nullptr || !proj_object->IsValid()) return 0;
  VESSEL_INFO& r = *record;
  const ItemRow rows[] = {
      {kSlotDesignGaugePressure, &VESSEL_INFO::design_press, kUnitsPsi},
      {kSlotProcessHd, &VESSEL_INFO::hd_ratio, kNoUnits},
      {kSlotResidenceTime, &VESSEL_INFO::residence_time, kUnitsMinute},
      {kSlotSeparationFactor, &VESSEL_INFO::kv_factor, kNoUnits},
      {kSlotMinDiameter, &VESSEL_INFO::min_diameter, kUnitsFeet},
  };
  for (const ItemRow& row : rows) ItemNumber(proj_object, row.slot, row.units, r.*row.field);
  KeepGivenRatio(r.hd_ratio, kSlotProcessHd);
  ItemText(proj_object, kSlotSizingMethod, r.sizing_method, sizeof r.sizing_method);
  ItemNumber(proj_object, kSlotDisengagementFactor, kNoUnits, r.disengagement_factor);
  ItemNumber(proj_object, kSlotParticleDiameter, kUnitsFeet, r.particle_diameter);
  if (IsHorizontal()) {
    vsinp_get_horizontal(proj_object);
  } else {
    vsinp_get_vertical(proj_object);
  }
  return 1;
}

void CVesObj::vsinp_get_horizontal(CkvValueObject* item) {
  const ItemRow rows[] = {
      {kSlotVaporAreaRatio, &VESSEL_INFO::r_vc, kNoUnits},
      {kSlotSepFactorMult, &VESSEL_INFO::sep_factor_mult, kNoUnits},
      {kSlotMinBootLength, &VESSEL_INFO::min_boot_length, kUnitsFeet},
      {kSlotMinBootDiameter, &VESSEL_INFO::min_boot_diameter, kUnitsFeet},
      {kSlotBootVelocity, &VESSEL_INFO::boot_liq_velocity, kUnitsFpm},
  };
  for (const ItemRow& row : rows) ItemNumber(item, row.slot, row.units, (*record).*row.field);
  KeepVaporShare(record->r_vc);
}

void CVesObj::vsinp_get_vertical(CkvValueObject* item) {
  const ItemRow rows[] = {
      {kSlotDisengagementHeight, &VESSEL_INFO::ht_dis, kUnitsFeet},
      {kSlotHeightAboveMist, &VESSEL_INFO::ht_hll, kUnitsFeet},
      {kSlotMistHeight, &VESSEL_INFO::ht_me, kUnitsFeet},
      {kSlotMinLiquidLevel, &VESSEL_INFO::min_liq_level, kUnitsFeet},
      {kSlotNozzleToHll, &VESSEL_INFO::ht_btw_InNozz_HLLTap, kUnitsFeet},
      {kSlotLllToTangent, &VESSEL_INFO::ht_lll_tangent, kUnitsFeet},
  };
  for (const ItemRow& row : rows) ItemNumber(item, row.slot, row.units, (*record).*row.field);
}

int CVesObj::vsinp_storage() {
  if (proj_object == nullptr || !proj_object->IsValid()) return 0;
  const ItemRow rows[] = {
      {kSlotDesignGaugePressure, &VESSEL_INFO::design_press, kUnitsPsi},
      {kSlotStorageHd, &VESSEL_INFO::hd_ratio, kNoUnits},
      {kSlotHoldingHours, &VESSEL_INFO::holding_hours, kNoUnits},
      {kSlotHoldingDays, &VESSEL_INFO::holding_days, kNoUnits},
      {kSlotVaporFreeSpace, &VESSEL_INFO::vapor_free_space, kNoUnits},
  };
  for (const ItemRow& row : rows) ItemNumber(proj_object, row.slot, row.units, (*record).*row.field);
  return 1;
}

int CVesObj::vsinp_agvs() {
  if (proj_object == nullptr || !proj_object->IsValid()) return 0;
  AGITATOR_INFO& a = *agitator;
  double impellers = 0.0;
  a.impeller_count = ItemNumber(proj_object, kSlotNumberImpellers, kNoUnits, impellers)
                         ? static_cast<std::int32_t>(impellers)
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
  const ItemRow rows[] = {
      {kSlotDesignGaugePressure, &VESSEL_INFO::design_press, kUnitsPsi},
      {kSlotProcessHd, &VESSEL_INFO::hd_ratio, kNoUnits},
      {kSlotResidenceTime, &VESSEL_INFO::residence_time, kUnitsMinute},
      {kSlotDisengagementHeight, &VESSEL_INFO::ht_dis, kUnitsFeet},
  };
  for (const ItemRow& row : rows) ItemNumber(proj_object, row.slot, row.units, (*record).*row.field);
  KeepGivenRatio(record->hd_ratio, kSlotProcessHd);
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
                                 double fallback) {
  if (field > 0.0) return;
  // A value of 0 or less, from the item layers or the criteria, is not given
  // (a negative one is named): a negative clearance or residence time would
  // shrink the vessel below its liquid.
  if (name == nullptr) {
    field = fallback;
    return;
  }
  if (field < 0.0) IsGivenInput(name, field, units);
  double criterion = 0.0;
  field = GetValueFromDesCriteria(name, criterion, units) && IsGivenInput(name, criterion, units)
              ? criterion
              : fallback;
}

void CVesObj::KeepGivenRatio(double& ratio, const char* slot) {
  if (ratio != 0.0 && !IsGivenInput(slot, ratio, kNoUnits)) ratio = 0.0;
}

void CVesObj::KeepVaporShare(double& share) {
  if (share != 0.0 && !IsUsableFraction(kSlotVaporAreaRatio, share)) share = 0.0;
}

double CVesObj::vsinp_proc_vs_determine_ht_dia_ratio(const char* criterion_name,
                                                     double design_pressure) {
  // A ratio of 0 or less gives no cylinder: not given (a negative one is
  // named), and the default by design pressure stands.
  double ratio = 0.0;
  if (GetValueFromDesCriteria(criterion_name, ratio, kNoUnits) &&
      IsGivenInput(criterion_name, ratio, kNoUnits))
    return ratio;
  if (design_pressure <= 250.0) return 3.0;
  if (design_pressure <= 500.0) return 4.0;
  return 5.0;
}

void CVesObj::vsinp_proc_vs_get_des() {
  VESSEL_INFO& r = *record;
  const bool horizontal = IsHorizontal();
  if (r.hd_ratio <= 0.0)
    r.hd_ratio = vsinp_proc_vs_determine_ht_dia_ratio(kSlotProcessHd, r.design_press);
  CriterionOrDefault(r.residence_time, kSlotResidenceTime, kUnitsMinute, 10.0);
  // The vapour's share of the section is a fraction: above 1 it is named
  // and not used.
  if (horizontal && r.r_vc <= 0.0) {
    double share = 0.0;
    if (GetValueFromDesCriteria(kSlotVaporAreaRatio, share, kNoUnits)) KeepVaporShare(share);
    r.r_vc = share > 0.0 ? share : 0.2;
  } else if (!horizontal) {
    CriterionOrDefault(r.r_vc, nullptr, kNoUnits, 1.0);
  }
  CriterionOrDefault(r.sep_factor_mult, horizontal ? kSlotSepFactorMult : nullptr, kNoUnits,
                     horizontal ? 1.25 : 1.0);
  // Kv keeps what it is given: a negative one stands for the correlation's
  // replacement value.
  if (!(r.kv_factor > 0.0) && !GetValueFromDesCriteria(kSlotSeparationFactor, r.kv_factor, kNoUnits))
    r.kv_factor = 0.0;
  CriterionOrDefault(r.min_diameter, kSlotMinDiameter, kUnitsFeet, 0.0);
  if (r.sizing_method[0] == '\0' &&
      !GetValueFromDesCriteria(kSlotSizingMethod, r.sizing_method, sizeof r.sizing_method))
    CopyText(r.sizing_method, sizeof r.sizing_method, kMethodEntrainment);
  CriterionOrDefault(r.disengagement_factor, kSlotDisengagementFactor, kNoUnits,
                     horizontal ? 0.0 : 0.5);
  CriterionOrDefault(r.particle_diameter, kSlotParticleDiameter, kUnitsFeet, 0.0125);
  CriterionOrDefault(r.min_boot_length, kSlotMinBootLength, kUnitsFeet, 3.0);
  CriterionOrDefault(r.min_boot_diameter, kSlotMinBootDiameter, kUnitsFeet, 1.5);
  CriterionOrDefault(r.boot_liq_velocity, kSlotBootVelocity, kUnitsFpm, 0.5);
  CriterionOrDefault(r.ht_dis, kSlotDisengagementHeight, kUnitsFeet, 0.0);
  CriterionOrDefault(r.ht_hll, kSlotHeightAboveMist, kUnitsFeet, 0.0);
  CriterionOrDefault(r.ht_me, kSlotMistHeight, kUnitsFeet, 0.0);
  const bool metric = unit_type == 1;
  CriterionOrDefault(r.min_liq_level, kSlotMinLiquidLevel, kUnitsFeet,
                     metric ? ConvertUnits(kMetricMinLiquidLevelMm, kUnitsMm, kUnitsFeet) : 4.0);
  CriterionOrDefault(r.ht_btw_InNozz_HLLTap, kSlotNozzleToHll, kUnitsFeet,
                     metric ? ConvertUnits(kMetricNozzleToHllMm, kUnitsMm, kUnitsFeet) : 2.0);
  CriterionOrDefault(r.ht_lll_tangent, kSlotLllToTangent, kUnitsFeet,
                     metric ? ConvertUnits(kMetricLllToTangentMm, kUnitsMm, kUnitsFeet) : 0.5);
}

void CVesObj::vsinp_storage_get_des() {
  VESSEL_INFO& r = *record;
  const CriterionRow rows[] = {
      {&VESSEL_INFO::hd_ratio, kSlotStorageHd, kNoUnits,
       stricmpwos(item_code, kItemSpheroid) == 0 ? 0.4 : 0.5},
      {&VESSEL_INFO::holding_days, kSlotHoldingDays, kNoUnits, 30.0},
      {&VESSEL_INFO::holding_hours, kSlotHoldingHours, kNoUnits, 24.0},
      {&VESSEL_INFO::vapor_free_space, kSlotVaporFreeSpace, kNoUnits, 10.0},
  };
  for (const CriterionRow& row : rows) CriterionOrDefault(r.*row.field, row.name, row.units, row.fallback);
}

void CVesObj::vsinp_agvs_get_des() {
  VESSEL_INFO& r = *record;
  AGITATOR_INFO& a = *agitator;
  if (r.hd_ratio <= 0.0)
    r.hd_ratio = vsinp_proc_vs_determine_ht_dia_ratio(kSlotProcessHd, r.design_press);
  CriterionOrDefault(r.residence_time, kSlotResidenceTime, kUnitsMinute, 10.0);
  CriterionOrDefault(r.ht_dis, kSlotDisengagementHeight, kUnitsFeet, 1.0);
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
