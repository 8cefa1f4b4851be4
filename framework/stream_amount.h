// UsableStreamAmount: the rule every class reads a stream's flow or density
// through, so that a negative amount is left out, and said, alike everywhere.
#pragma once

#include "host/kvlista.h"

// Texts of the rule, shown alike by every class.
namespace stream_amount_text {
// A negative flow or density: the owner word (message_owners' "Stream" for a
// stream, "Object" for an object that is no stream, such as a block's
// utility usage or flow), its name, the slot, the value and its units
// (" LB/H"; empty for a plain number such as a molecular weight).
inline constexpr const char* kMsgNegativeAmount =
    "%s \"%s\" gives a negative \"%s\" (%g%s): it is not used.";
}  // namespace stream_amount_text

// A flow or density that a stream gave (`value`, in `units`): a negative one
// is no amount of anything, so it is named in `warnings` (once) and
// `not_given` stands in its place, as for a stream that lacks the slot.
double UsableStreamAmount(double value, double not_given, const char* stream, const char* slot,
                          const char* units, CStrList& warnings);
// The same for an amount `owner` gave: named as a stream's when `is_stream`,
// else as another object's.
double UsableAmount(double value, double not_given, const char* owner, bool is_stream,
                    const char* slot, const char* units, CStrList& warnings);
