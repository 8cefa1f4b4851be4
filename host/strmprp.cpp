// The host stream property library (strmprp.h): a number stored in the
// project's unit set, liquid and gas forms, one-component stream properties.
#include "host/strmprp.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "host/kvbsob.h"
#include "host/phyx32.h"
#include "host/uomcv32.h"
#include "host/standin/properties.h"
#include "host/standin/context.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

namespace {

// The metric units when the project's unit set is metric.
constexpr int kMetricUnitType = 1;

// Null and empty text are treated alike here, so a units argument of either kind means "no units"
// and a slot of either kind is refused.
bool IsEmpty(const char* text) { return text == nullptr || *text == '\0'; }

// Numbered warning slots: this prefix and a decimal number from 1.
constexpr std::string_view kWarningSlotPrefix = "Sizing Warning ";

}  // namespace

int ob_adjust_and_add_in_correct_base_type_api(CkvValueObject* object, const char* slot,
                                               double value, const char* value_units,
                                               const char* english_units, const char* metric_units,
                                               int unit_type) {
  if (object == nullptr || IsEmpty(slot) || !object->IsValid()) return 0;
  // Any unit_type other than 1 picks the English units.
  const char* target = unit_type == kMetricUnitType ? metric_units : english_units;
  // A side without units takes the other side's: a value without units is
  // taken as already in the target units, a target without units keeps the
  // value's own.
  if (IsEmpty(value_units) || IsEmpty(target)) {
    // When both sides are empty, value_units is taken, and a null there is stored as empty units
    // text below.
    const char* units = IsEmpty(target) ? value_units : target;
    return object->SetValue(slot, value, units ? units : "");
  }
  // A null result here means the target name is not in the table.
  const standin::UnitInfo* stored = standin::ResultUnits(value_units, target);
  double converted = 0.0;
  if (stored == nullptr ||
      !standin::ConvertUnits(value_units, stored->name, value, &converted, false))
    return 0;
  return object->SetValue(slot, converted, stored->name);
}

// Copies ResultUnits' choice without converting anything, so a caller can learn the stored units
// before writing.
int ob_stored_units(const char* value_units, const char* target, char* out, std::size_t size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = '\0';
  if (IsEmpty(target)) return 0;
  const standin::UnitInfo* stored =
      standin::ResultUnits(value_units != nullptr ? value_units : "", target);
  // The name needs one more byte for its terminator, so "KPAG" needs size 5 or more.
  if (stored == nullptr || std::string_view(stored->name).size() >= size) return 0;
  std::snprintf(out, size, "%s", stored->name);
  return 1;
}

int ob_adjust_and_add_in_correct_base_type(const char* database, const char* object_name,
                                           const char* slot, double value, const char* value_units,
                                           const char* english_units, const char* metric_units,
                                           int unit_type) {
  // There is no store outside a project, and then nothing is written. The object lives only for
  // this one write.
  standin::Store* store = standin::CurrentStore();
  if (store == nullptr) return 0;
  CkvGenericObject object(store->project.user_instance, database, object_name, 1, nullptr, 0);
  return ob_adjust_and_add_in_correct_base_type_api(&object, slot, value, value_units,
                                                    english_units, metric_units, unit_type);
}

// The tests are exclusive and run in order. The only cases left for kOtherMix are solids with
// vapour, with or without liquid. Example: solid 0, liquid 2, vapour 3 gives 3. A negative flow
// counts as none.
int st_prop_get_phase(double solid_flow, double liquid_flow, double /*unused*/,
                      double vapour_flow) {
  enum : int { kNoFlow = -1, kSolids = 0, kLiquid = 1, kVapour = 2, kLiquidVapour = 3,
               kLiquidSolids = 4, kOtherMix = 5 };
  const bool solid = solid_flow > 0.0;
  const bool liquid = liquid_flow > 0.0;
  const bool vapour = vapour_flow > 0.0;
  if (!solid && !liquid && !vapour) return kNoFlow;
  if (solid && !liquid && !vapour) return kSolids;
  if (liquid && !solid && !vapour) return kLiquid;
  if (vapour && !solid && !liquid) return kVapour;
  if (liquid && vapour && !solid) return kLiquidVapour;
  if (liquid && solid && !vapour) return kLiquidSolids;
  return kOtherMix;
}

// Liquid and gas forms --------------------------------------------------------------

namespace {

// Fallback pairs, used only when the property database holds no form for the component.
struct BuiltinForm {
  const char* component;
  const char* form;
};
constexpr BuiltinForm kBuiltinLiquidForms[] = {{"Steam", "Water"}};
constexpr BuiltinForm kBuiltinGasForms[] = {{"Water", "Steam"}};
constexpr const char* kLiquidFormSlot = "LIQUID FORM";
constexpr const char* kGasFormSlot = "GAS FORM";

template <std::size_t N>
int CorrespondingForm(const char* prop_db, const char* component, const char* slot,
                      const BuiltinForm (&builtin)[N], char* out, std::size_t size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = '\0';
  if (IsEmpty(component)) return 0;
  // With no stored form and no built-in match, the form is the component's own name.
  std::string form = component;
  if (std::optional<std::string> stored =
          standin::ComponentText(prop_db ? prop_db : "", component, slot)) {
    form = *stored;
  } else {
    // The loop does not stop at a match, so the last matching pair wins.
    for (const BuiltinForm& entry : builtin) {
      if (standin::SameName(component, entry.component)) form = entry.form;
    }
  }
  // A component name cut short could name another component.
  if (form.size() >= size) return 0;
  standin::CopyCut(form, out, size);
  return 1;
}

}  // namespace

int st_prop_obtain_corresponding_liquid(const char* component, char* out, std::size_t size) {
  return CorrespondingForm(nullptr, component, kLiquidFormSlot, kBuiltinLiquidForms, out, size);
}

int st_prop_obtain_corresponding_gas(const char* component, char* out, std::size_t size) {
  return CorrespondingForm(nullptr, component, kGasFormSlot, kBuiltinGasForms, out, size);
}

int st_prop_obtain_corresponding_liquid_api(const char* prop_db, const char* component,
                                            char* out, std::size_t size) {
  // An empty prop_db would make the same call as the plain forms and read their database, so it is
  // refused instead.
  if (IsEmpty(prop_db)) return 0;
  return CorrespondingForm(prop_db, component, kLiquidFormSlot, kBuiltinLiquidForms, out, size);
}

int st_prop_obtain_corresponding_gas_api(const char* prop_db, const char* component, char* out,
                                         std::size_t size) {
  if (IsEmpty(prop_db)) return 0;
  return CorrespondingForm(prop_db, component, kGasFormSlot, kBuiltinGasForms, out, size);
}

// Properties of a one-component stream ------------------------------------------------

namespace {

constexpr const char* kTemperatureSlot = "TEMPERATURE";
constexpr const char* kPressureSlot = "PRESSURE";
constexpr const char* kVaporFractionSlot = "VAPOR FRACTION";
constexpr const char* kTotalMassFlowSlot = "TOTAL MASS FLOW";
constexpr const char* kMolecularWeightSlot = "MOLECULAR WEIGHT";
constexpr const char* kTotalMolarFlowSlot = "TOTAL MOLAR FLOW";
constexpr const char* kGasPhase = "Gas";
constexpr const char* kLiquidPhase = "Liquid";

// One property slot of each phase, with the library's units and the
// English and metric units it is written in.
struct PhaseProperty {
  const char* liquid_slot;
  const char* vapor_slot;
  // The correlation is called with the component, the temperature in DEG K, the pressure in ATM
  // and the phase name, and answers in library_units.
  double (*correlation)(const char*, double, double, const char*);
  const char* library_units;
  const char* english_units;
  const char* metric_units;
};
constexpr PhaseProperty kPhaseProperties[] = {
    {"LIQUID SPECIFIC HEAT CAPACITY", "VAPOR SPECIFIC HEAT CAPACITY", lib_cp_for_phase,
     "CAL/G/DEG K", "BTU/LB/DEG F", "KJ/KG/K"},
    {"LIQUID VISCOSITY", "VAPOR VISCOSITY", lib_vis_for_phase, "POISE", "CPOISE", "CPOISE"},
    {"LIQUID THERMAL CONDUCTIVITY", "VAPOR THERMAL CONDUCTIVITY", lib_cond_for_phase,
     "CAL/CM/S/DEG K", "BTU/H/FT/DEG F", "W/M/K"},
};

// A number of the stream in `units`, 0 when missing or not convertible.
double StreamNumber(CkvValueObject* stream, const char* slot, const char* units) {
  // Returns 0 both for a missing slot and for a failed conversion, so callers cannot tell these
  // from a true 0; WriteMissing skips values of 0 or less anyway.
  double value = 0.0;
  char stored_units[64] = {};
  if (!stream->GetValue(slot, value, stored_units, sizeof stored_units)) return 0.0;
  // If either side has no units, the stored number is used as it stands. VAPOR FRACTION is read
  // this way.
  if (IsEmpty(stored_units) || IsEmpty(units)) return value;
  double out = 0.0;
  return standin::ConvertUnits(stored_units, units, value, &out, false) ? out : 0.0;
}

bool HasSlot(CkvValueObject* stream, const char* slot) {
  CkvSlot value;
  return stream->GetValue(slot, value) != 0;
}

void WriteMissing(CkvValueObject* stream, const char* slot, double value, const char* units,
                  const char* english, const char* metric) {
  // A slot already held is never overwritten. A value of 0 or less is taken as a property that
  // could not be worked out.
  if (value <= 0.0 || HasSlot(stream, slot)) return;
  ob_adjust_and_add_in_correct_base_type_api(stream, slot, value, units, english, metric,
                                             units_get_unit_type());
}

}  // namespace

int st_prop_get_all_prop_api(CkvValueObject* stream, const char* component) {
  if (stream == nullptr || !stream->IsValid() || IsEmpty(component)) return 0;
  const double t_k = StreamNumber(stream, kTemperatureSlot, "DEG K");
  const double p_atm = StreamNumber(stream, kPressureSlot, "ATM");
  // Only a fraction of 1 or more counts as vapour, so a fraction of 0.5 or a missing slot means
  // liquid.
  const bool vapor = StreamNumber(stream, kVaporFractionSlot, "") >= 1.0;
  const char* phase = vapor ? kGasPhase : kLiquidPhase;

  const double mw = lib_mw(component);
  // With no units on any side, the molecular weight is stored as the library gives it.
  WriteMissing(stream, kMolecularWeightSlot, mw, "", "", "");
  const double mass_flow = StreamNumber(stream, kTotalMassFlowSlot, "LB/H");
  // Example: 1800 LB/H with mw 18 gives 100 LBMOL/H, stored as 45.36 KMOL/H under the metric set.
  // A missing mass flow gives 0, and WriteMissing skips it.
  if (mw > 0.0) WriteMissing(stream, kTotalMolarFlowSlot, mass_flow / mw, "LBMOL/H", "LBMOL/H",
                             "KMOL/H");
  // Only the slot of the stream's own phase is written. Example: a viscosity of 0.01 POISE from
  // the library is stored as 1 CPOISE.
  for (const PhaseProperty& property : kPhaseProperties) {
    WriteMissing(stream, vapor ? property.vapor_slot : property.liquid_slot,
                 property.correlation(component, t_k, p_atm, phase), property.library_units,
                 property.english_units, property.metric_units);
  }
  // Returns 1 even when every slot was already held and nothing was written.
  return 1;
}

int st_prop_setup_get_warning_slot_name(int n, char* out, std::size_t size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = '\0';
  if (n < 1) return 0;
  // The %.*s form bounds the prefix by its length, since a string_view's data need not end in a
  // terminator. Example: n = 12 gives "Sizing Warning 12", 17 characters, so size must be 18 or
  // more.
  const int length = std::snprintf(out, size, "%.*s%d", static_cast<int>(kWarningSlotPrefix.size()),
                                   kWarningSlotPrefix.data(), n);
  // snprintf reports the full length it wanted, so a cut name is cleared rather than returned
  // part-written.
  if (length < 0 || static_cast<std::size_t>(length) >= size) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}

int st_prop_setup_warning_slot_number(const char* name) {
  if (name == nullptr) return 0;
  std::string_view text(name);
  // At least one character must follow the prefix, and the prefix is matched ignoring case.
  if (text.size() <= kWarningSlotPrefix.size() ||
      !standin::SameName(text.substr(0, kWarningSlotPrefix.size()), kWarningSlotPrefix))
    return 0;
  std::string_view digits = text.substr(kWarningSlotPrefix.size());
  if (digits.size() > 9 || digits[0] == '0') return 0;
  int n = 0;
  for (char c : digits) {
    // Any character that is not a digit, as in "Sizing Warning 3a", makes the name not a warning
    // slot.
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}
