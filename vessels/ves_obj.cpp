// CVesObj: construction, copy and assignment, the stream-list accessors, the
// request operations, the dispatch by sizing kind, the item's ports and the
// message helpers the vessel's step families share.
#include "vessels/ves_obj.h"

#include <cstdarg>

#include "framework/stream_lists.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "framework/message_text.h"

using namespace ves_text;

namespace {

// True when `category_code` matches "DAT" or "EAT" (kCategoryAgitated) in any letter case; false
// for every other code.
bool IsAgitatedCategory(const char* category_code) {
  for (const char* code : kCategoryAgitated)
    if (SameTextIgnoringCase(category_code, code)) return true;
  return false;
}

// True when stricmpwos returns 0 against any of the six kStorageTankCodes; a sphere or spheroid
// code is not in that table and is checked separately by the callers.
bool IsStorageTankCode(const char* item_code) {
  for (const char* code : kStorageTankCodes)
    if (stricmpwos(item_code, code) == 0) return true;
  return false;
}

}  // namespace

// The agitated category is tested first and wins over the item code. For example, category "DAT"
// with item "SPHERE" gives kAgitated. Sphere, spheroid and storage-tank codes share one input
// kind; anything else is a process vessel.
VesselInputKind VesselInputKindOf(const char* category_code, const char* item_code) {
  if (IsAgitatedCategory(category_code)) return VesselInputKind::kAgitated;
  if (stricmpwos(item_code, kItemSphere) == 0 || stricmpwos(item_code, kItemSpheroid) == 0 ||
      IsStorageTankCode(item_code))
    return VesselInputKind::kStorage;
  return VesselInputKind::kProcess;
}

// Follows the same order as VesselInputKindOf but splits storage into three kinds, so sizing and
// writing dispatch differ for each. A code added to one function and not the other would read its
// inputs as one kind and size it as another.
VesselSizingKind VesselSizingKindOf(const char* category_code, const char* item_code) {
  if (IsAgitatedCategory(category_code)) return VesselSizingKind::kAgitated;
  if (stricmpwos(item_code, kItemSphere) == 0) return VesselSizingKind::kSphere;
  if (stricmpwos(item_code, kItemSpheroid) == 0) return VesselSizingKind::kSpheroid;
  if (IsStorageTankCode(item_code)) return VesselSizingKind::kStorageTank;
  return VesselSizingKind::kProcess;
}

// Construction, copy and assignment -------------------------------------------

CVesObj::CVesObj(int interactive, const char* a0, const char* component_db, const char* a2,
                 const char* size_db, const char* calling_context, void* owner_window,
                 CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                 project, sim_case) {
  // Points `record` and `agitator` at this object's own members and clears the vessel state. The
  // base constructor knows nothing of these.
  PresetVesselPart();
}

// Only the base state comes from `source`; the vessel part starts preset, as for a fresh object.
CVesObj::CVesObj(CSizeEquip& source) : CSizeEquip(source) { PresetVesselPart(); }

CVesObj::CVesObj(CVesObj& source) : CSizeEquip(source) {
  // Presetting first makes `record` and `agitator` point at this object's own storage and the
  // stream lists start null before CopyVesselPart fills them.
  PresetVesselPart();
  CopyVesselPart(source);
}

CVesObj& CVesObj::operator=(CVesObj& source) {
  // Self-assignment returns at once, so the stream lists are never copied onto themselves.
  if (this == &source) return *this;
  // The base assignment does not touch `record` or `agitator`, which keep pointing at this
  // object's own records; CopyVesselPart copies values through them.
  CSizeEquip::operator=(source);
  CopyVesselPart(source);
  return *this;
}

CVesObj::~CVesObj() {
  // Both stream lists are owned by this object and released here.
  FreeStreamList(inlet_streams);
  FreeStreamList(exit_streams);
  keep_design_conditions = 0;
}

void CVesObj::PresetVesselPart() {
  record = &vessel_record;
  agitator = &agitator_record;
  *record = VESSEL_INFO{};
  *agitator = AGITATOR_INFO{};
  inlet_streams = nullptr;
  exit_streams = nullptr;
  keep_design_conditions = 0;
  design_press_kept = false;
  design_temp_kept = false;
  outlets_classified = false;
  design_conditions_known = false;
  design_completed = false;
  exits_unknown = false;
  exits_refusal.clear();
  other_outlets.clear();
  reported_stream_error.clear();
}

void CVesObj::CopyVesselPart(const CVesObj& source) {
  // Flags, strings and records are copied by value. The record pointers are not copied, so the two
  // objects never share a VESSEL_INFO or AGITATOR_INFO.
  keep_design_conditions = source.keep_design_conditions;
  design_press_kept = source.design_press_kept;
  design_temp_kept = source.design_temp_kept;
  *record = *source.record;
  *agitator = *source.agitator;
  outlets_classified = source.outlets_classified;
  design_conditions_known = source.design_conditions_known;
  design_completed = source.design_completed;
  exits_unknown = source.exits_unknown;
  exits_refusal = source.exits_refusal;
  other_outlets = source.other_outlets;
  reported_stream_error = source.reported_stream_error;
  CopyStreamLists(inlet_streams, exit_streams, source.inlet_streams, source.exit_streams);
}

// Clears the same state as PresetVesselPart, but frees the stream lists rather than only dropping
// them. Always returns 1.
int CVesObj::Initialize() {
  *record = VESSEL_INFO{};
  *agitator = AGITATOR_INFO{};
  FreeStreamList(inlet_streams);
  FreeStreamList(exit_streams);
  keep_design_conditions = 0;
  design_press_kept = false;
  design_temp_kept = false;
  outlets_classified = false;
  design_conditions_known = false;
  design_completed = false;
  exits_unknown = false;
  exits_refusal.clear();
  other_outlets.clear();
  reported_stream_error.clear();
  return 1;
}

// Each setter hands back ReplaceStreamList's result, and each getter copies the held list into the
// caller's `list`.
int CVesObj::SetInletStreams(void* list) { return ReplaceStreamList(inlet_streams, list); }
int CVesObj::SetExitStreams(void* list) { return ReplaceStreamList(exit_streams, list); }
void CVesObj::GetInletStreams(void* list) { CopyStreamListInto(inlet_streams, list); }
void CVesObj::GetExitStreams(void* list) { CopyStreamListInto(exit_streams, list); }

// Classification ----------------------------------------------------------------

VesselInputKind CVesObj::InputKind() const { return VesselInputKindOf(category_code, item_code); }

VesselSizingKind CVesObj::SizingKind() const {
  return VesselSizingKindOf(category_code, item_code);
}

// Only category "DHT" counts as horizontal; "DVT" and every other category do not.
bool CVesObj::IsHorizontal() const {
  return SameTextIgnoringCase(category_code, kCategoryHorizontal);
}

// Request operations --------------------------------------------------------------

int CVesObj::GetLastInfo() {
  // Screen input is read first. Process info is read only when GetProjObjectInfo returns 1, then
  // criteria and streams follow. GetStreamInfo's result is ignored here, so this always returns 1.
  vs_main_get_user_input_from_add_module_screen();
  if (GetProjObjectInfo() == 1) vsinp_get_process_info();
  GetDesCriteriaInfo();
  GetStreamInfo();
  return 1;
}

// Unlike GetLastInfo, a GetStreamInfo result of 0 stops the run before any design.
int CVesObj::Size() {
  GetDesCriteriaInfo();
  if (GetStreamInfo() == 0) return 0;
  return vs_design_korvan_sizing_expert();
}

int CVesObj::vs_design_korvan_sizing_expert() {
  // Cleared before any early return, so a refused run leaves no earlier completion for
  // WriteDesignResult or UpdateConnectivity to act on.
  design_completed = false;
  // Units that can never be read or written are refused before anything is
  // worked out from the streams.
  if (!StorageCapacityUnitsKnown()) return 0;
  // A stream step that returns 0 refuses the design before any sizing routine runs.
  if (vsstream() == 0) return 0;
  int sized = 0;
  switch (SizingKind()) {
    case VesselSizingKind::kAgitated: sized = agvs_siz(); break;
    case VesselSizingKind::kSphere: sized = st_sp(); break;
    case VesselSizingKind::kSpheroid: sized = spheroid(); break;
    case VesselSizingKind::kStorageTank: sized = stor_vs(); break;
    case VesselSizingKind::kProcess: sized = proc_vs(); break;
  }
  // Only a nonzero result from the chosen sizing routine marks the design complete.
  design_completed = sized != 0;
  return sized;
}

int CVesObj::SaveParameters() {
  // Without a component object nothing is written, yet the call still reports success.
  if (comp_object == nullptr) return 1;
  switch (SizingKind()) {
    case VesselSizingKind::kAgitated: agvs_write_rep(); break;
    case VesselSizingKind::kSphere: st_sp_write_results(); break;
    case VesselSizingKind::kSpheroid: spheroid_write_results(); break;
    case VesselSizingKind::kStorageTank: stor_vs_write_results(); break;
    case VesselSizingKind::kProcess: proc_vs_write_results(); break;
  }
  return 1;
}

// Ports ------------------------------------------------------------------------------

int CVesObj::UpdateConnectivity() {
  // An empty inlet list (no inlet found) would only delete the connections
  // the item has; so would a list of NONE entries, as the screen leaves it.
  if (ListNamesAStream(inlet_streams)) {
    // Inlet ports (kind 1) are deleted and rebuilt from `inlet_streams` under the "INLET" port
    // with the "_in_" prefix.
    lib_fun_delete_old_ports(comp_file, component_name, 1);
    lib_func_add_new_ports(comp_file, component_name, kInletConnectorList, inlet_streams,
                           kPortInlet, kPrefixInlet, 1);
  }
  // A null exit list leaves the exit ports as they are.
  if (exit_streams == nullptr) return 1;
  // The exit ports are written from the classified outlets: until this
  // object's stream step has classified them, the item keeps its own. A
  // design that failed keeps them too: its outlets may leave out an exit it
  // could not place, and a later run, which reads its exits from these
  // ports, would size on the others alone where this one refused.
  if (!outlets_classified || !design_completed) return 1;
  // Exit ports (kind 2) are deleted only here, after both checks, and the stream writer's result
  // is returned.
  lib_fun_delete_old_ports(comp_file, component_name, 2);
  return vsstream_write_streams_and_port_function_ex();
}

int CVesObj::GetConnectedStreams() {
  // Every inlet on the "INLET" port goes to the sink list.
  void* list = list2_create();
  GetStreams(1, "", kPortInlet, list);
  for (int i = 0; i < list2_length(list); ++i) AppendStreamToSinkList(list2_get_item(list, i, nullptr));
  // For each outlet port, the list is rebuilt and only its first non-empty name goes to the source
  // list. For example, two streams on "VAPOR OUTLET" add just the first one.
  for (const char* port : {kPortVapor, kPortLiquid, kPortHeavyLiquid}) {
    list2_delete(list);
    list = list2_create();
    GetStreams(2, "", port, list);
    const char* first = list2_length(list) > 0 ? list2_get_item(list, 0, nullptr) : nullptr;
    if (first != nullptr && *first != '\0') AppendStreamToSourceList(first);
  }
  list2_delete(list);
  return 1;
}

// Messages ---------------------------------------------------------------------------

void CVesObj::WriteStatus(const StatusStep& step) {
  // Every step is shown under status mode 3 (kStatusModeSizing) with its own percent and text.
  status_write(step.percent, kStatusModeSizing, step.text);
}

void CVesObj::Report(CStrList& list, const char* text, unsigned style) {
  // The text always goes into `list`, split at each '\n'; the message box is skipped when `quiet`
  // is set.
  list.AddTextList(text, '\n');
  if (!quiet) m_messageBox(nullptr, text, kBoxCaption, style);
}

void CVesObj::ReportFormatted(CStrList& list, unsigned style, const char* format, ...) {
  // The message is formatted into a stack buffer of kFormattedTextLen (1024) characters, then
  // passed to Report.
  char text[kFormattedTextLen];
  va_list args;
  va_start(args, format);
  FormatMessageText(text, sizeof text, format, args);
  va_end(args);
  Report(list, text, style);
}

// Same formatting as ReportFormatted, but the text goes into `list` only and no box is shown.
void CVesObj::AddFormatted(CStrList& list, const char* format, ...) {
  char text[kFormattedTextLen];
  va_list args;
  va_start(args, format);
  FormatMessageText(text, sizeof text, format, args);
  va_end(args);
  list.AddTextList(text, '\n');
}
