// CMultiTwObj: construction, the simulator's sections read, completed,
// arranged and named, each section's inputs, and the input screen's lists.
#include "towers/tw_multi_obj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/ucnv32.h"

using namespace tw_text;
using namespace tw_multi_text;

namespace {

// Simulator sections of near-equal diameter (FEET) join one tower section.
constexpr double kJoinDiameterFt = 0.1;
// The first two tower sections are made of simulator sections; every later
// one is folded into the third.
constexpr int kFoldedSection = 3;
// Packed sub-sections a tower section holds at most.
constexpr int kMostPackedSubSections = 2;
// A ZEMOR block without the numbering slot counts as numbered bottom-up.
constexpr double kNumberingNotGiven = -1.0;
constexpr double kTopDownNumbering = 1.0;

// The section lists of the report in the order they are read (rating before
// sizing, trays before packing, the general list last), with their kinds.
constexpr TW_SECTION_LIST_KIND kSectionLists[] = {
    {kSlotTrayRatingSections, kItemTrayed},
    {kSlotTraySizingSections, kItemTrayed},
    {kSlotPackRatingSections, kItemPacked},
    {kSlotPackSizingSections, kItemPacked},
    {kSlotZemorSections, kKindUnknown},
};

bool IsPackedKind(const char* kind) { return SameTextIgnoringCase(kind, kItemPacked); }

void Restage(SECTION_INFO& record) {
  record.number_of_stages = record.end_stage - record.start_stage + 1.0;
}


bool IsUsable(CkvValueObject* object) { return object != nullptr && object->IsValid(); }

// Whether the object holds the slot (with inheritance), whatever its value.
bool HoldsSlot(CkvValueObject& object, const char* slot) {
  CkvSlot held;
  return object.GetValueWithInheritance(slot, held) && held.IsValid();
}

// A number field read only while it is unset, from the first slot that
// gives a value by the reader of its measure (a design input, or a count
// when `count`): a stored value of 0 or less is not given, a negative one
// said; a refused value ends the search.
void FillNumber(CTwObj& owner, CkvValueObject* object, double& field,
                std::initializer_list<std::string> slots, const char* units,
                bool count = false) {
  if (IsGiven(field)) return;
  const CTwObj::ItemMeasure measure =
      count ? CTwObj::ItemMeasure::kCount : CTwObj::ItemMeasure::kInput;
  for (const std::string& slot : slots) {
    double value = 0.0;
    const CSizeEquip::Found found =
        owner.tw_read_item_number(object, slot.c_str(), units, measure, &value);
    if (found == CSizeEquip::Found::kValue) field = value;
    if (found != CSizeEquip::Found::kAbsent) return;
  }
}

// The first non-empty text of `slots` into `field`; false when none.
bool ReadText(CkvValueObject* object, std::initializer_list<std::string> slots, char* field,
              std::size_t size) {
  if (!IsUsable(object)) return false;
  for (const std::string& slot : slots) {
    char text[kFileLen] = {};
    if (!object->GetValueWithInheritance(slot.c_str(), text, sizeof text) || text[0] == '\0')
      continue;
    CopyText(field, size, text);
    return true;
  }
  return false;
}

}  // namespace

// Construction, copy and assignment -------------------------------------------

CMultiTwObj::CMultiTwObj(CSizeEquip& equip) : CTwObj(equip) { Initialize(); }

CMultiTwObj::CMultiTwObj(int interactive, const char* a0, const char* component_db,
                         const char* a2, const char* size_db, const char* calling_context,
                         void* owner_window, CkvProject* project, CkvSimCase* sim_case)
    : CTwObj(interactive, a0, component_db, a2, size_db, calling_context, owner_window, project,
             sim_case) {
  Initialize();
}

CMultiTwObj::CMultiTwObj(CMultiTwObj& other) : CTwObj(other) { CopyMultiPart(other); }

CMultiTwObj& CMultiTwObj::operator=(CMultiTwObj& other) {
  if (this == &other) return *this;
  CTwObj::operator=(other);
  CopyMultiPart(other);
  return *this;
}

void CMultiTwObj::CopyMultiPart(const CMultiTwObj& other) {
  section_count = other.section_count;
  section_tokens = other.section_tokens;
  section_start_stages = other.section_start_stages;
  section_internals = other.section_internals;
  sections = other.sections;
  section_sized = other.section_sized;
  // Its references would point into the other object's sections.
  sections_by_diameter.clear();
}

CMultiTwObj::~CMultiTwObj() {
  section_tokens.clear();
  section_internals.clear();
  sections_by_diameter.clear();
  sections.clear();
  section_count = 0;
}

// Sections of the simulator ------------------------------------------------------

void CMultiTwObj::Initialize() {
  section_count = 0;
  section_tokens.clear();
  section_start_stages.clear();
  section_internals.clear();
  sections_by_diameter.clear();
  sections.clear();
  section_sized.clear();
  setTowerConfig();
  completeSections();
  arrangeSections();
  SetMultiSectionTower();
}

void CMultiTwObj::setTowerConfig() {
  sections_held.clear();
  std::unique_ptr<char[]> list(new (std::nothrow) char[kSectionListLen]);
  if (!list) return;
  const SearchLists lists = MakeSearchLists();
  for (const TW_SECTION_LIST_KIND& section_list : kSectionLists) {
    if (tw_szstp_read_section_list(lists.objects, section_list.slot, list.get()) &&
        list[0] != '\0')
      calcSections(section_list.slot, list.get(), section_list.kind);
  }
}

void CMultiTwObj::calcSections(const char* slot, char* names, const char* kind) {
  char name[kNameLen] = {};
  while (tw_szstp_next_section(slot, names, name, sizeof name)) {
    SECTION_INFO record = {};
    bool filed_hetp = false;
    if (!readSection(name, kind, record, filed_hetp)) continue;
    // A section that shares stages with one read before it (a rating and a
    // sizing report of the same run) is not used, and said: the stages are
    // counted once, in the section read first.
    double start = record.start_stage;
    double end = record.end_stage;
    if (!tw_section_count_stages_once(name, start, end, true)) {
      // The section held keeps its HETP: only an entry this section filed
      // itself goes (both may cover the same stages).
      if (IsPackedKind(record.internal_type) && filed_hetp)
        tw_pack_adjust_pack_height_map(record.start_stage, record.end_stage, 0.0, 0.0);
      continue;
    }
    sections[record.start_stage] = record;
  }
}

int CMultiTwObj::readSection(const char* name, const char* list_kind, SECTION_INFO& record,
                             bool& filed_hetp) {
  record = SECTION_INFO{};
  filed_hetp = false;
  char kind[sizeof record.internal_type] = {};
  if (!SameTextIgnoringCase(list_kind, kKindUnknown)) CopyText(kind, sizeof kind, list_kind);
  char own[kNameLen] = {};
  lib_get_value_c(proc_file, name, kSlotInternalType, own, sizeof own, kReadInherit);
  if (SameTextIgnoringCase(own, kItemTrayed) || SameTextIgnoringCase(own, kItemPacked))
    CopyText(kind, sizeof kind, own);
  bool packed = std::strcmp(kind, kItemPacked) == 0;
  if (std::strcmp(kind, kItemTrayed) != 0 && !packed) {
    // Neither kind as written: the section's own type decides, trays unless
    // it names packing.
    packed = IsPackedKind(own);
    CopyText(kind, sizeof kind, packed ? own : kItemTrayed);
  }
  double spacing = 0.0, pack_height = 0.0, stages = 0.0, diameter = 0.0, start = 0.0, end = 0.0;
  const std::size_t entries = pack_height_map.size();
  if (packed) {
    tw_szstp_vireo_get_pack_info(name, &pack_height, &stages, &diameter, &start, &end);
    filed_hetp = pack_height_map.size() > entries;
  } else {
    tw_szstp_vireo_get_tray_info(name, &spacing, &stages, &diameter, &start, &end);
  }
  char type[sizeof record.sim_tray_type] = {};
  CkvGenericObject object(user_instance, proc_file, name, 0, nullptr, 0);
  if (object.IsValid() && !object.GetValueWithInheritance(kSlotInternalType, type, sizeof type))
    type[0] = '\0';
  if (simulator_type == KV_SIM_ZEMOR && IsPackedKind(type)) {
    char packing_type[sizeof type] = {};
    if (lib_get_value_c(proc_file, name, kSlotSectionPackingType, packing_type,
                        sizeof packing_type, kReadInherit))
      CopyText(type, sizeof type, packing_type);
  }
  // A section without its stages is no section: nor is its HETP. One whose
  // stages are given as 0 is said so, as any other outside the column.
  const bool stages_given =
      object.IsValid() && HoldsSlot(object, kSlotStartStage) && HoldsSlot(object, kSlotEndStage);
  if ((start == 0.0 || end == 0.0) && !stages_given) {
    if (filed_hetp) tw_pack_adjust_pack_height_map(start, end, 0.0, 0.0);
    return 0;
  }
  // Stages that run backwards, lie below stage 1 or beyond any column have
  // no place in the stage map: the section is left out, and said so.
  if (!tw_section_stages_usable(name, start, end)) {
    if (filed_hetp) tw_pack_adjust_pack_height_map(start, end, 0.0, 0.0);
    return 0;
  }
  record.tower_diameter = diameter;
  record.tray_spacing = packed ? 0.0 : spacing;
  record.pack_height = packed ? pack_height : 0.0;
  record.start_stage = start;
  record.end_stage = end;
  Restage(record);
  CopyText(std::strcmp(kind, kItemTrayed) == 0 ? record.sim_tray_type : record.sim_packing_type,
           sizeof record.sim_tray_type, type);
  CopyText(record.internal_type, sizeof record.internal_type, kind);
  return 1;
}

// Every stage of the column goes to a section: the first section reaches up
// to the condenser's stage (or stage 1), and each section reaches down over
// the free stages after it, the last one to the reboiler's stage (or N). A
// section reported with stages beyond N was left out when read; the stage
// map is never read or written outside 1 to N.
void CMultiTwObj::completeSections() {
  if (sections.empty()) return;
  const double stage_count = tw_read_stage_count();
  if (!(stage_count > 0.0)) return;
  // A count beyond the limit is refused by each section's set-up.
  const int n = TowerCount(stage_count);
  if (n < 1 || n > kMostStages) return;
  std::vector<char> used(static_cast<std::size_t>(n) + 1, 0);
  auto at = [&used](int stage) -> char& { return used[static_cast<std::size_t>(stage)]; };
  // Stage 1 is the condenser's only when there is one: a section reported on
  // stage 1 does not push the first section down.
  const bool condenser = check_exists(kSlotCondenserDuty) != 0;
  if (condenser) at(1) = 1;
  if (check_exists(kSlotReboilerDuty)) at(n) = 1;
  // Sections are read with 1 <= start <= end; only their stages up to N are marked.
  for (const auto& [key, record] : sections) {
    const int last = std::min(n, TowerCount(record.end_stage));
    for (int stage = TowerCount(record.start_stage); stage <= last; ++stage) at(stage) = 1;
  }
  // The first section upwards.
  {
    auto first_section = sections.begin();
    SECTION_INFO& record = first_section->second;
    const int top = condenser ? 2 : 1;
    const int start = TowerCount(record.start_stage);
    if (TowerCount(record.end_stage) <= n && top < start && !at(top)) {
      for (int stage = top; stage < start; ++stage) at(stage) = 1;
      const double old_start = record.start_stage;
      record.start_stage = top;
      Restage(record);
      if (IsPackedKind(record.internal_type))
        tw_pack_adjust_pack_height_map(old_start, record.end_stage, record.start_stage,
                                       record.end_stage);
      auto node = sections.extract(first_section);
      node.key() = record.start_stage;
      sections.insert(std::move(node));
    }
  }
  // Every section downwards, in stage order; one ending at or beyond N has
  // nothing below it to take.
  for (auto& [key, record] : sections) {
    const int end = TowerCount(record.end_stage);
    if (end >= n) continue;
    int last = end;
    while (last + 1 <= n && !at(last + 1)) {
      ++last;
      at(last) = 1;
    }
    if (last == end) continue;
    const double old_end = record.end_stage;
    record.end_stage = last;
    Restage(record);
    if (IsPackedKind(record.internal_type))
      tw_pack_adjust_pack_height_map(record.start_stage, old_end, record.start_stage,
                                     record.end_stage);
  }
}

void CMultiTwObj::addToken(int section_number, const char* kind, int sub_section,
                           double start_stage) {
  char token[kNameLen] = {};
  std::snprintf(token, sizeof token, kFormatToken, kTokenPrefix, section_number, kind,
                sub_section);
  section_tokens.push_back(token);
  section_start_stages[token] = start_stage;
}

void CMultiTwObj::arrangeSections() {
  if (sections.empty()) {
    // The column as one trayed section without simulator values.
    addToken(1, kItemTrayed, 1, 1.0);
    section_count = 1;
    return;
  }
  int section = 0;
  int trayed = 0;
  int packed = 0;
  const SECTION_INFO* previous = nullptr;
  bool have_packed3 = false;
  bool have_trayed3 = false;
  SECTION_INFO packed3 = {};
  SECTION_INFO trayed3 = {};
  double diameter3 = 0.0;
  for (auto it = sections.begin(); it != sections.end();) {
    SECTION_INFO& record = it->second;
    const bool is_packed = IsPackedKind(record.internal_type);
    bool folded = section == kFoldedSection;
    if (!folded) {
      const bool joins =
          record.tower_diameter > 0.0 && previous != nullptr &&
          std::fabs(previous->tower_diameter - record.tower_diameter) <= kJoinDiameterFt &&
          (is_packed ? packed < kMostPackedSubSections : trayed == 0);
      if (!joins) {
        ++section;
        trayed = packed = 0;
        folded = section == kFoldedSection;
      }
    }
    if (!folded) {
      const int sub_section = is_packed ? ++packed : ++trayed;
      addToken(section, record.internal_type, sub_section, record.start_stage);
      previous = &record;
      ++it;
      continue;
    }
    diameter3 = std::max(diameter3, record.tower_diameter);
    bool& have = is_packed ? have_packed3 : have_trayed3;
    SECTION_INFO& held = is_packed ? packed3 : trayed3;
    if (!have) {
      held = record;
      have = true;
    } else {
      const double old_start = held.start_stage;
      const double old_end = held.end_stage;
      held.start_stage = std::min(held.start_stage, record.start_stage);
      held.end_stage = held.start_stage + record.number_of_stages + held.number_of_stages - 1.0;
      Restage(held);
      if (is_packed) {
        tw_pack_adjust_pack_height_map(old_start, old_end, 0.0, 0.0);
        tw_pack_adjust_pack_height_map(record.start_stage, record.end_stage, held.start_stage,
                                       held.end_stage);
      }
    }
    it = sections.erase(it);
  }
  if (have_packed3 && have_trayed3) {
    // The later of the two follows right after the earlier one.
    const bool trayed_first = trayed3.start_stage < packed3.start_stage;
    SECTION_INFO& first = trayed_first ? trayed3 : packed3;
    SECTION_INFO& moved = trayed_first ? packed3 : trayed3;
    const double old_start = moved.start_stage;
    const double old_end = moved.end_stage;
    moved.start_stage = first.end_stage + 1.0;
    moved.end_stage = moved.start_stage + moved.number_of_stages - 1.0;
    Restage(moved);
    if (trayed_first)
      tw_pack_adjust_pack_height_map(old_start, old_end, moved.start_stage, moved.end_stage);
  }
  for (auto [have, record] : {std::pair<bool, SECTION_INFO*>{have_packed3, &packed3},
                              std::pair<bool, SECTION_INFO*>{have_trayed3, &trayed3}}) {
    if (!have) continue;
    record->tower_diameter = diameter3;
    addToken(section, record->internal_type, 1, record->start_stage);
    sections[record->start_stage] = *record;
  }
  section_count = section;
}

// Section numbers and suffixes ------------------------------------------------------

void CMultiTwObj::splitTokens(const char* token, int* section_number, char* kind,
                              std::size_t kind_size) {
  std::vector<std::string> fields(1);
  for (const char* c = token; *c != '\0'; ++c) {
    if (*c == kTokenSeparator) {
      fields.emplace_back();
    } else {
      fields.back() += *c;
    }
  }
  *section_number = fields.size() > 1 ? std::atoi(fields[1].c_str()) : 0;
  CopyText(kind, kind_size, fields.size() > 2 ? fields[2].c_str() : "");
}

bool CMultiTwObj::IsTopDown() {
  if (section_count <= 1) return false;
  if (simulator_type == KV_SIM_VIREO) return true;
  if (simulator_type != KV_SIM_ZEMOR || !IsUsable(sim_block_object)) return false;
  // A flag (1: stages numbered from the top); a text is said and not used.
  double numbering = kNumberingNotGiven;
  if (ReadDesignValueApi(sim_block_object, kSlotTopDownNumbering, kUnitsNone, &numbering) !=
      Found::kValue)
    numbering = kNumberingNotGiven;
  return numbering == kTopDownNumbering;
}

void CMultiTwObj::getTokens(const int* section_number, char* suffix, std::size_t suffix_size) {
  const bool top_down = IsTopDown();
  const char* text = kSuffixBottom;
  switch (*section_number) {
    case 1:
      text = top_down ? kSuffixTop : kSuffixBottom;
      break;
    case 2:
      text = section_count >= 3 ? kSuffixMiddle : top_down ? kSuffixBottom : kSuffixTop;
      break;
    case 3:
      text = top_down ? kSuffixBottom : kSuffixTop;
      break;
    default:
      break;
  }
  CopyText(suffix, suffix_size, text);
}

CMultiTwObj::TokenParts CMultiTwObj::SelectToken(const std::string& token, bool set_section) {
  TokenParts parts = {};
  splitTokens(token.c_str(), &parts.section_number, parts.kind, sizeof parts.kind);
  // The sub-section number closes the token; a kind in the simulator's own
  // letter case sorts the parts of one section otherwise than in capitals.
  const std::size_t last_separator = token.rfind(kTokenSeparator);
  parts.sub_section =
      last_separator == std::string::npos ? 0 : std::atoi(token.c_str() + last_separator + 1);
  parts.trayed = std::strcmp(parts.kind, kItemTrayed) == 0;
  getTokens(&parts.section_number, parts.suffix, sizeof parts.suffix);
  if (set_section) tw_set_section(parts.suffix);
  return parts;
}

const SECTION_INFO* CMultiTwObj::SectionOf(const std::string& token) const {
  const auto start = section_start_stages.find(token);
  if (start == section_start_stages.end()) return nullptr;
  const auto record = sections.find(start->second);
  return record == sections.end() ? nullptr : &record->second;
}

void CMultiTwObj::LoadSection(const CInternals& internals) {
  SetTowerTrStruct(internals.tray_info);
  SetTowerPkStruct(internals.packing_info);
}

void CMultiTwObj::StoreSection(CInternals& internals) {
  GetTowerTrStruct(internals.tray_info);
  GetTowerPkStruct(internals.packing_info);
}

// Section inputs ------------------------------------------------------------------------

int CMultiTwObj::GetLastInfo() {
  getCompInfo();
  return GetStreamInfo();
}

int CMultiTwObj::getCompInfo() {
  for (const std::string& token : section_tokens) {
    CInternals internals;
    const TokenParts parts = SelectToken(token, false);
    SetItemCode(parts.kind);
    LoadSection(internals);
    tw_main_get_kvp_comp_info_sizingparameters();
    tw_main_get_project_info_sizingparameters();
    if (SameTextIgnoringCase(item_code, kItemTrayed)) {
      GetTowerTrStruct(internals.tray_info);
    } else {
      GetTowerPkStruct(internals.packing_info);
      if (parts.sub_section == kSecondPackedSubSection)
        internals.packing_info.second_packed_subsection = 1;
    }
    tw_get_kvpcomp_info(parts.suffix, &internals);
    tw_get_project_info(parts.suffix, &internals);
    LoadSection(internals);
    GetDesCriteriaInfo();
    StoreSection(internals);
    // A section already held keeps its records.
    section_internals.emplace(token, internals);
  }
  return 1;
}

void CMultiTwObj::tw_get_kvpcomp_info(const char* suffix, CInternals* internals) {
  tw_get_section_values(comp_object, suffix, internals, true);
}

void CMultiTwObj::tw_get_project_info(const char* suffix, CInternals* internals) {
  tw_get_section_values(proj_object, suffix, internals, false);
}

// One layer of a section's values: each field read only while it is unset,
// the first slot found winning.
void CMultiTwObj::tw_get_section_values(CkvValueObject* object, const char* suffix,
                                        CInternals* internals, bool component_step) {
  if (!IsUsable(object)) return;
  const std::string s = suffix;
  if (SameTextIgnoringCase(item_code, kItemTrayed)) {
    QM_TW_INFO& tray = internals->tray_info;
    FillNumber(*this, object, tray.tower_diameter, {kSlotDiameter + s}, kUnitsFeet);
    FillNumber(*this, object, tray.tray_spacing, {kSlotCpTraySpacing + s, kSlotTraySpacing},
               kUnitsInches);
    if (tray.tray_type[0] == '\0' &&
        !ReadText(object, {kSlotCpTrayType + s, kSlotTrayType}, tray.tray_type,
                  sizeof tray.tray_type))
      CopyText(tray.tray_type, sizeof tray.tray_type, kTrayTypeSieve);
    FillNumber(*this, object, tray.tangent_height, {kSlotTangentHeight + s}, kUnitsFeet);
    FillNumber(*this, object, tray.number_of_trays, {kSlotCpNumberTrays + s, kSlotNumberTrays},
               kUnitsNone, true);
    return;
  }
  PACKING_INFO& pack = internals->packing_info;
  const bool second = pack.second_packed_subsection != 0;
  const std::string material = (second ? kSlotPackingMaterial2 : kSlotPackingMaterial1) + s;
  const std::string height = (second ? kSlotPackingHeight2 : kSlotPackingHeight1) + s;
  FillNumber(*this, object, pack.tower_diameter, {kSlotDiameter + s}, kUnitsFeet);
  if (pack.packing_material[0] == '\0')
    ReadText(object, {material, kSlotPackingType}, pack.packing_material,
             sizeof pack.packing_material);
  FillNumber(*this, object, pack.tangent_height, {kSlotTangentHeight + s}, kUnitsFeet);
  FillNumber(*this, object, pack.pack_height, {height, kSlotTotalPackingHeight}, kUnitsFeet);
  if (pack.packing_material[0] != '\0') return;
  // The sections' packings of a double-diameter item: the component record
  // holds the Cp names, the project item the report's.
  const struct {
    const char* slot;
    bool component_name;
  } fallbacks[] = {{kSlotCpBottomMaterial, true},
                   {kSlotBottomMaterial, false},
                   {kSlotCpTopMaterial, true},
                   {kSlotTopMaterial, false}};
  for (const auto& fallback : fallbacks) {
    CkvValueObject* source = component_step && !fallback.component_name ? proj_object : object;
    if (ReadText(source, {fallback.slot}, pack.packing_material, sizeof pack.packing_material))
      return;
  }
}

// The input screen's lists ------------------------------------------------------------

struct CMultiTwObj::SectionRow {
  const char* name;
  const char* second_name;  // the name of a second packed sub-section, when it differs
  bool suffixed;            // the name is followed by the section suffix
  ScreenKind kind;          // any but kSections
  double QM_TW_INFO::*tray;
  double PACKING_INFO::*pack;
  bool written_at_once;  // taken into the component record at once as well
};

namespace {

using SectionRow = CMultiTwObj::SectionRow;
using SectionValue = CTwObj::ScreenKind;
using Tw = QM_TW_INFO;
using Pk = PACKING_INFO;

constexpr SectionRow kHeightRows[] = {
    {kSlotBottomSumpHeight, nullptr, false, SectionValue::kLength, &Tw::bottom_sump_height,
     nullptr, false},
    {kSlotVaporDisengagementHeight, nullptr, false, SectionValue::kLength,
     &Tw::vapor_disengagement_height, nullptr, false},
};
constexpr SectionRow kTrayRows[] = {
    {kSlotCpTraySpacing, nullptr, true, SectionValue::kSpacing, &Tw::tray_spacing, nullptr,
     false},
    {kSlotCpNumberTrays, nullptr, true, SectionValue::kNumber, &Tw::number_of_trays, nullptr,
     false},
    {kSlotTrayEfficiency, nullptr, false, SectionValue::kNumber, &Tw::tray_efficiency, nullptr,
     true},
    {kSlotTrayFloodingFactor, nullptr, false, SectionValue::kNumber, &Tw::flooding_factor,
     nullptr, false},
    {kSlotTrayDeratingFactor, nullptr, false, SectionValue::kNumber, &Tw::derating_factor,
     nullptr, false},
    {kSlotDiameter, nullptr, true, SectionValue::kLength, &Tw::tower_diameter, nullptr, false},
    {kSlotTangentHeight, nullptr, true, SectionValue::kLength, &Tw::tangent_height, nullptr,
     false},
};
constexpr SectionRow kPackRows[] = {
    {kSlotPackingHeight1, kSlotPackingHeight2, true, SectionValue::kLength, nullptr,
     &Pk::pack_height, false},
    {kSlotDiameter, nullptr, true, SectionValue::kLength, nullptr, &Pk::tower_diameter, false},
    {kSlotTangentHeight, nullptr, true, SectionValue::kLength, nullptr, &Pk::tangent_height,
     false},
    {kSlotHetp, nullptr, false, SectionValue::kLength, nullptr, &Pk::HETP, false},
    {kSlotPackingFactor, nullptr, false, SectionValue::kNumber, nullptr, &Pk::packing_factor,
     false},
    {kSlotPackedDeratingFactor, nullptr, false, SectionValue::kNumber, nullptr,
     &Pk::derate_factor, false},
    {kSlotPackedFloodingFactor, nullptr, false, SectionValue::kNumber, nullptr,
     &Pk::flood_approach, false},
};

// Room for a value text: a number, a line feed and a units name.
constexpr std::size_t kValueTextLen = 128;

std::string RowName(const SectionRow& row, const char* suffix, bool second) {
  const char* name = second && row.second_name != nullptr ? row.second_name : row.name;
  return row.suffixed ? std::string(name) + suffix : std::string(name);
}

// The index of the `occurrence`-th entry named `name` (from 0), else of the
// first: a name listed once stands for every section. -1 when none.
int ListedIndex(CStrList& names, const std::string& name, int occurrence) {
  int first = -1;
  int seen = 0;
  for (int i = 0; i < names.GetLength(); ++i) {
    const char* held = names.GetTextAt(i);
    if (held == nullptr || !SameTextIgnoringCase(held, name.c_str())) continue;
    if (first < 0) first = i;
    if (seen++ == occurrence) return i;
  }
  return first;
}

}  // namespace

void CMultiTwObj::SetSectionRows(std::span<const SectionRow> rows, CStrList& names,
                                 CStrList& values, QM_TW_INFO* tray, PACKING_INFO* pack,
                                 const char* suffix) {
  const bool second = pack != nullptr && pack->second_packed_subsection != 0;
  for (const SectionRow& row : rows) {
    double& field = row.tray != nullptr ? tray->*row.tray : pack->*row.pack;
    const std::string name = RowName(row, suffix, second);
    double number = 0.0;
    char units[kNameLen] = {};
    // A value handed back as it was shown is the number the record holds.
    const int index = ListedIndex(names, name, screen_entries_taken[name]++);
    if (index < 0 || !ReadScreenNumberAt(names, values, index, &number, units, sizeof units)) {
      field = 0.0;
      continue;
    }
    TakeScreenNumber(row.name, row.kind, row.written_at_once, number, units, field);
  }
}

void CMultiTwObj::ReturnSectionRows(std::span<const SectionRow> rows, CStrList& names,
                                    CStrList& values, const QM_TW_INFO* tray,
                                    const PACKING_INFO* pack, const char* suffix) {
  const bool second = pack != nullptr && pack->second_packed_subsection != 0;
  for (const SectionRow& row : rows) {
    const double value = row.tray != nullptr ? tray->*row.tray : pack->*row.pack;
    char text[kValueTextLen] = {};
    const std::string name = RowName(row, suffix, second);
    if (ScreenValueOfKind(name.c_str(), row.kind, value, text, sizeof text, !row.suffixed))
      list2_add_slot_value(&names, &values, name.c_str(), text, 0);
  }
}

int CMultiTwObj::SetValues(CStrList& names, CStrList& values) {
  GetLastInfo();
  screen_entries_taken.clear();
  for (auto& [token, internals] : section_internals) {
    const TokenParts parts = SelectToken(token, true);
    SetSectionRows(kHeightRows, names, values, &internals.tray_info, nullptr, section_name);
    if (parts.trayed) {
      SetItemCode(kItemTrayed);
      setTraySectionValues(names, values, &internals.tray_info);
    } else {
      SetItemCode(kItemPacked);
      setPackSectionValues(names, values, &internals.packing_info);
    }
  }
  screen_entries_taken.clear();
  return 1;
}

int CMultiTwObj::ReturnValues(CStrList& names, CStrList& values) {
  BeginScreenLists(names, values);
  for (auto& [token, internals] : section_internals) {
    const TokenParts parts = SelectToken(token, true);
    ReturnSectionRows(kHeightRows, names, values, &internals.tray_info,
                      nullptr, section_name);
    if (parts.trayed) {
      SetItemCode(kItemTrayed);
      retTraySectionValues(names, values, &internals.tray_info);
    } else {
      SetItemCode(kItemPacked);
      retPackSectionValues(names, values, &internals.packing_info);
    }
  }
  return 1;
}

int CMultiTwObj::setTraySectionValues(CStrList& names, CStrList& values, QM_TW_INFO* tray) {
  if (IsTrayedCode())
    SetSectionRows(kTrayRows, names, values, tray, nullptr, section_name);
  return 1;
}

int CMultiTwObj::retTraySectionValues(CStrList& names, CStrList& values, QM_TW_INFO* tray) {
  if (IsTrayedCode())
    ReturnSectionRows(kTrayRows, names, values, tray, nullptr,
                      section_name);
  return 1;
}

int CMultiTwObj::setPackSectionValues(CStrList& names, CStrList& values, PACKING_INFO* pack) {
  SetSectionRows(kPackRows, names, values, nullptr, pack, section_name);
  return 1;
}

int CMultiTwObj::retPackSectionValues(CStrList& names, CStrList& values, PACKING_INFO* pack) {
  ReturnSectionRows(kPackRows, names, values, nullptr, pack,
                    section_name);
  return 1;
}
