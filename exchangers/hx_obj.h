// CHxObj: the heat-exchanger equipment class (category group
// EQ_CAT_HEAT_EXCHANGER), with the texts and slot names it shows and stores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "exchangers/hx_info.h"
#include "framework/size_equip.h"

// Texts of the exchanger: messages, status lines and slot names ---------------
namespace hx_text {

// One progress line of the host's status bar, in the sizing mode.
struct StatusStep {
  int percent;
  const char* text;
};
inline constexpr int kStatusModeSizing = 3;

// Mode text of the framework's reads (every read uses inheritance).
inline constexpr const char* kReadInherit = "inherit";

// Rigorous shell-and-tube link, until the program link is built.
inline constexpr const char* kMsgRigorousNotBuilt = "rigorous shell-and-tube link not built yet";

// Item codes that choose a model's readers and defaults.
inline constexpr const char* kItemAirCooler = "AIR COOLER";
inline constexpr const char* kItemFinTube = "FIN TUBE";
inline constexpr const char* kItemPlateFrame = "PLAT FRAM";
inline constexpr const char* kItemTemaExch = "TEMA EXCH";
inline constexpr const char* kItemUTube = "U TUBE";
inline constexpr const char* kItemFloatHead = "FLOAT HEAD";
inline constexpr const char* kModelFendol = "FENDOL";
inline constexpr const char* kGenericDuty = "DUTY";

// Stored inputs.
inline constexpr const char* kMsgTemaLettersMissing =
    "One or more tematype specification missing.  Zezore Dedire would ignore specified input "
    "unless all three tema types are specified.";
inline constexpr const char* kMsgOddTubePassesHead =
    "Warning: Number of tube passes is entered as an odd number for this ";
inline constexpr const char* kMsgOddTubePassesTail = " heat exchanger equipment.";
inline constexpr const char* kTubeLayoutTriangular = "TRIANGULAR";
inline constexpr const char* kTwoThirdsRuleNo = "No";

// Design criteria.
inline constexpr const char* kCritOverdesign = "Heat Exchanger Area Minimum Overdesign Factor";
inline constexpr const char* kCritAirIn = "Air Cooler Inlet Temperature";
inline constexpr const char* kCritAirOut = "Air Cooler Exit Temperature";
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
inline constexpr const char* kSlotTemperature = "TEMPERATURE";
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
    "Stream name is longer than 127 characters and cannot be used: %.60s...";

// Stream selection from the block's stream slots.
inline constexpr StatusStep kStatusAssigningStreams = {30,
                                                       "Assigning streams to hot and cold sides."};
inline constexpr int kStatusStreamPercent = 39;
inline constexpr const char* kMsgUnknownModelType = "Unable to identify heat exchanger model type";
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
inline constexpr StreamSlot kHotUtilSlots[] = {
    {"Obtaining hot inlet stream.", "HOT INLET STREAM", "Hot inlet stream is not specified."},
    {"Obtaining hot exit stream.", "HOT EXIT STREAM", "Hot exit stream is not specified."},
};
inline constexpr StreamSlot kColdUtilSlots[] = {
    {"Obtaining cold inlet stream name.", "COLD INLET STREAM",
     "Cold inlet stream is not specified."},
    {"Obtaining cold exit stream.", "COLD EXIT STREAM", "Cold exit stream is not specified."},
};
inline constexpr StreamSlot kShellTubeSlots[] = {
    {"Obtaining shell inlet stream.", "SHELL INLET STREAM", "Shell inlet stream is not specified."},
    {"Obtaining shell exit stream.", "SHELL EXIT STREAM", "Shell exit stream is not specified."},
    {"Obtaining tube inlet stream.", "TUBE INLET STREAM", "Tube inlet stream is not specified."},
    {"Obtaining tube exit stream.", "TUBE EXIT STREAM", "Tube exit stream is not specified."},
};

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
  void BindFillReads(Reads& reads, const char* dbs, const char* objs);

  // Streams from ports and stream checks (hx_streams.cpp) ----------------------------
  int hx_inp_get_streams_from_con();
  int hxinp_streams_is_ok(const char* shell_in, const char* shell_out, const char* tube_in,
                          const char* tube_out);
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

  // Thermal design and air cooler ---
  // Shortcut design driver (hx_design_driver.cpp): 1 when an area was
  // settled. The database name is not read.
  int hxst1(char* database);
  // Plug-flow reactor exchangers: 1 when this path designed the item.
  int hx_preac();
  // Exported for the host: area from duty, U and corrected MTD.
  void hxst1_calculate_area();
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
  double hxst1_calculate_lmtd(double shell_in, double shell_out, double tube_in, double tube_out);
  void hxst1_calculate_t_diff();

  // Shells in series (hx_shells_series.cpp): 1 when the shells were stepped.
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
  void hxst1_GetRange_u_coeff_for_air_cooler();
  void hxst1_calculate_u_coeff_for_air_cooler();

  // Design checks, name/value lists, result writers, request operations ---------------

  // State, in the host's member order --------------------------------------------------
  HX_INFO* record = nullptr;
  HX_INFO info = {};
};
