// CHxObj: the stream section of the shell-and-tube deck: per side the main
// property cards and the liquid, two-phase and vapour property lines.
#include <cmath>
#include <cstring>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_rgdx_support.h"
#include "exchangers/hx_rgdx_text.h"
#include "rigorous/rgdx_card.h"

using namespace hx_rgdx_text;
using hx_rgdx::IsHot;
using hx_rgdx::kStatusPercent;
using hx_rgdx::Status;

// Stream section ---------------------------------------------------------------------

int CHxObj::hxrgdx_info_stre_ok(FILE* deck, char*) {
  // The set-up's path: the section does not take the driver's.
  const struct {
    const char* main;
    const char* physical;
    const char* side;
  } sides[] = {{kSectionHotMain, kSectionHotPhysical, kSideHot},
               {kSectionColdMain, kSectionColdPhysical, kSideCold}};
  // Each side's main card and then its physical lines are written before the next side. The hot
  // side goes first, and the first failure stops the section.
  for (const auto& entry : sides) {
    if (!hxrgdx_info_main_property_ok(deck, shtx_card_db_path, entry.main, entry.side) ||
        !hxrgdx_info_physical_prop(deck, shtx_card_db_path, entry.physical, entry.side))
      return 0;
  }
  return 1;
}

// Unlike the process card, a refused flow does not stop this card: the flow field is left blank.
// Only a failed row write returns 0.
int CHxObj::hxrgdx_info_main_property_ok(FILE* deck, char* card_db, const char* section,
                                         const char* side) {
  namespace text = rgdx_text;
  // section must not be null, because building a std::string from a null pointer is undefined.
  const std::string name_of_section = section;
  Status(text::kStatusCreatingPrefix + name_of_section + text::kStatusSpecsSuffix);
  char name[kRgdxValueLen] = {}, phase[kRgdxValueLen] = {}, flow[kRgdxValueLen] = {};
  char weight[kRgdxValueLen] = {};
  hxrgdx_obtain_stream_name(name, side);
  // The phase comes from the vapour fractions read at both ends of the side.
  hxrgdx_obtain_stream_phase(phase, side);
  hxrgdx_obtain_mfr(flow, side);
  hxrgdx_obtain_mw(weight, side);
  const char* number = IsHot(side) ? kStreamNumberHot : kStreamNumberCold;
  rgdx::CardWriter card(deck, card_db, section, notes);
  const rgdx::CardRow rows[] = {
      {1, nullptr, text::kFieldGeneralInfo, text::kValueStreamCard, 'c'},
      {1, text::kStatusUnits, text::kFieldUnits, text::kValueEnglishUnits, 'c'},
      {1, text::kStatusStreamName, text::kFieldStreamName, name, 'c'},
      {2, text::kStatusStreamNumber, text::kFieldStreamNumber, number, 'c'},
      {2, nullptr, text::kFieldComponents, text::kValueNoComponents, 'c'},
      {2, text::kStatusPhase, text::kFieldPhase, phase, 'c'},
      {2, nullptr, text::kFieldDataSource, text::kValueDataSource, 'c'},
      {2, nullptr, text::kFieldOutputControl, text::kValueOutputControl, 'c'},
      {3, kStatusMassFlow, kFieldMassFlow, flow, 'f'},
      {3, text::kStatusMolecularWeight, text::kFieldMolecularWeight, weight, 'f'},
      {3, nullptr, kFieldVleMethod, kValueVleMethod, 'c'},
  };
  if (!rgdx::WriteRows(card, rows, std::size(rows), kStatusPercent)) return 0;
  Status(text::kStatusCreatedPrefix + name_of_section + text::kStatusCreatedSuffix);
  return 1;
}

// Both fraction reads write their text into the same scratch buffer, because only the numbers are
// used. The phase text is produced by CSizeEquip's rule from the two fractions.
int CHxObj::hxrgdx_obtain_stream_phase(char* out, const char* side) {
  // A stream that cannot be opened counts as all liquid at that end.
  double vf_in = 0.0, vf_out = 0.0;
  char scratch[kRgdxValueLen] = {};
  hxrgdx_obtain_inlet_vf(scratch, side, &vf_in);
  hxrgdx_obtain_outlet_vf(scratch, side, &vf_out);
  return CSizeEquip::hxrgdx_obtain_stream_phase(vf_in, vf_out, out);
}

// The molecular weight is read at the inlet only. Its missing value comes from the shell-and-tube
// column of the slot table.
int CHxObj::hxrgdx_obtain_mw(char* out, const char* side) {
  double weight = 0.0;
  const rgdx::StreamSlot& entry = rgdx::StreamSlotOf(kRgdxMolecularWeight);
  const RgdxSlotRead read = {entry.slot, entry.units, entry.shell_tube_missing, &weight};
  if (!hxrgdx_read_side_stream(side, kPointInlet, &read, 1)) return 0;
  rgdx::FormatNumber(weight, "%.2E", out);
  return 1;
}

// Physical-property lines ---------------------------------------------------------------

int CHxObj::hxrgdx_info_physical_prop(FILE* deck, char* card_db, const char* section,
                                      const char* side) {
  namespace text = rgdx_text;
  Status(text::kStatusCreatingPrefix + std::string(section) + text::kStatusInformationSpecsSuffix);
  char phase[kRgdxValueLen] = {};
  hxrgdx_obtain_stream_phase(phase, side);
  Status(kStatusObtainedPhase);
  // Only the first character of the phase text is checked. '0' writes liquid lines only, '1'
  // writes vapour lines only, and '2' writes liquid, two-phase and vapour lines in that order. Any
  // other first character, including empty text, writes liquid and vapour but not two-phase.
  if (phase[0] != '1') {
    Status(text::kStatusObtainingLiquid);
    if (!hxrgdx_info_liquid_physical_prop(deck, card_db, section, side)) return 0;
    Status(text::kStatusObtainedLiquid);
  }
  if (phase[0] == '2') {
    Status(text::kStatusObtainingTwoPhase);
    if (!hxrgdx_info_2phase_physical_prop(deck, card_db, section, side)) return 0;
    Status(text::kStatusObtainedTwoPhase);
  }
  if (phase[0] != '0') {
    Status(text::kStatusObtainingVapor);
    if (!hxrgdx_info_vapor_physical_prop(deck, card_db, section, side)) return 0;
    Status(text::kStatusObtainedVapor);
  }
  return 1;
}

// Runs each getter for the inlet and then the outlet, one line per getter. A getter that fails
// leaves its text empty. The card path used is the set-up's path, not one passed by the caller.
int CHxObj::hxrgdx_write_side_lines(FILE* deck, const char* section, const char* side,
                                    RgdxPhaseGroup group, const RgdxPointGetter* getters,
                                    std::size_t count) {
  char texts[kRgdxMaxPhaseLines][2][kRgdxValueLen] = {};
  const char* points[2] = {kPointInlet, kPointOutlet};
  // Getters beyond kRgdxMaxPhaseLines are ignored, so the fixed grid cannot overflow.
  for (std::size_t line = 0; line < count && line < kRgdxMaxPhaseLines; ++line) {
    for (int end = 0; end < 2; ++end) (this->*getters[line])(texts[line][end], side, points[end]);
  }
  return hxrgdx_write_phase_lines(deck, shtx_card_db_path, section, group, texts);
}

int CHxObj::hxrgdx_info_liquid_physical_prop(FILE* deck, char*, const char* section,
                                             const char* side) {
  // The order of the getters is the order of the lines on the card, with temperature first. The
  // card_db argument is ignored.
  const RgdxPointGetter getters[] = {
      &CHxObj::hxrgdx_calc_temp,     &CHxObj::hxrgdx_calc_liquid_density,
      &CHxObj::hxrgdx_calc_liq_Cp,   &CHxObj::hxrgdx_calc_liq_vis,
      &CHxObj::hxrgdx_calc_liq_cond, &CHxObj::hxrgdx_calc_surf_tens};
  return hxrgdx_write_side_lines(deck, section, side, kRgdxLiquidLines, getters,
                                 std::size(getters));
}

int CHxObj::hxrgdx_info_vapor_physical_prop(FILE* deck, char*, const char* section,
                                            const char* side) {
  const RgdxPointGetter getters[] = {&CHxObj::hxrgdx_calc_temp, &CHxObj::hxrgdx_calc_vapor_density,
                                     &CHxObj::hxrgdx_calc_vap_Cp, &CHxObj::hxrgdx_calc_vap_vis,
                                     &CHxObj::hxrgdx_calc_vap_cond};
  return hxrgdx_write_side_lines(deck, section, side, kRgdxVaporLines, getters,
                                 std::size(getters));
}

int CHxObj::hxrgdx_info_2phase_physical_prop(FILE* deck, char*, const char* section,
                                             const char* side) {
  // The grid holds three lines, each at the inlet and the outlet: temperature, heat load and
  // vapour fraction.
  char texts[kRgdxMaxPhaseLines][2][kRgdxValueLen] = {};
  hxrgdx_calc_temp(texts[0][0], side, kPointInlet);
  hxrgdx_calc_temp(texts[0][1], side, kPointOutlet);
  // Compared as written, three significant digits: the hotter point carries
  // the duty, and of two equal points the second.
  const double t1 = rgdx::ReadNumber(texts[0][0]);
  const double t2 = rgdx::ReadNumber(texts[0][1]);
  // Example: an inlet of "1.50E+02" and an outlet of "1.00E+02" give t2 < t1, so the inlet gets
  // the duty and the outlet gets 0. Two equal texts give the outlet the duty.
  hxrgdx_calc_heat_load(texts[1][0], side, kPointInlet, t2 < t1 ? 1 : 0);
  hxrgdx_calc_heat_load(texts[1][1], side, kPointOutlet, t2 >= t1 ? 1 : 0);
  hxrgdx_calc_vf(texts[2][0], side, kPointInlet);
  hxrgdx_calc_vf(texts[2][1], side, kPointOutlet);
  return hxrgdx_write_phase_lines(deck, shtx_card_db_path, section, kRgdxTwoPhaseLines, texts);
}

// Property calculators ------------------------------------------------------------------

int CHxObj::hxrgdx_calc_property(char* out, const char* side, const char* point, int value,
                                 const char* format) {
  // The value selects an entry in the stream slot table, which supplies the slot, its units and
  // the shell-and-tube missing value. Formatting is left to the caller's format.
  const rgdx::StreamSlot& entry = rgdx::StreamSlotOf(value);
  double number = 0.0;
  const RgdxSlotRead read = {entry.slot, entry.units, entry.shell_tube_missing, &number};
  if (!hxrgdx_read_side_stream(side, point, &read, 1)) return 0;
  rgdx::FormatNumber(number, format, out);
  return 1;
}

// Heat capacities carry one more digit than the other properties.
int CHxObj::hxrgdx_calc_liquid_density(char* out, const char* side, const char* point) {
  return hxrgdx_calc_property(out, side, point, kRgdxLiquidDensity, "%.2E");
}
int CHxObj::hxrgdx_calc_liq_Cp(char* out, const char* side, const char* point) {
  return hxrgdx_calc_property(out, side, point, kRgdxLiquidCp, "%.3E");
}
int CHxObj::hxrgdx_calc_liq_vis(char* out, const char* side, const char* point) {
  return hxrgdx_calc_property(out, side, point, kRgdxLiquidViscosity, "%.2E");
}
int CHxObj::hxrgdx_calc_liq_cond(char* out, const char* side, const char* point) {
  return hxrgdx_calc_property(out, side, point, kRgdxLiquidConductivity, "%.2E");
}
int CHxObj::hxrgdx_calc_surf_tens(char* out, const char* side, const char* point) {
  return hxrgdx_calc_property(out, side, point, kRgdxSurfaceTension, "%.2E");
}
int CHxObj::hxrgdx_calc_vapor_density(char* out, const char* side, const char* point) {
  // Not given: NaN, which no slot read leaves behind.
  const double kNotGiven = std::nan("");
  // The extra reads use NaN as their missing value, so the fallback can tell a value that was
  // absent from a real one. A molecular weight of 0 also reads as NaN, because that read has null
  // units.
  double density = 0.0, pressure = kNotGiven, temperature = kNotGiven, weight = kNotGiven;
  const rgdx::StreamSlot& vapor = rgdx::StreamSlotOf(kRgdxVaporDensity);
  const RgdxSlotRead reads[] = {
      {vapor.slot, vapor.units, vapor.shell_tube_missing, &density},
      {host_names::kStreamPressure, host_names::kUnitsPsi, kNotGiven, &pressure},
      {host_names::kStreamTemperature, host_names::kUnitsDegF, kNotGiven, &temperature},
      {host_names::kStreamMolecularWeight, nullptr, kNotGiven, &weight}};
  if (!hxrgdx_read_side_stream(side, point, reads, std::size(reads))) return 0;
  // The negated test also catches NaN, so a missing, zero or negative density falls back to the
  // ideal-gas estimate. A warning is then logged naming the end's stream.
  if (!(density > 0.0)) {
    density = hxrgdx_ideal_gas_density(pressure, temperature, weight);
    char inlet[kNameLen] = {};
    char exit[kNameLen] = {};
    hxrgdx_obtain_stream_proper_side(side, inlet, exit);
    hxrgdx_warn_vapor_density(SameTextIgnoringCase(point, kPointInlet) ? inlet : exit, density);
  }
  rgdx::FormatNumber(density, "%.2E", out);
  return 1;
}
int CHxObj::hxrgdx_calc_vap_Cp(char* out, const char* side, const char* point) {
  return hxrgdx_calc_property(out, side, point, kRgdxVaporCp, "%.3E");
}
int CHxObj::hxrgdx_calc_vap_vis(char* out, const char* side, const char* point) {
  return hxrgdx_calc_property(out, side, point, kRgdxVaporViscosity, "%.2E");
}
int CHxObj::hxrgdx_calc_vap_cond(char* out, const char* side, const char* point) {
  return hxrgdx_calc_property(out, side, point, kRgdxVaporConductivity, "%.2E");
}

// The side and point are ignored: only duty_flag decides whether the exchanger's duty or zero is
// written.
int CHxObj::hxrgdx_calc_heat_load(char* out, const char*, const char*, int duty_flag) {
  rgdx::FormatNumber(duty_flag ? record->duty : 0.0, "%.2E", out);
  return 1;
}

int CHxObj::hxrgdx_calc_vf(char* out, const char* side, const char* point) {
  double fraction = 0.0;
  // When the stream cannot be read, zero is written in the same format, so this field is never
  // left blank. The method always returns 1.
  if (!hxrgdx_obtain_vf(out, side, point, &fraction)) rgdx::FormatNumber(0.0, "%.2E", out);
  return 1;
}
