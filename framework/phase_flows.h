// The phase split of a stream end: which of its mass flow is vapour and which
// liquid, from the flows the stream gives. Every class that reads phase flows
// calls this one rule (the exchangers' stream data, duty, film coefficients,
// shells in series and decks, the fired heater, the pump, compressor and
// shortcut column, the vessels and the solids classes), so that a stream
// written "total and vapour" and one written "total and liquid" are read
// alike everywhere, and a total printed apart from its phase flows is read
// alike too.
//
// The rule, for one end:
//  - the phase flows the stream gives ("VAPOR MASS FLOW", "LIQUID MASS FLOW")
//    are used as given;
//  - with its "TOTAL MASS FLOW" and exactly one phase flow, the other phase is
//    the total less that flow and the solids ("SOLID MASS FLOW", 0 when not
//    given); a difference below 0 is said and taken as 0;
//  - a difference within tolerances::kPrintedFlowShare of the total (a
//    simulator prints a total and its phase flows apart in the sixth figure)
//    is no flow of any phase: it is taken as 0, and one larger than the bits
//    of a unit conversion (tolerances::kSameNumberShare) is noted naming the
//    stream; the same tolerance keeps a vapour flow printed a unit above its
//    total from being "above" it;
//  - a vapour flow above the total is said;
//  - without a total, the end's flow is the sum of the flows it gives.
// An end has a phase of its own when its vapour or its liquid is above 0. A
// total alone, or flows that are all 0, tell no phase: for a pair of ends
// (a stream's inlet and exit) such an end takes the other end's phase
// (TakePhaseOf), said naming the stream and the slots (CSizeEquip::
// SettlePairPhases, framework/size_equip.h).
#pragma once

#include <optional>

namespace phase_flows {

// Slots and units the rule reads (LB/H).
inline constexpr const char* kUnits = "LB/H";

// What one end gives, in LB/H: nullopt for a slot it lacks, or one the reader
// refused (a negative flow, already said).
struct GivenFlows {
  std::optional<double> total;
  std::optional<double> vapor;
  std::optional<double> liquid;
  std::optional<double> solid;
};

// One end's flows by the rule (LB/H).
struct PhaseFlows {
  double vapor = 0.0;
  double liquid = 0.0;
  double solid = 0.0;
  // The stream's "TOTAL MASS FLOW"; when it gives none, the sum of the flows
  // it gives (0 when it gives none at all).
  double total = 0.0;
  bool total_given = false;
  bool vapor_given = false;
  bool liquid_given = false;
  bool solid_given = false;
  // A phase worked out as the total less the other phase and the solids.
  bool vapor_by_difference = false;
  bool liquid_by_difference = false;
  // That difference came out below 0 (the phase is then 0).
  bool difference_below_zero = false;
  // A difference within the printing of the flows, taken as 0 (LB/H; 0 when
  // there was none, or only the bits of a conversion).
  double rounding_left_out = 0.0;
  // The stream's vapour flow is above its total.
  bool vapor_above_total = false;
  // The phase was taken from the other end of the pair (TakePhaseOf).
  bool phase_taken = false;

  // Whether any of the four slots was given.
  bool AnyGiven() const { return total_given || vapor_given || liquid_given || solid_given; }
  // Whether the end tells a phase: a vapour or a liquid above 0.
  bool HasPhase() const { return vapor > 0.0 || liquid > 0.0; }
  // Vapour and liquid together (LB/H).
  double Fluid() const { return vapor + liquid; }
  // The vapour's share of vapour and liquid; 0 for an end without a phase.
  double VaporFraction() const { return HasPhase() ? vapor / Fluid() : 0.0; }
};

// The rule for one end (no messages: the flags tell what is to be said).
PhaseFlows CompletePhaseFlows(const GivenFlows& given);

// An end without a phase of its own (`end.HasPhase()` false) takes `other`'s
// (which has one): its fluid, the total less its solids when that is above 0,
// else the other end's fluid (a stream keeps its flow between its ends),
// split in the other end's vapour fraction; `phase_taken` is set. Nothing
// changes when `end` has a phase or `other` has none.
void TakePhaseOf(PhaseFlows& end, const PhaseFlows& other);

// How an end without a phase is read where neither end of its stream tells
// one (the reading kept from before the rule): a total above the solids is
// liquid. Nothing changes for an end with a phase or without a total.
void TakeTotalAsLiquid(PhaseFlows& end);

// What a pair of ends settled to (CSizeEquip::SettlePairPhases).
enum class PairPhase {
  kBoth,        // each end has a phase of its own
  kInletTaken,  // the inlet took the exit's phase
  kExitTaken,   // the exit took the inlet's phase
  kNeither,     // neither end has a phase: the ends are left as the rule made them
};

}  // namespace phase_flows
