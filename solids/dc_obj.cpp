// CDcObj: construction, the streams and ports, and the set-up of a sizing
// (criteria, item and block inputs, the pass over the streams).
#include "solids/dc_obj.h"

#include <cstdio>
#include <string>
#include <utility>

#include "host/genx32.h"
#include "framework/host_lists.h"
#include "framework/message_text.h"

using namespace dc_text;
using namespace solids_text;

namespace {

// Defaults when the design criteria give none.
constexpr double kDefaultInletVelocityFps = 150.0;
constexpr double kDefaultAirTemperatureDegF = 87.0;
// A stored air temperature is taken only over these (the field's "not given"
// and the built-in default).
constexpr double kAirTemperatureNotGiven = 0.0;
// Marker of a temperature no slot gave.
constexpr double kTemperatureNotFoundDegF = -999.0;
// Densities assumed when a stream gives none (PCF).
constexpr double kDefaultGasDensityPcf = 0.081;
// Room for the air temperature note.
constexpr std::size_t kMessageLen = 160;

}  // namespace

// Construction, copy and assignment -------------------------------------------

CDcObj::CDcObj(CDcObj& other) : CSolidsEquip(other) { *record = *other.record; }

CDcObj& CDcObj::operator=(CDcObj& other) {
  if (this == &other) return *this;
  AssignSolidsPart(other);
  *record = *other.record;
  return *this;
}

bool CDcObj::IsGasCategory() const {
  return SameTextIgnoringCase(category_code, kCategoryGasEnglish) ||
         SameTextIgnoringCase(category_code, kCategoryGasMetric);
}

bool CDcObj::IsLiquidCategory() const {
  return SameTextIgnoringCase(category_code, kCategoryLiquidEnglish) ||
         SameTextIgnoringCase(category_code, kCategoryLiquidMetric);
}

bool CDcObj::IsItem(const char* code) const { return stricmpwos(item_code, code) == 0; }

// Streams and ports --------------------------------------------------------------

int CDcObj::GetStreamInfo() { return FillStreamLists({kPortOutlet, kPortVaporOutlet}); }

// An exit that carries vapour leaves through the vapour outlet.
int CDcObj::UpdateConnectivity() {
  RewritePorts(nullptr);
  RewriteExitPortsByStream([&](CkvStream& stream) {
    // Read as the phase rule reads it, quietly: the port is chosen at the
    // commit.
    return ReadStreamPhases(stream, false).flows.vapor > 0.0 ? kPortVaporOutlet : kPortOutlet;
  });
  return 1;
}

// Request operations ---------------------------------------------------------------

int CDcObj::Size() {
  return SizeOnce([this] {
    GetDesCriteriaInfo();
    if (GetStreamInfo() != 1) return 0;
    if (dc_setup() != 1) return 0;
    if (dstcoll() != 1) return 0;
    // The cyclones are written as a count (of items, or per manifold).
    if (record->cyclone_count > 1.0 || (IsLiquidCategory() && record->cyclone_count >= 1.0)) {
      CountStands(IsLiquidCategory() ? kSlotCyclonesPerManifold : kSlotNumberItems,
                  record->cyclone_count);
    }
    return 1;
  });
}

int CDcObj::SaveParameters() {
  dstcoll2();
  return 1;
}

// Set-up ------------------------------------------------------------------------------

// A criterion refused (another measure, a temperature no gas has) is warned
// by the reader and leaves the default, as one not given.
void CDcObj::GetDesCriteriaInfo() {
  if (record->inlet_velocity <= 0.0) {
    double velocity = 0.0;
    record->inlet_velocity =
        ReadCriterionDesignInput(kCriterionInletVelocity, kUnitsFps, &velocity) == Found::kValue
            ? velocity
            : kDefaultInletVelocityFps;
  }
  if (record->air_temperature == kAirTemperatureNotGiven) {
    double temperature = 0.0;
    record->air_temperature =
        ReadCriterion(kCriterionAirTemperature, kUnitsDegF, &temperature) == Found::kValue
            ? temperature
            : kDefaultAirTemperatureDegF;
  }
}

void CDcObj::ReadWhileNotPositive(double& field, std::initializer_list<CkvValueObject*> objects,
                                  const char* slot, const char* units) {
  FillDesignInput(field, objects, slot, units);
}

// The collector's efficiency as a fraction: a plain number up to 1 is the
// fraction itself and one above 1 a percentage (90 is 0.9), while a number
// carrying PERCENT or FRACTION holds by its units (0.8 PERCENT is 0.008).
// Above a whole fraction it is warned and not used.
double CDcObj::ReadEfficiency(CkvValueObject* object, const char* slot) {
  double fraction = 0.0;
  return ReadFractionApi(object, slot, host_names::kUnitsFraction,
                         FractionRule::kFractionOrPlainPercent, &fraction) == Found::kValue
             ? fraction
             : 0.0;
}

void CDcObj::ReadEfficiencyWhileNotPositive(double& field,
                                            std::initializer_list<CkvValueObject*> objects,
                                            const char* slot) {
  for (CkvValueObject* object : objects) {
    if (field <= 0.0) field = ReadEfficiency(object, slot);
  }
}

int CDcObj::dc_setup() {
  CkvValueObject* component = comp_object;
  CkvValueObject* block = sim_block_object;
  DC_INFO& r = *record;
  inputs_read = true;

  if (r.item_count <= 1.0) {
    ReadUnitCount(component, kSlotNumberItems, &r.item_count);
    if (r.item_count <= 1.0)
      ReadUnitCount(block, kSlotNumberItems, &r.item_count);
  }
  if (r.item_count <= 0.0) r.item_count = 1.0;
  if (IsItem(kItemHighVoltage)) return dc_stp_esp();

  if (r.cyclone_count <= 1.0) {
    ReadUnitCount(component, kSlotNumberOfCyclones, &r.cyclone_count);
    if (r.cyclone_count <= 1.0) {
      ReadUnitCount(block, kSlotNumberOfCyclones, &r.cyclone_count);
    }
  }
  if (r.cyclone_count <= 0.0) r.cyclone_count = 1.0;

  // The item's air temperature replaces only the built-in default or an
  // unset field, never a criterion of the user's.
  if (r.air_temperature == kAirTemperatureNotGiven ||
      r.air_temperature == kDefaultAirTemperatureDegF) {
    // A temperature that is there is a value, 0 DEG F included.
    const auto read_temperature = [&](CkvValueObject* object, const char* slot) {
      double read = 0.0;
      return lib_read_value_api(object, slot, kUnitsDegF, &read) == Found::kValue
                 ? read
                 : kTemperatureNotFoundDegF;
    };
    double candidate = read_temperature(component, kSlotAirTemperature);
    if (candidate <= kTemperatureNotFoundDegF) {
      candidate = read_temperature(block, kSlotBlockAirTemperature);
    }
    if (candidate > kTemperatureNotFoundDegF) r.air_temperature = candidate;
  }

  ReadWhileNotPositive(r.unit_gas_flow, {component, block}, kSlotVolumetricFlow, kUnitsCfh);
  ReadWhileNotPositive(r.unit_gas_flow, {component, block}, kSlotCapacitySim, kUnitsCfh);

  ReadWhileNotPositive(r.filter_area, {component}, kSlotSurfaceArea, kUnitsSf);
  ReadWhileNotPositive(r.filter_area, {block}, kSlotBlockSurfaceArea, kUnitsSf);
  if (r.air_to_cloth_ratio <= 0.0) {
    const double own_area = DesignInput(component, kSlotSurfaceArea, kUnitsSf);
    if (own_area > 0.0) r.filter_area = own_area;
    ReadWhileNotPositive(r.filter_area, {block}, kSlotBlockSurfaceArea, kUnitsSf);
    ReadWhileNotPositive(r.filter_area, {block}, kSlotBlockFilterArea, kUnitsSf);
  }

  ReadWhileNotPositive(r.diameter, {component}, kSlotCycloneDiameter, kUnitsFeet);
  ReadWhileNotPositive(r.diameter, {block}, kSlotBlockDiameter, kUnitsFeet);
  ReadWhileNotPositive(r.diameter, {component, block}, kSlotDiameterSim, kUnitsFeet);
  ReadWhileNotPositive(r.inlet_height, {component, block}, kSlotInletHeight, kUnitsFeet);
  ReadWhileNotPositive(r.inlet_width, {component, block}, kSlotInletWidth, kUnitsFeet);
  ReadWhileNotPositive(r.cyclone_length, {component, block}, kSlotCycloneLength, kUnitsFeet);

  ReadEfficiencyWhileNotPositive(r.efficiency, {component, block}, kSlotEfficiency);
  if (r.efficiency <= 0.0) r.efficiency = 1.0;

  // A unit flow known (given, or left by an earlier sizing) stands for all
  // the units together.
  if (r.unit_gas_flow > 0.0) r.total_gas_flow = r.unit_gas_flow * r.cyclone_count;
  if (dcstream() == 0) return 0;
  if (r.total_gas_flow > 0.0) r.unit_gas_flow = r.total_gas_flow / r.cyclone_count;
  return 1;
}

// The high-voltage precipitator keeps its efficiency as the item gives it;
// none given is none written (no efficiency of 1 stands for one).
int CDcObj::dc_stp_esp() {
  DC_INFO& r = *record;
  // A percentage slot: {0.99, "FRACTION"} is 99, above 100 is warned and
  // not used.
  using Source = std::pair<CkvValueObject*, const char*>;
  for (const auto& [object, slot] : {Source{comp_object, kSlotRemovalEfficiency},
                                     Source{sim_block_object, kSlotBlockOverallEfficiency}}) {
    double percent = 0.0;
    if (r.efficiency <= 0.0 &&
        ReadFractionApi(object, slot, kUnitsPercent, FractionRule::kFraction, &percent) ==
            Found::kValue) {
      r.efficiency = percent;
    }
  }
  ReadWhileNotPositive(r.migration_velocity, {comp_object}, kSlotMigrationVelocity, kUnitsFps);
  ReadWhileNotPositive(r.migration_velocity, {sim_block_object}, kSlotBlockVolumeRatio, kUnitsFps);
  return dcstream();
}

int CDcObj::dcstream() {
  DC_INFO& r = *record;
  WriteStatus(kStatusStreamsStart);
  // Gas collectors clean the vapour; the liquid cyclones move the liquid.
  const bool gas = IsGasCategory();
  const char* flow_slot = gas ? kStreamVaporMassFlow : kStreamLiquidMassFlow;
  const char* density_slot = gas ? kStreamVaporDensity : kStreamLiquidDensity;
  const double default_density = gas ? kDefaultGasDensityPcf : solids_consts::kWaterDensityPcf;
  double inlet_volume = 0.0;
  bool temperature_found = false;
  double max_temperature = 0.0;
  ForEachListedStream(inlet_streams, [&](CkvStream& stream) {
    const phase_flows::PhaseFlows phases = ReadStreamPhases(stream).flows;
    const double flow = gas ? phases.vapor : phases.liquid;
    double density = StreamAmount(stream, density_slot, kUnitsPcf);
    if (density <= 0.0) density = default_density;
    if (flow > 0.0) inlet_volume += flow / density;
    // A temperature that is there is a value, 0 DEG F included.
    double temperature = 0.0;
    const bool found =
        lib_read_value_api(&stream, kStreamTemperature, kUnitsDegF, &temperature) == Found::kValue;
    if (found && (!temperature_found || temperature > max_temperature)) {
      max_temperature = temperature;
      temperature_found = true;
    }
  });

  WriteStatus(kStatusInletsDone);
  double lowest_gravity = 0.0;
  ForEachListedStream(exit_streams, [&](CkvStream& stream) {
    WriteStatus(kStatusExitStream);
    const double density = StreamAmount(stream, kStreamLiquidDensity, kUnitsPcf);
    if (density <= 0.0) return;
    const double gravity = density / solids_consts::kWaterDensityPcf;
    if (gravity < 1.0 && (lowest_gravity <= 0.0 || gravity < lowest_gravity)) {
      lowest_gravity = gravity;
    }
    WriteStatus(kStatusExitGravity);
  });
  if (r.specific_gravity <= 0.0) r.specific_gravity = lowest_gravity;

  WriteStatus(kStatusStreamsDone);
  if (r.total_gas_flow <= 0.0) {
    if (inlet_volume <= 0.0) {
      ReportError(kMsgNoInletFlow);
      // The text names no stream: the inlets and the flow they lack are
      // named beside it.
      SayListedStreamsLack(inlet_streams, {flow_slot},
                           gas ? "the collector has no gas flow." : "the item has no liquid flow.");
      return 0;
    }
    r.total_gas_flow = inlet_volume;
  }
  if (gas && !temperature_found) {
    // The air temperature the collector is written with is then its own,
    // the criterion's or the default: said, naming the inlets and the slot.
    const std::string names = data_access::QuotedNames(inlet_streams);
    ReportWarning(WholeMessage(kMsgNoInletTemperature, names.c_str(), r.air_temperature).c_str(),
                  false);
  }
  if (temperature_found) {
    r.air_temperature = max_temperature;
    char note[kMessageLen] = {};
    FormatMessage(note, sizeof note, kMsgMaxInletTemperature, max_temperature);
    ReportWarning(note, false);
  }
  return 1;
}
