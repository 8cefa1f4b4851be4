// CPumpObj: the pump equipment class (category group EQ_CAT_PUMP), with the
// texts, slot names and status steps it shows and stores.
#pragma once

#include <cstddef>
#include <string>

#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "framework/size_outcome.h"
#include "framework/status_steps.h"
#include "framework/stream_amount.h"
#include "rotating/pump_info.h"
#include "rotating/screen_streams.h"

// Texts of the pump: messages, status lines and slot names --------------------
namespace pump_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

using ::StatusStep;

// Streams.
inline constexpr StatusStep kStatusCheckingInlets = {35, "Checking inlets.."};
inline constexpr StatusStep kStatusCheckingExits = {35, "Checking exits..."};
inline constexpr const char* kSlotInletStreamList = "Inlet stream";
inline constexpr const char* kSlotExitStreamList = "Exit stream";
inline constexpr const char* kPortInlet = "INLET";
inline constexpr const char* kPortOutlet = "OUTLET";
inline constexpr const char* kPrefixInletConnector = "_in_";
inline constexpr const char* kPrefixExitConnector = "_ex_";

// The item's own names of its capacity and viscosity slots, by category
// and item code.
inline constexpr const char* kItemCodeHdStock = "HD STOCK";
inline constexpr const char* kCategoryVacuumPump = "EVP";
inline constexpr const char* kCategoryGearPump = "EGP";
inline constexpr const char* kSlotCapacityGas = "CpActualGasFlowrate";
inline constexpr const char* kSlotCapacityStock = "CpStockFlowrateAD";
inline constexpr const char* kSlotCapacityLiquid = "CpLiquidFlowrate";
inline constexpr const char* kSlotViscosityGearPump = "CpViscosityCS";
inline constexpr const char* kSlotViscosity = "CpFluidViscosity";

// Stored inputs of the component record, the project item and the block.
inline constexpr const char* kSlotOverdesignFactor = "Pump overdesign factor";
inline constexpr const char* kSlotFluidHead = "CpFluidHead";
inline constexpr const char* kSlotDriverPower = "CpDriverPower";
inline constexpr const char* kSlotSpecificGravity = "CpFluidSpecificGravity";
inline constexpr const char* kSlotEfficiencyPercent = "CpPumpEfficiencyPercent";
inline constexpr const char* kSlotEfficiencyPercentSim = "PUMP % EFFICIENCY";
inline constexpr const char* kSlotFractionalEfficiency = "PUMP FRACTIONAL EFFICIENCY";
inline constexpr const char* kSlotEfficiencySim = "PUMP EFFICIENCY";
inline constexpr const char* kSlotBlockSpecificGravity = "liquid specif. grav.";
inline constexpr const char* kSlotDriverPowerSim = "DRIVER POWER (SIM)";
inline constexpr const char* kSlotBlockHead = "HEAD";
inline constexpr const char* kSlotBlockViscosity = "Viscosity";
inline constexpr const char* kSlotNumberItems = "CpNumberItems";
inline constexpr const char* kSlotDesignGaugePressure = "CpDesignGaugePressure";
inline constexpr const char* kSlotDesignTemperature = "CpDesignTemperature";
inline constexpr const char* kSlotExitPressure = "EXIT PRESSURE";
inline constexpr const char* kSlotBlockDesignPressure = "Design press. -gauge";
inline constexpr const char* kSlotDesignTemperatureOutlet = "CpDesignTemperatureOutlet";
inline constexpr const char* kSlotBlockExitTemperature = "EXIT TEMPERATURE";
inline constexpr const char* kSlotBlockDesignTemperature = "Design temperature";
inline constexpr const char* kSlotOperatingTemperature = "CpTemperature";
inline constexpr const char* kSlotError = "Error";
inline constexpr const char* kCriterionMinDesignPressure = "Minimum Design Pressure";
inline constexpr const char* kCriterionMinDesignTemperature = "Minimum Design Temperature";

// Names of the sizing screen's name/value lists.
using screen_stream_text::kScreenInletStream;
using screen_stream_text::kScreenOutletStream;
inline constexpr const char* kScreenOverdesignFactor = "Capacity Overdesign Factor";
inline constexpr const char* kScreenTotalMassFlow = "Total Mass Flow";
inline constexpr const char* kScreenTotalVolumeFlow = "Total Volume Flow";
inline constexpr const char* kScreenMinDensity = "Minimum Fluid Density";
inline constexpr const char* kScreenMinMolecularWeight = "Minimum Fluid Molecular Weight";
inline constexpr const char* kScreenMinInletPressure = "Minimum Inlet Pressure";
inline constexpr const char* kScreenMaxExitPressure = "Maximum Exit Pressure";
inline constexpr const char* kScreenMinInletTemperature = "Minimum Inlet Temperature";
inline constexpr const char* kScreenMaxExitTemperature = "Maximum Exit Temperature";
inline constexpr const char* kScreenDesignPressure = "Design Pressure";
inline constexpr const char* kScreenFluidDensity = "Fluid Density";

// Units names.
inline constexpr const char* kUnitsMpaS = "MPA-S";

// Messages.
inline constexpr const char* kMsgMultipleInletsChosen =
    "PUMP SIZING: Multiple Inlet Streams Found \nThe Interactive Sizer has selected %s as the "
    "inlet stream based on the criteria \nthat this is the stream with the maximum total mass "
    "flow rate \nPlease verify inlet stream selection.";
inline constexpr const char* kMsgMultipleExitsChosen =
    "PUMP SIZING: Multiple Exit Streams Found \nThe Interactive Sizer has selected %s as the "
    "outlet stream based on the criteria \nthat this is the stream with the maximum total mass "
    "flow rate \nPlease verify outlet stream selection.";
inline constexpr const char* kMsgMultipleInlets =
    "Identified more than one inlet stream.  The sum of the liquid (and solid) flowrates of all "
    "inlet streams is used in capacity calculations.";
inline constexpr const char* kMsgInletVapor =
    "Inlet stream(s) may contain vapor phase. Please check inlet stream(s) \n(Any vapor flow "
    "present, will not be used in estimation of pump capacity)";
inline constexpr const char* kMsgMultipleExits =
    "Identified more than one exit stream(Exit streams used only for Pressure and Temperature "
    "determination).";
inline constexpr const char* kMsgExitVapor =
    "Exit stream(s) may contain vapor phase. Please check exit stream(s)";
inline constexpr const char* kMsgHeadPressureCheck =
    "------Please check inlet and exit pressure conditions.------\n"
    "Exit P(max.) found to be <= Inlet P(min.)conditions. (Cannot estimate pump head)\n"
    "\tMax. Exit pressure = ";
inline constexpr const char* kMsgScreenStreamUnknown =
    "\"%s\" given as \"%s\" is no stream of the project. The connected streams are kept.";
inline constexpr std::size_t kMessageTextLen = 320;
inline constexpr const char* kErrorNoHeadNoInletPressure =
    "No pump head: no inlet pressure was found. The pump is not sized.";
inline constexpr const char* kErrorNoHeadNoExitPressure =
    "No pump head: no exit pressure was found. The pump is not sized.";
inline constexpr const char* kErrorNoHeadExitNotAboveInlet =
    "No pump head: the exit pressure is not above the inlet pressure. The pump is not sized.";
inline constexpr const char* kMsgNoInletPressure =
    "No inlet pressure was found in the inlet stream(s) (slot \"PRESSURE\"). Cannot estimate "
    "pump head.";
inline constexpr const char* kMsgNoExitPressure =
    "No exit pressure was found in the exit stream(s) (slot \"PRESSURE\"). Cannot estimate pump "
    "head.";
// Some of several inlets (exits) give no pressure, or no flow: what the
// others give is no least inlet pressure (largest exit pressure, flow).
inline constexpr const char* kErrorNoHeadInletWithoutPressure =
    "No pump head: an inlet stream gives no pressure. The pump is not sized.";
inline constexpr const char* kErrorNoHeadExitWithoutPressure =
    "No pump head: an exit stream gives no pressure. The pump is not sized.";
inline constexpr const char* kMsgInletWithoutPressure =
    "An inlet stream gives no pressure (slot \"PRESSURE\"): the least inlet pressure is not "
    "known. Cannot estimate pump head.";
inline constexpr const char* kMsgExitWithoutPressure =
    "An exit stream gives no pressure (slot \"PRESSURE\"): the largest exit pressure is not "
    "known. Cannot estimate pump head.";
inline constexpr const char* kMsgInletWithoutFlow =
    "An inlet stream gives no liquid or solid flow: the inlets' flow is not known. Cannot "
    "estimate pump capacity. Please check inlet stream.";
// A design temperature worked out from the inlets when nothing else gives a
// temperature (the inlet temperature and its units), and none at all.
inline constexpr const char* kMsgDesignTemperatureFromInlet =
    "No exit, block or component temperature was found: the design temperature is worked out "
    "from the largest inlet temperature, %.2f %s.";
inline constexpr const char* kMsgNoDesignTemperature =
    "No exit, inlet, block or component temperature was found: no design temperature "
    "(\"CpDesignTemperature\") is worked out or written.";
// No exit pressure and no stored design pressure: none is worked out.
inline constexpr const char* kMsgNoDesignPressure =
    "No exit pressure was found in the exit stream(s), the block or the component (slot "
    "\"PRESSURE\" or \"EXIT PRESSURE\"): the design pressure (\"CpDesignGaugePressure\") could "
    "not be worked out and is not written.";
inline constexpr const char* kMsgHeadMinInletPressure = "\n\tMin. Inlet pressure = ";
inline constexpr const char* kMsgHeadPressureFormat = "%6.2f";
inline constexpr const char* kMsgHeadFormula =
    "--------Calc. Pump head = (Pexit_max - Pin_min)*2.31/sp.grav)";
inline constexpr const char* kMsgCapacityFormat =
    "Calc Pump Capacity(%12.2f cuft/hr) = Vol Flowrate(%12.2f cuft/hr)*OverDesignFactor((%4.2f "
    "cuft/hr)";
// No volume flow and no liquid density of the inlets' own: no head.
inline constexpr const char* kMsgNoLiquidDensity =
    "No inlet flow and no \"LIQUID MASS DENSITY\" was found in the inlet stream(s): the "
    "specific gravity is unknown. Cannot estimate pump head.";
inline constexpr const char* kErrorNoHeadNoDensity =
    "No pump head: neither an inlet flow nor a liquid density gives a specific gravity. The "
    "pump is not sized.";
// What a stream without the slot leaves the pump without, beside the
// messages above that name no stream.
inline constexpr const char* kLackInletFlow = "the pump has no inlet flow.";
// An inlet whose liquid flow rests on both defaults: no density of its own
// and nothing (a solid flow or a total) that tells its solids. The stream.
inline constexpr const char* kNoteLiquidAlone =
    "Stream \"%s\" gives no \"SOLID MASS FLOW\", \"TOTAL MASS FLOW\" or \"LIQUID MASS "
    "DENSITY\": it is pumped as a liquid alone, at 62.4 PCF.";
// The item as an error names it.
inline constexpr const char* kItemWordPump = "pump";
// An exit stream without a temperature: a pump hardly warms its liquid, so
// the design takes it at the largest inlet temperature (%.2f %s); without
// one, no design temperature is worked out.
inline constexpr const char* kLackExitTemperatureAtInlet =
    "it is taken at the largest inlet temperature, %.2f %s, for \"CpDesignTemperature\".";
inline constexpr const char* kLackDesignPressure =
    "\"CpDesignGaugePressure\" is not worked out and not written.";
inline constexpr const char* kLackDesignTemperature =
    "\"CpDesignTemperature\" is not worked out and not written.";
inline constexpr const char* kLackInletPressure = "the pump has no inlet pressure for its head.";
inline constexpr const char* kLackExitPressure = "the pump has no exit pressure for its head.";
inline constexpr const char* kLackInletPressureOfSeveral =
    "the pump's head is not worked out from the other inlets.";
inline constexpr const char* kLackExitPressureOfSeveral =
    "the pump's head is not worked out from the other exits.";
inline constexpr const char* kLackInletFlowOfSeveral =
    "the pump's capacity is not worked out from the other inlets.";
inline constexpr const char* kMsgNoInletFlow =
    "No inlet flow specified. Cannot estimate pump capacity. Please check inlet stream.";
inline constexpr const char* kMsgDriverPowerLeft =
    "Driver Power is not specified by the user, and will be estimated by the Korvan evaluation "
    "engine.";
inline constexpr const char* kMsgIncompleteItem =
    "This item cannot be sized because of incomplete information.\n"
    "Capacity cannot be calculated. Please check flow rates.";

// Status lines of the set-up, in the order they run.
inline constexpr StatusStep kStatusSetupStart[] = {
    {30, "Initializing model variables."},
    {35, "Obtaining process parameters. Please wait..."},
    {35, "Obtaining inlet stream information from process simulation data."},
    {40, "Obtaining inlet stream properties."},
};
inline constexpr int kStatusStreamStepPercent = 45;
inline constexpr int kStatusExitStepPercent = 50;
inline constexpr const char* kStatusMassFlow = "Obaining mass flow.";
inline constexpr const char* kStatusDensity = "Obaining density.";
inline constexpr const char* kStatusViscosity = "Obaining liquid viscosity.";
inline constexpr const char* kStatusVolumeFlow = "Calculating volumetric flow rate.";
inline constexpr const char* kStatusOverallMassFlow = "Calculating overall mass flow.";
inline constexpr const char* kStatusPressure = "Obtaining pressure.";
inline constexpr const char* kStatusTemperature = "Obaining temperature";
inline constexpr const char* kStatusMolecularWeight = "Obaining molecular weight.";
inline constexpr const char* kStatusMaxViscosity = "Estimating maximum viscosity.";
inline constexpr const char* kStatusMaxExitPressure = "Estimating maximum exit pressure.";
inline constexpr const char* kStatusMaxExitTemperature = "Estimating maximum exit temperature.";
inline constexpr StatusStep kStatusInletsDone[] = {
    {50, "Obtained inlet stream properties."},
    kStatusCheckingExits,
    {50, "Obtaining exit stream information. Please wait.."},
};
inline constexpr const char* kStatusExitsObtained = "Obtained exit stream properties.";
inline constexpr StatusStep kStatusExitsDone[] = {
    {60, kStatusExitsObtained},
    {60, kStatusExitsObtained},
    {61, "Obtained process parameters required for sizing."},
    {62, "Obtaining equipment design conditions."},
    {65, "Calculating design temperature and pressure."},
};
inline constexpr StatusStep kStatusDesignDone[] = {
    {65, "Obtained simulator information. Beginning calculations."},
    {65, "Calculating overall fluid density."},
};
inline constexpr StatusStep kStatusSetupEnd = {65, "Proceeding capacity calculation."};

// Status lines of the sizing and the result writer.
inline constexpr StatusStep kStatusCheckingParameters = {67, "Checking process parameters."};
inline constexpr StatusStep kStatusSpecificGravity = {72, "Obtaining liquid specific gravity."};
inline constexpr StatusStep kStatusTotalHead = {73, "Obtaining total head for pump."};
inline constexpr StatusStep kStatusCalculatingHead = {73, "Calculating head."};
inline constexpr StatusStep kStatusCalculatingCapacity = {75, "Calculating pump capacity."};
inline constexpr StatusStep kStatusCapacityDone[] = {
    {77, "Pump capacity calculated."},
    {80, "Checking driver power..."},
};
inline constexpr StatusStep kStatusSizingDone = {88, "Completed sizing of pump. "};
inline constexpr StatusStep kStatusWritingStart[] = {
    {89, "Writing design results."},
    {89, "Writing sizing results to the file."},
};
// Each group of results is written under its own line, at one percentage.
inline constexpr int kStatusWritingPercent = 89;
inline constexpr const char* kStatusWritingEfficiency = "Writing pump efficiency.";
inline constexpr const char* kStatusWritingCapacity = "Writing pump capacity.";
inline constexpr const char* kStatusWritingHead = "Writing pump head.";
inline constexpr const char* kStatusWritingGravity = "Writing liquid specific gravity.";
inline constexpr const char* kStatusWritingViscosity = "Writing liquid viscosity.";
inline constexpr StatusStep kStatusWritingDone[] = {
    {90, "Completed writing results to the file."},
    {95, "Closing pump expert sizing module."},
};

}  // namespace pump_text

class CPumpObj : public CSizeEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  explicit CPumpObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                    const char* a2 = "", const char* size_db = "",
                    const char* calling_context = "", void* owner_window = nullptr,
                    CkvProject* project = nullptr, CkvSimCase* sim_case = nullptr);
  // Selection: a simulator block alone (the two last texts are not used).
  CPumpObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name, const char* a3,
           const char* a4);
  // Conversion: the start-up runs anew with the other object's arguments;
  // nothing of a derived part of `other` is taken.
  explicit CPumpObj(CSizeEquip& other);
  // Copy: a start-up of its own, then the other's record and copies of its
  // stream lists.
  CPumpObj(CPumpObj& other);
  CPumpObj& operator=(CPumpObj& other);
  ~CPumpObj() override;

  // Public operations -------------------------------------------------------------
  // Back to the state after construction, except that the item count is 0.
  int Initialize();
  int SetInletStreams(void* list);
  int SetExitStreams(void* list);
  void GetInletStreams(void* list);
  void GetExitStreams(void* list);
  // The class record as it stands (read-only), for the host's reports.
  const PUMP_INFO& GetPumpInfo() const { return *record; }

  // Virtual operations, in the host's slot order ----------------------------------
  int Size() override;
  int GetLastInfo() override;
  int SetValues(CStrList& names, CStrList& values) override;
  int ReturnValues(CStrList& names, CStrList& values) override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  // Record and stream lists ----------------------------------------------------------
  void PresetPumpPart();
  void CopyPumpPart(const CPumpObj& other);
  void FreeStreamLists();
  bool IsHdStock() const;
  // The item's own slot names for its capacity and viscosity, from its
  // category code and item code compared ignoring case, so that a code
  // written in lower case, or an item of another category sized as a pump,
  // still gets the pump's own names.
  struct SlotNames {
    const char* capacity;
    const char* viscosity;
  };
  SlotNames ItemSlotNames();
  void ShowBox(const char* text) const;
  // Whether a stream named on the screen under `screen_name` fits a stream
  // name and is a stream of the project; otherwise the refusal is reported.
  bool ScreenStreamIsKnown(const char* stream, const char* screen_name);

  // Stored-input layers (pump_obj.cpp) -----------------------------------------------
  int pump_stp_get_kvpcomp_info();
  // The factor stored with the capacity stands while the capacity does; a
  // factor given (`given`, from `given_name`) that differs is said.
  void KeepStoredFactor(const char* given_name, double given);
  int pump_stp_get_block_info();
  void pump_stp_read_stored_layer(CkvValueObject* object);
  int pump_stp_get_proc_info();
  void pump_stp_get_proc_efficiency();
  int GetDesCriteriaInfo();
  // The stream of a list reported on the screen, and the box that names it
  // when several were compared (`out` of kStreamNameLen).
  void ChooseReportedStream(void* list, const char* box_format, char* out);

  // Stream set-up and design conditions (pump_sizing.cpp) ----------------------------
  int pump_stp();
  void pump_stp_read_inlets();
  void pump_stp_read_exits();
  void pump_stp_design_conditions();
  // Each settled by the one rating rule; `kept` is the project item's.
  int pump_stp_get_design_pressure(std::optional<double> kept);
  int pump_stp_get_design_temp(std::optional<double> kept);
  // The design temperature from the largest inlet temperature when nothing
  // else gives one (with a note); none, with a warning, when no inlet gives
  // one either.
  void DesignTemperatureFromInlets(double minimum);
  // Names each exit stream without a temperature: taken at the largest
  // inlet temperature when there is one (true), else the design temperature
  // is not worked out (false).
  bool SayExitsWithoutTemperature();

  // Sizing ----------------------------------------------------------------------------
  int pump_siz();
  void pump_siz_head();
  double pump_get_final_capacity(double flow, double overdesign);
  double pump_get_final_driver_power(double overdesign);

  // Results ---------------------------------------------------------------------------
  // How the writer stores one result in the component record.
  enum class ResultForm {
    kPlainNumber,      // the number, with `units` as its unit text
    kInUnitSet,        // from `units` into the project's English or metric units
    kWholeNumberText,  // the whole part of the number, as a text
  };
  struct ResultRow {
    const char* status;    // progress line written before the row, or null
    const char* slot;
    double value;
    double written_above;  // the result is written only when its value is above this
    ResultForm form;
    const char* units = nullptr;
    const char* english_units = nullptr;
    const char* metric_units = nullptr;
    const char* error_text = nullptr;  // stored as the "Error" text instead, when set
    // A setting, a default or a figure scaled by one (the capacity carries
    // the overdesign factor) rather than what the streams gave: written
    // only by a pump that sized.
    bool setting = false;
  };
  int pump_write_results();
  // 1 when the result was stored.
  int pump_write_result(const ResultRow& row);
  void pump_stp_write_design_pressure();
  void pump_stp_write_design_temp();

  // Efficiency fraction to percent; room for one formatted number.
  static constexpr double kPercentPerFraction = 100.0;
  static constexpr std::size_t kNumberTextLen = 64;
  // Marker of a temperature that no stream or slot gave (DEG F).
  static constexpr double kTemperatureNotFoundDegF = -10000.0;

  // State, in the host's member order --------------------------------------------------
  PUMP_INFO* record = nullptr;
  PUMP_INFO info = {};
  void* inlet_streams = nullptr;
  void* exit_streams = nullptr;
  int fetch_pending = 1;
  // What one request works out beside the record: set by its steps, reset
  // only as a whole (construction, Initialize) and copied as a whole.
  struct RunState {
    // The largest inlet temperature the streams gave (DEG F), or the marker
    // of none; the design temperature falls back on it.
    double max_inlet_temp = kTemperatureNotFoundDegF;
    // Set when the last design rule found no temperature at all: no design
    // temperature is written then.
    bool design_temp_unknown = false;
    // Set when a listed exit stream gave no temperature (pressure): the
    // exits' maximum is then not known from the streams alone.
    bool exit_lacks_temperature = false;
    bool exit_lacks_pressure = false;
    // Set when some listed streams, not all, gave no inlet pressure, no
    // liquid or solid flow, or no exit pressure, while the record's figure
    // is theirs: the least inlet pressure, the inlets' flow or the largest
    // exit pressure is then not known, and none is worked out from the
    // others.
    bool inlet_pressure_partial = false;
    bool inlet_flow_partial = false;
    bool exit_pressure_partial = false;
    // The error of a capacity stored below 0 on the item (empty: none): said
    // and the pump not sized when no other layer gives a capacity.
    std::string refused_capacity;
    // Set when the design pressure is the rating kept on the project item:
    // it may be a vacuum rating at or below 0 absolute and is written as it
    // is.
    bool design_press_kept = false;
    // The liquid density the inlets gave themselves (their mean, PCF), 0
    // when none did; and whether the fluid density is only the assumed
    // water's.
    double given_liquid_density = 0.0;
    bool density_assumed = false;
    SizeOutcome outcome;
  };
  RunState run;
};
