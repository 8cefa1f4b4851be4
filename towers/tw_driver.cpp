// CTwObj: the sizing driver (process data, fluid estimates, the diameter
// design by tray type, actual trays and heights) and the fluid estimates.
#include <cmath>
#include <cstring>

#include "host/genx32.h"
#include "towers/tw_obj.h"
#include "framework/message_text.h"

using namespace tw_text;

namespace {

// Liquid density when nothing gives one: water (PCF).
constexpr double kDefaultLiquidDensityPcf = 62.4;
// Vapour viscosity when nothing gives one (CPOISE).
constexpr double kDefaultVaporViscosityCp = 0.022;
// Liquid viscosity estimate: 0.324 cP times the root of the density in g/cm3.
constexpr double kViscosityFactorCp = 0.324;
// Relative volatility when none is given, and the class limits.
constexpr double kDefaultRelativeVolatility = 1.5;
constexpr double kVeryLowVolatilityLimit = 1.2;
constexpr double kLowVolatilityLimit = 1.5;
// O'Connell overall efficiency E = 0.492 (mu_L a)^-0.245, capped by class.
constexpr double kOConnellFactor = 0.492;
constexpr double kOConnellExponent = -0.245;
constexpr double kEfficiencyCapVeryLow = 0.6;
constexpr double kEfficiencyCapLow = 0.75;
constexpr double kEfficiencyCapHigh = 0.9;
// Surface tension outside these limits (dyne/cm) is taken as the upper one.
constexpr double kSurfaceTensionMin = 1.0;
constexpr double kSurfaceTensionMax = 25.0;
// Box style of the tray-count warning (exclamation).
constexpr unsigned kWarningBoxStyle = MB_OK | MB_ICONEXCLAMATION;
// Room for a formatted calculation line or message.
constexpr std::size_t kLineLen = 512;

}  // namespace

// Driver ---------------------------------------------------------------------------

int CTwObj::tw_main() {
  design_failed = 0;
  WriteStatus(kStatusInitializing);
  WriteStatus(kStatusCheckingInternals);
  if (IsReportTarvels()) {
    ReportError(kMsgTarvest);
    return 0;
  }
  if (IsPackedCode()) {
    // A reactor recognised is sized, or refused (its packing without height).
    const int reactor = tw_preac();
    if (reactor != 0) return design_failed ? 0 : reactor;
  }
  WriteStatus(kStatusProcessInfo);
  if (item_code[0] == '\0') {
    ReportError(kMsgNoItemCode);
    return 0;
  }
  if (!tw_setup_main()) return 0;
  WriteStatus(kStatusFluid);
  tw_fluid();
  WriteStatus(kStatusSizingInfo);
  // A simulator section that cannot stand, or a height step that refuses its
  // figures (no packing height, a bed count beyond the limit), ends the
  // design with its error: no fallback stands for it.
  const int simulator_sizes = tw_szstp_main();
  if (design_failed) return 0;
  if (simulator_sizes == 0 && tw_perform_sizing() == 0) return 0;
  tw_main_obtain_actual_no_of_trays();
  if (design_failed) return 0;
  twst1_height();
  if (design_failed) return 0;
  // No section of a double-diameter tower is written as 0 ft or no trays.
  if (!IsSingleDiameter() && !twst1_sections_designed()) return 0;
  WriteStatus(kStatusClosing);
  return 1;
}


int CTwObj::tw_perform_sizing() {
  design_failed = 0;
  WriteStatus(kStatusDiameterSizing);
  if (IsPackedCode()) {
    if (!tw_pack()) return 0;
  } else if (BeginsWith(tw->tray_type, kTrayPrefixSieve) ||
             BeginsWith(tw->tray_type, kTrayPrefixTurbo)) {
    twst1();
  } else if (BeginsWith(tw->tray_type, kTrayPrefixBubbleCap)) {
    twst1_bc();
  } else if (BeginsWith(tw->tray_type, kTrayPrefixValve)) {
    twst1_v();
  } else {
    ReportWarning(kMsgUnknownTrayType);
    CopyText(tw->tray_type, sizeof tw->tray_type, kTrayTypeSieve);
    twst1();
  }
  if (design_failed) return 0;
  WriteStatus(kStatusActualTraysNext);
  WriteStatus(kStatusSizingDone);
  return 1;
}

// Fluid estimates ----------------------------------------------------------------------

void CTwObj::tw_fluid() {
  tw_est_viscosity();
  tw_est_relative_volatility();
  tw_est_tray_efficiency();
  if (tw->surface_tension > kSurfaceTensionMax || tw->surface_tension < kSurfaceTensionMin)
    tw->surface_tension = kSurfaceTensionMax;
}

void CTwObj::tw_est_viscosity() {
  if (tw->liq_density <= 0.0) tw->liq_density = kDefaultLiquidDensityPcf;
  if (tw->liq_viscosity <= 0.0) {
    const double grams_per_cc = ConvertUnits(tw->liq_density, kUnitsPcf, kUnitsGramPerCc);
    tw->liq_viscosity = kViscosityFactorCp * compiler_pow_double(grams_per_cc, 0.5);
  }
  if (tw->vap_viscosity <= 0.0) tw->vap_viscosity = kDefaultVaporViscosityCp;
}

void CTwObj::tw_est_relative_volatility() {
  if (!IsGiven(tw->relative_volatility)) tw->relative_volatility = kDefaultRelativeVolatility;
  if (tw->volatility_class[0] != '\0') return;
  const double a = tw->relative_volatility;
  const char* volatility = a <= kVeryLowVolatilityLimit ? kVolatilityVeryLow
                           : a <= kLowVolatilityLimit   ? kVolatilityLow
                                                        : kVolatilityHigh;
  CopyText(tw->volatility_class, sizeof tw->volatility_class, volatility);
}

void CTwObj::tw_est_tray_efficiency() {
  bool own_efficiency = false;
  if (comp_object != nullptr && comp_object->IsValid()) {
    CkvSlot slot;
    own_efficiency = comp_object->GetValue(kSlotTrayEfficiency, slot) && slot.IsValid();
  }
  if (IsTrayEfficiencyGiven() && !own_efficiency) tw->tray_efficiency = 1.0;
  // An efficiency of the item above 1 is no fraction: said, and estimated.
  if (IsUsableFraction(kSlotTrayEfficiency, tw->tray_efficiency)) return;
  const double a = tw->relative_volatility;
  const double cap = a <= kVeryLowVolatilityLimit ? kEfficiencyCapVeryLow
                     : a <= kLowVolatilityLimit   ? kEfficiencyCapLow
                                                  : kEfficiencyCapHigh;
  double efficiency =
      kOConnellFactor * compiler_pow_double(tw->liq_viscosity * a, kOConnellExponent);
  // A negative volatility has no power: no efficiency, so no tray count.
  if (!std::isfinite(efficiency)) efficiency = 0.0;
  if (efficiency >= cap) efficiency = cap;
  tw->tray_efficiency = efficiency;
}

// Actual trays ------------------------------------------------------------------------

void CTwObj::tw_main_obtain_actual_no_of_trays() {
  WriteStatus(kStatusActualTrays);
  const double efficiency = tw->tray_efficiency;
  bool counted = false;
  char line[kLineLen];
  auto count = [&](double& trays, double stages, const char* format, const char* which) {
    if (IsGiven(trays)) {
      tw_main_take_given_trays(trays, efficiency, which);
      return;
    }
    if (!(efficiency > 0.0)) return;
    trays = std::ceil(stages / efficiency);
    FormatMessage(line, sizeof line, format, stages, efficiency, trays);
    calculations.AddTextList(line, '\n');
    counted = true;
  };
  if (IsTrayedCode() && SameTextIgnoringCase(category_code, kCategorySingle)) {
    const double stages = IsMultiSectionTower() && tw->section_stages > 0.0
                              ? tw->section_stages
                              : tw->number_of_stages;
    count(tw->number_of_trays, stages, kFormatTraysCalc, "");
  } else if (IsTrayedCode() && SameTextIgnoringCase(category_code, kCategoryDouble)) {
    count(tw->bottom_trays, tw->bottom_stages, kFormatBottomTraysCalc, kLabelBottomTrays);
    count(tw->top_trays, tw->top_stages, kFormatTopTraysCalc, kLabelTopTrays);
  }
  if (counted && 1.0 - efficiency > 0.0) {
    FormatMessage(line, sizeof line, kFormatTrayCountWarning, efficiency);
    warnings.AddTextList(line, '\n');
    if (!quiet) m_messageBox(nullptr, line, kBoxCaption, kWarningBoxStyle);
  }
  WriteStatus(kStatusActualTraysDone);
}

// A given tray count is a whole count held within an int; more trays than
// the most stages a column may have need at the efficiency used are no
// design: 1000 stages at E 0.6239 need 1603 trays, which a column sized once
// reads back as given, so the limit is not a plain 1000.
void CTwObj::tw_main_take_given_trays(double& trays, double efficiency, const char* which) {
  trays = TowerCount(std::ceil(trays));
  const double used = efficiency > 0.0 ? efficiency : 1.0;
  const double most = std::ceil(kMostStages / used);
  if (!(trays > most)) return;
  char line[kLineLen];
  const std::string label = !IsMultiSectionTower() ? std::string(kLabelColumn)
                            : section_label.empty() ? std::string(kLabelSection)
                                                    : section_label;
  FormatMessage(line, sizeof line, kFormatMsgTooManyTrays, which, trays, most, kMostStages, used,
                label.c_str());
  ReportDesignFailure(line);
}
