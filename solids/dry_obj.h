// CDryObj: the dryer class (category group EQ_CAT_DRYER), with the texts,
// slot names and status steps it shows and stores.
#pragma once

#include "solids/dry_info.h"
#include "solids/solids_equip.h"

// Texts of the dryer -----------------------------------------------------------------
namespace dry_text {

using solids_text::StatusStep;

// Categories and item type codes.
// An exit that holds no solids slot whose vapour is taken as the dryer's
// (the stream, the slot, the vapour in LB/H).
inline constexpr const char* kMsgVapourExit =
    "Exit stream \"%s\" gives no \"%s\": its \"VAPOR MASS FLOW\" of %g LB/H is taken as "
    "vapour leaving the dryer.";
inline constexpr const char* kCategoryTray = "ED";
inline constexpr const char* kCategoryTraySolvent = "ETDS";
inline constexpr const char* kCategoryDrum = "EDD";
inline constexpr const char* kCategoryAir = "EAD";
inline constexpr const char* kCategoryRotary = "ERD";
inline constexpr const char* kItemSpray = "SPRAY";
inline constexpr const char* kItemJacketedVacuum = "JAC VACUUM";
inline constexpr const char* kItemVacuum = "VACUUM";
inline constexpr const char* kItemPan = "PAN";
inline constexpr const char* kItemSingleAtmospheric = "SINGLE ATM";
inline constexpr const char* kItemSingleVacuum = "SINGLE VAC";
inline constexpr const char* kItemDirect = "DIRECT";
inline constexpr const char* kItemIndirect = "INDIRECT";

// Inputs of the component record, the project item and the block.
inline constexpr const char* kSlotEvaporationRate = "CpEvaporationRate";
inline constexpr const char* kSlotBlockEvaporationRate = "Evaporation Rate";
inline constexpr const char* kSlotTrayArea = "CpTrayArea";
inline constexpr const char* kSlotBlockTrayArea = "Tray Area";
inline constexpr const char* kSlotTrayLength = "Tray Length";

// Results.
inline constexpr const char* kSlotGasFlowrate = "CpGasFlowrate";
inline constexpr const char* kSlotDryerCapacity = "CpDryerCapacity";
inline constexpr const char* kSlotTraySurfaceArea = "CpTraySurfaceArea";

// Status lines, in the order they run.
inline constexpr StatusStep kStatusInletsStart[] = {
    {35, "Obtaining inlet streams."},
    {40, "Obtained inlet streams."},
    {45, "Obaining liquid flow for all inlet stream(s)."},
};
inline constexpr const char* kStatusLiquidFlow = "Obaining liquid mass flow.";
inline constexpr StatusStep kStatusExitsStart[] = {
    {50, "Completed writing inlet stream connectivity information."},
    {50, "Obtaining exit stream information..."},
    {50, "Obtaining exit stream information..."},
    {50, "Checking input information. Obtaining exit stream flow."},
};
inline constexpr StatusStep kStatusExitSolids = {55, "Obaining solid flow."};
inline constexpr StatusStep kStatusExitVapour = {55, "Obaining vapor mass flow."};
inline constexpr StatusStep kStatusExitDone = {
    50, "Completed writing exit stream connectivity information."};
inline constexpr StatusStep kStatusSetupDone[] = {
    {55, "Obained stream information..."},
    {55, "Beginning sizing calculations..."},
};

}  // namespace dry_text

class CDryObj : public CSolidsEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  // The sizing constructor; there is no conversion from another class.
  using CSolidsEquip::CSolidsEquip;
  explicit CDryObj(CSizeEquip& other) = delete;
  CDryObj(CDryObj& other);
  CDryObj& operator=(CDryObj& other);
  ~CDryObj() override = default;

  const DRY_INFO& GetDryInfo() const { return *record; }

  // Virtual operations -------------------------------------------------------------
  int Size() override;
  int GetLastInfo() override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  bool IsCategory(const char* code) const;
  bool IsItem(const char* code) const;

  // Set-up --------------------------------------------------------------------------------
  int dry_stp();
  SolidFlows dry_stp_get_stream_solid_flow_info(CkvStream& stream);
  SolidFlows dry_stp_get_stream_solid_flow_rate_for_wingems(CkvStream& stream);
  void dry_stp_sizing();

  // Sizing --------------------------------------------------------------------------------
  // Whether the dryer has a flow (or a dimension given) to be sized on; a
  // failure naming the streams and the slot when not.
  bool HasFlowToSizeOn();
  void dry_siz();
  void dry_cal_capacity();
  void dry_cal_surface_area();
  void dry_cal_surface_area_for_tray_and_pan();
  void dry_cal_surface_area_for_drum();
  void dry_cal_surface_area_for_rotary();
  // Caps `value` per item (unit_split). A value worked out anew at every
  // sizing is the items' total; any other is one of the items counted, and
  // past the cap the items together are split again.
  void Cap(double& value, double cap, bool total);

  // Report --------------------------------------------------------------------------------
  void dry_rep();
  void dry_rep_write_parameters();
  // The result that makes the dryer, by its kind, as the report writes it
  // (value in `units`, the English units; `with_vapour_flow`: "CpFlowrate"
  // follows it).
  struct DryerResult {
    const char* slot;
    double value;
    const char* units;
    const char* metric_units;
    bool with_vapour_flow;
  };
  DryerResult MainResult() const;

  // State, in the host's member order --------------------------------------------------
  DRY_INFO* record = &info;
  DRY_INFO info = SingleItemRecord<DRY_INFO>();
};
