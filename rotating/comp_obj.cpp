// CCompObj: construction, copy and assignment of the compressor and turbo-expander class;
// its procedure is the shared one of CCompCore.
#include "rotating/comp_obj.h"

CCompObj::CCompObj(int interactive, const char* a0, const char* component_db, const char* a2,
                   const char* size_db, const char* calling_context, void* owner_window,
                   CkvProject* project, CkvSimCase* sim_case)
    : CCompCore(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                project, sim_case) {}

CCompObj::CCompObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name, const char* a3,
                   const char* a4)
    : CCompCore(project, sim_case, block_name, a3, a4) {}

CCompObj::CCompObj(CSizeEquip& other) : CCompCore(other) {}

CCompObj::CCompObj(CCompObj& other) : CCompCore(other) {}

CCompObj& CCompObj::operator=(CCompObj& other) {
  CCompCore::operator=(other);
  return *this;
}

CCompObj::~CCompObj() = default;
