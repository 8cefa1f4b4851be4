// CHxObj streams from the item's four ports, the host's connected-stream
// question, and the checks of one side's conditions and of the name pairs.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_side_text.h"
#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "host/genx32.h"
#include "host/kvpstat.h"

namespace {

// Directions of the port reads.
constexpr int kInlets = 1;
// kInlets and kOutlets are passed to GetStreams as the direction; the slot argument is left empty.
constexpr int kOutlets = 2;
// Exit pressure above the inlet's by more than this share of the exit
// pressure is suspicious for a liquid that does not boil.
constexpr double kPressureRiseShare = 0.5;
// Buffer for the name-too-long message; snprintf truncates past this size.
constexpr std::size_t kMessageLen = 512;

// This is a prefix compare. Any item code that begins with the given prefix matches, and a null
// text never matches.
bool StartsWithIgnoringCase(const char* text, const char* prefix) {
  return text != nullptr && strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// This matches by prefix, so item codes that only begin with the air cooler code also count.
bool IsAirCooler(const char* item_code) {
  return StartsWithIgnoringCase(item_code, hx_text::kItemAirCooler);
}

// An empty string counts as not given, just like null.
bool Given(const char* name) { return name != nullptr && name[0] != '\0'; }

// Class of a hot or cold name pair.
enum class PairClass { kNone, kBad, kDefined };

bool Equals(const char* a, const char* b) { return SameTextIgnoringCase(a, b); }
bool Contains(const char* text, const char* part) {
  return text != nullptr && std::strstr(text, part) != nullptr;
}

// The tests are applied in order. NONE on both ends gives kNone. An inlet containing the utility
// marker, with an exit not exactly equal to it, also gives kNone. NONE on only one end gives kBad.
// The exact marker on only one end gives kBad. Everything else is kDefined. Example: a NONE inlet
// with an ordinary exit is kBad.
PairClass ClassOfPair(const char* in, const char* out) {
  using hx_text::kMarkerNone;
  using hx_text::kMarkerUtility;
  if (Equals(in, kMarkerNone) && Equals(out, kMarkerNone)) return PairClass::kNone;
  if (Contains(in, kMarkerUtility) && !Equals(out, kMarkerUtility)) return PairClass::kNone;
  if (Equals(in, kMarkerNone) != Equals(out, kMarkerNone)) return PairClass::kBad;
  if (Equals(in, kMarkerUtility) != Equals(out, kMarkerUtility)) return PairClass::kBad;
  return PairClass::kDefined;
}

}  // namespace

// Messages and names -----------------------------------------------------------------

void CHxObj::AddError(const char* text) {
  // Each message is added to the list with a newline separator. It is also printed unless quiet is
  // set.
  errors.AddTextList(text, '\n');
  if (!quiet) m_printf("%s", text);
}

void CHxObj::AddWarning(const char* text) {
  warnings.AddTextList(text, '\n');
  if (!quiet) m_printf("%s", text);
}

// The terminator needs room, so a name of exactly kNameLen characters is refused too. A null name
// is stored as empty.
int CHxObj::StoreStreamName(char (&field)[kNameLen], const char* name) {
  if (name == nullptr) name = "";
  if (std::strlen(name) >= kNameLen) {
    // A cut name could be another stream's: the name is refused whole.
    char message[kMessageLen];
    std::snprintf(message, sizeof message, hx_text::kMsgNameTooLong,
                  data_access::NamePrefixForMessage(name).c_str());
    AddError(message);
    return 0;
  }
  CopyText(field, kNameLen, name);
  return 1;
}

// Zero comes back both for an empty name and for a failed read. Callers cannot tell these apart
// from a real 0 DEG F.
double CHxObj::StreamTemperature(const char* stream) {
  if (!Given(stream)) return 0.0;
  char dbs[kFileLen] = {};
  BuildDatabaseList(dbs, sizeof dbs);
  double value = 0.0;
  lib_read_value(dbs, stream, hx_text::kStreamTemperature, host_names::kUnitsDegF, &value);
  return value;
}

// Streams from the ports ---------------------------------------------------------------

void CHxObj::ReadPortStreams(PortStreams& ports) {
  // Shell and tube ports are listed with their direction. Each result is written into the
  // PortStreams field, up to kStreamNameLen.
  const struct {
    int direction;
    const char* port;
    char* out;
  } reads[] = {
      {kInlets, hx_text::kPortShellInlet, ports.shell_in},
      {kOutlets, hx_text::kPortShellOutlet, ports.shell_out},
      {kInlets, hx_text::kPortTubeInlet, ports.tube_in},
      {kOutlets, hx_text::kPortTubeOutlet, ports.tube_out},
  };
  for (const auto& read : reads) {
    // The field is cleared first, so an unconnected port or an empty list leaves an empty name.
    read.out[0] = '\0';
    void* streams = nullptr;
    if (GetStreams(read.direction, "", read.port, streams)) {
      const char* first = list2_get_item(streams, 0, nullptr);
      if (first != nullptr) CopyText(read.out, kStreamNameLen, first);
    }
    if (streams != nullptr) list2_delete(streams);
  }
}

// A fully empty set of ports fails. For an air cooler only the tube pair matters and both must
// exist. For other items a pair is checked only when both of its names are given, so a half-given
// pair passes here.
int CHxObj::hxinp_streams_is_ok(const char* shell_in, const char* shell_out, const char* tube_in,
                                const char* tube_out) {
  char dbs[kFileLen] = {};
  BuildDatabaseList(dbs, sizeof dbs);
  auto exists = [&](const char* name) { return lib_obj_exists(dbs, name) != 0; };
  if (!Given(shell_in) && !Given(shell_out) && !Given(tube_in) && !Given(tube_out)) return 0;
  if (IsAirCooler(item_code)) return exists(tube_in) && exists(tube_out) ? 1 : 0;
  if (Given(shell_in) && Given(shell_out) && (!exists(shell_in) || !exists(shell_out))) return 0;
  if (Given(tube_in) && Given(tube_out)) return exists(tube_in) && exists(tube_out) ? 1 : 0;
  return 1;
}

int CHxObj::hxinp_assign_stream_info(const char* shell_in, const char* shell_out,
                                     const char* tube_in, const char* tube_out) {
  using hx_text::kMarkerNone;
  // Names are checked before anything is written, so a refused name changes
  // nothing.
  for (const char* name : {shell_in, shell_out, tube_in, tube_out}) {
    // StoreStreamName is aimed at a scratch field only to report the overlong name and return 0.
    // The record is not touched.
    if (name != nullptr && std::strlen(name) >= kNameLen) {
      char field[kNameLen];
      return StoreStreamName(field, name);
    }
  }
  HX_INFO& info = *record;
  // All four names, hot_side and the model type are always written together, so they never
  // disagree.
  auto set_names = [&](const char* hot_in, const char* hot_out, const char* cold_in,
                       const char* cold_out, const char* hot_side, int model_type) {
    CopyText(info.hot_in_stream, kNameLen, hot_in);
    CopyText(info.hot_out_stream, kNameLen, hot_out);
    CopyText(info.cold_in_stream, kNameLen, cold_in);
    CopyText(info.cold_out_stream, kNameLen, cold_out);
    CopyText(info.hot_side, kNameLen, hot_side);
    info.hx_model_type = model_type;
  };
  // Air cooler tube streams are always the process side. The three outcomes are: the block gives
  // air, giving HOT_UTIL; the block wants air but gives none, which fails; or no air from the
  // block, giving IN_EX with NONE as the utility.
  if (IsAirCooler(item_code)) {
    // The block's own air stays the air on every run: the connectors name
    // the process streams only.
    if (BlockGivesAir())
      set_names(tube_in, tube_out, hx_text::kMarkerSimulatorUtility,
                hx_text::kMarkerSimulatorUtility, hx_text::kSideTube, HX_MODEL_HOT_UTIL);
    // A block whose air is not known is read as without connectors, which
    // fails naming it: the cooler's own air would pair with the block.
    else if (BlockWantsAir())
      return 0;
    else
      set_names(tube_in, tube_out, kMarkerNone, kMarkerNone, hx_text::kSideTube, HX_MODEL_IN_EX);
    return 1;
  }

  // A side is complete only when both its names are given. Temperatures, phase and process are
  // read only for complete sides.
  struct Side {
    const char* in;
    const char* out;
    const char* name;
    const char* other;
    bool complete;
    double t_in = 0.0;
    double t_out = 0.0;
    char phase[kNameLen] = {};
    char process[kNameLen] = {};
  };
  Side shell{shell_in, shell_out, hx_text::kSideShell, hx_text::kSideTube,
             Given(shell_in) && Given(shell_out)};
  Side tube{tube_in, tube_out, hx_text::kSideTube, hx_text::kSideShell,
            Given(tube_in) && Given(tube_out)};
  for (Side* side : {&shell, &tube}) {
    if (!side->complete) continue;
    PairHeatTransferProcess(side->in, side->out, side->phase, side->process);
    side->t_in = StreamTemperature(side->in);
    side->t_out = StreamTemperature(side->out);
  }
  // A side's rank is the temperature of its warmer end.
  auto top = [](const Side& side) { return side.t_in > side.t_out ? side.t_in : side.t_out; };

  if (!shell.complete && !tube.complete) return 0;
  // With both sides complete, the higher top is hot. On a tie the tube is hot, because the test is
  // strictly greater.
  if (shell.complete && tube.complete) {
    const bool shell_hot = top(shell) > top(tube);
    const Side& hot = shell_hot ? shell : tube;
    const Side& cold = shell_hot ? tube : shell;
    set_names(hot.in, hot.out, cold.in, cold.out, hot.name, HX_MODEL_HOT_COLD);
    return 1;
  }
  // With one side, it is hot for condensation or for sensible cooling, for example 200 to 120. Any
  // other case, including equal temperatures, puts it on the cold side. The other side's name then
  // goes into hot_side.
  const Side& side = shell.complete ? shell : tube;
  const bool hot = StartsWithIgnoringCase(side.process, hx_text::kProcessCondensation) ||
                   (StartsWithIgnoringCase(side.process, hx_text::kProcessSensible) &&
                    side.t_in > side.t_out);
  if (hot)
    set_names(side.in, side.out, kMarkerNone, kMarkerNone, side.name, HX_MODEL_IN_EX);
  else
    set_names(kMarkerNone, kMarkerNone, side.in, side.out, side.other, HX_MODEL_IN_EX);
  return 1;
}

// This is false outside air coolers and under CHEMCAD. Otherwise it needs a hot inlet slot, no
// cold inlet slot, and no shell-and-tube inlet pair.
bool CHxObj::BlockWantsAir() {
  // As the block's configuration is read where no connector names the
  // streams: a hot inlet slot and no cold or shell-and-tube one.
  if (!IsAirCooler(item_code) || simulator_type == KV_SIM_CHEMCAD) return false;
  return hx_stp_check_slots_exist(hx_text::kSlotHotInletStream, nullptr) &&
         !hx_stp_check_slots_exist(hx_text::kSlotColdInletStream, nullptr) &&
         !hx_stp_check_slots_exist(hx_text::kSlotShellInletStream,
                                   hx_text::kSlotTubeInletStream);
}

bool CHxObj::BlockGivesAir() {
  // A block that wants its air and gives a "COLD AIR FLOW".
  if (!BlockWantsAir()) return false;
  char dbs[kFileLen];
  char objs[kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  BuildObjectList(objs, sizeof objs);
  // Any non-zero flow, negative included, counts as given here.
  double flow = 0.0;
  return ReadDesignInput(dbs, objs, hx_side_text::kSlotColdAirFlow, host_names::kUnitsLbPerHour,
                         &flow) == Found::kValue &&
         flow != 0.0;
}

int CHxObj::hx_inp_get_streams_from_con() {
  PortStreams ports;
  ReadPortStreams(ports);
  // Ports that fail the existence checks stop the step before any name is assigned.
  if (!hxinp_streams_is_ok(ports.shell_in, ports.shell_out, ports.tube_in, ports.tube_out))
    return 0;
  return hxinp_assign_stream_info(ports.shell_in, ports.shell_out, ports.tube_in,
                                  ports.tube_out);
}

int CHxObj::hx_inp_get_streams_from_proc_info() {
  record->hx_model_type = hx_stp_check_hx_model_type();
  // With no simulator, a NONE model type is carried on instead of failing.
  if (record->hx_model_type == HX_MODEL_NONE && simulator_type != KV_SIM_NONE) return 0;
  status_write(hx_text::kStatusAssigningStreams.percent, hx_text::kStatusModeSizing,
               hx_text::kStatusAssigningStreams.text);
  // A failure counts only when a simulator is set; without one this path returns 1.
  if (!hx_stp_get_streams() && simulator_type != KV_SIM_NONE) {
    // For IN_EX, the missing-flow report names the block's own utility flow slot as the cause.
    if (record->hx_model_type == HX_MODEL_IN_EX) ReportBlockUtilityFlowMissing();
    return 0;
  }
  return 1;
}

// Inlet streams are added to the sink list and outlet streams to the source list. The same port
// checks as the connector path gate this.
int CHxObj::GetConnectedStreams() {
  PortStreams ports;
  ReadPortStreams(ports);
  if (!hxinp_streams_is_ok(ports.shell_in, ports.shell_out, ports.tube_in, ports.tube_out))
    return 0;
  AppendStreamToSinkList(ports.shell_in);
  AppendStreamToSinkList(ports.tube_in);
  AppendStreamToSourceList(ports.shell_out);
  AppendStreamToSourceList(ports.tube_out);
  return 1;
}

// Stream checks ------------------------------------------------------------------------

int CHxObj::hx_stream_input_is_ok(int /*sim_type*/, double t_in, double t_out, double p_in,
                                  double p_out, const char* process, const char* phase) {
  status_write(hx_text::kStatusCheckingSide.percent, hx_text::kStatusModeSizing,
               hx_text::kStatusCheckingSide.text);
  // Zero is taken as not given. Both temperatures at zero, or both pressures, give a warning. All
  // four at zero is an error.
  const bool no_temperatures = t_in == 0.0 && t_out == 0.0;
  const bool no_pressures = p_in == 0.0 && p_out == 0.0;
  if (no_temperatures) AddWarning(hx_text::kMsgBothTemperaturesZero);
  if (no_pressures) AddWarning(hx_text::kMsgBothPressuresZero);
  if (no_temperatures && no_pressures) {
    AddError(hx_text::kMsgAllZero);
    return 0;
  }
  // Example: p_in 20 and p_out 50 give 30/50 = 0.6 > 0.5, so a warning follows. p_in 40 and p_out
  // 50 give 0.2, so no warning. Vaporization or a gas phase skips the warning.
  if (p_in > 0.0 && p_out > 0.0 && p_out > p_in && (p_out - p_in) / p_out > kPressureRiseShare &&
      !SameTextIgnoringCase(process, hx_text::kProcessVaporization) &&
      !SameTextIgnoringCase(phase, hx_text::kPhaseGas))
    AddWarning(hx_text::kMsgInletPressureLow);
  return 1;
}

// The first failing rule wins. A bad hot pair is checked first, then a bad cold pair, then no side
// defined. A kNone side whose inlet and exit names differ, ignoring case, fails with the
// same-utility message.
int CHxObj::hxstream_streams_ok() {
  const HX_INFO& info = *record;
  const PairClass hot = ClassOfPair(info.hot_in_stream, info.hot_out_stream);
  const PairClass cold = ClassOfPair(info.cold_in_stream, info.cold_out_stream);
  const char* failure = nullptr;
  if (hot == PairClass::kBad)
    failure = hx_text::kMsgHotPairBad;
  else if (cold == PairClass::kBad)
    failure = hx_text::kMsgColdPairBad;
  else if (hot == PairClass::kNone && cold == PairClass::kNone)
    failure = hx_text::kMsgNoSide;
  else if (hot == PairClass::kNone && !Equals(info.hot_in_stream, info.hot_out_stream))
    failure = hx_text::kMsgSameUtility;
  else if (cold == PairClass::kNone && !Equals(info.cold_in_stream, info.cold_out_stream))
    failure = hx_text::kMsgSameUtility;
  // Only one message is raised, even when several rules would fail.
  if (failure == nullptr) return 1;
  AddError(failure);
  return 0;
}
