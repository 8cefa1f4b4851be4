// CCoolTwObj: construction, copy and assignment of the cooling tower class;
// its procedure is the shared one of CCompCore.
#include "rotating/cooltw_obj.h"

CCoolTwObj::CCoolTwObj(int interactive, const char* a0, const char* component_db, const char* a2,
                   const char* size_db, const char* calling_context, void* owner_window,
                   CkvProject* project, CkvSimCase* sim_case)
    : CCompCore(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                project, sim_case) {}

CCoolTwObj::CCoolTwObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name, const char* a3,
                   const char* a4)
    : CCompCore(project, sim_case, block_name, a3, a4) {}

CCoolTwObj::CCoolTwObj(CSizeEquip& other) : CCompCore(other) {}

CCoolTwObj::CCoolTwObj(CCoolTwObj& other) : CCompCore(other) {}

CCoolTwObj& CCoolTwObj::operator=(CCoolTwObj& other) {
  CCompCore::operator=(other);
  return *this;
}

CCoolTwObj::~CCoolTwObj() = default;
