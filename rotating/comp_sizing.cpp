// CCompCore: the stream set-up with the operating and design conditions, the
// sizing (driver type, compressibility, capacity) and the result writer of
// compressors and cooling towers.
#include <cstdio>
#include <cstring>
#include <limits>

#include "host/genx32.h"
#include "host/kvapi.h"
#include "host/kvlista.h"
#include "host/kvpstat.h"
#include "host/phyx32.h"
#include "host/qml.h"
#include "host/strmprp.h"
#include "framework/host_lists.h"
#include "rotating/comp_core.h"
#include "rotating/running_extreme.h"

using namespace comp_text;
using comp_detail::StartsWithIgnoringCase;
using comp_detail::Valid;

namespace {

// Density assumed for a stream that gives no vapour density (PCF).
constexpr double kDefaultVaporDensityPcf = 0.075;
// Markers of a temperature that no stream gave: they are not temperatures,
// so no design value and no correlation is ever worked out from them.
constexpr double kNoInletTemperatureDegF = -10000.0;
constexpr double kNoExitTemperatureDegF = 10000.0;
constexpr std::size_t kMessageTextLen = 1024;
constexpr std::size_t kNumberTextLen = 64;

bool IsTemperatureMarker(double value) {
  return value <= kNoInletTemperatureDegF || value >= kNoExitTemperatureDegF;
}

// A running mean over the positive values met so far.
struct RunningMean {
  double sum = 0.0;
  int count = 0;
  void Add(double value) {
    if (value <= 0.0) return;
    sum += value;
    ++count;
  }
  double Value() const { return count > 0 ? sum / count : 0.0; }
};


}  // namespace

// One operating value with its design value. An operating temperature's
// presence is kept in its flag (0 DEG F is a temperature); an operating
// pressure is absolute, so one of 0 or less is none. Every design value
// keeps its presence in its flag: a design pressure may be a vacuum rating.
template <class Info>
struct CCompCore<Info>::DesignRow {
  double Info::*operating;
  bool Info::*operating_set;  // null for a pressure
  const char* block_slot;
  const char* block_units;
  double Info::*design;
  bool Info::*design_set;
  const char* design_slot;
  const char* project_units;  // units the project item's design slot is read in
  const char* design_units;   // units the component record's design slot is read in
};

// Stream set-up -----------------------------------------------------------------------

template <class Info>
bool CCompCore<Info>::SkippedStreamType(CkvStream& stream) {
  if constexpr (kCoolingTower) {
    return false;  // a cooling tower reads every stream
  } else {
    char type[kNameLen] = {};
    lib_get_value_c_api(&stream, kStreamType, type, sizeof type, kReadInherit);
    return SameTextIgnoringCase(type, kStreamTypeHeat) ||
           SameTextIgnoringCase(type, kStreamTypeWork);
  }
}

template <class Info>
int CCompCore<Info>::comp_stp() {
  WriteStatus(kStatusSetupStart);
  if (!kCoolingTower && inlet_streams && list2_length(inlet_streams) > 1) {
    warnings.AddTextList(kMsgMultipleInlets, '\n');
    Show(kMsgMultipleInletsShown);
  }
  const InletMeans inlets = comp_stp_read_inlets();
  const ExitMeans exits = comp_stp_read_exits();
  comp_stp_settle_means(inlets, exits);
  return CheckPressureOrder();
}

// A molecular weight, compressibility factor or ratio of specific heats of
// a stream, as a plain number: no fluid has one below 0, so a negative one
// is said and left out as if the stream lacked it; 0 enters no mean.
template <class Info>
double CCompCore<Info>::StreamProperty(CkvStream& stream, const char* slot) {
  double value = 0.0;
  return ReadStreamAmount(&stream, slot, kUnitsNone, &value) == Found::kValue && value > 0.0
             ? value
             : 0.0;
}

// The simulator's total compressibility factor, else its vapour one.
template <class Info>
double CCompCore<Info>::StreamCompressibility(CkvStream& stream) {
  const double total = StreamProperty(stream, kStreamZTotal);
  return total > 0.0 ? total : StreamProperty(stream, kStreamZVapor);
}

// The inlets give the volume flow, the lowest pressure and temperature, and
// the means the exits are settled with.
template <class Info>
typename CCompCore<Info>::InletMeans CCompCore<Info>::comp_stp_read_inlets() {
  RunningMaximum largest_volume(0.0, 0.0);
  double volume_sum = 0.0;
  RunningMinimum min_pressure(0.0, 0.0);
  RunningMinimum min_temperature(kNoInletTemperatureDegF, kNoInletTemperatureDegF);
  RunningMean mw;
  RunningMean z_in;
  RunningMean ratio_in;
  bool liquid = false;
  bool solid = false;
  inlet_flow_gaps.Clear();
  const int in_step = kStatusInletPercent;
  inlet_pressure_gaps.Clear();
  inlet_pressure_partial = false;
  inlet_lacks_temperature = false;
  ForEachListedStream(inlet_streams, [&](CkvStream& stream) {
    if (SkippedStreamType(stream)) return;
    // A negative amount is said and left out; 0 gives nothing to divide by.
    const auto amount = [&](const char* slot, const char* units, double not_given) {
      double value = 0.0;
      return ReadStreamAmount(&stream, slot, units, &value) == Found::kValue && value > 0.0
                 ? value
                 : not_given;
    };
    // The phases by the shared rule: a total with one phase flow gives the
    // other.
    const phase_flows::PhaseFlows flows = ReadPhaseFlows(&stream, stream.Name());
    // The flow the item sizes on: vapour; a tower's water inlet rightly
    // gives a liquid (or a total alone) instead.
    bool gives = flows.vapor_given || flows.vapor_by_difference;
    if constexpr (kCoolingTower) gives = gives || flows.AnyGiven() || flows.liquid_by_difference;
    inlet_flow_gaps.Add(stream.Name(), gives);
    if (flows.liquid > 0.0) liquid = true;
    if (flows.solid > 0.0) solid = true;
    WriteStatus({in_step, kStatusVaporFlow});
    const double vapor = flows.vapor;
    WriteStatus({in_step, kStatusVaporDensity});
    const double density = amount(kStreamVaporDensity, kUnitsPcf, kDefaultVaporDensityPcf);
    WriteStatus({in_step, kStatusVolumeFlow});
    if (vapor > 0.0 && density > 0.0) {
      const double volume = vapor / density;
      volume_sum += volume;
      largest_volume.Add(volume);
    }
    const auto [pressure, temperature] =
        StreamPressureAndTemperature(stream, in_step, kStatusPressure, kStatusInletTemperature,
                                     kNoInletTemperatureDegF);
    inlet_pressure_gaps.Add(stream.Name(), pressure > 0.0);
    if (!(temperature > kNoInletTemperatureDegF)) inlet_lacks_temperature = true;
    WriteStatus({in_step, kStatusMinInletPressure});
    min_pressure.Add(pressure);
    WriteStatus({in_step, kStatusMinInletTemperature});
    min_temperature.Add(temperature);
    WriteStatus({in_step, kStatusMeanMw});
    mw.Add(StreamProperty(stream, kStreamMolecularWeight));
    if constexpr (!kCoolingTower) {
      WriteStatus({in_step, kStatusMeanZInlet});
      z_in.Add(StreamCompressibility(stream));
      WriteStatus({in_step, kStatusMeanCpCv});
      ratio_in.Add(StreamProperty(stream, kStreamSpecificHeatRatio));
    }
  });
  if (liquid) {
    warnings.AddTextList(kMsgInletLiquid, '\n');
    Show(kMsgInletLiquidShown);
  }
  if (solid) {
    warnings.AddTextList(kMsgInletSolid, '\n');
    Show(kMsgInletSolid);
  }
  // A flow some inlets give while another gives none is not the inlets'
  // flow: the item is not sized on it (a flow typed or stored stands).
  const bool partial = inlet_flow_gaps.Partial();
  if constexpr (kCoolingTower) {
    if (record->total_inlet_vol_flow <= 0.0 && !partial)
      record->total_inlet_vol_flow = volume_sum;
    // Water alone gives a tower nothing to size on: said as the error, not
    // left to the liquid warning, which points at the water.
    if (record->capacity <= 0.0 && record->total_inlet_vol_flow <= 0.0 && !partial) {
      errors.AddTextList(kMsgCoolingTowerNoAir, '\n');
      Show(kMsgCoolingTowerNoAir);
    }
  } else {
    if (record->max_inlet_vol_flow <= 0.0 && !partial)
      record->max_inlet_vol_flow = largest_volume.Value();
  }
  if (!record->min_inlet_temp_set) comp_stp_assign_min_temp(min_temperature.Value());
  if (record->min_inlet_press <= 0.0) comp_stp_assign_min_press(min_pressure.Value());
  return {mw.Value(), z_in.Value(), ratio_in.Value()};
}

// The exits give the highest pressure and temperature, the fluid and their
// means.
template <class Info>
typename CCompCore<Info>::ExitMeans CCompCore<Info>::comp_stp_read_exits() {
  WriteStatus(kStatusExitsStart);
  bool liquid = false;
  bool solid = false;
  RunningMaximum max_pressure(0.0, 0.0);
  double max_temperature = kNoExitTemperatureDegF;
  RunningMean z_out;
  RunningMean ratio_out;
  ExitMeans means = {};
  char* fluid = means.fluid;
  const int out_step = kStatusExitPercent;
  exit_lacks_pressure = false;
  exit_lacks_temperature = false;
  exit_pressure_gaps.Clear();
  ForEachListedStream(exit_streams, [&](CkvStream& stream) {
    if (SkippedStreamType(stream)) return;
    if (StreamAmount(stream, kStreamLiquidMassFlow, kUnitsLbPerHour, 0.0) > 0.0) liquid = true;
    if (StreamAmount(stream, kStreamSolidMassFlow, kUnitsLbPerHour, 0.0) > 0.0) solid = true;
    WriteStatus(kStatusExitFlowSteps);
    char named[kNameLen] = {};
    if (lib_get_value_c_api(&stream, kStreamPrimaryFluid, named, sizeof named, kReadInherit)) {
      CopyText(fluid, sizeof means.fluid, named);
    } else if (!fluid[0]) {
      CopyText(fluid, sizeof means.fluid, kDefaultFluid);
    }
    const auto [pressure, temperature] =
        StreamPressureAndTemperature(stream, out_step, kStatusPressure, kStatusExitTemperature,
                                     kNoExitTemperatureDegF);
    if (!(pressure > 0.0)) exit_lacks_pressure = true;
    exit_pressure_gaps.Add(stream.Name(), pressure > 0.0);
    if (!(temperature < kNoExitTemperatureDegF)) exit_lacks_temperature = true;
    WriteStatus({out_step, kStatusMaxExitPressure});
    max_pressure.Add(pressure);
    WriteStatus({out_step, kStatusMaxExitTemperature});
    // The exit marker lies above every temperature, not below: no running
    // maximum's floor, so a value counts when it is under the marker.
    if (temperature < kNoExitTemperatureDegF &&
        (max_temperature == kNoExitTemperatureDegF || temperature > max_temperature)) {
      max_temperature = temperature;
    }
    if constexpr (!kCoolingTower) {
      WriteStatus({kStatusExitMeanPercent, kStatusMeanZOutlet});
      z_out.Add(StreamCompressibility(stream));
      WriteStatus({kStatusExitMeanPercent, kStatusMeanCpCv});
      ratio_out.Add(StreamProperty(stream, kStreamSpecificHeatRatio));
    }
  });
  if (liquid) {
    warnings.AddTextList(kMsgExitLiquid, '\n');
    Show(kMsgExitLiquid);
  }
  if (solid) {
    warnings.AddTextList(kMsgExitSolid, '\n');
    Show(kMsgExitSolid);
  }
  if (record->max_exit_press <= 0.0) comp_stp_assign_max_press(max_pressure.Value());
  if (!record->max_exit_temp_set) comp_stp_assign_max_temp(max_temperature);
  means.z = z_out.Value();
  means.ratio = ratio_out.Value();
  return means;
}

// Molecular weight, fluid, compressibility and the ratio of specific heats,
// each only where the record holds none.
template <class Info>
void CCompCore<Info>::comp_stp_settle_means(const InletMeans& inlets, const ExitMeans& exits) {
  if (record->avg_mw <= 0.0) record->avg_mw = inlets.mw;
  if (!record->fluid[0]) CopyText(record->fluid, sizeof record->fluid, exits.fluid);
  if constexpr (!kCoolingTower) {
    if (record->z_inlet <= 0.0) record->z_inlet = inlets.z;
    if (record->z_outlet <= 0.0) record->z_outlet = exits.z;
  }

  WriteStatus(kStatusSpecificHeatRatio);
  if constexpr (!kCoolingTower) {
    if (record->cp_cv <= 0.0) {
      const double in = inlets.ratio;
      const double out = exits.ratio;
      record->cp_cv = (in > 0.0 && out > 0.0) ? (in + out) / 2.0 : (in > 0.0 ? in : out);
    }
  }
  if (record->cp_cv <= 0.0) {
    record->cp_cv = comp_stp_calculate_specific_heat_ratio(record->fluid, record->max_exit_temp,
                                                           record->max_exit_press);
  }
}


// A compressor raises the pressure and an expander lowers it; a cooling tower
// only moves air, so any order sizes as long as one pressure is known. A
// pressure that is missing is said as such, not as an order that was never
// compared.
template <class Info>
int CCompCore<Info>::CheckPressureOrder() {
  double& inlet = record->min_inlet_press;
  double& exit = record->max_exit_press;
  bool in_order = true;
  if constexpr (kCoolingTower) {
    if (inlet <= 0.0 && exit <= 0.0) {
      errors.AddTextList(kMsgCoolingTowerNoPressure, '\n');
      Show(kMsgCoolingTowerNoPressure);
      return 0;
    }
    if (inlet <= 0.0) inlet = exit;
    if (exit <= 0.0) exit = inlet;
  } else {
    // The order is not checked on the least pressure of some inlets while
    // another gives none, as a pump's head is not worked from it.
    if (inlet_pressure_partial) {
      SayWithoutPressure(true);
      return 0;
    }
    if (exit_pressure_partial) {
      SayWithoutPressure(false);
      return 0;
    }
    in_order = IsExpander() ? exit < inlet : inlet < exit;
  }
  if (in_order) {
    WriteStatus(kStatusSetupEnd);
    return 1;
  }
  const char* item = ItemWord();
  const struct {
    double pressure;
    const char* end;
    const char* block_slot;
  } ends[] = {
      {inlet, kEndInlet, kSlotBlockInletPressure},
      {exit, kEndExit, kSlotBlockExitPressure},
  };
  char text[kMessageTextLen] = {};
  bool missing = false;
  for (const auto& end : ends) {
    if (end.pressure > 0.0) continue;
    std::snprintf(text, sizeof text, kMsgNoPressure, end.end, end.end, end.block_slot, item);
    SayPressureError(text);
    SayListedStreamsLack(end.end == kEndInlet ? inlet_streams : exit_streams, {kStreamPressure},
                         end.end == kEndInlet ? kLackInletPressure : kLackExitPressure,
                         [this](CkvStream& stream) { return SkippedStreamType(stream); });
    missing = true;
  }
  if (missing) return 0;
  std::snprintf(text, sizeof text,
                IsExpander() ? kMsgExpanderPressures : kMsgCompressorPressures, exit, inlet);
  SayPressureError(text);
  return 0;
}

// An expander's pressure errors stop the user with a box; a compressor's are
// printed.
template <class Info>
void CCompCore<Info>::SayPressureError(const char* text) {
  errors.AddTextList(text, '\n');
  if (IsExpander()) {
    if (!quiet) m_messageBox(nullptr, text, kBoxCaption, MB_ICONSTOP);
  } else {
    Show(text);
  }
}

// Operating and design values ---------------------------------------------------------

template <class Info>
bool CCompCore<Info>::AssignDesign(const DesignRow& row, double operating) {
  const bool pressure = row.operating_set == nullptr;
  // A pressure must be above 0 to be one; a temperature that is found is one.
  const auto usable = [&](double value) {
    return pressure ? value > 0.0 : !IsTemperatureMarker(value);
  };
  double block = 0.0;
  bool from_block = false;
  if (Valid(sim_block_object) &&
      ReadPresent(sim_block_object, row.block_slot, row.block_units, &block) && usable(block)) {
    operating = block;
    from_block = true;
  }
  record->*row.operating = operating;
  if (!pressure) record->*row.operating_set = true;

  double& design = record->*row.design;
  const bool design_known = record->*row.design_set;
  DesignRating rating;
  rating.measure = pressure ? RatingMeasure::kPressure : RatingMeasure::kTemperature;
  rating.slot = row.design_slot;
  if constexpr (!kCoolingTower) {
    // A value already in the field counts for the lock, as the project
    // item's own does.
    if (lib_resize_locked()) {
      rating.kept = ReadStoredRating(proj_object, row.design_slot, rating.measure);
      if (!rating.kept && design_known) rating.kept = design;
    }
  }
  // A design value stored on the record (read with the item's, or typed on
  // its screen), a vacuum rating too, stands unless the rule asks for more.
  if (!rating.kept) {
    double stored = 0.0;
    if (design_known)
      rating.stored = design;
    else if (ReadStoredDesign(comp_object, row.design_slot, row.design_units, pressure, &stored))
      rating.stored = stored;
  }
  // A stream of the side that gives no state is named: without any, the
  // design value is not worked out and not written. Beside inlets that give
  // one it is worked out from them (their minimum can only rise) where
  // nothing is stored; an exit without it leaves the exits' maximum
  // unknown, and a design worked out from the others could lie below the
  // one it would give: none is, but the others still raise a stored one.
  bool exit_lacking = false;
  bool inlet_lacking = false;
  if (!from_block) {
    const bool inlet =
        row.operating == &Info::min_inlet_press || row.operating == &Info::min_inlet_temp;
    exit_lacking = !inlet && (pressure ? exit_lacks_pressure : exit_lacks_temperature);
    inlet_lacking =
        inlet && (pressure ? inlet_pressure_gaps.AnyLacking() : inlet_lacks_temperature);
    // The streams are named with what stands in their place: a kept or
    // stored value, the others' value, or nothing; and not twice where the
    // item fails on them.
    if (!(inlet && pressure && inlet_pressure_partial)) {
      const bool held = rating.kept || rating.stored;
      const bool from_others = usable(operating) && !exit_lacking;
      char lack[kMessageTextLen] = {};
      std::snprintf(lack, sizeof lack,
                    held ? (exit_lacking ? kLackDesignStandsAboveOthers : kLackDesignStands)
                    : from_others ? kLackDesignFromOthers
                                  : kLackDesignValue,
                    row.design_slot);
      SayListedStreamsLack(inlet ? inlet_streams : exit_streams,
                           {pressure ? kStreamPressure : kStreamTemperature}, lack,
                           [this](CkvStream& stream) { return SkippedStreamType(stream); });
    }
  }
  if (exit_lacking) rating.known = DesignRating::Known::kFloor;
  if (inlet_lacking) rating.known = DesignRating::Known::kCeiling;
  if (usable(operating)) {
    double by_rule = 0.0;
    bool worked_out = true;
    if (pressure)
      qml_calculate_design_press(equip_full_code, operating, &by_rule, kUnitsPsi);
    else
      worked_out = DesignTemperatureByRule(row.design_slot, operating, &by_rule);
    if (worked_out) rating.by_rule = by_rule;
    rating.operating = operating;
  }
  const SettledRating settled = SettleDesignRating(rating);
  if (settled.value) {
    design = *settled.value;
    record->*row.design_set = true;
  }
  return from_block;
}

// A state an object holds in `slot`, in `units`; 0 included. False when
// the object or the slot is missing or its value is not used.
template <class Info>
bool CCompCore<Info>::ReadPresent(CkvValueObject* object, const char* slot, const char* units,
                                  double* value) {
  return lib_read_value_api(object, slot, units, value) == Found::kValue;
}

// A stored design temperature is a state; a stored design pressure is a
// rating, which may be a vacuum rating at or below 0 absolute down to full
// vacuum, not below.
template <class Info>
bool CCompCore<Info>::ReadStoredDesign(CkvValueObject* object, const char* slot,
                                       const char* units, bool pressure, double* value) {
  double read = 0.0;
  const Found found = pressure ? ReadDesignPressureRating(object, slot, units, &read)
                               : lib_read_value_api(object, slot, units, &read);
  if (found != Found::kValue) return false;
  *value = read;
  return true;
}

template <class Info>
void CCompCore<Info>::comp_stp_assign_min_press(double stream_value) {
  // The streams' minimum, where the block gives none, is the inlets' only
  // when every inlet gives its pressure.
  inlet_pressure_partial = !kCoolingTower && inlet_pressure_gaps.Partial();
  if (AssignDesign({&Info::min_inlet_press, nullptr, kSlotBlockInletPressure, kUnitsPsi,
                &Info::design_inlet_press, &Info::design_inlet_press_set, kSlotDesignPressureInlet,
                kUnitsPsi,
                kUnitsPsia},
               stream_value))
    inlet_pressure_partial = false;
}

template <class Info>
void CCompCore<Info>::comp_stp_assign_max_press(double stream_value) {
  // The streams' maximum, where the block gives none, is the exits' only
  // when every exit gives its pressure.
  exit_pressure_partial = !kCoolingTower && exit_pressure_gaps.Partial();
  if (AssignDesign({&Info::max_exit_press, nullptr, kSlotBlockExitPressure, kUnitsPsi,
                    &Info::design_exit_press, &Info::design_exit_press_set,
                    kSlotDesignPressureOutlet, kUnitsPsi, kUnitsPsia},
                   stream_value))
    exit_pressure_partial = false;
}

template <class Info>
void CCompCore<Info>::comp_stp_assign_min_temp(double stream_value) {
  AssignDesign({&Info::min_inlet_temp, &Info::min_inlet_temp_set, kSlotBlockInletTemperature,
                kUnitsDegF, &Info::design_inlet_temp, &Info::design_inlet_temp_set,
                kSlotDesignTemperatureInlet, kUnitsDegF, kUnitsDegF},
               stream_value);
}

template <class Info>
void CCompCore<Info>::comp_stp_assign_max_temp(double stream_value) {
  AssignDesign({&Info::max_exit_temp, &Info::max_exit_temp_set, kSlotBlockExitTemperature,
                kUnitsDegF, &Info::design_exit_temp, &Info::design_exit_temp_set,
                kSlotDesignTemperatureOutlet, kUnitsDegF, kUnitsDegF},
               stream_value);
}

template <class Info>
double CCompCore<Info>::comp_stp_calculate_specific_heat_ratio(const char* fluid,
                                                               double temperature,
                                                               double pressure) {
  WriteStatus(kStatusEstimatingRatio);
  if (IsTemperatureMarker(temperature)) return 0.0;
  SayPropertyNotUsed(fluid, host_names::kPropertyHeatCapacityRatio);
  return lib_sp_heat_ratio(fluid, ConvertUnits(temperature, kUnitsDegF, kUnitsDegK),
                           ConvertUnits(pressure, kUnitsPsi, kUnitsAtm));
}

// Sizing -----------------------------------------------------------------------------------

template <class Info>
double CCompCore<Info>::CorrelatedZ(double temperature, double pressure) {
  if (IsTemperatureMarker(temperature)) return 0.0;
  SayPropertyNotUsed(record->fluid, host_names::kPropertyVaporCompressibility);
  const double z = lib_z_for_phase(record->fluid, ConvertUnits(temperature, kUnitsDegF, kUnitsDegK),
                                   ConvertUnits(pressure, kUnitsPsi, kUnitsAtm), kPhaseGas);
  return z > 0.0 ? z : 1.0;
}

// A compressor is sized on its largest inlet, a cooling tower on them all.
template <class Info>
double CCompCore<Info>::InletVolumeFlow() const {
  if constexpr (kCoolingTower) {
    return record->total_inlet_vol_flow;
  } else {
    return record->max_inlet_vol_flow;
  }
}

template <class Info>
void CCompCore<Info>::comp_siz() {
  WriteStatus(kStatusCheckingInputs);
  char* driver = record->driver_type;
  if (driver[0]) {
    if (SameTextIgnoringCase(category_code, kCategoryNoDriver) ||
        stricmpwos(item_code, kItemRecipGas) == 0) {
      driver[0] = '\0';
    }
    if (stricmpwos(item_code, kItemRecipMotor) == 0 &&
        SameTextIgnoringCase(driver, kDriverGasEngine)) {
      warnings.AddTextList(kMsgDriverTypeRefused, '\n');
      Show(kMsgDriverTypeRefused);
      CopyText(driver, sizeof record->driver_type, kDriverNone);
    }
  }
  // A factor is asked of the correlation only at a state the streams gave;
  // without one, as where the property data give none, an ideal gas's 1
  // stands, and each stream that lacks the state is named.
  const struct {
    double& z;
    double temperature;
    double pressure;
    void* streams;
    const char* lack;
    StatusStep status;
  } factors[] = {
      {record->z_inlet, record->min_inlet_temp, record->min_inlet_press, inlet_streams,
       kLackZInlet, kStatusZInlet},
      {record->z_outlet, record->max_exit_temp, record->max_exit_press, exit_streams,
       kLackZOutlet, kStatusZOutlet},
  };
  for (const auto& factor : factors) {
    WriteStatus(factor.status);
    if (factor.z > 0.0 || !record->fluid[0]) continue;
    factor.z = CorrelatedZ(factor.temperature, factor.pressure);
    if (factor.z > 0.0) continue;
    factor.z = 1.0;
    for (const char* slot : {kStreamPressure, kStreamTemperature})
      SayListedStreamsLack(factor.streams, {slot}, factor.lack,
                           [this](CkvStream& stream) { return SkippedStreamType(stream); });
  }
  WriteStatus(kStatusCapacity);
  const double flow = InletVolumeFlow();
  if (record->capacity <= 0.0 && flow > 0.0) record->capacity = flow * record->overdesign_factor;
  if (record->capacity <= 0.0) {
    warnings.AddTextList(kMsgNoCapacity, '\n');
    if (flow > 0.0 || !inlet_flow_gaps.Partial()) {
      SayListedStreamsLack(inlet_streams, {kStreamVaporMassFlow}, kLackInletFlow,
                           [this](CkvStream& stream) { return SkippedStreamType(stream); });
    } else {
      SayInletsWithoutFlow();
    }
    Show(kMsgNoCapacity);
  }
  WriteStatus(kStatusSizingEnd);
}

// Each inlet that gives no flow beside inlets that do is named with the
// slots it lacks.
template <class Info>
const char* CCompCore<Info>::ItemWord() {
  return kCoolingTower  ? kItemNameCoolingTower
         : IsExpander() ? kItemNameExpander
                        : kItemNameCompressor;
}

template <class Info>
void CCompCore<Info>::SayInletsWithoutFlow() {
  const char* item = ItemWord();
  const char* said = kCoolingTower ? kMsgCoolingTowerInletWithoutFlow : kMsgInletWithoutFlow;
  warnings.AddTextList(said, '\n');
  errors.AddTextList(said, '\n');
  Show(said);
  char lack[kMessageTextLen] = {};
  std::snprintf(lack, sizeof lack, kLackInletFlowOfSeveral, item);
  const auto skip = [this](CkvStream& stream) {
    return SkippedStreamType(stream) || !inlet_flow_gaps.Lacks(stream.Name());
  };
  if constexpr (kCoolingTower) {
    SayListedStreamsLack(inlet_streams, {kStreamVaporMassFlow, kStreamLiquidMassFlow}, lack, skip);
  } else {
    SayListedStreamsLack(inlet_streams, {kStreamVaporMassFlow}, lack, skip);
  }
}

// Each inlet that gives no pressure beside inlets that do is named with the
// slot; the item is not sized.
template <class Info>
void CCompCore<Info>::SayWithoutPressure(bool inlets) {
  char text[kMessageTextLen] = {};
  std::snprintf(text, sizeof text, inlets ? kMsgInletWithoutPressure : kMsgExitWithoutPressure,
                ItemWord());
  warnings.AddTextList(text, '\n');
  SayPressureError(text);
  char lack[kMessageTextLen] = {};
  std::snprintf(lack, sizeof lack,
                inlets ? kLackInletPressureOfSeveral : kLackExitPressureOfSeveral, ItemWord());
  const InletGaps& gaps = inlets ? inlet_pressure_gaps : exit_pressure_gaps;
  SayListedStreamsLack(inlets ? inlet_streams : exit_streams, {kStreamPressure}, lack,
                       [this, &gaps](CkvStream& stream) {
                         return SkippedStreamType(stream) || !gaps.Lacks(stream.Name());
                       });
}

// Results ------------------------------------------------------------------------------------

template <class Info>
void CCompCore<Info>::WarnStoredCountNotUsed(const char* written) {
  char stored[kNumberTextLen] = {};
  if (!lib_get_value_c_api(comp_object, kSlotNumberItems, stored, sizeof stored, kReadInherit))
    return;
  // The count this class wrote on an earlier run reads back as itself.
  double number = 0.0;
  double count = 0.0;
  if (data_access::WholeNumberOfText(stored, &number) &&
      data_access::WholeNumberOfText(written, &count) && number == count)
    return;
  char message[kMessageTextLen] = {};
  std::snprintf(message, sizeof message, kMsgCoolingTowerCountNotUsed,
                data_access::NamePrefixForMessage(stored).c_str(), written);
  warnings.AddTextList(message, '\n');
  Show(message);
}

template <class Info>
void CCompCore<Info>::comp_siz_results() {
  if (!Valid(comp_object)) return;
  auto status = [](const char* text) { WriteStatus({kStatusWritingPercent, text}); };
  auto in_unit_set = [&](const char* slot, double value, const char* units,
                         const char* english, const char* metric) {
    ob_adjust_and_add_in_correct_base_type_api(comp_object, slot, value, units, english, metric,
                                               unit_type);
  };
  const SlotNames names = ItemSlotNames();
  // An item that did not size writes no setting or default (the overdesign
  // factor, the count) beside the figures its streams gave.
  const bool failed = outcome.Failed() || record->capacity <= 0.0;

  if (!failed && record->overdesign_factor > 0.0) {
    comp_object->SetValue(kSlotOverdesignFactor, record->overdesign_factor, kUnitsNone, 0);
  }
  // The flow is said to be missing only where it is: an item that failed on
  // its pressures before a capacity was worked out has said why.
  // A capacity stored below 0 has said why on its own.
  if (record->capacity <= 0.0 && !(InletVolumeFlow() > 0.0) && refused_capacity.empty()) {
    Show(kMsgIncompleteShown);
    comp_object->SetValue(kSlotError, kMsgIncompleteItem, 0);
    errors.AddTextList(kMsgIncompleteItem, '\n');
  }
  status(kStatusWritingCapacity);
  if (record->capacity > 0.0) {
    ClearErrorOnceStored(ob_adjust_and_add_in_correct_base_type_api(
        comp_object, names.capacity, record->capacity, kUnitsCfh, kUnitsCfh, kUnitsM3PerHour,
        unit_type));
  }
  // The record keeps absolute pressures; the slots hold gauge ones, so a
  // metric project stores them as KPAG, as the pump and the turbine do.
  const auto write_gauge = [&](const char* slot, double absolute_psia) {
    // A stored rating that stands stays as written.
    if (KeepStoredRating(comp_object, slot, RatingMeasure::kPressure, absolute_psia)) return;
    in_unit_set(slot, ConvertUnits(absolute_psia, kUnitsPsia, kUnitsPsig), kUnitsPsig, kUnitsPsig,
                kUnitsKpa);
  };
  if (record->design_inlet_press_set) {
    status(kStatusWritingInletPressure);
    write_gauge(kSlotDesignPressureInlet, record->design_inlet_press);
  }
  if (record->design_exit_press_set) {
    status(kStatusWritingExitPressure);
    char slot[kNameLen] = {};
    GetNewSlotNameField(kGenericExitPressure, slot);
    write_gauge(slot, record->design_exit_press);
  }
  const auto write_temperature = [&](const char* slot, double deg_f) {
    if (KeepStoredRating(comp_object, slot, RatingMeasure::kTemperature, deg_f)) return;
    in_unit_set(slot, deg_f, kUnitsDegF, kUnitsDegF, kUnitsDegC);
  };
  if (record->design_inlet_temp_set) {
    status(kStatusWritingInletTemperature);
    write_temperature(kSlotDesignTemperatureInlet, record->design_inlet_temp);
  }
  if (record->design_exit_temp_set) {
    status(kStatusWritingExitTemperature);
    write_temperature(kSlotDesignTemperatureOutlet, record->design_exit_temp);
  }
  status(kStatusWritingMw);
  if (record->avg_mw > 0.0) {
    comp_object->SetValue(kSlotMolecularWeight, record->avg_mw, kUnitsNone, 0);
  }
  status(kStatusWritingRatio);
  if (record->cp_cv > 0.0) {
    comp_object->SetValue(kSlotSpecificHeatRatio, record->cp_cv, kUnitsNone, 0);
  }
  status(kStatusWritingCount);
  // A cooling tower states even a single item.
  const double fewest_written = kCoolingTower ? 0.0 : 1.0;
  // A count no int holds is refused with an error, never written cut.
  if (!failed && record->item_count > fewest_written &&
      !CountBeyondLimit(kSlotNumberItems, record->item_count)) {
    char text[kNumberTextLen] = {};
    std::snprintf(text, sizeof text, "%i", static_cast<int>(record->item_count));
    if constexpr (kCoolingTower) WarnStoredCountNotUsed(text);
    comp_object->SetValue(kSlotNumberItems, text, 0);
  }
  if (kCoolingTower || record->driver_power > 0.0) status(kStatusWritingDriverPower);
  if (record->driver_power > 0.0) {
    in_unit_set(names.driver_power, record->driver_power, kUnitsHp, kUnitsHp, kUnitsKw);
  }
  // A factor of 1 stands where the correlations give none: not written by
  // an item that did not size.
  if (!failed && record->z_inlet > 0.0) {
    status(kStatusWritingZInlet);
    comp_object->SetValue(kSlotZInlet, record->z_inlet, kUnitsNone, 0);
  }
  if (!failed && record->z_outlet > 0.0) {
    status(kStatusWritingZOutlet);
    comp_object->SetValue(kSlotZOutlet, record->z_outlet, kUnitsNone, 0);
  }
  if (record->driver_type[0] && !SameTextIgnoringCase(record->driver_type, kDriverNone)) {
    status(kStatusWritingDriverType);
    comp_object->SetValue(kSlotDriverType, record->driver_type, 0);
  }
  if constexpr (!kCoolingTower) {
    if (IsExpander()) {
      // The slot holds percent: {0.85, "FRACTION"} is 85; the block's
      // efficiencies are percent too.
      double& efficiency = record->isentropic_efficiency;
      const struct {
        CkvValueObject* object;
        const char* slot;
      } reads[] = {
          {comp_object, kSlotIsentropicEfficiency},
          {sim_block_object, kSlotBlockIsentropicEfficiency},
          {sim_block_object, kSlotBlockAdiabaticEfficiency},
      };
      for (const auto& read : reads) {
        if (efficiency > 0.0) break;
        efficiency = 0.0;
        if (ReadFractionApi(read.object, read.slot, kUnitsPercent, FractionRule::kFraction,
                            &efficiency) != Found::kValue)
          efficiency = 0.0;
      }
      if (efficiency > 0.0) {
        comp_object->SetValue(kSlotIsentropicEfficiency, efficiency, kUnitsPercent, 0);
      }
    }
    if (record->intercooler_temp_set &&
        StartsWithIgnoringCase(category_code, kCategoryIntercooler)) {
      in_unit_set(kSlotIntercoolerTemperature, record->intercooler_temp, kUnitsDegF, kUnitsDegF,
                  kUnitsDegC);
      if (std::strstr(item_code, kItemCentrifugal) != nullptr) {
        comp_object->SetValue(kSlotIntercoolerYesNo, kIntercoolerYes, 0);
      }
    }
  }
  WriteStatus(kStatusWritingDone);
}

// The steps of this file for both records (the rest of the class is
// instantiated with its construction, in comp_core.cpp).
#define DIMENSOR_COMP_SIZING_STEPS(Info)                                               \
  template int CCompCore<Info>::comp_stp();                                            \
  template typename CCompCore<Info>::InletMeans CCompCore<Info>::comp_stp_read_inlets(); \
  template typename CCompCore<Info>::ExitMeans CCompCore<Info>::comp_stp_read_exits();  \
  template void CCompCore<Info>::comp_stp_settle_means(const InletMeans&, const ExitMeans&); \
  template int CCompCore<Info>::CheckPressureOrder();                                  \
  template void CCompCore<Info>::SayPressureError(const char*);                        \
  template bool CCompCore<Info>::SkippedStreamType(CkvStream&);                        \
  template double CCompCore<Info>::StreamProperty(CkvStream&, const char*);            \
  template double CCompCore<Info>::StreamCompressibility(CkvStream&);                  \
  template bool CCompCore<Info>::AssignDesign(const DesignRow&, double);               \
  template bool CCompCore<Info>::ReadPresent(CkvValueObject*, const char*, const char*, \
                                             double*);                                 \
  template bool CCompCore<Info>::ReadStoredDesign(CkvValueObject*, const char*, const char*, \
                                                  bool, double*);                      \
  template void CCompCore<Info>::comp_stp_assign_min_press(double);                    \
  template void CCompCore<Info>::comp_stp_assign_max_press(double);                    \
  template void CCompCore<Info>::comp_stp_assign_min_temp(double);                    \
  template void CCompCore<Info>::comp_stp_assign_max_temp(double);                     \
  template double CCompCore<Info>::comp_stp_calculate_specific_heat_ratio(const char*, \
                                                                          double, double); \
  template double CCompCore<Info>::CorrelatedZ(double, double);                        \
  template double CCompCore<Info>::InletVolumeFlow() const;                            \
  template void CCompCore<Info>::SayInletsWithoutFlow();                               \
  template void CCompCore<Info>::SayWithoutPressure(bool);                             \
  template const char* CCompCore<Info>::ItemWord();                                    \
  template void CCompCore<Info>::comp_siz();                                           \
  template void CCompCore<Info>::comp_siz_results();                                   \
  template void CCompCore<Info>::WarnStoredCountNotUsed(const char*);
DIMENSOR_COMP_SIZING_STEPS(COMPRESSOR_INFO)
DIMENSOR_COMP_SIZING_STEPS(COOLTW_INFO)
#undef DIMENSOR_COMP_SIZING_STEPS
