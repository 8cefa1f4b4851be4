// The solids of a stream as each class reads them under the WinGEMS
// simulator, and results written in a metric project's units.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "solids/crsh_obj.h"
#include "solids/cry_obj.h"
#include "solids/dry_obj.h"
#include "solids/flt_obj.h"
#include "solids/sc_obj.h"
#include "solids_test_support.h"

using namespace solids_test;

// W-DRY carries a ratio of 0.1 (with a units text) to 1000 LB/H of liquor:
// 100 LB/H of solids, 100 / 93.6 = 1.06838 CFH, whatever its "SOLID MASS
// FLOW" says. W-PLAIN's ratio has no units text, so it carries none.
TEST(SolidsStreams, WinGemsSolidsAreTheRatioTimesTheLiquor) {
  auto session = Install("wingems.json");
  ASSERT_TRUE(session);
  auto dryer = Make<CDryObj>(*session, "DRW1COMP");
  ASSERT_EQ(dryer->Size(), 1);
  EXPECT_DOUBLE_EQ(dryer->GetDryInfo().solid_out_flow, 100.0);
  EXPECT_NEAR(dryer->GetDryInfo().solid_vol_flow, 100.0 / 93.6, 1e-12);
  EXPECT_DOUBLE_EQ(dryer->GetDryInfo().liquid_out_flow, 2000.0);

  auto crusher = Make<CCrshObj>(*session, "CRW1COMP");
  ASSERT_EQ(crusher->Size(), 1);
  EXPECT_DOUBLE_EQ(crusher->GetCrshInfo().solids_flow, 100.0);

  auto crystallizer = Make<CCryObj>(*session, "CYW1COMP");
  ASSERT_EQ(crystallizer->Size(), 1);
  EXPECT_DOUBLE_EQ(crystallizer->GetCryInfo().rate, 100.0);
  EXPECT_NEAR(crystallizer->GetCryInfo().solids_volume_flow, 100.0 / 93.6, 1e-12);

  auto screen = Make<CScObj>(*session, "SCW1COMP");
  ASSERT_EQ(screen->Size(), 1);
  EXPECT_DOUBLE_EQ(screen->GetScInfo().solid_flow, 100.0);

  // The filter takes the liquor as water: 2000 / 62.4 CFH.
  auto filter = Make<CFltObj>(*session, "FW1COMP");
  ASSERT_EQ(filter->Size(), 1);
  EXPECT_DOUBLE_EQ(filter->GetFltInfo().solid_mass_flow, 100.0);
  EXPECT_NEAR(filter->GetFltInfo().liquid_vol_flow, 2000.0 / 62.4, 1e-9);
}

// The ratio is solid to liquor, no fraction: 1.5 (FRACTION its units text)
// of 1000 LB/H of liquor is 1500 LB/H of solids, in every class that reads
// it, and the note names the stream and the ratio.
TEST(SolidsStreams, WinGemsRatioAboveOneIsUsedAndNoted) {
  std::string text = ReadText(FixturePath("wingems.json"));
  const std::string from = R"("SUSPENDED SOLID TO LIQUOR RATIO": { "value": 0.1, "units": "FRACTION" })";
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(),
               R"("SUSPENDED SOLID TO LIQUOR RATIO": { "value": 1.5, "units": "FRACTION" })");
  std::string error;
  auto session = standin::Session::LoadText(text, "wingems", &error);
  ASSERT_TRUE(session) << error;
  session->Install();
  const std::string note =
      "Stream \"W-DRY\": the solid flow, 1500 LB/H, is \"SUSPENDED SOLID TO LIQUOR RATIO\" 1.5 "
      "times \"LIQUID MASS FLOW\" 1000 LB/H.";
  const auto noted = [&](const CSizeEquip& item) {
    for (int i = 0; i < item.GetNotes().GetLength(); ++i)
      if (note == item.GetNotes().GetTextAt(i)) return true;
    return false;
  };
  auto dryer = Make<CDryObj>(*session, "DRW1COMP");
  ASSERT_EQ(dryer->Size(), 1);
  EXPECT_DOUBLE_EQ(dryer->GetDryInfo().solid_out_flow, 1500.0);
  EXPECT_TRUE(noted(*dryer));
  auto crystallizer = Make<CCryObj>(*session, "CYW1COMP");
  ASSERT_EQ(crystallizer->Size(), 1);
  EXPECT_DOUBLE_EQ(crystallizer->GetCryInfo().rate, 1500.0);
  EXPECT_TRUE(noted(*crystallizer));
  auto screen = Make<CScObj>(*session, "SCW1COMP");
  ASSERT_EQ(screen->Size(), 1);
  EXPECT_DOUBLE_EQ(screen->GetScInfo().solid_flow, 1500.0);
  EXPECT_TRUE(noted(*screen));
  auto filter = Make<CFltObj>(*session, "FW1COMP");
  ASSERT_EQ(filter->Size(), 1);
  EXPECT_DOUBLE_EQ(filter->GetFltInfo().solid_mass_flow, 1500.0);
  EXPECT_TRUE(noted(*filter));
}

// A liquor flow in units that are not a mass flow is not given: no solids
// come of it, never 0.1 x 1000 read as LB/H.
TEST(SolidsStreams, WinGemsLiquorInForeignUnitsIsNotGiven) {
  std::string text = ReadText(FixturePath("wingems.json"));
  const std::string from = R"("LIQUID MASS FLOW": { "value": 1000, "units": "LB/H" },
        "SOLID MASS FLOW")";
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), R"("LIQUID MASS FLOW": { "value": 1000, "units": "PSIA" },
        "SOLID MASS FLOW")");
  std::string error;
  auto session = standin::Session::LoadText(text, "wingems", &error);
  ASSERT_TRUE(session) << error;
  session->Install();
  auto crusher = Make<CCrshObj>(*session, "CRW1COMP");
  crusher->Size();
  EXPECT_EQ(crusher->GetCrshInfo().solids_flow, 0.0);
}

// A metric project gets the same results in its own units: 1.32508 FEET =
// 0.403885 M; 301.593 SF = 28.0189 M2; the air temperature 300 DEG F =
// 148.889 DEG C.
TEST(SolidsStreams, MetricProjectsGetTheirResultsInMetricUnits) {
  std::string text = ReadText(FixturePath("collectors_filters.json"));
  const std::string english = "\"unit_set\": \"english\"";
  text.replace(text.find(english), english.size(), "\"unit_set\": \"metric\"");
  const std::string path =
      (std::filesystem::temp_directory_path() /
       ("dimensor-solids-metric-" +
        std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json"))
          .string();
  std::ofstream(path) << text;
  {
    SizedDocument doc(path, {"DC1COMP", "F1COMP"});
    EXPECT_EQ(doc.Status(), 0);
    EXPECT_STREQ(doc.Slot("DC1COMP", "CY-1", "CpCycloneDiameter").Units(), "M");
    EXPECT_NEAR(doc.Slot("DC1COMP", "CY-1", "CpCycloneDiameter").Number(), 0.403884, 1e-5);
    EXPECT_STREQ(doc.Slot("DC1COMP", "CY-1", "CpAirTemperature").Units(), "DEG C");
    EXPECT_NEAR(doc.Slot("DC1COMP", "CY-1", "CpAirTemperature").Number(), 148.8889, 1e-4);
    EXPECT_STREQ(doc.Slot("F1COMP", "RDF-1", "CpSurfaceArea").Units(), "M2");
    EXPECT_NEAR(doc.Slot("F1COMP", "RDF-1", "CpSurfaceArea").Number(), 28.0189, 1e-4);
  }
  std::filesystem::remove(path);
}
