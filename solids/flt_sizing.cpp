// CFltObj: centrifuge sizing by type (diameter correlations, basket volume,
// bowl length), filter areas and capacities with their limits, and results.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/circle_constants.h"
#include "framework/unit_split.h"
#include "host/genx32.h"
#include "solids/flt_obj.h"

using namespace flt_text;
using namespace solids_text;

namespace {

// Centrifuge diameter correlations (INCHES) of the feed per machine, the
// forms used in cost estimation of solid-liquid separators: a straight line
// for tubular bowls and powers of ten of the flow for the others.
enum class Correlation { kTubular, kDisk, kBatch, kBowl, kVibratory };

double CentrifugeDiameterInches(Correlation correlation, double flow) {
  switch (correlation) {
    case Correlation::kTubular:  // Q in GPM
      return 0.1 * flow + 3.0;
    case Correlation::kDisk:  // Q in GPM
      return CSizeEquip::compiler_pow_double(10.0, (flow + 160.0) / 600.0);
    case Correlation::kBatch:  // solids in LB/H
      return CSizeEquip::compiler_pow_double(10.0, (flow + 24307.688) / 23076.92);
    case Correlation::kBowl:  // Q in GPM
      return CSizeEquip::compiler_pow_double(10.0, (flow + 1075.0) / 928.57);
    case Correlation::kVibratory:  // Q in GPM
      return CSizeEquip::compiler_pow_double(10.0, (std::log10(flow) - 1.265) / 1.875);
  }
  return 0.0;
}

// What a centrifuge type is sized on, its limit per machine, its diameter
// correlation and the smallest diameter built.
struct CentrifugeType {
  const char* item_code;
  bool on_solids;  // the solids mass flow (LB/H), else the liquid (GPM)
  double flow_limit;
  bool split_single_only;  // split only while the item is single
  Correlation correlation;
  double min_diameter_in;
  bool bound_given;     // the smallest diameter holds for a given one too
  bool only_when_zero;  // a diameter is worked out only when exactly 0
  bool batch;           // a batch basket with a volume
  bool bowl;            // a bowl with a cone
};

constexpr CentrifugeType kCentrifugeTypes[] = {
    {"TUBULAR", false, 30.0, false, Correlation::kTubular, 4.0, true, false, false, false},
    {"DISK", false, 160.0, true, Correlation::kDisk, 10.0, true, false, false, false},
    {"BATCH TOP", true, 14000.0, false, Correlation::kBatch, 20.0, false, false, true, false},
    {"BATCH BOTM", true, 13000.0, false, Correlation::kBatch, 20.0, false, false, true, false},
    {"BATCH AUTO", true, 15000.0, false, Correlation::kBatch, 24.0, false, false, true, false},
    {"INVERTING", true, 15000.0, false, Correlation::kBatch, 12.0, false, false, true, false},
    {"BOT UNLOAD", true, 15500.0, false, Correlation::kBatch, 12.0, false, false, true, false},
    {"TOP UNLOAD", true, 15500.0, false, Correlation::kBatch, 18.0, false, false, true, false},
    {"SOLID BOWL", false, 500.0, false, Correlation::kBowl, 18.0, false, true, false, true},
    {"SCREEN BWL", false, 500.0, false, Correlation::kBowl, 18.0, false, true, false, true},
    {"RECIP CONV", false, 500.0, false, Correlation::kBowl, 18.0, false, true, false, false},
    {"SCROLL CON", false, 475.0, false, Correlation::kBowl, 18.0, false, true, false, false},
    {"VIBRATORY", false, 35000.0, false, Correlation::kVibratory, 48.0, false, true, false, false},
};

constexpr double kInchesPerFoot = 12.0;
// A top-unloading basket without a length is 14 INCHES deep and holds at
// least 2 CF.
constexpr double kTopUnloadLengthIn = 14.0;
constexpr double kTopUnloadMinVolumeCf = 2.0;
// Bowl cone half-angle (15 degrees, in radians).
constexpr double kBowlConeHalfAngle = 0.2617993878;
// A small bowl without a cylinder length is 40 INCHES long.
constexpr double kSmallBowlFlowGpm = 200.0;
constexpr double kSmallBowlLengthIn = 40.0;

// Filters.
constexpr double kCartridgeMinFlowCfh = 241.0;
constexpr double kCartridgeFloorFlowCfh = 241.1;
constexpr double kCartridgeMaxFlowCfh = 9624.0;
// Plate-and-frame: wall of a frame (INCHES) and frame volume per LB/H of solids.
constexpr double kFrameWallIn = 0.06;
constexpr double kFrameCfPerLbPerHour = 0.25;
constexpr double kMinFrameCf = 10.0;
constexpr double kMaxFrameCf = 50.0;
// Cake thickness (FEET) and default filtration time (HOUR).
constexpr double kCakeThicknessFt = 0.033;
constexpr double kDefaultFilterTimeHour = 0.0833;
// An area within this of the simulator's filter area is the simulator's own.
constexpr double kSimulatorAreaTolerance = 0.1;

// Area bounds of one filter type: raised to `min`, split above `max` (a
// filter at `max` is one filter of it).
struct AreaBounds {
  double min;
  double max;
};
constexpr AreaBounds kLeafBounds = {50.0, 600.0};
constexpr AreaBounds kRotaryBounds = {100.0, 2000.0};
constexpr AreaBounds kSewageBounds = {100.0, 600.0};
constexpr AreaBounds kSparklerBounds = {8.0, 110.0};

}  // namespace

// Dispatch and splitting -----------------------------------------------------------------

int CFltObj::flt_siz() {
  if (record->item_count <= 1.0) record->item_count = 1.0;
  if (IsCentrifuge()) return flt_cent_siz();
  flt_calculate_area_or_volume();
  return 1;
}

void CFltObj::SplitAtLimit(double FLT_INFO::*field, double limit) {
  double& value = record->*field;
  // A figure the item's own record holds beside its "CpNumberItems" (an
  // earlier sizing wrote both, or the user typed one over the other) is one
  // of that many items, as is the figure a second sizing of this object
  // starts from: the items together are what is split again.
  if (field == own_field_per_item && split_field != field) {
    double stored = 0.0;
    if (ReadUnitCount(comp_object, kSlotNumberItems, &stored) && stored > record->item_count)
      record->item_count = stored;
    split_field = field;
  }
  const double units = split_field == field ? record->item_count : 1.0;
  if (!unit_split::PastLargest(value, limit)) return;
  const unit_split::Units split = unit_split::Split({value, units}, limit);
  record->item_count = split.count;
  value = split.per_unit;
  split_field = field;
}

double CFltObj::SplitFlowAtLimit(double flow, double limit) {
  // The liquid is the items' total at every sizing (it is never read back
  // per item): one item's worth past the limit is split afresh.
  if (!unit_split::PastLargest(flow, limit)) return flow;
  const unit_split::Units split = unit_split::Split({flow, 1.0}, limit);
  record->item_count = split.count;
  return split.per_unit;
}

// Centrifuges ---------------------------------------------------------------------------------

// The liquid flow stays the total in CFH in the record: the GPM flow and its
// split are this sizing's own, so a second sizing starts from the total.
// A code outside the table has no diameter rule: the item fails naming it.
int CFltObj::flt_cent_siz() {
  FLT_INFO& r = *record;
  const CentrifugeType* type = nullptr;
  for (const CentrifugeType& row : kCentrifugeTypes) {
    if (IsItem(row.item_code)) type = &row;
  }
  if (!type) {
    std::array<const char*, std::size(kCentrifugeTypes)> known = {};
    std::transform(std::begin(kCentrifugeTypes), std::end(kCentrifugeTypes), known.begin(),
                   [](const CentrifugeType& row) { return row.item_code; });
    ItemCodeKnown(kKindCentrifuge, known);
    return 0;
  }

  double flow = 0.0;
  if (type->on_solids) {
    // The item's own "CpFlowrate" is the flow of one of the items its
    // stored "CpNumberItems" counts: a saved centrifuge sized anew keeps its
    // count, as the same object sized twice does.
    SplitAtLimit(&FLT_INFO::solid_mass_flow, type->flow_limit);
    flow = r.solid_mass_flow;
  } else {
    flow = ConvertUnits(r.liquid_vol_flow, kUnitsCfh, kUnitsGpm);
    if (!type->split_single_only || r.item_count <= 1.0) {
      flow = SplitFlowAtLimit(flow, type->flow_limit);
    }
  }

  const bool open = type->only_when_zero ? r.diameter == 0.0 : r.diameter <= 0.0;
  // A basket sized on its solids with none has no diameter to work out: its
  // smallest one would stand for a centrifuge of nothing.
  if (open && type->on_solids && !(r.solid_mass_flow > 0.0)) {
    ReportNoFlowToSizeOn(inlet_streams,
                         simulator_type == KV_SIM_WINGEMS ? kStreamSolidToLiquorRatio
                                                          : kStreamSolidMassFlow,
                         "centrifuge");
    return 0;
  }
  if (open) {
    r.diameter = CentrifugeDiameterInches(type->correlation, flow);
    if (r.diameter < type->min_diameter_in) r.diameter = type->min_diameter_in;
  } else if (type->bound_given && r.diameter < type->min_diameter_in) {
    r.diameter = type->min_diameter_in;
  }

  const auto basket_volume = [&] {
    const double d_ft = r.diameter / kInchesPerFoot;
    return kQuarterPi * d_ft * d_ft * (r.length / kInchesPerFoot);
  };
  if (type->batch) {
    if (open && IsItem(kItemTopUnload)) {
      if (r.length == 0.0) r.length = kTopUnloadLengthIn;
      r.centrifuge_volume = basket_volume();
      if (r.centrifuge_volume < kTopUnloadMinVolumeCf) r.centrifuge_volume = kTopUnloadMinVolumeCf;
    }
    if (r.length > 0.0 && r.centrifuge_volume <= 0.0) r.centrifuge_volume = basket_volume();
  }
  if (type->bowl) {
    if (r.cylinder_length > 0.0 && r.diameter > 0.0) {
      r.length = r.cylinder_length + r.diameter / (2.0 * std::tan(kBowlConeHalfAngle));
    }
    if (r.length == 0.0 && flow < kSmallBowlFlowGpm) r.length = kSmallBowlLengthIn;
  }
  return 1;
}

// Filters ---------------------------------------------------------------------------------------

void CFltObj::flt_calculate_area_or_volume() {
  FLT_INFO& r = *record;
  if (IsItem(kItemCartridge)) {
    if (r.liquid_vol_flow < kCartridgeMinFlowCfh) r.liquid_vol_flow = kCartridgeFloorFlowCfh;
    SplitAtLimit(&FLT_INFO::liquid_vol_flow, kCartridgeMaxFlowCfh);
    return;
  }
  if (IsItem(kItemTubular) && r.tubular_liquid_flow > 0.0)
    r.liquid_vol_flow = r.tubular_liquid_flow;
  if (IsPlateAndFrame()) {
    // Recomputed at every sizing: the total, never a per-item value.
    const double d = r.diameter;
    r.frame_capacity =
        (d > 0.0 && r.length > 0.0)
            ? kQuarterPi * r.length * (d * d - (d - kFrameWallIn) * (d - kFrameWallIn))
            : r.solid_mass_flow * kFrameCfPerLbPerHour;
    r.frame_capacity =
        TakeMinimumWithNote(r.frame_capacity, kMinFrameCf, kSlotFrameCapacity, kUnitsCf);
    if (split_field == &FLT_INFO::frame_capacity) split_field = nullptr;
    SplitAtLimit(&FLT_INFO::frame_capacity, kMaxFrameCf);
  }

  if (r.diameter > 0.0 && r.length > 0.0) {
    if (r.area <= 0.0) {
      r.area = kPi * ConvertUnits(r.diameter, kUnitsInches, kUnitsFeet) *
               ConvertUnits(r.length, kUnitsInches, kUnitsFeet);
    }
  } else {
    if (r.filter_time <= 0.0) r.filter_time = kDefaultFilterTimeHour;
    if (r.area <= 0.0) r.area = r.solid_vol_flow / kCakeThicknessFt * r.filter_time;
  }

  const auto bound_area = [&](const AreaBounds& bounds) {
    if (r.area < bounds.min) {
      r.area = TakeMinimumWithNote(r.area, bounds.min, kSlotSurfaceArea, kUnitsSf);
    } else {
      SplitAtLimit(&FLT_INFO::area, bounds.max);
    }
  };
  if (IsLeaf()) bound_area(kLeafBounds);
  if (IsItem(kItemRotaryDisk) || IsItem(kItemRotaryDrum)) {
    const double simulator_area = DesignInput(sim_block_object, kSlotBlockFilterArea, kUnitsSf);
    // The simulator's own filter area is kept as it is.
    if (std::fabs(simulator_area - r.area) > kSimulatorAreaTolerance) bound_area(kRotaryBounds);
  }
  if (IsItem(kItemSewage)) bound_area(kSewageBounds);
  if (IsItem(kItemSparkler)) bound_area(kSparklerBounds);
}

// The result that makes a filter: its liquid flow (cartridge, tubular), its
// frame capacity (plate and frame) or its area. A centrifuge of a known type
// always gets at least its smallest diameter; one of a type no rule knows
// is left as it is.
void CFltObj::flt_check_main_result() {
  if (IsCentrifuge()) return;
  const FLT_INFO& r = *record;
  if (IsItem(kItemCartridge) || IsItem(kItemTubular)) {
    MainResultStands(kSlotLiquidFlowrate, r.liquid_vol_flow, kUnitsCfh);
  } else if (IsPlateAndFrame()) {
    MainResultStands(kSlotFrameCapacity, r.frame_capacity, kUnitsCf);
  } else {
    MainResultStands(kSlotSurfaceArea, r.area, kUnitsSf);
  }
}

// Report ------------------------------------------------------------------------------------------

void CFltObj::flt_rep() {
  WriteStatus(kStatusReportOpening);
  flt_rep_write_parameters();
  WriteStatus(kStatusReportCompleted);
}

void CFltObj::flt_rep_write_parameters() {
  if (!HasComponent() || !ResultsStand()) return;
  const FLT_INFO& r = *record;
  if (r.item_count > 1.0) WriteCount(kSlotNumberItems, r.item_count);
  if (IsCentrifuge()) {
    if (r.solid_mass_flow > 0.0) {
      WriteResult(kSlotFlowrate, r.solid_mass_flow, kUnitsLbPerHour, kUnitsLbPerHour,
                  kUnitsKgPerHour);
    }
    if (r.centrifuge_volume > 0.0) {
      WriteResult(kSlotCentrifugeCapacity, r.centrifuge_volume, kUnitsCf, kUnitsCf, kUnitsM3);
    }
    if (r.driver_power > 0.0)
      WriteResult(kSlotDriverPower, r.driver_power, kUnitsHp, kUnitsHp, kUnitsKw);
    const bool bowl = IsItem(kItemSolidBowl) || IsItem(kItemScreenBowl);
    const char* diameter_slot = bowl                     ? kSlotBowlDiameter
                                : IsItem(kItemVibratory) ? kSlotScreenDiameter
                                                         : kSlotCentrifugeDiameter;
    if (r.diameter > 0.0)
      WriteResult(diameter_slot, r.diameter, kUnitsInches, kUnitsInches, kUnitsMm);
    if (bowl && r.length > 0.0) {
      WriteResult(kSlotBowlLength, r.length, kUnitsInches, kUnitsInches, kUnitsMm);
    }
    return;
  }
  if (IsItem(kItemCartridge) || IsItem(kItemTubular)) {
    if (r.liquid_vol_flow > 0.0) {
      WriteResult(kSlotLiquidFlowrate, r.liquid_vol_flow, kUnitsCfh, kUnitsCfh, kUnitsM3PerHour);
    }
    return;
  }
  const bool disk = IsItem(kItemRotaryDisk);
  const bool drum = IsItem(kItemRotaryDrum);
  if (r.area > 0.0) WriteResult(kSlotSurfaceArea, r.area, kUnitsSf, kUnitsSf, kUnitsM2);
  if (IsPlateAndFrame() && r.frame_capacity > 0.0) {
    WriteResult(kSlotFrameCapacity, r.frame_capacity, kUnitsCf, kUnitsCf, kUnitsM3);
  }
  if (IsItem(kItemScroll)) comp_object->SetValue(kSlotFeedSizeSelection, kFeedSizeMedium, 0);
  if (disk && r.diameter > 0.0) {
    WriteResult(kSlotDiskDiameter, r.diameter, kUnitsInches, kUnitsInches, kUnitsMm);
  }
  if (disk && r.disk_count > 0.0) WritePlain(kSlotNumberDisks, r.disk_count, kUnitsNone);
  if (drum && r.diameter != 0.0) {
    WriteResult(kSlotDrumDiameter, r.diameter, kUnitsInches, kUnitsInches, kUnitsMm);
  }
  if (drum && r.length != 0.0) {
    WriteResult(kSlotDrumLength, r.length, kUnitsInches, kUnitsInches, kUnitsMm);
  }
  if ((disk || drum) && r.solid_mass_flow > 0.0) {
    WriteResult(kSlotSolidFlowrate, r.solid_mass_flow, kUnitsLbPerHour, kUnitsLbPerHour,
                kUnitsKgPerHour);
  }
  if ((disk || drum) && r.liquid_vol_flow > 0.0) {
    WriteResult(kSlotLiquidFlowrate, r.liquid_vol_flow, kUnitsCfh, kUnitsCfh, kUnitsM3PerHour);
  }
}
