// CTwObj: the simulator's section readings merged into two groups per kind of
// internals, the case rules that fill the records, and the internal types.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/genx32.h"
#include "host/kvbsob.h"
#include "towers/tw_obj.h"

using namespace tw_text;

namespace {

// Room for a pack-height key (the format gives at most 255 characters).
constexpr std::size_t kKeyLen = 256;
// Room for a mapped tray type or packing name (at most 511 characters).
constexpr std::size_t kMappedLen = 512;
// Position label of a packing item that belongs to the top section.
constexpr std::int64_t kLabelTop = 1;

// States of the two groups before a reading is merged.
constexpr int kGroupsEmpty = 2;
constexpr int kSecondOnly = 1;
constexpr int kBothSet = 3;

}  // namespace

// Merge ------------------------------------------------------------------------------

void CTwObj::tw_szstp_assign_values(const char* kind, const TW_SECTION_READING& r,
                                    TW_SECTION_GROUPS& g) {
  // Both lambdas pass the reading's five values, with the five fields of one group, to
  // tw_szstp_add_to_values: add_first fills the groups' members ending in 1, add_second those
  // ending in 2.
  auto add_first = [&] {
    tw_szstp_add_to_values(kind, r.diameter, &g.diameter1, r.spacing, &g.spacing1, r.stages,
                           &g.stages1, r.start, &g.start1, r.end, &g.end1);
  };
  auto add_second = [&] {
    tw_szstp_add_to_values(kind, r.diameter, &g.diameter2, r.spacing, &g.spacing2, r.stages,
                           &g.stages2, r.start, &g.start2, r.end, &g.end2);
  };
  // The state comes from the two groups' diameters alone: a group counts as holding a section once
  // its diameter is above 0.
  switch (tw_szstp_check_whether_sections_initialized(g.diameter1, g.diameter2)) {
    case kGroupsEmpty:
      // The first reading always goes into the second group, so the next reading meets
      // kSecondOnly.
      add_second();
      break;
    case kSecondOnly:
      // Group 1 ends up with the wider section. With 6 ft held and a 4 ft reading, the 6 ft
      // section moves to group 1 and the reading takes the emptied group 2. With 4 ft held and a 6
      // ft reading, the reading fills group 1 directly.
      if (g.diameter2 > r.diameter) {
        tw_szstp_interchange_values(&g.diameter2, &g.diameter1, &g.spacing2, &g.spacing1,
                                    &g.stages2, &g.stages1, &g.start2, &g.start1, &g.end2,
                                    &g.end1);
        add_second();
      } else {
        add_first();
      }
      break;
    case kBothSet:
      // With both groups set, a reading joins the group whose start stage is nearer its own, and a
      // tie goes to group 1. For starts 2 and 20 and a reading starting at 12, the distances are
      // 10 and 8, so the reading goes to group 2.
      if (std::fabs(g.start1 - r.start) <= std::fabs(g.start2 - r.start))
        add_first();
      else
        add_second();
      break;
    default:
      // Reached only when the state check returns -1.
      ReportWarning(kMsgSectionsUnused);
      break;
  }
}

// Classifies the pair by its diameters: both 0 gives kGroupsEmpty, first 0 with second positive
// gives kSecondOnly, and both positive gives kBothSet. Any other pair, such as a set first group
// with an empty second or a negative diameter, gives -1.
int CTwObj::tw_szstp_check_whether_sections_initialized(double first_diameter,
                                                        double second_diameter) {
  if (first_diameter == 0.0 && second_diameter == 0.0) return kGroupsEmpty;
  if (first_diameter == 0.0 && second_diameter > 0.0) return kSecondOnly;
  if (first_diameter > 0.0 && second_diameter > 0.0) return kBothSet;
  return -1;
}

// Moves one group's five values into the other and zeroes the source, so the source group then
// reads as empty to the state check.
void CTwObj::tw_szstp_interchange_values(double* from_diameter, double* to_diameter,
                                         double* from_spacing, double* to_spacing,
                                         double* from_stages, double* to_stages,
                                         double* from_start, double* to_start, double* from_end,
                                         double* to_end) {
  // from[i] pairs with to[i] in the order diameter, spacing, stages, start, end, so the two arrays
  // must keep the same order.
  double* const from[] = {from_diameter, from_spacing, from_stages, from_start, from_end};
  double* const to[] = {to_diameter, to_spacing, to_stages, to_start, to_end};
  for (int i = 0; i < 5; ++i) {
    *to[i] = *from[i];
    *from[i] = 0.0;
  }
}

// Merges one reading into one group: the diameter keeps the larger, and the stages are summed. The
// spacing rule depends on whether kind contains the tray kind text.
void CTwObj::tw_szstp_add_to_values(const char* kind, double diameter, double* group_diameter,
                                    double spacing, double* group_spacing, double stages,
                                    double* group_stages, double start, double* group_start,
                                    double end, double* group_end) {
  *group_diameter = std::max(*group_diameter, diameter);
  *group_stages += stages;
  // Tray spacings of one group are alike; packed beds stack up.
  if (std::strstr(kind, kKindTray) != nullptr)
    *group_spacing = std::max(*group_spacing, spacing);
  else
    *group_spacing += spacing;
  // A start or end that is not above 0 counts as unset and takes the reading's value. After that
  // the start keeps the smallest and the end the largest, so a group at stages 5 to 10 merged with
  // a reading at 3 to 8 covers 3 to 10.
  if (!(*group_start > 0.0) || start < *group_start) *group_start = start;
  if (!(*group_end > 0.0) || end > *group_end) *group_end = end;
}

// Case rules ---------------------------------------------------------------------------

int CTwObj::tw_szstp_sizing_info(double diameter, double) { return diameter != 0.0 ? 1 : 0; }

// Each output is filled only while it is still 0 or below, so a value already on the record wins.
// Diameter and spacing take the larger group and stages the sum: groups of 5 and 4 ft with 10 and
// 8 stages give 5 ft and 18 stages.
void CTwObj::tw_szstp_assign_values_for_trayed(double* diameter, double* spacing, double* stages,
                                               double diameter1, double diameter2,
                                               double spacing1, double spacing2, double stages1,
                                               double stages2) {
  if (*diameter <= 0.0) *diameter = std::max(diameter1, diameter2);
  if (*spacing <= 0.0) *spacing = std::max(spacing1, spacing2);
  if (*stages <= 0.0) *stages = stages1 + stages2;
}

// As for trays, but the packing heights of both groups are summed: heights of 12 and 8 ft give 20
// ft.
void CTwObj::tw_szstp_assign_values_for_packed(double* diameter, double* pack_height,
                                               double* stages, double diameter1,
                                               double diameter2, double height1, double height2,
                                               double stages1, double stages2) {
  if (*diameter <= 0.0) *diameter = std::max(diameter1, diameter2);
  if (*pack_height <= 0.0) *pack_height = height1 + height2;
  if (*stages <= 0.0) *stages = stages1 + stages2;
}

// Folds both groups into the single diameter and tray spacing of tw. Returns 1 when the diameter
// ends up nonzero, and otherwise warns and returns 0.
int CTwObj::tw_szstp_case_tray_single(const TW_SECTION_GROUPS& g) {
  double stages = 0.0;  // the stage sum is not kept
  tw_szstp_assign_values_for_trayed(&tw->tower_diameter, &tw->tray_spacing, &stages, g.diameter1,
                                    g.diameter2, g.spacing1, g.spacing2, g.stages1, g.stages2);
  // tw_szstp_sizing_info answers 1 for any nonzero diameter and ignores its second argument.
  if (tw_szstp_sizing_info(tw->tower_diameter, 0.0)) return 1;
  ReportWarning(kMsgTraySectionsBadDiameter);
  return 0;
}

int CTwObj::tw_szstp_case_pack_single(const TW_SECTION_GROUPS& g) {
  double stages = 0.0;  // the stage sum is not kept
  // For packed kinds the group's spacing fields hold packing heights, summed by
  // tw_szstp_add_to_values, so they are passed here as the heights.
  tw_szstp_assign_values_for_packed(&packing->tower_diameter, &packing->pack_height, &stages,
                                    g.diameter1, g.diameter2, g.spacing1, g.spacing2, g.stages1,
                                    g.stages2);
  if (tw_szstp_sizing_info(packing->tower_diameter, 0.0)) return 1;
  ReportWarning(kMsgPackSectionsBadDiameter);
  return 0;
}

// A section another lies within, one of the same stages as another, or the
// only one listed leaves one group: the case rules would fill one section
// and write the other as 0 ft. Nothing of the sections is kept, so the own
// design fills both, and no simulator packing height speaks for its stages.
bool CTwObj::tw_szstp_has_two_sections(const TW_SECTION_GROUPS& g) {
  // Two sections exist only when both groups hold a diameter. Otherwise the message names the last
  // held section, with the range of whichever group holds a positive diameter (the second if it
  // does, else the first).
  if (g.diameter1 > 0.0 && g.diameter2 > 0.0) return true;
  const bool second = g.diameter2 > 0.0;
  const std::string name =
      "\"" + (sections_held.empty() ? std::string() : sections_held.back().name) + "\"";
  char message[kKeyLen + kNameLen];
  std::snprintf(message, sizeof message, kFormatMsgOneSectionLeft, name.c_str(),
                second ? g.start2 : g.start1, second ? g.end2 : g.end1, tw->number_of_stages);
  ReportWarning(message);
  pack_height_map.clear();
  return false;
}

int CTwObj::tw_szstp_case_tray(const TW_SECTION_GROUPS& g) {
  // Checks run in order: a packed code refuses trayed sections, a single diameter folds both
  // groups into one, and a double diameter needs both groups.
  if (IsPackedCode()) {
    ReportWarning(kMsgTraySectionsPackedChosen);
    return 0;
  }
  if (IsSingleDiameter()) return tw_szstp_case_tray_single(g);
  if (!tw_szstp_has_two_sections(g)) return 0;
  // The top section is the one with the lower stage numbers.
  const bool first_on_top = !(g.start2 < g.start1);
  // The zeros passed as the second group make the fill take one group's values as they stand,
  // since max(d, 0) is d and s + 0 is s.
  tw_szstp_assign_values_for_trayed(&tw->top_diameter, &tw->top_tray_spacing, &tw->top_stages,
                                    first_on_top ? g.diameter1 : g.diameter2, 0.0,
                                    first_on_top ? g.spacing1 : g.spacing2, 0.0,
                                    first_on_top ? g.stages1 : g.stages2, 0.0);
  tw_szstp_assign_values_for_trayed(&tw->bottom_diameter, &tw->bottom_tray_spacing,
                                    &tw->bottom_stages, first_on_top ? g.diameter2 : g.diameter1,
                                    0.0, first_on_top ? g.spacing2 : g.spacing1, 0.0,
                                    first_on_top ? g.stages2 : g.stages1, 0.0);
  // Returns 1 when either section received a nonzero diameter.
  if (tw_szstp_sizing_info(tw->bottom_diameter, 0.0) || tw_szstp_sizing_info(tw->top_diameter, 0.0))
    return 1;
  ReportWarning(kMsgTraySectionsBadDiameter);
  return 0;
}

int CTwObj::tw_szstp_case_pack(const TW_SECTION_GROUPS& g) {
  if (IsTrayedCode()) {
    ReportWarning(kMsgPackSectionsTrayedChosen);
    return 0;
  }
  if (IsSingleDiameter()) return tw_szstp_case_pack_single(g);
  if (!tw_szstp_has_two_sections(g)) return 0;
  // The top section is chosen by the same start-stage rule as for trays.
  const bool first_on_top = !(g.start2 < g.start1);
  tw_szstp_assign_values_for_packed(&packing->top_diameter, &packing->top_pack_height,
                                    &packing->top_stages, first_on_top ? g.diameter1 : g.diameter2,
                                    0.0, first_on_top ? g.spacing1 : g.spacing2, 0.0,
                                    first_on_top ? g.stages1 : g.stages2, 0.0);
  tw_szstp_assign_values_for_packed(&packing->bottom_diameter, &packing->bottom_pack_height,
                                    &packing->bottom_stages,
                                    first_on_top ? g.diameter2 : g.diameter1, 0.0,
                                    first_on_top ? g.spacing2 : g.spacing1, 0.0,
                                    first_on_top ? g.stages2 : g.stages1, 0.0);
  if (tw_szstp_sizing_info(packing->bottom_diameter, 0.0) ||
      tw_szstp_sizing_info(packing->top_diameter, 0.0))
    return 1;
  ReportWarning(kMsgPackSectionsBadDiameter);
  return 0;
}

// t holds the trayed groups and p the packed ones. With a single diameter, only the kind the code
// chose is used and the other kind is reported as unused. A double-diameter packed code refuses
// mixed sections.
int CTwObj::tw_szstp_case_mixed(const TW_SECTION_GROUPS& t, const TW_SECTION_GROUPS& p) {
  if (IsSingleDiameter()) {
    if (IsTrayedCode()) {
      ReportWarning(kMsgPackingUnusedTrayedChosen);
      return tw_szstp_case_tray_single(t);
    }
    ReportWarning(kMsgTraysUnusedPackedChosen);
    return tw_szstp_case_pack_single(p);
  }
  if (IsPackedCode()) {
    ReportWarning(kMsgMixedDoublePacked);
    return 0;
  }
  // Position 1 means the trays' first stage is not after the packing's, so the trays take the top
  // section and the packing the bottom.
  if (tw_szstp_case_mixed_check_position(t.start1, t.start2, p.start1, p.start2) == 1) {
    // Trays on top, packing below.
    tw_szstp_assign_values_for_trayed(&tw->top_diameter, &tw->top_tray_spacing, &tw->top_stages,
                                      t.diameter1, t.diameter2, t.spacing1, t.spacing2, t.stages1,
                                      t.stages2);
    tw_szstp_assign_values_for_packed(&packing->bottom_diameter, &packing->bottom_pack_height,
                                      &packing->bottom_stages, p.diameter1, p.diameter2,
                                      p.spacing1, p.spacing2, p.stages1, p.stages2);
    if (tw_szstp_sizing_info(tw->top_diameter, 0.0) ||
        tw_szstp_sizing_info(packing->bottom_diameter, 0.0))
      return 1;
  } else {
    // Otherwise the packing is on top and the trays take the bottom section.
    tw_szstp_assign_values_for_trayed(&tw->bottom_diameter, &tw->bottom_tray_spacing,
                                      &tw->bottom_stages, t.diameter1, t.diameter2, t.spacing1,
                                      t.spacing2, t.stages1, t.stages2);
    tw_szstp_assign_values_for_packed(&packing->top_diameter, &packing->top_pack_height,
                                      &packing->top_stages, p.diameter1, p.diameter2, p.spacing1,
                                      p.spacing2, p.stages1, p.stages2);
    if (tw_szstp_sizing_info(tw->bottom_diameter, 0.0) ||
        tw_szstp_sizing_info(packing->top_diameter, 0.0))
      return 1;
  }
  // Reached only when neither section that was filled received a nonzero diameter.
  ReportWarning(kMsgMixedUnreconciled);
  return 0;
}

int CTwObj::tw_szstp_case_mixed_check_position(double tray_start1, double tray_start2,
                                               double pack_start1, double pack_start2) {
  // The first stage of a kind: the smaller start, or the other when it is 0.
  auto first_stage = [](double a, double b) {
    const double smaller = std::min(a, b);
    // For starts (0, 7) the smaller value is 0, so 7 is returned; for (3, 7), 3 is returned. Two
    // zero starts give 0, which ranks above any positive start.
    return smaller == 0.0 ? std::max(a, b) : smaller;
  };
  // A tie gives 1, which puts the trays on top.
  return first_stage(tray_start1, tray_start2) <= first_stage(pack_start1, pack_start2) ? 1 : 2;
}

// Internal types ----------------------------------------------------------------------

int CTwObj::tw_szstp_obtain_internal_type(CStrList& tray_types, CStrList& packing_types) {
  const bool trayed = IsTrayedCode();
  // A code that is neither trayed nor packed succeeds without mapping anything. Only an unusable
  // map object makes this return 0.
  if (!trayed && !IsPackedCode()) return 1;
  // Only the list of the chosen kind is mapped.
  CStrList& types = trayed ? tray_types : packing_types;
  CkvGenericObject map(user_instance, kMapDatabase, trayed ? kMapTrayType : kMapPackingType, 0,
                       nullptr, 0);
  if (!map.IsValid()) return 0;
  const bool double_diameter = SameTextIgnoringCase(category_code, kCategoryDouble);
  for (int i = 0; i < types.GetLength(); ++i) {
    std::int64_t label = 0;
    const char* type = types.GetTextAt(i, &label);
    char mapped[kMappedLen] = {};
    // A missing type, one the map does not hold, or one that maps to empty text adds a note to
    // calculations and is skipped.
    if (type == nullptr || !map.GetValue(type, mapped, sizeof mapped) || mapped[0] == '\0') {
      char note[kMappedLen + 256];
      std::snprintf(note, sizeof note, kFormatUnmappedType, type != nullptr ? type : "");
      calculations.AddTextList(note, '\n');
      continue;
    }
    for (char* c = mapped; *c != '\0'; ++c)
      *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    // A mapped name longer than its field is cut to it.
    if (trayed) {
      // Each mapped tray type overwrites the last one, so the last mapped type in the list is
      // kept.
      CopyText(tw->tray_type, sizeof tw->tray_type, mapped);
    } else if (double_diameter) {
      // A label of kLabelTop fills the top material and any other label fills the bottom. A later
      // item overwrites an earlier one for the same section.
      if (label == kLabelTop)
        CopyText(packing->top_packing_material, sizeof packing->top_packing_material, mapped);
      else
        CopyText(packing->bottom_packing_material, sizeof packing->bottom_packing_material,
                 mapped);
    } else {
      // With a single packing material, the first type that maps is kept and the loop stops.
      CopyText(packing->packing_material, sizeof packing->packing_material, mapped);
      break;
    }
  }
  return 1;
}

// Pack-height map -------------------------------------------------------------------------

void CTwObj::tw_pack_height_key(double start, double end, char* out, std::size_t size) {
  // Start 2 and end 10 give "Pack Sizing_2.000000_10.000000". Keys match only when both stages
  // print the same at six decimals.
  std::snprintf(out, size, kFormatPackHeightKey, kKindPackSizing, start, end);
}

// Moves a packing height from the key of the old stage range to the key of the new one. An empty
// map or an unchanged range leaves the map alone.
void CTwObj::tw_pack_adjust_pack_height_map(double old_start, double old_end, double new_start,
                                            double new_end) {
  if (pack_height_map.empty() || (old_start == new_start && old_end == new_end)) return;
  char key[kKeyLen];
  tw_pack_height_key(old_start, old_end, key, sizeof key);
  double hetp = 0.0;
  const auto found = pack_height_map.find(key);
  if (found != pack_height_map.end()) {
    hetp = found->second;
    pack_height_map.erase(found);
  }
  // The old entry is already removed. A new range with a 0 end or start gets no entry, and an old
  // key that was absent gives the new key a height of 0.
  if (new_start == 0.0 || new_end == 0.0) return;
  tw_pack_height_key(new_start, new_end, key, sizeof key);
  pack_height_map[key] = hetp;
}
