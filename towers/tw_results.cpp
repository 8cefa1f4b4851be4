// CTwObj: the result writer: design conditions (with the project item's
// resize rule, the minimum criteria and the vacuum design), the overhead
// molecular weight, and the geometry of single- and double-diameter towers
// with their numbered warning slots.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "framework/tolerances.h"
#include "framework/value_rules.h"
#include "host/genx32.h"
#include "host/qml.h"
#include "host/strmprp.h"
#include "host/uomcv32.h"
#include "towers/tw_obj.h"

using namespace tw_text;

namespace {

// A result that passed through the project's units reads back a hair off its
// half foot (105 ft stored as 32004 MM reads 105.00000000000001 ft): within
// the share of the same number (tolerances::kSameNumberShare) of a step it
// stays on the step, so that a result read back and written again never
// creeps up by half a foot a run; but never by as much as half the step: for
// huge values the share would reach the step below and step a result down
// each run.
constexpr double kRoundingToleranceCap = 0.2;
// Room for a slot name with its section suffix, and for a text.
constexpr std::size_t kSlotNameLen = kNameLen + 32;
constexpr std::size_t kTextLen = 512;
// Room for a number as a short text.
constexpr std::size_t kNumberTextLen = 64;

// `name` with the section suffix appended when there is one.
std::string Suffixed(const char* name, const char* suffix) {
  return std::string(name) + (suffix != nullptr ? suffix : "");
}

// `value` rounded up to the half unit, tolerating a value within the
// relative tolerance above a step.
double RoundUpByHalf(double value) {
  const double rounded = compiler_round_up_by_half(value);
  const double step_below = rounded - 0.5;
  const double tolerance =
      std::min(tolerances::kSameNumberShare * step_below, kRoundingToleranceCap);
  if (step_below > 0.0 && value - step_below <= tolerance)
    return step_below;
  return rounded;
}

}  // namespace

// The slot names of one section of a double-diameter tower.
struct CTwObj::SectionNames {
  bool top;
  const char* diameter;
  const char* tangent_height;
  const char* trays;
  const char* material;
  const char* material_second;
  const char* efficiency;
  const char* spacing;
  const char* packing_height;
  const char* packing_material;
  const char* tray_material_warning;
  const char* internals_warning;
};

namespace {

const CTwObj::SectionNames& BottomNames();
const CTwObj::SectionNames& TopNames();

}  // namespace

// Entries -------------------------------------------------------------------------------

void CTwObj::twst2_parameters() {
  WriteStatus(kStatusPreliminary);
  if (IsSingleDiameter()) {
    twst2_write_parameters_DTW();
  } else {
    twst2_write_parameters_DDDT();
  }
  twst2_write_parameters_descrit();
}

void CTwObj::twst2_results() {
  WriteStatus(kStatusWritingResults);
  // A sizing that stopped designed no geometry: writing its zeros (and a bed
  // count of 1) would be read back next run as the user's own values.
  if (!sizing_stopped && IsSingleDiameter()) {
    twst2_write_results_DTW();
  } else if (!sizing_stopped) {
    twst2_write_results_DDDT();
  }
  if (!saved_parameters) twst2_remove_stale_warnings();
  saved_parameters = 1;
}

// Design conditions ------------------------------------------------------------------------

void CTwObj::twst2_get_design_T_and_P_from_report() {
  // A stage temperature of 0 DEG F is the column's, not a missing one.
  tw->operating_temperature = tw->stage_temperature_found || tw->max_stage_temperature != 0.0
                                  ? tw->max_stage_temperature
                                  : tw->stream_max_temperature;
  tw->operating_pressure =
      tw->max_stage_pressure != 0.0 ? tw->max_stage_pressure : tw->stream_max_pressure;
  qml_calculate_design_temp(equip_full_code, tw->operating_temperature, &tw->design_temperature,
                            kUnitsDegF);
  qml_calculate_design_press(equip_full_code, tw->operating_pressure, &tw->design_pressure,
                             kUnitsPsi);
}

// A sizing that stopped before the stage profiles or the inlets gave a
// temperature or a pressure has nothing to apply the design rules to; one
// that stopped part way through the process data may hold stage extremes
// still in the report's units, which are no operating data either. Each
// design state is worked from what the column has: a reactor given its
// pressure and no temperature gets its design pressure all the same.
bool CTwObj::twst2_has_operating_temperature() const {
  return !sizing_stopped && (tw->stage_temperature_found || tw->max_stage_temperature != 0.0 ||
                             tw->stream_max_temperature != 0.0);
}

bool CTwObj::twst2_has_operating_pressure() const {
  return !sizing_stopped && (tw->max_stage_pressure != 0.0 || tw->stream_max_pressure != 0.0);
}

bool CTwObj::twst2_has_operating_data() const {
  return twst2_has_operating_temperature() || twst2_has_operating_pressure();
}

// A stored design pressure or temperature is a design value (a vacuum
// rating may be one): read as such, 0 when none is stored.
double CTwObj::twst2_stored(const char* slot, const char* units) {
  const SearchLists lists = MakeSearchLists();
  double value = 0.0;
  return ReadDesignValue(lists.databases, lists.objects, slot, units, &value) == Found::kValue
             ? value
             : 0.0;
}

std::optional<double> CTwObj::twst2_stored_rating(const char* slot) {
  const SearchLists lists = MakeSearchLists();
  double value = 0.0;
  if (ReadDesignValue(lists.databases, lists.objects, slot, kUnitsDegF, &value) != Found::kValue)
    return std::nullopt;
  return value;
}

bool CTwObj::twst2_read_stored_pressure(const char* slot, const char* plain_units,
                                        double* psia) {
  // The column's own record first, so that a rating it refuses is said
  // naming the column.
  if (comp_object != nullptr && comp_object->IsValid()) {
    CkvSlot own;
    if (comp_object->GetValueWithInheritance(slot, own) && own.IsValid())
      return ReadDesignPressureRating(comp_object, slot, kUnitsPsi, psia, plain_units) ==
             Found::kValue;
  }
  const SearchLists lists = MakeSearchLists();
  return ReadDesignPressureRating(lists.databases, lists.objects, slot, kUnitsPsi, psia,
                                  plain_units) == Found::kValue;
}

double CTwObj::twst2_stored_pressure(const char* slot, const char* plain_units) {
  double value = 0.0;
  return twst2_read_stored_pressure(slot, plain_units, &value) ? value : 0.0;
}

CTwObj::RuleDesignValues CTwObj::twst2_rule_design_values() {
  RuleDesignValues values;
  if (!twst2_has_operating_data()) return values;
  twst2_get_design_T_and_P_from_report();
  if (twst2_has_operating_pressure()) values.pressure = tw->design_pressure;
  if (twst2_has_operating_temperature()) values.temperature = tw->design_temperature;
  return values;
}


void CTwObj::twst2_write_parameters_DTW() {
  WriteStatus(kStatusDesignConditions);
  const bool locked = lib_resize_locked();
  const bool suffixed = section_name[0] != '\0';
  const std::string pressure_slot = suffixed && IsMultiSectionTower()
                                        ? Suffixed(kSlotDesignPressure, section_name)
                                        : std::string(kSlotDesignGaugePressure);
  const std::string temperature_slot = Suffixed(kSlotDesignTemperature, section_name);
  std::optional<double> kept_pressure;
  std::optional<double> kept_temperature;
  if (locked) {
    if (twst2_read_kept_pressure(pressure_slot.c_str())) kept_pressure = tw->design_pressure;
    if (twst2_read_kept_temperature(temperature_slot.c_str()))
      kept_temperature = tw->design_temperature;
  }
  const bool pressure_taken = kept_pressure.has_value();
  const bool temperature_taken = kept_temperature.has_value();
  // The design rules work out each value from the operating data, also
  // beside a kept one, which is held against it. Only a value kept or
  // derived is written: one neither kept nor derived stays as the item
  // holds it (a record 0 would write 0 DEG F or a vacuum for a column that
  // has none).
  const bool derived = !(pressure_taken && temperature_taken) && twst2_has_operating_data();
  const auto [rule_pressure, rule_temperature] = twst2_rule_design_values();
  tw->design_pressure = kept_pressure.value_or(rule_pressure.value_or(tw->design_pressure));
  tw->design_temperature =
      kept_temperature.value_or(rule_temperature.value_or(tw->design_temperature));
  const bool derived_pressure = derived && twst2_has_operating_pressure();
  const bool derived_temperature = derived && twst2_has_operating_temperature();
  if (!pressure_taken && !temperature_taken && !derived) {
    twst2_write_overhead_mol_weight();
    return;
  }
  if (pressure_taken || derived_pressure) {
    // A stored design pressure and the criteria's minimum raise a kept one;
    // a stored one gives way to the rule's when below it.
    DesignRating rating;
    rating.measure = RatingMeasure::kPressure;
    rating.slot = pressure_slot.c_str();
    rating.kept = kept_pressure;
    double stored = 0.0;
    if (twst2_read_stored_pressure(pressure_slot.c_str(), nullptr, &stored)) rating.stored = stored;
    rating.by_rule = rule_pressure;
    if (rule_pressure) rating.operating = tw->operating_pressure;
    double minimum = 0.0;
    if (tw_read_criterion_state(kCriterionMinPressure, kUnitsPsi, &minimum) == Found::kValue)
      rating.minimum = minimum;
    const SettledRating settled = SettleDesignRating(rating);
    if (settled.value &&
        !(settled.as_stored && KeepStoredRating(comp_object, pressure_slot.c_str(),
                                           RatingMeasure::kPressure, *settled.value))) {
      const double gauge = ConvertUnits(*settled.value, kUnitsPsi, kUnitsPsig);
      ob_adjust_and_add_in_correct_base_type_api(comp_object, pressure_slot.c_str(), gauge,
                                                 kUnitsPsig, kUnitsPsig, kUnitsKpa, unit_type);
    }
  }
  twst2_write_vacuum(Suffixed(kSlotVacuumPressure, section_name).c_str(), pressure_taken,
                     pressure_taken || derived_pressure);
  // The operating temperature only when the report step derived one or the
  // item holds one.
  const std::string operating_slot = Suffixed(kSlotOperatingTemperature, section_name);
  double stored = twst2_stored(operating_slot.c_str(), kUnitsDegF);
  if (derived_temperature || stored != 0.0) {
    if (stored == 0.0) stored = tw->operating_temperature;
    ob_adjust_and_add_in_correct_base_type_api(
        comp_object, operating_slot.c_str(), std::max(tw->operating_temperature, stored),
        kUnitsDegF, kUnitsDegF, kUnitsDegC, unit_type);
  }
  if (temperature_taken || derived_temperature) {
    DesignRating rating;
    rating.measure = RatingMeasure::kTemperature;
    rating.slot = temperature_slot.c_str();
    rating.kept = kept_temperature;
    rating.stored = twst2_stored_rating(temperature_slot.c_str());
    rating.by_rule = rule_temperature;
    if (rule_temperature) rating.operating = tw->operating_temperature;
    // The criterion's minimum, 0 DEG F when none is given.
    double minimum = 0.0;
    tw_read_criterion_state(kCriterionMinTemperature, kUnitsDegF, &minimum);
    rating.minimum = minimum;
    const SettledRating settled = SettleDesignRating(rating);
    if (settled.value)
      ob_adjust_and_add_in_correct_base_type_api(comp_object, temperature_slot.c_str(),
                                                 *settled.value, kUnitsDegF, kUnitsDegF,
                                                 kUnitsDegC, unit_type);
  }
  twst2_write_overhead_mol_weight();
}

void CTwObj::twst2_write_parameters_DDDT() {
  WriteStatus(kStatusDesignConditions);
  double minimum_pressure = 0.0;
  double minimum_temperature = 0.0;
  // Without a criterion no minimum raises a design value.
  const bool pressure_minimum =
      tw_read_criterion_state(kCriterionMinPressure, kUnitsPsi, &minimum_pressure) ==
      Found::kValue;
  // The temperature's minimum is 0 DEG F when none is given.
  tw_read_criterion_state(kCriterionMinTemperature, kUnitsDegF, &minimum_temperature);
  const bool temperature_minimum = true;
  std::optional<double> kept_pressure;
  std::optional<double> kept_temperature;
  if (lib_resize_locked()) {
    // The section slots hold absolute pressures: a plain number is PSIA.
    if (twst2_read_kept_pressure(kSlotDesignPressureBottom, kUnitsPsia))
      kept_pressure = tw->design_pressure;
    if (twst2_read_kept_temperature(kSlotDesignTemperatureBottom))
      kept_temperature = tw->design_temperature;
  }
  const bool both_kept = kept_pressure && kept_temperature;
  if (!twst2_has_operating_data() && !both_kept) {
    twst2_write_overhead_mol_weight();
    return;
  }
  const auto [rule_pressure, rule_temperature] = twst2_rule_design_values();
  struct Condition {
    const char* slot;
    const char* second;
    bool pressure;
    std::optional<double> kept;
    // An operating temperature, raised by a stored one, in place of a design
    // value settled by the rating rule.
    bool operating_only;
  };
  const Condition conditions[] = {
      {kSlotDesignPressureBottom, nullptr, true, kept_pressure, false},
      {kSlotDesignTemperatureBottom, "BOTTOM DESIGN TEMP.", false, kept_temperature, false},
      {"CpOperatingTemperatureBottomSection", "BOTTOM OPER. TEMP.", false, std::nullopt, true},
      {"CpDesignPressureTopSection", "TOP DESIGN PRESSURE", true, std::nullopt, false},
      {"CpDesignTemperatureTopSection", "TOP DESIGN TEMP.", false, std::nullopt, false},
      {"CpOperatingTemperatureTopSection", "TOP OPERATING TEMP.", false, std::nullopt, true},
  };
  for (const Condition& c : conditions) {
    // Both kept: no design condition is written, but each kept value is
    // still held against the operating state.
    if (both_kept && !c.kept) continue;
    // A state the column gives no operating value of is not designed,
    // unless the item keeps it.
    const std::optional<double>& rule = c.pressure ? rule_pressure : rule_temperature;
    if (!c.kept && !rule) continue;
    // The section pressures are held absolute: a plain number is PSIA.
    const auto stored_of = [&](const char* slot) -> std::optional<double> {
      if (c.pressure) {
        double value = 0.0;
        if (twst2_read_stored_pressure(slot, kUnitsPsia, &value)) return value;
        return std::nullopt;
      }
      const double value = twst2_stored(slot, kUnitsDegF);
      return value != 0.0 ? std::optional<double>(value) : std::nullopt;
    };
    std::optional<double> stored = stored_of(c.slot);
    if (!stored && c.second != nullptr) stored = stored_of(c.second);
    const char* english = c.pressure ? kUnitsPsia : kUnitsDegF;
    const char* metric = c.pressure ? kUnitsKpa : kUnitsDegC;
    if (c.operating_only) {
      // Nothing stored: the record's value stands (a cold column keeps its
      // temperature below 0).
      const double value = stored ? std::max(tw->operating_temperature, *stored)
                                  : tw->operating_temperature;
      ob_adjust_and_add_in_correct_base_type_api(comp_object, c.slot, value, english, english,
                                                 metric, unit_type);
      continue;
    }
    DesignRating rating;
    rating.measure = c.pressure ? RatingMeasure::kPressure : RatingMeasure::kTemperature;
    rating.slot = c.slot;
    rating.kept = c.kept;
    rating.stored = stored;
    rating.by_rule = rule;
    if (rule) rating.operating = c.pressure ? tw->operating_pressure : tw->operating_temperature;
    if (c.pressure ? pressure_minimum : temperature_minimum)
      rating.minimum = c.pressure ? minimum_pressure : minimum_temperature;
    const SettledRating settled = SettleDesignRating(rating);
    if (!settled.value || both_kept) continue;
    ob_adjust_and_add_in_correct_base_type_api(comp_object, c.slot, *settled.value, english,
                                               english, metric, unit_type);
  }
  if (both_kept) {
    // A column below the atmosphere (or kept below it) still gets its
    // vacuum design.
    tw->design_pressure = *kept_pressure;
    twst2_write_vacuum(kSlotVacuumPressure, true, true);
    return;
  }
  twst2_write_overhead_mol_weight();
  if (kept_pressure) tw->design_pressure = *kept_pressure;
  twst2_write_vacuum(kSlotVacuumPressure, kept_pressure.has_value(),
                     kept_pressure.has_value() || twst2_has_operating_pressure());
}

// A design temperature kept from the project item: 0 DEG F is kept as any
// other; one no fluid can have is warned and not kept.
bool CTwObj::twst2_read_kept_temperature(const char* slot) {
  double value = 0.0;
  if (lib_read_value_api(proj_object, slot, kUnitsDegF, &value) != Found::kValue) return false;
  tw->design_temperature = value;
  return true;
}

// A design pressure kept from the project item (absolute PSI) is a rating,
// by the rule every class shares: down to the full-vacuum rating it stands,
// below it is said and the column is designed as without it.
bool CTwObj::twst2_read_kept_pressure(const char* slot, const char* plain_units) {
  double value = 0.0;
  if (ReadDesignPressureRating(proj_object, slot, kUnitsPsi, &value, plain_units) !=
      Found::kValue)
    return false;
  tw->design_pressure = value;
  return true;
}

// The vessels' rule, on the column's lowest operating pressure; a column
// without any pressure has none to test.
bool CTwObj::twst2_operates_below_atmosphere() const {
  const double lowest = twst2_lowest_operating_pressure();
  return lowest > 0.0 && value_rules::OperatesBelowAtmosphere(lowest);
}

double CTwObj::twst2_lowest_operating_pressure() const {
  if (tw->min_stage_pressure > 0.0) return tw->min_stage_pressure;
  if (tw->max_stage_pressure > 0.0) return tw->max_stage_pressure;
  return tw->stream_max_pressure > 0.0 ? tw->stream_max_pressure : 0.0;
}

// One rule for every column and vessel: a vacuum design when the column
// operates below the atmosphere, or when the design pressure kept from the
// project item is itself below it. The vacuum design pressure is a gauge
// value, read and written on the gauge basis in both unit sets (as absolute
// "PSI" a metric project would store a negative absolute pressure, and read
// its own value back 14.7 PSI off).
void CTwObj::twst2_write_vacuum(const char* slot, bool pressure_kept, bool design_known) {
  std::optional<double> lowest;
  const double operating = twst2_lowest_operating_pressure();
  if (twst2_has_operating_data() && operating > 0.0) lowest = operating;
  std::optional<double> kept;
  if (pressure_kept) kept = tw->design_pressure;
  std::optional<double> stored;
  double value = 0.0;
  if (ReadDesignValueApi(comp_object, slot, kUnitsPsig, &value) == Found::kValue) stored = value;
  // Without a design pressure (only a temperature kept) the stored value,
  // else full vacuum, stands.
  const double design = design_known ? ConvertUnits(tw->design_pressure, kUnitsPsi, kUnitsPsig)
                                     : 0.0;
  const std::optional<double> vacuum =
      value_rules::VacuumDesignGaugePressure(lowest, kept, design, stored);
  if (!vacuum) return;
  if (design_known) tw->design_pressure = design;
  ob_adjust_and_add_in_correct_base_type_api(comp_object, slot, *vacuum, kUnitsPsig, kUnitsPsig,
                                             kUnitsKpa, unit_type);
}

void CTwObj::twst2_write_overhead_mol_weight() {
  const SearchLists lists = MakeSearchLists();
  // A molecular weight is never below 0: a negative one given is said and
  // the overhead stream's stands for it, as for one not given.
  double weight = 0.0;
  if (ReadDesignInput(lists.databases, lists.objects, kSlotMolWeightOverheads, kUnitsNone,
                      &weight) != Found::kValue) {
    weight = 0.0;
    char name[kFileLen] = {};
    char stream[kStreamNameLen] = {};
    lib_get_value_c(proc_file, sim_block_name, kSlotOverheadExit, name, sizeof name,
                    kReadInherit);
    if (AcceptName(kSlotOverheadExit, name, stream, sizeof stream) &&
        ReadStreamAmount(proc_file, stream, kStreamMolecularWeight, kUnitsNone, &weight) !=
            Found::kValue)
      weight = 0.0;
  }
  if (weight > 0.0 && comp_object != nullptr && comp_object->IsValid())
    comp_object->SetValue(kSlotMolWeightOverheads, weight, kUnitsNone, 0);
}

void CTwObj::twst2_write_parameters_descrit() {
  WriteStatus(kStatusSavingCriteria);
  if (tw->bottom_sump_height > 0.0)
    ob_adjust_and_add_in_correct_base_type_api(comp_object, kSlotBottomSumpHeight,
                                               tw->bottom_sump_height, kUnitsFeet, kUnitsFeet,
                                               kUnitsMetre, unit_type);
  if (tw->vapor_disengagement_height > 0.0)
    ob_adjust_and_add_in_correct_base_type_api(
        comp_object, kSlotVaporDisengagementHeight, tw->vapor_disengagement_height, kUnitsFeet,
        kUnitsFeet, kUnitsMetre, unit_type);
}

// Writers -----------------------------------------------------------------------------------

bool CTwObj::twst2_item_holds(const char* slot) {
  CkvSlot held;
  return comp_object != nullptr && comp_object->IsValid() &&
         comp_object->GetValueWithInheritance(slot, held) && held.IsValid();
}

// A field that no design filled holds 0 (a failed sizing leaves them all so):
// written where the item holds nothing, never over a stored value.
void CTwObj::twst2_write_results(const char* name, double value, const char* units,
                                 const char* metric_units) {
  twst2_write_value(name, value, units, metric_units, true);
}

// A tray spacing is written as the heights used it: a given 600 mm stays
// 600 mm, never lifted to the half foot's 24 in.
void CTwObj::twst2_write_spacing(const char* name, double spacing) {
  twst2_write_value(name, spacing, kUnitsInches, kUnitsMm, false);
}

void CTwObj::twst2_write_value(const char* name, double value, const char* units,
                               const char* metric_units, bool round_up) {
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  const std::string slot = Suffixed(name, section_name);
  if (!(value > 0.0)) {
    if (twst2_item_holds(slot.c_str())) return;
    value = 0.0;
  }
  ob_adjust_and_add_in_correct_base_type_api(comp_object, slot.c_str(),
                                             round_up ? RoundUpByHalf(value) : value, units,
                                             units, metric_units, unit_type);
}

// The largest bed is a limit the user set (or its 1 ft default): raised to
// the half foot it would say beds taller than the ones counted. A metric
// limit comes back from feet a bit off (6 M, used as 19.685 ft, converts
// back to 6.000000000000001 M): at 15 significant digits it is the number
// given, which reads back as the same feet.
void CTwObj::twst2_write_bed_limit(const std::string& slot, double feet) {
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  if (!(feet > 0.0)) {
    if (twst2_item_holds(slot.c_str())) return;
    feet = 0.0;
  }
  double value = feet;
  const char* units = kUnitsFeet;
  double metres = 0.0;
  if (unit_type == 1 && ConvertUnitsChecked(feet, kUnitsFeet, kUnitsMetre, metres)) {
    char text[kNumberTextLen] = {};
    compiler_float_to_string(metres, text, sizeof text);
    if (convert_todouble(text, &value) == 0) {
      units = kUnitsMetre;
    } else {
      value = feet;
    }
  }
  ob_adjust_and_add_in_correct_base_type_api(comp_object, slot.c_str(), value, units, kUnitsFeet,
                                             kUnitsMetre, unit_type);
}

void CTwObj::twst2_write_plain(const char* slot, double value) {
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  if (!(value > 0.0)) {
    if (twst2_item_holds(slot)) return;
    value = 0.0;
  }
  comp_object->SetValue(slot, value, kUnitsNone, 0);
}

// An empty text (no tray type) is not written over a stored one either.
void CTwObj::twst2_write_results(const char* name, const char* text) {
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  const std::string slot = Suffixed(name, section_name);
  if (text[0] == '\0' && twst2_item_holds(slot.c_str())) return;
  comp_object->SetValue(slot.c_str(), text, 0);
}

double CTwObj::twst2_get_max_val(double a, double b, char* /*note*/) { return a > b ? a : b; }

void CTwObj::twst2_write_numbered_warning(const char* text) {
  ++warning_count;
  char slot[kNameLen] = {};
  if (!st_prop_setup_get_warning_slot_name(warning_count, slot, sizeof slot)) return;
  if (comp_object != nullptr && comp_object->IsValid()) comp_object->SetValue(slot, text, 0);
}

// The numbered warnings an earlier request left above this request's own,
// in the item and in its copy in the size database (which UpdateSizeInfo
// refreshes by adding slots, never by removing them).
void CTwObj::twst2_remove_stale_warnings() {
  auto remove_from = [this](CkvValueObject& object) {
    // The names alone decide: the values are never looked at.
    CStrList names;
    if (!object.IsValid() || !object.LoadAllSlotNames(names)) return;
    for (int i = 0; i < names.GetLength(); ++i) {
      const int number = st_prop_setup_warning_slot_number(names.GetTextAt(i));
      if (number > warning_count) object.DeleteSlots(names.GetTextAt(i));
    }
  };
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  remove_from(*comp_object);
  if (size_file[0] == '\0' || object_name[0] == '\0') return;
  CkvGenericObject size_copy(user_instance, size_file, object_name, 1, nullptr, 0);
  if (size_copy.IsValid() && size_copy.Exists()) remove_from(size_copy);
}

// The efficiency of a trayed section or tower, or the note that the
// simulator's stages carry it.
void CTwObj::twst2_write_efficiency(const char* slot) {
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  if (tw->tray_efficiency > 0.0) {
    comp_object->SetValue(slot, tw->tray_efficiency, kUnitsNone, 0);
    return;
  }
  if (!IsTrayEfficiencyGiven()) return;
  comp_object->SetValue(kSlotNote, kMsgEfficiencyInSimulator, 0);
  if (!quiet) m_printf("%s", kMsgEfficiencyInSimulator);
}

// Geometry of a single-diameter tower ------------------------------------------------------

void CTwObj::twst2_write_results_DTW() {
  const bool multi = IsMultiSectionTower() != 0;
  if (IsTrayedCode()) {
    twst2_write_results(multi ? kSlotDiameter : kSlotVesselDiameter, tw->tower_diameter,
                        kUnitsFeet, kUnitsMm);
    twst2_write_results(kSlotTangentHeight, tw->tangent_height, kUnitsFeet, kUnitsMm);
    twst2_write_spacing(kSlotCpTraySpacing, tw->tray_spacing);
    twst2_write_results(kSlotCpNumberTrays, std::trunc(tw->number_of_trays), kUnitsNone,
                        kUnitsNone);
    twst2_write_results(kSlotCpTrayType, tw->tray_type);
    twst2_write_efficiency(Suffixed(kSlotTrayEfficiency, section_name).c_str());
    return;
  }
  twst2_write_results(multi ? kSlotDiameter : kSlotCpTotalPackingHeight,
                      multi ? packing->tower_diameter : packing->pack_height, kUnitsFeet,
                      kUnitsMm);
  const char* second_slot = !multi                              ? kSlotVesselDiameter
                            : packing->second_packed_subsection ? kSlotPackingHeight2
                                                                : kSlotPackingHeight1;
  twst2_write_results(second_slot, multi ? packing->pack_height : packing->tower_diameter,
                      kUnitsFeet, kUnitsMm);
  twst2_write_results(kSlotTangentHeight, packing->tangent_height, kUnitsFeet, kUnitsMm);
  if (packing->max_section_height > 0.0)
    twst2_write_bed_limit(kSlotPackedSectionHeight, packing->max_section_height);
  twst2_write_bed_limit(Suffixed(kSlotPackedSectionHeight, section_name),
                        packing->max_section_height);
  if (twst2_is_sized_reactor()) return;
  const char* material_slot = !multi                              ? kSlotCpPackingType
                              : packing->second_packed_subsection ? kSlotPackingMaterial2
                                                                  : kSlotPackingMaterial1;
  twst2_write_results(material_slot, packing->packing_material);
  double sections = 1.0;
  if (packing->number_of_sections > 0) {
    sections = packing->number_of_sections;
  } else if (packing->pack_height > 0.0 && packing->max_section_height > 0.0) {
    const double ratio = packing->pack_height / packing->max_section_height;
    sections = std::ceil(ratio < 1.0 ? 1.0 : ratio);
  }
  twst2_write_results(kSlotCpPackedSections, sections, kUnitsNone, kUnitsNone);
}

// Geometry of a double-diameter tower ---------------------------------------------------------

namespace {

const CTwObj::SectionNames& BottomNames() {
  static const CTwObj::SectionNames names = {
      false,
      "CpDiameterBottomSection",
      "CpTangentTangentHeightBottomSection",
      "CpNumberTraysBottomSection",
      "CpTrayMaterialPackingBottomSection",
      "BOTTOM TRAYS/PACKING",
      "Bottom section tray efficiency",
      "Tray Spacing Bottom Section",
      "CpPackingHeightBottomSection",
      "CpPackingMaterialBottomSection",
      "Bottom section tray material not specified. Default CS material will be used.",
      "Bottom section internals not specified. Default 1.0PPR will be used."};
  return names;
}

const CTwObj::SectionNames& TopNames() {
  static const CTwObj::SectionNames names = {
      true,
      "CpDiameterTopSection",
      "CpTangentTangentHeightTopSection",
      "CpNumberTraysTopSection",
      "CpTrayMaterialPackingTopSection",
      "TOP TRAYS/PACKING",
      "Top section tray efficiency",
      "Tray Spacing Top Section",
      "CpPackingHeightTopSection",
      "CpPackingMaterialTopSection",
      "Top section tray material not specified. Default CS material will be used.",
      "Top section internals not specified. Default 1.0PPR will be used."};
  return names;
}

}  // namespace

void CTwObj::twst2_write_results_DDDT() {
  const int kind = check_section_type(packing->top_diameter, packing->bottom_diameter,
                                      tw->top_diameter, tw->bottom_diameter);
  if ((kind == 1 || kind == 3) && tw->tray_type[0] != '\0' && comp_object != nullptr &&
      comp_object->IsValid())
    comp_object->SetValue(kSlotCpTrayType, tw->tray_type, 0);
  switch (kind) {
    case 1:
      twst2_write_results_dddt_tray_bot(tw->bottom_diameter, tw->bottom_tangent_height,
                                        tw->bottom_trays, kKindTrayedSection);
      twst2_write_results_dddt_tray_top(tw->top_diameter, tw->top_tangent_height, tw->top_trays,
                                        kKindTrayedSection);
      break;
    case 2:
      twst2_write_results_dddt_packed_bot();
      twst2_write_results_dddt_packed_top();
      break;
    case 3:
      if (twst1_check_section_position() == 1) {
        twst2_write_results_dddt_tray_bot(tw->bottom_diameter, tw->bottom_tangent_height,
                                          tw->bottom_trays, kKindTrayedSection);
        twst2_write_results_dddt_tray_top(packing->top_diameter, packing->top_tangent_height,
                                          packing->top_pack_height, kKindPackedSection);
      } else {
        twst2_write_results_dddt_tray_bot(packing->bottom_diameter,
                                          packing->bottom_tangent_height,
                                          packing->bottom_pack_height, kKindPackedSection);
        twst2_write_results_dddt_tray_top(tw->top_diameter, tw->top_tangent_height,
                                          tw->top_trays, kKindTrayedSection);
      }
      break;
    default:
      break;
  }
}

void CTwObj::twst2_write_results_dddt_tray_bot(double diameter, double tangent_height,
                                               double amount, const char* kind) {
  twst2_write_dddt_tray_section(BottomNames(), diameter, tangent_height, amount, kind);
}

void CTwObj::twst2_write_results_dddt_tray_top(double diameter, double tangent_height,
                                               double amount, const char* kind) {
  twst2_write_dddt_tray_section(TopNames(), diameter, tangent_height, amount, kind);
}

void CTwObj::twst2_write_dddt_tray_section(const SectionNames& names, double diameter,
                                           double tangent_height, double amount,
                                           const char* kind) {
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  const bool trayed = SameTextIgnoringCase(kind, kKindTrayedSection);
  twst2_write_results(names.diameter, diameter, kUnitsFeet, kUnitsMm);
  twst2_write_results(names.tangent_height, tangent_height, kUnitsFeet, kUnitsMm);
  auto efficiency = [&]() {
    twst2_write_efficiency(names.efficiency);
    if (tw->tray_efficiency > 0.0) twst2_write_efficiency(kSlotTrayEfficiency);
  };
  if (names.top) efficiency();
  if (trayed) {
    twst2_write_plain(names.trays, std::trunc(amount));
  } else if (amount > 0.0 || !twst2_item_holds(names.packing_height)) {
    // With its units, as every other height: a bare number beside MM values
    // would be read back as feet in one project and as millimetres by a user.
    ob_adjust_and_add_in_correct_base_type_api(comp_object, names.packing_height,
                                               amount > 0.0 ? amount : 0.0, kUnitsFeet,
                                               kUnitsFeet, kUnitsMm, unit_type);
  }
  const SearchLists lists = MakeSearchLists();
  char material[kTextLen] = {};
  if (!lib_get_value_c(lists.databases, lists.objects, names.material, material, sizeof material,
                       kReadInherit))
    lib_get_value_c(lists.databases, lists.objects, names.material_second, material,
                    sizeof material, kReadInherit);
  if (material[0] == '\0') {
    if (trayed) {
      CopyText(material, sizeof material, kDefaultTrayMaterial);
      twst2_write_numbered_warning(names.tray_material_warning);
    } else {
      CopyText(material, sizeof material, kDefaultSectionPacking);
      twst2_write_numbered_warning(names.internals_warning);
      if (names.top) calculations.AddTextList(names.internals_warning, '\n');
    }
  }
  comp_object->SetValue(names.material, material, 0);
  if (!trayed) return;
  if (!names.top) efficiency();
  twst2_write_spacing(names.spacing, names.top ? tw->top_tray_spacing : tw->bottom_tray_spacing);
}

void CTwObj::twst2_write_results_dddt_packed_bot() {
  twst2_write_dddt_packed_section(BottomNames(), packing->bottom_diameter,
                                  packing->bottom_tangent_height, packing->bottom_pack_height,
                                  packing->bottom_packing_material);
}

void CTwObj::twst2_write_results_dddt_packed_top() {
  twst2_write_dddt_packed_section(TopNames(), packing->top_diameter, packing->top_tangent_height,
                                  packing->top_pack_height, packing->top_packing_material);
}

void CTwObj::twst2_write_dddt_packed_section(const SectionNames& names, double diameter,
                                             double tangent_height, double pack_height,
                                             const char* section_material) {
  twst2_write_results(names.diameter, diameter, kUnitsFeet, kUnitsMm);
  twst2_write_results(names.tangent_height, tangent_height, kUnitsFeet, kUnitsMm);
  twst2_write_results(names.packing_height, pack_height, kUnitsFeet, kUnitsMm);
  if (twst2_is_sized_reactor()) return;
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  char own[kTextLen] = {};
  comp_object->GetValue(names.packing_material, own, sizeof own);
  if (own[0] != '\0') return;
  comp_object->SetValue(names.packing_material,
                        section_material[0] != '\0' ? section_material : packing->packing_material,
                        0);
}

// Sizing parameters back into the item (not part of SaveParameters).
void CTwObj::twst2_write_results_sizingparameters() {
  if (comp_object == nullptr || !comp_object->IsValid()) return;
  if (!SameTextIgnoringCase(category_code, kCategorySingle) &&
      !SameTextIgnoringCase(category_code, kCategoryDouble))
    return;
  struct Parameter {
    const char* slot;
    double value;
  };
  const Parameter trayed[] = {{kSlotTrayEfficiency, tw->tray_efficiency},
                              {kSlotTrayFloodingFactor, tw->flooding_factor},
                              {kSlotTrayDeratingFactor, tw->derating_factor}};
  const Parameter packed[] = {{kSlotPackingFactor, packing->packing_factor},
                              {kSlotPackedDeratingFactor, packing->derate_factor},
                              {kSlotPackedFloodingFactor, packing->flood_approach}};
  const Parameter* rows = IsTrayedCode() ? trayed : IsPackedCode() ? packed : nullptr;
  if (rows == nullptr) return;
  for (int i = 0; i < 3; ++i)
    if (rows[i].value > 0.0) comp_object->SetValue(rows[i].slot, rows[i].value, kUnitsNone, 0);
}
