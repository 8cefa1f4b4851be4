// Test support for the CSizeEquip core suites: a concrete equipment class
// that records the protocol calls and exposes the base state, and fixture loading.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/size_equip.h"
#include "host/standin/session.h"

namespace core_test {

// The smallest equipment class: its own steps only record that they ran.
class CoreTestEquip : public CSizeEquip {
 public:
  using CSizeEquip::CSizeEquip;
  CoreTestEquip(CoreTestEquip& source) : CSizeEquip(source) {}
  CoreTestEquip& operator=(CoreTestEquip& source) {
    CSizeEquip::operator=(source);
    return *this;
  }

  int Size() override { return 1; }
  int GetLastInfo() override { return 1; }
  int SetValues(CStrList&, CStrList&) override { return 1; }
  int ReturnValues(CStrList&, CStrList&) override { return 1; }
  int SaveParameters() override {
    calls.push_back("SaveParameters");
    return save_result;
  }
  int UpdateConnectivity() override {
    calls.push_back("UpdateConnectivity");
    return connect_result;
  }

  std::vector<std::string> calls;
  int save_result = 1;
  int connect_result = 1;

  using CSizeEquip::args;
  using CSizeEquip::BuildDatabaseList;
  using CSizeEquip::BuildObjectList;
  using CSizeEquip::calculations;
  using CSizeEquip::category_code;
  using CSizeEquip::comp_file;
  using CSizeEquip::comp_object;
  using CSizeEquip::component_name;
  using CSizeEquip::design_criteria_file;
  using CSizeEquip::equip_full_code;
  using CSizeEquip::errors;
  using CSizeEquip::hxst2_calculate_design_conditions;
  using CSizeEquip::interactive;
  using CSizeEquip::item_code;
  using CSizeEquip::item_model;
  using CSizeEquip::map_proc_file;
  using CSizeEquip::notes;
  using CSizeEquip::object_name;
  using CSizeEquip::ObtainDesignVelocity;
  using CSizeEquip::proc_file;
  using CSizeEquip::proj_file;
  using CSizeEquip::proj_object;
  using CSizeEquip::prop_db;
  using CSizeEquip::quiet;
  using CSizeEquip::sim_block_name;
  using CSizeEquip::sim_block_object;
  using CSizeEquip::simulator_type;
  using CSizeEquip::sink_streams;
  using CSizeEquip::size_file;
  using CSizeEquip::source_streams;
  using CSizeEquip::unit_type;
  using CSizeEquip::user_instance;
  using CSizeEquip::util_file;
  using CSizeEquip::warnings;
};

// A fixture document of tests/fixtures/framework as text.
inline std::string FixtureText(const std::string& name) {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/framework/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One textual change of a fixture document: `from` (which must occur) becomes `to`.
struct Edit {
  std::string from;
  std::string to;
};

inline std::string Edited(std::string text, const std::vector<Edit>& edits) {
  for (const Edit& edit : edits) {
    const std::size_t at = text.find(edit.from);
    EXPECT_NE(at, std::string::npos) << "fixture text not found: " << edit.from;
    if (at != std::string::npos) text.replace(at, edit.from.size(), edit.to);
  }
  return text;
}

// Loads a fixture (with edits) and installs it as the current host.
inline std::unique_ptr<standin::Session> Install(const std::string& fixture,
                                                 const std::vector<Edit>& edits = {}) {
  std::string error;
  auto session = standin::Session::LoadText(Edited(FixtureText(fixture), edits), fixture, &error);
  EXPECT_NE(session, nullptr) << error;
  if (session) session->Install();
  return session;
}

// The sizing constructor as the host calls it for the fixture's item.
inline std::unique_ptr<CoreTestEquip> SizingObject(standin::Session& session,
                                                   const char* component_db = "P101COMP",
                                                   const char* context = "",
                                                   int interactive = 1) {
  return std::make_unique<CoreTestEquip>(interactive, "arg0", component_db, "arg2", "", context,
                                         nullptr, session.Project(), session.SimCase());
}

}  // namespace core_test
