// CHxObj: the process section of the shell-and-tube deck and the side
// getters that read the exchanger's streams for it and the stream section.
#include <cmath>
#include <cstring>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_rgdx_support.h"
#include "exchangers/hx_rgdx_text.h"
#include "exchangers/hx_thermal_support.h"
#include "rigorous/rgdx_stream_slots.h"
#include "rigorous/rgdx_card.h"

using namespace hx_rgdx_text;
using hx_rgdx::Format2;
using hx_rgdx::IsHot;
using hx_rgdx::kStatusPercent;
using hx_rgdx::PutPositive;
using hx_rgdx::Status;

// Streams of a side ------------------------------------------------------------------

int CHxObj::hxrgdx_obtain_stream_proper_side(const char* side, char* inlet, char* exit) {
  // The side text picks the hot pair only when it matches the hot side's name, ignoring case. Any
  // other text, including an unknown or null side, gets the cold inlet and exit streams. The
  // method always returns 1, so a caller cannot learn from it that a side was not recognised.
  const bool hot = IsHot(side);
  CopyText(inlet, kNameLen, hot ? record->hot_in_stream : record->cold_in_stream);
  CopyText(exit, kNameLen, hot ? record->hot_out_stream : record->cold_out_stream);
  return 1;
}

// Opens the stream at one end of a side and fills each of the count reads. It returns 0 without
// writing any target when the end has no stream name, when the stream's type cannot be found, or
// when the stream cannot be opened. On success it returns 1, and every target holds either a
// finite value or that read's missing value.
int CHxObj::hxrgdx_read_side_stream(const char* side, const char* point,
                                    const RgdxSlotRead* reads, std::size_t count) {
  char inlet[kNameLen] = {};
  char exit[kNameLen] = {};
  hxrgdx_obtain_stream_proper_side(side, inlet, exit);
  // Any point other than the inlet name reads the exit stream, and that includes the outlet name
  // or unknown text.
  const char* name = SameTextIgnoringCase(point, kPointInlet) ? inlet : exit;
  // An end with no stream recorded stops here, so the targets keep whatever the caller put in
  // them.
  if (name[0] == '\0') return 0;
  char class_text[kNameLen] = {};
  int class_id = 0;
  // The class id found by the type lookup is needed to open the stream.
  if (!lib_stream_type(name, class_text, class_id)) return 0;
  CkvStream* stream = hx_thermal::OpenStream(name, class_id, project);
  if (stream == nullptr) return 0;
  for (std::size_t i = 0; i < count; ++i) {
    double value = 0.0;
    // Each by its measure: a temperature or pressure no fluid can have, or a
    // negative flow or property, is said and taken as missing. A plain
    // number (the molecular weight) of 0 is none.
    const char* units = reads[i].units;
    // Only reads asked in degrees F or psi go through lib_read_value_api. Every other read goes
    // through ReadStreamAmount, with null units passed as empty text.
    const bool state = units != nullptr && (std::strcmp(units, host_names::kUnitsDegF) == 0 ||
                                            std::strcmp(units, host_names::kUnitsPsi) == 0);
    // Example: a molecular-weight read, which has null units, that yields 0.0 is not found and
    // takes its missing value. A flow read in lb/h that yields 0.0 is found and is kept as 0. A
    // value that is NaN or infinite also falls to the missing value on the next line.
    const bool found =
        state ? lib_read_value_api(stream, reads[i].slot, units, &value) == Found::kValue
              : ReadStreamAmount(stream, reads[i].slot, units != nullptr ? units : "", &value) ==
                        Found::kValue &&
                    (units != nullptr || value != 0.0);
    *reads[i].value = found && std::isfinite(value) ? value : reads[i].missing;
  }
  // The stream opened above belongs to this method. Earlier returns happen before any stream is
  // opened, so this is the only delete needed.
  delete stream;
  return 1;
}

// Side getters -----------------------------------------------------------------------

int CHxObj::hxrgdx_obtain_stream_name(char* out, const char* side) {
  // Only the inlet stream's name is written, cut to the field length, whichever point the card
  // describes.
  char inlet[kNameLen] = {};
  char exit[kNameLen] = {};
  hxrgdx_obtain_stream_proper_side(side, inlet, exit);
  CopyText(out, kRgdxValueLen, inlet);
  return 1;
}

// Either output may be null to skip it. When the stream at the point cannot be read, the method
// returns 0 and writes neither output.
int CHxObj::hxrgdx_read_side_flows(const char* side, const char* point, double* flow,
                                   double* fraction) {
  double total = 0.0, vapor = 0.0, liquid = 0.0;
  // Flows that are absent or not finite arrive as rgdx::kNotGiven, so DeckMassFlow can tell them
  // apart from a real zero.
  const RgdxSlotRead reads[] = {
      {host_names::kStreamTotalMassFlow, host_names::kUnitsLbPerHour, rgdx::kNotGiven, &total},
      {host_names::kStreamVaporMassFlow, host_names::kUnitsLbPerHour, rgdx::kNotGiven, &vapor},
      {host_names::kStreamLiquidMassFlow, host_names::kUnitsLbPerHour, rgdx::kNotGiven, &liquid}};
  if (!hxrgdx_read_side_stream(side, point, reads, std::size(reads))) return 0;
  if (flow != nullptr) *flow = rgdx::DeckMassFlow(total, vapor, liquid);
  if (fraction != nullptr) {
    // The point's phases by the shared rule, with the side's other end: one
    // whose flows tell no phase takes the other's (said).
    char inlet[kNameLen] = {};
    // The fraction does not use the three flows read above. It reads the phase flows of both ends
    // from the database list, so SettleStreamEnds can give an end whose flows show no phase the
    // phase of the other end.
    char exit[kNameLen] = {};
    hxrgdx_obtain_stream_proper_side(side, inlet, exit);
    char dbs[kFileLen];
    BuildDatabaseList(dbs, sizeof dbs);
    phase_flows::PhaseFlows flows_in = ReadPhaseFlows(dbs, inlet);
    phase_flows::PhaseFlows flows_out = ReadPhaseFlows(dbs, exit);
    SettleStreamEnds(inlet, flows_in, exit, flows_out);
    *fraction = rgdx::DeckVaporFraction(SameTextIgnoringCase(point, kPointInlet) ? flows_in
                                                                                 : flows_out);
  }
  return 1;
}

// Returns 0, with out untouched, when the inlet stream cannot be read. Returns rgdx::kFlowRefused
// after logging an error that names the inlet stream when no flow was given. Otherwise it returns
// 1. Only kFlowRefused stops a side's process card.
int CHxObj::hxrgdx_obtain_mfr(char* out, const char* side) {
  double flow = 0.0;
  if (!hxrgdx_read_side_flows(side, kPointInlet, &flow, nullptr)) return 0;
  if (!rgdx::Given(flow)) {
    char inlet[kNameLen] = {};
    char exit[kNameLen] = {};
    hxrgdx_obtain_stream_proper_side(side, inlet, exit);
    rgdx::AddStreamMessage(errors, rgdx_text::kErrStreamNoMassFlow, inlet);
    return rgdx::kFlowRefused;
  }
  Format2(flow, out);
  return 1;
}

// On failure neither out nor *fraction is written, so callers keep their zeroed defaults.
int CHxObj::hxrgdx_obtain_vf(char* out, const char* side, const char* point, double* fraction) {
  double value = 0.0;
  if (!hxrgdx_read_side_flows(side, point, nullptr, &value)) return 0;
  if (fraction != nullptr) *fraction = value;
  Format2(value, out);
  return 1;
}

int CHxObj::hxrgdx_obtain_inlet_vf(char* out, const char* side, double* fraction) {
  return hxrgdx_obtain_vf(out, side, kPointInlet, fraction);
}

int CHxObj::hxrgdx_obtain_outlet_vf(char* out, const char* side, double* fraction) {
  return hxrgdx_obtain_vf(out, side, kPointOutlet, fraction);
}

// The missing value here is 0.0 rather than kNotGiven, so an unreadable temperature prints as zero
// instead of leaving the field blank. An end whose stream cannot be opened leaves out as it was
// passed.
int CHxObj::hxrgdx_calc_temp(char* out, const char* side, const char* point) {
  double temperature = 0.0;
  const RgdxSlotRead read = {host_names::kStreamTemperature, host_names::kUnitsDegF, 0.0, &temperature};
  if (!hxrgdx_read_side_stream(side, point, &read, 1)) return 0;
  Format2(temperature, out);
  return 1;
}

// pressure must not be null, because it is read after the stream read. A missing pressure logs a
// warning that names the end's stream but still returns 1, with *pressure left as kNotGiven.
int CHxObj::hxrgdx_read_side_pressure(const char* side, const char* point, double* pressure) {
  const RgdxSlotRead read = {host_names::kStreamPressure, host_names::kUnitsPsi, rgdx::kNotGiven,
                             pressure};
  if (!hxrgdx_read_side_stream(side, point, &read, 1)) return 0;
  if (!rgdx::Given(*pressure)) {
    char inlet[kNameLen] = {};
    char exit[kNameLen] = {};
    hxrgdx_obtain_stream_proper_side(side, inlet, exit);
    rgdx::AddStreamMessage(warnings, rgdx_text::kWarnStreamNoPressure,
                           SameTextIgnoringCase(point, kPointInlet) ? inlet : exit);
  }
  return 1;
}

int CHxObj::hxrgdx_obtain_inlet_pres(char* out, const char* side) {
  double pressure = 0.0;
  if (!hxrgdx_read_side_pressure(side, kPointInlet, &pressure)) return 0;
  // A pressure that was not given leaves the field as passed, which is blank in the section's
  // zeroed buffers.
  if (rgdx::Given(pressure)) Format2(pressure, out);
  return 1;
}

// The inlet is read first, so its missing-pressure warning comes before the outlet's. A failure at
// either end returns 0 with out untouched.
int CHxObj::hxrgdx_obtain_pres_drop(char* out, const char* side) {
  double p_in = 0.0, p_out = 0.0;
  if (!hxrgdx_read_side_pressure(side, kPointInlet, &p_in) ||
      !hxrgdx_read_side_pressure(side, kPointOutlet, &p_out))
    return 0;
  const double drop = rgdx::DeckPressureDrop(p_in, p_out);
  // A drop of exactly zero is left blank, the same as a drop that was not given.
  if (rgdx::Given(drop) && drop != 0.0) Format2(drop, out);
  return 1;
}

int CHxObj::hxrgdx_obtain_fouling_resistance(char* out, const char* side) {
  // The fouling of the exchanger side that carries this stream.
  const bool hot_in_shell = SameTextIgnoringCase(record->hot_side, hx_text::kSideShell);
  // Example: when hot_side is the shell text, the hot side uses the shell fouling and the cold
  // side uses the tube fouling. Any other hot_side puts the hot stream in the tubes.
  const bool in_shell = IsHot(side) ? hot_in_shell : !hot_in_shell;
  PutPositive(out, in_shell ? record->shell_fouling : record->tube_fouling);
  return 1;
}

// The coefficient follows the same side-to-shell mapping as the fouling resistance.
int CHxObj::hxrgdx_obtain_htc(char* out, const char* side) {
  const bool hot_in_shell = SameTextIgnoringCase(record->hot_side, hx_text::kSideShell);
  const bool in_shell = IsHot(side) ? hot_in_shell : !hot_in_shell;
  PutPositive(out, in_shell ? record->shell_htc : record->tube_htc);
  return 1;
}

// The duty belongs to the whole exchanger, so both sides' cards carry the same value.
// hxrgdx_screen_info has already stored it as its absolute value.
int CHxObj::hxrgdx_obtain_duty(char* out) {
  PutPositive(out, record->duty);
  return 1;
}

// Process section ----------------------------------------------------------------------

int CHxObj::hxrgdx_info_proc_ok(FILE* deck, char*) {
  // The set-up's path: the section does not take the driver's.
  if (!hxrgdx_info_side_ok(deck, shtx_card_db_path, kSectionHotSide, kSideHot)) return 0;
  // The hot side is written first. If it fails, the cold side is never written.
  return hxrgdx_info_side_ok(deck, shtx_card_db_path, kSectionColdSide, kSideCold);
}

// Writes one side's process card. It returns 0 when the inlet flow is refused or when writing the
// rows fails, and otherwise returns 1.
int CHxObj::hxrgdx_info_side_ok(FILE* deck, char* card_db, const char* section,
                                const char* side) {
  namespace text = rgdx_text;
  const std::string label = side != nullptr ? side : "";
  Status(text::kStatusCreatingPrefix + label + kStatusSideSuffix);
  // The buffers start empty, so any getter that fails or skips its value leaves a blank field.
  char name[kRgdxValueLen] = {}, flow[kRgdxValueLen] = {}, vf_in[kRgdxValueLen] = {};
  char vf_out[kRgdxValueLen] = {}, t_in[kRgdxValueLen] = {}, t_out[kRgdxValueLen] = {};
  char p_in[kRgdxValueLen] = {}, drop[kRgdxValueLen] = {}, fouling[kRgdxValueLen] = {};
  char duty[kRgdxValueLen] = {}, htc[kRgdxValueLen] = {};
  double fraction = 0.0;
  hxrgdx_obtain_stream_name(name, side);
  // A stream that gives no flow at all cannot be described to the program.
  if (hxrgdx_obtain_mfr(flow, side) == rgdx::kFlowRefused) return 0;
  hxrgdx_obtain_inlet_vf(vf_in, side, &fraction);
  hxrgdx_obtain_outlet_vf(vf_out, side, &fraction);
  hxrgdx_calc_temp(t_in, side, kPointInlet);
  hxrgdx_calc_temp(t_out, side, kPointOutlet);
  hxrgdx_obtain_inlet_pres(p_in, side);
  hxrgdx_obtain_pres_drop(drop, side);
  hxrgdx_obtain_fouling_resistance(fouling, side);
  hxrgdx_obtain_duty(duty);
  hxrgdx_obtain_htc(htc, side);
  // Any side text other than the hot name is numbered as the cold stream.
  const char* identifier = IsHot(side) ? kStreamNumberHot : kStreamNumberCold;
  rgdx::CardWriter card(deck, card_db, section, notes);
  // The film coefficient fills all three phase fields.
  const char* values[] = {name, identifier, flow,    vf_in, vf_out, t_in, t_out,
                          p_in, drop,       fouling, duty,  htc,    htc,  htc};
  // FillRows hands these values, in this order, to the rows of kProcessRows that have no value of
  // their own. A row beyond the fourteenth gets empty text.
  rgdx::CardRow rows[std::size(kProcessRows)];
  hx_rgdx::FillRows(kProcessRows, std::size(kProcessRows), values, std::size(values), rows);
  if (!rgdx::WriteRows(card, rows, std::size(rows), kStatusPercent)) return 0;
  Status(text::kStatusCreatedPrefix + label + kStatusSideDoneSuffix);
  return 1;
}
