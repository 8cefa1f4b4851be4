// The simulator's own column sections (a section reading and the two section
// groups of one kind of internals) and the texts of the section, mapping and
// shortcut-model steps of CTwObj.
#pragma once

#include <cstddef>

// One simulator section, all 0 until read: diameter (FEET); spacing, the tray
// spacing (INCHES) of a trayed section or the packing height (FEET) of a
// packed one; number of stages; start and end stage.
struct TW_SECTION_READING {
  double diameter;
  double spacing;
  double stages;
  double start;
  double end;
};

// The readings of one kind of internals merged into two groups, in the order
// every section step uses.
struct TW_SECTION_GROUPS {
  double diameter1;
  double diameter2;
  double spacing1;
  double spacing2;
  double stages1;
  double stages2;
  double start1;
  double end1;
  double start2;
  double end2;
};

// A section list slot of the report and the kind of its sections.
struct TW_SECTION_LIST_KIND {
  const char* slot;
  const char* kind;
};

namespace tw_text {

// Simulator sections ---------------------------------------------------------------
// A section list (and a ChemCAD value list) is read into a buffer of this
// many characters; a list that fills it is refused, never cut.
inline constexpr std::size_t kSectionListLen = 6000;
inline constexpr const char* kKindTraySizing = "Tray Sizing";
inline constexpr const char* kKindTrayRating = "Tray Rating";
inline constexpr const char* kKindPackSizing = "Pack Sizing";
inline constexpr const char* kKindPackRating = "Pack Rating";
inline constexpr const char* kKindTray = "Tray";
inline constexpr const char* kKindPack = "Pack";
inline constexpr const char* kFormatPackHeightKey = "%s_%f_%f";
inline constexpr const char* kSlotTraySizingSections = "TRAY SIZING SECTIONS";
inline constexpr const char* kSlotTrayRatingSections = "TRAY RATING SECTIONS";
inline constexpr const char* kSlotPackSizingSections = "packing sizing sections";
inline constexpr const char* kSlotPackRatingSections = "PACKING RATING SECTIONS";
inline constexpr const char* kSlotZemorSections = "SIZING SECTIONS";
inline constexpr const char* kSlotSimsciPackedSections = "PACKED SECTION";
inline constexpr const char* kSlotInternalType = "Internal type";
inline constexpr const char* kSlotSectionPackingType = "Packing type";
inline constexpr const char* kSlotStartStage = "start stage";
inline constexpr const char* kSlotEndStage = "end stage";
inline constexpr const char* kSlotTowerDiameter = "TOWER DIAMETER";
inline constexpr const char* kSlotTowerHeight = "TOWER HEIGHT";
inline constexpr const char* kSlotPackedSectionStages = "PACKED SECTION STAGES";
inline constexpr const char* kSlotSectionStageNumbers = "SECTION STAGE NUMBERS";
inline constexpr const char* kSlotChemcadStage = "STAGE";
inline constexpr const char* kSlotChemcadDiameterUnit = "TOWER DIAMETER UNIT";
inline constexpr const char* kSlotSimsciTrayTypeTable = "TRAY TYPE (SIM)";
inline constexpr const char* kFormatVireoNote =
    "%s (%.2f %s) obtained from Vireo Plus Simulator Info (%s).";
// The SimSci section tables by quantity: the sizing and the rating pass's
// slot names, each read with kTarvestTablePrefix for a TARVEST report.
inline constexpr int kSimsciRatingPass = 1;
inline constexpr int kSimsciSizingPass = 2;
inline constexpr const char* kTarvestTablePrefix = "TARVEST ";
inline constexpr const char* kTableStartSizing = "TRAY START NUMBER";
inline constexpr const char* kTableStartRating = "RATING TRAY START NUMBER";
inline constexpr const char* kTableStopSizing = "TRAY STOP NUMBER";
inline constexpr const char* kTableStopRating = "RATING TRAY STOP NUMBER";
inline constexpr const char* kTableSpacingSizing = "SIMULATOR TRAY SPACING";
inline constexpr const char* kTableSpacingRating = "RATING TRAY SPACING";
inline constexpr const char* kTableDiameterSizing = "DESIGN DIAMETER";
inline constexpr const char* kTableDiameterRating = "RATING TRAY DIAMETER";
inline constexpr const char* kQuantityDiameter = "Diameter";
inline constexpr const char* kQuantityTraySpacing = "Tray spacing";
inline constexpr const char* kUnitShownFeet = "Feet";
inline constexpr const char* kUnitShownInches = "INCHES";
inline constexpr const char* kFormatUnitsWarning =
    "%s units not obtained from the report.\nFollowing unit will be assumed. - %s";
inline constexpr const char* kFormatSectionWithoutDiameter =
    "Simulator section \"%s\" gives no tower diameter: the double-diameter tower is not sized.";
inline constexpr const char* kFormatSectionReversed =
    "Simulator section \"%s\" starts at stage %g, after its end stage %g: the double-diameter "
    "tower is not sized.";
inline constexpr const char* kFormatSectionOutOfRange =
    "Simulator section \"%s\" runs from stage %.15g to stage %.15g, not within stages 1 to %d: "
    "the double-diameter tower is not sized.";
// A simulator section whose stages cannot be placed on a single-diameter
// column (one diameter, or one of a multi-section tower's sections).
inline constexpr const char* kFormatMsgSectionStagesSkipped =
    "Simulator section %s is not used: its stages %.15g to %.15g are not a range within "
    "stages 1 to %d.";
// Two sections that share stages: each stage counted once, in the section
// read first.
inline constexpr const char* kFormatMsgSectionsOverlap =
    "Sections %s (stages %.15g to %.15g) and %s (stages %.15g to %.15g) share stages %.15g to "
    "%.15g: they are counted once, in %s; %s takes stages %.15g to %.15g.";
// A multi-section tower's section that shares stages with one read before
// it is not used (the sections read first win).
inline constexpr const char* kFormatMsgSectionDropped =
    "Section %s (stages %.15g to %.15g) shares stages %.15g to %.15g with section %s (stages "
    "%.15g to %.15g), which is read first: %s is not used.";
inline constexpr const char* kFormatMsgSectionWithin =
    "Section %s (stages %.15g to %.15g) lies within section %s (stages %.15g to %.15g): its "
    "stages are counted once, in %s, and %s is not used.";
// Stages that no section of a double-diameter column holds.
inline constexpr const char* kFormatMsgSectionsGap =
    "Stages %.15g to %.15g lie between sections %s (stages %.15g to %.15g) and %s (stages "
    "%.15g to %.15g) and belong to neither: they are not designed.";
// Stages above the first section or below the last (the condenser's stage 1
// and the reboiler's last stage aside).
inline constexpr const char* kFormatMsgStagesAboveSections =
    "Stages %.15g to %.15g lie above section %s (stages %.15g to %.15g), the first, and belong "
    "to no section: they are not designed.";
inline constexpr const char* kFormatMsgStagesBelowSections =
    "Stages %.15g to %.15g lie below section %s (stages %.15g to %.15g), the last, and belong "
    "to no section: they are not designed.";
inline constexpr const char* kFormatSectionUnitsUnusable =
    "%s given in units \"%s\", which do not convert into %s: the value is not used.";
inline constexpr const char* kMsgNoDesignResults =
    "Tower design results may not be present in the report.\n"
    "Detailed sizing will be performed by the the sizing program.";
inline constexpr const char* kMsgMemoryVireoTrays =
    "Insufficient memory for application TWSZSTP -103";
inline constexpr const char* kMsgMemoryZemor = "Insufficient memory for application TWSZSTP -104";
inline constexpr const char* kMsgMemoryChemcad = "Insufficient memory for application TWSZSTP -105";
inline constexpr const char* kMsgMemoryChemcadList =
    "Insufficient memory for application TWSZSTP -106";
inline constexpr const char* kMsgMemorySimsciPacking =
    "Insufficient memory for application TWSZSTP -107";
inline constexpr const char* kMsgMemorySimsciSection =
    "Insufficient memory for application TWSZSTP -108";
inline constexpr const char* kMsgMemoryVireoPacking =
    "Insufficient memory for application TWSZSTP -109";

// Section groups and case rules -------------------------------------------------------
inline constexpr const char* kMsgSectionsUnused =
    "Sizing sections present in the report will not be used.\n"
    "The values in the sections may not be correct.";
inline constexpr const char* kMsgTraySectionsPackedChosen =
    "Trayed sizing sections present in the report will not be used.\nPacked tower chosen.";
inline constexpr const char* kMsgTraySectionsBadDiameter =
    "Trayed sizing sections present in the report will not be used.\n"
    "Diameter or tray spacing value may not be correct in the simulator report.";
inline constexpr const char* kMsgPackSectionsTrayedChosen =
    "Packed sizing sections present in the report will not be used.\nTrayed tower chosen.";
inline constexpr const char* kMsgPackSectionsBadDiameter =
    "Packed sizing sections present in the report will not be used.\n"
    "Diameter may not be correct in the simulator report.";
inline constexpr const char* kMsgPackingUnusedTrayedChosen =
    "Packing information in the report will not be used.\nTrayed tower chosen.";
inline constexpr const char* kMsgTraysUnusedPackedChosen =
    "Tray information in the report will not be used.\nPacked tower chosen.";
inline constexpr const char* kMsgMixedDoublePacked =
    "Sizing sections present in the report will not be used.\n"
    "Double diameter packed tower cannot have mixed sections.";
// A double-diameter column takes its top and its bottom section from two
// simulator sections: with one left, the other would be written as 0 ft
// without trays or packing.
inline constexpr const char* kFormatMsgOneSectionLeft =
    "Of the simulator's sections only %s (stages %.15g to %.15g) is left for the "
    "double-diameter tower's top and bottom sections: the tower is designed as without "
    "simulator sections, over all its %.15g stages.";
inline constexpr const char* kMsgMixedUnreconciled =
    "Sizing sections present in the report will not be used.\n"
    "The application is unable to reconcile information from mixed sizing report in the "
    "simulator.";

// Mapping of internal types ------------------------------------------------------------
inline constexpr const char* kMapDatabase = "map";
inline constexpr const char* kMapTrayType = "Mapping TOWER Tray Type";
inline constexpr const char* kMapPackingType = "Mapping TOWER Packing Type";
inline constexpr const char* kFormatUnmappedType =
    "The internal type( %s ) obtained from simulation report, does not have any Korvan "
    "types\n(No default mapping currently available)";

// Shortcut column models -----------------------------------------------------------------
// Set-up cases by block model: "VUMPA" and "TEBRO", and the SimSci "SHORTCUT".
inline constexpr int kShortcutCaseVumpaTebro = 1;
inline constexpr int kShortcutCaseShortcut = 5;
inline constexpr StatusStep kStatusShortcutRrUser = {
    34, "Checking user specified value of R/R minimum."};
inline constexpr StatusStep kStatusShortcutRrTable = {34,
                                                      "Checking R/R minimum table in the report."};
inline constexpr StatusStep kStatusShortcutStartStop = {
    34, "Obtaining column start and stop stage numbers."};
inline constexpr StatusStep kStatusShortcutCondenser = {34, "Checking whether condenser exists."};
inline constexpr StatusStep kStatusShortcutReboiler = {34, "Checking whether reboiler exists."};
inline constexpr StatusStep kStatusShortcutFinalStages = {
    34, "Obtaining final number of theoretical stages."};
inline constexpr StatusStep kStatusShortcutInlets = {
    36, "Checking inlet streams for liquid properties."};
inline constexpr StatusStep kStatusShortcutExits = {
    40, "Checking exit streams for vapor properties and distillate flow."};
inline constexpr StatusStep kStatusShortcutVaporFlow = {41, "Estimating stage vapor flow."};
inline constexpr StatusStep kStatusShortcutFlows = {42, "Checking stage flows."};
inline constexpr StatusStep kStatusShortcutTemperatures = {43, "Checking stage temperatures."};
inline constexpr StatusStep kStatusShortcutPressures = {44, "Checking stage pressures."};
inline constexpr StatusStep kStatusShortcutMolWeights = {45, "Checking stage molecular weights."};
inline constexpr StatusStep kStatusShortcutDensities = {46, "Checking liquid and vapor densities."};
inline constexpr StatusStep kStatusShortcutUnits = {
    46, "Assigning internal units for flow, temperature and pressure."};
inline constexpr StatusStep kStatusShortcutDefaults = {47, kStatusDefaults.text};
inline constexpr StatusStep kStatusShortcutDone = {
    50, "Completed processing information required for sizing shortcut towers."};
inline constexpr const char* kMsgNoOperatingStages =
    "Information related to operating stages not present.";
inline constexpr const char* kMsgNoInletStreams = "Inlet stream information is not present.";
inline constexpr const char* kMsgNoStageLiquidFlow = "Stage liquid flow cannot be estimated.";
inline constexpr const char* kMsgNoStageVaporFlow = "Stage vapor flow cannot be estimated.";
inline constexpr const char* kMsgNoStageTemperatures = "Stage temperatures cannot be estimated.";
// A shortcut column's exit that gives no temperature, and none that does.
inline constexpr const char* kFormatMsgExitWithoutTemperature =
    "Exit stream \"%s\" gives no usable \"TEMPERATURE\": the column's stage temperatures (and "
    "with them its vapour density, diameter and design temperature) cannot be bounded, and the "
    "column is not sized.";
// A shortcut column's exit, other than the distillate, that gives no
// pressure.
inline constexpr const char* kFormatMsgExitWithoutPressure =
    "Exit stream \"%s\" gives no usable \"PRESSURE\": the column's stage pressures (and with "
    "them its design pressure) cannot be bounded, and the column is not sized.";
// What a shortcut column's failure lacked, named by block or stream and slot.
// The "no stream" causes name the block and the streams read (quoted, joined).
inline constexpr const char* kFormatCauseNoLiquid =
    "No stream of block \"%s\"'s \"Inlet stream\" or \"Exit stream\" (%s) gives a positive "
    "\"LIQUID MASS FLOW\".";
inline constexpr const char* kFormatCauseNoReflux =
    "Object \"%s\" gives no positive \"%s\": the vapour flow is (reflux ratio + 1) times the "
    "distillate's flow.";
inline constexpr const char* kFormatCauseNoDistillateFlow =
    "The distillate \"%s\" (the coldest exit) gives no positive \"TOTAL MASS FLOW\": the "
    "vapour flow is (reflux ratio + 1) times it.";
inline constexpr const char* kFormatCauseNoStreamPressure =
    "No stream of block \"%s\"'s \"Inlet stream\" or \"Exit stream\" (%s) gives a usable "
    "\"PRESSURE\".";
inline constexpr const char* kFormatCauseNoMolWeight =
    "Object \"%s\": neither the distillate (the coldest exit) nor a feed or exit that carries the "
    "most liquid (of %s) gives a positive \"MOLECULAR WEIGHT\".";
inline constexpr const char* kMsgNoExitTemperature =
    "No exit stream gives a usable \"TEMPERATURE\": the distillate (the coldest exit) cannot be "
    "chosen.";
inline constexpr const char* kMsgNoStagePressures = "Stage pressures cannot be estimated.";
// A "SHORTCUT" column's stage count comes from its "TRAY R/R-MIN" table: the
// block, the slot and the slot it does not read.
inline constexpr const char* kFormatCauseNoRrMinTable =
    "Object \"%s\" gives no \"%s\" table: a \"SHORTCUT\" column takes its stage count from it "
    "(stage counts against the ratio of reflux to minimum reflux), not from \"%s\".";
// Its table without the row sought: the block, the slot, the table, the
// ratio and the criterion that gave it.
inline constexpr const char* kFormatCauseNoRrMinRow =
    "Object \"%s\": the \"%s\" table \"%s\" has no row at a ratio of reflux to minimum "
    "reflux of %g (\"%s\"): a \"SHORTCUT\" column takes its stage count from it.";
inline constexpr const char* kMsgNoMolWeights = "Molecular weights cannot be estimated.";
inline constexpr const char* kSlotRrMinTable = "TRAY R/R-MIN";
inline constexpr const char* kSlotCondenserDutyTable = "TRAY CONDENSER DUTY";
inline constexpr const char* kSlotReboilerDutyTable = "TRAY REBOILER DUTY";
inline constexpr const char* kSlotRefluxRatio = "REFLUX RATIO";
inline constexpr const char* kSlotMinimumRefluxRatio = "MINIMUM REFLUX RATIO";

}  // namespace tw_text
