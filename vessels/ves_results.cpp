// CVesObj: the results of a process vessel or separator, and the operating,
// design and vacuum design conditions that every vessel writer shares.
#include <cmath>

#include "host/kvpstat.h"
#include "host/strmprp.h"
#include "framework/value_rules.h"
#include "vessels/ves_obj.h"

using namespace ves_text;

namespace {

// The process vessel's form: operating temperature, "EVT" split, a closing
// step.
constexpr DesignConditionForm kProcessVesselConditions = {true, true, &kStatusResultsDone};
}  // namespace

void CVesObj::WriteUnitResult(const char* slot, double value, const char* english,
                              const char* metric) {
  WriteAsStored(comp_object, slot, value, english, english, metric);
}

void CVesObj::WriteDesignResult(const char* slot, double value, const char* english,
                                const char* metric) {
  if (design_completed && value > 0.0) WriteUnitResult(slot, value, english, metric);
}

void CVesObj::WritePlainResult(const char* slot, double value) {
  CheckResultStored(comp_object->SetValue(slot, value, "", 0), slot, value);
}

void CVesObj::proc_vs_write_results() {
  if (comp_object == nullptr) return;
  const VESSEL_INFO& r = *record;
  WriteStatus(kStatusWriting);
  WriteStatus(kStatusWritingCapacity);
  WriteDesignResult(kSlotLiquidVolume, r.capacity, kUnitsCf, kUnitsM3);
  WriteStatus(kStatusWritingDiameter);
  char slot[kNameLen] = {};
  GetNewSlotNameField(kGenericDiameter, slot);
  WriteDesignResult(slot, r.diameter, kUnitsFeet, kUnitsMetre);
  if (r.hd_ratio > 0.0) WritePlainResult(kSlotProcessHd, r.hd_ratio);
  if (r.residence_time > 0.0)
    WriteUnitResult(kSlotResidenceTime, r.residence_time, kUnitsMinute, kUnitsMinute);
  if (r.separation_factor > 0.0) WritePlainResult(kSlotSeparationFactor, r.separation_factor);
  if (r.min_diameter > 0.0) WriteUnitResult(kSlotMinDiameter, r.min_diameter, kUnitsFeet, kUnitsMetre);
  if (r.sizing_method[0] != '\0') comp_object->SetValue(kSlotSizingMethod, r.sizing_method, 0);
  if (r.disengagement_factor > 0.0)
    WritePlainResult(kSlotDisengagementFactor, r.disengagement_factor);
  if (r.particle_diameter > 0.0)
    WriteUnitResult(kSlotParticleDiameter, r.particle_diameter, kUnitsFeet, kUnitsMetre);

  if (IsHorizontal()) {
    WriteStatus(kStatusWritingLength);
    WriteDesignResult(kSlotTangentLength, r.height, kUnitsFeet, kUnitsMetre);
    WriteStatus(kStatusWritingBoot);
    const struct {
      const char* slot;
      double value;
    } lengths[] = {{kSlotDripLegDiameter, r.boot_diameter},
                   {kSlotDripLegLength, r.boot_length}};
    for (const auto& row : lengths) WriteDesignResult(row.slot, row.value, kUnitsFeet, kUnitsMetre);
    if (r.r_vc > 0.0) WritePlainResult(kSlotVaporAreaRatio, r.r_vc);
    if (r.sep_factor_mult > 0.0) WritePlainResult(kSlotSepFactorMult, r.sep_factor_mult);
    if (r.min_boot_length > 0.0)
      WriteUnitResult(kSlotMinBootLength, r.min_boot_length, kUnitsFeet, kUnitsMetre);
    if (r.min_boot_diameter > 0.0)
      WriteUnitResult(kSlotMinBootDiameter, r.min_boot_diameter, kUnitsFeet, kUnitsMetre);
    if (r.boot_liq_velocity > 0.0)
      WriteUnitResult(kSlotBootVelocity, r.boot_liq_velocity, kUnitsFpm, kUnitsMPerMin);
  } else {
    WriteStatus(kStatusWritingHeight);
    slot[0] = '\0';
    GetNewSlotNameField(kGenericHeight, slot);
    WriteDesignResult(slot, r.height, kUnitsFeet, kUnitsMetre);
    const struct {
      const char* slot;
      double value;
    } lengths[] = {{kSlotDisengagementHeight, r.ht_dis},
                   {kSlotHeightAboveMist, r.ht_hll},
                   {kSlotMistHeight, r.ht_me},
                   {kSlotMinLiquidLevel, r.min_liq_level},
                   {kSlotNozzleToHll, r.ht_btw_InNozz_HLLTap},
                   {kSlotLllToTangent, r.ht_lll_tangent}};
    for (const auto& row : lengths)
      if (row.value > 0.0) WriteUnitResult(row.slot, row.value, kUnitsFeet, kUnitsMetre);
  }
  WriteDesignConditions(kProcessVesselConditions);
}

void CVesObj::WriteDesignConditions(const DesignConditionForm& form) {
  const VESSEL_INFO& r = *record;
  // Conditions that no stream step of this object worked out (it stopped
  // before them) would only overwrite the item's own values.
  if (!design_conditions_known) {
    if (form.closing != nullptr) WriteStatus(*form.closing);
    return;
  }
  if (!keep_design_conditions || form.kept_conditions_written) {
    const double design_gauge = ConvertUnits(r.design_press, kUnitsPsi, kUnitsPsig);
    if (form.with_operating_temperature && SameTextIgnoringCase(category_code, kCategoryEvt)) {
      WriteUnitResult(kSlotTemperature, r.design_temp, kUnitsDegF, kUnitsDegK);
    } else {
      // Kept design conditions leave the operating temperature unset: the
      // item keeps its own.
      if (form.with_operating_temperature && !keep_design_conditions)
        WriteUnitResult(kSlotOperatingTemperature, r.op_temp, kUnitsDegF, kUnitsDegK);
      // A stored rating that stands stays as written.
      if (!KeepStoredRating(comp_object, kSlotDesignTemperature, RatingMeasure::kTemperature,
                            r.design_temp))
        WriteUnitResult(kSlotDesignTemperature, r.design_temp, kUnitsDegF, kUnitsDegK);
    }
    // A stored rating that stands stays as written.
    if (!KeepStoredRating(comp_object, kSlotDesignGaugePressure, RatingMeasure::kPressure,
                     r.design_press))
      WriteUnitResult(kSlotDesignGaugePressure, design_gauge, kUnitsPsig, kUnitsKpa);
  }
  WriteVacuumDesign();
  if (form.closing != nullptr && !keep_design_conditions) WriteStatus(*form.closing);
}

void CVesObj::WriteVacuumDesign() {
  const VESSEL_INFO& r = *record;
  // The design pressure is tested as well as the operating one: a design
  // pressure kept from the project item may lie below the atmosphere where
  // the streams do not (one worked out from them never does).
  std::optional<double> operating;
  if (r.op_press > 0.0) operating = r.op_press;
  std::optional<double> design;
  if (r.design_press > 0.0 || design_press_kept) design = r.design_press;
  // The stored value is a vacuum rating, no state: read as gauge in either
  // unit set (read as absolute it would stand 14.7 PSI higher); one beyond
  // full vacuum is full vacuum.
  std::optional<double> stored;
  double value = 0.0;
  if (ReadDesignValueApi(comp_object, kSlotVacuumPressure, kUnitsPsig, &value) == Found::kValue)
    stored = value;
  const std::optional<double> vacuum = value_rules::VacuumDesignGaugePressure(
      operating, design, ConvertUnits(r.design_press, kUnitsPsi, kUnitsPsig), stored);
  if (vacuum) WriteUnitResult(kSlotVacuumPressure, *vacuum, kUnitsPsig, kUnitsKpa);
}
