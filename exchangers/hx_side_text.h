// Texts of CHxObj's stream data, duty, utility and side steps: status lines,
// messages, calculation notes and the slot names they read and write.
#pragma once

#include "exchangers/hx_obj.h"
#include "exchangers/hx_request_text.h"
#include "framework/host_names.h"

namespace hx_side_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

using hx_text::StatusStep;

// Units and read modes --------------------------------------------------------------
inline constexpr const char* kUnitsKjPerHour = "KJ/H";
inline constexpr const char* kUnitsCalPerG = "CAL/G";
inline constexpr const char* kUnitsCpLibrary = "CAL/G/DEG K";

// Phases, processes, fluids and markers ---------------------------------------------------
inline constexpr const char* kPhaseGasLower = "gas";
inline constexpr const char* kProcessHeating = "heating";
inline constexpr const char* kProcessCooling = "cooling";
inline constexpr const char* kFluidSteam = "Steam";
inline constexpr const char* kFluidWater = "Water";
inline constexpr const char* kFluidRefrigerant = "Refrigerant";
inline constexpr const char* kFluidAirComponent = "Inorganic Gas";
inline constexpr const char* kFluidHighTempOil = "High Temp Hot Oil";
inline constexpr const char* kFluidLowTempOil = "Low Temp Hot Oil";
inline constexpr const char* kFluid1 = "fluid 1";
inline constexpr const char* kFluid2 = "fluid 2";

// Stream data of the sides -----------------------------------------------------------------
inline constexpr int kStatusStreamData = 37;
inline constexpr int kStatusStreamRead = 39;
inline constexpr const char* kStatusObtainingStreams = "Obtaining connected stream information.";
inline constexpr const char* kSlotViscosity = "ESTIMATED FLUID VISCOSITY";

inline constexpr const char* kStatusInExProcess =
    "Obtaining process information from inlet and exit stream.";
inline constexpr const char* kStatusInExFluid = "Estimating fluid class, viscosity and phase.";
inline constexpr const char* kStatusCheckingConditions = "Checking process conditions.";
inline constexpr const char* kStatusHotFluid =
    "Estimating hot stream fluid class, viscosity and phase.";
inline constexpr const char* kStatusColdFluid =
    "Estimating cold stream fluid class, viscosity and phase.";
inline constexpr const char* kStatusCheckingHot = "Checking process conditions for hot side.";
inline constexpr const char* kStatusCheckingCold = "Checking process conditions for cold side.";

// Cold stream with the simulator's steam.
inline constexpr const char* kStatusColdConditions =
    "Obtaining cold stream (inlet and exit) process conditions.";
inline constexpr const char* kStatusColdFluidSteam =
    "Obtaining cold stream primary component,viscosity and phase.";
inline constexpr const char* kStatusUtilityFlow = "Obtaining utility flow.";
inline constexpr const char* kStatusUtilityPressure = "Obtaining utility pressure.";
inline constexpr const char* kStatusUtilityTemperature = "Checking utility temperature.";
inline constexpr const char* kStatusUtilityFluid =
    "Obtaining primary component, viscosity and phase for utility.";
inline constexpr const char* kStatusFurtherConditions =
    "Checking further process conditions. Please wait...";
inline constexpr const char* kSlotSteamFlow = "steam flow";
inline constexpr const char* kSlotSteamPressure = "STEAM PRESSURE";
inline constexpr const char* kSlotSteamTemperature = "STEAM TEMP";
// Pounds of water per pound-mole: the simulator gives its steam in LBMOL/H.
inline constexpr double kSteamLbPerLbmol = 18.0;
inline constexpr const char* kMsgUtilitySideBad = "Utility side information is not properly given.";
inline constexpr const char* kMsgColdSideInconsistent =
    "Cold side process information is not consistent.";
inline constexpr const char* kMsgUtilitySimInconsistent =
    "Utility side simulator information is not consistent.";
inline constexpr const char* kMsgSimFluidWrongItem =
    "Utility side fluid from simulator is inconsistent with the equipment chosen.";

// Hot stream with the simulator's air or water.
inline constexpr const char* kStatusHotConditions = "Obtaining hot stream process information.";
inline constexpr const char* kStatusHotFluidUtil =
    "Estimating fluid class, viscosity and phase for hot side.";
inline constexpr const char* kStatusUtilityClass = "Checking utility stream fluid class.";
inline constexpr const char* kStatusUtilitySide = "Checking utility side process conditions.";
inline constexpr const char* kSlotColdAirFlow = "COLD AIR FLOW";
inline constexpr const char* kSlotColdWaterFlow = "COLD WATER FLOW";
// Pressure given to the simulator's air or water when the block has none.
inline constexpr double kDefaultUtilityPressurePsi = 15.0;
struct BlockValue {
  const char* status;
  const char* slot;
  const char* units;
  double fallback = 0.0;
};
inline constexpr BlockValue kColdUtilityInletPressure = {"Checking utility stream inlet pressure.",
                                                         "COLD INLET PRESSURE", hx_text::kUnitsPsi,
                                                         kDefaultUtilityPressurePsi};
inline constexpr BlockValue kColdUtilityExitPressure = {"Checking utility stream exit pressure.",
                                                        "COLD EXIT PRESSURE", hx_text::kUnitsPsi,
                                                        kDefaultUtilityPressurePsi};
// The utility's temperatures have no fallback: a temperature from nothing
// would design against air or water at 0 DEG F.
inline constexpr BlockValue kColdUtilityInletTemperature = {
    "Checking utility stream inlet temperature.", "COLD INLET TEMPERATURE", hx_text::kUnitsDegF};
inline constexpr BlockValue kColdUtilityExitTemperature = {
    "Checking utility stream exit temperature.", "COLD EXIT TEMPERATURE", hx_text::kUnitsDegF};
// Arguments: the block, the slot, the utility ("steam", "cooling water"),
// the measure ("temperature", "pressure").
inline constexpr const char* kErrBlockUtilityStateMissing =
    "Simulator block \"%s\" gives no usable \"%s\": the %s's %s is not known, so "
    "nothing can be designed against it. The item is not sized.";
inline constexpr const char* kMeasureTemperature = "temperature";
inline constexpr const char* kMeasurePressure = "pressure";
inline constexpr const char* kUtilityWordSteam = "steam";
inline constexpr const char* kUtilityWordWater = "cooling water";
inline constexpr const char* kUtilityWordAir = "air";
// Arguments: the block, the side it names ("hot", "cold"), the flow slot,
// the utility ("steam", "air", "cooling water").
inline constexpr const char* kErrBlockUtilityFlowAbsent =
    "Simulator block \"%s\" names its %s streams only and gives no \"%s\": the %s on the "
    "other side is not known. The item is not sized.";
// The same with the flow as written: the block, the side, the slot, the
// number, its units, the utility.
inline constexpr const char* kErrBlockUtilityFlowNotPositive =
    "Simulator block \"%s\" names its %s streams only, and its \"%s\" of %.10g%s%s is not "
    "above 0: the %s on the other side is not known. The item is not sized.";
inline constexpr const char* kSideWordHot = "hot";
inline constexpr const char* kSideWordCold = "cold";
inline constexpr const char* kMsgUtilityFlowMissing =
    "Utility side flow information could not be obtained.";
inline constexpr const char* kMsgHotSideSimBad =
    "Hot side process information is not consistent. Please check simulator report.";
inline constexpr const char* kMsgHotSideInputBad =
    "Hot side process information is not consistent. Please check input.";
inline constexpr const char* kMsgReportFluidWrongItem =
    "Utility side fluid from report is inconsistent with the equipment chosen.";

// Duty from streams --------------------------------------------------------------------------
inline constexpr const char* kSlotSolidCp = "SOLID SPECIFIC HEAT CAPACITY";
inline constexpr const char* kSlotTb = "Tb";
// Why a side of an exchanger whose duty could not be obtained gave none,
// beside that error. Argument: the side's inlet stream.
inline constexpr const char* kMsgNoDutyFlow =
    "No duty from stream \"%s\": it gives no mass flow above 0 (\"TOTAL MASS FLOW\", or the "
    "sum of its \"LIQUID MASS FLOW\", \"VAPOR MASS FLOW\" and \"SOLID MASS FLOW\").";
// Arguments: the inlet and the exit stream.
inline constexpr const char* kMsgNoDutySameTemperature =
    "No duty from streams \"%s\" and \"%s\": they give the same \"TEMPERATURE\" and no phase "
    "change.";
// Arguments: the inlet stream, the exit stream, the heat-capacity slot, the
// component ("" when none is given).
inline constexpr const char* kMsgNoDutyCp =
    "No duty from stream \"%s\": neither it nor \"%s\" gives \"%s\", and the property "
    "database gives none for its \"PRIMARY FLUID COMPONENT\" (\"%s\").";
// Arguments: the inlet stream, the exit stream.
inline constexpr const char* kMsgNoDutyExitFlow =
    "No duty from stream \"%s\": its exit \"%s\" gives no \"TOTAL MASS FLOW\" and no phase "
    "flow (\"LIQUID MASS FLOW\", \"VAPOR MASS FLOW\") to work the duty of its ends from.";
// Arguments: the inlet stream, the exit stream, the heat-capacity slot.
inline constexpr const char* kMsgNoDutyCpNoComponent =
    "No duty from stream \"%s\": neither it nor \"%s\" gives \"%s\", and it gives no "
    "\"PRIMARY FLUID COMPONENT\" to look one up in the property database.";
inline constexpr const char* kMsgDutyUndetermined =
    "Unable to determine the required duty.  Please check the inlet and outlet temperatures and "
    "liquid and vapor mass fractions.";
// Arguments: inlet and exit temperature; liquid flows; vapour flows.
inline constexpr const char* kMsgDutyTemperatures = "\n Temperatures: T1 = %5.2f F; T2 = %5.2f F.";
inline constexpr const char* kMsgDutyLiquidFlows =
    "\n Liq. Mass Flowrates LMF1 = %9.2f lb/hr; LMF2 = %9.2f lb/hr.";
inline constexpr const char* kMsgDutyVaporFlows =
    "\n Vap. Mass Flowrates VMF1 = %9.2f lb/hr; VMF2 = %9.2f lb/hr.";
inline constexpr const char* kCalcLiquidLiquid = "Duty Calc: Process Liquid - Liquid.";
inline constexpr const char* kCalcVaporVapor = "Duty Calc: Process Vapor - Vapor.";
inline constexpr const char* kCalcLiquidVapor = "Duty Calc: Process Liquid - Vapor.";
inline constexpr const char* kCalcTwoPhaseTwoPhase = "Duty Calc: Process Two Phase - Two Phase.";
inline constexpr const char* kCalcLiquidTwoPhase = "Duty Calc: Process Liquid - Two Phase.";
inline constexpr const char* kCalcTwoPhaseVapor = "Duty Calc: Process Two phase - Vapor.";
// Arguments: the amount vaporized or condensed (LB/H), the latent heat (BTU/LB).
inline constexpr const char* kCalcLatent =
    "Latent Heat (Btu/hr) = amount vaporized/condensed * enthalpy of vaporization"
    "\n MFR vaporized/condensed = %9.2f lb/hr \n Enthalpy of vap = %9.2f  ";
// Arguments: liquid and vapour sensible heat, solids, latent, total (BTU/H).
inline constexpr const char* kCalcDutyTotals =
    "Sensible Heat(BTU/hr): Liq and Vapor = %9.3f; Solids = %9.3f\nLatent Heat(BTU/hr) = "
    "%12.3f\nTotal Heat(BTU/hr) = %12.3f";
// A phase change or a phase's sensible heat the duty leaves out, for want of
// data (the figure stands: without the data the heat is taken as 0).
inline constexpr const char* kMsgDutyNoComponentLatent =
    "The duty leaves out the latent heat of the phase change: no \"PRIMARY FLUID COMPONENT\" "
    "is given, so its latent heat is taken as 0.";
// Argument: the component.
inline constexpr const char* kMsgDutyNoLatent =
    "The duty leaves out the latent heat of the phase change: the property database gives no "
    "\"LATENT HEAT\" of \"%s\", so it is taken as 0.";
// Arguments: the phase ("liquid", "vapor") and its stream slot.
inline constexpr const char* kMsgDutyNoPhaseCp =
    "The duty leaves out the sensible heat of the %s: no \"%s\" is given on the streams and "
    "the property database gives none for the component, so it is taken as 0.";
inline constexpr const char* kPhaseNameLiquid = "liquid";
inline constexpr const char* kPhaseNameVapor = "vapor";
// Marker of "no boiling point": no latent heat.
inline constexpr double kNoBoilingPointDegF = -9999.0;
// Fraction of the end-to-end range by which a boiling point outside it is
// pulled back inside.
inline constexpr double kBoilingPointPullBack = 0.25;

// Utility streams -----------------------------------------------------------------------------
inline constexpr const char* kInletNameFormat = "%s Inlet";
inline constexpr const char* kNumberedNameFormat = "%s-%d";
inline constexpr const char* kCondensedFormat = "%s (Condensed)";
inline constexpr const char* kVaporizedFormat = "%s (Vaporized)";
inline constexpr const char* kStreamTypeUtility = "Utility";
inline constexpr const char* kSlotDescription = "DESCRIPTION";
inline constexpr const char* kSlotVaporFraction = "VAPOR FRACTION";
inline constexpr const char* kComponentHcGas = "Hydrocarbon Gas";
// Molecular weights and densities the stream writers give without the library.
inline constexpr double kAirCoolerMolecularWeight = 28.0;
inline constexpr double kWaterMolecularWeight = 18.0;
inline constexpr double kHydrocarbonMolecularWeight = 40.0;
inline constexpr double kFixedLiquidDensityPcf = 62.4;
struct HotOil {
  const char* fluid;
  double density_pcf;
  double molecular_weight;
};
inline constexpr HotOil kHotOils[] = {
    {kFluidHighTempOil, 45.0, 165.7},
    {kFluidLowTempOil, 58.5, 147.0},
};
// A name of the project's streams is tried with these numbered suffixes.
inline constexpr int kMaxStreamNameSuffix = 10000;
inline constexpr const char* kMsgUtilityNamesUsedUp =
    "No new utility stream can be named for utility \"%s\": \"%s\" and its numbered names "
    "\"%s-1\" to \"%s-%d\" are all taken or do not fit in a stream name (a utility stream "
    "takes at most %d numbered names). No utility stream was created.";
inline constexpr const char* kMsgUtilityStreamNameTooLong =
    "No utility stream can be named for utility \"%s\": its stream name does not fit in a "
    "stream name. No utility stream was created.";

// Utility selection and specifications ------------------------------------------------------------
inline constexpr int kUtilityConfigClass = 2005;
inline constexpr const char* kSlotEntryDescription = "Description";
inline constexpr const char* kSlotFluid = "Fluid";
inline constexpr const char* kSlotUtilityType = "Utility type";
inline constexpr const char* kSlotEnabled = "Enabled";
inline constexpr const char* kSlotExitTemperature = "Exit temperature";
inline constexpr const char* kSlotTemperatureUnits = "Temperature units";
inline constexpr const char* kSlotEntryPressure = "Pressure";
inline constexpr const char* kSlotPressureUnits = "Pressure units";
inline constexpr const char* kSlotEnergyPerMass = "Energy transfer per unit mass";
inline constexpr const char* kSlotEnergyUnits = "Energy units";
inline constexpr const char* kSlotUnitCost = "Unit Cost";
inline constexpr const char* kSlotUnitCostUnits = "Unit Cost Units";
inline constexpr const char* kSlotDesignPressure = "Design Pressure";
inline constexpr const char* kSlotDesignTemperature = "Design Temperature";
inline constexpr const char* kUtilityTypeSource = "Heat Source";
inline constexpr const char* kUtilityTypeSink = "Heat Sink";
inline constexpr const char* kCostUnitsEnglish = "Cost/KLB";
inline constexpr const char* kCostUnitsMetric = "Cost/MEGAG";
inline constexpr const char* kSlotUtilityUsage = "UTILITY USAGE";
inline constexpr const char* kSlotUpdatedUtilityFile = "Updated Utility File";

inline constexpr const char* kNoteSeekSource = "Obtaining Utility which is a HEAT SOURCE";
inline constexpr const char* kNoteSeekSink = "Obtaining Utility which is a HEAT SINK";
inline constexpr const char* kNoteBestUtility =
    "-------Obtaining best utility from the list of avail utilities------";
inline constexpr const char* kNoteSuitable = "Utility %s suitable";
inline constexpr const char* kNoteNotSuitable = "Utility %s not suitable";
inline constexpr const char* kNoteChosen =
    "Utility %s chosen based on min abs diff in terminal T conditions.";
// Why an entry cannot serve, given after the entry's name when no entry
// serves. Arguments: the entry, the utility's end and temperature, "above"
// or "below", the process end and temperature (DEG F).
inline constexpr const char* kMsgUtilityEndFails =
    "Utility %s not suitable: its %s temperature %g DEG F is not more than 1 DEG F %s the "
    "process %s temperature %g DEG F.";
inline constexpr const char* kEndInlet = "inlet";
inline constexpr const char* kEndExit = "exit";
inline constexpr const char* kAbove = "above";
inline constexpr const char* kBelow = "below";
inline constexpr const char* kMsgNoSuitableUtility =
    "Specified utilities are unable to perform the heat transfer. Please check utility "
    "specification.";
inline constexpr const char* kNoteBlockUsage =
    "Utility Usage (%8.2f LB/HR) from the block information used.";
// A utility entry without "Energy transfer per unit mass". Arguments: the
// entry, and for a phase change its process.
inline constexpr const char* kMsgUtilityPhaseChangeNoEnergy =
    "Utility %s (%s) gives no \"Energy transfer per unit mass\": no utility flow is worked "
    "out.";
inline constexpr const char* kMsgUtilitySensibleNoEnergy =
    "Utility %s gives no \"Energy transfer per unit mass\", and its inlet and exit temperatures "
    "and heat capacity do not give one: no utility flow is worked out.";
inline constexpr const char* kCalcUtilityEnergyFromCp =
    "Energy transfer per unit mass of utility %s from its heat capacity and temperatures: "
    "%.4f BTU/LB/DEG F x %.2f DEG F = %.2f BTU/LB.";
// The process of an entry whose phases are not known.
inline constexpr const char* kProcessUnknown = "process unknown";
// An entry whose units slot holds units that its values cannot be read in.
// An entry that lacks a temperature it needs to serve: the entry and the
// slot.
// A candidate entry (enabled, of the type wanted) whose inlet or exit
// temperature is absent or not usable: it might be the best entry, so no
// other is chosen in its place. Arguments: the entry, the slot, the slot.
inline constexpr const char* kErrUtilityCandidateUnknown =
    "Utility %s gives no usable \"%s\": whether it is the best utility cannot be told, so no "
    "utility is chosen. Give the entry its \"%s\", or set its \"Enabled\" to \"No\". The "
    "item is not sized.";
// The entry chosen or named lacks a state it serves at (absent or not
// usable). Arguments: the entry, the slot.
inline constexpr const char* kErrUtilityStateUnknown =
    "Utility %s gives no usable \"%s\": the utility's state is not known, so nothing can be "
    "designed against it. The item is not sized.";
inline constexpr const char* kMsgUtilitySlotMissing =
    "Utility %s gives no \"%s\": it cannot serve, and is passed over.";
// Arguments: the entry, the units slot, the units, and what is wrong with
// them (one of the two texts below).
inline constexpr const char* kMsgUtilityUnitsUnusable =
    "Utility %s: \"%s\" \"%s\" %s. The entry is not used.";
// The same of a value the entry serves without (a design value).
inline constexpr const char* kMsgUtilityValueUnitsUnusable =
    "Utility %s: \"%s\" \"%s\" %s. The value is not used.";
// Arguments: the table's name differing only by spelling (the hint), when
// there is one.
inline constexpr const char* kUtilityUnitsUnknown = "are units the units table does not know";
inline constexpr const char* kUtilityUnitsHint = " (did you mean \"%s\"?)";
// Arguments: the measure of the units, the measure wanted.
inline constexpr const char* kUtilityUnitsOtherMeasure = "are units of %s, not of %s";
// An entry without one of the two slots its phases are worked out from:
// it is still used (stored documents rely on such entries), and its side,
// whose process is unknown, finds no film or fouling resistance. Arguments:
// the entry, the slot it lacks.
inline constexpr const char* kMsgUtilityEntryLacksSlot =
    "Utility %s gives no \"%s\": its phases and process cannot be worked out, so its side "
    "takes no film or fouling resistance (an infinite film coefficient) and U comes from the "
    "other side and the wall alone.";
inline constexpr const char* kNoteBlockUsageNotUsed =
    "Utility Usage from the block information not used \n because utility resource selected in "
    "KVP (%s) is different from\n the one specified in the process block information (%s).";
// Start of the best-entry search: larger than any terminal difference.
inline constexpr double kNoDifferenceYet = 100000.0;
// Terminal approach (DEG F) an entry must beat at each end.
inline constexpr double kMinimumApproachDegF = 1.0;
// Relative difference within which a simulator utility matches an entry.
inline constexpr double kUtilityMatchTolerance = 0.01;
inline constexpr const char* kEntryNameFormat = "%s -%f PSI %f DEG F";
inline constexpr const char* kNumberedEntryNameFormat = "%s -%f PSI %f DEG F-%d";
inline constexpr int kMaxEntrySuffix = 100;
inline constexpr StatusStep kStatusCheckingEquipment = {87, "Checking equipment..."};
inline constexpr StatusStep kStatusUtilityCalcs = {87, "Performing utility calculations."};
inline constexpr StatusStep kStatusUpdatedSpecs = {87,
                                                   "Completed updating utility specifications."};
inline constexpr StatusStep kStatusWritingUtility = {85, "Writing utility results..."};
inline constexpr StatusStep kStatusUtilityFlowKnown = {
    82, "Obtained utility flow and unit capacity information."};
inline constexpr StatusStep kStatusCheckUpdate = {
    84, "Checking whether utility file needs to be updated."};
inline constexpr StatusStep kStatusCreatingStreams = {85, "Creating utility stream objects."};
inline constexpr StatusStep kStatusCheckingUtility = {
    87, "Checking operating conditions of the utility fluid specified."};
inline constexpr StatusStep kStatusAddedUtility = {
    87, "Finished adding new utility fluid to the specification form."};

// Shell and tube sides -------------------------------------------------------------------------
inline constexpr int kStatusSides = 40;
inline constexpr const char* kStatusSidesDone =
    "Completed assigning shell and tube side of heat exchanger.";
inline constexpr const char* kStatusSelectingSides = "Selecting shell and tube side fluid.";
inline constexpr const char* kStatusAssigningSides =
    "Assigning fluid properties to shell and tube side of heat exchanger.";
inline constexpr const char* kStatusUtilityProperties = "Determining utility properties.";
inline constexpr const char* kNoteUserHotSide =
    "Fluid assignment to shell/tube side based on user specification for hot stream side";
// Design temperature of an entry that gives none.
inline constexpr double kNoDesignTemperature = -32767.0;
// Air of an air cooler.
inline constexpr double kAirPressurePsi = 14.6;
inline constexpr double kAirRiseDegF = 10.0;

// The position rules, each with its calculation note (and its user note).
inline constexpr const char* kRuleKettle =
    "hx_fluid_position_shell: For Kettle reboilers the process(hot) fluid is assigned to the "
    "shell side.";
inline constexpr const char* kRuleThermosiphon =
    "hx_fluid_position_shell: For THERMOSIPH reboilers the process(hot) fluid is assigned to the "
    "tube side.";
inline constexpr const char* kRuleAirCooler =
    "hx_fluid_position_shell: For AIR COOLER the process fluid is assigned to the tube side.";
inline constexpr const char* kRuleAir =
    "hx_fluid_position_shell: Fluid2 is found to be AIR and so is assigned to the the shell side.";
inline constexpr const char* kRuleSteam =
    "hx_fluid_position_shell: fl2 is Steam and fl1 is NOT a medium/heavy HC liq(fouling); So, "
    "the Steam is assigned to the tube side.";
inline constexpr const char* kRuleWater =
    "hx_fluid_position_shell: fl2 is Water, and fl1 is NOT a Gas; Here, the Water stream is "
    "assigned to the tube side.";
inline constexpr const char* kRuleWaterNote =
    "One stream is Water and the other stream is not a Gas. Here, the water stream is assigned "
    "to the Tube side.";
inline constexpr const char* kRuleRefrigerant =
    "hx_fluid_position_shell: Fluid 2 - Refrigerant-ethylene; Assign the Refrigerant to the tube "
    "side.";
inline constexpr const char* kRuleRefrigerantNote =
    "Utility stream was found to be Refrigerant-ethylene.  It is assigned to the tube side.";
// Argument: fluid 2's component.
inline constexpr const char* kRuleHigherPressure =
    "hx_fluid_position_shell: (Higher P fluid assigned to Tube side) %s(has low P), it is "
    "assigned to Shell";
// Argument: fluid 1's component.
inline constexpr const char* kRuleGas =
    "hx_fluid_position_shell: (Gas phase - Tube side )Based on phase for %s = Gas, it is "
    "assigned to Shell";
// Argument: fluid 1's component.
inline constexpr const char* kRuleHigherTemperature =
    "hx_fluid_position_shell: Higher temperature - tube side %s(fl1_t_in > fl2_t_in) it is "
    "assigned to tubeside";
inline constexpr const char* kRuleDefault =
    "hx_fluid_position_shell: None of the conditions were satisfied and so default assigment of "
    "utility fluid to shell side.";

// A name formed from an entry or block text that would not fit its 128
// characters. Argument: the start of the text.
inline constexpr const char* kMsgUtilityNameTooLong =
    "Utility name is too long to be used (more than 127 characters): %s...";

// Messages of several lines and formed texts.
inline constexpr std::size_t kMessageLen = 1024;

}  // namespace hx_side_text
