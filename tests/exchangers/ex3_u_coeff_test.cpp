// Overall coefficient from film, fouling and wall: property-database keys,
// pressure classes, search order, the wall coefficient and both U routines.
#include <gtest/gtest.h>

#include "ex3_test_support.h"

using namespace ex3_test;

namespace {

// E-101's two-stream case: shell light hydrocarbon liquid cooled 320 -> 200,
// tube water heated 80 -> 160, tube OD 1 IN, wall 0.125 IN of SS316.
void SetTwoStream(ThermalHx& hx) {
  HX_INFO& r = hx.Rec();
  SetShell(r, "Light Hydrocarbon Liquid", "sensible", "Liquid", 320, 200);
  SetTube(r, "Water", "sensible", "Liquid", 80, 160);
  r.tube_od = 1.0;
  r.tube_thickness = 0.125;
}

}  // namespace

// Tube film 1/0.002 = 500, outside-referred 500 x 0.75/1 = 375; shell
// 1/0.006 = 166.67; wall 9.4/(0.125/12) = 902.4; fouling 0.001 + 0.002:
// U = 1/(1/375 + 1/166.67 + 1/902.4 + 0.003) = 1/0.0127748 = 78.279.
TEST(Ex3UCoeff, ShortcutCoefficientFromThePropertyDatabase) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E101COMP");
  SetTwoStream(*hx);
  HX_INFO& r = hx->Rec();
  EXPECT_EQ(hx->hxst1_calculate_u_coeff_rigorous(), 1);
  EXPECT_NEAR(r.u_coeff, 78.279, 5e-4);
  EXPECT_NEAR(r.tube_htc, 500.0, 1e-9);
  EXPECT_NEAR(r.shell_htc, 166.667, 5e-4);
  EXPECT_NEAR(r.lining_h, 902.4, 1e-9);
  EXPECT_NEAR(r.tube_fouling, 0.001, 1e-12);
  EXPECT_NEAR(r.shell_fouling, 0.002, 1e-12);
  // The shells-in-series form: no diameter correction,
  // 1/(1/166.67 + 1/500 + 1/902.4 + 0.003) = 1/0.0121082 = 82.589.
  auto series = MakeHx(*session, "E101COMP");
  SetTwoStream(*series);
  series->hxst1_calculate_u_coeff();
  EXPECT_NEAR(series->Rec().u_coeff, 82.589, 5e-4);
  // Nothing is reported.
  EXPECT_EQ(hx->GetWarnings().GetLength() + hx->GetErrors().GetLength(), 0);
}

TEST(Ex3UCoeff, KeysPressureClassesAndSearchOrder) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E101COMP");
  const struct {
    const char* label;
    const char* phase;
    const char* fluid;
    const char* process;
    double t_in, t_out, p;
    double film;
    double fouling;
  } cases[] = {
      // 20 PSI: film key "50PSI" holds 0 in the fluid, so its general key
      // (0.01) is skipped and the phase object's 0.02 gives 50; fouling key
      // "30PSI" 0.003.
      {"gas 20 PSI", "gas", "Hydrocarbon Gas", "sensible", 200, 150, 20, 50.0, 0.003},
      // 10 PSI: no "10PSI" key, the general key 0.01 gives 100; no fouling.
      {"gas 10 PSI", "Gas", "Hydrocarbon Gas", "sensible", 200, 150, 10, 100.0, 0.0},
      // Equal temperatures read the cooling keys.
      {"liquid equal", "Liquid", "Light Hydrocarbon Liquid", "sensible", 150, 150, 50, 166.667,
       0.002},
      // An unknown fluid condensing: the phase object's general key.
      {"condensing", "Gas", "Freon", "condensation", 150, 150, 50, 1000.0, 0.0},
      {"nothing", "Liquid", "Freon", "sensible", 100, 150, 50, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_NEAR(hx->hxst1_get_film_htc(c.phase, c.fluid, c.process, c.t_in, c.t_out, c.p), c.film,
                5e-4);
    EXPECT_NEAR(hx->hxst1_get_fouling_htc(c.phase, c.fluid, c.process, c.t_in, c.t_out, c.p),
                c.fouling, 1e-12);
  }
  EXPECT_NEAR(hx->hxst1_get_liquid_or_phase_change_film_htc("Water", "sensible", 80, 160), 500.0,
              1e-9);
  EXPECT_NEAR(
      hx->hxst1_get_liquid_or_phase_change_fouling_htc("Light Hydrocarbon Liquid", "sensible", 320,
                                                       200),
      0.002, 1e-12);
  // Built-in gas films: 1/0.0575, 1/0.035, 1/0.025, 1/0.02.
  EXPECT_NEAR(hx->hxst1_get_sensible_gas_film_htc("", 30), 17.3913, 5e-5);
  EXPECT_NEAR(hx->hxst1_get_sensible_gas_film_htc("", 150), 28.5714, 5e-5);
  EXPECT_NEAR(hx->hxst1_get_sensible_gas_film_htc("", 1500), 40.0, 1e-9);
  EXPECT_NEAR(hx->hxst1_get_sensible_gas_film_htc("", 1501), 50.0, 1e-9);
}

TEST(Ex3UCoeff, GivenFilmsWallAndSums) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  // A given shell film with no fouling: no shell fouling in the series form,
  // a looked-up one in the shortcut form.
  auto series = MakeHx(*session, "E101COMP");
  SetTwoStream(*series);
  series->Rec().shell_htc = 200;
  series->hxst1_calculate_u_coeff();
  EXPECT_EQ(series->Rec().shell_fouling, 0.0);
  auto shortcut = MakeHx(*session, "E101COMP");
  SetTwoStream(*shortcut);
  shortcut->Rec().shell_htc = 200;
  shortcut->hxst1_calculate_u_coeff_rigorous();
  EXPECT_NEAR(shortcut->Rec().shell_fouling, 0.002, 1e-12);

  // CalculateU without an outside diameter takes the tube film as it is.
  EXPECT_NEAR(series->CalculateU(500, 0, 0, 0, 0, 0, 0.125), 500.0, 1e-9);
  EXPECT_EQ(series->CalculateU(0, 0, 0, 0, 0, 1, 0.125), 0.0);

  // No film or fouling anywhere: U is the wall, CS 26/(0.125/12) = 2496 on an
  // item without a material (E-103), and nothing at all on E-102, whose
  // material has no conductivity.
  auto wall = MakeHx(*session, "E103COMP");
  SetShell(wall->Rec(), "Freon", "sensible", "Liquid", 200, 100);
  SetTube(wall->Rec(), "Freon", "sensible", "Liquid", 50, 90);
  wall->SetItemCode("FIXED T S");
  wall->hxst1_calculate_u_coeff();
  EXPECT_NEAR(wall->Rec().u_coeff, 2496.0, 1e-9);
  auto none = MakeHx(*session, "E102COMP");
  SetShell(none->Rec(), "Freon", "sensible", "Liquid", 200, 100);
  SetTube(none->Rec(), "Freon", "sensible", "Liquid", 50, 90);
  EXPECT_EQ(none->hxst1_calculate_u_coeff_rigorous(), 0);
  EXPECT_EQ(none->Rec().u_coeff, 0.0);
  EXPECT_EQ(none->Rec().lining_h, 0.0);
}
