// The host object store library (kvbsob.h): the allocator, slot values, live
// value views of stored objects, and database handles.
#include "host/kvbsob.h"

#include <cmath>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/genx32.h"
#include "host/ucnv32.h"
#include "host/standin/context.h"
#include "host/standin/install.h"
#include "host/standin/store.h"
#include "host/standin/units.h"

using standin::Store;
using standin::Value;

namespace {

Store* Live(Store* store) { return Store::IsAlive(store) ? store : nullptr; }

// Number writes refused as not finite, counted over the process's life so
// that a caller can tell whether any happened while it watched.
std::uint64_t g_refused_numbers = 0;

bool IsReservedName(const char* name) {
  return name != nullptr && name[0] == standin::kReservedMark;
}

bool IsEmpty(const char* text) { return text == nullptr || *text == '\0'; }

void FillSlot(const standin::ValueView& value, CkvSlot& out) {
  switch (value.kind) {
    case KV_SLOT_TEXT:
      out.SetText(value.text);
      break;
    case KV_SLOT_NUMBER:
      out.SetNumber(value.number, value.units);
      break;
    case KV_SLOT_LIST: {
      CStrList items;
      // Each stored item is followed by a NUL.
      for (std::string_view item : value.items) items.Append(item.data());
      out.SetList(std::move(items));
      break;
    }
    case KV_SLOT_NONE:
      out.Clear();
      break;
  }
}

// The number of a slot for the number-reading forms: a number as stored, a
// text that reads as a number (units empty); anything else none.
bool NumberOf(const standin::ValueView& value, double& number, std::string& units) {
  if (value.kind == KV_SLOT_NUMBER) {
    number = value.number;
    units = value.units;
    return true;
  }
  // A stored text is followed by a NUL.
  if (value.kind == KV_SLOT_TEXT && convert_todouble(value.text.data(), &number) == 0) {
    units.clear();
    return true;
  }
  return false;
}

// Each value text carries its slot's kind in its data word, so that a copy
// written back through UnLoadAllSlots keeps the kind: a text "100" stays a
// text, a list stays a list.
int LoadSlots(const standin::Object& object, CStrList& names, CStrList& values) {
  for (const standin::Slot slot : object.Slots()) {
    names.Append(std::string(slot.name).c_str());
    values.Append(standin::ValueTextWithUnits(slot.value).c_str(), slot.value.kind);
  }
  return 1;
}

// A copy through the value texts -------------------------------------------------
//
// A record copied through its value texts (LoadAllSlots, lo_load_list2_trim,
// UnLoadAllSlots) passes each text through a C string, loses trailing blanks
// and is read back. The copy below stores the value itself wherever that
// gives the very same slot, and takes the text's way for the rest.

bool EndsInBlank(std::string_view text) {
  return !text.empty() && (text.back() == ' ' || text.back() == '\t');
}

bool HoldsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// The text as the list items carry it: up to its first NUL, trailing blanks
// trimmed.
std::string_view AsTrimmedItem(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  while (EndsInBlank(text)) text.remove_suffix(1);
  return text;
}

// The value that the trimmed value text of `value` reads back as, when it
// can be told without the text; none when only the text tells.
std::optional<standin::ValueView> ReadBackWithoutText(const standin::ValueView& value) {
  switch (value.kind) {
    case KV_SLOT_TEXT:
      if (HoldsNul(value.text) || EndsInBlank(value.text)) return std::nullopt;
      return value;
    case KV_SLOT_NUMBER: {
      if (!value.whole_digits.empty()) return std::nullopt;
      standin::ValueView number = value;
      if (value.exact_whole) {
        // A whole number's digits read back as their double; from 2^53 on
        // they are kept exact, which the text's way does as well.
        if (static_cast<double>(value.exact_whole->magnitude) >= standin::kExactWholeLimit)
          return std::nullopt;
        number.exact_whole.reset();
      } else if (!std::isfinite(value.number) ||
                 std::fpclassify(value.number) == FP_SUBNORMAL ||
                 std::fabs(value.number) >= standin::kExactWholeLimit) {
        // No number text, one read as out of range, or one whose digits may
        // read back as a whole number kept exact.
        return std::nullopt;
      }
      // Zero is written without its sign.
      if (number.number == 0.0) number.number = 0.0;
      if (!value.units.empty() &&
          (HoldsNul(value.units) || EndsInBlank(value.units) ||
           value.units.find('\n') != std::string_view::npos ||
           standin::FindUnits(value.units) == nullptr))
        return std::nullopt;
      return number;
    }
    case KV_SLOT_LIST: {
      // Items are cut back apart at line feeds, and one empty item is an
      // empty text, which reads back as no item.
      std::size_t count = 0;
      std::string_view last;
      for (std::string_view item : value.items) {
        if (HoldsNul(item) || item.find('\n') != std::string_view::npos) return std::nullopt;
        last = item;
        ++count;
      }
      if ((count == 1 && last.empty()) || EndsInBlank(last)) return std::nullopt;
      return value;
    }
    case KV_SLOT_NONE:
      break;
  }
  return std::nullopt;
}

// Writes one slot into `to` under `name`, its trimmed name, as its trimmed
// value text reads back.
void CopySlotThroughText(std::string_view name, const standin::Slot& slot, standin::Object& to) {
  if (name.empty()) return;
  if (const std::optional<standin::ValueView> value = ReadBackWithoutText(slot.value)) {
    to.SetSlot(name, *value);
    return;
  }
  const std::string text(AsTrimmedItem(standin::ValueTextWithUnits(slot.value)));
  to.SetSlot(name, standin::ParseValueText(text, slot.value.kind));
}

}  // namespace

// Allocator -------------------------------------------------------------------

void* CkvBaseMem::operator new(std::size_t size, int /*flags*/) noexcept {
  return ::operator new(size, std::nothrow);
}

void CkvBaseMem::operator delete(void* p) noexcept { ::operator delete(p); }

void CkvBaseMem::operator delete(void* p, int /*flags*/) noexcept { ::operator delete(p); }

// CkvSlot ---------------------------------------------------------------------

CkvSlot::CkvSlot(const char* value_text, int slot_type) {
  if (IsEmpty(value_text)) return;
  FillSlot(standin::ParseValueText(value_text, slot_type).View(), *this);
}

void CkvSlot::Clear() {
  type_ = KV_SLOT_NONE;
  text_.clear();
  number_ = 0.0;
  units_.clear();
  list_.RemoveAll();
}

CStrList CkvSlot::List() const {
  if (type_ == KV_SLOT_LIST) return list_;
  CStrList lines;
  if (type_ == KV_SLOT_TEXT) lines.AddTextList(text_.c_str(), '\n');
  return lines;
}

int CkvSlot::GetValueInUnits(const char* units, double& out) const {
  if (type_ != KV_SLOT_NUMBER) return 0;
  // A bare number, or no wanted units: the number is taken as it stands.
  if (units_.empty() || IsEmpty(units)) {
    out = number_;
    return 1;
  }
  double converted = 0.0;
  if (!standin::ConvertUnits(units_, units, number_, &converted, false)) return 0;
  out = converted;
  return 1;
}

// Each setter leaves the other fields as Clear() does, assigning into the
// slot's own strings: a slot read again and again keeps their room.
void CkvSlot::SetText(std::string_view text) {
  type_ = KV_SLOT_TEXT;
  text_.assign(text);
  number_ = 0.0;
  units_.clear();
  list_.RemoveAll();
}

void CkvSlot::SetNumber(double number, std::string_view units) {
  type_ = KV_SLOT_NUMBER;
  text_.clear();
  number_ = number;
  units_.assign(units);
  list_.RemoveAll();
}

void CkvSlot::SetList(CStrList items) {
  type_ = KV_SLOT_LIST;
  text_.clear();
  number_ = 0.0;
  units_.clear();
  list_ = std::move(items);
}

// CkvValueObject: state -----------------------------------------------------------

CkvValueObject::CkvValueObject(std::string database, std::string object, bool open_for_write)
    : database_(std::move(database)), object_(std::move(object)), open_for_write_(open_for_write) {}

standin::Object* CkvValueObject::Stored() {
  const std::uint64_t generation = Store::Generation();
  if (resolved_generation_ == generation && resolved_store_ == store_) return resolved_;
  Store* store = Live(store_);
  resolved_ = store != nullptr ? store->FindObject(database_, object_) : nullptr;
  resolved_store_ = store_;
  resolved_generation_ = generation;
  return resolved_;
}

int CkvValueObject::IsValid() {
  if (Stored() != nullptr) return 1;
  Store* store = Live(store_);
  return store != nullptr && open_for_write_ && store->FindDatabase(database_) != nullptr ? 1 : 0;
}

int CkvValueObject::Exists() { return Stored() != nullptr ? 1 : 0; }

// CkvValueObject: reads -------------------------------------------------------------

namespace {


int ToSlot(const standin::ValueView* value, CkvSlot& out) {
  if (value == nullptr) return 0;
  FillSlot(*value, out);
  return 1;
}

int ToText(const standin::ValueView* value, char* text, std::size_t size) {
  if (value == nullptr) return 0;
  if (value->kind == KV_SLOT_TEXT) {
    standin::CopyCut(value->text, text, size);
  } else {
    standin::CopyCut(standin::ValueText(*value), text, size);
  }
  return 1;
}

int ToNumber(const standin::ValueView* value, double& number, char* units, std::size_t units_size) {
  std::string units_text;
  double read = 0.0;
  if (value == nullptr || !NumberOf(*value, read, units_text)) return 0;
  number = read;
  standin::CopyCut(units_text, units, units_size);
  return 1;
}

}  // namespace

// The slot as the view sees it, none when there is none; the view's own
// validity rules (a stream's project, a block's class) are asked first.
std::optional<standin::ValueView> CkvValueObject::ReadSlot(const char* name, bool inherit) {
  if (IsEmpty(name) || !IsValid()) return std::nullopt;
  const standin::Object* object = Stored();
  if (object == nullptr) return std::nullopt;
  return store_->FindSlotFrom(object, database_, name, inherit);
}

// The value as read, or null: read straight from ReadSlot's answer, which a
// read takes hundreds of thousands of times a run, without copying it.
namespace {
const standin::ValueView* Found(const std::optional<standin::ValueView>& found) {
  return found ? &*found : nullptr;
}
}  // namespace

int CkvValueObject::GetValueWithInheritance(const char* name, CkvSlot& out) {
  return ToSlot(Found(ReadSlot(name, true)), out);
}

int CkvValueObject::GetValueWithInheritance(const char* name, char* text, std::size_t size) {
  return ToText(Found(ReadSlot(name, true)), text, size);
}

int CkvValueObject::GetValueWithInheritance(const char* name, double& value, char* units,
                                            std::size_t units_size) {
  return ToNumber(Found(ReadSlot(name, true)), value, units, units_size);
}

int CkvValueObject::GetValue(const char* name, CkvSlot& out) {
  return ToSlot(Found(ReadSlot(name, false)), out);
}

int CkvValueObject::GetValue(const char* name, char* text, std::size_t size) {
  return ToText(Found(ReadSlot(name, false)), text, size);
}

int CkvValueObject::GetValue(const char* name, double& value, char* units, std::size_t units_size) {
  return ToNumber(Found(ReadSlot(name, false)), value, units, units_size);
}

// CkvValueObject: writes ------------------------------------------------------------

namespace {

}  // namespace

// The stored object to write into, created when the view was opened for
// writing on an existing database; null when the view may not write.
standin::Object* CkvValueObject::WritableObject() {
  if (!IsValid()) return nullptr;
  if (standin::Object* found = Stored()) return found;
  Store* store = Live(store_);
  if (store == nullptr || !open_for_write_ || object_.empty()) return nullptr;
  standin::Database* db = store->FindDatabase(database_);
  if (db == nullptr) return nullptr;
  standin::Object& created = db->Add(object_);
  // A created stream is listed under its own name, so that name checks over
  // the project's line names see it at once.
  if (db->Kind() == standin::DatabaseKind::kStreams) created.line_name = object_;
  return &created;
}

int CkvValueObject::SetValue(const char* name, const char* text, int /*flags*/) {
  if (IsEmpty(name)) return 0;
  standin::Object* object = WritableObject();
  if (object == nullptr) return 0;
  // Measured once for the write and its note.
  const std::string_view slot(name);
  const std::uint32_t fold = object->SetSlot(slot, standin::ValueView::OfText(text ? text : ""));
  store_->NoteWrite(database_, object_, slot, fold);
  return 1;
}

int CkvValueObject::SetValue(const char* name, double number, const char* units, int /*flags*/) {
  // A units name the table does not know, or a number that is infinite or
  // not a number (JSON has no such numbers), would make the saved document
  // unreadable, so such a write is refused.
  if (IsEmpty(name) || (!IsEmpty(units) && standin::FindUnits(units) == nullptr)) return 0;
  if (!std::isfinite(number)) {
    // Noted in the store, so the run reports the lost result even when the
    // caller ignores this refusal.
    if (Store* store = Live(store_); store != nullptr && IsValid())
      store->NoteNonFiniteWrite(database_, object_, name);
    ++g_refused_numbers;
    return 0;
  }
  standin::Object* object = WritableObject();
  if (object == nullptr) return 0;
  const std::string_view slot(name);
  const std::uint32_t fold =
      object->SetSlot(slot, standin::ValueView::OfNumber(number, units ? units : ""));
  store_->NoteWrite(database_, object_, slot, fold);
  return 1;
}

int CkvValueObject::SetValueWithConversion(const char* name, double number, const char* units,
                                           int flags) {
  CkvSlot present;
  if (!IsEmpty(units) && GetValue(name, present) && present.HasUnits()) {
    double converted = 0.0;
    if (standin::ConvertUnits(units, present.Units(), number, &converted, false))
      return SetValue(name, converted, present.Units(), flags);
  }
  return SetValue(name, number, units, flags);
}

int CkvValueObject::SetValue(const char* name, const CStrList& items, int /*flags*/) {
  if (IsEmpty(name)) return 0;
  standin::Object* object = WritableObject();
  if (object == nullptr) return 0;
  std::vector<std::string> texts;
  for (int i = 0; i < items.GetLength(); ++i) texts.emplace_back(items.GetTextAt(i));
  const std::string_view slot(name);
  const std::uint32_t fold = object->SetSlot(slot, Value::List(std::move(texts)));
  store_->NoteWrite(database_, object_, slot, fold);
  return 1;
}

int CkvValueObject::DeleteSlots(const char* name) {
  if (IsEmpty(name) || !IsValid()) return 0;
  if (standin::Object* object = Stored()) object->DeleteSlot(name);
  return 1;
}

int CkvValueObject::DeleteSlots(const CStrList& names) {
  if (!IsValid()) return 0;
  standin::Object* object = Stored();
  if (object == nullptr) return 1;
  // Up to each name's first NUL, as a name of the list is read one by one.
  object->DeleteSlots(static_cast<std::size_t>(names.GetLength()), [&](std::size_t i) {
    return std::string_view(names.GetTextAt(static_cast<int>(i)));
  });
  return 1;
}

// CkvValueObject: slots kept and put back ----------------------------------------------

struct CkvSlotsKept::Slots {
  std::vector<std::pair<std::string, Value>> slots;
};

CkvSlotsKept::CkvSlotsKept() = default;
CkvSlotsKept::~CkvSlotsKept() { delete slots_; }

int CkvValueObject::KeepSlots(CkvSlotsKept& kept) {
  delete kept.slots_;
  kept.slots_ = nullptr;
  kept.refused_before_ = g_refused_numbers;
  if (!IsValid()) return 0;
  kept.slots_ = new CkvSlotsKept::Slots;
  if (const standin::Object* object = Stored()) {
    for (const standin::Slot slot : object->Slots())
      kept.slots_->slots.emplace_back(std::string(slot.name), slot.value.ToValue());
  }
  return 1;
}

int CkvValueObject::WriteRefusedSince(const CkvSlotsKept& kept) {
  return g_refused_numbers != kept.refused_before_ ? 1 : 0;
}

int CkvValueObject::PutBackSlots(const CkvSlotsKept& kept,
                                 bool (*put_back)(std::string_view name)) {
  if (kept.slots_ == nullptr) return 0;
  standin::Object* object = Stored();
  if (object == nullptr) {
    // Nothing stands now: only what was kept can come back.
    bool any = false;
    for (const auto& [name, value] : kept.slots_->slots) any = any || put_back(name);
    if (!any) return 1;
    object = WritableObject();
    if (object == nullptr) return 0;
  }
  std::vector<std::pair<std::string, Value>> now;
  for (const standin::Slot slot : object->Slots())
    now.emplace_back(std::string(slot.name), slot.value.ToValue());
  const auto find = [](const std::vector<std::pair<std::string, Value>>& slots,
                       std::string_view name) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (standin::SameName(slots[i].first, name)) return i;
    }
    return slots.size();
  };
  // The kept order, each slot as kept or as it is now; then what came since
  // and stays.
  std::vector<std::pair<std::string, Value>> wanted;
  for (const auto& [name, value] : kept.slots_->slots) {
    if (put_back(name)) {
      wanted.emplace_back(name, value);
    } else if (const std::size_t at = find(now, name); at < now.size()) {
      wanted.push_back(now[at]);
    }
  }
  for (const auto& entry : now) {
    if (!put_back(entry.first) && find(kept.slots_->slots, entry.first) == kept.slots_->slots.size())
      wanted.push_back(entry);
  }
  if (wanted.size() == now.size()) {
    bool same = true;
    for (std::size_t i = 0; same && i < now.size(); ++i)
      same = wanted[i].first == now[i].first && wanted[i].second == now[i].second;
    if (same) return 1;
  }
  for (const auto& entry : now) object->DeleteSlot(entry.first);
  for (const auto& [name, value] : wanted) object->SetSlot(name, value);
  return 1;
}

// CkvValueObject: all slots -----------------------------------------------------------

int CkvValueObject::LoadAllSlots(CStrList& names, CStrList& values, int /*flags*/, int /*mode*/) {
  if (!IsValid()) return 0;
  const standin::Object* object = Stored();
  return object ? LoadSlots(*object, names, values) : 0;
}

int CkvValueObject::UnLoadAllSlots(const CStrList& names, const CStrList& values, int /*flags*/) {
  int count = names.GetLength() < values.GetLength() ? names.GetLength() : values.GetLength();
  standin::Object* object = WritableObject();
  if (object == nullptr) return 0;
  for (int i = 0; i < count; ++i) {
    const char* name = names.GetTextAt(i);
    if (IsEmpty(name)) continue;
    std::int64_t kind = KV_SLOT_NONE;
    const char* text = values.GetTextAt(i, &kind);
    object->SetSlot(name, standin::ParseValueText(text, kind));
  }
  return 1;
}

int CkvValueObject::LoadAllSlotNames(CStrList& names) {
  if (!IsValid()) return 0;
  const standin::Object* object = Stored();
  if (object == nullptr) return 0;
  // A stored name is followed by a NUL, and is listed up to its first one
  // as LoadAllSlots lists it.
  for (const standin::Slot slot : object->Slots()) names.Append(slot.name.data());
  return 1;
}

int CkvValueObject::CopyAllSlotsFrom(CkvValueObject& source) {
  return CopyAllSlotsFrom(source, [](std::string_view) { return false; });
}

int CkvValueObject::CopyAllSlotsFrom(CkvValueObject& source,
                                     bool (*left_out)(std::string_view name)) {
  if (!source.IsValid()) return 0;
  const standin::Object* from = source.Stored();
  if (from == nullptr) return 0;
  standin::Object* to = WritableObject();
  if (to == nullptr) return 0;
  if (to == from) {
    // Every text is taken before the first write changes the slots read.
    CStrList names;
    CStrList values;
    LoadSlots(*from, names, values);
    lo_load_list2_trim(&names, &values);
    const int copied = UnLoadAllSlots(names, values, 0);
    if (copied != 0) DeleteSlotsWhere(left_out);
    return copied;
  }
  // The slots deleted first leave the others where the copy and a deletion
  // after it would: those of `to` in their order, then the new ones. A slot
  // of `to` that a copied one would have written is left out as well, as
  // names are matched whatever their case.
  DeleteSlotsWhere(left_out);
  if (to->Slots().empty()) to->ReserveSlots(from->Slots().size());
  for (const standin::Slot slot : from->Slots()) {
    // Read in place: the stored names stay where they are while slots are
    // written.
    const std::string_view name = AsTrimmedItem(slot.name);
    if (!left_out(name)) CopySlotThroughText(name, slot, *to);
  }
  return 1;
}

int CkvValueObject::DeleteSlotsWhere(bool (*doomed)(std::string_view name)) {
  if (!IsValid()) return 0;
  standin::Object* object = Stored();
  if (object == nullptr) return 0;
  // Taken first: deleting moves the slots that follow.
  std::vector<std::string> names;
  for (const standin::Slot slot : object->Slots()) {
    // Up to the name's first NUL, as LoadAllSlotNames lists it.
    const std::string_view name(slot.name.data());
    if (doomed(name)) names.emplace_back(name);
  }
  object->DeleteSlots(names.size(), [&](std::size_t i) { return std::string_view(names[i]); });
  return 1;
}

// Generic objects ---------------------------------------------------------------------

CkvGenericObject::CkvGenericObject(unsigned user_instance, const char* database, const char* object,
                                   int flag, void* /*reserved*/, int /*reserved2*/)
    : CkvValueObject(database ? database : "", object ? object : "", flag == 1) {
  if (!IsReservedName(database)) store_ = standin::StoreForInstance(user_instance);
}

CkvGenericObject::CkvGenericObject(CkvProject* project, const char* database, const char* object,
                                   int flag, void* /*reserved*/, int /*reserved2*/)
    : CkvValueObject(database ? database : "", object ? object : "", flag == 1) {
  if (!IsReservedName(database)) store_ = standin::StoreOf(project);
}

CkvSysGenericObject::CkvSysGenericObject(unsigned user_instance, const char* path,
                                         const char* object, int flag, void* /*reserved*/)
    : CkvValueObject(standin::SystemDatabaseName(path ? path : ""), object ? object : "",
                     flag == 1) {
  if (!IsEmpty(path)) store_ = standin::StoreForInstance(user_instance);
  if (Store* store = Live(store_)) database_ = standin::SystemDatabaseFor(*store, path);
}

// Database handles --------------------------------------------------------------------

// The blocks database is opened by the name a block gives as its database
// (`Fn`), to read the plain objects kept beside the blocks; it is never
// deleted through a handle.
namespace {
bool IsBlocksDatabase(const char* database) {
  return database != nullptr && std::string_view(database) == standin::kBlocksDatabase;
}
}  // namespace

CkvODB::CkvODB(unsigned user_instance, const char* database, int flag)
    : database_(database ? database : ""), flag_(flag) {
  if (!IsEmpty(database) && (!IsReservedName(database) || IsBlocksDatabase(database)))
    store_ = standin::StoreForInstance(user_instance);
}

int CkvODB::Exists() {
  Store* store = Live(store_);
  return store != nullptr && store->FindDatabase(database_) != nullptr ? 1 : 0;
}

int CkvODB::Create() {
  Store* store = Live(store_);
  if (store == nullptr || flag_ != 1) return 0;
  if (store->FindDatabase(database_) != nullptr) return 1;
  bool system = database_.rfind(standin::SystemDatabaseName(""), 0) == 0;
  store->AddDatabase(database_,
                     system ? standin::DatabaseKind::kSystem : standin::DatabaseKind::kProject);
  return 1;
}

int CkvODB::Open() { return Exists(); }

int CkvODB::Close() { return 1; }

int CkvODB::ObjectExists(const char* object) {
  Store* store = Live(store_);
  return store != nullptr && !IsEmpty(object) && store->FindObject(database_, object) != nullptr
             ? 1
             : 0;
}

int CkvODB::ObjectCount() {
  Store* store = Live(store_);
  const standin::Database* found = store != nullptr ? store->FindDatabase(database_) : nullptr;
  return found != nullptr ? static_cast<int>(found->Objects().size()) : 0;
}

int CkvODB::LoadAllSlots(const char* object, CStrList& names, CStrList& values, int /*flags*/,
                         int /*mode*/) {
  Store* store = Live(store_);
  if (store == nullptr || IsEmpty(object)) return 0;
  const standin::Object* found = store->FindObject(database_, object);
  return found ? LoadSlots(*found, names, values) : 0;
}

int CkvODB::Delete() {
  Store* store = Live(store_);
  if (IsReservedName(database_.c_str())) return 0;
  return store != nullptr && store->DeleteDatabase(database_) ? 1 : 0;
}

CkvSysODB::CkvSysODB(unsigned user_instance, const char* path, int flag)
    : CkvODB(user_instance, nullptr, flag) {
  database_ = standin::SystemDatabaseName(path ? path : "");
  if (!IsEmpty(path)) store_ = standin::StoreForInstance(user_instance);
  if (Store* store = Live(store_)) database_ = standin::SystemDatabaseFor(*store, path);
}
