// Texts of the rigorous exchanger program link: status steps, notices and
// messages of the deck machinery, the program run and the stream cards.
#pragma once

namespace rgdx_text {

// Deck driver ------------------------------------------------------------------
inline constexpr const char* kStatusAddingGeneral = "Adding general information.";
// These deck-driver messages take no arguments and are shown as they stand.
inline constexpr const char* kMsgCannotCreateDeck =
    "Could not create RGDX.SXA file. Please check file handles.";
inline constexpr const char* kMsgGeneralFailed = "Could not write General Info to RGDX.SXA file.";
inline constexpr const char* kMsgGeometryFailed =
    "Could not write geometry information to RGDX.SXA file.";
inline constexpr const char* kMsgProcessFailed = "Could not write PROC information to RGDX.SXA file.";
inline constexpr const char* kMsgStreamFailed = "Could not write STRE information to RGDX.SXA file.";
inline constexpr const char* kMsgExecutionFailed =
    "Could not write Execution Block info to RGDX.SXA file.";
// Section names are matched against the card-address database when a card is written, so their
// text must stay as the database spells it.
inline constexpr const char* kSectionGeneral = "General Info";
inline constexpr const char* kSectionGeometry = "Geometry";
inline constexpr const char* kSectionExecution = "Execution Block";
// A field whose columns the card-address database does not give usably.
inline constexpr const char* kNoteCardAddressMissing =
    "The card-address database has no usable address for field \"%s\" of section \"%s\".";

// Execution block ------------------------------------------------------------------
inline constexpr const char* kStatusCreatingExecution = "Creating execution block specs.";
inline constexpr const char* kStatusCreatedExecution = "Created execution block specs successfully.";
// Field names of the execution block, looked up the same way as section names.
inline constexpr const char* kFieldExecCard = "EXEC card";
inline constexpr const char* kFieldFinishCard = "FINISH card";

// Job title and description --------------------------------------------------------
inline constexpr const char* kJobDescription = "KORVAN heat exchanger program";

// Availability test ---------------------------------------------------------------------
inline constexpr const char* kProgramShellAndTube = "SHTX";
inline constexpr const char* kProgramPlateFin = "PLFX";
inline constexpr const char* kPlateFinVersion23 = "23.0";
inline constexpr const char* kPlateFinVersion24 = "24.0";
// Follows kPlateFinVersion24, so changing that constant changes the default as well.
inline constexpr const char* kDefaultPlateFinVersion = kPlateFinVersion24;
inline constexpr const char* kMsgNotAvailable =
    "Failed to create instance of RGDX Application. Please check to see if you have the "
    "product installed and a valid license.";
inline constexpr const char* kCaptionError = "Error";

// The run --------------------------------------------------------------------------------
// The installation's card-address database, beside the program.
inline constexpr const char* kCardDatabaseName = "rgdxadd";
inline constexpr const char* kSourceDirKey = "SourceDir";
inline constexpr const char* kClipboardDirKey = "ClipboardDir";
inline constexpr const char* kMsgNoSourceDir =
    "Could not find application source directory. Please restart the program.";
// Said beside it: the setting a user gives.
inline constexpr const char* kMsgNoSourceDirSetting =
    "No \"SourceDir\" setting is given (the installation folder of the RGDX programs, in the "
    "document's \"registry\"): the RGDX program cannot be run.";
inline constexpr const char* kStatusCreatingInput = "Creating input specs for RGDX";
inline constexpr const char* kStatusCreatingInputFile = "Creating RGDX.**I specs file for RGDX.";
inline constexpr const char* kStatusCompletedInput = "Completed creating input specs for RGDX";
inline constexpr const char* kLauncherExecutable = "RGDXCOMApp.exe";
inline constexpr const char* kProgramExtension = ".exe";
inline constexpr const char* kMsgNoProgramFolder =
    "Unable to locate RGDX Application. \n Please check to see if the product is properly "
    "installed.";
inline constexpr const char* kStatusLaunching = "Launching RGDX application.";
inline constexpr const char* kStatusLaunched = "Completed RGDX calculations...";
inline constexpr const char* kMsgFinished =
    "Completed RGDX program run.\nPlease view the error file if created.\nYou can also load the "
    "input file in RGDX to further investigate.\n(check Item Report for details)";
// Refusals of a run whose files could not be named safely.
inline constexpr const char* kMsgNoRunFolder =
    "The RGDX program was not run: the project folder is not known.";
// One %s, the path that was too long.
inline constexpr const char* kMsgPathTooLong =
    "The RGDX program was not run: the path \"%s\" is too long.";
// One %s, the item whose file name was too long.
inline constexpr const char* kMsgFileNameTooLong =
    "The RGDX program was not run: the file name for item \"%s\" is too long.";
inline constexpr const char* kMsgRunFolderNotWritable =
    "The RGDX program was not run: the project folder \"%s\" cannot be written.";
// Two %s: the file that could not be removed, then a reason shown in parentheses.
inline constexpr const char* kMsgCannotRemove =
    "The RGDX program was not run: the earlier run's file \"%s\" could not be removed (%s).";
// A database of the result database's name that holds anything is the
// project's, never the link's to delete.
inline constexpr const char* kMsgResultDatabaseInUse =
    "The RGDX program was not run: the database \"%s\" holds objects that are not the "
    "program's results.";
// One run at a time over a project folder: they share the run's file names.
// The record of the last program run of a folder (the lock is the
// folder's own).
inline constexpr const char* kRunLockFile = "RGDX.LCK";
inline constexpr const char* kMsgRunFolderOutside =
    "The RGDX program was not run: the project folder \"%s\" lies outside the document's own "
    "folder once its links are followed.";
// Any program's lock on the folder holds a run off, not only another run's.
inline constexpr const char* kMsgRunBusy =
    "The RGDX program was not run: the project folder \"%s\" is locked by another program "
    "(another RGDX run under way there, or any program holding a lock on the folder).";
// A %s for the record file and a %ld for the process id, so the id passed must be a long.
inline constexpr const char* kMsgEarlierRunLives =
    "The RGDX program was not run: a process of an earlier RGDX run recorded in \"%s\" of this "
    "folder still runs (pid %ld).";
// Same arguments as kMsgEarlierRunLives, a %s and a %ld, but this one stops the reading of the
// results rather than the run.
inline constexpr const char* kMsgEarlierRunLivesAtResults =
    "The RGDX results were not read: a process of an earlier RGDX run recorded in \"%s\" of "
    "this folder still runs (pid %ld).";
// The record's name stands where a run is recorded; found before any file
// of an earlier run goes.
inline constexpr const char* kMsgRunRecordNotAFile =
    "The RGDX program was not run: the run record \"%s/%s\" is neither a file nor a link "
    "and cannot be replaced.";
// Two %s as in kMsgRunRecordNotAFile; this text is a warning, and the run goes on without checking
// the earlier processes.
inline constexpr const char* kWarnRunRecordUnreadable =
    "The earlier RGDX run's record \"%s/%s\" could not be read: the processes of that run "
    "were not checked.";
// Two %s: the folder, then a reason shown in parentheses.
inline constexpr const char* kMsgRunLockFailed =
    "The RGDX program was not run: the project folder \"%s\" could not be locked (%s).";
inline constexpr const char* kMsgRunFolderChanged =
    "The RGDX run was stopped: the project folder \"%s\" is no longer the folder the run "
    "began in.";
// Takes the program's exit status as an int.
inline constexpr const char* kMsgExitStatus = "The RGDX program ended with status %d.";

// A project's own card layout could put any card into a deck.
inline constexpr const char* kWarnDocumentLayoutIgnored =
    "The project's own card-address database \"%s\" is not used: the RGDX deck takes the "
    "installation's card layout.";

// File names ----------------------------------------------------------------------------
inline constexpr const char* kFilePrefix = "RGDX_";

// Plate-fin stream cards --------------------------------------------------------------
inline constexpr const char* kSectionMainProperty = "Hot Side Main Property";
inline constexpr const char* kSectionPhysicalProperty = "Hot Stream Physical Property";
// Joined as prefix, section and suffix, for example "Creating Hot Side Main Property specs."
inline constexpr const char* kStatusCreatingPrefix = "Creating ";
inline constexpr const char* kStatusSpecsSuffix = " specs.";
// Used with the physical section, giving "Creating Hot Stream Physical Property information
// specs."
inline constexpr const char* kStatusInformationSpecsSuffix = " information specs.";
inline constexpr const char* kStatusCreatedPrefix = "Created ";
// Joined after the main card succeeds, giving "Created Hot Side Main Property specs successfully."
inline constexpr const char* kStatusCreatedSuffix = " specs successfully.";
// The texts from here to kStatusMolecularWeight are the status lines of the main card's rows.
inline constexpr const char* kStatusUnits = "Assigning input units.";
inline constexpr const char* kStatusStreamName = "Assigning stream name.";
inline constexpr const char* kStatusStreamNumber = "Assigning stream number.";
inline constexpr const char* kStatusPhase = "Assigning stream phase.";
inline constexpr const char* kStatusReferencePressure = "Assigning Reference Pressure.";
inline constexpr const char* kStatusMolecularWeight = "Assigning fluid molecular weight.";
// Each obtaining and obtained pair surrounds one physical-property group in the order liquid,
// two-phase, vapour.
inline constexpr const char* kStatusObtainingLiquid = "Obtaining liquid phase properties.";
inline constexpr const char* kStatusObtainedLiquid = "Obtained liquid phase properties.";
inline constexpr const char* kStatusObtainingTwoPhase = "Obtaining two phase properties.";
inline constexpr const char* kStatusObtainedTwoPhase = "Obtained two phase properties.";
inline constexpr const char* kStatusObtainingVapor = "Obtaining vapor phase properties.";
inline constexpr const char* kStatusObtainedVapor = "Obtained vapor phase properties.";
// Put between the inlet and outlet names, so "A" and "B" give the stream name "A to B".
inline constexpr const char* kStreamNameJoin = " to ";
// A stream without a vapour density of its own: a liquid's would stand
// 170 times too dense for a gas.
inline constexpr const char* kWarnVaporDensityIdealGas =
    "Stream \"%s\" gives no VAPOR MASS DENSITY: the RGDX deck takes the ideal-gas density "
    "P*MW/(10.7316*T) = %.2E PCF from its PRESSURE, TEMPERATURE and MOLECULAR WEIGHT.";
// One %s, the stream; added once per stream whenever the stream is read but gives no pressure.
inline constexpr const char* kWarnStreamNoPressure =
    "Stream \"%s\" gives no \"PRESSURE\": the RGDX deck leaves the pressures worked out from it "
    "blank.";
// One %s, the stream; this is added to the errors, not the warnings, and the stream card is not
// written.
inline constexpr const char* kErrStreamNoMassFlow =
    "Stream \"%s\" gives no \"TOTAL MASS FLOW\" and no phase flow: the RGDX deck cannot carry its "
    "mass flow.";
// One %s, the stream; used when the worked-out density is 0.
inline constexpr const char* kWarnVaporDensityBlank =
    "Stream \"%s\" gives no VAPOR MASS DENSITY, nor the PRESSURE, TEMPERATURE and MOLECULAR "
    "WEIGHT to work it out: its vapour density is left blank in the RGDX deck.";

// Main property card fields and literal values.
inline constexpr const char* kFieldGeneralInfo = "general info";
inline constexpr const char* kFieldUnits = "units";
inline constexpr const char* kFieldStreamName = "Stream name";
inline constexpr const char* kFieldStreamNumber = "Stream number";
inline constexpr const char* kFieldComponents = "Number of components";
inline constexpr const char* kFieldPhase = "Phase indicator";
inline constexpr const char* kFieldDataSource = "Data Source";
inline constexpr const char* kFieldOutputControl = "Output control code";
inline constexpr const char* kFieldReferencePressure = "Reference Pressure";
inline constexpr const char* kFieldMolecularWeight = "Molecular weight";
// Written as character fields on the main card, exactly as spelled here.
inline constexpr const char* kValueStreamCard = "STRE";
inline constexpr const char* kValueEnglishUnits = "B";
inline constexpr const char* kValueNoComponents = "0";
inline constexpr const char* kValueDataSource = "1";
inline constexpr const char* kValueOutputControl = "1100";

// Shared by both decks: the general section and the process lines ------------------
inline constexpr const char* kSectionHotSide = "Hot Side";
inline constexpr const char* kStatusAddingProgram = "Adding program name, format and mode.";
inline constexpr const char* kFieldProgramStart = "Program start";
inline constexpr const char* kFieldProgramDefault = "Program default";
inline constexpr const char* kProgramDefaultLiteral = "OPTS";
inline constexpr const char* kFieldItemNumber = "Item number";
inline constexpr const char* kFieldJobTitle = "Job title";
inline constexpr const char* kFieldJobDescription = "Job description";
inline constexpr const char* kValueItemNumber = "1";
inline constexpr const char* kStatusOutputOptions = "Writing output options.";
inline constexpr const char* kStatusItemNumber = "Writing default item number.";
inline constexpr const char* kStatusJobTitle = "Writing job title.";
inline constexpr const char* kStatusJobDescription = "Writing default job description.";
inline constexpr const char* kStatusGeneralDone = "Created general info specs successfully.";
inline constexpr const char* kFieldStreamIdentifier = "Stream identifier";
inline constexpr const char* kFieldTotalMassFlow = "Total mass flow";
inline constexpr const char* kFieldInletVaporFraction = "Inlet mass vapor fraction";
inline constexpr const char* kFieldOutletVaporFraction = "Outlet mass vapor fraction";
inline constexpr const char* kFieldComposition = "Composition";
inline constexpr const char* kFieldInletTemperature = "Inlet temperature";
inline constexpr const char* kFieldOutletTemperature = "Outlet temperature";
inline constexpr const char* kFieldInletPressure = "Inlet pressure";
inline constexpr const char* kFieldPressureDrop = "Pressure drop";
inline constexpr const char* kFieldFoulingResistance = "Fouling resistance";
inline constexpr const char* kValueProcessCard = "PROC";
inline constexpr const char* kValueComposition = "1";
inline constexpr const char* kProcStatusUnits = "Writing input units.";
inline constexpr const char* kProcStatusStreamName = "Writing stream name.";
inline constexpr const char* kStatusStreamIdentifier = "Writing stream identifier.";
inline constexpr const char* kProcStatusMassFlow = "Writing stream mass flow rate.";
inline constexpr const char* kStatusInletVf = "Writing inlet mass vapor fraction.";
inline constexpr const char* kStatusOutletVf = "Writing outlet vapor fraction.";
inline constexpr const char* kStatusComposition = "Writing composition.";
inline constexpr const char* kStatusInletTemperature = "Writing inlet temperature.";
inline constexpr const char* kStatusOutletTemperature = "Writing outlet temperature.";
inline constexpr const char* kStatusInletPressure = "Writing inlet pressure.";
inline constexpr const char* kStatusPressureDrop = "Estimating pressure drop.";
inline constexpr const char* kStatusFouling = "Writing fouling resistance.";
// The same folder is passed twice: first as the link target, then as the text shown.
inline constexpr const char* kLinkFolder =
    "All related RGDX files are stored in the folder:<A HREF = \"%s\">%s</A>\n";

}  // namespace rgdx_text
