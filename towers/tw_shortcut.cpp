// CTwObj: process data of a column mapped to a shortcut model (no stage
// profiles), estimated from its feeds and exits and the reflux ratio.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/genx32.h"
#include "host/kvlista.h"
#include "host/ucnv32.h"
#include "framework/host_lists.h"
#include "framework/message_text.h"
#include "framework/stream_amount.h"
#include "towers/tw_obj.h"
#include "towers/tw_tables.h"

using namespace tw_text;
using tw_tables::kDefaultLiquidDensityPcf;
using tw_tables::LoadedTable;
using tw_tables::TableNumber;

namespace {

// Reflux over minimum reflux when neither the record nor a criterion has one.
constexpr double kDefaultRrMinimum = 2.0;
// A row of the R/R-minimum table matches within this much.
constexpr double kRrMinimumTolerance = 0.01;
// Ideal-gas vapour density rho = P M / (c T) with P in ATM and T in K; the
// column set-up uses c = 1.1835 as it stands (not the gas constant 1.3144
// ATM CF / (LBMOL K)).
constexpr double kVaporDensityConstant = 1.1835;
// Room for a stage key of a duty table.
constexpr std::size_t kKeyLen = 64;
// Room for a message naming a block or stream and a slot.
constexpr std::size_t kLineLen = 512;

// Fills a missing one of a largest and a smallest state from the other and
// lifts the largest to a larger smallest; false when neither was given. A
// state of 0 is one (0 DEG F), so presence is told apart.
bool SettleStates(double& max, bool has_max, double& min, bool has_min) {
  if (!has_max && !has_min) return false;
  if (!has_max)
    max = min;
  else if (!has_min)
    min = max;
  else if (min > max)
    max = min;
  return true;
}

// Fills a zero one of a largest and a smallest value from the other and lifts
// the largest to a larger smallest; false when both are 0.
bool SettlePair(double& max, double& min) {
  if (max == 0.0 && min == 0.0) return false;
  if (max == 0.0)
    max = min;
  else if (min == 0.0)
    min = max;
  else if (min > max)
    max = min;
  return true;
}


}  // namespace

// Stage count -------------------------------------------------------------------------------

int CTwObj::tw_setup_for_shortcut_models(int shortcut_case) {
  if (shortcut_case == kShortcutCaseVumpaTebro) {
    // Theoretical stages: a fraction is designed on as given.
    const double stages = tw_read_stage_count(false);
    if (!(stages > 0.0)) {
      ReportError(kMsgNoOperatingStages);
      return 0;
    }
    stages_given = stages;
    tw->number_of_stages = stages;
    tw->start_stage = 1.0;
    tw->end_stage = std::ceil(stages);
    if (check_exists(kSlotCondenserDuty)) {
      tw->number_of_stages -= 1.0;
      tw->start_stage += 1.0;
    }
    if (check_exists(kSlotReboilerDuty)) {
      tw->number_of_stages -= 1.0;
      tw->end_stage -= 1.0;
    }
  } else if (shortcut_case == kShortcutCaseShortcut) {
    if (!tw_setup_get_tray_no_for_shortcut_simsci()) {
      ReportError(kMsgNoOperatingStages);
      return 0;
    }
  } else {
    return 1;
  }
  // No stage left once the condenser and the reboiler have theirs: there is
  // no column to size (0 trays, 0 ft).
  if (!(tw->number_of_stages > 0.0)) {
    ReportError(kMsgNoOperatingStages);
    return 0;
  }
  return tw_setup_get_process_info_for_shortcut_tower_models();
}

int CTwObj::tw_setup_get_tray_no_for_shortcut_simsci() {
  WriteStatus(kStatusShortcutRrUser);
  if (!(tw->rr_minimum > 0.0)) tw->rr_minimum = kDefaultRrMinimum;
  WriteStatus(kStatusShortcutRrTable);
  const SearchLists lists = MakeSearchLists();
  char table[kNameLen] = {};
  // Without its table, or a row at the ratio sought, the column has no
  // stage count: said naming the block and the table.
  char cause[kLineLen + 2 * kNameLen];
  LoadedTable rows;
  if (!ReadObjectName(lists, kSlotRrMinTable, table, sizeof table) ||
      !lib_lo_load_list2_all(lists.databases, table, &rows.names, &rows.values)) {
    std::snprintf(cause, sizeof cause, kFormatCauseNoRrMinTable, GetSimBlockName(),
                  kSlotRrMinTable, kSlotNumberOfStages);
    ReportWarning(cause);
    return 0;
  }
  lo_load_list2_trim(rows.names, rows.values);
  bool matched = false;
  for (int i = 0; i < list2_length(rows.names) && !matched; ++i) {
    const double ratio = TableNumber(list2_get_item(rows.values, i, nullptr));
    if (std::fabs(ratio - tw->rr_minimum) < kRrMinimumTolerance) {
      tw->number_of_stages = TableNumber(list2_get_item(rows.names, i, nullptr));
      matched = true;
    }
  }
  if (!matched) {
    std::snprintf(cause, sizeof cause, kFormatCauseNoRrMinRow, GetSimBlockName(), kSlotRrMinTable,
                  table, tw->rr_minimum, kCriterionRrMinimum);
    ReportWarning(cause);
  }
  WriteStatus(kStatusShortcutStartStop);
  tw->start_stage = 1.0;
  tw->end_stage = tw->number_of_stages;
  double removed = 0.0;
  char key[kKeyLen];
  WriteStatus(kStatusShortcutCondenser);
  std::snprintf(key, sizeof key, "%i", TowerCount(tw->number_of_stages));
  if (tw_shortcut_duty_listed(kSlotCondenserDutyTable, key)) {
    removed += 1.0;
    tw->start_stage = 2.0;
  }
  WriteStatus(kStatusShortcutReboiler);
  std::snprintf(key, sizeof key, "%d", TowerCount(tw->number_of_stages));
  if (tw_shortcut_duty_listed(kSlotReboilerDutyTable, key)) {
    removed += 1.0;
    tw->end_stage -= 1.0;
  }
  WriteStatus(kStatusShortcutFinalStages);
  tw->number_of_stages -= removed;
  return tw->number_of_stages != 0.0 && tw->start_stage != 0.0 && tw->end_stage != 0.0 ? 1 : 0;
}

int CTwObj::tw_shortcut_duty_listed(const char* slot, const char* key) {
  const SearchLists lists = MakeSearchLists();
  char table[kNameLen] = {};
  if (!ReadObjectName(lists, slot, table, sizeof table)) return 0;
  LoadedTable rows;
  if (!lib_lo_load_list2_all(lists.databases, table, &rows.names, &rows.values)) return 0;
  const char* duty = list2_get_slot_value(rows.names, rows.values, key, nullptr);
  return duty != nullptr && *duty != '\0' ? 1 : 0;
}

// Process data ------------------------------------------------------------------------------

int CTwObj::tw_setup_get_process_info_for_shortcut_tower_models() {
  ShortcutTemperatures found;
  if (!tw_shortcut_tower_model_get_inlet_stream_info(found)) return 0;
  if (!tw_shortcut_tower_model_get_exit_stream_info(found)) return 0;

  WriteStatus(kStatusShortcutVaporFlow);
  double reflux_ratio = 0.0;
  if (simulator_type == KV_SIM_VIREO)
    reflux_ratio = tw_setup_get_vireo_reflux_ratio();
  else if (simulator_type == KV_SIM_SIMSCI)
    reflux_ratio = tw_setup_get_simsci_reflux_ratio();
  if (reflux_ratio > 0.0) tw->max_vapor_flow = (reflux_ratio + 1.0) * tw->distillate_flow;

  WriteStatus(kStatusShortcutFlows);
  char cause[kLineLen + 2 * kNameLen];
  const char* block = GetSimBlockName();
  if (!(tw->max_liquid_flow > 0.0)) {
    tw_shortcut_fail(kMsgNoStageLiquidFlow,
                     WholeMessage(kFormatCauseNoLiquid, block,
                                  data_access::QuotedNames(inlet_streams, exit_streams).c_str())
                         .c_str());
    return 0;
  }
  // Without a distillate there is no vapour flow to estimate: the cause is
  // the exits' temperatures, said as such.
  if (found.no_distillate) {
    ReportError(kMsgNoExitTemperature);
    return 0;
  }
  // An exit of unknown temperature may be the hottest: the largest stage
  // temperature, and with it the vapour density, the diameter and the design
  // temperature, would be worked from a milder state.
  if (!found.exit_without_temperature.empty()) {
    std::snprintf(cause, sizeof cause, kFormatMsgExitWithoutTemperature,
                  found.exit_without_temperature.c_str());
    ReportError(cause);
    return 0;
  }
  if (!(tw->max_vapor_flow > 0.0)) {
    if (reflux_ratio > 0.0)
      std::snprintf(cause, sizeof cause, kFormatCauseNoDistillateFlow, found.distillate.c_str());
    else
      std::snprintf(cause, sizeof cause, kFormatCauseNoReflux, block,
                    simulator_type == KV_SIM_SIMSCI ? kSlotMinimumRefluxRatio : kSlotRefluxRatio);
    tw_shortcut_fail(kMsgNoStageVaporFlow, cause);
    return 0;
  }
  WriteStatus(kStatusShortcutTemperatures);
  if (!SettleStates(tw->max_stage_temperature, found.max, tw->min_stage_temperature, found.min)) {
    ReportError(kMsgNoStageTemperatures);
    return 0;
  }
  tw->stage_temperature_found = 1;
  WriteStatus(kStatusShortcutPressures);
  if (!SettlePair(tw->max_stage_pressure, tw->min_stage_pressure)) {
    tw_shortcut_fail(kMsgNoStagePressures,
                     WholeMessage(kFormatCauseNoStreamPressure, block,
                                  data_access::QuotedNames(inlet_streams, exit_streams).c_str())
                         .c_str());
    return 0;
  }
  // An exit other than the distillate without a usable pressure may be the
  // column's bottom: the largest stage pressure, and with it the design
  // pressure, would be worked from a lower one.
  for (const std::string& exit : found.exits_without_pressure) {
    if (data_access::SameStreamName(exit.c_str(), found.distillate.c_str())) continue;
    std::snprintf(cause, sizeof cause, kFormatMsgExitWithoutPressure, exit.c_str());
    ReportError(cause);
    return 0;
  }
  WriteStatus(kStatusShortcutMolWeights);
  // The liquid's molecular weight is never below the vapour's.
  if (!SettlePair(tw->liq_mol_weight, tw->vap_mol_weight)) {
    tw_shortcut_fail(kMsgNoMolWeights,
                     WholeMessage(kFormatCauseNoMolWeight, block,
                                  data_access::QuotedNames(inlet_streams, exit_streams).c_str())
                         .c_str());
    return 0;
  }

  WriteStatus(kStatusShortcutDensities);
  if (tw->liq_density == 0.0) tw->liq_density = kDefaultLiquidDensityPcf;
  if (tw->vap_density == 0.0) {
    const double pressure_atm = ConvertUnits(tw->min_stage_pressure, kUnitsPsi, kUnitsAtm);
    const double temperature_k = ConvertUnits(tw->max_stage_temperature, kUnitsDegF, kUnitsDegK);
    if (temperature_k > 0.0)
      tw->vap_density =
          pressure_atm * tw->vap_mol_weight / (kVaporDensityConstant * temperature_k);
  }
  WriteStatus(kStatusShortcutUnits);
  CopyText(tw->stage_flow_units, sizeof tw->stage_flow_units, kUnitsLbPerHour);
  CopyText(tw->stage_pressure_units, sizeof tw->stage_pressure_units, kUnitsPsi);
  CopyText(tw->stage_temperature_units, sizeof tw->stage_temperature_units, kUnitsDegF);
  WriteStatus(kStatusShortcutDefaults);
  tw_setup_get_default_values();
  WriteStatus(kStatusInletMaxima);
  tw_setup_get_stream_max_temp_and_pressure(1, kSlotInletStream);
  WriteStatus(kStatusShortcutDone);
  return 1;
}

void CTwObj::tw_shortcut_fail(const char* error, const char* cause) {
  ReportWarning(cause);
  ReportError(error);
}

// A project stream is read as the stream itself, so that a state no fluid
// can have (below absolute zero, not above zero absolute pressure) is
// reported and not used, as every other stream read does.
double CTwObj::tw_shortcut_stream_value(const char* stream, const char* slot, const char* units) {
  double value = 0.0;
  // A flow, a density or a molecular weight (plain, `units` null) is an
  // amount: a negative one is left out as if absent, and said.
  const bool amount = units == nullptr || std::strcmp(units, kUnitsLbPerHour) == 0 ||
                      std::strcmp(units, kUnitsPcf) == 0;
  if (!amount)
    return tw_shortcut_stream_read(stream, slot, units, &value) == Found::kValue ? value : 0.0;
  const char* wanted = units != nullptr ? units : kUnitsNone;
  char class_text[kNameLen] = {};
  int class_id = 0;
  if (lib_stream_type(stream, class_text, class_id)) {
    CkvStream found(stream, class_id, project, 0);
    if (found.IsValid())
      return ReadStreamAmount(&found, slot, wanted, &value) == Found::kValue ? value : 0.0;
  }
  const SearchLists lists = MakeSearchLists();
  return ReadStreamAmount(lists.databases, stream, slot, wanted, &value) == Found::kValue ? value
                                                                                           : 0.0;
}

double CTwObj::tw_shortcut_liquid_flow(const char* stream) {
  char class_text[kNameLen] = {};
  int class_id = 0;
  if (lib_stream_type(stream, class_text, class_id)) {
    CkvStream found(stream, class_id, project, 0);
    if (found.IsValid()) return ReadPhaseFlows(&found, stream).liquid;
  }
  const SearchLists lists = MakeSearchLists();
  return ReadPhaseFlows(lists.databases, stream).liquid;
}

CSizeEquip::Found CTwObj::tw_shortcut_stream_read(const char* stream, const char* slot,
                                                  const char* units, double* value) {
  char class_text[kNameLen] = {};
  int class_id = 0;
  if (lib_stream_type(stream, class_text, class_id)) {
    CkvStream found(stream, class_id, project, 0);
    if (found.IsValid()) return lib_read_value_api(&found, slot, units, value);
  }
  const SearchLists lists = MakeSearchLists();
  return lib_read_value(lists.databases, stream, slot, units, value);
}

int CTwObj::tw_shortcut_tower_model_get_inlet_stream_info(ShortcutTemperatures& found) {
  WriteStatus(kStatusCheckingInlets);
  WriteStatus(kStatusShortcutInlets);
  if (inlet_streams == nullptr || list2_length(inlet_streams) == 0) {
    ReportError(kMsgNoInletStreams);
    return 0;
  }
  for (int i = 0; i < list2_length(inlet_streams); ++i) {
    const char* name = list2_get_item(inlet_streams, i, nullptr);
    if (name == nullptr || *name == '\0') continue;
    const double liquid = tw_shortcut_liquid_flow(name);
    if (liquid == 0.0) continue;
    tw->max_liquid_flow = std::max(tw->max_liquid_flow, liquid);
    tw->liq_density =
        std::max(tw->liq_density, tw_shortcut_stream_value(name, kStreamLiquidDensity, kUnitsPcf));
    double temperature = 0.0;
    if (tw_shortcut_stream_read(name, kStreamTemperature, kUnitsDegF, &temperature) ==
        Found::kValue) {
      tw->max_stage_temperature =
          found.max ? std::max(tw->max_stage_temperature, temperature) : temperature;
      found.max = true;
    }
    tw->max_stage_pressure = std::max(
        tw->max_stage_pressure, tw_shortcut_stream_value(name, kStreamPressure, kUnitsPsi));
    tw->liq_mol_weight = std::max(tw->liq_mol_weight,
                                  tw_shortcut_stream_value(name, kStreamMolecularWeight, nullptr));
  }
  return 1;
}

int CTwObj::tw_shortcut_tower_model_get_exit_stream_info(ShortcutTemperatures& found) {
  WriteStatus(kStatusShortcutExits);
  struct Exit {
    const char* name;
    double density, temperature, pressure, total_flow, mol_weight;
    bool has_temperature;
  };
  // A non-distillate exit: its liquid may be the largest, and it bounds the
  // stage temperature and pressure from above.
  auto contribute = [this, &found](const Exit& exit) {
    const double liquid = tw_shortcut_liquid_flow(exit.name);
    if (liquid > tw->max_liquid_flow) {
      tw->max_liquid_flow = liquid;
      tw->liq_mol_weight = std::max(tw->liq_mol_weight, exit.mol_weight);
      tw->liq_density = std::max(tw->liq_density, exit.density);
    }
    if (exit.has_temperature) {
      tw->max_stage_temperature =
          found.max ? std::max(tw->max_stage_temperature, exit.temperature) : exit.temperature;
      found.max = true;
    }
    tw->max_stage_pressure = std::max(tw->max_stage_pressure, exit.pressure);
  };
  double coldest = 0.0;
  bool have_distillate = false;
  bool any_exit = false;
  Exit distillate = {};
  for (int i = 0; exit_streams != nullptr && i < list2_length(exit_streams); ++i) {
    const char* name = list2_get_item(exit_streams, i, nullptr);
    if (name == nullptr || *name == '\0') continue;
    any_exit = true;
    const double density = tw_shortcut_stream_value(name, kStreamLiquidDensity, kUnitsPcf);
    double pressure = 0.0;
    if (tw_shortcut_stream_read(name, kStreamPressure, kUnitsPsi, &pressure) != Found::kValue) {
      pressure = 0.0;
      found.exits_without_pressure.push_back(name);
    }
    Exit exit = {name,
                 density,
                 0.0,
                 pressure,
                 tw_shortcut_stream_value(name, kStreamTotalMassFlow, kUnitsLbPerHour),
                 tw_shortcut_stream_value(name, kStreamMolecularWeight, nullptr),
                 false};
    const Found temperature =
        tw_shortcut_stream_read(name, kStreamTemperature, kUnitsDegF, &exit.temperature);
    exit.has_temperature = temperature == Found::kValue;
    // An exit without a usable temperature cannot be the coldest, and may
    // be the hottest: the column is not sized (said by the caller).
    if (!exit.has_temperature) {
      if (found.exit_without_temperature.empty()) found.exit_without_temperature = name;
      contribute(exit);
      continue;
    }
    if (!have_distillate || exit.temperature < coldest) {
      // A distillate displaced by a colder exit counts like any other exit,
      // so the design conditions do not depend on the order of the exits.
      if (have_distillate) contribute(distillate);
      distillate = exit;
      have_distillate = true;
      coldest = exit.temperature;
      tw->min_stage_temperature = exit.temperature;
      found.min = true;
      tw->min_stage_pressure = exit.pressure;
      tw->distillate_flow = exit.total_flow;
      tw->vap_mol_weight = exit.mol_weight;
      found.distillate = name;
    } else {
      contribute(exit);
    }
  }
  found.no_distillate = any_exit && !have_distillate;
  return 1;
}

// Reflux ratio ------------------------------------------------------------------------------

double CTwObj::tw_setup_get_vireo_reflux_ratio() {
  const SearchLists lists = MakeSearchLists();
  // A ratio of 0 or less is not given (a negative one is said): the column
  // then has no vapour flow to size on.
  double ratio = 0.0;
  return ReadDesignInput(lists.databases, lists.objects, kSlotRefluxRatio, kUnitsNone, &ratio) ==
                 Found::kValue
             ? ratio
             : 0.0;
}

double CTwObj::tw_setup_get_simsci_reflux_ratio() {
  const SearchLists lists = MakeSearchLists();
  double minimum = 0.0;
  if (ReadDesignInput(lists.databases, lists.objects, kSlotMinimumRefluxRatio, kUnitsNone,
                      &minimum) != Found::kValue)
    minimum = 0.0;
  double rr_minimum = 0.0;
  if (tw_read_criterion_input(kCriterionRrMinimum, kUnitsNone, &rr_minimum) != Found::kValue)
    rr_minimum = kDefaultRrMinimum;
  return minimum > 0.0 ? minimum * rr_minimum : 0.0;
}
