// CCrshObj: construction, streams and ports, the set-up (solids of the
// exits, power and size of the item), Bond's law and the report.
#include "solids/crsh_obj.h"

#include <string>

#include "framework/message_text.h"
#include "host/genx32.h"

using namespace crsh_text;
using namespace solids_text;

namespace {

// Bond's law in HP: P = 1.46 x (short tons per minute) x Wi x (1 / P80^0.5 -
// 1 / F80^0.5), with the sizes in FEET, the work index of an average ore
// (13.81) and a feed four times the product size.
constexpr double kBondHpFactor = 1.46;
constexpr double kWorkIndex = 13.81;
constexpr double kFeedToProductSize = 4.0;
constexpr double kMinutesPerHour = 60.0;
// A mill is half again as long as it is wide.
constexpr double kMillLengthPerDiameter = 1.5;

}  // namespace

// Construction, copy and assignment -------------------------------------------

CCrshObj::CCrshObj(CCrshObj& other) : CSolidsEquip(other) { *record = *other.record; }

CCrshObj& CCrshObj::operator=(CCrshObj& other) {
  if (this == &other) return *this;
  AssignSolidsPart(other);
  *record = *other.record;
  return *this;
}

bool CCrshObj::IsItem(const char* code) const { return SameTextIgnoringCase(item_code, code); }
bool CCrshObj::IsMill() const { return IsItem(kItemBallMill) || IsItem(kItemRodMill); }

// Streams and ports --------------------------------------------------------------

int CCrshObj::GetStreamInfo() { return FillStreamLists({kPortOutlet}); }

int CCrshObj::UpdateConnectivity() {
  RewritePorts(kPortOutlet);
  return 1;
}

// Request operations ---------------------------------------------------------------

int CCrshObj::Size() {
  return SizeOnce([this] {
    if (GetStreamInfo() != 1) return 0;
    cr_setup();
    cr_siz();
    MainResultStands(kSlotDriverPower, record->driver_power, kUnitsHp);
    return 1;
  });
}

int CCrshObj::SaveParameters() {
  if (ResultsStand()) cr_rep_write_parameters();
  return 1;
}

// Set-up ------------------------------------------------------------------------------

int CCrshObj::cr_setup() {
  WriteStatus(kStatusSetupStart);
  double sum = 0.0;
  ForEachListedStream(exit_streams, [&](CkvStream& stream) {
    sum += simulator_type == KV_SIM_WINGEMS ? cr_stp_get_stream_solid_flow_rate_for_wingems(stream)
                                            : cr_stp_get_stream_solid_flow_rate(stream);
  });
  CRSH_INFO& r = *record;
  if (r.solids_flow <= 0.0) r.solids_flow = sum;
  // Bond's law works on the solids crushed: without them the power cannot
  // be worked out, and the exits and the slot they lack are named beside
  // the refusal of the power.
  if (!(r.solids_flow > 0.0)) {
    ReportMissingFlow(exit_streams, kStreamSolidMassFlow, "crusher");
    SayStreamsLackSolids(exit_streams, "the crusher has no solid flow.");
  }
  WriteStatus(kStatusDesignInformation);
  cr_stp_get_block_info();
  WriteStatus(kStatusProcessInformation);
  FillDesignInput(r.product_size, {sim_block_object}, kSlotBlockProductSize, kUnitsFeet);
  inputs_read = true;
  return 1;
}

double CCrshObj::cr_stp_get_stream_solid_flow_rate(CkvStream& stream) {
  return StreamSolids(stream).mass;
}

double CCrshObj::cr_stp_get_stream_solid_flow_rate_for_wingems(CkvStream& stream) {
  return WinGemsFlows(stream).solid_flow;
}

int CCrshObj::cr_stp_get_block_info() {
  CRSH_INFO& r = *record;
  CkvValueObject* component = comp_object;
  CkvValueObject* block = sim_block_object;
  if (r.driver_power <= 0.0) {
    double power = 0.0;
    const struct {
      CkvValueObject* object;
      const char* slot;
    } reads[] = {{component, kSlotDriverPower},
                 {block, kSlotBlockDriverPower},
                 {component, kSlotDriverPowerSim},
                 {block, kSlotDriverPowerSim}};
    for (const auto& read : reads) FillDesignInput(power, {read.object}, read.slot, kUnitsHp);
    r.driver_power = power > 0.0 ? power : 0.0;
  }
  if (r.size <= 0.0) {
    double candidate = 0.0;
    // A read that finds nothing (or 0, or a negative, warned) leaves no
    // candidate.
    const auto read = [&](CkvValueObject* object, const char* slot) {
      candidate = DesignInput(object, slot, kUnitsFeet);
      return candidate > 0.0;
    };
    if (IsItem(kItemCone) || IsItem(kItemGyratory)) {
      read(component, kSlotMantleDiameter);
    } else if (IsMill() && !read(component, kSlotDiameterInside)) {
      read(block, kSlotBlockMillDiameter);
    }
    if (candidate <= 0.0 && !read(component, kSlotOutletDiameter)) {
      read(component, kSlotDiameterInside);
    }
    if (candidate <= 0.0 && IsMill()) {
      ReportWarning(kMsgMillDiameterMissing, true);
    } else {
      r.size = candidate;
    }
  }
  if (r.size > 0.0 && IsMill()) r.mill_length = kMillLengthPerDiameter * r.size;
  return 1;
}

// Sizing --------------------------------------------------------------------------------

void CCrshObj::cr_siz() {
  CRSH_INFO& r = *record;
  if (r.driver_power > 0.0) return;
  r.solids_tph = ConvertUnits(r.solids_flow, kUnitsLbPerHour, kUnitsTph);
  r.solids_tons_per_minute = r.solids_tph / kMinutesPerHour;
  r.work_index = kWorkIndex;
  if (r.size <= 0.0) {
    ReportWarning(kMsgOutletDiameterMissing, false);
    SayNoDiameter();
    return;
  }
  r.feed_size = kFeedToProductSize * r.size;
  r.driver_power =
      kBondHpFactor * r.solids_tons_per_minute * r.work_index *
      (1.0 / compiler_pow_double(r.size, 0.5) - 1.0 / compiler_pow_double(r.feed_size, 0.5));
}

// The slots the size was looked in (cr_stp_get_block_info), and the one to
// give for the kind of item.
void CCrshObj::SayNoDiameter() {
  std::string looked_in;
  const char* give = kSlotOutletDiameter;
  if (IsItem(kItemCone) || IsItem(kItemGyratory)) {
    looked_in = std::string("\"") + kSlotMantleDiameter + "\", \"" + kSlotOutletDiameter +
                "\" and \"" + kSlotDiameterInside + "\"";
    give = kSlotMantleDiameter;
  } else if (IsMill()) {
    looked_in = std::string("\"") + kSlotDiameterInside + "\", \"" + kSlotOutletDiameter +
                "\" and its block's \"" + kSlotBlockMillDiameter + "\"";
    give = kSlotDiameterInside;
  } else {
    looked_in = std::string("\"") + kSlotOutletDiameter + "\" and \"" + kSlotDiameterInside + "\"";
  }
  const std::string text =
      WholeMessage(kMsgNoDiameterLookedIn, component_name, looked_in.c_str(), give);
  if (!warnings.IsMember(text.c_str())) ReportWarning(text.c_str(), false);
}

// Report ------------------------------------------------------------------------------

// The flow and the product size are written only when known, never as 0
// over the item's own values.
void CCrshObj::cr_rep_write_parameters() {
  if (!HasComponent()) return;
  const CRSH_INFO& r = *record;
  if (r.solids_flow > 0.0) {
    WriteResult(kSlotCrusherFlowrate, r.solids_flow, kUnitsLbPerHour, kUnitsLbPerHour,
                kUnitsKgPerHour);
  }
  if (r.size > 0.0) WriteResult(kSlotMantleDiameter, r.size, kUnitsFeet, kUnitsFeet, kUnitsMetre);
  if (r.product_size > 0.0) {
    WriteResult(kSlotProductSize, r.product_size, kUnitsFeet, kUnitsFeet, kUnitsMetre);
  }
  // A power that is no power stays out of the record (the item is not sized).
  if (r.driver_power > 0.0) WriteResult(kSlotDriverPower, r.driver_power, kUnitsHp, kUnitsHp, kUnitsKw);
  if (IsMill()) {
    WriteResult(kSlotInsideLength, r.mill_length, kUnitsFeet, kUnitsFeet, kUnitsMetre);
    WriteResult(kSlotDiameterInside, r.size, kUnitsFeet, kUnitsFeet, kUnitsMetre);
  }
}
