// Helpers of the vessel tests: fixture documents in a stand-in session, a
// vessel whose step families a test may call one by one, and slot reads.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/standin/session.h"
#include "vessels/ves_obj.h"

namespace ves_test {

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(DIMENSOR_FIXTURES) + "/vessels/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text with one occurrence of `from` replaced (the test fails when there
// is none, so that a fixture edit cannot silently stop a test from testing).
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "fixture lacks: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

inline std::unique_ptr<standin::Session> Install(const std::string& text) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(text, "fixture", &error);
  EXPECT_TRUE(session) << error;
  if (session) session->Install();
  return session;
}

// A vessel whose protected steps and state the tests reach directly.
class TestVessel : public CVesObj {
 public:
  using CVesObj::CVesObj;
  using CVesObj::func_3rd_order_polynomial;
  using CVesObj::GetDesCriteriaInfo;
  using CVesObj::proc_vs;
  using CVesObj::proc_vs_cal_root_3rd_order_polynoimial_by_mnr;
  using CVesObj::proc_vs_determine_vap_vel_liquid_entrainment_method;
  using CVesObj::proc_vs_determine_vap_vel_particle_size_separation;
  using CVesObj::proc_vs_size_boot;
  using CVesObj::proc_vs_write_results;
  using CVesObj::vessel_input_is_ok;
  using CVesObj::vsstream;
  using CVesObj::vsstream_assign_liquid_streams;
  using CVesObj::vsstream_get_stream_flow_properties;
  VESSEL_INFO& Record() { return *record; }
  AGITATOR_INFO& Agitator() { return *agitator; }
  bool RecordIsOwn() const { return record == &vessel_record && agitator == &agitator_record; }
  void* Inlets() { return inlet_streams; }
  void* Exits() { return exit_streams; }
  unsigned char Keep() const { return keep_design_conditions; }
  void SetKeep(unsigned char keep) { keep_design_conditions = keep; }
  void SetConditionsKnown(bool known) { design_conditions_known = known; }
  void SetCategory(const char* code) { CopyText(category_code, sizeof category_code, code); }
  const CStrList& Warnings() const { return warnings; }
  const CStrList& Errors() const { return errors; }
  const CStrList& Calculations() const { return calculations; }
  const CStrList& Sinks() const { return sink_streams; }
  const CStrList& Sources() const { return source_streams; }
};

inline std::unique_ptr<TestVessel> MakeVessel(standin::Session& session,
                                              const char* component_db = "V101COMP",
                                              const char* context = "") {
  return std::make_unique<TestVessel>(0, "", component_db, "", "", context, nullptr,
                                      session.Project(), session.SimCase());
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

inline bool HasLine(const CStrList& list, const std::string& line) {
  for (const std::string& item : Lines(list))
    if (item == line) return true;
  return false;
}

// A slot of an object of a project database, without inheritance.
inline CkvSlot DatabaseSlot(standin::Session& session, const char* database, const char* object,
                            const char* slot) {
  CkvGenericObject view(session.Project(), database, object, 0, nullptr, 0);
  CkvSlot value;
  view.GetValue(slot, value);
  return value;
}

// A number slot of the component record in `units`; NaN when absent.
inline double Number(standin::Session& session, const char* slot, const char* units,
                     const char* database = "V101COMP", const char* object = "V-101") {
  double value = std::nan("");
  CkvSlot found = DatabaseSlot(session, database, object, slot);
  if (found.IsNumber()) found.GetValueInUnits(units, value);
  return value;
}

// The connectors of one direction list, in order: each "stream port".
inline std::vector<std::string> Ports(standin::Session& session, const char* list_slot,
                                      const char* database = "V101COMP",
                                      const char* object = "V-101") {
  std::vector<std::string> ports;
  CStrList items = DatabaseSlot(session, database, object, list_slot).List();
  for (int i = 0; i < items.GetLength(); ++i) {
    CStrList lines = DatabaseSlot(session, database, object, items.GetTextAt(i)).List();
    if (lines.GetLength() >= 3)
      ports.push_back(std::string(lines.GetTextAt(0)) + " " + lines.GetTextAt(2));
  }
  return ports;
}

}  // namespace ves_test
