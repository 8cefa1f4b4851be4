// CDcObj: the dust collector class (category group EQ_CAT_DUST_COLLECTOR):
// cyclones, bag filters, precipitators, scrubbers and liquid cyclones.
#pragma once

#include "solids/dc_info.h"
#include "solids/solids_equip.h"

// Texts of the dust collector: messages, status lines and slot names ------------
namespace dc_text {

using solids_text::StatusStep;

// Categories and item type codes.
inline constexpr const char* kCategoryGasEnglish = "EDC";
inline constexpr const char* kCategoryGasMetric = "DDC";
inline constexpr const char* kCategoryLiquidEnglish = "ESE";
inline constexpr const char* kCategoryLiquidMetric = "DSE";
inline constexpr const char* kItemCyclone = "CYCLONE";
inline constexpr const char* kItemMultipleCyclone = "MULT CYCLO";
inline constexpr const char* kItemPulseShaker = "PULSE SHKR";
inline constexpr const char* kItemClothBay = "CLOTH BAY";
inline constexpr const char* kItemLowVoltage = "ELC L VOLT";
inline constexpr const char* kItemHighVoltage = "ELC H VOLT";
inline constexpr const char* kItemWashers = "WASHERS";
inline constexpr const char* kItemCentrifugalPrecipitator = "CENTRF PRE";
inline constexpr const char* kItemVenturiScrubber = "VENTURI SC";
inline constexpr const char* kItemWaterCyclone = "WATER CYCL";
inline constexpr const char* kItemOilWater = "OIL WATER";
inline constexpr const char* kItemPulpStock = "PULP STOCK";

// Design criteria.
inline constexpr const char* kCriterionInletVelocity = "Cyclone Inlet Linear Velocity";
inline constexpr const char* kCriterionAirTemperature = "Air Cooler Inlet Temperature";

// Inputs of the component record and the block.
inline constexpr const char* kSlotNumberOfCyclones = "NUMBER OF CYCLONE";
inline constexpr const char* kSlotAirTemperature = "CpAirTemperature";
inline constexpr const char* kSlotBlockAirTemperature = "air temperature";
inline constexpr const char* kSlotVolumetricFlow = "VOLUMETRIC FLOW RATE";
inline constexpr const char* kSlotCapacitySim = "CAPACITY (SIM)";
inline constexpr const char* kSlotBlockSurfaceArea = "SURFACE AREA";
inline constexpr const char* kSlotBlockFilterArea = "FILTER AREA";
inline constexpr const char* kSlotCycloneDiameter = "CpCycloneDiameter";
inline constexpr const char* kSlotBlockDiameter = "Diameter";
inline constexpr const char* kSlotDiameterSim = "DIAMETER (SIM)";
inline constexpr const char* kSlotInletHeight = "HEIGHT OF GAS INLET (SIM)";
inline constexpr const char* kSlotInletWidth = "WIDTH OF GAS INLET (SIM)";
inline constexpr const char* kSlotCycloneLength = "LENGTH OF CYCLONE (SIM)";
inline constexpr const char* kSlotEfficiency = "EFFICIENCY OF CYCLONE (SIM)";
inline constexpr const char* kSlotRemovalEfficiency = "CpRemovalEfficiencyPercent";
inline constexpr const char* kSlotBlockOverallEfficiency = "OVERALL EFFICIENCY";
inline constexpr const char* kSlotMigrationVelocity = "CpMigrationVelocity";
inline constexpr const char* kSlotBlockVolumeRatio = "VOLUME RATIO";
inline constexpr const char* kSlotGasFlowrate = "CpGasFlowrate";
inline constexpr const char* kSlotBlockFlowRate = "FLOW RATE";
// Bag filter.
inline constexpr const char* kSlotNumberCells = "CpNumberCells";
inline constexpr const char* kSlotCells = "NUMBER OF CELLS";
inline constexpr const char* kSlotCellsCleaned = "NUMBER OF CELLS BEING CLEANED";
inline constexpr const char* kSlotAreaPerBag = "BAGHOUSE FILTER AREA/BAG";
inline constexpr const char* kSlotBlockAreaPerBag = "AREA PER BAG";
inline constexpr const char* kSlotBagsPerCell = "NUMBER OF BAGS/CELL";
inline constexpr const char* kSlotBlockBagsPerCell = "NUMBER BAGS PER CELL";
inline constexpr const char* kSlotAirMediaRatio = "CpAirMediaRatio";
inline constexpr const char* kUnitsAirMediaRatio = "CFM/SF";
// Liquid cyclones and oil-water separators.
inline constexpr const char* kSlotCyclonesPerManifold = "CpNumberCyclonesPerManifold";
inline constexpr const char* kSlotCyclonesManifold = "NO. CYCLONE/MANIFOLD";
inline constexpr const char* kSlotSolidFlowrate = "CpSolidFlowrate";
inline constexpr const char* kSlotBlockCapacity = "CAPACITY";
inline constexpr const char* kSlotLiquidFlowrate = "CpLiquidFlowrate";
inline constexpr const char* kSlotDiameterWidth = "CpDiameterWidth";
inline constexpr const char* kSlotBlockDiameterWidth = "DIAMETER OR WIDTH";
inline constexpr const char* kSlotBlockLength = "Length";
inline constexpr const char* kSlotOilGravity = "CpOilSpecificGravity";
inline constexpr const char* kSlotBlockOilGravity = "OIL SPECIFIC GRAVITY";
inline constexpr const char* kSlotBlockCycloneDiameter = "CYCLONE DIAMETER";

// Messages.
inline constexpr const char* kMsgNoInletFlow = "No inlet vapor flow specified.";
// No inlet temperature: the inlets (quoted), the air temperature taken.
inline constexpr const char* kMsgNoInletTemperature =
    "Inlet stream(s) %s give no \"TEMPERATURE\": the air temperature \"CpAirTemperature\" is "
    "taken as %g DEG F.";
inline constexpr const char* kMsgMaxInletTemperature =
    "Max Inlet Stream's Temp.(%f) used as Air Temperature";
inline constexpr const char* kMsgCyclonesToItems =
    "Number of cyclones changed to number of identical items given by user.";
inline constexpr const char* kMsgDiameterRecalculated =
    "Cyclone diameter will be recalculated for linear velocity of %.0f ft/sec.";
// A liquid cyclone or separator without its diameter (the item's slot, the
// block's slot).
inline constexpr const char* kMsgDiameterMissing =
    "Diameter has to be provided: neither the item's \"%s\" nor the block's \"%s\" gives one. "
    "The item is not sized.";
// A bag layout whose cells being cleaned leave no cloth (the cells being
// cleaned, the cells): the area comes from the air-to-cloth ratio.
inline constexpr const char* kMsgCleanedCellsNotFewer =
    "The cells being cleaned (%g) are not fewer than the cells (%g): the bag layout leaves no "
    "cloth and is not used.";
// The kind of equipment a message on an unknown item type code names.
inline constexpr const char* kKindDustCollector = "Dust collector";

// Status lines of the stream pass, in the order they run.
inline constexpr StatusStep kStatusStreamsStart[] = {
    {30, "Obtaining process parameters. Please wait..."},
    {35, "Obtaining inlet streams."},
    {45, "Obtaining total vapor volumetric flow."},
    {45, "Obtaining inlet temperature."},
};
inline constexpr StatusStep kStatusInletsDone[] = {
    {50, "Completed writing inlet stream connectivity information."},
    {50, "Obtained overall vapor flow."},
    {50, "Obtaining exit liquid conditions"},
};
inline constexpr StatusStep kStatusExitStream[] = {
    {50, "Obtaining vapor mass flow."},
    {50, "Writing exit stream connectivity information."},
    {50, "Completed writing exit stream connectivity information."},
};
inline constexpr StatusStep kStatusExitGravity = {50, "Obtained exit liquid spec. gravity."};
inline constexpr StatusStep kStatusStreamsDone[] = {
    {55, "Beginning sizing calculations..."},
    {55, "Checking input information."},
};

}  // namespace dc_text

class CDcObj : public CSolidsEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  // The sizing constructor and the conversion from another equipment
  // object (nothing of a derived part of it is taken).
  using CSolidsEquip::CSolidsEquip;
  CDcObj(CDcObj& other);
  CDcObj& operator=(CDcObj& other);
  ~CDcObj() override = default;

  // The class record as it stands (read-only), for the host's reports.
  const DC_INFO& GetDcInfo() const { return *record; }

  // Virtual operations -------------------------------------------------------------
  int Size() override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  bool IsGasCategory() const;
  bool IsLiquidCategory() const;
  bool IsItem(const char* code) const;

  // Set-up (dc_obj.cpp) ------------------------------------------------------------
  void GetDesCriteriaInfo();
  int dc_setup();
  int dc_stp_esp();
  int dcstream();
  // Design inputs of `slot` of each object in turn while `field` is not
  // positive.
  void ReadWhileNotPositive(double& field, std::initializer_list<CkvValueObject*> objects,
                            const char* slot, const char* units);
  // The collection efficiency of `object`'s `slot` as a fraction; 0 when
  // none is given or usable.
  double ReadEfficiency(CkvValueObject* object, const char* slot);
  // Efficiency reads of each object in turn while `field` is not positive.
  void ReadEfficiencyWhileNotPositive(double& field, std::initializer_list<CkvValueObject*> objects,
                                      const char* slot);

  // Sizing (dc_sizing.cpp) -----------------------------------------------------------
  int dstcoll();
  void dc_bag();
  void dc_bag_calc_area();
  void dc_cyc_calc_diameter();
  // False when the diameter the sizing needs is missing (named in the errors).
  bool dc_liq_cyclone();
  void dc_elec();
  void dc_update_flows();
  // The cyclone count follows the item count; true when it did.
  bool SameUnitsStep();
  // The unit flow the item or the block gives (CFH), 0 when none.
  double GivenUnitFlow();
  // The unit flow: the given one, else the total shared by `units` when
  // more than one.
  void TakeUnitFlow(double given, double units);
  // Cyclones per manifold from the item, then the block; 0 when none.
  double CyclonesPerManifold();

  // Report (dc_sizing.cpp) -----------------------------------------------------------
  void dstcoll2();
  void dstcoll2_write_parameters();
  void dstcoll2_edc_report();
  void dstcoll2_ese_report();

  // State, in the host's member order --------------------------------------------------
  DC_INFO* record = &info;
  DC_INFO info = {};
};
