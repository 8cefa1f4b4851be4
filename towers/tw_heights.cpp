// CTwObj: stage-by-stage diameters from the block's stage flows, the
// largest stage diameter, the double-diameter split, and the tangent heights
// of a trayed tower or of the sections of a double-diameter tower.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/genx32.h"
#include "towers/tw_obj.h"
#include "framework/message_text.h"
#include "towers/tw_tables.h"

using namespace tw_text;

namespace {

// The split: a stage whose diameter is at least this far below the largest
// (per cent) belongs to the top section, and the bottom must keep more than
// this share of the stages (per cent).
constexpr double kSplitDeviationPercent = 20.0;
constexpr double kSplitBottomSharePercent = 20.0;
// Tray spacing of a trayed tower that has none (INCHES).
constexpr double kDefaultTraySpacingIn = 24.0;
// Room for a number text, a stage label or a calculation line.
constexpr std::size_t kNumberTextLen = 64;
constexpr std::size_t kLineLen = 512;
// The diameter list's entry for a stage left out: no diameter, so neither
// the largest stage nor the split counts it.
constexpr const char* kNoStageDiameter = "0";

// The number of a list text (trailing blanks removed), 0 when it is none.
double ListNumber(const char* text) {
  if (text == nullptr) return 0.0;
  char copy[kNumberTextLen];
  CopyText(copy, sizeof copy, text);
  text_remove_trailing_blanks(copy);
  double value = 0.0;
  return convert_todouble(copy, &value) == 0 ? value : 0.0;
}


}  // namespace

// Stage diameters ---------------------------------------------------------------------

int CTwObj::twdia_get_stage_diameter(CStrList& stages, CStrList& liquid_flows,
                                     CStrList& vapor_flows, CStrList& diameters) {
  char units[kNameLen] = {};
  tw_setup_get_stage_flow_units(units, sizeof units);
  char line[kLineLen];
  std::snprintf(line, sizeof line, kFormatFlowUnitsTrace, units);
  calculations.AddTextList(line, '\n');
  if (units[0] == '\0') return 0;
  int designed = 0;
  for (int i = 0; i < stages.GetLength(); ++i) {
    const char* stage = stages.GetTextAt(i);
    const char* liquid_text = liquid_flows.GetTextAt(i);
    const char* vapor_text = vapor_flows.GetTextAt(i);
    if (stage == nullptr || liquid_text == nullptr || vapor_text == nullptr) continue;
    double liquid = 0.0;
    double vapor = 0.0;
    // One bad row (a negative flow, or a text that is no number) is that
    // stage alone: it is said and left out, and the other stages still
    // design the column. Its diameter list keeps the stage's place.
    const struct {
      const char* profile;
      const char* text;
      double mol_weight;
      double* mass;
    } flows[] = {{kProfileLiquidFlow, liquid_text, tw->liq_mol_weight, &liquid},
                 {kProfileVaporFlow, vapor_text, tw->vap_mol_weight, &vapor}};
    bool usable = true;
    for (const auto& flow : flows) {
      char value[kNumberTextLen];
      CopyText(value, sizeof value, flow.text);
      text_remove_trailing_blanks(value);
      if (!tw_tables::IsTableNumber(value)) {
        FormatMessage(line, sizeof line, kFormatMsgStageFlowNoNumber, sim_block_name, stage,
                      flow.profile, value);
        ReportWarning(line);
        usable = false;
        continue;
      }
      const double given = tw_tables::TableNumber(value);
      if (tw_setup_get_stage_mass_rate(given, units, flow.mol_weight, *flow.mass)) continue;
      std::snprintf(line, sizeof line, kFormatMsgNegativeStageFlow, sim_block_name, stage,
                    flow.profile, given, units);
      ReportWarning(line);
      usable = false;
    }
    if (!usable) {
      diameters.Append(kNoStageDiameter, 0);
      continue;
    }
    double diameter = 0.0;
    const char* trace = nullptr;
    if (BeginsWith(tw->tray_type, kTrayPrefixSieve) || BeginsWith(tw->tray_type, kTrayPrefixTurbo)) {
      trace = kFormatStageSieve;
    } else if (BeginsWith(tw->tray_type, kTrayPrefixBubbleCap)) {
      trace = kFormatStageBubbleCap;
    } else if (BeginsWith(tw->tray_type, kTrayPrefixValve)) {
      trace = kFormatStageValve;
    } else if (IsPackedCode()) {
      trace = kFormatStagePacked;
    }
    if (trace != nullptr) {
      std::snprintf(line, sizeof line, trace, stage);
      calculations.AddTextList(line, '\n');
    }
    if (trace == kFormatStageSieve) {
      diameter = twst1_calc_stage_diameter(liquid, vapor, tw->liq_density, tw->vap_density);
    } else if (trace == kFormatStageBubbleCap) {
      diameter = twst1_bc_calc_stage_diameter(liquid, vapor, tw->liq_density, tw->vap_density);
    } else if (trace == kFormatStageValve) {
      diameter = twst1_valve_calc_stage_diameter(liquid, vapor, tw->liq_density, tw->vap_density);
    } else if (trace == kFormatStagePacked) {
      diameter = tw_pack_calc_stage_diameter(liquid, vapor, tw->liq_density, tw->vap_density);
    }
    if (!std::isfinite(diameter)) {
      std::snprintf(line, sizeof line, kFormatStageDiameterNotFinite, stage);
      ReportDesignFailure(line);
      return 0;
    }
    // A stage without a diameter leaves the stage-by-stage design incomplete:
    // the largest of the other stages would be no design of the column.
    if (!(diameter > 0.0)) return 0;
    char text[kNumberTextLen] = {};
    compiler_float_to_string(diameter, text, sizeof text);
    if (text[0] == '\0') {
      diameters.Append(kNoStageDiameter, 0);
      continue;
    }
    diameters.Append(text, 0);
    ++designed;
  }
  if (designed > 0) return 1;
  // Every row left out: no stage gives a design.
  if (diameters.GetLength() > 0) {
    std::snprintf(line, sizeof line, kFormatMsgNoStageRowUsable, sim_block_name);
    ReportWarning(line);
  }
  return 0;
}

int CTwObj::GetMaxDiameterAndStage(CStrList& stages, CStrList& diameters, double* max_diameter,
                                   double* stage) {
  if (stages.GetLength() == 0 || diameters.GetLength() == 0) return 0;
  double best = 0.0;
  double best_stage = 0.0;
  for (int i = 0; i < diameters.GetLength(); ++i) {
    const char* stage_text = stages.GetTextAt(i);
    const char* diameter_text = diameters.GetTextAt(i);
    if (stage_text == nullptr || diameter_text == nullptr) continue;
    const double diameter = ListNumber(diameter_text);
    if (diameter > best) {
      best = diameter;
      best_stage = ListNumber(stage_text);
    }
  }
  if (best > 0.0) {
    *max_diameter = best;
    *stage = best_stage;
  }
  return 1;
}

int CTwObj::GetDoubleDiameterInfo(CStrList& stages, CStrList& diameters, double* bottom_diameter,
                                  double* bottom_stages, double* top_diameter,
                                  double* top_stages) {
  calculations.AddTextList(kTraceSplitProcedure, '\n');
  const double n = tw->number_of_stages;
  double largest = 0.0;
  double largest_stage = 0.0;
  GetMaxDiameterAndStage(stages, diameters, &largest, &largest_stage);
  if (!(largest > 0.0)) return 0;
  if (!(largest_stage > 0.0) || largest_stage > n) largest_stage = n;
  double top = 0.0;
  double count = 0.0;
  for (int i = 0; i < diameters.GetLength(); ++i) {
    const double diameter = ListNumber(diameters.GetTextAt(i));
    if (!(diameter > 0.0)) continue;
    const double stage = ListNumber(stages.GetTextAt(i));
    const double deviation = std::fabs(largest - diameter) / largest * 100.0;
    if (deviation >= kSplitDeviationPercent && stage < largest_stage) {
      count += 1.0;
      if (diameter > top) top = diameter;
    }
  }
  if (top > 0.0 && count > 0.0 && n > 0.0 && (n - count) / n * 100.0 > kSplitBottomSharePercent) {
    *bottom_diameter = largest;
    *top_diameter = top;
    *top_stages = count;
    *bottom_stages = n - count;
  } else {
    *bottom_diameter = largest;
    *top_diameter = largest;
    *bottom_stages = std::ceil(n / 2.0);
    *top_stages = n - std::ceil(n / 2.0);
  }
  return 1;
}

int CTwObj::twdia_calc_diameter_dtw(double* diameter) {
  CStrList stages, liquid, vapor, diameters;
  if (!tw_setup_get_stage_info(stages, liquid, vapor)) return 0;
  if (!twdia_get_stage_diameter(stages, liquid, vapor, diameters)) return 0;
  double largest = 0.0;
  double stage = 0.0;
  const int result = GetMaxDiameterAndStage(stages, diameters, &largest, &stage);
  if (largest > 0.0) *diameter = largest;
  return result;
}

int CTwObj::twdia_calc_diameter_dddt(double* bottom_diameter, double* bottom_stages,
                                     double* top_diameter, double* top_stages) {
  CStrList stages, liquid, vapor, diameters;
  if (!tw_setup_get_stage_info(stages, liquid, vapor)) return 0;
  if (!twdia_get_stage_diameter(stages, liquid, vapor, diameters)) return 0;
  return GetDoubleDiameterInfo(stages, diameters, bottom_diameter, bottom_stages, top_diameter,
                               top_stages);
}

// Heights ------------------------------------------------------------------------------

void CTwObj::twst1_height() {
  WriteStatus(kStatusHeight);
  const bool single = SameTextIgnoringCase(category_code, kCategorySingle);
  if (single && IsTrayedCode()) {
    twst1_calc_ht_for_dtw();
  } else if (single && IsPackedCode()) {
    tw_pack_calc_packedheight_for_dtw();
  } else {
    twst1_calc_ht_for_dddt();
  }
  WriteStatus(kStatusHeightDone);
}

void CTwObj::twst1_calc_ht_for_dtw() {
  if (!IsGiven(tw->tray_spacing)) tw->tray_spacing = kDefaultTraySpacingIn;
  if (IsGiven(tw->tangent_height)) return;
  calculations.AddTextList(kTraceTowerHeight, '\n');
  twst1_calc_ht(&tw->tangent_height, tw->vapor_disengagement_height, tw->bottom_sump_height,
                &tw->number_of_trays, 1.0, tw->tray_spacing);
}

void CTwObj::twst1_calc_ht(double* height, double vapor_height, double sump_height,
                           double* trays, double divisor, double spacing) {
  const double count = std::ceil(*trays / divisor);
  // Without trays there is no trayed height: (0 - 1) trays would give a
  // negative one. The height stays unset.
  if (!(count > 0.0)) return;
  *trays = count;
  const double internal_inches = (count - 1.0) * spacing;
  const double internal_feet = ConvertUnits(internal_inches, kUnitsInches, kUnitsFeet);
  const double worked = internal_feet + vapor_height + sump_height;
  char line[kLineLen];
  FormatMessage(line, sizeof line, kFormatHeightTrace, internal_inches, count, spacing,
                internal_feet, worked, internal_feet, vapor_height, sump_height);
  calculations.AddTextList(line, '\n');
  // One tray with neither sump nor vapour space stacks into 0 ft: that is no
  // column, and its 0 ft is never written as one.
  if (!(worked > 0.0)) {
    FormatMessage(line, sizeof line, kFormatMsgHeightNotAboveZero, count, worked, spacing,
                  vapor_height, sump_height);
    ReportDesignFailure(line);
    return;
  }
  *height = worked;
}

int CTwObj::twst1_check_section_position() { return tw->bottom_diameter > 0.0 ? 1 : 2; }

int CTwObj::check_section_type(double packed_top, double packed_bottom, double tray_top,
                               double tray_bottom) {
  const bool packed = packed_top > 0.0 || packed_bottom > 0.0;
  const bool trayed = tray_top > 0.0 || tray_bottom > 0.0;
  if (packed && trayed) return 3;
  if (!packed) return 1;
  return 2;
}

void CTwObj::twst1_calc_ht_for_dddt() {
  // A section whose report gave no spacing takes the tower's, as a
  // single-diameter tower does: its trays are never stacked in 0 ft.
  auto settle_spacing = [this](double& spacing) {
    if (!IsGiven(spacing))
      spacing = tw->tray_spacing > 0.0 ? tw->tray_spacing : kDefaultTraySpacingIn;
  };
  auto top_trays = [this, &settle_spacing]() {
    settle_spacing(tw->top_tray_spacing);
    if (IsGiven(tw->top_tangent_height)) return;
    calculations.AddTextList(kTraceTopTrays, '\n');
    twst1_calc_ht(&tw->top_tangent_height, tw->vapor_disengagement_height, 0.0, &tw->top_trays,
                  1.0, tw->top_tray_spacing);
  };
  auto bottom_trays = [this, &settle_spacing]() {
    settle_spacing(tw->bottom_tray_spacing);
    if (IsGiven(tw->bottom_tangent_height)) return;
    calculations.AddTextList(kTraceBottomTrays, '\n');
    twst1_calc_ht(&tw->bottom_tangent_height, 0.0, tw->bottom_sump_height, &tw->bottom_trays,
                  1.0, tw->bottom_tray_spacing);
  };
  auto top_packed = [this]() {
    if (!IsGiven(packing->top_pack_height)) {
      calculations.AddTextList(kTraceTopPackHeight, '\n');
      tw_pack_calculate_pack_height(&packing->top_pack_height, packing->top_diameter,
                                    packing->top_stages);
    }
    // Its beds are as short as the default largest bed, as a column of one
    // diameter's: said alike.
    if (packing->top_pack_height > 0.0) tw_warn_bed_height_default();
    if (!IsGiven(packing->top_tangent_height)) {
      calculations.AddTextList(kTraceTopPacked, '\n');
      tw_pack_calculate_height(&packing->top_tangent_height, packing->top_pack_height,
                               packing->top_diameter, packing->top_stages,
                               tw->vapor_disengagement_height, 0.0);
    }
  };
  auto bottom_packed = [this]() {
    if (!IsGiven(packing->bottom_pack_height)) {
      calculations.AddTextList(kTraceBottomPackHeight, '\n');
      tw_pack_calculate_pack_height(&packing->bottom_pack_height, packing->bottom_diameter,
                                    packing->bottom_stages);
    }
    // Its beds are as short as the default largest bed, as a column of one
    // diameter's: said alike.
    if (packing->bottom_pack_height > 0.0) tw_warn_bed_height_default();
    if (!IsGiven(packing->bottom_tangent_height)) {
      calculations.AddTextList(kTraceBottomPacked, '\n');
      tw_pack_calculate_height(&packing->bottom_tangent_height, packing->bottom_pack_height,
                               packing->bottom_diameter, packing->bottom_stages, 0.0,
                               tw->bottom_sump_height);
    }
  };
  switch (check_section_type(packing->top_diameter, packing->bottom_diameter, tw->top_diameter,
                             tw->bottom_diameter)) {
    case 1:
      top_trays();
      bottom_trays();
      break;
    case 2:
      top_packed();
      bottom_packed();
      break;
    case 3:
      calculations.AddTextList(kTraceMixedTower, '\n');
      if (twst1_check_section_position() == 1) {
        bottom_trays();
        top_packed();
      } else {
        top_trays();
        bottom_packed();
      }
      break;
    default:
      break;
  }
}

bool CTwObj::twst1_sections_designed() {
  struct Section {
    const char* which;
    bool trayed;
    double diameter;
    double tangent_height;
    double amount;
  };
  const Section trayed_top = {kLabelTopSection, true, tw->top_diameter, tw->top_tangent_height,
                              tw->top_trays};
  const Section trayed_bottom = {kLabelBottomSection, true, tw->bottom_diameter,
                                 tw->bottom_tangent_height, tw->bottom_trays};
  const Section packed_top = {kLabelTopSection, false, packing->top_diameter,
                              packing->top_tangent_height, packing->top_pack_height};
  const Section packed_bottom = {kLabelBottomSection, false, packing->bottom_diameter,
                                 packing->bottom_tangent_height, packing->bottom_pack_height};
  const Section* sections[2] = {&trayed_top, &trayed_bottom};
  switch (check_section_type(packing->top_diameter, packing->bottom_diameter, tw->top_diameter,
                             tw->bottom_diameter)) {
    case 2:
      sections[0] = &packed_top;
      sections[1] = &packed_bottom;
      break;
    case 3:
      if (twst1_check_section_position() == 1)
        sections[0] = &packed_top;
      else
        sections[1] = &packed_bottom;
      break;
    default:
      break;
  }
  for (const Section* section : sections) {
    if (section->diameter > 0.0 && section->tangent_height > 0.0 && section->amount > 0.0)
      continue;
    char line[kLineLen];
    FormatMessage(line, sizeof line, kFormatMsgSectionEmpty, section->which, section->diameter,
                  section->tangent_height, section->amount,
                  section->trayed ? kLabelSectionTrays : kLabelSectionPacking);
    ReportDesignFailure(line);
    return false;
  }
  return true;
}
