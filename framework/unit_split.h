// Items split into identical units: a figure per unit (an area, a volume, a
// flow) and the count of units. An earlier run writes the figure of one unit
// beside "CpNumberItems"; read back, the two together are what the units
// hold, so a document sized again splits into the same units, and a figure
// typed over the written one is a unit's too.
#pragma once

namespace unit_split {

struct Units {
  double per_unit;
  double count;
};

// Whether a unit of `per_unit` passes `largest`, the most a unit is made
// to hold, by more than the share by which two numbers are the same.
bool PastLargest(double per_unit, double largest);

// The fewest units of `largest` each that hold `whole`: a whole a conversion
// leaves a hair above some units' worth is those units.
double CountFor(double whole, double largest);

// `units` kept while a unit holds no more than `largest`; past it, the units
// together (per unit x count) are split again into the fewest units of
// `each` (`largest` where not given). A count below 1 counts one unit. So a
// figure read back with the count it was written beside gives that count
// again, and one typed past the largest never drops the units it was one
// of.
Units Split(Units units, double largest);
Units Split(Units units, double largest, double each);

}  // namespace unit_split
