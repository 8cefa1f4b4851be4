// CHxObj: construction, copy, the record and the host's stream-name and
// utility accessors, and the rigorous link's operations.
#include "exchangers/hx_obj.h"

#include <cstring>

// Construction, copy and assignment -------------------------------------------

CHxObj::CHxObj(int interactive, const char* a0, const char* component_db, const char* a2,
               const char* size_db, const char* calling_context, void* owner_window,
               CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                 project, sim_case) {
  ZeroRecord();
}

CHxObj::CHxObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name,
               const char* a3, const char* a4)
    : CSizeEquip(project, sim_case, block_name, a3, a4) {
  ZeroRecord();
}

CHxObj::CHxObj(CSizeEquip& other) : CSizeEquip(other) { ZeroRecord(); }

CHxObj::CHxObj(CHxObj& other) : CSizeEquip(other) {
  record = &info;
  *record = *other.record;
}

CHxObj& CHxObj::operator=(CHxObj& other) {
  if (this == &other) return *this;
  CSizeEquip::operator=(other);
  record = &info;
  *record = *other.record;
  return *this;
}

CHxObj::~CHxObj() = default;

void CHxObj::ZeroRecord() {
  record = &info;
  std::memset(record, 0, sizeof *record);
}

int CHxObj::Initialize() {
  ZeroRecord();
  return 1;
}

// Stream-name and utility accessors -----------------------------------------------

int CHxObj::GetHotInletStream(char* out) {
  CopyText(out, kNameLen, record->hot_in_stream);
  return 1;
}
int CHxObj::SetHotInletStream(const char* name) {
  CopyText(record->hot_in_stream, sizeof record->hot_in_stream, name);
  return 1;
}
int CHxObj::GetHotExitStream(char* out) {
  CopyText(out, kNameLen, record->hot_out_stream);
  return 1;
}
int CHxObj::SetHotExitStream(const char* name) {
  CopyText(record->hot_out_stream, sizeof record->hot_out_stream, name);
  return 1;
}
int CHxObj::GetColdInletStream(char* out) {
  CopyText(out, kNameLen, record->cold_in_stream);
  return 1;
}
int CHxObj::SetColdInletStream(const char* name) {
  CopyText(record->cold_in_stream, sizeof record->cold_in_stream, name);
  return 1;
}
int CHxObj::GetColdExitStream(char* out) {
  CopyText(out, kNameLen, record->cold_out_stream);
  return 1;
}
int CHxObj::SetColdExitStream(const char* name) {
  CopyText(record->cold_out_stream, sizeof record->cold_out_stream, name);
  return 1;
}
int CHxObj::GetUtilityRes(char* out) {
  CopyText(out, kNameLen, record->util_resource);
  return 1;
}
void CHxObj::SetUtilityRes(const char* name) {
  CopyText(record->util_resource, sizeof record->util_resource, name);
}

// Rigorous shell-and-tube link -------------------------------------------------------

int CHxObj::SHTXInitialize(char* card_db, char* deck_file) {
  if (card_db != nullptr) card_db[0] = '\0';
  if (deck_file != nullptr) deck_file[0] = '\0';
  errors.AddTextList(hx_text::kMsgRigorousNotBuilt, '\n');
  return 0;
}

int CHxObj::hxrgdx_info_general_ok(FILE*, char*, char*) { return 1; }
int CHxObj::hxrgdx_get_results() { return 0; }
int CHxObj::hxrgdx_info_geo_ok(FILE*, char*, char*) { return 1; }
int CHxObj::hxrgdx_info_proc_ok(FILE*, char*) { return 1; }
int CHxObj::hxrgdx_info_stre_ok(FILE*, char*) { return 1; }

// Request operations (until the sizing is built) -------------------------------------

int CHxObj::Size() { return 0; }

// The layers run in order, each filling what the earlier ones left; the
// steps report through the message lists, not through the result.
int CHxObj::GetLastInfo() {
  hxinp_get_kvpcomp_info();
  if (GetProjObjectInfo()) hxinp_get_block_info();
  hxinp_get_process_block_info();
  GetDesCriteriaInfo();
  GetStreamInfo();
  return 1;
}

int CHxObj::SetValues(CStrList&, CStrList&) { return 0; }
int CHxObj::ReturnValues(CStrList&, CStrList&) { return 0; }
int CHxObj::GetStreamInfo() {
  if (hx_inp_get_streams_from_con()) return 1;
  return hx_inp_get_streams_from_proc_info();
}
int CHxObj::UpdateConnectivity() { return 1; }
int CHxObj::SaveParameters() { return 1; }
