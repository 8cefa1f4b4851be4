// CTwObj: the item inputs of the component record and the project item, the
// design criteria with their built-in defaults, and the screen input checks.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "host/genx32.h"
#include "towers/tw_obj.h"

using namespace tw_text;

namespace {

using Layer = CTwObj::InputLayer;

// A number input: the first slot of `slots` that exists gives the value,
// converted from its stored units into `units` (none: taken as stored).
struct NumberInput {
  double* field;
  std::initializer_list<const char*> slots;
  const char* units;
  // Written when no slot exists; otherwise the field stays as it is.
  bool zero_when_missing;
  // A whole number of things: in units of a physical measure it is not used.
  bool is_count = false;
  // A fraction or factor (an efficiency, a flooding or derating factor):
  // taken as a fraction from the dimensionless units it carries, used only
  // within (0, 1]. Every other number is a design input: used above 0, a
  // negative one said.
  bool is_fraction = false;
};

struct TextInput {
  char* field;
  std::size_t size;
  std::initializer_list<const char*> slots;
  // Written when no slot exists (null: the field stays as it is).
  const char* when_missing;
  // Only a non-empty text is taken.
  bool skip_empty;
};

bool IsUsable(CkvValueObject* object) { return object != nullptr && object->IsValid(); }

// The dimension slots of one section of a double-diameter tower, each with
// its second name.
struct SectionSlots {
  const char* diameter;
  const char* diameter_second;
  const char* height;
  const char* height_second;
  const char* pack_height;
  const char* pack_height_second;
};
constexpr SectionSlots kBottomSectionSlots = {kSlotCpBottomDiameter, kSlotBottomDiameter,
                                              kSlotCpBottomHeight,   kSlotBottomHeight,
                                              kSlotCpBottomPackHeight, kSlotBottomPackHeight};
constexpr SectionSlots kTopSectionSlots = {kSlotCpTopDiameter, kSlotTopDiameter,
                                           kSlotCpTopHeight,   kSlotTopHeight,
                                           kSlotCpTopPackHeight, kSlotTopPackHeight};

// Nonzero when the object holds any of the slots (with inheritance).
bool HoldsAny(CkvValueObject* object, std::initializer_list<const char*> slots) {
  for (const char* slot : slots) {
    CkvSlot held;
    if (object->GetValueWithInheritance(slot, held) && held.IsValid()) return true;
  }
  return false;
}

// The first slot of the list that gives a value, by the reader of the
// row's measure; a slot whose value is refused (said) ends the search.
CSizeEquip::Found ReadFirstNumber(CTwObj& owner, CkvValueObject* object,
                                  std::initializer_list<const char*> slots, const char* units,
                                  CTwObj::ItemMeasure measure, double& out) {
  for (const char* slot : slots) {
    const CSizeEquip::Found found = owner.tw_read_item_number(object, slot, units, measure, &out);
    if (found != CSizeEquip::Found::kAbsent) return found;
  }
  return CSizeEquip::Found::kAbsent;
}

// A refused value (a negative input, a fraction outside (0, 1], units of
// another measure) is said and the field stays as it is; 0 is not given.
void ReadNumbers(CTwObj& owner, CkvValueObject* object, Layer layer,
                 std::initializer_list<NumberInput> rows) {
  for (const NumberInput& row : rows) {
    if (layer == Layer::kProject && *row.field > 0.0) continue;
    const CTwObj::ItemMeasure measure = row.is_fraction ? CTwObj::ItemMeasure::kFraction
                                        : row.is_count  ? CTwObj::ItemMeasure::kCount
                                                        : CTwObj::ItemMeasure::kInput;
    double value = 0.0;
    const CSizeEquip::Found found =
        ReadFirstNumber(owner, object, row.slots, row.units, measure, value);
    if (found == CSizeEquip::Found::kValue) {
      *row.field = value;
    } else if (found == CSizeEquip::Found::kAbsent && row.zero_when_missing) {
      *row.field = 0.0;
    }
  }
}

void ReadTexts(CkvValueObject* object, Layer layer, std::initializer_list<TextInput> rows) {
  for (const TextInput& row : rows) {
    if (layer == Layer::kProject && row.field[0] != '\0') continue;
    bool found = false;
    for (const char* slot : row.slots) {
      char text[kFileLen] = {};
      if (!object->GetValueWithInheritance(slot, text, sizeof text)) continue;
      if (row.skip_empty && text[0] == '\0') continue;
      CopyText(row.field, row.size, text);
      found = true;
      break;
    }
    if (!found && row.when_missing != nullptr) CopyText(row.field, row.size, row.when_missing);
  }
}

}  // namespace

CSizeEquip::Found CTwObj::tw_read_item_number(CkvValueObject* object, const char* slot,
                                              const char* units, ItemMeasure measure,
                                              double* value) {
  if (!IsUsable(object)) return Found::kAbsent;
  if (measure == ItemMeasure::kFraction)
    return ReadFractionApi(object, slot, host_names::kUnitsFraction, FractionRule::kFraction,
                           value);
  if (measure == ItemMeasure::kCount && CountInUnitsOfAMeasure(object, slot))
    return Found::kRefused;
  const Found found = ReadDesignInputApi(object, slot, units, value);
  // A count of trays or beds is whole: a fraction is made whole upwards and
  // said, naming the item, by the counts' one step. One beyond what an int
  // holds is left to the column's own limit, which gives the count.
  if (measure != ItemMeasure::kCount || found != Found::kValue || !(*value <= INT_MAX))
    return found;
  const std::optional<std::int32_t> whole = TakeWholeCount(object, slot, *value);
  if (!whole) return Found::kRefused;
  *value = *whole;
  return found;
}

// Item inputs ------------------------------------------------------------------------

void CTwObj::tw_main_get_user_input_from_add_module_screen() {
  tw_main_get_kvp_comp_info();
  tw_main_get_project_info();
}

void CTwObj::tw_main_get_kvp_comp_info() {
  tw_main_get_kvp_comp_info_sizingparameters();
  if (IsSingleDiameter()) {
    tw_main_get_kvp_comp_info_dtw();
  } else {
    tw_main_get_kvp_comp_info_dddt();
  }
}

void CTwObj::tw_main_get_project_info() {
  tw_main_get_project_info_sizingparameters();
  if (IsSingleDiameter()) {
    tw_main_get_project_info_dtw();
  } else {
    tw_main_get_project_info_dddt();
  }
}

void CTwObj::tw_main_get_kvp_comp_info_sizingparameters() {
  tw_main_get_sizingparameters(comp_object, InputLayer::kComponent);
}

void CTwObj::tw_main_get_project_info_sizingparameters() {
  tw_main_get_sizingparameters(proj_object, InputLayer::kProject);
}

void CTwObj::tw_main_get_kvp_comp_info_dtw() {
  tw_main_get_dimensions(comp_object, InputLayer::kComponent);
}
void CTwObj::tw_main_get_kvp_comp_info_dddt() {
  tw_main_get_dimensions(comp_object, InputLayer::kComponent);
}
void CTwObj::tw_main_get_project_info_dtw() {
  tw_main_get_dimensions(proj_object, InputLayer::kProject);
}
void CTwObj::tw_main_get_project_info_dddt() {
  tw_main_get_dimensions(proj_object, InputLayer::kProject);
}

// The two heights of every tower, then the parameters of its kind.
void CTwObj::tw_main_get_sizingparameters(CkvValueObject* object, InputLayer layer) {
  if (!IsUsable(object)) return;
  ReadNumbers(*this, object, layer,
              {{&tw->bottom_sump_height, {kSlotBottomSumpHeight}, kUnitsFeet, false},
               {&tw->vapor_disengagement_height, {kSlotVaporDisengagementHeight}, kUnitsFeet,
                false}});
  const bool single = SameTextIgnoringCase(category_code, kCategorySingle);
  const bool dual = SameTextIgnoringCase(category_code, kCategoryDouble);
  if (!single && !dual) return;
  if (IsTrayedCode()) {
    const bool efficiency_unset = tw->tray_efficiency <= 0.0;
    const bool efficiency_slot = HoldsAny(object, {kSlotTrayEfficiency});
    ReadNumbers(*this, object, layer,
                {{&tw->tray_efficiency, {kSlotTrayEfficiency}, kUnitsNone, false, false, true},
                 {&tw->flooding_factor, {kSlotTrayFloodingFactor}, kUnitsNone, false, false, true},
                 {&tw->derating_factor, {kSlotTrayDeratingFactor}, kUnitsNone, false, false,
                  true}});
    if (layer == InputLayer::kProject && efficiency_unset && !efficiency_slot &&
        IsTrayEfficiencyGiven())
      tw->tray_efficiency = 1.0;
    // The section spacings are read only while unset, in both layers.
    if (dual)
      ReadNumbers(*this, object, InputLayer::kProject,
                  {{&tw->bottom_tray_spacing, {kSlotTraySpacingBottom}, kUnitsInches, false},
                   {&tw->top_tray_spacing, {kSlotTraySpacingTop}, kUnitsInches, false}});
  } else if (IsPackedCode()) {
    ReadNumbers(*this, object, layer,
                {{&packing->packing_factor, {kSlotPackingFactor}, kUnitsNone, false},
                 {&packing->derate_factor, {kSlotPackedDeratingFactor}, kUnitsNone, false, false,
                  true},
                 {&packing->flood_approach, {kSlotPackedFloodingFactor}, kUnitsNone, false, false,
                  true},
                 {&packing->max_section_height, {kSlotPackedSectionHeight}, kUnitsFeet, false},
                 {&packing->HETP, {kSlotHetp}, kUnitsFeet, false}});
  }
}

// The dimensions of the tower's kind: the trayed half for "TRAYED", the
// packed half for every other code.
void CTwObj::tw_main_get_dimensions(CkvValueObject* object, InputLayer layer) {
  if (!IsUsable(object)) return;
  const bool trayed = IsTrayedCode();
  if (IsSingleDiameter() && trayed) {
    ReadNumbers(*this, object, layer,
                {{&tw->tower_diameter, {kSlotVesselDiameter}, kUnitsFeet, false},
                 {&tw->tray_spacing, {kSlotCpTraySpacing, kSlotTraySpacing}, kUnitsInches,
                  false}});
    ReadTexts(object, layer,
              {{tw->tray_type, sizeof tw->tray_type, {kSlotCpTrayType, kSlotTrayType},
                kTrayTypeSieve, false}});
    ReadNumbers(*this, object, layer,
                {{&tw->tangent_height, {kSlotTangentHeight}, kUnitsFeet, false},
                 {&tw->number_of_trays, {kSlotCpNumberTrays, kSlotNumberTrays}, kUnitsNone,
                  true, true}});
  } else if (IsSingleDiameter()) {
    ReadNumbers(*this, object, layer,
                {{&packing->tower_diameter, {kSlotVesselDiameter}, kUnitsFeet, false}});
    ReadTexts(object, layer,
              {{packing->packing_material, sizeof packing->packing_material,
                {kSlotCpPackingType, kSlotPackingType}, "", false}});
    ReadNumbers(*this, object, layer,
                {{&packing->tangent_height, {kSlotTangentHeight}, kUnitsFeet, false},
                 {&packing->pack_height, {kSlotCpTotalPackingHeight, kSlotTotalPackingHeight},
                  kUnitsFeet, false}});
    if (layer == InputLayer::kComponent || packing->number_of_sections <= 0) {
      double sections = 0.0;
      packing->number_of_sections =
          ReadFirstNumber(*this, object, {kSlotCpPackedSections, kSlotPackedSections}, kUnitsNone,
                          ItemMeasure::kCount, sections) == Found::kValue
              ? TowerCount(std::ceil(sections))
              : 0;
    }
  } else if (trayed) {
    // A section that holds a packing height is the packed section of a mixed
    // column (the writer gives it one): its diameter and heights go back into
    // the packed record. Read into the tray record they would move the trays
    // to that section and swap the two on the next run.
    auto read_section = [&](const SectionSlots& slots, double& tray_diameter,
                            double& tray_height, double& packed_diameter, double& packed_height,
                            double& pack_height) {
      if (HoldsAny(object, {slots.pack_height, slots.pack_height_second})) {
        ReadNumbers(*this, object, layer,
                    {{&packed_diameter, {slots.diameter, slots.diameter_second}, kUnitsFeet,
                      false},
                     {&packed_height, {slots.height, slots.height_second}, kUnitsFeet, false},
                     {&pack_height, {slots.pack_height, slots.pack_height_second}, kUnitsFeet,
                      false}});
        return;
      }
      ReadNumbers(*this, object, layer,
                  {{&tray_diameter, {slots.diameter, slots.diameter_second}, kUnitsFeet, false},
                   {&tray_height, {slots.height, slots.height_second}, kUnitsFeet, false}});
    };
    read_section(kBottomSectionSlots, tw->bottom_diameter, tw->bottom_tangent_height,
                 packing->bottom_diameter, packing->bottom_tangent_height,
                 packing->bottom_pack_height);
    read_section(kTopSectionSlots, tw->top_diameter, tw->top_tangent_height,
                 packing->top_diameter, packing->top_tangent_height, packing->top_pack_height);
    ReadTexts(object, layer,
              {{tw->tray_type, sizeof tw->tray_type, {kSlotCpTrayType, kSlotTrayType},
                kTrayTypeSieve, false}});
    ReadNumbers(*this, object, layer,
                {{&tw->bottom_trays, {kSlotCpBottomTrays, kSlotBottomTrays}, kUnitsNone, true,
                  true},
                 {&tw->top_trays, {kSlotCpTopTrays, kSlotTopTrays}, kUnitsNone, true, true}});
  } else {
    ReadNumbers(*this, object, layer,
        {{&packing->bottom_diameter, {kSlotCpBottomDiameter, kSlotBottomDiameter}, kUnitsFeet,
          false},
         {&packing->bottom_tangent_height, {kSlotCpBottomHeight, kSlotBottomHeight}, kUnitsFeet,
          false},
         {&packing->top_diameter, {kSlotCpTopDiameter, kSlotTopDiameter}, kUnitsFeet, false},
         {&packing->top_tangent_height, {kSlotCpTopHeight, kSlotTopHeight}, kUnitsFeet, false},
         {&packing->bottom_pack_height, {kSlotCpBottomPackHeight, kSlotBottomPackHeight},
          kUnitsFeet, false},
         {&packing->top_pack_height, {kSlotCpTopPackHeight, kSlotTopPackHeight}, kUnitsFeet,
          false}});
    ReadTexts(object, layer,
              {{packing->packing_material, sizeof packing->packing_material,
                {kSlotCpBottomMaterial, kSlotBottomMaterial, kSlotCpTopMaterial,
                 kSlotTopMaterial},
                nullptr, true}});
  }
}

// Design criteria --------------------------------------------------------------------

void CTwObj::GetDesCriteriaInfo() {
  // One row per field, in the order they are settled; the packing material's
  // default follows the packing type settled before it.
  struct Row {
    const char* criterion;
    double* number;
    char* text;
    std::size_t text_size;
    const char* units;
    double number_default;
    const char* text_default;  // null for the packing material
    // A fraction or factor: read as a fraction, used within (0, 1].
    bool fraction = false;
  };
  const Row rows[] = {
      {kCriterionRrMinimum, &tw->rr_minimum, nullptr, 0, kUnitsNone, 2.0, ""},
      {kCriterionTrayPitch, nullptr, tw->tray_pitch, sizeof tw->tray_pitch, nullptr, 0.0,
       kDefaultTrayPitch},
      {kCriterionTrayThickness, nullptr, tw->tray_thickness, sizeof tw->tray_thickness, nullptr,
       0.0, kDefaultTrayThickness},
      {kCriterionFoaming, nullptr, tw->foaming_tendency, sizeof tw->foaming_tendency, nullptr,
       0.0, kDefaultFoaming},
      {kSlotTrayFloodingFactor, &tw->flooding_factor, nullptr, 0, host_names::kUnitsFraction, 0.9, "", true},
      {kSlotTrayDeratingFactor, &tw->derating_factor, nullptr, 0, host_names::kUnitsFraction, 0.0, "", true},
      {kCriterionVolatility, &tw->relative_volatility, nullptr, 0, kUnitsNone, 1.5, ""},
      {kSlotTrayEfficiency, &tw->tray_efficiency, nullptr, 0, host_names::kUnitsFraction, 0.0, "", true},
      {kSlotCpTraySpacing, &tw->tray_spacing, nullptr, 0, kUnitsInches, 0.0, ""},
      {kSlotPackingType, nullptr, packing->packing_type, sizeof packing->packing_type, nullptr,
       0.0, kDefaultPackingType},
      {kCriterionPackingMaterial, nullptr, packing->packing_material,
       sizeof packing->packing_material, nullptr, 0.0, nullptr},
      {kSlotPackingFactor, &packing->packing_factor, nullptr, 0, kUnitsNone, 0.0, ""},
      {kCriterionSurfaceArea, &packing->surface_area, nullptr, 0, kUnitsSfPerCf, 75.0, ""},
      {kSlotPackedSectionHeight, &packing->max_section_height, nullptr, 0, kUnitsFeet, 1.0, ""},
      {kSlotPackedDeratingFactor, &packing->derate_factor, nullptr, 0, host_names::kUnitsFraction, 1.0, "", true},
      {kSlotPackedFloodingFactor, &packing->flood_approach, nullptr, 0, host_names::kUnitsFraction, 0.8, "", true},
      {kSlotBottomSumpHeight, &tw->bottom_sump_height, nullptr, 0, kUnitsFeet, 0.0, ""},
      {kSlotVaporDisengagementHeight, &tw->vapor_disengagement_height, nullptr, 0, kUnitsFeet,
       0.0, ""},
  };
  for (const Row& row : rows) {
    if (row.number != nullptr) {
      if (IsGiven(*row.number)) continue;
      // A criterion of 0 or less is not given either: the default, or the
      // estimate a default of 0 leaves the field to, stands for it.
      double value = 0.0;
      // A fraction outside (0, 1], or a negative input, is said and not
      // used.
      const bool given =
          (row.fraction ? tw_read_criterion_fraction(row.criterion, &value)
                        : tw_read_criterion_input(row.criterion, row.units, &value)) ==
          Found::kValue;
      *row.number = given ? value : row.number_default;
      if (row.number == &packing->max_section_height)
        packing->max_section_height_default = given ? 0 : 1;
      continue;
    }
    if (row.text[0] != '\0') continue;
    char text[kFileLen] = {};
    if (GetValueFromDesCriteria(row.criterion, text, sizeof text)) {
      CopyText(row.text, row.text_size, text);
      continue;
    }
    const char* fallback = row.text_default;
    if (fallback == nullptr)
      fallback = SameTextIgnoringCase(packing->packing_type, kDefaultPackingType)
                     ? kDefaultRandomPacking
                     : kDefaultStructuredPacking;
    CopyText(row.text, row.text_size, fallback);
  }
}

// Packed beds worked out on the default largest bed are as short as 1 ft:
// a tall packing becomes many beds, which the user is told.
void CTwObj::tw_warn_bed_height_default() {
  if (!packing->max_section_height_default) return;
  char message[kFileLen];
  std::snprintf(message, sizeof message, kFormatMsgBedHeightDefault,
                LengthText(packing->max_section_height).c_str());
  ReportWarningOnce(message);
}

// Input checks after the screen's values ----------------------------------------------

int CTwObj::tw_design_check_design_inputs(const char* code) {
  struct Check {
    double* number;
    int* count;
    const char* text;
  };
  auto reset = [](const Check& check) {
    const bool negative = check.number ? *check.number < 0.0 : *check.count < 0;
    if (!negative) return;
    if (check.number) *check.number = 0.0;
    if (check.count) *check.count = 0;
    // Shown whatever the quiet flag, and kept in no list.
    m_printf("%s", check.text);
  };
  if (IsTrayedItemCode(code)) {
    const Check checks[] = {
        {&tw->bottom_sump_height, nullptr, kCheckSumpHeight},
        {&tw->tray_spacing, nullptr, kCheckTraySpacing},
        {&tw->number_of_trays, nullptr, kCheckNumberTrays},
        {&tw->tray_efficiency, nullptr, kCheckEfficiency},
        {&tw->vapor_disengagement_height, nullptr, kCheckDisengagement},
        {&tw->tangent_height, nullptr, kCheckTowerHeight},
        {&tw->tower_diameter, nullptr, kCheckTowerDiameter},
        {&tw->derating_factor, nullptr, kCheckDeratingFactor},
        {&tw->flooding_factor, nullptr, kCheckFloodingFactor},
    };
    for (const Check& check : checks) reset(check);
  } else if (IsPackedItemCode(code)) {
    const Check checks[] = {
        {&packing->tower_diameter, nullptr, kCheckTowerDiameter},
        {&packing->tangent_height, nullptr, kCheckPackedHeight},
        {&packing->pack_height, nullptr, kCheckPackingHeight},
        {&packing->HETP, nullptr, kCheckHetp},
        {&packing->packing_factor, nullptr, kCheckPackingFactor},
        {&packing->max_section_height, nullptr, kCheckSectionHeight},
        {nullptr, &packing->number_of_sections, kCheckPackedSections},
        {&packing->flood_approach, nullptr, kCheckFloodingFactor},
    };
    for (const Check& check : checks) reset(check);
  }
  return 1;
}
