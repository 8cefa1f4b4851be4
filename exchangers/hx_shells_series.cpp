// CHxObj: shells in series, for a multi-shell exchanger whose single-shell
// F correction factor is too low: N equal 1-2 shells in series share the
// exchanger's counter-current LMTD and one F for the whole train.
#include <cmath>
#include <cstring>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_side_support.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "host/kvapi.h"

using namespace hx_design_text;

namespace {

// Flow and mixed heat capacity of a stream (LB/H, BTU/LB/DEG F).
struct Capacity {
  double mass_flow = 0.0;
  double cp = 0.0;
};

}  // namespace

int CHxObj::hxst1_sizing_shells_series() {
  // Capacities are read only when both sides are plain sensible duty.
  Capacity hot;
  Capacity cold;
  if (std::strcmp(record->shell_ht_process, hx_text::kProcessSensible) == 0 &&
      std::strcmp(record->tube_ht_process, hx_text::kProcessSensible) == 0) {
    // Each stream is read at one end, its phases by the one phase rule with
    // its other end (an end whose flows tell no phase takes the other's).
    struct Source {
      const char* name;
      const char* other_end;
      bool is_inlet;
      Capacity* capacity;
    };
    const Source sources[] = {{record->hot_in_stream, record->hot_out_stream, true, &hot},
                              {record->cold_out_stream, record->cold_in_stream, false, &cold}};
    char dbs[kFileLen];
    BuildDatabaseList(dbs, sizeof dbs);
    for (const Source& source : sources) {
      // A side without a stream (a utility, whose streams are made when
      // the item is saved) gives no capacity: R then comes from the
      // terminals.
      char class_text[kNameLen] = "";
      int class_id = 0;
      if (!lib_stream_type(source.name, class_text, class_id)) continue;
      CkvStream* stream = hx_thermal::OpenStream(source.name, class_id, project);
      if (stream == nullptr) continue;
      phase_flows::PhaseFlows own = ReadPhaseFlows(stream, source.name);
      const bool other_is_stream = source.other_end[0] != '\0' && !hx_side::IsUtilityMarker(source.other_end);
      phase_flows::PhaseFlows other =
          other_is_stream ? ReadPhaseFlows(dbs, source.other_end) : phase_flows::PhaseFlows{};
      if (other_is_stream && source.is_inlet)
        SettleStreamEnds(source.name, own, source.other_end, other);
      else if (other_is_stream)
        SettleStreamEnds(source.other_end, other, source.name, own);
      const double total = own.total;
      const double vapor = own.vapor;
      double liquid_cp = 0.0;
      double vapor_cp = 0.0;
      ReadStreamAmount(stream, hx_text::kStreamLiquidCp, hx_text::kUnitsHeatCapacity, &liquid_cp);
      if (vapor != 0.0)
        ReadStreamAmount(stream, hx_text::kStreamVaporCp, hx_text::kUnitsHeatCapacity, &vapor_cp);
      source.capacity->mass_flow = total;
      if (total > 0.0) source.capacity->cp = ((total - vapor) * liquid_cp + vapor * vapor_cp) / total;
      delete stream;
    }
  }

  // The exchanger's own terminals; the hot side is the shell side when its
  // inlet is the hotter one.
  const bool shell_hot = record->shell_t_in > record->tube_t_in;
  const double hot_in = shell_hot ? record->shell_t_in : record->tube_t_in;
  const double hot_out = shell_hot ? record->shell_t_out : record->tube_t_out;
  const double cold_in = shell_hot ? record->tube_t_in : record->shell_t_in;
  const double cold_out = shell_hot ? record->tube_t_out : record->shell_t_out;

  // The capacity-rate ratio from the streams' flows and heat capacities;
  // where a stream gives neither, the terminals give it, as the duty is one
  // on both sides: R = (T1 - T2) / (t2 - t1). Without either the train cannot
  // be formed and the record stays as it was.
  const double r_terminals = (hot_in - hot_out) / (cold_out - cold_in);
  double r = (cold.mass_flow * cold.cp) / (hot.mass_flow * hot.cp);
  const bool r_from_capacities = std::isfinite(r) && r > 0.0;
  if (!r_from_capacities) r = r_terminals;
  if (!(std::isfinite(r) && r > 0.0)) return 0;
  const double p = (cold_out - cold_in) / (hot_in - cold_in);
  // Every reader of the shell count makes it whole (a part of a shell is one
  // more shell, said where it is read); a record filled by a caller around
  // the readers still forms no part of a shell in the train.
  const double shells = std::floor(record->no_of_shells);
  const double f = SeriesCorrectionFactor(p, r, shells, record->no_of_shell_passes);
  if (!std::isfinite(f)) {
    // Too few shells for the terminals: the caller names the least count.
    // Capacities that contradict the terminals leave no train to form
    // whatever the count: that is said here, with both ratios.
    if (r_from_capacities && std::isfinite(r_terminals) && r_terminals > 0.0 &&
        std::isfinite(SeriesCorrectionFactor(p, r_terminals, shells, record->no_of_shell_passes))) {
      const std::string warning =
          hx_thermal::FormatText(kMsgSeriesRatiosDisagree, shells, r, r_terminals);
      if (!warnings.IsMember(warning.c_str()))
        hx_thermal::AddShown(warnings, quiet, warning.c_str());
    }
    return 0;
  }
  const double lmtd = hxst1_calculate_lmtd(record->shell_t_in, record->shell_t_out,
                                           record->tube_t_in, record->tube_t_out);
  if (!(lmtd > 0.0)) return 0;

  // The train sets the factor and the mean difference only: U and the area
  // (from the duty, or from a given UA) follow as for a single shell.
  record->series_hot_t_in = hot_in;
  record->series_cold_t_out = cold_out;
  record->f_factor = f;
  record->lmtd = lmtd;
  record->corrected_mtd = f * lmtd;
  return 1;
}
