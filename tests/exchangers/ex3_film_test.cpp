// Film coefficients from fluid properties: the sensible and condensing
// correlations, mass velocities, bundle geometry and U from the films.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "ex3_test_support.h"

using namespace ex3_test;

// Tube: 0.023 x 0.35^0.67 x (0.62/12)^-0.2 x 2^-0.466 x 1 x (1.2E6)^0.8
//   = 0.023 x 0.494893 x 1.808734 x 0.723968 x 73041.47 = 1088.1.
// Shell: 0.273 x 0.08^0.67 x (0.75/12)^-0.365 x 1.5^-0.305 x 0.55^0.33 x
//   (2E5)^0.635 = 233.08; with B = D_s/2.5 the bundle factor 0.8 x 0.4^0.167
//   = 0.68649 gives 160.01.
TEST(Ex3Film, SensibleCorrelations) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E101COMP");
  EXPECT_NEAR(hx->CalcSensibleTubeSidehtc(0.35, 0.62, 2.0, 1.0, 1.2e6), 1088.1, 0.05);
  EXPECT_NEAR(hx->CalcSensibleShellSidehtc(0.08, 0.75, 1.5, 0.55, 2.0e5), 233.08, 0.005);
  // A missing property gives no coefficient, never an infinite one.
  EXPECT_EQ(hx->CalcSensibleTubeSidehtc(0.35, 0.62, 0.0, 1.0, 1.2e6), 0.0);
  EXPECT_EQ(hx->CalcSensibleShellSidehtc(0.08, 0.75, 1.5, 0.0, 2.0e5), 0.0);
  EXPECT_EQ(hx->CalcCondensingHorTubeSidehtc(0.1, 0.62, 0.0, 0.5, 62.4, 0.5, 4e6, 2e5, 2e6), 0.0);
  EXPECT_EQ(hx->CalcCondensingHorShellSidehtc(0.1, 0.0, 62.4, 100, 1, 10, 96, "SQUARE"), 0.0);

  // Shell streams SH-IN and SH-OUT: 115200 LB/H of liquid, k 0.08, mu 1.5,
  // cp 0.55. Shell 28.8 IN, baffles 11.52 IN, pitch 1 IN, tubes 0.75 IN,
  // triangular: flow area 28.8 x 11.52 x 0.25/144 = 0.576 SF, G = 2E5.
  HX_INFO& r = hx->Rec();
  CopyText(r.shell_in_stream, sizeof r.shell_in_stream, "SH-IN");
  CopyText(r.shell_out_stream, sizeof r.shell_out_stream, "SH-OUT");
  CopyText(r.shell_ht_process, sizeof r.shell_ht_process, "sensible");
  CopyText(r.tube_pitch_symbol, sizeof r.tube_pitch_symbol, "TRIANGULAR");
  r.tube_pitch = 1.0;
  r.tube_od = 0.75;
  double h = 0.0;
  EXPECT_EQ(hx->CalculateShellhtc(h, 28.8, 1.0), 1);
  EXPECT_NEAR(h, 160.01, 0.005);
  // Another process leaves the coefficient alone.
  CopyText(r.shell_ht_process, sizeof r.shell_ht_process, "vaporization");
  h = 12.0;
  EXPECT_EQ(hx->CalculateShellhtc(h, 28.8, 1.0), 1);
  EXPECT_EQ(h, 12.0);
  // A condensing inlet that already holds liquid gives nothing.
  CopyText(r.shell_ht_process, sizeof r.shell_ht_process, "condensation");
  CopyText(r.shell_in_stream, sizeof r.shell_in_stream, "WET-IN");
  EXPECT_EQ(hx->CalculateShellhtc(h, 28.8, 1.0), 0);
  EXPECT_EQ(h, 12.0);
}

TEST(Ex3Film, MassVelocityAndGeometry) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E101COMP");
  // 20000 LB/H over 100 tubes of 0.62 IN (0.0020966 SF each) at 62.4 PCF:
  // 95,394 LB/H/SF is 0.42 FPS, raised to 7 FPS: 7 x 3600 x 62.4.
  EXPECT_NEAR(hx->GetMassVelocity("Liquid", "sensible", 20000, 62.4, 0.62, 100), 1572480.0,
              1e-6);
  // A gas is held to 30..100 FPS: a trickle runs at 30 FPS, 30 x 3600 x 1.
  EXPECT_NEAR(hx->GetMassVelocity("Gas", "sensible", 100, 1.0, 0.62, 10), 108000.0, 1e-6);
  // Rows across the shell and cross-flow area: square layouts.
  EXPECT_NEAR(hx->GetNumberOfVerticalTubeRows(25, 1.25, "SQUARE"), 20.0, 1e-12);
  EXPECT_NEAR(hx->GetNumberOfVerticalTubeRows(25, 1.25, "triangular"), 23.1, 1e-12);
  const double triangular = hx->CalculateShellFlowArea(25, 1.25, 10, 1.0, "TRIANGULAR");
  EXPECT_NEAR(triangular, 25 * 10 * 0.25 / (1.25 * 144), 1e-12);
  EXPECT_NEAR(hx->CalculateShellFlowArea(25, 1.25, 10, 1.0, "SQUARE"), 1.5 * triangular, 1e-12);
}

// Increment 2 of 4 takes (2 x 2 - 1)/(2 x 4) = 37.5 % of the exit condensate:
// 4500 of 12000 LB/H, leaving 10000 - 4500 = 5500 LB/H of vapour. One tube of
// 0.62 IN: liquid 4500/0.0020966 = 2,146,356 LB/H/SF (9.55 FPS, inside the
// clamp); vapour at 0.5 PCF would run at 1457 FPS, held to 100: G_v =
// 180,000. G_e = 2,146,356 + 180,000 x (62.4/0.5)^0.5 = 4,157,207. Re_l =
// 110,895 and Re_v = 103,894 take the turbulent form:
// h = 0.0265 x (0.1/0.051667) x 5^0.33 x (0.051667 x 4,157,207)^0.8 = 1608.07.
TEST(Ex3Film, CondensingIncrement) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E101COMP");
  double h = 0.0;
  ASSERT_EQ(hx->CalculateTubehtcForIncrement(1, 4, 2, 10000, 12000, 0.5, 62.4, 0.1, 0.62, 1.0,
                                             0.5, h),
            1);
  EXPECT_NEAR(h, 1608.07, 0.01);
  EXPECT_EQ(hx->CalculateTubehtcForIncrement(1, 4, 5, 10000, 12000, 0.5, 62.4, 0.1, 0.62, 1.0,
                                             0.5, h),
            0);  // past the last increment
}

// E-101's sides: a light hydrocarbon cooled 320 -> 200 in the shell, water
// heated 80 -> 160 in 1 IN tubes of 0.125 IN wall, with a tube film of 500.
namespace {
void SetE101WithTubeFilm(HX_INFO& r) {
  SetShell(r, "Light Hydrocarbon Liquid", "sensible", "Liquid", 320, 200);
  SetTube(r, "Water", "sensible", "Liquid", 80, 160);
  r.tube_od = 1.0;
  r.tube_thickness = 0.125;
  r.tube_htc = 500;
}
}  // namespace

// E-101 with a tube film of 500 given: shell 1/0.006, wall 902.4, shell
// fouling 0.002; the tube film referred to the outside, 500 x 0.75 = 375:
// U = 1/(0.006 + 1/375 + 1/902.4 + 0.002) = 84.927, on every call.
TEST(Ex3Film, UFromFluidPropertiesTwiceIsTheSame) {
  auto session = InstallThermal();
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E101COMP");
  HX_INFO& r = hx->Rec();
  SetE101WithTubeFilm(r);
  EXPECT_EQ(hx->hxst1_calculate_u_coeff_based_on_fluid_properties(), 1);
  EXPECT_NEAR(r.u_coeff, 84.927, 5e-4);
  EXPECT_EQ(r.tube_htc, 500.0);
  EXPECT_EQ(hx->hxst1_calculate_u_coeff_based_on_fluid_properties(), 1);
  EXPECT_NEAR(r.u_coeff, 84.927, 5e-4);
  // No tube streams to work from: the property database's film (500), and
  // its fouling, in this branch.
  auto looked_up = MakeHx(*session, "E101COMP");
  HX_INFO& s = looked_up->Rec();
  SetShell(s, "Light Hydrocarbon Liquid", "sensible", "Liquid", 320, 200);
  SetTube(s, "Water", "sensible", "Liquid", 80, 160);
  s.tube_od = 1.0;
  s.tube_thickness = 0.125;
  EXPECT_EQ(looked_up->hxst1_calculate_u_coeff_based_on_fluid_properties(), 1);
  EXPECT_EQ(s.tube_htc, 500.0);
  EXPECT_NEAR(s.u_coeff, 78.279, 5e-4);  // as the shortcut U
}

// A property-database resistance below 0 is no resistance: the shell's
// "Fouling resistance - sensible - cooling" of -0.002 is said and not used
// (the database gives no other), so U = 1/(0.006 + 1/375 + 1/902.4) =
// 1/0.00977482 = 102.3036, where taking it would give 1/0.00777482 = 128.62.
TEST(Ex3Film, NegativePropertyDatabaseResistanceIsSaidAndNotUsed) {
  nlohmann::json doc = nlohmann::json::parse(ReadFixture("ex3_thermal.json"));
  doc["system_databases"]["C:\\KVP\\SYSTEM\\zedivi"]["Light Hydrocarbon Liquid"]["slots"]
     ["Fouling resistance - sensible - cooling"] = {{"value", -0.002},
                                                   {"units", "H SF DEG F/BTU"}};
  auto session = Install(doc.dump());
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E101COMP");
  HX_INFO& r = hx->Rec();
  SetE101WithTubeFilm(r);
  EXPECT_EQ(hx->hxst1_calculate_u_coeff_based_on_fluid_properties(), 1);
  EXPECT_NEAR(r.u_coeff, 102.3036, 5e-4);
  EXPECT_TRUE(Has(hx->GetWarnings(),
                  "\"Fouling resistance - sensible - cooling\" of -0.002 H SF DEG F/BTU is not "
                  "above 0: it is not used."))
      << Joined(hx->GetWarnings());
}

// A stream property below 0 is no property: SH-IN's "LIQUID VISCOSITY" of
// -1.5 LB/FT/H is said, naming the stream, the slot and the value, and left
// out, so the side's viscosity is SH-OUT's 1.5 alone and the coefficient is
// the 160.01 of the streams as given (SensibleCorrelations above).
TEST(Ex3Film, NegativeStreamPropertyIsSaidAndLeftOut) {
  nlohmann::json doc = nlohmann::json::parse(ReadFixture("ex3_thermal.json"));
  doc["streams"]["PROCESS"]["SH-IN"]["slots"]["LIQUID VISCOSITY"] = {{"value", -1.5},
                                                                    {"units", "LB/FT/H"}};
  auto session = Install(doc.dump());
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "E101COMP");
  HX_INFO& r = hx->Rec();
  CopyText(r.shell_in_stream, sizeof r.shell_in_stream, "SH-IN");
  CopyText(r.shell_out_stream, sizeof r.shell_out_stream, "SH-OUT");
  CopyText(r.shell_ht_process, sizeof r.shell_ht_process, "sensible");
  CopyText(r.tube_pitch_symbol, sizeof r.tube_pitch_symbol, "TRIANGULAR");
  r.tube_pitch = 1.0;
  r.tube_od = 0.75;
  double h = 0.0;
  EXPECT_EQ(hx->CalculateShellhtc(h, 28.8, 1.0), 1);
  EXPECT_NEAR(h, 160.01, 0.005);
  EXPECT_TRUE(Has(hx->GetWarnings(),
                  "Stream \"SH-IN\" gives a negative \"LIQUID VISCOSITY\" (-1.5 LB/FT/H): it is "
                  "not used."))
      << Joined(hx->GetWarnings());
}
