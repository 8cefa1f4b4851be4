// CVesObj: the design of process vessels and separators: vertical vessels
// and horizontal drums with their boot, from the allowable vapour velocity
// (liquid entrainment or droplet settling) and the liquid hold-up.
#include <algorithm>
#include <cmath>
#include <string>

#include "framework/circle_constants.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "vessels/ves_obj.h"

using namespace ves_text;
using namespace ves_design;

namespace {

// The entrainment velocity is multiplied by this, so it comes out per hour, matching the hourly
// vapour volume flows that are divided by it.
constexpr double kSecondsPerHour = 3600.0;
// proc_vs writes this ratio and the residence time below back into the record when the stored
// values are zero or negative, so every later step sees them.
constexpr double kFallbackHdRatio = 3.0;
constexpr double kFallbackResidenceTime = 5.0;
constexpr double kAssumedLiquidDensity = 62.4;
// Liquid-entrainment correlation: its range of separation factors, the
// coefficients of ln Kv in powers of ln S, and Kv for a negative user Kv.
constexpr double kMinSeparationFactor = 0.006;
// Separation factors outside 0.006 to 6 are clamped to the nearer bound, with a warning, before
// the correlation is evaluated.
constexpr double kMaxSeparationFactor = 6.0;
// These are coefficients of ascending powers of ln S, starting with the constant term. At S = 1,
// ln S is 0, so ln Kv equals the first coefficient.
constexpr double kKvCoefficients[] = {-1.877478097, -0.8145804597, -0.1870744085, -0.0145228667,
                                      -0.0010148518};
// Used only when the caller passes a negative Kv. A zero Kv asks for the correlation, and a
// positive Kv is used unchanged.
constexpr double kReplacementKv = 0.227;
// Droplet settling: gravity in ft/h², gas viscosity in lb/(ft·h), the largest
// droplet of the correlation (ft) and the bounds of the intermediate regime.
constexpr double kGravityFtPerH2 = 4.17118e8;
constexpr double kGasViscosity = 0.05;
constexpr double kMaxDropletDiameter = 0.3125;
// K below this selects the Stokes formula. From here up the Newton formula is used, with a warning
// while K is still at most kNewtonLimit.
constexpr double kStokesLimit = 3.0;
constexpr double kNewtonLimit = 70.0;
constexpr double kNewtonFactor = 1.74;
constexpr double kStokesDivisor = 18.0;
// Root search of the liquid diameter.
constexpr double kRootBracketLow = 0.0;
// Cubic roots are sought only between these bounds. A cubic that is still negative at the upper
// bound needs a diameter beyond the search, and callers report that as an error.
constexpr double kRootBracketHigh = 50.0;
constexpr int kMaxRootIterations = 100;
// The iteration stops once a step is smaller than this, in the units of the diameter.
constexpr double kRootTolerance = 1e-5;

constexpr unsigned kErrorBoxStyle = MB_ICONSTOP;
constexpr unsigned kWarningBoxStyle = MB_ICONEXCLAMATION;

// Most powers and roots below go through this wrapper, with kSquareRoot or kCubeRoot as the
// exponent for roots.
double Pow(double base, double exponent) { return CSizeEquip::compiler_pow_double(base, exponent); }

}  // namespace

// Accumulates ln Kv as the sum of each coefficient times the matching power of ln S, building the
// power one factor per coefficient, then exponentiates. The factor must be positive; the only
// caller clamps it first.
double CVesObj::SeparationFactorKv(double factor) {
  // ln S may be negative: its powers are plain products.
  const double x = std::log(factor);
  double exponent = 0.0;
  double power = 1.0;
  for (double coefficient : kKvCoefficients) {
    exponent += coefficient * power;
    power *= x;
  }
  return std::exp(exponent);
}

// Volume held for the residence time: flow times time, divided by kMinutesPerHour. A flow of 120
// and a time of 5 give 600 / kMinutesPerHour.
double CVesObj::proc_ves_determine_liq_vol(double residence_time, double volume_flow) {
  return volume_flow * residence_time / kMinutesPerHour;
}

// π/4·D²·H: a diameter of 4 and a height of 10 give 40π, about 125.7.
double CVesObj::determine_cylinder_capacity(double diameter, double height) {
  return kQuarterPi * diameter * diameter * height;
}

// Returns -1 when height/diameter is below the ratio, 1 when above, and 0 when equal or when the
// diameter is not positive. Example: ratio 3, D 4, H 10 give an actual ratio of 2.5, so the result
// is -1.
int CVesObj::proc_vs_check_hd_ratio(double ratio, double diameter, double height) {
  if (diameter <= 0.0) return 0;
  const double actual = height / diameter;
  if (ratio > actual) return -1;
  if (actual > ratio) return 1;
  return 0;
}

// Returns the light-liquid exit flow when it is positive. Otherwise it returns the larger of that
// flow and the inlet flow: exit 0 and inlet 50 give 50. When both are non-positive the result
// stays non-positive, and callers test for that.
double CVesObj::LiquidHoldUpFlow() const {
  const VESSEL_INFO& r = *record;
  if (r.total_exit_light_liq_vol_flow > 0.0) return r.total_exit_light_liq_vol_flow;
  return std::max(r.total_exit_light_liq_vol_flow, r.total_inlet_liq_vol_flow);
}

// The driver ----------------------------------------------------------------------

int CVesObj::proc_vs() {
  // Sizes the shell, then the boot of a horizontal drum, then rounds the computed dimensions and
  // recomputes the capacity. It returns 0 only when the shell cannot be sized.
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusUserSpecs);
  // These flags are taken before sizing, because sizing fills zero dimensions in the record. Only
  // the dimensions computed here are rounded later.
  const bool diameter_given = r.diameter > 0.0;
  const bool height_given = r.height > 0.0;
  const bool boot_diameter_given = r.boot_diameter > 0.0;
  const bool boot_length_given = r.boot_length > 0.0;
  if (r.hd_ratio <= 0.0) r.hd_ratio = kFallbackHdRatio;
  if (r.residence_time <= 0.0) r.residence_time = kFallbackResidenceTime;

  WriteStatus(kStatusConfiguration);
  const bool horizontal = IsHorizontal();
  const int sized = horizontal ? proc_vs_size_horizontal(r.hd_ratio, r.residence_time)
                               : proc_vs_size_vertical(r.hd_ratio, r.residence_time);
  if (!sized) {
    Report(errors, kMsgCapacityFailed, kErrorBoxStyle);
    return 0;
  }
  if (horizontal) {
    WriteStatus(kStatusMainSized);
    WriteStatus(kStatusBootCheck);
    // A boot that cannot be sized does not fail the vessel: its dimensions are cleared, so the
    // drum is reported without a boot.
    if (!proc_vs_size_boot(r.residence_time)) {
      r.boot_length = 0.0;
      r.boot_diameter = 0.0;
    }
  }

  WriteStatus(kStatusRounding);
  if (!diameter_given) {
    WriteStatus(kStatusRoundDiameter);
    r.diameter = compiler_round_up_by_half(r.diameter);
    // The rounding note is written only when the rounded diameter is positive; the same rule holds
    // for the height and for the boot below.
    if (r.diameter > 0.0) calculations.AddTextList(kMsgDiaRounded, '\n');
  }
  if (!height_given) {
    WriteStatus(kStatusRoundHeight);
    r.height = compiler_round_up_by_half(r.height);
    if (r.height > 0.0) calculations.AddTextList(kMsgHtRounded, '\n');
  }
  WriteStatus(kStatusCapacity);
  // The capacity is recomputed after rounding so that it agrees with the stored diameter and
  // height, not with the unrounded sizing.
  TakeDimensionsAsStored();
  r.capacity = determine_cylinder_capacity(r.diameter, r.height);
  if (horizontal) {
    WriteStatus(kStatusRoundBoot);
    // References into the record let one loop round both boot dimensions in place, skipping any
    // the user gave.
    const struct {
      bool given;
      double& value;
    } boot[] = {{boot_diameter_given, r.boot_diameter}, {boot_length_given, r.boot_length}};
    for (const auto& dimension : boot) {
      if (dimension.given) continue;
      dimension.value = compiler_round_up_by_half(dimension.value);
      if (dimension.value > 0.0) calculations.AddTextList(kMsgBootRounded, '\n');
    }
  }
  WriteStatus(kStatusSized);
  return 1;
}

// Warns with the actual height/diameter next to the requested ratio. It divides by r.diameter,
// which both callers have already checked to be positive.
void CVesObj::ReportRatio(double height) {
  const VESSEL_INFO& r = *record;
  WriteStatus(kStatusRatio);
  char actual[64] = {};
  char wanted[64] = {};
  compiler_float_to_string(height / r.diameter, actual, sizeof actual);
  compiler_float_to_string(r.hd_ratio, wanted, sizeof wanted);
  const std::string text =
      std::string(kMsgActualRatio) + actual + "\n" + kMsgUserRatio + wanted;
  Report(warnings, text.c_str(), kWarningBoxStyle);
}

// Horizontal drum ------------------------------------------------------------------

int CVesObj::proc_vs_size_horizontal(double hd, double residence_time) {
  // Fixes the diameter first, then the length: from a given capacity, from the ratio when there is
  // no liquid flow, or from the liquid hold-up. An r_vc of 1 or more is rejected because the
  // hold-up is divided by 1 − r_vc.
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusHorizontal);
  WriteStatus(kStatusDiameter);
  if (r.r_vc >= 1.0) {
    calculations.AddTextList(kMsgInvalidRvc, '\n');
    return 0;
  }
  if (r.diameter <= 0.0)
    r.diameter = proc_vs_determine_diameter(r.capacity, hd, residence_time, r.min_diameter, r.r_vc,
                                            r.sep_factor_mult, r.kv_factor, 0.0);
  if (r.diameter <= 0.0) return 0;

  WriteStatus(kStatusLength);
  const double d = r.diameter;
  if (r.height <= 0.0) {
    WriteStatus(kStatusLengthCalc);
    const double liquid_flow = LiquidHoldUpFlow();
    double length = 0.0;
    if (r.capacity > 0.0) {
      // Length of a cylinder holding the capacity, 4V/(πD²): capacity 100 at D 4 gives about 7.96.
      length = 4.0 * r.capacity / kPi / (d * d);
    } else if (!(liquid_flow > 0.0)) {
      calculations.AddTextList(kMsgNoLiquidFlow, '\n');
      length = d * hd;
      AddFormatted(calculations, kFmtLengthFromRatio, length, d, hd);
    } else {
      const double volume = proc_ves_determine_liq_vol(residence_time, liquid_flow);
      // The hold-up fills only the liquid fraction of the drum, so capacity = volume/(1 − r_vc). A
      // volume of 30 with r_vc 0.25 gives 40.
      r.capacity = volume / (1.0 - r.r_vc);
      length = 4.0 * r.capacity / kPi / (d * d);
      // A hold-up length no longer than the diameter is replaced by hd × D, with both a note and a
      // warning.
      if (d >= length) {
        calculations.AddTextList(kMsgShortLengthNote, '\n');
        warnings.AddTextList(kMsgShortLengthWarning, '\n');
        length = d * hd;
        AddFormatted(calculations, kFmtLengthFromRatio, length, d, hd);
      } else {
        calculations.AddTextList(kMsgLengthFromHoldUp, '\n');
      }
    }
    r.height = length;
  }
  // The capacity is refreshed from the final diameter and length, including a length the user
  // gave.
  if (d > 0.0 && r.height > 0.0) r.capacity = determine_cylinder_capacity(d, r.height);
  ReportRatio(r.height);
  WriteStatus(kStatusHorizontalDone);
  return 1;
}

// Vertical vessel ----------------------------------------------------------------------

int CVesObj::proc_vs_size_vertical(double hd, double residence_time) {
  // Fixing r_vc and sep_factor_mult at 1 in the record makes the vapour area the whole
  // cross-section. The four fixed heights added below form the vapour space above the liquid.
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusVertical);
  r.r_vc = 1.0;
  r.sep_factor_mult = 1.0;
  WriteStatus(kStatusDisengagement);
  WriteStatus(kStatusParameters);
  WriteStatus(kStatusDiameter);
  const double vapor_height = r.ht_btw_InNozz_HLLTap + r.ht_dis + r.ht_hll + r.ht_me;
  if (r.diameter <= 0.0)
    r.diameter = proc_vs_determine_diameter(r.capacity, hd, residence_time, r.min_diameter, 1.0,
                                            1.0, r.kv_factor, vapor_height);
  if (r.diameter <= 0.0) return 0;

  WriteStatus(kStatusHeight);
  const double d = r.diameter;
  if (r.height <= 0.0) {
    if (r.capacity > 0.0) {
      // A given capacity sets the height at the diameter, unless the flows
      // need more there: the liquid level at least its minimum, the room to
      // the tangent and the vapour space (a diameter the vapour widened
      // would otherwise leave a disc with no room for either).
      const double capacity_height = 4.0 * r.capacity / kPi / (d * d);
      // This first call only measures and writes no messages. The flow height is computed again
      // with reporting only when it wins, so the messages match the height actually chosen.
      const double flow_height = VerticalFlowHeight(d, residence_time, vapor_height, false);
      r.height = flow_height > capacity_height
                     ? VerticalFlowHeight(d, residence_time, vapor_height, true)
                     : capacity_height;
    } else {
      r.height = VerticalFlowHeight(d, residence_time, vapor_height, true);
    }
  }
  if (d > 0.0 && r.height > 0.0) r.capacity = determine_cylinder_capacity(d, r.height);
  ReportRatio(r.height);
  WriteStatus(kStatusVerticalDone);
  return 1;
}

// The liquid height is the hold-up volume over the cross-section, raised to min_liq_level when
// lower. The LLL-to-tangent height and the vapour height are then added. A volume of 50 at D 4
// gives 4·50/(π·16), about 3.98.
double CVesObj::VerticalFlowHeight(double diameter, double residence_time, double vapor_height,
                                   bool report) {
  const VESSEL_INFO& r = *record;
  const double d = diameter;
  const double volume = proc_ves_determine_liq_vol(residence_time, LiquidHoldUpFlow());
  double liquid_height = 4.0 * volume / kPi / (d * d);
  if (report) calculations.AddTextList(kMsgLiquidHeight, '\n');
  if (r.min_liq_level > liquid_height) {
    if (report) {
      ReportFormatted(warnings, kWarningBoxStyle, kFmtLowLiquidLevel, liquid_height,
                      r.min_liq_level);
      AddFormatted(calculations, kFmtLowLiquidLevel, liquid_height, r.min_liq_level);
    }
    liquid_height = r.min_liq_level;
  }
  liquid_height += r.ht_lll_tangent;
  const double height = liquid_height + vapor_height;
  // With report false, no message or status is written.
  if (!report) return height;
  AddFormatted(calculations, kFmtLllToTangent, r.ht_lll_tangent);
  WriteStatus(kStatusVaporHeight);
  AddFormatted(calculations, kFmtVaporHeight, vapor_height, r.ht_btw_InNozz_HLLTap, r.ht_dis,
               r.ht_hll, r.ht_me);
  WriteStatus(kStatusOverallHeight);
  AddFormatted(calculations, kFmtTotalHeight, height, liquid_height, vapor_height);
  return height;
}

// Diameter ----------------------------------------------------------------------------

double CVesObj::proc_vs_determine_diameter(double capacity, double hd, double residence_time,
                                           double min_diameter, double r_vc, double multiplier,
                                           double user_kv, double vapor_height) {
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusGeometry);
  // With both a capacity and a height, the diameter follows directly and the vapour and liquid are
  // not checked. V 100 and H 8 give √(400/(8π)), about 3.99.
  if (capacity > 0.0 && r.height > 0.0) {
    const double d = Pow(4.0 * capacity / (kPi * r.height), kSquareRoot);
    AddFormatted(calculations, kFmtFirstEstimate, d);
    return d;
  }

  // A vertical vessel of a given capacity holds it at the ratio, and is
  // wider where its vapour needs more: the capacity takes the place of the
  // liquid hold-up, never of the vapour. Beyond the search's largest
  // diameter the capacity is not sized.
  double capacity_diameter = 0.0;
  // Only vertical vessels take this path. A zero result means the capacity lies beyond the search,
  // and the whole sizing then returns 0.
  if (capacity > 0.0 && !IsHorizontal()) {
    capacity_diameter = VerticalDiameterForCapacity(capacity, hd, min_diameter);
    if (!(capacity_diameter > 0.0)) return 0.0;
  }

  WriteStatus(kStatusMaxVapor);
  double vap_mass = 0.0;
  double vap_vol = 0.0;
  // The stream with the larger volumetric flow sets the size; the inlet wins only when strictly
  // larger. Its own mass flow is paired with it, so the density belongs to a single stream.
  if (r.total_inlet_vap_vol_flow > 0.0 || r.exit_vap_vol_flow > 0.0) {
    const bool inlet = r.total_inlet_vap_vol_flow > r.exit_vap_vol_flow;
    vap_mass = inlet ? r.total_inlet_vap_mass_flow : r.exit_vap_mass_flow;
    vap_vol = inlet ? r.total_inlet_vap_vol_flow : r.exit_vap_vol_flow;
  }
  const double vap_density = vap_vol > 0.0 ? vap_mass / vap_vol : 0.0;
  WriteStatus(kStatusVaporDiameter);

  double vapor_diameter = 0.0;
  // With no vapour mass the vapour diameter stays 0 and the liquid decides.
  if (vap_mass > 0.0) {
    WriteStatus(kStatusMethod);
    double velocity = 0.0;
    // The method text is compared ignoring case. Any other text selects droplet settling, whose
    // velocity is then scaled by disengagement_factor.
    if (SameTextIgnoringCase(r.sizing_method, kMethodEntrainment)) {
      WriteStatus(kStatusEntrainment);
      velocity = proc_vs_determine_vap_vel_liquid_entrainment_method(vap_mass, vap_density,
                                                                      multiplier, user_kv);
    } else {
      WriteStatus(kStatusSettling);
      velocity = proc_vs_determine_vap_vel_particle_size_separation(vap_density,
                                                                    r.exit_light_liq_density);
      WriteStatus(kStatusSettlingFactor);
      WriteStatus(kStatusDesignVelocity);
      velocity *= r.disengagement_factor;
    }
    WriteStatus(kStatusVelocityDiameter);
    if (velocity > 0.0) {
      if (SameTextIgnoringCase(category_code, kCategoryVertical)) {
        // This branch is chosen by category_code, not IsHorizontal. D = √(4Q/(π·v·r_vc)): Q 1000,
        // v 100 and r_vc 1 give about 3.57.
        vapor_diameter = Pow((vap_vol / velocity / r_vc) * 4.0 / kPi, kSquareRoot);
      } else {
        // The vapour crosses the plan area of a vessel of length hd × D.
        vapor_diameter = Pow(vap_vol / (kQuarterPi * velocity * hd), kSquareRoot);
      }
    } else {
      // A zero velocity, from a liquid no denser than the vapour or a non-positive vapour density,
      // leaves the vapour diameter at 0.
      Report(warnings, kMsgNoVaporVelocity, kWarningBoxStyle);
    }
  }

  WriteStatus(kStatusRatioDiameter);
  const double liquid_flow = LiquidHoldUpFlow();
  double liquid_diameter = 0.0;
  double volume = 0.0;  // a vertical vessel's hold-up (CF)
  if (IsHorizontal()) {
    // The hold-up is the capacity if given, else the residence volume scaled by 1/(1 − r_vc). With
    // a height, D = √(4V/(πH)); otherwise D is the cube root of 4V/(π·hd), from V = π/4·D²·hd·D.
    double hold_up = capacity;
    if (hold_up <= 0.0) {
      if (!(liquid_flow > 0.0)) calculations.AddTextList(kMsgNoLiquidFlow, '\n');
      hold_up = proc_ves_determine_liq_vol(residence_time, liquid_flow) / (1.0 - r_vc);
    }
    liquid_diameter = r.height > 0.0 ? Pow(hold_up * kFourOverPi / r.height, kSquareRoot)
                                     : Pow(4.0 * hold_up / (kPi * hd), kCubeRoot);
  } else if (capacity_diameter > 0.0) {
    liquid_diameter = capacity_diameter;
  } else {
    if (!(liquid_flow > 0.0)) calculations.AddTextList(kMsgNoLiquidFlow, '\n');
    volume = proc_ves_determine_liq_vol(residence_time, liquid_flow);
    // Solves for the D whose liquid section, hd·D less the vapour height, holds the volume. A
    // non-positive volume leaves the liquid diameter at 0.
    liquid_diameter =
        volume > 0.0 ? proc_vs_calc_dia_from_liq_vol(capacity, volume, hd, vapor_height) : 0.0;
  }

  WriteStatus(kStatusMaxDiameter);
  AddFormatted(calculations, kFmtDiameterChoice, vapor_diameter, liquid_diameter);
  // The larger of the two diameters is taken, then raised to min_diameter with a warning.
  double d = vapor_diameter > liquid_diameter ? vapor_diameter : liquid_diameter;
  // The check on min_diameter avoids a second warning. When the minimum exceeds the vapour
  // diameter it also exceeds the chosen d, so the minimum-diameter warning already fires.
  if (capacity_diameter > 0.0 && vapor_diameter > capacity_diameter &&
      !(min_diameter > vapor_diameter))
    ReportFormatted(warnings, kWarningBoxStyle, kFmtVaporOutgrowsCapacity, capacity,
                    capacity_diameter, hd, vapor_diameter);
  if (min_diameter > d) {
    ReportFormatted(warnings, kWarningBoxStyle, kFmtMinimumDiameter, d, min_diameter);
    d = min_diameter;
  }
  // A liquid that needs more than the search's largest diameter has no
  // liquid diameter, not a small one: the vapour's or the minimum diameter
  // stands only where it holds that liquid at the ratio, else the height
  // would stack it into a pipe many times taller than wide.
  if (volume > 0.0 && !(r.height > 0.0)) {
    // The cubic has a positive leading coefficient. Negative values at 50 and at d mean the root
    // lies beyond 50 and d cannot hold the liquid at the ratio, so the sizing fails.
    const LiquidCubic cubic = VerticalLiquidCubic(capacity, volume, hd, vapor_height);
    if (cubic.At(kRootBracketHigh) < 0.0 && cubic.At(d) < 0.0) {
      ReportFormatted(errors, kErrorBoxStyle, kFmtHoldUpBeyondSearch, volume, kRootBracketHigh,
                      hd, d);
      return 0.0;
    }
  }
  WriteStatus(kStatusDiameterDone);
  return d;
}

// d = ∛(V/(π/4·hd)): V 100 at ratio 3 gives about 3.49. The cubic at 50 is negative exactly when d
// exceeds 50; that is rejected unless min_diameter already covers d.
double CVesObj::VerticalDiameterForCapacity(double capacity, double hd, double min_diameter) {
  WriteStatus(kStatusRatioDiameter);
  const LiquidCubic cubic = VerticalLiquidCubic(capacity, 0.0, hd, 0.0);
  // The cylinder of ratio hd that holds the capacity: (pi/4 x hd) x D^3 = V.
  const double d = std::cbrt(capacity / (kQuarterPi * hd));
  AddFormatted(calculations, kFmtDiameterFromCapacity, capacity, hd, d);
  if (cubic.At(kRootBracketHigh) < 0.0 && !(min_diameter >= d)) {
    ReportFormatted(errors, kErrorBoxStyle, kFmtCapacityBeyondLimit, capacity, d, hd,
                    kRootBracketHigh);
    return 0.0;
  }
  return d;
}

double CVesObj::proc_vs_determine_vap_vel_liquid_entrainment_method(double vap_mass,
                                                                    double vap_density,
                                                                    double multiplier,
                                                                    double user_kv) {
  VESSEL_INFO& r = *record;
  double kv = user_kv;
  // A zero Kv is computed from the correlation, a negative one is replaced, and a positive one is
  // used as given.
  if (user_kv == 0.0) {
    // A zero liquid density is overwritten in the record, so the steps that follow use the assumed
    // density. Negative densities are left as they are.
    if (r.exit_light_liq_density == 0.0) {
      r.exit_light_liq_density = kAssumedLiquidDensity;
      Report(warnings, kMsgNoLiquidDensity, kWarningBoxStyle);
    }
    // S = (W_L/W_V)·√(ρ_V/ρ_L).
    double factor = (r.exit_light_liq_mass_flow / vap_mass) *
                    Pow(vap_density / r.exit_light_liq_density, kSquareRoot);
    if (factor < kMinSeparationFactor) {
      factor = kMinSeparationFactor;
      Report(warnings, kMsgSepFactorLow, kWarningBoxStyle);
    } else if (factor > kMaxSeparationFactor) {
      factor = kMaxSeparationFactor;
      Report(warnings, kMsgSepFactorHigh, kWarningBoxStyle);
    }
    kv = SeparationFactorKv(factor);
  } else if (user_kv < 0.0) {
    kv = kReplacementKv;
  }
  const double difference = r.exit_light_liq_density - vap_density;
  // Velocity = Kv·multiplier·√((ρ_L − ρ_V)/ρ_V)·3600. It is 0 when the liquid is not denser or the
  // vapour density is not positive.
  if (!(difference > 0.0) || !(vap_density > 0.0)) return 0.0;
  return kv * multiplier * Pow(difference / vap_density, kSquareRoot) * kSecondsPerHour;
}

double CVesObj::proc_vs_determine_vap_vel_particle_size_separation(double vap_density,
                                                                   double liq_density) {
  VESSEL_INFO& r = *record;
  const double droplet = r.particle_diameter;
  // The assumed density is written to both the argument and the record. The message box is skipped
  // when quiet is set; warnings get the short message and calculations the long one.
  if (liq_density == 0.0) {
    r.exit_light_liq_density = liq_density = kAssumedLiquidDensity;
    const std::string dry = std::string(kMsgNoLiquidDensity) + kMsgDryDrum;
    warnings.AddTextList(kMsgNoLiquidDensity, '\n');
    calculations.AddTextList(dry.c_str(), '\n');
    if (!quiet) m_messageBox(nullptr, dry.c_str(), kBoxCaption, kWarningBoxStyle);
  }
  // A droplet over the correlation's largest size gets a warning, but sizing continues.
  if (droplet > kMaxDropletDiameter) Report(warnings, kMsgBubbleDiameter, kWarningBoxStyle);
  const double difference = liq_density - vap_density;
  if (!(difference > 0.0) || !(vap_density > 0.0)) return 0.0;
  // K = d·∛(g·ρ_V·Δρ/μ²) picks the regime from the droplet size and the densities.
  const double k = droplet * Pow(kGravityFtPerH2 * vap_density * difference /
                                     (kGasViscosity * kGasViscosity),
                                 kCubeRoot);
  if (k < kStokesLimit)
    return kGravityFtPerH2 * difference * Pow(droplet, 2.0) / (kStokesDivisor * kGasViscosity);
  // In the intermediate regime the code warns but still applies the Newton formula below.
  if (k <= kNewtonLimit) Report(warnings, kMsgIntermediateRegion, kWarningBoxStyle);
  return kNewtonFactor * Pow(kGravityFtPerH2 * droplet * difference / vap_density, kSquareRoot);
}

CVesObj::LiquidCubic CVesObj::VerticalLiquidCubic(double capacity, double liquid_volume,
                                                  double hd, double vapor_height) {
  // With a capacity the cubic is π/4·hd·D³ − V: a cylinder at the ratio holding the capacity.
  // Otherwise it is π/4·D²·(hd·D − vapour height) − liquid volume: the liquid section under the
  // vapour space.
  if (capacity > 0.0) return {kQuarterPi * hd, 0.0, 0.0, -capacity};
  return {kQuarterPi * hd, -kQuarterPi * vapor_height, 0.0, -liquid_volume};
}

double CVesObj::LiquidCubic::At(double diameter) const {
  double value = 0.0;
  double slope = 0.0;
  // Only the value is kept; the slope is discarded.
  func_3rd_order_polynomial(a3, a2, a1, a0, diameter, &value, &slope);
  return value;
}

double CVesObj::proc_vs_calc_dia_from_liq_vol(double capacity, double liquid_volume, double hd,
                                              double vapor_height) {
  const VESSEL_INFO& r = *record;
  // With a given height and no capacity, the liquid height is the height less the vapour height,
  // and D = √(4V/(π·h_L)). A liquid height that is not positive gives 0.
  if (!(capacity > 0.0) && r.height > 0.0) {
    const double liquid_height = r.height - vapor_height;
    if (liquid_height <= 0.0) return 0.0;
    return Pow(liquid_volume * kFourOverPi / liquid_height, kSquareRoot);
  }
  const LiquidCubic cubic = VerticalLiquidCubic(capacity, liquid_volume, hd, vapor_height);
  return proc_vs_cal_root_3rd_order_polynoimial_by_mnr(kRootBracketLow, kRootBracketHigh,
                                                       cubic.a3, cubic.a2, cubic.a1, cubic.a0);
}

void CVesObj::func_3rd_order_polynomial(double a3, double a2, double a1, double a0, double x,
                                        double* value, double* derivative) {
  *value = ((a3 * x + a2) * x + a1) * x + a0;
  *derivative = (3.0 * a3 * x + 2.0 * a2) * x + a1;
}

double CVesObj::proc_vs_cal_root_3rd_order_polynoimial_by_mnr(double x1, double x2, double a3,
                                                              double a2, double a1, double a0) {
  double f_low = 0.0;
  double f_high = 0.0;
  double slope = 0.0;
  func_3rd_order_polynomial(a3, a2, a1, a0, x1, &f_low, &slope);
  func_3rd_order_polynomial(a3, a2, a1, a0, x2, &f_high, &slope);
  // The bracket must straddle a sign change, otherwise there is a warning and 0. A 0 result can
  // therefore mean either no root or a root at 0.
  if (f_low * f_high >= 0.0) {
    Report(warnings, kMsgOutOfRange, kWarningBoxStyle);
    return 0.0;
  }
  // The ends are oriented so that f is negative at x_low and non-negative at x_high.
  double x_low = f_low < 0.0 ? x1 : x2;
  double x_high = f_low < 0.0 ? x2 : x1;
  double x = 0.5 * (x1 + x2);
  double dx_old = std::fabs(x2 - x1);
  double dx = dx_old;
  double f = 0.0;
  func_3rd_order_polynomial(a3, a2, a1, a0, x, &f, &slope);
  for (int iteration = 0; iteration < kMaxRootIterations; ++iteration) {
    // The code bisects when a Newton step would leave the bracket, or would not halve the step
    // before last. Otherwise it takes the Newton step.
    const bool leaves_bracket = ((x - x_high) * slope - f) * ((x - x_low) * slope - f) >= 0.0;
    if (leaves_bracket || std::fabs(2.0 * f) > std::fabs(dx_old * slope)) {
      dx_old = dx;
      dx = 0.5 * (x_high - x_low);
      x = x_low + dx;
      // An unchanged x means floating-point precision is exhausted, so the current x is returned;
      // the Newton branch below does the same.
      if (x_low == x) return x;
    } else {
      dx_old = dx;
      dx = f / slope;
      const double before = x;
      x -= dx;
      if (before == x) return x;
    }
    if (std::fabs(dx) < kRootTolerance) return x;
    func_3rd_order_polynomial(a3, a2, a1, a0, x, &f, &slope);
    // The bracket is narrowed on the side that keeps f negative at x_low.
    if (f < 0.0) {
      x_low = x;
    } else {
      x_high = x;
    }
  }
  // After 100 iterations without converging, the search warns and returns 0.
  Report(warnings, kMsgMaxIterations, kWarningBoxStyle);
  return 0.0;
}

// Boot ---------------------------------------------------------------------------------

int CVesObj::proc_vs_size_boot(double residence_time) {
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusBootCriteria);
  WriteStatus(kStatusHeavyVolume);
  // The boot holds the heavy liquid for the residence time. It fails only when its diameter must
  // be computed and there is no heavy liquid flow.
  const double heavy_volume =
      r.exit_heavy_liq_vol_flow > 0.0
          ? proc_ves_determine_liq_vol(residence_time, r.exit_heavy_liq_vol_flow)
          : 0.0;
  WriteStatus(kStatusBootDiameter);
  if (r.boot_diameter <= 0.0) {
    if (!(heavy_volume > 0.0)) {
      calculations.AddTextList(kMsgNoHeavyLiquid, '\n');
      return 0;
    }
    // D = √(4V/(π·boot_liq_velocity·kMinutesPerHour)), then raised to min_boot_diameter.
    r.boot_diameter = Pow((heavy_volume / (r.boot_liq_velocity * kMinutesPerHour)) * 4.0 / kPi,
                          kSquareRoot);
    r.boot_diameter = std::max(r.boot_diameter, r.min_boot_diameter);
  }
  WriteStatus(kStatusBootHeight);
  if (r.boot_length <= 0.0) {
    // The length is 4V/(πD²), then raised to min_boot_length. With a given diameter and no heavy
    // liquid the length stays 0, so it becomes the minimum.
    if (r.boot_diameter > 0.0)
      r.boot_length = 4.0 * heavy_volume / (kPi * r.boot_diameter * r.boot_diameter);
    r.boot_length = std::max(r.boot_length, r.min_boot_length);
  }
  WriteStatus(kStatusBootDone);
  return 1;
}
