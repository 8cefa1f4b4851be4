// CHxObj stream configuration from side names, and the hot and cold stream
// names taken from the simulator block's stream slots.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "exchangers/hx_obj.h"
#include "framework/host_lists.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/viewmap.h"

namespace {

// Holds the several-streams warning; snprintf cuts anything longer at this size.
constexpr std::size_t kMessageLen = 1024;

// "NONE" (ignoring case) or a name holding the utility suffix (exact case).
bool IsUtilityMarker(const char* name) {
  // Null is tested only before strstr, since strstr cannot take a null pointer.
  return SameTextIgnoringCase(name, hx_text::kMarkerNone) ||
         (name != nullptr && std::strstr(name, hx_text::kMarkerUtility) != nullptr);
}

// Unlike the utility marker, this needs the whole name to match, ignoring case, with no substring
// search.
bool IsSimulatorUtility(const char* name) {
  return SameTextIgnoringCase(name, hx_text::kMarkerSimulatorUtility);
}

void WriteStatus(const char* text) {
  status_write(hx_text::kStatusStreamPercent, hx_text::kStatusModeSizing, text);
}

}  // namespace

// Only the inlet names decide, and the order of the tests matters. A hot inlet that is a utility
// marker gives IN_EX even if the cold inlet is the simulator utility. A cold utility marker is
// seen only after the hot simulator utility test. Two ordinary names give HOT_COLD.
int CHxObj::hx_stp_screen_get_hx_model_type() {
  const HX_INFO& info = *record;
  if (IsUtilityMarker(info.hot_in_stream)) return HX_MODEL_IN_EX;
  if (IsSimulatorUtility(info.hot_in_stream)) return HX_MODEL_COLD_UTIL;
  if (IsUtilityMarker(info.cold_in_stream)) return HX_MODEL_IN_EX;
  if (IsSimulatorUtility(info.cold_in_stream)) return HX_MODEL_HOT_UTIL;
  return HX_MODEL_HOT_COLD;
}

int CHxObj::hx_stp_get_streams() {
  switch (record->hx_model_type) {
    case HX_MODEL_IN_EX: return hx_stp_get_inlet_exit_stream();
    case HX_MODEL_HOT_COLD: return hx_stp_get_hot_and_cold_stream();
    case HX_MODEL_COLD_UTIL: return hx_stp_get_cold_stream();
    case HX_MODEL_HOT_UTIL: return hx_stp_get_hot_stream();
    // On success the four names are already sorted into hot and cold, so the record is recast as
    // HOT_COLD. On failure it stays SHELL_TUBE.
    case HX_MODEL_SHELL_TUBE: {
      const int result = hx_stp_get_shell_and_tube_stream();
      if (result) record->hx_model_type = HX_MODEL_HOT_COLD;
      return result;
    }
    default:
      // Returns 1, so an unknown type passes; it is reported only when a simulator is set.
      if (simulator_type != KV_SIM_NONE) AddWarning(hx_text::kMsgUnknownModelType);
      return 1;
  }
}

int CHxObj::hx_stp_get_inlet_exit_stream() {
  HX_INFO& info = *record;
  // The utility side: the block's own utility entry, else one to be chosen.
  char marker[kNameLen] = {};
  // The utility side stays NONE unless the block gives a non-empty utility id. In that case the
  // marker becomes that id with the utility suffix, and it is also stored in util_resource.
  CopyText(marker, sizeof marker, hx_text::kMarkerNone);
  char utility_id[kNameLen] = {};
  if (sim_block_object != nullptr && sim_block_object->IsValid() &&
      sim_block_object->GetValue(hx_text::kSlotUtilityId, utility_id, sizeof utility_id) &&
      utility_id[0] != '\0') {
    if (std::strlen(utility_id) + std::strlen(hx_text::kMarkerUtilitySuffix) >= kNameLen)
      return StoreStreamName(info.util_resource, utility_id);
    const std::string named = std::string(utility_id) + hx_text::kMarkerUtilitySuffix;
    CopyText(marker, sizeof marker, named.c_str());
    CopyText(info.util_resource, kNameLen, marker);
  }

  // Each end carries its own status, slot and message texts, plus the stream name finally chosen
  // for it.
  struct End {
    const char* status;
    const char* slot;
    const char* missing;
    const char* several;
    char name[kNameLen];
  };
  End ends[] = {
      {hx_text::kStatusInletName, hx_text::kSlotInletStream, hx_text::kMsgNoInletStream,
       hx_text::kMsgMultipleInlets, {}},
      {hx_text::kStatusExitName, hx_text::kSlotExitStream, hx_text::kMsgNoExitStream,
       hx_text::kMsgMultipleExits, {}},
  };
  for (End& end : ends) {
    WriteStatus(end.status);
    void* streams = nullptr;
    // GetStreams may have built a list even when it fails, so the list is freed before the error
    // return.
    if (!GetStreams(0, end.slot, "", streams)) {
      if (streams != nullptr) list2_delete(streams);
      AddError(end.missing);
      return 0;
    }
    char chosen[kStreamNameLen] = {};
    // One stream is taken as it is. With several, the one with the highest total mass flow wins,
    // and a warning names it by its display name.
    if (list2_length(streams) == 1) {
      CopyText(chosen, sizeof chosen, list2_get_item(streams, 0, nullptr));
    } else {
      lib_GetStreamWithMax_total_mass_flow(streams, chosen);
      char display[kStreamNameLen] = {};
      // If the project has no display name for the node, the internal stream name is shown
      // instead.
      if (!DisplayMapper::GetNodeData(project, chosen, display, sizeof display))
        CopyText(display, sizeof display, chosen);
      char message[kMessageLen];
      std::snprintf(message, sizeof message, end.several, display);
      AddWarning(message);
    }
    list2_delete(streams);
    // chosen is kStreamNameLen long and may not fit kNameLen; StoreStreamName then reports it and
    // the whole step fails.
    if (!StoreStreamName(end.name, chosen)) return 0;
  }

  // StreamTemperature gives 0 for an unreadable temperature, so a missing one compares as 0 DEG F.
  const double t_in = StreamTemperature(ends[0].name);
  const double t_out = StreamTemperature(ends[1].name);
  char phase[kNameLen] = {};
  char process[kNameLen] = {};
  PairHeatTransferProcess(ends[0].name, ends[1].name, phase, process);
  // Examples: in at 300 and out at 200 make it hot. Equal temperatures also count as hot. In at
  // 100 and out at 150 is cold unless the process is condensation.
  const bool hot = t_in >= t_out || std::strcmp(process, hx_text::kProcessCondensation) == 0;
  // These references point into the record, so the same four copies fill either the hot or the
  // cold fields.
  char(&process_in)[kNameLen] = hot ? info.hot_in_stream : info.cold_in_stream;
  char(&process_out)[kNameLen] = hot ? info.hot_out_stream : info.cold_out_stream;
  char(&utility_in)[kNameLen] = hot ? info.cold_in_stream : info.hot_in_stream;
  char(&utility_out)[kNameLen] = hot ? info.cold_out_stream : info.hot_out_stream;
  CopyText(process_in, kNameLen, ends[0].name);
  CopyText(process_out, kNameLen, ends[1].name);
  // Both utility ends get the same marker: NONE, or the block's utility entry.
  CopyText(utility_in, kNameLen, marker);
  CopyText(utility_out, kNameLen, marker);
  return 1;
}

// Inlets are read before exits. If the exits fail, the inlet names already written to the record
// stay there.
int CHxObj::hx_stp_get_hot_and_cold_stream() {
  HX_INFO& info = *record;
  WriteStatus(hx_text::kStatusHotColdInlets);
  if (!hx_stp_get_hot_and_cold_stream_names(component_name, hx_text::kEndInlet,
                                            info.hot_in_stream, info.cold_in_stream)) {
    AddError(hx_text::kMsgHotColdInletsBad);
    return 0;
  }
  WriteStatus(hx_text::kStatusHotColdExits);
  if (!hx_stp_get_hot_and_cold_stream_names(component_name, hx_text::kEndExit,
                                            info.hot_out_stream, info.cold_out_stream)) {
    AddError(hx_text::kMsgHotColdExitsBad);
    return 0;
  }
  return 1;
}

// Only the first stream of the slot is used. Unlike the inlet/exit path, several streams raise no
// warning.
int CHxObj::ReadSlotStream(const hx_text::StreamSlot& slot, char (&field)[kNameLen]) {
  WriteStatus(slot.status);
  void* streams = nullptr;
  const int found = GetStreams(0, slot.slot, "", streams);
  char name[kStreamNameLen] = {};
  if (found) CopyText(name, sizeof name, list2_get_item(streams, 0, nullptr));
  // The list is freed on both paths, before the result is checked.
  if (streams != nullptr) list2_delete(streams);
  if (!found) {
    AddError(slot.error);
    return 0;
  }
  // A slot naming an empty stream leaves the field as it was.
  return name[0] == '\0' ? 1 : StoreStreamName(field, name);
}

// The cold side is marked as the simulator utility. hx_stp_screen_get_hx_model_type maps that
// marker back to HOT_UTIL. If the exit read fails, the inlet name is already stored.
int CHxObj::hx_stp_get_hot_stream() {
  HX_INFO& info = *record;
  if (!ReadSlotStream(hx_text::kHotUtilSlots[0], info.hot_in_stream) ||
      !ReadSlotStream(hx_text::kHotUtilSlots[1], info.hot_out_stream))
    return 0;
  CopyText(info.cold_in_stream, kNameLen, hx_text::kMarkerSimulatorUtility);
  CopyText(info.cold_out_stream, kNameLen, hx_text::kMarkerSimulatorUtility);
  return 1;
}

// This mirrors hx_stp_get_hot_stream: the hot side gets the simulator-utility marker, which
// screens as COLD_UTIL.
int CHxObj::hx_stp_get_cold_stream() {
  HX_INFO& info = *record;
  if (!ReadSlotStream(hx_text::kColdUtilSlots[0], info.cold_in_stream) ||
      !ReadSlotStream(hx_text::kColdUtilSlots[1], info.cold_out_stream))
    return 0;
  CopyText(info.hot_in_stream, kNameLen, hx_text::kMarkerSimulatorUtility);
  CopyText(info.hot_out_stream, kNameLen, hx_text::kMarkerSimulatorUtility);
  return 1;
}

// All four slots must read before anything reaches the record. Each side is ranked by its warmer
// end.
int CHxObj::hx_stp_get_shell_and_tube_stream() {
  char names[4][kNameLen] = {};
  for (std::size_t i = 0; i < 4; ++i)
    if (!ReadSlotStream(hx_text::kShellTubeSlots[i], names[i])) return 0;
  const char* shell_in = names[0];
  const char* shell_out = names[1];
  const char* tube_in = names[2];
  const char* tube_out = names[3];
  // Example: shell 250/180 against tube 90/140 gives 250 > 140, so the shell is hot. An unreadable
  // temperature counts as 0.
  const double shell_top = std::fmax(StreamTemperature(shell_in), StreamTemperature(shell_out));
  const double tube_top = std::fmax(StreamTemperature(tube_in), StreamTemperature(tube_out));
  // A tie goes to the tube side.
  const bool shell_hot = shell_top > tube_top;
  HX_INFO& info = *record;
  CopyText(info.hot_in_stream, kNameLen, shell_hot ? shell_in : tube_in);
  CopyText(info.hot_out_stream, kNameLen, shell_hot ? shell_out : tube_out);
  CopyText(info.cold_in_stream, kNameLen, shell_hot ? tube_in : shell_in);
  CopyText(info.cold_out_stream, kNameLen, shell_hot ? tube_out : shell_out);
  // hot_side records which physical side carries the hot stream, for later steps.
  CopyText(info.hot_side, kNameLen, shell_hot ? hx_text::kSideShell : hx_text::kSideTube);
  return 1;
}
