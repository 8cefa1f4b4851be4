// CHxObj utility streams: names and contents of the two streams a utility
// side adds to the project, the utility side and its specification entry.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_side_support.h"
#include "exchangers/hx_side_text.h"
#include "framework/host_lists.h"
#include "framework/message_text.h"
#include "framework/number_text.h"
#include "host/genx32.h"
#include "host/kvname.h"
#include "host/kvstreamnames.h"
#include "host/phyx32.h"
#include "host/strmprp.h"

namespace t = hx_side_text;

namespace {

// Operation of the stream change lists for a stream added to the project.
constexpr int kStreamAdded = 1;
// Connector directions passed to lib_func_get_connector_list in hx_util_get_name; both are scanned
// so that the item's inlet and exit connectors are each checked for utility streams.
constexpr int kInletDirection = 1;
constexpr int kExitDirection = 2;

// Deleter for StreamPtr, so each CkvStream opened in hx_util_add_fl_prop and
// hx_util_add_fluid_related_prop is deleted on every return path, the early returns included.
struct StreamDeleter {
  void operator()(CkvStream* stream) const { delete stream; }
};
using StreamPtr = std::unique_ptr<CkvStream, StreamDeleter>;

// One stream slot: a value in the module's units, written in the project's
// unit set.
struct UnitPair {
  // Units the module's value is held in; english and metric are the units handed to the host for
  // the two project unit sets, alongside unit_type.
  const char* value_units;
  const char* english;
  const char* metric;
};
constexpr UnitPair kFlowUnits = {hx_text::kUnitsLbPerHour, hx_text::kUnitsLbPerHour,
                                 t::kUnitsKgPerHour};
constexpr UnitPair kTemperatureUnits = {hx_text::kUnitsDegF, hx_text::kUnitsDegF, t::kUnitsDegC};
// Pressure is held in the module's psi units but written as psia in English units and kPa in
// metric.
constexpr UnitPair kPressureUnits = {hx_text::kUnitsPsi, t::kUnitsPsia, t::kUnitsKpa};
constexpr UnitPair kDutyUnits = {hx_text::kUnitsBtuPerHour, hx_text::kUnitsBtuPerHour,
                                 t::kUnitsKjPerHour};
constexpr UnitPair kDensityUnits = {t::kUnitsPcf, t::kUnitsPcf, t::kUnitsKgPerM3};
// For dimensionless slots: vapour fraction and molecular weight.
constexpr UnitPair kNoUnits = {"", "", ""};

// Every numeric slot in hx_util_add_fl_prop goes through here, passing all three units and the
// project's unit_type to the host call.
void Write(CkvStream* stream, const char* slot, double value, const UnitPair& units,
           int unit_type) {
  ob_adjust_and_add_in_correct_base_type_api(stream, slot, value, units.value_units,
                                             units.english, units.metric, unit_type);
}

// Converts °F to K and psi to atm for the library's density call, then converts its g/cc result to
// lb/ft³; the gas caller checks the result for >= 0 before writing.
double LibraryDensityPcf(const char* component, double t_f, double p_psi, const char* phase) {
  const double t_k = hx_side::Convert(t_f, hx_text::kUnitsDegF, t::kUnitsDegK);
  const double p_atm = hx_side::Convert(p_psi, hx_text::kUnitsPsi, t::kUnitsAtm);
  return hx_side::Convert(lib_den_for_phase(component, t_k, p_atm, phase), t::kUnitsGmPerCc,
                          t::kUnitsPcf);
}

}  // namespace

// Names ----------------------------------------------------------------------------------

template <typename... Args>
void CHxObj::RefuseUtilityStreams(const char* format, Args... args) {
  // Room for up to four names plus the message text; FormatMessage is bounded by sizeof text.
  char text[4 * kNameLen + 256];
  FormatMessage(text, sizeof text, format, args...);
  AddError(text);
  // Besides the error, the flag records that the utility streams were refused.
  utility_streams_refused = true;
}

int CHxObj::hx_util_get_name(const char* description, char* in_name_out, char* out_name_out) {
  // Cleared first so that a refusal on either end leaves both names empty.
  in_name_out[0] = '\0';
  out_name_out[0] = '\0';
  // The item's own utility streams (its connectors of the utility class) do
  // not count as taken: saving the item again rewrites them under the same
  // names instead of leaving them behind beside a new pair.
  std::set<std::string> own;
  for (int direction : {kInletDirection, kExitDirection}) {
    // A list that cannot be created is skipped, so that direction's own streams are not collected
    // and their names count as taken.
    void* slots = list2_create();
    if (slots == nullptr) continue;
    lib_func_get_connector_list(direction, slots);
    for (int i = 0; i < list2_length(slots); ++i) {
      char stream[kStreamNameLen];
      char class_text[kNameLen];
      char port[kNameLen];
      // Each connector yields its stream name, class and port; only streams of the utility class
      // are collected, keyed through StreamNameKey.
      lib_func_get_conn_str_prop(comp_file, component_name, list2_get_item(slots, i, nullptr),
                                 stream, class_text, port);
      if (std::strcmp(class_text, kStreamClassUtility) == 0) own.insert(StreamNameKey(stream));
    }
    list2_delete(slots);
  }
  // A stream's own name counts as taken beside its display name: a new
  // stream under it would write into that stream. The host answers from its
  // index, so naming stays linear in the project's streams.
  const char* formats[] = {t::kInletNameFormat, hx_text::kExitNameFormat};
  // Parallel to formats: index 0 fills the inlet name, index 1 the exit name.
  char* outputs[] = {in_name_out, out_name_out};
  for (int end = 0; end < 2; ++end) {
    char base[kNameLen];
    char name[kNameLen];
    // A base or a numbered name that does not fit is refused, never cut into
    // a name that may belong to another stream.
    const int length = std::snprintf(base, sizeof base, formats[end], description);
    // snprintf returns the length it needed, so a result >= sizeof base means the base was cut; if
    // base held 32 bytes and the text needed 32 characters, length is 32 and the name is refused.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof base ||
        !NameUtilStream(base, object_name, name, sizeof name)) {
      RefuseUtilityStreams(t::kMsgUtilityStreamNameTooLong, description);
      return 0;
    }
    char candidate[kNameLen];
    // The search is given the item's own stream names and the suffix limit; when no candidate is
    // found the error repeats the name and the limit.
    if (!FirstFreeStreamName(project, name, own, t::kMaxStreamNameSuffix, candidate,
                             sizeof candidate)) {
      RefuseUtilityStreams(t::kMsgUtilityNamesUsedUp, description, name, name, name,
                           t::kMaxStreamNameSuffix, t::kMaxStreamNameSuffix);
      return 0;
    }
    // Callers' buffers must hold kNameLen characters.
    CopyText(outputs[end], kNameLen, candidate);
  }
  // Reached only when both ends got a name; 1 only if neither output is empty.
  return in_name_out[0] != '\0' && out_name_out[0] != '\0' ? 1 : 0;
}

// Creating the streams ---------------------------------------------------------------------

void CHxObj::hx_util_create_util_object(char* in_name_out, char* out_name_out, const char* fluid,
                                        const char* description, double amount, double t_in,
                                        double t_out, double pressure, double duty) {
  // Cleared first so every early return hands back empty names.
  in_name_out[0] = '\0';
  out_name_out[0] = '\0';
  // A design that stopped before a utility was chosen has nothing to carry:
  // streams made now would be nameless pairs that pile up at every save.
  if (description == nullptr || *description == '\0' || fluid == nullptr || *fluid == '\0')
    return;
  // Names are worked out before the air cooler test, so an air cooler still gets both names back
  // but no streams are written.
  if (!hx_util_get_name(description, in_name_out, out_name_out)) return;
  if (SameTextIgnoringCase(item_code, hx_text::kItemAirCooler)) return;

  // The library takes kelvin and atmospheres; one pressure serves both ends, so inlet and exit
  // phases are judged at the same pressure.
  const double t_in_k = hx_side::Convert(t_in, hx_text::kUnitsDegF, t::kUnitsDegK);
  const double t_out_k = hx_side::Convert(t_out, hx_text::kUnitsDegF, t::kUnitsDegK);
  const double p_atm = hx_side::Convert(pressure, hx_text::kUnitsPsi, t::kUnitsAtm);
  char phase_in[kNameLen] = {};
  char phase_out[kNameLen] = {};
  char component[kNameLen] = {};
  const char* exit_format = hx_text::kExitNameFormat;
  // Saturated at the inlet: the inlet phase is gas only for steam, and the exit description reads
  // as condensed after a gas inlet, vaporized after a liquid one.
  if (lib_util_is_sat(fluid, t_in_k, p_atm)) {
    hx_util_assign_inlet_phase(fluid, phase_in);
    lib_util_get_sat_out_phase(fluid, t_in_k, p_atm, t_out_k, p_atm, phase_in, phase_out,
                               component);
    exit_format = hx_side::IsGasPhase(phase_in) ? t::kCondensedFormat : t::kVaporizedFormat;
  } else {
    // Otherwise the library gives both phases and the plain exit format stays.
    lib_util_get_in_out_phase(fluid, t_in_k, p_atm, t_out_k, p_atm, phase_in, phase_out,
                              component);
  }
  char exit_description[kNameLen];
  // snprintf truncates a description that does not fit the buffer.
  std::snprintf(exit_description, sizeof exit_description, exit_format, description);

  // Both streams carry the same amount and duty; only description, temperature and phase differ.
  hx_util_add_fl_prop(description, in_name_out, fluid, amount, t_in, pressure, phase_in,
                      component, duty);
  hx_util_add_fl_prop(exit_description, out_name_out, fluid, amount, t_out, pressure, phase_out,
                      component, duty);
  // Each stream is entered in the change list with the added operation.
  AddStreamToList(in_name_out, kStreamAdded);
  AddStreamToList(out_name_out, kStreamAdded);
}

void CHxObj::hx_util_add_fl_prop(const char* description, const char* stream_name,
                                 const char* fluid, double amount, double temperature,
                                 double pressure, const char* phase,
                                 const char* property_component, double duty) {
  // Water stands in when the library gave no property component.
  const char* component =
      property_component != nullptr && *property_component != '\0' ? property_component
                                                                    : t::kFluidWater;
  // The stream is kept for commit before it is opened.
  KeepStreamForCommit(stream_name, KV_CLASS_UTILITY_STREAM);
  StreamPtr stream(new (0) CkvStream(stream_name, KV_CLASS_UTILITY_STREAM, project, 1));
  if (stream == nullptr || !stream->IsValid()) return;
  CkvStream* s = stream.get();
  // The item's own stream of an earlier save: nothing of its old phase stays.
  if (s->Exists()) {
    CStrList names;
    CStrList values;
    s->LoadAllSlots(names, values, 0, 0);
    s->DeleteSlots(names);
  }
  s->SetValue(t::kStreamType, t::kStreamTypeUtility);
  s->SetValue(t::kSlotDescription, description ? description : "");
  // A flow that was not worked out is not written as 0 (a warning says why).
  const bool flow_known = amount > 0.0;
  if (flow_known) Write(s, hx_text::kStreamTotalMassFlow, amount, kFlowUnits, unit_type);
  Write(s, hx_text::kStreamTemperature, temperature, kTemperatureUnits, unit_type);
  Write(s, t::kStreamPressure, pressure, kPressureUnits, unit_type);
  Write(s, hx_text::kSlotDuty, duty, kDutyUnits, unit_type);

  char form[kNameLen] = {};
  // Gas: the primary fluid is the property database's gas form of the component, with vapour
  // fraction 1.
  if (hx_side::IsGasPhase(phase)) {
    st_prop_obtain_corresponding_gas_api(prop_db, component, form, sizeof form);
    s->SetValue(t::kStreamPrimaryFluid, form);
    Write(s, t::kSlotVaporFraction, 1.0, kNoUnits, unit_type);
    // Air coolers get a fixed molecular weight; other items take the library's value for the gas
    // form.
    const double mw = stricmpwos(item_code, hx_text::kItemAirCooler) == 0
                          ? t::kAirCoolerMolecularWeight
                          : lib_mw(form);
    Write(s, t::kStreamMolecularWeight, mw, kNoUnits, unit_type);
    if (flow_known) Write(s, hx_text::kStreamVaporMassFlow, amount, kFlowUnits, unit_type);
    const double density = LibraryDensityPcf(form, temperature, pressure, hx_text::kPhaseGas);
    // A negative density is not written, leaving both density slots unset.
    if (density >= 0.0) {
      Write(s, t::kStreamVaporDensity, density, kDensityUnits, unit_type);
      Write(s, t::kStreamTotalDensity, density, kDensityUnits, unit_type);
    }
  } else {
    st_prop_obtain_corresponding_liquid_api(prop_db, component, form, sizeof form);
    s->SetValue(t::kStreamPrimaryFluid, form);
    Write(s, t::kSlotVaporFraction, 0.0, kNoUnits, unit_type);
    if (flow_known) Write(s, t::kStreamLiquidMassFlow, amount, kFlowUnits, unit_type);
    double density = 0.0;
    double mw = 0.0;
    bool hot_oil = false;
    // Hot oils are matched on the fluid name, not the component; the loop does not stop, so a
    // later match overrides an earlier one, and a match replaces the library look-ups.
    for (const t::HotOil& oil : t::kHotOils) {
      if (SameTextIgnoringCase(fluid, oil.fluid)) {
        density = oil.density_pcf;
        mw = oil.molecular_weight;
        hot_oil = true;
      }
    }
    if (!hot_oil) {
      mw = lib_mw(form);
      density = LibraryDensityPcf(form, temperature, pressure, hx_text::kPhaseLiquid);
    }
    // Liquid density is written even when it is 0.
    Write(s, t::kStreamLiquidDensity, density, kDensityUnits, unit_type);
    Write(s, t::kStreamTotalDensity, density, kDensityUnits, unit_type);
    Write(s, t::kStreamMolecularWeight, mw, kNoUnits, unit_type);
  }
  // Called last, after every slot above is written, with the form written as primary fluid.
  st_prop_get_all_prop_api(s, form);
}

void CHxObj::hx_util_add_fluid_related_prop(const char* description, const char* stream_name,
                                            const char* fluid, double amount, double temperature,
                                            double pressure, int inlet) {
  // Only the first five letters of the fluid are compared with the steam and water names, so
  // longer names beginning with them fall in those families.
  constexpr std::size_t kFamilyLetters = 5;
  const std::string family = std::string(fluid ? fluid : "").substr(0, kFamilyLetters);
  const char* component = fluid ? fluid : "";
  const char* density_component = t::kFluidWater;
  bool gas = false;
  double mw = t::kWaterMolecularWeight;
  // Steam is gas at the inlet (inlet == 1) and water at the exit; a fluid of neither family is
  // taken as hydrocarbon, liquid at the inlet and gas at the exit; water stays liquid at both ends
  // with water's molecular weight.
  if (SameTextIgnoringCase(family.c_str(), t::kFluidSteam)) {
    gas = inlet == 1;
    if (!gas) component = t::kFluidWater;
  } else if (!SameTextIgnoringCase(family.c_str(), t::kFluidWater)) {
    mw = t::kHydrocarbonMolecularWeight;
    gas = inlet != 1;
    component = gas ? t::kComponentHcGas : hx_text::kComponentLightHcLiquid;
    density_component = hx_text::kComponentLightHcLiquid;
  }

  KeepStreamForCommit(stream_name, KV_CLASS_UTILITY_STREAM);
  StreamPtr stream(new (0) CkvStream(stream_name, KV_CLASS_UTILITY_STREAM, project, 1));
  if (stream == nullptr || !stream->IsValid()) return;
  CkvStream* s = stream.get();
  s->SetValue(t::kStreamType, t::kStreamTypeUtility);
  s->SetValue(t::kSlotDescription, description ? description : "");
  // Unlike hx_util_add_fl_prop, values go in fixed English units, old slots are not cleared, and a
  // zero flow is still written.
  s->SetValue(hx_text::kStreamTotalMassFlow, amount, hx_text::kUnitsLbPerHour);
  s->SetValue(hx_text::kStreamTemperature, temperature, hx_text::kUnitsDegF);
  s->SetValue(t::kStreamPressure, pressure, t::kUnitsPsia);
  s->SetValue(t::kStreamPrimaryFluid, component);
  s->SetValue(t::kSlotVaporFraction, gas ? 1.0 : 0.0, "");
  s->SetValue(t::kStreamMolecularWeight, mw, "");
  if (gas) {
    const double density =
        LibraryDensityPcf(density_component, temperature, pressure, hx_text::kPhaseGas);
    s->SetValue(hx_text::kStreamVaporMassFlow, amount, hx_text::kUnitsLbPerHour);
    s->SetValue(t::kStreamVaporDensity, density, t::kUnitsPcf);
    s->SetValue(t::kStreamTotalDensity, density, t::kUnitsPcf);
  } else {
    s->SetValue(t::kStreamLiquidMassFlow, amount, hx_text::kUnitsLbPerHour);
    // Liquid density is a fixed constant, not a library value.
    s->SetValue(t::kStreamLiquidDensity, t::kFixedLiquidDensityPcf, t::kUnitsPcf);
    s->SetValue(t::kStreamTotalDensity, t::kFixedLiquidDensityPcf, t::kUnitsPcf);
  }
  st_prop_get_all_prop_api(s, component);
}

// The utility side and its entry -----------------------------------------------------------

int CHxObj::hx_util_get_util_stream_side() {
  // A utility stream name starts with the none marker or the simulator utility marker, or contains
  // the utility marker anywhere.
  auto is_utility = [](const char* name) {
    return hx_side::StartsWith(name, hx_text::kMarkerNone) ||
           hx_side::Contains(name, hx_text::kMarkerUtility) ||
           hx_side::StartsWith(name, hx_text::kMarkerSimulatorUtility);
  };
  // Shell is checked first: 0 for shell, 1 for tube, -1 when neither side is a utility.
  if (is_utility(record->shell_in_stream)) return 0;
  if (is_utility(record->tube_in_stream)) return 1;
  return -1;
}

int CHxObj::hx_util_get_utility_resource(char* entry_out, int& side_out) {
  const HX_INFO& r = *record;
  // Both inlet streams must be named, else no entry is looked for.
  if (r.shell_in_stream[0] == '\0' || r.tube_in_stream[0] == '\0') return 0;
  char tube_description[kNameLen] = {};
  char shell_description[kNameLen] = {};
  struct SideStream {
    const char* stream;
    char* description;
  };
  const SideStream sides[] = {{r.tube_in_stream, tube_description},
                              {r.shell_in_stream, shell_description}};
  for (const SideStream& side : sides) {
    // A class id of 0 or a failed read leaves that side's description empty.
    const int class_id = GetStreamID(side.stream);
    CkvSlot value;
    if (class_id == 0 || !lib_get_stream_val(side.stream, class_id, t::kSlotDescription, value))
      continue;
    // A numeric description is truncated to an integer: 12.7 is written as "12".
    if (value.IsText())
      CopyText(side.description, kNameLen, value.Text());
    else if (value.IsNumber())
      FormatNumberText(side.description, kNameLen, "%.0f", std::trunc(value.Number()));
  }
  // Without any description no entry can match, so the config is not opened.
  if (tube_description[0] == '\0' && shell_description[0] == '\0') return 0;

  CkvProjectStreamsConfig config(user_instance, util_file, t::kUtilityConfigClass, 0, nullptr);
  // An invalid or empty config gives 0.
  if (!config.IsValid() || config.GetNumEntries() <= 0) return 0;
  // The utility streams carry the entry's name as their description, so
  // the entry is found by its name first, whatever its own "Description"
  // says ("HP steam 600 psig" for "HPS"); streams described by an entry's
  // "Description" are still found by it after that.
  const auto side_of = [&](const char* text) {
    // A side whose stream has no description matches no entry, not even one
    // without a description.
    if (text[0] == '\0') return 0;
    // Shell is checked before tube, so when both sides share a description the shell wins;
    // side_out is 1 for shell and 2 for tube, unlike the 0/1 of hx_util_get_util_stream_side.
    if (SameTextIgnoringCase(text, shell_description)) return 1;
    if (SameTextIgnoringCase(text, tube_description)) return 2;
    return 0;
  };
  // The by-name pass runs over all entries first, so a name match anywhere beats a description
  // match.
  for (const bool by_name : {true, false}) {
    for (int i = 0; i < config.GetNumEntries(); ++i) {
      std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry(i));
      // The entry is owned per iteration; names of kNameLen or more are skipped since entry_out
      // takes at most kNameLen characters.
      if (entry == nullptr || !entry->IsValid() || std::strlen(entry->Name()) >= kNameLen)
        continue;
      char entry_description[kNameLen] = {};
      // The entry's description is read only in the second pass.
      if (!by_name)
        entry->GetValue(t::kSlotEntryDescription, entry_description, sizeof entry_description);
      const int side = side_of(by_name ? entry->Name() : entry_description);
      if (side != 0) {
        CopyText(entry_out, kNameLen, entry->Name());
        side_out = side;
        return 1;
      }
    }
  }
  return 0;
}

// Compares the whole fluid name with steam: steam gives gas, anything else liquid; it always
// returns 1.
int CHxObj::hx_util_assign_inlet_phase(const char* fluid, char* phase_out) {
  CopyText(
      phase_out, kNameLen,
      SameTextIgnoringCase(fluid, t::kFluidSteam) ? hx_text::kPhaseGas : hx_text::kPhaseLiquid);
  return 1;
}
