// CHxObj: the air cooler's coefficient range and overall coefficient, and the
// bridge to the host's air-cooler engine through name and value lists.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "host/acsizer.h"
#include "host/genx32.h"
#include "host/uomcv32.h"

using namespace hx_design_text;
using hx_text::kReadInherit;
using hx_thermal::PropertyObject;

namespace {

// How a record field travels to the engine and back.
enum class Send { kNumber, kWithUnits };
enum class ReadBack { kNo, kPositive, kConverted };

struct ExchangeRow {
  const char* name;
  double HX_INFO::*field;
  Send send;
  const char* units;  // record units of a row with units
  ReadBack read_back;
};

// Rows sent after the hot stream names, in the engine's order.
constexpr ExchangeRow kSentRows[] = {
    {hx_text::kSlotDuty, &HX_INFO::duty, Send::kWithUnits, hx_text::kUnitsBtuPerHour,
     ReadBack::kConverted},
    {kAcNameBays, &HX_INFO::no_of_bays, Send::kNumber, "", ReadBack::kPositive},
    {kAcNameBayWidth, &HX_INFO::bay_width, Send::kWithUnits, kUnitsInches, ReadBack::kConverted},
    {kAcNameTubeRows, &HX_INFO::no_of_tube_rows, Send::kNumber, "", ReadBack::kPositive},
    {kAcNameTubeLength, &HX_INFO::tube_length, Send::kWithUnits, kUnitsInches,
     ReadBack::kConverted},
    {kAcNameTubeOd, &HX_INFO::tube_od, Send::kWithUnits, kUnitsInches, ReadBack::kConverted},
    {kAcNameTubeWall, &HX_INFO::tube_thickness, Send::kWithUnits, kUnitsInches,
     ReadBack::kConverted},
    {kAcNameArea, &HX_INFO::area, Send::kWithUnits, kUnitsSf, ReadBack::kConverted},
    {kAcNameOverdesign, &HX_INFO::overdesign_factor, Send::kNumber, "", ReadBack::kNo},
    {kAcNameU, &HX_INFO::u_coeff, Send::kWithUnits, kUnitsU, ReadBack::kConverted},
    {kAcNameULow, &HX_INFO::u_coeff_low, Send::kWithUnits, kUnitsU, ReadBack::kNo},
    {kAcNameUHigh, &HX_INFO::u_coeff_high, Send::kWithUnits, kUnitsU, ReadBack::kNo},
    {kAcNameF, &HX_INFO::f_factor, Send::kNumber, "", ReadBack::kPositive},
    {kAcNameTubePitch, &HX_INFO::tube_pitch, Send::kWithUnits, kUnitsInches, ReadBack::kConverted},
    {kAcNameFinPitch, &HX_INFO::fin_pitch, Send::kNumber, "", ReadBack::kPositive},
    {kAcNameFinThickness, &HX_INFO::fin_thickness, Send::kWithUnits, kUnitsInches,
     ReadBack::kConverted},
    {kAcNameFinHeight, &HX_INFO::fin_height, Send::kWithUnits, kUnitsInches, ReadBack::kConverted},
    {kAcNameFinEfficiency, &HX_INFO::fin_efficiency, Send::kNumber, "", ReadBack::kPositive},
    {kAcNameAspectRatio, &HX_INFO::aspect_ratio, Send::kNumber, "", ReadBack::kPositive},
    {kAcNamePowerPerFan, &HX_INFO::power_per_fan, Send::kWithUnits, kUnitsHp, ReadBack::kConverted},
    {kAcNameConductivity, &HX_INFO::tube_conductivity, Send::kWithUnits, kUnitsConductivity,
     ReadBack::kConverted},
    {kAcNameLmtd, &HX_INFO::lmtd, Send::kWithUnits, hx_text::kUnitsDegF, ReadBack::kConverted},
    // The air (on the shell side) F was worked out against: the engine's
    // LMTD takes the same.
    {kAcNameAirIn, &HX_INFO::shell_t_in, Send::kWithUnits, hx_text::kUnitsDegF, ReadBack::kNo},
    {kAcNameAirOut, &HX_INFO::shell_t_out, Send::kWithUnits, hx_text::kUnitsDegF, ReadBack::kNo},
};

// Rows read back, in the engine's order: the fans are only read.
constexpr ExchangeRow kFansRow = {kAcNameFansPerBay, &HX_INFO::fans_per_bay, Send::kNumber, "",
                                  ReadBack::kPositive};
constexpr const char* kReadBackOrder[] = {
    hx_text::kSlotDuty, kAcNameFansPerBay,  kAcNameBays,          kAcNameBayWidth,
    kAcNameTubeRows,    kAcNameTubeLength,  kAcNameTubeOd,        kAcNameTubeWall,
    kAcNameArea,        kAcNameU,           kAcNameTubePitch,     kAcNameFinThickness,
    kAcNameFinHeight,   kAcNamePowerPerFan, kAcNameConductivity,  kAcNameLmtd,
    kAcNameF,           kAcNameFinPitch,    kAcNameFinEfficiency, kAcNameAspectRatio,
};

const ExchangeRow* RowNamed(const char* name) {
  if (std::strcmp(name, kFansRow.name) == 0) return &kFansRow;
  for (const ExchangeRow& row : kSentRows) {
    if (std::strcmp(name, row.name) == 0) return &row;
  }
  return nullptr;
}

// The rows of kReadBackOrder, found by name once for every design, and the
// lengths of their names.
struct ReadBackRows {
  const ExchangeRow* rows[std::size(kReadBackOrder)];
  std::size_t name_lengths[std::size(kReadBackOrder)];
  ReadBackRows() {
    for (std::size_t i = 0; i < std::size(kReadBackOrder); ++i) {
      rows[i] = RowNamed(kReadBackOrder[i]);
      name_lengths[i] = std::strlen(kReadBackOrder[i]);
    }
  }
};
const ReadBackRows& RowsReadBack() {
  static const ReadBackRows kRows;
  return kRows;
}

// Pressure classes of the U limit keys (PSI): the first bound not exceeded.
struct PressureSuffix {
  double up_to_psi;
  const char* text;
};
constexpr PressureSuffix kLimitPressureSuffixes[] = {
    {50.0, " <=50PSI"}, {100.0, " <=100PSI"}, {300.0, " <=300PSI"}, {500.0, " <=500PSI"}};
constexpr const char* kLimitTopPressureSuffix = " >500PSI";
// Of the air's overall coefficient keys; above the last bound no class.
constexpr PressureSuffix kAirUPressureClasses[] = {
    {10.0, "10PSI"}, {50.0, "50PSI"}, {100.0, "100PSI"}, {300.0, "300PSI"}};

constexpr const char* kCondensingClasses[] = {"Hydrocarbon Gas", "Halogenated Gas",
                                              "Miscellaneous Organic Gas", "Inorganic Gas"};
constexpr const char* kLiquidClasses[] = {
    "Very Heavy Hydrocarbon Liquid", "Heavy Hydrocarbon Liquid", "Medium Hydrocarbon Liquid",
    "Light Hydrocarbon Liquid",      "Alcohol",                  "Organic Acid",
    "Miscellaneous Organic Liquid",  "Aromatic Liquid",          "Water"};

// Limits when the tube fluid has no object, and the floor and span kept.
constexpr double kDefaultULow = 8.0;
constexpr double kDefaultUHigh = 140.0;
constexpr double kULimitSpan = 50.0;
// U of an air cooler when the property database gives none.
constexpr double kDefaultAirCoolerU = 50.0;
// Holds the shortest text of any double that reads back as the same double
// (17 significant digits, a sign, a point and an exponent).
constexpr std::size_t kExactNumberLen = 32;

// The shortest text that reads back as exactly `value`: a figure crosses to
// the engine and back without loss, so that a value an earlier run wrote
// designs as it did then.
std::string ExactNumber(double value) {
  char number[kExactNumberLen];
  const std::to_chars_result written = std::to_chars(number, number + sizeof number, value);
  return std::string(number, written.ptr);
}

// The engine's value-and-units text: the number, a line feed, the units.
std::string ValueWithUnits(double value, const char* units) {
  std::string text = ExactNumber(value);
  text += '\n';
  text += units;
  return text;
}

template <std::size_t N>
const char* ClassAmong(const char* fluid, const char* const (&classes)[N], const char* fallback) {
  for (const char* known : classes) {
    if (SameTextIgnoringCase(fluid, known)) return fluid;
  }
  return fallback;
}

}  // namespace

// Coefficient range and overall coefficient --------------------------------------

namespace {

// The air cooler knows two tube processes: sensible cooling and condensation.
void NormalizeAirCoolerProcess(HX_INFO& record) {
  if (!SameTextIgnoringCase(record.tube_ht_process, kProcessSensibleAc) &&
      !SameTextIgnoringCase(record.tube_ht_process, hx_text::kProcessCondensation))
    CopyText(record.tube_ht_process, sizeof record.tube_ht_process, hx_text::kProcessCondensation);
}

// Reads a U limit under the specific key, else the general key, into `field`
// converted into BTU/H/SF/DEG F; a limit in units of another measure is
// warned and not used.
void ReadLimit(CHxObj& owner, PropertyObject& object, const char* prefix,
               const std::string& specific_suffix, const std::string& general_suffix,
               double& field) {
  if (!hx_thermal::ReadInUnits(owner, object, (prefix + specific_suffix).c_str(), kUnitsU, field))
    hx_thermal::ReadInUnits(owner, object, (prefix + general_suffix).c_str(), kUnitsU, field);
}

}  // namespace

void CHxObj::hxst1_GetRange_u_coeff_for_air_cooler() {
  HX_INFO& r = *record;
  NormalizeAirCoolerProcess(r);
  const std::string general = r.tube_ht_process;
  std::string specific = general;
  if (SameTextIgnoringCase(r.tube_ht_process, kProcessSensibleAc)) {
    const char* suffix = kLimitTopPressureSuffix;
    for (const PressureSuffix& row : kLimitPressureSuffixes) {
      if (r.tube_p <= row.up_to_psi) {
        suffix = row.text;
        break;
      }
    }
    specific += suffix;
  }
  PropertyObject fluid(user_instance, prop_db, r.tube_fluid);
  if (fluid.Usable()) {
    ReadLimit(*this, fluid, kUacLowerPrefix, specific, general, r.u_coeff_low);
    ReadLimit(*this, fluid, kUacUpperPrefix, specific, general, r.u_coeff_high);
  } else {
    r.u_coeff_low = kDefaultULow;
    r.u_coeff_high = kDefaultUHigh;
  }
  if (r.u_coeff_low <= 0.0) r.u_coeff_low = kDefaultULow;
  if (r.u_coeff_high <= 0.0 || r.u_coeff_high <= r.u_coeff_low)
    r.u_coeff_high = r.u_coeff_low + kULimitSpan;
}

void CHxObj::hxst1_calculate_u_coeff_for_air_cooler() {
  HX_INFO& r = *record;
  NormalizeAirCoolerProcess(r);
  const bool condensing = SameTextIgnoringCase(r.tube_ht_process, hx_text::kProcessCondensation);
  const char* fluid_class =
      condensing ? ClassAmong(r.tube_fluid, kCondensingClasses, kClassMiscOrganicGas)
                 : ClassAmong(r.tube_fluid, kLiquidClasses, hx_text::kComponentLightHcLiquid);
  std::string key = std::string(kAirUKeyPrefix) + r.tube_ht_process + " - " + fluid_class;
  if (SameTextIgnoringCase(r.tube_ht_process, kProcessSensibleAc) &&
      std::strstr(r.tube_fluid, "Gas") != nullptr) {
    for (const PressureSuffix& row : kAirUPressureClasses) {
      if (r.tube_p <= row.up_to_psi) {
        key += std::string(" - ") + row.text;
        break;
      }
    }
  }
  PropertyObject air(user_instance, prop_db, hx_text::kFluidAir);
  hx_thermal::ReadInUnits(*this, air, key.c_str(), kUnitsU, r.u_coeff);
  if (r.u_coeff <= 0.0) r.u_coeff = kDefaultAirCoolerU;
}

// Engine bridge -------------------------------------------------------------------

int CHxObj::PrepareAirCoolerInput(CStrList& names, CStrList& values) {
  names.RemoveAll();
  values.RemoveAll();
  if (record->hot_in_stream[0] != '\0') {
    names.Append(hx_text::kSlotHotInletStream, 0);
    values.Append(record->hot_in_stream, 0);
  }
  if (record->hot_out_stream[0] != '\0') {
    names.Append(kAcNameHotOutlet, 0);
    values.Append(record->hot_out_stream, 0);
  }
  for (const ExchangeRow& row : kSentRows) {
    const double value = record->*row.field;
    names.Append(row.name, 0);
    if (row.send == Send::kWithUnits) {
      values.Append(ValueWithUnits(value, row.units).c_str(), 0);
    } else {
      values.Append(ExactNumber(value).c_str(), 0);
    }
  }
  return 1;
}

int CHxObj::SizeAirCooler(CStrList& names, CStrList& values, CStrList& engine_warnings,
                          CStrList& engine_errors, int interactive_flag) {
  return DoAirCoolerSizing(project, names, values, engine_warnings, engine_errors,
                           interactive_flag);
}

double CHxObj::ReadBackEngineU(CStrList& names, CStrList& values) {
  for (int i = 0; i < names.GetLength() && i < values.GetLength(); ++i) {
    if (!SameTextIgnoringCase(names.GetTextAt(i), kAcNameU)) continue;
    const CkvSlot slot(values.GetTextAt(i), 0);
    if (!slot.IsNumber()) return 0.0;
    double u = slot.Number();
    if (slot.HasUnits() && !ConvertUnitsChecked(slot.Number(), slot.Units(), kUnitsU, u))
      return 0.0;
    return u;
  }
  return 0.0;
}

double CHxObj::ReadBackEngineLmtd(CStrList& names, CStrList& values) {
  for (int i = 0; i < names.GetLength() && i < values.GetLength(); ++i) {
    if (!SameTextIgnoringCase(names.GetTextAt(i), kAcNameLmtd)) continue;
    const CkvSlot slot(values.GetTextAt(i), 0);
    if (!slot.IsNumber()) return 0.0;
    double lmtd = slot.Number();
    if (slot.HasUnits()) {
      char scratch[kNameLen] = "";
      units_adjust(slot.Units(), hx_text::kUnitsDegF, slot.Number(), &lmtd, scratch, "",
                   host_names::kUnitsModeDifference);
    }
    return lmtd;
  }
  return 0.0;
}

int CHxObj::PostSizeAirCooler(CStrList& names, CStrList& values) {
  if (names.IsEmpty() || values.IsEmpty()) return 0;
  const ReadBackRows& read_back = RowsReadBack();
  // Each row's value text is that of the first name equal to the row's
  // ignoring case (none past the end of the values), as a name and value
  // pair looks it up; one walk of the names finds them all, a name of
  // another length passed over without a comparison.
  constexpr std::size_t kRows = std::size(kReadBackOrder);
  const char* texts[kRows] = {};
  bool named[kRows] = {};
  for (int i = 0; i < names.GetLength(); ++i) {
    const std::string_view name(names.GetTextAt(i));
    for (std::size_t r = 0; r < kRows; ++r) {
      if (named[r] || read_back.name_lengths[r] != name.size() ||
          !SameTextIgnoringCase(name, std::string_view(kReadBackOrder[r], name.size())))
        continue;
      named[r] = true;
      texts[r] = values.GetTextAt(i);
    }
  }
  for (std::size_t r = 0; r < kRows; ++r) {
    const ExchangeRow* row = read_back.rows[r];
    if (row == nullptr) continue;
    const CkvSlot slot(texts[r], 0);
    if (!slot.IsValid()) continue;
    const double number = slot.IsNumber() ? slot.Number() : 0.0;
    double& field = record->*row->field;
    if (row->read_back == ReadBack::kConverted) {
      char scratch[kNameLen] = "";
      // A mean temperature difference converts without the scale offsets.
      const bool difference = row->field == &HX_INFO::lmtd;
      double converted = number;
      units_adjust(slot.HasUnits() ? slot.Units() : "", row->units, number, &converted, scratch, "",
                   difference ? "" : hx_text::kUnitsModeAbsolute);
      field = converted;
    } else if (number > 0.0) {
      field = number;
    }
  }
  return record->area > 0.0 ? 1 : 0;
}
