// The equipment class table of the dimensor command and the choice of the
// class for one item.
#include "app/sizing_classes.h"

#include <cctype>
#include <cstring>

#include "exchangers/hx_obj.h"
#include "exchangers/side_hx.h"
#include "framework/q_obj.h"
#include "rigorous/hx_plate_fin_obj.h"
#include "rotating/comp_obj.h"
#include "rotating/cooltw_obj.h"
#include "rotating/pump_obj.h"
#include "rotating/turb_obj.h"
#include "solids/crsh_obj.h"
#include "solids/cry_obj.h"
#include "solids/dc_obj.h"
#include "solids/dry_obj.h"
#include "solids/flt_obj.h"
#include "solids/fur_obj.h"
#include "solids/sc_obj.h"
#include "towers/tw_multi_obj.h"
#include "towers/tw_obj.h"
#include "vessels/ves_obj.h"

namespace dimensor_app {

namespace {

// Report texts of the class choice.
constexpr const char* kProblemNotBuilt = "class not built yet: ";
constexpr const char* kProblemNoClass = "no sizing class for category code \"";
constexpr const char* kProblemUnknownExplicit = "unknown sizing class: \"";
constexpr const char* kNoteExplicitIgnored = "sizing class \"";
constexpr const char* kNoteExplicitIgnoredTail = "\" ignored: the category group settles the class";

// Every class is built by the host's batch arguments: texts "", the
// component database, "", "" (size database "SIZE"), "" (no calling context).
template <class T>
std::unique_ptr<CSizeEquip> Make(const SizerArgs& args) {
  return std::make_unique<T>(args.interactive, "", args.component_db, "", "", "", nullptr,
                             args.project, args.sim_case);
}

// One row per category group, in the group's value order.
const SizingClass kSizingClasses[] = {
    {EQ_CAT_NONE, "none", nullptr, nullptr, nullptr},
    {EQ_CAT_COMPRESSOR, "compressor", "CCompObj", nullptr, &Make<CCompObj>},
    {EQ_CAT_CRUSHER, "crusher", "CCrshObj", nullptr, &Make<CCrshObj>},
    {EQ_CAT_CRYSTALLIZER, "crystallizer", "CCryObj", nullptr, &Make<CCryObj>},
    {EQ_CAT_DUST_COLLECTOR, "dust collector", "CDcObj", nullptr, &Make<CDcObj>},
    {EQ_CAT_DRYER, "dryer", "CDryObj", nullptr, &Make<CDryObj>},
    {EQ_CAT_FILTER, "filter", "CFltObj", nullptr, &Make<CFltObj>},
    {EQ_CAT_FURNACE, "fired heater", "CFurObj", nullptr, &Make<CFurObj>},
    {EQ_CAT_HEAT_EXCHANGER, "heat exchanger", "CHxObj", nullptr, &Make<CHxObj>},
    {EQ_CAT_PLATE_FIN, "plate-fin exchanger", "CHxPlateFinObj", nullptr, &Make<CHxPlateFinObj>},
    {EQ_CAT_PUMP, "pump", "CPumpObj", "pump", &Make<CPumpObj>},
    {EQ_CAT_SCREEN, "screen", "CScObj", nullptr, &Make<CScObj>},
    {EQ_CAT_TURBINE, "turbine", "CTurbObj", nullptr, &Make<CTurbObj>},
    {EQ_CAT_TOWER, "tower", "CTwObj", nullptr, &Make<CTwObj>},
    {EQ_CAT_VESSEL, "vessel", "CVesObj", nullptr, &Make<CVesObj>},
    {EQ_CAT_MIXER, "mixer", "CQObj", nullptr, &Make<CQObj>},
    {EQ_CAT_OTHER, "general", "CQObj", "general", &Make<CQObj>},
    // Classes of no category group, chosen only by the item's "sizing class".
    {EQ_CAT_NONE, "cooling tower", "CCoolTwObj", "cooling tower", &Make<CCoolTwObj>},
};

// Classes of a group's own family that an item chooses by its "sizing
// class" text; any other text leaves the group's class.
// A member may serve only one category code of its group: a multi-section
// tower writes its sections under suffixes of its own, which the
// double-diameter design's suffixes would double ("…BottomSectionTopSection").
struct FamilyClass {
  SizingClass row;
  const char* only_category;  // null: every category code of the group
};
const FamilyClass kFamilyClasses[] = {
    {{EQ_CAT_HEAT_EXCHANGER, "heat exchanger", "CSideHx", "side heater", &Make<CSideHx>}, nullptr},
    {{EQ_CAT_TOWER, "tower", "CMultiTwObj", "multi-section tower", &Make<CMultiTwObj>}, "DTW"},
};

std::string Lowered(const std::string& text) {
  std::string lowered;
  for (char c : text) lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const SizingClass* ByExplicitName(const std::string& name) {
  for (const SizingClass& row : kSizingClasses) {
    if (row.explicit_name != nullptr && Lowered(name) == row.explicit_name) return &row;
  }
  return nullptr;
}

const SizingClass* FamilyMember(EQ_CAT_TYPE group, const std::string& category_code,
                                const std::string& name) {
  for (const FamilyClass& member : kFamilyClasses) {
    const SizingClass& row = member.row;
    if (row.group != group || Lowered(name) != row.explicit_name) continue;
    if (member.only_category != nullptr &&
        Lowered(Trimmed(category_code)) != Lowered(member.only_category))
      continue;
    return &row;
  }
  return nullptr;
}

ClassChoice NotBuilt(const SizingClass& row) {
  ClassChoice choice;
  choice.problem = std::string(kProblemNotBuilt) + row.group_name;
  return choice;
}

}  // namespace

const SizingClass& SizingClassOfGroup(EQ_CAT_TYPE group) {
  for (const SizingClass& row : kSizingClasses) {
    if (row.group == group) return row;
  }
  return kSizingClasses[0];
}

ClassChoice ChooseSizingClass(EQ_CAT_TYPE group, const std::string& category_code,
                              const std::string& explicit_class) {
  const std::string named = Trimmed(explicit_class);
  const SizingClass& row = SizingClassOfGroup(group);
  ClassChoice choice;
  if (row.class_name != nullptr) {
    if (const SizingClass* member = named.empty() ? nullptr : FamilyMember(group, category_code, named))
      return ClassChoice{member, "", ""};
    // A settled group is never sized by another class, whatever the slot says.
    choice = row.make != nullptr ? ClassChoice{&row, "", ""} : NotBuilt(row);
    const SizingClass* slot_row = named.empty() ? nullptr : ByExplicitName(named);
    if (!named.empty() && (slot_row == nullptr || std::strcmp(slot_row->class_name, row.class_name) != 0)) {
      choice.note = kNoteExplicitIgnored + named + kNoteExplicitIgnoredTail;
    }
    return choice;
  }
  if (named.empty()) {
    choice.problem = kProblemNoClass + category_code + "\"";
    return choice;
  }
  const SizingClass* slot_row = ByExplicitName(named);
  if (slot_row == nullptr) {
    choice.problem = kProblemUnknownExplicit + named + "\"";
    return choice;
  }
  if (slot_row->make == nullptr) return NotBuilt(*slot_row);
  choice.sizing_class = slot_row;
  return choice;
}

}  // namespace dimensor_app
