// CFurObj: the fired heater equipment class (category group EQ_CAT_FURNACE),
// with the texts, slot names and status steps it shows and stores.
#pragma once

#include <cstddef>
#include <string>

#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "framework/size_outcome.h"
#include "framework/status_steps.h"
#include "solids/fur_info.h"

// Texts of the fired heater: messages, status lines and slot names ---------------
namespace fur_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

using ::StatusStep;

// Criteria, item and block inputs.
inline constexpr const char* kCriterionEfficiency = "Furnace fractional efficiency";
inline constexpr const char* kCriterionHeatingValue = "Fuel heating value";
inline constexpr const char* kSlotNumberItems = "CpNumberItems";
inline constexpr const char* kSlotDuty = "CpDuty";
inline constexpr const char* kSlotCombustionEfficiency = "COMBUSTION EFFICIENCY";
// Where the simulator reports the absorbed duty, in the order they are asked.
inline constexpr const char* kSlotBlockDutySim = "duty (sim)";
inline constexpr const char* kSlotHxDutySim = "hx duty (sim)";
inline constexpr const char* kSlotHeatDutySim = "heat duty (sim)";
inline constexpr const char* kSlotSpecifiedDuty = "SPECIFIED DUTY";
inline constexpr const char* kSlotDutySimUpper = "DUTY (sim)";
inline constexpr const char* kSlotUtilityId = "UTILITY ID";

// Ports and block stream slots.
inline constexpr const char* kPortInlet = "INLET";
inline constexpr const char* kPortFuelInlet = "Fuel Inlet";
inline constexpr const char* kPortOutlet = "OUTLET";
inline constexpr const char* kPrefixInlet = "_in_";
inline constexpr const char* kPrefixExit = "_ex_";
inline constexpr const char* kSlotInletStream = "Inlet stream";
inline constexpr const char* kSlotExitStream = "Exit stream";
inline constexpr const char* kSlotFuelLabels = "FUEL STREAM";
inline constexpr const char* kSlotFlueLabels = "COMBUSTION PRODUCT";
inline constexpr const char* kSlotAirLabels = "AIR FEED";
inline constexpr const char* kSlotColdInletStream = "COLD INLET STREAM";
inline constexpr const char* kSlotShellInlet = "SHELL INLET STREAM";
inline constexpr const char* kSlotShellOutlet = "SHELL OUTLET STREAM";
inline constexpr const char* kSlotTubeInlet = "TUBE INLET STREAM";
inline constexpr const char* kSlotTubeOutlet = "TUBE OUTLET STREAM";
inline constexpr const char* kSlotHotInletPressure = "HOT INLET PRESSURE";
inline constexpr const char* kSlotHotExitPressure = "HOT EXIT PRESSURE";
inline constexpr const char* kSlotHotInletTemperature = "HOT INLET TEMPERATURE";
inline constexpr const char* kSlotHotExitTemperature = "HOT EXIT TEMPERATURE";
inline constexpr const char* kEndInlet = "Inlet";
inline constexpr const char* kEndExit = "Exit";
inline constexpr const char* kPhaseGas = "Gas";

// Results.
inline constexpr const char* kSlotDesignGaugePressure = "CpDesignGaugePressure";
inline constexpr const char* kSlotDesignTemperature = "CpDesignTemperature";
inline constexpr const char* kSlotProcessType = "CpProcessType";
inline constexpr const char* kProcessGas = "GAS";
inline constexpr const char* kProcessLiquid = "LIQ";
inline constexpr const char* kSlotFlow = "CpStandardGasFlowrate";
inline constexpr const char* kSlotAbsorbedDuty = "Furnace duty (absorbed)";
inline constexpr const char* kSlotFiredDuty = "Furnace duty (fired)";
inline constexpr const char* kSlotEfficiency = "Furnace efficiency";

// The fuel stream and the utility specifications.
inline constexpr const char* kUtilityDatabase = "UTILITY";
inline constexpr const char* kSlotObjectName = "Object Name";
inline constexpr const char* kSlotStreamType = "Stream Type";
inline constexpr const char* kStreamTypeUtility = "Utility";
inline constexpr const char* kSlotDescription = "DESCRIPTION";
inline constexpr const char* kDefaultDescription = "Fuel";
inline constexpr const char* kFluidFuel = "Fuel";
inline constexpr const char* kDefaultFluid = "Hydrocarbon Gas";
inline constexpr const char* kSlotRate = "Rate";
inline constexpr const char* kSlotStreamDuty = "DUTY";
inline constexpr const char* kSlotPrimaryFluid = "PRIMARY FLUID COMPONENT";
inline constexpr const char* kSlotVaporFraction = "VAPOR FRACTION";
inline constexpr const char* kEntryInletTemperature = "Inlet temperature";
inline constexpr const char* kEntryPressure = "Pressure";
inline constexpr const char* kEntryFluid = "Fluid";
inline constexpr const char* kEntryDescription = "Description";

// Units names.
inline constexpr const char* kUnitsMmbtuPerHour = "MMBTU/H";
inline constexpr const char* kUnitsMegawatt = "MEGAW";

// Messages.
inline constexpr const char* kMsgNoHeatingValue =
    "Fuel heating value not found in design criteria. Fuel flow is not calculated.";
inline constexpr const char* kMsgStreamsNotProper =
    "Inlet and exit stream information is not proper.";
inline constexpr const char* kMsgNoDensity =
    "Density cannot be obtained for stream. Density of water is used.";
inline constexpr const char* kMsgHotProcess =
    "Process fluid is specified as hot fluid. Furnace design cannot proceed with this "
    "specification.";
inline constexpr const char* kMsgUnidentified = "Unable to identify streams for the furnace.";
// Every name a new fuel stream may take is held by another stream: the
// utility, and its numbered names up to the limit.
inline constexpr const char* kMsgFuelNamesUsedUp =
    "No new fuel stream can be named for utility \"%s\": \"%s\" and its numbered names \"%s-1\" "
    "to \"%s-%d\" are all taken (a fuel stream takes at most %d numbered names). No fuel "
    "stream was created.";
inline constexpr const char* kMsgHotColdNames =
    "Hot and cold inlet streams are not properly specified.";
inline constexpr const char* kMsgColdNotProper = "Cold stream information is not proper.";
inline constexpr const char* kMsgColdUtilNotProper =
    "Cold inlet and exit stream information is not proper.";
inline constexpr const char* kMsgShellNotProper =
    "Shell inlet and exit stream information is not proper.";
inline constexpr const char* kMsgTubeNotProper =
    "Tube inlet and exit stream information is not proper.";
// Why no process volume flow could be worked out.
inline constexpr const char* kMsgNoInletWithFlow =
    "No process inlet stream: none of the simulator block's \"Inlet stream\" streams (other than "
    "fuel and air) gives a positive \"TOTAL MASS FLOW\".";
inline constexpr const char* kMsgNoExitWithFlow =
    "No process exit stream: none of the simulator block's \"Exit stream\" streams (other than "
    "combustion products) gives a positive \"TOTAL MASS FLOW\".";
inline constexpr const char* kMsgNoProcessStreams =
    "The process inlet and exit streams of the furnace were not both found.";
// A design state needs a stream that gives its operating state.
inline constexpr const char* kMsgNoDesignPressure =
    "The design pressure could not be worked out: no stream of the furnace gives a "
    "\"PRESSURE\". \"CpDesignGaugePressure\" is not written.";
inline constexpr const char* kMsgNoDesignTemperature =
    "The design temperature could not be worked out: no stream of the furnace gives a "
    "\"TEMPERATURE\". \"CpDesignTemperature\" is not written.";
// The process leaves the heater at its hottest and enters at its highest
// pressure: another stream's state is no bound.
inline constexpr const char* kFormatMsgExitGivesNoTemperature =
    "The design temperature could not be worked out: the process exit stream \"%s\" gives no "
    "usable \"TEMPERATURE\", and the heater's hottest process state is its exit's. "
    "\"CpDesignTemperature\" is not written.";
inline constexpr const char* kFormatMsgInletGivesNoPressure =
    "The design pressure could not be worked out: the process inlet stream \"%s\" gives no "
    "usable \"PRESSURE\", and the heater's highest process pressure is its inlet's. "
    "\"CpDesignGaugePressure\" is not written.";
// The absorbed duty over an efficiency so small that the quotient overflows.
inline constexpr const char* kMsgFiredDutyNotFinite =
    "The fired duty (the absorbed duty %g BTU/H over the efficiency %g) is not a finite "
    "number. The furnace is not sized.";
// No positive duty: neither the fired nor the absorbed duty was found.
inline constexpr const char* kMsgNoDuty =
    "No furnace duty was found: neither the item's \"CpDuty\" (the fired duty) nor the "
    "simulator block's \"duty (sim)\" (the absorbed duty) gives a positive duty in units of "
    "energy per time. The furnace is not sized.";
inline constexpr const char* kMsgNoProcessFlow =
    "Process inlet stream \"%s\" gives no positive \"TOTAL MASS FLOW\": the process volume "
    "flow cannot be worked out.";

// Status lines.
inline constexpr StatusStep kStatusCheckingInlets = {40, "Checking inlets..."};
inline constexpr StatusStep kStatusExits[] = {
    {40, "Obtaining exit stream information. Please wait.."},
    {40, "Obtaining exits..."},
};
inline constexpr StatusStep kStatusConnected = {37, "Obtaining connected stream information."};
inline constexpr StatusStep kStatusCheckingInletInfo = {40, "Checking inlet stream information."};
inline constexpr StatusStep kStatusExitInfo = {40,
                                               "Obtaining exit stream information. Please wait.."};
inline constexpr StatusStep kStatusFiredDutyStart[] = {
    {70, "Beginning sizing furnace."},
    {90, "Calculating furnace fired duty."},
};
inline constexpr StatusStep kStatusFiredDutyEnd[] = {
    {90, "Calculated furnace fired duty."},
    {95, "Completed sizing furnace."},
};
inline constexpr StatusStep kStatusDesignPressure = {81, "Calculating furnace design pressure."};
inline constexpr StatusStep kStatusWritingPressure = {85, "Writing furnace design pressure."};
inline constexpr StatusStep kStatusDesignTemperature = {86,
                                                        "Calculating furnace design temperature."};
inline constexpr StatusStep kStatusWritingTemperature = {90, "Writing furnace design temperature."};
inline constexpr StatusStep kStatusWritingProcess = {90, "Writing process type and flow."};
inline constexpr StatusStep kStatusWritingFlow = {90, "Writing process fluid flow."};
inline constexpr StatusStep kStatusWritingDuty = {90, "Writing furnace absorbed duty."};
inline constexpr StatusStep kStatusWritingEfficiency = {90, "Writing furnace efficiency."};
inline constexpr StatusStep kStatusWritingDone = {90, "Completed furnace design."};

}  // namespace fur_text

class CFurObj : public CSizeEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  explicit CFurObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                   const char* a2 = "", const char* size_db = "",
                   const char* calling_context = "", void* owner_window = nullptr,
                   CkvProject* project = nullptr, CkvSimCase* sim_case = nullptr);
  explicit CFurObj(CSizeEquip& other);
  CFurObj(CFurObj& other);
  CFurObj& operator=(CFurObj& other);
  ~CFurObj() override = default;

  // Stream names: outputs of 256 characters; a null pointer is ignored; a name
  // of 256 characters or more is refused (0) --------------------------------
  void GetProcessInletStream(char* out);
  void GetProcessExitStream(char* out);
  void GetFuelInletStream(char* out);
  int SetProcessInletStream(const char* name);
  int SetProcessExitStream(const char* name);
  int SetFuelInletStream(const char* name);
  // The class record as it stands (read-only), for the host's reports.
  const FUR_INFO& GetFurnaceInfo() const { return *record; }

  // Virtual operations, in the host's slot order -------------------------------
  int Size() override;
  // The heater reads everything in Size and exchanges nothing with a screen.
  int GetLastInfo() override { return 0; }
  int SetValues(CStrList& names, CStrList& values) override;
  int ReturnValues(CStrList& names, CStrList& values) override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  void PresetFurnacePart();
  void Show(const char* text);
  void Warn(const char* text);
  // Appended to the errors and shown unless quiet.
  void Fail(const char* text);

  // Inputs and streams (fur_obj.cpp) ----------------------------------------------
  void GetDesCriteriaInfo();
  void furnace_main_get_block_info();
  int fur_des_get_str_from_con();
  int fur_des_get_streams_from_proc_info();
  int fur_des_get_info_from_in_ex_stream();
  int fur_des_get_info_from_hot_cold_stream();
  int fur_des_get_info_from_cold_util_stream();
  int fur_des_get_info_from_shell_tube_stream();
  // Conditions of one stream end: a temperature or pressure the stream does
  // not give (or gives in a state no fluid has) is not known, never 0.
  struct EndConditions {
    double temperature = 0.0;
    double pressure = 0.0;
    double flow = 0.0;
    bool has_temperature = false;
    bool has_pressure = false;
  };
  // The highest of the values that are known; known when one of them is.
  struct Highest {
    double value = 0.0;
    bool known = false;
    void Take(double candidate, bool given) {
      if (given && (!known || candidate > value)) {
        value = candidate;
        known = true;
      }
    }
  };
  int furnace_stp_get_stream_info(const char* inlet, const char* exit, EndConditions* in,
                                  EndConditions* out);
  int ReadEnds(const char* inlet, const char* exit, EndConditions& in, EndConditions& out);
  // Copies a stream name into a record name (`dest` of 256 characters); a
  // name that does not fit is refused with the framework's error and `dest`
  // keeps what it held. True when copied.
  bool TakeStreamName(char* dest, const char* name);
  // The first stream name of a slot (component record, else block); `out` of
  // 256 characters, empty when there is none.
  void FirstNameOfSlot(const char* slot, char* out);
  // The first stream connected at a port, copied over `name` when found.
  void TakeConnected(int direction, const char* port, char* name);
  // The process phase from the process streams (the framework's rule).
  void FillPhase();
  // Fills an unknown density from the stream, else water's (with a notice).
  void FillDensity(CkvStream* stream);
  // The process density a stream gave (0 when it gave none, or a negative
  // one, already said): a missing one gives water's (with a notice).
  void TakeDensity(double density);
  // Opens the process inlet, completes the phase and density from it and
  // reads the conditions of both ends; 0 when the inlet cannot be opened.
  int ReadProcessEnds(EndConditions& in, EndConditions& out, const char* failure_message,
                      bool warn, bool phase_always);
  int CompleteRecord(const EndConditions& in, const EndConditions& out);
  // The states `end` gives, each beside the highest of its measure.
  static void TakeEnd(const EndConditions& end, Highest* temperature, Highest* pressure);
  // The largest operating temperature and pressure, where not known yet:
  // none without the process exit's temperature or the inlet's pressure.
  void TakeMaxima(const EndConditions& in, const EndConditions& out, Highest temperature,
                  Highest pressure);
  // 1 when the process volume flow is positive; else 0, with its cause
  // named in the errors unless this sizing named one already.
  int VolumeFlowResult();

  // Fired duty, results, fuel stream and ports (fur_sizing.cpp) ------------------
  int fur_size();
  int fur_write_results();
  // Writes a duty unless it was not found and the record already holds the
  // slot, so that a resizing never zeroes an earlier run's duty.
  void WriteDuty(const char* slot, double duty);
  int fur_update_fuel_info();
  int fur_add_fuel_str();
  // The fuel's state, fluid and description from the utility entry named
  // `utility`, else the process's largest operating state, "Hydrocarbon Gas"
  // and "Fuel"; a state neither gives is not known.
  struct FuelEntry {
    Highest pressure_psia;
    Highest temperature_deg_f;
    char fluid[kNameLen] = {};
    char description[kNameLen] = {};
  };
  void fur_get_util_data(const char* utility, FuelEntry* entry);
  void fur_add_fuel_utility(const FuelEntry& entry);
  int fur_str_add_energy(CkvStream* stream, const char* slot, double duty_btu_h);
  // The name a new fuel stream is made from: the block's "UTILITY ID", else
  // the host's utility name of the item's fuel port (`base` of `size`).
  bool FuelBaseName(char* base, std::size_t size);
  // The entry of the utility a fuel stream found again was made from.
  void FuelEntryOf(const char* stream_name, FuelEntry* entry);
  struct FuelConditions {
    Highest pressure_psia;
    Highest temperature_deg_f;
    const char* fluid;
    double molecular_weight;
  };
  void WriteFuelConditions(CkvStream& stream, const FuelConditions& fuel, bool new_stream);
  // A fuel stream found again gets the flow and conditions a new one would.
  void UpdateFuelConditions(CkvStream& stream, FuelEntry& entry);

  // State, in the host's member order ----------------------------------------------
  FUR_INFO* record = nullptr;
  FUR_INFO info = {};
  // Whether the last Size failed: a failed item (a step that returned 0, or
  // an error said on the way, a refused count among them) writes no result
  // and makes or updates no fuel stream.
  SizeOutcome outcome;
  // Whether `max_temp` and `max_press` hold a state a stream gave: 0 DEG F
  // and temperatures below it are states too, so the number cannot tell.
  bool max_temp_known = false;
  bool max_press_known = false;
  // The process stream whose missing state left the design temperature or
  // pressure unknown, though other streams gave one (said by `fur_size`).
  std::string temperature_unbounded_by;
  std::string pressure_unbounded_by;
};
