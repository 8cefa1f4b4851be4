// CHxObj: film coefficients worked out from fluid properties (stream data or
// utility estimates), mass velocities, bundle geometry and the sensible and
// condensing correlations; exported for the host, not used by the flow.
#include <algorithm>
#include <cmath>
#include <memory>
#include <cstring>
#include <initializer_list>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_side_text.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "framework/circle_constants.h"
#include "host/genx32.h"
#include "host/kvapi.h"
#include "host/phyx32.h"
#include "host/strmprp.h"
#include "host/uomcv32.h"

using namespace hx_design_text;
using hx_text::kReadInherit;

namespace {

constexpr double kInchesPerFoot = 12.0;
// Gravity in FT/H2, for the condensing bundle.
constexpr double kGravityFtPerH2Mantissa = 4.17118;
constexpr double kGravityFtPerH2Exponent = 8.0;

// Velocity clamps when a tube count fixes the mass velocity (FPS).
constexpr double kLiquidMinFps = 7.0;
constexpr double kLiquidMaxFps = 14.0;
constexpr double kGasMinFps = 30.0;
constexpr double kGasMaxFps = 100.0;

// Shell side: baffle spacing is the shell diameter over this; the shell
// correlation is corrected by 0.8 x (B/D_s)^0.167; a square layout opens
// 1.5 times the cross-flow area; a triangular one has 1.155 times the rows.
constexpr double kBaffleDivisor = 2.5;
constexpr double kBaffleCorrection = 0.8;
constexpr double kBaffleExponent = 0.167;
constexpr double kSquareAreaFactor = 1.5;
constexpr double kTriangularRowFactor = 1.155;
constexpr double kSquareInchesPerSf = 144.0;

// Condensation inside tubes: increments of the condensing flow, and the
// Reynolds numbers above which the turbulent form holds.
constexpr int kCondensingIncrements = 5;
constexpr double kTurbulentLiquidRe = 5000.0;
constexpr double kTurbulentVaporRe = 20000.0;
// Horizontal-bundle condensation: the bundle is split into this many
// (rounded by the host) for the condensate loading and tube length.
constexpr double kBundleSplit = 2.5;
constexpr double kTriangularBundleFactor = 0.951;
constexpr double kSquareBundleFactor = 0.856;

// Argument order is from, to, value, the reverse of hx_side::Convert(value, from, to) used
// elsewhere. The result starts as the input, so if units_adjust leaves it unwritten the value
// comes back unconverted. The host's message text in scratch is dropped.
double Convert(const char* from, const char* to, double value) {
  char scratch[kNameLen] = "";
  double out = value;
  units_adjust(from, to, value, &out, scratch, "", hx_text::kUnitsModeAbsolute);
  return out;
}

// A correlation holds only for positive properties.
bool AllPositive(std::initializer_list<double> values) {
  // The negated test also turns away NaN, which a plain v <= 0 test would let through.
  for (double v : values) {
    if (!(v > 0.0)) return false;
  }
  return true;
}

// Both positive gives the mean; otherwise the larger, so an end read as 0 yields the other end's
// value. For example, 0.4 and 0 give 0.4, 0.4 and 0.6 give 0.5, and two zeros give 0.
double MeanOrLarger(double a, double b) { return a > 0.0 && b > 0.0 ? (a + b) / 2.0 : std::max(a, b); }

// A side fed by a utility entry rather than a stream.
bool IsUtilitySide(const char* inlet) {
  // The utility marker may sit anywhere in the name (a substring test), while the none marker must
  // match the whole name, ignoring case. inlet must not be null.
  return std::strstr(inlet, hx_text::kMarkerUtility) != nullptr ||
         SameTextIgnoringCase(inlet, hx_text::kMarkerNone);
}

// Names shorter than three characters are never gas; otherwise only the first three characters are
// compared with kPhaseGas, ignoring case.
bool StartsWithGas(const char* phase) {
  return phase != nullptr && std::strlen(phase) >= 3 &&
         SameTextIgnoringCase(std::string(phase, 3).c_str(), hx_text::kPhaseGas);
}

// Mixed properties of one stream end (LB/H, PCF, PSI, DEG F, ...).
struct StreamEnd {
  // Every field starts at 0, so an amount the stream does not give stays 0 and MeanOrLarger takes
  // the other end's.
  double total = 0.0, density = 0.0, pressure = 0.0, temperature = 0.0;
  double cp = 0.0, conductivity = 0.0, viscosity = 0.0;
};

}  // namespace

// Stream and utility properties ------------------------------------------------------

namespace {

// Mass-weighted mixture of a liquid and a vapour value.
double Mixture(double total, double vapor, double liquid_value, double vapor_value) {
  // Liquid is the fluid less its vapour. Fluid 100, vapour 25, cp_l 0.5 and cp_v 0.3 give (75 x
  // 0.5 + 25 x 0.3) / 100 = 0.45. total must be nonzero; the caller passes it only when it is
  // positive.
  return ((total - vapor) * liquid_value + vapor * vapor_value) / total;
}

}  // namespace

// Fills mean flow properties for one side from its inlet and exit streams. It returns 0 when a
// name is empty, the inlet's class is unknown or a stream fails to open, and 1 otherwise, even if
// some outputs are left 0.
int CHxObj::ObtainStreamProperties(const char* inlet, const char* exit, double& w, double& cp,
                                   double& mu, double& k, double& rho) {
  if (inlet == nullptr || exit == nullptr || *inlet == '\0' || *exit == '\0') return 0;
  char phase[kNameLen] = "";
  char process[kNameLen] = "";
  // The phase found here only picks the library phase for properties missing further down; process
  // is not used.
  hx_fluid_get_ht_process(inlet, exit, phase, process);
  char class_text[kNameLen] = "";
  int class_id = 0;
  // Both ends are opened in the inlet's class.
  if (!lib_stream_type(inlet, class_text, class_id)) return 0;

  char component[kNameLen] = "";
  StreamEnd ends[2];
  const char* names[2] = {inlet, exit};
  std::unique_ptr<CkvStream> streams[2];
  phase_flows::PhaseFlows flows[2];
  for (int e = 0; e < 2; ++e) {
    streams[e].reset(hx_thermal::OpenStream(names[e], class_id, project));
    if (streams[e] == nullptr) return 0;
    flows[e] = ReadPhaseFlows(streams[e].get(), names[e]);
  }
  // Each end's phases by the shared rule: the mixture is weighted by them.
  SettleStreamEnds(inlet, flows[0], exit, flows[1]);
  for (int e = 0; e < 2; ++e) {
    CkvStream* stream = streams[e].get();
    StreamEnd& end = ends[e];
    double cp_l = 0, k_l = 0, mu_l = 0, cp_v = 0, k_v = 0, mu_v = 0;
    const double vapor = flows[e].vapor;
    const double fluid = flows[e].Fluid();
    // A total given with the stream is kept as it is; otherwise the end's fluid plus solids is
    // used.
    end.total = flows[e].total_given ? flows[e].total : fluid + flows[e].solid;
    // The component comes from the inlet only, and serves the library fallbacks.
    if (e == 0)
      lib_get_value_c_api(stream, kStreamPrimaryFluid, component, sizeof component, kReadInherit);
    ReadStreamAmount(stream, kStreamTotalDensity, kUnitsPcf, &end.density);
    lib_read_value_api(stream, kStreamPressure, kUnitsPsi, &end.pressure);
    lib_read_value_api(stream, kStreamTemperature, hx_text::kUnitsDegF, &end.temperature);
    ReadStreamAmount(stream, hx_text::kStreamLiquidCp, hx_text::kUnitsHeatCapacity, &cp_l);
    ReadStreamAmount(stream, kStreamLiquidConductivity, kUnitsConductivity, &k_l);
    ReadStreamAmount(stream, kStreamLiquidViscosity, kUnitsViscosityLbPerFtHour, &mu_l);
    // Vapour properties are read only where this end has vapour, so a liquid end's vapour terms
    // stay 0 and drop out of the mixture.
    if (vapor != 0.0) {
      ReadStreamAmount(stream, hx_text::kStreamVaporCp, hx_text::kUnitsHeatCapacity, &cp_v);
      ReadStreamAmount(stream, kStreamVaporConductivity, kUnitsConductivity, &k_v);
      ReadStreamAmount(stream, kStreamVaporViscosity, kUnitsViscosityLbPerFtHour, &mu_v);
    }
    // With no fluid, the end's cp, conductivity and viscosity stay 0, so the means below take the
    // other end alone.
    if (fluid > 0.0) {
      end.cp = Mixture(fluid, vapor, cp_l, cp_v);
      end.conductivity = Mixture(fluid, vapor, k_l, k_v);
      end.viscosity = Mixture(fluid, vapor, mu_l, mu_v);
    }
  }

  // This is a plain mean of both ends' temperatures in DEG K, and the pressure is taken by
  // MeanOrLarger in ATM. Both feed the library lookups only.
  const double t_k =
      Convert(hx_text::kUnitsDegF, kUnitsDegK, (ends[0].temperature + ends[1].temperature) / 2.0);
  const double p_atm = Convert(kUnitsPsi, kUnitsAtm,
                               MeanOrLarger(ends[0].pressure, ends[1].pressure));
  // The flow is the inlet's total alone, not a mean of the two ends.
  w = ends[0].total;
  cp = MeanOrLarger(ends[0].cp, ends[1].cp);
  k = MeanOrLarger(ends[0].conductivity, ends[1].conductivity);
  mu = MeanOrLarger(ends[0].viscosity, ends[1].viscosity);
  // Density has no library fallback, so two unread ends leave it 0.
  rho = MeanOrLarger(ends[0].density, ends[1].density);
  const char* library_phase = StartsWithGas(phase) ? hx_text::kPhaseGas : hx_text::kPhaseLiquid;
  // Each property missing at both ends is taken from the library at the mean state, in the phase
  // named by hx_fluid_get_ht_process, and converted to the units used here.
  if (cp <= 0.0)
    cp = Convert(hx_side_text::kUnitsCpLibrary, hx_text::kUnitsHeatCapacity,
                 lib_cp_for_phase(component, t_k, p_atm, library_phase));
  if (k <= 0.0)
    k = Convert(kUnitsLibraryConductivity, kUnitsConductivity,
                lib_cond_for_phase(component, t_k, p_atm, library_phase));
  if (mu <= 0.0)
    mu = Convert(kUnitsLibraryViscosity, kUnitsViscosityLbPerFtHour,
                 lib_vis_for_phase(component, t_k, p_atm, library_phase));
  return 1;
}

// Single-end form: reads one stream's liquid and vapour flows and properties into separate
// outputs. Outputs it does not read keep the caller's values.
int CHxObj::ObtainStreamProperties(const char* name, double& w_l, double& w_v, double& cp_l,
                                   double& cp_v, double& mu_l, double& mu_v, double& k_l,
                                   double& k_v, double& rho_l, double& rho_v,
                                   const phase_flows::PhaseFlows* flows) {
  if (name == nullptr || *name == '\0') return 0;
  char class_text[kNameLen] = "";
  int class_id = 0;
  if (!lib_stream_type(name, class_text, class_id)) return 0;
  std::unique_ptr<CkvStream> stream(hx_thermal::OpenStream(name, class_id, project));
  if (stream == nullptr) return 0;
  // The phase flows the caller settled with the other end, else this end's
  // own by the rule (a total alone is liquid, as before the rule).
  phase_flows::PhaseFlows own;
  // Without settled flows, a lone total is made liquid here, so a stream that gives only a total
  // still gets a flow.
  if (flows == nullptr) {
    own = ReadPhaseFlows(stream.get(), name);
    phase_flows::TakeTotalAsLiquid(own);
    flows = &own;
  }
  w_v = flows->vapor;
  w_l = flows->liquid;
  ReadStreamAmount(stream.get(), kStreamLiquidDensity, kUnitsPcf, &rho_l);
  ReadStreamAmount(stream.get(), hx_text::kStreamLiquidCp, hx_text::kUnitsHeatCapacity, &cp_l);
  ReadStreamAmount(stream.get(), kStreamLiquidConductivity, kUnitsConductivity, &k_l);
  ReadStreamAmount(stream.get(), kStreamLiquidViscosity, kUnitsViscosityLbPerFtHour, &mu_l);
  // Vapour properties, vapour density included, are read only when the end carries vapour.
  if (w_v != 0.0) {
    ReadStreamAmount(stream.get(), hx_text::kStreamVaporCp, hx_text::kUnitsHeatCapacity, &cp_v);
    ReadStreamAmount(stream.get(), kStreamVaporConductivity, kUnitsConductivity, &k_v);
    ReadStreamAmount(stream.get(), kStreamVaporViscosity, kUnitsViscosityLbPerFtHour, &mu_v);
    ReadStreamAmount(stream.get(), kStreamVaporDensity, kUnitsPcf, &rho_v);
  }
  return 1;
}

// Gives one end of the utility side, chosen by which, putting the utility's whole amount into the
// phase the library says that end is in. The other phase's outputs are not written.
int CHxObj::EstUtilStreamProperty(const char* which, double& w_l, double& w_v, double& cp_l,
                                  double& cp_v, double& mu_l, double& mu_v, double& k_l,
                                  double& k_v, double& rho_l, double& rho_v) {
  HX_INFO& r = *record;
  const double t_in = Convert(hx_text::kUnitsDegF, kUnitsDegK, r.util_t_in);
  const double t_out = Convert(hx_text::kUnitsDegF, kUnitsDegK, r.util_t_out);
  const double p = Convert(kUnitsPsi, kUnitsAtm, r.util_p);
  char phase_in[kUtilityTextLen] = "";
  char phase_out[kUtilityTextLen] = "";
  char text[kUtilityTextLen] = "";
  // A utility saturated at its inlet gets its inlet phase assigned and its exit phase from the
  // saturated path. Otherwise the library gives both phases from the two temperatures at the one
  // pressure.
  if (lib_util_is_sat(r.fl2_component, t_in, p)) {
    hx_util_assign_inlet_phase(r.fl2_component, phase_in);
    lib_util_get_sat_out_phase(r.fl2_component, t_in, p, t_out, p, phase_in, phase_out, text);
  } else {
    lib_util_get_in_out_phase(r.fl2_component, t_in, p, t_out, p, phase_in, phase_out, text);
  }
  const bool inlet = SameTextIgnoringCase(which, hx_text::kEndInlet);
  const char* phase = inlet ? phase_in : phase_out;
  const double t = inlet ? t_in : t_out;

  // The amount is worked out from the duty first when it is not yet set, so the flow written below
  // is not 0 from a stale record.
  if (r.util_amount <= 0.0) hx_util_calc_utility_amount(r.hx_model_type);
  const bool liquid = SameTextIgnoringCase(phase, hx_text::kPhaseLiquid);
  char component[kNameLen];
  CopyText(component, sizeof component, r.fl2_component);
  // Properties are looked up under the utility's liquid or gas counterpart name, matching the
  // phase at this end.
  if (liquid) {
    st_prop_obtain_corresponding_liquid(r.fl2_component, component, sizeof component);
  } else {
    st_prop_obtain_corresponding_gas(r.fl2_component, component, sizeof component);
  }
  const double cp = Convert(hx_side_text::kUnitsCpLibrary, hx_text::kUnitsHeatCapacity,
                            lib_cp_for_phase(component, t, p, phase));
  const double mu = Convert(kUnitsLibraryViscosity, kUnitsViscosityLbPerFtHour,
                            lib_vis_for_phase(component, t, p, phase));
  const double k = Convert(kUnitsLibraryConductivity, kUnitsConductivity,
                           lib_cond_for_phase(component, t, p, phase));
  // Density comes from the library in GM/CC and is converted to PCF, the units the stream reads
  // use.
  const double rho = Convert(kUnitsGmPerCc, kUnitsPcf, lib_den_for_phase(component, t, p, phase));
  (liquid ? w_l : w_v) = r.util_amount;
  (liquid ? cp_l : cp_v) = cp;
  (liquid ? mu_l : mu_v) = mu;
  (liquid ? k_l : k_v) = k;
  (liquid ? rho_l : rho_v) = rho;
  return 1;
}

// Fills the inlet and exit splits for a side: a utility from the library estimates, a stream from
// its own reads.
void CHxObj::ReadSidePhaseSplits(bool utility, const char* inlet, const char* exit,
                                 PhaseSplit& in, PhaseSplit& out) {
  if (utility) {
    EstUtilStreamProperty(hx_text::kEndInlet, in.w_l, in.w_v, in.cp_l, in.cp_v, in.mu_l, in.mu_v,
                          in.k_l, in.k_v, in.rho_l, in.rho_v);
    EstUtilStreamProperty(hx_text::kEndExit, out.w_l, out.w_v, out.cp_l, out.cp_v, out.mu_l,
                          out.mu_v, out.k_l, out.k_v, out.rho_l, out.rho_v);
    return;
  }
  // The two ends' phases by the shared rule, an end without one taking the
  // other's.
  char dbs[kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  phase_flows::PhaseFlows flows_in = ReadPhaseFlows(dbs, inlet);
  phase_flows::PhaseFlows flows_out = ReadPhaseFlows(dbs, exit);
  // The phases are settled once here and passed down, so both ends are read with the same phase
  // decision rather than each alone.
  SettleStreamEnds(inlet, flows_in, exit, flows_out);
  ObtainStreamProperties(inlet, in.w_l, in.w_v, in.cp_l, in.cp_v, in.mu_l, in.mu_v, in.k_l, in.k_v,
                         in.rho_l, in.rho_v, &flows_in);
  ObtainStreamProperties(exit, out.w_l, out.w_v, out.cp_l, out.cp_v, out.mu_l, out.mu_v, out.k_l,
                         out.k_v, out.rho_l, out.rho_v, &flows_out);
}

// The stream names are ignored and the utility record is always the source. It returns 0 when the
// inlet has no flow.
int CHxObj::EstSinglePhaseUtilProp(const char* /*inlet*/, const char* /*exit*/, double& w,
                                   double& cp, double& mu, double& k, double& rho) {
  PhaseSplit in;
  PhaseSplit out;
  ReadSidePhaseSplits(true, nullptr, nullptr, in, out);
  const double total = in.w_l + in.w_v;
  if (total <= 0.0) return 0;
  // Both ends are weighted by the inlet's flow.
  auto mixed = [total](const PhaseSplit& s, double PhaseSplit::*liquid,
                       double PhaseSplit::*vapor) {
    // The exit's terms are also divided by the inlet total, so at the exit this is a mass-weighted
    // mean only where both ends carry the same amount.
    return (s.w_l * s.*liquid + s.w_v * s.*vapor) / total;
  };
  w = total;
  cp = MeanOrLarger(mixed(in, &PhaseSplit::cp_l, &PhaseSplit::cp_v),
                    mixed(out, &PhaseSplit::cp_l, &PhaseSplit::cp_v));
  k = MeanOrLarger(mixed(in, &PhaseSplit::k_l, &PhaseSplit::k_v),
                   mixed(out, &PhaseSplit::k_l, &PhaseSplit::k_v));
  mu = MeanOrLarger(mixed(in, &PhaseSplit::mu_l, &PhaseSplit::mu_v),
                    mixed(out, &PhaseSplit::mu_l, &PhaseSplit::mu_v));
  rho = MeanOrLarger(mixed(in, &PhaseSplit::rho_l, &PhaseSplit::rho_v),
                     mixed(out, &PhaseSplit::rho_l, &PhaseSplit::rho_v));
  return 1;
}

// Mass velocity and geometry -----------------------------------------------------------

namespace {

// Only liquid in sensible service counts as liquid. Vapour, or liquid in any other process, takes
// the gas velocity range.
bool IsLiquidSensible(const char* phase, const char* process) {
  return SameTextIgnoringCase(phase, kPhaseLiquidLower) &&
         SameTextIgnoringCase(process, hx_text::kProcessSensible);
}

}  // namespace

// Mass velocity from a design velocity: the helper picks a velocity from flow and density, which
// is turned from FPS to FPH and multiplied by density. The tube area is only checked to be
// positive, and 0 is returned when anything is missing.
double CHxObj::ObtainMassVelocity(const char* phase, const char* process, double w, double rho,
                                  double d) {
  const double flow_area = kQuarterPi * (d / kInchesPerFoot) * (d / kInchesPerFoot);
  double velocity = 0.0;
  if (IsLiquidSensible(phase, process)) {
    GetDesignVelocityForLiquid(w, rho, velocity);
  } else {
    GetDesignVelocityForGas(w, rho, velocity);
  }
  double g = 0.0;
  if (velocity > 0.0 && flow_area > 0.0) g = Convert(kUnitsFps, kUnitsFph, velocity) * rho;
  return g > 0.0 ? g : 0.0;
}

double CHxObj::GetMassVelocity(const char* phase, const char* process, double w, double rho,
                               double d, double n_tubes) {
  // With a tube count, the per-tube flow over one tube's area gives G0 and a velocity, which is
  // then forced into the liquid or gas range. A liquid at 3 FPS is lifted to 7, and a gas at 150
  // FPS is cut to 100. The result is the clamped velocity times density.
  if (n_tubes > 0.0) {
    const double flow_area = kQuarterPi * (d / kInchesPerFoot) * (d / kInchesPerFoot);
    const double per_tube = w / n_tubes;
    const double g0 = per_tube > 0.0 && flow_area > 0.0 ? per_tube / flow_area : 0.0;
    // An unknown density leaves the velocity 0, which the clamp still lifts to the minimum. The
    // density test below then returns G0 instead.
    double velocity = g0 > 0.0 && rho > 0.0 ? Convert(kUnitsFph, kUnitsFps, g0 / rho) : 0.0;
    if (IsLiquidSensible(phase, process)) {
      velocity = std::clamp(velocity, kLiquidMinFps, kLiquidMaxFps);
    } else {
      velocity = std::clamp(velocity, kGasMinFps, kGasMaxFps);
    }
    const double g = rho > 0.0 ? Convert(kUnitsFps, kUnitsFph, velocity) * rho : g0;
    if (g > 0.0) return g;
  }
  // No tube count, or no positive result, falls back to the design velocity.
  return ObtainMassVelocity(phase, process, w, rho, d);
}

double CHxObj::GetNumberOfVerticalTubeRows(double shell_dia, double pitch, const char* layout) {
  // Shell diameter over pitch: 25 IN over 1.25 IN gives 20 rows, or 23.1 for a triangular layout.
  const double rows = shell_dia / pitch;
  return SameTextIgnoringCase(layout, hx_text::kTubeLayoutTriangular) ? rows * kTriangularRowFactor
                                                                      : rows;
}

double CHxObj::CalculateShellFlowArea(double shell_dia, double pitch, double baffle, double d_o,
                                      const char* layout) {
  // The baffle spacing is multiplied by 1.5 for any layout other than triangular.
  const double spacing = SameTextIgnoringCase(layout, hx_text::kTubeLayoutTriangular)
                             ? baffle
                             : kSquareAreaFactor * baffle;
  // The result is shell diameter times spacing times the gap between tubes per pitch, from square
  // inches to square feet. D_s 25, B 10, pitch 1.25 and d_o 1 give 25 x 10 x 0.25 / 180 = 0.347 SF
  // for a triangular layout, or 0.521 for a square one.
  return shell_dia * spacing * (pitch - d_o) / (pitch * kSquareInchesPerSf);
}

// Correlations ------------------------------------------------------------------------

// Sensible heat inside tubes (Dittus-Boelter form):
// h = 0.023 k^0.67 D^-0.2 mu^-0.466 cp^0.33 G^0.8, D in FEET.
double CHxObj::CalcSensibleTubeSidehtc(double k, double d, double mu, double cp, double g) {
  // Any missing property gives 0, which callers treat as no coefficient.
  if (!AllPositive({k, d, mu, cp, g})) return 0.0;
  // Only d is converted from INCHES to FEET here; the other inputs must already be in the stream
  // units.
  return 0.023 * std::pow(k, 0.67) * std::pow(d / kInchesPerFoot, -0.2) * std::pow(mu, -0.466) *
         std::pow(cp, 0.33) * std::pow(g, 0.8);
}

// Sensible heat across an ideal tube bank:
// h = 0.273 k^0.67 d_o^-0.365 mu^-0.305 cp^0.33 G^0.635, d_o in FEET.
double CHxObj::CalcSensibleShellSidehtc(double k, double d_o, double mu, double cp, double g) {
  if (!AllPositive({k, d_o, mu, cp, g})) return 0.0;
  return 0.273 * std::pow(k, 0.67) * std::pow(d_o / kInchesPerFoot, -0.365) *
         std::pow(mu, -0.305) * std::pow(cp, 0.33) * std::pow(g, 0.635);
}

// Condensation inside horizontal tubes (Akers-Deans-Crosser equivalent mass
// velocity): the turbulent form above Re_l 5000 and Re_v 20000.
double CHxObj::CalcCondensingHorTubeSidehtc(double k_l, double d, double mu_l, double cp_l,
                                            double rho_l, double rho_v, double g_e, double g_v,
                                            double g_l) {
  // g_v and g_l are not checked here; zero values fail the Reynolds tests and give the laminar
  // form.
  if (!AllPositive({k_l, d, mu_l, cp_l, rho_l, rho_v, g_e})) return 0.0;
  const double dd = d / kInchesPerFoot;
  const double re_l = dd * g_l / mu_l;
  const double re_v = dd * g_v * std::sqrt(rho_l / rho_v) / mu_l;
  const double prandtl = std::pow(cp_l * mu_l / k_l, 0.33);
  const double re_e = dd * g_e / mu_l;
  // Both numbers must pass their thresholds for the 0.8-power form. Otherwise the 0.33-power form
  // with 5.03 applies, including when only one of them passes.
  if (re_l > kTurbulentLiquidRe && re_v > kTurbulentVaporRe)
    return 0.0265 * (k_l / dd) * prandtl * std::pow(re_e, 0.8);
  return 5.03 * (k_l / dd) * prandtl * std::pow(re_e, 0.33);
}

// Condensation on a horizontal tube bundle (Nusselt, with the rows' effect
// (1/N)^0.167); W' LB/H per tube length L' INCHES.
double CHxObj::CalcCondensingHorShellSidehtc(double /*k_l*/, double mu_l, double rho_l,
                                             double w_per_row, double k_factor, double rows,
                                             double length, const char* layout) {
  // The conductivity argument is not used; k_factor is the only scale in the coefficient besides
  // densities, gravity, viscosity, length and rows.
  if (!AllPositive({mu_l, rho_l, w_per_row, k_factor, rows, length})) return 0.0;
  const double factor = SameTextIgnoringCase(layout, hx_text::kTubeLayoutTriangular)
                            ? kTriangularBundleFactor
                            : kSquareBundleFactor;
  // Gives 4.17118 x 10^8 FT/H2.
  const double gravity =
      kGravityFtPerH2Mantissa * compiler_pow_double(10.0, kGravityFtPerH2Exponent);
  // The rows' effect lowers the coefficient: 20 rows give (1/20)^0.167 = 0.606.
  return factor *
         std::pow(rho_l * rho_l * gravity * k_factor * (length / kInchesPerFoot) /
                      (mu_l * w_per_row),
                  0.33) *
         std::pow(1.0 / rows, 0.167);
}

int CHxObj::CalculateTubehtcForIncrement(double n_tubes, int n, int c, double w_v_in,
                                         double w_l_out, double rho_v, double rho_l, double k_l,
                                         double d, double mu_l, double cp_l, double& h) {
  // Returns 0 without touching h when there are no increments or the increment is past the last.
  if (n == 0 || n < c) return 0;
  // The middle of increment c of n.
  const double w_l = w_l_out * (2.0 * c - 1.0) / (2.0 * n);
  const double w_v = w_v_in - w_l;
  double g_l = 0.0;
  double g_v = 0.0;
  // Without a tube count each phase gets its design mass velocity; with one, it gets the per-tube
  // value clamped into range.
  if (n_tubes <= 0.0) {
    g_l = ObtainMassVelocity(hx_text::kPhaseLiquid, kProcessSensibleAc, w_l, rho_l, d);
    g_v = ObtainMassVelocity(kPhaseVapor, kProcessSensibleAc, w_v, rho_v, d);
  } else {
    g_l = GetMassVelocity(hx_text::kPhaseLiquid, kProcessSensibleAc, w_l, rho_l, d, n_tubes);
    g_v = GetMassVelocity(kPhaseVapor, kProcessSensibleAc, w_v, rho_v, d, n_tubes);
  }
  // Equivalent mass velocity is G_l + G_v (rho_l / rho_v)^0.5. No vapour density gives 0, and so
  // no coefficient.
  const double g_e = rho_v > 0.0 ? g_l + g_v * std::sqrt(rho_l / rho_v) : 0.0;
  if (!(g_e > 0.0)) return 0;
  h = CalcCondensingHorTubeSidehtc(k_l, d, mu_l, cp_l, rho_l, rho_v, g_e, g_v, g_l);
  return 1;
}

// Side coefficients ---------------------------------------------------------------------

int CHxObj::CalculateTubeFilmhtc(double& h, double n_tubes) {
  // Writes h for the tube side's process and returns 1 only when h ends positive. A process it
  // does not name leaves h as the caller passed it.
  HX_INFO& r = *record;
  const bool utility = IsUtilitySide(r.tube_in_stream);
  // Inside diameter from outside diameter and wall: 1.0 IN with a 0.065 IN wall gives 0.87 IN.
  const double d_i = r.tube_od - 2.0 * r.tube_thickness;
  if (SameTextIgnoringCase(r.tube_ht_process, hx_text::kProcessSensible)) {
    double w = 0, cp = 0, mu = 0, k = 0, rho = 0;
    if (utility) {
      EstSinglePhaseUtilProp(r.tube_in_stream, r.tube_out_stream, w, cp, mu, k, rho);
    } else {
      ObtainStreamProperties(r.tube_in_stream, r.tube_out_stream, w, cp, mu, k, rho);
    }
    const double g = GetMassVelocity(r.tube_phase, r.tube_ht_process, w, rho, d_i, n_tubes);
    if (g <= 0.0) return 0;
    h = CalcSensibleTubeSidehtc(k, d_i, mu, cp, g);
  } else if (SameTextIgnoringCase(r.tube_ht_process, hx_text::kProcessCondensation)) {
    PhaseSplit in;
    PhaseSplit out;
    ReadSidePhaseSplits(utility, r.tube_in_stream, r.tube_out_stream, in, out);
    // Condensing needs an all-vapour inlet; liquid at the inlet gives no coefficient.
    if (in.w_l > 0.0) return 0;
    double h1 = 0.0;
    double h3 = 0.0;
    // Coefficients are taken at 10% and 50% of the condensate, using inlet vapour density and exit
    // liquid properties. Their mean stands, or the one that was worked out if the other stayed 0.
    CalculateTubehtcForIncrement(n_tubes, kCondensingIncrements, 1, in.w_v, out.w_l, in.rho_v,
                                 out.rho_l, out.k_l, d_i, out.mu_l, out.cp_l, h1);
    CalculateTubehtcForIncrement(n_tubes, kCondensingIncrements, 3, in.w_v, out.w_l, in.rho_v,
                                 out.rho_l, out.k_l, d_i, out.mu_l, out.cp_l, h3);
    h = MeanOrLarger(h1, h3);
  } else if (SameTextIgnoringCase(r.tube_ht_process, hx_text::kProcessVaporization)) {
    // Vaporization has no correlation here.
    return 0;
  }
  return h > 0.0 ? 1 : 0;
}

// Returns 1 for every path that reaches the end, even when h is 0 or unchanged. Only a missing
// mass velocity, liquid at the inlet, or no condensate per row give 0.
int CHxObj::CalculateShellhtc(double& h, double shell_dia, double k_factor) {
  HX_INFO& r = *record;
  const bool utility = IsUtilitySide(r.shell_in_stream);
  // Baffle spacing is always D_s / 2.5, so the correction below is 0.8 x 0.4^0.167, about 0.687.
  const double baffle = shell_dia / kBaffleDivisor;
  if (SameTextIgnoringCase(r.shell_ht_process, hx_text::kProcessSensible)) {
    const double flow_area =
        CalculateShellFlowArea(shell_dia, r.tube_pitch, baffle, r.tube_od, r.tube_pitch_symbol);
    double w = 0, cp = 0, mu = 0, k = 0, rho = 0;
    if (utility) {
      EstSinglePhaseUtilProp(r.shell_in_stream, r.shell_out_stream, w, cp, mu, k, rho);
    } else {
      ObtainStreamProperties(r.shell_in_stream, r.shell_out_stream, w, cp, mu, k, rho);
    }
    // Shell mass velocity is the whole flow over the cross-flow area, with no velocity clamp.
    const double g = flow_area > 0.0 ? w / flow_area : 0.0;
    if (!(g > 0.0)) return 0;
    h = CalcSensibleShellSidehtc(k, r.tube_od, mu, cp, g) * kBaffleCorrection *
        std::pow(baffle / shell_dia, kBaffleExponent);
  } else if (SameTextIgnoringCase(r.shell_ht_process, hx_text::kProcessCondensation)) {
    const double rows = GetNumberOfVerticalTubeRows(shell_dia, r.tube_pitch, r.tube_pitch_symbol);
    PhaseSplit in;
    PhaseSplit out;
    ReadSidePhaseSplits(utility, r.shell_in_stream, r.shell_out_stream, in, out);
    if (in.w_l > 0.0) return 0;
    // The host's rounding of 2.5 sets how many parts the condensate and tube length are divided
    // into.
    const double split = compiler_round(kBundleSplit, 0);
    double w_per_row = 0.0;
    double length = 0.0;
    if (split > 0.0) {
      w_per_row = out.w_l / split;
      length = r.tube_length / split;
    }
    if (w_per_row <= 0.0) return 0;
    // The inlet's liquid conductivity is passed but is not used by the correlation.
    h = CalcCondensingHorShellSidehtc(in.k_l, out.mu_l, out.rho_l, w_per_row, k_factor, rows,
                                      length, r.tube_pitch_symbol);
  }
  return 1;
}

// Overall coefficient -------------------------------------------------------------------

int CHxObj::hxst1_calculate_u_coeff_based_on_fluid_properties() {
  // Fills any missing film coefficients, then works out U from the resistances in series. It
  // returns 1 in all cases.
  HX_INFO& r = *record;
  // A shell coefficient already in the record is kept; only a missing one is looked up.
  if (r.shell_htc <= 0.0) LookUpSideFilmAndFouling(true);
  if (r.tube_htc <= 0.0) {
    // The tube coefficient is worked out with no tube count, so from design velocities. A failed
    // or zero result is taken from the database, and tube fouling is refreshed only in this
    // branch.
    if (!CalculateTubeFilmhtc(r.tube_htc, 0.0) || r.tube_htc <= 0.0)
      r.tube_htc = SideFilmFromDatabase(false);
    r.tube_fouling = hxst1_get_fouling_htc(r.tube_phase, r.tube_fluid, r.tube_ht_process,
                                           r.tube_t_in, r.tube_t_out, r.tube_p);
  }
  hxst1_get_quick_lining_h(&r.lining_h);
  // The record keeps the film coefficient; only the sum refers it to the
  // outside surface, so a second call gives the same U.
  double h_tube = r.tube_htc;
  // Referred to the outside surface: a 1.0 IN OD with a 0.065 IN wall scales h by 0.87.
  if (h_tube > 0.0 && r.tube_od > 0.0)
    h_tube = h_tube * (r.tube_od - 2.0 * r.tube_thickness) / r.tube_od;
  // Fouling enters as the resistance it is stored as. Film and lining coefficients are added only
  // when positive, so a missing one adds nothing rather than dividing by zero.
  double sum = r.shell_fouling + r.tube_fouling;
  for (double h : {r.shell_htc, h_tube, r.lining_h}) {
    if (h > 0.0) sum += 1.0 / h;
  }
  // A zero total resistance gives a U of 0.
  r.u_coeff = sum > 0.0 ? 1.0 / sum : 0.0;
  return 1;
}
