// CFltObj: construction, the streams and exit ports by phase, and the set-up
// of a sizing (item and block values, inlet stream flows).
#include "solids/flt_obj.h"

#include <strings.h>

#include <cstring>

#include "host/genx32.h"
#include "host/strmprp.h"

using namespace flt_text;
using namespace solids_text;

namespace {

// Phase codes of the host's stream property library.
enum : int {
  kPhaseSolids = 0,
  kPhaseLiquid = 1,
  kPhaseVapour = 2,
  kPhaseLiquidSolids = 4,
};

bool StartsWithIgnoringCase(const char* text, const char* prefix) {
  return strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

bool StartsWithAny(const char* text, std::initializer_list<const char*> prefixes) {
  for (const char* prefix : prefixes) {
    if (StartsWithIgnoringCase(text, prefix)) return true;
  }
  return false;
}

}  // namespace

// Construction, copy and assignment -------------------------------------------

CFltObj::CFltObj(CFltObj& other) : CSolidsEquip(other) {
  *record = *other.record;
  split_field = other.split_field;
  own_field_per_item = other.own_field_per_item;
}

CFltObj& CFltObj::operator=(CFltObj& other) {
  if (this == &other) return *this;
  AssignSolidsPart(other);
  *record = *other.record;
  split_field = other.split_field;
  own_field_per_item = other.own_field_per_item;
  return *this;
}

bool CFltObj::IsCentrifuge() const {
  return SameTextIgnoringCase(category_code, kCategoryCentrifuge);
}
bool CFltObj::IsReaderItem(const char* code) const { return SameTextIgnoringCase(item_code, code); }
bool CFltObj::IsItem(const char* code) const { return stricmpwos(item_code, code) == 0; }

bool CFltObj::IsPlateAndFrame() const {
  return IsItem(kItemPlateFrame) || IsItem(kItemPlateFrameJoined);
}

bool CFltObj::IsLeaf() const {
  return IsItem(kItemLeafDry) || IsItem(kItemLeafDryJoined) || IsItem(kItemLeafWet) ||
         IsItem(kItemLeafWetJoined);
}

// Streams and ports --------------------------------------------------------------

int CFltObj::GetStreamInfo() {
  return FillStreamLists(
      {kPortOutlet, kPortLiquidOutlet, kPortSolidsOutlet, kPortVent, kPortDrain});
}

int CFltObj::UpdateConnectivity() {
  RewritePorts(nullptr);
  if (exit_streams) WriteStatus(kStatusExitsStart);
  RewriteExitPortsByStream([&](CkvStream& stream) { return flt_get_outlet_port(stream); });
  return 1;
}

// Closed filters (and plate-and-frame ones for solids and liquid) send every
// phase to their one outlet; the others have an outlet per phase.
const char* CFltObj::flt_get_outlet_port(CkvStream& stream) {
  WriteStatus(kStatusVaporFlow);
  WriteStatus(kStatusLiquidFlow);
  WriteStatus(kStatusSolidFlow);
  // Read as the sizing read it (its warnings were said then).
  const phase_flows::PhaseFlows flows = ReadStreamPhases(stream, false).flows;
  const int phase = st_prop_get_phase(flows.solid, flows.liquid, 0.0, flows.vapor);
  const bool closed = StartsWithAny(item_code, {kItemCartridge, kItemLeafDryJoined, kItemLeafDry,
                                                kItemLeafWetJoined, kItemLeafWet});
  const bool single_outlet =
      closed || StartsWithAny(item_code, {kItemPlateFrameJoined, kItemPlateFrame});
  const char* port = nullptr;
  switch (phase) {
    case kPhaseSolids:
      port = single_outlet ? kPortOutlet : kPortSolidsOutlet;
      break;
    case kPhaseLiquid:
      port = single_outlet ? kPortOutlet : kPortLiquidOutlet;
      break;
    case kPhaseVapour:
      port = closed ? kPortVent : kPortOutlet;
      break;
    case kPhaseLiquidSolids:
      port = closed ? kPortDrain : kPortOutlet;
      break;
    default:
      return nullptr;
  }
  WriteStatus(kStatusWritingPort);
  return port;
}

// Request operations ---------------------------------------------------------------

int CFltObj::Size() {
  return SizeOnce([this] {
    if (GetStreamInfo() != 1) return 0;
    if (flt_set() != 1) return 0;
    if (flt_siz() != 1) return 0;
    flt_check_main_result();
    if (record->item_count > 1.0) CountStands(kSlotNumberItems, record->item_count);
    return 1;
  });
}

int CFltObj::SaveParameters() {
  flt_rep();
  return 1;
}

// Set-up ------------------------------------------------------------------------------

int CFltObj::flt_set() {
  flt_set_block_info();
  inputs_read = true;
  WriteStatus(kStatusSetupStart);
  const bool centrifuge = IsCentrifuge();
  double solids_volume = 0.0;
  double mass = 0.0;
  double volume = 0.0;
  ForEachListedStream(inlet_streams, [&](CkvStream& stream) {
    const StreamFlows flows = simulator_type == KV_SIM_WINGEMS
                                  ? flt_stp_get_stream_flow_rate_for_wingems(stream)
                                  : flt_stp_get_reqd_stream_flow(stream);
    solids_volume += flows.solid_vol_flow;
    // A centrifuge spins the whole feed when the stream gives its total.
    if (centrifuge && flows.total_flow > 0.0) {
      mass += flows.total_flow;
      volume += flows.total_vol_flow;
    } else {
      mass += flows.solid_flow;
      volume += flows.liquid_vol_flow;
    }
  });
  FLT_INFO& r = *record;
  if (r.solid_vol_flow <= 0.0) r.solid_vol_flow = solids_volume;
  WriteStatus(kStatusStreamsDone);
  if (r.solid_mass_flow <= 0.0) r.solid_mass_flow = mass;
  // A filter's cake and solids flow are worked from the solids: inlets
  // without them are named (a cartridge or tubular filter passes liquid
  // alone; a centrifuge sized on its solids fails naming them).
  if (!(r.solid_mass_flow > 0.0) && !centrifuge &&
      !(IsItem(kItemCartridge) || IsItem(kItemTubular)))
    ReportMissingFlow(inlet_streams,
                      simulator_type == KV_SIM_WINGEMS ? kStreamSolidToLiquorRatio
                                                       : kStreamSolidMassFlow,
                      "filter");
  if (!(r.solid_mass_flow > 0.0) && !centrifuge &&
      !(IsItem(kItemCartridge) || IsItem(kItemTubular)))
    SayStreamsLackSolids(inlet_streams, "the filter has no solid flow.");
  if (r.liquid_vol_flow <= 0.0) r.liquid_vol_flow = volume;
  if (r.liquid_vol_flow <= 0.0) {
    ReportError(kMsgNoInletLiquid);
    // The text names no stream: the inlets and the slots they lack are
    // named beside it (a centrifuge spins a feed given by its totals).
    const char* lack =
        centrifuge ? "the centrifuge has no liquid flow." : "the filter has no liquid flow.";
    if (simulator_type == KV_SIM_WINGEMS) {
      SayListedStreamsLack(inlet_streams, {kStreamLiquidMassFlow}, lack);
    } else if (centrifuge) {
      SayListedStreamsLack(inlet_streams,
                           {kStreamTotalMassFlow, kStreamTotalVolumeFlow, kStreamLiquidMassFlow,
                            kStreamLiquidDensity},
                           lack);
    } else {
      SayListedStreamsLack(inlet_streams, {kStreamLiquidMassFlow, kStreamLiquidDensity}, lack);
    }
    return 0;
  }
  WriteStatus(kStatusSetupDone);
  return 1;
}

CFltObj::StreamFlows CFltObj::flt_stp_get_reqd_stream_flow(CkvStream& stream) {
  StreamFlows flows = {};
  const phase_flows::PhaseFlows phases = ReadStreamPhases(stream).flows;
  flows.solid_flow = phases.solid;
  flows.solid_vol_flow = SolidVolumeFlow(stream, phases.solid);
  flows.total_flow = phases.total_given ? phases.total : 0.0;
  flows.total_vol_flow = StreamAmount(stream, kStreamTotalVolumeFlow, kUnitsCfh);
  const double density = StreamAmount(stream, kStreamLiquidDensity, kUnitsPcf);
  flows.liquid_vol_flow = density > 0.0 ? phases.liquid / density : 0.0;
  return flows;
}

CFltObj::StreamFlows CFltObj::flt_stp_get_stream_flow_rate_for_wingems(CkvStream& stream) {
  const LiquorFlows liquor = WinGemsFlows(stream);
  StreamFlows flows = {};
  flows.solid_flow = liquor.solid_flow;
  flows.solid_vol_flow =
      liquor.solid_flow > 0.0 ? liquor.solid_flow / solids_consts::kDefaultSolidDensityPcf : 0.0;
  flows.liquid_vol_flow =
      liquor.liquid_flow > 0.0 ? liquor.liquid_flow / solids_consts::kWaterDensityPcf : 0.0;
  return flows;
}

void CFltObj::flt_set_block_info() {
  FLT_INFO& r = *record;
  CkvValueObject* component = comp_object;
  CkvValueObject* block = sim_block_object;
  // A read that fills `field` only while it is 0 or less; a reset read sets
  // it to 0 when its slot is refused (a negative, warned), while one that
  // gives nothing leaves a value already held.
  struct Read {
    CkvValueObject* object;
    const char* slot;
    bool reset = false;
  };
  auto read_group = [&](double& field, const char* units, std::initializer_list<Read> reads) {
    bool first = true;
    for (const Read& read : reads) {
      if (!first && field > 0.0) break;
      first = false;
      if (!read.object) continue;
      double value = 0.0;
      const Found found = ReadDesignInputApi(read.object, read.slot, units, &value);
      if (found == Found::kValue) {
        field = value;
      } else if (read.reset && found == Found::kRefused) {
        field = 0.0;
      }
    }
  };
  // A count of disks is whole, as every count of units.
  auto read_count_reset = [&](double& field, CkvValueObject* object, const char* slot) {
    if (object && !ReadUnitCount(object, slot, &field)) field = 0.0;
  };
  // Each group below runs only while its field is not known yet.
  auto when_open = [](double field) { return field <= 0.0; };

  if (when_open(r.driver_power)) {
    read_group(r.driver_power, kUnitsHp,
               {{component, kSlotDriverPower},
                {block, kSlotDriverPowerBlock},
                {component, kSlotDriverPowerSim},
                {block, kSlotDriverPowerSim}});
  }
  if (IsReaderItem(kItemRotaryDisk)) {
    read_count_reset(r.disk_count, component, kSlotNumberDisks);
    if (r.disk_count <= 0.0) read_count_reset(r.disk_count, block, kSlotBlockNumberDisks);
    read_group(r.diameter, kUnitsInches,
               {{component, kSlotDiskDiameter, true}, {block, kSlotBlockDiskDiameter, true}});
  }
  if (IsReaderItem(kItemTubular)) {
    read_group(r.tubular_liquid_flow, kUnitsCfh, {{component, kSlotLiquidFlowrate, true}});
  }
  if (IsReaderItem(kItemRotaryDrum)) {
    read_group(r.diameter, kUnitsInches,
               {{component, kSlotDrumDiameter, true}, {block, kSlotBlockDrumDiameter, true}});
  }
  if (when_open(r.diameter)) {
    const bool bowl = IsReaderItem(kItemSolidBowl);
    read_group(r.diameter, kUnitsInches,
               {{component, kSlotSparklerDiameter},
                {component, kSlotPipeDiameter},
                {component, kSlotCentrifugeDiameter},
                {bowl ? block : nullptr, kSlotBlockDrumDiameter, true},
                {block, kSlotBlockDiameter},
                {component, kSlotDiameterSim},
                {block, kSlotDiameterSim}});
  }
  if (when_open(r.inside_radius)) {
    const bool disk = IsReaderItem(kItemDisk);
    read_group(r.inside_radius, kUnitsInches,
               {{component, kSlotInsideRadius},
                {disk ? block : nullptr, kSlotBlockDiscRadius, true},
                {block, kSlotInsideRadius},
                {component, kSlotInsideRadiusSim},
                {block, kSlotInsideRadiusSim}});
  }
  if (IsReaderItem(kItemRotaryDrum)) {
    read_group(r.length, kUnitsInches,
               {{component, kSlotDrumLength, true}, {block, kSlotBlockDrumLength, true}});
  }
  if (when_open(r.length)) {
    read_group(r.length, kUnitsInches,
               {{component, kSlotBowlLength},
                {block, kSlotBlockInsideLength},
                {component, kSlotInsideLengthSim},
                {block, kSlotInsideLengthSim}});
    // A bowl's cylinder is not its length: the cone is added by the sizing.
    if (r.length <= 0.0) {
      FillDesignInput(r.cylinder_length, {block}, kSlotBlockCylinderLength, kUnitsInches);
    }
  }
  if (when_open(r.area)) {
    const bool rotary = IsReaderItem(kItemRotaryDrum) || IsReaderItem(kItemRotaryDisk);
    read_group(r.area, kUnitsSf, {{component, kSlotSurfaceArea}});
    // A filter's own area is one filter's (a centrifuge splits its flow).
    if (r.area > 0.0 && !IsCentrifuge()) own_field_per_item = &FLT_INFO::area;
    if (r.area <= 0.0) {
      read_group(r.area, kUnitsSf,
                 {{rotary ? block : nullptr, kSlotBlockFilterArea, true},
                  {block, kSlotBlockArea},
                  {component, kSlotAreaSim},
                  {block, kSlotAreaSim}});
    }
  }
  if (r.diameter <= 0.0) r.diameter = 2.0 * r.inside_radius;
  if (when_open(r.solid_mass_flow)) {
    read_group(r.solid_mass_flow, kUnitsLbPerHour, {{component, kSlotFlowrate}});
    // A centrifuge's own flow is one centrifuge's.
    if (r.solid_mass_flow > 0.0 && IsCentrifuge()) own_field_per_item = &FLT_INFO::solid_mass_flow;
    if (r.solid_mass_flow <= 0.0) {
      read_group(r.solid_mass_flow, kUnitsLbPerHour,
                 {{block, kSlotBlockRate}, {component, kSlotRateSim}, {block, kSlotRateSim}});
    }
  }
  if (when_open(r.liquid_vol_flow)) {
    read_group(r.liquid_vol_flow, kUnitsCfh,
               {{component, kSlotVolumetricFlow},
                {block, kSlotVolumetricFlow},
                {component, kSlotVolumetricFlowSim},
                {block, kSlotVolumetricFlowSim}});
  }
  if (when_open(r.filter_time)) {
    read_group(r.filter_time, kUnitsHour,
               {{component, kSlotFilterTimeSim}, {block, kSlotFilterTimeSim}});
  }
}
