// Helpers of the tower tests: fixture documents in a stand-in session, a
// tower whose step families a test may call one by one, and slot reads.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/standin/session.h"
#include "tests/support/doc_test_support.h"
#include "towers/tw_obj.h"

namespace tw_test {

using doc_test::DatabaseSlot;
using doc_test::Entries;
using doc_test::Install;
using doc_test::Lines;
using doc_test::Replace;
using doc_test::ReplaceAll;

// Reads a fixture by name from the "towers" set of the shared document helpers.
inline std::string ReadFixture(const std::string& name) {
  return doc_test::ReadFixture("towers", name);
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
  using CTwObj::twst2_write_results;
  using CTwObj::twst2_write_vacuum;
  using CTwObj::tw_pack_adjust_pack_height_map;
  using CTwObj::tw_setup_for_shortcut_models;
  using CTwObj::tw_stp2_simsci_get_tray_info_and_tray_type;
  using CTwObj::tw_szstp_assign_values;
  using CTwObj::tw_szstp_case_mixed;
  using CTwObj::tw_szstp_case_pack;
  using CTwObj::tw_szstp_case_tray;
  using CTwObj::tw_szstp_main;
  using CTwObj::tw_szstp_obtain_internal_type;
  using CTwObj::tw_szstp_vireo_get_packing_info_and_packing_type;
  using CTwObj::tw_szstp_vireo_get_tray_info_and_tray_type;
  using CTwObj::tw_szstp_zemor_get_internal_info;
  // Hands out the tower's pack height map by reference, so a test can seed it before calling
  // tw_pack_adjust_pack_height_map and read it after.
  std::map<std::string, double>& PackHeights() { return pack_height_map; }
  void SetReportSubType(const char* text) {
    // Copies into report_sub_type bounded by the size of the whole array, so the text is held to
    // that array's capacity.
    CopyText(report_sub_type, sizeof report_sub_type, text);
  }
  const CStrList& Calculations() const { return calculations; }
  // Tray and Packed dereference tw and packing as they stand, so a test may call them only once
  // the tower has those records set.
  QM_TW_INFO& Tray() { return *tw; }
  PACKING_INFO& Packed() { return *packing; }
  // A stream list by its member's name.
  void* List(const std::string& name) {
    // The table is built on each call from the members' current pointers, so the list returned is
    // whatever that member holds at the time of the call.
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
    // Compares names in table order and returns the first match; the seven names are distinct, so
    // at most one can match.
    for (const auto& entry : lists)
      if (name == entry.name) return entry.list;
    // An unknown name fails the test without stopping it and returns nullptr, which the caller
    // must not use as a list.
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

// A document in a metric project.
inline std::string Metric(const std::string& text) {
  // Matches the exact text "unit_set": "english", spacing included, so a fixture written any other
  // way stays English.
  return Replace(text, "\"unit_set\": \"english\"", "\"unit_set\": \"metric\"");
}

// The column fixture with more slots on the component record T-101.
inline std::string WithComponentSlots(const std::string& text, const std::string& slots) {
  // Puts the slots straight after the object name; they must be key/value pairs with no trailing
  // comma, e.g. "A": 1 gives "object name": "T-101", "A": 1,.
  return Replace(text, "\"object name\": \"T-101\",", "\"object name\": \"T-101\", " + slots + ",");
}

// The column fixture as a two-diameter "DDDT" column of trays.
inline std::string DoubleDiameter(std::string text) {
  // Changes the category code, the model and the design criteria key together, so the model still
  // finds its criteria under the new name.
  text = Replace(text, "\"category code\": \"DTW\"", "\"category code\": \"DDDT\"");
  text = Replace(text, "\"model\": \"DTW TRAYED\"", "\"model\": \"DDDT TRAYED\"");
  return Replace(text, "\"design_criteria\": { \"DTW TRAYED\"",
                 "\"design_criteria\": { \"DDDT TRAYED\"");
}

// The column fixture whose block names no streams.
inline std::string WithoutStreamSlots(std::string text) {
  // Each entry is removed together with its trailing comma, so the JSON stays valid.
  for (const char* slot : {R"("Inlet stream": "F1",)", R"("REFLUX": "R1",)",
                           R"("BOTTOMS RETURN": "BR1",)", R"("Overhead Exit": "OVH",)"})
    text = Replace(text, slot, "");
  // Bottoms Exit has no comma after it, so it is emptied rather than removed.
  return Replace(text, R"("Bottoms Exit": "BTM")", R"("Bottoms Exit": "")");
}

// The sections fixture with its second trayed section replaced by a packed
// one, or (packing on top) its first.
inline std::string MixedSections(bool packing_on_top) {
  std::string text = ReadFixture("sections.json");
  const char* trayed = packing_on_top ? "T103-S2" : "T103-S1";
  const char* packed = packing_on_top ? "T103-S1" : "T103-S2";
  const std::string packed_section = packing_on_top ? R"("T103-S1": { "slots": {
        "start stage": 2, "end stage": 9,
        "TOWER DIAMETER": { "value": 4.5, "units": "FEET" },
        "TOWER HEIGHT": { "value": 10, "units": "FEET" } } },)"
                                                    : R"("T103-S2": { "slots": {
        "start stage": 10, "end stage": 20,
        "TOWER DIAMETER": { "value": 6.0, "units": "FEET" },
        "TOWER HEIGHT": { "value": 22, "units": "FEET" } } },)";
  // Finds where the section that becomes packed begins, by its quoted key.
  const std::size_t from = text.find(std::string("\"") + packed + "\": {");
  // Finds that section's end, searching only from its start so that the other trayed section's
  // matching text is skipped.
  const std::size_t to = text.find("\"Internal type\": \"VALVE-1\" } }", from);
  // Replaces the text from the key through the two closing braces; the trailing comma is dropped
  // from packed_section, so whatever followed the old section (a comma or not) still follows the
  // new one.
  text.replace(from, to + std::string("\"Internal type\": \"VALVE-1\" } }").size() - from,
               packed_section.substr(0, packed_section.size() - 1));
  // Splits the one tray list into a trayed list and a packed list, one section each, e.g. packing
  // on top gives ["T103-S2"] trayed and ["T103-S1"] packed.
  return Replace(text, R"("TRAY SIZING SECTIONS": ["T103-S1", "T103-S2"])",
                 std::string(R"("TRAY SIZING SECTIONS": [")") + trayed +
                     R"("], "packing sizing sections": [")" + packed + "\"]");
}

// The ports of the item's connectors of one direction list, in order: each
// "stream port".
inline std::vector<std::string> Ports(standin::Session& session, const char* list_slot,
                                      const char* database = "T101COMP",
                                      const char* object = "T-101") {
  return doc_test::Ports(session, list_slot, database, object);
}

// The input screen's name/value lists as pairs, and back.
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Pairs by index over the names' length, so values must hold at least as many entries; a null
// value text becomes "".
inline Pairs ListPairs(const CStrList& names, const CStrList& values) {
  Pairs pairs;
  for (int i = 0; i < names.GetLength(); ++i)
    pairs.emplace_back(names.GetTextAt(i), values.GetTextAt(i) ? values.GetTextAt(i) : "");
  return pairs;
}

inline void FillLists(const Pairs& pairs, CStrList& names, CStrList& values) {
  for (const auto& [name, value] : pairs) {
    // Names and values are appended in the same order, keeping index i of each list as one pair.
    names.Append(name.c_str(), 0);
    values.Append(value.c_str(), 0);
  }
}

// A saved document loaded back, for reading its slots.
class Saved {
 public:
  // A failed load records a test failure carrying the loader's error and leaves session_ null;
  // only a loaded session is installed.
  explicit Saved(const std::string& path) {
    std::string error;
    session_ = standin::Session::LoadFile(path, &error);
    EXPECT_TRUE(session_) << error;
    if (session_) session_->Install();
  }
  // Every reader below uses session_, so these may be called only after a successful load.
  CkvSlot Slot(const char* slot, const char* object = "T-101", const char* database = "T101COMP") {
    return DatabaseSlot(*session_, database, object, slot);
  }
  double Number(const char* slot, const char* units) {
    // The value starts as NaN and is read only when the slot holds a number, so a missing or text
    // slot stays NaN and fails any numeric comparison, never passing as 0.
    double value = std::nan("");
    CkvSlot found = Slot(slot);
    if (found.IsNumber()) found.GetValueInUnits(units, value);
    return value;
  }
  // Both read T-101 in T101COMP, the exit and inlet connector lists respectively.
  std::vector<std::string> ExitPorts() { return Ports(*session_, "__STREAMS__EX"); }
  std::vector<std::string> InletPorts() { return Ports(*session_, "__STREAMS__IN"); }
  // The item's warnings slot on its project item.
  std::string ItemSlot(const char* slot) {
    CkvProjectObject item("T-101", KV_CLASS_PROJECT_ITEM, session_->Project(), 0);
    // The buffer starts zeroed and GetValue is bounded by its size, so if nothing is written the
    // result is an empty string.
    char text[4096] = {};
    item.GetValue(slot, text, sizeof text);
    return text;
  }

 private:
  // Owns the loaded session for the whole life of the reader; null when loading failed.
  std::unique_ptr<standin::Session> session_;
};

}  // namespace tw_test
