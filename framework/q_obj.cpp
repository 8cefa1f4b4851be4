// CQObj: construction, the two owned stream lists, stream gathering, port
// rewrite and the cost slots of the general group.
#include "framework/q_obj.h"

#include <cstdio>
#include <cstring>

#include "framework/host_lists.h"
#include "framework/stream_lists.h"
#include "host/genx32.h"
#include "host/kvlista.h"
#include "host/kvpstat.h"

namespace {

// Code of account and material cost given to a general item that has none.
constexpr std::int32_t kDefaultCodeOfAccount = 100;
constexpr double kDefaultMaterialCostPerUnit = 0.0;

// The component record's cost slots, and the text that marks one as open.
constexpr const char* kSlotCodeOfAccount = "CpCodeOfAccount";
constexpr const char* kSlotMaterialCostPerUnit = "CpMaterialCostPerUnit";
constexpr const char* kOpenValueMark = "?";
constexpr std::size_t kCostSlotTextLen = 256;
// A user's text that is no number stays as written (a given value is never
// written over), but the cost it stands for cannot be read from it: said,
// naming the item, the slot and the text.
constexpr const char* kMsgCostSlotNoNumber =
    "Object \"%s\": \"%s\" holds the text \"%s\", no number: it is kept as written.";
constexpr std::size_t kCostMessageLen = 400;

// Stream gathering: progress, the slots and ports looked at, the connector
// prefixes written.
constexpr int kStatusStreamsPercent = 35;
constexpr int kStatusSizingMode = 3;
constexpr const char* kStatusCheckingInlets = "Checking inlets..";
constexpr const char* kStatusCheckingExits = "Checking exits...";
constexpr const char* kSlotInletStream = "Inlet stream";
constexpr const char* kSlotExitStream = "Exit stream";
constexpr const char* kPortInlet = "INLET";
constexpr const char* kPortOutlet = "OUTLET";
constexpr const char* kInletConnectorPrefix = "_in_";
constexpr const char* kExitConnectorPrefix = "_ex_";
constexpr int kDirectionInlet = 1;
constexpr int kDirectionExit = 2;

}  // namespace

// Construction ---------------------------------------------------------------

CQObj::CQObj(int interactive, const char* a0, const char* component_db, const char* a2,
             const char* size_db, const char* calling_context, void* owner_window,
             CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                 project, sim_case) {
  PresetOwnMembers();
}

CQObj::CQObj(CSizeEquip& source) : CSizeEquip(source) { PresetOwnMembers(); }

CQObj::CQObj(CQObj& source) : CSizeEquip(source) { CopyOwnMembers(source); }

CQObj& CQObj::operator=(CQObj& source) {
  if (this == &source) return *this;
  CSizeEquip::operator=(source);
  CopyOwnMembers(source);
  return *this;
}

CQObj::~CQObj() { FreeStreamLists(); }

void CQObj::PresetOwnMembers() {
  inlet_streams = nullptr;
  exit_streams = nullptr;
  material_cost_per_unit = kDefaultMaterialCostPerUnit;
  code_of_account = kDefaultCodeOfAccount;
}

void CQObj::CopyOwnMembers(const CQObj& source) {
  material_cost_per_unit = source.material_cost_per_unit;
  code_of_account = source.code_of_account;
  CopyStreamLists(inlet_streams, exit_streams, source.inlet_streams, source.exit_streams);
}

void CQObj::FreeStreamLists() {
  FreeStreamList(inlet_streams);
  FreeStreamList(exit_streams);
}

// Stream lists -----------------------------------------------------------------

int CQObj::SetInletStreams(void* list) { return ReplaceStreamList(inlet_streams, list); }

int CQObj::SetExitStreams(void* list) { return ReplaceStreamList(exit_streams, list); }

void CQObj::GetInletStreams(void* list) { CopyStreamListInto(inlet_streams, list); }

void CQObj::GetExitStreams(void* list) { CopyStreamListInto(exit_streams, list); }

// Request protocol --------------------------------------------------------------

int CQObj::GetLastInfo() { return 0; }

int CQObj::SetValues(CStrList& names, CStrList& values) {
  return (names.GetLength() > 0 && values.GetLength() > 0) ? 1 : 0;
}

int CQObj::ReturnValues(CStrList& names, CStrList& values) {
  names.RemoveAll();
  values.RemoveAll();
  return 0;
}

int CQObj::Size() { return GetStreamInfo(); }

int CQObj::GetStreamInfo() {
  // Lists already holding streams (set by the caller or an earlier call)
  // are kept as they are.
  status_write(kStatusStreamsPercent, kStatusSizingMode, kStatusCheckingInlets);
  if (inlet_streams == nullptr) inlet_streams = list2_create();
  if (list2_length(inlet_streams) == 0) {
    GetStreams(kDirectionInlet, kSlotInletStream, kPortInlet, inlet_streams);
  }
  status_write(kStatusStreamsPercent, kStatusSizingMode, kStatusCheckingExits);
  if (exit_streams == nullptr) exit_streams = list2_create();
  if (list2_length(exit_streams) == 0) {
    GetStreams(kDirectionExit, kSlotExitStream, kPortOutlet, exit_streams);
  }
  return 1;
}

int CQObj::UpdateConnectivity() {
  // Old connectors go first so that the new ones are numbered from 1.
  if (inlet_streams != nullptr) {
    lib_fun_delete_old_ports(comp_file, component_name, kDirectionInlet);
    lib_func_add_new_ports(comp_file, component_name, kInletConnectorList, inlet_streams,
                           kPortInlet, kInletConnectorPrefix, kDirectionInlet);
  }
  if (exit_streams != nullptr) {
    lib_fun_delete_old_ports(comp_file, component_name, kDirectionExit);
    lib_func_add_new_ports(comp_file, component_name, kExitConnectorList, exit_streams,
                           kPortOutlet, kExitConnectorPrefix, kDirectionExit);
  }
  return 1;
}

// Cost slots ---------------------------------------------------------------------

int CQObj::SaveParameters() {
  // Only the general group carries these defaults; plate-fin items of
  // category "C" and every other group keep their record as it is.
  if (GetEquipCatType() != EQ_CAT_OTHER) return 1;
  char text[kCostSlotTextLen] = {};
  std::snprintf(text, sizeof text, "%d", static_cast<int>(code_of_account));
  FillOpenCostSlot(kSlotCodeOfAccount, text, CostSlotNumber::kWhole);
  std::snprintf(text, sizeof text, "%f", material_cost_per_unit);
  FillOpenCostSlot(kSlotMaterialCostPerUnit, text, CostSlotNumber::kAny);
  return 1;
}

namespace {

bool IsCostNumber(const char* text, bool whole) {
  double number = 0.0;
  return whole ? data_access::WholeNumberOfText(text, &number)
               : convert_todouble(text, &number) == 0;
}

}  // namespace

void CQObj::FillOpenCostSlot(const char* slot, const char* text, CostSlotNumber kind) {
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  char stored[kCostSlotTextLen] = {};
  comp_object->GetValue(slot, stored, sizeof stored);
  // A value the user gave is never overwritten; "?" has no case to ignore.
  if (stored[0] != '\0' && std::strcmp(stored, kOpenValueMark) != 0) {
    if (!IsCostNumber(stored, kind == CostSlotNumber::kWhole)) {
      char message[kCostMessageLen];
      std::snprintf(message, sizeof message, kMsgCostSlotNoNumber,
                    data_access::NamePrefixForMessage(component_name).c_str(),
                    data_access::NamePrefixForMessage(slot).c_str(),
                    data_access::NamePrefixForMessage(stored).c_str());
      if (!warnings.IsMember(message)) warnings.Append(message);
    }
    return;
  }
  comp_object->SetValue(slot, text, 0);
}
