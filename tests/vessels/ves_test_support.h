// Helpers of the vessel tests: fixture documents in a stand-in session, a
// vessel whose step families a test may call one by one, and slot reads.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "host/standin/session.h"
#include "tests/support/doc_test_support.h"
#include "vessels/ves_obj.h"

namespace ves_test {

using doc_test::DatabaseSlot;
using doc_test::Entries;
using doc_test::Install;
using doc_test::Lines;
using doc_test::Replace;

inline std::string ReadFixture(const std::string& name) {
  return doc_test::ReadFixture("vessels", name);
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

inline bool HasLine(const CStrList& list, const std::string& line) {
  for (const std::string& item : Lines(list))
    if (item == line) return true;
  return false;
}

// The sizing screen's order of calls, committing whatever `Size` gave; the
// result of `Size`.
inline int SizeInScreenOrder(TestVessel& vessel) {
  CStrList names;
  CStrList values;
  vessel.GetLastInfo();
  vessel.ReturnValues(names, values);
  vessel.SetValues(names, values);
  const int sized = vessel.Size();
  vessel.Commit();
  return sized;
}

// Runs of the dimensor command on scratch documents, read back after.
class VesselCommandTest : public doc_test::CommandTest {
 protected:
  std::unique_ptr<standin::Session> Load(const std::string& path) {
    std::string error;
    auto session = standin::Session::LoadFile(path, &error);
    EXPECT_TRUE(session) << error;
    if (session) session->Install();
    return session;
  }

  // Sizes the document at `path` three times with `args` after the path,
  // calling `check(run, report)` after each run with the saved document
  // loaded; runs 2 and 3 must save the same bytes.
  template <typename Check>
  void SizeThreeTimes(const std::string& path, const std::vector<std::string>& args, Check check) {
    std::vector<std::string> command = {"size", path};
    command.insert(command.end(), args.begin(), args.end());
    doc_test::CommandRun report;
    doc_test::SizeThreeTimes(
        path, [&](int) { report = Run(command); },
        [&](int run) {
          auto saved = Load(path);
          if (saved) check(run, report, *saved);
        });
  }
};

// A number slot of the component record in `units`; NaN when absent.
inline double Number(standin::Session& session, const char* slot, const char* units,
                     const char* database = "V101COMP", const char* object = "V-101") {
  double value = std::nan("");
  CkvSlot found = DatabaseSlot(session, database, object, slot);
  if (found.IsNumber()) found.GetValueInUnits(units, value);
  return value;
}

// The connectors of one direction list of a vessel, in order: each "stream
// port".
inline std::vector<std::string> Ports(standin::Session& session, const char* list_slot,
                                      const char* database = "V101COMP",
                                      const char* object = "V-101") {
  return doc_test::Ports(session, list_slot, database, object);
}

}  // namespace ves_test
