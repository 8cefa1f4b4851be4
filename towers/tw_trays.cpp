// CTwObj: the tray diameter designs: sieve (and turbo-grid) trays by the
// flooding method, bubble-cap trays by their capacity relation, and valve
// trays by the fitted regressions and the minimum-area method; each for the
// whole tower and for one stage, with their defaults.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/circle_constants.h"
#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/phyx32.h"
#include "host/uomcv32.h"
#include "towers/tw_obj.h"

using namespace tw_text;

namespace {

// Every tray diameter is at least this (FEET).
constexpr double kMinimumDiameterFt = 1.5;

// Sieve defaults.
constexpr double kDefaultHoleDiameterIn = 0.5;
// Stands only when neither the record nor the sieve parameters object gives a positive weir height
// (INCHES).
constexpr double kDefaultWeirHeightIn = 2.0;
// Fraction of the tray area in holes, used when neither the record nor the sieve parameters object
// gives a positive one.
constexpr double kDefaultHoleArea = 0.1;
constexpr double kDefaultTraySpacingIn = 24.0;
constexpr double kDefaultDeratingFactor = 0.9;
constexpr double kDefaultFloodingFactor = 0.8;
// Used when the record has no positive downcomer velocity and the keyed downcomer object gives
// none either (FPS).
constexpr double kDefaultDowncomerVelocityFps = 0.45;
// Spacing classes of the downcomer velocity objects (INCHES).
constexpr double kSpacingClassSmall = 18.0;
// A spacing above the small class and up to this one falls in class 24; anything larger falls in
// class 30. For example, 20 in gives class 24 and 36 in gives class 30.
constexpr double kSpacingClassMedium = 24.0;
// The class number is printed into the downcomer object's name through kFormatDowncomerObject, so
// a class must match an object that exists.
constexpr int kSpacingClassLarge = 30;

// Sieve flooding correlation (clear liquid height in the spray regime and
// the flooding capacity parameter; water taken at 62.2 PCF in the former).
constexpr double kHoleRatioFactor = 0.0231;
// DesignSieve combines these as h = 0.29 ah^-0.791 dh^0.833 / (1 + 0.0036 Q^-0.59 ah^-1.79) *
// (62.2/rhoL)^(0.5(1-n)), with n = 0.0231 dh/ah and Q the weir load in GPM per inch.
constexpr double kClearLiquidFactor = 0.29;
constexpr double kClearLiquidHoleAreaExponent = -0.791;
constexpr double kClearLiquidHoleDiameterExponent = 0.833;
constexpr double kWeirLoadFactor = 0.0036;
constexpr double kWeirLoadExponent = -0.59;
constexpr double kWeirHoleAreaExponent = -1.79;
constexpr double kWaterDensityPcf = 62.2;
// Capacity parameter Cf = 0.144 (dh^2 sigma/rhoL)^0.125 * (rhoV/rhoL)^0.1 * (spacing/h)^0.5.
constexpr double kCapacityFactor = 0.144;
constexpr double kCapacityHoleExponent = 0.125;
constexpr double kCapacityDensityExponent = 0.1;
// Flood velocity = Cf * (sigma/20)^0.2 * (|rhoL - rhoV|/rhoV)^0.5.
constexpr double kReferenceSurfaceTension = 20.0;  // dyne/cm
constexpr double kSurfaceTensionExponent = 0.2;

// Bubble-cap relation D = 0.0956 (V / (K (rhoL rhoV)^0.5))^0.5.
constexpr double kBubbleCapFactor = 0.0956;
// Stands when the record has no positive bubble_cap_factor.
constexpr double kDefaultBubbleCapK = 4.2;

// Valve trays.
constexpr int kDefaultValvePasses = 2;
// For four passes, the two-pass regression is run at half of each load and then scaled by this
// factor.
constexpr double kFourPassFactor = 1.4142;
// The three downcomer velocity limits of the valve stage design are 250 df, 41 sqrt(dRho) df and
// 7.5 sqrt(spacing) sqrt(dRho) df. The smallest positive one is used.
constexpr double kDowncomerVelocity1 = 250.0;
constexpr double kDowncomerVelocity2 = 41.0;
constexpr double kDowncomerVelocity3 = 7.5;
// Below this vapour density, the chart capacity factor is capped by spacing^0.65 * rhoV^0.1666 /
// 12.
constexpr double kCapacityCurveDensityLimit = 0.17;  // PCF
constexpr double kCapacitySpacingExponent = 0.65;
constexpr double kCapacityDensityExp = 0.1666;
constexpr double kCapacityDivisor = 12.0;
// Flow path length = 9 * approximate diameter / passes.
constexpr double kFlowPathFactor = 9.0;
// Active area = (vapour load + GPM * path length / 13000) / (caf * derating * flooding).
constexpr double kActiveAreaLiquidDivisor = 13000.0;
// The downcomer area is never less than this share of the active area.
constexpr double kMinimumDowncomerShare = 0.11;
// The column area is at least vapour load / (this * caf * derating * flooding).
constexpr double kMinimumColumnAreaFactor = 0.7853981634;

// Room for a calculation line.
constexpr std::size_t kLineLen = 512;

// a / b, or 0 when b is 0: a guard that keeps infinities out of the design.
double Ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// The value, or 0 when it has none (the root of a negative difference). An
// overflow stays infinite, so that the diameter shows it and the design
// reports it instead of taking a minimum for it.
double Defined(double value) { return std::isnan(value) ? 0.0 : value; }

}  // namespace

// The installation's sieve-tray objects, each number read in the units it
// carries (a plain number as stored).
struct CTwObj::SieveObjects {
  // Opens the parameters object at once. The reader methods return 0 unless the database exists
  // and that object is valid and exists, and a 0 lets every caller's default stand.
  SieveObjects(unsigned user_instance, const char* path)
      : user_instance_(user_instance),
        path_(path),
        parameters_(user_instance, path, kObjectSieveParameters, 0, nullptr) {
    // Built only to test for existence; it is not kept.
    CkvSysODB database(user_instance, path, 0);
    present_ = database.Exists() && parameters_.IsValid() && parameters_.Exists();
  }
  // Present() returns the flag worked out once in the constructor.
  bool Present() const { return present_; }
  double Parameter(const char* slot, const char* units) { return Number(parameters_, slot, units); }
  // Builds a fresh object named `object` on each call and reads `slot` from it in `units`.
  double Keyed(const char* object, const char* slot, const char* units) {
    if (!present_) return 0.0;
    CkvSysGenericObject keyed(user_instance_, path_, object, 0, nullptr);
    return Number(keyed, slot, units);
  }
  // The fractions of the tables (a hole area, a derating or flooding
  // factor) by the tower's fraction rule: PERCENT converts, and one above a
  // whole fraction is said, naming the table, and not used (0, the default
  // stands).
  double Fraction(CTwObj& tower, const char* slot) {
    // The "object, slot" text only names the source in TakeFraction's messages.
    const std::string shown = std::string(kObjectSieveParameters) + ", " + slot;
    return FractionOf(tower, parameters_, slot, shown.c_str());
  }
  // Same as Fraction, but on a keyed object; the derating factor uses the foaming tendency as its
  // slot.
  double KeyedFraction(CTwObj& tower, const char* object, const char* slot) {
    if (!present_) return 0.0;
    CkvSysGenericObject keyed(user_instance_, path_, object, 0, nullptr);
    const std::string shown = std::string(object) + ", " + slot;
    return FractionOf(tower, keyed, slot, shown.c_str());
  }

 private:
  // Reads the number and its stored units text. It returns the fraction only when TakeFraction
  // reports Found::kValue, and 0 for every other outcome.
  double FractionOf(CTwObj& tower, CkvSysGenericObject& object, const char* slot,
                    const char* shown) {
    if (!present_ || !object.IsValid()) return 0.0;
    double number = 0.0;
    // Zeroed, so a value stored without units leaves an empty text.
    char stored[kNameLen] = {};
    if (!object.GetValueWithInheritance(slot, number, stored, sizeof stored)) return 0.0;
    double fraction = 0.0;
    return tower.TakeFraction(shown, number, stored, host_names::kUnitsFraction,
                              FractionRule::kFraction, &fraction) == Found::kValue
               ? fraction
               : 0.0;
  }
  // In `units`; a number in units that do not convert into them is no
  // value (0, the default stands).
  double Number(CkvSysGenericObject& object, const char* slot, const char* units) {
    if (!present_ || !object.IsValid()) return 0.0;
    double value = 0.0;
    char stored[kNameLen] = {};
    if (!object.GetValueWithInheritance(slot, value, stored, sizeof stored)) return 0.0;
    // An empty units text means a plain number, returned as stored.
    if (stored[0] == '\0') return value;
    // When the conversion fails the result is 0, so the caller's default stands rather than an
    // unconverted number.
    return CTwObj::ConvertUnitsChecked(value, stored, units, value) ? value : 0.0;
  }
  unsigned user_instance_;
  // Stored, not copied, so the path text must stay alive for as long as Keyed and KeyedFraction
  // may be called.
  const char* path_;
  CkvSysGenericObject parameters_;
  // Set only in the constructor.
  bool present_ = false;
};

// Design entries ------------------------------------------------------------------------

void CTwObj::twst1() { twst1_design_entry(TrayKind::kSieve); }
void CTwObj::twst1_bc() { twst1_design_entry(TrayKind::kBubbleCap); }
void CTwObj::twst1_v() { twst1_design_entry(TrayKind::kValve); }

// The lambda runs the defaults and the whole-tower diameter for the chosen kind. For a
// single-diameter tower it runs only when no positive diameter is set and twdia_calc_diameter_dtw
// gives none. For a double tower it runs when twdia_calc_diameter_dddt fails. No design runs for
// any other category, though the done status is still written.
void CTwObj::twst1_design_entry(TrayKind kind) {
  auto whole_tower = [this, kind]() {
    switch (kind) {
      case TrayKind::kSieve:
        twst1_get_sieve_tray_defaults();
        WriteStatus(kStatusDiameterCalc);
        twst1_diameter();
        break;
      case TrayKind::kBubbleCap:
        WriteStatus(kStatusBubbleCapParameters);
        twst1_get_bubble_cap_defaults();
        WriteStatus(kStatusDiameterCalc);
        twst1_bc_diameter();
        break;
      case TrayKind::kValve:
        twst1_valve_get_defaults();
        WriteStatus(kStatusDiameterCalc);
        twst1_valve_diameter();
        break;
    }
  };
  if (SameTextIgnoringCase(category_code, kCategorySingle)) {
    // Written as !(x > 0) so that a 0, a negative or a NaN diameter all count as not given.
    if (!(tw->tower_diameter > 0.0)) {
      double diameter = 0.0;
      if (twdia_calc_diameter_dtw(&diameter) && diameter > 0.0) {
        tw->tower_diameter = diameter;
      } else if (!design_failed) {
        whole_tower();
      }
    }
  } else if (SameTextIgnoringCase(category_code, kCategoryDouble)) {
    double bottom_diameter = 0.0, bottom_stages = 0.0, top_diameter = 0.0, top_stages = 0.0;
    if (twdia_calc_diameter_dddt(&bottom_diameter, &bottom_stages, &top_diameter, &top_stages)) {
      // A successful split fills only the sections the user left without positive values.
      if (!(tw->bottom_diameter > 0.0)) tw->bottom_diameter = bottom_diameter;
      if (!(tw->bottom_stages > 0.0)) tw->bottom_stages = bottom_stages;
      if (!(tw->top_diameter > 0.0)) tw->top_diameter = top_diameter;
      if (!(tw->top_stages > 0.0)) tw->top_stages = top_stages;
      tw->top_tray_spacing = tw->tray_spacing;
      tw->bottom_tray_spacing = tw->tray_spacing;
    } else if (!design_failed) {
      whole_tower();
      // The section values are filled from the whole tower only after a design that did not fail.
      if (!design_failed) twst1_assign_values_to_the_right_variables();
    }
  }
  WriteStatus(kStatusDiameterDone);
}

void CTwObj::twst1_assign_values_to_the_right_variables() {
  // Each section without a positive diameter takes the whole tower's diameter.
  if (!(tw->top_diameter > 0.0)) tw->top_diameter = tw->tower_diameter;
  if (!(tw->bottom_diameter > 0.0)) tw->bottom_diameter = tw->tower_diameter;
  tw->top_tray_spacing = tw->tray_spacing;
  tw->bottom_tray_spacing = tw->tray_spacing;
  // Rounded up in each half. For example, 15 stages gives ceil(7.5) = 8 for both the top and the
  // bottom.
  const double half = std::ceil(tw->number_of_stages / 2.0);
  if (!(tw->top_stages > 0.0)) tw->top_stages = half;
  if (!(tw->bottom_stages > 0.0)) tw->bottom_stages = half;
  // The equal-division note is added on every call, even when both stage counts were already
  // given.
  warnings.AddTextList(kMsgEqualDivision, '\n');
  if (interactive) m_printf("%s", kMsgEqualDivision);
}

// Sieve trays ---------------------------------------------------------------------------

void CTwObj::twst1_get_sieve_tray_defaults() {
  SieveObjects objects(user_instance, prop_db);
  WriteStatus(kStatusSieveParameters);
  // The foaming tendency must be set before the derating and downcomer reads, because both use it
  // as their slot.
  if (tw->foaming_tendency[0] == '\0')
    CopyText(tw->foaming_tendency, sizeof tw->foaming_tendency, kDefaultFoaming);
  WriteStatus(kStatusSieveDiameter);
  // The hole diameter is never read from the table; only a 0 is replaced.
  if (tw->tray_hole_diameter == 0.0) tw->tray_hole_diameter = kDefaultHoleDiameterIn;
  if (tw->weir_height == 0.0) tw->weir_height = objects.Parameter(kSlotWeirHeight, kUnitsInches);
  // Also catches a table value of 0 or below, or an unconvertible one.
  if (!(tw->weir_height > 0.0)) tw->weir_height = kDefaultWeirHeightIn;
  WriteStatus(kStatusWeirHeight);
  if (tw->fractional_hole_area == 0.0)
    tw->fractional_hole_area = objects.Fraction(*this, kSlotHoleArea);
  if (!(tw->fractional_hole_area > 0.0)) tw->fractional_hole_area = kDefaultHoleArea;
  WriteStatus(kStatusHoleArea);
  WriteStatus(kStatusTrayPitch);
  WriteStatus(kStatusTraySpacing);
  // The spacing must be settled before the downcomer class is chosen below.
  if (!IsGiven(tw->tray_spacing)) tw->tray_spacing = kDefaultTraySpacingIn;
  twst1_derating_and_flooding_defaults(objects);
  // For example, a spacing of 24 in gives class 24. The velocity is then read from that class's
  // object at the slot named by the foaming tendency, in FPS.
  if (!(tw->downcomer_velocity > 0.0)) {
    const int spacing_class = tw->tray_spacing <= kSpacingClassSmall ? 18
                              : tw->tray_spacing <= kSpacingClassMedium ? 24
                                                                         : kSpacingClassLarge;
    char object[kNameLen];
    std::snprintf(object, sizeof object, kFormatDowncomerObject, spacing_class);
    tw->downcomer_velocity = objects.Keyed(object, tw->foaming_tendency, kUnitsFps);
    if (!(tw->downcomer_velocity > 0.0)) tw->downcomer_velocity = kDefaultDowncomerVelocityFps;
  }
}

namespace {

// One sieve design from the flows and densities; `previous` holds what the
// guards fall back to (the record's fields for the whole tower, 0 for a
// stage).
struct SieveDesign {
  // Keeps `previous` when rho_l is not positive.
  double liq_vol_flow;   // CFH
  // Keeps `previous` when rho_v is not positive.
  double vap_vol_flow;   // CFH
  // Keeps `previous` when the hole area is not positive.
  double clear_liquid;   // INCHES
  double capacity;       // Cf
  double flood_velocity; // FPS
  double vapor_cfs;      // CFS
  double bubbling_area;  // SF
  // Keeps `previous` when the record has no positive downcomer velocity.
  double downcomer_area; // SF
  double total_area;     // SF
  double diameter;       // FEET, before the minimum
};

// Runs each step in order: volumetric flows, weir load, clear liquid height, capacity, flood
// velocity, bubbling area, downcomer area, total area and diameter. Each step feeds the next, and
// no minimum is applied here.
SieveDesign DesignSieve(const QM_TW_INFO& tw, double liquid, double vapor, double rho_l,
                        double rho_v, const SieveDesign& previous) {
  auto pow = CSizeEquip::compiler_pow_double;
  auto convert = CTwObj::ConvertUnits;
  // Starting from `previous` is what lets the guarded steps below keep the caller's values.
  SieveDesign d = previous;
  CTwObj::WriteStatus(kStatusAssigningFlows);
  CTwObj::WriteStatus(kStatusEstimatingLoads);
  if (rho_l > 0.0) d.liq_vol_flow = liquid / rho_l;
  if (rho_v > 0.0) d.vap_vol_flow = vapor / rho_v;
  CTwObj::WriteStatus(kStatusVolumetricLoad);
  const double gpm = convert(d.liq_vol_flow, kUnitsCfh, kUnitsGpm);
  // Weir load in GPM per inch of weir height; it is 0 when the weir height is not positive.
  const double weir_load = tw.weir_height > 0.0 ? gpm / tw.weir_height : 0.0;
  const double ah = tw.fractional_hole_area;
  const double dh = tw.tray_hole_diameter;
  if (ah > 0.0) {
    CTwObj::WriteStatus(kStatusClearLiquid);
    // For example, dh 0.5 and ah 0.1 give n = 0.1155, so the density exponent is 0.5 * 0.8845 =
    // 0.442.
    const double n = kHoleRatioFactor * dh / ah;
    d.clear_liquid = Defined(
        kClearLiquidFactor * pow(ah, kClearLiquidHoleAreaExponent) *
        pow(dh, kClearLiquidHoleDiameterExponent) /
        (1.0 + kWeirLoadFactor * pow(weir_load, kWeirLoadExponent) * pow(ah, kWeirHoleAreaExponent)) *
        pow(Ratio(kWaterDensityPcf, rho_l), 0.5 * (1.0 - n)));
  }
  CTwObj::WriteStatus(kStatusClearLiquidDone);
  CTwObj::WriteStatus(kStatusFloodVelocity);
  const double sigma = tw.surface_tension;
  // A clear liquid height of 0 makes Ratio give 0 for the spacing term, so the capacity, the flood
  // velocity and the bubbling area all come out 0.
  d.capacity = Defined(kCapacityFactor * pow(Ratio(dh * dh * sigma, rho_l), kCapacityHoleExponent) *
                      pow(Ratio(rho_v, rho_l), kCapacityDensityExponent) *
                      pow(Ratio(tw.tray_spacing, d.clear_liquid), 0.5));
  d.flood_velocity =
      Defined(d.capacity * pow(sigma / kReferenceSurfaceTension, kSurfaceTensionExponent) *
             pow(Ratio(std::fabs(rho_l - rho_v), rho_v), 0.5));
  CTwObj::WriteStatus(kStatusFloodVelocityDone);
  CTwObj::WriteStatus(kStatusBubblingArea);
  if (rho_v > 0.0) d.vap_vol_flow = vapor / rho_v;
  d.vapor_cfs = convert(d.vap_vol_flow, kUnitsCfh, kUnitsCfs);
  // Bubbling area = CFS / (derating * flooding * flood velocity). For example, 10 CFS with 0.9,
  // 0.8 and 5 FPS gives 10 / 3.6 = 2.78 SF.
  d.bubbling_area =
      Ratio(d.vapor_cfs, tw.derating_factor * tw.flooding_factor * d.flood_velocity);
  CTwObj::WriteStatus(kStatusBubblingAreaDone);
  CTwObj::WriteStatus(kStatusDowncomerVelocity);
  if (tw.downcomer_velocity > 0.0)
    d.downcomer_area = d.liq_vol_flow / convert(tw.downcomer_velocity, kUnitsFps, kUnitsFph);
  CTwObj::WriteStatus(kStatusDowncomerArea);
  d.total_area = d.bubbling_area + d.downcomer_area;
  CTwObj::WriteStatus(kStatusTotalArea);
  CTwObj::WriteStatus(kStatusTowerDiameter);
  // For example, a total area of 3.1416 SF times 4/pi is 4, so the diameter is 2 ft.
  d.diameter = pow(d.total_area * kFourOverPi, 0.5);
  return d;
}

}  // namespace

void CTwObj::twst1_diameter() {
  // Seeded from the record, so the guarded steps keep the record's values rather than zeros.
  SieveDesign previous = {};
  previous.liq_vol_flow = tw->liq_vol_flow;
  previous.vap_vol_flow = tw->vap_vol_flow;
  previous.clear_liquid = tw->clear_liquid_height;
  previous.downcomer_area = tw->downcomer_area;
  const SieveDesign d = DesignSieve(*tw, tw->max_liquid_flow, tw->max_vapor_flow,
                                    tw->liq_density, tw->vap_density, previous);
  // Every result is written back before the finiteness check, so a failed design still leaves its
  // intermediate areas in the record.
  tw->liq_vol_flow = d.liq_vol_flow;
  tw->vap_vol_flow = d.vap_vol_flow;
  tw->clear_liquid_height = d.clear_liquid;
  tw->capacity_parameter = d.capacity;
  tw->flood_velocity = d.flood_velocity;
  tw->bubbling_area = d.bubbling_area;
  tw->downcomer_area = d.downcomer_area;
  tw->total_area = d.total_area;
  // On a non-finite diameter the failure is reported and tower_diameter keeps its old value.
  if (!std::isfinite(d.diameter)) {
    ReportDesignFailure(kMsgTowerDiameterNotFinite);
    return;
  }
  // For example, 1.2 ft is raised to 1.5 ft.
  tw->tower_diameter = d.diameter < kMinimumDiameterFt ? kMinimumDiameterFt : d.diameter;
}

double CTwObj::twst1_calc_stage_diameter(double liquid_mass_flow, double vapor_mass_flow,
                                         double liq_density, double vap_density) {
  // The defaults are re-read on every stage call, but they only fill record fields that are still
  // unset.
  twst1_get_sieve_tray_defaults();
  // Starts from zeros, so a guarded step that is skipped leaves 0 rather than the record's
  // whole-tower value.
  const SieveDesign d =
      DesignSieve(*tw, liquid_mass_flow, vapor_mass_flow, liq_density, vap_density, SieveDesign{});
  char line[kLineLen];
  if (tw->fractional_hole_area > 0.0) {
    std::snprintf(line, sizeof line, kFormatTraceClearLiquid, d.clear_liquid);
    calculations.AddTextList(line, '\n');
  }
  std::snprintf(line, sizeof line, kFormatTraceBubbling, d.bubbling_area, d.vapor_cfs,
                tw->derating_factor, tw->flooding_factor, d.flood_velocity);
  calculations.AddTextList(line, '\n');
  std::snprintf(line, sizeof line, kFormatTraceTotalArea, d.total_area, d.bubbling_area,
                d.downcomer_area);
  calculations.AddTextList(line, '\n');
  std::snprintf(line, sizeof line, kFormatTraceDiameter, d.diameter, d.total_area);
  calculations.AddTextList(line, '\n');
  // The unraised value is traced before the minimum is returned. A non-finite diameter is returned
  // as it is.
  if (d.diameter < kMinimumDiameterFt) {
    std::snprintf(line, sizeof line, kFormatTraceMinimum, d.diameter);
    calculations.AddTextList(line, '\n');
    return kMinimumDiameterFt;
  }
  return d.diameter;
}

// Shared by the sieve and valve defaults. Only a field that is exactly 0 is read from the objects;
// any result that is still not positive then takes the default.
void CTwObj::twst1_derating_and_flooding_defaults(SieveObjects& objects) {
  if (tw->derating_factor == 0.0)
    tw->derating_factor = objects.KeyedFraction(*this, kObjectSieveDerating, tw->foaming_tendency);
  if (!(tw->derating_factor > 0.0)) tw->derating_factor = kDefaultDeratingFactor;
  if (tw->flooding_factor == 0.0)
    tw->flooding_factor = objects.Fraction(*this, kSlotFloodingFactor);
  if (!(tw->flooding_factor > 0.0)) tw->flooding_factor = kDefaultFloodingFactor;
}

// Bubble-cap trays ------------------------------------------------------------------------

void CTwObj::twst1_get_bubble_cap_defaults() {
  // Bubble-cap defaults come from the same sieve parameters object.
  SieveObjects objects(user_instance, prop_db);
  if (tw->flooding_factor == 0.0)
    tw->flooding_factor = objects.Fraction(*this, kSlotFloodingFactor);
  if (!(tw->flooding_factor > 0.0)) tw->flooding_factor = kDefaultFloodingFactor;
  if (!IsGiven(tw->tray_spacing)) tw->tray_spacing = kDefaultTraySpacingIn;
  if (!(tw->bubble_cap_factor > 0.0)) tw->bubble_cap_factor = kDefaultBubbleCapK;
}

namespace {

// Bubble-cap diameter (FEET) for a vapour mass flow, before the minimum.
double BubbleCapDiameter(double vapor, double rho_l, double rho_v, double k) {
  auto pow = CSizeEquip::compiler_pow_double;
  CTwObj::WriteStatus(kStatusBubbleCapFactor);
  // When K or a density is 0, Ratio gives 0, so the diameter becomes the minimum.
  const double d = kBubbleCapFactor * pow(Ratio(vapor, k * pow(rho_l * rho_v, 0.5)), 0.5);
  CTwObj::WriteStatus(kStatusBubbleCapDiameter);
  // Not finite: passed on for the caller to report.
  return d < kMinimumDiameterFt ? kMinimumDiameterFt : d;
}

}  // namespace

void CTwObj::twst1_bc_diameter() {
  WriteStatus(kStatusAssigningFlows);
  WriteStatus(kStatusBubbleCapLoads);
  // Fills only the record's liquid volume flow; the bubble-cap diameter does not use the liquid.
  if (tw->liq_density > 0.0) tw->liq_vol_flow = tw->max_liquid_flow / tw->liq_density;
  const double d = BubbleCapDiameter(tw->max_vapor_flow, tw->liq_density, tw->vap_density,
                                     tw->bubble_cap_factor);
  if (!std::isfinite(d)) {
    ReportDesignFailure(kMsgTowerDiameterNotFinite);
    return;
  }
  // The minimum is already applied inside BubbleCapDiameter.
  tw->tower_diameter = d;
  WriteStatus(kStatusBubbleCapAreas);
}

// The liquid flow is not used; only the vapour flow and the densities size a bubble-cap stage.
double CTwObj::twst1_bc_calc_stage_diameter(double /*liquid_mass_flow*/, double vapor_mass_flow,
                                            double liq_density, double vap_density) {
  twst1_get_bubble_cap_defaults();
  WriteStatus(kStatusAssigningFlows);
  WriteStatus(kStatusBubbleCapLoads);
  return BubbleCapDiameter(vapor_mass_flow, liq_density, vap_density, tw->bubble_cap_factor);
}

// Valve trays ------------------------------------------------------------------------------

void CTwObj::twst1_valve_get_defaults() {
  WriteStatus(kStatusValveParameters);
  SieveObjects objects(user_instance, prop_db);
  WriteStatus(kStatusValveFoaming);
  if (tw->foaming_tendency[0] == '\0')
    CopyText(tw->foaming_tendency, sizeof tw->foaming_tendency, kDefaultFoaming);
  WriteStatus(kStatusValvePasses);
  // Any count other than 1, 2 or 4 becomes 2; for example, 3 passes becomes 2.
  if (tw->tray_passes != 1 && tw->tray_passes != 2 && tw->tray_passes != 4)
    tw->tray_passes = kDefaultValvePasses;
  WriteStatus(kStatusValveWeir);
  WriteStatus(kStatusWeirHeight);
  WriteStatus(kStatusHoleArea);
  WriteStatus(kStatusTrayPitch);
  WriteStatus(kStatusTraySpacing);
  if (!IsGiven(tw->tray_spacing)) tw->tray_spacing = kDefaultTraySpacingIn;
  twst1_derating_and_flooding_defaults(objects);
}

// Fitted to the valve tray vendors' charts at 80 per cent of flood and 24 in
// spacing. A load of 0 has no logarithm: the regression then gives 0, which
// the callers raise to the minimum diameter; an infinite load gives a result
// that is not finite, which the callers report.
double CTwObj::twst1_valve_regression(int passes, double c, double d) {
  // Written as !(x > 0), so NaN loads also give 0.
  if (!(c > 0.0) || !(d > 0.0)) return 0.0;
  // Recurses once, into the two-pass fit.
  if (passes == 4) return kFourPassFactor * twst1_valve_regression(2, c / 2.0, d / 2.0);
  const double lc = std::log10(c);
  const double ld = std::log10(d);
  double diameter = 0.0;
  // Only 1 selects the one-pass fit; every other count uses the two-pass fit.
  if (passes == 1) {
    diameter = 0.4522937 * c + 0.01091191 * d + 2.11657e-6 * d * d + 1.290772 * lc -
               0.1610543 * c * lc - 0.002966469 * d * ld - 0.1203856 * lc * ld;
  } else {
    diameter = 0.9414401 * c + 0.00529797 * d + 0.001233054 * c * c + 2.397995e-7 * d * d -
               4.397413e-9 * d * d * c + 0.3416664 * ld - 0.4295656 * c * lc -
               0.001060746 * d * ld - 0.5879619 * lc * ld;
  }
  return diameter;
}

void CTwObj::twst1_valve_diameter() {
  // Called before any logarithm or power of the valve design is taken.
  lib_math_init();
  WriteStatus(kStatusAssigningFlows);
  WriteStatus(kStatusEstimatingLoads);
  if (tw->liq_density > 0.0) {
    tw->liq_vol_flow = tw->max_liquid_flow / tw->liq_density;
    const double gpm = ConvertUnits(tw->liq_vol_flow, kUnitsCfh, kUnitsGpm);
    // Only a positive load replaces the stored one, and with no positive liquid density the
    // earlier load also stays.
    if (gpm > 0.0) tw->valve_liquid_load = gpm;
  }
  if (tw->vap_density > 0.0) {
    tw->vap_vol_flow = ConvertUnits(tw->max_vapor_flow / tw->vap_density, kUnitsCfh, kUnitsCfs);
    // Vapour load = CFS * sqrt(rhoV / |rhoL - rhoV|). For example, 10 CFS with 0.2 and 50.2 PCF
    // gives 10 * 0.0632 = 0.632.
    tw->valve_vapor_load = Defined(
        tw->vap_vol_flow *
        compiler_pow_double(Ratio(tw->vap_density, std::fabs(tw->liq_density - tw->vap_density)),
                            0.5));
  }
  WriteStatus(kStatusTowerDiameter);
  const double d =
      twst1_valve_regression(tw->tray_passes, tw->valve_vapor_load, tw->valve_liquid_load);
  if (!std::isfinite(d)) {
    ReportDesignFailure(kMsgTowerDiameterNotFinite);
    return;
  }
  tw->tower_diameter = d < kMinimumDiameterFt ? kMinimumDiameterFt : d;
}

// Works by the minimum-area method. The regression only gives an approximate diameter for the flow
// path length, and the chart capacity factor sizes the active area.
double CTwObj::twst1_valve_calc_stage_diameter(double liquid_mass_flow, double vapor_mass_flow,
                                               double liq_density, double vap_density) {
  auto pow = compiler_pow_double;
  WriteStatus(kStatusValveDefaults);
  twst1_valve_get_defaults();
  // These values come from the defaults just re-read above.
  const double df = tw->derating_factor;
  const double ff = tw->flooding_factor;
  const double ts = tw->tray_spacing;
  const double difference = liq_density - vap_density;

  WriteStatus(kStatusValveDowncomer);
  const double vd1 = kDowncomerVelocity1 * df;
  // A root with no value gives 0 through Defined, so that limit drops out of the choice.
  const double vd2 = Defined(kDowncomerVelocity2 * pow(difference, 0.5) * df);
  const double vd3 = Defined(kDowncomerVelocity3 * pow(ts, 0.5) * pow(difference, 0.5) * df);
  double vd = 0.0;
  // The minimum is taken only among positive limits. For example, with df 0.9, dRho 36 and spacing
  // 24, the limits are 225, 221.4 and 198.4, so vd is 198.4.
  if (vd1 > 0.0 && vd2 > 0.0) vd = std::min(vd1, vd2);
  if (vd > 0.0 && vd3 > 0.0) vd = std::min(vd, vd3);
  // When vd2 is not positive, this falls back to the first positive limit in the order vd1, vd2,
  // vd3.
  if (!(vd > 0.0)) vd = vd1 > 0.0 ? vd1 : vd2 > 0.0 ? vd2 : vd3 > 0.0 ? vd3 : 0.0;

  WriteStatus(kStatusValveCapacity);
  const double caf0 = poly_get_from_objects(kChartVaporCapacity, kChartParameterSpacing, ts,
                                            vap_density);
  double caf = caf0;
  // For example, a spacing of 24 and rhoV 0.1 give 7.89 * 0.681 / 12 = 0.448, and the cap applies
  // only when both values are positive.
  if (vap_density < kCapacityCurveDensityLimit) {
    const double caf1 =
        pow(ts, kCapacitySpacingExponent) * pow(vap_density, kCapacityDensityExp) / kCapacityDivisor;
    if (caf0 > 0.0 && caf1 > 0.0) caf = std::min(caf0, caf1);
  }
  // Without a capacity factor the active area has no divisor: the stage gets
  // no diameter (never the minimum standing for one).
  if (!(caf > 0.0)) {
    // The warning is given once; the stage then returns 0.
    ReportWarningOnce(kMsgValveChartMissing);
    return 0.0;
  }

  WriteStatus(kStatusAssigningFlows);
  WriteStatus(kStatusEstimatingLoads);
  double gpm = 0.0;
  if (liq_density > 0.0) {
    const double converted = ConvertUnits(liquid_mass_flow / liq_density, kUnitsCfh, kUnitsGpm);
    if (converted > 0.0) gpm = converted;
  }
  double vapor_load = 0.0;
  if (vap_density > 0.0)
    vapor_load = Defined(ConvertUnits(vapor_mass_flow / vap_density, kUnitsCfh, kUnitsCfs) *
                        pow(Ratio(vap_density, std::fabs(difference)), 0.5));

  WriteStatus(kStatusValveApproximate);
  const double approximate = twst1_valve_regression(tw->tray_passes, vapor_load, gpm);
  WriteStatus(kStatusValvePath);
  // tray_passes is 1, 2 or 4 after the defaults, so the division is never by 0. For example, an
  // approximate diameter of 6 ft with 2 passes gives 27.
  const double path_length = kFlowPathFactor * approximate / tw->tray_passes;
  WriteStatus(kStatusValveActive);
  const double design = caf * df * ff;
  const double active = Ratio(vapor_load + gpm * path_length / kActiveAreaLiquidDivisor, design);
  WriteStatus(kStatusValveDowncomerArea);
  // Ratio gives 0 when no velocity limit is positive, and the floor below then applies.
  double downcomer = Ratio(gpm, vd * ff);
  // For example, an active area of 20 SF gives a downcomer area of at least 2.2 SF.
  if (downcomer < kMinimumDowncomerShare * active) downcomer = kMinimumDowncomerShare * active;
  WriteStatus(kStatusValveColumnArea);
  const double column =
      std::max(active + 2.0 * downcomer, Ratio(vapor_load, kMinimumColumnAreaFactor * design));
  // Not finite: passed on for the caller to report.
  const double d = pow(Ratio(column, kQuarterPi), 0.5);
  // The stage diameter is the square root of the column area over kQuarterPi, raised to 1.5 ft. An
  // infinite value passes through the comparison unchanged for the caller to report.
  return d < kMinimumDiameterFt ? kMinimumDiameterFt : d;
}
