// Helpers of the stream data, duty, utility and side tests: the fixture
// document in a stand-in session, and an exchanger whose steps a test calls.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "exchangers/hx_obj.h"
#include "framework/equip_types.h"
#include "host/standin/session.h"

namespace ex2_test {

inline std::unique_ptr<standin::Session> InstallSides() {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/exchangers/ex2_sides.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto session = standin::Session::LoadText(text.str(), "ex2_sides.json", &error);
  EXPECT_TRUE(session) << error;
  if (session) session->Install();
  return session;
}

// An exchanger with its stream, duty, utility and side steps public.
class SideHx : public CHxObj {
 public:
  using CHxObj::CHxObj;
  HX_INFO& Rec() { return *record; }
  void SetQuiet(int value) { quiet = value; }
  void SetUtilFile(const char* name) { CopyText(util_file, sizeof util_file, name); }
  void SetUnitType(int value) { unit_type = value; }
  const CStrList& Errors() { return errors; }
  const CStrList& Notes() { return notes; }
  const CStrList& Calculations() { return calculations; }

  using CHxObj::AssignSides;
  using CHxObj::CalculateDutyBasedOnStream;
  using CHxObj::CalculateDutyBasedOnStream2;
  using CHxObj::CalculateDutyBasedOnStream_EstimateTb;
  using CHxObj::DutyStreamEnd;
  using CHxObj::GetAppropriateUtility;
  using CHxObj::GetNewUtilityDescription;
  using CHxObj::hx_fluid;
  using CHxObj::hx_fluid_check_shell_fluid_position;
  using CHxObj::hx_fluid_position_shell;
  using CHxObj::hx_fluid_select_utility_fluid;
  using CHxObj::hx_fluid_utility_determine_air_properties;
  using CHxObj::hx_fluid_utility_determine_properties;
  using CHxObj::hx_stp_get_stream_data;
  using CHxObj::hx_stp_get_stream_info;
  using CHxObj::hx_util_add_fluid_related_prop;
  using CHxObj::hx_util_calc_info;
  using CHxObj::hx_util_calc_utility_amount;
  using CHxObj::hx_util_create_util_object;
  using CHxObj::hx_util_determine;
  using CHxObj::hx_util_exists;
  using CHxObj::hx_util_get_name;
  using CHxObj::hx_util_get_util_stream_side;
  using CHxObj::hx_util_get_utility_resource;
  using CHxObj::hx_util_update_utility_file;
  using CHxObj::hxst1_calculate_duty;
  using CHxObj::is_utility_fluid_ok;
  using CHxObj::lib_func_append_ports;
};

inline std::unique_ptr<SideHx> MakeHx(standin::Session& session, const char* component_db) {
  auto hx = std::make_unique<SideHx>(0, "", component_db, "", "SIZE", "", nullptr,
                                     session.Project(), session.SimCase());
  EXPECT_EQ(hx->IsValid(), 1) << component_db;
  return hx;
}

inline void Set(char (&field)[128], const char* text) { CopyText(field, sizeof field, text); }

inline std::string Joined(const CStrList& list) { return list.Joined("\n"); }

inline bool Has(const CStrList& list, const std::string& text) {
  return Joined(list).find(text) != std::string::npos;
}

}  // namespace ex2_test
