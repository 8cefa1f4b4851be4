// Stream cards of the RGDX decks: the plate-fin stream value set, a stream
// pair's process values, the main property card group, and the liquid,
// two-phase and vapour lines that both decks lay out the same way.
#include <cmath>
#include <cstring>
#include <string>

#include "framework/size_equip.h"
#include "host/kvpstat.h"
#include "host/phyx32.h"
#include "host/uomcv32.h"
#include "rigorous/rgdx_card.h"
#include "rigorous/rgdx_stream_slots.h"
#include "rigorous/rgdx_text.h"

namespace {

// Every status line of these cards goes to status_write with this percent and level through Status
// below; WriteRows is handed the same percent, so the card rows report at the same point of the
// run.
constexpr int kStatusPercent = 36;
constexpr int kStatusLevel = 3;

// Phase indicators.
constexpr int kPhaseLiquid = 0;
constexpr int kPhaseVapor = 1;
// Two-phase is the fallback indicator: hxrgdx_obtain_stream_phase gives it to any pair whose
// vapour fractions are not both exactly 0 or both exactly 1, and the property card then writes all
// three line groups.
constexpr int kPhaseTwoPhase = 2;

// Both overloads post at the same percent and level, so a status built with std::string
// concatenation reads the same as a literal one.
void Status(const char* text) { status_write(kStatusPercent, kStatusLevel, text); }
void Status(const std::string& text) { Status(text.c_str()); }

// Tried in this order: the second slot is read only when the first answers with no value, and both
// are read as signed BTU/LB values with 0 when neither gives one.
constexpr const char* kEnthalpySlots[] = {"MASS SPECIFIC ENTHALPHY",
                                          "MASS SPECIFIC ENTHALPHY (SIM)"};
// What a stream value measures, so that each is read by its own rule.
enum class StreamMeasure { kState, kAmount, kSigned };

// One line of a physical-property group: the inlet and outlet field keys,
// the status before each, and whether it is a property (written only above 0).
struct PhaseLine {
  // The inlet key also opens the card line in hxrgdx_write_phase_lines, so it must be a field the
  // card-address database knows even when both values are skipped.
  const char* key_in;
  const char* key_out;
  // A null status, as on every vapour line, posts nothing for that end.
  const char* status_in;
  const char* status_out;
  // False for temperatures, enthalpies and vapour fractions, so a 0 or negative reading of those
  // is still written, while a property that does not read above 0 is left out.
  bool property;
  // Used as an index into the stream value set, so it must be below kRgdxStreamValueCount.
  int value;  // the stream value of the plate-fin deck
};

// Lines are written in table order; each group's row count must not exceed kRgdxMaxPhaseLines, the
// row count of the text array that PlateFinTexts fills.
constexpr PhaseLine kLiquidLines[] = {
    {"Liquid inlet temperature", "Liquid outlet temperature", "Obtaining inlet temperature.",
     "Obtaining outlet temperature.", false, CSizeEquip::kRgdxTemperature},
    {"Liquid density at inlet", "Liquid density at outlet", "Obtaining inlet density.",
     "Obtaining outlet density.", true, CSizeEquip::kRgdxLiquidDensity},
    {"Liquid Cp at inlet", "Liquid Cp at outlet", "Obtaining inlet specific heat capacity.",
     "Obtaining outlet specific heat capacity.", true, CSizeEquip::kRgdxLiquidCp},
    {"Liquid viscosity at inlet", "Liquid viscosity at outlet", "Obtaining inlet viscosity.",
     "Obtaining outlet viscosity.", true, CSizeEquip::kRgdxLiquidViscosity},
    {"Liquid conductivity at inlet", "Liquid conductivity at outlet",
     "Obtaining inlet thermal conductivity.", "Obtaining outlet conductivity.", true,
     CSizeEquip::kRgdxLiquidConductivity},
    {"Liquid surface tension at inlet", "Liquid surface tension at outlet",
     "Obtaining inlet surface tension.", "Obtaining outlet surface tension.", true,
     CSizeEquip::kRgdxSurfaceTension},
};

// The inlet and outlet stand for reference temperatures 1 and 2; the enthalpy line is signed, so
// none of these lines drops a value that is 0 or negative.
constexpr PhaseLine kTwoPhaseLines[] = {
    {"Enthalpy reference temperature 1", "Enthalpy reference temperature 2",
     "Obtaining enthalpy reference temperature 1.", "Obtaining enthalpy reference temperature 2.",
     false, CSizeEquip::kRgdxTemperature},
    {"Heat load at temperature 1", "Heat load at temperature 2",
     "Obtaining heat load/specific enthalpy at reference temperature 1.",
     "Obtaining heat load/specific enthalpy at refernce temperature 2.", false,
     CSizeEquip::kRgdxEnthalpy},
    {"Vapor fraction at temperature 1", "Vapor fraction at temperature 2",
     "Obtaining vapor fraction at refernce temperature 1.",
     "Obtaining vapor fraction at reference temperature 2.", false,
     CSizeEquip::kRgdxVaporFraction},
};

// These lines carry no status texts, so the vapour group posts only the obtaining and obtained
// steps of the main card.
constexpr PhaseLine kVaporLines[] = {
    {"Vapor inlet temperature", "Vapor outlet temperature", nullptr, nullptr, false,
     CSizeEquip::kRgdxTemperature},
    {"Vapor density at inlet", "Vapor density at outlet", nullptr, nullptr, true,
     CSizeEquip::kRgdxVaporDensity},
    {"Vapor Cp at inlet", "Vapor Cp at outlet", nullptr, nullptr, true, CSizeEquip::kRgdxVaporCp},
    {"Vapor viscosity at inlet", "Vapor viscosity at outlet", nullptr, nullptr, true,
     CSizeEquip::kRgdxVaporViscosity},
    {"Vapor conductivity at inlet", "Vapor conductivity at outlet", nullptr, nullptr, true,
     CSizeEquip::kRgdxVaporConductivity},
};

// A table of lines with its row count, so the writers loop over any of the three groups alike.
struct PhaseGroup {
  const PhaseLine* lines;
  int count;
};

// Maps a group id to its table; the loops over the result read only `count` rows.
PhaseGroup GroupOf(CSizeEquip::RgdxPhaseGroup group) {
  switch (group) {
    case CSizeEquip::kRgdxLiquidLines:
      return {kLiquidLines, static_cast<int>(std::size(kLiquidLines))};
    case CSizeEquip::kRgdxTwoPhaseLines:
      return {kTwoPhaseLines, static_cast<int>(std::size(kTwoPhaseLines))};
    case CSizeEquip::kRgdxVaporLines:
      return {kVaporLines, static_cast<int>(std::size(kVaporLines))};
  }
  // An id outside the three groups gives an empty group, so PlateFinTexts and
  // hxrgdx_write_phase_lines write no lines for it.
  return {nullptr, 0};
}

// Every plate-fin number goes through FormatNumber with "%.2E", two digits after the point in
// exponent form.
void Format2(double value, char* out) { rgdx::FormatNumber(value, "%.2E", out); }

}  // namespace

// Stream value set ----------------------------------------------------------------------

int CSizeEquip::hxrgdx_get_stream_info_inIPunits(const char* name, double* values) {
  // On a failed read `values` is left as the caller passed it, since the reader copies its set
  // only on success.
  if (!hxrgdx_read_stream_values(name, values, nullptr)) return 0;
  // The value set of this interface holds 0 for what the stream lacks.
  for (int index : {kRgdxTotalFlow, kRgdxPressure})
    if (!rgdx::Given(values[index])) values[index] = 0.0;
  return 1;
}

int CSizeEquip::hxrgdx_read_stream_values(const char* name, double* values,
                                          bool* vapor_density_given) {
  // A null or empty name, or no array to fill, gives 0 before any stream is opened.
  if (name == nullptr || *name == '\0' || values == nullptr) return 0;
  char class_text[kNameLen] = {};
  int class_id = 0;
  // The stream's class id is needed to build the stream object below.
  if (!lib_stream_type(name, class_text, class_id)) return 0;
  CkvStream* stream = new (0) CkvStream(name, class_id, project, 0);
  if (stream == nullptr) return 0;
  // The stream object is deleted on every path after this point, including the successful one.
  if (!stream->IsValid()) {
    delete stream;
    return 0;
  }
  // The slot's value in `units` (the plain number without units), or
  // `missing` when the stream lacks it or gives one that is not used (said
  // by the reader): a temperature or pressure no fluid can have, a negative
  // flow or property. An enthalpy is signed.
  auto read_slot = [&](const char* name, const char* units, double missing,
                       StreamMeasure measure, bool* found = nullptr) {
    double value = 0.0;
    // A null units name is passed as an empty one, which asks for the plain number.
    const char* wanted = units != nullptr ? units : "";
    const Found answer =
        measure == StreamMeasure::kState    ? lib_read_value_api(stream, name, wanted, &value)
        : measure == StreamMeasure::kSigned ? ReadDesignValueApi(stream, name, wanted, &value)
                                            : ReadStreamAmount(stream, name, wanted, &value);
    // `found` is true only for a value the reader accepted; a rejected or absent one leaves it
    // false.
    if (found != nullptr) *found = answer == Found::kValue;
    return answer == Found::kValue ? value : missing;
  };
  // Slots with no row in kStreamSlots, such as the enthalpy and vapour fraction, stay 0 until they
  // are set below.
  double read[kRgdxStreamValueCount] = {};
  bool given[kRgdxStreamValueCount] = {};
  for (const rgdx::StreamSlot& entry : rgdx::kStreamSlots) {
    // Temperature and pressure are read as states and every other slot as an amount; for example a
    // stream without a liquid density gets the plate-fin 64.0 PCF and one without a molecular
    // weight gets 18.0.
    const bool state = entry.index == kRgdxTemperature || entry.index == kRgdxPressure;
    read[entry.index] =
        read_slot(entry.slot, entry.units, entry.plate_fin_missing,
                  state ? StreamMeasure::kState : StreamMeasure::kAmount, &given[entry.index]);
  }
  // Each input is passed only if the stream gave it: 0 pressure or molecular weight fails the
  // helper's positive test, and temperature is marked with NaN because 0 °F is a real temperature.
  // The 18.0 default weight is therefore never used here.
  if (!given[kRgdxVaporDensity]) {
    read[kRgdxVaporDensity] = hxrgdx_ideal_gas_density(
        given[kRgdxPressure] ? read[kRgdxPressure] : 0.0,
        given[kRgdxTemperature] ? read[kRgdxTemperature] : std::nan(""),
        given[kRgdxMolecularWeight] ? read[kRgdxMolecularWeight] : 0.0);
  }
  // Reports whether the stream itself gave the density, not whether the ideal-gas value replaced
  // it, so the caller can warn about the replacement.
  if (vapor_density_given != nullptr) *vapor_density_given = given[kRgdxVaporDensity];
  // The deck's flow: the total, else the sum of the phase flows given; a
  // flow or pressure not given is marked as such, never sent as 0.
  const double vapor = read_slot(host_names::kStreamVaporMassFlow, host_names::kUnitsLbPerHour,
                                 rgdx::kNotGiven, StreamMeasure::kAmount);
  const double liquid = read_slot(host_names::kStreamLiquidMassFlow, host_names::kUnitsLbPerHour,
                                  rgdx::kNotGiven, StreamMeasure::kAmount);
  const double solid = read_slot(host_names::kStreamSolidMassFlow, host_names::kUnitsLbPerHour,
                                 rgdx::kNotGiven, StreamMeasure::kAmount);
  // The slot's 0 for a missing total must not count as given: otherwise DeckMassFlow would answer
  // 0 instead of the phase sum, for example 300 vapour plus 700 liquid giving 1000 LB/H.
  const double total = given[kRgdxTotalFlow] ? read[kRgdxTotalFlow] : rgdx::kNotGiven;
  read[kRgdxTotalFlow] = rgdx::DeckMassFlow(total, vapor, liquid);
  // The pair reader replaces this fraction with the settled phase flows whenever it reads both
  // ends.
  read[kRgdxVaporFraction] = rgdx::DeckVaporFraction(total, vapor, liquid, solid);
  // A missing pressure becomes kNotGiven rather than the slot's 0, so the pair reader can warn and
  // leave the pressure fields blank.
  if (!given[kRgdxPressure]) read[kRgdxPressure] = rgdx::kNotGiven;
  bool found = false;
  read[kRgdxEnthalpy] = read_slot(kEnthalpySlots[0], host_names::kUnitsBtuPerLb, 0.0,
                                  StreamMeasure::kSigned, &found);
  if (!found)
    read[kRgdxEnthalpy] = read_slot(kEnthalpySlots[1], host_names::kUnitsBtuPerLb, 0.0,
                                    StreamMeasure::kSigned);
  delete stream;
  // The whole set is copied at once, so the caller's array changes only on success.
  std::memcpy(values, read, sizeof read);
  return 1;
}

double CSizeEquip::hxrgdx_ideal_gas_density(double pressure_psi, double temperature_f,
                                            double molecular_weight) {
  // The !(x > 0.0) form also turns away NaN, so any missing or non-positive pressure or molecular
  // weight, or a non-finite temperature, gives 0 before the host is asked.
  if (!(pressure_psi > 0.0) || !(molecular_weight > 0.0) || !std::isfinite(temperature_f) ||
      !std::isfinite(pressure_psi) || !std::isfinite(molecular_weight))
    return 0.0;
  char scratch[kNameLen] = {};
  // The host's correlation takes DEG K and ATM and gives GM/CC.
  double kelvin = 0.0, atmospheres = 0.0, pcf = 0.0;
  // The host's unit conversion works in absolute mode, so °F becomes kelvin and PSI becomes
  // atmospheres; the scratch text it fills is not read here.
  units_adjust(host_names::kUnitsDegF, host_names::kUnitsDegK, temperature_f, &kelvin, scratch, "",
               host_names::kUnitsModeAbsolute);
  units_adjust(host_names::kUnitsPsi, host_names::kUnitsAtm, pressure_psi, &atmospheres, scratch,
               "", host_names::kUnitsModeAbsolute);
  const double grams_per_cc = lib_ideal_gas_density(molecular_weight, kelvin, atmospheres);
  units_adjust(host_names::kUnitsGmPerCc, host_names::kUnitsPcf, grams_per_cc, &pcf, scratch, "",
               host_names::kUnitsModeAbsolute);
  // Anything not positive and finite comes back as 0, which the warning below treats as a blank
  // density.
  return pcf > 0.0 && std::isfinite(pcf) ? pcf : 0.0;
}

void CSizeEquip::hxrgdx_warn_vapor_density(const char* stream, double density) {
  char warning[kNameLen + 256];
  // A positive density names the ideal-gas value taken; 0 means it could not be worked out and is
  // left blank.
  if (density > 0.0) {
    std::snprintf(warning, sizeof warning, rgdx_text::kWarnVaporDensityIdealGas, stream, density);
  } else {
    std::snprintf(warning, sizeof warning, rgdx_text::kWarnVaporDensityBlank, stream);
  }
  // A stream read several times during one deck adds its warning only once.
  if (!warnings.IsMember(warning)) warnings.Append(warning);
}

// Pair process values --------------------------------------------------------------------

int CSizeEquip::hxrgdx_get_info_proc_for_one_rgdxstream(const char* inlet, const char* outlet,
                                                        char* mass_flow, char* molecular_weight,
                                                        char* vf_in, char* vf_out, char* t_in,
                                                        char* t_out, char* p_in,
                                                        char* pressure_drop, char* phase) {
  // An empty end gives 0 with the output buffers untouched.
  if (inlet == nullptr || *inlet == '\0' || outlet == nullptr || *outlet == '\0') return 0;
  double in[kRgdxStreamValueCount] = {};
  double out[kRgdxStreamValueCount] = {};
  // An end that cannot be read keeps its zeros: with both unread, every text becomes 0 in "%.2E"
  // form, no drop is written, and the phase is "0", liquid.
  const bool in_read = hxrgdx_read_stream_values(inlet, in, nullptr) != 0;
  const bool out_read = hxrgdx_read_stream_values(outlet, out, nullptr) != 0;
  // A stream that cannot be read gives its zeros; one that is read and
  // gives no flow at all cannot be described to the program.
  if (in_read && !rgdx::Given(in[kRgdxTotalFlow])) {
    rgdx::AddStreamMessage(errors, rgdx_text::kErrStreamNoMassFlow, inlet);
    return rgdx::kFlowRefused;
  }
  // An end whose flows tell no phase takes the other end's (said).
  if (in_read && out_read) {
    char dbs[kFileLen];
    BuildDatabaseList(dbs, sizeof dbs);
    phase_flows::PhaseFlows flows_in = ReadPhaseFlows(dbs, inlet);
    phase_flows::PhaseFlows flows_out = ReadPhaseFlows(dbs, outlet);
    SettleStreamEnds(inlet, flows_in, outlet, flows_out);
    in[kRgdxVaporFraction] = rgdx::DeckVaporFraction(flows_in);
    out[kRgdxVaporFraction] = rgdx::DeckVaporFraction(flows_out);
  }
  if (in_read && !rgdx::Given(in[kRgdxPressure]))
    rgdx::AddStreamMessage(warnings, rgdx_text::kWarnStreamNoPressure, inlet);
  if (out_read && !rgdx::Given(out[kRgdxPressure]))
    rgdx::AddStreamMessage(warnings, rgdx_text::kWarnStreamNoPressure, outlet);
  Format2(in[kRgdxTotalFlow], mass_flow);
  Format2(in[kRgdxVaporFraction], vf_in);
  Format2(in[kRgdxTemperature], t_in);
  // A missing inlet pressure leaves p_in as the caller passed it, never formatted from NaN.
  if (rgdx::Given(in[kRgdxPressure])) rgdx::FormatNumber(in[kRgdxPressure], "%.3E", p_in);
  Format2(in[kRgdxMolecularWeight], molecular_weight);
  Format2(out[kRgdxVaporFraction], vf_out);
  Format2(out[kRgdxTemperature], t_out);
  // Worked example: 100 PSI in and 98 out give a difference of 2, below the floor of 0.05 × 100 =
  // 5, so the drop is 5.
  const double drop = rgdx::DeckPressureDrop(in[kRgdxPressure], out[kRgdxPressure]);
  // A drop that is missing or exactly 0 leaves pressure_drop as the caller passed it.
  if (rgdx::Given(drop) && drop != 0.0) Format2(drop, pressure_drop);
  hxrgdx_obtain_stream_phase(in[kRgdxVaporFraction], out[kRgdxVaporFraction], phase);
  return 1;
}

// Fills the texts of RgdxPairTexts through the buffer overload and returns its answer unchanged,
// kFlowRefused included.
int CSizeEquip::hxrgdx_get_info_proc_for_one_rgdxstream(const char* inlet, const char* outlet,
                                                        RgdxPairTexts& out) {
  return hxrgdx_get_info_proc_for_one_rgdxstream(inlet, outlet, out.mass_flow, out.molecular_weight,
                                                 out.vf_in, out.vf_out, out.t_in, out.t_out,
                                                 out.p_in, out.pressure_drop, out.phase);
}

int CSizeEquip::hxrgdx_obtain_stream_phase(double vf_in, double vf_out, char* out) {
  int phase = kPhaseTwoPhase;
  // Exact comparisons: 0 and 0 give liquid, 1 and 1 give vapour, and any mix, such as 0 and 0.5,
  // gives two-phase.
  if (vf_in == 0.0 && vf_out == 0.0) {
    phase = kPhaseLiquid;
  } else if (vf_in == 1.0 && vf_out == 1.0) {
    phase = kPhaseVapor;
  }
  // The indicator is written as a single digit, which the property card tests by its first
  // character.
  std::snprintf(out, kRgdxValueLen, "%i", phase);
  return 1;
}

// Card groups of one pair ------------------------------------------------------------

int CSizeEquip::hxrgdx_info_mainandphysical_property_ok(FILE* deck, char* card_db,
                                                        const char* inlet, const char* outlet,
                                                        int stream_number) {
  RgdxPairTexts pair;
  // Only the refusal stops the card; a 0 answer for an empty end still writes it with the pair
  // texts as they stand.
  if (hxrgdx_get_info_proc_for_one_rgdxstream(inlet, outlet, pair) == rgdx::kFlowRefused) return 0;
  const char* phase = pair.phase;

  namespace text = rgdx_text;
  const std::string main_section = text::kSectionMainProperty;
  Status(text::kStatusCreatingPrefix + main_section + text::kStatusSpecsSuffix);
  rgdx::CardWriter card(deck, card_db, text::kSectionMainProperty, notes);
  // For example inlet "A" and outlet "B" give the stream name "A to B"; a null end counts as
  // empty.
  const std::string name = std::string(inlet != nullptr ? inlet : "") + text::kStreamNameJoin +
                           (outlet != nullptr ? outlet : "");
  const std::string number = std::to_string(stream_number);
  // Rows are written in this order; a null status posts nothing for its row, and an unset p_in
  // still reaches its row.
  const rgdx::CardRow rows[] = {
      {1, nullptr, text::kFieldGeneralInfo, text::kValueStreamCard, 'c'},
      {1, text::kStatusUnits, text::kFieldUnits, text::kValueEnglishUnits, 'c'},
      {1, text::kStatusStreamName, text::kFieldStreamName, name.c_str(), 'c'},
      {2, text::kStatusStreamNumber, text::kFieldStreamNumber, number.c_str(), 'c'},
      {2, nullptr, text::kFieldComponents, text::kValueNoComponents, 'c'},
      {2, text::kStatusPhase, text::kFieldPhase, phase, 'c'},
      {2, nullptr, text::kFieldDataSource, text::kValueDataSource, 'c'},
      {2, nullptr, text::kFieldOutputControl, text::kValueOutputControl, 'c'},
      {3, text::kStatusReferencePressure, text::kFieldReferencePressure, pair.p_in, 'f'},
      {3, text::kStatusMolecularWeight, text::kFieldMolecularWeight, pair.molecular_weight, 'f'},
  };
  rgdx::WriteRows(card, rows, std::size(rows), kStatusPercent);
  // A failed main card stops before any physical-property line is written.
  if (!card.Ok()) return 0;
  Status(text::kStatusCreatedPrefix + main_section + text::kStatusCreatedSuffix);

  const std::string physical = text::kSectionPhysicalProperty;
  Status(text::kStatusCreatingPrefix + physical + text::kStatusInformationSpecsSuffix);
  char section[kNameLen];
  std::snprintf(section, sizeof section, "%s", text::kSectionPhysicalProperty);
  // Phase '0' writes only the liquid lines, '1' only the vapour lines, '2' all three groups,
  // always in liquid, two-phase, vapour order.
  if (phase[0] != '1') {
    Status(text::kStatusObtainingLiquid);
    if (!hxrgdx_info_liquid_physical_prop(deck, card_db, section, inlet, outlet)) return 0;
    Status(text::kStatusObtainedLiquid);
  }
  if (phase[0] == '2') {
    Status(text::kStatusObtainingTwoPhase);
    if (!hxrgdx_info_2phase_physical_prop(deck, card_db, section, inlet, outlet)) return 0;
    Status(text::kStatusObtainedTwoPhase);
  }
  if (phase[0] != '0') {
    Status(text::kStatusObtainingVapor);
    if (!hxrgdx_info_vapor_physical_prop(deck, card_db, section, inlet, outlet)) return 0;
    Status(text::kStatusObtainedVapor);
  }
  return 1;
}

// Physical-property lines ------------------------------------------------------------

namespace {

// The plate-fin texts of a group: every value "%.2E" from the inlet's and
// the outlet's value sets.
void PlateFinTexts(const PhaseGroup& group, const double* in, const double* out,
                   char (*texts)[2][CSizeEquip::kRgdxValueLen]) {
  // Column 0 holds the inlet's text and column 1 the outlet's, in the group's line order.
  for (int i = 0; i < group.count; ++i) {
    Format2(in[group.lines[i].value], texts[i][0]);
    Format2(out[group.lines[i].value], texts[i][1]);
  }
}

}  // namespace

int CSizeEquip::hxrgdx_plate_fin_phase_lines(FILE* deck, char* card_db, const char* section,
                                             const char* inlet, const char* outlet,
                                             RgdxPhaseGroup group) {
  double in[kRgdxStreamValueCount] = {};
  double out[kRgdxStreamValueCount] = {};
  // Starts true so that an end that cannot be read, which leaves the flag unset, raises no
  // vapour-density warning.
  bool given[2] = {true, true};
  hxrgdx_read_stream_values(inlet, in, &given[0]);
  hxrgdx_read_stream_values(outlet, out, &given[1]);
  // The density warnings concern only the vapour lines, so other groups read the same streams
  // silently.
  if (group == kRgdxVaporLines) {
    if (!given[0]) hxrgdx_warn_vapor_density(inlet, in[kRgdxVaporDensity]);
    if (!given[1]) hxrgdx_warn_vapor_density(outlet, out[kRgdxVaporDensity]);
  }
  // Zeroed so that rows past the group's count hold empty strings.
  char texts[kRgdxMaxPhaseLines][2][kRgdxValueLen] = {};
  PlateFinTexts(GroupOf(group), in, out, texts);
  return hxrgdx_write_phase_lines(deck, card_db, section, group, texts);
}

// Each of these three wrappers reads both streams again and writes one group.
int CSizeEquip::hxrgdx_info_liquid_physical_prop(FILE* deck, char* card_db, const char* section,
                                                 const char* inlet, const char* outlet) {
  return hxrgdx_plate_fin_phase_lines(deck, card_db, section, inlet, outlet, kRgdxLiquidLines);
}

int CSizeEquip::hxrgdx_info_2phase_physical_prop(FILE* deck, char* card_db, const char* section,
                                                 const char* inlet, const char* outlet) {
  return hxrgdx_plate_fin_phase_lines(deck, card_db, section, inlet, outlet, kRgdxTwoPhaseLines);
}

int CSizeEquip::hxrgdx_info_vapor_physical_prop(FILE* deck, char* card_db, const char* section,
                                                const char* inlet, const char* outlet) {
  return hxrgdx_plate_fin_phase_lines(deck, card_db, section, inlet, outlet, kRgdxVaporLines);
}

int CSizeEquip::hxrgdx_write_phase_lines(FILE* deck, const char* card_db, const char* section,
                                         RgdxPhaseGroup group_id,
                                         const char (*values)[2][kRgdxValueLen]) {
  const PhaseGroup group = GroupOf(group_id);
  rgdx::CardWriter card(deck, card_db, section, notes);
  for (int i = 0; i < group.count; ++i) {
    const PhaseLine& line = group.lines[i];
    // The line opens with its inlet field's card number even when both of
    // its values are left out.
    card.Begin(line.key_in);
    const char* keys[2] = {line.key_in, line.key_out};
    const char* statuses[2] = {line.status_in, line.status_out};
    for (int end = 0; end < 2; ++end) {
      if (statuses[end] != nullptr) Status(statuses[end]);
      const char* value = values[i][end];
      // A property whose text does not read above 0, such as a blank or zero density, is left out;
      // temperatures are written whatever they read.
      if (line.property && !(rgdx::ReadNumber(value) > 0.0)) continue;
      card.Field(keys[end], value, 'f');
    }
    card.End();
  }
  // Failure is checked once, after every line, so an early failure does not stop the later lines
  // being attempted.
  return card.Ok() ? 1 : 0;
}
