// Tests of the exit ports a vertical vessel writes: a design that fails
// writes none, so that a later run, which reads its exits from the ports,
// reads the same exits as the first and refuses the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

class VesselExitPortsTest : public VesselCommandTest {};

// A vertical drum fed 9E7 LB/H of liquid at 45 PCF and 1E5 LB/H of vapour at
// 0.5 PCF; its block names the exits DRAW (6E7 LB/H of liquid at 45 PCF) and
// TOPS, whose slots are `tops`.
std::string Drum(const std::string& tops, bool metric) {
  return std::string(R"({
  "project": { "unit_set": ")") +
         (metric ? "metric" : "english") + R"(" }, "simulation": {},
  "registry": { "SystemCacheDir": "C:\\KVP\\SYSTEM" },
  "system_databases": { "C:\\KVP\\SYSTEM\\zedivi": {} },
  "databases": {
    "V150COMP": {
      "equipment information": { "slots": {
        "component name": "V-150", "category code": "DVT", "item type code": "CYLINDER" } },
      "V-150": { "slots": { "object name": "V-150", "Type": "B1" } } },
    "UTILITY": {}, "DESIGN": {}, "KVPPROC": {} },
  "items": { "V-150": { "slots": {
    "Minimum vessel diameter": { "value": 4, "units": "FEET" } } } },
  "blocks": { "B1": { "slots": { "Inlet stream": "FEED", "Exit stream": ["DRAW", "TOPS"] } } },
  "streams": { "PROCESS": {
    "FEED": { "slots": {
      "LIQUID MASS FLOW": { "value": 9e7, "units": "LB/H" },
      "LIQUID MASS DENSITY": { "value": 45, "units": "PCF" },
      "VAPOR MASS FLOW": { "value": 1e5, "units": "LB/H" },
      "VAPOR MASS DENSITY": { "value": 0.5, "units": "PCF" },
      "PRESSURE": { "value": 150, "units": "PSIA" },
      "TEMPERATURE": { "value": 120, "units": "DEG F" } } },
    "DRAW": { "slots": {
      "LIQUID MASS FLOW": { "value": 6e7, "units": "LB/H" },
      "LIQUID MASS DENSITY": { "value": 45, "units": "PCF" } } },
    "TOPS": { "slots": { )" +
         tops + R"( } } } }
})";
}

// TOPS gives no flow: the exits cannot be balanced, so the drum is sized on
// its inlets, 9E7 / 45 x 10 / 60 = 333 333 CF, which needs more than the
// search's 50 ft; TOPS is no outlet by density. Before, the failed run
// connected DRAW alone, and the second run sized on DRAW alone (222 222 CF,
// 46 ft) where the first had refused.
TEST_F(VesselExitPortsTest, AFailedDesignWritesNoExitPortsAndTheNextRunRefusesTheSame) {
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "english");
    const std::string path =
        Write(Drum(R"("VAPOR MASS DENSITY": { "value": 0.5, "units": "PCF" })", metric),
              metric ? "metric.json" : "english.json");
    SizeThreeTimes(path, {}, [](int, const doc_test::CommandRun& report, standin::Session& s) {
      EXPECT_NE(report.status, 0) << report.out;
      EXPECT_NE(report.out.find("The liquid hold-up of 333333 CF needs a vessel diameter above "
                                "the 50 ft limit"),
                std::string::npos)
          << report.out;
      EXPECT_EQ(Ports(s, "__STREAMS__EX", "V150COMP", "V-150"), std::vector<std::string>{});
      EXPECT_EQ(Ports(s, "__STREAMS__IN", "V150COMP", "V-150"),
                std::vector<std::string>{"FEED INLET"});
    });
  }
}

}  // namespace
