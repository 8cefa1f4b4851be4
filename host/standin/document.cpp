// The project document: reading a JSON text into a store, every field checked
// and faults named by their JSON path (document_writer.cpp writes it back).
#include "host/standin/document.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/kvapi.h"
#include "host/standin/distinct_names.h"
#include "host/standin/document_direct.h"
#include "host/standin/document_format.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

namespace standin {

namespace {

using namespace document_format;
using Json = nlohmann::ordered_json;

constexpr KV_SIMULATOR_TYPE kSimulatorCodes[] = {KV_SIM_NONE,  KV_SIM_VIREO,  KV_SIM_CHEMCAD,
                                                 KV_SIM_ZEMOR, KV_SIM_SIMSCI, KV_SIM_WINGEMS};

// Messages ---------------------------------------------------------------------

constexpr const char* kMsgMalformed = "malformed JSON: ";
constexpr const char* kMsgDuplicateKey = "duplicate key";
constexpr const char* kMsgExpectedObject = "expected an object";
constexpr const char* kMsgExpectedText = "expected a text";
constexpr const char* kMsgExpectedNumber = "expected a number";
constexpr const char* kMsgExpectedBool = "expected true or false";
constexpr const char* kMsgExpectedWhole = "expected a whole number";
constexpr const char* kMsgExpectedArray = "expected a list";
constexpr const char* kMsgExpectedSlotValue =
    "expected a text, a number, {\"value\": n, \"units\": \"U\"} or a list of texts";
constexpr const char* kMsgExpectedCriterion =
    "expected a text, a number or {\"value\": n, \"units\": \"U\"}";
constexpr const char* kMsgExpectedMargin = "expected a number or {\"value\": n, \"units\": \"U\"}";
constexpr const char* kMsgExpectedParent =
    "expected an object name or {\"database\": \"D\", \"object\": \"O\"}";
constexpr const char* kMsgUnknownKey = "unknown key";
constexpr const char* kMsgMissingKey = "missing key \"";
constexpr const char* kMsgUnknownUnits = "unknown units \"";
constexpr const char* kMsgDidYouMean = "; did you mean ";
constexpr const char* kMsgUnknownStreamClass = "unknown stream class \"";
constexpr const char* kMsgNotPressureUnits = "units of a pressure expected, not \"";
constexpr const char* kMsgNotTemperatureUnits = "units of a temperature expected, not \"";
constexpr const char* kMsgBlockClass = "block class must be 405 or 505";
constexpr const char* kMsgConnectionClass = "stream class must be 3005, 3105, 3205 or 3305";
constexpr const char* kMsgUnitSet = "unit set must be \"english\" or \"metric\"";
constexpr const char* kMsgSimulator = "simulator must be 0, 1, 3, 4, 5 or 7";
constexpr const char* kMsgUserInstance =
    "user instance must be a whole number from 0 to 4294967295";
constexpr const char* kMsgProjectFolder =
    "the project folder must be a folder inside the document's own folder (relative, not leaving it)";
constexpr const char* kMsgEnd = "end must be \"source\" or \"sink\"";
constexpr const char* kMsgNoStream = "no stream \"";
constexpr const char* kMsgNoParent = "no parent object \"";
constexpr const char* kMsgDuplicateName = "duplicate name (names match ignoring case): \"";
constexpr const char* kMsgReservedName = "names beginning with \"#\" are reserved";
constexpr const char* kMsgEmptyName = "empty name";
constexpr const char* kMsgTooDeep = "nested deeper than ";
constexpr const char* kMsgTooDeepTail = " objects and lists";
constexpr const char* kMsgNulCharacter = "a NUL character is not allowed in a name or text";
constexpr const char* kMsgNoCurves = "a chart needs at least one curve";
constexpr const char* kMsgFewPoints = "a curve needs at least two points";
constexpr const char* kMsgExpectedPoint = "expected a point [x, y] of two numbers";
constexpr const char* kMsgXNotIncreasing = "x must increase from point to point";
constexpr const char* kMsgValueNotIncreasing = "curve values must increase from curve to curve";

// Faults -----------------------------------------------------------------------

struct DocumentFault : std::runtime_error {
  DocumentFault(const std::string& path, const std::string& message)
      : std::runtime_error(message), where(path.empty() ? "/" : path) {}
  std::string where;
};

[[noreturn]] void Fail(const std::string& path, const std::string& message) {
  throw DocumentFault(path, message);
}

// JSON pointer of a member: '~' and '/' escaped.
std::string Child(const std::string& path, const std::string& key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~') {
      escaped += "~0";
    } else if (c == '/') {
      escaped += "~1";
    } else if (c == '\0') {
      escaped += "\\u0000";  // shown as the document writes it
    } else {
      escaped += c;
    }
  }
  return path + "/" + escaped;
}

std::string Child(const std::string& path, std::size_t index) {
  return path + "/" + std::to_string(index);
}

// Checks of JSON types ------------------------------------------------------------

// The parser reads a whole number past 64 bits as a double. Its text goes
// into the tree as a binary value of this subtype, which a JSON text never
// holds, beside that double, so that a slot keeps the number digit for
// digit; everywhere else it is the number it always was.
constexpr std::uint8_t kWholeDigitsSubtype = 0x57;

Json WholeDigitsJson(double number, const std::string& digits) {
  Json::binary_t::container_type bytes(sizeof number + digits.size());
  std::memcpy(bytes.data(), &number, sizeof number);
  std::memcpy(bytes.data() + sizeof number, digits.data(), digits.size());
  return Json::binary(std::move(bytes), kWholeDigitsSubtype);
}

bool IsWholeDigits(const Json& json) {
  return json.is_binary() && json.get_binary().has_subtype() &&
         json.get_binary().subtype() == kWholeDigitsSubtype;
}

bool IsNumber(const Json& json) { return json.is_number() || IsWholeDigits(json); }

double NumberOf(const Json& json) {
  if (!IsWholeDigits(json)) return json.get<double>();
  double number = 0.0;
  std::memcpy(&number, json.get_binary().data(), sizeof number);
  return number;
}

const Json& ExpectObject(const Json& json, const std::string& path) {
  if (!json.is_object()) Fail(path, kMsgExpectedObject);
  return json;
}

std::string ExpectText(const Json& json, const std::string& path) {
  if (!json.is_string()) Fail(path, kMsgExpectedText);
  return json.get<std::string>();
}

double ExpectNumber(const Json& json, const std::string& path) {
  if (!IsNumber(json)) Fail(path, kMsgExpectedNumber);
  return NumberOf(json);
}

bool ExpectBool(const Json& json, const std::string& path) {
  if (!json.is_boolean()) Fail(path, kMsgExpectedBool);
  return json.get<bool>();
}

std::int64_t ExpectWhole(const Json& json, const std::string& path) {
  if (json.is_number_unsigned()) {
    if (json.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
      Fail(path, kMsgExpectedWhole);
    return static_cast<std::int64_t>(json.get<std::uint64_t>());
  }
  if (!json.is_number_integer()) Fail(path, kMsgExpectedWhole);
  return json.get<std::int64_t>();
}

// Refuses keys that are not in `allowed`.
void ExpectKeys(const Json& json, const std::string& path,
                std::initializer_list<const char*> allowed) {
  for (const auto& [key, value] : json.items()) {
    bool known = false;
    for (const char* name : allowed) known = known || key == name;
    if (!known) Fail(Child(path, key), kMsgUnknownKey);
  }
}

const Json& Required(const Json& json, const std::string& path, const char* key) {
  auto it = json.find(key);
  if (it == json.end()) Fail(path, std::string(kMsgMissingKey) + key + "\"");
  return *it;
}

std::string KnownUnits(const Json& json, const std::string& path) {
  std::string units = ExpectText(json, path);
  if (FindUnits(units) == nullptr) {
    const std::string meant = SuggestUnits(units);
    Fail(path, kMsgUnknownUnits + units + "\"" + (meant.empty() ? "" : kMsgDidYouMean + meant + "?"));
  }
  return units;
}

// Names of one map that must stay apart when case is ignored.
class NameSet {
 public:
  void Add(const std::string& name, const std::string& path) {
    if (name.empty()) Fail(path, kMsgEmptyName);
    if (!names_.Add(name)) Fail(path, kMsgDuplicateName + name + "\"");
  }

 private:
  DistinctNames names_;
};

// Objects built member by member -------------------------------------------------

// ordered_json finds a key in an object by searching every earlier one, so a
// large object filled key by key costs time growing with the square of its
// size. Members are therefore gathered in a list of their own (whose keys,
// unlike the object's constant ones, move cheaply when the list grows) and
// moved into the object at once.
using MemberList = std::vector<std::pair<std::string, Json>>;

// The object of `members`, which are moved out. The object gets its exact
// size first: growing it would copy each member's whole subtree.
Json ObjectOf(MemberList& members) {
  Json object = Json::object();
  Json::object_t& map = object.get_ref<Json::object_t&>();
  map.reserve(members.size());
  for (auto& [name, value] : members) map.emplace_back(std::move(name), std::move(value));
  return object;
}

// Reading the text ------------------------------------------------------------------

// Builds the document tree from the parser's events in one pass, refusing
// exact duplicate keys (which the parser would keep one of without a word)
// with their JSON path.
class TreeBuilder : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Put(Json(nullptr)); }
  bool boolean(bool value) override { return Put(Json(value)); }
  bool number_integer(number_integer_t value) override { return Put(Json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
  bool number_float(number_float_t value, const string_t& text) override {
    if (WholeBeyondDouble(text)) return Put(WholeDigitsJson(value, text));
    return Put(Json(value));
  }
  // The parser clears its text buffer before every token, so it may be moved.
  bool string(string_t& value) override {
    if (HasNul(value)) return Refuse(frames_.size());
    return Put(Json(std::move(value)));
  }
  bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override;
  bool end_array() override;
  bool key(string_t& name) override;
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    std::string what = error.what();
    std::size_t end_of_id = what.find("] ");
    fault_ = kMsgMalformed + (end_of_id == std::string::npos ? what : what.substr(end_of_id + 2));
    fault_path_.clear();
    return false;
  }

  const std::string& Fault() const { return fault_; }
  const std::string& FaultPath() const { return fault_path_; }
  const Json& Root() const { return root_; }

 protected:
  // Hooks of a reader that takes parts of the document as they are read.
  // A member's key was read (not a duplicate) into frames_.back().key.
  virtual void KeyRead() {}
  // A member's value is complete: true when the reader took it, so that the
  // tree keeps only its key.
  virtual bool Consume(Json& /*value*/) { return false; }
  // True when the members of an object opened as frame `index` are all
  // taken as they are read: the object then stands empty in the tree.
  virtual bool Streamed(std::size_t /*index*/) const { return false; }

  // Up to this many members, a new key is compared with each earlier one;
  // past it, a hash set of the keys takes over.
  static constexpr std::size_t kKeyScanLimit = 16;

  // An object or list being read.
  struct Frame {
    explicit Frame(bool object) : is_object(object) {}
    bool is_object;
    bool streamed = false;
    MemberList members;                    // an object's
    std::string key;                       // of the member being read
    std::unordered_set<std::string> keys;  // past kKeyScanLimit members
    Json::array_t elements;                // a list's
  };

  // A name or text holding a NUL would end early in every fixed-size buffer
  // of the host and read as another, shorter one.
  static bool HasNul(const std::string& text) { return text.find('\0') != std::string::npos; }
  bool Refuse(std::size_t depth) {
    fault_path_ = Path(depth);
    fault_ = kMsgNulCharacter;
    return false;
  }
  bool Open(bool is_object) {
    if (frames_.size() >= kMaxNestingDepth) {
      fault_path_ = Path(frames_.size());
      fault_ = kMsgTooDeep + std::to_string(kMaxNestingDepth) + kMsgTooDeepTail;
      return false;
    }
    const bool streamed = is_object && Streamed(frames_.size());
    frames_.emplace_back(is_object);
    frames_.back().streamed = streamed;
    return true;
  }
  bool Put(Json value);
  bool SeenKey(Frame& frame, const std::string& name);
  // Path of the value being read in the first `depth` frames.
  std::string Path(std::size_t depth) const;

  std::vector<Frame> frames_;
  Json root_;
  std::string fault_;
  std::string fault_path_;
};

bool TreeBuilder::Put(Json value) {
  if (frames_.empty()) {
    root_ = std::move(value);
    return true;
  }
  Frame& frame = frames_.back();
  if (frame.is_object) {
    // A member taken leaves its key, for the duplicate check.
    if (Consume(value)) value = nullptr;
    frames_.back().members.emplace_back(std::move(frames_.back().key), std::move(value));
  } else {
    frame.elements.push_back(std::move(value));
  }
  return true;
}

bool TreeBuilder::SeenKey(Frame& frame, const std::string& name) {
  if (frame.members.size() < kKeyScanLimit) {
    for (const auto& member : frame.members) {
      if (member.first == name) return true;
    }
    return false;
  }
  if (frame.keys.empty()) {
    for (const auto& member : frame.members) frame.keys.insert(member.first);
  }
  return !frame.keys.insert(name).second;
}

bool TreeBuilder::key(string_t& name) {
  Frame& frame = frames_.back();
  frame.key = std::move(name);
  if (HasNul(frame.key)) return Refuse(frames_.size());
  if (SeenKey(frame, frame.key)) {
    fault_path_ = Path(frames_.size());
    fault_ = kMsgDuplicateKey;
    return false;
  }
  KeyRead();
  return true;
}

bool TreeBuilder::end_object() {
  Json object = frames_.back().streamed ? Json::object() : ObjectOf(frames_.back().members);
  frames_.pop_back();
  return Put(std::move(object));
}

bool TreeBuilder::end_array() {
  Json list = Json::array();
  list.get_ref<Json::array_t&>() = std::move(frames_.back().elements);
  frames_.pop_back();
  return Put(std::move(list));
}

std::string TreeBuilder::Path(std::size_t depth) const {
  std::string path;
  for (std::size_t i = 0; i < depth; ++i) {
    const Frame& frame = frames_[i];
    path = frame.is_object ? Child(path, frame.key) : Child(path, frame.elements.size());
  }
  return path;
}

// Values -------------------------------------------------------------------------------

// A JSON number as a value read in place: a whole number keeps its exact
// digits beside its double. Valid while `json` and `units` are.
ValueView NumberView(const Json& json, std::string_view units = {}) {
  ValueView view = ValueView::OfNumber(NumberOf(json), units);
  if (IsWholeDigits(json)) {
    const auto& bytes = json.get_binary();
    view.whole_digits = std::string_view(reinterpret_cast<const char*>(bytes.data()) + sizeof(double),
                                         bytes.size() - sizeof(double));
  } else if (json.is_number_unsigned()) {
    view.exact_whole = Value::Whole{json.get<std::uint64_t>(), false};
  } else if (json.is_number_integer()) {
    view.exact_whole = Value::WholeNumber(json.get<std::int64_t>()).exact_whole;
  }
  return view;
}

// {"value": n, "units": "U"} with known units.
Value NumberWithUnits(const Json& json, const std::string& path) {
  ExpectKeys(json, path, {kFieldValue, kFieldUnits});
  const Json& number = Required(json, path, kFieldValue);
  ExpectNumber(number, Child(path, kFieldValue));
  std::string units = KnownUnits(Required(json, path, kFieldUnits), Child(path, kFieldUnits));
  return NumberView(number, units).ToValue();
}

Value SlotValue(const Json& json, const std::string& path) {
  if (json.is_string()) return Value::Text(json.get<std::string>());
  if (IsNumber(json)) return NumberView(json).ToValue();
  if (json.is_object()) return NumberWithUnits(json, path);
  if (json.is_array()) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < json.size(); ++i) {
      if (!json[i].is_string()) Fail(Child(path, i), kMsgExpectedText);
      items.push_back(json[i].get<std::string>());
    }
    return Value::List(std::move(items));
  }
  Fail(path, kMsgExpectedSlotValue);
}

// A slot value {"value": n, "units": "U"} with known units, read in place
// without a JSON path; none for anything else, whose fault SlotValue then
// names with its path.
std::optional<ValueView> PlainNumberWithUnits(const Json& json) {
  if (!json.is_object() || json.size() != 2) return std::nullopt;
  const auto number = json.find(kFieldValue);
  const auto units = json.find(kFieldUnits);
  if (number == json.end() || units == json.end() || !IsNumber(*number) || !units->is_string())
    return std::nullopt;
  const std::string& text = units->get_ref<const std::string&>();
  if (FindUnits(text) == nullptr) return std::nullopt;
  return NumberView(*number, text);
}

// The slots are most of a document: a slot's JSON path is built only when
// it is needed for a fault, and the object itself tells a repeated name.
void LoadSlots(const Json& json, const std::string& path, Object& object) {
  ExpectObject(json, path);
  object.ReserveSlots(json.size());
  for (const auto& [name, value] : json.items()) {
    if (name.empty()) Fail(Child(path, name), kMsgEmptyName);
    bool added = false;
    if (value.is_string()) {
      added = object.AddSlot(name, ValueView::OfText(value.get_ref<const std::string&>()));
    } else if (IsNumber(value)) {
      added = object.AddSlot(name, NumberView(value));
    } else if (const std::optional<ValueView> number = PlainNumberWithUnits(value)) {
      added = object.AddSlot(name, *number);
    } else if (object.FindSlot(name).has_value()) {
      added = false;
    } else {
      added = object.AddSlot(name, SlotValue(value, Child(path, name)).View());
    }
    if (!added) Fail(Child(path, name), kMsgDuplicateName + name + "\"");
  }
}

// Objects ------------------------------------------------------------------------------

// An object's parent, checked once every object is loaded.
struct PendingParent {
  std::string database;  // the object's own database
  std::string object;
  std::string path;
  std::size_t section = 0;  // in the order sections are read
};

class Loader {
 public:
  explicit Loader(Store& store) : store_(store) {}

  using SectionLoader = void (Loader::*)(const Json&, const std::string&);
  // The large sections (databases, streams, blocks, items) are read object by
  // object while the parser reads them: they have no reader of the tree.
  struct Section {
    const char* name;
    SectionLoader load;
  };
  // Every top-level key with its reader, in the order sections are read (so
  // that connections find the streams wherever the document puts them).
  static const Section kSectionReaders[];
  static const std::size_t kSectionCount;
  // The position of a section in kSectionReaders, kSectionCount for none.
  static std::size_t SectionOf(std::string_view name);

  // The steps of the large sections, in the order the parser meets them.
  // The section being read, for the parents found in it.
  void BeginSection(std::size_t section) { section_ = section; }
  // A project or installation database of the section; `names` holds the
  // names of the databases before it.
  Database& BeginDatabase(NameSet& names, const std::string& name, const std::string& path,
                          bool system);
  // The stream class named `class_text`.
  Database& BeginStreamClass(const std::string& class_text, const std::string& path);
  void LoadDatabaseObject(Database& database, const std::string& name, const Json& fields,
                          const std::string& path) {
    LoadObject(database, name, fields, path, {kFieldParent, kFieldSlots});
  }
  void LoadStream(Database& database, const std::string& name, const Json& fields,
                  const std::string& path);
  void LoadBlock(const std::string& name, const Json& fields, const std::string& path);
  void LoadItem(const std::string& name, const Json& fields, const std::string& path);
  // The sections read as a tree, then the parents of every object.
  void LoadSection(std::size_t section, const Json& json) {
    (this->*kSectionReaders[section].load)(json, Child("", kSectionReaders[section].name));
  }
  void CheckParents();

 private:

  void LoadProject(const Json& json, const std::string& path);
  void LoadSimulation(const Json& json, const std::string& path);
  void LoadRegistry(const Json& json, const std::string& path) {
    LoadNamedTexts(json, path, store_.registry);
  }
  void LoadDisplayNames(const Json& json, const std::string& path) {
    LoadNamedTexts(json, path, store_.display_names);
  }
  void LoadNamedTexts(const Json& json, const std::string& path, NamedTexts& out);
  void LoadBlockData(const Json& json, const std::string& path);
  void LoadCurves(const Json& json, const std::string& path);
  void LoadItems(const Json& json, const std::string& path);
  void LoadConnections(const Json& json, const std::string& path);
  void LoadCriteria(const Json& json, const std::string& path);
  void LoadRules(const Json& json, const std::string& path);
  void LoadHost(const Json& json, const std::string& path);
  // The parts every object has: "parent" and "slots"; `extra` names the
  // further keys its section allows.
  Object& LoadObject(Database& database, const std::string& name, const Json& json,
                     const std::string& path, std::initializer_list<const char*> keys);

  Store& store_;
  std::vector<PendingParent> parents_;
  std::size_t section_ = 0;
};

Object& Loader::LoadObject(Database& database, const std::string& name, const Json& json,
                           const std::string& path, std::initializer_list<const char*> keys) {
  ExpectObject(json, path);
  ExpectKeys(json, path, keys);
  Object& object = database.Add(name);
  if (auto it = json.find(kFieldParent); it != json.end()) {
    std::string parent_path = Child(path, kFieldParent);
    if (it->is_string()) {
      object.parent = ParentRef{{}, it->get<std::string>()};
    } else if (it->is_object()) {
      ExpectKeys(*it, parent_path, {kFieldDatabase, kFieldObject});
      std::string db = ExpectText(Required(*it, parent_path, kFieldDatabase),
                                  Child(parent_path, kFieldDatabase));
      std::string target =
          ExpectText(Required(*it, parent_path, kFieldObject), Child(parent_path, kFieldObject));
      object.parent = ParentRef{db, target};
    } else {
      Fail(parent_path, kMsgExpectedParent);
    }
    parents_.push_back(PendingParent{database.Name(), name, parent_path, section_});
  }
  if (auto it = json.find(kFieldSlots); it != json.end())
    LoadSlots(*it, Child(path, kFieldSlots), object);
  return object;
}

void Loader::CheckParents() {
  // In the order the sections are read, whatever order the document has.
  std::stable_sort(parents_.begin(), parents_.end(),
                   [](const PendingParent& a, const PendingParent& b) { return a.section < b.section; });
  for (const PendingParent& pending : parents_) {
    const Object* object = store_.FindObject(pending.database, pending.object);
    const ParentRef& parent = *object->parent;
    std::string database = parent.database.empty() ? pending.database : parent.database;
    if (store_.FindObject(database, parent.object) == nullptr)
      Fail(pending.path, kMsgNoParent + parent.object + "\"");
  }
}

// Sections -------------------------------------------------------------------------------

void Loader::LoadProject(const Json& json, const std::string& path) {
  ExpectObject(json, path);
  ExpectKeys(json, path, {kFieldValid, kFieldUnitSet, kFieldUserInstance, kFieldFolder});
  ProjectSettings& project = store_.project;
  if (auto it = json.find(kFieldValid); it != json.end())
    project.valid = ExpectBool(*it, Child(path, kFieldValid));
  if (auto it = json.find(kFieldUnitSet); it != json.end()) {
    std::string text = ExpectText(*it, Child(path, kFieldUnitSet));
    if (text == kUnitSetEnglish) {
      project.unit_set = UnitSet::kEnglish;
    } else if (text == kUnitSetMetric) {
      project.unit_set = UnitSet::kMetric;
    } else {
      Fail(Child(path, kFieldUnitSet), kMsgUnitSet);
    }
  }
  if (auto it = json.find(kFieldUserInstance); it != json.end()) {
    std::string field = Child(path, kFieldUserInstance);
    std::int64_t instance = ExpectWhole(*it, field);
    if (instance < 0 || instance > static_cast<std::int64_t>(UINT32_MAX))
      Fail(field, kMsgUserInstance);
    project.user_instance = static_cast<unsigned>(instance);
  }
  if (auto it = json.find(kFieldFolder); it != json.end()) {
    const std::string field = Child(path, kFieldFolder);
    project.folder = ExpectText(*it, field);
    // The project folder is where runs create and remove their files: a
    // document received from someone else must not point it anywhere else
    // on this machine, so it stays inside the document's own folder.
    const std::filesystem::path folder(*project.folder);
    const std::filesystem::path normal = folder.lexically_normal();
    if (folder.has_root_path() || (!normal.empty() && *normal.begin() == ".."))
      Fail(field, kMsgProjectFolder);
  }
}

void Loader::LoadSimulation(const Json& json, const std::string& path) {
  if (json.is_null()) return;
  ExpectObject(json, path);
  ExpectKeys(json, path, {kFieldValid, kFieldSimulator});
  SimulationSettings simulation;
  if (auto it = json.find(kFieldValid); it != json.end())
    simulation.valid = ExpectBool(*it, Child(path, kFieldValid));
  if (auto it = json.find(kFieldSimulator); it != json.end()) {
    std::string field = Child(path, kFieldSimulator);
    std::int64_t code = ExpectWhole(*it, field);
    bool known = false;
    for (int valid_code : kSimulatorCodes) known = known || code == valid_code;
    if (!known) Fail(field, kMsgSimulator);
    simulation.simulator = static_cast<int>(code);
  }
  store_.simulation = simulation;
}

void Loader::LoadNamedTexts(const Json& json, const std::string& path, NamedTexts& out) {
  ExpectObject(json, path);
  NameSet names;
  for (const auto& [name, value] : json.items()) {
    std::string field = Child(path, name);
    names.Add(name, field);
    out.emplace_back(name, ExpectText(value, field));
  }
}

Database& Loader::BeginDatabase(NameSet& names, const std::string& name, const std::string& path,
                                bool system) {
  names.Add(name, path);
  if (!system && name[0] == kReservedMark) Fail(path, kMsgReservedName);
  std::string db_name = system ? SystemDatabaseName(name) : name;
  if (system) names.Add(db_name, path);  // '/' and '\\' spellings of one path
  return store_.AddDatabase(db_name, system ? DatabaseKind::kSystem : DatabaseKind::kProject);
}

Database& Loader::BeginStreamClass(const std::string& class_text, const std::string& path) {
  int class_id = StreamClassOfText(class_text);
  if (class_id == 0) Fail(path, kMsgUnknownStreamClass + class_text + "\"");
  return *store_.FindDatabase(StreamDatabaseName(class_id));
}

void Loader::LoadStream(Database& database, const std::string& name, const Json& fields,
                        const std::string& path) {
  Object& stream = LoadObject(database, name, fields, path,
                              {kFieldLineName, kFieldParent, kFieldSlots});
  if (auto it = fields.find(kFieldLineName); it != fields.end())
    stream.line_name = ExpectText(*it, Child(path, kFieldLineName));
}

void Loader::LoadBlock(const std::string& name, const Json& fields, const std::string& path) {
  Database& database = *store_.FindDatabase(kBlocksDatabase);
  Object& block =
      LoadObject(database, name, fields, path, {kFieldClass, kFieldParent, kFieldSlots});
  if (auto it = fields.find(kFieldClass); it != fields.end()) {
    std::string class_path = Child(path, kFieldClass);
    std::int64_t class_id = ExpectWhole(*it, class_path);
    if (class_id != KV_CLASS_SIM_BLOCK && class_id != KV_CLASS_PREMAP_BLOCK)
      Fail(class_path, kMsgBlockClass);
    block.block_class = static_cast<int>(class_id);
  }
}

// Plain objects of the blocks database; a name may be a block's or a plain
// object's, not both.
void Loader::LoadBlockData(const Json& json, const std::string& path) {
  ExpectObject(json, path);
  Database& database = *store_.FindDatabase(kBlocksDatabase);
  NameSet names;
  for (const auto& [name, fields] : json.items()) {
    std::string object_path = Child(path, name);
    names.Add(name, object_path);
    if (database.Find(name) != nullptr) Fail(object_path, kMsgDuplicateName + name + "\"");
    LoadObject(database, name, fields, object_path, {kFieldParent, kFieldSlots})
        .block_class = kPlainObjectClass;
  }
}

// One curve's points: at least two [x, y] pairs, x increasing.
std::vector<CurvePoint> LoadPoints(const Json& json, const std::string& path) {
  if (!json.is_array()) Fail(path, kMsgExpectedArray);
  if (json.size() < 2) Fail(path, kMsgFewPoints);
  std::vector<CurvePoint> points;
  points.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    std::string point_path = Child(path, i);
    const Json& point = json[i];
    if (!point.is_array() || point.size() != 2 || !IsNumber(point[0]) || !IsNumber(point[1]))
      Fail(point_path, kMsgExpectedPoint);
    CurvePoint read{NumberOf(point[0]), NumberOf(point[1])};
    if (!std::isfinite(read.x) || !std::isfinite(read.y)) Fail(point_path, kMsgExpectedPoint);
    if (!points.empty() && !(read.x > points.back().x)) Fail(point_path, kMsgXNotIncreasing);
    points.push_back(read);
  }
  return points;
}

void Loader::LoadCurves(const Json& json, const std::string& path) {
  ExpectObject(json, path);
  NameSet names;
  for (const auto& [name, fields] : json.items()) {
    std::string table_path = Child(path, name);
    names.Add(name, table_path);
    ExpectObject(fields, table_path);
    ExpectKeys(fields, table_path, {kFieldParameter, kFieldCurves});
    CurveTable table;
    table.name = name;
    table.parameter = ExpectText(Required(fields, table_path, kFieldParameter),
                                 Child(table_path, kFieldParameter));
    std::string curves_path = Child(table_path, kFieldCurves);
    const Json& curves = Required(fields, table_path, kFieldCurves);
    if (!curves.is_array()) Fail(curves_path, kMsgExpectedArray);
    if (curves.empty()) Fail(curves_path, kMsgNoCurves);
    for (std::size_t i = 0; i < curves.size(); ++i) {
      std::string curve_path = Child(curves_path, i);
      ExpectObject(curves[i], curve_path);
      ExpectKeys(curves[i], curve_path, {kFieldValue, kFieldPoints});
      Curve curve;
      std::string value_path = Child(curve_path, kFieldValue);
      curve.value = ExpectNumber(Required(curves[i], curve_path, kFieldValue), value_path);
      if (!table.curves.empty() && !(curve.value > table.curves.back().value))
        Fail(value_path, kMsgValueNotIncreasing);
      curve.points = LoadPoints(Required(curves[i], curve_path, kFieldPoints),
                                Child(curve_path, kFieldPoints));
      table.curves.push_back(std::move(curve));
    }
    store_.curves.push_back(std::move(table));
  }
}

void Loader::LoadItem(const std::string& name, const Json& fields, const std::string& path) {
  Database& database = *store_.FindDatabase(kItemsDatabase);
  Object& item =
      LoadObject(database, name, fields, path, {kFieldModel, kFieldParent, kFieldSlots});
  if (auto it = fields.find(kFieldModel); it != fields.end())
    item.SetModel(ExpectText(*it, Child(path, kFieldModel)));
}

void Loader::LoadConnections(const Json& json, const std::string& path) {
  if (!json.is_array()) Fail(path, kMsgExpectedArray);
  for (std::size_t i = 0; i < json.size(); ++i) {
    std::string entry_path = Child(path, i);
    const Json& entry = ExpectObject(json[i], entry_path);
    ExpectKeys(entry, entry_path, {kFieldStream, kFieldClass, kFieldItem, kFieldEnd});
    Connection connection;
    connection.stream =
        ExpectText(Required(entry, entry_path, kFieldStream), Child(entry_path, kFieldStream));
    std::string class_path = Child(entry_path, kFieldClass);
    std::int64_t class_id = ExpectWhole(Required(entry, entry_path, kFieldClass), class_path);
    if (StreamClassText(static_cast<int>(class_id)) == nullptr ||
        class_id != static_cast<int>(class_id))
      Fail(class_path, kMsgConnectionClass);
    connection.class_id = static_cast<int>(class_id);
    connection.item =
        ExpectText(Required(entry, entry_path, kFieldItem), Child(entry_path, kFieldItem));
    std::string end_path = Child(entry_path, kFieldEnd);
    std::string end = ExpectText(Required(entry, entry_path, kFieldEnd), end_path);
    if (end == kEndSource) {
      connection.end = ConnectionEnd::kSource;
    } else if (end == kEndSink) {
      connection.end = ConnectionEnd::kSink;
    } else {
      Fail(end_path, kMsgEnd);
    }
    if (store_.FindObject(StreamDatabaseName(connection.class_id), connection.stream) == nullptr)
      Fail(Child(entry_path, kFieldStream),
           kMsgNoStream + connection.stream + "\" of class " + std::to_string(class_id));
    store_.AddConnection(std::move(connection));
  }
}

void Loader::LoadCriteria(const Json& json, const std::string& path) {
  ExpectObject(json, path);
  NameSet keys;
  for (const auto& [key, criteria] : json.items()) {
    std::string key_path = Child(path, key);
    keys.Add(key, key_path);
    ExpectObject(criteria, key_path);
    CriteriaSet set{key, {}};
    NameSet names;
    for (const auto& [name, value] : criteria.items()) {
      std::string criterion_path = Child(key_path, name);
      names.Add(name, criterion_path);
      if (!value.is_string() && !IsNumber(value) && !value.is_object())
        Fail(criterion_path, kMsgExpectedCriterion);
      set.criteria.push_back(Criterion{name, SlotValue(value, criterion_path)});
    }
    store_.design_criteria.push_back(std::move(set));
  }
}

// A rule margin: a bare number, or a number with units of `dimension`.
RuleMargin LoadMargin(const Json& json, const std::string& path, Dimension dimension,
                      const char* wrong_units_message) {
  if (IsNumber(json)) return RuleMargin{NumberOf(json), {}};
  if (!json.is_object()) Fail(path, kMsgExpectedMargin);
  Value value = NumberWithUnits(json, path);
  if (FindUnits(value.units)->dimension != dimension)
    Fail(Child(path, kFieldUnits), wrong_units_message + value.units + "\"");
  return RuleMargin{value.number, value.units};
}

void Loader::LoadRules(const Json& json, const std::string& path) {
  ExpectObject(json, path);
  NameSet keys;
  for (const auto& [key, fields] : json.items()) {
    std::string rule_path = Child(path, key);
    keys.Add(key, rule_path);
    ExpectObject(fields, rule_path);
    ExpectKeys(fields, rule_path,
               {kFieldPressureFactor, kFieldPressureMargin, kFieldTemperatureMargin});
    DesignRule rule;
    rule.key = key;
    if (auto it = fields.find(kFieldPressureFactor); it != fields.end())
      rule.pressure_factor = ExpectNumber(*it, Child(rule_path, kFieldPressureFactor));
    if (auto it = fields.find(kFieldPressureMargin); it != fields.end())
      rule.pressure_margin = LoadMargin(*it, Child(rule_path, kFieldPressureMargin),
                                        Dimension::kPressure, kMsgNotPressureUnits);
    if (auto it = fields.find(kFieldTemperatureMargin); it != fields.end())
      rule.temperature_margin = LoadMargin(*it, Child(rule_path, kFieldTemperatureMargin),
                                           Dimension::kTemperature, kMsgNotTemperatureUnits);
    store_.design_rules.push_back(std::move(rule));
  }
}

void Loader::LoadHost(const Json& json, const std::string& path) {
  ExpectObject(json, path);
  ExpectKeys(json, path, {kFieldZrq});
  if (auto it = json.find(kFieldZrq); it != json.end())
    store_.zrq = ExpectWhole(*it, Child(path, kFieldZrq));
}

const Loader::Section Loader::kSectionReaders[] = {
    {kSectionProject, &Loader::LoadProject},
    {kSectionSimulation, &Loader::LoadSimulation},
    {kSectionRegistry, &Loader::LoadRegistry},
    {kSectionDatabases, nullptr},
    {kSectionSystemDatabases, nullptr},
    {kSectionStreams, nullptr},
    {kSectionBlocks, nullptr},
    {kSectionBlockData, &Loader::LoadBlockData},
    {kSectionItems, nullptr},
    {kSectionConnections, &Loader::LoadConnections},
    {kSectionDisplayNames, &Loader::LoadDisplayNames},
    {kSectionDesignCriteria, &Loader::LoadCriteria},
    {kSectionDesignRules, &Loader::LoadRules},
    {kSectionCurves, &Loader::LoadCurves},
    {kSectionHost, &Loader::LoadHost},
};

const std::size_t Loader::kSectionCount = std::size(Loader::kSectionReaders);

std::size_t Loader::SectionOf(std::string_view name) {
  for (std::size_t i = 0; i < kSectionCount; ++i)
    if (name == kSectionReaders[i].name) return i;
  return kSectionCount;
}

// Reads the document into the store as the parser reads it: each object of
// the large sections (databases, streams, blocks, items) is loaded as soon as
// its text has been read, and its part of the tree goes at once, so that no
// tree of the whole document is ever built. The other sections are small and
// are kept as trees until the end.
//
// A document is refused for the same fault, with the same message, as when
// it was read whole before loading: a fault of the text itself (found by the
// parser anywhere in it) first, then a key that is no section, a missing
// project, then the first fault in the order sections are read (each large
// section stops at its first fault and keeps it for then), then the parents.
class DocumentReader : public TreeBuilder {
 public:
  explicit DocumentReader(Store& store) : loader_(store), faults_(Loader::kSectionCount) {}

  // After a parse without fault: the rest of the load; throws its fault.
  void Finish();

 protected:
  void KeyRead() override;
  bool Consume(Json& value) override;
  bool Streamed(std::size_t index) const override;

 private:
  // The large section the root member being read is, or kSectionCount.
  std::size_t LargeSection() const {
    if (frames_.empty() || !frames_[0].is_object) return Loader::kSectionCount;
    const std::size_t section = Loader::SectionOf(frames_[0].key);
    if (section == Loader::kSectionCount || Loader::kSectionReaders[section].load != nullptr)
      return Loader::kSectionCount;
    return section;
  }
  // Sections whose objects stand one level deeper, under a database or a
  // stream class.
  static bool Grouped(std::size_t section) {
    const std::string_view name = Loader::kSectionReaders[section].name;
    return name == kSectionDatabases || name == kSectionSystemDatabases || name == kSectionStreams;
  }
  bool InGroup() const { return frames_.size() >= 3 && frames_[1].is_object && frames_[2].is_object; }
  std::string SectionPath() const { return Child("", frames_[0].key); }
  // Runs a step of the large section being read; its first fault is kept and
  // the section reads nothing more.
  template <typename Step>
  void Run(std::size_t section, Step step) {
    if (faults_[section]) return;
    try {
      step();
    } catch (...) {
      faults_[section] = std::current_exception();
    }
  }

  Loader loader_;
  std::vector<std::exception_ptr> faults_;
  NameSet section_names_;  // databases, blocks or items of the large section
  NameSet group_names_;    // objects of the database or stream class
  Database* group_ = nullptr;
};

bool DocumentReader::Streamed(std::size_t index) const {
  const std::size_t section = LargeSection();
  if (section == Loader::kSectionCount) return false;
  if (index == 1) return true;
  return index == 2 && Grouped(section) && frames_[1].is_object;
}

void DocumentReader::KeyRead() {
  const std::size_t depth = frames_.size();
  if (depth == 1) {
    section_names_ = NameSet();
    return;
  }
  const std::size_t section = LargeSection();
  if (section == Loader::kSectionCount || !frames_[1].is_object) return;
  if (depth == 2) {
    const std::string path = Child(SectionPath(), frames_[1].key);
    Run(section, [&] {
      loader_.BeginSection(section);
      if (!Grouped(section)) {
        section_names_.Add(frames_[1].key, path);
        return;
      }
      group_names_ = NameSet();
      const std::string_view name = Loader::kSectionReaders[section].name;
      group_ = name == kSectionStreams
                   ? &loader_.BeginStreamClass(frames_[1].key, path)
                   : &loader_.BeginDatabase(section_names_, frames_[1].key, path,
                                            name == kSectionSystemDatabases);
    });
  } else if (depth == 3 && Grouped(section) && InGroup()) {
    Run(section, [&] {
      group_names_.Add(frames_[2].key, Child(Child(SectionPath(), frames_[1].key), frames_[2].key));
    });
  }
}

bool DocumentReader::Consume(Json& value) {
  const std::size_t depth = frames_.size();
  if (depth == 1) {
    if (!frames_[0].is_object) return false;
    const std::size_t section = LargeSection();
    if (section == Loader::kSectionCount) return Loader::SectionOf(frames_[0].key) == Loader::kSectionCount;
    Run(section, [&] { ExpectObject(value, SectionPath()); });
    return true;
  }
  const std::size_t section = LargeSection();
  if (section == Loader::kSectionCount || !frames_[1].is_object) return false;
  if (depth == 2) {
    const std::string path = Child(SectionPath(), frames_[1].key);
    Run(section, [&] {
      const std::string_view name = Loader::kSectionReaders[section].name;
      if (Grouped(section)) {
        ExpectObject(value, path);
      } else if (name == kSectionBlocks) {
        loader_.LoadBlock(frames_[1].key, value, path);
      } else {
        loader_.LoadItem(frames_[1].key, value, path);
      }
    });
    return true;
  }
  if (depth == 3 && Grouped(section) && InGroup()) {
    Run(section, [&] {
      const std::string path = Child(Child(SectionPath(), frames_[1].key), frames_[2].key);
      if (Loader::kSectionReaders[section].name == std::string_view(kSectionStreams)) {
        loader_.LoadStream(*group_, frames_[2].key, value, path);
      } else {
        loader_.LoadDatabaseObject(*group_, frames_[2].key, value, path);
      }
    });
    return true;
  }
  return false;
}

void DocumentReader::Finish() {
  const Json& root = Root();
  ExpectObject(root, "");
  // Every root key stays in the tree, a taken section's with no value.
  for (const auto& [key, value] : root.items())
    if (Loader::SectionOf(key) == Loader::kSectionCount) Fail(Child("", key), kMsgUnknownKey);
  Required(root, "", kSectionProject);
  for (std::size_t section = 0; section < Loader::kSectionCount; ++section) {
    if (faults_[section]) std::rethrow_exception(faults_[section]);
    if (Loader::kSectionReaders[section].load == nullptr) continue;
    auto it = root.find(Loader::kSectionReaders[section].name);
    if (it == root.end()) continue;
    loader_.BeginSection(section);
    loader_.LoadSection(section, *it);
  }
  loader_.CheckParents();
}

// "<source>: <JSON path>: <fault>" of a parse that failed.
std::string ParseFault(const DocumentReader& reader, const std::string& source) {
  std::string error = source + ": ";
  if (!reader.FaultPath().empty()) error += reader.FaultPath() + ": ";
  return error + (reader.Fault().empty() ? std::string(kMsgMalformed) : reader.Fault());
}

// The parser takes a NUL byte for the end of the text, so a whole document
// followed by a NUL would pass, and all that follows unread. It is refused
// as other text after the document is: the document is parsed again with
// the NUL as another control character, whose fault names the place, and
// the fault shows the NUL.
std::string TextAfterNulFault(std::string_view document, const std::string& source) {
  constexpr char kStandIn = '\x01';
  constexpr std::string_view kStandInShown = "<U+0001>";
  constexpr std::string_view kNulShown = "<U+0000>";
  Store scratch;
  DocumentReader reader(scratch);
  Json::sax_parse(std::string(document) + kStandIn, &reader);
  std::string fault = ParseFault(reader, source);
  if (const std::size_t at = fault.rfind(kStandInShown); at != std::string::npos)
    fault.replace(at, kStandInShown.size(), kNulShown);
  return fault;
}

// Every parent an object names is an object of the store.
bool EveryParentFound(const Store& store) {
  for (const Database& database : store.Databases()) {
    for (const Object& object : database.Objects()) {
      if (!object.parent) continue;
      const ParentRef& parent = *object.parent;
      if (store.FindObject(parent.database.empty() ? database.Name() : parent.database,
                           parent.object) == nullptr)
        return false;
    }
  }
  return true;
}

// A plain document read straight into the store (document_direct.cpp), its
// small sections then as trees by their loaders, and the parents of every
// object checked at the end; false at anything the checking reader must look
// at, with the store partly filled.
bool LoadDirect(const std::string& text, Store& store) {
  if (text.find('\0') != std::string::npos) return false;
  std::vector<DeferredSection> deferred;
  if (!ReadDocumentDirect(text, store, deferred)) return false;
  std::vector<const DeferredSection*> sections(Loader::kSectionCount, nullptr);
  for (const DeferredSection& member : deferred) {
    const std::size_t section = Loader::SectionOf(member.key);
    if (section == Loader::kSectionCount || Loader::kSectionReaders[section].load == nullptr)
      return false;
    sections[section] = &member;
  }
  if (sections[Loader::SectionOf(kSectionProject)] == nullptr) return false;
  Loader loader(store);
  try {
    for (std::size_t section = 0; section < Loader::kSectionCount; ++section) {
      if (sections[section] == nullptr) continue;
      const std::string_view part = sections[section]->text;
      TreeBuilder tree;
      if (!Json::sax_parse(part.data(), part.data() + part.size(), &tree) || !tree.Fault().empty())
        return false;
      loader.BeginSection(section);
      loader.LoadSection(section, tree.Root());
    }
  } catch (const std::exception&) {
    return false;
  }
  return EveryParentFound(store);
}

// Parses `text` into the new store `store`, then calls `parsed` (which may
// free the text); with `plain_first`, by the plain path where it takes the
// document.
bool LoadParsed(const std::string& text, const std::function<void()>& parsed,
                const std::string& source, Store& store, std::string* error,
                bool plain_first = true) {
  if (plain_first) {
    if (LoadDirect(text, store)) {
      parsed();
      store.ShrinkToFit();
      return true;
    }
    // Read again from the start by the checking reader, into a new store,
    // so that a refused document gets the message it always had.
    std::destroy_at(&store);
    std::construct_at(&store);
  }
  DocumentReader reader(store);
  if (!Json::sax_parse(text, &reader) || !reader.Fault().empty()) {
    if (error != nullptr) *error = ParseFault(reader, source);
    return false;
  }
  // The parse ended at a NUL only if the text holds one; what came before
  // it was then a whole document.
  if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
    if (error != nullptr) *error = TextAfterNulFault(std::string_view(text).substr(0, nul), source);
    return false;
  }
  parsed();
  try {
    reader.Finish();
  } catch (const DocumentFault& fault) {
    if (error != nullptr) *error = source + ": " + fault.where + ": " + fault.what();
    return false;
  } catch (const nlohmann::json::exception& fault) {
    if (error != nullptr) *error = source + ": " + kMsgMalformed + fault.what();
    return false;
  }
  store.ShrinkToFit();
  return true;
}

}  // namespace

bool LoadDocument(const std::string& text, const std::string& source, Store& store,
                  std::string* error) {
  return LoadParsed(text, [] {}, source, store, error);
}

bool LoadDocument(std::string&& text, const std::string& source, Store& store,
                  std::string* error) {
  return LoadParsed(text, [&text] { std::string().swap(text); }, source, store, error);
}

bool LoadDocumentChecked(const std::string& text, const std::string& source, Store& store,
                         std::string* error) {
  return LoadParsed(text, [] {}, source, store, error, false);
}

}  // namespace standin
