// Helpers of the tower tests: fixture documents in a stand-in session, a
// tower whose step families a test may call one by one, and slot reads.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/standin/session.h"
#include "towers/tw_obj.h"

namespace tw_test {

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/towers/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text with one occurrence of `from` replaced (the test fails when there
// is none, so a fixture edit cannot silently stop a test from testing).
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "fixture lacks: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  EXPECT_NE(text.find(from), std::string::npos) << "fixture lacks: " << from;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

inline std::unique_ptr<standin::Session> Install(const std::string& text) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(text, "fixture", &error);
  EXPECT_TRUE(session) << error;
  if (session) session->Install();
  return session;
}

// A tower whose protected steps the tests call directly.
class TestTower : public CTwObj {
 public:
  using CTwObj::CTwObj;
  using CTwObj::check_exists;
  using CTwObj::GetDesCriteriaInfo;
  using CTwObj::IsTrayEfficiencyGiven;
  using CTwObj::SetMultiSectionTower;
  using CTwObj::tw_design_check_design_inputs;
  using CTwObj::tw_main_get_user_input_from_add_module_screen;
  using CTwObj::tw_setup_get_stage_info;
  using CTwObj::tw_setup_get_stage_mass_rate;
  using CTwObj::tw_setup_get_theoretical_number_of_stages;
  using CTwObj::tw_setup_get_total_trays_start_tray_and_end_tray;
  using CTwObj::tw_setup_main;
  using CTwObj::GetDoubleDiameterInfo;
  using CTwObj::GetMaxDiameterAndStage;
  using CTwObj::tw_fluid;
  using CTwObj::tw_main_obtain_actual_no_of_trays;
  using CTwObj::twst1_bc_calc_stage_diameter;
  using CTwObj::twst1_bc_diameter;
  using CTwObj::twst1_calc_ht;
  using CTwObj::twst1_calc_stage_diameter;
  using CTwObj::twst1_diameter;
  using CTwObj::twst1_get_bubble_cap_defaults;
  using CTwObj::twst1_get_sieve_tray_defaults;
  using CTwObj::twst1_valve_calc_stage_diameter;
  using CTwObj::twst1_valve_diameter;
  using CTwObj::twst1_valve_get_defaults;
  using CTwObj::twst1_valve_regression;
  using CTwObj::twst2_write_parameters_DDDT;
  using CTwObj::twst2_write_overhead_mol_weight;
  using CTwObj::twst2_write_parameters_DTW;
  using CTwObj::twst2_write_vacuum;
  const CStrList& Calculations() const { return calculations; }
  QM_TW_INFO& Tray() { return *tw; }
  PACKING_INFO& Packed() { return *packing; }
  // A stream list by its member's name.
  void* List(const std::string& name) {
    const struct {
      const char* name;
      void* list;
    } lists[] = {{"inlet", inlet_streams},
                 {"exit", exit_streams},
                 {"feed", feed_streams},
                 {"reflux", reflux_streams},
                 {"overhead", overhead_streams},
                 {"bottoms_exit", bottoms_exit_streams},
                 {"side_exchanger_inlet", side_exchanger_inlet_streams}};
    for (const auto& entry : lists)
      if (name == entry.name) return entry.list;
    ADD_FAILURE() << "no list " << name;
    return nullptr;
  }
  const CStrList& Warnings() const { return warnings; }
  const CStrList& Errors() const { return errors; }
};

inline std::unique_ptr<TestTower> MakeTower(standin::Session& session,
                                            const char* component_db = "T101COMP") {
  return std::make_unique<TestTower>(0, "", component_db, "", "", "", nullptr, session.Project(),
                                     session.SimCase());
}

// The entries of a host list handle.
inline std::vector<std::string> Entries(void* list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list2_length(list); ++i) {
    const char* item = list2_get_item(list, i, nullptr);
    entries.emplace_back(item ? item : "");
  }
  return entries;
}

inline std::vector<std::string> Lines(const CStrList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetLength(); ++i) lines.emplace_back(list.GetTextAt(i));
  return lines;
}

// A slot of an object of a project database, without inheritance.
inline CkvSlot DatabaseSlot(standin::Session& session, const char* database, const char* object,
                            const char* slot) {
  CkvGenericObject view(session.Project(), database, object, 0, nullptr, 0);
  CkvSlot value;
  view.GetValue(slot, value);
  return value;
}

// The ports of the item's connectors of one direction list, in order: each
// "stream port".
inline std::vector<std::string> Ports(standin::Session& session, const char* list_slot,
                                      const char* database = "T101COMP",
                                      const char* object = "T-101") {
  std::vector<std::string> ports;
  CkvSlot names = DatabaseSlot(session, database, object, list_slot);
  CStrList items = names.List();
  for (int i = 0; i < items.GetLength(); ++i) {
    CkvSlot connector = DatabaseSlot(session, database, object, items.GetTextAt(i));
    CStrList lines = connector.List();
    if (lines.GetLength() >= 3)
      ports.push_back(std::string(lines.GetTextAt(0)) + " " + lines.GetTextAt(2));
  }
  return ports;
}

}  // namespace tw_test
