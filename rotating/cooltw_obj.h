// CCoolTwObj: the cooling tower equipment class, sized by the compressor's
// procedure in its reduced form (capacity from the sum of the inlets).
#pragma once

#include "rotating/comp_core.h"

class CCoolTwObj : public CCompCore<COOLTW_INFO> {
 public:
  explicit CCoolTwObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                      const char* a2 = "", const char* size_db = "",
                      const char* calling_context = "", void* owner_window = nullptr,
                      CkvProject* project = nullptr, CkvSimCase* sim_case = nullptr);
  // Selection: a simulator block alone (the two last texts are not used).
  CCoolTwObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name, const char* a3,
             const char* a4);
  explicit CCoolTwObj(CSizeEquip& other);
  CCoolTwObj(CCoolTwObj& other);
  CCoolTwObj& operator=(CCoolTwObj& other);
  ~CCoolTwObj() override;

  const COOLTW_INFO& GetCoolingTowerInfo() const { return GetInfo(); }
};
