// CCompCore: the procedure that compressors (CCompObj) and cooling towers
// (CCoolTwObj) share, with the texts, slot names and status steps they show.
#pragma once

#include <string>

#include <cstddef>
#include <cstring>
#include <strings.h>
#include <type_traits>

#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "framework/size_outcome.h"
#include "framework/status_steps.h"
#include "framework/stream_amount.h"
#include "rotating/comp_info.h"
#include "rotating/cooltw_info.h"
#include "rotating/inlet_gaps.h"
#include "rotating/inlet_minima.h"
#include "rotating/screen_streams.h"

// Texts of the compressor (the cooling tower shows the same words) -----------
namespace comp_text {

// The host names every class shares: units, stream slots, box caption.
using namespace host_names;

using ::StatusStep;

// Streams and ports.
inline constexpr StatusStep kStatusCheckingInlets = {35, "Checking inlets.."};
inline constexpr StatusStep kStatusCheckingExits = {35, "Checking exits..."};
inline constexpr const char* kSlotInletStreamList = "Inlet stream";
inline constexpr const char* kPortInlet = "INLET";
inline constexpr const char* kPrefixInletConnector = "_in_";

// Codes of the item that change the rules.
inline constexpr const char* kCategoryIntercooler = "DGC";
inline constexpr const char* kCategoryNoDriver = "EAC";
inline constexpr const char* kCategoryExpander = "DTUR";
inline constexpr const char* kItemExpander = "TURBOEXP";
inline constexpr const char* kItemRecipGas = "RECIP GAS";
inline constexpr const char* kItemRecipMotor = "RECIP MOTR";
inline constexpr const char* kItemCentrifugal = "CENTRIF";
inline constexpr const char* kDriverGasEngine = "GAS ENGINE";
inline constexpr const char* kDriverNone = "NONE";
inline constexpr const char* kDefaultFluid = "Inorganic Gas";

// Generic names the framework maps to this item's slot names.
inline constexpr const char* kGenericCapacity = "ACTUAL CAPACITY";
inline constexpr const char* kGenericDriverPower = "CpDriverPower";
inline constexpr const char* kGenericExitPressure = "CpDesignGaugePressureOutlet";

// Stored inputs of the component record, the project item and the block.
inline constexpr const char* kSlotOverdesignFactor = "Compressor Overdesign Factor";
inline constexpr const char* kSlotDriverPower = "CpDriverPower";
inline constexpr const char* kSlotDriverPowerSim = "DRIVER POWER (SIM)";
inline constexpr const char* kSlotBlockDriverPower = "DRIVER POWER";
inline constexpr const char* kSlotSpecificHeatRatio = "CpSpecificHeatRatio";
inline constexpr const char* kSlotBlockSpecificHeatRatio = "Specific heat ratio";
inline constexpr const char* kSlotBlockSpecificHeatRatioSim = "INLET HEAT CAPACITY RATIO (SIM)";
inline constexpr const char* kSlotZInlet = "CpCompressibilityFactorInlet";
inline constexpr const char* kSlotZOutlet = "CpCompressibilityFactorOutlet";
inline constexpr const char* kSlotBlockZInlet = "INLET COMPR. FACTOR";
inline constexpr const char* kSlotBlockZOutlet = "OUTLET COMPR. FACTOR";
inline constexpr const char* kSlotBlockZInletSim = "INLET COMPRESSIBILITY FACTOR (SIM)";
inline constexpr const char* kSlotBlockZOutletSim = "OUTLET COMPRESSIBILITY FACTOR (SIM)";
inline constexpr const char* kSlotDesignTemperatureInlet = "CpDesignTemperatureInlet";
inline constexpr const char* kSlotDesignTemperatureOutlet = "CpDesignTemperatureOutlet";
inline constexpr const char* kSlotDesignPressureInlet = "CpDesignGaugePressureInlet";
inline constexpr const char* kSlotDesignPressureOutlet = "CpDesignGaugePressureOutlet";
inline constexpr const char* kSlotIntercoolerTemperature = "CpIntercoolerOutletTemperature";
inline constexpr const char* kSlotBlockIntercoolerTemperature = "INTERCOOLER TEMPERATURE (SIM)";
inline constexpr const char* kSlotDriverType = "CpDriverType";
inline constexpr const char* kCriterionDriverType = "Driver Type";
inline constexpr const char* kSlotBlockInletPressure = "Inlet pressure-gauge";
inline constexpr const char* kSlotBlockExitPressure = "Exit pressure -gauge";
inline constexpr const char* kSlotBlockInletTemperature = "Inlet temperature";
inline constexpr const char* kSlotBlockExitTemperature = "EXIT TEMPERATURE";
inline constexpr const char* kSlotIsentropicEfficiency = "CpIsentropicEfficiency";
inline constexpr const char* kSlotBlockIsentropicEfficiency = "ISENTROPIC EFF. (SIM)";
inline constexpr const char* kSlotBlockAdiabaticEfficiency = "ADIABATIC EFFICIENCY (SIM)";
inline constexpr const char* kSlotMolecularWeight = "CpMolecularWeight";
inline constexpr const char* kSlotNumberItems = "CpNumberItems";
inline constexpr const char* kSlotIntercoolerYesNo = "CpInterCoolerYN";
inline constexpr const char* kIntercoolerYes = "YES";
inline constexpr const char* kSlotError = "Error";

// Stream slots read by the set-up.
inline constexpr const char* kStreamTypeHeat = "HEAT";
inline constexpr const char* kStreamTypeWork = "WORK";
inline constexpr const char* kStreamZTotal = "Z_TOTAL (SIM)";
inline constexpr const char* kStreamZVapor = "Z_VAPOR (SIM)";
inline constexpr const char* kStreamSpecificHeatRatio = "Specific heat ratio";
// Phase the correlations are asked for.
inline constexpr const char* kPhaseGas = "gas";

// Names of the sizing screen's name/value lists.
using screen_stream_text::kScreenInletStream;
using screen_stream_text::kScreenOutletStream;
inline constexpr const char* kScreenOverdesignFactor = "Capacity Overdesign Factor";
inline constexpr const char* kScreenMinInletTemperature = "Minimum Inlet Temperature";
inline constexpr const char* kScreenMaxExitTemperature = "Maximum Exit Temperature";
inline constexpr const char* kScreenMaxExitPressure = "Maximum Exit Pressure";
inline constexpr const char* kScreenFluid = "Fluid";

// Messages.
inline constexpr const char* kMsgMultipleInletsChosen =
    "WARNING COMPRESSOR SIZING: Multiple Inlet Streams Found \nThe Interactive Sizer has "
    "selected %s as the inlet stream based on the criteria \nthat this is the stream with the "
    "maximum total mass flow rate \nPlease verify inlet stream selection.";
inline constexpr const char* kMsgMultipleExitsChosen =
    "WARNING COMPRESSOR SIZING: Multiple Exit Streams Found \nThe Interactive Sizer has "
    "selected %s as the outlet stream based on the criteria \nthat this is the stream with the "
    "maximum total mass flow rate \nPlease verify outlet stream selection.";
inline constexpr const char* kMsgCpCvRefused =
    "Input Cp/Cv (%4.2f) is <= 1.00 . This input is invalid and hence ignored. Cp/Cv is "
    "estimated by the sizing expert.";
inline constexpr const char* kMsgMultipleInlets =
    "Multiple Inlet Streams found.Sizing will use the inlet stream with max flow rate";
inline constexpr const char* kMsgMultipleInletsShown =
    "Multiple Inlet Streams found.Sizing will use the inlet stream with max flow rate. Please "
    "check the flow rate";
inline constexpr const char* kMsgInletLiquid =
    "Inlet stream(s) may contain liquid phase. Please check inlet stream(s)";
inline constexpr const char* kMsgInletLiquidShown =
    "Inlet streams(s) may contain liquid phase. Please check inlet stream(s)";
inline constexpr const char* kMsgInletSolid =
    "Inlet stream(s) may contain solid phase. Please check inlet stream(s)";
inline constexpr const char* kMsgExitLiquid =
    "Exit stream(s) may contain liquid phase. Please check exit stream(s)";
inline constexpr const char* kMsgExitSolid =
    "Exit stream(s) may contain solid phase. Please check exit stream(s)";
inline constexpr const char* kMsgExpanderPressures =
    "Minimum inlet pressure found to be lesser than the maximum exit pressure.\nMaximum exit P "
    "= %8.3f PSI;\nMinimum inlet P = %8.3f PSI;\nExpander cannot be sized with these "
    "inputs.\nPlease check/modify the corresponding stream(s) information and size again.";
inline constexpr const char* kMsgCompressorPressures =
    "Maximum exit pressure found to be lesser than the minimum inlet pressure.\nMaximum exit P "
    "= %8.3f PSI;\nMinimum inlet P = %8.3f PSI;\nCompressor cannot be sized with these "
    "inputs.\nPlease check/modify the corresponding stream(s) information and size again.";
// A pressure that neither the streams nor the block gave, where the pressure
// order needs it: which end ("inlet", "exit"), the block slot asked and the
// item ("compressor", "expander").
inline constexpr const char* kMsgNoPressure =
    "No %s pressure was found: neither the %s stream(s) (\"PRESSURE\") nor the block "
    "(\"%s\") gives one. The %s cannot be sized.";
inline constexpr const char* kEndInlet = "inlet";
inline constexpr const char* kEndExit = "exit";
inline constexpr const char* kItemNameCompressor = "compressor";
inline constexpr const char* kItemNameExpander = "expander";
inline constexpr const char* kItemNameCoolingTower = "cooling tower";
// A cooling tower moves air at any pressure order, but needs one pressure.
inline constexpr const char* kMsgCoolingTowerNoPressure =
    "No inlet or exit pressure was found: neither the streams (\"PRESSURE\") nor the block "
    "(\"Inlet pressure-gauge\", \"Exit pressure -gauge\") gives one. The cooling tower "
    "cannot be sized.";
inline constexpr const char* kMsgDriverTypeRefused =
    "Driver type in design criteria cannot be used. No driver provided";
// A cooling tower none of whose inlets carries vapour (the air).
inline constexpr const char* kMsgCoolingTowerNoAir =
    "A cooling tower is sized on its air (vapour) flow: none of its inlet streams gives a "
    "\"VAPOR MASS FLOW\" (water streams do not count). The item is not sized.";
// A cooling tower is one item: a count stored on its record is not used
// (the stored text; the count written).
inline constexpr const char* kMsgCoolingTowerCountNotUsed =
    "The stored \"CpNumberItems\" %s is not used: a cooling tower is sized as one item and "
    "\"%s\" is written.";
// What a stream without the slot leaves the item without, beside the
// messages that name no stream (the design value's slot for %s).
inline constexpr const char* kLackInletFlow = "the item has no inlet vapour flow.";
// Some inlets give the flow and another none: the item is not sized on the
// others (the item's word for %s).
inline constexpr const char* kLackInletFlowOfSeveral =
    "the %s's capacity is not worked out from the other inlets.";
inline constexpr const char* kMsgInletWithoutFlow =
    "An inlet stream gives no vapour flow: the inlets' flow is not known.";
inline constexpr const char* kMsgCoolingTowerInletWithoutFlow =
    "An inlet stream gives neither a vapour nor a liquid flow: the inlets' flow is not known.";
inline constexpr const char* kLackInletPressure = "the item has no inlet pressure.";
// Some inlets give a pressure and another none: the least inlet pressure the
// pressure order is checked on is not known (the item's word for %s).
inline constexpr const char* kMsgInletWithoutPressure =
    "An inlet stream gives no pressure (slot \"PRESSURE\"): the least inlet pressure is not "
    "known. The %s cannot be sized.";
inline constexpr const char* kLackInletPressureOfSeveral =
    "the %s's inlet pressure is not worked out from the other inlets.";
inline constexpr const char* kLackExitPressure = "the item has no exit pressure.";
// Some exits give a pressure and another none: the largest exit pressure
// the pressure order is checked on is not known (the item's word for %s).
inline constexpr const char* kMsgExitWithoutPressure =
    "An exit stream gives no pressure (slot \"PRESSURE\"): the largest exit pressure is not "
    "known. The %s cannot be sized.";
inline constexpr const char* kLackExitPressureOfSeveral =
    "the %s's exit pressure is not worked out from the other exits.";
inline constexpr const char* kLackDesignValue = "\"%s\" is not worked out and not written.";
inline constexpr const char* kLackDesignFromOthers =
    "\"%s\" is worked out from the other streams.";
inline constexpr const char* kLackDesignStands = "the stored or kept \"%s\" stands.";
inline constexpr const char* kLackDesignStandsAboveOthers =
    "the stored or kept \"%s\" stands, raised to what the other streams give where below it.";
// No state to ask the property correlation at: the factor of an ideal gas,
// as for a fluid the property data give none.
inline constexpr const char* kLackZInlet =
    "\"CpCompressibilityFactorInlet\" is taken as 1 (an ideal gas).";
inline constexpr const char* kLackZOutlet =
    "\"CpCompressibilityFactorOutlet\" is taken as 1 (an ideal gas).";
inline constexpr const char* kMsgNoCapacity =
    "Volumetric flow cannot be calculated. Please check inlet and exit stream(s)";
inline constexpr const char* kMsgIncompleteShown =
    "This item cannot be sized because of incomplete information.\nNo inlet flow specified.";
inline constexpr const char* kMsgIncompleteItem =
    "This item cannot be sized because of incomplete information.\n"
    "Volumetric flow cannot be calculated";

// Status lines of the set-up, in the order they run.
inline constexpr StatusStep kStatusSetupStart[] = {
    {35, "Checking inlets..."},
    {30, "Initializing compressor sizing expert module."},
    {35, "Obtaining inlet stream(s)."},
    {45, "Obaining flow properties for all inlet stream(s)."},
};
inline constexpr int kStatusInletPercent = 45;
inline constexpr int kStatusExitPercent = 55;
inline constexpr int kStatusExitMeanPercent = 45;
inline constexpr const char* kStatusVaporFlow = "Obaining vapor mass flow.";
inline constexpr const char* kStatusVaporDensity = "Obaining vapor density.";
inline constexpr const char* kStatusVolumeFlow = "Calculating volumetric flow rate.";
inline constexpr const char* kStatusPressure = "Obtaining pressure.";
inline constexpr const char* kStatusInletTemperature = "Obaining temperature";
inline constexpr const char* kStatusExitTemperature = "Obtaining temperature.";
using inlet_minima_text::kStatusMinInletPressure;
using inlet_minima_text::kStatusMinInletTemperature;
inline constexpr const char* kStatusMeanMw = "Estimating average molecular weight.";
inline constexpr const char* kStatusMeanZInlet =
    "Estimating average inlet compressibility factor.";
inline constexpr const char* kStatusMeanZOutlet =
    "Estimating average outlet compressibility factor.";
inline constexpr const char* kStatusMeanCpCv =
    "Estimating average inlet Specific heat ratio factor.";
inline constexpr StatusStep kStatusExitsStart[] = {
    {50, "Obtaining exit stream(s)."},
    {50, "Obtaining exits..."},
    {55, "Obtaining exit stream component information."},
};
inline constexpr StatusStep kStatusExitFlowSteps[] = {
    {55, "Obtaining vapor mass flow rate."},
    {60, "Writing exit stream connectivity information."},
    {55, "Obtaining fluid type"},
};
inline constexpr const char* kStatusMaxExitPressure = "Estimating maximum exit pressure.";
inline constexpr const char* kStatusMaxExitTemperature = "Estimating maximum exit temperature.";
inline constexpr StatusStep kStatusSpecificHeatRatio = {60, "Obtaining specific heat ratio."};
inline constexpr StatusStep kStatusEstimatingRatio = {60, "Estimating specific heat ratio."};
inline constexpr StatusStep kStatusSetupEnd = {
    65, "Obtained all stream information. Beginning equipment design"};

// Status lines of the sizing.
inline constexpr StatusStep kStatusCheckingInputs = {65,
                                                     "Checking user inputs for design parameters."};
inline constexpr StatusStep kStatusZInlet = {66, "Obtaining inlet compression factor."};
inline constexpr StatusStep kStatusZOutlet = {66, "Obtaining exit compression factor."};
inline constexpr StatusStep kStatusCapacity = {66, "Obtaining Capacity..."};
inline constexpr StatusStep kStatusSizingEnd[] = {
    {80, "Checking driver power value."},
    {80, "Checking equipment minimum and maximum requirements."},
};

// Status lines of the result writer.
inline constexpr int kStatusWritingPercent = 90;
inline constexpr const char* kStatusWritingCapacity = "Writing compressor capacity field.";
inline constexpr const char* kStatusWritingInletPressure =
    "Writing compressor design inlet pressure field.";
inline constexpr const char* kStatusWritingExitPressure =
    "Writing compressor design exit pressure field.";
inline constexpr const char* kStatusWritingInletTemperature =
    "Writing compressor inlet temperature field.";
inline constexpr const char* kStatusWritingExitTemperature =
    "Writing compressor exit temperature field.";
inline constexpr const char* kStatusWritingMw = "Writing compressor molecular weight field.";
inline constexpr const char* kStatusWritingRatio =
    "Writing compressor specific heat ratio field.";
inline constexpr const char* kStatusWritingCount =
    "Writing compressor number of identical items.";
inline constexpr const char* kStatusWritingDriverPower = "Writing compressor driver power field.";
inline constexpr const char* kStatusWritingZInlet = "Writing compressor inlet compression field.";
inline constexpr const char* kStatusWritingZOutlet =
    "Writing compressor outlet compression field.";
inline constexpr const char* kStatusWritingDriverType = "Writing driver type.";
inline constexpr StatusStep kStatusWritingDone = {95, "Completed writing results for compressor."};

}  // namespace comp_text

// Small tests the compressor's steps share.
namespace comp_detail {

inline bool Valid(CkvValueObject* object) { return object && object->IsValid(); }

// True when `text` begins with `prefix`, ignoring case.
inline bool StartsWithIgnoringCase(const char* text, const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  return std::strlen(text) >= length && strncasecmp(text, prefix, length) == 0;
}

}  // namespace comp_detail

// The shared procedure, for the record of a compressor or a cooling tower.
template <class Info>
class CCompCore : public CSizeEquip {
 public:
  static constexpr bool kCoolingTower = std::is_same_v<Info, COOLTW_INFO>;

  // Construction, copy and assignment ------------------------------------------
  CCompCore(int interactive, const char* a0, const char* component_db, const char* a2,
            const char* size_db, const char* calling_context, void* owner_window,
            CkvProject* project, CkvSimCase* sim_case);
  CCompCore(CkvProject* project, CkvSimCase* sim_case, const char* block_name, const char* a3,
            const char* a4);
  explicit CCompCore(CSizeEquip& other);
  CCompCore(CCompCore& other);
  CCompCore& operator=(CCompCore& other);
  ~CCompCore() override;

  // Public operations ----------------------------------------------------------
  // Back to the state after construction, except that the item count is 0.
  int Initialize();
  int SetInletStreams(void* list);
  int SetExitStreams(void* list);
  void GetInletStreams(void* list);
  void GetExitStreams(void* list);
  // The class record as it stands (read-only), for the host's reports.
  const Info& GetInfo() const { return *record; }

  // Virtual operations, in the host's slot order -------------------------------
  int Size() override;
  int GetLastInfo() override;
  int SetValues(CStrList& names, CStrList& values) override;
  int ReturnValues(CStrList& names, CStrList& values) override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  // Record, codes and output (comp_core.cpp) ------------------------------------
  void PresetPart();
  void CopyPart(const CCompCore& other);
  void FreeStreamLists();
  bool IsExpander() const;
  // The item's own slot names for the generic capacity and driver power.
  struct SlotNames {
    char capacity[kNameLen];
    char driver_power[kNameLen];
  };
  SlotNames ItemSlotNames();
  void Show(const char* text);
  // The intercooler temperature an object holds in its own slot, in DEG F (a
  // bare number counts as DEG F); 1 when it holds one.
  int ReadIntercoolerTemperature(CkvValueObject* object, double* value);

  // Stored-input layers (comp_core.cpp) -----------------------------------------
  int comp_stp_get_kvpcomp_info();
  // The factor stored with the capacity stands while the capacity does; a
  // factor given (`given`, from `given_name`) that differs is said.
  void KeepStoredFactor(const char* given_name, double given);
  int comp_stp_get_block_info();
  int comp_stp_get_proc_info();
  int GetDesCriteriaInfo();
  // Both compressibility factors of a stored layer; with `only_open` the
  // factors already known are kept.
  void ReadStoredCompressibility(CkvValueObject* object, bool only_open);

  // Set-up and sizing (comp_sizing.cpp) ------------------------------------------
  int comp_stp();
  // Means of the inlet or exit streams (0 where none gave a value) and the
  // exits' fluid.
  struct InletMeans {
    double mw;
    double z;
    double ratio;
  };
  struct ExitMeans {
    double z;
    double ratio;
    char fluid[kNameLen];
  };
  InletMeans comp_stp_read_inlets();
  ExitMeans comp_stp_read_exits();
  void comp_stp_settle_means(const InletMeans& inlets, const ExitMeans& exits);
  void comp_stp_assign_min_press(double stream_value);
  void comp_stp_assign_max_press(double stream_value);
  void comp_stp_assign_min_temp(double stream_value);
  void comp_stp_assign_max_temp(double stream_value);
  double comp_stp_calculate_specific_heat_ratio(const char* fluid, double temperature,
                                                double pressure);
  // One design value from its operating value (see the routines above).
  struct DesignRow;
  // True when the block gave the operating value, not the streams.
  bool AssignDesign(const DesignRow& row, double operating);
  // A state of `object` in `units`, 0 included (the shared reader's
  // "value"); false when absent or not used.
  bool ReadPresent(CkvValueObject* object, const char* slot, const char* units, double* value);
  // A stored design temperature (a state) or design pressure (a design
  // value: a vacuum rating is one); false when absent or not used.
  bool ReadStoredDesign(CkvValueObject* object, const char* slot, const char* units,
                        bool pressure, double* value);
  bool SkippedStreamType(CkvStream& stream);
  // A stream's molecular weight, compressibility factor or ratio of specific
  // heats (0 when it gives none, or a negative one, which is said).
  double StreamProperty(CkvStream& stream, const char* slot);
  double StreamCompressibility(CkvStream& stream);
  int CheckPressureOrder();
  void SayPressureError(const char* text);
  // The inlet volume flow the capacity is worked from (CFH; 0 when none).
  double InletVolumeFlow() const;
  // Names each inlet that gives no flow beside inlets that do.
  void SayInletsWithoutFlow();
  // The item fails where some inlets (exits) give a pressure and another
  // none, naming the streams that give none.
  void SayWithoutPressure(bool inlets);
  // The item's word in messages: "compressor", "expander", "cooling tower".
  const char* ItemWord();
  void comp_siz();
  // A compressibility factor at an operating point, 1 when the correlations
  // give none; 0 (left open) at a "not given" marker.
  double CorrelatedZ(double temperature, double pressure);
  void comp_siz_results();
  // A design input above 0 into `field` (true); absent or refused (a
  // negative one said) leaves it as it is.
  bool ReadInput(CkvValueObject* object, const char* slot, const char* units, double& field);
  // The capacity of a stored layer; one below 0 is kept as the error to
  // fail on (refused_capacity), one found clears it.
  void ReadStoredCapacity(CkvValueObject* object, const char* slot);
  // A cooling tower's stored count other than the one `written` is said
  // not to be used.
  void WarnStoredCountNotUsed(const char* written);

  // State, in the host's member order --------------------------------------------
 protected:
  Info* record = nullptr;
  Info info = {};
  void* inlet_streams = nullptr;
  void* exit_streams = nullptr;
  int fetch_pending = 1;
  SizeOutcome outcome;
  // The error of a capacity stored below 0 on the item (empty: none): the
  // item is not sized on it unless another layer or the screen gives one.
  std::string refused_capacity;
  // Set by the exit pass when a listed exit gives no pressure (temperature):
  // the exits' maximum, and a design value worked out from it, is then not
  // known.
  bool exit_lacks_pressure = false;
  bool exit_lacks_temperature = false;
  // Set by the inlet pass when a listed inlet gives no pressure
  // (temperature): the inlets' minimum worked out from the others may lie
  // above the true one, so it does not outvote a stored design value; nor
  // does a compressor or expander check its pressure order on it.
  InletGaps inlet_pressure_gaps;
  bool inlet_lacks_temperature = false;
  // The streams gave the inlets' least pressure while one of them gave none.
  bool inlet_pressure_partial = false;
  // The same of the exits and their largest pressure.
  InletGaps exit_pressure_gaps;
  bool exit_pressure_partial = false;
  // The inlets that give the flow the item sizes on (vapour; a tower's
  // water inlet gives liquid instead) and those that give none.
  InletGaps inlet_flow_gaps;
};

extern template class CCompCore<COMPRESSOR_INFO>;
extern template class CCompCore<COOLTW_INFO>;
