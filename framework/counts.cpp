// CSizeEquip counts: the one step every class reads a count through, a
// whole number of 1 or more within an int, said where it is not one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "framework/host_lists.h"
#include "framework/message_owners.h"
#include "framework/size_equip.h"
#include "framework/tolerances.h"
#include "framework/value_reading.h"
#include "host/uomcv32.h"

using data_access::IsEmptyText;
using namespace value_reading;

namespace {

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

}  // namespace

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

std::optional<std::int32_t> CSizeEquip::TakeWholeCount(const char* slot, double value) {
  return TakeWholeCount(static_cast<const char*>(nullptr), slot, value);
}

std::optional<std::int32_t> CSizeEquip::TakeWholeCount(CkvValueObject* object, const char* slot,
                                                       double value) {
  return TakeWholeCount(message_owners::OwnerLabel(object).c_str(), slot, value);
}

std::optional<std::int32_t> CSizeEquip::TakeWholeCount(const char* owner, const char* slot,
                                                       double value) {
  // A count that came through a unit conversion may miss its whole number
  // by a few bits: within this share of it (and never more than the most a
  // conversion of a count an int holds is off by), it is that number.
  constexpr double kWholeSlackAtMost = 1e-6;
  const double nearest = std::round(value);
  const bool whole_already =
      std::fabs(value - nearest) <=
      std::min(tolerances::kSameNumberShare * std::fabs(nearest), kWholeSlackAtMost);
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
  const SearchPlaces places = PlacesFor(dbs, objs);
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
  const SearchPlaces places = PlacesFor(dbs, objs);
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
