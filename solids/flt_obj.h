// CFltObj: the filter and centrifuge class (category group EQ_CAT_FILTER),
// with the texts, slot names and status steps it shows and stores.
#pragma once

#include "solids/flt_info.h"
#include "solids/solids_equip.h"

// Texts of the filter and centrifuge ----------------------------------------------
namespace flt_text {

using solids_text::StatusStep;

inline constexpr const char* kCategoryCentrifuge = "ECT";

// Item type codes. Plate-and-frame and leaf filters come in two spellings.
inline constexpr const char* kItemRotaryDisk = "ROTY DISK";
inline constexpr const char* kItemRotaryDrum = "ROTY DRUM";
inline constexpr const char* kItemTubular = "TUBULAR";
inline constexpr const char* kItemSolidBowl = "SOLID BOWL";
inline constexpr const char* kItemDisk = "DISK";
inline constexpr const char* kItemCartridge = "CARTRIDGE";
inline constexpr const char* kItemPlateFrame = "PLATE FRAM";
inline constexpr const char* kItemPlateFrameJoined = "PLATE+FRAM";
inline constexpr const char* kItemLeafDry = "LEAF DRY";
inline constexpr const char* kItemLeafDryJoined = "LEAF-DRY";
inline constexpr const char* kItemLeafWet = "LEAF WET";
inline constexpr const char* kItemLeafWetJoined = "LEAF-WET";
inline constexpr const char* kItemSewage = "SEWAGE";
inline constexpr const char* kItemSparkler = "SPARKLER";
inline constexpr const char* kItemScroll = "SCROLL";
inline constexpr const char* kItemScreenBowl = "SCREEN BWL";
inline constexpr const char* kItemVibratory = "VIBRATORY";
inline constexpr const char* kItemTopUnload = "TOP UNLOAD";

// Inputs of the component record and the block.
inline constexpr const char* kSlotDriverPowerBlock = "DRIVER POWER";
inline constexpr const char* kSlotDriverPowerSim = "DRIVER POWER (SIM)";
inline constexpr const char* kSlotNumberDisks = "CpNumberDisks";
inline constexpr const char* kSlotBlockNumberDisks = "NUMBER OF DISKS";
inline constexpr const char* kSlotDiskDiameter = "CpDiskDiameter";
inline constexpr const char* kSlotBlockDiskDiameter = "DISK DIAMETER";
inline constexpr const char* kSlotLiquidFlowrate = "CpLiquidFlowrate";
inline constexpr const char* kSlotDrumDiameter = "CpDrumDiameter";
inline constexpr const char* kSlotBlockDrumDiameter = "DRUM DIAMETER";
inline constexpr const char* kSlotSparklerDiameter = "CpSparklerDiameter";
inline constexpr const char* kSlotPipeDiameter = "CpPipeDiameter";
inline constexpr const char* kSlotCentrifugeDiameter = "CpCentrifugeDiameter";
inline constexpr const char* kSlotBlockDiameter = "Diameter";
inline constexpr const char* kSlotDiameterSim = "DIAMETER (SIM)";
inline constexpr const char* kSlotInsideRadius = "INSIDE RADIUS";
inline constexpr const char* kSlotBlockDiscRadius = "DISC RADIUS";
inline constexpr const char* kSlotInsideRadiusSim = "INSIDE RADIUS (SIM)";
inline constexpr const char* kSlotDrumLength = "CpDrumLength";
inline constexpr const char* kSlotBlockDrumLength = "DRUM LENGTH";
inline constexpr const char* kSlotBowlLength = "CpBowlLength";
inline constexpr const char* kSlotBlockInsideLength = "INSIDE LENGTH";
inline constexpr const char* kSlotInsideLengthSim = "INSIDE LENGTH (SIM)";
inline constexpr const char* kSlotBlockCylinderLength = "DRUM CYLINDER LENGTH";
inline constexpr const char* kSlotBlockFilterArea = "FILTER AREA";
inline constexpr const char* kSlotBlockArea = "Area";
inline constexpr const char* kSlotAreaSim = "AREA (SIM)";
inline constexpr const char* kSlotBlockRate = "Rate";
inline constexpr const char* kSlotRateSim = "RATE (SIM)";
inline constexpr const char* kSlotVolumetricFlow = "VOLUMETRIC FLOW RATE";
inline constexpr const char* kSlotVolumetricFlowSim = "VOLUMETRIC FLOW RATE (SIM)";
inline constexpr const char* kSlotFilterTimeSim = "FILTER TIME (SIM)";

// Results.
inline constexpr const char* kSlotCentrifugeCapacity = "CpCentrifugeCapacity";
inline constexpr const char* kSlotBowlDiameter = "CpBowlDiameter";
inline constexpr const char* kSlotScreenDiameter = "CpScreenDiameter";
inline constexpr const char* kSlotFrameCapacity = "CpFrameCapacity";
inline constexpr const char* kSlotFeedSizeSelection = "CpProductFeedSizeSelection";
inline constexpr const char* kFeedSizeMedium = "MEDIUM";
inline constexpr const char* kSlotSolidFlowrate = "CpSolidFlowrate";

// Messages.
inline constexpr const char* kMsgNoInletLiquid = "No inlet liquid flow specified.";
// The kind of equipment a message on an unknown item type code names.
inline constexpr const char* kKindCentrifuge = "Centrifuge";

// Status lines, in the order they run.
inline constexpr StatusStep kStatusSetupStart[] = {
    {35, "Obtaining inlet streams..."},
    {40, "Obtained inlet streams."},
    {41, "Obtaining inlet stream flows.."},
};
inline constexpr StatusStep kStatusStreamsDone[] = {
    {50, "Completed writing inlet stream connectivity information."},
    {55, "Obtained solid and liquid flows from inlet streams."},
};
inline constexpr StatusStep kStatusSetupDone[] = {
    {60, "Obtained simulator data"},
    {60, "Performing sizing calculations"},
};
inline constexpr StatusStep kStatusExitsStart[] = {
    {50, "Obtaining exits..."},
    {50, "Obtaining exit liquid conditions"},
};
inline constexpr StatusStep kStatusVaporFlow = {50, "Obtaining vapor mass flow."};
inline constexpr StatusStep kStatusLiquidFlow = {50, "Obtaining liquid mass flow."};
inline constexpr StatusStep kStatusSolidFlow = {50, "Obtaining solid mass flow."};
inline constexpr StatusStep kStatusWritingPort[] = {
    {50, "Writing exit stream connectivity information."},
    {50, "Writing port information."},
};
inline constexpr StatusStep kStatusPortWritten = {
    50, "Completed writing exit stream connectivity information."};

}  // namespace flt_text

class CFltObj : public CSolidsEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  // The sizing constructor and the conversion from another equipment
  // object (nothing of a derived part of it is taken).
  using CSolidsEquip::CSolidsEquip;
  CFltObj(CFltObj& other);
  CFltObj& operator=(CFltObj& other);
  ~CFltObj() override = default;

  const FLT_INFO& GetFltInfo() const { return *record; }

  // Virtual operations -------------------------------------------------------------
  int Size() override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  bool IsCentrifuge() const;
  // Item codes of the input reader: the whole text, ignoring case.
  bool IsReaderItem(const char* code) const;
  // Item codes of the sizing: ignoring case and blanks.
  bool IsItem(const char* code) const;
  bool IsPlateAndFrame() const;
  bool IsLeaf() const;

  // Set-up (flt_obj.cpp) -------------------------------------------------------------
  int flt_set();
  void flt_set_block_info();
  struct StreamFlows {
    double solid_flow;       // LB/H
    double solid_vol_flow;   // CFH
    double liquid_vol_flow;  // CFH
    double total_flow;       // LB/H
    double total_vol_flow;   // CFH
  };
  StreamFlows flt_stp_get_reqd_stream_flow(CkvStream& stream);
  StreamFlows flt_stp_get_stream_flow_rate_for_wingems(CkvStream& stream);
  // The port of an exit stream by its phase, or null for none.
  const char* flt_get_outlet_port(CkvStream& stream);

  // Sizing (flt_sizing.cpp) ------------------------------------------------------------
  int flt_siz();
  // A filter whose main result came out 0 or less is named in the errors.
  void flt_check_main_result();
  int flt_cent_siz();
  void flt_calculate_area_or_volume();
  // Splits `field` into items of `limit` where one item would pass it
  // (unit_split); a value an earlier split of this object left per item, or
  // one read from the item's own record beside its count, is one of its
  // items.
  void SplitAtLimit(double FLT_INFO::*field, double limit);
  double SplitFlowAtLimit(double flow, double limit);

  // Report (flt_sizing.cpp) ------------------------------------------------------------
  void flt_rep();
  void flt_rep_write_parameters();

  // State, in the host's member order --------------------------------------------------
  FLT_INFO* record = &info;
  FLT_INFO info = SingleItemRecord<FLT_INFO>();
  // The field the last split of this object left per item, or null.
  double FLT_INFO::*split_field = nullptr;
  // The field read from the item's own record ("CpFlowrate" of a
  // centrifuge, "CpSurfaceArea" of a filter), or null: a figure an earlier
  // sizing wrote per item, beside its "CpNumberItems".
  double FLT_INFO::*own_field_per_item = nullptr;
};
