// Tests of the column's stage profile values and their units: a value with
// its own units is read in them, a plain number in the report's "stage ...
// units" (else PSI, DEG F, LBMOL/H), and own units that disagree with the
// report's hold with a warning; through the command and the screen's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/size_command.h"
#include "tw_test_support.h"

namespace {

using namespace tw_test;

using doc_test::CommandRun;

class TowerProfileUnitsTest : public doc_test::CommandTest {};

// The column fixture's report units and profile values, which each case
// replaces as a whole.
constexpr const char* kFixtureProfiles =
    R"("stage pressure units": "KPA",
      "stage temperature units": "DEG C",
      "stage flow rate units": "KMOL/H",
      "Stage pressure MAXIMUM VALUE": { "value": 250, "units": "KPA" },
      "Stage pressure MINIMUM VALUE": { "value": 220, "units": "KPA" },
      "Stage temperature MAXIMUM VALUE": { "value": 150, "units": "DEG C" },
      "Stage temperature MINIMUM VALUE": { "value": 60, "units": "DEG C" },
      "STAGE LIQUID FLOW RATES MAXIMUM VALUE": { "value": 300, "units": "KMOL/H" },
      "STAGE LIQUID FLOW RATES MINIMUM VALUE": { "value": 100, "units": "KMOL/H" },
      "STAGE VAPOR FLOW RATES MAXIMUM VALUE": { "value": 250, "units": "KMOL/H" },
      "STAGE VAPOR FLOW RATES MINIMUM VALUE": { "value": 80, "units": "KMOL/H" },)";

std::string WithProfiles(const std::string& profiles, bool metric = false) {
  const std::string text = ReadFixture("column.json");
  EXPECT_NE(text.find(kFixtureProfiles), std::string::npos);
  const std::string column = Replace(text, kFixtureProfiles, profiles);
  return metric ? Metric(column) : column;
}

// The report's units disagree with every profile's own units. The values
// are the fixture's in other units: 551.6 KPA (80.003 PSIA), 302 and 140
// DEG F (150 and 60 DEG C), 300 KMOL/H = 300 / 0.45359237 = 661.3868
// LBMOL/H and likewise 100, 250 and 80 KMOL/H.
constexpr const char* kDisagreeing =
    R"("stage pressure units": "PSIA",
      "stage temperature units": "DEG C",
      "stage flow rate units": "KMOL/H",
      "Stage pressure MAXIMUM VALUE": { "value": 551.6, "units": "KPA" },
      "Stage pressure MINIMUM VALUE": { "value": 500, "units": "KPA" },
      "Stage temperature MAXIMUM VALUE": { "value": 302, "units": "DEG F" },
      "Stage temperature MINIMUM VALUE": { "value": 140, "units": "DEG F" },
      "STAGE LIQUID FLOW RATES MAXIMUM VALUE": { "value": 661.3868, "units": "LBMOL/H" },
      "STAGE LIQUID FLOW RATES MINIMUM VALUE": { "value": 220.4623, "units": "LBMOL/H" },
      "STAGE VAPOR FLOW RATES MAXIMUM VALUE": { "value": 551.1557, "units": "LBMOL/H" },
      "STAGE VAPOR FLOW RATES MINIMUM VALUE": { "value": 176.3698, "units": "LBMOL/H" },)";

constexpr const char* kPressureDisagrees =
    "\"Stage pressure\" values are given in KPA but \"stage pressure units\" says PSIA; the "
    "values' own units, KPA, are used.";
constexpr const char* kTemperatureDisagrees =
    "\"Stage temperature\" values are given in DEG F but \"stage temperature units\" says DEG C; "
    "the values' own units, DEG F, are used.";
constexpr const char* kLiquidDisagrees =
    "\"STAGE LIQUID FLOW RATES\" values are given in LBMOL/H but \"stage flow rate units\" says "
    "KMOL/H; the values' own units, LBMOL/H, are used.";
constexpr const char* kVaporDisagrees =
    "\"STAGE VAPOR FLOW RATES\" values are given in LBMOL/H but \"stage flow rate units\" says "
    "KMOL/H; the values' own units, LBMOL/H, are used.";

// Design pressures by the built-in rule: the larger of 1.1 x the gauge
// operating pressure and that plus 25 psi (gauge = psia - 14.696).
// 551.6 KPA = 551.6 / 6.894757 = 80.0028 PSIA, 65.3068 psig: 1.1 x = 71.84,
// + 25 = 90.3068 PSIG (read from the report's PSIA it would be 536.904
// psig x 1.1 = 590.594). 400 PSIA: 385.304 psig x 1.1 = 423.834 > 410.304.
// 80 PSIA: 65.304 + 25 = 90.304. Every case has the fixture's operating
// temperature 150 DEG C = 302 DEG F, design 302 + 50 = 352 DEG F, and the
// fixture's flows, whose worked diameter 4.892 ft is written as 5 ft.
constexpr double kFrom551KpaPsig = 90.3068;
constexpr double kFrom400PsiaPsig = 423.834;
constexpr double kFrom80PsiaPsig = 90.304;

TEST_F(TowerProfileUnitsTest, ProfileValuesAreReadInTheirOwnUnitsElseTheReports) {
  struct Case {
    const char* name;
    std::string profiles;
    bool metric;
    double design_psig;
    std::vector<const char*> warnings;  // every profile-units warning expected
  };
  const Case cases[] = {
      {"own units only, no report units", R"(
      "Stage pressure MAXIMUM VALUE": { "value": 551.6, "units": "KPA" },
      "Stage pressure MINIMUM VALUE": { "value": 500, "units": "KPA" },
      "Stage temperature MAXIMUM VALUE": { "value": 150, "units": "DEG C" },
      "Stage temperature MINIMUM VALUE": { "value": 60, "units": "DEG C" },
      "STAGE LIQUID FLOW RATES MAXIMUM VALUE": { "value": 300, "units": "KMOL/H" },
      "STAGE LIQUID FLOW RATES MINIMUM VALUE": { "value": 100, "units": "KMOL/H" },
      "STAGE VAPOR FLOW RATES MAXIMUM VALUE": { "value": 250, "units": "KMOL/H" },
      "STAGE VAPOR FLOW RATES MINIMUM VALUE": { "value": 80, "units": "KMOL/H" },)",
       false, kFrom551KpaPsig, {}},
      // 5.516 BAR = 551.6 KPA; the minimum keeps units of its own, which
      // differ from the report's.
      {"plain numbers in the report's units", R"("stage pressure units": "BAR",
      "stage temperature units": "DEG C",
      "stage flow rate units": "KMOL/H",
      "Stage pressure MAXIMUM VALUE": 5.516,
      "Stage pressure MINIMUM VALUE": { "value": 500, "units": "KPA" },
      "Stage temperature MAXIMUM VALUE": 150,
      "Stage temperature MINIMUM VALUE": 60,
      "STAGE LIQUID FLOW RATES MAXIMUM VALUE": 300,
      "STAGE LIQUID FLOW RATES MINIMUM VALUE": 100,
      "STAGE VAPOR FLOW RATES MAXIMUM VALUE": 250,
      "STAGE VAPOR FLOW RATES MINIMUM VALUE": 80,)",
       false, kFrom551KpaPsig,
       {"\"Stage pressure\" values are given in KPA but \"stage pressure units\" says BAR; "
        "the values' own units, KPA, are used."}},
      {"plain numbers without report units: PSI, DEG F, LBMOL/H", R"(
      "Stage pressure MAXIMUM VALUE": 400,
      "Stage pressure MINIMUM VALUE": 380,
      "Stage temperature MAXIMUM VALUE": 302,
      "Stage temperature MINIMUM VALUE": 140,
      "STAGE LIQUID FLOW RATES MAXIMUM VALUE": 661.3868,
      "STAGE LIQUID FLOW RATES MINIMUM VALUE": 220.4623,
      "STAGE VAPOR FLOW RATES MAXIMUM VALUE": 551.1557,
      "STAGE VAPOR FLOW RATES MINIMUM VALUE": 176.3698,)",
       false, kFrom400PsiaPsig, {}},
      {"own units disagreeing with the report's hold, with warnings", kDisagreeing, false,
       kFrom551KpaPsig,
       {kPressureDisagrees, kTemperatureDisagrees, kLiquidDisagrees, kVaporDisagrees}},
      // PSIA and PSI are the same units: nothing to warn of.
      {"own units agreeing under another name", R"("stage pressure units": "PSI",
      "stage temperature units": "DEG F",
      "stage flow rate units": "LBMOL/H",
      "Stage pressure MAXIMUM VALUE": { "value": 80, "units": "PSIA" },
      "Stage pressure MINIMUM VALUE": { "value": 75, "units": "PSIA" },
      "Stage temperature MAXIMUM VALUE": { "value": 302, "units": "DEG F" },
      "Stage temperature MINIMUM VALUE": { "value": 140, "units": "DEG F" },
      "STAGE LIQUID FLOW RATES MAXIMUM VALUE": { "value": 661.3868, "units": "LBMOL/H" },
      "STAGE LIQUID FLOW RATES MINIMUM VALUE": 220.4623,
      "STAGE VAPOR FLOW RATES MAXIMUM VALUE": 551.1557,
      "STAGE VAPOR FLOW RATES MINIMUM VALUE": { "value": 176.3698, "units": "LBMOL/H" },)",
       false, kFrom80PsiaPsig, {}},
      {"metric project, own units disagreeing", kDisagreeing, true, kFrom551KpaPsig,
       {kPressureDisagrees, kTemperatureDisagrees, kLiquidDisagrees, kVaporDisagrees}},
      // The built-in units of plain numbers are the same in a metric project.
      {"metric project, plain numbers without report units", R"(
      "Stage pressure MAXIMUM VALUE": 400,
      "Stage pressure MINIMUM VALUE": 380,
      "Stage temperature MAXIMUM VALUE": 302,
      "Stage temperature MINIMUM VALUE": 140,
      "STAGE LIQUID FLOW RATES MAXIMUM VALUE": 661.3868,
      "STAGE LIQUID FLOW RATES MINIMUM VALUE": 220.4623,
      "STAGE VAPOR FLOW RATES MAXIMUM VALUE": 551.1557,
      "STAGE VAPOR FLOW RATES MINIMUM VALUE": 176.3698,)",
       true, kFrom400PsiaPsig, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(WithProfiles(c.profiles, c.metric));
    const CommandRun run = Run({"size", path});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    std::vector<std::string> warnings;
    for (std::size_t at = run.out.find("warning: \""); at != std::string::npos;
         at = run.out.find("warning: \"", at + 1)) {
      const std::size_t begin = at + std::string("warning: ").size();
      warnings.push_back(run.out.substr(begin, run.out.find('\n', begin) - begin));
    }
    EXPECT_EQ(warnings, std::vector<std::string>(c.warnings.begin(), c.warnings.end()))
        << run.out;
    Saved saved(path);
    EXPECT_NEAR(saved.Number("CpDesignGaugePressure", "PSIG"), c.design_psig, 1e-3);
    EXPECT_NEAR(saved.Number("CpDesignTemperature", "DEG F"), 352.0, 1e-6);
    EXPECT_NEAR(saved.Number("CpVesselDiameter", "FEET"), 5.0, 1e-9);
    if (c.metric) {
      // Gauge kPa: 90.3068 x 6.894757 = 622.644; 423.834 x 6.894757 = 2922.23;
      // 352 DEG F = 320 / 1.8 = 177.78 DEG C.
      EXPECT_STREQ(saved.Slot("CpDesignGaugePressure").Units(), "KPAG");
      EXPECT_NEAR(saved.Slot("CpDesignGaugePressure").Number(), c.design_psig * 6.894757, 1e-2);
      EXPECT_STREQ(saved.Slot("CpDesignTemperature").Units(), "DEG C");
      EXPECT_NEAR(saved.Slot("CpDesignTemperature").Number(), 177.78, 5e-3);
    }
  }
}

// Own units that are no units of the profile are not taken as the report's:
// the value is not used, and the column has no pressures.
TEST_F(TowerProfileUnitsTest, OwnUnitsOfAnotherKindAreNotUsed) {
  const std::string profiles = Replace(kFixtureProfiles, R"("stage pressure units": "KPA",)", "");
  const std::string path = Write(WithProfiles(Replace(
      profiles, R"({ "value": 250, "units": "KPA" })", R"({ "value": 250, "units": "LB/H" })")));
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("warning: \"Stage pressure MAXIMUM VALUE\" is given in LB/H, which does "
                         "not convert into PSI; the value is not used.\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("error: Column pressures could not be obtained.\n"), std::string::npos);
  Saved saved(path);
  EXPECT_FALSE(saved.Slot("CpDesignGaugePressure").IsValid());
}

// The screen's order (GetLastInfo, ReturnValues, SetValues, Size, Commit)
// reads the profiles by the same rule: own units over the report's, plain
// numbers in the report's. The minimum, which the design does not show,
// follows it as well: 500 KPA = 72.519 PSIA; 140 DEG F; 220.4623 LBMOL/H.
TEST(TowerProfileUnitsScreenOrder, ProfilesFollowTheSameRule) {
  struct Case {
    const char* name;
    std::string profiles;
    double design_psig;
    double min_psia;
    double min_deg_f;
    bool warned;
  };
  const Case cases[] = {
      {"disagreeing", kDisagreeing, kFrom551KpaPsig, 72.519, 140.0, true},
      // Plain 380 in the built-in PSI; 60 DEG C = 140 DEG F.
      {"plain", R"("stage temperature units": "DEG C",
      "Stage pressure MAXIMUM VALUE": 400,
      "Stage pressure MINIMUM VALUE": 380,
      "Stage temperature MAXIMUM VALUE": 150,
      "Stage temperature MINIMUM VALUE": 60,
      "STAGE LIQUID FLOW RATES MAXIMUM VALUE": 661.3868,
      "STAGE LIQUID FLOW RATES MINIMUM VALUE": 220.4623,
      "STAGE VAPOR FLOW RATES MAXIMUM VALUE": 551.1557,
      "STAGE VAPOR FLOW RATES MINIMUM VALUE": 176.3698,)",
       kFrom400PsiaPsig, 380.0, 140.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto session = Install(WithProfiles(c.profiles));
    auto tower = MakeTower(*session);
    ASSERT_TRUE(tower->IsValid());
    CStrList names, values;
    ASSERT_EQ(tower->GetLastInfo(), 1);
    ASSERT_EQ(tower->ReturnValues(names, values), 1);
    ASSERT_EQ(tower->SetValues(names, values), 1);
    ASSERT_EQ(tower->Size(), 1);
    tower->Commit();
    double design = 0.0;
    ASSERT_TRUE(DatabaseSlot(*session, "T101COMP", "T-101", "CpDesignGaugePressure")
                    .GetValueInUnits("PSIG", design));
    EXPECT_NEAR(design, c.design_psig, 1e-3);
    EXPECT_NEAR(tower->Tray().min_stage_pressure, c.min_psia, 1e-3);
    EXPECT_NEAR(tower->Tray().min_stage_temperature, c.min_deg_f, 1e-9);
    EXPECT_EQ(tower->Warnings().IsMember(kPressureDisagrees), c.warned);
  }
}

}  // namespace
