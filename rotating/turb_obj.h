// CTurbObj: the turbine equipment class (category group EQ_CAT_TURBINE), with
// the texts, slot names and status steps it shows and stores.
#pragma once

#include <cstddef>

#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "framework/size_outcome.h"
#include "framework/status_steps.h"
#include "framework/stream_amount.h"
#include "rotating/turb_info.h"

// Texts of the turbine: messages, status lines and slot names ----------------------
namespace turb_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

using ::StatusStep;

// Streams and ports.
inline constexpr StatusStep kStatusCheckingInlets = {35, "Checking inlets.."};
inline constexpr StatusStep kStatusCheckingExits = {35, "Checking exits..."};
inline constexpr const char* kSlotInletStreamList = "Inlet stream";
inline constexpr const char* kPortSteamSupply = "STEAM SUPPLY";
inline constexpr const char* kPrefixInletConnector = "_in_";

// Inputs of the component record, the project item and the block.
inline constexpr const char* kCriterionOverdesign = "Turbine overdesign factor";
inline constexpr const char* kSlotExitPressure = "EXIT PRESSURE";
inline constexpr const char* kSlotInletPressure = "INLET PRESSURE";
inline constexpr const char* kSlotSteamPressure = "CpSteamGaugePressure";
inline constexpr const char* kSlotBlockSteamPressure = "STEAM PRESSURE-GAUGE";
inline constexpr const char* kSlotDesignTemperatureOutlet = "CpDesignTemperatureOutlet";
inline constexpr const char* kSlotBlockExitTemperature = "EXIT TEMPERATURE";
inline constexpr const char* kSlotDesignTemperatureInlet = "CpDesignTemperatureInlet";
inline constexpr const char* kSlotBlockInletTemperature = "Inlet temperature";
inline constexpr const char* kSlotNumberItems = "CpNumberItems";
inline constexpr const char* kSlotEfficiency = "EFFICIENCY";
inline constexpr const char* kSlotPowerOutput = "CpPowerOutput";
inline constexpr const char* kSlotBlockPowerOutput = "POWER OUTPUT";
inline constexpr const char* kSlotDriverPower = "CpDriverPower";
inline constexpr const char* kSlotBlockDriverPower = "DRIVER POWER";
inline constexpr const char* kSlotWork = "WORK";
inline constexpr const char* kSlotDriverPowerSim = "DRIVER POWER (SIM)";
inline constexpr const char* kItemModelCompressor = "COMPR";

// Fluids chosen by the inlets' smallest vapour density (GM/CC).
inline constexpr const char* kFluidLightGas = "Miscellaneous Organic Gas";
inline constexpr const char* kFluidHydrocarbonGas = "Hydrocarbon Gas";
inline constexpr const char* kFluidInorganicGas = "Inorganic Gas";
inline constexpr const char* kPhaseGas = "Gas";

// Results.
inline constexpr const char* kSlotDesignGaugePressure = "CpDesignGaugePressure";
inline constexpr const char* kSlotDesignTemperature = "CpDesignTemperature";
inline constexpr const char* kSlotOperatingTemperature = "CpTemperature";
inline constexpr const char* kSlotFractionalEfficiency = "FRACTIONAL EFFICIENCY";
inline constexpr const char* kSlotGasRate = "Gas rate";
inline constexpr const char* kSlotHeatCapacityRatio = "Heat capacity ratio";
inline constexpr const char* kSlotGasInletTemperature = "Gas inlet temperature";
inline constexpr const char* kSlotGasOutletTemperature = "Gas outlet temperature";
inline constexpr const char* kSlotGasInletPressure = "Gas inlet pressure";
inline constexpr const char* kSlotGasOutletPressure = "Gas outlet pressure";

// Units names.
inline constexpr const char* kUnitsDegR = "DEG R";
inline constexpr const char* kUnitsCalPerGramDegC = "CAL/G/DEG C";

// Messages.
inline constexpr const char* kMsgNoPower =
    "Turbine power output cannot be calculated. Please check inlet and exit stream(s).";
// What the expansion lacks, said before the line above, one line per cause.
inline constexpr const char* kMsgNoGasRate =
    "No vapour flow was found: no inlet stream gives a \"VAPOR MASS FLOW\".";
// What a stream without the slot leaves the turbine without, beside the
// causes above, which name no stream.
inline constexpr const char* kLackGasRate = "the turbine has no steam (vapour) flow.";
inline constexpr const char* kLackInletPressure = "the turbine has no inlet pressure.";
inline constexpr const char* kLackExitPressure = "the turbine has no exit pressure.";
inline constexpr const char* kLackInletTemperature = "the turbine has no inlet temperature.";
inline constexpr const char* kLackDesignPressure =
    "\"CpDesignGaugePressure\" is not worked out and not written.";
inline constexpr const char* kLackDesignTemperature =
    "\"CpDesignTemperature\" is not worked out and not written.";
inline constexpr const char* kLackExitTemperature =
    "\"Gas outlet temperature\" is not worked out and not written.";
inline constexpr const char* kMsgNoMolecularWeight =
    "No molecular weight was found: no inlet stream gives a \"MOLECULAR WEIGHT\".";
inline constexpr const char* kMsgNoHeatCapacity =
    "No vapour heat capacity of \"%s\" was found in the property data (\"HEAT CAPACITY "
    "VAPOR\").";
inline constexpr const char* kMsgHeatCapacityNotAboveR =
    "The vapour heat capacity of \"%s\" (%g BTU/LB/DEG F) is not above R/MW (%g BTU/LB/DEG F "
    "for a molecular weight of %g): it describes no gas.";
inline constexpr const char* kMsgNoInletPressure =
    "No inlet pressure was found: neither the inlet stream(s) (\"PRESSURE\") nor the item "
    "(\"INLET PRESSURE\", \"CpSteamGaugePressure\") gives one.";
inline constexpr const char* kMsgNoExitPressure =
    "No exit pressure was found: neither the exit stream(s) (\"PRESSURE\") nor the item "
    "(\"EXIT PRESSURE\") gives one.";
inline constexpr const char* kMsgPressureNotFalling =
    "The exit pressure (%.3f PSIA) is not below the inlet pressure (%.3f PSIA): a turbine "
    "expands its gas.";
inline constexpr const char* kMsgNoInletTemperature =
    "No inlet temperature was found: neither the inlet stream(s) (\"TEMPERATURE\") nor the "
    "item (\"CpDesignTemperatureInlet\", \"Inlet temperature\") gives one.";
// The heat capacity is the fluid's at the exit: without an exit temperature
// no power is worked out.
inline constexpr const char* kMsgNoExitTemperature =
    "No exit temperature was found: neither the exit stream(s) (\"TEMPERATURE\") nor the "
    "item (\"CpDesignTemperatureOutlet\", \"EXIT TEMPERATURE\") gives one, and the heat "
    "capacity is taken at the exit.";
inline constexpr const char* kLackExitTemperatureForPower =
    "the turbine has no exit temperature.";
inline constexpr const char* kMsgInletTemperatureNotAboveZero =
    "The inlet temperature (%.2f DEG F) is not above absolute zero.";

// Status lines, in the order they run.
inline constexpr StatusStep kStatusSetupStart[] = {
    {30, "Initializing model variables."},
    {35, "Checking inlets..."},
    {35, "Obtaining process parameters. Please wait..."},
    {35, "Obtaining inlet stream information."},
    {40, "Obtaining inlet stream properties."},
};
inline constexpr int kStatusInletPercent = 45;
inline constexpr int kStatusExitPercent = 50;
inline constexpr const char* kStatusMassFlow = "Obaining mass flow.";
inline constexpr const char* kStatusDensity = "Obaining density.";
inline constexpr const char* kStatusVolumeFlow = "Calculating volumetric flow rate.";
inline constexpr const char* kStatusOverallMassFlow = "Calculating overall mass flow.";
inline constexpr const char* kStatusPressure = "Obtaining pressure.";
inline constexpr const char* kStatusTemperature = "Obaining temperature";
inline constexpr const char* kStatusMolecularWeight = "Obaining molecular weight.";
inline constexpr const char* kStatusExitVaporFlow = "Obtaining vapor mass flow.";
inline constexpr const char* kStatusMaxExitPressure = "Estimating maximum exit pressure.";
inline constexpr const char* kStatusMaxExitTemperature = "Estimating maximum exit temperature.";
inline constexpr StatusStep kStatusInletsDone[] = {
    {50, "Obtained inlet stream properties."},
    {50, "Obtaining exit stream information. Please wait.."},
};
inline constexpr StatusStep kStatusExitsDone[] = {
    {60, "Obtained exit stream properties."},
    {61, "Calculating minimum and maximum pressure and temperature."},
};
inline constexpr StatusStep kStatusDesign = {65, "Calculating design temperature and pressure."};
inline constexpr StatusStep kStatusSetupEnd[] = {
    {65, "Obtained process information. Beginning sizing..."},
    {65, "Calculating overall fluid density."},
    {65, "Proceeding capacity calculation."},
};
inline constexpr StatusStep kStatusEfficiency = {70, "Obtaining efficiency."};
inline constexpr StatusStep kStatusDriverPower = {70, "Obtaining driver power."};
inline constexpr StatusStep kStatusCalculatingPower = {70, "Calculating driver power."};
inline constexpr StatusStep kStatusOverdesign = {75, "Adding overdesign factor to driver power."};
inline constexpr StatusStep kStatusSizingDone[] = {
    {80, "Obtained driver power."},
    {85, "Completed sizing of turbine."},
};
inline constexpr int kStatusWritingPercent = 90;
inline constexpr StatusStep kStatusWritingStart[] = {
    {90, "Writing sizing results to the file."},
    {90, "Writing design results."},
};
inline constexpr const char* kStatusWritingPower = "Writing power output.";
inline constexpr const char* kStatusWritingEfficiency = "Writing fractional efficiency.";
inline constexpr const char* kStatusWritingCount = "Writing number of identical items.";
inline constexpr const char* kStatusWritingGasRate = "Writing gas flow rate.";
inline constexpr const char* kStatusWritingRatio = "Writing heat capacity ratio.";
inline constexpr const char* kStatusWritingInletTemperature = "Writing inlet gas temperature.";
inline constexpr const char* kStatusWritingOutletTemperature = "Writing outlet gas temperature.";
inline constexpr const char* kStatusWritingInletPressure = "Writing inlet gas pressure.";
inline constexpr const char* kStatusWritingOutletPressure = "Writing outlet gas pressure.";
inline constexpr StatusStep kStatusWritingDone[] = {
    {90, "Completed writing results to the file."},
    {90, "Completed turbine design."},
};

}  // namespace turb_text

class CTurbObj : public CSizeEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  explicit CTurbObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                    const char* a2 = "", const char* size_db = "",
                    const char* calling_context = "", void* owner_window = nullptr,
                    CkvProject* project = nullptr, CkvSimCase* sim_case = nullptr);
  // Conversion: the start-up runs anew with the other object's arguments.
  explicit CTurbObj(CSizeEquip& other);
  // Copy: a start-up of its own, then the other's record and copies of its
  // stream lists.
  CTurbObj(CTurbObj& other);
  CTurbObj& operator=(CTurbObj& other);
  ~CTurbObj() override;

  // Public operations ----------------------------------------------------------
  int SetInletStreams(void* list);
  int SetExitStreams(void* list);
  void GetInletStreams(void* list);
  void GetExitStreams(void* list);
  // The class record as it stands (read-only), for the host's reports.
  const TURBINE_INFO& GetTurbineInfo() const { return *record; }

  // Virtual operations, in the host's slot order -------------------------------
  int Size() override;
  // The turbine reads everything in Size and exchanges nothing with a screen.
  int GetLastInfo() override { return 0; }
  int SetValues(CStrList& names, CStrList& values) override;
  int ReturnValues(CStrList& names, CStrList& values) override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  void PresetTurbinePart();

  // Set-up ------------------------------------------------------------------------
  int GetDesCriteriaInfo();
  int turb_stp();
  // A value of the component record, else of the block, converted into
  // `units` (0 included: 0 DEG F is a temperature); `not_given` when neither
  // holds one.
  double ItemValue(const char* slot, const char* block_slot, const char* units,
                   double not_given);
  void turb_assign_pressures(double min_inlet_press, double max_exit_press);
  void turb_assign_temperatures(double min_inlet_temp, double max_exit_temp);
  // Each settled by the one rating rule; `kept` is the project item's.
  void turb_stp_get_design_pressure(std::optional<double> kept);
  void turb_stp_get_design_temp(std::optional<double> kept);

  // Sizing ------------------------------------------------------------------------
  int turb_siz();
  int turbine_calculate_power_output();
  void calculate_fluid_Cp();

  // Results -----------------------------------------------------------------------
  int turbine_write_results();
  void turb_stp_write_design_pressure();
  void turb_stp_write_design_temp();

  // State, in the host's member order ---------------------------------------------
  TURBINE_INFO* record = nullptr;
  TURBINE_INFO info = {};
  void* inlet_streams = nullptr;
  void* exit_streams = nullptr;
  SizeOutcome outcome;
};
