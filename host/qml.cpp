// The host design rules (qml.h): design criteria by the item's model key, and
// design pressure and temperature from operating values.
#include "host/qml.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/genx32.h"
#include "host/standin/context.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

namespace {

using standin::Store;

// The rule key searched after the item's own key; because each field is looked up on its own, an
// item's rule can set the factor while "default" supplies a margin it lacks.
constexpr const char* kDefaultRuleKey = "default";
// Built-in rule when neither the item's key nor "default" gives a field.
constexpr double kBuiltInPressureFactor = 1.1;
// The design gauge pressure is the larger of factor times operating and operating plus margin: at
// 100 PSIG that is max(110, 125) = 125, at 300 PSIG max(330, 325) = 330; with the built-ins the
// two meet at 250 PSIG.
constexpr double kBuiltInPressureMarginPsi = 25.0;
// Added to the operating temperature after conversion as a difference, so in DEG C or DEG K the
// built-in margin is 50 / 1.8, about 27.8.
constexpr double kBuiltInTemperatureMarginDegF = 50.0;
// Units of the built-in margins and of a margin written as a bare number.
constexpr const char* kPressureMarginUnits = "PSI";
constexpr const char* kTemperatureMarginUnits = "DEG F";
// The pressure rule works on gauge pressures.
constexpr const char* kGaugePressureUnits = "PSIG";
// A rule that would design below the operating value it works from.
constexpr const char* kMsgRuleMarginBelowZero =
    "Design rule \"%s\": \"%s\" of %g%s is below 0: it is not used; the built-in %g %s "
    "stands.";
// Its arguments are the rule key, the rejected factor and the built-in factor, in that order.
constexpr const char* kMsgRuleFactorBelowOne =
    "Design rule \"%s\": \"pressure_factor\" of %g is below 1: it is not used; the built-in "
    "%g stands.";
// Field names as they appear in the notices, matching the stored rule fields they report on.
constexpr const char* kFieldNamePressureMargin = "pressure_margin";
constexpr const char* kFieldNameTemperatureMargin = "temperature_margin";

// Only a factor of 1 or more and a margin of 0 or more are used: a design
// value never falls below the operating value it is worked from.
bool UsableFactor(const std::optional<double>& factor) { return factor && *factor >= 1.0; }
// An absent margin and a negative one are treated alike, so the lookup moves on to the next rule
// in either case.
bool UsableMargin(const std::optional<standin::RuleMargin>& margin) {
  return margin && margin->value >= 0.0;
}

// Only trailing spaces and tabs are dropped; leading blanks stay, so " pump" and "pump" are
// different keys.
std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Keys that differ only in trailing blanks match; everything else is left to standin::SameName.
bool SameKey(std::string_view a, std::string_view b) {
  return standin::SameName(TrimTrailingBlanks(a), TrimTrailingBlanks(b));
}

// Every criteria set whose key matches is searched in store order, not only the first one, and the
// first criterion with a matching name wins; there is no result without a current store or with a
// null argument.
const standin::Value* FindCriterion(const char* key, const char* name) {
  Store* store = standin::CurrentStore();
  if (store == nullptr || key == nullptr || name == nullptr) return nullptr;
  for (const standin::CriteriaSet& set : store->design_criteria) {
    if (!SameKey(set.key, key)) continue;
    for (const standin::Criterion& criterion : set.criteria) {
      if (standin::SameName(criterion.name, name)) return &criterion.value;
    }
  }
  return nullptr;
}

// Returns the first matching rule in store order, so a later rule with the same key is never used.
const standin::DesignRule* FindRule(const Store* store, std::string_view key) {
  if (store == nullptr) return nullptr;
  for (const standin::DesignRule& rule : store->design_rules) {
    if (SameKey(rule.key, key)) return &rule;
  }
  return nullptr;
}

// The rules that apply to `key`, most specific first: its own, then
// "default" (either may be missing).
std::array<const standin::DesignRule*, 2> RulesFor(const char* key) {
  // A null key leaves only the "default" slot filled; if the key is itself "default", both slots
  // hold the same rule, which is harmless.
  Store* store = standin::CurrentStore();
  return {key ? FindRule(store, key) : nullptr, FindRule(store, kDefaultRuleKey)};
}

// A margin of the first rule that has one (else the built-in margin),
// converted as a difference into `units`.
bool MarginIn(const char* key, std::optional<standin::RuleMargin> standin::DesignRule::*field,
              double built_in, const char* built_in_units, const char* units, double* out) {
  // Starts from the built-in value and units; a rule's units replace them only when non-empty, so
  // a bare number is read in PSI or DEG F.
  double value = built_in;
  std::string from = built_in_units;
  for (const standin::DesignRule* rule : RulesFor(key)) {
    // The member pointer picks either pressure_margin or temperature_margin; a rule whose margin
    // is unusable is skipped instead of ending the search.
    if (rule == nullptr || !UsableMargin(rule->*field)) continue;
    value = (rule->*field)->value;
    if (!(rule->*field)->units.empty()) from = (rule->*field)->units;
    break;
  }
  // Fails when the margin's units cannot be converted into `units`, and both callers then return
  // 0.
  return standin::ConvertUnits(from, units, value, out, true);
}

}  // namespace

int qml_get_and_adjust_criteria_n(const char* key, const char* name, double* value,
                                  const char* units, char* stored_units,
                                  std::size_t stored_units_size) {
  // Cleared first so that every failure path leaves an empty units text.
  if (stored_units != nullptr && stored_units_size > 0) stored_units[0] = '\0';
  const standin::Value* criterion = FindCriterion(key, name);
  if (criterion == nullptr || value == nullptr) return 0;
  // Only a numeric criterion reports units; a text criterion leaves the text empty.
  if (stored_units != nullptr && stored_units_size > 0 && criterion->kind == KV_SLOT_NUMBER)
    standin::CopyCut(criterion->units, stored_units, stored_units_size);
  double number = 0.0;
  // A text criterion is parsed (a nonzero result from convert_todouble means failure) and returned
  // without any unit conversion.
  if (criterion->kind == KV_SLOT_TEXT) {
    // A criterion typed as text still counts when it reads as a number.
    if (convert_todouble(criterion->text.c_str(), &number) != 0) return 0;
    *value = number;
    return 1;
  }
  if (criterion->kind != KV_SLOT_NUMBER) return 0;
  // When either side has no units, the stored number is returned as it is.
  if (criterion->units.empty() || units == nullptr || *units == '\0') {
    *value = criterion->number;
    return 1;
  }
  // The final false, unlike MarginIn's true, converts the value as an absolute quantity rather
  // than as a difference.
  if (!standin::ConvertUnits(criterion->units, units, criterion->number, &number, false)) return 0;
  *value = number;
  return 1;
}

int qml_get_criteria_value_c(const char* key, const char* name, char* text, std::size_t size) {
  const standin::Value* criterion = FindCriterion(key, name);
  if (criterion == nullptr) return 0;
  // Any criterion kind is rendered as text; a text longer than `size` is cut, and the call still
  // returns 1.
  standin::CopyCut(standin::ValueText(*criterion), text, size);
  return 1;
}

int qml_calculate_design_press(const char* key, double operating, double* design,
                               const char* units) {
  // Set before any check, so each later failure leaves the design value equal to the operating
  // value.
  if (design == nullptr) return 0;
  *design = operating;
  double operating_gauge = 0.0;
  // The factor and the margin act on gauge pressure; units that are null or cannot be converted to
  // gauge fail here.
  if (units == nullptr ||
      !standin::ConvertUnits(units, kGaugePressureUnits, operating, &operating_gauge, false))
    return 0;
  double pressure_factor = kBuiltInPressureFactor;
  // The factor is taken from the first rule that has a usable one, independently of where the
  // margin comes from.
  for (const standin::DesignRule* rule : RulesFor(key)) {
    if (rule == nullptr || !UsableFactor(rule->pressure_factor)) continue;
    pressure_factor = *rule->pressure_factor;
    break;
  }
  double margin_psi = 0.0;
  if (!MarginIn(key, &standin::DesignRule::pressure_margin, kBuiltInPressureMarginPsi,
                kPressureMarginUnits, kPressureMarginUnits, &margin_psi))
    return 0;
  double design_gauge = std::max(pressure_factor * operating_gauge, operating_gauge + margin_psi);
  // Converts the gauge result back into the caller's units.
  standin::ConvertUnits(kGaugePressureUnits, units, design_gauge, design, false);
  return 1;
}

int qml_calculate_design_temp(const char* key, double operating, double* design,
                              const char* units) {
  if (design == nullptr) return 0;
  *design = operating;
  const standin::UnitInfo* info = units ? standin::FindUnits(units) : nullptr;
  // The units must be a known temperature unit; otherwise the result is 0 and the design value
  // equals the operating value.
  if (info == nullptr || info->dimension != standin::Dimension::kTemperature) return 0;
  double margin = 0.0;
  if (!MarginIn(key, &standin::DesignRule::temperature_margin, kBuiltInTemperatureMarginDegF,
                kTemperatureMarginUnits, units, &margin))
    return 0;
  *design = operating + margin;
  return 1;
}

namespace standin {

// One notice for each rule field that is present but unusable, in store order; absent fields
// produce none.
std::vector<std::string> DesignRuleNotices(const Store& store) {
  std::vector<std::string> notices;
  const auto add = [&notices](const char* format, auto... args) {
    // The first call only measures the formatted length; a formatting error or an empty result
    // produces no notice.
    const int length = std::snprintf(nullptr, 0, format, args...);
    if (length <= 0) return;
    // One extra byte holds the NUL that snprintf writes; the resize below then removes it.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.resize(static_cast<std::size_t>(length));
    notices.push_back(std::move(text));
  };
  for (const DesignRule& rule : store.design_rules) {
    if (rule.pressure_factor && !UsableFactor(rule.pressure_factor))
      add(kMsgRuleFactorBelowOne, rule.key.c_str(), *rule.pressure_factor,
          kBuiltInPressureFactor);
    const struct {
      const char* field;
      const std::optional<RuleMargin>& margin;
      double built_in;
      const char* units;
    } margins[] = {
        {kFieldNamePressureMargin, rule.pressure_margin, kBuiltInPressureMarginPsi,
         kPressureMarginUnits},
        {kFieldNameTemperatureMargin, rule.temperature_margin, kBuiltInTemperatureMarginDegF,
         kTemperatureMarginUnits},
    };
    for (const auto& row : margins) {
      if (!row.margin || UsableMargin(row.margin)) continue;
      // The format has no space between the number and %s, so units carry their own leading space:
      // "-5 PSI", or just "-5" when the margin has no units.
      const std::string units = row.margin->units.empty() ? "" : " " + row.margin->units;
      add(kMsgRuleMarginBelowZero, rule.key.c_str(), row.field, row.margin->value,
          units.c_str(), row.built_in, row.units);
    }
  }
  return notices;
}

}  // namespace standin
