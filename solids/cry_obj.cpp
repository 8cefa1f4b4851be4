// CCryObj: construction, streams and ports, the solids of the exits, the
// sizing of batch vacuum, Oslo and mechanical crystallizers and the report.
#include "solids/cry_obj.h"

#include "framework/unit_split.h"
#include "host/genx32.h"

using namespace cry_text;
using namespace solids_text;

namespace {

// Batch vacuum crystallizer: crystals of 0.833 MM growing 0.36 MM an hour
// stay product size / (3 x growth) hours; 115 to 1095 CF a vessel.
constexpr double kDefaultProductSizeMm = 0.833;
constexpr double kDefaultGrowthRateMmPerHour = 0.36;
constexpr double kGrowthPeriods = 3.0;
// The floor is handed to TakeMinimumWithNote and the ceiling to SplitAtLimit, both at the end of
// crys_bat.
constexpr double kMinBatchVolumeCf = 115.0;
constexpr double kMaxBatchVolumeCf = 1095.0;
// Oslo crystallizer: at most 572000 LB/H of crystals a unit.
constexpr double kMaxOsloRateLbPerHour = 572000.0;
// Mechanical crystallizer length when the item gives none (no rate gives
// one).
constexpr double kDefaultMechanicalLengthFt = 30.0;

}  // namespace

// Construction, copy and assignment -------------------------------------------

CCryObj::CCryObj(CCryObj& other) : CSolidsEquip(other) { *record = *other.record; }

// The record is copied through the pointer rather than by copying the pointer, so `record` keeps
// pointing at this object's own `info`.
CCryObj& CCryObj::operator=(CCryObj& other) {
  if (this == &other) return *this;
  AssignSolidsPart(other);
  *record = *other.record;
  return *this;
}

bool CCryObj::IsItem(const char* code) const { return stricmpwos(item_code, code) == 0; }

// Streams and ports --------------------------------------------------------------

int CCryObj::GetStreamInfo() { return FillStreamLists({kPortOutlet}); }

// Always reports success; the only outlet port kind is rewritten.
int CCryObj::UpdateConnectivity() {
  RewritePorts(kPortOutlet);
  return 1;
}

// Request operations ---------------------------------------------------------------

int CCryObj::Size() {
  // A code outside kSizedItemCodes, or a stream read that fails, stops the request with 0.
  // Otherwise set-up and sizing run, then the count and one main result are reported: the liquid
  // volume for batch vacuum, the length for mechanical and the rate for every other code.
  return SizeOnce([this] {
    if (!ItemCodeKnown(kKindCrystallizer, kSizedItemCodes)) return 0;
    if (GetStreamInfo() != 1) return 0;
    cry_stp();
    crys_siz();
    const CRY_INFO& r = *record;
    CountStands(kSlotNumberItems, r.item_count);
    if (IsItem(kItemBatchVacuum)) {
      MainResultStands(kSlotLiquidVolume, r.liquid_volume, kUnitsCf);
    } else if (IsItem(kItemMechanical)) {
      MainResultStands(kSlotLength, r.length, kUnitsFeet);
    } else {
      MainResultStands(kSlotCrystallizerRate, r.rate, kUnitsLbPerHour);
    }
    return 1;
  });
}

// Always returns 1; the report is written only when the results stand.
int CCryObj::SaveParameters() {
  if (ResultsStand()) crys_rep();
  return 1;
}

// Set-up ------------------------------------------------------------------------------

int CCryObj::cry_stp() {
  WriteStatus(kStatusSetupStart);
  // Mass and volume are summed separately over all exits; WinGEMS streams are read through their
  // own helper.
  SolidFlows sum = {};
  ForEachListedStream(exit_streams, [&](CkvStream& stream) {
    const SolidFlows flows = simulator_type == KV_SIM_WINGEMS
                                 ? cry_stp_get_stream_solid_flow_rate_for_wingems(stream)
                                 : cry_stp_get_stream_solid_info(stream);
    sum.mass += flows.mass;
    sum.volume += flows.volume;
  });
  CRY_INFO& r = *record;
  // The rate and the batch volume are worked from the solids: exits without
  // them are named (the item's own rate or volume may still stand).
  if (!(sum.mass > 0.0) && !IsItem(kItemMechanical)) {
    // Mechanical items are left out of the warning because crys_mec sizes by length alone. The
    // slot named depends on the simulator: the solid-to-liquor ratio for WinGEMS, the solid mass
    // flow otherwise.
    ReportMissingFlow(exit_streams,
                      simulator_type == KV_SIM_WINGEMS ? kStreamSolidToLiquorRatio
                                                       : kStreamSolidMassFlow,
                      "crystallizer");
    SayStreamsLackSolids(exit_streams, "the crystallizer has no solid flow.");
  }
  // A rate or volume already above 0 in the record is kept; only an unset field takes the exit
  // sums.
  if (r.rate <= 0.0) r.rate = sum.mass;
  if (r.solids_volume_flow <= 0.0) r.solids_volume_flow = sum.volume;
  inputs_read = true;
  WriteStatus(kStatusSetupDone);
  return 1;
}

CCryObj::SolidFlows CCryObj::cry_stp_get_stream_solid_info(CkvStream& stream) {
  return StreamSolids(stream);
}

CCryObj::SolidFlows CCryObj::cry_stp_get_stream_solid_flow_rate_for_wingems(CkvStream& stream) {
  return WinGemsSolids(stream);
}

// Sizing ------------------------------------------------------------------------------

void CCryObj::crys_siz() {
  // A count of 0, a negative count or a fraction below 1 becomes 1 before any sizing.
  if (record->item_count <= 1.0) record->item_count = 1.0;
  if (IsItem(kItemBatchVacuum)) {
    crys_bat();
  } else if (IsItem(kItemMechanical)) {
    crys_mec();
  } else if (IsItem(kItemOslo)) {
    crys_osl();
  }
}

// The stored count only ever raises the count, never lowers it.
void CCryObj::TakeStoredCount() {
  const double stored = StoredCount(comp_object, kSlotNumberItems);
  if (stored > record->item_count) record->item_count = stored;
}

// Below the limit nothing changes. Past it, both the item count and the per-item value are
// replaced by the split.
void CCryObj::SplitAtLimit(double& value, double limit) {
  if (!unit_split::PastLargest(value, limit)) return;
  const unit_split::Units split = unit_split::Split({value, record->item_count}, limit);
  record->item_count = split.count;
  value = split.per_unit;
}

void CCryObj::crys_bat() {
  CRY_INFO& r = *record;
  CkvValueObject* component = comp_object;
  CkvValueObject* block = sim_block_object;
  // The item's own volume is tried first; a volume found there brings its stored count along. The
  // block's capacity and the simulated capacity are read after it.
  if (r.liquid_volume <= 0.0) {
    FillDesignInput(r.liquid_volume, {component}, kSlotLiquidVolume, kUnitsCf);
    if (r.liquid_volume > 0.0) TakeStoredCount();
  }
  FillDesignInput(r.liquid_volume, {block}, kSlotBlockCapacity, kUnitsCf);
  FillDesignInput(r.liquid_volume, {component, block}, kSlotCapacitySim, kUnitsCf);
  // With no volume from any slot, the volume is worked from residence time. A solids volume flow
  // of 0 leaves it unset.
  if (r.liquid_volume <= 0.0) {
    FillDesignInput(r.product_size, {component, block}, kSlotProductSize, kUnitsMm);
    if (r.product_size <= 0.0) r.product_size = kDefaultProductSizeMm;
    if (r.growth_rate <= 0.0) r.growth_rate = kDefaultGrowthRateMmPerHour;
    // With the defaults (0.833 MM crystals growing 0.36 MM an hour) the residence time is 0.833 /
    // (3 x 0.36) = 0.833 / 1.08, about 0.771 hours. A solids volume flow of 100 CFH then gives
    // about 77.1 CF of liquid.
    if (r.residence_time <= 0.0)
      r.residence_time = r.product_size / (kGrowthPeriods * r.growth_rate);
    if (r.solids_volume_flow > 0.0) r.liquid_volume = r.solids_volume_flow * r.residence_time;
  }
  r.liquid_volume =
      TakeMinimumWithNote(r.liquid_volume, kMinBatchVolumeCf, kSlotLiquidVolume, kUnitsCf);
  SplitAtLimit(r.liquid_volume, kMaxBatchVolumeCf);
}

// A rate from the exit streams wins over the item's.
void CCryObj::crys_osl() {
  CRY_INFO& r = *record;
  // own_rate is taken before the block read can overwrite the candidate.
  double candidate = DesignInput(comp_object, kSlotCrystallizerRate, kUnitsLbPerHour);
  const bool own_rate = candidate > 0.0;
  FillDesignInput(candidate, {sim_block_object}, kSlotBlockRate, kUnitsLbPerHour);
  // The item's or block's rate is used only when the exits gave no solids.
  if (r.rate <= 0.0) {
    FillDesignInput(candidate, {comp_object, sim_block_object}, kSlotRateSim, kUnitsLbPerHour);
    if (candidate > 0.0) {
      r.rate = candidate;
      if (own_rate) TakeStoredCount();
    }
  }
  SplitAtLimit(r.rate, kMaxOsloRateLbPerHour);
}

void CCryObj::crys_mec() {
  CRY_INFO& r = *record;
  // A length already in the record ends the lookup.
  if (r.length > 0.0) return;
  FillDesignInput(r.length, {comp_object}, kSlotLength, kUnitsFeet);
  FillDesignInput(r.length, {sim_block_object}, kSlotBlockLength, kUnitsFeet);
  // With no length anywhere, the 30 FEET default is handed to TakeMinimumWithNote.
  if (r.length <= 0.0) {
    r.length =
        TakeMinimumWithNote(r.length, kDefaultMechanicalLengthFt, kSlotLength, kUnitsFeet);
  }
}

// Report ------------------------------------------------------------------------------

void CCryObj::crys_rep() {
  WriteStatus(kStatusReportOpeningShort);
  crys_rep_write_parameters();
  WriteStatus(kStatusReportCompleted);
}

void CCryObj::crys_rep_write_parameters() {
  if (!HasComponent()) return;
  const CRY_INFO& r = *record;
  // The count is always written; each main result is written only when above 0.
  WriteCount(kSlotNumberItems, r.item_count);
  // A main result that is no result stays out of the record (the item is
  // not sized).
  if (IsItem(kItemBatchVacuum)) {
    if (r.liquid_volume > 0.0)
      WriteResult(kSlotLiquidVolume, r.liquid_volume, kUnitsCf, kUnitsCf, kUnitsM3);
  } else if (IsItem(kItemMechanical)) {
    if (r.length > 0.0) WriteResult(kSlotLength, r.length, kUnitsFeet, kUnitsFeet, kUnitsMetre);
  } else if (r.rate > 0.0) {
    WriteResult(kSlotCrystallizerRate, r.rate, kUnitsLbPerHour, kUnitsLbPerHour, kUnitsKgPerHour);
  }
}
