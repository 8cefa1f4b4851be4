// RunningMinimum and RunningMaximum: the smallest and the largest of the
// values the streams of a rotating machine give, used by the pump, compressor
// and turbine set-ups.
#pragma once

#include <functional>

// Values above `floor` count (a pressure, weight or density above 0, a
// temperature above the marker of none); until one counts the extreme is
// `none`. A counted value replaces the one held when `Better` ranks it first.
template <class Better>
class RunningExtreme {
 public:
  RunningExtreme(double floor, double none) : floor_(floor), value_(none) {}
  void Add(double value) {
    if (!(value > floor_) || (counted_ && !Better()(value, value_))) return;
    value_ = value;
    counted_ = true;
  }
  double Value() const { return value_; }

 private:
  double floor_;
  double value_;
  bool counted_ = false;
};

using RunningMinimum = RunningExtreme<std::less<double>>;
using RunningMaximum = RunningExtreme<std::greater<double>>;
