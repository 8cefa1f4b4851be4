// The steps CSizeEquip's readers share, for the framework's reader files
// only: the layered search, a slot's value as written, its conversion and
// the state check every read of a temperature or pressure makes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/host_lists.h"
#include "framework/size_equip.h"
#include "host/kvlista.h"
#include "host/kvstreamnames.h"

struct CSizeEquip::SearchViews {
  // One listed name, with the views of the streams it names, made when a
  // search first reads a stream of that class under it.
  struct ListedName {
    std::string text;
    std::array<std::unique_ptr<CkvStream>, std::size(data_access::kStreamProbeOrder)> streams;
    // The class the probe found for the name (null: no stream), at the
    // stream names' generation `probed_at` (0: not probed): a search asks
    // every listed name again for every slot, and the answer stands while
    // no stream is made or removed.
    const data_access::StreamClass* stream_class = nullptr;
    std::uint64_t probed_at = 0;
  };
  enum class OwnObject { kComponent, kBlock };

  CkvProject* project = nullptr;
  std::string dbs;
  std::string objs;
  // The listed names that are not empty, in the order searched.
  std::vector<ListedName> names;
  // Every listed database with every listed name, in the order searched.
  std::vector<std::unique_ptr<CkvGenericObject>> objects;
  // Which of the item's own objects the names name, in the order of their
  // first naming, for the two names last asked about: every search of an
  // item asks with the same two, so the names are compared once, not once a
  // search. A second naming of an object would read it again to no avail.
  std::string own_component_name;
  std::string own_block_name;
  bool own_known = false;
  std::array<OwnObject, 2> own_order{};
  std::size_t own_count = 0;
  // Searches made with these lists: the lists an item searches most are the
  // last to give way to new ones.
  std::size_t searches = 0;
};

namespace value_reading {

// Room for a reader's message with a slot, a name and a value.
inline constexpr std::size_t kMeasureMessageLen = 400;
// Room for a state's message.
inline constexpr std::size_t kStateMessageLen = 320;

// A design input or a fraction not used: where it was read from (OwnerPrefix;
// empty for none), the slot, the value and its units (" UNITS", or empty
// twice: the units as a suffix, or a blank and the units).
inline constexpr const char* kMsgInputNotAboveZero =
    "%s\"%s\" of %g%s%s is not above 0: it is not used.";

// Units and states ------------------------------------------------------------

// What a stream state given in some units can be checked for: units that
// convert into an absolute temperature, into an absolute pressure, or into
// neither.
enum class StateMeasure { kNeither, kTemperature, kPressure };

// What the units table says of one units spelling.
struct UnitsFacts {
  bool known = false;
  StateMeasure measure = StateMeasure::kNeither;
};

// The facts of `units`, each spelling looked up once and kept.
UnitsFacts FactsOfUnits(const char* units);

// The stream a view shows, or null for a view of anything else.
CkvStream* StreamOf(CkvValueObject* object);

// Why `value` in `units` (of `measure`) is no possible stream state, or null
// when it may be.
const char* ImpossibleStreamState(double value, const char* units, StateMeasure measure);

// Why `object`'s `slot`, read as `number` in `units` (of `measure`), is no
// state a fluid can have, as a warning naming the object (OwnerPrefix);
// empty when it may be one. The value is shown as written (`shown`,
// `shown_units`): -20 PSIG, not the -5.304 PSI it was read as.
std::string ImpossibleStateWarning(CkvValueObject* object, const char* slot, double number,
                                   const char* units, StateMeasure measure, double shown,
                                   const char* shown_units);
// The same for a state in hand, its message started by `owner` (OwnerPrefix,
// CriteriaPrefix, ObjectPrefix; empty for none).
std::string ImpossibleStateWarning(const std::string& owner, const char* slot, double number,
                                   const char* units, StateMeasure measure, double shown,
                                   const char* shown_units);

// The search -------------------------------------------------------------------

// The item's own objects, which the search reads before streams and
// databases, and the search's lists with their views.
struct SearchPlaces {
  CkvValueObject* component;
  const char* component_name;
  CkvValueObject* block;
  const char* block_name;
  CkvProject* project;
  CSizeEquip::SearchViews& lists;
};

// Reads `slot` with inheritance from one object, when it may be read (the
// read itself asks the view whether it may). `out` is left as it was, or
// as the read filled it; callers pass an empty slot.
bool ReadFromObject(CkvValueObject* object, const char* slot, CkvSlot& out);

// Notes, for the item's two names, which of its objects the listed names
// name and in which order.
void NoteOwnObjects(CSizeEquip::SearchViews& lists, const char* component_name,
                    const char* block_name);

// Reads `slot` of the stream `name` names in the class the probe found,
// through the view the search keeps for that name and class: the view when
// the slot was read, else null.
CkvStream* ReadListedStream(CkvProject* project, CSizeEquip::SearchViews::ListedName& name,
                            const data_access::StreamClass& stream_class, const char* slot,
                            CkvSlot& found);

// The search: the item's component record and block by name, then every
// listed name that is a stream, then every database with every name. Each
// place that holds the slot is shown to `visit(found, from)` in that order
// until it answers true (taken); false when no place was taken.
template <typename Visit>
bool VisitFoundSlots(const SearchPlaces& places, const char* slot, CkvSlot& found, Visit visit) {
  CSizeEquip::SearchViews& lists = places.lists;

  // A block mapped under the component's own name is still the block: it
  // answers what the component record lacks.
  NoteOwnObjects(lists, places.component_name, places.block_name);
  for (std::size_t i = 0; i < lists.own_count; ++i) {
    CkvValueObject* own = lists.own_order[i] == CSizeEquip::SearchViews::OwnObject::kComponent
                              ? places.component
                              : places.block;
    if (ReadFromObject(own, slot, found) && visit(found, own)) return true;
    found.Clear();
  }

  const std::uint64_t generation = StreamNamesGeneration();
  for (CSizeEquip::SearchViews::ListedName& name : lists.names) {
    if (name.probed_at != generation) {
      name.stream_class = data_access::ProbeStreamClass(places.project, name.text.c_str());
      name.probed_at = generation;
    }
    if (name.stream_class == nullptr) continue;
    if (CkvStream* stream =
            ReadListedStream(places.project, name, *name.stream_class, slot, found)) {
      if (visit(found, stream)) return true;
    }
    found.Clear();
  }

  if (places.project != nullptr) {
    for (const std::unique_ptr<CkvGenericObject>& object : lists.objects) {
      if (ReadFromObject(object.get(), slot, found) && visit(found, object.get())) return true;
      found.Clear();
    }
  }
  found.Clear();
  return false;
}

// The first place that holds the slot wins.
bool SearchSlot(const SearchPlaces& places, const char* slot, CkvSlot& found,
                CkvValueObject** from = nullptr);

// A slot's value --------------------------------------------------------------

// Number and units as stored: a text slot is a units name for the number the
// caller holds.
void StoreNumberAndUnits(const CkvSlot& slot, double* value, char* units, std::size_t size);

// The number of a slot read as a number: a number, or a text that is a whole
// number and nothing else (a count written as text).
bool SlotNumber(const CkvSlot& slot, double* value);

// The warning for a number slot whose own units measure another quantity
// than `wanted`; empty when they measure the same (or either is unknown).
std::string OtherMeasureWarning(const char* units, const char* name, const char* wanted);
std::string OtherMeasureWarning(const CkvSlot& slot, const char* name, const char* wanted);

// What a slot holds, as its user wrote it: a number with its units (empty
// for a plain number), or a text.
struct Written {
  bool is_number = false;
  double number = 0.0;
  std::string units;
  std::string text;
};

Written WrittenOf(const CkvSlot& slot);

// A number in hand (a screen's text, a criterion's number) as written:
// `units` empty for a plain number.
Written InHand(double number, const char* units);

void WarnOnce(CStrList& list, const char* text);

// " UNITS" for a message, or nothing for a plain number.
std::string UnitsSuffix(const std::string& units);

// A text where a number was wanted (a units name alone, "DEG C", or a word,
// "hot"), said once naming where it was read from: `object` (OwnerPrefix;
// null: nothing), or `owner` as the message starts (CriteriaPrefix).
void WarnTextNoNumber(CStrList& warnings, CkvValueObject* object, const char* slot,
                      const std::string& text);
void WarnTextNoNumber(CStrList& warnings, const std::string& owner, const char* slot,
                      const std::string& text);

// A number as written converted into `units` (either empty: as it stands).
// Units of another measure are warned; units that do not convert are not
// a number in `units` either.
bool ConvertWritten(const Written& written, const char* slot, const char* units, const char* mode,
                    double* out, CStrList& warnings);

// A value only above 0 is given: 0, and a number that rounds to nothing,
// is absent, a negative one is warned as written.
// `owner`, when given, starts the warning (OwnerPrefix, CriteriaPrefix).
CSizeEquip::Found AboveZero(const Written& written, const char* slot, double number,
                            double* value, CStrList& warnings, const std::string& owner = {});

// A found slot as a number in `units` (converted with `mode`: "b" absolute,
// "d" a difference), or refused with the reason warned: a text that is no
// number, units of another measure.
bool NumberOfFound(CkvValueObject* object, const CkvSlot& found, const char* slot,
                   const char* units, const char* mode, Written* written, double* number,
                   CStrList& warnings);

// The number of `slot` found by the layered search (`places`) or on one
// `object`, converted into `units`: absent, refused (the reason warned), or
// a value with the number as written beside it.
// `from_out`, when given, is set to the object the slot was found on.
CSizeEquip::Found NumberIn(const SearchPlaces* places, CkvValueObject* object, const char* slot,
                           const char* units, const char* mode, Written* written, double* number,
                           CStrList& warnings, CkvValueObject** from_out = nullptr);

// The criterion `name` of the model `key` as written: absent, refused (a
// text that is no number, warned), or a number with its own units.
CSizeEquip::Found CriterionAsWritten(const char* key, const char* name, Written* written,
                                     CStrList& warnings);

// What a slot found on `object` gives in `units`: true with `*value` set, or
// false when it is not used, the reason warned (once) in `warnings`.
// `wanted_facts`, when given, are the facts of `units` already looked up.
// With `text_is_units` a text slot names the units of the caller's preset
// (the old reads' way); without it a text that is no number is said and
// not used.
bool TakeFoundValue(CkvValueObject* object, const CkvSlot& found, const char* slot,
                    const char* units, double* value, CStrList& warnings,
                    const UnitsFacts* wanted_facts = nullptr, bool text_is_units = true);

// A bare read that meets a state (temperature, pressure) or a dimensionless
// PERCENT or FRACTION is a programming error: in a checking build it stops
// the run, naming the slot, so that no such read can hide in a path the
// tests walk.
void CheckBareRead(const char* slot, const char* units, const char* how);
void CheckBareFound(const char* slot, const CkvSlot& found);

}  // namespace value_reading
