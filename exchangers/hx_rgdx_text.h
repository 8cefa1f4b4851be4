// Texts of CHxObj's run of the shell-and-tube program: set-up messages,
// deck fields, literal values and status steps of its deck and results.
#pragma once

#include "exchangers/hx_request_text.h"
#include "rigorous/rgdx_card.h"
#include "rigorous/rgdx_stream_slots.h"
#include "rigorous/rgdx_text.h"

namespace hx_rgdx_text {

// Set-up --------------------------------------------------------------------------------
inline constexpr const char* kProgram = rgdx_text::kProgramShellAndTube;
// Result database of the shell-and-tube set; the card database name beside it is taken from
// rgdx_text rather than spelled here.
inline constexpr const char* kResultDatabase = "RGDXSHTXRES";
inline constexpr const char* kCardDatabaseName = rgdx_text::kCardDatabaseName;
// The extension texts include the leading dot, so each can be appended to a base file name as it
// stands.
inline constexpr const char* kDeckExtension = ".SXI";
inline constexpr const char* kOutputExtension = ".SXV";
inline constexpr const char* kErrorFileExtension = ".SXE";
// The shell-and-tube set's own result file, which its clean-up removes.
inline constexpr const char* kResultExtension = ".SXF";
// These messages have no format fields and can be shown as they stand; the messages further down
// that hold %s or %d need their arguments filled in first.
inline constexpr const char* kMsgNoResultDatabase =
    "Cannot Create SHTX result database. Please check if you have enough space. Restart "
    "program.";
inline constexpr const char* kMsgNoCardDatabase =
    "Address information required to create input specs form for SHTX is not available. "
    "Please call KORVAN technical support.";
// Status lines shown before and after the screen information is read; the second names the sizing
// program the information comes from.
inline constexpr const char* kStatusGettingScreenInfo = "Getting stream and equip screen info.";
inline constexpr const char* kStatusGotScreenInfo =
    "Obtained stream and equip screen info from KORVAN sizing program.";

// Pre-check ------------------------------------------------------------------------------
inline constexpr const char* kMsgNeedsHotAndCold =
    "SHTX program can be used only when both hot and cold side process streams are defined.";
// Only the text of each shared hx_text step is taken, through .text; the step's number stays
// behind, so these are plain strings like the other texts here.
inline constexpr const char* kStatusDesignStart = hx_text::kStatusDesignStart.text;
inline constexpr const char* kStatusSidesAssigned = hx_text::kStatusSidesDone.text;
inline constexpr const char* kMsgSidesNotProper =
    "Hot and cold side streams are not proper. Please check input.";
inline constexpr const char* kMsgNoDuty = "Duty cannot be estimated. Please check input";
// Streams the deck could not describe.
inline constexpr const char* kMsgStreamNotInProject =
    "SHTX program cannot be run: the %s stream \"%s\" is not a stream of the project.";
// The arguments are one of the end words below, the stream's name and what it gives none of, as
// in: the hot exit stream "S2" gives no temperature.
inline constexpr const char* kMsgStreamLacksValue =
    "SHTX program cannot be run: the %s stream \"%s\" gives no %s.";
// These four words fill the first %s of both stream messages; each pairs a side with its inlet or
// exit end.
inline constexpr const char* kEndHotInlet = "hot inlet";
inline constexpr const char* kEndHotExit = "hot exit";
inline constexpr const char* kEndColdInlet = "cold inlet";
inline constexpr const char* kEndColdExit = "cold exit";

// Results ----------------------------------------------------------------------------------
inline constexpr const char* kLinkErrors =
    "Please check RGDX SHTX Errors and Warnings: <A HREF = \"%s\\%s\">%s</A>\n";
// In each link, the first two %s are joined by a backslash into the target path and the third is
// the text shown; the trailing newline puts each link on its own line.
inline constexpr const char* kLinkInput = "RGDX SHTX Input File: <A HREF = \"%s\\%s\">%s</A>\n";
inline constexpr const char* kLinkOutput = "RGDX SHTX Output File: <A HREF = \"%s\\%s\">%s</A>\n";
// %d takes the error count, so 3 gives "3 errors were found..."; the embedded newline splits the
// message into two lines.
inline constexpr const char* kMsgResultErrors =
    "%d errors were found in the RGDX-SHTX output. \nUnable to load RGDX results.";
// %s takes the result file's name; this message and the next end with the same line as
// kMsgResultErrors, so a failed load reads alike whatever its cause.
inline constexpr const char* kMsgNoResultFile =
    "No RGDX-SHTX result file (%s) was found. \nUnable to load RGDX results.";
inline constexpr const char* kMsgResultUnreadable =
    "The RGDX-SHTX result file (%s) could not be read. \nUnable to load RGDX results.";
// A result that leaves some of the geometry to what the exchanger had.
inline constexpr const char* kWarnResultsMissing =
    "The RGDX-SHTX output gives no %s: the exchanger keeps its earlier values.";
// These names fill the %s of kWarnResultsMissing; for example, kResultTubePitch gives "The
// RGDX-SHTX output gives no tube pitch: the exchanger keeps its earlier values."
inline constexpr const char* kResultTema = "TEMA type";
inline constexpr const char* kResultParallel = "exchangers in parallel";
inline constexpr const char* kResultSeries = "shells in series";
inline constexpr const char* kResultTubePasses = "tube passes";
inline constexpr const char* kResultTubes = "tubes per shell";
inline constexpr const char* kResultTubeLength = "tube length";
inline constexpr const char* kResultShellDiameter = "shell diameter";
inline constexpr const char* kResultTubeOd = "tube outside diameter";
inline constexpr const char* kResultTubePitch = "tube pitch";
// A readable result that gives no geometry of the exchanger.
inline constexpr const char* kMsgNoGeometry =
    "The RGDX-SHTX output gives no exchanger geometry. \nUnable to load RGDX results.";

// General section ----------------------------------------------------------------------------
inline constexpr const char* kProgramLiteral = "SHTX4 FIX B     DESIGN 1";
// These status texts are the second field of rows in kGeneralRows; rows with nullptr in that field
// carry no status of their own.
inline constexpr const char* kStatusUnitsOfOutput = "Writing input and output units.";
inline constexpr const char* kStatusPropertyPackage =
    "Assigning default physical property package.";
inline constexpr const char* kStatusOutputSummary = "Writing output summary format.";
inline constexpr const char* kStatusIntegrationStep = "Assigning output integration step.";
// A row without a value takes the next of the values its section works out.
inline constexpr rgdx::CardRow kGeneralRows[] = {
    {3, rgdx_text::kStatusItemNumber, rgdx_text::kFieldItemNumber,
     rgdx_text::kValueItemNumber, 'c'},
    {3, rgdx_text::kStatusJobTitle, rgdx_text::kFieldJobTitle, nullptr, 'c'},
    {4, rgdx_text::kStatusJobDescription, rgdx_text::kFieldJobDescription, nullptr, 'c'},
    {5, kStatusUnitsOfOutput, "Units of Output", "2", 'c'},
    {5, kStatusPropertyPackage, "Physical Property Package", "2", 'c'},
    {6, kStatusOutputSummary, "Output Summary", "1", 'c'},
    {6, nullptr, "Full Lineprinter Output", "2", 'c'},
    {6, kStatusIntegrationStep, "Output Integration Steps", "1", 'c'},
    {7, nullptr, "General Interface", "1", 'c'},
    {7, nullptr, "OPTU3 Dataset", "2", 'c'},
    {7, nullptr, "KETL1 Dataset", "2", 'c'},
    {8, nullptr, "Vibration Calculation Output", "1", 'c'},
    {8, nullptr, "Shell Side Pressure Drop Distribution", "1", 'c'},
    {8, nullptr, "Tube Side Pressure Drop Distribution", "1", 'c'},
    {8, nullptr, "Shell Side Flow Distribution", "1", 'c'},
    {8, nullptr, "Intershell Conditions", "1", 'c'},
    {8, nullptr, "Output Calculated Stream Curve", "1", 'c'},
};

// Geometry section ----------------------------------------------------------------------------
inline constexpr const char* kStatusCreatingGeometry = "Creating geometry information specs.";
// Paired with kStatusCreatingGeometry above, one on each side of the geometry section.
inline constexpr const char* kStatusGeometryDone =
    "Created geometry information specs successfully.";
// These are worked values for geometry rows that carry none. The front end head defaults to B, and
// the shell letter follows the shell passes: E for one pass and F for two, the TEMA letters for
// those shells.
inline constexpr const char* kFrontHeadDefault = "B";
inline constexpr const char* kShellOnePass = "E";
inline constexpr const char* kShellTwoPasses = "F";
// The Hot side row takes S when the hot stream is on the shell side and T when it is on the tube
// side.
inline constexpr const char* kHotSideShell = "S";
inline constexpr const char* kHotSideTube = "T";
// The tube layout is written as an angle in degrees, 45 or 30, while the pitch type kPitchSquare
// is a word.
inline constexpr const char* kLayoutSquare = "45";
inline constexpr const char* kLayoutTriangular = "30";
inline constexpr const char* kPitchSquare = "SQUARE";
// Rear-end head letter by item code (ignoring case and blanks); any other S.
struct RearHead {
  const char* item_code;
  // The TEMA rear-end head letter written for that item: M for a fixed tubesheet, S for a floating
  // head, U for U-tubes.
  const char* letter;
};
// There are three entries; an item code that matches none of them falls to kRearHeadDefault.
inline constexpr RearHead kRearHeads[] = {{hx_text::kItemFixedTubesheet, "M"},
                                          {hx_text::kItemFloatHead, "S"},
                                          {hx_text::kItemUTube, "U"}};
// This is the same letter as the float-head entry, so an unmatched item and a floating head are
// both written with an S rear head.
inline constexpr const char* kRearHeadDefault = "S";
// A row without a value takes the next of the values its section works out.
inline constexpr rgdx::CardRow kGeometryRows[] = {
    {1, nullptr, "Geometric data", "GEOM", 'c'},
    {1, "Adding geometry data unit information.", "Geometric data units",
     rgdx_text::kValueEnglishUnits, 'c'},
    {2, "Assigning exchanger number.", "Exchanger number", "1", 'c'},
    {2, "Assigning front end head type.", "Front end head type", nullptr, 'c'},
    {2, "Assigning shell type.", "Shell type", nullptr, 'c'},
    {2, "Assigning rear end head type.", "Rear end head type", nullptr, 'c'},
    {2, "Assigning default orientation.", "Orientation", "H", 'c'},
    {2, "Assigning hot side.", "Hot side", nullptr, 'c'},
    {3, "Assigning maximum shell diameter.", "Maximum shell diameter", nullptr, 'f'},
    {3, "Assigning maximum shells in series.", "Maximum shells in series", nullptr, 'c'},
    {3, "Assigning maximum number of shells in parallel.", "Maximum shells in parallel",
     nullptr, 'c'},
    {3, nullptr, "Countercurrent to 1st pass", "*", 'c'},
    {3, nullptr, "Nozzles on opposite side", "1", 'c'},
    {3, nullptr, "Tubes in window", "1", 'c'},
    {4, "Assigning default baffle type.", "Baffle type", "1", 'c'},
    {4, "Assigning default nozzle/baffle orientation.", "Nozzle/baffle orientation", "1", 'c'},
    {5, "Assigning tube type.", "Tube Type", "1", 'c'},
    {5, "Assigning tube outside diameter.", "Tube outside diameter", nullptr, 'f'},
    {5, "Assigning tube wall thickness.", "Tube wall thickness", nullptr, 'f'},
    {5, "Assigning tube pitch.", "Tube pitch", nullptr, 'f'},
    {5, "Assigning tube layout.", "Tube layout", nullptr, 'c'},
    {5, nullptr, "Normal/full bundle", "1", 'c'},
    {6, "Assigning maximum tube length.", "Maximum tube length", nullptr, 'f'},
    {6, "Assigning maximum tube side passes.", "Maximum t/s passes", nullptr, 'c'},
    {6, "Assigning minimum t/s passes.", "Minimum t/s passes", "1", 'c'},
    {6, nullptr, "No. of rows/sealing strip", "0", 'c'},
};

// Process section ------------------------------------------------------------------------------
inline constexpr const char* kSectionHotSide = rgdx_text::kSectionHotSide;
// The hot-side section name comes from rgdx_text, while the cold-side name is spelled here.
inline constexpr const char* kSectionColdSide = "Cold Side";
// Side words placed before the suffixes below; for example, "Cold" followed by
// kStatusSideDoneSuffix gives "Cold side information specs successfully."
inline constexpr const char* kSideHot = "Hot";
inline constexpr const char* kSideCold = "Cold";
// Inlet comes from hx_text, while Outlet is spelled here.
inline constexpr const char* kPointInlet = hx_text::kEndInlet;
inline constexpr const char* kPointOutlet = "Outlet";
// Each suffix begins with a space so that it reads correctly straight after a side word.
inline constexpr const char* kStatusSideSuffix = " side information specs.";
inline constexpr const char* kStatusSideDoneSuffix = " side information specs successfully.";
// Status of the Duty row in kProcessRows, taken from hx_text so it matches the duty step's own
// text.
inline constexpr const char* kStatusDuty = hx_text::kStatusWritingDuty;
// Statuses of the three htc rows, which carry no value and so take the next three worked values in
// the order liquid, two phase, vapor.
inline constexpr const char* kStatusLiquidHtc = "Writing liquid phase heat transfer coefficient.";
inline constexpr const char* kStatusTwoPhaseHtc = "Writing two phase heat transfer coefficient.";
inline constexpr const char* kStatusVaporHtc = "Writing vapor phase heat transfer coefficient.";
// The stream number and identifier of each side.
inline constexpr const char* kStreamNumberHot = "1";
// Stream numbers are kept as text: the hot side is stream 1 and the cold side stream 2.
inline constexpr const char* kStreamNumberCold = "2";
// A row without a value takes the next of the values its section works out.
inline constexpr rgdx::CardRow kProcessRows[] = {
    {1, nullptr, rgdx_text::kFieldGeneralInfo, rgdx_text::kValueProcessCard, 'c'},
    {1, rgdx_text::kProcStatusUnits, rgdx_text::kFieldUnits, rgdx_text::kValueEnglishUnits, 'c'},
    {1, rgdx_text::kProcStatusStreamName, rgdx_text::kFieldStreamName, nullptr, 'c'},
    {2, rgdx_text::kStatusStreamIdentifier, rgdx_text::kFieldStreamIdentifier, nullptr, 'c'},
    {2, rgdx_text::kProcStatusMassFlow, rgdx_text::kFieldTotalMassFlow, nullptr, 'f'},
    {2, rgdx_text::kStatusInletVf, rgdx_text::kFieldInletVaporFraction, nullptr, 'f'},
    {2, rgdx_text::kStatusOutletVf, rgdx_text::kFieldOutletVaporFraction, nullptr, 'f'},
    {2, rgdx_text::kStatusComposition, rgdx_text::kFieldComposition,
     rgdx_text::kValueComposition, 'c'},
    {3, rgdx_text::kStatusInletTemperature, rgdx_text::kFieldInletTemperature, nullptr, 'f'},
    {3, rgdx_text::kStatusOutletTemperature, rgdx_text::kFieldOutletTemperature, nullptr, 'f'},
    {3, rgdx_text::kStatusInletPressure, rgdx_text::kFieldInletPressure, nullptr, 'f'},
    {3, rgdx_text::kStatusPressureDrop, rgdx_text::kFieldPressureDrop, nullptr, 'f'},
    {3, rgdx_text::kStatusFouling, rgdx_text::kFieldFoulingResistance, nullptr, 'f'},
    {4, kStatusDuty, "Duty", nullptr, 'f'},
    {4, nullptr, "Heat balance method", "1", 'c'},
    {5, kStatusLiquidHtc, "Liquid phase htc", nullptr, 'f'},
    {5, kStatusTwoPhaseHtc, "Two phase htc", nullptr, 'f'},
    {5, kStatusVaporHtc, "Vapor phase htc", nullptr, 'f'},
};

// Stream section ---------------------------------------------------------------------------------
inline constexpr const char* kSectionHotMain = rgdx_text::kSectionMainProperty;
// As in the process section, the hot-side names come from rgdx_text and the cold-side ones are
// spelled here.
inline constexpr const char* kSectionHotPhysical = rgdx_text::kSectionPhysicalProperty;
inline constexpr const char* kSectionColdMain = "Cold Side Main Property";
inline constexpr const char* kSectionColdPhysical = "Cold Stream Physical Property";
inline constexpr const char* kFieldMassFlow = "Mass flow";
inline constexpr const char* kFieldVleMethod = "VLE method";
// A fixed text value rather than a worked one, so every deck that uses this field gets the same
// "0".
inline constexpr const char* kValueVleMethod = "0";
// Status lines of the stream section, one for when the mass flow is assigned and one for when the
// phase is obtained.
inline constexpr const char* kStatusMassFlow = "Assigning mass flow.";
inline constexpr const char* kStatusObtainedPhase = "Obtained stream phase.";

}  // namespace hx_rgdx_text
