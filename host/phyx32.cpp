// The host property correlations (phyx32.h) over the stand-in's component
// data (standin/properties.h).
#include "host/phyx32.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "host/genx32.h"
#include "host/standin/properties.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

namespace {

// Slots and units ---------------------------------------------------------------
constexpr const char* kMwSlot = "MOLECULAR WEIGHT";
constexpr const char* kNormalBoilingSlot = "NORMAL BOILING POINT";
constexpr const char* kLatentHeatSlot = "LATENT HEAT";
constexpr const char* kCriticalTemperatureSlot = "CRITICAL TEMPERATURE";
struct PhaseSlots {
  const char* liquid;
  const char* vapor;
};
constexpr PhaseSlots kHeatCapacitySlots = {"HEAT CAPACITY LIQUID", "HEAT CAPACITY VAPOR"};
constexpr PhaseSlots kDensitySlots = {"DENSITY LIQUID", "DENSITY VAPOR"};
constexpr PhaseSlots kViscositySlots = {"VISCOSITY LIQUID", "VISCOSITY VAPOR"};
constexpr PhaseSlots kConductivitySlots = {"THERMAL CONDUCTIVITY LIQUID",
                                           "THERMAL CONDUCTIVITY VAPOR"};
constexpr PhaseSlots kCompressibilitySlots = {"COMPRESSIBILITY LIQUID", "COMPRESSIBILITY VAPOR"};
constexpr const char* kHeatCapacityRatioSlot = "HEAT CAPACITY RATIO VAPOR";
constexpr const char* kTemperatureUnits = "DEG K";
constexpr const char* kLatentHeatUnits = "BTU/LB";
constexpr const char* kLatentHeatSiUnits = "KJ/KG";
constexpr const char* kHeatCapacityUnits = "CAL/G/DEG K";
constexpr const char* kDensityUnits = "GM/CC";
constexpr const char* kViscosityUnits = "POISE";
constexpr const char* kConductivityUnits = "CAL/CM/S/DEG K";
constexpr const char* kPressureUnits = "ATM";
constexpr const char* kAntoinePressureUnits = "MMHG";

constexpr const char* kGasPhase = "Gas";
constexpr const char* kLiquidPhase = "Liquid";
constexpr std::size_t kPhasePrefixLen = 3;
constexpr const char* kWaterComponent = "Water";

// Gas constant, CC ATM/(GMOL DEG K), for the ideal-gas density in GM/CC.
constexpr double kGasConstantCcAtm = 82.0574;
// Gas constant, KJ/(KMOL DEG K), for the Clausius-Clapeyron relation.
constexpr double kGasConstantKj = 8.31446;
// Watson's exponent for latent heat against temperature.
constexpr double kWatsonExponent = 0.38;

// Antoine constants of water, log10(P MMHG) = A - B / (C + T DEG C).
struct AntoineSet {
  double a, b, c;
};
constexpr AntoineSet kWaterAntoineLow = {8.07131, 1730.63, 233.426};   // 1-100 DEG C
constexpr AntoineSet kWaterAntoineHigh = {8.14019, 1810.94, 244.485};  // 99-374 DEG C
// Boiling temperature up to which the low set holds.
constexpr double kAntoineSplitCelsius = 100.0;
constexpr double kCelsiusZeroKelvin = 273.15;

bool IsGas(const char* phase) {
  return phase != nullptr &&
         standin::SameName(std::string_view(phase).substr(0, kPhasePrefixLen), kGasPhase);
}

double Number(const char* component, const char* slot, const char* units) {
  if (component == nullptr) return 0.0;
  return standin::ComponentNumber({}, component, slot, units).value_or(0.0);
}

double ByPhase(const char* component, const PhaseSlots& slots, const char* phase,
               const char* units) {
  return Number(component, IsGas(phase) ? slots.vapor : slots.liquid, units);
}

// A datum no fluid has (a heat capacity, a compressibility or a ratio of 0
// or less) is none: the built-in value stands where there is one, else 0.
double PositiveDatum(const char* component, const char* slot, const char* units) {
  const double stored = Number(component, slot, units);
  if (stored > 0.0 || component == nullptr) return stored;
  return standin::BuiltinComponentNumber(component, slot, units).value_or(0.0);
}

// Water's boiling temperature at `p_atm`, DEG K (0 when the pressure is not
// positive).
double WaterBoilingK(double p_atm) {
  double p_mmhg = 0.0;
  if (p_atm <= 0.0 || !standin::ConvertUnits(kPressureUnits, kAntoinePressureUnits, p_atm,
                                             &p_mmhg, false))
    return 0.0;
  auto celsius = [p_mmhg](const AntoineSet& set) {
    return set.b / (set.a - std::log10(p_mmhg)) - set.c;
  };
  // Each set holds on its own side of 100 DEG C; the low set decides.
  const double low = celsius(kWaterAntoineLow);
  return (low <= kAntoineSplitCelsius ? low : celsius(kWaterAntoineHigh)) + kCelsiusZeroKelvin;
}

// Boiling temperature of a component at `p_atm`, DEG K, or 0.
double BoilingK(const char* component, double p_atm) {
  if (component == nullptr) return 0.0;
  if (standin::IsWaterFamily(component)) return WaterBoilingK(p_atm);
  const double normal = Number(component, kNormalBoilingSlot, kTemperatureUnits);
  if (normal <= 0.0) return 0.0;
  const double latent = Number(component, kLatentHeatSlot, kLatentHeatSiUnits);
  const double mw = Number(component, kMwSlot, "");
  if (latent <= 0.0 || mw <= 0.0 || p_atm <= 0.0) return normal;
  const double inverse = 1.0 / normal - kGasConstantKj * std::log(p_atm) / (latent * mw);
  return inverse > 0.0 ? 1.0 / inverse : 0.0;
}

void CopyText(const char* text, char* out) {
  if (out != nullptr) standin::CopyCut(text, out, kUtilityTextLen);
}

const char* PropertyComponent(const char* fluid) {
  return standin::IsWaterFamily(fluid) ? kWaterComponent : fluid;
}

}  // namespace

// Component data ------------------------------------------------------------------

double lib_mw(const char* component) { return Number(component, kMwSlot, ""); }

double lib_cond_for_phase(const char* component, double /*t_k*/, double /*p_atm*/,
                          const char* phase) {
  return ByPhase(component, kConductivitySlots, phase, kConductivityUnits);
}

double lib_vis_for_phase(const char* component, double /*t_k*/, double /*p_atm*/,
                         const char* phase) {
  return ByPhase(component, kViscositySlots, phase, kViscosityUnits);
}

double lib_lat(const char* component, double t_k, double /*p_atm*/) {
  const double latent = Number(component, kLatentHeatSlot, kLatentHeatUnits);
  const double normal = Number(component, kNormalBoilingSlot, kTemperatureUnits);
  const double critical = Number(component, kCriticalTemperatureSlot, kTemperatureUnits);
  if (latent <= 0.0 || critical <= normal || t_k <= 0.0) return latent;
  if (t_k >= critical) return 0.0;
  return latent * std::pow((critical - t_k) / (critical - normal), kWatsonExponent);
}

int lib_phas(const char* component, double /*t_k*/, double p_atm, double* t_boil_k,
             double* number_out, char* text_out, std::size_t text_size) {
  const double boiling = BoilingK(component, p_atm);
  if (t_boil_k != nullptr) *t_boil_k = boiling;
  if (number_out != nullptr) *number_out = boiling > 0.0 ? p_atm : 0.0;
  if (text_out != nullptr && text_size > 0)
    standin::CopyCut(boiling > 0.0 ? component : "", text_out, text_size);
  return boiling > 0.0 ? 1 : 0;
}

// Utility phases --------------------------------------------------------------------

int lib_util_is_sat(const char* fluid, double t_k, double p_atm) {
  const double boiling = BoilingK(PropertyComponent(fluid), p_atm);
  return boiling > 0.0 && std::fabs(t_k - boiling) <= kSaturationToleranceK ? 1 : 0;
}

int lib_util_get_sat_out_phase(const char* fluid, double /*t_in_k*/, double p_in_atm,
                               double /*t_out_k*/, double /*p_out_atm*/, const char* phase_in,
                               char* phase_out, char* component_out) {
  if (BoilingK(PropertyComponent(fluid), p_in_atm) <= 0.0) return 0;
  CopyText(IsGas(phase_in) ? kLiquidPhase : kGasPhase, phase_out);
  CopyText(PropertyComponent(fluid), component_out);
  return 1;
}

int lib_util_get_in_out_phase(const char* fluid, double t_in_k, double p_in_atm,
                              double t_out_k, double p_out_atm, char* phase_in, char* phase_out,
                              char* component_out) {
  const char* component = PropertyComponent(fluid);
  const double boiling_in = BoilingK(component, p_in_atm);
  const double boiling_out = BoilingK(component, p_out_atm);
  if (boiling_in <= 0.0 || boiling_out <= 0.0) return 0;
  CopyText(t_in_k > boiling_in ? kGasPhase : kLiquidPhase, phase_in);
  CopyText(t_out_k > boiling_out ? kGasPhase : kLiquidPhase, phase_out);
  CopyText(component, component_out);
  return 1;
}

// Heat capacity and density ---------------------------------------------------------

double lib_cp_for_phase(const char* component, double /*t_k*/, double /*p_atm*/,
                        const char* phase) {
  return PositiveDatum(component, IsGas(phase) ? kHeatCapacitySlots.vapor : kHeatCapacitySlots.liquid,
                       kHeatCapacityUnits);
}

double lib_den_for_phase(const char* component, double t_k, double p_atm, const char* phase) {
  const double stored = ByPhase(component, kDensitySlots, phase, kDensityUnits);
  if (stored > 0.0 || !IsGas(phase)) return stored;
  return lib_ideal_gas_density(lib_mw(component), t_k, p_atm);
}

double lib_ideal_gas_density(double mw, double t_k, double p_atm) {
  if (mw <= 0.0 || t_k <= 0.0 || p_atm <= 0.0) return 0.0;
  return p_atm * mw / (kGasConstantCcAtm * t_k);
}

// Compressibility and heat capacity ratio ---------------------------------------------

double lib_z_for_phase(const char* component, double /*t_k*/, double /*p_atm*/,
                       const char* phase) {
  return PositiveDatum(
      component, IsGas(phase) ? kCompressibilitySlots.vapor : kCompressibilitySlots.liquid, "");
}

double lib_sp_heat_ratio(const char* component, double /*t_k*/, double /*p_atm*/) {
  return PositiveDatum(component, kHeatCapacityRatioSlot, "");
}

int lib_math_init() { return 1; }

namespace {
// Relative gap under which two end differences count as one.
constexpr double kEqualEndsTolerance = 1e-6;
}  // namespace

double lib_log_mean_difference(double a, double b) {
  if (!(a > 0.0 && b > 0.0)) return 0.0;
  // Past the tolerance the quotient loses at most ten digits of sixteen.
  if (std::fabs(a - b) <= kEqualEndsTolerance * std::fmax(a, b)) return (a + b) / 2.0;
  return (a - b) / std::log(a / b);
}
