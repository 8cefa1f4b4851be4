// CMultiTwObj: each section sized with its own records (process data, the
// simulator section's values, the design, trays and heights joined along
// the column) and each section's results written under its suffix.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "towers/tw_multi_obj.h"

using namespace tw_text;
using namespace tw_multi_text;

// Sizing ------------------------------------------------------------------------------

// Sized in token order, so that the sub-sections of one tower section come
// one after the other; the first failing set-up stops the rest.
int CMultiTwObj::Size() {
  section_sized.clear();
  for (const auto& [token, internals] : section_internals) section_sized[token] = 0;
  if (section_internals.empty()) return 0;
  PreviousSection previous;
  bool every_section_sized = true;
  for (auto& [token, internals] : section_internals) {
    PreviousSection done;
    if (!SizeOneSection(token, internals, previous, done)) return 0;
    // A section left without a diameter, or whose figures were refused,
    // fails the tower, wherever it stands.
    const bool sized = done.diameter > 0.0 && !done.refused;
    section_sized[token] = sized ? 1 : 0;
    every_section_sized = every_section_sized && sized;
    previous = done;
  }
  return every_section_sized ? 1 : 0;
}

int CMultiTwObj::sizeSection() {
  if (!tw_setup_main()) return 0;
  tw_fluid();
  return 1;
}

int CMultiTwObj::SizeOneSection(const std::string& token, CInternals& internals,
                                const PreviousSection& previous, PreviousSection& done) {
  const TokenParts parts = SelectToken(token, false);
  const SECTION_INFO* record = SectionOf(token);
  if (parts.trayed) {
    SetItemCode(kItemTrayed);
    if (record != nullptr) internals.tray_info.section_stages = record->number_of_stages;
  } else {
    SetItemCode(kItemPacked);
  }
  // Its failures name it by the simulator's section and stages.
  section_label.clear();
  if (record != nullptr) {
    const auto held = std::find_if(sections_held.begin(), sections_held.end(),
                                   [record](const HeldSection& h) {
                                     return h.start == record->start_stage;
                                   });
    char label[kNameLen + 96];
    std::snprintf(label, sizeof label, kFormatSectionLabel,
                  held != sections_held.end() ? held->name.c_str() : "", record->start_stage,
                  record->end_stage);
    section_label = label;
  }
  // Both of the section's own records: a packed section sized on another
  // section's tray record would take that section's process data, design
  // conditions, sump and vapour heights.
  LoadSection(internals);
  if (!sizeSection()) return 0;
  // A section operates at its own stages' pressures: one at the bottom of a
  // vacuum column is tested for vacuum on them, not on the column's lowest.
  double lowest = 0.0;
  if (record != nullptr &&
      tw_setup_lowest_stage_pressure(record->start_stage, record->end_stage, &lowest))
    tw->min_stage_pressure = lowest;
  if (record != nullptr) {
    // The simulator's section as the first of two groups, the second empty.
    const TW_SECTION_GROUPS groups = {
        record->tower_diameter, 0.0, parts.trayed ? record->tray_spacing : record->pack_height,
        0.0, record->number_of_stages, 0.0, record->start_stage, record->end_stage, 0.0, 0.0};
    CStrList tray_types;
    CStrList packing_types;
    if (parts.trayed) {
      tw_szstp_case_tray(groups);
      if (record->sim_tray_type[0] != '\0') tray_types.Append(record->sim_tray_type, 0);
    } else {
      tw_szstp_case_pack(groups);
      if (record->sim_packing_type[0] != '\0')
        packing_types.Append(record->sim_packing_type, 0);
    }
    tw_szstp_obtain_internal_type(tray_types, packing_types);
  }
  tw_perform_sizing();
  tw_main_obtain_actual_no_of_trays();
  // A design or a given tray count refused (beyond the limit) refuses the
  // section before any height is stacked on it.
  const bool trays_refused = design_failed != 0;
  StoreSection(internals);
  done.number = parts.section_number;
  if (trays_refused) {
    done.diameter = internals.tray_info.tower_diameter;
    done.refused = true;
  } else if (parts.trayed) {
    done.refused = !TrayedSectionHeight(parts.section_number, internals.tray_info, previous,
                                        &done.diameter, &done.height);
  } else {
    done.refused = !PackedSectionHeight(parts.section_number, record, internals, previous,
                                        &done.diameter, &done.height);
  }
  return 1;
}

// Heights -------------------------------------------------------------------------------

namespace {

// Room for a calculation line of a section's height.
constexpr std::size_t kTraceLen = 256;
}  // namespace

// A height is worked out only when none is given; a given one stands as it
// is. A height that could not be worked out (no trays) is not adjusted into
// one.
bool CMultiTwObj::TrayedSectionHeight(int section_number, QM_TW_INFO& tray,
                                      const PreviousSection& previous, double* diameter,
                                      double* height) {
  *diameter = tray.tower_diameter;
  *height = tray.tangent_height;
  if (IsGiven(*height)) return true;
  tray.tangent_height = 0.0;
  SetTowerTrStruct(tray);
  twst1_height();
  GetTowerTrStruct(tray);
  // Trays that stack into no height at all refuse the section.
  if (design_failed) return false;
  double h = tray.tangent_height;
  double sump = tray.bottom_sump_height;
  double vapor = tray.vapor_disengagement_height;
  if (section_number == previous.number) {
    tray.tower_diameter = std::max(previous.diameter, *diameter);
    if (h > 0.0) JoinSectionHeight(section_number, previous, &h, sump, vapor);
  } else if (h > 0.0) {
    calcSectionHeight(&section_number, &h, &sump, &vapor);
  }
  tray.tangent_height = h;
  *height = h;
  return true;
}

// The sump and vapour heights are the section's own (its tray record). The
// slots of a packed part are named by its own sub-section number (set from
// its token with its inputs), not by the part sized before it.
bool CMultiTwObj::PackedSectionHeight(int section_number, const SECTION_INFO* record,
                                      CInternals& internals, const PreviousSection& previous,
                                      double* diameter, double* height) {
  PACKING_INFO& pack = internals.packing_info;
  const QM_TW_INFO& tray = internals.tray_info;
  *diameter = pack.tower_diameter;
  *height = pack.tangent_height;
  if (IsGiven(*height) && IsGiven(pack.pack_height)) return BedsWithinLimit(pack);
  const double stages = record != nullptr ? record->number_of_stages : tray.number_of_stages;
  double sump = tray.bottom_sump_height;
  double vapor = tray.vapor_disengagement_height;
  // Worked on the working record, so that the HETP the packed height took
  // stays with the section.
  SetTowerPkStruct(pack);
  if (!IsGiven(packing->pack_height)) {
    if (record != nullptr) {
      tw_pack_calculate_section_pack_height(&packing->pack_height, *diameter,
                                            record->start_stage, record->end_stage);
    } else {
      tw_pack_calculate_pack_height(&packing->pack_height, *diameter, stages);
    }
  }
  tw_pack_calculate_height(&packing->tangent_height, packing->pack_height, *diameter, stages,
                           vapor, sump);
  GetTowerPkStruct(pack);
  // A packed height that failed (an HETP of 0 or less) is no section: its
  // 0 ft of packing and 0 ft column are never written as one.
  if (!tw_pack_height_stands(pack.pack_height, tw_pack_hetp_reason().c_str())) return false;
  double h = pack.tangent_height;
  if (section_number == previous.number) {
    pack.tower_diameter = std::max(previous.diameter, *diameter);
    if (h > 0.0) JoinSectionHeight(section_number, previous, &h, sump, vapor);
  } else if (h > 0.0) {
    calcSectionHeight(&section_number, &h, &sump, &vapor);
  }
  pack.tangent_height = h;
  *height = h;
  return BedsWithinLimit(pack);
}

// The beds the writer counts for the section: its own number, else its
// packed height over the largest bed.
bool CMultiTwObj::BedsWithinLimit(const PACKING_INFO& pack) {
  double beds = pack.number_of_sections;
  const bool worked_out = !(beds > 0.0) && pack.pack_height > 0.0 && pack.max_section_height > 0.0;
  if (worked_out) beds = std::ceil(pack.pack_height / pack.max_section_height);
  SetTowerPkStruct(pack);
  if (!tw_pack_check_bed_count(beds)) return false;
  if (worked_out) tw_warn_bed_height_default();
  tw_pack_warn_given_beds();
  return true;
}

// A part of the section sized before joins it: one height for both, less
// this part's sump and vapour heights, which the part before keeps.
void CMultiTwObj::JoinSectionHeight(int section_number, const PreviousSection& previous,
                                    double* height, double sump_height, double vapor_height) {
  const double own = *height;
  *height = own + previous.height - sump_height - vapor_height;
  char line[kTraceLen];
  std::snprintf(line, sizeof line, kFormatTraceSectionJoined, section_number, *height, own,
                previous.height, sump_height, vapor_height);
  calculations.AddTextList(line, '\n');
}

// A section keeps its vapour-disengagement height only as section 1 and its
// sump only as the last section; elsewhere each is replaced by 1 ft.
void CMultiTwObj::calcSectionHeight(const int* section_number, double* height,
                                    double* sump_height, double* vapor_height) {
  constexpr double kJoinAllowanceFt = 1.0;
  const double own = *height;
  double vapor_taken = 0.0;
  double sump_taken = 0.0;
  double allowance = 0.0;
  if (*section_number != 1) {
    vapor_taken = *vapor_height;
    allowance += kJoinAllowanceFt;
  }
  if (*section_number != section_count) {
    sump_taken = *sump_height;
    allowance += kJoinAllowanceFt;
  }
  if (allowance == 0.0) return;
  *height = own - vapor_taken - sump_taken + allowance;
  char line[kTraceLen];
  std::snprintf(line, sizeof line, kFormatTraceSectionEnds, *section_number, *height, own,
                vapor_taken, sump_taken, allowance);
  calculations.AddTextList(line, '\n');
}

// Results -------------------------------------------------------------------------------

// A section that the last Size stopped at, left without a diameter or never
// reached has no results to write: nothing is written for it (no zero, no
// default, no design conditions), and what the item holds stays.
int CMultiTwObj::SaveParameters() {
  int trayed = 0;
  int packed = 0;
  for (auto& [token, internals] : section_internals) {
    const TokenParts parts = SelectToken(token, true);
    SetItemCode(parts.trayed ? kItemTrayed : kItemPacked);
    ++(parts.trayed ? trayed : packed);
    const auto sized = section_sized.find(token);
    if (!section_sized.empty() && (sized == section_sized.end() || sized->second != 1)) {
      // The numbered warnings of earlier requests go at the first section all
      // the same.
      if (!saved_parameters) twst2_remove_stale_warnings();
      saved_parameters = 1;
      continue;
    }
    LoadSection(internals);
    sizing_stopped = 0;
    twst2_parameters();
    twst2_results();
    StoreSection(internals);
  }
  if (comp_object != nullptr && comp_object->IsValid()) {
    comp_object->SetValue(kSlotTrayedSectionCount, static_cast<double>(trayed), kUnitsNone, 0);
    comp_object->SetValue(kSlotPackedSectionCount, static_cast<double>(packed), kUnitsNone, 0);
  }
  return 1;
}
