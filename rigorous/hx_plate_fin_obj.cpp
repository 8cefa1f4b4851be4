// CHxPlateFinObj: construction, copy, the input layers, the stream lists,
// the screen's name/value exchange, the port connections and the write-back.
#include "rigorous/hx_plate_fin_obj.h"

#include <cstring>
#include <string>

#include "framework/host_lists.h"
#include "framework/number_text.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/qml.h"
#include "host/strmprp.h"
#include "host/ucnv32.h"
#include "host/uomcv32.h"

using namespace platefin_text;

namespace {

// Room for a value text: a number and its units line.
constexpr std::size_t kValueTextLen = 160;
// The longest launch flag that is kept as read.
constexpr std::size_t kLaunchFlagLen = 4;

}  // namespace

// Construction, copy and assignment -------------------------------------------

CHxPlateFinObj::CHxPlateFinObj(int interactive, const char* a0, const char* component_db,
                               const char* a2, const char* size_db, const char* calling_context,
                               void* owner_window, CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                 project, sim_case) {
  Initialize();
}

CHxPlateFinObj::CHxPlateFinObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name,
                               const char* a3, const char* a4)
    : CSizeEquip(project, sim_case, block_name, a3, a4) {
  Initialize();
}

CHxPlateFinObj::CHxPlateFinObj(CSizeEquip& other) : CSizeEquip(other) { Initialize(); }

CHxPlateFinObj::CHxPlateFinObj(CHxPlateFinObj& other) : CSizeEquip(other) {
  CopyPlateFinPart(other);
}

CHxPlateFinObj& CHxPlateFinObj::operator=(CHxPlateFinObj& other) {
  if (this == &other) return *this;
  CSizeEquip::operator=(other);
  CopyPlateFinPart(other);
  return *this;
}

CHxPlateFinObj::~CHxPlateFinObj() = default;

void CHxPlateFinObj::CopyPlateFinPart(const CHxPlateFinObj& other) {
  no_of_exchangers = other.no_of_exchangers;
  exch_width = other.exch_width;
  exch_depth = other.exch_depth;
  exch_length = other.exch_length;
  exch_volume = other.exch_volume;
  std::memcpy(launch_flag, other.launch_flag, sizeof launch_flag);
  hot_inlets = other.hot_inlets;
  hot_outlets = other.hot_outlets;
  cold_inlets = other.cold_inlets;
  cold_outlets = other.cold_outlets;
}

int CHxPlateFinObj::Initialize() {
  no_of_exchangers = 0;
  exch_width = 0.0;
  exch_depth = 0.0;
  exch_length = 0.0;
  exch_volume = 0.0;
  std::snprintf(launch_flag, sizeof launch_flag, "%s", kFlagUnset);
  return 1;
}

bool CHxPlateFinObj::IsCoreItem() const { return stricmpwos(item_code, kItemCodePlateFin) == 0; }

// A flag longer than the member holds is never cut into another flag. A
// text read into a buffer of `read_size` that it filled without ending its
// first line may have been cut itself, so it is no flag either.
void CHxPlateFinObj::SetLaunchFlag(const char* text, std::size_t read_size) {
  std::string read(text != nullptr ? text : "");
  const bool maybe_cut = read_size > 0 && read.size() + 1 >= read_size &&
                         read.find('\n') == std::string::npos;
  TrimString(read.data());
  read.resize(std::strlen(read.c_str()));
  const char* kept =
      maybe_cut || read.size() > kLaunchFlagLen || read.empty() ? kFlagNo : read.c_str();
  const std::size_t length = std::strlen(kept);
  std::memcpy(launch_flag, kept, length);
  launch_flag[length] = '\0';
}

void CHxPlateFinObj::WriteStatus(const StatusStep& step) {
  status_write(step.percent, kStatusModeSizing, step.text);
}

void CHxPlateFinObj::WriteStatus(int percent, const char* text) {
  status_write(percent, kStatusModeSizing, text);
}

// Input layers ------------------------------------------------------------------------

int CHxPlateFinObj::GetLastInfo() {
  hxpfinp_get_kvpcomp_info();
  if (GetProjObjectInfo() == 1) hxpfinp_get_block_info();
  hxpfinp_get_process_block_info();
  GetDesCriteriaInfo();
  GetStreamInfo();
  return 1;
}

// The dimensions the user stored in the component record or the project
// item; a member already given is kept.
void CHxPlateFinObj::hxpfinp_read_dimensions(CkvValueObject* object) {
  const bool core = IsCoreItem();
  const struct {
    double* member;
    const char* slot;
    const char* units;
  } reads[] = {
      {&exch_length, core ? kSlotCoreLength : kSlotExchangerLength, kUnitsInches},
      {&exch_width, core ? kSlotCoreWidth : kSlotExchangerWidth, kUnitsInches},
      {&exch_depth, core ? kSlotCoreHeight : kSlotExchangerDepth, kUnitsInches},
      {&exch_volume, core ? nullptr : kSlotExchangerVolume, kUnitsCf},
  };
  // Design inputs: only above 0 is one; a negative one is said with the
  // number as the user wrote it, and the item goes on as without it.
  for (const auto& read : reads) {
    if (read.slot == nullptr || *read.member > 0.0) continue;
    double value = 0.0;
    if (ReadDesignInputApi(object, read.slot, read.units, &value) == Found::kValue)
      *read.member = value;
  }
}

int CHxPlateFinObj::hxpfinp_get_kvpcomp_info() {
  if (comp_object == nullptr || !comp_object->IsValid()) return 0;
  hxpfinp_read_dimensions(comp_object);
  return 1;
}

int CHxPlateFinObj::hxpfinp_get_block_info() {
  if (proj_object == nullptr || !proj_object->IsValid()) return 0;
  hxpfinp_read_dimensions(proj_object);
  if (!IsCoreItem() && std::strcmp(launch_flag, kFlagUnset) == 0) {
    char text[kNameLen] = {};
    if (proj_object->GetValueWithInheritance(kSlotLaunchFlag, text, sizeof text) && text[0] != '\0')
      SetLaunchFlag(text, sizeof text);
  }
  return 1;
}

int CHxPlateFinObj::hxpfinp_get_process_block_info() {
  if (sim_block_object == nullptr || !sim_block_object->IsValid()) return 0;
  const struct {
    double* member;
    const char* slot;
  } reads[] = {{&exch_length, kBlockCoreLength},
               {&exch_width, kBlockCoreWidth},
               {&exch_depth, kBlockCoreDepth}};
  for (const auto& read : reads) {
    double value = 0.0;
    if (*read.member <= 0.0 &&
        ReadDesignInputApi(sim_block_object, read.slot, kUnitsInches, &value) == Found::kValue)
      *read.member = value;
  }
  if (no_of_exchangers <= 0) {
    // A whole count: 0 or less is no count and a part is made whole
    // upwards (0.4 is 1), each said naming the block; one in units of a
    // physical measure or beyond an int is refused by the count reader.
    std::int32_t count = 0;
    if (ReadWholeCountApi(sim_block_object, kBlockExchangersPerUnit, &count) == Found::kValue)
      no_of_exchangers = count;
  }
  return 1;
}

int CHxPlateFinObj::GetDesCriteriaInfo() { return hxpfinp_get_design_criteria_info(); }

int CHxPlateFinObj::hxpfinp_get_design_criteria_info() {
  if (std::strcmp(launch_flag, kFlagUnset) != 0) return 1;
  char text[kNameLen] = {};
  if (qml_get_criteria_value_c(kCriteriaKey, kSlotLaunchFlag, text, sizeof text)) {
    SetLaunchFlag(text, sizeof text);
  } else {
    SetLaunchFlag(kFlagNo);
  }
  return 1;
}

// Stream lists ------------------------------------------------------------------------

// The pair check runs once per call: the port step's, the slot step's, or
// (with no simulation to read slots of) its own.
int CHxPlateFinObj::GetStreamInfo() {
  if (hx_inp_get_streams_from_con()) return 1;
  if (simulator_type == KV_SIM_NONE) return CheckStreamInfo();
  return hx_inp_get_streams_from_proc_info();
}

int CHxPlateFinObj::hx_inp_get_streams_from_con() {
  WriteStatus(kStatusCheckingInlets);
  if (hot_inlets.IsEmpty()) GetStreams(1, "", kPortInlet, hot_inlets);
  WriteStatus(kStatusCheckingExits);
  if (hot_outlets.IsEmpty()) GetStreams(2, "", kPortOutlet, hot_outlets);
  if (hot_outlets.IsEmpty()) return 0;
  SortConnectedColdStreams();
  return CheckStreamInfo();
}

void CHxPlateFinObj::SortConnectedColdStreams() {
  // The connectors hold a side's hot and cold streams in one list. The
  // block still names the cold ones (and says again what it names that is
  // no stream), so a later run counts the same hot streams as the first.
  if (simulator_type != KV_SIM_VIREO || !cold_inlets.IsEmpty() || !cold_outlets.IsEmpty())
    return;
  const struct {
    CStrList* hot;
    CStrList* cold;
    const char* slot;
  } sides[] = {{&hot_inlets, &cold_inlets, kSlotColdInlet},
               {&hot_outlets, &cold_outlets, kSlotColdExit}};
  for (const auto& side : sides) {
    CStrList named;
    GetStreams(0, side.slot, "", named);
    CStrList hot;
    for (int i = 0; i < side.hot->GetLength(); ++i) {
      std::int64_t data = 0;
      const char* stream = side.hot->GetTextAt(i, &data);
      bool cold = false;
      for (int j = 0; j < named.GetLength() && !cold; ++j)
        cold = data_access::SameStreamName(named.GetTextAt(j), stream);
      (cold ? *side.cold : hot).Append(stream, data);
    }
    *side.hot = hot;
    // Every cold stream the block names stands in the cold list once, as
    // the block put it there on the first run: one the document lacks has
    // no connector (none is written for it), and one without a connector
    // yet gets it from this run. So every run counts the same streams.
    for (int j = 0; j < named.GetLength(); ++j) {
      const char* stream = named.GetTextAt(j);
      bool listed = false;
      for (int k = 0; k < side.cold->GetLength() && !listed; ++k)
        listed = data_access::SameStreamName(side.cold->GetTextAt(k), stream);
      if (!listed) side.cold->Append(stream);
    }
  }
}

int CHxPlateFinObj::hx_inp_get_streams_from_proc_info() {
  if (simulator_type == KV_SIM_NONE) return 0;
  const struct {
    CStrList* list;
    const char* slot;
    bool exit;
  } vireo[] = {{&hot_inlets, kSlotHotInlet, false},
               {&hot_outlets, kSlotHotExit, true},
               {&cold_inlets, kSlotColdInlet, false},
               {&cold_outlets, kSlotColdExit, true}},
    other[] = {{&hot_inlets, kSlotInlet, false}, {&hot_outlets, kSlotExit, true}};
  const bool is_vireo = simulator_type == KV_SIM_VIREO;
  const auto* reads = is_vireo ? vireo : other;
  const std::size_t count = is_vireo ? std::size(vireo) : std::size(other);
  for (std::size_t i = 0; i < count; ++i) {
    if (reads[i].exit) WriteStatus(kStatusCheckingExits);
    if (reads[i].list->IsEmpty()) GetStreams(0, reads[i].slot, "", *reads[i].list);
  }
  return CheckStreamInfo();
}

int CHxPlateFinObj::CheckStreamInfo() {
  if (hot_inlets.GetLength() == hot_outlets.GetLength() &&
      cold_inlets.GetLength() == cold_outlets.GetLength())
    return 1;
  // Asked again by every step that needs the pairs: the item is told once.
  if (errors.IsMember(kMsgUnequalStreams)) return 0;
  errors.Append(kMsgUnequalStreams);
  if (!quiet) m_messageBox(nullptr, kMsgUnequalStreams, kBoxCaption, MB_ICONSTOP);
  return 0;
}

int CHxPlateFinObj::GetConnectedStreams() { return 1; }

// Screen values ---------------------------------------------------------------------

int CHxPlateFinObj::SetValues(CStrList& names, CStrList& values) {
  const struct {
    const char* name;
    double* member;
    const char* units;
  } numbers[] = {{kSlotExchangerLength, &exch_length, kUnitsInches},
                 {kSlotExchangerWidth, &exch_width, kUnitsInches},
                 {kSlotExchangerDepth, &exch_depth, kUnitsInches},
                 {kSlotExchangerVolume, &exch_volume, kUnitsCf}};
  for (const auto& entry : numbers) {
    if (list2_get_slot_value(&names, &values, entry.name, nullptr) == nullptr) {
      *entry.member = 0.0;
      continue;
    }
    double number = 0.0;
    char units[kNameLen] = {};
    // A number without its units is not taken. A dimension is a design
    // input: one of 0 or less is none (a negative one said with the number
    // as written), and the item goes on as without it. A value handed back
    // as it was shown is the number the member holds.
    if (ReadScreenNumber(names, values, entry.name, &number, units, sizeof units) &&
        units[0] != '\0') {
      double taken = 0.0;
      switch (TakeDesignInput(entry.name, number, units, entry.units, &taken)) {
        case Found::kValue: *entry.member = taken; break;
        case Found::kAbsent: *entry.member = 0.0; break;
        case Found::kRefused:
          // Units of another measure leave the value as it was; a negative
          // one is no dimension.
          if (number < 0.0) *entry.member = 0.0;
          break;
      }
    }
  }
  const char* flag = list2_get_slot_value(&names, &values, kSlotLaunchFlag, nullptr);
  SetLaunchFlag(flag != nullptr ? flag : kFlagNo);
  return 1;
}

int CHxPlateFinObj::ReturnValues(CStrList& names, CStrList& values) {
  BeginScreenLists(names, values);
  const struct {
    const char* name;
    double value;
    const char* units;
    const char* metric_units;
  } numbers[] = {{kSlotExchangerLength, exch_length, kUnitsInches, kUnitsMetre},
                 {kSlotExchangerWidth, exch_width, kUnitsInches, kUnitsMetre},
                 {kSlotExchangerDepth, exch_depth, kUnitsInches, kUnitsMetre},
                 {kSlotExchangerVolume, exch_volume, kUnitsCf, kUnitsM3}};
  for (const auto& entry : numbers) {
    if (!(entry.value > 0.0)) continue;
    AddScreenNumber(names, values, entry.name, entry.value,
                    {entry.units, entry.units, entry.metric_units});
  }
  list2_add_slot_value(&names, &values, kSlotLaunchFlag, launch_flag, 0);
  return 1;
}

// Port connections ----------------------------------------------------------------------

int CHxPlateFinObj::UpdateConnectivity() {
  const struct {
    const CStrList* hot;
    const CStrList* cold;
    const char* list_slot;
    const char* port;
    const char* prefix;
    int direction;
  } sides[] = {
      {&hot_inlets, &cold_inlets, kInletConnectorList, kPortInlet, kPrefixInletConnector, 1},
      {&hot_outlets, &cold_outlets, kExitConnectorList, kPortOutlet, kPrefixExitConnector, 2}};
  for (const auto& side : sides) {
    if (side.hot->IsEmpty() && side.cold->IsEmpty()) continue;
    // One list, hot streams first: the connectors are numbered over both. A
    // stream gets one connector: read back from the connectors, the cold
    // streams stand among the hot ones already.
    CStrList streams = *side.hot;
    for (int i = 0; i < side.cold->GetLength(); ++i) {
      const char* stream = side.cold->GetTextAt(i);
      // A cold stream the block names and the document lacks (said when it
      // was read) gets no connector: the next run would read that connector
      // as one to a vanished stream and fail where this run sized.
      if (GetStreamID(stream) == 0) continue;
      bool listed = false;
      for (int j = 0; j < streams.GetLength() && !listed; ++j)
        listed = data_access::SameStreamName(streams.GetTextAt(j), stream);
      if (!listed) streams.Append(stream);
    }
    lib_fun_delete_old_ports(comp_file, component_name, side.direction);
    lib_func_add_new_ports(comp_file, component_name, side.list_slot, &streams, side.port,
                           side.prefix, side.direction);
  }
  return 1;
}

// Write-back ------------------------------------------------------------------------------

int CHxPlateFinObj::SaveParameters() {
  hxpf_write_results();
  return 1;
}

int CHxPlateFinObj::hxpf_write_results() {
  if (comp_object == nullptr || !comp_object->IsValid()) return 0;
  for (const StatusStep& step : kStatusWritingStart) WriteStatus(step);
  const bool core = IsCoreItem();
  if (!core && !(exch_volume > 0.0)) return 0;
  const char* length_units = core ? kUnitsFeet : kUnitsInches;
  const struct {
    const char* status;
    const char* slot;
    double value;
    const char* units;
    const char* english;
    const char* metric;
  } dimensions[] = {
      {core ? nullptr : kStatusWritingLength, core ? kSlotCoreLength : kSlotExchangerLength,
       exch_length, kUnitsInches, length_units, kUnitsMetre},
      {kStatusWritingLength, core ? kSlotCoreWidth : kSlotExchangerWidth, exch_width,
       kUnitsInches, length_units, kUnitsMetre},
      {kStatusWritingLength, core ? kSlotCoreHeight : kSlotExchangerDepth, exch_depth,
       kUnitsInches, length_units, kUnitsMetre},
      {core ? nullptr : kStatusWritingVolume, core ? nullptr : kSlotExchangerVolume, exch_volume,
       kUnitsCf, kUnitsCf, kUnitsM3},
  };
  for (const auto& entry : dimensions) {
    if (entry.slot == nullptr) continue;
    if (entry.status != nullptr) WriteStatus(kStatusWritingPercent, entry.status);
    if (entry.value > 0.0)
      ob_adjust_and_add_in_correct_base_type_api(comp_object, entry.slot, entry.value,
                                                 entry.units, entry.english, entry.metric,
                                                 unit_type);
  }
  if (core) {
    comp_object->SetValue(kSlotNumberOfStreams, static_cast<double>(hot_inlets.GetLength()),
                          kUnitsNone);
  } else {
    WriteStatus(kStatusWritingPercent, kStatusWritingLaunchMode);
    if (launch_flag[0] != ' ') comp_object->SetValue(kSlotLaunchFlag, launch_flag);
    hxpf_write_results_forCitem();
  }
  for (const StatusStep& step : kStatusWritingDone) WriteStatus(step);
  return 1;
}

int CHxPlateFinObj::hxpf_write_results_forCitem() {
  if (comp_object == nullptr || !comp_object->IsValid()) return 0;
  WriteStatus(kStatusWritingPercent, kStatusWritingCItem);
  if (!(exch_volume > 0.0)) return 0;
  char remarks[kValueTextLen] = {};
  // A volume whose remark would not fit is stated short, never cut into
  // another volume.
  if (FormatNumberText(remarks, sizeof remarks, kRemarksFormat, exch_volume))
    comp_object->SetValue(kSlotRemarks2, remarks);
  comp_object->SetValue(kSlotItemClassification, kItemClassification);
  comp_object->SetValue(kSlotItemType, kItemType);
  if (no_of_exchangers >= 1)
    comp_object->SetValueWithConversion(kSlotNumberItems, static_cast<double>(no_of_exchangers),
                                        kUnitsNone);
  return 1;
}
