// CHxObj: the F correction factor and the log-mean temperature difference of
// the shortcut thermal design. Temperatures are in DEG F throughout.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_request_text.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "host/genx32.h"
#include "host/phyx32.h"

using namespace hx_design_text;
using hx_text::kReadInherit;
using hx_thermal::AddShown;

namespace {

// Terminal temperatures closer than this count as one.
constexpr double kSameTemperatureDegF = 0.01;
// Below this F the exchanger wants another shell arrangement.
constexpr double kMinimumGoodF = 0.8;
// F when the relations cannot tell (no change on either side, a hot inlet
// equal to the cold inlet, R exactly 1, or both relations failing).
constexpr double kFallbackF = 0.9;
// What a relation returns when it cannot be evaluated.
constexpr double kFailedF = 1.0;
// The "TVXProgram" text holds at most 49 characters.
constexpr std::size_t kTvxProgramLen = 50;
// A capacity-rate ratio this close to 1 takes the relations' limit at R = 1:
// their R - 1 divisor would otherwise turn the factor into noise.
constexpr double kUnitRatioTolerance = 1e-6;
// No correction factor exceeds 1; a given one that does is no factor.
constexpr double kMostF = 1.0;
// The most shells in series the least count names (the largest count).
constexpr double kMostShellsCounted = 2147483647.0;

// Linear fit of F against x = (T2 - t2) / (T1 - t1) by shell passes
// (Gulyani-Mohanty), passes 1 and any count not listed use the first row.
struct GmFit {
  int shell_passes;
  double slope;
  double intercept;
};
constexpr GmFit kGmFits[] = {
    {1, 1.208, 0.8037}, {2, 0.237, 0.961}, {3, 0.1202, 0.9835}, {4, 0.0661, 0.991},
    {5, 0.0429, 0.994},
};

// A relation value that is no number or infinite has failed.
double FiniteOrFailed(double f) { return std::isfinite(f) ? f : kFailedF; }

bool UnitRatio(double r) { return std::fabs(r - 1.0) < kUnitRatioTolerance; }

// Bowman-Mueller-Nagle correction factor of one shell pass at R = 1 (the
// limit of the general form), from P; not finite when P is beyond one shell.
double OneShellPassFAtUnitRatio(double p) {
  const double root2 = std::sqrt(2.0);
  const double num = 2.0 - p * (2.0 - root2);
  const double den = 2.0 - p * (2.0 + root2);
  if (!(p > 0.0 && p < 1.0 && num > 0.0 && den > 0.0)) return std::nan("");
  return root2 * p / (1.0 - p) / std::log(num / den);
}

// The P of one of N equal shell passes in series that together reach `p`
// at ratio `r`; not finite when no such P exists.
double PerShellPassP(double p, double r, double shell_passes) {
  if (shell_passes <= 1) return p;
  if (!(p < 1.0)) return std::nan("");
  if (UnitRatio(r)) return p / (shell_passes - (shell_passes - 1) * p);
  const double base = (1.0 - r * p) / (1.0 - p);
  if (base < 0.0) return std::nan("");
  const double x = std::pow(base, 1.0 / shell_passes);
  if (r - x == 0.0) return std::nan("");
  return (1.0 - x) / (r - x);
}

// Largest P one 1-2 shell pass reaches at ratio R, P = 2 / (R + 1 + sqrt(R^2 + 1)):
// its F falls to 0 there.
double OnePassLimit(double r) { return 2.0 / (r + 1.0 + std::sqrt(r * r + 1.0)); }

// True when `one_pass_shells` equal 1-2 shell passes in series reach P at
// ratio R (a P1 that cannot be formed is no evidence against them).
bool PassesReach(double p, double r, double one_pass_shells) {
  const double per_pass = PerShellPassP(p, r, one_pass_shells);
  return !std::isfinite(per_pass) || per_pass < OnePassLimit(r);
}

// Hot and cold ends as a tie is settled: the tube when its ends are those of
// a hot side, else the shell when its ends are; false when neither side can
// be hot.
bool AssignHotCold(double shell_in, double shell_out, double tube_in, double tube_out,
                   double& hot_in, double& hot_out, double& cold_in, double& cold_out) {
  const bool tube_hot_consistent = !(shell_in > shell_out || tube_out > tube_in);
  const bool shell_hot_consistent = !(shell_out - shell_in > kSameTemperatureDegF ||
                                      tube_in - tube_out > kSameTemperatureDegF);
  const double tube_top = std::max(tube_in, tube_out);
  const double shell_top = std::max(shell_in, shell_out);
  // The hotter side is hot, a tie going to the tube; at a tie a tube that
  // is heated while the shell cools leaves the shell hot (a zero approach,
  // not an unrealistic pair).
  const bool tube_hot = tube_top > shell_top ||
                        (tube_top == shell_top && (tube_hot_consistent || !shell_hot_consistent));
  if (tube_hot) {
    if (!tube_hot_consistent) return false;
    hot_in = tube_in;
    hot_out = tube_out;
    cold_in = shell_in;
    cold_out = shell_out;
    return true;
  }
  if (!shell_hot_consistent) return false;
  hot_in = shell_in;
  hot_out = shell_out;
  cold_in = tube_in;
  cold_out = tube_out;
  if (std::fabs(shell_in - shell_out) < kSameTemperatureDegF) hot_in = hot_out = shell_out;
  if (std::fabs(tube_out - tube_in) < kSameTemperatureDegF) cold_in = cold_out = tube_in;
  return true;
}

}  // namespace

// Shells the terminals need ---------------------------------------------------------

int CHxObj::LeastShellsInSeries(double hot_in, double hot_out, double cold_in, double cold_out,
                                int shell_passes) {
  const double hot_change = hot_in - hot_out;
  const double cold_change = cold_out - cold_in;
  // No change on a side, or a pair no counter-current exchanger serves
  // (a cross the LMTD reports): no count of shells mends it.
  if (!(hot_change > 0.0 && cold_change > 0.0 && hot_in > cold_in)) return 1;
  const double r = hot_change / cold_change;
  const double p = cold_change / (hot_in - cold_in);
  if (!(p < 1.0 && r * p < 1.0)) return 1;
  const double passes = shell_passes > 1 ? shell_passes : 1;
  if (PassesReach(p, r, passes)) return 1;
  // The one-pass shells the limit asks for, from P1 = limit solved for N:
  // at R = 1, N = P (1 - limit) / (limit (1 - P)); else N = ln(base) /
  // ln(X at the limit), X = (1 - limit R) / (1 - limit). Started a shell
  // below that and stepped up, so that rounding cannot skip the least.
  const double limit = OnePassLimit(r);
  const double one_pass_shells =
      UnitRatio(r) ? p * (1.0 - limit) / (limit * (1.0 - p))
                   : std::log((1.0 - r * p) / (1.0 - p)) / std::log((1.0 - limit * r) / (1.0 - limit));
  double shells = std::floor(one_pass_shells / passes) - 1.0;
  if (!(shells >= 1.0)) shells = 1.0;
  while (shells < kMostShellsCounted && !PassesReach(p, r, shells * passes)) shells += 1.0;
  return static_cast<int>(std::min(shells, kMostShellsCounted));
}

int CHxObj::ShellsReachTerminals(double hot_in, double hot_out, double cold_in,
                                 double cold_out, int shell_passes, double shells_given,
                                 bool f_from_fallback) {
  const int least = LeastShellsInSeries(hot_in, hot_out, cold_in, cold_out, shell_passes);
  const double given = shells_given >= 1.0 ? std::floor(shells_given) : 1.0;
  if (least <= given) return 1;
  if (f_from_fallback) {
    // Neither relation gave an F: the default would size an exchanger that
    // cannot work.
    AddError(hx_thermal::FormatText(kErrShellsCannotReach, given, least).c_str());
    return 0;
  }
  const std::string warning = hx_thermal::FormatText(kMsgFBeyondShellPasses, least);
  if (!warnings.IsMember(warning.c_str())) hx_thermal::AddShown(warnings, quiet, warning.c_str());
  return 1;
}

// Hot and cold view -------------------------------------------------------------

void CHxObj::hxst1_assign_hot_and_cold_fluids(double shell_in, double shell_out, double tube_in,
                                              double tube_out, double* hot_in, double* hot_out,
                                              double* cold_in, double* cold_out) {
  double t1_hot = 0.0;
  double t2_hot = 0.0;
  double t1_cold = 0.0;
  double t2_cold = 0.0;
  if (!AssignHotCold(shell_in, shell_out, tube_in, tube_out, t1_hot, t2_hot, t1_cold, t2_cold)) {
    // The F and the LMTD both look at the pair: one warning is enough.
    if (!warnings.IsMember(kMsgUnrealisticTemperatures))
      AddShown(warnings, quiet, kMsgUnrealisticTemperatures);
    return;
  }
  *hot_in = t1_hot;
  *hot_out = t2_hot;
  *cold_in = t1_cold;
  *cold_out = t2_cold;
}

// F correction factor -------------------------------------------------------------

void CHxObj::hxst1_calculate_f_factor(double* f, int shell_passes) {
  calculations.AddTextList(kCalcFHeading, '\n');
  calculations.AddTextList(kCalcFMethods, '\n');
  calculations.AddTextList(kCalcFFinal, '\n');
  double hot_in = 0.0;
  double hot_out = 0.0;
  double cold_in = 0.0;
  double cold_out = 0.0;
  hxst1_assign_hot_and_cold_fluids(record->shell_t_in, record->shell_t_out, record->tube_t_in,
                                   record->tube_t_out, &hot_in, &hot_out, &cold_in, &cold_out);
  hxst1_calculate_f_factor_for_ac(f, shell_passes, hot_in, hot_out, cold_in, cold_out);
}

void CHxObj::hxst1_calculate_f_factor_for_ac(double* f, int shell_passes, double hot_in,
                                             double hot_out, double cold_in, double cold_out) {
  const double hot_change = hot_in - hot_out;
  const double cold_change = cold_out - cold_in;
  f_from_fallback = false;
  if ((hot_change == 0.0 && cold_change == 0.0) || hot_in == cold_in) {
    *f = kFallbackF;
    return;
  }
  const double r = (hot_change == 0.0 ? 1.0 : hot_change) / (cold_change == 0.0 ? 1.0 : cold_change);
  double p = cold_change / (hot_in - cold_in);
  if (p == 0.0) p = 1.0 / (hot_in - cold_in);
  const double f_bmn = hxst1_cal_ffactor_based_on_BMNEquation(p, r, shell_passes);
  const double x = (hot_out - cold_out) / (hot_in - cold_in);
  const double f_gm = hxst1_cal_ffactor_based_on_GMEquation(x, shell_passes);
  double result = std::min(f_bmn, f_gm);
  if (result == kFailedF) {
    result = kFallbackF;
    f_from_fallback = true;
  }
  *f = result;
}

// Bowman-Mueller-Nagle correction factor for N shell passes, from
// P = (t2 - t1) / (T1 - t1) and R = (T1 - T2) / (t2 - t1); 1 when it cannot be
// evaluated or leaves 0..1. R within 1e-6 of 1 takes the limit at R = 1.
double CHxObj::hxst1_cal_ffactor_based_on_BMNEquation(double p, double r, int shell_passes) {
  const double s = std::sqrt(r * r + 1.0);
  if (shell_passes > 1) {
    if (p == 1.0) return kFailedF;
    p = PerShellPassP(p, r, shell_passes);
    if (!std::isfinite(p)) return kFailedF;
  }
  if (UnitRatio(r)) {
    const double f = OneShellPassFAtUnitRatio(p);
    return f >= 0.0 && f <= 1.0 ? f : kFailedF;
  }
  if (1.0 - r * p == 0.0) return kFallbackF;
  const double log_argument = (1.0 - p) / (1.0 - r * p);
  if (!(log_argument > 0.0)) return kFailedF;
  const double b = s / (r - 1.0) * std::log(log_argument);
  const double num = 2.0 - p * (r + 1.0 - s);
  const double den = 2.0 - p * (r + 1.0 + s);
  if (den == 0.0) return kFailedF;
  const double ratio = num / den;
  if (ratio == 1.0 || !(ratio > 0.0)) return kFailedF;
  const double f = b / std::log(ratio);
  if (!(f >= 0.0 && f <= 1.0)) return kFailedF;
  return f;
}

// Gulyani-Mohanty linear fit of F by shell passes; 1 outside 0..1.
double CHxObj::hxst1_cal_ffactor_based_on_GMEquation(double x, int shell_passes) {
  lib_math_init();
  const GmFit* fit = &kGmFits[0];
  for (const GmFit& row : kGmFits) {
    if (row.shell_passes == shell_passes) fit = &row;
  }
  const double f = fit->slope * x + fit->intercept;
  if (!(f >= 0.0 && f <= 1.0)) return kFailedF;
  return f;
}

// F of one shell with one shell pass (Bowman-Mueller-Nagle), for the
// shells-in-series design; 1 when it cannot be evaluated.
double CHxObj::calculate_single_pass_f_factor(double p, double r) {
  lib_math_init();
  const double s = std::sqrt(r * r + 1.0);
  double a = 0.0;
  double num = 0.0;
  double den = 0.0;
  if (UnitRatio(r)) {
    const double root2 = std::sqrt(2.0);
    a = root2 * p / (1.0 - p);
    num = 2.0 - p * (2.0 - root2);
    den = 2.0 - p * (2.0 + root2);
  } else {
    if (!(1.0 - p > 0.0 && 1.0 - r * p > 0.0)) return kFailedF;
    a = s / (r - 1.0) * std::log((1.0 - p) / (1.0 - r * p));
    num = 2.0 - p * (r + 1.0 - s);
    den = 2.0 - p * (r + 1.0 + s);
  }
  if (!((num > 0.0 && den > 0.0) || (num < 0.0 && den < 0.0))) return kFailedF;
  return FiniteOrFailed(a / std::log(num / den));
}

// F of one shell with two shell passes (Bowman-Mueller-Nagle), for the
// shells-in-series design; 1 when it cannot be evaluated or is negative. R
// within 1e-6 of 1 takes the limit at R = 1, where B = P / (sqrt(2) (1 - P)).
double CHxObj::calculate_multipass_f_factor(double p, double r) {
  lib_math_init();
  const bool unit_ratio = UnitRatio(r);
  if (unit_ratio) r = 1.0;
  if (!((unit_ratio || 1.0 - p > 1.0 - r * p) && 1.0 - p > 0.0 && 1.0 - r * p > 0.0))
    return kFailedF;
  const double s = std::sqrt(r * r + 1.0);
  const double b = unit_ratio ? p / (std::sqrt(2.0) * (1.0 - p))
                              : s / (2.0 * (r - 1.0)) * std::log((1.0 - p) / (1.0 - r * p));
  const double y = 2.0 / p - 1.0 - r + (2.0 / p) * std::sqrt((1.0 - p) * (1.0 - r * p));
  const double plus = y + s;
  const double minus = y - s;
  if (!((plus > 0.0 && minus > 0.0) || (plus < 0.0 && minus < 0.0))) return kFailedF;
  const double f = FiniteOrFailed(b / std::log(plus / minus));
  return f < 0.0 ? kFailedF : f;
}

double CHxObj::SeriesCorrectionFactor(double p, double r, double shells, int shell_passes) {
  // N shell passes in a shell are N 1-2 shells in series, as for one shell.
  const double one_pass_shells = shells * (shell_passes <= 1 ? 1 : shell_passes);
  if (!(p > 0.0 && p < 1.0 && one_pass_shells >= 1.0)) return std::nan("");
  const double per_shell = PerShellPassP(p, r, one_pass_shells);
  if (!(per_shell > 0.0 && per_shell < 1.0)) return std::nan("");
  // Below the one-pass limit the relation can always be formed: an answer
  // of 1 or above there (or a quotient of two logarithms that both vanish)
  // is the rounding of an F within a hair of 1 at a tiny P1, a million
  // shells and more, and is 1.
  if (!(per_shell < OnePassLimit(r))) return std::nan("");
  const double f = calculate_single_pass_f_factor(per_shell, r);
  if (f >= kFailedF) return 1.0;
  return f > 0.0 ? f : std::nan("");
}

// LMTD ----------------------------------------------------------------------------

double CHxObj::hxst1_calculate_lmtd(double shell_in, double shell_out, double tube_in,
                                    double tube_out) {
  double hot_in = 0.0;
  double hot_out = 0.0;
  double cold_in = 0.0;
  double cold_out = 0.0;
  hxst1_assign_hot_and_cold_fluids(shell_in, shell_out, tube_in, tube_out, &hot_in, &hot_out,
                                   &cold_in, &cold_out);
  if (hot_in == 0.0 && hot_out == 0.0 && cold_in == 0.0 && cold_out == 0.0) return 0.0;
  const double hot_end = hot_in - cold_out;
  const double cold_end = hot_out - cold_in;
  if (hot_end < 0.0 || cold_end < 0.0) {
    if (!warnings.IsMember(kMsgTemperatureCross)) AddShown(warnings, quiet, kMsgTemperatureCross);
    return 0.0;
  }
  if (hot_end == 0.0 || cold_end == 0.0) {
    const std::string text = hot_end == 0.0
        ? hx_thermal::FormatText(kMsgZeroApproach, kEndHot, kEndHotInlet, hot_in, kEndColdExit,
                                 cold_out)
        : hx_thermal::FormatText(kMsgZeroApproach, kEndCold, kEndHotExit, hot_out, kEndColdInlet,
                                 cold_in);
    if (!warnings.IsMember(text.c_str())) AddShown(warnings, quiet, text.c_str());
    return 0.0;
  }
  return lib_log_mean_difference(hot_end, cold_end);
}

// Temperature difference step --------------------------------------------------------

void CHxObj::AddLowFWarning(double f) {
  const std::string message = hx_thermal::FormatText(hx_text::kMsgLowF, f);
  // The design step and the writer both look at F: one warning is enough.
  const std::string first_line = message.substr(0, message.find('\n'));
  if (warnings.IsMember(first_line.c_str())) return;
  warnings.AddTextList(message.c_str(), '\n');
  if (!quiet) m_messageBox(nullptr, message.c_str(), hx_text::kBoxCaption, MB_ICONEXCLAMATION);
}

void CHxObj::DropImpossibleGivenF() {
  if (!(record->f_factor > kMostF)) return;
  AddShown(warnings, quiet, hx_thermal::FormatText(kMsgGivenFAboveOne, record->f_factor).c_str());
  record->f_factor = 0.0;
}

int CHxObj::hxst1_calculate_t_diff() {
  char program[kTvxProgramLen] = "";
  if (sim_block_object != nullptr)
    lib_get_value_c_api(sim_block_object, hx_text::kSlotTvxProgram, program, sizeof program,
                        kReadInherit);

  hx_thermal::Status(kStatusCorrectionFactor);
  DropImpossibleGivenF();
  if (sized_without_temperatures) {
    // A stream gave no temperature: only the F and LMTD given stand, none
    // is worked out from a temperature that is not there.
    record->corrected_mtd =
        record->lmtd > 0.0 && record->f_factor > 0.0 ? record->f_factor * record->lmtd : 0.0;
    return 1;
  }
  const bool worked_out = record->f_factor <= 0.0;
  f_from_fallback = false;
  if (worked_out) hxst1_calculate_f_factor(&record->f_factor, record->no_of_shell_passes);
  const bool fallback = worked_out && f_from_fallback;
  // The shells the terminals need, whether F was worked out, read back from
  // an earlier run or given.
  double hot_in = 0.0;
  double hot_out = 0.0;
  double cold_in = 0.0;
  double cold_out = 0.0;
  AssignHotCold(record->shell_t_in, record->shell_t_out, record->tube_t_in, record->tube_t_out,
                hot_in, hot_out, cold_in, cold_out);
  const int least =
      LeastShellsInSeries(hot_in, hot_out, cold_in, cold_out, record->no_of_shell_passes);
  // A low F, or one shell that cannot reach the terminals whatever the fit
  // says (a temperature cross), hands the design to the train of shells
  // given.
  if ((record->f_factor < kMinimumGoodF || least > 1) &&
      std::strcmp(program, hx_text::kRigorousDesignedBy) != 0) {
    if (record->no_of_shells > 1.0) hxst1_sizing_shells_series();
    if (record->f_factor < kMinimumGoodF) AddLowFWarning(record->f_factor);
  }
  // Too few shells: a factor a relation gave stands with the least count
  // named; the default F stands for nothing and the item is not sized.
  if (!ShellsReachTerminals(hot_in, hot_out, cold_in, cold_out, record->no_of_shell_passes,
                            record->no_of_shells, fallback))
    return 0;

  hx_thermal::Status(kStatusLmtd);
  if (record->lmtd <= 0.0)
    record->lmtd = hxst1_calculate_lmtd(record->shell_t_in, record->shell_t_out,
                                        record->tube_t_in, record->tube_t_out);
  record->corrected_mtd = record->lmtd > 0.0 ? record->f_factor * record->lmtd : 0.0;
  return 1;
}
