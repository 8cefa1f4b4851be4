// CSideHx: side heaters and coolers of a simulator block, sized from the
// duty, temperatures and stage pressure the block reports.
#pragma once

#include <string>

#include "exchangers/hx_obj.h"

// Texts of the side heater: the block's slots ---------------------------------
namespace side_hx_text {

inline constexpr const char* kSlotDuty = "duty (sim)";
inline constexpr const char* kSlotSubItemModel = "SUB ITEM MODEL";
using hx_text::kSlotInletTemperature;
inline constexpr const char* kSlotExitTemperature = "EXIT TEMPERATURE";
inline constexpr const char* kSlotStagePressure = "STAGE PRESSURE";
// Why there is nothing to design: no block to read, or a value it lacks (a
// duty of exactly 0 counts as none; 0 DEG F is a temperature).
inline constexpr const char* kMsgNoBlock =
    "the component record \"%s\" has no \"Type\" naming the simulator block that gives the "
    "duty and the process temperatures";
inline constexpr const char* kMsgBlockLacks = "the simulator block \"%s\" gives no \"%s\" (none, or 0)";
inline constexpr const char* kMsgBlockLacksTemperature =
    "the simulator block \"%s\" gives no usable \"%s\"";
// No mean temperature difference: the side has no streams, so its "LMTD"
// must be given.
inline constexpr const char* kErrNoLmtd =
    "No \"LMTD\" is given: a side heater's temperature difference is its \"LMTD\" on the "
    "project item or the component record. Temperature difference is insufficient to perform "
    "the heat transfer.";
// An "LMTD" that is there but no usable difference. Argument: the value as
// written.
inline constexpr const char* kErrLmtdNotUsable =
    "No usable \"LMTD\" is given: \"LMTD\" holds \"%s\", which is no temperature difference. "
    "A side heater's temperature difference is its \"LMTD\" on the project item or the "
    "component record. Temperature difference is insufficient to perform the heat transfer.";
// A value given (the project item's "LMTD", the block's duty, or one typed)
// beside an area an earlier run stored with another: the slot given, its
// value and units, the area's slot, its value and units as stored, the value
// it was worked out with, the area's slot again and the value given again.
inline constexpr const char* kMsgGivenBesideStoredArea =
    "The \"%s\" of %s %s given is not used: the stored \"%s\" of %s %s was worked out with "
    "%s %s, and the two are kept together. Clear \"%s\" to size with %s %s.";
// The side heater's fixed overall coefficient, BTU/H/SF/DEG F.
inline constexpr double kOverallU = 50.0;

}  // namespace side_hx_text

class CSideHx : public CHxObj {
 public:
  // Construction, copy and assignment ------------------------------------------
  explicit CSideHx(int interactive = 1, const char* a0 = "", const char* component_db = "",
                   const char* a2 = "", const char* size_db = "",
                   const char* calling_context = "", void* owner_window = nullptr,
                   CkvProject* project = nullptr, CkvSimCase* sim_case = nullptr);
  CSideHx(CkvProject* project, CkvSimCase* sim_case, const char* block_name, const char* a3,
          const char* a4);
  explicit CSideHx(CSizeEquip& other);
  CSideHx(CSideHx& other);
  CSideHx& operator=(CSideHx& other);
  ~CSideHx() override;

  // Virtual operations of the side heater -----------------------------------------
  int Size() override;                 // 5
  int GetLastInfo() override;          // 6
  int SetValues(CStrList& names, CStrList& values) override;  // 7
  int UpdateConnectivity() override;   // 11
  int SaveParameters() override;       // 13

  // The block's "SUB ITEM MODEL" as read (kNameLen).
  const char* GetSubItemModel() const { return sub_item_model; }

 private:
  // The block's duty, process temperatures and stage pressure.
  void GetProcessData();
  // The short design from the block's data; 0 when it cannot be made.
  int DesignFromBlock();
  // An error for each of the duty and the temperatures that is missing.
  void ReportMissingProcessData();
  // The "LMTD" of the project item, else of the component record, as
  // written (a number with its units, or a text); empty when neither has one.
  std::string LmtdAsWritten();
  // An area an earlier run stored keeps the "LMTD (Uncorrected)" and "DUTY"
  // stored beside it, the ones that made it (typed on its screen, or given
  // then); a different one given since is said and not used.
  void KeepStoredWithArea();

  char sub_item_model[kNameLen] = {};
  // Size kept the area the record held (given, or read back from an earlier
  // run): nothing with it was worked out.
  bool area_kept = false;
  // The block gave its inlet and exit temperatures (0 DEG F is one).
  bool inlet_given = false;
  bool exit_given = false;
};
