// Helpers of the thermal-design tests: the fixture document in a stand-in
// session, and an exchanger whose record and design steps a test can reach.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "exchangers/hx_obj.h"
#include "framework/equip_types.h"
#include "host/standin/session.h"

namespace ex3_test {

// The path is built from the DIMENSOR_FIXTURES macro plus the exchangers folder, and a file that
// cannot be opened gives empty text rather than an exception.
inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/exchangers/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// EXPECT rather than ASSERT lets the helper still return. A null session comes back on load
// failure, so callers must ASSERT_TRUE it before use. Install runs only on a loaded session.
inline std::unique_ptr<standin::Session> Install(const std::string& text) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(text, "fixture", &error);
  EXPECT_TRUE(session) << error;
  if (session) session->Install();
  return session;
}

inline std::unique_ptr<standin::Session> InstallThermal() {
  return Install(ReadFixture("ex3_thermal.json"));
}

// An exchanger with its design steps public.
class ThermalHx : public CHxObj {
 public:
  using CHxObj::CHxObj;
  // Returns the base's record by reference, so tests set inputs and read results directly in it.
  HX_INFO& Rec() { return *record; }
  void SetQuiet(int value) { quiet = value; }

  using CHxObj::CalcShellDiameter;
  using CHxObj::CalculateU;
  using CHxObj::calculate_multipass_f_factor;
  using CHxObj::calculate_single_pass_f_factor;
  using CHxObj::hx_preac;
  using CHxObj::hxst1;
  using CHxObj::hxst1_assign_hot_and_cold_fluids;
  using CHxObj::hxst1_cal_ffactor_based_on_BMNEquation;
  using CHxObj::hxst1_cal_ffactor_based_on_GMEquation;
  using CHxObj::hxst1_area_from_u_or_ua;
  using CHxObj::hxst1CalcDutyBasedOnFlow;
  using CHxObj::hxst1_calculate_duty;
  using CHxObj::hxst1_calculate_area;
  using CHxObj::hxst1_calculate_f_factor;
  using CHxObj::hxst1_calculate_f_factor_for_ac;
  using CHxObj::hxst1_calculate_lmtd;
  using CHxObj::hxst1_calculate_t_diff;
  using CHxObj::hxst1_calculate_u_coeff;
  using CHxObj::hxst1_calculate_u_coeff_for_air_cooler;
  using CHxObj::hxst1_calculate_u_coeff_rigorous;
  using CHxObj::hxst1_check_shell_and_tube_conditions;
  using CHxObj::hxst1_determine_shell_pass;
  using CHxObj::hxst1_get_film_htc;
  using CHxObj::hxst1_get_fouling_htc;
  using CHxObj::hxst1_get_liquid_or_phase_change_film_htc;
  using CHxObj::hxst1_get_liquid_or_phase_change_fouling_htc;
  using CHxObj::hxst1_get_quick_lining_h;
  using CHxObj::hxst1_get_sensible_gas_film_htc;
  using CHxObj::hxst1_GetRange_u_coeff_for_air_cooler;
  using CHxObj::hxst1_obtain_tema_type;
  using CHxObj::hxst1_sizing_shells_series;
  using CHxObj::CalcCondensingHorShellSidehtc;
  using CHxObj::CalcCondensingHorTubeSidehtc;
  using CHxObj::CalcSensibleShellSidehtc;
  using CHxObj::CalcSensibleTubeSidehtc;
  using CHxObj::CalculateShellFlowArea;
  using CHxObj::CalculateShellhtc;
  using CHxObj::CalculateTubeFilmhtc;
  using CHxObj::CalculateTubehtcForIncrement;
  using CHxObj::GetMassVelocity;
  using CHxObj::GetNumberOfVerticalTubeRows;
  using CHxObj::hxst1_calculate_u_coeff_based_on_fluid_properties;
  using CHxObj::hxst3;
  using CHxObj::hxst3_get_tube_od_temp_string;
  using CHxObj::hxst3_get_tube_pitch_temp_string;
  using CHxObj::hxst3a;
  using CHxObj::hxst3c;
  using CHxObj::PostSizeAirCooler;
  using CHxObj::PrepareAirCoolerInput;
  using CHxObj::SizeAirCooler;
};

// Builds an exchanger on the session's project and simulation case, varying only the interactive
// flag and the component database name. Validity is checked with that name in the failure message,
// and the object is returned even when it is invalid.
inline std::unique_ptr<ThermalHx> MakeHx(standin::Session& session, const char* component_db,
                                         int interactive = 0) {
  auto hx = std::make_unique<ThermalHx>(interactive, "", component_db, "", "", "", nullptr,
                                        session.Project(), session.SimCase());
  EXPECT_EQ(hx->IsValid(), 1) << component_db;
  return hx;
}

// Fills one side of the record.
inline void SetSide(char (&fluid)[128], char (&process)[128], char (&phase)[128], double& t_in,
                    double& t_out, const char* fluid_text, const char* process_text,
                    const char* phase_text, double in, double out) {
  // The parameters are references to 128-char arrays, so sizeof gives the real buffer size, and a
  // field of another size will not compile.
  CopyText(fluid, sizeof fluid, fluid_text);
  CopyText(process, sizeof process, process_text);
  CopyText(phase, sizeof phase, phase_text);
  t_in = in;
  t_out = out;
}

// Routes the shell fields into SetSide; SetTube below does the same for the tube fields, and
// neither touches the stream names.
inline void SetShell(HX_INFO& r, const char* fluid, const char* process, const char* phase,
                     double t_in, double t_out) {
  SetSide(r.shell_fluid, r.shell_ht_process, r.shell_phase, r.shell_t_in, r.shell_t_out, fluid,
          process, phase, t_in, t_out);
}

inline void SetTube(HX_INFO& r, const char* fluid, const char* process, const char* phase,
                    double t_in, double t_out) {
  SetSide(r.tube_fluid, r.tube_ht_process, r.tube_phase, r.tube_t_in, r.tube_t_out, fluid,
          process, phase, t_in, t_out);
}

// Entries are joined with newlines, which is why the expected multi-line messages carry embedded
// newlines; the tests compare an empty list with an empty string.
inline std::string Joined(const CStrList& list) { return list.Joined("\n"); }

// Searches the joined text, so a needle may end in a newline and match across entries, as the
// cooling check in the tema test does.
inline bool Has(const CStrList& list, const std::string& text) {
  return Joined(list).find(text) != std::string::npos;
}

}  // namespace ex3_test
