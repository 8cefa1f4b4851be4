// CTwObj: the simulator's own column sizing results, read per simulator
// (Vireo, ChemCAD, ZEMOR and SimSci sections) and handed to the case rules.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>

#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/ucnv32.h"
#include "towers/tw_obj.h"
#include "towers/tw_tables.h"

using namespace tw_text;
using tw_tables::LoadedTable;
using tw_tables::TableNumber;

namespace {

// Room for a pack-height key and for a formatted note or table slot name.
constexpr std::size_t kKeyLen = 256;
constexpr std::size_t kLineLen = 512;

// Position labels of the ZEMOR internal types of a double-diameter tower.
constexpr std::int64_t kLabelFirst = 1;
// Label 0 marks a type appended without a position; SwapGroupLabels and the ZEMOR relabelling
// leave such items as they are.
constexpr std::int64_t kLabelSecond = 2;
// ZEMOR passes.
constexpr int kZemorTrayPass = 1;
// Each pass walks the same ZEMOR section list once; the pass decides whether trayed or packed
// sections are measured and listed.
constexpr int kZemorPackPass = 2;
// Start stages of a ZEMOR group closer than this belong to one section run.
constexpr double kSameRunStages = 1.0;

// A section that gives stage numbers (a section without any is read as 0 to 0).
bool HasStageRange(double start, double end) { return start != 0.0 || end != 0.0; }

// Tray internal types by their first five characters.
constexpr const char* kTrayPrefixes[] = {kTrayPrefixSieve, kTrayPrefixValve,
                                         kTrayPrefixBubbleCap, kTrayPrefixTurbo};

// A work buffer of a section list, null when it cannot be had.
std::unique_ptr<char[]> ListBuffer() {
  // With nothrow new a failed allocation gives null instead of throwing, and each caller turns
  // that into its own memory message.
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[kSectionListLen]);
  if (buffer) buffer[0] = '\0';
  return buffer;
}

// The SimSci tables by their sizing-pass names, with the rating pass's.
struct SimsciTable {
  // The table name in the sizing pass, and also the key that tw_stp2_get_table_object_name looks a
  // quantity up by.
  const char* sizing;
  // The table name used instead in the rating pass.
  const char* rating;
};
// A lookup goes by the sizing name in either pass: kTableSpacingSizing finds the spacing row even
// for a rating read. A quantity not listed here has no table.
constexpr SimsciTable kSimsciTables[] = {
    {kTableStartSizing, kTableStartRating},
    {kTableStopSizing, kTableStopRating},
    {kTableSpacingSizing, kTableSpacingRating},
    {kTableDiameterSizing, kTableDiameterRating},
};

// The first and the second group's labels exchanged (other labels stay).
void SwapGroupLabels(CStrList& types) {
  // Built afresh in the same order with only the labels changed. Example: [A:1, B:2, C:0] becomes
  // [A:2, B:1, C:0].
  CStrList swapped;
  for (int i = 0; i < types.GetLength(); ++i) {
    std::int64_t label = 0;
    const char* text = types.GetTextAt(i, &label);
    if (label == kLabelFirst)
      label = kLabelSecond;
    else if (label == kLabelSecond)
      label = kLabelFirst;
    // A null text is kept as an empty one, so the item count and order match the old list.
    swapped.Append(text != nullptr ? text : "", label);
  }
  types = swapped;
}

}  // namespace

// Driver step ---------------------------------------------------------------------------

int CTwObj::tw_szstp_main() {
  // A trayed item whose project item names its tray type keeps its own design.
  if (IsTrayedCode() && tw->tray_type[0] == '\0' && proj_object != nullptr &&
      proj_object->IsValid()) {
    // Sized like the item's own field, so copying it back cannot outgrow that field.
    char tray_type[sizeof tw->tray_type] = {};
    if (proj_object->GetValueWithInheritance(kSlotCpTrayType, tray_type, sizeof tray_type) &&
        tray_type[0] != '\0') {
      CopyText(tw->tray_type, sizeof tw->tray_type, tray_type);
      // Returns 0 before any section is read; the tower then carries the tray type just copied in
      // from the project item.
      return 0;
    }
  }
  // Cleared first because tw_section_count_stages_once checks each new section against those held.
  // Ranges left from an earlier call would clip or drop this run's sections.
  sections_held.clear();
  // Each group pair holds a first and a second diameter, each with its start stage, filled by
  // tw_szstp_assign_values from every section that stands.
  TW_SECTION_GROUPS trayed = {};
  TW_SECTION_GROUPS packed = {};
  CStrList tray_types;
  CStrList packing_types;
  // The KV_SIM_CHEMCAD case shares the tray reader of the case above but reads packing from its
  // own sizing list. A simulator type not listed leaves both groups empty, so the no-diameter test
  // below returns 0.
  switch (simulator_type) {
    case KV_SIM_VIREO:
      tw_szstp_vireo_get_tray_info_and_tray_type(trayed, tray_types);
      tw_szstp_vireo_get_packing_info_and_packing_type(packed, packing_types);
      break;
    case KV_SIM_CHEMCAD:
      tw_szstp_vireo_get_tray_info_and_tray_type(trayed, tray_types);
      tw_szstp_chemcad_get_pack_sizing_info(packed);
      break;
    case KV_SIM_ZEMOR:
      tw_szstp_zemor_get_internal_info(kZemorTrayPass, trayed, tray_types);
      tw_szstp_zemor_get_internal_info(kZemorPackPass, packed, packing_types);
      break;
    case KV_SIM_SIMSCI:
      tw_stp2_simsci_get_tray_info_and_tray_type(trayed, tray_types);
      tw_szstp_simsci_get_pack_info_and_packing_type(packed, packing_types);
      break;
    default:
      break;
  }
  // A section refused fails the tower: the stages it leaves and the design
  // without it are no one's to speak of.
  if (design_failed) return 0;
  // Gaps are reported only for a tower with more than one diameter, from the sections the reads
  // above held.
  if (!IsSingleDiameter()) tw_section_warn_gaps();
  // No group has a diameter, so there is nothing to size and the step returns 0.
  if (trayed.diameter1 == 0.0 && trayed.diameter2 == 0.0 && packed.diameter1 == 0.0 &&
      packed.diameter2 == 0.0)
    return 0;
  int result = 1;
  // The arguments go packed first, then trayed. Case 1 sizes the trays alone, case 2 the packing
  // alone, and any other result sizes both.
  switch (check_section_type(packed.diameter1, packed.diameter2, trayed.diameter1,
                             trayed.diameter2)) {
    case 1:
      result = tw_szstp_case_tray(trayed);
      break;
    case 2:
      result = tw_szstp_case_pack(packed);
      break;
    default:
      result = tw_szstp_case_mixed(trayed, packed);
      break;
  }
  // A packing's label records the group it joined; the mapping puts label 1
  // on top. When the second group has the lower stages it is the top one.
  if (!IsSingleDiameter() && packed.start2 < packed.start1) SwapGroupLabels(packing_types);
  // Runs whatever the case rule returned, so internal types are set even when the case rule gave
  // 0.
  tw_szstp_obtain_internal_type(tray_types, packing_types);
  return result != 0 ? 1 : 0;
}

// Section lists ----------------------------------------------------------------------------

int CTwObj::tw_szstp_read_section_list(const char* objects, const char* slot, char* list) {
  // Emptied first, so a read that finds nothing leaves an empty list instead of the buffer's old
  // text.
  list[0] = '\0';
  const SearchLists lists = MakeSearchLists();
  lib_get_value_c(lists.databases, objects, slot, list, kSectionListLen, kReadInherit);
  // A list that fills the buffer may have been cut inside a name.
  if (std::strlen(list) < kSectionListLen - 1) return 1;
  char message[kLineLen];
  // A list of kSectionListLen - 1 characters or more is refused whole, with a warning, rather than
  // used with a possibly cut last name.
  std::snprintf(message, sizeof message, kMsgNameTooLong, slot, kSectionListLen - 2);
  ReportWarning(message);
  // Emptied so the caller sees no sections at all. Callers go on with the empty list and never
  // with the cut one.
  list[0] = '\0';
  return 0;
}

// Pops names off the front of `list` until AcceptName takes one. Rejected names are used up too,
// so each call moves the list forward and a loop over it always ends.
int CTwObj::tw_szstp_next_section(const char* slot, char* list, char* name, std::size_t size) {
  // Sized to the whole remaining list plus its terminator, so any single item fits.
  std::string item(std::strlen(list) + 1, '\0');
  while (list_pop_first(list, item.data(), item.size())) {
    if (AcceptName(slot, item.c_str(), name, size)) return 1;
  }
  // A used-up list leaves `name` empty and returns 0, which ends the caller's loop.
  name[0] = '\0';
  return 0;
}

// Reads the slot's section list from the search objects, then calls `visit` once for each accepted
// name in list order. It returns 0 only when the buffer cannot be had; an empty or refused list
// still returns 1.
int CTwObj::tw_szstp_for_each_section(const char* slot, const char* memory_message,
                                      const std::function<void(const char*)>& visit) {
  std::unique_ptr<char[]> list = ListBuffer();
  if (!list) {
    ReportError(memory_message);
    return 0;
  }
  const SearchLists lists = MakeSearchLists();
  tw_szstp_read_section_list(lists.objects, slot, list.get());
  char name[kNameLen] = {};
  while (tw_szstp_next_section(slot, list.get(), name, sizeof name)) visit(name);
  return 1;
}

// Opens the section as an object of the user's process file. An invalid object, or one with an
// empty type, adds nothing, so the type list need not match the sections one for one.
void CTwObj::tw_szstp_append_internal_type(const char* section, CStrList& types) {
  CkvGenericObject object(user_instance, proc_file, section, 0, nullptr, 0);
  if (!object.IsValid()) return;
  char type[kNameLen] = {};
  if (object.GetValueWithInheritance(kSlotInternalType, type, sizeof type) && type[0] != '\0')
    types.Append(type, 0);
}

// Vireo and ChemCAD trayed sections, Vireo packed sections ---------------------------------

int CTwObj::tw_szstp_vireo_get_tray_info_and_tray_type(TW_SECTION_GROUPS& groups,
                                                        CStrList& types) {
  // Sizing sections are read before rating ones, and both feed the same groups and type list.
  static constexpr TW_SECTION_LIST_KIND kLists[2] = {
      {kSlotTraySizingSections, kKindTraySizing}, {kSlotTrayRatingSections, kKindTrayRating}};
  return tw_szstp_vireo_read_sections(kLists, kMsgMemoryVireoTrays, groups, types);
}

int CTwObj::tw_szstp_vireo_get_packing_info_and_packing_type(TW_SECTION_GROUPS& groups,
                                                              CStrList& types) {
  // The same order as for trays, with the packing slots and kinds.
  static constexpr TW_SECTION_LIST_KIND kLists[2] = {
      {kSlotPackSizingSections, kKindPackSizing}, {kSlotPackRatingSections, kKindPackRating}};
  return tw_szstp_vireo_read_sections(kLists, kMsgMemoryVireoPacking, groups, types);
}

// Stops at the first list whose buffer cannot be had. A memory failure on the rating list keeps
// whatever the sizing list already added.
int CTwObj::tw_szstp_vireo_read_sections(const TW_SECTION_LIST_KIND (&section_lists)[2],
                                         const char* memory_message, TW_SECTION_GROUPS& groups,
                                         CStrList& types) {
  for (const TW_SECTION_LIST_KIND& section_list : section_lists) {
    const int read = tw_szstp_for_each_section(
        section_list.slot, memory_message, [&](const char* name) {
          // Measures the section first, then records its type. The type is appended even when the
          // section does not stand.
          tw_szstp_check_sizing_object(section_list.kind, name, groups);
          tw_szstp_append_internal_type(name, types);
        });
    if (!read) return 0;
  }
  return 1;
}

// The reader is chosen by whether the kind contains kKindTray; every other kind goes to the pack
// reader. For packs, the reading's spacing field receives the packed height.
void CTwObj::tw_szstp_check_sizing_object(const char* kind, const char* section,
                                          TW_SECTION_GROUPS& groups) {
  TW_SECTION_READING reading = {};
  if (std::strstr(kind, kKindTray) != nullptr)
    tw_szstp_vireo_get_tray_info(section, &reading.spacing, &reading.stages, &reading.diameter,
                                 &reading.start, &reading.end);
  else
    tw_szstp_vireo_get_pack_info(section, &reading.spacing, &reading.stages, &reading.diameter,
                                 &reading.start, &reading.end);
  // Only a standing section reaches the groups. By then its range may have been narrowed to stages
  // no other section holds.
  if (tw_szstp_section_stands(section, reading)) tw_szstp_assign_values(kind, reading, groups);
}

// Each section of a double-diameter tower becomes the top or the bottom of
// the column: one without a diameter, or running backwards, would be sized
// as a 0 ft section (or negative trays), and one below stage 1 or past the
// column's last stage as trays the column does not have.
bool CTwObj::tw_szstp_section_stands(const char* section, TW_SECTION_READING& reading) {
  // A section without stage numbers has no range to place: one diameter
  // takes it as one stage.
  if (IsSingleDiameter())
    return !HasStageRange(reading.start, reading.end) ||
           tw_section_stages_usable(section, reading.start, reading.end);
  char message[kLineLen];
  // The checks run in order (no diameter, reversed range, range outside the column), and the first
  // that fails gives the message.
  if (!(reading.diameter > 0.0)) {
    std::snprintf(message, sizeof message, kFormatSectionWithoutDiameter, section);
  } else if (reading.start > reading.end) {
    std::snprintf(message, sizeof message, kFormatSectionReversed, section, reading.start,
                  reading.end);
  } else if (const int last = tw_column_last_stage();
             !IsStageRangeWithin(reading.start, reading.end, last)) {
    std::snprintf(message, sizeof message, kFormatSectionOutOfRange, section, reading.start,
                  reading.end, last);
  } else {
    // The range as read, kept to tell whether the overlap check narrowed it.
    const double start = reading.start;
    const double end = reading.end;
    // A section lying wholly within one already held is refused here with only a warning, not a
    // design failure.
    if (!tw_section_count_stages_once(section, reading.start, reading.end)) return false;
    // When the range was narrowed, the stage count follows the kept range and the pack-height map
    // is adjusted from the old range to the new one. Example: 5..14 narrowed to 8..14 gives 7
    // stages.
    if (reading.start != start || reading.end != end) {
      reading.stages = reading.end - reading.start + 1.0;
      tw_pack_adjust_pack_height_map(start, end, reading.start, reading.end);
    }
    return true;
  }
  // Only the first failure is reported as a design failure; later ones return false without a
  // message.
  if (!design_failed) ReportDesignFailure(message);
  return false;
}

// Checks [start, end] against each held section in the order held, narrowing the range step by
// step, then holds the kept range too. With drop_on_overlap, any partial overlap refuses the
// section.
bool CTwObj::tw_section_count_stages_once(const char* section, double& start, double& end,
                                          bool drop_on_overlap) {
  // Room for the texts with four section names.
  char message[kLineLen + 4 * kNameLen];
  const std::string name = std::string("\"") + section + "\"";
  for (const HeldSection& held : sections_held) {
    // Ranges that share no stage pass untouched; for example, 1..5 and 6..10.
    if (start > held.end || held.start > end) continue;
    const std::string other = "\"" + held.name + "\"";
    // Covered by a held section (start >= held.start and end <= held.end): no stage of it is left
    // to keep.
    if (!(start < held.start) && !(end > held.end)) {
      std::snprintf(message, sizeof message, kFormatMsgSectionWithin, name.c_str(), start, end,
                    other.c_str(), held.start, held.end, other.c_str(), name.c_str());
      ReportWarning(message);
      return false;
    }
    const double shared_start = std::max(start, held.start);
    const double shared_end = std::min(end, held.end);
    if (drop_on_overlap) {
      std::snprintf(message, sizeof message, kFormatMsgSectionDropped, name.c_str(), start, end,
                    shared_start, shared_end, other.c_str(), held.start, held.end, name.c_str());
      ReportWarning(message);
      return false;
    }
    // Example with held 10..20: a new 15..30 keeps 21..30, and 5..12 keeps 5..9. A new 5..30 has 5
    // stages below and 10 above, so it keeps 21..30. On a tie it keeps the lower stage numbers.
    double kept_start = start;
    double kept_end = end;
    // The stages on the side that the section held does not reach; where
    // it lies within this one, the longer side.
    if (!(start < held.start))
      kept_start = held.end + 1.0;
    else if (!(end > held.end) || held.start - start >= end - held.end)
      kept_end = held.start - 1.0;
    else
      kept_start = held.end + 1.0;
    std::snprintf(message, sizeof message, kFormatMsgSectionsOverlap, other.c_str(), held.start,
                  held.end, name.c_str(), start, end, shared_start, shared_end, other.c_str(),
                  name.c_str(), kept_start, kept_end);
    ReportWarning(message);
    // The narrowed range is checked against the held sections still to come, so several of them
    // can cut one section.
    start = kept_start;
    end = kept_end;
  }
  // The kept range is what later sections are checked against and what tw_section_warn_gaps
  // reports from.
  sections_held.push_back({section, start, end});
  return true;
}

void CTwObj::tw_section_warn_gaps() {
  // Works on a sorted copy, so sections_held keeps its read order.
  std::vector<HeldSection> ordered = sections_held;
  std::sort(ordered.begin(), ordered.end(),
            [](const HeldSection& a, const HeldSection& b) { return a.start < b.start; });
  char message[kLineLen + 2 * kNameLen];
  for (std::size_t i = 1; i < ordered.size(); ++i) {
    const HeldSection& above = ordered[i - 1];
    const HeldSection& below = ordered[i];
    // Touching ranges are not a gap (next start equals previous end + 1). Example: 1..5 then 8..10
    // reports stages 6..7.
    if (!(below.start > above.end + 1.0)) continue;
    const std::string first = "\"" + above.name + "\"";
    const std::string second = "\"" + below.name + "\"";
    std::snprintf(message, sizeof message, kFormatMsgSectionsGap, above.end + 1.0,
                  below.start - 1.0, first.c_str(), above.start, above.end, second.c_str(),
                  below.start, below.end);
    ReportWarning(message);
  }
  // The column's own ends: stage 1 is the condenser's and the last stage the
  // reboiler's; the stages between them and the sections are designed
  // nowhere, as a gap between two sections is.
  const double last_stage = std::ceil(stages_given);
  // With no held section, or no positive stage count given, the column-end checks are skipped.
  if (ordered.empty() || !(last_stage > 0.0)) return;
  const HeldSection& top = ordered.front();
  // The bottom is the section reaching the highest stage, which need not be the one that starts
  // last.
  const HeldSection& bottom = *std::max_element(
      ordered.begin(), ordered.end(),
      [](const HeldSection& a, const HeldSection& b) { return a.end < b.end; });
  constexpr double kCondenserStage = 1.0;
  // Stage 2 is the first a section may take. Example: a top section starting at stage 4 reports
  // stages 2..3.
  if (top.start > kCondenserStage + 1.0) {
    const std::string name = "\"" + top.name + "\"";
    std::snprintf(message, sizeof message, kFormatMsgStagesAboveSections, kCondenserStage + 1.0,
                  top.start - 1.0, name.c_str(), top.start, top.end);
    ReportWarning(message);
  }
  // Example: with 19.5 stages given, the last stage is 20, and a bottom section ending at 17
  // reports stages 18..19.
  if (bottom.end < last_stage - 1.0) {
    const std::string name = "\"" + bottom.name + "\"";
    std::snprintf(message, sizeof message, kFormatMsgStagesBelowSections, bottom.end + 1.0,
                  last_stage - 1.0, name.c_str(), bottom.start, bottom.end);
    ReportWarning(message);
  }
}

// A single-diameter column has no place for stages outside it (below stage
// 1 or past its own last stage): the section is left out and the column
// designed as without it.
bool CTwObj::tw_section_stages_usable(const char* section, double start, double end) {
  // Uses the same last stage as the double-diameter range check.
  const int last = tw_column_last_stage();
  if (IsStageRangeWithin(start, end, last)) return true;
  char message[kLineLen];
  std::snprintf(message, sizeof message, kFormatMsgSectionStagesSkipped, section, start, end,
                last);
  ReportWarning(message);
  return false;
}

// A value in units the host cannot take into `target` (unknown ones, or of
// another dimension) is not used: taking it as `target` would size the
// column on a number of some other quantity.
bool CTwObj::tw_szstp_convert_section_value(double* value, const char* units, const char* target,
                                            const char* quantity) {
  // Converted in place. On failure the value becomes 0, so later steps take the quantity as not
  // given.
  if (ConvertUnitsChecked(*value, units, target, *value)) return true;
  char message[kLineLen];
  std::snprintf(message, sizeof message, kFormatSectionUnitsUnusable, quantity, units, target);
  ReportWarningOnce(message);
  *value = 0.0;
  return false;
}

// Returns 1, and adds a note to the calculations text, only when the design input reads as a
// value. Otherwise `value` is untouched and each caller sets its own 0.
int CTwObj::tw_szstp_vireo_read_noted(const char* section, const char* slot, const char* units,
                                      double* value) {
  const SearchLists lists = MakeSearchLists();
  // A section's diameter, spacing or height is a design input: in units of
  // another measure, or negative, it is said and not used.
  double found = 0.0;
  if (ReadDesignInput(lists.databases, section, slot, units, &found) != Found::kValue) return 0;
  *value = found;
  char note[kLineLen];
  std::snprintf(note, sizeof note, kFormatVireoNote, slot, found, units, section);
  calculations.AddTextList(note, '\n');
  return 1;
}

// A section's stage number through the counts' one step (a word or units of
// a measure are said by the read); one written as 0 is said, and the
// caller's value stays.
void CTwObj::tw_read_section_stage(const char* databases, const char* section, const char* slot,
                                   double* value) {
  const std::string owner = std::string("Section \"") + section + "\"";
  double number = 0.0;
  if (ReadCountAsWritten(databases, section, slot, &number, false) != Found::kValue) return;
  // Called before the zero test, so a 0 also reaches tw_whole_stage_number; only a non-zero number
  // replaces *value.
  const double whole = tw_whole_stage_number(number, slot, owner.c_str());
  if (number != 0.0) *value = whole;
}

void CTwObj::tw_szstp_vireo_get_tray_info(const char* section, double* spacing, double* stages,
                                          double* diameter, double* start, double* end) {
  const SearchLists lists = MakeSearchLists();
  // The caller's zeroed reading supplies the defaults, so a stage number not read stays 0. The
  // count that follows is end - start + 1, for example 3..12 gives 10.
  tw_read_section_stage(lists.databases, section, kSlotStartStage, start);
  tw_read_section_stage(lists.databases, section, kSlotEndStage, end);
  *stages = *end - *start + 1.0;
  if (!tw_szstp_vireo_read_noted(section, kSlotTowerDiameter, kUnitsFeet, diameter))
    *diameter = 0.0;
  // Spacing is in inches, and a given non-zero spacing ends the read.
  if (!tw_szstp_vireo_read_noted(section, kSlotTraySpacing, kUnitsInches, spacing)) *spacing = 0.0;
  if (*spacing != 0.0) return;
  // Without a spacing, the section's height shared among its stages.
  double height = 0.0;
  // Example: a 240 in section of 10 stages gives 24 in per stage. A height or stage count of 0 or
  // less leaves the spacing at 0.
  if (tw_szstp_vireo_read_noted(section, kSlotTowerHeight, kUnitsInches, &height) &&
      height > 0.0 && *stages > 0.0)
    *spacing = height / *stages;
}

// pack_height receives the section's packed height in feet. The HETP read here goes to
// pack_height_map, not to the reading.
void CTwObj::tw_szstp_vireo_get_pack_info(const char* section, double* pack_height,
                                          double* stages, double* diameter, double* start,
                                          double* end) {
  const SearchLists lists = MakeSearchLists();
  tw_read_section_stage(lists.databases, section, kSlotStartStage, start);
  tw_read_section_stage(lists.databases, section, kSlotEndStage, end);
  *stages = *end - *start + 1.0;
  char key[kKeyLen];
  // The key comes from the range as read, before any narrowing; tw_szstp_section_stands adjusts
  // the map if the range later shrinks.
  tw_pack_height_key(*start, *end, key, sizeof key);
  if (!tw_szstp_vireo_read_noted(section, kSlotTowerDiameter, kUnitsFeet, diameter))
    *diameter = 0.0;
  if (!tw_szstp_vireo_read_noted(section, kSlotTowerHeight, kUnitsFeet, pack_height))
    *pack_height = 0.0;
  // A section outside the column's stages is never used, nor its HETP.
  if (packing->HETP > 0.0 || (HasStageRange(*start, *end) &&
                              !IsStageRangeWithin(*start, *end, tw_column_last_stage())))
    return;
  // A HETP already set on the packing skips this per-section read altogether.
  double hetp = 0.0;
  // The first section of a stage range keeps its HETP.
  if (ReadDesignInput(lists.databases, section, kSlotHetp, kUnitsFeet, &hetp) == Found::kValue &&
      pack_height_map.find(key) == pack_height_map.end())
    pack_height_map[key] = hetp;
}

// ChemCAD packed sections ---------------------------------------------------------------------

int CTwObj::tw_szstp_chemcad_get_pack_sizing_info(TW_SECTION_GROUPS& groups) {
  // These sections give lists of values, and diameter and stage are each taken as the span of
  // their list.
  const SearchLists lists = MakeSearchLists();
  return tw_szstp_for_each_section(
      kSlotPackSizingSections, kMsgMemoryChemcad, [&](const char* name) {
        TW_SECTION_READING reading = {};
        double smallest_diameter = 0.0;
        tw_szstp_chemcad_get_min_max_slot_val(name, kSlotTowerDiameter, &smallest_diameter,
                                              &reading.diameter);
        // Start is the smallest stage listed and end the largest. Example: 4 9 6 gives 4..9, which
        // is 6 stages.
        tw_szstp_chemcad_get_min_max_slot_val(name, kSlotChemcadStage, &reading.start,
                                              &reading.end);
        const std::string owner = std::string("Section \"") + name + "\"";
        // 0: no stage found.
        if (reading.start != 0.0)
          reading.start = tw_whole_stage_number(reading.start, kSlotChemcadStage, owner.c_str());
        if (reading.end != 0.0)
          reading.end = tw_whole_stage_number(reading.end, kSlotChemcadStage, owner.c_str());
        reading.stages = reading.end - reading.start + 1.0;
        char units[kNameLen] = {};
        // With no diameter-unit slot the diameter is taken in feet.
        if (!lib_get_value_c(lists.databases, name, kSlotChemcadDiameterUnit, units, sizeof units,
                             kReadInherit))
          CopyText(units, sizeof units, kUnitsFeet);
        // Converted only when a diameter was found. Unusable units set it to 0, and on a
        // double-diameter tower the section then fails for having no diameter.
        if (reading.diameter != 0.0)
          tw_szstp_convert_section_value(&reading.diameter, units, kUnitsFeet,
                                         kSlotTowerDiameter);
        // The spacing field holds the packed height here, as in the pack reader above.
        if (ReadDesignInput(lists.databases, name, kSlotTowerHeight, kUnitsFeet,
                            &reading.spacing) != Found::kValue)
          reading.spacing = 0.0;
        if (tw_szstp_section_stands(name, reading))
          tw_szstp_assign_values(kKindPack, reading, groups);
      });
}

// Both outputs start at 0 and stay 0 when the section's table, the slot or the memory is missing.
// Only positive entries count: 0 3.5 2 gives min 2 and max 3.5.
int CTwObj::tw_szstp_chemcad_get_min_max_slot_val(const char* section, const char* slot,
                                                  double* min, double* max) {
  *min = *max = 0.0;
  const SearchLists lists = MakeSearchLists();
  LoadedTable slots;
  if (!lib_lo_load_list2_all(lists.databases, section, &slots.names, &slots.values)) return 0;
  const char* value = list2_get_slot_value(slots.names, slots.values, slot, nullptr);
  if (value == nullptr || *value == '\0') return 0;
  // The value list is taken whole: its work copy is as long as the list.
  const std::size_t length = std::strlen(value) + 1;
  std::unique_ptr<char[]> rest(new (std::nothrow) char[length]);
  std::unique_ptr<char[]> item(new (std::nothrow) char[length]);
  if (!rest || !item) {
    ReportError(kMsgMemoryChemcadList);
    return 0;
  }
  // Popping items uses up `rest`, so the slot text is worked on in a copy.
  CopyText(rest.get(), length, value);
  while (list_pop_first(rest.get(), item.get(), length)) {
    text_remove_trailing_blanks(item.get());
    const double number = TableNumber(item.get());
    if (!(number > 0.0)) continue;
    // A min of 0 means nothing has been found yet, which no counted entry can equal.
    if (*min == 0.0 || number < *min) *min = number;
    if (number > *max) *max = number;
  }
  return 1;
}

// ZEMOR sections --------------------------------------------------------------------------------

int CTwObj::tw_szstp_zemor_get_internal_info(int pass, TW_SECTION_GROUPS& groups,
                                             CStrList& types) {
  // Called once per pass over the same section list. The label and the remembered item carry over
  // from one section to the next within a pass.
  const SearchLists lists = MakeSearchLists();
  // Position labels are set only for the double category; otherwise every item keeps label 0.
  const bool double_diameter = SameTextIgnoringCase(category_code, kCategoryDouble);
  std::int64_t label = 0;
  double remembered_start = 0.0;
  std::string remembered;
  return tw_szstp_for_each_section(kSlotZemorSections, kMsgMemoryZemor, [&](const char* name) {
    char type[kNameLen] = {};
    lib_get_value_c(lists.databases, name, kSlotInternalType, type, sizeof type, kReadInherit);
    // Tray types match by prefix, while packed sections match the whole word regardless of case.
    const bool trays = std::any_of(std::begin(kTrayPrefixes), std::end(kTrayPrefixes),
                                   [&](const char* prefix) { return BeginsWith(type, prefix); });
    const bool packed = SameTextIgnoringCase(type, kItemPacked);
    // Each pass measures only its own kind. A section of the other kind still goes through the
    // labelling below but is not appended.
    if (pass == kZemorTrayPass && trays)
      tw_szstp_check_sizing_object(kKindTraySizing, name, groups);
    else if (pass == kZemorPackPass && packed)
      tw_szstp_check_sizing_object(kKindPackSizing, name, groups);
    // A section without an internal type changes neither the labels nor the list.
    if (type[0] == '\0') return;
    // Example: the first section fills group 1 at stage 1, giving label 1 with 1 remembered. The
    // next fills group 2 at stage 15 while group 1 stays at 1. Both groups are now set, |1 - 1| <=
    // 1, so the label flips to 2.
    if (double_diameter) {
      // The groups' start stages as they stand after this section was measured; the group it
      // joined decides its label.
      const double s1 = groups.start1;
      const double s2 = groups.start2;
      if (s1 == 0.0 && s2 != 0.0) {
        label = kLabelSecond;
        remembered_start = s2;
      } else if (s2 == 0.0 && s1 != 0.0) {
        label = kLabelFirst;
        remembered_start = s1;
      } else if (s1 != 0.0 && s2 != 0.0) {
        // A group that moved away from the remembered run relabels its item.
        if (label == kLabelSecond && std::fabs(remembered_start - s2) > kSameRunStages)
          types.SetData(remembered.c_str(), kLabelFirst);
        else if (label == kLabelFirst && std::fabs(remembered_start - s1) > kSameRunStages)
          types.SetData(remembered.c_str(), kLabelSecond);
        else
          label = label == kLabelSecond ? kLabelFirst : kLabelSecond;
      }
    }
    // The packed item recorded is the section's packing-type field, not its internal type, and a
    // section without one is not listed.
    if (pass == kZemorPackPass && packed) {
      char packing_type[kNameLen] = {};
      if (lib_get_value_c(lists.databases, name, kSlotSectionPackingType, packing_type,
                          sizeof packing_type, kReadInherit)) {
        // Remembered by its text, so a later relabel can find it through SetData.
        remembered = packing_type;
        types.Append(packing_type, label);
      }
    } else if (pass == kZemorTrayPass && trays) {
      remembered = type;
      types.Append(type, label);
    }
  });
}

// SimSci trayed sections --------------------------------------------------------------------------

int CTwObj::tw_stp2_get_table_object_name(const char* quantity, int pass, char* out,
                                          std::size_t size) {
  // The output is empty and the result 0 when the quantity has no row.
  out[0] = '\0';
  const SimsciTable* table = nullptr;
  for (const SimsciTable& row : kSimsciTables)
    if (std::strcmp(row.sizing, quantity) == 0) table = &row;
  if (table == nullptr) return 0;
  // Any pass other than the sizing one takes the rating table.
  const char* name = pass == kSimsciSizingPass ? table->sizing : table->rating;
  char slot[kLineLen];
  // The slot is the table name, prefixed when IsReportTarvels holds; ReadObjectName then reads the
  // object that the slot names.
  std::snprintf(slot, sizeof slot, "%s%s", IsReportTarvels() ? kTarvestTablePrefix : "", name);
  const SearchLists lists = MakeSearchLists();
  return ReadObjectName(lists, slot, out, size);
}

void CTwObj::tw_stp2_get_section_no_list2(void** names, void** values, int pass) {
  char table[kNameLen] = {};
  // Section keys come from the start table in the sizing pass and from the diameter table in the
  // rating pass.
  const char* key_table = pass == kSimsciSizingPass ? kTableStartSizing : kTableDiameterSizing;
  // An unnamed table leaves the lists as they were passed in, while a failed load warns.
  if (!tw_stp2_get_table_object_name(key_table, pass, table, sizeof table)) return;
  const SearchLists lists = MakeSearchLists();
  if (!lib_lo_load_list2_all(lists.databases, table, names, values))
    ReportWarning(kMsgNoDesignResults);
}

void CTwObj::tw_stp2_simsci_get_tray_info_and_tray_type(TW_SECTION_GROUPS& groups,
                                                        CStrList& types) {
  // One reading carried through every section of both passes: a quantity
  // without its table keeps the value before.
  TW_SECTION_READING reading = {};
  char type_table[kNameLen] = {};
  // The type table is looked for on the component object first, then on the simulator block.
  if (!ReadObjectName(comp_object, kSlotSimsciTrayTypeTable, type_table, sizeof type_table))
    ReadObjectName(sim_block_object, kSlotSimsciTrayTypeTable, type_table, sizeof type_table);
  for (const int pass : {kSimsciSizingPass, kSimsciRatingPass}) {
    LoadedTable keys;
    tw_stp2_get_section_no_list2(&keys.names, &keys.values, pass);
    // A pass without a key table yields no sections.
    const int count = keys.names != nullptr ? list2_length(keys.names) : 0;
    for (int i = 0; i < count; ++i) {
      const std::string key = list2_get_item(keys.names, i, nullptr);
      if (key.empty()) continue;
      tw_szstp_get_simsci_detail_info(key.c_str(), &reading.diameter, &reading.spacing,
                                      &reading.stages, &reading.start, &reading.end, pass);
      char type[kNameLen] = {};
      // Types are appended per key with label 0, whether or not the section stands.
      if (type_table[0] != '\0' &&
          tw_stp2_get_section_val(key.c_str(), type_table, type, sizeof type))
        types.Append(type, 0);
      // The stages this section keeps are its own: the next section's
      // reading starts from those it was reported with.
      TW_SECTION_READING own = reading;
      if (tw_szstp_section_stands(key.c_str(), own)) tw_szstp_assign_values(kKindTray, own, groups);
    }
  }
}

// Each quantity is read only when this pass names its table; otherwise the value carried from the
// section before stays.
void CTwObj::tw_szstp_get_simsci_detail_info(const char* key, double* diameter, double* spacing,
                                             double* stages, double* start, double* end,
                                             int pass) {
  char table[kNameLen] = {};
  if (tw_stp2_get_table_object_name(kTableSpacingSizing, pass, table, sizeof table))
    *spacing = tw_stp2_get_section_val(key, table);
  // Stage numbers are whole: a fraction is made whole upwards, and said.
  const std::string owner = std::string("Section \"") + key + "\"";
  // 0: the table gives the section no stage.
  auto stage_of = [&](const char* from) {
    const double number = tw_stp2_get_section_val(key, from);
    return number != 0.0 ? tw_whole_stage_number(number, from, owner.c_str()) : 0.0;
  };
  if (tw_stp2_get_table_object_name(kTableStartSizing, pass, table, sizeof table))
    *start = stage_of(table);
  if (tw_stp2_get_table_object_name(kTableStopSizing, pass, table, sizeof table))
    *end = stage_of(table);
  // A count of 0 or less is held as 0 stages. Example: 12..3 gives 0 and 3..12 gives 10.
  const double count = *end - *start + 1.0;
  *stages = count > 0.0 ? count : 0.0;
  if (tw_stp2_get_table_object_name(kTableDiameterSizing, pass, table, sizeof table))
    *diameter = tw_szstp_simsci_get_section_diameter(key, *start, *end, table, pass);
  // A value of 0 skips the conversion but still warns when the units object has no unit for the
  // quantity.
  tw_stp2_convert_dia_to_feet(diameter, kUnitsFeet);
  tw_stp2_convert_ts_to_inches(spacing, kUnitsInches);
}

// Returns 1 only for a non-blank entry, with trailing blanks trimmed off the text.
int CTwObj::tw_stp2_get_section_val(const char* key, const char* table, char* text,
                                    std::size_t size) {
  text[0] = '\0';
  const SearchLists lists = MakeSearchLists();
  LoadedTable rows;
  if (!lib_lo_load_list2_all(lists.databases, table, &rows.names, &rows.values)) return 0;
  const char* value = list2_get_slot_value(rows.names, rows.values, key, nullptr);
  if (value == nullptr) return 0;
  CopyText(text, size, value);
  text_remove_trailing_blanks(text);
  return text[0] != '\0' ? 1 : 0;
}

// The numeric form of what the text reader above finds for the key.
double CTwObj::tw_stp2_get_section_val(const char* key, const char* table) {
  char text[kNameLen] = {};
  tw_stp2_get_section_val(key, table, text, sizeof text);
  return TableNumber(text);
}

// Rating tables, and sizing tables when IsReportTarvels holds, give one value per section key. The
// plain sizing table is read per stage.
double CTwObj::tw_szstp_simsci_get_section_diameter(const char* key, double start, double end,
                                                    const char* table, int pass) {
  double diameter = 0.0;
  if (pass == kSimsciRatingPass || (pass == kSimsciSizingPass && IsReportTarvels())) {
    diameter = tw_stp2_get_section_val(key, table);
  } else if (pass == kSimsciSizingPass) {
    // The sizing table is per stage: the section's largest stage value.
    diameter = tw_szstp_get_dia_based_on_section_stage(start, end, table);
    // When no stage of the section is in the table, the table's largest value is used. Example:
    // stages 5..8 against rows 1:3.0 and 2:4.5 give 4.5.
    if (diameter <= 0.0) diameter = tw_szstp_get_max_slot_val(table);
  }
  // Negative results are clamped to 0.
  return diameter < 0.0 ? 0.0 : diameter;
}

// Rows map a stage to a diameter, and a row whose stage reads 0 is skipped. Example: rows 1:3.0,
// 2:4.0 and 3:3.5 give 4.0 for section 2..3.
double CTwObj::tw_szstp_get_dia_based_on_section_stage(double start, double end,
                                                       const char* table) {
  const SearchLists lists = MakeSearchLists();
  LoadedTable rows;
  if (!lib_lo_load_list2_all(lists.databases, table, &rows.names, &rows.values)) return 0.0;
  lo_load_list2_trim(rows.names, rows.values);
  double largest = 0.0;
  for (int i = 0; i < list2_length(rows.names); ++i) {
    const double stage = TableNumber(list2_get_item(rows.names, i, nullptr));
    if (stage == 0.0 || stage < start || stage > end) continue;
    largest = std::max(largest, TableNumber(list2_get_item(rows.values, i, nullptr)));
  }
  return largest;
}

// The largest value over every row, whatever its stage. It is 0 when the table cannot be loaded or
// all values are 0 or less.
double CTwObj::tw_szstp_get_max_slot_val(const char* table) {
  const SearchLists lists = MakeSearchLists();
  LoadedTable rows;
  if (!lib_lo_load_list2_all(lists.databases, table, &rows.names, &rows.values)) return 0.0;
  lo_load_list2_trim(rows.names, rows.values);
  double largest = 0.0;
  for (int i = 0; i < list2_length(rows.values); ++i)
    largest = std::max(largest, TableNumber(list2_get_item(rows.values, i, nullptr)));
  return largest;
}

// The diameter unit is looked for under the sizing-table slot first, then under the rating one.
void CTwObj::tw_stp2_convert_dia_to_feet(double* value, const char* target) {
  tw_stp2_convert_section_units(value, target, kTableDiameterSizing, kTableDiameterRating,
                                kQuantityDiameter, kUnitShownFeet);
}

// The spacing unit is looked for under the tray-spacing slot first, then under the rating spacing
// table's.
void CTwObj::tw_stp2_convert_ts_to_inches(double* value, const char* target) {
  tw_stp2_convert_section_units(value, target, kSlotTraySpacing, kTableSpacingRating,
                                kQuantityTraySpacing, kUnitShownInches);
}

// Reads the unit from the object named by the units reference. When none is found it warns and
// takes the unit to be `target`.
void CTwObj::tw_stp2_convert_section_units(double* value, const char* target, const char* slot,
                                           const char* rating_slot, const char* quantity,
                                           const char* unit_shown) {
  const SearchLists lists = MakeSearchLists();
  char units_object[kNameLen] = {};
  char units[kNameLen] = {};
  // The rating slot is read only when a units object exists but lacks the first slot.
  if (ReadObjectName(lists, kSlotUnitsObjectReference, units_object, sizeof units_object) &&
      !lib_get_value_c(lists.databases, units_object, slot, units, sizeof units, kReadInherit))
    lib_get_value_c(lists.databases, units_object, rating_slot, units, sizeof units,
                    kReadInherit);
  if (units[0] == '\0') {
    tw_stp2_give_warning_for_units(quantity, unit_shown);
    CopyText(units, sizeof units, target);
  }
  if (*value != 0.0) tw_szstp_convert_section_value(value, units, target, quantity);
}

void CTwObj::tw_stp2_give_warning_for_units(const char* quantity, const char* unit_shown) {
  char message[kLineLen];
  std::snprintf(message, sizeof message, kFormatUnitsWarning, quantity, unit_shown);
  ReportWarning(message);
}

// SimSci packed sections --------------------------------------------------------------------------

int CTwObj::tw_szstp_simsci_get_pack_info_and_packing_type(TW_SECTION_GROUPS& groups,
                                                            CStrList& types) {
  // Each packed section is measured first, then its internal type is recorded.
  return tw_szstp_for_each_section(kSlotSimsciPackedSections, kMsgMemorySimsciPacking,
                                   [&](const char* name) {
                                     tw_szstp_simsci_check_packing_object(name, groups);
                                     tw_szstp_append_internal_type(name, types);
                                   });
}

void CTwObj::tw_szstp_simsci_check_packing_object(const char* section,
                                                  TW_SECTION_GROUPS& groups) {
  TW_SECTION_READING reading = {};
  tw_szstp_simsci_get_pack_info(section, &reading.spacing, &reading.stages, &reading.diameter,
                                &reading.start, &reading.end);
  if (tw_szstp_section_stands(section, reading)) tw_szstp_assign_values(kKindPack, reading, groups);
}

// Stages come from a stage object that the section names. Its list of stage numbers sets start to
// the smallest and end to the largest positive one: 7 3 5 gives 3..7, which is 5 stages.
void CTwObj::tw_szstp_simsci_get_pack_info(const char* section, double* pack_height,
                                           double* stages, double* diameter, double* start,
                                           double* end) {
  SearchLists lists = MakeSearchLists();
  // The section becomes the search object, so the stage object is found through the section's own
  // slot.
  CopyText(lists.objects, sizeof lists.objects, section);
  char stage_object[kNameLen] = {};
  if (ReadObjectName(lists, kSlotPackedSectionStages, stage_object, sizeof stage_object) &&
      lib_obj_exists(lists.databases, stage_object)) {
    std::unique_ptr<char[]> numbers = ListBuffer();
    // Without the buffer nothing more is read, neither stages nor diameter nor height.
    if (!numbers) {
      ReportError(kMsgMemorySimsciSection);
      return;
    }
    // A list too long for the buffer is refused by the reader and leaves no stages.
    tw_szstp_read_section_list(stage_object, kSlotSectionStageNumbers, numbers.get());
    std::string item(std::strlen(numbers.get()) + 1, '\0');
    while (list_pop_first(numbers.get(), item.data(), item.size())) {
      const double stage = TableNumber(item.c_str());
      if (!(stage > 0.0)) continue;
      if (*start == 0.0 || stage < *start) *start = stage;
      if (stage > *end) *end = stage;
    }
  }
  *stages = *end - *start + 1.0;
  // A diameter or packed height not given leaves the field as it stands.
  ReadDesignInput(lists.databases, section, kSlotTowerDiameter, kUnitsFeet, diameter);
  ReadDesignInput(lists.databases, section, kSlotTowerHeight, kUnitsFeet, pack_height);
}
