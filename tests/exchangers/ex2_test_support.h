// Helpers of the stream data, duty, utility and side tests: the fixture
// document in a stand-in session, and an exchanger whose steps a test calls.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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
  using CHxObj::hxst2;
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

// A text or number field of the record with the value a case puts in it or
// expects of it, so that a case's set-up and its checks are rows of data.
struct Field {
  Field(char (HX_INFO::*field)[128], const char* value) : text_field(field), text(value) {}
  Field(double HX_INFO::*field, double value) : number_field(field), number(value) {}
  char (HX_INFO::*text_field)[128] = nullptr;
  const char* text = nullptr;
  double HX_INFO::*number_field = nullptr;
  double number = 0.0;
};
using Fields = std::vector<Field>;

inline void Put(HX_INFO& r, const Fields& fields) {
  for (const Field& f : fields) {
    if (f.text_field != nullptr) {
      Set(r.*f.text_field, f.text);
    } else {
      r.*f.number_field = f.number;
    }
  }
}

// Numbers are compared exactly: a case's figures are read, copied or sums of
// whole numbers, all of which a double holds exactly.
inline void ExpectFields(const HX_INFO& r, const Fields& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    if (f.text_field != nullptr) {
      EXPECT_STREQ(r.*f.text_field, f.text) << "field " << i;
    } else {
      EXPECT_EQ(r.*f.number_field, f.number) << "field " << i;
    }
  }
}

// What a message list must hold from its line `from` on: its whole text ("":
// no line at all), or some lines among others; null and empty check nothing.
struct Lines {
  const char* whole = nullptr;
  std::vector<std::string> among{};
};

inline void ExpectLines(const CStrList& list, const Lines& lines, int from = 0) {
  std::string text;
  for (int i = from; i < list.GetLength(); ++i) {
    text += (i > from ? "\n" : "");
    text += list.GetTextAt(i);
  }
  if (lines.whole != nullptr) {
    EXPECT_EQ(text, lines.whole);
    if (*lines.whole == '\0') {
      EXPECT_EQ(list.GetLength(), from);
    }
  }
  for (const std::string& line : lines.among) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nnot among:\n" << text;
  }
}

}  // namespace ex2_test
