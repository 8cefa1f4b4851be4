// CCrshObj: the crusher and mill class (category group EQ_CAT_CRUSHER), with
// the texts, slot names and status steps it shows and stores.
#pragma once

#include "solids/crsh_info.h"
#include "solids/solids_equip.h"

// Texts of the crusher ---------------------------------------------------------------
namespace crsh_text {

using solids_text::StatusStep;

inline constexpr const char* kItemCone = "CONE";
inline constexpr const char* kItemGyratory = "GYRATORY";
inline constexpr const char* kItemBallMill = "BALL MILL";
inline constexpr const char* kItemRodMill = "ROD MILL";

// Inputs of the component record and the block.
inline constexpr const char* kSlotBlockDriverPower = "DRIVER POWER";
inline constexpr const char* kSlotDriverPowerSim = "DRIVER POWER (SIM)";
inline constexpr const char* kSlotMantleDiameter = "CpMantleDiameter";
inline constexpr const char* kSlotDiameterInside = "CpDiameterInside";
inline constexpr const char* kSlotBlockMillDiameter = "MILL DIAMETER";
inline constexpr const char* kSlotOutletDiameter = "OUTLET DIAMETER";
inline constexpr const char* kSlotBlockProductSize = ">80% OUTLET DIAMETER";

// Results.
inline constexpr const char* kSlotCrusherFlowrate = "CpCrusherFlowrate";
inline constexpr const char* kSlotProductSize = "CpProductSize";
inline constexpr const char* kSlotInsideLength = "CpInsideLength";

// Messages.
inline constexpr const char* kMsgMillDiameterMissing =
    "Mill diameter not specified.\n Some parameters may not be calculated.";
inline constexpr const char* kMsgOutletDiameterMissing = "Outlet diameter not available.";
// Beside it, what a user gives: the item, the slots looked in (quoted,
// joined), the slot to give.
inline constexpr const char* kMsgNoDiameterLookedIn =
    "Object \"%s\" gives no diameter for the power: %s hold none above 0. Give \"%s\".";

// Status lines, in the order they run.
inline constexpr StatusStep kStatusSetupStart[] = {
    {35, "Obtaining process parameters. Please wait..."},
    {35, "Checking outlets..."},
    {35, "Obtained simulator data"},
    {45, "Checking output stream information. Obtaining solid mass flow."},
};
inline constexpr StatusStep kStatusDesignInformation = {45,
                                                        "Obtaining neccessary design information."};
inline constexpr StatusStep kStatusProcessInformation = {45, "Obtained process information."};

}  // namespace crsh_text

class CCrshObj : public CSolidsEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  // The sizing constructor and the conversion from another equipment
  // object (nothing of a derived part of it is taken).
  using CSolidsEquip::CSolidsEquip;
  CCrshObj(CCrshObj& other);
  CCrshObj& operator=(CCrshObj& other);
  ~CCrshObj() override = default;

  const CRSH_INFO& GetCrshInfo() const { return *record; }

  // Virtual operations -------------------------------------------------------------
  int Size() override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  bool IsItem(const char* code) const;
  bool IsMill() const;

  int cr_setup();
  double cr_stp_get_stream_solid_flow_rate(CkvStream& stream);
  double cr_stp_get_stream_solid_flow_rate_for_wingems(CkvStream& stream);
  int cr_stp_get_block_info();
  void cr_siz();
  void SayNoDiameter();
  void cr_rep_write_parameters();

  // State, in the host's member order --------------------------------------------------
  CRSH_INFO* record = &info;
  CRSH_INFO info = {};
};
