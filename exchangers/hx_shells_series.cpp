// CHxObj: shells in series, for a multi-shell exchanger whose single-shell
// F correction factor is too low: the temperature profile is stepped shell
// by shell from the hot end and the area follows from the sum of U x MTD.
#include <cmath>
#include <cstring>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "host/kvapi.h"

using namespace hx_design_text;
using hx_text::kReadInherit;
using hx_thermal::AddShown;
using hx_thermal::FormatText;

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
  if (std::strcmp(record->shell_ht_process, kProcessSensible) == 0 &&
      std::strcmp(record->tube_ht_process, kProcessSensible) == 0) {
    struct Source {
      const char* name;
      Capacity* capacity;
    };
    const Source sources[] = {{record->hot_in_stream, &hot}, {record->cold_out_stream, &cold}};
    for (const Source& source : sources) {
      char class_text[kNameLen] = "";
      int class_id = 0;
      if (!lib_stream_type(source.name, class_text, class_id)) return 0;
      CkvStream* stream = hx_thermal::OpenStream(source.name, class_id, project);
      if (stream == nullptr) return 0;
      double total = 0.0;
      double liquid_cp = 0.0;
      double vapor = 0.0;
      double vapor_cp = 0.0;
      lib_get_and_adjust_api(stream, kStreamTotalMassFlow, &total, kUnitsLbPerHour);
      lib_get_and_adjust_api(stream, kStreamLiquidCp, &liquid_cp, kUnitsCp);
      lib_get_and_adjust_api(stream, kStreamVaporMassFlow, &vapor, kUnitsLbPerHour);
      if (vapor != 0.0) lib_get_and_adjust_api(stream, kStreamVaporCp, &vapor_cp, kUnitsCp);
      source.capacity->mass_flow = total;
      if (total > 0.0) source.capacity->cp = ((total - vapor) * liquid_cp + vapor * vapor_cp) / total;
      delete stream;
    }
  }

  // Without a capacity-rate ratio the shells cannot be stepped: the record
  // stays as it was, as for a missing stream.
  const double r = (cold.mass_flow * cold.cp) / (hot.mass_flow * hot.cp);
  if (!(std::isfinite(r) && r > 0.0)) return 0;

  const HX_INFO before = *record;
  double sum_u_mtd = 0.0;
  for (int shell = 1; shell <= record->no_of_shells; ++shell) {
    const bool shell_hot = record->shell_t_in > record->tube_t_in;
    record->series_hot_t_in = shell_hot ? record->shell_t_in : record->tube_t_in;
    record->series_cold_t_out = shell_hot ? record->tube_t_out : record->shell_t_out;
    const double cold_out = record->series_cold_t_out;
    const double cold_in = cold_out - (record->series_hot_t_in - cold_out) / r;
    const double p = (cold_out - cold_in) / (record->series_hot_t_in - cold_in);
    record->f_factor = record->no_of_shell_passes <= 1 ? calculate_single_pass_f_factor(p, r)
                                                       : calculate_multipass_f_factor(p, r);
    // The shell's own terminals: the hot outlet meets the cold outlet.
    if (shell_hot) {
      record->shell_t_out = cold_out;
      record->tube_t_in = cold_in;
    } else {
      record->shell_t_in = cold_in;
      record->tube_t_out = cold_out;
    }
    record->lmtd = hxst1_calculate_lmtd(record->shell_t_in, record->shell_t_out,
                                        record->tube_t_in, record->tube_t_out);
    record->corrected_mtd = record->lmtd * record->f_factor;
    // Each shell gets the U of a single shell of the same item: a given U
    // stands, else films, fouling and wall as the single-shell route adds them.
    if (before.u_coeff <= 0.0) hxst1_calculate_u_coeff_rigorous();
    sum_u_mtd += record->u_coeff * record->corrected_mtd;
    // The next shell starts where this one ends.
    if (record->series_hot_t_in == record->shell_t_in) {
      record->shell_t_in = cold_out;
      record->tube_t_out = cold_in;
    } else {
      record->shell_t_out = cold_in;
      record->tube_t_in = cold_out;
    }
  }

  const double stepped_area = record->no_of_shells * record->duty / sum_u_mtd;
  if (!(sum_u_mtd > 0.0 && std::isfinite(sum_u_mtd) && std::isfinite(stepped_area))) {
    *record = before;
    return 0;
  }
  // Later steps (design temperatures, the writers) want the exchanger's own
  // terminals, not those of the last inner shell.
  record->shell_t_in = before.shell_t_in;
  record->shell_t_out = before.shell_t_out;
  record->tube_t_in = before.tube_t_in;
  record->tube_t_out = before.tube_t_out;

  // Stepped from the hot end without regard to the real cold inlet, the
  // shells can come out smaller than a pure counter-current exchanger of the
  // same U, which no arrangement of shells beats.
  const double overdesign = record->overdesign_factor > 0.0 ? record->overdesign_factor : 1.0;
  const double counter_current_lmtd = hxst1_calculate_lmtd(
      record->shell_t_in, record->shell_t_out, record->tube_t_in, record->tube_t_out);
  const double least_area = counter_current_lmtd > 0.0 && record->u_coeff > 0.0
                                ? record->duty / (record->u_coeff * counter_current_lmtd)
                                : 0.0;
  double raw_area = stepped_area;
  if (least_area > stepped_area) {
    raw_area = least_area;
    AddShown(warnings, quiet,
             FormatText(kMsgSeriesBelowCounterCurrent, stepped_area * overdesign,
                        least_area * overdesign)
                 .c_str());
  }
  // The overdesign applies after the series area as on every other route.
  record->raw_area = raw_area;
  record->area_with_overdesign = raw_area * overdesign;
  record->area = record->area_with_overdesign;
  if (record->ua <= 0.0 && record->corrected_mtd > 0.0)
    record->ua = record->duty / record->corrected_mtd;
  return 1;
}
