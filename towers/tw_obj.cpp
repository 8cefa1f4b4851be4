// CTwObj: construction, copy and assignment, the stream-list accessors, the
// request operations and the helpers the tower's step families share.
#include "towers/tw_obj.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/stream_lists.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/kvlista.h"
#include "host/qml.h"
#include "host/ucnv32.h"
#include "host/uomcv32.h"

using namespace tw_text;

// Construction, copy and assignment -------------------------------------------

CTwObj::CTwObj(int interactive, const char* a0, const char* component_db, const char* a2,
               const char* size_db, const char* calling_context, void* owner_window,
               CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                 project, sim_case) {
  PresetTowerPart();
}

CTwObj::CTwObj(CSizeEquip& other) : CSizeEquip(other) { PresetTowerPart(); }

CTwObj::CTwObj(CTwObj& other) : CSizeEquip(other) {
  PresetTowerPart();
  CopyTowerPart(other);
}

CTwObj& CTwObj::operator=(CTwObj& other) {
  if (this == &other) return *this;
  CSizeEquip::operator=(other);
  CopyTowerPart(other);
  return *this;
}

CTwObj::~CTwObj() {
  FreeStreamLists();
  pack_height_map.clear();
  section_name[0] = '\0';
  multi_section_flag = 0;
}

// The tower part of every constructor; Initialize's outcome shows only in an
// empty report sub type.
void CTwObj::PresetTowerPart() {
  pack_height_map.clear();
  tw = &tw_record;
  packing = &packing_record;
  report_sub_type[0] = '\0';
  for (std::size_t i = 0; i < kStreamListCount; ++i) *StreamListSlots(i) = nullptr;
  section_name[0] = '\0';
  multi_section_flag = 0;
  Initialize();
}

void CTwObj::CopyTowerPart(const CTwObj& other) {
  *tw = *other.tw;
  *packing = *other.packing;
  std::memcpy(report_sub_type, other.report_sub_type, sizeof report_sub_type);
  std::memcpy(section_name, other.section_name, sizeof section_name);
  multi_section_flag = other.multi_section_flag;
  sizing_stopped = other.sizing_stopped;
  reactor_declined = other.reactor_declined;
  stages_given = other.stages_given;
  pack_height_map = other.pack_height_map;
  // Copies first, then the old lists go: a list is never shared or freed twice.
  void* copies[kStreamListCount];
  for (std::size_t i = 0; i < kStreamListCount; ++i)
    copies[i] = CopyStreamList(*const_cast<CTwObj&>(other).StreamListSlots(i));
  FreeStreamLists();
  for (std::size_t i = 0; i < kStreamListCount; ++i) *StreamListSlots(i) = copies[i];
}

void** CTwObj::StreamListSlots(std::size_t index) {
  void** const slots[kStreamListCount] = {
      &inlet_streams,           &exit_streams,
      &feed_streams,            &pumparound_exit_streams,
      &side_exchanger_exit_streams, &decanter_return_streams,
      &reflux_streams,          &bottoms_return_streams,
      &overhead_streams,        &bottoms_product_streams,
      &bottoms_exit_streams,    &pumparound_inlet_streams,
      &side_exchanger_inlet_streams, &decanter_inlet_streams};
  return slots[index];
}

void CTwObj::FreeStreamLists() {
  for (std::size_t i = 0; i < kStreamListCount; ++i) FreeStreamList(*StreamListSlots(i));
}

// Public operations -------------------------------------------------------------

int CTwObj::Initialize() {
  *tw = QM_TW_INFO{};
  *packing = PACKING_INFO{};
  FreeStreamLists();
  pack_height_map.clear();
  CkvGenericObject options(user_instance, comp_file, kObjectSizerOptions, 0, nullptr, 0);
  if (!options.IsValid() || !options.Exists()) return 0;
  char sub_type[sizeof report_sub_type] = {};
  if (!options.GetValueWithInheritance(kSlotSourceSubType, sub_type, sizeof sub_type))
    sub_type[0] = '\0';
  CopyText(report_sub_type, sizeof report_sub_type, sub_type);
  return 1;
}

int CTwObj::SetInletStreams(void* list) { return ReplaceStreamList(inlet_streams, list); }
int CTwObj::SetExitStreams(void* list) { return ReplaceStreamList(exit_streams, list); }
void CTwObj::GetInletStreams(void* list) { CopyStreamListInto(inlet_streams, list); }
void CTwObj::GetExitStreams(void* list) { CopyStreamListInto(exit_streams, list); }

void CTwObj::tw_get_section(char* out, std::size_t size) const {
  if (section_name[0] != '\0' && out != nullptr && size > 0) CopyText(out, size, section_name);
}

void CTwObj::tw_set_section(const char* text) {
  if (text != nullptr && text[0] != '\0') CopyText(section_name, sizeof section_name, text);
}

int CTwObj::IsModelSideStripper() {
  return SameTextIgnoringCase(item_model, kModelSideStripper) ? 1 : 0;
}

int CTwObj::IsReportTarvels() {
  return SameTextIgnoringCase(report_sub_type, kSubTypeTarvest) ? 1 : 0;
}

// Request operations -------------------------------------------------------------

int CTwObj::GetLastInfo() {
  tw_main_get_user_input_from_add_module_screen();
  GetDesCriteriaInfo();
  return GetStreamInfo();
}

int CTwObj::Size() {
  GetDesCriteriaInfo();
  if (GetStreamInfo() == 0) return 0;
  const int result = tw_main();
  sizing_stopped = result == 0 ? 1 : 0;
  return result;
}

int CTwObj::SaveParameters() {
  twst2_parameters();
  twst2_results();
  return 1;
}

// The input screen's name/value lists ------------------------------------------

struct CTwObj::ScreenRow {
  const char* name;
  ScreenKind kind;
  double QM_TW_INFO::*tray;      // the field, when the tray record holds it
  double PACKING_INFO::*packed;  // else the packed record's
  // Taken into the component record at once as well ("Tray Efficiency").
  bool written_at_once;
};

namespace {

using Row = CTwObj::ScreenRow;
using ScreenKind = CTwObj::ScreenKind;
using Tw = QM_TW_INFO;
using Pk = PACKING_INFO;

constexpr Row kCommonRows[] = {
    {kSlotBottomSumpHeight, ScreenKind::kLength, &Tw::bottom_sump_height, nullptr, false},
    {kSlotVaporDisengagementHeight, ScreenKind::kLength, &Tw::vapor_disengagement_height,
     nullptr, false},
};
constexpr Row kDtwTrayedRows[] = {
    {kSlotCpTraySpacing, ScreenKind::kSpacing, &Tw::tray_spacing, nullptr, false},
    {kSlotCpNumberTrays, ScreenKind::kNumber, &Tw::number_of_trays, nullptr, false},
    {kSlotTrayEfficiency, ScreenKind::kNumber, &Tw::tray_efficiency, nullptr, true},
    {kSlotTrayFloodingFactor, ScreenKind::kNumber, &Tw::flooding_factor, nullptr, false},
    {kSlotTrayDeratingFactor, ScreenKind::kNumber, &Tw::derating_factor, nullptr, false},
    {kSlotVesselDiameter, ScreenKind::kLength, &Tw::tower_diameter, nullptr, false},
    {kSlotTangentHeight, ScreenKind::kLength, &Tw::tangent_height, nullptr, false},
};
constexpr Row kDtwPackedRows[] = {
    {kSlotPackedSectionHeight, ScreenKind::kLength, nullptr, &Pk::max_section_height, false},
    {kSlotCpTotalPackingHeight, ScreenKind::kLength, nullptr, &Pk::pack_height, false},
    {kSlotCpPackedSections, ScreenKind::kSections, nullptr, nullptr, false},
    {kSlotVesselDiameter, ScreenKind::kLength, nullptr, &Pk::tower_diameter, false},
    {kSlotTangentHeight, ScreenKind::kLength, nullptr, &Pk::tangent_height, false},
    {kSlotHetp, ScreenKind::kLength, nullptr, &Pk::HETP, false},
    {kSlotPackingFactor, ScreenKind::kNumber, nullptr, &Pk::packing_factor, false},
    {kSlotPackedDeratingFactor, ScreenKind::kNumber, nullptr, &Pk::derate_factor, false},
    {kSlotPackedFloodingFactor, ScreenKind::kNumber, nullptr, &Pk::flood_approach, false},
};
constexpr Row kDddtTrayedRows[] = {
    {kSlotCpBottomDiameter, ScreenKind::kLength, &Tw::bottom_diameter, nullptr, false},
    {kSlotCpBottomHeight, ScreenKind::kLength, &Tw::bottom_tangent_height, nullptr, false},
    {kSlotCpTopDiameter, ScreenKind::kLength, &Tw::top_diameter, nullptr, false},
    {kSlotCpTopHeight, ScreenKind::kLength, &Tw::top_tangent_height, nullptr, false},
    {kSlotCpBottomTrays, ScreenKind::kNumber, &Tw::bottom_trays, nullptr, false},
    {kSlotCpTopTrays, ScreenKind::kNumber, &Tw::top_trays, nullptr, false},
    {kSlotTrayEfficiency, ScreenKind::kNumber, &Tw::tray_efficiency, nullptr, true},
    {kSlotTrayFloodingFactor, ScreenKind::kNumber, &Tw::flooding_factor, nullptr, false},
    {kSlotTrayDeratingFactor, ScreenKind::kNumber, &Tw::derating_factor, nullptr, false},
    {kSlotTraySpacingBottom, ScreenKind::kSpacing, &Tw::bottom_tray_spacing, nullptr, false},
    {kSlotTraySpacingTop, ScreenKind::kSpacing, &Tw::top_tray_spacing, nullptr, false},
};
constexpr Row kDddtPackedRows[] = {
    {kSlotCpBottomDiameter, ScreenKind::kLength, nullptr, &Pk::bottom_diameter, false},
    {kSlotCpBottomHeight, ScreenKind::kLength, nullptr, &Pk::bottom_tangent_height, false},
    {kSlotCpBottomPackHeight, ScreenKind::kLength, nullptr, &Pk::bottom_pack_height, false},
    {kSlotCpTopDiameter, ScreenKind::kLength, nullptr, &Pk::top_diameter, false},
    {kSlotCpTopHeight, ScreenKind::kLength, nullptr, &Pk::top_tangent_height, false},
    {kSlotCpTopPackHeight, ScreenKind::kLength, nullptr, &Pk::top_pack_height, false},
    {kSlotHetp, ScreenKind::kLength, nullptr, &Pk::HETP, false},
    {kSlotPackingFactor, ScreenKind::kNumber, nullptr, &Pk::packing_factor, false},
    {kSlotPackedDeratingFactor, ScreenKind::kNumber, nullptr, &Pk::derate_factor, false},
    {kSlotPackedFloodingFactor, ScreenKind::kNumber, nullptr, &Pk::flood_approach, false},
};

// Record units of a kind with units, and their English and metric forms.
using ScreenUnits = CSizeEquip::ScreenUnits;
constexpr ScreenUnits kLengthUnits = {kUnitsFeet, kUnitsFeet, kUnitsMetre};
constexpr ScreenUnits kSpacingUnits = {kUnitsInches, kUnitsInches, kUnitsMm};

const ScreenUnits* UnitsOf(ScreenKind kind) {
  return kind == ScreenKind::kLength    ? &kLengthUnits
         : kind == ScreenKind::kSpacing ? &kSpacingUnits
                                        : nullptr;
}

// Room for a value text: a number, a line feed and a units name.
constexpr std::size_t kScreenTextLen = 128;

}  // namespace

// Every tower exchanges the two heights, then the list of its kind; a kind
// without a list (another item code) exchanges only the heights.
int CTwObj::SetValues(CStrList& names, CStrList& values) {
  SetScreenRows(kCommonRows, names, values);
  const bool single = SameTextIgnoringCase(category_code, kCategorySingle);
  const bool dual = SameTextIgnoringCase(category_code, kCategoryDouble);
  if (single && IsTrayedCode()) {
    SetValues_DTW_TRAYED(names, values);
  } else if (single && IsPackedCode()) {
    SetValues_DTW_PACKED(names, values);
  } else if (dual && IsTrayedCode()) {
    SetValues_DDDT_TRAYED(names, values);
  } else if (dual && IsPackedCode()) {
    SetValues_DDDT_PACKED(names, values);
  }
  // The screen's values are checked last, whatever kind they were.
  tw_design_check_design_inputs(item_code);
  return 1;
}

int CTwObj::ReturnValues(CStrList& names, CStrList& values) {
  BeginScreenLists(names, values);
  ReturnScreenRows(kCommonRows, names, values);
  const bool single = SameTextIgnoringCase(category_code, kCategorySingle);
  const bool dual = SameTextIgnoringCase(category_code, kCategoryDouble);
  if (single && IsTrayedCode()) {
    ReturnValues_DTW_TRAYED(names, values);
  } else if (single && IsPackedCode()) {
    ReturnValues_DTW_PACKED(names, values);
  } else if (dual && IsTrayedCode()) {
    ReturnValues_DDDT_TRAYED(names, values);
  } else if (dual && IsPackedCode()) {
    ReturnValues_DDDT_PACKED(names, values);
  }
  return 1;
}

int CTwObj::SetValues_DTW_TRAYED(CStrList& names, CStrList& values) {
  if (IsTrayedCode()) SetScreenRows(kDtwTrayedRows, names, values);
  return 1;
}
int CTwObj::SetValues_DTW_PACKED(CStrList& names, CStrList& values) {
  SetScreenRows(kDtwPackedRows, names, values);
  return 1;
}
int CTwObj::SetValues_DDDT_TRAYED(CStrList& names, CStrList& values) {
  if (IsTrayedCode()) SetScreenRows(kDddtTrayedRows, names, values);
  return 1;
}
int CTwObj::SetValues_DDDT_PACKED(CStrList& names, CStrList& values) {
  SetScreenRows(kDddtPackedRows, names, values);
  return 1;
}
int CTwObj::ReturnValues_DTW_TRAYED(CStrList& names, CStrList& values) {
  if (IsTrayedCode()) ReturnScreenRows(kDtwTrayedRows, names, values);
  return 1;
}
int CTwObj::ReturnValues_DTW_PACKED(CStrList& names, CStrList& values) {
  ReturnScreenRows(kDtwPackedRows, names, values);
  return 1;
}
int CTwObj::ReturnValues_DDDT_TRAYED(CStrList& names, CStrList& values) {
  if (IsTrayedCode()) ReturnScreenRows(kDddtTrayedRows, names, values);
  return 1;
}
int CTwObj::ReturnValues_DDDT_PACKED(CStrList& names, CStrList& values) {
  ReturnScreenRows(kDddtPackedRows, names, values);
  return 1;
}

// A value with units only above 0; a number without units whenever it is not
// 0 (a negative one too).
void CTwObj::ReturnScreenRows(std::span<const ScreenRow> rows, CStrList& names,
                              CStrList& values) {
  for (const ScreenRow& row : rows) {
    const double value = row.kind == ScreenKind::kSections ? packing->number_of_sections
                         : row.tray != nullptr             ? tw->*row.tray
                                                           : packing->*row.packed;
    char text[kScreenTextLen] = {};
    if (ScreenValueOfKind(row.name, row.kind, value, text, sizeof text))
      list2_add_slot_value(&names, &values, row.name, text, 0);
  }
}

bool CTwObj::ScreenValueOfKind(const char* name, ScreenKind kind, double value, char* text,
                               std::size_t size, bool even_unset) {
  const ScreenUnits* units = UnitsOf(kind);
  if (!even_unset && (units != nullptr ? !(value > 0.0) : value == 0.0)) return false;
  ShowScreenNumber(name, value, units != nullptr ? *units : ScreenUnits{}, text, size);
  return true;
}

// A full replacement of the exchanged fields: a name not in the lists (or
// whose value holds no number) sets its field to 0; a value with units that
// came without them, or in units that do not convert, leaves the field.
void CTwObj::SetScreenRows(std::span<const ScreenRow> rows, CStrList& names, CStrList& values) {
  for (const ScreenRow& row : rows) {
    double number = 0.0;
    char units[kNameLen] = {};
    // A value handed back as it was shown is the number the record holds.
    const bool found = ReadScreenNumber(names, values, row.name, &number, units, sizeof units);
    if (row.kind == ScreenKind::kSections) {
      packing->number_of_sections = found ? TowerCount(number) : 0;
      continue;
    }
    double& field = row.tray != nullptr ? tw->*row.tray : packing->*row.packed;
    if (!found) {
      field = 0.0;
      continue;
    }
    TakeScreenNumber(row.name, row.kind, row.written_at_once, number, units, field);
  }
}

void CTwObj::TakeScreenNumber(const char* name, ScreenKind kind, bool written_at_once,
                              double number, const char* units, double& field) {
  if (const ScreenUnits* wanted = UnitsOf(kind)) {
    // Converted as it stands (the sizing's own checks judge its sign); units
    // that do not convert are said and leave the field.
    double taken = 0.0;
    if (units[0] != '\0' &&
        TakeDesignValue(name, number, units, wanted->internal, &taken) == Found::kValue)
      field = taken;
    return;
  }
  field = number;
  if (written_at_once && number > 0.0 && comp_object != nullptr && comp_object->IsValid())
    comp_object->SetValue(name, number, kUnitsNone, 0);
}

// Design criteria -----------------------------------------------------------------

int CTwObj::GetValueFromDesCriteria(const char* name, char* text, std::size_t size) {
  if (!IsMultiSectionTower() && qml_get_criteria_value_c(equip_full_code, name, text, size))
    return 1;
  const char* key = CriteriaKeyOfCode();
  WarnOwnCriterionUnread(name, key);
  return key != nullptr && qml_get_criteria_value_c(key, name, text, size) ? 1 : 0;
}

// The first key that holds the criterion answers for it: one of the item's
// model in units of another measure is refused by the reader, not looked for
// under the general key. A text that is no number is said and not used, as
// every reader of a number says it.
CSizeEquip::Found CTwObj::tw_criterion_written(const char* name, double* number, char* units,
                                               const char** key) {
  const char* keys[2] = {IsMultiSectionTower() ? nullptr : equip_full_code, CriteriaKeyOfCode()};
  if (keys[0] == nullptr) WarnOwnCriterionUnread(name, keys[1]);
  for (const char* k : keys) {
    if (k == nullptr || *k == '\0') continue;
    units[0] = '\0';
    const Found found = ReadCriterionAsWritten(k, name, number, units, kNameLen);
    if (found == Found::kValue) *key = k;
    if (found != Found::kAbsent) return found;
  }
  return Found::kAbsent;
}

CSizeEquip::Found CTwObj::tw_read_criterion_input(const char* name, const char* units,
                                                  double* value) {
  double number = 0.0;
  char stored[kNameLen] = {};
  const char* key = nullptr;
  const Found found = tw_criterion_written(name, &number, stored, &key);
  if (found != Found::kValue) return found;
  return TakeDesignInput(name, number, stored, units, value, key);
}

CSizeEquip::Found CTwObj::tw_read_criterion_fraction(const char* name, double* value) {
  double number = 0.0;
  char stored[kNameLen] = {};
  const char* key = nullptr;
  const Found found = tw_criterion_written(name, &number, stored, &key);
  if (found != Found::kValue) return found;
  return TakeFraction(name, number, stored, host_names::kUnitsFraction, FractionRule::kFraction,
                      value, key);
}

CSizeEquip::Found CTwObj::tw_read_criterion_state(const char* name, const char* units,
                                                  double* value) {
  double number = 0.0;
  char stored[kNameLen] = {};
  const char* key = nullptr;
  const Found found = tw_criterion_written(name, &number, stored, &key);
  if (found != Found::kValue) return found;
  return TakeState(key, name, number, stored, units, value);
}

void CTwObj::WarnOwnCriterionUnread(const char* name, const char* key_read) {
  if (!IsMultiSectionTower() || key_read == nullptr || equip_full_code[0] == '\0' ||
      SameTextIgnoringCase(equip_full_code, key_read))
    return;
  char text[kFileLen] = {};
  if (!qml_get_criteria_value_c(equip_full_code, name, text, sizeof text)) return;
  char message[2 * kNameLen + 160];
  // A model that is one kind's general key ("DTW TRAYED") is read by the
  // sections of that kind: only the other kind's sections pass it by.
  const bool trayed_key = SameTextIgnoringCase(equip_full_code, kKeyTrayed);
  if (trayed_key || SameTextIgnoringCase(equip_full_code, kKeyPacked)) {
    std::snprintf(message, sizeof message, kFormatMsgOwnCriteriaReadByOneKind, equip_full_code,
                  trayed_key ? kLabelTrayedSections : kLabelPackedSections,
                  trayed_key ? kLabelPackedSections : kLabelTrayedSections, key_read);
  } else {
    std::snprintf(message, sizeof message, kFormatMsgOwnCriteriaUnread, equip_full_code,
                  key_read);
  }
  ReportWarningOnce(message);
}

// The general key of the item's kind: every trayed code falls back to
// "DTW TRAYED" and every packed one to "DTW PACKED"; no code, no key.
const char* CTwObj::CriteriaKeyOfCode() const {
  if (IsTrayedCode()) return kKeyTrayed;
  if (IsPackedCode()) return kKeyPacked;
  return nullptr;
}

// Shared helpers ---------------------------------------------------------------------

int tw_text::TowerCount(double number) {
  const double whole = std::trunc(number);
  if (!(whole == whole)) return 0;
  return whole > INT_MAX ? INT_MAX : whole < INT_MIN ? INT_MIN : static_cast<int>(whole);
}

void CTwObj::WriteStatus(const StatusStep& step) {
  status_write(step.percent, kStatusModeSizing, step.text);
}

bool CTwObj::BeginsWith(const char* text, const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  return std::strlen(text) >= length && SameTextIgnoringCase(std::string(text, length).c_str(), prefix);
}

bool tw_text::IsGiven(double value) { return value > 0.0; }

bool tw_text::IsStageRangeWithin(double start, double end, int last_stage) {
  return start >= 1.0 && end >= start && end <= last_stage;
}

bool tw_text::IsPackedItemCode(const char* code) {
  if (code == nullptr) return false;
  // Item codes are compared ignoring case and blanks.
  auto without_blanks = [](const char* text) {
    std::string plain;
    for (; *text != '\0'; ++text)
      if (*text != ' ') plain += *text;
    return plain;
  };
  const std::string plain = without_blanks(code);
  for (const char* prefix : {kPrefixPacked, kPrefixPackedHeatExchange}) {
    const std::string wanted = without_blanks(prefix);
    if (plain.size() >= wanted.size() &&
        SameTextIgnoringCase(plain.substr(0, wanted.size()).c_str(), wanted.c_str()))
      return true;
  }
  return false;
}

bool tw_text::IsTrayedItemCode(const char* code) {
  return code != nullptr && code[0] != '\0' && !IsPackedItemCode(code);
}

bool CTwObj::IsSingleDiameter() const { return SameTextIgnoringCase(category_code, kCategorySingle); }
// Every code that is not a packed one ("BUBBLE CAP", "VALVE", ...) names a
// trayed column: designed, read, listed and written as "TRAYED"; every packed
// one ("PACKED TOWER", "DC HE TW", ...) is designed, read, listed and written
// as "PACKED". An empty code names no column at all.
bool CTwObj::IsTrayedCode() const { return IsTrayedItemCode(item_code); }
bool CTwObj::IsPackedCode() const { return IsPackedItemCode(item_code); }

void CTwObj::ReportError(const char* text) {
  errors.AddTextList(text, '\n');
  if (!quiet) m_printf("%s", text);
}

void CTwObj::ReportWarning(const char* text) {
  warnings.AddTextList(text, '\n');
  if (!quiet) m_printf("%s", text);
}

void CTwObj::ReportWarningOnce(const char* text) {
  for (int i = 0; i < warnings.GetLength(); ++i)
    if (const char* held = warnings.GetTextAt(i); held != nullptr && std::strcmp(held, text) == 0)
      return;
  ReportWarning(text);
}

void CTwObj::ReportDesignFailure(const char* text) {
  design_failed = 1;
  ReportError(text);
}

CTwObj::SearchLists CTwObj::MakeSearchLists() {
  SearchLists lists = {};
  BuildDatabaseList(lists.databases, sizeof lists.databases);
  BuildObjectList(lists.objects, sizeof lists.objects);
  return lists;
}

int CTwObj::AcceptName(const char* slot, const char* name, char* out, std::size_t size) {
  out[0] = '\0';
  if (name[0] == '\0') return 0;
  // A name filling the whole read buffer may itself have been cut.
  const std::size_t longest = std::min(kFileLen - 2, size - 1);
  if (std::strlen(name) > longest) {
    char message[kFileLen + 128];
    std::snprintf(message, sizeof message, kMsgNameTooLong, slot, longest);
    ReportWarning(message);
    return 0;
  }
  CopyText(out, size, name);
  return 1;
}

int CTwObj::ReadObjectName(const SearchLists& lists, const char* slot, char* out,
                           std::size_t size) {
  char name[kFileLen] = {};
  lib_get_value_c(lists.databases, lists.objects, slot, name, sizeof name, kReadInherit);
  return AcceptName(slot, name, out, size);
}

int CTwObj::ReadObjectName(CkvValueObject* object, const char* slot, char* out,
                           std::size_t size) {
  char name[kFileLen] = {};
  if (object == nullptr || !object->IsValid() ||
      !object->GetValueWithInheritance(slot, name, sizeof name)) {
    out[0] = '\0';
    return 0;
  }
  return AcceptName(slot, name, out, size);
}
