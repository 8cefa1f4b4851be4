// CCompObj: the compressor and turbo-expander equipment class (category group
// EQ_CAT_COMPRESSOR), sized by the procedure it shares with cooling towers.
#pragma once

#include "rotating/comp_core.h"

class CCompObj : public CCompCore<COMPRESSOR_INFO> {
 public:
  explicit CCompObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                    const char* a2 = "", const char* size_db = "",
                    const char* calling_context = "", void* owner_window = nullptr,
                    CkvProject* project = nullptr, CkvSimCase* sim_case = nullptr);
  // Selection: a simulator block alone (the two last texts are not used).
  CCompObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name, const char* a3,
           const char* a4);
  // Conversion: the start-up runs anew with the other object's arguments;
  // nothing of a derived part of `other` is taken.
  explicit CCompObj(CSizeEquip& other);
  // Copy: a start-up of its own, then the other's record and copies of its
  // stream lists.
  CCompObj(CCompObj& other);
  CCompObj& operator=(CCompObj& other);
  ~CCompObj() override;

  const COMPRESSOR_INFO& GetCompressorInfo() const { return GetInfo(); }
};
