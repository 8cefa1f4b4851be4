// CHxObj: construction, copy, the record and the host's stream-name and
// utility accessors, and the rigorous link's operations.
#include "exchangers/hx_obj.h"
#include "framework/host_names.h"

#include <cstring>
#include <strings.h>

#include "exchangers/hx_request_text.h"
#include "exchangers/hx_rgdx_text.h"
#include "host/genx32.h"
#include "host/kvpstat.h"

// Construction, copy and assignment -------------------------------------------

CHxObj::CHxObj(int interactive, const char* a0, const char* component_db, const char* a2,
               const char* size_db, const char* calling_context, void* owner_window,
               CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                 project, sim_case) {
  ZeroRecord();
}

CHxObj::CHxObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name,
               const char* a3, const char* a4)
    : CSizeEquip(project, sim_case, block_name, a3, a4) {
  ZeroRecord();
}

CHxObj::CHxObj(CSizeEquip& other) : CSizeEquip(other) { ZeroRecord(); }

CHxObj::CHxObj(CHxObj& other) : CSizeEquip(other) {
  record = &info;
  *record = *other.record;
  // The copied record is the design's, failed or not.
  size_outcome = other.size_outcome;
  utility_streams_refused = other.utility_streams_refused;
}

CHxObj& CHxObj::operator=(CHxObj& other) {
  if (this == &other) return *this;
  CSizeEquip::operator=(other);
  record = &info;
  *record = *other.record;
  size_outcome = other.size_outcome;
  utility_streams_refused = other.utility_streams_refused;
  return *this;
}

CHxObj::~CHxObj() = default;

void CHxObj::ZeroRecord() {
  record = &info;
  std::memset(record, 0, sizeof *record);
}

int CHxObj::Initialize() {
  ZeroRecord();
  return 1;
}

// Stream-name and utility accessors -----------------------------------------------

int CHxObj::GetHotInletStream(char* out) {
  CopyText(out, kNameLen, record->hot_in_stream);
  return 1;
}
int CHxObj::SetHotInletStream(const char* name) {
  CopyText(record->hot_in_stream, sizeof record->hot_in_stream, name);
  return 1;
}
int CHxObj::GetHotExitStream(char* out) {
  CopyText(out, kNameLen, record->hot_out_stream);
  return 1;
}
int CHxObj::SetHotExitStream(const char* name) {
  CopyText(record->hot_out_stream, sizeof record->hot_out_stream, name);
  return 1;
}
int CHxObj::GetColdInletStream(char* out) {
  CopyText(out, kNameLen, record->cold_in_stream);
  return 1;
}
int CHxObj::SetColdInletStream(const char* name) {
  CopyText(record->cold_in_stream, sizeof record->cold_in_stream, name);
  return 1;
}
int CHxObj::GetColdExitStream(char* out) {
  CopyText(out, kNameLen, record->cold_out_stream);
  return 1;
}
int CHxObj::SetColdExitStream(const char* name) {
  CopyText(record->cold_out_stream, sizeof record->cold_out_stream, name);
  return 1;
}
int CHxObj::GetUtilityRes(char* out) {
  CopyText(out, kNameLen, record->util_resource);
  return 1;
}
void CHxObj::SetUtilityRes(const char* name) {
  CopyText(record->util_resource, sizeof record->util_resource, name);
}

// Request operations -------------------------------------------------------------------

namespace {
void WriteStatus(const hx_text::StatusStep& step) {
  status_write(step.percent, hx_text::kStatusModeSizing, step.text);
}
}  // namespace

int CHxObj::Size() {
  // Inputs not yet gathered (the batch order may skip GetLastInfo).
  if (record->hx_model_type == HX_MODEL_NONE && !GetLastInfo()) return RecordSizeOutcome(0);
  // A count no int holds, or a connector naming a stream the document does
  // not hold, was refused with an error: nothing is designed without it (no
  // utility entry made), and nothing is written over what the item holds.
  if (CountRefused() || ConnectorStreamMissing()) return RecordSizeOutcome(0);
  const int result = hx_do_sizing();
  // A design that found no configuration stops without a word of its own:
  // the half-given pair of stream slots is named.
  if (!result && record->hx_model_type == HX_MODEL_NONE) hx_stp_report_half_stream_pair();
  return RecordSizeOutcome(result);
}

int CHxObj::RecordSizeOutcome(int result) {
  size_outcome = result ? SizeOutcome::kSized : SizeOutcome::kFailed;
  pair_process_count = 0;
  return result;
}

void CHxObj::PairHeatTransferProcess(const char* inlet, const char* exit, char* phase_out,
                                     char* process_out) {
  const char* in_name = inlet != nullptr ? inlet : "";
  const char* out_name = exit != nullptr ? exit : "";
  const PairProcess* kept = nullptr;
  for (int i = 0; i < pair_process_count && kept == nullptr; ++i) {
    const PairProcess& pair = pair_processes[i];
    if (std::strcmp(pair.inlet, in_name) == 0 && std::strcmp(pair.exit, out_name) == 0)
      kept = &pair;
  }
  PairProcess worked = {};
  if (kept == nullptr) {
    hx_fluid_get_ht_process(in_name, out_name, worked.phase, worked.process);
    // A name the record cannot hold whole is not kept: cut, it could match
    // another pair.
    const bool fits = std::strlen(in_name) < kNameLen && std::strlen(out_name) < kNameLen;
    if (fits && pair_process_count < kPairsKept) {
      CopyText(worked.inlet, kNameLen, in_name);
      CopyText(worked.exit, kNameLen, out_name);
      pair_processes[pair_process_count++] = worked;
    }
    kept = &worked;
  }
  if (phase_out != nullptr) CopyText(phase_out, kNameLen, kept->phase);
  if (process_out != nullptr) CopyText(process_out, kNameLen, kept->process);
}

// The layers run in order, each filling what the earlier ones left; the
// steps report through the message lists, not through the result.
int CHxObj::GetLastInfo() {
  pair_process_count = 0;
  hxinp_get_kvpcomp_info();
  if (GetProjObjectInfo()) hxinp_get_block_info();
  hxinp_get_process_block_info();
  // The project item's factor, before the criteria stand in for none.
  const double given = record->overdesign_factor;
  GetDesCriteriaInfo();
  // An area an earlier run wrote keeps the overdesign factor written beside
  // it, the one that made it (a factor typed on that run's screen too); the
  // criteria are still read, so what they say is said on every run.
  KeepStoredFactor(hx_text::kCritOverdesign, given);
  GetStreamInfo();
  return 1;
}

void CHxObj::KeepStoredFactor(const char* given_name, double given) {
  double factor = 0.0;
  if (KeepFactorStoredWithResult(comp_object, hx_text::kSlotHeatTransferArea,
                                 host_names::kUnitsSf, record->area, hx_text::kCritOverdesign,
                                 given_name, given, &factor))
    record->overdesign_factor = factor;
}

int CHxObj::GetStreamInfo() {
  if (hx_inp_get_streams_from_con()) return 1;
  return hx_inp_get_streams_from_proc_info();
}

int CHxObj::SetValues(CStrList& names, CStrList& values) {
  if (names.GetLength() == 0 || values.GetLength() == 0) return 0;
  const int result = TakeScreenValues(names, values);
  if (stricmpwos(item_code, hx_text::kItemAirCooler) == 0)
    hxinp_get_aircooler_info();
  else if (stricmpwos(item_code, hx_text::kItemFinTube) == 0)
    hxinp_get_fin_info();
  else
    hxinp_get_shell_tube_info();
  return result;
}

int CHxObj::TakeScreenValues(CStrList& names, CStrList& values) {
  // The screen was open: the streams may have changed meanwhile.
  pair_process_count = 0;
  if (names.GetLength() == 0 || values.GetLength() == 0) return 0;
  const int result = SameTextIgnoringCase(item_code, hx_text::kItemAirCooler)
                         ? SetValues_AC(names, values)
                         : SetValues_ST(names, values);
  // A factor typed beside an area handed back as stored is said and not
  // used, as the project item's is: the pair stands.
  if (record->overdesign_factor > 0.0)
    KeepStoredFactor(hx_text::kScreenOverdesignFactor, record->overdesign_factor);
  GetDesCriteriaInfo();
  return result;
}

int CHxObj::ReturnValues(CStrList& names, CStrList& values) {
  pair_process_count = 0;
  BeginScreenLists(names, values);
  return SameTextIgnoringCase(item_code, hx_text::kItemAirCooler) ? ReturnValues_AC(names, values)
                                                                  : ReturnValues_ST(names, values);
}

int CHxObj::UpdateConnectivity() {
  // A selection object has no component record to hold connectors.
  if (comp_object == nullptr || !comp_object->IsValid()) return 1;
  const bool air_cooler = stricmpwos(item_code, hx_text::kItemAirCooler) == 0;
  const bool tube = SideHasStreams(true);
  const bool shell = !air_cooler && SideHasStreams(false);
  if (tube && (air_cooler || shell)) {
    lib_fun_delete_old_ports(comp_file, component_name, 1);
    lib_fun_delete_old_ports(comp_file, component_name, 2);
    hxst2_write_streams_and_port_function();
    return 1;
  }
  // A side whose streams are not known keeps the connectors it had.
  DeleteSideConnectors(tube, shell);
  PortAppender appender(*this);
  if (tube) AppendSideConnectors(appender, true);
  if (shell) AppendSideConnectors(appender, false);
  return 1;
}

int CHxObj::SaveParameters() {
  // A selection object has no component record: nothing is written.
  if (comp_object == nullptr || !comp_object->IsValid()) return 1;
  // A failed design worked nothing out: no utility streams, no zero or
  // default duty, U, area or tube data over what is stored. The messages
  // are written by the commit all the same.
  if (size_outcome == SizeOutcome::kFailed) return 1;
  hx_util_calc_info();
  if (utility_streams_refused) return 0;
  hxst2(comp_file);
  return 1;
}

// Sizing dispatch ------------------------------------------------------------------------

int CHxObj::hx_do_sizing() {
  if (SameTextIgnoringCase(item_code, hx_text::kItemAirCooler))
    return hx_design_korvan_air_cooler();
  const std::size_t prefix = std::strlen(hx_text::kRigorousMethodPrefix);
  if (strncasecmp(record->design_method, hx_text::kRigorousMethodPrefix, prefix) != 0)
    return hx_design_korvan_sizing_expert() ? 1 : 0;

  char card_db[kFileLen] = {};
  char deck_file[kFileLen] = {};
  int result = SHTXInitialize(card_db, deck_file);
  // The rigorous route's notices are shown whatever the interactive flag.
  m_printf("%s", hx_text::kMsgRigorousStart);
  if (result && card_db[0] != '\0') {
    char program[kNameLen] = {};
    CopyText(program, sizeof program, hx_rgdx_text::kProgram);
    result = RGDXSize(card_db, deck_file, program, 0);
    RGDXTerminate(result);
  }
  m_printf("%s", hx_text::kMsgRigorousDone);
  rgdx_outcome = result ? RgdxOutcome::kSized : RgdxOutcome::kFailed;
  return result;
}

int CHxObj::hx_design_report_no_streams() {
  const HX_INFO& info = *record;
  for (const char* name :
       {info.hot_in_stream, info.hot_out_stream, info.cold_in_stream, info.cold_out_stream}) {
    if (name[0] != '\0') return 0;
  }
  return hx_stp_report_no_stream_slots();
}

int CHxObj::hx_design_korvan_sizing_expert() {
  HX_INFO& info = *record;
  // Without a stream on either side nothing can be designed; the screen's
  // empty names would otherwise be read as streams of zero temperature.
  if (hx_design_report_no_streams()) return 0;
  if (info.hx_model_type == HX_MODEL_NONE) return 0;
  if (!hx_stp_get_stream_data(info.hx_model_type)) return 0;
  WriteStatus(hx_text::kStatusDesignStart);
  if (info.duty == 0.0) info.duty = CalculataDuty(info.hx_model_type);
  TakeResultsAsReadBack();
  if (hx_preac() == 1) return 1;
  if (!hx_fluid(info.hx_model_type)) return 0;
  WriteStatus(hx_text::kStatusSidesDone);
  char database[kFileLen] = {};
  CopyText(database, sizeof database, comp_file);
  if (!hxst1(database)) return 0;
  WriteStatus(hx_text::kStatusAreaDone);
  WriteStatus(hx_text::kStatusUtilityCheck);
  hx_util_calc_utility_amount(info.hx_model_type);
  return 1;
}
