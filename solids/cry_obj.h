// CCryObj: the crystallizer class (category group EQ_CAT_CRYSTALLIZER), with
// the texts, slot names and status steps it shows and stores.
#pragma once

#include "solids/cry_info.h"
#include "solids/solids_equip.h"

// Texts of the crystallizer ----------------------------------------------------------
namespace cry_text {

using solids_text::StatusStep;

inline constexpr const char* kItemBatchVacuum = "BATCH VAC";
inline constexpr const char* kItemOslo = "OSLO";
inline constexpr const char* kItemMechanical = "MECHANICAL";
// The codes a sizing rule knows, and the kind of equipment a message on any
// other code names.
inline constexpr const char* kSizedItemCodes[] = {kItemBatchVacuum, kItemOslo, kItemMechanical};
inline constexpr const char* kKindCrystallizer = "Crystallizer";

// Inputs of the component record and the block.
inline constexpr const char* kSlotLiquidVolume = "CpLiquidVolume";
inline constexpr const char* kSlotBlockCapacity = "CAPACITY";
inline constexpr const char* kSlotCapacitySim = "CAPACITY (SIM)";
inline constexpr const char* kSlotProductSize = "PRODUCT SIZE";
inline constexpr const char* kSlotCrystallizerRate = "CpCrystallizerRate";
inline constexpr const char* kSlotBlockRate = "Rate";
inline constexpr const char* kSlotRateSim = "RATE (SIM)";
inline constexpr const char* kSlotBlockLength = "Length";

// Status lines, in the order they run.
inline constexpr StatusStep kStatusSetupStart[] = {
    {35, "Checking outlets..."},
    {35, "Obtaining process parameters. Please wait..."},
    {40, "Obtaining exit streams."},
    {42, "Obtained exit stream names."},
    {45, "Checking exit stream information. "},
};
inline constexpr StatusStep kStatusSetupDone[] = {
    {50, "Obtained solid flow rate from exit streams."},
    {55, "Beginning sizing calculations..."},
};

}  // namespace cry_text

class CCryObj : public CSolidsEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  // The sizing constructor and the conversion from another equipment
  // object (nothing of a derived part of it is taken).
  using CSolidsEquip::CSolidsEquip;
  CCryObj(CCryObj& other);
  CCryObj& operator=(CCryObj& other);
  ~CCryObj() override = default;

  const CRY_INFO& GetCryInfo() const { return *record; }

  // Virtual operations -------------------------------------------------------------
  int Size() override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  bool IsItem(const char* code) const;

  int cry_stp();
  SolidFlows cry_stp_get_stream_solid_info(CkvStream& stream);
  SolidFlows cry_stp_get_stream_solid_flow_rate_for_wingems(CkvStream& stream);
  void crys_siz();
  void crys_bat();
  void crys_osl();
  void crys_mec();
  // A per-item value read back from the item comes with the count it is
  // per item of.
  void TakeStoredCount();
  // Splits the items again where one of them, of `value`, would pass
  // `limit` (unit_split): the items together into the fewest of `limit`.
  void SplitAtLimit(double& value, double limit);
  void crys_rep();
  void crys_rep_write_parameters();

  // State, in the host's member order --------------------------------------------------
  CRY_INFO* record = &info;
  CRY_INFO info = SingleItemRecord<CRY_INFO>();
};
