// CHxPlateFinObj: the plate-fin exchanger class (category group
// EQ_CAT_PLATE_FIN), sized from its dimensions or by the plate-fin program,
// with the texts, slot names and status steps it shows and stores.
#pragma once

#include <cstdio>

#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "rigorous/rgdx_text.h"

// Texts of the plate-fin exchanger -------------------------------------------------
namespace platefin_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

// A percent paired with the status text shown at it, so the WriteStatus overload taking a
// StatusStep can take both at once.
struct StatusStep {
  int percent;
  const char* text;
};
inline constexpr int kStatusModeSizing = 3;

// Item kinds.
inline constexpr const char* kItemCodePlateFin = "PLATE FIN";

// Slots of the component record and the project item, by kind.
inline constexpr const char* kSlotCoreLength = "CpCoreLength";
// Slot names under which the core dimensions and the stream count are kept in the component record
// and the project item.
inline constexpr const char* kSlotCoreWidth = "CpCoreWidth";
inline constexpr const char* kSlotCoreHeight = "CpCoreHeight";
inline constexpr const char* kSlotNumberOfStreams = "CpNumberOfStreams";
// Slot names for the exchanger's size; the run keeps length, width and depth in inches and the
// volume in cubic feet.
inline constexpr const char* kSlotExchangerLength = "CpExchangerLength";
inline constexpr const char* kSlotExchangerWidth = "CpExchangerWidth";
inline constexpr const char* kSlotExchangerDepth = "CpExchangerDepth";
inline constexpr const char* kSlotExchangerVolume = "CpExchangerVolume";
// Slot of the launch flag, which holds kFlagUnset, kFlagNo or kFlagYes; only "YES", in any case,
// makes a run start the program itself rather than through the launcher.
inline constexpr const char* kSlotLaunchFlag = "HX_PLATEFIN_LaunchPLFX";
inline constexpr const char* kSlotRemarks2 = "CpRemarks2";
inline constexpr const char* kSlotItemClassification = "CpItemClassification";
inline constexpr const char* kSlotItemType = "CpItemType";
inline constexpr const char* kSlotNumberItems = "CpNumberItems";
// A printf format taking the volume in cubic feet with three decimals, e.g. 12.5 gives
// "Exch.Vol.(from BRZN) = 12.500 CUFT".
inline constexpr const char* kRemarksFormat = "Exch.Vol.(from BRZN) = %5.3f CUFT";
inline constexpr const char* kItemClassification = "HE";
inline constexpr const char* kItemType = "PLATE FIN";

// Slots of the simulator block.
inline constexpr const char* kBlockCoreLength = "CORE LENGTH";
// Slot names read from the simulator block for the core size and the number of exchangers.
inline constexpr const char* kBlockCoreWidth = "CORE WIDTH";
inline constexpr const char* kBlockCoreDepth = "CORE DEPTH";
inline constexpr const char* kBlockExchangersPerUnit = "NUMBER OF EXCHANGERS PER UNIT";

// The launch flag and its criterion.
inline constexpr const char* kCriteriaKey = "Heat Exchangers";
// A single blank, the launch flag's value before anyone has chosen, and the value the launch_flag
// member starts with.
inline constexpr const char* kFlagUnset = " ";
inline constexpr const char* kFlagNo = "NO";
inline constexpr const char* kFlagYes = "YES";

// Streams.
inline constexpr StatusStep kStatusCheckingInlets = {35, "Checking inlets.."};
// Both stream checks report at the same 35 percent.
inline constexpr StatusStep kStatusCheckingExits = {35, "Checking exits..."};
inline constexpr const char* kPortInlet = "INLET";
inline constexpr const char* kPortOutlet = "OUTLET";
inline constexpr const char* kPrefixInletConnector = "_in_";
inline constexpr const char* kPrefixExitConnector = "_ex_";
// Block slots naming the hot and cold streams that enter and leave the exchanger.
inline constexpr const char* kSlotHotInlet = "HOT INLET STREAM";
inline constexpr const char* kSlotHotExit = "HOT EXIT STREAM";
inline constexpr const char* kSlotColdInlet = "COLD INLET STREAM";
inline constexpr const char* kSlotColdExit = "COLD EXIT STREAM";
inline constexpr const char* kSlotInlet = "Inlet stream";
inline constexpr const char* kSlotExit = "Exit stream";
// Shown when a side's outlet count differs from its inlet count, so no pair can be formed by
// index.
inline constexpr const char* kMsgUnequalStreams =
    "Number of Inlet (Hot/Cold) Streams is not equal to Number of Outlet Streams.\n  Please "
    "check Process Block information.";

// Write-back.
inline constexpr int kStatusWritingPercent = 89;
// The write-back steps all report at 89 percent.
inline constexpr StatusStep kStatusWritingStart[] = {
    {89, "Writing design results."},
    {89, "Writing sizing results to the file."},
};
inline constexpr const char* kStatusWritingLength = "Writing Exchanger Length.";
inline constexpr const char* kStatusWritingVolume = "Writing Exchanger Volume.";
inline constexpr const char* kStatusWritingLaunchMode = "Writing Plfx Launch Mode";
inline constexpr const char* kStatusWritingCItem = "Writing C item results.";
// Write-back ends at 90 percent and the sizing module closes at 95.
inline constexpr StatusStep kStatusWritingDone[] = {
    {90, "Completed writing results to the file."},
    {95, "Closing platefin expert sizing module."},
};

// The program run.
inline constexpr const char* kProgram = rgdx_text::kProgramPlateFin;
// Result database created by hxrgdx_begin_run at set-up; kMsgNoResultDatabase is shown when that
// fails.
inline constexpr const char* kResultDatabase = "RGDXPLFXRES";
inline constexpr const char* kCardDatabaseName = rgdx_text::kCardDatabaseName;
inline constexpr const char* kSourceDirKey = rgdx_text::kSourceDirKey;
// The deck gets .PLI; .PLV and .PLE are the output and errors files given as links; .PLF names the
// result file that is read back.
inline constexpr const char* kDeckExtension = ".PLI";
inline constexpr const char* kOutputExtension = ".PLV";
inline constexpr const char* kErrorFileExtension = ".PLE";
inline constexpr const char* kResultExtension = ".PLF";
inline constexpr const char* kMsgNoSourceDir = rgdx_text::kMsgNoSourceDir;
inline constexpr const char* kMsgNoResultDatabase =
    "Cannot Create PLFX result database. Please check if you have enough space. Restart "
    "program.";
// Shown when the card-address database does not exist under the install folder.
inline constexpr const char* kMsgNoCardDatabase =
    "Address information required to create input specs form for PLFX is not available. "
    "Please call KORVAN technical support.";
// Shown, unless quiet, after the set-up of a run, whatever that set-up returned.
inline constexpr const char* kMsgWillRun =
    "Now, the program will create input information for PLFX and run the application. Please "
    "wait for finish message.";
inline constexpr const char* kStatusAddingProgram = rgdx_text::kStatusAddingProgram;
// Section in which PLFXSize looks up the address of the program-start card.
inline constexpr const char* kSectionTrial = "Trial";
inline constexpr const char* kFieldProgramStart = rgdx_text::kFieldProgramStart;

// General Info section.
inline constexpr const char* kProgramLiteral = "BRZN  FIX B3DESIG";
inline constexpr const char* kFieldProgramDefault = rgdx_text::kFieldProgramDefault;
inline constexpr const char* kProgramDefaultLiteral = rgdx_text::kProgramDefaultLiteral;
inline constexpr const char* kFieldItemNumber = rgdx_text::kFieldItemNumber;
inline constexpr const char* kFieldJobTitle = rgdx_text::kFieldJobTitle;
inline constexpr const char* kFieldJobDescription = rgdx_text::kFieldJobDescription;
inline constexpr const char* kValueItemNumber = rgdx_text::kValueItemNumber;
inline constexpr const char* kStatusOutputOptions = rgdx_text::kStatusOutputOptions;
inline constexpr const char* kStatusItemNumber = rgdx_text::kStatusItemNumber;
inline constexpr const char* kStatusJobTitle = rgdx_text::kStatusJobTitle;
inline constexpr const char* kStatusJobDescription = rgdx_text::kStatusJobDescription;
inline constexpr const char* kStatusGeneralDone = rgdx_text::kStatusGeneralDone;

// Process section, one pair.
inline constexpr const char* kSectionHotSide = rgdx_text::kSectionHotSide;
inline constexpr const char* kFieldGeneralInfo = rgdx_text::kFieldGeneralInfo;
inline constexpr const char* kFieldUnits = rgdx_text::kFieldUnits;
inline constexpr const char* kFieldStreamName = rgdx_text::kFieldStreamName;
inline constexpr const char* kFieldStreamIdentifier = rgdx_text::kFieldStreamIdentifier;
inline constexpr const char* kFieldTotalMassFlow = rgdx_text::kFieldTotalMassFlow;
inline constexpr const char* kFieldInletVaporFraction = rgdx_text::kFieldInletVaporFraction;
inline constexpr const char* kFieldOutletVaporFraction = rgdx_text::kFieldOutletVaporFraction;
inline constexpr const char* kFieldComposition = rgdx_text::kFieldComposition;
inline constexpr const char* kFieldInletTemperature = rgdx_text::kFieldInletTemperature;
inline constexpr const char* kFieldOutletTemperature = rgdx_text::kFieldOutletTemperature;
inline constexpr const char* kFieldInletPressure = rgdx_text::kFieldInletPressure;
inline constexpr const char* kFieldPressureDrop = rgdx_text::kFieldPressureDrop;
inline constexpr const char* kFieldFoulingResistance = rgdx_text::kFieldFoulingResistance;
inline constexpr const char* kValueProcessCard = rgdx_text::kValueProcessCard;
inline constexpr const char* kValueEnglishUnits = rgdx_text::kValueEnglishUnits;
inline constexpr const char* kValueComposition = rgdx_text::kValueComposition;
// Followed by the pair number and a full stop, e.g. "Writing process lines of stream pair 2.".
inline constexpr const char* kStatusPairStart = "Writing process lines of stream pair ";
inline constexpr const char* kStatusPairDone = "Written process lines of stream pair ";
inline constexpr const char* kStatusUnits = rgdx_text::kProcStatusUnits;
inline constexpr const char* kStatusStreamName = rgdx_text::kProcStatusStreamName;
inline constexpr const char* kStatusStreamIdentifier = rgdx_text::kStatusStreamIdentifier;
inline constexpr const char* kStatusMassFlow = rgdx_text::kProcStatusMassFlow;
inline constexpr const char* kStatusInletVf = rgdx_text::kStatusInletVf;
inline constexpr const char* kStatusOutletVf = rgdx_text::kStatusOutletVf;
inline constexpr const char* kStatusComposition = rgdx_text::kStatusComposition;
inline constexpr const char* kStatusInletTemperature = rgdx_text::kStatusInletTemperature;
inline constexpr const char* kStatusOutletTemperature = rgdx_text::kStatusOutletTemperature;
inline constexpr const char* kStatusInletPressure = rgdx_text::kStatusInletPressure;
inline constexpr const char* kStatusPressureDrop = rgdx_text::kStatusPressureDrop;
inline constexpr const char* kStatusFouling = rgdx_text::kStatusFouling;

// Results.
inline constexpr const char* kLinkErrors =
    "Please check RGDX PLFX Errors and Warnings: <A HREF = \"%s\\%s\">%s</A>\n";
// Each link format takes three texts: two joined by a backslash as the link target, then the shown
// text.
inline constexpr const char* kLinkInput = "RGDX PLFX Input File: <A HREF = \"%s\\%s\">%s</A>\n";
inline constexpr const char* kLinkOutput = "RGDX PLFX Output File: <A HREF = \"%s\\%s\">%s</A>\n";
inline constexpr const char* kLinkFolder = rgdx_text::kLinkFolder;
// The %d receives the error count the result reader reports.
inline constexpr const char* kMsgResultErrors =
    "%d errors were found in the RGDX-PLFX (BRZN) output. \nUnable to load RGDX results.";
inline constexpr const char* kMsgNoResultFile =
    "No RGDX-PLFX (BRZN) result file (%s) was found. \nUnable to load RGDX results.";
inline constexpr const char* kMsgResultUnreadable =
    "The RGDX-PLFX (BRZN) result file (%s) could not be read. \nUnable to load RGDX results.";
// A result that leaves some of the dimensions to what the exchanger had.
inline constexpr const char* kWarnResultsMissing =
    "The RGDX-PLFX (BRZN) output gives no %s: the exchanger keeps its earlier values.";
// Names filled into kWarnResultsMissing for each value the result file lacks.
inline constexpr const char* kResultLength = "exchanger length";
inline constexpr const char* kResultWidth = "exchanger width";
inline constexpr const char* kResultDepth = "exchanger depth";
inline constexpr const char* kResultVolume = "exchanger volume";
// A readable result that gives neither a volume nor the three dimensions.
inline constexpr const char* kMsgNoVolume =
    "The RGDX-PLFX (BRZN) output gives no exchanger volume. \nUnable to load RGDX results.";

}  // namespace platefin_text

// The plate-fin exchanger: a core item, or one with a known volume or three positive dimensions,
// needs no run; otherwise the plate-fin program is prepared, run on a deck written pair by pair,
// and its dimensions read back whole or not at all.
class CHxPlateFinObj : public CSizeEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  explicit CHxPlateFinObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                          const char* a2 = "", const char* size_db = "",
                          const char* calling_context = "", void* owner_window = nullptr,
                          CkvProject* project = nullptr, CkvSimCase* sim_case = nullptr);
  // Selection: a simulator block alone (the two last texts are not used).
  CHxPlateFinObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name,
                 const char* a3, const char* a4);
  // Conversion: a start-up of its own with the other's arguments.
  explicit CHxPlateFinObj(CSizeEquip& other);
  CHxPlateFinObj(CHxPlateFinObj& other);
  CHxPlateFinObj& operator=(CHxPlateFinObj& other);
  ~CHxPlateFinObj() override;

  // Public operations -------------------------------------------------------------
  // Numbers back to 0 and the launch flag to " "; the stream lists stay.
  int Initialize();
  // 1 when each side has as many outlets as inlets, else 0 with an error.
  int CheckStreamInfo();
  // Prepares a program run: `card_db_path` and `deck_name` of kFileLen.
  int PLFXInitialize(char* card_db_path, char* deck_name);
  int PLFXSize();
  // Writes one inlet/outlet pair's process cards; pair_number becomes the stream identifier on the
  // deck.
  int hxrgdx_info_proc_for_one_rgdxstream(FILE* deck, char* card_db_path, const char* inlet,
                                          const char* outlet, int pair_number);

  // Virtual operations, in the host's slot order ----------------------------------
  int GetConnectedStreams() override;
  // Sizing proper runs only after GetLastInfo succeeds and no connector names a missing stream.
  int Size() override;
  int GetLastInfo() override;
  int SetValues(CStrList& names, CStrList& values) override;
  int ReturnValues(CStrList& names, CStrList& values) override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  // Writes the deck's general section: program-start and default cards, then item number, job
  // title and description.
  int hxrgdx_info_general_ok(FILE* deck, char* card_db, char* section) override;
  int SaveParameters() override;

 protected:
  int hxrgdx_get_results() override;
  // These two deck writers make one pass over the pairs, stopping at the first pair that fails.
  int hxrgdx_info_proc_ok(FILE* deck, char* card_db) override;
  int hxrgdx_info_stre_ok(FILE* deck, char* card_db) override;

 private:
  // Input layers.
  int hxpfinp_get_kvpcomp_info();
  int hxpfinp_get_block_info();
  int hxpfinp_get_process_block_info();
  int GetDesCriteriaInfo();
  int hxpfinp_get_design_criteria_info();
  void hxpfinp_read_dimensions(CkvValueObject* object);
  int hx_inp_get_streams_from_con();
  // Connected streams the block names as cold move from the hot lists.
  void SortConnectedColdStreams();
  int hx_inp_get_streams_from_proc_info();
  // Program run and results.
  int hxplatefin_do_sizing();
  // Reads the four dimensions from the result file and changes the members only when a positive
  // volume comes out.
  int hxrgdx_load_results(const char* result_file);
  // Adds the run's file links, but only when the program left its errors file.
  int hxrgdx_ErrWarnFileExists();
  // One pass over the stream pairs, hot then cold, numbered from 1.
  template <class PairWriter>
  int ForEachPair(PairWriter write);
  // Write-back.
  int hxpf_write_results();
  int hxpf_write_results_forCitem();

  // When true, sizing returns 1 at once and leaves every dimension untouched.
  bool IsCoreItem() const;
  void SetLaunchFlag(const char* text, std::size_t read_size = 0);
  void CopyPlateFinPart(const CHxPlateFinObj& other);
  void WriteStatus(const platefin_text::StatusStep& step);
  void WriteStatus(int percent, const char* text);

 protected:
  // State, in the host's member order ----------------------------------------------
  int no_of_exchangers = 0;
  // Width, depth and length are in inches; the volume is in cubic feet, as the run reads and
  // derives them.
  double exch_width = 0.0;
  double exch_depth = 0.0;
  double exch_length = 0.0;
  double exch_volume = 0.0;
  // Room for "YES", "NO" or " " plus the terminator.
  char launch_flag[5] = " ";
  // Entry i of an inlet list pairs with entry i of the matching outlet list; CheckStreamInfo
  // checks the counts agree before any pass over them.
  CStrList hot_inlets;
  CStrList hot_outlets;
  CStrList cold_inlets;
  CStrList cold_outlets;
};
