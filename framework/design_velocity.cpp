// CSizeEquip design velocities: the liquid line velocity from the property
// database's flow table and the gas velocity from a log-log rule over mass flow.
#include <cmath>
#include <string>

#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/ucnv32.h"
#include "host/uomcv32.h"

namespace {

constexpr const char* kLiquidVelocityTable = "LIQUID_LINE_GPM_FPS_RELATION";
constexpr const char* kMsgTableNotLoaded = "Error in loading data from ZEDIVI.";
constexpr const char* kVolumeFlowUnits = "CFH";
constexpr const char* kLiquidFlowUnits = "GPM";

// Gas line velocity: 30 FPS up to 1e5 LB/H, 100 FPS from 1e7 LB/H, a straight
// line between the two on log-log axes.
constexpr double kGasFlowLowLbPerH = 100000.0;
constexpr double kGasVelocityLowFps = 30.0;
constexpr double kGasFlowHighLbPerH = 10000000.0;
constexpr double kGasVelocityHighFps = 100.0;

// Volumetric flow of a stream in GPM from LB/H and PCF; 0 without a density.
double VolumeFlowGpm(double mass_flow, double density) {
  double flow = density > 0.0 ? mass_flow / density : 0.0;
  char scratch[128] = {};
  units_adjust(kVolumeFlowUnits, kLiquidFlowUnits, flow, &flow, scratch, "",
               host_names::kUnitsModeAbsolute);
  return flow;
}

// The number a table text holds: its first line (a value text may carry its
// units on a second line); 0 when it is no number.
double TableNumber(const char* text) {
  std::string first(text);
  const std::size_t line_end = first.find('\n');
  if (line_end != std::string::npos) first.resize(line_end);
  double number = 0.0;
  if (convert_todouble(first.c_str(), &number) != 0) return 0.0;
  return number;
}

}  // namespace

int CSizeEquip::GetDesignVelocityForLiquid(double mass_flow, double density, double& velocity) {
  const double flow = VolumeFlowGpm(mass_flow, density);
  const int found = ObtainDesignVelocity(kLiquidVelocityTable, flow, velocity);
  return (found == 1 && velocity > 0.0) ? 1 : 0;
}

int CSizeEquip::ObtainDesignVelocity(const char* object_name, double gpm, double& velocity) {
  CkvODB property_db(user_instance, prop_db, 0);
  if (!property_db.Exists()) return 0;
  CkvSysGenericObject table(user_instance, prop_db, object_name, 0, nullptr);
  if (!table.IsValid() || !table.Exists()) return 0;

  void* names = nullptr;
  void* values = nullptr;
  if (!lo_load_list2_all(prop_db, object_name, &names, &values)) {
    list2_delete(names);
    list2_delete(values);
    m_printf("%s", kMsgTableNotLoaded);
    return 0;
  }

  // Each row: a flow threshold in GPM (the slot name) and its velocity in FPS.
  // The smallest threshold not below the flow gives the velocity; of equal
  // thresholds the later row wins.
  double largest_velocity = 0.0;
  double chosen_threshold = 0.0;
  double row_velocity = 0.0;
  const int rows = list2_length(names);
  for (int i = 0; i < rows; ++i) {
    const char* name = list2_get_item(names, i, nullptr);
    const char* value = list2_get_item(values, i, nullptr);
    if (value != nullptr && value[0] != '\0') {
      row_velocity = TableNumber(value);
      if (row_velocity > largest_velocity) largest_velocity = row_velocity;
    }
    double threshold = 0.0;
    if (name == nullptr || name[0] == '\0' || convert_todouble(name, &threshold) != 0) continue;
    if (threshold >= gpm && (chosen_threshold <= 0.0 || threshold <= chosen_threshold)) {
      chosen_threshold = threshold;
      velocity = row_velocity;
    }
  }
  list2_delete(names);
  list2_delete(values);

  // A flow above every threshold takes the table's largest velocity.
  if (velocity <= 0.0) velocity = largest_velocity;
  if (velocity <= 0.0) return 0;
  property_db.Close();
  return 1;
}

int CSizeEquip::GetDesignVelocityForGas(double mass_flow, double density, double& velocity) {
  if (density <= 0.0 || VolumeFlowGpm(mass_flow, density) <= 0.0) return 0;

  double flow = mass_flow;
  if (flow < kGasFlowLowLbPerH) flow = kGasFlowLowLbPerH;
  if (flow > kGasFlowHighLbPerH) flow = kGasFlowHighLbPerH;

  const double slope = (std::log10(kGasVelocityHighFps) - std::log10(kGasVelocityLowFps)) /
                       (std::log10(kGasFlowHighLbPerH) - std::log10(kGasFlowLowLbPerH));
  const double log_velocity = std::log10(kGasVelocityLowFps) +
                              slope * (std::log10(flow) - std::log10(kGasFlowLowLbPerH));
  if (log_velocity > 0.0) velocity = compiler_pow_double(10.0, log_velocity);
  return velocity > 0.0 ? 1 : 0;
}

int CSizeEquip::GetDesignVelocityForSlurry() { return 1; }

int CSizeEquip::GetDesignVelocityForSteam() { return 1; }
