// CDryObj: construction, the spray dryer's evaporation rate, streams and
// ports, the stream set-up, the sizing rules by kind of dryer and the report.
#include "solids/dry_obj.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "framework/circle_constants.h"
#include "framework/message_text.h"
#include "framework/unit_split.h"
#include "host/genx32.h"

using namespace dry_text;
using namespace solids_text;

namespace {

// A solids flow by difference below this (LB/H) is rounding, not solids.
constexpr double kSmallestSolidsByDifference = 0.0001;
// Gas density of an air dryer (PCF).
constexpr double kAirDryerGasDensityPcf = 0.0808;
// Spray dryers evaporate 700 to 9000 LB/H each.
constexpr double kMinSprayEvaporation = 700.0;
constexpr double kMaxSprayEvaporation = 9000.0;
// Vacuum and rotary dryers: 0.75 h of residence, a quarter full.
constexpr double kDefaultResidenceTimeHour = 0.75;
constexpr double kDefaultFillPercent = 25.0;
constexpr double kFullPercent = 100.0;
constexpr double kMinVacuumCapacityCf = 8.0;
constexpr double kMaxVacuumCapacityCf = 400.0;
// Tray and pan dryers: loadings (CFH per SF) and area bounds (SF).
constexpr double kPanLoading = 2.25;
constexpr double kTrayLoading = 0.167;
constexpr double kMinPanAreaSf = 12.0;
constexpr double kMaxPanAreaSf = 180.0;
constexpr double kMinTrayAreaSf = 40.0;
constexpr double kMaxTrayAreaSf = 200.0;
// Drum dryers.
constexpr double kDrumLoading = 0.0208;
constexpr double kMinSingleDrumAreaSf = 10.0;
constexpr double kMaxSingleDrumAreaSf = 200.0;
constexpr double kMinDrumAreaSf = 25.0;
constexpr double kMaxDrumAreaSf = 400.0;
// Rotary dryers: four times as long as wide, 100 to 2000 SF of shell.
constexpr double kDefaultLengthToDiameter = 4.0;
constexpr double kMinRotaryAreaSf = 100.0;
constexpr double kMaxRotaryAreaSf = 2000.0;

}  // namespace

// Construction, copy and assignment -------------------------------------------

CDryObj::CDryObj(CDryObj& other) : CSolidsEquip(other) { *record = *other.record; }

CDryObj& CDryObj::operator=(CDryObj& other) {
  if (this == &other) return *this;
  AssignSolidsPart(other);
  *record = *other.record;
  return *this;
}

bool CDryObj::IsCategory(const char* code) const {
  return SameTextIgnoringCase(category_code, code);
}
bool CDryObj::IsItem(const char* code) const { return stricmpwos(item_code, code) == 0; }

// Streams and ports --------------------------------------------------------------

int CDryObj::GetStreamInfo() {
  return FillStreamLists({kPortSolidsOutlet, kPortTubeOutlet, kPortOutlet});
}

int CDryObj::UpdateConnectivity() {
  RewritePorts(nullptr);
  RewriteExitPortsByStream([&](CkvStream& stream) {
    // Read as the sizing read it (its warnings were said then).
    const phase_flows::PhaseFlows flows = ReadStreamPhases(stream, false).flows;
    if (flows.solid > 0.0) return kPortSolidsOutlet;
    return flows.vapor > 0.0 ? kPortTubeOutlet : kPortOutlet;
  });
  return 1;
}

// Request operations ---------------------------------------------------------------

int CDryObj::Size() {
  return SizeOnce([this] {
    GetLastInfo();
    if (GetStreamInfo() != 1) return 0;
    dry_stp();
    if (!HasFlowToSizeOn()) return 0;
    dry_siz();
    const DryerResult main = MainResult();
    MainResultStands(main.slot, main.value, main.units);
    if (record->item_count > 1.0) CountStands(kSlotNumberItems, record->item_count);
    return 1;
  });
}

int CDryObj::SaveParameters() {
  if (ResultsStand()) dry_rep();
  return 1;
}

// The evaporation rate of a spray dryer, read afresh at every call.
int CDryObj::GetLastInfo() {
  if (!IsItem(kItemSpray)) return 0;
  DRY_INFO& r = *record;
  r.evaporation_rate = 0.0;
  const struct {
    CkvValueObject* object;
    const char* slot;
  } reads[] = {{comp_object, kSlotEvaporationRate},
               {proj_object, kSlotEvaporationRate},
               {sim_block_object, kSlotBlockEvaporationRate}};
  // A rate in units that are not a mass flow, or a negative one, is warned
  // and counts as not given.
  for (const auto& read : reads) {
    FillDesignInput(r.evaporation_rate, {read.object}, read.slot, kUnitsLbPerHour);
  }
  return 1;
}

// Set-up ------------------------------------------------------------------------------

int CDryObj::dry_stp() {
  DRY_INFO& r = *record;
  WriteStatus(kStatusInletsStart);
  double liquid_in = 0.0;
  ForEachListedStream(inlet_streams, [&](CkvStream& stream) {
    WriteStatus({45, kStatusLiquidFlow});
    liquid_in += ReadStreamPhases(stream).flows.liquid;
  });
  if (r.liquid_in_flow <= 0.0) r.liquid_in_flow = liquid_in;
  WriteStatus(kStatusExitsStart);

  double liquid_out = 0.0;
  double vapour_out = 0.0;
  SolidFlows solids = {};
  ForEachListedStream(exit_streams, [&](CkvStream& stream) {
    WriteStatus({55, kStatusLiquidFlow});
    const phase_flows::PhaseFlows phases = ReadStreamPhases(stream).flows;
    liquid_out += phases.liquid;
    WriteStatus(kStatusExitSolids);
    const SolidFlows flows = simulator_type == KV_SIM_WINGEMS
                                 ? dry_stp_get_stream_solid_flow_rate_for_wingems(stream)
                                 : dry_stp_get_stream_solid_flow_info(stream);
    WriteStatus(kStatusExitVapour);
    const double vapour = phases.vapor;
    WriteStatus(kStatusExitDone);
    if (flows.mass <= 0.0 && vapour > 0.0) {
      vapour_out += vapour;
      // An exit without its solids slot is taken for a vapour exit: said,
      // so that an exit whose solids went missing is not taken in silence.
      const char* slot = simulator_type == KV_SIM_WINGEMS ? kStreamSolidToLiquorRatio
                                                          : kStreamSolidMassFlow;
      CkvSlot held;
      if (!(stream.GetValueWithInheritance(slot, held) != 0 && held.IsValid())) {
        const std::string text = WholeMessage(kMsgVapourExit, stream.Name(), slot, vapour);
        if (!notes.IsMember(text.c_str())) notes.AddTextList(text.c_str(), '\n');
      }
    }
    solids.mass += flows.mass;
    solids.volume += flows.volume;
  });
  if (r.liquid_out_flow <= 0.0) r.liquid_out_flow = liquid_out;
  if (r.solid_out_flow <= 0.0) r.solid_out_flow = solids.mass;
  if (r.solid_vol_flow <= 0.0) r.solid_vol_flow = solids.volume;
  if (r.evaporation_rate <= 0.0) {
    const double evaporated = r.liquid_in_flow - r.liquid_out_flow;
    r.evaporation_rate = evaporated > 0.0 ? evaporated : 0.0;
  }
  if (r.vapour_out_flow <= 0.0) r.vapour_out_flow = vapour_out;
  dry_stp_sizing();
  inputs_read = true;
  WriteStatus(kStatusSetupDone);
  return 1;
}

CDryObj::SolidFlows CDryObj::dry_stp_get_stream_solid_flow_info(CkvStream& stream) {
  SolidFlows flows = {};
  const StreamPhases phases = ReadStreamPhases(stream);
  flows.mass = phases.flows.solid;
  if (phases.solids_by_difference && !(flows.mass > kSmallestSolidsByDifference)) flows.mass = 0.0;
  flows.volume = SolidVolumeFlow(stream, flows.mass);
  return flows;
}

CDryObj::SolidFlows CDryObj::dry_stp_get_stream_solid_flow_rate_for_wingems(CkvStream& stream) {
  return WinGemsSolids(stream);
}

// The tray area and length the project item (else the block) gives; a value
// already held counts as given.
void CDryObj::dry_stp_sizing() {
  if (!proj_object || !proj_object->IsValid()) return;
  DRY_INFO& r = *record;
  // Read afresh: a value already held stands only when neither gives one.
  const auto take = [&](double& field, const char* own_slot, const char* block_slot,
                        const char* units) {
    double value = DesignInput(proj_object, own_slot, units);
    if (value <= 0.0) value = DesignInput(sim_block_object, block_slot, units);
    if (value > 0.0) field = value;
  };
  take(r.area, kSlotTrayArea, kSlotBlockTrayArea, kUnitsSf);
  take(r.length, kSlotTrayLength, kSlotTrayLength, kUnitsFeet);
}

// Sizing ------------------------------------------------------------------------------

// A dryer is sized on a flow: the solids it dries (a spray dryer the liquid
// it evaporates, an air dryer the gas through it). With none, and no
// dimension given in its place, a minimum would stand for a dryer of
// nothing: the item fails, naming the streams and the slot.
bool CDryObj::HasFlowToSizeOn() {
  const DRY_INFO& r = *record;
  const char* slot = simulator_type == KV_SIM_WINGEMS ? kStreamSolidToLiquorRatio
                                                      : kStreamSolidMassFlow;
  void* streams = exit_streams;
  const char* kind = "dryer";
  bool has = r.solid_vol_flow > 0.0;
  if (IsCategory(kCategoryAir)) {
    // The gas leaves through the exits: its flow is the main result, whose
    // check refuses a flow of 0; the exits and the slot are named beside.
    if (!(r.vapour_out_flow > 0.0))
      ReportMissingFlow(exit_streams, kStreamVaporMassFlow, "air dryer");
    return true;
  }
  if (IsItem(kItemSpray)) {
    slot = kStreamLiquidMassFlow;
    streams = inlet_streams;
    kind = "spray dryer (its evaporation rate)";
    has = r.evaporation_rate > 0.0;
  } else if (IsItem(kItemJacketedVacuum) || IsItem(kItemVacuum)) {
    // Its capacity is worked out from the solids at every sizing.
  } else if (IsCategory(kCategoryTray) || IsCategory(kCategoryTraySolvent)) {
    has = has || r.area > 0.0 || (IsItem(kItemPan) ? r.diameter > 0.0 : r.length > 0.0);
  } else if (IsCategory(kCategoryDrum)) {
    has = has || r.area > 0.0;
  } else {
    has = has || r.capacity > 0.0 || r.diameter > 0.0;
  }
  if (has) return true;
  ReportNoFlowToSizeOn(streams, slot, kind);
  // The slot named above is the one the flow is taken from; the slots each
  // stream lacks are named beside it.
  if (IsItem(kItemSpray)) {
    SayListedStreamsLack(streams, {kStreamLiquidMassFlow}, "the spray dryer has no liquid flow.");
  } else {
    SayStreamsLackSolids(streams, "the dryer has no solid flow.");
  }
  return false;
}

void CDryObj::Cap(double& value, double cap, bool total) {
  if (!unit_split::PastLargest(value, cap)) return;
  const unit_split::Units split =
      unit_split::Split({value, total ? 1.0 : record->item_count}, cap);
  record->item_count = split.count;
  value = split.per_unit;
}

void CDryObj::dry_siz() {
  DRY_INFO& r = *record;
  if (r.item_count < 1.0) r.item_count = 1.0;
  if (IsCategory(kCategoryAir)) {
    // The drying gas leaves through the exits that carry no solids.
    r.gas_mass_flow = r.vapour_out_flow;
    r.gas_vol_flow = r.gas_mass_flow / kAirDryerGasDensityPcf;
  } else if (IsItem(kItemSpray)) {
    if (r.item_count == 1.0) {
      r.evaporation_rate = TakeMinimumWithNote(r.evaporation_rate, kMinSprayEvaporation,
                                               kSlotEvaporationRate, kUnitsLbPerHour);
      // The rate stays the dryers' whole (a spray dryer writes the total it
      // evaporates): only the count of dryers that hold it is worked out.
      if (unit_split::PastLargest(r.evaporation_rate, kMaxSprayEvaporation)) {
        r.item_count = unit_split::CountFor(r.evaporation_rate, kMaxSprayEvaporation);
      }
    }
  } else if (IsItem(kItemJacketedVacuum) || IsItem(kItemVacuum)) {
    dry_cal_capacity();
  } else {
    dry_cal_surface_area();
  }
}

// The capacity is worked out afresh from the solids at every sizing: it is
// the items' total, split again whatever the count.
void CDryObj::dry_cal_capacity() {
  DRY_INFO& r = *record;
  if (r.residence_time <= 0.0) r.residence_time = kDefaultResidenceTimeHour;
  if (r.fill_percent <= 0.0) r.fill_percent = kDefaultFillPercent;
  r.capacity = r.solid_vol_flow * r.residence_time * (kFullPercent / r.fill_percent);
  r.capacity =
      TakeMinimumWithNote(r.capacity, kMinVacuumCapacityCf, kSlotDryerCapacity, kUnitsCf);
  Cap(r.capacity, kMaxVacuumCapacityCf, true);
}

void CDryObj::dry_cal_surface_area() {
  if (IsCategory(kCategoryTray) || IsCategory(kCategoryTraySolvent)) {
    dry_cal_surface_area_for_tray_and_pan();
  } else if (IsCategory(kCategoryDrum)) {
    dry_cal_surface_area_for_drum();
  } else {
    dry_cal_surface_area_for_rotary();
  }
}

// A pan's area is the area of its circle, the solids volume over the
// loading; a tray dryer's the square of its length.
void CDryObj::dry_cal_surface_area_for_tray_and_pan() {
  DRY_INFO& r = *record;
  const bool pan = IsItem(kItemPan);
  if (r.solid_loading <= 0.0) r.solid_loading = pan ? kPanLoading : kTrayLoading;
  if (pan && r.diameter <= 0.0) {
    r.diameter = compiler_pow_double(kFourOverPi * r.solid_vol_flow / r.solid_loading, 0.5);
  }
  if (!pan && r.length <= 0.0) {
    r.length = compiler_pow_double(r.solid_vol_flow / r.solid_loading, 0.5);
  }
  if (r.area > 0.0) return;  // a given area stays unbounded
  r.area = pan ? r.diameter * r.diameter / kFourOverPi : r.length * r.length;
  r.area = TakeMinimumWithNote(r.area, pan ? kMinPanAreaSf : kMinTrayAreaSf, MainResult().slot,
                               kUnitsSf);
  Cap(r.area, pan ? kMaxPanAreaSf : kMaxTrayAreaSf, false);
}

void CDryObj::dry_cal_surface_area_for_drum() {
  DRY_INFO& r = *record;
  if (r.solid_loading <= 0.0) r.solid_loading = kDrumLoading;
  if (r.area <= 0.0) r.area = r.solid_vol_flow / r.solid_loading;
  const bool single = IsItem(kItemSingleAtmospheric) || IsItem(kItemSingleVacuum);
  r.area = TakeMinimumWithNote(r.area, single ? kMinSingleDrumAreaSf : kMinDrumAreaSf,
                               MainResult().slot, kUnitsSf);
  Cap(r.area, single ? kMaxSingleDrumAreaSf : kMaxDrumAreaSf, false);
}

// The diameter of a drum of the capacity and the length-to-diameter ratio:
// capacity = pi / 4 x D^2 x (L/D x D). Length and area follow from it at
// every sizing, so the area is the items' total.
void CDryObj::dry_cal_surface_area_for_rotary() {
  DRY_INFO& r = *record;
  if (r.residence_time <= 0.0) r.residence_time = kDefaultResidenceTimeHour;
  if (r.fill_percent <= 0.0) r.fill_percent = kDefaultFillPercent;
  if (r.capacity <= 0.0) {
    r.capacity = r.solid_vol_flow * r.residence_time * (kFullPercent / r.fill_percent);
  }
  if (r.length_to_diameter <= 0.0) r.length_to_diameter = kDefaultLengthToDiameter;
  if (r.diameter <= 0.0 && r.capacity > 0.0) {
    r.diameter = std::cbrt(4.0 * r.capacity / (kPi * r.length_to_diameter));
  }
  if (r.diameter > 0.0) {
    r.length = r.length_to_diameter * r.diameter;
    r.area = kPi * r.diameter * r.length;
  }
  if (IsItem(kItemDirect) || IsItem(kItemIndirect)) {
    if (r.area < kMinRotaryAreaSf) {
      r.area = TakeMinimumWithNote(r.area, kMinRotaryAreaSf, MainResult().slot, kUnitsSf);
    } else {
      Cap(r.area, kMaxRotaryAreaSf, true);
    }
  }
}

// Report ------------------------------------------------------------------------------

void CDryObj::dry_rep() {
  WriteStatus(kStatusReportOpeningShort);
  dry_rep_write_parameters();
  WriteStatus(kStatusReportCompleted);
}

CDryObj::DryerResult CDryObj::MainResult() const {
  const DRY_INFO& r = *record;
  if (IsItem(kItemSpray)) {
    return {kSlotEvaporationRate, r.evaporation_rate, kUnitsLbPerHour, kUnitsKgPerHour, true};
  }
  if (IsCategory(kCategoryAir)) {
    return {kSlotGasFlowrate, r.gas_vol_flow, kUnitsCfh, kUnitsM3PerHour, false};
  }
  if (IsItem(kItemJacketedVacuum) || IsItem(kItemVacuum)) {
    return {kSlotDryerCapacity, r.capacity, kUnitsCf, kUnitsM3, false};
  }
  if (IsCategory(kCategoryTraySolvent)) return {kSlotTraySurfaceArea, r.area, kUnitsSf, kUnitsM2, false};
  if (IsCategory(kCategoryDrum)) return {kSlotTrayArea, r.area, kUnitsSf, kUnitsM2, false};
  if (IsCategory(kCategoryRotary) || (IsCategory(kCategoryTray) && IsItem(kItemPan))) {
    return {kSlotSurfaceArea, r.area, kUnitsSf, kUnitsM2, false};
  }
  return {kSlotTrayArea, r.area, kUnitsSf, kUnitsM2, true};
}

void CDryObj::dry_rep_write_parameters() {
  if (!HasComponent()) return;
  const DRY_INFO& r = *record;
  // A main result that is no result stays out of the record (the item is
  // not sized).
  const DryerResult main = MainResult();
  if (main.value > 0.0) {
    WriteResult(main.slot, main.value, main.units, main.units, main.metric_units);
  }
  // No vapour exit is no vapour flow: no 0 LB/H stands for one.
  if (main.with_vapour_flow && r.vapour_out_flow > 0.0) {
    WriteResult(kSlotFlowrate, r.vapour_out_flow, kUnitsLbPerHour, kUnitsLbPerHour,
                kUnitsKgPerHour);
  }
  if (r.item_count > 1.0) WriteCount(kSlotNumberItems, r.item_count);
}
