// CVesObj: agitated vessels, and the flotation and conditioning cell banks
// written from them: volume, diameter and height with the disengagement space.
#include <cmath>
#include <cstdio>

#include "framework/unit_split.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "vessels/ves_obj.h"

using namespace ves_text;
using namespace ves_design;

namespace {

// The largest volume of one flotation or conditioning cell (CF).
constexpr double kMaxCellVolumeCf = 1500.0;

// Agitated vessels state only their design conditions, and none that the
// user kept.
constexpr DesignConditionForm kAgitatedConditions = {false, false, nullptr};

}  // namespace

int CVesObj::agvs_siz() {
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusAgitatorInfo);
  WriteStatus(kStatusAgitatorObtained);
  WriteStatus(kStatusAgitatedSizing);
  WriteStatus(kStatusAgitatedSpecs);
  const bool diameter_given = r.diameter > 0.0;
  const bool height_given = r.height > 0.0;
  WriteStatus(kStatusAgitatedVolume);
  if (ShellGiven(diameter_given, height_given)) {
    TakeShellCapacity();
  } else if (CapacityFromFlows()) {
    r.capacity = proc_ves_determine_liq_vol(r.residence_time, LargerLiquidFlow());
  }
  if (!WorkedOut(r.capacity, kMsgNoCapacity)) return 0;
  WriteStatus(kStatusAgitatedDiameter);
  if (!diameter_given) r.diameter = CylinderDiameterFor(r.capacity, r.hd_ratio);
  if (!WorkedOut(r.diameter, kMsgNoDiameter)) return 0;
  WriteStatus(kStatusAgitatedHeight);
  if (!height_given) r.height = CylinderHeightFor(r.capacity, r.diameter);
  if (!WorkedOut(r.height, kMsgNoHeight)) return 0;
  if (!height_given) {
    WriteStatus(kStatusDisengagementSpace);
    r.height += r.ht_dis;
  }
  WriteStatus(kStatusAgitatedRounding);
  if (!diameter_given && !height_given) {
    r.height = compiler_round_up_by_half(r.height);
    r.diameter = compiler_round_up_by_half(r.diameter);
  }
  // Always the final cylinder, disengagement space included, also over a
  // capacity the user gave.
  TakeShellAsStored();
  WriteStatus(kStatusAgitatedDone);
  return 1;
}

void CVesObj::agvs_write_rep() {
  const VESSEL_INFO& r = *record;
  WriteStatus(kStatusAgitatedWriting);
  if (r.residence_time > 0.0)
    WriteUnitResult(kSlotResidenceTime, r.residence_time, kUnitsMinute, kUnitsMinute);
  if (r.ht_dis > 0.0) WriteUnitResult(kSlotDisengagementHeight, r.ht_dis, kUnitsFeet, kUnitsMetre);
  if (stricmpwos(item_code, kItemFloatCell) == 0) {
    WriteCellBank(kSlotVolumePerCell, kSlotNumberCells);
  } else if (stricmpwos(item_code, kItemCondCell) == 0) {
    WriteCellBank(kSlotCellVolume, kSlotNumberItems);
  } else {
    char slot[kNameLen] = {};
    GetNewSlotNameField(kGenericDiameter, slot);
    WriteDesignResult(slot, r.diameter, kUnitsFeet, kUnitsMetre);
    slot[0] = '\0';
    GetNewSlotNameField(kGenericHeight, slot);
    WriteDesignResult(slot, r.height, kUnitsFeet, kUnitsMetre);
    WriteDesignResult(kSlotLiquidVolume, r.capacity, kUnitsCf, kUnitsM3);
  }
  WriteDesignConditions(kAgitatedConditions);
}

void CVesObj::WriteCellBank(const char* volume_slot, const char* count_slot) {
  const double capacity = record->capacity;
  // Cells of a design that did not complete would replace the item's own
  // with a volume nobody worked out.
  if (!design_completed || !(capacity > 0.0)) return;
  // A whole number kept as a double: a huge bank never overflows an int.
  const double count = unit_split::CountFor(capacity, kMaxCellVolumeCf);
  const double per_cell = count == 1.0 ? capacity : capacity / count;
  WriteUnitResult(volume_slot, per_cell, kUnitsCf, kUnitsM3);
  char text[400] = {};
  std::snprintf(text, sizeof text, "%.0f", count);
  comp_object->SetValue(count_slot, text, 0);
}
