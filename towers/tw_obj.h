// CTwObj: the tower equipment class (category group EQ_CAT_TOWER) and
// CInternals, the two design records of one tower section, with the texts,
// slot names and status steps the tower shows and stores.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "towers/tw_info.h"

// Texts of the tower: messages, status lines and slot names -------------------
namespace tw_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

struct StatusStep {
  int percent;
  const char* text;
};
inline constexpr int kStatusModeSizing = 3;

// Limits of the counts a document gives: a column of more stages, a stage
// numbered beyond it, or a packed height in more beds is refused, so that
// nothing is allocated or written in proportion to an outside number.
inline constexpr int kMostStages = 1000;
inline constexpr int kMostPackedBeds = 100;
// A count or stage number as a whole number toward zero, held within an int
// (not a number: 0): every count a document gives passes through it.
int TowerCount(double number);
// A stored or given value (height, count, factor, criterion) of 0 or less is
// not given: it is worked out, or taken from the next layer.
bool IsGiven(double value);
// A simulator section's stages are a range within stages 1 to `last_stage`
// (the column's last stage, CTwObj::tw_column_last_stage), start not after
// end (a one-stage section starts and ends on its stage).
bool IsStageRangeWithin(double start, double end, int last_stage);
// An item type code of a packed column: beginning with "PACKED" or
// "DC HE TW", ignoring case and blanks.
bool IsPackedItemCode(const char* code);
// Every other code that names anything is a trayed column's.
bool IsTrayedItemCode(const char* code);

// Codes and keys.
inline constexpr const char* kCategorySingle = "DTW";
inline constexpr const char* kCategoryDouble = "DDDT";
inline constexpr const char* kItemTrayed = "TRAYED";
inline constexpr const char* kItemPacked = "PACKED";
inline constexpr const char* kKeyTrayed = "DTW TRAYED";
inline constexpr const char* kKeyPacked = "DTW PACKED";
inline constexpr const char* kModelSideStripper = "SIDESTRIPPER";
inline constexpr const char* kModelShortcut = "SHORTCUT";
inline constexpr const char* kModelVumpa = "VUMPA";
inline constexpr const char* kModelTebro = "TEBRO";
inline constexpr const char* kSubTypeTarvest = "TARVEST";

// Report options of the component database.
inline constexpr const char* kObjectSizerOptions = "KORVAN sizer options";
inline constexpr const char* kSlotSourceSubType = "Source sub type";

// Item inputs common to all towers.
inline constexpr const char* kSlotBottomSumpHeight = "Bottom Sump Height";
inline constexpr const char* kSlotVaporDisengagementHeight = "Vapor Disengagement Height";
// Sizing parameters.
inline constexpr const char* kSlotTrayEfficiency = "Tray Efficiency";
inline constexpr const char* kSlotTrayFloodingFactor = "Trayed Tower Flooding Factor";
inline constexpr const char* kSlotTrayDeratingFactor = "Trayed Tower Derating Factor";
inline constexpr const char* kSlotTraySpacingBottom = "Tray Spacing Bottom Section";
inline constexpr const char* kSlotTraySpacingTop = "Tray Spacing Top Section";
inline constexpr const char* kSlotPackingFactor = "Packing Factor for Packings";
inline constexpr const char* kSlotPackedDeratingFactor = "Packed Tower Derating Factor";
inline constexpr const char* kSlotPackedFloodingFactor = "Packed Tower Flooding Factor";
inline constexpr const char* kSlotPackedSectionHeight = "Packed Section Height";
inline constexpr const char* kSlotHetp = "HETP";
// Dimensions of a single-diameter tower.
inline constexpr const char* kSlotVesselDiameter = "CpVesselDiameter";
inline constexpr const char* kSlotCpTraySpacing = "CpTraySpacing";
inline constexpr const char* kSlotTraySpacing = "Tray Spacing";
inline constexpr const char* kSlotCpTrayType = "CpTrayType";
inline constexpr const char* kSlotTrayType = "TRAY TYPE";
inline constexpr const char* kSlotTangentHeight = "CpTangentTangentHeight";
inline constexpr const char* kSlotCpNumberTrays = "CpNumberTrays";
inline constexpr const char* kSlotNumberTrays = "NUMBER OF TRAYS";
inline constexpr const char* kSlotCpPackingType = "CpPackingType";
inline constexpr const char* kSlotPackingType = "Packing Type";
inline constexpr const char* kSlotCpTotalPackingHeight = "CpTotalPackingHeight";
inline constexpr const char* kSlotTotalPackingHeight = "TOTAL PACKING HEIGHT";
inline constexpr const char* kSlotCpPackedSections = "CpNumberPackedSections";
inline constexpr const char* kSlotPackedSections = "NO. OF PACKED SECT'N";
// Dimensions of a double-diameter tower.
inline constexpr const char* kSlotCpBottomDiameter = "CpDiameterBottomSection";
inline constexpr const char* kSlotBottomDiameter = "BOTTOM SECTION DIAM.";
inline constexpr const char* kSlotCpBottomHeight = "CpTangentTangentHeightBottomSection";
inline constexpr const char* kSlotBottomHeight = "BOTTOM T-T HEIGHT";
inline constexpr const char* kSlotCpTopDiameter = "CpDiameterTopSection";
inline constexpr const char* kSlotTopDiameter = "TOP SECT'N DIAMETER";
inline constexpr const char* kSlotCpTopHeight = "CpTangentTangentHeightTopSection";
inline constexpr const char* kSlotTopHeight = "TOP T-T HEIGHT";
inline constexpr const char* kSlotCpBottomTrays = "CpNumberTraysBottomSection";
inline constexpr const char* kSlotBottomTrays = "NO. TRAYS/PACKED HGT";
inline constexpr const char* kSlotCpTopTrays = "CpNumberTraysTopSection";
inline constexpr const char* kSlotTopTrays = "[2] NO. TRAYS/PACKED HGT";
inline constexpr const char* kSlotCpBottomPackHeight = "CpPackingHeightBottomSection";
inline constexpr const char* kSlotBottomPackHeight = "BOTTOM PACKING HEIGHT";
inline constexpr const char* kSlotCpTopPackHeight = "CpPackingHeightTopSection";
inline constexpr const char* kSlotTopPackHeight = "TOP PACKING HEIGHT";
inline constexpr const char* kSlotCpBottomMaterial = "CpPackingMaterialBottomSection";
inline constexpr const char* kSlotBottomMaterial = "BOTTOM PACKING MAT'L";
inline constexpr const char* kSlotCpTopMaterial = "CpPackingMaterialTopSection";
inline constexpr const char* kSlotTopMaterial = "TOP PACKING MAT'L";
inline constexpr const char* kTrayTypeSieve = "SIEVE";

// Design criteria (names beside the item slots above that share them).
inline constexpr const char* kCriterionRrMinimum = "R/R-Minimum";
inline constexpr const char* kCriterionTrayPitch = "Tray Pitch";
inline constexpr const char* kCriterionTrayThickness = "Tray Thickness";
inline constexpr const char* kCriterionFoaming = "Foaming Tendency";
inline constexpr const char* kCriterionVolatility = "Relative Volatility of Key Components";
inline constexpr const char* kCriterionPackingMaterial = "Packing Material";
inline constexpr const char* kCriterionSurfaceArea = "Surface area per unit volume";
inline constexpr const char* kDefaultTrayPitch = "TRIANGULAR";
inline constexpr const char* kDefaultTrayThickness = "US 14 GAGE";
inline constexpr const char* kDefaultFoaming = "Low";
inline constexpr const char* kDefaultPackingType = "Random";
inline constexpr const char* kDefaultRandomPacking = "1.0PPR";
inline constexpr const char* kDefaultStructuredPacking = "68PVC";

// Input checks after the screen's values, trayed then packed.
inline constexpr const char* kCheckSumpHeight =
    "Bottom sump height cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckTraySpacing =
    "Tray spacing cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckNumberTrays =
    "No of trays cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckEfficiency =
    "Efficiency cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckDisengagement =
    "Vapor disengagement height cannot be negative. Reset to zero. Value will be estimated by "
    "program.";
inline constexpr const char* kCheckTowerHeight =
    "Tower height cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckTowerDiameter =
    "Tower diameter cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckDeratingFactor =
    "Aerating factor cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckFloodingFactor =
    "Flooding factor cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckPackedHeight =
    "Tower Height cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckPackingHeight =
    "Tower packing Height cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckHetp =
    "HETP cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckPackingFactor =
    "Packing factor cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckSectionHeight =
    "Section height cannot be negative. Reset to zero. Value will be estimated by program.";
inline constexpr const char* kCheckPackedSections =
    "No of packed sections cannot be negative. Reset to zero. Value will be estimated by "
    "program.";

// Streams and ports.
inline constexpr StatusStep kStatusCheckingInlets = {35, "Checking inlets.."};
inline constexpr StatusStep kStatusCheckingExits = {35, "Checking exits..."};
inline constexpr const char* kSlotInletStream = "Inlet stream";
inline constexpr const char* kSlotPumparoundExit = "PUMPAROUND EXIT STREAM";
inline constexpr const char* kSlotSideExchangerExit = "SIDE EXCHANGER EXIT STREAM";
inline constexpr const char* kSlotDecanterReturn = "DECANTER RETURN STREAM";
inline constexpr const char* kSlotReflux = "REFLUX";
inline constexpr const char* kSlotBottomsReturn = "BOTTOMS RETURN";
inline constexpr const char* kSlotOverheadExit = "Overhead Exit";
inline constexpr const char* kSlotBottomsProduct = "BOTTOMS PRODUCT";
inline constexpr const char* kSlotBottomsExit = "Bottoms Exit";
inline constexpr const char* kSlotPumparoundInlet = "PUMPAROUND INLET STREAM";
inline constexpr const char* kSlotSideExchangerInlet = "SIDE EXCHANGER INLET STREAM";
inline constexpr const char* kSlotDecanterInlet = "DECANTER INLET STREAM";
inline constexpr const char* kSlotExitStream = "Exit stream";
inline constexpr const char* kPortFeed = "FEED";
inline constexpr const char* kPortReflux = "REFLUX";
inline constexpr const char* kPortBottomsReturn = "BOTTOMS RETURN";
inline constexpr const char* kPortOverhead = "OVERHEAD";
inline constexpr const char* kPortBottoms = "BOTTOMS";
inline constexpr const char* kPortBottomsProduct = "BOTTOMS PRODUCT";
inline constexpr const char* kPortDraw = "DRAW";
inline constexpr const char* kPrefixInletConnector = "_in_";
inline constexpr const char* kPrefixExitConnector = "_ex_";
inline constexpr const char* kSlotThermosyphonConfig = "THERMOSYPHONCONFIG(SIM)";
inline constexpr const char* kThermosyphonSingle = "1";
inline constexpr const char* kThermosyphonDouble = "3";
inline constexpr const char* kMsgStreamsMissing =
    "Inlet/Exit streams not available.\n  Please verify sizing results.";
inline constexpr const char* kMsgNameTooLong =
    "The object name held by slot \"%s\" is longer than %zu characters; it is not used.";

// Column process data, in the order the set-up reads them.
inline constexpr StatusStep kStatusCheckingModel = {32, "Checking simulator model."};
inline constexpr StatusStep kStatusStages = {34, "Obtaining number of trays."};
inline constexpr StatusStep kStatusPressures = {36, "Obtaining stage pressures."};
inline constexpr StatusStep kStatusTemperatures = {38, "Obtaining stage temperatures."};
inline constexpr StatusStep kStatusLiquidFlows = {40, "Obtaining stage liquid flows."};
inline constexpr StatusStep kStatusVaporFlows = {42, "Obtaining stage vapor flows."};
inline constexpr StatusStep kStatusLiquidMw = {
    42, "Obaining liquid phase molecular weights and density."};
inline constexpr StatusStep kStatusVaporMw = {
    42, "Obaining vapor phase molecular weights and density."};
inline constexpr StatusStep kStatusReportUnits = {
    43, "Obtaining simulation report pressure, temperature, flow and duty units."};
inline constexpr StatusStep kStatusDefaults = {44, "Checking whether default values are needed."};
inline constexpr StatusStep kStatusConverting = {
    45, "Converting pressure, temperature and flow values to internal units."};
inline constexpr StatusStep kStatusInletMaxima = {
    48, "Evaluating inlet maximum temperature and pressure. Also assigning fluid type."};
inline constexpr StatusStep kStatusSetupDone = {
    50, "Completed processing information required for tower sizing."};
inline constexpr const char* kMsgNoStages = "Column stages could not be obtained.";
// Said beside it when no simulator block was read: the item, and the block
// its "Type" names (quoted, or empty).
inline constexpr const char* kFormatMsgNoSimulation =
    "Object \"%s\" is sized from a simulation: no simulator block gives its stages (the "
    "document's \"simulation\" names no \"simulator\", or the block named by \"Type\"%s is "
    "missing or gives no \"ITEM MODEL\").";
// A document's stage count beyond the stated limit (kMostStages).
inline constexpr const char* kFormatMsgTooManyStages =
    "The column's %.15g stages (condenser and reboiler not counted) are beyond the limit of "
    "%d stages; it is not sized.";
// A multi-section tower's own model key holds criteria it does not read.
inline constexpr const char* kFormatMsgOwnCriteriaUnread =
    "The design criteria under \"%s\" (the item's model) are not read for a multi-section "
    "tower: its sections read those under \"%s\".";
// The same where the model is one kind's general key: the model, the kind
// that reads it, the kind that does not and the key that kind reads.
inline constexpr const char* kFormatMsgOwnCriteriaReadByOneKind =
    "The design criteria under \"%s\" (the item's model) are read by the multi-section tower's "
    "%s only: its %s read those under \"%s\".";
inline constexpr const char* kLabelTrayedSections = "trayed sections";
inline constexpr const char* kLabelPackedSections = "packed sections";
// A packed bed that no input gives a largest height.
inline constexpr const char* kFormatMsgBedHeightDefault =
    "No \"Packed Section Height\" is given (component record, project item or design "
    "criteria): each packed bed is at most %s tall.";
// The same, for a count given with a fraction: the count given is shown.
inline constexpr const char* kFormatMsgTooManyStagesGiven =
    "The column's %.15g stages (from \"Number of stages\" %.15g; condenser and reboiler not "
    "counted) are beyond the limit of %d stages; it is not sized.";
// A stage temperature below absolute zero or a stage pressure not above zero
// absolute is no state of a fluid.
// Who holds the value ("Object \"B1\": ", or empty), the slot, the value, its
// units, why it is no state or flow, and what then serves.
inline constexpr const char* kFormatMsgImpossibleStage =
    "%s\"%s\" of %g %s is %s and is not used%s.";
inline constexpr const char* kStateNegativeFlow = "a negative flow";
// A stage table's row that holds a text: who holds the table, the stage,
// the table and the text.
inline constexpr const char* kFormatMsgStageTableText =
    "%sstage %s of \"%s\" holds the text \"%s\", no number, and is not used.";
// A stage flow object's negative row, or one that holds no number: that
// stage alone is left out.
inline constexpr const char* kFormatMsgNegativeStageFlow =
    "Object \"%s\": stage %s of \"%s\" is %g %s, a negative flow, and is not used: the column "
    "is designed stage by stage from its other stages.";
inline constexpr const char* kFormatMsgStageFlowNoNumber =
    "Object \"%s\": stage %s of \"%s\" holds the text \"%s\", no number, and is not used: the "
    "column is designed stage by stage from its other stages.";
// A stage one flow table lists and the other does not.
inline constexpr const char* kFormatMsgStageRowMissing =
    "Object \"%s\": stage %s has no row in \"%s\" and is not used: the column is designed "
    "stage by stage from its other stages.";
// Stage flow objects none of whose rows could be used.
inline constexpr const char* kFormatMsgNoStageRowUsable =
    "Object \"%s\": no stage of its stage flow objects gives usable flows: the column is "
    "designed from its largest flows, as without stage flow objects.";
// A shortcut column designs on the theoretical stages it is given, a
// fraction too (its trays are made whole): the block, the slot and the count.
inline constexpr const char* kFormatMsgShortcutStagesAsGiven =
    "%s: \"%s\" of %.15g theoretical stages is used as given; the trays it needs are made "
    "whole.";
// A column without a stage profile: where it was looked for.
inline constexpr const char* kFormatMsgNoProfile =
    "Object \"%s\" gives no usable pair of \"%s MAXIMUM VALUE\" and \"%s MINIMUM VALUE\", nor a "
    "stage table named by \"%s\".";
inline constexpr const char* kMsgMaximumServesAlone = ": the largest flow serves alone";
// A flow profile without its smallest flow: who holds the largest, the
// slot, and what then serves.
inline constexpr const char* kFormatMsgMinimumFlowAbsent = "%s\"%s\" is not given%s.";
inline constexpr const char* kMsgNoPressures = "Column pressures could not be obtained.";
inline constexpr const char* kMsgNoTemperatures = "Column temperatures could not be obtained.";
inline constexpr const char* kMsgNoLiquidFlows = "Column liquid flows could not be obtained.";
inline constexpr const char* kMsgNoVaporFlows = "Column vapor flows could not be obtained.";
inline constexpr const char* kSlotNumberOfStages = "Number of stages";
inline constexpr const char* kSlotStagePressureTable = "STAGE PRESSURE";
inline constexpr const char* kSlotItemModel = "ITEM MODEL";
inline constexpr const char* kSlotReboilerVaporFraction = "Reboiler exit vapor fraction";
inline constexpr const char* kSlotCondenserDuty = "Condenser duty";
inline constexpr const char* kSlotReboilerDuty = "Reboiler duty";
inline constexpr const char* kSlotReboilerDutyStages = "Reboiler Duty";
inline constexpr const char* kSlotStageEfficiency = "MURPHREE STAGE EFFICIENCY (SIM)";
inline constexpr const char* kProfilePressure = "Stage pressure";
inline constexpr const char* kProfileTemperature = "Stage temperature";
inline constexpr const char* kProfileLiquidFlow = "STAGE LIQUID FLOW RATES";
inline constexpr const char* kProfileVaporFlow = "STAGE VAPOR FLOW RATES";
inline constexpr const char* kFormatProfileMaximum = "%s MAXIMUM VALUE";
inline constexpr const char* kFormatProfileMinimum = "%s MINIMUM VALUE";
inline constexpr const char* kFormatProfileUnitsDisagree =
    "\"%s\" values are given in %s but \"%s\" says %s; the values' own units, %s, are used.";
inline constexpr const char* kFormatProfileUnitsUnusable =
    "\"%s\" is given in %s, which does not convert into %s; the value is not used.";
inline constexpr const char* kSlotUnitsObjectReference = "units object reference";
inline constexpr const char* kSlotStagePressureUnits = "stage pressure units";
inline constexpr const char* kSlotStageTemperatureUnits = "stage temperature units";
inline constexpr const char* kSlotStageDutyUnits = "STAGE DUTY UNITS";
inline constexpr const char* kSlotStageFlowUnits = "stage flow rate units";
inline constexpr const char* kDefaultPrimaryFluid = "Light Hydrocarbon Liquid";
inline constexpr const char* kMsgLiquidMwDefault =
    "Liquid phase molecular weight could not be obtained.\n"
    "Default value of 18.0 is used. Please check your results.";
inline constexpr const char* kMsgVaporMwDefault =
    "Vapor phase molecular weight could not be obtained.\n"
    "Default value of 28.0 is used. Please check your results.";
inline constexpr const char* kMsgLiquidDensityDefault =
    "Liquid phase density could not be obtained.\n"
    "Default value of 62.4 PCF is used. Please check your results.";
inline constexpr const char* kMsgVaporDensityDefault =
    "Vapor phase density could not be obtained.\n"
    "Default value of 0.075 PCF is used. Please check your results.";

// Sizing driver and fluid estimates.
inline constexpr StatusStep kStatusInitializing = {30, "Initializing the design."};
inline constexpr StatusStep kStatusCheckingInternals = {30, "Checking tower internal type."};
inline constexpr StatusStep kStatusProcessInfo = {
    30, "Obtaining process information from the simulator report."};
inline constexpr StatusStep kStatusFluid = {50, "Estimating fluid properties and tray efficiency."};
inline constexpr StatusStep kStatusSizingInfo = {50, "Obtaining sizing information from the report."};
inline constexpr StatusStep kStatusClosing = {95, "Closing sizing module..."};
inline constexpr StatusStep kStatusDiameterSizing = {55, "Beginning tower diameter sizing..."};
inline constexpr StatusStep kStatusActualTraysNext = {90, "Obtaining actual number of trays."};
inline constexpr StatusStep kStatusSizingDone = {92, "Completed tower sizing..."};
inline constexpr StatusStep kStatusActualTrays = {87, "Obtaining actual number of trays."};
inline constexpr StatusStep kStatusActualTraysDone = {
    89, "Completed estimating number of actual trays."};
inline constexpr const char* kMsgTarvest =
    "The tower sizing program is not designed for the special version";
inline constexpr const char* kMsgNoItemCode =
    "Tower category is  not preperly defined. Please check mapping.";
inline constexpr const char* kMsgUnknownTrayType =
    "Tray type could not be determined. Sieve tray design will be performed.";
inline constexpr const char* kFormatTraysCalc =
    "No. of trays calc = (no. of tray / efficiency)= %5.0f / %4.2f = %5.0f";
inline constexpr const char* kFormatBottomTraysCalc =
    "No. of bottom trays calc = (no. of bot stages / efficiency)= %5.0f / %4.2f = %5.0f";
inline constexpr const char* kFormatTopTraysCalc =
    "No. of top trays calc = (no. of tray / efficiency)= %5.0f / %4.2f = %5.0f";
// A given tray count beyond what the stage limit needs at the efficiency.
inline constexpr const char* kFormatMsgTooManyTrays =
    "The given %s%.15g trays are more than the %.15g trays that %d stages need at a tray "
    "efficiency of %g; the %s is not sized.";
inline constexpr const char* kLabelColumn = "column";
inline constexpr const char* kLabelSection = "section";
inline constexpr const char* kFormatSectionLabel = "section \"%s\" (stages %.15g to %.15g)";
inline constexpr const char* kLabelBottomTrays = "bottom section's ";
inline constexpr const char* kLabelTopTrays = "top section's ";
inline constexpr const char* kFormatTrayCountWarning =
    "Please verify the calculated number of trays.\nTray efficiency = %4.2f has been used.\n\n"
    "Tip:\nTray efficiency can also be modified in the design criteria specifications.\nSet tray "
    "efficiency to 1.0 if the Actual (not the theoretical) number of stages is used in the "
    "process simulation.";
inline constexpr const char* kPrefixPacked = "PACKED";
inline constexpr const char* kPrefixPackedHeatExchange = "DC HE TW";
inline constexpr const char* kTrayPrefixSieve = "SIEVE";
inline constexpr const char* kTrayPrefixTurbo = "TURBO";
inline constexpr const char* kTrayPrefixBubbleCap = "BUBBL";
inline constexpr const char* kTrayPrefixValve = "VALVE";
inline constexpr const char* kVolatilityVeryLow = "Very low";
inline constexpr const char* kVolatilityLow = "Low";
inline constexpr const char* kVolatilityHigh = "High";
inline constexpr const char* kUnitsGramPerCc = "GM/CC";

// Tray designs.
inline constexpr StatusStep kStatusDiameterCalc = {61, "Beginning tower diameter calculations.."};
inline constexpr StatusStep kStatusDiameterDone = {
    62, "Completed calculating diameter(s) for the tower."};
inline constexpr StatusStep kStatusSieveParameters = {56, "Obtaining sieve tray parameters."};
inline constexpr StatusStep kStatusSieveDiameter = {57, "Obtaining sieve diameter."};
inline constexpr StatusStep kStatusWeirHeight = {58, "Obtained weir height."};
inline constexpr StatusStep kStatusHoleArea = {59, "Obtained fractional hole area."};
inline constexpr StatusStep kStatusTrayPitch = {60, "Obtaining tray pitch."};
inline constexpr StatusStep kStatusTraySpacing = {60, "Obtaining tray spacing."};
inline constexpr StatusStep kStatusAssigningFlows = {
    62, "Assigning maximum stage liquid and vapor flows."};
inline constexpr StatusStep kStatusEstimatingLoads = {63, "Estimating maximum vapor and liquid load."};
inline constexpr StatusStep kStatusVolumetricLoad = {64, "Obtained volumetric load on the trays"};
inline constexpr StatusStep kStatusClearLiquid = {65, "Calculating clear liquid height on the tray"};
inline constexpr StatusStep kStatusClearLiquidDone = {70, "Obtained clear liquid height on the tray"};
inline constexpr StatusStep kStatusFloodVelocity = {72, "Determining flooding velocity"};
inline constexpr StatusStep kStatusFloodVelocityDone = {74, "Determined flooding velocity"};
inline constexpr StatusStep kStatusBubblingArea = {75, "Calculating bubbling area."};
inline constexpr StatusStep kStatusBubblingAreaDone = {76, "Determined bubbling area on the tray."};
inline constexpr StatusStep kStatusDowncomerVelocity = {77, "Obtaining downcomer liquid velocity."};
inline constexpr StatusStep kStatusDowncomerArea = {78, "Obtaining downcomer area."};
inline constexpr StatusStep kStatusTotalArea = {79, "Determined tower cross-sectional area."};
inline constexpr StatusStep kStatusTowerDiameter = {80, "Calculating tower diameter."};
inline constexpr StatusStep kStatusBubbleCapParameters = {56, "Obtaining bubble-cap tray parameters."};
inline constexpr StatusStep kStatusBubbleCapLoads = {
    62, "Determined maximum vapor and liquid load on the tray."};
inline constexpr StatusStep kStatusBubbleCapFactor = {64, "Determined bubble-cap sizing parameter."};
inline constexpr StatusStep kStatusBubbleCapDiameter = {68, "Obtained tower diameter."};
inline constexpr StatusStep kStatusBubbleCapAreas = {70, "Obtaining bubbling and downcomer area."};
inline constexpr StatusStep kStatusValveParameters = {56, "Obtaining valve tray parameters."};
inline constexpr StatusStep kStatusValveFoaming = {56, "Obtaining fluid foaming tendency."};
inline constexpr StatusStep kStatusValvePasses = {56, "Obtaining number of tray passes."};
inline constexpr StatusStep kStatusValveWeir = {56, "Obtaining weir height."};
inline constexpr StatusStep kStatusValveDefaults = {62, "Obtaining defaults..."};
inline constexpr StatusStep kStatusValveDowncomer = {62, "Estimating downcomer design velocity."};
inline constexpr StatusStep kStatusValveCapacity = {62, "Estimating vapor capacity factor."};
inline constexpr StatusStep kStatusValveApproximate = {
    63, "Calculating approximate tower diameter based on 80% flooding and 24 inches tray spacing."};
inline constexpr StatusStep kStatusValvePath = {63, "Estimating flow path length."};
inline constexpr StatusStep kStatusValveActive = {63, "Estimating minimum active area for tray."};
inline constexpr StatusStep kStatusValveDowncomerArea = {63, "Estimating minimum downcomer area."};
inline constexpr StatusStep kStatusValveColumnArea = {63, "Estimating minimum column area."};
inline constexpr const char* kObjectSieveParameters = "Sieve tray parameters";
inline constexpr const char* kObjectSieveDerating = "Sieve tray derating factor";
inline constexpr const char* kFormatDowncomerObject = "Sieve tray downcomer liquid velocity - %d TS";
inline constexpr const char* kSlotWeirHeight = "outlet weir height";
inline constexpr const char* kSlotHoleArea = "Fractional hole area";
inline constexpr const char* kSlotFloodingFactor = "Flooding factor";
inline constexpr const char* kChartVaporCapacity = "Vapor Capacity Factor";
inline constexpr const char* kChartParameterSpacing = "TS";
inline constexpr const char* kMsgValveChartMissing =
    "The chart \"Vapor Capacity Factor\" gives no vapor capacity factor: the valve trays are "
    "designed for the whole tower, not stage by stage.";
inline constexpr const char* kFormatStageDiameterNotFinite =
    "Stage %s: the tray design gives no finite diameter (a flow or density out of range). The "
    "tower is not sized.";
inline constexpr const char* kMsgTowerDiameterNotFinite =
    "The tray design gives no finite tower diameter (a flow or density out of range). The tower "
    "is not sized.";
inline constexpr const char* kMsgEqualDivision =
    "Trays are divided equally among the two sections of the double diameter tower.";
inline constexpr const char* kFormatTraceClearLiquid =
    " Find the height of clear liquid in the spray regime \n Using Eqn 6.68..6.70 Quillan: \n "
    "Calculated clear_liquid_height = %10.2f";
inline constexpr const char* kFormatTraceBubbling =
    "bubbling_area(%6.2f sqft) = ( vap_vol_flow(%6.2f) / (tw->derating_factor(%6.2f) * "
    "tw->flooding_factor(%6.2f) * flood_velocity(%6.2f)) );";
inline constexpr const char* kFormatTraceTotalArea =
    "total_area(%6.2f) = bubbling_area(%6.2f) + downcomer_area(%6.2f)";
inline constexpr const char* kFormatTraceDiameter =
    "tower_diameter(%6.2f) = compiler_pow_double((total_area(%6.2f) * (4.0 / PI)), 0.5);";
inline constexpr const char* kFormatTraceMinimum =
    "tower_diameter(%6.2f) < Minimum 1.5 Feet. Minimum used for Tower diameter calculation for "
    "the current Stage.";

// Stage diameters and heights.
inline constexpr const char* kFormatFlowUnitsTrace =
    "--------Ensure that the Stage Flows are all Molar.  Here szFlowUnits = %s----";
inline constexpr const char* kFormatStageSieve =
    "---Stage = %s: twst1_calc_stage_diameter(dLiqMassFlow, dVapMassFlow, tw->liq_density, "
    "tw->vap_density)---";
inline constexpr const char* kFormatStageBubbleCap =
    "---Stage = %s: twst1_bc_calc_stage_diameter(dLiqMassFlow, dVapMassFlow, tw->liq_density, "
    "tw->vap_density)---";
inline constexpr const char* kFormatStageValve =
    "----Stage = %s: twst1_valve_calc_stage_diameter(dLiqMassFlow, dVapMassFlow, "
    "tw->liq_density, tw->vap_density)---";
inline constexpr const char* kFormatStagePacked =
    "---Stage = %s: tw_pack_calc_stage_diameter(dLiqMassFlow, dVapMassFlow, tw->liq_density, "
    "tw->vap_density)---";
inline constexpr const char* kTraceSplitProcedure =
    "-----------\nProcedure:\n1. Get the maximum diameter and the stage.\n2. If the maximum "
    "diameter is in the top few (XX) stages, then assign same diameter to the whole tower.\n3. "
    "The minimum difference between the top and bottom section diameter should be 20percent. "
    "Otherwise, assign same value.\n4. The smaller section should be atleast 20percent of the "
    "larger.\n-----";
inline constexpr StatusStep kStatusHeight = {87, "Calculating tower height."};
inline constexpr StatusStep kStatusHeightDone = {89, "Completed tower height calculations."};
inline constexpr const char* kTraceTowerHeight = "-----------Calc. Tower Ht.-----------";
inline constexpr const char* kTraceTopTrays = "-----------Calc. Top Tray Tower Section-----------";
inline constexpr const char* kTraceBottomTrays =
    "-----------Calc. Bottom Tray Tower Section-----------";
inline constexpr const char* kTraceTopPackHeight =
    "-----------Calc. Top Tower Section: top packing ht-----------";
inline constexpr const char* kTraceTopPacked =
    "-----------Calc. Top Tower Section: top tower ht-----------";
inline constexpr const char* kTraceBottomPackHeight =
    "-----------Calc. Bottom Tower Section: bottom packing ht-----------";
inline constexpr const char* kTraceBottomPacked =
    "-----------Calc. Bottom Tower Section: bottom tower ht-----------";
inline constexpr const char* kTraceMixedTower =
    "Mixed Tower: Tower with both packing and tray section found";
inline constexpr const char* kFormatHeightTrace =
    "Int. ht(%6.2f inches) = (Act number of Trays(%6.2f) -1)*TraySpacing(%6.2f Inches).\n"
    "Int. ht(%6.2f in feet).\n "
    "Tower height(%6.2f ft) = Int. Ht(%6.2f ft) + Vap. Ht(%6.2f ft) + BotHt(%6.2f ft).\n";
// A trayed height that comes to 0 ft or less (one tray, no sump or vapour
// space) is no column.
inline constexpr const char* kFormatMsgHeightNotAboveZero =
    "%.15g trays give a tangent height of %.15g ft, not above 0 (tray spacing %g in, vapor "
    "disengagement %g ft, bottom sump %g ft); the tower is not sized.";

// A section of a double-diameter tower that the design left empty.
inline constexpr const char* kFormatMsgSectionEmpty =
    "The double-diameter tower's %s section has a diameter of %.15g ft, a tangent height of "
    "%.15g ft and %.15g %s: a section without all three is no design, and the tower is not "
    "sized.";
inline constexpr const char* kLabelTopSection = "top";
inline constexpr const char* kLabelBottomSection = "bottom";
inline constexpr const char* kLabelSectionTrays = "trays";
inline constexpr const char* kLabelSectionPacking = "ft of packing";

// Packed designs.
inline constexpr StatusStep kStatusPackingParameters = {
    52, "Calculating Packing design parameters"};
inline constexpr StatusStep kStatusFloodingParameters = {60, "Calculating Flooding parameters"};
inline constexpr int kStatusPackedDesignPercent = 70;
inline constexpr const char* kStatusPackedDesignPrefix = "Completed Design for ";
inline constexpr const char* kObjectPackingFactors = "Packing Factors for Random Packings";
inline constexpr const char* kChartPressureDrop = "Pressure Drop for Random Packings";
inline constexpr const char* kChartParameterPressureDrop = "dP";
inline constexpr const char* kLabelPressureDropFlood = "Pressure Drop - Flood";
inline constexpr const char* kPackingStructured = "Structured";
inline constexpr const char* kTracePackedCapacity =
    "this is the flood point value obtained from the interpolation of GPDC chart (Fig 8.19d) and "
    "sec 8.2.9 (quillan) \n Obtain the C-FACTOR using eqn 8.22";
inline constexpr const char* kFormatTraceCFactorFlood =
    "packing->c_factor_flood(%6.2f) = packing->capacity_param_flood(%6.2f) "
    "/(compiler_pow_double(packing->packing_factor(%6.2f), 0.5) * "
    "compiler_pow_double(packing->kinematic_viscosity(%6.2f), 0.05) );";
inline constexpr const char* kFormatTraceCFactorDesign =
    "packing->c_factor_design(%6.2f) = packing->flood_approach(%6.2f) * "
    "packing->derate_factor(%6.2f) * packing->c_factor_flood(%6.2f)";
inline constexpr const char* kFormatTraceSuperficialVelocity =
    "packing->superficial_velocity(%6.2f) = (packing->c_factor_design(%6.2f))/compiler_pow_double( "
    "(tw->vap_density(%6.2f)/fabs(tw->liq_density(%6.2f) - tw->vap_density(%6.2f))), 0.5)";
inline constexpr const char* kFormatTracePackedDiameter =
    "packing->tower_diameter(%6.2f) = compiler_pow_double( ((4.0 / V_PI) * "
    "((vap_vol_flow_cfs(%6.2f)) / (packing->superficial_velocity(%6.2f))) ), 0.5) )";
inline constexpr const char* kFormatTraceStagePackedDiameter =
    "tower_diameter(%6.2f) = compiler_pow_double( ((4.0 / V_PI) * ((vap_vol_flow_cfs(%6.2f)) / "
    "(superficial_velocity(%6.2f))) ), 0.5) )";
inline constexpr const char* kFormatTraceStagePackedMinimum =
    "tower_diameter(%6.2f) less than minimum of 1.5 feet.  So minimum used.";
inline constexpr const char* kMsgStagesDividedEqually =
    "Stages are divided equally among the two sections of the double diameter tower.";
inline constexpr const char* kFormatTracePackedSections =
    "dNoSection(%f) = __max( 1, packing->pack_height(%6.2f) / packing->max_section_height(%6.2f) )";
inline constexpr const char* kFormatTracePackHeight =
    "pack_ht(%6.2f) = packing->HETP(%6.2f) * no_of_trays(%.2f)";
// The heights in these two are lengths in the project's units ("27 ft",
// "8.2296 m").
inline constexpr const char* kFormatMsgTooManyBeds =
    "Number of packed beds %.15g is beyond the limit of %d beds (packed height %s, "
    "largest bed %s).";
// A given bed count kept, although its beds are taller than the largest bed.
inline constexpr const char* kFormatMsgFewBeds =
    "The given %d packed beds hold %s of packing, %s a bed, above the largest bed "
    "of %s (\"Packed Section Height\"); the given number of beds is kept.";
// A length in a message: feet in an English project, metres in a metric one.
inline constexpr const char* kFormatLengthFeet = "%.15g ft";
inline constexpr const char* kFormatLengthMetres = "%.15g m";
inline constexpr const char* kTraceHetp = "----Calculating HETP: tw_pack_calculate_HETP()-----";
inline constexpr const char* kFormatTracePackedHeight =
    "total_height(%6.2f) = pack_ht(%6.2f) + vap_ht(%6.2f) + bot_ht(%6.2f)";
// The flood designs' failures: no diameter is made up from a zero divisor.
inline constexpr const char* kFormatMsgNoPackingFactor =
    "Packing factor of \"%s\" could not be obtained (no property database, and no \"Packing "
    "Factor for Packings\" above 0 given). The packed tower diameter cannot be calculated.";
inline constexpr const char* kMsgNoPressureDropCurves =
    "No capacity parameter from the curves \"Pressure Drop for Random Packings\" (parameter "
    "\"dP\"): the document holds no such curves, or they give none above 0. The packed tower "
    "diameter cannot be calculated.";
inline constexpr const char* kMsgNoPackedDiameter =
    "The packed tower diameter cannot be calculated: the flows, densities, liquid viscosity and "
    "design factors give no finite diameter above 0.";
inline constexpr const char* kFormatMsgHetpNotAboveZero =
    "The HETP of %g FEET of packing \"%s\" is not above 0, so it gives no packing height. "
    "The packed tower is not sized.";
inline constexpr const char* kUnitsKgPerMHour = "KG/M/H";
// A reactor shorter than the clearance its packing stops below the tangent.
inline constexpr const char* kFormatMsgReactorTooShort =
    "The reactor's length of %s leaves no packing below its %s clearance (packed height %s, "
    "not above 0): the reactor is not sized.";

// Reactor columns.
inline constexpr const char* kSlotReactorVolume = "Reactor volume (sim)";
inline constexpr const char* kSlotReactorDiameterSim = "Reactor diameter (sim)";
inline constexpr const char* kSlotReactorDiameter = "Reactor diameter";
inline constexpr const char* kSlotReactorLengthSim = "Reactor length (sim)";
inline constexpr const char* kSlotReactorLength = "Reactor length";
inline constexpr const char* kSlotReactorInletTemperature = "CpDesignTemperatureInlet";
inline constexpr const char* kSlotBlockInletTemperature = "Inlet temperature";
inline constexpr const char* kSlotReactorExitTemperature = "CpDesignTemperatureOutlet";
inline constexpr const char* kSlotBlockExitTemperature = "EXIT TEMPERATURE";
inline constexpr const char* kSlotInletPressure = "INLET PRESSURE";
inline constexpr const char* kSlotExitPressure = "EXIT PRESSURE";
// A reactor's state that none of its slots gives: that design state is not
// worked out.
inline constexpr const char* kFormatMsgReactorNoTemperature =
    "Reactor block \"%s\" gives neither \"%s\" nor \"%s\" (nor the item its \"%s\" or "
    "\"%s\"), and no inlet stream gives a \"TEMPERATURE\": the operating and design "
    "temperatures are not worked out and not written.";
inline constexpr const char* kFormatMsgReactorNoPressure =
    "Reactor block \"%s\" gives neither \"%s\" nor \"%s\", and no inlet stream gives a "
    "\"PRESSURE\": the design pressure is not worked out and not written.";

// Result writer.
inline constexpr StatusStep kStatusPreliminary = {91, "Writing preliminary information."};
inline constexpr StatusStep kStatusDesignConditions = {
    92, "Obtaining design temperature and pressure."};
inline constexpr StatusStep kStatusSavingCriteria = {92, "Saving Design Criteria paramerters"};
inline constexpr StatusStep kStatusWritingResults = {93, "Writing results to the file."};
inline constexpr const char* kSlotAllowResize = "CpAllowResize";
inline constexpr const char* kAllowResizeNo = "No";
inline constexpr const char* kSlotDesignGaugePressure = "CpDesignGaugePressure";
inline constexpr const char* kSlotDesignPressure = "CpDesignPressure";
inline constexpr const char* kSlotDesignTemperature = "CpDesignTemperature";
inline constexpr const char* kSlotVacuumPressure = "CpVacuumDesignGaugePressure";
inline constexpr const char* kSlotDesignPressureBottom = "CpDesignPressureBottomSection";
inline constexpr const char* kSlotDesignTemperatureBottom = "CpDesignTemperatureBottomSection";
inline constexpr const char* kSlotOperatingTemperature = "CpOperatingTemperature";
inline constexpr const char* kCriterionMinPressure = "Minimum Design Pressure";
inline constexpr const char* kCriterionMinTemperature = "Minimum Design Temperature";
inline constexpr const char* kSlotMolWeightOverheads = "CpMolecularWeightOverheads";
inline constexpr const char* kSlotDiameter = "CpDiameter";
inline constexpr const char* kSlotPackingHeight1 = "CpPackingHeight1";
inline constexpr const char* kSlotPackingHeight2 = "CpPackingHeight2";
inline constexpr const char* kSlotPackingMaterial1 = "CpPackingMaterial1";
inline constexpr const char* kSlotPackingMaterial2 = "CpPackingMaterial2";
inline constexpr const char* kSlotNote = "Note";
inline constexpr const char* kMsgEfficiencyInSimulator =
    "Tray efficiency is included in simulator information.";
inline constexpr const char* kSlotBottomEfficiency = "Bottom section tray efficiency";
inline constexpr const char* kSlotTopEfficiency = "Top section tray efficiency";
inline constexpr const char* kKindTrayedSection = "TRAYED SECTION";
inline constexpr const char* kKindPackedSection = "PACKED SECTION";
inline constexpr const char* kDefaultTrayMaterial = "CS";
inline constexpr const char* kDefaultSectionPacking = "1.0PPR";

// Units names.
inline constexpr const char* kUnitsSfPerCf = "SF/CF";

}  // namespace tw_text

#include "towers/tw_sections.h"

class CTwObj : public CSizeEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  explicit CTwObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                  const char* a2 = "", const char* size_db = "", const char* calling_context = "",
                  void* owner_window = nullptr, CkvProject* project = nullptr,
                  CkvSimCase* sim_case = nullptr);
  // Conversion: the start-up runs anew with the other object's arguments.
  explicit CTwObj(CSizeEquip& other);
  // Copy: a start-up of its own, then the other's records, texts, map and
  // copies of its stream lists.
  CTwObj(CTwObj& other);
  CTwObj& operator=(CTwObj& other);
  ~CTwObj() override;

  // Public operations -------------------------------------------------------------
  // Zero records, no stream lists, an empty map, and the report options read
  // again; 1 when the options object exists.
  int Initialize();
  int SetInletStreams(void* list);
  int SetExitStreams(void* list);
  void GetInletStreams(void* list);
  void GetExitStreams(void* list);
  // The working records as they stand (read-only), for the host's reports.
  const QM_TW_INFO& GetTowerInfo() const { return *tw; }
  const PACKING_INFO& GetPackingInfo() const { return *packing; }
  const char* GetReportSubType() const { return report_sub_type; }

  // The slot names of one section of a double-diameter tower.
  struct SectionNames;
  // How a screen value is shown and taken back.
  enum class ScreenKind {
    kLength,    // FEET in the record; shown in FEET or M
    kSpacing,   // INCHES in the record; shown in INCHES or MM
    kNumber,    // no units
    kSections,  // the whole number of packed sections (`number_of_sections`)
  };
  // One name of the input screen's lists with the field it exchanges.
  struct ScreenRow;

  // One progress line of the host's status bar.
  static void WriteStatus(const tw_text::StatusStep& step);

  // One layer of item inputs: the component record replaces what the records
  // hold; the project item fills only unset fields.
  enum class InputLayer { kComponent, kProject };
  // What an item input measures: a design input (a dimension, a ratio), a
  // whole number of things, or a fraction or factor.
  enum class ItemMeasure { kInput, kCount, kFraction };
  // `slot` of `object` (with inheritance) by the framework's reader for its
  // measure: a design input in `units` used above 0 (a negative one said),
  // a count the same (in units of a physical measure said and not used), a
  // fraction read in FRACTION from the units it carries and used within
  // (0, 1] (else said). 0 is absent.
  Found tw_read_item_number(CkvValueObject* object, const char* slot, const char* units,
                            ItemMeasure measure, double* value);
  // The tower's design criteria, from the first key that holds `name` (the
  // item's model, not for a multi-section tower; then the general key of its
  // kind), by the framework's reader for their measure: a design input in
  // `units`, a fraction, or a temperature or pressure (a state) in `units`.
  Found tw_read_criterion_input(const char* name, const char* units, double* value);
  Found tw_read_criterion_fraction(const char* name, double* value);
  Found tw_read_criterion_state(const char* name, const char* units, double* value);

  // `value` from one units name into another through the host (unchanged when
  // either is empty or the host cannot convert).

  // Design criteria under the item's key, else the general tower key of its
  // item code.
  int GetValueFromDesCriteria(const char* name, char* text, std::size_t size = kNameLen);
  // The criterion as written, from the first key that holds it as a number:
  // its number and its own units (`units` of kNameLen), with the key read.
  Found tw_criterion_written(const char* name, double* number, char* units, const char** key);

  // Virtual operations, in the host's slot order ----------------------------------
  int Size() override;
  int GetLastInfo() override;
  int SetValues(CStrList& names, CStrList& values) override;
  int ReturnValues(CStrList& names, CStrList& values) override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 protected:
  // Section records of a multi-section tower.
  void SetTowerTrStruct(const QM_TW_INFO& record) { *tw = record; }
  void GetTowerTrStruct(QM_TW_INFO& record) const { record = *tw; }
  void SetTowerPkStruct(const PACKING_INFO& record) { *packing = record; }
  void GetTowerPkStruct(PACKING_INFO& record) const { record = *packing; }
  void SetMultiSectionTower() { multi_section_flag = 1; }
  // The section suffix into `out` (of `size`) when one is set; otherwise
  // `out` is left as it is (callers pass an emptied text).
  void tw_get_section(char* out, std::size_t size) const;
  // `text` as the section suffix when given and not empty (cut to its
  // field); the suffix cannot be emptied this way.
  void tw_set_section(const char* text);
  int IsModelSideStripper();
  int IsReportTarvels();
  int IsMultiSectionTower() { return multi_section_flag; }

  // The input screen's name/value lists by kind (tw_obj.cpp) ------------------------
  int SetValues_DTW_TRAYED(CStrList& names, CStrList& values);
  int SetValues_DTW_PACKED(CStrList& names, CStrList& values);
  int SetValues_DDDT_TRAYED(CStrList& names, CStrList& values);
  int SetValues_DDDT_PACKED(CStrList& names, CStrList& values);
  int ReturnValues_DTW_TRAYED(CStrList& names, CStrList& values);
  int ReturnValues_DTW_PACKED(CStrList& names, CStrList& values);
  int ReturnValues_DDDT_TRAYED(CStrList& names, CStrList& values);
  int ReturnValues_DDDT_PACKED(CStrList& names, CStrList& values);
  void ReturnScreenRows(std::span<const ScreenRow> rows, CStrList& names, CStrList& values);
  void SetScreenRows(std::span<const ScreenRow> rows, CStrList& names, CStrList& values);
  // One screen value shown under `name` as its list text (remembered, so
  // the text handed back reads as the number shown); false when it is left
  // out: a value with units not above 0, a number without units at 0
  // (unless `even_unset`: then every value is listed).
  bool ScreenValueOfKind(const char* name, ScreenKind kind, double value, char* text,
                         std::size_t size, bool even_unset = false);
  // One listed number (with the units it came in) into its field: a value
  // with units converts into the record's units, and stays when it came
  // without units or in units that do not convert; a number without units is
  // taken as it is, and one above 0 goes into the component record under
  // `name` at once as well when `written_at_once`.
  void TakeScreenNumber(const char* name, ScreenKind kind, bool written_at_once, double number,
                        const char* units, double& field);

  // Item inputs (tw_inputs.cpp) ------------------------------------------------------
  void tw_main_get_user_input_from_add_module_screen();
  void tw_main_get_kvp_comp_info();
  void tw_main_get_project_info();
  void tw_main_get_kvp_comp_info_sizingparameters();
  void tw_main_get_project_info_sizingparameters();
  void tw_main_get_kvp_comp_info_dtw();
  void tw_main_get_kvp_comp_info_dddt();
  void tw_main_get_project_info_dtw();
  void tw_main_get_project_info_dddt();

  void tw_main_get_sizingparameters(CkvValueObject* object, InputLayer layer);
  void tw_main_get_dimensions(CkvValueObject* object, InputLayer layer);

  // Design criteria and input checks (tw_inputs.cpp) ---------------------------------
  void GetDesCriteriaInfo();
  // The warning of packed beds worked out on the default bed height.
  void tw_warn_bed_height_default();
  int tw_design_check_design_inputs(const char* code);

  // Streams and ports (tw_streams.cpp) -------------------------------------------------
  void GetOvhdBottomsStreams();

  // Column process data (tw_setup.cpp) -------------------------------------------------
  int tw_setup_main();
  int tw_setup_get_total_trays_start_tray_and_end_tray();
  void tw_vireo_get_tray_info();
  int tw_setup_vireo_reb_thermosiphon();
  int tw_setup_get_theoretical_number_of_stages();
  // The report's units texts of one set-up, each slot read once: the set-up
  // writes nothing to the units object. Read through tw_setup_report_units.
  struct ReportUnitsReads {
    bool source_read = false;
    char source[kFileLen] = {};  // as tw_setup_units_source gives it
    char databases[kFileLen] = {};
    struct Text {
      const char* slot = nullptr;  // null while the entry is free
      char text[sizeof QM_TW_INFO::stage_flow_units] = {};
    };
    // The report's pressure, temperature, flow and duty units.
    Text texts[4];
  };
  // As lib_get_value_c of `slot` in the report's units source into `out` of
  // `size` (left as it was when the source or the slot gives nothing, and
  // nothing read without a source); 1 when `out` then holds a text.
  int tw_setup_report_units(ReportUnitsReads& reads, const char* slot, char* out,
                            std::size_t size);
  // The lowest pressure (PSI) of the stage table's stages `start` to `end`;
  // false when the pressures come from no stage table or none of its stages
  // in that range gives one.
  bool tw_setup_lowest_stage_pressure(double start, double end, double* lowest);
  int tw_setup_get_stage_max_and_min_values(const char* name, double& max, double& min,
                                            ReportUnitsReads& reads);
  // Why `value` (in `units`) of the profile is no state or flow of a fluid:
  // a stage temperature below absolute zero, a stage pressure not above zero
  // absolute, a negative stage flow; null when it may be one.
  const char* tw_setup_impossible_stage_state(const char* profile, double value,
                                              const char* units);
  // The warning that a stage state or flow is not used, naming who holds it
  // (`owner`, "Object \"B1\": " or empty), its slot and value, and what then
  // serves (`consequence`, empty or ": ...").
  void tw_setup_warn_impossible_stage(const char* slot, double value, const char* units,
                                      const char* state, const char* owner,
                                      const char* consequence);
  // The units the report gives profile `name` in (`units` of kNameLen): 1 when
  // the report names them, 0 when the built-in ones stand.
  int tw_setup_get_profile_units(const char* name, char* units, std::size_t size,
                                 ReportUnitsReads& reads);
  // A profile value read from `slot` with its own `value_units` (empty for a
  // plain number) into the profile's `report_units`; 0 when it cannot be.
  int tw_setup_profile_value_in_report_units(const char* name, const char* slot,
                                             const char* value_units, const char* report_units,
                                             int units_named, double& value);
  void tw_setup_get_liq_mw_and_den();
  void tw_setup_get_vap_mw_and_den();
  // The largest positive molecular weight and smallest positive density (in
  // `density_slot`) of the streams of two lists, into the fields when found.
  void tw_setup_phase_properties(void* first, void* second, const char* density_slot,
                                 double& mol_weight, double& density);
  void tw_setup_get_flow_temp_pres_duty_units(ReportUnitsReads& reads);
  void tw_setup_get_units(ReportUnitsReads& reads);
  void tw_setup_get_default_values();
  void tw_setup_convert_to_internal_units();
  void tw_setup_toconvert(char* units, std::size_t units_size, const char* target,
                          double& first, double& second);
  void tw_setup_convert_to_mass_flow(double& flow, double mol_weight);
  void tw_setup_get_stream_max_temp_and_pressure(int, const char*);
  int check_exists(const char* duty);
  // The block's "Number of stages" through the counts' one step, naming the
  // block: 0 when not given or not used (0 or less, a text, units of a
  // measure, beyond the largest count: each said). A fraction is made whole
  // upwards and said; with `whole` false (the shortcut's theoretical
  // stages) it is kept as given, and noted. `as_given` (when not null)
  // takes the count as written when one is read.
  double tw_read_stage_count(bool whole = true, double* as_given = nullptr);
  // The last stage a simulator section may reach: the block's "Number of
  // stages" made whole upwards, or kMostStages where the block gives none
  // (a stage table counts them later) or one beyond the limit (refused by
  // the set-up).
  int tw_column_last_stage();
  // A stage number (not 0) read from `slot` of `owner` (as `Section "TS1"`):
  // a fraction made whole upwards, one below 1 said, by the counts' one step;
  // one below 1 or beyond the column's limit is returned as given, so that
  // the section's range leaves it out naming its stages.
  double tw_whole_stage_number(double number, const char* slot, const char* owner);
  std::string tw_block_label();
  void tw_read_section_stage(const char* databases, const char* section, const char* slot,
                             double* value);
  int IsTrayEfficiencyGiven();
  // `units` of at least kNameLen characters (`size` bounds the copy).
  void tw_setup_get_stage_flow_units(char* units, std::size_t size);
  int tw_setup_get_stage_mass_rate(double flow, const char* units, double mol_weight,
                                   double& mass_flow);
  int tw_setup_get_stage_info(CStrList& stages, CStrList& liquid, CStrList& vapour);
  // The object list the report's units are read from (`out` of kFileLen).
  void tw_setup_units_source(char* out, std::size_t size);

  // Shortcut column models (tw_shortcut.cpp) ------------------------------------------
  int tw_setup_for_shortcut_models(int shortcut_case);
  int tw_setup_get_tray_no_for_shortcut_simsci();
  int tw_setup_get_process_info_for_shortcut_tower_models();
  // Which stage temperatures the shortcut column's streams gave: a
  // temperature of 0 DEG F is one, so presence is kept apart.
  struct ShortcutTemperatures {
    bool max = false;
    bool min = false;
    // Exits there, but none with a usable temperature: no distillate.
    bool no_distillate = false;
    // The first exit without a usable temperature: the stage temperatures
    // cannot be bounded from above, so the column is not sized.
    std::string exit_without_temperature;
    // The exits without a usable pressure: one other than the distillate
    // may be the column's bottom, so the column is not sized.
    std::vector<std::string> exits_without_pressure;
    // The distillate (the coldest exit), when one was chosen.
    std::string distillate;
  };
  // A shortcut column's failure `error`, with a warning beside it naming the
  // block, or the stream, and the slot that left it unknown.
  void tw_shortcut_fail(const char* error, const char* cause);
  int tw_shortcut_tower_model_get_inlet_stream_info(ShortcutTemperatures& found);
  int tw_shortcut_tower_model_get_exit_stream_info(ShortcutTemperatures& found);
  double tw_setup_get_vireo_reflux_ratio();
  double tw_setup_get_simsci_reflux_ratio();
  // A stream property in `units` (or a plain number without units), 0 when
  // the stream does not carry it.
  double tw_shortcut_stream_value(const char* stream, const char* slot, const char* units);
  // A stream's liquid flow (LB/H) by the shared phase rule: given, or its
  // total less its vapour and solids when it gives the total and the vapour.
  double tw_shortcut_liquid_flow(const char* stream);
  // A stream's flow or density in `units`; a negative one is said and left
  // out (0), as a missing one.
  double tw_stream_amount(CkvStream& stream, const char* name, const char* slot,
                          const char* units);
  // The same with its presence (0 included); a state no fluid can have is
  // warned where read and refused.
  Found tw_shortcut_stream_read(const char* stream, const char* slot, const char* units,
                                double* value);
  // 1 when the stage table named by `slot` of the block data has a non-empty
  // value under `key`.
  int tw_shortcut_duty_listed(const char* slot, const char* key);

  // Simulator sections (tw_sim_sections.cpp) --------------------------------------------
  int tw_szstp_vireo_get_tray_info_and_tray_type(TW_SECTION_GROUPS& groups, CStrList& types);
  int tw_szstp_vireo_get_packing_info_and_packing_type(TW_SECTION_GROUPS& groups,
                                                      CStrList& types);
  void tw_szstp_check_sizing_object(const char* kind, const char* section,
                                    TW_SECTION_GROUPS& groups);
  // One Vireo section by its object name (also for the multi-section tower).
  void tw_szstp_vireo_get_tray_info(const char* section, double* spacing, double* stages,
                                    double* diameter, double* start, double* end);
  void tw_szstp_vireo_get_pack_info(const char* section, double* pack_height, double* stages,
                                    double* diameter, double* start, double* end);
  int tw_szstp_zemor_get_internal_info(int pass, TW_SECTION_GROUPS& groups, CStrList& types);
  void tw_stp2_simsci_get_tray_info_and_tray_type(TW_SECTION_GROUPS& groups, CStrList& types);
  void tw_stp2_get_section_no_list2(void** names, void** values, int pass);
  // The SimSci table object named by the item's slot for one quantity
  // (`quantity` one of the sizing-pass table names) and pass; 0 when none.
  int tw_stp2_get_table_object_name(const char* quantity, int pass, char* out, std::size_t size);
  void tw_szstp_get_simsci_detail_info(const char* key, double* diameter, double* spacing,
                                       double* stages, double* start, double* end, int pass);
  double tw_stp2_get_section_val(const char* key, const char* table);
  int tw_stp2_get_section_val(const char* key, const char* table, char* text, std::size_t size);
  double tw_szstp_simsci_get_section_diameter(const char* key, double start, double end,
                                              const char* table, int pass);
  double tw_szstp_get_dia_based_on_section_stage(double start, double end, const char* table);
  double tw_szstp_get_max_slot_val(const char* table);
  void tw_stp2_convert_dia_to_feet(double* value, const char* target);
  void tw_stp2_convert_ts_to_inches(double* value, const char* target);
  void tw_stp2_give_warning_for_units(const char* quantity, const char* unit_shown);
  int tw_szstp_simsci_get_pack_info_and_packing_type(TW_SECTION_GROUPS& groups, CStrList& types);
  void tw_szstp_simsci_check_packing_object(const char* section, TW_SECTION_GROUPS& groups);
  void tw_szstp_simsci_get_pack_info(const char* section, double* pack_height, double* stages,
                                     double* diameter, double* start, double* end);
  int tw_szstp_chemcad_get_pack_sizing_info(TW_SECTION_GROUPS& groups);
  int tw_szstp_chemcad_get_min_max_slot_val(const char* section, const char* slot, double* min,
                                            double* max);
  // The two section lists of a Vireo reader with their kinds; `memory_message`
  // when the list buffer cannot be had.
  int tw_szstp_vireo_read_sections(const TW_SECTION_LIST_KIND (&lists)[2],
                                   const char* memory_message, TW_SECTION_GROUPS& groups,
                                   CStrList& types);
  // A Vireo section value in `units` with its calculation note; 1 when found.
  int tw_szstp_vireo_read_noted(const char* section, const char* slot, const char* units,
                                double* value);
  // A SimSci section value converted to `target` from the units the units
  // object gives under `slot` (else `rating_slot`), with the units warning
  // and `target` assumed when neither is given.
  void tw_stp2_convert_section_units(double* value, const char* target, const char* slot,
                                     const char* rating_slot, const char* quantity,
                                     const char* unit_shown);
  // False, with the error naming the section, when a section of a
  // double-diameter tower has no diameter or stages outside 1..the limit
  // (backwards included); false, with a warning, when a section of a
  // single-diameter column has such stages (it is left out).
  // A section that stands is then counted once (double diameter): its
  // stages less those a section read before holds.
  bool tw_szstp_section_stands(const char* section, TW_SECTION_READING& reading);
  // The stages `start` to `end` of `section` less those a section read
  // before in this sizing holds, said naming both; false when none is left,
  // or (`drop_on_overlap`, a multi-section tower's rule) when it shares any.
  // The range kept is held for the sections after it.
  bool tw_section_count_stages_once(const char* section, double& start, double& end,
                                    bool drop_on_overlap = false);
  // Says the stages that lie between two sections read and belong to none.
  void tw_section_warn_gaps();
  // The stage-range rule of a single-diameter column's section: true when
  // its stages lie within 1..the limit; else the section is left out, with
  // the warning naming it and its stages.
  bool tw_section_stages_usable(const char* section, double start, double end);
  // A section value from `units` into `target`; false, with the warning
  // naming the units and the value set to 0 (not given), when they do not
  // convert.
  bool tw_szstp_convert_section_value(double* value, const char* units, const char* target,
                                      const char* quantity);
  // Each section named by a section list slot of the block data, in list
  // order; 0, with `memory_message`, when the list's buffer cannot be had.
  int tw_szstp_for_each_section(const char* slot, const char* memory_message,
                                const std::function<void(const char*)>& visit);
  // The section's "Internal type" (simulation data database, inherited),
  // when not empty, appended to `types`.
  void tw_szstp_append_internal_type(const char* section, CStrList& types);
  // A section list (or any line-feed list) of a slot read whole into `list`
  // of kSectionListLen: 0, with the name-too-long warning, when it fills
  // the buffer; an empty list when the slot is missing.
  int tw_szstp_read_section_list(const char* objects, const char* slot, char* list);
  // The next section name of a list; a name longer than `size` is skipped
  // with the name-too-long warning. 0 when the list is used up.
  int tw_szstp_next_section(const char* slot, char* list, char* name, std::size_t size);

  // Section groups, case rules and internal types (tw_section_map.cpp) -------------------
  void tw_szstp_assign_values(const char* kind, const TW_SECTION_READING& reading,
                              TW_SECTION_GROUPS& groups);
  int tw_szstp_check_whether_sections_initialized(double first_diameter, double second_diameter);
  void tw_szstp_interchange_values(double* from_diameter, double* to_diameter,
                                   double* from_spacing, double* to_spacing, double* from_stages,
                                   double* to_stages, double* from_start, double* to_start,
                                   double* from_end, double* to_end);
  void tw_szstp_add_to_values(const char* kind, double diameter, double* group_diameter,
                              double spacing, double* group_spacing, double stages,
                              double* group_stages, double start, double* group_start,
                              double end, double* group_end);
  // True when both groups of a double-diameter tower hold a section; else
  // false, with the warning naming the one section left and the stages the
  // own design takes instead (the simulator's packing heights dropped).
  bool tw_szstp_has_two_sections(const TW_SECTION_GROUPS& groups);
  int tw_szstp_case_tray(const TW_SECTION_GROUPS& trayed);
  int tw_szstp_case_pack(const TW_SECTION_GROUPS& packed);
  int tw_szstp_case_mixed(const TW_SECTION_GROUPS& trayed, const TW_SECTION_GROUPS& packed);
  int tw_szstp_case_mixed_check_position(double tray_start1, double tray_start2,
                                         double pack_start1, double pack_start2);
  int tw_szstp_sizing_info(double diameter, double);
  void tw_szstp_assign_values_for_trayed(double* diameter, double* spacing, double* stages,
                                         double diameter1, double diameter2, double spacing1,
                                         double spacing2, double stages1, double stages2);
  void tw_szstp_assign_values_for_packed(double* diameter, double* pack_height, double* stages,
                                         double diameter1, double diameter2, double height1,
                                         double height2, double stages1, double stages2);
  int tw_szstp_obtain_internal_type(CStrList& tray_types, CStrList& packing_types);
  void tw_pack_adjust_pack_height_map(double old_start, double old_end, double new_start,
                                      double new_end);
  // The pack-height key of a stage range (`out` of at least 256).
  static void tw_pack_height_key(double start, double end, char* out, std::size_t size);
  // The single-diameter halves of the trayed and packed case rules.
  int tw_szstp_case_tray_single(const TW_SECTION_GROUPS& trayed);
  int tw_szstp_case_pack_single(const TW_SECTION_GROUPS& packed);

  // Sizing driver and fluid estimates (tw_driver.cpp) ---------------------------------
  int tw_main();
  // 0 when the diameter design failed (its error reported).
  int tw_perform_sizing();
  void tw_fluid();
  void tw_est_viscosity();
  void tw_est_relative_volatility();
  void tw_est_tray_efficiency();
  void tw_main_obtain_actual_no_of_trays();
  // A given tray count made whole and held within an int; beyond what the
  // stage limit needs at `efficiency` it fails the design, named by `which`.
  void tw_main_take_given_trays(double& trays, double efficiency, const char* which);
  // Steps of designs built elsewhere: reactor columns (0: not a reactor; 1
  // with `design_failed` set: a reactor refused),
  // the simulator's own sizing results (0: none, so the own design runs) and
  // the packed design.
  int tw_preac();
  int tw_szstp_main();
  int tw_pack();
  double tw_pack_calc_stage_diameter(double liquid_mass_flow, double vapor_mass_flow,
                                     double liq_density, double vap_density);
  void tw_pack_calculate_pack_height(double* pack_height, double diameter, double stages);
  void tw_pack_calculate_height(double* height, double pack_height, double diameter,
                                double stages, double vapor_height, double sump_height);
  void tw_pack_calc_packedheight_for_dtw();

  // Sieve, bubble-cap and valve trays (tw_trays.cpp) -----------------------------------
  void twst1();
  void twst1_get_sieve_tray_defaults();
  void twst1_diameter();
  double twst1_calc_stage_diameter(double liquid_mass_flow, double vapor_mass_flow,
                                   double liq_density, double vap_density);
  void twst1_assign_values_to_the_right_variables();
  void twst1_bc();
  void twst1_get_bubble_cap_defaults();
  void twst1_bc_diameter();
  double twst1_bc_calc_stage_diameter(double liquid_mass_flow, double vapor_mass_flow,
                                      double liq_density, double vap_density);
  void twst1_v();
  void twst1_valve_get_defaults();
  void twst1_valve_diameter();
  double twst1_valve_calc_stage_diameter(double liquid_mass_flow, double vapor_mass_flow,
                                         double liq_density, double vap_density);
  // The design entry shared by the three tray kinds: stage-by-stage first,
  // else the kind's defaults and whole-tower design.
  enum class TrayKind { kSieve, kBubbleCap, kValve };
  void twst1_design_entry(TrayKind kind);
  // The valve regression: approximate diameter (FEET) for a vapour load
  // (CFS, density-corrected) and a liquid load (GPM) by liquid passes.
  static double twst1_valve_regression(int passes, double vapor_load, double liquid_gpm);
  // The property database's sieve-tray objects.
  struct SieveObjects;
  // Derating and flooding factors not given: the property database's, else
  // the built-in ones.
  void twst1_derating_and_flooding_defaults(SieveObjects& objects);

  // Packed design (tw_packed.cpp) ---------------------------------------------------------
  void tw_pack_get_defaults();
  void tw_pack_get_packing_factor();
  void tw_pack_get_pd_at_flood_point();
  // 0, with the error naming what is missing, when the flood design gives no
  // finite diameter above 0.
  int tw_pack_calc_towerdiameter(double pd_flood, const char* label);
  void tw_pack_assign_values_to_the_right_variables();
  double tw_pack_calc_stage_diameter_empirical_method(double liquid_mass_flow,
                                                      double vapor_mass_flow, double liq_density,
                                                      double vap_density);
  void tw_pack_calculate_HETP(double diameter);
  // The one rule of a packed height: one not above 0 gives no column, so
  // the design fails with `reason` (once: a failure already said stands).
  // True when the height is above 0.
  bool tw_pack_height_stands(double pack_height, const char* reason);
  // The reason of a packed height that the HETP left not above 0.
  std::string tw_pack_hetp_reason() const;
  // A length (FEET) as a message shows it, in the project's units.
  std::string LengthText(double feet) const;
  // The whole-tower design: defaults, factor, pressure drop at flood, flood
  // diameter; 0 when it gives none.
  int tw_pack_whole_tower();
  // The packed height of a multi-section tower's section on stages `start`
  // to `end`: only the simulator's HETP of that very range is taken.
  void tw_pack_calculate_section_pack_height(double* pack_height, double diameter, double start,
                                             double end);
  // The packed height with the simulator HETP of the first map entry whose
  // stages `fits`, else the criterion or the rules.
  void tw_pack_pack_height_by_entry(double* pack_height, double diameter, double stages,
                                    const std::function<bool(double, double)>& fits);
  // 0, with the error, when `beds` packed beds are beyond kMostPackedBeds.
  int tw_pack_check_bed_count(double beds);
  // Warns when a given bed count makes beds taller than the largest bed.
  void tw_pack_warn_given_beds();

  // Reactor columns (tw_reactor.cpp) -----------------------------------------------------
  int tw_pre_is_reactor();
  int tw_preac_calc_plug_flow_reactor_size(double volume);
  // A reactor column has no packing name or packed sections to write: every
  // item the recognition accepts, unless this object's reactor design
  // declined it and sized it as a packed column.
  bool twst2_is_sized_reactor();
  // One reactor input: the component record first, then the block's slots in
  // order while the value is still not above 0.
  double tw_preac_read(const char* component_slot, std::initializer_list<const char*> block_slots,
                       const char* units);
  // One reactor state (a temperature, a pressure): the first place that
  // holds a usable value, 0 included; false when none does (a state no fluid
  // can have is warned where read and not used).
  bool tw_preac_read_state(const char* component_slot,
                           std::initializer_list<const char*> block_slots, const char* units,
                           double* value);

  // Stage diameters, double-diameter split and heights (tw_heights.cpp) -----------------
  int twdia_calc_diameter_dtw(double* diameter);
  int twdia_calc_diameter_dddt(double* bottom_diameter, double* bottom_stages,
                               double* top_diameter, double* top_stages);
  int twdia_get_stage_diameter(CStrList& stages, CStrList& liquid_flows, CStrList& vapor_flows,
                               CStrList& diameters);
  int GetMaxDiameterAndStage(CStrList& stages, CStrList& diameters, double* max_diameter,
                             double* stage);
  int GetDoubleDiameterInfo(CStrList& stages, CStrList& diameters, double* bottom_diameter,
                            double* bottom_stages, double* top_diameter, double* top_stages);
  void twst1_height();
  void twst1_calc_ht_for_dtw();
  void twst1_calc_ht_for_dddt();
  // True when each section of a double-diameter tower has a diameter, a
  // tangent height and trays (or packing) above 0; else false, with the
  // error naming the section and its figures (nothing of it is written).
  bool twst1_sections_designed();
  void twst1_calc_ht(double* height, double vapor_height, double sump_height, double* trays,
                     double divisor, double spacing);
  int twst1_check_section_position();
  // 1 trayed sections, 2 packed sections, 3 one of each.
  int check_section_type(double packed_top, double packed_bottom, double tray_top,
                         double tray_bottom);

  // Result writer (tw_results.cpp) ---------------------------------------------------------
  void twst2_parameters();
  void twst2_results();
  void twst2_get_design_T_and_P_from_report();
  // The design pressure (PSIA) and temperature (DEG F) the design rules work
  // out from the report's operating state; each empty when the report
  // gives no such state.
  struct RuleDesignValues {
    std::optional<double> pressure;
    std::optional<double> temperature;
  };
  RuleDesignValues twst2_rule_design_values();
  void twst2_write_parameters_DTW();
  void twst2_write_parameters_DDDT();
  void twst2_write_parameters_descrit();
  void twst2_write_results_DTW();
  void twst2_write_results_DDDT();
  void twst2_write_results_dddt_tray_bot(double diameter, double tangent_height, double amount,
                                         const char* kind);
  void twst2_write_results_dddt_tray_top(double diameter, double tangent_height, double amount,
                                         const char* kind);
  void twst2_write_results_dddt_packed_bot();
  void twst2_write_results_dddt_packed_top();
  void twst2_write_results(const char* name, double value, const char* units,
                           const char* metric_units);
  // A tray spacing (INCHES) written as used, not rounded up.
  void twst2_write_spacing(const char* name, double spacing);
  // The largest packed bed (FEET) into `slot` as the beds were counted
  // against it: never rounded, and in a metric project the number given
  // (no last-bit error of the trip through feet). 0 only where the item
  // holds nothing.
  void twst2_write_bed_limit(const std::string& slot, double feet);
  void twst2_write_value(const char* name, double value, const char* units,
                         const char* metric_units, bool round_up);
  void twst2_write_results(const char* name, const char* text);
  void twst2_write_results_sizingparameters();
  double twst2_get_max_val(double a, double b, char* note);
  // Writer helpers.
  void twst2_write_dddt_tray_section(const SectionNames& names, double diameter,
                                     double tangent_height, double amount, const char* kind);
  void twst2_write_dddt_packed_section(const SectionNames& names, double diameter,
                                       double tangent_height, double pack_height,
                                       const char* section_material);
  // The vacuum design of the column into `slot`, by the rule every column
  // and vessel shares (value_rules::VacuumDesignGaugePressure): its lowest
  // operating pressure, the design pressure kept (`pressure_kept`), and the
  // design pressure (`design_known`) as the figure.
  void twst2_write_vacuum(const char* slot, bool pressure_kept, bool design_known);
  // The design temperature / pressure kept from the project item's `slot`
  // into the record; false when it keeps none. A kept pressure is a rating
  // (CSizeEquip::ReadDesignPressureRating); a plain number in it is in
  // `plain_units`, the slot's English units (null: PSIG).
  bool twst2_read_kept_temperature(const char* slot);
  bool twst2_read_kept_pressure(const char* slot, const char* plain_units = nullptr);
  // The column's lowest operating pressure (PSI absolute): its stage
  // pressures' minimum (a reactor's lower block pressure, a shortcut
  // column's distillate), else its highest; 0 when it has none.
  double twst2_lowest_operating_pressure() const;
  // Whether the column operates below the atmosphere (gets a vacuum design).
  bool twst2_operates_below_atmosphere() const;
  // Nonzero when the component record holds a value in `slot`.
  bool twst2_item_holds(const char* slot);
  // A plain number write that never puts a value not above 0 over a stored
  // value.
  void twst2_write_plain(const char* slot, double value);
  void twst2_write_overhead_mol_weight();
  void twst2_write_numbered_warning(const char* text);
  void twst2_write_efficiency(const char* slot);
  void twst2_remove_stale_warnings();
  // The stored value of a slot by the framework's search, 0 when none.
  double twst2_stored(const char* slot, const char* units);
  // A design temperature stored for `slot` (DEG F, 0 DEG F one), or none.
  std::optional<double> twst2_stored_rating(const char* slot);
  // The stored design pressure of `slot` (PSI absolute) as a rating, a plain
  // number in `plain_units` (null: PSIG); 0 when none is stored.
  double twst2_stored_pressure(const char* slot, const char* plain_units = nullptr);
  // The same, false when none is stored (a stored vacuum rating may lie at
  // or below 0 absolute).
  bool twst2_read_stored_pressure(const char* slot, const char* plain_units, double* psia);
  // Whether the process data gave an operating temperature, a pressure, or
  // either, to derive design conditions from.
  bool twst2_has_operating_temperature() const;
  bool twst2_has_operating_pressure() const;
  bool twst2_has_operating_data() const;

  // Shared helpers ---------------------------------------------------------------------
  // Nonzero when `text` begins with `prefix`, ignoring case.
  static bool BeginsWith(const char* text, const char* prefix);
  bool IsSingleDiameter() const;
  // The item code's kind: trayed, or packed ("PACKED..." or "DC HE TW...").
  bool IsTrayedCode() const;
  bool IsPackedCode() const;
  // The design criteria's general key of the item's kind, null for none.
  const char* CriteriaKeyOfCode() const;
  // A multi-section tower reads only the general key of a section's kind:
  // a criterion `name` that its own model's key holds is not read, and said
  // so once per pair of keys.
  void WarnOwnCriterionUnread(const char* name, const char* key_read);
  // An error text into the error list, shown unless quiet.
  void ReportError(const char* text);
  // A warning text into the warning list, shown unless quiet.
  void ReportWarning(const char* text);
  // A warning given once per object, however many stages meet its cause.
  void ReportWarningOnce(const char* text);
  // The error of a diameter design that cannot stand: reported, and the
  // design marked failed.
  void ReportDesignFailure(const char* text);
  // The item's search lists (component, process, project, map databases;
  // component and block objects), of kFileLen characters each.
  struct SearchLists {
    char databases[kFileLen];
    char objects[kFileLen];
  };
  SearchLists MakeSearchLists();
  // An object name held by a slot of the block data (or of one object): 1
  // when found whole; a name that does not fit `out` is refused with a
  // warning, never cut into another name.
  int ReadObjectName(const SearchLists& lists, const char* slot, char* out, std::size_t size);
  int ReadObjectName(CkvValueObject* object, const char* slot, char* out, std::size_t size);
  int AcceptName(const char* slot, const char* name, char* out, std::size_t size);

  // Members, in the host's order ---------------------------------------------------------
  QM_TW_INFO* tw = nullptr;
  QM_TW_INFO tw_record = {};
  PACKING_INFO* packing = nullptr;
  PACKING_INFO packing_record = {};
  char report_sub_type[128] = {};
  char section_name[30] = {};
  int multi_section_flag = 0;
  void* inlet_streams = nullptr;
  void* exit_streams = nullptr;
  void* feed_streams = nullptr;
  void* pumparound_exit_streams = nullptr;
  void* side_exchanger_exit_streams = nullptr;
  void* decanter_return_streams = nullptr;
  void* reflux_streams = nullptr;
  void* bottoms_return_streams = nullptr;
  void* overhead_streams = nullptr;
  void* bottoms_product_streams = nullptr;
  void* bottoms_exit_streams = nullptr;
  void* pumparound_inlet_streams = nullptr;
  void* side_exchanger_inlet_streams = nullptr;
  void* decanter_inlet_streams = nullptr;
  std::map<std::string, double> pack_height_map;
  // The sections read by the running section step, with the stages each
  // keeps: a stage is counted in one section only. Rebuilt by every step.
  struct HeldSection {
    std::string name;
    double start;
    double end;
  };
  std::vector<HeldSection> sections_held;
  // The section of a multi-section tower being sized, as its failures name
  // it ("section \"TS1\" (stages 1 to 9)"); empty otherwise.
  std::string section_label;
  // The first SaveParameters of this object removes the numbered warning
  // slots of earlier requests that it does not fill.
  int saved_parameters = 0;
  // Set when the last Size stopped before its process data were complete:
  // what the record holds of them may still be in the report's units.
  int sizing_stopped = 0;
  // Set when this object's last Size recognised a reactor column that the
  // reactor design declined (sized as a packed column): the writer then
  // keeps the packing name and the number of packed sections.
  int reactor_declined = 0;
  // Set by a diameter design that failed with an error: no fallback design
  // may then stand for it.
  int design_failed = 0;
  // The stage count as the document gave it ("Number of stages"), before it
  // was made whole and the condenser and reboiler took theirs; 0 when the
  // count came from elsewhere (a stage table).
  double stages_given = 0.0;

 private:
  void PresetTowerPart();
  void CopyTowerPart(const CTwObj& other);
  void FreeStreamLists();
  // The 14 list handles in declared order, for the walks over all of them.
  void** StreamListSlots(std::size_t index);
  static constexpr std::size_t kStreamListCount = 14;
};

// The two design records of one section of a multi-section tower.
class CInternals {
 public:
  CInternals() { Init(); }
  CInternals(const CInternals& other) = default;
  CInternals& operator=(const CInternals& other) = default;
  CInternals& operator=(CInternals&& other) = default;
  void Init() {
    tray_info = QM_TW_INFO{};
    packing_info = PACKING_INFO{};
  }

  QM_TW_INFO tray_info;
  PACKING_INFO packing_info;
};
