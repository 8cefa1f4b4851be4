// CHxObj: the heat-exchanger equipment class (category group
// EQ_CAT_HEAT_EXCHANGER), with the texts and slot names it shows and stores.
#pragma once

#include <cstddef>
#include <cstdio>

#include "exchangers/hx_info.h"
#include "framework/size_equip.h"

// Texts of the exchanger: messages, status lines and slot names ---------------
namespace hx_text {

// One progress line of the host's status bar, in the sizing mode.
struct StatusStep {
  int percent;
  const char* text;
};
inline constexpr int kStatusModeSizing = 3;

// Mode text of the framework's reads (every read uses inheritance).
inline constexpr const char* kReadInherit = "inherit";

// Rigorous shell-and-tube link, until the program link is built.
inline constexpr const char* kMsgRigorousNotBuilt = "rigorous shell-and-tube link not built yet";

}  // namespace hx_text

class CHxObj : public CSizeEquip {
 public:
  // Construction, copy and assignment ------------------------------------------
  explicit CHxObj(int interactive = 1, const char* a0 = "", const char* component_db = "",
                  const char* a2 = "", const char* size_db = "", const char* calling_context = "",
                  void* owner_window = nullptr, CkvProject* project = nullptr,
                  CkvSimCase* sim_case = nullptr);
  // Selection: a simulator block alone (the two last texts are not used).
  CHxObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name, const char* a3,
         const char* a4);
  // Conversion: the start-up runs anew with the other object's arguments; no
  // exchanger data is taken from `other`.
  explicit CHxObj(CSizeEquip& other);
  // Copy: a start-up of its own, then a copy of the other's record.
  CHxObj(CHxObj& other);
  CHxObj& operator=(CHxObj& other);
  ~CHxObj() override;

  // Public operations -------------------------------------------------------------
  // Back to a record of zeros.
  int Initialize();
  // Stream-name and utility accessors for the host: each `out` must hold
  // kNameLen characters; a setter keeps at most kNameLen - 1 characters.
  int GetHotInletStream(char* out);
  int SetHotInletStream(const char* name);
  int GetHotExitStream(char* out);
  int SetHotExitStream(const char* name);
  int GetColdInletStream(char* out);
  int SetColdInletStream(const char* name);
  int GetColdExitStream(char* out);
  int SetColdExitStream(const char* name);
  int GetUtilityRes(char* out);
  void SetUtilityRes(const char* name);
  // The class record as it stands (read-only), for the host's reports.
  const HX_INFO& GetHxInfo() const { return *record; }

  // Rigorous shell-and-tube link: prepares a program run (outputs of kFileLen).
  int SHTXInitialize(char* card_db, char* deck_file);

  // Virtual operations, in the host's slot order ----------------------------------
  int GetConnectedStreams() override;                                  // 3
  int Size() override;                                                 // 5
  int GetLastInfo() override;                                          // 6
  int SetValues(CStrList& names, CStrList& values) override;           // 7
  int ReturnValues(CStrList& names, CStrList& values) override;        // 8
  int GetStreamInfo() override;                                        // 9
  int UpdateConnectivity() override;                                   // 11
  int hxrgdx_info_general_ok(FILE* deck, char* card_db, char* section) override;  // 12
  int SaveParameters() override;                                       // 13

 protected:
  int hxrgdx_get_results() override;                                         // 14
  int hxrgdx_info_geo_ok(FILE* deck, char* card_db, char* section) override; // 15
  int hxrgdx_info_proc_ok(FILE* deck, char* card_db) override;               // 16
  int hxrgdx_info_stre_ok(FILE* deck, char* card_db) override;               // 17

  // Record ----------------------------------------------------------------------------
  void ZeroRecord();

  // Stored inputs: component record, project item (hx_inputs.cpp) -------------------

  // Simulator results, defaults and design criteria (hx_block_inputs.cpp) ------------

  // Streams from ports and stream checks; model type and stream selection ------------

  // Stream data, duty, utilities and sides ---

  // Thermal design and air cooler ---

  // Design checks, name/value lists, result writers, request operations ---------------

  // State, in the host's member order --------------------------------------------------
  HX_INFO* record = nullptr;
  HX_INFO info = {};
};
