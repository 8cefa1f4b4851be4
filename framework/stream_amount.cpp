// UsableStreamAmount: a stream's negative flow or density said and left out.
#include "framework/stream_amount.h"

#include <cstdio>
#include <string>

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
  std::snprintf(text, sizeof text,
                is_stream ? stream_amount_text::kMsgNegativeAmount
                          : stream_amount_text::kMsgObjectNegativeAmount,
                owner, slot, value, shown_units.c_str());
  if (!warnings.IsMember(text)) warnings.AddTextList(text, '\n');
  return not_given;
}
