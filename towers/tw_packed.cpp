// CTwObj: the packed column design: defaults, packing factor and pressure
// drop at flood, the flood diameters of the whole tower and of one stage, the
// equal division of two sections, and the packing heights, HETP and beds.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/circle_constants.h"
#include "framework/tolerances.h"
#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/kvpstat.h"
#include "host/uomcv32.h"
#include "towers/tw_obj.h"

using namespace tw_text;

namespace {

// Defaults of the flood design: packing factor (-), system derating and
// approach to flood (fractions).
constexpr double kDefaultPackingFactor = 55.0;
constexpr double kDefaultDerateFactor = 0.9;
constexpr double kDefaultFloodApproach = 0.75;
// Pressure drop at the flood point from the packing factor (Kister-Gill):
// 0.115 Fp^0.7, in the units of the "dP" curves.
constexpr double kFloodPressureDropFactor = 0.115;
constexpr double kFloodPressureDropExponent = 0.7;
// Liquid specific gravity is its density over water's (PCF).
constexpr double kWaterDensityPcf = 62.4;
// Exponents of the capacity parameter's corrections: Fp^0.5 and nu^0.05.
constexpr double kPackingFactorExponent = 0.5;
constexpr double kViscosityExponent = 0.05;
// Every stage diameter is at least this (FEET); the whole tower has no minimum.
constexpr double kMinimumStageDiameterFt = 1.5;
// Random packing: HETP of 1.5 ft per inch of nominal size, and columns of at
// most 2 ft take their diameter as HETP when it is larger.
constexpr double kRandomHetpFtPerInch = 1.5;
constexpr double kSmallColumnDiameterFt = 2.0;
// Structured packing: HETP (inches) = 1200 / a + 4, a in SF/CF (default 75).
constexpr double kDefaultSurfaceArea = 75.0;
constexpr double kStructuredHetpAreaIn = 1200.0;
constexpr double kStructuredHetpAddIn = 4.0;
// A packing name ends in three letters of kind ("PPR"); the number before
// them is the nominal size in inches.
constexpr std::size_t kPackingKindLength = 3;
// Empirical flood line: ln Y = -3.3861 - 1.0814 ln X - 0.1273 (ln X)^2,
// fitted for flow parameters X of 0.015 to 10; G = (Y rhoL rhoV / (Fp mu^0.1))^0.5.
constexpr double kFloodLineConstant = -3.3861;
constexpr double kFloodLineLinear = -1.0814;
constexpr double kFloodLineSquare = -0.1273;
constexpr double kFloodLineMinX = 0.015;
constexpr double kFloodLineMaxX = 10.0;
constexpr double kFloodLineViscosityExponent = 0.1;
// SI units of the empirical method.
constexpr const char* kUnitsKgPerSecond = "KG/S";
constexpr const char* kUnitsPascalSecond = "PA-S";
// Room for a calculation line or a message with a packing name.
constexpr std::size_t kLineLen = 1024;

double Finite(double value) { return std::isfinite(value) ? value : 0.0; }

// The flood design of one set of flows: what the whole tower stores and a
// stage keeps to itself.
struct FloodDesign {
  double flow_parameter = 0.0;      // X = (L/V) (rhoV/rhoL)^0.5
  double capacity = 0.0;            // capacity parameter at flood, from the curves
  double kinematic_viscosity = 0.0; // cP over specific gravity
  double c_factor_flood = 0.0;
  double c_factor_design = 0.0;
  double velocity = 0.0;            // FPS
  double vapor_cfs = 0.0;           // CFS
  double diameter = 0.0;            // FEET, not finite when the flows allow none
};

struct FloodInputs {
  double liquid;         // LB/H
  double vapor;          // LB/H
  double liq_density;    // PCF
  double vap_density;    // PCF
  double liq_viscosity;  // CPOISE
  double vapor_cfh;      // CFH
  double packing_factor;
  double pd_flood;
  double flood_approach;
  double derate_factor;
  bool always_read_chart;  // the stage reads the curves only with a pressure drop above 0
};

// Generalised pressure-drop correlation (GPDC) flooding design, after the
// whole-tower and stage steps alike: capacity parameter at flood off the "dP"
// curves, corrected to the C-factor at flood, derated, turned into the
// allowed superficial velocity and the diameter that carries the vapour.
FloodDesign Flood(const FloodInputs& in) {
  auto pow = CSizeEquip::compiler_pow_double;
  FloodDesign d;
  d.vapor_cfs = CSizeEquip::ConvertUnits(in.vapor_cfh, kUnitsCfh, kUnitsCfs);
  d.flow_parameter = (in.liquid / in.vapor) * pow(in.vap_density / in.liq_density, 0.5);
  if (in.always_read_chart || in.pd_flood > 0.0)
    d.capacity = poly_get_from_objects(kChartPressureDrop, kChartParameterPressureDrop,
                                       in.pd_flood, d.flow_parameter);
  d.kinematic_viscosity = in.liq_viscosity / (in.liq_density / kWaterDensityPcf);
  if (in.always_read_chart || in.packing_factor > 0.0)
    d.c_factor_flood = d.capacity / (pow(in.packing_factor, kPackingFactorExponent) *
                                     pow(d.kinematic_viscosity, kViscosityExponent));
  d.c_factor_design = in.flood_approach * in.derate_factor * d.c_factor_flood;
  d.velocity = d.c_factor_design /
               pow(in.vap_density / std::fabs(in.liq_density - in.vap_density), 0.5);
  d.diameter = pow(kFourOverPi * (d.vapor_cfs / d.velocity), 0.5);
  return d;
}

bool IsUsableDiameter(double diameter) { return std::isfinite(diameter) && diameter > 0.0; }

// The tokens of a text between separators, empty ones skipped.
std::vector<std::string> Tokens(const std::string& text, char separator) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : text) {
    if (c != separator) {
      token += c;
    } else if (!token.empty()) {
      tokens.push_back(token);
      token.clear();
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

}  // namespace

// Design entry ---------------------------------------------------------------------------

int CTwObj::tw_pack() {
  if (SameTextIgnoringCase(category_code, kCategorySingle)) {
    if (!(packing->tower_diameter > 0.0)) {
      double diameter = 0.0;
      if (twdia_calc_diameter_dtw(&diameter) && diameter > 0.0) {
        packing->tower_diameter = diameter;
      } else if (!tw_pack_whole_tower()) {
        return 0;
      }
    }
  } else if (SameTextIgnoringCase(category_code, kCategoryDouble)) {
    double bottom_diameter = 0.0, bottom_stages = 0.0, top_diameter = 0.0, top_stages = 0.0;
    if (twdia_calc_diameter_dddt(&bottom_diameter, &bottom_stages, &top_diameter, &top_stages)) {
      if (!(packing->top_diameter > 0.0)) packing->top_diameter = top_diameter;
      if (!(packing->bottom_diameter > 0.0)) packing->bottom_diameter = bottom_diameter;
      if (!(packing->top_stages > 0.0)) packing->top_stages = top_stages;
      if (!(packing->bottom_stages > 0.0)) packing->bottom_stages = bottom_stages;
    } else {
      if (!tw_pack_whole_tower()) return 0;
      tw_pack_assign_values_to_the_right_variables();
    }
  }
  WriteStatus(kStatusDiameterDone);
  return 1;
}

int CTwObj::tw_pack_whole_tower() {
  tw_pack_get_defaults();
  WriteStatus(kStatusPackingParameters);
  WriteStatus(kStatusFloodingParameters);
  tw_pack_get_packing_factor();
  tw_pack_get_pd_at_flood_point();
  if (!tw_pack_calc_towerdiameter(packing->pd_flood, kLabelPressureDropFlood)) return 0;
  const std::string done = std::string(kStatusPackedDesignPrefix) + packing->packing_material;
  status_write(kStatusPackedDesignPercent, kStatusModeSizing, done.c_str());
  return 1;
}

// Defaults, packing factor and pressure drop at flood ---------------------------------

void CTwObj::tw_pack_get_defaults() {
  if (packing->packing_material[0] == '\0')
    CopyText(packing->packing_material, sizeof packing->packing_material, kDefaultRandomPacking);
  if (packing->derate_factor == 0.0) packing->derate_factor = kDefaultDerateFactor;
  if (!(packing->flood_approach > 0.0)) packing->flood_approach = kDefaultFloodApproach;
}

// The installation's packing factors, plain numbers: one of 0 or less is no
// factor (a negative one is said) and the default stands. Without the
// property database the factor stays 0 and the flood designs give nothing.
void CTwObj::tw_pack_get_packing_factor() {
  if (packing->packing_factor != 0.0) return;
  CkvSysODB database(user_instance, prop_db, 0);
  if (!database.Exists()) return;
  CkvSysGenericObject factors(user_instance, prop_db, kObjectPackingFactors, 0, nullptr);
  if (factors.IsValid() && factors.Exists()) {
    double value = 0.0;
    if (ReadDesignInputApi(&factors, packing->packing_material, kUnitsNone, &value) ==
        Found::kValue)
      packing->packing_factor = value;
  }
  if (!(packing->packing_factor > 0.0)) packing->packing_factor = kDefaultPackingFactor;
}

void CTwObj::tw_pack_get_pd_at_flood_point() {
  if (packing->pd_flood > 0.0) return;
  packing->pd_flood = Finite(kFloodPressureDropFactor *
                             compiler_pow_double(packing->packing_factor,
                                                 kFloodPressureDropExponent));
}

// Whole-tower flood diameter ---------------------------------------------------------------

int CTwObj::tw_pack_calc_towerdiameter(double pd_flood, const char* /*label*/) {
  char line[kLineLen];
  // A packing factor not above 0 (no property database, or a negative one
  // given) leaves the capacity parameter without its correction: no diameter.
  if (!(packing->packing_factor > 0.0) || !std::isfinite(packing->packing_factor)) {
    std::snprintf(line, sizeof line, kFormatMsgNoPackingFactor, packing->packing_material);
    ReportError(line);
    return 0;
  }
  const double liquid = tw->max_liquid_flow;
  const double vapor = tw->max_vapor_flow;
  if (tw->liq_density > 0.0) tw->liq_vol_flow = liquid / tw->liq_density;
  if (tw->vap_density > 0.0) tw->vap_vol_flow = vapor / tw->vap_density;
  const FloodDesign d = Flood({liquid, vapor, tw->liq_density, tw->vap_density, tw->liq_viscosity,
                               tw->vap_vol_flow, packing->packing_factor, pd_flood,
                               packing->flood_approach, packing->derate_factor, true});
  packing->liq_mass_flow = liquid;
  packing->vap_mass_flow = vapor;
  packing->flow_parameter = Finite(d.flow_parameter);
  packing->capacity_param_chart = Finite(d.capacity);
  packing->capacity_param_flood = packing->capacity_param_chart;
  calculations.AddTextList(kTracePackedCapacity, '\n');
  if (std::isfinite(d.flow_parameter) && !(d.capacity > 0.0)) {
    ReportError(kMsgNoPressureDropCurves);
    return 0;
  }
  packing->kinematic_viscosity = Finite(d.kinematic_viscosity);
  packing->c_factor_flood = Finite(d.c_factor_flood);
  std::snprintf(line, sizeof line, kFormatTraceCFactorFlood, d.c_factor_flood, d.capacity,
                packing->packing_factor, d.kinematic_viscosity);
  calculations.AddTextList(line, '\n');
  packing->c_factor_design = Finite(d.c_factor_design);
  std::snprintf(line, sizeof line, kFormatTraceCFactorDesign, d.c_factor_design,
                packing->flood_approach, packing->derate_factor, d.c_factor_flood);
  calculations.AddTextList(line, '\n');
  packing->superficial_velocity = Finite(d.velocity);
  std::snprintf(line, sizeof line, kFormatTraceSuperficialVelocity, d.velocity,
                d.c_factor_design, tw->vap_density, tw->liq_density, tw->vap_density);
  calculations.AddTextList(line, '\n');
  std::snprintf(line, sizeof line, kFormatTracePackedDiameter, d.diameter, d.vapor_cfs,
                d.velocity);
  calculations.AddTextList(line, '\n');
  if (!IsUsableDiameter(d.diameter)) {
    ReportError(kMsgNoPackedDiameter);
    return 0;
  }
  packing->tower_diameter = d.diameter;
  return 1;
}

void CTwObj::tw_pack_assign_values_to_the_right_variables() {
  if (!(packing->top_diameter > 0.0)) packing->top_diameter = packing->tower_diameter;
  if (!(packing->bottom_diameter > 0.0)) packing->bottom_diameter = packing->tower_diameter;
  const double half = std::ceil(tw->number_of_stages / 2.0);
  if (!(packing->top_stages > 0.0)) packing->top_stages = half;
  if (!(packing->bottom_stages > 0.0)) packing->bottom_stages = half;
  warnings.AddTextList(kMsgStagesDividedEqually, '\n');
  if (interactive) m_printf("%s", kMsgStagesDividedEqually);
}

// Stage diameters ------------------------------------------------------------------------

// A stage whose flows give no finite diameter above 0 (no packing factor, no
// curves, no vapour) gives none, not an infinite one: the tower then takes
// its other stages or the whole-tower design.
double CTwObj::tw_pack_calc_stage_diameter(double liquid_mass_flow, double vapor_mass_flow,
                                           double liq_density, double vap_density) {
  WriteStatus(kStatusFloodingParameters);
  tw_pack_get_defaults();
  tw_pack_get_packing_factor();
  tw_pack_get_pd_at_flood_point();
  const double vapor_cfh = vap_density > 0.0 ? vapor_mass_flow / vap_density : 0.0;
  const FloodDesign d =
      Flood({liquid_mass_flow, vapor_mass_flow, liq_density, vap_density, tw->liq_viscosity,
             vapor_cfh, packing->packing_factor, packing->pd_flood, packing->flood_approach,
             packing->derate_factor, false});
  char line[kLineLen];
  std::snprintf(line, sizeof line, kFormatTraceStagePackedDiameter, d.diameter, d.vapor_cfs,
                d.velocity);
  calculations.AddTextList(line, '\n');
  if (!IsUsableDiameter(d.diameter)) return 0.0;
  if (d.diameter < kMinimumStageDiameterFt) {
    std::snprintf(line, sizeof line, kFormatTraceStagePackedMinimum, d.diameter);
    calculations.AddTextList(line, '\n');
    return kMinimumStageDiameterFt;
  }
  return d.diameter;
}

// Empirical flooding line worked in SI units; nothing calls it. Outside the
// fitted flow parameters, or without a packing factor, it gives no diameter.
double CTwObj::tw_pack_calc_stage_diameter_empirical_method(double liquid_mass_flow,
                                                             double vapor_mass_flow,
                                                             double liq_density,
                                                             double vap_density) {
  tw_pack_get_defaults();
  tw_pack_get_packing_factor();
  const double liquid = ConvertUnits(liquid_mass_flow, kUnitsLbPerHour, kUnitsKgPerSecond);
  const double vapor = ConvertUnits(vapor_mass_flow, kUnitsLbPerHour, kUnitsKgPerSecond);
  const double rho_l = ConvertUnits(liq_density, kUnitsPcf, kUnitsKgPerM3);
  const double rho_v = ConvertUnits(vap_density, kUnitsPcf, kUnitsKgPerM3);
  if (!(tw->liq_viscosity > 0.0)) tw_est_viscosity();
  const double mu = ConvertUnits(tw->liq_viscosity, kUnitsCpoise, kUnitsPascalSecond);
  auto pow = compiler_pow_double;
  const double x = (liquid / vapor) * pow(rho_v / rho_l, 0.5);
  if (!(x >= kFloodLineMinX && x <= kFloodLineMaxX)) return 0.0;
  const double ln_x = std::log(x);
  const double y =
      std::exp(kFloodLineConstant + kFloodLineLinear * ln_x + kFloodLineSquare * ln_x * ln_x);
  const double divisor = packing->packing_factor * pow(mu, kFloodLineViscosityExponent);
  const double g = divisor > 0.0 ? pow(y * rho_l * rho_v / divisor, 0.5) : 0.0;
  const double flux = packing->flood_approach * g;
  if (!(flux > 0.0) || !std::isfinite(flux)) return 0.0;
  const double area = vapor / flux;
  const double diameter = ConvertUnits(pow(kFourOverPi * area, 0.5), kUnitsMetre, kUnitsFeet);
  if (!std::isfinite(diameter)) return 0.0;
  return diameter <= kMinimumStageDiameterFt ? kMinimumStageDiameterFt : diameter;
}

// Heights -----------------------------------------------------------------------------------

void CTwObj::tw_pack_calc_packedheight_for_dtw() {
  if (!IsGiven(packing->pack_height))
    tw_pack_calculate_pack_height(&packing->pack_height, packing->tower_diameter,
                                  tw->number_of_stages);
  if (!IsGiven(packing->tangent_height))
    tw_pack_calculate_height(&packing->tangent_height, packing->pack_height,
                             packing->tower_diameter, tw->number_of_stages,
                             tw->vapor_disengagement_height, tw->bottom_sump_height);
  if (!IsPackedCode()) return;
  if (packing->number_of_sections > 0) {
    if (tw_pack_check_bed_count(packing->number_of_sections)) tw_pack_warn_given_beds();
    return;
  }
  double sections = 1.0;
  if (packing->pack_height > 0.0 && packing->max_section_height > 0.0) {
    sections = packing->pack_height / packing->max_section_height;
    if (sections < 1.0) sections = 1.0;
    char line[kLineLen];
    std::snprintf(line, sizeof line, kFormatTracePackedSections, sections, packing->pack_height,
                  packing->max_section_height);
    calculations.AddTextList(line, '\n');
  }
  if (tw_pack_check_bed_count(std::ceil(sections))) {
    packing->number_of_sections = TowerCount(std::ceil(sections));
    tw_warn_bed_height_default();
  }
}

// A simulator packing section of the same stage count wins; without
// simulator sections a given HETP wins over the criterion and the rules;
// with sections of other stage counts the criterion wins over a given HETP.
void CTwObj::tw_pack_calculate_pack_height(double* pack_height, double diameter, double stages) {
  tw_pack_pack_height_by_entry(pack_height, diameter, stages, [stages](double start, double end) {
    const double span = end - start + 1.0;
    return span > 0.0 && span == stages;
  });
}

// Sections of one stage count each take their own HETP, not the first
// entry of that count.
void CTwObj::tw_pack_calculate_section_pack_height(double* pack_height, double diameter,
                                                   double start, double end) {
  const double own_start = TowerCount(start);
  const double own_end = TowerCount(end);
  tw_pack_pack_height_by_entry(pack_height, diameter, end - start + 1.0,
                               [own_start, own_end](double entry_start, double entry_end) {
                                 return entry_start == own_start && entry_end == own_end;
                               });
}

void CTwObj::tw_pack_pack_height_by_entry(double* pack_height, double diameter, double stages,
                                          const std::function<bool(double, double)>& fits) {
  auto criterion_or_rules = [&]() {
    double hetp = 0.0;
    // A criterion of 0 gives no HETP, as the record's 0 does, and a
    // negative one is said: the rules estimate it.
    if (tw_read_criterion_input(kSlotHetp, kUnitsFeet, &hetp) == Found::kValue) {
      packing->HETP = hetp;
    } else {
      tw_pack_calculate_HETP(diameter);
    }
  };
  // The line shows the HETP the height was worked with, the simulator's
  // where an entry gave it.
  double hetp_used = 0.0;
  if (!pack_height_map.empty()) {
    bool found = false;
    for (const auto& [key, hetp] : pack_height_map) {
      if (key.empty()) continue;
      // Whole stage numbers, held within an int whatever the report says.
      const std::vector<std::string> tokens = Tokens(key, '_');
      const double start =
          tokens.size() > 1 ? TowerCount(std::strtod(tokens[1].c_str(), nullptr)) : 0;
      const double end =
          tokens.size() > 2 ? TowerCount(std::strtod(tokens[2].c_str(), nullptr)) : 0;
      if (fits(start, end)) {
        *pack_height = hetp * (end - start + 1.0);
        found = *pack_height > 0.0;
        hetp_used = hetp;
        break;
      }
    }
    if (!found) {
      criterion_or_rules();
      *pack_height = packing->HETP * stages;
      hetp_used = packing->HETP;
    }
  } else {
    if (packing->HETP == 0.0) criterion_or_rules();
    *pack_height = packing->HETP * stages;
    hetp_used = packing->HETP;
  }
  char line[kLineLen];
  std::snprintf(line, sizeof line, kFormatTracePackHeight, *pack_height, hetp_used, stages);
  calculations.AddTextList(line, '\n');
  // An HETP of 0 or less (a packing name without a leading size, a negative
  // one given) gives no packing at all: no column is sized on it.
  if (!(packing->HETP > 0.0)) tw_pack_height_stands(*pack_height, tw_pack_hetp_reason().c_str());
}

bool CTwObj::tw_pack_height_stands(double pack_height, const char* reason) {
  if (pack_height > 0.0) return true;
  if (!design_failed) ReportDesignFailure(reason);
  return false;
}

std::string CTwObj::tw_pack_hetp_reason() const {
  char line[kLineLen];
  std::snprintf(line, sizeof line, kFormatMsgHetpNotAboveZero, packing->HETP,
                packing->packing_material);
  return line;
}

int CTwObj::tw_pack_check_bed_count(double beds) {
  if (!(beds > kMostPackedBeds)) return 1;
  char message[kLineLen];
  std::snprintf(message, sizeof message, kFormatMsgTooManyBeds, beds, kMostPackedBeds,
                LengthText(packing->pack_height).c_str(),
                LengthText(packing->max_section_height).c_str());
  ReportDesignFailure(message);
  return 0;
}

// A given bed count stands, but beds taller than the largest bed are said.
void CTwObj::tw_pack_warn_given_beds() {
  const int beds = packing->number_of_sections;
  if (beds <= 0 || !(packing->pack_height > 0.0) || !(packing->max_section_height > 0.0)) return;
  const double bed_height = packing->pack_height / beds;
  // A height that passed through a unit conversion may sit a hair above.
  if (!(bed_height > packing->max_section_height * (1.0 + tolerances::kSameNumberShare))) return;
  char message[kLineLen];
  std::snprintf(message, sizeof message, kFormatMsgFewBeds, beds,
                LengthText(packing->pack_height).c_str(), LengthText(bed_height).c_str(),
                LengthText(packing->max_section_height).c_str());
  ReportWarning(message);
}

std::string CTwObj::LengthText(double feet) const {
  char text[64];
  if (unit_type != 0)
    std::snprintf(text, sizeof text, kFormatLengthMetres,
                  ConvertUnits(feet, kUnitsFeet, kUnitsMetre));
  else
    std::snprintf(text, sizeof text, kFormatLengthFeet, feet);
  return text;
}

void CTwObj::tw_pack_calculate_HETP(double diameter) {
  calculations.AddTextList(kTraceHetp, '\n');
  if (!SameTextIgnoringCase(packing->packing_type, kPackingStructured)) {
    const std::string name = packing->packing_material;
    const std::string size = name.size() > kPackingKindLength
                                 ? name.substr(0, name.size() - kPackingKindLength)
                                 : std::string();
    packing->nominal_size = Finite(std::strtod(size.c_str(), nullptr));
    if (packing->HETP == 0.0) packing->HETP = kRandomHetpFtPerInch * packing->nominal_size;
    if (diameter <= kSmallColumnDiameterFt && diameter > packing->HETP) packing->HETP = diameter;
    return;
  }
  if (packing->HETP != 0.0) return;
  if (packing->surface_area == 0.0) packing->surface_area = kDefaultSurfaceArea;
  const double hetp_inches = kStructuredHetpAreaIn / packing->surface_area + kStructuredHetpAddIn;
  packing->HETP = ConvertUnits(hetp_inches, kUnitsInches, kUnitsFeet);
}

void CTwObj::tw_pack_calculate_height(double* height, double pack_height, double /*diameter*/,
                                      double /*stages*/, double vapor_height,
                                      double sump_height) {
  *height = pack_height + vapor_height + sump_height;
  char line[kLineLen];
  std::snprintf(line, sizeof line, kFormatTracePackedHeight, *height, pack_height, vapor_height,
                sump_height);
  calculations.AddTextList(line, '\n');
}
