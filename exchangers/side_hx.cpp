// CSideHx: construction, the block's process data, the short design route
// and the write-back of a side heater or cooler.
#include "exchangers/side_hx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/number_text.h"
#include "framework/tolerances.h"
#include "host/uomcv32.h"

using namespace side_hx_text;

namespace {

// Worked out only with the area: a kept area (a sizing read back) leaves them
// as they were stored, never zeroed nor replaced by an input's U.
struct KeptWhenUnset {
  const char* slot;
  double HX_INFO::*field;
};
constexpr KeptWhenUnset kSlotsWithTheArea[] = {
    {"Overall U", &HX_INFO::u_coeff},
    {"UA", &HX_INFO::ua},
};

}  // namespace

// Construction, copy and assignment -------------------------------------------

CSideHx::CSideHx(int interactive, const char* a0, const char* component_db, const char* a2,
                 const char* size_db, const char* calling_context, void* owner_window,
                 CkvProject* project, CkvSimCase* sim_case)
    : CHxObj(interactive, a0, component_db, a2, size_db, calling_context, owner_window, project,
             sim_case) {}

CSideHx::CSideHx(CkvProject* project, CkvSimCase* sim_case, const char* block_name,
                 const char* a3, const char* a4)
    : CHxObj(project, sim_case, block_name, a3, a4) {}

CSideHx::CSideHx(CSizeEquip& other) : CHxObj(other) {}

CSideHx::CSideHx(CSideHx& other) : CHxObj(other) {
  CopyText(sub_item_model, sizeof sub_item_model, other.sub_item_model);
  area_kept = other.area_kept;
  inlet_given = other.inlet_given;
  exit_given = other.exit_given;
}

CSideHx& CSideHx::operator=(CSideHx& other) {
  if (this == &other) return *this;
  CHxObj::operator=(other);
  CopyText(sub_item_model, sizeof sub_item_model, other.sub_item_model);
  area_kept = other.area_kept;
  inlet_given = other.inlet_given;
  exit_given = other.exit_given;
  return *this;
}

CSideHx::~CSideHx() { sub_item_model[0] = '\0'; }

// Inputs ------------------------------------------------------------------------------

int CSideHx::GetLastInfo() {
  hxinp_get_kvpcomp_info();
  hxinp_get_block_info();
  GetProcessData();
  // The project item's factor, before the criteria stand in for none.
  const double given = record->overdesign_factor;
  GetDesCriteriaInfo();
  // An area an earlier run wrote keeps the overdesign factor written beside
  // it, the one that made it, as for every exchanger.
  KeepStoredFactor(hx_text::kCritOverdesign, given);
  KeepStoredWithArea();
  return 1;
}

int CSideHx::SetValues(CStrList& names, CStrList& values) {
  // The side is designed from its block alone: as GetLastInfo, the screen
  // reads no tube geometry of an item model, so a list handed back as shown
  // gives the design a run without the screen gives, and no default tube
  // stands in for one nobody gave. What is typed is taken, but beside an
  // area handed back as stored, as a typed factor is: the stored pair stands.
  const int result = TakeScreenValues(names, values);
  KeepStoredWithArea();
  return result;
}

void CSideHx::KeepStoredWithArea() {
  HX_INFO& r = *record;
  if (!(r.area > 0.0) || comp_object == nullptr || !comp_object->IsValid()) return;
  double stored_area = 0.0;
  if (ReadDesignInputApi(comp_object, hx_text::kSlotHeatTransferArea, host_names::kUnitsSf,
                         &stored_area) != Found::kValue ||
      stored_area != r.area)
    return;
  double area_number = r.area;
  char area_units[kNameLen] = {};
  if (ReadNumberAsWrittenApi(comp_object, hx_text::kSlotHeatTransferArea, &area_number,
                             area_units, sizeof area_units) != Found::kValue)
    CopyText(area_units, sizeof area_units, host_names::kUnitsSf);
  // Each value in the project's units, as it is written.
  const bool metric = unit_type == 1;
  auto say = [&](const char* slot, double given, double stored, const char* units,
                 double to_shown) {
    char given_text[64] = {};
    char stored_text[64] = {};
    char area_text[64] = {};
    ShortestNumberText(given_text, sizeof given_text, given * to_shown);
    ShortestNumberText(stored_text, sizeof stored_text, stored * to_shown);
    FormatNumberText(area_text, sizeof area_text, "%g", area_number);
    const std::string text = hx_thermal::FormatText(
        kMsgGivenBesideStoredArea, slot, given_text, units, hx_text::kSlotHeatTransferArea,
        area_text, area_units, stored_text, units, hx_text::kSlotHeatTransferArea, given_text,
        units);
    if (!warnings.IsMember(text.c_str())) AddWarning(text.c_str());
  };
  auto differ = [](double a, double b) {
    return std::fabs(a - b) > tolerances::kSameNumberShare * std::max(std::fabs(a), std::fabs(b));
  };
  double lmtd = 0.0;
  if (ReadTemperatureDifferenceApi(comp_object, hx_text::kSlotLmtdUncorrected, &lmtd) ==
          Found::kValue &&
      lmtd > 0.0) {
    if (r.lmtd > 0.0 && differ(r.lmtd, lmtd))
      say(hx_design_text::kAcNameLmtd, r.lmtd, lmtd,
          metric ? host_names::kUnitsDegC : hx_text::kUnitsDegF, metric ? 1.0 / 1.8 : 1.0);
    r.lmtd = lmtd;
  }
  double duty = 0.0;
  if (ReadDesignValueApi(comp_object, hx_text::kSlotDuty, hx_text::kUnitsBtuPerHour, &duty) ==
          Found::kValue &&
      duty != 0.0) {
    // A duty is designed with its magnitude.
    if (r.duty != 0.0 && differ(std::fabs(r.duty), std::fabs(duty))) {
      double to_watt = 1.0;
      if (metric) {
        char scratch[kNameLen] = {};
        units_adjust(hx_text::kUnitsBtuPerHour, host_names::kUnitsWatt, 1.0, &to_watt, scratch,
                     "", hx_text::kUnitsModeAbsolute);
      }
      say(hx_text::kSlotDuty, std::fabs(r.duty), std::fabs(duty),
          metric ? host_names::kUnitsWatt : hx_text::kUnitsBtuPerHour, to_watt);
    }
    r.duty = std::fabs(duty);
  }
}

void CSideHx::GetProcessData() {
  if (sim_block_object == nullptr) return;
  HX_INFO& r = *record;
  double value = 0.0;
  // A block's duty is signed (heat in or out); 0 gives none.
  if (ReadDesignValueApi(sim_block_object, kSlotDuty, hx_text::kUnitsBtuPerHour, &value) ==
          Found::kValue &&
      value != 0.0)
    r.duty = value;
  lib_get_value_c_api(sim_block_object, kSlotSubItemModel, sub_item_model, sizeof sub_item_model,
                      hx_text::kReadInherit);
  // Temperatures are states: 0 DEG F is one, an impossible one is warned by
  // the reader and left out.
  value = 0.0;
  inlet_given = lib_read_value_api(sim_block_object, kSlotInletTemperature, hx_text::kUnitsDegF,
                                   &value) == Found::kValue;
  if (inlet_given) r.proc_t_in = value;
  value = 0.0;
  exit_given = lib_read_value_api(sim_block_object, kSlotExitTemperature, hx_text::kUnitsDegF,
                                  &value) == Found::kValue;
  if (exit_given) r.proc_t_out = value;
  value = 0.0;
  if (lib_read_value_api(sim_block_object, kSlotStagePressure, hx_text::kUnitsPsi, &value) ==
      Found::kValue) {
    r.proc_p_in = value;
    r.proc_p_out = value;
  }
}

void CSideHx::ReportMissingProcessData() {
  const HX_INFO& r = *record;
  char text[kNameLen + 256];
  const auto add = [&] {
    if (!errors.IsMember(text)) hx_thermal::AddShown(errors, quiet, text);
  };
  if (sim_block_object == nullptr || !sim_block_object->IsValid()) {
    // A block that "Type" names and the document lacks was named at start-up.
    char named[kNameLen] = {};
    if (BlockNamedByType(named, sizeof named)) return;
    std::snprintf(text, sizeof text, kMsgNoBlock,
                  data_access::NamePrefixForMessage(component_name).c_str());
    add();
    return;
  }
  const struct {
    bool missing;
    const char* slot;
    const char* message;
  } values[] = {{r.duty <= 0.0, kSlotDuty, kMsgBlockLacks},
                {!inlet_given, kSlotInletTemperature, kMsgBlockLacksTemperature},
                {!exit_given, kSlotExitTemperature, kMsgBlockLacksTemperature}};
  for (const auto& value : values) {
    if (!value.missing) continue;
    std::snprintf(text, sizeof text, value.message,
                  data_access::NamePrefixForMessage(sim_block_name).c_str(), value.slot);
    add();
  }
}

std::string CSideHx::LmtdAsWritten() {
  for (CkvValueObject* object :
       std::initializer_list<CkvValueObject*>{proj_object, comp_object}) {
    CkvSlot slot;
    if (object == nullptr || !object->IsValid() ||
        !object->GetValueWithInheritance(hx_design_text::kAcNameLmtd, slot) || !slot.IsValid())
      continue;
    if (slot.IsText()) return slot.Text();
    if (!slot.IsNumber()) continue;
    char number[kNameLen];
    std::snprintf(number, sizeof number, "%g", slot.Number());
    std::string written = number;
    if (slot.HasUnits()) written += std::string(" ") + slot.Units();
    return written;
  }
  return {};
}

// Design ------------------------------------------------------------------------------

int CSideHx::Size() {
  // A count no int holds or a connector naming no stream was refused with
  // an error (as in CHxObj::Size).
  if (CountRefused() || ConnectorStreamMissing()) return RecordSizeOutcome(0);
  return RecordSizeOutcome(DesignFromBlock());
}

int CSideHx::DesignFromBlock() {
  HX_INFO& r = *record;
  // A side cooler reports its duty as negative: designed and written with
  // its magnitude, as the exchanger designs one, also when the area stored by
  // an earlier run is kept.
  r.duty = std::fabs(r.duty);
  const bool process_given = r.duty > 0.0 && inlet_given && exit_given;
  // No utility of the project can serve the side: nothing is designed, and
  // an area stored by an earlier run is no design of this one either.
  if (process_given) {
    CopyText(r.proc_ht_process, sizeof r.proc_ht_process, hx_text::kProcessSensible);
    if (!hx_fluid_select_utility_fluid()) {
      AddError(hx_text::kMsgNoUtility);
      return 0;
    }
  }
  area_kept = r.area > 0.0;
  if (area_kept) {
    // The F written beside a kept area passes the same checks as on the run
    // that worked the area out: a given F above 1 is said and replaced on
    // every run, not only the first. The side has no terminal temperatures
    // of its own, so the shell passes do not enter and the TEMA type is left
    // as it was.
    return hxst1_calculate_t_diff();
  }
  if (!process_given) {
    ReportMissingProcessData();
    return 0;
  }
  r.u_coeff = kOverallU;
  NoteOverdesignBelowOne();
  hxst1_obtain_tema_type(r.tema_type, r.no_of_shell_passes);
  if (!hxst1_calculate_t_diff()) return 0;
  // Without a given mean temperature difference there is nothing to drive
  // the duty across.
  if (r.corrected_mtd <= 0.0) {
    // An "LMTD" that was there and not used is named as written.
    const std::string written = r.lmtd <= 0.0 ? LmtdAsWritten() : std::string();
    const std::string text =
        !written.empty() ? hx_thermal::FormatText(
                               kErrLmtdNotUsable,
                               data_access::NamePrefixForMessage(written.c_str()).c_str())
        : r.lmtd <= 0.0  ? std::string(kErrNoLmtd)
                         : std::string(hx_design_text::kErrNoTemperatureDifference);
    hx_thermal::AddShown(errors, quiet, text.c_str());
    return 0;
  }
  hxst1_area_from_u_or_ua();
  return 1;
}

// Write-back --------------------------------------------------------------------------

int CSideHx::UpdateConnectivity() { return CHxObj::UpdateConnectivity(); }

int CSideHx::SaveParameters() {
  // The side heater never assigns shell and tube sides, so the exchanger's
  // writers leave every side-derived slot alone; U and UA are put back as
  // stored when they were not worked out with the area.
  struct Kept {
    const char* slot;
    CkvSlot value;
  };
  std::vector<Kept> kept;
  // A failed design writes nothing there is to put back.
  if (size_outcome != SizeOutcome::kFailed && comp_object != nullptr && comp_object->IsValid()) {
    for (const KeptWhenUnset& with_area : kSlotsWithTheArea) {
      // A kept area keeps the U and UA stored with it, whatever the inputs
      // put in the record since.
      if (!area_kept && (*record).*(with_area.field) > 0.0) continue;
      Kept entry{with_area.slot, {}};
      comp_object->GetValue(with_area.slot, entry.value);
      kept.push_back(entry);
    }
  }
  const int result = CHxObj::SaveParameters();
  for (const Kept& entry : kept) {
    const CkvSlot& value = entry.value;
    if (value.IsNumber()) {
      comp_object->SetValue(entry.slot, value.Number(), value.Units(), 0);
    } else if (value.IsText()) {
      comp_object->SetValue(entry.slot, value.Text(), 0);
    } else if (value.IsList()) {
      comp_object->SetValue(entry.slot, value.List(), 0);
    } else {
      comp_object->DeleteSlots(entry.slot);
    }
  }
  return result;
}
