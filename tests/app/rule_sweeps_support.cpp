// The sweeps' shared steps: the base documents and the plan that shares
// their variants out, one in-process sizing of a document, the results and
// messages compared, the number slots walked, and the judgement of one
// variant against its rule or its row.
#include "rule_sweeps_support.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>

#include "app/item_report.h"
#include "app/options.h"
#include "app/size_command.h"
#include "document_sweep_support.h"
#include "framework/tolerances.h"
#include "host/uomcv32.h"

namespace rule_sweeps {

namespace fs = std::filesystem;

namespace {

using document_sweep::IsMessageList;
using document_sweep::LeftOutRow;
using document_sweep::WithoutMessages;

// A name that holds this suffix stands for the sized copy of a document: BaseOf sizes the file
// once and keeps the saved document as the base. PathOf, LeftOutBecause and PlainName cut the name
// at the suffix, so the copy reads the same file and shares its left-out row.
constexpr const char kSized[] = "@sized";

// Files that are no project document, or that the command refuses at load
// on purpose; and documents whose items fail by design in a unit set.
constexpr LeftOutRow kLeftOut[] = {
    {"app/malformed", "both", "no JSON: the load failure's own document"},
    {"app/unknown_unit", "both", "refused at load on purpose (a unit the table does not know)"},
    {"exchangers/ex1_unknown_units", "both",
     "refused at load on purpose (units the table does not know)"},
    {"framework/data_hx", "both", "a template: its @...@ marks are filled in by its test"},
    {"framework/data_ports", "both", "a template: its @...@ marks are filled in by its test"},
    // Fixtures of other tests whose items fail as a document on purpose (or
    // hold no item): nothing of theirs sizes to be swept.
    {"app/missing_utility", "both", "no UTILITY database: start-up fails on purpose"},
    {"app/pump_low_exit", "both", "the exit pressure is not above the inlet: fails on purpose"},
    {"exchangers/ex1_inputs", "both", "records read by their own tests: no stream slot"},
    {"exchangers/ex2_sides", "both", "records read by their own tests: no stream slot"},
    {"exchangers/ex3_thermal", "both", "records read by their own tests: no stream slot"},
    {"framework/core_codes", "both", "records read by their own tests: no stream slot"},
    {"framework/core_item", "both", "a pump record without an inlet pressure, on purpose"},
    {"framework/core_velocity", "both", "records read by their own tests: no stream slot"},
    {"framework/data_lookup", "both", "a pump record without an inlet pressure, on purpose"},
    {"framework/data_streams", "both", "an item of a category no class sizes, on purpose"},
    {"host/forms", "both", "no item: the host's forms only"},
    {"host/forms.saved", "both", "no item: the host's forms only"},
    {"host/plant", "both", "a pump without an inlet pressure, on purpose"},
    {"host/plant.saved", "both", "a pump without an inlet pressure, on purpose"},
    {"rigorous/shtx", "both", "needs the outside program, which the sweeps do not start"},
    {"settle/exchanger_utility_long_name", "both", "a stream name past 255 characters, on purpose"},
    {"settle/plate_fin_number_stream", "both", "inlets and outlets not paired, on purpose"},
    {"settle/connector_stream_renamed", "both",
     "a connector naming a stream the document no longer holds: fails on purpose"},
    {"readme/exchanger-utility", "metric",
     "its entry's plain 75 and 100 are DEG C in a metric project and serve no side: swept there "
     "through app/sweeps/exchanger-utility-units"},
};

// TEMPORARY: variants that fail for a module fault another change is
// mending (a pump drawing on its other inlet, drum balances, phase flows,
// kept ratings, exits): each is printed while it fails, fails the sweep
// once it holds, and goes then. Family, document, unit set, object, slot,
// variant, the fault.
const std::vector<Pending> kPending = {
#include "rule_sweeps_pending.inc"
};

// Turns a sweep name back into a file. "x@sized" is cut to "x". An absolute name gets ".json". A
// "sweeps/" name returns to "app/sweeps/", since BaseNames drops the leading "app/" of those
// documents. Any other name goes to the fixture lookup as it stands.
fs::path PathOf(std::string name) {
  if (const std::size_t at = name.find(kSized); at != std::string::npos) name.resize(at);
  // A document outside the fixtures, by its full path (the judge's own tests).
  if (fs::path(name).is_absolute()) return name + ".json";
  if (name.rfind("sweeps/", 0) == 0) return document_sweep::PathOf("app/" + name);
  return document_sweep::PathOf(name);
}

// Casts to unsigned char before tolower and toupper, because passing a negative char to those
// functions is undefined. Holds, ClassesOf and ObjectClasses use these to compare names regardless
// of case.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A scratch folder of this process, made once.
const fs::path& ScratchFolder() {
  // Built on first use and kept for the process. mkdtemp replaces the trailing XXXXXX in place, so
  // it needs a writable, null-terminated copy of the pattern. If the folder cannot be made,
  // sizings write into the current folder ".".
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "dimensor-sweep-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return fs::path(mkdtemp(buffer.data()) != nullptr ? buffer.data() : ".");
  }();
  return folder;
}

// Removes the scratch folder and everything in it when statics are destroyed at exit. The
// error_code overload keeps a failed removal from throwing out of a destructor.
struct ScratchRemover {
  ~ScratchRemover() {
    std::error_code ignored;
    fs::remove_all(ScratchFolder(), ignored);
  }
};

// Ten significant digits, so 246.45400001 prints as "246.454" and 1e-12 as "1e-12". Result texts
// built from this are what Moved compares as text.
std::string Number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// A numeric result becomes its number and units, as "246.454 SF". A numeric result with no units
// is the bare number, and a text result is kept as written.
std::string ResultText(const dimensor_app::ResultValue& value) {
  if (!value.is_number) return value.text;
  return Number(value.number) + (value.units.empty() ? "" : " " + value.units);
}

// A text that is a number and nothing else ("10", as counts are written).
bool IsNumberText(const nlohmann::json& value) {
  // strtod skips leading white space, so a text that starts with a space is turned away here. The
  // number must also use up the whole text. "10" passes, while "10 FT", "" and "inf" do not; "inf"
  // and "nan" fail the isfinite test.
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(number);
}

// Three forms count as a number slot: a JSON number, a text that is only a number, or an object
// whose "value" is a number and which has "units". An object whose value is a text is not a number
// slot.
bool IsNumberSlot(const nlohmann::json& value) {
  return value.is_number() || IsNumberText(value) || (value.is_object() && value.contains("value") &&
                               value.contains("units") && value["value"].is_number());
}

// Each place keeps pointers to the slot's value and to its owner inside the walked document, so
// the places are only usable while that document lives and keeps its keys.
void TakeSlots(nlohmann::json& owner, const std::string& section, const std::string& database,
               const std::string& name, std::vector<SlotPlace>& out) {
  for (auto& [slot, value] : owner.items())
    if (IsNumberSlot(value)) out.push_back({section, database, name, slot, &value, &owner});
}

// Recurses through nested objects. The object name is the key of the object that holds "slots".
// Under "databases", the first level's key becomes the database name and deeper objects keep it.
// So databases/T101COMP/SIZE/slots/X gives database "T101COMP", object "SIZE", slot X.
void WalkObjects(nlohmann::json& node, const std::string& section, const std::string& database,
                 const std::string& name, std::vector<SlotPlace>& out) {
  if (!node.is_object()) return;
  if (auto it = node.find("slots"); it != node.end() && it->is_object())
    TakeSlots(*it, section, database, name, out);
  for (auto& [key, child] : node.items()) {
    if (key == "slots" || !child.is_object()) continue;
    // A database's objects carry the database's name with them.
    const std::string child_database =
        section == "databases" && database.empty() && name.empty() ? key : database;
    WalkObjects(child, section, child_database, key, out);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Sizing and comparing.

namespace {
// One watcher per process. Size calls it after every sizing with the document and its outcome, and
// WatchSizings replaces it.
SizingWatcher& Watcher() {
  static SizingWatcher watcher;
  return watcher;
}
}  // namespace

void WatchSizings(SizingWatcher watcher) { Watcher() = std::move(watcher); }

// Sizes one document in-process through the size command, using numbered files in the scratch
// folder. The counter gives each call its own pair, in1.json and out1.json, then in2 and out2.
// Results, numeric figures, units and messages are gathered by item name. The optional failure
// gets the stop's text, and the optional saved gets the document the run wrote.
Outcome Size(const nlohmann::json& document, std::string* failure, nlohmann::json* saved) {
  static ScratchRemover remover;
  static int count = 0;
  const fs::path input = ScratchFolder() / ("in" + std::to_string(++count) + ".json");
  const fs::path output = ScratchFolder() / ("out" + std::to_string(count) + ".json");
  {
    // The inner block closes the stream, so the file is written out in full before the command
    // opens it.
    std::ofstream out(input);
    out << document.dump(1);
  }
  dimensor_app::Options options;
  options.document = input.string();
  options.output = output.string();
  dimensor_app::RunReport run;
  std::ostringstream err;
  Outcome outcome;
  try {
    dimensor_app::SizeDocument(options, run, err);
  } catch (const std::exception& stopped) {
    if (failure != nullptr) *failure = stopped.what();
  }
  // The run's own error text replaces the text of a caught exception, so the failure holds the
  // command's word when there is one.
  if (failure != nullptr && !run.error.empty()) *failure = run.error;
  for (const dimensor_app::ItemReport& item : run.items) {
    // Keyed by item name, so two reports of one name merge into one outcome.
    ItemOutcome& own = outcome[item.name];
    own.ok = item.ok;
    for (const dimensor_app::ResultValue& value : item.results) {
      own.results[value.slot] = ResultText(value);
      if (value.is_number) {
        own.numbers[value.slot] = value.number;
        own.units[value.slot] = value.units;
      }
    }
    // An item's messages are its warnings, then its errors, then its notes, in that order. Its
    // problem text, when there is one, is added both as an error and as a message.
    for (const auto* list : {&item.warnings, &item.errors, &item.notes})
      own.messages.insert(own.messages.end(), list->begin(), list->end());
    own.errors = item.errors;
    if (!item.problem.empty()) {
      own.errors.push_back(item.problem);
      own.messages.push_back(item.problem);
    }
  }
  // Null when the run wrote no file or wrote one that does not parse. A parse failure is given as
  // the failure only when no stop was already given.
  if (saved != nullptr) {
    *saved = nullptr;
    std::ifstream in(output);
    if (in) {
      try {
        *saved = nlohmann::json::parse(in);
      } catch (const nlohmann::json::exception& error) {
        *saved = nullptr;
        if (failure != nullptr && failure->empty())
          *failure = std::string("the saved document cannot be read: ") + error.what();
      }
    }
  }
  // Both files go after each sizing, so the scratch folder does not grow over a sweep of thousands
  // of variants.
  std::error_code ignored;
  fs::remove(input, ignored);
  fs::remove(output, ignored);
  // The watcher is called after the files are removed. It sees the input document as given, not
  // the file.
  if (Watcher()) Watcher()(document, outcome);
  return outcome;
}

// Lists each way `after` differs from `before` for the items of `before`, or just those in `only`.
// Items that appear only in `after` are not looked at. Numbers count as the same within a relative
// `tolerance`: with 1e-3, 100 and 100.05 agree because 0.05 <= 0.1. The 1e-300 floor keeps the
// bound above zero when both values are tiny.
std::vector<std::string> Moved(const Outcome& before, const Outcome& after, double tolerance,
                               const std::vector<std::string>* only) {
  std::vector<std::string> lines;
  for (const auto& [item, was] : before) {
    if (only != nullptr && std::find(only->begin(), only->end(), item) == only->end()) continue;
    const auto it = after.find(item);
    if (it == after.end()) {
      lines.push_back(item + " not sized");
      continue;
    }
    const ItemOutcome& now = it->second;
    // An item that changes between sized and failed gives one line, with its first error when it
    // now fails. Its slots are not compared.
    if (was.ok != now.ok) {
      std::string line = item + (now.ok ? " sized (failed before)" : " failed");
      if (!now.ok && !now.errors.empty()) line += ": " + now.errors.front();
      lines.push_back(line);
      continue;
    }
    // Takes the slots of `before` first and then the slots only `after` has, so a result that was
    // added or lost shows as "(none)" on its side.
    std::vector<std::string> slots;
    for (const auto& [slot, text] : was.results) slots.push_back(slot);
    for (const auto& [slot, text] : now.results)
      if (!was.results.count(slot)) slots.push_back(slot);
    for (const std::string& slot : slots) {
      const auto a = was.results.find(slot);
      const auto b = now.results.find(slot);
      if (a == was.results.end() || b == now.results.end()) {
        lines.push_back(item + " " + slot + " " +
                        (a == was.results.end() ? "(none)" : a->second) + " -> " +
                        (b == now.results.end() ? "(none)" : b->second));
        continue;
      }
      const auto na = was.numbers.find(slot);
      const auto nb = now.numbers.find(slot);
      bool same = a->second == b->second;
      if (na != was.numbers.end() && nb != now.numbers.end()) {
        const double x = na->second;
        double y = nb->second;
        // The same figure stored in the units the document gave it.
        const std::string& ua = was.units.at(slot);
        const std::string& ub = now.units.at(slot);
        double converted = 0.0;
        if (ua != ub && units_adjust(ub.c_str(), ua.c_str(), y, &converted, nullptr, nullptr,
                                     IsDifferenceSlot(slot) ? "d" : "b"))
          y = converted;
        same = x == y ||
               std::fabs(x - y) <= tolerance * std::max({std::fabs(x), std::fabs(y), 1e-300});
        // The printed texts agree but the numbers differ by more than the tolerance, which can
        // happen with a tolerance finer than ten digits. Seventeen digits show the move.
        if (!same && a->second == b->second) {
          // Ten digits show no move: show all of them.
          char text[80];
          std::snprintf(text, sizeof text, "%.17g -> %.17g", x, y);
          lines.push_back(item + " " + slot + " " + text);
          continue;
        }
      }
      // Numbers within the tolerance count as the same even when their texts differ. A slot
      // without a number on both sides falls back to comparing texts.
      if (!same) lines.push_back(item + " " + slot + " " + a->second + " -> " + b->second);
    }
  }
  return lines;
}

// A message of `after` counts as new when the same item in `before` has no identical message. An
// item absent from `before` has every message counted as new. Items that appear only in `before`
// give nothing.
std::vector<std::string> NewMessages(const Outcome& before, const Outcome& after) {
  std::vector<std::string> fresh;
  for (const auto& [item, now] : after) {
    const auto it = before.find(item);
    for (const std::string& message : now.messages) {
      if (it != before.end() &&
          std::find(it->second.messages.begin(), it->second.messages.end(), message) !=
              it->second.messages.end())
        continue;
      fresh.push_back(message);
    }
  }
  return fresh;
}

// ---------------------------------------------------------------------------
// Slots.

bool IsDifferenceSlot(const std::string& slot) {
  // Matched with Holds, so case is ignored and a name holding any of these, such as "Shell LMTD"
  // or "Pressure Drop", is a difference slot.
  static const char* const kNames[] = {"LMTD",        "temperature_margin", "pressure_margin",
                                       "approach",    "TEMPERATURE DIFFERENCE",
                                       "pressure drop", "Approach to wet bulb"};
  return std::any_of(std::begin(kNames), std::end(kNames),
                     [&](const char* name) { return Holds(slot, name); });
}

// Only the {value, units} form has a node that is an object. Number slots and number texts carry
// no units.
bool SlotPlace::HasUnits() const { return node != nullptr && node->is_object(); }

std::string SlotPlace::Units() const {
  return HasUnits() ? (*node)["units"].get<std::string>() : std::string();
}

// A missing node reads as 0. A number text is read with strtod, which already passed IsNumberText
// when the place was taken.
double SlotPlace::Value() const {
  if (node == nullptr) return 0.0;
  if (HasUnits()) return (*node)["value"].get<double>();
  if (node->is_string()) return std::strtod(node->get<std::string>().c_str(), nullptr);
  return node->get<double>();
}

// Design criteria and design rules hold their slots as their objects' own keys, with no "slots"
// level. Every other section is walked for "slots" objects. Top-level keys whose value is not an
// object are skipped. The places point into `document`, so callers walk a copy they keep alive.
std::vector<SlotPlace> NumberSlots(nlohmann::json& document) {
  std::vector<SlotPlace> out;
  for (auto& [section, node] : document.items()) {
    if (!node.is_object()) continue;
    // Criteria and design rules hold their slots as the object's own keys.
    if (section == "design_criteria" || section == "design_rules") {
      for (auto& [name, object] : node.items())
        if (object.is_object()) TakeSlots(object, section, "", name, out);
      continue;
    }
    WalkObjects(node, section, "", "", out);
  }
  return out;
}

// Finds the slot with the same section, database, object and name in another document, such as a
// copy of the base. That lets a place taken from the base be written into a variant. Returns null
// when the copy has no such slot. The first match wins.
nlohmann::json* SlotIn(nlohmann::json& document, const SlotPlace& place) {
  for (SlotPlace& other : NumberSlots(document))
    if (other.section == place.section && other.database == place.database &&
        other.object == place.object && other.slot == place.slot)
      return other.node;
  return nullptr;
}

// Erases only the first slot that matches. Erasing from the owner leaves the owner's other slots
// in place.
void RemoveSlot(nlohmann::json& document, const SlotPlace& place) {
  for (SlotPlace& other : NumberSlots(document))
    if (other.section == place.section && other.database == place.database &&
        other.object == place.object && other.slot == place.slot) {
      other.owner->erase(other.slot);
      return;
    }
}

// Case-insensitive search for a part of the text. An empty part is found in any text.
bool Holds(const std::string& text, const std::string& part) {
  return Lower(text).find(Lower(part)) != std::string::npos;
}

namespace {

// The characters an object's name may hold; any other bounds a name that a
// message gives without quotes.
bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '/' ||
         c == '@' || c == '~' || c == '\\';
}

}  // namespace

// A match is either the object in quotes or a bare match bounded on both sides. "S1" is named in
// "S1's PRESSURE" because the apostrophe bounds it. It is not named in "S10", where the '0' runs
// on. Each occurrence is tried in turn.
bool NamesObject(const std::string& message, const std::string& object) {
  if (object.empty()) return false;
  if (message.find("\"" + object + "\"") != std::string::npos) return true;
  for (std::size_t at = message.find(object); at != std::string::npos;
       at = message.find(object, at + 1)) {
    const std::size_t end = at + object.size();
    if ((at == 0 || !IsNameCharacter(message[at - 1])) &&
        (end == message.size() || !IsNameCharacter(message[end])))
      return true;
  }
  return false;
}

// A slot counts as named only in double quotes. Slot names often hold spaces and common words,
// which would match by chance without them.
bool NamesSlot(const std::string& message, const std::string& slot) {
  return !slot.empty() && message.find("\"" + slot + "\"") != std::string::npos;
}

// Reads each number the message prints and checks it against `value`. A number may start with a
// digit, or with a sign or point that leads to a digit, as "-5" or "-.5". It matches if it is
// within half the last printed digit's place, or within the shared relative tolerance.
bool NamesNumber(const std::string& message, double value) {
  for (std::size_t at = 0; at < message.size(); ++at) {
    const char c = message[at];
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    const bool lead = (c == '-' || c == '+' || c == '.') && at + 1 < message.size() &&
                      (std::isdigit(static_cast<unsigned char>(message[at + 1])) != 0 ||
                       (message[at + 1] == '.' && at + 2 < message.size() &&
                        std::isdigit(static_cast<unsigned char>(message[at + 2])) != 0));
    if (!digit && !lead) continue;
    // A number starts where no word or number runs on into it ("S10", "1e3").
    if (at > 0) {
      const char before = message[at - 1];
      if (std::isalnum(static_cast<unsigned char>(before)) != 0 || before == '.' ||
          before == '_' || (digit && (before == '-' || before == '+')))
        continue;
    }
    const char* start = message.c_str() + at;
    char* stop = nullptr;
    const double number = std::strtod(start, &stop);
    if (stop == start) continue;
    const std::string text(start, static_cast<std::size_t>(stop - start));
    // The last printed digit's place: the value may be rounded to it.
    const std::size_t exponent_at = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, exponent_at);
    const std::size_t point = mantissa.find('.');
    // The place of the last digit shown. "105.3" has place -1, so half is 0.05 and 105.304
    // matches. "50" has place 0, half 0.5. "1.5e3" has place -1 + 3 = 2, so any value within 50 of
    // 1500 matches.
    int place = point == std::string::npos ? 0 : -static_cast<int>(mantissa.size() - point - 1);
    if (exponent_at != std::string::npos) place += std::atoi(text.c_str() + exponent_at + 1);
    const double half = 0.5 * std::pow(10.0, place);
    if (std::fabs(number - value) <= half * (1.0 + 1e-12) ||
        std::fabs(number - value) <= tolerances::kSameNumberShare * std::fabs(value))
      return true;
    // Jumps to the last character parsed, so the loop's increment moves past the whole number and
    // its digits are not read again as numbers of their own.
    at = static_cast<std::size_t>(stop - message.c_str()) - 1;
  }
  return false;
}

// The object and the slot must be named in the same message, not one in each of two messages.
bool NamesObjectAndSlot(const std::vector<std::string>& messages, const std::string& object,
                        const std::string& slot) {
  return std::any_of(messages.begin(), messages.end(), [&](const std::string& message) {
    return NamesObject(message, object) && NamesSlot(message, slot);
  });
}

// Exact, upper-case unit names. A units text written in another case or spelling is not taken as a
// temperature.
bool IsTemperatureUnits(const std::string& units) {
  return units == "DEG F" || units == "DEG C" || units == "DEG K" || units == "K" ||
         units == "DEG R";
}

// Exact matches only, gauge and absolute forms alike. IsStateSlot uses these to pick state slots
// that carry units.
bool IsPressureUnits(const std::string& units) {
  static const char* const kUnits[] = {"PSI", "PSIA", "PSIG", "KPA", "KPAG", "BAR", "BARG",
                                       "ATM", "MPA", "PA", "MMHG", "KG/CM2"};
  return std::any_of(std::begin(kUnits), std::end(kUnits),
                     [&](const char* u) { return units == u; });
}

// The gauge forms among the pressure units.
bool IsGaugeUnits(const std::string& units) {
  return units == "PSIG" || units == "KPAG" || units == "BARG";
}

// Mass, molar and volume flow units, matched exactly. IsStateSlot uses them to tell a flow slot.
bool IsFlowUnits(const std::string& units) {
  static const char* const kUnits[] = {"LB/H", "KG/H", "KG/S", "TON/H", "LB/S", "TPH",
                                       "LBMOL/H", "KMOL/H", "CFH", "CFM", "GPM", "M3/H",
                                       "M3/S", "L/S", "L/MIN", "BBL/D", "CFS"};
  return std::any_of(std::begin(kUnits), std::end(kUnits),
                     [&](const char* u) { return units == u; });
}

// A slot counts as a written design value in three cases. Its name starts with "CpDesign" or
// "CpVacuumDesign". It is a design criterion whose name holds "design". Or it is the UTILITY
// database's "Design Pressure" or "Design Temperature".
bool IsDesignValueSlot(const SlotPlace& place) {
  if (place.slot.rfind("CpDesign", 0) == 0 || place.slot.rfind("CpVacuumDesign", 0) == 0)
    return true;
  if (place.section == "design_criteria" && Holds(place.slot, "design")) return true;
  return place.section == "databases" && place.database == "UTILITY" &&
         (place.slot == "Design Pressure" || place.slot == "Design Temperature");
}

// A state is a temperature, pressure or flow of a stream, a block or a UTILITY entry that is not
// itself a design value. With units, the units decide. Without them, the slot's name decides.
bool IsStateSlot(const SlotPlace& place) {
  const bool object = place.section == "streams" || place.section == "blocks" ||
                      (place.section == "databases" && place.database == "UTILITY");
  if (!object || IsDesignValueSlot(place)) return false;
  if (place.HasUnits()) {
    const std::string units = place.Units();
    return IsTemperatureUnits(units) || IsPressureUnits(units) || IsFlowUnits(units);
  }
  return Holds(place.slot, "temperature") || Holds(place.slot, "pressure") ||
         Holds(place.slot, "flow");
}

// Slots read as whole counts or stage positions. These are: a "CpNumber" prefix; a name holding
// "number of" or "bags per"; exactly "start stage" or "end stage" in any case; or exactly
// "CpFinPitch".
bool IsCountSlot(const std::string& slot) {
  return slot.rfind("CpNumber", 0) == 0 || Holds(slot, "number of") ||
         Lower(slot) == "start stage" || Lower(slot) == "end stage" || Holds(slot, "bags per") ||
         slot == "CpFinPitch";
}

// ---------------------------------------------------------------------------
// The base documents and the plan.

namespace {

// What the sweeps know of one base document in one unit set.
struct Base {
  // Set before anything is read, so a later call returns this entry as it stands, even when
  // loading stopped early and left it broken.
  bool loaded = false;
  std::string left_out;  // why the left-out list leaves it out
  std::string broken;    // why it is no base: no JSON, refused, stopped, saved unread
  nlohmann::json document;
  Outcome outcome;
  std::vector<std::string> ok_items;  // items that size in the base
  std::map<std::string, std::string> item_class;  // component database: class
  // The classes of the items that size in the base. As an ordered set, its first entry is the
  // alphabetically first class, which FirstTest takes as the document's first test.
  std::set<std::string> sizing_classes;
};

// The suffix is cut first, so "x@sized" answers to the row of "x".
const char* LeftOutBecause(const std::string& name, const std::string& unit_set) {
  std::string plain = name;
  if (const std::size_t at = plain.find(kSized); at != std::string::npos) plain.resize(at);
  return document_sweep::LeftOutBecause(kLeftOut, plain, unit_set);
}

// Maps each database that holds "equipment information" to its class. The class is "category code"
// and "item type code" joined by a space and put in upper case, with "-" for a code that is
// missing or not a text. A category "dht" with no type code gives "DHT -".
std::map<std::string, std::string> ClassesOf(const nlohmann::json& document) {
  std::map<std::string, std::string> classes;
  if (!document.contains("databases") || !document["databases"].is_object()) return classes;
  for (const auto& [database, node] : document["databases"].items()) {
    if (!node.is_object() || !node.contains("equipment information")) continue;
    const nlohmann::json& slots = node["equipment information"].value("slots", nlohmann::json());
    const auto text = [&](const char* key) {
      return slots.is_object() && slots.contains(key) && slots[key].is_string()
                 ? slots[key].get<std::string>()
                 : std::string("-");
    };
    classes[database] = Upper(text("category code") + " " + text("item type code"));
  }
  return classes;
}

// Guards the map of bases. BaseOf holds it across the whole load and both sizings, so a base is
// loaded and sized once per process.
std::mutex base_mutex;

// A left-out document is sized too: one that starts to size is swept.
Base& BaseOf(const std::string& name, const std::string& unit_set) {
  // Keyed "name|unit set". std::map entries do not move, so references handed out here stay valid
  // for the process.
  static std::map<std::string, Base> bases;
  std::lock_guard<std::mutex> hold(base_mutex);
  Base& base = bases[name + "|" + unit_set];
  if (base.loaded) return base;
  base.loaded = true;
  // A left-out document is still loaded and sized. RunSweep can then report it once one of its
  // items starts to size.
  if (const char* why = LeftOutBecause(name, unit_set)) base.left_out = why;
  try {
    std::ifstream in(PathOf(name));
    base.document = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& error) {
    base.broken = std::string("is no JSON: ") + error.what();
    return base;
  }
  if (!base.document.is_object()) {
    base.broken = "is no project document";
    return base;
  }
  // The unit set is forced into the project, so one file gives an English base and a metric base.
  base.document["project"]["unit_set"] = unit_set;
  std::string stopped;
  // For the sized copy, the first run's saved document becomes the base. It is then sized again
  // below, like any base.
  if (name.find(kSized) != std::string::npos) {
    nlohmann::json saved;
    Size(base.document, &stopped, &saved);
    if (saved.is_null()) {
      base.broken = "run 1 saved no document that can be read" +
                    (stopped.empty() ? std::string() : ": " + stopped);
      return base;
    }
    base.document = saved;
    stopped.clear();
  }
  base.outcome = Size(base.document, &stopped);
  // A stop that still reported items keeps its outcome as a base. Only a stop with no item
  // reported makes the document broken.
  if (!stopped.empty() && base.outcome.empty()) {
    base.broken = "is refused or stops: " + stopped;
    return base;
  }
  base.item_class = ClassesOf(base.document);
  // Items are visited in map order, so ok_items is sorted by item name.
  for (const auto& [item, outcome] : base.outcome)
    if (outcome.ok) {
      base.ok_items.push_back(item);
      if (auto it = base.item_class.find(item); it != base.item_class.end())
        base.sizing_classes.insert(it->second);
    }
  return base;
}

// The section of a slot's object, as the plan keys it.
std::string SectionOf(const SlotPlace& place, const Base& base) {
  // The plan's section of a slot. A stream slot is "streams". A utility entry is "UTILITY". An
  // item's own record is "record", or "record kept" when its "CpAllowResize" is "no". Any other
  // database becomes "databases/NAME".
  if (place.section != "databases") return place.section;
  if (place.database == "UTILITY") return "UTILITY";
  if (base.item_class.count(place.database)) {
    // A record whose results are kept ("CpAllowResize" "no") takes its own
    // path through every class.
    const nlohmann::json* resize = place.owner != nullptr && place.owner->contains("CpAllowResize")
                                       ? &(*place.owner)["CpAllowResize"]
                                       : nullptr;
    if (resize != nullptr && resize->is_string() && Lower(resize->get<std::string>()) == "no")
      return "record kept";
    return "record";
  }
  return "databases/" + place.database;
}

// The classes of the items that read the object (those that size in the
// base): its own component's; a block's items; the items whose record or
// block names it; else every class of the document.
std::vector<std::string> ObjectClasses(const SlotPlace& place, const Base& base) {
  // The classes come from one of several searches. An item's own record gives that item's class. A
  // design criterion whose name, in upper case, is a sizing class gives that class. Design rules
  // and the project go to every class.
  std::set<std::string> classes;
  const nlohmann::json& document = base.document;
  if (place.section == "databases" && base.item_class.count(place.database)) {
    classes.insert(base.item_class.at(place.database));
  } else if (place.section == "design_criteria" &&
             base.sizing_classes.count(Upper(place.object))) {
    classes.insert(Upper(place.object));
  } else if (place.section != "design_rules" && place.section != "project") {
    // Any other object is looked for by its name in quotes, or as "name\n" in dumped text, inside
    // each record and the blocks the record's "Type" names. A block named by "Type" and an item
    // named by "component name" are matched directly.
    const std::string quoted = "\"" + place.object + "\"";
    const std::string connector = "\"" + place.object + "\\n";
    for (const auto& [database, item_class] : base.item_class) {
      const nlohmann::json& record = document["databases"][database];
      std::string text = record.dump();
      for (const auto& [key, object] : record.items()) {
        if (!object.is_object() || !object.contains("slots")) continue;
        const nlohmann::json& slots = object["slots"];
        if (slots.contains("Type") && slots["Type"].is_string() && document.contains("blocks")) {
          const std::string block = slots["Type"].get<std::string>();
          if (document["blocks"].contains(block)) text += document["blocks"][block].dump();
          if (place.section == "blocks" && block == place.object) classes.insert(item_class);
        }
        if (place.section == "items" && slots.contains("component name") &&
            slots["component name"] == place.object)
          classes.insert(item_class);
      }
      if (text.find(quoted) != std::string::npos || text.find(connector) != std::string::npos)
        classes.insert(item_class);
    }
  }
  // An object that no record reads is given to every class of the document.
  if (classes.empty())
    for (const auto& [database, item_class] : base.item_class) classes.insert(item_class);
  // Only classes that size in the base are kept. A slot read only by failing items gets no class,
  // and the plan skips it.
  std::vector<std::string> out;
  for (const std::string& c : classes)
    if (base.sizing_classes.count(c)) out.push_back(c);
  return out;
}

// Drops the sized suffix, so a document and its sized copy make the same key part.
std::string PlainName(std::string name) {
  if (const std::size_t at = name.find(kSized); at != std::string::npos) name.resize(at);
  return name;
}

// A slot's key in the plan. A rule every class reads through one shared
// reader is swept once per section and slot, whatever document holds it.
// Any other is swept for each object an item reads, in the document that
// holds it: only a document and its sized copy share a key, for an object
// whose slot holds the same value there.
std::string KeyOf(const Family& family, const std::string& unit_set, const std::string& name,
                  const SlotPlace& place, const Base& base) {
  // With one shared reader, the key is "family|unit set|*|section|slot", so the first document
  // that holds such a slot sweeps it for all documents.
  const std::string section = SectionOf(place, base);
  if (!family.per_class) return family.name + "|" + unit_set + "|*|" + section + "|" + place.slot;
  // Otherwise the key holds the plain document name, the object and the slot's dumped value. A
  // document and its sized copy share a key only where the slot's value is the same in both.
  return family.name + "|" + unit_set + "|" + PlainName(name) + "|" + section + "|" +
         place.database + "|" + place.object + "|" + place.slot + "|" +
         (place.node != nullptr ? place.node->dump() : std::string());
}

// The first base document of the fixed order that has each key, and the
// class whose test sweeps it there (the first class that reads the object).
using PlanMap = std::map<std::string, std::pair<std::string, std::string>>;
// Built once per family and unit set under its own lock. Documents are visited in BaseNames order,
// and try_emplace keeps the first document to reach each key. The class that sweeps it is the
// alphabetically first class that reads the object, since ObjectClasses returns a sorted set.
const PlanMap& Plan(const Family& family, const std::string& unit_set) {
  static std::map<std::string, PlanMap> plans;
  static std::mutex mutex;
  std::lock_guard<std::mutex> hold(mutex);
  auto [it, fresh] = plans.try_emplace(family.name + "|" + unit_set);
  if (!fresh) return it->second;
  for (const std::string& name : BaseNames()) {
    Base& base = BaseOf(name, unit_set);
    // Left-out and broken documents take no key, so a key they hold goes to the next document that
    // has it.
    if (!base.left_out.empty() || !base.broken.empty()) continue;
    // NumberSlots needs a document it can point into, so a copy is walked and the cached base
    // stays untouched.
    nlohmann::json walked = base.document;
    for (const SlotPlace& place : NumberSlots(walked)) {
      if (family.variants(place).empty()) continue;
      const std::vector<std::string> classes = ObjectClasses(place, base);
      if (classes.empty()) continue;
      it->second.try_emplace(KeyOf(family, unit_set, name, place, base), name, classes.front());
    }
  }
  return it->second;
}

// The class whose test sweeps `place` of `name`, or "" if another document
// sweeps it (or no item that sizes reads it).
std::string SweptBy(const Family& family, const std::string& name, const std::string& unit_set,
                    const SlotPlace& place, const Base& base) {
  // Returns a class only when this document is the plan's owner of the key. Another document
  // owning the key gives "".
  const PlanMap& plan = Plan(family, unit_set);
  const auto it = plan.find(KeyOf(family, unit_set, name, place, base));
  return it != plan.end() && it->second.first == name ? it->second.second : std::string();
}

// ---------------------------------------------------------------------------
// Judging one variant.

std::string ValueText(const nlohmann::json& value) {
  // A text is given as written, a number in ten digits, and a {value, units} object by its value.
  // Anything else is its JSON text.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return Number(value.get<double>());
  if (value.is_object() && value.contains("value")) return ValueText(value["value"]);
  return value.dump();
}

// Every difference of the documents runs 1 and 2 saved, message lists
// apart: every figure exactly, the streams, utility entries and connectors.
void RunChanges(const nlohmann::json& a, const nlohmann::json& b, const std::string& where,
                std::vector<std::string>& out) {
  // Stops descending once six lines are gathered, which keeps a failure line short. Message lists
  // are skipped at every level. Arrays and other non-objects are compared whole.
  if (out.size() >= 6) return;
  if (a.is_object() && b.is_object()) {
    for (const auto& [key, value] : a.items()) {
      if (IsMessageList(key)) continue;
      if (!b.contains(key))
        out.push_back("run 2 drops " + where + "/" + key);
      else
        RunChanges(value, b[key], where + "/" + key, out);
    }
    for (const auto& [key, value] : b.items())
      if (!IsMessageList(key) && !a.contains(key)) out.push_back("run 2 adds " + where + "/" + key);
    return;
  }
  if (a == b) return;
  const auto shown = [](const nlohmann::json& value) {
    // Floats are shown in seventeen digits, so a change in the last bit, which ten digits would
    // hide, shows as two different numbers.
    if (!value.is_number_float()) return value.dump();
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value.get<double>());
    return std::string(text);
  };
  out.push_back("run 2 changes " + where + ": " + shown(a) + " -> " + shown(b));
}

// The object as rows name it: a database's object with its database
// ("T101COMP/T-101", "UTILITY/CW"), so that a record and its "SIZE" copy
// are told apart.
std::string RowObject(const SlotPlace& place) {
  // Keeps the database with the object, so "T101COMP/T-101" and "T101COMP/SIZE" stay apart in rows
  // and pending entries.
  return place.database.empty() ? place.object : place.database + "/" + place.object;
}

// Escapes quotes and backslashes, and writes newlines as \n, so a printed row can be pasted as a
// C++ string literal.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

// Joins with "; ". An empty list gives "".
std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += (out.empty() ? "" : "; ") + line;
  return out;
}

// The enumerator's spelling as it appears in row source.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kDefault: return "kDefault";
    case Kind::kFails: return "kFails";
    case Kind::kFault: return "kFault";
  }
  return "";
}

// Prints a row in the tables' own source form, e.g. {"doc", "english", "T101COMP/T-101", "slot",
// "x(1+1e-6)", kFails, "", ""},. A tool that keeps the tables can take such lines as they are
// printed.
std::string RowText(const std::string& document, const std::string& unit_set,
                    const SlotPlace& place, const std::string& label, Kind kind,
                    const std::string& page, const std::string& value) {
  return "{\"" + Escaped(document) + "\", \"" + unit_set + "\", \"" + Escaped(RowObject(place)) +
         "\", \"" + Escaped(place.slot) + "\", \"" + Escaped(label) + "\", " + KindName(kind) +
         ", \"" + Escaped(page) + "\", \"" + Escaped(value) + "\"},";
}

// The same form as RowText, built from a row that already exists. It is printed when a row lets
// nothing through.
std::string RowLine(const Exception& row) {
  return "{\"" + Escaped(row.document) + "\", \"" + row.unit_set + "\", \"" + Escaped(row.object) +
         "\", \"" + Escaped(row.slot) + "\", \"" + Escaped(row.variant) + "\", " +
         KindName(row.kind) + ", \"" + Escaped(row.page) + "\", \"" + Escaped(row.value) + "\"},";
}

// Rows are printed only when this variable is set to a non-empty value other than "0".
bool RowsWanted() {
  const char* wanted = std::getenv("DIMENSOR_SWEEP_ROWS");
  return wanted != nullptr && *wanted != '\0' && std::string(wanted) != "0";
}

// A row matches on document, unit set, the object as rows name it, slot and variant label. The
// first such row is used.
const Exception* FindRow(const std::vector<Exception>* table, const std::string& document,
                         const std::string& unit_set, const SlotPlace& place,
                         const std::string& label) {
  if (table == nullptr) return nullptr;
  for (const Exception& row : *table)
    if (document == row.document && unit_set == row.unit_set && RowObject(place) == row.object &&
        place.slot == row.slot && label == row.variant)
      return &row;
  return nullptr;
}

// The results a failed item reports that its record did not hold before
// the run, one line each.
std::vector<std::string> NewResultsOfFailed(const nlohmann::json& before, const Outcome& after,
                                            const std::vector<std::string>& ok_items) {
  std::vector<std::string> lines;
  for (const std::string& item : ok_items) {
    const auto it = after.find(item);
    if (it == after.end() || it->second.ok) continue;
    for (const auto& [slot, text] : it->second.results) {
      bool held = false;
      if (before.contains("databases") && before["databases"].contains(item))
        for (const auto& [object, node] : before["databases"][item].items()) {
          if (!node.is_object() || !node.contains("slots") || !node["slots"].contains(slot))
            continue;
          const nlohmann::json& value = node["slots"][slot];
          const auto number = it->second.numbers.find(slot);
          if (number != it->second.numbers.end() && IsNumberSlot(value)) {
            const nlohmann::json& plain = value.is_object() ? value["value"] : value;
            const double was = plain.is_string()
                                   ? std::strtod(plain.get<std::string>().c_str(), nullptr)
                                   : plain.get<double>();
            held = held || std::fabs(was - number->second) <=
                               1e-9 * std::max(std::fabs(was), 1.0);
          } else {
            held = held || (value.is_string() && value.get<std::string>() == text);
          }
        }
      if (!held) lines.push_back(item + " writes " + slot + " " + text + " though not sized");
    }
  }
  return lines;
}

// Whether `item`'s record in `document` stores `slot` as exactly `number`
// in `units`: a stored rating that stands where the design rule cannot be
// worked out is written back as stored.
bool StoresRating(const nlohmann::json& document, const std::string& item,
                  const std::string& slot, double number, const std::string& units) {
  const auto databases = document.find("databases");
  if (databases == document.end() || !databases->contains(item)) return false;
  for (const auto& [name, object] : (*databases)[item].items()) {
    if (!object.is_object() || !object.contains("slots")) continue;
    const nlohmann::json& slots = object["slots"];
    if (!slots.contains(slot)) continue;
    const nlohmann::json& node = slots[slot];
    const nlohmann::json* value = node.is_object() && node.contains("value") ? &node["value"] : &node;
    const std::string stored_units =
        node.is_object() && node.contains("units") && node["units"].is_string()
            ? node["units"].get<std::string>()
            : "";
    if (value->is_number() && value->get<double>() == number && stored_units == units) return true;
  }
  return false;
}

// Design results of the variant below the base's (for a vacuum rating:
// nearer 0 or above it), one line each. A design that falls to the rating
// the base document stores on the record is that rating standing where the
// state it was worked out from is gone: unknown, not less safe than asked.
std::vector<std::string> DesignFalls(const Outcome& base, const Outcome& after,
                                     const std::vector<std::string>& ok_items,
                                     const nlohmann::json& document) {
  std::vector<std::string> lines;
  for (const std::string& item : ok_items) {
    const auto a = base.find(item);
    const auto b = after.find(item);
    if (a == base.end() || b == after.end()) continue;
    for (const auto& [slot, was] : a->second.numbers) {
      if (!Holds(slot, "design") || !(Holds(slot, "temperature") || Holds(slot, "pressure")))
        continue;
      const auto now = b->second.numbers.find(slot);
      if (now == b->second.numbers.end()) continue;
      const double tolerance = 1e-9 * std::max(std::fabs(was), 1.0);
      const bool vacuum = was < 0.0 && Holds(slot, "gauge");
      const bool falls = vacuum ? now->second > was + tolerance : now->second < was - tolerance;
      const auto units = b->second.units.find(slot);
      if (falls && StoresRating(document, item, slot, now->second,
                                units == b->second.units.end() ? "" : units->second))
        continue;
      if (falls)
        lines.push_back("design falls: " + item + " " + slot + " " + a->second.results.at(slot) +
                        " -> " + b->second.results.at(slot));
    }
  }
  return lines;
}

// Whether every figure of `after` that differs from `base` is a design or
// operating temperature or pressure no longer written: removing a state the
// document gives may leave a design unknown (said), never less safe.
bool OnlyDesignsUnknown(const Outcome& base, const Outcome& after,
                        const std::vector<std::string>& ok_items,
                        const nlohmann::json* document) {
  // Patches a copy of the run. Each design or operating temperature or pressure that an item no
  // longer writes, or that now equals a rating stored on its record, is set back to the base's
  // figure. Failed items are skipped.
  Outcome patched = after;
  bool any = false;
  for (const std::string& item : ok_items) {
    const auto a = base.find(item);
    const auto b = patched.find(item);
    if (a == base.end() || b == patched.end() || !b->second.ok) continue;
    for (const auto& [slot, text] : a->second.results) {
      const bool state = Holds(slot, "temperature") || Holds(slot, "pressure");
      if (!state || !(Holds(slot, "design") || Holds(slot, "operating"))) continue;
      // A rating stored on the record that stands where the state it was
      // worked out from is gone is the design left unknown, as written.
      if (b->second.results.count(slot)) {
        const auto now = b->second.numbers.find(slot);
        const auto units = b->second.units.find(slot);
        if (document == nullptr || now == b->second.numbers.end() ||
            !StoresRating(*document, item, slot, now->second,
                          units == b->second.units.end() ? "" : units->second))
          continue;
      }
      b->second.results[slot] = text;
      if (const auto n = a->second.numbers.find(slot); n != a->second.numbers.end())
        b->second.numbers[slot] = n->second;
      if (const auto u = a->second.units.find(slot); u != a->second.units.end())
        b->second.units[slot] = u->second;
      any = true;
    }
  }
  // True only if at least one such slot was patched and nothing else then differs at 1e-9. A run
  // that moved no figure of that kind gives false.
  return any && Moved(base, patched, 1e-9, &ok_items).empty();
}


}  // namespace

// Sorted by file size, then name, so the plan hands each key to the smallest document that holds
// it. Every plain name is followed by all the sized names, so sized copies come after every plain
// document in the plan order.
std::vector<std::string> BaseNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::pair<std::uintmax_t, std::string>> found;
    for (const document_sweep::Document& document : document_sweep::EveryDocument()) {
      std::string name = document.name;
      // "app/sweeps/x" is listed as "sweeps/x", and PathOf maps it back to the file.
      if (name.rfind("app/sweeps/", 0) == 0) name = name.substr(4);
      found.emplace_back(document.size, name);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (const auto& [size, name] : found) out.push_back(name);
    for (const auto& [size, name] : found) out.push_back(name + kSized);
    return out;
  }();
  return names;
}

// Reads the raw file with no unit set and no sizing. A file that does not parse gives no classes.
// FirstTest uses this when no item of the base sizes.
std::vector<std::string> ItemClasses(const std::string& name) {
  nlohmann::json document;
  try {
    std::ifstream in(PathOf(name));
    document = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception&) {
    return {};
  }
  std::set<std::string> classes;
  for (const auto& [database, item_class] : ClassesOf(document)) classes.insert(item_class);
  return {classes.begin(), classes.end()};
}

// A sized name takes the base's saved document, which is sized on first call. Any other name is
// read fresh with the unit set written in. A file that does not parse makes this throw.
nlohmann::json LoadDocument(const std::string& name, const std::string& unit_set) {
  if (name.find(kSized) != std::string::npos) return BaseOf(name, unit_set).document;
  std::ifstream in(PathOf(name));
  nlohmann::json document = nlohmann::json::parse(in);
  document["project"]["unit_set"] = unit_set;
  return document;
}

const std::vector<Pending>& PendingVariants() { return kPending; }

// Each left-out row becomes "name (unit set)" with its reason, one pair per row, in table order.
std::vector<std::pair<std::string, std::string>> LeftOut() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const LeftOutRow& row : kLeftOut)
    out.emplace_back(std::string(row.name) + " (" + row.unit_set + ")", row.why);
  return out;
}

namespace {

// The value a variant sets, as a message would give it: a number, or a text.
bool ValueNumber(const nlohmann::json& value, double* number) {
  // Accepts a number, a {value, ...} object holding one, or a text that is only a number. `number`
  // is written only when true is returned.
  if (value.is_number()) {
    *number = value.get<double>();
    return true;
  }
  if (value.is_object() && value.contains("value")) return ValueNumber(value["value"], number);
  if (IsNumberText(value)) {
    *number = std::strtod(value.get<std::string>().c_str(), nullptr);
    return true;
  }
  return false;
}

// A number counts as named when the message prints it, even rounded. A text value must appear as a
// bounded name.
bool NamesValue(const std::string& message, const nlohmann::json& value) {
  double number = 0.0;
  if (ValueNumber(value, &number)) return NamesNumber(message, number);
  return NamesObject(message, ValueText(value));
}

// A message names the change: the object, the slot and, where the variant
// asks it, the value.
bool NamesChange(const std::string& message, const Trial& trial) {
  // The value is required only for variants marked names_value. For others, the object and the
  // quoted slot are enough.
  return NamesObject(message, trial.object) && NamesSlot(message, trial.slot) &&
         (!trial.variant.names_value || NamesValue(message, trial.variant.value));
}

// The change as failure lines give it, e.g. "S1, PRESSURE and 0".
std::string ChangeText(const Trial& trial) {
  return trial.object + ", " + trial.slot +
         (trial.variant.names_value ? " and " + ValueText(trial.variant.value) : "");
}

// The messages of `item` in `run` that its base did not give.
std::vector<std::string> ItemNewMessages(const Outcome& base, const Outcome& run,
                                         const std::string& item) {
  // Narrows both outcomes to the one item, so messages that other items gave in the base do not
  // excuse it.
  Outcome one_base, one_run;
  if (const auto it = base.find(item); it != base.end()) one_base[item] = it->second;
  if (const auto it = run.find(item); it != run.end()) one_run[item] = it->second;
  return NewMessages(one_base, one_run);
}

// Appends with "; ". Empty parts are dropped, so a failure stays empty until something is added.
void Add(std::string& failure, const std::string& part) {
  if (!part.empty()) failure += (failure.empty() ? "" : "; ") + part;
}

// A pending entry matches on family as well as the row fields. The first match is used, and its
// address marks it seen.
const Pending* FindPending(const std::string& family, const std::string& document,
                           const std::string& unit_set, const SlotPlace& place,
                           const std::string& label) {
  for (const Pending& row : PendingVariants())
    if (family == row.family && document == row.document && unit_set == row.unit_set &&
        RowObject(place) == row.object && place.slot == row.slot && label == row.variant)
      return &row;
  return nullptr;
}

}  // namespace

// Judges one variant by its rule, then by its row if it has one. moved compares the run with the
// reference (the base, the document without the slot, or another value); moved_base compares it
// with the base. named says whether any message new against the base names the change.
Verdict Judge(const Trial& trial) {
  Verdict verdict;
  const Outcome& base = *trial.base;
  const Outcome& run = *trial.run;
  const Outcome& reference = *trial.reference;
  const std::vector<std::string>& ok = trial.ok_items;
  const Variant::Against against = trial.variant.against;
  const std::vector<std::string> moved = Moved(reference, run, tolerances::kSameNumberShare, &ok);
  const std::vector<std::string> moved_base = Moved(base, run, tolerances::kSameNumberShare, &ok);
  const std::vector<std::string> fresh = NewMessages(base, run);
  const bool named = std::any_of(fresh.begin(), fresh.end(), [&](const std::string& message) {
    return NamesChange(message, trial);
  });

  std::vector<std::string> lines = moved;
  lines.insert(lines.end(), trial.falls.begin(), trial.falls.end());
  lines.insert(lines.end(), trial.unanswered.begin(), trial.unanswered.end());
  lines.insert(lines.end(), trial.settle.begin(), trial.settle.end());
  // Nothing moved against either outcome: the variant was not read by any item that sizes.
  const bool unread = moved.empty() && moved_base.empty();
  // For a variant held against something other than the base, a read change must be said in a
  // message. A base variant that moves may be a design left unknown, which OnlyDesignsUnknown asks
  // to be said.
  if (!unread && !named && against != Variant::Against::kBase)
    lines.push_back("no new message names " + ChangeText(trial));
  verdict.outcome = Join(lines);

  bool holds = trial.settle.empty() && trial.falls.empty();
  // Against the base, the variant holds if nothing moved, or if it is said and only designs became
  // unknown. Otherwise it holds if it is unread, or if it matches the reference, is said and
  // leaves no absent sweep unanswered. Settle changes or design falls fail it either way.
  if (against == Variant::Against::kBase)
    holds = holds && (moved.empty() || (named && OnlyDesignsUnknown(reference, run, ok, trial.document)));
  else
    holds = holds && (unread || (moved.empty() && named && trial.unanswered.empty()));
  verdict.holds_plain = holds;

  const Exception* row = trial.row;
  // Without a row, the rule decides alone, and the failure is the outcome's lines.
  if (row == nullptr) {
    if (!holds) verdict.failure = verdict.outcome;
    return verdict;
  }
  // A row is the one outcome a variant the rule does not hold may have: a
  // variant that holds needs none.
  if (holds) {
    verdict.failure = "its row lets nothing through (the variant holds without it): remove it";
    return verdict;
  }
  std::string& failure = verdict.failure;
  switch (row->kind) {
    // The run must match the document sized with the row's value in the slot (standing) and must
    // name the change. A row value that is no value leaves standing null.
    case Kind::kDefault: {
      if (trial.standing == nullptr) {
        failure = std::string("its default row's value \"") + row->value + "\" is no value";
        break;
      }
      const std::vector<std::string> off =
          Moved(*trial.standing, run, tolerances::kSameNumberShare, &ok);
      if (!off.empty()) Add(failure, "not the default " + std::string(row->value) + ": " + Join(off));
      if (!named) Add(failure, "the default stands without a new message naming " + ChangeText(trial));
      Add(failure, Join(trial.settle));
      break;
    }
    case Kind::kFails: {
      // Each item that sized in the base fails naming the change, or holds
      // its figures as the rule asks: a fails row lets no figure move.
      bool any_failed = false;
      // Every base item must either fail with a message of its own naming the change, or size with
      // figures unmoved, or (against the base, said) only with designs left unknown. At least one
      // must fail, and failed items may write nothing new.
      for (const std::string& item : ok) {
        const auto it = run.find(item);
        if (it == run.end()) {
          Add(failure, item + " is not reported");
          continue;
        }
        if (!it->second.ok) {
          any_failed = true;
          const std::vector<std::string> own = ItemNewMessages(base, run, item);
          if (std::none_of(own.begin(), own.end(),
                           [&](const std::string& message) { return NamesChange(message, trial); }))
            Add(failure, item + " fails naming not " + ChangeText(trial) + ": " +
                             (it->second.errors.empty() ? "(no message)" : it->second.errors.front()));
          continue;
        }
        const std::vector<std::string> one = {item};
        const std::vector<std::string> off =
            Moved(reference, run, tolerances::kSameNumberShare, &one);
        const bool kept = off.empty() || (against == Variant::Against::kBase && named &&
                                          OnlyDesignsUnknown(reference, run, one, trial.document));
        if (!kept) Add(failure, item + " still sizes with moved figures: " + Join(off));
      }
      if (!any_failed) Add(failure, "no item fails: " + verdict.outcome);
      Add(failure, Join(trial.new_results));
      Add(failure, Join(trial.settle));
      Add(failure, Join(trial.unanswered));
      break;
    }
    // Compares the outcome text exactly with the row's value, so any change in the fault's lines,
    // better or worse, fails until the row is rewritten.
    case Kind::kFault:
      if (verdict.outcome != row->value)
        failure = "its fault row (" + std::string(row->page) + ") says \"" + row->value +
                  "\", today: " + verdict.outcome;
      break;
  }
  return verdict;
}

namespace {

// The document `base` with `place` set to a default row's value (JSON, or
// "slot NAME": the object's own slot), sized; false if the row's value is
// no value.
bool SizeStanding(const Base& base, const SlotPlace& place, const Exception& row, Outcome* out) {
  // The row's value is JSON, as "12.5" or "\"text\"", or "slot NAME", which copies the value of
  // the same object's slot NAME. JSON that does not parse is discarded instead of throwing, and a
  // null or discarded value makes this return false.
  nlohmann::json standing = base.document;
  nlohmann::json value;
  const std::string text = row.value;
  if (text.rfind("slot ", 0) == 0) {
    for (SlotPlace& other : NumberSlots(standing))
      if (other.section == place.section && other.database == place.database &&
          other.object == place.object && other.slot == text.substr(5))
        value = *other.node;
  } else {
    value = nlohmann::json::parse(text, nullptr, false);
  }
  if (value.is_null() || value.is_discarded()) return false;
  *SlotIn(standing, place) = value;
  *out = Size(standing);
  return true;
}

// Whether this test is the document's first (its only, or its first class).
bool FirstTest(const std::string& document, const std::string& item_class, const Base& base) {
  // An empty class means the document is swept by one test, which is then its first. Otherwise the
  // first is the alphabetically first sizing class, or, when none sizes, the first class read from
  // the file.
  if (item_class.empty()) return true;
  if (!base.sizing_classes.empty()) return item_class == *base.sizing_classes.begin();
  const std::vector<std::string> classes = ItemClasses(document);
  return classes.empty() || item_class == classes.front();
}

}  // namespace

std::vector<std::string> RunSweep(const Family& family, const std::string& document,
                                  const std::string& unit_set, const std::string& item_class) {
  std::vector<std::string> failures;
  // The base is shared by every test of this document and unit set. Only the first call loads and
  // sizes it.
  Base& base = BaseOf(document, unit_set);
  const std::string at = document + " [" + unit_set + "]";
  // A document left out (each with why) is checked again: once it sizes an
  // item it is swept.
  if (!base.left_out.empty()) {
    // A left-out document that now sizes items is a failure, reported once, by its first test.
    // Otherwise its reason is printed.
    if (!base.ok_items.empty() && FirstTest(document, item_class, base))
      failures.push_back(at + ": left out (" + base.left_out + "), yet " + Join(base.ok_items) +
                         " size: sweep it");
    else
      std::printf("left out: %s: %s\n", at.c_str(), base.left_out.c_str());
    return failures;
  }
  if (!base.broken.empty()) {
    if (FirstTest(document, item_class, base)) failures.push_back(at + ": the document " + base.broken);
    return failures;
  }
  // Base items that fail are printed, not failed, since no variant of them can be judged. With a
  // class given, only that class's items are printed.
  for (const auto& [item, outcome] : base.outcome)
    if (!outcome.ok && (item_class.empty() || base.item_class[item] == item_class))
      std::printf("not swept: %s %s fails in the base: %s\n", at.c_str(), item.c_str(),
                  outcome.errors.empty() ? "(no message)" : outcome.errors.front().c_str());
  if (base.ok_items.empty()) {
    failures.push_back(at + ": no item of the base document sizes");
    return failures;
  }
  const bool wanted_rows = RowsWanted();
  // Rows and pending entries met by some variant. Those never met are judged as unused after the
  // walk.
  std::set<const Exception*> used;
  std::set<const Pending*> pending_seen;
  // The document sized without each slot, cached, so every variant held against the slot's absence
  // costs one sizing.
  std::map<std::string, Outcome> without_of;  // by object|slot

  nlohmann::json walked = base.document;
  for (const SlotPlace& place : NumberSlots(walked)) {
    const std::vector<Variant> variants = family.variants(place);
    if (variants.empty()) continue;
    const std::string owner = SweptBy(family, document, unit_set, place, base);
    // Each slot is swept by one test: the class the plan gives it in the document that owns its
    // key. A test with an empty class takes every owner.
    if (owner.empty() || (!item_class.empty() && owner != item_class)) continue;
    const std::string where = at + " " + place.section + " " +
                              (place.database.empty() ? "" : place.database + "/") +
                              place.object + " \"" + place.slot + "\"";
    for (const Variant& variant : variants) {
      const std::string& label = variant.label;
      // The variant, sized twice.
      nlohmann::json copy = base.document;
      // A null value stands for removing the slot. Any other value replaces it in a fresh copy of
      // the base.
      if (variant.value.is_null())
        RemoveSlot(copy, place);
      else
        *SlotIn(copy, place) = variant.value;
      nlohmann::json saved1, saved2;
      std::string refused;
      // Run 1 sizes the variant and keeps its saved document. Run 2 sizes that saved document, and
      // the two saved documents must agree apart from message lists.
      const Outcome run1 = Size(copy, &refused, &saved1);
      // A document the load refuses whole, naming the slot's path, sizes
      // nothing and writes nothing: the user is told where, and no figure of
      // it can be wrong. Refused without naming the slot is a failure.
      std::string failure;
      Trial trial;
      trial.document = &base.document;
      trial.family = family.name;
      trial.object = place.object;
      trial.slot = place.slot;
      trial.variant = variant;
      trial.row = FindRow(family.table, document, unit_set, place, label);
      trial.base = &base.outcome;
      trial.run = &run1;
      trial.ok_items = base.ok_items;
      Verdict verdict;
      // What the trial points at lives as long as the variant's judging.
      Outcome valued;
      Outcome standing;
      // Refused whole with no item reported. It holds if the refusal's text holds the slot's name.
      // A row for it is then unused.
      if (run1.empty() && !refused.empty()) {
        if (!Holds(refused, place.slot))
          failure = "refused at load without naming the slot: " + refused;
        verdict.holds_plain = failure.empty();
        if (trial.row != nullptr && failure.empty())
          failure = "its row lets nothing through (the document is refused naming the slot): "
                    "remove it";
      } else if (saved1.is_null()) {
        // Sized, but its saved document cannot be read. This fails without judging the figures.
        failure = "run 1 saved no document that can be read" +
                  (refused.empty() ? std::string() : ": " + refused);
      } else {
        std::string unread;
        // Run 2 sizes run 1's saved document. Any difference between the two saves, or an
        // unreadable second save, goes into settle and fails the variant.
        Size(saved1, &unread, &saved2);
        if (saved2.is_null())
          trial.settle.push_back("run 2 saved no document that can be read" +
                                 (unread.empty() ? std::string() : ": " + unread));
        else
          RunChanges(WithoutMessages(saved1), WithoutMessages(saved2), "", trial.settle);
        // What it is held against. The same object and slot may sit in two
        // places (an item's record and its "SIZE" copy): each is held
        // against its own document without it.
        const std::string place_key =
            place.section + "|" + place.database + "|" + place.object + "|" + place.slot;
        // The reference is the base, the base without the slot (cached per slot), or the base with
        // the variant's reference value sized fresh. `valued` outlives Judge, because the trial
        // points at it.
        const Outcome* reference = &base.outcome;
        if (variant.against == Variant::Against::kWithout) {
          auto it = without_of.find(place_key);
          if (it == without_of.end()) {
            nlohmann::json without = base.document;
            RemoveSlot(without, place);
            it = without_of.emplace(place_key, Size(without)).first;
          }
          reference = &it->second;
        } else if (variant.against == Variant::Against::kValue) {
          nlohmann::json other = base.document;
          *SlotIn(other, place) = variant.reference_value;
          valued = Size(other);
          reference = &valued;
        }
        trial.reference = reference;
        // Design falls are only looked for when a state slot is removed or made impossible. A
        // removed or impossible state may leave a design unknown, but never lower.
        if (IsStateSlot(place) && (family.name == "absent" || family.name == "impossible"))
          trial.falls = DesignFalls(base.outcome, run1, base.ok_items, base.document);
        // An impossible state answers to absent: the document without it
        // holds the absent rule, by its figures or by its row.
        if (family.name == "impossible" && variant.against == Variant::Against::kWithout &&
            !IsDesignValueSlot(place)) {
          // The reference here is the document without the slot. It is judged as the absent
          // family's "removed" variant, with that family's row and standing, so an impossible
          // value answers to the absent rule too.
          Trial absent;
          absent.document = &base.document;
          absent.family = "absent";
          absent.object = place.object;
          absent.slot = place.slot;
          absent.variant = Variant{"removed", nullptr, Variant::Against::kBase, nullptr, false};
          absent.row = FindRow(&AbsentTable(), document, unit_set, place, "removed");
          absent.base = &base.outcome;
          absent.run = reference;
          absent.reference = &base.outcome;
          absent.ok_items = base.ok_items;
          if (IsStateSlot(place)) absent.falls = DesignFalls(base.outcome, *reference, base.ok_items, base.document);
          Outcome absent_standing;
          if (absent.row != nullptr && absent.row->kind == Kind::kDefault &&
              SizeStanding(base, place, *absent.row, &absent_standing))
            absent.standing = &absent_standing;
          // The items the document without the slot fails write nothing
          // new: the absent sweep holds that of its own variant.
          const Verdict answer = Judge(absent);
          if (!answer.failure.empty()) trial.unanswered.push_back("without it: " + answer.failure);
          // One default stands for both: an impossible value's default row
          // is the absent one's.
          if (trial.row != nullptr && trial.row->kind == Kind::kDefault &&
              (absent.row == nullptr || absent.row->kind != Kind::kDefault ||
               std::string(absent.row->value) != trial.row->value))
            trial.unanswered.push_back(
                "its default row is not the absent sweep's default row of the slot");
        }
        // Results that failed items write beyond what the variant's record held. These fail a
        // fails row.
        trial.new_results = NewResultsOfFailed(copy, run1, base.ok_items);
        if (trial.row != nullptr && trial.row->kind == Kind::kDefault &&
            SizeStanding(base, place, *trial.row, &standing))
          trial.standing = &standing;
        // Judged with everything gathered. `standing` and `valued` stay alive until the end of
        // this variant.
        verdict = Judge(trial);
        failure = verdict.failure;
      }
      // A row met here is used. One that lets its variant through is printed with the outcome it
      // let through.
      if (trial.row != nullptr) {
        used.insert(trial.row);
        if (failure.empty())
          std::printf("let through: %s %s (%s %s): %s\n", where.c_str(), label.c_str(),
                      KindName(trial.row->kind), trial.row->page, verdict.outcome.c_str());
      }
      // What a person may write: the row that holds, printed for the rows'
      // tool; for a variant that fails, a fails row only where one would
      // hold (the tool never writes it: a person judges it).
      std::string needed;
      // A failing variant with no fails row is judged again under a blank fails row. If that would
      // hold, the row text is offered in the failure and printed as NEW.
      if (!failure.empty() && trial.reference != nullptr && !verdict.holds_plain &&
          (trial.row == nullptr || trial.row->kind != Kind::kFails)) {
        const Exception fails{document.c_str(), unit_set.c_str(), "", "", "", Kind::kFails, "", ""};
        Trial as_fails = trial;
        as_fails.row = &fails;
        if (Judge(as_fails).failure.empty())
          needed = RowText(document, unit_set, place, label, Kind::kFails, "", "");
      }
      // A pending variant never fails while it fails. Once it holds, it fails so that its entry is
      // removed. Its row is not judged further.
      if (const Pending* pending = FindPending(family.name, document, unit_set, place, label)) {
        pending_seen.insert(pending);
        if (failure.empty()) {
          failures.push_back(where + " " + label + ": holds, yet it is pending (" + pending->why +
                             "): remove it from the pending list");
        } else {
          std::printf("pending: %s %s (%s): %s\n", where.c_str(), label.c_str(), pending->why,
                      failure.c_str());
        }
        continue;
      }
      // A row that lets nothing through is printed for the rows' tool,
      // which takes it away.
      if (!failure.empty() && trial.row != nullptr && verdict.holds_plain)
        std::printf("UNUSED %s %s\n", family.name.c_str(), RowLine(*trial.row).c_str());
      // A failing variant's line names the document, section, object, slot and label, plus any
      // fails row that would hold.
      if (!failure.empty()) {
        failures.push_back(where + " " + label + ": " + failure +
                           (needed.empty() ? "" : "\n  a fails row would hold: " + needed));
        if (!needed.empty()) std::printf("NEW %s %s\n", family.name.c_str(), needed.c_str());
      } else if (wanted_rows && trial.row != nullptr) {
        std::printf("ROW %s %s\n", family.name.c_str(),
                    RowText(document, unit_set, place, label, trial.row->kind, trial.row->page,
                            trial.row->value)
                        .c_str());
      }
    }
  }
  // Marks the end of one document's sweep for the rows' tool, printed only when rows are wanted.
  if (wanted_rows)
    std::printf("SWEPT %s %s %s\n", family.name.c_str(), document.c_str(), unit_set.c_str());
  // A row no variant needs lets nothing through: judged in the test that
  // sweeps its variant, or (swept by another document, or by none) in the
  // document's first test. So is a pending variant.
  const bool first_test = FirstTest(document, item_class, base);
  // Finds which class sweeps the named object's variant here. An empty result means another
  // document owns its key, or this document has no such slot or label.
  const auto owner_of = [&](const std::string& object, const std::string& slot,
                            const std::string& label) {
    std::string owner;
    for (const SlotPlace& place : NumberSlots(walked)) {
      if (RowObject(place) != object || place.slot != slot) continue;
      for (const Variant& variant : family.variants(place))
        if (variant.label == label) owner = SweptBy(family, document, unit_set, place, base);
    }
    return owner;
  };
  // Reports a row or pending entry that no variant met, but only in the test that sweeps its
  // variant. Where none does, the document's first test reports it, so the report appears once.
  const auto unused = [&](const std::string& object, const std::string& slot,
                          const std::string& label, const char* what) {
    const std::string owner = owner_of(object, slot, label);
    const bool judged_here = owner.empty() ? first_test : (item_class.empty() || owner == item_class);
    if (!judged_here) return false;
    failures.push_back(at + " " + object + " \"" + slot + "\" " + label + ": " + what +
                       (owner.empty() ? " names a variant this document does not sweep "
                                        "(another document has its key first, or no such slot)"
                                      : " lets nothing through (the variant holds)") +
                       ": remove it");
    return true;
  };
  // Rows of this document and unit set that no variant used. Each is failed where it is judged and
  // printed as UNUSED for the rows' tool.
  if (family.table != nullptr)
    for (const Exception& row : *family.table)
      if (document == row.document && unit_set == row.unit_set && !used.count(&row) &&
          unused(row.object, row.slot, row.variant, "its row"))
        std::printf("UNUSED %s %s\n", family.name.c_str(), RowLine(row).c_str());
  // Pending entries of this family that no variant met are failed the same way, so stale entries
  // do not linger.
  for (const Pending& pending : PendingVariants())
    if (family.name == pending.family && document == pending.document &&
        unit_set == pending.unit_set && !pending_seen.count(&pending))
      unused(pending.object, pending.slot, pending.variant, "its pending entry");
  return failures;
}

// The pointers reach into the process-wide base map, so they stay valid after the call. A left-out
// or broken base gives only its reason.
BaseView ViewBase(const std::string& name, const std::string& unit_set) {
  const Base& base = BaseOf(name, unit_set);
  BaseView view;
  view.why_left_out = !base.left_out.empty() ? base.left_out : base.broken;
  if (!view.why_left_out.empty()) return view;
  view.document = &base.document;
  view.outcome = &base.outcome;
  view.ok_items = &base.ok_items;
  view.item_class = &base.item_class;
  return view;
}

// The class that sweeps `place` of this document, or "" for a left-out or broken base, or a key
// another document owns.
std::string PlannedClass(const Family& family, const std::string& name,
                         const std::string& unit_set, const SlotPlace& place) {
  const Base& base = BaseOf(name, unit_set);
  if (!base.left_out.empty() || !base.broken.empty()) return "";
  return SweptBy(family, name, unit_set, place, base);
}

}  // namespace rule_sweeps
