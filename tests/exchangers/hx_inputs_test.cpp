// The exchanger's stored inputs: the component record and project item
// layers, the simulator results, the built-in defaults and the criteria.
#include <gtest/gtest.h>

#include <string>

#include "hx_object_test_support.h"

using namespace hx_object_test;

TEST(HxInputs, NothingGivenGivesTheBuiltInDefaults) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  struct Case {
    const char* db;
    int tube_passes;
  };
  const Case cases[] = {{"HXDEFCOMP", 1}, {"HXUTCOMP", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.db);
    auto hx = MakeHx(*session, c.db);
    ASSERT_EQ(hx->GetLastInfo(), 1);
    const HX_INFO& info = hx->GetHxInfo();
    EXPECT_EQ(info.tube_od, 1.0);
    EXPECT_EQ(info.tube_length, 240.0);
    EXPECT_EQ(info.tube_pitch, 1.25);  // 1.25 x the 1 IN tube
    EXPECT_EQ(info.tube_thickness, 0.125);
    EXPECT_STREQ(info.tube_pitch_symbol, "TRIANGULAR");
    EXPECT_EQ(info.no_of_tube_passes, c.tube_passes);
    EXPECT_EQ(info.shell_dia, 0.0);
    EXPECT_EQ(info.overdesign_factor, 1.0);
    EXPECT_EQ(info.air_t_in, 77.0);
    EXPECT_EQ(info.air_t_out, 87.0);
    EXPECT_STREQ(info.apply_two_thirds_rule, "No");
    EXPECT_EQ(info.no_of_items, 1.0);  // the project item's default
    // Neither ports nor stream slots: no configuration, and no failure.
    EXPECT_EQ(info.hx_model_type, 0);
  }
  // The spreadsheet reads no project item, so no item count either.
  auto sheet = MakeHx(*session, "HXDEFCOMP", "Spreadsheet");
  ASSERT_EQ(sheet->GetLastInfo(), 1);
  EXPECT_EQ(sheet->GetHxInfo().no_of_items, 0.0);
}

// Block B-BLK and the project item of HX-BLK:
//   LMTD (Corrected) 20 DEG C as a difference = 36 DEG F; / F 0.9 = 40 DEG F.
//   30 M2 per shell = 30 / 0.09290304 = 322.917 SF; x 3 shells = 968.75 SF.
//   Overall U 450 W/M2/K = 450 / 5.678263 = 79.25 BTU/H/SF/DEG F < Calculated U 85.
//   TEMA letters B, I, U: "BIU", the shell letter I written J.
//   CpNumberItems 3.9: made whole upwards, 4 items.
TEST(HxInputs, SimulatorResultsFillWhatTheItemLeftUnset) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXBLKCOMP");
  ASSERT_EQ(hx->GetLastInfo(), 1);
  const HX_INFO& info = hx->GetHxInfo();
  EXPECT_NEAR(info.corrected_mtd, 36.0, 1e-9);
  EXPECT_NEAR(info.f_factor, 0.9, 1e-12);
  EXPECT_NEAR(info.lmtd, 40.0, 1e-9);
  EXPECT_EQ(info.no_of_shells, 3.0);
  EXPECT_NEAR(info.area, 968.75, 0.01);
  EXPECT_NEAR(info.u_coeff, 85.0, 1e-9);
  EXPECT_STREQ(info.tema_type, "BJU");
  EXPECT_EQ(info.no_of_items, 4.0);
}

TEST(HxInputs, IncompleteTemaLettersLeaveTheTypeEmptyWithANote) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXTEMAQCOMP");
  hx->hxinp_get_kvpcomp_info();
  hx->hxinp_get_block_info();
  EXPECT_STREQ(hx->GetHxInfo().tema_type, "");
  EXPECT_EQ(hx->GetCalculations().Joined("\n"),
            "One or more tematype specification missing.  Zezore Dedire would ignore specified "
            "input unless all three tema types are specified.");
  // The search then finds the component record's "TEMA TYPE" AIS, written AJS.
  hx->hxinp_get_process_block_info();
  EXPECT_STREQ(hx->GetHxInfo().tema_type, "AJS");
}

TEST(HxInputs, OddTubePassesOfAHairpinItemAreKeptWithAWarning) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXODDCOMP");
  ASSERT_EQ(hx->GetLastInfo(), 1);
  EXPECT_EQ(hx->GetHxInfo().no_of_tube_passes, 3);
  EXPECT_EQ(hx->GetWarnings().Joined("\n"),
            "Warning: Number of tube passes is entered as an odd number for this u tube heat "
            "exchanger equipment.");
}
