// CHxObj: the shortcut thermal design driver, the plug-flow reactor's
// exchanger and two exported estimates (area, shell diameter).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_thermal_support.h"
#include "exchangers/hx_thermal_text.h"
#include "framework/circle_constants.h"
#include "framework/host_names.h"
#include "host/genx32.h"
#include "host/uomcv32.h"

using namespace hx_design_text;
using hx_text::kReadInherit;
using hx_thermal::Status;

namespace {

// A corrected mean temperature difference at or below this (DEG F) cannot
// drive the duty.
constexpr double kMinimumCorrectedMtdDegF = 1.0;
// Longest tube a TEMA exchanger of the reactor path takes.
constexpr double kMaxReactorTubeLengthFeet = 60.0;

// Shell diameter estimate: bundle clearance (in the pitch's units) by item,
// tube-count factor of U-tubes, and the layout's tube-count constant.
constexpr double kFloatHeadClearance = 1.5;
constexpr double kOtherClearance = 0.625;
constexpr double kUTubeFactor = 2.05;
constexpr double kTriangularLayoutConstant = 0.86;
constexpr double kSquareLayoutConstant = 0.75;
constexpr double kShellWallAllowance = 0.75;

// Errors of the driver go to the errors list, shown when interactive.
void Fail(CStrList& errors, int quiet, const char* text) {
  hx_thermal::AddShown(errors, quiet, text);
}

}  // namespace

// Shortcut thermal design ----------------------------------------------------------

int CHxObj::hxst1(char* /*database*/) {
  HX_INFO& r = *record;
  CopyText(r.item_name, sizeof r.item_name, component_name);
  CopyText(r.item_name_2, sizeof r.item_name_2, r.item_name);

  Status(kStatusObjectFiles);
  Status(kStatusOverdesign);
  if (r.overdesign_factor == 0.0) r.overdesign_factor = 1.0;
  NoteOverdesignBelowOne();

  Status(kStatusRequiredArea);
  if (r.area_with_overdesign <= 0.0 && r.raw_area > 0.0)
    r.area_with_overdesign = r.raw_area * r.overdesign_factor;
  if (r.area_with_overdesign > r.area) r.area = r.area_with_overdesign;

  Status(kStatusCheckingSides);
  if (!hxst1_check_shell_and_tube_conditions())
    hx_thermal::AddShown(warnings, quiet, kMsgDesignInconsistent);

  Status(kStatusCheckingDuty);
  if (r.duty == 0.0) {
    Status(kStatusEstimatingDuty);
    hxst1_calculate_duty();
  }
  // A duty read as negative (heat taken from the stream) is designed with
  // its magnitude.
  r.duty = std::fabs(r.duty);
  if (r.area <= 0.0 && r.duty == 0.0) {
    WarnNoDutyCauses();
    Fail(errors, quiet, kErrNoDuty);
    return 0;
  }

  Status(kStatusTema);
  hxst1_obtain_tema_type(r.tema_type, r.no_of_shell_passes);
  Status(kStatusShellPassForF);
  if (r.no_of_shell_passes == 0) hxst1_determine_shell_pass(&r.no_of_shell_passes, r.tema_type);
  Status(kStatusDeterminingLmtd);
  if (!hxst1_calculate_t_diff()) return 0;

  Status(kStatusCheckingMtd);
  // Without a stream's temperature a given UA designs alone.
  const bool ua_alone = sized_without_temperatures && r.ua > 0.0;
  if (r.area <= 0.0 && r.corrected_mtd <= kMinimumCorrectedMtdDegF && !ua_alone) {
    Fail(errors, quiet, kErrNoTemperatureDifference);
    return 0;
  }

  Status(kStatusCheckingU);
  if (r.u_coeff == 0.0) {
    Status(kStatusCalculatingU);
    hxst1_calculate_u_coeff_rigorous();
    if (r.area == 0.0 && r.u_coeff <= 0.0) {
      Fail(errors, quiet, kErrNoU);
      return 0;
    }
  }

  Status(kStatusAreaBegin);
  TakeResultsAsReadBack();
  hxst1_area_from_u_or_ua();
  Status(kStatusAreaDone);
  return 1;
}

void CHxObj::hxst1_area_from_u_or_ua() {
  HX_INFO& r = *record;
  // A kept area (given, or read back) stands.
  if (r.area <= 0.0) {
    Status(kStatusAreaObtain);
    if (r.ua > 0.0) {
      // The duty and mean difference (of one shell or of a train) do not
      // enter: the UA given is the design's, and it is written as given.
      Status(kStatusAreaFromUa);
      r.raw_area = r.ua / r.u_coeff;
      hx_thermal::AddShown(warnings, quiet, kMsgAreaFromUa);
    } else {
      Status(kStatusAreaFromU);
      r.raw_area = r.duty / (r.u_coeff * r.corrected_mtd);
      r.ua = r.duty / r.corrected_mtd;
    }
  } else if (r.ua <= 0.0 && r.duty > 0.0 && r.corrected_mtd > 0.0) {
    // A kept area still transfers the duty across the written F and LMTD:
    // its UA is theirs, not the 0 of a step that did not run.
    r.ua = r.duty / r.corrected_mtd;
  }
  if (r.raw_area > 0.0) r.area_with_overdesign = r.raw_area * r.overdesign_factor;
  r.area = std::max(r.area, r.area_with_overdesign);
}

void CHxObj::TakeResultsAsReadBack() {
  HX_INFO& r = *record;
  r.duty = AsStored(r.duty, hx_text::kUnitsBtuPerHour, hx_text::kUnitsBtuPerHour,
                    host_names::kUnitsWatt);
  r.u_coeff = AsStored(r.u_coeff, kUnitsU, kUnitsU, hx_text::kUnitsFilmMetric);
  r.ua = AsStored(r.ua, hx_text::kUnitsUa, hx_text::kUnitsUa, hx_text::kUnitsUaMetric);
}

double CHxObj::MeanDifferenceAsStored(double lmtd) const {
  if (unit_type != 1 || !(lmtd > 0.0) || !std::isfinite(lmtd)) return lmtd;
  // As AsStored: the double that survives the trip is the one every run
  // reads, and a few trips settle a tie in the last bit.
  constexpr int kMostTrips = 4;
  for (int trip = 0; trip < kMostTrips; ++trip) {
    double metric = lmtd;
    double read = lmtd;
    char scratch[kNameLen] = {};
    units_adjust(hx_text::kUnitsDegF, host_names::kUnitsDegC, lmtd, &metric, scratch, "",
                 host_names::kUnitsModeDifference);
    units_adjust(host_names::kUnitsDegC, hx_text::kUnitsDegF, metric, &read, scratch, "",
                 host_names::kUnitsModeDifference);
    if (!std::isfinite(read) || read == lmtd) break;
    lmtd = read;
  }
  return lmtd;
}

void CHxObj::NoteOverdesignBelowOne() {
  // Used as given, but an area below the design's own needs a word.
  if (record->overdesign_factor > 0.0 && record->overdesign_factor < 1.0)
    hx_thermal::AddShown(
        warnings, quiet,
        hx_thermal::FormatText(kMsgOverdesignBelowOne, record->overdesign_factor).c_str());
}

void CHxObj::hxst1_calculate_area() {
  record->area = record->duty / (record->u_coeff * record->corrected_mtd);
}

// Plug-flow reactor exchanger -------------------------------------------------------

int CHxObj::hx_preac() {
  HX_INFO& r = *record;
  char model[kNameLen] = "";
  if (sim_block_object != nullptr)
    lib_get_value_c_api(sim_block_object, kSlotItemModel, model, sizeof model, kReadInherit);
  if (r.no_of_tubes_per_shell < 1) {
    // A part of a tube is one more tube, said naming the block; 0 or less
    // is said and leaves none.
    std::int32_t tubes = 0;
    if (sim_block_object != nullptr)
      ReadWholeCountApi(sim_block_object, kSlotTubesPerShell, &tubes);
    r.no_of_tubes_per_shell = tubes;
  }
  if (std::strcmp(model, kItemModelReactor) != 0 || r.no_of_tubes_per_shell < 1 ||
      !(r.tube_length > 0.0 && r.tube_od > 0.0))
    return 0;

  char scratch[kNameLen] = "";
  double length_feet = r.tube_length;
  double od_feet = r.tube_od;
  units_adjust(kUnitsInches, kUnitsFeet, r.tube_length, &length_feet, scratch, "",
               hx_text::kUnitsModeAbsolute);
  units_adjust(kUnitsInches, kUnitsFeet, r.tube_od, &od_feet, scratch, "",
               hx_text::kUnitsModeAbsolute);
  if (length_feet > kMaxReactorTubeLengthFeet &&
      std::strcmp(item_code, hx_text::kItemTemaExch) == 0) {
    length_feet = kMaxReactorTubeLengthFeet;
    units_adjust(kUnitsFeet, kUnitsInches, length_feet, &r.tube_length, scratch, "",
                 hx_text::kUnitsModeAbsolute);
    errors.AddTextList(kErrTubeTooLong, '\n');
    if (!quiet) m_printf("%s", kMsgTubeTooLongShown);
  }

  Status(kStatusSelectingUtility);
  if (!hx_fluid_select_utility_fluid()) {
    Fail(errors, quiet, hx_text::kMsgNoUtility);
    return 0;
  }
  hx_fluid_assign_tube_side_variables(r.fl1_component, r.proc_ht_process, r.proc_phase,
                                      r.proc_mass_flow, r.proc_t_in, r.proc_t_out, r.proc_p_in,
                                      r.fl1_viscosity);
  hx_fluid_assign_shell_side_variables(r.fl2_component, r.util_ht_process, r.util_phase_in, 0.0,
                                       r.util_t_in, r.util_t_out, r.util_p, r.fl2_viscosity);
  const bool tube_hot =
      std::max(r.tube_t_in, r.tube_t_out) > std::max(r.shell_t_in, r.shell_t_out);
  CopyText(r.hot_side, sizeof r.hot_side, tube_hot ? hx_text::kSideTube : hx_text::kSideShell);
  if (r.area <= 0.0) r.area = kPi * r.no_of_tubes_per_shell * od_feet * length_feet;
  hxst1_obtain_tema_type(r.tema_type, r.no_of_shell_passes);
  hxst1_determine_shell_pass(&r.no_of_shell_passes, r.tema_type);
  hx_util_calc_utility_amount(r.hx_model_type);
  return 1;
}

// Shell diameter estimate ------------------------------------------------------------

// Tube-count estimate inverted for the bundle diameter (n tubes at `pitch`
// on the layout), plus the bundle clearance and the shell wall allowance.
double CHxObj::CalcShellDiameter(const char* item, double tubes, double pitch,
                                 const char* layout) {
  const double clearance =
      stricmpwos(item, hx_text::kItemFloatHead) == 0 ? kFloatHeadClearance : kOtherClearance;
  const double model_factor = stricmpwos(item, hx_text::kItemUTube) == 0 ? kUTubeFactor : 1.0;
  const double layout_constant = SameTextIgnoringCase(layout, hx_text::kTubeLayoutTriangular)
                                     ? kTriangularLayoutConstant
                                     : kSquareLayoutConstant;
  return compiler_pow_double(tubes * model_factor / layout_constant, 0.5) * pitch + clearance +
         kShellWallAllowance;
}
