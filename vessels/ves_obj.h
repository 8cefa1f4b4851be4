// CVesObj: the vessel equipment class (category group EQ_CAT_VESSEL), with
// the texts, slot names, criteria and status steps a vessel shows and stores.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/circle_constants.h"
#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "vessels/ves_info.h"

namespace ves_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

struct StatusStep {
  int percent;
  const char* text;
};
inline constexpr int kStatusModeSizing = 3;

// Codes.
inline constexpr const char* kCategoryAgitated[] = {"DAT", "EAT"};
inline constexpr const char* kCategoryHorizontal = "DHT";
inline constexpr const char* kCategoryVertical = "DVT";
inline constexpr const char* kCategoryEvt = "EVT";
inline constexpr const char* kItemSphere = "SPHERE";
inline constexpr const char* kItemSpheroid = "SPHEROID";
inline constexpr const char* kItemStorage = "STORAGE";
inline constexpr const char* kItemGasHolder = "GAS HOLDER";
inline constexpr const char* kItemLiveBottom = "LIVE BTM";
inline constexpr const char* kItemFloatCell = "FLOAT CELL";
inline constexpr const char* kItemCondCell = "COND CELL";
inline constexpr const char* kProcessRatioItems[] = {"CYLINDER", "HORIZ DRUM"};
inline constexpr const char* kStorageTankCodes[] = {"STORAGE",   "GAS HOLDER", "PLAST TANK",
                                                    "WOOD TANK", "CONE BTM",   "LIVE BTM"};

// Units.
inline constexpr const char* kUnitsGallons = "GALLONS";
inline constexpr const char* kUnitsMinute = "MINUTE";
inline constexpr const char* kUnitsMinutes = "MINUTES";
inline constexpr const char* kUnitsFpm = "FPM";
inline constexpr const char* kUnitsMPerMin = "M/MIN";
inline constexpr const char* kNoUnits = "";

// Item inputs: component record and simulator block.
inline constexpr const char* kGenericDiameter = "Diameter";
inline constexpr const char* kGenericHeight = "vessel t-t height";
inline constexpr const char* kGenericLength = "vessel t-t length";
inline constexpr const char* kSlotLiquidVolumeGallons = "CpLiquidVolumeGallonsBarrels";
inline constexpr const char* kSlotVolumeUnits = "CpVolumeUnits";
inline constexpr const char* kSlotBlockCapacityUnits = "Capacity units";
inline constexpr const char* kSlotGasVolume = "CpGasVolume";
inline constexpr const char* kSlotLiquidVolume = "CpLiquidVolume";
inline constexpr const char* kSlotBlockCapacity = "CAPACITY";
inline constexpr const char* kSlotCapacitySim = "CAPACITY (SIM)";
inline constexpr const char* kSlotBlockDiameter = "Diameter";
inline constexpr const char* kSlotDiameterSim = "DIAMETER (SIM)";
inline constexpr const char* kSlotBlockHeight = "vessel t-t height";
inline constexpr const char* kSlotTangentLength = "CpTangentTangentLength";
inline constexpr const char* kSlotBlockLength = "vessel t-t length";
inline constexpr const char* kSlotVesselHeight = "CpVesselHeight";
inline constexpr const char* kSlotBlockPlainHeight = "height";
inline constexpr const char* kSlotDripLegDiameter = "CpDripLegDiameter";
inline constexpr const char* kSlotBlockDripLegDiameter = "Diameter of drip leg";
inline constexpr const char* kSlotDripLegLength = "CpDripLegLength";
inline constexpr const char* kSlotBlockDripLegLength = "Length of drip leg";

// Project item inputs and design criteria (the same names).
inline constexpr const char* kSlotDesignGaugePressure = "CpDesignGaugePressure";
inline constexpr const char* kSlotDesignTemperature = "CpDesignTemperature";
inline constexpr const char* kSlotProcessHd = "Process Vessel Height to Diameter Ratio";
inline constexpr const char* kSlotResidenceTime = "Residence Time";
inline constexpr const char* kSlotSeparationFactor = "Separation factor";
inline constexpr const char* kSlotMinDiameter = "Minimum vessel diameter";
inline constexpr const char* kSlotSizingMethod = "Vapor/Liquid Separator Sizing Method";
inline constexpr const char* kSlotDisengagementFactor =
    "Design factor multiplier for disengagement velocity";
inline constexpr const char* kSlotParticleDiameter = "Average liquid particle diameter";
inline constexpr const char* kSlotVaporAreaRatio = "Vapor area / cross sectional area";
inline constexpr const char* kSlotSepFactorMult = "Separation factor multiplier";
inline constexpr const char* kSlotMinBootLength = "Minimum bootleg length";
inline constexpr const char* kSlotMinBootDiameter = "Minimum bootleg diameter";
inline constexpr const char* kSlotBootVelocity = "Bootleg liquid velocity";
inline constexpr const char* kSlotDisengagementHeight = "Minimum disengagement height";
inline constexpr const char* kSlotHeightAboveMist = "Minimum height above the mist eliminator";
inline constexpr const char* kSlotMistHeight = "Height of mist eliminator";
inline constexpr const char* kSlotMinLiquidLevel = "Minimum Ht. Btw Low and High Liquid Level Taps";
inline constexpr const char* kSlotNozzleToHll = "Ht. Btw Inlet Nozzle and High Liquid Level Tap";
inline constexpr const char* kSlotLllToTangent = "Ht. Btw Low Liquid Level Tap and Tangent Line";
inline constexpr const char* kSlotStorageHd = "Storage Vessel Height to Diameter Ratio";
inline constexpr const char* kSlotHoldingHours = "Holding Hours in a Day";
inline constexpr const char* kSlotHoldingDays = "Number of Holding Days";
inline constexpr const char* kSlotVaporFreeSpace =
    "Vapor Free Space (% of Total Storage Vessel Volume)";
inline constexpr const char* kSlotNumberImpellers = "CpNumberImpellers";
inline constexpr const char* kSlotDriverType = "CpDriverType";
inline constexpr const char* kSlotImpellerType = "CpImpellerType";
inline constexpr const char* kSlotAgitatorType = "Agitator Type";
inline constexpr const char* kCriterionMinDesignTemp = "Minimum Design Temperature";
inline constexpr const char* kCriterionMinDesignPress = "Minimum Design Pressure";
inline constexpr const char* kMethodEntrainment = "Liquid Entrainment Method";
inline constexpr const char* kDefaultDriverType = "STD";
inline constexpr const char* kDefaultImpellerType = "T6FB";
inline constexpr const char* kDefaultAgitatorType = "ANCHOR";

// Streams and ports.
inline constexpr const char* kSlotInletStream = "Inlet stream";
inline constexpr const char* kSlotExitStream = "Exit stream";
inline constexpr const char* kPortInlet = "INLET";
inline constexpr const char* kPortVapor = "VAPOR OUTLET";
inline constexpr const char* kPortLiquid = "LIQUID OUTLET";
inline constexpr const char* kPortHeavyLiquid = "HEAVY LIQUID OUTLET";
// An exit whose phase the stream step could not tell.
inline constexpr const char* kPortOutlet = "OUTLET";
inline constexpr const char* kPrefixInlet = "_in_";
inline constexpr const char* kPrefixVapor = "_vap_ex_";
inline constexpr const char* kPrefixLiquid = "_ll_ex_";
inline constexpr const char* kPrefixHeavyLiquid = "_hl_ex_";
inline constexpr const char* kPrefixOutlet = "_ex_";
inline constexpr const char* kSkipStreamPrefix = "NONE";
inline constexpr const char* kSlotGaugePressure = "GAUGE PRESSURE";
inline constexpr const char* kSlotBlockDesignTemperature = "Design temperature";

// The first line of each part names the cause: it is the reason a report
// gives for the refusal.
inline constexpr const char* kMsgNoInletPart =
    "No inlet stream was found. Stream Selection may be incorrect. Please verify.\n(Please check "
    "process information loaded and/or PFD to see connected streams)\n\n";
inline constexpr const char* kFmtTooManyExitsPart =
    "%d exit streams were found, at most 3 are allowed. Stream Selection may be incorrect. Please "
    "verify.\n(Please check process information loaded and/or PFD to see connected streams)\n\n";
inline constexpr const char* kMsgNoInletFlows =
    "This item cannot be sized. Inlet flows are not present.";
inline constexpr const char* kMsgInletFlowsOnly = "Vessel capacity will be based on inlet flows only.";
inline constexpr const char* kMsgInletVaporFlows =
    "This item cannot be sized. Error in estimating inlet vapor flows.";
inline constexpr const char* kMsgExitVaporFlows =
    "This item cannot be sized. Error in estimating exit vapor flows.";
inline constexpr const char* kMsgLightDensity =
    "This item cannot be sized.\n Error in estimating exit light liquid density.";
inline constexpr const char* kMsgHeavyDensity =
    "This item cannot be sized.\n Error in estimating exit heavy liquid density.";
inline constexpr const char* kMsgAssigningLiquids =
    "***Assigning heavy and light liquid streams: (estimated based on densities)***";
inline constexpr const char* kFmtLiquidAssignment =
    "Light liquid stream = %s (den= %5.4f)\nHeavy liquid stream = %s(den= %5.4f)";
// Inlets that give no flow (their names), and no stream giving a state (the
// streams read, the slot, the default taken with its units).
inline constexpr const char* kFmtInletsWithoutFlows =
    "Inlet stream(s) %s give no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\" above 0.";
inline constexpr const char* kFmtNoStreamState =
    "No stream of the vessel (%s) gives a \"%s\": %g %s is taken.";
// A phase flow a stream does not give, made up from its total (the stream,
// the slot made up, the flow, the slot given). A total below the other flows
// and a vapour above the total are said by the shared phase rule.
inline constexpr const char* kFmtPhaseFromTotal =
    "Stream \"%s\" gives no \"%s\": %.6g LB/H is taken, its \"TOTAL MASS FLOW\" less its "
    "\"%s\" and solids.";
// An exit without phase flows made up from the inlets: its total taken as a
// phase (the stream, the total, the slot), or the inlets' flow of a phase
// less the other exits' (the stream, the slot, the flow, the phase).
inline constexpr const char* kFmtTotalAsPhase =
    "Exit stream \"%s\" gives its \"TOTAL MASS FLOW\" alone: its %.6g LB/H is taken as its "
    "\"%s\", the phase its density or the inlets' balance tells.";
inline constexpr const char* kFmtExitByBalance =
    "Exit stream \"%s\" gives no \"%s\": %.6g LB/H is taken, the inlets' %s less the other "
    "exits'.";
// Exits whose flows neither they nor the inlets tell (their names), and
// the same beside a heavy liquid exit that gives its own flow (the exits,
// the heavy exit).
inline constexpr const char* kFmtExitsUnknown =
    "Exit stream(s) %s give no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\", and the inlets' "
    "flows do not tell them: the vessel is sized on its inlet flows, without a boot.";
inline constexpr const char* kFmtExitsUnknownWithBoot =
    "Exit stream(s) %s give no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\", and the inlets' "
    "flows do not tell them: the vessel is sized on its inlet flows, its boot on the heavy "
    "liquid of \"%s\".";
// Exits without flows that the balance cannot tell, where the inlets cannot
// stand for them either: several beside exits that give their flows (the
// exits), an inlet that gives a phase's density and not its flow (the
// inlets, the density slot, the flow slot, the exits), or exits that carry
// more than the inlets give (the exits without flows, the flow beyond the
// inlets', the inlets, the phase's slot).
inline constexpr const char* kFmtExitsNotTold =
    "Exit stream(s) %s give no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\", and neither the "
    "inlets' flows nor the other exits tell them: the vessel is not sized.";
inline constexpr const char* kFmtInletsLackPhase =
    "Inlet stream(s) %s give a \"%s\" and no \"%s\": the inlets' flows do not tell exit "
    "stream(s) %s, and the vessel is not sized.";
inline constexpr const char* kFmtExitsAboveInlets =
    "Exit stream(s) %s give no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\", and the other "
    "exits carry %.6g LB/H more than inlet stream(s) %s give: the inlets lack a \"%s\", and the "
    "vessel is not sized.";
// What the inlets leave for exits without flows, within the rounding of
// flows printed to six figures (the exits, the phase, the flow, the share,
// the inlets' total).
inline constexpr const char* kFmtBalanceWithinPrinting =
    "Exit stream(s) %s: the inlets' %s less the other exits' is %.6g LB/H, within the rounding "
    "of flows printed to six figures (%g of the inlets' %.6g LB/H): it is no flow.";
inline constexpr const char* kMsgStreamNameTooLong =
    "A connected stream name is too long to be held; that stream is not used.";
inline constexpr const char* kFmtCapacityNotTheShells =
    "The capacity given, %.2f %s, is not what the vessel of the dimensions given holds, %.2f %s: "
    "that vessel's capacity is used.";
inline constexpr const char* kFmtFreeSpaceWholeTank =
    "\"%s\" of %g %% leaves no room for liquid in the tank: %g %% is used.";
inline constexpr const char* kFmtCapacityUnitsUnknown =
    "Capacity units \"%s\" are not a known volume unit.";
inline constexpr const char* kFmtLiquidVolumeNotRead =
    "\"CpLiquidVolume\" held %s, which a \"STORAGE\" tank does not read (its capacity is "
    "\"CpLiquidVolumeGallonsBarrels\" in \"CpVolumeUnits\"): it is replaced by the capacity "
    "worked out, %.2f %s.";

inline constexpr StatusStep kStatusCheckingInlets = {35, "Checking inlets.."};
inline constexpr StatusStep kStatusCheckingExits = {35, "Checking exits..."};
inline constexpr StatusStep kStatusBeginning = {30, "Beginning vessel design."};
inline constexpr StatusStep kStatusInlets = {31, "Obtaining inlet stream(s)."};
inline constexpr StatusStep kStatusInletProps = {
    33, "Obaining flow properties for all inlet stream fluid phases."};
inline constexpr StatusStep kStatusExits = {35, "Obtaining exit stream(s)."};
inline constexpr StatusStep kStatusExitProps = {
    37, "Obaining flow properties for all exit stream fluid phases."};
inline constexpr StatusStep kStatusPhases = {
    40, "Determining exit flow properties for individual phases."};
inline constexpr StatusStep kStatusDesignConditions = {
    45, "Calculating design temperature and pressure."};
inline constexpr StatusStep kStatusInputCheck = {48, "Calculating vessel input parameters."};
inline constexpr StatusStep kStatusStreamsDone = {
    50, "Completed obtaining information from the simulator."};

// Process vessel design.
inline constexpr const char* kMsgCapacityFailed =
    "Vessel Capacity could not be calculated.\nPlease check design information.";
inline constexpr const char* kMsgDiaRounded = "Calc vessel dia rounded up by 1/2 ft";
inline constexpr const char* kMsgHtRounded = "Calc vessel ht rounded up by 1/2 ft";
inline constexpr const char* kMsgBootRounded = "Calc boot ht and dia rounded up by 1/2 ft.";
inline constexpr const char* kMsgInvalidRvc = "Invalid input for r_vc (should be <1.0)";
inline constexpr const char* kMsgNoLiquidFlow =
    "Both total_exit_light_liq_vol_flow and total_inlet_liq_vol_flow were found to be not > 0.  "
    "No liquid flow.";
inline constexpr const char* kFmtLengthFromRatio =
    " So Veslength calc using L/D*Dcalc: Veslength(%5.2f ft) = Dcalc(%5.2f ft)*L/D(%3.2f ft).";
inline constexpr const char* kMsgShortLengthNote =
    " VesHt calc using (LRT,RatioVapArea/crosssecArea(capacity=liq_vol/(1-Rvc), Dcalc) is <= "
    "DiaCalc; Possibly low liquid flow; Check process conditions and consider using Vertical "
    "vessel.";
inline constexpr const char* kMsgShortLengthWarning =
    " Veslength calc using LRT <= Dia; Possibly low liquid flow; Check process conditions and "
    "consider using Vertical vessel.";
inline constexpr const char* kMsgLengthFromHoldUp =
    " Veslength calc using LRT,RatioVapArea/crosssecArea(capacity=liq_vol/(1-Rvc), Dcalc";
inline constexpr const char* kMsgLiquidHeight =
    "Liq. ht calculated based on liq vol(res time) and ves dia calculated.";
inline constexpr const char* kFmtLowLiquidLevel =
    "Calculated liquid level (%6.2f ft) is less than the minimum specified in the design "
    "criteria (%6.2f ft).\nMinimum liquid level used.";
inline constexpr const char* kFmtLllToTangent =
    "Added the height between the LowLiqLevel(LowLiqLevel Tap) and the Tangent Line (this is to "
    "provide space for welding) = %5.2f ft";
inline constexpr const char* kFmtVaporHeight =
    "vapht(%5.2f ft) = ht_btw_InNozz_HLLTap(%5.2f ft) + ht_dis(%5.2f ft) + ht_hll(%5.2f ft) + "
    "ht_me(%5.2f ft)";
inline constexpr const char* kFmtTotalHeight = "Totvesht(%5.2f ft)=htliq(%5.2f ft)+ht_vap(%5.2f ft)";
inline constexpr const char* kMsgActualRatio = "Actual L/D ratio is ";
inline constexpr const char* kMsgUserRatio = "User defined L/D ratio from design criteria is ";
inline constexpr const char* kFmtFirstEstimate =
    "proc_vs_determine_diameter: 1st estim. using capacity and height = %5.2f ft";
inline constexpr const char* kMsgNoVaporVelocity =
    "Vapor velocity cannot be calculated. Diameter will be based on liquid flow.";
inline constexpr const char* kFmtDiameterChoice =
    "ves_dia(based on vapor flow) = %5.2f ft; ves_dia(based on L/D and Liq.flow) = %5.2f ft; Max "
    "chosen.";
inline constexpr const char* kFmtMinimumDiameter =
    "Calculated Vessel Diameter is %5.2f feet. User specified minimum value %5.2f feet is used.";
inline constexpr const char* kMsgNoLiquidDensity =
    "Exit liquid flow is not present. Exit light liquid density assumed to be 62.4 lb/cf.";
inline constexpr const char* kMsgDryDrum = "(Dry Drum condition).";
inline constexpr const char* kMsgSepFactorLow =
    "Separation factor(less than 0.006) is outside the range. Defaulted to 0.006. Kv value maybe "
    "incorrect.";
inline constexpr const char* kMsgSepFactorHigh =
    "Separation factor(greater than 6) is outside the range. Defaulted to 6. Kv value maybe "
    "incorrect.";
inline constexpr const char* kMsgBubbleDiameter =
    "Bubble diameter is outside the range. Terminal settling velocity calculated may be incorrect.";
inline constexpr const char* kMsgIntermediateRegion =
    "Reynolds number predicts flow is in intermediate region. Please check stream flows.";
inline constexpr const char* kMsgOutOfRange = "Diameter is outside range 0 to 1000 feet.";
inline constexpr const char* kMsgMaxIterations = "Maximum iteration exceeded.";
// A vertical vessel whose liquid needs a diameter beyond the search, with
// nothing larger from the vapour or the minimum to hold it.
inline constexpr const char* kFmtHoldUpBeyondSearch =
    "The liquid hold-up of %.6g CF needs a vessel diameter above the %g ft limit of the "
    "diameter search (L/D %g), and the diameter from the vapor or the minimum, %.2f ft, is "
    "smaller: the vessel is not sized.";
// A vertical vessel of a given capacity: its diameter at the ratio, and the
// capacity whose diameter at the ratio is beyond the search's largest.
inline constexpr const char* kFmtDiameterFromCapacity =
    "ves_dia(based on capacity %.6g CF at L/D %g) = %5.2f ft";
// A given capacity whose vapour needs a wider vessel (the capacity, its
// diameter at the ratio, the ratio, the vapour's diameter).
inline constexpr const char* kFmtVaporOutgrowsCapacity =
    "The capacity given (\"CpLiquidVolume\") of %.6g CF is a vessel of %.2f ft at L/D %g, and "
    "its vapor needs %.2f ft: the vessel takes the vapor's diameter, its height the larger of "
    "the capacity's and what its flows need.";
inline constexpr const char* kFmtCapacityBeyondLimit =
    "The capacity given (\"CpLiquidVolume\") of %.6g CF needs a vessel diameter of %.2f ft at "
    "L/D %g, above the %g ft limit of the diameter search: the vessel is not sized.";
inline constexpr const char* kMsgNoHeavyLiquid = "No Heavy Liquid Flow found.  Boot not sized";

inline constexpr StatusStep kStatusUserSpecs = {51, "Checking user specifications."};
inline constexpr StatusStep kStatusConfiguration = {53, "Checking vessel configuration."};
inline constexpr StatusStep kStatusMainSized = {66, "Completed sizing of main vessel."};
inline constexpr StatusStep kStatusBootCheck = {67, "Checking for bootleg."};
inline constexpr StatusStep kStatusRounding = {80, "Rounding up main vessel dimensions."};
inline constexpr StatusStep kStatusRoundDiameter = {85, "Rounding up diameter."};
inline constexpr StatusStep kStatusRoundHeight = {85, "Rounding up height."};
inline constexpr StatusStep kStatusCapacity = {87, "Determining vessel capacity."};
inline constexpr StatusStep kStatusRoundBoot = {85, "Rounding up boot dimensions."};
inline constexpr StatusStep kStatusSized = {90, "Completed vessel sizing..."};
inline constexpr StatusStep kStatusHorizontal = {53, "Beginning horizontal vessel design."};
inline constexpr StatusStep kStatusDiameter = {60, "Determining vessel diameter."};
inline constexpr StatusStep kStatusLength = {70, "Obtaining vessel length."};
inline constexpr StatusStep kStatusLengthCalc = {73, "Calculating vessel length."};
inline constexpr StatusStep kStatusHorizontalDone = {
    80, "Obtained vessel capacity, length and diameter for horizontal vessel."};
inline constexpr StatusStep kStatusVertical = {53, "Beginning vertical vessel design."};
inline constexpr StatusStep kStatusDisengagement = {
    55, "Obtaining disengagement height from design criteria file."};
inline constexpr StatusStep kStatusParameters = {
    60, "Obtained sizing parameters from design criteria file."};
inline constexpr StatusStep kStatusHeight = {70, "Obtaining vessel height."};
inline constexpr StatusStep kStatusVaporHeight = {73, "Obtaining vapor disengagement height."};
inline constexpr StatusStep kStatusOverallHeight = {74, "Calculating overall height of the vessel."};
inline constexpr StatusStep kStatusRatio = {75, "Estimating L/D."};
inline constexpr StatusStep kStatusVerticalDone = {
    80, "Obtained vessel capacity, length and diameter for vertical vessel."};
inline constexpr StatusStep kStatusGeometry = {62, "Estimating diameter based on geometry."};
inline constexpr StatusStep kStatusMaxVapor = {62, "Estimating maximum vapor flow in the vessel."};
inline constexpr StatusStep kStatusVaporDiameter = {
    64, "Calculating vessel diameter based on vapor flow."};
inline constexpr StatusStep kStatusMethod = {
    65, "Checking user specified method for estimating design vapor velocity."};
inline constexpr StatusStep kStatusEntrainment = {
    65, "Calculating vapor velocity based on liquid entrainment method."};
inline constexpr StatusStep kStatusSettling = {
    65, "Calculating vapor velocity based on liquid bubble disengagement."};
inline constexpr StatusStep kStatusSettlingFactor = {
    66, "Obtaining design factor multiplier for disengagement velocity from design criteria."};
inline constexpr StatusStep kStatusDesignVelocity = {66, "Estimating design vapor velocity."};
inline constexpr StatusStep kStatusVelocityDiameter = {
    67, "Calculating vessel diameter based on vapor velocity."};
inline constexpr StatusStep kStatusRatioDiameter = {68, "Calculating vessel diameter based on L/D."};
inline constexpr StatusStep kStatusMaxDiameter = {
    69, "Choosing the maximum value as vessel diameter."};
inline constexpr StatusStep kStatusDiameterDone = {70, "Obtained vessel diameter."};
inline constexpr StatusStep kStatusBootCriteria = {
    70, "Checking design criteria file for bootleg sizing parameters."};
inline constexpr StatusStep kStatusHeavyVolume = {72, "Checking for heavy liquid phase volume."};
inline constexpr StatusStep kStatusBootDiameter = {74, "Determining boot diameter."};
inline constexpr StatusStep kStatusBootHeight = {74, "Determining boot height."};
inline constexpr StatusStep kStatusBootDone = {75, "Obtained boot dimensions."};

// Results.
inline constexpr const char* kSlotTangentHeight = "CpTangentTangentHeight";
inline constexpr const char* kSlotOperatingTemperature = "CpOperatingTemperature";
inline constexpr const char* kSlotTemperature = "CpTemperature";
inline constexpr const char* kSlotVacuumPressure = "CpVacuumDesignGaugePressure";
inline constexpr StatusStep kStatusWriting = {92, "Writing results."};
inline constexpr StatusStep kStatusWritingCapacity = {92, "Writing capacity."};
inline constexpr StatusStep kStatusWritingDiameter = {92, "Writing diameter."};
inline constexpr StatusStep kStatusWritingLength = {92, "Writing vessel length."};
inline constexpr StatusStep kStatusWritingBoot = {92, "Writing drip leg dimensions."};
inline constexpr StatusStep kStatusWritingHeight = {92, "Writing vessel height."};
inline constexpr StatusStep kStatusResultsDone = {95, "Completed adding results."};

// Storage tanks, spheres and spheroids.
inline constexpr const char* kMsgNoCapacity =
    "Vessel capacity cannot be calculated. Please check stream flows.";
inline constexpr const char* kMsgNoDiameter =
    "Vessel diameter cannot be calculated. Please check stream flows.";
inline constexpr const char* kMsgNoHeight =
    "Vessel height cannot be calculated. Please check stream flows.";
inline constexpr const char* kSlotSolidVolume = "CpSolidVolume";
inline constexpr const char* kSlotVesselDiameter = "CpVesselDiameter";
inline constexpr StatusStep kStatusHoldingTime = {55, "Determining liquid holding time."};
inline constexpr StatusStep kStatusDetailedSizing = {60, "Beginning detailed sizing of the equipment."};
inline constexpr StatusStep kStatusVolume = {61, "Determining vessel volume."};
inline constexpr StatusStep kStatusSphereDiameter = {65, "Obtaining diameter of the equipment."};
inline constexpr StatusStep kStatusSphereRounding = {75, "Rounding up diameter."};
inline constexpr StatusStep kStatusVesselCapacity = {80, "Calculating vessel capacity."};
inline constexpr StatusStep kStatusRatioCheck = {52, "Determining height over diameter ratio."};
inline constexpr StatusStep kStatusDimensions = {
    65, "Obtaining height and diameter of the equipment."};
inline constexpr StatusStep kStatusObtainDiameter = {66, "Obtaining diameter."};
inline constexpr StatusStep kStatusSpheroidDiameter = {67, "Obtaining diameter."};
inline constexpr StatusStep kStatusObtainHeight = {67, "Obtaining height."};
inline constexpr StatusStep kStatusRoundDimensions = {75, "Rounding up height and diameter."};
inline constexpr StatusStep kStatusStorageHolding = {53, "Obtaining holding time."};
inline constexpr StatusStep kStatusFreeSpace = {55, "Determining vapor free space."};
inline constexpr StatusStep kStatusStorageRatio = {
    68, "Checking height over diameter ratio for vessel."};
inline constexpr StatusStep kStatusSphereWriting = {90, "Writing results."};
inline constexpr StatusStep kStatusSphereCapacity = {90, "Writing capacity."};
inline constexpr StatusStep kStatusSphereDiameterOut = {90, "Writing diameter."};
inline constexpr StatusStep kStatusSpheroidWriting = {88, "Writing results."};
inline constexpr StatusStep kStatusSpheroidCapacity = {89, "Writing capacity."};
inline constexpr StatusStep kStatusSpheroidDiameterOut = {90, "Writing diameter."};
inline constexpr StatusStep kStatusSpheroidHeightOut = {91, "Writing height."};
inline constexpr StatusStep kStatusSpheroidDone = {92, "Completed writing results."};
inline constexpr StatusStep kStatusStorageHeightOut = {92, "Writing height."};
inline constexpr StatusStep kStatusCapacityUnits = {92, "Writing capacity units."};
inline constexpr StatusStep kStatusWritingVolume = {92, "Writing volume."};

// Agitated vessels and cell banks.
inline constexpr const char* kSlotVolumePerCell = "CpVolumePerCell";
inline constexpr const char* kSlotNumberCells = "CpNumberCells";
inline constexpr const char* kSlotCellVolume = "CpCellVolume";
inline constexpr const char* kSlotNumberItems = "CpNumberItems";
inline constexpr StatusStep kStatusAgitatorInfo = {55, "Obtaining agitator information."};
inline constexpr StatusStep kStatusAgitatorObtained = {60, "Obtained agitator information."};
inline constexpr StatusStep kStatusAgitatedSizing = {61, "Beginning vessel sizing."};
inline constexpr StatusStep kStatusAgitatedSpecs = {61, "Checking user specifications."};
inline constexpr StatusStep kStatusAgitatedVolume = {67, "Estimating vessel volume."};
inline constexpr StatusStep kStatusAgitatedDiameter = {70, "Obtaining diameter."};
inline constexpr StatusStep kStatusAgitatedHeight = {71, "Obtaining height."};
inline constexpr StatusStep kStatusDisengagementSpace = {
    72, "Adding extra space for vapor disengagement."};
inline constexpr StatusStep kStatusAgitatedRounding = {74, "Rounding up height and diameter."};
inline constexpr StatusStep kStatusAgitatedDone = {75, "Determined vessel height and diameter."};
inline constexpr StatusStep kStatusAgitatedWriting = {91,
                                                      "Writing results to the file Please wait..."};

// Screen lists.
inline constexpr const char* kFmtInletEntry = "INLET STREAM %d";
inline constexpr const char* kFmtOutletEntry = "OUTLET STREAM %d";
inline constexpr const char* kNoStreamEntry = "NONE";

}  // namespace ves_text

// Constants of the vessel designs that several design families share.
namespace ves_design {
inline constexpr double kSixthPi = 0.5235987756;    // sphere volume over D³
inline constexpr double kSquareRoot = 0.5;
// The designs take cube roots as this power, not as 1/3, as the method has
// it: the height worked out from the volume then recovers what the diameter
// lacks. A sphere has no height to do so and takes the true cube root.
inline constexpr double kCubeRoot = 0.33;
inline constexpr double kMinutesPerHour = 60.0;
}  // namespace ves_design

// How a vessel writer states the operating and design conditions.
struct DesignConditionForm {
  // The operating temperature, and for "EVT" the design temperature in
  // "CpTemperature"; otherwise only the design temperature and pressure.
  bool with_operating_temperature;
  // Kept design conditions are still written (else the writer ends there).
  bool kept_conditions_written;
  // The closing progress step; null for none.
  const ves_text::StatusStep* closing;
};

// Flows, pressure and temperature of one stream as the stream step reads
// them. A pressure or temperature the stream does not give (or gives as a
// state no fluid can have) is none: another stream decides, and the
// defaults stand only when no stream gives one.
struct VesselStreamRead {
  double vap_mass = 0.0;  // LB/H
  double liq_mass = 0.0;  // LB/H
  double liq_vol = 0.0;   // CF/H
  double vap_vol = 0.0;   // CF/H
  std::optional<double> pressure;     // PSIA
  std::optional<double> temperature;  // DEG F
  // Set when the name is a stream of the project.
  bool read = false;
  // "TOTAL MASS FLOW" when the stream gives one (LB/H), and the densities
  // it gives (PCF; 0 when none): what an exit without phase flows is made
  // up from.
  std::optional<double> total_mass;
  double liq_density_given = 0.0;
  double vap_density_given = 0.0;
  // Whether the stream tells its liquid and its vapour flow (given, or its
  // total less the other phase): a phase whose density is given and whose
  // flow is not told is a flow the stream lacks, not a flow of 0.
  bool liq_flow_told = false;
  bool vap_flow_told = false;
};

// What the stream step gathers besides the flows: the highest pressure and
// temperature any stream gives (none where no stream gives one), whether
// any stream of the project was read, and the quoted names of the inlets
// and exits read, for the messages that name them.
struct VesselStreamStates {
  std::optional<double> max_press;  // PSIA
  std::optional<double> max_temp;   // DEG F
  bool stream_read = false;
  std::string inlet_names;
  std::string exit_names;
  // The inlets (quoted) that give a phase's density and do not tell its
  // flow: the balance cannot make up the exits from them.
  std::string inlets_lacking_liquid;
  std::string inlets_lacking_vapor;
};

// An exit that is none of the three classified outlets, with the port it
// keeps: a vapour exit a later one replaced (written before the vapour
// outlet, so that a later run, reading the ports in order, takes the same
// one last), a liquid beyond the two candidates, or an exit whose phase is
// not told (port "OUTLET").
struct VesselOtherOutlet {
  std::string name;
  const char* port;
  const char* prefix;
  bool before_outlets;
};

// The measure a vessel input is read as: a pressure (a state), a design
// input (only above 0), a fraction in (0, 1], a factor above 0, or a design
// value that may rightly be 0 or negative.
enum class VesselMeasure { kPressure, kDesignInput, kFraction, kFactor, kDesignValue };

// One project-item input: its slot, the record field it fills, the units
// the field holds (for a fraction or factor its own dimensionless units) and
// its measure.
struct VesselItemInput {
  const char* slot;
  double VESSEL_INFO::*field;
  const char* units;
  VesselMeasure measure;
};

// How an item's project inputs and design criteria are read.
enum class VesselInputKind { kAgitated, kStorage, kProcess };
// How an item is designed and written.
enum class VesselSizingKind { kAgitated, kSphere, kSpheroid, kStorageTank, kProcess };

VesselInputKind VesselInputKindOf(const char* category_code, const char* item_code);
VesselSizingKind VesselSizingKindOf(const char* category_code, const char* item_code);

// Room for one formatted message.
inline constexpr std::size_t kFormattedTextLen = 1024;

class CVesObj : public CSizeEquip {
 public:
  CVesObj(int interactive, const char* a0, const char* component_db, const char* a2,
          const char* size_db, const char* calling_context, void* owner_window,
          CkvProject* project, CkvSimCase* sim_case);
  explicit CVesObj(CSizeEquip& source);
  CVesObj(CVesObj& source);
  CVesObj& operator=(CVesObj& source);
  ~CVesObj() override;

  int Initialize();
  int SetInletStreams(void* list);
  int SetExitStreams(void* list);
  void GetInletStreams(void* list);
  void GetExitStreams(void* list);

  int GetConnectedStreams() override;
  int Size() override;
  int GetLastInfo() override;
  int SetValues(CStrList& names, CStrList& values) override;
  int ReturnValues(CStrList& names, CStrList& values) override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 protected:
  VesselInputKind InputKind() const;
  VesselSizingKind SizingKind() const;
  bool IsHorizontal() const;
  static void WriteStatus(const ves_text::StatusStep& step);
  // A message into `list`, shown in the "Sizing" box with `style` unless quiet.
  void Report(CStrList& list, const char* text, unsigned style);
  void ReportFormatted(CStrList& list, unsigned style, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
  static void AddFormatted(CStrList& list, const char* format, ...)
      __attribute__((format(printf, 2, 3)));

  // Inputs and design criteria.
  void vs_main_get_user_input_from_add_module_screen();
  // A "STORAGE" tank's capacity from `object`'s `slot` into `capacity` (CF):
  // a number carrying units is read in them, a plain number in the tank's
  // capacity units. False, leaving `capacity`, when the slot gives no
  // capacity above 0 (a negative one is named).
  bool ReadStorageCapacity(CkvValueObject* object, const char* slot, double& capacity);
  int vsinp_get_process_info();
  int vsinp_agvs();
  int vsinp_storage();
  int vsinp_proc_vs();
  void vsinp_get_horizontal(CkvValueObject* item);
  void vsinp_get_vertical(CkvValueObject* item);
  void GetDesCriteriaInfo();
  void vsinp_agvs_get_des();
  void vsinp_storage_get_des();
  void vsinp_proc_vs_get_des();
  double vsinp_proc_vs_determine_ht_dia_ratio(const char* criterion_name, double design_pressure);
  // `slot` of `object` read by the reader of its measure into `value` (in
  // `units`): true when it gives a value to use (one refused is named).
  bool ReadByMeasure(CkvValueObject* object, const char* slot, const char* units,
                     VesselMeasure measure, double* value);
  // The same for a design criterion of the item's model.
  bool CriterionByMeasure(const char* name, const char* units, VesselMeasure measure,
                          double* value);
  // The project item's inputs of `rows`: each one given fills its field.
  void ReadItemInputs(const VesselItemInput* rows, std::size_t count);
  // One criterion into a field that is 0 or less, else its default (a null
  // `name`: the default alone).
  void CriterionOrDefault(double& field, const char* name, const char* units, double fallback,
                          VesselMeasure measure);

  // Streams and design conditions.
  int vsstream();
  // The steps of the stream step, in order: the inlets' totals and states;
  // the exits read (their number); the defaults said where no stream gives
  // a state; the exits' flows made up from the balance; the outlets
  // classified; their flows taken; the design conditions.
  void ReadInletStreams(VesselStreamStates& states);
  int ReadExitStreams(VesselStreamRead* exits, std::string* names, VesselStreamStates& states);
  void SayStatesNotGiven(const VesselStreamStates& states);
  void SettleExitFlows(VesselStreamRead* exits, const std::string* names, int count,
                       const VesselStreamStates& states);
  void ClassifyOutlets(const VesselStreamRead* exits, const std::string* names, int count);
  void TakeOutletFlows(const VesselStreamRead* exits, const std::string* names, int count);
  void TakeDesignConditions(const VesselStreamStates& states);
  // A stream name of a stream list as the step uses it (empty: skipped),
  // a name too long to hold said.
  std::string StreamNameOf(const char* item);
  // True when the heavy liquid outlet gives a flow of its own and lies far
  // enough in density from the light liquid outlet to be separated.
  bool HeavyOutletSeparated() const;
  VesselStreamRead vsstream_get_stream_flow_properties(const char* name);
  // The volume flows of a stream's mass flows at its densities (the
  // defaults where it gives none).
  static void SetVolumeFlows(VesselStreamRead& read);
  // The exits that give no positive phase flow (indices into `exits`) made
  // up from the inlets' flows less the other exits'; kOnInlets, with
  // nothing changed, when that cannot be done and the inlets stand for the
  // exits; kNotSized, with `exits_refusal` set, when they cannot.
  enum class ExitFlows { kKnown, kOnInlets, kNotSized };
  ExitFlows ExitsByBalance(VesselStreamRead* exits, const std::string* names, int count,
                           const VesselStreamStates& states);
  void vsstream_assign_liquid_streams(double density1, const char* name1, double density2,
                                      const char* name2);
  // The operating pressure and temperature: the highest any stream gives,
  // the defaults (15 PSI, 77 DEG F) only where none gives one.
  void vsstream_get_operating_conditions(std::optional<double> max_temp,
                                         std::optional<double> max_press);
  void vsstream_get_design_temp_and_pressure();
  int vessel_input_is_ok();
  int vsstream_write_streams_and_port_function_ex();
  // True when `list` names a stream the stream step would read (not only
  // empty or NONE entries).
  static bool ListNamesAStream(void* list);

  // Process vessel design.
  int vs_design_korvan_sizing_expert();
  int proc_vs();
  int proc_vs_size_horizontal(double hd, double residence_time);
  int proc_vs_size_vertical(double hd, double residence_time);
  int proc_vs_size_boot(double residence_time);
  double proc_vs_determine_diameter(double capacity, double hd, double residence_time,
                                    double min_diameter, double r_vc, double multiplier,
                                    double user_kv, double vapor_height);
  // A vertical vessel's diameter from a given capacity alone: the cylinder of
  // ratio `hd` holding it; 0, with an error naming the capacity and the
  // limit, beyond the search's limit unless the minimum diameter holds it.
  double VerticalDiameterForCapacity(double capacity, double hd, double min_diameter);
  // The height a vertical vessel of `diameter` needs for its flows: the
  // liquid level of the hold-up (at least the minimum level), the room to
  // the tangent and the vapour space `vapor_height` (FEET); the steps are
  // said when `report` is set.
  double VerticalFlowHeight(double diameter, double residence_time, double vapor_height,
                            bool report);
  double proc_vs_determine_vap_vel_liquid_entrainment_method(double vap_mass, double vap_density,
                                                             double multiplier, double user_kv);
  double proc_vs_determine_vap_vel_particle_size_separation(double vap_density,
                                                            double liq_density);
  double proc_vs_calc_dia_from_liq_vol(double capacity, double liquid_volume, double hd,
                                       double vapor_height);
  // The cubic in D whose root is a vertical vessel's liquid diameter: the
  // cylinder of ratio `hd` holding `capacity` when that is above 0, else the
  // space below the vapour space holding `liquid_volume`. At or above 0 at
  // a diameter, a vessel of that diameter holds it.
  struct LiquidCubic {
    double a3, a2, a1, a0;
    double At(double diameter) const;
  };
  static LiquidCubic VerticalLiquidCubic(double capacity, double liquid_volume, double hd,
                                         double vapor_height);
  double proc_vs_cal_root_3rd_order_polynoimial_by_mnr(double x1, double x2, double a3, double a2,
                                                       double a1, double a0);
  static void func_3rd_order_polynomial(double a3, double a2, double a1, double a0, double x,
                                        double* value, double* derivative);
  // Kv of the liquid entrainment correlation for separation factor S
  // (above 0).
  static double SeparationFactorKv(double factor);
  static double proc_ves_determine_liq_vol(double residence_time, double volume_flow);
  static double determine_cylinder_capacity(double diameter, double height);
  static int proc_vs_check_hd_ratio(double ratio, double diameter, double height);
  double LiquidHoldUpFlow() const;
  void ReportRatio(double height);

  // Storage tanks, spheres and spheroids.
  int st_sp();
  int spheroid();
  int stor_vs();
  static double st_sp_calculate_sphere_volume(double diameter);
  static double spheroid_cal_vol(double diameter, double height);
  // The dimensions the designs work out from a capacity V (CF) before
  // rounding: a sphere's diameter (the true cube root of 6V/π), a spheroid's
  // diameter at a height-to-diameter ratio and its height from that
  // diameter, a vertical cylinder's likewise (FEET).
  static double SphereDiameterFor(double capacity);
  static double SpheroidDiameterFor(double capacity, double ratio);
  static double SpheroidHeightFor(double capacity, double diameter);
  static double CylinderDiameterFor(double capacity, double ratio);
  static double CylinderHeightFor(double capacity, double diameter);
  // True when every dimension of this item's shape is given: the diameter
  // of a sphere, diameter and height of a spheroid, storage tank or agitated
  // vessel. A process vessel has no such shell rule.
  bool ShellGiven(bool diameter_given, bool height_given) const;
  // The capacity of the shell of the record's dimensions (CF).
  double ShellCapacity() const;
  // True when the record's dimensions are those the design of this shape
  // gives `capacity` (CF) alone, rounded up: a capacity given beside the
  // dimensions designed from it, which a later run reads back.
  bool DesignedFrom(double capacity) const;
  // With every dimension of the shape given, the vessel is that shell: its
  // capacity replaces the record's. A capacity given (above 0) that differs
  // is set aside with a warning naming it and the shell's, in the units the
  // capacity is written in.
  void TakeShellCapacity();
  // The diameter and height as the document will hold them (AsStored): a
  // later run reads them back and works its capacity out of them, so run 1
  // does too.
  void TakeDimensionsAsStored();
  // The dimensions as stored, and the capacity the shell of this shape
  // holds with them: what a later run, reading both back, works out.
  void TakeShellAsStored();
  // The larger of the exit and inlet liquid volume flows (CF/H).
  double LargerLiquidFlow() const;
  // The liquid held for the holding days and hours (CF).
  double HoldingVolume() const;
  // True when the design of this item takes its capacity from the liquid
  // flows: no capacity given, and none to be had from given dimensions.
  bool CapacityFromFlows() const;
  // True when a design result `value` was worked out (a finite number above
  // 0); otherwise `failure` goes into `errors` and is shown, and a value that
  // is not finite is cleared to 0 (not given), so that no screen or writer
  // takes it.
  bool WorkedOut(double& value, const char* failure);
  void st_sp_write_results();
  void spheroid_write_results();
  void stor_vs_write_results();
  void WriteHoldingInputs();
  void WriteStorageCapacity();
  // The units a "STORAGE" tank's capacity is read and written in: the text
  // the item gives (component "CpVolumeUnits", else block "Capacity units"),
  // else gallons, in a metric project cubic metres. True when the item gives
  // them.
  bool CapacityUnits(char* units, std::size_t size);
  // `capacity` (CF) in the units of CapacityUnits into `volume`; false when
  // those units are not a volume unit. `units` of kNameLen.
  bool StorageCapacityOut(double capacity, char* units, std::size_t size, double& volume);
  // False, with the error, for a "STORAGE" tank whose capacity units are not
  // a volume unit: its capacity could be neither read nor written beside
  // them. True for every other item.
  bool StorageCapacityUnitsKnown();
  // A "STORAGE" tank whose capacity this run worked out (from the flows, or
  // as the cylinder of its given dimensions): a number in "CpLiquidVolume"
  // (not read for such a tank) that differs from the capacity about to be
  // written there is the user's, and is named in a warning; an earlier run's
  // result read back equals it.
  void WarnIfLiquidVolumeReplaced();

  // Agitated vessels and cell banks.
  int agvs_siz();
  void agvs_write_rep();
  void WriteCellBank(const char* volume_slot, const char* count_slot);

  // Results.
  void proc_vs_write_results();
  // The operating and design conditions and the vacuum rule, in the form of
  // the writer.
  void WriteDesignConditions(const DesignConditionForm& form);
  // The vacuum design pressure of a vessel that runs below the atmosphere,
  // or whose design pressure lies below it.
  void WriteVacuumDesign();
  void WriteUnitResult(const char* slot, double value, const char* english, const char* metric);
  // A dimension or capacity of the design: written only when the last design
  // of this object completed and the value is above 0. A failed design
  // leaves the item's own (a hold-up worked out before the failure is no
  // vessel, and a later run would read it back as the user's capacity).
  void WriteDesignResult(const char* slot, double value, const char* english, const char* metric);
  // True when the last design of this object completed.
  bool DesignCompleted() const { return design_completed; }
  void WritePlainResult(const char* slot, double value);

  unsigned char keep_design_conditions = 0;
  // Which design value the project item keeps ("CpAllowResize" "No"): a kept
  // value stands and the design rule works out the other. A kept pressure
  // may be a vacuum rating at or below 0 absolute.
  bool design_press_kept = false;
  bool design_temp_kept = false;
  VESSEL_INFO* record = nullptr;
  VESSEL_INFO vessel_record{};
  AGITATOR_INFO* agitator = nullptr;
  AGITATOR_INFO agitator_record{};
  void* inlet_streams = nullptr;
  void* exit_streams = nullptr;
  // Set by a stream step that reached the outlet classification: only then
  // do the exit ports reflect what this object found.
  bool outlets_classified = false;
  // Set by a stream step that worked out (or kept) the design conditions:
  // only then are they written.
  bool design_conditions_known = false;
  // Set when the last design of this object completed: only then does a
  // writer write dimensions, capacity or cells.
  bool design_completed = false;
  // Set by a stream step whose exits' flows are neither given nor made up
  // from the inlets: the vessel is sized on its inlet flows, its outlets
  // still its exit ports.
  bool exits_unknown = false;
  // Set by a stream step whose exits' flows cannot be told and whose inlets
  // cannot stand for them (the message why): the vessel is not sized.
  std::string exits_refusal;
  // The exits the stream step read that are none of the three outlets:
  // each keeps its port, so that a later run reads the exits this one read.
  std::vector<VesselOtherOutlet> other_outlets;
  // The stream-selection error last reported: GetLastInfo and Size both
  // check the stream lists, and the same refusal is said once.
  std::string reported_stream_error;

 private:
  void PresetVesselPart();
  void CopyVesselPart(const CVesObj& source);
};
