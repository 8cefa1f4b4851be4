// CDcObj: the sizing rules by kind of collector (bag filter, cyclone,
// precipitator, scrubber, liquid cyclone) and the report writers.
#include <cmath>
#include <cstdio>
#include <string>

#include "host/genx32.h"
#include "solids/dc_obj.h"
#include "framework/message_text.h"

using namespace dc_text;
using namespace solids_text;

namespace {

// A unit flow given on the item that differs from the one worked out by more
// than this share discards a given cyclone diameter.
constexpr double kGivenFlowTolerance = 0.1;
// Cyclone inlet height over width when the item gives neither.
constexpr double kDefaultInletRatio = 2.5;
constexpr double kDefaultInletVelocityFps = 150.0;
// Shepherd-Lapple proportions: the inlet of a cyclone of diameter D is
// D^2 / 8 in area when its height is `ratio` times its width, hence
// D = (16 / ratio x Q / v)^0.5 (FEET from CFS and FPS).
constexpr double kCycloneInletFactor = 16.0;
// Bag filters: gas flow per cloth area (CFM/SF) when the item gives none.
constexpr double kDefaultPulseShakerRatio = 10.0;
constexpr double kDefaultClothRatio = 2.5;
constexpr double kMinutesPerHour = 60.0;
// A water cyclone's solids are carried as water (PCF).
constexpr double kWaterDensityPcf = solids_consts::kWaterDensityPcf;
// Room for a message or a count text.
constexpr std::size_t kTextLen = 160;

// The item type codes a sizing rule knows.
constexpr const char* kSizedItemCodes[] = {
    kItemCyclone,  kItemMultipleCyclone, kItemPulseShaker,
    kItemClothBay, kItemLowVoltage,      kItemHighVoltage,
    kItemWashers,  kItemCentrifugalPrecipitator, kItemVenturiScrubber,
    kItemWaterCyclone, kItemOilWater,    kItemPulpStock,
};

}  // namespace

// Dispatch ------------------------------------------------------------------------------

// A code outside the rules sizes nothing: the item fails naming it.
int CDcObj::dstcoll() {
  if (!ItemCodeKnown(kKindDustCollector, kSizedItemCodes)) return 0;
  if (IsLiquidCategory() && !dc_liq_cyclone()) return 0;
  if (IsItem(kItemCyclone) || IsItem(kItemMultipleCyclone)) {
    dc_cyc_calc_diameter();
  } else if (IsItem(kItemPulseShaker) || IsItem(kItemClothBay)) {
    dc_bag();
  } else if (IsItem(kItemLowVoltage) || IsItem(kItemHighVoltage)) {
    dc_elec();
  } else if (IsItem(kItemWashers) || IsItem(kItemCentrifugalPrecipitator) ||
             IsItem(kItemVenturiScrubber)) {
    dc_update_flows();
  }
  return 1;
}

bool CDcObj::SameUnitsStep() {
  DC_INFO& r = *record;
  if (r.item_count <= 1.0) return false;
  const bool had_units = r.cyclone_count > 1.0;
  r.cyclone_count = r.item_count;
  if (had_units) ReportWarning(kMsgCyclonesToItems, true);
  return true;
}

double CDcObj::GivenUnitFlow() {
  const double given = DesignInput(comp_object, kSlotGasFlowrate, kUnitsCfh);
  return given > 0.0 ? given : DesignInput(sim_block_object, kSlotBlockFlowRate, kUnitsCfh);
}

// Bag filter -----------------------------------------------------------------------------

void CDcObj::dc_bag() { dc_bag_calc_area(); }

void CDcObj::dc_bag_calc_area() {
  DC_INFO& r = *record;
  CkvValueObject* component = comp_object;
  CkvValueObject* block = sim_block_object;

  double cells = 1.0;
  if (!ReadUnitCount(component, kSlotNumberCells, &cells)) {
    ReadUnitCount(component, kSlotCells, &cells);
  }
  if (cells <= 1.0) ReadUnitCount(block, kSlotCells, &cells);
  if (cells <= 1.0) cells = 1.0;

  double cleaned = 0.0;
  if (!ReadUnitCount(block, kSlotCellsCleaned, &cleaned)) cleaned = 0.0;

  double area_per_bag = 0.0;
  FillDesignInput(area_per_bag, {component, block}, kSlotAreaPerBag, kUnitsSf);
  FillDesignInput(area_per_bag, {block}, kSlotBlockAreaPerBag, kUnitsSf);

  double bags = 0.0;
  ReadUnitCount(component, kSlotBagsPerCell, &bags);
  if (bags <= 0.0 && block && block->IsValid() &&
      !ReadUnitCount(block, kSlotBlockBagsPerCell, &bags)) {
    bags = 1.0;
  }

  const double net_area =
      (area_per_bag > 0.0 && bags > 0.0) ? area_per_bag * bags * (cells - cleaned) : 0.0;
  // A layout that would have given the cloth, but for the cells being
  // cleaned, is set aside with a word rather than in silence.
  if (area_per_bag > 0.0 && bags > 0.0 && cleaned >= cells) {
    char text[kTextLen] = {};
    std::snprintf(text, sizeof text, kMsgCleanedCellsNotFewer, cleaned, cells);
    if (!warnings.IsMember(text)) ReportWarning(text, true);
  }

  // The units are settled first: the ratio is the flow of one unit over the
  // cloth of one unit, and "CpSurfaceArea" (an earlier run's included) is
  // one unit's cloth.
  SameUnitsStep();
  TakeUnitFlow(GivenUnitFlow(), r.cyclone_count);
  const double units = r.cyclone_count > 0.0 ? r.cyclone_count : 1.0;

  bool ratio_computed = false;
  if (r.air_to_cloth_ratio <= 0.0) {
    const double unit_cloth = net_area > 0.0 ? net_area / units : r.filter_area;
    if (unit_cloth > 0.0) {
      r.air_to_cloth_ratio = r.unit_gas_flow / (kMinutesPerHour * unit_cloth);
      ratio_computed = true;
      // The cloth and flow an earlier run wrote, read back from a metric
      // project, give its ratio again but for the last digits: that ratio,
      // stored beside them, stands, so the run writes what the first did.
      const double stored = DesignInput(component, kSlotAirMediaRatio, kUnitsAirMediaRatio);
      if (stored > 0.0 && !solids_limits::Exceeds(r.air_to_cloth_ratio, stored) &&
          !solids_limits::Below(r.air_to_cloth_ratio, stored))
        r.air_to_cloth_ratio = stored;
    } else {
      // Blanks count: only the exact code takes the pulse-jet figure.
      r.air_to_cloth_ratio = SameTextIgnoringCase(item_code, kItemPulseShaker)
                                 ? kDefaultPulseShakerRatio
                                 : kDefaultClothRatio;
    }
  }

  if (r.filter_area <= 0.0) {
    if (net_area > 0.0 && r.cyclone_count > 0.0) {
      r.filter_area = net_area / r.cyclone_count;
    } else {
      r.filter_area = r.unit_gas_flow / (kMinutesPerHour * r.air_to_cloth_ratio);
    }
    if (!ratio_computed && r.filter_area > 0.0 && r.efficiency > 0.0) {
      r.filter_area /= r.efficiency;
      // The cloth the efficiency adds carries the same gas: the ratio is
      // the unit's gas over its cloth, as a later run reading the area back
      // works it out.
      if (r.unit_gas_flow > 0.0) {
        r.air_to_cloth_ratio = r.unit_gas_flow / (kMinutesPerHour * r.filter_area);
      }
    }
  }
}

// Gas cyclone ----------------------------------------------------------------------------

void CDcObj::dc_cyc_calc_diameter() {
  DC_INFO& r = *record;
  if (r.inlet_velocity <= 0.0) r.inlet_velocity = kDefaultInletVelocityFps;
  if (r.inlet_height > 0.0 && r.inlet_width > 0.0) r.inlet_ratio = r.inlet_height / r.inlet_width;
  if (r.inlet_ratio <= 0.0) r.inlet_ratio = kDefaultInletRatio;

  if (SameUnitsStep()) r.unit_gas_flow = r.total_gas_flow / r.cyclone_count;

  const double given = GivenUnitFlow();
  if (given > 0.0) {
    // A unit flow of 0 differs from any given one.
    const bool differs = r.unit_gas_flow <= 0.0 ||
                         std::fabs(r.unit_gas_flow - given) / r.unit_gas_flow > kGivenFlowTolerance;
    if (differs) {
      r.diameter = 0.0;
      char text[kTextLen] = {};
      FormatMessage(text, sizeof text, kMsgDiameterRecalculated, r.inlet_velocity);
      ReportWarning(text, true);
    }
    r.unit_gas_flow = given;
  } else if (r.cyclone_count > 1.0) {
    r.unit_gas_flow = r.total_gas_flow / r.cyclone_count;
  }

  if (r.diameter <= 0.0) {
    const double flow_cfs = ConvertUnits(r.unit_gas_flow, kUnitsCfh, kUnitsCfs);
    r.diameter =
        compiler_pow_double(kCycloneInletFactor / r.inlet_ratio * flow_cfs / r.inlet_velocity, 0.5);
    if (r.efficiency > 0.0 && r.efficiency < 1.0) r.diameter /= r.efficiency;
  }

  if (!IsItem(kItemCyclone)) return;
  if (r.unit_gas_flow > 0.0) {
    const double needed = std::ceil(r.total_gas_flow / r.unit_gas_flow);
    if (needed > r.cyclone_count + 1.0) r.cyclone_count = needed;
  }
  if (r.cyclone_count < 1.0) r.cyclone_count = 1.0;
}

// Liquid cyclones and oil-water separators ----------------------------------------------------

double CDcObj::CyclonesPerManifold() {
  double count = 0.0;
  if (!ReadUnitCount(comp_object, kSlotCyclonesPerManifold, &count)) {
    ReadUnitCount(comp_object, kSlotCyclonesManifold, &count);
  }
  if (count <= 0.0)
    ReadUnitCount(sim_block_object, kSlotCyclonesManifold, &count);
  return count > 0.0 ? count : 0.0;
}

bool CDcObj::dc_liq_cyclone() {
  DC_INFO& r = *record;
  CkvValueObject* component = comp_object;
  CkvValueObject* block = sim_block_object;
  // A candidate read from the item, then the block, that replaces the field
  // only when positive.
  auto candidate = [&](const char* own_slot, const char* block_slot, const char* units) {
    const double value = DesignInput(component, own_slot, units);
    return value > 0.0 ? value : DesignInput(block, block_slot, units);
  };
  auto take = [](double& field, double value) {
    if (value > 0.0) field = value;
  };

  // The slots a diameter is read from, named when none gives one.
  const char* diameter_slot = kSlotCycloneDiameter;
  const char* block_diameter_slot = kSlotBlockCycloneDiameter;
  if (IsItem(kItemWaterCyclone)) {
    // The diameter is written back as "CpCycloneDiameter", where a water
    // cyclone sized again finds it, as a pulp-stock cyclone does.
    take(r.diameter, candidate(kSlotCycloneDiameter, kSlotBlockCycloneDiameter, kUnitsFeet));
    take(r.unit_gas_flow,
         candidate(kSlotSolidFlowrate, kSlotBlockCapacity, kUnitsLbPerHour) / kWaterDensityPcf);
    take(r.cyclone_count, CyclonesPerManifold());
  } else if (IsItem(kItemOilWater)) {
    take(r.unit_gas_flow, candidate(kSlotLiquidFlowrate, kSlotBlockFlowRate, kUnitsCfh));
    take(r.diameter, candidate(kSlotDiameterWidth, kSlotBlockDiameterWidth, kUnitsFeet));
    diameter_slot = kSlotDiameterWidth;
    block_diameter_slot = kSlotBlockDiameterWidth;
    take(r.cyclone_length, candidate(kSlotLength, kSlotBlockLength, kUnitsFeet));
    take(r.specific_gravity, candidate(kSlotOilGravity, kSlotBlockOilGravity, kUnitsNone));
    take(r.cyclone_count, CyclonesPerManifold());
  } else if (IsItem(kItemPulpStock)) {
    take(r.diameter, candidate(kSlotCycloneDiameter, kSlotBlockCycloneDiameter, kUnitsFeet));
    take(r.unit_gas_flow, candidate(kSlotLiquidFlowrate, kSlotBlockCapacity, kUnitsCfh));
    take(r.cyclone_count, CyclonesPerManifold());
  }
  if (r.diameter > 0.0) return true;
  char text[kTextLen * 2] = {};
  std::snprintf(text, sizeof text, kMsgDiameterMissing, diameter_slot, block_diameter_slot);
  ReportError(text);
  return false;
}

// Precipitators and scrubbers -------------------------------------------------------------------

void CDcObj::TakeUnitFlow(double given, double units) {
  DC_INFO& r = *record;
  if (given > 0.0) {
    r.unit_gas_flow = given;
  } else if (units > 1.0) {
    r.unit_gas_flow = r.total_gas_flow / units;
  }
}

void CDcObj::dc_elec() { TakeUnitFlow(GivenUnitFlow(), record->item_count); }

void CDcObj::dc_update_flows() {
  SameUnitsStep();
  TakeUnitFlow(GivenUnitFlow(), record->cyclone_count);
}

// Report ------------------------------------------------------------------------------------------

void CDcObj::dstcoll2() {
  // Before a set-up has read the item, or after a sizing that failed, the
  // record holds no results: writing it would put zeros or defaults (the
  // 87 DEG F air) over the item's own values.
  if (!ResultsStand()) return;
  WriteStatus(kStatusReportOpening);
  dstcoll2_write_parameters();
  WriteStatus(kStatusReportCompleted);
}

void CDcObj::dstcoll2_write_parameters() {
  if (!HasComponent()) return;
  if (IsGasCategory()) {
    dstcoll2_edc_report();
  } else if (IsLiquidCategory()) {
    dstcoll2_ese_report();
  }
}

void CDcObj::dstcoll2_edc_report() {
  const DC_INFO& r = *record;
  const bool bag = IsItem(kItemClothBay) || IsItem(kItemPulseShaker);
  const bool high_voltage = IsItem(kItemHighVoltage);
  if (r.diameter > 0.0)
    WriteResult(kSlotCycloneDiameter, r.diameter, kUnitsFeet, kUnitsFeet, kUnitsMetre);
  if (bag && r.filter_area > 0.0) {
    WriteResult(kSlotSurfaceArea, r.filter_area, kUnitsSf, kUnitsSf, kUnitsM2);
  }
  if (bag && r.air_to_cloth_ratio > 0.0) {
    // "CFM/SF" in every project: the store converts it to nothing else.
    WriteResult(kSlotAirMediaRatio, r.air_to_cloth_ratio, kUnitsAirMediaRatio,
                kUnitsAirMediaRatio, kUnitsAirMediaRatio);
  }
  if (high_voltage && r.efficiency > 0.0)
    WritePlain(kSlotRemovalEfficiency, r.efficiency, kUnitsNone);
  if (high_voltage && r.total_gas_flow > 0.0) {
    WriteResult(kSlotGasFlowrate, r.total_gas_flow, kUnitsCfh, kUnitsCfh, kUnitsM3PerHour);
  }
  if (high_voltage && r.migration_velocity > 0.0) {
    WriteResult(kSlotMigrationVelocity, r.migration_velocity, kUnitsFps, kUnitsFps, kUnitsMPerS);
  }
  if (r.unit_gas_flow > 0.0) {
    WriteResult(kSlotGasFlowrate, r.unit_gas_flow, kUnitsCfh, kUnitsCfh, kUnitsM3PerHour);
  }
  if (r.cyclone_count > 1.0) WriteCount(kSlotNumberItems, r.cyclone_count);
  WriteResult(kSlotAirTemperature, r.air_temperature, kUnitsDegF, kUnitsDegF, kUnitsDegC);
}

void CDcObj::dstcoll2_ese_report() {
  const DC_INFO& r = *record;
  const bool water = IsItem(kItemWaterCyclone);
  const bool pulp = IsItem(kItemPulpStock);
  const bool oil = IsItem(kItemOilWater);
  if (r.diameter > 0.0 && (water || pulp)) {
    WriteResult(kSlotCycloneDiameter, r.diameter, kUnitsFeet, kUnitsFeet, kUnitsMetre);
  }
  if (r.diameter > 0.0 && oil) {
    WriteResult(kSlotDiameterWidth, r.diameter, kUnitsFeet, kUnitsFeet, kUnitsMetre);
  }
  if (r.cyclone_length > 0.0) {
    WriteResult(kSlotLength, r.cyclone_length, kUnitsFeet, kUnitsFeet, kUnitsMetre);
  }
  if (r.cyclone_count >= 1.0) WriteCount(kSlotCyclonesPerManifold, r.cyclone_count);
  if (r.unit_gas_flow > 0.0 && water) {
    WriteResult(kSlotSolidFlowrate, r.unit_gas_flow * kWaterDensityPcf, kUnitsLbPerHour,
                kUnitsLbPerHour, kUnitsKgPerHour);
  }
  if (r.unit_gas_flow > 0.0 && (pulp || oil)) {
    WriteResult(kSlotLiquidFlowrate, r.unit_gas_flow, kUnitsCfh, kUnitsCfh, kUnitsM3PerHour);
  }
  if (oil && r.specific_gravity > 0.0) WritePlain(kSlotOilGravity, r.specific_gravity, kUnitsNone);
}
