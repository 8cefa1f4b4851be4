// Host object store: object databases, named objects with named slots read
// with or without inheritance, typed slot values and the host allocator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "host/kvlista.h"

namespace standin {
class Store;
class Object;
struct ValueView;
}

// Heap objects of the host come from its allocator; `new (0) T(...)` gives
// null instead of throwing when memory runs out.
class CkvBaseMem {
 public:
  virtual ~CkvBaseMem() = default;
  static void* operator new(std::size_t size, int flags) noexcept;
  static void operator delete(void* p) noexcept;
  static void operator delete(void* p, int flags) noexcept;
};

enum KV_SLOT_TYPE { KV_SLOT_NONE = 0, KV_SLOT_TEXT = 1, KV_SLOT_NUMBER = 2, KV_SLOT_LIST = 3 };

// One slot value as read from an object.
class CkvSlot {
 public:
  CkvSlot() = default;
  // A slot parsed from a value text as the name/value lists carry it ("number",
  // "number\nunits" or a text); `slot_type` 0 takes the kind from the text's
  // look. An empty or missing text gives a slot that is not valid.
  CkvSlot(const char* value_text, int slot_type);
  void Clear();
  int IsValid() const { return type_ != KV_SLOT_NONE ? 1 : 0; }
  KV_SLOT_TYPE Type() const { return type_; }
  int IsText() const { return type_ == KV_SLOT_TEXT ? 1 : 0; }
  const char* Text() const { return text_.c_str(); }
  int IsNumber() const { return type_ == KV_SLOT_NUMBER ? 1 : 0; }
  double Number() const { return number_; }
  int HasUnits() const { return (type_ == KV_SLOT_NUMBER && !units_.empty()) ? 1 : 0; }
  const char* Units() const { return units_.c_str(); }
  int IsList() const { return type_ == KV_SLOT_LIST ? 1 : 0; }
  // The list's items; a text of several lines reads back as its lines.
  CStrList List() const;
  // The number converted into `units`; 0 when it is no number or the units
  // do not convert.
  int GetValueInUnits(const char* units, double& out) const;

  // Filled by the store.
  void SetText(std::string_view text);
  void SetNumber(double number, std::string_view units);
  void SetList(CStrList items);

 private:
  KV_SLOT_TYPE type_ = KV_SLOT_NONE;
  std::string text_;
  double number_ = 0.0;
  std::string units_;
  CStrList list_;
};

// The own slots of one object as they stood when kept (CkvValueObject::
// KeepSlots), to be put back by PutBackSlots.
class CkvSlotsKept {
 public:
  CkvSlotsKept();
  ~CkvSlotsKept();
  CkvSlotsKept(const CkvSlotsKept&) = delete;
  CkvSlotsKept& operator=(const CkvSlotsKept&) = delete;

 private:
  friend class CkvValueObject;
  struct Slots;
  Slots* slots_ = nullptr;
  // Number writes refused (not finite) before the slots were kept.
  std::uint64_t refused_before_ = 0;
};

// A live view of one stored object: every read and write goes to the store,
// so a write through one view is seen through every other.
class CkvValueObject : public CkvBaseMem {
 public:
  ~CkvValueObject() override = default;
  CkvValueObject(const CkvValueObject&) = default;
  CkvValueObject& operator=(const CkvValueObject&) = default;

  // Nonzero when the view may be read and written: the object is stored, or
  // the view was opened for writing on an existing database.
  virtual int IsValid();
  // Nonzero when the object is stored.
  virtual int Exists();

  // With inheritance: the object's own slot, else its parent's, and so on.
  int GetValueWithInheritance(const char* name, CkvSlot& out);
  // The slot as text (a number as "%g", a list joined by line feeds), cut to
  // `size` characters.
  int GetValueWithInheritance(const char* name, char* text, std::size_t size);
  // A number and its stored units text (cut to `units_size`).
  int GetValueWithInheritance(const char* name, double& value, char* units,
                              std::size_t units_size);
  // The same three without inheritance.
  int GetValue(const char* name, CkvSlot& out);
  int GetValue(const char* name, char* text, std::size_t size);
  int GetValue(const char* name, double& value, char* units, std::size_t units_size);

  // Writes create the object when the view was opened for writing. A number
  // that is infinite or NaN, or units the units table does not know, are
  // refused (0).
  int SetValue(const char* name, const char* text, int flags = 0);
  int SetValue(const char* name, double number, const char* units, int flags = 0);
  int SetValue(const char* name, const CStrList& items, int flags = 0);
  // A number given in `units`, stored in the units the slot already has
  // (converted) when it holds a number with units those convert into; else
  // stored in `units` (an empty text: a bare number).
  int SetValueWithConversion(const char* name, double number, const char* units, int flags = 0);
  int DeleteSlots(const char* name);
  int DeleteSlots(const CStrList& names);
  // Every slot (own slots, in stored order) as a name list and a value-text
  // list: a text as stored, a number as "number\nunits" (the number alone
  // without units; written exactly, the shortest text that reads back the
  // same), a list as its items joined by line feeds. Each value item's data
  // word holds its slot's kind (1 text, 2 number, 3 list).
  int LoadAllSlots(CStrList& names, CStrList& values, int flags, int mode);
  // Writes each name/value-text pair back (value texts as LoadAllSlots gives
  // them). A nonzero data word gives the kind (a text stays a text, a list is
  // cut at its line feeds); without one the kind is guessed from the text: a
  // number with a units line becomes a number with units.
  int UnLoadAllSlots(const CStrList& names, const CStrList& values, int flags);
  // The names of every slot, as LoadAllSlots lists them, without the values.
  int LoadAllSlotNames(CStrList& names);
  // Writes every slot of `source` into this object, each as it would arrive
  // through the source's LoadAllSlots, lo_load_list2_trim and UnLoadAllSlots
  // (a value that its text changes arrives changed); 0 when the source
  // cannot be read or this object not written.
  int CopyAllSlotsFrom(CkvValueObject& source);
  // CopyAllSlotsFrom, then DeleteSlotsWhere(left_out) when it copied, with
  // the same slots left; the slots it would delete again are never written.
  // `left_out` must pick a name whatever its case, as names are matched.
  int CopyAllSlotsFrom(CkvValueObject& source, bool (*left_out)(std::string_view name));
  // Deletes every slot whose name (as LoadAllSlotNames lists it) `doomed`
  // picks, as DeleteSlots would with the list of those names; 0 when the
  // object cannot be read.
  int DeleteSlotsWhere(bool (*doomed)(std::string_view name));

  // Keeps the object's own slots as they stand; 0 when it cannot be read.
  int KeepSlots(CkvSlotsKept& kept);
  // Nonzero when a number write into any object was refused as not finite
  // since `kept` was taken.
  static int WriteRefusedSince(const CkvSlotsKept& kept);
  // Puts every slot that `put_back` picks back as it was when kept: one
  // written since returns to its kept value, one added since goes, one
  // deleted since comes back, each in its kept place; the other slots stay
  // as they are now. 0 when nothing was kept or the object cannot be
  // written. `put_back` must pick a name whatever its case.
  int PutBackSlots(const CkvSlotsKept& kept, bool (*put_back)(std::string_view name));

  // Name of the object and of its database.
  const char* Name() const { return object_.c_str(); }
  const char* Fn() const { return database_.c_str(); }

 protected:
  CkvValueObject(std::string database, std::string object, bool open_for_write);
  // The stored object the view shows, or null (a store that ended included).
  // Found by name once and kept while the store's generation stands.
  standin::Object* Stored();
  // The slot a read sees (after the view's validity rules), none when there
  // is none.
  std::optional<standin::ValueView> ReadSlot(const char* name, bool inherit);
  // The stored object to write into (created when the view may), or null.
  standin::Object* WritableObject();
  standin::Store* store_ = nullptr;
  std::string database_;
  std::string object_;
  bool open_for_write_ = false;

 private:
  const standin::Store* resolved_store_ = nullptr;
  standin::Object* resolved_ = nullptr;
  std::uint64_t resolved_generation_ = 0;
};

using CkvBaseObject = CkvValueObject;

// An object of a project database, opened by user instance or project.
class CkvProject;
class CkvGenericObject : public CkvValueObject {
 public:
  // flag 1 opens the object for writing (created by its first write).
  CkvGenericObject(unsigned user_instance, const char* database, const char* object, int flag,
                   void* reserved, int reserved2);
  CkvGenericObject(CkvProject* project, const char* database, const char* object, int flag,
                   void* reserved, int reserved2);
};

// An object of an installation (system) database named by its path.
class CkvSysGenericObject : public CkvValueObject {
 public:
  CkvSysGenericObject(unsigned user_instance, const char* path, const char* object, int flag,
                      void* reserved);
};

// A project object database.
class CkvODB {
 public:
  // flag 1 allows Create() of a missing database.
  CkvODB(unsigned user_instance, const char* database, int flag);
  virtual ~CkvODB() = default;
  int Exists();
  int Create();
  int Open();
  int Close();
  int ObjectExists(const char* object);
  // The number of objects the database holds (0 when it does not exist).
  int ObjectCount();
  int LoadAllSlots(const char* object, CStrList& names, CStrList& values, int flags, int mode);
  // Deletes the database and its objects.
  int Delete();

 protected:
  standin::Store* store_ = nullptr;
  std::string database_;
  int flag_ = 0;
};

// An installation database named by its path.
class CkvSysODB : public CkvODB {
 public:
  CkvSysODB(unsigned user_instance, const char* path, int flag);
};
