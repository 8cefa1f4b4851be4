// The shared tolerances by which two numbers count as the same: one named
// constant each, so that every class compares alike.
#pragma once

namespace tolerances {

// Two numbers that differ by no more than this share of the larger are the
// same number: a unit conversion or a stored rounding leaves this much, and
// no more (400 TPH read from LB/H is 400.00000000000006).
inline constexpr double kSameNumberShare = 1e-9;

// A difference between a stream end's total and the phase flows it gives
// within this share of the total is no flow of any phase. A simulator prints
// a total and its phase flows each to six significant figures, so they part
// by up to one unit in the sixth figure (1e-5 of the total); a real phase of
// that size (a cooling tower's 10 LB/H of vapour in 50 000, 2e-4) is well
// above it.
inline constexpr double kPrintedFlowShare = 1e-5;

}  // namespace tolerances
