// Walkers of the host's TLists, and the list, slot and stream helpers shared
// by the data-access files of CSizeEquip (value look-up, streams, ports).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/equip_types.h"
#include "framework/host_names.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"

// Host TList walkers ----------------------------------------------------------
// Loads `node` from the entry at `index` and gives the entry's data word when
// `data` is not null; 0 when the list has no entry there.
int list_get_object_info_at(TList* list, int index, CkvObjectInfoNode& node,
                            std::int64_t* data = nullptr);
int list_get_connector_info_at(TList* list, int index, CkvConnectorInfoNode& node,
                               std::int64_t* data = nullptr);

namespace data_access {

// Stream classes --------------------------------------------------------------
struct StreamClass {
  int id;
  const char* text;
};

// The order in which a stream name is resolved to its class: a user-added
// process stream shadows a simulated one of the same name.
inline constexpr StreamClass kStreamProbeOrder[] = {
    {KV_CLASS_USER_PROCESS_STREAM, kStreamClassUserProcess},
    {KV_CLASS_UTILITY_STREAM, kStreamClassUtility},
    {KV_CLASS_PROCESS_STREAM, kStreamClassProcess},
    {KV_CLASS_PREMAP_STREAM, kStreamClassPremap},
};

// The first class of the probe order that holds a valid stream `name`, or
// null (also without a project or a name).
const StreamClass* ProbeStreamClass(CkvProject* project, const char* name);
// One slot of a stream, read with inheritance; nonzero when the slot was read.
int ReadStreamSlot(CkvProject* project, const char* name, int class_id, const char* slot,
                   CkvSlot& out);
// The component record's slot that lists the connectors of a direction (1
// inlets, 2 exits), or null for any other direction.
const char* DirectionListSlot(int direction);

// Texts and slot items --------------------------------------------------------
// Conversions only read the two units names, but the host wants room for a
// note.
inline constexpr std::size_t kUnitsScratchLen = 128;

// A missing text counts as empty.
inline bool IsEmptyText(const char* text) { return text == nullptr || *text == '\0'; }

// The first bytes of a name quoted in a message (at most
// kMessageNamePrefixLen), cut before a character that would not fit whole,
// so that a name in UTF-8 never ends in half a character.
inline constexpr std::size_t kMessageNamePrefixLen = 60;
std::string NamePrefixForMessage(const char* name);

// A message's list of names, each quoted and joined by ", " ("FEED",
// "DIST"): `name` is added unless it is empty or already listed.
void AppendQuotedName(std::string& names, const std::string& name);
// The names of a host list, and of `more` after them, so listed.
std::string QuotedNames(void* list, void* more = nullptr);

// Equality of two stream names ignoring letter case and trailing blanks.
bool SameStreamName(const char* a, const char* b);
// The number of a text that is a whole number and nothing else (blanks
// around it allowed, "3", "-2", "+7"); false for any other text.
bool WholeNumberOfText(const char* text, double* value);
// The whole part of a number (cut toward zero) as a decimal text.
void FormatWholeNumber(double value, char* out, std::size_t size);
// The whole part of a count (cut toward zero) held within an int: beyond it,
// the nearest end of its range. A count past the top is first refused with
// CSizeEquip::CountBeyondLimit.
std::int32_t WholeCount(double value);
// The items a slot stands for: the lines of a text, the items of a list, the
// whole part of a number, followed by its units when `units_item` is set and
// the number has units.
void AppendSlotItems(const CkvSlot& slot, CStrList& items, bool units_item);
// A text or list replaces `text` (of `size`) by its lines, a number by its
// whole part; nothing to say leaves `text` as the caller set it.
void StoreAsText(const CkvSlot& slot, char* text, std::size_t size);

// A state no fluid can have, as the stream reads refuse it: why `value` in
// `units` is a temperature below absolute zero (or, for the second, an
// absolute pressure of zero or less, a gauge value taken absolute first);
// null when it may be one, or when `units` are not of that measure.
const char* ImpossibleTemperature(double value, const char* units);
const char* ImpossiblePressure(double value, const char* units);

// Names of a constant table as one host list, for the calls that take
// several slots at once (one look-up of the object for all of them).
template <std::size_t N>
CStrList NameList(const char* const (&names)[N]) {
  CStrList list;
  for (const char* name : names) list.Append(name);
  return list;
}

}  // namespace data_access
