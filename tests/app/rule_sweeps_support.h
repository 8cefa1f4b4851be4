// Sweeps that hold the value rules over every first document of the README
// and every example: each number slot changed one at a time (other units,
// removed, impossible, out of range), the document sized in-process, and
// the outcome held against the rule of that sweep.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rule_sweeps {

// The sweeps are many sizings: the sanitizer and checked builds leave them
// to the plain build.
#if defined(DIMENSOR_COMMAND_SANITIZED) || defined(DIMENSOR_CHECKED_READS)
inline constexpr bool kPlainBuild = false;
#else
inline constexpr bool kPlainBuild = true;
#endif

// A document of the sweeps' base: its name (the file's, "readme/" or
// "examples/" first) and its text.
struct BaseDocument {
  std::string name;
  std::string path;
};
// "readme": tests/fixtures/readme/*.json and the fuller documents of
// tests/fixtures/app/sweeps/*.json; "examples": examples/*.json.
std::vector<std::string> DocumentNames(const std::string& group);
// The document `name`, in the unit set given ("english" or "metric").
nlohmann::json LoadDocument(const std::string& name, const std::string& unit_set);

// What one item's sizing gave.
struct ItemOutcome {
  bool ok = false;
  std::map<std::string, std::string> results;  // slot: "number units" or text
  std::map<std::string, double> numbers;       // slot: number as stored
  std::vector<std::string> messages;           // warnings and errors
  std::vector<std::string> errors;             // errors and the problem
};
using Outcome = std::map<std::string, ItemOutcome>;  // by component database

// Sizes the document in-process (saved to a scratch file) and reads back
// every item's outcome; `failure` says why the run stopped, if it did.
Outcome Size(const nlohmann::json& document, std::string* failure = nullptr);

// The results that moved from `before` to `after` (relative `tolerance`),
// one line each: "E201COMP CpHeatTransferArea 246.454 -> 250"; an item
// that failed on one side only is a line too.
std::vector<std::string> Moved(const Outcome& before, const Outcome& after, double tolerance);

// Messages of `after` that `before` does not hold, by item.
std::vector<std::string> NewMessages(const Outcome& before, const Outcome& after);

// A number slot of an object of the document.
struct SlotPlace {
  std::string section;  // "streams", "blocks", "databases", "system_databases", "items", ...
  std::string database; // the database of a "databases" object, else ""
  std::string object;
  std::string slot;
  nlohmann::json* node = nullptr;   // the slot's value: a number or {"value", "units"}
  nlohmann::json* owner = nullptr;  // the object that holds the slot
  bool HasUnits() const;
  std::string Units() const;  // "" for a plain number
  double Value() const;
};
// Every number slot of every object ("slots" of any object, anywhere),
// in document order.
std::vector<SlotPlace> NumberSlots(nlohmann::json& document);
// The same slot in another copy of the document.
nlohmann::json* SlotIn(nlohmann::json& document, const SlotPlace& place);
// Removes the slot from `document`.
void RemoveSlot(nlohmann::json& document, const SlotPlace& place);

// Ignoring case, `text` holds `part`.
bool Holds(const std::string& text, const std::string& part);
// Some message of `messages` names both the object and the slot.
bool NamesObjectAndSlot(const std::vector<std::string>& messages, const std::string& object,
                        const std::string& slot);

// A variant the sweep lets through, with the reason: a fault found and not
// yet mended, or a default a docs page states.
struct Exception {
  const char* document;  // "*": any
  const char* object;    // "*": any
  const char* slot;
  const char* unit_set;  // "*": both
  const char* reason;
};
const Exception* FindException(const std::vector<Exception>& table, const std::string& document,
                               const SlotPlace& place, const std::string& unit_set);


}  // namespace rule_sweeps

namespace rule_sweeps {

// What a sweep's check says of one slot: not in this sweep, held, or the
// figure that moved or the message missing.
struct Verdict {
  bool in_sweep = false;
  std::string failure;  // empty: held
};
// The check of one slot: `document` is a fresh copy of the base document
// and `place` the slot in it; `base` the base document's outcome.
using SlotCheck =
    std::function<Verdict(nlohmann::json& document, const SlotPlace& place, const Outcome& base)>;

// Sizes the base document, then checks every number slot; returns one line
// per slot that broke the rule and has no exception, naming the document,
// unit set, object, slot and what moved. A variant an exception lets
// through is printed with its reason, so that a row whose fault is mended is
// seen and removed.
std::vector<std::string> RunSweep(const std::string& document, const std::string& unit_set,
                                  const SlotCheck& check, const std::vector<Exception>& exceptions,
                                  int* checked = nullptr);

// The base document's outcome with `change` made to a fresh copy.
Outcome SizeChanged(const std::string& document, const std::string& unit_set,
                    const std::function<void(nlohmann::json&)>& change);

// Measures, by the units a slot carries.
bool IsTemperatureUnits(const std::string& units);
bool IsPressureUnits(const std::string& units);
bool IsGaugeUnits(const std::string& units);
bool IsFlowUnits(const std::string& units);

}  // namespace rule_sweeps
