// SizeOutcome: whether the last Size of an item failed, shared by the
// equipment classes whose failed items must write no default as a result.
#pragma once

#include "host/kvlista.h"

// Whether the last Size of an item failed: a step returned 0, or an error
// was said on the way. A failed item writes no figure that came from a
// default or a setting (efficiency, overdesign factor, count, an air
// temperature, an area of 0); nothing is failed before a Size has run.
class SizeOutcome {
 public:
  void Begin(const CStrList& errors) {
    errors_before_ = errors.GetLength();
    failed_ = true;
    ran_ = true;
  }
  int End(const CStrList& errors, int result) {
    failed_ = result == 0 || errors.GetLength() > errors_before_;
    return result;
  }
  bool Failed() const { return failed_; }
  // Whether a Size has begun on this object: before that there is no result
  // to write, and nothing failed either.
  bool Ran() const { return ran_; }
  // Whether an error was said since the last Size began: a step that finds
  // nothing to work on names its own cause only when none was named before.
  bool ErrorsSaid(const CStrList& errors) const { return errors.GetLength() > errors_before_; }

 private:
  int errors_before_ = 0;
  bool failed_ = false;
  bool ran_ = false;
};
