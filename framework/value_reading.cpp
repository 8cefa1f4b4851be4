// The steps CSizeEquip's readers share (value_reading.h): a units
// spelling's facts, the state check, the search of the item's places, a
// slot's value as written and its conversion; and the shared text and slot
// helpers of data_access.
#include "framework/value_reading.h"

#include <algorithm>
#include <array>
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

#include "framework/host_names.h"
#include "framework/message_owners.h"
#include "framework/number_text.h"
#include "framework/value_rules.h"
#include "host/genx32.h"
#include "host/kvstreamnames.h"
#include "host/ucnv32.h"
#include "host/uomcv32.h"

using data_access::IsEmptyText;
using data_access::kUnitsScratchLen;

namespace value_reading {

namespace {

// Stream states no fluid can have: a temperature below absolute zero, an
// absolute pressure of zero or less (a gauge value is taken absolute first).
constexpr const char* kAbsoluteTemperatureUnits = "DEG R";
constexpr const char* kBelowAbsoluteZero = "below absolute zero";
constexpr const char* kNoAbsolutePressure = "not above zero absolute pressure";
// A state no fluid can have: where it was read from (OwnerPrefix; empty for
// none), the slot, the value and units as written, and why.
constexpr const char* kMsgImpossibleState = "%s\"%s\" of %g %s is %s and is not used.";

// Whether a spelling is known or converts does not depend on the number
// converted, and the units table does not change during a run: the reads
// ask about the same few spellings item after item, so each is looked up
// once and kept, a few at a time.
constexpr std::size_t kKeptUnitsSpellings = 16;

// A number given in units that measure something else than its slot asks
// for: the slot, the units and the measure expected are named, once per
// slot, and the value is not used.
constexpr const char* kMsgUnitsOfAnotherMeasure =
    "\"%s\" is given in %s, units of %s; units of %s are expected. The value is not used.";
// A number in units this system cannot convert (a misspelling, units of no
// table) is no number in the units a step works in: said, not used.
constexpr const char* kMsgUnknownUnits =
    "\"%s\" is given in %s, units that are not known. The value is not used.";
// A slot that holds a text where a number is wanted (a units name alone,
// "DEG C", or a word, "hot"): where it was read from (OwnerPrefix,
// CriteriaPrefix; empty for none), the slot and the text.
constexpr const char* kMsgTextNoNumber =
    "%s\"%s\" holds the text \"%s\", no number: it is not used.";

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

}  // namespace

// Units and states -------------------------------------------------------------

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

// Nearly every view asked about is a plain stream, told by its type alone.
CkvStream* StreamOf(CkvValueObject* object) {
  if (typeid(*object) == typeid(CkvStream)) return static_cast<CkvStream*>(object);
  return dynamic_cast<CkvStream*>(object);
}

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

// The search -------------------------------------------------------------------

bool ReadFromObject(CkvValueObject* object, const char* slot, CkvSlot& out) {
  return object != nullptr && object->GetValueWithInheritance(slot, out) != 0 && out.IsValid();
}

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

CkvStream* ReadListedStream(CkvProject* project, CSizeEquip::SearchViews::ListedName& name,
                            const data_access::StreamClass& stream_class, const char* slot,
                            CkvSlot& found) {
  const std::size_t place =
      static_cast<std::size_t>(&stream_class - std::begin(data_access::kStreamProbeOrder));
  std::unique_ptr<CkvStream>& stream = name.streams[place];
  if (!stream) stream.reset(new (0) CkvStream(name.text.c_str(), stream_class.id, project, 0));
  return ReadFromObject(stream.get(), slot, found) ? stream.get() : nullptr;
}

bool SearchSlot(const SearchPlaces& places, const char* slot, CkvSlot& found,
                CkvValueObject** from) {
  return VisitFoundSlots(places, slot, found, [&](const CkvSlot&, CkvValueObject* object) {
    if (from != nullptr) *from = object;
    return true;
  });
}

// A slot's value ----------------------------------------------------------------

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

bool SlotNumber(const CkvSlot& slot, double* value) {
  if (slot.IsNumber()) {
    *value = slot.Number();
    return true;
  }
  return slot.IsText() && data_access::WholeNumberOfText(slot.Text(), value);
}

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

namespace {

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

}  // namespace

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

void WarnTextNoNumber(CStrList& warnings, CkvValueObject* object, const char* slot,
                      const std::string& text) {
  WarnTextNoNumber(warnings, message_owners::OwnerPrefix(object), slot, text);
}

void WarnTextNoNumber(CStrList& warnings, const std::string& owner, const char* slot,
                      const std::string& text) {
  char message[kMeasureMessageLen];
  std::snprintf(message, sizeof message, kMsgTextNoNumber, owner.c_str(),
                data_access::NamePrefixForMessage(slot).c_str(),
                data_access::NamePrefixForMessage(text.c_str()).c_str());
  WarnOnce(warnings, message);
}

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

CSizeEquip::Found AboveZero(const Written& written, const char* slot, double number,
                            double* value, CStrList& warnings, const std::string& owner) {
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

Written InHand(double number, const char* units) {
  Written written;
  written.is_number = true;
  written.number = number;
  if (!IsEmptyText(units)) written.units = units;
  return written;
}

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

CSizeEquip::Found NumberIn(const SearchPlaces* places, CkvValueObject* object, const char* slot,
                           const char* units, const char* mode, Written* written, double* number,
                           CStrList& warnings, CkvValueObject** from_out) {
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


// The checks -------------------------------------------------------------------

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

std::string ImpossibleStateWarning(CkvValueObject* object, const char* slot, double number,
                                   const char* units, StateMeasure measure, double shown,
                                   const char* shown_units) {
  return ImpossibleStateWarning(message_owners::OwnerPrefix(object), slot, number, units, measure,
                                shown, shown_units);
}

std::string ImpossibleStateWarning(const std::string& owner, const char* slot, double number,
                                   const char* units, StateMeasure measure, double shown,
                                   const char* shown_units) {
  const char* problem = ImpossibleStreamState(number, units, measure);
  if (problem == nullptr) return {};
  char text[kStateMessageLen];
  std::snprintf(text, sizeof text, kMsgImpossibleState, owner.c_str(),
                data_access::NamePrefixForMessage(slot).c_str(), shown,
                data_access::NamePrefixForMessage(shown_units).c_str(), problem);
  return text;
}

bool TakeFoundValue(CkvValueObject* object, const CkvSlot& found, const char* slot,
                    const char* units, double* value, CStrList& warnings,
                    const UnitsFacts* wanted_facts, bool text_is_units) {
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

}  // namespace value_reading

// Shared text and slot helpers ------------------------------------------------

namespace data_access {

using value_reading::FactsOfUnits;
using value_reading::ImpossibleStreamState;
using value_reading::StateMeasure;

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
