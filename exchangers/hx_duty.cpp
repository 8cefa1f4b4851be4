// CHxObj duty from streams: from the two ends of one stream (sensible heat of
// liquid, vapour and solids plus latent heat), or from the sides' flows.
#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <memory>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_side_support.h"
#include "exchangers/hx_side_text.h"
#include "exchangers/hx_thermal_support.h"
#include "host/genx32.h"
#include "host/phyx32.h"
#include "framework/host_lists.h"
#include "framework/message_text.h"

namespace t = hx_side_text;

namespace {

// The mean of two values when both are positive, else the larger.
double MeanOfPositive(double a, double b) {
  if (a > 0.0 && b > 0.0) return (a + b) / 2.0;
  return a > b ? a : b;
}

struct StreamHandle {
  void operator()(CkvStream* stream) const { delete stream; }
};

}  // namespace

// Duty from one stream's two ends ----------------------------------------------------------

double CHxObj::CalculateDutyBasedOnStream(const char* inlet, const char* exit) {
  if (inlet == nullptr || exit == nullptr || *inlet == '\0' || *exit == '\0') return 0.0;
  char class_text[kNameLen] = {};
  int class_id = 0;
  if (!lib_stream_type(inlet, class_text, class_id)) return 0.0;

  char component[kNameLen] = {};
  DutyStreamEnd ends[2] = {};
  const char* names[2] = {inlet, exit};
  std::unique_ptr<CkvStream, StreamHandle> streams[2];
  phase_flows::PhaseFlows flows[2];
  for (int i = 0; i < 2; ++i) {
    // The exit is opened in the inlet's class: its own class is not probed.
    streams[i].reset(new (0) CkvStream(names[i], class_id, project, 0));
    if (streams[i] == nullptr || !streams[i]->IsValid()) return 0.0;
    flows[i] = ReadPhaseFlows(streams[i].get(), names[i]);
  }
  // An end whose flows tell no phase takes the other end's; when neither
  // tells one, each end's total less its solids is taken as liquid.
  SettleStreamEnds(inlet, flows[0], exit, flows[1]);
  for (int i = 0; i < 2; ++i) {
    CkvStream* stream = streams[i].get();
    DutyStreamEnd& end = ends[i];
    if (i == 0)
      lib_get_value_c_api(stream, t::kStreamPrimaryFluid, component, sizeof component,
                          hx_text::kReadInherit);
    end.vapor = flows[i].vapor;
    end.liquid = flows[i].liquid;
    end.solid = flows[i].solid;
    // States: absent or refused leave the end's 0 (a missing temperature was
    // named with the stream data, before any duty is worked out).
    lib_read_value_api(stream, t::kStreamPressure, hx_text::kUnitsPsi, &end.p);
    lib_read_value_api(stream, hx_text::kStreamTemperature, hx_text::kUnitsDegF, &end.t);
    ReadStreamAmount(stream, hx_text::kStreamLiquidCp, hx_text::kUnitsHeatCapacity,
                     &end.cp_liquid);
    if (end.vapor != 0.0)
      ReadStreamAmount(stream, hx_text::kStreamVaporCp, hx_text::kUnitsHeatCapacity,
                       &end.cp_vapor);
    if (end.solid != 0.0)
      ReadStreamAmount(stream, t::kSlotSolidCp, hx_text::kUnitsHeatCapacity, &end.cp_solid);
    if (end.cp_solid <= 0.0) end.cp_solid = end.cp_liquid;
  }
  return CalculateDutyBasedOnStream2(component, ends[0], ends[1]);
}

double CHxObj::CalculateDutyBasedOnStream2(const char* component, DutyStreamEnd inlet,
                                           DutyStreamEnd exit) {
  char text[t::kMessageLen];
  bool inlet_hot = inlet.t > exit.t;
  if (inlet.t == exit.t) {
    if (inlet.liquid != exit.liquid || inlet.vapor != exit.vapor) {
      inlet_hot = true;
    } else {
      // Each line is formed on its own, so that no number can overrun the text.
      std::string message = t::kMsgDutyUndetermined;
      std::snprintf(text, sizeof text, t::kMsgDutyTemperatures, inlet.t, exit.t);
      message += text;
      std::snprintf(text, sizeof text, t::kMsgDutyLiquidFlows, inlet.liquid, exit.liquid);
      message += text;
      std::snprintf(text, sizeof text, t::kMsgDutyVaporFlows, inlet.vapor, exit.vapor);
      message += text;
      if (!quiet) m_printf("%s", message.c_str());
      errors.AddTextList(message.c_str(), '\n');
      calculations.AddTextList(message.c_str(), '\n');
      return 0.0;
    }
  }
  const DutyStreamEnd& hot = inlet_hot ? inlet : exit;
  const DutyStreamEnd& cold = inlet_hot ? exit : inlet;
  const double th = hot.t;
  const double tc = cold.t;

  double q_solids = 0.0;
  if (hot.solid > 0.0 || cold.solid > 0.0)
    q_solids = (hot.solid + cold.solid) / 2.0 * MeanOfPositive(hot.cp_solid, cold.cp_solid) *
               (th - tc);

  const double p_psi = MeanOfPositive(hot.p, cold.p);
  const double p_atm = hx_side::Convert(p_psi, hx_text::kUnitsPsi, t::kUnitsAtm);
  const double t_mean_k = hx_side::Convert((th + tc) / 2.0, hx_text::kUnitsDegF, t::kUnitsDegK);
  double cp_l = MeanOfPositive(hot.cp_liquid, cold.cp_liquid);
  if (cp_l <= 0.0) cp_l = hx_side::LibraryCp(component, t_mean_k, p_atm, hx_text::kPhaseLiquid);
  double cp_v = MeanOfPositive(hot.cp_vapor, cold.cp_vapor);
  if (cp_v <= 0.0) cp_v = hx_side::LibraryCp(component, t_mean_k, p_atm, hx_text::kPhaseGas);

  double lc = cold.liquid, vc = cold.vapor, lh = hot.liquid, vh = hot.vapor;
  bool has_tb = false;
  double tb = t::kNoBoilingPointDegF;
  double tu = 0.0;
  const char* case_text = nullptr;
  auto estimate_tb = [&] {
    has_tb = true;
    tb = CalculateDutyBasedOnStream_EstimateTb(component, p_psi, tc, th);
  };
  if (lc > 0.0 && vc <= 0.0 && lh > 0.0 && vh <= 0.0) {
    case_text = t::kCalcLiquidLiquid;
    lh = lc = (lc + lh) / 2.0;
    vh = vc = 0.0;
    tu = th;
  } else if (vc > 0.0 && lc <= 0.0 && vh > 0.0 && lh <= 0.0) {
    case_text = t::kCalcVaporVapor;
    vh = vc = (vc + vh) / 2.0;
    lh = lc = 0.0;
    tu = tc;
  } else if (lc > 0.0 && vc <= 0.0 && vh > 0.0 && lh <= 0.0) {
    case_text = t::kCalcLiquidVapor;
    vh = lc = (lc + vh) / 2.0;
    lh = vc = 0.0;
    estimate_tb();
    tu = tb;
  } else if (lc > 0.0 && vc > 0.0 && vh > 0.0 && lh > 0.0) {
    case_text = t::kCalcTwoPhaseTwoPhase;
    if (!(lc == lh && vc == vh)) {
      if (tc == th) {
        has_tb = true;
        tb = tc;
      } else {
        estimate_tb();
      }
    }
    tu = has_tb ? tb : tc;
  } else if (lc > 0.0 && vc <= 0.0 && vh > 0.0 && lh > 0.0) {
    case_text = t::kCalcLiquidTwoPhase;
    vc = 0.0;
    estimate_tb();
    tu = tb;
  } else if (lc > 0.0 && vc > 0.0 && vh > 0.0 && lh <= 0.0) {
    case_text = t::kCalcTwoPhaseVapor;
    lh = 0.0;
    estimate_tb();
    tu = tb;
  } else {
    return 0.0;
  }
  calculations.AddTextList(case_text, '\n');

  const double q_sensible = lh * cp_l * (th - tc) + (lc - lh) * cp_l * (tu - tc) +
                            (vh - vc) * cp_v * (th - tu) + vc * cp_v * (th - tc);
  double q_latent = 0.0;
  double latent = 0.0;
  double vaporized = 0.0;
  if (has_tb) {
    const double tb_k = hx_side::Convert(tb, hx_text::kUnitsDegF, t::kUnitsDegK);
    latent = lib_lat(component, tb_k, p_atm);
    vaporized = vh - vc;
    if (vaporized >= 0.0) {
      q_latent = vaporized * latent;
      std::snprintf(text, sizeof text, t::kCalcLatent, vaporized, latent);
      calculations.AddTextList(text, '\n');
    }
    q_latent = std::fabs(q_latent);
  }
  const double total = q_solids + q_sensible + q_latent;
  // The heat left out is named where this duty is used; one of 0 is no duty
  // (the caller works one out from the sides' flows, which names its own).
  if (total != 0.0) {
    WarnDutyPhaseCpMissing(cp_l, lh > 0.0 || lc > lh, t::kPhaseNameLiquid,
                           hx_text::kStreamLiquidCp);
    WarnDutyPhaseCpMissing(cp_v, vc > 0.0 || vh > vc, t::kPhaseNameVapor,
                           hx_text::kStreamVaporCp);
    if (has_tb && vaporized != 0.0) WarnDutyLatentMissing(component, latent);
  }
  FormatMessage(text, sizeof text, t::kCalcDutyTotals, q_sensible, q_solids, q_latent, total);
  calculations.AddTextList(text, '\n');
  return total;
}

double CHxObj::CalculateDutyBasedOnStream_EstimateTb(const char* component, double p_psi,
                                                     double t_cold, double t_hot) {
  const double lo = t_cold < t_hot ? t_cold : t_hot;
  const double hi = t_cold < t_hot ? t_hot : t_cold;
  const double p_atm = hx_side::Convert(p_psi, hx_text::kUnitsPsi, t::kUnitsAtm);
  const double lo_k = hx_side::Convert(lo, hx_text::kUnitsDegF, t::kUnitsDegK);
  double tb_k = 0.0;
  double pressure_used = 0.0;
  char text[512] = {};
  lib_phas(component, lo_k, p_atm, &tb_k, &pressure_used, text, sizeof text);
  const double tb = hx_side::Convert(tb_k, t::kUnitsDegK, hx_text::kUnitsDegF);
  if (tb < lo) return lo + t::kBoilingPointPullBack * (hi - lo);
  if (tb > hi) return hi - t::kBoilingPointPullBack * (hi - lo);
  return tb;
}

namespace {

// The two sides of one exchanger carry one duty; each side's is worked from
// its own flow and one heat capacity at its mean temperature, which leaves a
// balanced exchanger's sides a few percent apart, so past a tenth one side's
// flows, phases or temperatures are wrong. No design criterion sets it.
constexpr double kSideDutiesAgreeShare = 0.10;
// Arguments: the share in percent; for the side taken and then the other:
// its name ("tube", "shell"), "hot" or "cold", its inlet and exit streams,
// its duty and units; last the name of the side taken.
constexpr const char* kMsgSideDutiesDisagree =
    "The two sides' duties from their flows differ by more than %g%%: the %s side (%s, \"%s\" "
    "to \"%s\") gives %.6G %s, the %s side (%s, \"%s\" to \"%s\") %.6G %s. The larger, the "
    "%s side's, stands as the exchanger's duty.";

// The warning where the tube side's and the shell side's duties from their
// flows part by more than the two sides of one exchanger can, naming both;
// empty where they agree.
std::string SideDutiesApartText(const HX_INFO& r, bool metric, double q_tube, double q_shell) {
  // A side without a duty (a utility, or one whose data are missing, said
  // on its own) has nothing to compare.
  const double larger = std::max(q_tube, q_shell);
  if (q_tube <= 0.0 || q_shell <= 0.0 ||
      larger - std::min(q_tube, q_shell) <= kSideDutiesAgreeShare * larger)
    return {};
  const char* units = metric ? host_names::kUnitsWatt : hx_text::kUnitsBtuPerHour;
  struct Side {
    const char* name;
    const char* inlet;
    const char* exit;
    double t_in, t_out;
    double duty;
  };
  const Side tube = {"tube", r.tube_in_stream, r.tube_out_stream, r.tube_t_in, r.tube_t_out,
                     q_tube};
  const Side shell = {"shell", r.shell_in_stream, r.shell_out_stream, r.shell_t_in,
                      r.shell_t_out, q_shell};
  // The streams say which side is hot; a side neither names, by its cooling.
  const auto hot_or_cold = [&r](const Side& side) {
    if (SameTextIgnoringCase(side.inlet, r.hot_in_stream)) return "hot";
    if (SameTextIgnoringCase(side.inlet, r.cold_in_stream)) return "cold";
    return side.t_in > side.t_out ? "hot" : "cold";
  };
  const bool tube_taken = q_tube > q_shell;
  const Side& taken = tube_taken ? tube : shell;
  const Side& other = tube_taken ? shell : tube;
  const std::string taken_in = data_access::NamePrefixForMessage(taken.inlet);
  const std::string taken_out = data_access::NamePrefixForMessage(taken.exit);
  const std::string other_in = data_access::NamePrefixForMessage(other.inlet);
  const std::string other_out = data_access::NamePrefixForMessage(other.exit);
  return hx_thermal::FormatText(
      kMsgSideDutiesDisagree, kSideDutiesAgreeShare * 100.0, taken.name,
      hot_or_cold(taken), taken_in.c_str(), taken_out.c_str(),
      hx_side::Convert(taken.duty, hx_text::kUnitsBtuPerHour, units), units, other.name,
      hot_or_cold(other), other_in.c_str(), other_out.c_str(),
      hx_side::Convert(other.duty, hx_text::kUnitsBtuPerHour, units), units, taken.name);
}

}  // namespace

// Duty from the sides' flows ----------------------------------------------------------------

void CHxObj::hxst1_calculate_duty() {
  HX_INFO& r = *record;
  TrimString(r.tube_fluid);
  TrimString(r.shell_fluid);
  const double tube_cp = SideStreamCp(r.tube_in_stream, r.tube_out_stream, r.tube_phase);
  const double shell_cp = SideStreamCp(r.shell_in_stream, r.shell_out_stream, r.shell_phase);
  // Each side's duty is worked out aside: only the heat left out of the
  // side whose duty is taken is said.
  const CStrList before = warnings;
  const int quiet_before = quiet;
  quiet = 1;
  const double q_tube = hxst1CalcDutyBasedOnFlow(
      r.tube_fluid, r.tube_phase, r.tube_ht_process, r.tube_mass_flow, r.tube_p, r.tube_t_in,
      r.tube_t_out, tube_cp,
      SidePhaseChangeFlow(r.tube_in_stream, r.tube_out_stream, r.tube_mass_flow));
  const CStrList tube_said = warnings;
  warnings = before;
  const double q_shell = hxst1CalcDutyBasedOnFlow(
      r.shell_fluid, r.shell_phase, r.shell_ht_process, r.shell_mass_flow, r.shell_p,
      r.shell_t_in, r.shell_t_out, shell_cp,
      SidePhaseChangeFlow(r.shell_in_stream, r.shell_out_stream, r.shell_mass_flow));
  const CStrList shell_said = warnings;
  warnings = before;
  quiet = quiet_before;
  const bool tube_taken = q_tube > q_shell;
  r.duty = tube_taken ? q_tube : q_shell;
  const CStrList& said = tube_taken ? tube_said : shell_said;
  // No duty at all is said with the error that follows, naming the streams.
  for (int i = before.GetLength(); r.duty > 0.0 && i < said.GetLength(); ++i) {
    const char* text = said.GetTextAt(i);
    if (text != nullptr && !warnings.IsMember(text)) AddWarning(text);
  }
  const std::string apart = SideDutiesApartText(r, unit_type == 1, q_tube, q_shell);
  if (!apart.empty() && !warnings.IsMember(apart.c_str())) AddWarning(apart.c_str());
}

std::optional<double> CHxObj::SidePhaseChangeFlow(const char* inlet, const char* exit,
                                                  double flow) {
  // A utility's streams are made when the item is saved: they tell nothing.
  for (const char* name : {inlet, exit})
    if (name == nullptr || name[0] == '\0' || hx_side::IsUtilityMarker(name)) return std::nullopt;
  char dbs[kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  // Each end by the one phase rule (a total printed apart from its phase
  // flows is no phase); an end whose flows tell no phase leaves the change
  // unknown, and the whole flow stands.
  const phase_flows::PhaseFlows in = ReadPhaseFlows(dbs, inlet);
  const phase_flows::PhaseFlows out = ReadPhaseFlows(dbs, exit);
  if (!in.HasPhase() || !out.HasPhase()) return std::nullopt;
  // A vapour given above the total cannot make more change phase than flows.
  return std::min(std::fabs(out.vapor - in.vapor), flow);
}

double CHxObj::SideStreamCp(const char* inlet, const char* exit, const char* phase) {
  char dbs[kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  const char* slot =
      hx_side::IsGasPhase(phase) ? hx_text::kStreamVaporCp : hx_text::kStreamLiquidCp;
  double ends[2] = {0.0, 0.0};
  const char* names[2] = {inlet, exit};
  for (int i = 0; i < 2; ++i) {
    // A utility marker or an empty name is no stream and gives nothing.
    if (names[i] == nullptr || names[i][0] == '\0' || hx_side::IsUtilityMarker(names[i]))
      continue;
    if (ReadStreamAmount(dbs, names[i], slot, hx_text::kUnitsHeatCapacity, &ends[i]) !=
        Found::kValue)
      ends[i] = 0.0;
  }
  return MeanOfPositive(ends[0], ends[1]);
}

double CHxObj::hxst1CalcDutyBasedOnFlow(const char* component, const char* phase,
                                        const char* process, double flow, double p, double t_in,
                                        double t_out, double stream_cp,
                                        std::optional<double> phase_change_flow) {
  const double p_atm = hx_side::Convert(p, hx_text::kUnitsPsi, t::kUnitsAtm);
  if (flow <= 0.0) return 0.0;
  const double t_mean_k =
      hx_side::Convert((t_in + t_out) / 2.0, hx_text::kUnitsDegF, t::kUnitsDegK);
  const char* library_phase =
      hx_side::IsGasPhase(phase) ? hx_text::kPhaseGas : hx_text::kPhaseLiquid;
  // The streams' own heat capacity first, as the duty from the streams takes
  // it; the property database's for the component only without one.
  const double cp = stream_cp > 0.0 ? stream_cp
                                    : hx_side::LibraryCp(component, t_mean_k, p_atm, library_phase);
  const double q_sensible = std::fabs(flow * cp * (t_out - t_in));

  double q_latent = 0.0;
  if (SameTextIgnoringCase(process, hx_text::kProcessCondensation) ||
      SameTextIgnoringCase(process, hx_text::kProcessVaporization)) {
    // The stored boiling point is a temperature: the library takes it in
    // DEG K (a plain number as it stands), and one no fluid can have is said
    // and left out, as a component without one (0: the stored latent heat).
    double tb = 0.0;
    CkvSysODB database(user_instance, prop_db, 0);
    CkvSysGenericObject object(user_instance, prop_db, component ? component : "", 0, nullptr);
    if (database.Exists() && object.IsValid() && object.Exists() &&
        lib_read_value_api(&object, t::kSlotTb, t::kUnitsDegK, &tb) != Found::kValue)
      tb = 0.0;
    const double latent = lib_lat(component, tb, p_atm);
    // Only the flow that boils or condenses takes the latent heat: a partial
    // boiler's liquid that leaves as liquid is heated, not boiled.
    q_latent = std::fabs(phase_change_flow.value_or(flow) * latent);
    WarnDutyLatentMissing(component, latent);
  }
  WarnDutyPhaseCpMissing(cp, t_out != t_in,
                         hx_side::IsGasPhase(phase) ? t::kPhaseNameVapor : t::kPhaseNameLiquid,
                         hx_side::IsGasPhase(phase) ? hx_text::kStreamVaporCp
                                                    : hx_text::kStreamLiquidCp);
  return q_sensible + q_latent;
}

void CHxObj::WarnNoDutyCauses() {
  const HX_INFO& r = *record;
  const struct {
    const char* inlet;
    const char* exit;
    const char* component;
    const char* phase;
    const char* process;
    double flow, p, t_in, t_out;
  } sides[] = {{r.tube_in_stream, r.tube_out_stream, r.tube_fluid, r.tube_phase,
                r.tube_ht_process, r.tube_mass_flow, r.tube_p, r.tube_t_in, r.tube_t_out},
               {r.shell_in_stream, r.shell_out_stream, r.shell_fluid, r.shell_phase,
                r.shell_ht_process, r.shell_mass_flow, r.shell_p, r.shell_t_in, r.shell_t_out}};
  for (const auto& side : sides) {
    // A utility's amount is worked out from the duty: it cannot give one.
    if (side.inlet[0] == '\0' || hx_side::IsUtilityMarker(side.inlet)) continue;
    const std::string inlet = data_access::NamePrefixForMessage(side.inlet);
    const std::string exit = data_access::NamePrefixForMessage(side.exit);
    const bool phase_change = SameTextIgnoringCase(side.process, hx_text::kProcessCondensation) ||
                              SameTextIgnoringCase(side.process, hx_text::kProcessVaporization);
    std::string text;
    if (side.flow <= 0.0) {
      text = hx_thermal::FormatText(t::kMsgNoDutyFlow, inlet.c_str());
    } else if (side.t_in == side.t_out && !phase_change) {
      text = hx_thermal::FormatText(t::kMsgNoDutySameTemperature, inlet.c_str(), exit.c_str());
    } else if (side.t_in != side.t_out) {
      const bool gas = hx_side::IsGasPhase(side.phase);
      const double t_mean_k =
          hx_side::Convert((side.t_in + side.t_out) / 2.0, hx_text::kUnitsDegF, t::kUnitsDegK);
      const double p_atm = hx_side::Convert(side.p, hx_text::kUnitsPsi, t::kUnitsAtm);
      const double stream_cp = SideStreamCp(side.inlet, side.exit, side.phase);
      const double cp = stream_cp > 0.0
                            ? stream_cp
                            : hx_side::LibraryCp(side.component, t_mean_k, p_atm,
                                                 gas ? hx_text::kPhaseGas : hx_text::kPhaseLiquid);
      const char* slot = gas ? hx_text::kStreamVaporCp : hx_text::kStreamLiquidCp;
      if (cp <= 0.0 && side.component[0] == '\0')
        text = hx_thermal::FormatText(t::kMsgNoDutyCpNoComponent, inlet.c_str(), exit.c_str(),
                                      slot);
      else if (cp <= 0.0)
        text = hx_thermal::FormatText(t::kMsgNoDutyCp, inlet.c_str(), exit.c_str(), slot,
                                      side.component);
    }
    // The duty of a stream's two ends needs a flow at the exit as well.
    if (text.empty() && side.exit[0] != '\0' && !hx_side::IsUtilityMarker(side.exit)) {
      char dbs[kFileLen];
      BuildDatabaseList(dbs, sizeof dbs);
      const phase_flows::PhaseFlows exit_flows = ReadPhaseFlows(dbs, side.exit);
      if (!exit_flows.HasPhase() && exit_flows.total <= 0.0)
        text = hx_thermal::FormatText(t::kMsgNoDutyExitFlow, inlet.c_str(), exit.c_str());
    }
    if (!text.empty() && !warnings.IsMember(text.c_str())) AddWarning(text.c_str());
  }
}

// Heat the duty leaves out for want of data ---------------------------------------------------

void CHxObj::WarnDutyLatentMissing(const char* component, double latent) {
  if (latent > 0.0) return;
  const std::string text =
      component == nullptr || component[0] == '\0'
          ? std::string(t::kMsgDutyNoComponentLatent)
          : hx_thermal::FormatText(t::kMsgDutyNoLatent, component);
  if (!warnings.IsMember(text.c_str())) AddWarning(text.c_str());
}

void CHxObj::WarnDutyPhaseCpMissing(double cp, bool phase_heated, const char* phase_name,
                                    const char* slot) {
  if (cp > 0.0 || !phase_heated) return;
  const std::string text = hx_thermal::FormatText(t::kMsgDutyNoPhaseCp, phase_name, slot);
  if (!warnings.IsMember(text.c_str())) AddWarning(text.c_str());
}
