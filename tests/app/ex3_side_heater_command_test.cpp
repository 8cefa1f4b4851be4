// Side heaters through `dimensor size`: the "sizing class" "side heater"
// picks the side-heater class within the heat-exchanger group.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "app/sizing_classes.h"
#include "app_test_support.h"

namespace {

const std::string kFixture = std::string(DIMENSOR_FIXTURES) + "/exchangers/ex3_side_heater.json";

struct SizeRun {
  int status = 0;
  std::string out;
};

SizeRun Size(const std::string& path, const char* item) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = dimensor_app::RunCommand({"size", path, "--item", item}, out, err);
  return {status, out.str()};
}

}  // namespace

TEST(Ex3SideHeaterCommand, ChosenWithinTheExchangerGroup) {
  using dimensor_app::ChooseSizingClass;
  const auto side = ChooseSizingClass(EQ_CAT_HEAT_EXCHANGER, "DHE", " Side Heater ");
  ASSERT_NE(side.sizing_class, nullptr);
  EXPECT_STREQ(side.sizing_class->class_name, "CSideHx");
  EXPECT_EQ(side.note, "");
  const auto plain = ChooseSizingClass(EQ_CAT_HEAT_EXCHANGER, "DHE", "");
  ASSERT_NE(plain.sizing_class, nullptr);
  EXPECT_STREQ(plain.sizing_class->class_name, "CHxObj");
  // Not a class of the pump's family.
  const auto pump = ChooseSizingClass(EQ_CAT_PUMP, "DCP", "side heater");
  ASSERT_NE(pump.sizing_class, nullptr);
  EXPECT_STREQ(pump.sizing_class->class_name, "CPumpObj");
  EXPECT_NE(pump.note, "");
}

// E-201 (figures in ex3_side_heater_test.cpp): U 50, raw area 888.89 SF, UA
// 44,444 BTU/H/DEG F, area 1066.67 SF; E-202 keeps its 300 SF; E-203 has no
// LMTD.
TEST(Ex3SideHeaterCommand, SizedSavedAndFailing) {
  const std::string path = app_test::ScratchCopy(kFixture, "side.json");
  const SizeRun sized = Size(path, "E201COMP");
  EXPECT_EQ(sized.status, 0) << sized.out;
  EXPECT_NE(sized.out.find("CSideHx"), std::string::npos) << sized.out;
  EXPECT_EQ(Size(path, "E202COMP").status, 0);
  EXPECT_EQ(Size(path, "E203COMP").status, 1);
  {
    app_test::SavedDocument saved(path);
    ASSERT_TRUE(saved.Loaded());
    EXPECT_NEAR(*saved.Number("E201COMP", "E-201", "CpHeatTransferArea", "SF"), 1066.667, 5e-3);
    EXPECT_NEAR(*saved.Number("E201COMP", "E-201", "UA", "BTU/H/DEG F"), 44444.4, 0.05);
    EXPECT_NEAR(*saved.Number("E201COMP", "E-201", "Overall U", "BTU/H/SF/DEG F"), 50, 1e-9);
    EXPECT_EQ(*saved.Slot("E201COMP", "E-201", "CpTEMAType"), "BEU");
    EXPECT_FALSE(saved.Slot("E201COMP", "E-201", "CpOperatingTemperatureShell"));
    EXPECT_FALSE(saved.Slot("E201COMP", "E-201", "CpDesignTemperatureTube"));
    EXPECT_NEAR(*saved.Number("E202COMP", "E-202", "CpHeatTransferArea", "SF"), 300, 1e-9);
    // Nothing recomputed: no U or UA is written over what the item holds
    // (nothing here), neither the design's 50 nor a 0.
    EXPECT_FALSE(saved.Slot("E202COMP", "E-202", "Overall U"));
    EXPECT_FALSE(saved.Slot("E202COMP", "E-202", "UA"));
    const auto errors = saved.ItemSlot("E-203", "Sizing Error(s)");
    ASSERT_TRUE(errors);
    EXPECT_NE(errors->find("Temperature difference is insufficient to perform the heat transfer."),
              std::string::npos);
  }
  app_test::RemoveScratch(path);
}

// Sized twice, E-201 keeps its area and the U and UA it was designed with (50
// and 44,444: 50 x 888.89 = 44,444), not the project item's U of 70.
TEST(Ex3SideHeaterCommand, SizedAgainKeepsUAndUa) {
  const std::string path = app_test::ScratchCopy(kFixture, "again.json");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(Size(path, "E201COMP").status, 0);
    app_test::SavedDocument saved(path);
    ASSERT_TRUE(saved.Loaded());
    EXPECT_NEAR(*saved.Number("E201COMP", "E-201", "CpHeatTransferArea", "SF"), 1066.667, 5e-3);
    EXPECT_NEAR(*saved.Number("E201COMP", "E-201", "Overall U", "BTU/H/SF/DEG F"), 50, 1e-9);
    EXPECT_NEAR(*saved.Number("E201COMP", "E-201", "UA", "BTU/H/DEG F"), 44444.4, 0.05);
  }
  app_test::RemoveScratch(path);
}

// E-204, a side cooler of -1E6 BTU/H, sized three times in an English and a
// metric project: the first run designs 1E6 / (50 x 0.9 x 60) = 370.37 SF x
// 1.2 = 444.44 SF, UA 1E6/54 = 18,519; the later ones keep that area, and
// DUTY is the magnitude on every run, 1E6 BTU/H = 293,071 W (1 BTU/H =
// 0.29307107 W). Runs 2 and 3 save the same bytes.
TEST(Ex3SideHeaterCommand, SideCoolerSizedAgainKeepsTheDutyMagnitude) {
  for (const char* unit_set : {"english", "metric"}) {
    SCOPED_TRACE(unit_set);
    const std::string path = app_test::ScratchCopy(kFixture, "cooler.json");
    {
      const std::string text = app_test::ReplaceAll(
          app_test::FileBytes(path), "\"unit_set\": \"english\"",
          std::string("\"unit_set\": \"") + unit_set + "\"");
      std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    std::string previous;
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      const SizeRun cooler = Size(path, "E204COMP");
      EXPECT_EQ(cooler.status, 0) << cooler.out;
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_NEAR(*saved.Number("E204COMP", "E-204", "CpHeatTransferArea", "SF"), 444.444, 5e-3);
      EXPECT_NEAR(*saved.Number("E204COMP", "E-204", "UA", "BTU/H/DEG F"), 18518.5, 0.05);
      EXPECT_NEAR(*saved.Number("E204COMP", "E-204", "DUTY", "BTU/H"), 1.0e6, 1e-3);
      EXPECT_NEAR(*saved.Number("E204COMP", "E-204", "DUTY", "W"), 293071.07, 0.01);
      const std::string bytes = app_test::FileBytes(path);
      if (run == 3) {
        EXPECT_EQ(bytes, previous);
      }
      previous = bytes;
    }
    app_test::RemoveScratch(path);
  }
}
