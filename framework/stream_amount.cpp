// UsableStreamAmount: a stream's negative flow or density said and left out;
// and CSizeEquip's reader of a stream's amount, which applies it.
#include "framework/stream_amount.h"

#include <cstdio>
#include <string>

#include "framework/host_lists.h"
#include "framework/message_owners.h"
#include "framework/size_equip.h"
#include "framework/value_reading.h"

using data_access::IsEmptyText;
using namespace value_reading;

namespace {
// Room for the warning with a stream and a slot name.
constexpr std::size_t kMessageTextLen = 512;
}  // namespace

double UsableStreamAmount(double value, double not_given, const char* stream, const char* slot,
                          const char* units, CStrList& warnings) {
  return UsableAmount(value, not_given, stream, true, slot, units, warnings);
}

double UsableAmount(double value, double not_given, const char* owner, bool is_stream,
                    const char* slot, const char* units, CStrList& warnings) {
  if (!(value < 0.0)) return value;
  char text[kMessageTextLen] = {};
  const std::string shown_units =
      units != nullptr && units[0] != '\0' ? std::string(" ") + units : std::string();
  std::snprintf(text, sizeof text, stream_amount_text::kMsgNegativeAmount,
                is_stream ? message_owners::kStreamWord : message_owners::kObjectWord, owner,
                slot, value, shown_units.c_str());
  if (!warnings.IsMember(text)) warnings.AddTextList(text, '\n');
  return not_given;
}

// The reader of a stream's amount -----------------------------------------------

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
  const SearchPlaces places = PlacesFor(dbs, objs);
  CkvSlot found;
  CkvValueObject* from = nullptr;
  if (!SearchSlot(places, slot, found, &from)) return Found::kAbsent;
  return TakeAmount(from, found, slot, units, value, warnings);
}
