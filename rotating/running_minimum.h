// RunningMinimum: the smallest of the values the streams of a rotating
// machine give, used by the pump, compressor and turbine set-ups.
#pragma once

// Values above `floor` count (a pressure, weight or density above 0, a
// temperature above the marker of none); until one counts the minimum is
// `none`.
class RunningMinimum {
 public:
  RunningMinimum(double floor, double none) : floor_(floor), value_(none) {}
  void Add(double value) {
    if (!(value > floor_) || (counted_ && !(value < value_))) return;
    value_ = value;
    counted_ = true;
  }
  double Value() const { return value_; }

 private:
  double floor_;
  double value_;
  bool counted_ = false;
};
