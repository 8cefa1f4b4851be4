// The project document written from a store: the JSON text streamed
// section by section and object by object as it is produced.
#include <cmath>
#include <charconv>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/standin/document.h"
#include "host/standin/document_format.h"
#include "host/standin/store.h"

namespace standin {

namespace {

using namespace document_format;
using Json = nlohmann::ordered_json;

// Saving ---------------------------------------------------------------------------------

// Fields that some sections write before "parent" and "slots".
enum class OwnField { kNone, kLineName, kClass, kModel };

// The saved text, written as it is produced, section by section and object
// by object, so that no tree of the document is held beside the store. The
// layout is nlohmann's dump with an indent of two: a member or list item a
// line, two more blanks a level, "{}" and "[]" when empty, a whole number
// without a fraction, any other number as its shortest text that reads back.
class DocumentWriter {
 public:
  // With a sink, the text goes out whenever a piece of kFlushBytes is
  // ready; Take then gives what is left.
  explicit DocumentWriter(const std::function<bool(std::string_view)>* sink = nullptr)
      : sink_(sink) {
    // A piece and the object that ends it, so the text does not double.
    if (sink_ != nullptr) text_.reserve(kFlushBytes + kFlushBytes / 4);
  }

  // Opens an object or a list: the document itself, the value of the member
  // just begun or the next item of a list.
  void OpenObject() { Open('{', '}'); }
  void OpenList() { Open('[', ']'); }
  // The same as the value of a new member `key` of the open object.
  void OpenObject(std::string_view key) {
    Key(key);
    Open('{', '}');
  }
  void OpenList(std::string_view key) {
    Key(key);
    Open('[', ']');
  }
  void Close() {
    const Level level = levels_.back();
    levels_.pop_back();
    if (level.any) NewLine();
    text_ += level.close;
  }
  // Begins a member of the open object; its value follows.
  void Key(std::string_view key) {
    NextLine();
    String(key);
    text_ += kKeySeparator;
  }
  // Begins an item of the open list; its value follows.
  void Item() { NextLine(); }

  void String(std::string_view text);
  void Bool(bool value) { text_ += value ? "true" : "false"; }
  void Null() { text_ += "null"; }
  void Whole(std::int64_t whole) { AppendChars(whole); }
  void Number(double number);
  // A slot's or criterion's value: a text, a number (with its units as
  // {"value": n, "units": "U"}) or a list of texts.
  void SlotValue(const ValueView& value);

  // A stored object as the member `key`, with its section's own field.
  void ObjectMember(std::string_view key, const Object& object, OwnField own);

  // Hands the text so far to the sink (if any); false once the sink failed.
  bool Flush(bool always = false) {
    if (sink_ == nullptr || !ok_ || (!always && text_.size() < kFlushBytes)) return ok_;
    ok_ = (*sink_)(text_);
    text_.clear();
    return ok_;
  }
  std::string Take() {
    text_ += '\n';
    return std::move(text_);
  }

 private:
  static constexpr unsigned kIndentStep = 2;
  static constexpr const char* kKeySeparator = ": ";
  static constexpr std::size_t kFlushBytes = 1 << 20;

  struct Level {
    char close;
    bool any = false;  // a member or item written
  };

  void Open(char open, char close) {
    text_ += open;
    levels_.push_back(Level{close});
  }
  void NewLine() {
    text_ += '\n';
    text_.append(kIndentStep * levels_.size(), ' ');
  }
  void NextLine() {
    if (levels_.back().any) text_ += ',';
    levels_.back().any = true;
    NewLine();
  }
  // The number as loaded while it is the one stored, else its own text.
  void Number(const ValueView& value);
  template <typename T>
  void AppendChars(T number) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    text_.append(digits, written.ptr);
  }

  std::string text_;
  std::vector<Level> levels_;
  const std::function<bool(std::string_view)>* sink_ = nullptr;
  bool ok_ = true;
};

// The length of the UTF-8 sequence at the start of `text` (well-formed as
// the standard has it: no overlong forms, surrogates or code points past
// U+10FFFF), 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continues = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < text.size() && byte(i) >= low && byte(i) <= high;
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return continues(1, low, high) && continues(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
  }
  return 0;
}

// A text as nlohmann's dump writes it (characters beyond ASCII as they are,
// the short escapes, \u00XX for the other control characters). A text that
// is not UTF-8 (a module's fixed-size buffer may cut a character in two) is
// laid out by the library, which writes its stray bytes as U+FFFD: refusing
// it would lose the whole run's results, and dropping the bytes silently
// would hide that they were there.
void DocumentWriter::String(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  const std::size_t start = text_.size();
  text_ += '"';
  for (std::size_t i = 0; i < text.size();) {
    // Printable ASCII other than the quote and the backslash goes as it is.
    std::size_t plain_end = i;
    while (plain_end < text.size()) {
      const auto code = static_cast<unsigned char>(text[plain_end]);
      if (code < 0x20 || code >= 0x80 || code == '"' || code == '\\') break;
      ++plain_end;
    }
    text_.append(text.data() + i, plain_end - i);
    i = plain_end;
    if (i == text.size()) break;
    const char c = text[i];
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text.substr(i));
      if (length == 0) {
        text_.resize(start);
        text_ += Json(std::string(text))
                     .dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
        return;
      }
      text_.append(text.data() + i, length);
      i += length;
      continue;
    }
    ++i;
    switch (c) {
      case '"': text_ += "\\\""; continue;
      case '\\': text_ += "\\\\"; continue;
      case '\b': text_ += "\\b"; continue;
      case '\f': text_ += "\\f"; continue;
      case '\n': text_ += "\\n"; continue;
      case '\r': text_ += "\\r"; continue;
      case '\t': text_ += "\\t"; continue;
      default: break;
    }
    text_ += "\\u00";
    text_ += kHexDigits[code >> 4];
    text_ += kHexDigits[code & 0xF];
  }
  text_ += '"';
}

void DocumentWriter::Number(double number) {
  if (std::isfinite(number) && number == std::floor(number) &&
      std::fabs(number) < kExactWholeLimit) {
    Whole(static_cast<std::int64_t>(number));
  } else if (!std::isfinite(number)) {
    Null();
  } else {
    char digits[64];
    char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, number);
    text_.append(digits, end);
  }
}

void DocumentWriter::Number(const ValueView& value) {
  if (!value.whole_digits.empty()) {
    text_.append(value.whole_digits);
  } else if (const std::optional<Value::Whole> whole = value.ExactWhole()) {
    if (whole->negative && whole->magnitude != 0) text_ += '-';
    AppendChars(whole->magnitude);
  } else {
    Number(value.number);
  }
}

void DocumentWriter::SlotValue(const ValueView& value) {
  switch (value.kind) {
    case KV_SLOT_TEXT:
      String(value.text);
      return;
    case KV_SLOT_NUMBER:
      if (value.units.empty()) {
        Number(value);
        return;
      }
      OpenObject();
      Key(kFieldValue);
      Number(value);
      Key(kFieldUnits);
      String(value.units);
      Close();
      return;
    case KV_SLOT_LIST:
      OpenList();
      for (std::string_view item : value.items) {
        Item();
        String(item);
      }
      Close();
      return;
    case KV_SLOT_NONE:
      break;
  }
  Null();
}

void DocumentWriter::ObjectMember(std::string_view key, const Object& object, OwnField own) {
  OpenObject(key);
  if (own == OwnField::kLineName && object.line_name) {
    Key(kFieldLineName);
    String(*object.line_name);
  }
  if (own == OwnField::kClass) {
    Key(kFieldClass);
    Whole(object.block_class);
  }
  if (own == OwnField::kModel) {
    Key(kFieldModel);
    String(object.Model());
  }
  if (object.parent) {
    Key(kFieldParent);
    if (object.parent->database.empty()) {
      String(object.parent->object);
    } else {
      OpenObject();
      Key(kFieldDatabase);
      String(object.parent->database);
      Key(kFieldObject);
      String(object.parent->object);
      Close();
    }
  }
  if (!object.Slots().empty()) {
    OpenObject(kFieldSlots);
    for (const Slot slot : object.Slots()) {
      Key(slot.name);
      SlotValue(slot.value);
    }
    Close();
  }
  Close();
}

// Which objects of a database a section holds.
enum class Pick { kAll, kBlocks, kPlain };

bool Picked(const Object& object, Pick pick) {
  if (pick == Pick::kAll) return true;
  return (object.block_class == kPlainObjectClass) == (pick == Pick::kPlain);
}

// A database's objects by name, each with its section's own field.
void WriteDatabase(DocumentWriter& writer, const Database& database,
                   OwnField own = OwnField::kNone, Pick pick = Pick::kAll) {
  writer.OpenObject();
  for (const Object& object : database.Objects()) {
    if (!Picked(object, pick)) continue;
    writer.ObjectMember(object.Name(), object, own);
    writer.Flush();
  }
  writer.Close();
}

bool HasPlainObjects(const Database& database) {
  for (const Object& object : database.Objects())
    if (Picked(object, Pick::kPlain)) return true;
  return false;
}

// Project databases by name, then installation databases by path.
void WriteDatabases(DocumentWriter& writer, const Store& store) {
  const std::size_t system_prefix = SystemDatabaseName("").size();
  const struct {
    const char* section;
    DatabaseKind kind;
    std::size_t name_start;
  } groups[] = {{kSectionDatabases, DatabaseKind::kProject, 0},
                {kSectionSystemDatabases, DatabaseKind::kSystem, system_prefix}};
  for (const auto& group : groups) {
    writer.OpenObject(group.section);
    for (const Database& database : store.Databases()) {
      if (database.Kind() != group.kind) continue;
      writer.Key(std::string_view(database.Name()).substr(group.name_start));
      WriteDatabase(writer, database);
    }
    writer.Close();
  }
}

void WriteStreams(DocumentWriter& writer, const Store& store) {
  writer.OpenObject(kSectionStreams);
  for (const StreamClassInfo& info : kStreamClasses) {
    const Database* streams = store.FindDatabase(StreamDatabaseName(info.class_id));
    if (streams == nullptr || streams->Objects().empty()) continue;
    writer.Key(info.text);
    WriteDatabase(writer, *streams, OwnField::kLineName);
  }
  writer.Close();
}

void WriteProject(DocumentWriter& writer, const ProjectSettings& project) {
  writer.OpenObject(kSectionProject);
  writer.Key(kFieldValid);
  writer.Bool(project.valid);
  writer.Key(kFieldUnitSet);
  writer.String(project.unit_set == UnitSet::kMetric ? kUnitSetMetric : kUnitSetEnglish);
  writer.Key(kFieldUserInstance);
  writer.Whole(project.user_instance);
  if (project.folder) {
    writer.Key(kFieldFolder);
    writer.String(*project.folder);
  }
  writer.Close();
}

void WriteSimulation(DocumentWriter& writer, const std::optional<SimulationSettings>& simulation) {
  writer.Key(kSectionSimulation);
  if (!simulation) {
    writer.Null();
    return;
  }
  writer.OpenObject();
  writer.Key(kFieldValid);
  writer.Bool(simulation->valid);
  writer.Key(kFieldSimulator);
  writer.Whole(simulation->simulator);
  writer.Close();
}

void WriteNamedTexts(DocumentWriter& writer, const char* section, const NamedTexts& texts) {
  writer.OpenObject(section);
  for (const auto& [name, text] : texts) {
    writer.Key(name);
    writer.String(text);
  }
  writer.Close();
}

// The connections one by one, as the large sections are: a plant has about
// two for each item.
void WriteConnections(DocumentWriter& writer, const Store& store) {
  writer.OpenList(kSectionConnections);
  for (const Connection& c : store.Connections()) {
    writer.Item();
    writer.OpenObject();
    writer.Key(kFieldStream);
    writer.String(c.stream);
    writer.Key(kFieldClass);
    writer.Whole(c.class_id);
    writer.Key(kFieldItem);
    writer.String(c.item);
    writer.Key(kFieldEnd);
    writer.String(c.end == ConnectionEnd::kSource ? kEndSource : kEndSink);
    writer.Close();
    writer.Flush();
  }
  writer.Close();
}

void WriteCriteria(DocumentWriter& writer, const Store& store) {
  writer.OpenObject(kSectionDesignCriteria);
  for (const CriteriaSet& set : store.design_criteria) {
    writer.OpenObject(set.key);
    for (const Criterion& criterion : set.criteria) {
      writer.Key(criterion.name);
      writer.SlotValue(criterion.value.View());
    }
    writer.Close();
  }
  writer.Close();
}

void WriteMargin(DocumentWriter& writer, const char* field, const RuleMargin& margin) {
  writer.Key(field);
  writer.SlotValue(ValueView::OfNumber(margin.value, margin.units));
}

void WriteRules(DocumentWriter& writer, const Store& store) {
  writer.OpenObject(kSectionDesignRules);
  for (const DesignRule& rule : store.design_rules) {
    writer.OpenObject(rule.key);
    if (rule.pressure_factor) {
      writer.Key(kFieldPressureFactor);
      writer.Number(*rule.pressure_factor);
    }
    if (rule.pressure_margin) WriteMargin(writer, kFieldPressureMargin, *rule.pressure_margin);
    if (rule.temperature_margin)
      WriteMargin(writer, kFieldTemperatureMargin, *rule.temperature_margin);
    writer.Close();
  }
  writer.Close();
}

void WriteCurves(DocumentWriter& writer, const Store& store) {
  writer.OpenObject(kSectionCurves);
  for (const CurveTable& table : store.curves) {
    writer.OpenObject(table.name);
    writer.Key(kFieldParameter);
    writer.String(table.parameter);
    writer.OpenList(kFieldCurves);
    for (const Curve& curve : table.curves) {
      writer.Item();
      writer.OpenObject();
      writer.Key(kFieldValue);
      writer.Number(curve.value);
      writer.OpenList(kFieldPoints);
      for (const CurvePoint& point : curve.points) {
        writer.Item();
        writer.OpenList();
        for (double coordinate : {point.x, point.y}) {
          writer.Item();
          writer.Number(coordinate);
        }
        writer.Close();
      }
      writer.Close();
      writer.Close();
    }
    writer.Close();
    writer.Close();
  }
  writer.Close();
}

void WriteHost(DocumentWriter& writer, std::int64_t zrq) {
  writer.OpenObject(kSectionHost);
  writer.Key(kFieldZrq);
  writer.Whole(zrq);
  writer.Close();
}


void WriteDocument(DocumentWriter& writer, const Store& store) {
  writer.OpenObject();
  WriteProject(writer, store.project);
  WriteSimulation(writer, store.simulation);
  WriteNamedTexts(writer, kSectionRegistry, store.registry);
  WriteDatabases(writer, store);
  WriteStreams(writer, store);
  writer.Key(kSectionBlocks);
  const Database& blocks = *store.FindDatabase(kBlocksDatabase);
  WriteDatabase(writer, blocks, OwnField::kClass, Pick::kBlocks);
  if (HasPlainObjects(blocks)) {
    writer.Key(kSectionBlockData);
    WriteDatabase(writer, blocks, OwnField::kNone, Pick::kPlain);
  }
  writer.Key(kSectionItems);
  WriteDatabase(writer, *store.FindDatabase(kItemsDatabase), OwnField::kModel);
  WriteConnections(writer, store);
  WriteNamedTexts(writer, kSectionDisplayNames, store.display_names);
  WriteCriteria(writer, store);
  WriteRules(writer, store);
  if (!store.curves.empty()) WriteCurves(writer, store);
  if (store.zrq) WriteHost(writer, *store.zrq);
  writer.Close();
}

}  // namespace

std::string SaveDocument(const Store& store) {
  DocumentWriter writer;
  WriteDocument(writer, store);
  return writer.Take();
}

bool SaveDocument(const Store& store, const std::function<bool(std::string_view)>& write) {
  DocumentWriter writer(&write);
  WriteDocument(writer, store);
  if (!writer.Flush(/*always=*/true)) return false;
  const std::string rest = writer.Take();
  return write(rest);
}


}  // namespace standin
