// Compressors, cooling towers and turbines as a user sizes them again: gauge
// design pressures in a metric project, and the defaults no criterion sets.
#include <gtest/gtest.h>

#include <string>

#include "pump_test_support.h"
#include "rotating/comp_obj.h"
#include "rotating/cooltw_obj.h"
#include "rotating/turb_obj.h"

using namespace pump_test;

namespace {

// 1 PSI = 6.894757293168 KPA (exact by the definitions of the pound and inch).
constexpr double kKpaPerPsi = 6.894757293168;

template <class T>
std::unique_ptr<T> Make(standin::Session& session, const char* component_db) {
  return std::make_unique<T>(0, "", component_db, "", "", "", nullptr, session.Project(),
                             session.SimCase());
}

}  // namespace

// Design gauge pressures are stored as KPAG in a metric project, as pumps,
// turbines and heaters store them, and read back the same:
//   compressor (comp_centrif.json) 40.304 PSIG inlet = 277.8842 KPAG,
//                                  100.304 PSIG exit = 691.5717 KPAG;
//   cooling tower (cooltw_air.json) 25 PSIG both      = 172.3689 KPAG.
TEST(RotatingMetric, DesignGaugePressuresStoredAsKpag) {
  const struct {
    const char* label;
    const char* fixture;
    const char* database;
    const char* object;
    double inlet_psig;
    double exit_psig;
    bool tower;
  } cases[] = {
      {"compressor", "comp_centrif.json", "K101COMP", "K-101", 40.304, 100.304, false},
      {"cooling tower", "cooltw_air.json", "CT1COMP", "CT-1", 25.0, 25.0, true},
  };
  for (const auto& one : cases) {
    for (const bool screen : {false, true}) {
      SCOPED_TRACE(std::string(one.label) + (screen ? ", screen" : ", batch"));
      auto session = Install(Metric(ReadFixture(one.fixture)));
      ASSERT_TRUE(session);
      std::string second;
      // A capacity read back in M3/H may move by a last digit once; runs 2
      // and 3 are the same.
      for (int run = 1; run <= 3; ++run) {
        std::unique_ptr<CSizeEquip> item;
        if (one.tower) {
          item = Make<CCoolTwObj>(*session, one.database);
        } else {
          item = Make<CCompObj>(*session, one.database);
        }
        RunOrder(*item, screen ? HostOrder::kScreen : HostOrder::kBatch);
        item.reset();
        const struct {
          const char* slot;
          double psig;
        } pressures[] = {{"CpDesignGaugePressureInlet", one.inlet_psig},
                         {"CpDesignGaugePressureOutlet", one.exit_psig}};
        for (const auto& pressure : pressures) {
          const CkvSlot stored = DatabaseSlot(*session, one.database, one.object, pressure.slot);
          EXPECT_STREQ(stored.Units(), "KPAG") << pressure.slot;
          EXPECT_NEAR(stored.Number(), pressure.psig * kKpaPerPsi, 1e-6) << pressure.slot;
          EXPECT_NEAR(InUnits(stored, "PSIG"), pressure.psig, 1e-9) << pressure.slot;
        }
        if (run == 2) second = session->SaveText();
        if (run == 3) {
          EXPECT_EQ(session->SaveText(), second);
        }
      }
    }
  }
}

// Without the criterion the compressor takes its built-in overdesign 1.1:
// 750 LB/H of vapour without a density (0.075 PCF) is 10000 CFH, and the
// capacity 11000 CFH.
TEST(CompressorDefaults, OverdesignWithoutCriterionIsOnePointOne) {
  std::string text = ReplaceAll(ReadFixture("comp_centrif.json"),
                    "\"design_criteria\": { \"EGC CENTRIF\": { \"Compressor Overdesign Factor\": "
                    "1.15 } },",
                    "");
  text = ReplaceAll(text,
                    "\"VAPOR MASS FLOW\": { \"value\": 1200, \"units\": \"LB/H\" },\n        "
                    "\"TOTAL MASS FLOW\": { \"value\": 1200, \"units\": \"LB/H\" },\n        "
                    "\"VAPOR MASS DENSITY\": { \"value\": 0.08, \"units\": \"PCF\" },",
                    "\"VAPOR MASS FLOW\": { \"value\": 750, \"units\": \"LB/H\" },");
  ASSERT_EQ(text.find("Overdesign"), std::string::npos);
  ASSERT_NE(text.find("\"value\": 750"), std::string::npos);
  auto session = Install(text);
  ASSERT_TRUE(session);
  auto comp = Make<CCompObj>(*session, "K101COMP");
  EXPECT_EQ(RunBatch(*comp).size, 1);
  EXPECT_NEAR(InUnits(DatabaseSlot(*session, "K101COMP", "K-101", "CpActualGasFlowrateInlet"),
                      "CFH"),
              11000.0, 1e-6);
}

// No stream names a fluid: the turbine takes it by the inlets' smallest
// vapour density in GM/CC: up to 0.25 "Miscellaneous Organic Gas" (0.1 PCF
// = 0.0016 GM/CC, and 0.25 itself), above it up to 0.5 "Hydrocarbon Gas",
// above 0.5 "Inorganic Gas".
TEST(TurbineDefaults, FluidChosenByDensity) {
  const struct {
    double density;
    const char* units;
    const char* fluid;
  } cases[] = {
      {0.1, "PCF", "Miscellaneous Organic Gas"},
      {0.25, "GM/CC", "Miscellaneous Organic Gas"},
      {0.3, "GM/CC", "Hydrocarbon Gas"},
      {0.5, "GM/CC", "Hydrocarbon Gas"},
      {0.6, "GM/CC", "Inorganic Gas"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(std::to_string(one.density) + " " + one.units);
    std::string text = ReplaceAll(ReadFixture("turb_steam.json"),
                                  ",\n        \"PRIMARY FLUID COMPONENT\": \"Steam\"", "");
    text = ReplaceAll(text, "\"VAPOR MASS DENSITY\": { \"value\": 0.6, \"units\": \"PCF\" }",
                      "\"VAPOR MASS DENSITY\": { \"value\": " + std::to_string(one.density) +
                          ", \"units\": \"" + one.units + "\" }");
    ASSERT_EQ(text.find("PRIMARY FLUID"), std::string::npos);
    auto session = Install(text);
    ASSERT_TRUE(session);
    auto turbine = Make<CTurbObj>(*session, "T101COMP");
    RunBatch(*turbine);
    EXPECT_STREQ(turbine->GetTurbineInfo().fluid, one.fluid);
  }
}
