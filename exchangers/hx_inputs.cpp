// CHxObj stored inputs: the component record (the user's own values, which
// replace) and the project item (which fills what is still unset).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <strings.h>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "framework/host_lists.h"
#include "host/genx32.h"
#include "host/qml.h"
#include "host/uomcv32.h"

namespace {

// Units and modes of the units call.
using host_names::kUnitsBtuPerHour;
using host_names::kUnitsDegF;
using host_names::kUnitsHp;
using host_names::kUnitsInches;
using host_names::kUnitsModeAbsolute;
using host_names::kUnitsModeDifference;
using host_names::kUnitsSf;
using hx_design_text::kUnitsU;
using hx_text::kUnitsFouling;
using hx_text::kUnitsUa;

// Units of the record's fields.
// Mode texts of the units call: an absolute value, and a temperature
// difference (a mean temperature difference converts without offsets).
constexpr std::size_t kUnitsTextLen = 64;

// What a row stores when none of its slots is found.
enum class Missing { kKeep, kZero, kOne };

// One stored input: up to three slot names (the first found wins, or, with
// `retry_while_unset`, the next is read while the field is still unset), the
// field, its internal units (null: as stored) and what a miss stores.
struct InputRow {
  const char* slots[3];
  double HX_INFO::*number = nullptr;
  std::int32_t HX_INFO::*count = nullptr;
  char (HX_INFO::*text)[kNameLen] = nullptr;
  const char* units = nullptr;
  Missing missing = Missing::kKeep;
  const char* mode = kUnitsModeAbsolute;
  bool retry_while_unset = false;
  // A whole number of things read into `number` (a `count` field always is).
  bool is_count = false;
  // A value whose sign means something (a duty taken from the stream); any
  // other input below 0 is no design input.
  bool signed_value = false;
  // A dimensionless factor (an overdesign factor, a given F): read as a
  // FRACTION from the units it carries ({120, "PERCENT"} is 1.2).
  bool factor = false;
};

bool IsUnset(const HX_INFO& info, const InputRow& row) {
  if (row.number != nullptr) return info.*row.number <= 0.0;
  if (row.count != nullptr) return info.*row.count <= 0;
  return (info.*row.text)[0] == '\0';
}

// Reads one slot into the row's field; true when the slot was found. A count
// in units of a physical measure, or a number in units that do not convert
// into the row's, counts as not found.
bool ReadSlot(CHxObj& owner, CkvValueObject* object, HX_INFO& info, const InputRow& row,
              const char* slot) {
  if (row.text != nullptr) {
    char text[kNameLen] = {};
    if (!object->GetValueWithInheritance(slot, text, sizeof text)) return false;
    CopyText(info.*row.text, kNameLen, text);
    return true;
  }
  double value = 0.0;
  char units[kUnitsTextLen] = {};
  // A text that is no number is said, and read on as a slot not given.
  if (owner.ReadNumberAsWrittenApi(object, slot, &value, units, sizeof units) !=
      CSizeEquip::Found::kValue)
    return false;
  if (row.factor) {
    double factor = 0.0;
    switch (owner.TakeFactor(slot, value, units, &factor, object)) {
      case CHxObj::FactorRead::kValue: info.*row.number = factor; return true;
      case CHxObj::FactorRead::kAbsent: info.*row.number = 0.0; return true;
      // Warned, and the field left as it was, as for a value not given.
      case CHxObj::FactorRead::kRefused: return true;
    }
  }
  if ((row.is_count || row.count != nullptr) && owner.CountInUnitsOfAMeasure(slot, units))
    return false;
  const double written = value;
  if (!owner.StoredNumberInUnits(slot, units, row.units, row.mode, value)) return false;
  if (row.is_count || row.count != nullptr) {
    // A count of 0 or less is said, naming the object, and leaves the field
    // as it was; a part of a thing is one more thing, made whole upwards and
    // said; one no int holds leaves the field as it was and the item is not
    // sized.
    const std::optional<std::int32_t> whole = owner.TakeWholeCount(object, slot, value);
    if (!whole) return true;
    if (row.count != nullptr)
      info.*row.count = *whole;
    else
      info.*row.number = *whole;
    return true;
  }
  // Warned with the number as written, and the field left as it was, as for
  // a value not given.
  if (!row.signed_value && value < 0.0) {
    owner.IsGivenInput(slot, written, units);
    return true;
  }
  info.*row.number = value;
  return true;
}

void StoreMissing(HX_INFO& info, const InputRow& row) {
  if (row.missing == Missing::kKeep) return;
  const double value = row.missing == Missing::kOne ? 1.0 : 0.0;
  if (row.number != nullptr) info.*row.number = value;
  if (row.count != nullptr) info.*row.count = static_cast<std::int32_t>(value);
  if (row.text != nullptr) (info.*row.text)[0] = '\0';
}

// Layer 1 replaces: every found slot is stored, whatever the field held.
// Layer 2 fills: a row is read only while its field is unset.
enum class Layer { kReplace, kFill };

void ReadRows(CHxObj& owner, CkvValueObject* object, HX_INFO& info, const InputRow* rows,
              std::size_t count, Layer layer) {
  if (object == nullptr || !object->IsValid()) return;
  for (std::size_t r = 0; r < count; ++r) {
    const InputRow& row = rows[r];
    if (layer == Layer::kFill && !IsUnset(info, row)) continue;
    bool found = false;
    for (const char* slot : row.slots) {
      if (slot == nullptr) break;
      if (found && !(row.retry_while_unset && IsUnset(info, row))) break;
      if (ReadSlot(owner, object, info, row, slot)) found = true;
    }
    if (!found) StoreMissing(info, row);
  }
}

template <std::size_t N>
void ReadRows(CHxObj& owner, CkvValueObject* object, HX_INFO& info,
              const InputRow (&rows)[N], Layer layer) {
  ReadRows(owner, object, info, rows, N, layer);
}

// Rows of the item's stored inputs, by model ----------------------------------------

const InputRow kCountRows[] = {
    {.slots = {hx_text::kSlotNumberShellPasses}, .count = &HX_INFO::no_of_shell_passes,
     .missing = Missing::kZero},
    {.slots = {hx_text::kSlotNumberTubePasses}, .count = &HX_INFO::no_of_tube_passes,
     .missing = Missing::kZero},
    {.slots = {hx_text::kSlotNumberShells}, .number = &HX_INFO::no_of_shells, .missing = Missing::kZero,
     .is_count = true},
};
const InputRow kAreaRow = {
    .slots = {hx_text::kSlotHeatTransferArea, "heat transfer area", hx_design_text::kAcNameArea},
    .number = &HX_INFO::area, .units = kUnitsSf};

const InputRow kAirCoolerRows[] = {
    {.slots = {hx_design_text::kAcNameBayWidth}, .number = &HX_INFO::bay_width, .units = kUnitsInches},
    {.slots = {hx_design_text::kAcNameTubeLength}, .number = &HX_INFO::tube_length, .units = kUnitsInches},
    {.slots = {hx_design_text::kAcNameBays}, .number = &HX_INFO::no_of_bays, .missing = Missing::kZero,
     .is_count = true},
    {.slots = {hx_design_text::kAcNameTubeRows, hx_text::kBlockTubeRows}, .number = &HX_INFO::no_of_tube_rows,
     .missing = Missing::kZero, .is_count = true},
    {.slots = {hx_design_text::kAcNamePowerPerFan}, .number = &HX_INFO::power_per_fan, .units = kUnitsHp},
    {.slots = {hx_design_text::kAcNameTubeWall}, .number = &HX_INFO::tube_thickness,
     .units = kUnitsInches},
    {.slots = {hx_design_text::kAcNameTubePitch}, .number = &HX_INFO::tube_pitch, .units = kUnitsInches},
    {.slots = {hx_design_text::kAcNameFinPitch}, .number = &HX_INFO::fin_pitch, .missing = Missing::kZero,
     .is_count = true},
    {.slots = {hx_design_text::kAcNameFinHeight}, .number = &HX_INFO::fin_height, .units = kUnitsInches},
    {.slots = {hx_design_text::kAcNameTubeOd}, .number = &HX_INFO::tube_od,
     .units = kUnitsInches},
};

const InputRow kFinTubeRows[] = {
    {.slots = {hx_text::kSlotNumberFins}, .number = &HX_INFO::fin_pitch, .missing = Missing::kZero,
     .is_count = true},
    {.slots = {hx_text::kSlotNumberTubesPerShell}, .count = &HX_INFO::no_of_tubes_per_shell,
     .missing = Missing::kZero},
    {.slots = {hx_design_text::kAcNameTubeLength}, .number = &HX_INFO::tube_length, .units = kUnitsInches},
};

const InputRow kShellTubeRows[] = {
    {.slots = {hx_text::kSlotShellDiameter}, .number = &HX_INFO::shell_dia, .units = kUnitsInches},
    {.slots = {hx_text::kSlotTubeOutsideDiameter}, .number = &HX_INFO::tube_od, .units = kUnitsInches},
    {.slots = {hx_text::kSlotTubeLengthExtended}, .number = &HX_INFO::tube_length, .units = kUnitsInches},
    {.slots = {hx_text::kSlotTubePitchSymbol}, .text = &HX_INFO::tube_pitch_symbol,
     .missing = Missing::kZero},
    {.slots = {hx_design_text::kAcNameTubePitch}, .number = &HX_INFO::tube_pitch, .units = kUnitsInches},
    {.slots = {hx_design_text::kSlotTubeWall}, .number = &HX_INFO::tube_thickness,
     .units = kUnitsInches},
};

// Project item rows read before the duty and TEMA type, and after them.
const InputRow kProjectLeadRows[] = {
    {.slots = {hx_text::kCritOverdesign}, .number = &HX_INFO::overdesign_factor,
     .missing = Missing::kZero, .factor = true},
    {.slots = {hx_text::kScreenDesignMethod}, .text = &HX_INFO::design_method, .missing = Missing::kZero},
    {.slots = {hx_text::kSlotShellHtc}, .number = &HX_INFO::shell_htc,
     .units = kUnitsU},
    {.slots = {hx_text::kSlotShellFouling}, .number = &HX_INFO::shell_fouling,
     .units = kUnitsFouling},
    {.slots = {hx_text::kSlotTubeHtc}, .number = &HX_INFO::tube_htc,
     .units = kUnitsU},
    {.slots = {hx_text::kSlotTubeFouling}, .number = &HX_INFO::tube_fouling,
     .units = kUnitsFouling},
    {.slots = {hx_text::kSlotNumberItems}, .number = &HX_INFO::no_of_items, .missing = Missing::kOne,
     .is_count = true},
    {.slots = {hx_text::kSlotUa}, .number = &HX_INFO::ua, .units = kUnitsUa},
    {.slots = {hx_text::kSlotOverallU, hx_design_text::kAcNameU}, .number = &HX_INFO::u_coeff,
     .units = kUnitsU, .retry_while_unset = true},
    {.slots = {hx_design_text::kAcNameF}, .number = &HX_INFO::f_factor,
     .missing = Missing::kZero, .factor = true},
};
const InputRow kProjectHotSideRows[] = {
    {.slots = {hx_text::kSlotHotSide}, .text = &HX_INFO::hot_side, .missing = Missing::kZero},
    {.slots = {hx_design_text::kAcNameLmtd}, .number = &HX_INFO::lmtd, .units = kUnitsDegF, .mode = kUnitsModeDifference},
    kCountRows[0],
    kCountRows[1],
    kCountRows[2],
    {.slots = {hx_text::kSlotNumberTubesPerShell, hx_text::kBlockTubesPerShellShort},
     .count = &HX_INFO::no_of_tubes_per_shell, .missing = Missing::kZero},
};
const InputRow kProjectPlateRows[] = {
    {.slots = {hx_text::kSlotNumberPlates, hx_text::kBlockNumberPlates}, .number = &HX_INFO::no_of_plates,
     .missing = Missing::kZero, .is_count = true},
    {.slots = {hx_text::kSlotPlateMaterial, hx_text::kBlockPlateMaterial}, .text = &HX_INFO::plate_material,
     .missing = Missing::kZero},
};
const InputRow kProjectTailRows[] = {
    kAreaRow,
    {.slots = {hx_text::kSlotRawArea}, .number = &HX_INFO::raw_area, .units = kUnitsSf},
    {.slots = {hx_text::kSlotAreaWithOverdesign},
     .number = &HX_INFO::area_with_overdesign, .units = kUnitsSf},
};

// TEMA letters of a TEMA EXCH item: front end, shell, rear end.
constexpr const char* kTemaLetterSlots[] = {hx_text::kSlotFrontEndTEMAType, hx_text::kSlotShellTEMAType,
                                            hx_text::kSlotRearEndTEMAType};
constexpr const char* kTemaTypeSlot = hx_text::kSlotTEMAType;
constexpr std::size_t kTemaLetters = 3;

bool StartsWithIgnoringCase(const char* text, const char* prefix) {
  return text != nullptr && strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

// Model choice ----------------------------------------------------------------------

namespace {
enum class Model { kAirCooler, kFinTube, kShellTube };
Model ModelOf(const char* item_code) {
  if (stricmpwos(item_code, hx_text::kItemAirCooler) == 0) return Model::kAirCooler;
  if (stricmpwos(item_code, hx_text::kItemFinTube) == 0) return Model::kFinTube;
  return Model::kShellTube;
}
}  // namespace

// Layer 1: the component record -----------------------------------------------------

void CHxObj::hxinp_get_kvpcomp_info() {
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  char duty_slot[kNameLen] = {};
  GetNewSlotNameField(hx_text::kSlotDuty, duty_slot);
  const InputRow lead[] = {
      {.slots = {hx_text::kSlotNumberItems}, .number = &HX_INFO::no_of_items, .missing = Missing::kZero,
       .is_count = true},
      {.slots = {duty_slot}, .number = &HX_INFO::duty, .units = kUnitsBtuPerHour,
       .signed_value = true},
  };
  ReadRows(*this, comp_object, *record, lead, Layer::kReplace);
  // The TEMA type has its own short field.
  char tema[kNameLen] = {};
  if (comp_object->GetValueWithInheritance(kTemaTypeSlot, tema, sizeof tema))
    CopyText(record->tema_type, sizeof record->tema_type, tema);
  else
    record->tema_type[0] = '\0';
  ReadRows(*this, comp_object, *record, kCountRows, Layer::kReplace);
  const InputRow tubes = {.slots = {hx_text::kSlotNumberTubesPerShell},
                          .count = &HX_INFO::no_of_tubes_per_shell, .missing = Missing::kZero};
  ReadRows(*this, comp_object, *record, &tubes, 1, Layer::kReplace);
  if (stricmpwos(item_code, hx_text::kItemPlateFrame) == 0) {
    // The component record's plate count is taken as stored.
    const InputRow plates[] = {
        {.slots = {hx_text::kSlotNumberPlates}, .number = &HX_INFO::no_of_plates,
         .missing = Missing::kZero, .is_count = true},
        {.slots = {hx_text::kSlotPlateMaterial}, .text = &HX_INFO::plate_material,
         .missing = Missing::kZero},
    };
    ReadRows(*this, comp_object, *record, plates, Layer::kReplace);
  }
  ReadRows(*this, comp_object, *record, &kAreaRow, 1, Layer::kReplace);

  switch (ModelOf(item_code)) {
    case Model::kAirCooler: hxinp_get_kvpcomp_info_AC(); break;
    case Model::kFinTube: hxinp_get_kvpcomp_info_Fin(); break;
    case Model::kShellTube: hxinp_get_kvpcomp_info_ST(); break;
  }
}

void CHxObj::hxinp_get_kvpcomp_info_AC() {
  ReadRows(*this, comp_object, *record, kAirCoolerRows, Layer::kReplace);
}
void CHxObj::hxinp_get_kvpcomp_info_Fin() {
  ReadRows(*this, comp_object, *record, kFinTubeRows, Layer::kReplace);
}
void CHxObj::hxinp_get_kvpcomp_info_ST() {
  ReadRows(*this, comp_object, *record, kShellTubeRows, Layer::kReplace);
}

// Layer 2: the project item ---------------------------------------------------------

void CHxObj::hxinp_get_block_info() {
  if (proj_object == nullptr || !proj_object->IsValid()) return;
  ReadRows(*this, proj_object, *record, kProjectLeadRows, Layer::kFill);
  // A negative duty is the user's and stays: only exactly 0 is unset here.
  if (record->duty == 0.0) {
    char duty_slot[kNameLen] = {};
    GetNewSlotNameField(hx_text::kSlotDuty, duty_slot);
    const InputRow duty = {.slots = {duty_slot}, .number = &HX_INFO::duty, .units = kUnitsBtuPerHour,
                           .signed_value = true};
    ReadRows(*this, proj_object, *record, &duty, 1, Layer::kReplace);
  }
  if (record->tema_type[0] == '\0') hxinp_read_tema_letters();
  ReadRows(*this, proj_object, *record, kProjectHotSideRows, Layer::kFill);
  if (stricmpwos(item_code, hx_text::kItemPlateFrame) == 0)
    ReadRows(*this, proj_object, *record, kProjectPlateRows, Layer::kFill);
  ReadRows(*this, proj_object, *record, kProjectTailRows, Layer::kFill);

  switch (ModelOf(item_code)) {
    case Model::kAirCooler: hxinp_get_block_info_AC(); break;
    case Model::kFinTube: hxinp_get_block_info_Fin(); break;
    case Model::kShellTube: hxinp_get_block_info_ST(); break;
  }
}

void CHxObj::hxinp_read_tema_letters() {
  char tema[kNameLen] = {};
  if (!StartsWithIgnoringCase(item_code, hx_text::kItemTemaExch)) {
    if (proj_object->GetValueWithInheritance(kTemaTypeSlot, tema, sizeof tema))
      CopyText(record->tema_type, sizeof record->tema_type, tema);
    return;
  }
  char letters[kTemaLetters + 1] = {};
  bool complete = true;
  for (std::size_t i = 0; i < kTemaLetters; ++i) {
    char text[kNameLen] = {};
    const bool found = proj_object->GetValueWithInheritance(kTemaLetterSlots[i], text,
                                                            sizeof text) != 0;
    letters[i] = found && text[0] != '\0' ? text[0] : ' ';
    if (letters[i] == ' ' || letters[i] == '?') complete = false;
  }
  if (complete) {
    CopyText(record->tema_type, sizeof record->tema_type, letters);
  } else {
    record->tema_type[0] = '\0';
    calculations.AddTextList(hx_text::kMsgTemaLettersMissing, '\n');
  }
}

void CHxObj::hxinp_get_block_info_AC() {
  ReadRows(*this, proj_object, *record, kAirCoolerRows, Layer::kFill);
}
void CHxObj::hxinp_get_block_info_Fin() {
  ReadRows(*this, proj_object, *record, kFinTubeRows, Layer::kFill);
}
void CHxObj::hxinp_get_block_info_ST() {
  ReadRows(*this, proj_object, *record, kShellTubeRows, Layer::kFill);
}

// Units of the stored inputs -------------------------------------------------------

bool CHxObj::StoredNumberInUnits(const char* slot, const char* stored_units, const char* units,
                                 const char* mode, double& value) {
  if (units == nullptr || units[0] == '\0' || stored_units == nullptr || stored_units[0] == '\0')
    return true;
  double converted = value;
  char scratch[kUnitsTextLen] = {};
  if (units_adjust(stored_units, units, value, &converted, scratch, "", mode)) {
    value = converted;
    return true;
  }
  // A value in PSIA where a temperature difference belongs was meant for
  // another slot: taking its number as it stands would size on it.
  CkvSlot found;
  found.SetNumber(value, stored_units);
  WarnOtherMeasure(found, slot, units);
  return false;
}

const char* CHxObj::AirCriteriaKey() const {
  return equip_full_code[0] != '\0' ? equip_full_code : hx_text::kAirCoolerCriteriaKey;
}

CHxObj::FactorRead CHxObj::TakeFactor(const char* slot, double number, const char* units,
                                      double* value, CkvValueObject* from) {
  switch (TakeFraction(from, slot, number, units, host_names::kUnitsFraction,
                       FractionRule::kFactor, value)) {
    case Found::kValue: return FactorRead::kValue;
    case Found::kAbsent: return FactorRead::kAbsent;
    case Found::kRefused: break;
  }
  return FactorRead::kRefused;
}

CSizeEquip::Found CHxObj::TakeScreenNumber(const char* slot, double number, const char* units,
                                           const char* english, const char* mode,
                                           double* value) {
  if (std::strcmp(mode, host_names::kUnitsModeDifference) == 0)
    return TakeTemperatureDifference(slot, number, units, value);
  if (std::strcmp(english, host_names::kUnitsDegF) == 0 ||
      std::strcmp(english, host_names::kUnitsPsi) == 0)
    return TakeState(component_name, slot, number, units, english, value);
  // A duty is signed: a cooler's is given below 0 by some simulators.
  if (std::strcmp(english, host_names::kUnitsBtuPerHour) == 0)
    return TakeDesignValue(slot, number, units, english, value);
  return TakeDesignInput(slot, number, units, english, value);
}

CSizeEquip::Found CHxObj::ReadAirCriterion(const char* name, double* deg_f) {
  const char* key = AirCriteriaKey();
  char stored_units[kUnitsTextLen] = {};
  double raw = 0.0;
  const Found found =
      ReadCriterionAsWritten(key, name, &raw, stored_units, sizeof stored_units);
  if (found != Found::kValue) return found;
  // A state: converted from the criterion's own units, and one no air can
  // be in is said and not used.
  return TakeState(key, name, raw, stored_units, kUnitsDegF, deg_f);
}
