// Tests of vessels sized on flows as a simulator prints them, of the exits
// each run keeps as ports, of a given capacity beside a wide vapour and of
// stored dimensions that round to nothing: through the dimensor command in
// both unit sets, three runs each, and sized again with run 1's results
// removed (every exit port run 1 wrote kept).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

using doc_test::CommandRun;

class VesselPrintedFlowsTest : public VesselCommandTest {
 protected:
  // Sizes `path` once, removes `results` from the saved component record
  // and sizes it again: the re-sized document is checked by `check` as the
  // first run was.
  template <typename Check>
  void SizeAgainFromScratch(const std::string& path, const char* database, const char* object,
                            const std::vector<const char*>& results, Check check) {
    const CommandRun first = Run({"size", path});
    {
      auto saved = Load(path);
      ASSERT_TRUE(saved);
      CkvGenericObject record(saved->Project(), database, object, 0, nullptr, 0);
      for (const char* slot : results) record.DeleteSlots(slot);
      std::string error;
      ASSERT_TRUE(saved->SaveFile(path, &error)) << error;
    }
    SCOPED_TRACE("sized again without run 1's results");
    const CommandRun again = Run({"size", path});
    auto saved = Load(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(again.status, first.status) << again.out;
    check(again, *saved);
  }
};

std::string Metric(std::string text, bool metric) {
  if (metric) text = Replace(text, R"("project": {})", R"("project": { "unit_set": "metric" })");
  return text;
}

// The drum of the first documents with its flows as a simulator prints
// them: DRUM-IN's liquid `inlet_liquid` LB/H beside its 3000 of vapour,
// DRUM-OIL 40 000.1 and DRUM-WATER 2000.1 LB/H, DRUM-VAP without a flow.
std::string PrintedDrum(const char* inlet_liquid, bool metric) {
  std::string text = doc_test::ReadFixture("readme", "vessel-horizontal.json");
  text = Replace(text, R"("LIQUID MASS FLOW": { "value": 42000, "units": "LB/H" })",
                 std::string(R"("LIQUID MASS FLOW": { "value": )") + inlet_liquid +
                     R"(, "units": "LB/H" })");
  text = Replace(text,
                 R"("DRUM-VAP": { "slots": { "VAPOR MASS FLOW": { "value": 3000, "units": "LB/H" } } })",
                 R"("DRUM-VAP": {})");
  text = Replace(text, R"("LIQUID MASS FLOW": { "value": 40000, "units": "LB/H" })",
                 R"("LIQUID MASS FLOW": { "value": 40000.1, "units": "LB/H" })");
  text = Replace(text, R"("LIQUID MASS FLOW": { "value": 2000, "units": "LB/H" })",
                 R"("LIQUID MASS FLOW": { "value": 2000.1, "units": "LB/H" })");
  return Metric(text, metric);
}

const std::vector<const char*> kDrumResults = {"CpVesselDiameter", "CpTangentTangentLength",
                                                "CpLiquidVolume", "CpDripLegDiameter",
                                                "CpDripLegLength"};

// What the inlets leave for DRUM-VAP against 1E-5 of the inlets' total.
// 42 000.3: the liquid left is 42 000.3 - 40 000.1 - 2000.1 = 0.1 LB/H,
// within 0.45 of 45 000.3: no flow, and DRUM-VAP takes the 3000 LB/H of
// vapour. The oil 40 000.1 / 50 = 800 CF/H held 10 min, over the liquid
// share 0.8: 166.67 CF, D = (4 x 166.67 / 3 pi)^0.33 = 4.08 ft, 4.5 ft; L =
// 12.75 ft, 13 ft; 206.756 CF. The water 2000.1 / 62.4 held 10 min is
// 5.342 CF: the 1.5 ft minimum boot, 4 x 5.342 / (pi x 2.25) = 3.02 ft
// long, 3.5 ft. 42 000.65 leaves 0.45 of 0.4500065: at the limit, the same
// drum. 42 000.66 leaves 0.46 above 0.4500066: both phases are left and
// DRUM-VAP cannot be told, so the drum is sized on its inlets, 42 000.66 /
// 62.4 = 673.09 CF/H, 140.23 CF: D = 3.85 ft, 4 ft, L = 12.04 ft, 12.5 ft;
// the water, whose flow and density are its own (62.4 against the oil's
// 50), keeps its 1.5 by 3.5 ft boot.
TEST_F(VesselPrintedFlowsTest, ARoundingDifferenceIsNoPhaseAndTheHeavyExitKeepsItsBoot) {
  struct Case {
    const char* name;
    const char* inlet_liquid;
    double diameter, length;  // FEET
    const char* said;         // a note when the difference is within, else a warning
    bool noted;
  };
  const Case cases[] = {
      {"0.1 LB/H left", "42000.3", 4.5, 13,
       "Exit stream(s) \"DRUM-VAP\": the inlets' liquid less the other exits' is 0.1 LB/H, "
       "within the rounding of flows printed to six figures (1e-05 of the inlets' 45000.3 "
       "LB/H): it is no flow.",
       true},
      {"at the limit", "42000.65", 4.5, 13,
       "Exit stream(s) \"DRUM-VAP\": the inlets' liquid less the other exits' is 0.45 LB/H, "
       "within the rounding of flows printed to six figures (1e-05 of the inlets' 45000.7 "
       "LB/H): it is no flow.",
       true},
      {"past the limit", "42000.66", 4, 12.5,
       "Exit stream(s) \"DRUM-VAP\" give no \"LIQUID MASS FLOW\" or \"VAPOR MASS FLOW\", and the "
       "inlets' flows do not tell them: the vessel is sized on its inlet flows, its boot on the "
       "heavy liquid of \"DRUM-WATER\".",
       false},
  };
  for (const Case& c : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      const std::string path = Write(PrintedDrum(c.inlet_liquid, metric));
      auto expect_drum = [&](const CommandRun& run, standin::Session& s) {
        EXPECT_EQ(run.status, 0) << run.out;
        auto number = [&](const char* slot, const char* units) {
          return Number(s, slot, units, "V102COMP", "V-102");
        };
        EXPECT_NEAR(number("CpVesselDiameter", "FEET"), c.diameter, 1e-9);
        EXPECT_NEAR(number("CpTangentTangentLength", "FEET"), c.length, 1e-9);
        EXPECT_NEAR(number("CpLiquidVolume", "CF"),
                    0.7853981634 * c.diameter * c.diameter * c.length, 1e-3);
        EXPECT_NEAR(number("CpDripLegDiameter", "FEET"), 1.5, 1e-9);
        EXPECT_NEAR(number("CpDripLegLength", "FEET"), 3.5, 1e-9);
        if (metric) {
          EXPECT_NEAR(number("CpVesselDiameter", "M"), c.diameter * 0.3048, 1e-9);
          EXPECT_NEAR(number("CpDripLegLength", "M"), 1.0668, 1e-9);
        }
        EXPECT_NE(run.out.find(std::string(c.noted ? "note: " : "warning: ") + c.said),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find("Boot not sized"), std::string::npos) << run.out;
      };
      SizeThreeTimes(path, {}, [&](int run_number, const CommandRun& run, standin::Session& s) {
        if (run_number == 1) expect_drum(run, s);
        // Every exit the block names keeps a port, each on its phase's port
        // where the balance told it.
        const std::vector<std::string> told = {"DRUM-VAP VAPOR OUTLET", "DRUM-OIL LIQUID OUTLET",
                                               "DRUM-WATER HEAVY LIQUID OUTLET"};
        const std::vector<std::string> untold = {"DRUM-OIL LIQUID OUTLET",
                                                 "DRUM-WATER HEAVY LIQUID OUTLET",
                                                 "DRUM-VAP OUTLET"};
        EXPECT_EQ(Ports(s, "__STREAMS__EX", "V102COMP", "V-102"), c.noted ? told : untold);
      });
      SizeAgainFromScratch(path, "V102COMP", "V-102", kDrumResults, expect_drum);
    }
  }
}

// A vertical drum fed 900 000 LB/H of liquid at 45 PCF and 10 000 LB/H of
// vapour at 0.5 PCF; DRAW takes 600 000 LB/H of the liquid and TOPS gives
// no flow, so the exits cannot be told (both phases are left) and the drum
// is sized on its inlets: 20 000 CF/H of liquid held 10 min, 3333.3 CF, at
// L/D 3 with the 2 ft vapour space: pi/4 (3 D^3 - 2 D^2) = 3333.3 at D =
// 11.45 ft, 11.5 ft (the vapour, 20 000 CF/H at the clamped separation
// factor 6, u = 602.7 ft/h, needs only 6.5 ft); liquid 3333.3 / (pi/4 x
// 11.45^2) = 32.36 ft + 0.5 + 2 = 34.86 ft, 35 ft (metric 32.36 + 0.49 +
// 1.97 = 34.82 ft), 3635.41 CF. TOPS keeps its port as an outlet of unknown
// phase, so the drum sized again from scratch reads both exits and designs
// the same drum (sized on DRAW alone it would be 10.5 by 31 ft).
std::string VerticalDrum(bool metric) {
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
  "items": { "V-150": {} },
  "blocks": { "B1": { "slots": { "Inlet stream": "FEED", "Exit stream": ["TOPS", "DRAW"] } } },
  "streams": { "PROCESS": {
    "FEED": { "slots": {
      "LIQUID MASS FLOW": { "value": 900000, "units": "LB/H" },
      "LIQUID MASS DENSITY": { "value": 45, "units": "PCF" },
      "VAPOR MASS FLOW": { "value": 10000, "units": "LB/H" },
      "VAPOR MASS DENSITY": { "value": 0.5, "units": "PCF" },
      "PRESSURE": { "value": 150, "units": "PSIA" },
      "TEMPERATURE": { "value": 120, "units": "DEG F" } } },
    "DRAW": { "slots": {
      "LIQUID MASS FLOW": { "value": 600000, "units": "LB/H" },
      "LIQUID MASS DENSITY": { "value": 45, "units": "PCF" } } },
    "TOPS": { "slots": { "VAPOR MASS DENSITY": { "value": 0.5, "units": "PCF" } } } } }
})";
}

TEST_F(VesselPrintedFlowsTest, AnExitOfUnknownPhaseKeepsItsPortAndARunFromScratchDesignsTheSame) {
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "english");
    const std::string path = Write(VerticalDrum(metric));
    auto expect_drum = [&](const CommandRun& run, standin::Session& s) {
      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_NEAR(Number(s, "CpVesselDiameter", "FEET", "V150COMP", "V-150"), 11.5, 1e-9);
      EXPECT_NEAR(Number(s, "CpTangentTangentHeight", "FEET", "V150COMP", "V-150"), 35, 1e-9);
      EXPECT_NEAR(Number(s, "CpLiquidVolume", "CF", "V150COMP", "V-150"), 3635.41, 5e-3);
      // The liquid outlet first, then the exit whose phase is not told.
      EXPECT_EQ(Ports(s, "__STREAMS__EX", "V150COMP", "V-150"),
                (std::vector<std::string>{"DRAW LIQUID OUTLET", "TOPS OUTLET"}));
    };
    SizeThreeTimes(path, {}, [&](int run_number, const CommandRun& run, standin::Session& s) {
      if (run_number == 1) expect_drum(run, s);
      EXPECT_EQ(Ports(s, "__STREAMS__EX", "V150COMP", "V-150"),
                (std::vector<std::string>{"DRAW LIQUID OUTLET", "TOPS OUTLET"}));
    });
    SizeAgainFromScratch(path, "V150COMP", "V-150",
                         {"CpVesselDiameter", "CpTangentTangentHeight", "CpLiquidVolume"},
                         expect_drum);
  }
}

// The drum of the first documents with DRUM-VAP a liquid exit (1000 LB/H at
// 45 PCF): three liquid exits, of which the first two, DRUM-VAP and
// DRUM-OIL, are the light and heavy liquid. The light 1000 / 45 held 10
// min over 0.8 is 4.63 CF: D = (4 x 4.63 / 3 pi)^0.33 = 1.25 ft, 1.5 ft; L
// = 3.77 ft, 4 ft. The heavy 40 000 / 50 = 800 CF/H held 10 min, 133.33
// CF, at 0.5 FPM: a boot of ((133.33 / 30) x 4 / pi)^0.5 = 2.38 ft, 2.5
// ft, 4 x 133.33 / (pi x 2.38^2) = 30.0 ft long. DRUM-WATER keeps a liquid
// port after the two outlets, so every later run reads the same first two.
TEST_F(VesselPrintedFlowsTest, AThirdLiquidExitKeepsItsPort) {
  std::string text = doc_test::ReadFixture("readme", "vessel-horizontal.json");
  text = Replace(text,
                 R"("DRUM-VAP": { "slots": { "VAPOR MASS FLOW": { "value": 3000, "units": "LB/H" } } })",
                 R"("DRUM-VAP": { "slots": { "LIQUID MASS FLOW": { "value": 1000, "units": "LB/H" },
                    "LIQUID MASS DENSITY": { "value": 45, "units": "PCF" } } })");
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "english");
    const std::string path = Write(Metric(text, metric));
    auto expect_drum = [&](const CommandRun& run, standin::Session& s) {
      EXPECT_EQ(run.status, 0) << run.out;
      auto number = [&](const char* slot) { return Number(s, slot, "FEET", "V102COMP", "V-102"); };
      EXPECT_NEAR(number("CpVesselDiameter"), 1.5, 1e-9);
      EXPECT_NEAR(number("CpTangentTangentLength"), 4, 1e-9);
      EXPECT_NEAR(number("CpDripLegDiameter"), 2.5, 1e-9);
      EXPECT_NEAR(number("CpDripLegLength"), 30, 1e-9);
      EXPECT_EQ(Ports(s, "__STREAMS__EX", "V102COMP", "V-102"),
                (std::vector<std::string>{"DRUM-VAP LIQUID OUTLET",
                                          "DRUM-OIL HEAVY LIQUID OUTLET",
                                          "DRUM-WATER LIQUID OUTLET"}));
    };
    SizeThreeTimes(path, {}, [&](int, const CommandRun& run, standin::Session& s) {
      expect_drum(run, s);
    });
    SizeAgainFromScratch(path, "V102COMP", "V-102", kDrumResults, expect_drum);
  }
}

// The first documents' vertical separator with 2 000 000 LB/H of vapour at
// 0.6 PCF (inlet and FLASH-VAP) beside its 6000 LB/H of liquid at 45 PCF.
// The vapour: S = 6000 / 2E6 x (0.6 / 45)^0.5 = 3.46E-4, taken as 0.006,
// Kv = 0.2576, u = 0.2576 x ((45 - 0.6) / 0.6)^0.5 x 3600 = 7977 ft/h, D =
// (3.333E6 / 7977 x 4 / pi)^0.5 = 23.07 ft. 100 CF at L/D 3 is a vessel of
// (100 / (pi/4 x 3))^(1/3) = 3.49 ft: the vapour's 23.07 ft stands, 23.5
// ft. The capacity's height there, 100 / (pi/4 x 23.07^2) = 0.24 ft, is
// below what the flows need: the liquid 6000 / 45 x 10 / 60 = 22.2 CF is
// 0.05 ft, raised to the 4 ft minimum level, + 0.5 ft to the tangent + the
// 2 ft vapour space = 6.5 ft (metric: 1250 + 150 + 600 mm = 2000 mm, 6.562
// ft, 7 ft); pi/4 x 23.5^2 x 6.5 = 2819.28 CF. A capacity of 20 000 CF
// holds more than the vapour needs: (20 000 / 2.356194)^(1/3) = 20.40 ft
// is below 23.07, so the diameter is the vapour's and the height the
// capacity's, 20 000 / (pi/4 x 23.07^2) = 47.86 ft, 48 ft. 30 000 CF:
// (30 000 / 2.356194)^(1/3) = 23.35 ft is above 23.07 and stands, 23.5 ft;
// height 3 x 23.35 = 70.06 ft, 70.5 ft.
TEST_F(VesselPrintedFlowsTest, AGivenCapacityStillCarriesItsVapour) {
  struct Case {
    const char* name;
    const char* capacity;
    bool metric;
    double diameter, height;  // FEET
    const char* warning;      // empty: no word of the vapour
  };
  const char* kOutgrows =
      "The capacity given (\"CpLiquidVolume\") of 100 CF is a vessel of 3.49 ft at L/D 3, and "
      "its vapor needs 23.07 ft: the vessel takes the vapor's diameter, its height the larger of "
      "the capacity's and what its flows need.";
  const Case cases[] = {
      {"100 CF", "100", false, 23.5, 6.5, kOutgrows},
      {"100 CF, metric", "100", true, 23.5, 7, kOutgrows},
      {"20 000 CF", "20000", false, 23.5, 48,
       "The capacity given (\"CpLiquidVolume\") of 20000 CF is a vessel of 20.40 ft"},
      {"30 000 CF", "30000", false, 23.5, 70.5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = doc_test::ReadFixture("readme", "vessel-vertical.json");
    text = doc_test::ReplaceAll(text, R"("VAPOR MASS FLOW": { "value": 90000, "units": "LB/H" })",
                                R"("VAPOR MASS FLOW": { "value": 2000000, "units": "LB/H" })");
    text = Replace(text, R"("object name": "V-101",)",
                   std::string(R"("object name": "V-101", "CpLiquidVolume": { "value": )") +
                       c.capacity + R"(, "units": "CF" },)");
    const std::string path = Write(Metric(text, c.metric));
    SizeThreeTimes(path, {}, [&](int run_number, const CommandRun& run, standin::Session& s) {
      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_NEAR(Number(s, "CpVesselDiameter", "FEET"), c.diameter, 1e-9);
      EXPECT_NEAR(Number(s, "CpTangentTangentHeight", "FEET"), c.height, 1e-9);
      EXPECT_NEAR(Number(s, "CpLiquidVolume", "CF"),
                  0.7853981634 * c.diameter * c.diameter * c.height, 1e-3);
      if (c.metric) {
        EXPECT_NEAR(Number(s, "CpVesselDiameter", "M"), 7.1628, 1e-9);
      }
      if (run_number != 1) return;
      if (c.warning[0] != '\0') {
        EXPECT_NE(run.out.find(std::string("warning: ") + c.warning), std::string::npos)
            << run.out;
      } else {
        EXPECT_EQ(run.out.find("its vapor needs"), std::string::npos) << run.out;
      }
    });
  }
}

// A stored figure that rounds to nothing (5e-324 FEET, written in M as 0)
// is not given, on every run and in both unit sets: the drum of the first
// documents works out each such dimension as if the slot were absent, 4.5
// by 13 ft with its 1.5 by 3.5 ft boot (206.756 CF; metric 1.3716 by 3.9624
// m, the boot 0.4572 by 1.0668 m). 1E-300 FEET is a number held whole, and
// stands as the boot's length beside its 1.5 ft diameter.
TEST_F(VesselPrintedFlowsTest, AStoredDimensionThatRoundsToNothingIsNotGiven) {
  struct Case {
    const char* slot;
    const char* value;
    double boot_length;  // FEET
  };
  const Case cases[] = {
      {"CpDripLegLength", "5e-324", 3.5},
      {"CpDripLegDiameter", "5e-324", 3.5},
      {"CpVesselDiameter", "5e-324", 3.5},
      {"CpTangentTangentLength", "5e-324", 3.5},
      {"CpLiquidVolume", "5e-324", 3.5},
      {"CpDripLegLength", "1e-300", 1e-300},
  };
  for (const Case& c : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(c.slot) + " " + c.value + (metric ? ", metric" : ", english"));
      std::string text = doc_test::ReadFixture("readme", "vessel-horizontal.json");
      const std::string units = std::string(c.slot) == "CpLiquidVolume" ? "CF" : "FEET";
      text = Replace(text, R"("object name": "V-102",)",
                     std::string(R"("object name": "V-102", ")") + c.slot + R"(": { "value": )" +
                         c.value + R"(, "units": ")" + units + R"(" },)");
      const std::string path = Write(Metric(text, metric));
      SizeThreeTimes(path, {}, [&](int, const CommandRun& run, standin::Session& s) {
        EXPECT_EQ(run.status, 0) << run.out;
        auto number = [&](const char* slot, const char* in) {
          return Number(s, slot, in, "V102COMP", "V-102");
        };
        EXPECT_NEAR(number("CpVesselDiameter", "FEET"), 4.5, 1e-9);
        EXPECT_NEAR(number("CpTangentTangentLength", "FEET"), 13, 1e-9);
        EXPECT_NEAR(number("CpLiquidVolume", "CF"), 206.756, 1e-3);
        EXPECT_NEAR(number("CpDripLegDiameter", "FEET"), 1.5, 1e-9);
        EXPECT_NEAR(number("CpDripLegLength", "FEET"), c.boot_length, c.boot_length * 1e-9);
        if (metric && c.boot_length > 1.0) {
          EXPECT_NEAR(number("CpVesselDiameter", "M"), 1.3716, 1e-9);
          EXPECT_NEAR(number("CpTangentTangentLength", "M"), 3.9624, 1e-9);
          EXPECT_NEAR(number("CpLiquidVolume", "M3"), 5.85468, 1e-5);
          EXPECT_NEAR(number("CpDripLegDiameter", "M"), 0.4572, 1e-9);
          EXPECT_NEAR(number("CpDripLegLength", "M"), 1.0668, 1e-9);
        }
      });
    }
  }
}

// The screen's order of calls reads the printed drum alike: DRUM-VAP takes
// the vapour, the water its boot.
TEST(VesselPrintedFlows, TheScreenOrderTakesTheSameDrum) {
  auto session = Install(PrintedDrum("42000.3", false));
  auto drum = MakeVessel(*session, "V102COMP");
  ASSERT_EQ(SizeInScreenOrder(*drum), 1);
  EXPECT_EQ(drum->Record().diameter, 4.5);
  EXPECT_EQ(drum->Record().height, 13.0);
  EXPECT_EQ(drum->Record().boot_diameter, 1.5);
  EXPECT_EQ(drum->Record().boot_length, 3.5);
  EXPECT_EQ(std::string(drum->Record().vapor_outlet), "DRUM-VAP");
}

}  // namespace

namespace {

using namespace ves_test;

// The screen's order of calls (GetLastInfo, ReturnValues, SetValues, Size,
// Commit) designs each of the cases above as the batch order does: the
// vertical drum's TOPS keeps its port as an outlet of unknown phase, the
// separator given 100 CF takes its vapour's 23.5 ft and the flows' 6.5 ft,
// and a boot length of 5e-324 FEET is worked out (3.5 ft).
TEST(VesselPrintedFlows, TheScreenOrderDesignsEachCaseAlike) {
  {
    SCOPED_TRACE("exit of unknown phase");
    auto session = Install(VerticalDrum(false));
    auto drum = MakeVessel(*session, "V150COMP");
    ASSERT_EQ(SizeInScreenOrder(*drum), 1);
    EXPECT_EQ(drum->Record().diameter, 11.5);
    EXPECT_EQ(drum->Record().height, 35.0);
    EXPECT_EQ(Ports(*session, "__STREAMS__EX", "V150COMP", "V-150"),
              (std::vector<std::string>{"DRAW LIQUID OUTLET", "TOPS OUTLET"}));
  }
  {
    SCOPED_TRACE("capacity beside a wide vapour");
    std::string text = doc_test::ReadFixture("readme", "vessel-vertical.json");
    text = doc_test::ReplaceAll(text, R"("VAPOR MASS FLOW": { "value": 90000, "units": "LB/H" })",
                                R"("VAPOR MASS FLOW": { "value": 2000000, "units": "LB/H" })");
    text = Replace(text, R"("object name": "V-101",)",
                   R"("object name": "V-101", "CpLiquidVolume": { "value": 100, "units": "CF" },)");
    auto session = Install(text);
    auto vessel = MakeVessel(*session);
    ASSERT_EQ(SizeInScreenOrder(*vessel), 1);
    EXPECT_EQ(vessel->Record().diameter, 23.5);
    EXPECT_EQ(vessel->Record().height, 6.5);
    EXPECT_NEAR(vessel->Record().capacity, 2819.28, 5e-3);
  }
  {
    SCOPED_TRACE("boot length that rounds to nothing");
    std::string text = doc_test::ReadFixture("readme", "vessel-horizontal.json");
    text = Replace(text, R"("object name": "V-102",)",
                   R"("object name": "V-102", "CpDripLegLength": { "value": 5e-324, "units": "FEET" },)");
    auto session = Install(text);
    auto drum = MakeVessel(*session, "V102COMP");
    ASSERT_EQ(SizeInScreenOrder(*drum), 1);
    EXPECT_EQ(drum->Record().boot_diameter, 1.5);
    EXPECT_EQ(drum->Record().boot_length, 3.5);
  }
}

}  // namespace
