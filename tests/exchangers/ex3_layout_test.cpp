// Mechanical layout: shell diameter and tube count from the tube-count
// tables, the air cooler's bays and tubes, and the split into items.
#include <gtest/gtest.h>

#include <string>

#include "ex3_test_support.h"

using namespace ex3_test;

namespace {

// A "DHE FLOAT HEAD" "BES" design: tube OD 0.75 IN at pitch 0.9375 IN
// (the 0.94 tables), 192 IN tubes, 2 tube passes.
void SetLayout(ThermalHx& hx, double area) {
  hx.SetCategoryCode("DHE");
  hx.SetItemCode("FLOAT HEAD");
  HX_INFO& r = hx.Rec();
  CopyText(r.tema_type, sizeof r.tema_type, "BES");
  r.tube_od = 0.75;
  r.tube_pitch = 0.9375;
  r.tube_length = 192;
  r.no_of_tube_passes = 2;
  r.area = area;
}

}  // namespace

// One tube 0.75 IN x 16 FEET: pi x 0.0625 x 16 = 3.14159 SF.
//   1500 SF: 477.46 -> 477 tubes, within the largest count (800): 1 shell,
//   the smallest sufficient count 530 at 29 IN, area 3.14159 x 530 = 1665.04.
//   3770 SF: 1200.03 -> 1200 tubes, over 800: 2 shells of 600, 800 at 35 IN,
//   area 3.14159 x 800 x 2 = 5026.55.
//   3770 SF with shells at most 30 IN: largest count 530, 3 shells of 400,
//   530 at 29 IN, area 3.14159 x 530 x 3 = 4995.13.
TEST(Ex3Layout, ShellAndTubeCountFromTheTables) {
  const struct {
    double area;
    double max_shell_dia;
    double shells, shell_dia;
    int tubes;
    double laid_out;
  } cases[] = {
      {1500, 0, 1, 29, 530, 1665.04},
      {3770, 0, 2, 35, 800, 5026.55},
      {3770, 30, 3, 29, 530, 4995.13},
  };
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    auto hx = MakeHx(*session, "E101COMP");
    SetLayout(*hx, c.area);
    hx->Rec().max_shell_dia = c.max_shell_dia;
    char db[] = "";
    hx->hxst3(db);
    HX_INFO& r = hx->Rec();
    EXPECT_EQ(r.no_of_shells, c.shells);
    EXPECT_EQ(r.shell_dia, c.shell_dia);
    EXPECT_EQ(r.no_of_tubes_per_shell, c.tubes);
    EXPECT_NEAR(r.area, c.laid_out, 5e-3);
    EXPECT_NEAR(r.shell_dia_over_2_5, c.shell_dia / 2.5, 1e-12);
    EXPECT_NEAR(r.tube_id, 0.5, 1e-12);  // 0.75 - 2 x 0.125
    EXPECT_EQ(hx->GetWarnings().GetLength(), 0);
  }
}

TEST(Ex3Layout, MissingTablesPassesAndOtherCategories) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  char db[] = "";
  {
    // 0.875 IN is within 10 % of no standard: the "0.00" table does not exist.
    auto hx = MakeHx(*session, "E101COMP");
    SetLayout(*hx, 1500);
    hx->Rec().tube_od = 0.875;
    hx->hxst3(db);
    EXPECT_EQ(Joined(hx->GetWarnings()),
              "Detailed tubecount information is not present for the given configuration.");
    EXPECT_EQ(hx->Rec().shell_dia, 0.0);
    EXPECT_EQ(hx->Rec().area, 1500.0);
  }
  {
    auto hx = MakeHx(*session, "E101COMP");
    SetLayout(*hx, 1500);
    hx->Rec().no_of_tube_passes = 3;
    hx->hxst3(db);
    EXPECT_EQ(Joined(hx->GetWarnings()),
              "Detailed tubecount information is not present for the given tube passes. Make it "
              "either 1,2,4,6");
  }
  {
    // A reboiler: the defaults, then nothing.
    auto hx = MakeHx(*session, "E101COMP");
    hx->SetCategoryCode("DRB");
    hx->Rec().area = 1500;
    hx->hxst3(db);
    EXPECT_EQ(hx->Rec().tube_od, 1.0);
    EXPECT_EQ(hx->Rec().tube_length, 240.0);
    EXPECT_STREQ(hx->Rec().tube_pitch_symbol, "TRIANGULAR");
    EXPECT_EQ(hx->Rec().shell_dia, 0.0);
    EXPECT_EQ(hx->GetWarnings().GetLength(), 0);
  }
  {
    // A given shell without a tube count is left to the evaluation step.
    auto hx = MakeHx(*session, "E101COMP");
    SetLayout(*hx, 1500);
    hx->Rec().shell_dia = 25;
    hx->hxst3(db);
    EXPECT_EQ(Joined(hx->GetWarnings()),
              "Mechanical design will be provided during the evaluation step.");
  }
  // Standard sizes: 0.7 IN takes the 0.75 tables.
  auto hx = MakeHx(*session, "E101COMP");
  char text[kNameLen];
  hx->hxst3_get_tube_od_temp_string(0.7, 3, text);
  EXPECT_STREQ(text, "0.750000");
  hx->hxst3_get_tube_pitch_temp_string(0.9375, 3, text);
  EXPECT_STREQ(text, "0.940000");
}

// Nothing given: limits 20 FEET bays, 30 FEET tubes, 10 bays, 13 rows.
// 2500 SF needs width x length >= 2500/(1.33 x rows): with 3 rows at most
// 1.33 x 3 x 20 x 30 = 2394; with 4 rows the first table pair reaching
// 469.9 is 24 FEET tubes in a 20 FEET bay: 1.33 x 4 x 20 x 24 = 2553.6 SF.
TEST(Ex3Layout, AirCoolerSearchAndUnitLimits) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  char db[] = "";
  auto hx = MakeHx(*session, "E103COMP");
  HX_INFO& r = hx->Rec();
  r.area = 2500;
  hx->hxst3a(db);
  EXPECT_EQ(r.no_of_items, 1);
  EXPECT_EQ(r.no_of_bays, 1);
  EXPECT_EQ(r.no_of_tube_rows, 4);
  EXPECT_NEAR(r.tube_length, 288.0, 1e-9);
  EXPECT_NEAR(r.bay_width, 240.0, 1e-9);
  EXPECT_NEAR(r.area, 2553.6, 1e-9);
  EXPECT_EQ(hx->GetWarnings().GetLength(), 0);

  // 200000 SF over the largest unit (1.33 x 10 x 20 x 30 x 13 = 103740):
  // 2 items of 100000 SF.
  auto big = MakeHx(*session, "E103COMP");
  big->Rec().area = 200000;
  big->hxst3a(db);
  EXPECT_EQ(big->Rec().no_of_items, 2);
  EXPECT_GE(big->Rec().area, 100000);

  const struct {
    double area;
    double unit_area;
    double items;
  } limits[] = {{3000, 1000, 3}, {25, 40, 0}, {1325, 1325, 0}, {64925, 1325, 49},
                {64926, 64926, 0}};
  for (const auto& c : limits) {
    SCOPED_TRACE(c.area);
    auto unit = MakeHx(*session, "E101COMP");
    unit->Rec().area = c.area;
    unit->hxst3c();
    EXPECT_NEAR(unit->Rec().area, c.unit_area, 1e-9);
    EXPECT_EQ(unit->Rec().no_of_items, c.items);
  }
}
