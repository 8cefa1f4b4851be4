// CVesObj: storage tanks, spheres and spheroids: the inventory held for the
// holding days and hours, the shape's dimensions, and their result writers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "framework/tolerances.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "vessels/ves_obj.h"

using namespace ves_text;
using namespace ves_design;

namespace {

constexpr double kDefaultHoldingDays = 30.0;
constexpr double kDefaultHoldingHours = 24.0;
constexpr double kDefaultStorageRatio = 0.5;
constexpr double kDefaultSpheroidRatio = 0.4;
// Vapour free space in percent of the tank; 100 or more leaves no liquid.
constexpr double kDefaultFreeSpacePercent = 10.0;
constexpr double kWholeTankPercent = 100.0;

// Holding days and hours the user left at 0 or less.
void TakeDefaultHoldingTime(VESSEL_INFO& r) {
  if (r.holding_days <= 0.0) r.holding_days = kDefaultHoldingDays;
  if (r.holding_hours <= 0.0) r.holding_hours = kDefaultHoldingHours;
}

double Pow(double base, double exponent) { return CSizeEquip::compiler_pow_double(base, exponent); }

// Spheres and spheroids state their conditions as a process vessel does
// (only the spheroid with a closing step); a storage tank only its design
// conditions, and none that the user kept.
constexpr DesignConditionForm kSphereConditions = {true, true, nullptr};
constexpr DesignConditionForm kSpheroidConditions = {true, true, &kStatusSpheroidDone};
constexpr DesignConditionForm kStorageConditions = {false, false, nullptr};

}  // namespace

// Shared steps ----------------------------------------------------------------

double CVesObj::st_sp_calculate_sphere_volume(double diameter) {
  return kSixthPi * diameter * diameter * diameter;
}

// A spheroid of diameter D and height H holds π/6 × D² × H (π/6 × D × H²
// would be one of diameter H and height D: at the ratio 0.4 it counts 0.4 of
// the volume, and the tank comes out 2.5 times too large).
double CVesObj::spheroid_cal_vol(double diameter, double height) {
  return kSixthPi * diameter * diameter * height;
}

double CVesObj::SphereDiameterFor(double capacity) {
  // The true cube root: a sphere has no height that would recover what the
  // power 0.33 leaves short (9 % at 9 000 CF).
  return std::cbrt(6.0 * capacity / kPi);
}

// With H = ratio × D, π/6 × D² × H gives D = (6V / (ratio × π))^0.33.
double CVesObj::SpheroidDiameterFor(double capacity, double ratio) {
  return Pow(6.0 * capacity / (ratio * kPi), kCubeRoot);
}

// The height from the unrounded diameter holds the whole volume.
double CVesObj::SpheroidHeightFor(double capacity, double diameter) {
  return 6.0 * capacity / (kPi * diameter * diameter);
}

double CVesObj::CylinderDiameterFor(double capacity, double ratio) {
  return Pow(4.0 * capacity / (kPi * ratio), kCubeRoot);
}

double CVesObj::CylinderHeightFor(double capacity, double diameter) {
  return 4.0 * capacity / kPi / (diameter * diameter);
}

bool CVesObj::ShellGiven(bool diameter_given, bool height_given) const {
  switch (SizingKind()) {
    case VesselSizingKind::kSphere: return diameter_given;
    case VesselSizingKind::kSpheroid:
    case VesselSizingKind::kStorageTank:
    case VesselSizingKind::kAgitated: return diameter_given && height_given;
    case VesselSizingKind::kProcess: break;
  }
  return false;
}

double CVesObj::ShellCapacity() const {
  const VESSEL_INFO& r = *record;
  switch (SizingKind()) {
    case VesselSizingKind::kSphere: return st_sp_calculate_sphere_volume(r.diameter);
    case VesselSizingKind::kSpheroid: return spheroid_cal_vol(r.diameter, r.height);
    case VesselSizingKind::kStorageTank:
    case VesselSizingKind::kAgitated: return determine_cylinder_capacity(r.diameter, r.height);
    case VesselSizingKind::kProcess: break;
  }
  return 0.0;
}

bool CVesObj::DesignedFrom(double capacity) const {
  const VESSEL_INFO& r = *record;
  double diameter = 0.0;
  double height = 0.0;
  switch (SizingKind()) {
    case VesselSizingKind::kSphere:
      diameter = SphereDiameterFor(capacity);
      break;
    case VesselSizingKind::kSpheroid:
      diameter = SpheroidDiameterFor(capacity, r.hd_ratio > 0.0 ? r.hd_ratio : kDefaultSpheroidRatio);
      height = SpheroidHeightFor(capacity, diameter);
      break;
    case VesselSizingKind::kStorageTank:
      diameter = CylinderDiameterFor(capacity, r.hd_ratio > 0.0 ? r.hd_ratio : kDefaultStorageRatio);
      height = CylinderHeightFor(capacity, diameter);
      break;
    case VesselSizingKind::kAgitated:
      diameter = CylinderDiameterFor(capacity, r.hd_ratio);
      height = CylinderHeightFor(capacity, diameter) + r.ht_dis;
      break;
    case VesselSizingKind::kProcess: return false;
  }
  auto same = [](double worked_out, double given) {
    if (!std::isfinite(worked_out) || !(worked_out > 0.0)) return false;
    const double rounded = compiler_round_up_by_half(worked_out);
    return std::fabs(rounded - given) <= tolerances::kSameNumberShare * rounded;
  };
  if (!same(diameter, r.diameter)) return false;
  return SizingKind() == VesselSizingKind::kSphere || same(height, r.height);
}

void CVesObj::TakeShellCapacity() {
  VESSEL_INFO& r = *record;
  const double given = r.capacity;
  const double shell = ShellCapacity();
  r.capacity = shell;
  if (!(given > 0.0) || !(shell > 0.0)) return;
  // The shell's capacity read back from an earlier run, or the capacity
  // these dimensions were designed from (a tank's capacity slot is not its
  // result slot), is not at odds with them.
  if (std::fabs(given - shell) <= tolerances::kSameNumberShare * shell || DesignedFrom(given)) return;
  char units[kNameLen] = {};
  double given_out = 0.0;
  double shell_out = 0.0;
  if (stricmpwos(item_code, kItemStorage) == 0) {
    if (!StorageCapacityOut(given, units, sizeof units, given_out) ||
        !StorageCapacityOut(shell, units, sizeof units, shell_out))
      return;
  } else {
    const char* out = unit_type == 1 ? kUnitsM3 : kUnitsCf;
    CopyText(units, sizeof units, out);
    given_out = ConvertUnits(given, kUnitsCf, out);
    shell_out = ConvertUnits(shell, kUnitsCf, out);
  }
  char text[kFormattedTextLen] = {};
  std::snprintf(text, sizeof text, kFmtCapacityNotTheShells, given_out, units, shell_out, units);
  warnings.AddTextList(text, '\n');
  ShowMessage(text);
}

void CVesObj::TakeDimensionsAsStored() {
  VESSEL_INFO& r = *record;
  r.diameter = AsStored(r.diameter, kUnitsFeet, kUnitsFeet, kUnitsMetre);
  r.height = AsStored(r.height, kUnitsFeet, kUnitsFeet, kUnitsMetre);
}

void CVesObj::TakeShellAsStored() {
  TakeDimensionsAsStored();
  record->capacity = ShellCapacity();
}

double CVesObj::LargerLiquidFlow() const {
  const VESSEL_INFO& r = *record;
  return std::max(r.total_exit_light_liq_vol_flow, r.total_inlet_liq_vol_flow);
}

double CVesObj::HoldingVolume() const {
  const VESSEL_INFO& r = *record;
  const double holding_minutes = r.holding_days * r.holding_hours * kMinutesPerHour;
  return proc_ves_determine_liq_vol(holding_minutes, LargerLiquidFlow());
}

bool CVesObj::CapacityFromFlows() const {
  const VESSEL_INFO& r = *record;
  const bool both_given = r.diameter > 0.0 && r.height > 0.0;
  switch (SizingKind()) {
    case VesselSizingKind::kAgitated: return r.capacity <= 0.0 && !both_given;
    case VesselSizingKind::kSphere: return r.capacity <= 0.0 && !(r.diameter > 0.0);
    case VesselSizingKind::kSpheroid: return r.capacity <= 0.0 && !both_given;
    case VesselSizingKind::kStorageTank: return r.capacity <= 0.0 && !both_given;
    case VesselSizingKind::kProcess: break;
  }
  return true;
}

bool CVesObj::WorkedOut(double& value, const char* failure) {
  // A result that is 0 or less, infinite (a ratio of 0) or not a number (a
  // negative ratio) was not worked out.
  if (std::isfinite(value) && value > 0.0) return true;
  if (!std::isfinite(value)) value = 0.0;
  errors.AddTextList(failure, '\n');
  ShowMessage(failure);
  return false;
}

// Sphere ------------------------------------------------------------------------

int CVesObj::st_sp() {
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusUserSpecs);
  const bool diameter_given = r.diameter > 0.0;
  TakeDefaultHoldingTime(r);
  WriteStatus(kStatusHoldingTime);
  WriteStatus(kStatusDetailedSizing);
  WriteStatus(kStatusVolume);
  if (ShellGiven(diameter_given, false)) {
    TakeShellCapacity();
  } else if (CapacityFromFlows()) {
    r.capacity = HoldingVolume();
  }
  if (!WorkedOut(r.capacity, kMsgNoCapacity)) return 0;
  WriteStatus(kStatusSphereDiameter);
  if (!diameter_given) r.diameter = SphereDiameterFor(r.capacity);
  if (!WorkedOut(r.diameter, kMsgNoDiameter)) return 0;
  WriteStatus(kStatusSphereRounding);
  WriteStatus(kStatusVesselCapacity);
  if (!diameter_given) r.diameter = compiler_round_up_by_half(r.diameter);
  TakeShellAsStored();
  return 1;
}

// Spheroid ----------------------------------------------------------------------

int CVesObj::spheroid() {
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusUserSpecs);
  const bool diameter_given = r.diameter > 0.0;
  const bool height_given = r.height > 0.0;
  WriteStatus(kStatusRatioCheck);
  WriteStatus(kStatusHoldingTime);
  if (r.hd_ratio <= 0.0) r.hd_ratio = kDefaultSpheroidRatio;
  TakeDefaultHoldingTime(r);
  WriteStatus(kStatusDetailedSizing);
  WriteStatus(kStatusVolume);
  if (ShellGiven(diameter_given, height_given)) {
    TakeShellCapacity();
  } else if (CapacityFromFlows()) {
    r.capacity = HoldingVolume();
  }
  if (!WorkedOut(r.capacity, kMsgNoCapacity)) return 0;
  WriteStatus(kStatusDimensions);
  WriteStatus(kStatusObtainDiameter);
  WriteStatus(kStatusSpheroidDiameter);
  if (!diameter_given) {
    r.diameter = height_given ? Pow(6.0 * r.capacity / (kPi * r.height), kSquareRoot)
                              : SpheroidDiameterFor(r.capacity, r.hd_ratio);
  }
  if (!WorkedOut(r.diameter, kMsgNoDiameter)) return 0;
  WriteStatus(kStatusObtainHeight);
  if (!height_given) r.height = SpheroidHeightFor(r.capacity, r.diameter);
  if (!WorkedOut(r.height, kMsgNoHeight)) return 0;
  WriteStatus(kStatusRoundDimensions);
  WriteStatus(kStatusVesselCapacity);
  if (!diameter_given && !height_given) {
    r.height = compiler_round_up_by_half(r.height);
    r.diameter = compiler_round_up_by_half(r.diameter);
  }
  // Also with one dimension given: a later run reads both back as given.
  TakeShellAsStored();
  return 1;
}

// Storage tank --------------------------------------------------------------------

int CVesObj::stor_vs() {
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusUserSpecs);
  const bool diameter_given = r.diameter > 0.0;
  const bool height_given = r.height > 0.0;
  if (r.hd_ratio <= 0.0) r.hd_ratio = kDefaultStorageRatio;
  TakeDefaultHoldingTime(r);
  // A whole tank of vapour space holds no liquid: said, and the default
  // share stands (one above the whole tank was refused as it was read).
  if (r.vapor_free_space >= kWholeTankPercent) {
    char text[kFormattedTextLen] = {};
    std::snprintf(text, sizeof text, kFmtFreeSpaceWholeTank, kSlotVaporFreeSpace,
                  r.vapor_free_space, kDefaultFreeSpacePercent);
    if (!warnings.IsMember(text)) warnings.AddTextList(text, '\n');
  }
  if (r.vapor_free_space <= 0.0 || r.vapor_free_space >= kWholeTankPercent)
    r.vapor_free_space = kDefaultFreeSpacePercent;
  WriteStatus(kStatusStorageHolding);
  r.residence_time = r.holding_days * r.holding_hours * kMinutesPerHour;
  WriteStatus(kStatusFreeSpace);
  WriteStatus(kStatusDetailedSizing);
  WriteStatus(kStatusVolume);
  // Given dimensions hold the tank: its capacity is their cylinder's, also
  // beside a capacity given, since a second run reads the first run's
  // dimensions back beside the user's capacity, and the capacity written
  // must be that of the tank written with it.
  const bool both_given = ShellGiven(diameter_given, height_given);
  const bool capacity_given = r.capacity > 0.0 && !both_given;
  if (both_given) {
    TakeShellCapacity();
  } else if (!capacity_given) {
    // The liquid inventory is the tank less its vapour free space.
    r.capacity = HoldingVolume() * kWholeTankPercent / (kWholeTankPercent - r.vapor_free_space);
  }
  if (!WorkedOut(r.capacity, kMsgNoCapacity)) return 0;
  WriteStatus(kStatusDimensions);
  WriteStatus(kStatusObtainDiameter);
  if (!diameter_given) {
    r.diameter = height_given ? Pow(4.0 * r.capacity / (kPi * r.height), kSquareRoot)
                              : CylinderDiameterFor(r.capacity, r.hd_ratio);
  }
  if (!WorkedOut(r.diameter, kMsgNoDiameter)) return 0;
  WriteStatus(kStatusObtainHeight);
  if (!height_given) r.height = CylinderHeightFor(r.capacity, r.diameter);
  if (!WorkedOut(r.height, kMsgNoHeight)) return 0;
  WriteStatus(kStatusStorageRatio);
  if (!diameter_given && !height_given) {
    WriteStatus(kStatusRoundDimensions);
    r.height = compiler_round_up_by_half(r.height);
    r.diameter = compiler_round_up_by_half(r.diameter);
    WriteStatus(kStatusVesselCapacity);
  }
  // Also with one dimension given: a later run reads both back as given.
  TakeShellAsStored();
  if (!capacity_given) WarnIfLiquidVolumeReplaced();
  return 1;
}

// Writers ----------------------------------------------------------------------------

void CVesObj::WriteHoldingInputs() {
  const VESSEL_INFO& r = *record;
  const struct {
    const char* slot;
    double value;
  } rows[] = {{kSlotStorageHd, r.hd_ratio},
              {kSlotHoldingHours, r.holding_hours},
              {kSlotHoldingDays, r.holding_days},
              {kSlotVaporFreeSpace, r.vapor_free_space}};
  for (const auto& row : rows)
    if (row.value > 0.0) WritePlainResult(row.slot, row.value);
}

void CVesObj::st_sp_write_results() {
  const VESSEL_INFO& r = *record;
  WriteHoldingInputs();
  WriteStatus(kStatusSphereWriting);
  WriteStatus(kStatusSphereCapacity);
  WriteDesignResult(kSlotLiquidVolume, r.capacity, kUnitsCf, kUnitsM3);
  WriteStatus(kStatusSphereDiameterOut);
  WriteDesignResult(kSlotVesselDiameter, r.diameter, kUnitsFeet, kUnitsMetre);
  WriteDesignConditions(kSphereConditions);
}

void CVesObj::spheroid_write_results() {
  const VESSEL_INFO& r = *record;
  WriteHoldingInputs();
  WriteStatus(kStatusSpheroidWriting);
  WriteStatus(kStatusSpheroidCapacity);
  WriteDesignResult(kSlotLiquidVolume, r.capacity, kUnitsCf, kUnitsM3);
  WriteStatus(kStatusSpheroidDiameterOut);
  WriteDesignResult(kSlotVesselDiameter, r.diameter, kUnitsFeet, kUnitsMetre);
  WriteStatus(kStatusSpheroidHeightOut);
  WriteDesignResult(kSlotVesselHeight, r.height, kUnitsFeet, kUnitsMetre);
  WriteDesignConditions(kSpheroidConditions);
}

void CVesObj::stor_vs_write_results() {
  const VESSEL_INFO& r = *record;
  WriteHoldingInputs();
  WriteStatus(kStatusWriting);
  WriteStatus(kStatusWritingDiameter);
  WriteDesignResult(kSlotVesselDiameter, r.diameter, kUnitsFeet, kUnitsMetre);
  WriteStatus(kStatusStorageHeightOut);
  WriteDesignResult(kSlotVesselHeight, r.height, kUnitsFeet, kUnitsMetre);
  WriteStorageCapacity();
  WriteDesignConditions(kStorageConditions);
}

bool CVesObj::CapacityUnits(char* units, std::size_t size) {
  const struct {
    CkvValueObject* object;
    const char* slot;
  } sources[] = {{comp_object, kSlotVolumeUnits}, {sim_block_object, kSlotBlockCapacityUnits}};
  for (const auto& source : sources) {
    units[0] = '\0';
    if (source.object == nullptr ||
        !lib_get_value_c_api(source.object, source.slot, units, size, kReadInherit))
      continue;
    TrimString(units);
    if (units[0] != '\0') return true;
  }
  CopyText(units, size, unit_type == 1 ? kUnitsM3 : kUnitsGallons);
  return false;
}

bool CVesObj::StorageCapacityOut(double capacity, char* units, std::size_t size, double& volume) {
  CapacityUnits(units, size);
  return ConvertUnitsChecked(capacity, kUnitsCf, units, volume);
}

bool CVesObj::StorageCapacityUnitsKnown() {
  if (stricmpwos(item_code, kItemStorage) != 0) return true;
  char units[kNameLen] = {};
  double volume = 0.0;
  if (StorageCapacityOut(1.0, units, sizeof units, volume)) return true;
  // Writing the capacity in gallons over the user's units would make the
  // number they refused a valid capacity on the next run.
  char text[2 * kNameLen] = {};
  std::snprintf(text, sizeof text, kFmtCapacityUnitsUnknown, units);
  errors.AddTextList(text, '\n');
  ShowMessage(text);
  return false;
}

void CVesObj::WarnIfLiquidVolumeReplaced() {
  if (stricmpwos(item_code, kItemStorage) != 0 || comp_object == nullptr) return;
  char units[kNameLen] = {};
  double volume = 0.0;
  if (!StorageCapacityOut(record->capacity, units, sizeof units, volume)) return;
  // Compared in the capacity's units from those the held number carries, and
  // named as it was written.
  CkvSlot written;
  if (!comp_object->GetValue(kSlotLiquidVolume, written) || !written.IsNumber() ||
      written.Number() == 0.0)
    return;
  double held = 0.0;
  if (ReadDesignValueApi(comp_object, kSlotLiquidVolume, units, &held) != Found::kValue) return;
  if (std::fabs(held - volume) <= tolerances::kSameNumberShare * std::fabs(volume)) return;
  char held_text[kNameLen] = {};
  compiler_float_to_string(written.Number(), held_text, sizeof held_text);
  if (written.HasUnits()) {
    const std::size_t used = std::strlen(held_text);
    std::snprintf(held_text + used, sizeof held_text - used, " %s", written.Units());
  }
  char text[1024] = {};
  std::snprintf(text, sizeof text, kFmtLiquidVolumeNotRead, held_text, volume, units);
  warnings.AddTextList(text, '\n');
  ShowMessage(text);
}

void CVesObj::WriteStorageCapacity() {
  const VESSEL_INFO& r = *record;
  if (stricmpwos(item_code, kItemStorage) == 0) {
    // The capacity goes out in the units the item gives it in (the reader
    // takes the user's number in them), else in gallons or cubic metres; the
    // record keeps CF, so a later screen list or commit sees CF. Beside units
    // that are no volume unit nothing is written (the design refused them).
    char units[kNameLen] = {};
    double volume = 0.0;
    const bool units_given = CapacityUnits(units, sizeof units);
    const bool writable = ConvertUnitsChecked(r.capacity, kUnitsCf, units, volume);
    // The units text goes only with a capacity: a failed design states
    // nothing of a volume it never worked out.
    const bool written = writable && r.capacity > 0.0 && DesignCompleted();
    WriteStatus(kStatusCapacityUnits);
    if (written && !units_given) comp_object->SetValue(kSlotVolumeUnits, units, 0);
    WriteStatus(kStatusWritingCapacity);
    if (written) WritePlainResult(kSlotLiquidVolume, volume);
    return;
  }
  const bool gas_holder = stricmpwos(item_code, kItemGasHolder) == 0;
  const bool live_bottom = stricmpwos(item_code, kItemLiveBottom) == 0;
  WriteStatus(gas_holder || live_bottom ? kStatusWritingCapacity : kStatusWritingVolume);
  const char* slot = gas_holder ? kSlotGasVolume : live_bottom ? kSlotSolidVolume : kSlotLiquidVolume;
  WriteDesignResult(slot, r.capacity, kUnitsCf, kUnitsM3);
}
