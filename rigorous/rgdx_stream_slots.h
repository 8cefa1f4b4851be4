// The stream slots both RGDX decks read, with their units and what each deck
// takes when a stream lacks one; shared by CHxObj and CHxPlateFinObj.
#pragma once

#include <cmath>
#include <cstdio>
#include <limits>

#include "framework/host_names.h"
#include "framework/phase_flows.h"
#include "framework/size_equip.h"

namespace rgdx {

// Units of the properties, the same for the liquid and the vapour.
inline constexpr const char* kUnitsSurfaceTension = "DYNES/CM";

// Water's molecular weight stands in for a stream that gives none; the two
// decks were tuned with different built-in liquid densities (PCF).
inline constexpr double kDefaultMolecularWeight = 18.0;
inline constexpr double kPlateFinDefaultDensityPcf = 64.0;
inline constexpr double kShellTubeDefaultDensityPcf = 62.4;

// One slot of the stream value set.
struct StreamSlot {
  int index;          // CSizeEquip::RgdxStreamValue
  const char* slot;
  const char* units;  // null: the plain number
  double plate_fin_missing;
  double shell_tube_missing;
};

inline constexpr StreamSlot kStreamSlots[] = {
    {CSizeEquip::kRgdxTotalFlow, host_names::kStreamTotalMassFlow, host_names::kUnitsLbPerHour, 0.0,
     0.0},
    {CSizeEquip::kRgdxTemperature, host_names::kStreamTemperature, host_names::kUnitsDegF, 0.0,
     0.0},
    {CSizeEquip::kRgdxPressure, host_names::kStreamPressure, host_names::kUnitsPsi, 0.0, 0.0},
    {CSizeEquip::kRgdxLiquidDensity, host_names::kStreamLiquidDensity, host_names::kUnitsPcf,
     kPlateFinDefaultDensityPcf, kShellTubeDefaultDensityPcf},
    {CSizeEquip::kRgdxLiquidCp, host_names::kStreamLiquidCp, host_names::kUnitsHeatCapacity, 0.0,
     0.0},
    {CSizeEquip::kRgdxLiquidViscosity, host_names::kStreamLiquidViscosity, host_names::kUnitsCpoise,
     0.0, 0.0},
    {CSizeEquip::kRgdxLiquidConductivity, host_names::kStreamLiquidConductivity,
     host_names::kUnitsConductivity, 0.0, 0.0},
    // A gas without a density of its own gets its ideal-gas one.
    {CSizeEquip::kRgdxVaporDensity, host_names::kStreamVaporDensity, host_names::kUnitsPcf, 0.0,
     0.0},
    {CSizeEquip::kRgdxVaporCp, host_names::kStreamVaporCp, host_names::kUnitsHeatCapacity, 0.0,
     0.0},
    {CSizeEquip::kRgdxVaporViscosity, host_names::kStreamVaporViscosity, host_names::kUnitsCpoise,
     0.0, 0.0},
    {CSizeEquip::kRgdxVaporConductivity, host_names::kStreamVaporConductivity,
     host_names::kUnitsConductivity, 0.0, 0.0},
    {CSizeEquip::kRgdxSurfaceTension, "SURFACE TENSION", kUnitsSurfaceTension, 0.0, 0.0},
    {CSizeEquip::kRgdxMolecularWeight, host_names::kStreamMolecularWeight, nullptr,
     kDefaultMolecularWeight, kDefaultMolecularWeight},
};

// The row of a value of the set; every value the decks read has one.
constexpr const StreamSlot& StreamSlotOf(int index) {
  for (const StreamSlot& entry : kStreamSlots)
    if (entry.index == index) return entry;
  return kStreamSlots[0];
}

// The pressure drop is never taken below this share of the inlet pressure.
inline constexpr double kMinPressureDropShare = 0.05;

// The decks tell a slot a stream does not give (or gives as no possible
// state) by this mark, so that it is never sent as a 0.
inline constexpr double kNotGiven = std::numeric_limits<double>::quiet_NaN();
inline bool Given(double value) { return !std::isnan(value); }

// A stream's mass flow for a deck (LB/H): its "TOTAL MASS FLOW", else the
// sum of the phase flows it gives; kNotGiven when it gives none of them.
inline double DeckMassFlow(double total, double vapor, double liquid) {
  if (Given(total)) return total;
  if (!Given(vapor) && !Given(liquid)) return kNotGiven;
  return (Given(vapor) ? vapor : 0.0) + (Given(liquid) ? liquid : 0.0);
}

// The vapour mass fraction of an end's phase flows (framework/phase_flows.h):
// its vapour's share of its vapour and liquid; 0 for an end without a phase.
inline double DeckVaporFraction(const phase_flows::PhaseFlows& end) { return end.VaporFraction(); }

// The same from the flows a stream gives (kNotGiven for a slot it lacks), by
// the phase rule: one phase flow with the total gives the other.
inline double DeckVaporFraction(double total, double vapor, double liquid,
                                double solid = kNotGiven) {
  phase_flows::GivenFlows given;
  if (Given(total)) given.total = total;
  if (Given(vapor)) given.vapor = vapor;
  if (Given(liquid)) given.liquid = liquid;
  if (Given(solid)) given.solid = solid;
  return DeckVaporFraction(phase_flows::CompletePhaseFlows(given));
}

// What a deck's flow getter answers for a stream that gives no flow at all
// (an error naming the stream and slot is added): the deck is not written.
inline constexpr int kFlowRefused = -1;

// A message naming `stream`, added to `list` once however often the deck
// reads the stream.
inline void AddStreamMessage(CStrList& list, const char* format, const char* stream) {
  char text[kNameLen + 256];
  std::snprintf(text, sizeof text, format, stream != nullptr ? stream : "");
  if (!list.IsMember(text)) list.Append(text);
}

// The pressure drop of a side from its inlet and exit pressures (PSI), never
// below its share of the inlet pressure; kNotGiven when either is not given:
// a drop worked out from a missing pressure would be the other pressure.
inline double DeckPressureDrop(double p_in, double p_out) {
  if (!Given(p_in) || !Given(p_out)) return kNotGiven;
  const double difference = std::fabs(p_in - p_out);
  const double floor = kMinPressureDropShare * p_in;
  return difference > floor ? difference : floor;
}

}  // namespace rgdx
