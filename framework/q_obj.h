// CQObj: the general item, for items without sizing rules of their own: it
// gathers the connected streams, rewrites the ports and fills two cost slots.
#pragma once

#include <cstdint>

#include "framework/size_equip.h"

class CQObj : public CSizeEquip {
 public:
  // Construction -------------------------------------------------------------
  explicit CQObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                 const char* a2 = "", const char* size_db = "", const char* calling_context = "",
                 void* owner_window = nullptr, CkvProject* project = nullptr,
                 CkvSimCase* sim_case = nullptr);
  // Conversion: the start-up runs anew with the source's arguments; nothing
  // of a derived part of the source is taken.
  explicit CQObj(CSizeEquip& source);
  // Copy and assignment give the target stream lists of its own holding the
  // source's items, so each list is freed exactly once.
  CQObj(CQObj& source);
  CQObj& operator=(CQObj& source);
  ~CQObj() override;

  // Stream lists (the caller's handle stays the caller's) --------------------
  // 0 for an absent or empty list, which changes nothing.
  int SetInletStreams(void* list);
  int SetExitStreams(void* list);
  void GetInletStreams(void* list);
  void GetExitStreams(void* list);

  // Request protocol ---------------------------------------------------------
  int Size() override;
  int GetLastInfo() override;
  int SetValues(CStrList& names, CStrList& values) override;
  int ReturnValues(CStrList& names, CStrList& values) override;
  int GetStreamInfo() override;
  int UpdateConnectivity() override;
  int SaveParameters() override;

 private:
  void PresetOwnMembers();
  void CopyOwnMembers(const CQObj& source);
  void FreeStreamLists();
  // What a cost slot must hold to mean what its name says: the code of
  // account is a whole number, the cost per unit any number.
  enum class CostSlotNumber { kWhole, kAny };
  // Writes `text` into the component record's `slot` when the slot is empty
  // or holds "?"; a user's text there that is no number (`kind`) is kept and
  // said.
  void FillOpenCostSlot(const char* slot, const char* text, CostSlotNumber kind);

 protected:
  // State, after the CSizeEquip part -----------------------------------------
  void* inlet_streams = nullptr;
  void* exit_streams = nullptr;
  double material_cost_per_unit = 0.0;
  std::int32_t code_of_account = 0;
};
