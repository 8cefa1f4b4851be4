// Texts of CHxObj's design checks, screen lists, result writers and request
// operations: messages, progress lines and slot names (namespace hx_text).
#pragma once

#include "exchangers/hx_obj.h"

namespace hx_text {

// Design checks ---------------------------------------------------------------------
inline constexpr const char* kMsgTemaLength =
    "TEMA type should have 3 letters. It will be assigned by program.";
// The %c takes one char, the front head letter; the message ends in a newline, as do the shell and
// rear messages below, while most of the other design-check messages have none.
inline constexpr const char* kMsgTemaFront = "%c is not a valid Front end tema type. Please check TEMA type.\n";
inline constexpr const char* kMsgTemaShell = "%c is not a valid shell type. Please check TEMA type.\n";
inline constexpr const char* kMsgTemaRear =
    "%c is not a valid Rear end head type. Please check TEMA type.\n";
// The letters listed here match, in order, kTemaFrontLetters, kTemaShellLetters and
// kTemaRearLetters, so a change to a letter set needs the same change in this text.
inline constexpr const char* kMsgTemaValidCodes =
    "-----------Valid Tema Codes-----------\n Front end Head Type: A, B, C, N, D \n Shell Type: "
    "E,F,G,H,J,K,X \n Rear end Head Type: L,M,N,P,S,T,U,W \n";
inline constexpr const char* kTemaFrontLetters = "ABCND";
// K is one of the seven shell letters here, though kMsgTemaShellK lists only six shell types for a
// TEMA exchanger; this set alone does not rule K out.
inline constexpr const char* kTemaShellLetters = "EFGHJKX";
inline constexpr const char* kTemaRearLetters = "LMNPSTUW";
// The message writes the shell letter in lower case and takes no format argument.
inline constexpr const char* kMsgTemaShellK =
    "Shell type k not allowed for TEMA EXCH (Valid Shell Types: E,F,G,H,J,X) Please check TEMA "
    "type.";
inline constexpr const char* kMsgTemaKettle =
    "Kettle reboiler should have K shell type. Please check TEMA type.";
inline constexpr const char* kMsgTemaUTube =
    "U-tube should have U rear end head type. Please check TEMA type.";
// P, S and T, like the L, M, N and U letters of the next and previous messages, all come from
// kTemaRearLetters.
inline constexpr const char* kMsgTemaFloatHead =
    "Float head should have P,S or T rear end head type. Please check TEMA type.";
inline constexpr const char* kMsgTemaFixed =
    "Fixed tubesheet should have L,M or N rear end head type. Please check TEMA type.";
// The two item names below are plain texts with no format arguments; the second holds spaces.
inline constexpr const char* kItemKettle = "Kettle";
inline constexpr const char* kItemFixedTubesheet = "FIXED T S";
inline constexpr const char* kMsgDutyHeading =
    "\n---------Estimating Duty (since it is not available)-----------";
inline constexpr const char* kSlotTvxProgram = "TVXProgram";
// The value 0.9 is above the 0.8 limit that kMsgLowF names for the temperature correction factor.
inline constexpr double kAirCoolerDefaultF = 0.9;
// The engine answered with an area of 0 or less (or none). Arguments: the
// area (SF), U and its lower and upper limits (BTU/H/SF/DEG F), the duty
// (BTU/H).
inline constexpr const char* kErrAirCoolerNoArea =
    "The air-cooler design gives a heat-transfer area of %g SF, not above 0: nothing is sized. "
    "Check the air cooler's U (%g BTU/H/SF/DEG F, limits %g to %g) and the duty (%g BTU/H).";

// Request operations ----------------------------------------------------------------
inline constexpr const char* kRigorousMethodPrefix = "SHTX";
// The text names SHTX, which is also kRigorousMethodPrefix; kRigorousDesignedBy begins with the
// same four letters, so a prefix test on kRigorousMethodPrefix also matches it.
inline constexpr const char* kMsgRigorousStart =
    "Now, the program will create input information for SHTX and run the application. Please "
    "wait for finish message.";
inline constexpr const char* kMsgRigorousDone = "Completed running SHTX application.";
// The first field of each StatusStep is a number: this step and kStatusSidesDone share 40, and
// kStatusAreaDone and kStatusUtilityCheck share 80, so the number does not rise between the two
// steps of a pair.
inline constexpr StatusStep kStatusDesignStart = {40, "Beginning heat exchanger thermal design."};
inline constexpr StatusStep kStatusSidesDone = {40,
                                                "Completed assigning both sides of heat exchanger."};
inline constexpr StatusStep kStatusAreaDone = {
    80, "Completed surface area estimation and mechanical design."};
inline constexpr StatusStep kStatusUtilityCheck = {80, "Checking utility requirements."};

// Screen lists ----------------------------------------------------------------------
inline constexpr const char* kScreenUtilitySide = "KVP Utility Fluid Side";
// The screen names are plain texts with no format arguments; kSideNone is the word None.
inline constexpr const char* kScreenUtilityFluid = "Utility Fluid";
inline constexpr const char* kScreenDesignMethod = "Design Method";
inline constexpr const char* kSideNone = "None";

// Result writers --------------------------------------------------------------------
inline constexpr const char* kMsgLowF =
    "Temperature Correction Factor (%6.2f) is less than 0.8.\n Please reconsider shell and tube "
    "configuration.";
// This note has no format argument; the two notes after it each open with a space and can follow
// it as a second sentence.
inline constexpr const char* kNoteMinimumArea =
    "Calculated surface area may be smaller than minimum value required for fabrication.";
// The leading space separates this sentence from the one it follows; with the minimum-area note it
// reads as two sentences.
inline constexpr const char* kNoteOtherExchanger = " Please consider another type of heat exchanger.";
inline constexpr const char* kNoteOtherReboiler = " Please consider another type of reboiler.";
// Both leads end in a space, so the value written after them is not joined to the last word.
inline constexpr const char* kNoteValueLeadArea = "The calculated value for surface area is ";
inline constexpr const char* kNoteValueLead = "The calculated value is ";
// The text starts with kRigorousMethodPrefix.
inline constexpr const char* kRigorousDesignedBy = "SHTXPLUS";
// Progress lines of the writers, in the order they run.
inline constexpr const char* kStatusWritingPreliminary = "Writing preliminary information.";
inline constexpr const char* kStatusWritingDesignResults = "Writing detailed design results.";
inline constexpr const char* kStatusCreatedDesignSummary = "Created detailed design summary.";
inline constexpr const char* kStatusWritingProcessParameters = "Writing process parameters.";
// Unlike most other progress lines, this one and kStatusWritingUtilityFluid end without a full
// stop.
inline constexpr const char* kStatusWritingDesignParameters = "Writing design parameters";
inline constexpr const char* kStatusWritingPfdStreams = "Writing stream information for PFD.";
inline constexpr const char* kStatusCompletedSizing = "Completed sizing...";
inline constexpr const char* kStatusWritingShellFluid = "Writing shell fluid class.";
inline constexpr const char* kStatusWritingTubeFluid = "Writing tube fluid class.";
inline constexpr const char* kStatusWritingUtilityFluid = "Writing utility fluid";
inline constexpr const char* kStatusWritingCorrectionFactor =
    "Writing temperature correction factor.";
inline constexpr const char* kStatusWritingDuty = "Writing duty.";
inline constexpr const char* kStatusWritingLmtd = "Writing log mean temperature difference.";
inline constexpr const char* kStatusWritingOverallU = "Writing overall heat transfer coefficient.";
// This line and the three under Design conditions below name calculations, not writes.
inline constexpr const char* kStatusShellAndTubeDesignPressure =
    "Calculating shell and tube design pressure.";
inline constexpr const char* kStatusWritingShellPasses = "Writing number of shell passes.";
inline constexpr const char* kStatusWritingItems = "Writing number of identical items.";
inline constexpr const char* kStatusWritingSurfaceArea = "Writing surface area.";
inline constexpr const char* kStatusWritingArea = "Writing heat transfer area.";
inline constexpr const char* kStatusWritingShells = "Writing number of shells.";
inline constexpr const char* kStatusWritingTubePasses = "Writing number of tube passes.";
inline constexpr const char* kStatusWritingTubesPerShell = "Writing number of tubes per shell.";
inline constexpr const char* kStatusWritingTubeLengthExtended = "Writing extended tube length.";
inline constexpr const char* kStatusWritingTubeLength = "Writing tube length.";
inline constexpr const char* kStatusWritingTubePitchSymbol = "Writing tube pitch symbol.";
inline constexpr const char* kStatusWritingTubePitch = "Writing tube pitch.";
inline constexpr const char* kStatusWritingTubeOd = "Writing tube outside diameter.";
inline constexpr const char* kStatusWritingTubeWall = "Writing tube thickness.";
inline constexpr const char* kStatusWritingShellDiameter = "Writing shell diameter.";
inline constexpr const char* kStatusWritingTema = "Writing TEMA type.";
inline constexpr const char* kStatusWritingDesignPressure = "Writing design pressure.";
inline constexpr const char* kStatusWritingTubeDesignPressure = "Writing tube design pressure.";
inline constexpr const char* kStatusWritingDesignTemperature = "Writing design temperature.";
inline constexpr const char* kStatusWritingFins = "Writing number of fins per tube.";
inline constexpr const char* kStatusWritingPlates = "Writing number of plates.";
inline constexpr const char* kStatusWritingPlateMaterial = "Writing plate material.";

// Design conditions -----------------------------------------------------------------
inline constexpr const char* kStatusTubeDesignPressure = "Calculating tube design pressure.";
inline constexpr const char* kStatusShellDesignPressure = "Calculating shell design pressure.";
// The text names the tube side only.
inline constexpr const char* kStatusDesignTemperature = "Calculating tube design temperature.";
// The block's design values of each side.
inline constexpr const char* kBlockTubeDesignPressure = "Tube Design Pressure";
// Each block name pairs with the slot name of the same side and quantity in the group that
// follows.
inline constexpr const char* kBlockTubeDesignTemperature = "Tube Design Temperature";
inline constexpr const char* kBlockShellDesignPressure = "Shell Design Pressure";
inline constexpr const char* kBlockShellDesignTemperature = "Shell Design Temperature";
// The stored design values of each side.
inline constexpr const char* kSlotTubeDesignPressure = "CpTubeDesignGaugePressure";
// The side word stands in a different place in the tube and shell pressure slot names, so one name
// cannot be built from the other by swapping the side word; each must be used as written.
inline constexpr const char* kSlotShellDesignPressure = "CpDesignGaugePressureShell";
inline constexpr const char* kSlotTubeDesignTemperature = "CpDesignTemperatureTube";
inline constexpr const char* kSlotShellDesignTemperature = "CpDesignTemperatureShell";
// A design pressure is worked out from an operating pressure a stream gives;
// without one, the stored design pressure stays.
inline constexpr const char* kWarnNoOperatingPressure =
    "%s gives no \"PRESSURE\" to design \"%s\" from: it is not worked out, and the value stored "
    "stays.";
// The same, where the 2/3 rule would raise the side's design pressure from
// the other side's: without a stored value it gives none; a stored value
// below it is raised.
inline constexpr const char* kWarnNoOperatingPressureNoTwoThirds =
    "%s gives no \"PRESSURE\" to design \"%s\" from: it is not worked out, and with no value "
    "stored the 2/3 rule gives it none.";
// Two %s, as in kWarnNoOperatingPressure: the streams that give no pressure, then the value not
// worked out; in this case the stored value stays but can be raised by the 2/3 rule.
inline constexpr const char* kWarnNoOperatingPressureRaised =
    "%s gives no \"PRESSURE\" to design \"%s\" from: it is not worked out, and the value "
    "stored is raised by the 2/3 rule to 2/3 of the other side's design pressure.";
// A side whose hottest end gives no temperature: its design temperature
// would come from the milder end.
inline constexpr const char* kWarnNoHottestEndTemperature =
    "Stream \"%s\" gives no usable \"TEMPERATURE\" and is the hottest end of its side: "
    "\"%s\" is not worked out from a milder end, and is not written.";
// The message quotes the tube design temperature slot name in full, the same text as
// kSlotTubeDesignTemperature; renaming the slot means changing both.
inline constexpr const char* kWarnTubeDesignTemperatureUnbounded =
    "\"CpDesignTemperatureTube\" is not worked out either: the tube side is never designed "
    "colder than the shell side, whose design temperature is unknown.";
// This text and the two after it are shaped to fill the first %s of the warnings above: one stream
// reads Stream "A", two read Stream "A" or Stream "B", and none reads No stream.
inline constexpr const char* kNoOperatingPressureStream = "Stream \"%s\"";
inline constexpr const char* kNoOperatingPressureOr = " or ";
inline constexpr const char* kNoOperatingPressureNoStream = "No stream";
// Name prefixes of the four port connectors.
inline constexpr const char* kConnectorTubeIn = "_tube_in";
// No connector prefix starts with another one: the tube pair differs after "_tube_" and the shell
// pair after "_shell_".
inline constexpr const char* kConnectorTubeExit = "_tube_ex";
inline constexpr const char* kConnectorShellIn = "_shell_in";
inline constexpr const char* kConnectorShellExit = "_shell_ex";
// For example, a shell design pressure of 150 gives a tube design pressure of at least 150 × 2/3 =
// 100.
inline constexpr const char* kNoteTwoThirdsTube =
    "Apply 2/3 rule: TubeDesP adjusted to be atleast 2/3rd of ShellDesP.";
// The same rule with the sides swapped: a tube design pressure of 300 gives a shell design
// pressure of at least 200.
inline constexpr const char* kNoteTwoThirdsShell =
    "Apply 2/3 rule: ShellDesP adjusted to be atleast 2/3rd of TubeDesP.";

}  // namespace hx_text
