// UsableStreamAmount: a stream's negative flow or density said and left out.
#include "framework/stream_amount.h"

#include <cstdio>

namespace {
// Room for the warning with a stream and a slot name.
constexpr std::size_t kMessageTextLen = 512;
}  // namespace

double UsableStreamAmount(double value, double not_given, const char* stream, const char* slot,
                          const char* units, CStrList& warnings) {
  if (!(value < 0.0)) return value;
  char text[kMessageTextLen] = {};
  std::snprintf(text, sizeof text, stream_amount_text::kMsgNegativeAmount, stream, slot, value,
                units);
  if (!warnings.IsMember(text)) warnings.AddTextList(text, '\n');
  return not_given;
}
