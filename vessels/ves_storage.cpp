// CVesObj: storage tanks, spheres and spheroids: the inventory held for the
// holding days and hours, the shape's dimensions, and their result writers.
#include <algorithm>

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
constexpr DesignConditionForm kSphereConditions = {true, true, 0.0, nullptr};
constexpr DesignConditionForm kSpheroidConditions = {true, true, 0.0, &kStatusSpheroidDone};
constexpr DesignConditionForm kStorageConditions = {false, false, 0.0, nullptr};

}  // namespace

// Shared steps ----------------------------------------------------------------

double CVesObj::st_sp_calculate_sphere_volume(double diameter) {
  return kSixthPi * diameter * diameter * diameter;
}

// The height squared, not the diameter: the spheroid's volume as the method
// has it, which oversizes.
double CVesObj::spheroid_cal_vol(double diameter, double height) {
  return kSixthPi * diameter * height * height;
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

bool CVesObj::WorkedOut(double value, const char* failure) {
  // A result that is 0 or less, or not a number, was not worked out.
  if (value > 0.0) return true;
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
  if (r.capacity == 0.0)
    r.capacity = diameter_given ? st_sp_calculate_sphere_volume(r.diameter) : HoldingVolume();
  if (!WorkedOut(r.capacity, kMsgNoCapacity)) return 0;
  WriteStatus(kStatusSphereDiameter);
  if (!diameter_given) r.diameter = Pow(6.0 * r.capacity / kPi, kCubeRoot);
  if (!WorkedOut(r.diameter, kMsgNoDiameter)) return 0;
  WriteStatus(kStatusSphereRounding);
  WriteStatus(kStatusVesselCapacity);
  if (!diameter_given) {
    r.diameter = compiler_round_up_by_half(r.diameter);
    r.capacity = st_sp_calculate_sphere_volume(r.diameter);
  }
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
  if (r.capacity == 0.0)
    r.capacity = diameter_given && height_given ? spheroid_cal_vol(r.diameter, r.height)
                                                : HoldingVolume();
  if (!WorkedOut(r.capacity, kMsgNoCapacity)) return 0;
  WriteStatus(kStatusDimensions);
  WriteStatus(kStatusObtainDiameter);
  WriteStatus(kStatusSpheroidDiameter);
  if (!diameter_given) {
    r.diameter = height_given
                     ? r.capacity / (r.height * r.height) * kSixOverPi
                     : Pow(6.0 * r.capacity / (r.hd_ratio * r.hd_ratio * kPi), kCubeRoot);
  }
  if (!WorkedOut(r.diameter, kMsgNoDiameter)) return 0;
  WriteStatus(kStatusObtainHeight);
  if (!height_given) r.height = Pow(6.0 * r.capacity / kPi / r.diameter, kSquareRoot);
  if (!WorkedOut(r.height, kMsgNoHeight)) return 0;
  WriteStatus(kStatusRoundDimensions);
  WriteStatus(kStatusVesselCapacity);
  if (!diameter_given && !height_given) {
    r.height = compiler_round_up_by_half(r.height);
    r.diameter = compiler_round_up_by_half(r.diameter);
    r.capacity = spheroid_cal_vol(r.diameter, r.height);
  }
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
  if (r.vapor_free_space <= 0.0 || r.vapor_free_space >= kWholeTankPercent)
    r.vapor_free_space = kDefaultFreeSpacePercent;
  WriteStatus(kStatusStorageHolding);
  r.residence_time = r.holding_days * r.holding_hours * kMinutesPerHour;
  WriteStatus(kStatusFreeSpace);
  WriteStatus(kStatusDetailedSizing);
  WriteStatus(kStatusVolume);
  if (r.capacity <= 0.0) {
    // The liquid inventory is the tank less its vapour free space.
    r.capacity = diameter_given && height_given
                     ? determine_cylinder_capacity(r.diameter, r.height)
                     : HoldingVolume() * kWholeTankPercent /
                           (kWholeTankPercent - r.vapor_free_space);
  }
  if (!WorkedOut(r.capacity, kMsgNoCapacity)) return 0;
  WriteStatus(kStatusDimensions);
  WriteStatus(kStatusObtainDiameter);
  if (!diameter_given) {
    r.diameter = height_given ? Pow(4.0 * r.capacity / (kPi * r.height), kSquareRoot)
                              : Pow(4.0 * r.capacity / (kPi * r.hd_ratio), kCubeRoot);
  }
  if (!WorkedOut(r.diameter, kMsgNoDiameter)) return 0;
  WriteStatus(kStatusObtainHeight);
  if (!height_given) r.height = 4.0 * r.capacity / kPi / (r.diameter * r.diameter);
  if (!WorkedOut(r.height, kMsgNoHeight)) return 0;
  WriteStatus(kStatusStorageRatio);
  if (!diameter_given && !height_given) {
    WriteStatus(kStatusRoundDimensions);
    r.height = compiler_round_up_by_half(r.height);
    r.diameter = compiler_round_up_by_half(r.diameter);
    WriteStatus(kStatusVesselCapacity);
    r.capacity = determine_cylinder_capacity(r.diameter, r.height);
  }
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
  if (r.capacity > 0.0) WriteUnitResult(kSlotLiquidVolume, r.capacity, kUnitsCf, kUnitsM3);
  WriteStatus(kStatusSphereDiameterOut);
  if (r.diameter > 0.0) WriteUnitResult(kSlotVesselDiameter, r.diameter, kUnitsFeet, kUnitsMetre);
  WriteDesignConditions(kSphereConditions);
}

void CVesObj::spheroid_write_results() {
  const VESSEL_INFO& r = *record;
  WriteHoldingInputs();
  WriteStatus(kStatusSpheroidWriting);
  WriteStatus(kStatusSpheroidCapacity);
  if (r.capacity > 0.0) WriteUnitResult(kSlotLiquidVolume, r.capacity, kUnitsCf, kUnitsM3);
  WriteStatus(kStatusSpheroidDiameterOut);
  if (r.diameter > 0.0) WriteUnitResult(kSlotVesselDiameter, r.diameter, kUnitsFeet, kUnitsMetre);
  WriteStatus(kStatusSpheroidHeightOut);
  if (r.height > 0.0) WriteUnitResult(kSlotVesselHeight, r.height, kUnitsFeet, kUnitsMetre);
  WriteDesignConditions(kSpheroidConditions);
}

void CVesObj::stor_vs_write_results() {
  const VESSEL_INFO& r = *record;
  WriteHoldingInputs();
  WriteStatus(kStatusWriting);
  WriteStatus(kStatusWritingDiameter);
  if (r.diameter > 0.0) WriteUnitResult(kSlotVesselDiameter, r.diameter, kUnitsFeet, kUnitsMetre);
  WriteStatus(kStatusStorageHeightOut);
  if (r.height > 0.0) WriteUnitResult(kSlotVesselHeight, r.height, kUnitsFeet, kUnitsMetre);
  WriteStorageCapacity();
  WriteDesignConditions(kStorageConditions);
}

const char* CVesObj::DefaultCapacityUnits() const {
  return unit_type == 1 ? kUnitsM3 : kUnitsGallons;
}

bool CVesObj::GivenCapacityUnits(char* units, std::size_t size) {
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
  units[0] = '\0';
  return false;
}

void CVesObj::WriteStorageCapacity() {
  const VESSEL_INFO& r = *record;
  if (stricmpwos(item_code, kItemStorage) == 0) {
    // The capacity goes out in the units the item gives it in (the reader
    // takes the user's number in them), else in gallons or cubic metres; the
    // record keeps CF, so a later screen list or commit sees CF.
    char given[kNameLen] = {};
    const bool units_given = GivenCapacityUnits(given, sizeof given);
    const char* units = DefaultCapacityUnits();
    double volume = ConvertUnits(r.capacity, kUnitsCf, units);
    double in_given = 0.0;
    if (units_given && ConvertUnitsChecked(r.capacity, kUnitsCf, given, in_given)) {
      units = given;
      volume = in_given;
    }
    // The units text goes only with a capacity: a failed design states
    // nothing of a volume it never worked out.
    const bool written = r.capacity > 0.0;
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
  if (r.capacity > 0.0) WriteUnitResult(slot, r.capacity, kUnitsCf, kUnitsM3);
}
