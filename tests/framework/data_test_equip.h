// Test support for the CSizeEquip data-access suites (value look-up, streams,
// ports, two-fluid routines): an equipment class exposing the layer, and fixture loading.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/size_equip.h"
#include "host/standin/session.h"

namespace data_test {

// The component database of every data-access fixture document.
inline constexpr const char* kComponentDatabase = "COMPDB";

// The smallest equipment class: its own steps do nothing, and the data-access
// members of the base are open to the tests.
class DataTestEquip : public CSizeEquip {
 public:
  DataTestEquip(int interactive, CkvProject* project, CkvSimCase* sim_case)
      : CSizeEquip(interactive, "", kComponentDatabase, "", "", "", nullptr, project, sim_case) {}

  int Size() override { return 1; }
  int GetLastInfo() override { return 1; }
  int SetValues(CStrList&, CStrList&) override { return 1; }
  int ReturnValues(CStrList&, CStrList&) override { return 1; }
  int UpdateConnectivity() override { return 1; }
  int SaveParameters() override { return 1; }

  // State ---------------------------------------------------------------------
  using CSizeEquip::comp_object;
  using CSizeEquip::component_name;
  using CSizeEquip::errors;
  using CSizeEquip::notes;
  using CSizeEquip::proj_file;
  using CSizeEquip::project;
  using CSizeEquip::sim_block_name;
  using CSizeEquip::sim_block_object;
  using CSizeEquip::sink_streams;
  using CSizeEquip::source_streams;
  using CSizeEquip::warnings;

  // Value look-up -------------------------------------------------------------
  using CSizeEquip::ReadCountAsWritten;
  using CSizeEquip::SayListedStreamsLack;
  using CSizeEquip::lib_get_and_adjust;
  using CSizeEquip::lib_get_and_adjust_api;
  using CSizeEquip::lib_get_number_and_units;
  using CSizeEquip::lib_get_number_and_units_api;
  using CSizeEquip::lib_get_value_c;
  using CSizeEquip::lib_get_value_c_api;
  using CSizeEquip::lib_get_value_n;
  using CSizeEquip::lib_get_value_n_api;
  using CSizeEquip::lib_lo_load_list2_all;
  using CSizeEquip::lib_obj_exists;
  using CSizeEquip::lib_read_value;
  using CSizeEquip::lib_read_value_api;
  using CSizeEquip::Found;
  using CSizeEquip::IsGivenInput;
  using CSizeEquip::IsUsableFraction;
  using CSizeEquip::GetValueFromDesCriteria;
  using CSizeEquip::ReadCriterion;
  using CSizeEquip::ReadCriterionDesignInput;
  using CSizeEquip::ReadCriterionFraction;
  using CSizeEquip::ReadDesignInput;
  using CSizeEquip::ReadDesignInputApi;
  using CSizeEquip::ReadDesignPressureRating;
  using CSizeEquip::ReadDesignValue;
  using CSizeEquip::ReadDesignValueApi;
  using CSizeEquip::ReadFraction;
  using CSizeEquip::ReadFractionApi;
  using CSizeEquip::ReadStreamAmount;
  using CSizeEquip::ReadTemperatureDifference;
  using CSizeEquip::ReadTemperatureDifferenceApi;
  using CSizeEquip::TakeDesignInput;
  using CSizeEquip::TakeFraction;
  using CSizeEquip::TakeState;

  // Streams -------------------------------------------------------------------
  using CSizeEquip::GetStreamID;
  using CSizeEquip::ConnectorStreamMissing;
  using CSizeEquip::GetStreams;
  using CSizeEquip::lib_get_stream_val;
  using CSizeEquip::lib_GetStreamWithMax_total_mass_flow;
  using CSizeEquip::lib_stream_type;

  // Ports and connectors ------------------------------------------------------
  using CSizeEquip::AddStreamToList;
  using CSizeEquip::DisconnectOneStream;
  using CSizeEquip::lib_fun_delete_old_ports;
  using CSizeEquip::lib_func_add_new_ports;
  using CSizeEquip::lib_func_append_ports;
  using CSizeEquip::lib_func_create_connector_slot;
  using CSizeEquip::lib_func_get_conn_str_prop;
  using CSizeEquip::lib_func_write_connector_list;
  using CSizeEquip::PortAppender;

  // Routines shared by the two-fluid classes ----------------------------------
  using CSizeEquip::hx_fluid_get_ht_process;
  using CSizeEquip::hx_stp_check_hx_model_type;
  using CSizeEquip::hx_stp_check_slots_exist;
  using CSizeEquip::hx_stp_get_hot_and_cold_stream_names;
};

// One textual change of a fixture document: `from` (which must occur) becomes
// `to`, at its first occurrence.
struct Edit {
  std::string from;
  std::string to;
};

// Loads a document of tests/fixtures/framework with its edits, installs it as
// the current host and builds the equipment object on it.
class DataAccessTest : public ::testing::Test {
 protected:
  void TearDown() override { Unload(); }

  // Call through ASSERT_NO_FATAL_FAILURE: a fixture that does not load, an
  // edit that finds nothing or a start-up that does not come out as
  // `expect_valid` stops the test.
  // `source` names the document's place (its folder is the project's base);
  // empty: the fixture's own path.
  void Load(const std::string& fixture, const std::vector<Edit>& edits = {}, int interactive = 0,
            bool expect_valid = true, const std::string& source = "") {
    Unload();
    const std::string path = std::string(DIMENSOR_FIXTURES) + "/framework/" + fixture;
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    std::stringstream text;
    text << file.rdbuf();
    std::string json = text.str();
    for (const Edit& edit : edits) {
      const std::size_t at = json.find(edit.from);
      ASSERT_NE(at, std::string::npos) << "fixture text not found: " << edit.from;
      json.replace(at, edit.from.size(), edit.to);
    }
    std::string error;
    session_ = standin::Session::LoadText(json, source.empty() ? path : source, &error);
    ASSERT_TRUE(session_) << error;
    session_->Install();
    equip_ = std::make_unique<DataTestEquip>(interactive, session_->Project(), session_->SimCase());
    ASSERT_EQ(equip_->IsValid(), expect_valid ? 1 : 0);
  }

  // The equipment object goes before the host it was built on.
  void Unload() {
    equip_.reset();
    if (session_) session_->Uninstall();
    session_.reset();
  }

  std::unique_ptr<standin::Session> session_;
  std::unique_ptr<DataTestEquip> equip_;
};

}  // namespace data_test
