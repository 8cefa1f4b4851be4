// The stand-in host's in-memory model: databases of named objects with named
// slots, the stream connections and the project-wide settings of a document.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/kvbsob.h"

namespace standin {

// Names ---------------------------------------------------------------------

// Upper-cased ASCII copy: the key under which names are indexed, so that
// lookups ignore case.
std::string NameKey(std::string_view name);
// True when two names are equal ignoring ASCII case.
bool SameName(std::string_view a, std::string_view b);

// An index of names ignoring case, looked up by any text without building a
// key first.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};
struct NameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameName(a, b); }
};
using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, NameEqual>;

// Reserved database names. Names beginning with this mark never come from a
// document's project databases, so they cannot collide with them.
inline constexpr char kReservedMark = '#';
inline constexpr const char* kBlocksDatabase = "#BLOCKS";
inline constexpr const char* kItemsDatabase = "#ITEMS";
// "#STREAM <class id>" for the four stream classes.
std::string StreamDatabaseName(int class_id);
// "#SYS:<path>" with every '/' turned into '\', so either separator finds the
// same installation database.
std::string SystemDatabaseName(std::string_view path);
// The stream class of a stream database name, 0 for any other name.
int StreamClassOfDatabase(std::string_view database);

// Stream classes with the class texts used in documents and connector slots.
struct StreamClassInfo {
  int class_id;
  const char* text;
};
inline constexpr StreamClassInfo kStreamClasses[] = {
    {3005, "PROCESS"},
    {3105, "KVP ADDED UTILITY"},
    {3205, "KVP ADDED PREMAP"},
    {3305, "USER ADDED PROCESS"},
};
// Class id of a class text (exact text), 0 when unknown.
int StreamClassOfText(std::string_view text);
// Class text of a class id, null when unknown.
const char* StreamClassText(int class_id);

// Values and objects ----------------------------------------------------------

struct Value {
  KV_SLOT_TYPE kind = KV_SLOT_NONE;
  std::string text;                // KV_SLOT_TEXT
  double number = 0.0;             // KV_SLOT_NUMBER
  std::string units;               // KV_SLOT_NUMBER; empty for a bare number
  std::vector<std::string> items;  // KV_SLOT_LIST
  // A whole number as the document wrote it (from -2^63 to 2^64 - 1), kept
  // so that one beyond the exact range of a double (2^53) is saved digit for
  // digit while nothing changes it; `number` holds its nearest double.
  struct Whole {
    std::uint64_t magnitude = 0;
    bool negative = false;
    bool operator==(const Whole&) const = default;
  };
  std::optional<Whole> exact_whole;

  static Value Text(std::string text);
  static Value Number(double number, std::string units = {});
  static Value WholeNumber(std::int64_t whole, std::string units = {});
  static Value WholeNumber(Whole whole, std::string units = {});
  // The exact whole number, when the value holds one that `number` still
  // stands for (nothing has changed the number since).
  std::optional<Whole> ExactWhole() const;
  static Value List(std::vector<std::string> items);
  // The same value, however its number was written.
  bool operator==(const Value& other) const {
    return kind == other.kind && text == other.text && number == other.number &&
           units == other.units && items == other.items;
  }
};

// Texts of values ------------------------------------------------------------

// Copies `text` into `out` of `size` characters, cut to fit, terminated.
void CopyCut(std::string_view text, char* out, std::size_t size);
// The shortest text of a number that reads back (at most 15 digits).
std::string NumberText(double number);
// A value as one text: a text as stored, a number alone, a list's items
// joined by line feeds.
std::string ValueText(const Value& value);
// The shortest text of a number that reads back as exactly that number (at
// most 17 significant digits): for value texts that are copied, not shown.
std::string ExactNumberText(double number);
// A value as a value text, as the all-slots loader hands it out: a text as
// stored, a number as its exact text followed, when it has units, by a line
// feed and the units, a list's items joined by line feeds.
std::string ValueTextWithUnits(const Value& value);
// A value text back into a value. `kind`: the slot kind it was loaded from,
// as the all-slots loader keeps it in the item's data word; a text stays a
// text and a list is cut at its line feeds. Any other kind (0 for lists from
// other sources) is guessed: a number line followed by a known units line is
// a number with units, a lone number a number, anything else a text.
Value ParseValueText(std::string_view text, std::int64_t kind = KV_SLOT_NONE);

struct Slot {
  std::string name;
  Value value;
  bool operator==(const Slot&) const = default;
};

// Where an object inherits its missing slots from. An empty database means
// the object's own database.
struct ParentRef {
  std::string database;
  std::string object;
  bool operator==(const ParentRef&) const = default;
};

enum : int { kDefaultBlockClass = 405 };
// The class of a plain object that a document keeps in the blocks database
// beside the blocks (a stage table of a block's report, for example): no
// simulator block of either class opens it.
enum : int { kPlainObjectClass = 0 };

class Object {
 public:
  explicit Object(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const std::vector<Slot>& Slots() const { return slots_; }
  const Value* FindSlot(std::string_view name) const;
  // Replaces the value of an existing slot in place, or appends a new slot.
  void SetSlot(std::string_view name, Value value);
  // True when the slot was there.
  bool DeleteSlot(std::string_view name);
  // Room for `count` more slots, so that adding them moves none.
  void ReserveSlots(std::size_t count) { slots_.reserve(slots_.size() + count); }

  std::optional<ParentRef> parent;
  std::optional<std::string> line_name;  // streams
  std::string model;                     // project items
  int block_class = kDefaultBlockClass;  // simulator blocks

  bool operator==(const Object& other) const;

 private:
  static constexpr std::size_t kSlotScanLimit = 24;
  std::optional<std::size_t> SlotPosition(std::string_view name) const;
  void Reindex(std::size_t from);

  std::string name_;
  std::vector<Slot> slots_;
  // Empty while the object holds at most kSlotScanLimit slots.
  NameIndex index_;
};

// kServed: an installation database the stand-in itself provides (found by
// its path like a system database, never saved into the document).
enum class DatabaseKind { kProject, kSystem, kStreams, kBlocks, kItems, kServed };

class Database {
 public:
  Database(std::string name, DatabaseKind kind) : name_(std::move(name)), kind_(kind) {}

  const std::string& Name() const { return name_; }
  DatabaseKind Kind() const { return kind_; }
  const std::vector<Object>& Objects() const { return objects_; }
  Object* Find(std::string_view name);
  const Object* Find(std::string_view name) const;
  // The existing object of that name, or a new one appended.
  Object& Add(std::string_view name);
  bool Remove(std::string_view name);

  bool operator==(const Database& other) const;

 private:
  void Reindex(std::size_t from);

  std::string name_;
  DatabaseKind kind_;
  std::vector<Object> objects_;
  NameIndex index_;
};

// Document settings -----------------------------------------------------------

enum class UnitSet { kEnglish, kMetric };

struct ProjectSettings {
  bool valid = true;
  UnitSet unit_set = UnitSet::kEnglish;
  unsigned user_instance = 1;
  std::optional<std::string> folder;  // as written in the document
  bool operator==(const ProjectSettings&) const = default;
};

struct SimulationSettings {
  bool valid = true;
  int simulator = 0;
  bool operator==(const SimulationSettings&) const = default;
};

enum class ConnectionEnd { kSource, kSink };

// One host connection between a stream and a block or item. `kSource`: the
// item feeds the stream; `kSink`: the stream feeds the item.
struct Connection {
  std::int64_t id = 0;
  std::string stream;
  int class_id = 0;
  std::string item;
  ConnectionEnd end = ConnectionEnd::kSink;
  // The id is the store's own handle and takes no part in equality.
  bool operator==(const Connection& other) const {
    return stream == other.stream && class_id == other.class_id && item == other.item &&
           end == other.end;
  }
};

struct Criterion {
  std::string name;
  Value value;  // a text or a number with or without units
  bool operator==(const Criterion&) const = default;
};

struct CriteriaSet {
  std::string key;
  std::vector<Criterion> criteria;
  bool operator==(const CriteriaSet&) const = default;
};

// A margin of a design rule; `units` empty means it was written as a bare
// number in the rule's built-in units.
struct RuleMargin {
  double value = 0.0;
  std::string units;
  bool operator==(const RuleMargin&) const = default;
};

struct DesignRule {
  std::string key;
  std::optional<double> pressure_factor;
  std::optional<RuleMargin> pressure_margin;
  std::optional<RuleMargin> temperature_margin;
  bool operator==(const DesignRule&) const = default;
};

using NamedTexts = std::vector<std::pair<std::string, std::string>>;

// A stored chart: per value of its parameter one curve of points (x, y),
// x increasing; the curves stand in increasing parameter value.
struct CurvePoint {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const CurvePoint&) const = default;
};

struct Curve {
  double value = 0.0;
  std::vector<CurvePoint> points;
  bool operator==(const Curve&) const = default;
};

struct CurveTable {
  std::string name;
  std::string parameter;
  std::vector<Curve> curves;
  bool operator==(const CurveTable&) const = default;
};

// The store -----------------------------------------------------------------

class Store {
 public:
  Store();
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // True while a store at this address lives: views hold a plain pointer and
  // ask this before every access, so a view outliving its session finds
  // nothing instead of touching freed memory.
  static bool IsAlive(const Store* store);
  // A count that changes whenever any store is made or ends, or a database
  // or object is added or removed: a view that found its object when the
  // count stood at the same value may use it again without looking it up.
  static std::uint64_t Generation();

  // Databases ---
  Database* FindDatabase(std::string_view name);
  const Database* FindDatabase(std::string_view name) const;
  // The existing database of that name, or a new empty one.
  Database& AddDatabase(std::string_view name, DatabaseKind kind);
  bool DeleteDatabase(std::string_view name);
  const std::vector<Database>& Databases() const { return databases_; }

  // Objects and slots ---
  Object* FindObject(std::string_view database, std::string_view object);
  const Object* FindObject(std::string_view database, std::string_view object) const;
  // The slot of the object, or with `inherit` of its parent chain (a chain
  // that comes back on itself stops there).
  const Value* FindSlot(std::string_view database, std::string_view object, std::string_view slot,
                        bool inherit) const;
  // The same, from the object `start` of `database`, already found.
  const Value* FindSlotFrom(const Object* start, std::string_view database, std::string_view slot,
                            bool inherit) const;

  // Connections ---
  std::int64_t AddConnection(Connection connection);
  bool RemoveConnection(std::int64_t id);
  const Connection* FindConnection(std::int64_t id) const;
  const std::vector<Connection>& Connections() const { return connections_; }

  // Settings ---
  // The stored chart of that name (ignoring case), or null.
  const CurveTable* FindCurveTable(std::string_view name) const;
  // Value of a name in a list of named texts (name ignoring case), or null.
  static const std::string* FindNamed(const NamedTexts& texts, std::string_view name);

  ProjectSettings project;
  std::optional<SimulationSettings> simulation;
  NamedTexts registry;  // install folders by key
  NamedTexts display_names;
  std::vector<CriteriaSet> design_criteria;
  std::vector<DesignRule> design_rules;
  std::vector<CurveTable> curves;
  std::optional<std::int64_t> zrq;
  // Folder that a relative project folder and relative file names are taken
  // from (the document's own folder).
  std::string document_dir;
  // The stream name index of the host's stream naming (kvstreamnames.cpp),
  // kept with the store it indexes; not part of the document.
  std::shared_ptr<void> stream_name_index;

  // The project folder: `project.folder` taken from the document's folder.
  std::string ProjectDir() const;

  // Model equality (what a document holds), used to check round trips.
  bool SameContent(const Store& other) const;

  // Number writes refused because the number was not finite (JSON holds no
  // such number), kept so a run can tell which result of an item never
  // reached the document even when the item ignored the refusal. At most
  // kMaxNonFiniteWrites are kept between two takes.
  struct NonFiniteWrite {
    std::string database;
    std::string object;
    std::string slot;
  };
  static constexpr std::size_t kMaxNonFiniteWrites = 64;
  void NoteNonFiniteWrite(std::string_view database, std::string_view object,
                          std::string_view slot);
  // The writes noted since the last take; the list is then empty.
  std::vector<NonFiniteWrite> TakeNonFiniteWrites();

  // The slots written to one object while it is watched, in the order of
  // their first write, so that a run can report what an item wrote (not
  // what it held before). Watching another object, or none (empty names),
  // starts a new list.
  void WatchWrites(std::string_view database, std::string_view object);
  void NoteWrite(std::string_view database, std::string_view object, std::string_view slot) {
    if (!watched_object_.empty()) NoteWatchedWrite(database, object, slot);
  }
  std::vector<std::string> TakeWatchedWrites();

 private:
  // Position of a database by name, or else by installation path.
  std::optional<std::size_t> DatabasePosition(std::string_view name) const;
  void Reindex(std::size_t from);

  std::vector<Database> databases_;
  NameIndex index_;
  std::vector<Connection> connections_;
  std::int64_t next_connection_id_ = 1;
  std::vector<NonFiniteWrite> non_finite_writes_;
  void NoteWatchedWrite(std::string_view database, std::string_view object,
                        std::string_view slot);
  std::string watched_database_;
  std::string watched_object_;
  std::vector<std::string> watched_writes_;
};

}  // namespace standin
