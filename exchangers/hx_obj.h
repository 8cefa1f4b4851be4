// CHxObj: the heat-exchanger equipment class (category group
// EQ_CAT_HEAT_EXCHANGER), with the texts and slot names it shows and stores.
#pragma once

#include <cstddef>
#include <cstdint>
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
  // Shortcut design driver (hx_design_driver.cpp): 1 when an area was
  // settled. The database name is not read.
  int hxst1(char* database);
  // Plug-flow reactor exchangers: 1 when this path designed the item.
  int hx_preac();
  // Exported for the host: area from duty, U and corrected MTD.
  void hxst1_calculate_area();
  // Exported for the host: shell diameter in the pitch's units.
  double CalcShellDiameter(const char* item_code, double tubes, double pitch, const char* layout);

  // TEMA type, shell passes and side consistency (hx_tema.cpp).
  void hxst1_obtain_tema_type(char* tema, int shell_passes);
  void hxst1_determine_shell_pass(std::int32_t* shell_passes, char* tema);
  int hxst1_check_shell_and_tube_conditions();

  // F correction factor and LMTD (hx_mtd.cpp); temperatures in DEG F.
  void hxst1_assign_hot_and_cold_fluids(double shell_in, double shell_out, double tube_in,
                                        double tube_out, double* hot_in, double* hot_out,
                                        double* cold_in, double* cold_out);
  void hxst1_calculate_f_factor(double* f, int shell_passes);
  void hxst1_calculate_f_factor_for_ac(double* f, int shell_passes, double hot_in,
                                       double hot_out, double cold_in, double cold_out);
  double hxst1_cal_ffactor_based_on_BMNEquation(double p, double r, int shell_passes);
  double hxst1_cal_ffactor_based_on_GMEquation(double x, int shell_passes);
  double calculate_single_pass_f_factor(double p, double r);
  double calculate_multipass_f_factor(double p, double r);
  double hxst1_calculate_lmtd(double shell_in, double shell_out, double tube_in, double tube_out);
  void hxst1_calculate_t_diff();

  // Shells in series (hx_shells_series.cpp): 1 when the shells were stepped.
  int hxst1_sizing_shells_series();

  // Overall coefficient from film, fouling and wall (hx_u_coeff.cpp).
  void hxst1_calculate_u_coeff();
  int hxst1_calculate_u_coeff_rigorous();
  double hxst1_get_film_htc(const char* phase, const char* fluid, const char* process,
                            double t_in, double t_out, double p);
  double hxst1_get_fouling_htc(const char* phase, const char* fluid, const char* process,
                               double t_in, double t_out, double p);
  double hxst1_get_liquid_or_phase_change_film_htc(const char* fluid, const char* process,
                                                   double t_in, double t_out);
  double hxst1_get_liquid_or_phase_change_fouling_htc(const char* fluid, const char* process,
                                                      double t_in, double t_out);
  double hxst1_get_sensible_gas_film_htc(const char* text, double x);
  void hxst1_get_quick_lining_h(double* out);
  double CalculateU(double h_tube, double h_shell, double r_tube, double r_shell, double h_wall,
                    double tube_od, double tube_thickness);

  // Air-cooler coefficient and the air-cooler engine (hx_air_cooler.cpp).
  int PrepareAirCoolerInput(CStrList& names, CStrList& values);
  int SizeAirCooler(CStrList& names, CStrList& values, CStrList& engine_warnings,
                    CStrList& engine_errors, int interactive_flag);
  int PostSizeAirCooler(CStrList& names, CStrList& values);
  void hxst1_GetRange_u_coeff_for_air_cooler();
  void hxst1_calculate_u_coeff_for_air_cooler();

  // Design checks, name/value lists, result writers, request operations ---------------

  // State, in the host's member order --------------------------------------------------
  HX_INFO* record = nullptr;
  HX_INFO info = {};
};
