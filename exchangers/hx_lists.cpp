// CHxObj name/value lists of the sizing screen: the values shown for an air
// cooler or any other exchanger, and the edited values taken back.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_thermal_text.h"
#include "exchangers/hx_request_text.h"
#include "framework/host_lists.h"
#include "framework/message_owners.h"
#include "host/genx32.h"
#include "host/kvlista.h"
#include "host/ucnv32.h"
#include "host/uomcv32.h"

namespace {

// Units and modes of the units call.
using host_names::kUnitsBtuPerHour;
using host_names::kUnitsConductivity;
using host_names::kUnitsDegC;
using host_names::kUnitsDegF;
using host_names::kUnitsHp;
using host_names::kUnitsInches;
using host_names::kUnitsKpa;
using host_names::kUnitsKw;
using host_names::kUnitsM2;
using host_names::kUnitsMm;
using host_names::kUnitsModeAbsolute;
using host_names::kUnitsModeDifference;
using host_names::kUnitsPsi;
using host_names::kUnitsSf;
using hx_design_text::kUnitsU;
using hx_text::kUnitsCalPerHour;
using hx_text::kUnitsFilmMetric;
using hx_text::kUnitsFouling;
using hx_text::kUnitsFoulingMetric;
using hx_text::kUnitsUa;
using hx_text::kUnitsUaMetric;

// How a screen value is written and read.
enum class Kind {
  kText,        // the field's text (shown also when empty on the general screen)
  kStreamName,  // a stream name: refused, never cut, when too long for the field
  kTema,        // the short TEMA field
  kUnits,       // number, line feed, units name
  kNumber,      // dimensionless number
  kFactor,      // dimensionless factor (overdesign, F): PERCENT read as 0.01
  kCount,       // count (an int, or a double: shells, plates, bays); a fraction is made whole
                // upwards, said
  kUtilitySide  // derived from the utility's and the sides' temperatures
};


struct ListRow {
  const char* name;
  Kind kind;
  double HX_INFO::*number = nullptr;
  std::int32_t HX_INFO::*count = nullptr;
  char (HX_INFO::*text)[kNameLen] = nullptr;
  const char* english = nullptr;
  const char* metric = nullptr;
  const char* mode = kUnitsModeAbsolute;
};

constexpr ListRow TextRow(const char* name, char (HX_INFO::*field)[kNameLen]) {
  return {.name = name, .kind = Kind::kText, .text = field};
}
constexpr ListRow StreamRow(const char* name, char (HX_INFO::*field)[kNameLen]) {
  return {.name = name, .kind = Kind::kStreamName, .text = field};
}
constexpr ListRow UnitsRow(const char* name, double HX_INFO::*field, const char* english,
                           const char* metric, const char* mode = kUnitsModeAbsolute) {
  return {.name = name, .kind = Kind::kUnits, .number = field, .english = english,
          .metric = metric, .mode = mode};
}
constexpr ListRow NumberRow(const char* name, double HX_INFO::*field) {
  return {.name = name, .kind = Kind::kNumber, .number = field};
}
constexpr ListRow FactorRow(const char* name, double HX_INFO::*field) {
  return {.name = name, .kind = Kind::kFactor, .number = field};
}
constexpr ListRow CountRow(const char* name, double HX_INFO::*field) {
  return {.name = name, .kind = Kind::kCount, .number = field};
}
constexpr ListRow CountRow(const char* name, std::int32_t HX_INFO::*field) {
  return {.name = name, .kind = Kind::kCount, .count = field};
}


const ListRow kAirCoolerRows[] = {
    StreamRow(hx_text::kSlotHotInletStream, &HX_INFO::hot_in_stream),
    StreamRow(hx_design_text::kAcNameHotOutlet, &HX_INFO::hot_out_stream),
    UnitsRow(hx_text::kSlotDuty, &HX_INFO::duty, kUnitsBtuPerHour, kUnitsCalPerHour),
    CountRow(hx_design_text::kAcNameBays, &HX_INFO::no_of_bays),
    NumberRow(hx_design_text::kAcNameFansPerBay, &HX_INFO::fans_per_bay),
    UnitsRow(hx_design_text::kAcNameBayWidth, &HX_INFO::bay_width, kUnitsInches, kUnitsMm),
    CountRow(hx_design_text::kAcNameTubeRows, &HX_INFO::no_of_tube_rows),
    UnitsRow(hx_design_text::kAcNameTubeLength, &HX_INFO::tube_length, kUnitsInches, kUnitsMm),
    UnitsRow(hx_design_text::kAcNameTubeWall, &HX_INFO::tube_thickness, kUnitsInches, kUnitsMm),
    UnitsRow(hx_design_text::kAcNameTubeOd, &HX_INFO::tube_od, kUnitsInches, kUnitsMm),
    UnitsRow(hx_design_text::kAcNameArea, &HX_INFO::area, kUnitsSf, kUnitsM2),
    UnitsRow(hx_design_text::kAcNameU, &HX_INFO::u_coeff, kUnitsU, kUnitsFilmMetric),
    FactorRow(hx_design_text::kAcNameF, &HX_INFO::f_factor),
    UnitsRow(hx_design_text::kAcNameTubePitch, &HX_INFO::tube_pitch, kUnitsInches, kUnitsMm),
    CountRow(hx_design_text::kAcNameFinPitch, &HX_INFO::fin_pitch),
    UnitsRow(hx_design_text::kAcNameFinThickness, &HX_INFO::fin_thickness, kUnitsInches, kUnitsMm),
    UnitsRow(hx_design_text::kAcNameFinHeight, &HX_INFO::fin_height, kUnitsInches, kUnitsMm),
    NumberRow(hx_design_text::kAcNameFinEfficiency, &HX_INFO::fin_efficiency),
    NumberRow(hx_design_text::kAcNameAspectRatio, &HX_INFO::aspect_ratio),
    UnitsRow(hx_design_text::kAcNamePowerPerFan, &HX_INFO::power_per_fan, kUnitsHp, kUnitsKw),
    UnitsRow(hx_design_text::kAcNameConductivity, &HX_INFO::tube_conductivity, kUnitsConductivity, "W/M/DEG K"),
    // Shown only: the engine works the mean difference out itself.
    UnitsRow(hx_design_text::kAcNameLmtd, &HX_INFO::lmtd, kUnitsDegF, kUnitsDegC, kUnitsModeDifference),
};
constexpr std::size_t kAirCoolerReadRows = std::size(kAirCoolerRows) - 1;

const ListRow kGeneralShownRows[] = {
    StreamRow(hx_text::kSlotHotInletStream, &HX_INFO::hot_in_stream),
    StreamRow(hx_design_text::kAcNameHotOutlet, &HX_INFO::hot_out_stream),
    StreamRow(hx_text::kSlotColdInletStream, &HX_INFO::cold_in_stream),
    StreamRow("COLD OUTLET STREAM", &HX_INFO::cold_out_stream),
    TextRow(hx_text::kSlotShellInletStream, &HX_INFO::shell_in_stream),
    TextRow("SHELL OUTLET STREAM", &HX_INFO::shell_out_stream),
    TextRow(hx_text::kSlotTubeInletStream, &HX_INFO::tube_in_stream),
    TextRow("TUBE OUTLET STREAM", &HX_INFO::tube_out_stream),
    UnitsRow(hx_text::kSlotRawArea, &HX_INFO::raw_area, kUnitsSf, kUnitsM2),
    UnitsRow("SURFACE AREA WITH OVERDESIGN", &HX_INFO::area_with_overdesign, kUnitsSf, kUnitsM2),
    UnitsRow("FINAL SURFACE AREA", &HX_INFO::area, kUnitsSf, kUnitsM2),
    UnitsRow(hx_text::kSlotDuty, &HX_INFO::duty, kUnitsBtuPerHour, kUnitsCalPerHour),
    UnitsRow(hx_text::kSlotUa, &HX_INFO::ua, kUnitsUa, kUnitsUaMetric),
    UnitsRow(hx_design_text::kAcNameU, &HX_INFO::u_coeff, kUnitsU, kUnitsFilmMetric),
    UnitsRow(hx_text::kSlotShellHtc, &HX_INFO::shell_htc, kUnitsU, kUnitsFilmMetric),
    UnitsRow(hx_text::kSlotTubeHtc, &HX_INFO::tube_htc, kUnitsU, kUnitsFilmMetric),
    UnitsRow(hx_text::kSlotShellFouling, &HX_INFO::shell_fouling, kUnitsFouling, kUnitsFoulingMetric),
    UnitsRow(hx_text::kSlotTubeFouling, &HX_INFO::tube_fouling, kUnitsFouling, kUnitsFoulingMetric),
    FactorRow(hx_design_text::kAcNameF, &HX_INFO::f_factor),
    TextRow(hx_text::kSlotHotSide, &HX_INFO::hot_side),
    UnitsRow(hx_design_text::kAcNameLmtd, &HX_INFO::lmtd, kUnitsDegF, kUnitsDegC, kUnitsModeDifference),
    FactorRow(hx_text::kScreenOverdesignFactor, &HX_INFO::overdesign_factor),
    {.name = hx_text::kSlotTEMAType, .kind = Kind::kTema},
    UnitsRow(hx_text::kSlotShellDiameter, &HX_INFO::shell_dia, kUnitsInches, kUnitsMm),
    NumberRow(hx_text::kSlotNumberShells, &HX_INFO::no_of_shells),
    CountRow(hx_text::kSlotNumberShellPasses, &HX_INFO::no_of_shell_passes),
    UnitsRow(hx_design_text::kSlotTubeWall, &HX_INFO::tube_thickness, kUnitsInches, kUnitsMm),
    UnitsRow(hx_text::kSlotTubeOutsideDiameter, &HX_INFO::tube_od, kUnitsInches, kUnitsMm),
    UnitsRow(hx_text::kSlotTubeLengthExtended, &HX_INFO::tube_length, kUnitsInches, kUnitsMm),
    UnitsRow(hx_design_text::kAcNameTubePitch, &HX_INFO::tube_pitch, kUnitsInches, kUnitsMm),
    TextRow(hx_text::kSlotTubePitchSymbol, &HX_INFO::tube_pitch_symbol),
    CountRow(hx_text::kSlotNumberTubePasses, &HX_INFO::no_of_tube_passes),
    CountRow(hx_text::kSlotNumberTubesPerShell, &HX_INFO::no_of_tubes_per_shell),
    CountRow(hx_text::kSlotNumberPlates, &HX_INFO::no_of_plates),
    TextRow("CpMaterial", &HX_INFO::plate_material),
    UnitsRow(hx_text::kCritAirIn, &HX_INFO::air_t_in, kUnitsDegF, kUnitsDegC),
    UnitsRow(hx_text::kCritAirOut, &HX_INFO::air_t_out, kUnitsDegF, kUnitsDegC),
    UnitsRow("Shell Inlet Temperature", &HX_INFO::shell_t_in, kUnitsDegF, kUnitsDegC),
    UnitsRow("Shell Outlet Temperature", &HX_INFO::shell_t_out, kUnitsDegF, kUnitsDegC),
    UnitsRow("Tube Inlet Temperature", &HX_INFO::tube_t_in, kUnitsDegF, kUnitsDegC),
    UnitsRow("Tube Outlet Temperature", &HX_INFO::tube_t_out, kUnitsDegF, kUnitsDegC),
    UnitsRow("Shell Operating Pressure", &HX_INFO::shell_p, kUnitsPsi, kUnitsKpa),
    UnitsRow("Tube Operating Pressure", &HX_INFO::tube_p, kUnitsPsi, kUnitsKpa),
    TextRow("Shell Heat Transfer Process", &HX_INFO::shell_ht_process),
    TextRow("Tube Heat Transfer Process", &HX_INFO::tube_ht_process),
    TextRow("Shell Primary Fluid Component", &HX_INFO::shell_fluid),
    TextRow("Tube Primary Fluid Component", &HX_INFO::tube_fluid),
    TextRow(hx_text::kScreenUtilityFluid, &HX_INFO::util_resource),
    {.name = hx_text::kScreenUtilitySide, .kind = Kind::kUtilitySide},
};

// The general screen's values taken back, in the order they are read.
const ListRow kGeneralReadRows[] = {
    TextRow(hx_text::kScreenDesignMethod, &HX_INFO::design_method),
    kGeneralShownRows[0],
    kGeneralShownRows[1],
    kGeneralShownRows[2],
    kGeneralShownRows[3],
    kGeneralShownRows[8],   // raw area
    kGeneralShownRows[9],   // area with overdesign
    kGeneralShownRows[10],  // final area
    kGeneralShownRows[11],  // duty
    kGeneralShownRows[12],  // UA
    kGeneralShownRows[13],  // U
    kGeneralShownRows[14],
    kGeneralShownRows[15],
    kGeneralShownRows[16],
    kGeneralShownRows[17],
    kGeneralShownRows[20],  // LMTD
    kGeneralShownRows[18],  // F
    kGeneralShownRows[19],  // hot side
    kGeneralShownRows[21],  // overdesign
    kGeneralShownRows[22],  // TEMA type
    kGeneralShownRows[23],  // shell diameter
    CountRow(hx_text::kSlotNumberShells, &HX_INFO::no_of_shells),
    kGeneralShownRows[25],  // shell passes
    kGeneralShownRows[33],  // plates
    kGeneralShownRows[34],  // plate material
    kGeneralShownRows[26],  // wall thickness
    kGeneralShownRows[27],  // tube OD
    kGeneralShownRows[28],  // tube length
    kGeneralShownRows[29],  // tube pitch
    kGeneralShownRows[30],  // pitch symbol
    kGeneralShownRows[31],  // tube passes
    kGeneralShownRows[32],  // tubes per shell
};

// Temperatures closer than this are the same (DEG F).
constexpr double kSameTemperature = 0.01;
constexpr std::size_t kValueTextLen = 160;

bool IsTextKind(Kind kind) {
  return kind == Kind::kText || kind == Kind::kStreamName || kind == Kind::kTema;
}


// One value appended to the lists; `only_when_set` shows a number only when
// above 0 and a text only when not empty (the air cooler's screen), else a
// number when not 0 and a text always. A number is shown through the
// framework's step, so the same text handed back reads as the number shown.
void AppendValue(CHxObj& owner, const HX_INFO& info, const char* utility_side, const ListRow& row,
                 bool only_when_set, CStrList& names, CStrList& values) {
  char text[kValueTextLen] = {};
  if (row.kind == Kind::kUtilitySide) {
    CopyText(text, sizeof text, utility_side);
  } else if (row.kind == Kind::kTema) {
    if (only_when_set && info.tema_type[0] == '\0') return;
    CopyText(text, sizeof text, info.tema_type);
  } else if (IsTextKind(row.kind)) {
    if (only_when_set && (info.*row.text)[0] == '\0') return;
    CopyText(text, sizeof text, info.*row.text);
  } else {
    const double value = row.count != nullptr ? info.*row.count : info.*row.number;
    if (only_when_set ? value <= 0.0 : value == 0.0) return;
    switch (row.kind) {
      case Kind::kCount:
        data_access::FormatWholeNumber(value, text, sizeof text);
        break;
      case Kind::kNumber:
      case Kind::kFactor:
        owner.AddScreenNumber(names, values, row.name, value, {});
        return;
      default:
        owner.AddScreenNumber(names, values, row.name, value,
                              {row.english, row.english, row.metric, row.mode});
        return;
    }
  }
  list2_add_slot_value(&names, &values, row.name, text, 0);
}

// One value taken back into the record when the lists hold it. Returns the
// stream name that does not fit its field (null when none).
// `item` is the item as a count's messages name it (message_owners::OwnerLabel);
// `object` is its record, which a refused factor's message names.
const char* ReadValue(CHxObj& owner, HX_INFO& info, const ListRow& row, CStrList& names,
                      CStrList& values, const char* item, CkvValueObject* object) {
  if (IsTextKind(row.kind)) {
    const char* found = list2_get_slot_value(&names, &values, row.name, nullptr);
    if (found == nullptr || found[0] == '\0') return nullptr;
    char text[kStreamNameLen] = {};
    CopyText(text, sizeof text, found);
    CSizeEquip::TrimString(text);
    if (row.kind == Kind::kTema) {
      CopyText(info.tema_type, sizeof info.tema_type, text);
    } else if (row.kind == Kind::kStreamName && std::strlen(text) >= kNameLen) {
      return found;
    } else {
      CopyText(info.*row.text, kNameLen, text);
    }
    return nullptr;
  }
  double number = 0.0;
  char units[kNameLen] = {};
  // A value handed back as it was shown is the number the record holds.
  if (!owner.ReadScreenNumber(names, values, row.name, &number, units, sizeof units))
    return nullptr;
  if (row.kind == Kind::kFactor) {
    // {120, "PERCENT"} is 1.2; a negative one is said and the field kept.
    double factor = 0.0;
    switch (owner.TakeFactor(row.name, number, units, &factor, object)) {
      case CHxObj::FactorRead::kValue: info.*row.number = factor; break;
      case CHxObj::FactorRead::kAbsent: info.*row.number = 0.0; break;
      case CHxObj::FactorRead::kRefused: break;
    }
    return nullptr;
  }
  if (row.kind == Kind::kUnits) {
    // Each number by its measure, as the item's own slots are read: a
    // temperature or pressure no fluid can have, a negative dimension and
    // units of another measure are said and the field kept; a plain number
    // is in the English units shown.
    double taken = 0.0;
    const CSizeEquip::Found found =
        owner.TakeScreenNumber(row.name, number, units, row.english, row.mode, &taken);
    if (found == CSizeEquip::Found::kValue) info.*row.number = taken;
    if (found == CSizeEquip::Found::kAbsent) info.*row.number = 0.0;
    return nullptr;
  }
  if (row.english != nullptr && units[0] != '\0') {
    char scratch[kValueTextLen] = {};
    units_adjust(units, row.english, number, &number, scratch, "", row.mode);
  }
  if (row.kind == Kind::kCount) {
    // As the item's own counts are read: in units of a physical measure it
    // is said and the field kept; a part of a thing is made whole upwards
    // (0.4 is 1), said naming the item; one no int holds keeps the field
    // (the item is not sized).
    if (owner.CountInUnitsOfAMeasure(row.name, units)) return nullptr;
    // 0 leaves the count to the design; below 0 the design inputs' check
    // says so and resets it.
    if (number <= 0.0) {
      if (row.count != nullptr)
        info.*row.count = data_access::WholeCount(number);
      else
        info.*row.number = std::trunc(number);
      return nullptr;
    }
    const std::optional<std::int32_t> whole = owner.TakeWholeCount(item, row.name, number);
    if (!whole) return nullptr;
    if (row.count != nullptr)
      info.*row.count = *whole;
    else
      info.*row.number = *whole;
    return nullptr;
  }
  info.*row.number = number;
  return nullptr;
}

}  // namespace

// Values shown ---------------------------------------------------------------------------

const char* CHxObj::UtilitySideText() const {
  const HX_INFO& info = *record;
  if (info.util_resource[0] == '\0' ||
      SameTextIgnoringCase(info.util_resource, hx_text::kMarkerNone))
    return "";
  auto same = [](double a, double b) { return std::fabs(a - b) <= kSameTemperature; };
  if (same(info.util_t_in, info.shell_t_in) && same(info.util_t_out, info.shell_t_out))
    return hx_text::kSideShell;
  if (same(info.util_t_in, info.tube_t_in) && same(info.util_t_out, info.tube_t_out))
    return hx_text::kSideTube;
  return hx_text::kSideNone;
}

int CHxObj::ReturnValues_AC(CStrList& names, CStrList& values) {
  for (const ListRow& row : kAirCoolerRows)
    AppendValue(*this, *record, "", row, true, names, values);
  return names.GetLength() > 0 && values.GetLength() > 0 ? 1 : 0;
}

int CHxObj::ReturnValues_ST(CStrList& names, CStrList& values) {
  HX_INFO& info = *record;
  // An in/exit exchanger shows its utility entry on the utility side.
  if (std::strstr(info.util_resource, hx_text::kMarkerUtility) != nullptr) {
    if (SameTextIgnoringCase(info.hot_in_stream, hx_text::kMarkerNone)) {
      CopyText(info.hot_in_stream, kNameLen, info.util_resource);
      CopyText(info.hot_out_stream, kNameLen, info.util_resource);
    } else if (SameTextIgnoringCase(info.cold_in_stream, hx_text::kMarkerNone)) {
      CopyText(info.cold_in_stream, kNameLen, info.util_resource);
      CopyText(info.cold_out_stream, kNameLen, info.util_resource);
    }
  }
  const char* utility_side = UtilitySideText();
  for (const ListRow& row : kGeneralShownRows)
    AppendValue(*this, info, utility_side, row, false, names, values);
  return names.GetLength() > 0 && values.GetLength() > 0 ? 1 : 0;
}

// Values taken back ------------------------------------------------------------------------

int CHxObj::SetValues_AC(CStrList& names, CStrList& values) {
  bool names_fit = true;
  const std::string item = message_owners::OwnerLabel(comp_object);
  for (std::size_t i = 0; i < kAirCoolerReadRows; ++i) {
    if (const char* refused = ReadValue(*this, *record, kAirCoolerRows[i], names, values,
                                        item.c_str(), comp_object)) {
      char unused[kNameLen];
      StoreStreamName(unused, refused);
      names_fit = false;
    }
  }
  // An air cooler's cold side is the air: the block's own where it gives
  // one, as on a run without the screen, else the air the design chooses.
  // A block that names its hot side only and gives no air flow above 0 is
  // refused as on a run without the screen, naming the block and the slot.
  const bool block_air = BlockGivesAir();
  if (!block_air && BlockWantsAir()) {
    ReportBlockUtilityFlowMissing();
    return 0;
  }
  const char* air = block_air ? hx_text::kMarkerSimulatorUtility : hx_text::kMarkerNone;
  CopyText(record->cold_in_stream, kNameLen, air);
  CopyText(record->cold_out_stream, kNameLen, air);
  if (!hx_design_check_design_inputs()) return 0;
  return hx_design_check_streams() && names_fit ? 1 : 0;
}

int CHxObj::SetValues_ST(CStrList& names, CStrList& values) {
  bool names_fit = true;
  const std::string item = message_owners::OwnerLabel(comp_object);
  for (const ListRow& row : kGeneralReadRows) {
    if (const char* refused =
            ReadValue(*this, *record, row, names, values, item.c_str(), comp_object)) {
      char unused[kNameLen];
      StoreStreamName(unused, refused);
      names_fit = false;
    }
  }
  if (!hx_design_check_design_inputs()) return 0;
  return hx_design_check_streams() && names_fit ? 1 : 0;
}
