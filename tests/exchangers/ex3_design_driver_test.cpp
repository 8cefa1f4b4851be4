// The shortcut thermal design driver, the reactor exchanger and the exported
// area and shell-diameter estimates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ex3_test_support.h"

using namespace ex3_test;

namespace {

// E-101, "DHE FIXED T S": shell light hydrocarbon liquid 320 -> 200, tube
// water 80 -> 160, duty 3.6E6 BTU/H, default tube (1 IN, wall 0.125 IN),
// overdesign 1.15.
void SetTwoStream(ThermalHx& hx, double duty) {
  HX_INFO& r = hx.Rec();
  SetShell(r, "Light Hydrocarbon Liquid", "sensible", "Liquid", 320, 200);
  SetTube(r, "Water", "sensible", "Liquid", 80, 160);
  CopyText(r.shell_in_stream, sizeof r.shell_in_stream, "S-IN");
  CopyText(r.shell_out_stream, sizeof r.shell_out_stream, "S-OUT");
  CopyText(r.tube_in_stream, sizeof r.tube_in_stream, "T-IN");
  CopyText(r.tube_out_stream, sizeof r.tube_out_stream, "T-OUT");
  r.tube_od = 1.0;
  r.tube_thickness = 0.125;
  r.duty = duty;
  r.overdesign_factor = 1.15;
}

}  // namespace

// F 0.91048, LMTD 139.042 and U 78.279 as worked in ex3_mtd_test.cpp and
// ex3_u_coeff_test.cpp: corrected MTD 126.5949, raw area 3.6E6/(78.279 x
// 126.5949) = 363.28 SF, x 1.15 = 417.77 SF, UA 3.6E6/126.5949 = 28,437.
TEST(Ex3Driver, TwoStreamDesign) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  for (double duty : {3.6e6, -3.6e6}) {
    SCOPED_TRACE(duty);
    auto hx = MakeHx(*session, "E101COMP");
    SetTwoStream(*hx, duty);
    char db[] = "E101COMP";
    ASSERT_EQ(hx->hxst1(db), 1);
    HX_INFO& r = hx->Rec();
    EXPECT_STREQ(r.tema_type, "BEM");
    EXPECT_EQ(r.no_of_shell_passes, 1);
    EXPECT_NEAR(r.f_factor, 0.91048, 5e-5);
    EXPECT_NEAR(r.lmtd, 139.042, 5e-4);
    EXPECT_NEAR(r.u_coeff, 78.279, 5e-4);
    EXPECT_NEAR(r.tube_htc, 500.0, 1e-9);
    EXPECT_NEAR(r.shell_htc, 166.667, 5e-4);
    EXPECT_NEAR(r.lining_h, 902.4, 1e-9);
    EXPECT_NEAR(r.raw_area, 363.28, 5e-3);
    EXPECT_NEAR(r.area, 417.77, 5e-3);
    EXPECT_NEAR(r.ua, 28437, 0.5);
    EXPECT_EQ(r.duty, 3.6e6);
    EXPECT_STREQ(r.item_name, "E-101");
    EXPECT_EQ(hx->GetErrors().GetLength(), 0);
    EXPECT_EQ(hx->GetWarnings().GetLength(), 0);
  }
  EXPECT_EQ(session->Output().status.back(), "70 Calculated the required surface area");
}

TEST(Ex3Driver, GivenAreaUaAndShellsInSeries) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  {
    // UA 50000 over U 100: 500 SF whatever the duty and MTD, with the note.
    auto hx = MakeHx(*session, "E101COMP");
    SetTwoStream(*hx, 3.6e6);
    hx->Rec().ua = 50000;
    hx->Rec().u_coeff = 100;
    hx->Rec().overdesign_factor = 0;  // taken as 1
    char db[] = "";
    ASSERT_EQ(hx->hxst1(db), 1);
    EXPECT_EQ(hx->Rec().overdesign_factor, 1.0);
    EXPECT_NEAR(hx->Rec().raw_area, 500.0, 1e-9);
    EXPECT_NEAR(hx->Rec().area, 500.0, 1e-9);
    EXPECT_EQ(Joined(hx->GetWarnings()),
              "Surface area is based on UA value. Duty and LMTD values not used.");
  }
  {
    // A given raw area of 100 SF at 1.2 gives 120; a given area of 150 stays.
    auto hx = MakeHx(*session, "E101COMP");
    SetTwoStream(*hx, 3.6e6);
    hx->Rec().raw_area = 100;
    hx->Rec().overdesign_factor = 1.2;
    char db[] = "";
    ASSERT_EQ(hx->hxst1(db), 1);
    EXPECT_NEAR(hx->Rec().area, 120.0, 1e-9);
    auto given = MakeHx(*session, "E101COMP");
    SetTwoStream(*given, 3.6e6);
    given->Rec().raw_area = 100;
    given->Rec().overdesign_factor = 1.2;
    given->Rec().area = 150;
    ASSERT_EQ(given->hxst1(db), 1);
    EXPECT_EQ(given->Rec().area, 150.0);
  }
  {
    // E-102 in two shells (ex3_mtd_test.cpp): F 0.72801 over the
    // counter-current LMTD 63.829, raw area 2.08E6 / (88.2353 x 0.72801 x
    // 63.829) = 507.30 SF takes the overdesign 1.2 once (608.76 SF), the UA
    // is 2.08E6 / (0.72801 x 63.829) = 44,762 rather than 0, the sides keep
    // their terminals and F stays below 0.8 with its warning.
    auto hx = MakeHx(*session, "E102COMP");
    HX_INFO& r = hx->Rec();
    SetShell(r, "Light Hydrocarbon Liquid", "sensible", "Liquid", 300, 170);
    SetTube(r, "Water", "sensible", "Liquid", 90, 250);
    CopyText(r.hot_in_stream, sizeof r.hot_in_stream, "H-IN");
    CopyText(r.cold_out_stream, sizeof r.cold_out_stream, "C-OUT");
    r.no_of_shells = 2;
    r.shell_htc = 200;
    r.tube_htc = 300;
    r.duty = 2.08e6;
    r.overdesign_factor = 1.2;
    char db[] = "";
    ASSERT_EQ(hx->hxst1(db), 1);
    EXPECT_NEAR(r.raw_area, 507.30, 5e-3);
    EXPECT_NEAR(r.area, 608.76, 5e-3);
    EXPECT_NEAR(r.ua, 44762, 1.0);
    EXPECT_NEAR(r.f_factor, 0.72801, 5e-5);
    EXPECT_EQ(r.shell_t_in, 300);
    EXPECT_EQ(r.tube_t_out, 250);
    EXPECT_EQ(Joined(hx->GetWarnings()),
              "Temperature Correction Factor (  0.73) is less than 0.8.\n"
              " Please reconsider shell and tube configuration.");
  }
}

TEST(Ex3Driver, TheThreeErrors) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  char db[] = "";
  {
    // No duty, and no streams to estimate one from: before the TEMA type.
    auto hx = MakeHx(*session, "E101COMP", /*interactive=*/1);
    SetTwoStream(*hx, 0);
    EXPECT_EQ(hx->hxst1(db), 0);
    EXPECT_EQ(Joined(hx->GetErrors()), "Duty cannot be obtained. Please check input.");
    EXPECT_STREQ(hx->Rec().tema_type, "");
    EXPECT_EQ(session->Output().printed.back(), "Duty cannot be obtained. Please check input.");
  }
  {
    // A temperature cross: LMTD 0 with its warning.
    auto hx = MakeHx(*session, "E101COMP");
    SetTwoStream(*hx, 3.6e6);
    SetShell(hx->Rec(), "Light Hydrocarbon Liquid", "sensible", "Liquid", 200, 100);
    SetTube(hx->Rec(), "Water", "sensible", "Liquid", 120, 150);
    EXPECT_EQ(hx->hxst1(db), 0);
    EXPECT_EQ(hx->Rec().lmtd, 0.0);
    EXPECT_TRUE(Has(hx->GetWarnings(), "Temperature crossover exists."));
    EXPECT_EQ(Joined(hx->GetErrors()),
              "Temperature difference is insufficient to perform the heat transfer.");
  }
  {
    // No film, fouling or conductivity data: no U.
    auto hx = MakeHx(*session, "E102COMP");
    SetTwoStream(*hx, 3.6e6);
    SetShell(hx->Rec(), "Freon", "sensible", "Liquid", 320, 200);
    SetTube(hx->Rec(), "Freon", "sensible", "Liquid", 80, 160);
    EXPECT_EQ(hx->hxst1(db), 0);
    EXPECT_EQ(hx->Rec().u_coeff, 0.0);
    EXPECT_EQ(Joined(hx->GetErrors()),
              "Overall heat transfer coefficient cannot be obtained/calculated from the "
              "simulator data.");
  }
}

TEST(Ex3Driver, ReactorExchangerAndExportedEstimates) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E105COMP");
  HX_INFO& r = hx->Rec();
  r.hx_model_type = HX_MODEL_IN_EX;
  CopyText(r.fl1_component, sizeof r.fl1_component, "Light Hydrocarbon Liquid");
  CopyText(r.proc_ht_process, sizeof r.proc_ht_process, "sensible");
  CopyText(r.proc_phase, sizeof r.proc_phase, "Liquid");
  r.proc_t_in = 250;
  r.proc_t_out = 150;
  r.proc_p_in = 50;
  r.proc_mass_flow = 10000;
  CopyText(r.cold_in_stream, sizeof r.cold_in_stream, "NONE");
  CopyText(r.cold_out_stream, sizeof r.cold_out_stream, "NONE");
  r.tube_od = 0.75;
  r.tube_length = 300;
  // The block gives 150 tubes: pi x 150 x 0.0625 FEET x 25 FEET = 736.31 SF.
  ASSERT_EQ(hx->hx_preac(), 1);
  EXPECT_EQ(r.no_of_tubes_per_shell, 150);
  EXPECT_NEAR(r.area, 736.31, 5e-3);
  EXPECT_STREQ(r.hot_side, "Tube");
  EXPECT_STREQ(r.tema_type, "BEM");
  EXPECT_EQ(r.no_of_shell_passes, 1);
  EXPECT_EQ(r.u_coeff, 0.0);
  // A TEMA EXCH item takes tubes of at most 60 FEET (720 IN); the area
  // follows: pi x 150 x 0.0625 x 60 = 1767.15 SF.
  auto capped = MakeHx(*session, "E105COMP");
  HX_INFO& c = capped->Rec();
  c = r;
  c.area = 0;
  c.tube_length = 800;
  ASSERT_EQ(capped->hx_preac(), 1);
  EXPECT_NEAR(c.tube_length, 720.0, 1e-9);
  EXPECT_NEAR(c.area, 1767.15, 5e-3);
  EXPECT_TRUE(Has(capped->GetErrors(), "Tube length is greater than max limit(60 FEET). Tube "
                                       "length will taken as 60 FEET in all further calculations"));
  // Not a reactor block: the ordinary route.
  auto plain = MakeHx(*session, "E101COMP");
  plain->Rec().tube_od = 1;
  plain->Rec().tube_length = 240;
  plain->Rec().no_of_tubes_per_shell = 100;
  EXPECT_EQ(plain->hx_preac(), 0);

  // sqrt(250/0.75) x 1.0 + 1.5 + 0.75 = 20.507; sqrt(100/0.86) x 1.25 +
  // 0.625 + 0.75 = 14.854; sqrt(100 x 2.05/0.75) x 1.25 + 1.375 = 22.041.
  EXPECT_NEAR(hx->CalcShellDiameter("FLOAT HEAD", 250, 1.0, "SQUARE"), 20.507, 5e-4);
  EXPECT_NEAR(hx->CalcShellDiameter("FIXED T S", 100, 1.25, "TRIANGULAR"), 14.854, 5e-4);
  EXPECT_NEAR(hx->CalcShellDiameter("u tube", 100, 1.25, "SQUARE"), 22.041, 5e-4);
  r.duty = 1e6;
  r.u_coeff = 50;
  r.corrected_mtd = 40;
  hx->hxst1_calculate_area();
  EXPECT_NEAR(r.area, 500.0, 1e-9);
}
