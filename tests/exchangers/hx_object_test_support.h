// Helpers of the exchanger object tests: fixture documents in a stand-in
// session, and an exchanger whose steps the tests may call one by one.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "exchangers/hx_obj.h"
#include "host/standin/session.h"

namespace hx_object_test {

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/exchangers/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::unique_ptr<standin::Session> Install(const std::string& text) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(text, "fixture", &error);
  EXPECT_TRUE(session) << error;
  if (session) session->Install();
  return session;
}

// The exchanger with its steps opened to the tests.
class StepHx : public CHxObj {
 public:
  using CHxObj::CHxObj;
  using CHxObj::errors;
  using CHxObj::hx_inp_get_streams_from_con;
  using CHxObj::hx_inp_get_streams_from_proc_info;
  using CHxObj::hx_stp_get_streams;
  using CHxObj::hx_stp_screen_get_hx_model_type;
  using CHxObj::hx_design_check_tema_type;
  using CHxObj::hx_stream_input_is_ok;
  using CHxObj::hxinp_get_block_info;
  using CHxObj::hxinp_get_design_criteria_info;
  using CHxObj::hxinp_get_kvpcomp_info;
  using CHxObj::hxinp_get_process_block_info;
  using CHxObj::hxstream_streams_ok;
  using CHxObj::record;
  using CHxObj::sink_streams;
  using CHxObj::source_streams;
  using CHxObj::warnings;
  HX_INFO& Info() { return *record; }
};

inline std::unique_ptr<StepHx> MakeHx(standin::Session& session, const char* component_db,
                                      const char* calling_context = "") {
  return std::make_unique<StepHx>(0, "", component_db, "", "", calling_context, nullptr,
                                  session.Project(), session.SimCase());
}

}  // namespace hx_object_test
