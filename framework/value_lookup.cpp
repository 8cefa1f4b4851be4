// CSizeEquip value look-up: the layered search reads and the one-object reads,
// the whole-object loaders, the text routines and the correlations' power.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/number_text.h"
#include "framework/size_equip.h"
#include "framework/stream_amount.h"
#include "framework/value_rules.h"
#include "host/genx32.h"
#include "host/kvstreamnames.h"
#include "host/qml.h"
#include "host/ucnv32.h"
#include "host/uomcv32.h"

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

namespace {

// ln 10 to ten digits, as the sizing correlations have always used it: their
// powers agree with the published figures to about eleven digits.
constexpr double kLn10TenDigits = 2.302585093;
// A line cut out of a several-line text keeps at most this many characters.
constexpr std::size_t kTrimmedLineMax = 255;

using data_access::IsEmptyText;
using data_access::kUnitsScratchLen;
using data_access::StoreAsText;

// Stream states no fluid can have: a temperature below absolute zero, an
// absolute pressure of zero or less (a gauge value is taken absolute first).
constexpr const char* kAbsoluteTemperatureUnits = "DEG R";
constexpr const char* kBelowAbsoluteZero = "below absolute zero";
constexpr const char* kNoAbsolutePressure = "not above zero absolute pressure";
constexpr const char* kMsgImpossibleStreamState =
    "Stream \"%s\": \"%s\" of %g %s is %s and is not used.";
// The same of any other object: a block, a component record, a project item.
constexpr const char* kMsgImpossibleObjectState =
    "Object \"%s\": \"%s\" of %g %s is %s and is not used.";
constexpr std::size_t kStateMessageLen = 320;

// What a stream state given in some units can be checked for: units that
// convert into an absolute temperature, into an absolute pressure, or into
// neither.
enum class StateMeasure { kNeither, kTemperature, kPressure };

// What the units table says of one units spelling.
struct UnitsFacts {
  bool known = false;
  StateMeasure measure = StateMeasure::kNeither;
};

// Whether a spelling is known or converts does not depend on the number
// converted, and the units table does not change during a run: the reads
// ask about the same few spellings item after item, so each is looked up
// once and kept, a few at a time.
constexpr std::size_t kKeptUnitsSpellings = 16;

UnitsFacts FactsOfUnits(const char* units) {
  struct Kept {
    std::string spelling;
    UnitsFacts facts;
  };
  thread_local std::array<Kept, kKeptUnitsSpellings> kept;
  thread_local std::size_t next_kept = 0;
  // A read asks mostly about the spelling the last one asked about.
  thread_local std::size_t last_found = 0;
  const std::string_view spelling(units);
  if (!kept[last_found].spelling.empty() && kept[last_found].spelling == spelling)
    return kept[last_found].facts;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!kept[i].spelling.empty() && kept[i].spelling == spelling) {
      last_found = i;
      return kept[i].facts;
    }
  }
  char scratch[kUnitsScratchLen] = {};
  double ignored = 0.0;
  UnitsFacts facts;
  facts.known = units_is_known(units) != 0;
  if (units_adjust(units, kAbsoluteTemperatureUnits, 0.0, &ignored, scratch, "", "b"))
    facts.measure = StateMeasure::kTemperature;
  else if (units_adjust(units, host_names::kUnitsPsia, 0.0, &ignored, scratch, "", "b"))
    facts.measure = StateMeasure::kPressure;
  kept[next_kept] = {std::string(spelling), facts};
  last_found = next_kept;
  next_kept = (next_kept + 1) % kKeptUnitsSpellings;
  return facts;
}

// The stream a view shows, or null for a view of anything else: nearly every
// view asked about is a plain stream, told by its type alone.
CkvStream* StreamOf(CkvValueObject* object) {
  if (typeid(*object) == typeid(CkvStream)) return static_cast<CkvStream*>(object);
  return dynamic_cast<CkvStream*>(object);
}

// Why `value` in `units` (of `measure`) is no possible stream state, or null
// when it may be.
const char* ImpossibleStreamState(double value, const char* units, StateMeasure measure) {
  char scratch[kUnitsScratchLen] = {};
  double absolute = 0.0;
  switch (measure) {
    case StateMeasure::kTemperature:
      units_adjust(units, kAbsoluteTemperatureUnits, value, &absolute, scratch, "", "b");
      return absolute < 0.0 ? kBelowAbsoluteZero : nullptr;
    case StateMeasure::kPressure:
      units_adjust(units, host_names::kUnitsPsia, value, &absolute, scratch, "", "b");
      return absolute <= 0.0 ? kNoAbsolutePressure : nullptr;
    case StateMeasure::kNeither:
      break;
  }
  return nullptr;
}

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
bool ReadFromObject(CkvValueObject* object, const char* slot, CkvSlot& out) {
  return object != nullptr && object->GetValueWithInheritance(slot, out) != 0 && out.IsValid();
}

// Notes, for the item's two names, which of its objects the listed names
// name and in which order.
void NoteOwnObjects(CSizeEquip::SearchViews& lists, const char* component_name,
                    const char* block_name) {
  using Own = CSizeEquip::SearchViews::OwnObject;
  const char* component = component_name != nullptr ? component_name : "";
  const char* block = block_name != nullptr ? block_name : "";
  if (lists.own_known && lists.own_component_name == component && lists.own_block_name == block)
    return;
  lists.own_component_name = component;
  lists.own_block_name = block;
  lists.own_count = 0;
  bool component_named = false;
  bool block_named = false;
  for (const CSizeEquip::SearchViews::ListedName& name : lists.names) {
    if (!component_named && SameTextIgnoringCase(name.text.c_str(), component)) {
      component_named = true;
      lists.own_order[lists.own_count++] = Own::kComponent;
    }
    if (!block_named && SameTextIgnoringCase(name.text.c_str(), block)) {
      block_named = true;
      lists.own_order[lists.own_count++] = Own::kBlock;
    }
  }
  lists.own_known = true;
}

// Reads `slot` of the stream `name` names in the class the probe found,
// through the view the search keeps for that name and class: the view when
// the slot was read, else null.
CkvStream* ReadListedStream(CkvProject* project, CSizeEquip::SearchViews::ListedName& name,
                            const data_access::StreamClass& stream_class, const char* slot,
                            CkvSlot& found) {
  const std::size_t place =
      static_cast<std::size_t>(&stream_class - std::begin(data_access::kStreamProbeOrder));
  std::unique_ptr<CkvStream>& stream = name.streams[place];
  if (!stream) stream.reset(new (0) CkvStream(name.text.c_str(), stream_class.id, project, 0));
  return ReadFromObject(stream.get(), slot, found) ? stream.get() : nullptr;
}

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
                CkvValueObject** from = nullptr) {
  return VisitFoundSlots(places, slot, found, [&](const CkvSlot&, CkvValueObject* object) {
    if (from != nullptr) *from = object;
    return true;
  });
}

// Slot to outputs -------------------------------------------------------------

// Number and units as stored: a text slot is a units name for the number the
// caller holds.
void StoreNumberAndUnits(const CkvSlot& slot, double* value, char* units, std::size_t size) {
  if (slot.IsText()) {
    CopyText(units, size, slot.Text());
  } else if (slot.IsNumber()) {
    *value = slot.Number();
    if (slot.HasUnits()) CopyText(units, size, slot.Units());
  } else if (slot.IsList()) {
    *value = slot.Number();
  }
}

// The number of a slot read as a number: a number, or a text that is a whole
// number and nothing else (a count written as text).
bool SlotNumber(const CkvSlot& slot, double* value) {
  if (slot.IsNumber()) {
    *value = slot.Number();
    return true;
  }
  return slot.IsText() && data_access::WholeNumberOfText(slot.Text(), value);
}

// A number given in units that measure something else than its slot asks
// for: the slot, the units and the measure expected are named, once per
// slot, and the value is not used.
constexpr const char* kMsgUnitsOfAnotherMeasure =
    "\"%s\" is given in %s, units of %s; units of %s are expected. The value is not used.";
constexpr std::size_t kMeasureMessageLen = 400;
// A number in units this system cannot convert (a misspelling, units of no
// table) is no number in the units a step works in: said, not used.
constexpr const char* kMsgUnknownUnits =
    "\"%s\" is given in %s, units that are not known. The value is not used.";

// The warning for a number slot whose own units measure another quantity
// than `wanted`; empty when they measure the same (or either is unknown).
std::string OtherMeasureWarning(const char* units, const char* name, const char* wanted) {
  if (IsEmptyText(units) || IsEmptyText(wanted)) return {};
  const char* given = units_measure(units);
  const char* expected = units_measure(wanted);
  if (given == nullptr || expected == nullptr || std::strcmp(given, expected) == 0) return {};
  char text[kMeasureMessageLen];
  std::snprintf(text, sizeof text, kMsgUnitsOfAnotherMeasure,
                data_access::NamePrefixForMessage(name).c_str(),
                data_access::NamePrefixForMessage(units).c_str(), given, expected);
  return text;
}

std::string OtherMeasureWarning(const CkvSlot& slot, const char* name, const char* wanted) {
  if (!slot.IsNumber() || !slot.HasUnits()) return {};
  return OtherMeasureWarning(slot.Units(), name, wanted);
}

// A count is a plain number: one given in units of a physical measure (a
// tray count in PSIA) is a value meant for another slot, named like a number
// in units of another measure and not used. The measure the table calls
// dimensionless (PERCENT, FRACTION) still describes a number, not a quantity.
constexpr const char* kMsgCountInUnitsOfAMeasure =
    "\"%s\" is given in %s, units of %s; a count is expected. The value is not used.";
constexpr const char* kCountLikeMeasure = "dimensionless number";
// Counts are held as an int: a larger one cannot be sized or written back
// whole.
constexpr double kLargestCount = 2147483647.0;
constexpr const char* kMsgCountBeyondLimit =
    "%s\"%s\" of %.15g is beyond the largest count, %.0f. The value is not used and the item is "
    "not sized.";
// A count of 0 or less counts nothing; a fraction of a thing is one more
// thing: the object the count was read from (as said, with its colon; empty
// when none is named), the slot, the count as written and (made whole) the
// count used.
constexpr const char* kMsgCountBelowOne =
    "%s\"%s\" of %.15g is no count of 1 or more: it is not used.";
constexpr const char* kMsgCountMadeWhole =
    "%s\"%s\" of %.15g is not a whole count: it is made whole upwards, %d.";
constexpr const char* kCountOwnerObject = "Object";
constexpr const char* kCountOwnerStream = "Stream";

// The warning for a count found in `units` of a physical measure; empty for
// a count without units, in units the table does not know, or in units of
// a plain number.
std::string CountInUnitsWarning(const char* name, const char* units) {
  if (IsEmptyText(units)) return {};
  const char* given = units_measure(units);
  if (given == nullptr || std::strcmp(given, kCountLikeMeasure) == 0) return {};
  char text[kMeasureMessageLen];
  std::snprintf(text, sizeof text, kMsgCountInUnitsOfAMeasure,
                data_access::NamePrefixForMessage(name).c_str(),
                data_access::NamePrefixForMessage(units).c_str(), given);
  return text;
}

// The number in the wanted units: the slot's own units, or a text slot's
// text as the units of the caller's preset, are the source of the conversion.
// Units that do not convert into the wanted ones (unknown, or of another
// dimension) make the slot count as not found: the caller's value stays.
// `wanted_facts`, when given, are the facts of `wanted` already looked up.
bool StoreAdjusted(const CkvSlot& slot, double* value, const char* wanted,
                   const UnitsFacts* wanted_facts = nullptr) {
  const char* source = "";
  double number = *value;
  if (slot.IsText()) {
    if (!data_access::WholeNumberOfText(slot.Text(), &number)) source = slot.Text();
  } else if (slot.IsNumber()) {
    number = slot.Number();
    if (slot.HasUnits()) source = slot.Units();
  } else if (slot.IsList()) {
    number = slot.Number();
  }
  if (!IsEmptyText(source) && !IsEmptyText(wanted)) {
    // Units converted into their own spelling give the number back as it
    // stands when the table knows them: only that is left to ask.
    if (std::strcmp(source, wanted) == 0) {
      if (!(wanted_facts != nullptr ? *wanted_facts : FactsOfUnits(source)).known) return false;
    } else {
      char scratch[kUnitsScratchLen] = {};
      if (!units_adjust(source, wanted, number, &number, scratch, "", "b")) return false;
    }
  }
  *value = number;
  return true;
}

// A design input or a fraction not used: the slot and the value.
constexpr const char* kMsgInputNotAboveZero = "%s\"%s\" of %g%s%s is not above 0: it is not used.";
// The fraction's message names first where it was read from (OwnerPrefix).
constexpr const char* kMsgFractionOutOfRange =
    "%s\"%s\" of %.10g%s is no fraction between 0 and 1: it is not used.";
// A slot that holds a text where a number is wanted: a units name alone
// ("DEG C") or a word ("hot").
constexpr const char* kMsgTextNoNumber = "\"%s\" holds the text \"%s\", no number: it is not used.";
constexpr const char* kMsgObjectTextNoNumber =
    "Object \"%s\": \"%s\" holds the text \"%s\", no number: it is not used.";
constexpr const char* kMsgStreamTextNoNumber =
    "Stream \"%s\": \"%s\" holds the text \"%s\", no number: it is not used.";
constexpr const char* kMsgCriteriaTextNoNumber =
    "Design criteria \"%s\": \"%s\" holds the text \"%s\", no number: it is not used.";
// Where a refused value was read from, as its message names it first.
constexpr const char* kOwnerStream = "Stream \"%s\": ";
constexpr const char* kOwnerObject = "Object \"%s\": ";
constexpr const char* kOwnerCriteria = "Design criteria \"%s\": ";
// A design criterion no fluid can have as a state.
constexpr const char* kMsgImpossibleCriterionState =
    "Design criteria \"%s\": \"%s\" of %g %s is %s and is not used.";
// A value that passed a unit conversion lands a hair off its limit: 100
// PERCENT is a whole fraction.
constexpr double kRelativeLimitTolerance = 1e-9;

// What a slot holds, as its user wrote it: a number with its units (empty
// for a plain number), or a text.
struct Written {
  bool is_number = false;
  double number = 0.0;
  std::string units;
  std::string text;
};

Written WrittenOf(const CkvSlot& slot) {
  Written written;
  if (slot.IsNumber() || slot.IsList()) {
    written.is_number = true;
    written.number = slot.Number();
    if (slot.IsNumber() && slot.HasUnits()) written.units = slot.Units();
  } else if (slot.IsText()) {
    double number = 0.0;
    if (data_access::WholeNumberOfText(slot.Text(), &number) ||
        convert_todouble(slot.Text(), &number) == 0) {
      written.is_number = true;
      written.number = number;
    } else {
      written.text = slot.Text();
      while (!written.text.empty() && written.text.back() == '\n') written.text.pop_back();
    }
  }
  return written;
}

void WarnOnce(CStrList& list, const char* text) {
  if (text[0] != '\0' && !list.IsMember(text)) list.Append(text);
}

// " UNITS" for a message, or nothing for a plain number.
std::string UnitsSuffix(const std::string& units) {
  return units.empty() ? std::string() : " " + data_access::NamePrefixForMessage(units.c_str());
}

std::string OwnerText(const char* form, const char* name) {
  char text[kMeasureMessageLen];
  std::snprintf(text, sizeof text, form, data_access::NamePrefixForMessage(name).c_str());
  return text;
}

// The start of a message about a value read from `object` (a stream, or
// any other object: a block, a record, a project item); empty for none.
std::string OwnerPrefix(CkvValueObject* object) {
  if (object == nullptr) return {};
  return OwnerText(StreamOf(object) != nullptr ? kOwnerStream : kOwnerObject, object->Name());
}

// The same for a criterion under the criteria key `key`.
std::string CriteriaPrefix(const char* key) {
  return IsEmptyText(key) ? std::string() : OwnerText(kOwnerCriteria, key);
}

// A text where a number was wanted, of an object named or not.
void WarnTextNoNumber(CStrList& warnings, CkvValueObject* object, const char* slot,
                      const std::string& text) {
  char message[kMeasureMessageLen];
  const std::string slot_name = data_access::NamePrefixForMessage(slot);
  const std::string shown = data_access::NamePrefixForMessage(text.c_str());
  if (object == nullptr) {
    std::snprintf(message, sizeof message, kMsgTextNoNumber, slot_name.c_str(), shown.c_str());
  } else {
    std::snprintf(message, sizeof message,
                  StreamOf(object) != nullptr ? kMsgStreamTextNoNumber : kMsgObjectTextNoNumber,
                  data_access::NamePrefixForMessage(object->Name()).c_str(), slot_name.c_str(),
                  shown.c_str());
  }
  WarnOnce(warnings, message);
}

// A text where a number was wanted, of the criteria key `key`.
void WarnCriterionTextNoNumber(CStrList& warnings, const char* key, const char* name,
                               const std::string& text) {
  if (IsEmptyText(key)) {
    WarnTextNoNumber(warnings, nullptr, name, text);
    return;
  }
  char message[kMeasureMessageLen];
  std::snprintf(message, sizeof message, kMsgCriteriaTextNoNumber,
                data_access::NamePrefixForMessage(key).c_str(),
                data_access::NamePrefixForMessage(name).c_str(),
                data_access::NamePrefixForMessage(text.c_str()).c_str());
  WarnOnce(warnings, message);
}

// A number as written converted into `units` (either empty: as it stands).
// Units of another measure are warned; units that do not convert are not
// a number in `units` either.
bool ConvertWritten(const Written& written, const char* slot, const char* units, const char* mode,
                    double* out, CStrList& warnings) {
  if (written.units.empty() || IsEmptyText(units) || written.units == units) {
    if (!written.units.empty() && !IsEmptyText(units) && !FactsOfUnits(units).known) return false;
    *out = written.number;
    return true;
  }
  char scratch[kUnitsScratchLen] = {};
  double number = written.number;
  if (units_adjust(written.units.c_str(), units, number, &number, scratch, "", mode) == 0) {
    std::string text = OtherMeasureWarning(written.units.c_str(), slot, units);
    if (text.empty() && units_measure(written.units.c_str()) == nullptr) {
      char unknown[kMeasureMessageLen];
      std::snprintf(unknown, sizeof unknown, kMsgUnknownUnits,
                    data_access::NamePrefixForMessage(slot).c_str(),
                    data_access::NamePrefixForMessage(written.units.c_str()).c_str());
      text = unknown;
    }
    WarnOnce(warnings, text.c_str());
    return false;
  }
  *out = number;
  return true;
}

// A value only above 0 is given: 0, and a number that rounds to nothing,
// is absent, a negative one is warned as written.
// `owner`, when given, starts the warning (OwnerPrefix, CriteriaPrefix).
CSizeEquip::Found AboveZero(const Written& written, const char* slot, double number,
                            double* value, CStrList& warnings, const std::string& owner = {}) {
  if (value_rules::IsGivenAmount(number)) {
    *value = number;
    return CSizeEquip::Found::kValue;
  }
  if (number < 0.0) {
    char text[kMeasureMessageLen];
    const std::string units = UnitsSuffix(written.units);
    std::snprintf(text, sizeof text, kMsgInputNotAboveZero, owner.c_str(),
                  data_access::NamePrefixForMessage(slot).c_str(), written.number, units.c_str(),
                  "");
    WarnOnce(warnings, text);
    return CSizeEquip::Found::kRefused;
  }
  return CSizeEquip::Found::kAbsent;
}

// A number as written taken as a fraction or factor in `own_units`.
// `owner` starts the message that refuses it (OwnerPrefix, CriteriaPrefix).
CSizeEquip::Found TakeFractionWritten(const Written& written, const std::string& owner,
                                      const char* slot, const char* own_units,
                                      CSizeEquip::FractionRule rule, double* value,
                                      CStrList& warnings) {
  // A plain percentage read as written percent, the warning still naming
  // the number as its user wrote it.
  Written as_read = written;
  // A plain number within the tolerance of 1 is a whole fraction, not 1 %.
  if (rule == CSizeEquip::FractionRule::kFractionOrPlainPercent && written.units.empty() &&
      written.number > 1.0 + kRelativeLimitTolerance)
    as_read.units = host_names::kUnitsPercent;
  double own = 0.0;
  if (!ConvertWritten(as_read, slot, own_units, "b", &own, warnings))
    return CSizeEquip::Found::kRefused;
  if (rule == CSizeEquip::FractionRule::kFactor)
    return AboveZero(written, slot, own, value, warnings, owner);
  double fraction = own;
  if (!IsEmptyText(own_units) && std::strcmp(own_units, host_names::kUnitsFraction) != 0) {
    char scratch[kUnitsScratchLen] = {};
    units_adjust(own_units, host_names::kUnitsFraction, own, &fraction, scratch, "", "b");
  }
  if (fraction > 0.0 && fraction <= 1.0 + kRelativeLimitTolerance) {
    // A hair above a whole fraction is a whole fraction (100 %).
    if (fraction > 1.0) {
      own = 1.0;
      if (!IsEmptyText(own_units) && std::strcmp(own_units, host_names::kUnitsFraction) != 0) {
        char scratch[kUnitsScratchLen] = {};
        units_adjust(host_names::kUnitsFraction, own_units, 1.0, &own, scratch, "", "b");
      }
    }
    *value = own;
    return CSizeEquip::Found::kValue;
  }
  if (fraction == 0.0) return CSizeEquip::Found::kAbsent;
  char text[kMeasureMessageLen];
  const std::string units = UnitsSuffix(written.units);
  std::snprintf(text, sizeof text, kMsgFractionOutOfRange, owner.c_str(),
                data_access::NamePrefixForMessage(slot).c_str(), written.number, units.c_str());
  WarnOnce(warnings, text);
  return CSizeEquip::Found::kRefused;
}

#ifdef DIMENSOR_CHECKED_READS
// Whether `units` are of a measure the bare reads must not be asked for, or
// find: a state (temperature, pressure) or a dimensionless PERCENT or
// FRACTION, whose numbers mean nothing without their units.
bool MeasureNeedsItsReader(const char* units) {
  if (IsEmptyText(units)) return false;
  const UnitsFacts facts = FactsOfUnits(units);
  if (facts.measure != StateMeasure::kNeither) return true;
  const char* measure = units_measure(units);
  return measure != nullptr && std::strcmp(measure, "dimensionless number") == 0;
}
#endif

// A bare read that meets such a measure is a programming error: in a
// checking build it stops the run, naming the slot, so that no such read
// can hide in a path the tests walk.
void CheckBareRead(const char* slot, const char* units, const char* how) {
#ifdef DIMENSOR_CHECKED_READS
  if (!MeasureNeedsItsReader(units)) return;
  std::fprintf(stderr,
               "programming error: a bare read of \"%s\" %s %s; read it through the reader "
               "for its measure\n",
               slot != nullptr ? slot : "", how, units);
  std::abort();
#else
  (void)slot;
  (void)units;
  (void)how;
#endif
}

void CheckBareFound(const char* slot, const CkvSlot& found) {
  if (found.IsNumber() && found.HasUnits()) CheckBareRead(slot, found.Units(), "found");
}

// Why `object`'s `slot`, read as `number` in `units` (of `measure`), is no
// state a fluid can have, as a warning; empty when it may be one. A stream
// is named as a stream, any other object (a block, a record, an item) as
// an object. The value is shown as written (`shown`, `shown_units`): -20
// PSIG, not the -5.304 PSI it was read as.
std::string ImpossibleStateWarning(CkvValueObject* object, const char* slot, double number,
                                   const char* units, StateMeasure measure, double shown,
                                   const char* shown_units) {
  const char* problem = ImpossibleStreamState(number, units, measure);
  if (problem == nullptr) return {};
  char text[kStateMessageLen];
  std::snprintf(text, sizeof text,
                StreamOf(object) != nullptr ? kMsgImpossibleStreamState
                                            : kMsgImpossibleObjectState,
                data_access::NamePrefixForMessage(object->Name()).c_str(),
                data_access::NamePrefixForMessage(slot).c_str(), shown,
                data_access::NamePrefixForMessage(shown_units).c_str(), problem);
  return text;
}

// What a slot found on `object` gives in `units`: true with `*value` set, or
// false when it is not used, the reason warned (once) in `warnings`.
// `wanted_facts`, when given, are the facts of `units` already looked up.
// With `text_is_units` a text slot names the units of the caller's preset
// (the old reads' way); without it a text that is no number is said and
// not used.
bool TakeFoundValue(CkvValueObject* object, const CkvSlot& found, const char* slot,
                    const char* units, double* value, CStrList& warnings,
                    const UnitsFacts* wanted_facts = nullptr, bool text_is_units = true) {
  const bool units_wanted = !IsEmptyText(units);
  CkvSlot typed_number;
  if (!text_is_units && found.IsText()) {
    const Written written = WrittenOf(found);
    if (!written.is_number) {
      WarnTextNoNumber(warnings, object, slot, written.text);
      return false;
    }
    typed_number.SetNumber(written.number, "");
    return TakeFoundValue(object, typed_number, slot, units, value, warnings, wanted_facts, false);
  }
  double number = *value;
  if (!StoreAdjusted(found, &number, units, wanted_facts)) {
    const std::string text = OtherMeasureWarning(found, slot, units);
    if (!text.empty() && !warnings.IsMember(text.c_str())) warnings.Append(text.c_str());
    return false;
  }
  // A state no fluid can have is no value at all, wherever it is read: it
  // is reported and the reader goes on as if the object had not given it.
  // Only a number in units of temperature or pressure can be one.
  const char* state_units = units_wanted ? units : found.HasUnits() ? found.Units() : "";
  const StateMeasure measure = IsEmptyText(state_units) ? StateMeasure::kNeither
                               : wanted_facts != nullptr ? wanted_facts->measure
                                                         : FactsOfUnits(state_units).measure;
  if (measure != StateMeasure::kNeither && object != nullptr) {
    const bool own_units = found.IsNumber() && found.HasUnits();
    const std::string text =
        ImpossibleStateWarning(object, slot, number, state_units, measure,
                               own_units ? found.Number() : number,
                               own_units ? found.Units() : state_units);
    if (!text.empty()) {
      if (!warnings.IsMember(text.c_str())) warnings.Append(text.c_str());
      return false;
    }
  }
  *value = number;
  return true;
}


}  // namespace

// Shared text and slot helpers ------------------------------------------------

namespace data_access {

std::string NamePrefixForMessage(const char* name) {
  std::string prefix = name != nullptr ? name : "";
  if (prefix.size() <= kMessageNamePrefixLen) return prefix;
  std::size_t end = kMessageNamePrefixLen;
  // Back over continuation bytes (10xxxxxx) to the lead byte of the
  // character the limit falls in, and cut before it.
  while (end > 0 && (static_cast<unsigned char>(prefix[end]) & 0xC0) == 0x80) --end;
  prefix.resize(end);
  return prefix;
}

void AppendQuotedName(std::string& names, const std::string& name) {
  if (name.empty()) return;
  const std::string quoted = "\"" + name + "\"";
  if ((", " + names + ", ").find(", " + quoted + ", ") != std::string::npos) return;
  names += (names.empty() ? "" : ", ") + quoted;
}

std::string QuotedNames(void* list, void* more) {
  std::string names;
  for (void* one : {list, more})
    for (int i = 0; one != nullptr && i < list2_length(one); ++i) {
      const char* name = list2_get_item(one, i, nullptr);
      AppendQuotedName(names, name != nullptr ? name : "");
    }
  return names;
}

bool SameStreamName(const char* a, const char* b) {
  std::string x = a ? a : "";
  std::string y = b ? b : "";
  while (!x.empty() && (x.back() == ' ' || x.back() == '\t')) x.pop_back();
  while (!y.empty() && (y.back() == ' ' || y.back() == '\t')) y.pop_back();
  return SameTextIgnoringCase(x.c_str(), y.c_str());
}

bool WholeNumberOfText(const char* text, double* value) {
  if (text == nullptr) return false;
  const char* begin = text;
  while (*begin == ' ' || *begin == '\t') ++begin;
  const char* end = begin + std::strlen(begin);
  while (end > begin && (end[-1] == ' ' || end[-1] == '\t')) --end;
  if (begin < end && *begin == '+') ++begin;
  long long whole = 0;
  const auto [stop, fault] = std::from_chars(begin, end, whole);
  if (begin == end || fault != std::errc() || stop != end) return false;
  *value = static_cast<double>(whole);
  return true;
}

std::int32_t WholeCount(double value) {
  const double whole = std::trunc(value);
  if (!(whole > -2147483648.0)) return INT32_MIN;
  if (!(whole < 2147483647.0)) return INT32_MAX;
  return static_cast<std::int32_t>(whole);
}

void FormatWholeNumber(double value, char* out, std::size_t size) {
  const double whole = std::trunc(value);
  // Beyond the range of an int the cast would be undefined: print the whole
  // part as a floating value instead.
  if (whole >= -2147483648.0 && whole <= 2147483647.0) {
    // The digits "%d" gives, without a printf pass: results write counts
    // by the thousand. A room too small for them is cut as printf cuts.
    if (size > 1) {
      const auto [end, fault] = std::to_chars(out, out + size - 1, static_cast<int>(whole));
      if (fault == std::errc()) {
        *end = '\0';
        return;
      }
    }
    std::snprintf(out, size, "%d", static_cast<int>(whole));
  } else {
    // Printed whole when it fits; a number too long for `out` is written
    // short ("1e+300"), never cut into other digits.
    FormatNumberText(out, size, "%.0f", whole);
  }
}

void AppendSlotItems(const CkvSlot& slot, CStrList& items, bool units_item) {
  if (slot.IsText()) {
    items.AddTextList(slot.Text(), '\n');
  } else if (slot.IsList()) {
    items.AppendList(slot.List());
  } else if (slot.IsNumber()) {
    char number[64];
    FormatWholeNumber(slot.Number(), number, sizeof number);
    items.Append(number);
    if (units_item && slot.HasUnits()) items.Append(slot.Units());
  }
}

void StoreAsText(const CkvSlot& slot, char* text, std::size_t size) {
  if (slot.IsText()) {
    // Its lines joined again are the text itself, less a line break that
    // ends it.
    std::string_view lines(slot.Text());
    if (!lines.empty() && lines.back() == '\n') lines.remove_suffix(1);
    if (!lines.empty()) JoinText(text, size, {lines});
    return;
  }
  CStrList items;
  AppendSlotItems(slot, items, false);
  const std::string joined = items.Joined("\n");
  if (!joined.empty()) CopyText(text, size, joined.c_str());
}

const char* ImpossibleTemperature(double value, const char* units) {
  if (IsEmptyText(units) || FactsOfUnits(units).measure != StateMeasure::kTemperature)
    return nullptr;
  return ImpossibleStreamState(value, units, StateMeasure::kTemperature);
}

const char* ImpossiblePressure(double value, const char* units) {
  if (IsEmptyText(units) || FactsOfUnits(units).measure != StateMeasure::kPressure)
    return nullptr;
  return ImpossibleStreamState(value, units, StateMeasure::kPressure);
}

}  // namespace data_access

// Search reads ----------------------------------------------------------------

namespace {

// Calls `visit` with each item of a line-feed-separated list that is not
// empty, in order.
template <typename Visit>
void ForEachListedText(std::string_view list, Visit visit) {
  while (!list.empty()) {
    const std::size_t end = std::min(list.find('\n'), list.size());
    if (end > 0) visit(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
}

}  // namespace

CSizeEquip::SearchViews& CSizeEquip::SearchViewsFor(const char* dbs, const char* objs) {
  const std::string_view databases(dbs != nullptr ? dbs : "");
  const std::string_view names(objs != nullptr ? objs : "");
  // The kept lists stand most recently searched first: nearly every search
  // asks with the lists of the one before it.
  for (std::size_t i = 0; i < search_views.size(); ++i) {
    const std::shared_ptr<SearchViews>& kept = search_views[i];
    if (kept && kept->project == project && kept->objs == names && kept->dbs == databases) {
      std::rotate(search_views.begin(), search_views.begin() + i, search_views.begin() + i + 1);
      ++search_views.front()->searches;
      return *search_views.front();
    }
  }
  auto views = std::make_shared<SearchViews>();
  views->searches = 1;
  views->project = project;
  views->dbs = databases;
  views->objs = names;
  ForEachListedText(names, [&](std::string_view name) {
    views->names.push_back({std::string(name), {}});
  });
  if (project != nullptr) {
    ForEachListedText(databases, [&](std::string_view listed) {
      const std::string database(listed);
      for (const SearchViews::ListedName& name : views->names) {
        views->objects.emplace_back(
            new (0) CkvGenericObject(project, database.c_str(), name.text.c_str(), 0, nullptr, 0));
      }
    });
  }
  // An empty place, else the least searched lists (of equals, the least
  // recent) give way; the new lists stand first.
  std::size_t replaced = search_views.size() - 1;
  for (std::size_t i = search_views.size(); i-- > 0;) {
    if (!search_views[i]) {
      replaced = i;
      break;
    }
    if (search_views[i]->searches < search_views[replaced]->searches) replaced = i;
  }
  search_views[replaced] = std::move(views);
  std::rotate(search_views.begin(), search_views.begin() + replaced,
              search_views.begin() + replaced + 1);
  return *search_views.front();
}

int CSizeEquip::lib_get_value_c(const char* dbs, const char* objs, const char* slot, char* text,
                                std::size_t size, const char* /*mode*/) {
  if (IsEmptyText(slot) || text == nullptr || size == 0) return 0;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  CkvSlot found;
  if (SearchSlot(places, slot, found)) StoreAsText(found, text, size);
  return text[0] != '\0' ? 1 : 0;
}

int CSizeEquip::lib_get_value_n(const char* dbs, const char* objs, const char* slot,
                                double* value, const char* /*mode*/) {
  if (IsEmptyText(slot) || value == nullptr) return 0;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  CkvSlot found;
  if (!SearchSlot(places, slot, found)) return 0;
  CheckBareFound(slot, found);
  if (!SlotNumber(found, value)) return 0;
  return *value != 0.0 ? 1 : 0;
}

int CSizeEquip::lib_get_number_and_units(const char* dbs, const char* objs, const char* slot,
                                         double* value, char* units, std::size_t units_size) {
  if (IsEmptyText(slot) || value == nullptr || units == nullptr || units_size == 0) return 0;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  CkvSlot found;
  if (SearchSlot(places, slot, found)) {
    CheckBareFound(slot, found);
    StoreNumberAndUnits(found, value, units, units_size);
  }
  return (*value != 0.0 && units[0] != '\0') ? 1 : 0;
}

int CSizeEquip::lib_get_and_adjust(const char* dbs, const char* objs, const char* slot,
                                   double* value, const char* units) {
  if (IsEmptyText(slot) || value == nullptr) return 0;
  CheckBareRead(slot, units, "asks for");
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  CkvSlot found;
  CkvValueObject* from = nullptr;
  if (!SearchSlot(places, slot, found, &from)) return *value != 0.0 ? 1 : 0;
  if (IsEmptyText(units)) CheckBareFound(slot, found);
  if (!TakeFoundValue(from, found, slot, units, value, warnings)) return 0;
  return *value != 0.0 ? 1 : 0;
}

CSizeEquip::Found CSizeEquip::lib_read_value(const char* dbs, const char* objs, const char* slot,
                                             const char* units, double* value) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  CkvSlot found;
  CkvValueObject* from = nullptr;
  if (!SearchSlot(places, slot, found, &from)) return Found::kAbsent;
  return TakeFoundValue(from, found, slot, units, value, warnings, nullptr, false)
             ? Found::kValue
             : Found::kRefused;
}

bool CSizeEquip::IsGivenInput(const char* slot, double value, const char* units) {
  if (value_rules::IsGivenAmount(value)) return true;
  if (value < 0.0) {
    char text[kMeasureMessageLen];
    const bool with_units = !IsEmptyText(units);
    std::snprintf(text, sizeof text, kMsgInputNotAboveZero, "",
                  data_access::NamePrefixForMessage(slot).c_str(), value, with_units ? " " : "",
                  with_units ? data_access::NamePrefixForMessage(units).c_str() : "");
    if (!warnings.IsMember(text)) warnings.Append(text);
  }
  return false;
}

bool CSizeEquip::IsUsableFraction(const char* slot, double value) {
  if (value > 0.0 && value <= 1.0) return true;
  if (value != 0.0) {
    char text[kMeasureMessageLen];
    std::snprintf(text, sizeof text, kMsgFractionOutOfRange, "",
                  data_access::NamePrefixForMessage(slot).c_str(), value, "");
    if (!warnings.IsMember(text)) warnings.Append(text);
  }
  return false;
}

void CSizeEquip::WarnOtherMeasure(const char* name, const char* given_units, const char* units) {
  const std::string text = OtherMeasureWarning(given_units, name, units);
  if (!text.empty() && !warnings.IsMember(text.c_str())) warnings.Append(text.c_str());
}

void CSizeEquip::WarnOtherMeasure(const CkvSlot& found, const char* slot, const char* units) {
  const std::string text = OtherMeasureWarning(found, slot, units);
  if (!text.empty() && !warnings.IsMember(text.c_str())) warnings.Append(text.c_str());
}

bool CSizeEquip::CountInUnitsOfAMeasure(const char* slot, const char* units) {
  const std::string text = CountInUnitsWarning(slot, units);
  if (text.empty()) return false;
  if (!warnings.IsMember(text.c_str())) warnings.Append(text.c_str());
  return true;
}

bool CSizeEquip::CountBeyondLimit(const char* slot, double value) {
  return CountBeyondLimitSaid("", slot, value, value);
}

bool CSizeEquip::CountBeyondLimitSaid(const std::string& said, const char* slot, double value,
                                      double as_written) {
  if (std::trunc(value) <= kLargestCount) return false;
  char text[kMeasureMessageLen];
  std::snprintf(text, sizeof text, kMsgCountBeyondLimit, said.c_str(),
                data_access::NamePrefixForMessage(slot).c_str(), as_written, kLargestCount);
  if (!errors.IsMember(text)) errors.Append(text);
  count_refused = true;
  return true;
}

void CSizeEquip::WarnCountText(CkvValueObject* object, const char* slot, const CkvSlot& found) {
  // A word where a count is wanted ("high") is said; an empty text is a
  // count not given.
  if (!found.IsText() || IsEmptyText(found.Text())) return;
  WarnTextNoNumber(warnings, object, slot, found.Text());
}

std::string CSizeEquip::CountOwnerLabel(CkvValueObject* object) {
  if (object == nullptr || !object->IsValid()) return {};
  const std::string name = data_access::NamePrefixForMessage(object->Name());
  if (name.empty()) return {};
  return std::string(StreamOf(object) != nullptr ? kCountOwnerStream : kCountOwnerObject) + " \"" +
         name + "\"";
}

std::optional<std::int32_t> CSizeEquip::TakeWholeCount(const char* slot, double value) {
  return TakeWholeCount(static_cast<const char*>(nullptr), slot, value);
}

std::optional<std::int32_t> CSizeEquip::TakeWholeCount(CkvValueObject* object, const char* slot,
                                                       double value) {
  return TakeWholeCount(CountOwnerLabel(object).c_str(), slot, value);
}

std::optional<std::int32_t> CSizeEquip::TakeWholeCount(const char* owner, const char* slot,
                                                       double value) {
  // A count that came through a unit conversion may miss its whole number
  // by a few bits: within this share of it (and never more than the most a
  // conversion of a count an int holds is off by), it is that number.
  constexpr double kWholeTolerance = 1e-9;
  constexpr double kWholeSlackAtMost = 1e-6;
  const double nearest = std::round(value);
  const bool whole_already =
      std::fabs(value - nearest) <=
      std::min(kWholeTolerance * std::fabs(nearest), kWholeSlackAtMost);
  const std::string said = IsEmptyText(owner) ? std::string() : std::string(owner) + ": ";
  const std::string slot_name = data_access::NamePrefixForMessage(slot);
  char text[kMeasureMessageLen];
  // 0, below 0 and no number at all count nothing: said with the value as
  // written, and not used.
  if (!(value > 0.0) || (whole_already && nearest == 0.0)) {
    std::snprintf(text, sizeof text, kMsgCountBelowOne, said.c_str(), slot_name.c_str(), value);
    if (!warnings.IsMember(text)) warnings.Append(text);
    return std::nullopt;
  }
  // A part of a thing is one more thing: 0.4 is 1, 2.5 is 3.
  const double made_whole = whole_already ? nearest : std::ceil(value);
  if (CountBeyondLimitSaid(said, slot, made_whole, value)) return std::nullopt;
  const std::int32_t whole = data_access::WholeCount(made_whole);
  if (!whole_already) {
    std::snprintf(text, sizeof text, kMsgCountMadeWhole, said.c_str(), slot_name.c_str(), value,
                  whole);
    if (!warnings.IsMember(text)) warnings.Append(text);
  }
  return whole;
}

CSizeEquip::Found CSizeEquip::TakeFoundCount(CkvValueObject* from, const char* slot,
                                             const CkvSlot& found, std::int32_t* count) {
  if (found.IsNumber() && found.HasUnits() && CountInUnitsOfAMeasure(slot, found.Units()))
    return Found::kRefused;
  double number = 0.0;
  if (!SlotNumber(found, &number)) {
    // An empty text is a count not given; a word is said.
    if (!found.IsText() || IsEmptyText(found.Text())) return Found::kAbsent;
    WarnCountText(from, slot, found);
    return Found::kRefused;
  }
  const std::optional<std::int32_t> whole = TakeWholeCount(from, slot, number);
  if (!whole) return Found::kRefused;
  *count = *whole;
  return Found::kValue;
}

CSizeEquip::Found CSizeEquip::ReadWholeCount(const char* dbs, const char* objs, const char* slot,
                                             std::int32_t* count) {
  if (IsEmptyText(slot) || count == nullptr) return Found::kAbsent;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  CkvSlot found;
  CkvValueObject* from = nullptr;
  if (!SearchSlot(places, slot, found, &from)) return Found::kAbsent;
  return TakeFoundCount(from, slot, found, count);
}

CSizeEquip::Found CSizeEquip::ReadWholeCountApi(CkvValueObject* object, const char* slot,
                                                std::int32_t* count) {
  CkvSlot found;
  if (object == nullptr || IsEmptyText(slot) || count == nullptr ||
      !ReadFromObject(object, slot, found) || !found.IsValid())
    return Found::kAbsent;
  return TakeFoundCount(object, slot, found, count);
}

CSizeEquip::Found CSizeEquip::ReadCountAsWritten(const char* dbs, const char* objs,
                                                 const char* slot, double* value,
                                                 bool within_int) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  CkvSlot found;
  CkvValueObject* from = nullptr;
  if (!SearchSlot(places, slot, found, &from)) return Found::kAbsent;
  if (found.IsNumber() && found.HasUnits() && CountInUnitsOfAMeasure(slot, found.Units()))
    return Found::kRefused;
  double number = *value;
  if (!SlotNumber(found, &number)) {
    // An empty text is a count not given; a word is said.
    if (found.IsText() && IsEmptyText(found.Text())) return Found::kAbsent;
    WarnCountText(from, slot, found);
    return Found::kRefused;
  }
  if (within_int && CountBeyondLimit(slot, number)) return Found::kRefused;
  *value = number;
  return Found::kValue;
}

bool CSizeEquip::CountInUnitsOfAMeasure(CkvValueObject* object, const char* slot) {
  CkvSlot found;
  return !IsEmptyText(slot) && ReadFromObject(object, slot, found) && found.IsNumber() &&
         found.HasUnits() && CountInUnitsOfAMeasure(slot, found.Units());
}

// One-object reads ------------------------------------------------------------

int CSizeEquip::lib_get_value_c_api(CkvValueObject* object, const char* slot, char* text,
                                    std::size_t size, const char* /*mode*/) {
  if (object == nullptr || !object->IsValid()) return 0;
  if (IsEmptyText(slot) || text == nullptr || size == 0) return 0;
  CkvSlot found;
  if (ReadFromObject(object, slot, found)) StoreAsText(found, text, size);
  return text[0] != '\0' ? 1 : 0;
}

int CSizeEquip::lib_get_value_n_api(CkvValueObject* object, const char* slot, double* value,
                                    const char* /*mode*/) {
  // The read itself asks the view whether it may be read.
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return 0;
  CkvSlot found;
  if (!ReadFromObject(object, slot, found)) return 0;
  CheckBareFound(slot, found);
  if (!SlotNumber(found, value)) return 0;
  return *value != 0.0 ? 1 : 0;
}

int CSizeEquip::lib_get_number_and_units_api(CkvValueObject* object, const char* slot,
                                             double* value, char* units,
                                             std::size_t units_size) {
  if (object == nullptr || !object->IsValid()) return 0;
  if (IsEmptyText(slot) || value == nullptr || units == nullptr || units_size == 0) return 0;
  CkvSlot found;
  if (ReadFromObject(object, slot, found)) {
    CheckBareFound(slot, found);
    StoreNumberAndUnits(found, value, units, units_size);
  }
  return (*value != 0.0 && units[0] != '\0') ? 1 : 0;
}

int CSizeEquip::lib_get_and_adjust_api(CkvValueObject* object, const char* slot, double* value,
                                       const char* units) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return 0;
  CheckBareRead(slot, units, "asks for");
  CkvSlot found;
  // The read asks the view whether it may be read; only a slot not read
  // needs to know whether the view could be.
  if (!ReadFromObject(object, slot, found)) return object->IsValid() && *value != 0.0 ? 1 : 0;
  if (IsEmptyText(units)) CheckBareFound(slot, found);
  const UnitsFacts wanted_facts = !IsEmptyText(units) ? FactsOfUnits(units) : UnitsFacts{};
  if (!TakeFoundValue(object, found, slot, units, value, warnings,
                      !IsEmptyText(units) ? &wanted_facts : nullptr))
    return 0;
  return *value != 0.0 ? 1 : 0;
}

CSizeEquip::Found CSizeEquip::lib_read_value_api(CkvValueObject* object, const char* slot,
                                                 const char* units, double* value) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  CkvSlot found;
  if (!ReadFromObject(object, slot, found)) return Found::kAbsent;
  return TakeFoundValue(object, found, slot, units, value, warnings, nullptr, false)
             ? Found::kValue
             : Found::kRefused;
}

// Readers by measure -----------------------------------------------------------

void CSizeEquip::CheckBareCriterion(const char* name, const char* units) {
  CheckBareRead(name, units, "(a criterion) met");
}

namespace {

// A number in hand (a screen's text, a criterion's number) as written:
// `units` empty for a plain number.
Written InHand(double number, const char* units) {
  Written written;
  written.is_number = true;
  written.number = number;
  if (!IsEmptyText(units)) written.units = units;
  return written;
}

// A found slot as a number in `units` (converted with `mode`: "b" absolute,
// "d" a difference), or refused with the reason warned: a text that is no
// number, units of another measure.
bool NumberOfFound(CkvValueObject* object, const CkvSlot& found, const char* slot,
                   const char* units, const char* mode, Written* written, double* number,
                   CStrList& warnings) {
  *written = WrittenOf(found);
  if (!written->is_number) {
    WarnTextNoNumber(warnings, object, slot, written->text);
    return false;
  }
  return ConvertWritten(*written, slot, units, mode, number, warnings);
}

// The number of `slot` found by the layered search (`places`) or on one
// `object`, converted into `units`: absent, refused (the reason warned), or
// a value with the number as written beside it.
// `from_out`, when given, is set to the object the slot was found on.
CSizeEquip::Found NumberIn(const SearchPlaces* places, CkvValueObject* object, const char* slot,
                           const char* units, const char* mode, Written* written, double* number,
                           CStrList& warnings, CkvValueObject** from_out = nullptr) {
  CkvSlot found;
  CkvValueObject* from = object;
  if (places != nullptr ? !SearchSlot(*places, slot, found, &from)
                        : !ReadFromObject(object, slot, found))
    return CSizeEquip::Found::kAbsent;
  if (from_out != nullptr) *from_out = from;
  return NumberOfFound(from, found, slot, units, mode, written, number, warnings)
             ? CSizeEquip::Found::kValue
             : CSizeEquip::Found::kRefused;
}

// The criterion `name` of the model `key` as written: absent, refused (a
// text that is no number, warned), or a number with its own units.
CSizeEquip::Found CriterionAsWritten(const char* key, const char* name, Written* written,
                                     CStrList& warnings) {
  char stored_units[kNameLen] = {};
  double raw = 0.0;
  if (qml_get_and_adjust_criteria_n(key, name, &raw, "", stored_units, sizeof stored_units) == 0) {
    char text[kNameLen] = {};
    if (qml_get_criteria_value_c(key, name, text, sizeof text) == 0)
      return CSizeEquip::Found::kAbsent;
    WarnCriterionTextNoNumber(warnings, key, name, text);
    return CSizeEquip::Found::kRefused;
  }
  written->is_number = true;
  written->number = raw;
  written->units = stored_units;
  return CSizeEquip::Found::kValue;
}

}  // namespace

CSizeEquip::Found CSizeEquip::ReadNumberAsWrittenApi(CkvValueObject* object, const char* slot,
                                                     double* number, char* units,
                                                     std::size_t size) {
  CkvSlot found;
  if (IsEmptyText(slot) || number == nullptr || !ReadFromObject(object, slot, found))
    return Found::kAbsent;
  const Written written = WrittenOf(found);
  if (!written.is_number) {
    // A slot that holds nothing readable (an empty text) is no value either.
    if (written.text.empty()) return Found::kAbsent;
    WarnTextNoNumber(warnings, object, slot, written.text);
    return Found::kRefused;
  }
  *number = written.number;
  if (units != nullptr && size > 0) CopyText(units, size, written.units.c_str());
  return Found::kValue;
}

CSizeEquip::Found CSizeEquip::ReadCriterionAsWritten(const char* key, const char* name,
                                                     double* number, char* units,
                                                     std::size_t size) {
  if (IsEmptyText(key) || IsEmptyText(name) || number == nullptr) return Found::kAbsent;
  Written written;
  const Found found = CriterionAsWritten(key, name, &written, warnings);
  if (found != Found::kValue) return found;
  *number = written.number;
  if (units != nullptr && size > 0) CopyText(units, size, written.units.c_str());
  return Found::kValue;
}

CSizeEquip::Found CSizeEquip::ReadCriterion(const char* name, const char* units, double* value) {
  if (IsEmptyText(name) || value == nullptr) return Found::kAbsent;
  Written written;
  const Found found = CriterionAsWritten(equip_full_code, name, &written, warnings);
  if (found != Found::kValue) return found;
  double number = 0.0;
  if (!ConvertWritten(written, name, units, "b", &number, warnings)) return Found::kRefused;
  const char* state_units = !IsEmptyText(units) ? units : written.units.c_str();
  const StateMeasure measure =
      IsEmptyText(state_units) ? StateMeasure::kNeither : FactsOfUnits(state_units).measure;
  if (const char* problem = ImpossibleStreamState(number, state_units, measure)) {
    char text[kStateMessageLen];
    std::snprintf(text, sizeof text, kMsgImpossibleCriterionState,
                  data_access::NamePrefixForMessage(equip_full_code).c_str(),
                  data_access::NamePrefixForMessage(name).c_str(), written.number,
                  data_access::NamePrefixForMessage(
                      written.units.empty() ? state_units : written.units.c_str())
                      .c_str(),
                  problem);
    WarnOnce(warnings, text);
    return Found::kRefused;
  }
  *value = number;
  return Found::kValue;
}

CSizeEquip::Found CSizeEquip::ReadTemperatureDifference(const char* dbs, const char* objs,
                                                        const char* slot, double* deg_f) {
  if (IsEmptyText(slot) || deg_f == nullptr) return Found::kAbsent;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  Written written;
  double number = 0.0;
  const Found found =
      NumberIn(&places, nullptr, slot, host_names::kUnitsDegF, "d", &written, &number, warnings);
  return found == Found::kValue ? AboveZero(written, slot, number, deg_f, warnings) : found;
}

CSizeEquip::Found CSizeEquip::ReadTemperatureDifferenceApi(CkvValueObject* object,
                                                           const char* slot, double* deg_f) {
  if (object == nullptr || IsEmptyText(slot) || deg_f == nullptr) return Found::kAbsent;
  Written written;
  double number = 0.0;
  const Found found =
      NumberIn(nullptr, object, slot, host_names::kUnitsDegF, "d", &written, &number, warnings);
  return found == Found::kValue ? AboveZero(written, slot, number, deg_f, warnings) : found;
}

CSizeEquip::Found CSizeEquip::TakeTemperatureDifference(const char* slot, double number,
                                                        const char* units, double* deg_f) {
  if (deg_f == nullptr) return Found::kAbsent;
  const Written written = InHand(number, units);
  double converted = 0.0;
  if (!ConvertWritten(written, slot, host_names::kUnitsDegF, "d", &converted, warnings))
    return Found::kRefused;
  return AboveZero(written, slot, converted, deg_f, warnings);
}

CSizeEquip::Found CSizeEquip::ReadFraction(const char* dbs, const char* objs, const char* slot,
                                           const char* own_units, FractionRule rule,
                                           double* value) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  Written written;
  double number = 0.0;
  CkvValueObject* from = nullptr;
  // Converted by the fraction's own rule below: here only found and a number.
  const Found found =
      NumberIn(&places, nullptr, slot, "", "b", &written, &number, warnings, &from);
  return found == Found::kValue
             ? TakeFractionWritten(written, OwnerPrefix(from), slot, own_units, rule, value,
                                   warnings)
             : found;
}

CSizeEquip::Found CSizeEquip::ReadFractionApi(CkvValueObject* object, const char* slot,
                                              const char* own_units, FractionRule rule,
                                              double* value) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  Written written;
  double number = 0.0;
  const Found found = NumberIn(nullptr, object, slot, "", "b", &written, &number, warnings);
  return found == Found::kValue
             ? TakeFractionWritten(written, OwnerPrefix(object), slot, own_units, rule, value,
                                   warnings)
             : found;
}

CSizeEquip::Found CSizeEquip::ReadCriterionFraction(const char* name, const char* own_units,
                                                    FractionRule rule, double* value) {
  if (IsEmptyText(name) || value == nullptr) return Found::kAbsent;
  Written written;
  const Found found = CriterionAsWritten(equip_full_code, name, &written, warnings);
  return found == Found::kValue
             ? TakeFractionWritten(written, CriteriaPrefix(equip_full_code), name, own_units,
                                   rule, value, warnings)
             : found;
}

CSizeEquip::Found CSizeEquip::TakeFraction(const char* slot, double number, const char* units,
                                           const char* own_units, FractionRule rule,
                                           double* value, const char* criteria_key) {
  if (value == nullptr) return Found::kAbsent;
  const Written written = InHand(number, units);
  return TakeFractionWritten(written, CriteriaPrefix(criteria_key), slot, own_units, rule, value,
                             warnings);
}

CSizeEquip::Found CSizeEquip::TakeFraction(CkvValueObject* from, const char* slot, double number,
                                           const char* units, const char* own_units,
                                           FractionRule rule, double* value) {
  if (value == nullptr) return Found::kAbsent;
  return TakeFractionWritten(InHand(number, units), OwnerPrefix(from), slot, own_units, rule, value,
                             warnings);
}

CSizeEquip::Found CSizeEquip::ReadDesignInput(const char* dbs, const char* objs, const char* slot,
                                              const char* units, double* value) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  CkvSlot found;
  // Every layer is read by the one rule: a layer that gives 0 or less gives
  // nothing, and the next may still give the input.
  Found answer = Found::kAbsent;
  VisitFoundSlots(places, slot, found, [&](const CkvSlot& slot_found, CkvValueObject* from) {
    Written written;
    double number = 0.0;
    const Found layer =
        NumberOfFound(from, slot_found, slot, units, "b", &written, &number, warnings)
            ? AboveZero(written, slot, number, value, warnings)
            : Found::kRefused;
    if (layer == Found::kValue || answer == Found::kAbsent) answer = layer;
    return layer == Found::kValue;
  });
  return answer;
}

CSizeEquip::Found CSizeEquip::ReadDesignInputApi(CkvValueObject* object, const char* slot,
                                                 const char* units, double* value) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  Written written;
  double number = 0.0;
  const Found found = NumberIn(nullptr, object, slot, units, "b", &written, &number, warnings);
  return found == Found::kValue ? AboveZero(written, slot, number, value, warnings) : found;
}

CSizeEquip::Found CSizeEquip::ReadCriterionDesignInput(const char* name, const char* units,
                                                       double* value) {
  if (IsEmptyText(name) || value == nullptr) return Found::kAbsent;
  Written written;
  const Found found = CriterionAsWritten(equip_full_code, name, &written, warnings);
  if (found != Found::kValue) return found;
  return TakeDesignInput(name, written.number, written.units.c_str(), units, value,
                         equip_full_code);
}

CSizeEquip::Found CSizeEquip::TakeDesignInput(const char* slot, double number,
                                              const char* given_units, const char* units,
                                              double* value, const char* criteria_key) {
  if (value == nullptr) return Found::kAbsent;
  const Written written = InHand(number, given_units);
  double converted = 0.0;
  if (!ConvertWritten(written, slot, units, "b", &converted, warnings)) return Found::kRefused;
  return AboveZero(written, slot, converted, value, warnings, CriteriaPrefix(criteria_key));
}

CSizeEquip::Found CSizeEquip::ReadDesignValue(const char* dbs, const char* objs, const char* slot,
                                              const char* units, double* value) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  Written written;
  const Found found = NumberIn(&places, nullptr, slot, units, "b", &written, value, warnings);
  return found;
}

CSizeEquip::Found CSizeEquip::ReadDesignValueApi(CkvValueObject* object, const char* slot,
                                                 const char* units, double* value) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  Written written;
  return NumberIn(nullptr, object, slot, units, "b", &written, value, warnings);
}

CSizeEquip::Found CSizeEquip::TakeDesignValue(const char* slot, double number,
                                              const char* given_units, const char* units,
                                              double* value) {
  if (value == nullptr) return Found::kAbsent;
  const Written written = InHand(number, given_units);
  return ConvertWritten(written, slot, units, "b", value, warnings) ? Found::kValue
                                                                    : Found::kRefused;
}

CSizeEquip::Found CSizeEquip::TakeState(const char* owner, const char* slot, double number,
                                        const char* given_units, const char* units,
                                        double* value) {
  if (value == nullptr) return Found::kAbsent;
  const Written written = InHand(number, given_units);
  double converted = 0.0;
  if (!ConvertWritten(written, slot, units, "b", &converted, warnings)) return Found::kRefused;
  const char* state_units = !IsEmptyText(units) ? units : given_units;
  const StateMeasure measure =
      IsEmptyText(state_units) ? StateMeasure::kNeither : FactsOfUnits(state_units).measure;
  if (const char* problem = ImpossibleStreamState(converted, state_units, measure)) {
    char text[kStateMessageLen];
    std::snprintf(text, sizeof text, kMsgImpossibleObjectState,
                  data_access::NamePrefixForMessage(owner).c_str(),
                  data_access::NamePrefixForMessage(slot).c_str(), number,
                  data_access::NamePrefixForMessage(written.units.empty() ? state_units
                                                                          : given_units)
                      .c_str(),
                  problem);
    WarnOnce(warnings, text);
    return Found::kRefused;
  }
  *value = converted;
  return Found::kValue;
}

// Design values kept, stored or worked by a rule -------------------------------

namespace {

// A design pressure below the rating a vessel for full vacuum is built to.
constexpr const char* kMsgBelowVacuumRating =
    "\"%s\" of %g%s is below full vacuum (%g PSIG): it is not used.";
constexpr const char* kMsgObjectBelowVacuumRating =
    "Object \"%s\": \"%s\" of %g%s is below full vacuum (%g PSIG): it is not used.";
// A rating written in absolute units that is no pressure at all.
constexpr const char* kMsgRatingNotAboveZero =
    "\"%s\" of %g%s is not above 0 absolute: it is not used.";
constexpr const char* kMsgObjectRatingNotAboveZero =
    "Object \"%s\": \"%s\" of %g%s is not above 0 absolute: it is not used.";
// A property datum no fluid has, as the property database holds it.
constexpr const char* kMsgPropertyNotUsed =
    "Property data of \"%s\": \"%s\" of %g%s is not above 0: it is not used.";
// A design rule whose negative margin leaves no temperature.
constexpr const char* kMsgRuleBelowAbsoluteZero =
    "The design rule gives \"%s\" %g %s, below absolute zero: it is not written.";

}  // namespace

namespace {

// A design pressure rating as written, taken into `units`: a plain number in
// `plain_units` (null: PSIG), one below the full-vacuum rating warned as
// written and refused.
CSizeEquip::Found TakeRating(const char* owner, const Written& written, const char* slot,
                             const char* units, const char* plain_units, double* value,
                             CStrList& warnings) {
  double number = 0.0;
  // A plain number is in the slot's own English units: a plain 100 in a
  // gauge slot is 100 PSIG, not 100 PSIA.
  Written as_read = written;
  if (as_read.units.empty())
    as_read.units = !IsEmptyText(plain_units) ? plain_units : host_names::kUnitsPsig;
  if (!ConvertWritten(as_read, slot, units, "b", &number, warnings))
    return CSizeEquip::Found::kRefused;
  double gauge = number;
  char scratch[kUnitsScratchLen] = {};
  if (!IsEmptyText(units) && std::strcmp(units, host_names::kUnitsPsig) != 0)
    units_adjust(units, host_names::kUnitsPsig, number, &gauge, scratch, "", "b");
  // Units with no atmosphere in their zero are absolute: there 0 or less is
  // no rating at all (a utility entry's plain 0 in "PSI" gives none), where
  // a gauge rating may lie down to full vacuum.
  double zero_absolute = 0.0;
  const bool absolute =
      units_adjust(as_read.units.c_str(), host_names::kUnitsPsia, 0.0, &zero_absolute, scratch,
                   "", "b") != 0 &&
      zero_absolute == 0.0;
  const bool no_pressure = absolute && !(as_read.number > 0.0);
  if (no_pressure ||
      gauge < value_rules::kFullVacuumRatingPsig * (1.0 + kRelativeLimitTolerance)) {
    char text[kMeasureMessageLen];
    const std::string slot_name = data_access::NamePrefixForMessage(slot);
    const std::string units_shown = UnitsSuffix(written.units);
    if (IsEmptyText(owner)) {
      std::snprintf(text, sizeof text, no_pressure ? kMsgRatingNotAboveZero : kMsgBelowVacuumRating,
                    slot_name.c_str(), written.number, units_shown.c_str(),
                    value_rules::kFullVacuumRatingPsig);
    } else {
      std::snprintf(text, sizeof text,
                    no_pressure ? kMsgObjectRatingNotAboveZero : kMsgObjectBelowVacuumRating,
                    data_access::NamePrefixForMessage(owner).c_str(), slot_name.c_str(),
                    written.number, units_shown.c_str(), value_rules::kFullVacuumRatingPsig);
    }
    WarnOnce(warnings, text);
    return CSizeEquip::Found::kRefused;
  }
  *value = number;
  return CSizeEquip::Found::kValue;
}

// The same found by the layered search (`places`) or on one `object`.
CSizeEquip::Found RatingIn(const SearchPlaces* places, CkvValueObject* object, const char* slot,
                           const char* units, const char* plain_units, double* value,
                           CStrList& warnings) {
  Written written;
  double number = 0.0;
  const CSizeEquip::Found found =
      NumberIn(places, object, slot, "", "b", &written, &number, warnings);
  if (found != CSizeEquip::Found::kValue) return found;
  return TakeRating(object != nullptr ? object->Name() : "", written, slot, units, plain_units,
                    value, warnings);
}

}  // namespace

CSizeEquip::Found CSizeEquip::TakeDesignPressureRating(const char* owner, const char* slot,
                                                       double number, const char* given_units,
                                                       const char* units, double* value) {
  if (value == nullptr) return Found::kAbsent;
  return TakeRating(owner, InHand(number, given_units), slot, units, nullptr, value, warnings);
}

CSizeEquip::Found CSizeEquip::ReadDesignPressureRating(CkvValueObject* object, const char* slot,
                                                       const char* units, double* value,
                                                       const char* plain_units) {
  if (object == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  return RatingIn(nullptr, object, slot, units, plain_units, value, warnings);
}

CSizeEquip::Found CSizeEquip::ReadDesignPressureRating(const char* dbs, const char* objs,
                                                       const char* slot, const char* units,
                                                       double* value,
                                                       const char* plain_units) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  return RatingIn(&places, nullptr, slot, units, plain_units, value, warnings);
}

void CSizeEquip::SayPropertyNotUsed(const char* component, const char* slot) {
  if (IsEmptyText(component) || IsEmptyText(slot) || IsEmptyText(prop_db)) return;
  CkvSysGenericObject object(user_instance, prop_db, component, 0, nullptr);
  CkvSlot found;
  if (!object.IsValid() || !object.GetValueWithInheritance(slot, found) || !found.IsValid()) return;
  const Written written = WrittenOf(found);
  if (!written.is_number) {
    // A word where the property's number is wanted is not used either.
    if (!written.text.empty()) WarnTextNoNumber(warnings, &object, slot, written.text);
    return;
  }
  if (written.number > 0.0) return;
  char text[kMeasureMessageLen];
  std::snprintf(text, sizeof text, kMsgPropertyNotUsed,
                data_access::NamePrefixForMessage(component).c_str(),
                data_access::NamePrefixForMessage(slot).c_str(), written.number,
                UnitsSuffix(written.units).c_str());
  WarnOnce(warnings, text);
}

bool CSizeEquip::DesignTemperatureByRule(const char* slot, double operating_deg_f,
                                         double* design_deg_f) {
  double design = operating_deg_f;
  qml_calculate_design_temp(equip_full_code, operating_deg_f, &design, host_names::kUnitsDegF);
  if (data_access::ImpossibleTemperature(design, host_names::kUnitsDegF) == nullptr) {
    *design_deg_f = design;
    return true;
  }
  // Said in the units the project shows its results in.
  const char* shown_units = unit_type != 0 ? host_names::kUnitsDegC : host_names::kUnitsDegF;
  char text[kMeasureMessageLen];
  std::snprintf(text, sizeof text, kMsgRuleBelowAbsoluteZero,
                data_access::NamePrefixForMessage(slot).c_str(),
                ConvertUnits(design, host_names::kUnitsDegF, shown_units), shown_units);
  WarnOnce(warnings, text);
  return false;
}

namespace {

// A found amount of `from`: negative is no amount of anything, so it is
// said, naming the object and the value as written, and left out.
CSizeEquip::Found TakeAmount(CkvValueObject* from, const CkvSlot& found, const char* slot,
                             const char* units, double* value, CStrList& warnings) {
  Written written;
  double number = 0.0;
  if (!NumberOfFound(from, found, slot, units, "b", &written, &number, warnings))
    return CSizeEquip::Found::kRefused;
  if (number < 0.0) {
    const std::string shown_units =
        !written.units.empty() ? written.units : (IsEmptyText(units) ? "" : units);
    UsableAmount(written.number, 0.0, from != nullptr ? from->Name() : "",
                 from == nullptr || StreamOf(from) != nullptr, slot, shown_units.c_str(), warnings);
    return CSizeEquip::Found::kRefused;
  }
  *value = number;
  return CSizeEquip::Found::kValue;
}

}  // namespace

CSizeEquip::Found CSizeEquip::ReadStreamAmount(CkvValueObject* stream, const char* slot,
                                               const char* units, double* value) {
  if (stream == nullptr || IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  CkvSlot found;
  if (!ReadFromObject(stream, slot, found)) return Found::kAbsent;
  return TakeAmount(stream, found, slot, units, value, warnings);
}

CSizeEquip::Found CSizeEquip::ReadStreamAmount(const char* dbs, const char* objs,
                                               const char* slot, const char* units,
                                               double* value) {
  if (IsEmptyText(slot) || value == nullptr) return Found::kAbsent;
  const SearchPlaces places{comp_object,    component_name, sim_block_object,
                            sim_block_name, project,        SearchViewsFor(dbs, objs)};
  CkvSlot found;
  CkvValueObject* from = nullptr;
  if (!SearchSlot(places, slot, found, &from)) return Found::kAbsent;
  return TakeAmount(from, found, slot, units, value, warnings);
}

// Whole objects ---------------------------------------------------------------

namespace {

// The first database of `dbs` (a line-feed-separated list) that stores
// `object`, or empty.
std::string FirstDatabaseHolding(unsigned user_instance, const char* dbs, const char* object) {
  if (IsEmptyText(object)) return "";
  CStrList databases;
  databases.AddTextList(dbs ? dbs : "", '\n');
  for (int d = 0; d < databases.GetLength(); ++d) {
    const char* database = databases.GetTextAt(d);
    if (IsEmptyText(database)) continue;
    CkvGenericObject holder(user_instance, database, object, 0, nullptr, 0);
    if (holder.IsValid() && holder.Exists()) return database;
  }
  return "";
}

}  // namespace

int CSizeEquip::lib_lo_load_list2_all(const char* dbs, const char* object, void** names,
                                      void** values) {
  const std::string database = FirstDatabaseHolding(user_instance, dbs, object);
  if (database.empty()) return 0;
  return lo_load_list2_all(database.c_str(), object, names, values) ? 1 : 0;
}

int CSizeEquip::lib_obj_exists(const char* dbs, const char* object) {
  return FirstDatabaseHolding(user_instance, dbs, object).empty() ? 0 : 1;
}

// Messages for the host -------------------------------------------------------

int CSizeEquip::lib_func_write_msg(const char* /*a*/, const char* /*b*/, const char* slot,
                                   const char* message, int mode) {
  const char* text = message ? message : "";
  if (mode == 0) {
    if (comp_object != nullptr && comp_object->IsValid() && !IsEmptyText(slot))
      comp_object->SetValue(slot, text);
  } else if (mode == 1) {
    m_printf("%s", text);
  }
  return 1;
}

// Text routines and the power -------------------------------------------------

void CSizeEquip::TrimString(char* text) {
  if (text == nullptr) return;
  text_remove_trailing_blanks(text);
  char* line_end = std::strchr(text, '\n');
  if (line_end == nullptr) return;
  std::size_t length = static_cast<std::size_t>(line_end - text);
  if (length > kTrimmedLineMax) length = kTrimmedLineMax;
  text[length] = '\0';
}

const char* CSizeEquip::lib_func_get_str_upto_char(const char* cursor, char* dest,
                                                   std::size_t size, char stop) {
  std::size_t written = 0;
  if (cursor != nullptr) {
    for (; *cursor != '\0' && *cursor != stop; ++cursor)
      if (dest != nullptr && written + 1 < size) dest[written++] = *cursor;
    if (*cursor != '\0') ++cursor;  // past the stop character
  }
  if (dest != nullptr && size > 0) dest[written] = '\0';
  return cursor;
}

double CSizeEquip::compiler_pow_double(double a, double b) {
  if (b == 0.0) return 1.0;
  if (a == 0.0 && b < 0.0) return 0.0;
  if (a == 1.0) return 1.0;
  const double e = std::exp(kLn10TenDigits * std::fabs(b) * std::log10(a));
  return b > 0.0 ? e : 1.0 / e;
}

bool CSizeEquip::ConvertUnitsChecked(double value, const char* from, const char* to,
                                     double& out) {
  if (from == nullptr || to == nullptr || *from == '\0' || *to == '\0') return false;
  if (std::strcmp(from, to) == 0) {
    out = value;
    return true;
  }
  char scratch[data_access::kUnitsScratchLen] = {};
  double converted = value;
  if (!units_adjust(from, to, value, &converted, scratch, "", "b")) return false;
  out = converted;
  return true;
}

double CSizeEquip::ConvertUnits(double value, const char* from, const char* to) {
  if (from == nullptr || to == nullptr || *from == '\0' || *to == '\0' ||
      std::strcmp(from, to) == 0)
    return value;
  char scratch[data_access::kUnitsScratchLen] = {};
  double out = value;
  units_adjust(from, to, value, &out, scratch, "", "b");
  return out;
}
