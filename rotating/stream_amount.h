// Stream amounts and the outcome of one sizing, as the pump, the compressor
// (with the cooling tower) and the turbine take them.
#pragma once

#include "host/kvlista.h"

// Texts of the rule, shown alike by every rotating class.
namespace stream_amount_text {
// A negative flow or density of a stream: the stream, the slot, the value and
// its units.
inline constexpr const char* kMsgNegativeAmount =
    "Stream \"%s\" gives a negative \"%s\" (%g %s): it is not used.";
}  // namespace stream_amount_text

// A flow or density that a stream gave (`value`, in `units`): a negative one
// is no amount of anything, so it is named in `warnings` (once) and
// `not_given` stands in its place, as for a stream that lacks the slot.
double UsableStreamAmount(double value, double not_given, const char* stream, const char* slot,
                          const char* units, CStrList& warnings);

// Whether the last Size of an item failed: a step returned 0, or an error
// was said on the way. A failed item writes no figure that came from a
// default or a setting (efficiency, overdesign factor, count); nothing is
// failed before a Size has run.
class SizeOutcome {
 public:
  void Begin(const CStrList& errors) {
    errors_before_ = errors.GetLength();
    failed_ = true;
  }
  int End(const CStrList& errors, int result) {
    failed_ = result == 0 || errors.GetLength() > errors_before_;
    return result;
  }
  bool Failed() const { return failed_; }

 private:
  int errors_before_ = 0;
  bool failed_ = false;
};
