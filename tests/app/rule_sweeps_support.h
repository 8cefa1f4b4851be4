// Sweeps that hold the value rules over every project document of the
// fixtures and the examples (each also as it stands after one run): each
// number slot changed one at a time (other units, removed, impossible, out
// of range, a count not whole, a text), the document sized in-process twice,
// and the outcome held against the rule of that sweep. A variant a rule does
// not hold needs a row of its sweep's table naming the one outcome it allows.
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

// The document `name` ("readme/pump", "examples/plant",
// "rotating/pump_cases": its path under the fixtures or the examples,
// without ".json"), in the unit set given ("english" or "metric").
nlohmann::json LoadDocument(const std::string& name, const std::string& unit_set);

// What one item's sizing gave.
struct ItemOutcome {
  bool ok = false;
  std::map<std::string, std::string> results;  // slot: "number units" or text
  std::map<std::string, double> numbers;       // slot: number as stored
  std::map<std::string, std::string> units;    // slot: units of a number
  std::vector<std::string> messages;           // warnings and errors
  std::vector<std::string> errors;             // errors and the problem
};
using Outcome = std::map<std::string, ItemOutcome>;  // by component database

// Sizes the document in-process (saved to a scratch file) and reads back
// every item's outcome; `failure` says why the run stopped, if it did, and
// `saved` receives the document as the run saved it (null if it did not).
Outcome Size(const nlohmann::json& document, std::string* failure = nullptr,
             nlohmann::json* saved = nullptr);

// The results that moved from `before` to `after` (relative `tolerance`),
// one line each: "E201COMP CpHeatTransferArea 246.454 -> 250"; an item
// that failed on one side only is a line too. Only the items of `only`
// are compared when it is given.
std::vector<std::string> Moved(const Outcome& before, const Outcome& after, double tolerance,
                               const std::vector<std::string>* only = nullptr);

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
// Whole names in a message: the object quoted, or bounded by characters no
// name holds (`Utility LPS gives ...`); the slot quoted; a number of the
// message that is the value as far as its printed digits show.
bool NamesObject(const std::string& message, const std::string& object);
bool NamesSlot(const std::string& message, const std::string& slot);
bool NamesNumber(const std::string& message, double value);
// Some message of `messages` names both the object and the slot.
bool NamesObjectAndSlot(const std::vector<std::string>& messages, const std::string& object,
                        const std::string& slot);

// Measures, by the units a slot carries.
bool IsTemperatureUnits(const std::string& units);
bool IsPressureUnits(const std::string& units);
bool IsGaugeUnits(const std::string& units);
bool IsFlowUnits(const std::string& units);

// A slot that holds a design value (a kept or stored rating, a criterion's
// minimum, a utility entry's design state), not a state of the process.
bool IsDesignValueSlot(const SlotPlace& place);
// A slot that holds a state: a temperature, pressure or flow of a stream, a
// block or a utility entry.
bool IsStateSlot(const SlotPlace& place);
// A slot that holds a difference (LMTD, margin, approach): its units
// convert without the scale's zero.
bool IsDifferenceSlot(const std::string& slot);
// A slot that holds a count (stages, shells, exchangers, items, bags, fin
// pitch, streams).
bool IsCountSlot(const std::string& slot);

// ---------------------------------------------------------------------------
// The tables: a variant a rule does not hold is let through only by a row
// naming the one outcome it allows.
enum class Kind {
  // A default a docs page states stands: `page` and `value` (JSON text of
  // the value, or "slot NAME": the object's slot it is taken from). The
  // variant's figures equal those of the document with the slot set to
  // that value, and a new message names the object and the slot.
  kDefault,
  // The item is reported not sized, a new message names the object and the
  // slot, and it writes no result the document did not hold before.
  kFails,
  // A fault an issue names, not yet mended: `page` names the issue and
  // `value` is the exact outcome seen today (every moved figure).
  kFault,
};
struct Exception {
  const char* document;
  const char* unit_set;  // "english" or "metric"
  const char* object;
  const char* slot;
  const char* variant;   // the variant's label ("removed", "-1000", "2.5", "high", "KPA", ...)
  Kind kind;
  const char* page;      // default: the docs page; fault: the issue ("issue 82")
  const char* value;     // default: the value that stands; fault: the outcome today
};

// One change a family makes to a slot, and what it is held against.
struct Variant {
  std::string label;       // as rows name it
  nlohmann::json value;    // the new value; null: the slot is removed
  enum class Against { kBase, kWithout, kValue } against = Against::kBase;
  nlohmann::json reference_value;  // for kValue: the slot's value in the reference document
  bool names_value = false;        // the new message must name the value too
};

// A family of variants: its name, its table and the variants it makes of
// a slot (none: the slot is not in this family).
struct Family {
  std::string name;
  const std::vector<Exception>* table = nullptr;
  std::function<std::vector<Variant>(const SlotPlace&)> variants;
  // Whether the plan keys a slot by the item class that reads it: a rule
  // every class reads through the same shared reader (units) is swept once
  // per section and slot, whatever class reads it.
  bool per_class = true;
};

// The documents the sweeps may take as a base, in the fixed order of the
// plan: each on-disk document (smallest first), then each as sized
// ("name@sized"). Computed from the directory listing alone.
std::vector<std::string> BaseNames();
// The item classes of a document ("DHT HORIZ DRUM"), sorted; a document
// with more than one is swept one class per test.
std::vector<std::string> ItemClasses(const std::string& name);

// One variant as the judge sees it: what the base, the variant and the
// documents it is held against gave, and the checks made beside them.
struct Trial {
  std::string family;             // "absent", "impossible", ...
  std::string object;             // the object and slot the variant changed
  std::string slot;
  Variant variant;
  const Exception* row = nullptr;  // the row of the variant, if any
  const Outcome* base = nullptr;
  const Outcome* run = nullptr;        // the variant, sized
  const Outcome* reference = nullptr;  // what the plain rule holds it against
  const Outcome* standing = nullptr;   // a default row: the document with its value
  std::vector<std::string> ok_items;   // the items that size in the base
  std::vector<std::string> settle;       // run 2 against run 1
  std::vector<std::string> falls;        // design results below the base's
  std::vector<std::string> unanswered;   // the document without the slot breaks absent
  std::vector<std::string> new_results;  // results a failed item writes
  const nlohmann::json* document = nullptr;  // the base document, for its stored ratings
};
struct Verdict {
  bool holds_plain = false;  // holds without any row
  std::string outcome;       // every moved figure and missing message
  std::string failure;       // empty: the variant holds (by its rule or its row)
};
// Judges one variant against its rule, or against its row: a row that
// lets nothing through fails; under a fails row each item that sized in
// the base fails naming the object and the slot (and the value where the
// variant names it), or holds its figures as the rule asks.
Verdict Judge(const Trial& trial);

// Sweeps the variants of `family` whose plan key puts them in this test
// (document, unit set, item class: "" for all of the document's classes)
// and returns one line per variant that does not hold. Prints the base's
// failing items, every let-through with every moved figure, and the row
// each failing variant needs (every row when DIMENSOR_SWEEP_ROWS is set).
std::vector<std::string> RunSweep(const Family& family, const std::string& document,
                                  const std::string& unit_set, const std::string& item_class);

// The absent sweep's table: an impossible state answers to it.
const std::vector<Exception>& AbsentTable();

// Variants that fail today for a fault being mended elsewhere: each is
// printed, not failed, while it fails, and fails once it holds.
struct Pending {
  const char* family;
  const char* document;
  const char* unit_set;
  const char* object;  // as rows name it
  const char* slot;
  const char* variant;
  const char* why;
};
const std::vector<Pending>& PendingVariants();

// The documents left out of the sweeps, each with why.
std::vector<std::pair<std::string, std::string>> LeftOut();

// The base of a document as the sweeps hold it, for families that judge by
// their own rule: `document` is null where it is left out (`why_left_out`).
struct BaseView {
  const nlohmann::json* document = nullptr;
  const Outcome* outcome = nullptr;
  const std::vector<std::string>* ok_items = nullptr;
  const std::map<std::string, std::string>* item_class = nullptr;  // component database: class
  std::string why_left_out;
};
BaseView ViewBase(const std::string& name, const std::string& unit_set);
// The class whose test sweeps `place` of `name` by `family`'s plan (the
// first base document with the slot's key), or "" where another document
// sweeps it.
std::string PlannedClass(const Family& family, const std::string& name,
                         const std::string& unit_set, const SlotPlace& place);
// While a watcher is set, every sizing hands it the document sized and what
// it gave (an empty function: none).
using SizingWatcher = std::function<void(const nlohmann::json& document, const Outcome& outcome)>;
void WatchSizings(SizingWatcher watcher);

}  // namespace rule_sweeps
