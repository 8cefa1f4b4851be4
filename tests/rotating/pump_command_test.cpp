// Pumps sized through the dimensor command and in the host's screen order:
// a design temperature worked out only from a temperature that was given,
// and a missing exit pressure said as such.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "nlohmann/json.hpp"
#include "pump_test_support.h"
#include "tests/solids/solids_test_support.h"

using namespace pump_test;

namespace {

using nlohmann::json;

constexpr const char* kNoDesignTemperature =
    "No exit, inlet, block or component temperature was found: no design temperature "
    "(\"CpDesignTemperature\") is worked out or written.";
constexpr const char* kNoExitPressure =
    "No exit pressure was found in the exit stream(s) (slot \"PRESSURE\"). Cannot estimate pump "
    "head.";

// pump_cases.json's P-BARE (inlet SB 10000 LB/H at 20 PSIA; exit SX with no
// pressure or temperature), with an inlet temperature and an exit pressure
// when given, as an English or a metric project.
std::string BarePump(double inlet_deg_f, double exit_psia, bool metric) {
  json document = json::parse(ReadFixture("pump_cases.json"));
  json& streams = document["streams"]["PROCESS"];
  if (!std::isnan(inlet_deg_f)) {
    streams["SB"]["slots"]["TEMPERATURE"] = {{"value", inlet_deg_f}, {"units", "DEG F"}};
  }
  if (!std::isnan(exit_psia)) {
    streams["SX"]["slots"]["PRESSURE"] = {{"value", exit_psia}, {"units", "PSIA"}};
  }
  if (metric) document["project"]["unit_set"] = "metric";
  return document.dump(2);
}

bool Holds(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

// No exit, block or component temperature: the design rule runs on the
// largest inlet temperature, 100 DEG F + the rule's 50 = 150 DEG F
// ((150 - 32) / 1.8 = 65.5556 DEG C), and a note says so (100 DEG F =
// 37.78 DEG C). Without an inlet temperature either, nothing stands for the
// design temperature: none is written, with a warning. An exit pressure of
// 120 PSIA gives the head; without one the item fails by the missing exit
// pressure and no "Max. Exit pressure = 0.00PSI" is shown.
TEST(PumpCommand, DesignTemperatureOnlyFromAGivenTemperature) {
  const double none = std::nan("");
  const struct {
    const char* label;
    double inlet_deg_f;
    double exit_psia;
    bool metric;
    double design_deg_f;  // NaN: none written
    const char* note;     // null: none
  } cases[] = {
      {"inlet temperature, English", 100.0, 120.0, false, 150.0,
       "No exit, block or component temperature was found: the design temperature is worked "
       "out from the largest inlet temperature, 100.00 DEG F."},
      {"inlet temperature, metric", 100.0, 120.0, true, 150.0,
       "No exit, block or component temperature was found: the design temperature is worked "
       "out from the largest inlet temperature, 37.78 DEG C."},
      {"no temperature, English", none, 120.0, false, none, nullptr},
      {"no temperature, metric", none, 120.0, true, none, nullptr},
      {"no temperature, no exit pressure", none, none, false, none, nullptr},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    const std::string text = BarePump(one.inlet_deg_f, one.exit_psia, one.metric);
    {
      const solids_test::ScratchFile file(text);
      solids_test::SizedDocument sized(file.Path(), {"PBARECOMP"});
      const dimensor_app::ItemReport* item = sized.Item("PBARECOMP");
      ASSERT_NE(item, nullptr);
      const double design = sized.Number("PBARECOMP", "P-BARE", "CpDesignTemperature", "DEG F");
      if (std::isnan(one.design_deg_f)) {
        EXPECT_TRUE(std::isnan(design)) << design;
        EXPECT_TRUE(solids_test::Contains(item->warnings, kNoDesignTemperature));
      } else {
        EXPECT_NEAR(design, one.design_deg_f, 1e-9);
        const CkvSlot stored = sized.Slot("PBARECOMP", "P-BARE", "CpDesignTemperature");
        EXPECT_STREQ(stored.Units(), one.metric ? "DEG C" : "DEG F");
        EXPECT_FALSE(Holds(item->warnings, "design temperature"));
      }
      if (one.note) {
        EXPECT_TRUE(solids_test::Contains(item->notes, one.note)) << solids_test::Joined(item->notes);
      } else {
        EXPECT_TRUE(item->notes.empty()) << "no note expected: " << solids_test::Joined(item->notes);
      }
      EXPECT_FALSE(Holds(item->warnings, "Max. Exit pressure"));
      if (std::isnan(one.exit_psia)) {
        EXPECT_FALSE(item->ok);
        EXPECT_TRUE(solids_test::Contains(item->warnings, kNoExitPressure));
        EXPECT_TRUE(solids_test::Contains(
            item->errors, "No pump head: no exit pressure was found. The pump is not sized."));
      } else {
        EXPECT_TRUE(item->ok) << item->problem;
      }
    }

    // The screen order comes to the same design temperature.
    auto session = Install(text);
    ASSERT_TRUE(session);
    {
      auto pump = MakePump(*session, "PBARECOMP");
      RunScreenOrder(*pump);
      const std::string notes = pump->GetNotes().Joined("\n");
      if (one.note) {
        EXPECT_NE(notes.find(one.note), std::string::npos) << notes;
      } else {
        EXPECT_TRUE(notes.empty()) << "no note expected: " << notes;
      }
    }
    const CkvSlot stored = DatabaseSlot(*session, "PBARECOMP", "P-BARE", "CpDesignTemperature");
    if (std::isnan(one.design_deg_f)) {
      EXPECT_FALSE(stored.IsValid());
    } else {
      EXPECT_NEAR(InUnits(stored, "DEG F"), one.design_deg_f, 1e-9);
    }
  }
}

// The criteria's minimum design temperature (P-BARE moved to "DCP MINIMA",
// 250 DEG F) raises the rule's result on both paths the rule takes:
// - the exit path: an exit temperature of 0 DEG F or below is a real one,
//   -20 + 50 = 30 DEG F is raised to 250 DEG F, no note or warning;
// - the inlet path (no exit, block or component temperature): the largest
//   inlet temperature 100 + 50 = 150 DEG F is raised to 250 DEG F
//   ((250 - 32) / 1.8 = 121.1111 DEG C), with the inlet note.
TEST(PumpCommand, MinimumDesignTemperatureRaisesEitherPath) {
  const double none = std::nan("");
  const struct {
    const char* label;
    double exit_deg_f;  // NaN: the exit gives no temperature
    bool metric;
    const char* note;   // null: none
  } cases[] = {
      {"exit path", -20.0, false, nullptr},
      {"inlet path, English", none, false,
       "No exit, block or component temperature was found: the design temperature is worked "
       "out from the largest inlet temperature, 100.00 DEG F."},
      {"inlet path, metric", none, true,
       "No exit, block or component temperature was found: the design temperature is worked "
       "out from the largest inlet temperature, 37.78 DEG C."},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.label);
    json document = json::parse(BarePump(100.0, 120.0, one.metric));
    if (!std::isnan(one.exit_deg_f)) {
      document["streams"]["PROCESS"]["SX"]["slots"]["TEMPERATURE"] = {{"value", one.exit_deg_f},
                                                                     {"units", "DEG F"}};
    }
    document["databases"]["PBARECOMP"]["equipment information"]["slots"]["item type code"] =
        "MINIMA";
    document["items"]["P-BARE"]["model"] = "DCP MINIMA";
    const solids_test::ScratchFile file(document.dump(2), one.label);
    solids_test::SizedDocument sized(file.Path(), {"PBARECOMP"});
    const dimensor_app::ItemReport* item = sized.Item("PBARECOMP");
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(sized.Number("PBARECOMP", "P-BARE", "CpDesignTemperature", "DEG F"), 250.0,
                1e-9);
    if (one.metric) {
      EXPECT_NEAR(sized.Number("PBARECOMP", "P-BARE", "CpDesignTemperature", "DEG C"), 121.1111,
                  1e-4);
    }
    EXPECT_STREQ(sized.Slot("PBARECOMP", "P-BARE", "CpDesignTemperature").Units(),
                 one.metric ? "DEG C" : "DEG F");
    if (one.note) {
      EXPECT_TRUE(solids_test::Contains(item->notes, one.note)) << solids_test::Joined(item->notes);
    } else {
      EXPECT_FALSE(Holds(item->notes, "design temperature"));
    }
    EXPECT_FALSE(Holds(item->warnings, "design temperature"));
  }
}
