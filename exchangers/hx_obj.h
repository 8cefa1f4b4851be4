// CHxObj: the heat-exchanger equipment class (category group
// EQ_CAT_HEAT_EXCHANGER), with the texts and slot names it shows and stores.
#pragma once

#include <initializer_list>
#include <optional>

#include <string>
#include <vector>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "exchangers/hx_info.h"
#include "framework/host_names.h"
#include "framework/size_equip.h"

// Texts of the exchanger: messages, status lines and slot names ---------------
namespace hx_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

// One progress line of the host's status bar, in the sizing mode.
struct StatusStep {
  int percent;
  const char* text;
};
inline constexpr int kStatusModeSizing = 3;

// Item codes that choose a model's readers and defaults.
inline constexpr const char* kItemAirCooler = "AIR COOLER";
inline constexpr const char* kItemFinTube = "FIN TUBE";
inline constexpr const char* kItemPlateFrame = "PLAT FRAM";
inline constexpr const char* kItemTemaExch = "TEMA EXCH";
inline constexpr const char* kItemUTube = "U TUBE";
inline constexpr const char* kItemFloatHead = "FLOAT HEAD";
inline constexpr const char* kModelFendol = "FENDOL";
inline constexpr const char* kSlotDuty = "DUTY";

// Stored inputs.
inline constexpr const char* kMsgTemaLettersMissing =
    "One or more tematype specification missing.  Zezore Dedire would ignore specified input "
    "unless all three tema types are specified.";
inline constexpr const char* kMsgOddTubePassesHead =
    "Warning: Number of tube passes is entered as an odd number for this ";
inline constexpr const char* kMsgOddTubePassesTail = " heat exchanger equipment.";
inline constexpr const char* kTubeLayoutTriangular = "TRIANGULAR";
inline constexpr const char* kNo = "No";
inline constexpr const char* kYes = "Yes";

// Design criteria.
inline constexpr const char* kCritOverdesign = "Heat Exchanger Area Minimum Overdesign Factor";
inline constexpr const char* kScreenOverdesignFactor = "OVERDESIGN FACTOR";
inline constexpr const char* kCritAirIn = "Air Cooler Inlet Temperature";
inline constexpr const char* kCritAirOut = "Air Cooler Exit Temperature";
// The air of an item without a model of its own is that of the general
// air-cooler key.
inline constexpr const char* kAirCoolerCriteriaKey = "DHE AIR COOLER";
inline constexpr const char* kCritTwoThirdsRule = "Apply 2/3 rule for design pressure";
inline constexpr const char* kCritTubeOd = "TUBE OUTSIDE DIAMETER";
inline constexpr const char* kCritTubeLength = "Tube length";
inline constexpr const char* kCritTubePitchSymbol = "TUBE PITCH SYMBOL";

// Ports, sides and stream markers.
inline constexpr const char* kPortShellInlet = "SHELL INLET";
inline constexpr const char* kPortShellOutlet = "SHELL OUTLET";
inline constexpr const char* kPortTubeInlet = "TUBE INLET";
inline constexpr const char* kPortTubeOutlet = "TUBE OUTLET";
inline constexpr const char* kSideShell = "Shell";
inline constexpr const char* kSideTube = "Tube";
inline constexpr const char* kMarkerNone = "NONE";
inline constexpr const char* kMarkerUtilitySuffix = "-KVP UTILITY";
inline constexpr const char* kMarkerUtility = "KVP UTILITY";
inline constexpr const char* kMarkerSimulatorUtility = "Utility from simulator";
inline constexpr const char* kSlotUtilityId = "UTILITY ID";
inline constexpr const char* kProcessCondensation = "condensation";
inline constexpr const char* kProcessSensible = "sensible";
inline constexpr const char* kProcessVaporization = "vaporization";
inline constexpr const char* kPhaseGas = "Gas";
inline constexpr const char* kEndInlet = "Inlet";
inline constexpr const char* kEndExit = "Exit";

// Stream checks.
inline constexpr StatusStep kStatusCheckingSide = {
    39, "Checking whether process information is sufficient for sizing. "};
inline constexpr const char* kMsgBothTemperaturesZero =
    "Inlet and exit temperature are both zero for one or both fluids. Please check your stream "
    "information.";
inline constexpr const char* kMsgBothPressuresZero =
    "Inlet and exit pressures of either fluid are both zero. Please check your input.";
inline constexpr const char* kMsgAllZero =
    "Both pressures and temperature values for streams are zero. Please check your input.";
inline constexpr const char* kMsgInletPressureLow =
    "Inlet pressure is less than exit pressure for one or both fluids.";
inline constexpr const char* kMsgHotPairBad = "Hot streams are not properly defined. Please check.";
inline constexpr const char* kMsgColdPairBad =
    "Cold streams are not properly defined. Please check.";
inline constexpr const char* kMsgNoSide = "Either hot or cold side should be defined. Please check.";
inline constexpr const char* kMsgSameUtility =
    "Same utility should be defined for inlet and outlet. Please check input.";
inline constexpr const char* kMsgNameTooLong =
    "Stream name is longer than 127 characters and cannot be used: %s...";

// Stream selection from the block's stream slots.
inline constexpr StatusStep kStatusAssigningStreams = {30,
                                                       "Assigning streams to hot and cold sides."};
inline constexpr int kStatusStreamPercent = 39;
inline constexpr const char* kMsgUnknownModelType = "Unable to identify heat exchanger model type";
// A stream whose "TEMPERATURE" is absent or not used: the stream.
inline constexpr const char* kErrStreamTemperatureMissing =
    "Stream \"%s\" gives no usable \"TEMPERATURE\": the exchanger's duty, LMTD and F cannot be "
    "worked out without it. The item is not sized.";
inline constexpr const char* kMsgStreamTemperatureMissingGiven =
    "Stream \"%s\" gives no usable \"TEMPERATURE\": the item is sized from the duty, LMTD and "
    "F (or UA) given, and no F or LMTD is worked out from the stream temperatures.";
inline constexpr const char* kStatusInletName = "Obtaining inlet stream name.";
inline constexpr const char* kStatusExitName = "Obtaining exit stream name.";
inline constexpr const char* kSlotInletStream = "Inlet stream";
inline constexpr const char* kSlotExitStream = "Exit stream";
inline constexpr const char* kMsgNoInletStream =
    "Inlet stream is not specified. Please check process information loaded.";
inline constexpr const char* kMsgNoExitStream =
    "Exit stream is not specified. Please check process information loaded.";
// Argument: the chosen stream's display name.
inline constexpr const char* kMsgMultipleInlets =
    "WARNING HX SIZING: Multiple Inlet Streams Found \nThe Interactive Sizer has selected %s as "
    "the inlet stream based on the criteria \nthat this is the stream with the maximum total "
    "mass flow rate \nPlease verify inlet stream selection.";
inline constexpr const char* kMsgMultipleExits =
    "WARNING HX SIZING: Multiple Exit Streams Found \nThe Interactive Sizer has selected %s as "
    "the exit stream based on the criteria \nthat this is the stream with the maximum total "
    "mass flow rate \nPlease verify exit stream selection.";
inline constexpr const char* kStatusHotColdInlets = "Obtaining hot and cold inlet streams.";
inline constexpr const char* kStatusHotColdExits = "Obtaining hot and cold exit streams.";
inline constexpr const char* kMsgHotColdInletsBad =
    "Hot and cold inlet streams are not properly specified.";
inline constexpr const char* kMsgHotColdExitsBad =
    "Hot and cold exit streams are not properly specified.";

// One stream slot of a block: its progress line and its error.
struct StreamSlot {
  const char* status;
  const char* slot;
  const char* error;
};
// The block's hot inlet slot, also the air-cooler engine's name for it.
inline constexpr const char* kSlotHotInletStream = "HOT INLET STREAM";
// The block's stream slots that the screen lists name as well.
inline constexpr const char* kSlotColdInletStream = "COLD INLET STREAM";
inline constexpr const char* kSlotShellInletStream = "SHELL INLET STREAM";
inline constexpr const char* kSlotTubeInletStream = "TUBE INLET STREAM";
inline constexpr StreamSlot kHotUtilSlots[] = {
    {"Obtaining hot inlet stream.", kSlotHotInletStream, "Hot inlet stream is not specified."},
    {"Obtaining hot exit stream.", "HOT EXIT STREAM", "Hot exit stream is not specified."},
};
inline constexpr StreamSlot kColdUtilSlots[] = {
    {"Obtaining cold inlet stream name.", kSlotColdInletStream,
     "Cold inlet stream is not specified."},
    {"Obtaining cold exit stream.", "COLD EXIT STREAM", "Cold exit stream is not specified."},
};
inline constexpr StreamSlot kShellTubeSlots[] = {
    {"Obtaining shell inlet stream.", kSlotShellInletStream,
     "Shell inlet stream is not specified."},
    {"Obtaining shell exit stream.", "SHELL EXIT STREAM", "Shell exit stream is not specified."},
    {"Obtaining tube inlet stream.", kSlotTubeInletStream, "Tube inlet stream is not specified."},
    {"Obtaining tube exit stream.", "TUBE EXIT STREAM", "Tube exit stream is not specified."},
};

// Texts the exchanger's steps share (sides, streams, design) -------------------------
// Units of the exchanger's own results, and their metric pairs.
inline constexpr const char* kUnitsCalPerHour = "CAL/H";
inline constexpr const char* kUnitsFilmMetric = "KCAL/H/M2/DEG C";
inline constexpr const char* kUnitsFouling = "H SF DEG F/BTU";
inline constexpr const char* kUnitsFoulingMetric = "H M2 DEG C/KCAL";
inline constexpr const char* kUnitsUa = "BTU/H/DEG F";
inline constexpr const char* kUnitsUaMetric = "CAL/H/DEG C";
inline constexpr const char* kPhaseLiquid = "Liquid";
inline constexpr const char* kFluidAir = "Air";
inline constexpr const char* kCategoryReboiler = "DRB";
inline constexpr const char* kItemThermosiphon = "THERMOSIPH";
inline constexpr const char* kExitNameFormat = "%s Exit";
inline constexpr const char* kComponentLightHcLiquid = "Light Hydrocarbon Liquid";
inline constexpr const char* kSlotInletTemperature = "Inlet temperature";
inline constexpr const char* kMsgNoUtility =
    "No appropriate utility available. Please check the utility specification file.";
inline constexpr const char* kStatusSelectingUtility = "Selecting utility fluid. Please wait...";

// Component record slots that several of the exchanger's tables (inputs,
// screen lists, writers) name.
inline constexpr const char* kSlotFrontEndTEMAType = "CpFrontEndTEMAType";
inline constexpr const char* kSlotHeatTransferArea = "CpHeatTransferArea";
inline constexpr const char* kSlotNumberFins = "CpNumberFins";
inline constexpr const char* kSlotNumberItems = "CpNumberItems";
inline constexpr const char* kSlotNumberPlates = "CpNumberPlates";
inline constexpr const char* kSlotNumberShellPasses = "CpNumberShellPasses";
inline constexpr const char* kSlotNumberShells = "CpNumberShells";
inline constexpr const char* kSlotNumberTubePasses = "CpNumberTubePasses";
inline constexpr const char* kSlotNumberTubesPerShell = "CpNumberTubesPerShell";
inline constexpr const char* kSlotPlateMaterial = "CpPlateMaterial";
inline constexpr const char* kSlotRearEndTEMAType = "CpRearEndTEMAType";
inline constexpr const char* kSlotShellDiameter = "CpShellDiameter";
inline constexpr const char* kSlotShellTEMAType = "CpShellTEMAType";
inline constexpr const char* kSlotTEMAType = "CpTEMAType";
inline constexpr const char* kSlotTubeLengthExtended = "CpTubeLengthExtended";
inline constexpr const char* kSlotTubeOutsideDiameter = "CpTubeOutsideDiameter";
inline constexpr const char* kSlotTubePitchSymbol = "CpTubePitchSymbol";

// Slots of the block and the component record, and names of the screen
// lists, that several of the exchanger's tables name.
inline constexpr const char* kSlotUa = "UA";
inline constexpr const char* kSlotOverallU = "Overall U";
inline constexpr const char* kSlotShellHtc = "SHELL SIDE HEAT TRANSFER COEFFICIENT";
inline constexpr const char* kSlotTubeHtc = "TUBE SIDE HEAT TRANSFER COEFFICIENT";
inline constexpr const char* kSlotShellFouling = "SHELL SIDE FOULING RESISTANCE";
inline constexpr const char* kSlotTubeFouling = "TUBE SIDE FOULING RESISTANCE";
inline constexpr const char* kSlotHotSide = "SIDE FOR HOT STREAM";
inline constexpr const char* kSlotRawArea = "RAW SURFACE AREA";
inline constexpr const char* kSlotAreaWithOverdesign = "Required surface area (with overdesign)";
inline constexpr const char* kSlotLmtdUncorrected = "LMTD (Uncorrected)";
inline constexpr const char* kBlockExtendedTubeLength = "extended tube length (sim)";
inline constexpr const char* kBlockTubeRows = "No. of tube rows";
inline constexpr const char* kBlockTubeOd = "tube outside diam. (sim)";
inline constexpr const char* kBlockTubePitch = "tube pitch (sim)";
inline constexpr const char* kBlockNumberPlates = "NUMBER OF PLATES";
inline constexpr const char* kBlockPlateMaterial = "PLATE MATERIAL";
inline constexpr const char* kBlockTubesPerShellShort = "No. of tubes/shell";

}  // namespace hx_text

class CHxObj : public CSizeEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  explicit CHxObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                  const char* a2 = "", const char* size_db = "", const char* calling_context = "",
                  void* owner_window = nullptr, CkvProject* project = nullptr,
                  CkvSimCase* sim_case = nullptr);
  // Selection: a simulator block alone (the two last texts are not used).
  CHxObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name, const char* a3,
         const char* a4);
  // Conversion: the start-up runs anew with the other object's arguments; no
  // exchanger data is taken from `other`.
  explicit CHxObj(CSizeEquip& other);
  // Copy: a start-up of its own, then a copy of the other's record.
  CHxObj(CHxObj& other);
  CHxObj& operator=(CHxObj& other);
  ~CHxObj() override;

  // Public operations -------------------------------------------------------------
  // Back to a record of zeros.
  int Initialize();
  // A number read from one of the item's input layers (component record,
  // project item, block, value search), given in `stored_units`, into
  // `units` (`mode`: an absolute value or a difference). A number without
  // units, or a row stored as it stands (no `units`), is taken as it is.
  // Units that do not convert into `units` (of another measure, or unknown)
  // leave `value` as read and answer false: the value is not used, and the
  // item warns, once, naming the slot and the units.
  // The shared rule for a design input below 0, for the input readers.
  using CSizeEquip::IsGivenInput;
  // A stored input's number as written, for the input readers: a text that
  // is no number is said naming the object, the slot and the text.
  using CSizeEquip::ReadNumberAsWrittenApi;
  // What a factor read from a stored input or a screen list gave.
  enum class FactorRead { kValue, kAbsent, kRefused };
  // An overdesign factor or a given F (`number` with the `units` it was
  // written in, empty for a plain number) as a FRACTION: {120, "PERCENT"} is
  // 1.2; 0 is absent; a negative one is warned, naming the slot and the
  // value as written, and refused.
  // `from`, when given, is the object the number was read from: a refusal
  // names it.
  FactorRead TakeFactor(const char* slot, double number, const char* units, double* value,
                        CkvValueObject* from = nullptr);
  // A screen's number with units (`units` as typed, empty for a plain
  // number in `english`) taken by its measure into `english`: a mean
  // difference (`mode` of a difference) above 0; a temperature or pressure
  // (DEG F, PSI) as a state of this item; a duty as signed; anything else
  // as a design input above 0. What cannot be used is said.
  Found TakeScreenNumber(const char* slot, double number, const char* units, const char* english,
                         const char* mode, double* value);
  bool StoredNumberInUnits(const char* slot, const char* stored_units, const char* units,
                           const char* mode, double& value);
  // The key the air of an air cooler is read under: the item's model, else
  // the general air-cooler key.
  const char* AirCriteriaKey() const;
  // An air temperature criterion under AirCriteriaKey, in DEG F, read as a
  // state.
  Found ReadAirCriterion(const char* name, double* deg_f);
  // Stream-name and utility accessors for the host: each `out` must hold
  // kNameLen characters; a setter keeps at most kNameLen - 1 characters.
  int GetHotInletStream(char* out);
  int SetHotInletStream(const char* name);
  int GetHotExitStream(char* out);
  int SetHotExitStream(const char* name);
  int GetColdInletStream(char* out);
  int SetColdInletStream(const char* name);
  int GetColdExitStream(char* out);
  int SetColdExitStream(const char* name);
  int GetUtilityRes(char* out);
  void SetUtilityRes(const char* name);
  // The class record as it stands (read-only), for the host's reports.
  const HX_INFO& GetHxInfo() const { return *record; }

  // Rigorous shell-and-tube link: prepares a program run (outputs of kFileLen).
  int SHTXInitialize(char* card_db, char* deck_file);

  // Virtual operations, in the host's slot order ----------------------------------
  int GetConnectedStreams() override;                                  // 3
  int Size() override;                                                 // 5
  int GetLastInfo() override;                                          // 6
  // The overdesign factor stored with the area stands while the area does;
  // a factor given (`given`, from `given_name`) that differs is said.
  void KeepStoredFactor(const char* given_name, double given);
  int SetValues(CStrList& names, CStrList& values) override;           // 7
  int ReturnValues(CStrList& names, CStrList& values) override;        // 8
  int GetStreamInfo() override;                                        // 9
  int UpdateConnectivity() override;                                   // 11
  int hxrgdx_info_general_ok(FILE* deck, char* card_db, char* section) override;  // 12
  int SaveParameters() override;                                       // 13

 protected:
  int hxrgdx_get_results() override;                                         // 14
  int hxrgdx_info_geo_ok(FILE* deck, char* card_db, char* section) override; // 15
  int hxrgdx_info_proc_ok(FILE* deck, char* card_db) override;               // 16
  int hxrgdx_info_stre_ok(FILE* deck, char* card_db) override;               // 17

  // Record ----------------------------------------------------------------------------
  void ZeroRecord();

  // Stored inputs: component record, project item (hx_inputs.cpp) -------------------
  // Layer 1 replaces what the record holds; layer 2 fills unset fields only.
  void hxinp_get_kvpcomp_info();
  void hxinp_get_kvpcomp_info_AC();
  void hxinp_get_kvpcomp_info_Fin();
  void hxinp_get_kvpcomp_info_ST();
  void hxinp_get_block_info();
  void hxinp_get_block_info_AC();
  void hxinp_get_block_info_Fin();
  void hxinp_get_block_info_ST();
  void hxinp_read_tema_letters();

  // Simulator results, defaults and design criteria (hx_block_inputs.cpp) ------------
  void hxinp_get_process_block_info();
  int hxinp_get_aircooler_info();
  void hxinp_get_fin_info();
  void hxinp_get_shell_tube_info();
  void hxinp_get_design_criteria_info();
  void GetDesCriteriaInfo();
  // Binds the search, block and criteria reads of the fill rows to this item.
  template <typename Reads>
  void BindFillReads(Reads& reads);

  // Streams from ports and stream checks (hx_streams.cpp) ----------------------------
  int hx_inp_get_streams_from_con();
  int hxinp_streams_is_ok(const char* shell_in, const char* shell_out, const char* tube_in,
                          const char* tube_out);
  // An air cooler whose simulator block gives its air (a hot side, no cold
  // one, and "COLD AIR FLOW"): that air is the cold side, however the
  // process streams are named (connectors, the screen).
  bool BlockGivesAir();
  // The same block whatever its flow: one that names the hot side only,
  // whose air must then be its own.
  bool BlockWantsAir();
  int hxinp_assign_stream_info(const char* shell_in, const char* shell_out,
                               const char* tube_in, const char* tube_out);
  int hx_inp_get_streams_from_proc_info();
  // Temperatures in DEG F, pressures in PSI; the simulator type is not read.
  int hx_stream_input_is_ok(int sim_type, double t_in, double t_out, double p_in, double p_out,
                            const char* process, const char* phase);
  int hxstream_streams_ok();
  // The four port streams (outputs of kStreamNameLen; empty when none).
  struct PortStreams {
    char shell_in[kStreamNameLen];
    char shell_out[kStreamNameLen];
    char tube_in[kStreamNameLen];
    char tube_out[kStreamNameLen];
  };
  void ReadPortStreams(PortStreams& ports);

  // Model type and stream selection (hx_stream_select.cpp) ---------------------------
  int hx_stp_screen_get_hx_model_type();
  int hx_stp_get_streams();
  int hx_stp_get_inlet_exit_stream();
  int hx_stp_get_hot_and_cold_stream();
  int hx_stp_get_cold_stream();
  int hx_stp_get_hot_stream();
  int hx_stp_get_shell_and_tube_stream();
  // The first stream of one block stream slot into `field` (0 with the
  // slot's error when it names none).
  int ReadSlotStream(const hx_text::StreamSlot& slot, char (&field)[kNameLen]);
  // A stream's "TEMPERATURE" in DEG F, 0 when not given.
  double StreamTemperature(const char* stream);
  // Copies a stream name into a record field; a name that does not fit is
  // refused with an error (0), never cut into another name.
  int StoreStreamName(char (&field)[kNameLen], const char* name);
  // An error or warning into its list, and shown unless quiet.
  void AddError(const char* text);
  void AddWarning(const char* text);

  // Stream data, duty, utilities and sides ---
  // Stream data of the sides (hx_stream_data.cpp): 1 when the configuration's
  // streams were read and passed their checks. Temperatures DEG F, pressures
  // PSI, flows LB/H.
  int hx_stp_get_stream_data(int model_type, bool temperatures_needed = false);
  int hx_stp_get_stream_info_for_in_ex_stream();
  int hx_stp_get_stream_info_for_hot_cold_stream();
  int hx_stp_get_stream_info_for_cold_util_stream();
  int hx_stp_get_stream_info_for_hot_util_stream();
  int hx_stp_get_stream_info(const char* inlet, const char* exit, double* t_in, double* p_in,
                             double* flow_in, double* t_out, double* p_out, double* flow_out);
  // A process stream's component, viscosity, phase and process (fields of
  // kNameLen).
  void hx_stp_get_fluid_description(const char* inlet, const char* exit, char* component,
                                    double* viscosity, char* phase, char* process);
  // A number of the block (0 when not found).
  double BlockNumber(const char* slot, const char* units);
  // A temperature (or the steam's pressure) of the simulator's own utility
  // that the block does not give (absent, or refused by the reader): the
  // item fails naming the block and the slot, as nothing stands in for it.
  void ReportBlockUtilityState(const char* slot, const char* fluid, const char* measure);
  // A block that names the streams of one side only (hot, or cold) and no
  // usable flow of the simulator's utility for the other (absent, or not
  // above 0): the item fails naming the block, the flow slot and its value,
  // beside the error of the stream that was then looked for.
  void ReportBlockUtilityFlowMissing();
  // The hot (else the cold) stream pair into its side's fields, and that
  // side's plausibility check.
  void hx_stp_read_side_pair(bool hot);
  int hx_stp_side_is_ok(bool hot);

  // Duty from streams (hx_duty.cpp), BTU/H. One end of a stream: temperature
  // DEG F, pressure PSI, flows LB/H, heat capacities BTU/LB/DEG F.
  struct DutyStreamEnd {
    double t, p, liquid, vapor, solid, cp_liquid, cp_vapor, cp_solid;
  };
  double CalculateDutyBasedOnStream(const char* inlet, const char* exit);
  double CalculateDutyBasedOnStream2(const char* component, DutyStreamEnd inlet,
                                     DutyStreamEnd exit);
  double CalculateDutyBasedOnStream_EstimateTb(const char* component, double p_psi,
                                               double t_cold, double t_hot);
  void hxst1_calculate_duty();
  // The latent heat, or a present phase's specific heat, the duty takes as
  // 0 for want of data: warned once, naming what is missing.
  void WarnDutyLatentMissing(const char* component, double latent);
  void WarnDutyPhaseCpMissing(double cp, bool phase_heated, const char* phase_name,
                              const char* slot);
  // `stream_cp` (BTU/LB/DEG F): the side's streams' own heat capacity for
  // the phase, used before the property database's when above 0.
  // `phase_change_flow` (LB/H): the flow that changes phase, on which the
  // latent heat is taken; without it, the whole flow.
  double hxst1CalcDutyBasedOnFlow(const char* component, const char* phase, const char* process,
                                  double flow, double p, double t_in, double t_out,
                                  double stream_cp = 0.0,
                                  std::optional<double> phase_change_flow = std::nullopt);
  // The flow of a side that changes phase (LB/H): where both its inlet and
  // its exit give their phase flows, the vapour formed or condensed,
  // |vapour out - vapour in|, never more than the side's `flow`; else none
  // (the whole flow is taken).
  std::optional<double> SidePhaseChangeFlow(const char* inlet, const char* exit, double flow);
  // The mean of the heat capacities the side's inlet and exit streams give
  // for `phase` ("LIQUID ..." or "VAPOR SPECIFIC HEAT CAPACITY"), the one
  // given when only one is; 0 when neither gives one.
  double SideStreamCp(const char* inlet, const char* exit, const char* phase);
  // Beside an error that the duty cannot be obtained: for each process side
  // that gives no duty from its flow, a warning naming its stream and the
  // slot it lacks (its mass flow, distinct temperatures, a heat capacity).
  void WarnNoDutyCauses();

  // Utility streams (hx_util_streams.cpp); name outputs of kNameLen.
  void hx_util_create_util_object(char* in_name_out, char* out_name_out, const char* fluid,
                                  const char* description, double amount, double t_in,
                                  double t_out, double pressure, double duty);
  int hx_util_get_name(const char* description, char* in_name_out, char* out_name_out);
  // Lists why no utility stream could be named and keeps the commit from
  // standing without it.
  template <typename... Args>
  void RefuseUtilityStreams(const char* format, Args... args);
  void hx_util_add_fl_prop(const char* description, const char* stream_name, const char* fluid,
                           double amount, double temperature, double pressure,
                           const char* phase, const char* property_component, double duty);
  void hx_util_add_fluid_related_prop(const char* description, const char* stream_name,
                                      const char* fluid, double amount, double temperature,
                                      double pressure, int inlet);
  // 0 shell side, 1 tube side, -1 neither.
  int hx_util_get_util_stream_side();
  // The entry a side's stream stands for (of kNameLen); side 1 shell, 2 tube.
  int hx_util_get_utility_resource(char* entry_out, int& side_out);
  int hx_util_assign_inlet_phase(const char* fluid, char* phase_out);

  // Utility selection and specifications (hx_utility.cpp); names of kNameLen.
  int hx_util_determine(char* name_out, const char* process, double t_in, double t_out);
  int GetAppropriateUtility(char* name_out, const char* process, double t_in, double t_out);
  // The first approach that keeps `entry` from serving the process, as a
  // message naming both temperatures (DEG F); empty when it serves.
  std::string UtilityEndThatFails(const char* entry, const char* process, double p_in,
                                  double p_out, double u_in, double u_out);
  int is_utility_fluid_ok(const char* process, double p_in, double p_out, double u_in,
                          double u_out);
  int hx_util_exists(double a, double b, double c, double ref_a, double ref_b, double ref_c);
  int hx_util_add_slot_values(CkvProjectStreamsConfig& config, double pressure, double t_in,
                              double t_out, double energy_per_mass, const char* fluid,
                              const char* name);
  int GetNewUtilityDescription(CkvProjectStreamsConfig& config, const char* fluid, double t_in,
                               double pressure, char* name_out);
  int hx_util_update_utility_file(const char* database, const char* fluid, char* name_out,
                                  double t_in, double t_out, double pressure,
                                  double energy_per_mass);
  int hx_util_calc_utility_amount(int model_type);
  // A value of the utility entry `entry` (its `units_slot` holding `units`)
  // converted into `wanted`; units that cannot give it (unknown, with the
  // spelling meant where there is one, or of another measure) are warned,
  // once, naming the entry, the slot and the units: false, `value` as read.
  // A number of a utility entry into `value` in `wanted`: in the units it
  // carries, else in the entry's `entry_units` (of `units_slot`); an absent
  // slot leaves `value`; false (warned) when the units cannot be converted.
  // A temperature below absolute zero is warned and false; so is an
  // absolute pressure of 0 or less with `pressure_is_state` (a vacuum
  // rating is above 0 absolute, so a design pressure is one). An absent slot is
  // false when `required` (an entry without its temperatures cannot be
  // compared, and 0 DEG F is a temperature, no stand-in for none). With
  // `entry_serves_without` the warning says only the value is not used.
  // With `pressure_is_rating` a pressure is a design rating
  // (ReadDesignPressureRating's rule): down to full vacuum, not below.
  // `why`, when given, tells a value not taken apart: units the entry's
  // values cannot be read in, or the slot absent or refused (warned).
  enum class EntryRead { kTaken, kAbsent, kUnits, kRefused };
  bool UtilityEntryNumber(CkvValueObject* entry, const char* name, const char* slot,
                          const char* units_slot, const char* entry_units, const char* wanted,
                          double& value, bool required = false, bool pressure_is_state = false,
                          bool entry_serves_without = false, bool pressure_is_rating = false,
                          EntryRead* why = nullptr);
  // A value the chosen or a candidate entry must give and does not (absent
  // or refused): the error naming the entry and the slot, `format` being
  // one of the two texts of hx_side_text.
  void ReportUtilityEntryUnknown(const char* format, const char* entry, const char* slot);
  bool UtilityValueInUnits(const char* entry, const char* units_slot, const char* units,
                           const char* wanted, double& value, bool entry_serves_without = false);
  // A sensible utility entry without energy per mass takes heat capacity x
  // temperature change; a warning names the slot when that cannot be had.
  void UtilityEnergyPerMassFromCp();
  int hx_util_calc_info();
  int hxst1_check_utility_amount(const char* database, int model_type);

  // Shell and tube sides, utility fluid (hx_sides.cpp).
  int hx_fluid(int model_type);
  int hx_fluid_assign_shell_tube_for_hot_cold_and_hot_util();
  int hx_fluid_assign_shell_tube_for_cold_util_stream();
  int hx_fluid_select_utility_and_assign_shell_tube();
  int hx_fluid_select_utility_fluid();
  // `resource` and `name_out` of kNameLen.
  int hx_fluid_utility_selected_by_user(const char* database, char* resource, char* name_out);
  int hx_fluid_utility_determine_properties(const char* database);
  int hx_fluid_utility_determine_air_properties();
  // `position_out` of kNameLen: "fluid 1" or "fluid 2", the fluid of the shell.
  void hx_fluid_position_shell(char* position_out, const char* fl1_component,
                               const char* fl2_component, const char* fl1_phase,
                               const char* fl1_process, double fl1_t_in, double fl1_t_out,
                               double fl1_p, double fl2_t_in, double fl2_t_out, double fl2_p);
  void hx_fluid_check_shell_fluid_position(const char* hot_side, char* position_out,
                                           double fl1_t_in, double fl1_t_out, double fl2_t_in,
                                           double fl2_t_out);
  void hx_fluid_assign_shell_side_variables(const char* component, const char* process,
                                            const char* phase, double flow, double t_in,
                                            double t_out, double p, double viscosity);
  void hx_fluid_assign_tube_side_variables(const char* component, const char* process,
                                           const char* phase, double flow, double t_in,
                                           double t_out, double p, double viscosity);
  // One fluid's value set and the stream pair that carries it.
  struct SideFluid {
    const char* component;
    const char* process;
    const char* phase;
    double flow, t_in, t_out, p, viscosity;
    const char* in_stream;
    const char* out_stream;
  };
  static SideFluid HotFluid(const HX_INFO& r, const char* component, double viscosity);
  static SideFluid ColdFluid(const HX_INFO& r, const char* component, double viscosity);
  int AssignSides(const SideFluid& fluid1, const SideFluid& fluid2, bool fluid2_hot,
                  bool note_user_side);

  // Thermal design and air cooler ---
  // Shortcut design driver (hx_design_driver.cpp): 1 when an area was
  // settled. The database name is not read.
  int hxst1(char* database);
  // Plug-flow reactor exchangers: 1 when this path designed the item.
  int hx_preac();
  // Exported for the host: area from duty, U and corrected MTD.
  void hxst1_calculate_area();
  // The one area rule of the single shell, the train of shells and the side
  // heater: a given UA gives UA / U, else duty / (U x corrected MTD) with
  // its UA; the overdesign after it. A kept area stands.
  void hxst1_area_from_u_or_ua();
  // A given overdesign below 1 is used, with a warning.
  void NoteOverdesignBelowOne();
  // The duty, U and UA of the record as the document will hold them
  // (AsStored): a later run reads them back as given.
  void TakeResultsAsReadBack();
  // A mean temperature difference (DEG F) as the document will hold it: in a
  // metric project it is written in DEG C as a difference and read back.
  double MeanDifferenceAsStored(double lmtd) const;
  // Exported for the host: shell diameter in the pitch's units.
  double CalcShellDiameter(const char* item_code, double tubes, double pitch, const char* layout);

  // TEMA type, shell passes and side consistency (hx_tema.cpp).
  void hxst1_obtain_tema_type(char* tema, int shell_passes);
  void hxst1_determine_shell_pass(std::int32_t* shell_passes, char* tema);
  int hxst1_check_shell_and_tube_conditions();

  // F correction factor and LMTD (hx_mtd.cpp); temperatures in DEG F.
  void hxst1_assign_hot_and_cold_fluids(double shell_in, double shell_out, double tube_in,
                                        double tube_out, double* hot_in, double* hot_out,
                                        double* cold_in, double* cold_out);
  void hxst1_calculate_f_factor(double* f, int shell_passes);
  void hxst1_calculate_f_factor_for_ac(double* f, int shell_passes, double hot_in,
                                       double hot_out, double cold_in, double cold_out);
  double hxst1_cal_ffactor_based_on_BMNEquation(double p, double r, int shell_passes);
  double hxst1_cal_ffactor_based_on_GMEquation(double x, int shell_passes);
  double calculate_single_pass_f_factor(double p, double r);
  double calculate_multipass_f_factor(double p, double r);
  // F of `shells` equal shells in series (each of `shell_passes` shell
  // passes, a 1-2 shell per pass) that together reach P at ratio R; not
  // finite when the train cannot reach P.
  double SeriesCorrectionFactor(double p, double r, double shells, int shell_passes);
  double hxst1_calculate_lmtd(double shell_in, double shell_out, double tube_in, double tube_out);
  // F, LMTD and corrected MTD of the record; 0 (with an error) when the
  // shells given cannot reach the terminals and no relation gave an F.
  int hxst1_calculate_t_diff();
  // The least count of shells in series, each of `shell_passes` 1-2 shell
  // passes, that reaches the terminals (DEG F); 1 when one shell does, or
  // when no count mends the pair (no change on a side, a cross).
  int LeastShellsInSeries(double hot_in, double hot_out, double cold_in, double cold_out,
                          int shell_passes);
  // The one feasibility rule of every route that forms an F: when fewer
  // shells than the least count are given, a warning naming the count, or,
  // when the F is the default of failed relations, an error and 0.
  int ShellsReachTerminals(double hot_in, double hot_out, double cold_in, double cold_out,
                           int shell_passes, double shells_given, bool f_from_fallback);
  // The low-F warning (and its box), once per request whichever step finds it.
  void AddLowFWarning(double f);
  // A given F above 1 is dropped with a warning, so that it is worked out.
  void DropImpossibleGivenF();

  // Shells in series (hx_shells_series.cpp): 1 when the train was designed.
  int hxst1_sizing_shells_series();

  // Overall coefficient from film, fouling and wall (hx_u_coeff.cpp).
  void hxst1_calculate_u_coeff();
  int hxst1_calculate_u_coeff_rigorous();
  double hxst1_get_film_htc(const char* phase, const char* fluid, const char* process,
                            double t_in, double t_out, double p);
  double hxst1_get_fouling_htc(const char* phase, const char* fluid, const char* process,
                               double t_in, double t_out, double p);
  double hxst1_get_liquid_or_phase_change_film_htc(const char* fluid, const char* process,
                                                   double t_in, double t_out);
  double hxst1_get_liquid_or_phase_change_fouling_htc(const char* fluid, const char* process,
                                                      double t_in, double t_out);
  double hxst1_get_sensible_gas_film_htc(const char* text, double x);
  void hxst1_get_quick_lining_h(double* out);
  double CalculateU(double h_tube, double h_shell, double r_tube, double r_shell, double h_wall,
                    double tube_od, double tube_thickness);

  // Air-cooler coefficient and the air-cooler engine (hx_air_cooler.cpp).
  int PrepareAirCoolerInput(CStrList& names, CStrList& values);
  int SizeAirCooler(CStrList& names, CStrList& values, CStrList& engine_warnings,
                    CStrList& engine_errors, int interactive_flag);
  int PostSizeAirCooler(CStrList& names, CStrList& values);
  // The engine's "OVERALL HEAT TRANSFER COEFFICIENT" in BTU/H/SF/DEG F; 0
  // when the lists hold none.
  double ReadBackEngineU(CStrList& names, CStrList& values);
  // The engine's "LMTD" in DEG F (a difference); 0 when the lists hold none.
  double ReadBackEngineLmtd(CStrList& names, CStrList& values);
  void hxst1_GetRange_u_coeff_for_air_cooler();
  void hxst1_calculate_u_coeff_for_air_cooler();

  // Film coefficients from fluid properties (hx_film_correlations.cpp):
  // exported, the sizing flow calls none of them. Flows LB/H, densities PCF,
  // cp BTU/LB/DEG F, k BTU/H/FT/DEG F, viscosities LB/FT/H, lengths INCHES,
  // mass velocities LB/H/SF, coefficients BTU/H/SF/DEG F.
  int hxst1_calculate_u_coeff_based_on_fluid_properties();
  int CalculateTubeFilmhtc(double& h, double n_tubes);
  int CalculateShellhtc(double& h, double shell_dia, double k_factor);
  int ObtainStreamProperties(const char* inlet, const char* exit, double& w, double& cp,
                             double& mu, double& k, double& rho);
  // One stream's phase flows and properties; `flows`, when given, are its
  // phase flows as settled with the other end of its side, else the stream's
  // own by the phase rule (a total alone read as liquid).
  int ObtainStreamProperties(const char* stream, double& w_l, double& w_v, double& cp_l,
                             double& cp_v, double& mu_l, double& mu_v, double& k_l, double& k_v,
                             double& rho_l, double& rho_v,
                             const phase_flows::PhaseFlows* flows = nullptr);
  int EstSinglePhaseUtilProp(const char* inlet, const char* exit, double& w, double& cp,
                             double& mu, double& k, double& rho);
  int EstUtilStreamProperty(const char* which, double& w_l, double& w_v, double& cp_l,
                            double& cp_v, double& mu_l, double& mu_v, double& k_l, double& k_v,
                            double& rho_l, double& rho_v);
  double ObtainMassVelocity(const char* phase, const char* process, double w, double rho,
                            double d);
  double GetMassVelocity(const char* phase, const char* process, double w, double rho, double d,
                         double n_tubes);
  double GetNumberOfVerticalTubeRows(double shell_dia, double pitch, const char* layout);
  double CalculateShellFlowArea(double shell_dia, double pitch, double baffle, double d_o,
                                const char* layout);
  double CalcSensibleTubeSidehtc(double k, double d, double mu, double cp, double g);
  double CalcSensibleShellSidehtc(double k, double d_o, double mu, double cp, double g);
  double CalcCondensingHorTubeSidehtc(double k_l, double d, double mu_l, double cp_l,
                                      double rho_l, double rho_v, double g_e, double g_v,
                                      double g_l);
  double CalcCondensingHorShellSidehtc(double k_l, double mu_l, double rho_l, double w_per_row,
                                       double k_factor, double rows, double length,
                                       const char* layout);
  int CalculateTubehtcForIncrement(double n_tubes, int n, int c, double w_v_in, double w_l_out,
                                   double rho_v, double rho_l, double k_l, double d, double mu_l,
                                   double cp_l, double& h);
  // Liquid and vapour data of one stream end, as the phase-split readers give them.
  struct PhaseSplit {
    double w_l = 0, w_v = 0, cp_l = 0, cp_v = 0, mu_l = 0, mu_v = 0, k_l = 0, k_v = 0;
    double rho_l = 0, rho_v = 0;
  };
  // The phase splits of a side's two ends: a utility's estimates, else the
  // two streams'.
  void ReadSidePhaseSplits(bool utility, const char* inlet, const char* exit, PhaseSplit& in,
                           PhaseSplit& out);
  // A side's film coefficient and fouling from the property database, into
  // the side's fields.
  void LookUpSideFilmAndFouling(bool shell_side);
  // A side's film coefficient from the property database; none found (0 or
  // less) is said once, naming the side and its fluid, as U then comes from
  // the other side and the wall alone.
  double SideFilmFromDatabase(bool shell_side);

  // Mechanical layout (hx_layout.cpp): exported, the sizing flow calls none
  // of them. Name outputs of kNameLen; lists are list2_ handles.
  void hxst3(char* database);
  void hxst3_get_user_input_and_defaults_for_mech_design();
  int hxst3_get_shell_id_object(char* name_out);
  void hxst3_get_tube_od_temp_string(double tube_od, int digits, char* out);
  void hxst3_get_tube_pitch_temp_string(double pitch, int digits, char* out);
  int hxst3_check_minimum_tube_config_ok(void* counts, double required);
  double hxst3_get_maximum_tube_no(void* counts);
  int hxst3_get_shell_id_and_tube_count(double* shell_dia, double* count, double required,
                                        void* diameters, void* counts);
  void hxst3a(char* database);
  void hxst3a_get_no_of_identical_items(double* largest_area, double* width_limit,
                                        double* length_limit, double* bays_limit,
                                        double* rows_limit);
  double hxst3a_calculate_Air_cooler_area(double bays, double width, double length,
                                          double rows);
  void hxst3c();

  // Design checks and the air-cooler route (hx_checks.cpp) ---------------------------
  int hx_design_check_design_inputs();
  // Tests `tema` (of 16) in place; it may be emptied.
  int hx_design_check_tema_type(char* tema, const char* code);
  int hx_design_check_streams();
  double CalculataDuty(int model_type);
  int hx_design_korvan_air_cooler();
  // A TEMA message: shown whatever the interactive flag, and kept as a warning.
  void ShowTemaMessage(const char* text);

  // Name/value lists of the sizing screen (hx_lists.cpp) -----------------------------
  // The screen's values taken back (the list routine of the item's model),
  // the stored factor kept beside a stored area and the criteria read again;
  // SetValues then reads the model's own inputs. 0 when either list is empty.
  int TakeScreenValues(CStrList& names, CStrList& values);
  int ReturnValues_AC(CStrList& names, CStrList& values);
  int ReturnValues_ST(CStrList& names, CStrList& values);
  int SetValues_AC(CStrList& names, CStrList& values);
  int SetValues_ST(CStrList& names, CStrList& values);
  // "Shell" or "Tube" when the utility's temperatures are that side's, "None"
  // when neither, empty without a utility.
  const char* UtilitySideText() const;

  // Result writers (hx_writers.cpp) ----------------------------------------------------
  void hxst2(const char* database);
  void hxst2_write_parameters(const char* database);
  void hxst2_write_results(const char* database);
  void hxst2_write_results_1(const char* database);
  void hxst2_write_results_reboiler(const char* database);
  void hxst2_write_results_fin(const char* database);
  void hxst2_write_results_jacketed(const char* database);
  void hxst2_write_results_spiral_plt(const char* database);
  void hxst2_write_results_shell_tube(const char* database);
  void hxst2_write_results_one_screw(const char* database);
  void hxst2_write_results_evap(const char* database);
  void hxst2_write_parameters_air(const char* database);
  void hxst2_write_results_2_air(const char* database);
  // The metric mean difference converts as a difference; the record keeps
  // its English value.
  void WriteMeanDifference();
  // "CpAllowResize" "No" with every one of `slots` kept on the project item
  // (KeptOnItem, each of its measure).
  bool UserKeepsDesignValues(const char* const* slots, std::size_t count,
                             const RatingMeasure* measures);
  // Whether the project item keeps `slot` ("CpAllowResize" "No"), read by
  // the one rating rule. A kept value stands on the item and is not written
  // over (one below the operating state is warned); the design rules work
  // out the others.
  bool KeptOnItem(const char* slot, RatingMeasure measure);
  // The operating state (PSI, DEG F) a design slot of this exchanger is
  // held against, once the sides are assigned; none for a pressure the
  // streams did not give.
  std::optional<double> OperatingStateFor(const char* slot) const;
  // The fin-tube, jacketed and plate-and-frame exchangers' one design
  // pressure, from the higher of the two sides' pressures.
  void WriteDesignPressureOfBothSides(const char* database);
  // The record's area into `slot`; after the outside program's design
  // without an area of its own, `slot` is removed instead.
  void WriteArea(const char* slot);
  void WriteAreaWithNote(double minimum, bool at_minimum_too, const char* second_sentence,
                         const char* value_lead);
  void WriteMinimumAreaNote(const char* area_slot, const char* second_sentence,
                            const char* value_lead);
  // The shell and tube sides hold a fluid, a temperature or a pressure: the
  // design got as far as assigning them.
  bool SidesAssigned() const;
  void WriteDesignPressure(const char* database, const char* slot, double operating,
                           std::initializer_list<const char*> streams);
  // An operating pressure (PSI) the inlet stream of a side gave, to design
  // `slot` from: one of 0 or less is none (absent or refused on reading),
  // said once naming the streams and the slot, and nothing is designed from
  // it. `streams`: the inlet streams whose pressure it is.
  // `format` says what becomes of the slot (the stream names, then the
  // slot): by default the stored value stays.
  bool DesignPressureFrom(double operating, const char* slot,
                          std::initializer_list<const char*> streams,
                          const char* format = nullptr);
  void WriteDesignTemperature(const char* database);
  // A side's design temperature is bounded by its hottest end: the hot
  // fluid's inlet, the cold fluid's exit. The stream at that end when it
  // gave no usable temperature (its design temperature is then not worked
  // out, and this says so for `slot`), else empty.
  std::string HottestEndWithoutTemperature(bool shell, const char* slot);
  void WriteRigorousExtras(bool full);

  // The utility entry that the sides' stream descriptions name, worked out
  // once for the writers of one save (hxst2): they write the item's own
  // record only, never a stream or a utility entry.
  struct SaveUtility {
    bool saving = false;
    bool known = false;
    int found = 0;
    char entry[kNameLen] = {};
    int side = 0;
  };
  SaveUtility save_utility;
  // hx_util_get_utility_resource, answered once per save.
  int SaveUtilityResource(char* entry_out, int& side_out);

  // Design conditions and ports (hx_design_info.cpp) ----------------------------------
  int hxst2_write_design_information(const char* database);
  // Its steps: each side's design pressure (the utility entry's, the
  // block's, or the rule's), the 2/3 rule between the sides, the pressures
  // written, and the design temperatures worked out and written.
  struct SideDesign;
  struct DesignSources;
  bool DesignFromBlock(const DesignSources& from, const char* slot, const char* units,
                       double& out);
  void DesignSidePressures(SideDesign (&sides)[2], const DesignSources& from);
  void ApplyTwoThirdsRule(SideDesign (&sides)[2]);
  void WriteSidePressures(SideDesign (&sides)[2], const char* database);
  void DesignSideTemperatures(SideDesign (&sides)[2], const DesignSources& from,
                              const char* database);
  int hxst2_write_streams_and_port_function();
  int hxst2_write_streams_and_port_function_air(PortAppender& appender);
  int hxst2_write_streams_and_port_function_shellTube(PortAppender& appender);
  // Both stream names of the tube (or shell) side are known.
  bool SideHasStreams(bool tube) const;
  // Deletes the connectors at the ports of the sides named, keeping the rest.
  void DeleteSideConnectors(bool tube, bool shell);
  // Connects the side's two streams through `appender`, which reads each
  // direction's connectors once for every side it connects.
  void AppendSideConnectors(PortAppender& appender, bool tube);

  // How this object's last Size ended: after a failed one the commit stores
  // no design result (the record then holds what the inputs gave, or zeros
  // and defaults), so the values an earlier run or the user stored stay.
  enum class SizeOutcome { kNotRun, kSized, kFailed };
  SizeOutcome size_outcome = SizeOutcome::kNotRun;
  // A utility stream that could not be named fails the commit, as a fired
  // heater's fuel stream does: the design would stand without its utility.
  bool utility_streams_refused = false;
  // Records how a design ended and passes its result on.
  int RecordSizeOutcome(int result);

  // The phase and heat-transfer process of the stream pairs the inputs
  // placed, so that the Size that follows does not read the same stream
  // slots again. Kept from GetLastInfo to the end of that Size in the batch
  // order, where nothing writes to the store in between; the screen's
  // steps drop them.
  struct PairProcess {
    char inlet[kNameLen];
    char exit[kNameLen];
    char phase[kNameLen];
    char process[kNameLen];
  };
  static constexpr int kPairsKept = 2;
  PairProcess pair_processes[kPairsKept] = {};
  int pair_process_count = 0;
  // hx_fluid_get_ht_process, answered from the pairs kept when it can be.
  void PairHeatTransferProcess(const char* inlet, const char* exit, char* phase_out,
                               char* process_out);

  // Shell-and-tube program run: set-up and results (hx_rgdx_run.cpp) ----------------
  // How this object's last design by the outside program ended: the writers
  // store no geometry of a failed run, and no U or UA the program did not
  // work out.
  enum class RgdxOutcome { kNotRun, kSized, kFailed };
  RgdxOutcome rgdx_outcome = RgdxOutcome::kNotRun;
  // 1 when the streams, sides and duty are usable for the deck.
  int hxrgdx_screen_info();
  // Each end of both sides a project stream with a TEMPERATURE, each inlet
  // with a PRESSURE; 0 with the run's notice naming the first that is not.
  int hxrgdx_streams_usable();
  // 1 when the result file gave the geometry; the record stays as it was
  // otherwise.
  int hxrgdx_load_results(const char* result_file);
  int hxrgdx_ErrWarnFileExists();

  // Shell-and-tube deck: general and geometry getters (hx_rgdx_geometry.cpp) -------
  // Every `out` holds kRgdxValueLen and is left as it was when nothing is
  // written.
  int hxrgdx_obtain_front_end_head_type(char* out);
  int hxrgdx_obtain_shell_type(char* out);
  int hxrgdx_obtain_rear_end_head_type(char* out);
  int hxrgdx_obtain_hot_side(char* out);
  int hxrgdx_obtain_max_shell_dia(char* out);
  int hxrgdx_obtain_max_no_of_shells_in_series(char* out);
  int hxrgdx_obtain_max_no_of_shells_in_parallel(char* out);
  int hxrgdx_obtain_tube_od(char* out);
  int hxrgdx_obtain_tube_thickness(char* out);
  int hxrgdx_obtain_tube_pitch(char* out);
  int hxrgdx_obtain_tube_pitch_symbol(char* out);
  int hxrgdx_obtain_max_tube_length(char* out);
  int hxrgdx_obtain_max_ts_pass(char* out);

  // Shell-and-tube deck: process section and side getters (hx_rgdx_process.cpp) ----
  // A side is "Hot" (ignoring case) or any other text for the cold side; a
  // stream point "Inlet" (ignoring case) or any other text for the exit.
  int hxrgdx_info_side_ok(FILE* deck, char* card_db, const char* section, const char* side);
  // Names of kNameLen.
  int hxrgdx_obtain_stream_proper_side(const char* side, char* inlet, char* exit);
  int hxrgdx_obtain_stream_name(char* out, const char* side);
  int hxrgdx_obtain_mfr(char* out, const char* side);
  int hxrgdx_obtain_inlet_vf(char* out, const char* side, double* fraction);
  int hxrgdx_obtain_outlet_vf(char* out, const char* side, double* fraction);
  int hxrgdx_calc_temp(char* out, const char* side, const char* point);
  int hxrgdx_obtain_inlet_pres(char* out, const char* side);
  int hxrgdx_obtain_pres_drop(char* out, const char* side);
  int hxrgdx_obtain_fouling_resistance(char* out, const char* side);
  int hxrgdx_obtain_duty(char* out);
  int hxrgdx_obtain_htc(char* out, const char* side);
  // One read of a side's stream: each slot converted into its units (null:
  // the plain number), 0 (or the slot's default) when the stream gives none.
  struct RgdxSlotRead {
    const char* slot;
    const char* units;
    double missing;
    double* value;
  };
  // 0 when the stream cannot be opened (the values untouched).
  int hxrgdx_read_side_stream(const char* side, const char* point, const RgdxSlotRead* reads,
                              std::size_t count);
  int hxrgdx_obtain_vf(char* out, const char* side, const char* point, double* fraction);
  // The deck's mass flow and vapour fraction of a side's stream (its total,
  // else the sum of its phase flows; rgdx::kNotGiven for a stream giving no
  // flow); 0 when the stream cannot be opened.
  int hxrgdx_read_side_flows(const char* side, const char* point, double* flow,
                             double* fraction);
  // A side stream's pressure (PSI), rgdx::kNotGiven, warned once naming the
  // stream, when it gives none; 0 when the stream cannot be opened.
  int hxrgdx_read_side_pressure(const char* side, const char* point, double* pressure);

  // Shell-and-tube deck: stream section (hx_rgdx_streams.cpp) ------------------------
  int hxrgdx_info_main_property_ok(FILE* deck, char* card_db, const char* section,
                                   const char* side);
  int hxrgdx_obtain_stream_phase(char* out, const char* side);
  int hxrgdx_obtain_mw(char* out, const char* side);
  int hxrgdx_info_physical_prop(FILE* deck, char* card_db, const char* section,
                                const char* side);
  int hxrgdx_info_liquid_physical_prop(FILE* deck, char* card_db, const char* section,
                                       const char* side);
  int hxrgdx_info_2phase_physical_prop(FILE* deck, char* card_db, const char* section,
                                       const char* side);
  int hxrgdx_info_vapor_physical_prop(FILE* deck, char* card_db, const char* section,
                                      const char* side);
  int hxrgdx_calc_liquid_density(char* out, const char* side, const char* point);
  int hxrgdx_calc_liq_Cp(char* out, const char* side, const char* point);
  int hxrgdx_calc_liq_vis(char* out, const char* side, const char* point);
  int hxrgdx_calc_liq_cond(char* out, const char* side, const char* point);
  int hxrgdx_calc_surf_tens(char* out, const char* side, const char* point);
  int hxrgdx_calc_vapor_density(char* out, const char* side, const char* point);
  int hxrgdx_calc_vap_Cp(char* out, const char* side, const char* point);
  int hxrgdx_calc_vap_vis(char* out, const char* side, const char* point);
  int hxrgdx_calc_vap_cond(char* out, const char* side, const char* point);
  int hxrgdx_calc_heat_load(char* out, const char* side, const char* point, int duty_flag);
  int hxrgdx_calc_vf(char* out, const char* side, const char* point);
  // One property of a side's stream as a deck text ("%.2E" or "%.3E").
  // `value` of the stream value set, read as the shared stream slot table gives it.
  int hxrgdx_calc_property(char* out, const char* side, const char* point, int value,
                           const char* format);
  // The inlet and outlet texts of a phase group's lines, by one getter per line.
  using RgdxPointGetter = int (CHxObj::*)(char*, const char*, const char*);
  int hxrgdx_write_side_lines(FILE* deck, const char* section, const char* side,
                              RgdxPhaseGroup group, const RgdxPointGetter* getters,
                              std::size_t count);

  // Sizing dispatch (hx_obj.cpp) ------------------------------------------------------
  int hx_do_sizing();
  int hx_design_korvan_sizing_expert();
  // 1, with an error naming where no stream was found, when no side holds a
  // stream name and neither the record nor the block has a stream slot.
  int hx_design_report_no_streams();

  // State, in the host's member order --------------------------------------------------
  HX_INFO* record = nullptr;
  HX_INFO info = {};
  // Set by the F factor step: neither relation could be evaluated and F is
  // the default.
  bool f_from_fallback = false;
  // Streams of this design whose "TEMPERATURE" is absent or refused (0 DEG F
  // is a temperature): none may stand in for it.
  std::vector<std::string> streams_without_temperature;
  // The design goes on from the duty, LMTD and F (or UA) given, without the
  // temperatures of those streams: no F or LMTD is worked out.
  bool sized_without_temperatures = false;
  // After the stream data: 1 when every needed temperature was given, or
  // the duty, LMTD and F (or UA) given stand in for them (warned); else 0
  // with an error naming the stream and its "TEMPERATURE".
  // `needed`: nothing given stands in (the outside program designs from
  // the streams' ends).
  int CheckStreamTemperatures(int model_type, bool needed);
};
