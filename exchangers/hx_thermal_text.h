// Texts of CHxObj's shortcut thermal design and air-cooler bridge: status
// steps, messages, property-database keys and exchange-list names.
#pragma once

#include "exchangers/hx_obj.h"
#include "exchangers/hx_request_text.h"
#include "framework/host_names.h"

// Kept apart from hx_text, which the other step families of the class share,
// so that the thermal design's names can be read in one place.
namespace hx_design_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

using hx_text::StatusStep;

// Units names of the thermal design.
inline constexpr const char* kUnitsU = "BTU/H/SF/DEG F";
// Units of the film correlations and of the property library they read.
inline constexpr const char* kUnitsViscosityLbPerFtHour = "LB/FT/H";
// The library's conductivity and viscosity units differ from the BTU and foot based units above,
// so a library value cannot be used with them unconverted.
inline constexpr const char* kUnitsLibraryConductivity = "CAL/CM/S/DEG K";
inline constexpr const char* kUnitsLibraryViscosity = "POISE";

// Processes, phases and sides.
// Phases the property library is asked for.
inline constexpr const char* kPhaseLiquidLower = "liquid";
// Capitalised, unlike kPhaseLiquidLower; each spelling is kept as it stands.
inline constexpr const char* kPhaseVapor = "Vapor";

// Item codes and category codes the thermal design tests.
inline constexpr const char* kCategoryExchanger = "DHE";
// Tested through IsItem in the kettle row of the TEMA defaults and in the reboiler shell check;
// kCategoryExchanger is compared with SameTextIgnoringCase.
inline constexpr const char* kItemKettle = "KETTLE";

// TEMA type, shell passes and side consistency --------------------------------
inline constexpr StatusStep kStatusCheckingSides = {41, "Checking shell and tube temperatures."};
// Percent 50, written in sizing mode through Status by hxst1_determine_shell_pass;
// kStatusCheckingSides sits at 41.
inline constexpr StatusStep kStatusShellPasses = {50, "Determining number of shell passes."};
// Raised by hxst1_obtain_tema_type only for an exchanger given as a three-letter type, never for a
// defaulted one.
inline constexpr const char* kMsgShellEForTwoPasses =
    "Shell type code E is not suitable for two shell pass heat exchanger.";
// Raised when a floating head exchanger's rear letter is L, M or N.
inline constexpr const char* kMsgRearFloatHead =
    "Rear end head type code is not suitable for floating head heat exchanger.";
// Raised for any rear letter other than uppercase U.
inline constexpr const char* kMsgRearUTube =
    "Rear end head type code is not suitable for u-tube heat exchanger.";
// Raised for rear letters P, S or W.
inline constexpr const char* kMsgRearFixedTubesheet =
    "Rear end head type code is not suitable for fixed tubesheet heat exchanger.";
// Raised for kettle and U-tube reboilers whose shell letter is not an uppercase K.
inline constexpr const char* kMsgShellReboiler =
    "Shell type code may not be suitable for the the reboiler.";
inline constexpr const char* kMsgRearUTubeReboiler =
    "Rear end head type code is not suitable for u-tube reboiler.";
// Logged first by hxst1_determine_shell_pass, with kCalcShellPassInput appended in the same entry.
inline constexpr const char* kCalcShellPassHeading =
    "--------Determine/Check number of shell passes---------";
// Takes the type (empty when null) and the count as given, before any change. The leading newline
// puts it under the heading.
inline constexpr const char* kCalcShellPassInput = "\nInput Tema Type : %s; Shell Pass : %d ";
// Logged only when the given count was 0, with no warning; the same holds for kCalcShellPassF.
inline constexpr const char* kCalcShellPassE = " For tema type E, shell pass is set to 1";
// Warned and logged when an E type meets any given count other than 0, including a given 1.
inline constexpr const char* kMsgShellPassMadeE =
    "Number of shell passes made 1(for tema type E). This change affects F-factor calculations.";
inline constexpr const char* kCalcShellPassF = " For tema type F, shell pass is set to 2";
// Warned and logged when an F type meets any given count other than 0, including a given 2.
inline constexpr const char* kMsgShellPassMadeF =
    "Number of shell passes made 2 (for tema type F). This change affects F-factor calculations.";
// For a shell other than E or F with 0 given; the count becomes 1.
inline constexpr const char* kCalcShellPassOther =
    " For tema type not E nor F, shell pass is set to 1 if input shell pass is 0";
// For a shell other than E or F with 1 or a negative count given.
inline constexpr const char* kCalcShellPassDefault = "Default shell pass = 1 assigned.";
// For a shell other than E or F with 2 or more given; e.g. 3 becomes 2.
inline constexpr const char* kMsgShellPassMadeTwo =
    "Number of shell passes made 2. This change affects F-factor calculations.";
inline constexpr const char* kLineTube =
    "Tube Inlet Stream(%s) Temp. = %9.2f F; Tube Exit Stream(%s) Temp. = %9.2f F;Tube Process = "
    "%s\n";
// Same as kLineTube, with one more %s after the process for kShellCooling, kShellHeating or an
// empty variant.
inline constexpr const char* kLineShell =
    "Shell Inlet Stream(%s) Temp. = %9.2f F; Shell Exit Stream(%s) Temp. = %9.2f F;Shell Process "
    "= %s%s\n";
// Appended straight after the shell process name, hence the leading space.
inline constexpr const char* kShellCooling = " (cooling)";
inline constexpr const char* kShellHeating = " (heating)";
// Appended by the consistency check after every one of its messages.
inline constexpr const char* kCheckClosing = "Please check process/stream conditions.";
// A warning only: the check goes on to test the shell side.
inline constexpr const char* kMsgTubeCondensingExitAbove =
    "Tube fluid exit temperature is greater than inlet for condensation process.\n";
// Reported as a warning, while kMsgBothVaporizing is reported as an error; both end the check with
// 0.
inline constexpr const char* kMsgBothCondensing =
    "Shell and tube side fluids may be inconsistent (Process on both sides found to be "
    "condensation).\n";
// Used for a condensing tube with a cooling shell (warning), a vaporizing tube with a heating
// shell (error), and any clash on the temperature-judged path (error).
inline constexpr const char* kMsgTemperaturesInconsistent =
    "Shell and tube side fluid temperatures are inconsistent.\n";
inline constexpr const char* kMsgTubeVaporizingInletAbove =
    "Tube fluid inlet temperature is greater than exit temperature for vaporization process.";
inline constexpr const char* kMsgBothVaporizing =
    "Shell and tube side fluids may be inconsistent (Process on both sides found to be "
    "vaporization).\n";

// F correction factor and LMTD ---------------------------------------------------
inline constexpr StatusStep kStatusCorrectionFactor = {55,
                                                       "Determining temperature correction factor."};
// Shares percent 55 with kStatusCorrectionFactor and kStatusCheckingMtd, so the shown progress
// stays put across these steps.
inline constexpr StatusStep kStatusLmtd = {55, "Determining log mean temperature difference."};
inline constexpr const char* kMsgUnrealisticTemperatures =
    "Fluid temperatures may be unrealistic. Please check tube and shell side inlet and outlet "
    "temperatures";
inline constexpr const char* kMsgTemperatureCross =
    "Fluid temperatures may be unrealistic. Temperature crossover exists. Please check tube and "
    "shell side inlet and outlet temperatures";
// Names the end whose approach is zero and its two temperatures (DEG F).
inline constexpr const char* kMsgZeroApproach =
    "Fluid temperatures may be unrealistic. Temperature approach at the %s end of the heat "
    "exchanger is zero (%s %.2f DEG F, %s %.2f DEG F). Please check tube and shell side inlet "
    "and outlet temperatures";
// kEndHot or kEndCold fills the first %s of kMsgZeroApproach, naming the end.
inline constexpr const char* kEndHot = "hot";
inline constexpr const char* kEndCold = "cold";
// These four label the two temperatures of that end, each before its %.2f value.
inline constexpr const char* kEndHotInlet = "hot inlet";
inline constexpr const char* kEndHotExit = "hot exit";
inline constexpr const char* kEndColdInlet = "cold inlet";
inline constexpr const char* kEndColdExit = "cold exit";
inline constexpr const char* kCalcFHeading = "------------Determining F factor-----------";
inline constexpr const char* kCalcFMethods =
    "F estimated using 'Bowman - Mueller - Nagle' equation and then also using Gulyani - MOhanty";
inline constexpr const char* kCalcFFinal =
    "Final value used is minimum of calculated values or default value if the above fails";
// %6.2f shows the given factor, e.g. 1.05 as "  1.05".
inline constexpr const char* kMsgGivenFAboveOne =
    "Temperature Correction Factor (%6.2f) given is above 1 and is not used. It is worked out "
    "from the temperatures.";
// With the least count of shells in series (of the item's shell passes)
// that reaches the terminals.
inline constexpr const char* kMsgFBeyondShellPasses =
    "Temperature Correction Factor cannot be formed for these terminal temperatures with the "
    "shell passes given. More shells in series are needed: at least %d shells in series.";
// The shells given, and the least count.
inline constexpr const char* kErrShellsCannotReach =
    "Temperature Correction Factor cannot be formed for these terminal temperatures with %.0f "
    "shell(s) in series of the shell passes given. More shells in series are needed: at least "
    "%d shells in series. The item is not sized.";

// The shells given, the capacity-rate ratio of the streams' flows and heat
// capacities, and that of the terminal temperatures.
inline constexpr const char* kMsgSeriesRatiosDisagree =
    "The train of %.0f shells in series cannot be formed: the streams' flows and heat "
    "capacities give a capacity-rate ratio R of %g, the terminal temperatures R %g. The F of "
    "one shell is kept.";


// Overall coefficient: property-database keys ----------------------------------------
// A key is its kind's head and the process ("Film resistance - condensation"),
// the sensible process and its direction ("... - sensible - heating"), or the
// sensible pressure class ("... - sensible - 10PSI").
inline constexpr const char* kFilmKeyHead = "Film resistance - ";
// Fouling keys are built like film keys: this head, then the process or one of the sensible forms.
inline constexpr const char* kFoulingKeyHead = "Fouling resistance - ";
// The heating and cooling tails follow the sensible process name, each bringing its own " - "
// separator.
inline constexpr const char* kKeyHeatingTail = " - heating";
inline constexpr const char* kKeyCoolingTail = " - cooling";
// Sits between a head and the pressure class and already carries the separator after its word, so
// kFilmKeyHead + this + "10PSI" gives the example key above.
inline constexpr const char* kKeyPressureInfix = "sensible - ";
// A side whose film resistance the property database does not give.
// Arguments: the side ("shell", "tube"), its fluid, phase and process.
inline constexpr const char* kMsgSideWithoutFilm =
    "The property database gives no film resistance for the %s side's fluid \"%s\" (%s, %s): "
    "that side takes no film resistance (an infinite film coefficient), and U comes from the "
    "other side and the wall alone.";
// These fill the first %s of kMsgSideWithoutFilm; the remaining three take the fluid, phase and
// process.
inline constexpr const char* kSideWordShell = "shell";
inline constexpr const char* kSideWordTube = "tube";
// Name of the property-database object that holds tube material conductivities.
inline constexpr const char* kObjectTubeConductivity = "Thermal Conductivity - Tube Materials";
// Two alternative slot names for the tube material.
inline constexpr const char* kSlotTubeMaterial = "CpTubeMaterial";
inline constexpr const char* kSlotTubeMaterialAlt = "Tube material";
inline constexpr const char* kDefaultTubeMaterial = "CS";
// Two alternative slot names for the tube wall thickness.
inline constexpr const char* kSlotTubeWall = "CpTubeWallThickness";
inline constexpr const char* kSlotTubeWallSim = "tube thickness (sim)";

// Air cooler ------------------------------------------------------------------------
inline constexpr const char* kAirUKeyPrefix = "Overall coefficient - ";
inline constexpr const char* kUacLowerPrefix = "U_AC LOWER LIMIT - ";
inline constexpr const char* kUacUpperPrefix = "U_AC UPPER LIMIT - ";
// The air cooler's capitalised process word, kept as its own constant apart from
// hx_text::kProcessSensible.
inline constexpr const char* kProcessSensibleAc = "Sensible";
inline constexpr const char* kClassMiscOrganicGas = "Miscellaneous Organic Gas";
// Exchange-list names are exact strings, some Cp-prefixed and some in upper-case words; a changed
// spelling names a different entry.
inline constexpr const char* kAcNameHotOutlet = "HOT OUTLET STREAM";
inline constexpr const char* kAcNameBays = "CpNumberBays";
inline constexpr const char* kAcNameBayWidth = "CpBayWidth";
inline constexpr const char* kAcNameTubeRows = "CpNumberTubeRows";
inline constexpr const char* kAcNameTubeLength = "CpTubeLength";
inline constexpr const char* kAcNameTubeOd = "CpTubeOutsideDiameterFirstService";
inline constexpr const char* kAcNameTubeWall = "CpTubeWallThicknessFirstService";
inline constexpr const char* kAcNameArea = "CpBareTubeAreaFirstService";
inline constexpr const char* kAcNameOverdesign = "HX Overdesign Factor";
inline constexpr const char* kAcNameU = "OVERALL HEAT TRANSFER COEFFICIENT";
inline constexpr const char* kAcNameULow = "OVERALL HEAT TRANSFER COEFFICIENT - LOWER LIMIT";
inline constexpr const char* kAcNameUHigh = "OVERALL HEAT TRANSFER COEFFICIENT - UPPER LIMIT";
inline constexpr const char* kAcNameF = "TEMPERATURE CORRECTION FACTOR";
inline constexpr const char* kAcNameTubePitch = "CpTubePitch";
inline constexpr const char* kAcNameFinPitch = "CpFinPitch";
inline constexpr const char* kAcNameFinThickness = "FIN THICKNESS";
inline constexpr const char* kAcNameFinHeight = "CpTubeFinHeight";
inline constexpr const char* kAcNameFinEfficiency = "FIN EFFICIENCY";
inline constexpr const char* kAcNameAspectRatio = "ASPECT RATIO";
inline constexpr const char* kAcNamePowerPerFan = "CpPowerPerFan";
inline constexpr const char* kAcNameConductivity = "TUBE MATERIAL CONDUCTIVITY";
inline constexpr const char* kAcNameLmtd = "LMTD";
inline constexpr const char* kAcNameFansPerBay = "Number of Fans Per Bay";
inline constexpr const char* kAcNameAirIn = "AIR INLET TEMPERATURE";
inline constexpr const char* kAcNameAirOut = "AIR EXIT TEMPERATURE";

// Design driver -------------------------------------------------------------------------
inline constexpr StatusStep kStatusObjectFiles = {41, "Checking object files..."};
// Driver step percents range from 40 (kStatusSelectingUtility) to 70 (kStatusAreaDone), and
// several steps share one percent.
inline constexpr StatusStep kStatusOverdesign = {41, "Checking overdesign factor."};
inline constexpr StatusStep kStatusRequiredArea = {41, "Checking required surface area."};
inline constexpr StatusStep kStatusCheckingDuty = {43, "Checking duty. Please wait..."};
inline constexpr StatusStep kStatusEstimatingDuty = {
    43, "Estimating duty based on process fluid properties."};
inline constexpr StatusStep kStatusTema = {45, "Obtaining TEMA type."};
inline constexpr StatusStep kStatusShellPassForF = {
    50, "Determining shell pass (required for estimating F-factor"};
inline constexpr StatusStep kStatusDeterminingLmtd = {50, "Determining LMTD."};
inline constexpr StatusStep kStatusCheckingMtd = {55, "Checking temperature difference value."};
inline constexpr StatusStep kStatusCheckingU = {60, "Checking overall heat transfer coefficient."};
inline constexpr StatusStep kStatusCalculatingU = {45, "Calculating heat transfer coefficients"};
inline constexpr StatusStep kStatusAreaBegin = {65, "Beginning surface area calculations."};
inline constexpr StatusStep kStatusAreaObtain = {65, "Obtaining heat exchanger surface area."};
inline constexpr StatusStep kStatusAreaFromUa = {
    65, "Calculating raw surface area based on overall UA value."};
inline constexpr StatusStep kStatusAreaFromU = {
    65, "Calculating surface area based on overall U value and LMTD."};
inline constexpr StatusStep kStatusAreaDone = {70, "Calculated the required surface area"};
// Takes its text from hx_text, so only the percent is set here.
inline constexpr StatusStep kStatusSelectingUtility = {40, hx_text::kStatusSelectingUtility};
inline constexpr const char* kMsgDesignInconsistent =
    "Design may not be consistent. Check shell and tube sides.";
// %6.2f shows the factor given, e.g. 0.9 as "  0.90".
inline constexpr const char* kMsgOverdesignBelowOne =
    "Overdesign factor (%6.2f) is less than 1. The area is smaller than the design needs.";
inline constexpr const char* kErrNoDuty = "Duty cannot be obtained. Please check input.";
inline constexpr const char* kErrNoTemperatureDifference =
    "Temperature difference is insufficient to perform the heat transfer.";
inline constexpr const char* kErrNoU =
    "Overall heat transfer coefficient cannot be obtained/calculated from the simulator data.";
// States that duty and LMTD are left unused when the area comes from UA.
inline constexpr const char* kMsgAreaFromUa =
    "Surface area is based on UA value. Duty and LMTD values not used.";
// A slot name and an item model value tested against it; the value is kept exactly as written.
inline constexpr const char* kSlotItemModel = "ITEM MODEL";
inline constexpr const char* kItemModelReactor = "NUBAK";
inline constexpr const char* kSlotTubesPerShell = "NUMBER OF TUBES/SHELL";
// The 60 foot limit appears as text in both this and kMsgTubeTooLongShown, so the two must name
// the same figure.
inline constexpr const char* kErrTubeTooLong =
    "Tube length is greater than max limit(60 FEET). Tube length will taken as 60 FEET in all "
    "further calculations";
inline constexpr const char* kMsgTubeTooLongShown =
    "Tube length is greater than max limit(60 FEET)for TEMA Exchanger. Tube length will be taken "
    "as 60 FEET in all further calculations";

}  // namespace hx_design_text
